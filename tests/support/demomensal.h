#pragma once

// A fresh demo started as the demo user, with the monthly form opened from the main window; every
// question is answered Yes and every message OK, as a user who reads and goes on. For test targets
// that link the application's modules and define TRESKA_MKDEMO.

#include "app/modulosaplicacao.h"
#include "monthly/generator/tfrmmensais.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "support/demofresca.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class DemoMensal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(m_pasta.path()));
        m_respostas = std::make_unique<ScopedDialogAnswerer>([](const DialogRequest &r) {
            return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
        });
        DialogService::clearHistory();
        RegistraModulosAplicacao();
        m_inicio = std::make_unique<Startup>(QStringList { "treska", "DEMO", "1" });
        m_inicio->criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(m_inicio->executa()) << m_inicio->mensagemErro().toStdString();
        m_inicio->janela()->BTNMOVIMENTOS()->click();
        m_form = m_inicio->janela()->findChild<Tfrmmensais *>();
        ASSERT_NE(m_form, nullptr);
    }

    void TearDown() override
    {
        m_inicio.reset();
        for (Modulo m : { Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Planejamento,
                 Modulo::Licitacao })
            ModuleRegistry::unregisterModule(m);
        qunsetenv("TRESKA_CONFIG_DIR");
    }

    QTemporaryDir m_pasta;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
    std::unique_ptr<Startup> m_inicio;
    Tfrmmensais *m_form = nullptr;
};

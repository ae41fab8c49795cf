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

#include <functional>
#include <memory>

// A fresh demo started as the demo user from its main window; `aoResponder` sees every question
// before it is answered.
class DemoIniciada : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(m_pasta.path()));
        m_respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
            if (aoResponder)
                aoResponder(r);
            return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
        });
        DialogService::clearHistory();
        RegistraModulosAplicacao();
        m_inicio = std::make_unique<Startup>(QStringList { "treska", "DEMO", "1" });
        m_inicio->criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(m_inicio->executa()) << m_inicio->mensagemErro().toStdString();
    }

    void TearDown() override
    {
        m_inicio.reset();
        for (const Modulo m : { Modulo::Configuracao, Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual,
                 Modulo::Licitacao, Modulo::VisualizadorXml, Modulo::Balancete })
            ModuleRegistry::unregisterModule(m);
        qunsetenv("TRESKA_CONFIG_DIR");
    }

    TFrmPrincipalTreska *janela() const { return m_inicio->janela(); }

    std::function<void(const DialogRequest &)> aoResponder;
    QTemporaryDir m_pasta;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
    std::unique_ptr<Startup> m_inicio;
};

// The same with the monthly form opened from the main window.
class DemoMensal : public DemoIniciada
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoIniciada::SetUp());
        m_inicio->janela()->BTNMOVIMENTOS()->click();
        m_form = m_inicio->janela()->findChild<Tfrmmensais *>();
        ASSERT_NE(m_form, nullptr);
    }

    Tfrmmensais *m_form = nullptr;
};

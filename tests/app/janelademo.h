// The fixture of the screen tests: a fresh demo started as the user starts it, its main window on a
// 1024x768 screen (offscreen), every question answered yes.
#pragma once

#include "app/modulosaplicacao.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "support/demofresca.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The client area of a maximised window on a 1024x768 screen, below a window manager's title bar.
inline const QSize Tela(1024, 740);

class JanelaDemo : public ::testing::Test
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
        janela()->showNormal();
        janela()->resize(Tela);
        QApplication::processEvents();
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

    // Clicks a module button; the form opened in the MDI area.
    QWidget *abre(QPushButton *botao)
    {
        botao->click();
        QApplication::processEvents();
        const QList<QMdiSubWindow *> abertas = janela()->mdiArea()->subWindowList();
        return abertas.size() == 1 ? abertas.first()->widget() : nullptr;
    }

    // Sees every question before it is answered.
    std::function<void(const DialogRequest &)> aoResponder;
    QTemporaryDir m_pasta;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
    std::unique_ptr<Startup> m_inicio;
};

// The fixture of the screen tests: a fresh demo started as the user starts it, its main window on a
// 1024x768 screen (offscreen), every question answered yes.
#pragma once

#include "support/demomensal.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

// The client area of a maximised window on a 1024x768 screen, below a window manager's title bar.
inline const QSize Tela(1024, 740);

class JanelaDemo : public DemoIniciada
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoIniciada::SetUp());
        janela()->showNormal();
        janela()->resize(Tela);
        QApplication::processEvents();
    }

    // Clicks a module button; the form opened in the MDI area.
    QWidget *abre(QPushButton *botao)
    {
        botao->click();
        QApplication::processEvents();
        const QList<QMdiSubWindow *> abertas = janela()->mdiArea()->subWindowList();
        return abertas.size() == 1 ? abertas.first()->widget() : nullptr;
    }
};

// Presses a key on the next message box once it is the active modal widget, for tests that check
// which button a key gives (Enter on the default, Escape on the escape button).
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

inline void teclaNaProximaCaixa(Qt::Key tecla)
{
    auto *espera = new QTimer(qApp);
    QObject::connect(espera, &QTimer::timeout, espera, [espera, tecla] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        espera->stop();
        espera->deleteLater();
        QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(caixa, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier);
        QApplication::sendEvent(caixa, &solta);
    });
    espera->start(0);
}

// Runs a piece of a test inside an event of the application's loop, as a click's handler runs: what
// the piece lets the loop deliver on the way belongs to that action, so the data layer does not take
// it for the start of a new one (and quietly attach again under it).
#pragma once

#include "acao/acaoguardada.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>

#include <functional>

namespace fixture {

// What `acao` throws goes to the application's handler through the program's own guard.
inline void ComoAcao(const std::function<void()> &acao)
{
    bool acabou = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ExecutaGuardada(acao);
            acabou = true;
        },
        Qt::QueuedConnection);
    while (!acabou)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace fixture

// Under the test main a box that nobody answers fails the running test with its caption and text and
// is answered with its Escape button, instead of waiting for a click that never comes.
#pragma once

#include "shell/dialogservice.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QDialog;
class QTimer;

namespace fixture {

// The dialog service's answer while a test has installed none: a failure naming the box, and the
// result of its Escape button. A test that wants the real box installs an empty answerer for its scope.
int RespostaDeCaixaSemResposta(const DialogRequest &request);

// Watches the modal dialogs that hold a test in their own event loop (QDialog::exec, a real message
// box): one left on top longer than `espera()` milliseconds of that loop is closed as Escape closes it
// (a message box's Escape button, else rejected) and fails the running test, naming it. Tests answer
// their dialogs at once, from a timer of theirs that runs in the dialog's loop; the wait spares a test
// that works inside a dialog before it closes it.
class CaixasSemResposta : public QObject
{
public:
    static constexpr int EsperaPadrao = 20000;

    // Once per process, after GoogleTest is initialised: the watcher on the application, and the
    // dialog service's answer above before each test that has none. Each test starts with the default
    // wait.
    static void instala();
    static CaixasSemResposta *instancia();

    int espera() const { return m_espera; }
    void defineEspera(int milissegundos) { m_espera = milissegundos; }

    // "<caption>: <text>" of a message box, "<class> <caption>" of another dialog.
    static QString descreve(const QDialog *dialogo);

private:
    CaixasSemResposta();
    void confere();

    QTimer *m_relogio;
    QElapsedTimer m_tempo;
    QPointer<QDialog> m_noTopo;
    qint64 m_desde = 0;
    bool m_recusado = false;
    int m_espera = EsperaPadrao;
};

} // namespace fixture

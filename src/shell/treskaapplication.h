// The application object. Every action runs through the guard of shell/acaoguardada.h, which hands
// what it throws to TrataExcecaoAplicacao inside the slot; notify() only marks where each user action
// starts and is the last net for an exception that left a handler anyway (a handler left unguarded,
// which is a fault): it logs it and tells the user.
#pragma once

#include <QApplication>

#include <exception>

class TreskaApplication : public QApplication
{
public:
    TreskaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Called with the description of every exception that reaches the last net, before the user is
    // told (the test main fails the running test from it). Null: none. Returns the one it replaces.
    using ObservadorRedeFinal = void (*)(const QString &descricao);
    static ObservadorRedeFinal observaRedeFinal(ObservadorRedeFinal observador);

private:
    int m_profundidade = 0;
};

// Shows the exception through the database-error translation; nothing for a SilentAbort. A lost
// connection (db::ConnectionLost, which no run catches) is told here once and attached again.
// Returns whether a message was shown.
bool TrataExcecaoAplicacao(std::exception_ptr excecao);

// TrataExcecaoAplicacao for the guard of an action: what the handler itself throws is only logged.
void EntregaExcecaoAplicacao(std::exception_ptr excecao) noexcept;

// "<kind>: <message>" of an exception, for a log line.
QString DescreveExcecao(std::exception_ptr excecao);

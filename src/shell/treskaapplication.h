// The application object. Every action runs through the guard of acao/acaoguardada.h, which hands what it
// throws to the handler this object installs, inside the slot; notify() only marks where each user
// action starts and is the last net for an exception that left a handler anyway (a handler left
// unguarded, which is a fault): it logs it under treska.acao and tells the user through the same handler.
#pragma once

#include <QApplication>

#include <exception>

class TreskaApplication : public QApplication
{
public:
    TreskaApplication(int &argc, char **argv);
    ~TreskaApplication() override;
    bool notify(QObject *receiver, QEvent *event) override;

private:
    int m_profundidade = 0;
};

// Shows the exception through the database-error translation; nothing for a SilentAbort. A lost
// connection (db::ConnectionLost, which no run catches) is told here once and attached again.
// Returns whether a message was shown. It may throw (a box that cannot be shown); the guard's handler,
// which the application installs, is this one made safe.
bool TrataExcecaoAplicacao(std::exception_ptr excecao);

// "<kind>: <message>" of an exception, for a log line.
QString DescreveExcecao(std::exception_ptr excecao);

// The application object: an exception that leaves an event handler is shown to the user in
// Portuguese and the program goes on; a SilentAbort is not reported.
#pragma once

#include <QApplication>

#include <exception>

class TreskaApplication : public QApplication
{
public:
    TreskaApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

private:
    int m_profundidade = 0;
};

// Shows the exception through the database-error translation; nothing for a SilentAbort. A lost
// connection (db::ConnectionLost, which no run catches) is told here once and attached again.
// Returns whether a message was shown.
bool TrataExcecaoAplicacao(std::exception_ptr excecao);

// A TERM from the system (log-out, shutdown) ends the program cleanly: the running generation is
// cancelled as by its Cancelar button, no box waits for an answer, the database is closed, exit 0.
#pragma once

#include <functional>

namespace Encerramento {

// Takes SIGTERM over. The embedded database engine puts its own handler in place when it first
// attaches a database, so this is called again once the database is open.
void instala();
// Whether a TERM was received: a run's cancel question is then answered "stop" without asking.
bool pedido();

// The cancel of the work that is running, for as long as this object lives.
class Cancelamento
{
public:
    explicit Cancelamento(std::function<void()> cancela);
    ~Cancelamento();
    Cancelamento(const Cancelamento &) = delete;
    Cancelamento &operator=(const Cancelamento &) = delete;

private:
    std::function<void()> m_anterior;
};

// The application's event loop; when it ends (also by a TERM) the database connections are closed.
int executa();

} // namespace Encerramento

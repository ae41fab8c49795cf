// A TERM from the system (log-out, shutdown) ends the program cleanly: the running generation is
// cancelled as by its Cancelar button, no box waits for an answer, the database is closed, exit 0.
#pragma once

#include <functional>

namespace Encerramento {

// First thing in the process, before any thread starts: SIGTERM is blocked in every thread and
// taken by one waiting thread, so it never interrupts the database engine's own threads nor
// reaches the handler the engine installs. Programs started from here get it back unblocked.
void preparaSinal();
// Once the application object exists: a TERM taken by the waiting thread reaches the event loop.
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

// The benchmark harness: named cases run by hand (`treska-bench <case> [sizes] [--keep FOLDER [--reuse]]`),
// or each once at its small size (`treska-bench --check`, as CI runs it), with the timing, memory and
// generated-exercise helpers they share.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <functional>

namespace bench {

struct Options
{
    QList<int> sizes;  // the case's sizes (journal rows, list rows…): the given ones, or the case's own
    QString folder;    // where the generated databases go (kept with --keep)
    bool reuse = false; // --reuse: a database already in --keep's folder is used as it is
    QString server;      // --server HOST[/PORT]: the runs go through that Firebird server (as PLAV.INI's SERVIDOR)
    double delayMs = -1; // --delay MS: through a relay that holds each chunk MS in each direction
};

struct Case
{
    const char *name;
    const char *help;
    const char *unit; // what a size counts: "journal rows", "MB"…
    QList<int> sizes; // run when none is given
    int small;        // a size that runs in seconds, for `--check`
    std::function<void(const Options &)> run;
};

// The cases this executable knows, in the order `treska-bench` lists them; a new case is a file of its
// own and one line in this list (harness.cpp).
const QList<Case> &cases();
// Every case once at its small size, each in a process of its own: 1 when one fails or crashes.
int verifica();

void balancete(const Options &o);
void pacote(const Options &o);
void formulario(const Options &o);
void correntes(const Options &o);
void carga(const Options &o);
void configuracao(const Options &o);
void envio(const Options &o);
void caixa(const Options &o);

double seconds(const std::function<void()> &f);

// Where the runs' data module connects: empty (embedded), the server, or the relay in front of it.
QString servidor();
void configuraServidor(const Options &o);
// Files generated embedded, handed to the server's user so that the server opens them (its folder
// passable to others).
void entregaAoServidor(const QStringList &arquivos);
// Statements the data layer ran and requests the relay forwarded (0 without it) so far.
struct Custo
{
    quint64 comandos = 0;
    quint64 idas = 0;
};
Custo custo();
// "1.234 s, 56 statements, 78 round trips" for the work between two readings.
QString custoDe(double segundos, const Custo &antes, const Custo &depois);
double peakMiB();
// Bytes currently allocated on the heap (glibc's own count), for the memory of one structure.
qint64 heapBytes();

} // namespace bench

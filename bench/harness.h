// The benchmark harness: named cases run by hand (`treska-bench <case> [sizes] [--rounds N] [--keep FOLDER [--reuse]]`),
// or each once at its small size (`treska-bench --check`, as CI runs it), with the timing, rounds, memory
// and generated-exercise helpers they share.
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
    int rounds = 0;      // --rounds N: the recorded rounds of each size after its warm-up (else the case's own)
};

struct Case
{
    const char *name;
    const char *help;
    const char *unit; // what a size counts: "journal rows", "MB"…
    QList<int> sizes; // run when none is given
    int small;        // a size that runs in seconds, for `--check`
    int rounds;       // recorded rounds of each size when --rounds gives none
    // Why the case refuses --server (it reads no database); null when it goes through the server given.
    const char *withoutServer;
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

// The values one figure took over the recorded rounds: printed as the median and the spread (the lowest
// and the highest), so that a reader can judge a figure taken on a loaded machine.
class Rodadas
{
public:
    void soma(double valor) { m_valores << valor; }
    bool isEmpty() const { return m_valores.isEmpty(); }
    qsizetype vezes() const { return m_valores.size(); }
    double mediana() const;
    double menor() const;
    double maior() const;
    // "0.781 (0.752 to 0.833)", `casas` decimals.
    QString texto(int casas = 3) const;

private:
    QList<double> m_valores;
};
// "ratio <nome>: 1.45, median of 5 rounds (1.31 to 1.62)", the last lines of a case.
void imprimeRazao(const QString &nome, const Rodadas &r);
// Round 0 unrecorded, the warm-up (the engine, its caches, the files both sides read), then
// `o.rounds` recorded ones: `rodada(numero)`, the same work each time on both sides.
void emRodadas(const Options &o, const std::function<void(int rodada)> &rodada);

// Where the runs' data module connects: empty (embedded), the server, or the relay in front of it.
QString servidor();
void configuraServidor(const Options &o);
// The test fixture reaches a server through TRESKA_TEST_SERVER alone: `direto` names the server itself
// (the fixture's files made and filled straight through it, as the generated exercises are made
// embedded, outside the figures), otherwise servidor(). Nothing without --server.
void fixturePeloServidor(bool direto);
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
// "56 statements, 78 round trips" (round trips through the relay only) for the work between two readings.
QString gastoDe(const Custo &antes, const Custo &depois);
// "1.234 s, 56 statements, 78 round trips".
QString custoDe(double segundos, const Custo &antes, const Custo &depois);
double peakMiB();
// The resident set's peak since the last reiniciaPico() (Linux resets its high-water mark on request, and
// peakMiB()'s with it): what one piece of work needs beyond what the process held when it began.
void reiniciaPico();
double picoDesdeMiB();
// Bytes currently allocated on the heap (glibc's own count), for the memory of one structure.
qint64 heapBytes();

} // namespace bench

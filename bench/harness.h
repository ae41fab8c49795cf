// The benchmark harness: named cases run by hand (`treska-bench <case> [sizes] [--keep FOLDER [--reuse]]`),
// with the timing, memory and generated-exercise helpers they share.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

struct Options
{
    QList<int> sizes;  // the case's sizes (journal rows, list rows…); its defaults when empty
    QString folder;    // where the generated databases go (kept with --keep)
    bool reuse = false; // --reuse: a database already in --keep's folder is used as it is
};

struct Case
{
    const char *name;
    const char *help;
    std::function<void(const Options &)> run;
};

// The cases this executable knows, in the order `treska-bench` lists them; a new case is a file of its
// own and one line in this list (harness.cpp).
const QList<Case> &cases();

void balancete(const Options &o);
void pacote(const Options &o);
void formulario(const Options &o);
void correntes(const Options &o);
void carga(const Options &o);
void configuracao(const Options &o);
void envio(const Options &o);

double seconds(const std::function<void()> &f);
double peakMiB();
// Bytes currently allocated on the heap (glibc's own count), for the memory of one structure.
qint64 heapBytes();

} // namespace bench

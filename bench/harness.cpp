// treska-bench <case> [sizes ...] [--keep FOLDER [--reuse]]: runs one benchmark case; without arguments lists them.
#include "harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>

namespace bench {

const QList<Case> &cases()
{
    static const QList<Case> lista {
        { "balancete", "the monthly roll-up beside a plain read of the journal (50k, 200k, 400k rows)", balancete },
        { "pacote", "the monthly run of June in process: registers, trial balance, bank reconciliation (100k, 400k rows)",
            pacote },
        { "formulario", "the fund-movement builder with the monthly form shown beside it alone (60k rows)",
            formulario },
        { "correntes", "the current-account detail of June beside the trial balance of the same run (100k, 400k rows)", correntes },
        { "carga", "the entity import of a current-account and a registers file beside its floor (20, 200 MB)", carga },
        { "configuracao", "the settings checks of the start over a TRESKA.INI of many sections (500, 50k sections)",
            configuracao },
        { "envio", "the start judging a procurement run's waiting record, up to 4 MiB (100, 1000, 1700 procurements)",
            envio },
    };
    return lista;
}

double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

double peakMiB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024;
}

qint64 heapBytes()
{
    return qint64(mallinfo2().uordblks);
}

} // namespace bench

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bench::Options o;
    const qsizetype k = args.indexOf(QStringLiteral("--keep"));
    if (k >= 0 && k + 1 < args.size()) {
        o.folder = args[k + 1];
        args.remove(k, 2);
    }
    o.reuse = args.removeAll(QStringLiteral("--reuse")) > 0 && !o.folder.isEmpty();
    const bench::Case *escolhido = nullptr;
    for (const bench::Case &c : bench::cases())
        if (!args.isEmpty() && args.first() == QLatin1String(c.name))
            escolhido = &c;
    if (!escolhido) {
        std::fprintf(stderr, "usage: treska-bench <case> [sizes ...] [--keep FOLDER [--reuse]]\n");
        for (const bench::Case &c : bench::cases())
            std::fprintf(stderr, "  %-10s %s\n", c.name, c.help);
        return 2;
    }
    for (const QString &a : args.mid(1))
        o.sizes << a.toInt();
    QTemporaryDir temporaria;
    if (o.folder.isEmpty())
        o.folder = temporaria.path();
    QDir().mkpath(o.folder);
    try {
        escolhido->run(o);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "treska-bench %s: %s\n", escolhido->name, e.what());
        return 1;
    }
    return 0;
}

// treska-bench <case> [sizes ...] [--rounds N] [--keep FOLDER [--reuse]] [--server HOST[/PORT] [--delay MS]]: runs
// one benchmark case, each size in a warm-up round and N recorded ones; without arguments lists them;
// treska-bench --check runs every case once at its small size (two rounds) and fails when one does.
#include "harness.h"
#include "relay.h"

#include "db/query.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <grp.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace bench {

// The static list is built once and lives until the process ends, so main may keep a pointer to an
// entry. The numbers after the sizes are the small size used by --check and the default rounds;
// the text after them, when not null, is why the case refuses --server.
const QList<Case> &cases()
{
    static const QList<Case> lista {
        { "balancete", "the monthly roll-up beside a plain read of the journal", "journal rows", {50'000, 200'000, 400'000},
            2'000, 5, nullptr, balancete },
        { "pacote", "the monthly run of June in process: registers, trial balance, bank reconciliation", "journal rows",
            {100'000, 400'000}, 2'000, 5, nullptr, pacote },
        { "formulario", "the fund-movement builder with the monthly form shown beside it alone", "movement rows", {60'000},
            500, 5, nullptr, formulario },
        { "correntes", "the current-account detail of June beside the trial balance of the same run", "journal rows",
            {100'000, 400'000}, 2'000, 5, nullptr, correntes },
        { "carga", "the entity import of a current-account and a registers file beside its floor", "MB", {20, 200}, 1, 3,
            nullptr, carga },
        { "configuracao", "the settings checks of the start over a TRESKA.INI of many sections", "sections", {500, 50'000},
            500, 5, "the settings checks read the configuration files, no database", configuracao },
        { "envio", "the start judging a procurement run's waiting record, up to 4 MiB", "procurements", {100, 1'000, 4'300},
            100, 5, nullptr, envio },
        { "caixa", "the box of a start that names many kept files, until it is on the screen", "kept files",
            {100, 500, 1'000}, 100, 5, "the box reads no database", caixa },
    };
    return lista;
}

namespace {
// The address the runs connect to: empty for local files, otherwise the server as given or, with a
// delay, the relay in front of it.
QString servidorDasExecucoes;
QString servidorDado; // --server as given, without the relay
// Null unless a delay was asked for; the cost functions test it to know whether round trips were
// counted.
std::unique_ptr<Relay> relay;
} // namespace

QString servidor()
{
    return servidorDasExecucoes;
}

// Lets the server's user open files that the bench created. A failed chown is only reported and
// the run goes on; on a machine without a firebird user the ownership is left alone.
void entregaAoServidor(const QStringList &arquivos)
{
    if (servidorDasExecucoes.isEmpty())
        return;
    const passwd *firebird = getpwnam("firebird");
    for (const QString &a : arquivos) {
        const QByteArray caminho = QFile::encodeName(a);
        if (firebird && chown(caminho.constData(), firebird->pw_uid, firebird->pw_gid) != 0)
            std::fprintf(stderr, "cannot hand %s to the server's user\n", caminho.constData());
        const QByteArray pasta = QFile::encodeName(QFileInfo(a).absolutePath());
        struct stat s {};
        // A temporary folder is made with mode 0700, which would keep the server's user from
        // reaching the files inside. Adding search permission for others gives 0701: files can be
        // opened by name, but the folder cannot be listed.
        if (stat(pasta.constData(), &s) == 0)
            chmod(pasta.constData(), s.st_mode | S_IXOTH);
    }
}

// The direct way bypasses the relay, so that the fixture's work is neither delayed nor added to
// the round trips. Call it after configuraServidor, which sets both addresses.
void fixturePeloServidor(bool direto)
{
    if (servidorDado.isEmpty())
        return;
    qputenv("TRESKA_TEST_SERVER", (direto ? servidorDado : servidorDasExecucoes).toUtf8());
}

void configuraServidor(const Options &o)
{
    servidorDado = servidorDasExecucoes = o.server;
    // A negative delay means no relay. A delay of 0 still puts one in between, which adds no hold
    // but makes the round trips countable.
    if (o.server.isEmpty() || o.delayMs < 0)
        return;
    const qsizetype barra = o.server.indexOf(QLatin1Char('/'));
    const QString host = barra < 0 ? o.server : o.server.left(barra);
    // Without a port, Firebird's standard 3050 is used; "db1/3051" splits into host db1 and port
    // 3051.
    const int porta = barra < 0 ? 3050 : o.server.mid(barra + 1).toInt();
    relay = std::make_unique<Relay>(host, porta, o.delayMs);
    // From here on the runs go to the local relay, while servidorDado still holds the real server.
    servidorDasExecucoes = QStringLiteral("127.0.0.1/%1").arg(relay->port());
    std::printf("through a relay holding each chunk %.2f ms each way: %s\n", o.delayMs, qPrintable(servidorDasExecucoes));
}

// These are running totals, not the cost of one step: take one reading before and one after, and
// let gastoDe subtract them.
Custo custo()
{
    return { db::Query::executados(), relay ? relay->requests() : 0 };
}

QString gastoDe(const Custo &antes, const Custo &depois)
{
    QString t = QStringLiteral("%1 statements").arg(depois.comandos - antes.comandos);
    // Round trips are named only when a relay counted them; otherwise the text would claim zero.
    if (relay)
        t += QStringLiteral(", %1 round trips").arg(depois.idas - antes.idas);
    return t;
}

QString custoDe(double segundos, const Custo &antes, const Custo &depois)
{
    return QStringLiteral("%1 s, ").arg(segundos, 0, 'f', 3) + gastoDe(antes, depois);
}

// Each case in a process of its own (a case sets up process-wide state: the main data module, the
// configuration folder, the builders), so that one case's failure or crash is told as its own.
int verifica()
{
    int falhas = 0;
    for (const Case &c : cases()) {
        QProcess p;
        // The child writes straight to the same output, which is why the heading is flushed before
        // the start; left in the buffer, it would appear after the child's lines.
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        std::printf("== treska-bench %s %d --rounds 2\n", c.name, c.small);
        std::fflush(stdout);
        bool terminou = false;
        const double t = seconds([&] {
            // Two rounds after the warm-up: a median and a spread are printed, in about a minute for all.
            p.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(c.name), QString::number(c.small), QStringLiteral("--rounds"), QStringLiteral("2")});
            // Waits without a time limit, so false means here that the process never ran, told
            // below as "did not start".
            terminou = p.waitForFinished(-1);
        });
        const bool normal = terminou && p.exitStatus() == QProcess::NormalExit;
        // A crash has no meaningful exit code, so the code counts only after a normal exit.
        const bool ok = normal && p.exitCode() == 0;
        falhas += ok ? 0 : 1;
        if (ok)
            std::printf("== %s: ok (%.1f s)\n", c.name, t);
        else
            std::printf("== %s: FAILED (%s)\n", c.name,
                normal ? qPrintable(QStringLiteral("exit %1").arg(p.exitCode())) : terminou ? "crashed" : "did not start");
        std::fflush(stdout);
    }
    if (falhas)
        std::printf("%d of %lld bench cases failed\n", falhas, static_cast<long long>(cases().size()));
    return falhas ? 1 : 0;
}

// Wall-clock time, waiting included. An exception from the function passes through and no time is
// returned.
double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

double Rodadas::mediana() const
{
    if (m_valores.isEmpty())
        return 0;
    // Sorts a copy, so the recorded values keep the order of their rounds. With an even count the
    // two middle values are averaged: 3, 1, 2, 10 gives (2 + 3) / 2 = 2.5.
    QList<double> v = m_valores;
    std::sort(v.begin(), v.end());
    const qsizetype meio = v.size() / 2;
    return v.size() % 2 ? v[meio] : (v[meio - 1] + v[meio]) / 2;
}

// Without values the result is 0, as in the median; the algorithm would return the end iterator,
// which must not be read.
double Rodadas::menor() const
{
    return m_valores.isEmpty() ? 0 : *std::min_element(m_valores.begin(), m_valores.end());
}

double Rodadas::maior() const
{
    return m_valores.isEmpty() ? 0 : *std::max_element(m_valores.begin(), m_valores.end());
}

QString Rodadas::texto(int casas) const
{
    return QStringLiteral("%1 (%2 to %3)")
        .arg(mediana(), 0, 'f', casas)
        .arg(menor(), 0, 'f', casas)
        .arg(maior(), 0, 'f', casas);
}

// Expects rounds that already hold ratios; nothing is divided here.
void imprimeRazao(const QString &nome, const Rodadas &r)
{
    std::printf("ratio %s: %.2f, median of %lld rounds (%.2f to %.2f)\n", qPrintable(nome), r.mediana(),
        static_cast<long long>(r.vezes()), r.menor(), r.maior());
    std::fflush(stdout);
}

void emRodadas(const Options &o, const std::function<void(int)> &rodada)
{
    // The bound is inclusive: 5 rounds make six calls, numbered 0 to 5. Round 0 is the warm-up,
    // and the callback itself must leave it out of its records.
    for (int r = 0; r <= o.rounds; ++r)
        rodada(r);
}

double peakMiB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    // Linux reports this peak in KiB, so 204800 becomes 200 MiB.
    return double(r.ru_maxrss) / 1024;
}

// Writing 5 makes the kernel set the peak resident size back to the current one. Call it before
// the work to be measured and picoDesdeMiB after it; where the file cannot be opened, the peak
// still includes what came earlier.
void reiniciaPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double picoDesdeMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return peakMiB();
    for (const QByteArray &linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    // Without a VmHWM line, fall back on the figure from getrusage.
    return peakMiB();
}

qint64 heapBytes()
{
    // Bytes in use in malloc's arenas; blocks large enough for their own mmap are counted in
    // another field. mallinfo2 has size_t fields, so heaps past 2 GiB do not wrap as they would in
    // the int fields of mallinfo.
    return qint64(mallinfo2().uordblks);
}

} // namespace bench

int main(int argc, char **argv)
{
    // Offscreen on the smallest screen the users have, as the widget tests take it (a box's size depends
    // on it), unless another platform is asked for (QT_QPA_PLATFORM=xcb: the cases with windows on a display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRESKA_SOURCE_DIR "/tests/fixtures/tela-1024x768.json");
    // Created after the platform is chosen, since Qt reads the variable at construction. It also
    // takes Qt's own options out of the arguments.
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bench::Options o;
    const qsizetype k = args.indexOf(QStringLiteral("--keep"));
    // The options are removed from the list wherever they stand, so that only the case and its
    // sizes remain. A --keep with no folder after it stays in and is later refused as a size.
    if (k >= 0 && k + 1 < args.size()) {
        o.folder = args[k + 1];
        args.remove(k, 2);
    }
    // The flag is removed even when it has no effect: without --keep there is no lasting folder to
    // reuse.
    o.reuse = args.removeAll(QStringLiteral("--reuse")) > 0 && !o.folder.isEmpty();
    const auto opcao = [&args](const QString &nome) {
        const qsizetype i = args.indexOf(nome);
        if (i < 0 || i + 1 >= args.size())
            return QString();
        const QString valor = args[i + 1];
        args.remove(i, 2);
        return valor;
    };
    o.server = opcao(QStringLiteral("--server"));
    const QString atraso = opcao(QStringLiteral("--delay"));
    if (!atraso.isEmpty() && !o.server.isEmpty())
        o.delayMs = atraso.toDouble();
    const QString rodadas = opcao(QStringLiteral("--rounds"));
    if (!rodadas.isEmpty()) {
        bool ok = false;
        o.rounds = rodadas.toInt(&ok);
        if (!ok || o.rounds <= 0) {
            std::fprintf(stderr, "treska-bench: --rounds %s is no number of rounds\n", qPrintable(rodadas));
            return 2;
        }
    }
    // Checked after the options are gone, and only when nothing else is left on the line.
    if (args == QStringList{QStringLiteral("--check")})
        return bench::verifica();
    const bench::Case *escolhido = nullptr;
    for (const bench::Case &c : bench::cases())
        if (!args.isEmpty() && args.first() == QLatin1String(c.name))
            escolhido = &c;
    if (!escolhido) {
        std::fprintf(stderr, "usage: treska-bench <case> [sizes ...] [--rounds N] [--keep FOLDER [--reuse]] [--server HOST[/PORT] [--delay MS]]\n"
                             "       treska-bench --check   (every case once at its small size; exits 1 when one fails)\n");
        for (const bench::Case &c : bench::cases()) {
            QStringList tamanhos;
            for (const int n : c.sizes)
                tamanhos << QString::number(n);
            std::fprintf(stderr, "  %-12s %s (%s %s; %d rounds)\n", c.name, c.help,
                qPrintable(tamanhos.join(QStringLiteral(", "))), c.unit, c.rounds);
        }
        return 2;
    }
    if (!o.server.isEmpty() && escolhido->withoutServer) {
        std::fprintf(stderr, "treska-bench %s: --server refused: %s\n", escolhido->name, escolhido->withoutServer);
        return 2;
    }
    // Zero can only mean that --rounds was not given, as an explicit 0 was refused above.
    if (o.rounds == 0)
        o.rounds = escolhido->rounds;
    // Must come before the case runs, because the case asks for the server's address while setting
    // up its databases.
    bench::configuraServidor(o);
    for (const QString &a : args.mid(1)) {
        bool ok = false;
        o.sizes << a.toInt(&ok);
        if (!ok || o.sizes.last() <= 0) {
            std::fprintf(stderr, "treska-bench %s: %s is no size\n", escolhido->name, qPrintable(a));
            return 2;
        }
    }
    if (o.sizes.isEmpty())
        o.sizes = escolhido->sizes;
    // Declared outside the try block so that it outlives the run; its folder is deleted on return,
    // after a failure too. With --keep the data goes to the named folder instead and stays.
    QTemporaryDir temporaria;
    if (o.folder.isEmpty())
        o.folder = temporaria.path();
    QDir().mkpath(o.folder);
    try {
        escolhido->run(o);
    } catch (const std::exception &e) {
        // A failed case exits with 1, while wrong usage exits with 2.
        std::fprintf(stderr, "treska-bench %s: %s\n", escolhido->name, e.what());
        return 1;
    }
    return 0;
}

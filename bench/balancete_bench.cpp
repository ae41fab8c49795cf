// treska-bench-balancete [rows ...] [--keep FOLDER]: builds a large exercise database (one entity,
// 5 000 accounts over six levels, the given numbers of journal rows spread over the year; by default
// 50 000, 200 000 and 400 000) and times the monthly roll-up of a month (June) and of the final
// closing (14) next to a plain read of the same journal rows through the same connection.
// Prints wall time, rows per second and the peak memory of the process.
#include "balance/chart/registrapcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/script.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

const QString User = QStringLiteral("ZRKPLAV8");

void runSchema(db::Connection &c, const QString &name)
{
    db::Script::runFile(c, QStringLiteral(TRESKA_SCHEMA_DIR "/") + name + QStringLiteral(".sql"));
}

// 8 + 24 + 72 + 288 + 1 152 summary accounts and 3 456 posting accounts.
QStringList buildChart(db::Connection &c)
{
    QStringList analiticas;
    // All the chart's inserts share one transaction, committed after the loops, so no account
    // costs a commit of its own.
    db::Transaction t(c);
    // One statement serves the whole chart and is only bound again per account; :B fills both
    // BALCO and TITCO.
    db::Query q(c, QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, N1, N2, N3, N4, N5, N6, TIPO, IDENTIFICADOR_SUP_FINAN, TITCO) "
                                  "VALUES (:B, :N1, :N2, :N3, :N4, :N5, :N6, :T, :I, :B)"));
    // Three one-digit levels and three two-digit ones make nine digits: (1, 2, 3, 4, 2, 1) gives
    // 123040201. A zero means "no such level", and since the loops count from 1 no account shares
    // a code with its parent.
    const auto conta = [](int a, int b, int cc, int d, int e, int f) {
        return QStringLiteral("%1%2%3%4%5%6").arg(a).arg(b).arg(cc).arg(d, 2, 10, QLatin1Char('0')).arg(e, 2, 10, QLatin1Char('0')).arg(f, 2, 10, QLatin1Char('0'));
    };
    // niveis is the path from the root down to the account itself, so its last entry is the
    // account's own code.
    const auto insere = [&](const QStringList &niveis, bool analitica, int n) {
        q.bind(QStringLiteral("B"), niveis.last());
        // All six levels are bound on every call, so a shallow account cannot inherit a deeper
        // code from the row before: {l1, l2} fills N1 and N2 and leaves N3 to N6 null.
        for (int k = 0; k < 6; ++k)
            q.bind(QStringLiteral("N%1").arg(k + 1), k < niveis.size() ? QVariant(niveis[k]) : QVariant());
        q.bind(QStringLiteral("T"), analitica ? QStringLiteral("A") : QStringLiteral("S"));
        // n counts summary accounts too. The first three posting accounts have n = 5, 6 and 7 and
        // get F, P, F; any three consecutive ones hold exactly one P.
        q.bind(QStringLiteral("I"), analitica ? QVariant(n % 3 == 0 ? QStringLiteral("P") : QStringLiteral("F")) : QVariant());
        q.exec();
    };
    int n = 0;
    for (int a = 1; a <= 8; ++a) {
        const QString l1 = conta(a, 0, 0, 0, 0, 0);
        insere({l1}, false, n++);
        for (int b = 1; b <= 3; ++b) {
            const QString l2 = conta(a, b, 0, 0, 0, 0);
            insere({l1, l2}, false, n++);
            for (int cc = 1; cc <= 3; ++cc) {
                const QString l3 = conta(a, b, cc, 0, 0, 0);
                insere({l1, l2, l3}, false, n++);
                for (int d = 1; d <= 4; ++d) {
                    const QString l4 = conta(a, b, cc, d, 0, 0);
                    insere({l1, l2, l3, l4}, false, n++);
                    for (int e = 1; e <= 4; ++e) {
                        const QString l5 = conta(a, b, cc, d, e, 0);
                        insere({l1, l2, l3, l4, l5}, false, n++);
                        for (int f = 1; f <= 3; ++f) {
                            const QString l6 = conta(a, b, cc, d, e, f);
                            insere({l1, l2, l3, l4, l5, l6}, true, n++);
                            analiticas << l6;
                        }
                    }
                }
            }
        }
    }
    t.commit();
    return analiticas;
}

// contas must not be empty, as every row draws its account from it; it holds posting accounts
// only, so no entry lands on a summary account.
void buildJournal(db::Connection &c, const QStringList &contas, int linhas)
{
    // The fixed seed gives the same journal for the same chart and size, which keeps runs
    // comparable. Adding, removing or reordering a draw below changes all the data after it.
    QRandomGenerator rng(20240601);
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, BALCO, ISF, DATAE, IE, DEBIT, CREDI) "
                                  "VALUES (:S, 1, :B, :I, :D, :IE, :DEB, :CRE)"));
    const QDate inicio(2024, 1, 1);
    for (int i = 0; i < linhas; ++i) {
        // With 50 000 rows these are the 250 from i = 49 750 on; below 200 rows the division gives
        // 0 and there are none.
        const bool encerramento = i >= linhas - linhas / 200; // the last 0.5 %: closing entries of Dec 31
        // From 100 to 10 000 099 cents.
        const qint64 centavos = 100 + qint64(rng.bounded(10'000'000));
        const bool debito = rng.bounded(2) == 0;
        q.bind(QStringLiteral("S"), i + 1);
        q.bind(QStringLiteral("B"), contas[int(rng.bounded(qint64(contas.size())))]);
        const int isf = int(rng.bounded(3));
        q.bind(QStringLiteral("I"), isf == 0 ? QVariant() : QVariant(isf == 1 ? QStringLiteral("F") : QStringLiteral("P")));
        // 2024 is a leap year: offsets 0 to 365 reach from January 1 to December 31, so ordinary
        // entries can share the closing date.
        q.bind(QStringLiteral("D"), encerramento ? QDate(2024, 12, 31) : inicio.addDays(rng.bounded(366)));
        // The closing test comes first: row 49 750 of 50 000 is a multiple of 50 and still gets
        // 34.
        q.bind(QStringLiteral("IE"), encerramento ? 34 : (i % 50 == 0 ? 1 : 4));
        // Each row has one side only: 250 cents go in as 25 000 units here or in CREDI, and the
        // other column gets zero.
        q.bind(QStringLiteral("DEB"), db::Money::fromUnits(debito ? centavos * 100 : 0));
        q.bind(QStringLiteral("CRE"), db::Money::fromUnits(debito ? 0 : centavos * 100));
        q.exec();
    }
    t.commit();
}

// Linux reports ru_maxrss in KiB. It is a high-water mark that never falls, so a later size's
// figure includes the peaks of the earlier ones.
long peakKiB()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// The floor the roll-up is compared with; the date limit is inclusive.
qint64 readJournal(TDM &dm, const QDate &ate)
{
    db::Query q(dm.Conexao, QStringLiteral("SELECT BALCO, UG, ISF, DATAE, IE, DEBIT, CREDI FROM CONDIA_TCE WHERE DATAE <= :E"));
    q.bind(QStringLiteral("E"), ate);
    qint64 n = 0;
    for (q.open(); !q.eof(); q.next()) {
        // Taking the values of every row makes the floor pay for the columns as well as for
        // stepping the cursor.
        const QList<QVariant> linha = q.rowValues();
        n += linha.isEmpty() ? 0 : 1;
    }
    return n;
}

void run(const QString &pasta, int linhas)
{
    const QString principal = pasta + QStringLiteral("/PLAV2024.FDB");
    const QString pcasp = pasta + QStringLiteral("/PCASP.FDB");
    // Each size starts from new files under the same names: a kept folder loses any earlier pair
    // and ends up with the last size's databases.
    QFile::remove(principal);
    QFile::remove(pcasp);
    QElapsedTimer montagem;
    montagem.start();
    {
        // The block ends the building connections before TDM opens the same files.
        db::Connection c;
        c.create(principal, User);
        runSchema(c, QStringLiteral("shell"));
        runSchema(c, QStringLiteral("balance"));
        c.exec(QStringLiteral("INSERT INTO CADCLI (MEXER, CGC, EMPRESA, EST, ADP_TIPOBALANC) VALUES ('2024', '1', 1, 'SP', 'N')"));
        c.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODTRESKA) VALUES (1, 'PREFEITURA', 1)"));
        buildJournal(c, buildChart(c), linhas);
        c.close();
        db::Connection p;
        p.create(pcasp, User);
        runSchema(p, QStringLiteral("pcasp"));
        runSchema(p, QStringLiteral("pcasp_balance"));
        p.close();
    }
    std::printf("\n%d journal rows (database built in %.1f s)\n", linhas, double(montagem.elapsed()) / 1000);

    ConfiguracaoBanco cfg;
    cfg.ano = QStringLiteral("2024");
    cfg.principal = principal;
    cfg.pcasp = cfg.plano = pcasp;
    cfg.login.usuario = User;
    TDM dm(cfg);
    TDmBalanceteTRESKA balancete;
    // Questions are answered Yes while this object lives, so no box waits for a user inside a
    // timed call.
    ScopedDialogAnswerer sim(Dlg::ResultYes);
    std::printf("%-22s %10s %12s %14s %10s\n", "", "rows read", "read (s)", "roll-up (s)", "ratio");
    // The first pair covers about half of the journal, the second all of it, closing entries
    // included.
    for (const auto &[mes, ate] : {std::pair{6, QDate(2024, 6, 30)}, std::pair{14, QDate(2024, 12, 31)}}) {
        qint64 lidas = 0;
        readJournal(dm, ate); // warm the page cache for both
        const double leitura = seconds([&] { lidas = readJournal(dm, ate); });
        const double rollup = seconds([&] { balancete.CALCULA_BALANCETE(mes, 0, QStringLiteral("1")); });
        db::Query n(dm.Conexao, QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = :M"));
        n.bind(QStringLiteral("M"), mes);
        n.open();
        // A read of 0.5 s and a roll-up of 2 s print 4.00x. The rate divides the rows counted by
        // the plain read by the roll-up's time.
        std::printf("month %-2d -> %6lld rows %10lld %12.3f %14.3f %9.2fx   %.0f journal rows/s\n", mes,
            n.field(0).asInt64(), lidas, leitura, rollup, rollup / leitura, double(lidas) / rollup);
    }
    std::printf("peak memory %.1f MiB\n", double(peakKiB()) / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when QApplication is constructed, so this must come first; the program
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString pasta;
    const qsizetype k = args.indexOf(QStringLiteral("--keep"));
    if (k >= 0 && k + 1 < args.size()) {
        pasta = args[k + 1];
        // The option and its folder both go, leaving only row counts for the loop below.
        args.remove(k, 2);
    }
    QList<int> tamanhos;
    for (const QString &a : args)
        tamanhos << a.toInt();
    if (tamanhos.isEmpty())
        tamanhos = {50'000, 200'000, 400'000};
    // Declared outside the try block so the folder outlives every run; its destructor deletes it,
    // while a --keep folder stays.
    QTemporaryDir temporaria;
    if (pasta.isEmpty())
        pasta = temporaria.path();
    QDir().mkpath(pasta);
    RegistraPCASP();
    // The first failure skips the remaining sizes and ends with exit code 1.
    try {
        for (int n : tamanhos)
            run(pasta, n);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "treska-bench-balancete: %s\n", e.what());
        return 1;
    }
    return 0;
}

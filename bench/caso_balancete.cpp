// The monthly roll-up of June and of the final closing (14) next to a plain read of the same journal
// rows through the same connection: wall time, their ratio, rows per second and peak memory.
#include "exerciciogerado.h"
#include "harness.h"

#include "balance/chart/registrapcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

namespace bench {

namespace {

qint64 leDiario(TDM &dm, const QDate &ate)
{
    db::Query q(dm.Conexao, QStringLiteral("SELECT BALCO, UG, ISF, DATAE, IE, DEBIT, CREDI FROM CONDIA_TCE WHERE DATAE <= :E"));
    q.bind(QStringLiteral("E"), ate);
    qint64 n = 0;
    for (q.open(); !q.eof(); q.next())
        n += q.rowValues().isEmpty() ? 0 : 1;
    return n;
}

} // namespace

void balancete(const Options &o)
{
    RegistraPCASP();
    for (const int linhas : o.sizes) {
        QElapsedTimer montagem;
        montagem.start();
        Tamanho t;
        t.linhas = linhas;
        const ExercicioGerado g = exercicio(o.folder, t, o.reuse);
        std::printf("\n%d journal rows (database built in %.1f s)\n", linhas, double(montagem.elapsed()) / 1000);

        ConfiguracaoBanco cfg;
        cfg.ano = QStringLiteral("2024");
        cfg.principal = g.principal;
        cfg.pcasp = cfg.plano = g.pcasp;
        cfg.login.usuario = Usuario;
        TDM dm(cfg);
        TDmBalanceteTRESKA modulo;
        ScopedDialogAnswerer sim(Dlg::ResultYes);
        std::printf("%-22s %10s %12s %14s %10s\n", "", "rows read", "read (s)", "roll-up (s)", "ratio");
        for (const auto &[mes, ate] : {std::pair {6, QDate(2024, 6, 30)}, std::pair {14, QDate(2024, 12, 31)}}) {
            qint64 lidas = 0;
            leDiario(dm, ate); // warms the page cache for both
            const double leitura = seconds([&] { lidas = leDiario(dm, ate); });
            const double rollup = seconds([&] { modulo.CALCULA_BALANCETE(mes, 0, QStringLiteral("1")); });
            db::Query n(dm.Conexao, QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = :M"));
            n.bind(QStringLiteral("M"), mes);
            n.open();
            std::printf("month %-2d -> %6lld rows %10lld %12.3f %14.3f %9.2fx   %.0f journal rows/s\n", mes,
                n.field(0).asInt64(), lidas, leitura, rollup, rollup / leitura, double(lidas) / rollup);
        }
        std::printf("peak memory %.1f MiB\n", peakMiB());
    }
}

} // namespace bench

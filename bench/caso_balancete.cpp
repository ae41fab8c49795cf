// The monthly roll-up of June and of the final closing (14) next to a plain read of the same journal
// rows through the same connection: wall time, their ratio, rows per second and peak memory, each time
// and ratio the median of the rounds after one warm-up round of both.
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
        exercicio(o.folder, t, o.reuse);
        std::printf("\n%d journal rows (database built in %.1f s)\n", linhas, double(montagem.elapsed()) / 1000);

        TDM dm(configuracaoBanco(o.folder));
        TDmBalanceteTRESKA modulo;
        ScopedDialogAnswerer sim(Dlg::ResultYes);
        struct Mes
        {
            int mes;
            QDate ate;
            qint64 lidas = 0;
            Rodadas leitura, rollup, razao;
            Custo gasto; // the roll-up's, the same in every round
        };
        Mes meses[] = {{6, QDate(2024, 6, 30)}, {14, QDate(2024, 12, 31)}};
        emRodadas(o, [&](int rodada) {
            for (Mes &m : meses) {
                const double leitura = seconds([&] { m.lidas = leDiario(dm, m.ate); });
                const Custo antes = custo();
                const double rollup = seconds([&] { modulo.CALCULA_BALANCETE(m.mes, 0, QStringLiteral("1")); });
                m.gasto = {custo().comandos - antes.comandos, custo().idas - antes.idas};
                if (rodada == 0)
                    continue;
                m.leitura.soma(leitura);
                m.rollup.soma(rollup);
                m.razao.soma(rollup / leitura);
            }
        });
        for (const Mes &m : meses) {
            db::Query n(dm.Conexao, QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE_MES WHERE MES = :M"));
            n.bind(QStringLiteral("M"), m.mes);
            n.open();
            std::printf("month %-2d -> %lld rows, %lld journal rows read: read %s s, roll-up %s s (%s), %.0f journal rows/s\n",
                m.mes, n.field(0).asInt64(), m.lidas, qPrintable(m.leitura.texto()), qPrintable(m.rollup.texto()),
                qPrintable(gastoDe({}, m.gasto)), double(m.lidas) / m.rollup.mediana());
        }
        std::printf("peak memory %.1f MiB\n", peakMiB());
        for (const Mes &m : meses)
            imprimeRazao(QStringLiteral("roll-up / read, month %1, %2 journal rows").arg(m.mes).arg(linhas), m.razao);
    }
}

} // namespace bench

// The demo's planning rows on a fresh database of the demo's scripts reach every planning file.
#include "planning/tdminicial.h"

#include "db/script.h"
#include "shell/tdm.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QFile>

// Runs the calls in sequence on one module. They refill the same data sets, so each count has to
// be read before the next call replaces it: CdsPrograma holds 5 rows for the registry and then 6
// for the LDO.
TEST(PlanejamentoDemo, TheDemoPlanFillsThePlanningFiles)
{
    const QStringList scripts { QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"), QStringLiteral("monthly"),
        QStringLiteral("registers"), QStringLiteral("pension"), QStringLiteral("reconciliation"), QStringLiteral("chart"),
        QStringLiteral("planning") };
    fixture::Database demo { scripts };
    fixture::Database plano { { QStringLiteral("pcasp") } };
    // The same names choose the schema scripts and the demo data. A script without a data file is
    // skipped, since not each one needs rows of its own.
    for (const QString &s : scripts) {
        const QString arquivo = QStringLiteral(TRESKA_SOURCE_DIR "/demo/data/") + s + QStringLiteral(".sql");
        if (QFile::exists(arquivo))
            db::Script::runFile(demo.connection(), arquivo);
    }
    const ConfiguracaoBanco cfg = fixture::configuracao(demo, plano, 2021);
    // The main module is declared before the planning module and is therefore destroyed after it,
    // so m never outlives the connection it works with.
    TDM modulo(cfg);
    TdmInicial m;
    // Sumario is prepared first because the later totals are read from its fields.
    m.PreparaSumario();
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("I"), {}, {});
    EXPECT_EQ(m.CdsPrograma->recordCount(), 5);
    m.RETORNA_PROGRAMA(QStringLiteral("LDO"), QStringLiteral("A"), QStringLiteral("08"), QStringLiteral("2021"));
    EXPECT_EQ(m.CdsPrograma->recordCount(), 6);
    m.RETORNA_DADOSACAO(QStringLiteral("PPA"), {}, QStringLiteral("I"), {}, {}, {}, {}, false);
    EXPECT_EQ(m.CdsDadosAcao->recordCount(), 6);
    m.RETORNA_RECEITA();
    EXPECT_EQ(m.CdsReceita->recordCount(), 4);
    m.RETORNA_LDOINICIAL();
    // The LDO and the LOA calls must reach the same total of 10880000 from the demo plan. The
    // second check also shows that a new call starts its total again and doesn't add to the old
    // one, which would give 21760000.
    EXPECT_DOUBLE_EQ(m.Sumario->field(QStringLiteral("TOTALPROGRAMA")).asDouble(), 10880000);
    m.RETORNA_PROGRAMALOAINICIAL();
    EXPECT_DOUBLE_EQ(m.Sumario->field(QStringLiteral("TOTALPROGRAMA")).asDouble(), 10880000);
    m.RETORNA_DADOSACOESLOA();
    EXPECT_EQ(m.CdsDadosAcao->recordCount(), 6);
    m.QUADRO_18(QStringLiteral("31.08.2021"));
    EXPECT_EQ(m.QrGeral->recordCount(), 2);
    m.RETORNA_CAD_INDICADOR(QStringLiteral("I"), {}, {});
    m.VERIFICA_CODTCE();
    // The count goes straight to the demo database, so the filled codes must have been written
    // there and not just held in a data set.
    EXPECT_EQ(demo.count(QStringLiteral("PPA_METAS"), QStringLiteral("CODTCE IS NULL")), 0);
    EXPECT_EQ(m.LEIORCAMENTO(), QStringLiteral("3300/2020"));
}

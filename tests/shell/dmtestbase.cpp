/*
 * Seeds the exercise and chart databases while the test object is being constructed, so a test can
 * still add rows before it calls dm(). A free function reads one lock column of an entity back as
 * text for the checks.
 */
#include "dmtestbase.h"

#include "db/query.h"

#include <QDate>

DmTest::DmTest()
    : fixture::MainDataModule({ QStringLiteral("shell") }, { QStringLiteral("pcasp") })
{
    base.insert("CADCLI",
        { { "MEXER", "2024" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
            { "CLNT1", "PREFEITURA MUNICIPAL DE SÃO JOÃO" }, { "ADP_TIPOBALANC", "N" } });
    base.insert("TABEMPRESA",
        { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "CODTRESKA", 10 }, { "GERA_TRESKA", "N" },
            { "TRAVADIARIO", QDate(2024, 3, 31) } });
    // Shares CODTRESKA 10 with entity 1; the only row with GERA_TRESKA "S" and with a TRAVA date.
    base.insert("TABEMPRESA",
        { { "EMPRESA", 2 }, { "NOME", "CÂMARA" }, { "CODTRESKA", 10 }, { "GERA_TRESKA", "S" },
            { "TRAVADIARIO", QDate(2024, 4, 30) }, { "TRAVA", QDate(2024, 1, 31) } });
    base.insert("TABEMPRESA",
        { { "EMPRESA", 3 }, { "NOME", "FUNDO" }, { "CODTRESKA", 11 }, { "GERA_TRESKA", "N" },
            { "TRAVADIARIO", QDate(2024, 2, 29) } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.03.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
}

TDM &DmTest::dm()
{
    return mainModule();
}

QString travaDe(fixture::Database &base, const char *coluna, int empresa)
{
    const QVariant v = base.scalar(
        QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = :E").arg(QLatin1String(coluna)),
        { { "E", empresa } });
    // A null date gives an empty string; 2024-03-31 gives "31.03.2024".
    return v.isValid() && !v.isNull() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

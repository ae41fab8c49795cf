/*
 * Builds the database a planning test runs on and hands out the data module under test. The
 * constructor inserts the exercise rows and runs the plan script; dm() creates the module later,
 * so changes made through exec() before the first dm() call are already there when it opens. The
 * other helpers read a result set or move its cursor.
 */
#include "planejamentotest.h"

#include "db/script.h"

PlanejamentoTest::PlanejamentoTest()
    : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                  QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("pension"),
                                  QStringLiteral("reconciliation"), QStringLiteral("chart"), QStringLiteral("planning") },
          { QStringLiteral("pcasp") })
{
    base.insert("CADCLI",
        { { "MEXER", "2021" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
            { "CLNT1", "PREFEITURA MUNICIPAL" }, { "ENDERE", "Praça da Matriz, 100" }, { "ADP_SOMAMETA", "N" } });
    base.insert("TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "TIPO", 2 }, { "CODTRESKA", 6291 } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2021.03.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
    db::Script::runFile(base.connection(), QStringLiteral(TRESKA_PLANNING_DATA "/plano2021.sql"));
    // Dialogs get the answer OK instead of waiting for a user, and the history starts empty so a
    // test counts just its own.
    m_respostas = std::make_unique<ScopedDialogAnswerer>(int(Dlg::ResultOk));
    DialogService::clearHistory();
}

PlanejamentoTest::~PlanejamentoTest()
{
    // Made after the main module in dm(), so released before it.
    m_inicial.reset();
    m_dm.reset();
}

TdmInicial &PlanejamentoTest::dm()
{
    if (!m_inicial) {
        mainModule(2021);
        m_inicial = std::make_unique<TdmInicial>();
        m_inicial->PreparaSumario();
    }
    return *m_inicial;
}

void PlanejamentoTest::exec(const QString &sql)
{
    db::Script::run(base.connection(), sql);
}

QStringList PlanejamentoTest::coluna(ClientDataSet *cds, const QString &campo)
{
    QStringList r;
    for (cds->first(); !cds->eof(); cds->next())
        r << cds->field(campo).asString();
    // Callers rely on this rewind: fields read right after the call come from the first row.
    cds->first();
    return r;
}

double PlanejamentoTest::soma(ClientDataSet *cds, const QString &campo)
{
    double s = 0;
    for (cds->first(); !cds->eof(); cds->next())
        s += cds->field(campo).asDouble();
    cds->first();
    return s;
}

void PlanejamentoTest::vaiPara(ClientDataSet *cds, const QString &campo, const QVariant &valor)
{
    // A failure leaves this helper but not the calling test, whose later checks still run.
    ASSERT_TRUE(cds->locate(campo, valor)) << campo.toStdString() << " = " << valor.toString().toStdString();
}

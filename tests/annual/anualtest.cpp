/*
 * Prepares the database and shell state that the annual tests start from, and undoes it
 * afterwards. The constructor fills the base tables, installs the dialog answerer and then makes
 * the main data module, in that order, so that the module finds its rows and its boxes get an
 * answer. The audit log is built on the module's connection, so it is made after the module and
 * released before it. The remaining helpers add rows to the same base or read back the dialog
 * history.
 */
#include "anualtest.h"

#include "db/connection.h"
#include "db/script.h"
#include "shell/configuracao.h"
#include "shell/tdmlog.h"

#include <QDir>
#include <QStandardPaths>

AnualTest::AnualTest(int ano)
    : fixture::MainDataModule({QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                  QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("pension"),
                                  QStringLiteral("reconciliation"), QStringLiteral("chart"), QStringLiteral("planning"),
                                  QStringLiteral("annual")},
          {QStringLiteral("pcasp")})
    , exercicio(ano)
{
    // Qt's test mode moves the standard writable locations to separate test folders, which keeps
    // the user's own settings out of the tests.
    QStandardPaths::setTestModeEnabled(true);
    // The previous exercise's file is looked for in the database folder: the configuration folder.
    qputenv("TRESKA_CONFIG_DIR", base.folder().toLocal8Bit());
    base.insert("CADCLI", {{"MEXER", QString::number(ano)}, {"CGC", "12.345.678/0001-95"}, {"EMPRESA", 1},
                              {"EST", "SP"}, {"CLNT1", "PREFEITURA"}, {"ENDERE", "RUA UM"}, {"ADP_TIPOBALANC", "N"}});
    base.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"CODTRESKA", 10}});
    base.insert("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "INSTITUTO"}, {"CODTRESKA", 12}});
    base.insert("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "CÂMARA"}, {"CODTRESKA", 11}});
    base.insert("VERSAO", {{"SCRIPT", 15702}, {"VERSAO", "2021.03.1"}});
    plano.insert("VERSAO", {{"VERSAO", 2120}});
    UsuarioLogin = QStringLiteral("TESTE");
    // The history is shared by the whole process, so boxes left by an earlier test would otherwise
    // turn up in caixas(). Clearing it before dm() keeps any box shown while the module is made.
    DialogService::clearHistory();
    // The answer is read from resposta at each box, so a test can change it midway. A box that
    // offers no Yes button gets Ok whatever resposta holds. The lambda holds this, so the answerer
    // must not outlive the fixture.
    respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
        return r.buttons & Dlg::Yes ? resposta : Dlg::ResultOk;
    });
    // The modules a test declares as members bind to DM when they are made.
    dm();
}

AnualTest::~AnualTest()
{
    // The log was built on the module's connection and has to go first.
    log.reset();
    m_dm.reset();
    // The environment belongs to the process, so the folder of this test's database would
    // otherwise stay set for the tests that follow.
    qunsetenv("TRESKA_CONFIG_DIR");
}

TDM &AnualTest::dm()
{
    TDM &d = mainModule(exercicio);
    // Made at the first call and kept, so later calls return the module without replacing the log.
    if (!log)
        log = std::make_unique<TdmLog>(d.Conexao);
    return d;
}

QStringList AnualTest::caixas() const
{
    QStringList t;
    for (const DialogRequest &r : DialogService::history())
        t << r.text;
    return t;
}

QString AnualTest::ultimaCaixa() const
{
    const QStringList c = caixas();
    // last() may not be called on an empty list, so no box at all gives an empty string.
    return c.isEmpty() ? QString() : c.last();
}

void AnualTest::insereFundo(int codfi, int codTce, int empresa, const QString &cnpj, int rendafixa, bool partes)
{
    QVariantMap v{{"CODFI", codfi}, {"EMPRESA", empresa}, {"COD_TCE", codTce}, {"CNPJ", cnpj},
        {"NOMEFUNDO", QStringLiteral("FUNDO %1").arg(codfi)}, {"FUNDOTIPO", "C"}, {"LIMITEPERCCMN", 100},
        {"PERCINVESTIDO", 10}, {"PERCAUTORIZADO", 50}, {"PATRIMONIOLIQUIDO", 1000}, {"PRAZORESGATETIPO", "DIA"},
        {"PRAZORESGATE", 1}, {"DTAPLICINICIAL", QDate(2020, 1, 2)}, {"VLRAPLICINICIAL", 500}, {"QTDCOTISTAS", 10},
        {"QTDINICIALCOTAS", 100}, {"VLRINICIALUNITCOTA", "5"}, {"MESANOENVIO", "01/2021"}, {"TIPOENVIO", "I"}};
    // Zero leaves the column out of the insert instead of storing 0, which lets a test have a row
    // without this value.
    if (rendafixa)
        v.insert("RENDAFIXA", rendafixa);
    base.insert("TABFUNDOINVEST", v);
    if (!partes)
        return;
    // The party rows are tied to the investment by CODFI, and each of the six tables gets one.
    base.insert("TABFUNDOINVCUSTOD", {{"CODFI", codfi}, {"CNPJ", "00.000.000/0001-91"}, {"NOMECUSTODIANTE", "CUSTÓDIA"},
                                         {"TOTPATRIMCUSTODIANTE", 10}, {"TEMPOATUACAO", 5}});
    base.insert("TABFUNDOINVCORRET", {{"CODFI", codfi}, {"CNPJ", "00.000.000/0001-91"}, {"NOMECORRETORA", "CORRETORA"}, {"TEMPOATUACAO", 5}});
    base.insert("TABFUNDOINVCONSULT", {{"CODFI", codfi}, {"CNPJ", "00.000.000/0001-91"}, {"NOMECONSULTORIA", "CONSULTORIA"}, {"TEMPOATUACAO", 5}});
    base.insert("TABFUNDOINVADMIN", {{"CODFI", codfi}, {"CNPJ", "00.000.000/0001-91"}, {"NOMEADMINISTRADORA", "ADM"}, {"TEMPOATUACAO", 5}});
    base.insert("TABFUNDOINVGESTOR", {{"CODFI", codfi}, {"CODTIP", "02"}, {"CPFCNPJ", "123.456.789-09"}, {"NOMEGESTOR", "GESTOR"},
                                         {"TOTPATRIMGESTOR", 10}, {"TEMPOATUACAO", 5}});
    base.insert("TABFUNDOINVDISTR", {{"CODFI", codfi}, {"CNPJ", "00.000.000/0001-91"}, {"NOMEDISTRIBUIDOR", "DISTRIBUIDOR"}, {"TEMPOATUACAO", 5}});
}

void AnualTest::lanca(int ug, const char *balco, double debito, double credito, int ie, const QDate &data,
    const char *catec)
{
    QVariantMap v{{"UG", ug}, {"BALCO", balco}, {"DEBIT", debito}, {"CREDI", credito}, {"IE", ie}, {"DATAE", data}};
    // A null pointer leaves the column out of the row, which differs from storing an empty
    // category.
    if (catec)
        v.insert("CDCATEC", catec);
    base.insert("CONDIA_TCE", v);
}

void criaBaseAnterior(const QString &pasta, int ano, const QStringList &scripts,
                      const std::function<void(db::Connection &)> &dados)
{
    db::Connection c;
    // For ano 2020 the file is PLAV2020.FDB. To be found as the previous exercise it must lie in
    // the folder the constructor puts in TRESKA_CONFIG_DIR.
    c.create(fixture::connectionText(QDir(pasta).filePath(QStringLiteral("PLAV%1.FDB").arg(ano))),
        QLatin1String(fixture::Database::User), fixture::testPassword());
    // The scripts run in the order given, so one that builds on another's tables must come after
    // it. The data callback runs last, when the tables exist.
    for (const QString &s : scripts)
        db::Script::runFile(c, fixture::schemaPath(s));
    // Calling an empty std::function throws, so a caller that wants the bare schema can pass one.
    if (dados)
        dados(c);
    c.close();
}

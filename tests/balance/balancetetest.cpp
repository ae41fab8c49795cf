/*
 * Fills the fixture databases with the few rows a monthly balance run needs, and gives the tests
 * short calls to add accounts and ledger entries and to read stored rows back. The constructor
 * inserts the client, the entities and the versions; a test adds its own rows with cadeia() and
 * lanca(), and the first balancete() then makes the modules over that data. linha() and linhas()
 * query CONPLA_TCE_MES directly, so a run's result is checked apart from the objects that computed
 * it.
 */
#include "balancetetest.h"

#include "balance/chart/registrapcasp.h"
#include "db/query.h"

BalanceteTest::BalanceteTest()
    : fixture::MainDataModule({QStringLiteral("shell"), QStringLiteral("balance")},
          {QStringLiteral("pcasp"), QStringLiteral("pcasp_balance")})
{
    base.insert("CADCLI", {{"MEXER", "2024"}, {"CGC", "12.345.678/0001-95"}, {"EMPRESA", 1}, {"EST", "SP"},
                              {"CLNT1", "PREFEITURA"}, {"ADP_TIPOBALANC", "N"}, {"PCASP", "S"}});
    // Entities 1 and 2 share code 10 while entity 3 has 11; the grouping by court code depends on
    // this.
    base.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"CODTRESKA", 10}});
    base.insert("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CODTRESKA", 10}});
    base.insert("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "FUNDO"}, {"CODTRESKA", 11}});
    base.insert("VERSAO", {{"SCRIPT", 15702}, {"VERSAO", "2024.03.1"}});
    plano.insert("VERSAO", {{"VERSAO", 2120}});
    plano.insert("ESTADOS_PCASP", {{"UF", "SP"}, {"UTILIZA_RECEITA_PADRAO", "S"}, {"UTILIZA_DESPESA_PADRAO", "S"},
                                      {"UTILIZA_PLANO_PADRAO", "S"}, {"EXERC_INICIAL", "2014"}});
    RegistraPCASP();
}

BalanceteTest::~BalanceteTest()
{
    m_balancete.reset();
}

TDM &BalanceteTest::dm()
{
    return mainModule();
}

TDmBalanceteTRESKA &BalanceteTest::balancete()
{
    dm();
    // Made once per test, after dm(), so repeated calls keep the module's state.
    if (!m_balancete)
        m_balancete = std::make_unique<TDmBalanceteTRESKA>();
    return *m_balancete;
}

void BalanceteTest::cadeia(const QStringList &codigos, const QString &isf)
{
    for (int i = 0; i < codigos.size(); ++i) {
        // Chains may share their upper levels: a code already in the chart keeps its first row,
        // indicator included.
        if (base.count("CONPLA_TCE", "BALCO = :B", {{"B", codigos[i]}}) > 0)
            continue;
        const bool analitica = i == codigos.size() - 1;
        QVariantMap v = {{"BALCO", codigos[i]}, {"TIPO", analitica ? "A" : "S"}, {"TITCO", "CONTA " + codigos[i]}};
        // In the default chain, the account at i = 2 gets N1 = 100000000, N2 = 110000000 and N3 =
        // 111000000, its own code.
        for (int k = 0; k <= i && k < 6; ++k)
            v.insert(QStringLiteral("N%1").arg(k + 1), codigos[k]);
        if (analitica && !isf.isEmpty())
            v.insert("IDENTIFICADOR_SUP_FINAN", isf);
        base.insert("CONPLA_TCE", v);
    }
}

void BalanceteTest::lanca(int ug, const QString &balco, const QDate &data, int ie, double debito, double credito,
    const QVariant &isf)
{
    base.insert("CONDIA_TCE", {{"SEQUENCIA", ++m_sequencia}, {"UG", ug}, {"BALCO", balco}, {"DATAE", data}, {"IE", ie},
                                  {"DEBIT", QVariant::fromValue(M(debito))}, {"CREDI", QVariant::fromValue(M(credito))},
                                  {"ISF", isf}, {"DISCRI", "LANCAMENTO"}});
}

QList<db::Money> BalanceteTest::linha(int mes, int ug, const QString &balco, const QString &isf)
{
    db::Query q(base.connection(), "SELECT SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL FROM CONPLA_TCE_MES "
                                   "WHERE MES = :M AND UG = :U AND BALCO = :B AND ISF = :I");
    q.bindAll({{"M", mes}, {"U", ug}, {"B", balco}, {"I", isf}});
    q.open();
    QList<db::Money> r;
    if (!q.eof())
        for (int i = 0; i < 4; ++i)
            r << q.field(i).asMoney();
    return r;
}

qint64 BalanceteTest::linhas(int mes, const QString &where)
{
    // The filter follows the AND without brackets, so one with an OR needs its own parentheses.
    return base.count("CONPLA_TCE_MES", "MES = :M AND " + where, {{"M", mes}});
}

QStringList cadeiaPadrao(const QString &analitica)
{
    return {"100000000", "110000000", "111000000", "111100000", "111110000", analitica};
}

/*
 * Builds the databases for the rule tests and drives the consistency check over them. A test may
 * first choose the client; balancete() then writes the CADCLI row once, on first use, so a later
 * choice needs reinicia() to take effect. Chart accounts, month balances and postings are inserted
 * as rows, roda() runs the check on them into memo, and tem() and conta_() search memo by line
 * prefix. contexto() builds a run context on the same module and memo for the comparison routines.
 */
#include "validacaotest.h"

#include "balance/chart/registrapcasp.h"

QStringList esquemasValidacao()
{
    return {"shell", "ui", "balance", "monthly", "registers", "pension", "reconciliation", "chart", "procurement",
        "planning", "annual", "import", "currentaccounts", "contratos", "pagamentos", "balanceview", "balance_rules"};
}

ValidacaoTest::ValidacaoTest()
    : fixture::MainDataModule(esquemasValidacao(), {QStringLiteral("pcasp"), QStringLiteral("pcasp_balance")})
{
    base.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"CODTRESKA", 10}});
    base.insert("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "CÂMARA"}, {"CODTRESKA", 11}});
    base.insert("VERSAO", {{"SCRIPT", 15702}, {"VERSAO", "2024.03.1"}});
    plano.insert("VERSAO", {{"VERSAO", 2120}});
    RegistraPCASP();
}

ValidacaoTest::~ValidacaoTest()
{
    m_balancete.reset();
}

void ValidacaoTest::cliente(const QString &uf, int ano)
{
    m_uf = uf;
    m_ano = ano;
}

TDmBalanceteTRESKA &ValidacaoTest::balancete()
{
    if (!m_clienteGravado) {
        m_clienteGravado = true;
        base.insert("CADCLI", {{"MEXER", m_ano}, {"CGC", "12.345.678/0001-95"}, {"EMPRESA", 1}, {"EST", m_uf},
                                  {"CLNT1", "PREFEITURA"}, {"ADP_TIPOBALANC", "N"}, {"PCASP", "S"}});
        // reinicia() leaves ESTADOS_PCASP alone unless a test lists a table of that name, and
        // clears only the exercise database, so a state's row may remain from an earlier client.
        if (plano.count("ESTADOS_PCASP", "UF = :U", {{"U", m_uf}}) == 0)
            plano.insert("ESTADOS_PCASP", {{"UF", m_uf}, {"UTILIZA_RECEITA_PADRAO", "S"}, {"UTILIZA_DESPESA_PADRAO", "S"},
                                          {"UTILIZA_PLANO_PADRAO", "S"}, {"EXERC_INICIAL", "2014"}});
    }
    mainModule(m_ano);
    if (!m_balancete)
        m_balancete = std::make_unique<TDmBalanceteTRESKA>();
    return *m_balancete;
}

void ValidacaoTest::reinicia(const QString &uf, int ano, const QStringList &esvazia)
{
    // The balance module was made after the main one, so it is dropped first.
    m_balancete.reset();
    m_dm.reset();
    base.connection().exec("DELETE FROM CADCLI");
    for (const QString &tabela : esvazia)
        base.connection().exec("DELETE FROM " + tabela);
    m_clienteGravado = false;
    cliente(uf, ano);
}

void ValidacaoTest::conta(const QString &balco, const QString &dc, const QString &grupo, const QVariantMap &outros)
{
    // The first call for an account wins: later ones, including the default one from saldo(),
    // don't change its nature or group.
    if (base.count("CONPLA_TCE", "BALCO = :B", {{"B", balco}}) > 0)
        return;
    QVariantMap v = {{"BALCO", balco}, {"TIPO", "A"}, {"TITCO", "CONTA " + balco}, {"D_C", dc}, {"GRUPO", grupo},
        {"IDENTIFICADOR_SUP_FINAN", "F"}};
    for (auto i = outros.begin(); i != outros.end(); ++i)
        v.insert(i.key(), i.value());
    base.insert("CONPLA_TCE", v);
}

void ValidacaoTest::saldo(int mes, int ug, const QString &balco, double inicial, double debito, double credito,
    const QVariant &isf)
{
    conta(balco);
    base.insert("CONPLA_TCE_MES", {{"MES", mes}, {"UG", ug}, {"BALCO", balco}, {"ISF", isf}, {"SALDO_INICIAL", V(inicial)},
                                      {"DEBIT", V(debito)}, {"CREDI", V(credito)},
                                      {"SALDO_FINAL", V(inicial + debito - credito)}});
}

void ValidacaoTest::final_(int mes, int ug, const QString &balco, double final)
{
    // The opening gets the same value, as the final balance is worked out as opening + 0 - 0.
    saldo(mes, ug, balco, final, 0, 0);
}

void ValidacaoTest::lanca(const QVariantMap &valores)
{
    QVariantMap v = valores;
    v.insert("SEQUENCIA", ++m_sequencia);
    base.insert("CONDIA_TCE", v);
}

bool ValidacaoTest::roda(int mes, int tipo, const QString &entidade, bool origemExtra)
{
    return balancete().INCONSISTENCIAS(entidade, true, mes, tipo, memo, origemExtra);
}

bool ValidacaoTest::tem(const QString &inicio) const
{
    return conta_(inicio) > 0;
}

int ValidacaoTest::conta_(const QString &inicio) const
{
    int n = 0;
    // With a prefix search, a text cut off at 47.4.5 would count 47.4.56 lines too.
    for (const QString &l : memo)
        n += l.startsWith(inicio) ? 1 : 0;
    return n;
}

std::unique_ptr<ValidacaoBalancete> ValidacaoTest::contexto(int mes)
{
    ParametrosValidacao p;
    p.entidade = QStringLiteral("1");
    p.panelEntidadeVisible = true;
    p.mes = mes;
    auto v = std::make_unique<ValidacaoBalancete>(balancete(), p, memo);
    // An ASSERT would not compile in a function that returns a value, so a failed preparation is
    // recorded and the context is still returned.
    EXPECT_TRUE(v->preparaContexto());
    return v;
}

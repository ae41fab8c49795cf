/*
 * Fills the databases before a test body runs, then lets the test add its own rows and ask for the
 * module. The constructor lays down the rows shared by the tests, and the insert helpers write
 * accounts, monthly balances and journal entries straight into the tables, with no check that an
 * account exists. Rows the module should find at its creation have to be inserted before the first
 * call of modulo(), since later calls return the same object.
 */
#include "visaotest.h"

#include "balance/chart/registrapcasp.h"
#include "db/money.h"

// The answerer receives the address of respostas, which is declared before it and so is
// constructed earlier and destroyed later.
VisaoTest::VisaoTest()
    : fixture::MainDataModule({ "shell", "ui", "balance", "monthly", "registers", "pension", "reconciliation",
                                  "chart", "procurement", "balanceview" },
        { "pcasp", "pcasp_balance" })
    , m_respondedor(fixture::respostasPorPrefixo(&respostas))
{
    // The history is static and outlives a fixture, so dialogs of an earlier test could otherwise
    // show up in this one.
    DialogService::clearHistory();
    base.insert("CADCLI",
        { { "MEXER", "2021" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
            { "CLNT1", "PREFEITURA DE TESTE" }, { "ENDERE", "RUA A, 1" }, { "ADP_TIPOBALANC", "N" },
            { "PCASP", "S" } });
    base.insert(
        "TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "CODTRESKA", 10 }, { "TIPO", 2 } });
    base.insert("TABEMPRESA", { { "EMPRESA", 2 }, { "NOME", "CÂMARA" }, { "CODTRESKA", 11 }, { "TIPO", 2 } });
    base.insert("TABEMPGRUPO", { { "GRUPO", 5 }, { "DESCRICAO", "EXECUTIVO" } });
    base.insert("TABEMPREL", { { "GRUPO", 5 }, { "EMPRESA", 1 } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2021.03.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
    plano.insert("ESTADOS_PCASP",
        { { "UF", "SP" }, { "UTILIZA_RECEITA_PADRAO", "S" }, { "UTILIZA_DESPESA_PADRAO", "S" },
            { "UTILIZA_PLANO_PADRAO", "S" }, { "EXERC_INICIAL", "2014" } });
    // TAG repeats the number inside ESPECIFIC, 3 for "(3)"; accounts without one get an empty text
    // and 0.
    conta("211110101", "A", "C", "SALÁRIOS A PAGAR", "(3)", 3);
    conta("211110000", "S", "C", "PESSOAL A PAGAR", QString(), 0);
    conta("111110101", "A", "D", "BANCO DO BRASIL", "(2)", 2);
    conta("311110101", "A", "D", "VENCIMENTOS", QString(), 0);
    RegistraPCASP();
}

// Destroys the module while the answerer, the temporary folder and the base class's databases
// still exist.
VisaoTest::~VisaoTest()
{
    m_modulo.reset();
}

void VisaoTest::conta(const QString &balco, const QString &tipo, const QString &dc, const QString &titulo,
    const QString &especific, int tag)
{
    // N1 keeps the first digit and pads with zeros, so 211110101 gives 200000000. An empty
    // ESPECIFIC is stored as NULL, not as an empty string.
    base.insert("CONPLA_TCE",
        { { "BALCO", balco }, { "N1", balco.left(1) + "00000000" }, { "TIPO", tipo }, { "D_C", dc },
            { "GRUPO", "P" }, { "TITCO", titulo },
            { "ESPECIFIC", especific.isEmpty() ? QVariant() : especific }, { "TAG", tag },
            { "IDENTIFICADOR_SUP_FINAN", "F" } });
}

void VisaoTest::mes(
    int periodo, int ug, const QString &balco, double si, double d, double c, const QString &isf)
{
    // Balances are signed with debit as positive, whatever the account's D_C: an opening 0 with a
    // credit of 60 closes at -60.
    base.insert("CONPLA_TCE_MES",
        { { "MES", periodo }, { "UG", ug }, { "BALCO", balco }, { "ISF", isf },
            { "SALDO_INICIAL", QVariant::fromValue(db::Money::fromDouble(si)) },
            { "DEBIT", QVariant::fromValue(db::Money::fromDouble(d)) },
            { "CREDI", QVariant::fromValue(db::Money::fromDouble(c)) },
            { "SALDO_FINAL", QVariant::fromValue(db::Money::fromDouble(si + d - c)) } });
}

void VisaoTest::lanca(
    int ug, const QString &balco, const QDate &data, double d, double c, int tag, const QVariantMap &extra)
{
    QVariantMap v = { { "SEQUENCIA", ++m_seq }, { "UG", ug }, { "BALCO", balco }, { "DATAE", data },
        { "IE", 4 }, { "DEBIT", QVariant::fromValue(db::Money::fromDouble(d)) },
        { "CREDI", QVariant::fromValue(db::Money::fromDouble(c)) }, { "TAG", tag },
        { "DISCRI", "LANCAMENTO" } };
    // Keys in extra replace the defaults above, so a caller can change IE or DISCRI as well as add
    // columns.
    v.insert(extra);
    base.insert("CONDIA_TCE", v);
}

void VisaoTest::credorNaFolha()
{
    base.insert("BALANCETE_DETALHA", { { "BALCO", "211110101" } });
    base.insert("DESFOR",
        { { "CODIF", 7 }, { "NOME", "JOAO" }, { "TRESKA_TIPO", "02" }, { "TRESKA_NUMERO", "11144477735" } });
    // FORN_TIPO and FORN_IDENT must equal the creditor's TRESKA_TIPO and TRESKA_NUMERO, the only
    // values the two rows share.
    lanca(1, "211110101", QDate(2021, 2, 10), 0, 60, 3,
        { { "FORN_TIPO", "02" }, { "FORN_IDENT", "11144477735" } });
}

TDmBalanceteTRESKA &VisaoTest::modulo()
{
    // Runs on every call, and before the module is first constructed; the output path is set only
    // once, so a test may change it afterwards.
    mainModule(2021);
    if (!m_modulo) {
        m_modulo = std::make_unique<TDmBalanceteTRESKA>();
        m_modulo->ArquivoImpressao = pasta.filePath("saida.pdf");
    }
    return *m_modulo;
}

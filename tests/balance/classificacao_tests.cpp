// Expense and revenue classification on the fixture databases: the code forms per state and year, the
// entries a code implies (RS's own classifications included), the national table and its LIKE
// families, the closing counterpart, the auxiliary files and the movement test of a month.
#include "chartfixture.h"

#include "balance/chart/tcatec.h"
#include "db/dataset.h"
#include "db/error.h"

#include <QDate>

namespace {

// Adds the rows the classification tests look up. Its static SetUpTestSuite hides the fixture's,
// and GoogleTest calls only this one, so it has to call the fixture's first: without that, plano
// and base are still null at the first insert. The teardown is inherited.
class ClassificacaoTest : public ChartFixture
{
protected:
    static void SetUpTestSuite()
    {
        ChartFixture::SetUpTestSuite();
        // Splits an eight-digit code into its level columns by position: 33903901 gives category
        // 3, group 3, modality 90, element 39 and desdobro 01. UF ZZ marks the row as national.
        const auto nacional = [](const char *catec, const char *tipo) {
            const QString c = QString::fromLatin1(catec);
            plano->insert("TABCATEC", {{"UF", "ZZ"}, {"ANO", 2024}, {"CATEC", c}, {"TIPO", tipo}, {"DESCRICAO", "NACIONAL " + c},
                                          {"CATEGORIA", c.mid(0, 1)}, {"GRUPO", c.mid(1, 1)}, {"MODALIDADE", c.mid(2, 2)},
                                          {"ELEMENTO", c.mid(4, 2)}, {"DESDOBRO", c.mid(6, 2)}});
        };
        nacional("33903900", "S");
        nacional("33903901", "A");
        nacional("31900000", "S");
        nacional("99999999", "A");
        plano->insert("TABCATEC", {{"UF", "SP"}, {"ANO", 2024}, {"CATEC", "33903900"}, {"EMPENHO_DEBITO", "/*CONTA*/ LIKE '622%'"},
                                      {"EMPENHO_CREDITO", "/*CONTA*/ = '8' OR /*CONTA*/ LIKE '6221%'"},
                                      {"CONTA_VARIACAO", "332100000"}, {"CONTA_COMPETEN", "213110000"}});
        plano->insert("TABRECEITA", {{"UF", "SP"}, {"ANO", 2024}, {"CODRE", "1112500100"}, {"FILTRO_VARIACAO", "/*CONTA*/ LIKE '4%'"},
                                        {"FILTRO_COMPETEN", "/*CONTA*/ LIKE '1%'"}, {"CONTA_VARIACAO", "411250000"}, {"CONTA_COMPETEN", "112100000"}});
        // Accounts 218110001 to 218110003 alternate debit, credit, debit: the first has a credit
        // account after it, the last has none. They are dated 2023 although the test asks a model
        // of 2024.
        for (const auto &g : {std::pair{"001", "D"}, std::pair{"002", "C"}, std::pair{"003", "D"}}) {
            plano->insert("GRUPO", {{"GRUPO", g.first}, {"CONTA", QStringLiteral("218110") + g.first}, {"D_C", g.second},
                                       {"EVENTO", "8.13-22"}, {"ANO", 2023}, {"UF", "SP"}});
        }
        plano->insert("ARQ_AUX", {{"CODIGO", 1}, {"NOMEARQ", "MODELO.XML"}, {"DADOS", QByteArray("<dados/>")}});
        // This row goes to the accounting database, and its code keeps the dots, unlike the CATEC
        // rows above.
        base->insert("TABCATEC_SUB", {{"CATECSUB", "3.3.90.39.99"}, {"VALIDO", "S"}, {"IMPORTADO", "N"},
                                         {"EMPENHO_DEBITO", "/*CONTA*/ = '1'"}, {"CONTA_VARIACAO", "3"}});
    }
};

} // namespace

TEST_F(ClassificacaoTest, CodeForms)
{
    const TCatec c("3.3.90.39");
    EXPECT_EQ(QStringList({c.Categoria, c.Grupo, c.Modalidade, c.Elemento, c.Desdobro}), QStringList({"3", "3", "90", "39", ""}));
    EXPECT_EQ(c.ToString(), QStringLiteral("3.3.90.39"));
    // PA's form has ten digits, so the levels not given are filled with zeros; without a state the
    // code stops at its last given level.
    EXPECT_EQ(c.ToString(TPCASPUF::UfPA, "2024"), QStringLiteral("3390390000"));
    const TCatec s("3.3.90.39.01.02.03");
    // The parts after the fifth are joined into one: 02 and 03 become 0203.
    EXPECT_EQ(s.Subdesdobro, QStringLiteral("0203"));
    EXPECT_EQ(s.ToString(), QStringLiteral("3.3.90.39.01.0203"));
    EXPECT_EQ(s.ToString(TPCASPUF::UfSP, "2024"), QStringLiteral("33903901" "0203"));
    EXPECT_TRUE(TCatec("").ToString(TPCASPUF::UfSP, "2024") == QStringLiteral("00"));
    const TCodre r("1.1.1.2.50.0.1.1");
    // For 2019 and 2020 MS drops the ninth digit, so 111250011 becomes 11125001; for 2021 all nine
    // stay.
    EXPECT_EQ(r.ToString(TPCASPUF::UfMS, "2019"), QStringLiteral("11125001"));
    EXPECT_EQ(r.ToString(TPCASPUF::UfMS, "2020"), QStringLiteral("11125001"));
    EXPECT_EQ(r.ToString(TPCASPUF::UfMS, "2021"), QStringLiteral("111250011"));
}

TEST_F(ClassificacaoTest, EntriesOfExpenseAndRevenueCodes)
{
    // The four given levels reach the row 33903900, so the lookup fills the desdobro with 00. The
    // model is a temporary that is gone after this statement, so the returned entries must not
    // depend on it.
    const auto d = modelo("SP", "2024")->RetornaContasDespesa("3.3.90.39");
    EXPECT_EQ(d->GetFiltroDebito(), QStringLiteral("BALCO LIKE '622%'"));
    EXPECT_EQ(d->GetFiltroCredito(), QStringLiteral("BALCO = '8' OR BALCO LIKE '6221%'"));
    EXPECT_EQ(d->GetContaDebito(), QStringLiteral("332100000"));
    EXPECT_EQ(d->GetContaCredito(), QStringLiteral("213110000"));
    // A code without a row still yields an object, with empty fields; the test reads it without a
    // null check.
    EXPECT_TRUE(modelo("SP", "2024")->RetornaContasDespesa("3.3.90.30")->GetFiltroDebito().isEmpty());
    // RS keeps classifications of its own in the accounting database.
    const auto rs = modelo("RS", "2024")->RetornaContasDespesa("3.3.90.39.99");
    EXPECT_EQ(rs->GetFiltroDebito(), QStringLiteral("BALCO = '1'"));
    EXPECT_EQ(rs->GetContaDebito(), QStringLiteral("3"));
    EXPECT_TRUE(modelo("RS", "2024")->RetornaContasDespesa("3.3.90.40")->GetContaDebito().isEmpty());
    // A quote in the code is a value, never SQL.
    EXPECT_TRUE(modelo("RS", "2024")->RetornaContasDespesa("3' OR '1'='1")->GetFiltroDebito().isEmpty());

    // Without the dots this is 1112500100, the CODRE of the inserted row. The V filter comes from
    // FILTRO_VARIACAO and the C account from CONTA_COMPETEN.
    const auto r = modelo("SP", "2024")->RetornaContasReceita("1.1.1.2.50.0.1.0.0");
    EXPECT_EQ(r->GetFILTRO_BALCO_PATRIM_V(), QStringLiteral("BALCO LIKE '4%'"));
    EXPECT_EQ(r->GetCONTA_BALCO_PATRIM_C(), QStringLiteral("112100000"));
    EXPECT_TRUE(modelo("SP", "2024")->RetornaContasReceita("1.1.1.2.50.0.2")->GetCONTA_BALCO_PATRIM_V().isEmpty());
}

TEST_F(ClassificacaoTest, NationalTableAndItsFamilies)
{
    const auto m = modelo("SP", "2024");
    // The second argument demands a row of TIPO A: 33903900 is held only as S, so it passes with
    // false and fails with true.
    EXPECT_TRUE(m->ExisteCatec("3.3.90.39.00", false));
    EXPECT_FALSE(m->ExisteCatec("3.3.90.39.00", true)) << "held only as synthetic";
    EXPECT_TRUE(m->ExisteCatec("3.3.90.39.01", true));
    EXPECT_FALSE(m->ExisteCatec("3.3.90.40.00", false));
    EXPECT_FALSE(modelo("SP", "2023")->ExisteCatec("3.3.90.39.00", false)) << "another year has no national rows here";

    // The search starts at six digits and widens until a national row matches: 339039 is found at
    // once, 339047 falls back to 3390, and 3171 falls back to 31. Even 33903901, which has a row
    // of its own, gives the six-digit family.
    EXPECT_EQ(m->RetornaFiltroCatec("3.3.90.39.01", ""), QStringLiteral(" TABCATEC.CATEC LIKE '339039%' "));
    EXPECT_EQ(m->RetornaFiltroCatec("3.3.90.47.01", ""), QStringLiteral(" TABCATEC.CATEC LIKE '3390%' "));
    EXPECT_EQ(m->RetornaFiltroCatec("3.1.71.00", ""), QStringLiteral(" TABCATEC.CATEC LIKE '31%' "));
    // No row starts with 44, so the result is a pattern that no numeric code matches: the
    // condition stays valid SQL and selects nothing.
    EXPECT_EQ(m->RetornaFiltroCatec("4.4.90.51", ""), QStringLiteral(" TABCATEC.CATEC LIKE '-1%' "));
    // No row starts with 71 either, yet this code is sent to the 99999999 row and not to the empty
    // pattern.
    EXPECT_EQ(m->RetornaFiltroCatec("7.1.00.00", ""), QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' "));
    // Some codes get further families by OR: here 339093 falls back to 3390, and 339098 is added
    // to it.
    EXPECT_EQ(m->RetornaFiltroCatec("3.3.90.93.98", ""), QStringLiteral(" (( TABCATEC.CATEC LIKE '3390%' ) OR (TABCATEC.CATEC LIKE '339098%')) "));
    EXPECT_EQ(modelo("RS", "2024")->RetornaFiltroCatec("3.3.20.01.01", ""),
        QStringLiteral(" (( TABCATEC.CATEC LIKE '33%' ) OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) "));
    // GO moves three element families to group 1 before looking them up.
    EXPECT_EQ(modelo("GO", "2024")->RetornaFiltroCatec("3.3.90.01.00", ""), QStringLiteral(" TABCATEC.CATEC LIKE '3190%' "));

    const auto n = m->RetornaCatecNacional();
    // The four ZZ rows; the SP row in the same table is left out.
    EXPECT_EQ(n->recordCount(), 4);
    EXPECT_TRUE(n->hasField("DESCRICAO"));
}

TEST_F(ClassificacaoTest, RevenueCodeTestCounterpartAndAuxiliaryFiles)
{
    const struct
    {
        const char *uf, *ano, *codre;
        bool resposta;
    } casos[] = {{"SP", "2024", "1.7.1.8.30.1.1", true}, {"SP", "2024", "1.7.7.1.30.1.1", false}, {"SP", "2024", "1.7.1.8.32.1.1", false},
        {"MT", "2019", "1.7.1.8.32.1.1", false}, {"MT", "2020", "1.7.1.8.32.1.1", true}, {"MT", "2020", "1.7.7.1.32.1.1", false}};
    for (const auto &c : casos)
        EXPECT_EQ(modelo(c.uf, c.ano)->TestaCodigoReceita(c.codre), c.resposta) << c.uf << c.ano << c.codre;

    const auto m = modelo("SP", "2024");
    // A debit account gets the next credit account, so 218110001 gives 218110002.
    EXPECT_EQ(m->RetornaContaContrapartida("218110001"), QStringLiteral("218110002"));
    EXPECT_EQ(m->RetornaContaContrapartida("218110002"), QString()) << "a credit account has no counterpart";
    EXPECT_EQ(m->RetornaContaContrapartida("218110003"), QStringLiteral("218110003")) << "the last one is its own";
    EXPECT_EQ(m->RetornaContaContrapartida("218119999"), QString());

    // The name is stored as MODELO.XML and asked in lower case, so the letter case must not
    // matter.
    EXPECT_EQ(m->RetornaArquivoAuxiliar("modelo.xml").toByteArray(), QByteArray("<dados/>"));
    EXPECT_FALSE(m->RetornaArquivoAuxiliar("outro.xml").isValid());
}

TEST_F(ClassificacaoTest, EntityWithMovementInAMonth)
{
    const auto m = modelo("SP", "2024");
    // Month 13 answers false and raises no error. The March check without an entity must come
    // before the inserts below, which turn the same question true.
    EXPECT_FALSE(m->EntidadeComMovimento(13, "1"));
    EXPECT_FALSE(m->EntidadeComMovimento(3, ""));
    base->insert("TABEMPRESA", {{"EMPRESA", 7}, {"NOME", "FUNDO"}, {"DATA_EXT", QDate(2023, 6, 30)}});
    base->insert("TABEMPRESA", {{"EMPRESA", 8}, {"NOME", "CÂMARA"}});
    // Month 0 needs no movement, only an entity not closed before the exercise: 8 has no closing
    // date, while 7 closed in 2023.
    EXPECT_TRUE(m->EntidadeComMovimento(0, "8"));
    EXPECT_FALSE(m->EntidadeComMovimento(0, "7")) << "closed before the exercise";
    base->insert("DESDIS", {{"EMPRESA", 8}, {"FICHA", 40}, {"EXTRA", "N"}});
    // The expense falls in March and belongs to entity 8, so it answers for 8 and for the empty
    // entity, which means any, but not for 7 or for April.
    base->insert("DESPES", {{"PKEMP", 1}, {"EMPRESA", 8}, {"FICHA", 40}, {"DATAE", QDate(2024, 3, 5)}, {"VADEM", 10.0}});
    EXPECT_TRUE(m->EntidadeComMovimento(3, "8"));
    EXPECT_TRUE(m->EntidadeComMovimento(3, ""));
    EXPECT_FALSE(m->EntidadeComMovimento(3, "7"));
    EXPECT_FALSE(m->EntidadeComMovimento(4, "8"));
    EXPECT_THROW(m->EntidadeComMovimento(3, "8' OR '1'='1"), db::Error) << "the entity is a value, never SQL";
    base->insert("RECDIS", {{"EMPRESA", 7}, {"FICHA", 9}, {"EXTRA", "N"}});
    // The row names no entity: it reaches entity 7 through FICHA 9 in RECDIS. The closing date
    // that failed month 0 does not hide a month with movement.
    base->insert("RECALP", {{"NLANC", 1}, {"FICHA", 9}, {"VALOR", 5.0}, {"DTLAN", QDate(2024, 4, 2)}});
    EXPECT_TRUE(m->EntidadeComMovimento(4, "7"));
}

// The 47.4 family: gates by state, year and month, and the texts of its rules.
#include "validacaotest.h"

namespace {

class Regras474 : public ValidacaoTest
{
protected:
    // tem() compares line starts, so the asterisks on both sides of the number must match exactly;
    // text after them is ignored.
    QString cab(const char *regra) { return QStringLiteral("************ VALIDAÇÃO: %1 (IMPEDITIVO) **************").arg(regra); }
};

TEST_F(Regras474, RestosAPagarDoMesPorMes)
{
    struct Caso
    {
        int mes;
        bool r12, r13, r14;
    };
    // 47.4.12 is expected in January alone, 47.4.13 in January and February, 47.4.14 from February
    // to month 14, and none of them in the opening month 0 or in month 15.
    const Caso casos[] = {{0, false, false, false}, {1, true, true, false}, {2, false, true, true},
        {12, false, false, true}, {13, false, false, true}, {14, false, false, true}, {15, false, false, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mes);
        // Rows of earlier months stay in the table. Seeing 47.4.12 for month 1 and denying it for
        // month 2 also needs memo to hold just the last run.
        saldo(c.mes, 1, "531700000", 0, 10, 5);
        roda(c.mes);
        EXPECT_EQ(tem(cab("47.4.12")), c.r12);
        EXPECT_EQ(tem(cab("47.4.13")), c.r13);
        EXPECT_EQ(tem(cab("47.4.14")), c.r14);
    }
    EXPECT_TRUE(memo.isEmpty() || !tem(cab("47.4.14")));
}

TEST_F(Regras474, ParDeVPDComparadoDuasVezesEmSPNaSegundaComSolucao)
{
    final_(3, 1, "822110302", -100);
    final_(3, 1, "351120200", 50);
    roda(3);
    const QString cabecalho = "************ VALIDAÇÃO: 47.4.3 (IMPEDITIVO) **************";
    EXPECT_EQ(conta_(cabecalho), 2);
    // The two blocks share one heading, so the last occurrence finds the second comparison and the
    // first occurrence the other: four lines below, the second has the solution text and the first
    // an empty line.
    const int i = int(ultimoIndice(cabecalho));
    ASSERT_GE(i, 0);
    EXPECT_EQ(memo[i + 1], "-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS '822110302','351120200' DEVEM SER IDÊNTICOS");
    EXPECT_TRUE(memo[i + 4].startsWith("SOLUÇÃO: Faça um lançamento independente da execução no evento"));
    EXPECT_EQ(memo[indice(cabecalho) + 4], QString());
}

TEST_F(Regras474, EmpenhoDeOutroAnoNoDiario)
{
    // NDOC is worked out before lanca() raises m_sequencia, so the numbers are 100, 101 and 102.
    // The run is for entity 1, which leaves out the posting of entity 2: two lines under a single
    // heading.
    for (int ug : {1, 1, 2})
        lanca({{"UG", ug}, {"BALCO", "522920101"}, {"NDOC", QString::number(100 + m_sequencia)}, {"ANO_DOC", 2023},
            {"DATAE", QDate(2024, 3, 1)}, {"IE", 1}});
    lanca({{"UG", 1}, {"BALCO", "522920101"}, {"NDOC", "7"}, {"ANO_DOC", 2024}, {"DATAE", QDate(2024, 3, 1)}, {"IE", 1}});
    roda(3);
    EXPECT_EQ(conta_("--------------------------VALIDAÇÃO 47.4.21 (IMPEDITIVO)"), 1);
    EXPECT_EQ(conta_("ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO DE "
                     "EMPENHO: EMP N."),
        2);
    EXPECT_TRUE(tem("ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO DE "
                    "EMPENHO: EMP N.100 ANO_DOC:2023"));
}

TEST_F(Regras474, NumeracaoDe2022EJaneiroComo60b)
{
    struct Caso
    {
        int ano, mes;
        QStringList presentes, ausentes;
    };
    // January 2022 prints 60-b where February prints 56-b, and 47.4.39 where February prints
    // 47.4.40. The last case omits the suffix so that the prefix match rules out each variant of
    // 47.4.56 in month 15.
    const QList<Caso> casos = {
        {2021, 1, {cab("47.4.40"), "************************ VALIDAÇÃO: 47.4.60-b"}, {cab("47.4.39"), "************************ VALIDAÇÃO: 47.4.56-b"}},
        {2022, 1, {cab("47.4.39"), "************************ VALIDAÇÃO: 47.4.60-b"}, {"************************ VALIDAÇÃO: 47.4.56-b"}},
        {2022, 2, {"************************ VALIDAÇÃO: 47.4.56-b", cab("47.4.40")}, {cab("47.4.39"), "************************ VALIDAÇÃO: 47.4.60-b"}},
        {2020, 1, {"************************ VALIDAÇÃO: 47.4.56-b"}, {"************************ VALIDAÇÃO: 47.4.60-b"}},
        {2022, 15, {}, {"************************ VALIDAÇÃO: 47.4.56"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.mes).arg(c.ano).toStdString());
        // Three of the cases fall in January, so the month rows are emptied or their balances
        // would pile up. With equal balances, year and month alone can change the headings.
        reinicia("SP", c.ano, {"CONPLA_TCE_MES"});
        final_(c.mes, 1, "622130300", -100);
        final_(c.mes, 1, "632100000", -100);
        final_(c.mes, 1, "896110000", 40);
        final_(c.mes, 1, "622920103", 70);
        roda(c.mes);
        for (const QString &p : c.presentes)
            EXPECT_TRUE(tem(p)) << p.toStdString();
        for (const QString &a : c.ausentes)
            EXPECT_FALSE(tem(a)) << a.toStdString();
    }
}

// The court's list names three accounts; read as one quoted item two of them matched nothing.
TEST_F(Regras474, Regra59ComparaAsTresContas)
{
    // The first two agree at 100 once signs are dropped; only 622130200 at 60 differs. A
    // comparison that missed it would find 100 against 100 and have nothing to print.
    final_(13, 1, "531700000", 100);
    final_(13, 1, "622130100", -100);
    final_(13, 1, "622130200", -60);
    roda(13);
    const int i = int(indice(QStringLiteral("************ VALIDAÇÃO: 47.4.59 (IMPEDITIVO) **************")));
    ASSERT_GE(i, 0) << memo.join('\n').toStdString();
    EXPECT_EQ(memo[i + 2], "531700000  =>SALDO FINAL= 100,00 CONTA 531700000");
    EXPECT_EQ(memo[i + 3], "622130100  =>SALDO FINAL= 100,00 CONTA 622130100");
    EXPECT_EQ(memo[i + 4], "622130200  =>SALDO FINAL= 60,00 CONTA 622130200");
}

TEST_F(Regras474, Regra52SoComOParametroEForaDeAberturaDe2019)
{
    struct Caso
    {
        int ano, mes;
        const char *parametro;
        const char *cabecalho; // null: no 47.4.52
    };
    // The cases expect 's' to count like 'S', and silence for 2018, for the opening of 2019 and
    // for 'N'. The 2019 heading has asterisks around it, the 2024 one has none.
    const Caso casos[] = {{2024, 3, "S", "47.4.52 (IMPEDITIVO)"}, {2024, 3, "N", nullptr},
        {2019, 3, "s", "************************ VALIDAÇÃO: 47.4.52 (IMPEDITIVO) **************************"},
        {2019, 0, "S", nullptr}, {2018, 3, "S", nullptr}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.mes).arg(c.ano).toStdString());
        reinicia("SP", c.ano, {"CONFIG_PLAV", "CONPLA_TCE_MES"});
        base.insert("CONFIG_PLAV", {{"MODULO", "CONTAS"}, {"PARAMETRO", "PAG_RET_EXTRA"}, {"VALOR", c.parametro}});
        final_(c.mes, 1, "218810100", -80);
        roda(c.mes);
        EXPECT_EQ(tem("O saldo final dos Códigos Contábeis 2188_01xx"), c.cabecalho != nullptr);
        if (c.cabecalho) {
            EXPECT_TRUE(temLinha(QString::fromUtf8(c.cabecalho)));
        }
    }
}

} // namespace

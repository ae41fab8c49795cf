// Inverted balances: the restos-a-pagar accounts and their current-account detail, rule 47.4.1 with
// its advice and structured findings, and the advances alert at year end.
#include "validacaotest.h"

namespace {

// Stores balances whose sign goes against the account's nature and checks what the run says of
// them, both in `memo` and in the records of `CDSERROS`. A positive balance is a debit, so it is
// inverted on an account of nature "C", and a negative one is inverted on nature "D".
// INVERTE_SALDO, the state, the year, the month and the account's title then decide which list,
// advice or extra rule applies. Tests that loop over cases call `reinicia` first, so each case
// starts with its own state and year.
class Invertidos : public ValidacaoTest
{
};

TEST_F(Invertidos, ListasDa4741ComRegistrosEstruturados)
{
    // INVERTE_SALDO "N" sends the account to the IMPEDITIVO list, while "S" on the next account
    // leaves it in the INDICATIVO one.
    conta("211110100", "C", "P", {{"INVERTE_SALDO", "N"}});
    conta("821110100", "C", "C", {{"INVERTE_SALDO", "S"}});
    conta("111110100", "D", "P", {{"INVERTE_SALDO", "N"}});
    final_(7, 1, "211110100", 20);
    final_(7, 1, "821110100", 30);
    final_(7, 1, "111110100", 10); // debit nature with a debit balance: not inverted
    EXPECT_TRUE(roda(7));
    const QString linha211 = "->CONTA \"211110100-CONTA 211110100\" NATUREZA ->C SALDO FINAL:20,00";
    const QString linha821 = "->CONTA \"821110100-CONTA 821110100\" NATUREZA ->C SALDO FINAL:30,00";
    const int indicativo = int(indice(QStringLiteral("************ VALIDAÇÃO: 47.4.1 (INDICATIVO) ****************************")));
    ASSERT_GE(indicativo, 0);
    // The account line sits three below the heading, followed by its advice and a rule of dashes.
    EXPECT_EQ(memo[indicativo + 3], linha821);
    EXPECT_TRUE(memo[indicativo + 4].startsWith("Poderá ficar negativa"));
    EXPECT_EQ(memo[indicativo + 5], QString(74, '-'));
    EXPECT_TRUE(tem("************ VALIDAÇÃO: 47.4.1 - CONTAS IMPEDIDAS DE INVERTER SALDO (IMPEDITIVO)"));
    EXPECT_TRUE(temLinha(linha211));
    EXPECT_FALSE(tem("->CONTA \"111110100"));

    ClientDataSet &erros = balancete().CDSERROS();
    // Two records for three accounts: the debit account with a debit balance adds none. They keep
    // the order of the lists, INDICATIVO first.
    ASSERT_EQ(erros.recordCount(), 2);
    erros.first();
    EXPECT_EQ(erros.field("LERRO").asString(), "CONTAS COM SALDO INVERTIDO ");
    EXPECT_EQ(erros.field("ERRO").asString(), linha821);
    EXPECT_EQ(erros.field("TIPO").asString(), "INDICATIVO");
    erros.next();
    EXPECT_EQ(erros.field("LERRO").asString(), "CONTAS IMPEDIDAS DE INVERTER SALDO ");
    EXPECT_EQ(erros.field("TIPO").asString(), "IMPEDITIVO");
}

TEST_F(Invertidos, OrientacaoPorContaTituloEAno)
{
    struct Caso
    {
        int ano;
        const char *balco;
        const char *titulo;
        const char *orientacao; // null: none
    };
    // Advice depends on more than the account: 112410100 gets the active-debt text in 2013 but
    // none in 2014, when 121110400 gets it. The lower-case title shows that precatórios are
    // recognised without capitals.
    const Caso casos[] = {
        {2015, "112110100", "IPTU", "       ---RECONHECER SALDOS INICIAIS DE IPTU A RECEBER-------"},
        {2013, "112410100", "DÍVIDA", "       ---VERIFICAR OU RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA-------"},
        {2014, "112410100", "DÍVIDA", nullptr},
        {2014, "121110400", "DÍVIDA LP", "       ---VERIFICAR OU RECONHECER SALDOS INICIAIS DE DÍVIDA ATIVA-------"},
        {2024, "211110100", "sentenças e precatórios", "       ---RECONHECER SALDOS DE PRECATÓRIOS -----------------------"},
        {2024, "812310100", "CONTRATOS", "          SOLUÇÃO1:Entre no menu \"lançamento de Rotina\""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.balco).arg(c.ano).toStdString());
        reinicia("SP", c.ano, {"CONPLA_TCE_MES"});
        // Removes the previous case's account, as 112410100 comes up twice in a row and a leftover
        // title could bring in the wrong advice.
        base.connection().exec("DELETE FROM CONPLA_TCE");
        conta(c.balco, "C", "P", {{"TITCO", QString::fromUtf8(c.titulo)}});
        // A debit of 10 on a credit account, enough to put every case in the INDICATIVO list,
        // where the advice is printed.
        final_(3, 1, c.balco, 10);
        roda(3);
        ASSERT_TRUE(tem("************ VALIDAÇÃO: 47.4.1 (INDICATIVO)"));
        // `conta_` counts matching lines, while `conta` adds an account. The count matters only
        // for the case without advice, where the finding must appear with no such line.
        const int advices = conta_("       ---");
        if (c.orientacao)
            EXPECT_TRUE(tem(QString::fromUtf8(c.orientacao))) << memo.join('\n').toStdString();
        else
            EXPECT_EQ(advices, 0);
    }
}

// The account as a whole is at zero, so rule 47.4.1 has nothing to say about it; the inversion
// shows only in the detail, where 0 - 40 = -40 on a debit account. February has the same zero
// balance and the January entry is still there, yet the line is gone.
TEST_F(Invertidos, DetalheContaCorrenteDaTag27SoEmJaneiro)
{
    conta("531210100", "D", "O", {{"ESPECIFIC", "(27)"}});
    for (int mes : {1, 2})
        final_(mes, 1, "531210100", 0);
    // Each classification field given here reappears in the finding; VINGRUPO and VINCODIGO are
    // joined as 110.0000.
    lanca({{"UG", 1}, {"BALCO", "531210100"}, {"DATAE", QDate(2024, 1, 5)}, {"IE", 4}, {"DEBIT", V(0)}, {"CREDI", V(40)},
        {"UO", "02"}, {"UE", "01"}, {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDPROGRAMA", "0001"},
        {"CDPROJATIV", "2001"}, {"CDCATEC", "33903000"}, {"FONGRUPO", "01"}, {"VINGRUPO", "110"}, {"VINCODIGO", "0000"}});
    roda(1);
    const QString linha = "->CONTA: 531210100; UG: 1; UO: 02; UE: 01; FUNÇÃO: 12; SUBFUNÇÃO: 361; PROGRAMA: 0001; "
                          "PROJATIV: 2001; CATEC: 33903000; FONGRUPO: 01; VINGRUPO: 110.0000 COM SALDO FINAL:-40,00";
    EXPECT_TRUE(temLinha(linha)) << memo.join('\n').toStdString();
    ClientDataSet &erros = balancete().CDSERROS();
    // `locate` also moves to the record it finds, so the fields read next belong to 47.4.1.a.
    ASSERT_TRUE(erros.locate("NERRO", "47.4.1.a"));
    EXPECT_EQ(erros.field("ERRO").asString(), linha);
    EXPECT_EQ(erros.field("TIPO").asString(), "IMPEDITIVO");
    roda(2);
    EXPECT_FALSE(temLinha(linha));
}

TEST_F(Invertidos, RestosAPagarInvertidosSoParaSP)
{
    for (const char *uf : {"SP", "MG"}) {
        SCOPED_TRACE(uf);
        reinicia(uf, 2024, {"CONPLA_TCE_MES"});
        conta("631100000", "C", "O");
        final_(5, 1, "631100000", 10);
        roda(5);
        const bool sp = QLatin1String(uf) == QLatin1String("SP");
        EXPECT_EQ(temLinha("->AS CONTAS DE RESTOS A PAGAR 5312xx/5317xx/5322xx/5327xx/6311xx/6312xx/6313xx/6321xx NÃO "
                           "PODEM POSSUIR SALDOS INVERTIDOS! "),
            sp);
        // In SP the account is listed twice, once by the restos rule and once by 47.4.1; in MG
        // only 47.4.1 lists it.
        EXPECT_EQ(conta_("->CONTA \"631100000-CONTA 631100000\" NATUREZA ->C SALDO FINAL:10,00"), sp ? 2 : 1);
    }
}

TEST_F(Invertidos, AdiantamentosNoFimDoAno)
{
    final_(12, 1, "895310100", 15);
    roda(12);
    EXPECT_TRUE(tem("************ ALERTA DO PLAV ****"));
    // The message has a no-break space before "DEVERIA". An ordinary space in the expected text
    // would not match it.
    EXPECT_TRUE(tem(QStringLiteral("*ALERTA: A CONTA 8.9.5.3.1.00.00 DE ADIANTAMENTOS CONCEDIDOS") + QChar(0xA0) + "DEVERIA"));
    // November has no balance for the account, as only month 12 was filled, and the alert must be
    // absent.
    roda(11);
    EXPECT_FALSE(tem("*ALERTA: A CONTA 8.9.5.3.1"));
}

} // namespace

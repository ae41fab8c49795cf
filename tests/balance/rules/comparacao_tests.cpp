// The comparison routines the court rules share: absolute values, rounding to cents, empty results.
#include "validacaotest.h"

namespace {

// Fills one month with balances, calls the comparison routines straight on the object from
// `contexto`, and compares the lines they add to `memo` with exact lists. A comparison that holds
// adds nothing, so an empty `memo` is the passing sign; one that fails adds a heading, the
// accounts with their amounts and a closing line of one space. Lines pile up from call to call, so
// a test clears `memo` before it expects a fresh list.
class Comparacao : public ValidacaoTest
{
};

TEST_F(Comparacao, SaldosIguaisComparaValoresAbsolutosEAcusaADiferenca)
{
    final_(1, 1, "111110100", 100);
    final_(1, 1, "211110100", -100);
    // This account differs from the other two, so it can be checked alone and later paired with
    // one of them to force a finding.
    final_(1, 1, "311110100", 250.5);
    final_(1, 2, "311110100", 999); // another entity: outside the UG condition
    auto v = contexto(1);

    v->VALIDA_SALDOS_IGUAIS("'111110100','211110100'", "REGRA A");
    // A list of one account has nothing to differ from. The 999 of entity 2 would break the
    // equality if the entity condition were lost.
    v->VALIDA_SALDOS_IGUAIS("'311110100'", "REGRA B");
    EXPECT_TRUE(memo.isEmpty()) << memo.join('\n').toStdString();
    EXPECT_FALSE(v->contexto().achou);

    // 100.00 against 250.50 fails, and only this call may set `achou`.
    v->VALIDA_SALDOS_IGUAIS("'111110100','311110100'", "47.4.3 (IMPEDITIVO)", "SOLUÇÃO: X");
    const QStringList esperado = {"************ VALIDAÇÃO: 47.4.3 (IMPEDITIVO) **************",
        "-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS '111110100','311110100' DEVEM SER IDÊNTICOS",
        "111110100  =>SALDO FINAL= 100,00 CONTA 111110100", "311110100  =>SALDO FINAL= 250,50 CONTA 311110100",
        "SOLUÇÃO: X", " "};
    EXPECT_EQ(memo, esperado);
    EXPECT_TRUE(v->contexto().achou);
}

TEST_F(Comparacao, ValorZeroArredondaECompletaNaoZeroAcusaContaZeradaOuAusente)
{
    saldo(2, 1, "531700000", 0, 0, 0.004); // not storable below a cent: 0.00
    saldo(2, 1, "532700000", 0, 10, 0);
    auto v = contexto(2);
    v->VALIDA_VALOR_ZERO("'531700000'", "CAB", "MSG", "CREDITO");
    EXPECT_TRUE(memo.isEmpty());

    // One non-zero account fails the whole list, and the finding then names both accounts, the one
    // at 0.00 included.
    v->VALIDA_VALOR_ZERO("'531700000','532700000'", "CAB", "MSG", "DEBITO");
    EXPECT_EQ(memo, QStringList({"CAB", "->MSG CONTAS='531700000','532700000'",
                        "531700000  =>DEBITO= 0,00 CONTA 531700000", "532700000  =>DEBITO= 10,00 CONTA 532700000", " "}));

    memo.clear();
    v->VALIDA_VALOR_NAO_ZERO("'532700000'", "CAB", "MSG", "DEBITO");
    EXPECT_TRUE(memo.isEmpty());
    // Five lines: heading, message, one for each of the two accounts and the closing blank.
    v->VALIDA_VALOR_NAO_ZERO("'532700000','531700000'", "CAB", "MSG", "DEBITO");
    EXPECT_EQ(memo.size(), 5);
    memo.clear();
    // An account with no row in the month counts as a failure too, but there is no amount to list,
    // so the heading and message stand alone.
    v->VALIDA_VALOR_NAO_ZERO("'999999999'", "CAB", "MSG", "DEBITO");
    EXPECT_EQ(memo, QStringList({"CAB", "->MSG CONTAS='999999999'", " "}));
}

TEST_F(Comparacao, ContasIguaisSubtraiListasEIgnoraListaEmBranco)
{
    final_(3, 1, "622130300", -300);
    final_(3, 1, "622920103", 200);
    final_(3, 1, "622920105", 150);
    final_(3, 1, "622920104", 50);
    auto v = contexto(3);
    // 200 + 150 - 50 = 300 against |-300|
    v->VALIDA_CONTAS_IGUAIS("622130300", "622920103,622920105", "SALDO_FINAL", "SALDO_FINAL", "CAB", "   ", "622920104");
    EXPECT_TRUE(memo.isEmpty()) << memo.join('\n').toStdString();

    // A subtract list of blanks takes nothing off and adds no "MENOS O SALDO DE" text: 200 + 150 =
    // 350 against 300 leaves 50.
    v->VALIDA_CONTAS_IGUAIS("622130300", "622920103,622920105", "SALDO_FINAL", "SALDO_FINAL", "CAB", "  ");
    EXPECT_EQ(memo, QStringList({"CAB",
                        "-> MOVIMENTO DE SALDO_FINAL DAS SEGUINTES CONTAS 622130300 DEVEM SER IGUAIS AO SALDO_FINAL DAS "
                        "SEGUINTES CONTAS 622920103,622920105",
                        "->622130300 => SALDO_FINAL=300,00", "->622920103,622920105 => SALDO_FINAL=350,00",
                        "->DIFERENÇA = 50,00", " "}));

    memo.clear();
    // Here 200 - 50 = 150 against 300. This heading also brings in a fixed sentence and an OBS
    // line, which the "CAB" heading above does not.
    v->VALIDA_CONTAS_IGUAIS("622130300", "622920103", "SALDO_FINAL", "SALDO_FINAL", "47.4.52 (IMPEDITIVO)", {}, "622920104");
    EXPECT_EQ(memo, QStringList({"47.4.52 (IMPEDITIVO)",
                        "O saldo final dos Códigos Contábeis 2188_01xx e 895510000 devem ser iguais.",
                        "->622130300 => SALDO_FINAL=300,00", "->622920103 MENOS O SALDO DE 622920104 => SALDO_FINAL=150,00",
                        "->DIFERENÇA = 150,00",
                        "OBS: Verifique se a movimentação contábil das contas 2188_01xx se são correspondentes a "
                        "movimentação da 8955xx.",
                        " "}));
}

} // namespace

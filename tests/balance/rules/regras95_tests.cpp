// System totals, the 9.5 family, the PCASP identities and the other courts' identities.
#include "validacaotest.h"

namespace {

class Regras95 : public ValidacaoTest
{
};

TEST_F(Regras95, TotaisDosSistemasCompensadoEOrcamentario)
{
    // Charted before their balances because saldo() would create a missing account with nature D
    // in group P.
    conta("711110000", "D", "C");
    conta("811110000", "C", "C");
    conta("521110000", "D", "O");
    // The 0,01 opening stands alone in group C and sets off 9.5.6. Group O is the reverse: no
    // opening, but 30 of debits against 10 of credits.
    saldo(4, 1, "711110000", 0.01, 100, 0);
    saldo(4, 1, "811110000", 0, 0, 100.004); // stored as 100.00: no movement difference
    saldo(4, 1, "521110000", 0, 30, 10);
    roda(4);
    EXPECT_TRUE(tem("--------------------------VALIDAÇÃO 9.5.6 (INDICATIVO)"));
    EXPECT_TRUE(tem("SOMATÓRIA DOS SALDOS INICIAIS NO SISTEMA \"COMPENSADO\" DEVEM SER ZERO O VALOR ATUAL É:0,01"));
    EXPECT_FALSE(tem("--------------------------VALIDAÇÃO 9.5.5"));
    EXPECT_TRUE(tem("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DO SISTEMA \"ORÇAMENTÁRIO\" DEVEM SER IGUAIS! O VALOR "
                    "ATUAL É: C->10,00 D->30,00"));
    EXPECT_TRUE(tem("--------------------------VALIDAÇÃO 9.5.10 (INDICATIVO)"));
    EXPECT_FALSE(tem("--------------------------VALIDAÇÃO 9.5.9"));
}

TEST_F(Regras95, AberturaEEncerramentoEmZero)
{
    conta("218919903", "C", "P", {{"ENCERRA", "1"}});
    conta("211110100", "C", "P", {{"ENCERRA", "1"}});
    saldo(1, 1, "211110100", -5, 0, 0);
    saldo(1, 1, "218919903", -5, 0, 0);
    final_(0, 1, "311110100", 7); // a closing account that opens the year with a balance
    final_(14, 1, "411110100", -3);
    roda(1);
    EXPECT_EQ(conta_("--------------------------VALIDAÇÃO 9.5.17 (INDICATIVO)"), 1);
    EXPECT_TRUE(tem("A CONTA 211110100-CONTA 211110100 DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->-5,00"));
    // 311110100 has a row in month 0 alone, so its balance is taken from there, and its line
    // leaves out the account title that 211110100 gets.
    EXPECT_TRUE(tem("A CONTA 311110100 DEVE INICIAR O EXERCÍCIO COM ZERO! SALDO INICIAL->7,00"));
    roda(14);
    EXPECT_TRUE(tem("A CONTA 411110100-CONTA 411110100 DEVE ENCERRAR O EXERCÍCIO COM ZERO! SALDO FINAL->-3,00"));
    EXPECT_FALSE(tem("A CONTA 311110100"));
}

TEST_F(Regras95, IdentidadePatrimonialEPares)
{
    // Final balances are 100 and -90, which leaves the two sides 10 apart. The 510000000 and
    // 610000000 pair cancels, 10 and -10, so it must bring no finding of its own.
    saldo(6, 1, "111110100", 0, 100, 0);
    saldo(6, 1, "211110100", 0, 0, 90);
    final_(6, 1, "510000000", 10);
    final_(6, 1, "610000000", -10);
    roda(6);
    const int i = int(indice(QStringLiteral(
        "****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS) ****************************")));
    ASSERT_GE(i, 2) << memo.join('\n').toStdString();
    // Fourteen lines, from i - 2 to i + 11, hence the check that i is at least 2. The heading and
    // the last line are taken from memo itself and so only hold their places. The month's block
    // shows both sides as negative, the final one as positive.
    EXPECT_EQ(memo.mid(i - 2, 14),
        QStringList({"", "", memo[i],
            "->OS SALDOS DAS CONTAS DO GRUPO PATRIMONIAL NÃO PODEM POSSUIR SALDOS DIFERENTES ENTRE CONTAS DO GRUPO (1XXX "
            "+ 3XXX) = (2XXX + 4XXXX) ! ",
            "SALDO DO MÊS", "1XXX + 3XXX =-100,00", "2XXX + 4XXX =-90,00", QString(72, '*'), "SALDO DO FINAL",
            "1XXX + 3XXX =100,00", "2XXX + 4XXX =90,00", QString(74, '-'), " ", memo.value(i + 11)}));
    EXPECT_FALSE(tem("************ VALIDAÇÃO: ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS FINAIS DAS CONTAS 510000000"));
}

TEST_F(Regras95, LiquidacaoSemObrigacaoListaOsEmpenhos)
{
    final_(3, 1, "622130200", -250); // liquidated, to pay
    final_(3, 1, "211110100", -200); // the obligation that should match
    // The credit of 50 gives commitment 55/2024 a difference of 0 - 50 = -50, the same gap as
    // between -250 and -200, so the listing accounts for the whole of it.
    lanca({{"UG", 1}, {"BALCO", "622130200"}, {"NDOC", "55"}, {"ANO_DOC", 2024}, {"DATAE", QDate(2024, 3, 10)}, {"IE", 4},
        {"DEBIT", V(0)}, {"CREDI", V(50)}});
    roda(3);
    EXPECT_TRUE(tem("****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO X OBRIGAÇÃO )"));
    EXPECT_TRUE(tem("2XXX(\"F\") deduzido os pagamentos de precatório ao TJ(1135xxx) =  -200,00"));
    EXPECT_TRUE(tem("6221302+6221303+6312000+63130+63150+63210+2188XXX(\"F\") =-250,00"));
    EXPECT_TRUE(tem("DIFERENÇA = -50,00"));
    EXPECT_TRUE(tem("UG:1 EMPENHO:55/2024 DATA:10/03/2024 DIFERENÇA:-50,00"));
    roda(13);
    EXPECT_FALSE(tem("****************************** (ERRO: REGRA PCASP DE CONFERENCIA DE SALDOS(LIQUIDAÇÃO"));
}

TEST_F(Regras95, CON43DoMTEBV12DoTO)
{
    for (const char *uf : {"MT", "TO"}) {
        SCOPED_TRACE(uf);
        reinicia(uf, 2020, {"CONPLA_TCE_MES"});
        final_(2, 1, "72111000000", 500);
        final_(2, 1, "72110000001", 0);
        final_(2, 1, "111110100", 450);
        roda(2);
        // One set of balances, 500 against 450, must come out under CON43 for MT and under BV12
        // for TO, and not under the other state's heading.
        const bool mt = QLatin1String(uf) == QLatin1String("MT");
        EXPECT_EQ(tem("****************************** (ERRO: REGRA APLIC CON43 DE CONFERENCIA DE SALDOS)"), mt);
        EXPECT_EQ(tem("****************************** (ERRO: REGRA SICAP BV12 DE CONFERENCIA DE SALDOS)"), !mt);
        EXPECT_TRUE(tem("ATIVO(1XXX \"F\") = 450,00"));
        // Either order of subtraction is accepted; only the size, 500 - 450, is fixed.
        EXPECT_TRUE(tem("DIFERENÇA = 50,00") || tem("DIFERENÇA = -50,00"));
        EXPECT_TRUE(temLinha(QString(mt ? 108 : 109, '*')));
    }
}

TEST_F(Regras95, MovimentoNoDecimoQuartoMesExcetoPI)
{
    saldo(14, 1, "111110100", 0, 10, 0);
    saldo(14, 1, "531210000", 0, 10, 0); // 5312 left out from 2020
    roda(14);
    EXPECT_TRUE(tem("************ VALIDAÇÃO: 9.5.35 (IMPEDITIVO)"));
    EXPECT_TRUE(tem("->CONTA \"111110100-CONTA 111110100\" NATUREZA ->D"));
    EXPECT_FALSE(tem("->CONTA \"531210000"));
    // CONPLA_TCE_MES is emptied but the chart is kept, so saldo() finds 111110100 already there.
    // The same movement that was reported for SP has to pass for PI.
    reinicia("PI", 2024, {"CONPLA_TCE_MES"});
    saldo(14, 1, "111110100", 0, 10, 0);
    roda(14);
    EXPECT_FALSE(tem("************ VALIDAÇÃO: 9.5.35"));
}

} // namespace

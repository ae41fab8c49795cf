// The ledger against the budget-execution module: month totals, restos-a-pagar commitment lists,
// the cash availability, the appropriation, the extra-budget records and the 2022 routine alerts.
#include "validacaotest.h"

#include "shell/dialogservice.h"

namespace {

// Puts amounts in the ledger (`final_`, `saldo`, `lanca`) and in the module's own tables
// (`base.insert`), runs the whole check for a month with `roda` and looks for the alert lines in
// `memo`. Most cases make the two sides differ by a round amount, so the printed difference shows
// which rows were summed. Many then change one thing, such as the month, the kind of run, the
// state or the year, and expect the alert to vanish. Rows must be in place before `roda`, which
// reads them during the run.
class DiarioContas : public ValidacaoTest
{
protected:
    // A processed restos-a-pagar commitment 10/2023: 100 in the ledger, 80 in the module.
    void restoProcessado()
    {
        conta("632100000", "C", "O");
        // Credit balances are stored negative, while the report prints them without the sign.
        final_(1, 1, "632100000", -100);
        // The entry carries number 10 and year 2023, the same pair as NEMPG and ANO_RESTO in the
        // module row below, so both sides speak of one commitment.
        lanca({{"UG", 1}, {"BALCO", "632100000"}, {"NDOC", "10"}, {"ANO_DOC", 2023}, {"DATAE", QDate(2024, 1, 1)},
            {"IE", 1}, {"DEBIT", V(0)}, {"CREDI", V(100)}});
        // FICHA ties this row to the DESPES row, and RPROC "S" puts the commitment on the
        // processed side; the closing test below uses "N" for the other side.
        base.insert("DESDIS", {{"EMPRESA", 1}, {"FICHA", 1}, {"BALCO", "321100000"}, {"RPROC", "S"}, {"EXTRA", "N"}});
        base.insert("DESPES", {{"PKEMP", 1}, {"EMPRESA", 1}, {"FICHA", 1}, {"NEMPG", "10"}, {"ANO_RESTO", 2023},
                                  {"VADEM", V(80)}, {"DATAE", QDate(2024, 1, 1)}});
    }
};

TEST_F(DiarioContas, RestosProcessadosDiferentesAbremAsListasDeEmpenhos)
{
    restoProcessado();
    roda(1);
    // The amounts are checked by their distance from this heading, so findings printed earlier in
    // the run don't disturb them.
    const int i = int(indice(QStringLiteral(
        "************* RESTOS A PAGAR PROCESSADOS ->ERRO NO SALDO FINAL ******************")));
    ASSERT_GE(i, 0) << memo.join('\n').toStdString();
    EXPECT_EQ(memo[i + 2], "-> SALDO FINAL NO MÊS 01 DE RP PROCESSADO DIÁRIO => 100,00");
    EXPECT_EQ(memo[i + 3], "-> SALDO FINAL EM 31.01.2024 DE RP PROCESSADO CONTAS => 80,00");
    // 100.00 in the ledger less 80.00 in the module.
    EXPECT_EQ(memo[i + 4], "-> DIFERENÇA = 20,00");
    EXPECT_TRUE(memo[i + 5].endsWith("confronte com o saldo final da conta 632000000 do balancete do Mês 01"));

    EXPECT_TRUE(temLinha("->CONTA \"63210000\"-RESTOS A PAGAR PROCESSADO\" EMPENHO:10/2023"));
    EXPECT_TRUE(temLinha("  SALDO A PAGAR PROCESSADO NO \"DIARIO\": 100,00  NO \"CONTAS\"-> PROC: 80,00 "));
    EXPECT_TRUE(tem("*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR PROCESSADO EM 01.01.2024"));
    EXPECT_TRUE(tem("*ALERTA: OS SEGUINTES EMPENHOS POSSUEM SEU SALDO A PAGAR TOTAL EM 01.01.2024"));
}

// In December the closing entry is taken off the ledger balance: 100 - 30 = 70, which equals the
// module. In November the same balance stays at 100 and the alert appears.
TEST_F(DiarioContas, EncerramentoZERA195SaiDosNaoProcessadosDeDezembro)
{
    conta("631300000", "C", "O");
    // Both months get the same balance, so only the closing entry can explain the different
    // outcomes.
    for (int mes : {11, 12})
        final_(mes, 1, "631300000", -100);
    // The event name and the date of 31 December are what set this entry apart; without it
    // December would show 100 against 70 as well.
    lanca({{"UG", 1}, {"BALCO", "631300000"}, {"DATAE", QDate(2024, 12, 31)}, {"IE", 13}, {"EVENTO", "ZERA195"},
        {"DEBIT", V(0)}, {"CREDI", V(30)}});
    base.insert("DESDIS", {{"EMPRESA", 1}, {"FICHA", 2}, {"BALCO", "321100000"}, {"RPROC", "N"}, {"EXTRA", "N"}});
    base.insert("DESPES", {{"PKEMP", 2}, {"EMPRESA", 1}, {"FICHA", 2}, {"NEMPG", "20"}, {"ANO_RESTO", 2023},
                              {"VADEM", V(70)}, {"DATAE", QDate(2023, 12, 10)}});
    const QString cabecalho = "************* RESTOS A PAGAR NÃO PROCESSADOS -> ERRO NO SALDO FINAL ******************";
    roda(12);
    EXPECT_FALSE(temLinha(cabecalho)) << memo.join('\n').toStdString();
    roda(11);
    EXPECT_TRUE(temLinha(cabecalho));
    EXPECT_TRUE(temLinha("-> SALDO FINAL  NO MÊS 11 DE RP NÃO PROCESSADO DIÁRIO => 100,00"));
    EXPECT_TRUE(temLinha("-> SALDO FINAL EM 30.11.2024 DE RP NÃO PROCESSADO CONTAS => 70,00"));
}

// The data is the same that raises the alert in the first test; only the kind of run, 1 instead of
// 0, silences both the comparison and the lists.
TEST_F(DiarioContas, ConjuntoNemComparaNemListaEmpenhos)
{
    restoProcessado();
    roda(1, 1);
    EXPECT_FALSE(tem("************* RESTOS A PAGAR"));
    EXPECT_FALSE(tem("*ALERTA: OS SEGUINTES EMPENHOS"));
}

TEST_F(DiarioContas, ReceitaArrecadadaDoMesAteAData)
{
    conta("621200000", "C", "O");
    final_(3, 1, "621200000", -500);
    base.insert("RECEIT", {{"PKREC", 1}, {"EMPRESA", 1}, {"FICHA", 9}, {"VAREC", V(400)}, {"DTLAN", QDate(2024, 2, 1)}});
    // Dated after the end of March, so it must stay out. If it were counted, the module would
    // reach 400 + 100 = 500, match the ledger and hide the alert.
    base.insert("RECEIT", {{"PKREC", 2}, {"EMPRESA", 1}, {"FICHA", 9}, {"VAREC", V(100)}, {"DTLAN", QDate(2024, 4, 1)}});
    base.insert("RECDIS", {{"EMPRESA", 1}, {"FICHA", 9}, {"EXTRA", "N"}});
    roda(3);
    EXPECT_TRUE(temLinha("-> SALDO FINAL NO MÊS 03 DE RECEITAS NO DIÁRIO => 500,00"));
    EXPECT_TRUE(temLinha("-> SALDO FINAL EM 31.03.2024 DE RECEITAS ARRECADAS NO CONTAS => 400,00"));
}

TEST_F(DiarioContas, DisponibilidadeDoContasContraODiario)
{
    base.insert("DESCON", {{"EMPRESA", 1}, {"CONTA", "C1"}});
    // BALCO_TCE links the bank detail to the ledger account whose balance is compared.
    base.insert("DESCON_DETALHE", {{"CONTA", "C1"}, {"CONTAD", "D1"}, {"BALCO_TCE", "111110100"}});
    // The module's cash is credits less debits: 1000 - 200 = 800, against 700 in the ledger.
    base.insert("ORDCAI", {{"CONTA", "C1"}, {"CONTAD", "D1"}, {"DTLAN", QDate(2024, 2, 10)}, {"CREDI", V(1000)}, {"DEBIT", V(200)}});
    final_(3, 1, "111110100", 700);
    roda(3);
    EXPECT_TRUE(temLinha("        DISPONIVEL NO CONTAS=800,00"));
    EXPECT_TRUE(temLinha("        DISPONIVEL NO DIÁRIO=700,00"));
    EXPECT_TRUE(temLinha("        DIFERENÇA = 100,00"));
    // No bank movement is added for April. The February one still counts, as the module's figure
    // runs up to the end of the month, so 800 meets 800 and the alert goes.
    final_(4, 1, "111110100", 800);
    roda(4);
    EXPECT_FALSE(tem("        DISPONIVEL NO CONTAS"));
}

TEST_F(DiarioContas, AplicacoesPermanentesContamComoDisponivelConformeOEstado)
{
    struct Caso
    {
        const char *uf;
        const char *especific;
        bool alerta;
    };
    // The same tag gives different answers by state: "(55)" counts in MT but not in SP, "(12)"
    // counts in MG but not in MT.
    const Caso casos[] = {{"MT", "(55)", true}, {"MT", "(12)", false}, {"MG", "(12)", true}, {"SP", "(55)", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.uf, c.especific).toStdString());
        reinicia(c.uf, 2021, {"CONPLA_TCE", "CONPLA_TCE_MES"});
        conta("114110100", "D", "P", {{"IDENTIFICADOR_SUP_FINAN", "P"}, {"ESPECIFIC", c.especific}});
        // The bank module has no movement here, so an account that counts as available shows 100
        // against nothing, and one that doesn't leaves both sides at zero with no alert.
        saldo(5, 1, "114110100", 0, 100, 0, "P");
        roda(5);
        EXPECT_EQ(temLinha("        DISPONIVEL NO DIÁRIO=100,00"), c.alerta) << memo.join('\n').toStdString();
    }
}

// The updated appropriation is the initial one plus its changes, 1000 + 200 = 1200, against 1000
// in the ledger. The figures differ in both years tried, so it is the year that closes the rule in
// 2022.
TEST_F(DiarioContas, DotacaoAtualizadaSoDe2017a2021)
{
    base.insert("DESDIS", {{"EMPRESA", 1}, {"FICHA", 1}, {"EXTRA", "N"}, {"DOTAC", V(1000)}});
    base.insert("DESALD", {{"FICHA", 1}, {"VALOR", V(200)}, {"DTLAN", QDate(2021, 2, 1)}});
    final_(3, 1, "822110100", -1000);
    for (int ano : {2021, 2022}) {
        SCOPED_TRACE(ano);
        // Called without a table list, unlike in the test above; the rows inserted before the loop
        // are still there for the run.
        reinicia("SP", ano);
        roda(3);
        EXPECT_EQ(temLinha("->DOTAÇÃO ATUALIZADA CONTAS 1.200,00 "), ano == 2021) ;
    }
}

// Only the totals are compared. The ledger has 300 on one account and the module 200 + 100 on two,
// so no account agrees by itself, yet nothing is reported.
TEST_F(DiarioContas, SaldosIniciaisDasExtrasPorTotal)
{
    lanca({{"UG", 1}, {"BALCO", "218810100"}, {"DATAE", QDate(2024, 1, 1)}, {"IE", 1}, {"DEBIT", V(0)}, {"CREDI", V(300)}});
    conta("218810100", "C");
    conta("218820100", "C");
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 5}, {"BALCO_TCE", "218810100"}, {"SALDO", V(200)}});
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 6}, {"BALCO_TCE", "218820100"}, {"SALDO", V(100)}});
    roda(2);
    EXPECT_FALSE(tem("ALERTA: SALDOS INICIAIS DAS EXTRAS")) << memo.join('\n').toStdString();

    // The module now totals 200 + 250 = 450 against 300. Once the total fails, the accounts of
    // both records are listed.
    base.connection().exec("UPDATE EXTRA SET SALDO = 250 WHERE EXTRA = 6");
    roda(2);
    EXPECT_TRUE(temLinha("SALDO TOTAL DAS CONTAS 2188% ISF=F"));
    EXPECT_TRUE(temLinha("MÓDULO CONTAS = 450,00"));
    EXPECT_TRUE(temLinha("UG:1  CONTA: 218810100 - CONTA 218810100"));
    EXPECT_TRUE(temLinha("UG:1  CONTA: 218820100 - CONTA 218820100"));
    EXPECT_TRUE(temLinha("DIFERENÇA = 150,00"));
}

TEST_F(DiarioContas, ExtrasDoConsolidadoLeemTodasAsEntidades)
{
    lanca({{"UG", 1}, {"BALCO", "218810100"}, {"DATAE", QDate(2024, 1, 1)}, {"IE", 1}, {"DEBIT", V(0)}, {"CREDI", V(300)}});
    conta("218810100", "C");
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 5}, {"BALCO_TCE", "218810100"}, {"SALDO", V(300)}});
    // Same record number and account as entity 1, so EMPRESA alone tells the two apart. A run for
    // entity 1 must leave this 100 out, or its 300 would no longer match the ledger.
    base.insert("EXTRA", {{"EMPRESA", 2}, {"EXTRA", 5}, {"BALCO_TCE", "218810100"}, {"SALDO", V(100)}});
    final_(2, 0, "111110100", 0);
    roda(2);
    EXPECT_FALSE(tem("ALERTA: SALDOS INICIAIS DAS EXTRAS"));
    // Called directly, with no entity name and kind 2. A kind 0 run with a blank entity stops at a
    // warning, but this one goes on and sums 300 + 100 = 400.
    balancete().INCONSISTENCIAS(QString(), false, 2, 2, memo, false);
    EXPECT_TRUE(temLinha("MÓDULO CONTAS = 400,00")) << memo.join('\n').toStdString();
    EXPECT_TRUE(temLinha("UG:2  CONTA: 218810100 - CONTA 218810100"));
}

// The origin rows are added up with their signs, -20 + 250 = 230, and set against the record's
// 300. The comparison runs only when the last argument of `roda` is true.
TEST_F(DiarioContas, OrigemExtraSoQuandoPedida)
{
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 5}, {"BALCO_TCE", "218810100"}, {"SALDO", V(300)}});
    base.insert("RETENCAO_EXTRA_SALDOS", {{"EXTRA", 5}, {"EMPRESA", 1}, {"SALDO", V(-20)}});
    base.insert("RETENCAO_EXTRA_SALDOS", {{"EXTRA", 5}, {"EMPRESA", 1}, {"SALDO", V(250)}});
    roda(13);
    EXPECT_FALSE(tem("Fichas Extras com"));
    roda(13, 0, "1", true);
    EXPECT_TRUE(temLinha("A Ficha Extra 5/1 possui saldo final de 300,00 divegente do saldo da Origem Extra 230,00"));
    EXPECT_TRUE(temLinha("Ficha Extra 5 - Entidade: 1"));
    EXPECT_TRUE(tem("Para verificar e corrigir entre no Menu Lançamento Final"));
    // Month 15 reports the same mismatch but points to another menu than month 13.
    roda(15, 0, "1", true);
    EXPECT_TRUE(tem("Para verificar e corrigir entre no Menu Lançamento Rotina"));
}

TEST_F(DiarioContas, Alerta2022DeExtraRestituivelForaDa1113)
{
    // The receipt leads to the alert by two paths: FICHA 7 to the extra record 5 and its 2188
    // account, and C1/D1 to the bank detail, whose account is 111110100 and so not a 1113 one.
    base.insert("RECEIT", {{"PKREC", 1}, {"NLANC", 1}, {"EMPRESA", 1}, {"FICHA", 7}, {"CONTA", "C1"}, {"CONTAD", "D1"},
                              {"DTLAN", QDate(2024, 4, 5)}});
    base.insert("RECDIS", {{"EMPRESA", 1}, {"FICHA", 7}, {"FICHA_EXTRA", 5}, {"EXTRA", "S"}});
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 5}, {"BALCO_TCE", "218810100"}});
    base.insert("DESCON_DETALHE", {{"CONTA", "C1"}, {"CONTAD", "D1"}, {"CONTADNUM", "001"}, {"DESCRICAO", "MOVIMENTO"},
                                      {"FONGRUPO", "01"}, {"VINGRUPO", "190"}, {"VINCODIGO", "0000"}, {"BALCO_TCE", "111110100"}});
    base.insert("DESCON", {{"EMPRESA", 1}, {"CONTA", "C1"}});
    const QString linha = "Conta Bancária: C1/Detalh.:001 - FR: 01 - CA: 190.0000 - UG: 1 - Conta Contábil: 111110100";
    roda(4);
    const int i = int(indice(linha));
    // The lines above the match are read down to `i - 4`, so a smaller index would reach before
    // the start of the list.
    ASSERT_GE(i, 4) << memo.join('\n').toStdString();
    EXPECT_EQ(memo[i - 1], "Contas Bancárias com Fonte de Recurso Extra com Lançamentos de Receita e Despesa Extra (2188x) e "
                           "Conta Contábil diferente de \"1113x\"");
    EXPECT_TRUE(memo[i - 3].startsWith("ALERTA DO PLAV: Conforme os roteiros contábeis essenciais 2022 do treska ("));
    EXPECT_EQ(memo[i - 4], QString(67, '*'));
    // March ends before the receipt of 5 April, so the bank account isn't listed yet.
    roda(3);
    EXPECT_FALSE(temLinha(linha));
    // Month 13 comes after the receipt and still gives no alert, so a later month alone is not
    // enough.
    roda(13);
    EXPECT_FALSE(temLinha(linha));
}

} // namespace

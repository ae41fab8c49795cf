// The monthly roll-up on real fixture databases: the period table, the merge of levels and
// indicators, the three kinds, the court-code grouping, the stops that keep the previous rows and a
// failure that rolls the whole period back.
#include "balancetetest.h"

#include "db/error.h"
#include "db/query.h"
#include "db/script.h"

namespace {

using L = QList<db::Money>;

L saldos(double si, double d, double c, double sf)
{
    return {M(si), M(d), M(c), M(sf)};
}

class CalculaBalanceteTest : public BalanceteTest
{
protected:
    // 111110100 (default F) of entity 1 over the year, with the three closing entries on Dec 31.
    void anoComEncerramento()
    {
        // The entries bring the account to zero in steps: 5 + 1000 - 200 leaves 805, kinds 32 and
        // 33 take 15 and leave 790, and kind 34 takes the rest. The entry of Jan 1 has no
        // indicator and so falls under the account's default F.
        cadeia(cadeiaPadrao("111110100"), "F");
        lanca(1, "111110100", QDate(2023, 12, 31), 1, 5, 0, "F");
        lanca(1, "111110100", QDate(2024, 1, 1), 1, 1000, 0);
        lanca(1, "111110100", QDate(2024, 1, 10), 4, 0, 200, "F");
        lanca(1, "111110100", QDate(2024, 12, 31), 32, 0, 10, "F");
        lanca(1, "111110100", QDate(2024, 12, 31), 33, 0, 5, "F");
        lanca(1, "111110100", QDate(2024, 12, 31), 34, 0, 790, "F");
    }

    // A row that a previous run left, which a stop must keep.
    void linhaAnterior(int mes, int ug)
    {
        // Account 999999999 is in no test's chart, so no run writes it: finding the row afterwards
        // means that the period was not cleared.
        base.insert("CONPLA_TCE_MES", {{"MES", mes}, {"UG", ug}, {"BALCO", "999999999"}, {"ISF", "-"},
                                          {"SALDO_INICIAL", 1}, {"DEBIT", 2}, {"CREDI", 3}, {"SALDO_FINAL", 0}});
    }
};

} // namespace

TEST_F(CalculaBalanceteTest, PeriodTableOfOneAccountAndItsTopLevel)
{
    anoComEncerramento();
    struct Caso
    {
        int mes;
        int resposta; // to the period-15 question
        L esperado;   // SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL
        const char *mes15;
    };
    // The two answers of period 15 differ in the closing credits they count: Yes takes 200 + 10 +
    // 5 + 790 = 1005 and ends at zero, No takes only the 200 and the 10 of kind 32, so 210, and
    // ends at 795.
    const Caso casos[] = {
        {0, 0, saldos(5, 1000, 0, 1005), nullptr},      // opening before Jan 1, movement Jan 1
        {1, 0, saldos(1005, 0, 200, 805), nullptr},     // Jan 1 belongs to the opening of period 1
        {2, 0, saldos(805, 0, 0, 805), nullptr},        // an opening without movement keeps its row
        {12, 0, saldos(805, 0, 0, 805), nullptr},       // closing entries are not December's movement
        {13, 0, saldos(805, 0, 15, 790), nullptr},      // partial closing: kinds 32 and 33 of D
        {14, 0, saldos(790, 0, 790, 0), nullptr},       // final closing: kind 34 of D
        {15, Dlg::ResultYes, saldos(1005, 0, 1005, 0), "34"},
        {15, Dlg::ResultNo, saldos(1005, 0, 210, 795), "32"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mes);
        // Zero means that no question is due; the answerer then holds a plain OK, and the empty
        // history checked below proves that nothing was asked.
        ScopedDialogAnswerer resposta(c.resposta ? c.resposta : int(Dlg::ResultOk));
        DialogService::clearHistory();
        ASSERT_TRUE(balancete().CALCULA_BALANCETE(c.mes, 0, "1"));
        EXPECT_EQ(linha(c.mes, 1, "111110100", "F"), c.esperado);
        EXPECT_EQ(linha(c.mes, 1, "100000000", "-"), c.esperado);
        // The account and its five ancestors, one row each.
        EXPECT_EQ(linhas(c.mes), 6);
        if (c.mes15) {
            EXPECT_EQ(base.scalar("SELECT VALOR FROM CONPLA_TCE_MES_CONFIG WHERE UG = 1 AND MES = 15 AND "
                                  "PARAMETRO = 'MES15'")
                          .toString(),
                QLatin1String(c.mes15));
            // The second run of period 15 replaces the stored choice '34' by '32', so the count
            // stays at one.
            EXPECT_EQ(base.count("CONPLA_TCE_MES_CONFIG"), 1);
            ASSERT_EQ(DialogService::history().size(), 1);
            EXPECT_EQ(DialogService::history().first().text,
                QStringLiteral("Considerar os lançamentos de encerramento no relatório ?"));
        } else {
            EXPECT_TRUE(DialogService::history().isEmpty());
        }
    }
}

TEST_F(CalculaBalanceteTest, ClosingDateIsTheLatestOfTheEntity)
{
    anoComEncerramento();
    // An earlier final closing of the same entity and a later one of another entity.
    lanca(1, "111110100", QDate(2024, 12, 30), 34, 0, 7, "F");
    lanca(2, "111110100", QDate(2025, 1, 5), 34, 0, 1, "F");
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(14, 0, "1"));
    // Neither extra entry changes the result. A date taken over all entities would be Jan 5, 2025,
    // where entity 1 has no entry and its 790 would be missed; the 7 of Dec 30 enters neither the
    // opening nor the movement.
    EXPECT_EQ(linha(14, 1, "111110100", "F"), saldos(790, 0, 790, 0));
}

TEST_F(CalculaBalanceteTest, ClosingPeriodsWithoutFinalEntries)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    // No entry touches this chain yet, so 82114 stands at zero and counts as balanced; periods 13
    // and 14 can then run without an entry of kind 34.
    cadeia({"800000000", "820000000", "821000000", "821100000", "821140000", "821140100"}, "");
    lanca(1, "111110100", QDate(2024, 3, 1), 1, 100, 0);
    lanca(1, "111110100", QDate(2024, 12, 31), 32, 0, 40);
    ScopedDialogAnswerer ok(Dlg::ResultOk);

    // 82114 balanced: opening before Jan 1 of next year, movement of Dec 31.
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(13, 0, "1"));
    EXPECT_EQ(linha(13, 1, "111110100", "F"), saldos(100, 0, 40, 60));
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(14, 0, "1"));
    EXPECT_EQ(linha(14, 1, "111110100", "F"), saldos(60, 0, 0, 60));

    // 82114 not balanced: the message, and the rows of the previous run stay.
    lanca(1, "821140100", QDate(2024, 6, 1), 1, 0, 25);
    struct Caso
    {
        int mes;
        const char *mensagem;
    };
    const Caso casos[] = {
        {13, "Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível calcular o balancete!"},
        {14, "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete!"},
        {15, "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete "
             "acumulado! Finalize o diário na data que deseja tirar o relatório acumulado até a data informada!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mes);
        DialogService::clearHistory();
        // Counted before the planted row: periods 13 and 14 have rows from the runs above, but
        // period 15 was never run, so its stop is tested on the single row of linhaAnterior().
        const qint64 antes = linhas(c.mes);
        if (c.mes == 15)
            linhaAnterior(15, 1);
        // A stop with a message still returns true, so only the dialog history and the untouched
        // rows tell it from a finished run.
        EXPECT_TRUE(balancete().CALCULA_BALANCETE(c.mes, 0, "1"));
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_EQ(DialogService::history().first().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhas(c.mes), c.mes == 15 ? 1 : antes);
    }
    EXPECT_EQ(linha(13, 1, "111110100", "F"), saldos(100, 0, 40, 60));
}

TEST_F(CalculaBalanceteTest, OneRowPerAccountEntityAndIndicator)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    cadeia(cadeiaPadrao("111110200"), "P");
    cadeia(cadeiaPadrao("111110300"), "");
    // An analytic account at level 5 that is also its own level-6 ancestor.
    base.insert("CONPLA_TCE", {{"BALCO", "111120000"}, {"TIPO", "A"}, {"IDENTIFICADOR_SUP_FINAN", "P"},
                                  {"N1", "100000000"}, {"N2", "110000000"}, {"N3", "111000000"}, {"N4", "111100000"},
                                  {"N5", "111120000"}, {"N6", "111120000"}});
    lanca(1, "111110100", QDate(2024, 2, 3), 4, 100, 0);      // default F
    lanca(1, "111110100", QDate(2024, 2, 4), 4, 0, 30, "P");   // the ledger's indicator wins
    lanca(1, "111110200", QDate(2024, 2, 5), 4, 50, 0);       // default P
    lanca(1, "111110300", QDate(2024, 2, 6), 4, 7.25, 0);     // no indicator at all
    lanca(1, "111120000", QDate(2024, 2, 7), 4, 3, 0);
    lanca(1, "999000000", QDate(2024, 2, 8), 4, 1000, 0);     // not in the chart
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(2, 0, "1"));

    EXPECT_EQ(linha(2, 1, "111110100", "F"), saldos(0, 100, 0, 100));
    EXPECT_EQ(linha(2, 1, "111110100", "P"), saldos(0, 0, 30, -30));
    EXPECT_EQ(linha(2, 1, "111110200", "P"), saldos(0, 50, 0, 50));
    EXPECT_EQ(linha(2, 1, "111110300", "-"), saldos(0, 7.25, 0, 7.25));
    EXPECT_EQ(linha(2, 1, "111120000", "P"), saldos(0, 3, 0, 3));
    // Summaries carry '-' and every indicator; the level-5 summary does not see the level-5 account.
    EXPECT_EQ(linha(2, 1, "111110000", "-"), saldos(0, 157.25, 30, 127.25));
    // The level-5 debits are 100 + 50 + 7.25 = 157.25. The 3 of 111120000 joins from level 4 up,
    // and only once, which gives 160.25 here. The 1000 of the account outside the chart is in
    // neither total.
    EXPECT_EQ(linha(2, 1, "100000000", "-"), saldos(0, 160.25, 30, 130.25));
    EXPECT_EQ(linhas(2, "BALCO = '999000000'"), 0);
    // 111120000 is its own N5 and N6, so a merge by levels could write it twice; no key of
    // account, entity and indicator may repeat.
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM (SELECT BALCO, UG, ISF FROM CONPLA_TCE_MES WHERE MES = 2 "
                          "GROUP BY BALCO, UG, ISF HAVING COUNT(*) > 1)")
                  .toInt(),
        0);
    // Five summaries, plus five analytic rows: 111110100 under F and under P, and one for each of
    // the other three accounts.
    EXPECT_EQ(linhas(2), 5 + 5);
}

TEST_F(CalculaBalanceteTest, KindsTouchOnlyTheirRows)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    for (int ug : {1, 2, 3})
        lanca(ug, "111110100", QDate(2024, 3, 10), 4, 10 * ug, 0);
    ScopedDialogAnswerer sim(Dlg::ResultYes);

    linhaAnterior(3, 0);
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(3, 0, "2"));
    EXPECT_EQ(linhas(3, "UG = 2"), 6);
    // Entities 1 and 3 have entries in March too, but kind 0 computes only the entity asked for.
    EXPECT_EQ(linhas(3, "UG NOT IN (0, 2)"), 0);

    ASSERT_TRUE(balancete().CALCULA_BALANCETE(3, 1, "1"));
    for (int ug : {1, 2, 3})
        EXPECT_EQ(linha(3, ug, "100000000", "-"), saldos(0, 10 * ug, 0, 10 * ug)) << ug;
    EXPECT_EQ(linhas(3, "UG = 0"), 1) << "kind 1 leaves the consolidated rows";

    ASSERT_TRUE(balancete().CALCULA_BALANCETE(3, 2, "1"));
    // The sum is 10 + 20 + 30. The six rows counted next also show that the planted row of entity
    // 0 is gone.
    EXPECT_EQ(linha(3, 0, "111110100", "F"), saldos(0, 60, 0, 60));
    EXPECT_EQ(linhas(3, "UG = 0"), 6);
    EXPECT_EQ(linhas(3, "UG <> 0"), 18) << "kind 2 leaves the entities' rows";
}

TEST_F(CalculaBalanceteTest, ConsolidationAsksForEntitiesWithoutRows)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    lanca(1, "111110100", QDate(2024, 3, 10), 4, 10, 0);
    // Entity 4 ended in February, before the month computed, so the question below names only 2
    // and 3.
    base.insert("TABEMPRESA", {{"EMPRESA", 4}, {"NOME", "EXTINTA"}, {"DATA_EXT", QDate(2024, 2, 1)}});
    linhaAnterior(3, 0);
    ScopedDialogAnswerer sim(Dlg::ResultYes);
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(3, 0, "1"));

    {
        // The No must hold for this block only; the call after it needs the outer Yes again.
        ScopedDialogAnswerer recusa(Dlg::ResultNo);
        DialogService::clearHistory();
        // Declining returns false, unlike the stops with a message, which return true.
        EXPECT_FALSE(balancete().CALCULA_BALANCETE(3, 2, "1"));
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_EQ(DialogService::history().first().text,
            QStringLiteral("As seguintes entidades não tiveram seus balancetes do mês 3 calculados individualmente "
                           "para poder apurar o balancete consolidado corretamente!\r2-CÂMARA\r3-FUNDO\r "
                           "Deseja continuar mesmo assim?"));
        EXPECT_EQ(linhas(3, "UG = 0 AND BALCO = '999999999'"), 1) << "declined: nothing changed";
    }
    DialogService::clearHistory();
    EXPECT_TRUE(balancete().CALCULA_BALANCETE(3, 2, "1"));
    EXPECT_EQ(linhas(3, "UG = 0 AND BALCO = '999999999'"), 0);
    EXPECT_EQ(linha(3, 0, "100000000", "-"), saldos(0, 10, 0, 10));
}

TEST_F(CalculaBalanceteTest, CourtCodeGroupStoredUnderTheClientsEntity)
{
    // Changed from the fixture's N before balancete() makes the modules, so that they start with
    // grouping on.
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    cadeia(cadeiaPadrao("111110100"), "F");
    for (int ug : {1, 2, 3})
        lanca(ug, "111110100", QDate(2024, 4, 10), 4, ug, 0);
    linhaAnterior(4, 2);
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    TDmBalanceteTRESKA &b = balancete();
    b.Tag = 88;
    // Asked for entity 2, the run takes in both entities of code 10 and stores the sum 1 + 2 = 3
    // under entity 1, the one in CADCLI.
    ASSERT_TRUE(b.CALCULA_BALANCETE(4, 0, "2"));
    EXPECT_TRUE(b.CALCULA_MESMO_CODTRESKA);
    EXPECT_EQ(b.CODTRESKA, 10);
    EXPECT_EQ(linha(4, 1, "100000000", "-"), saldos(0, 3, 0, 3)) << "entities 1 and 2 together";
    EXPECT_EQ(linhas(4, "UG <> 1"), 0) << "entity 2's old row is part of the group's scope";

    // Entity 3 has a code of its own: no grouping.
    ASSERT_TRUE(b.CALCULA_BALANCETE(4, 0, "3"));
    // The same module serves both calls, so the flag must be decided anew by each. Entity 3's own
    // 3 happens to equal the group's sum; the entity number tells the two results apart.
    EXPECT_FALSE(b.CALCULA_MESMO_CODTRESKA);
    EXPECT_EQ(linha(4, 3, "100000000", "-"), saldos(0, 3, 0, 3));
    EXPECT_EQ(linhas(4, "UG = 1"), 6);
}

TEST_F(CalculaBalanceteTest, AFailureRollsThePeriodBackAndReachesTheCaller)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    cadeia(cadeiaPadrao("111110200"), "P");
    lanca(1, "111110100", QDate(2024, 5, 10), 4, 10, 0);
    lanca(1, "111110200", QDate(2024, 5, 10), 4, 20, 0);
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(5, 0, "1"));
    const L antes = linha(5, 1, "100000000", "-");
    ASSERT_EQ(antes, saldos(0, 30, 0, 30));

    // With this entry a finished run would give 35, so finding 30 afterwards means that the old
    // rows are back.
    lanca(1, "111110100", QDate(2024, 5, 11), 4, 5, 0);
    // SET TERM changes the end mark to ^ so that the semicolons inside the trigger body do not
    // split it. The trigger fails on one analytic account only, so the run may already have
    // changed other rows of the period when it stops.
    db::Script::run(base.connection(), "CREATE EXCEPTION FALHA_FORCADA 'falha forçada';\n"
                                       "SET TERM ^ ;\n"
                                       "CREATE TRIGGER CONPLA_TCE_MES_FALHA FOR CONPLA_TCE_MES BEFORE INSERT AS\n"
                                       "BEGIN IF (NEW.BALCO = '111110200') THEN EXCEPTION FALHA_FORCADA; END^\n"
                                       "SET TERM ; ^\n");
    DialogService::clearHistory();
    EXPECT_THROW(balancete().CALCULA_BALANCETE(5, 0, "1"), db::Error);
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_EQ(linha(5, 1, "100000000", "-"), antes);
    EXPECT_EQ(linhas(5), 7);
    EXPECT_TRUE(DialogService::history().isEmpty());
}

TEST_F(CalculaBalanceteTest, OutdatedChartAndInvalidEntityChangeNothing)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    lanca(1, "111110100", QDate(2024, 6, 10), 4, 10, 0);
    linhaAnterior(6, 1);
    ScopedDialogAnswerer ok(Dlg::ResultOk);

    // Tried while the chart is still valid, so that the exception comes from the entity text alone
    // and not from the stop tested next.
    EXPECT_THROW(balancete().CALCULA_BALANCETE(6, 0, "1 OR 1=1"), std::invalid_argument);
    EXPECT_EQ(linhas(6), 1);

    // One analytic account with none of the levels N1 to N6 is enough to stop the run, even
    // without an entry of its own.
    base.insert("CONPLA_TCE", {{"BALCO", "222222222"}, {"TIPO", "A"}});
    DialogService::clearHistory();
    EXPECT_TRUE(balancete().CALCULA_BALANCETE(6, 0, "1"));
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history().first().text.startsWith(QStringLiteral("É necessário atualizar o plano de contas!")));
    EXPECT_EQ(linhas(6), 1);
}

TEST_F(CalculaBalanceteTest, ParameterTableIsMadeWhenMissing)
{
    // Dropped before balancete() is first called; the run itself must make the table to store the
    // answer of period 15.
    base.connection().exec("DROP TABLE CONPLA_TCE_MES_CONFIG");
    anoComEncerramento();
    ScopedDialogAnswerer nao(Dlg::ResultNo);
    ASSERT_TRUE(balancete().CALCULA_BALANCETE(15, 1, "1"));
    EXPECT_EQ(base.scalar("SELECT VALOR FROM CONPLA_TCE_MES_CONFIG WHERE UG = 1 AND MES = 15").toString(), "32");
    EXPECT_EQ(linha(15, 1, "111110100", "F"), saldos(1005, 0, 210, 795));
}

// The period's rows go many to a statement: a chart ten times larger costs a batch more, not a
// statement per account.
TEST_F(CalculaBalanceteTest, MoreAccountsCostStatementsByBatchNotByRow)
{
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    const auto periodo = [&](int contas) {
        for (int i = 0; i < contas; ++i) {
            // lanca() raises m_sequencia on each turn, so the codes go on across both calls:
            // 111110100 to 111110102, then 111110103 to 111110252.
            const QString codigo = QStringLiteral("1111%1").arg(10100 + m_sequencia, 5, 10, QLatin1Char('0'));
            cadeia(cadeiaPadrao(codigo), "F");
            lanca(1, codigo, QDate(2024, 2, 3), 4, 10 + i, 0);
        }
        // Read after the inserts, so that only the statements of the run are counted.
        const quint64 antes = db::Query::executados();
        EXPECT_TRUE(balancete().CALCULA_BALANCETE(2, 0, "1"));
        // Braces evaluate from left to right: the counter is read before linhas() runs a query of
        // its own.
        return std::pair { db::Query::executados() - antes, linhas(2) };
    };
    const auto [poucos, linhasPoucas] = periodo(3);
    const auto [muitos, linhasMuitas] = periodo(150);
    ASSERT_GT(linhasMuitas - linhasPoucas, 140);
    // The rows go from 8 to 158, so 150 / 32 allows 4 statements more. The signed casts keep the
    // difference from wrapping should the larger chart take fewer.
    EXPECT_LE(qint64(muitos) - qint64(poucos), (linhasMuitas - linhasPoucas) / 32) << poucos << " statements, then " << muitos;
}

// The trial balance: golden files of the isolated package, the court-code group, the joint package
// with its total line first and the final closing month; the recalculation, the closed-balance check,
// the missing entities of the joint package, cancel and the natures of zero balances.
#include "contabeistest.h"

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/contascontabeis.h"

#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "support/cortaconexao.h"

#include <QDir>
#include <QTreeWidget>

#include <stdexcept>

namespace {

// Adds a chart of six accounts to the base fixture. The chart goes in at construction and the
// balances in each test, before the builder runs. 522110000 and 622110000 have an empty D_C, the
// case where the nature of a zero balance falls to the first digit, as the NaturezaSaldo cases at
// the end show.
class ContasContabeisTest : public ContabeisTest
{
protected:
    ContasContabeisTest()
    {
        conta("100000000", "S", "D", { "100000000" });
        conta("111110100", "A", "D", { "100000000", "111110100" });
        conta("200000000", "S", "C", { "200000000" });
        conta("211110100", "A", "C", { "200000000", "211110100" });
        conta("522110000", "A", "", { "522110000" });
        conta("622110000", "A", "", { "622110000" });
    }

    void conta(const char *balco, const char *tipo, const char *dc, const QStringList &niveis)
    {
        QVariantMap v { { "BALCO", balco }, { "TIPO", tipo }, { "D_C", QString::fromLatin1(dc) },
            { "TITCO", "CONTA" } };
        // The list runs from the top level down to the account itself: { "100000000", "111110100"
        // } fills N1 and N2, and deeper levels stay unset.
        for (int k = 0; k < niveis.size(); ++k)
            v.insert(QStringLiteral("N%1").arg(k + 1), niveis[k]);
        base.insert("CONPLA_TCE", v);
    }

    // Balances are signed, debit positive and credit negative. An opening of 1500 with 200 debit
    // and 50 credit closes at 1650; one of -1500 with 50 and 200 closes at -1650.
    void saldo(int mes, int ug, const char *balco, double inicial, double debito, double credito)
    {
        base.insert("CONPLA_TCE_MES",
            { { "MES", mes }, { "UG", ug }, { "BALCO", balco }, { "SALDO_INICIAL", V(inicial) },
                { "DEBIT", V(debito) }, { "CREDI", V(credito) },
                { "SALDO_FINAL", V(inicial + debito - credito) } });
    }

    // A closed month of one entity: the zero-closing pair and two balanced accounts.
    void mesFechado(int mes, int ug, double fator = 1)
    {
        // The month has to balance, or the builder reports the totals as wrong: openings are 1500
        // - 1500 - 150 + 150 = 0, and debits and credits are 500 each. `fator` scales only the
        // openings of 111110100 and 211110100, with opposite signs, so the sum stays zero while
        // entities get amounts that tell them apart.
        saldo(mes, ug, "100000000", 0, 0, 0);
        saldo(mes, ug, "111110100", 1500 * fator, 200, 50);
        saldo(mes, ug, "211110100", -1500 * fator, 50, 200);
        saldo(mes, ug, "522110000", -150, 200, 50);
        saldo(mes, ug, "622110000", 150, 50, 200);
    }

    // REF is the month as two digits of text, so May is "05". The count tells a recorded run (1)
    // from a stopped or failed one (0).
    qint64 logsPCASP(const QString &ref)
    {
        return base.count("PCASP_LOG", "TIPO_LANC = 'XML_CONTABIL' AND REF = :R", { { "R", ref } });
    }
};

TEST_F(ContasContabeisTest, IsolatedMonthGolden)
{
    mesFechado(5, 1);
    // Entity 2's doubled openings are there to be left out: the isolated run is for entity 1
    // alone.
    mesFechado(5, 2, 2);
    auto &m = dm(5);
    EXPECT_TRUE(m.ContasContabeis()); // as the run calls it
    const QString nome = QStringLiteral("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    EXPECT_EQ(ArquivoContasContabeis(m), nome);
    confereGolden(nome, QStringLiteral("balancete_isolado.xml"));
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    // The question has no scripted answer and gets No, so the stored rows are used as they are.
    // value(0) gives an empty text when nothing was asked, which fails the check without an
    // out-of-range read.
    EXPECT_TRUE(perguntas().value(0).startsWith(
        "Deseja recalcular o balancete?\rJá foi encontrado um arquivo contendo "
        "o calculo do BALANCETE-ISOLADO do mês de Maio!\r"));
    EXPECT_EQ(logsPCASP("05"), 1);
    EXPECT_EQ(m.SCHEMA_CONTACONT, "TRESKA_CONTASCONTABEIS_2024_A");
}

TEST_F(ContasContabeisTest, CourtCodeGroupSumsTheEntitiesOfTheCode)
{
    mesFechado(5, 1);
    mesFechado(5, 2, 2);
    // Entity 3 belongs to another code. The group's opening of 111110100 is 1500 + 3000 = 4500;
    // taking entity 3 in by mistake would make it 12000.
    mesFechado(5, 3, 5);
    auto &m = dm(5);
    m.GERA_CODIGO_TRESKA = true;
    EXPECT_TRUE(GeraContasContabeis(m));
    confereGolden(QStringLiteral("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML"),
        QStringLiteral("balancete_codigo_treska.xml"));
}

TEST_F(ContasContabeisTest, JointWritesTheTotalLineFirst)
{
    mesFechado(5, 1);
    // Entity 2 has neither a balance nor a DESDIS row, and the run passes over it with an empty
    // log. The total opening of 111110100 is 1500 + 3000 = 4500.
    mesFechado(5, 3, 2);
    auto &m = dm(5);
    pacote(1);
    EXPECT_TRUE(GeraContasContabeis(m));
    confereGolden(QStringLiteral("BALANCETE-CONJUNTO_2024_05_Maio_CONTA-CONTABIL_A.XML"),
        QStringLiteral("balancete_conjunto.xml"));
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
}

TEST_F(ContasContabeisTest, JointEntityWithoutBalanceAsksAndStops)
{
    mesFechado(5, 1);
    // This row makes entity 3 expected in the package. Entity 2 has no balance either, but without
    // such a row it is not reported.
    base.insert("DESDIS", { { "EMPRESA", 3 } });
    auto &m = dm(5);
    pacote(1);
    EXPECT_FALSE(GeraContasContabeis(m));
    // Kept without its ending, because the log closes the sentence with "." and the question with
    // "!!!".
    const QString texto
        = "Não foi encontrado os Lançamentos da Entidade 3-FUNDO no Balancete, é necessário efetuar a "
          "importação do arquivo XML das Contas Contábeis referente ao Mês de Maio";
    EXPECT_EQ(log(), QStringList({ texto + ".", "" }));
    // Nothing is scripted for this question, so it gets No and the run stops before the file and
    // the PCASP_LOG row.
    EXPECT_TRUE(perguntas().contains(texto + "!!!\rDeseja continuar mesmo assim?"));
    EXPECT_FALSE(existe("BALANCETE-CONJUNTO_2024_05_Maio_CONTA-CONTABIL_A.XML"));
    EXPECT_EQ(logsPCASP("05"), 0);
}

// The joint package's own entity is computed here, never imported: after entities 2 and 3 computed
// their February alone, the joint run recalculates entity 1 without asking, and its file holds entity
// 1's lines (not only 2's and 3's under a "com sucesso").
TEST_F(ContasContabeisTest, JointRecalculatesItsOwnEntityWithoutAsking)
{
    int sequencia = 0;
    // Each entity posts one balanced pair, a debit on 111110100 and an equal credit on 211110100.
    // The amounts differ so that the file shows whose lines it has: 80 is entity 1 alone, 80 + 200
    // + 300 = 580 the total line.
    for (const auto &[ug, valor] : { std::pair { 1, 80.0 }, { 2, 200.0 }, { 3, 300.0 } }) {
        for (const auto &[balco, d, c] :
            { std::tuple { "111110100", valor, 0.0 }, { "211110100", 0.0, valor } })
            base.insert("CONDIA_TCE",
                { { "SEQUENCIA", ++sequencia }, { "UG", ug }, { "BALCO", balco },
                    { "DATAE", QDate(2024, 2, 10) }, { "IE", 1 }, { "DEBIT", V(d) }, { "CREDI", V(c) } });
    }
    auto &m = dm(2);
    for (const char *ug : { "2", "3" })
        ConstrutoresMensais::instancia().CalculaBalancete(2, 0, QString::fromLatin1(ug));
    // If entity 1 already had rows here, finding them after the run would prove nothing about the
    // recalculation.
    ASSERT_EQ(base.count("CONPLA_TCE_MES", "MES = 2 AND UG = 1"), 0);
    pacote(1);
    // Should the question come up after all, a No would leave entity 1 without a balance, so the
    // file checks below would fail too.
    responde("Deseja recalcular", Dlg::ResultNo);
    EXPECT_TRUE(GeraContasContabeis(m)) << log().join('\n').toStdString();
    EXPECT_FALSE(perguntas().join('\n').contains("Deseja recalcular"))
        << perguntas().join('\n').toStdString();
    EXPECT_GT(base.count("CONPLA_TCE_MES", "MES = 2 AND UG = 1"), 0);
    const QByteArray bytes = arquivo("BALANCETE-CONJUNTO_2024_02_Fevereiro_CONTA-CONTABIL_A.XML");
    // Entity 1's own movement, and the account's total line over the three entities.
    EXPECT_TRUE(bytes.contains("<MovimentoDebito>80.00</MovimentoDebito>")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<MovimentoDebito>580.00</MovimentoDebito>")) << bytes.toStdString();
}

// Grouped by court code, the group's balance is kept under the installation's entity. When it is not
// there, the stop names it and the way to get it, not an import of a grouped entity's files: after the
// run's own recalculation gave nothing, the month's postings; after a Não, the recalculation.
TEST_F(ContasContabeisTest, GroupedJointWithoutTheGroupSaysHowToComputeIt)
{
    const QString falta = "Não foi encontrado o Balancete das Entidades do código TRESKA 10 (calculado na "
                          "Entidade 1-PREFEITURA) referente ao Mês de Fevereiro: ele é calculado nesta base, "
                          "não importado";
    const struct
    {
        const char *caso;
        const char *entidade; // the run's
        bool saldoDaEntidade; // the run's entity computed its month alone before
        QString texto;
    } casos[] = {
        { "recalculated without asking, with nothing to compute", "1", false,
            falta
                + ", e o recálculo não o gerou. Confira os lançamentos do mês e recalcule o balancete da "
                  "Entidade 1 em \"Balancete Contábil\"" },
        { "Não to the recalculation", "2", true,
            falta + ". Responda Sim em \"Recalcular Balancete?\" ou gere antes o mês da Entidade 1" },
    };
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    // Entity 3, alone in its court code, has its balance, so the group of code 10 is the only one
    // missing.
    mesFechado(2, 3);
    // Entity 2 shares court code 10 with entity 1; the group's journal of February is empty.
    for (int empresa : { 1, 2, 3 })
        base.insert("DESDIS", { { "EMPRESA", empresa } });
    // Holds for both cases, though only the second one is expected to ask.
    responde("Deseja recalcular", Dlg::ResultNo);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes what an earlier case or its recalculation left; entity 3's rows stay, since both
        // cases need them.
        base.connection().exec("DELETE FROM CONPLA_TCE_MES WHERE UG <> 3");
        // A stored month of the run's own entity is what brings up the recalculation question. The
        // No then keeps the group from being computed.
        if (c.saldoDaEntidade)
            saldo(2, 2, "111110100", 10, 0, 0);
        auto &m = dm(2);
        // dm() returns the same module in both cases, so the log and the questions of the first
        // would otherwise be counted in the second.
        m.limpaTela();
        DialogService::clearHistory();
        m.ENTIDADE = QString::fromLatin1(c.entidade);
        m.GERA_CODIGO_TRESKA = true;
        pacote(1);
        EXPECT_FALSE(GeraContasContabeis(m));
        EXPECT_EQ(log(), QStringList({ c.texto + ".", "" }));
        EXPECT_TRUE(perguntas().contains(c.texto + "!!!\rDeseja continuar mesmo assim?"))
            << perguntas().join('\n').toStdString();
        EXPECT_EQ(perguntas().join('\n').contains("Deseja recalcular"), c.saldoDaEntidade);
        EXPECT_FALSE(existe("BALANCETE-CONJUNTO_2024_02_Fevereiro_CONTA-CONTABIL_A.XML"));
    }
}

TEST_F(ContasContabeisTest, FinalClosingFiltersZeroLinesAndRenamesTheRoot)
{
    mesFechado(14, 1);
    conta("821110000", "S", "C", { "800000000", "821110000" });
    conta("821110100", "A", "C", { "800000000", "821110000", "821110100" });
    conta("800000000", "S", "C", { "800000000" });
    conta("711110000", "S", "D", { "711110000" });
    conta("711110100", "A", "D", { "711110000", "711110100" });
    saldo(14, 1, "800000000", 0, 0, 0);
    saldo(14, 1, "821110000", 0, 0, 0);
    saldo(14, 1, "821110100", 0, 0, 0);
    saldo(14, 1, "711110000", 0, 0, 0);
    // A zero line that neither of the two forcing rows below names.
    saldo(14, 1, "200000000", 0, 0, 0);
    // A closing detail of 821110100 forces its three levels; a journal balance under 7111 forces 711110000.
    base.insert("ADP_CCR_CONTRATOS",
        { { "CODIGO", 0 }, { "ENTIDADE_PLAV", 1 }, { "MES", "14" }, { "EXERC", "2024" },
            { "CONTACONTABIL", "821110100" } });
    // The posting is on the child 711110100, which has no row in the month's balances, while the
    // line it forces is that of its parent 711110000.
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", 1 }, { "UG", 1 }, { "BALCO", "711110100" }, { "DATAE", QDate(2024, 3, 1) },
            { "IE", 1 }, { "DEBIT", V(10) }, { "CREDI", V(0) } });
    // A closing month stops when it finds no closing entry. This one satisfies that check, and its
    // zero amounts leave the balances as they are.
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", 2 }, { "UG", 1 }, { "BALCO", "211110100" }, { "DATAE", QDate(2024, 12, 31) },
            { "IE", 34 }, { "DEBIT", V(0) }, { "CREDI", V(0) }, { "EVENTO", "4.0.0.1" } });
    auto &m = dm(14);
    EXPECT_TRUE(GeraContasContabeis(m));
    confereGolden(QStringLiteral("BALANCETE-ISOLADO_2024_14_14º Encerramento Final_CONTA-CONTABIL_A.XML"),
        QStringLiteral("balancete_14.xml"));
    EXPECT_EQ(logsPCASP("14"), 1);
}

TEST_F(ContasContabeisTest, PartialClosingKeyAndDocumentType)
{
    mesFechado(13, 1);
    // Unlike the entry of the final closing test, this one has no EVENTO, and month 13 accepts it.
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", 2 }, { "UG", 1 }, { "BALCO", "211110100" }, { "DATAE", QDate(2024, 12, 31) },
            { "IE", 34 }, { "DEBIT", V(0) }, { "CREDI", V(0) } });
    auto &m = dm(13);
    EXPECT_TRUE(GeraContasContabeis(m));
    const QByteArray bytes
        = arquivo("BALANCETE-ISOLADO_2024_13_13º Encerramento Parcial_CONTA-CONTABIL_A.XML");
    // The space after the name makes sure that the element name ends at 13 and that something
    // follows it inside the tag.
    EXPECT_TRUE(bytes.contains("<BalanceteContabilGeral_13 "));
    EXPECT_TRUE(bytes.contains("</BalanceteContabilGeral_13>"));
    EXPECT_TRUE(bytes.contains("BALANCETE-ISOLADO-ENCERRAMENTO-13-CONTA-CONTABIL"));
    EXPECT_TRUE(bytes.contains("TRESKA_CONTASCONTABEIS_13_2024_A.XSD"));
}

TEST_F(ContasContabeisTest, ClosingMonthStopsOnMissingOrOldClosingEntries)
{
    mesFechado(13, 1);
    auto &m = dm(13);
    EXPECT_FALSE(GeraContasContabeis(m));
    EXPECT_EQ(log(),
        QStringList({ "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível "
                      "calcular o balancete!" }));

    // log() reads the whole memo, so the first run's line would shift the indexes and the count of
    // six checked below.
    memo->clear();
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", 2 }, { "UG", 1 }, { "BALCO", "211110100" }, { "DATAE", QDate(2024, 12, 31) },
            { "IE", 34 }, { "DEBIT", V(0) }, { "CREDI", V(0) }, { "EVENTO", "4.0.0.2" } });
    EXPECT_FALSE(GeraContasContabeis(m));
    ASSERT_EQ(log().size(), 6);
    EXPECT_EQ(log()[1],
        QStringLiteral("ATENÇÃO: DEVIDO ALGUNS AJUSTES FEITOS PELO TCE-SP NOS BALANCETES DE FINALIZAÇÃO "));
    EXPECT_EQ(log()[0], QString(74, '-'));
    EXPECT_FALSE(existe("BALANCETE-ISOLADO_2024_13_13º Encerramento Parcial_CONTA-CONTABIL_A.XML"));
}

TEST_F(ContasContabeisTest, UnbalancedTotalsWriteTheFileAndFailTheRun)
{
    mesFechado(5, 1);
    // A second row for an account that mesFechado() already filled: the openings now add up to
    // 1510 - 1500 - 150 + 150 = 10.
    saldo(5, 1, "111110100", 10, 0, 0);
    auto &m = dm(5);
    // True says only that the file was written; the imbalance shows in the log, the dialog and the
    // status of the second list row.
    EXPECT_TRUE(GeraContasContabeis(m));
    const QString texto
        = "O total do Saldo inicial do balancete está diferente de zero! Entre no diário treska, "
          "anexos, e confira o balancete!";
    EXPECT_EQ(log(), QStringList({ "ERRO: " + texto }));
    EXPECT_TRUE(perguntas().contains(texto));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_EQ(lista->topLevelItem(1)->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema);
    EXPECT_FALSE(arquivo("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML").isEmpty());
}

TEST_F(ContasContabeisTest, WithoutRowsTheIsolatedMonthIsRecalculatedWithoutAsking)
{
    // The two rows are the sides of one posting, hence the same SEQUENCIA. With no stored balance
    // for May, the 80.00 found in the file can come only from the roll-up.
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", 1 }, { "UG", 1 }, { "BALCO", "111110100" }, { "DATAE", QDate(2024, 5, 10) },
            { "IE", 1 }, { "DEBIT", V(80) }, { "CREDI", V(0) } });
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", 1 }, { "UG", 1 }, { "BALCO", "211110100" }, { "DATAE", QDate(2024, 5, 10) },
            { "IE", 1 }, { "DEBIT", V(0) }, { "CREDI", V(80) } });
    auto &m = dm(5);
    EXPECT_TRUE(GeraContasContabeis(m)) << log().join('\n').toStdString();
    EXPECT_FALSE(perguntas().join('\n').contains("Deseja recalcular"));
    const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    EXPECT_TRUE(bytes.contains("<ContaContabil>111110100</ContaContabil>"));
    EXPECT_TRUE(bytes.contains("<MovimentoDebito>80.00</MovimentoDebito>"));
}

TEST_F(ContasContabeisTest, RollUpFailureIsLoggedAndWritesNoFile)
{
    // Replaces the roll-up that the fixture's constructor installed. No balance is stored, so the
    // builder calls it without a question. An ordinary exception ends as a log line and a false
    // result, whereas a lost connection, in the next test, reaches the caller.
    ConstrutoresMensais::instancia().CalculaBalancete
        = [](int, int, const QString &) { throw std::runtime_error("Lançamento sem conta no plano: 999"); };
    auto &m = dm(5);
    EXPECT_FALSE(GeraContasContabeis(m));
    EXPECT_EQ(log(), QStringList({ "ERRO: Lançamento sem conta no plano: 999" }));
    EXPECT_FALSE(existe("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML"));
}

// A connection lost during the trial balance ends the run: the builder shows no box of its own (the
// user read "Atenção: connection shutdown" before the application's Portuguese message).
TEST_F(ContasContabeisTest, ALostConnectionEndsTheRunWithoutABoxOfItsOwn)
{
    mesFechado(5, 1);
    // DM is read when the hook runs, which is after dm() has made it. The captured `this` stays
    // valid because the fixture's destructor clears the hook.
    ConstrutoresMensais::instancia().CalculaBalancete
        = [this](int, int, const QString &) { fixture::cortaConexao(base, DM->Conexao); };
    auto &m = dm(5);
    // With balances stored for the month the builder asks first, and only a Yes leads it to the
    // hook that cuts the connection.
    responde("Deseja recalcular", Dlg::ResultYes);
    DialogService::clearHistory();
    try {
        GeraContasContabeis(m);
        // Without this line a run that throws nothing would pass the test unnoticed.
        ADD_FAILURE() << "the trial balance went on without its connection";
    } catch (const db::ConnectionLost &e) {
        EXPECT_TRUE(e.error().isConnectionLost()) << e.error().message().toStdString();
    }
    for (const DialogRequest &r : DialogService::history())
        EXPECT_TRUE(r.text.startsWith(QStringLiteral("Deseja recalcular"))) << r.text.toStdString();
    EXPECT_FALSE(existe("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML"));
}

TEST_F(ContasContabeisTest, ConfirmedCancelWritesNoFile)
{
    mesFechado(5, 1);
    auto &m = dm(5);
    m.BtnGerarTag = 1;
    // Questions without a scripted answer get No, so the Yes has to be listed for the cancel to be
    // confirmed.
    responde("Cancelar?", Dlg::ResultYes);
    EXPECT_FALSE(GeraContasContabeis(m));
    EXPECT_FALSE(existe("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML"));
    EXPECT_EQ(logsPCASP("05"), 0);
}

// A trial balance that cannot be written is not shown as written: the row marks the problem, the
// file error goes to the run with its reason, for its end box (no box of the builder's own), and the
// file is not recorded.
TEST_F(ContasContabeisTest, AnUnwritableFileMarksItsRowAndLogsWhy)
{
    mesFechado(5, 1);
    auto &m = dm(5);
    const QString nome = QStringLiteral("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    ASSERT_TRUE(QDir(saida.path()).mkdir(nome)); // a folder in the file's place
    DialogService::clearHistory();
    try {
        GeraContasContabeis(m);
        ADD_FAILURE() << "no file error";
    } catch (const FileCreateError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("o nome é de uma pasta"));
    }
    for (const DialogRequest &r : DialogService::history())
        EXPECT_FALSE(r.text.contains(QStringLiteral("o nome é de uma pasta"))) << r.text.toStdString();
    // With an empty list the index below would be -1 and the item null, so the test stops here
    // instead.
    ASSERT_GT(lista->topLevelItemCount(), 0);
    QTreeWidgetItem *linha = lista->topLevelItem(lista->topLevelItemCount() - 1);
    EXPECT_EQ(linha->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema) << linha->text(0).toStdString();
    EXPECT_EQ(logsPCASP("05"), 0);
}

TEST(NaturezaSaldo, SignThenChartSideThenFirstDigit)
{
    // The cases set the rules against each other. A balance other than zero goes by its sign: 0.01
    // gives "D" although both the chart side and the digit 2 say "C". At zero the chart side wins
    // over the digit, so "C" on 111 gives "C". With no side either, 1 and 5 give "D", 2 and 8 give
    // "C", and 9 gives an empty text.
    const struct
    {
        double valor;
        const char *dc;
        const char *balco;
        const char *natureza;
    } casos[] = {
        { -150, "D", "111", "C" },
        { 0.01, "C", "211", "D" },
        { 0, "C", "111", "C" },
        { 0, "", "111", "D" },
        { 0, "", "211", "C" },
        { 0, "", "522", "D" },
        { 0, "", "822", "C" },
        { 0, "", "911", "" },
    };
    for (const auto &c : casos)
        EXPECT_EQ(NaturezaSaldo(db::Money::fromDouble(c.valor), c.dc, c.balco), c.natureza)
            << c.balco << c.valor;
}

} // namespace

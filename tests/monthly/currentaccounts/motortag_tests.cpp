// The tag engine on tag 1 over one entity's year: January with the opening postings, later months with
// the continuity check (found, differs, not found), the zero purge, the inverted nature, re-runs,
// a failing apply, a cancel, the part boxes and the closing month.
#include "correntestest.h"

#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/currentaccounts/conferenciasdiario.h"
#include "monthly/currentaccounts/contextocontascorrentes.h"

#include "db/query.h"

namespace {

// Logged when a group has an opening balance but the month before has no stored row to compare it
// with. The 1000.00 is the fixture's posting of January 1st.
const QString Abertura = QStringLiteral(
    "DISPONIBILIDADE(1): AGRUPAMENTO (UG: 1, CONTA: 111110100, FONTE: 01, VINCULO: 1100000) COM SALDO: 1000.00 E NÃO "
    "ENCONTRANDO NO XML ANTERIOR!");

// Fixture with one account of tag 1 and three sources. Source 01 closes January at 1150, February
// at 1140 and March at 1145, and these figures return in most tests below. Source 03 ends on the
// credit side and source 02 has only zeros. Changing a posting in the constructor shifts the
// expected values and the golden file.
class MotorTagTest : public CorrentesTest
{
protected:
    MotorTagTest()
    {
        conta("111110100", "(1)", "D", true);
        const QVariantMap a { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "0000" } };
        lanca("111110100", QDate(2024, 1, 1), 1, 1000, 0, a);
        lanca("111110100", QDate(2024, 1, 15), 4, 200, 0, a);
        lanca("111110100", QDate(2024, 1, 20), 4, 0, 50, a);
        lanca("111110100", QDate(2024, 1, 10), 4, 0, 300, { { "FONGRUPO", "03" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "0000" } });
        lanca("111110100", QDate(2024, 1, 12), 4, 0, 0, { { "FONGRUPO", "02" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "0000" } });
        lanca("111110100", QDate(2024, 2, 10), 4, 0, 10, a);
        lanca("111110100", QDate(2024, 3, 5), 4, 5, 0, a);
    }

    // Reads the stored row of one month and source, with the fields trimmed. No row gives an empty
    // map, and value() on it returns an empty string, so a missing row fails the comparisons
    // instead of crashing. Account and entity are not filtered and only the first row is returned,
    // so a test that could store several rows for a source has to count them as well.
    QMap<QString, QString> linha(const char *mes, const char *fonte)
    {
        db::Query q(base.connection(),
            QStringLiteral("SELECT SALDOINICIAL, NATINICIAL, MOVIMENTOCREDITO, MOVIMENTODEBITO, SALDOFINAL, NATFINAL, "
                           "ENTIDADE_PLAV, ENTIDADE_TRESKA, CODIGOAPLICACAO FROM ADP_CCR_DISPONIBILIDADE "
                           "WHERE MES = :M AND FONTERECURSOS = :F"));
        q.bind("M", mes);
        q.bind("F", fonte);
        q.open();
        QMap<QString, QString> r;
        if (!q.eof())
            for (const auto &d : q.fieldDefs())
                r.insert(d.name, q.field(d.name).asString().trimmed());
        return r;
    }
};

// The journal reading of January includes the 1000 posted on the 1st. It has to come out as
// SALDOINICIAL and not also as movement: the debit is 200, not 1200, and 1000 + 200 - 50 gives
// 1150.
TEST_F(MotorTagTest, JanuaryTakesTheOpeningOutOfTheMovementAndReportsWhatHasNoHistory)
{
    ASSERT_TRUE(gera(1, { 1 }));
    const auto a = linha("01", "01");
    EXPECT_EQ(a.value("SALDOINICIAL"), "1000.00");
    EXPECT_EQ(a.value("NATINICIAL"), "D");
    EXPECT_EQ(a.value("MOVIMENTODEBITO"), "200.00");
    EXPECT_EQ(a.value("MOVIMENTOCREDITO"), "50.00");
    EXPECT_EQ(a.value("SALDOFINAL"), "1150.00");
    EXPECT_EQ(a.value("NATFINAL"), "D");
    EXPECT_EQ(a.value("ENTIDADE_TRESKA"), "10");
    EXPECT_EQ(a.value("CODIGOAPLICACAO"), "1100000");
    // The all-zero key is purged; the credit key keeps its nature letter.
    EXPECT_TRUE(linha("01", "02").isEmpty());
    // Source 03 opens at zero, so its opening nature falls back on the account's own side, D; the
    // 300 credit then makes the final nature C.
    EXPECT_EQ(linha("01", "03").value("NATFINAL"), "C");
    EXPECT_EQ(linha("01", "03").value("NATINICIAL"), "D");

    const QStringList l = log();
    EXPECT_TRUE(l.contains(Abertura)) << l.join('\n').toStdString();
    // The position is kept because the order of the log lines matters: the warning comes first,
    // then the solution text, which a line of 101 asterisks and a blank line close.
    const int n = int(l.indexOf(QStringLiteral(
        "DISPONIBILIDADE(1): AGRUPAMENTO (UG: 1, CONTA: 111110100, FONTE: 03, VINCULO: 1100000) COM SALDO FINAL DE "
        "300.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!")));
    ASSERT_GE(n, 0) << l.join('\n').toStdString();
    const int s = int(l.indexOf(QStringLiteral(
        "SOLUÇÃO: ENTRE NO MÓDULO LOMVIRA, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
        "<DISPONIBILIDADE FINANCEIRA>\" E EFETUE OS DEVIDOS ACERTOS")));
    ASSERT_GT(s, n);
    EXPECT_EQ(l.value(s + 1), QString(101, '*'));
    EXPECT_EQ(l.value(s + 2), "");
    // The second argument of nomeArquivo is the part, with 0 for the whole document; this compares
    // the file of part 1.
    confereGolden(nomeArquivo(1, 1), "tag01_janeiro.xml");
}

TEST_F(MotorTagTest, ContinuityFoundDiffersAndComparesTheNature)
{
    ASSERT_TRUE(gera(1, { 1 }));
    // The log is not emptied between runs, so its size marks where the next run's lines begin.
    const int antes = int(log().size());
    ASSERT_TRUE(gera(2, { 1 }));
    // A matching balance is silent. February's opening of 1150 equals January's stored final
    // balance, so the run adds no line at all.
    EXPECT_EQ(log().size(), antes) << log().mid(antes).join('\n').toStdString();
    EXPECT_EQ(linha("02", "01").value("SALDOINICIAL"), "1150.00");
    EXPECT_EQ(linha("02", "01").value("SALDOFINAL"), "1140.00");

    // Only the stored history is altered. March still computes its opening of 1140 from the
    // journal, so the message shows the stored 999.00 first and the journal's 1140.00 second.
    base.connection().exec("UPDATE ADP_CCR_DISPONIBILIDADE SET SALDOFINAL = 999 WHERE MES = '02'");
    ASSERT_TRUE(gera(3, { 1 }));
    EXPECT_TRUE(log().contains(QStringLiteral(
        "DISPONIBILIDADE(1): SALDO DO XML ANTERIOR (999.00) DIFERENTE DO SALDO DO DIÁRIO (1140.00) (UG: 1, CONTA: "
        "111110100, FONTE: 01, VINCULO: 1100000)!")))
        << log().join('\n').toStdString();

    // Same amount on the other side is a difference too.
    base.connection().exec("UPDATE ADP_CCR_DISPONIBILIDADE SET SALDOFINAL = 1140, NATFINAL = 'C' WHERE MES = '02'");
    const int depois = int(log().size());
    ASSERT_TRUE(gera(3, { 1 }));
    // The amounts in the message are equal because it does not print the natures; the stored C
    // against the journal's D is the whole difference.
    EXPECT_TRUE(log().mid(depois).contains(QStringLiteral(
        "DISPONIBILIDADE(1): SALDO DO XML ANTERIOR (1140.00) DIFERENTE DO SALDO DO DIÁRIO (1140.00) (UG: 1, CONTA: "
        "111110100, FONTE: 01, VINCULO: 1100000)!")));
}

// The first run is already March, with no January or February rows stored, and SALDOFINAL is still
// 1145.00: balances come from the journal, while the history serves the comparison.
TEST_F(MotorTagTest, RerunReplacesTheMonthAndAFailedApplyKeepsIt)
{
    ASSERT_TRUE(gera(3, { 1 }));
    ASSERT_TRUE(gera(3, { 1 }));
    // One row after two runs shows that the rerun replaces and does not append. Source 01 is the
    // only one with a March entry; source 03 keeps a balance from January but gets no row here.
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "MES = '03'"), 1);
    EXPECT_EQ(linha("03", "01").value("SALDOFINAL"), "1145.00");

    base.connection().exec("CREATE EXCEPTION TESTE_RECUSA 'linha recusada'");
    // The trigger makes the database itself refuse one source, so the failure arises while the
    // rows are being written and not in the tag's own checks.
    base.connection().exec("CREATE TRIGGER TESTE_RECUSA_BI FOR ADP_CCR_DISPONIBILIDADE ACTIVE BEFORE INSERT POSITION 5 AS "
                           "BEGIN IF (NEW.FONTERECURSOS = '99') THEN EXCEPTION TESTE_RECUSA; END");
    lanca("111110100", QDate(2024, 3, 6), 4, 0, 1, { { "FONGRUPO", "99" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "0000" } });
    // The result is not asserted; what counts is the log, which carries both the tag's message and
    // the database's text, and the rows left behind.
    gera(3, { 1 });
    EXPECT_TRUE(log().contains(
        QStringLiteral("DISPONIBILIDADE(1): ERRO AO GRAVAR A TABELA DE DISPONIBILIDADE (ADP_CCR_DISPONIBILIDADE)!")));
    EXPECT_TRUE(log().join('\n').contains(QStringLiteral("linha recusada"))) << log().join('\n').toStdString();
    // The count covers the whole month: no row may be lost to the failed replacement, and no row
    // of source 99 may remain.
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "MES = '03'"), 1);
    EXPECT_EQ(linha("03", "01").value("SALDOFINAL"), "1145.00");
}

TEST_F(MotorTagTest, ACancelWritesNoFileAndKeepsTheRows)
{
    ASSERT_TRUE(gera(3, { 1 }));
    // The earlier run wrote this same file. Without removing it, the check below could not tell
    // whether the cancelled run had written one.
    QFile::remove(saida.filePath(nomeArquivo(3, 1)));
    // The answer is queued before the run starts, so that the cancel question finds a Yes waiting.
    respostas.append({ "Cancelar?", int(Dlg::ResultYes) });
    dm(3).BtnGerarTag = 1;
    for (int p = 0; p < 7; ++p)
        caixas[p]->setChecked(p == 0);
    // The builder is called directly after the boxes are set by hand, with only part 1 marked.
    EXPECT_FALSE(ConstrutoresMensais::instancia().contasCorrentes(*m_mensais));
    EXPECT_FALSE(QFile::exists(saida.filePath(nomeArquivo(3, 1))));
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "MES = '03'"), 1);
}

TEST_F(MotorTagTest, PartBoxesAllOrExactlyOne)
{
    // Two marked parts are refused before any file is written. The single PCASP_LOG row counted at
    // the end therefore belongs to the full run alone, whose file carries no part suffix.
    EXPECT_FALSE(gera(3, { 1, 2 }));
    EXPECT_TRUE(perguntas().contains("Marcar apenas 1 parte por vez!"));
    EXPECT_FALSE(QFile::exists(saida.filePath(nomeArquivo(3, 1))));
    EXPECT_TRUE(gera(3));
    EXPECT_TRUE(QFile::exists(saida.filePath(nomeArquivo(3, 0))));
    EXPECT_EQ(base.count("PCASP_LOG", "REF = '03' AND TIPO_LANC = 'XML_CORRENTE'"), 1);
}

// Month 14 opens with the balance up to entry kind 33, here 1150 - 10 + 5 = 1145, and the closing
// entry of kind 34 credits the same amount, leaving zero.
TEST_F(MotorTagTest, ClosingMonthTakesTheRunEntitysClosingDate)
{
    lanca("111110100", QDate(2024, 12, 31), 34, 0, 1145,
        { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "0000" } });
    // Another entity's earlier closing entry must not end the period.
    lanca("111110100", QDate(2024, 11, 30), 34, 0, 0, { { "UG", 2 } });
    // If entity 2's entry set the end of the period, it would stop at November 30th, the December
    // 31st credit would fall outside, and the movement would be 0.00 instead of 1145.00.
    ASSERT_TRUE(gera(14, { 1 }));
    const auto a = linha("14", "01");
    EXPECT_EQ(a.value("SALDOINICIAL"), "1145.00");
    EXPECT_EQ(a.value("MOVIMENTOCREDITO"), "1145.00");
    EXPECT_EQ(a.value("MOVIMENTODEBITO"), "0.00");
    EXPECT_EQ(a.value("SALDOFINAL"), "0.00");
    // The name is spelled out because a closing month puts its own title where the others have the
    // month's name. The part suffix follows the extension.
    const QByteArray xml = arquivo(QStringLiteral("BALANCETE-ISOLADO_2024_14_14º Encerramento Final_CONTAS-CORRENTES_A.XML_Parte1"));
    EXPECT_TRUE(xml.contains("TRESKA_CONTASCORRENTES_14_2024_A.XSD"));
    EXPECT_TRUE(xml.contains("BALANCETE-ISOLADO-ENCERRAMENTO-14-CONTA-CORRENTE"));
}

// The fixture's postings are of kinds 1 and 4 only, so there is no closing entry to take a date
// from and the run stops with a message.
TEST_F(MotorTagTest, ClosingMonthWithoutClosingEntryWritesNothing)
{
    EXPECT_FALSE(gera(13, { 1 }));
    EXPECT_TRUE(perguntas().contains(QStringLiteral("Não foi encontrado nenhum lançamento de finalização! Portanto não será "
                                                    "possível calcular o balancete!")));
}

} // namespace

namespace {

// Separate from MotorTagTest so that the fixture's postings stay out of the journal; the checks
// are called directly, with a context filled in by hand.
class ConferenciasTest : public CorrentesTest
{
};

TEST_F(ConferenciasTest, RoutineLockAndCommittedExpenseAgainstTheJournal)
{
    ContextoContasCorrentes ctx;
    ctx.AnoExercicio = QStringLiteral("2024");
    ctx.mes = 5;
    const FiltrosContasCorrentes f = MontaFiltros(5, 2024, {}, true, false);
    ctx.inicio = f.inicio;
    ctx.fim = f.fim;
    // The lock date is one month short of the period's last day, May 31st, so the check refuses
    // and names the date required.
    base.connection().exec("UPDATE TABEMPRESA SET TRAVA = '2024-04-30' WHERE EMPRESA = 1");
    TdmMensais &d = dm(5);
    EXPECT_FALSE(ConfereTravaDiario(d, ctx));
    EXPECT_TRUE(log().contains("PELO MENOS ATÉ O DIA 31/05/2024"));
    EXPECT_TRUE(perguntas().contains(
        QStringLiteral("XML não pode ser Gerado! Efetue o lançamento de Rotina do diário pelo menos até o dia 31/05/2024!")));
    // The same lock passes for month 13, so the routine lock does not hold back this closing
    // month. From here on the month is 13, but ctx keeps May's inicio and fim.
    ctx.mes = 13;
    EXPECT_TRUE(ConfereTravaDiario(d, ctx));

    base.insert("DESDIS", { { "EMPRESA", 1 }, { "FICHA", 7 }, { "EXTRA", "N" } });
    // The expense is 1234.564 and the journal's debit 1234.56: a remainder below half a cent must
    // not count as a difference.
    base.insert("DESPES", { { "PKEMP", 1 }, { "FICHA", 7 }, { "DATAE", QDate(2024, 5, 3) }, { "TPEM", "OR" },
                              { "VADEM", QVariant::fromValue(db::Money::fromDouble(1234.564)) } });
    lanca("522920101", QDate(2024, 5, 3), 4, 1234.56, 0);
    EXPECT_TRUE(ConfereDespesasDiario(d, ctx));
    // The second entry brings the journal to 2234.56 against 1234.56 in the expenses. Both totals
    // are logged with a comma for decimals, unlike the tag messages.
    lanca("522920101", QDate(2024, 5, 4), 4, 1000, 0);
    EXPECT_FALSE(ConfereDespesasDiario(d, ctx));
    EXPECT_TRUE(log().contains(QStringLiteral("MODULO CONTAS        =1.234,56")));
    EXPECT_TRUE(log().contains(QStringLiteral("MÓDULO DIÁRIO-TRESKA =2.234,56")));
    // The amounts still differ, yet the check passes: with no entity selected it does not apply.
    d.ENTIDADE.clear();
    EXPECT_TRUE(ConfereDespesasDiario(d, ctx));
}

} // namespace

namespace {

TEST_F(MotorTagTest, CourtCodeWithoutLocalEntityKeepsTheRunsEntity)
{
    // No budget register names entity 1: the code's local entity is unknown.
    TdmMensais &d = dm(1);
    d.GERA_CODIGO_TRESKA = true;
    d.CAMPO_ENTIDADE_TRESKA = QStringLiteral(" TABEMPRESA.CODTRESKA ");
    ASSERT_TRUE(gera(1, { 1 }));
    // An unknown local entity must not be stored as 0. The two rows are sources 01 and 03, source
    // 02 being purged, and both fall under the run's entity 1.
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "ENTIDADE_PLAV = 0"), 0);
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "ENTIDADE_PLAV = 1"), 2);
}

// Entity 2 has no journal entry, only this stored row, so its presence in the file shows that a
// joint document is written from the history table. The run must also leave that row in place when
// it replaces entity 1's.
TEST_F(MotorTagTest, JointPackageWritesEveryEntitysStoredRowsOfTheMonth)
{
    base.insert("ADP_CCR_DISPONIBILIDADE",
        { { "CODIGO", 0 }, { "ENTIDADE_PLAV", 2 }, { "ENTIDADE_TRESKA", 20 }, { "MES", "01" }, { "EXERC", "2024" },
            { "CONTACONTABIL", "111110100" }, { "FONTERECURSOS", "05" }, { "SALDOINICIAL", 0 }, { "NATINICIAL", "D" },
            { "MOVIMENTOCREDITO", 0 }, { "MOVIMENTODEBITO", 7 }, { "SALDOFINAL", 7 }, { "NATFINAL", "D" } });
    TdmMensais &d = dm(1);
    d.CONJUNTO = true;
    d.ComboTipoIndex = 1;
    ASSERT_TRUE(gera(1, { 1 }));
    const QByteArray xml = arquivo(nomeArquivo(1, 1));
    EXPECT_TRUE(xml.contains("<Entidade>20</Entidade>"));
    // Sources 01 and 03 of entity 1 plus source 05 of entity 2.
    EXPECT_EQ(xml.count("<DisponibilidadeFinanceira>"), 3);
}

// Storing, deleting and reading must agree on which entity stands for the group. If the delete
// used another one, the second run would leave two rows for source 01.
TEST_F(MotorTagTest, CourtCodeGroupStoresDeletesAndReadsUnderOneEntity)
{
    base.insert("TABEMPRESA", { { "EMPRESA", 2 }, { "NOME", "CÂMARA" }, { "TIPO", 2 }, { "CODTRESKA", 10 } });
    for (int e : { 1, 2 })
        base.insert("DESDIS", { { "EMPRESA", e } });
    lanca("111110100", QDate(2024, 1, 16), 4, 40, 0,
        { { "UG", 2 }, { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "0000" } });
    TdmMensais &d = dm(1);
    d.GERA_CODIGO_TRESKA = true;
    d.CAMPO_ENTIDADE_TRESKA = QStringLiteral(" TABEMPRESA.CODTRESKA ");
    ASSERT_TRUE(gera(1, { 1 }));
    ASSERT_TRUE(gera(1, { 1 }));
    // Both entities of court code 10 in one row per key, under entity 1, once.
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "FONTERECURSOS = '01'"), 1);
    // Entity 1 debits 200 and entity 2 debits 40 on the same key, and the file has to show the
    // same 240 as the row.
    EXPECT_EQ(linhas("ADP_CCR_DISPONIBILIDADE", "ENTIDADE_PLAV = 1 AND ENTIDADE_TRESKA = 10 AND MOVIMENTODEBITO = 240"), 1)
        << linha("01", "01").values().join(QStringLiteral(" ")).toStdString();
    EXPECT_TRUE(arquivo(nomeArquivo(1, 1)).contains("<MovimentoDebito>240.00</MovimentoDebito>"));
}

} // namespace

// Every group of the month is a history row, stored many to a statement in the order the file lists
// them (CODIGO numbers them as they are inserted).
TEST_F(MotorTagTest, MoreHistoryRowsCostStatementsByBatchNotByRowAndKeepTheirOrder)
{
    // An entity with a budget, as every real one: the run finds its court code among the entities it
    // read once, not by a statement per row.
    base.insert("DESORC", { { "EMPRESA", 1 } });
    // Adds the given number of new groups, runs January and returns the statements used and the
    // rows stored. The detail code is built from m_sequencia so that the groups are distinct, also
    // between the two calls; the second run therefore holds the first one's groups as well.
    const auto janeiro = [&](int grupos) {
        for (int i = 0; i < grupos; ++i)
            lanca("111110100", QDate(2024, 1, 3), 4, 10 + i, 0,
                { { "FONGRUPO", "01" }, { "VINGRUPO", "110" },
                    { "VINCODIGO_DET", QStringLiteral("%1").arg(100 + m_sequencia, 4, 10, QLatin1Char('0')) } });
        // Taken after the postings, so their own inserts are not counted.
        const quint64 antes = db::Query::executados();
        EXPECT_TRUE(gera(1, { 1 })) << log().join(QLatin1Char('|')).toStdString();
        // Braces evaluate their members from left to right, so the difference is taken before
        // linhas runs its own query. A plain function call would not guarantee that order.
        return std::pair { db::Query::executados() - antes, linhas("ADP_CCR_DISPONIBILIDADE", "MES = '01'") };
    };
    const auto [poucos, linhasPoucas] = janeiro(2);
    const auto [muitos, linhasMuitas] = janeiro(80);
    // Makes sure the second run really stored many more rows; otherwise the limit below would
    // prove nothing.
    ASSERT_GE(linhasMuitas - linhasPoucas, 78) << linhasPoucas << " rows, then " << linhasMuitas << ": " << log().join(QLatin1Char('|')).toStdString();
    // With 80 more rows the limit is 80 / 32 = 2 extra statements, while one insert per row would
    // need about 80. The signed casts keep the difference from wrapping should the second run use
    // fewer.
    EXPECT_LE(qint64(muitos) - qint64(poucos), (linhasMuitas - linhasPoucas) / 32) << poucos << " statements, then " << muitos;

    QStringList porCodigo;
    db::Query q(base.connection(), QStringLiteral("SELECT CODIGOAPLICACAO FROM ADP_CCR_DISPONIBILIDADE WHERE MES = '01' ORDER BY CODIGO"));
    for (q.open(); !q.eof(); q.next())
        porCodigo << q.field(0).asString().trimmed();
    // The local name hides the fixture's method, hence the explicit this.
    const QByteArray arquivo = this->arquivo(nomeArquivo(1, 1));
    QStringList noArquivo;
    const QByteArray marca = "<CodigoAplicacao>";
    // Collects the text between each opening tag and the next angle bracket, in document order; i
    // + 1 moves the search past the current match.
    for (qsizetype i = arquivo.indexOf(marca); i >= 0; i = arquivo.indexOf(marca, i + 1)) {
        const qsizetype inicio = i + marca.size();
        noArquivo << QString::fromLatin1(arquivo.mid(inicio, arquivo.indexOf('<', inicio) - inicio)).trimmed();
    }
    // Checked apart from the order, so that a missing row shows up as a wrong count.
    EXPECT_EQ(porCodigo.size(), linhasMuitas);
    EXPECT_EQ(porCodigo, noArquivo);
}

// Golden files and rules of the tags of parts 5 to 7 built on the shared engine: pre-commitment and
// used allocation (classification, agreement kind, zero rows), issued commitment and liquidation,
// the counter-entries with the suite's nature procedure, and the transfer tags.
#include "correntestest.h"

#include "db/query.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// A test registers an account under a tag with conta, posts to the journal with lanca, and runs a
// month for chosen parts with gera. Part 5 holds tags 26 and 27, part 6 holds tag 28, and part 7
// the later ones. The result is then read three ways: stored rows through linhas, log lines
// through the two helpers here, and the whole XML against a golden file. The helpers build
// complete rows, so that a test names just the field it varies.
class TagsDotacaoTransferenciaTest : public CorrentesTest
{
protected:
    // A budget row of the journal: units through CODLO, functional classification, source and code.
    static QVariantMap orcamento(const char *catec, QVariantMap extra = {})
    {
        // The raw values differ on purpose from what is stored: source "1" comes out as "01", and
        // group "110" with the padded code " 000" gives "110000".
        QVariantMap r { { "CODLO", "010203" }, { "CDFUNCAO", "04" }, { "CDSUBFUNCAO", "122" }, { "CDPROGRAMA", "0001" },
            { "CDPROJATIV", "2001" }, { "CDCATEC", catec }, { "FONGRUPO", "1" }, { "VINGRUPO", "110" },
            { "VINCODIGO_DET", " 000" } };
        // Inserting replaces the value of a key already there, so extra can override a default. A
        // null QVariant keeps the key and empties its value, which is how the tests leave a field
        // blank.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            r.insert(it.key(), it.value());
        return r;
    }
    // The date is a QVariant rather than a QDate so that a test can pass a null one.
    static QVariantMap empenho(const char *ndoc, const QVariant &data)
    {
        return { { "CODLO", "010203" }, { "NDOC", ndoc }, { "ANO_DOC", 2024 }, { "DATA_XML", data } };
    }
    // restos fills PERMITE_RESTOS. It matters for a code of kind S, which tag 27 accepts on a
    // remainder account when this is "S" and refuses when it is "N".
    void catec(const char *codigo, const char *tipo, const char *restos = "N")
    {
        // State and year belong to the row as well as the code. The year matches the 2024 postings
        // of these tests.
        plano.insert("TABCATEC",
            { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", codigo }, { "TIPO", tipo }, { "PERMITE_RESTOS", restos } });
    }
    // Matches one complete log entry, so the expected text must be exact to the last character.
    // For a fragment, or for text that spans entries, search textoLog instead.
    bool registrado(const QString &linha) const { return log().contains(linha); }
    QString textoLog() const { return log().join('\n'); }
};

// Part 5 writes both tags to one file, so a single golden file covers them. The postings mix
// accepted and refused classifications with zero amounts, because the two tags treat these
// differently.
TEST_F(TagsDotacaoTransferenciaTest, Part5PreCommitmentAndUsedAllocation)
{
    // The ten-digit 3.3.90.30.01.99 posted below is accepted through this eight-digit entry, yet
    // its row keeps all ten digits.
    catec("33903001", "A");
    catec("33909999", "S", "S");
    conta("622120000", "(26)", "C");
    conta("622130100", "(27)", "C");
    conta("531700000", "(27)", "C");
    lanca("622120000", QDate(2024, 3, 5), 4, 0, 300,
        orcamento("3.3.90.30.01.99",
            { { "PROCESSO", "12/2024" }, { "DATA_XML", QDate(2024, 3, 5) }, { "VINGRUPO", "001" }, { "VINCODIGO_DET", "7" } }));
    // All amounts zero: tag 26 keeps and writes the row.
    lanca("622120000", QDate(2024, 3, 6), 4, 0, 0,
        orcamento("3.3.90.39.00", { { "PROCESSO", "13/2024" }, { "DATA_XML", QDate(2024, 3, 6) } }));
    // The tag 27 postings to 622130100 each use another function (04, 10, 12). This keeps them in
    // separate current accounts, so the zero posting forms a row of its own and is not absorbed by
    // another.
    lanca("622130100", QDate(2024, 3, 7), 4, 0, 500, orcamento("3.3.90.30.01"));
    // A classification of kind S passes on a remainder account that allows it, not on another one.
    lanca("531700000", QDate(2024, 3, 8), 4, 0, 40, orcamento("3.3.90.99.99", { { "CONVENIO_TIPO", "1" } }));
    lanca("622130100", QDate(2024, 3, 9), 4, 0, 25, orcamento("3.3.90.99.99", { { "CDFUNCAO", "10" } }));
    lanca("622130100", QDate(2024, 3, 9), 4, 0, 0, orcamento("3.3.90.30.01", { { "CDFUNCAO", "12" } }));
    gera(3, { 5 });

    // Both rows count, the one with zero amounts included. The refused classification of process
    // 13/2024 does not keep its row out either.
    EXPECT_EQ(linhas("ADP_CCR_PREEMPENHO"), 2) << textoLog().toStdString();
    EXPECT_EQ(linhas("ADP_CCR_PREEMPENHO", "CLASSIFICACAO = '3390300199' AND FONTERECURSOS = '01' AND "
                                           "CODIGOAPLICACAO = '1100000' AND NUMPROCORGAO = '12/2024' AND "
                                           "DATAEMISSAO = '2024-03-05'"),
        1);
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOUTILIZADA"), 3); // the zero row is purged
    // The two rows are functions 04 and 10 of 622130100. Neither posting gives an agreement kind,
    // and the stored value is then "00"; the kind "1" of the 531700000 posting becomes "01".
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOUTILIZADA", "TIPOCONVENIO = '00' AND CODIGOAPLICACAO = '110000'"), 2);
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOUTILIZADA", "TIPOCONVENIO = '01' AND CONTACONTABIL = '531700000'"), 1);
    // 33903900 is not in the table. Tag 26 identifies the posting by its process number, while tag
    // 27 below quotes the classification with its dots.
    EXPECT_TRUE(registrado(QStringLiteral("(26)PREEMPENHO - ERRO: MÓDULO CONTAS-EMPENHO->(13/2024) CATEGORIA->33903900 "
                                          "INVÁLIDA PARA TRESKA OU NECESSÁRIO O DESDOBRO!)")))
        << textoLog().toStdString();
    EXPECT_TRUE(registrado(QStringLiteral("(27)DOTAÇÃOUTILIZADA - ERRO: MÓDULO CONTAS->(3.3.90.99.99) CATEGORIA->33909999 "
                                          "INVÁLIDA PARA TRESKA OU NECESSÁRIO O DESDOBRO!)")));
    // Counting all refusals proves that the accepted rows left none: the ten-digit code of tag 26
    // and the kind S code on 531700000.
    EXPECT_EQ(textoLog().count(QStringLiteral("INVÁLIDA PARA TRESKA")), 2);
    confereGolden(nomeArquivo(3, 5), "tags26e27_marco.xml");
}

// The expense classification by tag, account and the court's kind: tag 26 looks the code up only,
// tag 27 lets a summary code (kind S) pass on remainder accounts (53, 895, 896) that allow it.
TEST_F(TagsDotacaoTransferenciaTest, ClassificationCasesByTagAndAccount)
{
    catec("33903001", "A");
    catec("33909999", "S", "S");
    catec("33909998", "S", "N");
    struct Caso
    {
        const char *conta, *tag, *catec;
        bool aceita;
    };
    // Each case has its own account, so its stored row can be found by account alone. The pairs to
    // compare are 33909999 on 531700000 and on 622130100, where the account decides, and 33909999
    // and 33909998 on the 53 accounts, where PERMITE_RESTOS decides.
    const Caso casos[] = { { "622120000", "(26)", "3.3.90.30.01", true }, { "622120001", "(26)", "3.3.90.99.99", true },
        { "622120002", "(26)", "3.3.90.90.00", false }, { "531700000", "(27)", "3.3.90.99.99", true },
        { "531700001", "(27)", "3.3.90.99.98", false }, { "895100000", "(27)", "3.3.90.99.99", true },
        { "896100000", "(27)", "3.3.90.99.99", true }, { "622130100", "(27)", "3.3.90.99.99", false },
        { "622130101", "(27)", "3.3.90.30.01", true } };
    for (const Caso &c : casos) {
        conta(c.conta, c.tag, "C");
        // The process carries the account number because tag 26's refusal quotes the process. That
        // makes each of its lines unique to one case.
        lanca(c.conta, QDate(2024, 3, 5), 4, 0, 10,
            orcamento(c.catec, { { "PROCESSO", c.conta }, { "DATA_XML", QDate(2024, 3, 5) } }));
    }
    gera(3, { 5 });
    // Tag 27's line names the classification, not the account: refusals are counted per line.
    QMap<QString, int> recusas;
    // Cases that share a message add up under one key. For 33909999 under tag 27 the three
    // remainder accounts add 0 and 622130100 adds 1, so exactly one line is expected. An accepted
    // case still creates its key, with 0, so that the absence of its message is checked too.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.conta);
        const QString codigo = QString::fromLatin1(c.catec).remove(QLatin1Char('.'));
        // These are fragments without the tag prefix or the end of the message, so they are
        // counted in the joined log and not looked up as entries.
        const QString recusa = QLatin1String(c.tag) == QLatin1String("(26)")
            ? QStringLiteral("MÓDULO CONTAS-EMPENHO->(%1) CATEGORIA->%2 INVÁLIDA").arg(QLatin1String(c.conta), codigo)
            : QStringLiteral("MÓDULO CONTAS->(%1) CATEGORIA->%2 INVÁLIDA").arg(QLatin1String(c.catec), codigo);
        recusas[recusa] += c.aceita ? 0 : 1;
        // Stored whole and without its dots either way.
        const char *tabela = QLatin1String(c.tag) == QLatin1String("(26)") ? "ADP_CCR_PREEMPENHO" : "ADP_CCR_DOTACAOUTILIZADA";
        EXPECT_EQ(linhas(tabela, QStringLiteral("CONTACONTABIL = '%1' AND CLASSIFICACAO = '%2'").arg(QLatin1String(c.conta), codigo)),
            1);
    }
    const QString l = textoLog();
    for (auto it = recusas.cbegin(); it != recusas.cend(); ++it)
        EXPECT_EQ(l.count(it.key()), it.value()) << it.key().toStdString() << '\n' << l.toStdString();
}

TEST_F(TagsDotacaoTransferenciaTest, UsedAllocationInJanuaryAsksForTheApplicationCodeOfTheOpening)
{
    catec("33903001", "A");
    conta("622130100", "(27)", "C");
    // The third argument is 2 here and 4 in the other tests of this class; this is the posting
    // that draws the message about the opening entry. The agreement kind is two spaces, which must
    // count as empty.
    lanca("622130100", QDate(2024, 1, 2), 2, 0, 900,
        orcamento("3.3.90.30.01", { { "VINGRUPO", QVariant() }, { "VINCODIGO_DET", QVariant() }, { "CONVENIO_TIPO", "  " } }));
    gera(1, { 5 });
    // The missing code is reported in several forms: a heading for the tag, the field's
    // description, the field error with its column names, and the request to redo the opening
    // entry.
    EXPECT_TRUE(registrado(QStringLiteral("ERRO TAG: (27)DOTACAOUTILIZADA")));
    EXPECT_TRUE(registrado(QStringLiteral("**Campo Grupo do Código de Aplicação (VINGRUPO) não pode ser vazio")));
    EXPECT_TRUE(registrado(
        QStringLiteral("(27)DOTAÇÃOUTILIZADA - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO")))
        << textoLog().toStdString();
    // One entry of two lines (the log shows the carriage return as a line break).
    EXPECT_TRUE(textoLog().contains(QRegularExpression(
        QStringLiteral("DOTACAOUTILIZADA\\(27\\): CÓDIGO DE APLICAÇÃO NÃO PODE SER VAZIO!!!\\s+EFETUE NOVAMENTE O LANÇAMENTO "
                       "DE ABERTURA!!!"))))
        << textoLog().toStdString();
    EXPECT_TRUE(
        registrado(QStringLiteral("(27)DOTAÇÃOUTILIZADA - ERRO: CAMPO \"CONVENIO_TIPO\" DO LOMVIRA NÃO PODE SER VAZIO!!!")));
    // The row is stored despite the errors, with null for both fields. The blank agreement kind
    // does not turn into "00" here, unlike a posting that leaves the field out.
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOUTILIZADA", "CODIGOAPLICACAO IS NULL AND TIPOCONVENIO IS NULL"), 1);
    // A null application code leaves its element out of the XML altogether; it is not written
    // empty.
    EXPECT_FALSE(arquivo(nomeArquivo(1, 5)).contains("<CodigoAplicacao>"));
}

TEST_F(TagsDotacaoTransferenciaTest, PreCommitmentContinuityIgnoresTheBodyAndUsedAllocationOnlyChecksAnOpening)
{
    catec("33903001", "A");
    conta("622120000", "(26)", "C");
    conta("622130100", "(27)", "C");
    // The two keys differ in the process number alone, so the stored balances 300 and 70 tell
    // which one a message speaks of.
    const QVariantMap a = orcamento("3.3.90.30.01", { { "PROCESSO", "1/2024" }, { "DATA_XML", QDate(2024, 2, 1) } });
    const QVariantMap b = orcamento("3.3.90.30.01", { { "PROCESSO", "2/2024" }, { "DATA_XML", QDate(2024, 2, 1) } });
    lanca("622120000", QDate(2024, 2, 3), 4, 0, 300, a);
    lanca("622120000", QDate(2024, 2, 3), 4, 0, 70, b);
    lanca("622130100", QDate(2024, 2, 3), 4, 0, 50, orcamento("3.3.90.30.01"));
    // February has to be generated and stored first, since its rows are the previous XML that the
    // March run compares with the journal.
    gera(2, { 5 });
    ASSERT_EQ(linhas("ADP_CCR_PREEMPENHO", "MES = '02'"), 2);
    // February is stored under another body code; key b and the allocation leave the journal.
    base.connection().exec("UPDATE ADP_CCR_PREEMPENHO SET ORGAO = 99");
    // Removing the February posting of b makes its opening in the journal 0 while the stored month
    // still ends at 70. The allocation gets the same kind of gap, 50 against 0.
    base.connection().exec("DELETE FROM CONDIA_TCE WHERE PROCESSO = '2/2024' OR BALCO = '622130100'");
    lanca("622120000", QDate(2024, 3, 3), 4, 0, 10, a);
    lanca("622120000", QDate(2024, 3, 3), 4, 0, 10, b);
    lanca("622130100", QDate(2024, 3, 3), 4, 0, 5, orcamento("3.3.90.30.01"));
    // The February messages must go, or the checks below could match lines from that run.
    memo->clear();
    gera(3, { 5 });
    const QString l = textoLog();
    // The balance of a agrees in both places, 300 and 300. If the body code were part of the
    // comparison, the 99 stored above would leave the old row unmatched and bring up this amount.
    EXPECT_FALSE(l.contains(QStringLiteral("(300.00)"))) << l.toStdString();
    EXPECT_FALSE(l.contains(QStringLiteral("E NÃO ENCONTRANDO NO XML ANTERIOR")));
    EXPECT_TRUE(l.contains(QStringLiteral("PREEMPENHO(26): SALDO DO XML ANTERIOR (70.00) DIFERENTE DO SALDO DO DIÁRIO (0.00) "
                                          "PARA O PREEMPENHO >= UO: 2, UE: 3, FUNÇÃO: 04, SUBFUNÇÃO: 122, PROGRAMA: 0001, "
                                          "AÇÃO: 2001, CLASSIFICAÇÃO: 33903001, FONTE: 01, CÓDIGO APLICAÇÃO: 110000, "
                                          "PROCESSO: 2/2024, DATA DE EMISSÃO: 2024-02-01, CONTA CONTABIL: 622120000, "
                                          "ENTIDADE PLAV: 1!")));
    // Tag 27 has a gap of 50 and stays silent, because March is not an opening month.
    EXPECT_FALSE(l.contains(QStringLiteral("DOTACAOUTILIZADA(27): SALDO DO XML ANTERIOR")));
}

TEST_F(TagsDotacaoTransferenciaTest, Part6IssuedCommitmentsOneRowPerCommitment)
{
    conta("622130300", "(28)", "C");
    // The two postings of commitment 31 have different dates and must merge into one row of 100 +
    // 50 = 150.
    lanca("622130300", QDate(2024, 3, 4), 4, 0, 100, empenho("31", QDate(2024, 3, 4)));
    lanca("622130300", QDate(2024, 3, 9), 4, 0, 50, empenho("31", QDate(2024, 3, 9)));
    lanca("622130300", QDate(2024, 3, 9), 4, 0, 20, empenho("32", QVariant())); // the date is no key of tag 28
    lanca("622130300", QDate(2024, 3, 9), 4, 0, 5, empenho("", QDate(2024, 3, 9)));
    gera(3, { 6 });
    // The rows are commitments 31 and 32 and the one with an empty number, which is logged as an
    // error but stored all the same.
    EXPECT_EQ(linhas("ADP_CCR_EMPENHOEMITIDO"), 3);
    EXPECT_EQ(linhas("ADP_CCR_EMPENHOEMITIDO", "NUMEROEMPENHO = '31' AND MOVIMENTOCREDITO = 150"), 1);
    EXPECT_TRUE(registrado(QStringLiteral("(28)EMPENHOEMITIDO  - ERRO: CAMPO \"NDOC\" DO LOMVIRA NÃO PODE SER VAZIO!!!")))
        << textoLog().toStdString();
    // Commitment 32 has no date, and this tag must not complain about it, whereas tag 29 does.
    EXPECT_FALSE(textoLog().contains(QStringLiteral("DATA_XML")));
    confereGolden(nomeArquivo(3, 6), "tag28_marco.xml");
}

TEST_F(TagsDotacaoTransferenciaTest, TheCancelQuestionGoesOnWithNoAndKeepsTheStoredMonthWithYes)
{
    conta("622130300", "(28)", "C");
    lanca("622130300", QDate(2024, 3, 4), 4, 0, 100, empenho("31", QDate(2024, 3, 4)));
    ASSERT_TRUE(gera(3, { 6 }));
    lanca("622130300", QDate(2024, 3, 5), 4, 0, 40, empenho("32", QDate(2024, 3, 5)));
    respostas.append({ "Cancelar?", int(Dlg::ResultNo) });
    // The run is started directly instead of through gera, with this field set to 1 so that the
    // question comes up. Index 5 of the boxes is part 6, as they count from zero.
    dm(3).BtnGerarTag = 1;
    caixas[5]->setChecked(true);
    EXPECT_TRUE(ConstrutoresMensais::instancia().contasCorrentes(*m_mensais));
    EXPECT_EQ(perguntas().count(QStringLiteral("Cancelar?")), 1);
    // Commitment 32 was posted after the first run, so a second row proves that the month was
    // generated again.
    EXPECT_EQ(linhas("ADP_CCR_EMPENHOEMITIDO"), 2);

    lanca("622130300", QDate(2024, 3, 6), 4, 0, 10, empenho("33", QDate(2024, 3, 6)));
    // With the old file gone, a file found after the cancelled run could only have been written by
    // it. Likewise commitment 33 would raise the stored rows from 2 to 3.
    QFile::remove(saida.filePath(nomeArquivo(3, 6)));
    respostas.clear();
    respostas.append({ "Cancelar?", int(Dlg::ResultYes) });
    dm(3).BtnGerarTag = 1;
    EXPECT_FALSE(ConstrutoresMensais::instancia().contasCorrentes(*m_mensais));
    EXPECT_FALSE(QFile::exists(saida.filePath(nomeArquivo(3, 6))));
    EXPECT_EQ(linhas("ADP_CCR_EMPENHOEMITIDO"), 2);
}

TEST_F(TagsDotacaoTransferenciaTest, LiquidationsPerDateAndTheAdviceOfAnInvertedBalance)
{
    conta("622130400", "(29)", "C", true);
    lanca("622130400", QDate(2024, 3, 4), 4, 0, 100, empenho("31", QDate(2024, 3, 4)));
    lanca("622130400", QDate(2024, 3, 9), 4, 0, 50, empenho("31", QDate(2024, 3, 9)));
    // A debit of 30 on an account of credit nature, with no credit against it, ends inverted. The
    // missing date is tested by the same posting.
    lanca("622130400", QDate(2024, 3, 9), 4, 30, 0, empenho("33", QVariant()));
    gera(3, { 7 });
    // Unlike tag 28, the date is part of the key here: commitment 31 gives two rows, and
    // commitment 33 one with no date.
    EXPECT_EQ(linhas("ADP_CCR_LIQUIDACAOEMPENHO"), 3);
    EXPECT_TRUE(registrado(QStringLiteral("**Campo Data de Liquidação (DATA_XML) não pode ser vazio")));
    EXPECT_TRUE(
        registrado(QStringLiteral("(29)LIQUIDAÇÃOEMPENHO - ERRO: CAMPO \"DATA_XML\" DO LOMVIRA NÃO PODE SER VAZIO!!!")));
    // The date is blank in the middle of the text because the posting has none; the message must
    // still name the commitment.
    EXPECT_TRUE(registrado(QStringLiteral(
        "LIQUIDACAOEMPENHO(29): EMPENHO >= NUMERO: 33/2024, ORGÃO: 10, UO: 2, UE: 3, DATA LIQUIDAÇÃO: , CONTA CONTABIL: "
        "622130400, ENTIDADE PLAV: 1 COM SALDO FINAL DE 30.00 INVERTIDO EM RELAÇÃO A SUA NATUREZA!")))
        << textoLog().toStdString();
    EXPECT_TRUE(registrado(QStringLiteral("SOLUÇÃO: ENTRE NO MÓDULO LOMVIRA, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO "
                                          "E AJUSTE DE SALDOS <VENCIMENTO DE EMPENHO>\" E EFETUE OS DEVIDOS ACERTOS")));
    confereGolden(nomeArquivo(3, 7), "tag29_marco.xml");
}

TEST_F(TagsDotacaoTransferenciaTest, CounterEntriesTakeTheNatureTheProcedureFills)
{
    conta("351200000", "(30)", "C");
    conta("461100000", "(36)", "C");
    const QVariantMap r { { "BALCOC", "111110100" }, { "DATA_XML", QDate(2024, 3, 12) } };
    // The third map has no receiving body at all. It must give a stored row with a null body and
    // an error in the log.
    QVariantMap a = r, b = r, sem = r;
    a.insert("ORGAORECEBEDOR", "004");
    b.insert("ORGAORECEBEDOR", "005");
    lanca("351200000", QDate(2024, 3, 12), 4, 0, 200, a);
    lanca("351200000", QDate(2024, 3, 12), 4, 80, 0, a); // the other nature: another current account
    lanca("351200000", QDate(2024, 3, 12), 4, 0, 60, b);
    lanca("351200000", QDate(2024, 3, 13), 4, 0, 10, sem);
    lanca("461100000", QDate(2024, 3, 14), 4, 0, 45, r);
    ASSERT_TRUE(gera(3, { 7 }));
    // No posting sets this column, so every value comes from the procedure that the run calls. It
    // has to run before the rows are grouped, because the nature is part of the key.
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE NATCONTRAPARTIDA IS NULL").toInt(), 0);
    // The run must leave the journal's lock date at this value when it ends, and the failing run
    // in the next test must do so as well.
    EXPECT_EQ(base.scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2024, 12, 31));
    // Body 004 gives two rows, 200 in credit and 80 in debit, and body 005 and the posting without
    // a body give one each.
    EXPECT_EQ(linhas("ADP_CCR_ORGAORECEBEDOR"), 4);
    EXPECT_EQ(linhas("ADP_CCR_ORGAORECEBEDOR", "ORGAO = '4' AND NATCONTRAPARTIDA = 'C' AND MOVIMENTOCREDITO = 200"), 1);
    EXPECT_EQ(linhas("ADP_CCR_ORGAORECEBEDOR", "ORGAO IS NULL"), 1);
    EXPECT_TRUE(
        registrado(QStringLiteral("(30)ORGÃRECEBEDOR - ERRO: CAMPO \"ORGAORECEBEDOR\" DO LOMVIRA NÃO PODE SER VAZIO!!!")))
        << textoLog().toStdString();
    EXPECT_TRUE(registrado(QStringLiteral("**Campo Orgão Recebedor (ORGAORECEBEDOR) não pode ser vazio")));
    EXPECT_EQ(linhas("ADP_CCR_CONTRAPARTIDA", "CONTRAPARTIDA = '111110100' AND DATALANCAMENTO = '2024-03-12'"), 1);
    confereGolden(nomeArquivo(3, 7), "tags30e36_marco.xml");
}

TEST_F(TagsDotacaoTransferenciaTest, AFailingNatureProcedureGivesTheLockBackAndEndsTheRun)
{
    conta("351200000", "(30)", "C");
    lanca("351200000", QDate(2024, 3, 12), 4, 0, 200, { { "BALCOC", "111110100" }, { "DATA_XML", QDate(2024, 3, 12) } });
    // A row in this table makes the procedure fail for the entity, which lets the test reach the
    // error path without damaging the schema.
    base.insert("NATCONTRAPARTIDA_FALHA", { { "EMPRESA", 1 } });
    EXPECT_FALSE(gera(3, { 7 }));
    EXPECT_EQ(base.scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1").toDate(), QDate(2024, 12, 31));
    EXPECT_TRUE(textoLog().contains(QStringLiteral("TRESKA_NATCONTRAPARTIDA falhou"))) << textoLog().toStdString();
    // The failure comes before anything is stored or written, so neither rows nor a file may be
    // left behind.
    EXPECT_EQ(linhas("ADP_CCR_ORGAORECEBEDOR"), 0);
    EXPECT_FALSE(QFile::exists(saida.filePath(nomeArquivo(3, 7))));
}

TEST_F(TagsDotacaoTransferenciaTest, NatureProcedureRunsForEveryEntityOfTheCourtCode)
{
    // Entity 2 shares court code 10 with entity 1, while entity 3 has code 30 and must stay out.
    // Entity 2 also has a lock date of its own, to show that each entity gets its own date back.
    base.insert("TABEMPRESA", { { "EMPRESA", 2 }, { "NOME", "CÂMARA" }, { "TIPO", 2 }, { "CODTRESKA", 10 },
                                  { "TRAVADIARIO", QDate(2024, 11, 30) } });
    base.insert("TABEMPRESA", { { "EMPRESA", 3 }, { "NOME", "AUTARQUIA" }, { "TIPO", 2 }, { "CODTRESKA", 30 } });
    conta("461100000", "(36)", "C");
    for (int e : { 1, 2, 3 })
        lanca("461100000", QDate(2024, 3, 14), 4, 0, 10.0 * e,
            { { "UG", e }, { "BALCOC", "111110100" }, { "DATA_XML", QDate(2024, 3, 14) } });
    TdmMensais &d = dm(3);
    // These settings make the run select by court code instead of by entity. They are set before
    // gera, which must find them still in place.
    d.GERA_CODIGO_TRESKA = true;
    d.CAMPO_ENTIDADE_TRESKA = QStringLiteral(" TABEMPRESA.CODTRESKA ");
    gera(3, { 7 });
    // Entities 1 and 2 are filled in and entity 3 is not, as its null, read as an empty string,
    // confirms.
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE NATCONTRAPARTIDA IS NOT NULL").toInt(), 2);
    EXPECT_EQ(base.scalar("SELECT NATCONTRAPARTIDA FROM CONDIA_TCE WHERE UG = 3").toString(), QString());
    EXPECT_EQ(base.scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 2").toDate(), QDate(2024, 11, 30));
    // The postings of both entities fall into one row under the shared code: 10 + 20 = 30.
    EXPECT_EQ(linhas("ADP_CCR_CONTRAPARTIDA", "ENTIDADE_TRESKA = 10 AND MOVIMENTOCREDITO = 30"), 1) << textoLog().toStdString();
}

TEST_F(TagsDotacaoTransferenciaTest, PensionTransfersByProgrammeAndGrantingBodies)
{
    conta("351300000", "(31)", "C");
    conta("451200000", "(32)", "C");
    lanca("351300000", QDate(2024, 3, 20), 4, 0, 700, orcamento("3.3.91.13.00"));
    // The other programme keeps this posting apart from the one above, so the missing application
    // code affects a single row.
    lanca("351300000", QDate(2024, 3, 20), 4, 0, 30,
        orcamento("3.3.91.13.00", { { "CDPROGRAMA", "0002" }, { "VINGRUPO", QVariant() }, { "VINCODIGO_DET", QVariant() } }));
    lanca("451200000", QDate(2024, 3, 21), 4, 0, 1200, { { "ORGAOCONCESSOR", "007" } });
    lanca("451200000", QDate(2024, 3, 21), 4, 0, 15, {});
    gera(3, { 7 });
    EXPECT_TRUE(registrado(QStringLiteral(
        "(31)TRANSFERENCIAPREVIDENCIARIA - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO")))
        << textoLog().toStdString();
    EXPECT_TRUE(
        registrado(QStringLiteral("(32)ORGÃOCONCESSOR - ERRO: CAMPO \"ORGAOCONCESSOR\" DO LOMVIRA NÃO PODE SER VAZIO!!!")));
    EXPECT_EQ(linhas("ADP_CCR_TRANSFPREVIDENC", "CODIGOAPLICACAO = '110000' AND FONTERECURSOS = '01' AND ACAO = '2001'"), 1);
    // The leading zeros go: "007" is stored as "7". The posting without a granting body is logged
    // and does not match this condition.
    EXPECT_EQ(linhas("ADP_CCR_ORGAOCONCESSOR", "ORGAO = '7'"), 1);
    confereGolden(nomeArquivo(3, 7), "tags31e32_marco.xml");
}

TEST_F(TagsDotacaoTransferenciaTest, PensionScheduleMergesTheDocumentYearsOfOneKey)
{
    conta("821200000", "(33)", "C");
    conta("821300000", "(34)", "C");
    const QVariantMap orgaos { { "ORGAOCONCESSOR", "1" }, { "ORGAORECEBEDOR", "2" }, { "FONGRUPO", "1" }, { "MES", 3 } };
    QVariantMap fin = orgaos;
    fin.insert("VINGRUPO", QVariant()); // reads "000": no code
    lanca("821200000", QDate(2024, 3, 2), 4, 0, 400, fin);
    // Two earlier document years give one key "01": one row, whose opening is both years' postings.
    QVariantMap a = orgaos, b = orgaos, atual = orgaos;
    // The year of the run gives the key "00" and the earlier years give "01", so 2022 and 2023
    // must meet in one row while 2024 stays apart.
    a.insert("ANO_DOC", 2022);
    b.insert("ANO_DOC", 2023);
    atual.insert("ANO_DOC", 2024);
    lanca("821300000", QDate(2024, 2, 5), 4, 0, 100, a);
    lanca("821300000", QDate(2024, 2, 5), 4, 0, 60, b);
    lanca("821300000", QDate(2024, 3, 5), 4, 0, 10, a);
    lanca("821300000", QDate(2024, 3, 6), 4, 0, 5, b);
    lanca("821300000", QDate(2024, 3, 6), 4, 0, 7, atual);
    gera(3, { 7 });
    EXPECT_EQ(linhas("ADP_CCR_CROTRANPREV"), 2) << textoLog().toStdString();
    // The opening is the February postings, 100 + 60 = 160, the movement is 10 + 5 = 15, and the
    // final balance is 175. A row kept per document year would show 100 and 60 separately.
    EXPECT_EQ(linhas("ADP_CCR_CROTRANPREV", "EXERCICIOCOMPETENCIA = '01' AND SALDOINICIAL = 160 AND MOVIMENTOCREDITO = 15 "
                                            "AND SALDOFINAL = 175 AND CODIGOCONTRIBUICAO = '04' AND MESCROTRANPREV = 3"),
        1);
    // The 2024 document has no posting before March, so its opening must be zero and take nothing
    // from the earlier years.
    EXPECT_EQ(linhas("ADP_CCR_CROTRANPREV", "EXERCICIOCOMPETENCIA = '00' AND SALDOINICIAL = 0"), 1);
    EXPECT_EQ(linhas("ADP_CCR_CROTRANFIN", "CODIGOAPLICACAO IS NULL AND ORGAOCONCESSOR = '1' AND MESCROTRANFIN = 3"), 1);
    confereGolden(nomeArquivo(3, 7), "tags33e34_marco.xml");
}

} // namespace

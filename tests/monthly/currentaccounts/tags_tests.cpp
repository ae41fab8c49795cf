// Golden files of the tags by part: availability, bank domicile and creditor (part 1); reinforcement,
// annulment, maturity and unprocessed remainders (part 3); payment and cancellation (part 4).
#include "correntestest.h"

namespace {

// Each test registers accounts with the tags they feed and their D or C side, posts journal
// entries with lanca (debit before credit), runs parts of a month with gera, then checks the
// ADP_CCR_ rows, the log and the XML against a golden file. The month passed to gera sets the
// period, so an entry dated after it stays out.
class TagsTest : public CorrentesTest
{
protected:
    // An empty ndoc gives an entry without a commitment number. The year is a QVariant so that a
    // test can pass a null one, which an int could not express. DATA_XML stays 10 March whatever
    // the date of the journal entry.
    QVariantMap empenho(const char *ndoc, QVariant ano = 2024)
    {
        return { { "CODLO", "010203" }, { "NDOC", ndoc }, { "ANO_DOC", ano }, { "DATA_XML", QDate(2024, 3, 10) } };
    }
};

TEST_F(TagsTest, Part1AvailabilityBankAndCreditor)
{
    conta("111110100", "(1)(2)", "D");
    conta("218810100", "(3)", "C");
    lanca("111110100", QDate(2024, 1, 15), 4, 500, 0,
        { { "FONGRUPO", "1" }, { "VINGRUPO", "220" }, { "VINCODIGO_DET", " 01 " }, { "BANCO", "001" }, { "AGENCIA", "1234" },
            { "DVAGENCIA", "5" }, { "CONTA_XML", "998877" } });
    lanca("218810100", QDate(2024, 1, 15), 4, 0, 300, { { "FORN_TIPO", "1" }, { "FORN_IDENT", "12345678000195" } });
    lanca("218810100", QDate(2024, 1, 16), 4, 0, 200, { { "FORN_TIPO", "2" }, { "FORN_IDENT", "12345678909" } });
    lanca("218810100", QDate(2024, 1, 17), 4, 0, 100, { { "FORN_TIPO", "4" }, { "FORN_IDENT", "77" } });
    ASSERT_TRUE(gera(1, { 1 }));
    confereGolden(nomeArquivo(1, 1), "parte1_janeiro.xml");
}

TEST_F(TagsTest, RevenueTagsNormaliseTheEntitysCodesAndKeyTheForecastMonth)
{
    // The table holds ten digits while the journal ends up with eight: 11125001 is the start of
    // 1112500100, and the run accepts it as known.
    plano.insert("TABRECEITA", { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112500100" }, { "TIPO", "A" }, { "UTILIZA", "S" } });
    conta("621200000", "(4)(5)", "C");
    conta("521100000", "(6)", "D");
    const QVariantMap receita { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } };
    QVariantMap a = receita, b = receita, outra = receita;
    a.insert("CODRE", "1.1.1.2.50.0.1");
    b.insert("CODRE", "19999999");
    outra.insert("CODRE", "1.1.1.2.50.0.1");
    outra.insert("UG", 2);
    lanca("621200000", QDate(2024, 1, 10), 4, 0, 700, a);
    lanca("621200000", QDate(2024, 1, 11), 4, 0, 50, b);
    lanca("621200000", QDate(2024, 1, 11), 4, 0, 20, outra); // another entity's journal is left alone
    // The forecasts of 100 and 200 differ in MES besides the amount, so each month becomes a
    // current account of its own; without MES in the key they would merge into one row of 300.
    for (int mes : { 1, 2 }) {
        QVariantMap p = a;
        p.insert("MES", mes);
        lanca("521100000", QDate(2024, 1, 2), 2, 100.0 * mes, 0, p);
    }
    ASSERT_TRUE(gera(1, { 1 }));
    // Three rows of entity 1 end with the rewritten code: the collection of 700 and the two
    // forecast months. The row of UG 2 starts from the same code, so the next count shows that the
    // rewrite filters by entity.
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE CODRE = '11125001' AND UG = 1").toInt(), 3);
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM CONDIA_TCE WHERE CODRE = '1.1.1.2.50.0.1' AND UG = 2").toInt(), 1);
    // One row for 11125001 and one for 19999999: an unknown code is logged but not dropped, and
    // the entry of UG 2 adds no row.
    EXPECT_EQ(linhas("ADP_CCR_IDENTRECEITA"), 2);
    EXPECT_EQ(linhas("ADP_CCR_ARRECRECEITA", "CODIGOAPLICACAO IS NULL"), 2); // VincTreska off in the fixture
    EXPECT_EQ(linhas("ADP_CCR_PREVRECORC", "CLASSIFICACAO = '11125001'"), 2);
    const QStringList l = log();
    EXPECT_TRUE(l.contains(QStringLiteral(
        "(4)IDENTIFICADORRECEITAS - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA 19999999 INVÁLIDO PARA TRESKA")))
        << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral(
        "(5)RECEITAARRECADAR - ERRO: FICHA DA RECEITA - CODIGO DE RECEITA 19999999 INVÁLIDO PARA TRESKA")));
    EXPECT_FALSE(l.join('\n').contains("CODIGO DE RECEITA 11125001"));
    confereGolden(nomeArquivo(1, 1), "tags04a06_janeiro.xml");
}

// Which codes the rewrite cuts: a point, or a tenth character that is not a blank; only the revenue
// accounts' rows up to the period's end.
TEST_F(TagsTest, TheRevenueRewriteCutsCodesWithAPointOrATenthCharacter)
{
    conta("621200000", "(4)", "C");
    conta("111110100", "(1)", "D");
    // Each case needs a date of its own, because the check after the run finds the row by DATAE
    // alone.
    const struct
    {
        const char *conta, *codigo, *esperado;
        QDate data;
    } casos[] = {
        { "621200000", "1.1.1.2.50.0.1", "11125001", QDate(2024, 1, 10) },
        { "621200000", "1112500100", "11125001", QDate(2024, 1, 11) },
        { "621200000", "111250010 ", "111250010 ", QDate(2024, 1, 12) }, // the tenth is a blank
        { "621200000", "11125001", "11125001", QDate(2024, 1, 13) },
        { "111110100", "1.1.1.2.50.0.1", "1.1.1.2.50.0.1", QDate(2024, 1, 14) }, // not a revenue account
        { "621200000", "1.1.1.2.50.0.2", "1.1.1.2.50.0.2", QDate(2024, 2, 1) }, // after the period
    };
    for (const auto &c : casos)
        lanca(c.conta, c.data, 4, 0, 10,
            { { "CODRE", c.codigo }, { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } });
    // An entry without CODRE must keep its null; the rewrite may not turn a missing code into an
    // empty string.
    lanca("621200000", QDate(2024, 1, 15), 4, 0, 10, { { "FONGRUPO", "01" } });
    gera(1, { 1 });
    const auto codigo = [&](const QDate &d) {
        return base.scalar(QStringLiteral("SELECT CODRE FROM CONDIA_TCE WHERE DATAE = :D"), { { "D", d } });
    };
    for (const auto &c : casos)
        EXPECT_EQ(codigo(c.data).toString(), QString::fromUtf8(c.esperado)) << c.codigo;
    EXPECT_TRUE(codigo(QDate(2024, 1, 15)).isNull());
}

// The revenue-code check covers the whole journal: the run's own rows and those of other entities
// and of later months.
TEST_F(TagsTest, TheRevenueCodeCheckCoversEveryEntityAndMonth)
{
    // The first code has TIPO A, the second TIPO S. The second is in the table and must still be
    // refused, so presence alone does not make a code valid.
    plano.insert("TABRECEITA", { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112500100" }, { "TIPO", "A" }, { "UTILIZA", "S" } });
    plano.insert("TABRECEITA", { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112510000" }, { "TIPO", "S" }, { "UTILIZA", "S" } });
    conta("621200000", "(4)", "C");
    conta("621300000", "", "C");
    const QVariantMap receita { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } };
    const auto lancaCodigo = [&](const char *balco, const QDate &data, int ug, const char *codigo) {
        QVariantMap r = receita;
        r.insert("CODRE", codigo);
        r.insert("UG", ug);
        lanca(balco, data, 4, 0, 10, r);
    };
    const struct
    {
        const char *balco;
        QDate data;
        int ug;
        const char *codigo;
        // Two separate outcomes: problema expects a list item with the problem status, caixa the
        // message box about a missing code. A blank code raises the box without the status, a
        // refused code sets the status without the box.
        bool problema, caixa;
    } casos[] = {
        { "621200000", QDate(2024, 1, 10), 1, "1.1.1.2.50.0.1", false, false },
        { "621300000", QDate(2024, 1, 10), 2, "  ", false, true }, // another entity, no code
        { "621300000", QDate(2024, 3, 5), 1, "1.1.1.2.51.0.0", true, false }, // a later month, a synthetic code
        { "621300000", QDate(2024, 1, 12), 2, "1.7.7.7.77.0.1", true, false }, // another entity, unknown
        { "621300000", QDate(2024, 1, 12), 1, "1.7.7.7.77.0.1", true, false }, // the run's own rows
        { "621300000", QDate(2024, 1, 12), 1, "97770001", false, false }, // "9..." is not checked
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        // Only the 621300000 rows go, so the valid 621200000 entry of the first case stays in the
        // journal for the later runs.
        base.connection().exec(QStringLiteral("DELETE FROM CONDIA_TCE WHERE BALCO = '621300000'"));
        lancaCodigo(c.balco, c.data, c.ug, c.codigo);
        // The box raised by the blank code would otherwise still be in the history when the next
        // case is checked.
        DialogService::clearHistory();
        m_mensais.reset();
        ASSERT_TRUE(gera(1, { 1 }));
        const QString caixa = QStringLiteral("O Código de receita na abertura não foi informado para a conta 621300000!");
        EXPECT_EQ(perguntas().join('\n').contains(caixa), c.caixa) << perguntas().join('\n').toStdString();
        QList<int> estados;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            estados << lista->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        EXPECT_EQ(estados.contains(TdmMensais::StatusProblema), c.problema) << QDebug::toString(estados).toStdString();
    }
}

TEST_F(TagsTest, BudgetAllocationSumsTheFixedAccountsWithoutCode)
{
    conta("522110100", "(7)", "D");
    conta("522120100", "(7)", "D");
    QVariantMap dotacao { { "CODLO", "010203" }, { "CDFUNCAO", "04" }, { "CDSUBFUNCAO", "122" }, { "CDPROGRAMA", "0001" },
        { "CDPROJATIV", "2001" }, { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } };
    QVariantMap a = dotacao, b = dotacao;
    a.insert("CDCATEC", "3.3.90.30.01");
    b.insert("CDCATEC", "3.3.90.30.02"); // the same nine first characters: one current account
    lanca("522110100", QDate(2024, 1, 2), 2, 1000, 0, a);
    lanca("522110100", QDate(2024, 1, 3), 2, 500, 0, b);
    lanca("522120100", QDate(2024, 1, 2), 2, 300, 0, a);
    ASSERT_TRUE(gera(1, { 1 }));
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOORC"), 2) << log().join('\n').toStdString();
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOORC", "CONTACONTABIL = '522110100' AND CODIGOAPLICACAO IS NULL AND "
                                           "CLASSIFICACAO = '33903000' AND MOVIMENTODEBITO = 1500"),
        1);
    // From the same group and detail, 522120100 stores 110 followed by 000, whereas 522110100
    // stores null.
    EXPECT_EQ(linhas("ADP_CCR_DOTACAOORC", "CONTACONTABIL = '522120100' AND CODIGOAPLICACAO = '110000'"), 1);
    confereGolden(nomeArquivo(1, 1), "tag07_janeiro.xml");
}

TEST_F(TagsTest, AllocationChangesKeyTheActAndDefaultItsEmptyNumber)
{
    conta("522120100", "(8)", "D");
    conta("522191100", "(8)", "D");
    QVariantMap alteracao { { "CODLO", "010203" }, { "CDFUNCAO", "04" }, { "CDSUBFUNCAO", "122" }, { "CDPROGRAMA", "0001" },
        { "CDPROJATIV", "2001" }, { "CDCATEC", "3.3.90.30.01" }, { "FONGRUPO", "01" }, { "VINGRUPO", "110" },
        { "VINCODIGO_DET", "000" }, { "DATA_XML", QDate(2024, 1, 5) }, { "NUMEROATO", "123" }, { "TIPOATO", "1" } };
    // DATA_XML and TIPOATO stay equal to those of alteracao, so the split between the 80 and the
    // 20 on 522191100 comes from NUMEROATO alone.
    QVariantMap semNumero = alteracao;
    semNumero.remove("NUMEROATO");
    lanca("522120100", QDate(2024, 1, 5), 4, 250, 0, alteracao);
    lanca("522191100", QDate(2024, 1, 5), 4, 80, 0, alteracao);
    lanca("522191100", QDate(2024, 1, 6), 4, 20, 0, semNumero);
    gera(1, { 1 });
    EXPECT_EQ(linhas("ADP_CCR_ALTERACAODOTACAO"), 3);
    // On tag 8 the account 522120100 stores no application code, although on tag 7 it does: the
    // rule depends on the tag and the account together.
    EXPECT_EQ(linhas("ADP_CCR_ALTERACAODOTACAO", "CONTACONTABIL = '522120100' AND CODIGOAPLICACAO IS NULL"), 1);
    EXPECT_EQ(linhas("ADP_CCR_ALTERACAODOTACAO", "CODIGOAPLICACAO = '110000'"), 2);
    EXPECT_EQ(linhas("ADP_CCR_ALTERACAODOTACAO", "NUMEROATO = '0000000000' AND TIPOATO = '1'"), 1);
    EXPECT_TRUE(log().contains(
        QStringLiteral("(8)ALTERAÇÃODOTAÇÃOORÇAMENTÁRIA - ERRO: CAMPO \"NUMEROATO\" DO LOMVIRA NÃO PODE SER VAZIO!!!")))
        << log().join('\n').toStdString();
    confereGolden(nomeArquivo(1, 1), "tag08_janeiro.xml");
}

TEST_F(TagsTest, Part3CommitmentTags)
{
    conta("622910100", "(10)", "C");
    conta("622910200", "(11)", "D");
    conta("631100000", "(14)", "C");
    conta("631200000", "(15)", "C");
    conta("622130000", "(12)", "C");
    // Two schedule months of one account: two current accounts.
    for (int mes : { 3, 4 })
        lanca("622130000", QDate(2024, 3, 2), 4, 0, 100.0 * mes,
            { { "FONGRUPO", "01" }, { "GRUPO_DES", "3" }, { "MES", mes }, { "VINGRUPO", "220" }, { "VINCODIGO_DET", "01" } });
    lanca("622910100", QDate(2024, 3, 10), 4, 0, 120, empenho("15"));
    lanca("622910200", QDate(2024, 3, 11), 4, 40, 0, empenho("15"));
    lanca("631100000", QDate(2024, 3, 12), 4, 0, 80, empenho("16"));
    lanca("631100000", QDate(2024, 3, 12), 4, 0, 5, empenho(""));
    lanca("631200000", QDate(2024, 3, 13), 4, 0, 60, empenho("17", 2023));
    lanca("631200000", QDate(2024, 3, 13), 4, 0, 7, empenho(""));
    ASSERT_TRUE(gera(3, { 3 }));
    // Tag 14 warns once per hand-typed remainder and leaves it out; tag 15 leaves it out.
    EXPECT_EQ(perguntas().count(QStringLiteral("Existem lançamentos de restos a pagar inscritos manualmente na abertura do "
                                               "diário, isso não é permitido! Verifique!")),
        1);
    // Each of these tags received one entry with a commitment number and one without; the rows
    // left are the 80 of commitment 16 and the 60 of commitment 17.
    EXPECT_EQ(linhas("ADP_CCR_VENCIMENTOEMPENHO"), 1);
    EXPECT_EQ(linhas("ADP_CCR_RPNPROCESSADO"), 1);
    // The remainder without commitment stays out of the file, but the log says so.
    EXPECT_TRUE(log().contains(QStringLiteral(
        "(15)INSCRICAORPNAOPROCESSADO - ERRO: CAMPO \"NDOC\" DO LOMVIRA NÃO PODE SER VAZIO!!! O SALDO DA CONTA 631200000 "
        "SEM NÚMERO DE EMPENHO NÃO FOI INCLUÍDO NO ARQUIVO.")))
        << log().join('\n').toStdString();
    // The entries carry group 220 and detail 01, yet the code stays null because this test does
    // not switch on VINC_CRODES_TRESKA. Months 3 and 4 give the two rows.
    EXPECT_EQ(linhas("ADP_CCR_CRODES", "CODIGOAPLICACAO IS NULL"), 2);
    confereGolden(nomeArquivo(3, 3), "parte3_marco.xml");
}

TEST_F(TagsTest, ScheduleKeysTheApplicationCodeOnlyWhenTheClientAsks)
{
    // The flag has to be set before gera runs. With it on, group and detail are joined without
    // padding: 220 and 01 give 22001, 999 and 7 give 9997.
    base.connection().exec("UPDATE CADCLI SET VINC_CRODES_TRESKA = 'S'");
    conta("622130000", "(12)", "C");
    const QVariantMap chave { { "FONGRUPO", "01" }, { "GRUPO_DES", "3" }, { "MES", 3 } };
    QVariantMap a = chave, b = chave, c = chave;
    a.insert("VINGRUPO", "220");
    a.insert("VINCODIGO_DET", "01");
    b.insert("VINGRUPO", "999"); // refused by the registry: both checks logged, code still stored
    b.insert("VINCODIGO_DET", "7");
    lanca("622130000", QDate(2024, 3, 2), 4, 0, 10, a);
    lanca("622130000", QDate(2024, 3, 2), 4, 0, 20, b);
    lanca("622130000", QDate(2024, 3, 2), 4, 0, 30, c); // no group nor detail: reads "000", no code
    gera(3, { 3 });
    // The three entries share FONGRUPO, GRUPO_DES and MES, so three rows show that the application
    // code has become part of the key.
    EXPECT_EQ(linhas("ADP_CCR_CRODES"), 3);
    EXPECT_EQ(linhas("ADP_CCR_CRODES", "CODIGOAPLICACAO = '22001'"), 1);
    EXPECT_EQ(linhas("ADP_CCR_CRODES", "CODIGOAPLICACAO = '9997'"), 1);
    EXPECT_EQ(linhas("ADP_CCR_CRODES", "CODIGOAPLICACAO IS NULL"), 1);
    EXPECT_TRUE(log().contains(
        QStringLiteral("(12)CRONOGRAMADESEMBOLSOMENSAL - ERRO: GRUPO DO VINCULO 999INVÁLIDO PARA O TRESKA")))
        << log().join('\n').toStdString();
    const QByteArray xml = arquivo(nomeArquivo(3, 3));
    // The row with a null code adds no opening element here, unlike tags 22 to 24, where such a
    // row gets an empty one.
    EXPECT_EQ(xml.count("<CodigoAplicacao>"), 2);
}

TEST_F(TagsTest, Part4PaymentAndCancellation)
{
    conta("632100000", "(16)", "D");
    conta("632200000", "(17)", "D");
    lanca("632100000", QDate(2024, 3, 10), 4, 90, 0, empenho("21"));
    lanca("632100000", QDate(2024, 3, 10), 4, 10, 0, empenho(""));
    lanca("632200000", QDate(2024, 3, 14), 4, 30, 0, empenho("22", QVariant()));
    gera(3, { 4 });
    const QStringList l = log();
    EXPECT_TRUE(l.contains(QStringLiteral("(16)PAGAMENTOEMPENHO - ERRO: CAMPO \"NDOC\" DO LOMVIRA NÃO PODE SER VAZIO!!!")))
        << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("(17)CANCELAMENTORR - ERRO: CAMPO \"ANO_DOC\" DO LOMVIRA NÃO PODE SER VAZIO!!!")));
    // The missing-key check reports in its own form, a heading with the tag and a line with the
    // field's label, besides the tag's own ERRO line.
    EXPECT_TRUE(l.contains(QStringLiteral("ERRO TAG: (17)CANCELAMENTORP")));
    EXPECT_TRUE(l.contains(QStringLiteral("**Campo Ano do Empenho (ANO_DOC) não pode ser vazio")));
    // Payments keep the entry without a commitment number: both the 90 and the 10 are stored,
    // while tags 14 and 15 leave such an entry out.
    EXPECT_EQ(linhas("ADP_CCR_PAGEMPENHO"), 2);
    confereGolden(nomeArquivo(3, 4), "parte4_marco.xml");
}

} // namespace

// Tag 9, the commitments issued (part 2): procurement classes, types and creditors in its golden file;
// refused classification and empty keys in the log; the committed-expense check; a cancel at its
// start; and the last good file kept when a run is cancelled or fails.
#include "correntestest.h"

#include "db/query.h"

#include <QFile>

namespace {

class Tag09Test : public CorrentesTest
{
protected:
    Tag09Test()
    {
        conta("622910100", "(9)", "C");
        plano.insert(
            "TABCATEC", { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", "33903000" }, { "TIPO", "A" } });
    }
    // A commitment of March with its classification, fund and code, creditor and regime.
    QVariantMap empenho(const char *ndoc, const char *licit, QVariantMap extra = {})
    {
        QVariantMap e { { "CODLO", "010203" }, { "NDOC", ndoc }, { "ANO_DOC", 2024 },
            { "DATA_XML", QDate(2024, 3, 4) }, { "CDFUNCAO", "04" }, { "CDSUBFUNCAO", "122" },
            { "CDPROGRAMA", "0001" }, { "CDPROJATIV", "2001" }, { "CDCATEC", "3.3.90.30.00" },
            { "FONGRUPO", "1" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" }, { "TPEM_NDOC", "1" },
            { "FORN_TIPO", "1" }, { "FORN_IDENT", "12345678000195" }, { "REGIMEDESPESA", "1" },
            { "LICIT", licit } };
        for (auto it = extra.begin(); it != extra.end(); ++it)
            e.insert(it.key(), it.value());
        return e;
    }
    void rodaCancelado()
    {
        respostas.append({ "Cancelar?", int(Dlg::ResultYes) });
        TdmMensais &d = dm(3);
        for (int p = 0; p < 7; ++p)
            caixas[p]->setChecked(p == 1);
        d.BtnGerarTag = 1;
        EXPECT_FALSE(ConstrutoresMensais::instancia().contasCorrentes(d));
    }
};

TEST_F(Tag09Test, CommitmentsByProcurementTypesAndCreditor)
{
    // With procurement and number; exemption code 6 (no number asked); with procurement but no number.
    lanca("622910100", QDate(2024, 3, 4), 4, 0, 1000,
        empenho("10", "3", { { "NUMLIC", "12/2024" }, { "CONTRATO_TIPO", "05" } }));
    lanca("622910100", QDate(2024, 3, 4), 4, 0, 200,
        empenho("11", "6",
            { { "FORN_TIPO", "2" }, { "FORN_IDENT", "123.456.789-09" }, { "CONVENIO_TIPO", "03" } }));
    lanca("622910100", QDate(2024, 3, 5), 4, 0, 300,
        empenho("12", "3", { { "FORN_TIPO", "4" }, { "VINGRUPO", "001" }, { "VINCODIGO_DET", "7" } }));
    // Refused classification and no application code: stored and written all the same.
    lanca("622910100", QDate(2024, 3, 6), 4, 0, 40,
        empenho("13", "5",
            { { "CDCATEC", "4.4.90.51.00" }, { "VINGRUPO", QVariant() }, { "VINCODIGO_DET", QVariant() } }));
    gera(3, { 2 });
    EXPECT_EQ(linhas("ADP_CCR_EMISSAOEMPENHO", "MES = '03'"), 4) << log().join('\n').toStdString();
    EXPECT_EQ(linhas("ADP_CCR_EMISSAOEMPENHO",
                  "NUMEROEMPENHO = '12' AND NUMEROLICITACAO = '0/0000' AND CODIGOAPLICACAO = '1100000'"),
        1);
    EXPECT_EQ(linhas("ADP_CCR_EMISSAOEMPENHO",
                  "NUMEROEMPENHO = '11' AND DESPESASEMLICITACAO = '6' AND "
                  "DESPESACOMLICITACAO IS NULL AND TIPOCONTRATO = '99'"),
        1);
    const QStringList l = log();
    const QStringList esperadas {
        "(9)EMISSÃOEMPENHO - ERRO: CAMPO \"NUMLIC\" DO LOMVIRA NÃO PODE SER VAZIO!!!",
        "(9)EMISSÃOEMPENHO - ERRO: MÓDULO CONTAS-EMPENHO->(13) CATEGORIA->44905100 INVÁLIDA PARA TRESKA OU "
        "NECESSÁRIO O DESDOBRO!)",
        "(9)EMISSÃOEMPENHO - ERRO: CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO",
        "ERRO TAG: (9)EMISSAOEMPENHO",
        "**Campo Número da Licitação (NUMLIC) não pode ser vazio",
    };
    for (const QString &e : esperadas)
        EXPECT_TRUE(l.contains(e)) << e.toStdString() << "\n" << l.join('\n').toStdString();
    // The exemption row is listed only for its missing code, never for its number.
    EXPECT_EQ(l.count("**Campo Número da Licitação (NUMLIC) não pode ser vazio"), 1);
    confereGolden(nomeArquivo(3, 2), "tag09_marco.xml");
}

// A key the journal left empty or gave as a text where a number is read: a line that names the field
// (and for a code, the commitment) and a failed run, never a "00" or a garbled name without a word.
TEST_F(Tag09Test, AnEmptyOrNonNumericKeyIsLoggedAndFailsTheRun)
{
    const struct
    {
        const char *ndoc;
        const char *coluna;
        QVariant valor;
        const char *linha;
    } casos[] = {
        { "10", "TPEM_NDOC", "ES",
            "(9)EMISSÃOEMPENHO - ERRO: CAMPO \"TPEM_NDOC\" DO LOMVIRA NÃO É NUMÉRICO (\"ES\") NO EMPENHO 10/2024!!!" },
        { "11", "FORN_TIPO", "X1",
            "(9)EMISSÃOEMPENHO - ERRO: CAMPO \"FORN_TIPO\" DO LOMVIRA NÃO É NUMÉRICO (\"X1\") NO EMPENHO 11/2024!!!" },
        { "12", "CDFUNCAO", QVariant(), "(9)EMISSÃOEMPENHO - ERRO: CAMPO \"FUNÇÃO\" DO LOMVIRA NÃO PODE SER VAZIO!!!" },
    };
    for (const auto &c : casos)
        lanca("622910100", QDate(2024, 3, 4), 4, 0, 100,
            empenho(c.ndoc, "3", { { "NUMLIC", "12/2024" }, { c.coluna, c.valor } }));
    gera(3, { 2 });
    for (const auto &c : casos)
        EXPECT_TRUE(log().contains(QString::fromUtf8(c.linha))) << c.coluna << "\n" << log().join('\n').toStdString();
    // The tag's row shows the problem: the run cannot end as a success.
    QTreeWidgetItem *linha = nullptr;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(2) == QStringLiteral("(9)EmissãoEmpenho"))
            linha = lista->topLevelItem(i);
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema);
}

TEST_F(Tag09Test, CommittedExpenseDifferenceMarksTheTagWithoutRows)
{
    base.insert("DESDIS", { { "EMPRESA", 1 }, { "FICHA", 7 }, { "EXTRA", "N" } });
    base.insert("DESPES",
        { { "PKEMP", 1 }, { "FICHA", 7 }, { "DATAE", QDate(2024, 3, 3) }, { "TPEM", "OR" },
            { "VADEM", QVariant::fromValue(db::Money::fromDouble(250)) } });
    gera(3, { 2 });
    EXPECT_EQ(linhas("ADP_CCR_EMISSAOEMPENHO"), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("MODULO CONTAS        =250,00")))
        << log().join('\n').toStdString();
    EXPECT_EQ(
        lista->topLevelItem(lista->topLevelItemCount() - 1)->text(2), QStringLiteral("(9)EmissãoEmpenho"));
}

TEST_F(Tag09Test, ACancelledOrFailedRunKeepsTheLastGoodFile)
{
    lanca("622910100", QDate(2024, 3, 4), 4, 0, 1000, empenho("10", "3", { { "NUMLIC", "12/2024" } }));
    ASSERT_TRUE(gera(3, { 2 })) << log().join('\n').toStdString();
    const QByteArray bom = arquivo(nomeArquivo(3, 2));
    ASSERT_FALSE(bom.isEmpty());

    // Cancelled at the tag's start: nothing logged or stored anew, the file as it was.
    memo->clear();
    rodaCancelado();
    EXPECT_EQ(arquivo(nomeArquivo(3, 2)), bom);
    EXPECT_EQ(linhas("ADP_CCR_EMISSAOEMPENHO", "MES = '03'"), 1);
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();

    // A run that fails on the database keeps it too.
    base.connection().exec("DROP TABLE ADP_CCR_EMISSAOEMPENHO");
    EXPECT_FALSE(gera(3, { 2 }));
    EXPECT_TRUE(log().join('\n').contains(QStringLiteral("ERRO: "))) << log().join('\n').toStdString();
    EXPECT_EQ(arquivo(nomeArquivo(3, 2)), bom);
}

} // namespace

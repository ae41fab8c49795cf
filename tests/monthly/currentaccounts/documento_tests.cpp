// The whole current-account document of one month from a small journal that reaches every part:
// golden bytes, the tags in tag order under the one ContasCorrentes element, and the file valid
// against the schema stand-in of the court's layout.
#include "correntestest.h"

#include "support/cortenaverificacao.h"
#include "ui/xmlvalidator.h"

namespace {

class DocumentoTest : public CorrentesTest
{
};

TEST_F(DocumentoTest, MarchWithEveryPartIsOneValidFile)
{
    plano.insert("TABCATEC", { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", "33903000" }, { "TIPO", "A" } });
    plano.insert("TABRECEITA",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112500100" }, { "TIPO", "A" }, { "UTILIZA", "S" } });
    conta("111110100", "(1)", "D");
    conta("218810100", "(3)", "C");
    conta("622910100", "(9)", "C");
    conta("622910200", "(10)", "C");
    conta("621200000", "(18)", "C");
    conta("113110100", "(19)", "D");
    conta("812310100", "(22)", "D");
    conta("812100000", "(25)", "D");
    conta("212110100", "(35)", "C");
    const QVariantMap codigo { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } };
    QVariantMap disponivel = codigo;
    lanca("111110100", QDate(2024, 3, 5), 4, 800, 0, disponivel);
    lanca("218810100", QDate(2024, 3, 6), 4, 0, 120,
        { { "FORN_TIPO", "1" }, { "FORN_IDENT", "12345678000195" } });
    QVariantMap empenho = codigo;
    for (const auto &[k, v] : std::initializer_list<std::pair<const char *, QVariant>> {
             { "CODLO", "010203" }, { "NDOC", "40" }, { "ANO_DOC", 2024 }, { "DATA_XML", QDate(2024, 3, 7) },
             { "CDFUNCAO", "04" }, { "CDSUBFUNCAO", "122" }, { "CDPROGRAMA", "0001" },
             { "CDPROJATIV", "2001" }, { "CDCATEC", "3.3.90.30.00" }, { "TPEM_NDOC", "1" },
             { "FORN_TIPO", "1" }, { "FORN_IDENT", "12345678000195" }, { "REGIMEDESPESA", "1" },
             { "LICIT", "5" }, { "AD_PERIODO", "1" }, { "NUMCONV", "9" }, { "ANO_CONV", 2024 },
             { "NUMCONTRATO", "3" }, { "ANO_CONTRATO", 2024 }, { "CODRE", "11125001" } })
        empenho.insert(k, v);
    lanca("622910100", QDate(2024, 3, 7), 4, 0, 900, empenho);
    lanca("622910200", QDate(2024, 3, 8), 4, 0, 100, empenho);
    lanca("621200000", QDate(2024, 3, 7), 4, 0, 400, empenho);
    lanca("113110100", QDate(2024, 3, 7), 4, 60, 0, empenho);
    lanca("812310100", QDate(2024, 3, 7), 4, 250, 0, empenho);
    lanca("812100000", QDate(2024, 3, 7), 4, 900, 0, empenho);
    lanca("212110100", QDate(2024, 3, 7), 4, 0, 2000, empenho);
    receitaArrecadada(QDate(2024, 3, 7), 400);
    gera(3);
    confereGolden(nomeArquivo(3, 0), "documento_marco.xml");

    const QByteArray xml = arquivo(nomeArquivo(3, 0));
    EXPECT_EQ(xml.count("<ContasCorrentes>"), 1);
    qsizetype antes = 0;
    for (const char *e : { "<DisponibilidadeFinanceira>", "<CredorFornecedor>", "<EmissaoEmpenho>",
             "<ReforcoEmpenho>", "<ArrecadacaoDiaria>", "<ConcessaoAdiantamentos>", "<ConcessaoConvenios>",
             "<Contratos>", "<AntecipacaoReceitaOrcamentaria>" }) {
        const qsizetype em = xml.indexOf(e);
        EXPECT_GT(em, antes) << e;
        antes = em;
    }
    XmlValidator v;
    ASSERT_TRUE(v.loadSchema(QStringLiteral(TRESKA_CORRENTES_XSD))) << v.schemaErrorString().toStdString();
    const XmlValidationResult r = v.validateFile(saida.filePath(nomeArquivo(3, 0)));
    EXPECT_TRUE(r.valid) << r.report().toStdString();
}

// The connection cut while a tag checks its rows, under a cursor the detail holds: the detail stops
// without a box of its own and the run's handler tells the loss once (it was shown by the builder,
// which went on, and then again by the application).
TEST_F(DocumentoTest, AConnectionCutDuringTheDetailIsToldOnce)
{
    conta("111110100", "(1)", "D");
    lanca("111110100", QDate(2024, 3, 5), 4, 800, 0,
        { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } });
    const QStringList caixas = caixasDoCorteNaVerificacao(base, [&] { gera(3); });
    ASSERT_EQ(caixas.size(), 1) << caixas.join('|').toStdString();
    EXPECT_TRUE(caixas[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << caixas[0].toStdString();
    EXPECT_TRUE(arquivo(nomeArquivo(3, 0)).isEmpty());
}

// A character the file cannot say fails the run even though every tag went through.
TEST_F(DocumentoTest, ACharacterWithoutALatin1EquivalentIsLoggedAndMarksTheRun)
{
    conta("111110100", "(1)", "D");
    lanca("111110100", QDate(2024, 1, 15), 4, 500, 0,
        { { "FONGRUPO", "1" }, { "VINGRUPO", "220" }, { "VINCODIGO_DET", "01" } });
    dm(1).SIAFI = QStringLiteral("62\u26031");
    ASSERT_TRUE(gera(1, { 1 }));
    const QString nome = nomeArquivo(1, 1);
    EXPECT_TRUE(log().contains(QStringLiteral("ERRO: ") + nome
        + QStringLiteral(": caractere \"\u2603\" (U+2603) sem equivalente em ISO-8859-1 no elemento gen:Municipio")))
        << log().join('\n').toStdString();
    ASSERT_GT(lista->topLevelItemCount(), 0);
    EXPECT_EQ(lista->topLevelItem(lista->topLevelItemCount() - 1)->data(0, Qt::UserRole).toInt(),
        TdmMensais::StatusProblema);
    EXPECT_TRUE(arquivo(nome).contains("<gen:Municipio>62?1</gen:Municipio>"));
}

} // namespace

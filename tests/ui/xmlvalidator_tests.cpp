// Schema validation with libxml2: verdicts, every error with its line, schema lookup by name.
#include "ui/xmlvalidator.h"

#include "support/bytesaleatorios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString data(const char *name)
{
    return QStringLiteral(TRESKA_SOURCE_DIR "/tests/ui/data/") + QString::fromLatin1(name);
}

QString schemaFolder()
{
    return data("xsdoficial");
}

QString schema()
{
    return data("xsdoficial/cadcontabeis/Lote_Teste_2024_A.xsd");
}

} // namespace

TEST(XmlValidator, ValidFileGivesValidVerdict)
{
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema())) << validator.schemaErrorString().toStdString();
    const XmlValidationResult result = validator.validateFile(data("valido.xml"));
    EXPECT_TRUE(result.valid) << result.report().toStdString();
    EXPECT_TRUE(result.errors.isEmpty());
    EXPECT_EQ(result.summary,
              QStringLiteral("O arquivo \"valido.xml\" é válido segundo o esquema \"Lote_Teste_2024_A.xsd\"."));
}

TEST(XmlValidator, InvalidFileGivesEveryErrorWithItsLine)
{
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema()));
    const XmlValidationResult result = validator.validateFile(data("invalido.xml"));
    EXPECT_FALSE(result.valid);
    ASSERT_EQ(result.errors.size(), 2) << result.report().toStdString();
    EXPECT_EQ(result.errors.at(0).line, 7);
    EXPECT_TRUE(result.errors.at(0).message.contains(QStringLiteral("natureza"))) << result.errors.at(0).message.toStdString();
    EXPECT_EQ(result.errors.at(1).line, 9);
    EXPECT_TRUE(result.errors.at(1).message.contains(QStringLiteral("'1.234,56'"))) << result.errors.at(1).message.toStdString();
    EXPECT_EQ(result.summary, QStringLiteral("O arquivo \"invalido.xml\" não é válido segundo o esquema "
                                             "\"Lote_Teste_2024_A.xsd\": 2 erro(s)."));
    EXPECT_TRUE(result.report().contains(QStringLiteral("\nLinha 9: Element 'valor'")));
}

TEST(XmlValidator, CommonSchemaMessagesReadInPortugueseBesideTheOriginal)
{
    struct Caso
    {
        const char *original;
        const char *portugues; // empty: not translated
    };
    const Caso casos[] = {
        { "Element 'registro': Missing child element(s). Expected is ( valor ).",
            "Elemento 'registro': falta elemento filho; esperado: ( valor )." },
        { "Element 'valor': This element is not expected. Expected is ( conta ).",
            "Elemento 'valor': elemento não esperado nesta posição; esperado: ( conta )." },
        { "Element 'extra': This element is not expected.", "Elemento 'extra': elemento não esperado nesta posição." },
        { "Element 'valor': '1.234,56' is not a valid value of the atomic type 'xs:decimal'.",
            "Elemento 'valor': '1.234,56' não é um valor válido do tipo 'xs:decimal'." },
        { "Element 'registro', attribute 'natureza': [facet 'enumeration'] The value 'X' is not an element of the set "
          "{'D', 'C'}.",
            "Elemento 'registro', atributo 'natureza': o valor 'X' não está entre os permitidos: {'D', 'C'}." },
        { "Element 'nome': [facet 'maxLength'] The value 'ABC' has a length of '3'; this exceeds the allowed maximum "
          "length of '2'.",
            "Elemento 'nome': o valor 'ABC' tem 3 caracteres, mais que o máximo de 2." },
        { "Element 'registro': The attribute 'natureza' is required but missing.",
            "Elemento 'registro': o atributo obrigatório 'natureza' está ausente." },
        // A value that looks like a placeholder stays as typed.
        { "Element 'conta': '%2' is not a valid value of the atomic type 'xs:int'.",
            "Elemento 'conta': '%2' não é um valor válido do tipo 'xs:int'." },
        { "Element 'x': No matching global declaration available for the validation root.",
            "Elemento 'x': o esquema não declara este elemento como raiz de documento." },
        // The parser's own messages, as a refused load shows them.
        { "Opening and ending tag mismatch: a line 2 and b", "A marca de fim 'b' não fecha a marca 'a' aberta na linha 2." },
        { "Entity 'x' not defined", "A entidade 'x' não está definida." },
        { "Detected an entity reference loop",
            "Referência de entidade em laço ou expansão excessiva de entidades (recusada)." },
        { "Premature end of data in tag lote line 2", "O arquivo termina antes do fim da marca 'lote' aberta na linha 2." },
        { "xmlParseEntityRef: no name", "'&' sem nome de entidade (escreva '&amp;')." },
        { "Input is not proper UTF-8, indicate encoding !\nBytes: 0xE9 0x3C 0x2F 0x44",
            "O texto não está em UTF-8; indique a codificação do arquivo." },
        { "Extra content at the end of the document", "Há conteúdo depois do fim do documento." },
        { "expected '>'", "Falta o '>' que fecha a marca." },
        // Kinds not known still read in Portuguese first.
        { "Element 'x': Some message libxml2 may add one day.", "Elemento 'x': o conteúdo não segue o esquema." },
        { "Some parser message not known", "O arquivo não é um XML bem formado neste ponto." },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.original);
        const QString original = QString::fromUtf8(c.original);
        EXPECT_EQ(XmlValidator::traduzMensagem(original), QString::fromUtf8(c.portugues));
        const XmlValidationError e { 3, 0, original };
        EXPECT_EQ(e.texto(), QString::fromUtf8(c.portugues) + "\n(" + original + ")");
    }
}

// Where the parser stopped tells an empty or cut file from one with an error in its text: the
// library calls the first two "extra content" too.
TEST(XmlValidator, AnEmptyOrCutFileIsToldAsSuch)
{
    QTemporaryDir dir;
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema()));
    const QString vazio = QStringLiteral("O arquivo está vazio.");
    const QString cortado = QStringLiteral("O arquivo termina antes do fim do documento");
    struct Caso
    {
        const char *nome;
        QByteArray texto;
        QString inicio; // what the user's text starts with
    };
    const QByteArray lote = "<?xml version=\"1.0\"?>\n<lote>\n <registro natureza=\"D\">\n  <conta>1</conta>\n";
    const Caso casos[] = {
        { "vazio", QByteArray(), vazio },
        { "brancos", QByteArray("  \r\n\n"), vazio },
        { "sem o fim", lote, cortado },
        { "cortado num valor", lote + "  <valor>12", cortado },
        { "cortado numa marca", lote + "  <val", cortado },
        { "cortado num atributo", lote + " <registro natureza=\"D", cortado },
        { "cortado e com brancos", lote + "  <valor>12\n\n  \n", cortado },
        { "conteúdo a mais", "<lote></lote><lote/>", QStringLiteral("Há conteúdo depois do fim do documento.") },
        { "bytes aleatórios", BytesAleatorios(), QStringLiteral("O arquivo não é um arquivo XML.") },
        { "marca trocada no fim", "<lote>\n<registro>\n</lote>\n", QStringLiteral("A marca de fim 'lote' não fecha") },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = dir.filePath(QString::fromUtf8(c.nome) + QStringLiteral(".xml"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        f.close();
        const XmlValidationResult r = validator.validateStream(arquivo, QStringLiteral("x.xml"));
        EXPECT_FALSE(r.valid);
        // The parser's error, which may follow the schema's complaints about the part already read.
        const auto e = std::find_if(r.errors.begin(), r.errors.end(), [](const XmlValidationError &x) { return x.wellFormedness; });
        ASSERT_NE(e, r.errors.end());
        const QString texto = XmlValidator::mensagemErroArquivo(e->message, e->line, e->column, arquivo);
        EXPECT_TRUE(texto.startsWith(c.inicio)) << texto.toStdString();
        // The library's text comes after, in parentheses, and never for the two it misnames.
        if (c.inicio == vazio || c.inicio == cortado || c.texto == BytesAleatorios())
            EXPECT_FALSE(texto.contains(QLatin1Char('('))) << texto.toStdString();
        else
            EXPECT_TRUE(texto.endsWith(QStringLiteral(" (") + e->message + QLatin1Char(')'))) << texto.toStdString();
    }
}

// Which starts can be XML at all: texts in any of the encodings a court file may come in are left to
// the parser; bytes of no text, even those that start with zero bytes, are not XML.
TEST(XmlValidator, OnlyAStartThatCanBeXmlIsGivenToTheParser)
{
    QByteArray zeros = BytesAleatorios();
    zeros[0] = zeros[1] = '\0';
    const struct
    {
        const char *nome;
        QByteArray inicio;
        bool xml;
    } casos[] = {
        { "UTF-8", "<?xml version=\"1.0\"?><lote/>", true },
        { "UTF-8 with its mark and blanks", "\xEF\xBB\xBF \r\n<lote/>", true },
        { "UTF-16 with its mark", QByteArray("\xFF\xFE<\0l\0", 6), true },
        { "UTF-16 little-endian without a mark", QByteArray("<\0?\0x\0", 6), true },
        { "UTF-16 big-endian without a mark, after a blank", QByteArray("\0 \0<\0?", 6), true },
        { "UTF-32 without a mark", QByteArray("<\0\0\0?\0\0\0", 8), true },
        { "random bytes", BytesAleatorios(), false },
        { "random bytes after two zero bytes", zeros, false },
        { "zero bytes only", QByteArray(64, '\0'), false },
        { "a program", QByteArray("MZ\x90\0\x03\0\0\0", 8), false },
        { "a PDF", "%PDF-1.4\n", false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(XmlValidator::pareceXml(c.inicio), c.xml);
    }
}

TEST(XmlValidator, MalformedFileIsNotValidAndSaysWhere)
{
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema()));
    const XmlValidationResult result = validator.validateFile(data("malformado.xml"));
    EXPECT_FALSE(result.valid);
    ASSERT_FALSE(result.errors.isEmpty());
    EXPECT_EQ(result.errors.first().line, 5);
    EXPECT_TRUE(result.summary.startsWith(QStringLiteral("O arquivo \"malformado.xml\" não é um XML bem formado")));
}

TEST(XmlValidator, LinesPast65535AreReportedRight)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lote>\n";
    for (int i = 0; i < 35000; ++i)
        xml += "<registro natureza=\"D\">\n<conta>1</conta><valor>1</valor></registro>\n";
    xml += "<registro natureza=\"D\"><conta>1</conta><valor>x</valor></registro>\n</lote>\n";
    const int badLine = 2 + 2 * 35000 + 1;
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema()));
    const XmlValidationResult result = validator.validate(xml, QStringLiteral("grande.xml"));
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(result.errors.first().line, badLine);
}

// The streaming check gives the verdicts and lines of the one over a parsed tree, for any size.
TEST(XmlValidator, StreamingValidationGivesTheSameVerdictsAndLines)
{
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema()));
    QTemporaryDir dir;
    QByteArray grande = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lote>\n";
    for (int i = 0; i < 35000; ++i)
        grande += "<registro natureza=\"D\">\n<conta>1</conta><valor>1</valor></registro>\n";
    grande += "<registro natureza=\"D\"><conta>1</conta><valor>x</valor></registro>\n</lote>\n";
    QFile f(dir.filePath(QStringLiteral("grande.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(grande);
    f.close();
    for (const QString &arquivo : { data("valido.xml"), data("invalido.xml"), data("malformado.xml"), f.fileName() }) {
        SCOPED_TRACE(arquivo.toStdString());
        QFile a(arquivo);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        const XmlValidationResult arvore = validator.validate(a.readAll(), QFileInfo(arquivo).fileName());
        const XmlValidationResult fluxo = validator.validateStream(arquivo, QFileInfo(arquivo).fileName());
        EXPECT_EQ(fluxo.valid, arvore.valid);
        EXPECT_EQ(fluxo.summary, arvore.summary);
        ASSERT_FALSE(fluxo.errors.isEmpty() && !arvore.errors.isEmpty());
        if (!arvore.errors.isEmpty()) {
            EXPECT_EQ(fluxo.errors.first().line, arvore.errors.first().line);
            EXPECT_EQ(fluxo.errors.first().message, arvore.errors.first().message);
        }
    }
    int chamadas = 0;
    const XmlValidationResult parado = validator.validateStream(f.fileName(), QStringLiteral("grande.xml"), [&](qint64 lidos) {
        EXPECT_GT(lidos, 0);
        return ++chamadas < 2;
    });
    EXPECT_TRUE(parado.interrupted);
    EXPECT_FALSE(parado.valid);
    EXPECT_EQ(chamadas, 2);
}

TEST(XmlValidator, UnreadableSchemaOrFileIsReported)
{
    XmlValidator validator;
    EXPECT_FALSE(validator.loadSchema(data("nao_existe.xsd")));
    EXPECT_TRUE(validator.schemaErrorString().startsWith(QStringLiteral("Não foi possível carregar o esquema \"nao_existe.xsd\".")));
    EXPECT_FALSE(validator.validateFile(data("valido.xml")).valid);

    EXPECT_FALSE(validator.loadSchema(data("invalido.xml")));
    EXPECT_FALSE(validator.hasSchema());

    ASSERT_TRUE(validator.loadSchema(schema()));
    const XmlValidationResult missing = validator.validateFile(data("sumiu.xml"));
    EXPECT_FALSE(missing.valid);
    EXPECT_TRUE(missing.summary.startsWith(QStringLiteral("Não foi possível abrir o arquivo")));
}

TEST(XmlValidator, FindsTheNamedSchemaByFileNameOnly)
{
    // A Windows path and another case in the document: only the name counts.
    EXPECT_EQ(XmlValidator::findSchema(schemaFolder(), data("valido.xml")), schema());
    EXPECT_EQ(XmlValidator::findSchema(schemaFolder(), data("invalido.xml")), schema());
    EXPECT_EQ(XmlValidator::findSchema(schemaFolder(), data("malformado.xml")), QString());
    EXPECT_EQ(XmlValidator::findSchema(QString(), data("valido.xml")), QString());

    EXPECT_EQ(XmlValidator::declaredSchemaName(
                  "<r xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xsi:schemaLocation=\"urn:a  ../../etc/Doc_A.xsd\"/>"),
              QStringLiteral("Doc_A.xsd"));
    QTemporaryDir dir;
    QFile escape(dir.filePath(QStringLiteral("doc.xml")));
    ASSERT_TRUE(escape.open(QIODevice::WriteOnly));
    escape.write("<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 "xsi:noNamespaceSchemaLocation=\"../\"/>");
    escape.close();
    EXPECT_EQ(XmlValidator::findSchema(schemaFolder(), escape.fileName()), QString());
}

// Schema validation with libxml2: verdicts, every error with its line, schema lookup by name.
#include "ui/xmlvalidator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

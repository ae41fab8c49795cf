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

// The folder comes from a macro set at build time, so the tests find their data from whatever
// directory they are started in. The macro has to be a string literal, because it is joined to the
// rest of the path inside QStringLiteral.
QString data(const char *name)
{
    return QStringLiteral(TRESKA_SOURCE_DIR "/tests/ui/data/") + QString::fromLatin1(name);
}

// The schema itself lies one folder below this one, in "cadcontabeis", so a lookup that starts
// here has to go down into subfolders to find it.
QString schemaFolder()
{
    return data("xsdoficial");
}

// The file name is also written out in the expected summaries and is the one the data documents
// refer to, so renaming it means changing those too.
QString schema()
{
    return data("xsdoficial/cadcontabeis/Lote_Teste_2024_A.xsd");
}

} // namespace

TEST(XmlValidator, ValidFileGivesValidVerdict)
{
    XmlValidator validator;
    // Stops the test here if the schema does not load: without a schema even a good document is
    // not valid, and the checks below would then blame the wrong file.
    ASSERT_TRUE(validator.loadSchema(schema())) << validator.schemaErrorString().toStdString();
    const XmlValidationResult result = validator.validateFile(data("valido.xml"));
    EXPECT_TRUE(result.valid) << result.report().toStdString();
    EXPECT_TRUE(result.errors.isEmpty());
    // The summary gives both files by name alone, without their folders, so the text is the same
    // on every machine.
    EXPECT_EQ(result.summary,
              QStringLiteral("O arquivo \"valido.xml\" é válido segundo o esquema \"Lote_Teste_2024_A.xsd\"."));
}

TEST(XmlValidator, InvalidFileGivesEveryErrorWithItsLine)
{
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(schema()));
    const XmlValidationResult result = validator.validateFile(data("invalido.xml"));
    EXPECT_FALSE(result.valid);
    // Has to be an ASSERT, since at(0) and at(1) below need both errors to exist. The line numbers
    // 7 and 9 are tied to the data file: a line added near its top moves both.
    ASSERT_EQ(result.errors.size(), 2) << result.report().toStdString();
    EXPECT_EQ(result.errors.at(0).line, 7);
    EXPECT_TRUE(result.errors.at(0).message.contains(QStringLiteral("natureza"))) << result.errors.at(0).message.toStdString();
    EXPECT_EQ(result.errors.at(1).line, 9);
    // A number in the Brazilian form: xs:decimal takes a dot as the decimal sign, no comma and no
    // grouping, so "1.234,56" is refused while "1234.56" would pass.
    EXPECT_TRUE(result.errors.at(1).message.contains(QStringLiteral("'1.234,56'"))) << result.errors.at(1).message.toStdString();
    EXPECT_EQ(result.summary, QStringLiteral("O arquivo \"invalido.xml\" não é válido segundo o esquema "
                                             "\"Lote_Teste_2024_A.xsd\": 2 erro(s)."));
    // The report puts each error on a line of its own, as "Linha N: " and then the library's
    // English text. The translation is left to texto().
    EXPECT_TRUE(result.report().contains(QStringLiteral("\nLinha 9: Element 'valor'")));
}

TEST(XmlValidator, CommonSchemaMessagesReadInPortugueseOnly)
{
    struct Caso
    {
        const char *original;
        const char *portugues; // empty: not translated
    };
    // Schema messages open with "Element '...'" and parser messages do not, and the fallback for
    // an unknown text follows that difference: the first kind becomes "o conteúdo não segue o
    // esquema", with the element's name kept, the second "não é um XML bem formado". The row with
    // '%2' matters because chained QString::arg calls would replace a placeholder that came in
    // with an earlier value.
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
        // All rows fail from the same two lines below, so the trace is what tells which message
        // was at fault.
        SCOPED_TRACE(c.original);
        const QString original = QString::fromUtf8(c.original);
        EXPECT_EQ(XmlValidator::traduzMensagem(original), QString::fromUtf8(c.portugues));
        // The library's English stays out of what the user reads.
        const XmlValidationError e { 3, 0, original };
        EXPECT_EQ(e.texto(), QString::fromUtf8(c.portugues));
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
    // Has no full stop because it is compared as a prefix; what follows it in the real text is
    // left open.
    const QString cortado = QStringLiteral("O arquivo termina antes do fim do documento");
    struct Caso
    {
        const char *nome;
        QByteArray texto;
        QString inicio; // what the user's text starts with
    };
    // The root and a "registro" are still open at the end of this text, and "conta" is complete.
    // Whatever a row adds to it is therefore a file cut at that point: in a value, in a tag's name
    // or inside a quoted attribute.
    const QByteArray lote = "<?xml version=\"1.0\"?>\n<lote>\n <registro natureza=\"D\">\n  <conta>1</conta>\n";
    // The rows for extra content and for the swapped tag guard the other side: their error lies
    // close to the end of the file, yet nothing was cut, so they must keep their own message. In
    // the last row "</lote>" arrives while "registro" is still open.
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
        // The row names hold accents and spaces and become file names, so they are read as UTF-8
        // and the validator has to open such paths too.
        const QString arquivo = dir.filePath(QString::fromUtf8(c.nome) + QStringLiteral(".xml"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        // QFile buffers what is written. Without this close the validator could read a file that
        // is still empty or short, and most rows would then look cut.
        f.close();
        // The first argument is the path to read, the second only the name to show, which is why
        // it can be the same for all rows.
        const XmlValidationResult r = validator.validateStream(arquivo, QStringLiteral("x.xml"));
        EXPECT_FALSE(r.valid);
        // The parser's error, which may follow the schema's complaints about the part already read.
        const auto e = std::find_if(r.errors.begin(), r.errors.end(), [](const XmlValidationError &x) { return x.wellFormedness; });
        // The iterator is dereferenced right below, which is not allowed for end(), so a missing
        // parser error must stop the test.
        ASSERT_NE(e, r.errors.end());
        // The message alone is not enough, since the library may use one text for an empty, a cut
        // and an overlong file. The position and the path go along so that these can be told
        // apart.
        const QString texto = XmlValidator::mensagemErroArquivo(e->message, e->line, e->column, arquivo);
        EXPECT_TRUE(texto.startsWith(c.inicio)) << texto.toStdString();
        // The library's English text never comes with it.
        EXPECT_FALSE(texto.contains(e->message)) << texto.toStdString();
        // Checks that no detail was added in parentheses. Some translations do hold a parenthesis,
        // such as the ones for an entity loop or a bare '&', so a new row ending in one of those
        // would fail here.
        EXPECT_FALSE(texto.contains(QLatin1Char('('))) << texto.toStdString();
    }
}

// Which starts can be XML at all: texts in any of the encodings a court file may come in are left to
// the parser; bytes of no text, even those that start with zero bytes, are not XML.
TEST(XmlValidator, OnlyAStartThatCanBeXmlIsGivenToTheParser)
{
    // UTF-16 and UTF-32 text can hold zero bytes at its start, so they prove nothing by
    // themselves. This sample has two of them followed by noise and must still be refused.
    QByteArray zeros = BytesAleatorios();
    zeros[0] = zeros[1] = '\0';
    // Samples with zero bytes inside give their length, because a QByteArray made from a plain
    // literal ends at the first zero: "<\0l\0" after its two-byte mark would shrink from 6 bytes
    // to 3. When a sample is changed, its length has to be counted again.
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
    // first() needs a list that is not empty, so this is an ASSERT. Only the first error is
    // checked after it, as a parser may report more once it has lost its place.
    ASSERT_FALSE(result.errors.isEmpty());
    EXPECT_EQ(result.errors.first().line, 5);
    // A file that is not well formed gets a summary of its own and not the "não é válido segundo o
    // esquema" one with its count of errors.
    EXPECT_TRUE(result.summary.startsWith(QStringLiteral("O arquivo \"malformado.xml\" não é um XML bem formado")));
}

// libxml2 keeps the line of a tree node in a 16-bit field, so a number read straight from it
// cannot pass 65535. The document must be long enough to put its error beyond that.
TEST(XmlValidator, LinesPast65535AreReportedRight)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lote>\n";
    // Each turn adds two lines, so 35000 turns give 70000. Fewer than about 32800 would leave the
    // error below the limit and the test would prove nothing.
    for (int i = 0; i < 35000; ++i)
        xml += "<registro natureza=\"D\">\n<conta>1</conta><valor>1</valor></registro>\n";
    xml += "<registro natureza=\"D\"><conta>1</conta><valor>x</valor></registro>\n</lote>\n";
    // The two header lines, the 70000 lines of the loop and one more: 70003. The bad record is
    // written on a single line, so its start and its value share that number.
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
        // Fails when the stream reports nothing where the tree found something. It has to stop the
        // test, because first() is called on the stream's list below.
        ASSERT_FALSE(fluxo.errors.isEmpty() && !arvore.errors.isEmpty());
        if (!arvore.errors.isEmpty()) {
            // Only the first error is compared one to one. For schema errors the count is already
            // covered, since it is part of the summary compared above.
            EXPECT_EQ(fluxo.errors.first().line, arvore.errors.first().line);
            EXPECT_EQ(fluxo.errors.first().message, arvore.errors.first().message);
        }
    }
    int chamadas = 0;
    // The callback's result says whether to go on. The first call makes the counter 1 and returns
    // true, the second makes it 2 and returns false. A final count of 2 thus shows that no call
    // follows a refusal. The file must be large enough for two calls.
    const XmlValidationResult parado = validator.validateStream(f.fileName(), QStringLiteral("grande.xml"), [&](qint64 lidos) {
        EXPECT_GT(lidos, 0);
        return ++chamadas < 2;
    });
    // Stopping is not a verdict on the file, so it has its own flag. The result is still not
    // valid, so a half-read file cannot pass as a good one.
    EXPECT_TRUE(parado.interrupted);
    EXPECT_FALSE(parado.valid);
    EXPECT_EQ(chamadas, 2);
}

TEST(XmlValidator, UnreadableSchemaOrFileIsReported)
{
    XmlValidator validator;
    EXPECT_FALSE(validator.loadSchema(data("nao_existe.xsd")));
    EXPECT_EQ(validator.schemaErrorString(),
        QStringLiteral("O esquema \"nao_existe.xsd\" não foi encontrado: %1. Copie para lá o esquema oficial do tribunal.")
            .arg(QDir::toNativeSeparators(data("nao_existe.xsd"))));
    // The document is a good one, but the load before it failed: with no schema the answer must be
    // "not valid" and not a pass by default.
    EXPECT_FALSE(validator.validateFile(data("valido.xml")).valid);

    // This file is well-formed XML and exists, so the load gets past opening and parsing and must
    // fail because the content is no schema.
    EXPECT_FALSE(validator.loadSchema(data("invalido.xml")));
    EXPECT_FALSE(validator.hasSchema());

    // The same object is used after two failed loads, which shows that a failure does not spoil a
    // later load.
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
    // With no folder configured the result is empty, even though the document names a schema that
    // exists.
    EXPECT_EQ(XmlValidator::findSchema(QString(), data("valido.xml")), QString());

    // The attribute holds pairs of namespace and location parted by blanks, here two of them. From
    // "urn:a  ../../etc/Doc_A.xsd" the location is taken and cut to what follows its last slash,
    // "Doc_A.xsd", so the folders a document names have no say in where the schema is looked for.
    EXPECT_EQ(XmlValidator::declaredSchemaName(
                  "<r xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xsi:schemaLocation=\"urn:a  ../../etc/Doc_A.xsd\"/>"),
              QStringLiteral("Doc_A.xsd"));
    QTemporaryDir dir;
    QFile escape(dir.filePath(QStringLiteral("doc.xml")));
    ASSERT_TRUE(escape.open(QIODevice::WriteOnly));
    // This attribute holds a location without a namespace. Nothing follows the last slash of
    // "../", so no file name is left and the lookup must find nothing, not a folder.
    escape.write("<r xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 "xsi:noNamespaceSchemaLocation=\"../\"/>");
    escape.close();
    EXPECT_EQ(XmlValidator::findSchema(schemaFolder(), escape.fileName()), QString());
}

namespace {

// ASSERT macros need a function that returns void. A failure here leaves only this helper: the
// test is marked as failed but goes on. The file is closed, and so written out, when the function
// returns, which lets the caller read it at once. An existing file is replaced.
void grava(const QString &arquivo, const QByteArray &bytes)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A schema of one namespace, as the court's are.
const QByteArray esquemaBalancos = "<?xml version=\"1.0\"?>\n"
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:tce/balancos\"\n"
    "    xmlns=\"urn:tce/balancos\" elementFormDefault=\"qualified\">\n"
    "  <xs:element name=\"Balancos\"><xs:complexType><xs:sequence>\n"
    "    <xs:element name=\"TotalReceitaArrecadada\" type=\"xs:decimal\"/>\n"
    "    <xs:element name=\"TotalDespesaEmpenhada\" type=\"xs:decimal\"/>\n"
    "  </xs:sequence></xs:complexType></xs:element>\n"
    "</xs:schema>\n";

} // namespace

// The library writes "{namespace}name"; the user reads the name as the file writes it.
TEST(XmlValidator, ElementsAreNamedWithTheFilesOwnPrefixes)
{
    // Maps each namespace to the prefix the file gives it. An empty prefix stands for the default
    // namespace, so "{urn:tce/generico}Entidade" becomes plain "Entidade", without a colon.
    const QHash<QString, QString> prefixos { { QStringLiteral("urn:tce/balancos"), QStringLiteral("ns1") },
        { QStringLiteral("urn:tce/generico"), QString() } };
    const struct
    {
        const char *original;
        const char *portugues;
    } casos[] = {
        { "Element '{urn:tce/balancos}TotalReceitaArrecadada': 'x' is not a valid value of the atomic type 'xs:decimal'.",
            "Elemento 'ns1:TotalReceitaArrecadada': 'x' não é um valor válido do tipo 'xs:decimal'." },
        { "Element '{urn:tce/balancos}Balancos': Missing child element(s). Expected is ( {urn:tce/balancos}TotalDespesaEmpenhada ).",
            "Elemento 'ns1:Balancos': falta elemento filho; esperado: ( ns1:TotalDespesaEmpenhada )." },
        // The default namespace, and one the file does not declare: the name alone.
        { "Element '{urn:tce/generico}Entidade': This element is not expected. Expected is ( {urn:outro}Municipio ).",
            "Elemento 'Entidade': elemento não esperado nesta posição; esperado: ( Municipio )." },
        // Braces that are no namespace stay as written.
        { "Element 'registro', attribute 'natureza': [facet 'enumeration'] The value 'X' is not an element of the set "
          "{'D', 'C'}.",
            "Elemento 'registro', atributo 'natureza': o valor 'X' não está entre os permitidos: {'D', 'C'}." },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.original);
        EXPECT_EQ(XmlValidator::traduzMensagem(QString::fromUtf8(c.original), prefixos), QString::fromUtf8(c.portugues));
    }

    // Whole files, by both validations: whatever prefix the file binds the namespace to.
    QTemporaryDir dir;
    const QString xsd = dir.filePath(QStringLiteral("TRESKA_BALANCOS_2022_A.XSD"));
    grava(xsd, esquemaBalancos);
    XmlValidator validator;
    ASSERT_TRUE(validator.loadSchema(xsd)) << validator.schemaErrorString().toStdString();
    // Two prefixes, so that a name built with a fixed "ns1" would fail in the second round.
    for (const char *prefixo : { "ns1", "bal" }) {
        SCOPED_TRACE(prefixo);
        const QByteArray p(prefixo);
        // Declared as the default namespace too, as the system's own files do, but written with the prefix.
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<" + p
            + ":Balancos xmlns=\"urn:tce/balancos\" xmlns:" + p + "=\"urn:tce/balancos\">\n  <" + p + ":TotalReceitaArrecadada>1.234,56</" + p
            + ":TotalReceitaArrecadada>\n</" + p + ":Balancos>\n";
        const QString arquivo = dir.filePath(QStringLiteral("b.xml"));
        grava(arquivo, xml);
        for (const XmlValidationResult &r : { validator.validate(xml, QStringLiteral("b.xml")),
                 validator.validateStream(arquivo, QStringLiteral("b.xml")) }) {
            // The value is refused when its element ends, and the missing second child is noticed
            // only when the parent ends, which fixes the order of the two errors.
            ASSERT_EQ(r.errors.size(), 2) << r.report().toStdString();
            EXPECT_EQ(r.errors.at(0).texto(), QStringLiteral("Elemento '%1:TotalReceitaArrecadada': '1.234,56' não é um valor "
                                                             "válido do tipo 'xs:decimal'.")
                                                  .arg(QLatin1String(prefixo)));
            EXPECT_EQ(r.errors.at(1).texto(), QStringLiteral("Elemento '%1:Balancos': falta elemento filho; esperado: ( "
                                                             "%1:TotalDespesaEmpenhada ).")
                                                  .arg(QLatin1String(prefixo)));
            // The log keeps the library's own text.
            EXPECT_TRUE(r.report().contains(QStringLiteral("{urn:tce/balancos}TotalReceitaArrecadada")));
        }
    }
}

// A schema that does not read is named with its path and blamed, never the file to be validated, and
// the user is told what to do; the library's English goes to the detail only.
TEST(XmlValidator, ASchemaThatDoesNotReadIsToldByNameAndPath)
{
    QTemporaryDir dir;
    // The import is relative to the schema's own folder, so it leads to a "generico" folder beside
    // the temporary one. No such file is written here, and the type "g:T" cannot be found without
    // it.
    const QByteArray importa = "<?xml version=\"1.0\"?>\n"
        "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:a\" xmlns:g=\"urn:g\">\n"
        "  <xs:import namespace=\"urn:g\" schemaLocation=\"../generico/TRESKA_GENERICO.XSD\"/>\n"
        "  <xs:element name=\"r\" type=\"g:T\"/>\n</xs:schema>\n";
    // In the cut schema the text stops before the line number, since that depends on where half of
    // the schema falls. The import row expects a path already resolved by cleanPath:
    // "/tmp/x/../generico" reads as "/tmp/generico".
    const struct
    {
        const char *nome;
        QByteArray texto;
        QString motivo;
    } casos[] = {
        { "cortado", esquemaBalancos.left(esquemaBalancos.size() / 2),
            QStringLiteral("não pôde ser lido: o arquivo do esquema está danificado ou incompleto (erro na linha ") },
        { "aleatorio", BytesAleatorios(),
            QStringLiteral("não pôde ser lido: o arquivo do esquema está danificado ou incompleto (erro na linha 1 do "
                           "esquema). Substitua-o pelo esquema oficial do tribunal.") },
        { "nao_e_esquema", "<?xml version=\"1.0\"?>\n<lote><registro/></lote>\n",
            QStringLiteral("não pôde ser lido: o arquivo não é um esquema XSD válido") },
        { "importa", importa,
            QStringLiteral("não pôde ser lido: o esquema que ele importa, \"%1\", não foi encontrado. Copie para lá os "
                           "esquemas oficiais do tribunal que o acompanham.")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(dir.path() + QStringLiteral("/../generico/TRESKA_GENERICO.XSD")))) },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString xsd = dir.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".xsd"));
        grava(xsd, c.texto);
        // A new validator for each row, so that the errors read below cannot come from the schema
        // before.
        XmlValidator validator;
        EXPECT_FALSE(validator.loadSchema(xsd));
        const QString texto = validator.schemaErrorString();
        // The arg() call with three values fills them in one pass, so a percent sign in a path or
        // reason is not taken for a placeholder.
        EXPECT_TRUE(texto.startsWith(QStringLiteral("O esquema \"%1.xsd\" (%2) %3")
                                         .arg(QLatin1String(c.nome), QDir::toNativeSeparators(xsd), c.motivo)))
            << texto.toStdString();
        EXPECT_TRUE(texto.endsWith(QStringLiteral("Substitua-o pelo esquema oficial do tribunal."))
            || texto.endsWith(QStringLiteral("que o acompanham.")))
            << texto.toStdString();
        // The first four are pieces of the library's English. The last is Portuguese wording about
        // an XML file, which would put the blame on the document instead of the schema.
        for (const char *ingles : { "Failed", "parse", "Premature", "Element", "arquivo XML não" })
            EXPECT_FALSE(texto.contains(QLatin1String(ingles))) << texto.toStdString();
        ASSERT_FALSE(validator.schemaErrors().isEmpty());
        EXPECT_TRUE(validator.schemaErrorDetail().contains(validator.schemaErrors().first().message));
    }
}

TEST(XmlValidator, AMissingSchemaIsToldWithTheFolderItWasLookedFor)
{
    QTemporaryDir dir;
    const QString pasta = QDir::toNativeSeparators(dir.path());
    // This folder is not created, which is what sets the second row apart from the third, where
    // the folder exists but holds no schema.
    const QString sumida = QDir::toNativeSeparators(dir.filePath(QStringLiteral("xsd/2022")));
    // Each row has its own cause: no folder configured, a folder that does not exist, a folder
    // without the schema, and a document that names no schema. In the last the folder is fine, so
    // the text must speak of the document and not of the settings.
    const struct
    {
        const char *esquema;
        QString pasta;
        QString texto;
    } casos[] = {
        { "TRESKA_BALANCOS_2022_A.XSD", QString(),
            QStringLiteral("O esquema do tribunal \"TRESKA_BALANCOS_2022_A.XSD\" não foi procurado: a pasta de esquemas não "
                           "está configurada (Configurações; TRESKA.INI, [PATH] XSDOFICIAL).") },
        { "TRESKA_BALANCOS_2022_A.XSD", dir.filePath(QStringLiteral("xsd/2022")),
            QStringLiteral("O esquema do tribunal \"TRESKA_BALANCOS_2022_A.XSD\" não foi encontrado: a pasta de esquemas "
                           "\"%1\" configurada (TRESKA.INI, [PATH] XSDOFICIAL) não existe.")
                .arg(sumida) },
        { "TRESKA_BALANCOS_2022_A.XSD", dir.path(),
            QStringLiteral("O esquema do tribunal \"TRESKA_BALANCOS_2022_A.XSD\" não foi encontrado na pasta de esquemas "
                           "\"%1\" (TRESKA.INI, [PATH] XSDOFICIAL).")
                .arg(pasta) },
        { "", dir.path(), QStringLiteral("O arquivo não indica o seu esquema (atributo xsi:schemaLocation da raiz).") },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(XmlValidator::textoEsquemaAusente(QString::fromLatin1(c.esquema), c.pasta), c.texto);
    }
    // The dialogs open in the nearest folder that exists.
    EXPECT_EQ(XmlValidator::pastaExistente(dir.filePath(QStringLiteral("xsd/2022/cadcontabeis"))), dir.path());
    // A folder that exists is returned as it is, not its parent.
    EXPECT_EQ(XmlValidator::pastaExistente(dir.path()), dir.path());
    // An empty path stays empty and is not turned into the current folder or the root.
    EXPECT_EQ(XmlValidator::pastaExistente(QString()), QString());
}

// Golden text of small documents, re-read by libxml2 for well-formedness and checked against a
// hand-written schema.
#include "xmltesthelpers.h"

#include "support/goldenfile.h"
#include "xml/xmlwriter.h"
#include "xmlbinding/procurement.h"
#include "xmlbinding/registers.h"

#include <libxml/xmlschemas.h>
#include <memory>

using namespace xmlbind;
using namespace xmltest;

namespace {

// Default namespace of the registers document, and also the first half of its xsi:schemaLocation
// pair.
const QString kDoc = QStringLiteral("urn:treska:teste:cadastros");

using goldenfile::parse;
using goldenfile::XmlDocPtr;

// Deleters that let unique_ptr release libxml2's C objects on each return path. unique_ptr does
// not call them for a null pointer.
struct SchemaParserFree
{
    void operator()(xmlSchemaParserCtxt *c) const { xmlSchemaFreeParserCtxt(c); }
};
struct SchemaFree
{
    void operator()(xmlSchema *s) const { xmlSchemaFree(s); }
};
struct ValidFree
{
    void operator()(xmlSchemaValidCtxt *c) const { xmlSchemaFreeValidCtxt(c); }
};
// An unreadable file is recorded as a test failure, not thrown. The caller then goes on with a
// list of one null string, so its comparison still has an operand.
QStringList golden(const char *name)
{
    const auto lines = goldenfile::readLines(QStringLiteral(TRESKA_XML_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(lines.has_value()) << name;
    return lines.value_or(QStringList{QString()});
}

// Returns true for a valid document. False stands for an invalid document as well as for a schema
// that could not be loaded, so a caller cannot tell the two apart.
bool validates(xmlDoc *doc, const char *schemaName)
{
    const QByteArray path = QByteArray(TRESKA_XML_TEST_DATA "/") + schemaName;
    std::unique_ptr<xmlSchemaParserCtxt, SchemaParserFree> parser(xmlSchemaNewParserCtxt(path.constData()));
    std::unique_ptr<xmlSchema, SchemaFree> schema(xmlSchemaParse(parser.get()));
    if (!schema)
        return false;
    // The validation context refers to the schema. It is declared after it and therefore destroyed
    // before it.
    std::unique_ptr<xmlSchemaValidCtxt, ValidFree> valid(xmlSchemaNewValidCtxt(schema.get()));
    return xmlSchemaValidateDoc(valid.get(), doc) == 0;
}

// Builds the sample that two tests share: one is compared with the golden text, the other is
// damaged after writing. Elements are created as they are first reached, so moving calls around
// can change the order in the output.
Ref<TXMLDocument> registersDocument()
{
    using namespace TRESKA_CADASTROSCONTABEIS_2014_A;
    auto doc = NewXMLDocument();
    auto root = doc->GetDocBinding<TXMLCadastrosTeste_t>(QStringLiteral("CadastrosContabeis"));
    doc->SetVersion(QStringLiteral("1.0"));
    doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    root->DeclareNamespace(QString(), kDoc);
    root->DeclareNamespace(QStringLiteral("gen"), kGen);
    root->DeclareNamespace(QStringLiteral("aux"), kAux);
    root->DeclareNamespace(QStringLiteral("xsi"), kXsi);
    // The value is a pair, the namespace and the schema's file name, parted by a space. The xsi
    // prefix it uses is declared just before.
    root->SetAttributeNS(QStringLiteral("xsi:schemaLocation"), kXsi, kDoc + QStringLiteral(" cadastros.xsd"));
    root->AddChild(QStringLiteral("Descritor"), -1);

    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(2021);
    d->Set_TipoDocumento(QStringLiteral("Cadastros Contábeis"));
    d->Set_Entidade(1);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-02-01"));

    auto c = root->Get_Credor()->Add();
    // Markup is escaped; control characters from database text are left out.
    c->Set_Nome(QStringLiteral("Ferro & Aço <Ltda> \"ME\"\x01\x0b"));
    auto cnpj = c->Get_Identificacao()->Get_CNPJ();
    cnpj->Set_Tipo(QStringLiteral("1"));
    cnpj->Set_Numero(QStringLiteral("12345678000199"));
    auto e = c->Get_Endereco();
    e->Set_Logradouro(QStringLiteral("Rua São Bento, 10"));
    e->Set_Bairro(QStringLiteral("Centro"));
    e->Set_Cidade(QStringLiteral("São Paulo"));
    e->Set_UF(QStringLiteral("SP"));
    e->Set_CEP(QStringLiteral("01010000"));
    c->Get_Telefone()->Set_DDD(QStringLiteral("11"));
    c->Get_Telefone()->Set_Numero(QStringLiteral("55550000"));
    // Each Add() starts a new entry, so the loop yields two accounts. Get_ContaCorrente() is the
    // list, Set_ContaCorrente() a field inside one entry.
    for (const char *account : { "12345", "67890" }) {
        auto a = c->Get_ContaCorrente()->Add();
        a->Set_Banco(QStringLiteral("001"));
        a->Set_Agencia(QStringLiteral("1234"));
        a->Set_DVAgencia(QStringLiteral("5"));
        a->Set_ContaCorrente(QString::fromLatin1(account));
        a->Set_DVContaCorrente(QStringLiteral("X"));
    }
    c->Get_Legislacao()->Set_Tipo(3);
    c->Get_Legislacao()->Set_Numero(QStringLiteral("Lei 1/2020"));
    c->Get_NumeroEmpenho()->Set_Numero(QStringLiteral("10"));
    c->Get_NumeroEmpenho()->Set_Ano(2021);
    // An element holding empty text is written with both tags.
    root->Get_Credor()->Add()->Set_Nome(QString());
    return doc;
}

TEST(Serialization, RegistersDocumentMatchesGoldenAndValidates)
{
    auto doc = registersDocument();
    const QStringList lines = doc->XML();
    EXPECT_EQ(lines, golden("cadastros_golden.xml"));
    XmlDocPtr parsed = parse(lines);
    // Asserted, because the validation below needs a parsed document.
    ASSERT_TRUE(parsed) << "not well-formed";
    EXPECT_TRUE(validates(parsed.get(), "cadastros.xsd"));
}

TEST(Serialization, SchemaCatchesAWrongDocument)
{
    // Guards the check above: a year that is no integer must fail validation.
    auto doc = registersDocument();
    QStringList lines = doc->XML();
    // The damage is done in the written text, past the integer setter. If the searched text were
    // missing, the document would stay valid and the test would fail.
    lines.replaceInStrings(QStringLiteral("<gen:AnoExercicio>2021<"), QStringLiteral("<gen:AnoExercicio>20x1<"));
    XmlDocPtr parsed = parse(lines);
    // The damaged text must still be well-formed, so that the rejection comes from the schema and
    // not from the parser.
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(validates(parsed.get(), "cadastros.xsd"));
}

TEST(Serialization, ProcurementDocumentMatchesGolden)
{
    using namespace TestLicitacao;
    auto doc = NewXMLDocument();
    doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    auto root = doc->GetDocBinding<TXMLLicitacao>(QStringLiteral("ns3:Licitacao"));
    doc->SetEncoding(QStringLiteral("ISO-8859-1"));
    // The trailing space makes this a different string from the URI bound to ns3 below, and XML
    // compares namespace names character by character.
    root->DeclareNamespace(QString(), kNs3 + QLatin1Char(' '));
    root->DeclareNamespace(QStringLiteral("ns1"), kNs1);
    // The generic namespace is bound to ns2 here, where the registers document uses gen.
    root->DeclareNamespace(QStringLiteral("ns2"), kGen);
    root->DeclareNamespace(QStringLiteral("ns3"), kNs3);
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(2022);
    d->Set_TipoDocumento(QStringLiteral("LICITACAO"));
    auto r = root->Get_RegistroPrecosNao1()->Add();
    r->Set_AnoLicitacao(-5); // written before the code, so it comes first
    // Needs 64 bits: the value is beyond the range of a 32-bit integer.
    r->Set_CodigoLicitacao(12000000000LL);
    r->Get_JulgamentoSemInversao()->Set_Data(QStringLiteral("2022-03-01"));
    r->Get_ExistenciaRecursosSim()->Get_Contrato()->Add()->Set_Numero(QStringLiteral("7"));
    auto pub = r->Get_DadosLicitacao()->Get_Credenciamento()->Add();
    pub->Set_VeiculoPublicacao(1);
    pub->Set_PublicacaoData(QStringLiteral("2022-01-10"));
    r->Set_Data_EntregaPropostaNao(QStringLiteral("S"));
    r->Set_Adjudicacao_Dt(QStringLiteral("2022-04-01"));
    // Lists of plain values take the value in Add() itself, unlike the lists above, whose Add()
    // returns an entry to fill in.
    r->Get_CPF()->Add(QStringLiteral("12345678901"));
    r->Get_Ano()->Add(2022);
    const QStringList lines = doc->XML();
    EXPECT_EQ(lines, golden("licitacao_golden.xml"));
    EXPECT_TRUE(parse(lines)) << "not well-formed";
}

TEST(Serialization, EscapingAndForbiddenCharacters)
{
    // One input with its two expected forms, since text and attribute values are escaped by
    // different rules.
    struct Case
    {
        QString value;
        QString text;
        QString attribute;
    };
    // Attributes escape the double quote, line feed and tab, because a parser turns raw line
    // breaks and tabs there into spaces. Text leaves those alone but escapes ">". A carriage
    // return is escaped in both, as a parser would read a raw one as a line feed. Characters that
    // XML 1.0 forbids and lone surrogates vanish, while a proper surrogate pair such as U+1F600
    // stays.
    const Case cases[] = {
        { QStringLiteral("a&b<c>d\"e'f"), QStringLiteral("a&amp;b&lt;c&gt;d\"e'f"),
            QStringLiteral("a&amp;b&lt;c>d&quot;e'f") },
        { QStringLiteral("l1\nl2\tx\ry"), QStringLiteral("l1\nl2\tx&#13;y"), QStringLiteral("l1&#10;l2&#9;x&#13;y") },
        { QString::fromUtf16(u"a\u0001b\u000Bc\u001Fd\uFFFEe\uFFFF"), QStringLiteral("abcde"), QStringLiteral("abcde") },
        { QString::fromUtf16(u"x\xD800y\xDC00z"), QStringLiteral("xyz"), QStringLiteral("xyz") }, // lone surrogates
        { QString::fromUtf16(u"\U0001F600 çã"), QString::fromUtf16(u"\U0001F600 çã"),
            QString::fromUtf16(u"\U0001F600 çã") },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(XmlWriter::escapeText(c.value), c.text);
        EXPECT_EQ(XmlWriter::escapeAttribute(c.value), c.attribute);
    }
    // Repeats the check through a whole document, to show that writing nodes applies the same
    // rules. Auto-indent is not among the default options, so the element stays on one line.
    auto doc = NewXMLDocument();
    auto root = doc->GetDocBinding<TXMLNode>(QStringLiteral("R"));
    root->SetAttribute(QStringLiteral("a"), QStringLiteral("<\"&\x02"));
    root->SetText(QStringLiteral("x\x02<y"));
    EXPECT_EQ(doc->XML(), (QStringList { "<?xml version=\"1.0\"?>", "<R a=\"&lt;&quot;&amp;\">x&lt;y</R>" }));
    EXPECT_TRUE(parse(doc->XML()));
}

} // namespace

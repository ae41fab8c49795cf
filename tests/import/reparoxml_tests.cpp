// The repairs of a loaded file: canonical roots, the clean-up of ampersands and empty namespaces, the
// schema each document kind is validated against.
#include "import/reparoxml.h"

#include "shell/configuracao.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace carga;

namespace {

// Feeds small documents and generated long ones to the repair functions and compares the results
// with expected texts. AlteraTopoXml replaces the root's start tag with the canonical one for its
// kind and year, LimpaTexto cleans the text, and ReparaArquivo does either on a file and has to
// give the same result. The remaining tests look up the schema for a root name and search a file
// for a document type. The constant is the common start of the court's namespace names, to which
// the tests add endings such as generico.
const QString B = QStringLiteral("http://www.tce.sp.gov.br/treska/xml/");

TEST(ReparoXmlTest, AMultiLineRegistersRootBecomesTheFiveCanonicalLines)
{
    const QString texto = QStringLiteral("<?xml version=\"1.0\"?>\n<CadastrosContabeis\n  xmlns=\"x\"\n  xmlns:gen=\"y\">\n"
                                         "<Descritor/>\n</CadastrosContabeis>\n");
    bool achou = false;
    const QString r = AlteraTopoXml(texto, 2022, &achou);
    EXPECT_TRUE(achou);
    // The new tag's lines are joined by CRLF, while the breaks already in the text stay LF. The
    // file's own values x and y are gone, replaced by the canonical ones.
    const QString esperado = QStringLiteral("<?xml version=\"1.0\"?>\n<CadastrosContabeis xmlns=\"") + B
        + QStringLiteral("cadastroscontabeis\"\r\nxmlns:aux=\"") + B + QStringLiteral("auxiliar\"\r\nxmlns:gen=\"") + B
        + QStringLiteral("generico\"\r\nxmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\r\nxsi:schemaLocation=\"") + B
        + QStringLiteral("cadastroscontabeis ../cadcontabeis/TRESKA_CADASTROSCONTABEIS_2022_A.XSD\">\n<Descritor/>\n"
                         "</CadastrosContabeis>\n");
    EXPECT_EQ(r, esperado);
}

// A file may bind prefixes of its own on its root: they keep their declarations after the canonical
// ones, and a canonical prefix is declared once, as the canonical tag has it.
TEST(ReparoXmlTest, ThePrefixesARootBindsBesidesTheCanonicalOnesAreKept)
{
    // gen is bound to y, which is no court namespace, so the canonical gen takes its place. g and
    // a are kept in the file's order, a with its single quotes but without the spaces round the
    // equals sign. The plain attribute a is dropped.
    const QString texto = QStringLiteral("<DetalheMovimentoMensal xmlns=\"x\" xmlns:g=\"") + B
        + QStringLiteral("generico\"\n  xmlns:gen=\"y\" xmlns:a = '") + B
        + QStringLiteral("auxiliar' a=\"1\"><g:Ano>1</g:Ano></DetalheMovimentoMensal>");
    const QString r = AlteraTopoXml(texto, 2024);
    const QString fim = QStringLiteral("TRESKA_CONTASCORRENTES_2024_A.XSD\"\r\nxmlns:g=\"") + B
        + QStringLiteral("generico\"\r\nxmlns:a='") + B + QStringLiteral("auxiliar'>\r\n<g:Ano>1</g:Ano>");
    EXPECT_TRUE(r.contains(fim)) << r.toStdString();
    EXPECT_EQ(r.count(QStringLiteral("xmlns:gen=")), 1) << r.toStdString();
    EXPECT_FALSE(r.contains(QStringLiteral("\"y\""))) << r.toStdString();
    // Self-closing, the declarations come before its "/".
    EXPECT_TRUE(AlteraTopoXml(QStringLiteral("<CadastrosContabeis xmlns:g=\"z\"/>"), 2024)
                    .endsWith(QStringLiteral("_A.XSD\"\r\nxmlns:g=\"z\"/>")));
}

// Whatever prefix a root binds to one of the court's namespaces, its elements keep that namespace once
// the root is replaced, a canonical prefix too; the schema location stays in the schema-instance
// namespace under a prefix of its own when the file took "xsi".
TEST(ReparoXmlTest, APrefixTheRootBindsToACourtsNamespaceKeepsIt)
{
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    const struct
    {
        const char *caso;
        QString prefixo;
        QString maisDeclaracoes; // more of the file's root
        QString uri; // of the prefixed element after the repair
    } casos[] = {
        { "xsi, the auxiliary namespace", QStringLiteral("xsi"), {}, B + QStringLiteral("auxiliar") },
        { "xsi, and xsi1 taken", QStringLiteral("xsi"), QStringLiteral(" xmlns:xsi1=\"urn:outro\""),
            B + QStringLiteral("auxiliar") },
        { "cadc, the auxiliary namespace", QStringLiteral("cadc"), {}, B + QStringLiteral("auxiliar") },
        { "a letter beyond ASCII", QString(QChar(0xF1)), {}, B + QStringLiteral("auxiliar") },
        { "gen, the auxiliary namespace", QStringLiteral("gen"), {}, B + QStringLiteral("auxiliar") },
        { "aux, the generic namespace", QStringLiteral("aux"), {}, B + QStringLiteral("generico") },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                             "<DetalheMovimentoMensal xmlns=\"urn:x\"\n  xmlns:%1=\"%2\"%3>\n"
                                             "<Descritor><%1:Numero>123</%1:Numero></Descritor>\n"
                                             "</DetalheMovimentoMensal>\n")
                                  .arg(c.prefixo, c.uri, c.maisDeclaracoes);
        const QString r = AlteraTopoXml(texto, 2024);
        // Namespaces are compared as the parser resolves them, so the test does not depend on
        // which prefix the repair picks for the schema location. A prefix declared twice on the
        // root would be an error here.
        QXmlStreamReader leitor(r);
        QString raiz, local, numero;
        while (!leitor.atEnd()) {
            if (leitor.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (leitor.name() == QLatin1String("DetalheMovimentoMensal")) {
                for (const QXmlStreamAttribute &a : leitor.attributes())
                    if (a.name() == QLatin1String("schemaLocation"))
                        local = a.namespaceUri().toString();
                raiz = leitor.namespaceUri().toString();
            } else if (leitor.name() == QLatin1String("Numero")) {
                numero = leitor.namespaceUri().toString();
            }
        }
        EXPECT_FALSE(leitor.hasError()) << leitor.errorString().toStdString() << "\n" << r.toStdString();
        // The values read up to an error may be incomplete, so the three comparisons are skipped
        // for that case.
        if (leitor.hasError())
            continue;
        EXPECT_EQ(raiz, B + QStringLiteral("dadoscontabeis"));
        EXPECT_EQ(local, xsi) << r.toStdString();
        EXPECT_EQ(numero, c.uri) << r.toStdString();
    }
}

TEST(ReparoXmlTest, EachKindGetsItsNamespacesAndSchemaYear)
{
    struct Caso
    {
        const char *raiz;
        const char *cadc;
        const char *local;
    };
    // For year 2022 the kinds ending in _14 refer to the 2021 schema, those ending in _13 and the
    // plain ones to 2022. The ending cadcontabeis or cadastroscontabeis goes with the family of
    // the root.
    const Caso casos[] = {
        { "BalanceteContabilGeral_14", "cadcontabeis", "../dadoscontabeis/TRESKA_CONTASCONTABEIS_14_2021_A.XSD" },
        { "BalanceteContabilGeral_13", "cadcontabeis", "../dadoscontabeis/TRESKA_CONTASCONTABEIS_13_2022_A.XSD" },
        { "BalanceteContabilGeral", "cadcontabeis", "../dadoscontabeis/TRESKA_CONTASCONTABEIS_2022_A.XSD" },
        { "DetalheMovimentoMensal_14", "cadastroscontabeis", "../dadoscontabeis/TRESKA_CONTASCORRENTES_14_2021_A.XSD" },
        { "DetalheMovimentoMensal", "cadastroscontabeis", "../dadoscontabeis/TRESKA_CONTASCORRENTES_2022_A.XSD" },
    };
    for (const Caso &c : casos) {
        const QString r = AlteraTopoXml(QStringLiteral("<%1 a=\"1\"><x/></%1>").arg(QLatin1String(c.raiz)), 2022);
        // The input has no line break, so the breaks found are those the repair put in. The tag
        // takes six lines, one more than the registers' root because of cadc at index 2; the
        // schema location is at 5 and the content starts at 6.
        const QStringList linhas = r.split(QStringLiteral("\r\n"));
        ASSERT_GE(linhas.size(), 6) << c.raiz;
        EXPECT_EQ(linhas[0], QStringLiteral("<%1 xmlns=\"%2dadoscontabeis\"").arg(QLatin1String(c.raiz), B));
        EXPECT_EQ(linhas[2], QStringLiteral("xmlns:cadc=\"%1%2\"").arg(B, QLatin1String(c.cadc)));
        EXPECT_TRUE(linhas[5].endsWith(QLatin1String(c.local) + QStringLiteral("\">"))) << linhas[5].toStdString();
        EXPECT_EQ(linhas[6], QStringLiteral("<x/>")) << c.raiz;
    }
}

TEST(ReparoXmlTest, MarkupSharingTheRootsLinesIsKept)
{
    // There is no line break at all: the root shares its line with the declaration and the
    // content. A break goes in where one tag directly follows another; Entidade stays on one line
    // because text stands between its tags.
    const QString umaLinha = QStringLiteral("<?xml version=\"1.0\"?><DetalheMovimentoMensal xmlns=\"x\"><Descritor>"
                                            "<gen:Entidade>1</gen:Entidade></Descritor></DetalheMovimentoMensal>");
    const QString r = AlteraTopoXml(umaLinha, 2024);
    EXPECT_TRUE(r.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r\n<DetalheMovimentoMensal xmlns=\"")));
    EXPECT_TRUE(r.contains(QStringLiteral("_A.XSD\">\r\n<Descritor>\r\n<gen:Entidade>1</gen:Entidade>\r\n</Descritor>")));
    // Starts as true so that the false checked below has to come from the call. An unknown root is
    // left as it is, though the breaks between tags are still made.
    bool achou = true;
    EXPECT_EQ(AlteraTopoXml(QStringLiteral("<Outro><a/></Outro>"), 2024, &achou), QStringLiteral("<Outro>\r\n<a/>\r\n</Outro>"));
    EXPECT_FALSE(achou);
}

TEST(ReparoXmlTest, OnlyBareAmpersandsAreEscapedAndEmptyNamespacesGo)
{
    struct Caso
    {
        const char *de;
        const char *para;
    };
    // A reference that is already complete is not escaped again. An ampersand followed by a number
    // sign without digits is escaped, while x between an ampersand and a semicolon has the form of
    // an entity and stays, though nothing declares it. The space before an empty xmlns goes with
    // it.
    const Caso casos[] = {
        { "<a>P & G</a>", "<a>P &amp; G</a>" },
        { "<a>P &amp; G &lt; &#233; &#xE9; &quot;</a>", "<a>P &amp; G &lt; &#233; &#xE9; &quot;</a>" },
        { "<a>&</a>", "<a>&amp;</a>" },
        { "<a>&#;&x;</a>", "<a>&amp;#;&x;</a>" },
        { "<b xmlns=\"\"><c xmlns=\"\"/></b>", "<b><c/></b>" },
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LimpaTexto(QString::fromLatin1(c.de)), QString::fromLatin1(c.para)) << c.de;
}

// The file forms, a piece at a time, write what the text forms give for the whole text: roots over
// several lines, lines far longer than a piece with "><" and "&" at every place, the comment box kept.
TEST(ReparoXmlTest, TheFileRepairsMatchTheWholeTextRepairs)
{
    // Numbers of one to five digits make the repeated part 35 to 39 characters long, so a cut at a
    // fixed size falls at different places in it. The whole is about 2.3 million characters.
    QString longa;
    for (int i = 0; i < 60000; ++i)
        longa += QStringLiteral("<a>P & G %1</a><b xmlns=\"\">&amp;</b>").arg(i);
    struct Caso
    {
        const char *nome;
        QString texto;
    };
    // In the last case the root's tag has no closing bracket up to the end of the text; the file
    // form must come to the same result as the text form there too.
    const Caso casos[] = {
        { "raiz em linhas", QStringLiteral("<?xml version=\"1.0\"?>\n<!-- c -->\n<CadastrosContabeis\n  xmlns=\"x\"\n"
                                           "  xmlns:gen=\"y\">\n<Descritor>A & B</Descritor><x/>\n</CadastrosContabeis>\n") },
        { "tudo numa linha", QStringLiteral("<?xml version=\"1.0\"?><DetalheMovimentoMensal xmlns=\"x\">") + longa
                + QStringLiteral("</DetalheMovimentoMensal>") },
        { "linha longa depois da raiz", QStringLiteral("<BalanceteContabilGeral_13 a=\"1\">\r\n") + longa
                + QStringLiteral("\r\n</BalanceteContabilGeral_13>\r\n") },
        { "sem raiz conhecida", QStringLiteral("<Outro><a>&</a></Outro>") },
        { "raiz sem fim", QStringLiteral("<CadastrosContabeis xmlns=\"x\"\n<a") },
    };
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("o.xml"));
    const QString destino = dir.filePath(QStringLiteral("d.xml"));
    const auto le = [](const QString &arquivo) {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll());
    };
    for (const Caso &c : casos) {
        QFile f(origem);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.texto.toLatin1());
        f.close();
        bool achouTexto = false;
        // Begins as the opposite of what the text form reports for an unknown root, so a flag the
        // file form did not set would differ in that case.
        bool achouArquivo = !achouTexto;
        const QString topo = AlteraTopoXml(c.texto, 2024, &achouTexto);
        // The year with false gives the root repair alone; -1 with true, further down, gives the
        // clean-up alone.
        ASSERT_TRUE(ReparaArquivo(origem, destino, 2024, false, &achouArquivo)) << c.nome;
        EXPECT_TRUE(le(destino) == topo) << c.nome;
        EXPECT_EQ(achouArquivo, achouTexto) << c.nome;
        ASSERT_TRUE(ReparaArquivo(origem, destino, -1, true)) << c.nome;
        EXPECT_TRUE(le(destino) == LimpaTexto(c.texto)) << c.nome;
    }
    // A stop asked for while reading leaves the copy unfinished and says so.
    EXPECT_FALSE(ReparaArquivo(origem, destino, -1, true, nullptr, [](qint64) { return false; }));
}

TEST(ReparoXmlTest, TheSchemaComesFromTheDocumentsKindNeverFromItsOwnReference)
{
    PreencheNomesXSD(QStringLiteral("2022"));
    struct Caso
    {
        const char *raiz;
        // With anterior the schema is that of the year before: 2022 gives 2021. A root ending in
        // _14 has no such shift of its own here, unlike in the reference AlteraTopoXml writes. The
        // kind without a schema gives an empty name.
        bool anterior;
        const char *esquema;
    };
    const Caso casos[] = {
        { "CadastrosContabeis", false, "cadcontabeis/TRESKA_CADASTROSCONTABEIS_2022_A.XSD" },
        { "BalanceteContabilGeral", false, "dadoscontabeis/TRESKA_CONTASCONTABEIS_2022_A.XSD" },
        { "BalanceteContabilGeral_13", false, "dadoscontabeis/TRESKA_CONTASCONTABEIS_13_2022_A.XSD" },
        { "DetalheMovimentoMensal_14", false, "dadoscontabeis/TRESKA_CONTASCORRENTES_14_2022_A.XSD" },
        { "DetalheMovimentoMensal", true, "dadoscontabeis/TRESKA_CONTASCORRENTES_2021_A.XSD" },
        { "DetalheMovimentoMensal_14", true, "dadoscontabeis/TRESKA_CONTASCORRENTES_14_2021_A.XSD" },
        { "PlanoPlurianual", false, "" },
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EsquemaDoDocumento(QString::fromLatin1(c.raiz), c.anterior, 2022), QString::fromLatin1(c.esquema)) << c.raiz;
    // The declaration and the comment are passed over, the prefix is dropped and the name comes
    // back in capitals.
    EXPECT_EQ(RaizDoTexto("<?xml version=\"1.0\"?><!-- x --><gen:Raiz xmlns:gen=\"u\"/>"), QStringLiteral("RAIZ"));
    EXPECT_EQ(NomeEspacoPadrao(QStringLiteral("<?xml?>\n<A\n xmlns=\"urn:a\" b=\"c\">")), QStringLiteral("urn:a"));
}

// Only a declaration before the root counts; the same words in a comment or the content do not.
TEST(ReparoXmlTest, ADocumentTypeIsFoundBeforeTheRootOnly)
{
    QTemporaryDir dir;
    struct Caso
    {
        const char *nome;
        QByteArray texto;
        bool doctype;
    };
    // Some prologs hold ends that are not ends: a lone hyphen and bracket within a comment, a
    // question mark within an instruction. The long comment turns 200000 hyphens into 100000 pairs
    // of hyphen and space, so it holds no double hyphen before its end and the declaration lies
    // more than 200000 bytes into the file.
    const Caso casos[] = {
        { "simples", "<?xml version=\"1.0\"?>\n<!DOCTYPE R [<!ENTITY e \"x\">]>\n<R/>", true },
        { "sem subconjunto", "<!DOCTYPE R SYSTEM \"r.dtd\"><R/>", true },
        { "com BOM e comentario", "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- -> > --><?pi a?b ?>\r\n<!DOCTYPE R><R/>", true },
        { "comentario longo", "<!--" + QByteArray(200000, '-').replace("--", "- ") + "--><!DOCTYPE R><R/>", true },
        { "sem declaracao", "<?xml version=\"1.0\"?>\n<R><A>&amp;</A></R>", false },
        { "no comentario", "<!-- <!DOCTYPE R> --><R/>", false },
        { "no conteudo", "<R><![CDATA[<!DOCTYPE R>]]></R>", false },
        { "vazio", "", false },
    };
    for (const Caso &c : casos) {
        const QString arquivo = dir.filePath(QString::fromLatin1(c.nome));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        f.close();
        EXPECT_EQ(TemDoctype(arquivo), c.doctype) << c.nome;
    }
}

} // namespace

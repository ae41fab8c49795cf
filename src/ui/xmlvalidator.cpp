/*
 * Checks XML files against an XSD schema with libxml2 and words the outcome in Portuguese. A
 * schema is loaded first with loadSchema(); then validate() parses a document held in memory and
 * checks the tree, while validateStream() checks node by node as it reads, for large files. In
 * both, libxml2 reports through callbacks that append to a list of errors, which is afterwards
 * translated with the namespace prefixes the file itself uses. Other functions find the schema a
 * file declares, and tell an empty, foreign or cut file from a malformed one.
 */
#include "ui/xmlvalidator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>

namespace {

// Takes the library's free function as a template argument, so the smart pointers below carry no
// function pointer. unique_ptr does not call it for null, so a failed creation needs no cleanup.
template <typename T, void (*Free)(T *)>
struct Deleter
{
    void operator()(T *p) const { Free(p); }
};
using DocPtr = std::unique_ptr<xmlDoc, Deleter<xmlDoc, xmlFreeDoc>>;
using ParserCtxtPtr = std::unique_ptr<xmlParserCtxt, Deleter<xmlParserCtxt, xmlFreeParserCtxt>>;
using SchemaParserPtr = std::unique_ptr<xmlSchemaParserCtxt, Deleter<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>>;
using SchemaPtr = std::unique_ptr<xmlSchema, Deleter<xmlSchema, xmlSchemaFree>>;
using ValidCtxtPtr = std::unique_ptr<xmlSchemaValidCtxt, Deleter<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt>>;
using ReaderPtr = std::unique_ptr<xmlTextReader, Deleter<xmlTextReader, xmlFreeTextReader>>;

// The namespace declarations of a court file are on its root: its start is enough to name them.
constexpr qsizetype PrefixosInicio = 64 * 1024;

// No network, and line numbers past 65535 kept (court files run to millions of lines).
constexpr int ParseOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;

// Collects libxml2's structured errors; the generic lambda fits whichever constness of
// xmlError the installed libxml2 declares.
constexpr auto collect = [](void *sink, auto error) {
    if (!error || !sink)
        return;
    auto *errors = static_cast<QVector<XmlValidationError> *>(sink);
    QString message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    // The fields are line, column, message and wellFormedness. For parser errors int2 is the
    // column. Whatever does not come from schema validation counts as an error of the XML itself.
    errors->append({error->line, error->int2, message, error->domain != XML_FROM_SCHEMASV});
};

// A schema's own errors: wellFormedness marks those of its XML (a damaged or cut file, an import not
// found), not those of its content as a schema.
constexpr auto collectSchema = [](void *sink, auto error) {
    if (!error || !sink)
        return;
    auto *errors = static_cast<QVector<XmlValidationError> *>(sink);
    QString message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    // Differs from collect only in the domain: errors of a schema's content come from the schema
    // parser (SCHEMASP), those of a document checked against it from the validator (SCHEMASV).
    errors->append({error->line, error->int2, message, error->domain != XML_FROM_SCHEMASP});
};

// libxml2 reports parser errors through a per-thread handler; set it for one parse only.
class StructuredErrorScope
{
public:
    // The sink must outlive the scope. Leaving it clears the handler and does not bring back an
    // earlier one, so these scopes cannot be nested.
    explicit StructuredErrorScope(QVector<XmlValidationError> *sink)
    {
        xmlSetStructuredErrorFunc(sink, collect);
    }
    ~StructuredErrorScope() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
};

QString baseName(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QString XmlValidationError::texto() const
{
    // Errors that went through nomeiaErros() carry their text already; for others it is made here
    // without prefixes, so names appear in their local form.
    return portugues.isEmpty() ? XmlValidator::traduzMensagem(message) : portugues;
}

QHash<QString, QString> XmlValidator::prefixosDoArquivo(const QByteArray &inicio)
{
    // How the elements are written wins over what is declared: a file may declare a namespace both as
    // its default and with a prefix, and write its elements with the prefix.
    QHash<QString, QString> escritos;
    // In both maps the key is the namespace URI and the first prefix met is kept. With
    // xmlns="urn:x" declared before xmlns:p="urn:x" and elements written <p:a>, declarados holds
    // an empty prefix and escritos holds "p"; the result is "p".
    QHash<QString, QString> declarados;
    QXmlStreamReader reader(inicio);
    // The input may be only the start of a file. The cut then ends the loop as a reader error, and
    // what was gathered up to there is still used.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamNamespaceDeclaration &d : reader.namespaceDeclarations())
            if (!declarados.contains(d.namespaceUri().toString()))
                declarados.insert(d.namespaceUri().toString(), d.prefix().toString());
        if (!escritos.contains(reader.namespaceUri().toString()))
            escritos.insert(reader.namespaceUri().toString(), reader.prefix().toString());
    }
    // Fills in namespaces that are declared but that no element seen so far uses.
    for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
        if (!escritos.contains(it.key()))
            escritos.insert(it.key(), it.value());
    return escritos;
}

namespace {

// "{namespace}name" as the file writes it.
QString comPrefixos(const QString &message, const QHash<QString, QString> &prefixos)
{
    // Matches the {namespace}name form in which libxml2 writes qualified names; names without
    // braces pass through unchanged.
    static const QRegularExpression qualificado(QStringLiteral("\\{([^{}\\s]*)\\}([A-Za-z_][\\w.\\-]*)"));
    QString out;
    qsizetype desde = 0;
    for (auto it = qualificado.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(message).mid(desde, m.capturedStart() - desde);
        const QString prefixo = prefixos.value(m.captured(1));
        // With "urn:x" known as "p", "{urn:x}valor" becomes "p:valor". A default or unknown
        // namespace leaves just "valor", so the long URI never reaches the user.
        out += prefixo.isEmpty() ? m.captured(2) : prefixo + QLatin1Char(':') + m.captured(2);
        desde = m.capturedEnd();
    }
    return out + message.mid(desde);
}

// Every error of a result read in Portuguese with the file's prefixes.
void nomeiaErros(QVector<XmlValidationError> &errors, const QByteArray &inicio)
{
    // Skips parsing the start of the file when there is nothing to name.
    if (errors.isEmpty())
        return;
    const QHash<QString, QString> prefixos = XmlValidator::prefixosDoArquivo(inicio);
    for (XmlValidationError &e : errors)
        e.portugues = XmlValidator::traduzMensagem(e.message, prefixos);
}

// %1.. replaced in one pass, so a value that itself holds "%2" is never taken for a placeholder.
QString preencheModelo(const char *modeloUtf8, const QRegularExpressionMatch &r)
{
    const QString modelo = QString::fromUtf8(modeloUtf8);
    QString texto;
    for (int i = 0; i < modelo.size(); ++i) {
        // Reads one digit only, so "%12" would mean capture 1 followed by a "2". A percent sign
        // with no digit after it is copied as it stands.
        if (modelo.at(i) == QLatin1Char('%') && i + 1 < modelo.size() && modelo.at(i + 1).isDigit()) {
            texto += r.captured(modelo.at(++i).digitValue());
            continue;
        }
        texto += modelo.at(i);
    }
    return texto;
}

} // namespace

QString XmlValidator::traduzMensagem(const QString &original, const QHash<QString, QString> &prefixos)
{
    // Prefixes go in before any matching, so the names captured below are already written as in
    // the file.
    const QString message = comPrefixos(original, prefixos);
    // libxml2 names the node first ("Element 'x', attribute 'y': ..."), then says what is wrong.
    static const QRegularExpression sujeito(
        QStringLiteral("^Element '([^']+)'(?:, attribute '([^']+)')?: (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    struct Regra
    {
        // Matched against the library's English wording. A pattern that no longer fits causes no
        // failure; the message just falls to the general sentence at the end of its branch.
        QRegularExpression padrao;
        const char *texto; // %1.. are the pattern's captures
    };
    // Compared with what follows the "Element ...:" part, not with the whole message. The patterns
    // are tied to start and end, so "not expected." with and without a list of expected elements
    // cannot be confused.
    static const Regra regras[] = {
        { QRegularExpression(QStringLiteral("^Missing child element\\(s\\)\\. Expected is (.*)\\.$")),
            "falta elemento filho; esperado: %1." },
        { QRegularExpression(QStringLiteral("^This element is not expected\\. Expected is (.*)\\.$")),
            "elemento não esperado nesta posição; esperado: %1." },
        { QRegularExpression(QStringLiteral("^This element is not expected\\.$")),
            "elemento não esperado nesta posição." },
        { QRegularExpression(QStringLiteral("^'(.*)' is not a valid value of the (?:local )?(?:atomic|list|union) "
                                            "type '([^']+)'\\.$")),
            "'%1' não é um valor válido do tipo '%2'." },
        { QRegularExpression(QStringLiteral("^'(.*)' is not a valid value of the (?:local )?(?:atomic|list|union) "
                                            "type\\.$")),
            "'%1' não é um valor válido para este campo." },
        { QRegularExpression(QStringLiteral("^\\[facet 'enumeration'\\] The value '(.*)' is not an element of the "
                                            "set \\{(.*)\\}\\.$")),
            "o valor '%1' não está entre os permitidos: {%2}." },
        { QRegularExpression(QStringLiteral("^\\[facet 'pattern'\\] The value '(.*)' is not accepted by the "
                                            "pattern '(.*)'\\.$")),
            "o valor '%1' não segue o formato '%2'." },
        { QRegularExpression(QStringLiteral("^\\[facet 'maxLength'\\] The value '(.*)' has a length of '(\\d+)'; "
                                            "this exceeds the allowed maximum length of '(\\d+)'\\.$")),
            "o valor '%1' tem %2 caracteres, mais que o máximo de %3." },
        { QRegularExpression(QStringLiteral("^\\[facet 'minLength'\\] The value '(.*)' has a length of '(\\d+)'; "
                                            "this underruns the allowed minimum length of '(\\d+)'\\.$")),
            "o valor '%1' tem %2 caracteres, menos que o mínimo de %3." },
        { QRegularExpression(QStringLiteral("^The attribute '([^']+)' is required but missing\\.$")),
            "o atributo obrigatório '%1' está ausente." },
        { QRegularExpression(QStringLiteral("^No matching global declaration available for the validation root\\.$")),
            "o esquema não declara este elemento como raiz de documento." },
    };
    // The parser's own messages name no element first.
    static const Regra doParser[] = {
        { QRegularExpression(QStringLiteral("^Entity '([^']+)' not defined$")), "a entidade '%1' não está definida." },
        { QRegularExpression(QStringLiteral("^Detected an entity reference loop$")),
            "referência de entidade em laço ou expansão excessiva de entidades (recusada)." },
        { QRegularExpression(QStringLiteral("^Maximum entity amplification factor exceeded.*$")),
            "expansão excessiva de entidades (recusada)." },
        { QRegularExpression(QStringLiteral("^Entity '([^']+)' failed to parse$")),
            "a entidade '%1' não pôde ser lida." },
        { QRegularExpression(QStringLiteral("^Opening and ending tag mismatch: (\\S+) line (\\d+) and (\\S+)$")),
            "a marca de fim '%3' não fecha a marca '%1' aberta na linha %2." },
        { QRegularExpression(QStringLiteral("^Premature end of data in tag (\\S+) line (\\d+)$")),
            "o arquivo termina antes do fim da marca '%1' aberta na linha %2." },
        { QRegularExpression(QStringLiteral("^Extra content at the end of the document$")),
            "há conteúdo depois do fim do documento." },
        { QRegularExpression(QStringLiteral("^Document is empty$")), "o documento está vazio." },
        { QRegularExpression(QStringLiteral("^Start tag expected, '<' not found$")),
            "esperada uma marca de início ('<' não encontrado)." },
        { QRegularExpression(QStringLiteral("^StartTag: invalid element name$")), "nome de elemento inválido." },
        { QRegularExpression(QStringLiteral("^Couldn't find end of Start Tag (\\S+).*$")),
            "a marca de início '%1' não foi fechada." },
        { QRegularExpression(QStringLiteral("^EndTag: '</' not found$")), "marca de fim ('</') não encontrada." },
        { QRegularExpression(QStringLiteral("^xmlParseEntityRef: no name$")),
            "'&' sem nome de entidade (escreva '&amp;')." },
        { QRegularExpression(QStringLiteral("^EntityRef: expecting ';'$")), "referência de entidade sem ';'." },
        { QRegularExpression(QStringLiteral("^Namespace prefix (\\S+) on (\\S+) is not defined$")),
            "o prefixo de espaço de nomes '%1' de '%2' não está declarado." },
        { QRegularExpression(QStringLiteral("^Input is not proper UTF-8, indicate encoding !.*$"),
              QRegularExpression::DotMatchesEverythingOption),
            "o texto não está em UTF-8; indique a codificação do arquivo." },
        { QRegularExpression(QStringLiteral("^(?:PCDATA invalid Char value|Char 0x[0-9A-Fa-f]+ out of allowed range).*$")),
            "caractere não permitido em XML." },
        { QRegularExpression(QStringLiteral("^Comment not terminated.*$"), QRegularExpression::DotMatchesEverythingOption),
            "comentário não terminado." },
        { QRegularExpression(QStringLiteral("^Sequence '\\]\\]>' not allowed in content$")),
            "a sequência ']]>' não é permitida no conteúdo." },
        { QRegularExpression(QStringLiteral("^Excessive depth in document.*$")),
            "aninhamento de elementos profundo demais (recusado)." },
        { QRegularExpression(QStringLiteral("^(?:internal error: )?Huge input lookup$")),
            "trecho grande demais sem marcação (recusado)." },
        { QRegularExpression(QStringLiteral("^(?:xmlSAX2Characters|xmlSAX2TextNode): huge text node.*$")),
            "texto de elemento grande demais (recusado)." },
        { QRegularExpression(QStringLiteral("^Attribute (\\S+) redefined$")), "o atributo '%1' aparece duas vezes." },
        { QRegularExpression(QStringLiteral("^Unsupported encoding (\\S+)$")), "codificação '%1' não suportada." },
        { QRegularExpression(QStringLiteral("^expected '>'$")), "falta o '>' que fecha a marca." },
        { QRegularExpression(QStringLiteral("^AttValue: \\S+ or \\S+ expected$|^AttValue: ' expected$")),
            "valor de atributo sem as aspas." },
        { QRegularExpression(QStringLiteral("^attributes construct error$")), "atributos mal escritos." },
    };
    // libxml2 ends its messages with a line break, which would otherwise end up inside the last
    // capture of sujeito and keep the rules from matching as intended.
    const QString limpa = message.trimmed();
    const QRegularExpressionMatch m = sujeito.match(limpa);
    if (!m.hasMatch()) {
        for (const Regra &regra : doParser) {
            const QRegularExpressionMatch r = regra.padrao.match(limpa);
            if (r.hasMatch()) {
                QString texto = preencheModelo(regra.texto, r);
                // Nothing stands before the text in this branch, so it needs a capital, while the
                // rules for elements continue a sentence after a colon. The templates are never
                // empty, so the first character exists.
                texto[0] = texto.at(0).toUpper();
                return texto;
            }
        }
        // An empty message stays empty, which lets mensagemErroArquivo() put its own sentence in
        // place.
        return limpa.isEmpty() ? QString() : QStringLiteral("O arquivo não é um XML bem formado neste ponto.");
    }
    QString alvo = QStringLiteral("Elemento '%1'").arg(m.captured(1));
    // The attribute group is optional in the pattern; its length is not positive when the message
    // names only an element.
    if (m.capturedLength(2) > 0)
        alvo += QStringLiteral(", atributo '%1'").arg(m.captured(2));
    for (const Regra &regra : regras) {
        const QRegularExpressionMatch r = regra.padrao.match(m.captured(3));
        if (!r.hasMatch())
            continue;
        // Example: "Element 'uf': [facet 'maxLength'] The value 'ABC' has a length of '3'; this
        // exceeds the allowed maximum length of '2'." becomes "Elemento 'uf': o valor 'ABC' tem 3
        // caracteres, mais que o máximo de 2."
        return alvo + QStringLiteral(": ") + preencheModelo(regra.texto, r);
    }
    // No rule fits, but the element and attribute are known, so the user still learns where to
    // look.
    return alvo + QStringLiteral(": o conteúdo não segue o esquema.");
}

namespace {

// Whether only blanks follow a point of a file (1-based line and column; column 0: the line's start):
// the parser stopped at the end of the data. Also true for a file of blanks alone.
bool soBrancosDepois(QFile &file, int line, int column)
{
    int atLine = 1;
    qint64 intoLine = 0;
    // Columns start at 1: column 5 skips four bytes of the line, and columns 0 and 1 skip none.
    // Bytes are counted, not characters.
    const qint64 skip = std::max(column - 1, 0);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        // Nothing read before the end means a read error; the answer is then no, so a failed read
        // is not taken for a cut file.
        if (chunk.isEmpty())
            return false;
        for (const char c : chunk) {
            const bool past = atLine > line || (atLine == line && intoLine >= skip);
            if (past && c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return false;
            if (c == '\n') {
                ++atLine;
                intoLine = 0;
            } else {
                ++intoLine;
            }
        }
    }
    return true;
}

bool soBrancos(QFile &file)
{
    // Rewinds before the check but leaves the file wherever reading stopped, so callers must seek
    // again before their next read.
    file.seek(0);
    return soBrancosDepois(file, 0, 0);
}

} // namespace

bool XmlValidator::pareceXml(const QByteArray &inicio)
{
    // UTF-16 and UTF-32 texts with their mark: the parser judges those.
    if (inicio.startsWith("\xFF\xFE") || inicio.startsWith("\xFE\xFF"))
        return true;
    // The UTF-8 mark is dropped, or its first byte would be taken for text that does not start
    // with '<'.
    QByteArray texto = inicio.startsWith("\xEF\xBB\xBF") ? inicio.mid(3) : inicio;
    // Without a mark, UTF-16 and UTF-32 put zero bytes between the characters: what is left must
    // start as XML does. A binary file that starts with zero bytes is no text at all.
    const bool larga = texto.left(4).contains('\0');
    // The bytes '<' 0 '?' 0 become "<?", which the loop then judges like ordinary text.
    if (larga)
        texto.replace(QByteArray(1, '\0'), QByteArray());
    for (const char c : texto) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<';
    }
    // Reached when there are only blanks or nothing at all. Plain blanks pass, leaving an empty
    // file to be reported as such elsewhere, while content made of zero bytes is refused.
    return !larga;
}

QString XmlValidator::naoEXml(const QString &arquivo)
{
    const QString nome = QFileInfo(arquivo).fileName();
    return nome.isEmpty() ? QStringLiteral("O arquivo não é um arquivo XML.")
                          : QStringLiteral("O arquivo %1 não é um arquivo XML.").arg(nome);
}

// Goes from the plainest cause to the most detailed: an empty file, something that is not XML, a
// file cut short, and only then the translated parser message. Line and column must be those of
// the parser's error. A file that cannot be opened skips straight to the translation.
QString XmlValidator::mensagemErroArquivo(const QString &message, int line, int column, const QString &xmlFile)
{
    QFile file(xmlFile);
    if (file.open(QIODevice::ReadOnly)) {
        if (soBrancos(file))
            return QStringLiteral("O arquivo está vazio.");
        file.seek(0);
        if (!pareceXml(file.read(4096)))
            return naoEXml();
        // A tag mismatch at the end is an error of the text, not of its length.
        file.seek(0);
        if (!message.startsWith(QLatin1String("Opening and ending tag mismatch")) && line > 0
            && soBrancosDepois(file, line, column))
            return QStringLiteral("O arquivo termina antes do fim do documento: está incompleto, cortado na gravação "
                                  "ou na cópia.");
    }
    const QString pt = traduzMensagem(message);
    return pt.isEmpty() ? QStringLiteral("O arquivo não é um XML bem formado.") : pt;
}

// Complete only in this file, which keeps libxml2's types out of the class declaration. The
// constructor and destructor are therefore defaulted here as well, where the unique_ptr can delete
// it.
struct XmlValidator::Schema
{
    SchemaPtr schema;
};

QString XmlValidationResult::report() const
{
    // Lists the library's own wording in message, not the Portuguese from texto().
    QString out = summary;
    // Schema errors carry no column (libxml2 knows only the node's line).
    for (const XmlValidationError &e : errors)
        out += e.column > 0 ? QStringLiteral("\nLinha %1, coluna %2: %3").arg(e.line).arg(e.column).arg(e.message)
                            : QStringLiteral("\nLinha %1: %2").arg(e.line).arg(e.message);
    return out;
}

XmlValidator::XmlValidator() = default;
XmlValidator::~XmlValidator() = default;

bool XmlValidator::hasSchema() const
{
    return m_schema && m_schema->schema;
}

bool XmlValidator::loadSchema(const QString &xsdFile)
{
    // Dropped before anything else, so after a failed load hasSchema() is false and the previous
    // schema cannot be used by mistake. The file name is kept even then, because the error texts
    // are built from it.
    m_schema.reset();
    m_schemaFile = xsdFile;
    m_schemaErrors.clear();
    if (!QFileInfo(xsdFile).isFile()) {
        m_schemaErrors.append({0, 0, QStringLiteral("arquivo não encontrado")});
        return false;
    }
    // The schema's own parse errors come through the thread's handler.
    xmlSetStructuredErrorFunc(&m_schemaErrors, collectSchema);
    // Clears the thread's handler on every return below. It is declared before the parser, so the
    // parser is destroyed first, while the handler is still in place.
    struct Restore
    {
        ~Restore() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
    } restore;
    SchemaParserPtr parser(xmlSchemaNewParserCtxt(QFile::encodeName(xsdFile).constData()));
    if (!parser)
        return false;
    // Two channels lead to the same list: the thread's handler brings the errors of the XML, this
    // one those of the schema's rules.
    xmlSchemaSetParserStructuredErrors(parser.get(), collectSchema, &m_schemaErrors);
    SchemaPtr schema(xmlSchemaParse(parser.get()));
    if (!schema) {
        // The library may fail without a message; one entry is added so that the failure still has
        // a text.
        if (m_schemaErrors.isEmpty())
            m_schemaErrors.append({0, 0, QStringLiteral("esquema inválido")});
        return false;
    }
    m_schema = std::make_unique<Schema>();
    m_schema->schema = std::move(schema);
    return true;
}

QString XmlValidator::schemaErrorString() const
{
    const QString nome = baseName(m_schemaFile);
    const QString caminho = QDir::toNativeSeparators(QFileInfo(m_schemaFile).absoluteFilePath());
    // Looks at the disk again, not at the recorded errors, so the answer reflects the moment of
    // the call.
    if (!QFileInfo(m_schemaFile).isFile())
        return QStringLiteral("O esquema \"%1\" não foi encontrado: %2. Copie para lá o esquema oficial do tribunal.")
            .arg(nome, caminho);
    static const QRegularExpression semImport(QStringLiteral("Failed to locate a schema at location '([^']*)'"));
    // Searches all errors for a missing import first: that message names the file to supply, which
    // helps more than the errors that follow from its absence.
    for (const XmlValidationError &e : m_schemaErrors) {
        const QRegularExpressionMatch m = semImport.match(e.message);
        if (!m.hasMatch())
            continue;
        // The import's location is relative to the folder of the schema: "../comum/tipos.xsd" in a
        // schema under C:/xsd/novo gives C:/xsd/comum/tipos.xsd. An absolute location is used as
        // it is.
        const QString importado = QDir::toNativeSeparators(
            QDir::cleanPath(QFileInfo(m_schemaFile).absoluteDir().filePath(m.captured(1))));
        return QStringLiteral("O esquema \"%1\" (%2) não pôde ser lido: o esquema que ele importa, \"%3\", não foi "
                              "encontrado. Copie para lá os esquemas oficiais do tribunal que o acompanham.")
            .arg(nome, caminho, importado);
    }
    // A damaged or cut file first: its content errors follow from it.
    const auto xml = std::find_if(m_schemaErrors.begin(), m_schemaErrors.end(),
        [](const XmlValidationError &e) { return e.wellFormedness && e.line > 0; });
    const auto qualquer = std::find_if(m_schemaErrors.begin(), m_schemaErrors.end(),
        [](const XmlValidationError &e) { return e.line > 0; });
    const auto onde = xml != m_schemaErrors.end() ? xml : qualquer;
    // Without any line number the whole parenthesis is left out, as with the entries added by
    // loadSchema() itself, whose line is 0.
    const QString linha = onde == m_schemaErrors.end() ? QString()
                                                       : QStringLiteral(" (erro na linha %1 do esquema)").arg(onde->line);
    // Unlike the search for a line, this also counts XML errors that carry no line number.
    const bool danificado = std::any_of(m_schemaErrors.begin(), m_schemaErrors.end(),
        [](const XmlValidationError &e) { return e.wellFormedness; });
    return QStringLiteral("O esquema \"%1\" (%2) não pôde ser lido: %3%4. Substitua-o pelo esquema oficial do tribunal.")
        .arg(nome, caminho,
            danificado ? QStringLiteral("o arquivo do esquema está danificado ou incompleto")
                       : QStringLiteral("o arquivo não é um esquema XSD válido"),
            linha);
}

// The counterpart of schemaErrorString() for technical use: every recorded error in the library's
// wording, under the full name of the schema file.
QString XmlValidator::schemaErrorDetail() const
{
    QString out = QDir::toNativeSeparators(m_schemaFile);
    for (const XmlValidationError &e : m_schemaErrors)
        out += e.line > 0 ? QStringLiteral("\nLinha %1: %2").arg(e.line).arg(e.message)
                          : QStringLiteral("\n") + e.message;
    return out;
}

QString XmlValidator::textoEsquemaAusente(const QString &esquema, const QString &pastaConfigurada)
{
    // This form is for display only; the test for an existing folder below uses the configured
    // text, trimmed.
    const QString pasta = QDir::toNativeSeparators(pastaConfigurada.trimmed());
    // The checks run from the file to the configuration to the disk, so each text can take the
    // earlier steps as settled.
    if (esquema.isEmpty())
        return QStringLiteral("O arquivo não indica o seu esquema (atributo xsi:schemaLocation da raiz).");
    if (pasta.isEmpty())
        return QStringLiteral("O esquema do tribunal \"%1\" não foi procurado: a pasta de esquemas não está configurada "
                              "(Configurações; TRESKA.INI, [PATH] XSDOFICIAL).")
            .arg(esquema);
    if (!QFileInfo(pastaConfigurada.trimmed()).isDir())
        return QStringLiteral("O esquema do tribunal \"%1\" não foi encontrado: a pasta de esquemas \"%2\" configurada "
                              "(TRESKA.INI, [PATH] XSDOFICIAL) não existe.")
            .arg(esquema, pasta);
    return QStringLiteral("O esquema do tribunal \"%1\" não foi encontrado na pasta de esquemas \"%2\" (TRESKA.INI, "
                          "[PATH] XSDOFICIAL).")
        .arg(esquema, pasta);
}

// Climbs from a configured folder to the nearest one that exists. With C:/dados present but not
// C:/dados/xsd, "C:/dados/xsd/novo" gives "C:/dados". A relative path is first resolved against
// the current directory.
QString XmlValidator::pastaExistente(const QString &pasta)
{
    if (pasta.trimmed().isEmpty())
        return QString();
    QString atual = QDir::cleanPath(QFileInfo(pasta.trimmed()).absoluteFilePath());
    while (!QFileInfo(atual).isDir()) {
        const QString acima = QFileInfo(atual).absolutePath();
        // The root is its own parent, so no change means there is nowhere left to climb, for
        // instance on a drive that is not there; without this test the loop would not end.
        if (acima == atual)
            return QString();
        atual = acima;
    }
    return atual;
}

// Reads the whole file into memory and leaves the rest to validate(). Messages show the bare file
// name, except when opening fails, where the full path is more useful.
XmlValidationResult XmlValidator::validateFile(const QString &xmlFile) const
{
    QFile file(xmlFile);
    if (!file.open(QIODevice::ReadOnly)) {
        XmlValidationResult result;
        result.fileName = xmlFile;
        result.schemaFile = m_schemaFile;
        result.summary = QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(xmlFile);
        return result;
    }
    return validate(file.readAll(), baseName(xmlFile));
}

// Works in two stages, parsing and then checking against the schema, and the second runs only when
// the first left no error. The list of errors therefore holds either XML errors or schema errors,
// not a mix of both.
XmlValidationResult XmlValidator::validate(const QByteArray &xml, const QString &displayName) const
{
    XmlValidationResult result;
    result.fileName = displayName;
    result.schemaFile = m_schemaFile;
    const QString schemaName = baseName(m_schemaFile);
    if (!hasSchema()) {
        result.summary = QStringLiteral("Nenhum esquema carregado para validar o arquivo \"%1\".").arg(displayName);
        return result;
    }

    DocPtr doc;
    {
        // The inner block ends the scope as soon as parsing is done, so the thread's handler is
        // cleared before validation, which has a handler of its own.
        StructuredErrorScope scope(&result.errors);
        ParserCtxtPtr parser(xmlNewParserCtxt());
        if (parser)
            doc.reset(xmlCtxtReadMemory(parser.get(), xml.constData(), int(xml.size()), nullptr, nullptr, ParseOptions));
    }
    // The parser can deliver a document and still have complained, so any message at all counts as
    // not well formed.
    if (!doc || !result.errors.isEmpty()) {
        // Never says zero errors: a parse that fails without a message still counts as one.
        result.summary = QStringLiteral("O arquivo \"%1\" não é um XML bem formado: %2 erro(s).")
                             .arg(displayName).arg(std::max<qsizetype>(result.errors.size(), 1));
        // Parser messages quote names as the file writes them, so no prefixes are looked up and an
        // empty start will do.
        nomeiaErros(result.errors, QByteArray());
        return result;
    }

    ValidCtxtPtr validator(xmlSchemaNewValidCtxt(m_schema->schema.get()));
    if (!validator) {
        result.summary = QStringLiteral("Não foi possível validar o arquivo \"%1\".").arg(displayName);
        return result;
    }
    xmlSchemaSetValidStructuredErrors(validator.get(), collect, &result.errors);
    const int rc = xmlSchemaValidateDoc(validator.get(), doc.get());
    // Both conditions are needed: the code alone would let messages pass that the library does not
    // count as errors, and the list alone would miss an internal failure (-1) that reports
    // nothing.
    result.valid = rc == 0 && result.errors.isEmpty();
    nomeiaErros(result.errors, xml.left(PrefixosInicio));
    if (result.valid)
        result.summary = QStringLiteral("O arquivo \"%1\" é válido segundo o esquema \"%2\".").arg(displayName, schemaName);
    else
        result.summary = QStringLiteral("O arquivo \"%1\" não é válido segundo o esquema \"%2\": %3 erro(s).")
                             .arg(displayName, schemaName)
                             .arg(std::max<qsizetype>(result.errors.size(), 1));
    return result;
}

namespace {

// The reader's errors: parser and validation alike (warnings too, as validate() counts them), at most
// `max` kept.
struct StreamSink
{
    QVector<XmlValidationError> *errors;
    // Kept apart from the list, because the list stops growing at max while this must still notice
    // a later parser error.
    bool wellFormedness = false; // a parser error was met (the file is not well formed)
    int max;
};

constexpr auto collectStream = [](void *sink, auto error) {
    if (!error || !sink)
        return;
    auto *s = static_cast<StreamSink *>(sink);
    // Set before the size check, so a parser error arriving after the list is full still changes
    // the verdict.
    if (error->domain != XML_FROM_SCHEMASV)
        s->wellFormedness = true;
    if (s->errors->size() < s->max)
        s->errors->append({error->line, error->int2, QString::fromUtf8(error->message ? error->message : "").trimmed(),
            error->domain != XML_FROM_SCHEMASV});
};

} // namespace

// Reads and checks the file node by node, so the whole document is not held in memory as in
// validate(). The progress function gets the bytes consumed so far and stops the run by returning
// false; it may be empty.
XmlValidationResult XmlValidator::validateStream(const QString &xmlFile, const QString &displayName,
    const std::function<bool(qint64)> &progress) const
{
    XmlValidationResult result;
    result.fileName = displayName;
    result.schemaFile = m_schemaFile;
    const QString schemaName = baseName(m_schemaFile);
    if (!hasSchema()) {
        result.summary = QStringLiteral("Nenhum esquema carregado para validar o arquivo \"%1\".").arg(displayName);
        return result;
    }
    if (!QFileInfo(xmlFile).isFile()) {
        result.summary = QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(xmlFile);
        return result;
    }
    // The handler below stores this object's address, so it has to outlive the block that installs
    // and clears it.
    StreamSink sink { &result.errors, false, MaxStreamErrors };
    int rc = 0;
    bool validity = true;
    {
        // Through the thread's handler, not the reader's: the reader hands a parser error to its own
        // handler with the schema's context in place of the parser's once a schema is plugged in.
        xmlSetStructuredErrorFunc(&sink, collectStream);
        // Declared before the reader, so the reader is freed first and the handler is cleared
        // last, on every way out of the block.
        struct Restore
        {
            ~Restore() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
        } restore;
        ReaderPtr reader(xmlReaderForFile(QFile::encodeName(xmlFile).constData(), nullptr, ParseOptions));
        if (!reader) {
            result.summary = QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(xmlFile);
            return result;
        }
        // Has to come before the first read: libxml2 accepts a schema only while the reader has
        // not started.
        if (xmlTextReaderSetSchema(reader.get(), m_schema->schema.get()) != 0) {
            result.summary = QStringLiteral("Não foi possível validar o arquivo \"%1\".").arg(displayName);
            return result;
        }
        qint64 nodes = 0;
        while ((rc = xmlTextReaderRead(reader.get())) == 1) {
            // True once every 4096 nodes, which keeps the cost of the checks and the progress call
            // low. Between two checks errors beyond the limit are dropped by the sink, so the list
            // does not outgrow it.
            if ((++nodes & 0xFFF) == 0) {
                // Leaves the loop with rc still 1, so a run stopped by the limit is not taken for
                // a read failure; the full list makes the result not valid.
                if (result.errors.size() >= MaxStreamErrors)
                    break;
                if (progress && !progress(xmlTextReaderByteConsumed(reader.get()))) {
                    // Errors found so far stay in the result, without their Portuguese text;
                    // texto() translates them when asked.
                    result.interrupted = true;
                    result.summary = QStringLiteral("Validação do arquivo \"%1\" interrompida.").arg(displayName);
                    return result;
                }
            }
        }
        // Asked while the reader still exists, as the block's end frees it.
        validity = xmlTextReaderIsValid(reader.get()) == 1;
    }
    // The start of the file is read again only when there are errors to name, so a valid file
    // costs no second opening.
    QByteArray inicio;
    if (QFile f(xmlFile); !result.errors.isEmpty() && f.open(QIODevice::ReadOnly))
        inicio = f.read(PrefixosInicio);
    nomeiaErros(result.errors, inicio);
    // A negative code means reading broke off; the flag covers parser errors after which the
    // reader carried on. Either way the errors count as those of the XML, even if schema errors
    // were found too.
    if (rc < 0 || sink.wellFormedness) {
        result.summary = QStringLiteral("O arquivo \"%1\" não é um XML bem formado: %2 erro(s).")
                             .arg(displayName).arg(std::max<qsizetype>(result.errors.size(), 1));
        return result;
    }
    // A file without a single message can still be refused by the reader's own verdict, and
    // warnings in the list also make it invalid.
    result.valid = validity && result.errors.isEmpty();
    if (result.valid)
        result.summary = QStringLiteral("O arquivo \"%1\" é válido segundo o esquema \"%2\".").arg(displayName, schemaName);
    else
        result.summary = QStringLiteral("O arquivo \"%1\" não é válido segundo o esquema \"%2\": %3 erro(s).")
                             .arg(displayName, schemaName)
                             .arg(std::max<qsizetype>(result.errors.size(), 1));
    return result;
}

// Looks at the first element only and returns from there, so the start of a file is enough. The
// result is a bare file name, or empty when the root declares no schema or no element could be
// read.
QString XmlValidator::declaredSchemaName(const QByteArray &xml)
{
    static const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // A schema for documents without a namespace is taken first; the list of pairs is read
        // only when that attribute is missing or empty.
        QString location = attributes.value(xsi, QStringLiteral("noNamespaceSchemaLocation")).toString();
        if (location.isEmpty()) {
            // Pairs of namespace and location: the last location is the document's own schema.
            const QStringList parts = attributes.value(xsi, QStringLiteral("schemaLocation"))
                                          .toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // From "urn:a a.xsd urn:b v2/b.xsd" this takes "v2/b.xsd", and the folder is cut off
            // below, leaving "b.xsd". A lone part is taken as the location itself.
            if (parts.size() >= 2)
                location = parts.last();
            else if (parts.size() == 1)
                location = parts.first();
        }
        // Only the name counts: a path in another entity's file must not lead us anywhere.
        location.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A location that ends in a slash gives an empty name, which findSchema() treats as no
        // schema declared.
        return location.section(QLatin1Char('/'), -1);
    }
    return QString();
}

QString XmlValidator::findSchema(const QString &schemaFolder, const QString &xmlFile)
{
    if (schemaFolder.isEmpty())
        return QString();
    QFile file(xmlFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The root element sits in the first few kilobytes; no need to read a large file whole.
    const QString name = declaredSchemaName(file.read(64 * 1024));
    // The two dot names are directories, not files, so they are ruled out before the search.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // Subfolders are searched too, and names are compared without regard to case, since the file's
    // spelling may differ from the one on disk. The iterator sorts nothing: if two folders hold
    // the name, the first one met is returned.
    QDirIterator it(schemaFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString candidate = it.next();
        if (it.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QString();
}

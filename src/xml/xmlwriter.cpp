/*
 * Turns a DomNode tree into XML text by recursive descent, with every level appending to one
 * shared string. Text and attribute values pass through the same escaping routine, told apart by a
 * flag, while names and processing instruction contents are appended as stored. The list of lines
 * is made last, by cutting the finished text at its line feeds, so a line feed inside a text node
 * starts a new line too.
 */
#include "xml/xmlwriter.h"

#include "xml/domnode.h"

namespace xmlbind {

namespace {

// Appends value escaped; characters XML 1.0 does not allow (control characters from database text,
// lone surrogates, U+FFFE/U+FFFF) are dropped, since no escape can carry them in XML 1.0.
void appendEscaped(QString &out, const QString &value, bool attribute)
{
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = value[i].unicode();
        // A character beyond U+FFFF takes two units, which must be copied together; the extra step
        // of i skips the low half. A high half followed by "A" is dropped alone, and the "A" is
        // handled in the next round.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(value[i + 1].unicode())) {
                out.append(value[i]);
                out.append(value[i + 1]);
                ++i;
            }
            continue;
        }
        // Low halves of valid pairs were consumed above, so a low surrogate seen here has no
        // partner.
        if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            continue;
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            continue;
        switch (c) {
        case u'&':
            out.append(QLatin1String("&amp;"));
            break;
        case u'<':
            out.append(QLatin1String("&lt;"));
            break;
        // XML forbids the sequence "]]>" in character data, so text escapes the sign; attribute
        // values may hold it as it is.
        case u'>':
            if (attribute)
                out.append(QChar(c));
            else
                out.append(QLatin1String("&gt;"));
            break;
        // Attribute values are written between double quotes, so this quote would end the value
        // early. The apostrophe needs no escape and takes the default branch.
        case u'"':
            if (attribute)
                out.append(QLatin1String("&quot;"));
            else
                out.append(QChar(c));
            break;
        // A raw carriage return would be read back as a line feed, and in attributes tabs and line
        // feeds would be read back as blanks: write them as references so the value survives.
        case u'\r':
            out.append(QLatin1String("&#13;"));
            break;
        case u'\n':
            if (attribute)
                out.append(QLatin1String("&#10;"));
            else
                out.append(QChar(c));
            break;
        case u'\t':
            if (attribute)
                out.append(QLatin1String("&#9;"));
            else
                out.append(QChar(c));
            break;
        default:
            out.append(QChar(c));
        }
    }
}

} // namespace

QString XmlWriter::escapeText(const QString &value)
{
    QString out;
    // A first guess at the size; escapes make the string grow past it, as "a & b" goes from 5
    // characters to 9.
    out.reserve(value.size());
    appendEscaped(out, value, false);
    return out;
}

QString XmlWriter::escapeAttribute(const QString &value)
{
    QString out;
    out.reserve(value.size());
    appendEscaped(out, value, true);
    return out;
}

void XmlWriter::writeNode(const DomNode &node, QString &out)
{
    switch (node.type) {
    case DomNode::Type::Document:
        for (size_t i = 0; i < node.children.size(); ++i) {
            // Line breaks go between top-level nodes, with none before the first or after the
            // last. Elements get no such breaks, since whitespace added inside them would be read
            // back as content.
            if (i > 0)
                out.append(QLatin1Char('\n'));
            writeNode(*node.children[i], out);
        }
        break;
    case DomNode::Type::ProcessingInstruction:
        out.append(QLatin1String("<?"));
        out.append(node.name->qualifiedName);
        if (!node.value.isEmpty()) {
            out.append(QLatin1Char(' '));
            out.append(node.value);
        }
        out.append(QLatin1String("?>"));
        break;
    case DomNode::Type::Text:
        appendEscaped(out, node.value, false);
        break;
    case DomNode::Type::Element:
        out.append(QLatin1Char('<'));
        out.append(node.name->qualifiedName);
        for (const DomAttr &a : node.attributes()) {
            out.append(QLatin1Char(' '));
            out.append(a.qualifiedName);
            out.append(QLatin1String("=\""));
            appendEscaped(out, a.value, true);
            out.append(QLatin1Char('"'));
        }
        // The test is on child nodes, not on their content: an element holding one empty text node
        // is written as a start and an end tag, not in the short form.
        if (node.children.empty()) {
            out.append(QLatin1String("/>"));
            break;
        }
        out.append(QLatin1Char('>'));
        for (const auto &child : node.children)
            writeNode(*child, out);
        out.append(QLatin1String("</"));
        out.append(node.name->qualifiedName);
        out.append(QLatin1Char('>'));
        break;
    }
}

QString XmlWriter::text(const DomNode &document)
{
    QString out;
    writeNode(document, out);
    return out;
}

QStringList XmlWriter::lines(const DomNode &document)
{
    // Empty parts are kept, so joining the list with line feeds gives the same text back, and an
    // empty text gives a list of one empty string.
    return text(document).split(QLatin1Char('\n'));
}

} // namespace xmlbind

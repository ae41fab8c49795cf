/*
 * Turns XML text into one flat vector of nodes that refer to each other by index. A stack of open
 * elements gives each new node its parent, and attributes are stored as children ahead of any
 * child element.
 */
#include "ui/xmltreemodel.h"

#include <QHash>
#include <QXmlStreamReader>

bool XmlTreeModel::load(const QByteArray &xml)
{
    m_nodes.clear();
    m_error.clear();
    m_errorLine = 0;
    m_endedEarly = false;
    // Court files repeat a few names a million times: share one string per name.
    QHash<QString, QString> names;
    // QString shares its data, so returning the stored copy gives all nodes of one name a single
    // buffer.
    auto intern = [&names](const QString &s) {
        auto it = names.constFind(s);
        return it != names.constEnd() ? *it : *names.insert(s, s);
    };
    QXmlStreamReader reader(xml);
    // Holds indexes, not pointers, because appending to m_nodes may move the nodes.
    QVector<int> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node node;
            node.name = intern(reader.qualifiedName().toString());
            node.line = int(reader.lineNumber());
            node.parent = open.isEmpty() ? -1 : open.last();
            const int index = int(m_nodes.size());
            m_nodes.append(node);
            if (node.parent >= 0)
                m_nodes[node.parent].children.append(index);
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                Node attribute;
                attribute.name = intern(QLatin1Char('@') + a.qualifiedName().toString());
                attribute.value = a.value().toString();
                attribute.line = node.line;
                attribute.parent = index;
                // The size before the append is the index the attribute is about to get, so this
                // line must come first.
                m_nodes[index].children.append(int(m_nodes.size()));
                m_nodes.append(attribute);
            }
            open.append(index);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Text goes to the innermost open element; pieces split by a child element or a CDATA
            // section are joined in one value.
            if (!open.isEmpty() && !reader.isWhitespace())
                m_nodes[open.last()].value += reader.text().toString().trimmed();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        m_error = reader.errorString();
        m_errorLine = int(reader.lineNumber());
        m_endedEarly = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError;
        return false;
    }
    return true;
}

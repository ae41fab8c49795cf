// A compact tree of an XML file's elements, attributes and simple values, read once with
// QXmlStreamReader; the viewer turns nodes into tree items only when a branch is opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class XmlTreeModel
{
public:
    struct Node
    {
        QString name;  // element name, or "@" + attribute name
        QString value; // attribute value or an element's own text, trimmed
        int line = 0;
        int parent = -1;
        QVector<int> children;
    };

    // False on malformed XML; the nodes read up to the error stay, errorString() says where.
    bool load(const QByteArray &xml);
    const QVector<Node> &nodes() const { return m_nodes; }
    // -1 when empty.
    int root() const { return m_nodes.isEmpty() ? -1 : 0; }
    QString errorString() const { return m_error; }
    int errorLine() const { return m_errorLine; }
    // The text ended before its document did (an empty or cut file).
    bool endedEarly() const { return m_endedEarly; }

private:
    QVector<Node> m_nodes;
    QString m_error;
    int m_errorLine = 0;
    bool m_endedEarly = false;
};

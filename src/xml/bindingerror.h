// The one exception type of the XML binding layer; its texts are the ones the court-file generators
// have always reported, so callers and logs can match them.
#pragma once

#include <QString>
#include <stdexcept>

namespace xmlbind {

class XmlBindingError : public std::runtime_error
{
public:
    enum class Kind {
        NodeNotFound,
        NotSingleTextNode,
        Conversion,
        Overflow,
        ListIndex,
        ItemTagMissing,
        InterfaceNotSupported,
    };

    XmlBindingError(Kind kind, const QString &message);

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }

    static XmlBindingError nodeNotFound(const QString &name);
    static XmlBindingError notSingleTextNode(const QString &elementName);
    // fromType is "Null" or "OleStr"; toType "Integer", "Int64", "LongWord" or "OleStr".
    static XmlBindingError conversion(const QString &fromType, const QString &toType);
    static XmlBindingError overflow(const QString &fromType, const QString &toType);
    static XmlBindingError listIndex(int index);
    static XmlBindingError itemTagMissing();
    static XmlBindingError interfaceNotSupported();

private:
    Kind m_kind;
    QString m_message;
};

} // namespace xmlbind

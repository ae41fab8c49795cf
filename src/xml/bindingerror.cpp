/*
 * Builds the exceptions of the binding layer, pairing each kind of failure with its text. The
 * factories only return the exception, so the caller has to throw it. All of them go through one
 * constructor, which keeps the message as UTF-8 for what() and as a QString for message().
 */
#include "xml/bindingerror.h"

namespace xmlbind {

XmlBindingError::XmlBindingError(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_message(message)
{
}

XmlBindingError XmlBindingError::nodeNotFound(const QString &name)
{
    return XmlBindingError(Kind::NodeNotFound, QStringLiteral("Node \"%1\" not found").arg(name));
}

XmlBindingError XmlBindingError::notSingleTextNode(const QString &elementName)
{
    return XmlBindingError(Kind::NotSingleTextNode,
        QStringLiteral("Element \"%1\" does not contain a single text node").arg(elementName));
}

XmlBindingError XmlBindingError::conversion(const QString &fromType, const QString &toType)
{
    // Both names go into one arg() call, which replaces the markers in a single pass; a "%2"
    // inside the first name would stay as it is.
    return XmlBindingError(Kind::Conversion,
        QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(fromType, toType));
}

XmlBindingError XmlBindingError::overflow(const QString &fromType, const QString &toType)
{
    return XmlBindingError(Kind::Overflow,
        QStringLiteral("Overflow while converting variant of type (%1) into type (%2)").arg(fromType, toType));
}

XmlBindingError XmlBindingError::listIndex(int index)
{
    return XmlBindingError(Kind::ListIndex, QStringLiteral("List index out of bounds (%1)").arg(index));
}

XmlBindingError XmlBindingError::itemTagMissing()
{
    return XmlBindingError(Kind::ItemTagMissing, QStringLiteral("ItemTag property is not initialized"));
}

XmlBindingError XmlBindingError::interfaceNotSupported()
{
    return XmlBindingError(Kind::InterfaceNotSupported, QStringLiteral("Interface not supported"));
}

} // namespace xmlbind

// How a failed expectation shows Qt's texts and values: as quoted text (control characters escaped),
// not as a dump of the object's bytes. Every test source gets this header first (see cmake/Treska.cmake),
// so GoogleTest finds the same printer in each of them.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QVariant>

#include <ostream>

namespace impressaoqt {

template <typename T>
void imprime(const T &valor, std::ostream *os)
{
    QString texto;
    QDebug(&texto).nospace() << valor;
    *os << texto.toStdString();
}

} // namespace impressaoqt

// In the namespace of the classes (the global one), where GoogleTest's argument-dependent look-up
// searches.
inline void PrintTo(const QString &s, std::ostream *os)
{
    impressaoqt::imprime(s, os);
}

inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    impressaoqt::imprime(b, os);
}

inline void PrintTo(const QVariant &v, std::ostream *os)
{
    impressaoqt::imprime(v, os);
}

// Small helpers of the legal-grounds model and the code-type look-up: text utilities, a text that
// travels with a list line, and the declared name of an enumeration member.
#pragma once

#include <QString>

#include <cstddef>
#include <type_traits>

class TPLAVUtil
{
public:
    // "[unit] method: error", leaving out the blank parts.
    static QString FormatarUnitMetodoErro(const QString &AUnitName, const QString &AMetodo, const QString &AErro);
    // Leading "0" characters removed; an all-zero text gives an empty one.
    static QString RemoverZerosEsquerda(const QString &ANumeroStr);
    // A new GUID in the braced 38-character form, or 36 characters without the braces.
    static QString GerarGUID(bool ARemoverChaves);
    // Blanks, control and reserved characters as "_", control characters trimmed from both ends.
    static QString NormalizarNomeArquivo(const QString &ANomeArquivo);
};

// A text carried as the object of a list line.
class TStringObject
{
public:
    explicit TStringObject(const QString &Value)
        : FStringValue(Value)
    { }
    const QString &StringValue() const { return FStringValue; }

private:
    QString FStringValue;
};

// The names of an enumeration's members, as declared: specialise with `static const char *const Nomes[]`
// and `static constexpr std::size_t Quantidade`.
template <class E>
struct NomesEnum;

template <class E>
class TEnumConverter
{
public:
    static QString Nome(E valor)
    {
        const auto i = static_cast<std::size_t>(static_cast<unsigned char>(valor));
        return i < NomesEnum<E>::Quantidade ? QString::fromLatin1(NomesEnum<E>::Nomes[i]) : QString();
    }
};

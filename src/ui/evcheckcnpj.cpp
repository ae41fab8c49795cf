/*
 * Refuses anything but 14 digits before indexing them, then compares two weighted reductions with
 * digits 13 and 14; the second also covers digit 13, with weight 9.
 */
#include "ui/evcheckcnpj.h"

#include "ui/documentdigits.h"

bool TEvCheckCNPJ::isValidCnpj(const QString &text)
{
    using namespace documentdigits;
    const auto digits = digitsOf(text);
    if (!digits || digits->size() != 14 || allAlike(*digits))
        return false;
    static const QVector<int> first{6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static const QVector<int> second{5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    return checkDigit(*digits, 0, first) == digits->at(12)
           && checkDigit(*digits, 0, second) == digits->at(13);
}

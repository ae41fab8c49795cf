/*
 * Refuses anything but 11 digits before indexing them, then compares two weighted reductions with
 * digits 10 and 11; the second starts at digit 2 and takes in the first check digit.
 */
#include "ui/evcheckcpf.h"

#include "ui/documentdigits.h"

bool TEvCheckCPF::isValidCpf(const QString &text)
{
    using namespace documentdigits;
    const auto digits = digitsOf(text);
    if (!digits || digits->size() != 11 || allAlike(*digits))
        return false;
    static const QVector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Digits 2 to 10 weighted 1 to 9: digit 10 carries the weight 9.
    static const QVector<int> second{1, 2, 3, 4, 5, 6, 7, 8, 9};
    return checkDigit(*digits, 0, first) == digits->at(9)
           && checkDigit(*digits, 1, second) == digits->at(10);
}

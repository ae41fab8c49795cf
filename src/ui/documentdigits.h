// Shared by the CNPJ and CPF checkers: the digits of a typed document number and the check-digit
// reduction (weighted sum, mod 11, mod 10).
#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace documentdigits {

// The digits in order, or nothing when a character other than a digit, blank, "-", ".", "/" or
// "_" appears.
std::optional<QVector<int>> digitsOf(const QString &text);
bool allAlike(const QVector<int> &digits);
int checkDigit(const QVector<int> &digits, int first, const QVector<int> &weights);

} // namespace documentdigits

// Non-visual checker of a CNPJ as typed: digits with blanks, "-", ".", "/" or "_" between them,
// exactly 14 digits, not all alike, both check digits right.
#pragma once

#include <QObject>

class TEvCheckCNPJ : public QObject
{
    Q_OBJECT

public:
    explicit TEvCheckCNPJ(QObject *parent = nullptr) : QObject(parent) {}

    bool IsValid(const QString &text) const { return isValidCnpj(text); }
    static bool isValidCnpj(const QString &text);
};

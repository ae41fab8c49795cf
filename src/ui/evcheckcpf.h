// Non-visual checker of a CPF as typed: the CNPJ checker's characters, exactly 11 digits, not all
// alike, both check digits right.
#pragma once

#include <QObject>

class TEvCheckCPF : public QObject
{
    Q_OBJECT

public:
    explicit TEvCheckCPF(QObject *parent = nullptr) : QObject(parent) {}

    bool IsValid(const QString &text) const { return isValidCpf(text); }
    static bool isValidCpf(const QString &text);
};

// The system's date edit: a masked "dd/mm/yyyy" field whose Text() callers read unchanged
// ("  /  /    " when empty, which trims to "/  /").
#pragma once

#include "ui/maskedit.h"

#include <QDate>

class TEvDateEdit : public MaskEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate Date READ Date WRITE setDate)

public:
    static inline const QString Mascara = QStringLiteral("!99/99/9999;1;_");

    explicit TEvDateEdit(QWidget *parent = nullptr);

    // Invalid while the field is blank or does not hold a real date.
    QDate Date() const;
    // An invalid date empties the field.
    void setDate(const QDate &date);
};

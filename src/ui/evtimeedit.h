// The system's time field ("HH:mm:ss"); forms read and write TimeValue.
#pragma once

#include <QTimeEdit>

class TEvTimeEdit : public QTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(QTime TimeValue READ TimeValue WRITE setTimeValue)

public:
    explicit TEvTimeEdit(QWidget *parent = nullptr);

    QTime TimeValue() const { return time(); }
    void setTimeValue(const QTime &value) { setTime(value); }
};

// Data-aware date edit with a calendar button. The binding is a plain value for now: Value is
// the field's date, or a null QVariant when the field is blank or holds no real date (refused on exit).
#pragma once

#include <QVariant>
#include <QWidget>

class QToolButton;
class TEvDateEdit;

class TEvDBDateEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant Value READ Value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString DataField READ DataField WRITE setDataField)
    Q_PROPERTY(bool ShowButton READ ShowButton WRITE setShowButton)
    Q_PROPERTY(QString Text READ Text)

public:
    explicit TEvDBDateEdit(QWidget *parent = nullptr);
    ~TEvDBDateEdit() override;

    QVariant Value() const;
    void setValue(const QVariant &value);
    QString DataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }
    bool ShowButton() const;
    void setShowButton(bool show);
    QString Text() const;
    // True for a blank field or a real date; "31/02/2021" is neither.
    bool isValid() const;
    // The message for a typed text that is not a date, else empty.
    QString Problema() const;
    TEvDateEdit *editor() const { return m_edit; }
    QToolButton *button() const { return m_button; }

Q_SIGNALS:
    void valueChanged(const QVariant &value);

private:
    void openCalendar();
    void commitText();

    TEvDateEdit *m_edit;
    QToolButton *m_button;
    QString m_dataField;
    QVariant m_last;
};

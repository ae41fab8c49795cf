// Scope of a wait box: shows a TFrmAguarde with a text for the life of the object and frees it on
// every way out, an exception included. FrmAguarde points at it meanwhile.
#pragma once

#include <QPointer>
#include <QString>

class QObject;
class TFrmAguarde;

class WaitBox
{
public:
    explicit WaitBox(const QString &text = QString(), QObject *owner = nullptr);
    ~WaitBox();
    WaitBox(const WaitBox &) = delete;
    WaitBox &operator=(const WaitBox &) = delete;

    // Sets Label1 and lets the box repaint.
    void setText(const QString &text);
    void setDetail(const QString &text);
    // 0 to 100; shows the progress bar on first use.
    void setProgress(int percent);
    TFrmAguarde *form() const { return m_form; }

private:
    QPointer<TFrmAguarde> m_form;
};

// The platform's masked edit: a line edit driven by a system edit mask, whose Text() is what the
// system's forms read (blanks as spaces, literals kept or dropped as the mask says).
#pragma once

#include "ui/editmask.h"

#include <QLineEdit>

class MaskEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString EditMask READ editMask WRITE setEditMask)
    Q_PROPERTY(QString Text READ Text WRITE setValue)

public:
    explicit MaskEdit(QWidget *parent = nullptr);
    explicit MaskEdit(const QString &platformMask, QWidget *parent = nullptr);

    QString editMask() const { return m_mask.platformMask(); }
    // An empty mask removes it, so the field takes free text.
    void setEditMask(const QString &platformMask);
    const EditMask &mask() const { return m_mask; }

    QString Text() const;
    QString EditText() const { return displayText(); }
    QString valueWithoutLiterals() const;
    // Sets a stored value: with or without the literals (see EditMask::displayFor).
    void setValue(const QString &value);
    // Back to the empty mask.
    void Clear();
    bool isBlank() const;
    // The first place still blank (the caret's place when typing goes on); -1 when all are filled.
    int firstFreePosition() const;

    // Room for the whole mask, filled or blank, in the field's font.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    // A click past the first blank place puts the caret there, so what is typed next fills the mask
    // from its start; a click among entered characters places the caret where it landed.
    void mousePressEvent(QMouseEvent *event) override;

private:
    EditMask m_mask;
};

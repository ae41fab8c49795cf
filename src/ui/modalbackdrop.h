// The translucent full-screen backdrop under modal dialogs (none where the window system does not
// composite, since it would be drawn opaque). Installed once on the application, it
// watches every modal dialog shown and lays a backdrop under it, one per nesting level up to
// MaxLevels; deeper dialogs share the deepest backdrop.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QDialog;
class QWidget;

class ModalBackdrop : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxLevels = 5;
    static constexpr int Alpha = 110;

    // Installs the one instance as an event filter of the application (idempotent).
    static ModalBackdrop *install();
    static ModalBackdrop *instance();

    // Modal dialogs open now, innermost last.
    int depth() const { return int(m_levels.size()); }
    // Backdrop windows shown now (at most MaxLevels).
    int visibleBackdrops() const;
    QWidget *backdropOf(const QDialog *dialog) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ModalBackdrop(QObject *parent);
    void push(QDialog *dialog);
    void pop(QDialog *dialog);

    struct Level
    {
        QPointer<QDialog> dialog;
        QPointer<QWidget> backdrop;
    };
    QVector<Level> m_levels;
};

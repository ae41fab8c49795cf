#include "ui/modalbackdrop.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace {

ModalBackdrop *g_instance = nullptr;

class BackdropWindow : public QWidget
{
public:
    BackdropWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("FrmFundoModal"));
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, ModalBackdrop::Alpha));
    }
};

bool isModalDialog(QObject *watched)
{
    auto *dialog = qobject_cast<QDialog *>(watched);
    return dialog && dialog->isWindow() && dialog->windowModality() != Qt::NonModal;
}

} // namespace

ModalBackdrop::ModalBackdrop(QObject *parent) : QObject(parent) {}

ModalBackdrop *ModalBackdrop::install()
{
    if (!g_instance) {
        g_instance = new ModalBackdrop(qApp);
        qApp->installEventFilter(g_instance);
        connect(g_instance, &QObject::destroyed, [] { g_instance = nullptr; });
    }
    return g_instance;
}

ModalBackdrop *ModalBackdrop::instance()
{
    return g_instance;
}

int ModalBackdrop::visibleBackdrops() const
{
    int n = 0;
    for (const Level &level : m_levels)
        n += level.backdrop && level.backdrop->isVisible() ? 1 : 0;
    return n;
}

QWidget *ModalBackdrop::backdropOf(const QDialog *dialog) const
{
    for (const Level &level : m_levels)
        if (level.dialog == dialog)
            return level.backdrop;
    return nullptr;
}

bool ModalBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && isModalDialog(watched))
        push(static_cast<QDialog *>(watched));
    else if (event->type() == QEvent::Hide && qobject_cast<QDialog *>(watched))
        pop(static_cast<QDialog *>(watched));
    return false;
}

void ModalBackdrop::push(QDialog *dialog)
{
    for (const Level &level : m_levels)
        if (level.dialog == dialog)
            return;
    Level level{dialog, nullptr};
    if (m_levels.size() < MaxLevels) {
        auto *backdrop = new BackdropWindow;
        const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
        if (screen)
            backdrop->setGeometry(screen->geometry());
        backdrop->show();
        level.backdrop = backdrop;
    }
    m_levels.append(level);
    dialog->raise();
    dialog->activateWindow();
}

void ModalBackdrop::pop(QDialog *dialog)
{
    // Levels of dialogs already gone go too, so no backdrop outlives its dialog.
    for (int i = int(m_levels.size()) - 1; i >= 0; --i) {
        const Level &level = m_levels.at(i);
        if (level.dialog && level.dialog != dialog)
            continue;
        if (level.backdrop)
            level.backdrop->close();
        m_levels.remove(i);
    }
}

#include "ui/modalbackdrop.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>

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

// Without a compositor an X server draws a translucent window as solid black, which would hide the
// main window behind every dialog; the compositor of screen 0 owns the _NET_WM_CM_S0 selection.
bool windowSystemComposites()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool composites = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return composites;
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
    if (m_levels.size() < MaxLevels && windowSystemComposites()) {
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

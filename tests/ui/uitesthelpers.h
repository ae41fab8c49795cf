// Helpers of the widget tests: a fixture database with the look-up tables, the texts of a grid
// column and a scoped configuration folder.
#pragma once

#include "support/fixturedatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QMouseEvent>
#include <QString>
#include <QTemporaryDir>

namespace uitest {

inline QString u(const char *text)
{
    return QString::fromUtf8(text);
}

inline QStringList schemas()
{
    return {QStringLiteral("shell"), QStringLiteral("ui")};
}

// The texts shown in one column, top to bottom.
inline QStringList gridColumn(const QAbstractItemView &grid, int column)
{
    QStringList out;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        out << grid.model()->index(row, column).data().toString();
    return out;
}

// Visible stay-on-top windows other than `except` that cover a point of the screen.
inline QList<QWidget *> coveredBy(const QPoint &global, const QWidget *except)
{
    QList<QWidget *> over;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != except && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)
            && w->frameGeometry().contains(global))
            over << w;
    return over;
}

// A left click where a mouse user would click: on the widget that is on top at that point of the
// screen (a stay-on-top window first, then the modal window; the offscreen platform keeps no stacking
// order of its own). Returns that widget (null when none).
inline QWidget *clickAt(const QPoint &global)
{
    QWidget *window = nullptr;
    if (const QList<QWidget *> over = coveredBy(global, nullptr); !over.isEmpty())
        window = over.first();
    else if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->frameGeometry().contains(global))
        window = modal;
    else if (QWidget *any = QApplication::widgetAt(global))
        window = any->window();
    if (!window)
        return nullptr;
    QWidget *target = window->childAt(window->mapFromGlobal(global));
    if (!target)
        target = window;
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return target;
}

// TRESKA_CONFIG_DIR points at a fresh folder for the life of the object.
class ConfigFolder
{
public:
    ConfigFolder() : m_had(qEnvironmentVariableIsSet("TRESKA_CONFIG_DIR")), m_old(qgetenv("TRESKA_CONFIG_DIR"))
    {
        qputenv("TRESKA_CONFIG_DIR", m_dir.path().toLocal8Bit());
    }
    ~ConfigFolder()
    {
        if (m_had)
            qputenv("TRESKA_CONFIG_DIR", m_old);
        else
            qunsetenv("TRESKA_CONFIG_DIR");
    }
    QString path(const QString &name = {}) const { return m_dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
    bool m_had;
    QByteArray m_old;
};

} // namespace uitest

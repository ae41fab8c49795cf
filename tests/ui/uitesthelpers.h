// Helpers of the widget tests: a fixture database with the look-up tables, the texts of a grid
// column and a scoped configuration folder.
#pragma once

#include "support/fixturedatabase.h"

#include <QAbstractItemView>
#include <QByteArray>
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

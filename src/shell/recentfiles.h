// The run's list of recently written XML files, newest first; the finishing writer adds to it.
#pragma once

#include <QStringList>

class RecentFiles
{
public:
    static RecentFiles &instance();

    void add(const QString &path);
    QStringList files() const { return m_files; }
    void clear() { m_files.clear(); }

    static constexpr int MaxFiles = 20;

private:
    QStringList m_files;
};

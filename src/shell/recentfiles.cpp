/*
 * Keeps one list for the whole process, where a path added again moves to the front instead of
 * repeating.
 */
#include "shell/recentfiles.h"

#include <QFileInfo>

RecentFiles &RecentFiles::instance()
{
    static RecentFiles list;
    return list;
}

void RecentFiles::add(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > MaxFiles)
        m_files.removeLast();
}

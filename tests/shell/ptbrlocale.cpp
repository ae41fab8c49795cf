/*
 * Tries the installed locale first and then one compiled on the spot and found through LOCPATH.
 * When a step fails, active() stays false and the numeric locale is unchanged, so a test should
 * check active() before relying on the comma.
 */
#include "ptbrlocale.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>

ScopedPtBrCLocale::ScopedPtBrCLocale()
{
    // Copied at once, because a later setlocale call may overwrite the returned string.
    m_previous = QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr));
    if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) {
        m_active = true;
        return;
    }
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return;
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return;
    const QString locale = m_dir->filePath(QStringLiteral("pt_BR.UTF-8"));
    // localedef may end non-zero on mere warnings: what counts is the locale it wrote.
    QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"),
                                  QStringLiteral("UTF-8"), locale});
    if (!QFileInfo::exists(locale))
        return;
    // An unset LOCPATH and an empty one both read as empty bytes, so the difference is kept apart
    // for the destructor.
    m_hadLocPath = qEnvironmentVariableIsSet("LOCPATH");
    m_locPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", QFile::encodeName(m_dir->path()));
    m_setLocPath = true;
    m_active = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") != nullptr;
}

ScopedPtBrCLocale::~ScopedPtBrCLocale()
{
    if (m_setLocPath) {
        if (m_hadLocPath)
            qputenv("LOCPATH", m_locPath);
        else
            qunsetenv("LOCPATH");
    }
    std::setlocale(LC_NUMERIC, m_previous.toLatin1().constData());
}

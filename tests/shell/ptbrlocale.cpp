#include "ptbrlocale.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <cstdlib>

ScopedPtBrCLocale::ScopedPtBrCLocale()
{
    m_previous = QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr));
    if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) {
        m_active = true;
        return;
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/treska-test-locales");
    if (!QDir(dir + QStringLiteral("/pt_BR.UTF-8")).exists()) {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty())
            return;
        QDir().mkpath(dir);
        QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("pt_BR"), QStringLiteral("-f"),
                                      QStringLiteral("UTF-8"), dir + QStringLiteral("/pt_BR.UTF-8")});
    }
    setenv("LOCPATH", dir.toLocal8Bit().constData(), 1);
    m_active = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") != nullptr;
}

ScopedPtBrCLocale::~ScopedPtBrCLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.toLatin1().constData());
}

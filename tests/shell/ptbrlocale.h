// Switches the C library's numeric locale to pt_BR for a test (decimal comma), building the locale
// with localedef into a temporary folder of its own when the system has not installed it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ScopedPtBrCLocale
{
public:
    ScopedPtBrCLocale();
    ~ScopedPtBrCLocale();
    ScopedPtBrCLocale(const ScopedPtBrCLocale &) = delete;
    ScopedPtBrCLocale &operator=(const ScopedPtBrCLocale &) = delete;
    bool active() const { return m_active; }

private:
    QString m_previous;
    bool m_active = false;
    // LOCPATH as the test found it, put back before the folder goes.
    bool m_setLocPath = false;
    bool m_hadLocPath = false;
    QByteArray m_locPath;
    std::unique_ptr<QTemporaryDir> m_dir;
};

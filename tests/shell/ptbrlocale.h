// Switches the C library's numeric locale to pt_BR for a test (decimal comma), building the locale
// into a temporary folder with localedef when the system has not installed it.
#pragma once

#include <QString>

class ScopedPtBrCLocale
{
public:
    ScopedPtBrCLocale();
    ~ScopedPtBrCLocale();
    bool active() const { return m_active; }

private:
    QString m_previous;
    bool m_active = false;
};

// Exception types of the shell: a file that could not be written, and the silent abort that the
// application's error handler does not report.
#pragma once

#include "io/gravaarquivo.h"

#include <QString>

#include <stdexcept>

class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "SilentAbort"; }
};

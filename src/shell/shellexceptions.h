// Exception types of the shell: a file that could not be written, and the silent abort that the
// application's error handler does not report.
#pragma once

#include <QString>

#include <stdexcept>

class FileCreateError : public std::runtime_error
{
public:
    FileCreateError(const QString &fileName, const QString &reason)
        : std::runtime_error(QStringLiteral("Não foi possível criar o arquivo \"%1\".\r%2")
                                 .arg(fileName, reason)
                                 .toStdString())
        , m_fileName(fileName)
    {
    }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "SilentAbort"; }
};

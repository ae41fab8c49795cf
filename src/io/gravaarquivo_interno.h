// What the writer and the reads of a shared folder share inside src/io, and nothing outside it reads.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

#include <fcntl.h>
#include <sys/types.h>

Q_DECLARE_LOGGING_CATEGORY(lcArquivos)

namespace gravacao {

// The mode a new file gets from the process's umask, as an ordinary create would give it.
mode_t modoNovo();
// The bytes in a new file beside `alvo`, on the disk and with its mode; its name. Throws
// FileCreateError naming `arquivo`; nothing is left behind then.
QByteArray escreveTemporario(const QString &arquivo, const QString &alvo, mode_t modo, const QByteArray &bytes);

// The lock of a record: an open-file-description lock, so that it conflicts with every other open of
// the file, this process's own included, and goes only with its descriptor (or the process).
flock travaInteira(short tipo);
enum class Travada { Sim, EmUso, SemTravas };
Travada trava(int fd);

// Whether `erro` of a failed renameat2 at `caminho` means that its file system has no such rename (a
// share that lacks it): the caller then checks the name just before a plain rename, and the log says
// so, once per process.
bool semRenameat2(int erro, const QByteArray &caminho);

} // namespace gravacao

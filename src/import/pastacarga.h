// The loader's working folder, $TMPDIR/Treska-carga-XXXXXX: made at its first use, held by a lock
// file while it lives, removed when it goes, at the process's exit and on a terminating signal; the
// folders of processes that died without a word (killed) are swept when the next one is made.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class PastaCarga
{
public:
    PastaCarga();
    ~PastaCarga();
    PastaCarga(const PastaCarga &) = delete;
    PastaCarga &operator=(const PastaCarga &) = delete;

    // The folder, made (after a sweep) at the first call. Throws with a Portuguese text naming the
    // temporary folder and the reason when it cannot be made.
    QString caminho();
    // A file of the folder (the folder is made if need be).
    QString arquivo(const QString &nome);

    // Removes, under the temporary folder, the working folders no live process holds: those of this
    // loader whose lock is stale, and those without a lock (an older version's, or one a killed process
    // left before locking it) a minute after they were last touched. Returns how many went.
    static int varre();

private:
    QString m_caminho;
    std::unique_ptr<QLockFile> m_trava;
};

// The names of a shared folder read once without following a link, and the removal and replacement
// of exactly the file that was read there: other stations and other programs change the folder while
// a start looks at it. Also the lock of a waiting file's record, as a start takes it.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A name of a shared folder as it was read, once: the bytes of a plain file, or what else it is.
struct ArquivoLido
{
    enum Estado { Ausente, Comum, Outro };
    Estado estado = Ausente;
    QByteArray bytes;
    dev_t dev = 0;
    ino_t ino = 0;
    QString recusa; // for Outro: "é um link simbólico", "não pôde ser lido", …
};
// Opened without following a link and without waiting on a pipe, checked on the descriptor, read
// whole; more than `maximo` bytes (when not negative) is refused unread.
ArquivoLido LeSemSeguirLink(const QString &caminho, qint64 maximo = -1);
// The name still points at the file that was read.
bool AindaNomeia(const QString &caminho, const ArquivoLido &lido);
// Whether the plain file `caminho` (a link is not followed) holds exactly `bytes`.
bool ContemExatamente(const QByteArray &caminho, const QByteArray &bytes);

// Removes the file that was read, never another that took its name since: the name is moved aside
// first, and what was moved is removed only when it is that file, else it is put back. Returns the
// name a file that took the name was left under when it could not be put back (a third file took the
// name meanwhile); empty otherwise. The log tells it too.
QString RemoveSeAindaNomeia(const QString &caminho, const ArquivoLido &lido);
// `bytes` at `caminho` in the place of the file `antigo` that was read there, never of another that
// took the name since (a link there is replaced, never followed). 0, or the system's error number
// (ESTALE when the name no longer points at that file, EEXIST when something took an empty place);
// nothing is changed then.
int SubstituiArquivoLido(const QString &caminho, const ArquivoLido &antigo, const QByteArray &bytes);
// Moves `de` (the file `lido` that was read there) to `para` in the place of the file `antigo` read
// at `para`, with the same guarantees.
int MoveSobreArquivoLido(const QString &de, const ArquivoLido &lido, const QString &para, const ArquivoLido &antigo);

// The lock of a waiting file's record, as a start takes it: held, the start judges the file alone
// until the object goes; a live writer anywhere that holds it makes the file not the start's to touch.
// The lock is the system's, on the file itself, so a shared folder carries it to every station; a
// folder whose file system has no locks holds none, and tells nothing.
class TravaEspera
{
public:
    explicit TravaEspera(const QString &registro);
    ~TravaEspera();
    TravaEspera(const TravaEspera &) = delete;
    TravaEspera &operator=(const TravaEspera &) = delete;

    // A live writer holds the record.
    bool emUso() const { return m_emUso; }
    // The record this lock is on is the file that was read.
    bool sobre(const ArquivoLido &lido) const;

private:
    int m_fd = -1;
    bool m_emUso = false;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

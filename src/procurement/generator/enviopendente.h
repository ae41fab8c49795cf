// The record a procurement run keeps beside its file while the file waits under its temporary name
// (that name followed by the record's suffix): the run's lot, entity and exercise, the file's SHA-256,
// the marks the run commits and the stored copies it queued. The record is written before the file, so
// no waiting file is ever without it. The output folder is shared with other stations, so the next
// start puts in place only what the database committed: the record tells whose file it is and which
// rows a live run holds, never what the file must hold.
#pragma once

#include "db/error.h"
#include "io/gravaarquivo.h"
#include "procurement/generator/registraenvio.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>
#include <optional>

#include <sys/types.h>

// One stored copy of the file: the key of a row of TRESKA4_ARQUIVOS.
struct CopiaEnvio
{
    QString tabela;
    QString chave;
    QString chave2;
    QString chave3;
};

struct EnvioPendente
{
    int lote = 0;
    int entidade = 0; // local code of the run's entity
    int exercicio = 0;
    FilaEnvio marcas;
    QList<CopiaEnvio> copias;
    QDate data;
    QTime hora;

    static QString caminhoDe(const QString &temporario);
    // The record's text, with the SHA-256 of `bytes`.
    QByteArray texto(const QByteArray &bytes) const;
};

// A record read back from its text, or why its text is not one of this program's records (to follow
// "o seu registro …"). The hash it gives its file decides nothing: the database does.
struct RegistroLido
{
    std::optional<EnvioPendente> envio;
    QString recusa;
};
RegistroLido LeRegistroEnvio(const QByteArray &texto);

// The file of one run from its record to its place: the program's waiting file (ArquivoEmEspera)
// with this record, the hash from the bytes in memory.
class ArquivoEnvio
{
public:
    // Throws FileCreateError naming `destino`; nothing is left behind then.
    ArquivoEnvio(const QString &destino, const QByteArray &bytes, const EnvioPendente &envio);
    ~ArquivoEnvio();
    ArquivoEnvio(const ArquivoEnvio &) = delete;
    ArquivoEnvio &operator=(const ArquivoEnvio &) = delete;

    const QString &temporario() const { return m_espera.temporario(); }
    QString registro() const { return m_espera.registro(); }
    const QByteArray &bytes() const { return m_espera.bytes(); }
    // The temporary name still names the file written here, with its bytes.
    bool intacto() const { return m_espera.intacto(); }
    // Into its place, holding the run's bytes. Throws FileCreateError: the file and its record then wait.
    void coloca() { m_espera.coloca(); }
    // Left under its temporary name with its record, for the next start to judge.
    void mantem() { m_espera.mantem(); }
    // Whether a temporary file is one that a live run of this process still holds.
    static bool emCurso(const QString &temporario);

private:
    ArquivoEmEspera m_espera;
};

// A name of the shared folder as it was read, once: the bytes of a plain file, or what else it is.
struct ArquivoLido
{
    enum Estado { Ausente, Comum, Outro };
    Estado estado = Ausente;
    QByteArray bytes;
    dev_t dev = 0;
    ino_t ino = 0;
    QString recusa; // for Outro: "é um link simbólico", "não pôde ser lido (…)", …
};
// Opened without following a link and without waiting on a pipe, checked on the descriptor, read
// whole; more than `maximo` bytes (when not negative) is refused unread.
ArquivoLido LeSemSeguirLink(const QString &caminho, qint64 maximo = -1);
// The name still points at the file that was read.
bool AindaNomeia(const QString &caminho, const ArquivoLido &lido);
void RemoveSeAindaNomeia(const QString &caminho, const ArquivoLido &lido);

// How the stored copies of a file fared; nothing failed when `falhou` is false.
struct FalhaCopias
{
    bool falhou = false;
    std::optional<db::Error> erro;
    QString outro;

    // What the user reads: the translation of a database error when it reads plainly.
    QString motivo() const;
    // What the log keeps: the whole reason, the engine's words included.
    QString registro() const;
};

// The rows of CdsArqTreska applied with `bytes`, in the connection's transaction; the caller undoes
// them on a failure. One failure is kept for the whole file, not one box per copy.
FalhaCopias AplicaCopiasArquivo(const QByteArray &bytes, const QDate &data, const QTime &hora);

// The start of every procurement run of entity `entidade` (its local code). Each file that a run
// left under its temporary name in `pasta` is judged by what the database committed for its kind and
// lot, never by its record or its bytes: where rows of its kind hold the lot and a copy is stored for
// them on their send date, the copy's bytes go in place; where no row holds the lot, the file and its
// record are removed ("Gere-o novamente"), unless another station's run holds the record's rows; where
// rows hold it but no copy is stored, both are kept and named. A record of another entity or exercise,
// one that does not read, a file without a record and anything else that bears such a name are named
// and left alone. The user reads every file of the folder in one box. A file that a full disk keeps
// from its place waits with its record and goes to the run's outcomes instead (DesfechosExecucao, when
// a run collects them), for the run's end box: the one thing of the start that stops the run.
// Never throws.
void RecuperaEnviosPendentes(const QString &pasta, int entidade) noexcept;
// Tests break in here, between the start's read of a waiting file and its move into place.
extern std::function<void(const QString &temporario)> AntesDeColocarEnvio;

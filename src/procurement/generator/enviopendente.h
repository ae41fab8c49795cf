// The record a procurement run keeps beside its file while the file waits under its temporary name
// (that name followed by the record's suffix): the run's lot, entity and exercise, the file's SHA-256,
// the marks the run commits and the stored copies it owes. The record is written before the file, so
// no waiting file is ever without it. The output folder is shared with other stations, so the next
// start takes nothing from a record that the file and the database do not confirm.
#pragma once

#include "db/error.h"
#include "procurement/generator/registraenvio.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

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

// A record read back from its text: the record and the hash it gives its file, or why its text is not
// one of this program's records (to follow "o seu registro …").
struct RegistroLido
{
    std::optional<EnvioPendente> envio;
    QByteArray sha256; // in hex
    QString recusa;
};
RegistroLido LeRegistroEnvio(const QByteArray &texto);

// The file of one run from its record to its place. The record is written first (the hash from the
// bytes in memory), then the file beside it under the temporary name the record's name gives; both
// are on the disk before the constructor returns. Unless put in place or kept, both go with the
// object, the file first.
class ArquivoEnvio
{
public:
    // Throws FileCreateError naming `destino`; nothing is left behind then.
    ArquivoEnvio(const QString &destino, const QByteArray &bytes, const EnvioPendente &envio);
    ~ArquivoEnvio();
    ArquivoEnvio(const ArquivoEnvio &) = delete;
    ArquivoEnvio &operator=(const ArquivoEnvio &) = delete;

    const QString &temporario() const { return m_temporario; }
    QString registro() const { return EnvioPendente::caminhoDe(m_temporario); }
    const QByteArray &bytes() const { return m_bytes; }
    // The temporary name still names the file written here.
    bool intacto() const;
    // Into its place, replacing what is there; a waiting file removed or swapped since it was written is
    // written again from the bytes. Throws FileCreateError: the file and its record then wait.
    void coloca();
    // Left under its temporary name with its record, for the next start to judge.
    void mantem();
    // Whether a temporary file is one that a live run of this process still holds.
    static bool emCurso(const QString &temporario);

private:
    QString m_nome; // as the run names it
    QString m_destino; // the file a link at that name leads to

    QString m_temporario;
    QByteArray m_bytes;
    int m_fd = -1;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    bool m_feito = false;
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
// left under its temporary name in `pasta` is put in place when the database holds the lot on the
// marks of its record (with at most one copy for each confirmed record that has none stored), removed
// when it holds none of them, left alone while another station's run holds its rows, and kept with its
// record when the record is refused or the database cannot tell. Anything else that bears such a name
// is named and left alone. The user reads every file of the folder in one box. A file that a full disk
// keeps from its place waits with its record and goes to the run's outcomes instead (DesfechosExecucao,
// when a run collects them), for the run's end box: the one thing of the start that stops the run.
// Never throws.
void RecuperaEnviosPendentes(const QString &pasta, int entidade) noexcept;

// The one way the program writes a file (court files, INI files, reports, exports): all or nothing,
// the old file kept on any failure, and the reason told in Portuguese.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include <stdexcept>

// Whether a system error number of a failed write is a full file system or the user's quota.
bool ErroSemEspaco(int erroSistema);

// The one sentence that tells a file not written, with its reason: the box and the error log alike.
QString TextoFalhaArquivo(const QString &fileName, const QString &reason);

// A file that could not be written; the old file, if any, is still in place.
class FileCreateError : public std::runtime_error
{
public:
    FileCreateError(const QString &fileName, const QString &reason, int erro = 0)
        : std::runtime_error(TextoFalhaArquivo(fileName, reason).toStdString())
        , m_fileName(fileName)
        , m_reason(reason)
        , m_erro(erro)
    {
    }
    // The reason of a system error number (MotivoFalhaGravacao).
    FileCreateError(const QString &fileName, int erro);
    QString fileName() const { return m_fileName; }
    // The Portuguese reason ("sem espaço em disco", ...).
    QString reason() const { return m_reason; }
    // The system's error number of the failed write; 0 when it is not known.
    int erro() const { return m_erro; }
    // The file system is full (or the user's quota): the user must free space or write elsewhere.
    bool semEspaco() const { return ErroSemEspaco(m_erro); }
    // The file is held by another program (the court's collector, as a rule).
    bool emUso() const;

private:
    QString m_fileName;
    QString m_reason;
    int m_erro = 0;
};

// The user's words for a system error number of a failed write: "sem espaço em disco",
// "sem permissão de gravação", "arquivo em uso", "pasta inexistente", or a general text with the number.
QString MotivoFalhaGravacao(int erroSistema);

// Writes `bytes` to a temporary file beside `arquivo`, forces it to the disk and only then puts it in
// the place of the old one (a link's file is replaced; a device is written in place). Throws
// FileCreateError with the reason; the temporary file is removed. Temporary files of the same target
// that a killed write left behind are removed first, but for one that waits beside its record (its
// name followed by SufixoRegistroEspera) for a later run to put it in place.
void GravaArquivo(const QString &arquivo, const QByteArray &bytes);

// The record that a waiting file keeps beside it: the waiting file's name followed by this.
inline constexpr char SufixoRegistroEspera[] = ".envio";

// Whether a temporary file is one that a live writer of this process still holds: a batch's file not
// moved yet, or a waiting file whose object lives.
bool TemporarioEmCurso(const QByteArray &temporario);

// A file that waits under its temporary name beside its place, with a record for a later start to
// judge it by. The record is written first, then the file under the name the record's name gives it,
// both on the disk (with the mode the file gets in place) before the constructor returns, so no
// waiting file is ever without its record. While the object lives its record is locked (TravaEspera),
// so that a start at any station that shares the folder leaves both alone; a kill or a power loss ends
// the lock with the process. A device is written in place at once and nothing waits. Unless put in
// place or kept, both go with the object, the file first.
class ArquivoEmEspera
{
public:
    // Throws FileCreateError naming `arquivo`; nothing is left behind then.
    ArquivoEmEspera(const QString &arquivo, const QByteArray &bytes, const QByteArray &registro);
    ~ArquivoEmEspera();
    ArquivoEmEspera(const ArquivoEmEspera &) = delete;
    ArquivoEmEspera &operator=(const ArquivoEmEspera &) = delete;

    // Empty for a device written in place.
    const QString &temporario() const { return m_temporario; }
    QString registro() const;
    const QByteArray &bytes() const { return m_bytes; }
    // The temporary name still names the file written here, and it still holds the bytes.
    bool intacto() const;
    // Into its place, replacing what is there; what takes the name holds these bytes, or is written
    // again from them (a waiting file removed, swapped or changed since it was written). Throws
    // FileCreateError: the file and its record then wait.
    void coloca();
    // Left under its temporary name with its record, for the next start to judge.
    void mantem();

private:
    bool nomeiaOProprio() const;

    QString m_nome; // as the caller names it
    QString m_temporario;
    QByteArray m_destino; // the file a link at that name leads to
    QByteArray m_bytes;
    unsigned m_modo = 0;
    int m_fd = -1;
    int m_fdRegistro = -1; // holds the record's lock
    bool m_feito = false;
};

// Moves `de` to `para` unless something is there: a rename that never replaces, or a link and an
// unlink where the file system has no such rename. 0, or the system's error number (EEXIST).
int MoveSemSubstituir(const QByteArray &de, const QByteArray &para);
// `bytes` at the name `arquivo` itself (a link there is replaced, never followed), through a temporary
// file beside it; unless `substitui`, a name something holds is left to it (FileCreateError, EEXIST).
void GravaNoNome(const QString &arquivo, const QByteArray &bytes, bool substitui);

// The generated files of one run: while a batch lives, GravaArquivoGerado writes each file whole under
// a temporary name beside its place; confirmaCada() moves them all into place once the run's bookkeeping
// is committed, and a batch that is not confirmed removes them, so a failed run leaves no file that
// looks complete. Batches nest; the newest is the current one.
class LoteArquivos
{
public:
    LoteArquivos();
    ~LoteArquivos();
    LoteArquivos(const LoteArquivos &) = delete;
    LoteArquivos &operator=(const LoteArquivos &) = delete;

    static LoteArquivos *atual();
    // Throws FileCreateError as GravaArquivo does.
    void grava(const QString &arquivo, const QByteArray &bytes);
    // `arquivo` goes when the batch is confirmed: a document that has no file this time.
    void remove(const QString &arquivo);
    // Moves every file into place and removes those marked so, telling every file that could not be
    // moved or removed (empty when all went); a file not moved is removed.
    std::vector<FileCreateError> confirmaCada();
    // Removes the files not moved yet; the files marked for removal stay.
    void descarta();
    // The names of the files still waiting to be moved or removed, as they were given.
    QStringList pendentes() const;
private:
    struct Pendente
    {
        QString arquivo;
        QByteArray destino;
        QByteArray temporario;
    };
    std::vector<Pendente> m_pendentes;
    std::vector<std::pair<QString, QByteArray>> m_remocoes; // as given, as on the disk
    LoteArquivos *m_anterior;
};

// What became of a file a run meant to write.
enum class Desfecho {
    NoLugar, // the new file is in its place
    MantidoAnterior, // the new text was given up: the file of an earlier run, if any, stays
    MantidoOutraEntidade, // the user kept the file another entity's run wrote there
    GuardadoParaDepois, // the new file waits under its temporary name for a later start
    Falhou, // the file could not be written or put in place; the old one, if any, stays
};

struct DesfechoArquivo
{
    QString arquivo; // as the run named it
    Desfecho desfecho = Desfecho::NoLugar;
    int erro = 0; // a failure's system error number, when known
    QString motivo; // a failure's words ("sem espaço em disco", ...)
    QString detalhe; // the other entity, for a file kept for it
    bool semEspaco() const;
    // The writer's text of a failure: the file and the reason.
    QString textoFalha() const;
};

// The files of `desfechos` with one outcome, in their order.
QStringList ArquivosDoDesfecho(const QList<DesfechoArquivo> &desfechos, Desfecho desfecho);

// The outcomes of one run's files as the writer reports them: while one lives it is the current one
// (they nest; the newest gets the reports). The last outcome of a file stands.
class DesfechosExecucao
{
public:
    DesfechosExecucao();
    ~DesfechosExecucao();
    DesfechosExecucao(const DesfechosExecucao &) = delete;
    DesfechosExecucao &operator=(const DesfechosExecucao &) = delete;

    static DesfechosExecucao *atual();
    // To the current one; nothing without one.
    static void registra(const DesfechoArquivo &desfecho);
    static void registraFalha(const FileCreateError &erro, Desfecho desfecho = Desfecho::Falhou);

    const QList<DesfechoArquivo> &todos() const { return m_desfechos; }
    // The files of one outcome, in the order of their reports.
    QStringList arquivos(Desfecho desfecho) const;
    // The outcome of a file; empty when none was reported.
    std::optional<Desfecho> de(const QString &arquivo) const;

private:
    QList<DesfechoArquivo> m_desfechos;
    DesfechosExecucao *m_anterior;
};

// Through the current batch when there is one, at once (GravaArquivo) otherwise.
void GravaArquivoGerado(const QString &arquivo, const QByteArray &bytes);
// A generated file that the run leaves without a successor: removed when the current batch is
// confirmed, at once when there is none.
void RemoveArquivoGerado(const QString &arquivo);

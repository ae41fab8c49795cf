// The record a procurement run keeps beside its file while the file waits under its temporary name
// (that name followed by the record's suffix): what the start reads of it, the run's entity and
// exercise and the marks the run commits. The record is written before the file, so no waiting file is
// ever without it, and it is locked while the run lives. The output folder is shared with other
// stations, so the next start puts in place only what the database committed: the record tells whose
// file it is and which rows a live run holds, never what the file must hold.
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
#include <utility>

struct EnvioPendente
{
    int entidade = 0; // local code of the run's entity
    int exercicio = 0;
    FilaEnvio marcas;

    static QString caminhoDe(const QString &temporario);
    QByteArray texto() const;
};

// A record read back from its text, or why its text is not one of this program's records (to follow
// "o seu registro …"). A record of the previous version reads too; what it held besides is not read.
struct RegistroLido
{
    std::optional<EnvioPendente> envio;
    QString recusa;
    // Not even a whole text: empty, cut short (a kill inside its write), filled with NULs or otherwise
    // damaged (a power loss, a damaged share). Only the name tells the kind and lot then.
    bool ilegivel = false;
};
RegistroLido LeRegistroEnvio(const QByteArray &texto);

// The file of one run from its record to its place: the program's waiting file (ArquivoEmEspera)
// with this record.
class ArquivoEnvio
{
public:
    // Throws FileCreateError naming `destino`; nothing is left behind then.
    ArquivoEnvio(const QString &destino, const QByteArray &bytes, const EnvioPendente &envio);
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

private:
    ArquivoEmEspera m_espera;
};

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

// What the start made of one waiting file (or of its record, or of a name only shaped like theirs).
enum class VereditoEnvio {
    Colocado, // the lot's stored copy put in place now
    JaNoLugar, // the folder held the stored copy already; the leftovers went
    Removido, // no row holds the lot: nothing was sent, the leftovers went ("Gere-o novamente")
    OutroNoLugar, // the folder holds another file of that name, not a copy of its kind: kept
    NaoColocadoAgora, // the copy could not be put in place now; the next start tries again
    SemCopia, // rows hold the lot, but no copy is stored for them: kept
    CopiasDivergentes, // the lot's stored copies differ between them: kept
    CopiaDeOutroTipo, // the lot's stored copy is another kind's file: kept
    SemRegistro, // a waiting file without its record: kept
    RegistroRecusado, // a record that is not one this program accepts: kept
    OutraEntidade, // the record is another entity's: kept for a start of that entity
    OutroExercicio, // the record is another exercise's: kept for a start of that exercise
    Alheio, // a name shaped like a waiting file's that is not one (a link, a FIFO, another spelling)
    SemBase, // the database could not tell: kept for the next start
    EmCurso, // a live run holds its record: left alone, not told
};

struct JulgamentoEnvio
{
    VereditoEnvio veredito = VereditoEnvio::Removido;
    QString temporario; // the waiting file's name
    QString destino; // its place
    int lote = 0;
    QString nomeado; // for Alheio: the name that is not one to judge
    QString motivo; // why a record or a name was refused, another entity or exercise, the database's words
    bool silencioso = false; // nothing to tell here: leftovers without a file, a live run's, the run's end box's
    bool trocado = false; // the waiting file did not hold the stored copy: the copy was written, the file went
    // Files that took the name of one the start removed, moved aside and left there because a third
    // file took the name meanwhile: each name, and where it was left.
    QList<std::pair<QString, QString>> afastados;
};

// The paragraph the user reads of a verdict (empty when nothing is told), and whether it asks for care.
QString TextoJulgamento(const JulgamentoEnvio &j);
bool JulgamentoPedeCuidado(const JulgamentoEnvio &j);

// Where tests change the folder between the start's reads of a waiting file and of its place and the
// move into place; the program leaves it empty.
extern std::function<void()> AntesDeColocarPendente;

// The start of every procurement run of entity `entidade` (its local code). Each file that a run
// left under its temporary name in `pasta` is judged by what the database committed for its kind and
// lot, never by its record or its bytes: where rows of its kind hold the lot and a copy is stored for
// them on their send date, the copy's bytes go in place (in the place of an older file of that name
// that is a stored copy of the kind, as the run would have put it); where no row holds the lot, the
// file and its record are removed ("Gere-o novamente"); where rows hold it but no copy is stored, both
// are kept and named. A record that does not read (emptied, cut short, damaged) is judged so by its
// name's kind and lot. A file whose record a live run holds locked, at this station or another, or
// whose rows another station's run holds, is left alone and not told. A record of another entity or
// exercise, one that reads but is not this program's, a file without a record, a name like a waiting
// file's whose lot is not written as the run writes it and anything else that bears such a name are
// named and left alone. The user reads every file of the folder in one box. A lost connection ends
// the start at that file; the rest wait for the next. A file that a full disk keeps from its place
// waits with its record and goes to the run's outcomes instead (DesfechosExecucao, when a run collects
// them), for the run's end box: the one thing of the start that stops the run. Last, the empty rows
// that killed runs claimed in TRESKA4_ARQUIVOS go (TDM::RemoveReservasAbandonadas). Returns what was
// made of each file. Never throws.
QList<JulgamentoEnvio> RecuperaEnviosPendentes(const QString &pasta, int entidade) noexcept;

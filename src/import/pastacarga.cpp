/*
 * Creates a private temporary folder on demand and removes it by several routes. caminho sweeps
 * leftovers, makes the folder, enters it in a static table if there is room, takes the lock and
 * only then stores the path, so a non-empty m_caminho stands for a locked folder. The destructor
 * removes the folder itself, while the exit and signal handlers work from the table alone, as they
 * have no access to the objects. Folders left by other processes are found by varre, which uses
 * the lock file to tell live owners from dead ones.
 */
#include "import/pastacarga.h"

#include "io/gravaarquivo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace {

// varre tells these folders from the older ones by this prefix. The older pattern wants exactly
// six letters or digits after "Treska-", which "carga-" and its suffix cannot match.
constexpr char Prefixo[] = "Treska-carga-";
constexpr char NomeTrava[] = "carga.lock";
// Every file the loader puts in its folder.
constexpr const char *Arquivos[] = { "carga.xml", "carga_limpa.xml", NomeTrava };
// The exit and signal route unlinks just these names and then calls rmdir, which refuses a folder
// that still holds something. A new working file therefore has to join the list above.
constexpr int NumArquivos = int(std::size(Arquivos));

// The live folders, in plain arrays a signal handler may read: the handler must not allocate.
constexpr int MaxPastas = 8;
constexpr int MaxCaminho = 1024;
// The paths count only while ativo is 1. It is a sig_atomic_t so that a handler reads and writes
// it in one piece, and arquivos holds full paths, ready for unlink without any joining.
struct Registro
{
    volatile std::sig_atomic_t ativo = 0;
    char pasta[MaxCaminho];
    char arquivos[NumArquivos][MaxCaminho];
};
Registro registros[MaxPastas];

void copia(char *destino, const QByteArray &origem)
{
    // Leaves one byte for the terminating zero: a path of 1500 bytes is cut to 1023.
    const size_t n = std::min<size_t>(size_t(origem.size()), MaxCaminho - 1);
    std::memcpy(destino, origem.constData(), n);
    destino[n] = '\0';
}

// Only what a signal handler may call: unlink and rmdir.
void removeRegistradas()
{
    for (Registro &r : registros) {
        if (!r.ativo)
            continue;
        // Cleared before the unlinks, so that a second run, say by a signal during the exit
        // handler, skips this slot.
        r.ativo = 0;
        for (const char *a : r.arquivos)
            ::unlink(a);
        ::rmdir(r.pasta);
    }
}

void aoSinal(int sinal)
{
    removeRegistradas();
    // Restoring the default action and raising the signal again lets the process end by that
    // signal, so its parent sees the real cause instead of a normal exit.
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// Once: the exit of the process and the signals that would end it as they stand. A signal someone
// else handles or ignores is left to them.
void instalaSaidas()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    std::atexit(removeRegistradas);
    for (const int sinal : { SIGTERM, SIGINT, SIGHUP, SIGQUIT }) {
        struct sigaction atual = {};
        // A null new action makes sigaction only report the present one. The SA_SIGINFO flag is
        // tested before sa_handler because the two handler fields may share storage and sa_handler
        // has a meaning only without the flag. SIG_IGN, as nohup sets it for SIGHUP, is not
        // SIG_DFL and is skipped.
        if (::sigaction(sinal, nullptr, &atual) != 0 || (atual.sa_flags & SA_SIGINFO)
            || atual.sa_handler != SIG_DFL)
            continue;
        struct sigaction nova = {};
        nova.sa_handler = aoSinal;
        sigemptyset(&nova.sa_mask);
        ::sigaction(sinal, &nova, nullptr);
    }
}

// Takes the first free slot and returns its index, or -1 when all eight are in use. caminho goes
// on even then: the folder works, and its removal rests on the destructor or a later sweep.
int registra(const QString &pasta)
{
    for (int i = 0; i < MaxPastas; ++i) {
        Registro &r = registros[i];
        if (r.ativo)
            continue;
        const QByteArray base = QFile::encodeName(pasta);
        copia(r.pasta, base);
        for (int a = 0; a < NumArquivos; ++a)
            copia(r.arquivos[a], base + '/' + Arquivos[a]);
        // Set last, once the paths are complete, because this flag tells a handler that the slot
        // may be read.
        r.ativo = 1;
        return i;
    }
    return -1;
}

void desregistra(const QString &pasta)
{
    const QByteArray base = QFile::encodeName(pasta);
    for (Registro &r : registros)
        if (r.ativo && base == r.pasta)
            r.ativo = 0;
}

bool antiga(const QFileInfo &pasta)
{
    // A folder's modification time changes when entries are added or removed, not when a file
    // inside is rewritten. Exactly 60 seconds is not yet old; 61 is.
    return pasta.lastModified().secsTo(QDateTime::currentDateTime()) > 60;
}

// A folder of the loader's earlier versions ("Treska-" and six characters) that holds only its copies.
bool deVersaoAnterior(const QFileInfo &pasta)
{
    static const QRegularExpression nome(QStringLiteral("^Treska-[A-Za-z0-9]{6}$"));
    if (!nome.match(pasta.fileName()).hasMatch())
        return false;
    const QStringList dentro
        = QDir(pasta.filePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // An empty folder does not qualify, as its name alone does not show whose it is.
    if (dentro.isEmpty())
        return false;
    for (const QString &n : dentro)
        if (n != QLatin1String("carga.xml") && n != QLatin1String("carga_limpa.xml"))
            return false;
    return true;
}

} // namespace

PastaCarga::PastaCarga() = default;

PastaCarga::~PastaCarga()
{
    if (m_caminho.isEmpty())
        return;
    desregistra(m_caminho);
    // QLockFile deletes its own file when it is released, so this comes before the folder is
    // removed.
    m_trava.reset();
    QDir(m_caminho).removeRecursively();
}

QString PastaCarga::caminho()
{
    if (!m_caminho.isEmpty())
        return m_caminho;
    varre();
    // A TMPDIR that names no folder gives an empty path, which would make the folder in the current one.
    const QString temporaria = QDir::tempPath();
    if (temporaria.isEmpty() || !QFileInfo(temporaria).isDir())
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a pasta de trabalho da carga na pasta "
                           "temporária %1: %2.")
                .arg(QDir::toNativeSeparators(qEnvironmentVariable("TMPDIR", temporaria)),
                    MotivoFalhaGravacao(ENOENT))
                .toStdString());
    // mkdtemp overwrites the six X's in place, so the template must be a writable array;
    // afterwards it holds the real name.
    QByteArray modelo
        = QFile::encodeName(QDir(temporaria).filePath(QLatin1String(Prefixo) + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(modelo.data())) {
        // Kept at once, because building the message may change errno.
        const int erro = errno;
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a pasta de trabalho da carga na pasta "
                           "temporária %1: %2.")
                .arg(QDir::toNativeSeparators(temporaria), MotivoFalhaGravacao(erro))
                .toStdString());
    }
    const QString pasta = QFile::decodeName(modelo);
    // The handlers and the table entry come before the lock, so a signal arriving in between still
    // finds the folder listed.
    instalaSaidas();
    registra(pasta);
    auto trava = std::make_unique<QLockFile>(QDir(pasta).filePath(QLatin1String(NomeTrava)));
    // With 0 the lock does not go stale by age, so a load that outlasts Qt's default of 30 seconds
    // keeps its folder. The death of the owner still makes it stale.
    trava->setStaleLockTime(0);
    if (!trava->tryLock(0)) {
        // A folder without its lock is not handed out. Slot and folder are undone and m_caminho
        // stays empty, so the next call starts afresh.
        desregistra(pasta);
        QDir(pasta).removeRecursively();
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2.")
                                     .arg(QLatin1String(NomeTrava), QDir::toNativeSeparators(pasta))
                                     .toStdString());
    }
    m_trava = std::move(trava);
    m_caminho = pasta;
    return m_caminho;
}

QString PastaCarga::arquivo(const QString &nome)
{
    return QDir(caminho()).filePath(nome);
}

int PastaCarga::varre()
{
    int removidas = 0;
    const QString caminhoTemporaria = QDir::tempPath();
    if (caminhoTemporaria.isEmpty())
        return 0;
    const QDir temporaria(caminhoTemporaria);
    // Symbolic links are left out, so a link named Treska-something is not taken for a folder to
    // remove.
    const QFileInfoList pastas = temporaria.entryInfoList(
        { QStringLiteral("Treska-*") }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &p : pastas) {
        if (p.fileName().startsWith(QLatin1String(Prefixo))) {
            const QString caminhoTrava = QDir(p.filePath()).filePath(QLatin1String(NomeTrava));
            if (QFileInfo::exists(caminhoTrava)) {
                // A lock of a live process (this one's too) is refused; a dead one's is taken over.
                QLockFile trava(caminhoTrava);
                trava.setStaleLockTime(0);
                if (!trava.tryLock(0))
                    continue;
                trava.unlock();
                removidas += QDir(p.filePath()).removeRecursively() ? 1 : 0;
                continue;
            }
            // Without a lock file the maker may have died early, or may be between mkdtemp and
            // tryLock at this moment; the minute of grace spares the second case.
            if (!antiga(p))
                continue;
        } else if (!deVersaoAnterior(p) || !antiga(p)) {
            continue;
        }
        // Reached by folders of either naming that have no lock file and passed the age test. One
        // that cannot be removed whole is not counted.
        removidas += QDir(p.filePath()).removeRecursively() ? 1 : 0;
    }
    return removidas;
}

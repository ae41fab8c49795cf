// The reads of a shared folder's names that follow no link, the removal and the replacement of exactly
// the file that was read, and the lock of a waiting file's record.
#include "io/arquivolido.h"
#include "io/gravaarquivo.h"
#include "io/gravaarquivo_interno.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace gravacao;

Q_LOGGING_CATEGORY(lcArquivos, "treska.arquivos")

flock gravacao::travaInteira(short tipo)
{
    // Describes a lock on the whole file: a length of 0 reaches to the end, however far the file
    // grows. Open-file-description locks require l_pid to be 0.
    flock f {};
    f.l_type = tipo;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 0;
    f.l_pid = 0;
    return f;
}

Travada gravacao::trava(int fd)
{
    // Asks without waiting. The lock belongs to the open file description, not to the process, so
    // a second open in this same program conflicts too. EAGAIN and EACCES mean that someone holds
    // it; other errors are reported as SemTravas.
    flock f = travaInteira(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &f) == 0)
        return Travada::Sim;
    return errno == EAGAIN || errno == EACCES ? Travada::EmUso : Travada::SemTravas;
}

bool gravacao::semRenameat2(int erro, const QByteArray &caminho)
{
    // These errors are taken to mean that the file system or kernel lacks the renameat2 flags, so
    // callers may use their fallback. Any other error is a real failure, and the answer is false.
    if (erro != EINVAL && erro != ENOSYS && erro != ENOTSUP)
        return false;
    // exchange lets one caller through, so the warning appears once per process even with several
    // threads.
    static std::atomic<bool> dito{false};
    if (!dito.exchange(true))
        qCWarning(lcArquivos).noquote()
            << QStringLiteral("o sistema de arquivos de %1 não renomeia sem substituir nem troca dois nomes "
                              "(renameat2, erro %2): onde não há outro meio, o nome é conferido logo antes de "
                              "renomear, e um arquivo que o tome nesse instante não é percebido")
                   .arg(QFile::decodeName(caminho))
                   .arg(erro);
    return true;
}

namespace {

QString tipoDe(mode_t modo)
{
    if (S_ISLNK(modo))
        return QStringLiteral("é um link simbólico");
    if (S_ISDIR(modo))
        return QStringLiteral("é uma pasta");
    if (S_ISFIFO(modo))
        return QStringLiteral("é um pipe nomeado (FIFO)");
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return QStringLiteral("é um dispositivo");
    return QStringLiteral("não é um arquivo comum");
}

// Builds a fresh result, so a refusal halfway through a read drops the bytes and the identity
// gathered so far.
ArquivoLido outro(const QString &recusa)
{
    ArquivoLido r;
    r.estado = ArquivoLido::Outro;
    r.recusa = recusa;
    return r;
}

// A name beside `caminho` that no writer and no start takes for one of theirs.
QByteArray aoLado(const QByteArray &caminho)
{
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray r = caminho + ".~";
    // sizeof counts the closing null: 63 - 1 = 62, and bounded(62) gives 0 to 61, the valid
    // indexes.
    for (int i = 0; i < 8; ++i)
        r += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
    return r;
}

// Compares device and inode, not contents: true while the name still leads to the very file that
// was read. lstat keeps a link put in its place from passing as its target.
bool nomeia(const QByteArray &caminho, const ArquivoLido &lido)
{
    struct stat s {};
    return lido.estado == ArquivoLido::Comum && ::lstat(caminho.constData(), &s) == 0 && S_ISREG(s.st_mode)
        && s.st_dev == lido.dev && s.st_ino == lido.ino;
}

} // namespace

// Reads a regular file whole, or tells why not. A missing name gives a default result, and
// anything else that cannot be used gives Outro with a reason. A negative maximo means no limit.
ArquivoLido LeSemSeguirLink(const QString &caminho, qint64 maximo)
{
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat antes {};
    if (::lstat(nome.constData(), &antes) != 0)
        return errno == ENOENT ? ArquivoLido{} : outro(QStringLiteral("não pôde ser lido"));
    if (!S_ISREG(antes.st_mode))
        return outro(tipoDe(antes.st_mode));
    // The name may change hands after the lstat. O_NOFOLLOW makes a link fail with ELOOP, and
    // O_NONBLOCK keeps the open from waiting on a FIFO.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ArquivoLido{}
                               : outro(errno == ELOOP ? tipoDe(S_IFLNK) : QStringLiteral("não pôde ser lido"));
    struct stat s {};
    ArquivoLido r;
    r.estado = ArquivoLido::Comum;
    // Confirms that the open file is the one lstat saw; from here on the descriptor is read,
    // whatever happens to the name.
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_dev != antes.st_dev || s.st_ino != antes.st_ino) {
        r = outro(QStringLiteral("foi trocado enquanto era lido"));
    } else if (maximo >= 0 && s.st_size > maximo) {
        r = outro(QStringLiteral("é grande demais para ser um arquivo do programa (%1 bytes)").arg(qint64(s.st_size)));
    } else {
        r.dev = s.st_dev;
        r.ino = s.st_ino;
        char bloco[65536];
        for (;;) {
            const ssize_t n = ::read(fd, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                r = outro(QStringLiteral("não pôde ser lido"));
                break;
            }
            if (n == 0)
                break;
            r.bytes.append(bloco, n);
            // Checked again while reading, since the file may grow after fstat: with maximo 100,
            // one that measured 90 is refused once more than 100 bytes have come.
            if (maximo >= 0 && r.bytes.size() > maximo) {
                r = outro(QStringLiteral("é grande demais para ser um arquivo do programa"));
                break;
            }
        }
    }
    ::close(fd);
    return r;
}

bool AindaNomeia(const QString &caminho, const ArquivoLido &lido)
{
    return nomeia(QFile::encodeName(caminho), lido);
}

// True when the name is a regular file holding exactly these bytes. For 10 bytes the buffer has
// 11: a matching file stops at 10 with end of file, while one that grew fills 11 and fails the
// final comparison.
bool ContemExatamente(const QByteArray &caminho, const QByteArray &bytes)
{
    const int fd = ::open(caminho.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat s {};
    bool igual = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_size == bytes.size();
    // Read with the bound the bytes give: one byte past them tells a file that grew meanwhile.
    QByteArray lido(bytes.size() + 1, Qt::Uninitialized);
    qsizetype feito = 0;
    while (igual && feito < lido.size()) {
        const ssize_t n = ::pread(fd, lido.data() + feito, size_t(lido.size() - feito), feito);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the file and leaves the decision to the comparison below; a read
            // error makes the answer false.
            igual = n == 0;
            break;
        }
        feito += n;
    }
    ::close(fd);
    return igual && feito == bytes.size() && std::equal(bytes.begin(), bytes.end(), lido.begin());
}

// Removes the file if it is still the one read. Checking a name and unlinking it are two steps,
// between which another file could take it, so the name is first moved aside and then checked.
// Returns the path where a stranger's file was left when it could not be put back, and an empty
// string otherwise.
QString RemoveSeAindaNomeia(const QString &caminho, const ArquivoLido &lido)
{
    if (lido.estado != ArquivoLido::Comum)
        return {};
    const QByteArray nome = QFile::encodeName(caminho);
    const QByteArray lado = aoLado(nome);
    if (::renameat2(AT_FDCWD, nome.constData(), AT_FDCWD, lado.constData(), RENAME_NOREPLACE) != 0) {
        // Without the no-replace rename, the name is checked just before it is unlinked.
        if (semRenameat2(errno, nome) && nomeia(nome, lido))
            ::unlink(nome.constData());
        return {};
    }
    if (nomeia(lado, lido)) {
        ::unlink(lado.constData());
        return {};
    }
    // Another file took the name since the read: it goes back, unless a third one took the name too.
    if (::renameat2(AT_FDCWD, lado.constData(), AT_FDCWD, nome.constData(), RENAME_NOREPLACE) == 0)
        return {};
    // Saved at once, as building the message may change errno.
    const int erro = errno;
    qCWarning(lcArquivos).noquote() << QStringLiteral("o arquivo que tomou o nome %1 não pôde voltar a ele (erro %2) e "
                                                      "ficou em %3")
                                           .arg(caminho)
                                           .arg(erro)
                                           .arg(QFile::decodeName(lado));
    return QFile::decodeName(lado);
}

// Puts the file read at `de` in the place of `para`, provided both names still lead to what was
// read. Returns 0 or an errno value; ESTALE says that one of the names now leads to another file.
int MoveSobreArquivoLido(const QString &de, const ArquivoLido &lido, const QString &para, const ArquivoLido &antigo)
{
    const QByteArray origem = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(para);
    if (!nomeia(origem, lido))
        return ESTALE;
    if (antigo.estado == ArquivoLido::Ausente)
        return MoveSemSubstituir(origem, destino);
    // Whatever is neither absent nor a regular file, such as a folder or a link, is not replaced.
    if (antigo.estado != ArquivoLido::Comum)
        return EEXIST;
    // Exchanged, so that what left the place can be looked at: put back unless it is the file read.
    if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) == 0) {
        // After the exchange, origem names what stood at destino, so this tests the old file and
        // not the new one.
        if (nomeia(origem, antigo)) {
            ::unlink(origem.constData());
            return 0;
        }
        if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_EXCHANGE) != 0) {
            const int erro = errno;
            qCWarning(lcArquivos).noquote()
                << QStringLiteral("o arquivo que tomou o nome %1 não pôde voltar a ele (erro %2) e ficou em %3")
                       .arg(para)
                       .arg(erro)
                       .arg(de);
        }
        return ESTALE;
    }
    // A real error goes back to the caller; a missing exchange goes on to the check and plain
    // rename below.
    if (!semRenameat2(errno, destino))
        return errno;
    if (!nomeia(destino, antigo))
        return ESTALE;
    return ::rename(origem.constData(), destino.constData()) == 0 ? 0 : errno;
}

// Writes the bytes to a temporary file and moves it over the old one, so the name does not show a
// half-written file. Returns 0 or an errno value.
int SubstituiArquivoLido(const QString &caminho, const ArquivoLido &antigo, const QByteArray &bytes)
{
    const QByteArray destino = QFile::encodeName(QFileInfo(caminho).absoluteFilePath());
    struct stat velho {};
    // The replacement keeps the old file's mode: 0100640 & 07777 gives 0640. With no regular file
    // there, the mode for new files is used.
    const mode_t modo = ::lstat(destino.constData(), &velho) == 0 && S_ISREG(velho.st_mode) ? (velho.st_mode & 07777)
                                                                                           : modoNovo();
    QByteArray temporario;
    try {
        temporario = escreveTemporario(caminho, QFile::decodeName(destino), modo, bytes);
    } catch (const FileCreateError &e) {
        // An error without a number becomes EIO, because 0 would tell the caller that it
        // succeeded.
        return e.erro() != 0 ? e.erro() : EIO;
    }
    ArquivoLido novo;
    struct stat s {};
    if (::lstat(temporario.constData(), &s) == 0) {
        novo.estado = ArquivoLido::Comum;
        novo.dev = s.st_dev;
        novo.ino = s.st_ino;
    }
    const int erro = MoveSobreArquivoLido(QFile::decodeName(temporario), novo, QFile::decodeName(destino), antigo);
    if (erro != 0)
        ::unlink(temporario.constData());
    return erro;
}

// Opens the record and, when it can be written, holds its lock for the object's life. m_emUso
// tells whether someone else has it. A record that cannot be opened or is not a regular file
// leaves m_fd at -1.
TravaEspera::TravaEspera(const QString &registro)
{
    const QByteArray nome = QFile::encodeName(registro);
    // Read-write, as a lock that excludes a writer needs; a folder only read is only asked.
    m_fd = ::open(nome.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const bool escrita = m_fd >= 0;
    if (!escrita)
        m_fd = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat s {};
    if (m_fd < 0 || ::fstat(m_fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_dev = s.st_dev;
    m_ino = s.st_ino;
    if (escrita) {
        // SemTravas does not count as in use: where locks do not work, nobody can be seen holding
        // one.
        m_emUso = trava(m_fd) == Travada::EmUso;
        return;
    }
    // A read-only descriptor cannot take a write lock, so this asks without locking. The kernel
    // sets l_type to F_UNLCK when no lock conflicts; a failed query counts as not in use.
    flock f = travaInteira(F_RDLCK);
    m_emUso = ::fcntl(m_fd, F_OFD_GETLK, &f) == 0 && f.l_type != F_UNLCK;
}

TravaEspera::~TravaEspera()
{
    // Closing the descriptor also releases the lock, so no separate unlock is needed.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TravaEspera::sobre(const ArquivoLido &lido) const
{
    // Tells whether the record opened is the file that was read. With no record open there is
    // nothing to compare, and the answer is true.
    return m_fd < 0 || (lido.estado == ArquivoLido::Comum && lido.dev == m_dev && lido.ino == m_ino);
}

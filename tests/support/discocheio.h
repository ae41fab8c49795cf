// Real full disks under a folder, mounted in a mount namespace of the test's own, so that the machine
// never sees the mount and it goes with the process however the test ends:
// - DiscoCheio: a small tmpfs filled to its last page, so that every write there fails as on a full disk;
// - DiretorioCheio: a small ext4 whose blocks and then whose folder's entries are filled, so that a
//   rename into a new name fails too (on a tmpfs it needs no space and never does).
// Where the machine does not allow it (no root, no namespaces, no mkfs.ext4 or loop device), `montado()`
// is false and `motivo()` says why: the test skips, saying so.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixture {

namespace discocheio_detalhe {

inline QString falha(const char *oQue, const char *passo)
{
    return QStringLiteral("a small full %1 cannot be mounted here (%2: %3)")
        .arg(QString::fromLatin1(oQue), QString::fromLatin1(passo), QString::fromLocal8Bit(std::strerror(errno)));
}

// Only this thread's view changes from here: a mount is seen by the test's own file operations alone.
inline bool VistaPropria(const char *oQue, QString &motivo)
{
    if (::unshare(CLONE_NEWNS) != 0) {
        motivo = falha(oQue, "unshare(CLONE_NEWNS)");
        return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        motivo = falha(oQue, "mount --make-rprivate /");
        return false;
    }
    return true;
}

// `ocupante` written until the disk refuses a byte.
inline void Enche(const QString &ocupante)
{
    const int fd = ::open(QFile::encodeName(ocupante).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray bloco(64 * 1024, 'x');
    for (qsizetype tamanho = bloco.size(); tamanho > 0;) {
        const ssize_t n = ::write(fd, bloco.constData(), size_t(tamanho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            tamanho /= 2;
    }
    ::fsync(fd);
    ::close(fd);
}

} // namespace discocheio_detalhe

class DiscoCheio
{
public:
    // `pasta` must exist; what it held is hidden while the disk is mounted over it.
    explicit DiscoCheio(const QString &pasta, qint64 tamanho = 256 * 1024)
        : m_pasta(QFile::encodeName(QDir(pasta).absolutePath()))
    {
        if (!discocheio_detalhe::VistaPropria("file system", m_motivo))
            return;
        const QByteArray opcoes = "size=" + QByteArray::number(tamanho) + ",mode=0777";
        if (::mount("treska-disco-cheio", m_pasta.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.constData()) != 0) {
            m_motivo = discocheio_detalhe::falha("file system", "mount tmpfs");
            return;
        }
        m_montado = true;
        discocheio_detalhe::Enche(ocupante());
    }

    ~DiscoCheio()
    {
        if (m_montado)
            ::umount2(m_pasta.constData(), MNT_DETACH);
    }

    DiscoCheio(const DiscoCheio &) = delete;
    DiscoCheio &operator=(const DiscoCheio &) = delete;

    bool montado() const { return m_montado; }
    const QString &motivo() const { return m_motivo; }
    // The file that takes the space; removing it frees the disk.
    QString ocupante() const { return QFile::decodeName(m_pasta) + QStringLiteral("/ocupa-o-disco.bin"); }

private:
    QByteArray m_pasta;
    bool m_montado = false;
    QString m_motivo;
};

// A real full disk whose folder has no room left for one more name; empty until `enche`.
class DiretorioCheio
{
public:
    // `pasta` must exist; what it held is hidden while the disk is mounted over it. The disk is empty
    // until `enche`.
    explicit DiretorioCheio(const QString &pasta)
        : m_pasta(QFile::encodeName(QDir(pasta).absolutePath()))
    {
        const QString imagem = m_imagem.filePath(QStringLiteral("disco.img"));
        QFile f(imagem);
        if (!m_imagem.isValid() || !f.open(QIODevice::WriteOnly) || !f.resize(1024 * 1024)) {
            m_motivo = QStringLiteral("the disk image cannot be made");
            return;
        }
        f.close();
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext4"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
        // Small blocks, a plain linear folder and no journal: a folder block holds a few dozen names.
        if (mkfs.isEmpty()
            || QProcess::execute(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"),
                   QStringLiteral("1024"), QStringLiteral("-N"), QStringLiteral("512"), QStringLiteral("-m"),
                   QStringLiteral("0"), QStringLiteral("-O"), QStringLiteral("^has_journal,^dir_index"), imagem})
                != 0) {
            m_motivo = QStringLiteral("an ext4 file system cannot be made here (mkfs.ext4)");
            return;
        }
        if (!discocheio_detalhe::VistaPropria("ext4 file system", m_motivo))
            return;
        const QByteArray dispositivo = ligaLoop(QFile::encodeName(imagem));
        if (dispositivo.isEmpty())
            return;
        const bool montou
            = ::mount(dispositivo.constData(), m_pasta.constData(), "ext4", MS_NOSUID | MS_NODEV, nullptr) == 0;
        if (!montou)
            falhou("mount ext4");
        // The loop device lets go of the image once the disk is unmounted.
        ::close(m_loop);
        m_loop = -1;
        if (!montou)
            return;
        m_montado = true;
        ::chmod(m_pasta.constData(), 0777);
        QDir(QFile::decodeName(m_pasta)).rmdir(QStringLiteral("lost+found"));
    }

    ~DiretorioCheio()
    {
        if (m_loop >= 0)
            ::close(m_loop);
        if (m_montado)
            ::umount2(m_pasta.constData(), MNT_DETACH);
    }

    DiretorioCheio(const DiretorioCheio &) = delete;
    DiretorioCheio &operator=(const DiretorioCheio &) = delete;

    bool montado() const { return m_montado; }
    const QString &motivo() const { return m_motivo; }

    // Every block taken, then (unless `soBlocos`) the folder's blocks filled with names until it takes
    // not one more.
    void enche(bool soBlocos = false)
    {
        discocheio_detalhe::Enche(ocupante());
        if (soBlocos)
            return;
        const QDir dir(QFile::decodeName(m_pasta));
        int n = 0;
        for (const int largura : {32, 4}) {
            while (n < 100000) {
                const QString nome = QStringLiteral("%1").arg(n++, largura, 10, QLatin1Char('0'));
                QFile f(dir.filePath(nome));
                if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                    break;
            }
        }
    }

    // The blocks given back: the folder can grow again.
    void libera() { QFile::remove(ocupante()); }

private:
    QString ocupante() const { return QFile::decodeName(m_pasta) + QStringLiteral("/ocupa-o-disco.bin"); }

    void falhou(const char *passo) { m_motivo = discocheio_detalhe::falha("ext4 file system", passo); }

    // A free loop device bound to the image, detached by itself once nothing holds it; empty when none
    // could be had.
    QByteArray ligaLoop(const QByteArray &imagem)
    {
        const int controle = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (controle < 0) {
            falhou("open /dev/loop-control");
            return {};
        }
        const int arquivo = ::open(imagem.constData(), O_RDWR | O_CLOEXEC);
        QByteArray dispositivo;
        // Another process may take the free device first.
        for (int tentativa = 0; tentativa < 10 && arquivo >= 0 && dispositivo.isEmpty(); ++tentativa) {
            const int numero = ::ioctl(controle, LOOP_CTL_GET_FREE);
            if (numero < 0)
                break;
            const QByteArray nome = "/dev/loop" + QByteArray::number(numero);
            const int loop = ::open(nome.constData(), O_RDWR | O_CLOEXEC);
            if (loop < 0)
                break;
            loop_config config{};
            config.fd = unsigned(arquivo);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (::ioctl(loop, LOOP_CONFIGURE, &config) == 0) {
                m_loop = loop;
                dispositivo = nome;
            } else {
                ::close(loop);
                if (errno != EBUSY)
                    break;
            }
        }
        if (dispositivo.isEmpty())
            falhou("loop device");
        if (arquivo >= 0)
            ::close(arquivo);
        ::close(controle);
        return dispositivo;
    }

    QTemporaryDir m_imagem;
    QByteArray m_pasta;
    int m_loop = -1;
    bool m_montado = false;
    QString m_motivo;
};

} // namespace fixture

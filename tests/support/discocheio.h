// A real full disk under a folder: a small tmpfs mounted over it in a mount namespace of the test's
// own, then filled to its last page, so that every write there fails as on a full disk. The namespace
// is private, so the machine never sees the mount, and it goes with the process however the test ends.
// Where the machine does not allow it (no root, no namespaces), `montado()` is false and `motivo()`
// says why: the test skips, saying so.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fixture {

class DiscoCheio
{
public:
    // `pasta` must exist; what it held is hidden while the disk is mounted over it.
    explicit DiscoCheio(const QString &pasta, qint64 tamanho = 256 * 1024)
        : m_pasta(QFile::encodeName(QDir(pasta).absolutePath()))
    {
        // Only this thread's view changes: the mount is seen by the test's own file operations alone.
        if (::unshare(CLONE_NEWNS) != 0) {
            falhou("unshare(CLONE_NEWNS)");
            return;
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            falhou("mount --make-rprivate /");
            return;
        }
        const QByteArray opcoes = "size=" + QByteArray::number(tamanho) + ",mode=0777";
        if (::mount("treska-disco-cheio", m_pasta.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.constData()) != 0) {
            falhou("mount tmpfs");
            return;
        }
        m_montado = true;
        enche();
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
    void falhou(const char *passo)
    {
        m_motivo = QStringLiteral("a small full file system cannot be mounted here (%1: %2)")
                       .arg(QString::fromLatin1(passo), QString::fromLocal8Bit(std::strerror(errno)));
    }

    // Written until the disk refuses a byte.
    void enche()
    {
        const int fd = ::open(QFile::encodeName(ocupante()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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

    QByteArray m_pasta;
    bool m_montado = false;
    QString m_motivo;
};

} // namespace fixture

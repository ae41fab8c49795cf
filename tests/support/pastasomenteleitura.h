// A folder that takes no new file while the object lives, as a read-only share behaves: its write bits
// taken off and, for root (whom the bits do not stop), the immutable flag set. Both are undone at the end.
// Where the file system has no such flag, root's thread can give up passing over the bits instead.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fixture {

class PastaSomenteLeitura
{
public:
    explicit PastaSomenteLeitura(const QString &pasta)
        : m_pasta(QFile::encodeName(pasta))
    {
        struct stat s {};
        if (::stat(m_pasta.constData(), &s) != 0)
            return;
        m_modo = s.st_mode & 07777;
        if (::chmod(m_pasta.constData(), m_modo & ~mode_t(0222)) != 0)
            return;
        m_semBits = true;
        m_ok = ::geteuid() != 0 || imutavel(true);
    }
    ~PastaSomenteLeitura()
    {
        if (m_imutavel)
            imutavel(false);
        if (m_modo)
            ::chmod(m_pasta.constData(), m_modo);
    }
    PastaSomenteLeitura(const PastaSomenteLeitura &) = delete;
    PastaSomenteLeitura &operator=(const PastaSomenteLeitura &) = delete;

    // False where the folder could not be made read-only (for root: a file system without the flag).
    bool ok() const { return m_ok; }
    // Its write bits are off: it is read-only to whoever the bits stop.
    bool semBits() const { return m_semBits; }

private:
    bool imutavel(bool liga)
    {
        const int fd = ::open(m_pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool feito = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (feito) {
            flags = liga ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            feito = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        m_imutavel = liga && feito;
        return feito;
    }

    QByteArray m_pasta;
    mode_t m_modo = 0;
    bool m_ok = false;
    bool m_semBits = false;
    bool m_imutavel = false;
};

// For root: the calling thread does not pass over permission bits while the object lives (its
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH leave its effective set; other threads keep theirs), so a
// folder without write bits refuses it as it refuses any user. Keep only the call under test inside:
// files of other users (a server's database, Firebird's lock files) are closed to it meanwhile.
class SemPassarPorCimaDasPermissoes
{
public:
    SemPassarPorCimaDasPermissoes()
    {
        __user_cap_header_struct cabecalho { _LINUX_CAPABILITY_VERSION_3, 0 };
        if (::syscall(SYS_capget, &cabecalho, m_antes) != 0)
            return;
        __user_cap_data_struct sem[2] = { m_antes[0], m_antes[1] };
        sem[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = ::syscall(SYS_capset, &cabecalho, sem) == 0;
    }
    ~SemPassarPorCimaDasPermissoes()
    {
        __user_cap_header_struct cabecalho { _LINUX_CAPABILITY_VERSION_3, 0 };
        if (m_ok)
            ::syscall(SYS_capset, &cabecalho, m_antes);
    }
    SemPassarPorCimaDasPermissoes(const SemPassarPorCimaDasPermissoes &) = delete;
    SemPassarPorCimaDasPermissoes &operator=(const SemPassarPorCimaDasPermissoes &) = delete;

    bool ok() const { return m_ok; }

private:
    __user_cap_data_struct m_antes[2] {};
    bool m_ok = false;
};

} // namespace fixture

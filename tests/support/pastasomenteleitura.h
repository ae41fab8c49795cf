// A folder that takes no new file while the object lives, as a read-only share behaves: its write bits
// taken off and, for root (whom the bits do not stop), the immutable flag set. Both are undone at the end.
#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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
    bool m_imutavel = false;
};

} // namespace fixture

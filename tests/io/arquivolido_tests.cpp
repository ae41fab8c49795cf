// The reads of a shared folder and the removal and replacement of exactly the file that was read:
// another program may change the folder between any two calls, and no file of anyone is ever lost or
// left aside unsaid; a file system without the safe renames is told once in the log.
#include "io/arquivolido.h"
#include "io/gravaarquivo.h"

#include "support/rastreio.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#if defined(__x86_64__) && defined(__linux__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#endif

namespace {

QByteArray lerBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Another file put at the name as another program puts one: written beside it, renamed over it.
void trocaPorOutro(const QString &caminho, const QByteArray &bytes)
{
    grava(caminho + QStringLiteral(".outro"), bytes);
    ASSERT_EQ(::rename(QFile::encodeName(caminho + QStringLiteral(".outro")).constData(),
                  QFile::encodeName(caminho).constData()),
        0);
}

QStringList nomes(const QTemporaryDir &tmp)
{
    return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The court's file read at its place, then the folder changed before the waiting file is moved there
// (MoveSobreArquivoLido) or the stored copy written there (SubstituiArquivoLido): only the file read is
// ever replaced; a file that took the place since stays as it is, and so does what was to replace it.
TEST(ArquivoLido, AFileThatTookThePlaceSinceTheReadIsNeverReplaced)
{
    enum class Lugar { Intacto, Tomado, Trocado };
    const struct
    {
        const char *caso;
        bool antigo; // the place held a file at the read
        Lugar lugar;
        int erro;
    } casos[] = {
        {"the file read still there", true, Lugar::Intacto, 0},
        {"the place empty at the read, taken since", false, Lugar::Tomado, EEXIST},
        {"the file read replaced since by another", true, Lugar::Trocado, ESTALE},
    };
    for (const bool move : {true, false}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(move ? "move: " : "write: ") + c.caso);
            QTemporaryDir tmp;
            const QString lugar = tmp.filePath(QStringLiteral("LIC_LT7.XML"));
            const QString espera = tmp.filePath(QStringLiteral(".LIC_LT7.XML.Ab12Cd"));
            if (move)
                grava(espera, "novo");
            if (c.antigo)
                grava(lugar, "antigo");
            const ArquivoLido lido = LeSemSeguirLink(espera);
            const ArquivoLido antigo = LeSemSeguirLink(lugar);
            ASSERT_EQ(antigo.estado, c.antigo ? ArquivoLido::Comum : ArquivoLido::Ausente);
            if (c.lugar != Lugar::Intacto)
                trocaPorOutro(lugar, "de outro");

            const int erro = move ? MoveSobreArquivoLido(espera, lido, lugar, antigo)
                                  : SubstituiArquivoLido(lugar, antigo, "novo");

            EXPECT_EQ(erro, c.erro);
            // The waiting file stays where it waits when it was not moved; a write leaves no file of its own.
            QStringList ficam{QStringLiteral("LIC_LT7.XML")};
            if (c.lugar == Lugar::Intacto) {
                EXPECT_EQ(lerBytes(lugar), "novo");
            } else {
                EXPECT_EQ(lerBytes(lugar), "de outro");
                if (move) {
                    EXPECT_EQ(lerBytes(espera), "novo");
                    ficam.prepend(QStringLiteral(".LIC_LT7.XML.Ab12Cd"));
                }
            }
            EXPECT_EQ(nomes(tmp), ficam);
        }
    }
}

// A start removes a waiting file it read; another file took its name since, so it is moved aside and
// put back; but a third one took the name in the instant between (the child is stopped right after the
// move aside): the second file stays where it was moved, and the removal says where, never leaving it
// there unsaid. Nothing is removed.
TEST(ArquivoLido, AFileLeftAsideBecauseItsNameWasTakenIsTold)
{
    if (const QString motivo = fixture::Rastreavel(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    QTemporaryDir tmp;
    const QString caminho = tmp.filePath(QStringLiteral(".LIC_LT7.XML.Ab12Cd"));
    grava(caminho, "lido");
    const ArquivoLido lido = LeSemSeguirLink(caminho);
    trocaPorOutro(caminho, "outro");
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    int afastamentos = 0;
    const int codigo = fixture::RastreiaChamadas(
        [&] {
            ::close(canal[0]);
            const QByteArray lado = QFile::encodeName(RemoveSeAindaNomeia(caminho, lido));
            return ::write(canal[1], lado.constData(), size_t(lado.size())) == lado.size() ? 0 : 1;
        },
        [&](pid_t, const fixture::ChamadaDoSistema &c) {
            if (c.numero != SYS_renameat2 || c.retorno != 0 || afastamentos++ != 0)
                return;
            grava(caminho, "terceiro");
        });
    ::close(canal[1]);
    char buffer[4096];
    const ssize_t n = ::read(canal[0], buffer, sizeof buffer);
    ::close(canal[0]);
    ASSERT_EQ(codigo, 0);
    ASSERT_GE(afastamentos, 1) << "the removal never moved the name aside";
    const QString lado = QFile::decodeName(QByteArray(buffer, int(std::max<ssize_t>(n, 0))));
    ASSERT_FALSE(lado.isEmpty()) << "the file left aside was not told";
    EXPECT_EQ(lerBytes(lado), "outro");
    EXPECT_EQ(lerBytes(caminho), "terceiro");
    EXPECT_EQ(nomes(tmp).size(), 2) << nomes(tmp).join(QLatin1Char(' ')).toStdString();
}

#if defined(__x86_64__) && defined(__linux__)
// The process refuses renameat2 as a file system without it does (EINVAL).
bool semRenameat2()
{
    sock_filter filtro[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EINVAL & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog programa{static_cast<unsigned short>(sizeof filtro / sizeof filtro[0]), filtro};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) == 0;
}

int avisos = 0;

void contaAvisos(QtMsgType, const QMessageLogContext &contexto, const QString &texto)
{
    if (contexto.category && QByteArray(contexto.category) == "treska.arquivos" && texto.contains(QStringLiteral("renameat2")))
        ++avisos;
}
#endif

// A folder whose file system has no renameat2 (a share that lacks it): each removal and move falls back
// to checking the name just before a plain rename or unlink, still right in a quiet folder, and the log
// says so once, naming the folder, not at every file nor never.
TEST(ArquivoLido, WithoutRenameat2TheLogSaysSoOnceAndTheFilesStillMove)
{
#if defined(__x86_64__) && defined(__linux__)
    QTemporaryDir tmp;
    const auto caminho = [&](const char *nome) { return tmp.filePath(QString::fromLatin1(nome)); };
    grava(caminho("remover"), "remover");
    grava(caminho("espera"), "novo");
    grava(caminho("lugar"), "antigo");
    grava(caminho("outro"), "outro");
    const ArquivoLido remover = LeSemSeguirLink(caminho("remover"));
    const ArquivoLido espera = LeSemSeguirLink(caminho("espera"));
    const ArquivoLido lugar = LeSemSeguirLink(caminho("lugar"));
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        if (!semRenameat2())
            ::_exit(100);
        qInstallMessageHandler(contaAvisos);
        if (!RemoveSeAindaNomeia(caminho("remover"), remover).isEmpty())
            ::_exit(101);
        if (MoveSobreArquivoLido(caminho("espera"), espera, caminho("lugar"), lugar) != 0)
            ::_exit(102);
        if (MoveSemSubstituir(QFile::encodeName(caminho("outro")), QFile::encodeName(caminho("movido"))) != 0)
            ::_exit(103);
        ::_exit(avisos == 1 ? 0 : 110 + std::min(avisos, 9));
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    if (WEXITSTATUS(estado) == 100)
        GTEST_SKIP() << "the system refused the filter that takes renameat2 away";
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "10x: a move failed; 11n: the log told it n times";
    EXPECT_EQ(nomes(tmp), (QStringList{QStringLiteral("lugar"), QStringLiteral("movido")}));
    EXPECT_EQ(lerBytes(caminho("lugar")), "novo");
    EXPECT_EQ(lerBytes(caminho("movido")), "outro");
#else
    GTEST_SKIP() << "the filter that takes renameat2 away is written for x86-64 Linux";
#endif
}

} // namespace

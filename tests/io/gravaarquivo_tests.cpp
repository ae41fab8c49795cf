// The program's one file writer: a write the disk refuses keeps the old file, leaves no temporary file
// behind and fails in Portuguese.
#include "io/gravaarquivo.h"
#include "io/arquivolido.h"

#include "support/discocheio.h"
#include "support/limitearquivo.h"
#include "support/rastreio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <cstdio>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray lerBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(GravaArquivo, ReplacesTheFileAndKeepsItsMode)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("A.XML");
    GravaArquivo(arquivo, "primeiro");
    ASSERT_EQ(::chmod(QFile::encodeName(arquivo).constData(), 0640), 0);
    GravaArquivo(arquivo, "segundo");
    EXPECT_EQ(lerBytes(arquivo), "segundo");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(arquivo).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.XML"});

    GravaArquivo(arquivo, QByteArray());
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(QFileInfo(arquivo).size(), 0);
}

// Small and large contents alike: a small one used to sit in a buffer whose failed flush still committed.
TEST(GravaArquivo, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    for (const qsizetype tamanho : {qsizetype(200), qsizetype(64 * 1024)}) {
        QTemporaryDir tmp;
        const QString arquivo = tmp.filePath("BALANCETE.XML");
        GravaArquivo(arquivo, "velho");
        const int codigo = fixture::ComLimiteDeArquivo(100, [&] {
            try {
                GravaArquivo(arquivo, QByteArray(tamanho, 'x'));
            } catch (const FileCreateError &e) {
                const bool certo = e.reason() == QStringLiteral("sem espaço em disco")
                    && QString::fromStdString(e.what()).contains(arquivo) && e.fileName() == arquivo;
                return certo ? 0 : 2;
            }
            return 1; // reported as written
        });
        EXPECT_EQ(codigo, 0) << tamanho;
        EXPECT_EQ(lerBytes(arquivo), "velho") << tamanho;
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"BALANCETE.XML"})
            << tamanho;
    }
}

// On a real full file system, small and large contents alike, alone or in a batch: the error carries
// the system's number to the run's outcome, and no temporary file is left.
TEST(GravaArquivo, ARealFullDiskTellsItsNumberToTheOutcome)
{
    QTemporaryDir tmp;
    const fixture::DiscoCheio disco(tmp.path());
    if (!disco.montado())
        GTEST_SKIP() << disco.motivo().toStdString();
    const QStringList sobra { QFileInfo(disco.ocupante()).fileName() };
    for (const qsizetype tamanho : { qsizetype(200), qsizetype(512 * 1024) }) {
        SCOPED_TRACE(tamanho);
        const QString arquivo = tmp.filePath("BALANCETE.XML");
        try {
            GravaArquivo(arquivo, QByteArray(tamanho, 'x'));
            ADD_FAILURE() << "reported as written";
        } catch (const FileCreateError &e) {
            EXPECT_EQ(e.erro(), ENOSPC);
            EXPECT_TRUE(e.semEspaco());
            EXPECT_EQ(e.reason(), QStringLiteral("sem espaço em disco"));
        }
        DesfechosExecucao desfechos;
        {
            LoteArquivos lote;
            EXPECT_THROW(GravaArquivoGerado(arquivo, QByteArray(tamanho, 'x')), FileCreateError);
        }
        ASSERT_EQ(desfechos.todos().size(), 1);
        EXPECT_EQ(desfechos.todos().first().desfecho, Desfecho::Falhou);
        EXPECT_TRUE(desfechos.todos().first().semEspaco());
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), sobra);
    }
}

TEST(GravaArquivo, AMissingFolderOrAFolderInTheWayFails)
{
    QTemporaryDir tmp;
    try {
        GravaArquivo(tmp.filePath("falta/A.XML"), "x");
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("pasta inexistente"));
    }
    ASSERT_TRUE(QDir(tmp.path()).mkdir("A.XML"));
    EXPECT_THROW(GravaArquivo(tmp.filePath("A.XML"), "x"), FileCreateError);
    EXPECT_TRUE(QFileInfo(tmp.filePath("A.XML")).isDir());
}

TEST(GravaArquivo, TheReasonsInPortuguese)
{
    const struct {
        int erro;
        const char *motivo;
    } casos[] = {
        {ENOSPC, "sem espaço em disco"},      {EDQUOT, "sem espaço em disco"},
        {EFBIG, "sem espaço em disco"},       {EACCES, "sem permissão de gravação"},
        {EROFS, "sem permissão de gravação"}, {EPERM, "sem permissão de gravação"},
        {EBUSY, "arquivo em uso"},            {ETXTBSY, "arquivo em uso"},
        {ENOENT, "pasta inexistente"},        {EIO, "erro de gravação no disco (código 5)"},
        {ENAMETOOLONG, "nome de pasta ou arquivo longo demais"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(MotivoFalhaGravacao(c.erro), QString::fromUtf8(c.motivo)) << c.erro;
}

// A folder name longer than the file system takes is said to be too long, not a disk error by number.
TEST(GravaArquivo, AFolderNameTooLongIsSaidSo)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath(QString(256, QLatin1Char('p')) + QStringLiteral("/A.XML"));
    try {
        GravaArquivo(arquivo, "x");
        FAIL() << "written";
    } catch (const FileCreateError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("longo demais"))) << e.what();
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("código"))) << e.what();
    }
}

// A run's files appear only when it confirms them; a batch that is dropped leaves no file at all.
TEST(LoteArquivos, FilesAppearOnlyWhenConfirmed)
{
    QTemporaryDir tmp;
    const QDir pasta(tmp.path());
    const auto arquivos = [&] { return pasta.entryList(QDir::Files | QDir::Hidden); };
    const QString a = tmp.filePath("A.XML");
    const QString b = tmp.filePath("B.XML");
    {
        LoteArquivos lote;
        EXPECT_EQ(LoteArquivos::atual(), &lote);
        GravaArquivoGerado(a, "um");
        GravaArquivoGerado(a, "dois"); // written again in the same run: the newer text wins
        GravaArquivoGerado(b, "tres");
        EXPECT_FALSE(QFile::exists(a));
        EXPECT_EQ(lote.pendentes(), (QStringList{a, b}));
        EXPECT_TRUE(lote.confirmaCada().empty());
        EXPECT_EQ(lerBytes(a), "dois");
        EXPECT_EQ(lerBytes(b), "tres");
    }
    EXPECT_EQ(arquivos(), (QStringList{"A.XML", "B.XML"}));
    EXPECT_EQ(LoteArquivos::atual(), nullptr);
    {
        LoteArquivos lote;
        GravaArquivoGerado(tmp.filePath("C.XML"), "quatro");
        GravaArquivoGerado(a, "cinco");
    }
    // Not confirmed: no new file, no temporary left, the old file as it was.
    EXPECT_EQ(arquivos(), (QStringList{"A.XML", "B.XML"}));
    EXPECT_EQ(lerBytes(a), "dois");
    // Without a batch the write is immediate.
    GravaArquivoGerado(tmp.filePath("D.XML"), "seis");
    EXPECT_EQ(lerBytes(tmp.filePath("D.XML")), "seis");
}

// A document left without a file this time loses the old one only with the run's other files: kept
// when the batch is dropped; a later write of it in the batch wins over the removal, a removal over an
// earlier write.
TEST(LoteArquivos, AFileWithoutSuccessorGoesOnlyWhenConfirmed)
{
    QTemporaryDir tmp;
    const QString a = tmp.filePath("A.XML");
    const QString b = tmp.filePath("B.XML");
    const QString c = tmp.filePath("C.XML");
    for (const QString &f : {a, b, c})
        GravaArquivo(f, "velho");
    {
        LoteArquivos lote;
        RemoveArquivoGerado(a);
        RemoveArquivoGerado(tmp.filePath("NUNCA.XML"));
    }
    EXPECT_EQ(lerBytes(a), "velho");
    {
        LoteArquivos lote;
        RemoveArquivoGerado(a);
        RemoveArquivoGerado(b);
        GravaArquivoGerado(b, "novo");
        GravaArquivoGerado(c, "novo");
        RemoveArquivoGerado(c);
        RemoveArquivoGerado(tmp.filePath("NUNCA.XML"));
        EXPECT_TRUE(QFile::exists(a));
        EXPECT_TRUE(lote.confirmaCada().empty());
    }
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(lerBytes(b), "novo");
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"B.XML"});
}

// A run killed between writing and moving leaves the writer's hidden temporary file; the next write of
// that target removes it, and only it: other names, other targets, folders and a file that a live
// batch still waits to move or that waits beside its record for a later run stay.
TEST(GravaArquivo, TheNextWriteOfATargetRemovesItsKilledTemporaries)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("BALANCETE_A.XML");
    const struct
    {
        const char *nome;
        bool pasta;
        bool sai;
    } sobras[] = {
        {".BALANCETE_A.XML.E9nJPM", false, true},
        {".BALANCETE_A.XML.000000", false, true},
        {".BALANCETE_A.XML.E9nJP", false, false},      // not six characters
        {".BALANCETE_A.XML.E9nJPM.bak", false, false}, // another program's name
        {".BALANCETE_A.XML.E9_JPM", false, false},     // not a character mkstemp uses
        {".BALANCETE_B.XML.E9nJPM", false, false},     // another target
        {"BALANCETE_A.XML.E9nJPM", false, false},      // not hidden
        {".BALANCETE_A.XML.PASTA1", true, false},      // a folder
        {".BALANCETE_A.XML.Wa1tng", false, false},     // waits with its record, below
    };
    for (const auto &s : sobras) {
        if (s.pasta) {
            ASSERT_TRUE(QDir(tmp.path()).mkdir(s.nome));
        } else {
            QFile f(tmp.filePath(s.nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("sobra");
        }
    }
    {
        QFile registro(tmp.filePath(QByteArray(".BALANCETE_A.XML.Wa1tng") + SufixoRegistroEspera));
        ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
    }
    {
        // The batch's own temporary of the same target survives a direct write beside it.
        LoteArquivos lote;
        lote.grava(arquivo, "do lote");
        GravaArquivo(arquivo, "direto");
        EXPECT_TRUE(lote.confirmaCada().empty());
    }
    EXPECT_EQ(lerBytes(arquivo), "do lote");
    for (const auto &s : sobras)
        EXPECT_EQ(QFileInfo::exists(tmp.filePath(s.nome)), !s.sai) << s.nome;
    QStringList restantes = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The two removed, the target and the record.
    EXPECT_EQ(restantes.size(), qsizetype(std::size(sobras)) - 2 + 2) << restantes.join(' ').toStdString();
}

// A waiting file: its record on the disk before it, both with the mode the file has in place; it goes
// with the object unless kept or put in place, and what takes its place holds its bytes, written again
// when the waiting file was changed or swapped since. A link at the name leads to the file replaced.
TEST(ArquivoEmEspera, WaitsBesideItsRecordAndPutsInPlaceOnlyItsBytes)
{
    QTemporaryDir tmp;
    QTemporaryDir fora;
    const QString arquivo = tmp.filePath("LIC.XML");
    const struct
    {
        const char *caso;
        std::function<void(const QString &temporario)> muda; // between the write and the move
        bool link;
    } casos[] = {
        {"untouched", {}, false},
        {"changed in place", [](const QString &t) { QFile f(t); ASSERT_TRUE(f.open(QIODevice::ReadWrite)); f.write("X"); }, false},
        {"swapped", [](const QString &t) {
             QFile::remove(t);
             QFile f(t);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("outro");
         }, false},
        {"removed", [](const QString &t) { QFile::remove(t); }, false},
        {"through a link", {}, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString alvo = c.link ? fora.filePath("alvo.xml") : arquivo;
        QFile::remove(arquivo);
        {
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        ASSERT_EQ(::chmod(QFile::encodeName(alvo).constData(), 0640), 0);
        if (c.link) {
            ASSERT_TRUE(QFile::link(alvo, arquivo));
        }
        ArquivoEmEspera espera(arquivo, "novo", "registro");
        const QString temporario = espera.temporario();
        ASSERT_FALSE(temporario.isEmpty());
        EXPECT_EQ(espera.registro(), temporario + QLatin1String(SufixoRegistroEspera));
        EXPECT_EQ(lerBytes(temporario), "novo");
        EXPECT_EQ(lerBytes(espera.registro()), "registro");
        for (const QString &f : {temporario, espera.registro()}) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0640u) << f.toStdString();
        }
        EXPECT_TRUE(espera.intacto());
        if (c.muda) {
            c.muda(temporario);
            EXPECT_FALSE(espera.intacto());
        }
        espera.coloca();
        EXPECT_EQ(lerBytes(alvo), "novo");
        EXPECT_EQ(QFileInfo(arquivo).isSymLink(), c.link);
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"LIC.XML"});
    }
    {
        // Neither put in place nor kept: both go, and the old file stays.
        ArquivoEmEspera espera(arquivo, "descartado", "registro");
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"LIC.XML"});
    QString temporario;
    {
        ArquivoEmEspera espera(arquivo, "guardado", "registro");
        temporario = espera.temporario();
        espera.mantem();
    }
    EXPECT_EQ(lerBytes(temporario), "guardado");
    // A later write of the same target leaves the waiting file and its record alone.
    GravaArquivo(arquivo, "direto");
    EXPECT_EQ(lerBytes(temporario), "guardado");
    EXPECT_TRUE(QFile::exists(temporario + QLatin1String(SufixoRegistroEspera)));
}

// The writer tells each file's outcome to the run: put in place, given up (the old file stays), kept
// for a later start, or failed with the system's cause; the last outcome of a file stands.
// While a waiting file's object lives, its record is held: a start anywhere sees it held, even from this
// process through another descriptor; once the object goes, the record is free. A start removes only the
// file it read: another that took the name since stays, and nothing is left beside it.
TEST(ArquivoEmEspera, ItsRecordIsHeldWhileItLivesAndAStartRemovesOnlyTheFileItRead)
{
    QTemporaryDir tmp;
    QString temporario;
    QString registro;
    {
        ArquivoEmEspera espera(tmp.filePath("LIC_LT1.XML"), "<?xml?>", "{}");
        temporario = espera.temporario();
        registro = espera.registro();
        ASSERT_TRUE(TemporarioEmCurso(QFile::encodeName(temporario)));
        const TravaEspera trava(registro);
        EXPECT_TRUE(trava.emUso());
        espera.mantem();
    }
    EXPECT_FALSE(TemporarioEmCurso(QFile::encodeName(temporario)));
    {
        const TravaEspera trava(registro);
        EXPECT_FALSE(trava.emUso()) << "the lock outlived its writer";
    }

    const ArquivoLido lido = LeSemSeguirLink(temporario);
    ASSERT_EQ(lido.estado, ArquivoLido::Comum);
    EXPECT_EQ(lido.bytes, "<?xml?>");
    const QString outro = tmp.filePath("outro");
    {
        QFile f(outro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("outro");
    }
    ASSERT_EQ(::rename(QFile::encodeName(outro).constData(), QFile::encodeName(temporario).constData()), 0);
    const QStringList antes = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    RemoveSeAindaNomeia(temporario, lido);
    EXPECT_EQ(lerBytes(temporario), "outro");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), antes);

    const ArquivoLido atual = LeSemSeguirLink(temporario);
    RemoveSeAindaNomeia(temporario, atual);
    EXPECT_FALSE(QFile::exists(temporario));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(registro).fileName()});
}

// The writer of a waiting file holds its record's lock before the record's first byte: stopped as each
// write to the record returns, the record already holds bytes and a start anywhere finds it held. A
// record with bytes and no lock is a dead writer's, which a start judges and may remove.
TEST(ArquivoEmEspera, ItsRecordIsHeldFromBeforeItsFirstByte)
{
    if (const QString motivo = fixture::Rastreavel(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("LIC_LT1.XML");
    int escritas = 0;
    int livres = 0;
    const int codigo = fixture::RastreiaChamadas(
        [&] {
            ArquivoEmEspera espera(arquivo, "<?xml?>", "{\"registro\": 1}");
            espera.mantem();
            return 0;
        },
        [&](pid_t filho, const fixture::ChamadaDoSistema &c) {
            if (c.numero != SYS_write || c.retorno <= 0)
                return;
            char destino[4096] = {};
            const QByteArray fd = "/proc/" + QByteArray::number(filho) + "/fd/" + QByteArray::number(c.argumentos[0]);
            const ssize_t n = ::readlink(fd.constData(), destino, sizeof destino - 1);
            if (n <= 0 || !QByteArray(destino, int(n)).endsWith(SufixoRegistroEspera))
                return;
            ++escritas;
            const int f = ::open(destino, O_RDONLY | O_CLOEXEC);
            flock trava {};
            trava.l_type = F_RDLCK;
            trava.l_whence = SEEK_SET;
            if (f < 0 || ::fcntl(f, F_OFD_GETLK, &trava) != 0 || trava.l_type == F_UNLCK)
                ++livres;
            if (f >= 0)
                ::close(f);
        });
    ASSERT_EQ(codigo, 0);
    ASSERT_GE(escritas, 1) << "no write of the record was seen";
    EXPECT_EQ(livres, 0) << "the record held bytes before its writer held it";
}

TEST(DesfechosExecucao, TheWriterReportsEachFilesOutcome)
{
    QTemporaryDir tmp;
    const QString pasta = tmp.path() + QLatin1Char('/');
    const struct
    {
        const char *caso;
        std::function<void()> executa;
        Desfecho desfecho;
        int erro;
    } casos[] = {
        {"written at once", [&] { GravaArquivoGerado(pasta + "A.XML", "a"); }, Desfecho::NoLugar, 0},
        {"moved by its batch",
            [&] {
                LoteArquivos lote;
                GravaArquivoGerado(pasta + "A.XML", "a");
                EXPECT_TRUE(lote.confirmaCada().empty());
            },
            Desfecho::NoLugar, 0},
        {"given up with its batch",
            [&] {
                LoteArquivos lote;
                GravaArquivoGerado(pasta + "A.XML", "a");
            },
            Desfecho::MantidoAnterior, 0},
        {"the full device",
            [&] {
                QFile::remove(pasta + "A.XML");
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), pasta + "A.XML"));
                EXPECT_THROW(GravaArquivoGerado(pasta + "A.XML", "a"), FileCreateError);
                QFile::remove(pasta + "A.XML");
            },
            Desfecho::Falhou, ENOSPC},
        {"not moved when its place is taken",
            [&] {
                LoteArquivos lote;
                GravaArquivoGerado(pasta + "A.XML", "a");
                ASSERT_TRUE(QFile::remove(pasta + "A.XML") || !QFile::exists(pasta + "A.XML"));
                ASSERT_TRUE(QDir(pasta).mkdir("A.XML"));
                EXPECT_EQ(lote.confirmaCada().size(), 1u);
                QDir(pasta).rmdir("A.XML");
            },
            Desfecho::Falhou, EISDIR},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DesfechosExecucao desfechos;
        c.executa();
        ASSERT_EQ(desfechos.todos().size(), 1);
        EXPECT_EQ(desfechos.todos().first().arquivo, pasta + "A.XML");
        EXPECT_EQ(desfechos.de(pasta + "A.XML"), c.desfecho);
        EXPECT_EQ(desfechos.todos().first().erro, c.erro);
        EXPECT_EQ(desfechos.todos().first().semEspaco(), c.erro == ENOSPC);
    }
    // Without a run listening, the file is written in place all the same, and nothing is kept.
    EXPECT_EQ(DesfechosExecucao::atual(), nullptr);
    GravaArquivoGerado(pasta + "B.XML", "b");
    EXPECT_EQ(lerBytes(pasta + "B.XML"), "b");
    EXPECT_EQ(DesfechosExecucao::atual(), nullptr);
    EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("*B.XML*")}, QDir::Files | QDir::Hidden), QStringList{"B.XML"})
        << "no temporary of it is left";
}

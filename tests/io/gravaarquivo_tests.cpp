// The program's one file writer: a write the disk refuses keeps the old file, leaves no temporary file
// behind and fails in Portuguese.
#include "io/gravaarquivo.h"

#include "support/limitearquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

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
    };
    for (const auto &c : casos)
        EXPECT_EQ(MotivoFalhaGravacao(c.erro), QString::fromUtf8(c.motivo)) << c.erro;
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
        lote.confirma();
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

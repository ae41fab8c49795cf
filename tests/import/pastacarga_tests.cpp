// The loader's working folder: a load killed in another process leaves no copy for the next one, a
// load that ends through exit() removes its own, a copy cut short by a full disk is refused naming the file
// and the folder, and a temporary folder that takes no folder is told with its name.
#include "cargatestbase.h"

#include "import/pastacarga.h"
#include "shell/tdm.h"
#include "support/limitearquivo.h"
#include "support/pastasomenteleitura.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <optional>
#include <cstdio>
#include <thread>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr char Filho[] = "TRESKA_CARGA_FILHO";

// TMPDIR points at a fresh folder for the life of the object, so the test sees every working folder.
// A child given it as its TMPDIR makes its databases there: a test server's user must reach them.
struct TemporariaPropria
{
    TemporariaPropria()
        : tinha(qEnvironmentVariableIsSet("TMPDIR")), antes(qgetenv("TMPDIR"))
    {
        fixture::openToServer(pasta.path());
        qputenv("TMPDIR", QFile::encodeName(pasta.path()));
    }
    ~TemporariaPropria()
    {
        if (tinha)
            qputenv("TMPDIR", antes);
        else
            qunsetenv("TMPDIR");
    }
    QStringList pastasDeCarga() const
    {
        return QDir(pasta.path())
            .entryList({ QStringLiteral("Treska-carga-*") }, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QTemporaryDir pasta;
    bool tinha;
    QByteArray antes;
};

struct PastaCargaTest : CargaTest
{
    // Another process of this test program that starts a load and stops, as if hung, in its validation;
    // returns its working folder (empty when it never got there).
    // With `sai` it leaves at that point through exit(), which runs no destructor of the load.
    QString cargaParada(QProcess &processo, const TemporariaPropria &temporaria, bool sai = false)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TMPDIR"), temporaria.pasta.path());
        ambiente.insert(QString::fromLatin1(Filho), sai ? QStringLiteral("sai") : QStringLiteral("para"));
        processo.setProcessEnvironment(ambiente);
        processo.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_also_run_disabled_tests"),
                QStringLiteral("--gtest_filter=PastaCargaTest.DISABLED_FilhoParaNaValidacao") });
        QByteArray saida;
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 60000 && processo.state() != QProcess::NotRunning) {
            processo.waitForReadyRead(200);
            saida += processo.readAllStandardOutput();
            const qsizetype i = saida.indexOf("PASTA ");
            const qsizetype fim = saida.indexOf('\n', i);
            if (i >= 0 && fim > i)
                return QFile::decodeName(saida.mid(i + 6, fim - i - 6));
        }
        return QString();
    }
};

// The other process's part: a load that stops while it validates its copy.
TEST_F(PastaCargaTest, DISABLED_FilhoParaNaValidacao)
{
    if (!qEnvironmentVariableIsSet(Filho))
        GTEST_SKIP();
    dm().aguarde = [this](const QString &t) {
        if (t != QStringLiteral("Validando..."))
            return;
        std::printf(
            "PASTA %s\n", QFile::encodeName(QFileInfo(dm().copiaTrabalho()).absolutePath()).constData());
        std::fflush(stdout);
        if (qgetenv(Filho) == "sai")
            std::exit(0);
        std::this_thread::sleep_for(std::chrono::seconds(120));
    };
    carrega(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("c.xml")), 2, 5);
}

TEST_F(PastaCargaTest, AKilledLoadLeavesNoWorkingCopyForTheNext)
{
    TemporariaPropria temporaria;
    QProcess morto;
    const QString pastaMorta = cargaParada(morto, temporaria);
    ASSERT_FALSE(pastaMorta.isEmpty()) << morto.readAllStandardError().right(2000).toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(pastaMorta).filePath(QStringLiteral("carga.xml"))));
    // While its process lives, the folder is in use and stays.
    EXPECT_EQ(PastaCarga::varre(), 0);
    EXPECT_TRUE(QFileInfo::exists(pastaMorta));
    morto.kill();
    ASSERT_TRUE(morto.waitForFinished(30000));

    // The next load sweeps it and works in a folder of its own, which goes with the loader.
    dm().EscolheArquivo(copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("d.xml")));
    EXPECT_FALSE(QFileInfo::exists(pastaMorta));
    const QString propria = QFileInfo(dm().copiaTrabalho()).absolutePath();
    EXPECT_EQ(temporaria.pastasDeCarga(), QStringList { QFileInfo(propria).fileName() });
    m_carga.reset();
    EXPECT_TRUE(temporaria.pastasDeCarga().isEmpty());

    // A process that leaves through exit() in the middle of a load removes its folder on the way out.
    QProcess saiu;
    const QString pastaSaiu = cargaParada(saiu, temporaria, true);
    ASSERT_FALSE(pastaSaiu.isEmpty());
    ASSERT_TRUE(saiu.waitForFinished(30000));
    EXPECT_FALSE(QFileInfo::exists(pastaSaiu));
    EXPECT_TRUE(temporaria.pastasDeCarga().isEmpty());
}

// Folders that are not the loader's, or that an older version left with its copies only.
TEST_F(PastaCargaTest, TheSweepTakesOnlyTheLoadersOwnLeftovers)
{
    TemporariaPropria temporaria;
    const QDir raiz(temporaria.pasta.path());
    const auto cria = [&](const QString &pasta, const QStringList &arquivos) {
        raiz.mkpath(pasta);
        for (const QString &a : arquivos) {
            QFile f(raiz.filePath(pasta + QLatin1Char('/') + a));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Touched two minutes ago.
        const timespec antes[2] = { { ::time(nullptr) - 120, 0 }, { ::time(nullptr) - 120, 0 } };
        EXPECT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(raiz.filePath(pasta)).constData(), antes, 0), 0);
    };
    cria(QStringLiteral("Treska-Ab12Cd"), { QStringLiteral("carga.xml"), QStringLiteral("carga_limpa.xml") });
    cria(QStringLiteral("Treska-carga-Zz9Yy8"), { QStringLiteral("carga.xml") });
    cria(QStringLiteral("Treska-Ef34Gh"), { QStringLiteral("relatorio.pdf") });
    cria(QStringLiteral("Treska-Ij56Kl"), {});
    cria(QStringLiteral("Outro-carga-123456"), { QStringLiteral("carga.xml") });
    raiz.mkpath(QStringLiteral("Treska-carga-Recem1")); // just made, not locked yet
    EXPECT_EQ(PastaCarga::varre(), 2);
    QStringList ficaram = raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ficaram.sort();
    EXPECT_EQ(ficaram.join(QLatin1Char(',')),
        QStringLiteral("Outro-carga-123456,Treska-Ef34Gh,Treska-Ij56Kl,Treska-carga-Recem1"));
}

// A full disk cuts the working copy: the file is refused, the message names it, the copy and its
// folder, and the user's file is unchanged. The registers file (maker's comment block) is copied
// without a parse, so only the length check can catch it.
TEST_F(PastaCargaTest, AWorkingCopyCutShortIsRefusedNamingTheFile)
{
    TemporariaPropria temporaria;
    dm().ExercicioMestre();
    const std::pair<QString, QString> arquivos[] = {
        { QStringLiteral("gerador/cadastros_normal.xml"), QStringLiteral("CADASTROS_MAIO.xml") },
        { QStringLiteral("correntes_2024_05.xml"), QStringLiteral("correntes.xml") },
    };
    for (const auto &[amostra, nome] : arquivos) {
        const QString arquivo = copia(amostra, nome);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        f.close();
        ASSERT_GT(original.size(), 8192);
        // In a child whose files may not grow past 4 KB (the database is not touched there).
        const int codigo = fixture::ComLimiteDeArquivo(4096, [&, nome = nome] {
            try {
                dm().EscolheArquivo(arquivo);
            } catch (const std::exception &e) {
                const QString texto = QString::fromUtf8(e.what());
                const bool diz
                    = texto.contains(QStringLiteral("Não foi possível gravar o arquivo carga.xml na pasta "))
                    && texto.contains(
                        QDir::toNativeSeparators(temporaria.pasta.path()) + QStringLiteral("/Treska-carga-"))
                    && texto.contains(QStringLiteral("cópia de trabalho de ") + nome)
                    && texto.contains(QStringLiteral("gravados só 4096 de "))
                    && texto.contains(QStringLiteral("sem espaço em disco"));
                if (!diz)
                    std::fprintf(stderr, "%s\n", e.what());
                return diz ? 0 : 1;
            }
            return 2;
        });
        EXPECT_EQ(codigo, 0) << nome.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), original) << nome.toStdString();
    }
}

// A temporary folder that takes no new folder: the message names the user's file and that folder.
TEST_F(PastaCargaTest, AnUnwritableTemporaryFolderIsNamed)
{
    TemporariaPropria temporaria;
    const QString arquivo = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("c.xml"));
    const QString inexistente = temporaria.pasta.filePath(QStringLiteral("nao-existe"));
    const QString somenteLeitura = temporaria.pasta.filePath(QStringLiteral("somente-leitura"));
    QDir().mkpath(somenteLeitura);
    fixture::PastaSomenteLeitura trava(somenteLeitura);
    struct Caso
    {
        QString pasta;
        QString motivo;
        // Root passes over the write bits: where the file system takes no immutable flag, the
        // load's thread gives up that right for the call.
        bool semDireitoDeRoot;
    };
    const Caso casos[] = {
        { inexistente, QStringLiteral("pasta inexistente"), false },
        { somenteLeitura, QStringLiteral("sem permissão de gravação"), !trava.ok() },
    };
    ASSERT_TRUE(trava.semBits()) << "the write bits of " << somenteLeitura.toStdString() << " stay on";
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.motivo.toStdString());
        qputenv("TMPDIR", QFile::encodeName(c.pasta));
        m_carga.reset();
        TdmCarregaXML &carga = dm();
        QString texto;
        {
            std::optional<fixture::SemPassarPorCimaDasPermissoes> semDireito;
            if (c.semDireitoDeRoot) {
                semDireito.emplace();
                if (!semDireito->ok())
                    GTEST_SKIP() << "as root, " << somenteLeitura.toStdString()
                                 << " takes no immutable flag and the test's thread cannot give up "
                                    "CAP_DAC_OVERRIDE: the read-only case cannot be made here";
            }
            try {
                carga.EscolheArquivo(arquivo);
            } catch (const std::exception &e) {
                texto = QString::fromUtf8(e.what());
            }
        }
        EXPECT_EQ(texto,
            QStringLiteral(
                "O arquivo c.xml não pôde ser preparado para a carga. Não foi possível criar a pasta de "
                "trabalho da carga na pasta temporária %1: %2.")
                .arg(QDir::toNativeSeparators(c.pasta), c.motivo));
    }
}
} // namespace

// The program's start-up on a configuration folder with fixture databases (offscreen): the main
// window, the COMPRAS mode, the version gate and the user check.
#include "app/modulosaplicacao.h"
#include "balance/chart/ipcasp.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/connection.h"
#include "db/script.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/esperaconexao.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"
#include "ui/frmaguarde.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds the database from the named schema sets, then fills it through a second connection of its
// own. That connection is closed before returning, so the start-up under test finds none of the
// fixture's connections on the file.
void criaBase(const QString &arquivo, const QStringList &esquemas, const QString &dados)
{
    fixture::makeDatabase(arquivo, esquemas);
    db::Connection c;
    c.open(arquivo, QLatin1String(fixture::Database::User));
    db::Script::run(c, dados);
    c.close();
}

// WriteOnly truncates, so a second call on the same path replaces the whole file: tests call it
// after prepara to swap one INI file and leave the other as it was. The ASSERT returns only from
// this helper; the calling test records the failure and runs on.
void escreve(const QString &arquivo, const QByteArray &texto)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// A folder as the suite leaves it: both configuration files, the exercise and chart databases.
class StartupTest : public ::testing::Test
{
protected:
    // Has to run before the Startup is executed, since it lays out the folder and points the
    // environment at it. script goes into the exercise database and versaoPlano into the chart
    // database, so a test can move either version alone across its minimum.
    void prepara(int script, int versaoPlano)
    {
        ASSERT_TRUE(m_pasta.isValid());
        const QString p = m_pasta.path() + QLatin1Char('/');
        // The year ties the fixture together: ano=2024 here, the DIR2024 key, the name
        // PLAV2024.FDB and the 2024 of the CADCLI row must change together. In the same way the
        // section name in TRESKA.INI is the CNPJ of that row.
        escreve(p + "PLAV.INI", "[PLAV]\r\nano=2024\r\n");
        escreve(p + "TRESKA.INI", "[12.345.678/0001-95]\r\nDIR2024=" + p.toUtf8() + "\r\n");
        criaBase(p + "PLAV2024.FDB", {"shell", "balance"},
            QStringLiteral("INSERT INTO CADCLI (MEXER, CGC, EMPRESA, EST, CLNT1) VALUES "
                           "('2024', '12.345.678/0001-95', 1, 'SP', 'PREFEITURA');\n"
                           "INSERT INTO VERSAO (SCRIPT, VERSAO) VALUES (%1, '2024.1');\n"
                           "INSERT INTO SENHA (CODIGO, LOGIN, NOME) VALUES ('1', 'CONTADOR', 'Maria');\n")
                .arg(script));
        criaBase(p + "PCASP.FDB", {"pcasp", "pcasp_balance"},
            QStringLiteral("INSERT INTO VERSAO (VERSAO) VALUES (%1);").arg(versaoPlano));
        // The variable belongs to the whole process, not to the test, which is why the destructor
        // takes it away again. A test that changes its folder calls prepara again to point it at
        // the new one.
        qputenv("TRESKA_CONFIG_DIR", m_pasta.path().toUtf8());
        // The history is shared by all the tests of the process. Clearing it last means that
        // whatever is counted afterwards came from the start-up, and that a loop calling prepara
        // for each case counts from zero.
        DialogService::clearHistory();
    }

    // Runs after a failed ASSERT too, so no later test inherits a path to this folder, which
    // m_pasta deletes right after.
    ~StartupTest() override { qunsetenv("TRESKA_CONFIG_DIR"); }

    // Joins the texts of the boxes with "|". A startsWith on the result therefore speaks of the
    // first box and an endsWith of the last, while comparing the whole string also proves that
    // there was a single box.
    QString mensagens() const
    {
        QStringList t;
        for (const DialogRequest &r : DialogService::history())
            t << r.text;
        return t.join(QLatin1Char('|'));
    }
    // The same join over the detail of each box, where the engine's own words are expected; tests
    // compare the two to see that those words stay out of the main text.
    QString detalhes() const
    {
        QStringList t;
        for (const DialogRequest &r : DialogService::history())
            t << r.detail;
        return t.join(QLatin1Char('|'));
    }

    QTemporaryDir m_pasta;
    // Answers OK for as long as the fixture lives, so that no box waits for a user. Declared after
    // m_pasta, it is destroyed before the folder is.
    ScopedDialogAnswerer m_ok { Dlg::ResultOk };
};

} // namespace

TEST_F(StartupTest, OpensTheMainWindowOnTheFixtureDatabase)
{
    // Both versions lie above the minimums that the gate test below works with, 15663 for the
    // script and 2117 for the chart, so neither can stop this start.
    prepara(15702, 2120);
    RegistraModulosAplicacao();
    // The arguments are the program's name, DEMO and the user code. Code 1 is the CODIGO of the
    // one SENHA row that prepara inserts.
    Startup inicio({ "treska", "DEMO", "1" });
    // Has to be set before executa, because the data modules checked below are expected to exist
    // as soon as it returns.
    inicio.criaModulosDados = CriaModulosDadosAplicacao;
    // An ASSERT and not an EXPECT: the lines below go through DM, which is null after a refused
    // start.
    ASSERT_TRUE(inicio.executa()) << mensagens().toStdString();
    // The chart model and the balance-sheet module of the start-up.
    ASSERT_NE(DM->PCASP_OBJ, nullptr);
    EXPECT_EQ(DM->PCASP_OBJ->GetUF_PLANO(), QStringLiteral("SP"));
    ASSERT_NE(DmBalanceteTRESKA, nullptr);
    // As a QObject child of DM the module is deleted along with it, so nothing else may delete it
    // first and leave the global pointer dangling.
    EXPECT_EQ(DmBalanceteTRESKA->parent(), DM);
    ASSERT_NE(inicio.janela(), nullptr);
    EXPECT_EQ(inicio.janela()->windowTitle(), QStringLiteral("Treska (Layout 2021)"));
    EXPECT_TRUE(inicio.janela()->isVisible());
    EXPECT_TRUE(DialogService::history().isEmpty()) << mensagens().toStdString();
    // The login and name are those of the SENHA row with code 1, and the CNPJ below is that of the
    // CADCLI row: the globals are filled from the database, not from the arguments.
    EXPECT_EQ(UsuarioLogin, QStringLiteral("CONTADOR"));
    EXPECT_EQ(UsuarioNome, QStringLiteral("Maria"));
    EXPECT_EQ(CNPJCliente, QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(DM->FVersaoPCASP, QStringLiteral("2120"));
    EXPECT_TRUE(inicio.janela()->BTNVISUALIZADORXML()->isEnabled());
    EXPECT_TRUE(inicio.janela()->BTNCONFIG()->isEnabled());
    ASSERT_NE(inicio.janela()->abreModulo(Modulo::VisualizadorXml), nullptr);
}

// Unlike a missing database, a missing TRESKA.INI does not end the program: executa still returns
// true and the window opens, after a single warning that names the file and the folder.
TEST_F(StartupTest, MissingTreskaIniIsToldAtStartWithTheFolderItIsLookedFor)
{
    prepara(15702, 2120);
    ASSERT_TRUE(QFile::remove(m_pasta.filePath("TRESKA.INI")));
    Startup inicio({ "treska", "DEMO", "1" });
    ASSERT_TRUE(inicio.executa()) << mensagens().toStdString();
    ASSERT_EQ(DialogService::history().size(), 1) << mensagens().toStdString();
    const DialogRequest &aviso = DialogService::history().first();
    EXPECT_EQ(aviso.type, Dlg::Warning);
    EXPECT_TRUE(aviso.text.contains("TRESKA.INI")) << aviso.text.toStdString();
    // The path is compared in the platform's own notation, as the user reads it; on Windows the
    // raw path of the temporary folder has forward slashes and would not match.
    EXPECT_TRUE(aviso.text.contains(QDir::toNativeSeparators(m_pasta.path()))) << aviso.text.toStdString();
    EXPECT_TRUE(inicio.janela()->isVisible());
}

TEST_F(StartupTest, ComprasDisablesPlanningMovementsAnnualAndCourtSite)
{
    prepara(15702, 2120);
    // A bare widget takes the place of each form, so the test depends on the buttons alone and
    // builds none of the real modules.
    const auto vazio = [](QWidget *parent) { return new QWidget(parent); };
    for (Modulo m : { Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual, Modulo::Licitacao })
        ModuleRegistry::registerModule(m, vazio);
    // The normal start comes first as the control: the same four buttons must be enabled there,
    // which shows that COMPRAS is what disables them in the second turn. Each Startup ends with
    // its turn, before the next one begins.
    for (const bool compras : { false, true }) {
        SCOPED_TRACE(compras ? "COMPRAS" : "normal");
        QStringList args { "treska", "DEMO", "1" };
        if (compras)
            args << "COMPRAS";
        Startup inicio(args);
        ASSERT_TRUE(inicio.executa()) << mensagens().toStdString();
        TFrmPrincipalTreska *j = inicio.janela();
        for (QPushButton *b : { j->BTNPLANEJAMENTO(), j->BTNMOVIMENTOS(), j->BTNANUAL(), j->BTNTRIBUNAL() })
            EXPECT_EQ(b->isEnabled(), !compras) << b->objectName().toStdString();
        // Checked in both turns: procurement is the module that COMPRAS leaves available.
        EXPECT_TRUE(j->BTNLICITACAO()->isEnabled());
    }
    // The registry outlives the test, so the bare widgets are taken out before another test can
    // open one of them as a real form.
    for (Modulo m : { Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual, Modulo::Licitacao })
        ModuleRegistry::unregisterModule(m);
}

TEST_F(StartupTest, VersionGateAndUserCheckEndTheProgramWithTheirMessage)
{
    // Each row has one fault only. Script 15662 is one below the minimum of 15663, while the
    // second row uses exactly 15663, which passes, and fails on chart 2116 against 2117. The last
    // two rows have good versions and fail on the user code.
    const struct
    {
        const char *nome;
        int script;
        int plano;
        const char *usuario;
        const char *trecho;
    } casos[] = {
        { "script below the minimum", 15662, 2120, "1", "15663" },
        { "chart version below the minimum", 15663, 2116, "1", "2117" },
        { "unknown user code", 15702, 2120, "99", "\"99\"" },
        { "no user code", 15702, 2120, "", "código do usuário" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The databases carry the versions of their case, so each turn begins in an empty folder;
        // prepara then writes them anew and moves the environment variable there.
        m_pasta.remove();
        m_pasta = QTemporaryDir();
        prepara(c.script, c.plano);
        Startup inicio({ "treska", "DEMO", c.usuario });
        EXPECT_FALSE(inicio.executa());
        // The Startup is still alive here, so these nulls show that executa itself undoes what it
        // had created when it refuses, without waiting for the destructor.
        EXPECT_EQ(inicio.janela(), nullptr);
        EXPECT_EQ(FrmPrincipalTreska, nullptr);
        EXPECT_EQ(DM, nullptr);
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_TRUE(mensagens().contains(QString::fromUtf8(c.trecho))) << mensagens().toStdString();
    }
}

// A damaged configuration file (a 10 MB folder, a code of thousands of characters) is refused at start,
// naming the key, before any run lays it out or cuts a code from it; a value at the limit is no fault.
TEST_F(StartupTest, ASettingLongerThanAnyPathOrCodeIsRefusedAtStartNamingTheKey)
{
    const QByteArray cnpj = "[12.345.678/0001-95]\r\n";
    // The limit is 1024 characters: the PORTAL value of exactly 1024 passes and the SIAFI_CODIGO
    // of 1025 is refused. The 4000 characters under [GRADES] pass as well, so the limit does not
    // reach every section of PLAV.INI, although CAMINHO in [PLAV] is held to it.
    const struct
    {
        const char *nome;
        const char *arquivo;
        QByteArray texto;
        const char *chave; // empty: the start goes on
    } casos[] = {
        { "a 10 MB output folder", "TRESKA.INI", cnpj + "DIR2024=C:\\" + QByteArray(10 * 1024 * 1024, 'A') + "\r\n",
          "\"DIR2024\" da seção [12.345.678/0001-95] de TRESKA.INI" },
        { "a municipality code of 1 025 characters", "TRESKA.INI",
          cnpj + "SIAFI_CODIGO=" + QByteArray(1025, '7') + "\r\n[PATH]\r\nXSDOFICIAL=C:\\XSD\r\n",
          "\"SIAFI_CODIGO\" da seção [12.345.678/0001-95] de TRESKA.INI" },
        { "a database folder of the suite's file", "PLAV.INI",
          "[PLAV]\r\nano=2024\r\nCAMINHO=" + QByteArray(5000, 'B') + "\r\n", "\"CAMINHO\" da seção [PLAV] de PLAV.INI" },
        { "a value at the limit", "TRESKA.INI", cnpj + "PORTAL=" + QByteArray(1024, 'p') + "\r\n", "" },
        { "the suite's own long keys", "PLAV.INI", "[PLAV]\r\nano=2024\r\n[GRADES]\r\nX=" + QByteArray(4000, 'g') + "\r\n",
          "" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        m_pasta.remove();
        m_pasta = QTemporaryDir();
        prepara(15702, 2120);
        // Replaces just the file of this case; the other INI file and both databases stay good, so
        // a refusal can only come from the text written here.
        escreve(m_pasta.filePath(QString::fromLatin1(c.arquivo)), c.texto);
        Startup inicio({ "treska", "DEMO", "1" });
        if (!*c.chave) {
            EXPECT_TRUE(inicio.executa()) << mensagens().toStdString();
            continue;
        }
        EXPECT_FALSE(inicio.executa());
        EXPECT_EQ(DM, nullptr);
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_TRUE(mensagens().startsWith(QStringLiteral("A configuração ") + QString::fromUtf8(c.chave)))
            << mensagens().left(300).toStdString();
        // The message must name the key without quoting its value: the first case would otherwise
        // put 10 × 1024 × 1024 = 10,485,760 characters into the box.
        EXPECT_LT(mensagens().size(), 600);
    }
}

TEST_F(StartupTest, MissingDatabaseIsReportedInPortuguese)
{
    prepara(15702, 2120);
    // Removed after prepara, so that the configuration still points to the file and only the
    // database itself is missing.
    QFile::remove(m_pasta.filePath("PLAV2024.FDB"));
    Startup inicio({ "treska", "DEMO", "1" });
    EXPECT_FALSE(inicio.executa());
    EXPECT_TRUE(
        mensagens().startsWith(QStringLiteral("Não foi possível abrir a base de dados do exercício.")))
        << mensagens().toStdString();
}

// Without the exercise the engine was asked for "PLAV.FDB" and the user read its English "file" text.
TEST_F(StartupTest, APlavIniWithoutTheYearIsSaidBeforeAnyDatabaseIsTried)
{
    prepara(15702, 2120);
    // CAMINHO is right and both databases are in place, so the missing year is the only fault and
    // the message cannot come from a failed search for the folder.
    escreve(m_pasta.filePath("PLAV.INI"), "[PLAV]\r\nCAMINHO=" + m_pasta.path().toUtf8() + "\r\n");
    Startup inicio({ "treska", "DEMO", "1" });
    EXPECT_FALSE(inicio.executa());
    EXPECT_EQ(DM, nullptr);
    EXPECT_TRUE(mensagens().startsWith(
        QStringLiteral("O exercício não está configurado: falta a chave \"ano\" na seção [PLAV] de ")))
        << mensagens().toStdString();
    EXPECT_TRUE(mensagens().contains(QStringLiteral("PLAV.INI"))) << mensagens().toStdString();
    EXPECT_FALSE(mensagens().contains(QStringLiteral("PLAV.FDB"))) << mensagens().toStdString();
}

// A missing exercise file is told as such, the engine's text only as the box's detail; there the
// database tried follows it as a sentence of its own, not run on after the engine's last word.
TEST_F(StartupTest, AMissingExerciseFileIsToldWhereToLook)
{
    prepara(15702, 2120);
    QFile::remove(m_pasta.filePath("PLAV2024.FDB"));
    Startup inicio({ "treska", "DEMO", "1" });
    EXPECT_FALSE(inicio.executa());
    EXPECT_TRUE(mensagens().startsWith(QStringLiteral("Não foi possível abrir a base de dados do exercício.\r"
                                                      "O arquivo da base de dados não foi encontrado!\r")))
        << mensagens().toStdString();
    EXPECT_FALSE(mensagens().contains(QStringLiteral("I/O error"))) << mensagens().toStdString();
    // The path tried closes the text, which lets the user compare it with the folder and year set
    // in PLAV.INI.
    EXPECT_TRUE(mensagens().endsWith(QStringLiteral("\rBase de dados: ") + m_pasta.filePath("PLAV2024.FDB")))
        << mensagens().toStdString();
    EXPECT_TRUE(detalhes().startsWith(QStringLiteral("I/O error"))) << detalhes().toStdString();
    // "directory" is the engine's last word; the full stop after it is what separates the two
    // sentences in the detail.
    EXPECT_TRUE(detalhes().endsWith(QStringLiteral("directory. Base de dados: ") + m_pasta.filePath("PLAV2024.FDB")))
        << detalhes().toStdString();
}

// PLAV2024.FDB replaced by a file that is no database, short (a text) or long enough for a header: the
// box names the file, says what it is not and what to check or restore; the engine's text is the detail.
TEST_F(StartupTest, AFileThatIsNoDatabaseIsNamedWithWhatToCheckOrRestore)
{
    // The two sizes draw different errors from the engine, 43 bytes being too short for a header
    // and 122,880 being long enough for one to be read. Both must lead to the same Portuguese
    // text, with ingles found only in the detail.
    const struct
    {
        const char *caso;
        QByteArray conteudo;
        const char *ingles;
    } casos[] = {
        { "a text of 43 bytes", QByteArray("Lista de compras: arroz, feijao, cafe, sal\n"), "File size is less than expected" },
        { "120 KB of another program", QByteArray(120 * 1024, 'x'), "is not a valid database" },
    };
    // Called once for both cases, since only the one file changes between them. This is why the
    // loop has to clear the history itself at the end of each turn.
    prepara(15702, 2120);
    const QString arquivo = m_pasta.filePath("PLAV2024.FDB");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(QFile::remove(arquivo));
        escreve(arquivo, c.conteudo);
        // Readable and writable by everyone, so that an engine running under another account gets
        // as far as the contents and does not fail on access instead.
        QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
        {
            // The inner block ends the Startup before the next turn removes and rewrites the file
            // it tried to open.
            Startup inicio({ "treska", "DEMO", "1" });
            EXPECT_FALSE(inicio.executa());
        }
        EXPECT_TRUE(mensagens().startsWith(QStringLiteral("Não foi possível abrir a base de dados do exercício.\r"
                                                          "O arquivo \"%1\" não é uma base de dados Firebird: está "
                                                          "danificado ou é de outro programa!\r"
                                                          "Verifique no PLAV.INI o ano do exercício (\"ano\") e a pasta "
                                                          "das bases (\"CAMINHO\"), que dizem qual arquivo é aberto, ou "
                                                          "restaure a base de uma cópia de segurança.")
                                           .arg(arquivo)))
            << mensagens().toStdString();
        EXPECT_FALSE(mensagens().contains(QLatin1String(c.ingles))) << mensagens().toStdString();
        EXPECT_TRUE(detalhes().contains(QLatin1String(c.ingles))) << detalhes().toStdString();
        DialogService::clearHistory();
    }
}

namespace {

// Kept outside the test because Qt takes the message handler as a plain function pointer, which
// can capture nothing. Each test that uses it must clear it first.
QStringList registroBanco;

// Keeps only the messages of the database category. While it is installed the others are dropped,
// not passed on to the previous handler. The category can be null, hence the check before
// comparing.
void coletaRegistroBanco(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (contexto.category && QByteArray(contexto.category) == "treska.banco")
        registroBanco << mensagem;
}

} // namespace

// The database error that stops the start-up also reaches the log, with its codes.
TEST_F(StartupTest, MissingDatabaseIsLogged)
{
    prepara(15702, 2120);
    QFile::remove(m_pasta.filePath("PLAV2024.FDB"));
    registroBanco.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(coletaRegistroBanco);
    {
        Startup inicio({ "treska", "DEMO", "1" });
        EXPECT_FALSE(inicio.executa());
    }
    // The previous handler returns only after the Startup is destroyed, so messages from its
    // shutdown are collected too, and the count of one below covers the whole life of the start.
    qInstallMessageHandler(anterior);
    ASSERT_EQ(registroBanco.size(), 1);
    EXPECT_TRUE(registroBanco[0].contains(QStringLiteral("PLAV2024.FDB"))) << registroBanco[0].toStdString();
}

// A second copy of the program on the same embedded file got "Ocorreram Problemas..." and the
// engine's text twice.
TEST_F(StartupTest, ADatabaseOpenedByAnotherProgramIsSaidSo)
{
    // The file has to be held by another process, because a second connection from this one would
    // share the embedded engine that already has it open.
    if (QStandardPaths::findExecutable(QStringLiteral("isql-fb")).isEmpty())
        GTEST_SKIP() << "no isql-fb to hold the file from another process";
    prepara(15702, 2120);
    QProcess outro;
    outro.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-u"),
                    QLatin1String(fixture::Database::User), m_pasta.filePath("PLAV2024.FDB")});
    ASSERT_TRUE(outro.waitForStarted());
    // waitForStarted says only that the process runs. The answer to this query proves that it has
    // the database open, without which the start-up could win the race and succeed.
    outro.write("SELECT 'ABERTO' FROM RDB$DATABASE;\n");
    QByteArray saida;
    // Waits up to 100 times 100 ms, about ten seconds, and adds up the output because the word may
    // arrive in pieces.
    for (int i = 0; i < 100 && !saida.contains("ABERTO"); ++i) {
        outro.waitForReadyRead(100);
        saida += outro.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("ABERTO")) << outro.readAllStandardError().toStdString();
    {
        Startup inicio({ "treska", "DEMO", "1" });
        EXPECT_FALSE(inicio.executa());
    }
    // The end of its input makes isql leave by itself and release the file; it is killed only if
    // that takes more than five seconds. This comes before the check, so the folder can be deleted
    // whatever the result.
    outro.closeWriteChannel();
    if (!outro.waitForFinished(5000))
        outro.kill();
    // The whole text is compared, so a second box or any words of the engine in it would fail the
    // test.
    EXPECT_EQ(mensagens(),
        QStringLiteral("Não foi possível abrir a base de dados do exercício.\r"
                       "O banco de dados já está aberto por outro programa (talvez outra cópia do Treska).\r"
                       "Base de dados: ")
            + m_pasta.filePath("PLAV2024.FDB"));
}

// A server that does not answer is named; the connection text tried is in every such message.
TEST_F(StartupTest, AServerThatDoesNotAnswerIsNamedWithTheDatabaseTried)
{
    prepara(15702, 2120);
    // Port 1 of the local machine, where no server is expected to listen, gives a network error
    // without needing a network. The file need not exist, as the connection fails before any path
    // is looked at.
    escreve(m_pasta.filePath("PLAV.INI"), "[PLAV]\r\nano=2024\r\nSERVIDOR=127.0.0.1/1\r\nCAMINHO=C:\\DADOS\r\n");
    Startup inicio({ "treska", "DEMO", "1" });
    EXPECT_FALSE(inicio.executa());
    // The engine's own text is the box's detail, never its text.
    EXPECT_TRUE(mensagens().startsWith(
        QStringLiteral("O servidor de banco de dados em 127.0.0.1/1 não responde.\rVerifique se o servidor está "
                       "ligado e se a rede o alcança e tente novamente.\rBase de dados: ")))
        << mensagens().toStdString();
    EXPECT_FALSE(mensagens().contains(QStringLiteral("Unable to complete network request"))) << mensagens().toStdString();
    EXPECT_TRUE(detalhes().contains(QStringLiteral("Unable to complete network request"))) << detalhes().toStdString();
    // The connection text is put together from the keys: SERVIDOR, a colon, CAMINHO with the
    // backslash it lacks, then PLAV and the year.
    EXPECT_TRUE(mensagens().contains(QStringLiteral("Base de dados: 127.0.0.1/1:C:\\DADOS\\PLAV2024.FDB")))
        << mensagens().toStdString();
    EXPECT_EQ(mensagens().count(QStringLiteral("Base de dados:")), 1);
}

// While a server is reached the wait box is up and names it; it is gone before the error box. The
// embedded database, opened in process, shows none.
TEST_F(StartupTest, TheWaitBoxShowsWhileTheServerIsReached)
{
    prepara(15702, 2120);
    RegistraModulosAplicacao();
    // The hook already installed is kept, both to be called by the one below and to be put back at
    // the end.
    const EsperaConexao daAplicacao = EsperaConexaoInstalada();
    ASSERT_TRUE(daAplicacao);
    QStringList vistas;
    // Calls the real hook first and looks at the box while its handle is alive, then returns the
    // handle, so the caller still decides when the box goes. A call that shows no box is recorded
    // as "(nenhuma)" and fails the comparison below.
    InstalaEsperaConexao([&](const QString &texto, const QString &detalhe) {
        std::shared_ptr<void> espera = daAplicacao(texto, detalhe);
        vistas << (FrmAguarde && FrmAguarde->isVisible() ? FrmAguarde->Label1->text() + QLatin1Char(' ')
                           + FrmAguarde->label_detalhe->text()
                                                         : QStringLiteral("(nenhuma)"));
        return espera;
    });
    // Starts as true so that the final check also fails if no error box came up at all; only the
    // answerer can turn it to false.
    bool esperaNoErro = true;
    ScopedDialogAnswerer respostas([&esperaNoErro](const DialogRequest &) {
        esperaNoErro = FrmAguarde && FrmAguarde->isVisible();
        return int(Dlg::ResultOk);
    });
    {
        Startup local({ "treska", "DEMO", "1" });
        EXPECT_TRUE(local.executa()) << mensagens().toStdString();
    }
    // Not even "(nenhuma)" is in the list: for the embedded database the hook is never called.
    EXPECT_EQ(vistas, QStringList());
    escreve(m_pasta.filePath("PLAV.INI"), "[PLAV]\r\nano=2024\r\nSERVIDOR=127.0.0.1/1\r\nCAMINHO=C:\\DADOS\r\n");
    Startup inicio({ "treska", "DEMO", "1" });
    EXPECT_FALSE(inicio.executa());
    // One entry means one attempt to connect, made of the label, a space and the detail with the
    // server as written in PLAV.INI.
    EXPECT_EQ(vistas, QStringList { QStringLiteral("Conectando ao servidor... 127.0.0.1/1") });
    EXPECT_FALSE(esperaNoErro);
    // The box is destroyed and not merely hidden, even while the Startup still exists.
    EXPECT_EQ(FrmAguarde, nullptr);
    // The hook above refers to variables of this test, so it must not stay installed after they
    // are gone.
    InstalaEsperaConexao(daAplicacao);
}

// Only through a test server: a wrong password is said in Portuguese, Firebird's text once as the detail.
TEST_F(StartupTest, ARefusedLoginNamesTheUserAndWhereThePasswordComesFrom)
{
    if (fixture::testServer().isEmpty())
        GTEST_SKIP() << "needs TRESKA_TEST_SERVER";
    prepara(15702, 2120);
    fixture::openToServer(m_pasta.path());
    escreve(m_pasta.filePath("PLAV.INI"),
        "[PLAV]\r\nano=2024\r\nSERVIDOR=" + fixture::testServer().toUtf8() + "\r\nCAMINHO=" + m_pasta.path().toUtf8()
            + "\r\n");
    // Adding a suffix makes the password differ from the real one whatever that is. The real one
    // is put back once the start has failed, as later tests of the same process read the same
    // variable.
    const QByteArray senha = qgetenv("TRESKA_DB_PASSWORD");
    qputenv("TRESKA_DB_PASSWORD", senha + "-errada");
    {
        Startup inicio({ "treska", "DEMO", "1" });
        EXPECT_FALSE(inicio.executa());
    }
    qputenv("TRESKA_DB_PASSWORD", senha);
    EXPECT_TRUE(mensagens().startsWith(
        QStringLiteral("O servidor de banco de dados recusou o login do usuário ZRKPLAV8.\r"
                       "A senha é a da variável de ambiente TRESKA_DB_PASSWORD.\r")))
        << mensagens().toStdString();
    EXPECT_EQ(mensagens().count(QStringLiteral("Your user name and password are not defined")), 0)
        << mensagens().toStdString();
    // Exactly once: the engine's sentence must reach the detail, but not be repeated there.
    EXPECT_EQ(detalhes().count(QStringLiteral("Your user name and password are not defined")), 1)
        << detalhes().toStdString();
}

// Configuration globals: the schema-name table per year and the configuration folders.
#include "shell/configuracao.h"
#include "shell/inifile.h"
#include "shell/tdm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv
{
public:
    // The members are initialised in their declared order, so the old state is saved before the
    // body overwrites it. The name is kept as a bare pointer: it must outlive the guard, as the
    // string literals passed here do.
    ScopedEnv(const char *name, const QString &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    // Guards of one scope end in reverse order, and also when a failed ASSERT leaves the test
    // early, so a changed variable does not leak into the next test.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    // Needed beside the old value: qgetenv gives an empty array both for an unset variable and for
    // an empty one, and only this flag tells whether to set or to unset at the end.
    bool m_had;
    QByteArray m_old;
};

// Writes the bytes as given: without the Text flag no line ending is translated, so "\r\n" reaches
// the file on every platform. An existing file is replaced. The function returns void because
// ASSERT_TRUE needs it, and a failed open leaves only this helper, not the calling test. The file
// is closed on return, before the code under test reads it.
void escreve(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Each call of PreencheNomesXSD refills the globals AnoXSD and NomesXSD, which are then compared
// with names built by hand. Most names carry AnoXSD, two carry the year after it, and the others a
// fixed year.
TEST(NomesXSD, PerYear)
{
    const struct {
        // The exercise goes in as `ano`; the other three are what must come out. Years before 2014
        // use the 2014 layout, and BALANCOS is one year ahead: "2013" gives AnoXSD "2014" and
        // TRESKA_BALANCOS_2015_A.
        const char *ano, *anoXsd, *contas, *balancos;
    } cases[] = {
        {"2013", "2014", "TRESKA_CONTASCORRENTES_2014_A", "TRESKA_BALANCOS_2015_A"},
        {"2014", "2014", "TRESKA_CONTASCORRENTES_2014_A", "TRESKA_BALANCOS_2015_A"},
        {"2024", "2024", "TRESKA_CONTASCORRENTES_2024_A", "TRESKA_BALANCOS_2025_A"},
    };
    for (const auto &c : cases) {
        PreencheNomesXSD(QString::fromLatin1(c.ano));
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(AnoXSD, c.anoXsd);
        EXPECT_EQ(NomesXSD.value("CONTASCORRENTES"), c.contas);
        EXPECT_EQ(NomesXSD.value("BALANCOS"), c.balancos);
        // Also one year ahead, but counted from AnoXSD and not from the exercise: for "2013" the
        // name ends in 2015_A, not 2014_A.
        EXPECT_EQ(NomesXSD.value("PRECATORIOS"), QStringLiteral("TRESKA_PRECATORIOS_%1_A").arg(AnoXSD.toInt() + 1));
        EXPECT_EQ(NomesXSD.value("CONTASCONTABEIS_13"), QStringLiteral("TRESKA_CONTASCONTABEIS_13_%1_A").arg(AnoXSD));
        EXPECT_EQ(NomesXSD.value("PPA_INICIAL"), QStringLiteral("TRESKA_PPA_INICIAL_%1_A").arg(AnoXSD));
        EXPECT_EQ(NomesXSD.value("CADASTRO_PLANEJAMENTO"), QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_%1_A").arg(AnoXSD));
        // The procurement layout year never follows the exercise.
        EXPECT_EQ(NomesXSD.value("LIC_REG_SIM"), "TRESKA4_LIC_REG_SIM_2022_A");
        EXPECT_EQ(NomesXSD.value("PAGAMENTO"), "TRESKA4_PAGAMENTO_2022_A");
        EXPECT_EQ(NomesXSD.value("CADASTRO_PLANEJAMENTO_ODS"), "TRESKA_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A");
        // For these keys the name is the key itself between prefix and year; a number in the key
        // stays, so CONTASCORRENTES_14 in 2024 gives TRESKA_CONTASCORRENTES_14_2024_A.
        for (const char *chave : {"CONTASCONTABEIS", "CADASTRO_FUNDOS_INVESTIMENTO", "FUNDOS_INVESTIMENTO", "DRPR",
                                  "CONCILIACOESBANCARIASMENSAIS", "DREI", "CADASTRO_PARCELAMENTOS_RPPS",
                                  "PARCELAMENTOS_RPPS", "CADASTROSCONTABEIS", "CONTASCORRENTES_14",
                                  "PPA_ATUALIZADO", "LDO_ATUALIZADA", "LOA_ATUALIZADA", "LDO_INICIAL",
                                  "LOA_INICIAL"})
            EXPECT_EQ(NomesXSD.value(chave), QStringLiteral("TRESKA_%1_%2_A").arg(chave, AnoXSD)) << chave;
        for (const char *chave : {"LIC_REG_NAO1", "LIC_REG_NAO3", "AJUSTE", "EMPENHO", "TERMOADITIVO",
                                  "EXIGENCIASOBRAS", "EXECUCAO", "DOCUMENTOFISCAL"})
            EXPECT_EQ(NomesXSD.value(chave), QStringLiteral("TRESKA4_%1_2022_A").arg(chave)) << chave;
    }
    EXPECT_EQ(AnoLayoutLicitacao, "2022");
}

TEST(NomesXSD, InitialPlanningNamesNeedAYearAfter2006)
{
    PreencheNomesXSD("2006");
    EXPECT_EQ(NomesXSD.value("PPA_INICIAL"), "");
    // Asks for the entry itself: comparing a value with "" would not tell an empty name from a
    // missing key.
    EXPECT_TRUE(NomesXSD.contains("LOA_INICIAL"));
    // The updated plan keeps its name in the same year: 2006 is raised to 2014 as in the table
    // above.
    EXPECT_EQ(NomesXSD.value("PPA_ATUALIZADO"), "TRESKA_PPA_ATUALIZADO_2014_A");
    // The globals outlive the test, so they are left filled for an ordinary year.
    PreencheNomesXSD("2024");
}

TEST(PastaConfiguracao, ExecutableFolderOrTheEnvironmentsFolder)
{
    {
        // This guard is here for its destructor: the test needs the variable unset, not empty, so
        // the next line removes it and the guard restores whatever was there before.
        ScopedEnv semPasta("TRESKA_CONFIG_DIR", "");
        qunsetenv("TRESKA_CONFIG_DIR");
        EXPECT_EQ(PastaConfiguracao("TRESKA.INI"), QCoreApplication::applicationDirPath() + "/");
    }
    QTemporaryDir tmp;
    // Declared after the folder, so the variable is restored before the folder it names is
    // deleted.
    ScopedEnv pasta("TRESKA_CONFIG_DIR", tmp.path());
    EXPECT_EQ(PastaConfiguracao("TRESKA.INI"), tmp.path() + "/");
    EXPECT_EQ(PastaConfiguracao("TRESKA.INI", 1), tmp.path() + "/");
    // The form with an output argument must give the same folder as the one that returns it.
    QString saida;
    PastaConfiguracao("Compras.ini", 0, saida);
    EXPECT_EQ(saida, tmp.path() + "/");
    EXPECT_EQ(ArquivoTreskaIni(), tmp.path() + "/TRESKA.INI");
}

TEST(PastaConfiguracao, TerminalServicesCopiesTheFileOnceIntoTheUsersFolder)
{
    QTemporaryDir base, home;
    ScopedEnv pasta("TRESKA_CONFIG_DIR", base.path());
    // On Linux this variable moves the user's configuration folder, which keeps the test out of
    // the real one.
    ScopedEnv xdg("XDG_CONFIG_HOME", home.path());
    escreve(base.filePath("PLAV.INI"), "[PLAV]\r\nano=2024\r\nTERMINAL_SERVICES=S\r\n");
    escreve(base.filePath("TRESKA.INI"), "[PATH]\r\nXSDOFICIAL=/xsd/\r\n");

    const QString usuario = home.path() + "/Treska/";
    // The call does more than answer: with TERMINAL_SERVICES=S it also puts the copy in place,
    // which the read on the next line depends on.
    EXPECT_EQ(PastaConfiguracao("TRESKA.INI"), usuario);
    EXPECT_EQ(IniFile::read(usuario + "TRESKA.INI", "PATH", "XSDOFICIAL"), "/xsd/");

    // The user's copy is theirs from now on: a later change of the shared file does not overwrite it.
    IniFile::write(usuario + "TRESKA.INI", "PATH", "XSDOFICIAL", "/meu/");
    escreve(base.filePath("TRESKA.INI"), "[PATH]\r\nXSDOFICIAL=/outro/\r\n");
    EXPECT_EQ(PastaConfiguracao("TRESKA.INI"), usuario);
    EXPECT_EQ(IniFile::read(usuario + "TRESKA.INI", "PATH", "XSDOFICIAL"), "/meu/");
    EXPECT_EQ(AnoConfigurado(), "2024");
}

TEST(DiretorioSistema, CodesFromPlavIniOrTheirDefaults)
{
    QTemporaryDir base;
    ScopedEnv pasta("TRESKA_CONFIG_DIR", base.path());
    // One entry is relative, one absolute, and "ap" is written in lower case but asked for as "AP"
    // below. RTM has no entry, so it falls back to the configuration folder.
    escreve(base.filePath("PLAV.INI"),
            "[PLAV]\r\nano=2024\r\nCAMINHO=dados\\2024\r\n"
            "[DIRETORIOS]\r\nTD=tabelas\r\nap=/srv/portal\r\n");
    const QString b = base.path() + "/";
    // Backslashes turned, relative to the configuration folder, "/" at the end.
    EXPECT_EQ(PastaBaseDados(), b + "dados/2024/");
    EXPECT_EQ(DiretorioSistema("B"), b + "dados/2024/");
    EXPECT_EQ(DiretorioSistema("ba"), b + "dados/2024/");
    EXPECT_EQ(DiretorioSistema("TD"), b + "tabelas/");
    EXPECT_EQ(DiretorioSistema("AP"), "/srv/portal/");
    EXPECT_EQ(DiretorioSistema("RTM"), b);
    // The temporary folder differs between machines, so just its ending is checked.
    EXPECT_TRUE(DiretorioSistema("TEMP").endsWith('/'));
}

TEST(BaseNamespaceTribunal, ASettingWithTheCourtsHostAsDefault)
{
    QTemporaryDir base;
    ScopedEnv pasta("TRESKA_CONFIG_DIR", base.path());
    // The global changes only when this loader runs, so it is called again after each change of
    // the file. No TRESKA.INI exists yet, which gives the default.
    CarregaBaseNamespaceTribunal();
    EXPECT_EQ(BaseNamespaceTribunal, "http://www.tce.sp.gov.br");
    escreve(base.filePath("TRESKA.INI"), "[PATH]\r\nNAMESPACE_TCE=https://homologa.tce.sp.gov.br/\r\n");
    CarregaBaseNamespaceTribunal();
    // The slash at the end of the setting is dropped.
    EXPECT_EQ(BaseNamespaceTribunal, "https://homologa.tce.sp.gov.br");
    // Removing the file must bring the default back, not keep the last value read; it also leaves
    // the global at its default for later tests.
    QFile::remove(base.filePath("TRESKA.INI"));
    CarregaBaseNamespaceTribunal();
    EXPECT_EQ(BaseNamespaceTribunal, BaseNamespaceTribunalPadrao);
}

// With a server the path is the server's: kept as written, joined in its own style; without one it is a
// local folder, backslashes turned and relative to the configuration folder.
TEST(ConfiguracaoBanco, DatabasePathsWithAndWithoutAServer)
{
    const struct
    {
        const char *servidor;
        const char *caminho;
        // Empty means no PCASP line, and the file is then expected beside the main one. A relative
        // path is joined to the database folder, an absolute one is kept.
        const char *pcasp;
        const char *principal; // "@" stands for the configuration folder
        const char *arquivoPcasp;
        // The text for connecting: "server:path", or the bare path when there is no server.
        const char *texto;
    } casos[] = {
        { "", "dados\\2021", "", "@dados/2021/PLAV2021.FDB", "@dados/2021/PCASP.FDB", "@dados/2021/PLAV2021.FDB" },
        { "", "/srv/fb", "", "/srv/fb/PLAV2021.FDB", "/srv/fb/PCASP.FDB",
            "/srv/fb/PLAV2021.FDB" },
        { "fbserver", "C:\\DADOS\\", "", "C:\\DADOS\\PLAV2021.FDB", "C:\\DADOS\\PCASP.FDB",
            "fbserver:C:\\DADOS\\PLAV2021.FDB" },
        { "fbserver/3051", "D:\\Contab\\2021", "E:\\PLANOS\\PCASP.FDB", "D:\\Contab\\2021\\PLAV2021.FDB",
            "E:\\PLANOS\\PCASP.FDB", "fbserver/3051:D:\\Contab\\2021\\PLAV2021.FDB" },
        { "10.0.0.5", "/var/lib/firebird/data", "planos/PCASP.FDB", "/var/lib/firebird/data/PLAV2021.FDB",
            "/var/lib/firebird/data/planos/PCASP.FDB", "10.0.0.5:/var/lib/firebird/data/PLAV2021.FDB" },
        { "10.0.0.5", "/var/lib/firebird/data/", "/srv/PCASP.FDB", "/var/lib/firebird/data/PLAV2021.FDB",
            "/srv/PCASP.FDB", "10.0.0.5:/var/lib/firebird/data/PLAV2021.FDB" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.servidor) + " " + c.caminho);
        QTemporaryDir base;
        ScopedEnv pasta("TRESKA_CONFIG_DIR", base.path());
        QByteArray ini = QByteArray("[PLAV]\r\nano=2021\r\nCAMINHO=") + c.caminho + "\r\n";
        if (*c.servidor)
            ini += QByteArray("SERVIDOR=") + c.servidor + "\r\n";
        if (*c.pcasp)
            ini += QByteArray("PCASP=") + c.pcasp + "\r\n";
        escreve(base.filePath("PLAV.INI"), ini);
        // The temporary folder's name is known only at run time, so "@dados/2021/PLAV2021.FDB"
        // becomes that folder, a slash and the rest. Paths without "@" pass unchanged.
        const auto local = [&](const char *esperado) {
            return QString::fromLatin1(esperado).replace(QLatin1Char('@'), base.path() + QLatin1Char('/'));
        };
        // Reads the PLAV.INI just written, found through the environment variable; ano=2021 makes
        // the file name PLAV2021.FDB. A folder already ending in its separator, as "C:\DADOS\",
        // gets no second one.
        const ConfiguracaoBanco cfg = ConfiguracaoBanco::lida();
        EXPECT_EQ(cfg.servidor, QLatin1String(c.servidor));
        EXPECT_EQ(cfg.principal, local(c.principal));
        EXPECT_EQ(cfg.pcasp, local(c.arquivoPcasp));
        EXPECT_EQ(cfg.textoBanco(cfg.principal), local(c.texto));
        EXPECT_EQ(cfg.pastaAnterior, PastaBaseDados());
    }
}

// The two waits of the connections: a row held by another user and a server that does not answer;
// a missing, empty or unusable value keeps the default.
TEST(ConfiguracaoBanco, WaitsForALockedRowAndForTheServerComeFromTreskaIni)
{
    const struct
    {
        const char *path; // [PATH] lines of TRESKA.INI
        // The values expected after reading. Zero and "x" count as unusable, blanks around a
        // number are ignored (" 30 " gives 30), and each setting falls back by itself: the last
        // row changes one wait and leaves the other at its default.
        int bloqueio, conexao;
    } casos[] = {
        { "", db::Connection::DefaultLockTimeout, db::Connection::DefaultConnectTimeout },
        { "ESPERA_BLOQUEIO=40\r\nESPERA_CONEXAO=5\r\n", 40, 5 },
        { "ESPERA_CONEXAO=0\r\nESPERA_BLOQUEIO=x\r\n", db::Connection::DefaultLockTimeout,
            db::Connection::DefaultConnectTimeout },
        { "ESPERA_CONEXAO= 30 \r\n", db::Connection::DefaultLockTimeout, 30 },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.path);
        QTemporaryDir base;
        ScopedEnv pasta("TRESKA_CONFIG_DIR", base.path());
        escreve(base.filePath("PLAV.INI"), "[PLAV]\r\nano=2024\r\nCAMINHO=/srv/fb\r\n");
        escreve(base.filePath("TRESKA.INI"), QByteArray("[PATH]\r\n") + c.path);
        const ConfiguracaoBanco cfg = ConfiguracaoBanco::lida();
        EXPECT_EQ(cfg.esperaBloqueio, c.bloqueio);
        EXPECT_EQ(cfg.esperaConexao, c.conexao);
    }
}

// The loader's schema problems: a schema folder configured but missing, one not configured and a schema
// that does not read are each told as such, naming the folder or file looked for and what to do; the
// dialogs open where the schema belongs or in the nearest folder that exists; nothing is written.
#include "cargatestbase.h"

#include "shell/configuracao.h"
#include "shell/inifile.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct EsquemaCargaTest : CargaTest
{
    EsquemaCargaTest() { PreencheNomesXSD(QStringLiteral("2024")); }

    void configuraPasta(const QString &pasta)
    {
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[PATH]\r\nXSDOFICIAL=" + pasta.toUtf8() + "\r\n");
    }
    QString correntes() { return copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("c.xml")); }
    QString aviso(const QString &inicio) const { return textos().filter(inicio).join(QLatin1Char('|')); }
};

TEST_F(EsquemaCargaTest, AFolderConfiguredButMissingIsNotCalledNotConfigured)
{
    QTemporaryDir raiz;
    QDir().mkpath(raiz.filePath(QStringLiteral("xsd")));
    const QString sumida = raiz.filePath(QStringLiteral("xsd/2024"));
    const struct
    {
        const char *caso;
        QString configurada;
        QString diz;      // what the folder box says of the configured folder
        QString abreEm;   // where the folder dialog opens
        QString localize; // what the schema box says of it after the dialog was cancelled
    } casos[] = {
        { "configurada e inexistente", sumida,
            QStringLiteral("A pasta dos esquemas (XSD) do tribunal configurada (TRESKA.INI, [PATH] XSDOFICIAL) não existe: "
                           "\"%1\".")
                .arg(QDir::toNativeSeparators(sumida)),
            raiz.filePath(QStringLiteral("xsd")),
            QStringLiteral("a pasta de esquemas \"%1\" configurada (TRESKA.INI, [PATH] XSDOFICIAL) não existe.")
                .arg(QDir::toNativeSeparators(sumida)) },
        { "não configurada", QString(),
            QStringLiteral("A pasta dos esquemas (XSD) do tribunal não está configurada (TRESKA.INI, [PATH] XSDOFICIAL)."),
            QFileInfo(m_config.path()).absoluteFilePath(),
            QStringLiteral("a pasta de esquemas não está configurada") },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        configuraPasta(c.configurada);
        DialogService::clearHistory();
        QString pastaPedida;
        QString esquemaPedido;
        dm().escolhePastaEsquemas = [&](const QString &inicio) {
            pastaPedida = inicio;
            return QString();
        };
        dm().localizaEsquema = [&](const QString &inicio) {
            esquemaPedido = inicio;
            return QString();
        };
        EXPECT_FALSE(carrega(correntes(), 2, 5));
        // The message users know comes first, then the folder and what to do.
        const QString pasta = aviso(QStringLiteral("Indique a pasta se encontram os XSDs treska está instalado!\r\r"));
        EXPECT_TRUE(pasta.contains(c.diz)) << pasta.toStdString();
        EXPECT_TRUE(pasta.contains(QStringLiteral("Indique a seguir a pasta dos esquemas do tribunal"))) << pasta.toStdString();
        EXPECT_EQ(pastaPedida, c.abreEm);
        const QString localize = aviso(QStringLiteral("Localize o arquivo "));
        EXPECT_TRUE(localize.contains(c.localize)) << localize.toStdString();
        EXPECT_TRUE(localize.contains(QStringLiteral("\"TRESKA_CONTASCORRENTES_2024_A.XSD\""))) << localize.toStdString();
        EXPECT_FALSE(localize.contains(QStringLiteral("(não configurada)"))) << localize.toStdString();
        if (!c.configurada.isEmpty())
            EXPECT_EQ(esquemaPedido, QDir(raiz.filePath(QStringLiteral("xsd"))).filePath(
                                         QStringLiteral("TRESKA_CONTASCORRENTES_2024_A.XSD")));
        EXPECT_FALSE(mostrou(QStringLiteral("Operação Cancelada!!!\rArquivo com Erros")));
        EXPECT_EQ(linhasTotais(), 0);
    }
}

// The folder the user picks is the one the run uses and the configuration keeps.
TEST_F(EsquemaCargaTest, TheFolderPickedIsUsedAndKept)
{
    QTemporaryDir raiz;
    configuraPasta(raiz.filePath(QStringLiteral("sumiu")));
    const QString certa = QStringLiteral(TRESKA_IMPORT_TEST_DATA "/xsdoficial");
    dm().escolhePastaEsquemas = [&](const QString &) { return certa; };
    EXPECT_TRUE(carrega(correntes(), 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(IniFile::read(m_config.filePath(QStringLiteral("TRESKA.INI")), QStringLiteral("PATH"), QStringLiteral("XSDOFICIAL")),
        certa);
}

// A schema that does not read: one box that names it with its path and says to replace it; the court
// file is not blamed and nothing is written.
TEST_F(EsquemaCargaTest, ASchemaThatDoesNotReadIsBlamedInOneBox)
{
    QTemporaryDir raiz;
    const QString esquema = raiz.filePath(QStringLiteral("dadoscontabeis/TRESKA_CONTASCORRENTES_2024_A.XSD"));
    QDir().mkpath(QFileInfo(esquema).path());
    {
        QFile original(QStringLiteral(TRESKA_IMPORT_TEST_DATA "/xsdoficial/dadoscontabeis/TRESKA_CONTASCORRENTES_2024_A.XSD"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QFile cortado(esquema);
        ASSERT_TRUE(cortado.open(QIODevice::WriteOnly));
        cortado.write(original.readAll().left(400));
    }
    configuraPasta(raiz.path());
    DialogService::clearHistory();
    EXPECT_FALSE(carrega(correntes(), 2, 5));
    const QStringList todos = textos();
    ASSERT_EQ(todos.filter(QStringLiteral("Operação Cancelada!!!")).size(), 1) << todos.join(QLatin1Char('|')).toStdString();
    const QString box = todos.filter(QStringLiteral("Operação Cancelada!!!")).first();
    EXPECT_TRUE(box.startsWith(QStringLiteral("Operação Cancelada!!!\rO esquema \"TRESKA_CONTASCORRENTES_2024_A.XSD\" (%1) "
                                              "não pôde ser lido: o arquivo do esquema está danificado ou incompleto")
                                   .arg(QDir::toNativeSeparators(esquema))))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("Substitua-o pelo esquema oficial do tribunal."))) << box.toStdString();
    for (const char *culpa : { "Arquivo com Erros", "Arquivo inválido", "Premature", "Failed to parse" })
        EXPECT_FALSE(todos.join(QLatin1Char('|')).contains(QLatin1String(culpa))) << culpa;
    // The library's words stay for the log.
    EXPECT_TRUE(dm().detalhe.contains(QStringLiteral("Failed to parse"))) << dm().detalhe.toStdString();
    EXPECT_EQ(linhasTotais(), 0);
    EXPECT_FALSE(DM->Conexao.inTransaction());
}

} // namespace

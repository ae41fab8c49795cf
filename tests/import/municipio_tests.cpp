// A file of another municipality is refused by every kind of load, and the month loaded before stays
// as it was: the entity codes of two towns may be the same.
#include "cargatestbase.h"

#include "shell/dialogservice.h"
#include "shell/tdm.h"

#include <QFile>

namespace {

struct MunicipioTest : CargaTest
{
    // The client's section of TRESKA.INI with a SIAFI code whose characters 30 to 33 are `codigo`.
    void configuraMunicipio(const QString &codigo)
    {
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[12.345.678/0001-95]\r\nSIAFI_CODIGO=SP-SAO-JOAO-DA-SERRA-00000000" + codigo.toLatin1()
            + "-0000000000\r\n");
    }
};

TEST_F(MunicipioTest, AFileOfAnotherMunicipalityIsRefusedByEveryKindAndTheMonthStays)
{
    struct Caso
    {
        const char *amostra;
        const char *nome; // registers files name their month
        int tipo;
        const char *entidade;
        const char *tabela; // where the first load's rows are
    };
    const Caso casos[] = {
        { "gerador/cadastros_normal.xml", "CADASTROS_MAIO.xml", 0, "1", "ADP_CAD_APLICACAO" },
        { "gerador/balancete_isolado.xml", "balancete.xml", 1, "1", "CONPLA_TCE_MES" },
        { "correntes_2024_05.xml", "correntes.xml", 2, "5", "ADP_CCR_DISPONIBILIDADE" },
    };
    configuraMunicipio(QStringLiteral("6291"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.amostra);
        const QString entidade = QString::fromLatin1(c.entidade);
        const QString proprio = copia(QString::fromLatin1(c.amostra), QStringLiteral("proprio/") + QString::fromLatin1(c.nome));
        ASSERT_TRUE(carrega(proprio, c.tipo, 5, entidade)) << textos().join(QLatin1Char('|')).toStdString();
        const qint64 antes = linhasTotais();
        const qint64 doMes = base.count(QString::fromLatin1(c.tabela));
        ASSERT_GT(doMes, 0);
        DialogService::clearHistory();
        const QString alheio = copia(QString::fromLatin1(c.amostra), QStringLiteral("alheio/") + QString::fromLatin1(c.nome),
            { { QStringLiteral("<gen:Municipio>6291<"), QStringLiteral("<gen:Municipio>7777<") } });
        EXPECT_FALSE(carrega(alheio, c.tipo, 5, entidade));
        EXPECT_EQ(textos().filter(QStringLiteral("Município")),
            QStringList { QStringLiteral("Arquivo XML não é referente ao Município 6291 (código SIAFI do arquivo: 7777)!!!") });
        EXPECT_FALSE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!")));
        EXPECT_EQ(linhasTotais(), antes);
        EXPECT_EQ(base.count(QString::fromLatin1(c.tabela)), doMes);
        EXPECT_FALSE(DM->Conexao.inTransaction());
    }
}

// The code is compared as the number it is; without a configured code the file's is not judged.
TEST_F(MunicipioTest, TheCodeIsComparedAsANumberAndAnUnsetOneTakesAnyFile)
{
    const struct
    {
        const char *configurado; // empty: no SIAFI code configured
        const char *doArquivo;
        bool aceito;
    } casos[] = {
        { "6291", "6291", true },
        { "0345", "345", true },
        { "6291", "6292", false },
        { "", "7777", true },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.configurado) + " / " + c.doArquivo);
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[PATH]\r\nXSDOFICIAL=") + QByteArray(TRESKA_IMPORT_TEST_DATA "/xsdoficial") + "\r\n");
        ini.close();
        if (*c.configurado)
            configuraMunicipio(QString::fromLatin1(c.configurado));
        DialogService::clearHistory();
        const QString arquivo = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("c.xml"),
            { { QStringLiteral("<gen:Municipio>6291<"), QStringLiteral("<gen:Municipio>%1<").arg(QLatin1String(c.doArquivo)) } });
        EXPECT_EQ(carrega(arquivo, 2, 5), c.aceito) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(mostrou(QStringLiteral("Arquivo XML não é referente ao Município")), !c.aceito);
    }
}

} // namespace

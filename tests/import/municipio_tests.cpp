// A file of another municipality is refused by every kind of load, and the month loaded before stays
// as it was: the entity codes of two towns may be the same.
#include "cargatestbase.h"

#include "db/query.h"
#include "import/reparoxml.h"
#include "import/tabelascarga.h"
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
        // Another code, or a file that does not say its municipality: none can show it is this one's.
        const struct
        {
            const char *elemento; // what stands in place of "<gen:Municipio>6291</gen:Municipio>"
            const char *lido; // the file's code as the refusal tells it; empty when it names none
        } alheios[] = {
            { "<gen:Municipio>7777</gen:Municipio>", "7777" },
            { "", "" },
            { "<gen:Municipio></gen:Municipio>", "" },
            { "<gen:Municipio/>", "" },
            { "<gen:Municipio>   </gen:Municipio>", "" },
            { "<gen:Municipio>SP62</gen:Municipio>", "SP62" },
            { "<gen:Municipio>-6291</gen:Municipio>", "-6291" },
        };
        for (const auto &a : alheios) {
            SCOPED_TRACE(a.elemento);
            DialogService::clearHistory();
            const QString alheio = copia(QString::fromLatin1(c.amostra),
                QStringLiteral("alheio/") + QString::fromLatin1(c.nome),
                { { QStringLiteral("<gen:Municipio>6291</gen:Municipio>"), QString::fromLatin1(a.elemento) } });
            EXPECT_FALSE(carrega(alheio, c.tipo, 5, entidade));
            // A file naming no municipality is told so, not as another town's with an empty code.
            const QString recusa = *a.lido
                ? QStringLiteral("Arquivo XML não é referente ao Município 6291 (código SIAFI do arquivo: %1)!!!")
                      .arg(QLatin1String(a.lido))
                : QStringLiteral("Arquivo XML não informa o Município (gen:Municipio ausente ou vazio); esperado o "
                                 "Município 6291!!!");
            EXPECT_EQ(textos().filter(QStringLiteral("Município")), QStringList { recusa });
            EXPECT_FALSE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!")));
            EXPECT_EQ(linhasTotais(), antes);
            EXPECT_EQ(base.count(QString::fromLatin1(c.tabela)), doMes);
            EXPECT_FALSE(DM->Conexao.inTransaction());
        }
    }
}

// A configured code that cannot be read where its format puts it is the configuration's fault, told with
// the key and its value; no file is taken for want of it and the month stays.
TEST_F(MunicipioTest, AnUnreadableConfiguredCodeIsToldAsTheConfigurationsFaultAndNothingIsStored)
{
    const QString proprio = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("proprio/c.xml"));
    ASSERT_TRUE(carrega(proprio, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    const qint64 antes = linhasTotais();
    ASSERT_GT(base.count(QStringLiteral("ADP_CCR_DISPONIBILIDADE")), 0);
    const char *valores[] = {
        "SP-SAO-JOAO-DA-SERRA-00000006291", // one character short: the code starts a place too early
        "SP-SAO-JOAO-DA-SERRA-0000", // shorter than its code's place
        "SP-SAO-JOAO-DA-SERRA-00000000 291-0000000000",
        "SP-SAO-JOAO-DA-SERRA-00000000AB12-0000000000",
    };
    for (const char *valor : valores) {
        SCOPED_TRACE(valor);
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[PATH]\r\nXSDOFICIAL=") + QByteArray(TRESKA_IMPORT_TEST_DATA "/xsdoficial")
            + "\r\n[12.345.678/0001-95]\r\nSIAFI_CODIGO=" + valor + "\r\n");
        ini.close();
        DialogService::clearHistory();
        EXPECT_FALSE(carrega(proprio, 2, 5));
        // Told before anything is asked: not even whether the month's rows may go.
        EXPECT_EQ(textos(),
            QStringList { QStringLiteral("O código SIAFI configurado não pode ser lido: em TRESKA.INI, a chave "
                                         "SIAFI_CODIGO vale \"%1\" e seus caracteres 30 a 33 não são o código do "
                                         "município. Entre nas configurações iniciais e informe o código SIAFI do "
                                         "município!")
                    .arg(QLatin1String(valor)) })
            << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(linhasTotais(), antes);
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
        { "", "", true },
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

// The loader knows the court's elements by their namespace, as the schema does: another prefix bound
// to the generic namespace names the municipality, the generic prefix bound elsewhere does not, and
// neither does an element of the document's own namespace that only shares the local name.
TEST_F(MunicipioTest, TheMunicipalityElementIsKnownByItsNamespaceNotItsPrefix)
{
    configuraMunicipio(QStringLiteral("6291"));
    const QString generico = carga::EspacoTribunal("generico");
    const QString naoInforma = QStringLiteral(
        "Arquivo XML não informa o Município (gen:Municipio ausente ou vazio); esperado o Município 6291!!!");
    const struct
    {
        const char *caso;
        QString elemento; // in place of "<gen:Municipio>6291</gen:Municipio>"
        QString recusa; // empty: accepted
    } casos[] = {
        { "another prefix, the generic namespace",
            QStringLiteral("<g:Municipio xmlns:g=\"%1\">6291</g:Municipio>").arg(generico), {} },
        { "the generic namespace as the default one",
            QStringLiteral("<Municipio xmlns=\"%1\">6291</Municipio>").arg(generico), {} },
        { "another prefix, read as the municipality it names",
            QStringLiteral("<g:Municipio xmlns:g=\"%1\">7777</g:Municipio>").arg(generico),
            QStringLiteral("Arquivo XML não é referente ao Município 6291 (código SIAFI do arquivo: 7777)!!!") },
        { "the generic prefix bound to another namespace",
            QStringLiteral("<gen:Municipio xmlns:gen=\"http://outro.exemplo/generico\">6291</gen:Municipio>"),
            naoInforma },
        { "the generic prefix bound to another of the court's namespaces",
            QStringLiteral("<gen:Municipio xmlns:gen=\"%1\">6291</gen:Municipio>").arg(carga::EspacoTribunal("auxiliar")),
            naoInforma },
        { "the document's own namespace", QStringLiteral("<Municipio>6291</Municipio>"), naoInforma },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DialogService::clearHistory();
        const QString arquivo = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("c.xml"),
            { { QStringLiteral("<gen:Municipio>6291</gen:Municipio>"), c.elemento } });
        EXPECT_EQ(carrega(arquivo, 2, 5), c.recusa.isEmpty()) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(textos().filter(QStringLiteral("Município")),
            c.recusa.isEmpty() ? QStringList() : QStringList { c.recusa });
    }
}

// Every element the loader maps is read by its namespace too: a file that binds other prefixes to the
// generic and auxiliary namespaces, on its root or on the elements that hold them, stores the same rows
// as the one with the usual prefixes; so does one that binds on its root a prefix the canonical root
// binds otherwise, or one beyond ASCII.
TEST_F(MunicipioTest, RecordsWithOtherPrefixesForTheCourtsNamespacesStoreTheSameRows)
{
    const auto linhas = [this] {
        QStringList todas;
        for (const carga::TipoRegistro &t : carga::TiposCorrentes()) {
            db::Query q(DM->Conexao, QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t.tabela));
            for (q.open(); !q.eof(); q.next()) {
                QStringList valores;
                // The row's key comes from a sequence: a second load numbers its rows anew.
                for (int i = 0; i < q.fieldCount(); ++i)
                    if (q.fieldDefs().at(i).name != QLatin1String("CODIGO"))
                        valores << q.fieldDefs().at(i).name + u'=' + q.field(i).asString();
                todas << QString::fromLatin1(t.tabela) + u':' + valores.join(u'|');
            }
        }
        todas.sort();
        return todas;
    };
    const QString usual = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("usual.xml"));
    ASSERT_TRUE(carrega(usual, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    const QStringList esperadas = linhas();
    ASSERT_FALSE(esperadas.isEmpty());
    ASSERT_TRUE(esperadas.join(u'\n').contains(QStringLiteral("=45|"))) << "the commitment's gen:Numero is stored";
    ASSERT_TRUE(esperadas.join(u'\n').contains(QStringLiteral("NUMEROATO=123|")))
        << "the act's aux:Numero is stored";

    const QString declara = QStringLiteral(" xmlns:g=\"%1\" xmlns:x=\"%2\">")
                                .arg(carga::EspacoTribunal("generico"), carga::EspacoTribunal("auxiliar"));
    // The generic and auxiliary prefixes of the sample spelt otherwise.
    const auto prefixos = [](const QString &gen, const QString &aux) {
        return std::map<QString, QString> { { QStringLiteral("<gen:"), QLatin1Char('<') + gen + u':' },
            { QStringLiteral("</gen:"), QStringLiteral("</") + gen + u':' },
            { QStringLiteral("<aux:"), QLatin1Char('<') + aux + u':' },
            { QStringLiteral("</aux:"), QStringLiteral("</") + aux + u':' } };
    };
    const QString auxiliarNaRaiz
        = QStringLiteral("xmlns:aux=\"http://www.tce.sp.gov.br/treska/xml/auxiliar\"");
    // The auxiliary namespace bound on the root to a prefix of the canonical root, or to one beyond ASCII.
    const auto auxiliarComo = [&](const QString &aux) {
        std::map<QString, QString> troca = prefixos(QStringLiteral("gen"), aux);
        troca.emplace(auxiliarNaRaiz, QString(auxiliarNaRaiz).replace(QStringLiteral("aux="), aux + u'='));
        return troca;
    };
    const auto com = [](std::map<QString, QString> troca, const std::map<QString, QString> &mais) {
        troca.insert(mais.begin(), mais.end());
        return troca;
    };
    const struct
    {
        const char *caso;
        std::map<QString, QString> troca;
    } casos[] = {
        { "on the root",
            com(prefixos(QStringLiteral("g"), QStringLiteral("x")),
                { { auxiliarNaRaiz + u'>', auxiliarNaRaiz + declara } }) },
        { "on the elements that hold them",
            com(prefixos(QStringLiteral("g"), QStringLiteral("x")),
                { { QStringLiteral("<Descritor>"), QStringLiteral("<Descritor") + declara },
                    { QStringLiteral("<ContasCorrentes>"),
                        QStringLiteral("<ContasCorrentes") + declara } }) },
        { "the auxiliary one bound on the root to xsi", auxiliarComo(QStringLiteral("xsi")) },
        { "the auxiliary one bound on the root to cadc", auxiliarComo(QStringLiteral("cadc")) },
        { "the auxiliary one bound on the root to a letter beyond ASCII",
            auxiliarComo(QString(QChar(0xF1))) },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QString outros
            = copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("outros.xml"), c.troca);
        DialogService::clearHistory();
        ASSERT_TRUE(carrega(outros, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(linhas(), esperadas);
    }
}

} // namespace

/*
 * Sets up the databases, folders and dialog answers a loader test starts from, and drives the
 * loader through the calls its form makes. The constructor fills the tables, but the loader itself
 * is created by the first dm() call, so a test can still change rows before anything is opened.
 * carrega and exclui both end in Confirma with an Escolha. What the user would have seen is then
 * read from the dialog history, and what was stored from the tables of base.
 */
#include "cargatestbase.h"

#include "import/tabelascarga.h"

#include <QDate>
#include <QDir>
#include <QFile>

CargaTest::CargaTest()
    : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                  QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("import") },
          { QStringLiteral("pcasp") })
{
    // The variable belongs to the whole process, so the destructor unsets it again.
    qputenv("TRESKA_CONFIG_DIR", m_config.path().toUtf8());
    QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QByteArray("[PATH]\r\nXSDOFICIAL=") + QByteArray(TRESKA_IMPORT_TEST_DATA "/xsdoficial") + "\r\n");
    ini.close();
    base.insert("CADCLI",
        { { "MEXER", "2024" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
            { "CLNT1", "PREFEITURA" }, { "CONSIDERA_ANOANT", "S" } });
    base.insert("TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "TIPO", 2 }, { "CODTRESKA", 10 } });
    base.insert("TABEMPRESA", { { "EMPRESA", 5 }, { "NOME", "CÂMARA" }, { "TIPO", 2 }, { "CODTRESKA", 20 } });
    base.insert("TABEMPRESA",
        { { "EMPRESA", 6 }, { "NOME", "AUTARQUIA" }, { "TIPO", 8 }, { "CODTRESKA", 30 }, { "INCORPORADO", "S" } });
    base.insert("TABEMPRESA", { { "EMPRESA", 7 }, { "NOME", "SEM CÓDIGO" }, { "TIPO", 2 } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.1" } });
    plano.insert("VERSAO", { { "VERSAO", 2120 } });
    // The lambda reads respostas at the time of each dialog, so a test can add answers after
    // construction. The map is walked in key order and the first matching prefix wins: of "Erro"
    // and "Erro ao", the shorter one answers.
    m_respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
        for (const auto &[prefixo, resultado] : respostas)
            if (r.text.startsWith(prefixo))
                return resultado;
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    // The history is shared by all fixtures; without this, textos() and mostrou() could find texts
    // of an earlier test.
    DialogService::clearHistory();
}

CargaTest::~CargaTest()
{
    // As a member, m_carga would otherwise be destroyed after this body, when the variable is
    // already unset. The loader goes first, then the data module it was created after.
    m_carga.reset();
    m_dm.reset();
    qunsetenv("TRESKA_CONFIG_DIR");
}

TdmCarregaXML &CargaTest::dm()
{
    // Module and loader are made once. Later calls return the same object, so a flag such as
    // XMLANTERIOR stays set for the rest of the test.
    if (!m_carga) {
        mainModule(2024);
        m_carga = std::make_unique<TdmCarregaXML>();
    }
    return *m_carga;
}

QString CargaTest::copia(const QString &amostra, const QString &nome, const std::map<QString, QString> &troca)
{
    // mid(8) drops the eight characters of "gerador/", so "gerador/a.xml" is read as "a.xml" in
    // the generator's folder.
    const QString origem = amostra.startsWith(QLatin1String("gerador/"))
        ? QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/") + amostra.mid(8)
        : QStringLiteral(TRESKA_IMPORT_TEST_DATA "/") + amostra;
    QFile f(origem);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << origem.toStdString();
    QString texto = QString::fromLatin1(f.readAll());
    // Pairs apply in key order, each to every occurrence and to the text the earlier pairs left.
    for (const auto &[de, para] : troca)
        texto.replace(de, para);
    return escreve(nome, texto.toLatin1());
}

QString CargaTest::escreve(const QString &nome, const QByteArray &texto)
{
    const QString destino = m_arquivos.filePath(nome);
    // The name may hold a subfolder, which is created first. A second write under the same name
    // replaces the file.
    QDir().mkpath(QFileInfo(destino).path());
    QFile f(destino);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
    return destino;
}

TdmCarregaXML::Escolha CargaTest::escolha(
    const QString &operacao, int tipo, int mes, const QString &entidade, const QString &arquivo)
{
    TdmCarregaXML::Escolha e;
    e.OPERACAO = operacao;
    e.tipo = tipo;
    e.mes = mes;
    e.entidade = entidade;
    e.nomeEntidade = QStringLiteral("CÂMARA");
    e.arquivo = arquivo;
    return e;
}

bool CargaTest::carrega(const QString &arquivo, int tipo, int mes, const QString &entidade)
{
    // As the form does: a file that cannot be rewritten is reported, and the run still validates it.
    try {
        dm().EscolheArquivo(arquivo);
    } catch (const std::exception &e) {
        MensagemDlg(QString::fromUtf8(e.what()), Dlg::Error, Dlg::Ok);
    }
    return dm().Confirma(escolha(QStringLiteral("I"), tipo, mes, entidade, arquivo));
}

bool CargaTest::exclui(int tipo, int mes, const QString &entidade)
{
    return dm().Confirma(escolha(QStringLiteral("E"), tipo, mes, entidade, QString()));
}

QStringList CargaTest::textos() const
{
    QStringList t;
    for (const DialogRequest &r : DialogService::history())
        t << r.text;
    return t;
}

bool CargaTest::mostrou(const QString &prefixo) const
{
    for (const DialogRequest &r : DialogService::history())
        if (r.text.startsWith(prefixo))
            return true;
    return false;
}

void CargaTest::recusaContaBancaria(const QString &conta)
{
    // Exception and trigger have fixed names, so a second call on the same database would collide
    // with the first.
    base.connection().exec(QStringLiteral("CREATE EXCEPTION E_CONTA_RECUSADA 'conta recusada'"));
    base.connection().exec(
        QStringLiteral("CREATE TRIGGER ADP_CCR_BANCARIO_RECUSA FOR ADP_CCR_BANCARIO ACTIVE BEFORE "
                       "INSERT AS BEGIN IF (NEW.CONTACORRENTE = '%1') THEN EXCEPTION "
                       "E_CONTA_RECUSADA; END")
            .arg(conta));
}

qint64 CargaTest::linhasTotais()
{
    qint64 n = base.count(QStringLiteral("DESCRITOR")) + base.count(QStringLiteral("CONPLA_TCE_MES"))
        + base.count(QStringLiteral("MSC_DEPARA_FONTE")) + base.count(QStringLiteral("MSC_DEPARA_CATEC"));
    // The tables come from the loader's own lists, so a kind added there is counted here too.
    for (const auto &t : carga::TiposCadastro())
        n += base.count(QString::fromLatin1(t.tabela));
    for (const auto &t : carga::TiposCorrentes())
        n += base.count(QString::fromLatin1(t.tabela));
    return n;
}

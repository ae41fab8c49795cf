/*
 * Seeds the databases in the constructor, hands tests a data module wired to the fixture's own
 * widgets, and reads back what a run left in the temporary folder. A test calls mensais() first,
 * runs a builder on the result, then checks the file with expectGolden() or the messages with
 * log() and caixas(). The creation date is static state shared with other tests, so the destructor
 * puts the real clock back.
 */
#include "documentfixture.h"

#include "monthly/generator/documentomensal.h"
#include "shell/generalfunctions.h"
#include "support/goldenfile.h"

#include <libxml/parser.h>

#include <QDir>
#include <QFile>

namespace {

QByteArray semVersao(QByteArray bytes)
{
    const QByteArray marca = "TRESKA GERADOR XML - VERSAO ";
    const qsizetype i = bytes.indexOf(marca);
    if (i >= 0) {
        const qsizetype fim = bytes.indexOf("-->", i);
        bytes.replace(i, fim - i, "TRESKA GERADOR XML - VERSAO @VERSAO@");
    }
    return bytes;
}

} // namespace

bool bemFormado(const QByteArray &bytes)
{
    xmlDoc *d = xmlReadMemory(bytes.constData(), int(bytes.size()), "documento.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    const bool ok = d != nullptr;
    // xmlFreeDoc accepts null, so a failed parse needs no branch of its own.
    xmlFreeDoc(d);
    return ok;
}

DocumentFixture::DocumentFixture()
    : fixture::MainDataModule({QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                               QStringLiteral("monthly"), QStringLiteral("pension"), QStringLiteral("reconciliation")},
                              {QStringLiteral("pcasp")})
{
    base.insert("CADCLI", {{"MEXER", "2021"}, {"CGC", "12.345.678/0001-95"}, {"EMPRESA", 1}, {"EST", "SP"},
                           {"CLNT1", "PREFEITURA"}, {"ADP_TIPOBALANC", "N"}, {"PCASP", "S"}, {"CONTATCE", "S"}});
    base.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}, {"CODTRESKA", 10}, {"GERA_TRESKA", "S"}});
    base.insert("TABEMPRESA", {{"EMPRESA", 2}, {"NOME", "INSTITUTO"}, {"CODTRESKA", 10}, {"GERA_TRESKA", "S"}});
    base.insert("TABEMPRESA", {{"EMPRESA", 3}, {"NOME", "CÂMARA"}, {"CODTRESKA", 11}, {"GERA_TRESKA", "S"}});
    base.insert("VERSAO", {{"SCRIPT", 15702}, {"VERSAO", "2021.03.1"}});
    plano.insert("VERSAO", {{"VERSAO", 2120}});
    DocumentoMensal::Hoje = [] { return QDate(2021, 5, 10); };
    DialogService::clearHistory();
}

DocumentFixture::~DocumentFixture()
{
    DocumentoMensal::Hoje = [] { return QDate::currentDate(); };
    m_mensais.reset();
}

// The module and its widget links are made once, so a second call in a test keeps the earlier log
// and file rows; the run settings below are set again on each call.
TdmMensais &DocumentFixture::mensais(int mes, int ano)
{
    mainModule(ano);
    if (!m_mensais) {
        m_mensais = std::make_unique<TdmMensais>();
        m_mensais->PreparaExecucao();
        memo.clear();
        arquivos.clear();
        m_mensais->tela.Memo1 = &memo;
        m_mensais->tela.lstArqs = &arquivos;
        m_mensais->tela.lblarqatu = &rotulo;
    }
    TdmMensais &dm = *m_mensais;
    dm.ENTIDADE = QStringLiteral("1");
    dm.Ano = QString::number(ano);
    dm.CAM = saida.path() + QLatin1Char('/');
    dm.TCE = QStringLiteral("4530");
    dm.SIAFI = QStringLiteral("3550308");
    // The combo index counts from zero: month 5 is index 4.
    dm.ComboMesIndex = mes - 1;
    dm.SCHEMA_FUNDO_CAD = QStringLiteral("TRESKA_CADASTRO_FUNDOS_INVESTIMENTO_2019_A");
    dm.SCHEMA_FUNDO_MOV = QStringLiteral("TRESKA_FUNDOS_INVESTIMENTO_2015_A");
    dm.SCHEMA_FUNDO_REC_PREV = QStringLiteral("TRESKA_DRPR_2020_A");
    dm.SCHEMA_RENTABILIDADE_PREV = QStringLiteral("TRESKA_DREI_2020_A");
    dm.SCHEMA_CADASTRO_PARC_RPPS = QStringLiteral("TRESKA_CADASTRO_PARCELAMENTOS_RPPS_2021_A");
    dm.SCHEMA_MOVIMENTO_PARC_RPPS = QStringLiteral("TRESKA_PARCELAMENTOS_RPPS_2021_A");
    dm.SCHEMA_CONCILIA_MENSAL = QStringLiteral("TRESKA_CONCILIACOESBANCARIASMENSAIS_2013_A");
    return dm;
}

// An unreadable file and an empty one both give empty bytes; existe() tells a missing file apart.
QByteArray DocumentFixture::arquivo(const QString &nome) const
{
    QFile f(QDir(saida.path()).filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool DocumentFixture::existe(const QString &nome) const
{
    return QFile::exists(QDir(saida.path()).filePath(nome));
}

void DocumentFixture::expectGolden(const QString &nome, const QString &golden) const
{
    const QByteArray bytes = arquivo(nome);
    // A fatal assertion leaves only this function; the calling test goes on.
    ASSERT_FALSE(bytes.isEmpty()) << "missing output " << nome.toStdString();
    const QByteArray atual = semVersao(bytes);
    const QString caminho = QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/") + golden;
    // A rewritten golden file is reported as a failure, so a run that rewrites cannot pass
    // unnoticed.
    if (const QString escrito = goldenfile::rewriteOnRequest(caminho, atual); !escrito.isEmpty())
        ADD_FAILURE() << escrito.toStdString();
    QFile g(caminho);
    const QByteArray esperado = g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    EXPECT_TRUE(atual == esperado) << goldenfile::difference(atual, esperado, caminho).toStdString();
    // Checks the bytes as written, not the masked copy.
    EXPECT_TRUE(bemFormado(bytes)) << nome.toStdString() << " is not well-formed";
}

QStringList DocumentFixture::log() const
{
    // Empty until mensais() has made the module.
    return m_mensais ? m_mensais->LinhasMemo() : QStringList();
}

QStringList DocumentFixture::caixas() const
{
    QStringList r;
    for (const DialogRequest &d : DialogService::history())
        r << d.text;
    return r;
}

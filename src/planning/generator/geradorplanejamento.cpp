/*
 * Supplies the steps that planning generators share: log rows and their states, queries on the
 * module's QrGeral, court code look-ups, the document header and the final write. A generator runs
 * its body inside guarda, where criaDocumento fills m_doc and m_arquivo, the sections add their
 * nodes and grava writes the file and releases the document. So grava must follow criaDocumento,
 * and nothing may use m_doc after it. State changes go to the current log row, which is why a
 * section calls Insere before it sets its outcome.
 */
#include "planning/generator/geradorplanejamento.h"

#include "db/error.h"
#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"
#include "shell/gravaxmlformatado.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace DocumentosPlanejamento {
// The three flags are ciclo, anoInicio and mes. With ciclo set, criaDocumento runs the plan-start
// query and adds the budget cycle to the descriptor when it finds one.
const TDocumentoPlanejamento Cadastro{
    "CadastroPlanejamento", "PLAN-CADASTRO", "CADASTRO_PLANEJAMENTO", "CADASTRO_PLANEJAMENTO", true, false, false};
// Shares its root element with Cadastro. criaDocumento compares the address of this very object to
// put 2019 in place of the run's year, so pass the object itself; a copy would get the run's year.
const TDocumentoPlanejamento CadastroODS{"CadastroPlanejamento", "PLAN-CADASTRO-ODS", "CADASTRO_PLANEJAMENTO_ODS",
    "CADASTRO_PLANEJAMENTO_ODS", true, false, false};
const TDocumentoPlanejamento PPAInicial{"PPAInicial", "PLAN-PPA-INICIAL", "PPA_INICIAL", "", false, true, false};
const TDocumentoPlanejamento PPAAtual{"PPAAtualizado", "PLAN-PPA-ATUALIZADO", "PPA_ATUALIZADO", "", false, true, true};
// With ciclo and anoInicio both false, criaDocumento skips the plan-start query for the LDO and
// LOA rows. The updated ones set mes, so their caller must pass the closing month.
const TDocumentoPlanejamento LDOInicial{"LDOInicial", "PLAN-LDO-INICIAL", "LDO_INICIAL", "", false, false, false};
const TDocumentoPlanejamento LDOAtual{"LDOAtualizada", "PLAN-LDO-ATUALIZADA", "LDO_ATUALIZADA", "", false, false, true};
const TDocumentoPlanejamento LOAInicial{"LOAInicial", "PLAN-LOA-INICIAL", "LOA_INICIAL", "", false, false, false};
const TDocumentoPlanejamento LOAAtual{"LOAAtualizada", "PLAN-LOA-ATUALIZADA", "LOA_ATUALIZADA", "", false, false, true};
} // namespace DocumentosPlanejamento

namespace {

const QString Xsi = u"http://www.w3.org/2001/XMLSchema-instance"_s;

void aviso(const QString &texto)
{
    DialogService::show({TituloAtencao(), texto, {}, Dlg::Warning, Dlg::Ok, 0});
}

} // namespace

QString TextoExcecao(const std::exception &e)
{
    return TextoErroUsuario(e);
}

std::function<QDate()> TGeradorPlanejamento::Hoje = [] { return QDate::currentDate(); };

// The context is copied, so later changes in the run do not reach this generator. The module and
// the output are held by reference and must outlive it.
TGeradorPlanejamento::TGeradorPlanejamento(TdmInicial &modulo, SaidaGeracao &saidaGeracao,
    const TContextoPlanejamento &contextoRun, std::function<bool()> cancelado)
    : dm(modulo)
    , saida(saidaGeracao)
    , contexto(contextoRun)
    , m_cancelado(std::move(cancelado))
{ }

TGeradorPlanejamento::~TGeradorPlanejamento() = default;

void TGeradorPlanejamento::Insere(const QString &Descricao, int registros)
{
    saida.AtualizaProgresso(0, registros, false);
    saida.AdicionaArquivoLista(Descricao, registros);
    estado(EstadoRecuperando);
}

void TGeradorPlanejamento::sql(const QString &Descricao, const QString &S)
{
    sql(Descricao, [&] {
        dm.QrGeral->setCommandText(S);
        saida.processaMensagens();
        dm.QrGeral->open();
    });
}

void TGeradorPlanejamento::sql(const QString &Descricao, const std::function<void()> &abre)
{
    // The row is inserted after abre because its record count comes from the opened set. A failure
    // is swallowed here and the method returns normally, so a caller must check that QrGeral is
    // active before it reads.
    try {
        dm.QrGeral->close();
        abre();
        Insere(Descricao, dm.QrGeral->recordCount());
        estado(EstadoPreenchendo);
    } catch (const std::exception &e) {
        estado(EstadoErro);
        linhaErro(u"ERRO: "_s + TextoExcecao(e));
        aviso(TextoExcecao(e));
    }
}

namespace {

// The court code of `codigo` in a look-up set; 0 and the error line "<Origem>-> <rotulo><codigo> NÃO
// ENCONTRADA..." when it is not there.
int codigoTce(ClientDataSet *cds, const QString &campo, const QString &codigo, const QString &rotulo,
    const std::function<void(const QString &)> &linhaErro)
{
    // The look-up set is opened on first use and stays open for later calls.
    if (!cds->isActive())
        cds->open();
    if (!cds->locate(campo, codigo.trimmed())) {
        linhaErro(rotulo + codigo + u" NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS"_s);
        return 0;
    }
    // A row whose CODTRESKA is null also gives 0, but with no error line, so 0 alone does not tell
    // the caller which case it was.
    const db::Field f = cds->field(u"CODTRESKA"_s);
    return f.isNull() ? 0 : f.asInt();
}

} // namespace

// With Origem "LOA" and an unknown code 05 the memo line begins "LOA-> UO:05 NÃO ENCONTRADA".
int TGeradorPlanejamento::RETORNA_UO(const QString &codigo, const QString &Origem)
{
    return codigoTce(dm.CDS_UO, u"UO"_s, codigo, Origem + u"-> UO:"_s, [this](const QString &l) { linhaErro(l); });
}

int TGeradorPlanejamento::RETORNA_UE(const QString &codigo, const QString &Origem)
{
    return codigoTce(dm.CDS_UE, u"CODLO"_s, codigo, Origem + u"-> UE "_s, [this](const QString &l) { linhaErro(l); });
}

QString TGeradorPlanejamento::caminho(const QString &arquivo) const
{
    // The folder is joined as a path: a folder without a final separator keeps the file inside it.
    return QDir(contexto.pasta).filePath(arquivo);
}

QString TGeradorPlanejamento::NamespacePlanejamento()
{
    return BaseNamespaceTribunal + u"/treska/xml/planejamento"_s;
}

QString TGeradorPlanejamento::CicloOrcamento(const QString &anoInicio)
{
    static const struct
    {
        int de, ate;
        const char *ciclo;
    } ciclos[] = {{2006, 2009, "1"}, {2010, 2013, "2"}, {2014, 2017, "3"}, {2018, 2021, "4"}};
    bool ok = false;
    const int ano = anoInicio.toInt(&ok);
    // The length test rejects text that converts but is not a plain four-digit year, such as
    // "02014". "2016" falls in 2014 to 2017 and gives "3"; "2022" matches no range and gives an
    // empty text, for which criaDocumento leaves the cycle out.
    if (!ok || anoInicio.size() != 4)
        return {};
    for (const auto &c : ciclos)
        if (ano >= c.de && ano <= c.ate)
            return QString::fromLatin1(c.ciclo);
    return {};
}

TSaidaVerificacao TGeradorPlanejamento::verificacao()
{
    return {[this](int linha, int imagem) {
                // alteraEstado works on the current row, so the index is switched to the checked
                // row and then put back; otherwise the caller's next state would land on the wrong
                // row.
                const int atual = saida.ItemArquivoAtual;
                saida.ItemArquivoAtual = linha;
                saida.alteraEstado(imagem);
                saida.ItemArquivoAtual = atual;
            },
        [this](const QString &linha) { linhaErro(linha); }};
}

void TGeradorPlanejamento::verificaCancelamento()
{
    // An empty std::function throws when called, so a generator built without a cancel test is let
    // through first.
    if (m_cancelado && m_cancelado())
        throw SilentAbort();
}

void TGeradorPlanejamento::cabecalho(xmlbind::TXMLNode &raiz, const TDocumentoPlanejamento &linha)
{
    m_doc->SetVersion(u"1.0"_s);
    m_doc->SetEncoding(u"ISO-8859-1"_s);
    m_doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    const QString proprio = NamespacePlanejamento();
    raiz.DeclareNamespace(QString(), proprio);
    raiz.DeclareNamespace(u"aux"_s, BaseNamespaceTribunal + u"/treska/xml/auxiliar"_s);
    raiz.DeclareNamespace(u"gen"_s, BaseNamespaceTribunal + u"/treska/xml/generico"_s);
    // The schema-instance prefix is declared where its attribute is.
    raiz.DeclareNamespace(u"xsi"_s, Xsi);
    // schemaLocation is a pair of namespace and file parted by a space, hence the blank before the
    // relative path. The namespace must equal the default one declared above.
    raiz.SetAttributeNS(u"xsi:schemaLocation"_s, Xsi,
        proprio + u" ../pecasplanejamento/"_s + NomesXSD.value(QString::fromLatin1(linha.chaveEsquema)) + u".XSD"_s);
}

QString TGeradorPlanejamento::anoInicioPPA()
{
    ClientDataSet &q = DM->QrAux;
    q.close();
    q.setCommandText(u"SELECT * FROM PPA_CADASTRO WHERE MODULO = 'PPA' AND TIPO_LANC = 'NV'"_s);
    q.open();
    // No plan record gives an empty year: the cycle is then omitted, while a document with
    // anoInicio receives the empty text.
    if (q.isEmpty())
        return {};
    q.first();
    return q.field(u"ANOINI"_s).asString();
}

void TGeradorPlanejamento::grava(const TDocumentoPlanejamento &linha)
{
    const QString arquivo = caminho(m_arquivo);
    GravaXMLFormatado(m_doc->XML(), arquivo, QString::fromLatin1(linha.chaveGravacao));
    // Set after the writer returns, so a failed write leaves arquivoGravado as it was.
    m_gravado = arquivo;
    m_doc.reset();
}

void TGeradorPlanejamento::guarda(const std::function<void()> &corpo)
{
    // Handlers are tried in order, so FileCreateError must stay ahead of std::exception. Both
    // paths drop the half-built document.
    try {
        corpo();
    } catch (const FileCreateError &) {
        // The run tells it and decides whether its later documents are tried.
        m_doc.reset();
        throw;
    } catch (const std::exception &e) {
        m_doc.reset();
        estado(EstadoErro);
        linhaErro(u"ERRO: "_s + TextoExcecao(e));
        aviso(TextoExcecao(e));
    }
}

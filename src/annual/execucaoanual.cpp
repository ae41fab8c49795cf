/*
 * Runs the annual generation: checks the request and the settings, runs the ticked items one after
 * the other, and closes with the end box. executa drives it all; verifica must succeed first,
 * since it fills the run fields (year, folder, entity, codes) that the later steps read. Progress
 * and errors go to the SaidaGeracao log, whose memo also feeds the end box. The look-ups share the
 * one dataset DM->CdsAux, so each copies what it needs and closes it before returning. A cancel
 * travels as a SilentAbort exception from verificaCancelamento up to executa.
 */
#include "annual/execucaoanual.h"
#include "db/error.h"

#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/cancelamento.h"
#include "shell/dialogservice.h"
#include "shell/falhaarquivo.h"
#include "shell/fimexecucao.h"
#include "shell/generalfunctions.h"
#include "shell/gravaxmlformatado.h"
#include "shell/inifile.h"
#include "shell/shellexceptions.h"
#include "shell/sqldataset.h"
#include "shell/tdm.h"
#include "ui/frmaguarde.h"
#include "ui/frmvisualizadorxml.h"
#include "ui/waitbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void caixa(const QString &texto, int tipo = Dlg::Warning)
{
    DialogService::show({TituloAtencao(), texto, {}, tipo, Dlg::Ok, 0});
}

// Starts at FROM so that callers add their own columns and order. The condition ends in a bare OR:
// a further AND appended to it would bind to the second half only, which is why LocalizaGeradora
// writes its own with parentheses. CADCLI must give at most one row, as its subquery is compared
// with "=".
const QString Geradoras = u"FROM TABEMPRESA T WHERE T.GERA_TRESKA = 'S' OR T.EMPRESA = (SELECT C.EMPRESA FROM CADCLI C)"_s;

} // namespace

// Shared by all runs, so a replacement stays in force until it is set back.
std::function<QDate()> TExecucaoAnual::Hoje = [] { return QDate::currentDate(); };

// Both objects are kept by reference and must outlive this one.
TExecucaoAnual::TExecucaoAnual(TdmAuxiliar &dm, SaidaGeracao &saida)
    : m_dm(dm)
    , m_saida(saida)
{ }

// The texts are static because a reference is returned. A type other than 0 or 1, such as the
// initial -1, gives the empty text.
const QString &TExecucaoAnual::tipoTexto() const
{
    static const QString textos[] = {u"ISOLADO"_s, u"CONJUNTO"_s, QString()};
    return textos[tipo == 0 ? 0 : tipo == 1 ? 1 : 2];
}

// Sorted by name for picking from a dialog, while EntidadesGeradoras sorts the same rows by code.
QString TExecucaoAnual::ComandoGeradoras()
{
    return u"SELECT T.EMPRESA, T.NOME "_s + Geradoras + u" ORDER BY T.NOME"_s;
}

QList<TEntidadeAnual> TExecucaoAnual::EntidadesGeradoras()
{
    ClientDataSet &q = DM->CdsAux;
    q.close();
    q.setCommandText(u"SELECT T.EMPRESA, T.NOME "_s + Geradoras + u" ORDER BY T.EMPRESA"_s);
    q.open();
    QList<TEntidadeAnual> lista;
    for (q.first(); !q.eof(); q.next())
        lista.append({q.field(u"EMPRESA"_s).asInt(), q.field(u"NOME"_s).asString()});
    q.close();
    return lista;
}

// Reads the first row only and gives nullopt when there is none. The parameters are set after the
// command text because they belong to it.
std::optional<TEntidadeAnual> TExecucaoAnual::umaEntidade(const QString &sql, const QVariantMap &valores)
{
    ClientDataSet &q = DM->CdsAux;
    q.close();
    q.setCommandText(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    std::optional<TEntidadeAnual> r;
    if (!q.isEmpty())
        r = TEntidadeAnual{q.field(u"EMPRESA"_s).asInt(), q.field(u"NOME"_s).asString()};
    q.close();
    return r;
}

// Blanks around the code are accepted: " 12 " looks up 12. An empty or non-numeric text gives
// nullopt without touching the database.
std::optional<TEntidadeAnual> TExecucaoAnual::LocalizaGeradora(const QString &codigo)
{
    bool ok = false;
    const int empresa = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return umaEntidade(u"SELECT T.EMPRESA, T.NOME FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA AND (T.GERA_TRESKA = 'S' "
                       u"OR T.EMPRESA = (SELECT C.EMPRESA FROM CADCLI C))"_s,
        {{u"EMPRESA"_s, empresa}});
}

std::optional<TEntidadeAnual> TExecucaoAnual::EntidadeCliente()
{
    return umaEntidade(
        u"SELECT T.EMPRESA, T.NOME FROM TABEMPRESA T WHERE T.EMPRESA = (SELECT C.EMPRESA FROM CADCLI C)"_s);
}

// The file's own namespace is declared twice, as the default and under its prefix, so both
// prefixed and plain names resolve to it.
void TExecucaoAnual::cabecalho(xmlbind::TXMLDocument &doc, xmlbind::TXMLNode &raiz, const QString &prefixo,
    const QString &caminho, const QString &chaveEsquema)
{
    static const QString Xsi = u"http://www.w3.org/2001/XMLSchema-instance"_s;
    doc.SetVersion(u"1.0"_s);
    doc.SetEncoding(u"ISO-8859-1"_s);
    doc.SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    const QString proprio = BaseNamespaceTribunal + u"/treska/xml/"_s + caminho;
    raiz.DeclareNamespace(QString(), proprio);
    raiz.DeclareNamespace(u"gen"_s, BaseNamespaceTribunal + u"/treska/xml/generico"_s);
    raiz.DeclareNamespace(prefixo, proprio);
    raiz.DeclareNamespace(u"xs"_s, u"http://www.w3.org/2001/XMLSchema"_s);
    raiz.DeclareNamespace(u"xsi"_s, Xsi);
    // schemaLocation is a pair, the namespace and then the path of its schema, separated by one
    // blank. The attribute uses the same Xsi constant as the declaration above, so the xsi prefix
    // resolves.
    raiz.SetAttributeNS(u"xsi:schemaLocation"_s, Xsi,
        proprio + u" ../"_s + caminho + u'/' + NomesXSD.value(chaveEsquema) + u".XSD"_s);
}

// Writes the log row first and moves the total bar by one; the print set comes after and only
// while m_imprime is on. ENTXML holds the current heading, which later lines carry too so that
// they can be grouped under it.
void TExecucaoAnual::Insere(const QString &Descricao)
{
    m_saida.AdicionaArquivoLista(Descricao, m_saida.total());
    i = m_saida.ItemArquivoAtual;
    avancaTotal();
    if (!m_imprime || Descricao.contains(u"Descritor"_s))
        return;
    ClientDataSet &imp = m_dm.CdsImp;
    const bool entidade = Descricao.contains(u"Entidade:"_s);
    // Only the first 30 characters decide whether the heading is new: one that comes back with a
    // different ending keeps the form first seen.
    if (entidade && Descricao.left(30) != ENTXML.left(30))
        ENTXML = Descricao;
    imp.append();
    imp.setValue(u"Entidade"_s, ENTXML.left(155));
    // A heading row leaves Descr unset, and LinhasImpressao then prints the heading with no line
    // below it.
    if (!entidade)
        imp.setValue(u"Descr"_s, Descricao.left(255));
    imp.post();
    imp.setIndexFieldNames(u"Entidade"_s);
}

// Prints a heading whenever Entidade changes, so it relies on the index that Insere sets to bring
// equal headings together. Rows (A, empty), (A, x), (B, y) give A, x, B, y. The cursor of CdsImp
// is left at the end.
QStringList TExecucaoAnual::LinhasImpressao()
{
    ClientDataSet &imp = m_dm.CdsImp;
    QStringList linhas;
    if (!imp.isActive())
        return linhas;
    QString atual;
    // Needed for a first row with an empty heading, which would otherwise equal the initial value
    // of atual and be skipped.
    bool primeira = true;
    for (imp.first(); !imp.eof(); imp.next()) {
        const QString entidade = imp.field(u"Entidade"_s).asString();
        if (primeira || entidade != atual) {
            linhas << entidade;
            atual = entidade;
            primeira = false;
        }
        const QString descricao = imp.field(u"Descr"_s).asString();
        if (!descricao.isEmpty())
            linhas << descricao;
    }
    return linhas;
}

void TExecucaoAnual::erro(const QString &linha)
{
    m_saida.adicionaLinhaMemo(linha);
}

// More rows may come than the bar has steps, so it stops at its maximum. The QPointer turns null
// if the form destroys the bar.
void TExecucaoAnual::avancaTotal()
{
    if (Progtotal)
        Progtotal->setValue(qMin(Progtotal->value() + 1, Progtotal->maximum()));
}

// Pending events are processed first, because the click on the cancel button can set Tag only
// then. Throwing unwinds the generator from any depth, and executa ends the run quietly.
void TExecucaoAnual::verificaCancelamento()
{
    m_saida.processaMensagens();
    if (CancelamentoConfirmado(Tag, m_cancelaConfirmado))
        throw SilentAbort();
}

void TExecucaoAnual::para(const QString &mensagem)
{
    caixa(mensagem);
}

int TExecucaoAnual::cliente() const
{
    return DM->QrCliente.field(u"EMPRESA"_s).asInt();
}

// Only the grouped text has the :CLIENTE parameter. Example: client 1 and entity 2 share code 10,
// entities 3 and 4 share code 20, and 5 has no code. The result is 1, 3 and 5: 2 gives way to the
// client, 4 to the lower number, and a row without a code is always kept.
QString TExecucaoAnual::EntidadesConjunto(bool agrupado)
{
    if (!agrupado)
        return u"SELECT T.* FROM TABEMPRESA T ORDER BY T.EMPRESA"_s;
    // One row per court code: the client's own row for its code, else the first entity of the code.
    return u"SELECT T.* FROM TABEMPRESA T WHERE T.CODTRESKA IS NULL OR T.EMPRESA = :CLIENTE OR (NOT EXISTS (SELECT 1 "
           u"FROM TABEMPRESA C WHERE C.EMPRESA = :CLIENTE AND C.CODTRESKA = T.CODTRESKA) AND T.EMPRESA = (SELECT "
           u"MIN(Z.EMPRESA) FROM TABEMPRESA Z WHERE Z.CODTRESKA = T.CODTRESKA)) ORDER BY T.EMPRESA"_s;
}

int TExecucaoAnual::entidadeDescritor()
{
    ClientDataSet &q = DM->CdsAux;
    q.close();
    // A joint package takes the lowest EMPRESA among the matches, with no preference for the
    // client: if the client is 5 and entity 2 has GERA_TRESKA "S", the code is that of 2.
    if (tipo == 1) {
        q.setCommandText(u"SELECT FIRST 1 T.CODTRESKA FROM TABEMPRESA T WHERE T.EMPRESA = :CLIENTE OR T.TIPO = 1 OR "
                         u"T.GERA_TRESKA = 'S' ORDER BY T.EMPRESA"_s);
        q.setParam(u"CLIENTE"_s, cliente());
    } else {
        if (ENTIDADE.trimmed().isEmpty())
            return 0;
        q.setCommandText(u"SELECT T.CODTRESKA FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA"_s);
        q.setParam(u"EMPRESA"_s, ENTIDADE.trimmed().toInt());
    }
    q.open();
    const int codigo = q.isEmpty() ? 0 : q.field(u"CODTRESKA"_s).asInt();
    q.close();
    return codigo;
}

// The wait box lives as long as this scope, so it also goes away when writing fails.
void TExecucaoAnual::grava(const QStringList &linhas, const QString &arquivo)
{
    WaitBox espera(u"Salvando Arquivo..."_s, &m_dm);
    const QString caminho = QDir(pasta).filePath(arquivo);
    try {
        // The writer puts the new file in place only once it is whole: a failure keeps the old one.
        GravaXMLFormatado(linhas, caminho, QString());
    } catch (const std::exception &e) {
        // The cause chooses the box: a file error is told by the run's end box with its reason; the
        // collector holding the file is the likely cause only of a file in use.
        MostraAvisoFalhaGravacao(e);
        // Rethrowing the same exception keeps its type, which geraItem needs to tell a
        // FileCreateError from other errors.
        throw;
    }
}

// A joint run has no ENTIDADE, so the current entity is then derived from the court code. The
// look-up passes through DM->CdsAux, so the caller must not be reading from that dataset.
bool TExecucaoAnual::mantidoOutraEntidade(const QString &arquivo, int entidade)
{
    const auto local = [this](const QString &codigo) { return entidadeLocal(codigo); };
    const QString codigo = QString::number(entidade);
    const QString atual = ENTIDADE.isEmpty() ? QString::number(local(codigo)) : ENTIDADE;
    const std::optional<QString> outra
        = MantemArquivoOutraEntidade(QDir(pasta).filePath(arquivo), codigo, atual, local);
    if (!outra)
        return false;
    Insere(u"Mantido o arquivo da entidade "_s + *outra);
    estado(EstadoMantido);
    return true;
}

// Several entities can share a court code: one with TIPO 1 wins, then the lowest number. With
// entities 4 (TIPO 2) and 7 (TIPO 1) the answer is 7.
int TExecucaoAnual::entidadeLocal(const QString &codigo)
{
    bool ok = false;
    const int c = codigo.toInt(&ok);
    if (!ok)
        return 0;
    ClientDataSet &q = DM->CdsAux;
    q.close();
    q.setCommandText(u"SELECT FIRST 1 T.EMPRESA FROM TABEMPRESA T WHERE T.CODTRESKA = :CODIGO ORDER BY CASE WHEN "
                     u"T.TIPO = 1 THEN 0 ELSE 1 END, T.EMPRESA"_s);
    q.setParam(u"CODIGO"_s, c);
    q.open();
    const int empresa = q.isEmpty() ? 0 : q.field(u"EMPRESA"_s).asInt();
    q.close();
    return empresa;
}

// Each failed check shows its own box and returns false, and executa then ends without generating.
// The fields are filled along the way, so after a false result they may be only partly set.
bool TExecucaoAnual::verifica(const TPedidoAnual &pedido)
{
    // Reopened so that the checks see the client row as it stands now, not as it was at an earlier
    // run.
    DM->QrCliente.close();
    DM->QrCliente.open();
    // The year is the first four characters of MEXER: "2023" gives the range 01.01.2023 to
    // 31.12.2023, and also the settings key DIR2023 read below.
    ANO = DM->QrCliente.field(u"MEXER"_s).asString().trimmed().left(4);
    DATAINI = u"01.01."_s + ANO;
    DATAFIM = u"31.12."_s + ANO;
    tipo = pedido.tipo;
    ENTIDADE = pedido.ENTIDADE.trimmed();
    if (tipo < 0) {
        para(u"Selecione o tipo de pacote a ser gerado!!!"_s);
        return false;
    }
    if (tipo == 0 && ENTIDADE.isEmpty()) {
        para(u"Selecione a Entidade para Gerar o Movimento Isolado!!!"_s);
        return false;
    }
    GERA_CODIGO_TRESKA = DM->QrCliente.field(u"ADP_TIPOBALANC"_s).asString() == u"G"_s;
    // A joint run has no chosen entity: a court code left from an earlier isolated run is not its own.
    CODTRESKA.clear();
    if (GERA_CODIGO_TRESKA && !ENTIDADE.isEmpty()) {
        ClientDataSet &q = DM->CdsAux;
        q.close();
        q.setCommandText(u"SELECT T.CODTRESKA FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA"_s);
        q.setParam(u"EMPRESA"_s, ENTIDADE.toInt());
        q.open();
        if (!q.isEmpty() && !q.field(u"CODTRESKA"_s).isNull())
            CODTRESKA = q.field(u"CODTRESKA"_s).asString();
        q.close();
    }
    {
        SqlDataSet &q = DM->QrAtualiza;
        q.close();
        // An entity may lack a court code only while it has no row in DESORC, DESDIS or DESCON;
        // one such row stops the whole run, whichever entity was chosen.
        q.setCommandText(u"SELECT FIRST 1 T.EMPRESA FROM TABEMPRESA T WHERE T.CODTRESKA IS NULL AND (EXISTS (SELECT 1 "
                         u"FROM DESORC X WHERE X.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM DESDIS X WHERE X.EMPRESA = "
                         u"T.EMPRESA) OR EXISTS (SELECT 1 FROM DESCON X WHERE X.EMPRESA = T.EMPRESA))"_s);
        q.open();
        const bool semCodigo = !q.isEmpty();
        q.close();
        if (semCodigo) {
            para(u"Existem empresas sem especificação do codigo treska fornecido pelo TCE. Entre na opção \"Configurações "
                 u"Iniciais\" e informe o codigo Treska de cada uma das entidades existentes!"_s);
            return false;
        }
    }
    const QString ini = ArquivoTreskaIni();
    pasta = IniFile::read(ini, CNPJCliente, u"DIR"_s + ANO).trimmed();
    // Takes characters 30 to 33 of the stored value. A value of 29 characters or fewer gives an
    // empty text, which the next test reports as not defined.
    SIAFI = IniFile::read(ini, CNPJCliente, u"SIAFI_CODIGO"_s).mid(29, 4);
    if (SIAFI.trimmed().isEmpty()) {
        para(u"O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!"_s);
        return false;
    }
    if (DM->QrCliente.field(u"EMPRESA"_s).isNull()) {
        para(u"A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu \"Parametros\" "
             u"\"Informações da Entidade\" e especifique a Entidade Contábil referente a este controle contábil!"_s);
        return false;
    }
    TCE = QString::number(m_dm.RETORNA_ENTIDADE(ENTIDADE));
    if (pasta.isEmpty()) {
        para(u"O diretório  onde serão salvos os arquivos XML não foi especificado! Entre na opção \"Configurações "
             u"Iniciais\" e  especifique!"_s);
        return false;
    }
    if (!DM->Diretorio(pasta, false)) {
        // "No" is the default button, and refusing or failing to create the folder ends the run in
        // the same way.
        const int r = DialogService::show({TituloAtencao(),
            u"O diretório "_s + pasta + u" onde serão salvos os arquivos XML não existe! Deseja criar?"_s, {},
            Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No});
        if (r != Dlg::ResultYes || !VerificaDiretorio(pasta, true)) {
            para(u"Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!"_s);
            return false;
        }
    }
    DiretorioSaida = pasta;
    m_saida.limpa();
    // Comes after the folder step, so a missing folder can already have been created when this
    // test stops the run.
    if (std::none_of(pedido.itens.begin(), pedido.itens.end(), [](bool b) { return b; })) {
        para(u"Nenhuma opção foi selecionada para Geração do XML!!!"_s);
        return false;
    }
    if (Progtotal)
        Progtotal->setValue(0);
    return true;
}

// The switch to page 1 is passed as a callback, which leaves its moment to FimExecucao.
void TExecucaoAnual::caixaFinal(FimExecucao &fim, bool cancelou, const QStringList &naoTentados)
{
    ResultadoExecucao r;
    r.naoTentados = naoTentados;
    r.tipo = TipoExecucao::Anual;
    r.log = m_saida.memo();
    r.cancelado = cancelou;
    r.pasta = pasta;
    fim.encerra(r, [this] { m_saida.mostraPagina(1); });
}

// The tick is tested first, so an item that was not ticked is never announced to documentos. A
// file error ends this item only and leaves the total bar as it is; any other exception goes up to
// executa.
void TExecucaoAnual::geraItem(const TPedidoAnual &pedido, int item, void (TExecucaoAnual::*passo)(),
    DocumentosExecucao &documentos)
{
    if (!pedido.itens[item] || !documentos.tenta(QString::fromUtf8(ItemAnual::Nomes[item])))
        return;
    try {
        (this->*passo)();
    } catch (const FileCreateError &e) {
        // A file error of the run, not one of the database: the end box tells it with its cause.
        m_saida.alteraEstado(SaidaGeracao::EstadoErro);
        m_saida.adicionaLinhaMemo(RegistraFalhaArquivo(e));
        return;
    }
    avancaTotal();
}

void TExecucaoAnual::executa(const TPedidoAnual &pedido)
{
    if (mostraImprimir)
        mostraImprimir(false);
    m_saida.limpa();
    m_saida.mostraPagina(0);
    // The run's end: what became of each file, as the writer tells it, and the end box worded from it.
    FimExecucao fimExecucao;
    // A cancel or a confirmation left from an earlier run would otherwise stop this one at its
    // first test.
    Tag = 0;
    m_imprime = false;
    m_cancelaConfirmado = false;
    // The generate button comes back and a confirmed cancel is told on every way out.
    const auto fim = [this, &fimExecucao] {
        if (mostraGerando)
            mostraGerando(false);
        // A request still pending here came after the last test: told as the run ends, not asked.
        if (Tag == 1) {
            // Cleared before the box is shown, so that the same request is not told again.
            Tag = 0;
            caixaFinal(fimExecucao, true);
        }
    };
    try {
        // Inside the try block, so a database error during the checks also goes through fim before
        // it reaches the caller.
        if (!verifica(pedido)) {
            fim();
            return;
        }
        if (mostraGerando)
            mostraGerando(true);
        // One object serves both steps, so that the end box can name the ticked documents that
        // were not tried. Concessao and Atividades have no step here; their captions send the user
        // to the court's site.
        DocumentosExecucao documentos;
        geraItem(pedido, ItemAnual::Balancos, &TExecucaoAnual::GeraBalancos, documentos);
        geraItem(pedido, ItemAnual::Precatorios, &TExecucaoAnual::GeraMapaPrecatorios, documentos);
        // The number of rows is known only at the end: the bar is filled when the run is done.
        if (!ExecucaoEncerradaPorFalha()) {
            if (Progtotal)
                Progtotal->setValue(Progtotal->maximum());
            m_saida.completa();
        }
        caixaFinal(fimExecucao, false, documentos.naoTentados());
    } catch (const SilentAbort &) {
        fim();
        return;
    } catch (...) {
        // A lost connection gets no end box, not even of a pending cancel (FimExecucao::fecha).
        fim();
        // The error is raised again only after the buttons are restored, for the application's
        // handler to report.
        throw;
    }
    fim();
}

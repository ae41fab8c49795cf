/*
 * Runs a planning request from start to end: it checks the configuration, runs the chosen
 * generators in a fixed order and closes with an end box based on the log. verifica fills the
 * context (exercise, folder, municipality, entity) that the generators receive, so it must pass
 * before any of them starts. A check that refuses shows its reason and returns false, which ends
 * the run, while a file that cannot be created is logged and the next item goes on. Tag carries
 * the user's cancel request between the form, the generators and the end box.
 */
#include "planning/generator/execucaoplanejamento.h"

#include "db/error.h"

#include "planning/generator/cadastroplanejamento.h"
#include "planning/generator/cadastroplanejamentoods.h"
#include "planning/generator/diretrizesorcamentarias.h"
#include "planning/generator/orcamentoatualizado.h"
#include "planning/generator/orcamentoinicial.h"
#include "planning/generator/planoplurianual.h"

#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/cancelamento.h"
#include "shell/dialogservice.h"
#include "shell/fimexecucao.h"
#include "shell/inifile.h"
#include "shell/shellexceptions.h"
#include "shell/sqldataset.h"
#include "shell/tdm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

void caixa(const QString &texto, int tipo, const QString &titulo = TituloAtencao())
{
    DialogService::show({titulo, texto, {}, tipo, Dlg::Ok, 0});
}

// Indexed by the form's quadrimester, 0 to 2. quadrimestreInformado must have accepted the request
// before an updated item reads from it.
const QString Meses[] = {u"04"_s, u"08"_s, u"12"_s};

// Replaces the query of the set it is given and leaves it closed, so pass a set whose rows are no
// longer needed.
bool temLinha(ClientDataSet &cds, const QString &sql)
{
    cds.close();
    cds.setCommandText(sql);
    cds.open();
    const bool tem = !cds.isEmpty();
    cds.close();
    return tem;
}

bool temLinha(SqlDataSet &q, const QString &sql)
{
    q.close();
    q.setCommandText(sql);
    q.open();
    const bool tem = !q.isEmpty();
    q.close();
    return tem;
}

} // namespace

TExecucaoPlanejamento::TExecucaoPlanejamento(TdmInicial &dm, SaidaGeracao &saida)
    : m_dm(dm)
    , m_saida(saida)
{ }

bool TExecucaoPlanejamento::itemDisponivel(int item, int tipo)
{
    Q_UNUSED(item);
    Q_UNUSED(tipo);
    return true;
}

QString TExecucaoPlanejamento::CAMINHO(const QString &secao, const QString &chave)
{
    // A missing INI file gives an empty string, just like an empty setting; verifica turns both
    // into a message to the user. The name is resolved without regard to case before the test.
    const QString arquivo = ArquivoTreskaIni();
    if (!QFile::exists(IniFile::resolveCaseInsensitive(arquivo)))
        return {};
    return IniFile::read(arquivo, secao, chave);
}

// Returns the entity's court code, with 0 meaning there is none. An empty or unknown entity also
// leaves a line in the memo, whereas a null code gives 0 silently. verifica refuses to go on with
// 0.
int TExecucaoPlanejamento::RETORNA_ENTIDADE(const QString &entidade, const QString &prefixo)
{
    ClientDataSet &e = *m_dm.CdsEntidade;
    if (!e.isActive())
        m_dm.AbreCodigosTCE();
    if (entidade.isEmpty()) {
        m_saida.adicionaLinhaMemo(prefixo + u" SEM ESPECIFICAÇÃO DA ENTIDADE CONTÁBIL"_s);
        return 0;
    }
    if (!e.locate(u"EMPRESA"_s, entidade)) {
        m_saida.adicionaLinhaMemo(prefixo + u"-> ENTIDADE: "_s + entidade + u" NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS"_s);
        return 0;
    }
    const db::Field c = e.field(u"CODTRESKA"_s);
    return c.isNull() ? 0 : c.asInt();
}

// Shows the reason and, given a focus index of 0 or more and a callback, moves the focus there. It
// does not stop anything itself: the caller must still return false.
void TExecucaoPlanejamento::para(const QString &mensagem, int foco)
{
    caixa(mensagem, Dlg::Warning);
    if (foco >= 0 && foca)
        foca(foco);
}

void TExecucaoPlanejamento::executa(const TPedidoPlanejamento &pedido)
{
    // Every run starts clean: an earlier run's lines never choose this run's end message.
    m_saida.limpa();
    m_saida.alteraLabel(QString());
    // The run's end: what became of each file, as the writer tells it, and the end box worded from it.
    FimExecucao fimExecucao;
    // The run's own state is reset before the checks, so neither the attempted documents nor a
    // cancel request of an earlier run carries over.
    m_documentos = {};
    m_cancelaConfirmado = false;
    m_saida.mostraPagina(0);
    Tag = 0;
    QCoreApplication::processEvents();

    struct Fim
    {
        TExecucaoPlanejamento &r;
        // The guard lives inside the try block, so the buttons are switched back before a catch
        // handler or the normal path shows the end box.
        ~Fim()
        {
            if (r.mostraGerando)
                r.mostraGerando(false);
        }
    };
    // A check that stopped the run has shown its reason.
    bool parou = false;
    try {
        Fim fim{*this};
        // The quadrimester is asked for only once the other checks have passed, so the user does
        // not get two refusals in a row.
        parou = !verifica(pedido) || !quadrimestreInformado(pedido);
        static const int ordem[] = {ItemPlanejamento::Cadastro, ItemPlanejamento::Reenvio, ItemPlanejamento::ODS,
            ItemPlanejamento::PPA, ItemPlanejamento::LDO, ItemPlanejamento::LOA};
        for (int i : ordem) {
            if (parou)
                break;
            // The attempt is recorded before the item runs. What was chosen but not reached can
            // then be named by the end box through naoTentados.
            if (pedido.itens[i] && m_documentos.tenta(QString::fromUtf8(ItemPlanejamento::Nomes[i])))
                parou = !geraItem(i, pedido);
        }
        // A run that went through (not stopped, not cancelled) ends on a full bar.
        if (!parou && Tag != 1 && !ExecucaoEncerradaPorFalha())
            m_saida.completa();
    } catch (const SilentAbort &) {
        // This exception means the reason was already given, so it stops here. Passing false for
        // `parou` lets the end box report from the log.
        caixaFinal(fimExecucao, false);
        return;
    } catch (...) {
        // A lost connection gets no end box (FimExecucao::fecha).
        caixaFinal(fimExecucao, false);
        // Other errors still go on to the caller, after the run has been closed.
        throw;
    }
    caixaFinal(fimExecucao, parou);
}

void TExecucaoPlanejamento::caixaFinal(FimExecucao &fim, bool parou)
{
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Planejamento;
    // A request still pending here came after the generators' last test: told, not asked.
    r.cancelado = Tag == 1;
    r.log = m_saida.memo();
    r.pasta = m_contexto.pasta;
    r.naoTentados = m_documentos.naoTentados();
    // Cleared once its value is in the result, so the request does not reach the next run.
    Tag = 0;
    // A run that a check stopped has shown its reason; its end box says only what else there is to say.
    if (parou && !r.cancelado && !ExecucaoComErros(r.log)) {
        fim.encerra();
        return;
    }
    fim.encerra(r, [this] { m_saida.mostraPagina(1); });
}

// Goes from cheap checks to those that need the database and the INI file, and stops at the first
// refusal. It also sets SOMAMETA and the context; the order matters because the folder's key is
// built from the exercise.
bool TExecucaoPlanejamento::verifica(const TPedidoPlanejamento &pedido)
{
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    // Any value other than "P", an empty one included, turns the sum on.
    m_dm.SOMAMETA = DM->QrCliente.field(u"ADP_SOMAMETA"_s).asString() != u"P"_s;

    if (std::none_of(pedido.itens.begin(), pedido.itens.end(), [](bool b) { return b; })) {
        para(u"Marque abaixo da palavra \"PLANEJAMENTO\" os arquivos que deseja criar!"_s, FocoItens);
        return false;
    }
    // Entities, budget organs and executing units with budget rows and no court code, in this order.
    static const struct
    {
        const char16_t *sql;
        const char16_t *mensagem;
    } semCodigo[] = {
        {u"select * from tabempresa where (tabempresa.empresa in (select empresa from desorc) or  tabempresa.empresa "
         u"in (select empresa from desdis) or  tabempresa.empresa in (select empresa from descon)) and  "
         u"tabempresa.codtreska is null",
            u"Existem empresas sem especificação do codigo Treska fornecido pelo TCE. Entre na opção \"Configurações "
            u"Iniciais\" e informe o codigo Treska de cada uma das entidades existentes!"},
        {u"SELECT * FROM TABORGAO O WHERE O.CODTRESKA IS NULL AND (O.PODER||O.ORGAO IN (SELECT D.PODER||D.ORGAO FROM "
         u"DESORC D) OR O.PODER||O.ORGAO IN (SELECT D.PODER||D.ORGAO FROM DESDIS D WHERE D.EXTRA = 'N'))",
            u"Existem Unidades Orçamentárias sem especificação do codigo treska fornecido pelo TCE. Entre na opção "
            u"\"Configurações Iniciais\" e informe o codigo Treska de cada uma das Unidades Orçamentárias existentes!"},
        {u"SELECT * FROM TABUNIDADE U WHERE U.CODTRESKA IS NULL AND (U.CODLO IN (SELECT D.PODER||D.ORGAO||D.UNIDADE "
         u"FROM DESORC D) OR U.CODLO IN (SELECT D.PODER||D.ORGAO||D.UNIDADE FROM DESDIS D WHERE D.EXTRA = 'N'))",
            u"Existem Unidades Executoras sem especificação do codigo treska fornecido pelo TCE. Entre na opção "
            u"\"Configurações Iniciais\" e informe o codigo Treska de cada uma das Unidades Executoras existentes!"},
    };
    // Each query returns the records that lack a code, so a single row is enough to refuse. The
    // user sees one kind of gap at a time.
    for (const auto &c : semCodigo) {
        if (temLinha(DM->QrAtualiza, QString::fromUtf16(c.sql))) {
            para(QString::fromUtf16(c.mensagem));
            return false;
        }
    }
    // A failure while reading the exercise becomes a refusal with its own box, instead of leaving
    // through executa.
    try {
        ClientDataSet &g = *m_dm.QrGeral;
        g.close();
        g.setCommandText(u"SELECT MEXER FROM CADCLI"_s);
        g.open();
        m_contexto.Ano = g.field(u"MEXER"_s).asString().left(4);
    } catch (const std::exception &e) {
        m_saida.adicionaLinhaMemo(u"ERRO: "_s + TextoExcecao(e));
        para(TextoExcecao(e));
        return false;
    }
    // The set may have been open since before this run; reopening it picks up an entity that was
    // set in the meantime.
    DM->QrCliente.close();
    DM->QrCliente.open();
    const QString empresa = DM->QrCliente.field(u"EMPRESA"_s).asString();
    if (empresa.isEmpty()) {
        para(u"A entidade contábil não foi definida! Entre no módulo Orçamento ou Contas no menu \"Parametros\" "
             u"\"Informações da Entidade\" e especifique a Entidade Contábil referente a este controle contábil!"_s);
        return false;
    }
    // The folder is kept per client and per exercise: for 2024 the key is DIR2024.
    m_contexto.pasta = CAMINHO(CNPJCliente, u"DIR"_s + m_contexto.Ano);
    // Takes four characters starting at position 29, counted from 0. A shorter setting yields an
    // empty string, which the check below reports as a missing code.
    m_contexto.municipio = CAMINHO(CNPJCliente, u"SIAFI_CODIGO"_s).mid(29, 4);
    // Looked up before the municipality is checked but judged after it, so the memo can hold a
    // line about the entity even when the municipality stops the run.
    const int entidade = RETORNA_ENTIDADE(empresa, u"MODULO CONTAS:"_s);
    if (m_contexto.municipio.trimmed().isEmpty()) {
        para(u"O código SIAFI do municipio não foi informado! Entre em \"Configurações Iniciais\" e informe!"_s);
        return false;
    }
    if (entidade == 0) {
        para(u"A entidade contábil não está definida nos parâmetros do Sistema! Entre no módulo contas em \"Parâmetros "
             u"do sistema\" e Informe a Entidade Local!"_s);
        return false;
    }
    m_contexto.entidade = QString::number(entidade);
    if (m_contexto.pasta.isEmpty()) {
        para(u"O diretório onde serão salvos os arquivos XML não foi especificado! Entre em \"configurações Iniciais\" "
             u"e especifique!"_s);
        return false;
    }
    if (!DM->Diretorio(m_contexto.pasta, false)) {
        para(u"O diretório "_s + m_contexto.pasta + u" onde serão salvos os arquivos XML não existe!"_s);
        return false;
    }
    return true;
}

bool TExecucaoPlanejamento::usaQuadrimestre(int item, int tipo)
{
    // An initial package has no period. The goals item does without one because its inclusion
    // window may be absent. With no kind chosen (a negative value), the re-send needs no
    // quadrimester, but the other items still do.
    if (tipo == 0 || item == ItemPlanejamento::ODS)
        return false;
    // The re-send of no chosen kind carries no period, as the initial one.
    return item != ItemPlanejamento::Reenvio || tipo > 0;
}

// An updated package needs its quadrimester: asked before any item writes its file, so that a run
// that cannot finish leaves no part of the package behind.
bool TExecucaoPlanejamento::quadrimestreInformado(const TPedidoPlanejamento &pedido)
{
    const int q = pedido.pacote.quadrimestre;
    if (q >= 0 && q <= 2)
        return true;
    for (int i = 0; i < int(pedido.itens.size()); ++i) {
        // The position in the list is the item's number. The first marked item that uses a period
        // is enough to refuse, and an initial package passes without one.
        if (pedido.itens[i] && usaQuadrimestre(i, pedido.pacote.tipo)) {
            para(u"Informe o Quadrimestre de referência!"_s, FocoQuadrimestre);
            return false;
        }
    }
    return true;
}

bool TExecucaoPlanejamento::verificaLdo()
{
    // The suite's planning module must be installed beside this program.
    const QString modulo = IniFile::read(ArquivoTreskaIni(), u"PATH"_s, u"MODULO_PPA"_s, u"PPALDO.EXE"_s).trimmed();
    // A relative MODULO_PPA is taken from this program's folder, while filePath returns an
    // absolute one as it is.
    const QString procurado = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(modulo));
    if (!QFile::exists(procurado)) {
        // The box alone does not tell an installer which file is missing.
        m_saida.adicionaLinhaMemo(u"MÓDULO PPA/LDO NÃO ENCONTRADO: "_s + QDir::toNativeSeparators(procurado)
            + u" (TRESKA.INI [PATH] MODULO_PPA)"_s);
        para(u"Geração do Arquivo XML não Permitida!!!\rEfetue a Atualização do Módulo PPA/LDO!!!"_s);
        return false;
    }
    // Rows in the old table and none in the new one mean the data has not been converted. When
    // both are empty the check passes.
    if (temLinha(DM->CdsAux, u"SELECT * FROM PPAPROG"_s) && !temLinha(DM->CdsAux, u"SELECT * FROM PPA_PROGRAMA"_s)) {
        para(u"Geração do Arquivo XML não Permitida!!!\rEntre no Módulo PPA\\LDO e efetue a Conversão dos Dados!!!"_s);
        return false;
    }
    return true;
}

// Returns false only when a check refuses. A file that could not be created returns true after
// being reported, so the remaining items still run; other exceptions pass through to executa.
bool TExecucaoPlanejamento::geraItem(int i, const TPedidoPlanejamento &pedido)
{
    try {
        return item(i, pedido);
    } catch (const FileCreateError &e) {
        // A file error of the run, not one of the database: the end box tells it with its cause.
        m_saida.alteraEstado(TGeradorPlanejamento::EstadoErro);
        m_saida.adicionaLinhaMemo(RegistraFalhaArquivo(e));
        MostraAvisoFalhaGravacao(e);
        return true;
    }
}

bool TExecucaoPlanejamento::item(int item, const TPedidoPlanejamento &pedido)
{
    const bool inicial = pedido.pacote.tipo == 0;
    // Asked for before the first item (quadrimestreInformado) wherever the item uses it.
    const int q = pedido.pacote.quadrimestre;
    // One generator of the item: the buttons swap, it runs, its file is kept.
    const auto gera = [this]<class Gerador>(std::type_identity<Gerador>, const std::function<void(Gerador &)> &chama) {
        // Switched on for each generator but switched off only by the guard in executa, so the
        // buttons stay in this state from one item to the next.
        if (mostraGerando)
            mostraGerando(true);
        // The generator gets the cancel test as a callback. It reads Tag and the run's
        // confirmation flag, which all the generators of one run share.
        Gerador g(m_dm, m_saida, m_contexto, [this] { return CancelamentoConfirmado(Tag, m_cancelaConfirmado); });
        chama(g);
        return true;
    };
    switch (item) {
    case ItemPlanejamento::Cadastro:
    case ItemPlanejamento::Reenvio: {
        const QString tipo = item == ItemPlanejamento::Cadastro ? (inicial ? u"I"_s : u"A"_s) : u"R"_s;
        // The re-send of an initial package, or of none chosen, carries no period.
        const bool semPeriodo = !usaQuadrimestre(item, pedido.pacote.tipo);
        // The lambda is wrapped in std::function because gera deduces its type from that parameter
        // too, and a bare lambda would not match.
        return gera(std::type_identity<TCadastroPlanejamento>(), std::function([&](TCadastroPlanejamento &g) {
            // Without a period the index may lie outside 0 to 2; the condition keeps Meses[q] from
            // being evaluated in that case.
            g.CADASTRO_PLANEJAMENTO(tipo, semPeriodo ? QString() : Meses[q], semPeriodo ? QString() : m_contexto.Ano,
                pedido.pacote);
        }));
    }
    case ItemPlanejamento::ODS:
        return gera(std::type_identity<TCadastroPlanejamentoODS>(),
            std::function([&](TCadastroPlanejamentoODS &g) { g.CADASTRO_PLANEJAMENTO_ODS(pedido.pacote); }));
    case ItemPlanejamento::PPA: {
        if (inicial) {
            // Only the initial plan depends on the typed revenue; the updated one starts without
            // this check.
            if (!temLinha(DM->CdsAux, u"SELECT * FROM PPA_RECEITA"_s)) {
                para(u"Digitação/Evolução da Receita não Encontrada!!!\r\rEntre  no Módulo PPA/LDO, clique  no  menu "
                     u"PPA > 04 - Receita Digitada e \r05 - Evolução da Receita e efetue a inclusão/alteração das "
                     u"informações!!!"_s);
                return false;
            }
            return gera(std::type_identity<TPlanoPlurianual>(), std::function([](TPlanoPlurianual &g) { g.PPA_INICIAL(); }));
        }
        return gera(
            std::type_identity<TPlanoPlurianual>(), std::function([&](TPlanoPlurianual &g) { g.PPA_ATUAL(Meses[q], q); }));
    }
    case ItemPlanejamento::LDO:
        if (!verificaLdo())
            return false;
        if (inicial) {
            // A reminder, not a question: the document is generated once the box is closed.
            caixa(u"Efetue a conferencia das Metas Fiscais no Módulo PPA/LDO > Menu LDO > Digitação da LDO > Metas "
                  u"Fiscais, pois, após o armazenamento da LDO Inicial o mesmo não poderá ser alterado!"_s,
                Dlg::Information);
            return gera(std::type_identity<TDiretrizesOrcamentarias>(),
                std::function([](TDiretrizesOrcamentarias &g) { g.LDO_INICIAL(); }));
        }
        // Both forms of the period are passed on: the month sets the dates, the index the file
        // name.
        return gera(std::type_identity<TDiretrizesOrcamentarias>(),
            std::function([&](TDiretrizesOrcamentarias &g) { g.LDO_ATUAL(Meses[q], q); }));
    case ItemPlanejamento::LOA: {
        if (inicial)
            return gera(std::type_identity<TOrcamentoInicial>(), std::function([](TOrcamentoInicial &g) { g.LOA_INICIAL(); }));
        // A client record without an entity stops the updated budget and ends the run; the initial
        // one does not make this test.
        if (temLinha(DM->CdsAux, u"SELECT * FROM CADCLI WHERE EMPRESA IS NULL"_s)) {
            para(u"Entre no Módulo Orçamento, Menu Parâmetros > Informações da Entidade e informe a Entidade!!!"_s);
            return false;
        }
        return gera(std::type_identity<TOrcamentoAtualizado>(),
            std::function([&](TOrcamentoAtualizado &g) { g.LOA_ATUAL(Meses[q], q); }));
    }
    default:
        // An unknown item counts as done, so it does not hold up the rest of the run.
        return true;
    }
}

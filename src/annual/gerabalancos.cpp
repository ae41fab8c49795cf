// The annual balance file: the descriptor and, per entity of the package, the totals of the budget
// balance, the financial balance, the balance sheet and the changes in net assets.
#include "annual/execucaoanual.h"

#include "annual/balancofinanceiro13a.h"
#include "annual/model/contasanuaismodels.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "xml/xmldocument.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace TRESKA_BALANCOS_2009_A;
using db::Money;

namespace {

// Sets the value rows of the log in from the section titles above them.
const QString Recuo = QString(6, u' ');

// The file's amount: two decimals with a point, a leading minus, no grouping.
QString valorTexto(Money valor)
{
    return valor.toString(2);
}

// SALDO of the first row; no row is 0.
Money primeiroSaldo(ClientDataSet &q)
{
    if (q.isEmpty())
        return {};
    q.first();
    return q.field(u"SALDO"_s).asMoney();
}

// Adds SALDO over all rows, starting from the first whatever row was current. With no rows the
// loop does not run and the sum stays at its initial value.
Money somaSaldos(ClientDataSet &q)
{
    Money soma;
    for (q.first(); !q.eof(); q.next())
        soma += q.field(u"SALDO"_s).asMoney();
    return soma;
}

// The budget values by their code in receita_despesa, with the texts of a missing one.
struct ValorOrcamentario
{
    const char16_t *codigo;
    const char16_t *rotulo;
    const char16_t *ausente;
    const char16_t *erro;
    // A pointer to the element's setter, which lets one loop write all the values without a branch
    // for each code.
    void (TXMLBalancoOrcamentarioType::*grava)(const QString &);
};

// The loop in balancoOrcamentario follows this order, so it is also the order of the log rows. The
// text for a missing value already contains its 0,00, because no amount is formatted in that case.
const ValorOrcamentario Orcamentarios[] = {
    {u"1", u"Receita Prevista Atualizada........: ", u"Receita Prevista Atualizada........: 0,00",
        u"Receita Prevista não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_ReceitaPrevistaAtualizada},
    {u"2", u"Total da  Receita Arrecadada......: ", u"Total da  Receita Arrecadada......: 0,00",
        u"Receita Arrecadada não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_TotalReceitaArrecadada},
    {u"3", u"Dotação Atualizada....................: ", u"Dotação Atualizada...................: 0,00",
        u"Dotação Atualizada não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_DotacaoAtualizada},
    {u"4", u"Total da Despesa Empenhada......: ", u"Total da Despesa Empenhada......: 0,00",
        u"Despesa Empenhada não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_TotalDespesaEmpenhada},
};

} // namespace

// Prepares the log, confirms that the year is closed, settles which entity the descriptor names,
// and then adds one block per entity to a single document. The file is written once, after the
// last block, so a run that stops earlier does not reach the writing step.
void TExecucaoAnual::GeraBalancos()
{
    ClientDataSet &imp = m_dm.CdsImp;
    imp.close();
    imp.createDataSet();
    ENTXML.clear();
    m_imprime = true;
    // Resets m_imprime on whatever way the function is left, including the early returns below, so
    // no exit needs to do it by hand.
    struct FimImpressao
    {
        bool &imprime;
        ~FimImpressao() { imprime = false; }
    } fimImpressao{m_imprime};
    // Printing is withdrawn at the start and offered again on the last line, so a run that ends
    // early does not offer an incomplete log.
    if (mostraImprimir)
        mostraImprimir(false);
    // The year read by verifica() for this run.
    const int exercicio = ANO.toInt();
    if (!diarioEncerrado(exercicio))
        return;

    m_saida.alteraLabel(u"Dados de Balanço"_s);
    const QString arquivo = u"TRESKA_BALANCO_"_s + tipoTexto() + u'_' + ANO + u".XML"_s;

    xmlbind::Ref<xmlbind::TXMLDocument> doc;
    auto raiz = criaDocumento<TXMLBalancosType>(doc, u"bal"_s, u"Balancos"_s, u"balancos"_s, u"BALANCOS"_s);
    int entidade = TCE.toInt();
    // TCE gives the entity unless it is empty, zero or not a number, all of which toInt turns into
    // 0. Then the court code is used when grouping by code is on and one is set, and otherwise
    // entidadeDescritor() decides.
    if (entidade == 0)
        entidade = GERA_CODIGO_TRESKA && !CODTRESKA.isEmpty() ? CODTRESKA.toInt() : entidadeDescritor();
    // Asked before the descriptor and the blocks are built, so a run that must leave the existing
    // file alone ends without spending time on the queries.
    if (mantidoOutraEntidade(arquivo, entidade))
        return;
    escreveDescritor(raiz->Get_Descritor(), exercicio,
        tipo == 0 ? u"Dados de Balanços Isolados"_s : u"Dados de Balanços Conjuntos"_s, entidade);

    // The package's entities; an isolated group needs the chosen entity's court code.
    const bool grupoIsolado = tipo == 0 && GERA_CODIGO_TRESKA && !CODTRESKA.isEmpty();
    // This shared query holds the position of the loop below. Code called from balancoEntidade
    // must not reopen it for something else, or the loop would go on over the wrong rows.
    ClientDataSet &entidades = DM->QrAux;
    abreEntidadesBalanco(entidades, grupoIsolado);
    entidades.first();
    while (!entidades.eof()) {
        balancoEntidade(raiz, entidades, grupoIsolado, exercicio);
        // For an isolated group, balancoEntidade has already gone through all rows and left the
        // last one current, so this step ends the loop after a single block.
        entidades.next();
    }

    grava(doc->XML(), arquivo);
    if (mostraImprimir)
        mostraImprimir(true);
}

// No balance file without the year's closing: the run must not end as a success.
bool TExecucaoAnual::diarioEncerrado(int exercicio)
{
    ClientDataSet &q = DM->CdsAux;
    q.close();
    // Whether a row exists is the whole question, so one is enough. The date is the last day of
    // the exercise: 2015 looks for 31/12/2015.
    q.setCommandText(u"SELECT FIRST 1 C.IE FROM CONDIA_TCE C WHERE C.IE > 32 AND C.DATAE = :FIM"_s);
    q.setParam(u"FIM"_s, QDate(exercicio, 12, 31));
    q.open();
    // The answer is kept before the query is closed, since CdsAux is shared and is released again
    // at once.
    const bool encerrado = !q.isEmpty();
    q.close();
    if (!encerrado) {
        const QString texto = u"Diário não Finalizado em 31/12/"_s + ANO + u"!!!"_s;
        DialogService::show({TituloAtencao(), texto, {}, Dlg::Information, Dlg::Ok, 0});
        erro(texto);
    }
    return encerrado;
}

// Selects the entities to report in one of three ways: all that share the chosen court code, the
// single chosen entity, or the joint set. CLIENTE is set only when grouping by code, matching the
// statement that EntidadesConjunto returns for that choice.
void TExecucaoAnual::abreEntidadesBalanco(ClientDataSet &entidades, bool grupoIsolado)
{
    entidades.close();
    if (grupoIsolado) {
        entidades.setCommandText(u"SELECT T.* FROM TABEMPRESA T WHERE T.CODTRESKA = :CODTRESKA ORDER BY T.EMPRESA"_s);
        entidades.setParam(u"CODTRESKA"_s, CODTRESKA.toInt());
    } else if (tipo == 0) {
        entidades.setCommandText(u"SELECT T.* FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA"_s);
        entidades.setParam(u"EMPRESA"_s, ENTIDADE.toInt());
    } else {
        entidades.setCommandText(EntidadesConjunto(GERA_CODIGO_TRESKA));
        if (GERA_CODIGO_TRESKA)
            entidades.setParam(u"CLIENTE"_s, cliente());
    }
    entidades.open();
}

// The current entity's block (a grouped package: the whole group, its last entity current): its
// budget balance, financial balance, balance sheet and changes in net assets.
void TExecucaoAnual::balancoEntidade(const auto &raiz, ClientDataSet &entidades, bool grupoIsolado, int exercicio)
{
    m_saida.AtualizaProgresso(0, 1, false);
    QString cabecalho = u"Entidade: "_s + entidades.field(u"NOME"_s).asString();
    if (grupoIsolado) {
        // The group is one block: the names of all its entities, with the last one current.
        QStringList nomes;
        // Collecting the names runs the query to its end, where no record is current. last() then
        // makes one current again, because the code and entity number are read from it below. Two
        // entities A and B give "Entidade(s): A e B".
        for (; !entidades.eof(); entidades.next())
            nomes << entidades.field(u"NOME"_s).asString();
        entidades.last();
        cabecalho = u"Entidade(s): "_s + nomes.join(u" e "_s);
    }
    Insere(cabecalho);
    estado(EstadoGerado);

    auto bloco = raiz->Get_BalancosEntidade()->Add();
    const db::Field codigo = entidades.field(u"CODTRESKA"_s);
    const int empresa = entidades.field(u"EMPRESA"_s).asInt();
    QString filtro, filtroW;
    // An entity without a court code is reported alone, even when grouping by code.
    if (GERA_CODIGO_TRESKA && !codigo.isNull()) {
        // This replaces the run's CODTRESKA with the current entity's code. The choice of entities
        // was made before the loop, so it is not affected, but code that reads the member later
        // sees the last value set here.
        CODTRESKA = QString::number(codigo.asInt());
        // The condition refers to TABEMPRESA of the surrounding statement, so a query that
        // receives it must have that table under that name. filtro continues an existing WHERE,
        // while filtroW starts one. For code 12 both select the entities whose CODTRESKA is '12'.
        const QString existe = u" EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = TABEMPRESA.EMPRESA "
                               u"AND Z.CODTRESKA = '"_s + CODTRESKA + u"') "_s;
        filtro = u" AND"_s + existe;
        filtroW = u" WHERE"_s + existe;
    } else {
        const QString e = QString::number(empresa);
        filtro = u" AND TABEMPRESA.EMPRESA = '"_s + e + u"' "_s;
        filtroW = u" WHERE TABEMPRESA.EMPRESA = '"_s + e + u"' "_s;
    }
    // An entity without a court code is written with 0.
    bloco->Set_EntidadeCtb(codigo.isNull() ? 0 : codigo.asInt());

    balancoOrcamentario(bloco, filtro, filtroW);
    Money anexoReceita, anexoDespesa;
    {
        // The annex object lives just for this block. Its two totals are copied out first, because
        // the financial balance adds them to its extra-budget receipts and expenses.
        TFRMBALANCOFINANCEIRO13A anexo(DM->Conexao,
            {exercicio, GERA_CODIGO_TRESKA, empresa, codigo.isNull() ? QVariant() : QVariant(codigo.asInt())});
        anexoReceita = anexo.receita();
        anexoDespesa = anexo.despesa();
    }
    // balancoOrcamentario leaves QrGeral ordered by COD. The order is cleared because the same
    // dataset serves the following queries, and primeiroSaldo relies on which row comes first.
    m_dm.QrGeral.setIndexFieldNames(QString());
    balancoFinanceiro(bloco, filtro, anexoReceita, anexoDespesa);
    balancoPatrimonial(bloco, filtro);
    variacoesPatrimoniais(bloco, filtro);
}

// The four budget values by their code; a missing one is written as 0.00 and told.
void TExecucaoAnual::balancoOrcamentario(const auto &bloco, const QString &filtro, const QString &filtroW)
{
    m_dm.receita_despesa(filtro, ANO, filtroW);
    ClientDataSet &geral = m_dm.QrGeral;
    m_saida.AtualizaProgresso(0, geral.recordCount(), false);
    Insere(u"BALANÇO ORÇAMENTÁRIO"_s);
    estado(EstadoGerado);
    // Set after the query has filled the dataset, so that the rows are ordered by the code that
    // locate searches for below.
    geral.setIndexFieldNames(u"COD"_s);
    auto orcamento = bloco->Get_BalancoOrcamentario();
    bool faltou = false;
    for (const ValorOrcamentario &v : Orcamentarios) {
        if (geral.locate(u"COD"_s, QString::fromUtf16(v.codigo))) {
            // The same amount takes two forms: 1234.5 goes to the file as "1234.50", while the log
            // row gets it through FormataValorBR.
            const Money valor = geral.field(u"SALDO_FINAL"_s).asMoney();
            ((*orcamento).*v.grava)(valorTexto(valor));
            registraValor(QString::fromUtf16(v.rotulo) + FormataValorBR(valor), EstadoGerado);
        } else {
            ((*orcamento).*v.grava)(u"0.00"_s);
            registraValor(QString::fromUtf16(v.ausente), EstadoErro);
            erro(QString::fromUtf16(v.erro));
            faltou = true;
        }
        m_saida.AtualizaProgresso(0, 0, true);
    }
    // One missing value is enough to end the section in the error state, even if the values after
    // it were found.
    estado(faltou ? EstadoErro : EstadoGerado);
}

void TExecucaoAnual::balancoFinanceiro(const auto &bloco, const QString &filtro, Money anexoReceita, Money anexoDespesa)
{
    // The number must match the valorBalanco calls that follow, six here, because each of them
    // advances the bar by one step. Adding or removing a value means changing it too.
    secaoBalanco(6, u"BALANÇO FINANCEIRO"_s);
    auto fin = bloco->Get_BalancoFinanceiro();
    // The query runs while the arguments are evaluated, and its result is already a Money when
    // valorBalanco starts. The queries can therefore share QrGeral one after another.
    valorBalanco(u"Saldo do Exercício Anterior.........: ", saldoBalanco(&TdmAuxiliar::SALDO_ANTERIOR_CONTAS, filtro),
        [&](const QString &t) { fin->Set_SaldoExercAnterior(t); });
    valorBalanco(u"Total da Receita Orçamentária.....: ", saldoBalanco(&TdmAuxiliar::RECEITA_ORCAMENTARIA, filtro),
        [&](const QString &t) { fin->Set_TotalReceitaOrcamentaria(t); });
    // The extra-budget figures add up all rows of their query and then the annex total: rows of
    // 100 and 50 with an annex of 25 give 175. The budget figures beside them take the first row
    // alone.
    valorBalanco(u"Total da Receita Extra Orçament..: ",
        somaBalanco(&TdmAuxiliar::RESTOS_PAGAR_RECEITA, filtro) + anexoReceita,
        [&](const QString &t) { fin->Set_TotalReceitaExtraOrcamentaria(t); });
    valorBalanco(u"Total da Despesa Orçamentária...: ", saldoBalanco(&TdmAuxiliar::DESPESA_ORCAMENTARIA, filtro),
        [&](const QString &t) { fin->Set_TotalDespesaOrcamentaria(t); });
    valorBalanco(u"Total da Despesa Extra Orçament: ",
        somaBalanco(&TdmAuxiliar::RESTOS_PAGAR_DESPESA, filtro) + anexoDespesa,
        [&](const QString &t) { fin->Set_TotalDespesaExtraOrcamentaria(t); });
    valorBalanco(u"Saldo Exercício Atual................: ", saldoBalanco(&TdmAuxiliar::SALDO_EXERCICIO_SEGUINTE, filtro),
        [&](const QString &t) { fin->Set_SaldoExercAtual(t); });
}

// Writes the four totals of assets and liabilities, each from its own query under the same entity
// filter. No total is derived from another, so a new one needs just its query, its setter and a
// higher count in secaoBalanco.
void TExecucaoAnual::balancoPatrimonial(const auto &bloco, const QString &filtro)
{
    secaoBalanco(4, u"BALANÇO PATRIMONIAL"_s);
    auto pat = bloco->Get_BalancoPatrimonial();
    valorBalanco(u"Total Ativo Financeiro...............: ", saldoBalanco(&TdmAuxiliar::ATIVO_FINANCEIRO, filtro),
        [&](const QString &t) { pat->Set_TotalAtivoFinanceiro(t); });
    valorBalanco(u"Total Ativo Permanente.............: ", saldoBalanco(&TdmAuxiliar::ATIVO_PERMANENTE, filtro),
        [&](const QString &t) { pat->Set_TotalAtivoPermanente(t); });
    valorBalanco(u"Total Passivo Financeiro............: ", saldoBalanco(&TdmAuxiliar::PASSIVO_FINANCEIRO, filtro),
        [&](const QString &t) { pat->Set_TotalPassivoFinanceiro(t); });
    valorBalanco(u"Total Passivo Permanente..........: ", saldoBalanco(&TdmAuxiliar::PASSIVO_PERMANENTE, filtro),
        [&](const QString &t) { pat->Set_TotalPassivoPermanente(t); });
}

void TExecucaoAnual::variacoesPatrimoniais(const auto &bloco, const QString &filtro)
{
    secaoBalanco(3, u"VARIAÇÕES PATRIMONIAIS"_s);
    auto dvp = bloco->Get_DemVariacoesPatrimoniais();
    // Both totals are kept in variables because the economic result is calculated from them and
    // not queried. Increases of 500 against 620 give -120, written to the file as "-120.00".
    const Money ativas = saldoBalanco(&TdmAuxiliar::VARIACOES_AUMENTATIVAS_ATIVAS, filtro);
    valorBalanco(u"Total das Variações Ativas..........: ", ativas, [&](const QString &t) { dvp->Set_TotalVariacoesAtivas(t); });
    const Money passivas = saldoBalanco(&TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA, filtro);
    valorBalanco(u"Total das Variações Passivas.......: ", passivas,
        [&](const QString &t) { dvp->Set_TotalVariacoesPassivas(t); });
    valorBalanco(u"Resultado Econômico................: ", ativas - passivas,
        [&](const QString &t) { dvp->Set_ResultadoEconomico(t); });
}

// Adds the row before setting its state, the same order the section titles use.
void TExecucaoAnual::registraValor(const QString &texto, int situacao)
{
    Insere(Recuo + texto);
    estado(situacao);
}

// One value: its element, its log row, the bar and the cancel request.
void TExecucaoAnual::valorBalanco(const char16_t *rotulo, Money quantia, const std::function<void(const QString &)> &grava)
{
    // The setter is called at once and not stored, which is why the callers' lambdas may capture
    // their local element by reference. Cancelling is looked at last, so a value is complete in
    // both the document and the log before the run can stop.
    grava(valorTexto(quantia));
    registraValor(QString::fromUtf16(rotulo) + FormataValorBR(quantia), EstadoGerado);
    m_saida.AtualizaProgresso(0, 0, true);
    verificaCancelamento();
}

// Runs the given query of the data module for the current year and filter, then reads its first
// row. The query is passed as a member pointer, so it must leave its result in QrGeral. The next
// call replaces that result.
Money TExecucaoAnual::saldoBalanco(ConsultaBalanco c, const QString &filtro)
{
    (m_dm.*c)(ANO, filtro);
    return primeiroSaldo(m_dm.QrGeral);
}

// Works like saldoBalanco but adds up all rows, for queries whose total is spread over several of
// them.
Money TExecucaoAnual::somaBalanco(ConsultaBalanco c, const QString &filtro)
{
    (m_dm.*c)(ANO, filtro);
    return somaSaldos(m_dm.QrGeral);
}

// Starts a section by giving the bar its number of steps and the log its title. It has to come
// before the section's values, which advance that bar and are listed under that title.
void TExecucaoAnual::secaoBalanco(int valores, const QString &titulo)
{
    m_saida.AtualizaProgresso(0, valores, false);
    Insere(titulo);
    estado(EstadoGerado);
}

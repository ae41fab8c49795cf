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
    void (TXMLBalancoOrcamentarioType::*grava)(const QString &);
};

const ValorOrcamentario Orcamentarios[] = {
    {u"1", u"Receita Prevista Atualizada........: ", u"Receita Prevista Atualizada........: 0.00",
        u"Receita Prevista não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_ReceitaPrevistaAtualizada},
    {u"2", u"Total da  Receita Arrecadada......: ", u"Total da  Receita Arrecadada......: 0.00",
        u"Receita Arrecadada não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_TotalReceitaArrecadada},
    {u"3", u"Dotação Atualizada....................: ", u"Dotação Atualizada...................: 0.00",
        u"Dotação Atualizada não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_DotacaoAtualizada},
    {u"4", u"Total da Despesa Empenhada......: ", u"Total da Despesa Empenhada......: 0.00",
        u"Despesa Empenhada não encontrada!!!", &TXMLBalancoOrcamentarioType::Set_TotalDespesaEmpenhada},
};

// A ledger query of the annual data module: (year, AND condition).
using Consulta = void (TdmAuxiliar::*)(const QString &, const QString &);

} // namespace

void TExecucaoAnual::GeraBalancos()
{
    ClientDataSet &imp = m_dm.CdsImp;
    imp.close();
    imp.createDataSet();
    ENTXML.clear();
    m_imprime = true;
    struct FimImpressao
    {
        bool &imprime;
        ~FimImpressao() { imprime = false; }
    } fimImpressao{m_imprime};
    if (mostraImprimir)
        mostraImprimir(false);
    // The year read by verifica() for this run.
    const int exercicio = ANO.toInt();

    {
        ClientDataSet &q = DM->CdsAux;
        q.close();
        q.setCommandText(u"SELECT FIRST 1 C.IE FROM CONDIA_TCE C WHERE C.IE > 32 AND C.DATAE = :FIM"_s);
        q.setParam(u"FIM"_s, QDate(exercicio, 12, 31));
        q.open();
        const bool encerrado = !q.isEmpty();
        q.close();
        if (!encerrado) {
            // No balance file without the year's closing: the run must not end as a success.
            const QString texto = u"Diário não Finalizado em 31/12/"_s + ANO + u"!!!"_s;
            DialogService::show({TituloAtencao(), texto, {}, Dlg::Information, Dlg::Ok, 0});
            erro(texto);
            return;
        }
    }

    m_saida.alteraLabel(u"Dados de Balanço"_s);
    const QString arquivo = u"TRESKA_BALANCO_"_s + tipoTexto() + u'_' + ANO + u".XML"_s;

    xmlbind::Ref<xmlbind::TXMLDocument> doc;
    auto raiz = criaDocumento<TXMLBalancosType>(doc, u"bal"_s, u"Balancos"_s, u"balancos"_s, u"BALANCOS"_s);
    int entidade = TCE.toInt();
    if (entidade == 0)
        entidade = GERA_CODIGO_TRESKA && !CODTRESKA.isEmpty() ? CODTRESKA.toInt() : entidadeDescritor();
    escreveDescritor(raiz->Get_Descritor(), exercicio,
        tipo == 0 ? u"Dados de Balanços Isolados"_s : u"Dados de Balanços Conjuntos"_s, entidade);

    // The package's entities; an isolated group needs the chosen entity's court code.
    const bool grupoIsolado = tipo == 0 && GERA_CODIGO_TRESKA && !CODTRESKA.isEmpty();
    ClientDataSet &entidades = DM->QrAux;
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

    const auto registra = [this](const QString &texto, int situacao) {
        Insere(Recuo + texto);
        estado(situacao);
    };

    entidades.first();
    while (!entidades.eof()) {
        m_saida.AtualizaProgresso(0, 1, false);
        QString cabecalho = u"Entidade: "_s + entidades.field(u"NOME"_s).asString();
        if (grupoIsolado) {
            // The group is one block: the names of all its entities, with the last one current.
            QStringList nomes;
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
            CODTRESKA = QString::number(codigo.asInt());
            const QString existe = u" EXISTS (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.EMPRESA = TABEMPRESA.EMPRESA "
                                   u"AND Z.CODTRESKA = '"_s + CODTRESKA + u"') "_s;
            filtro = u" AND"_s + existe;
            filtroW = u" WHERE"_s + existe;
        } else {
            const QString e = QString::number(empresa);
            filtro = u" AND TABEMPRESA.EMPRESA = '"_s + e + u"' "_s;
            filtroW = u" WHERE TABEMPRESA.EMPRESA = '"_s + e + u"' "_s;
        }
        bloco->Set_EntidadeCtb(codigo.isNull() ? 0 : codigo.asInt());

        m_dm.receita_despesa(filtro, ANO, filtroW);
        ClientDataSet &geral = m_dm.QrGeral;
        m_saida.AtualizaProgresso(0, geral.recordCount(), false);
        Insere(u"BALANÇO ORÇAMENTÁRIO"_s);
        estado(EstadoGerado);
        geral.setIndexFieldNames(u"COD"_s);
        auto orcamento = bloco->Get_BalancoOrcamentario();
        bool faltou = false;
        for (const ValorOrcamentario &v : Orcamentarios) {
            if (geral.locate(u"COD"_s, QString::fromUtf16(v.codigo))) {
                const Money valor = geral.field(u"SALDO_FINAL"_s).asMoney();
                ((*orcamento).*v.grava)(valorTexto(valor));
                registra(QString::fromUtf16(v.rotulo) + FormataValorBR(valor), EstadoGerado);
            } else {
                ((*orcamento).*v.grava)(u"0.00"_s);
                registra(QString::fromUtf16(v.ausente), EstadoErro);
                erro(QString::fromUtf16(v.erro));
                faltou = true;
            }
            m_saida.AtualizaProgresso(0, 0, true);
        }
        estado(faltou ? EstadoErro : EstadoGerado);

        Money anexoReceita, anexoDespesa;
        {
            TFRMBALANCOFINANCEIRO13A anexo(DM->Conexao,
                {exercicio, GERA_CODIGO_TRESKA, empresa, codigo.isNull() ? QVariant() : QVariant(codigo.asInt())});
            anexoReceita = anexo.receita();
            anexoDespesa = anexo.despesa();
        }
        geral.setIndexFieldNames(QString());

        // One value: its query, its element, its log row, the bar and the cancel request.
        const auto valor = [&](const char16_t *rotulo, Money quantia, const std::function<void(const QString &)> &grava) {
            grava(valorTexto(quantia));
            registra(QString::fromUtf16(rotulo) + FormataValorBR(quantia), EstadoGerado);
            m_saida.AtualizaProgresso(0, 0, true);
            verificaCancelamento();
        };
        const auto consulta = [&](Consulta c) {
            (m_dm.*c)(ANO, filtro);
            return primeiroSaldo(geral);
        };
        const auto soma = [&](Consulta c) {
            (m_dm.*c)(ANO, filtro);
            return somaSaldos(geral);
        };
        const auto secao = [&](int valores, const QString &titulo) {
            m_saida.AtualizaProgresso(0, valores, false);
            Insere(titulo);
            estado(EstadoGerado);
        };

        secao(6, u"BALANÇO FINANCEIRO"_s);
        auto fin = bloco->Get_BalancoFinanceiro();
        valor(u"Saldo do Exercício Anterior.........: ", consulta(&TdmAuxiliar::SALDO_ANTERIOR_CONTAS),
            [&](const QString &t) { fin->Set_SaldoExercAnterior(t); });
        valor(u"Total da Receita Orçamentária.....: ", consulta(&TdmAuxiliar::RECEITA_ORCAMENTARIA),
            [&](const QString &t) { fin->Set_TotalReceitaOrcamentaria(t); });
        valor(u"Total da Receita Extra Orçament..: ", soma(&TdmAuxiliar::RESTOS_PAGAR_RECEITA) + anexoReceita,
            [&](const QString &t) { fin->Set_TotalReceitaExtraOrcamentaria(t); });
        valor(u"Total da Despesa Orçamentária...: ", consulta(&TdmAuxiliar::DESPESA_ORCAMENTARIA),
            [&](const QString &t) { fin->Set_TotalDespesaOrcamentaria(t); });
        valor(u"Total da Despesa Extra Orçament: ", soma(&TdmAuxiliar::RESTOS_PAGAR_DESPESA) + anexoDespesa,
            [&](const QString &t) { fin->Set_TotalDespesaExtraOrcamentaria(t); });
        valor(u"Saldo Exercício Atual................: ", consulta(&TdmAuxiliar::SALDO_EXERCICIO_SEGUINTE),
            [&](const QString &t) { fin->Set_SaldoExercAtual(t); });

        secao(4, u"BALANÇO PATRIMONIAL"_s);
        auto pat = bloco->Get_BalancoPatrimonial();
        valor(u"Total Ativo Financeiro...............: ", consulta(&TdmAuxiliar::ATIVO_FINANCEIRO),
            [&](const QString &t) { pat->Set_TotalAtivoFinanceiro(t); });
        valor(u"Total Ativo Permanente.............: ", consulta(&TdmAuxiliar::ATIVO_PERMANENTE),
            [&](const QString &t) { pat->Set_TotalAtivoPermanente(t); });
        valor(u"Total Passivo Financeiro............: ", consulta(&TdmAuxiliar::PASSIVO_FINANCEIRO),
            [&](const QString &t) { pat->Set_TotalPassivoFinanceiro(t); });
        valor(u"Total Passivo Permanente..........: ", consulta(&TdmAuxiliar::PASSIVO_PERMANENTE),
            [&](const QString &t) { pat->Set_TotalPassivoPermanente(t); });

        secao(3, u"VARIAÇÕES PATRIMONIAIS"_s);
        auto dvp = bloco->Get_DemVariacoesPatrimoniais();
        const Money ativas = consulta(&TdmAuxiliar::VARIACOES_AUMENTATIVAS_ATIVAS);
        valor(u"Total das Variações Ativas..........: ", ativas, [&](const QString &t) { dvp->Set_TotalVariacoesAtivas(t); });
        const Money passivas = consulta(&TdmAuxiliar::VARIACOES_AUMENTATIVAS_PASSIVA);
        valor(u"Total das Variações Passivas.......: ", passivas,
            [&](const QString &t) { dvp->Set_TotalVariacoesPassivas(t); });
        valor(u"Resultado Econômico................: ", ativas - passivas,
            [&](const QString &t) { dvp->Set_ResultadoEconomico(t); });

        entidades.next();
    }

    grava(doc->XML(), arquivo);
    if (mostraImprimir)
        mostraImprimir(true);
}

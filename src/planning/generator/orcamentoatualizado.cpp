/*
 * Builds the updated LOA file for one quadrimester, with data up to the last day of its closing
 * month. Without a decree by that date it writes a negative declaration; otherwise it adds the
 * legislation, the summary, the continued and non-continued programs and annex 18, then saves. The
 * sections reuse the same module data sets, QrGeral and CdsAux, so one must finish reading before
 * the next opens its query. The whole build runs inside guarda, and as saving comes last, an
 * exception in a section leaves no new file.
 */
#include "planning/generator/orcamentoatualizado.h"

#include "planning/generator/planoplurianual.h"
#include "planning/model/planejamentomodels.h"
#include "shell/clientdataset.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
namespace ATU = TRESKA_LOA_ATUALIZADA_2011_A;

namespace {

QString valor(const db::Field &f)
{
    return TPlanoPlurianual::Valor(f);
}

int inteiro(const db::Field &f)
{
    return f.isNull() ? 0 : f.asInt();
}

// The plan's year columns of an indicator; the exercise's is the future index, the one before it
// the recent one.
const QStringList AnosLDO = {u"ANO1"_s, u"ANO2"_s, u"ANO3"_s, u"ANO4"_s};

} // namespace

void TOrcamentoAtualizado::LOA_ATUAL(const QString &MES, int quadrimestre)
{
    guarda([&] { gera(MES, quadrimestre); });
}

void TOrcamentoAtualizado::gera(const QString &MES, int quadrimestre)
{
    const int ano = contexto.Ano.toInt();
    // For year 2020, month 04 and quadrimester index 0, the period ends on 30 April: dtfim is
    // "30.04.2020" and the file name ends in "_2020_01QUAD_A.XML". The index counts from 0, the
    // name from 1.
    const QDate fim(ano, MES.toInt(), UltimoDiaMes(MES.toInt(), ano));
    const QString dtfim = fim.toString(u"dd.MM.yyyy"_s);
    const QString nome = u"TRESKA_LOA_ATUALIZADO_"_s + contexto.Ano + u"_0"_s + QString::number(quadrimestre + 1)
        + u"QUAD_A.XML"_s;
    // This is -1 when the column name is not one of the four. It is not rejected here but in
    // indicadores, so it matters once there is a program to write.
    const qsizetype k = AnosLDO.indexOf(dm.CAMPO_LDO(u"CAMPO"_s));
    const auto &linha = DocumentosPlanejamento::LOAAtual;
    auto raiz = criaDocumento<ATU::TXMLLOAAtualizada_t>(linha, nome, MES);

    ClientDataSet &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(u"SELECT * FROM CADDECRETO WHERE DTLAN <= :DTFIM"_s);
    aux.setParam(u"DTFIM"_s, fim);
    aux.open();
    // The answer is kept before the set is closed, because sumario and acoes use CdsAux again.
    const bool semDecreto = aux.isEmpty();
    aux.close();
    // This branch saves and returns before any content section is built, so the declaration stands
    // in place of the content.
    if (semDecreto) {
        Insere(u"DeclaracaoNegativa"_s, 1);
        raiz->Set_DeclaracaoNegativa(u"Nenhum dado a declarar"_s);
        estado(EstadoGerado);
        grava(linha);
        return;
    }
    auto conteudo = raiz->Get_LOAConteudoAtualizado();
    legislacao(conteudo, dtfim);
    sumario(conteudo, fim);
    // Both program sections share one routine; the lambda decides which list of the document
    // receives a new program.
    programas(u"ProgramaContinuadoLOA"_s, dm.PROGRAMA_CONTINUADO_LDO(dtfim), dtfim, k,
        [&] { return conteudo->Get_ProgramaContinuadoAnual()->Add(); });
    programas(u"ProgramaNaoContinuadoLOA"_s, dm.PROGRAMA_NAO_CONTINUADO_LDO(dtfim), dtfim, k,
        [&] { return conteudo->Get_ProgramaNaoContinuado()->Add(); });
    quadro18(conteudo, dtfim);
    grava(linha);
}

void TOrcamentoAtualizado::legislacao(const auto &conteudo, const QString &dtfim)
{
    ClientDataSet &q = *dm.QrGeral;
    // Despite its name, this call supplies the laws: the loop below reads type, number and year
    // from QrGeral right after it. Law 123 of 2020 is written as "123/2020".
    dm.DECLARACAO_NEGATIVA(dtfim);
    Insere(u"Legislacao"_s, q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        auto l = conteudo->Get_Legislacao()->Add();
        l->Set_Tipo(q.field(u"tipo"_s).asString());
        l->Set_Numero(q.field(u"LEI"_s).asString() + u'/' + q.field(u"anolei"_s).asString());
        saida.AtualizaProgresso(0, 0, true);
    }
    estado(EstadoGerado);
}

// The programs with an appropriation or an alteration by the end of the period, and their total.
void TOrcamentoAtualizado::sumario(const auto &conteudo, const QDate &fim)
{
    ClientDataSet &aux = DM->CdsAux;
    // The three records are the program count and the two totals, matched by the 3 of 3 progress
    // at the end.
    Insere(u"SumarioLOA"_s, 3);
    aux.close();
    // UNION removes duplicates, so a program with one item of 100 and another of 0 that was
    // altered by the end date counts once. An item without appropriation counts only through an
    // alteration of its own FICHA.
    aux.setCommandText(u"SELECT COUNT(*) AS QTD FROM (SELECT DISTINCT PROGRAMA FROM DESDIS WHERE EXTRA = 'N' AND DOTAC <> 0 "
                       u"UNION SELECT DISTINCT A.PROGRAMA FROM DESDIS A WHERE A.EXTRA = 'N' AND A.DOTAC = 0 AND EXISTS "
                       u"(SELECT 1 FROM DESALD D WHERE D.FICHA = A.FICHA AND D.DTLAN <= :DTFIM))"_s);
    aux.setParam(u"DTFIM"_s, fim);
    aux.open();
    const int programas = inteiro(aux.field(u"QTD"_s));
    aux.close();
    // Each sum has its own COALESCE because SUM over no rows is null and would make the whole
    // total null: 1000 with no alterations must stay 1000. RDB$DATABASE is Firebird's one-row
    // system table, which makes this return a single row.
    aux.setCommandText(u"SELECT CAST(COALESCE((SELECT SUM(DOTAC) FROM DESDIS WHERE EXTRA = 'N'), 0) + COALESCE((SELECT "
                       u"SUM(VALOR) FROM DESALD WHERE DTLAN <= :DTFIM), 0) AS NUMERIC(14, 2)) AS SALDO FROM RDB$DATABASE"_s);
    aux.setParam(u"DTFIM"_s, fim);
    aux.open();
    // A decimal comma becomes a point: "1000,50" is written as "1000.50".
    const QString saldo = valor(aux.field(u"SALDO"_s)).replace(u',', u'.');
    aux.close();
    auto s = conteudo->Get_SumarioLOA();
    s->Set_QuantidadeProgramas(programas);
    s->Set_DespesaTotalProgramas(saldo);
    s->Set_DespesaTotalAcoes(saldo);
    saida.AtualizaProgresso(3, 3, false);
    estado(EstadoGerado);
}

// One section of programs (continued or not): each with its entity, cost, indicators and actions.
void TOrcamentoAtualizado::programas(
    const QString &descricao, const QString &statement, const QString &dtfim, qsizetype k, const auto &adiciona)
{
    // QrGeral is the cursor of this loop, so whatever is called inside must leave it alone.
    // indicadores reads CdsMetasPPA, and acoes reads CdsAux and CdsAux2.
    ClientDataSet &q = *dm.QrGeral;
    // Collects errors over the whole section, because the row's state is set back to filling for
    // each program and would lose an earlier one.
    bool erro = false;
    sql(descricao, [&] { dm.AbreProgramasLOA(statement, dtfim); });
    int n = 0;
    // sql swallows a failed open, so the set may be closed here; isActive is tested before eof for
    // that reason.
    for (q.first(); q.isActive() && !q.eof(); q.next()) {
        estado(EstadoPreenchendo);
        auto p = adiciona();
        const QString programa = q.field(u"PROGRAMA"_s).asString();
        // A blank unit is reported and marks the section, but the program is still written; a null
        // code becomes 0 through inteiro.
        if (q.field(u"UG"_s).asString().trimmed().isEmpty() || q.field(u"UO"_s).asString().trimmed().isEmpty()
            || q.field(u"UE"_s).asString().trimmed().isEmpty()) {
            linhaErro(u"Classificação da Unidade Gestora e/ou Unidade Orçamentária não pode ser vazia"_s);
            erro = true;
        }
        p->Set_CodigoPrograma(programa);
        auto e = p->Get_EntidadeOrcamentaria();
        e->Set_Orgao(inteiro(q.field(u"UG"_s)));
        e->Set_UO(inteiro(q.field(u"UO"_s)));
        e->Set_UE(inteiro(q.field(u"UE"_s)));
        p->Set_CustoAnualPrograma(valor(q.field(u"SALDO"_s)));
        // A program without indicators marks the section as failed, yet its actions are still
        // added.
        if (!indicadores(p, programa, dtfim, k))
            erro = true;
        acoes(p, dtfim);
        saida.AtualizaProgresso(++n, q.recordCount(), false);
    }
    estado(erro ? EstadoErro : EstadoGerado);
}

// The program's indicators of the budget-guidelines law for the exercise's year; false when it has
// none (a line of zeros is written).
bool TOrcamentoAtualizado::indicadores(const auto &p, const QString &programa, const QString &dtfim, qsizetype k)
{
    // A negative index must not reach at(), which needs a valid position. The exception ends in
    // guarda, which drops the document before it is saved.
    if (k < 0)
        throw std::runtime_error("O exercício não é um ano do plano: sem coluna de indicador da LDO");
    // For the first plan year the recent index comes from INDICER, as no year column precedes
    // ANO1. With k = 2 the recent index is ANO2 and the future one ANO3.
    const QString recente = k == 0 ? u"INDICER"_s : AnosLDO.at(k - 1);
    const QString futuro = AnosLDO.at(k);
    dm.RETORNA_METASLOA(programa, dtfim);
    ClientDataSet &metas = *dm.CdsMetasPPA;
    const bool tem = !metas.isEmpty();
    // The program still gets one indicator, with an empty code and zeros; the loop below then has
    // no rows to add.
    if (!tem) {
        linhaErro(u"MODULO CONTAS:(PROGRAMA) "_s + programa + u" NÃO POSSUI INDICADOR NA LDO."_s);
        auto ind = p->Get_IndicadorAnual()->Add();
        ind->Set_CodigoIndicador(QString());
        ind->Set_IndiceRecente(u"0"_s);
        ind->Set_IndiceFuturo(u"0"_s);
    }
    for (metas.first(); !metas.eof(); metas.next()) {
        auto ind = p->Get_IndicadorAnual()->Add();
        ind->Set_CodigoIndicador(metas.field(u"codtce"_s).asString());
        ind->Set_IndiceRecente(TPlanoPlurianual::NumeroPreenchido(metas.field(recente)));
        ind->Set_IndiceFuturo(TPlanoPlurianual::NumeroPreenchido(metas.field(futuro)));
    }
    return tem;
}

// The program's actions with their physical goal and cost by the end of the period.
void TOrcamentoAtualizado::acoes(const auto &p, const QString &dtfim)
{
    ClientDataSet &aux = DM->CdsAux;
    // The actions are read from CdsAux, which stays the cursor of this loop; the goal look-ups
    // below therefore deliver their result in CdsAux2.
    dm.BUSCA_LOA(dtfim);
    for (aux.first(); !aux.eof(); aux.next()) {
        auto a = p->Get_AcaoDoProgramaLOA()->Add();
        auto ea = a->Get_EntidadeOrcamentaria();
        ea->Set_Orgao(inteiro(aux.field(u"ug"_s)));
        ea->Set_UO(inteiro(aux.field(u"uo"_s)));
        ea->Set_UE(inteiro(aux.field(u"ue"_s)));
        a->Set_FuncaoGoverno(aux.field(u"FUNCAO"_s).asString());
        a->Set_SubfuncaoGoverno(aux.field(u"SUBFUNCAO"_s).asString());
        a->Set_CodigoAcao(aux.field(u"PROJATIV"_s).asString());
        // The goal has three sources: the summed goal when SOMAMETA is set, otherwise the balance
        // of the code COD_ACAO returns, and "0.00" when that code is blank. SALDOMETA must be read
        // right after the call that fills it, before the next action replaces it.
        QString meta = u"0.00"_s;
        if (dm.SOMAMETA) {
            dm.SOMA_META(dtfim);
            meta = TPlanoPlurianual::NumeroPreenchido(dm.CdsAux2->field(u"SALDOMETA"_s));
        } else if (const QString codigo = dm.COD_ACAO(dtfim); !codigo.trimmed().isEmpty()) {
            dm.SALDO_META(codigo, dtfim);
            meta = TPlanoPlurianual::NumeroPreenchido(dm.CdsAux2->field(u"SALDOMETA"_s));
        }
        a->Get_MFCFAno()->Set_QuantidadeMetaFisica(meta);
        a->Get_MFCFAno()->Set_ValorCustoFinanceiro(valor(aux.field(u"saldo"_s)));
    }
}

// Annex 18: the revenue forecast, the percentage authorised for supplements and the budget
// alterations with their totals; nothing when the module has no such table.
void TOrcamentoAtualizado::quadro18(const auto &conteudo, const QString &dtfim)
{
    ClientDataSet &q = *dm.QrGeral;
    dm.QUADRO_18(dtfim);
    // Here QrGeral serves only to tell whether the annex has data. Returning before
    // Get_QuadroAnexo18 keeps the annex from being started, and the set is free for the queries
    // below.
    if (q.isEmpty())
        return;
    auto quadro = conteudo->Get_QuadroAnexo18();
    Insere(u"Quadro18-ReceitaPrevista"_s, 1);
    quadro->Set_ReceitaPrevista(dm.RECEITA_PREVISTA(dtfim));
    saida.AtualizaProgresso(1, 1, false);
    estado(EstadoGerado);

    bool erro = false;
    Insere(u"Quadro18-PercentualAutorizadoSuplementacao"_s, 1);
    q.close();
    q.setCommandText(u"select perce from paramorc"_s);
    q.open();
    // No parameter row and a blank percentage are treated alike: "0" is written, the memo tells
    // the user where to enter it, and this row ends in error. The annex goes on, and the next
    // Insere starts a row with a state of its own.
    if (!q.isEmpty() && !q.field(u"perce"_s).asString().trimmed().isEmpty()) {
        quadro->Set_PercentualAutorizadoSuplementacao(valor(q.field(u"perce"_s)));
    } else {
        linhaErro(u"PERCENTUAL AUTORIZADO PARA SUPLEMENTAÇÃO NÃO INFORMADO, ENTRE NO MÓDULO ORÇAMENTO > PARAMETROS > "
                  u"ORÇAMENTARIO E EFETUE A CORREÇÃO."_s);
        erro = true;
        quadro->Set_PercentualAutorizadoSuplementacao(u"0"_s);
    }
    saida.AtualizaProgresso(1, 1, false);
    estado(erro ? EstadoErro : EstadoGerado);

    // The positions must match the setters below: supplements first, then special credits, each by
    // annulment, excess and surplus. Both the detail lines and the totals use these names, so both
    // queries have to return them.
    static const char *const colunas[] = {"SUPLANULACAO", "SUPLEXCESSO", "SUPLSUPERAVIT", "ESPANULACAO", "ESPEXCESSO",
        "ESPSUPERAVIT"};
    // Despite its name, this does not give the percentage written above; it leaves in QrGeral the
    // alterations listed by the loop.
    dm.PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(dtfim);
    Insere(u"Quadro18-DemonstrativoAltOrc"_s, q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        auto d = quadro->Get_DemonstrativoAltOrcam()->Add();
        d->Get_Legislacao()->Set_Tipo(q.field(u"tipo"_s).asString());
        // The number is trimmed so that padding does not end up before the slash: "45 " of 2020
        // gives "45/2020".
        d->Get_Legislacao()->Set_Numero(q.field(u"NUMERO"_s).asString().trimmed() + u'/'
            + PreencheZeros(4, q.field(u"ANONUMERO"_s).asString()));
        d->Set_Finalidade(RemoveAcentos(q.field(u"finalidade"_s).asString()));
        d->Set_SuplementacaoAnulacao(valor(q.field(QString::fromLatin1(colunas[0]))));
        d->Set_SuplementacaoExcesso(valor(q.field(QString::fromLatin1(colunas[1]))));
        d->Set_SuplementacaoSuperavit(valor(q.field(QString::fromLatin1(colunas[2]))));
        d->Set_EspecialAnulacao(valor(q.field(QString::fromLatin1(colunas[3]))));
        d->Set_EspecialExcesso(valor(q.field(QString::fromLatin1(colunas[4]))));
        d->Set_EspecialSuperavit(valor(q.field(QString::fromLatin1(colunas[5]))));
        saida.AtualizaProgresso(0, 0, true);
    }
    // Replaces the detail rows in QrGeral with the totals, so it must come after the loop. The
    // totals are taken from its first row.
    dm.DEMONSTRATIVO_ALTORC(dtfim);
    q.first();
    quadro->Set_TotalSuplementacaoAnulacao(valor(q.field(QString::fromLatin1(colunas[0]))));
    quadro->Set_TotalSuplementacaoExcesso(valor(q.field(QString::fromLatin1(colunas[1]))));
    quadro->Set_TotalSuplementacaoSuperavit(valor(q.field(QString::fromLatin1(colunas[2]))));
    quadro->Set_TotalEspecialAnulacao(valor(q.field(QString::fromLatin1(colunas[3]))));
    quadro->Set_TotalEspecialExcesso(valor(q.field(QString::fromLatin1(colunas[4]))));
    quadro->Set_TotalEspecialSuperavit(valor(q.field(QString::fromLatin1(colunas[5]))));
    // The current row is still the one of the alterations, so it is marked as generated only once
    // the totals are set too.
    estado(EstadoGerado);
}

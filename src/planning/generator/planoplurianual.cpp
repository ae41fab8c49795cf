/*
 * Writes the two plan documents through one template, gera, which learns which one it builds from
 * both the root type and the atualizado flag. It gathers the period in a Periodo and runs laws,
 * summary, programs and revenue in that order on the shared datasets of dm. The summary step loads
 * the programs, actions and revenue that the later steps walk, so it cannot be moved behind them.
 * Findings go to linhaErro and may mark a row as in error, but the document is still completed and
 * passed to grava. The public formatters also serve the budget document.
 */
#include "planning/generator/planoplurianual.h"

#include "planning/model/planejamentomodels.h"
#include "shell/clientdataset.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

using namespace Qt::StringLiterals;
namespace INI = TRESKA_PPA_INICIAL_2014_A;
namespace ATU = TRESKA_PPA_ATUALIZADO_2011_A;

QString TPlanoPlurianual::Valor(const db::Field &f)
{
    return f.isNull() ? u"0.00"_s : f.asMoney().toString(2);
}

// Works on the text, so -150.00 becomes "150.00" and NULL stays "0.00".
QString TPlanoPlurianual::ValorSemSinal(const db::Field &f)
{
    return Valor(f).remove(u'-');
}

// QString::number ignores the locale, so the decimal mark is a point, and the 'g' format drops
// trailing zeros: 12.50 gives "12.5" and 3.00 gives "3".
QString TPlanoPlurianual::Numero(const db::Field &f)
{
    return f.isNull() ? QString() : QString::number(f.asDouble(), 'g', 15);
}

QString TPlanoPlurianual::NumeroPreenchido(const db::Field &f)
{
    return PreencheZeros(1, Numero(f));
}

// The root type and the flag must agree: gera takes the content element from the type, but the
// name, queries and messages from the flag.
void TPlanoPlurianual::PPA_ATUAL(const QString &MES, int quadrimestre)
{
    guarda([&] { gera<ATU::TXMLPPAAtualizado_t>(true, MES, quadrimestre); });
}

// No month and the index -1: the initial plan has no quadrimester, and its name uses neither.
void TPlanoPlurianual::PPA_INICIAL()
{
    guarda([&] { gera<INI::TXMLPPAInicial_t>(false, {}, -1); });
}

namespace {

// The budget entity of a program or an action: the three court codes, or 0 in all three and a finding.
template <class Item>
bool entidade(const xmlbind::Ref<Item> &item, const QString &orgao, const QString &uo, const QString &ue)
{
    // All or nothing: with "02", "" and "01" the item gets 0, 0 and 0, not a half-filled entity,
    // and false tells the caller to report it. With all three present, toInt drops leading zeros,
    // so "02" is written as 2.
    const bool completa = !orgao.isEmpty() && !uo.isEmpty() && !ue.isEmpty();
    auto e = item->Get_EntidadeOrcamentaria();
    e->Set_Orgao(completa ? orgao.toInt() : 0);
    e->Set_UO(completa ? uo.toInt() : 0);
    e->Set_UE(completa ? ue.toInt() : 0);
    return completa;
}

} // namespace

template <class Raiz>
void TPlanoPlurianual::gera(bool atualizado, const QString &MES, int quadrimestre)
{
    const QString Q = quadrimestre >= 0 && quadrimestre <= 2 ? u"0"_s + QString::number(quadrimestre + 1) : u"00"_s;
    // For MES "04" of 2014, E is 30 April 2014. The initial plan keeps an empty year and an
    // invalid date, which indicadores later formats to an empty text.
    const Periodo per{atualizado, MES, atualizado ? u"A"_s : u"I"_s, atualizado ? contexto.Ano : QString(),
        atualizado ? QDate(contexto.Ano.toInt(), MES.toInt(), UltimoDiaMes(MES.toInt(), contexto.Ano.toInt())) : QDate()};
    const QString mesExercicio = quadrimestre >= 0 && quadrimestre <= 2 ? MES : QString();
    const auto &linha = atualizado ? DocumentosPlanejamento::PPAAtual : DocumentosPlanejamento::PPAInicial;
    const QString nome = atualizado ? u"TRESKA_PPA_ATUALIZADO_"_s + contexto.Ano + u'_' + Q + u"QUAD_A.XML"_s
                                    : u"TRESKA_PPA_INICIAL_"_s + contexto.Ano + u"_A.XML"_s;
    auto raiz = criaDocumento<Raiz>(linha, nome, mesExercicio);
    // The two root types name their content element differently. As Raiz is a template parameter,
    // the branch that does not fit is discarded and not compiled against the wrong type.
    auto conteudo = [&] {
        if constexpr (requires { raiz->Get_PPAConteudoAtualizado(); })
            return raiz->Get_PPAConteudoAtualizado();
        else
            return raiz->Get_PPAConteudo();
    }();
    legislacao(conteudo, per);
    sumario(conteudo, per);
    programas(conteudo, per);
    receitas(conteudo);
    grava(linha);
}

// Laws: the updated file lists the plan law and every alteration in force by the period's end.
void TPlanoPlurianual::legislacao(const auto &conteudo, const Periodo &per)
{
    const bool atualizado = per.atualizado;
    ClientDataSet &q = *dm.QrGeral;
    q.close();
    if (atualizado) {
        // Alterations count only if DTINIALT is not after the period's end; the plan law itself
        // has no date limit. The plain union also folds identical rows into one.
        q.setCommandText(u"SELECT * FROM PPA_CADASTRO WHERE MODULO = 'ALT' AND DTINIALT <= :E "
                         u"union select * from ppa_cadastro where modulo = 'PPA' "_s);
        q.setParam(u"E"_s, per.E);
        q.open();
        Insere(u"Legislacao"_s, q.recordCount());
    } else {
        Insere(u"Legislacao"_s, 1);
        q.setCommandText(u"SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA'"_s);
        q.open();
    }
    estado(EstadoGerado);
    bool erroLei = false;
    // Writes one law item from the current row. LEI 1234 dated in 2013 becomes "1234/2013"; an
    // empty number is reported and written as "0/" plus contexto.Ano, so the item is not left
    // without a number. temLinha false means the query gave no row, and LEI is then not read.
    const auto lei = [&](bool temLinha) {
        auto item = conteudo->Get_Legislacao()->Add();
        item->Set_Tipo(u"03"_s);
        const QString numero = temLinha ? q.field(u"LEI"_s).asString() : QString();
        if (!numero.isEmpty()) {
            item->Set_Numero(numero + u'/' + q.field(u"DTLEI"_s).asDate().toString(u"yyyy"_s));
            return;
        }
        linhaErro(atualizado ? u"ERRO: O Numero da Lei de Alteração não foi informada! Entre no módulo PPA/LDO no menu "
                               u"Alteração > 02 - Alterações e informe ! (Cod.Lei:  "_s
                                   + q.field(u"codlei"_s).asString() + u')'
                             : u"ERRO: O Numero da Lei de PPA não foi informada! Entre no módulo PPA/LDO no menu PPA > "
                               u"02 - Lei do PPA e informe!"_s);
        erroLei = true;
        item->Set_Numero(u"0/"_s + contexto.Ano);
    };
    if (atualizado) {
        // One item per law here, while the initial plan writes exactly one, even when its query is
        // empty.
        for (q.first(); !q.eof(); q.next()) {
            lei(true);
            saida.AtualizaProgresso(0, 0, true);
        }
    } else {
        q.first();
        lei(!q.isEmpty());
    }
    estado(erroLei ? EstadoErro : EstadoGerado);
}

// The module's programs, actions and revenue, and the summary of their totals.
void TPlanoPlurianual::sumario(const auto &conteudo, const Periodo &per)
{
    // Preparation, loads, post: the totals read below depend on this order, and the loads also
    // fill the datasets that programas and receitas walk.
    dm.PreparaSumario();
    dm.RETORNA_PROGRAMA(u"PPA"_s, per.tipo, per.MES, per.ano);
    dm.RETORNA_DADOSACAO(u"PPA"_s, {}, per.tipo, per.MES, per.ano, {}, {}, false);
    dm.RETORNA_RECEITA();
    dm.Sumario->post();

    Insere(u"Sumario"_s, per.atualizado ? 4 : 1);
    estado(EstadoPreenchendo);
    auto s = conteudo->Get_SumarioPPA();
    ClientDataSet &sum = *dm.Sumario;
    s->Set_QuantidadeProgramas(sum.field(u"QTDPROGRAMAS"_s).asInt());
    s->Set_PrevisaoTotalReceitas(Valor(sum.field(u"TOTALRECEITA"_s)).replace(u',', u'.'));
    s->Set_DespesaTotalProgramas(Valor(sum.field(u"TOTALPROGRAMA"_s)).replace(u',', u'.'));
    s->Set_DespesaTotalAcoes(Valor(sum.field(u"TOTALACAO"_s)).replace(u',', u'.'));
    if (per.atualizado)
        saida.AtualizaProgresso(4, 4, false);
    estado(EstadoGerado);
}

void TPlanoPlurianual::programas(const auto &conteudo, const Periodo &per)
{
    const bool atualizado = per.atualizado;
    ClientDataSet &prog = *dm.CdsPrograma;
    ClientDataSet &acoes = *dm.CdsDadosAcao;
    if (atualizado) {
        // Programs by their code, whatever order the module filled them in.
        prog.addIndex(u"INDICE"_s, u"PROGRAMA"_s);
        prog.setIndexName(u"INDICE"_s);
    } else {
        // Opened for the initial plan only, as programa checks the type only there.
        dm.CdsFindProg->close();
        dm.CdsFindProg->setCommandText(u"SELECT * FROM TABPROGRAMA"_s);
        dm.CdsFindProg->open();
    }
    prog.first();
    Insere(u"ProgramaPPA"_s, prog.recordCount());
    estado(EstadoPreenchendo);
    // Passed by reference to programa and not reset, so after the first finding the row stays in
    // error to the end.
    bool erro = false;
    for (; !prog.eof(); prog.next()) {
        auto p = conteudo->Get_ProgramaContinuado()->Add();
        programa(p, per, erro);
        saida.processaMensagens();
        saida.AtualizaProgresso(0, 0, true);
        if (erro)
            estado(EstadoErro);
    }
    if (atualizado) {
        acoes.setFiltered(false);
        acoes.setFilter({});
        prog.setIndexName({});
    }
    estado(erro ? EstadoErro : EstadoGerado);
}

// The current program: its kind (initial plan only), entity, cost, indicators and actions.
void TPlanoPlurianual::programa(const auto &p, const Periodo &per, bool &erro)
{
    const bool atualizado = per.atualizado;
    ClientDataSet &prog = *dm.CdsPrograma;
    const QString programa = prog.field(u"PROGRAMA"_s).asString();
    // Tells the finding and marks the row; it is handed to indicadores and acoesDoPrograma so that
    // theirs count as well. The type checks below call linhaErro directly and so leave erro as it
    // was.
    const auto achado = [&](const QString &texto) {
        linhaErro(texto);
        erro = true;
    };
    p->Set_CodigoPrograma(programa);
    if (!atualizado) {
        // A program that is no plan program is told, and still written.
        if (!dm.CdsFindProg->locate(u"PROGRAMA"_s, programa))
            linhaErro(u"Tipo do Programa n.º "_s + programa + u" não encontrado!!!"_s);
        else if (dm.CdsFindProg->field(u"TIPO"_s).asString().trimmed() == u"A"_s)
            linhaErro(u"O Programa n.º "_s + programa + u" não é válido para o PPA, pois é do tipo Anual!!!"_s);
        else if (dm.CdsFindProg->field(u"TIPO"_s).asString().trimmed().isEmpty())
            linhaErro(u"Tipo do Programa n.º "_s + programa + u" inválido!!!"_s);
    }
    // The program's first code is in UG, while the actions carry it in ORGAO.
    if (!entidade(p, prog.field(u"UG"_s).asString(), prog.field(u"UO"_s).asString(), prog.field(u"UE"_s).asString()))
        achado(u"MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:"_s + programa + u'-'
            + prog.field(u"NOMEPROGRAMA"_s).asString());
    p->Set_CustoTotalPrograma(Valor(prog.field(u"TOTALPROG"_s)));
    indicadores(p, programa, per, achado);
    acoesDoPrograma(p, programa, atualizado, achado);
}

// The program's indicators, or one of zeros and a finding when it has none.
void TPlanoPlurianual::indicadores(
    const auto &p, const QString &programa, const Periodo &per, const std::function<void(const QString &)> &achado)
{
    const bool atualizado = per.atualizado;
    // Indicators are looked up by CODPROG, not by the program code. It is read from the current
    // row, so CdsPrograma must still stand on this program.
    const QString codprog = dm.CdsPrograma->field(u"CODPROG"_s).asString();
    dm.RETORNA_META_PPA(u"PPA"_s, codprog, {}, per.tipo, per.MES, per.ano, {}, per.E.toString(u"dd.MM.yyyy"_s), atualizado);
    ClientDataSet &metas = *dm.CdsMetasPPA;
    if (metas.isEmpty()) {
        achado(atualizado ? u"ERRO: Não foi encontrado nenhum indicador para o Programa n.º "_s + programa
                                + u"! Entre no módulo PPA/LDO no menu PPA > 03 - Programas e informe!"_s
                          : u"MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA "_s + programa);
        // Keeps a program without indicators from having no indicator item; the loop below then
        // adds nothing. The recent index is "0" in the updated plan and empty in the initial one.
        auto ind = p->Get_IndicadorPlurianual()->Add();
        ind->Set_CodigoIndicador(QString());
        ind->Set_IndiceRecente(atualizado ? u"0"_s : QString());
        ind->Set_IndiceFuturo(u"0"_s);
        ind->Set_QuantidadeAno1(u"0"_s);
        ind->Set_QuantidadeAno2(u"0"_s);
        ind->Set_QuantidadeAno3(u"0"_s);
        ind->Set_QuantidadeAno4(u"0"_s);
    }
    for (metas.first(); !metas.eof(); metas.next()) {
        auto ind = p->Get_IndicadorPlurianual()->Add();
        ind->Set_CodigoIndicador(Numero(metas.field(u"codtce"_s)));
        ind->Set_IndiceRecente(NumeroPreenchido(metas.field(u"INDICER"_s)));
        ind->Set_IndiceFuturo(NumeroPreenchido(metas.field(u"INDICEF"_s)));
        ind->Set_QuantidadeAno1(NumeroPreenchido(metas.field(u"ANO1"_s)));
        ind->Set_QuantidadeAno2(NumeroPreenchido(metas.field(u"ANO2"_s)));
        ind->Set_QuantidadeAno3(NumeroPreenchido(metas.field(u"ANO3"_s)));
        ind->Set_QuantidadeAno4(NumeroPreenchido(metas.field(u"ANO4"_s)));
        if (atualizado)
            saida.processaMensagens();
    }
}

// The program's actions with their four years of physical goals and costs.
void TPlanoPlurianual::acoesDoPrograma(
    const auto &p, const QString &programa, bool atualizado, const std::function<void(const QString &)> &achado)
{
    ClientDataSet &acoes = *dm.CdsDadosAcao;
    // Replaces the filter of the previous program. It copies the code, since the dataset holds the
    // filter beyond this call.
    acoes.setFilter([programa](const db::Record &r) { return r.field(u"PROGRAMA"_s).asString() == programa; });
    acoes.setFiltered(true);
    for (acoes.first(); !acoes.eof(); acoes.next()) {
        auto a = p->Get_AcaoDoProgramaPPA()->Add();
        // Trimming makes a code of blanks count as missing for entidade in the updated plan.
        const auto texto = [&](const char *campo) {
            const QString t = acoes.field(QString::fromLatin1(campo)).asString();
            return atualizado ? t.trimmed() : t;
        };
        if (!entidade(a, texto("ORGAO"), texto("UO"), texto("UE")))
            achado(u"MODULO PPA:UNIDADE EXECUTORA NÃO INFORMADA PARA O PROGRAMA:"_s
                + acoes.field(u"PROGRAMA"_s).asString() + u" AÇÃO:"_s + acoes.field(u"PROJATIV"_s).asString());
        a->Set_CodigoAcao(dm.VALIDA_ACAO(u"PPA - Programa:"_s + programa, acoes.field(u"PROJATIV"_s).asString()));
        // n picks both columns, so 2 reads META2 and VALOR2. A NULL goal is written empty, a NULL
        // cost as "0.00".
        const auto ano = [&](auto m, int n) {
            m->Set_QuantidadeMetaFisica(Numero(acoes.field(u"META"_s + QString::number(n))));
            QString v = Valor(acoes.field(u"VALOR"_s + QString::number(n)));
            m->Set_ValorCustoFinanceiro(atualizado ? v : v.replace(u',', u'.'));
        };
        ano(a->Get_MFCFAno1(), 1);
        ano(a->Get_MFCFAno2(), 2);
        ano(a->Get_MFCFAno3(), 3);
        ano(a->Get_MFCFAno4(), 4);
    }
}

void TPlanoPlurianual::receitas(const auto &conteudo)
{
    // CdsReceita was filled by RETORNA_RECEITA in sumario. The yearly amounts are written without
    // their minus sign.
    ClientDataSet &rec = *dm.CdsReceita;
    Insere(u"EstimativaReceitaPPA"_s, rec.recordCount());
    estado(EstadoPreenchendo);
    for (rec.first(); !rec.eof(); rec.next()) {
        auto r = conteudo->Get_EstimativaReceitasPPA()->Add();
        r->Get_Receita()->Set_Tipo(rec.field(u"TIPO"_s).asString());
        r->Get_Receita()->Set_Codigo(rec.field(u"CODIGO"_s).asString());
        r->Set_ReceitaDeducao(rec.field(u"RECEITADEDUCAO"_s).asString());
        r->Set_ValorAno1(ValorSemSinal(rec.field(u"ANO1"_s)));
        r->Set_ValorAno2(ValorSemSinal(rec.field(u"ANO2"_s)));
        r->Set_ValorAno3(ValorSemSinal(rec.field(u"ANO3"_s)));
        r->Set_ValorAno4(ValorSemSinal(rec.field(u"ANO4"_s)));
        saida.AtualizaProgresso(0, 0, true);
    }
    estado(EstadoGerado);
}

/*
 * Builds the initial budget document in one pass, from the law down to the actions, and hands it
 * to grava at the end. gera first fills the shared datasets of dm, reads the summary from them,
 * then walks the programs; for the current program it loads the indicators and filters the
 * actions. Findings are told through linhaErro and the document goes on, while a year that matches
 * no plan column throws and ends the run. The number formats come from TPlanoPlurianual.
 */
#include "planning/generator/orcamentoinicial.h"

#include "planning/generator/planoplurianual.h"
#include "planning/model/planejamentomodels.h"
#include "shell/clientdataset.h"
#include "shell/sqldataset.h"
#include "shell/tdm.h"

using namespace Qt::StringLiterals;
namespace INI = TRESKA_LOA_INICIAL_2011_A;

namespace {

// NULL arrives from TPlanoPlurianual::Valor as "0.00". The replacement makes the decimal mark a
// point even if the money text came with a comma: 1500,50 is written 1500.50.
QString valor(const db::Field &f)
{
    return TPlanoPlurianual::Valor(f).replace(u',', u'.');
}

int inteiro(const db::Field &f)
{
    return f.isNull() ? 0 : f.asInt();
}

// Serves programs and actions alike, as both element types offer Get_EntidadeOrcamentaria. A
// missing code becomes 0 on its own, without a finding and without touching the other two.
template <class Item>
void entidade(const xmlbind::Ref<Item> &item, const ClientDataSet &cds)
{
    auto e = item->Get_EntidadeOrcamentaria();
    e->Set_Orgao(inteiro(cds.field(u"ORGAO"_s)));
    e->Set_UO(inteiro(cds.field(u"UO"_s)));
    e->Set_UE(inteiro(cds.field(u"UE"_s)));
}

} // namespace

void TOrcamentoInicial::LOA_INICIAL()
{
    guarda([this] { gera(); });
}

void TOrcamentoInicial::gera()
{
    const QString coluna = dm.CAMPO_LDO(u"CAMPO"_s);
    const auto &linha = DocumentosPlanejamento::LOAInicial;
    auto raiz = criaDocumento<INI::TXMLLOAInicial_t>(linha, u"TRESKA_LOA_INICIAL_"_s + contexto.Ano + u"_A.XML"_s);
    auto conteudo = raiz->Get_LOAConteudo();
    ClientDataSet &q = *dm.QrGeral;

    q.close();
    q.setCommandText(u"SELECT lei||'/'||extract(year from dtlei) as lei FROM PARAMORC "_s);
    q.open();
    // Without a law the document goes on with no law item, and only this row is marked as an
    // error; the later rows get their own state.
    if (q.isEmpty()) {
        Insere(u"Leis/Decretos"_s, 1);
        linhaErro(u"ERRO: Lei da LOA não cadastrada!"_s);
        estado(EstadoErro);
    } else {
        q.first();
        const QString lei = q.field(u"lei"_s).asString();
        Insere(u"Lei: "_s + lei, 1);
        auto l = conteudo->Get_Legislacao()->Add();
        l->Set_Tipo(u"03"_s);
        l->Set_Numero(lei);
        estado(EstadoGerado);
    }

    // The order matters: the summary record is prepared, the two loads follow, and only then is it
    // posted and read below. The loads also supply the programs and actions that the loop walks.
    dm.PreparaSumario();
    dm.RETORNA_PROGRAMALOAINICIAL();
    dm.RETORNA_DADOSACOESLOA();
    dm.Sumario->post();

    Insere(u"SumarioLOA"_s, 1);
    estado(EstadoPreenchendo);
    auto s = conteudo->Get_SumarioLOA();
    s->Set_QuantidadeProgramas(inteiro(dm.Sumario->field(u"QTDPROGRAMAS"_s)));
    s->Set_DespesaTotalProgramas(valor(dm.Sumario->field(u"TOTALPROGRAMA"_s)));
    s->Set_DespesaTotalAcoes(valor(dm.Sumario->field(u"TOTALACAO"_s)));
    estado(EstadoGerado);

    ClientDataSet &prog = *dm.CdsPrograma;
    Insere(u"ProgramaLOA"_s, prog.recordCount());
    estado(EstadoPreenchendo);
    // Not reset once true, so a finding in one program leaves the row in error even when later
    // programs raise nothing. The check against the guidelines below can set it before the loop
    // starts.
    bool erro = false;
    const auto achado = [&](const QString &texto) {
        linhaErro(texto);
        erro = true;
    };
    SqlDataSet &at = DM->QrAtualiza;
    at.close();
    // Budget programs with no counterpart marked LDO='S'. DISTINCT gives one finding per program,
    // however many budget lines use it.
    at.setCommandText(u"SELECT DISTINCT DESORC.PROGRAMA FROM DESORC WHERE  NOT EXISTS (select PPA_PROGRAMA.PROGRAMA from "
                      u"ppa_programa where PPA_PROGRAMA.LDO='S' AND PPA_PROGRAMA.PROGRAMA = DESORC.PROGRAMA)"_s);
    at.open();
    for (at.first(); !at.eof(); at.next()) {
        const QString p = at.field(u"PROGRAMA"_s).asString();
        achado(u"LOA->PROGRAMA "_s + p + u" NÃO CADASTRADO NA LDO! ENTRE NO MÓDULO PPA/LDO E CADASTRE NOS PROGRAMAS DO PPA E "
                                      u"IMPORTE PARA A LDO!(PROGRAMA "_s + p + u')');
    }
    at.close();

    ClientDataSet &find = *dm.CdsFindProg;
    find.close();
    find.setCommandText(u"SELECT * FROM TABPROGRAMA"_s);
    find.open();
    ClientDataSet &acoes = *dm.CdsDadosAcao;
    ClientDataSet &metas = *dm.CdsMetasPPA;
    const TSaidaVerificacao verif = verificacao();
    int n = 0;
    for (prog.first(); !prog.eof(); prog.next()) {
        const QString programa = prog.field(u"PROGRAMA"_s).asString();
        // A program missing from the register is written as a continued one, and told.
        bool naoContinuado = false;
        if (!find.locate(u"PROGRAMA"_s, programa)) {
            achado(u"Tipo do Programa n.º "_s + programa + u" não encontrado!!!"_s);
        } else {
            // Only "A" after trimming leads to the non-continued list. A blank type is a finding,
            // yet the program is still written as a continued one.
            const QString tipo = find.field(u"TIPO"_s).asString().trimmed();
            if (tipo.isEmpty())
                achado(u"Tipo do Programa n.º "_s + programa + u" inválido!!!"_s);
            naoContinuado = tipo == u"A"_s;
        }
        const auto preenche = [&](auto p) {
            p->Set_CodigoPrograma(programa);
            entidade(p, prog);
            p->Set_CustoAnualPrograma(valor(prog.field(u"TOTALPROG"_s)));

            // The pair of goal columns: the guidelines year against the year before it.
            QString recente = u"INDICER"_s, futuro = u"INDICEF"_s;
            // A non-continued program keeps INDICER and INDICEF. A continued one reads
            // neighbouring plan years: with coluna "ANO3", k is 2, so recente is "ANO2" and futuro
            // is "ANO3"; with "ANO1" there is no earlier year and INDICER serves as the recent
            // value.
            if (!naoContinuado) {
                static const QStringList anos = {u"ANO1"_s, u"ANO2"_s, u"ANO3"_s, u"ANO4"_s};
                const qsizetype k = anos.indexOf(coluna);
                // A k of -1 would index outside the list in the lines below, so the run stops
                // here, before grava.
                if (k < 0)
                    throw std::runtime_error("O exercício não é um ano do plano: sem coluna de indicador da LDO");
                recente = k == 0 ? u"INDICER"_s : anos.at(k - 1);
                futuro = anos.at(k);
            }
            dm.RETORNA_METASLOA(programa, u"01.01."_s + contexto.Ano);
            const QString vazio = u"ERRO: Indicador da meta não pode ser vazio! Entre no Módulo PPA/LDO > Menu PPA > 03 - "
                                  u"Programas e informe!(Programa "_s + programa + u')';
            // An indicator with an empty code and zero values keeps the program from having none.
            // The loop that follows then finds no rows and adds nothing.
            if (metas.isEmpty()) {
                achado(vazio);
                auto ind = p->Get_IndicadorAnual()->Add();
                ind->Set_CodigoIndicador(QString());
                ind->Set_IndiceRecente(u"0"_s);
                ind->Set_IndiceFuturo(u"0"_s);
            }
            for (metas.first(); !metas.eof(); metas.next()) {
                const QString codigo = metas.field(u"codtce"_s).asString();
                // An empty or "0" code is reported, but its indicator is still written with the
                // code as read.
                if (codigo.isEmpty() || codigo == u"0"_s)
                    achado(naoContinuado ? vazio
                                         : u"ERRO: Indicador da meta não pode ser vazio! Entre no Módulo PPA/LDO > Menu "
                                           u"PPA > 03 - Programas e informe outro indicador!(Programa "_s + programa + u')');
                auto ind = p->Get_IndicadorAnual()->Add();
                ind->Set_CodigoIndicador(codigo);
                ind->Set_IndiceRecente(TPlanoPlurianual::NumeroPreenchido(metas.field(recente)));
                ind->Set_IndiceFuturo(TPlanoPlurianual::NumeroPreenchido(metas.field(futuro)));
            }

            // The filter stays in the dataset after this iteration, so it holds its own copy of
            // the code. The next program replaces it with its own.
            acoes.setFilter([programa](const db::Record &r) { return r.field(u"PROGRAMA"_s).asString() == programa; });
            acoes.setFiltered(true);
            for (acoes.first(); !acoes.eof(); acoes.next()) {
                auto a = p->Get_AcaoDoProgramaLOA()->Add();
                entidade(a, acoes);
                a->Set_FuncaoGoverno(dm.VALIDA_FUNCAO(u"LOA"_s, acoes.field(u"FUNCAO"_s).asString(), verif, saida.ItemArquivoAtual));
                a->Set_SubfuncaoGoverno(acoes.field(u"SUBFUNCAO"_s).asString());
                a->Set_CodigoAcao(dm.VALIDA_ACAO(u"LOA"_s, acoes.field(u"PROJATIV"_s).asString()));
                a->Get_MFCFAno()->Set_QuantidadeMetaFisica(valor(acoes.field(u"META1"_s)));
                a->Get_MFCFAno()->Set_ValorCustoFinanceiro(valor(acoes.field(u"VALOR1"_s)));
            }
        };
        if (naoContinuado)
            preenche(conteudo->Get_ProgramaNaoContinuado()->Add());
        else
            preenche(conteudo->Get_ProgramaContinuadoAnual()->Add());
        saida.AtualizaProgresso(++n, prog.recordCount(), false);
        estado(erro ? EstadoErro : EstadoGerado);
    }
    if (prog.isEmpty())
        estado(erro ? EstadoErro : EstadoGerado);
    // CdsDadosAcao is shared, so the last program's filter is taken off; otherwise the next reader
    // would see only that program's actions.
    acoes.setFiltered(false);
    acoes.setFilter({});

    // Budget lines whose classification the guidelines lack: told, without changing a row's state.
    ClientDataSet &aux = DM->CdsAux;
    aux.close();
    // A line passes only if one action agrees in all eight codes, program included, and belongs to
    // a program with LDO='S'. A line of a known program can thus still be told here, for instance
    // when only SUBFUNCAO differs.
    aux.setCommandText(u"SELECT D.FICHA, D.EMPRESA, D.CODLO, D.CFPRO, D.CATEC FROM DESORC D WHERE NOT EXISTS (SELECT 1 FROM "
                       u"PPA_ACOES A INNER JOIN PPA_PROGRAMA P ON P.CODPROG = A.CODPROG WHERE P.LDO = 'S' AND "
                       u"A.EMPRESA = D.EMPRESA AND A.PODER = D.PODER AND A.ORGAO = D.ORGAO AND A.UNIDADE = D.UNIDADE AND "
                       u"A.PROJATIV = D.PROJATIV AND A.FUNCAO = D.FUNCAO AND A.SUBFUNCAO = D.SUBFUNCAO AND "
                       u"P.PROGRAMA = D.PROGRAMA) ORDER BY D.FICHA"_s);
    aux.open();
    for (aux.first(); !aux.eof(); aux.next())
        linhaErro(u"ERRO: Funcional da Ficha: "_s + aux.field(u"FICHA"_s).asString() + u" (Empresa: "_s
            + aux.field(u"EMPRESA"_s).asString() + u", "_s + u"CODLO: "_s + aux.field(u"CODLO"_s).asString()
            + u", CFPRO: "_s + aux.field(u"CFPRO"_s).asString() + u") não consta na LDO do exercício!!! "_s);
    aux.close();

    grava(linha);
}

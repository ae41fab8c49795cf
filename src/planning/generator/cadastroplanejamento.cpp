/*
 * Builds the planning registration document as a tree of XML nodes and has it saved.
 * CADASTRO_PLANEJAMENTO picks the file name and period from the package type, writes the laws, has
 * dm load its data sets, and then fills the programme, action and indicator sections from them
 * before the final grava. The sections share dm's data sets and depend on their being loaded
 * first; QrGeral in particular is reused for one law query after another. Bad data is mostly
 * reported through achado while the writing goes on, so one run can gather many findings.
 */
#include "planning/generator/cadastroplanejamento.h"

#include "planning/model/planejamentomodels.h"
#include "planning/planejamentosql.h"
#include "shell/clientdataset.h"
#include "shell/generalfunctions.h"

using namespace Qt::StringLiterals;
namespace CAD = TRESKA_CADASTRO_PLANEJAMENTO_2021_A;

namespace {

CAD::TXMLCadastroPlanejamento &raizDe(xmlbind::TXMLNode &n)
{
    // The cast is not checked: the node must be the root that CADASTRO_PLANEJAMENTO created. The
    // section methods take the general node type and come through here to reach the typed one.
    return static_cast<CAD::TXMLCadastroPlanejamento &>(n);
}

// Texts of the court file: cut to the element's size, then without accents or symbols.
QString convertido(const db::Field &f, int tamanho)
{
    // The cut counts the characters of the original text, so it has to come before the conversion.
    // A name of 120 characters with a size of 100 loses its last 20 first.
    return RemoveAcentos(f.asString().left(tamanho));
}

QString data(const db::Field &f)
{
    // A null date becomes an empty text; 5 March 2021 becomes 2021-03-05.
    return f.isNull() ? QString() : f.asDate().toString(u"yyyy-MM-dd"_s);
}

// A date the court takes: from 2000 on. An empty one is as invalid as an old one.
bool dataInvalida(const db::Field &f)
{
    return f.isNull() || f.asDate().year() < 2000;
}

// "01.01."/"30.04." and so on for the quadrimester that ends in MES; empty without a month.
std::pair<QString, QString> periodo(const QString &MES, const QString &Ano)
{
    // The month is compared as two-digit text, so "4" would match nothing. MES "08" with Ano
    // "2021" gives 01.05.2021 and 31.08.2021.
    if (MES == u"04"_s)
        return {u"01.01."_s + Ano, u"30.04."_s + Ano};
    if (MES == u"08"_s)
        return {u"01.05."_s + Ano, u"31.08."_s + Ano};
    if (MES == u"12"_s)
        return {u"01.09."_s + Ano, u"31.12."_s + Ano};
    // Two empty texts, for the callers to pass on as no period.
    return {};
}

} // namespace

// TIPO "I" is the initial package, "A" the one for a quadrimester, and any other value takes the
// re-send path, which programas knows as "R". The type decides the file name, the source of the
// laws and which sections are written.
void TCadastroPlanejamento::CADASTRO_PLANEJAMENTO(
    const QString &TIPO, const QString &MES, const QString &ANO, const TEscolhaPacote &pacote)
{
    dm.VERIFICA_CODTCE();
    QString nome;
    if (TIPO == u"I"_s)
        nome = u"TRESKA_CADASTRO_PLANEJAMENTO_INICIAL_"_s + contexto.Ano + u".XML"_s;
    else if (TIPO == u"A"_s)
        nome = u"TRESKA_CADASTRO_PLANEJAMENTO_0"_s + QString::number(pacote.quadrimestre + 1) + u"QUAD.XML"_s;
    else
        nome = u"TRESKA_CADASTRO_PLANEJAMENTO_REENVIO.XML"_s;
    // The period takes its year from contexto, while ANO is passed on to the queries as received.
    const auto [dtini, dtfim] = periodo(MES, contexto.Ano);
    const auto &linha = DocumentosPlanejamento::Cadastro;
    auto raiz = criaDocumento<CAD::TXMLCadastroPlanejamento>(linha, nome, {}, true);
    verificaCancelamento();

    if (TIPO == u"I"_s)
        leisIniciais(*raiz);
    else if (TIPO == u"A"_s) {
        // leis walks dm.QrGeral, so the period's laws have to be prepared before it is called.
        dm.PREPARA_LEGISLACAO(dtini, dtfim);
        leis(*raiz, false);
    } else {
        ClientDataSet &q = *dm.QrGeral;
        q.close();
        // The aliases give the columns the names that leis reads. There is no MODULO column here,
        // which is why leis is called with true: it then skips the checks that read that field.
        q.setCommandText(u"SELECT NUMERO AS LEI, ANO AS ANOLEI, SUBSTRING(TIPO FROM 1 FOR 2) AS TIPO, DTPUBL, "
                         u"DTVIGE AS VIGINI, DESCRICAO AS HISTORICO FROM LEGIS_TRESKA WHERE REENVIO = 'S'"_s);
        q.open();
        leis(*raiz, true);
    }

    dm.PreparaSumario();
    verificaCancelamento();
    // An initial package carries programmes and actions only for 2018; in any other year it holds
    // just the laws. The other types always carry them. For example, "I" in 2021 is false, while
    // "I" in 2018 and "A" in 2021 are true.
    const bool comProgramas = TIPO != u"I"_s || contexto.Ano == u"2018"_s;
    if (comProgramas) {
        dm.RETORNA_PROGRAMA(u"CADASTRO"_s, TIPO, MES, ANO);
        dm.RETORNA_ACAO(u"CADASTRO"_s, {}, TIPO, MES, ANO, dtini, dtfim, false);
        if (TIPO != u"I"_s)
            dm.RETORNA_CAD_INDICADOR(TIPO, dtini, dtfim);
    }
    // Posted after the RETORNA_ calls and before the sections are written, also for an initial
    // package that skips those calls.
    dm.Sumario->post();
    if (comProgramas) {
        // The order of these calls is the order in which the sections are filled. The indicator
        // register is left out of an initial package even in 2018, matching the condition under
        // which its data was loaded above.
        programas(*raiz, TIPO, MES, ANO, pacote, dtfim);
        acoes(*raiz);
        if (TIPO != u"I"_s)
            cadastroIndicadores(*raiz);
    }
    verificaCancelamento();
    // Saving comes last, when the tree is complete.
    grava(linha);
}

// Writes the three starting laws: budget, LDO and PPA. The budget law gets an item even without
// data, while the other two are left out, with a finding, when their row is missing.
void TCadastroPlanejamento::leisIniciais(xmlbind::TXMLNode &n)
{
    auto &raiz = raizDe(n);
    Insere(u"Leis/Decretos"_s, 3);
    estado(EstadoPreenchendo);
    m_erro = false;
    ClientDataSet &q = *dm.QrGeral;
    // Runs a query on the shared QrGeral and tells whether it has a row. Each call replaces the
    // previous result, so the fields of one law must be used before the next call.
    const auto abre = [&](const QString &sql) {
        q.close();
        q.setCommandText(sql);
        q.open();
        q.first();
        return !q.isEmpty();
    };
    // Adds one law with Tipo 03, the same for all three. The dates arrive already formatted, and
    // an empty text is accepted.
    const auto lei = [&](const QString &numero, const QString &publicacao, const QString &vigencia, const QString &descricao) {
        auto item = raiz.Get_LeisDecretos()->Add();
        auto l = item->Get_Legislacao();
        l->Set_Tipo(u"03"_s);
        l->Set_Numero(numero);
        l->Set_DataPublicacao(publicacao);
        l->Set_DataVigencia(vigencia);
        item->Set_Descricao(descricao);
    };

    // The budget law is always written, also without a row.
    const bool orcamento = abre(u"select lei||'/'||extract(year from dtlei) as lei, dtpublicacao, dtvigencia as vigencia "
                                u"from paramorc"_s);
    // Stands in for both dates when paramorc has no row. The item then goes out without number or
    // dates, and both date checks below raise a finding.
    const db::Field vazio;
    const db::Field vig = orcamento ? q.field(u"vigencia"_s) : vazio;
    const db::Field pub = orcamento ? q.field(u"dtpublicacao"_s) : vazio;
    lei(orcamento ? q.field(u"lei"_s).asString() : QString(), data(pub), data(vig), u"Lei Orçamentária Anual - Inicial"_s);
    if (dataInvalida(vig))
        achado(u"MÓDULO ORÇAMENTO: DATA DE VIGÊNCIA DA LEI ORÇAMENTÁRIA INVÁLIDA!"_s);
    if (dataInvalida(pub))
        achado(u"MÓDULO ORÇAMENTO: DATA DE PUBLICAÇÃO DA LEI ORÇAMENTÁRIA INVÁLIDA!"_s);

    // %1 is the module. arg returns a new text, so the same pattern serves the LDO query and then
    // the PPA query.
    const QString plano = u"SELECT LEI||'/'||EXTRACT(YEAR FROM DTLEI) AS LEI, DTPUBL, VIGINI FROM PPA_CADASTRO "
                          u"WHERE MODULO = '%1' AND TIPO_LANC = 'NV'"_s;
    if (!abre(plano.arg(u"LDO"_s))) {
        achado(u"MÓDULO PPA/LDO: LEI DA LDO NÃO INFORMADA!"_s);
    } else {
        // The law is written first and checked afterwards: a bad date adds a finding but does not
        // remove the item.
        lei(q.field(u"LEI"_s).asString(), data(q.field(u"DTPUBL"_s)), data(q.field(u"VIGINI"_s)),
            u"Lei de Diretrizes Orçamentárias - Inicial"_s);
        if (dataInvalida(q.field(u"VIGINI"_s)))
            achado(u"MÓDULO PPA/LDO: DATA DE VIGÊNCIA DA LEI DE DIRETRIZES ORÇAMENTÁRIAS (LDO) INVÁLIDA!"_s);
        if (dataInvalida(q.field(u"DTPUBL"_s)))
            achado(u"MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DE DIRETRIZES ORÇAMENTÁRIAS (LDO) INVÁLIDA!"_s);
    }
    if (!abre(plano.arg(u"PPA"_s))) {
        achado(u"MÓDULO PPA/LDO: LEI DO PPA NÃO INFORMADA!"_s);
    } else {
        // The publication date also fills the vigência of the PPA law, so a single date check is
        // enough here, against two for the LDO.
        const QString publ = data(q.field(u"DTPUBL"_s));
        lei(q.field(u"LEI"_s).asString(), publ, publ, u"Plano Plurianual - Inicial"_s);
        if (dataInvalida(q.field(u"DTPUBL"_s)))
            achado(u"MÓDULO PPA/LDO: DATA DE PUBLICAÇÃO DA LEI DO PPA INVÁLIDA!"_s);
    }
    // Reports all three steps at once, matching the count given to Insere.
    saida.AtualizaProgresso(3, 3, false);
    fimSecao();
}

// Writes one item per row of dm.QrGeral, which the caller must have opened with LEI, ANOLEI, TIPO,
// DTPUBL, VIGINI and HISTORICO, and also MODULO when reenvio is false.
void TCadastroPlanejamento::leis(xmlbind::TXMLNode &n, bool reenvio)
{
    auto &raiz = raizDe(n);
    ClientDataSet &q = *dm.QrGeral;
    Insere(u"Legislacao"_s, q.recordCount());
    estado(EstadoPreenchendo);
    m_erro = false;
    for (q.first(); !q.eof(); q.next()) {
        // Law 1234 of 2021 becomes 1234/2021, used both in the document and in the findings.
        const QString numero = q.field(u"LEI"_s).asString() + u'/' + q.field(u"ANOLEI"_s).asString();
        auto item = raiz.Get_LeisDecretos()->Add();
        auto l = item->Get_Legislacao();
        l->Set_Tipo(q.field(u"TIPO"_s).asString());
        l->Set_Numero(numero);
        l->Set_DataPublicacao(data(q.field(u"DTPUBL"_s)));
        l->Set_DataVigencia(data(q.field(u"VIGINI"_s)));
        item->Set_Descricao(q.field(u"HISTORICO"_s).asString());
        // The dates are written in either case, but they are checked only outside a re-send.
        if (!reenvio) {
            const bool plano = q.field(u"MODULO"_s).asString() == u"PPA"_s;
            const bool lei = q.field(u"TIPO"_s).asString() == u"03"_s;
            // Names the module and the kind of act in a finding. A row of module PPA is a law that
            // changes the plan; for other modules TIPO 03 is a supplementation law and anything
            // else a decree. An invalid VIGINI on such a law 1234/2021 reads "MÓDULO CONTAS: DATA
            // DE VIGÊNCIA DA LEI DE SUPLEMENTAÇÃO 1234/2021 INVÁLIDA!".
            const auto texto = [&](const QString &oque) {
                if (plano)
                    return u"MÓDULO PPA/LDO: DATA DE "_s + oque + u" DA LEI DE ALTERAÇÃO "_s;
                return u"MÓDULO CONTAS: DATA DE "_s + oque + (lei ? u" DA LEI DE SUPLEMENTAÇÃO "_s : u" DO DECRETO DE SUPLEMENTAÇÃO "_s);
            };
            if (dataInvalida(q.field(u"VIGINI"_s)))
                achado(texto(u"VIGÊNCIA"_s) + numero + u" INVÁLIDA!"_s);
            if (dataInvalida(q.field(u"DTPUBL"_s)))
                achado(texto(u"PUBLICAÇÃO"_s) + numero + u" INVÁLIDA!"_s);
        }
        saida.AtualizaProgresso(0, 0, true);
    }
    fimSecao();
}

// Writes each programme with its texts, indicators and ODS. CdsPrograma must already be loaded;
// the indicators and ODS are fetched inside the loop, one programme at a time.
void TCadastroPlanejamento::programas(xmlbind::TXMLNode &n, const QString &TIPO, const QString &MES,
    const QString &ANO, const TEscolhaPacote &pacote, const QString &dtfim)
{
    auto &raiz = raizDe(n);
    ClientDataSet &prog = *dm.CdsPrograma;
    ClientDataSet &find = *dm.CdsFindProg;
    Insere(u"Programa"_s, prog.recordCount());
    m_erro = false;
    find.close();
    // The whole table is read once and then searched with locate, instead of running a query per
    // programme.
    find.setCommandText(u"SELECT * FROM TABPROGRAMA"_s);
    find.open();
    for (prog.first(); !prog.eof(); prog.next()) {
        verificaCancelamento();
        estado(EstadoPreenchendo);
        const QString programa = prog.field(u"PROGRAMA"_s).asString();
        const QString nome = prog.field(u"NOMEPROGRAMA"_s).asString();
        auto p = raiz.Get_Programa()->Add();
        p->Set_NumeroPrograma(programa);
        // A programme missing from TABPROGRAMA gets neither type nor classification in the
        // document, only a finding.
        if (find.locate(u"PROGRAMA"_s, programa)) {
            const QString tipo = find.field(u"TIPO"_s).asString().trimmed();
            // "A" becomes 1 and any other filled value 2. A blank type is reported and left unset.
            if (!tipo.isEmpty())
                p->Set_TipoPrograma(tipo == u"A"_s ? u"1"_s : u"2"_s);
            else
                achado(u"Tipo do Programa nº "_s + programa + u" inválido!!!"_s);
            const QString classif = find.field(u"CLASSIF"_s).asString();
            if (!classif.isEmpty()) {
                p->Set_ClassificacaoPrograma(classif);
            } else {
                achado(u"Classificação do Programa nº "_s + programa + u" não informado!!!\r"_s
                    + u"Entre no Módulo PPA/LDO clique no \"Menu Tabelas Auxiliares > 5 - Programas\" e efetue o acerto!!!"_s);
                // A missing classification still goes out, as 0, besides the finding that tells
                // the user where to correct it.
                p->Set_ClassificacaoPrograma(u"0"_s);
            }
        } else {
            achado(u"Tipo do Programa nº "_s + programa + u" não encontrado!!!"_s);
        }
        p->Set_NomePrograma(convertido(prog.field(u"NOMEPROGRAMA"_s), 100));
        // The checks below look at the converted texts, because those are what the document
        // carries.
        const QString objetivo = convertido(prog.field(u"OBJETIVO"_s), 300);
        const QString justificativa = convertido(prog.field(u"JUSTIFICATIVA"_s), 1000);
        p->Set_ObjetivoPrograma(objetivo);
        p->Set_JustificativaPrograma(justificativa);
        if (objetivo.trimmed().isEmpty())
            achado(u"MÓDULO PPA:OBJETIVO DO PROGRAMA NÃO INFORMADO - PROGRAMA:"_s + programa + u'-' + nome);
        // Blank and too short exclude each other, so a programme gets at most one finding for its
        // justification. "Obra" has 4 characters and is reported as short; 5 are enough.
        if (justificativa.trimmed().isEmpty())
            achado(u"MÓDULO PPA:JUSTIFICATIVA DO PROGRAMA NÃO INFORMADO - PROGRAMA:"_s + programa + u'-' + nome);
        else if (justificativa.trimmed().size() < 5)
            achado(u"MÓDULO PPA:JUSTIFICATIVA ("_s + justificativa.trimmed() + u") DO PROGRAMA DEVE TER PELO MENOS 5 DIGITOS - "_s
                + u"PROGRAMA:"_s + programa + u'-' + nome);

        // The re-send takes the indicators as the package the form asks for.
        const bool inicial = TIPO == u"I"_s || (TIPO == u"R"_s && pacote.tipo == 0);
        // Loads the indicators of this programme into CdsMetasPPA, which is read just below. A
        // re-send with pacote.tipo 0 asks for type "I" with no month or year; with another tipo it
        // asks for "A" with MES and ANO. The last argument is false only for a true initial
        // package.
        dm.RETORNA_META_PPA(u"CADASTRO"_s, prog.field(u"CODPROG"_s).asString(), {}, inicial ? u"I"_s : u"A"_s,
            inicial ? QString() : MES, inicial ? QString() : ANO, {}, dtfim, TIPO != u"I"_s);
        ClientDataSet &metas = *dm.CdsMetasPPA;
        // A programme without indicators still gets one Indicador with empty name and unit, and a
        // finding. The loop that follows then has no rows to add.
        if (metas.isEmpty()) {
            achado(u"MÓDULO PPA: NÃO EXISTE INDICADOR CADASTRADO PARA O PROGRAMA "_s + programa);
            auto ind = p->Get_Indicador()->Add();
            ind->Set_NomeIndicador(QString());
            ind->Set_UnidadeMedida(QString());
        }
        for (metas.first(); !metas.eof(); metas.next()) {
            auto ind = p->Get_Indicador()->Add();
            ind->Set_CodigoIndicador(metas.field(u"codtce"_s).asInt());
            // The name is only cut to 100 characters and keeps its accents; the unit is both cut
            // and converted.
            ind->Set_NomeIndicador(metas.field(u"INDICADOR"_s).asString().left(100));
            ind->Set_UnidadeMedida(convertido(metas.field(u"UNIDADEMEDIDA"_s), 100));
        }

        ClientDataSet &ods = *dm.CdsODS;
        // Closed before the parameter changes, so that open runs the query again for this
        // programme.
        ods.close();
        ods.setParam(u"programa"_s, programa);
        ods.open();
        // The lack of an ODS is noted with linhaErro, not with achado as in the checks above.
        if (ods.isEmpty()) {
            p->Get_NaoAtreladoODS();
            linhaErro(u"Indicativo: Não informado ODS para o Programa "_s + programa);
        }
        // Each row makes its own Ods entry with a single goal, so two goals of the same ODS appear
        // as two entries with the same code.
        for (ods.first(); !ods.eof(); ods.next()) {
            auto o = p->Get_Ods()->Add();
            o->Set_CodigoODS(ods.field(u"CODODS"_s).asString());
            o->Get_Metas()->Add(ods.field(u"CODMETAODS"_s).asString());
        }
        saida.AtualizaProgresso(0, 0, true);
        saida.processaMensagens();
    }
    fimSecao();
}

// Writes one Acao per row of CdsAcao, which RETORNA_ACAO must have loaded. As in programas, a
// finding does not keep the action out of the document.
void TCadastroPlanejamento::acoes(xmlbind::TXMLNode &n)
{
    auto &raiz = raizDe(n);
    ClientDataSet &a = *dm.CdsAcao;
    Insere(u"Ações"_s, a.recordCount());
    estado(EstadoPreenchendo);
    m_erro = false;
    const QString menu = u"Entre no módulo PPA/LDO no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial"_s;
    for (a.first(); !a.eof(); a.next()) {
        verificaCancelamento();
        const QString codigo = a.field(u"PROJATIV"_s).asString();
        auto acao = raiz.Get_Acao()->Add();
        acao->Get_AcaoGoverno()->Set_NumeroAcao(planejamento::inteiro(codigo));
        acao->Get_AcaoGoverno()->Set_TipoAcao(a.field(u"TIPOACAO"_s).asString());
        acao->Set_NomeAcao(convertido(a.field(u"NOME"_s), 100));
        // Raw and converted texts are both kept: the document gets the converted one, while the
        // raw one lets a finding tell an empty field from one that the conversion left blank, and
        // shows the user what was typed.
        const QString indicadorBruto = a.field(u"INDICADOR"_s).asString();
        const QString unidadeBruta = a.field(u"UNIDADEMEDIDA"_s).asString();
        const QString indicador = RemoveAcentos(indicadorBruto);
        const QString unidade = RemoveAcentos(unidadeBruta);
        acao->Set_MetaAcao(indicador);
        acao->Set_UnidadeMedidaAcao(unidade);
        // There are three separate cases. A blank raw text is reported as empty; a filled one that
        // converts to nothing is reported as invalid and quoted; one that converts to fewer than 5
        // characters is reported as too short. "Casa" (4) falls in the last, while "Aluno" (5)
        // passes.
        if (indicador.trimmed().isEmpty()) {
            if (indicadorBruto.trimmed().isEmpty())
                achado(u"ERRO: Indicador da Ação não pode ser vazio! "_s + menu + u" - (Projativ "_s + codigo + u')');
            else
                achado(u"ERRO: Indicador da Ação inválido("_s + indicadorBruto + u")!"_s + menu
                    + u" e informe outro indicador para o "_s + u"(Projativ "_s + codigo + u')');
        } else if (indicador.trimmed().size() < 5) {
            achado(u"ERRO: Indicador da Ação ("_s + indicadorBruto + u") deve possuir no mínimo 5 caracteres!"_s + menu
                + u" e informe outro indicador para o "_s + u"(Projativ "_s + codigo + u')');
        }
        // The same split between empty and invalid applies to the unit, but with no minimum
        // length, so a short unit such as "km" passes.
        if (unidade.trimmed().isEmpty()) {
            if (unidadeBruta.trimmed().isEmpty())
                achado(u"ERRO: Unidade de Medida da Ação não pode ser vazio! "_s + menu + u" - (Projativ "_s + codigo + u')');
            else
                achado(u"ERRO: Unidade de Medida da Ação inválido("_s + unidadeBruta + u")!"_s + menu
                    + u" e informe outra Unidade de Medida para o Projativ "_s + codigo);
        }
        saida.AtualizaProgresso(0, 0, true);
    }
    fimSecao();
}

// Groups the indicators by programme: pai gives the programmes, and filho is filtered to the rows
// of the current one. Both are expected to be loaded by RETORNA_CAD_INDICADOR.
void TCadastroPlanejamento::cadastroIndicadores(xmlbind::TXMLNode &n)
{
    auto &raiz = raizDe(n);
    ClientDataSet &pai = *dm.CdsCadIndicadorPai;
    ClientDataSet &filho = *dm.CdsCadIndicador;
    // Drops the filter left by an earlier run, since the loop below ends with the last programme's
    // filter still in place.
    filho.setFiltered(false);
    filho.setFilter({});
    Insere(u"CadastroIndicadores"_s, pai.recordCount());
    estado(EstadoPreenchendo);
    for (pai.first(); !pai.eof(); pai.next()) {
        verificaCancelamento();
        const QString numero = pai.field(u"NumeroPrograma"_s).asString();
        // numero is captured by value because the data set keeps the function after this pass of
        // the loop, when the local text is gone.
        filho.setFilter([numero](const db::Record &r) { return r.field(u"NumeroPrograma"_s).asString() == numero; });
        filho.setFiltered(true);
        auto c = raiz.Get_CadastroIndicadores()->Add();
        c->Set_NumeroPrograma(numero);
        // first comes after the filter is on, so the walk starts at this programme's first row. A
        // programme without matching rows keeps its entry, with no indicators in it.
        for (filho.first(); !filho.eof(); filho.next()) {
            auto ind = c->Get_Indicador()->Add();
            ind->Set_CodigoIndicador(planejamento::inteiro(filho.field(u"CodigoIndicador"_s).asString()));
            ind->Set_NomeIndicador(filho.field(u"NomeIndicador"_s).asString().left(100));
            ind->Set_UnidadeMedida(RemoveAcentos(filho.field(u"UnidadeMedida"_s).asString()));
        }
        saida.AtualizaProgresso(0, 0, true);
    }
    // No finding is raised in this section, so it sets the finished state directly and leaves
    // m_erro alone, where the other sections end with fimSecao.
    estado(EstadoGerado);
}

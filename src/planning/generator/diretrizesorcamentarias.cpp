/*
 * Builds the initial and the updated guidelines documents from the law records, the program
 * summary, the fiscal goals and the debts. Both public methods first find out which goal numbering
 * is in use, then fill the law and the program count themselves and share two templates for the
 * goals and the program list. QrGeral is reused from section to section, so each section must
 * finish with its rows before the next one starts. Most missing data is reported and written as
 * zero or left out, while an updated document without its law ends the run.
 */
#include "planning/generator/diretrizesorcamentarias.h"

#include "planning/generator/planoplurianual.h"
#include "planning/model/planejamentomodels.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/datasetxml.h"
#include "shell/generalfunctions.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
namespace INI = TRESKA_LDO_INICIAL_2011_A;
namespace ATU = TRESKA_LDO_ATUALIZADA_2011_A;

namespace {

const QString ParaCorrigirDivida = u"PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO TRESKA "_s;

// Opens `sql` in the set; without rows, the suite's fall-back file of the same columns when there is one.
void abreOuArquivo(ClientDataSet &q, const QString &sql, const QString &arquivo)
{
    // Leaves one of three results: the query's rows, the file's rows, or an open set without rows
    // when the file does not exist. Callers can therefore test for rows or locate in the set in
    // each case. A file that exists but cannot be read raises an exception instead of passing for
    // missing data.
    q.close();
    q.setCommandText(sql);
    q.open();
    if (!q.isEmpty())
        return;
    QFile f(QDir(DiretorioSistema(u"D"_s)).filePath(arquivo));
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível ler " + f.fileName()).toStdString());
    q.close();
    // The query text is cleared before the file's rows are loaded, so the set no longer carries
    // the SQL that found nothing.
    q.setCommandText(QString());
    CarregaDataSetXML(q, f.readAll());
}

} // namespace

// Tells which numbering ldo_meta uses: 12 rows or more mean the longer one, 11 or fewer the
// shorter. An empty table counts as 0 and so selects the shorter codes, which then also apply to
// rows taken from LDOMETAS.XML.
bool TDiretrizesOrcamentarias::dozeMetas()
{
    ClientDataSet &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(u"select count(*) as valor from ldo_meta "_s);
    aux.open();
    const bool doze = aux.field(u"VALOR"_s).asInt() > 11;
    aux.close();
    return doze;
}

void TDiretrizesOrcamentarias::LDO_INICIAL()
{
    const bool doze = dozeMetas();
    guarda([&] {
        const auto &linha = DocumentosPlanejamento::LDOInicial;
        auto raiz = criaDocumento<INI::TXMLLDOInicial_t>(linha, u"TRESKA_LDO_INICIAL_"_s + contexto.Ano + u"_A.XML"_s);
        auto conteudo = raiz->Get_LDOConteudo();
        ClientDataSet &q = *dm.QrGeral;
        q.close();
        q.setCommandText(u"SELECT LEI||'/'||EXTRACT(YEAR FROM DTLEI) AS LEI, DTPUBL, VIGINI FROM PPA_CADASTRO WHERE MODULO = "
                         u"'LDO' AND TIPO_LANC = 'NV'"_s);
        q.open();
        // A missing law marks its own item as an error but does not stop the document, which goes
        // on without a Legislacao entry.
        if (q.isEmpty()) {
            Insere(u"Leis/Decretos"_s, 1);
            linhaErro(u"ERRO: Lei da LDO não cadastrada!"_s);
            estado(EstadoErro);
        } else {
            q.first();
            Insere(u"Lei: "_s + q.field(u"LEI"_s).asString(), 1);
            estado(EstadoGerado);
            auto l = conteudo->Get_Legislacao()->Add();
            l->Set_Tipo(u"03"_s);
            l->Set_Numero(q.field(u"LEI"_s).asString());
        }
        dm.PreparaSumario();
        dm.RETORNA_LDOINICIAL();
        // The summary record is prepared, filled and posted in this order before the number of
        // programs is read from it for the log and the file.
        dm.Sumario->post();
        Insere(u"Quantidade de Programas: "_s + dm.Sumario->field(u"QTDPROGRAMAS"_s).asString(), 1);
        estado(EstadoGerado);
        conteudo->Get_SumarioLDO()->Set_QuantidadeProgramas(dm.Sumario->field(u"QTDPROGRAMAS"_s).asInt());
        metasFiscais(conteudo, false, doze);
        programasPriorizados(conteudo, false);
        grava(linha);
    });
}

// Checks the law before opening the guarded block, then writes the laws, the number of programs,
// the goals with the debts, and the prioritised programs. MES sets the period, while the index is
// used for the file name.
void TDiretrizesOrcamentarias::LDO_ATUAL(const QString &MES, int quadrimestre)
{
    const bool doze = dozeMetas();
    ClientDataSet &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(u"select * from ppa_cadastro where modulo = 'LDO' "_s);
    aux.open();
    aux.first();
    if (aux.isEmpty() || aux.field(u"lei"_s).asString().isEmpty()) {
        // The updated guidelines cannot name their own law: the whole run stops here, before any
        // later document is written.
        linhaErro(u"Lei da LDO não informada..."_s);
        aux.close();
        // TExecucaoPlanejamento::executa catches this and closes the run, so the budget item,
        // which comes after this one, is not attempted.
        throw SilentAbort();
    }
    const int ano = contexto.Ano.toInt();
    // Read before the set is closed, as the start of the first period depends on it.
    const QDate vigini = aux.field(u"VIGINI"_s).asDate();
    aux.close();
    // The first period starts with the law itself, the others on a fixed day. For 2024, "08" gives
    // 1 May to 31 August and "12" gives 1 September to 31 December.
    const QDate de = MES == u"04"_s ? vigini : QDate(ano, MES == u"08"_s ? 5 : 9, 1);
    const QDate ate(ano, MES.toInt(), UltimoDiaMes(MES.toInt(), ano));
    guarda([&] {
        // With month "04" an empty VIGINI ends up here; the other months do not use that field.
        if (!de.isValid())
            throw std::runtime_error("Data de vigência da LDO não informada");
        const auto &linha = DocumentosPlanejamento::LDOAtual;
        // The index counts from 0 and the name from 1: index 1 in 2024 gives
        // TRESKA_LDO_ATUALIZADO_2024_02QUAD_A.XML.
        auto raiz = criaDocumento<ATU::TXMLLDOAtualizada_t>(linha,
            u"TRESKA_LDO_ATUALIZADO_"_s + contexto.Ano + u"_0"_s + QString::number(quadrimestre + 1) + u"QUAD_A.XML"_s, MES);
        auto conteudo = raiz->Get_LDOConteudoAtualizado();
        ClientDataSet &q = *dm.QrGeral;
        q.close();
        // The date window applies to the amending laws alone. The guidelines law comes in through
        // the second SELECT whatever its dates, so it is listed in each period.
        q.setCommandText(u"SELECT * FROM PPA_CADASTRO WHERE MODULO = 'ALT' AND DTINIALT >= :DE AND DTINIALT <= :ATE "
                         u"UNION SELECT * FROM PPA_CADASTRO WHERE MODULO = 'LDO' "_s);
        q.setParam(u"DE"_s, de);
        q.setParam(u"ATE"_s, ate);
        q.open();
        Insere(u"Legislacao"_s, q.recordCount());
        estado(EstadoGerado);
        bool erro = false;
        for (q.first(); !q.eof(); q.next()) {
            auto l = conteudo->Get_Legislacao()->Add();
            l->Set_Tipo(u"03"_s);
            const QString lei = q.field(u"LEI"_s).asString();
            if (lei.isEmpty()) {
                linhaErro(q.field(u"modulo"_s).asString() == u"ALT"_s
                        ? u"ERRO: O Numero da Lei de Alteração do cadastro com o código "_s + q.field(u"codigo"_s).asString()
                            + u" não foi informada! Entre no módulo PPA/LDO no menu Alteração > 01 - Alterações clique no "
                              u"botão \"Cad.Leis\" e informe!"_s
                        : u"ERRO: O Numero da Lei da LDO não foi informada! Entre no módulo PPA/LDO no menu PPA > 02 - Lei do "
                          u"PPA e informe!"_s);
                erro = true;
                // A law without a number still gets an entry, "0/" and the exercise, so the list
                // keeps one entry per row; the error state is set after the loop.
                l->Set_Numero(u"0/"_s + contexto.Ano);
            } else {
                // The year comes from the law's own date, which may differ from the exercise.
                l->Set_Numero(SoNumeros(lei) + u'/' + q.field(u"DTLEI"_s).asDate().toString(u"yyyy"_s));
            }
            saida.AtualizaProgresso(0, 0, true);
        }
        estado(erro ? EstadoErro : EstadoGerado);

        Insere(u"SumarioLDOAtualizado"_s, q.recordCount());
        estado(EstadoPreenchendo);
        dm.PreparaSumario();
        dm.RETORNA_PROGRAMA(u"LDO"_s, u"A"_s, MES, contexto.Ano, QString());
        dm.Sumario->post();
        conteudo->Get_SumarioLDO()->Set_QuantidadeProgramas(dm.Sumario->field(u"QTDPROGRAMAS"_s).asInt());
        estado(EstadoGerado);
        metasFiscais(conteudo, true, doze);
        programasPriorizados(conteudo, true);
        grava(linha);
    });
}

// A template because the initial and updated documents have unrelated node types with the same
// setter names. A change here must compile against both.
template <class Conteudo>
void TDiretrizesOrcamentarias::metasFiscais(const xmlbind::Ref<Conteudo> &conteudo, bool atualizado, bool doze)
{
    auto m = conteudo->Get_MetasFiscais();
    Insere(u"MetasFiscais"_s, 4);
    estado(EstadoGerado);
    bool erro = false;
    ClientDataSet &q = *dm.QrGeral;
    abreOuArquivo(q, u"select * from ldo_meta"_s, u"LDOMETAS.XML"_s);

    // Each goal has a code in both numberings, and `campo` picks its setter below. Primary result,
    // for example, is code 16 in the longer numbering and 5 in the shorter.
    const struct
    {
        const char *rotulo;
        const char *doze, *onze;
        int campo;
    } metas[] = {
        {"MetasFiscais - Metas Receitas Anuais........: ", "1", "1", 0},
        {"MetasFiscais - Metas Despesas Anuais.......: ", "9", "3", 1},
        {"MetasFiscais - Resultado Primário.............: ", "16", "5", 2},
        {"MetasFiscais - Resultado Nominal.............: ", "19", "6", 3},
    };
    bool algumaMeta = false;
    for (const auto &meta : metas) {
        const QString cod = QString::fromLatin1(doze ? meta.doze : meta.onze);
        const bool achou = q.isActive() && q.locate(u"COD"_s, cod);
        const QString texto = achou ? TPlanoPlurianual::Valor(q.field(u"VCRRA"_s)) : u"0.00"_s;
        const db::Money valor = achou ? q.field(u"VCRRA"_s).asMoney() : db::Money();
        // Judges amounts, not rows: four goals that exist but are all zero still lead to the
        // missing-goals message further down.
        if (!valor.isZero())
            algumaMeta = true;
        // The file keeps its point decimals; the log reads as the user writes amounts.
        Insere(QString::fromUtf8(meta.rotulo) + FormataValorBR(valor), 1);
        // A goal found with a zero amount counts as generated; only one that is not found marks
        // its line as an error. Its value in the file is "0.00" all the same.
        estado(achou ? EstadoGerado : EstadoErro);
        switch (meta.campo) {
        case 0: m->Set_MetasReceitasAnuais(texto); break;
        case 1: m->Set_MetasDespesasAnuais(texto); break;
        case 2: m->Set_ResultadoPrimario(texto); break;
        default: m->Set_ResultadoNominal(texto); break;
        }
    }

    q.close();
    q.setCommandText(u"select * from ldo_treska"_s);
    q.open();
    if (q.isEmpty()) {
        QFile f(QDir(DiretorioSistema(u"D"_s)).filePath(u"LDOTRESKA.XML"_s));
        // The file is tested here as well because its absence needs its own message; abreOuArquivo
        // would return without a word.
        if (f.exists()) {
            abreOuArquivo(q, u"select * from ldo_treska"_s, u"LDOTRESKA.XML"_s);
        } else {
            linhaErro(QString());
            linhaErro(QString());
            linhaErro(u"ERRO INDICATIVO: MODULO LDO: INFORMAÇÕES DA DIVIDA FLUTUANTE E FUNDADA NÃO ENCONTRADO! \r"_s
                      u"O ARQUIVO SERÁ GERADO COM OS VALORES DAS DIVIDAS ZERADOS!"_s);
            linhaErro(ParaCorrigirDivida);
            erro = true;
        }
    }
    const struct
    {
        const char *codigo, *rotulo, *aviso;
        bool flutuante;
    } dividas[] = {
        {"2", "MetasFiscais - Montante da Divida Flutuante.: ",
            "ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FLUTUANTE PARA O EXERCICIO ESTA ZERADO", true},
        {"1", "MetasFiscais - Montante da Divida Fundada.: ",
            "ERRO INDICATIVO: VALOR PROJETADO DA DIVIDA FUNDADA PARA O EXERCICIO ESTA ZERADO", false},
    };
    // Gathered during the loop and written once both debts are done. Each zero debt adds three
    // memo lines: a blank one, the notice and where to correct it.
    QStringList avisos;
    for (const auto &d : dividas) {
        const bool achou = q.isActive() && q.locate(u"codigo"_s, QString::fromLatin1(d.codigo));
        const db::Money valor = achou ? q.field(u"valor"_s).asMoney() : db::Money();
        const bool zero = valor.isZero();
        const QString texto = achou ? TPlanoPlurianual::Valor(q.field(u"valor"_s)) : u"0.00"_s;
        Insere(QString::fromUtf8(d.rotulo) + FormataValorBR(valor), 1);
        estado(achou ? EstadoGerado : EstadoErro);
        // The initial file leaves out a debt of zero; the updated one always carries both.
        if (atualizado || !zero) {
            if (d.flutuante)
                m->Set_MontanteDaDividaFlutuante(texto);
            else
                m->Set_MontanteDaDividaFundada(texto);
        }
        // A debt that was not found counts as zero too, so it gets the same notice.
        if (zero)
            avisos << QString() << QString::fromUtf8(d.aviso) << ParaCorrigirDivida;
    }
    for (const QString &a : avisos)
        linhaErro(a);
    if (!algumaMeta) {
        if (atualizado)
            linhaErro(QString());
        linhaErro((atualizado ? u"ERRO IMPEDITIVO: METAS FISCAIS NÃO ENCONTRADA! \r"_s : u"MODULO LDO: METAS FISCAIS NÃO ENCONTRADA! \r"_s)
            + u"O ARQUIVO SERÁ GERADO COM OS VALORES DAS METAS FISCAIS ZERADOS!"_s);
        linhaErro(u"PARA CORRIGIR ENTRE NO MÓDULO PPA/LDO > MENU LDO > 6 - DIGITAÇÃO DA LDO, OPÇÃO DE METAS FISCAIS "_s);
        erro = true;
    }
    q.close();
    if (erro)
        estado(EstadoErro);
}

template <class Conteudo>
void TDiretrizesOrcamentarias::programasPriorizados(const xmlbind::Ref<Conteudo> &conteudo, bool atualizado)
{
    ClientDataSet &prog = *dm.CdsPrograma;
    if (atualizado)
        prog.first();
    Insere(u"ListaProgramaPriorizados"_s, prog.recordCount());
    const int lista = saida.ItemArquivoAtual;
    estado(EstadoPreenchendo);
    // The list node is requested only when there are programs, so an empty set does not touch it.
    if (!prog.isEmpty()) {
        auto l = conteudo->Get_ListaProgramasPriorizados();
        for (; !prog.eof(); prog.next()) {
            l->Add(prog.field(u"PROGRAMA"_s).asString());
            saida.AtualizaProgresso(0, 0, true);
        }
    }
    // A second pass over the same rows, now for the log; it has to rewind because the first one
    // ended at the end of the set.
    for (prog.first(); !prog.eof(); prog.next()) {
        Insere(u"        Programa: "_s + prog.field(u"PROGRAMA"_s).asString() + u' ' + prog.field(u"NOMEPROGRAMA"_s).asString(), 1);
        estado(EstadoGerado);
    }
    const int atual = saida.ItemArquivoAtual;
    // estado acts on the current item, which by now is a program line. The list's heading is made
    // current for a moment to turn it from filling to generated, then the position is put back.
    saida.ItemArquivoAtual = lista;
    estado(EstadoGerado);
    saida.ItemArquivoAtual = atual;
}

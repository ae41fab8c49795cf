/*
 * Ties each row of the generation checklist to the function that produces its file. The table is
 * built on the first call and handed out by reference; the run picks rows by index, adds the
 * layout year to the schema prefix and calls the row's function with a context. The small lambdas
 * exist because the generators take different sets of data sets, which each lambda picks from the
 * data module. Those data sets are shared between rows, so the generators have to run one after
 * another.
 */
#include "procurement/selection/geradoreslicitacao.h"

#include "procurement/generator/geraajuste.h"
#include "procurement/generator/geradispensainexigibilidade.h"
#include "procurement/generator/geradocumentofiscal.h"
#include "procurement/generator/geraempenho.h"
#include "procurement/generator/geraexecucao.h"
#include "procurement/generator/geraexigenciaobras.h"
#include "procurement/generator/geralicregnao1.h"
#include "procurement/generator/geralicregsim.h"
#include "procurement/generator/gerapagamento.h"
#include "procurement/generator/geratermoaditivo.h"

#include "shell/tdm.h"

using namespace Qt::StringLiterals;

// The checklist of the generation form, in its order: a row's generator with the shared data sets it reads.
const QList<LinhaGeracao> &LinhasGeracaoLicitacao()
{
    // A row's index is its identity for the run, which receives the ticks as indexes, so inserting
    // or moving a row changes what an index means to the caller. The group headers have an empty
    // function and are filtered out before anything is called. The final `true` marks the first
    // header and its three rows for the purchasing module; the other rows keep the default false.
    static const QList<LinhaGeracao> linhas{
        {u"//LICITAÇÃO"_s, {}, {}, true},
        {u"REGISTRO DE PREÇO (APENAS CARONA / ADESÃO)"_s, u"TRESKA4_LIC_REG_SIM_"_s,
            [](const ContextoGeracao &c) {
                GeraLicRegSim(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux, c.dm.QRAUX2);
            },
            true},
        {u"LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E NÃO CARONA / ADESÃO)"_s,
            u"TRESKA4_LIC_REG_NAO1_"_s,
            [](const ContextoGeracao &c) {
                GeraLicRegNao1(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux, c.dm.QRAUX2);
            },
            true},
        {u"DISPENSA/INEXIGIBILIDADE"_s, u"TRESKA4_LIC_REG_NAO3_"_s,
            [](const ContextoGeracao &c) {
                GeraDispensaInexigibilidade(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux, c.dm.QRAUX2);
            },
            true},
        {u"//AJUSTE"_s, {}, {}},
        {u"AJUSTE - CONTRATO"_s, u"TRESKA4_AJUSTE_"_s,
            [](const ContextoGeracao &c) {
                // This row and the next share one generator and one schema prefix; the type
                // argument alone separates contracts from commitments without a contract.
                GeraAjuste(c.argumentos, GeradorAjuste::TipoContrato, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux,
                    c.dm.QRAUX2, c.dm.Qraux3);
            }},
        {u"AJUSTE - EMPENHO SEM CONTRATO"_s, u"TRESKA4_AJUSTE_"_s,
            [](const ContextoGeracao &c) {
                GeraAjuste(c.argumentos, GeradorAjuste::TipoEmpenho, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux,
                    c.dm.QRAUX2, c.dm.Qraux3);
            }},
        {u"EMPENHOS COM CONTRATO"_s, u"TRESKA4_EMPENHO_"_s,
            [](const ContextoGeracao &c) { GeraEmpenho(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QRAUX2); }},
        {u"TERMOS ADITIVO DO CONTRATO"_s, u"TRESKA4_TERMOADITIVO_"_s,
            [](const ContextoGeracao &c) {
                GeraTermoAditivo(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux, c.dm.QRAUX2);
            }},
        {u"//EXECUÇÃO"_s, {}, {}},
        {u"OBRAS"_s, u"TRESKA4_EXIGENCIASOBRAS_"_s,
            [](const ContextoGeracao &c) {
                // CdsAux is handed over here and to the payments generator, so whatever another
                // part of the program left open in it may be replaced.
                GeraExigenciaObras(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux, c.dm.QRAUX2, c.dm.CdsAux);
            }},
        {u"EXECUÇÃO DA LICITAÇÃO"_s, u"TRESKA4_EXECUCAO_"_s,
            [](const ContextoGeracao &c) {
                GeraExecucao(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QrAux, c.dm.QRAUX2);
            }},
        {u"DOCUMENTO FISCAL"_s, u"TRESKA4_DOCUMENTOFISCAL_"_s,
            [](const ContextoGeracao &c) { GeraDocumentoFiscal(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QRAUX2); }},
        {u"PAGAMENTOS"_s, u"TRESKA4_PAGAMENTO_"_s,
            [](const ContextoGeracao &c) {
                GeraPagamento(c.argumentos, c.saida, c.fila, c.dm.QrGeral, c.dm.QRAUX2, c.dm.CdsAux);
            }},
    };
    return linhas;
}

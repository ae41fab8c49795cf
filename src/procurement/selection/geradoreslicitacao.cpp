#include "procurement/selection/geradoreslicitacao.h"

#include "procurement/generator/geralicregnao1.h"
#include "procurement/generator/geralicregsim.h"

#include "shell/tdm.h"

using namespace Qt::StringLiterals;

// The contract-phase generators take their place here, one line each, as they are written.
const QList<LinhaGeracao> &LinhasGeracaoLicitacao()
{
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
        {u"DISPENSA/INEXIGIBILIDADE"_s, u"TRESKA4_LIC_REG_NAO3_"_s, {}, true},
        {u"//AJUSTE"_s, {}, {}},
        {u"AJUSTE - CONTRATO"_s, u"TRESKA4_AJUSTE_"_s, {}},
        {u"AJUSTE - EMPENHO SEM CONTRATO"_s, u"TRESKA4_AJUSTE_"_s, {}},
        {u"EMPENHOS COM CONTRATO"_s, u"TRESKA4_EMPENHO_"_s, {}},
        {u"TERMOS ADITIVO DO CONTRATO"_s, u"TRESKA4_TERMOADITIVO_"_s, {}},
        {u"//EXECUÇÃO"_s, {}, {}},
        {u"OBRAS"_s, u"TRESKA4_EXIGENCIASOBRAS_"_s, {}},
        {u"EXECUÇÃO DA LICITAÇÃO"_s, u"TRESKA4_EXECUCAO_"_s, {}},
        {u"DOCUMENTO FISCAL"_s, u"TRESKA4_DOCUMENTOFISCAL_"_s, {}},
        {u"PAGAMENTOS"_s, u"TRESKA4_PAGAMENTO_"_s, {}},
    };
    return linhas;
}

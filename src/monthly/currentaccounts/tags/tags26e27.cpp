// Tags 26 and 27, pre-commitments and the used allocation: one current account per budget entity,
// functional and economic classification, fund source and application code of an account; 26 adds
// the process number and issue date, 27 the agreement kind.
#include "monthly/currentaccounts/tags/regrasorcamento.h"

#include "monthly/generator/tdmmensais.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

const QString Unidades = QStringLiteral(
    "TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
    "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODTRESKA) AS UE, ");
const QString Funcional = QStringLiteral(
    "CONDIA_TCE.CDFUNCAO AS FUNCAO, CONDIA_TCE.CDSUBFUNCAO AS SUBFUNCAO, CONDIA_TCE.CDPROGRAMA AS PROGRAMA, "
    "CONDIA_TCE.CDPROJATIV AS PROJATIV, CONDIA_TCE.CDCATEC AS CATEC, ");

struct Dotacao
{
    bool preEmpenho; // tag 26, else 27
    QString nome() const { return preEmpenho ? QStringLiteral("(26)PREEMPENHO") : QStringLiteral("(27)DOTAÇÃOUTILIZADA"); }
    QString prefixo() const { return nome() + QStringLiteral(" - ERRO: "); }
};

// The key of a stored row in the balance messages.
QString Descricao(const Linha &l, bool preEmpenho)
{
    QString r = preEmpenho ? QString() : QStringLiteral("ORGAO: ") + S(l, "ORGAO") + QStringLiteral(", ");
    r += QStringLiteral("UO: ") + S(l, "UO") + QStringLiteral(", UE: ") + S(l, "UE") + QStringLiteral(", FUNÇÃO: ")
        + S(l, "FUNCAO") + QStringLiteral(", SUBFUNÇÃO: ") + S(l, "SUBFUNCAO") + QStringLiteral(", PROGRAMA: ")
        + S(l, "PROGRAMA") + QStringLiteral(", AÇÃO: ") + S(l, "ACAO") + QStringLiteral(", CLASSIFICAÇÃO: ")
        + S(l, "CLASSIFICACAO");
    if (preEmpenho)
        r += QStringLiteral(", FONTE: ") + S(l, "FONTERECURSOS") + QStringLiteral(", CÓDIGO APLICAÇÃO: ")
            + S(l, "CODIGOAPLICACAO") + QStringLiteral(", PROCESSO: ") + S(l, "NUMPROCORGAO")
            + QStringLiteral(", DATA DE EMISSÃO: ") + S(l, "DATAEMISSAO");
    else
        r += QStringLiteral(", FONTE DE RECURSO: ") + S(l, "FONTERECURSOS") + QStringLiteral(", CODIGO APLICAÇÃO: ")
            + S(l, "CODIGOAPLICACAO") + QStringLiteral(", TIPO CONVÊNIO: ") + S(l, "TIPOCONVENIO");
    return r + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL") + QStringLiteral(", ENTIDADE PLAV: ")
        + S(l, "ENTIDADE_PLAV");
}

// The agreement kind as the court reads it: its number without leading zeros, "00" for none.
QString TipoConvenioEscrito(const Linha &l)
{
    const int tipo = Inteiro(l, QStringLiteral("TIPOCONVENIO"));
    return tipo == 0 ? QStringLiteral("00") : QString::number(tipo);
}

DefinicaoTag dotacao(const Dotacao &p)
{
    const bool pre = p.preEmpenho;
    DefinicaoTag t;
    t.numero = pre ? 26 : 27;
    t.tabela = pre ? QStringLiteral("ADP_CCR_PREEMPENHO") : QStringLiteral("ADP_CCR_DOTACAOUTILIZADA");
    t.descricao = pre ? QStringLiteral("(26)PreEmpenho") : QStringLiteral("(27)DotacaoUtilizada");
    t.cabecalho = pre ? QStringLiteral("ERRO TAG: (26)PREEMPENHO") : QStringLiteral("ERRO TAG: (27)DOTACAOUTILIZADA");
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');

    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET VINCODIGO, CONDIA_TCE.FONGRUPO, "
                                "TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                                "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, ")
        + Funcional + (pre ? QStringLiteral("CONDIA_TCE.DATA_XML, CONDIA_TCE.PROCESSO, ") : QString())
        + QStringLiteral("CONDIA_TCE.BALCO");
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.CDFUNCAO IS NULL) "
                              "or (CONDIA_TCE.CDSUBFUNCAO IS NULL) or (CONDIA_TCE.CDPROGRAMA IS NULL) "
                              "or (CONDIA_TCE.CDPROJATIV IS NULL) or (CONDIA_TCE.CDCATEC IS NULL) "
                              "or (TABEMPRESA.CODTRESKA IS NULL) or (COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) IS NULL) "
                              "or (COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) IS NULL) ")
        + (pre ? QStringLiteral("or (CONDIA_TCE.DATA_XML IS NULL) or (CONDIA_TCE.PROCESSO IS NULL) ") : QString())
        + QStringLiteral("or (CONDIA_TCE.FONGRUPO IS NULL) or (CONDIA_TCE.VINGRUPO IS NULL) "
                         "or (CONDIA_TCE.VINCODIGO_DET IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    t.vazios1 = { V { QStringLiteral("Fonte de Recurso"), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") },
        V { QStringLiteral("Grupo do Código de Aplicação"), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") },
        V { QStringLiteral("Desdobro do Código de Aplicação"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") },
        V { QStringLiteral("Orgão"), QStringLiteral("UG"), QStringLiteral("ORGAO") },
        V { QStringLiteral("Unidade Orçamentária"), QStringLiteral("UO"), QStringLiteral("UO") },
        V { QStringLiteral("Unidade Executora"), QStringLiteral("UE"), QStringLiteral("UE") },
        V { QStringLiteral("Função"), QStringLiteral("CDFUNCAO"), QStringLiteral("FUNCAO") },
        V { QStringLiteral("SubFunção"), QStringLiteral("CDSUBFUNCAO"), QStringLiteral("SUBFUNCAO") },
        V { QStringLiteral("Programa"), QStringLiteral("CDPROGRAMA"), QStringLiteral("PROGRAMA") },
        V { QStringLiteral("Programa"), QStringLiteral("CDPROJATIV"), QStringLiteral("PROJATIV") },
        V { QStringLiteral("Categoria Econômica"), QStringLiteral("CDCATEC"), QStringLiteral("CATEC") } };
    if (pre)
        t.vazios1 += { V { QStringLiteral("Data de Emissão"), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
            V { QStringLiteral("Processo"), QStringLiteral("PROCESSO"), QStringLiteral("PROCESSO") } };
    t.vazios1 += { V { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        V { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };

    // Stages 2 and 3 select the journal key in its order.
    const QString vinculo = QStringLiteral("CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.FONGRUPO, ");
    t.selecao2 = t.selecao3 = pre
        ? QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.PROCESSO, CONDIA_TCE.DATA_XML, ") + Unidades + Funcional + vinculo
            + QStringLiteral("CONDIA_TCE.BALCO")
        : QStringLiteral("{CAMPO} AS UG, ") + Unidades + Funcional + vinculo
            + QStringLiteral("COALESCE(CONDIA_TCE.CONVENIO_TIPO,'00') AS CONVENIO_TIPO, CONDIA_TCE.BALCO");
    t.agrupa2 = t.agrupa3 = pre ? QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 ")
                                : QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14 ");
    t.linha2 = [pre](const Linha &l) {
        QString r = QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG") + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO");
        if (pre)
            r += QStringLiteral("; PROCESSO: ") + S(l, "PROCESSO");
        r += QStringLiteral("; ORGÃO: ") + S(l, "ORGAO") + QStringLiteral("; UO: ") + S(l, "UO") + QStringLiteral("; UE: ")
            + S(l, "UE") + QStringLiteral("; FUNÇÃO: ") + S(l, "FUNCAO") + QStringLiteral("; SUBFUNÇÃO: ") + S(l, "SUBFUNCAO")
            + QStringLiteral("; PROGRAMA: ") + S(l, "PROGRAMA") + QStringLiteral("; PROJATIV: ") + S(l, "PROJATIV")
            + QStringLiteral("; CATEC: ") + S(l, "CATEC") + QStringLiteral("; FONTE: ") + S(l, "FONGRUPO")
            + QStringLiteral("; VINCULO: ") + S(l, "VINGRUPO") + QLatin1Char('.') + S(l, "VINCODIGO");
        r += pre ? QStringLiteral("; DATA: ") + S(l, "DATA_XML") : QStringLiteral("; TIPO CONVÊNIO: ") + S(l, "CONVENIO_TIPO");
        return r + QStringLiteral(" == SALDO: ") + S(l, "SALDO");
    };

    t.chaveAbertura = pre ? QStringList { QStringLiteral("UG"), QStringLiteral("PROCESSO"), QStringLiteral("DATA_XML") }
                          : QStringList { QStringLiteral("UG") };
    t.chaveAbertura += { QStringLiteral("ORGAO"), QStringLiteral("UO"), QStringLiteral("UE"), QStringLiteral("FUNCAO"),
        QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("CATEC"),
        QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("FONGRUPO") };
    if (!pre)
        t.chaveAbertura << QStringLiteral("CONVENIO_TIPO");
    t.chaveAbertura << QStringLiteral("BALCO");
    // Tag 26 matches an earlier row of the entity whatever its ORGAO.
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV") };
    if (!pre)
        t.chaveContinuidade << QStringLiteral("ORGAO");
    t.chaveContinuidade += { QStringLiteral("UO"), QStringLiteral("UE"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
        QStringLiteral("PROGRAMA"), QStringLiteral("ACAO"), QStringLiteral("CLASSIFICACAO"), QStringLiteral("FONTERECURSOS"),
        QStringLiteral("CODIGOAPLICACAO") };
    t.chaveContinuidade += pre ? QStringList { QStringLiteral("NUMPROCORGAO"), QStringLiteral("DATAEMISSAO") }
                               : QStringList { QStringLiteral("TIPOCONVENIO") };

    t.chaves = [p](MotorTag &m, const Linha &d, Linha &l) {
        const QString prefixo = p.prefixo();
        UnidadesLidas(m, d, l, prefixo, prefixo);
        ClassificacaoFuncional(m, d, l, prefixo);
        // The classification is stored whole without its dots; its first eight digits are checked.
        QString classificacao = Bruto(d, "CATEC").remove(QLatin1Char('.'));
        const QString conta = S(d, "BALCO");
        if (p.preEmpenho) {
            if (!m.dm().DEVOLVE_CATEC(classificacao, false, conta))
                m.erro(prefixo + QStringLiteral("MÓDULO CONTAS-EMPENHO->(") + Bruto(d, "PROCESSO") + QStringLiteral(") CATEGORIA->")
                    + classificacao + QStringLiteral(" INVÁLIDA PARA TRESKA OU NECESSÁRIO O DESDOBRO!)"));
            l.insert(QStringLiteral("CLASSIFICACAO"), classificacao);
        } else if (classificacao.trimmed().isEmpty()) {
            m.erro(prefixo + QStringLiteral("MÓDULO CONTAS->CATEGORIA NÃO PODE SER VAZIO"));
        } else {
            if (!m.dm().DEVOLVE_CATEC(classificacao, true, conta))
                m.erro(prefixo + QStringLiteral("MÓDULO CONTAS->(") + Bruto(d, "CATEC") + QStringLiteral(") CATEGORIA->")
                    + classificacao + QStringLiteral(" INVÁLIDA PARA TRESKA OU NECESSÁRIO O DESDOBRO!)"));
            l.insert(QStringLiteral("CLASSIFICACAO"), classificacao);
        }
        FonteECodigoInformados(m, d, l, prefixo);
        if (p.preEmpenho) {
            TextoLido(m, d, l, "PROCESSO", QStringLiteral("NUMPROCORGAO"), prefixo);
            DataLida(m, d, l, QStringLiteral("DATAEMISSAO"), prefixo);
            return;
        }
        Preenche(m, d, l, "CONVENIO_TIPO", QStringLiteral("TIPOCONVENIO"), DoisDigitos(S(d, "CONVENIO_TIPO")),
            CampoVazio(prefixo, QStringLiteral("CONVENIO_TIPO")));
        // The opening entries of the year must carry the code: said, but it does not mark the tag.
        if (m.contexto().mes == 1 && S(l, "CODIGOAPLICACAO").isEmpty())
            m.dm().adicionaLinhaMemo(QStringLiteral("DOTACAOUTILIZADA(27): CÓDIGO DE APLICAÇÃO NÃO PODE SER VAZIO!!!\r"
                                                    "EFETUE NOVAMENTE O LANÇAMENTO DE ABERTURA!!!"));
    };

    const QString nome = pre ? QStringLiteral("PREEMPENHO(26): ") : QStringLiteral("DOTACAOUTILIZADA(27): ");
    t.identifica = [pre, nome](const Linha &l, M tipo) {
        const QString r = Descricao(l, pre);
        if (tipo == M::Diferenca)
            return (pre ? QStringLiteral("PARA O PREEMPENHO >= ") : QStringLiteral("PARA A DOTAÇÃO >= ")) + r;
        return nome + (pre ? QStringLiteral("PREEMPENHO >= ") : QStringLiteral("DOTAÇÃO >= ")) + r + QLatin1Char(' ');
    };
    t.prefixoDiferenca = nome;
    t.erroGravacao = pre ? QStringLiteral("PREEMPENHO(26): ERRO AO GRAVAR A TABELA DE PRÉ-EMPENHO (ADP_CCR_PREEMPENHO)!")
                         : QStringLiteral("DOTACAOUTILIZADA(27): ERRO AO GRAVAR A TABELA DE DOTAÇÃO UTILIZADA "
                                          "(ADP_CCR_DOTACAOUTILIZADA)!");
    if (pre)
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_PreEmpenho()->Add();
            EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
            EscreveFuncional(e, l);
            e->Set_ClassificacaoEconomicaDespesa(S(l, "CLASSIFICACAO"));
            EscreveFonteECodigo(e, l);
            e->Set_NumeroProcessoNoOrgao(S(l, "NUMPROCORGAO"));
            e->Set_DataEmissao(S(l, "DATAEMISSAO"));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    else
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            auto e = cc->Get_DotacaoUtilizada()->Add();
            EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
            EscreveFuncional(e, l);
            e->Set_ClassificacaoDespesa(S(l, "CLASSIFICACAO"));
            EscreveFonteECodigo(e, l);
            e->Set_TipoConvenio(TipoConvenioEscrito(l));
            e->Set_ContaContabil(S(l, "CONTACONTABIL"));
            EscreveMovimento(e->Get_MovimentoContabil(), l);
        };
    // Pre-commitments keep their all-zero rows; the used allocation compares only a non-zero opening
    // with the earlier months.
    t.semPurga = pre;
    t.continuidadeSoComAbertura = !pre;
    return t;
}

} // namespace

const DefinicaoTag &Tag26PreEmpenho()
{
    static const DefinicaoTag t = dotacao({ true });
    return t;
}

const DefinicaoTag &Tag27DotacaoUtilizada()
{
    static const DefinicaoTag t = dotacao({ false });
    return t;
}

// Agreement tags 22 to 24: agreements granted, received and settled, each by agreement, other party,
// fund, application code and date. One key and query shape; names, labels and advice differ.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

#include "shell/generalfunctions.h"

namespace {

using M = DefinicaoTag::Mensagem;
using V = DefinicaoTag::Vazio;

struct Convenio
{
    int numero;
    const char *tabela, *descricao, *cabecalho;
    const char *campos; // prefix of the field messages (and of the detail check)
    const char *grupo; // prefix of the group check
    const char *prefixo; // prefix of the nature and continuity messages
    const char *rotuloData, *rotuloFonte, *rotuloGrupo, *rotuloDesdobro; // stage-1 labels
    bool dataPrimeiro; // stage-1 lines: tags 23 and 24 begin with the date
    const char *colunaData, *textoData; // stored date column, its label in the messages
    // The fund label of the nature, mismatch and not-found messages (none: the fund and code are left out).
    const char *fonteNatureza, *fonteDiferenca, *fonteSemAnterior;
    const char *erroGravacao;
    const char *solucao; // advice after an inverted balance (none for 24)
    bool numeroPrimeiro; // 23 and 24 check the creditor number before its type
    bool ntre; // tag 23's stage-2 advice begins "NTRE"
};

const Convenio Tags[] = {
    { 22, "ADP_CCR_CONCESSAOCONVENIO", "(22)ConcessaoConvenios", "ERRO TAG: (22)CONCESSAOCONVENIO",
        "(22)CONCESSÃOCONVENIOS - ERRO: ", "(22)CONCESSÃOCONVENIOS- ERRO: ", "CONCESSÃOCONVENIOS(22): ",
        "Data da Concessão", "Fonte de Recursos", "Grupo do Vinculo", "Código do Vinculo", false,
        "DATACONCESSAO", ", DATA CONCESSÃO: ", "", "FONTE DE RECURSO: ", "FONTE DE RECURSO: ",
        "CONCESSAOCONVENIOS(22): ERRO AO GRAVAR A TABELA DE CONCESSÃO DE CONVÊNIOS "
        "(ADP_CCR_CONCESSAOCONVENIO)!",
        "CONVÊNIOS CONCEDIDOS", false, false },
    { 23, "ADP_CCR_RECEBCONVENIO", "(23)RecebimentoConvenios", "ERRO TAG: (23)RECEBIMENTOCONVENIO",
        "(23)RECEBIMENTOCONVÊNIOS - ERRO: ", "(23)RECEBIMENTOCONVÊNIOS - ERRO: ",
        "RECEBIMENTOCONVENIOS(23): ", "Data do Recebimento", "Fonte de Recurso", "Grupo do Vínculo",
        "Código do Vínculo", true, "DATARECEBIMENTO",
        ", DATA RECEBIMENTO: ", "FONTE DE RECURSO: ", "FONTE DE RECURSOS: ", "FONTE DE RECURSO: ",
        "RECEBIMENTOCONVENIOS(23): ERRO AO GRAVAR A TABELA DE RECEBIMENTO DE CONVENIOS "
        "(ADP_CCR_RECEBCONVENIO)!",
        "CONVÊNIOS RECEBIDOS", true, true },
    { 24, "ADP_CCR_QUITACAOCONVENIO", "(24)QuitacaoConvenios", "ERRO TAG: (24)QUITACAOCONVENIO",
        "(24)QUITAÇÃOCONVÊNIOS - ERRO: ", "(24)QUITAÇÃOCONVÊNIOS - ERRO: ", "QUITACAOCONVENIO(24): ",
        "Data da Quitação", "Fonte Grupo", "Grupo do Vínculo", "Código do Vínculo", true, "DATAQUITACAO",
        ", DATA QUITAÇÃO: ", "FONTE DE RECURSO: ", "FONTE DE RECURSO: ", "FONTE DE RECURCO: ",
        "QUITACAOCONVENIO(24): ERRO AO GRAVAR A TABELA DE QUITAÇÃO DE CONVENIOS (ADP_CCR_QUITACAOCONVENIO)!",
        "", true, false },
};

QString U(const char *s)
{
    return QString::fromUtf8(s);
}

QString Descricao(const Convenio &c, const Linha &l, const char *fonte)
{
    return QStringLiteral("CONVÊNIO >= NUMERO: ") + S(l, "NUMEROCONVENIO") + QLatin1Char('/')
        + S(l, "ANOCONVENIO") + QStringLiteral(", TIPO DE CREDOR: ") + S(l, "TIPOCREDOR")
        + QStringLiteral(", NÚMERO DO CREDOR: ") + S(l, "NUMEROCREDOR")
        + (*fonte ? QStringLiteral(", ") + U(fonte) + S(l, "FONTERECURSOS")
                    + QStringLiteral(", CÓDIGO DE APLICAÇÃO: ") + S(l, "CODIGOAPLICACAO")
                  : QString())
        + U(c.textoData) + S(l, c.colunaData) + QStringLiteral(", CONTA CONTABIL: ") + S(l, "CONTACONTABIL")
        + QStringLiteral(", ENTIDADE PLAV: ") + S(l, "ENTIDADE_PLAV");
}

template <class E>
void EscreveConvenio(
    const xmlbind::Ref<E> &e, const Linha &l, void (E::*data)(const QString &), const char *coluna)
{
    e->Set_Entidade(Inteiro(l, QStringLiteral("ENTIDADE_TRESKA")));
    EscreveCredor(e->Get_Credor(), l);
    EscreveNumeroAno(e->Get_NumeroConvenio(), l, "NUMEROCONVENIO", "ANOCONVENIO");
    e->Set_FonteRecursos(S(l, "FONTERECURSOS"));
    // Written for every entry, empty when the row has no code.
    e->Set_CodigoAplicacao(TrataCodigoAplicacao(S(l, "CODIGOAPLICACAO")));
    ((*e).*data)(S(l, coluna));
    e->Set_ContaContabil(S(l, "CONTACONTABIL"));
    EscreveMovimento(e->Get_MovimentoContabil(), l);
}

DefinicaoTag convenio(const Convenio &c)
{
    DefinicaoTag t;
    t.numero = c.numero;
    t.tabela = QLatin1String(c.tabela);
    t.descricao = U(c.descricao);
    t.cabecalho = U(c.cabecalho);
    t.cabecalho2 = t.cabecalho + QLatin1Char(' ');
    t.selecao1
        = QStringLiteral("CONDIA_TCE.UG, CONDIA_TCE.DATA_XML, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "
                         "CONDIA_TCE.NUMCONV, CONDIA_TCE.ANO_CONV, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                         "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.BALCO");
    t.juncoes1 = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    t.nulos1 = QStringLiteral(
        "((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (CONDIA_TCE.DATA_XML IS NULL) "
        "or (CONDIA_TCE.FORN_TIPO IS NULL) or (CONDIA_TCE.FORN_IDENT IS NULL) "
        "or (CONDIA_TCE.NUMCONV IS NULL) or (CONDIA_TCE.ANO_CONV IS NULL) "
        "or (CONDIA_TCE.FONGRUPO IS NULL) or (CONDIA_TCE.VINGRUPO IS NULL) "
        "or (CONDIA_TCE.VINCODIGO_DET IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    const QList<V> codigo { { U(c.rotuloFonte), QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO") },
        { U(c.rotuloGrupo), QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPO") },
        { U(c.rotuloDesdobro), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGO") } };
    const QList<V> resto { { U(c.rotuloData), QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
        { QStringLiteral("Número do Convênio"), QStringLiteral("NUMCONV"), QStringLiteral("NUMCONV") },
        { QStringLiteral("Ano do Convênio"), QStringLiteral("ANO_CONV"), QStringLiteral("ANO_CONV") },
        { QStringLiteral("Tipo do Fornecedor"), QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_TIPO") },
        { QStringLiteral("Número do Fornecedor"), QStringLiteral("FORN_IDENT"),
            QStringLiteral("FORN_IDENT") } };
    t.vazios1 = c.dataPrimeiro ? resto + codigo : codigo + resto;
    t.vazios1 << V { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"),
        QStringLiteral("BALCO") }
              << V { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") };

    t.juncoes = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO "
                               "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG ");
    t.selecao2 = t.selecao3 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.NUMCONV, CONDIA_TCE.ANO_CONV, "
                                             "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, "
                                             "CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, "
                                             "CONDIA_TCE.VINCODIGO_DET AS VINCODIGO, CONDIA_TCE.DATA_XML, "
                                             "CONDIA_TCE.BALCO");
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ");
    const int numero = c.numero;
    t.linha2 = [numero](const Linha &l) {
        const QString inicio = QStringLiteral("CONTA CORRENTE: UG: ") + S(l, "UG")
            + QStringLiteral("; CONTA CONTÁBIL: ") + S(l, "BALCO") + QStringLiteral("; CONVÊNIO: ")
            + S(l, "NUMCONV") + QStringLiteral("; ANO: ") + S(l, "ANO_CONV")
            + QStringLiteral("; TIPO FORNEC.: ") + S(l, "FORN_TIPO") + QStringLiteral("; FORNEC.: ")
            + S(l, "FORN_IDENT");
        const QString codigo = S(l, "VINGRUPO") + S(l, "VINCODIGO");
        const QString data = QStringLiteral("; DATA: ") + S(l, "DATA_XML");
        const QString fim = QStringLiteral(" == SALDO: ") + S(l, "SALDO");
        switch (numero) {
        case 22:
            return inicio + data + QStringLiteral("; FONTE GRUPO.: ") + S(l, "FONGRUPO")
                + QStringLiteral("; CÓDIGO DE APLICAÇÃO.: ") + codigo + fim;
        case 23:
            return inicio + QStringLiteral("; FONTE RECURSOS.: ") + S(l, "FONGRUPO")
                + QStringLiteral("; CÓDIGO DE APLICAÇÃO.: ") + codigo + data + fim;
        default:
            return inicio + QStringLiteral("; FONTE GRUPO.: ") + S(l, "FONGRUPO")
                + QStringLiteral("; CÓDIGO DE APLICAÇÃO: ") + codigo + data + fim;
        }
    };
    if (c.ntre)
        t.solucao2 = QStringLiteral(
            "SOLUÇÃO: NTRE NO MÓDULO DIÁRIO TRESKA, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \r"
            "EM SEGUIDA NA OPÇÃO \"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS");

    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("NUMCONV"), QStringLiteral("ANO_CONV"),
        QStringLiteral("FORN_TIPO"), QStringLiteral("FORN_IDENT"), QStringLiteral("FONGRUPO"),
        QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("DATA_XML"),
        QStringLiteral("BALCO") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"),
        QStringLiteral("NUMEROCONVENIO"), QStringLiteral("ANOCONVENIO"), QStringLiteral("TIPOCREDOR"),
        QStringLiteral("NUMEROCREDOR"), QStringLiteral("FONTERECURSOS"), QStringLiteral("CODIGOAPLICACAO"),
        QLatin1String(c.colunaData) };
    const QString campos = U(c.campos), grupo = U(c.grupo);
    t.chaves = [c, campos, grupo](MotorTag &m, const Linha &d, Linha &l) {
        CredorLido(m, d, l, campos, c.numeroPrimeiro);
        NumeroConvenioLido(m, d, l, campos);
        FonteRecursosInteira(
            m, d, l, campos + QStringLiteral("CAMPO \"FONGRUPO\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        CodigoAplicacaoInformado(m, d, l, grupo, campos,
            campos + QStringLiteral("CAMPO \"VINGRUPO\" E/OU \"VINCODIGO\" DO LOMVIRA NÃO PODE SER VAZIO"));
        DataLida(m, d, l, QLatin1String(c.colunaData), campos);
    };
    const QString prefixo = U(c.prefixo);
    t.identifica = [c, prefixo](const Linha &l, M tipo) {
        switch (tipo) {
        case M::Natureza:
            return prefixo + Descricao(c, l, c.fonteNatureza) + QLatin1Char(' ');
        case M::SemAnterior:
            return prefixo + Descricao(c, l, c.fonteSemAnterior) + QLatin1Char(' ');
        case M::Diferenca:
            break;
        }
        return QStringLiteral("PARA O ") + Descricao(c, l, c.fonteDiferenca);
    };
    t.prefixoDiferenca = prefixo;
    t.erroGravacao = U(c.erroGravacao);
    if (*c.solucao) {
        const QString nome = U(c.solucao);
        t.solucao = [nome](int m) { return SolucaoSaldos(m, nome); };
    }
    switch (c.numero) {
    case 22:
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveConvenio(cc->Get_ConcessaoConvenios()->Add(), l,
                &CCA::TXMLCC_ConcessaoConvenios_t::Set_DataConcessao, "DATACONCESSAO");
        };
        break;
    case 23:
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveConvenio(cc->Get_RecebimentoConvenios()->Add(), l,
                &CCA::TXMLCC_RecebimentoConvenios_t::Set_DataRecebimento, "DATARECEBIMENTO");
        };
        break;
    default:
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveConvenio(cc->Get_QuitacaoConvenios()->Add(), l,
                &CCA::TXMLCC_QuitacaoConvenios_t::Set_DataQuitacao, "DATAQUITACAO");
        };
    }
    return t;
}

} // namespace

const DefinicaoTag &Tag22ConcessaoConvenios()
{
    static const DefinicaoTag t = convenio(Tags[0]);
    return t;
}

const DefinicaoTag &Tag23RecebimentoConvenios()
{
    static const DefinicaoTag t = convenio(Tags[1]);
    return t;
}

const DefinicaoTag &Tag24QuitacaoConvenios()
{
    static const DefinicaoTag t = convenio(Tags[2]);
    return t;
}

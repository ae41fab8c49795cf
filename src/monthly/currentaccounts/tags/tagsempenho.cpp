// The commitment tags that share one key (entity, units, commitment, date of the event, account):
// 10 reinforcement, 11 annulment, 14 maturity, 15 unprocessed remainder, 16 payment, 17 cancellation.
#include "monthly/currentaccounts/tags/tags.h"

#include "monthly/generator/tdmmensais.h"

namespace {

using M = DefinicaoTag::Mensagem;

QString S(const Linha &l, const QString &c)
{
    return Texto(l, c);
}

// LEFT JOIN keeps a balance row whose entity or unit has no match and gives it a null code, which
// nulos1 can then pick out; an inner join would drop the row without a trace. Only an account
// missing from CONPLA_TCE removes the row. CODLO is cut by position, two characters a level:
// "020103" looks up PODER 02, ORGAO 01 and UNIDADE 03.
const QString JuncoesComUnidades = QStringLiteral(
    "INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO "
    "LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = CONDIA_TCE.UG "
    "LEFT JOIN TABORGAO ON TABORGAO.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) "
    "AND TABORGAO.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "
    "LEFT JOIN TABUNIDADE ON TABUNIDADE.PODER = SUBSTRING(CONDIA_TCE.CODLO FROM 1 FOR 2) "
    "AND TABUNIDADE.ORGAO = SUBSTRING(CONDIA_TCE.CODLO FROM 3 FOR 2) "
    "AND TABUNIDADE.UNIDADE = SUBSTRING(CONDIA_TCE.CODLO FROM 5 FOR 2) ");

// The entry of one stored row: units, commitment, the date child, account, amounts.
template <class E> void EscreveEmpenho(const xmlbind::Ref<E> &e, const Linha &l, void (E::*data)(const QString &), const QString &coluna)
{
    // The row read here uses the stored column names that the chaves function of empenho() fills,
    // not those of CONDIA_TCE. The caller's coluna must therefore equal the colunaData given to
    // empenho(), and data must be the setter of that same tag's date.
    EscreveUnidades(e->Get_EntidadeOrcamentaria(), l);
    auto num = e->Get_NumeroEmpenho();
    num->Set_Numero(S(l, QStringLiteral("NUMEROEMPENHO")));
    num->Set_Ano(S(l, QStringLiteral("ANOEMPENHO")));
    ((*e).*data)(S(l, coluna));
    e->Set_ContaContabil(S(l, QStringLiteral("CONTACONTABIL")));
    EscreveMovimento(e->Get_MovimentoContabil(), l);
}

// The tag functions fill this by position, and seven of the fields are neighbouring QStrings. Two
// swapped values still compile and show up only in the queries or messages, so a new field must be
// added at the same place in every initialiser.
struct Empenho
{
    int numero;
    QString tabela, descricao, cabecalho;
    QString prefixo; // key-column messages
    QString prefixoAnoData; // the ANO_DOC and DATA_XML messages (tag 17 spells them apart)
    QString rotuloData, colunaData;
    bool ordemPorAno; // select order of tags 14 to 17, ordered by year then number
};

// Builds the queries, keys and row reading the tags have in common and returns them by value, so
// each tag function can go on to set its own messages, XML writer and, where it needs them, row
// filter and cancel point.
DefinicaoTag empenho(const Empenho &p)
{
    DefinicaoTag t;
    t.numero = p.numero;
    t.tabela = p.tabela;
    t.descricao = p.descricao;
    t.cabecalho = p.cabecalho;
    t.cabecalho2 = p.cabecalho + QLatin1Char(' ');
    // A unit code held in the balance row itself wins; the code from TABORGAO or TABUNIDADE is
    // used only when that one is null.
    t.selecao1 = QStringLiteral("CONDIA_TCE.UG, TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                                "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, "
                                "CONDIA_TCE.ANO_DOC, CONDIA_TCE.BALCO");
    t.juncoes1 = t.juncoes = JuncoesUnidades();
    // Tests the same eight values selecao1 returns. The COALESCE expressions are written out again
    // because a SQL condition cannot use the select's aliases, so a change to one of them has to
    // be made in both strings.
    t.nulos1 = QStringLiteral("((CONDIA_TCE.BALCO IS null) or (CONDIA_TCE.ug IS NULL) or (TABEMPRESA.CODTRESKA IS NULL) "
                              "or (COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) IS NULL) "
                              "or (COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) IS NULL) or (CONDIA_TCE.DATA_XML IS NULL) "
                              "or (CONDIA_TCE.NDOC IS NULL) or (CONDIA_TCE.ANO_DOC IS NULL)) ");
    t.ordem1 = QStringLiteral("ORDER BY 1 ");
    // The date's label comes from the tag, so the same DATA_XML column is reported as issue,
    // maturity, registration, payment or cancellation date.
    t.vazios1 = { { QStringLiteral("Orgão"), QStringLiteral("UG"), QStringLiteral("ORGAO") },
        { QStringLiteral("Unidade Orçamentária"), QStringLiteral("UO"), QStringLiteral("UO") },
        { QStringLiteral("Unidade Executora"), QStringLiteral("UE"), QStringLiteral("UE") },
        { p.rotuloData, QStringLiteral("DATA_XML"), QStringLiteral("DATA_XML") },
        { QStringLiteral("Número do Empenho"), QStringLiteral("NDOC"), QStringLiteral("NDOC") },
        { QStringLiteral("Ano do Empenho"), QStringLiteral("ANO_DOC"), QStringLiteral("ANO_DOC") },
        { QStringLiteral("Código do Plano de Contas"), QStringLiteral("BALCO"), QStringLiteral("BALCO") },
        { QStringLiteral("Unidade Gestora"), QStringLiteral("UG"), QStringLiteral("UG") } };
    if (p.ordemPorAno) {
        // {CAMPO} stays in the text as a placeholder; nothing in this function replaces it.
        t.selecao2 = QStringLiteral("{CAMPO} AS UG, TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                                    "COALESCE(CONDIA_TCE.UE, TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, "
                                    "CONDIA_TCE.DATA_XML, CONDIA_TCE.BALCO");
        // The positions refer to selecao2 just above: 6 is ANO_DOC and 5 is NDOC. Moving a column
        // there changes the sort without any SQL error.
        t.ordem2 = t.ordemAbertura = t.ordemMovimento = QStringLiteral("ORDER BY 6,5");
    } else {
        t.selecao2 = QStringLiteral("{CAMPO} AS UG, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML, "
                                    "TABEMPRESA.CODTRESKA AS ORGAO, COALESCE(CONDIA_TCE.UO, TABORGAO.CODTRESKA) AS UO, "
                                    "COALESCE(CONDIA_TCE.UE,TABUNIDADE.CODTRESKA) AS UE, CONDIA_TCE.BALCO");
        // In this column order position 2 is NDOC, so the year takes no part in the sort.
        t.ordem2 = t.ordemAbertura = t.ordemMovimento = QStringLiteral("ORDER BY 2 ");
    }
    t.selecao3 = t.selecao2;
    // Both branches above select exactly eight plain columns, which lets one GROUP BY serve them.
    // A ninth plain column would have to be added to this list too, or the database will reject a
    // query that also sums.
    t.agrupa2 = t.agrupa3 = QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8 ");
    // SALDO is not among the columns of selecao2, so the row handed to this function must have
    // received it separately.
    t.linha2 = [](const Linha &l) {
        return QStringLiteral("CONTA CORRENTE: UG: ") + S(l, QStringLiteral("UG")) + QStringLiteral("; CONTA CONTÁBIL: ")
            + S(l, QStringLiteral("BALCO")) + QStringLiteral("; EMPENHO: ") + S(l, QStringLiteral("NDOC"))
            + QStringLiteral("; ANO: ") + S(l, QStringLiteral("ANO_DOC")) + QStringLiteral("; ORGÃO.: ")
            + S(l, QStringLiteral("ORGAO")) + QStringLiteral("; UO: ") + S(l, QStringLiteral("UO")) + QStringLiteral("; UE: ")
            + S(l, QStringLiteral("UE")) + QStringLiteral("; DATA: ") + S(l, QStringLiteral("DATA_XML"))
            + QStringLiteral(" == SALDO: ") + S(l, QStringLiteral("SALDO"));
    };
    // The opening key uses the names of the ledger query, while the continuity key below uses
    // those of the stored table. They describe the same eight parts: NDOC here is NUMEROEMPENHO
    // there, BALCO is CONTACONTABIL, and DATA_XML is the tag's own date column.
    t.chaveAbertura = { QStringLiteral("UG"), QStringLiteral("ORGAO"), QStringLiteral("UO"), QStringLiteral("UE"),
        QStringLiteral("NDOC"), QStringLiteral("ANO_DOC"), QStringLiteral("DATA_XML"), QStringLiteral("BALCO") };
    t.chaveContinuidade = { QStringLiteral("CONTACONTABIL"), QStringLiteral("ENTIDADE_PLAV"), QStringLiteral("ORGAO"),
        QStringLiteral("UO"), QStringLiteral("UE"), QStringLiteral("NUMEROEMPENHO"), QStringLiteral("ANOEMPENHO"), p.colunaData };
    // Copied because the function below is kept inside t and runs long after p, a reference to the
    // caller's temporary, is gone. Capturing p by reference would leave it dangling.
    const QString prefixo = p.prefixo, prefixoAnoData = p.prefixoAnoData, colunaData = p.colunaData;
    t.chaves = [prefixo, prefixoAnoData, colunaData](MotorTag &m, const Linha &d, Linha &l) {
        UnidadesLidas(m, d, l, prefixo + QStringLiteral(" - ERRO: "), prefixo + QStringLiteral(" - ERRO: "));
        // Copies one ledger column into its stored name. An empty value is reported and the stored
        // column is left unset, but the reading goes on, so one row can report its number, year
        // and date in a single pass. For example, NDOC "123" becomes NUMEROEMPENHO "123", while an
        // empty NDOC adds an error that names the field.
        const auto texto = [&](const char *de, const QString &para, const QString &p) {
            if (!S(d, QLatin1String(de)).isEmpty())
                l.insert(para, S(d, QLatin1String(de)));
            else
                m.erro(p + QStringLiteral(" - ERRO: CAMPO \"") + QLatin1String(de)
                    + QStringLiteral("\" DO LOMVIRA NÃO PODE SER VAZIO!!!"));
        };
        texto("NDOC", QStringLiteral("NUMEROEMPENHO"), prefixo);
        texto("ANO_DOC", QStringLiteral("ANOEMPENHO"), prefixoAnoData);
        texto("DATA_XML", colunaData, prefixoAnoData);
    };
    return t;
}

// The key of tags 10 and 11 in their messages.
QString ChaveReforco(const Linha &l, const QString &data)
{
    // The parameter data is the name of the date column, not a date; tags 10 and 11 each pass
    // their own.
    return QStringLiteral("ORGÃO: ") + S(l, QStringLiteral("ORGAO")) + QStringLiteral(", UO: ") + S(l, QStringLiteral("UO"))
        + QStringLiteral(", UE: ") + S(l, QStringLiteral("UE")) + QStringLiteral(", EMPENHO: ")
        + S(l, QStringLiteral("NUMEROEMPENHO")) + QStringLiteral(", ANO EMPENHO: ") + S(l, QStringLiteral("ANOEMPENHO"))
        + QStringLiteral(", DATA: ") + S(l, data) + QStringLiteral(", CONTA CONTABIL: ") + S(l, QStringLiteral("CONTACONTABIL"))
        + QStringLiteral(", ENTIDADE PLAV: ") + S(l, QStringLiteral("ENTIDADE_PLAV"));
}

// The key of tags 15 to 17: "EMPENHO >= NUMERO: n/a, ORGÃO: ..., DATA DE <x>: d, ..., ENTIDADE PLAV: e".
QString ChaveRestos(const Linha &l, const QString &inicio, const QString &orgaoUo, const QString &data, const QString &coluna)
{
    // orgaoUo is a pattern with %1 and %2, since tag 15 words that part differently from 16 and
    // 17. Both values go in through one arg() call, so a percent sign inside the first is not
    // taken as a place for the second. Number 45, year 2023, ORGAO 02 and UO 01 give "EMPENHO >=
    // NUMERO: 45/2023, ORGÃO: 02, UO: 01, UE: ...". data is the printed label and coluna the
    // column read; both are QStrings, so their order matters.
    return inicio + QStringLiteral(" >= NUMERO: ") + S(l, QStringLiteral("NUMEROEMPENHO")) + QLatin1Char('/')
        + S(l, QStringLiteral("ANOEMPENHO")) + orgaoUo.arg(S(l, QStringLiteral("ORGAO")), S(l, QStringLiteral("UO")))
        + QStringLiteral(", UE: ") + S(l, QStringLiteral("UE")) + QStringLiteral(", ") + data + QStringLiteral(": ")
        + S(l, coluna) + QStringLiteral(", CONTA CONTABIL: ") + S(l, QStringLiteral("CONTACONTABIL"))
        + QStringLiteral(", ENTIDADE PLAV: ") + S(l, QStringLiteral("ENTIDADE_PLAV"));
}

DefinicaoTag tag10()
{
    DefinicaoTag t = empenho({ 10, QStringLiteral("ADP_CCR_REFORCOEMPENHO"), QStringLiteral("(10)ReforçoEmpenho"),
        QStringLiteral("ERRO TAG: (10)REFORCOEMPENHO"), QStringLiteral("(10)REFORÇOEMPENHO"), QStringLiteral("(10)REFORÇOEMPENHO"),
        QStringLiteral("Data de Emissão"), QStringLiteral("DATAEMISSAOREFORCO"), false });
    t.identifica = [](const Linha &l, M tipo) {
        const QString k = ChaveReforco(l, QStringLiteral("DATAEMISSAOREFORCO"));
        // The Diferenca text leaves out the tag's name, which prefixoDiferenca holds separately.
        // The other texts carry the name themselves and end in a blank, so that more text can
        // follow directly. The other tags here split their messages the same way.
        return tipo == M::Diferenca ? QStringLiteral("PARA O REFORÇO >= ") + k
                                    : QStringLiteral("REFORCOEMPENHO(10): REFORÇO >= ") + k + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("REFORCOEMPENHO(10): ");
    t.erroGravacao = QStringLiteral("REFORÇOEMPENHO(10): ERRO AO GRAVAR A TABELA DE REFORÇO DE EMPENHO (ADP_CCR_REFORCOEMPENHO)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        EscreveEmpenho(cc->Get_ReforcoEmpenho()->Add(), l, &CCA::TXMLCC_ReforcoEmpenho_t::Set_DataEmissaoReforco,
            QStringLiteral("DATAEMISSAOREFORCO"));
    };
    // Tags 10 and 11 set different cancel points; tags 14 to 17 keep the default of DefinicaoTag.
    t.cancela = DefinicaoTag::Cancela::AposEtapa2;
    return t;
}

DefinicaoTag tag11()
{
    DefinicaoTag t = empenho({ 11, QStringLiteral("ADP_CCR_ANULACAOEMPENHO"), QStringLiteral("(11)AnulaçãoEmpenho"),
        QStringLiteral("ERRO TAG: (11)ANULACAOEMPENHO"), QStringLiteral("(11)ANULAÇÃOEMPENHO"), QStringLiteral("(11)ANULAÇÃOEMPENHO"),
        QStringLiteral("Data de Emissão"), QStringLiteral("DATAEMISSAOANULACAO"), false });
    t.identifica = [](const Linha &l, M tipo) {
        const QString k = ChaveReforco(l, QStringLiteral("DATAEMISSAOANULACAO"));
        // There is no default label, so a compiler that warns about unhandled enum values will
        // point here when Mensagem grows. Until it is handled, a new value would get the Diferenca
        // text after the switch.
        switch (tipo) {
        case M::Natureza:
            return QStringLiteral("ANULACAOEMPENHO(11): ANULAÇÃO >= ") + k + QLatin1Char(' ');
        case M::SemAnterior:
            return QStringLiteral("ANULACAOEMPENHO(11): REFORÇO >= ") + k + QLatin1Char(' ');
        case M::Diferenca:
            break;
        }
        return QStringLiteral("PARA O REFORÇO >= ") + k;
    };
    t.prefixoDiferenca = QStringLiteral("ANULACAOEMPENHO(11): ");
    t.erroGravacao = QStringLiteral("ANULACAOEMPENHO(11): ERRO AO GRAVAR A TABELA DE ANULAÇÃO DE EMPENHO (ADP_CCR_ANULACAOEMPENHO)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        EscreveEmpenho(cc->Get_AnulacaoEmpenho()->Add(), l, &CCA::TXMLCC_AnulacaoEmpenho_t::Set_DataEmissaoAnulacao,
            QStringLiteral("DATAEMISSAOANULACAO"));
    };
    t.cancela = DefinicaoTag::Cancela::AposEtapa1;
    return t;
}

DefinicaoTag tag14()
{
    DefinicaoTag t = empenho({ 14, QStringLiteral("ADP_CCR_VENCIMENTOEMPENHO"), QStringLiteral("(14)VencimentoEmpenho"),
        QStringLiteral("ERRO TAG: (14)VENCIMENTOEMPENHO"), QStringLiteral("(14)VENCIMENTOEMPENHO"),
        QStringLiteral("(14)VENCIMENTOEMPENHO"), QStringLiteral("Data de Vencimento"), QStringLiteral("DATAVENCIMENTO"), true });
    // Remainders typed by hand into the journal opening carry no commitment: warned and left out.
    t.aceita = [](MotorTag &m, const Linha &d) {
        // A null and an empty number are both refused. The text is not trimmed, so a number made
        // only of blanks is accepted.
        const QVariant n = d.value(QStringLiteral("NDOC"));
        if (!n.isNull() && !n.toString().isEmpty())
            return true;
        m.dm().MsgDialog(QStringLiteral("Existem lançamentos de restos a pagar inscritos manualmente na abertura do diário, "
                                        "isso não é permitido! Verifique!"),
            QStringLiteral("Atenção"), TdmMensais::MB_ICONWARNING);
        return false;
    };
    // Among the tags built by empenho(), only this one sets the flag.
    t.continuidadeSoComAbertura = true;
    t.identifica = [](const Linha &l, M tipo) {
        const QString emp = QStringLiteral("N.º ") + S(l, QStringLiteral("NUMEROEMPENHO")) + QLatin1Char('/')
            + S(l, QStringLiteral("ANOEMPENHO"));
        const QString unidades = QStringLiteral("ORGÃO:") + S(l, QStringLiteral("ORGAO")) + QStringLiteral(" UO:")
            + S(l, QStringLiteral("UO")) + QStringLiteral(" UE:") + S(l, QStringLiteral("UE"));
        const QString venc = QStringLiteral("VENCIMENTO ") + S(l, QStringLiteral("DATAVENCIMENTO"));
        // The three messages give different detail: Natureza adds the account and the units,
        // SemAnterior only the units, and Diferenca neither, just the commitment and its maturity.
        // For number 123 of 2024 the shared part reads "N.º 123/2024".
        const QString p = QStringLiteral("VENCIMENTOEMPENHO (14): VENCIMENTO DO EMPENHO ") + emp;
        switch (tipo) {
        case M::Natureza:
            return p + QStringLiteral(" CONTA CONTÁBIL: ") + S(l, QStringLiteral("CONTACONTABIL")) + QLatin1Char(' ') + unidades
                + QLatin1Char(' ') + venc + QLatin1Char(' ');
        case M::SemAnterior:
            return p + QLatin1Char(' ') + unidades + QLatin1Char(' ') + venc + QLatin1Char(' ');
        case M::Diferenca:
            break;
        }
        return QStringLiteral(">= EMPENHO ") + emp + QLatin1Char(' ') + venc;
    };
    t.prefixoDiferenca = QStringLiteral("VENCIMENTOEMPENHO (14): ");
    t.semAnterior = QStringLiteral("COM SALDO: ");
    t.erroGravacao = QStringLiteral("VENCIMENTOEMPENHO (14): ERRO AO GRAVAR A TABELA DE VENCIMENTO DE EMPENHO (ADP_CCR_VENCIMENTOEMPENHO)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        EscreveEmpenho(cc->Get_VencimentoEmpenho()->Add(), l, &CCA::TXMLCC_VencimentoEmpenho_t::Set_DataVencimento,
            QStringLiteral("DATAVENCIMENTO"));
    };
    // The advice is the same whatever number is passed in, hence the unnamed parameter.
    t.solucao = [](int) {
        return QStringLiteral("ENTRE NO MÓDULO LOMVIRA, CLIQUE NO MENU \"LANÇAMENTO ROTINA > VERIFICAÇÃO E AJUSTE DE SALDOS "
                              "<VENCIMENTO DE EMPENHO>\" E EFETUE OS DEVIDOS ACERTOS");
    };
    return t;
}

DefinicaoTag tag15()
{
    DefinicaoTag t = empenho({ 15, QStringLiteral("ADP_CCR_RPNPROCESSADO"), QStringLiteral("(15)InscricaoRPNaoProcessado"),
        QStringLiteral("ERRO TAG: (15)INSCRICAORPNAOPROCESSADO"), QStringLiteral("(15)INSCRICAORPNAOPROCESSADO"),
        QStringLiteral("(15)INSCRICAORPNAOPROCESSADO"), QStringLiteral("Data de Inscrição"), QStringLiteral("DATAINSCRICAO"), true });
    t.aceita = [](MotorTag &m, const Linha &d) {
        const QVariant n = d.value(QStringLiteral("NDOC"));
        if (n.isNull() || n.toString().isEmpty()) {
            // Left out of the file as before, but never silently.
            m.erro(QStringLiteral("(15)INSCRICAORPNAOPROCESSADO - ERRO: CAMPO \"NDOC\" DO LOMVIRA NÃO PODE SER VAZIO!!! "
                                  "O SALDO DA CONTA ")
                + S(d, QStringLiteral("BALCO")) + QStringLiteral(" SEM NÚMERO DE EMPENHO NÃO FOI INCLUÍDO NO ARQUIVO."));
            return false;
        }
        TdmMensais &dm = m.dm();
        // This check reports but does not refuse: the row still goes on to the return true below.
        // It applies only with ComboTipoIndex 0, an entity chosen and GERA_CODIGO_TRESKA off. The
        // codes are compared as text, so with ENTIDADE "1" a row of UG "2" is reported, and so
        // would one of UG "01" be.
        if (dm.ComboTipoIndex == 0 && !dm.ENTIDADE.isEmpty() && !dm.GERA_CODIGO_TRESKA
            && S(d, QStringLiteral("UG")) != dm.ENTIDADE)
            m.erro(QStringLiteral("ERRO:InscricaoRPNaoProcessado - MÓDULO CONTAS -  CODIGO LOCAL ") + S(d, QStringLiteral("UO"))
                + QStringLiteral("  ") + S(d, QStringLiteral("UE")) + QStringLiteral("  DO EMPENHO DE RESTOS A PAGAR NUMERO ")
                + S(d, QStringLiteral("NDOC")) + QStringLiteral(" DE ") + S(d, QStringLiteral("ANO_DOC"))
                + QStringLiteral(" NÃO PERTENCE A ENTIDADE ") + S(d, QStringLiteral("UG"))
                + QStringLiteral(" DEFINIDA NA FICHA DE RESTOS A PAGAR EM QUE O EMPENHO ESTÁ LANÇADO!"));
        return true;
    };
    t.identifica = [](const Linha &l, M tipo) {
        const QString k = ChaveRestos(l, QStringLiteral("EMPENHO DE RESTOS"), QStringLiteral(", ORGAO: %1, UO%2"),
            QStringLiteral("DATA DE INSCRIÇÃO"), QStringLiteral("DATAINSCRICAO"));
        return tipo == M::Diferenca ? QStringLiteral("PARA O ") + k
                                    : QStringLiteral("INSCRICAORPNAOPROCESSADO(15): ") + k + QLatin1Char(' ');
    };
    t.prefixoDiferenca = QStringLiteral("INSCRICAORPNAOPROCESSADO(15): ");
    t.erroGravacao = QStringLiteral("INSCRICAORPNAOPROCESSADO(15): ERRO AO GRAVAR A TABELA DE INSCRIÇÃO DE RESTOS À PAGAR NÃO "
                                    "PROCESSADOS (ADP_CCR_RPNPROCESSADO)!");
    t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
        EscreveEmpenho(cc->Get_InscricaoRPNaoProcessado()->Add(), l, &CCA::TXMLCC_InscricaoRPNaoProcessado_t::Set_DataInscricao,
            QStringLiteral("DATAINSCRICAO"));
    };
    return t;
}

DefinicaoTag tag16ou17(bool cancelamento)
{
    // The two tags differ only in names, labels and XML type, so one function builds both. The
    // date column appears here, in coluna and in the elemento functions below, and must be the
    // same in each.
    DefinicaoTag t = cancelamento
        ? empenho({ 17, QStringLiteral("ADP_CCR_CANCELRP"), QStringLiteral("(17)CancelamentoRP"),
              QStringLiteral("ERRO TAG: (17)CANCELAMENTORP"), QStringLiteral("(17)CANCELAMENTORP"),
              QStringLiteral("(17)CANCELAMENTORR"), QStringLiteral("Data de Cancelamento"), QStringLiteral("DATACANCELAMENTO"), true })
        : empenho({ 16, QStringLiteral("ADP_CCR_PAGEMPENHO"), QStringLiteral("(16)PagamentoEmpenho"),
              QStringLiteral("ERRO TAG: (16)PAGAMENTOEMPENHO"), QStringLiteral("(16)PAGAMENTOEMPENHO"),
              QStringLiteral("(16)PAGAMENTOEMPENHO"), QStringLiteral("Data de Pagamento"), QStringLiteral("DATAPAGAMENTO"), true });
    const QString nome = cancelamento ? QStringLiteral("CANCELAMENTORP(17): ") : QStringLiteral("PAGAMENTOEMPENHO(16): ");
    const QString data = cancelamento ? QStringLiteral("DATA DE CANCELAMENTO") : QStringLiteral("DATA DE PAGAMENTO");
    const QString coluna = cancelamento ? QStringLiteral("DATACANCELAMENTO") : QStringLiteral("DATAPAGAMENTO");
    // The strings are captured by value because the definition outlives this call.
    t.identifica = [nome, data, coluna](const Linha &l, M tipo) {
        const QString k = ChaveRestos(l, QStringLiteral("EMPENHO"), QStringLiteral(", ORGÃO: %1, UO: %2"), data, coluna);
        return tipo == M::Diferenca ? QStringLiteral("PARA O ") + k : nome + k + QLatin1Char(' ');
    };
    t.prefixoDiferenca = nome;
    t.erroGravacao = cancelamento
        ? QStringLiteral("CANCELAMENTORP(17): ERRO AO GRAVAR A TABELA DE CANCELAMENTO DE RESTOS À PAGAR (ADP_CCR_CANCELRP)!")
        : QStringLiteral("PAGAMENTOEMPENHO(16): ERRO AO GRAVAR A TABELA DE PAGAMENTO DE EMPENHO (ADP_CCR_PAGEMPENHO)!");
    // The two writers cannot be merged behind a captured flag alone: each date setter is a member
    // of a different XML class, and EscreveEmpenho takes its type from the entry and the setter
    // together.
    if (cancelamento)
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveEmpenho(cc->Get_CancelamentoRP()->Add(), l, &CCA::TXMLCC_CancelamentoRP_t::Set_DataCancelamento,
                QStringLiteral("DATACANCELAMENTO"));
        };
    else
        t.elemento = [](const xmlbind::Ref<CCA::TXMLCCListaContasCorrentes_t> &cc, const Linha &l) {
            EscreveEmpenho(cc->Get_PagamentoEmpenho()->Add(), l, &CCA::TXMLCC_PagamentoEmpenho_t::Set_DataPagamento,
                QStringLiteral("DATAPAGAMENTO"));
        };
    return t;
}

} // namespace

// Like the five functions after it, this builds its definition on the first call and returns the
// same object from then on. The reference stays valid until the program ends, and C++ guarantees a
// single construction even when threads arrive together. Nothing about a particular run may go
// into it, as it would stay for the runs that follow.
const DefinicaoTag &Tag10ReforcoEmpenho()
{
    static const DefinicaoTag t = tag10();
    return t;
}

const DefinicaoTag &Tag11AnulacaoEmpenho()
{
    static const DefinicaoTag t = tag11();
    return t;
}

const DefinicaoTag &Tag14VencimentoEmpenho()
{
    static const DefinicaoTag t = tag14();
    return t;
}

const DefinicaoTag &Tag15InscricaoRPNaoProcessado()
{
    static const DefinicaoTag t = tag15();
    return t;
}

const DefinicaoTag &Tag16PagamentoEmpenho()
{
    static const DefinicaoTag t = tag16ou17(false);
    return t;
}

const DefinicaoTag &Tag17CancelamentoRP()
{
    static const DefinicaoTag t = tag16ou17(true);
    return t;
}

// Each entry gives the tag number, the part it belongs to and the function that yields its
// definition. Tags 5 to 8 and 12 are listed without fixa because their functions take the run's
// context themselves. The list holds functions, not definitions, so building it does not build any
// tag.
const QList<TagDaParte> &TagsContasCorrentes()
{
    // Tags whose table does not depend on the run.
    const auto fixa = [](const DefinicaoTag &(*f)()) {
        // The explicit return type matters: without it the lambda would return a copy, and the
        // reference handed on would not be to the lasting static object. f is captured by value
        // because it is a parameter of fixa and ends with that call.
        return [f](const ContextoContasCorrentes &) -> const DefinicaoTag & { return f(); };
    };
    static const QList<TagDaParte> tags { { 1, 1, fixa(&Tag01DisponibilidadeFinanceira) },
        { 2, 1, fixa(&Tag02DomicilioBancario) }, { 3, 1, fixa(&Tag03CredorFornecedor) }, { 4, 1, fixa(&Tag04IdentificadorReceitas) },
        { 5, 1, &Tag05ReceitaArrecadar }, { 6, 1, &Tag06PrevisaoReceitaOrcamentaria }, { 7, 1, &Tag07DotacaoOrcamentaria },
        { 8, 1, &Tag08AlteracaoDotacaoOrcamentaria },
        { 9, 2, fixa(&Tag09EmissaoEmpenho) },
        { 10, 3, fixa(&Tag10ReforcoEmpenho) }, { 11, 3, fixa(&Tag11AnulacaoEmpenho) },
        { 12, 3, &Tag12CronogramaDesembolsoMensal }, { 14, 3, fixa(&Tag14VencimentoEmpenho) },
        { 15, 3, fixa(&Tag15InscricaoRPNaoProcessado) }, { 16, 4, fixa(&Tag16PagamentoEmpenho) },
        { 17, 4, fixa(&Tag17CancelamentoRP) },
        { 18, 4, fixa(&Tag18ArrecadacaoDiaria) },
        { 19, 5, fixa(&Tag19ConcessaoAdiantamentos) },
        { 20, 5, fixa(&Tag20UtilizadoAdiantamentos) },
        { 21, 5, fixa(&Tag21DevolucaoAdiantamentos) },
        { 22, 5, fixa(&Tag22ConcessaoConvenios) },
        { 23, 5, fixa(&Tag23RecebimentoConvenios) },
        { 24, 5, fixa(&Tag24QuitacaoConvenios) },
        { 25, 5, fixa(&Tag25Contratos) },
        { 35, 7, fixa(&Tag35AntecipacaoReceitaOrcamentaria) } };
    return tags;
}

void CodigoAplicacaoLido(MotorTag &m, const Linha &d, Linha &l, const QString &prefixo)
{
    const QString g = Bruto(d, "VINGRUPO"), c = Bruto(d, "VINCODIGO");
    const QString todo = g.trimmed() + c.trimmed();
    // These two values skip the check, and nothing is put into l or reported for them. Group and
    // code are trimmed and joined first, so "99 " with "9999" matches as well as "999" with "999".
    // An empty pair is not skipped and goes on to CodigoAplicacaoConferido.
    if (todo == QLatin1String("999999") || todo == QLatin1String("000000"))
        return;
    CodigoAplicacaoConferido(m, d, l, prefixo, prefixo);
}

// Gives code outside this file access to the joins, whose constant is local to it. Queries built
// on them must select from CONDIA_TCE, since the joins refer to it by name.
const QString &JuncoesUnidades()
{
    return JuncoesComUnidades;
}

// Amounts and natures are passed on as the text the row yields, with no rounding or formatting, so
// they must already be stored in the form the XML needs.
void EscreveMovimento(const xmlbind::Ref<CCA::TXMLMovimentoContabil_t> &m, const Linha &l)
{
    m->Set_SaldoInicial(Texto(l, QStringLiteral("SALDOINICIAL")));
    m->Set_NatInicial(Texto(l, QStringLiteral("NATINICIAL")));
    m->Set_MovimentoCredito(Texto(l, QStringLiteral("MOVIMENTOCREDITO")));
    m->Set_MovimentoDebito(Texto(l, QStringLiteral("MOVIMENTODEBITO")));
    m->Set_SaldoFinal(Texto(l, QStringLiteral("SALDOFINAL")));
    m->Set_NatFinal(Texto(l, QStringLiteral("NATFINAL")));
}

// Empty text, text that is not a whole number, such as "12.5", and a value too large for int all
// give 0, which the caller cannot tell from a real zero.
int Inteiro(const Linha &l, const QString &coluna)
{
    return Texto(l, coluna).toInt();
}

QString DoisDigitos(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QString();
    // Pads but never cuts: "3" gives "03", "007" gives "07" and "123" stays "123". Text that is
    // not a number gives "00", while blank text has already returned empty above.
    return QStringLiteral("%1").arg(t.toInt(), 2, 10, QLatin1Char('0'));
}

/*
 * Holds the help pages for four groups of fields as fixed HTML, one function per group. Each page
 * is a key, a second string and the HTML body, and the body is put together at compile time from
 * the macros below. Each list is built on the first call of its function and handed out by const
 * reference from then on, so the groups share no state and can be asked for in any order. Accents
 * are written as HTML entities, which keeps the text independent of the source encoding.
 */
#include "annual/paginasajuda.h"

// The macros join adjacent string literals, so t has to be a literal or another of these macros; a
// variable does not compile. The spaces around t matter, since a name that touches a closing quote
// is read as a literal suffix. This one yields an inline span and belongs inside a paragraph.
#define VERMELHO(t) "<span style=\"color: #ff0000;\"><strong>" t "</strong></span>"
// The non-breaking space gives the paragraph a line of height; an empty one would collapse in the
// display.
#define VAZIO "<p>&nbsp;</p>"
// Closes its own paragraph and adds the blank one, so the body text that follows has to open a new
// paragraph.
#define TITULO(t) "<p><strong>" t "</strong></p>" VAZIO
// A whole paragraph. VERMELHO may go inside it, but another JUSTO may not: HTML ends an open
// paragraph where a new one begins. Commas within the quotes are harmless, while one outside them
// would split the macro argument.
#define JUSTO(t) "<p style=\"text-align: justify;\">" t "</p>"
// Starts with a line break and has no paragraph of its own, so it goes inside an open one, as both
// MES pages do. The periods are four months each and do not overlap, unlike the accumulated
// quarters of DREI_REF. The years are part of the text, so an edit here changes the registration
// page and the movement page together.
#define QUADRIMESTRES "<br />1&ordm; Quadrimestre - 01/01 a 30/04/2020<br />2&ordm; Quadrimestre - 01/05 a 31/08/2020<br />3&ordm; Quadrimestre - 01/09 a 31/12/2020"
// A complete body, title included, shared by CADDPARC_OBS and MOVDPARC_OBS. Text meant for one of
// the two has to be written in that entry instead.
#define OBSERVACOES TITULO("Observa&ccedil;&otilde;es") "<p>Este campo &eacute; facultativo. Caso o RPPS necessite relatar alguma situa&ccedil;&atilde;o at&iacute;pica que afete os dados informados neste demonstrativo.</p>"
// Also shared by two pages, CADDPARC_NUMPARC and MOVDPARC_NUMPARC, because the same parcelling
// number ties the movement to its registration.
#define NUMPARC TITULO("N&uacute;mero do Parcelamento") "<p>Identificar sobre qual parcelamento as informa&ccedil;&otilde;es inseridas se referem.</p>"

// The import page comes first and describes six filters; the six pages after it explain the same
// revenues in the same order. The filters are only prose here: changing a prefix in the text
// changes no import, so the text has to follow the code that does the importing. A trailing %
// stands for any ending, and the insufficiency filter works on accounts with two exceptions, so by
// that text 451320201 counts and 451320202 does not.
const QList<PaginaAjuda> &AjudaDrpa()
{
    // A local static is initialised once, even when threads make the first call together, and
    // lives until the program ends, so callers may keep the reference. Within an entry the pieces
    // of the body stand side by side without commas; a comma between two of them would end the
    // body and start another field. Keys are plain strings, so the compiler does not notice a
    // renamed one.
    static const QList<PaginaAjuda> p = {
        {"IMPORTA", "help_drpa_importa.html",
            "<p>" VERMELHO("Os filtros abaixo foram revisados pela equipe cont&aacute;bil da Quembrel Software. Caso n&atilde;o concorde com o preenchimento autom&aacute;tico, informe os valores manualmente. Os dados enviados s&atilde;o de responsabilidade do &oacute;rg&atilde;o competente.") "</p>" VAZIO
            "<p><strong>A importa&ccedil;&atilde;o preenche somente as colunas &quot;Arrecadada&quot;, com os filtros:</strong></p>"
            "<p><strong>Contribui&ccedil;&atilde;o Patronal</strong><br />Natureza de receita iniciada por '1218.03%' e '7218.03%'</p>"
            "<p><strong>Contribui&ccedil;&atilde;o de Servidores</strong><br />Natureza de receita iniciada por '1218.01%'</p>"
            "<p><strong>Parcelamento</strong><br />Natureza de receita iniciada por '1218.02%', '1218.04%' e '7218.04%'</p>"
            "<p><strong>Aporte para Equacionamento de D&eacute;ficit atuarial</strong><br />Natureza de receita iniciada por '7990.01.1%'</p>"
            "<p><strong>Aporte para Cobertura de Insufici&ecirc;ncia</strong><br />Lan&ccedil;amentos a cr&eacute;dito e a d&eacute;bito do m&ecirc;s nas contas iniciadas por '45132%', exceto '451320202' e '451320205'</p>"
            "<p><strong>Compensa&ccedil;&atilde;o Previdenci&aacute;ria</strong><br />Natureza de receita iniciada por '1990.03%' e '7990.03%'</p>"},
        {"DRPA_CPA", "help_drpa_cpa.html",
            TITULO("CONTRIBUI&Ccedil;&Atilde;O PATRONAL (inclu&iacute;da a contribui&ccedil;&atilde;o suplementar, quando houver)")
            JUSTO("Valores mensais (n&atilde;o acumulados) devidos pelo &oacute;rg&atilde;o p&uacute;blico empregador sobre a folha de seus servidores, inclu&iacute;da a contribui&ccedil;&atilde;o suplementar, que a Portaria MF n&ordm; 464/2018 define como contribui&ccedil;&atilde;o extraordin&aacute;ria para cobertura do custo suplementar e equacionamento do d&eacute;ficit atuarial.")
            JUSTO("<strong>RECEITA PREVISTA:</strong> o que o RPPS deveria receber dos &oacute;rg&atilde;os do munic&iacute;pio no m&ecirc;s, pela base de contribui&ccedil;&atilde;o da folha.<br /><strong>RECEITA ARRECADADA:</strong> o que esses &oacute;rg&atilde;os pagaram ao RPPS no m&ecirc;s.")},
        {"DRPA_CSE", "help_drpa_cse.html",
            TITULO("CONTRIBUI&Ccedil;&Atilde;O DOS SERVIDORES (Ativos, Inativos e Pensionistas)")
            JUSTO("Valores mensais (n&atilde;o acumulados) devidos pelos segurados ativos, aposentados e pensionistas sobre benef&iacute;cios e remunera&ccedil;&atilde;o, em regra retidos pelo &oacute;rg&atilde;o de origem e repassados ao RPPS.")
            JUSTO("<strong>RECEITA PREVISTA:</strong> o que o RPPS deveria receber no m&ecirc;s pela base de contribui&ccedil;&atilde;o da folha.<br /><strong>RECEITA ARRECADADA:</strong> o que os &oacute;rg&atilde;os repassaram no m&ecirc;s.")},
        {"DRPA_PAR", "help_drpa_par.html",
            TITULO("PARCELAMENTOS")
            JUSTO("Contribui&ccedil;&otilde;es devidas e n&atilde;o pagas no vencimento que foram objeto de acordo de parcelamento.")
            JUSTO("<strong>RECEITA PREVISTA:</strong> o total que o RPPS deveria receber no m&ecirc;s (n&atilde;o acumulado) desses d&eacute;bitos.<br /><strong>RECEITA ARRECADADA:</strong> o que foi pago no m&ecirc;s.<br />Ambas somam, de todos os acordos com o RPPS, o principal da parcela com seus acess&oacute;rios (juros, multas, atualiza&ccedil;&atilde;o monet&aacute;ria e demais encargos).")},
        {"DRPA_AEQ", "help_drpa_aeq.html",
            TITULO("APORTE PARA EQUACIONAMENTO DO D&Eacute;FICIT ATUARIAL")
            JUSTO("Repasses dos &oacute;rg&atilde;os do munic&iacute;pio ao RPPS para equacionar o d&eacute;ficit atuarial, conforme a Portaria MF n&ordm; 464/2018 define o equacionamento: a decis&atilde;o do ente federativo sobre formas, prazos, valores e condi&ccedil;&otilde;es do reequil&iacute;brio integral do plano de benef&iacute;cios.")
            JUSTO("<strong>RECEITA PREVISTA:</strong> o que a &uacute;ltima avalia&ccedil;&atilde;o atuarial fixa para o m&ecirc;s.<br /><strong>RECEITA ARRECADADA:</strong> o que foi recebido no m&ecirc;s.<br />Nenhuma das duas &eacute; acumulada.")},
        {"DRPA_ACO", "help_drpa_aco.html",
            TITULO("APORTE PARA COBERTURA DE INSUFICI&Ecirc;NCIA FINANCEIRA")
            JUSTO("Repasses dos &oacute;rg&atilde;os municipais para cobrir a insufici&ecirc;ncia financeira do plano financeiro, onde houver segrega&ccedil;&atilde;o da massa, e as insufici&ecirc;ncias do exerc&iacute;cio mesmo sem segrega&ccedil;&atilde;o, ambas para cobertura do d&eacute;ficit financeiro imediato.")
            JUSTO("<strong>RECEITA PREVISTA</strong> e <strong>RECEITA ARRECADADA:</strong> previsto e recebido no m&ecirc;s, n&atilde;o acumulados.")},
        {"DRPA_CPR", "help_drpa_cpr.html",
            TITULO("COMPENSA&Ccedil;&Atilde;O PREVIDENCI&Aacute;RIA")
            JUSTO("Repasses de valores entre regimes de previd&ecirc;ncia (geral e pr&oacute;prio, ou entre regimes pr&oacute;prios de entes da mesma ou de diferente esfera, como munic&iacute;pio com munic&iacute;pio ou estado com munic&iacute;pio), mediante conv&ecirc;nio de coopera&ccedil;&atilde;o.")
            JUSTO("<strong>RECEITA PREVISTA:</strong> o que o conv&ecirc;nio fixa para o m&ecirc;s.<br /><strong>RECEITA ARRECADADA:</strong> o que foi recebido no m&ecirc;s.<br />Ambas incluem juros, multas e atualiza&ccedil;&atilde;o monet&aacute;ria da compensa&ccedil;&atilde;o; n&atilde;o acumuladas.")},
    };
    return p;
}

// These values are accumulated from the start of the year, while the DRPA pages ask for single
// months: the second quarter here runs from January to June. The target page asks for the rate
// without inflation because inflation has its own page, which uses the index of that same target.
const QList<PaginaAjuda> &AjudaDrei()
{
    // The second string cannot be derived from the key: DREI_RENT goes with
    // help_drei_rentacum.html. The inflation example adds the monthly rates, 0.21 + 0.25 + 0.07 =
    // 0.53, and the text describes the later quarters as sums too, so new figures in it have to
    // add up the same way.
    static const QList<PaginaAjuda> p = {
        {"DREI_REF", "help_drei_ref.html",
            TITULO("PER&Iacute;ODO DE REFER&Ecirc;NCIA")
            JUSTO("O RPPS informa at&eacute; qual trimestre vai o demonstrativo; os valores s&atilde;o acumulados:<br />1&ordm; trimestre - de 01/01 a 31/03/2020<br />2&ordm; trimestre - de 01/01 a 30/06/2020<br />3&ordm; trimestre - de 01/01 a 30/09/2020<br />4&ordm; trimestre - de 01/01 a 31/12/2020")},
        {"DREI_RENT", "help_drei_rentacum.html",
            TITULO("RENTABILIDADE DA CARTEIRA ACUMULADA AT&Eacute; O TRIMESTRE")
            JUSTO("Rentabilidade da carteira de investimentos do RPPS, em percentual, " VERMELHO("acumulada at&eacute; o trimestre."))},
        {"DREI_DATA", "help_drei_data.html",
            TITULO("DATA FOCAL DA &Uacute;LTIMA AVALIA&Ccedil;&Atilde;O ATUARIAL")
            JUSTO("Data focal (data-base) da &uacute;ltima avalia&ccedil;&atilde;o atuarial dispon&iacute;vel. Pela Portaria MF n&ordm; 464/2018, a data em que os encargos, contribui&ccedil;&otilde;es e aportes do plano de benef&iacute;cios e o patrim&ocirc;nio l&iacute;quido real foram trazidos a valor presente e apurados o resultado e a situa&ccedil;&atilde;o atuarial do plano. Nas avalia&ccedil;&otilde;es anuais, o &uacute;ltimo dia do ano civil, 31 de dezembro. Exemplo: 31/12/2019.")},
        {"DREI_RENTMETA", "help_drei_rentameta.html",
            TITULO("META DE RENTABILIDADE CONSTANTE DA &Uacute;LTIMA AVALIA&Ccedil;&Atilde;O ATUARIAL SEM INFLA&Ccedil;&Atilde;O")
            JUSTO("Meta de rentabilidade, " VERMELHO("somente a taxa sem infla&ccedil;&atilde;o e em percentual") ", fixada pela &uacute;ltima avalia&ccedil;&atilde;o atuarial. A meta &eacute; a rentabilidade real anual esperada dos ativos que garantem os compromissos do plano.")},
        {"DREI_INFLA", "help_drei_infla.html",
            TITULO("INFLA&Ccedil;&Atilde;O ACUMULADA AT&Eacute; O TRIMESTRE")
            JUSTO("Infla&ccedil;&atilde;o acumulada at&eacute; o trimestre, em percentual, pelo &iacute;ndice da meta da &uacute;ltima avalia&ccedil;&atilde;o.")
            JUSTO(VERMELHO("Exemplo - 1&ordm; trimestre: jan/2020 0,21 %, fev/2020 0,25 %, mar/2020 0,07 %, acumulado 0,53 %. O 2&ordm; trimestre soma o primeiro e o segundo, o 3&ordm; os tr&ecirc;s primeiros e o 4&ordm; os quatro (o acumulado do ano)."))},
    };
    return p;
}

// Covers what is fixed when a parcelling agreement is registered: its number, dates, number of
// instalments and, for new agreements, the total. What changes in each four-month period is in
// AjudaMovDParc.
const QList<PaginaAjuda> &AjudaCadDParc()
{
    // The new agreement's total works together with MOVDPARC_SLDINI. An agreement signed from 2021
    // on gives its total here and an opening balance of zero there; an older one gives 0,00 here
    // and its balance there. If only one of the two texts changed, users would be told to enter
    // the amount twice or not at all.
    static const QList<PaginaAjuda> p = {
        {"CADDPARC_MES", "", TITULO("Per&iacute;odo de Refer&ecirc;ncia") "<p>Informar qual quadrimestre ser&atilde;o enviadas as informa&ccedil;&otilde;es:" QUADRIMESTRES "</p>"},
        {"CADDPARC_NUMPARC", "", NUMPARC},
        {"CADDPARC_DATAPARC", "", TITULO("Data do Parcelamento") "<p>Informar a data que foi firmado o acordo de parcelamento.</p>"},
        {"CADDPARC_DATAVENC", "", TITULO("Data de Vencimento da 1&ordf; Parcela estabelecida no acordo de Parcelamento") "<p>Informar a data que ocorreu/ocorrer&aacute; o vencimento da primeira parcela do acordo.</p>"},
        {"CADDPARC_QTD", "", TITULO("Quantidade de Parcelas estabelecidas no acordo de Parcelamento") "<p>Informar o total de parcelas firmado no acordo.</p>"},
        {"CADDPARC_OBS", "", OBSERVACOES},
        {"CADDPARC_VLRNOVOPARC", "", TITULO("Valor Total do Novo Parcelamento")
            JUSTO("Informar o valor total firmado no acordo de parcelamentos " VERMELHO("(somente para novos parcelamentos firmados a partir de 2021)") ". Caso o parcelamento seja de anos anteriores informar 0,00(zero);")},
    };
    return p;
}

// Follows one agreement through a four-month period: opening balance, amounts expected, amounts
// received, closing balance. Each of these four steps has a page for the principal and another for
// interest and monetary correction, so the two are never to be added in one field. Interest and
// fines on late instalments have a page of their own.
const QList<PaginaAjuda> &AjudaMovDParc()
{
    // The opening and closing pages describe one chain: the first period of 2021 is typed in, and
    // from the second on the system brings the previous closing balance, for principal and
    // interest alike. A change to one end of that rule has to be made in the other texts too. The
    // keys abbreviate the same words differently, as in MOVDPARC_JUROATMON_ANT and
    // MOVDPARC_JUROSATMONETARIAPREV, so copy them whole instead of composing them from a pattern.
    static const QList<PaginaAjuda> p = {
        {"MOVDPARC_MES", "", TITULO("Per&iacute;odo de Ref&ecirc;ncia") "<p>Informar qual quadrimestre se referem as informa&ccedil;&otilde;es inseridas:" QUADRIMESTRES "</p>"},
        {"MOVDPARC_NUMPARC", "", NUMPARC},
        {"MOVDPARC_SLDINI", "", TITULO("Saldo Anterior (Valor Principal)")
            JUSTO("<strong>No 1&ordm; quadrimestre de 2021 o campo &eacute; digitado pelo ente; a partir do 2&ordm; quadrimestre o sistema traz o saldo final do quadrimestre anterior.</strong> Informar o saldo no in&iacute;cio do 1&ordm; quadrimestre (01/01/2021), somente o valor principal, que ainda falta para o RPPS receber. Para novo parcelamento firmado a partir de 2021 o campo &eacute; zero e o total vai no cadastro como &quot;VALOR TOTAL DO NOVO PARCELAMENTO&quot;.")},
        {"MOVDPARC_JUROATMON_ANT", "", TITULO("Juros e Atualiza&ccedil;&atilde;o Monet&aacute;ria (relativo ao saldo anterior)")
            JUSTO("Como no saldo anterior, para os juros e a atualiza&ccedil;&atilde;o monet&aacute;ria sobre o saldo do parcelamento: digitado no 1&ordm; quadrimestre de 2021 (saldo em 01/01/2021); a partir do 2&ordm; quadrimestre o sistema traz os juros do saldo final do quadrimestre anterior. Zero para novos parcelamentos a partir de 2021.")},
        {"MOVDPARC_VLRPREV", "", TITULO("Valor Previsto para Recebimento no Quadrimestre (valor principal)")
            JUSTO("Informar o valor total das parcelas previstas para recebimento no quadrimestre em an&aacute;lise. Considerar o valor principal das parcelas sem juros e atualiza&ccedil;&atilde;o monet&aacute;ria.")},
        {"MOVDPARC_JUROSATMONETARIAPREV", "", TITULO("Juros e Atualiza&ccedil;&atilde;o Monet&aacute;ria Previstos para Recebimento no Quadrimestre")
            JUSTO("Informar o valor relativo a juros e atualiza&ccedil;&atilde;o monet&aacute;ria das parcelas previstos para recebimento no quadrimestre em an&aacute;lise. Considerar apenas juros e atualiza&ccedil;&otilde;es monet&aacute;rias previstas para incidir sobre o valor principal das parcelas relativas ao quadrimestre.")},
        {"MOVDPARC_VLRRECEB", "", TITULO("Valor Recebido no Quadrimestre (valor principal)")
            JUSTO("Informar o valor recebido deste parcelamento no quadrimestre em an&aacute;lise.<br />Considerar o valor principal das parcelas sem juros e atualiza&ccedil;&atilde;o monet&aacute;ria.")},
        {"MOVDPARC_JUROSATMONETARIARECEBIDOS", "", TITULO("Juros e Atualiza&ccedil;&atilde;o Monet&aacute;ria Recebidos no Quadrimestre")
            JUSTO("Informar o valor recebido de juros e atualiza&ccedil;&atilde;o monet&aacute;ria relativos &agrave;s parcelas recebidas no quadrimestre em an&aacute;lise.")},
        {"MOVDPARC_JUROSMULTAMORARECEBIDOS", "", TITULO("Juros e Multa em caso de Mora Recebidos no Quadrimestre")
            JUSTO("Informar juros e multa incididos sobre o valor das parcelas em atraso pagas no quadrimestre.")},
        {"MOVDPARC_SLDFINAL", "", TITULO("Saldo do Parcelamento no Final do Quadrimestre (valor principal)")
            JUSTO("Informar o saldo do parcelamento no final do quadrimestre. Saldo da d&iacute;vida que ainda falta para o RPPS receber.<br />Considerar somente o valor principal do parcelamento que resta para o RPPS receber.")},
        {"MOVDPARC_MULTAATMONETARIASALDOFINAL", "", TITULO("Juros e Atualiza&ccedil;&atilde;o Monet&aacute;ria relativos ao Saldo do Parcelamento")
            JUSTO("Informar o valor relativo a juros e atualiza&ccedil;&atilde;o monet&aacute;ria que comp&otilde;e o valor do saldo atualizado do parcelamento no final do quadrimestre.")},
        {"MOVDPARC_NUMEROPARCELAS", "", TITULO("N&uacute;mero das Parcelas Pagas no Quadrimestre")
            JUSTO("Informar o n&uacute;mero das parcelas que foram pagas no quadrimestre. Exemplo: 34, 35, 36 e 37.")},
        {"MOVDPARC_OBS", "", OBSERVACOES},
    };
    return p;
}

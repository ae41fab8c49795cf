// The court's 47.4 family: account pairs and lists compared on the month balance, and the ledger
// entries whose commitment year is not the exercise.
#include "balance/rules/validacaobalancete.h"

#include "db/query.h"
#include "shell/tdm.h"

#include <utility>

namespace {

// Applies the 47.4 rules by choosing account codes, headings and balance columns from the
// exercise, the month and the state flags, then handing them to the shared VALIDA_ comparisons.
// regras474Grupo1 covers the account pairs, the zero-movement rules and, under padrao, the ledger
// check of regrasDiario474, which queries entries itself. regras474Grupo2 covers the comparisons
// between lists of accounts and ends with a part for SP alone. The context is shared by the three
// and must be filled first. Month numbers run from 0 to 14 here, so a range test decides which
// periods a rule sees.
QString cabecalho(const QString &regra)
{
    return QStringLiteral("************ VALIDAÇÃO: ") + regra + QStringLiteral(" **************");
}

QString cabecalhoLongo(const QString &regra)
{
    return QStringLiteral("************************ VALIDAÇÃO: ") + regra
        + QStringLiteral(" (IMPEDITIVO) **************************");
}

} // namespace

// Works in two stages: first the pairs and the zero-value rules, whose conditions are tested one
// by one, then a tail reserved for padrao. A rule that must also run without padrao has to stand
// before the early return.
void ValidacaoBalancete::regras474Grupo1()
{
    const int ano = m_ctx.exercicio;
    const int mes = m_ctx.mes;
    // The pairs are collected first and compared in one loop, so the year and state conditions
    // only decide what enters the list. The order of insertion is the order in which the
    // comparisons run.
    QList<std::pair<QString, QString>> pares;
    const auto par = [&pares](const char *a, const char *b) { pares.append({QLatin1String(a), QLatin1String(b)}); };
    if (m_ctx.padrao) {
        par("822110100", "722110100");
        par("822110200", "722110200");
        par("722110300", "822110300");
        // The partner account changes with the 2015 exercise: 822110302 is set against 351120100
        // in 2014 and against 351120200 in 2015.
        par("822110302", ano > 2014 ? "351120200" : "351120100");
    }
    if (ano > 2017) {
        par("895000000", "795000000");
        par("896000000", "796000000");
        par("896200000", "796200000");
    }
    par("892000000", "792000000");
    par("621000000", "521000000");
    par("522000000", "622000000");
    // From 2015 the state decides how the commitment pair is written: PA and MT use five-digit
    // codes, the rest 522920000 with 622130000. The class pairs from 700000000 to 790000000 also
    // join the list only from that year.
    if (ano > 2014) {
        par("522910000", "622910000");
        par("522920000", "622920000");
        if (m_ctx.pa)
            par("52292", "62213");
        else if (m_ctx.mt)
            par("52293", "62213");
        else
            par("522920000", "622130000");
        for (const auto &p : {std::pair{"700000000", "800000000"}, {"710000000", "810000000"},
                 {"720000000", "820000000"}, {"730000000", "830000000"}, {"740000000", "840000000"},
                 {"790000000", "890000000"}})
            par(p.first, p.second);
    } else {
        par("522910000", "622910000");
        // Up to 2014 only PA has its own pair. Both conditionals test the same flag, so the two
        // codes change together: 52292 with 62213, or 522910000 with 622130000.
        par(m_ctx.pa ? "52292" : "522910000", m_ctx.pa ? "62213" : "622130000");
    }
    par("791100000", "891100000");
    par("630000000", "530000000");
    par("891200000", "791200000");
    const QString regra3 = QStringLiteral("47.4.3 (IMPEDITIVO)");
    // One call per pair keeps a comparison to the two accounts that belong together; all of them
    // carry the 47.4.3 label.
    for (const auto &p : pares)
        VALIDA_SALDOS_IGUAIS(Lista({p.first, p.second}), regra3);
    if (m_ctx.sp && ano > 2014)
        VALIDA_SALDOS_IGUAIS(Lista({QStringLiteral("822110302"), QStringLiteral("351120200")}), regra3,
            QStringLiteral("SOLUÇÃO: Faça um lançamento independente da execução no evento \"8.R.03-RECLASSIFICAÇÃO "
                           "DE VPD\" creditando a conta 3.5.1.1.2.02.00 e debitando uma das contas do grupo "
                           "3.5.1.3.2.XX.XX o valor da diferença."));

    // The opening period 0 and the periods 13 and 14 are left out, since both rules speak of
    // January to December.
    if (mes >= 1 && mes <= 12 && m_ctx.padrao) {
        VALIDA_VALOR_ZERO(ano > 2014 ? Lista({QStringLiteral("522920101"), QStringLiteral("522920102")})
                                     : Lista({QStringLiteral("522910100"), QStringLiteral("522910200")}),
            cabecalho(QStringLiteral("47.4.6 (IMPEDITIVO)")),
            QStringLiteral("O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO"),
            QStringLiteral("CREDITO"));
        VALIDA_VALOR_ZERO(Lista({ano > 2014 ? QStringLiteral("522920103") : QStringLiteral("522910900")}),
            cabecalho(QStringLiteral("47.4.7 (IMPEDITIVO)")),
            QStringLiteral("O MOVIMENTO DE DEBITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO"),
            QStringLiteral("DEBITO"));
    }
    // The same two accounts serve three rules that differ in month range and column: final balance
    // in January, then debit movement, then credit movement.
    const QString rp = Lista({QStringLiteral("531700000"), QStringLiteral("532700000")});
    if (mes == 1)
        VALIDA_VALOR_ZERO(rp, cabecalho(QStringLiteral("47.4.12 (IMPEDITIVO)")),
            QStringLiteral("O SALDO FINAL DAS SEGUINTES CONTAS DEVE ZER ZERO NO MES DE JANEIRO"),
            QStringLiteral("SALDO_FINAL"));
    if (mes >= 1 && mes <= 11)
        VALIDA_VALOR_ZERO(rp, cabecalho(QStringLiteral("47.4.13 ") + QStringLiteral("(IMPEDITIVO)")),
            QStringLiteral("O MOVIMENTO DE DEBITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE JANEIRO A DEZEMBRO"),
            QStringLiteral("DEBITO"));
    // January is left out here, and the range goes on past December to the 14th period, as the
    // message says.
    if (mes >= 2 && mes <= 14)
        VALIDA_VALOR_ZERO(rp, cabecalho(QStringLiteral("47.4.14 (IMPEDITIVO)")),
            QStringLiteral("O MOVIMENTO DE CREDITO DAS SEGUINTES CONTAS DEVE ZER ZERO DE FEVEREIRO AO 14º"),
            QStringLiteral("CREDITO"));

    if (!m_ctx.padrao)
        return;
    regrasDiario474();
    if (ano <= 2017) {
        const QString a = Lista({QStringLiteral("892110000"), QStringLiteral("892210000")});
        const QString b = Lista({QStringLiteral("111000000")});
        // Only the label depends on the month: a difference in the opening balance is INDICATIVO
        // in January and IMPEDITIVO in other periods. The accounts and columns compared stay the
        // same.
        VALIDA_CONTAS_IGUAIS(a, b, QStringLiteral("SALDO_INICIAL"), QStringLiteral("SALDO_INICIAL"),
            cabecalho(mes == 1 ? QStringLiteral("47.4.23 (INDICATIVO)") : QStringLiteral("47.4.23 (IMPEDITIVO)")));
        VALIDA_CONTAS_IGUAIS(a, b, QStringLiteral("SALDO_FINAL"), QStringLiteral("SALDO_FINAL"),
            cabecalho(QStringLiteral("47.4.24 (IMPEDITIVO)")));
    }
    if (ano <= 2021)
        VALIDA_SALDOS_IGUAIS(QStringLiteral("'522100000','822110100'"), QStringLiteral("47.4.26 (IMPEDITIVO)"));
    VALIDA_SALDOS_IGUAIS(ano > 2014 ? QStringLiteral("'522920000','822110104'") : QStringLiteral("'522910000','822110104'"),
        QStringLiteral("47.4.28 (IMPEDITIVO)"));
    // One flag moves three rules together from the 8912 accounts to the 8962 accounts. In 2017 the
    // rule 47.4.30 sets 630000000 against 891200000, in 2018 against 896200000.
    const bool antes2018 = ano < 2018;
    VALIDA_SALDOS_IGUAIS(antes2018 ? QStringLiteral("'630000000','891200000'") : QStringLiteral("'630000000','896200000'"),
        QStringLiteral("47.4.30 (IMPEDITIVO)"));
    VALIDA_SALDOS_IGUAIS(antes2018 ? QStringLiteral("'631900000','891220400'") : QStringLiteral("'631900000','896220400'"),
        QStringLiteral("47.4.32 (IMPEDITIVO)"));
    VALIDA_SALDOS_IGUAIS(antes2018 ? QStringLiteral("'632900000','891210300'") : QStringLiteral("'632900000','896210300'"),
        QStringLiteral("47.4.34 (IMPEDITIVO)"));
}

// 47.4.21 and 47.4.22: commitment entries whose commitment year is not the exercise.
void ValidacaoBalancete::regrasDiario474()
{
    // The account codes change with the 2015 exercise, in the query and in the message alike, so
    // both must be kept in step when a code is edited.
    const bool novo = m_ctx.exercicio > 2014;
    struct Regra
    {
        QString sql, cabecalho, linha;
    };
    // The year in ANO_DOC is compared with MEXER from CADCLI, read by the database, while the
    // account codes follow the context's exercise. A row whose ANO_DOC is null is not returned,
    // since a comparison with null is never true in SQL. The parentheses round the two accounts of
    // 47.4.22 keep the year test and the appended condition valid for both.
    const Regra regras[] = {
        {novo ? QStringLiteral("SELECT NDOC,ANO_DOC FROM CONDIA_TCE A WHERE BALCO = '522920101' AND ANO_DOC<>(SELECT MEXER FROM CADCLI) ")
              : QStringLiteral("SELECT NDOC,ANO_DOC FROM CONDIA_TCE A WHERE BALCO = '522910100' AND ANO_DOC<>(SELECT MEXER FROM CADCLI) "),
            QStringLiteral("--------------------------VALIDAÇÃO 47.4.21 (IMPEDITIVO)------------------------------------------------"),
            novo ? QStringLiteral("ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522920101-EMISSÃO DE EMPENHO: EMP N.")
                 : QStringLiteral("ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 522910100-EMISSÃO DE EMPENHO: EMP N.")},
        {novo ? QStringLiteral("SELECT NDOC,ANO_DOC FROM CONDIA_TCE A WHERE (BALCO = '622920101' OR BALCO = '622920102')  AND ANO_DOC<>(SELECT MEXER FROM CADCLI) ")
              : QStringLiteral("SELECT NDOC,ANO_DOC FROM CONDIA_TCE A WHERE (BALCO = '622910100' OR BALCO = '622910200')  AND ANO_DOC<>(SELECT MEXER FROM CADCLI) "),
            QStringLiteral("--------------------------VALIDAÇÃO 47.4.22 (IMPEDITIVO)------------------------------------------------"),
            novo ? QStringLiteral("ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622920101 E 622920102 -EMPENHO EMITIDO: EMP N.")
                 : QStringLiteral("ANO DO EMPENHO DIFERENTE DO EXERCÍCIO ATUAL, LANÇAMENTO EFETUADO NA CONTA 622910100 E 622910100 -EMPENHO EMITIDO: EMP N.")},
    };
    for (const Regra &r : regras) {
        // condUG is pasted onto the end of the WHERE clause, so it must be empty or bring its own
        // AND.
        db::Query &q = abre(r.sql + m_ctx.condUG);
        if (q.eof())
            continue;
        // The heading is written once and only when there is at least one row; the loop then adds
        // a line for each entry.
        escreve(r.cabecalho);
        for (; !q.eof(); q.next())
            escreve(r.linha + q.field(QStringLiteral("NDOC")).asString() + QStringLiteral(" ANO_DOC:")
                + q.field(QStringLiteral("ANO_DOC")).asString());
        m_ctx.achou = true;
        q.close();
    }
}

void ValidacaoBalancete::regras474Grupo2()
{
    const int ano = m_ctx.exercicio;
    const int mes = m_ctx.mes;
    const QString sf = QStringLiteral("SALDO_FINAL");
    // From 2022 this rule takes the number 47.4.39, because 47.4.40 then heads the first list
    // comparison below.
    if (mes == 1)
        VALIDA_VALOR_NAO_ZERO(Lista({QStringLiteral("522100000"), QStringLiteral("622100000")}),
            cabecalho(ano < 2022 ? QStringLiteral("47.4.40 (IMPEDITIVO)") : QStringLiteral("47.4.39 (IMPEDITIVO)")),
            QStringLiteral("O SALDO FINAL DAS SEGUINTES CONTAS NÃO PODE SER ZERO NO MES DE JANEIRO"), sf);
    const auto lista = [](std::initializer_list<const char *> codigos) {
        QStringList l;
        for (const char *c : codigos)
            l << QLatin1String(c);
        return Lista(l);
    };
    // The lists grow in 2022 and the numbers shift with them: 47.4.42 becomes 47.4.40 and 47.4.44
    // becomes 47.4.42. The label 47.4.42 therefore means the 632 accounts up to 2021 and the 631
    // accounts afterwards.
    if (ano < 2022) {
        VALIDA_CONTAS_IGUAIS(lista({"632100000", "632200000", "632700000", "632900000"}),
            lista({"532100000", "532200000", "532700000"}), sf, sf, cabecalho(QStringLiteral("47.4.42 (IMPEDITIVO)")));
        VALIDA_CONTAS_IGUAIS(lista({"631100000", "631200000", "631300000", "631400000", "631700000", "631900000"}),
            lista({"531100000", "531200000", "531700000"}), sf, sf, cabecalho(QStringLiteral("47.4.44 (IMPEDITIVO)")));
    } else {
        // Compared with the earlier lists, 632600000 enters on one side and 532600000 on the
        // other.
        VALIDA_CONTAS_IGUAIS(lista({"632100000", "632200000", "632600000", "632700000", "632900000"}),
            lista({"532100000", "532200000", "532600000", "532700000"}), sf, sf,
            cabecalho(QStringLiteral("47.4.40 (IMPEDITIVO)")));
        // Here 631500000 and 631600000 are new on the first side, 531300000 and 531600000 on the
        // second.
        VALIDA_CONTAS_IGUAIS(lista({"631100000", "631200000", "631300000", "631400000", "631500000", "631600000",
                                 "631700000", "631900000"}),
            lista({"531100000", "531200000", "531300000", "531600000", "531700000"}), sf, sf,
            cabecalho(QStringLiteral("47.4.42 (IMPEDITIVO)")));
    }
    // MT is exempt from 2016 on; in December 2015 it is still checked.
    if (mes == 12 && !(m_ctx.mt && ano > 2015))
        VALIDA_VALOR_ZERO(lista({"531100000", "532100000"}), cabecalho(QStringLiteral("47.4.45 (IMPEDITIVO)")),
            QStringLiteral("O SALDO FINAL DAS SEGUINTES CONTAS DEVE SER ZERO NO MES DE DEZEMBRO"), sf);

    // The parameter is read only where the rule can apply, SP from 2019 and MT from 2020.
    // Upper-casing lets "s" count as "S"; another value leaves the rule off.
    const bool pagRetExtra = (m_ctx.sp && ano > 2018) || (m_ctx.mt && ano > 2019)
        ? DM->RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("PAG_RET_EXTRA")).toUpper() == QLatin1String("S")
        : false;
    if (pagRetExtra) {
        const QString a = QStringLiteral("218810100,218820100,218830100,218840100,218850100");
        // Only SP can arrive here with 2019, as MT needs a later year. In that year period 0 is
        // skipped; the later years have no such test.
        if (ano == 2019) {
            if (mes != 0)
                VALIDA_CONTAS_IGUAIS(a, QStringLiteral("895510000"), sf, sf,
                    QStringLiteral("************************ VALIDAÇÃO: 47.4.52 (IMPEDITIVO) **************************"));
        } else if (m_ctx.sp) {
            VALIDA_CONTAS_IGUAIS(a, QStringLiteral("895510000"), sf, sf, QStringLiteral("47.4.52 (IMPEDITIVO)"));
        } else {
            // MT takes the same accounts with eleven digits: 218810100 is written 21881010000.
            VALIDA_CONTAS_IGUAIS(QStringLiteral("21881010000,21882010000,21883010000,21884010000,21885010000"),
                QStringLiteral("89551000000"), sf, sf, QStringLiteral("47.4.52 (IMPEDITIVO)"));
        }
    }
    if (m_ctx.mt && ano == 2020 && mes != 0
        && DM->RETORNA_PARAMETRO(QStringLiteral("CONTAS"), QStringLiteral("PAG_RET_EXTRA")).toUpper() == QLatin1String("S"))
        VALIDA_CONTAS_IGUAIS(QStringLiteral("82113020000"), QStringLiteral("89551000000"), sf, sf,
            QStringLiteral("************************ VALIDAÇÃO APLIC: DES 36-05 (IMPEDITIVO) **************************"));

    // The rest is for SP from 2020, in periods 0 to 13. A rule for another state added below this
    // return would not run.
    if (!(m_ctx.sp && ano > 2019 && mes >= 0 && mes <= 13))
        return;
    // The empty sixth argument only holds its place, so that 622920104 arrives as the seventh from
    // 2022 on.
    VALIDA_CONTAS_IGUAIS(QStringLiteral("622130300"), ano < 2022 ? QStringLiteral("622920103") : QStringLiteral("622920103,622920105"),
        sf, sf, cabecalhoLongo(QStringLiteral("47.4.56-a")), {}, ano < 2022 ? QString() : QStringLiteral("622920104"));
    // 47.4.56-b, reported as 47.4.60-b in January from 2021.
    const QString b = cabecalhoLongo(mes == 1 ? QStringLiteral("47.4.60-b") : QStringLiteral("47.4.56-b"));
    // In 2020 the heading stays 47.4.56-b even in January. The last branch can only mean 2022 or
    // later, as earlier years have returned, and there the first list changes from 622130300 to
    // 622920103 and 622920105.
    if (ano == 2020)
        VALIDA_CONTAS_IGUAIS(QStringLiteral("622130300"), QStringLiteral("896110000"), sf, sf,
            cabecalhoLongo(QStringLiteral("47.4.56-b")));
    else if (ano == 2021)
        VALIDA_CONTAS_IGUAIS(QStringLiteral("622130300"), QStringLiteral("896110000"), sf, sf, b, {},
            QStringLiteral("896120000,896190000"));
    else
        VALIDA_CONTAS_IGUAIS(QStringLiteral("622920103,622920105"), QStringLiteral("896110000"), sf, sf, b,
            QStringLiteral("622920104"), QStringLiteral("896120000,896190000"));
    // In period 13 the 622130100 and 622130200 accounts leave the second list, as 631500000 and
    // 622130300 do in the next rule.
    VALIDA_CONTAS_IGUAIS(QStringLiteral("821120000"),
        mes == 13 ? QStringLiteral("631100000,631200000") : QStringLiteral("631100000,631200000,622130100,622130200"), sf,
        sf, cabecalhoLongo(QStringLiteral("47.4.56-c")));
    VALIDA_CONTAS_IGUAIS(QStringLiteral("821130100"),
        mes == 13 ? QStringLiteral("632100000,631300000") : QStringLiteral("632100000,631300000,631500000,622130300"), sf,
        sf, cabecalhoLongo(QStringLiteral("47.4.56-d")));
    VALIDA_CONTAS_IGUAIS(QStringLiteral("821130200,821130300"),
        QStringLiteral("218810000,218820000,218830000,218840000,218850000"), sf, sf,
        cabecalhoLongo(QStringLiteral("47.4.57")));
    if (mes == 13) {
        VALIDA_SALDOS_IGUAIS(QStringLiteral("'532700000','622130300'"), QStringLiteral("47.4.58 (IMPEDITIVO)"));
        // The court's list names three accounts; each is its own item.
        VALIDA_SALDOS_IGUAIS(QStringLiteral("'531700000','622130100','622130200'"), QStringLiteral("47.4.59 (IMPEDITIVO)"));
    }
}

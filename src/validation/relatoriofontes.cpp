// The fund-source consistency report: allocations and extra-budget records with empty or
// diverging fund-source and application-code fields, and STN sources from 2019. On its way it
// fills fields that one side of an allocation and its extra-budget record lacks.
#include "validation/verificacoescadastro.h"

#include "validation/conversao.h"

#include "db/query.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");



// The test is made on the text form, so one check serves both the numeric and the character
// columns.
bool vazio(const db::Field &f)
{
    return f.asString().isEmpty();
}

} // namespace

void TVerificacoesCadastro::listaFichas(QStringList &linhas, const char *sql, std::initializer_list<const char *> cabecalho,
    const std::function<QString()> &linha)
{
    // The rows come through the shared qrx, and linha() takes no argument: it must read the row on
    // which qrx currently stands and must neither move nor reopen it.
    abreLista(QString::fromUtf8(sql));
    // The heading lines are added once, and only when there is a first row. A query without rows
    // leaves linhas untouched, so the report has no heading with nothing under it.
    if (!qrx->eof())
        for (const char *c : cabecalho)
            linhas << QString::fromUtf8(c);
    for (; !qrx->eof(); qrx->next())
        linhas << linha();
}

// Fills the empty source fields of extra-budget records from the allocations linked to them.
void TVerificacoesCadastro::preencheExtras(const char *sql, const char *prefixo)
{
    // The query must return EMPRESA, EXTRA, the four source columns under their own names, and the
    // same four from the allocation under the prefix. With "REC_", for example, FONGRUPO is paired
    // with REC_FONGRUPO.
    abreLista(QString::fromLatin1(sql));
    struct Preenche
    {
        // One entry is one column of one extra-budget record. It keeps its own values because it
        // is used after the cursor has moved on and been closed.
        QString coluna;
        QVariant valor;
        QVariant empresa;
        QVariant extra;
    };
    // Updates are gathered first and run after the cursor is closed, since they write to EXTRA,
    // the very table being read.
    QList<Preenche> pendentes;
    for (; !qrx->eof(); qrx->next())
        for (const char *coluna : { "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO" }) {
            const QString c = QString::fromLatin1(coluna);
            const db::Field outro = qrx->field(QString::fromLatin1(prefixo) + c);
            // Each column is decided by itself, and a filled one is never overwritten. A record
            // with FONGRUPO and FONRO empty but FONCODIGO filled gives up to two updates; where
            // the allocation is empty too, nothing is queued. FONRO does not figure in the
            // callers' WHERE clauses, so it is filled only on rows selected for one of the other
            // three columns.
            if (vazio(qrx->field(c)) && !vazio(outro))
                pendentes.append({ c, outro.value(), qrx->value(QStringLiteral("EMPRESA")), qrx->value(QStringLiteral("EXTRA")) });
        }
    qrx->close();
    // A column name cannot be a bound parameter, so it is put into the text. It can only be one of
    // the four names in the loop above; the values themselves are bound.
    for (const Preenche &p : pendentes)
        Conexao->exec(QStringLiteral("UPDATE EXTRA SET %1 = :VALOR WHERE EMPRESA = :EMPRESA AND EXTRA = :EXTRA").arg(p.coluna),
            { { QStringLiteral("VALOR"), p.valor }, { QStringLiteral("EMPRESA"), p.empresa }, { QStringLiteral("EXTRA"), p.extra } });
}

// Aligns the detailed source between extra-budget records and the allocations (RECDIS or DESDIS).
void TVerificacoesCadastro::alinhaDetalhe(const char *sql, const char *coluna, const char *tabela)
{
    // This works in both directions: whichever side has a FONRO gives it to the side that lacks
    // it. The coluna argument is the alias under which the query returns the allocation's FONRO,
    // and tabela is the table to write when the allocation is the empty side.
    abreLista(QString::fromLatin1(sql));
    struct Alinha
    {
        // True when the value goes into EXTRA, false when it goes into the allocation table.
        bool noExtra;
        QVariant valor;
        QVariant empresa;
        QVariant extra;
    };
    // Both tables that may be written are also read by the open query, so the changes wait until
    // it is closed.
    QList<Alinha> pendentes;
    for (; !qrx->eof(); qrx->next()) {
        const db::Field proprio = qrx->field(QStringLiteral("FONRO"));
        const db::Field outro = qrx->field(QString::fromLatin1(coluna));
        const QVariant empresa = qrx->value(QStringLiteral("EMPRESA"));
        const QVariant extra = qrx->value(QStringLiteral("EXTRA"));
        // With EXTRA empty and the allocation at 5, the entry writes 5 to EXTRA; with the values
        // the other way round it writes 5 to the allocation. Two filled but different values are
        // left alone, and that difference is left for the divergence lists.
        if (vazio(proprio) && !vazio(outro))
            pendentes.append({ true, outro.value(), empresa, extra });
        else if (!vazio(proprio) && vazio(outro))
            pendentes.append({ false, proprio.value(), empresa, extra });
    }
    qrx->close();
    for (const Alinha &a : pendentes) {
        // The same pair of values finds the row differently in each table: EXTRA is keyed by its
        // own number, while the allocation table points to it through FICHA_EXTRA. The second
        // statement can therefore touch several allocations.
        const QString sqlUpdate = a.noExtra
            ? QStringLiteral("UPDATE EXTRA SET FONRO = :VALOR WHERE EMPRESA = :EMPRESA AND EXTRA = :EXTRA")
            : QStringLiteral("UPDATE %1 SET FONRO = :VALOR WHERE EMPRESA = :EMPRESA AND FICHA_EXTRA = :EXTRA")
                  .arg(QLatin1String(tabela));
        Conexao->exec(sqlUpdate, { { QStringLiteral("VALOR"), a.valor }, { QStringLiteral("EMPRESA"), a.empresa },
                                     { QStringLiteral("EXTRA"), a.extra } });
    }
}

// Runs one query per item and adds at most one sentence for it, judged on the first row returned.
// Items that agree add nothing, so the result can be the heading alone, and it is empty only when
// no query returns a row.
QString TVerificacoesCadastro::RETORNA_SOLUCAO_FICHA_EXTRA(const QString &ficha, const QString &extra)
{
    // The item name serves three times: as the column in DESDIS, as the column in EXTRA, and as
    // the name of the lookup table joined as V. A new item must therefore have a table and a
    // column of the same name. VINCODIGO is looked up together with its group, because the join
    // needs both.
    static const struct
    {
        const char *item;
        bool interno; // inner joins and every row, else left joins and distinct rows
        const char *juncao;
    } itens[] = {
        { "VINGRUPO", true, "V.VINGRUPO = A.VINGRUPO" },
        { "VINCODIGO", false, "V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO" },
        { "FONINDUSO", false, "V.FONINDUSO = A.FONINDUSO" },
        { "FONGRUPO", false, "V.FONGRUPO = A.FONGRUPO" },
        { "FONCODIGO", false, "V.FONCODIGO = A.FONCODIGO" },
        { "FONTE_STN", false, "V.FONTE_STN = A.FONTE_STN" },
        { "FONRO", false, "V.FONRO = A.FONRO" },
    };
    QString texto;
    for (const auto &i : itens) {
        const QString item = QString::fromLatin1(i.item);
        const QString junta = i.interno ? QStringLiteral("INNER") : QStringLiteral("LEFT");
        // For FONGRUPO this becomes SELECT DISTINCT with LEFT JOIN EXTRA B and LEFT JOIN FONGRUPO
        // V ON V.FONGRUPO = A.FONGRUPO. Passing all the parts to a single arg call fills the
        // repeated markers in one pass.
        db::Query q(*Conexao,
            QStringLiteral("SELECT %1A.FICHA, A.%2 AS VALOR_A, B.%2 AS VALOR_B, V.%2 AS VALOR_C FROM DESDIS A "
                           "%3 JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA "
                           "%3 JOIN %2 V ON %4 WHERE A.FICHA = :FICHA OR B.EXTRA = :EXTRA")
                .arg(i.interno ? QString() : QStringLiteral("DISTINCT "), item, junta, QLatin1String(i.juncao)));
        q.bind(QStringLiteral("FICHA"), ficha);
        q.bind(QStringLiteral("EXTRA"), extra);
        q.open();
        // VINGRUPO uses inner joins, so a missing extra-budget record or lookup row gives no row
        // at all, and the item is passed over without a sentence.
        if (q.eof())
            continue;
        if (texto.isEmpty())
            texto = QStringLiteral("Solução Ficha Desp. n° ") + ficha + QStringLiteral(" - ");
        // The three values are what the allocation holds, what the extra-budget record holds, and
        // what the lookup table knows for the allocation's code.
        const QString a = q.field(QStringLiteral("VALOR_A")).asString();
        const QString b = q.field(QStringLiteral("VALOR_B")).asString();
        const QString c = q.field(QStringLiteral("VALOR_C")).asString();
        // The order of the tests matters. The lookup is joined on the allocation's value, so an
        // empty a leaves c empty as well and must be caught first, or the advice would be to
        // register a code nobody entered. The comparison comes last, when both sides are filled
        // and the code is known: a = 110, b = 120, c = 110 gives the disagreement sentence with
        // both values.
        if (a.isEmpty())
            texto += QStringLiteral("Informe o ") + item
                + QStringLiteral(" nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção de Ficha ") + CRLF;
        else if (b.isEmpty())
            texto += QStringLiteral("Informe o ") + item
                + QStringLiteral(" nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> 3 - Ficha Extra - Manutenção")
                + CRLF;
        else if (c.isEmpty())
            texto += QStringLiteral("O ") + item
                + QStringLiteral(" informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos (Código de Aplicação)")
                + CRLF;
        else if (a != b)
            texto += QStringLiteral("Verrifique, os dados do ") + item
                + QStringLiteral(" da Ficha e da Ficha Extra, os mesmo estão em desacordo. ") + item + QStringLiteral(" Ficha: ") + a
                + QStringLiteral(", Ficha Extra: ") + b + CRLF;
    }
    return texto;
}

QStringList TVerificacoesCadastro::VERIFICACOES_DESCON_DETALHE()
{
    QStringList linhas;
    // A parameter that is absent comes back as empty text, so outside RO the alignment runs only
    // when the stored value is exactly S after trimming.
    const QString habilFonro = RetornaParametroConfig(QStringLiteral("CONTAS"), QStringLiteral("HABIL_FONRO"));
    const bool alinha = UF == QLatin1String("RO") || habilFonro == QLatin1String("S");
    // The fills stand or fall together: an error part-way leaves none of them behind.
    db::Transaction transacao(*Conexao);

    // The row is read when the lambda is called, not when it is created, so one lambda serves many
    // lists. Each query used with it must select FICHA and EMPRESA.
    const auto ficha = [this] {
        return QStringLiteral("Ficha n.º ") + qrx->field(QStringLiteral("FICHA")).asString() + QStringLiteral(" --- Entidade: ")
            + qrx->field(QStringLiteral("EMPRESA")).asString();
    };

    // Fills from revenue and from expense allocations; both run, whatever the first one found.
    preencheExtras("SELECT A.EMPRESA, A.EXTRA, A.FONINDUSO, A.FONGRUPO, A.FONCODIGO, A.FONRO,    B.FONINDUSO AS REC_FONINDUSO, B.FONGRUPO AS REC_FONGRUPO, B.FONCODIGO AS REC_FONCODIGO, B.FONRO AS REC_FONRO FROM EXTRA A LEFT JOIN RECDIS B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA WHERE ((A.FONINDUSO IS NULL) OR (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) OR (TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL))  AND ((B.FONINDUSO IS NOT NULL) OR (TRIM(B.FONGRUPO) <> '' AND B.FONGRUPO IS NOT NULL) OR (TRIM(B.FONCODIGO) <> '' AND B.FONCODIGO IS NOT NULL)) ",
        "REC_");
    // The revenue fills have already been written when this query reads EXTRA. A column filled
    // from RECDIS is no longer empty here, so revenue takes precedence over expense.
    preencheExtras("SELECT A.EMPRESA, A.EXTRA, A.FONINDUSO, A.FONGRUPO, A.FONCODIGO, A.FONRO,  C.FONINDUSO AS DES_FONINDUSO, C.FONGRUPO AS DES_FONGRUPO, C.FONCODIGO AS DES_FONCODIGO, C.FONRO AS DES_FONRO FROM EXTRA A LEFT JOIN DESDIS C ON C.EMPRESA = A.EMPRESA AND C.FICHA_EXTRA = A.EXTRA WHERE ((A.FONINDUSO IS NULL) OR (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) OR (TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL))  AND ((C.FONINDUSO IS NOT NULL) OR (TRIM(C.FONGRUPO) <> '' AND C.FONGRUPO IS NOT NULL) OR (TRIM(C.FONCODIGO) <> '' AND C.FONCODIGO IS NOT NULL)) ",
        "DES_");

    // The filter on EXTRA and FICHA returns in most of the lists below: number 120 is listed only
    // with EXTRA = 'N', while 9120 is listed whatever its flag. FONINDUSO is tested for NULL
    // alone, whereas the character columns also count as empty when they hold only blanks.
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE A.FONINDUSO IS NULL AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
        { "As seguintes fichas de receita estão com a fonte iduso vazio !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
        { "As seguintes fichas de receita estão com a fonte grupo vazio !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de receita estão com a fonte código vazio !!!" }, ficha);
    // This has to come before the list of empty detailed sources, so that an allocation which can
    // take its value from its extra-budget record is filled rather than reported.
    if (alinha)
        alinhaDetalhe("SELECT A.EMPRESA, A.EXTRA, A.FONRO, B.FONRO AS REC_FONRO FROM EXTRA A LEFT JOIN RECDIS B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA WHERE ((A.FONRO IS NULL AND B.FONRO IS NOT NULL) OR (A.FONRO IS NOT NULL AND B.FONRO IS NULL))  AND (B.EXTRA = 'N' OR B.FICHA >= 9000) ",
            "REC_FONRO", "RECDIS");
    // The parameter alone switches on the alignment but not this list, which belongs to RO only.
    if (UF == QLatin1String("RO"))
        listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE A.FONRO IS NULL AND (A.EXTRA = 'N' OR A.FICHA >= 9000)",
            { "As seguintes fichas de receita estão com a fonte detalhada vazia !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.VINGRUPO) = '' OR A.VINGRUPO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de receita estão com a vínculo grupo vazio !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.VINCODIGO) = '' OR A.VINCODIGO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de receita estão com a vínculo código vazio !!!" }, ficha);
    // Both halves must be 001 for a row to be listed; 001 with 002 is not. The filter on EXTRA and
    // FICHA is absent here, so every revenue allocation is looked at.
    if (UF == QLatin1String("SP"))
        listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.VINGRUPO) = '001' AND TRIM(A.VINCODIGO) = '001') ",
            { "As seguintes fichas de receita estão com a vínculo 001 001. Este vínculo é inválido para o TRESKA !!!" }, ficha);
    // The advice of the extra-budget comparison is worded for expense allocations only: a revenue line
    // carries none rather than advice about some expense allocation.
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA, A.FICHA_EXTRA FROM RECDIS A INNER JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA WHERE ((A.VINGRUPO <> B.VINGRUPO)     OR (A.VINCODIGO <> B.VINCODIGO)     OR (COALESCE(A.FONINDUSO,-1) <> COALESCE(B.FONINDUSO,-1))     OR (A.FONGRUPO <> B.FONGRUPO)     OR (A.FONCODIGO <> B.FONCODIGO)     OR (A.FONTE_STN <> B.FONTE_STN)     OR (COALESCE(A.FONRO,-1) <> COALESCE(B.FONRO,-1))) AND (A.FICHA >= 9000) ",
        { "Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de receita !!!" }, [this] {
            return QStringLiteral("Ficha Rec. n.º ") + qrx->field(QStringLiteral("FICHA")).asString() + QStringLiteral(" --- Ficha Extra: ")
                + qrx->field(QStringLiteral("FICHA_EXTRA")).asString() + QStringLiteral(" --- Entidade: ")
                + qrx->field(QStringLiteral("EMPRESA")).asString() + QStringLiteral("  ") + CRLF;
        });

    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE A.FONINDUSO IS NULL AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de despesa estão com a fonte iduso vazio !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de despesa estão com a fonte grupo vazio !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de despesa estão com a fonte código vazio !!!" }, ficha);
    // EXTRA may have just received its FONRO from revenue, and this step can pass it on. With 5 in
    // RECDIS and nothing in EXTRA or DESDIS, the revenue step writes 5 to EXTRA and this one
    // copies it to DESDIS, provided the rows meet the filters.
    if (alinha)
        alinhaDetalhe("SELECT A.EMPRESA, A.EXTRA, A.FONRO, B.FONRO AS DES_FONRO FROM EXTRA A LEFT JOIN DESDIS B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA WHERE ((A.FONRO IS NULL AND B.FONRO IS NOT NULL) OR (A.FONRO IS NOT NULL AND B.FONRO IS NULL))  AND (B.EXTRA = 'N' OR B.FICHA >= 9000) ",
            "DES_FONRO", "DESDIS");
    if (UF == QLatin1String("RO"))
        listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE A.FONRO IS NULL AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
            { "As seguintes fichas de despesa estão com a fonte detalhada vazia !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.VINGRUPO) = '' OR A.VINGRUPO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de despesa estão com a vínculo grupo vazio !!!" }, ficha);
    listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.VINCODIGO) = '' OR A.VINCODIGO IS NULL) AND (A.EXTRA = 'N' OR A.FICHA >= 9000) ",
        { "As seguintes fichas de despesa estão com a vínculo código vazio !!!" }, ficha);
    if (UF == QLatin1String("SP"))
        listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.VINGRUPO) = '001' AND TRIM(A.VINCODIGO) = '001') ",
            { "As seguintes fichas de despesa estão com a vínculo 001 001. Este vínculo é inválido para o TRESKA !!!" }, ficha);
    {
        // The advice queries run on their own statements while the list is read.
        abreLista(QStringLiteral("SELECT A.EMPRESA, A.FICHA, A.FICHA_EXTRA FROM DESDIS A INNER JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA WHERE ((A.VINGRUPO <> B.VINGRUPO)    OR (A.VINCODIGO <> B.VINCODIGO)    OR (COALESCE(A.FONINDUSO,-1) <> COALESCE(B.FONINDUSO,-1))    OR (A.FONGRUPO <> B.FONGRUPO)    OR (A.FONCODIGO <> B.FONCODIGO)    OR (A.FONTE_STN <> B.FONTE_STN)    OR (COALESCE(A.FONRO,-1) <> COALESCE(B.FONRO,-1))) AND (A.FICHA >= 9000) "));
        // In SQL a <> with NULL on either side is not true, so a group or code missing on one side
        // does not count as a divergence. FONINDUSO and FONRO are compared through COALESCE with
        // -1, so for them NULL against a value does count, and NULL against NULL does not.
        if (!qrx->eof())
            linhas << QStringLiteral("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de despesa !!!");
        for (; !qrx->eof(); qrx->next()) {
            const QString f = qrx->field(QStringLiteral("FICHA")).asString();
            const QString e = qrx->field(QStringLiteral("FICHA_EXTRA")).asString();
            // The advice goes into the same entry as the allocation it belongs to, after the line
            // break, so one list item may span several lines of text.
            linhas << QStringLiteral("Ficha Desp. n.º ") + f + QStringLiteral(" --- Ficha Extra: ") + e + QStringLiteral(" --- Entidade: ")
                    + qrx->field(QStringLiteral("EMPRESA")).asString() + QStringLiteral("  ") + CRLF
                    + RETORNA_SOLUCAO_FICHA_EXTRA(f, e);
        }
    }

    if (ano() >= 2019) {
        // Records whose BALCO starts with 3211 are left out. A NULL BALCO is left out too, because
        // NOT IN then yields neither true nor false.
        listaFichas(linhas, "SELECT A.EMPRESA, A.EXTRA FROM EXTRA A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) AND (SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) ",
            { "As seguintes Fichas Extras estão com a Fonte STN vazia!!! " }, [this] {
                return QStringLiteral("Extra n.º ") + qrx->field(QStringLiteral("EXTRA")).asString() + QStringLiteral(" --- Entidade: ")
                    + qrx->field(QStringLiteral("EMPRESA")).asString();
            });
        listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL)",
            { "As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! " }, ficha);
        listaFichas(linhas, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) AND (A.EXTRA = 'S' AND SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211'))",
            { "As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! " }, ficha);
        // An account with several details lacking the source appears once per EMPRESA, thanks to
        // DISTINCT. The two headings become two separate entries above the accounts.
        listaFichas(linhas, "SELECT DISTINCT B.EMPRESA, A.CONTA FROM DESCON_DETALHE A INNER JOIN DESCON B ON B.CONTA = A.CONTA WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL)",
            { "Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! ",
                "Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária." },
            [this] {
                return QStringLiteral("Conta n.º ") + qrx->field(QStringLiteral("CONTA")).asString() + QStringLiteral(" --- Entidade: ")
                    + qrx->field(QStringLiteral("EMPRESA")).asString();
            });
    }
    // The reader is closed before the transaction ends. The commit waits for the last list, so a
    // failure in a plain reading query also undoes the fills made at the start.
    qrx->close();
    transacao.commit();
    return linhas;
}

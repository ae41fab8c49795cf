// The fund-source conditions of the chart model: ordinary resources per state, and the groups of
// sources (amendments, education and health groups, destination groups) as single conditions or as
// the OR of the lines ticked in a check list, which the same operations fill with the captions.
#include "balance/chart/tpcasp.h"

#include "shell/generalfunctions.h"

#include <QListWidget>
#include <QStringList>

#include <functional>

namespace {

// Item codes that act on the list instead of naming a group.
constexpr int ListaEmendas = 3, PreencheEmendas = 4;
// Each list code follows the last item code of its filter: eight source-group captions use 0 to 7,
// sixteen destination groups 0 to 15. Adding an item means moving both codes up, or the new item
// would be taken for the ticked-lines request.
constexpr int ListaGruposFonte = 8, PreencheGruposFonte = 9;
constexpr int ListaDestinacao = 16, PreencheDestinacao = 17;

// The position of a caption is its item code in RetornaFiltroEmendas, so the order here and the
// cases there must change together.
const QStringList &captionsEmendas()
{
    static const QStringList c = {QStringLiteral("COVID-19"), QStringLiteral("Transf.União Emenda Parlam. individual"),
        QStringLiteral("Transf.União Emenda Parlam. bancada")};
    return c;
}

const QStringList &captionsGruposFonte()
{
    static const QStringList c = {QStringLiteral("Ensino R.Próprios (25%)"), QStringLiteral("Ensino Vinculado (100%)"),
        QStringLiteral("Fundeb Magistério"), QStringLiteral("Fundeb Outros"), QStringLiteral("COVID-19"),
        QStringLiteral("Saúde R.Próprios (15%)"), QStringLiteral("Saúde Vínculado (100%)"),
        QStringLiteral("Recurso não Vinculado")};
    return c;
}

// (col like 'p1' or col like 'p2' ...)
QString likeAlgum(const QString &coluna, const QStringList &padroes)
{
    // Patterns are placed between single quotes unchanged, so they must hold no quote, and the
    // list must not be empty, since that would give "()". For column a.X with 1% and 2% the result
    // is (a.X like '1%' or a.X like '2%').
    QStringList p;
    for (const QString &padrao : padroes)
        p << coluna + QStringLiteral(" like '") + padrao + QLatin1Char('\'');
    return QLatin1Char('(') + p.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// The outer parentheses let the result be nested in ou() or in another e() without regard to SQL
// precedence. Parts are joined as given, so a blank part would leave a dangling "and"; unlike
// junta, nothing is skipped.
QString e(const QStringList &partes)
{
    return QLatin1Char('(') + partes.join(QStringLiteral(" and ")) + QLatin1Char(')');
}

QString ou(const QStringList &partes)
{
    return QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// A correlated test on the row of alias `a`, which must offer vingrupo and vincodigo. Being an
// exists, it keeps or drops the outer row but cannot multiply it as a join might.
QString existeCovidVinculo(const QString &a)
{
    return QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = ") + a
        + QStringLiteral(".vingrupo and z.vincodigo = ") + a
        + QStringLiteral(".vincodigo and upper(filtropadrao) = 'COVID19')");
}

// The same test through the event tables: alias `a` must offer evgrupo and evcodigo. Of the
// conditions built here, only the destination filter's group 10 uses it.
QString existeCovidEvento(const QString &a)
{
    return QStringLiteral("exists (select z.evgrupo from evcodigo z where z.evgrupo = ") + a
        + QStringLiteral(".evgrupo and z.evcodigo = ") + a
        + QStringLiteral(".evcodigo and upper(z.filtropadrao) = 'COVID19')");
}

// `fonro` is a whole SQL expression, not an alias, so a coalesce over two aliases can be passed
// in. Codes 72000 to 76000 count outright, while 77000 and 80000 count only if their fonro row is
// marked COVID19.
QString fonroCovid(const QString &fonro)
{
    return ou({fonro + QStringLiteral(" in (72000,73000,74000,75000,76000)"),
        e({fonro + QStringLiteral(" in (77000,80000)"),
            QStringLiteral("exists (select f.fonro from fonro f where f.fonro = ") + fonro
                + QStringLiteral(" and upper(f.filtropadrao) = 'COVID19')")})});
}

// The COVID-19 test of the amendment and source-group filters.
QString covidFonte(const QString &estado, int ano, const QString &a)
{
    // MT and RS go by fixed FONRO codes alone. SP and RN accept either a marked link code or one
    // fixed code of their own, and every other state relies on the marked link code only.
    QString c;
    if (estado == QLatin1String("MT"))
        c = QStringLiteral("(") + a + QStringLiteral(".FONRO IN (72000,73000,74000,75000,76000,77000,80000) )");
    else if (estado == QLatin1String("RS"))
        c = QStringLiteral("(") + a + QStringLiteral(".FONRO IN (3140,3150,3160) )");
    else if (estado == QLatin1String("SP"))
        c = QStringLiteral(" ((") + existeCovidVinculo(a) + QStringLiteral(") OR (") + a + QStringLiteral(".vingrupo = '312')) ");
    else if (estado == QLatin1String("RN"))
        c = QStringLiteral(" ((") + existeCovidVinculo(a) + QStringLiteral(") OR (") + a + QStringLiteral(".FONCODIGO = '919')) ");
    else
        c = QStringLiteral(" (") + existeCovidVinculo(a) + QStringLiteral(") ");
    // From 2022 the standard sources are added to the state's own test instead of replacing it.
    // The underscore stands for any one character, so '_.602%' takes both 1.602 and 2.602.
    if (ano >= 2022)
        c = QStringLiteral("((") + c + QStringLiteral(") OR ") + a + QStringLiteral(".FONTE_STN LIKE '_.602%' OR ") + a
            + QStringLiteral(".FONTE_STN LIKE '_.603%' )");
    return c;
}

// Joins the item conditions: blank ones are skipped, the rest ORed, the whole in parentheses.
QString junta(const QStringList &condicoes)
{
    // With "a", " " and "b" the result is "(a OR b)". If all entries are blank it is an empty
    // string rather than "()", which the caller can take as no condition. The outer parentheses
    // also hold together entries that contain a bare OR.
    QString r;
    for (const QString &c : condicoes) {
        if (c.trimmed().isEmpty())
            continue;
        r = r.trimmed().isEmpty() ? c : r + QStringLiteral(" OR ") + c;
    }
    return r.trimmed().isEmpty() ? QString() : QLatin1Char('(') + r + QLatin1Char(')');
}

// The checked lines of a check list (a QListWidget; anything else has none).
QList<int> marcados(QObject *lista)
{
    // The row numbers are used directly as item codes, so the list must keep the order in which
    // preenche filled it. A null pointer fails the cast and gives an empty list.
    QList<int> r;
    if (auto *w = qobject_cast<QListWidget *>(lista)) {
        for (int i = 0; i < w->count(); ++i) {
            if (w->item(i)->checkState() == Qt::Checked)
                r << i;
        }
    }
    return r;
}

void preenche(QObject *lista, const QStringList &captions)
{
    // Filling starts from an empty list, so earlier ticks are lost. An item built with the widget
    // as its parent is appended to it and owned by it, and setting a check state is what makes Qt
    // draw the box.
    auto *w = qobject_cast<QListWidget *>(lista);
    if (!w)
        return;
    w->clear();
    for (const QString &c : captions) {
        auto *item = new QListWidgetItem(c, w);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// The frame of the three check-list filters: fill the list, OR the conditions of its ticked lines, or
// give the condition of one item.
QString quadroCheckList(int item, int codigoLista, int codigoPreenche, QObject *lista, const QStringList &captions,
    const std::function<QString(int)> &condicao)
{
    // The fill request is handled first and returns an empty string, so it never adds a condition
    // to a query.
    if (item == codigoPreenche) {
        preenche(lista, captions);
        return {};
    }
    QStringList c;
    // No ticked lines gives an empty result, the same as an item code that `condicao` does not
    // know; neither restricts the query. A ticked line and its item code requested alone go
    // through the same `condicao`, so both give the same test.
    if (item == codigoLista) {
        for (int i : marcados(lista))
            c << condicao(i);
    } else {
        c << condicao(item);
    }
    return junta(c);
}

// Ensino: the infant (day care and pre-school) and fundamental classifications of a programme column.
QString infantil(const QString &col)
{
    // 12.367, 12.368 and 12.122 also appear in fundamental(), so this test alone does not settle
    // the stage. Callers must add a TIPO_PLAV condition, as condicaoDestinacao does with etapa().
    return likeAlgum(col, {QStringLiteral("12.365%"), QStringLiteral("12.367%"), QStringLiteral("12.368%"), QStringLiteral("12.122%")});
}

QString fundamental(const QString &col, const QString &etapa)
{
    // 12.361 and 12.366 count whatever the stage, whereas the three shared classifications need
    // the stage 'EF'. The `etapa` parameter is an SQL column expression and hides the function of
    // that name.
    return ou({col + QStringLiteral(" like '12.361%'"), col + QStringLiteral(" like '12.366%'"),
        e({likeAlgum(col, {QStringLiteral("12.367%"), QStringLiteral("12.368%"), QStringLiteral("12.122%")}),
            etapa + QStringLiteral(" = 'EF'")})});
}

QString proprios(const QString &s, int ano)
{
    // Up to 2021 the source is either 111, or 001 marked 'ED'. In 2020 and 2021 only the 111
    // branch fixes the first character: 2.111 is accepted for 2019 but not for 2021, while 2.001
    // with 'ED' is accepted in both.
    if (ano >= 2022)
        return e({s + QStringLiteral(".FONTE_STN like '_.500%'"), QStringLiteral("COALESCE(") + s + QStringLiteral(".COMPFR_STN,0) = 1001")});
    const QString p = ano >= 2020 ? QStringLiteral("1.111%") : QStringLiteral("_.111%");
    return ou({s + QStringLiteral(".FONTE_STN like '") + p + QLatin1Char('\''),
        e({s + QStringLiteral(".FONTE_STN like '_.001%'"), s + QStringLiteral(".TIPO_MSC = 'ED'")})});
}

QString fundeb(const QString &s, int ano, bool magisterio)
{
    // From 2022 both shares use the same sources, 54 and whatever follows, and COMPFR_STN tells
    // them apart: 1070 for magistério, zero or null for the others. A row with another value
    // belongs to neither.
    if (ano >= 2022)
        return e({s + QStringLiteral(".FONTE_STN like '_.54%'"),
            QStringLiteral("COALESCE(") + s + QStringLiteral(".COMPFR_STN,0) = ") + (magisterio ? QStringLiteral("1070") : QStringLiteral("0"))});
    QStringList p = magisterio ? QStringList{"_.112%", "_.114%", "_.116.0060%", "_.117.0060%"}
                               : QStringList{"_.113%", "_.115%", "_.116.0040%", "_.117.0040%"};
    // These patterns are added for 2021 only, on top of the earlier ones. For sources that both
    // shares draw on, such as 116, 117 and 129, the suffix .0060 or .0040 makes the split.
    if (ano == 2021)
        p << (magisterio ? QStringList{"_.118%", "_.129.0060%"} : QStringList{"_.119%", "_.129.0040%"});
    return likeAlgum(s + QStringLiteral(".FONTE_STN"), p);
}

QString ensinoVinculado(const QString &s)
{
    return likeAlgum(s + QStringLiteral(".FONTE_STN"),
        {"_.120%", "_.121%", "_.122%", "_.123%", "_.124%", "_.125%", "_.130%", "_.140%", "_.150%", "_.190%"});
}

// Used with "not in" by group 3 for 2020, to pick the function 12 rows that lie outside these
// subfunctions.
const QString Subfuncoes6 = QStringLiteral("('361','365','366','367','368','122')");

// Group 3 of the destination filter from 2021: `funcao` the test of function 12, `subfuncao` the
// subfunction expression, `s` the alias of the other columns.
QString ensinoVinculado2021(const QString &funcao, const QString &subfuncao, const QString &s, int ano)
{
    // Besides the linked sources, the general source counts when nothing marks it: 500 with
    // COMPFR_STN null or zero from 2022, 001 with TIPO_MSC null or 'N' in 2021. The coalesce is
    // needed because a comparison with null is never true.
    const QString fonte = ano >= 2022
        ? ou({likeAlgum(s + QStringLiteral(".FONTE_STN"), {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%",
                                                               "_.572%", "_.573%", "_.574%", "_.575%", "_.576%", "_.599%"}),
            e({s + QStringLiteral(".FONTE_STN like '_.500%'"), QStringLiteral("COALESCE(") + s + QStringLiteral(".COMPFR_STN,0) = 0")})})
        : ou({ensinoVinculado(s),
            e({s + QStringLiteral(".FONTE_STN like '_.001%'"), QStringLiteral("COALESCE(") + s + QStringLiteral(".TIPO_MSC,'N') = 'N'")})});
    // Only the first alternative looks at the source. The second accepts subfunctions 362 to 364,
    // and the third 122 and 306 at the stages EM, ES and EP, whatever resource pays for them.
    return ou({e({funcao, subfuncao + QStringLiteral(" in ('365','367','368','122','306')"),
                   s + QStringLiteral(".TIPO_PLAV in ('CR', 'PE', 'EF')"), fonte}),
        e({funcao, subfuncao + QStringLiteral(" in ('362','363','364')")}),
        e({funcao, subfuncao + QStringLiteral(" in ('122','306')"), s + QStringLiteral(".TIPO_PLAV in ('EM', 'ES', 'EP')")})});
}

// The first character is fixed at 1 from 2020 on and free before that, in both alternatives. Rows
// starting with 2 that would otherwise qualify are picked up by the linked-health conditions
// instead.
QString saudeProprios(const QString &s, int ano)
{
    if (ano >= 2022)
        return e({s + QStringLiteral(".fonte_stn like '1.500%'"), QStringLiteral("COALESCE(") + s + QStringLiteral(".COMPFR_STN,0) = 1002")});
    const bool novo = ano >= 2020;
    return ou({s + QStringLiteral(".fonte_stn like '") + (novo ? QStringLiteral("1.211%") : QStringLiteral("_.211%")) + QLatin1Char('\''),
        e({s + QStringLiteral(".fonte_stn like '") + (novo ? QStringLiteral("1.001%") : QStringLiteral("_.001%")) + QLatin1Char('\''),
            s + QStringLiteral(".tipo_msc = 'SD'")})});
}

const QStringList SaudeVinculada = {"_.212%", "_.213%", "_.214%", "_.215%", "_.220%", "_.230%", "_.240%", "_.250%", "_.290%"};

QString saudeVinculadaDestinacao(const QString &s, int ano, bool execucao)
{
    // Complements saudeProprios. For 2022, 1.500 with 1002 is own resources, 2.500 with 1002 falls
    // here, and 500 with null or zero falls here under any first character.
    const QString f = s + QStringLiteral(".fonte_stn");
    if (ano >= 2022)
        return ou({likeAlgum(f, {"_.600%", "_.601%", "_.602%", "_.603%", "_.621%", "_.622%", "_.631%", "_.632%", "_.633%",
                                    "_.634%", "_.635%", "_.636%", "_.659%", "_.707%"}),
            e({f + QStringLiteral(" like '_.500%'"), QStringLiteral("coalesce(") + s + QStringLiteral(".COMPFR_STN, 0) = 0")}),
            e({f + QStringLiteral(" like '2.500%'"), QStringLiteral("coalesce(") + s + QStringLiteral(".COMPFR_STN, 0) = 1002")})});
    // In 2020 and 2021 the rows starting with 2 under 211, or under 001 marked 'SD', count here
    // because saudeProprios takes only those starting with 1. Before 2020 it takes both, so the
    // plain list is enough.
    if (ano >= 2020) {
        QStringList p = {likeAlgum(f, SaudeVinculada),
            e({f + QStringLiteral(" like '_.001%'"), QStringLiteral("coalesce(") + s + QStringLiteral(".tipo_msc, 'N') = 'N'")}),
            f + QStringLiteral(" like '2.211%'")};
        // The payables half leaves '_.560%' out.
        if (execucao)
            p << f + QStringLiteral(" like '_.560%'");
        p << e({f + QStringLiteral(" like '2.001%'"), QStringLiteral("coalesce(") + s + QStringLiteral(".tipo_msc, 'N') = 'SD'")});
        return ou(p);
    }
    return likeAlgum(f, SaudeVinculada);
}

QString naoVinculado(const QString &s, int ano)
{
    // A null COMPFR_STN or TIPO_MSC counts as unmarked. Without the coalesce, rows with no mark
    // would drop out. A marked row, such as 500 with 1001, is left to the education or health
    // groups.
    const QString f = s + QStringLiteral(".fonte_stn");
    if (ano >= 2022)
        return e({likeAlgum(f, {"_.500%", "_.501%", "_.880%"}), QStringLiteral("coalesce(") + s + QStringLiteral(".compfr_stn, '0') = '0'")});
    return e({likeAlgum(f, {"_.001%", "_.090%", "_.910%"}), QStringLiteral("coalesce(") + s + QStringLiteral(".tipo_msc, 'N') = 'N'")});
}

QString etapa(int grupo)
{
    // Groups 1, 4 and 7 leave a remainder of 1 and give 'PE'; the other infant groups 0, 5 and 8
    // give 'CR'. The value carries its own parentheses for use after "in". Renumbering the groups
    // breaks this rule.
    return grupo % 3 == 1 ? QStringLiteral("('PE')") : QStringLiteral("('CR')");
}

} // namespace

// Gives a complete condition on `alias` for the current state, or an empty string for a state
// without a rule, which callers must handle as no restriction.
QString TPCASP::RetornaFiltroRecursoOrdinario(const QString &alias) const
{
    struct Regra
    {
        // `estados` holds state codes separated by spaces, and `texto` the tail that follows the
        // alias. With alias d, BA gives " ( CAST(d.FONCODIGO AS INTEGER) IN (0,01) ) ". The cast
        // makes codes equal by number, so '00' and '000' both match 0.
        const char *estados;
        const char *texto;
    };
    static const Regra regras[] = {
        {"BA", ".FONCODIGO AS INTEGER) IN (0,01) ) "},
        {"CE", ".FONCODIGO AS INTEGER) IN (1) ) "},
        {"MT MS", ".FONCODIGO AS INTEGER) IN (0,1) ) "},
        {"PA", ".FONGRUPO AS INTEGER) IN (1,3) ) "},
        {"PI RR", ".FONGRUPO AS INTEGER) IN (1,901) ) "},
        {"SP", ".FONGRUPO AS INTEGER) IN (1,4,91,94) ) "},
        {"RS", ".FONCODIGO AS INTEGER) IN (0001,0020) ) "},
        {"MG", ".VINGRUPO AS INTEGER) IN (000,001) ) "},
        {"AM", ".FONCODIGO AS INTEGER) IN (010) ) "},
        {"AP MA RO", ".FONCODIGO AS INTEGER) IN (00,01) ) "},
        {"RN", ".FONCODIGO AS INTEGER) IN (00,000) ) "},
        {"PB", ".FONCODIGO AS INTEGER) IN (00,001,111) ) "},
        {"RJ", ".FONCODIGO AS INTEGER) IN (0,00,11) ) "},
        {"TO", ".FONCODIGO AS INTEGER) IN (00) ) "},
    };
    // GO stays out of the table because it needs two columns: codes 90 to 93 count only together
    // with one of three VINGRUPO values.
    if (FEstado == QLatin1String("GO"))
        return QStringLiteral(" ((CAST(") + alias + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR ")
            + QStringLiteral(" (CAST(") + alias + QStringLiteral(".FONCODIGO AS INTEGER) IN (90,91,92,93) AND ") + alias
            + QStringLiteral(".VINGRUPO IN ('024','028','032'))) ");
    for (const Regra &r : regras) {
        // Splitting compares whole codes, so an empty or partial state matches nothing, which a
        // plain substring search would not ensure.
        if (QString::fromLatin1(r.estados).split(QLatin1Char(' ')).contains(FEstado))
            return QStringLiteral(" ( CAST(") + alias + QLatin1String(r.texto);
    }
    return {};
}

// Items 0 to 2 give one condition, 3 the ticked lines of `lista`, and 4 fills `lista` and returns
// an empty string. `lista` matters only for the last two.
QString TPCASP::RetornaFiltroEmendas(const QString &alias, int item, QObject *lista) const
{
    const int ano = exercicio();
    const auto condicao = [&](int i) -> QString {
        switch (i) {
        case 0:
            return covidFonte(FEstado, ano, alias);
        case 1:
            return QStringLiteral(" (") + alias + QStringLiteral(".compfr_stn = '3110') ");
        case 2:
            return QStringLiteral(" (") + alias + QStringLiteral(".compfr_stn = '3120') ");
        default:
            return {};
        }
    };
    return quadroCheckList(item, ListaEmendas, PreencheEmendas, lista, captionsEmendas(), condicao);
}

QString TPCASP::RetornaFiltroGruposFonte(const QString &alias, int item, QObject *lista) const
{
    // The year is read once, so all ticked lines are built for the same exercise. The lambda
    // captures by reference, which is sound because quadroCheckList calls it only before
    // returning.
    const int ano = exercicio();
    const QString a = alias;
    const QString fonte = a + QStringLiteral(".FONTE_STN");
    const auto condicao = [&](int i) -> QString {
        switch (i) {
        case 0:
            if (ano >= 2022)
                return e({fonte + QStringLiteral(" like '_.500%'"), a + QStringLiteral(".COMPFR_STN = '1001'")});
            // Unlike proprios, which fixes the first character of 111 for 2020 and 2021, this
            // accepts any first character in each year before 2022.
            return ou({fonte + QStringLiteral(" like '_.111%'"), e({fonte + QStringLiteral(" like '_.001%'"), a + QStringLiteral(".TIPO_MSC = 'ED'")})});
        case 1:
            if (ano >= 2022)
                return likeAlgum(fonte, {"_.550%", "_.551%", "_.552%", "_.553%", "_.569%", "_.570%", "_.571%", "_.572%", "_.574%", "_.573%", "_.599%"});
            return ensinoVinculado(a);
        case 2:
            if (ano >= 2022)
                return e({fonte + QStringLiteral(" like '_.54%'"), a + QStringLiteral(".COMPFR_STN = '1070'")});
            return fundeb(a, ano, true);
        case 3:
            return fundeb(a, ano, false);
        // Follows the same state rules as covidFonte, written out again, so a change to a state's
        // codes must be made in both places.
        case 4: {
            QString c;
            if (FEstado == QLatin1String("MT"))
                c = a + QStringLiteral(".FONRO in (72000,73000,74000,75000,76000,77000,80000)");
            else if (FEstado == QLatin1String("RS"))
                c = a + QStringLiteral(".FONRO in (3140,3150,3160)");
            else if (FEstado == QLatin1String("SP"))
                c = existeCovidVinculo(a) + QStringLiteral(" or ") + a + QStringLiteral(".VINGRUPO = '312'");
            else if (FEstado == QLatin1String("RN"))
                c = existeCovidVinculo(a) + QStringLiteral(" or ") + a + QStringLiteral(".FONCODIGO = '919'");
            else
                c = existeCovidVinculo(a);
            // SP and RN build a bare "or" above; the parentheses keep it whole when the text is
            // combined further.
            c = QLatin1Char('(') + c + QLatin1Char(')');
            if (ano >= 2022)
                c = QStringLiteral("(") + c + QStringLiteral(" OR ") + fonte + QStringLiteral(" like '_.602%' OR ") + fonte
                    + QStringLiteral(" like '_.603%')");
            return c;
        }
        case 5:
            return saudeProprios(a, ano);
        // Narrower than saudeVinculadaDestinacao: sources 602 and 603 appear under the COVID-19
        // item here, and the general source counts only for rows starting with 2 that carry the
        // health mark.
        case 6: {
            const QString f = a + QStringLiteral(".fonte_stn");
            if (ano >= 2022)
                return ou({likeAlgum(f, {"_.622%", "_.621%", "_.600%", "_.601%", "_.631%", "_.632%", "_.633%", "_.634%", "_.635%", "_.659%", "_.707%"}),
                    e({f + QStringLiteral(" like '2.500%'"), QStringLiteral("coalesce(") + a + QStringLiteral(".COMPFR_STN, '0') = '1002'")})});
            if (ano >= 2020)
                return ou({likeAlgum(f, SaudeVinculada), f + QStringLiteral(" like '2.211%'"), f + QStringLiteral(" like '_.560%'"),
                    e({f + QStringLiteral(" like '2.001%'"), QStringLiteral("coalesce(") + a + QStringLiteral(".tipo_msc, 'N') = 'SD'")})});
            return likeAlgum(f, SaudeVinculada);
        }
        // Applies the tests of naoVinculado and also requires CONTA to be filled, so a row without
        // an account never counts as unlinked.
        case 7: {
            const QString f = a + QStringLiteral(".fonte_stn");
            if (ano >= 2022)
                return e({a + QStringLiteral(".CONTA IS NOT NULL"), likeAlgum(f, {"_.500%", "_.501%", "_.880%"}),
                    QStringLiteral("coalesce(") + a + QStringLiteral(".compfr_stn, '0') = '0'")});
            return e({a + QStringLiteral(".CONTA IS NOT NULL"), likeAlgum(f, {"_.001%", "_.090%", "_.910%"}),
                QStringLiteral("coalesce(") + a + QStringLiteral(".tipo_msc, 'N') = 'N'")});
        }
        default:
            return {};
        }
    };
    return quadroCheckList(item, ListaGruposFonte, PreencheGruposFonte, lista, captionsGruposFonte(), condicao);
}

// `x` is the alias for the first half of the condition and `y` for the second, which reads the
// classification from CFPRO_ANT instead of CFPRO. With one alias blank only the other half is
// returned; with both blank the result is empty.
QString TPCASP::condicaoDestinacao(const QString &x, const QString &y, int grupo) const
{
    const int ano = exercicio();
    const bool temX = !x.trimmed().isEmpty(), temY = !y.trimmed().isEmpty();
    if (!temX && !temY)
        return {};
    const QString bal = x + QStringLiteral(".BALCO like '3211%'");
    const QString cx = x + QStringLiteral(".CFPRO"), cy = y + QStringLiteral(".CFPRO_ANT");
    const QString px = x + QStringLiteral(".TIPO_PLAV"), py = y + QStringLiteral(".TIPO_PLAV");
    QString primeira, segunda;
    switch (grupo) {
    case 0:
    case 1:
        primeira = e({infantil(cx), px + QStringLiteral(" in ") + etapa(grupo), proprios(x, ano)});
        segunda = e({bal, infantil(cy), py + QStringLiteral(" in ") + etapa(grupo), proprios(y, ano)});
        break;
    case 2:
    // Groups 2 and 9 share the fundamental classification and differ only in the source: own
    // resources for 2, the non-magistério share of Fundeb for 9.
    case 9: {
        const QString fx = grupo == 2 ? proprios(x, ano) : fundeb(x, ano, false);
        const QString fy = grupo == 2 ? proprios(y, ano) : fundeb(y, ano, false);
        // From 2022 the halves differ: the first accepts 12.361 at any stage, while the second
        // requires 'EF' for every classification. Before 2022 both use fundamental(), where 12.366
        // also needs no stage.
        if (ano >= 2022) {
            primeira = e({ou({cx + QStringLiteral(" like '12.361%'"),
                              e({likeAlgum(cx, {"12.366%", "12.367%", "12.368%", "12.122%"}), px + QStringLiteral(" = 'EF'")})}),
                fx});
            segunda = e({bal, likeAlgum(cy, {"12.361%", "12.366%", "12.367%", "12.368%", "12.122%"}), fy, py + QStringLiteral(" = 'EF'")});
        } else {
            primeira = e({fundamental(cx, px), fx});
            segunda = e({bal, fundamental(cy, py), fy});
        }
        break;
    }
    case 3:
        if (ano >= 2021) {
            primeira = ensinoVinculado2021(x + QStringLiteral(".FUNCAO = '12'"), x + QStringLiteral(".SUBFUNCAO"), x, ano);
            // The second half takes function and subfunction out of the classification text. For a
            // value starting 12.365, three characters from position 4 give '365', comparable with
            // SUBFUNCAO in the first half.
            segunda = ensinoVinculado2021(cy + QStringLiteral(" like '12%'"), QStringLiteral("SUBSTRING(") + cy + QStringLiteral(" FROM 4 FOR 3)"), y, ano);
        } else if (ano == 2020) {
            // Three ways in for 2020: function 12 with a linked source, function 12 outside the
            // six listed subfunctions with source 1.111, or source 1.001 marked 'ED', which is not
            // tied to a function.
            primeira = ou({e({x + QStringLiteral(".FUNCAO = '12'"), ensinoVinculado(x)}),
                e({x + QStringLiteral(".FUNCAO = '12'"), x + QStringLiteral(".SUBFUNCAO not in ") + Subfuncoes6,
                    x + QStringLiteral(".FONTE_STN like '1.111%'")}),
                e({x + QStringLiteral(".FONTE_STN like '1.001%'"), x + QStringLiteral(".TIPO_MSC = 'ED'")})});
            segunda = ou({e({bal, cy + QStringLiteral(" like '12%'"), ensinoVinculado(y)}),
                e({cy + QStringLiteral(" like '12%'"), QStringLiteral("SUBSTRING(") + cy + QStringLiteral(" FROM 4 FOR 3) not in ") + Subfuncoes6,
                    y + QStringLiteral(".FONTE_STN like '1.111%'")}),
                e({y + QStringLiteral(".FONTE_STN like '1.001%'"), y + QStringLiteral(".TIPO_MSC = 'ED'")})});
        } else {
            primeira = e({x + QStringLiteral(".FUNCAO = '12'"), ensinoVinculado(x)});
            segunda = e({bal, cy + QStringLiteral(" like '12%'"), ensinoVinculado(y)});
        }
        break;
    case 4:
    case 5:
    case 7:
    case 8: {
        // Groups 4 and 5 are the magistério share and 7 and 8 the other share; etapa() then picks
        // the stage, so group 7 means the other share at 'PE'.
        const bool magisterio = grupo <= 5;
        primeira = e({e({infantil(cx), px + QStringLiteral(" in ") + etapa(grupo)}), fundeb(x, ano, magisterio)});
        segunda = e({bal, infantil(cy), py + QStringLiteral(" in ") + etapa(grupo), fundeb(y, ano, magisterio)});
        break;
    }
    case 6:
        primeira = e({fundamental(cx, px), fundeb(x, ano, true)});
        segunda = e({bal, fundamental(cy, py), fundeb(y, ano, true)});
        break;
    case 10: {
        // COVID-19 depends on the state and on which aliases are given, and does not split in halves.
        const bool mt = FEstado == QLatin1String("MT"), rs = FEstado == QLatin1String("RS");
        const bool sp = FEstado == QLatin1String("SP"), rn = FEstado == QLatin1String("RN");
        if (temY) {
            // With both aliases the code of `y` wins and that of `x` fills in when it is null, so
            // a row present on only one side of an outer join can still be tested.
            const QString fonro = temX ? QStringLiteral("coalesce(") + y + QStringLiteral(".FONRO, ") + x + QStringLiteral(".FONRO)")
                                       : y + QStringLiteral(".FONRO");
            if (mt)
                return ou({fonroCovid(fonro), existeCovidEvento(y)});
            if (rs)
                return temX ? ou({fonro + QStringLiteral(" in (3140,3150,3160)"), existeCovidEvento(y)})
                            : ou({fonro + QStringLiteral(" in (3140,3150,3160)")});
            QStringList p = {existeCovidVinculo(y)};
            if (sp)
                p << y + QStringLiteral(".vingrupo = '312'");
            if (rn)
                p << y + QStringLiteral(".foncodigo = '919'");
            p << existeCovidEvento(y);
            return ou(p);
        }
        // With `x` alone there is no event test; the event condition is built only on `y`.
        if (mt)
            return fonroCovid(x + QStringLiteral(".FONRO"));
        if (rs)
            return ou({x + QStringLiteral(".FONRO in (3140,3150,3160)")});
        QStringList p = {existeCovidVinculo(x)};
        if (sp)
            p << x + QStringLiteral(".vingrupo = '312'");
        if (rn)
            p << x + QStringLiteral(".FONCODIGO = '919'");
        return ou(p);
    }
    case 11:
        primeira = e({x + QStringLiteral(".funcao = '10'"), saudeProprios(x, ano)});
        segunda = e({bal, cy + QStringLiteral(" like '10%'"), saudeProprios(y, ano)});
        break;
    case 12:
        // The flag matters only for 2020 and 2021, where source 560 counts in the first half but
        // not in the second.
        primeira = e({x + QStringLiteral(".funcao = '10'"), saudeVinculadaDestinacao(x, ano, true)});
        segunda = e({bal, y + QStringLiteral(".cfpro_ant like '10%'"), saudeVinculadaDestinacao(y, ano, false)});
        break;
    case 13:
        primeira = e({x + QStringLiteral(".FUNCAO IS NOT NULL"), naoVinculado(x, ano)});
        segunda = e({bal, naoVinculado(y, ano)});
        break;
    case 14:
    case 15: {
        // The same codes as items 1 and 2 of RetornaFiltroEmendas: 3110 for individual amendments,
        // 3120 for those of a bancada.
        const QString comp = grupo == 14 ? QStringLiteral("'3110'") : QStringLiteral("'3120'");
        primeira = e({x + QStringLiteral(".FUNCAO IS NOT NULL"), x + QStringLiteral(".compfr_stn = ") + comp});
        segunda = e({bal, y + QStringLiteral(".compfr_stn = ") + comp});
        break;
    }
    default:
        return {};
    }
    if (!temX)
        return segunda;
    if (!temY)
        return primeira;
    // The OR is left bare, so this text must not be ANDed directly. Both callers pass it through
    // junta, which adds the parentheses.
    return primeira + QStringLiteral(" OR ") + segunda;
}

QString TPCASP::RetornaFiltroDestinacao(const QString &x, const QString &y, int item, QObject *lista) const
{
    // The captions come from DescricaoGrupoFonte for groups 0 to 15, so row and group number
    // agree. The bound must stay equal to ListaDestinacao.
    QStringList captions;
    for (int g = 0; g < 16; ++g)
        captions << DescricaoGrupoFonte(g);
    return quadroCheckList(item, ListaDestinacao, PreencheDestinacao, lista, captions,
        [&](int g) { return condicaoDestinacao(x, y, g); });
}

QString TPCASP::RetornaFiltroDestinacao(const QString &x, const QString &y, int item, const QList<int> &grupos) const
{
    // Any other item needs no group list and goes to the widget overload; the cast selects it
    // explicitly. With a null list, the fill code does nothing and returns an empty string.
    if (item != ListaDestinacao)
        return RetornaFiltroDestinacao(x, y, item, static_cast<QObject *>(nullptr));
    QStringList c;
    for (int g : grupos) {
        // Group numbers without a description are skipped. A repeated group only repeats its
        // condition, which leaves the OR unchanged, and an empty selection gives an empty result.
        if (!DescricaoGrupoFonte(g).isEmpty())
            c << condicaoDestinacao(x, y, g);
    }
    return junta(c);
}

// The field selections of the chart model: the current-account key of the chart state's layout and
// the extra columns of the court's balance matrix (MSC).
#include "balance/chart/layoutcontacorrente.h"
#include "balance/chart/tpcasp.h"

#include <QStringList>

namespace {

// One matrix column: `nome` is the alias in the select list, and `expressao` serves both the
// select list and the grouping, so the two can't drift apart.
struct ColunaMSC
{
    const char *nome;
    const char *expressao;
    bool agrupa; // constants stay out of the group-by fragment
};

// C is the TABEMPRESA join that mode "L" puts first for each type. A, B and X are not joined there
// and must come from the caller's query.
constexpr ColunaMSC PO = {"PO", "C.CONTA_MATRIZ", true};
// Only accounts starting with 1 or 2 get a value: '1' when the indicator is 'F', '2' otherwise,
// also when both sources are null. The ledger row's own indicator goes before that of X.
constexpr ColunaMSC FP = {"FP",
    "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, X.IDENTIFICADOR_SUP_FINAN) "
    "when 'F' then '1' else '2' end) else null end",
    true};
constexpr ColunaMSC DCConstante = {"DC", "'0'", false};
// Accounts under 21 give '1' at once, those under 22 only with indicator 'F'; the rest stay null.
// Unlike the constant form it depends on the row, so it has to be grouped.
constexpr ColunaMSC DCCalculado = {"DC",
    "case when B.CONTA_MATRIZ like '21%' THEN '1' when B.CONTA_MATRIZ like '22%' AND coalesce(a.isf, "
    "X.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' else null end",
    true};
constexpr ColunaMSC FR = {"FR", "A.FONTE_STN", true};
// A null or all-zero complement becomes NULL: '0000' casts to 0 and is dropped, '3110' is kept as
// text.
constexpr ColunaMSC CF = {"CF", "CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE A.COMPFR_STN END", true};
// D is RECTAB for type 6 but TABCATEC for type 7 in 2018. This works because no type uses both NR
// and ND2018.
constexpr ColunaMSC NR = {"NR", "D.CONTA_MATRIZ", true};
constexpr ColunaMSC FS = {"FS", "E.CONTA_MATRIZ", true};
// Needs the TABCATEC join that mode "L" adds for 2018; the later ND reads the ledger row and needs
// none.
constexpr ColunaMSC ND2018 = {"ND", "SUBSTRING(D.CONTA_MATRIZ FROM 1 FOR 8)", true};
constexpr ColunaMSC ND = {"ND", "A.CDCATEC_STN", true};
constexpr ColunaMSC ES = {"ES", "CASE WHEN A.TIPO_MSC = 'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END", true};
constexpr ColunaMSC AI = {"AI", "A.ANO_DOC", true};

// EraOutros takes every exercise not named, so years before 2018 share the column lists of 2022
// and later.
enum Era { Era2018, Era2019, Era2020e2021, EraOutros };

// The matrix columns of information types 1 to 9, per era; an empty list: the type is not answered.
QList<ColunaMSC> colunasMSC(int tipo, Era era)
{
    // The order inside each list is the order of the columns in the select and grouping texts.
    const bool e18 = era == Era2018, e19 = era == Era2019, e2021 = era == Era2020e2021, outro = era == EraOutros;
    switch (tipo) {
    case 1:
        return {PO};
    case 2:
        return {PO, FP};
    case 3:
        return {PO, FP, DCConstante};
    case 4:
        // CF enters types 4 and 5 only in EraOutros, whereas types 6, 7 and 9 already have it in
        // 2020 and 2021.
        return outro ? QList<ColunaMSC>{PO, FP, FR, CF} : QList<ColunaMSC>{PO, FP, FR};
    case 5:
        return outro ? QList<ColunaMSC>{PO, FR, CF} : QList<ColunaMSC>{PO, FR};
    case 6:
        return e18 || e19 ? QList<ColunaMSC>{PO, FR, NR} : QList<ColunaMSC>{PO, FR, CF, NR};
    case 7:
        if (e18)
            return {PO, FS, FR, ND2018};
        if (e19)
            return {PO, FS, FR, ND, ES};
        if (e2021)
            return {PO, FS, FR, CF, ND, ES};
        return {PO, FS, FR, CF, ND};
    case 8:
        return e18 ? QList<ColunaMSC>{PO, FP, DCConstante, FR} : QList<ColunaMSC>{PO, FP, FR, DCCalculado};
    case 9:
        // The empty list makes RetornaCamposMSC return an invalid value for type 9 in 2018.
        if (e18)
            return {};
        if (e19)
            return {PO, FS, FR, ND, ES, AI};
        if (e2021)
            return {PO, FS, FR, CF, ND, ES, AI};
        return {PO, FS, FR, CF, ND, AI};
    default:
        return {};
    }
}

// The code of the ledger row that finds its revenue-nature row: plain in 2018 and before, a CASE
// over deduction ('9…') and intra-budget ('97…') codes from 2019. Empty for a level without a join.
QString casamentoReceita(int nivel, int ano, const QString &ufReceita, const QString &estado)
{
    const char *const cod = "A.CODRE";
    if (ano <= 2018) {
        static const int tamanho[] = {8, 10, 12, 14};
        // The check also guards the index into the table. Level 9 takes the first 10 digits plus
        // '00', 12 in all; level 7, usual before 2018, has no join.
        if (nivel < 8 || nivel > 11)
            return {};
        return QStringLiteral("substring(%1 FROM 1 FOR %2)||'00'").arg(QLatin1String(cod)).arg(tamanho[nivel - 8]);
    }
    // The three branches exclude each other: 97 codes, 999 codes and the remaining 9 codes.
    // `intra` ends in "||" and is valid SQL only once a level appends its zeros.
    const QString deducao = QStringLiteral("when A.CODRE like '9%' and A.CODRE not like '97%' and A.CODRE not like '999%' ");
    const QString intra = QStringLiteral("when A.CODRE like '97%' then replace(A.CODRE, '9', '1') ||");
    const QString completo = QStringLiteral("when A.CODRE like '999%' then A.CODRE ||'0' ");
    switch (nivel) {
    case 8:
        // PB finds deductions through RECORC_DEDUCOES instead of dropping the leading 9, and its
        // 97 codes go the same way. "first 1" keeps the subquery to a single row.
        if (ufReceita == QLatin1String("PB"))
            return QStringLiteral("case when A.CODRE like '9%' and A.CODRE not like '999%' then (select first 1 "
                                  "substring(replace(Z.CODRE, '.', '') from 1 for 8) from RECORC_DEDUCOES Z where "
                                  "Z.COD_TCE = A.CODRE)||'00' ")
                + completo + QStringLiteral("else substring(A.CODRE from 1 for 8)||'00' end");
        // Starting at position 2 drops the deduction's leading 9: '9171801210' gives '17180121'
        // and, with the zeros, '1718012100'.
        return QStringLiteral("case ") + intra + QStringLiteral("'00' ") + deducao
            + QStringLiteral("then substring(A.CODRE from 2 for 8) ||'00' ") + completo
            + QStringLiteral("else substring(A.CODRE from 1 for 8)||'00' end");
    case 9: {
        // PA keeps two more digits, and both forms end at 12: '171801210102' becomes
        // '171801210100' in PA and '171801210000' elsewhere.
        const bool pa = ano >= 2020 && estado == QLatin1String("PA");
        return QStringLiteral("case ") + intra + QStringLiteral("'0000' ") + deducao
            + QStringLiteral("then substring(A.CODRE from 2 for 8) ||'0000' ") + completo
            + (pa ? QStringLiteral("else substring(A.CODRE from 1 for 10)||'00' end")
                  : QStringLiteral("else substring(A.CODRE from 1 for 8)||'0000' end"));
    }
    case 10: {
        QString d = deducao + QStringLiteral("then substring(A.CODRE from 2 for 12) ||'00' ");
        if (ano >= 2020 && estado == QLatin1String("MS")) {
            const QString sufixo = ano <= 2021 ? QStringLiteral("'00'") : QStringLiteral("'0000'");
            // The longer form must come first, since the second condition would also accept its
            // codes. A 9-character code leaves 8 digits after the 9 and gets six zeros, 14 in all;
            // one with a tenth character gets two zeros up to 2021 and four afterwards.
            d = deducao + QStringLiteral("and substring(A.CODRE from 10 for 1) <> '' then substring(A.CODRE from 2 for 12) ||")
                + sufixo + QLatin1Char(' ') + deducao
                + QStringLiteral("then substring(A.CODRE from 2 for 12) ||'000000' ");
        }
        return QStringLiteral("case ") + intra + QStringLiteral("'00' ") + d + completo
            + QStringLiteral("else substring(A.CODRE from 1 for 12)||'00' end");
    }
    case 11:
        return QStringLiteral("case ") + intra + QStringLiteral("'00' ") + deducao
            + QStringLiteral("then substring(A.CODRE from 2 for 14) ||'00' ") + completo
            + QStringLiteral("else substring(A.CODRE from 1 for 14)||'00' end");
    default:
        return {};
    }
}

} // namespace

QVariant TPCASP::RetornaCamposContaCorrente(int tipo, const QString &modo) const
{
    // A chart state without a layout of its own falls back to the default one, so each state gets
    // a layout to ask.
    const LayoutContaCorrente *layout = layoutPlano();
    QVariant resultado;
    LayoutsContaCorrente::responde(layout ? *layout : LayoutsContaCorrente::padrao(), *this, tipo, modo, resultado);
    return resultado;
}

QVariant TPCASP::RetornaCamposMSC(int tipo, const QString &modo) const
{
    const bool s = modo == QLatin1String("S"), l = modo == QLatin1String("L"), g = modo == QLatin1String("G");
    if (!s && !l && !g)
        return {};
    // An empty text is a valid answer meaning "no extra columns"; the invalid value above and
    // below means "not answered".
    if (tipo == 0)
        return QString();
    Era era = EraOutros;
    if (FExercicio == QLatin1String("2018"))
        era = Era2018;
    else if (FExercicio == QLatin1String("2019"))
        era = Era2019;
    else if (FExercicio == QLatin1String("2020") || FExercicio == QLatin1String("2021"))
        era = Era2020e2021;
    const QList<ColunaMSC> colunas = colunasMSC(tipo, era);
    if (colunas.isEmpty())
        return {};

    if (s) {
        QString r = QStringLiteral(" ");
        // The last item keeps its comma too, so the caller must put another column after this
        // text. Type 1 gives " C.CONTA_MATRIZ AS PO, ".
        for (const ColunaMSC &c : colunas)
            r += QLatin1String(c.expressao) + QStringLiteral(" AS ") + QLatin1String(c.nome) + QStringLiteral(", ");
        return r;
    }
    if (g) {
        QStringList e;
        for (const ColunaMSC &c : colunas) {
            if (c.agrupa)
                e << QLatin1String(c.expressao);
        }
        // The leading comma continues a grouping list the caller has begun. The join is never
        // empty, because PO heads each list and is grouped.
        return QStringLiteral(" ,") + e.join(QStringLiteral(", ")) + QLatin1Char(' ');
    }
    QString r = QStringLiteral(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ");
    if (tipo == 7 && era == Era2018)
        r += QStringLiteral(" LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC ");
    if (tipo == 7 || tipo == 9)
        r += QStringLiteral(" LEFT JOIN TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO ");
    if (tipo == 6) {
        // The revenue-nature level decides the join, so a non-numeric exercise fails only here.
        const int nivel = GetNivelReceita();
        const int ano = exercicio();
        // An empty match means this level has no join, so mode "L" is not answered although "S"
        // and "G" are for the same type.
        const QString casa = casamentoReceita(nivel, ano, F_UF_RECEITA, FEstado);
        if (casa.isEmpty())
            return {};
        // NR reads D in both cases. At level 8 the ledger code finds D directly; at deeper levels
        // it finds F, and F leads to D through CODRE_ORIGEM.
        const QString linha = nivel == 8 ? QStringLiteral("D") : QStringLiteral("F");
        QString condicao = linha + QStringLiteral(".CODRENUMERO = ") + casa;
        // These tests belong to the ON clause: a ledger row without a valid match keeps its place
        // with nulls, where a WHERE would drop it.
        if (ano >= 2019)
            condicao += QStringLiteral(" AND ") + linha + QStringLiteral(".VALIDO = 'S'");
        if (ano >= 2020)
            condicao += QStringLiteral(" AND ") + linha + QStringLiteral(".CONTA_MATRIZ IS NOT NULL");
        r += QStringLiteral(" LEFT JOIN RECTAB ") + linha + QStringLiteral(" ON ") + condicao + QLatin1Char(' ');
        if (nivel != 8)
            r += QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ");
    }
    return r;
}

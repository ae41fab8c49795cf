/*
 * Turns the compact state tables into the flat rows that the layout search reads. montaLayout
 * expands each table row into up to five answers, one per mode, and settles references to another
 * type at that moment. After that the search never has to follow a reference.
 */
#include "balance/chart/layouts/tabelascontacorrente.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Compared by address; the text only helps a reader of a dump.
const char SemAliases[] = "=S sem aliases";

namespace {

// The names in chaves must match the column names that s produces, and g joins the same three
// expressions in the same order.
constexpr LinhaTabelaContaCorrente LinhasPadrao[] = {
    {.tipo = QualquerTipo,
        .chaves = "UG,BALCO,ISF",
        .s = "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ",
        .g = "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"},
};

// The index follows the order of Modos; a change in one must be made in the other, and anything
// past 3 reads tceg.
const char *campo(const LinhaTabelaContaCorrente &l, int modo)
{
    switch (modo) {
    case 0:
        return l.chaves;
    case 1:
        return l.s;
    case 2:
        return l.g;
    case 3:
        return l.tces;
    default:
        return l.tceg;
    }
}

const char *const Modos[] = {"A", "S", "G", "TCES", "TCEG"};

// The answer a row of its own gives in a mode (index into Modos), if it gives one.
std::optional<QVariant> propria(const LinhaTabelaContaCorrente &l, int modo)
{
    const char *v = campo(l, modo);
    if (!v)
        return std::nullopt;
    if (modo == 0)
        return QVariant(QString::fromLatin1(v).split(QLatin1Char(','), Qt::KeepEmptyParts));
    // The marker is recognised by its address, so a row must use SemAliases itself, not an equal
    // text. The answer is then the row's select list without its aliases, or none when the row has
    // no select list.
    if (v == SemAliases)
        return l.s ? std::optional<QVariant>(RemoveAliases(QString::fromLatin1(l.s))) : std::nullopt;
    return QVariant(QString::fromLatin1(v));
}

// The answer of a type in an exercise, following "as type" rows.
std::optional<QVariant> valor(const TabelaContaCorrente &t, int tipo, int exercicio, int modo, int profundidade = 0)
{
    // Stops a table whose types refer to each other in a circle; up to eight references in a row
    // are followed.
    if (profundidade > 8)
        throw std::logic_error("tabela de conta corrente com referências em ciclo");
    for (const LinhaTabelaContaCorrente &l : t.linhas) {
        if (l.tipo != tipo || exercicio < l.de || exercicio > l.ate)
            continue;
        // A reference ends the search: if the other type has no answer for the mode, later rows
        // are not tried. A comoAno of 0 or more replaces the exercise, a negative one keeps it.
        if (l.comoTipo >= 0)
            return valor(t, l.comoTipo, l.comoAno >= 0 ? l.comoAno : exercicio, modo, profundidade + 1);
        // A type may carry its modes on separate rows of the same exercises.
        if (auto v = propria(l, modo))
            return v;
    }
    return std::nullopt;
}

} // namespace

QString RemoveAliases(const QString &lista)
{
    // An alias is removed only before a comma or the end of the text: in "CAST(X AS INTEGER) AS
    // XX," the type stays, because a parenthesis follows it, and " AS XX" goes.
    static const QRegularExpression alias(QStringLiteral(" AS [A-Za-z_][A-Za-z0-9_]*(?=\\s*(,|$))"));
    return QString(lista).remove(alias);
}

LayoutContaCorrente montaLayout(const TabelaContaCorrente &tabela)
{
    LayoutContaCorrente layout;
    layout.uf = QString::fromLatin1(tabela.uf);
    layout.politica = tabela.politica;
    layout.textoExercicio = QString::fromLatin1(tabela.textoExercicio);
    for (const LinhaTabelaContaCorrente &l : tabela.linhas) {
        for (int m = 0; m < 5; ++m) {
            // Without a comoAno, the reference is looked up in the row's first exercise, and that
            // single answer holds for the row's whole range. If the other type changes within the
            // range, the row has to be split.
            const auto v = l.comoTipo < 0 ? propria(l, m)
                                          : valor(tabela, l.comoTipo, l.comoAno >= 0 ? l.comoAno : l.de, m);
            // A mode without an answer adds no row, which leaves it to a later row or the builder.
            if (v)
                layout.linhas.append({l.tipo, QString::fromLatin1(Modos[m]), l.de, l.ate, *v});
        }
    }
    return layout;
}

// A state's table takes effect only when listed here. The default table is left out because
// padrao() builds it separately.
QList<const TabelaContaCorrente *> TabelasContaCorrenteEstaduais()
{
    return {&TabelaContaCorrenteAC, &TabelaContaCorrenteAM, &TabelaContaCorrenteBA, &TabelaContaCorrenteMG,
        &TabelaContaCorrenteMT, &TabelaContaCorrentePA, &TabelaContaCorrentePB, &TabelaContaCorrentePE,
        &TabelaContaCorrentePI, &TabelaContaCorrentePR, &TabelaContaCorrenteRO, &TabelaContaCorrenteRR,
        &TabelaContaCorrenteSE, &TabelaContaCorrenteSP};
}

const TabelaContaCorrente TabelaContaCorrentePadrao = {"", PoliticaExercicio::QuandoDepende, "", LinhasPadrao};

/*
 * Composes SQL fragments and a few whole queries as text, and checks or converts the texts that go
 * with them. The fragments nest: leiEmVigor is the base test, incluida and entradaVigente build on
 * it, and the exclusion tests repeat its date rule with a join. The larger queries then combine
 * these pieces. Dates are passed as parameter names without the colon, which the templates add,
 * and the caller binds the values later.
 */
#include "planning/planejamentosql.h"

#include <QDate>
#include <QStringList>

#include <stdexcept>

namespace planejamento {

// The comparison is inclusive, so a law starting on the very date counts. A null CODLEI or
// DTINIALT matches nothing and gives false. For example, X.CODLEI with INI ends in LV.CODLEI =
// X.CODLEI AND LV.DTINIALT <= :INI.
QString leiEmVigor(const QString &codlei, const QString &data)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM PPA_CADASTRO LV WHERE LV.CODLEI = %1 AND LV.DTINIALT <= :%2)")
        .arg(codlei, data);
}

QString incluida(const QString &a, const QString &data)
{
    return QStringLiteral("(%1.TIPO_LANC = 'IN' AND %2)").arg(a, leiEmVigor(a + QStringLiteral(".CODLEI"), data));
}

QString entradaVigente(const QString &a, const QString &data)
{
    return QStringLiteral("(%1.TIPO_LANC = 'NV' OR %2)").arg(a, incluida(a, data));
}

namespace {

// The argument valor is a column of the outer query, so the outer query must not use the aliases
// XE or LE. One matching 'EX' row is enough, whatever other alterations exist.
QString excluida(const QString &tabela, const QString &chave, const QString &valor, const QString &data)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 XE JOIN PPA_CADASTRO LE ON LE.CODLEI = XE.CODLEI "
                          "WHERE XE.%2 = %3 AND XE.SITUACAO = 'EX' AND LE.DTINIALT <= :%4)")
        .arg(tabela, chave, valor, data);
}

} // namespace

QString acaoExcluida(const QString &codacao, const QString &data)
{
    return excluida(QStringLiteral("PPA_ACAOALT"), QStringLiteral("CODACAO"), codacao, data);
}

QString metaExcluida(const QString &codmeta, const QString &data)
{
    return excluida(QStringLiteral("PPA_METAALT"), QStringLiteral("CODMETA"), codmeta, data);
}

QString programaExcluido(const QString &codprog, const QString &data)
{
    return excluida(QStringLiteral("PPA_PROGALT"), QStringLiteral("CODPROG"), codprog, data);
}

QString codigosPrimeiraAcao(const QString &codprog)
{
    // The three subselects share the same filter and order, so UG, UO and UE all describe the same
    // action. The LEFT JOIN keeps that action when its code row is missing; the result is then
    // null, not the code of a later action.
    const QString base = QStringLiteral("(SELECT FIRST 1 %1.CODTRESKA FROM PPA_ACOES XP %2 WHERE XP.CODPROG = %3 "
                                        "ORDER BY XP.CODACAO) AS %4");
    return base.arg(QStringLiteral("E"), QStringLiteral("LEFT JOIN TABEMPRESA E ON E.EMPRESA = XP.EMPRESA"), codprog,
               QStringLiteral("UG"))
        + QStringLiteral(", ")
        + base.arg(QStringLiteral("O"),
            QStringLiteral("LEFT JOIN TABORGAO O ON O.PODER = XP.PODER AND O.ORGAO = XP.ORGAO"), codprog,
            QStringLiteral("UO"))
        + QStringLiteral(", ")
        + base.arg(QStringLiteral("U"),
            QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = XP.PODER AND U.ORGAO = XP.ORGAO AND U.UNIDADE = XP.UNIDADE"),
            codprog, QStringLiteral("UE"));
}

QString joinsCodigosTCE(const QString &a)
{
    return QStringLiteral(" LEFT JOIN TABEMPRESA E ON E.EMPRESA = %1.EMPRESA"
                          " LEFT JOIN TABORGAO O ON O.PODER = %1.PODER AND O.ORGAO = %1.ORGAO"
                          " LEFT JOIN TABUNIDADE U ON U.PODER = %1.PODER AND U.ORGAO = %1.ORGAO AND U.UNIDADE = %1.UNIDADE ")
        .arg(a);
}

QString somasAnosMetas(const QString &a)
{
    QStringList c;
    // The first arg fills the alias and the second both places of %2: alias A with k = 2 gives
    // SUM(COALESCE(A.ANO2, 0)) cast and named ANO2.
    for (int k = 1; k <= 4; ++k)
        c << QStringLiteral("CAST(SUM(COALESCE(%1.ANO%2, 0)) AS NUMERIC(18, 2)) AS ANO%2").arg(a).arg(k);
    for (int k = 1; k <= 4; ++k)
        c << QStringLiteral("SUM(COALESCE(%1.META%2, 0)) AS META%2").arg(a).arg(k);
    return c.join(QStringLiteral(", "));
}

QString somaAlteracoesMeta(const QString &data)
{
    // These are aggregates without GROUP BY, so the query returns one row even when no alteration
    // matches, and its sums are then null.
    QStringList c;
    for (const char *f : { "INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4" })
        c << QStringLiteral("SUM(COALESCE(X.%1, 0)) AS %1").arg(QLatin1String(f));
    return QStringLiteral("SELECT ") + c.join(QStringLiteral(", "))
        + QStringLiteral(" FROM PPA_METAALT X WHERE X.CODMETA = :CODMETA AND ") + leiEmVigor(QStringLiteral("X.CODLEI"), data)
        + QStringLiteral(" AND NOT ") + metaExcluida(QStringLiteral("X.CODMETA"), data);
}

// Both halves test the exclusion, so an excluded action loses its alterations along with its own
// value. Each COALESCE wraps a whole subselect, because a sum over no rows is null and would make
// the addition null: actions of 100 without alterations give 100. RDB$DATABASE serves as
// Firebird's one-row table.
QString valorProgramaNoInicio(const QString &valor)
{
    return QStringLiteral("SELECT COALESCE((SELECT SUM(") + valor.arg(QStringLiteral("A"))
        + QStringLiteral(") FROM PPA_ACOES A WHERE A.CODPROG = :CODPROG AND ") + entradaVigente(QStringLiteral("A"), QStringLiteral("INI"))
        + QStringLiteral(" AND NOT ") + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("INI"))
        + QStringLiteral("), 0) + COALESCE((SELECT SUM(") + valor.arg(QStringLiteral("X"))
        + QStringLiteral(") FROM PPA_ACAOALT X JOIN PPA_ACOES A ON A.CODACAO = X.CODACAO WHERE A.CODPROG = :CODPROG AND ")
        + leiEmVigor(QStringLiteral("X.CODLEI"), QStringLiteral("INI")) + QStringLiteral(" AND NOT ")
        + acaoExcluida(QStringLiteral("X.CODACAO"), QStringLiteral("INI")) + QStringLiteral("), 0) AS V FROM RDB$DATABASE");
}

QString colunaFlag(const QString &ppaldo)
{
    if (ppaldo == QLatin1String("PPA") || ppaldo == QLatin1String("LDO"))
        return ppaldo;
    throw std::invalid_argument(("Tipo de arquivo de planejamento inválido: " + ppaldo).toStdString());
}

namespace {

QString coluna(const QString &texto, const char *prefixo)
{
    // The match is exact and case-sensitive, and what comes back is the name built here. ANO5
    // gives empty, and so does the 0000 that TdmInicial::colunaLdo sets when there is no plan law.
    for (int k = 1; k <= 4; ++k) {
        const QString c = QLatin1String(prefixo) + QString::number(k);
        if (texto == c)
            return c;
    }
    return {};
}

} // namespace

QString colunaAno(const QString &c)
{
    return coluna(c, "ANO");
}

QString colunaMeta(const QString &c)
{
    return coluna(c, "META");
}

QVariant data(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return {};
    // The pattern needs two-digit days and months and a real calendar date: 31.02.2024 raises.
    const QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        throw std::invalid_argument(("'" + t + "' não é uma data válida").toStdString());
    return d;
}

int inteiro(const QString &texto)
{
    bool ok = false;
    // Surrounding blanks and leading zeros are accepted, so " 04 " gives 4; blank text raises.
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + texto + "' não é um valor inteiro válido").toStdString());
    return v;
}

QString semColunaLdo()
{
    return QStringLiteral("O exercício da LDO não corresponde a nenhum ano do PPA: cadastre a lei do PPA e a "
                          "da LDO (PPA_CADASTRO, TIPO_LANC 'NV') antes de gerar o arquivo.");
}

} // namespace planejamento

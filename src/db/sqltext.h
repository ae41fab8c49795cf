// SQL text helpers: the checks for identifiers that reach SQL and the named-parameter scheme.
// Values never become SQL text; table and field names that come from data are checked here first.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace db {

// True for a plain Firebird identifier: a letter, then letters, digits, "_" or "$", at most 63 characters.
bool isIdentifier(QStringView name);
// The name upper-cased when it is a plain identifier; throws Error(Usage) otherwise.
QString checkedIdentifier(const QString &name);
// The same for a column that may be qualified by its table or alias ("T.EMPRESA"), part by part.
QString checkedQualifiedName(const QString &name);

// Text as the database compares it: without its trailing blanks.
QString withoutTrailingBlanks(QString text);

// "A = :K0 AND B = :K1": each checked column equal to its value, the values bound into `params` under
// K0, K1, ...; throws Error(Usage) when the counts differ.
QString keyCondition(const QStringList &columns, const QVariantList &values, QVariantMap &params);

// Named parameters: ":name" (letters, digits, "_") anywhere outside quotes and comments; a name may repeat.
// The text comes back with "?" in their place and the names, upper-cased, in the order they appear.
// PSQL bodies (EXECUTE BLOCK, CREATE/ALTER/RECREATE ...) come back unchanged, since their ":x" are variables.
struct ParsedSql
{
    QString text;
    QStringList names;
};
ParsedSql parseNamedParameters(const QString &sql);

} // namespace db

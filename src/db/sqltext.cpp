/*
 * Checks names and rewrites SQL text before it reaches the engine. Names that become part of the
 * text pass through isIdentifier, since they cannot be bound as values. keyCondition writes
 * ":K0"-style parameters and fills the map with their values, and parseNamedParameters turns such
 * names into "?" marks.
 */
#include "db/sqltext.h"

#include "db/error.h"

namespace db {

namespace {

// The limit of 128 matters because isLetterOrNumber also accepts accented letters and the digits
// of other scripts.
bool isNameChar(QChar c)
{
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('_');
}

// Spaces and line breaks between words are collapsed before comparing, so "execute", a newline and
// "block" still match.
bool isPsql(const QString &sql)
{
    const QString head = sql.trimmed().left(32).toUpper().simplified();
    for (const char *prefix : {"EXECUTE BLOCK", "CREATE", "ALTER", "RECREATE", "DECLARE"}) {
        if (head.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

bool isIdentifier(QStringView name)
{
    if (name.isEmpty() || name.size() > 63)
        return false;
    const QChar first = name.front();
    if (!(first.unicode() < 128 && first.isLetter()))
        return false;
    for (QChar c : name) {
        // "$" is accepted after the first letter, as in RDB$RELATIONS.
        if (!isNameChar(c) && c != QLatin1Char('$'))
            return false;
    }
    return true;
}

QString checkedIdentifier(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!isIdentifier(trimmed))
        throw Error(Error::Kind::Usage, QStringLiteral("Nome inválido para tabela ou campo: '%1'").arg(name));
    return trimmed.toUpper();
}

// Each part is checked alone: "a.b" gives "A.B", while "a..b" throws for its empty middle part.
QString checkedQualifiedName(const QString &name)
{
    QStringList parts = name.trimmed().split(QLatin1Char('.'));
    for (QString &part : parts)
        part = checkedIdentifier(part);
    return parts.join(QLatin1Char('.'));
}

// Columns A and B give "A = :K0 AND B = :K1". Values go in under K0, K1 and so on, replacing
// entries of the same name, so two conditions cannot share one map. Empty lists give an empty
// text.
QString keyCondition(const QStringList &columns, const QVariantList &values, QVariantMap &params)
{
    if (columns.size() != values.size())
        throw Error(Error::Kind::Usage, QStringLiteral("Chave com %1 colunas e %2 valores").arg(columns.size()).arg(values.size()));
    QStringList parts;
    for (int i = 0; i < columns.size(); ++i) {
        const QString name = QStringLiteral("K%1").arg(i);
        parts << checkedQualifiedName(columns.at(i)) + QStringLiteral(" = :") + name;
        params.insert(name, values.at(i));
    }
    return parts.join(QStringLiteral(" AND "));
}

// Keeps one name per mark, repeats included: "A = :x OR B = :x" becomes "A = ? OR B = ?" with
// names X, X, so a name's index is its mark's position. PSQL is returned untouched, because there
// a colon marks the body's own variables.
ParsedSql parseNamedParameters(const QString &sql)
{
    ParsedSql out;
    if (isPsql(sql)) {
        out.text = sql;
        return out;
    }
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Quoted text or identifier; a doubled quote stays inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.text += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            // With an unclosed quote j is n, so this passes the end and stops the loop.
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.text += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.text += QLatin1Char('?');
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

// Removes spaces but not tabs or line breaks; a text of spaces alone becomes empty.
QString withoutTrailingBlanks(QString text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    text.truncate(n);
    return text;
}

} // namespace db

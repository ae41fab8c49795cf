/*
 * Fills stored texts up to their columns' declared sizes and reads those sizes from the RDB$
 * system tables. TextosNaLargura collects a table's text columns first and then runs one UPDATE
 * per column on the same connection. TamanhoDaColuna looks up a single column, and TextoNaLargura
 * builds a text of a given length without the database.
 */
#include "support/textosnalargura.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqltext.h"

namespace fixture {

QStringList TextosNaLargura(db::Connection &conexao, const QStringList &tabelas, const QStringList &mantidas)
{
    QStringList feitas;
    for (const QString &tabela : tabelas) {
        const QString nome = db::checkedIdentifier(tabela);
        // CHAR is 14, VARCHAR 37; computed columns take no value.
        db::Query colunas(conexao,
            QStringLiteral(
                "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                "WHERE RF.RDB$RELATION_NAME = :T AND F.RDB$FIELD_TYPE IN (14, 37) "
                "AND F.RDB$COMPUTED_BLR IS NULL ORDER BY RF.RDB$FIELD_POSITION"));
        colunas.bind(QStringLiteral("T"), nome);
        QList<QPair<QString, int>> lista;
        for (colunas.open(); !colunas.eof(); colunas.next())
            lista.append({ colunas.field(0).asString(), colunas.field(1).asInt() });
        colunas.close();
        for (const auto &[coluna, largura] : lista) {
            if (mantidas.contains(nome + QLatin1Char('.') + coluna) || largura <= 0)
                continue;
            // Names cannot be bound as parameters, so they are checked before going into the
            // statement. Trailing blanks are trimmed first because a CHAR value is already padded
            // to its width: 'ANA' in a CHAR(6) becomes 'ANAWWW'.
            const QString c = db::checkedIdentifier(coluna);
            // A number, a date or a code of digits and signs has a widest value of its own kind: it stays.
            conexao.exec(QStringLiteral("UPDATE %1 SET %2 = RPAD(TRIM(TRAILING FROM %2), %3, 'W') "
                                        "WHERE NOT TRIM(%2) SIMILAR TO '[-0-9 ./:,;()+]*'")
                             .arg(nome, c)
                             .arg(largura));
            // Listed even when no row matched the condition.
            feitas << QStringLiteral("%1.%2(%3)").arg(nome, coluna).arg(largura);
        }
    }
    return feitas;
}

TamanhoColuna TamanhoDaColuna(db::Connection &conexao, const QString &tabela, const QString &coluna)
{
    db::Query q(conexao,
        QStringLiteral("SELECT F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE "
                       "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                       "WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"));
    q.bind(QStringLiteral("T"), tabela);
    q.bind(QStringLiteral("C"), coluna);
    q.open();
    if (q.isEmpty())
        return {};
    // The system table holds the scale as a negative number: two decimals are stored as -2 and
    // returned as 2.
    return { q.field(0).asInt(), q.field(1).asInt(), -q.field(2).asInt() };
}

QString TextoNaLargura(const QString &palavras, int largura)
{
    // The added blank also keeps base from being empty, so the division below never divides by
    // zero.
    const QString base = palavras.endsWith(QLatin1Char(' ')) ? palavras : palavras + QLatin1Char(' ');
    // One copy more than the quotient covers the remainder: "ab " at width 7 gives 3 copies, 9
    // characters, cut to "ab ab a". At width 6 the cut ends in a blank, and "ab ab " becomes "ab
    // abX".
    QString t = base.repeated(largura / base.size() + 1).left(largura);
    if (t.endsWith(QLatin1Char(' ')))
        t.back() = QLatin1Char('X');
    return t;
}

} // namespace fixture

// Queries on real fixture databases: bound values and WIN1252 text, exact NUMERIC amounts, date
// literals, Firebird's text-to-number comparison, procedures, blobs and the codes of errors.
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "db/script.h"
#include "db/sqltext.h"
#include "db/win1252.h"
#include "support/fixturedatabase.h"

#include <gtest/gtest.h>

namespace {

using fixture::Database;

// The sources are UTF-8, so accented literals must be decoded as such: fromLatin1 would turn the
// two bytes of "ã" into two characters and the comparisons below would test the wrong text.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(Query, AccentedTextRoundTripsAsWin1252)
{
    Database fx;
    db::Connection &c = fx.connection();
    // The dash, the curly quotes and the euro sign of the third name sit in the 0x80 to 0x9F range
    // of windows-1252, where Latin-1 has only control codes, so a plain Latin-1 conversion would
    // not pass here.
    for (const char *name : {"São João", "Conciliações", "Ação – “Saúde” €"}) {
        // Each pass inserts company 1 again, so the row of the pass before has to go first or the
        // insert would violate the unique key.
        c.exec(u("DELETE FROM TABEMPRESA"));
        c.exec(u("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, :nome)"), {{u("nome"), u(name)}});
        // The cast to OCTETS gives the stored bytes with no character set conversion, which lets
        // RAW be compared with the encoder's output while NOME goes through decoding.
        db::Query q(c, u("SELECT NOME, CAST(NOME AS VARCHAR(100) CHARACTER SET OCTETS) AS RAW FROM TABEMPRESA "
                         "WHERE NOME = :nome"));
        // The mark is written :nome, bound as NOME, and the column is read back as "nome":
        // parameter and field names ignore case.
        q.bind(u("NOME"), u(name));
        q.open();
        ASSERT_FALSE(q.eof()) << name;
        EXPECT_EQ(q.field(u("nome")).asString(), u(name));
        // Stored as single windows-1252 bytes, not as UTF-8 read twice.
        EXPECT_EQ(q.field(u("RAW")).asBytes(), *db::win1252::encode(u(name)));
    }
    // Accents in the SQL text itself travel the same way.
    db::Query literal(c, u("SELECT COUNT(*) FROM TABEMPRESA WHERE NOME = 'Ação – “Saúde” €'"));
    // The loop leaves only its last name in the table, so the literal, which repeats that name,
    // has to find exactly one row.
    literal.open();
    EXPECT_EQ(literal.field(0).asInt(), 1);
}

TEST(Query, TextOutsideWin1252IsRefusedNotAltered)
{
    Database fx;
    try {
        // Omega has no code in windows-1252. The refusal must be an error of kind Conversion, not
        // a row stored with a replacement character, which is why the row count is checked as
        // well.
        fx.connection().exec(u("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, :n)"), {{u("n"), u("Ω obra")}});
        // FAIL records the failure and returns from the test; it throws no db::Error, so the
        // handler below does not mistake it for the expected refusal.
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Conversion);
    }
    EXPECT_EQ(fx.count(u("TABEMPRESA")), 0);
}

TEST(Query, NumericAmountsStayExact)
{
    Database fx;
    db::Connection &c = fx.connection();
    c.exec(u("CREATE TABLE LANC (V NUMERIC(18,2), Q NUMERIC(15,5))"));
    // Money counts ten-thousandths, so 1000 units are 0.10. Ten rows add up to 1.00, which is
    // 10000 units, and the ten values of 0.00001 in Q add up to 0.00010.
    for (int i = 0; i < 10; ++i)
        c.exec(u("INSERT INTO LANC (V, Q) VALUES (:v, 0.00001)"), {{u("v"), QVariant::fromValue(db::Money::fromUnits(1000))}});
    db::Query q(c, u("SELECT SUM(V) AS TOTAL, CAST(SUM(V) AS NUMERIC(14,2)) AS CASTED, SUM(Q) AS QTD FROM LANC"));
    q.open();
    const db::Field total = q.field(u("TOTAL"));
    EXPECT_EQ(total.type(), db::FieldType::Decimal);
    // The pair is the unscaled number and its count of decimals: 100 with 2 is 1.00. Decimals
    // compare by value, so {1, 0} would pass here too; the text "1.00" further down is what pins
    // the scale.
    EXPECT_EQ(total.asDecimal(), (db::Decimal{100, 2}));
    EXPECT_EQ(total.asMoney(), db::Money::fromUnits(10000));
    EXPECT_EQ(total.asString(), u("1.00"));
    EXPECT_EQ(q.field(u("CASTED")).asMoney(), db::Money::fromUnits(10000));
    // Five decimals survive as a Decimal even though Money keeps four.
    EXPECT_EQ(q.field(u("QTD")).asDecimal(), (db::Decimal{10, 5}));
    EXPECT_EQ(q.field(u("QTD")).asString(), u("0.00010"));

    // Reading amounts one by one and adding them as Money gives the same exact total.
    db::Query rows(c, u("SELECT V FROM LANC"));
    db::Money sum;
    // open() already stands on the first row, so the loop reads before it calls next(). Calling
    // next() first would skip a row and give 0.90.
    for (rows.open(); !rows.eof(); rows.next())
        sum += rows.field(0).asMoney();
    EXPECT_EQ(sum, db::Money::fromUnits(10000));
}

TEST(Query, DateLiteralsInBothFormsOfTheParts)
{
    Database fx;
    db::Connection &c = fx.connection();
    // Firebird reads a date with points as day.month.year and one with slashes as month/day/year.
    // Column C is the telling one: 05.03 is valid in either order, so a swap would give 3 May
    // without an error, whereas 31 can never be a month.
    db::Query q(c, u("SELECT CAST('31.12.2024' AS DATE) AS A, CAST('12/31/2024' AS DATE) AS B, "
                     "CAST('05.03.2024' AS DATE) AS C FROM RDB$DATABASE"));
    q.open();
    EXPECT_EQ(q.field(u("A")).asDate(), QDate(2024, 12, 31));
    EXPECT_EQ(q.field(u("B")).asDate(), QDate(2024, 12, 31));
    EXPECT_EQ(q.field(u("C")).asDate(), QDate(2024, 3, 5)) << "DD.MM.YYYY is day first";

    c.exec(u("INSERT INTO TABEMPRESA (EMPRESA, TRAVADIARIO) VALUES (1, '31.01.2024')"));
    c.exec(u("INSERT INTO TABEMPRESA (EMPRESA, TRAVADIARIO) VALUES (2, :d)"), {{u("d"), QDate(2024, 2, 29)}});
    // The literal is 31 January, the very date of company 1, written in the other form. With a
    // strict comparison that row drops out and only company 2 is left, as the final next()
    // confirms.
    db::Query w(c, u("SELECT EMPRESA, TRAVADIARIO FROM TABEMPRESA WHERE TRAVADIARIO > '01/31/2024'"));
    w.open();
    ASSERT_FALSE(w.eof());
    EXPECT_EQ(w.field(u("EMPRESA")).asInt(), 2);
    EXPECT_EQ(w.field(u("TRAVADIARIO")).asDate(), QDate(2024, 2, 29));
    EXPECT_FALSE(w.next());
}

TEST(Query, TextColumnAgainstNumberComparesAsNumbers)
{
    Database fx;
    db::Connection &c = fx.connection();
    for (const char *mes : {"01", "09", "12", "13", "14"})
        c.exec(u("INSERT INTO DESCRITOR (ENTIDADE_PLAV, MES, EXERC, TIPO) VALUES (1, :m, '2024', 'CONTABIL')"),
               {{u("m"), u(mes)}});
    // Firebird 3 converts the text to a number: "09" >= 13 is false, "13" and "14" pass.
    db::Query q(c, u("SELECT MES FROM DESCRITOR WHERE MES >= 13 ORDER BY MES"));
    QStringList months;
    // The text column is compared with an unquoted number, and the conversion applies to the
    // column's value in each row examined, not to the 13.
    for (q.open(); !q.eof(); q.next())
        months << q.field(0).asString();
    EXPECT_EQ(months, (QStringList{u("13"), u("14")}));

    // A text that is no number makes that comparison fail rather than skip the row.
    c.exec(u("INSERT INTO DESCRITOR (ENTIDADE_PLAV, MES, EXERC, TIPO) VALUES (1, 'XX', '2024', 'CONTABIL')"));
    // Compared as text, 'XX' would sort after '13' and be counted. The count must read the rows
    // before it can give its single row, so the conversion error already comes out of open().
    db::Query bad(c, u("SELECT COUNT(*) FROM DESCRITOR WHERE MES >= 13"));
    EXPECT_THROW(bad.open(), db::Error);
}

TEST(Query, NamedParametersRepeatSkipQuotesAndAcceptNull)
{
    Database fx;
    db::Connection &c = fx.connection();
    // An invalid QVariant is how a caller binds NULL; the column is read back below as null.
    c.exec(u("INSERT INTO TABEMPRESA (EMPRESA, NOME, GERA_TRESKA) VALUES (:e, :n, :g)"),
           {{u("e"), 1}, {u("n"), u("Prefeitura")}, {u("g"), QVariant()}});
    // The quoted ':e' is text and must stay untouched, while :e and :E are one parameter filled by
    // a single bind. The second condition looks for company 101, which does not exist; it is there
    // only to repeat the name.
    db::Query q(c, u("SELECT NOME, ':e' AS LIT, GERA_TRESKA FROM TABEMPRESA WHERE EMPRESA = :e OR EMPRESA = :E + 100"));
    // The name is accepted with its leading colon as well as without it, as the other tests bind
    // it.
    q.bind(u(":e"), 1);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(u("LIT")).asString(), u(":e"));
    EXPECT_TRUE(q.field(u("GERA_TRESKA")).isNull());
    // A NULL reads as an empty text, and QString() also equals "", so asString() cannot tell NULL
    // from empty. Only isNull() can.
    EXPECT_EQ(q.field(u("GERA_TRESKA")).asString(), QString());

    // A parameter left unbound is an error on open(), not an implicit NULL that would quietly
    // match no row.
    db::Query missing(c, u("SELECT * FROM TABEMPRESA WHERE EMPRESA = :e"));
    EXPECT_THROW(missing.open(), db::Error);
}

TEST(Query, CursorNavigationAndCharTrimming)
{
    Database fx;
    db::Connection &c = fx.connection();
    db::Query empty(c, u("SELECT * FROM TABEMPRESA"));
    empty.open();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.eof());
    EXPECT_FALSE(empty.next());
    // With no current row a known column reads as null instead of throwing. An unknown column name
    // does throw, as checked further down.
    EXPECT_TRUE(empty.field(u("NOME")).isNull());

    c.exec(u("INSERT INTO CADCLI (MEXER, EST, CLNT1) VALUES ('2024', 'S', 'Prefeitura')"));
    c.exec(u("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));
    c.exec(u("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'B')"));
    db::Query cli(c, u("SELECT * FROM CADCLI"));
    cli.open();
    EXPECT_EQ(cli.field(u("est")).asString(), u("S")) << "CHAR(2) comes without its trailing blank";
    EXPECT_EQ(cli.field(u("MEXER")).asInt(), 2024);
    EXPECT_EQ(cli.field(u("MEXER")).asString(), u("2024"));
    EXPECT_FALSE(cli.hasField(u("NAO_EXISTE")));
    try {
        cli.field(u("NAO_EXISTE"));
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::FieldNotFound);
        // The name is looked up in the result here, with no engine error involved, yet the
        // predicate is the same one that answers for the engine's -206, so callers need a single
        // test for both cases.
        EXPECT_TRUE(e.isUnknownColumn());
    }

    db::Query q(c, u("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"));
    q.open();
    EXPECT_FALSE(q.isEmpty());
    // open() stands on company 1, so a single next() reaches company 2 and the second one runs off
    // the end. first() must then bring the cursor back even from eof.
    EXPECT_TRUE(q.next());
    EXPECT_EQ(q.field(0).asInt(), 2);
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.eof());
    q.first();
    EXPECT_EQ(q.field(0).asInt(), 1);
}

// The bytes as sent tell values apart as their decoded values do: a CHAR keeps its padding, an
// exact number its scale, a date its day; what has no such form says so.
TEST(Query, RawValuesAreTheBytesTheDatabaseSent)
{
    Database fx;
    db::Connection &c = fx.connection();
    // The checks below go by column position: 0 to 2 are texts and a NULL, 3 to 5 exact numbers, 6
    // a date, 7 and 8 the types with no raw form. A column added in the middle shifts them all.
    db::Query q(c, u("SELECT CAST('Aç ' AS CHAR(4)), CAST('b  ' AS VARCHAR(5)), CAST(NULL AS VARCHAR(3)), "
                     "CAST(-7 AS SMALLINT), CAST(123456 AS INTEGER), CAST(-10.50 AS NUMERIC(15,2)), "
                     "DATE '2024-06-30', CAST('x' AS VARCHAR(2) CHARACTER SET OCTETS), CAST(1.5 AS DOUBLE PRECISION) "
                     "FROM RDB$DATABASE"));
    q.open();
    using Tipo = db::Query::Bruto::Tipo;
    const db::Query::Bruto texto = q.bruto(0), variavel = q.bruto(1), nulo = q.bruto(2);
    EXPECT_EQ(texto.tipo, Tipo::Texto);
    // The value has three characters and CHAR(4) pads it to four bytes, with ç as the single byte
    // E7. asString() drops such trailing blanks; the raw form must keep them.
    EXPECT_EQ(texto.texto.toByteArray(), QByteArray("A\xe7  ", 4));
    EXPECT_EQ(variavel.texto.toByteArray(), QByteArray("b  "));
    EXPECT_EQ(nulo.tipo, Tipo::Nulo);
    // Each pair is the unscaled number and its scale, for columns 3 to 5 in turn: -10.50 in a
    // NUMERIC(15,2) is -1050 with scale 2.
    const std::pair<qint64, int> numeros[] = { { -7, 0 }, { 123456, 0 }, { -1050, 2 } };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(q.bruto(3 + i).tipo, Tipo::Inteiro) << i;
        EXPECT_EQ(q.bruto(3 + i).numero, numeros[i].first) << i;
        EXPECT_EQ(q.bruto(3 + i).escala, numeros[i].second) << i;
    }
    EXPECT_EQ(q.bruto(6).tipo, Tipo::Data);
    // The raw date is a plain day count, so 30 June 2024 is 60491.
    EXPECT_EQ(q.bruto(6).numero - QDate(1858, 11, 17).daysTo(QDate(2024, 6, 30)), 0) << "days since 17 November 1858";
    EXPECT_EQ(q.bruto(7).tipo, Tipo::Outro);
    EXPECT_EQ(q.bruto(8).tipo, Tipo::Outro);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(q.bruto(0).tipo, Tipo::Nulo) << "nothing past the last row";
}

TEST(Query, ProceduresSelectableAndExecuted)
{
    Database fx;
    db::Connection &c = fx.connection();
    // The procedure bodies hold semicolons of their own, so the script moves the terminator to ^
    // around them. With ; each body would be cut at its first statement.
    db::Script::run(c, u("SET TERM ^ ;\n"
                         "CREATE PROCEDURE DOBRO (X INTEGER) RETURNS (Y INTEGER) AS BEGIN Y = X * 2; END^\n"
                         "CREATE PROCEDURE SERIE (N INTEGER) RETURNS (I INTEGER) AS BEGIN I = 1;\n"
                         "  WHILE (I <= N) DO BEGIN SUSPEND; I = I + 1; END END^\n"
                         "CREATE PROCEDURE MARCA (E INTEGER) AS BEGIN\n"
                         "  UPDATE TABEMPRESA SET GERA_TRESKA = 'S' WHERE EMPRESA = :E; END^\n"
                         "SET TERM ; ^\n"));
    // EXECUTE PROCEDURE returns its output values as one row, read like a cursor of a single row,
    // so next() is false at once.
    db::Query exec(c, u("EXECUTE PROCEDURE DOBRO(:x)"));
    exec.bind(u("x"), 21);
    exec.open();
    EXPECT_EQ(exec.field(u("Y")).asInt(), 42);
    EXPECT_FALSE(exec.next());

    // SUSPEND hands over one row each time round the loop, so SERIE(3) gives 1, 2 and 3, which add
    // up to 6.
    db::Query serie(c, u("SELECT I FROM SERIE(:n)"));
    serie.bind(u("n"), 3);
    int n = 0;
    for (serie.open(); !serie.eof(); serie.next())
        n += serie.field(u("I")).asInt();
    EXPECT_EQ(n, 6);

    fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), 5}});
    // MARCA returns nothing, so it goes through exec() and not through open(); its effect is read
    // from the table.
    c.exec(u("EXECUTE PROCEDURE MARCA(5)"));
    EXPECT_EQ(fx.scalar(u("SELECT GERA_TRESKA FROM TABEMPRESA WHERE EMPRESA = 5")).toString(), u("S"));
}

TEST(Query, BlobsAsTextAndBytes)
{
    Database fx;
    db::Connection &c = fx.connection();
    QString rights;
    for (int i = 0; i < 5000; ++i)
        rights += u("direito ção;");
    // 70000 bytes do not fit a 16-bit length: taken modulo 65536 only 4464 would be left, and the
    // comparison below would show it.
    QByteArray picture(70000, '\0');
    // Multiplying by 7 runs through all 256 byte values, zero included, so text conversion or a
    // stop at a zero byte would change the picture.
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 7);
    c.exec(u("INSERT INTO SENHA (CODIGO, LOGIN, DIREITOS) VALUES ('1', 'ana', :d)"), {{u("d"), rights}});
    c.exec(u("INSERT INTO LOGO (CODIGO, LOGO) VALUES (1, :p)"), {{u("p"), picture}});
    // Each table holds one row, so the join without a condition gives exactly one.
    db::Query q(c, u("SELECT S.DIREITOS, L.LOGO FROM SENHA S, LOGO L"));
    q.open();
    EXPECT_EQ(q.field(u("DIREITOS")).type(), db::FieldType::Memo);
    EXPECT_EQ(q.field(u("DIREITOS")).asString(), rights);
    EXPECT_EQ(q.field(u("LOGO")).asBytes(), picture);
}

TEST(Query, ErrorsCarryTheirFirebirdCodes)
{
    Database fx;
    db::Connection &c = fx.connection();
    const QString sql = u("SELECT * FROM TABELA_QUE_NAO_EXISTE");
    try {
        // Building the query and opening it both stand inside the try, so the test holds whichever
        // of the two meets the unknown table.
        db::Query q(c, sql);
        q.open();
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.sqlCode(), -204);
        EXPECT_TRUE(e.isUnknownTable());
        EXPECT_FALSE(e.isUnknownColumn());
        EXPECT_EQ(e.sql(), sql);
        EXPECT_NE(e.gdsCode(), 0);
        EXPECT_TRUE(e.message().contains(u("TABELA_QUE_NAO_EXISTE"))) << e.what();
    }
    try {
        c.exec(u("UPDATE CADCLI SET COLUNA_NOVA = 1"));
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.sqlCode(), -206);
        EXPECT_TRUE(e.isUnknownColumn());
    }
    fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), 1}});
    try {
        fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), 1}});
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.isUniqueViolation());
        EXPECT_FALSE(e.isForeignKeyViolation());
    }
    fx.insert(u("TABEMPGRUPO"), {{u("GRUPO"), 1}});
    try {
        // Group 1 was just inserted and company 99 does not exist, so the company is what breaks
        // the reference.
        fx.insert(u("TABEMPREL"), {{u("GRUPO"), 1}, {u("EMPRESA"), 99}});
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.isForeignKeyViolation());
        EXPECT_FALSE(e.isDeadlock());
    }
}

TEST(Query, OpenOnAStatementWithoutResultIsAUsageError)
{
    Database fx;
    db::Query q(fx.connection(), u("DELETE FROM TABEMPRESA"));
    try {
        q.open();
        FAIL() << "no error";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Usage);
    }
    // A refused open() must leave the query closed, so that a caller does not go on to read rows
    // from it.
    EXPECT_FALSE(q.isOpen());
}

// Through a server the count of changed rows is a round trip of its own: a data-changing statement
// asks it only when its caller reads it, once however often it is read, and never for a statement
// that was not the last one run.
TEST(Query, TheChangedRowCountIsAskedOnlyWhenItsCallerReadsIt)
{
    Database fx;
    db::Connection &c = fx.connection();
    // The counter is static and other queries may have moved it already, so the test compares
    // differences and never absolute values.
    const quint64 antes = db::Query::contagensPedidas();
    const struct
    {
        // The expected counts hold only in this order and from an empty table: the update finds
        // the two inserted rows, and the last command finds none because company 2 was deleted
        // just before.
        const char *sql;
        qint64 linhas;
    } comandos[] = {
        { "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'Prefeitura')", 1 },
        { "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'Câmara')", 1 },
        { "UPDATE TABEMPRESA SET NOME = NOME || '.'", 2 },
        { "DELETE FROM TABEMPRESA WHERE EMPRESA = 2", 1 },
        { "UPDATE TABEMPRESA SET NOME = 'Outra' WHERE EMPRESA = 2", 0 },
    };
    c.exec(u("DELETE FROM TABEMPRESA"));
    db::Query q(c);
    for (const auto &k : comandos) {
        q.setSql(u(k.sql));
        q.exec();
        // Another statement on the same connection follows each exec(), so the one before is no
        // longer the last one run. Its count was never read, and that must not cause a request now
        // either.
        c.exec(u("UPDATE TABEMPRESA SET NOME = NOME WHERE EMPRESA = -1"));
    }
    {
        // The same holds inside an explicit transaction: neither the run nor the commit may ask
        // for the count.
        db::Transaction t(c);
        q.exec();
        t.commit();
    }
    EXPECT_EQ(db::Query::contagensPedidas() - antes, 0u);

    c.exec(u("DELETE FROM TABEMPRESA"));
    for (const auto &k : comandos) {
        q.setSql(u(k.sql));
        q.exec();
        // Taken after exec() and before the first read, so the difference of one covers both
        // reads: the first asks, the second answers from what was kept.
        const quint64 lidas = db::Query::contagensPedidas();
        EXPECT_EQ(q.numRowsAffected(), k.linhas) << k.sql;
        EXPECT_EQ(q.numRowsAffected(), k.linhas) << k.sql;
        EXPECT_EQ(db::Query::contagensPedidas() - lidas, 1u) << k.sql;
    }
    // A read run after it is no statement of whose changes to ask.
    q.setSql(u("SELECT COUNT(*) FROM TABEMPRESA"));
    q.open();
    EXPECT_THROW(q.numRowsAffected(), db::Error);
}

} // namespace

TEST(SqlText, QualifiedNamesAreCheckedPartByPart)
{
    // The result is trimmed and in upper case. Names cannot be bound as parameters and end up in
    // the SQL text itself, so anything but identifiers joined by single points is refused, an
    // empty part included.
    EXPECT_EQ(db::checkedQualifiedName(QStringLiteral(" t.empresa ")), QStringLiteral("T.EMPRESA"));
    EXPECT_EQ(db::checkedQualifiedName(QStringLiteral("EMPRESA")), QStringLiteral("EMPRESA"));
    EXPECT_THROW(db::checkedQualifiedName(QStringLiteral("T.EMPRESA; DROP")), db::Error);
    EXPECT_THROW(db::checkedQualifiedName(QStringLiteral("T..EMPRESA")), db::Error);
    EXPECT_THROW(db::checkedQualifiedName(QStringLiteral("T.EMPRESA=0 OR 1")), db::Error);
}

TEST(SqlText, KeyConditionBindsEveryValueAndChecksEveryColumn)
{
    // The map already holds a parameter of the caller; the key values must be added beside it and
    // leave it as it was.
    QVariantMap p { { QStringLiteral("MES"), 3 } };
    // The quote and the comment dashes of the first value appear only in the map, never in the
    // condition, where K0 and K1 stand in the order of the columns.
    EXPECT_EQ(db::keyCondition({ QStringLiteral("numero"), QStringLiteral("L.ANO") }, { QStringLiteral("15'--"), 2021 }, p),
        QStringLiteral("NUMERO = :K0 AND L.ANO = :K1"));
    EXPECT_EQ(p, (QVariantMap { { QStringLiteral("MES"), 3 }, { QStringLiteral("K0"), QStringLiteral("15'--") }, { QStringLiteral("K1"), 2021 } }));
    // One column against two values is refused instead of dropping the extra value, which would
    // give a wider condition than the caller meant.
    EXPECT_THROW(db::keyCondition({ QStringLiteral("A") }, { 1, 2 }, p), db::Error);
    EXPECT_THROW(db::keyCondition({ QStringLiteral("A = 1 OR B") }, { 1 }, p), db::Error);
}

// A text parameter longer than a message field can carry is refused, never cut to its length modulo 64 KiB.
TEST(Query, TextParameterTooLongForAMessageIsRefused)
{
    Database fx;
    // 70000 modulo 65536 is 4464, which fits the VARCHAR(8191) below. A length cut that way would
    // raise no error in the engine and return 4464, so the sizes are chosen to expose it.
    const QString longo(70000, QLatin1Char('x'));
    db::Query q(fx.connection(), u("SELECT CHAR_LENGTH(CAST(:P AS VARCHAR(8191))) FROM RDB$DATABASE"));
    q.bind(u("P"), longo);
    try {
        q.open();
        FAIL() << "accepted, length " << q.field(0).asInt();
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Conversion);
    }
    // Below the limit the whole text arrives.
    db::Query ok(fx.connection(), u("SELECT CHAR_LENGTH(CAST(:P AS VARCHAR(30000))) FROM RDB$DATABASE"));
    ok.bind(u("P"), QString(20000, QLatin1Char('x')));
    ok.open();
    EXPECT_EQ(ok.field(0).asInt(), 20000);
}

namespace {

// One statement run again and again, as a batched insert is: values of other types and lengths, NULL,
// by name and by position, each run carrying its own values.
TEST(Query, ReRunsCarryEachRunsValuesWhateverTheirShape)
{
    Database fx;
    db::Connection &c = fx.connection();
    // The marks are numbered in order of appearance: A is 0 and again 2, B is 1. Binding A by name
    // fills both of its places.
    db::Query q(c, u("SELECT CAST(:A AS VARCHAR(40)), CAST(:B AS NUMERIC(18,4)), CAST(:A AS VARCHAR(40)) || 'x' "
                     "FROM RDB$DATABASE"));
    // The order matters: a short text, a long one, NULL, an integer and an accented text follow
    // each other, so a type, length or null flag left over from the run before would show in the
    // next.
    const struct
    {
        QVariant a;
        QVariant b;
        const char *texto;
        const char *valor;
    } runs[] = {
        {u("curto"), QVariant::fromValue(db::Money::fromDouble(1.5)), "curto", "1.5000"},
        {u("um texto bem mais longo que o primeiro"), 7, "um texto bem mais longo que o primeiro", "7.0000"},
        {QVariant(), QVariant(), "", ""},
        {42, 2.25, "42", "2.2500"},
        {u("ç"), QVariant::fromValue(db::Money::fromDouble(-0.01)), "ç", "-0.0100"},
    };
    for (const auto &r : runs) {
        SCOPED_TRACE(r.texto);
        q.bind(u("A"), r.a);
        q.bind(u("B"), r.b);
        q.open();
        EXPECT_EQ(q.field(0).asString(), u(r.texto));
        EXPECT_EQ(q.field(1).isNull(), !r.b.isValid());
        if (r.b.isValid()) {
            EXPECT_EQ(q.field(1).asDecimal().toString(), u(r.valor));
        }
        // In SQL a NULL joined to a text is NULL, so the third column follows A and does not come
        // back as a lone "x".
        EXPECT_EQ(q.field(2).isNull(), !r.a.isValid());
        q.close();
    }

    // By position: each mark counts, a repeated name too, and a position wins over the name.
    q.bind(0, u("primeiro"));
    q.bind(1, 3);
    q.bind(2, u("terceiro"));
    q.open();
    EXPECT_EQ(q.field(0).asString(), u("primeiro"));
    EXPECT_EQ(q.field(1).asDecimal().toString(), u("3.0000"));
    EXPECT_EQ(q.field(2).asString(), u("terceirox"));
    q.close();

    // A text longer than its parameter's type is still refused by the engine, run after run.
    db::Query curto(c, u("SELECT CAST(:P AS VARCHAR(5)) FROM RDB$DATABASE"));
    curto.bind(u("P"), u("abc"));
    curto.open();
    EXPECT_EQ(curto.field(0).asString(), u("abc"));
    curto.close();
    // The parameter held three characters in the run before. The longer text must reach the engine
    // whole and be refused there, not be cut to "abcde" to fit.
    curto.bind(u("P"), u("abcdefgh"));
    EXPECT_THROW(curto.open(), db::Error);

    // Inserted rows: the same statement, many runs, positions only.
    db::Query insere(c, u("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (:E, :N)"));
    for (int i = 1; i <= 5; ++i) {
        insere.bind(0, i);
        // Row i gets a name of i letters, so the count below reaches 5 only if both values of each
        // row come from the same run.
        insere.bind(1, QString(i, QLatin1Char('n')));
        insere.exec();
    }
    EXPECT_EQ(fx.count(u("TABEMPRESA"), u("CHAR_LENGTH(NOME) = EMPRESA")), 5);
}

} // namespace

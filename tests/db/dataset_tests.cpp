// The in-memory data set: locate, indexes, filter, editing with old values, calculated fields, and
// applying its changes to a real fixture table with failing rows.
#include "db/connection.h"
#include "db/dataset.h"
#include "db/error.h"
#include "support/fixturedatabase.h"

#include <gtest/gtest.h>

namespace {

// Drives db::DataSet through loading, moving, searching, ordering, filtering, editing and writing
// back, using a new fixture database wherever real rows are needed. Tests share no state, but
// steps within one build on each other: the cursor position, the active index or filter and the
// pending changes all carry over to the next check. Edits go through edit or append, then
// setValue, then post, and stay in the change log until applyUpdates writes them or mergeChangeLog
// accepts them. Text passes through this helper because the literals are UTF-8 and contain
// accents.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Entities 1..4 with names, court codes and a null in the mix.
void fillEntities(fixture::Database &fx)
{
    // The values are picked to collide: code 100 belongs to both 1 and 4, so ties need a second
    // field, and names 1 and 4 start with the same word in different case, which separates exact
    // from case-insensitive matching.
    const struct
    {
        int code;
        const char *name;
        QVariant codtreska;
        const char *gera;
    } rows[] = {
        {1, "Prefeitura Municipal", 100, "S"},
        {2, "Câmara Municipal", 200, "S"},
        {3, "Fundo de Previdência", QVariant(), "N"},
        {4, "prefeitura - autarquia", 100, "N"},
    };
    for (const auto &r : rows)
        fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), r.code}, {u("NOME"), u(r.name)}, {u("CODTRESKA"), r.codtreska},
                                    {u("GERA_TRESKA"), u(r.gera)}});
}

// Lists EMPRESA in the current view order, so it shows the effect of index and filter together. It
// moves the cursor through to the end, so a caller that needs a particular current row must
// position again afterwards.
QList<int> codes(db::DataSet &ds)
{
    QList<int> out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.field(u("EMPRESA")).asInt();
    return out;
}

TEST(DataSet, LocateOnOneOrSeveralFieldsIsNullAwareAndOptionallyLoose)
{
    fixture::Database fx;
    fillEntities(fx);
    db::DataSet ds;
    ds.load(fx.connection(), u("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    ASSERT_EQ(ds.recordCount(), 4);

    struct Case
    {
        const char *fields;
        QVariantList values;
        db::LocateOptions options;
        int found; // 0: not found
    };
    const Case cases[] = {
        {"EMPRESA", {3}, {}, 3},
        {"empresa", {u("2")}, {}, 2}, // the value is converted to the field's type
        {"CODTRESKA;GERA_TRESKA", {100, u("N")}, {}, 4},
        {"CODTRESKA", {QVariant()}, {}, 3},
        {"CODTRESKA;GERA_TRESKA", {QVariant(), u("S")}, {}, 0},
        {"NOME", {u("câmara municipal")}, {}, 0},
        {"NOME", {u("câmara municipal")}, db::LocateOption::CaseInsensitive, 2},
        {"NOME", {u("Prefeitura")}, db::LocateOption::PartialKey, 1},
        {"NOME", {u("prefeitura -")}, db::LocateOption::PartialKey, 4},
        {"NOME", {u("PREFEITURA -")}, db::LocateOption::PartialKey | db::LocateOption::CaseInsensitive, 4},
    };
    for (const Case &c : cases) {
        // Each case starts from entity 1, so a failed locate can be recognised by EMPRESA still
        // being 1.
        ds.setRecNo(1);
        EXPECT_EQ(ds.locate(u(c.fields), c.values, c.options), c.found != 0) << c.fields;
        EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), c.found ? c.found : 1) << c.fields << ": not found stays put";
    }
    // An unknown field name is an error, not a search that finds nothing.
    EXPECT_THROW(ds.locate(u("NAO_HA"), QVariantList{1}), db::Error);
}

TEST(DataSet, IndexesOrderAscendingOrDescendingAndKeepTheCurrentRow)
{
    fixture::Database fx;
    fillEntities(fx);
    db::DataSet ds;
    ds.load(fx.connection(), u("SELECT EMPRESA, NOME, CODTRESKA FROM TABEMPRESA"));

    // Null (3) comes first, then the two rows with 100 ordered by EMPRESA (1, 4), then 200 (2).
    ds.setIndexFieldNames(u("CODTRESKA;EMPRESA"));
    EXPECT_EQ(codes(ds), (QList<int>{3, 1, 4, 2})) << "nulls first";
    // The third argument names the fields that sort descending. Only EMPRESA is reversed, so the
    // tie on 100 turns from 1, 4 into 4, 1 while CODTRESKA still ascends.
    ds.addIndex(u("idxDesc"), u("CODTRESKA;EMPRESA"), u("EMPRESA"));
    ds.addIndex(u("idxNome"), u("NOME"), {}, true);
    // Listing the codes has moved the cursor, so entity 4 is made current again before the index
    // changes; in the new order 3, 4, 1, 2 it is record 2.
    ds.locate(u("EMPRESA"), 4);
    ds.setIndexName(u("idxDesc"));
    EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), 4) << "the current row stays current";
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(codes(ds), (QList<int>{3, 4, 1, 2}));
    ds.setIndexName(u("idxNome"));
    EXPECT_EQ(codes(ds), (QList<int>{2, 3, 4, 1})) << "case-insensitive: \"prefeitura -\" before \"Prefeitura M\"";
    // The order set through setIndexFieldNames has no name and does not appear here.
    EXPECT_EQ(ds.indexNames(), (QStringList{u("idxDesc"), u("idxNome")}));

    // A row appended under an index takes its place in the order.
    ds.setIndexFieldNames(u("EMPRESA"));
    ds.append();
    // Key 0 sorts ahead of 1, so after the post the appended row is record 1, not the last one.
    ds.setValue(u("EMPRESA"), 0);
    ds.post();
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(codes(ds), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_THROW(ds.setIndexName(u("inexistente")), db::Error);
}

TEST(DataSet, FilterHidesRowsUntilSwitchedOff)
{
    fixture::Database fx;
    fillEntities(fx);
    db::DataSet ds;
    ds.load(fx.connection(), u("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"));
    ds.setFilter([](const db::Record &r) { return r.field(u("GERA_TRESKA")).asString() == u("S"); });
    EXPECT_EQ(ds.recordCount(), 4) << "a filter applies only while filtered";
    ds.setFiltered(true);
    EXPECT_EQ(codes(ds), (QList<int>{1, 2}));
    // Locate searches only the rows in view: entity 3 exists but has GERA_TRESKA "N".
    EXPECT_FALSE(ds.locate(u("EMPRESA"), 3));
    // An edited row that no longer passes leaves the view.
    ds.first();
    ds.edit();
    ds.setValue(u("GERA_TRESKA"), u("N"));
    ds.post();
    EXPECT_EQ(codes(ds), (QList<int>{2}));
    ds.setFiltered(false);
    // Entity 1 was only hidden by its new value, so all four rows are back.
    EXPECT_EQ(ds.recordCount(), 4);
}

TEST(DataSet, EditingKeepsOldValuesAndCalculatedFieldsFollow)
{
    // No connection is involved: the fields are declared first and createDataSet then opens an
    // empty set on them.
    db::DataSet ds;
    ds.addField(u("CONTA"), db::FieldType::String, 20);
    ds.addField(u("DEBITO"), db::FieldType::Decimal, 0, 2);
    ds.addField(u("CREDITO"), db::FieldType::Decimal, 0, 2);
    ds.addCalculatedField(u("SALDO"), db::FieldType::Decimal, 2);
    // The calculation depends only on the other fields of the record it is given, so SALDO follows
    // both the insert and the later edit without being set by the test.
    ds.setCalcFields([](db::Record &r) {
        r.setValue(u("SALDO"), QVariant::fromValue(r.field(u("DEBITO")).asMoney() - r.field(u("CREDITO")).asMoney()));
    });
    ds.createDataSet();
    EXPECT_TRUE(ds.isEmpty());

    ds.append();
    ds.setValue(u("CONTA"), u("111110100"));
    ds.setValue(u("DEBITO"), u("100.10"));
    ds.setValue(u("CREDITO"), 0.2);
    ds.post();
    // 100.10 - 0.20 = 99.90, held as 999000 units, which makes 10000 units one whole. The text
    // "100.10" and the double 0.2 are both converted to the field's decimal type.
    EXPECT_EQ(ds.field(u("SALDO")).asMoney(), db::Money::fromUnits(999000));
    EXPECT_EQ(ds.field(u("SALDO")).asString(), u("99.90"));
    EXPECT_TRUE(ds.oldValue(u("CONTA")).isNull());
    // Merging makes the inserted row the new baseline. Without it the row would still be a pending
    // insert with null old values, and the old CREDITO checked below would not be 0.20.
    ds.mergeChangeLog();
    EXPECT_EQ(ds.changeCount(), 0);

    ds.edit();
    ds.setValue(u("CONTA"), u("111110200"));
    EXPECT_EQ(ds.state(), db::DataSet::State::Edit);
    ds.cancel();
    EXPECT_EQ(ds.field(u("CONTA")).asString(), u("111110100"));

    ds.edit();
    // 1001000 units are 100.10, equal to DEBITO, so SALDO drops to 0.00.
    ds.setValue(u("CREDITO"), QVariant::fromValue(db::Money::fromUnits(1001000)));
    // There is only one row, so the move has nowhere to go and the same row is still readable
    // below.
    ds.next(); // moving posts
    EXPECT_EQ(ds.state(), db::DataSet::State::Browse);
    EXPECT_EQ(ds.field(u("SALDO")).asString(), u("0.00"));
    EXPECT_EQ(ds.oldValue(u("CREDITO")).value<db::Decimal>(), (db::Decimal{20, 2}));
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_THROW(ds.setValue(u("CONTA"), u("x")), db::Error) << "not in edit state";

    // The row already carries a logged edit; deleting it leaves one change for the row, not two.
    ds.remove();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_EQ(ds.changeCount(), 1) << "the delete stays in the change log";
    EXPECT_THROW(ds.field(u("NAO_HA")), db::Error);
}

// The stored-copies pattern: rows appended with a placeholder key, keys given in the before-update hook,
// applied in the caller's transaction, committed only when no row failed.
TEST(DataSet, ApplyUpdatesReportsFailingRowsAndLeavesCommitToTheCaller)
{
    fixture::Database fx;
    fillEntities(fx);
    db::Connection &c = fx.connection();
    db::DataSet ds;
    ds.load(c, u("SELECT EMPRESA, NOME, CODTRESKA, GERA_TRESKA FROM TABEMPRESA ORDER BY EMPRESA"));

    ds.locate(u("EMPRESA"), 2);
    ds.edit();
    ds.setValue(u("NOME"), u("Câmara de Vereadores"));
    ds.post();
    ds.locate(u("EMPRESA"), 3);
    ds.remove();
    ds.append();
    ds.setValue(u("EMPRESA"), -1);
    ds.setValue(u("NOME"), u("Consórcio"));
    ds.post();
    ds.append();
    ds.setValue(u("EMPRESA"), 1); // duplicates entity 1: fails
    ds.setValue(u("NOME"), u("Duplicada"));
    ds.post();
    // One edit, one delete and two inserts.
    EXPECT_EQ(ds.changeCount(), 4);

    db::ApplyOptions options;
    EXPECT_EQ(options.maxErrors, 0) << "all or nothing unless the caller says otherwise";
    // -1 lifts the limit, so the rows after a failure are still tried and the good ones reach the
    // hooks.
    options.maxErrors = -1;
    options.table = u("TABEMPRESA");
    options.keyFields = {u("EMPRESA")};
    options.skipFields = {u("CODTRESKA")};
    QStringList seen;
    // Runs before the row is written, so the key given here is the one stored; afterUpdate already
    // sees 10 in place of -1.
    options.beforeUpdate = [&](db::UpdateRow &row) {
        if (row.kind() == db::UpdateKind::Insert && row.field(u("EMPRESA")).asInt() == -1)
            row.setValue(u("EMPRESA"), 10);
    };
    options.afterUpdate = [&](const db::UpdateRow &row) {
        seen << QStringLiteral("%1:%2").arg(int(row.kind())).arg(row.field(u("EMPRESA")).asInt());
    };
    QList<db::Error> errors;
    options.onError = [&](const db::UpdateRow &, const db::Error &e) { errors << e; };

    {
        // Opened before applyUpdates so that the rows join this transaction. It is never
        // committed, so leaving the block undoes them.
        db::Transaction t(c);
        EXPECT_EQ(ds.applyUpdates(c, options), 1);
        // As the stored-copies routine does: any failed row rolls the whole unit back.
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].isUniqueViolation());
    // Kinds print as 0 for an edit, 1 for an insert and 2 for a delete. The failed insert of key 1
    // is absent: afterUpdate runs only for rows that were written.
    EXPECT_EQ(seen, (QStringList{u("0:2"), u("2:3"), u("1:10")}));
    // One delete and one insert would also leave four rows, so it is the old name in the next
    // check that proves the rollback.
    EXPECT_EQ(fx.count(u("TABEMPRESA")), 4);
    EXPECT_EQ(fx.count(u("TABEMPRESA"), u("NOME = 'Câmara Municipal'")), 1);
    // The rollback reaches the database only: the three rows that were written have left the log
    // and do not come back to it.
    EXPECT_EQ(ds.changeCount(), 1) << "only the failed row is left in the change log";

    // Without a limit on errors and with its own transaction the good rows are committed.
    db::DataSet again;
    again.load(c, u("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    again.locate(u("EMPRESA"), 1);
    again.edit();
    again.setValue(u("NOME"), u("Prefeitura de São João"));
    again.post();
    again.append();
    again.setValue(u("EMPRESA"), 2);
    again.post();
    options.skipFields.clear();
    options.beforeUpdate = nullptr;
    errors.clear();
    // No transaction is open here, so applyUpdates begins and ends its own. The new name for 1 is
    // committed although the insert of the existing key 2 fails.
    EXPECT_EQ(again.applyUpdates(c, options), 1);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(fx.count(u("TABEMPRESA"), u("NOME = :n"), {{u("n"), u("Prefeitura de São João")}}), 1);

    // With maxErrors 0 the data set's own transaction is rolled back and nothing leaves the log.
    again.locate(u("EMPRESA"), 4);
    again.edit();
    again.setValue(u("NOME"), u("Autarquia"));
    again.post();
    options.maxErrors = 0;
    EXPECT_EQ(again.applyUpdates(c, options), 1);
    EXPECT_EQ(fx.count(u("TABEMPRESA"), u("NOME = 'Autarquia'")), 0);
    // The insert of key 2 left from the previous call plus the edit of 4. The insert fails again,
    // and with no errors allowed the edit is undone and stays pending.
    EXPECT_EQ(again.changeCount(), 2);
}

// By default a change log is applied all or nothing: one failing row keeps the good ones out too.
TEST(DataSet, ApplyUpdatesIsAllOrNothingByDefault)
{
    fixture::Database fx;
    db::Connection &c = fx.connection();
    fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), 1}, {u("NOME"), u("Prefeitura")}});
    db::DataSet ds;
    ds.load(c, u("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    ds.append();
    ds.setValue(u("EMPRESA"), 2);
    ds.setValue(u("NOME"), u("Câmara"));
    ds.post();
    ds.append();
    ds.setValue(u("EMPRESA"), 1); // duplicates entity 1: fails
    ds.post();
    db::ApplyOptions options;
    options.table = u("TABEMPRESA");
    options.keyFields = {u("EMPRESA")};
    // maxErrors keeps its default of 0. The insert of 2 is valid but is undone with the failed
    // one, so the table keeps its single row and both inserts stay in the log.
    EXPECT_EQ(ds.applyUpdates(c, options), 1);
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(fx.count(u("TABEMPRESA")), 1);
    EXPECT_EQ(ds.changeCount(), 2);
}

TEST(DataSet, ApplyRefusesUncheckedNamesAndMissingKeysBeforeAnySql)
{
    fixture::Database fx;
    fillEntities(fx);
    db::Connection &c = fx.connection();
    db::DataSet ds;
    ds.load(c, u("SELECT EMPRESA, NOME FROM TABEMPRESA"));
    ds.first();
    ds.edit();
    ds.setValue(u("NOME"), u("X"));
    ds.post();

    db::ApplyOptions bad;
    // A table name becomes part of the SQL text and cannot be bound as a parameter, so anything
    // but a plain name has to be refused.
    bad.table = u("TABEMPRESA; DELETE FROM CADCLI");
    bad.keyFields = {u("EMPRESA")};
    EXPECT_THROW(ds.applyUpdates(c, bad), db::Error);

    db::ApplyOptions noKeys;
    noKeys.table = u("TABEMPRESA");
    // Caught by hand because the kind matters: Usage marks a wrong call, as opposed to an error
    // from the database.
    try {
        ds.applyUpdates(c, noKeys);
        FAIL() << "an UPDATE without keys would change every row";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::Error::Kind::Usage);
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_EQ(fx.count(u("TABEMPRESA"), u("NOME = 'X'")), 0);
}

TEST(DataSet, ApplyCountsARowChangedByAnotherUser)
{
    fixture::Database fx;
    fillEntities(fx);
    db::Connection &c = fx.connection();
    db::DataSet ds;
    ds.load(c, u("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = 1"));
    // Removes the row behind the loaded copy, so the later UPDATE matches no row. The database
    // reports no error for that; the data set has to notice it and count it as a failure.
    c.exec(u("DELETE FROM TABEMPRESA WHERE EMPRESA = 1"));
    ds.edit();
    ds.setValue(u("NOME"), u("Nova"));
    ds.post();
    db::ApplyOptions options;
    options.table = u("TABEMPRESA");
    options.keyFields = {u("EMPRESA")};
    // Starts as a different kind, so the last check passes only if onError was really called.
    db::Error::Kind kind = db::Error::Kind::Database;
    options.onError = [&](const db::UpdateRow &, const db::Error &e) { kind = e.kind(); };
    EXPECT_EQ(ds.applyUpdates(c, options), 1);
    EXPECT_EQ(kind, db::Error::Kind::RowChanged);
}

} // namespace

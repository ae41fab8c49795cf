// A cursor or statement over SQL text on a Connection, with values bound as parameters.
// Parameters are named: ":name" in the text (a name may appear more than once), bound with bind("name", v).
#pragma once

#include "db/field.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace db {

class Connection;
struct QueryPrivate;

// Bound values: QString (sent as WIN1252), int/qint64, double, db::Money, db::Decimal, QDate, QTime,
// QDateTime, bool, QByteArray (a blob); an invalid QVariant is NULL. Text that WIN1252 cannot hold
// raises Error(Conversion) rather than reaching the database altered.
// Fields are found by name without regard to case; CHAR values come without their trailing blanks.
class Query
{
public:
    explicit Query(Connection &connection, const QString &sql = {});
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    // Setting new text closes the query and drops the bindings.
    void setSql(const QString &sql);
    const QString &sql() const;
    void bind(const QString &name, const QVariant &value);
    void bind(const QString &name, Money value) { bind(name, QVariant::fromValue(value)); }
    void bind(const QString &name, Decimal value) { bind(name, QVariant::fromValue(value)); }
    // The position-th parameter mark of the text, from 0 in order of appearance (a name used twice has
    // two positions); a value bound by position comes before one bound by name. For statements run many
    // times with many marks.
    void bind(int position, const QVariant &value);
    void bind(int position, Money value) { bind(position, QVariant::fromValue(value)); }
    void bindAll(const QVariantMap &values);
    void clearBindings();

    // Runs a SELECT (also from a selectable procedure) or an EXECUTE PROCEDURE that returns values
    // (one row) and stands on the first row.
    void open();
    // Runs a statement without a result (INSERT, UPDATE, DELETE, EXECUTE PROCEDURE, DDL).
    void exec();
    // The rows the last exec() changed, asked of the engine only here: through a server that is a
    // round trip of its own, which a caller that does not read it never pays.
    qint64 numRowsAffected() const;
    // Statements every query of the process has run (opened or executed): what a step costs in them.
    static quint64 executados();
    // Counts of changed rows every query of the process asked of the engine (numRowsAffected).
    static quint64 contagensPedidas();
    void close();
    bool isOpen() const;
    // Closed when the connection attached again (a server restart) while it stood on its first row:
    // opening it again reads that row as it was left.
    bool droppedOnFirstRow() const;

    bool eof() const;
    bool isEmpty() const;
    // Back to the first row; re-runs the statement when the cursor has already moved on.
    void first();
    // Moves to the next row; false at the end.
    bool next();

    int fieldCount() const;
    QList<FieldDef> fieldDefs() const;
    bool hasField(const QString &name) const;
    // Throws Error(FieldNotFound) for a name the result does not have; null values on eof.
    Field field(const QString &name) const;
    Field field(int index) const;
    QVariant value(const QString &name) const { return field(name).value(); }
    // Every column of the current row, in result order.
    QList<QVariant> rowValues() const;

    // A value of the current row as the database sent it, for telling rows apart without decoding
    // them: a text's bytes (a CHAR with its padding), an exact number's scaled integer and decimal
    // places, a date's day number. Other: a type it does not give so (octets, floating point,
    // times, blobs, booleans); null also on eof.
    struct Bruto
    {
        enum class Tipo { Nulo, Texto, Inteiro, Data, Outro };
        Tipo tipo = Tipo::Nulo;
        QByteArrayView texto;
        qint64 numero = 0;
        int escala = 0;
        // The day number a date is sent as, to compare with `numero`.
        static qint64 dia(const QDate &d);
    };
    Bruto bruto(int index) const;

    Connection &connection() const;

private:
    std::unique_ptr<QueryPrivate> d;
};

} // namespace db

/*
 * Holds a table in memory, loaded from a query or built from declared fields, and lets a caller
 * move through it, edit, sort, filter and search it. Rows stay in storage order with a status and
 * their original values; a separate list of row numbers, the view, gives the visible ones in index
 * order, and the cursor is a position in that view. Edits go to a buffer that post() checks,
 * recalculates and copies into the rows, after which rebuild() makes the view again and places the
 * cursor. Moving, searching or changing the order posts a pending edit first. Column lookups
 * ignore case, and indexes keep column positions, so both belong to the columns of the current
 * load.
 */
#include "db/dataset.h"

#include "db/dataset_p.h"
#include "db/error.h"
#include "db/query.h"

#include <algorithm>

namespace db {

namespace {

bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// Blank parts are dropped and names trimmed: "A; B;;" gives A and B. Index definitions and
// locate() both read their field lists through here.
QStringList splitList(const QString &list)
{
    QStringList names;
    for (const QString &part : list.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// Double is left out on purpose: compareValues() takes it apart from these, which it can compare
// exactly through Decimal.
bool isNumber(int t)
{
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Short || t == QMetaType::UInt
        || t == QMetaType::Bool || t == qMetaTypeId<Decimal>() || t == qMetaTypeId<Money>();
}

Error usage(const QString &text)
{
    return Error(Error::Kind::Usage, text);
}

} // namespace

// Returns -1, 0 or 1. Null sorts before every value and equals another null, so ascending indexes
// show nulls first and descending ones last. caseInsensitive affects text only, not byte arrays.
int compareValues(const QVariant &a, const QVariant &b, bool caseInsensitive)
{
    const bool an = isNull(a);
    const bool bn = isNull(b);
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.metaType().id();
    const int tb = b.metaType().id();
    if (ta == QMetaType::Double || tb == QMetaType::Double) {
        // A double against a number is compared as doubles. Against anything else, say a text, it
        // falls through to the comparison of texts at the end.
        if ((ta == QMetaType::Double || isNumber(ta)) && (tb == QMetaType::Double || isNumber(tb))) {
            const double x = Field({}, {}, a).asDouble();
            const double y = Field({}, {}, b).asDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    } else if (isNumber(ta) && isNumber(tb)) {
        // Exact: both scaled to the larger scale in 128 bits.
        const Decimal x = Field({}, {}, a).asDecimal();
        const Decimal y = Field({}, {}, b).asDecimal();
        // 1.5 (units 15, scale 1) against 1.25 (units 125, scale 2): the common scale is 2, the
        // first becomes 150, the second stays 125, and the result is 1.
        const int scale = std::max(x.scale, y.scale);
        __int128 px = x.units;
        __int128 py = y.units;
        for (int i = x.scale; i < scale; ++i)
            px *= 10;
        for (int i = y.scale; i < scale; ++i)
            py *= 10;
        return px < py ? -1 : (px > py ? 1 : 0);
    }
    if (ta == tb) {
        switch (ta) {
        case QMetaType::QString: {
            const int c = a.toString().compare(b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        case QMetaType::QDate:
            return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
        case QMetaType::QTime:
            return a.toTime() < b.toTime() ? -1 : (b.toTime() < a.toTime() ? 1 : 0);
        case QMetaType::QDateTime:
            return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
        case QMetaType::QByteArray: {
            const int c = a.toByteArray().compare(b.toByteArray());
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        default:
            break;
        }
    }
    // Reached by values of different types that are not both numeric, and by equal types the
    // switch does not know: their texts decide, so the order is that of characters, not of
    // magnitude.
    const int c = Field({}, {}, a).asString().compare(Field({}, {}, b).asString(),
                                                      caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Positions in `fields` are the positions in every row's value list, so rows of an earlier layout
// must be gone before this runs. Of two columns whose names differ only in case, a lookup finds
// the later one.
void DataSetPrivate::setFields(const QList<FieldDef> &defs)
{
    fields = defs;
    fieldIndex.clear();
    for (int i = 0; i < fields.size(); ++i)
        fieldIndex.insert(fields[i].name.toUpper(), i);
}

// Turns names into column positions; `fields` and `descending` run in parallel. "NOME;DATA" with
// "DATA" as descending list gives the flags false, true. An unknown name in the main list throws,
// while a descending name that is not in the main list has no effect.
IndexDef DataSetPrivate::makeIndex(const QString &name, const QString &list, const QString &descList, bool ci) const
{
    IndexDef index;
    index.name = name;
    index.fieldNames = list;
    index.caseInsensitive = ci;
    QStringList desc = splitList(descList);
    for (QString &n : desc)
        n = n.toUpper();
    for (const QString &field : splitList(list)) {
        const auto it = fieldIndex.constFind(field.toUpper());
        if (it == fieldIndex.constEnd())
            throw Error(Error::Kind::FieldNotFound, QStringLiteral("Campo '%1' não encontrado").arg(field));
        index.fields << it.value();
        index.descending << desc.contains(field.toUpper());
    }
    return index;
}

// Field names set directly take precedence over a named index. nullptr means storage order. The
// pointer is to a member of this object and holds only until the indexes change, so use it at
// once.
const IndexDef *DataSetPrivate::activeIndex() const
{
    if (useFieldNamesIndex)
        return fieldNamesIndex.fields.isEmpty() ? nullptr : &fieldNamesIndex;
    for (const IndexDef &index : indexes) {
        if (!indexName.isEmpty() && index.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &index;
    }
    return nullptr;
}

// Throws for an unknown name, so callers may use the result as a position without checking it.
int DataSetPrivate::indexOf(const QString &name) const
{
    const auto it = fieldIndex.constFind(name.toUpper());
    if (it == fieldIndex.constEnd())
        throw Error(Error::Kind::FieldNotFound, QStringLiteral("Campo '%1' não encontrado").arg(name));
    return it.value();
}

void DataSetPrivate::recalculate(QList<QVariant> &values) const
{
    if (!calculate)
        return;
    // Cleared first, so that a calculation that leaves a field unset gives null and not the result
    // of the values before.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].calculated)
            values[i] = QVariant();
    }
    // The last argument allows Record::setValue() on calculated fields; the records given to
    // filters do not have it.
    Record record(this, &values, true);
    calculate(record);
}

bool DataSetPrivate::visible(int row) const
{
    const DataRow &r = rows[size_t(row)];
    if (r.status == RowStatus::Deleted || r.status == RowStatus::Discarded)
        return false;
    // The filter's Record is made without leave to calculate, so its setValue() throws; that is
    // what keeps the const_cast from letting a filter change a stored row.
    if (filtered && filter)
        return filter(Record(this, const_cast<QList<QVariant> *>(&r.values), false));
    return true;
}

// keepRow is a number in `rows`, not a position in the view; -1 asks for no row in particular.
// Must run after any change to the rows, the filter or the order, since the view is stale until
// then.
void DataSetPrivate::rebuild(int keepRow)
{
    const int previous = current;
    view.clear();
    view.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        if (visible(i))
            view.push_back(i);
    }
    if (const IndexDef *index = activeIndex()) {
        // Row numbers are sorted, the rows themselves do not move. A stable sort leaves rows with
        // equal keys in storage order.
        std::stable_sort(view.begin(), view.end(), [&](int x, int y) {
            const DataRow &a = rows[size_t(x)];
            const DataRow &b = rows[size_t(y)];
            for (int k = 0; k < index->fields.size(); ++k) {
                const int f = index->fields[k];
                int c = compareValues(a.values[f], b.values[f], index->caseInsensitive);
                if (index->descending[k])
                    c = -c;
                if (c != 0)
                    return c < 0;
            }
            return false;
        });
    }
    // When the wanted row is hidden or none is asked for, the cursor keeps its position within the
    // new bounds: at position 4 of five rows, with one removed, it goes to 3.
    const auto it = std::find(view.begin(), view.end(), keepRow);
    if (keepRow >= 0 && it != view.end())
        current = int(it - view.begin());
    else
        current = view.empty() ? -1 : std::clamp(previous, 0, int(view.size()) - 1);
    eof = view.empty();
    bof = view.empty();
}

Field Record::field(const QString &name) const
{
    const int i = m_d->indexOf(name);
    return Field(m_d->fields[i].name, m_d->fields[i].type, m_values->value(i));
}

// Calculated fields alone can be written, and only while recalculate() runs; the other fields of
// the row are read-only here.
void Record::setValue(const QString &name, const QVariant &value)
{
    const int i = m_d->indexOf(name);
    if (!m_calculating || !m_d->fields[i].calculated)
        throw usage(QStringLiteral("O campo '%1' só pode ser calculado no cálculo de campos").arg(name));
    (*m_values)[i] = convertValue(value, m_d->fields[i]);
}

DataSet::DataSet() : d(std::make_unique<DataSetPrivate>()) { }

DataSet::~DataSet() = default;

// Declared fields are copied into the live layout by createDataSet() and load(), so changing them
// while rows exist would leave the two apart.
void DataSet::addField(const FieldDef &def)
{
    if (isActive())
        throw usage(QStringLiteral("Campos só podem ser declarados com o conjunto de dados fechado"));
    d->declared << def;
}

void DataSet::addField(const QString &name, FieldType type, int size, int scale)
{
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    def.scale = scale;
    addField(def);
}

void DataSet::addCalculatedField(const QString &name, FieldType type, int scale)
{
    FieldDef def;
    def.name = name;
    def.type = type;
    def.scale = scale;
    def.calculated = true;
    addField(def);
}

// Calculated fields stay declared: load() appends them to whatever columns the query brings.
void DataSet::clearFields()
{
    if (isActive())
        throw usage(QStringLiteral("Campos só podem ser declarados com o conjunto de dados fechado"));
    d->declared.removeIf([](const FieldDef &def) { return !def.calculated; });
}

// Rows already loaded are not recalculated: the function takes effect at the next load() and, for
// a single row, at post().
void DataSet::setCalcFields(std::function<void(Record &)> calculate)
{
    d->calculate = std::move(calculate);
}

void DataSet::createDataSet()
{
    close();
    d->setFields(d->declared);
    d->state = State::Browse;
    d->rebuild(-1);
}

// An open query is read from the row it stands on, not from its start; a closed one is opened
// here. The query is left open at its end.
void DataSet::load(Query &query)
{
    close();
    if (!query.isOpen())
        query.open();
    QList<FieldDef> defs = query.fieldDefs();
    const int dataFields = int(defs.size());
    // Only the calculated declarations are used, after the query's columns; the ordinary ones give
    // way to what the query returns.
    for (const FieldDef &def : std::as_const(d->declared)) {
        if (def.calculated)
            defs << def;
    }
    d->setFields(defs);
    for (; !query.eof(); query.next()) {
        DataRow row;
        row.values = query.rowValues();
        for (int i = dataFields; i < defs.size(); ++i)
            row.values << QVariant();
        d->recalculate(row.values);
        // Copied after the calculation, so oldValue() also answers for calculated fields.
        row.original = row.values;
        d->rows.push_back(std::move(row));
    }
    d->state = State::Browse;
    d->rebuild(-1);
    // rebuild() clears bof when there are rows; first() sets it, so a loaded set starts at its
    // beginning.
    first();
}

void DataSet::load(Connection &connection, const QString &sql, const QVariantMap &params)
{
    Query query(connection, sql);
    query.bindAll(params);
    load(query);
    query.close();
}

// Drops a pending edit without posting it. Indexes go too, since they hold positions of the old
// columns; declared fields, the calculation and the filter stay for the next load.
void DataSet::close()
{
    d->rows.clear();
    d->view.clear();
    d->buffer.clear();
    d->current = -1;
    d->eof = d->bof = true;
    d->state = State::Inactive;
    d->indexes.clear();
    d->indexName.clear();
    d->fieldNamesIndex = {};
    d->useFieldNamesIndex = false;
}

bool DataSet::isActive() const
{
    return d->state != State::Inactive;
}

DataSet::State DataSet::state() const
{
    return d->state;
}

QList<FieldDef> DataSet::fieldDefs() const
{
    return isActive() ? d->fields : d->declared;
}

bool DataSet::hasField(const QString &name) const
{
    return d->fieldIndex.contains(name.toUpper());
}

// When post() throws, say for a required field without value, the edit stays open and the caller's
// move or search does not happen.
void DataSet::checkBrowse()
{
    if (d->state == State::Inactive)
        throw usage(QStringLiteral("O conjunto de dados está fechado"));
    if (d->state == State::Edit || d->state == State::Insert)
        post();
}

void DataSet::first()
{
    checkBrowse();
    d->current = d->view.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.empty();
}

void DataSet::last()
{
    checkBrowse();
    d->current = int(d->view.size()) - 1;
    d->eof = true;
    d->bof = d->view.empty();
}

// Past the last row only eof changes: with two rows, the second next() sets eof while recNo()
// stays 2 and the last row can still be read. A pending edit is posted first and may move its row
// in the order; the step then starts from the new place.
void DataSet::next()
{
    checkBrowse();
    if (d->current + 1 < int(d->view.size())) {
        ++d->current;
        d->bof = false;
    } else {
        d->eof = true;
    }
}

void DataSet::prior()
{
    checkBrowse();
    if (d->current > 0) {
        --d->current;
        d->eof = false;
    } else {
        d->bof = true;
    }
}

bool DataSet::eof() const
{
    return d->eof;
}

bool DataSet::bof() const
{
    return d->bof;
}

// A row being inserted counts, although the view does not hold it before post().
bool DataSet::isEmpty() const
{
    return d->view.empty() && d->state != State::Insert;
}

int DataSet::recordCount() const
{
    return int(d->view.size());
}

// Counts from 1 in view order; 0 when no row is visible.
int DataSet::recNo() const
{
    return d->current + 1;
}

void DataSet::setRecNo(int recNo)
{
    checkBrowse();
    if (recNo < 1 || recNo > int(d->view.size()))
        throw usage(QStringLiteral("Registro %1 não existe").arg(recNo));
    d->current = recNo - 1;
    d->eof = d->bof = false;
}

// During an edit or insert the buffer answers, so the values just set are seen, while calculated
// fields keep their earlier value until post(). Without a current row the field is null, not an
// error.
Field DataSet::field(const QString &name) const
{
    const int i = d->indexOf(name);
    const FieldDef &def = d->fields[i];
    if (d->state == State::Edit || d->state == State::Insert)
        return Field(def.name, def.type, d->buffer.value(i));
    const int row = d->currentRow();
    return Field(def.name, def.type, row < 0 ? QVariant() : d->rows[size_t(row)].values.value(i));
}

// The value as loaded or last merged, however often the row was posted since. Null for a row being
// inserted, and for a posted new one until mergeChangeLog().
QVariant DataSet::oldValue(const QString &name) const
{
    const int i = d->indexOf(name);
    const int row = d->state == State::Insert ? -1 : d->currentRow();
    return row < 0 ? QVariant() : d->rows[size_t(row)].original.value(i);
}

void DataSet::setValue(const QString &name, const QVariant &value)
{
    const int i = d->indexOf(name);
    if (d->state != State::Edit && d->state != State::Insert)
        throw usage(QStringLiteral("O conjunto de dados não está em edição ou inclusão"));
    if (d->fields[i].calculated)
        throw usage(QStringLiteral("O campo '%1' é calculado").arg(name));
    d->buffer[i] = convertValue(value, d->fields[i]);
}

// The cursor does not move, so cancel() returns to the row it stood on.
void DataSet::append()
{
    checkBrowse();
    d->buffer = QList<QVariant>(d->fields.size());
    d->state = State::Insert;
}

void DataSet::edit()
{
    checkBrowse();
    const int row = d->currentRow();
    if (row < 0)
        throw usage(QStringLiteral("Não há registro para editar"));
    // A copy: the stored row is untouched until post(), which is why cancel() has only the buffer
    // to drop.
    d->buffer = d->rows[size_t(row)].values;
    d->state = State::Edit;
}

void DataSet::post()
{
    if (d->state != State::Edit && d->state != State::Insert)
        return;
    // Checked before anything is stored, so a missing value leaves the buffer and the state as
    // they were and the user can go on editing. Calculated fields are exempt: they are filled only
    // afterwards.
    for (int i = 0; i < d->fields.size(); ++i) {
        const FieldDef &def = d->fields[i];
        if (def.required && !def.calculated && (!d->buffer[i].isValid() || d->buffer[i].isNull()))
            throw usage(QStringLiteral("O campo '%1' precisa ter um valor").arg(def.name));
    }
    d->recalculate(d->buffer);
    int row;
    if (d->state == State::Insert) {
        DataRow r;
        r.values = d->buffer;
        r.original = QList<QVariant>(d->fields.size());
        r.status = RowStatus::Inserted;
        d->rows.push_back(std::move(r));
        row = int(d->rows.size()) - 1;
    } else {
        row = d->currentRow();
        DataRow &r = d->rows[size_t(row)];
        r.values = d->buffer;
        // An inserted row stays Inserted when edited again, since nothing outside knows it yet; it
        // still counts as one change.
        if (r.status == RowStatus::Unchanged)
            r.status = RowStatus::Modified;
    }
    d->buffer.clear();
    d->state = State::Browse;
    // The cursor follows the row to its sorted place. If the filter hides it, the cursor stays at
    // its old position, now on another row.
    d->rebuild(row);
    d->eof = d->bof = d->view.empty();
}

void DataSet::cancel()
{
    if (d->state == State::Edit || d->state == State::Insert) {
        d->buffer.clear();
        d->state = State::Browse;
    }
}

void DataSet::remove()
{
    checkBrowse();
    const int row = d->currentRow();
    if (row < 0)
        throw usage(QStringLiteral("Não há registro para excluir"));
    DataRow &r = d->rows[size_t(row)];
    // The row stays in `rows`, so the other row numbers remain valid. One that was only ever added
    // here becomes Discarded and is no change at all; a loaded one becomes Deleted and counts in
    // changeCount().
    r.status = r.status == RowStatus::Inserted ? RowStatus::Discarded : RowStatus::Deleted;
    // The cursor keeps its position, which now holds the row that followed, or goes to the last
    // row when the final one was removed.
    d->rebuild(-1);
    d->eof = d->bof = d->view.empty();
}

// Counts rows, not edits: a row posted three times is one change, also when it ended with its
// original values.
int DataSet::changeCount() const
{
    int n = 0;
    for (const DataRow &r : d->rows) {
        if (r.status == RowStatus::Modified || r.status == RowStatus::Inserted || r.status == RowStatus::Deleted)
            ++n;
    }
    return n;
}

// Makes the present values the original ones and drops removed rows for good, after which
// changeCount() is 0.
void DataSet::mergeChangeLog()
{
    checkBrowse();
    const int keep = d->currentRow();
    int kept = -1;
    std::vector<DataRow> rows;
    rows.reserve(d->rows.size());
    for (int i = 0; i < int(d->rows.size()); ++i) {
        DataRow &r = d->rows[size_t(i)];
        if (r.status == RowStatus::Deleted || r.status == RowStatus::Discarded)
            continue;
        // Dropping rows renumbers those after them: with row 1 of 0 to 3 deleted, a cursor on row
        // 2 must follow to row 1.
        if (i == keep)
            kept = int(rows.size());
        r.original = r.values;
        r.status = RowStatus::Unchanged;
        rows.push_back(std::move(r));
    }
    d->rows = std::move(rows);
    d->rebuild(kept);
}

// Searches the visible rows from the first, in view order, wherever the cursor stands. Without a
// match the cursor and eof/bof stay as they are.
bool DataSet::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    checkBrowse();
    const QStringList names = splitList(fields);
    if (names.size() != values.size())
        throw usage(QStringLiteral("Locate com %1 campos e %2 valores").arg(names.size()).arg(values.size()));
    QList<int> columns;
    QList<QVariant> wanted;
    for (int k = 0; k < names.size(); ++k) {
        const int i = d->indexOf(names[k]);
        columns << i;
        // Converted to the column's type, so that a key given as text is compared with a number or
        // date column by value.
        wanted << convertValue(values[k], d->fields[i]);
    }
    const bool ci = options.testFlag(LocateOption::CaseInsensitive);
    const bool partial = options.testFlag(LocateOption::PartialKey);
    for (int pos = 0; pos < int(d->view.size()); ++pos) {
        const DataRow &r = d->rows[size_t(d->view[size_t(pos)])];
        bool match = true;
        for (int k = 0; k < columns.size() && match; ++k) {
            const QVariant &have = r.values[columns[k]];
            const QVariant &want = wanted[k];
            // A partial key is a prefix, and only for text: "SIL" finds "SILVA". Keys of other
            // types must match in full, and a null key finds a null value.
            if (partial && want.metaType().id() == QMetaType::QString && !isNull(have))
                match = have.toString().startsWith(want.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
            else
                match = isNull(have) == isNull(want) && compareValues(have, want, ci) == 0;
        }
        if (match) {
            d->current = pos;
            d->eof = d->bof = false;
            return true;
        }
    }
    return false;
}

bool DataSet::locate(const QString &field, const QVariant &value, LocateOptions options)
{
    return locate(field, QVariantList{value}, options);
}

// Defines an index without choosing it; setIndexName() sorts by it. A name already there, in any
// case, is replaced, and if that index is in use the rows take the new order at the next rebuild.
void DataSet::addIndex(const QString &name, const QString &fields, const QString &descFields, bool caseInsensitive)
{
    if (!isActive())
        throw usage(QStringLiteral("O conjunto de dados está fechado"));
    IndexDef index = d->makeIndex(name, fields, descFields, caseInsensitive);
    for (IndexDef &existing : d->indexes) {
        if (existing.name.compare(name, Qt::CaseInsensitive) == 0) {
            existing = index;
            return;
        }
    }
    d->indexes << index;
}

QStringList DataSet::indexNames() const
{
    QStringList names;
    for (const IndexDef &index : d->indexes)
        names << index.name;
    return names;
}

// An empty name returns to storage order. An unknown one throws before anything changes, and the
// current row stays current in the new order.
void DataSet::setIndexName(const QString &name)
{
    checkBrowse();
    if (!name.isEmpty() && !indexNames().contains(name, Qt::CaseInsensitive))
        throw usage(QStringLiteral("Índice '%1' não encontrado").arg(name));
    d->indexName = name;
    d->useFieldNamesIndex = false;
    d->rebuild(d->currentRow());
}

QString DataSet::indexName() const
{
    return d->useFieldNamesIndex ? QString() : d->indexName;
}

void DataSet::setIndexFieldNames(const QString &fields)
{
    checkBrowse();
    // Throws for an unknown field before the switch below, so the former order stays in force. An
    // empty list gives storage order.
    d->fieldNamesIndex = d->makeIndex({}, fields, {}, false);
    d->useFieldNamesIndex = true;
    d->indexName.clear();
    d->rebuild(d->currentRow());
}

QString DataSet::indexFieldNames() const
{
    return d->useFieldNamesIndex ? d->fieldNamesIndex.fieldNames : QString();
}

void DataSet::setFilter(std::function<bool(const Record &)> accept)
{
    // Stored also while filtering is off or the set is closed; it then takes effect with
    // setFiltered() or the next load. When it applies at once, the cursor stays on its row if that
    // is still visible.
    d->filter = std::move(accept);
    if (isActive() && d->filtered) {
        checkBrowse();
        d->rebuild(d->currentRow());
    }
}

// A pending edit is posted under the old setting, before the flag changes. Unlike setFilter(),
// this ends on the first row.
void DataSet::setFiltered(bool filtered)
{
    if (isActive())
        checkBrowse();
    d->filtered = filtered;
    if (isActive()) {
        d->rebuild(d->currentRow());
        first();
    }
}

bool DataSet::isFiltered() const
{
    return d->filtered;
}

} // namespace db

/*
 * Takes rows one at a time, column by column, and hands them to one batch writer per table. The
 * calls run abre, novaLinha, setValue for each column, then grava or descarta; descarrega must
 * follow the last row, since rows still waiting are not inserted before it. A single counter marks
 * the rows of all tables, which lets a refusal be traced back to the earliest bad row even though
 * tables are inserted separately.
 */
#include "import/lotecarga.h"

#include "db/connection.h"
#include "db/error.h"

#include <algorithm>

namespace carga {

namespace {

// A column that was never set holds an invalid QVariant and one set to null a null QVariant; both
// count as having no value.
bool nulo(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

LoteCarga::LoteCarga(db::Connection &conexao)
    : m_conexao(conexao)
{
}

LoteCarga::~LoteCarga() = default;

void LoteCarga::abre(const QString &tabela)
{
    m_temLinha = false;
    const QString nome = tabela.trimmed().toUpper();
    if (m_tabela && m_tabela->table().name == nome)
        return;
    auto &t = m_tabelas[nome];
    if (!t) {
        // The lookup above has already put an empty entry in the hash. It is removed if the table
        // cannot be read, so a later call tries again; `m_tabela` still points to the former
        // table.
        try {
            t = std::make_shared<db::BatchWriter>(m_conexao, nome);
        } catch (...) {
            m_tabelas.remove(nome);
            throw;
        }
        // Raw pointers are enough here: the hash owns each writer through a shared_ptr, so the
        // writer stays put when the hash grows.
        m_ordemTabelas.push_back(t.get());
    }
    m_tabela = t.get();
}

int LoteCarga::indice(const QString &coluna) const
{
    if (!m_tabela || !m_temLinha)
        throw db::Error(db::Error::Kind::Usage, QStringLiteral("Nenhuma linha em edição para o campo '%1'").arg(coluna));
    const int i = m_tabela->column(coluna);
    if (i < 0)
        throw db::Error(db::Error::Kind::FieldNotFound, QStringLiteral("Campo '%1' não encontrado").arg(coluna));
    return i;
}

void LoteCarga::novaLinha(const QString &descricao)
{
    if (!m_tabela)
        throw db::Error(db::Error::Kind::Usage, QStringLiteral("Nenhuma tabela aberta para a linha"));
    // A column is written when it has a value, so that a column with a default keeps it.
    m_linha = db::BatchRow();
    // One slot per column in the order of columns(), which is what makes the index from indice()
    // valid for both lists.
    m_linha.values = QList<QVariant>(m_tabela->columns().size());
    m_linha.name = descricao;
    m_temLinha = true;
}

void LoteCarga::setValue(const QString &coluna, const QVariant &valor)
{
    const int i = indice(coluna);
    const db::FieldDef &def = m_tabela->columns()[i];
    QVariant v = db::convertValue(valor, def);
    // As a data set's text field takes a longer text: cut to the column, so that the database does not
    // refuse the row for it.
    if (def.type == db::FieldType::String && def.size > 0) {
        const QString texto = v.toString();
        // Measured after conversion. With a width of 10, a text of 14 keeps its first 10
        // characters and `cortado` hears 14 and 10; a null or shorter value is left as converted.
        if (texto.size() > def.size) {
            v = texto.left(def.size);
            if (cortado)
                cortado(m_linha.name, m_tabela->table().name, def.name, texto.size(), def.size);
        }
    }
    m_linha.values[i] = std::move(v);
}

db::Field LoteCarga::field(const QString &coluna) const
{
    if (!m_temLinha)
        return db::Field();
    const int i = indice(coluna);
    const db::FieldDef &def = m_tabela->columns()[i];
    return db::Field(def.name, def.type, m_linha.values[i]);
}

void LoteCarga::descarta()
{
    m_temLinha = false;
}

void LoteCarga::grava()
{
    if (!m_temLinha)
        return;
    db::BatchWriter &t = *m_tabela;
    for (int i = 0; i < t.columns().size(); ++i) {
        const db::FieldDef &def = t.columns()[i];
        // Checked while the row is still open, so after this error it can be completed or dropped.
        // It also comes before the all-null test: an empty row is discarded silently just when no
        // column is required.
        if (def.required && nulo(m_linha.values[i]))
            throw db::Error(db::Error::Kind::Usage, QStringLiteral("O campo '%1' precisa ter um valor").arg(def.name));
    }
    m_temLinha = false;
    if (std::all_of(m_linha.values.cbegin(), m_linha.values.cend(), nulo))
        return;
    // Counts across tables, so marks give the file's order between rows of different writers.
    m_linha.mark = ++m_ordem;
    try {
        t.add(std::move(m_linha));
    } catch (const db::RefusedRow &r) {
        recusaPrimeira(r);
    }
}

void LoteCarga::recusa(const db::Error &e, const QString &descricao)
{
    if (recusada)
        recusada(e, descricao);
    throw LinhaRecusada((descricao + QStringLiteral(": ") + e.message()).toStdString());
}

// Each path ends in a throw. If row 2 is refused while row 1 of another table waits, row 1 is
// tried alone: refused, it is the one named; accepted, row 2 is. `antes` points into the writers'
// waiting lists, so these must not change during the loop.
void LoteCarga::recusaPrimeira(const db::RefusedRow &r)
{
    // Rows of other tables that came before it in the file and still wait: the first of them the
    // database refuses is the one to name.
    std::vector<std::pair<db::BatchWriter *, const db::BatchRow *>> antes;
    for (db::BatchWriter *o : m_ordemTabelas)
        for (const db::BatchRow &l : o->waiting())
            if (l.mark < r.mark())
                antes.emplace_back(o, &l);
    std::sort(antes.begin(), antes.end(), [](const auto &a, const auto &b) { return a.second->mark < b.second->mark; });
    for (const auto &[o, l] : antes) {
        try {
            o->insertAlone(*l);
        } catch (const db::Error &e) {
            recusa(e, l->name);
        }
    }
    recusa(r, r.rowName());
}

void LoteCarga::descarrega()
{
    // Tables go in the order they were first opened, not in the file's order, hence the search for
    // an earlier refusal.
    for (db::BatchWriter *t : m_ordemTabelas) {
        try {
            t->flush();
        } catch (const db::RefusedRow &r) {
            recusaPrimeira(r);
        }
    }
}

void LoteCarga::esquece()
{
    for (db::BatchWriter *t : m_ordemTabelas)
        t->clear();
    m_temLinha = false;
}

qint64 LoteCarga::inseridas() const
{
    qint64 n = 0;
    for (const db::BatchWriter *t : m_ordemTabelas)
        n += t->inserted();
    return n;
}

} // namespace carga

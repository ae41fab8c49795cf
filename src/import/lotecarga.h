// The staging row the loader is mapping and the rows waiting to be inserted. Values take their
// column's type as they are set (as a data set converts them); each table's rows wait in a batch of
// their own whatever columns each fills (only a column with a default splits a batch) and go in many
// to a statement (db::BatchWriter), in the caller's transaction, each table's rows in the file's
// order. The data set the loader used before kept every row it had inserted in memory and inserted
// them one at a time.
#pragma once

#include "db/batchinsert.h"
#include "db/field.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace carga {

// A staging row the database refused; its text names the row and gives the database's reason.
struct LinhaRecusada : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

class LoteCarga
{
public:
    explicit LoteCarga(db::Connection &conexao);
    ~LoteCarga();
    LoteCarga(const LoteCarga &) = delete;
    LoteCarga &operator=(const LoteCarga &) = delete;

    // The table the next rows go to (its columns read once per loader). A row being mapped is dropped;
    // the rows waiting stay.
    void abre(const QString &tabela);
    bool aberta() const { return m_tabela != nullptr; }
    // A new row, every column null; `descricao` names it if the database refuses it.
    void novaLinha(const QString &descricao);
    // The value as the column's type takes it: a text longer than a text column is cut to the column's
    // width (read with the table's columns), and `cortado` hears it.
    void setValue(const QString &coluna, const QVariant &valor);
    db::Field field(const QString &coluna) const;
    // The row being mapped is dropped.
    void descarta();
    // The row being mapped joins the rows waiting (a NOT NULL column left null throws, as a data set's
    // post does); a full batch is inserted at once.
    void grava();
    // Every waiting row inserted. A refused row goes to `recusada` and LinhaRecusada is thrown; when
    // rows of several tables wait, the refused row named is the first of the file's order.
    void descarrega();
    // Rows waiting are forgotten (the run is being rolled back).
    void esquece();
    qint64 inseridas() const;

    std::function<void(const db::Error &erro, const QString &descricao)> recusada;
    // A text cut to its column: the row's description, the table and column, the text's length and
    // the column's width.
    std::function<void(const QString &descricao, const QString &tabela, const QString &coluna,
        qsizetype comprimento, int largura)>
        cortado;

private:
    int indice(const QString &coluna) const;
    [[noreturn]] void recusa(const db::Error &e, const QString &descricao);
    // `r` refused, or the first row of the file's order before it that the database refuses.
    [[noreturn]] void recusaPrimeira(const db::RefusedRow &r);

    db::Connection &m_conexao;
    QHash<QString, std::shared_ptr<db::BatchWriter>> m_tabelas;
    std::vector<db::BatchWriter *> m_ordemTabelas;
    db::BatchWriter *m_tabela = nullptr;
    bool m_temLinha = false;
    db::BatchRow m_linha; // its mark: its place among the rows of every table
    qint64 m_ordem = 0;
};

} // namespace carga

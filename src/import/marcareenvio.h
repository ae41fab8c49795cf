// Re-send marks on the entity's own registers: REENVIO the month (1 to 12, an integer) and
// TIPOREENVIO "INCLUSAO" or "ALTERACAO", on eight register tables. One statement per action, at once,
// on the main connection; month, status and keys bound.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace db {
class Connection;
class DataSet;
}

class MarcaReenvio
{
public:
    struct Tipo
    {
        const char *item;        // COMBOTIPO text
        const char *tabela;
        QStringList chave;       // key columns of the table
        QStringList campos;      // the same key as the grid's fields
        const char *substantivo; // in the "add all" question
        const char *selecao;     // the grid's query (":MES" the month)
    };
    static const std::vector<Tipo> &Tipos();
    static const QStringList &Meses();  // "Janeiro" to "Dezembro": month = item + 1
    static const QStringList &Status(); // displayed items of cbTipo
    static QString ValorStatus(int item); // "INCLUSAO", "ALTERACAO"

    explicit MarcaReenvio(db::Connection &conexao) : m_conexao(conexao) { }

    void Selecao(db::DataSet &grade, int tipo, int mes);
    // One row by its key (values in the order of `chave`); every row of the type (commitments only
    // when they reach the re-send file).
    void Marca(int tipo, const QVariantList &chave, int mes, const QString &status);
    void MarcaTodos(int tipo, int mes, const QString &status);
    // The key of the grid's current row, or empty when it has none (a blank key).
    static QVariantList ChaveDaGrade(const db::DataSet &grade, int tipo);
    void Desmarca(int tipo, const QVariantList &chave);
    // Every mark of the month shown; the other months keep theirs.
    void DesmarcaMes(int tipo, int mes);

private:
    static const Tipo &tipo(int t);
    db::Connection &m_conexao;
};

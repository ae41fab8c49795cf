// Re-send marks of the planning registry: REENVIO 'S' (and TIPOREENVIO "I" or "A" where the table has
// it) on programs, actions, laws and indicators; the re-send registry writes exactly the marked rows.
// One statement per action, at once, on the main connection; keys and status bound.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace db {
class Connection;
class DataSet;
}

class MarcaReenvioPlanejamento
{
public:
    enum { Programas, Acoes, Legislacao, Indicadores };

    struct Tipo
    {
        const char *item;        // COMBOTIPO text
        const char *tabela;
        QStringList chave;       // key columns of the table
        QStringList campos;      // the same key as the list's fields
        bool temStatus;          // TIPOREENVIO is marked too
        const char *selecao;     // the list of marked records
    };
    static const std::vector<Tipo> &Tipos();
    static const QStringList &Status();  // displayed items of cbTipo
    static QString ValorStatus(int item); // "I", "A"
    // The "add every record" question for a type and the status text shown.
    static QString PerguntaTodos(int tipo, const QString &status);

    explicit MarcaReenvioPlanejamento(db::Connection &conexao) : m_conexao(conexao) { }

    void Selecao(db::DataSet &lista, int tipo);
    // One record by its key (values in the order of `chave`).
    void Marca(int tipo, const QVariantList &chave, const QString &status);
    // Every row of the type's table, also those the list does not show.
    void MarcaTodos(int tipo, const QString &status);
    // The key of the list's current row, or empty when it has none (a blank key).
    static QVariantList ChaveDaLista(const db::DataSet &lista, int tipo);
    void Desmarca(int tipo, const QVariantList &chave);
    void DesmarcaTodos(int tipo);

private:
    static const Tipo &tipo(int t);
    db::Connection &m_conexao;
};

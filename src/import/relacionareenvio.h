// Marks for re-sending on the staging tables of other entities: REENVIO holds the month code "01" to
// "13" of the row chosen by its key CODIGO, or null. Every statement runs at once on the main
// connection, with the month, the key and the search text bound.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class Connection;
class DataSet;
}

class RelacionaReenvio
{
public:
    struct Tipo
    {
        const char *item;
        const char *tabela;
    };
    // The items of COMBOTIPO and the staged table of each.
    static const std::vector<Tipo> &Tipos();
    // The items of RzMes; the code is the position + 1, two digits ("13" for "Encerramento").
    static const QStringList &Meses();
    static QString CodigoMes(int item);

    explicit RelacionaReenvio(db::Connection &conexao) : m_conexao(conexao) { }

    // The rows of the type's table marked for the month, of every entity, by EXERC and MES.
    void Marcados(db::DataSet &lista, int tipo, int mes);
    // The columns offered for the search, by name, without the staging ones.
    QStringList Campos(int tipo);
    // Every row of the table, or those whose column contains the text (as typed) when both are given.
    void Pesquisa(db::DataSet &lista, int tipo, const QString &campo = {}, const QString &texto = {});
    // Marks (or moves the mark of) one row; clears the mark of one row.
    void Marca(int tipo, const QVariant &codigo, int mes);
    void Desmarca(int tipo, const QVariant &codigo);

private:
    static QString tabela(int tipo);
    db::Connection &m_conexao;
};

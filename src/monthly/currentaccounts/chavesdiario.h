// Where the marked accounts' journal rows of the run lie: one reading of the entity's journal up to
// the period's end gives each account the record keys of its rows, before the period and within it.
// A tag whose rows are few then names them, and its statements fetch just those records instead of
// walking the journal's date range each time (the journal has no index on its account column).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

class ChavesDiario
{
public:
    // The rows of `entidade` dated up to `fim`, split at `inicio`, of the accounts some tag marks.
    static ChavesDiario le(db::Connection &c, int entidade, const QDate &inicio, const QDate &fim);

    enum class Trecho { Antes, Periodo, Ate }; // before `inicio`, from `inicio` to `fim`, up to `fim`

    // The rows of `contas` in the stretch: none (the statement would return nothing), or the
    // condition naming them ("" when there are more than Limite, or the records could not be told).
    struct Recorte
    {
        bool nenhuma = false;
        QString condicao;
    };
    Recorte recorte(const QStringList &contas, Trecho t, const QString &tabela = QStringLiteral("CONDIA_TCE")) const;

    // "AND <tabela>.RDB$DB_KEY IN (x'...', ...) " naming the records (at most Limite).
    static QString naLista(const QList<QByteArray> &registros, const QString &tabela = QStringLiteral("CONDIA_TCE"));

    // Rows a statement names at most: the longest list the database takes in one IN.
    static constexpr int Limite = 1500;

private:
    struct Conta
    {
        QVector<quint64> antes, periodo;
    };
    QHash<QString, Conta> m_contas; // by account, as the database compares it
    // A record key of another length (the journal a view over several tables): no statement is limited.
    bool m_desconhecidas = false;
};

// Where the marked accounts' journal rows of the run lie: one reading of the entity's journal up to
// the period's end gives each account the record keys of its rows, before the period and within it.
// A tag whose rows are few then names them, and its statements fetch just those records instead of
// walking the journal's date range each time (the journal has no index on its account column).
// The same reading can also sum the openings of the tags that group plain journal columns, and tell
// which tags have no row with an empty key in the period, so those statements need not run at all.
#pragma once

#include "db/money.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <optional>

namespace db {
class Connection;
}

class ChavesDiario
{
public:
    enum class Trecho { Antes, Periodo, Ate }; // before `inicio`, from `inicio` to `fim`, up to `fim`

    // What a tag asks of the reading: its opening, the rows before `inicio` that the opening's filter
    // takes, grouped by the journal columns `colunas` (named `nomes` in the groups); and, when
    // `vazios` names journal columns, whether a row of the period has any of them null.
    struct Leitura
    {
        const void *origem = nullptr; // what asks (the tag's definition), the key of what is read
        int tag = 0;
        QStringList colunas, nomes;
        QStringList vazios;
        // Also its movement, the rows of the request's `movimento` stretch that the same filter takes,
        // grouped alike.
        bool movimento = false;
    };
    // A total of the journal checks: the rows whose account starts with one of `prefixos`, whose IE
    // is at most `ieMaximo` and (when set) dated from `desde`.
    struct Total
    {
        QStringList prefixos;
        int ieMaximo = 0;
        QDate desde;
    };
    // Its sums, and whether some row had a credit and a debit that were not null (else the
    // database's difference of the two SUMs is null).
    struct Somas
    {
        db::Money credito, debito;
        bool comCredito = false, comDebito = false;
    };
    struct Pedido
    {
        QString filtro; // the opening's filter, " AND ..." on the journal's own columns
        QVariantMap parametros; // the values it names
        QList<Leitura> leituras;
        // The journal's preparation: a test of every row of the entity on its `colunasPreparo` (their
        // values in that order); the reading keeps the records of the rows it takes (at most one past
        // Limite). A test that cannot tell for some row (nullopt) leaves the preparation to its own
        // statement.
        QStringList colunasPreparo;
        std::function<std::optional<bool>(const QVariantList &)> preparo;
        QList<Total> totais;
        // The revenue-code rewrite: the rows of the accounts carrying one of `marcasReceita` ("(4)")
        // whose CODRE holds a point or a tenth character that is not a blank.
        QStringList marcasReceita;
        // The stretch of the movements (Periodo or Ate); none: no movement is asked.
        std::optional<Trecho> movimento;
    };
    // Such a row, as the rewrite reads it: once per chart row of its account that carries a mark.
    struct Receita
    {
        int sequencia = 0;
        QString codigo;
    };

    // The rows of `entidade` dated up to `fim`, split at `inicio`, of the accounts some tag marks
    // (a tag's accounts are the chart's accounts whose ESPECIFIC holds "(n)").
    static ChavesDiario le(db::Connection &c, int entidade, const QDate &inicio, const QDate &fim,
        const Pedido &pedido = Pedido());

    // The rows of `contas` in the stretch: none (the statement would return nothing), or the
    // condition naming them ("" when there are more than Limite, or the records could not be told).
    struct Recorte
    {
        bool nenhuma = false;
        QString condicao;
    };
    Recorte recorte(
        const QStringList &contas, Trecho t, const QString &tabela = QStringLiteral("CONDIA_TCE")) const;

    // "AND <tabela>.RDB$DB_KEY IN (x'...', ...) " naming the records (at most Limite).
    static QString naLista(
        const QList<QByteArray> &registros, const QString &tabela = QStringLiteral("CONDIA_TCE"));

    // Rows a statement names at most: the longest list the database takes in one IN.
    static constexpr int Limite = 1500;

    // The tag's opening as its grouped statement returns it: one map per group, the group's values
    // under their names (as the first row of the group holds them) and the sums as CREDI and DEBIT;
    // none when it was not read, no longer holds or was taken (a tag takes it once).
    std::optional<QList<QVariantMap>> tomaAbertura(const void *origem);
    // The tag's movement likewise, its groups sorted by their values in turn as the database sorts
    // them under a binary collation; none also when two rows of a group hold texts that differ (in
    // trailing blanks), of which the statement returns one.
    std::optional<QList<QVariantMap>> tomaMovimento(const void *origem);
    // Whether a row of the tag's accounts in the period has one of its `vazios` null; none when not read.
    std::optional<bool> temVazios(const void *origem) const;
    // The chart's accounts whose ESPECIFIC holds "(tag)", as CONPLA_TCE.BALCO reads, in the chart's
    // order; none when the chart was not read with the journal, held an ESPECIFIC that is not plain
    // ASCII (a collation could match the marker's digits otherwise), or no longer holds.
    std::optional<QStringList> contasDaMarca(int tag) const;
    // The run wrote journal column `coluna` (empty: any column, or any table, as the suite's
    // procedures may): what was read of it no longer holds.
    void esquece(const QString &coluna = QString());
    // The request's total `i`; none when it was not read, could not be told or no longer holds.
    std::optional<Somas> total(qsizetype i) const;
    // The rows the request's `marcasReceita` takes, in the reading's order; none when it was not asked,
    // a code was not text, or the rows no longer hold.
    const std::optional<QList<Receita>> &receitas() const { return m_receitas; }
    // With `marcasReceita`: the codes of every row read that are not null and do not start with "9",
    // each once; none when a code was not text, held more than digits, points and blanks (a collation
    // could compare it otherwise), or no longer holds.
    const std::optional<QStringList> &codigosReceita() const { return m_codigosReceita; }
    // The journal rows this reading did not take, as " AND (...)" on table `tabela`; `parametros`
    // gains the values it names.
    QString foraDaLeitura(const QString &tabela, QVariantMap &parametros) const;
    // The records of the rows the request's `preparo` takes; none when it was not asked or could not tell.
    const std::optional<QList<QByteArray>> &preparo() const { return m_preparo; }

private:
    struct Lido
    {
        QStringList colunas, vazios;
        std::optional<QList<QVariantMap>> abertura, movimento;
        std::optional<bool> vazio;
    };
    void leLinhas(db::Connection &c, int entidade, const QDate &inicio, const QDate &fim,
        const QSet<QString> &marcadas, const Pedido &pedido, const QHash<QString, QVector<int>> &porConta,
        const QHash<QString, int> &receitas);
    // Its steps: the statement, each row's decoding and grouping, and the hand-over of what was read.
    struct Selecao;
    struct Leitor;
    void entrega(Leitor &l, int entidade, const QDate &fim);
    // The part of what `origem` asked, handed over once.
    std::optional<QList<QVariantMap>> toma(const void *origem, std::optional<QList<QVariantMap>> Lido::*parte);
    QHash<const void *, Lido> m_lidos; // by origin
    std::optional<QList<QByteArray>> m_preparo;
    QList<std::optional<Somas>> m_totais;
    std::optional<QList<Receita>> m_receitas;
    std::optional<QStringList> m_codigosReceita;
    std::optional<QList<QPair<QString, QString>>> m_plano; // the marked chart rows: BALCO, ESPECIFIC
    int m_entidade = 0;
    QDate m_fim;

    struct Conta
    {
        QVector<quint64> antes, periodo;
    };
    QHash<QString, Conta> m_contas; // by account, as the database compares it
    // A record key of another length (the journal a view over several tables): no statement is limited.
    bool m_desconhecidas = false;
};

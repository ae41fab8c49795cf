// The database work of the reconciliation accounts form: the two lists of bank accounts of an entity
// and month (available, and selected or sent), the movement rule, adding with the previous-month
// rule, removing and unblocking. Every change is written at once.
#pragma once

#include "shell/clientdataset.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

class ContasConciliacao
{
public:
    // `mes` is "01".."12"; the year is MEXER of the entity row.
    ContasConciliacao(db::Connection &conexao, const QString &entidade, const QString &mes);

    QString ENTIDADE;
    QString MES;
    int ano = 0;
    QDate inicio;   // DTINICIO
    QDate fim;      // DTFIM
    QDate anterior; // DTANTERIOR
    bool contaTce = false; // CADCLI.CONTATCE "S": the court's agency and account are shown

    static QString Texto(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

    // Opens both lists: available accounts (computed POSSUI_PENDENCIAS, SALDO_BANCO, SALDO_CONTABIL)
    // and the month's accounts (computed SITUACAO); `movimento` applies the movement rule.
    void abre(ClientDataSet &disponiveis, ClientDataSet &doMes, bool movimento);

    // The movement rule of an account for month m between `inicioPeriodo` and `fimPeriodo`.
    bool temMovimento(const QString &conta, int m, const QDate &inicioPeriodo, const QDate &fimPeriodo);
    // False when the previous month had movement or pending items and was not sent.
    bool mesAnteriorOk(const QString &conta, const QDate &abertura);
    // A detail with a court account beginning "114" and a positive balance up to the month.
    bool detalhe114(const QString &conta);
    void adiciona(const QString &conta);
    void remove(const QString &conta);
    // Every selection ("S") of the month, of every entity.
    void removeTodas();
    // False (nothing changed) when the account was sent in a later month.
    bool desbloqueia(const QString &mes, const QString &conta);

private:
    QString filtroLista(bool disponivel, bool movimento) const;
    QList<QPair<int, db::Money>> saldos(const QDate &d, const QString &conta);

    db::Connection &m_con;
    bool m_agrupa = false;
    int m_empresaCadcli = 0;
};

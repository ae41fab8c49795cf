// The consistency check on fresh fixture databases: the exercise database with the demo's schemas and
// the check's budget-execution columns, a CADCLI row (SP 2024 unless a test says otherwise), three
// entities, and month balances written straight into CONPLA_TCE_MES.
#pragma once

#include "balance/rollup/tdmbalancetetreska.h"
#include "balance/rules/validacaobalancete.h"
#include "db/money.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>

class ValidacaoTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    ValidacaoTest();
    ~ValidacaoTest() override;

    // The client's state and exercise, before the first module call.
    void cliente(const QString &uf, int ano);
    TDmBalanceteTRESKA &balancete();
    // Another client for the next run: the modules made anew, CADCLI and the listed tables emptied.
    void reinicia(const QString &uf, int ano, const QStringList &esvazia = {});

    // A chart account; analytic unless `tipo` says otherwise.
    void conta(const QString &balco, const QString &dc = QStringLiteral("D"), const QString &grupo = QStringLiteral("P"),
        const QVariantMap &outros = {});
    // A month row: the final balance is the opening plus debits less credits.
    void saldo(int mes, int ug, const QString &balco, double inicial, double debito, double credito,
        const QVariant &isf = QStringLiteral("F"));
    // A month row whose final balance is `final` with no movement.
    void final_(int mes, int ug, const QString &balco, double final);
    void lanca(const QVariantMap &valores);

    // One run of kind 0 for entity 1 with the entity panel shown.
    bool roda(int mes, int tipo = 0, const QString &entidade = QStringLiteral("1"), bool origemExtra = false);
    // The lines of the last run that start with a text.
    bool tem(const QString &inicio) const;
    int conta_(const QString &inicio) const;
    // Whole lines; a QString parameter so that literals are read as UTF-8.
    bool temLinha(const QString &linha) const { return memo.contains(linha); }
    qsizetype indice(const QString &linha) const { return memo.indexOf(linha); }
    qsizetype ultimoIndice(const QString &linha) const { return memo.lastIndexOf(linha); }
    // A run context for the comparison routines alone.
    std::unique_ptr<ValidacaoBalancete> contexto(int mes);

    QStringList memo;
    std::unique_ptr<TDmBalanceteTRESKA> m_balancete;
    int m_sequencia = 0;
    QString m_uf = QStringLiteral("SP");
    int m_ano = 2024;
    bool m_clienteGravado = false;
};

inline QVariant V(double v)
{
    return QVariant::fromValue(db::Money::fromDouble(v));
}

// The schemas of the exercise database: the demo's list and the check's own.
QStringList esquemasValidacao();

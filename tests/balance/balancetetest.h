// A main data module with the chart model and the balance-sheet module on fresh fixture databases:
// the exercise database (shell and balance schemas) with a CADCLI row of SP 2024, three entities and
// a small court chart of six levels, and a chart-of-accounts database (pcasp schemas).
#pragma once

#include "balance/rollup/tdmbalancetetreska.h"
#include "db/money.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>

class BalanceteTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    BalanceteTest();
    ~BalanceteTest() override;

    // Makes DM and the balance module (after the rows a test adds first).
    TDM &dm();
    TDmBalanceteTRESKA &balancete();

    // Summary accounts for every code but the last, which is analytic with the default indicator
    // `isf` (empty: none); N1..Nk of each are the codes down to itself.
    void cadeia(const QStringList &codigos, const QString &isf);
    void lanca(int ug, const QString &balco, const QDate &data, int ie, double debito, double credito,
        const QVariant &isf = {});
    // A row of CONPLA_TCE_MES as stored: SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL; empty when missing.
    QList<db::Money> linha(int mes, int ug, const QString &balco, const QString &isf);
    qint64 linhas(int mes, const QString &where = QStringLiteral("1 = 1"));

    std::unique_ptr<TDmBalanceteTRESKA> m_balancete;
    int m_sequencia = 0;
};

// The chain 1 → 11 → 111 → 1111 → 11111 → 111110100 written as nine-digit codes.
QStringList cadeiaPadrao(const QString &analitica);

inline db::Money M(double v)
{
    return db::Money::fromDouble(v);
}

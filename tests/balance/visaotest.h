// The balance view and print on fresh fixture databases: the exercise database of SP 2021 with two
// entities, the group 5 of entity 1 and four court accounts (the payroll and bank accounts carry current
// accounts), the chart database, scripted answers and a balance module printing to a temporary PDF.
#pragma once

#include "balance/rollup/tdmbalancetetreska.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

class VisaoTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    VisaoTest();
    ~VisaoTest() override;

    void conta(const QString &balco, const QString &tipo, const QString &dc, const QString &titulo,
        const QString &especific, int tag);
    void mes(
        int periodo, int ug, const QString &balco, double si, double d, double c, const QString &isf = "F");
    void lanca(int ug, const QString &balco, const QDate &data, double d, double c, int tag,
        const QVariantMap &extra = {});
    // Creditor JOAO, chosen for the detail on the payroll account, with a February credit of 60.
    void credorNaFolha();
    // The module, made once after the rows a test adds first (as the start-up makes the one module).
    TDmBalanceteTRESKA &modulo();

    QList<QPair<QString, int>> respostas;
    ScopedDialogAnswerer m_respondedor;
    QTemporaryDir pasta;
    std::unique_ptr<TDmBalanceteTRESKA> m_modulo;
    int m_seq = 0;
};

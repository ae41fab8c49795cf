// Chart-model tests on one pair of fixture databases per test suite: the exercise database with every
// schema the demo has (the ledger columns of all state layouts included) and a chart database, read
// through a query service of their own, so each test makes models of any state and exercise cheaply.
#pragma once

#include "balance/chart/ipcaspdataaccess.h"
#include "balance/chart/tpcasp.h"
#include "support/fixturedatabase.h"

#include <gtest/gtest.h>

#include <memory>

class ChartFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A model of that state and exercise; its chart state is its own unless ESTADOS_PCASP says otherwise.
    static std::unique_ptr<TPCASP> modelo(const QString &uf, const QString &ano, const QString &cnpjFonteMG = {});
    // Runs the statement on the exercise database (on empty tables): a bad fragment fails here with
    // the driver's message.
    static ::testing::AssertionResult roda(const QString &sql);

public:
    static fixture::Database *base;
    static fixture::Database *plano;
};

// A main data module on fresh fixture databases: the exercise database (shell schema) with one
// CADCLI row of SP 2024 and three entities, and a chart-of-accounts database (pcasp schema) that
// serves as both chart connections.
#pragma once

#include "shell/tdm.h"
#include "support/fixturedatabase.h"

#include <gtest/gtest.h>

#include <memory>

class DmTest : public ::testing::Test
{
protected:
    DmTest();
    ~DmTest() override;

    // Makes DM over the fixtures (after the rows a test adds to the fixtures first).
    TDM &dm();

    fixture::Database base;
    fixture::Database plano{{QStringLiteral("pcasp")}};
    std::unique_ptr<TDM> m_dm;
};

// The date a lock column of an entity holds, "dd.MM.yyyy", empty for null.
QString travaDe(fixture::Database &base, const char *coluna, int empresa);

// A main data module on fresh fixture databases: the exercise database (shell schema) with one
// CADCLI row of SP 2024 and three entities, and a chart-of-accounts database (pcasp schema) that
// serves as both chart connections.
#pragma once

#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

class DmTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    DmTest();

    // Makes DM over the fixtures (after the rows a test adds to the fixtures first).
    TDM &dm();
};

// The date a lock column of an entity holds, "dd.MM.yyyy", empty for null.
QString travaDe(fixture::Database &base, const char *coluna, int empresa);

// The planning data module on a fresh exercise database of 2021 holding the fixture plan 2018-2021
// (data/plano2021.sql): laws, programs, actions, indicators, revenue, budget lines and alterations.
#pragma once

#include "planning/tdminicial.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

class PlanejamentoTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    PlanejamentoTest();
    ~PlanejamentoTest() override;

    // The module (made at the first call, after the rows a test adds), its summary row open.
    TdmInicial &dm();
    // Runs an SQL statement on the fixture database (test set-up only).
    void exec(const QString &sql);

    // The values of a field over every row of a set, in its order, as text.
    static QStringList coluna(ClientDataSet *cds, const QString &campo);
    static double soma(ClientDataSet *cds, const QString &campo);
    // A field of the module's summary row.
    static double sumario(TdmInicial &m, const char *campo) { return m.Sumario->field(QLatin1String(campo)).asDouble(); }
    // Moves to the row whose `campo` is `valor`; fails the test when there is none.
    static void vaiPara(ClientDataSet *cds, const QString &campo, const QVariant &valor);

    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
    std::unique_ptr<TdmInicial> m_inicial;
};

// A main data module on a fresh exercise database with the pension-scheme and annual tables: entity
// row of SP (exercise chosen per test), three entities, answered dialogs and an audit log.
#pragma once

#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include <memory>

class TdmLog;

class AnualTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    explicit AnualTest(int exercicio = 2021);
    ~AnualTest() override;

    TDM &dm();
    // The texts of the boxes shown since the test began (or since the last clear).
    QStringList caixas() const;
    QString ultimaCaixa() const;

    // An investment of kind "C" with every required column, and its six parties (when asked).
    void insereFundo(int codfi, int codTce, int empresa, const QString &cnpj, int rendafixa = 207, bool partes = true);

    // One journal entry; `catec` the entry's economic category, when it has one.
    void lanca(int ug, const char *balco, double debito, double credito, int ie, const QDate &data,
        const char *catec = nullptr);

    int exercicio;
    // Yes to every question unless a test says otherwise.
    int resposta = Dlg::ResultYes;
    std::unique_ptr<ScopedDialogAnswerer> respostas;
    std::unique_ptr<TdmLog> log;
};

// Makes a database file of the previous exercise, PLAV<ano>.FDB in `pasta`, from schema scripts.
void criaBaseAnterior(const QString &pasta, int ano, const QStringList &scripts,
                      const std::function<void(db::Connection &)> &dados);

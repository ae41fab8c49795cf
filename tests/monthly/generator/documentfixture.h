// A monthly data module over a fresh exercise database (shell, ui, balance, monthly, pension and
// reconciliation scripts) with the run state of entity 1, a fixed creation date and an output folder
// of its own; files are compared byte for byte with golden files, the version line masked.
#pragma once

#include "monthly/generator/tdmmensais.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <memory>

class DocumentFixture : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    DocumentFixture();
    ~DocumentFixture() override;

    // The data module of a run of `mes` (1 to 12) in exercise `ano`; DM is made on first use.
    TdmMensais &mensais(int mes, int ano = 2021);
    // The output file's bytes; empty when it is missing.
    QByteArray arquivo(const QString &nome) const;
    bool existe(const QString &nome) const;
    // Compares the output file with tests/monthly/generator/data/<golden>; on a difference the file is
    // copied into the working folder for review. Also checks that libxml2 reads it.
    void expectGolden(const QString &nome, const QString &golden) const;
    // The lines the run logged, and the texts of the boxes shown.
    QStringList log() const;
    QStringList caixas() const;

    QTemporaryDir saida;
    ScopedDialogAnswerer respostas{Dlg::ResultOk};
    QPlainTextEdit memo;
    QTreeWidget arquivos;
    QLabel rotulo;
    std::unique_ptr<TdmMensais> m_mensais;
};

// Whether libxml2 reads the bytes as a well-formed document.
bool bemFormado(const QByteArray &bytes);

// The monthly data module ready for the current-account document on fresh fixture databases: one
// entity of SP 2024 with its journal lock at year end, a chart with tagged accounts, the form's log,
// file list and part boxes, a fixed clock, permissive application-code checks and scripted answers.
#pragma once

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tdmmensais.h"

#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <array>
#include <memory>

class CorrentesTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    CorrentesTest();
    ~CorrentesTest() override;

    // Data module set for month `mes` (1 to 14) of the isolated package of entity 1.
    TdmMensais &dm(int mes);
    // Runs the document for month `mes` with the part boxes given (all seven when empty).
    bool gera(int mes, std::initializer_list<int> partes = {});

    // A chart account with its tags ("(1)") and normal side; `fixa` marks it non-invertible.
    void conta(const char *balco, const char *especific, const char *dc, bool fixa = false);
    // A journal posting of entity 1 with extra columns.
    void lanca(const char *balco, const QDate &data, int ie, double debito, double credito, QVariantMap extra = {});

    // Revenue of entity 1 collected in the accounting module (one revenue sheet).
    void receitaArrecadada(const QDate &data, double valor);

    QStringList log() const;
    QStringList perguntas() const;
    QString nomeArquivo(int mes, int parte) const;
    // The file with the version line made fixed; empty when missing.
    QByteArray arquivo(const QString &nome) const;
    void confereGolden(const QString &nome, const QString &golden);
    qint64 linhas(const char *tabela, const QString &where = {});

    QTemporaryDir saida;
    std::unique_ptr<TdmMensais> m_mensais;
    std::unique_ptr<QPlainTextEdit> memo;
    std::unique_ptr<QTreeWidget> lista;
    std::array<std::unique_ptr<QCheckBox>, 7> caixas;
    QList<QPair<QString, int>> respostas; // start of a question's text, answer
    std::unique_ptr<ScopedDialogAnswerer> m_respondedor;
    ConstrutoresMensais m_anteriores;
    int m_sequencia = 0; // of the test's postings, so that each test numbers them alike
};

// A monthly data module ready to build the accounting documents on fresh fixture databases: the
// exercise database (shell, ui, balance, monthly and registers scripts) with a CADCLI row of SP 2024 and
// three entities, the chart-of-accounts database, the form's log and file list, a fixed clock, the
// balance roll-up installed, and scripted dialog answers.
#pragma once

#include "monthly/generator/tdmmensais.h"

#include "db/money.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

class ContabeisTest : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    // `maisEsquemas`: schema scripts of the exercise database besides the accounting ones.
    explicit ContabeisTest(const QStringList &maisEsquemas = {});
    ~ContabeisTest() override;

    // Makes DM and the data module (after the rows a test adds first), set for month `mes` (1 to 14)
    // of the isolated package of entity 1, the output folder a temporary one.
    TdmMensais &dm(int mes = 5);
    // Package kind: 0 isolated, 1 joint.
    void pacote(int tipo);

    // Answers by the start of a question's text; unlisted questions get No.
    void responde(const QString &inicio, int resultado) { m_respostas.append({ inicio, resultado }); }
    QStringList perguntas() const;
    QStringList log() const;

    // The file's bytes with the version line of the comment block made fixed; empty when missing.
    QByteArray arquivo(const QString &nome) const;
    // Whether the output file is there at all (an empty file is not a missing one).
    bool existe(const QString &nome) const;
    // Compares the file with the golden bytes (a missing golden file fails; TRESKA_UPDATE_GOLDEN set
    // writes it next to the test's data) and parses it with libxml2.
    void confereGolden(const QString &nome, const QString &golden);

    static db::Money M(double v) { return db::Money::fromDouble(v); }
    QVariant V(double v) { return QVariant::fromValue(M(v)); }
    // A journal row of entity 1 on `data` (account 111110100, a debit of 1): what marks a register as
    // used that month; `colunas` add to it or replace its values.
    void lanca(const QDate &data, const QVariantMap &colunas);

    QTemporaryDir saida;
    std::unique_ptr<TdmMensais> m_mensais;
    std::unique_ptr<QPlainTextEdit> memo;
    std::unique_ptr<QTreeWidget> lista;
    QList<QPair<QString, int>> m_respostas;
    std::unique_ptr<ScopedDialogAnswerer> m_respondedor;
    int m_seqDiario = 0;
};

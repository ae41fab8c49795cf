// The monthly data module on fresh fixture databases: the exercise database (shell, ui and monthly
// schemas) with one CADCLI row and three entities, a chart database, a configuration folder with
// TRESKA.INI, the form's controls for the run to drive, recording builders and scripted dialog answers.
#pragma once

#include "monthly/generator/construtoresmensais.h"
#include "monthly/generator/tdmmensais.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class MensaisTest : public ::testing::Test, public fixture::MainDataModule
{
public:
    static inline const QString Cnpj = QStringLiteral("12.345.678/0001-95");

    MensaisTest();
    ~MensaisTest() override;

    // Writes TRESKA.INI with these keys in the client's section (an empty map writes no file).
    void escreveIni(const std::map<QString, QString> &chaves);
    // The main and the monthly data module (made at first call, after the rows a test added).
    TdmMensais &dm();
    // A run of month index `mes` for entity 1, isolated unless `tipo` says otherwise, with the items.
    void preparaRun(int mes, int tipo, std::initializer_list<int> itens);

    // Every builder records its name; `falhas` maps a name to the log line it writes and returns false
    // with (an empty line: returns false without logging). A builder named in `gravam` first writes
    // "<name>.XML" into the output folder through the run's writer.
    void instalaConstrutores();
    QStringList chamadas;
    std::map<QString, QString> falhas;
    QStringList gravam;
    std::function<void(const QString &nome)> durante; // runs inside each builder

    // Answers: the first scripted prefix a dialog's text starts with gives the result; Yes otherwise.
    std::map<QString, int> respostas;
    QStringList textos() const;
    bool perguntou(const QString &prefixo) const;

    QString saida() const { return m_config.path() + QStringLiteral("/saida"); }
    QString travaDe(int empresa) const;
    qint64 descritores(const QString &where = {}) { return base.count(QStringLiteral("DESCRITOR"), where); }

    QTemporaryDir m_config;
    std::unique_ptr<TdmMensais> m_mensais;
    ConstrutoresMensais m_anteriores;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;

    QLabel lbl;
    QTreeWidget lista;
    QPlainTextEdit memo;
    QTabWidget abas;
    QPushButton gerar;
};

// A second, independent fixture inside one test (a table of cases that each break something else).
struct CenarioMensal final : MensaisTest
{
    void TestBody() override { }
};

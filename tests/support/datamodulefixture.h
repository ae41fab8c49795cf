// The main data module on fresh fixture databases: an exercise database and a chart database made from
// schema scripts (the chart one serves as both chart connections), and TDM opened on them on demand.
#pragma once

#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

namespace fixture {

// The data module's settings for an exercise file and a chart file (both chart connections), through
// the test server when there is one.
ConfiguracaoBanco configuracao(const Database &exercicio, const Database &plano, int year);
// The same for the files at those paths, as a process of its own opens them (ProcessoFilho).
ConfiguracaoBanco configuracao(const QString &exercicio, const QString &plano, int year);

// Scripted answers of a run's boxes: a box whose text starts with a listed prefix gets its answer,
// any other No where offered, else OK. The list is read at each box, so a test may change it.
DialogService::Answerer respostasPorPrefixo(const QList<QPair<QString, int>> *respostas);

class MainDataModule
{
public:
    // Script names under tests/fixtures/schema, run in this order on each database.
    MainDataModule(const QStringList &exerciseScripts, const QStringList &chartScripts);
    ~MainDataModule();
    MainDataModule(const MainDataModule &) = delete;
    MainDataModule &operator=(const MainDataModule &) = delete;

    // TDM of exercise `year`, made at the first call (after the rows a test adds first).
    TDM &mainModule(int year = 2024);

    Database base;
    Database plano;
    std::unique_ptr<TDM> m_dm;
};

} // namespace fixture

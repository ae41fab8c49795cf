// The procurement generators over a fresh exercise database: entity 1 with its court code, helpers that
// add procurements (a complete, valid one by default, with items, quotations, bidders and the details
// of the general document), a fixed clock, an output folder, and the generated files read back.
#pragma once

#include "procurement/generator/geradorbase.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVariantMap>

// What a generation run reads besides the database, for as long as it lives: TRESKA.INI in a folder
// of its own with the municipality code and the output folder of 2021, the client's CNPJ and the
// run's entity 1. Everything is put back as it was.
class ConfiguracaoExecucao
{
public:
    explicit ConfiguracaoExecucao(const QString &pastaSaida);
    ~ConfiguracaoExecucao();
    ConfiguracaoExecucao(const ConfiguracaoExecucao &) = delete;
    ConfiguracaoExecucao &operator=(const ConfiguracaoExecucao &) = delete;

private:
    QTemporaryDir m_pasta;
    QByteArray m_antes;
    QString m_cnpj;
};

class LicitacaoFixture : public ::testing::Test, protected fixture::MainDataModule
{
protected:
    // `extras`: schema scripts of other areas, run after the procurement one.
    explicit LicitacaoFixture(const QStringList &extras = {});
    ~LicitacaoFixture() override;

    // A procurement marked "X" for entity 1 in the last session 1; `campos` override CADLIC columns.
    // `modalidade` is MODLIC.DESCMODLEI. Items 1 and 2 with quotations of suppliers 200 and 201.
    // With `global` the procurement is judged as a whole: one status row (unit 1) for all items.
    void licitacao(int numlic, const QString &modalidade, const QVariantMap &campos = {}, bool global = false);
    // Bidders 200 (company, winner, with a partner and an administrator) and 201 (person).
    void licitantes(int numlic);
    // Commission, publications, certificate, index and appeal of the general document.
    void detalhesGerais(int numlic);
    // Works data (kinds and a location) of item 1.
    void obras(int numlic);

    ArgumentosGerador argumentos(const QString &esquema) const;
    TDM &dm() { return mainModule(2021); }
    // The flag, date text and lot of CADLICITACAO and CADLIC.
    QString enviado(int numlic);
    qint64 copias(const QString &where = {});
    QStringList arquivosGerados() const;
    QByteArray bytes(const QString &nome) const;
    // Compares a written file with data/<golden>, the version line masked; the text read is also
    // parsed by libxml2. On a difference the file is left beside the test binary.
    void expectGolden(const QString &nome, const QString &golden) const;
    QStringList caixas() const;

    QTemporaryDir saida;
    ScopedDialogAnswerer respostas{Dlg::ResultOk};
    SaidaGeracao painel;
    FilaEnvio fila;
};

// The loader on fresh fixture databases of exercise 2024: entities 1 (court code 10), 5 (20) and
// 6 (30, incorporated), a configuration folder whose TRESKA.INI names the test schemas, scripted
// dialog answers and helpers that copy sample files and count staging rows.
#pragma once

#include "import/tdmcarregaxml.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class CargaTest : public ::testing::Test, public fixture::MainDataModule
{
public:
    CargaTest();
    ~CargaTest() override;

    TdmCarregaXML &dm();
    // A copy of a sample file (tests/import/data, or the generator's goldens with "gerador/") under
    // the given name in a scratch folder; `troca` pairs replace text in it.
    QString copia(const QString &amostra, const QString &nome, const std::map<QString, QString> &troca = {});
    // Writes a file of this text (Latin-1) in the scratch folder.
    QString escreve(const QString &nome, const QByteArray &texto);
    // Chooses the file and confirms a load of kind, month and entity.
    bool carrega(const QString &arquivo, int tipo, int mes, const QString &entidade = QStringLiteral("5"));
    bool exclui(int tipo, int mes, const QString &entidade = QStringLiteral("5"));
    static TdmCarregaXML::Escolha escolha(
        const QString &operacao, int tipo, int mes, const QString &entidade, const QString &arquivo);

    // Every dialog text shown, and whether one starts with the prefix.
    QStringList textos() const;
    bool mostrou(const QString &prefixo) const;
    // Rows of the staging tables, CONPLA_TCE_MES and DESCRITOR together: a load that failed changes none.
    qint64 linhasTotais();
    QVariant valor(const QString &sql, const QVariantMap &p = {}) { return base.scalar(sql, p); }
    // From now on the database refuses every current-account bank row of this account (a trigger's
    // exception, "conta recusada"), as a user's database refuses a row.
    void recusaContaBancaria(const QString &conta);

    std::map<QString, int> respostas; // a text prefix -> modal result; Yes/OK otherwise
    QTemporaryDir m_config;
    QTemporaryDir m_arquivos;
    std::unique_ptr<TdmCarregaXML> m_carga;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
};

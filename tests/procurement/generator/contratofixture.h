// The contract-phase generators over a fresh exercise database: the procurement fixture with the
// contract tables, one procurement already sent to the court (NLICITACAO 10, court code 2021000123),
// helpers that add contract records, contracts, commitments and their signers with believable
// defaults, and the send marks and queue read back.
#pragma once

#include "licitacaofixture.h"

class ContratoFixture : public LicitacaoFixture
{
protected:
    // `extras`: schema scripts run after contratos.sql.
    explicit ContratoFixture(const QStringList &extras = {});

    // A contract record of entity 1 for procurement 10; `instrumento` "C" or "E".
    void ajuste(int codajuste, const QString &instrumento, const QString &enviou, const QVariantMap &campos = {});
    // A written contract of record `codajuste`, supplier 200, with one goods item.
    void contrato(const QString &codigo, int codajuste, const QVariantMap &campos = {});
    // A commitment of 1234.50 on budget record 5 (source group 94), supplier 200, procurement 10.
    void empenho(int pkemp, const QVariantMap &campos = {});
    // A signer: tipo "C"/"E"/"A", tipoassinatura "E"/"F"; `chave` the CONTRATO, PKEMP or CODADIT column.
    void assinante(const QString &tipo, const QString &tipoassinatura, const QVariantMap &chave, const QString &cpf,
        const QString &nome);

    // The columns of the first row of `sql`, joined by blanks ("" for a null).
    QString linha(const QString &sql, const QVariantMap &params = {});
    // The queue as "TABELA CHAVE=VALOR [CHAVE2=VALOR2] CAMPO=VALOR" lines.
    QStringList filaTexto() const;
};

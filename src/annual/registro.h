// What the registry data modules share: the result of a check (message, field and tab to focus), the
// blank test of a field, writing a form's values into a data set and the investments' party tables.
#pragma once

#include "shell/clientdataset.h"

#include <QString>
#include <QVariantMap>

struct Falha
{
    QString mensagem; // empty: the check passed
    QString campo;    // the field the form puts the focus on
    int aba = -1;     // the tab of a related party, -1 for the main panel
    explicit operator bool() const { return !mensagem.isEmpty(); }
};

// The answer of a registry operation: its message (possibly empty) and the dialog type of Dlg.
struct Resposta
{
    bool ok = false;
    QString mensagem;
    int tipo = 0;
};

// Null, or a text that is empty after trimming.
bool Vazio(const db::DataSet &ds, const QString &campo);
// Rounded to two decimals; 0 for a blank field.
double Valor2(const db::DataSet &ds, const QString &campo);
// Puts the current row into editing when it is only browsed; a data set without rows gets one when
// `criaSeVazio`. Then writes every value as given. False when there was no row to write.
bool Escreve(db::DataSet &ds, const QVariantMap &valores, bool criaSeVazio = false);
// Posts a pending insert or edit.
void Posta(db::DataSet &ds);
bool Pendente(const db::DataSet &ds);

// One related party of an investment: its table, key and the fields the save requires, with messages.
struct CampoObrigatorio
{
    QString campo;
    QString mensagem;
};
struct ParteFundo
{
    QString tabela;
    QString chave;
    QString documento; // CNPJ, or CPFCNPJ for the manager
    QString nome;
    QList<CampoObrigatorio> obrigatorios;
    QStringList copiados; // the columns the previous-year import copies
};
// In tab order: custodian, broker, consultancy, administrator, manager, distributor.
const QList<ParteFundo> &PartesFundo();

// Whether TABEMPRESA holds the entity.
bool EntidadeExiste(int empresa);

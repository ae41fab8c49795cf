// The update queue of a generator run (one row per column to set on one record) and its application:
// the send flag, date and lot of every record in the file, set inside the caller's transaction.
#pragma once

#include <QList>
#include <QString>

namespace db {
class Connection;
} // namespace db

struct LinhaEnvio
{
    QString TABELA;
    QString CHAVE;
    QString CHAVEVALOR;
    QString CHAVE2;
    QString CHAVEVALOR2;
    QString CHAVE3;
    QString CHAVEVALOR3;
    QString CAMPO;
    QString CAMPOVALOR;
};

// A row with one key column.
LinhaEnvio linhaEnvio(const QString &tabela, const QString &chave, const QString &valor, const QString &campo,
    const QString &campoValor);

// CdsGrava: owned by the generation form, emptied by every generator at its start.
using FilaEnvio = QList<LinhaEnvio>;

// True when the table and every column the row names are send columns of one record kind.
bool LinhaEnvioPermitida(const LinhaEnvio &linha);

// One UPDATE per row, values bound, each written to the audit log under UsuarioNome; a row of table
// CADLICITACAO also sets CADLIC to "S". Runs in the connection's transaction (the caller's, which
// commits or rolls back). Throws db::Error, or std::invalid_argument for a table or column that is
// not a send column.
void RegistraEnvio(const FilaEnvio &fila, db::Connection &conexao);

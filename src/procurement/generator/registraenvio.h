// The update queue of a generator run (one row per column to set on one record) and its application:
// the send flag, date and lot of every record in the file, set inside the caller's transaction.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

// What a send column holds: the flag "S", the send date "DD.MM.YYYY", the lot, the commitment's send
// kind ("A", "C" or "E") or the amendment's court code (up to 20 characters).
enum class TipoMarcaEnvio { Nenhuma, Indicador, Data, Lote, TipoEnvio, CodigoTce };
// The kind of `campo` among the send columns of `tabela`; Nenhuma for a key or any other column.
TipoMarcaEnvio TipoMarca(const QString &tabela, const QString &campo);
// The key columns (all integers) by which the generators mark a record of `tabela`, in the order of
// CHAVE and CHAVE2; empty for a table no generator marks.
QStringList ChavesEnvio(const QString &tabela);

// True when the row names a table the generators mark, its key columns in order and one of its send
// columns.
bool LinhaEnvioPermitida(const LinhaEnvio &linha);

// One UPDATE per row, values bound, each written to the audit log under UsuarioNome; a row of table
// CADLICITACAO also sets CADLIC to "S". Runs in the connection's transaction (the caller's, which
// commits or rolls back). Throws db::Error, or std::invalid_argument for a table or column that is
// not a send column.
void RegistraEnvio(const FilaEnvio &fila, db::Connection &conexao);

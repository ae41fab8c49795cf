// The stored copies of the procurement and contract files: which users may see them (they hold CPFs and
// names) and the copies stored for one record of the selection form.
#pragma once

#include <QString>

class ClientDataSet;
namespace db {
class Connection;
}

// True for a user of SENHA whose login begins with "@", or whose code is the special user code (a
// setting, "DOZEDI" by default) in any letter case. The code of the command line alone is not enough.
bool PodeVerCopiasArmazenadas(db::Connection &conexao);

// Reopens `CdsVer` with the copies of a record kind ("LICITACAO", "AJUSTE", ...) and its keys, the keys
// bound as values; a blank key looks for "-1"; an unknown kind leaves the data set closed.
void AbreCopiasArmazenadas(ClientDataSet &CdsVer, const QString &TPARQ, QString CHAVE1, QString CHAVE2, QString CHAVE3);

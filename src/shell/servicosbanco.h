// The general functions that read or write the suite's database through the main data module `DM`:
// period locks, entity groups, state tests, account codes, the current-account balance statement,
// the chart-of-accounts log, the current user and the data-set indexes.
#pragma once

#include <QString>

namespace db {
class Connection;
class DataSet;
} // namespace db

// Lifts a lock date of TABEMPRESA ("TDO" journal lock TRAVADIARIO, "TRA" period lock TRAVA) of the
// entity, or with `todas` of every generating entity (GERA_TRESKA = "S" and the CADCLI entity), and
// returns the date it held ("dd.MM.yyyy"; with `todas` the latest), empty when there was none.
// Throws std::invalid_argument for another kind.
QString RETIRA_TRAVA(const QString &tipo, int empresa, bool todas);
// Writes the saved date back to the same scope when it is not empty and not earlier than the date
// stored now (an empty stored date is the earliest). Callers run it after their work in every case.
void RESTAURA_TRAVA(const QString &tipo, int empresa, const QString &data, bool todas);
// The same on a connection of the caller's (inside the caller's transaction when one is open).
QString RETIRA_TRAVA(db::Connection &conexao, const QString &tipo, int empresa, bool todas);
void RESTAURA_TRAVA(db::Connection &conexao, const QString &tipo, int empresa, const QString &data, bool todas);

// The group's DESCRICAO and "(campo=e1 OR campo=e2 ...)" over its entities (empty without any).
// `campo` is a column of the caller's query, checked as an identifier.
void RetornaFiltroGrupo(const QString &campo, int grupo, QString &descricao, QString &filtro);

// The entity master row's state, opening DM->QrCliente when it is closed.
bool EstadoAM();
bool EstadoBA();
bool EstadoMT();
bool EstadoRO();
bool EstadoSP();
bool EstadoGO();
bool EstadoPI();

// "0" appended up to the account length of the chart mask (9).
QString COMPLETA_CONTA_ZEROS(const QString &conta);

// The balance statement of a current-account tag ("(14)", "(15)", "(27)") over CONDIA_TCE and
// CONPLA_TCE; empty unless the entity is of SP with an exercise after 2009, and for a tag whose detail
// columns are not known. `condicao` is joined into the WHERE; a non-empty `conta` restricts
// CONDIA_TCE.BALCO to it (quoted). `resultado` receives the statement as well; `entidade` and `flag`
// change nothing.
QString SQL_SALDO_CONTA_CORRENTE(const QString &tag, const QString &conta, int having, QString &resultado,
    int entidade, const QString &flag, const QString &condicao);

// ConverteTipoConvenio with the state and exercise of the entity master row.
QString ConverteTipoConvenio(const QString &tipo);

// Adds "<field>_index_asc" and "<field>_index_des" for every field when the data set has no index.
void CriaIndicesCds(db::DataSet &cds);

// One PCASP_LOG row (SEQ given by the database, the chart version read at start-up, the executable's
// version, UsuarioLogin); every error is swallowed.
void GravaLogPCASP(const QString &ref, const QString &tipoLanc);

// Looks the user code up in SENHA and sets UsuarioCodigo, UsuarioLogin and UsuarioNome; false (and
// nothing set) for an unknown code.
bool CarregaUsuario(db::Connection &conexao, const QString &codigo);
// The support code that sees every stored copy: TRESKA.INI [PATH] "USUARIO_ESPECIAL", default "DOZEDI".
QString CodigoUsuarioEspecial();
bool UsuarioEspecial();

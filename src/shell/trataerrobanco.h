// Database error texts turned into the system's Portuguese messages, shown in the box captioned
// "Erro na Base de Dados". Recognition is by case-insensitive substring of the driver's text.
#pragma once

#include <QString>

#include <exception>

namespace db {
class Error;
} // namespace db

enum class CategoriaErroBanco {
    ChavePrimaria,      // primary or unique key
    ChaveEstrangeira,   // foreign key
    Restricao,          // another constraint (check)
    ValorObrigatorio,   // missing value
    EstruturaInexistente, // unknown table, column or procedure: run VORDEX
    Deadlock,           // lock conflict or deadlock
    RegistroEmUso,      // a row another user held past the lock timeout
    BaseEmUso,          // the database file opened by another program
    BaseBloqueada,      // database shut down for maintenance
    ConexaoPerdida,     // connection lost
    ServidorSemResposta, // the server took the connection and did not answer in time
    BaseInexistente,    // the database file is not where the configuration says
    BaseInvalida,       // a file that is no Firebird database: damaged, or another program's
    ValorGrandeDemais,  // a text or number larger than the field that takes it
    SemPermissao,       // a read-only database file, or one the user may not write
    Outro
};

struct TraducaoErroBanco {
    CategoriaErroBanco categoria = CategoriaErroBanco::Outro;
    QString mensagem; // what the user reads
};

QString TituloErroBanco();
TraducaoErroBanco TraduzErroBanco(const QString &erro);
// By the driver's codes where they tell, by the text otherwise.
TraducaoErroBanco TraduzErroBanco(const db::Error &erro);
TraducaoErroBanco TraducaoDaCategoria(CategoriaErroBanco categoria, const QString &erro);

// What a user reads of any exception caught at a call site that shows or logs it itself: a database
// error, or a library's English text, becomes the Portuguese message with the original text in
// parentheses after it; the system's own messages come back unchanged.
QString TextoErroUsuario(const std::exception &erro);
// The same split for a box: the Portuguese message as its text, the library's own (English) text
// only as its detail.
struct TextoComDetalhe {
    QString texto;
    QString detalhe;
};
TextoComDetalhe TextoErroComDetalhe(const std::exception &erro);
// A library's text on one line in parentheses, to follow a Portuguese message.
QString EntreParenteses(const QString &textoBiblioteca);

// Shows the translated message with the original text as detail and returns true.
// A deadlock does not end the program: the caller rolls back and its lock restore still runs.
bool TrataErroBanco(const QString &mensagem);
// The same for a database error: the technical detail (SQL, codes) goes to the log; after a deadlock
// the main connection's transaction is rolled back, after a lost connection it is attached again.
bool TrataErroBanco(const db::Error &erro);
// What TrataErroBanco does to the connection, without a box: for a caller that told the error in its
// own box and ends its action.
void RecuperaDoErroBanco(const db::Error &erro);
// Shows and logs a database error without touching the connection: for a row that fails inside a
// unit of work (an apply), whose owner decides on the rollback.
bool MostraErroBanco(const db::Error &erro);
// Only the log line with the technical detail, for a caller that shows the message its own way.
void RegistraErroBanco(const db::Error &erro);
// For a caller that told a failure in its own box and ends its action: a database error is logged and
// the connection recovered (RecuperaDoErroBanco); nothing for other exceptions.
void RegistraERecupera(const std::exception &erro);

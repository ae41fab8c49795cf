// Database error texts turned into the system's Portuguese messages, shown in the box captioned
// "Erro na Base de Dados". Recognition is by case-insensitive substring of the driver's text.
#pragma once

#include <QString>

enum class CategoriaErroBanco {
    ChavePrimaria,      // primary or unique key
    ChaveEstrangeira,   // foreign key
    Restricao,          // another constraint (check)
    ValorObrigatorio,   // missing value
    EstruturaInexistente, // unknown table, column or procedure: run VORDEX
    Deadlock,           // lock conflict or deadlock
    BaseBloqueada,      // database shut down for maintenance
    ConexaoPerdida,     // connection lost
    Outro
};

struct TraducaoErroBanco {
    CategoriaErroBanco categoria = CategoriaErroBanco::Outro;
    QString mensagem; // what the user reads
};

QString TituloErroBanco();
TraducaoErroBanco TraduzErroBanco(const QString &erro);

// Shows the translated message with the original text as detail and returns true.
// A deadlock does not end the program: the caller rolls back and its lock restore still runs.
bool TrataErroBanco(const QString &mensagem);

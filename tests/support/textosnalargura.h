// Stored texts at their schema's widest: every value of the tables' CHAR and VARCHAR columns that holds
// a letter (a name, a description, an object) is made as long as its column holds, the value as
// written followed by "W"s. Prefixes stay, so what a query reads from a text's start still reads, and two
// columns of one width that held the same text still meet. Numbers, dates and codes of digits and signs
// (a CNPJ, a process number) have a widest value of their own kind and stay as written, as do blank and
// null values, so a row's conditions read as before.
#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
} // namespace db

namespace fixture {

// The columns widened, as "TABLE.COLUMN(width)". `mantidas` ("TABLE.COLUMN") keep their values.
QStringList TextosNaLargura(
    db::Connection &conexao, const QStringList &tabelas, const QStringList &mantidas = {});

// A column's size as the database declares it: characters of a text, precision and scale of a number;
// zeros for a column the table does not have.
struct TamanhoColuna
{
    int caracteres = 0;
    int precisao = 0;
    int escala = 0;
};
TamanhoColuna TamanhoDaColuna(db::Connection &conexao, const QString &tabela, const QString &coluna);

// Words repeated to `largura` characters, never a blank at the end, which a screen would not show.
QString TextoNaLargura(const QString &palavras, int largura);

} // namespace fixture

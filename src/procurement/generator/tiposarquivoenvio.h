// What the procurement files send, in one table: a row per record table (its keys, its sets of send
// columns with their mark and reset values) and a row per kind of file (its names, the sets it marks,
// the lot column that numbers its files, the table and keys of its stored copies). The generators'
// marks are checked against it, the start judges a killed run's file by it, and the selection marks
// and unlocks the send columns it names.
#pragma once

#include "procurement/generator/registraenvio.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// One set of send columns of a record table. A mark sets the flag to "S", the date to the send date
// and the lot to the file's; an unlocked row of the set's own kind gets the flag `reinicio` back
// (NULL when empty), its date and lot emptied.
struct ColunasEnvio
{
    QString indicador;
    QString data;
    QString lote;
    // Also set by the marks: the commitment's sending kind, the amendment's court code.
    QList<std::pair<QString, TipoMarcaEnvio>> outras;
    QString reinicio;

    // The flag, date, lot and other columns, in that order.
    QStringList colunas() const;
    // "F = 'S', D = :DATA, L = :LOTE", each column after `alias` ("D." or empty).
    QString marcaSql(const QString &alias = {}) const;
    // The flag set to `indicador` (NULL when empty), the date emptied, the lot emptied unless kept,
    // and the other columns emptied when asked.
    enum Lote { LimpaLote, MantemLote };
    enum Outras { MantemOutras, LimpaOutras };
    QString reinicioSql(const QString &indicador, Lote lote = LimpaLote, Outras outras = MantemOutras,
        const QString &alias = {}) const;
};

struct TabelaEnvio
{
    QString tabela;
    // The key columns (all integers) by which the generators mark a row, in the order of CHAVE and CHAVE2.
    QStringList chaves;
    // The key of one row, where the marks name more than one: a procurement's registrations are marked
    // together by NUMLIC, a listed registration is written back by its own NLICITACAO.
    QStringList chaveLinha;
    QList<ColunasEnvio> envios;
    // A column that every mark of the table sets to "S" as well (CADLICITACAO's CADLIC); empty for none.
    QString cadastro;

    const QStringList &chaveDaLinha() const { return chaveLinha.isEmpty() ? chaves : chaveLinha; }
    // The set whose flag is `indicador`; null for none.
    const ColunasEnvio *envio(const QString &indicador) const;
    TipoMarcaEnvio marca(const QString &coluna) const;
};

// Every record table a procurement file marks.
const QList<TabelaEnvio> &TabelasEnvio();
// The row of `tabela` (trimmed, in any case); null for a table no file marks.
const TabelaEnvio *TabelaEnvioDe(const QString &tabela);
// The set of `tabela` whose flag is `indicador`; throws std::logic_error when the table has none, which
// is a fault of the program's own tables.
const ColunasEnvio &ColunasEnvioDe(const QString &tabela, const QString &indicador);

// The table whose lot column numbers the files of a kind: its rows of lot n are the records of the
// file of lot n, and their send date is the date of its stored copies.
struct LoteDoTipo
{
    QString tabela;
    QString lote;
    QString data;
    QString condicao = {}; // the rows of this kind, where another kind numbers its files in the same column
};

struct TipoArquivoEnvio
{
    QString base; // the file's name without "_LT<lot>.XML": "TRESKA4_TERMOADITIVO"
    QString esquema; // the folder word of its namespace and schema: "termoaditivo"
    QList<std::pair<QString, QStringList>> marcas; // each table and the send columns the kind sets on it
    QList<LoteDoTipo> lotes;
    QString copia; // TABELA of its stored copies
    // The columns of a lot row that give a copy's CHAVE, CHAVE2 and CHAVE3, in order; a date column
    // is given as "dd.MM.yyyy" text.
    QStringList chavesCopia;
    QString colunaDataCopia; // the one of chavesCopia that is a date; empty when none

    bool marca(const LinhaEnvio &linha) const;
    // Whether a file's bytes are of this kind: they name its schema's folder.
    bool doTipo(const QByteArray &bytes) const;
};

// Every kind the procurement form writes.
const QList<TipoArquivoEnvio> &TiposArquivoEnvio();
// The kind of a file name's base (or of a generator's base name, ".XML" included); null for none.
const TipoArquivoEnvio *TipoArquivoEnvioDe(const QString &base);

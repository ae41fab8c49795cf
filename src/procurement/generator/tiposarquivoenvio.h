// What each kind of procurement file marks and stores, in one place: the generators' queue and copies
// are checked against it before anything is applied, and the start judges a killed run's file by it.
#pragma once

#include "procurement/generator/registraenvio.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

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

// The eight record kinds of the selection module: the record table and set of send columns of the one
// table of what the procurement files send (the table and key a listing row is written back to, its
// flag, date and lot columns, the flag an unlocked row gets back), the columns that may be written, and
// the texts of marking and unlocking.
#pragma once

#include "procurement/generator/tiposarquivoenvio.h"
#include "procurement/selection/tdmselecaolicit.h"

#include <QStringList>

struct TipoEnvio
{
    const TabelaEnvio *registro;
    const ColunasEnvio *envio;
    QString tabela;
    QStringList chave;
    QString flag;
    QString data;
    QString lote;
    QStringList gravaveis;
    // The mark refusal of a row already sent.
    QString jaEnviado;
    // The unlock texts: refusal of a row not sent, lot noun, object and its key columns.
    QString naoEnviado;
    QString nomeLote;
    QString objeto;
    QStringList chaveTexto;
    // The flag an unlocked row gets back; empty means NULL.
    QString reinicio;

    static const TipoEnvio &de(TdmSelecaoLicit::Tipo tipo);
};

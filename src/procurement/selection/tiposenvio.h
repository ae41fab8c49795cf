// The eight record kinds of the selection module: the record table and set of send columns of the one
// table of what the procurement files send, the kinds of file that send the rows (whose table says which
// rows belong to a lot), the columns a listing may write, and the texts of marking and unlocking.
#pragma once

#include "procurement/generator/tiposarquivoenvio.h"
#include "procurement/selection/tdmselecaolicit.h"

#include <QStringList>

struct TipoEnvio
{
    const TabelaEnvio *registro;
    const ColunasEnvio *envio;
    // The kinds of file that send the rows; an adjustment's by its instrument, the contract's first.
    QList<const TipoArquivoEnvio *> arquivos;
    // The listing's other writable columns.
    QStringList outras;
    // Whether the listing's lot column is the record's own: a fiscal document's row shows its
    // document's lot, the liquidation's own column being shared with the execution.
    bool loteProprio;
    // The mark refusal of a row already sent.
    QString jaEnviado;
    // The unlock texts: refusal of a row not sent, lot noun, object and its key columns.
    QString naoEnviado;
    QString nomeLote;
    QString objeto;
    QStringList chaveTexto;

    // The columns a listing writes back: the set's, the column its marks also set, and the others.
    QStringList gravaveis() const;
    // The kind of file of a row; `porEmpenho` picks an adjustment's by commitment.
    const TipoArquivoEnvio &arquivo(bool porEmpenho = false) const;

    static const TipoEnvio &de(TdmSelecaoLicit::Tipo tipo);
};

#include "procurement/selection/tiposenvio.h"

using namespace Qt::StringLiterals;

const TipoEnvio &TipoEnvio::de(TdmSelecaoLicit::Tipo tipo)
{
    static const TipoEnvio tipos[] = {
        {u"CADLICITACAO"_s, {u"NLICITACAO"_s}, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, u"CADLIC"_s}, u"Licitação já Enviada ao TCE!!!"_s,
            u"Licitação não Enviada ao TCE!!!"_s, u"processos licitatórios"_s, u"o processo licitatório"_s,
            {u"PROCLIC"_s}, {}},
        {u"AJUSTE_TRESKA"_s, {u"CODAJUSTE"_s}, u"ENVIOU"_s, u"DTENVIO"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU"_s, u"DTENVIO"_s, u"LOTEENVIO_TCE"_s}, u"Ajuste de Contrato/Empenho já Enviado ao TCE!!!"_s,
            u"Ajuste não Enviado ao TCE!!!"_s, u"ajuste - contrato/empenho"_s, u"o ajuste - contrato/empenho"_s,
            {u"CODAJUSTE"_s}, u"N"_s},
        {u"CONTRATOSADITAMENTO"_s, {u"CODIGO"_s}, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}, u"Aditamento já Enviado ao TCE!!!"_s,
            u"Termo Aditivo não Enviado ao TCE!!!"_s, u"aditamentos"_s, u"o aditamento"_s, {u"TERMO"_s}, u"N"_s},
        {u"DESPES"_s, {u"PKEMP"_s}, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"ENVIO_TIPO_TCE"_s, u"LOTEENVIO_TCE"_s, u"NEMPG"_s},
            u"Empenho já Enviado ao TCE!!!"_s, u"Empenho não Enviado ao TCE!!!"_s, u"empenhos"_s, u"o empenho"_s,
            {u"NEMPG"_s}, u"N"_s},
        {u"AJUSTE_TRESKA"_s, {u"CODAJUSTE"_s}, u"ENVIOU_TCE_CADOBRA"_s, u"DTENVIO_TCE_CADOBRA"_s,
            u"LOTEENVIO_TCE_CADOBRA"_s, {u"ENVIOU_TCE_CADOBRA"_s, u"DTENVIO_TCE_CADOBRA"_s, u"LOTEENVIO_TCE_CADOBRA"_s},
            u"Obra já Enviada ao TCE!!!"_s, u"Registro de Obra não Enviado ao TCE!!!"_s, u"registros de obras"_s,
            u"a obra"_s, {u"SEQUENCIAL"_s}, {}},
        {u"AJUSTE_TRESKA_EXECUCAO"_s, {u"ID"_s}, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}, u"Execução já Enviada ao TCE!!!"_s,
            u"Execução do Ajuste não Enviado ao TCE!!!"_s, u"execuções do ajuste"_s, u"a execução do ajuste"_s,
            {u"ID"_s}, u"N"_s},
        {u"VIEWLIQ"_s, {u"PKEMP"_s, u"NUMSUB"_s}, u"ENVIOU_DOC_TCE"_s, u"DTENVIO_DOC_TCE"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU_DOC_TCE"_s, u"DTENVIO_DOC_TCE"_s, u"LOTEENVIO_TCE"_s},
            u"Documento Fiscal já Enviado ao TCE!!!"_s, u"Documento Fiscal não Enviado ao TCE!!!"_s,
            u"documentos fiscais"_s, u"o dfocumento"_s, {u"DOCUMENTO"_s}, u"N"_s},
        {u"DESSUB"_s, {u"PKEMP"_s, u"NUMSUB"_s}, u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s,
            {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}, u"Pagamento já Enviado ao TCE!!!"_s,
            u"Pagamento não Enviado ao TCE!!!"_s, u"pagamentos"_s, u"o pagamento do empenho:"_s,
            {u"NEMPG"_s, u"NUMSUB"_s}, u"N"_s},
    };
    return tipos[tipo];
}

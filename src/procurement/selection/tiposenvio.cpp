#include "procurement/selection/tiposenvio.h"

using namespace Qt::StringLiterals;

namespace {

struct Textos
{
    QString jaEnviado;
    QString naoEnviado;
    QString nomeLote;
    QString objeto;
    QStringList chaveTexto;
};

// A listing writes back the send columns of its set and the column its marks also set; `outras` are
// the listing's other writable columns.
TipoEnvio tipo(const QString &tabela, const QString &indicador, const QStringList &outras, const Textos &t)
{
    const TabelaEnvio *registro = TabelaEnvioDe(tabela);
    const ColunasEnvio &envio = ColunasEnvioDe(tabela, indicador);
    QStringList gravaveis{envio.indicador, envio.data, envio.lote};
    if (!registro->cadastro.isEmpty())
        gravaveis << registro->cadastro;
    gravaveis << outras;
    return {registro, &envio, registro->tabela, registro->chaveDaLinha(), envio.indicador, envio.data, envio.lote,
        gravaveis, t.jaEnviado, t.naoEnviado, t.nomeLote, t.objeto, t.chaveTexto, envio.reinicio};
}

} // namespace

const TipoEnvio &TipoEnvio::de(TdmSelecaoLicit::Tipo t)
{
    static const TipoEnvio tipos[] = {
        tipo(u"CADLICITACAO"_s, u"ENVIOU_TCE"_s, {},
            {u"Licitação já Enviada ao TCE!!!"_s, u"Licitação não Enviada ao TCE!!!"_s, u"processos licitatórios"_s,
                u"o processo licitatório"_s, {u"PROCLIC"_s}}),
        tipo(u"AJUSTE_TRESKA"_s, u"ENVIOU"_s, {},
            {u"Ajuste de Contrato/Empenho já Enviado ao TCE!!!"_s, u"Ajuste não Enviado ao TCE!!!"_s,
                u"ajuste - contrato/empenho"_s, u"o ajuste - contrato/empenho"_s, {u"CODAJUSTE"_s}}),
        tipo(u"CONTRATOSADITAMENTO"_s, u"ENVIOU_TCE"_s, {},
            {u"Aditamento já Enviado ao TCE!!!"_s, u"Termo Aditivo não Enviado ao TCE!!!"_s, u"aditamentos"_s,
                u"o aditamento"_s, {u"TERMO"_s}}),
        tipo(u"DESPES"_s, u"ENVIOU_TCE"_s, {u"ENVIO_TIPO_TCE"_s, u"NEMPG"_s},
            {u"Empenho já Enviado ao TCE!!!"_s, u"Empenho não Enviado ao TCE!!!"_s, u"empenhos"_s, u"o empenho"_s,
                {u"NEMPG"_s}}),
        tipo(u"AJUSTE_TRESKA"_s, u"ENVIOU_TCE_CADOBRA"_s, {},
            {u"Obra já Enviada ao TCE!!!"_s, u"Registro de Obra não Enviado ao TCE!!!"_s, u"registros de obras"_s,
                u"a obra"_s, {u"SEQUENCIAL"_s}}),
        tipo(u"AJUSTE_TRESKA_EXECUCAO"_s, u"ENVIOU_TCE"_s, {},
            {u"Execução já Enviada ao TCE!!!"_s, u"Execução do Ajuste não Enviado ao TCE!!!"_s,
                u"execuções do ajuste"_s, u"a execução do ajuste"_s, {u"ID"_s}}),
        tipo(u"VIEWLIQ"_s, u"ENVIOU_DOC_TCE"_s, {},
            {u"Documento Fiscal já Enviado ao TCE!!!"_s, u"Documento Fiscal não Enviado ao TCE!!!"_s,
                u"documentos fiscais"_s, u"o dfocumento"_s, {u"DOCUMENTO"_s}}),
        tipo(u"DESSUB"_s, u"ENVIOU_TCE"_s, {},
            {u"Pagamento já Enviado ao TCE!!!"_s, u"Pagamento não Enviado ao TCE!!!"_s, u"pagamentos"_s,
                u"o pagamento do empenho:"_s, {u"NEMPG"_s, u"NUMSUB"_s}}),
    };
    return tipos[t];
}

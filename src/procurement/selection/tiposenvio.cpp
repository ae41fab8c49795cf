/*
 * Describes, for each kind of record, where its send state is stored, which kinds of file send it
 * and how messages name it. The descriptions are built once, on the first call of TipoEnvio::de,
 * and handed out by reference. The helper tipo resolves table, column and file names into pointers
 * to shared definitions, from which gravaveis and arquivo then derive their answers.
 */
#include "procurement/selection/tiposenvio.h"

using namespace Qt::StringLiterals;

namespace {

// Filled by position from a braced list; the first four are all strings, so a swapped pair
// compiles and merely shows the wrong message.
struct Textos
{
    QString jaEnviado;
    QString naoEnviado;
    QString nomeLote;
    QString objeto;
    QStringList chaveTexto;
};

TipoEnvio tipo(const QString &tabela, const QString &indicador, const QStringList &arquivos, const QStringList &outras,
    const Textos &t, bool loteProprio = true)
{
    QList<const TipoArquivoEnvio *> a;
    for (const QString &base : arquivos)
        a << TipoArquivoEnvioDe(base);
    // Follows the member order of TipoEnvio, so both must change together. The addresses are kept
    // for the life of the static table, and what they point to must last as long.
    return {TabelaEnvioDe(tabela), &ColunasEnvioDe(tabela, indicador), a, outras, loteProprio, t.jaEnviado,
        t.naoEnviado, t.nomeLote, t.objeto, t.chaveTexto};
}

} // namespace

QStringList TipoEnvio::gravaveis() const
{
    QStringList r{envio->indicador, envio->data};
    // A fiscal document skips its lot here, so a listing never writes that column back for it.
    if (loteProprio)
        r << envio->lote;
    if (!registro->cadastro.isEmpty())
        r << registro->cadastro;
    return r + outras;
}

const TipoArquivoEnvio &TipoEnvio::arquivo(bool porEmpenho) const
{
    // Only the adjustment has a second entry, so porEmpenho changes nothing for the other kinds.
    // The list must hold at least one entry, as value would otherwise give a null pointer.
    return *arquivos.value(porEmpenho && arquivos.size() > 1 ? 1 : 0);
}

const TipoEnvio &TipoEnvio::de(TdmSelecaoLicit::Tipo t)
{
    // The enum value is the index: entries must stay in the order of TdmSelecaoLicit::Tipo, and a
    // new kind needs its entry at the matching position.
    static const TipoEnvio tipos[] = {
        // The three procurement files share their rows and lots.
        tipo(u"CADLICITACAO"_s, u"ENVIOU_TCE"_s, {u"TRESKA4_0_REGISTRO_PRECO"_s}, {},
            {u"Licitação já Enviada ao TCE!!!"_s, u"Licitação não Enviada ao TCE!!!"_s, u"processos licitatórios"_s,
                u"o processo licitatório"_s, {u"PROCLIC"_s}}),
        tipo(u"AJUSTE_TRESKA"_s, u"ENVIOU"_s, {u"TRESKA4_0_AJUSTE_CONTRATO"_s, u"TRESKA4_0_AJUSTE_EMPENHO"_s}, {},
            {u"Ajuste de Contrato/Empenho já Enviado ao TCE!!!"_s, u"Ajuste não Enviado ao TCE!!!"_s,
                u"ajuste - contrato/empenho"_s, u"o ajuste - contrato/empenho"_s, {u"CODAJUSTE"_s}}),
        tipo(u"CONTRATOSADITAMENTO"_s, u"ENVIOU_TCE"_s, {u"TRESKA4_TERMOADITIVO"_s}, {},
            {u"Aditamento já Enviado ao TCE!!!"_s, u"Termo Aditivo não Enviado ao TCE!!!"_s, u"aditamentos"_s,
                u"o aditamento"_s, {u"TERMO"_s}}),
        tipo(u"DESPES"_s, u"ENVIOU_TCE"_s, {u"TRESKA4_EMPENHO"_s}, {u"ENVIO_TIPO_TCE"_s, u"NEMPG"_s},
            {u"Empenho já Enviado ao TCE!!!"_s, u"Empenho não Enviado ao TCE!!!"_s, u"empenhos"_s, u"o empenho"_s,
                {u"NEMPG"_s}}),
        tipo(u"AJUSTE_TRESKA"_s, u"ENVIOU_TCE_CADOBRA"_s, {u"TRESKA4_EXIGENCIAOBRA"_s}, {},
            {u"Obra já Enviada ao TCE!!!"_s, u"Registro de Obra não Enviado ao TCE!!!"_s, u"registros de obras"_s,
                u"a obra"_s, {u"SEQUENCIAL"_s}}),
        tipo(u"AJUSTE_TRESKA_EXECUCAO"_s, u"ENVIOU_TCE"_s, {u"TRESKA4_EXECUCAO"_s}, {},
            {u"Execução já Enviada ao TCE!!!"_s, u"Execução do Ajuste não Enviado ao TCE!!!"_s,
                u"execuções do ajuste"_s, u"a execução do ajuste"_s, {u"ID"_s}}),
        tipo(u"VIEWLIQ"_s, u"ENVIOU_DOC_TCE"_s, {u"TRESKA4_DOCUMENTOFISCAL"_s}, {},
            {u"Documento Fiscal já Enviado ao TCE!!!"_s, u"Documento Fiscal não Enviado ao TCE!!!"_s,
                u"documentos fiscais"_s, u"o dfocumento"_s, {u"DOCUMENTO"_s}},
            false),
        tipo(u"DESSUB"_s, u"ENVIOU_TCE"_s, {u"TRESKA4_PAGAMENTO"_s}, {},
            {u"Pagamento já Enviado ao TCE!!!"_s, u"Pagamento não Enviado ao TCE!!!"_s, u"pagamentos"_s,
                u"o pagamento do empenho:"_s, {u"NEMPG"_s, u"NUMSUB"_s}}),
    };
    return tipos[t];
}

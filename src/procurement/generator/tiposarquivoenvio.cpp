#include "procurement/generator/tiposarquivoenvio.h"

using namespace Qt::StringLiterals;

namespace {

// Built on first use, as the kinds' table that copies them is.
const QStringList &Padrao()
{
    static const QStringList colunas{u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s};
    return colunas;
}

const QStringList &Empenho()
{
    static const QStringList colunas{u"DTENVIO_TCE"_s, u"ENVIO_TIPO_TCE"_s, u"ENVIOU_TCE"_s, u"LOTEENVIO_TCE"_s};
    return colunas;
}

TipoArquivoEnvio licitacao(const QString &base, const QString &esquema)
{
    return {base, esquema, {{u"CADLIC"_s, {u"ENVIOTCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s}}, {u"CADLICITACAO"_s, Padrao()}},
        {{u"CADLICITACAO"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s}}, u"CADLICITACAO"_s, {u"NUMLIC"_s}, {}};
}

// The contract adjustments and those by commitment share the lot column; the instrument tells them.
TipoArquivoEnvio ajuste(const QString &base, const QString &instrumento)
{
    // An adjustment sends the commitments issued under it.
    return {base, u"ajuste"_s, {{u"AJUSTE_TRESKA"_s, {u"LOTEENVIO_TCE"_s, u"DTENVIO"_s, u"ENVIOU"_s}}, {u"DESPES"_s, Empenho()}},
        {{u"AJUSTE_TRESKA"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO"_s, u"INSTRUMENTO = '"_s + instrumento + u'\''}},
        u"AJUSTE_TRESKA"_s, {u"CODAJUSTE"_s}, {}};
}

} // namespace

bool TipoArquivoEnvio::marca(const LinhaEnvio &linha) const
{
    for (const auto &[tabela, campos] : marcas)
        if (tabela == linha.TABELA && campos.contains(linha.CAMPO))
            return true;
    return false;
}

bool TipoArquivoEnvio::doTipo(const QByteArray &bytes) const
{
    return bytes.contains("file:../" + esquema.toLatin1() + '/');
}

const QList<TipoArquivoEnvio> &TiposArquivoEnvio()
{
    static const QStringList liquidacao{u"PKEMP"_s, u"NUMSUB"_s};
    static const QList<TipoArquivoEnvio> tipos{
        licitacao(u"TRESKA4_0_REGISTRO_PRECO"_s, u"licitacao0"_s),
        licitacao(u"TRESKA4_1_LICITACAO"_s, u"licitacao1"_s),
        licitacao(u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE"_s, u"licitacao3"_s),
        ajuste(u"TRESKA4_0_AJUSTE_CONTRATO"_s, u"C"_s),
        ajuste(u"TRESKA4_0_AJUSTE_EMPENHO"_s, u"E"_s),
        {u"TRESKA4_EMPENHO"_s, u"empenho"_s, {{u"DESPES"_s, Empenho()}}, {{u"DESPES"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s}},
            u"DESPES"_s, {u"PKEMP"_s}, {}},
        // An amendment sends the commitments issued under it; its copy is keyed by contract, date and term.
        {u"TRESKA4_TERMOADITIVO"_s, u"termoaditivo"_s,
            {{u"CONTRATOSADITAMENTO"_s, {u"DTENVIO_TCE"_s, u"CODTCE"_s, u"ENVIOU_TCE"_s, u"LOTEENVIO_TCE"_s}},
                {u"DESPES"_s, Empenho()}},
            {{u"CONTRATOSADITAMENTO"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s}}, u"CONTRATOSADITAMENTO"_s,
            {u"CONTRATO"_s, u"DTLAN"_s, u"TERMO"_s}, u"DTLAN"_s},
        {u"TRESKA4_EXIGENCIAOBRA"_s, u"exigenciasobras"_s,
            {{u"AJUSTE_TRESKA"_s, {u"LOTEENVIO_TCE_CADOBRA"_s, u"DTENVIO_TCE_CADOBRA"_s, u"ENVIOU_TCE_CADOBRA"_s}}},
            {{u"AJUSTE_TRESKA"_s, u"LOTEENVIO_TCE_CADOBRA"_s, u"DTENVIO_TCE_CADOBRA"_s}}, u"AJUSTE_TRESKA(OBRA)"_s,
            {u"CODAJUSTE"_s}, {}},
        {u"TRESKA4_EXECUCAO"_s, u"execucao"_s, {{u"AJUSTE_TRESKA_EXECUCAO"_s, Padrao()}, {u"VIEWLIQ"_s, Padrao()}},
            {{u"AJUSTE_TRESKA_EXECUCAO"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s}}, u"AJUSTE_TRESKA_EXECUCAO"_s,
            {u"ID"_s}, {}},
        // The liquidation's lot column is the execution file's too: the fiscal documents number theirs.
        {u"TRESKA4_DOCUMENTOFISCAL"_s, u"documentofiscal"_s,
            {{u"VIEWLIQ"_s, {u"DTENVIO_DOC_TCE"_s, u"ENVIOU_DOC_TCE"_s, u"LOTEENVIO_TCE"_s}}, {u"NOTA"_s, Padrao()},
                {u"VIEWLIQ_DOCFISCAL"_s, Padrao()}},
            {{u"NOTA"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s},
                {u"VIEWLIQ_DOCFISCAL"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s}},
            u"VIEWLIQ"_s, liquidacao, {}},
        {u"TRESKA4_PAGAMENTO"_s, u"pagamento"_s, {{u"DESSUB"_s, Padrao()}}, {{u"DESSUB"_s, u"LOTEENVIO_TCE"_s, u"DTENVIO_TCE"_s}},
            u"DESSUB"_s, liquidacao, {}},
    };
    return tipos;
}

const TipoArquivoEnvio *TipoArquivoEnvioDe(const QString &base)
{
    const QString nome = base.endsWith(u".XML"_s) ? base.chopped(4) : base;
    for (const TipoArquivoEnvio &t : TiposArquivoEnvio())
        if (t.base == nome)
            return &t;
    return nullptr;
}

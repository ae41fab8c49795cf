#include "procurement/generator/tiposarquivoenvio.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using T = TipoMarcaEnvio;

QString nome(const QString &identificador)
{
    return identificador.trimmed().toUpper();
}

ColunasEnvio padrao(const QString &reinicio)
{
    return {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, {}, reinicio};
}

// Each table and the flag of the set of send columns the kind marks there.
QList<std::pair<QString, QStringList>> marcas(const QList<std::pair<QString, QString>> &conjuntos)
{
    QList<std::pair<QString, QStringList>> r;
    for (const auto &[tabela, indicador] : conjuntos)
        r.append({tabela, ColunasEnvioDe(tabela, indicador).colunas()});
    return r;
}

LoteDoTipo lote(const QString &tabela, const QString &indicador, const QString &condicao = {})
{
    const ColunasEnvio &c = ColunasEnvioDe(tabela, indicador);
    return {tabela, c.lote, c.data, condicao};
}

TipoArquivoEnvio licitacao(const QString &base, const QString &esquema)
{
    return {base, esquema, marcas({{u"CADLIC"_s, u"ENVIOTCE"_s}, {u"CADLICITACAO"_s, u"ENVIOU_TCE"_s}}),
        {lote(u"CADLICITACAO"_s, u"ENVIOU_TCE"_s)}, u"CADLICITACAO"_s, {u"NUMLIC"_s}, {}};
}

// The contract adjustments and those by commitment share the lot column; the instrument tells them.
// An adjustment sends the commitments issued under it.
TipoArquivoEnvio ajuste(const QString &base, const QString &instrumento)
{
    return {base, u"ajuste"_s, marcas({{u"AJUSTE_TRESKA"_s, u"ENVIOU"_s}, {u"DESPES"_s, u"ENVIOU_TCE"_s}}),
        {lote(u"AJUSTE_TRESKA"_s, u"ENVIOU"_s, u"INSTRUMENTO = '"_s + instrumento + u'\'')}, u"AJUSTE_TRESKA"_s,
        {u"CODAJUSTE"_s}, {}};
}

} // namespace

QStringList ColunasEnvio::colunas() const
{
    QStringList r{indicador, data, lote};
    for (const auto &[coluna, tipo] : outras)
        r << coluna;
    return r;
}

QString ColunasEnvio::marcaSql(const QString &alias) const
{
    return alias + indicador + u" = 'S', "_s + alias + data + u" = :DATA, "_s + alias + lote + u" = :LOTE"_s;
}

QString ColunasEnvio::reinicioSql(const QString &valor, Lote manter, Outras limpar, const QString &alias) const
{
    QString r = alias + indicador + u" = "_s + (valor.isEmpty() ? u"NULL"_s : u'\'' + valor + u'\'') + u", "_s + alias
        + data + u" = NULL"_s;
    if (limpar == LimpaOutras)
        for (const auto &[coluna, tipo] : outras)
            r += u", "_s + alias + coluna + u" = NULL"_s;
    if (manter == LimpaLote)
        r += u", "_s + alias + lote + u" = NULL"_s;
    return r;
}

const ColunasEnvio *TabelaEnvio::envio(const QString &flag) const
{
    for (const ColunasEnvio &c : envios)
        if (c.indicador == nome(flag))
            return &c;
    return nullptr;
}

TipoMarcaEnvio TabelaEnvio::marca(const QString &coluna) const
{
    const QString c = nome(coluna);
    for (const ColunasEnvio &e : envios) {
        if (c == e.indicador)
            return T::Indicador;
        if (c == e.data)
            return T::Data;
        if (c == e.lote)
            return T::Lote;
        for (const auto &[outra, tipo] : e.outras)
            if (c == outra)
                return tipo;
    }
    return T::Nenhuma;
}

// Names in a generator's queue and in the selection's statements come only from here: nothing else
// may reach a statement's text.
const QList<TabelaEnvio> &TabelasEnvio()
{
    static const QStringList liquidacao{u"PKEMP"_s, u"NUMSUB"_s};
    static const QList<TabelaEnvio> tabelas{
        {u"CADLIC"_s, {u"NUMLIC"_s}, {}, {{u"ENVIOTCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, {}, {}}}, {}},
        {u"CADLICITACAO"_s, {u"NUMLIC"_s}, {u"NLICITACAO"_s}, {padrao({})}, u"CADLIC"_s},
        {u"AJUSTE_TRESKA"_s, {u"CODAJUSTE"_s}, {},
            {{u"ENVIOU"_s, u"DTENVIO"_s, u"LOTEENVIO_TCE"_s, {}, u"N"_s},
                {u"ENVIOU_TCE_CADOBRA"_s, u"DTENVIO_TCE_CADOBRA"_s, u"LOTEENVIO_TCE_CADOBRA"_s, {}, {}}},
            {}},
        {u"CONTRATOSADITAMENTO"_s, {u"CODIGO"_s}, {},
            {{u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, {{u"CODTCE"_s, T::CodigoTce}}, u"N"_s}}, {}},
        {u"DESPES"_s, {u"PKEMP"_s}, {},
            {{u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, {{u"ENVIO_TIPO_TCE"_s, T::TipoEnvio}}, u"N"_s}}, {}},
        {u"AJUSTE_TRESKA_EXECUCAO"_s, {u"ID"_s}, {}, {padrao(u"N"_s)}, {}},
        // The execution's liquidations and the fiscal documents' share the lot column.
        {u"VIEWLIQ"_s, liquidacao, {},
            {padrao(u"N"_s), {u"ENVIOU_DOC_TCE"_s, u"DTENVIO_DOC_TCE"_s, u"LOTEENVIO_TCE"_s, {}, u"N"_s}}, {}},
        {u"NOTA"_s, liquidacao, {}, {padrao(u"N"_s)}, {}},
        {u"VIEWLIQ_DOCFISCAL"_s, liquidacao, {}, {padrao(u"N"_s)}, {}},
        {u"DESSUB"_s, liquidacao, {}, {padrao(u"N"_s)}, {}},
    };
    return tabelas;
}

const TabelaEnvio *TabelaEnvioDe(const QString &tabela)
{
    const QString n = nome(tabela);
    for (const TabelaEnvio &t : TabelasEnvio())
        if (t.tabela == n)
            return &t;
    return nullptr;
}

const ColunasEnvio &ColunasEnvioDe(const QString &tabela, const QString &indicador)
{
    const TabelaEnvio *t = TabelaEnvioDe(tabela);
    const ColunasEnvio *c = t ? t->envio(indicador) : nullptr;
    if (!c)
        throw std::logic_error((u"Colunas de envio não declaradas: "_s + tabela + u'.' + indicador).toStdString());
    return *c;
}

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
        {u"TRESKA4_EMPENHO"_s, u"empenho"_s, marcas({{u"DESPES"_s, u"ENVIOU_TCE"_s}}), {lote(u"DESPES"_s, u"ENVIOU_TCE"_s)},
            u"DESPES"_s, {u"PKEMP"_s}, {}},
        // An amendment sends the commitments issued under it; its copy is keyed by contract, date and term.
        {u"TRESKA4_TERMOADITIVO"_s, u"termoaditivo"_s,
            marcas({{u"CONTRATOSADITAMENTO"_s, u"ENVIOU_TCE"_s}, {u"DESPES"_s, u"ENVIOU_TCE"_s}}),
            {lote(u"CONTRATOSADITAMENTO"_s, u"ENVIOU_TCE"_s)}, u"CONTRATOSADITAMENTO"_s,
            {u"CONTRATO"_s, u"DTLAN"_s, u"TERMO"_s}, u"DTLAN"_s},
        {u"TRESKA4_EXIGENCIAOBRA"_s, u"exigenciasobras"_s, marcas({{u"AJUSTE_TRESKA"_s, u"ENVIOU_TCE_CADOBRA"_s}}),
            {lote(u"AJUSTE_TRESKA"_s, u"ENVIOU_TCE_CADOBRA"_s)}, u"AJUSTE_TRESKA(OBRA)"_s, {u"CODAJUSTE"_s}, {}},
        {u"TRESKA4_EXECUCAO"_s, u"execucao"_s,
            marcas({{u"AJUSTE_TRESKA_EXECUCAO"_s, u"ENVIOU_TCE"_s}, {u"VIEWLIQ"_s, u"ENVIOU_TCE"_s}}),
            {lote(u"AJUSTE_TRESKA_EXECUCAO"_s, u"ENVIOU_TCE"_s)}, u"AJUSTE_TRESKA_EXECUCAO"_s, {u"ID"_s}, {}},
        // The liquidation's lot column is the execution file's too: the fiscal documents number theirs.
        {u"TRESKA4_DOCUMENTOFISCAL"_s, u"documentofiscal"_s,
            marcas({{u"VIEWLIQ"_s, u"ENVIOU_DOC_TCE"_s}, {u"NOTA"_s, u"ENVIOU_TCE"_s},
                {u"VIEWLIQ_DOCFISCAL"_s, u"ENVIOU_TCE"_s}}),
            {lote(u"NOTA"_s, u"ENVIOU_TCE"_s), lote(u"VIEWLIQ_DOCFISCAL"_s, u"ENVIOU_TCE"_s)}, u"VIEWLIQ"_s, liquidacao,
            {}},
        {u"TRESKA4_PAGAMENTO"_s, u"pagamento"_s, marcas({{u"DESSUB"_s, u"ENVIOU_TCE"_s}}),
            {lote(u"DESSUB"_s, u"ENVIOU_TCE"_s)}, u"DESSUB"_s, liquidacao, {}},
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

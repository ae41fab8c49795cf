/*
 * Declares which tables and columns record a sending, and which of them each kind of file marks,
 * then builds the SQL fragments and lot numbers from those declarations. TabelasEnvio describes
 * the columns of a table; TiposArquivoEnvio describes the files, whose marks refer back to those
 * columns by table and flag name. A MarcaDoTipo resolves that reference through ColunasEnvioDe on
 * use, so a flag missing from the first list surfaces as std::logic_error only then. Both lists
 * are built once, on first call, and the pointers and references handed out point into them.
 */
#include "procurement/generator/tiposarquivoenvio.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using T = TipoMarcaEnvio;

// Only the name being looked up is normalised, so the names declared below must themselves be
// upper case without outer spaces, or no lookup finds them.
QString nome(const QString &identificador)
{
    return identificador.trimmed().toUpper();
}

// The usual column names; only the last value, the one that differs between tables, is left to the
// caller.
ColunasEnvio padrao(const QString &reinicio)
{
    return {u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s, {}, reinicio};
}

using O = std::initializer_list<TipoMarcaEnvio>;

// The order of the marks of most sets: flag, date, lot.
const O IndicadorDataLote{T::Indicador, T::Data, T::Lote};

// The order is copied into a QList because an initializer_list does not own its elements, and a
// braced list at the call site is gone once the call ends.
MarcaDoTipo marca(const QString &tabela, const QString &indicador, O ordem, bool numera, const QString &linhas = {})
{
    return {tabela, indicador, QList<TipoMarcaEnvio>(ordem), {}, numera, linhas};
}

// A commitment sent with the kind: its sending kind tells whose lot its number is.
MarcaDoTipo empenho(const QString &tipoEnvio, O ordem, bool numera, const QString &linhas)
{
    return {u"DESPES"_s, u"ENVIOU_TCE"_s, QList<TipoMarcaEnvio>(ordem), tipoEnvio, numera, linhas};
}

// Opens the conditions of every commitment mark. It is not enough alone: adjustments, amendments
// and the commitment file all write their lot into this one DESPES column, and equal numbers can
// come from different sequences, so each mark adds what tells its own rows apart.
const QString EmpenhoNoLote = u"R.LOTEENVIO_TCE = :LOTE AND R.ENVIOU_TCE = 'S' AND "_s;

// Both tables receive the marks, but only CADLICITACAO numbers the lots, so the highest lot is
// read from there alone.
TipoArquivoEnvio licitacao(const QString &base, const QString &esquema)
{
    return {base, esquema,
        {marca(u"CADLIC"_s, u"ENVIOTCE"_s, IndicadorDataLote, false),
            marca(u"CADLICITACAO"_s, u"ENVIOU_TCE"_s, IndicadorDataLote, true)},
        u"CADLICITACAO"_s, {u"NUMLIC"_s}, {}};
}

// The contract adjustments and those by commitment share the lot column; the instrument tells them.
// An adjustment sends the commitments issued under it, which carry its lot: those of its contracts
// ("C"), or the commitment that is its instrument ("E").
TipoArquivoEnvio ajuste(const QString &base, const QString &instrumento, const MarcaDoTipo &empenhos)
{
    // The instrument filters the rows of a lot, not the numbering: sqlMaiorLote reads the whole
    // table, so contract and commitment adjustments share one sequence. If a contract file took
    // lot 7, the next file of either kind gets 8.
    return {base, u"ajuste"_s,
        {marca(u"AJUSTE_TRESKA"_s, u"ENVIOU"_s, {T::Lote, T::Data, T::Indicador}, true,
             u"R.LOTEENVIO_TCE = :LOTE AND R.INSTRUMENTO = '"_s + instrumento + u'\''),
            empenhos},
        u"AJUSTE_TRESKA"_s, {u"CODAJUSTE"_s}, {}};
}

// An amendment sends the commitments of its contract and term that carry no other kind; marked by hand
// they carry its lot with no sending kind.
const QString EmpenhoDoAditivo = u"EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T WHERE T.CONTRATO = R.CONTRATO "
                                 "AND T.TERMO = R.TERMO AND T.LOTEENVIO_TCE = :LOTE)"_s;

// The liquidation's lot column holds the lot of the file that sent it first: once one kind's marks go,
// it holds the other's while that one still sends the row.
const QString LoteDoDocumento = u"CASE WHEN R.ENVIOU_DOC_TCE = 'S' THEN COALESCE((SELECT MAX(N.LOTEENVIO_TCE) FROM NOTA N "
                                "WHERE N.PKEMP = R.PKEMP AND N.NUMSUB = R.NUMSUB AND N.ENVIOU_TCE = 'S'), "
                                "(SELECT MAX(N.LOTEENVIO_TCE) FROM VIEWLIQ_DOCFISCAL N WHERE N.PKEMP = R.PKEMP "
                                "AND N.NUMSUB = R.NUMSUB AND N.ENVIOU_TCE = 'S')) END"_s;
// Used when the document marks are undone. The lot is read from the execution itself, since the
// shared column may hold the documents' lot: a liquidation whose execution went out in lot 5 gets
// 5 back. Without a sent execution the CASE or the subquery yields NULL, which clears the column.
const QString LoteDaExecucao = u"CASE WHEN R.ENVIOU_TCE = 'S' THEN (SELECT X.LOTEENVIO_TCE FROM AJUSTE_TRESKA_EXECUCAO X "
                               "WHERE X.ID = R.AJUSTEEXEC AND X.ENVIOU_TCE = 'S') END"_s;

} // namespace

// Fixed order of flag, date, lot and extras; MarcaDoTipo::colunas follows the order of the file
// kind instead.
QStringList ColunasEnvio::colunas() const
{
    QStringList r{indicador, data, lote};
    for (const auto &[coluna, tipo] : outras)
        r << coluna;
    return r;
}

// Gives an empty string for a kind the set lacks. TipoEnvio finds ENVIO_TIPO_TCE on DESPES but
// nothing on NOTA, so an order list must name only kinds its table declares.
QString ColunasEnvio::coluna(TipoMarcaEnvio tipo) const
{
    switch (tipo) {
    case T::Indicador: return indicador;
    case T::Data: return data;
    case T::Lote: return lote;
    default: break;
    }
    for (const auto &[outra, marca] : outras)
        if (marca == tipo)
            return outra;
    return {};
}

// The alias must bring its own dot: "R." gives "R.ENVIOU_TCE = 'S', R.DTENVIO_TCE = :DATA,
// R.LOTEENVIO_TCE = :LOTE", and an empty alias gives bare column names. The extra columns are not
// set here.
QString ColunasEnvio::marcaSql(const QString &alias) const
{
    return alias + indicador + u" = 'S', "_s + alias + data + u" = :DATA, "_s + alias + lote + u" = :LOTE"_s;
}

// The parameters hide members of the same name: `indicador` is the new flag value,
// `this->indicador` the column. For DESPES with "N", LimpaOutras, LimpaLote and no alias the
// result is "ENVIOU_TCE = 'N', DTENVIO_TCE = NULL, ENVIO_TIPO_TCE = NULL, LOTEENVIO_TCE = NULL".
// An empty value sets the flag to NULL, not to an empty string.
QString ColunasEnvio::reinicioSql(const QString &indicador, Lote lote, Outras outras, const QString &alias) const
{
    QString r = alias + this->indicador + u" = "_s + (indicador.isEmpty() ? u"NULL"_s : u'\'' + indicador + u'\'')
        + u", "_s + alias + data + u" = NULL"_s;
    if (outras == LimpaOutras)
        for (const auto &[coluna, tipo] : this->outras)
            r += u", "_s + alias + coluna + u" = NULL"_s;
    if (lote == LimpaLote)
        r += u", "_s + alias + this->lote + u" = NULL"_s;
    return r;
}

// The flag column identifies a set within its table, which is how AJUSTE_TRESKA and VIEWLIQ can
// each hold two.
const ColunasEnvio *TabelaEnvio::envio(const QString &flag) const
{
    for (const ColunasEnvio &c : envios)
        if (c.indicador == nome(flag))
            return &c;
    return nullptr;
}

// The first match wins. VIEWLIQ's lot column belongs to both of its sets, which does no harm
// because either one answers Lote. Key columns are not searched, so they come out as Nenhuma and
// cannot be set through the queue.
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
    // Adding a column here also lets the queue write it, since LinhaEnvioPermitida decides from
    // this list. In each entry the second value holds the keys in slot order and the last the
    // extra flag column that RegistraEnvio sets to 'S', empty for none.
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

// For names declared in the code, where a miss is a programming error; names from outside should
// go through TabelaEnvioDe, which answers null.
const ColunasEnvio &ColunasEnvioDe(const QString &tabela, const QString &indicador)
{
    const TabelaEnvio *t = TabelaEnvioDe(tabela);
    const ColunasEnvio *c = t ? t->envio(indicador) : nullptr;
    if (!c)
        throw std::logic_error((u"Colunas de envio não declaradas: "_s + tabela + u'.' + indicador).toStdString());
    return *c;
}

const ColunasEnvio &MarcaDoTipo::envio() const
{
    return ColunasEnvioDe(tabela, indicador);
}

QStringList MarcaDoTipo::colunas() const
{
    QStringList r;
    for (const TipoMarcaEnvio t : ordem)
        r << envio().coluna(t);
    return r;
}

QString MarcaDoTipo::de() const
{
    return tabela + u' ' + Alias;
}

// Must agree with the conditions written out in this file, which spell the alias as "R.".
QString MarcaDoTipo::em(const QString &coluna)
{
    return Alias + u'.' + coluna;
}

// A condition of its own replaces the plain lot comparison entirely, so it has to mention :LOTE
// itself, and may do so more than once.
QString MarcaDoTipo::doLote() const
{
    return linhas.isEmpty() ? em(envio().lote) + u" = :LOTE"_s : linhas;
}

QString MarcaDoTipo::reinicioSql(const QString &indicador, ColunasEnvio::Lote lote, ColunasEnvio::Outras outras) const
{
    const ColunasEnvio &c = envio();
    // The lot is held back here and written below, because a shared column may need a subquery
    // instead of NULL; asking for LimpaLote here as well would assign the column twice.
    QString r = c.reinicioSql(indicador, ColunasEnvio::MantemLote, outras, Alias + u'.');
    if (lote == ColunasEnvio::LimpaLote)
        r += u", "_s + em(c.lote) + u" = "_s + (loteAoDesfazer.isEmpty() ? u"NULL"_s : loteAoDesfazer);
    return r;
}

// Names are compared exactly as spelled in the row, without the trimming and upper-casing of
// marcaDe. Only columns in the mark's order list count, so another set of the same table does not
// match.
bool TipoArquivoEnvio::marca(const LinhaEnvio &linha) const
{
    for (const MarcaDoTipo &m : marcas)
        if (m.tabela == linha.TABELA && m.colunas().contains(linha.CAMPO))
            return true;
    return false;
}

const MarcaDoTipo &TipoArquivoEnvio::marcaDe(const QString &tabela) const
{
    for (const MarcaDoTipo &m : marcas)
        if (m.tabela == nome(tabela))
            return m;
    throw std::logic_error((u"Marca não declarada para "_s + base + u": "_s + tabela).toStdString());
}

// The pointers refer to elements of `marcas`, so they are valid only while this object lives
// unchanged.
QList<const MarcaDoTipo *> TipoArquivoEnvio::lotes() const
{
    QList<const MarcaDoTipo *> r;
    for (const MarcaDoTipo &m : marcas)
        if (m.numera)
            r << &m;
    return r;
}

// Needs at least one numbering mark, which each declared type has. The result column carries the
// lot column's name in both forms, so the reader need not know which one ran. An empty table
// yields NULL, which the outer MAX skips; if all are empty the result itself is NULL.
QString TipoArquivoEnvio::sqlMaiorLote() const
{
    const QList<const MarcaDoTipo *> l = lotes();
    const auto maior = [](const MarcaDoTipo *m, const QString &nome) {
        const QString coluna = m->envio().lote;
        return u"SELECT MAX(COALESCE("_s + coluna + u", 0))"_s + (nome.isEmpty() ? QString() : u" AS "_s + nome)
            + u" FROM "_s + m->tabela;
    };
    if (l.size() == 1)
        return maior(l.first(), l.first()->envio().lote);
    // Only the first part names its column L, as a UNION takes its column names from the first
    // SELECT. UNION ALL is enough because duplicates do not change a maximum.
    QStringList partes;
    for (const MarcaDoTipo *m : l)
        partes << maior(m, partes.isEmpty() ? u"L"_s : QString());
    return u"SELECT MAX(L) AS "_s + l.first()->envio().lote + u" FROM ("_s + partes.join(u" UNION ALL "_s) + u')';
}

// Looks for the schema folder in the raw bytes, for example "file:../empenho/"; the closing slash
// keeps a longer folder name from matching. Both adjustment kinds use "ajuste", so a match does
// not tell a contract file from a commitment one.
bool TipoArquivoEnvio::doTipo(const QByteArray &bytes) const
{
    return bytes.contains("file:../" + esquema.toLatin1() + '/');
}

const QList<TipoArquivoEnvio> &TiposArquivoEnvio()
{
    static const QStringList liquidacao{u"PKEMP"_s, u"NUMSUB"_s};
    // Within a type each table appears once, which marcaDe relies on because it returns the first
    // match. Types marked as numbering the same column draw from one sequence, while
    // TRESKA4_EXIGENCIAOBRA has a lot column of its own in AJUSTE_TRESKA and counts separately.
    // TRESKA4_EMPENHO takes its maximum over all of DESPES, including lots copied there from
    // adjustments and amendments: with a copied lot 40 as the highest, it continues at 41.
    static const QList<TipoArquivoEnvio> tipos{
        licitacao(u"TRESKA4_0_REGISTRO_PRECO"_s, u"licitacao0"_s),
        licitacao(u"TRESKA4_1_LICITACAO"_s, u"licitacao1"_s),
        licitacao(u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE"_s, u"licitacao3"_s),
        ajuste(u"TRESKA4_0_AJUSTE_CONTRATO"_s, u"C"_s,
            empenho(u"C"_s, {T::Lote, T::Indicador, T::Data, T::TipoEnvio}, false,
                EmpenhoNoLote
                    + u"R.ENVIO_TIPO_TCE = 'C' AND R.CONTRATO IN (SELECT K.CODIGO FROM CONTRATOS K "
                      "INNER JOIN AJUSTE_TRESKA J ON J.CODAJUSTE = K.AJUSTE_TRESKA WHERE J.LOTEENVIO_TCE = :LOTE "
                      "AND J.INSTRUMENTO = 'C')"_s)),
        ajuste(u"TRESKA4_0_AJUSTE_EMPENHO"_s, u"E"_s,
            empenho(u"E"_s, {T::Data, T::TipoEnvio, T::Indicador, T::Lote}, false,
                EmpenhoNoLote
                    + u"R.ENVIO_TIPO_TCE = 'E' AND R.AJUSTE_TRESKA IN (SELECT J.CODAJUSTE FROM AJUSTE_TRESKA J "
                      "WHERE J.LOTEENVIO_TCE = :LOTE AND J.INSTRUMENTO = 'E')"_s)),
        // The commitment file's own: no adjustment of their own, sent as commitments ("E"), or marked by
        // hand without a kind and not an amendment's.
        {u"TRESKA4_EMPENHO"_s, u"empenho"_s,
            {empenho(u"E"_s, {T::Data, T::TipoEnvio, T::Indicador, T::Lote}, true,
                EmpenhoNoLote
                    + u"COALESCE(R.AJUSTE_TRESKA, 0) = 0 AND (R.ENVIO_TIPO_TCE = 'E' OR (COALESCE(R.ENVIO_TIPO_TCE, '') = '' "
                      "AND NOT EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO T WHERE T.CONTRATO = R.CONTRATO "
                      "AND T.TERMO = R.TERMO AND T.LOTEENVIO_TCE = :LOTE)))"_s)},
            u"DESPES"_s, {u"PKEMP"_s}, {}},
        // An amendment sends the commitments issued under it; its copy is keyed by contract, date and term.
        {u"TRESKA4_TERMOADITIVO"_s, u"termoaditivo"_s,
            {marca(u"CONTRATOSADITAMENTO"_s, u"ENVIOU_TCE"_s, {T::Data, T::CodigoTce, T::Indicador, T::Lote}, true),
                empenho(u"A"_s, {T::Data, T::TipoEnvio, T::Indicador, T::Lote}, false,
                    EmpenhoNoLote + u"COALESCE(R.ENVIO_TIPO_TCE, '') IN ('A', '') AND "_s + EmpenhoDoAditivo)},
            u"CONTRATOSADITAMENTO"_s, {u"CONTRATO"_s, u"DTLAN"_s, u"TERMO"_s}, u"DTLAN"_s},
        {u"TRESKA4_EXIGENCIAOBRA"_s, u"exigenciasobras"_s,
            {marca(u"AJUSTE_TRESKA"_s, u"ENVIOU_TCE_CADOBRA"_s, {T::Lote, T::Data, T::Indicador}, true)},
            u"AJUSTE_TRESKA(OBRA)"_s, {u"CODAJUSTE"_s}, {}},
        // The liquidations of an execution are those it names, whatever lot their shared column holds.
        {u"TRESKA4_EXECUCAO"_s, u"execucao"_s,
            {marca(u"AJUSTE_TRESKA_EXECUCAO"_s, u"ENVIOU_TCE"_s, {T::Lote, T::Indicador, T::Data}, true),
                {u"VIEWLIQ"_s, u"ENVIOU_TCE"_s, {T::Lote, T::Data, T::Indicador}, {}, false,
                    u"R.ENVIOU_TCE = 'S' AND R.AJUSTEEXEC IN (SELECT X.ID FROM AJUSTE_TRESKA_EXECUCAO X "
                    "WHERE X.LOTEENVIO_TCE = :LOTE)"_s,
                    LoteDoDocumento}},
            u"AJUSTE_TRESKA_EXECUCAO"_s, {u"ID"_s}, {}},
        // The documents number the lots, which only this file marks; the liquidations of a lot are
        // those of its documents.
        {u"TRESKA4_DOCUMENTOFISCAL"_s, u"documentofiscal"_s,
            {{u"VIEWLIQ"_s, u"ENVIOU_DOC_TCE"_s, {T::Data, T::Indicador, T::Lote}, {}, false,
                 u"R.ENVIOU_DOC_TCE = 'S' AND (EXISTS (SELECT 1 FROM NOTA N WHERE N.LOTEENVIO_TCE = :LOTE "
                 "AND N.PKEMP = R.PKEMP AND N.NUMSUB = R.NUMSUB) OR EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL N "
                 "WHERE N.LOTEENVIO_TCE = :LOTE AND N.PKEMP = R.PKEMP AND N.NUMSUB = R.NUMSUB))"_s,
                 LoteDaExecucao},
                marca(u"NOTA"_s, u"ENVIOU_TCE"_s, {T::Data, T::Indicador, T::Lote}, true),
                marca(u"VIEWLIQ_DOCFISCAL"_s, u"ENVIOU_TCE"_s, {T::Data, T::Indicador, T::Lote}, true)},
            u"VIEWLIQ"_s, liquidacao, {}},
        {u"TRESKA4_PAGAMENTO"_s, u"pagamento"_s, {marca(u"DESSUB"_s, u"ENVIOU_TCE"_s, {T::Data, T::Indicador, T::Lote}, true)},
            u"DESSUB"_s, liquidacao, {}},
    };
    return tipos;
}

// Accepts the name with or without ".XML". The comparison is case-sensitive, so a lower-case
// extension is not removed and the lookup gives null.
const TipoArquivoEnvio *TipoArquivoEnvioDe(const QString &base)
{
    const QString nome = base.endsWith(u".XML"_s) ? base.chopped(4) : base;
    for (const TipoArquivoEnvio &t : TiposArquivoEnvio())
        if (t.base == nome)
            return &t;
    return nullptr;
}

// The highest lot comes in as 64 bits so the limit can be tested before adding. 2147483646 gives
// 2147483647, which in turn gives no value instead of overflowing; zero or a negative maximum
// starts at 1.
std::optional<int> LoteSeguinte(qint64 maior)
{
    if (maior >= std::numeric_limits<qint32>::max())
        return std::nullopt;
    return int(std::max<qint64>(maior, 0) + 1);
}

QString TextoLoteEsgotado(const TipoArquivoEnvio &tipo, qint64 maior)
{
    QStringList colunas;
    QStringList tabelas;
    for (const MarcaDoTipo *m : tipo.lotes()) {
        // Tables can share a column name, so it is listed once: fiscal documents read
        // "LOTEENVIO_TCE das tabelas NOTA e VIEWLIQ_DOCFISCAL". Singular or plural therefore
        // follows the number of tables, not of columns.
        if (!colunas.contains(m->envio().lote))
            colunas << m->envio().lote;
        tabelas << m->tabela;
    }
    const bool varias = tabelas.size() > 1;
    const QString juntas = tabelas.size() > 1 ? tabelas.mid(0, tabelas.size() - 1).join(u", "_s) + u" e "_s + tabelas.last()
                                              : tabelas.value(0);
    return (varias ? u"O próximo lote de envio não cabe nas colunas "_s : u"O próximo lote de envio não cabe na coluna "_s)
        + colunas.join(u", "_s) + (varias ? u" das tabelas "_s : u" da tabela "_s) + juntas
        + (varias ? u": o maior lote delas é "_s : u": o maior lote dela é "_s) + QString::number(maior)
        + (varias ? u", o último número que as colunas aceitam. Nada foi gravado. Corrija os lotes dessas tabelas "_s
                  : u", o último número que a coluna aceita. Nada foi gravado. Corrija os lotes dessa tabela "_s)
        + u"antes de enviar."_s;
}

// The text is kept twice: as UTF-8 for what(), and as the QString so it can be shown without
// converting back.
LoteEsgotado::LoteEsgotado(const QString &texto)
    : std::runtime_error(texto.toStdString())
    , m_texto(texto)
{ }

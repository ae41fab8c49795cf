// What the procurement files send, in one table: a row per record table (its keys, its sets of send
// columns with their mark and reset values) and a row per kind of file (its names, the sets it marks
// with the values and order of its marks, which rows of each table belong to its lot and which tables
// number its files, the table and keys of its stored copies). The generators mark what it names, the
// start judges a killed run's file by it, and the selection marks and unlocks the rows it names.
#pragma once

#include "procurement/generator/registraenvio.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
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
    // The column of a kind of mark; empty for none.
    QString coluna(TipoMarcaEnvio tipo) const;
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

// One table a kind of file marks: its set of send columns there, the order in which a record's marks
// set them, and which rows of the table belong to the kind's lot. DESPES and VIEWLIQ take the lots of
// several kinds in one column, so a number there does not say whose lot a row holds: the rule does.
struct MarcaDoTipo
{
    // Every rule and statement names the marked table by this alias.
    static inline const QString Alias = QStringLiteral("R");

    QString tabela;
    QString indicador; // the flag of the set
    QList<TipoMarcaEnvio> ordem; // the columns a record's marks set, in their order
    QString tipoEnvio; // the commitment's sending kind the marks write ("C", "E", "A"); empty for none
    bool numera = false; // its lot column numbers the kind's files: its rows of lot n are file n's records
    // The rows of lot :LOTE as a condition on `R`; empty for the rows whose lot column holds :LOTE.
    QString linhas = {};
    // What the lot column holds once the kind's marks of a row are undone: the lot of the other kind
    // that still sends the row; empty for NULL.
    QString loteAoDesfazer = {};

    const ColunasEnvio &envio() const;
    // The columns the marks set, in their order.
    QStringList colunas() const;
    // "DESPES R".
    QString de() const;
    // The condition on `R` of the rows in lot :LOTE.
    QString doLote() const;
    // "R.<coluna>".
    static QString em(const QString &coluna);
    // The kind's marks of a row undone: the flag set to `indicador` (NULL when empty), the date emptied,
    // the lot emptied (to what another kind still holds) unless kept, the other columns emptied when asked.
    QString reinicioSql(const QString &indicador, ColunasEnvio::Lote lote = ColunasEnvio::LimpaLote,
        ColunasEnvio::Outras outras = ColunasEnvio::MantemOutras) const;
};

struct TipoArquivoEnvio
{
    QString base; // the file's name without "_LT<lot>.XML": "TRESKA4_TERMOADITIVO"
    QString esquema; // the folder word of its namespace and schema: "termoaditivo"
    QList<MarcaDoTipo> marcas; // the tables it marks, the one a record is marked on first
    QString copia; // TABELA of its stored copies
    // The columns of a lot row that give a copy's CHAVE, CHAVE2 and CHAVE3, in order; a date column
    // is given as "dd.MM.yyyy" text.
    QStringList chavesCopia;
    QString colunaDataCopia; // the one of chavesCopia that is a date; empty when none

    bool marca(const LinhaEnvio &linha) const;
    // The mark of `tabela`; throws std::logic_error for a table the kind does not mark, a fault of the
    // program's own generators.
    const MarcaDoTipo &marcaDe(const QString &tabela) const;
    // The marks whose lot column numbers the files: their rows of a lot are the file's records.
    QList<const MarcaDoTipo *> lotes() const;
    // The highest lot of those tables in one column, 0 or NULL when none holds one.
    QString sqlMaiorLote() const;
    // Whether a file's bytes are of this kind: they name its schema's folder.
    bool doTipo(const QByteArray &bytes) const;
};

// Every kind the procurement form writes.
const QList<TipoArquivoEnvio> &TiposArquivoEnvio();
// The kind of a file name's base (or of a generator's base name, ".XML" included); null for none.
const TipoArquivoEnvio *TipoArquivoEnvioDe(const QString &base);

// The lot after `maior`, the highest a kind's tables hold; none when it would not fit their lot
// columns (INTEGER): a lot never wraps.
std::optional<int> LoteSeguinte(qint64 maior);
// The refusal of a file or a marking whose next lot does not fit, naming the tables to mend.
QString TextoLoteEsgotado(const TipoArquivoEnvio &tipo, qint64 maior);

// A kind's next lot does not fit its lot column: nothing of the file or the marking is written.
class LoteEsgotado : public std::runtime_error
{
public:
    explicit LoteEsgotado(const QString &texto);
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

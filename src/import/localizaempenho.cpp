/*
 * Turns the filters of the search form into two parameterised queries, a list and its totals, and
 * reads the totals and a few lookup facts from the database. Prepara runs first: it completes the
 * order number in place and reports the first number or date that cannot be used. Monta then
 * expects checked filters and throws std::invalid_argument if a number or date still does not
 * parse. Conditions and their values are gathered side by side in Condicoes, so the SQL text and
 * the bound names stay in step. LeTotais runs the second query; EstiloLinha needs no database.
 */
#include "import/localizaempenho.h"

#include "db/query.h"

#include <algorithm>
#include <stdexcept>

namespace LocalizaEmpenho {

namespace {

const char *const Colunas
    = "DESPES.LICIT, DESPES.NEMPG, DESPES.TPEM, DESPES.PROC, DESPES.FICHA, DESPES.DATAE, DESFOR.NOME, "
      "DESPES.VADEM, DESPES.ANULA, DESPES.DTPAG, DESPES.VAPAG, DESDIS.CODLO, DESDIS.CFPRO, DESPES.CATEC, "
      "DESPES.ORDCRE, DESPES.DESCO, DESPES.PKEMP, DESDIS.BALCO, DESDIS.EXTRA, DESPES.SUBEM, DESPES.CODIF, "
      "DESPES.NUMPED, DESPES.REFORCO, DESPESAD.PKEMP AS PRESTOU_CONTA, DESDIS.EMPRESA, DESPES.VINGRUPO, "
      "DESPES.VINCODIGO, UPPER(SUBSTRING(DESPES.PRODU FROM 1 FOR 255)) AS HISTORICO";

// Shared by the list and the totals, so both see the same rows. The inner joins leave out a
// commitment without its supplier or dotation row; the left join keeps one without a DESPESAD row,
// whose PRESTOU_CONTA is then null.
const char *const Origem
    = " FROM DESPES INNER JOIN DESFOR ON DESFOR.CODIF = DESPES.CODIF INNER JOIN DESDIS ON DESDIS.FICHA = "
      "DESPES.FICHA LEFT JOIN DESPESAD ON DESPES.PKEMP = DESPESAD.PKEMP";

// A masked field's pattern: every blank one character, then anything. Patterns are bound as long
// texts: a parameter takes its column's length otherwise, and the pattern is longer.
QString padrao(const QString &texto)
{
    // "01 02" becomes "01_02%". The text must arrive untrimmed, since each blank holds the
    // position of a character in the masked code.
    QString r = texto;
    r.replace(QLatin1Char(' '), QLatin1Char('_'));
    return r + QLatin1Char('%');
}

// Conditions to be joined by AND, with the values their parameter names stand for. Names must be
// unique across the whole query, because `p` is a map and a second value under the same name
// replaces the first.
struct Condicoes
{
    QStringList partes;
    QVariantMap p;
    void soma(const QString &condicao, const QString &nome, const QVariant &valor)
    {
        partes << condicao;
        p.insert(nome, valor);
    }
    // `expressao` `operador` the typed text, bound as a long text.
    void somaTexto(const char *expressao, const char *operador, const QString &nome, const QString &valor)
    {
        // For DESPES.PROC with "=" this yields "DESPES.PROC = CAST(:PROC AS VARCHAR(1000))". The
        // expression and operator go into the SQL text as they are, so they must be literals of
        // this code; the typed value goes into the map alone.
        soma(QStringLiteral("%1 %2 CAST(:%3 AS VARCHAR(1000))")
                 .arg(QLatin1String(expressao), QLatin1String(operador), nome),
            nome, valor);
    }
};

bool preenchido(const QString &texto, const QString &vazio = {})
{
    // `vazio` is what an untouched mask leaves once trimmed, such as "/" for an order number; its
    // inner blanks must match exactly, or an empty field would count as filled.
    const QString t = texto.trimmed();
    return !t.isEmpty() && t != vazio;
}

// None for an empty text as well as for one that is not a whole number or does not fit an int, so
// callers test preenchido first when a blank is allowed.
std::optional<int> inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A filter Prepara has checked; a caller that skipped it gets no condition it did not ask for.
int numero(const QString &texto)
{
    const std::optional<int> n = inteiro(texto);
    if (!n)
        throw std::invalid_argument("filtro numérico não conferido: " + texto.toStdString());
    return *n;
}

// The number and date filters after the order number, in the form's order.
std::optional<FiltroRecusado> confere(const FiltrosEmpenho &f)
{
    using PesquisasRegistros::Recusa;
    // An absent result is a refused text; a blank date passes here and is told apart in Monta by
    // isValid().
    if (!PesquisasRegistros::DataDigitada(f.data))
        return FiltroRecusado { Filtro::Data, Recusa::NaoData, f.data.trimmed() };
    // The order of this array decides which refusal is reported when several fields are wrong.
    const std::pair<Filtro, const QString *> inteiros[]
        = { { Filtro::Ficha, &f.ficha }, { Filtro::Fornecedor, &f.codif }, { Filtro::Entidade, &f.empresa } };
    for (const auto &[filtro, texto] : inteiros)
        if (preenchido(*texto) && !inteiro(*texto))
            return FiltroRecusado { filtro, Recusa::NaoInteiro, texto->trimmed() };
    return std::nullopt;
}

} // namespace

std::optional<QString> CompletaPedido(const QString &texto, const QString &exercicio)
{
    // Eight characters is the full "99999/99", which is taken as typed without checking its
    // digits.
    if (texto.trimmed().size() >= 8)
        return texto;
    // Cut from the untrimmed text, because the mask keeps the number in the first five places.
    // With exercise "2024", "12   /  " gives the part "12   " and the result "00012/24".
    const QString parte = texto.left(5);
    if (parte.trimmed().isEmpty())
        return QString();
    const std::optional<int> n = inteiro(parte);
    if (!n)
        return std::nullopt;
    return QStringLiteral("%1/").arg(*n, 5, 10, QLatin1Char('0')) + exercicio.mid(2, 2);
}

std::optional<FiltroRecusado> Prepara(FiltrosEmpenho &f, const QString &exercicio)
{
    using PesquisasRegistros::Recusa;
    if (preenchido(f.empenho) && !inteiro(f.empenho))
        return FiltroRecusado { Filtro::Empenho, Recusa::NaoInteiro, f.empenho.trimmed() };
    const std::optional<QString> pedido = CompletaPedido(f.pedido, exercicio);
    if (!pedido)
        return FiltroRecusado { Filtro::Pedido, Recusa::PedidoSemNumero, f.pedido.trimmed() };
    // Written before the remaining checks, so the order number stays completed even when confere
    // refuses a later filter.
    f.pedido = *pedido;
    return confere(f);
}

// Adds a condition for each filled filter; a blank one adds nothing, and with no filter at all the
// list has no WHERE. The type conditions are kept apart in `tipos`, since the totals must not have
// them.
Consultas Monta(const FiltrosEmpenho &f)
{
    Condicoes c;
    QStringList tipos;
    for (int i = 0; i < f.tipos.size(); ++i) {
        const QString nome = QStringLiteral("FCL%1").arg(i + 1);
        // An empty type means a null column, which "=" would never match. Names follow the
        // position in the list, so "PE", "", "DJ" bind FCL1 and FCL3 and leave FCL2 unused.
        if (f.tipos.at(i).isEmpty()) {
            tipos << QStringLiteral("DESPES.TIPO IS NULL");
        } else {
            tipos << QStringLiteral("DESPES.TIPO = :") + nome;
            c.p.insert(nome, f.tipos.at(i));
        }
    }
    if (preenchido(f.empenho))
        c.soma(QStringLiteral("DESPES.NEMPG = :NEMPG"), QStringLiteral("NEMPG"), numero(f.empenho));
    if (preenchido(f.pedido, QStringLiteral("/")))
        c.somaTexto("DESPES.NUMPED", "=", QStringLiteral("NUMPED"), f.pedido);
    if (preenchido(f.reserva))
        c.somaTexto("DESPES.RESERVA", "=", QStringLiteral("RESERVA"), f.reserva.trimmed());
    // Searches anywhere in the first 255 characters, the same expression the list shows as
    // HISTORICO. Both sides are upper-cased, so case does not matter; blanks typed at the ends
    // count.
    if (preenchido(f.historico))
        c.soma(QStringLiteral("UPPER(SUBSTRING(DESPES.PRODU FROM 1 FOR 255)) LIKE CAST(:PRODU AS VARCHAR(1000))"), QStringLiteral("PRODU"),
            QLatin1Char('%') + f.historico.toUpper() + QLatin1Char('%'));
    if (preenchido(f.balco))
        c.somaTexto("DESDIS.BALCO", "STARTING WITH", QStringLiteral("BALCO"), f.balco.trimmed());
    if (preenchido(f.processo))
        c.somaTexto("DESPES.PROC", "=", QStringLiteral("PROC"), f.processo.trimmed());
    if (preenchido(f.vinculoCodigo))
        c.somaTexto("DESPES.VINCODIGO", "=", QStringLiteral("VINCODIGO"), f.vinculoCodigo.trimmed());
    if (preenchido(f.vinculoGrupo))
        c.somaTexto("DESPES.VINGRUPO", "STARTING WITH", QStringLiteral("VINGRUPO"), f.vinculoGrupo.trimmed());
    // Three outcomes: no value is an unchecked date and throws, an invalid QDate is a blank field
    // and adds nothing, a valid one is compared for equality.
    const std::optional<QDate> data = PesquisasRegistros::DataDigitada(f.data);
    if (!data)
        throw std::invalid_argument("data não conferida: " + f.data.toStdString());
    if (data->isValid())
        c.soma(QStringLiteral("DESPES.DATAE = :DATAE"), QStringLiteral("DATAE"), *data);
    if (preenchido(f.empresa))
        c.soma(QStringLiteral("DESDIS.EMPRESA = :EMPRESA"), QStringLiteral("EMPRESA"), numero(f.empresa));
    if (preenchido(f.ficha))
        c.soma(QStringLiteral("DESPES.FICHA = :FICHA"), QStringLiteral("FICHA"), numero(f.ficha));
    if (preenchido(f.local))
        c.soma(QStringLiteral("DESDIS.CODLO LIKE CAST(:CODLO AS VARCHAR(1000))"), QStringLiteral("CODLO"), padrao(f.local));
    // The second argument is the empty mask after trimming; the pattern takes the untrimmed field,
    // so that "_" falls on the places left blank.
    if (preenchido(f.funcional, QStringLiteral(".   .    .    .")))
        c.soma(QStringLiteral("DESDIS.CFPRO LIKE CAST(:CFPRO AS VARCHAR(1000))"), QStringLiteral("CFPRO"), padrao(f.funcional));
    if (preenchido(f.categoria, QStringLiteral(". .  .  .")))
        c.soma(QStringLiteral("DESPES.CATEC LIKE CAST(:CATEC AS VARCHAR(1000))"), QStringLiteral("CATEC"), padrao(f.categoria));
    // Semicolons separate pieces that must all occur in the name: "jose;silva" binds "JOSE%" and
    // "%SILVA%". The first is tied to the start of the name, the others may stand anywhere, in any
    // order. The last piece is not trimmed, so "jose; silva" asks for a blank before SILVA.
    if (preenchido(f.fornecedor)) {
        QStringList partes = f.fornecedor.split(QLatin1Char(';'));
        for (int i = 0; i < partes.size(); ++i) {
            const QString parte = (i + 1 < partes.size() ? partes.at(i).trimmed() : partes.at(i)).toUpper();
            c.soma(QStringLiteral("UPPER(DESFOR.NOME) LIKE CAST(:NOME%1 AS VARCHAR(1000))").arg(i), QStringLiteral("NOME%1").arg(i),
                (i == 0 ? QString() : QStringLiteral("%")) + parte + QLatin1Char('%'));
        }
    }
    if (preenchido(f.codif))
        c.soma(QStringLiteral("DESPES.CODIF = :CODIF"), QStringLiteral("CODIF"), numero(f.codif));
    if (preenchido(f.tpem))
        c.somaTexto("DESPES.TPEM", "=", QStringLiteral("TPEM"), f.tpem.trimmed());
    // Both boxes ticked, or neither, means no restriction. Still to pay is what remains after
    // payments and annulments: 100 committed, 60 paid and 40 annulled leaves 0 and is not listed.
    if (f.pagos && !f.aPagar)
        c.partes << QStringLiteral("DESPES.VAPAG <> 0");
    else if (f.aPagar && !f.pagos)
        c.partes << QStringLiteral("DESPES.VADEM - (DESPES.VAPAG + DESPES.ANULA) > 0 AND DESPES.VADEM > 0");
    // Ticked kinds widen the search, so they are joined by OR; the parentheses around the group
    // are needed because AND binds tighter and would otherwise attach to the first or last kind
    // alone.
    QStringList tiposDotacao;
    if (f.orcamentaria)
        tiposDotacao << QStringLiteral("DESDIS.EXTRA = 'N'");
    if (f.restos)
        tiposDotacao << QStringLiteral("(DESDIS.BALCO STARTING WITH '3211' AND DESDIS.EXTRA = 'S')");
    if (f.extras)
        tiposDotacao << QStringLiteral("(DESDIS.BALCO NOT STARTING WITH '3211' AND DESDIS.EXTRA = 'S')");
    if (!tiposDotacao.isEmpty())
        c.partes << QLatin1Char('(') + tiposDotacao.join(QStringLiteral(" OR ")) + QLatin1Char(')');

    Consultas r;
    const QString resto = c.partes.isEmpty() ? QString() : c.partes.join(QStringLiteral(" AND "));
    // A copy, so that adding the type group changes the list and leaves `resto`, used by the
    // totals, without it.
    QStringList todas = c.partes;
    if (!tipos.isEmpty())
        todas.prepend(QLatin1Char('(') + tipos.join(QStringLiteral(" OR ")) + QLatin1Char(')'));
    r.lista.sql = QStringLiteral("SELECT ") + QLatin1String(Colunas) + QLatin1String(Origem)
        + (todas.isEmpty() ? QString() : QStringLiteral(" WHERE ") + todas.join(QStringLiteral(" AND ")))
        + QStringLiteral(" ORDER BY DESPES.NEMPG");
    r.lista.parametros = c.p;
    r.totais.sql = QStringLiteral("SELECT COUNT(DESPES.NEMPG) AS QUANT, SUM(DESPES.VADEM) AS VADEM, SUM(DESPES.VAPAG) AS "
                                  "VAPAG")
        + QLatin1String(Origem) + (resto.isEmpty() ? QString() : QStringLiteral(" WHERE ") + resto);
    r.totais.parametros = c.p;
    // The totals text has no :FCLn, so those values are taken out again. Names skipped for a null
    // type are simply not there to remove.
    for (int i = 0; i < f.tipos.size(); ++i)
        r.totais.parametros.remove(QStringLiteral("FCL%1").arg(i + 1));
    return r;
}

Totais LeTotais(db::Connection &conexao, const ConsultaPesquisa &totais)
{
    // No eof test is needed: an aggregate without GROUP BY returns exactly one row. With nothing
    // found the count is 0 and both sums are null.
    db::Query t(conexao, totais.sql);
    t.bindAll(totais.parametros);
    t.open();
    return { t.field(QStringLiteral("QUANT")).asString(), t.field(QStringLiteral("VADEM")).asDouble(),
        t.field(QStringLiteral("VAPAG")).asDouble() };
}

QStringList TiposUsados(db::Connection &conexao)
{
    static const char *const TiposLC101[] = { "PE", "DJ", "CE", "ID", "DV", "MO", "AA", "IC", "IF", "IN" };
    QStringList r;
    db::Query tipos(conexao, QStringLiteral("SELECT DISTINCT TIPO FROM DESPES"));
    for (tipos.open(); !tipos.eof(); tipos.next()) {
        // Trimmed before the comparison, so a value padded with blanks still matches. Null, empty
        // and unlisted kinds are left out of the result.
        const QString t = tipos.field(0).asString().trimmed();
        if (std::find(std::begin(TiposLC101), std::end(TiposLC101), t.toStdString()) != std::end(TiposLC101))
            r << t;
    }
    return r;
}

namespace {
bool existe(db::Connection &conexao, const QString &sql, const QVariantMap &p)
{
    db::Query q(conexao, sql);
    q.bindAll(p);
    q.open();
    // The presence of a first row is the whole answer; its columns are not read.
    return !q.eof();
}
} // namespace

bool ExisteGrupoVinculo(db::Connection &conexao, const QString &grupo)
{
    // A prefix test, so "11" is accepted when a group "110" exists. FIRST 1 stops the database at
    // the first match.
    return existe(conexao,
        QStringLiteral(
            "SELECT FIRST 1 1 FROM VINGRUPO WHERE VINGRUPO STARTING WITH CAST(:G AS VARCHAR(1000))"),
        { { QStringLiteral("G"), grupo } });
}

bool ExisteCodigoVinculo(db::Connection &conexao, const QString &grupo, const QString &codigo)
{
    return existe(conexao,
        QStringLiteral(
            "SELECT FIRST 1 1 FROM VINCODIGO WHERE VINGRUPO STARTING WITH CAST(:G AS VARCHAR(1000)) AND "
            "VINCODIGO STARTING WITH CAST(:C AS VARCHAR(1000))"),
        { { QStringLiteral("G"), grupo }, { QStringLiteral("C"), codigo } });
}

bool ExisteEntidade(db::Connection &conexao, int empresa)
{
    return existe(conexao, QStringLiteral("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = :E"),
        { { QStringLiteral("E"), empresa } });
}

Estilo EstiloLinha(const QString &extra, const QString &balco, const QString &tpem, bool prestouConta,
    const QString &reforco)
{
    // Assignments run from weakest to strongest: an extra-budget "RD" on account 3211 is set red
    // first and ends purple. `prestouConta` counts for "AD" alone.
    Estilo e;
    if (extra == QLatin1String("S"))
        e.cor = balco.left(4) == QLatin1String("3211") ? QStringLiteral("#ff0000") : QStringLiteral("#000080");
    if (tpem == QLatin1String("AD") && prestouConta)
        e.cor = QStringLiteral("#008000");
    if (tpem == QLatin1String("RD"))
        e.cor = QStringLiteral("#800080");
    e.negrito = !reforco.isEmpty();
    return e;
}

} // namespace LocalizaEmpenho

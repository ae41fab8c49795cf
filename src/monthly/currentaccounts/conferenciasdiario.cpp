/*
 * Guards the run against a journal that lags behind the other modules, through a lock date test, a
 * pass over the revenue codes and two comparisons of totals. The code pass and the totals take the
 * journal's figures from the reading in `ctx.chavesDiario` when it still holds them, and otherwise
 * run a statement on `DM->Conexao`. Problems go to the log or to message boxes through `dm`; the
 * lock test and the comparisons also answer with a bool, false meaning a failed check. The two
 * comparisons pick their journal total by its position in `TotaisConferencia`, so that list and
 * the indexes passed to `TotalDiario` must change together.
 */
#include "monthly/currentaccounts/conferenciasdiario.h"

#include "monthly/currentaccounts/chavesdiario.h"
#include "monthly/currentaccounts/contextocontascorrentes.h"
#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "db/sqltext.h"
#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"

#include <algorithm>

bool ConfereTravaDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx)
{
    if (ctx.mes >= 13)
        return true;
    db::Query q(DM->Conexao, QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :ENT"));
    q.bind(QStringLiteral("ENT"), dm.ENTIDADE.toInt());
    q.open();
    // Without a row for the entity the date stays invalid, which counts as not locked, so the
    // check fails.
    const QDate trava = q.eof() ? QDate() : q.field(QStringLiteral("TRAVA")).asDate();
    const int ano = ctx.AnoExercicio.toInt();
    // The last day follows the fiscal year of the client row: month 4 of 2024 gives 30/04/2024, so
    // a lock on 29/04/2024 fails and one on 30/04/2024 passes.
    const QDate ultimo(ano, ctx.mes, UltimoDiaMes(ctx.mes, ano));
    if (trava.isValid() && trava >= ultimo)
        return true;
    const QString d = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
    // The literals are plain `char` text with accents, hence the decoding from UTF-8 for each
    // line.
    for (const char *linha : { "--------LANÇAMENTOS DO DIÁRIO-TRESKA ESTÃO DESATUALIZADOS-------------",
             "  QUANDO É MOSTRADO ALGUM ERRO NO LOG E FOR FEITA ALGUMA CORREÇÃO OU ",
             "LANÇAMENTO NO CONTAS QUE POSSA INTERFERIR NOS LANÇAMENTOS DO DIÁRIO É ",
             "NECESSÁRIO EFETUAR O LANÇAMENTO DE ROTINA NOVAMENTE!!!",
             "  ENTRE NO MÓDULO DIÁRIO-TRESKA E EFETUE OS LANÇAMENTOS DE ROTINA NOVAMENTE" })
        dm.adicionaLinhaMemo(QString::fromUtf8(linha));
    dm.adicionaLinhaMemo(QStringLiteral("PELO MENOS ATÉ O DIA ") + d);
    dm.adicionaLinhaMemo(QString(71, QLatin1Char('-')));
    dm.MsgDialog(QStringLiteral("XML não pode ser Gerado! Efetue o lançamento de Rotina do diário pelo menos até o dia ") + d
            + QStringLiteral("!"),
        QStringLiteral("Atenção"), TdmMensais::MB_ICONWARNING);
    return false;
}

void AjustaCodigoReceita(TdmMensais &dm, const ContextoContasCorrentes &ctx)
{
    // This covers the journal of every entity and date, while the run's reading holds one entity
    // up to the period's end. The text must end in a condition that can take a further AND, and
    // keep the alias A that `foraDaLeitura` is given below.
    const QString sql
        = QStringLiteral("SELECT DISTINCT CODRE FROM CONDIA_TCE A WHERE CODRE NOT LIKE '9%' AND CODRE IS NOT NULL");
    // The run's reading holds the codes of its rows: the statement reads only the others.
    std::optional<QStringList> lidos = ctx.chavesDiario ? ctx.chavesDiario->codigosReceita() : std::nullopt;
    QStringList codigos;
    if (lidos) {
        // Example: "1112" followed by "1112" again is a harmless repeat, but "1112" followed by
        // "1112 " shares the key with another text, so `junta` returns false and the merge is
        // given up.
        QHash<QString, QString> porTexto; // without trailing blanks, as the database tells codes apart
        // False for two codes alike but for trailing blanks: which one the whole statement keeps is its own.
        const auto junta = [&](const QString &c) {
            const QString chave = db::withoutTrailingBlanks(c);
            const auto it = porTexto.constFind(chave);
            if (it != porTexto.cend())
                return *it == c;
            porTexto.insert(chave, c);
            return true;
        };
        bool juntos = std::all_of(lidos->cbegin(), lidos->cend(), junta);
        // The codes of the reading come first; the rows outside it are fetched only while no clash
        // was found, and the loop stops at the first one.
        if (juntos) {
            QVariantMap p;
            db::Query q(DM->Conexao, sql + ctx.chavesDiario->foraDaLeitura(QStringLiteral("A"), p));
            q.bindAll(p);
            for (q.open(); juntos && !q.eof(); q.next())
                juntos = junta(q.field(QStringLiteral("CODRE")).asString());
        }
        // `codigos` is filled only after a complete merge, so the full statement below never adds
        // to a partial list. The hash gives the codes in no fixed order.
        if (juntos)
            codigos = porTexto.values();
        else
            lidos.reset();
    }
    // Reached when there was no usable reading and also when the merge was dropped by the reset
    // above.
    if (!lidos) {
        db::Query q(DM->Conexao, sql);
        for (q.open(); !q.eof(); q.next())
            codigos << q.field(QStringLiteral("CODRE")).asString();
    }
    bool vazio = false;
    for (QString &codigo : codigos) {
        // A blank code has nothing to look up; it is only remembered, and the second statement,
        // which needs the accounts, runs just in that case.
        if (codigo.trimmed().isEmpty())
            vazio = true;
        else
            dm.DEVOLVE_CODRE(codigo);
    }
    if (!vazio)
        return;
    db::Query c(DM->Conexao,
        QStringLiteral("SELECT DISTINCT CODRE,BALCO FROM CONDIA_TCE A WHERE CODRE NOT LIKE '9%' AND CODRE IS NOT NULL"));
    c.open();
    for (; !c.eof(); c.next())
        if (c.field(QStringLiteral("CODRE")).asString().trimmed().isEmpty())
            dm.MsgDialog(QStringLiteral("O Código de receita na abertura não foi informado para a conta ")
                    + c.field(QStringLiteral("BALCO")).asString().trimmed()
                    + QStringLiteral("! Entre no Diário-Treska lançamento inicial manutenção e altere essa conta "
                                     "informando o código de receita!"),
                QStringLiteral("Atenção"), TdmMensais::MB_ICONWARNING);
}

QString TotalFormatado(double valor)
{
    return FormataValorBR(valor);
}

namespace {

double Total(const QString &sql, const QVariantMap &p)
{
    db::Query q(DM->Conexao, sql);
    q.bindAll(p);
    q.open();
    // Rounding to cents drops the binary noise of a double sum: 1234.5600001 becomes 1234.56
    // before it is compared.
    return q.eof() ? 0.0 : db::Money::fromDouble(q.field(QStringLiteral("TOTAL")).asDouble()).rounded(2).toDouble();
}

bool Compara(TdmMensais &dm, double modulo, double diario, const QStringList &cabecalho)
{
    // Compared as money, not as doubles; the log gets the heading and both totals only when they
    // differ.
    if (db::Money::fromDouble(modulo) == db::Money::fromDouble(diario))
        return true;
    for (const QString &linha : cabecalho)
        dm.adicionaLinhaMemo(linha);
    dm.adicionaLinhaMemo(QStringLiteral("MODULO CONTAS        =") + TotalFormatado(modulo));
    dm.adicionaLinhaMemo(QStringLiteral("MÓDULO DIÁRIO-TRESKA =") + TotalFormatado(diario));
    dm.adicionaLinhaMemo(QString(71, QLatin1Char('-')));
    return false;
}

} // namespace

// The parentheses belong to the mark: "(4)" is not found inside "(14)" or "(40)".
QStringList MarcasReceita()
{
    return { QStringLiteral("(4)"), QStringLiteral("(5)"), QStringLiteral("(6)"), QStringLiteral("(18)"), QStringLiteral("(35)") };
}

// Index 0 is the revenue total, without a start date, and index 1 the expense total, from the
// period's start. Prefixes, IE limit and dates must select the same rows as the fallback
// statements of the two checks; a limit of 31 is their `IE < 32`.
QList<ChavesDiario::Total> TotaisConferencia(const ContextoContasCorrentes &ctx)
{
    return { { { QStringLiteral("6212"), QStringLiteral("6213") }, 32, QDate() },
        { { QStringLiteral("522920101") }, 31, ctx.inicio } };
}

namespace {

// The journal side of check `i`, from the run's reading when it holds, else from `sql`.
double TotalDiario(const ContextoContasCorrentes &ctx, qsizetype i, bool debitoMenosCredito, const QString &sql,
    const QVariantMap &p)
{
    const std::optional<ChavesDiario::Somas> s = ctx.chavesDiario ? ctx.chavesDiario->total(i) : std::nullopt;
    if (!s)
        return Total(sql, p);
    // The difference of two SUMs is null, and read as zero, when either had no value.
    if (!s->comCredito || !s->comDebito)
        return 0.0;
    // With debits of 900.00 and credits of 150.00 the expense check gets 750.00; the revenue check
    // subtracts the other way round.
    const db::Money d = debitoMenosCredito ? s->debito - s->credito : s->credito - s->debito;
    return d.rounded(2).toDouble();
}

} // namespace

bool ConfereDespesasDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx)
{
    // An empty entity would turn into 0 in the parameters, so there is nothing to compare.
    if (dm.ENTIDADE.isEmpty())
        return true;
    const QVariantMap p { { QStringLiteral("DI"), ctx.inicio }, { QStringLiteral("DF"), ctx.fim },
        { QStringLiteral("ENT"), dm.ENTIDADE.toInt() } };
    // The null test on `reforco` is needed because `<> 'S'` is not true for a null, and those rows
    // would drop out of the sum.
    const double a = Total(QStringLiteral("SELECT SUM(DESPES.VADEM)TOTAL FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
                                          "WHERE DESPES.DATAE>=:DI AND DESPES.DATAE<=:DF AND EXTRA='N' AND DESDIS.EMPRESA=:ENT "
                                          "AND TPEM IN ('OR','GL','ES','AD')  AND VADEM>0 and (despes.reforco <> 'S' or reforco is null)"),
        p);
    const double b = TotalDiario(ctx, 1, true,
        QStringLiteral("SELECT SUM(DEBIT)-SUM(CREDI) TOTAL FROM CONDIA_TCE WHERE DATAE>=:DI AND DATAE<=:DF "
                       "AND BALCO LIKE '522920101%'  AND IE < 32 AND UG=:ENT"),
        p);
    return Compara(dm, a, b,
        { QStringLiteral("Despesas orçamentárias (OR,GL,ES,AD) lançadas no periodo não estão atualizadas no Lomvira. "),
            QStringLiteral("Efetue novamente no lomvira os lançamentos de rotina do periodo ! "), QString(),
            QStringLiteral("-----------------TOTAL ORÇAMENTÁRIO DE DESPESAS EMPENHADAS-------------") });
}

bool ConfereReceitasDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx)
{
    if (dm.ENTIDADE.isEmpty())
        return true;
    // No start date: both sides accumulate everything up to the period's end, unlike the expense
    // check, which is bounded on both ends.
    const QVariantMap p { { QStringLiteral("DF"), ctx.fim }, { QStringLiteral("ENT"), dm.ENTIDADE.toInt() } };
    const double a = Total(QStringLiteral("SELECT SUM(VAREC)TOTAL FROM RECEIT INNER JOIN RECDIS ON RECDIS.FICHA=RECEIT.FICHA "
                                          "WHERE  RECEIT.DTLAN<=:DF AND EXTRA='N' AND RECDIS.EMPRESA= :ENT"),
        p);
    const double b = TotalDiario(ctx, 0, false,
        QStringLiteral("SELECT SUM(CREDI)-SUM(DEBIT) TOTAL FROM CONDIA_TCE WHERE  DATAE<=:DF AND "
                       "(CONDIA_TCE.BALCO LIKE '6212%' OR CONDIA_TCE.BALCO LIKE '6213%') AND IE <= 32 "
                       "AND CONDIA_TCE.UG= :ENT"),
        p);
    return Compara(dm, a, b,
        { QStringLiteral("Receitas orçamentárias lançadas até o periodo não estão atualizadas no Lomvira. "),
            QStringLiteral("Efetue novamente no lomvira os lançamentos de rotina do periodo ! "),
            QStringLiteral("-----------------TOTAL ORÇAMENTÁRIO DE RECEITAS------------------------") });
}

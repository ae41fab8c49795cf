/*
 * Keeps the choice of bank accounts to reconcile for one entity and month, stored in
 * DESCON_CONCILIA with SIT "S" (selected) or "E" (sent). The constructor reads the entity row and
 * fixes the month's dates, which the other methods rely on. abre builds both lists from
 * filtroLista, runs temMovimento per account when asked, and fills the computed columns from
 * saldos. mesAnteriorOk applies the same movement rule one month back, and the remaining methods
 * change the stored rows.
 */
#include "monthly/generator/contasconciliacao.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/generalfunctions.h"

#include <QMap>

namespace {

QDate ultimoDia(int mes, int ano)
{
    // `mes` must be 1 to 12; callers that step back a month treat January apart, because month 0
    // gives no valid date.
    return QDate(ano, mes, UltimoDiaMes(mes, ano));
}

} // namespace

ContasConciliacao::ContasConciliacao(db::Connection &conexao, const QString &entidade, const QString &mes)
    : ENTIDADE(entidade)
    , MES(mes)
    , m_con(conexao)
{
    db::Query q(m_con, QStringLiteral("SELECT FIRST 1 MEXER, EMPRESA, ADP_TIPOBALANC, CONTATCE FROM CADCLI"));
    q.open();
    ano = q.field(0).asString().trimmed().toInt();
    m_empresaCadcli = q.field(1).asInt();
    m_agrupa = q.field(2).asString().trimmed() == QLatin1String("G");
    contaTce = q.field(3).asString().trimmed() == QLatin1String("S");
    // A month outside the range is clamped for the dates only; MES keeps the text as given for the
    // queries.
    const int m = qBound(1, mes.toInt(), 12);
    inicio = QDate(ano, m, 1);
    fim = ultimoDia(m, ano);
    // The reference date before the month. For "03" of 2024 it is 29.02.2024; January has no
    // earlier month in the exercise, so it takes 1 January itself.
    anterior = m == 1 ? inicio : ultimoDia(m - 1, ano);
}

QString ContasConciliacao::filtroLista(bool disponivel, bool movimento) const
{
    QStringList f;
    // With grouping, the accounts of all entities that share the court code are listed, but only
    // under the installation's entity; for any other entity the "1 = 0" leaves the list empty.
    if (m_agrupa)
        f << QStringLiteral("T.CODTRESKA = (SELECT T2.CODTRESKA FROM TABEMPRESA T2 WHERE T2.EMPRESA = :ENT)")
          << (ENTIDADE.toInt() == m_empresaCadcli ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0"));
    else
        f << QStringLiteral("D.EMPRESA = :ENT");
    // COALESCE keeps accounts without a BALCO: a NULL in the test would drop them.
    f << QStringLiteral("COALESCE(D.BALCO, '') NOT STARTING WITH '3111'");
    const bool agrupaMovimento = m_agrupa && movimento;
    // The account must exist by the month's end and still be open after it; one closed on the last
    // day itself is left out.
    if (disponivel || agrupaMovimento)
        f << QStringLiteral("D.DTLAN <= :FIM AND (D.DATA_ENCERRA > :FIM OR D.DATA_ENCERRA IS NULL)");
    if (!agrupaMovimento)
        f << QStringLiteral("(T.GERA_TRESKA = 'S' OR D.EMPRESA = :CADCLI)");
    // An account is in one list or the other: a row for the month in DESCON_CONCILIA, whatever its
    // SIT, takes it out of the available ones.
    f << (disponivel ? QStringLiteral("NOT EXISTS (SELECT 1 FROM DESCON_CONCILIA C WHERE C.CONTA = D.CONTA AND C.MES = :MES)")
                     : QStringLiteral("C.MES = :MES"));
    return f.join(QStringLiteral(" AND "));
}

QList<QPair<int, db::Money>> ContasConciliacao::saldos(const QDate &d, const QString &conta)
{
    // Each row is a group and its balance on date `d`. Callers take group 0 as the bank balance, 5
    // as the book balance and any other group as a pending item.
    db::Query q(m_con, QStringLiteral("SELECT GRUPO, CAST(COALESCE(SALDO, 0) AS NUMERIC(14,2)) FROM CONCILIA_TRESKA_CONTA(:D, :C)"));
    q.bind(QStringLiteral("D"), Texto(d));
    q.bind(QStringLiteral("C"), conta);
    QList<QPair<int, db::Money>> r;
    for (q.open(); !q.eof(); q.next())
        r.append({q.field(0).asInt(), q.field(1).asMoney()});
    return r;
}

bool ContasConciliacao::temMovimento(const QString &conta, int m, const QDate &inicioPeriodo, const QDate &fimPeriodo)
{
    {
        // Four tests follow, and the first that holds settles it: a posting in month m, a pending
        // item, a balance on either date, or an accumulated balance.
        db::Query q(m_con, QStringLiteral("SELECT FIRST 1 1 FROM ORDCAI WHERE CONTA = :C AND EXTRACT(MONTH FROM DTLAN) = :M "
                                          "AND (COALESCE(DEBIT, 0) <> 0 OR COALESCE(CREDI, 0) <> 0)"));
        q.bind(QStringLiteral("C"), conta);
        q.bind(QStringLiteral("M"), m);
        q.open();
        if (!q.eof())
            return true;
    }
    for (const QDate &d : {inicioPeriodo, fimPeriodo}) {
        db::Money banco, contabil;
        for (const auto &[grupo, saldo] : saldos(d, conta)) {
            if (grupo != 0 && grupo != 5)
                return true;
            (grupo == 0 ? banco : contabil) += saldo;
        }
        // Bank and book are tested apart, so 100.00 in one and -100.00 in the other still count as
        // movement.
        if (!banco.isZero() || !contabil.isZero())
            return true;
    }
    db::Query q(m_con, QStringLiteral("SELECT CAST(COALESCE(SUM(COALESCE(CREDI, 0) - COALESCE(DEBIT, 0)), 0) AS NUMERIC(14,2)) "
                                      "FROM ORDCAI WHERE CONTA = :C AND EXTRACT(MONTH FROM DTLAN) <= :M"));
    q.bind(QStringLiteral("C"), conta);
    // The accumulated balance is taken up to month m and up to the month before, so an account
    // that was brought to zero in m still counts. For m = 1 the second sum covers no month and is
    // zero.
    for (int ate : {m, m - 1}) {
        q.bind(QStringLiteral("M"), ate);
        q.open();
        const bool saldo = !q.field(0).asMoney().isZero();
        // The query is closed here because the next pass binds another month and opens it again.
        q.close();
        if (saldo)
            return true;
    }
    return false;
}

void ContasConciliacao::abre(ClientDataSet &disponiveis, ClientDataSet &doMes, bool movimento)
{
    const QVariantMap params{{QStringLiteral("ENT"), ENTIDADE.toInt()}, {QStringLiteral("CADCLI"), m_empresaCadcli},
                             {QStringLiteral("FIM"), fim}, {QStringLiteral("MES"), MES}};
    const int m = MES.toInt();
    // Keeps only the parameters that the statement names, since filtroLista leaves some out
    // depending on the case.
    const auto usados = [](const QString &sql, const QVariantMap &todos) {
        QVariantMap r;
        for (auto it = todos.begin(); it != todos.end(); ++it)
            if (sql.contains(QLatin1Char(':') + it.key()))
                r.insert(it.key(), it.value());
        return r;
    };
    const auto lista = [&](ClientDataSet &cds, bool disponivel) {
        const QString juncao = disponivel ? QStringLiteral(" FROM DESCON D JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA WHERE ")
                                          : QStringLiteral(" FROM DESCON D JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA JOIN "
                                                           "DESCON_CONCILIA C ON C.CONTA = D.CONTA WHERE ");
        const QString filtro = filtroLista(disponivel, movimento);
        QString sql = (disponivel ? QStringLiteral("SELECT D.*") : QStringLiteral("SELECT D.*, C.SIT")) + juncao + filtro;
        QVariantMap p = params;
        // With `movimento`, a first query gets the candidate accounts and temMovimento decides on
        // each one.
        if (movimento) {
            // The movement rule runs per account; the list then holds the accounts that pass, bound by value.
            const QString candidatos = QStringLiteral("SELECT D.CONTA") + juncao + filtro;
            db::Query c(m_con, candidatos);
            c.bindAll(usados(candidatos, params));
            QStringList passam;
            for (c.open(); !c.eof(); c.next()) {
                const QString conta = c.field(0).asString().trimmed();
                if (temMovimento(conta, m, anterior, fim))
                    passam << conta;
            }
            QStringList marcas;
            for (int i = 0; i < passam.size(); ++i) {
                // Three accounts that pass give "D.CONTA IN (:C0, :C1, :C2)", with the values
                // added to `p` under the same names.
                marcas << QStringLiteral(":C%1").arg(i);
                p.insert(QStringLiteral("C%1").arg(i), passam[i]);
            }
            // An empty IN list is not valid SQL, so no passing account becomes a condition that is
            // never true.
            sql += passam.isEmpty() ? QStringLiteral(" AND 1 = 0")
                                    : QStringLiteral(" AND D.CONTA IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        sql += QStringLiteral(" ORDER BY D.CONTA");
        // The data set is closed before its command changes, so abre can be called again on lists
        // that are already open.
        cds.close();
        cds.setCommandText(sql);
        const QVariantMap valores = usados(sql, p);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            cds.setParam(it.key(), it.value());
    };

    lista(disponiveis, true);
    // Pending items and balances of the available accounts, read once per account.
    QMap<QString, std::tuple<bool, QVariant, QVariant>> extra;
    {
        db::Query c(m_con, QStringLiteral("SELECT D.CONTA FROM DESCON D JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA WHERE ")
                               + filtroLista(true, false));
        c.bindAll(usados(c.sql(), params));
        for (c.open(); !c.eof(); c.next()) {
            const QString conta = c.field(0).asString().trimmed();
            bool pendente = false;
            QVariant banco, contabil;
            // The earlier date counts only for pending items; the two balances shown are those of
            // the month's end.
            for (const QDate &d : {anterior, fim}) {
                for (const auto &[grupo, saldo] : saldos(d, conta)) {
                    if (grupo != 0 && grupo != 5)
                        pendente = true;
                    else if (d == fim)
                        (grupo == 0 ? banco : contabil) = QVariant::fromValue(saldo);
                }
            }
            extra.insert(conta, {pendente, banco, contabil});
        }
    }
    // The calculated fields stay in the data set, so they are added only on the first call.
    if (!disponiveis.hasField(QStringLiteral("POSSUI_PENDENCIAS"))) {
        disponiveis.addCalculatedField(QStringLiteral("POSSUI_PENDENCIAS"), db::FieldType::String);
        disponiveis.addCalculatedField(QStringLiteral("SALDO_BANCO"), db::FieldType::Decimal, 2);
        disponiveis.addCalculatedField(QStringLiteral("SALDO_CONTABIL"), db::FieldType::Decimal, 2);
    }
    // The map is captured by value because the callback can run after abre has returned. It must
    // be set before the data set opens.
    disponiveis.setCalcFields([extra](db::Record &r) {
        const auto e = extra.value(r.field(QStringLiteral("CONTA")).asString().trimmed());
        r.setValue(QStringLiteral("POSSUI_PENDENCIAS"), std::get<0>(e) ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        r.setValue(QStringLiteral("SALDO_BANCO"), std::get<1>(e));
        r.setValue(QStringLiteral("SALDO_CONTABIL"), std::get<2>(e));
    });
    disponiveis.open();

    lista(doMes, false);
    if (!doMes.hasField(QStringLiteral("SITUACAO")))
        doMes.addCalculatedField(QStringLiteral("SITUACAO"), db::FieldType::String);
    doMes.setCalcFields([](db::Record &r) {
        const QString sit = r.field(QStringLiteral("SIT")).asString().trimmed();
        r.setValue(QStringLiteral("SITUACAO"), sit == QLatin1String("E")   ? QStringLiteral("ENVIADO")
                                               : sit == QLatin1String("S") ? QStringLiteral("SELECIONADO")
                                                                           : QString());
    });
    doMes.open();
}

bool ContasConciliacao::mesAnteriorOk(const QString &conta, const QDate &abertura)
{
    const int m = MES.toInt();
    // January has no previous month to account for.
    if (m < 2)
        return true;
    // MES is stored as two digits, so month 5 looks for "04".
    const QString anteriorMes = QStringLiteral("%1").arg(m - 1, 2, 10, QLatin1Char('0'));
    db::Query q(m_con, QStringLiteral("SELECT FIRST 1 1 FROM DESCON_CONCILIA WHERE CONTA = :C AND MES = :M AND SIT = 'E'"));
    q.bind(QStringLiteral("C"), conta);
    q.bind(QStringLiteral("M"), anteriorMes);
    q.open();
    if (!q.eof())
        return true;
    // An account opened on or after the first day of this month had nothing to send before;
    // without a valid opening date this test is passed over.
    if (abertura.isValid() && abertura >= inicio)
        return true;
    // The previous month's own reference date, by the constructor's rule: for March 2024 the
    // period runs from 31.01 to 29.02, for February from 01.01 to 31.01.
    const QDate inicioAnterior = m - 1 == 1 ? QDate(ano, 1, 1) : ultimoDia(m - 2, ano);
    return !temMovimento(conta, m - 1, inicioAnterior, ultimoDia(m - 1, ano));
}

bool ContasConciliacao::detalhe114(const QString &conta)
{
    // The balance is credits less debits of one detail (CONTAD), added up to the month. One detail
    // above zero is enough; details do not offset each other.
    db::Query q(m_con, QStringLiteral(
        "SELECT FIRST 1 1 FROM DESCON_DETALHE DT JOIN CONPLA_TCE P ON P.BALCO = DT.BALCO_TCE WHERE DT.CONTA = :C AND "
        "DT.BALCO_TCE STARTING WITH '114' AND (SELECT COALESCE(SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)), 0) FROM "
        "ORDCAI O WHERE O.CONTA = DT.CONTA AND O.CONTAD = DT.CONTAD AND EXTRACT(MONTH FROM O.DTLAN) <= :M) > 0"));
    q.bind(QStringLiteral("C"), conta);
    q.bind(QStringLiteral("M"), MES.toInt());
    q.open();
    return !q.eof();
}

void ContasConciliacao::adiciona(const QString &conta)
{
    // Does not look for an existing row: the available list leaves out accounts that already have
    // one for the month.
    db::Query q(m_con, QStringLiteral("INSERT INTO DESCON_CONCILIA (CONTA, MES, SIT) VALUES (:C, :M, 'S')"));
    q.bind(QStringLiteral("C"), conta);
    q.bind(QStringLiteral("M"), MES);
    q.exec();
}

void ContasConciliacao::remove(const QString &conta)
{
    // Deletes the row whatever its SIT, while removeTodas leaves the sent ones.
    db::Query q(m_con, QStringLiteral("DELETE FROM DESCON_CONCILIA WHERE CONTA = :C AND MES = :M"));
    q.bind(QStringLiteral("C"), conta);
    q.bind(QStringLiteral("M"), MES);
    q.exec();
}

void ContasConciliacao::removeTodas()
{
    db::Query q(m_con, QStringLiteral("DELETE FROM DESCON_CONCILIA WHERE MES = :M AND SIT = 'S'"));
    q.bind(QStringLiteral("M"), MES);
    q.exec();
}

bool ContasConciliacao::desbloqueia(const QString &mes, const QString &conta)
{
    // MES is compared as text, which follows the calendar only because it has two digits.
    db::Query q(m_con, QStringLiteral("SELECT FIRST 1 1 FROM DESCON_CONCILIA C JOIN DESCON D ON D.CONTA = C.CONTA WHERE "
                                      "C.CONTA = :C AND C.MES > :M AND C.SIT = 'E'"));
    q.bind(QStringLiteral("C"), conta);
    q.bind(QStringLiteral("M"), mes);
    q.open();
    if (!q.eof())
        return false;
    q.close();
    // The lock date and the row's state change in one transaction, so an account is not left with
    // only one of them changed.
    db::Transaction t(m_con);
    const int m = mes.toInt();
    db::Query u(m_con, QStringLiteral("UPDATE DESCON SET TRAVA_CONCILIA = :D WHERE CONTA = :C"));
    // The lock moves back to the end of the month before: unblocking "05" of 2024 gives
    // 30.04.2024. For January it is cleared with NULL.
    u.bind(QStringLiteral("D"), m <= 1 ? QVariant() : QVariant(ultimoDia(m - 1, ano)));
    u.bind(QStringLiteral("C"), conta);
    u.exec();
    // The row returns to "S", so the account stays selected for the month and can be sent again.
    db::Query s(m_con, QStringLiteral("UPDATE DESCON_CONCILIA SET SIT = 'S' WHERE CONTA = :C AND MES = :M"));
    s.bind(QStringLiteral("C"), conta);
    s.bind(QStringLiteral("M"), mes);
    s.exec();
    t.commit();
    return true;
}

#include "monthly/currentaccounts/chavesdiario.h"

#include "db/connection.h"
#include "db/query.h"
#include "db/sqltext.h"

#include <QSet>

#include <cstring>

ChavesDiario ChavesDiario::le(db::Connection &c, int entidade, const QDate &inicio, const QDate &fim)
{
    ChavesDiario r;
    QSet<QString> marcadas;
    {
        db::Query q(c, QStringLiteral("SELECT BALCO FROM CONPLA_TCE WHERE ESPECIFIC LIKE '%(%'"));
        for (q.open(); !q.eof(); q.next())
            marcadas.insert(db::withoutTrailingBlanks(q.field(0).asString()));
    }
    // Without the chart: joining it per row costs more than reading every row's account.
    db::Query q(c,
        QStringLiteral("SELECT CONDIA_TCE.RDB$DB_KEY, CONDIA_TCE.BALCO, CONDIA_TCE.DATAE FROM CONDIA_TCE "
                       "WHERE CONDIA_TCE.UG = :ENTIDADE AND CONDIA_TCE.DATAE <= :FIM"));
    q.bind(QStringLiteral("ENTIDADE"), entidade);
    q.bind(QStringLiteral("FIM"), fim);
    for (q.open(); !q.eof(); q.next()) {
        const QString conta = db::withoutTrailingBlanks(q.field(1).asString());
        if (!marcadas.contains(conta))
            continue;
        const QByteArray b = q.field(0).asBytes();
        quint64 k = 0;
        if (b.size() != sizeof k) {
            r.m_desconhecidas = true;
            r.m_contas.clear();
            return r;
        }
        std::memcpy(&k, b.constData(), sizeof k);
        Conta &a = r.m_contas[conta];
        (q.field(2).asDate() < inicio ? a.antes : a.periodo).append(k);
    }
    for (Conta &a : r.m_contas) {
        a.antes.squeeze();
        a.periodo.squeeze();
    }
    return r;
}

ChavesDiario::Recorte ChavesDiario::recorte(const QStringList &contas, Trecho t, const QString &tabela) const
{
    if (m_desconhecidas)
        return {};
    QList<const QVector<quint64> *> trechos;
    qsizetype total = 0;
    for (const QString &c : contas) {
        const auto it = m_contas.constFind(db::withoutTrailingBlanks(c));
        if (it == m_contas.cend())
            continue;
        if (t != Trecho::Periodo)
            trechos << &it->antes;
        if (t != Trecho::Antes)
            trechos << &it->periodo;
    }
    for (const QVector<quint64> *chaves : trechos)
        total += chaves->size();
    if (total == 0)
        return { true, QString() };
    if (total > Limite)
        return {};
    QList<QByteArray> registros;
    registros.reserve(total);
    for (const QVector<quint64> *chaves : trechos)
        for (const quint64 &c : *chaves)
            registros << QByteArray(reinterpret_cast<const char *>(&c), sizeof c);
    return { false, naLista(registros, tabela) };
}

QString ChavesDiario::naLista(const QList<QByteArray> &registros, const QString &tabela)
{
    QStringList literais;
    literais.reserve(registros.size());
    for (const QByteArray &r : registros)
        literais << QStringLiteral("x'") + QString::fromLatin1(r.toHex().toUpper()) + QLatin1Char('\'');
    return QStringLiteral("AND ") + tabela + QStringLiteral(".RDB$DB_KEY IN (") + literais.join(QLatin1Char(','))
        + QStringLiteral(") ");
}

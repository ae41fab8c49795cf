#include "monthly/currentaccounts/chavesdiario.h"

#include "db/connection.h"
#include "db/query.h"

#include <QSet>

#include <cstring>

namespace {

// The database compares account codes without trailing blanks.
QString SemBrancosFinais(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

} // namespace

ChavesDiario ChavesDiario::le(db::Connection &c, int entidade, const QDate &inicio, const QDate &fim)
{
    ChavesDiario r;
    QSet<QString> marcadas;
    {
        db::Query q(c, QStringLiteral("SELECT BALCO FROM CONPLA_TCE WHERE ESPECIFIC LIKE '%(%'"));
        for (q.open(); !q.eof(); q.next())
            marcadas.insert(SemBrancosFinais(q.field(0).asString()));
    }
    // Without the chart: joining it per row costs more than reading every row's account.
    db::Query q(c,
        QStringLiteral("SELECT CONDIA_TCE.RDB$DB_KEY, CONDIA_TCE.BALCO, CONDIA_TCE.DATAE FROM CONDIA_TCE "
                       "WHERE CONDIA_TCE.UG = :ENTIDADE AND CONDIA_TCE.DATAE <= :FIM"));
    q.bind(QStringLiteral("ENTIDADE"), entidade);
    q.bind(QStringLiteral("FIM"), fim);
    for (q.open(); !q.eof(); q.next()) {
        const QString conta = SemBrancosFinais(q.field(1).asString());
        if (!marcadas.contains(conta))
            continue;
        const QByteArray b = q.field(0).asBytes();
        quint64 k = 0;
        if (b.size() != sizeof k)
            continue;
        std::memcpy(&k, b.constData(), sizeof k);
        Conta &a = r.m_contas[conta];
        (q.field(2).asDate() < inicio ? a.antes : a.periodo).append(k);
    }
    return r;
}

QVector<quint64> ChavesDiario::chaves(const QStringList &contas, Trecho t) const
{
    QVector<quint64> r;
    for (const QString &c : contas) {
        const auto it = m_contas.constFind(SemBrancosFinais(c));
        if (it == m_contas.cend())
            continue;
        if (t != Trecho::Periodo)
            r += it->antes;
        if (t != Trecho::Antes)
            r += it->periodo;
        if (r.size() > Limite)
            break;
    }
    return r;
}

bool ChavesDiario::vazio(const QStringList &contas, Trecho t) const
{
    return chaves(contas, t).isEmpty();
}

QString ChavesDiario::condicao(const QStringList &contas, Trecho t, const QString &tabela) const
{
    const QVector<quint64> k = chaves(contas, t);
    if (k.isEmpty() || k.size() > Limite)
        return QString();
    QString s = QStringLiteral("AND ") + tabela + QStringLiteral(".RDB$DB_KEY IN (");
    s.reserve(s.size() + k.size() * 20 + 2);
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (i)
            s += QLatin1Char(',');
        const QByteArray b(reinterpret_cast<const char *>(&k[i]), sizeof(quint64));
        s += QStringLiteral("x'") + QString::fromLatin1(b.toHex().toUpper()) + QLatin1Char('\'');
    }
    return s + QStringLiteral(") ");
}

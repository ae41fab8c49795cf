// Journal and period locks of the monthly data module.
#include "monthly/generator/tdmmensais.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

namespace {

QDate leData(const QString &texto)
{
    const QString t = texto.trimmed();
    for (const char *formato : { "dd/MM/yyyy", "dd.MM.yyyy", "yyyy-MM-dd" }) {
        const QDate d = QDate::fromString(t, QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

QDate travaCadcli(const char *coluna)
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT %1 FROM CADCLI").arg(QLatin1String(coluna)));
    q.open();
    return q.eof() ? QDate() : q.field(0).asDate();
}

void gravaCadcli(const char *coluna, const QVariant &valor)
{
    DM->Conexao.exec(QStringLiteral("UPDATE CADCLI SET %1 = :V").arg(QLatin1String(coluna)),
        { { QStringLiteral("V"), valor } });
}

QString mensagemTrava(const QDate &d)
{
    return QStringLiteral("Trava de segurança contra alterações no DIÁRIO-TRESKA foi alterada até \"")
        + d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("\"!");
}

} // namespace

QDate TdmMensais::NovaTrava(int mes, int exercicio)
{
    if (mes >= 1 && mes <= 12)
        return QDate(exercicio, mes, UltimoDiaMes(mes, exercicio));
    if (mes == 13)
        return QDate(exercicio, 12, 31);
    return {};
}

QList<int> TdmMensais::entidadesGeradoras() const
{
    QList<int> r;
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.GERA_TRESKA = 'S' OR "
                       "T.EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI) ORDER BY T.EMPRESA"));
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asInt();
    return r;
}

void TdmMensais::TRAVA_DIARIO_ENTIDADE(const QString &ENT)
{
    const int m = mes();
    const int entidade = ENT.toInt();
    if (m >= 1 && m <= 13) {
        DM->CADCLI->Abre();
        CdsEnt->close();
        CdsEnt->setParam(QStringLiteral("cod"), entidade);
        CdsEnt->open();
        const QDate d = NovaTrava(m, exercicio());
        const QDate atual
            = CdsEnt->isEmpty() ? QDate() : CdsEnt->field(QStringLiteral("TRAVADIARIO")).asDate();
        // The run's entity decides whether the lock moves; a lock already past the month stays, and
        // no entity's lock ever moves backwards.
        const bool move = atual.isValid() ? atual <= d : m <= 12;
        if (move) {
            const QList<int> alvo = CONJUNTO ? entidadesGeradoras() : QList<int> { entidade };
            for (int e : alvo)
                DM->Conexao.exec(
                    QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = :D WHERE EMPRESA = :E AND "
                                   "(TRAVADIARIO IS NULL OR TRAVADIARIO < :D)"),
                    { { QStringLiteral("D"), d }, { QStringLiteral("E"), e } });
            if (atual.isValid())
                MsgDialog(mensagemTrava(d), QStringLiteral("SEGURANÇA TRESKA"), MB_ICONWARNING);
        }
        CdsEnt->close();
    }
    DM->Conexao.exec(QStringLiteral("UPDATE CADCLI SET TRAVA = NULL, TRAVADIARIO = NULL"));
    DM->CADCLI->Abre();
}

void TdmMensais::TRAVA_DIARIO()
{
    const int m = mes();
    if (m < 1 || m > 13)
        return;
    DM->CADCLI->Abre();
    const QDate d = NovaTrava(m, exercicio());
    const QDate atual = travaCadcli("TRAVADIARIO");
    if (atual.isValid() ? atual > d : m == 13)
        return;
    gravaCadcli("TRAVADIARIO", d);
    if (atual.isValid())
        MsgDialog(mensagemTrava(d), QStringLiteral("SEGURANÇA TRESKA"), MB_ICONWARNING);
    DM->CADCLI->Abre();
}

void TdmMensais::TIRA_TRAVA(QString &X)
{
    const QDate d = travaCadcli("TRAVA");
    X = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (!X.isEmpty())
        gravaCadcli("TRAVA", QVariant());
}

void TdmMensais::TIRA_TRAVADIARIO(QString &X)
{
    const QDate d = travaCadcli("TRAVADIARIO");
    X = d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (!X.isEmpty())
        gravaCadcli("TRAVADIARIO", QVariant());
}

void TdmMensais::POE_TRAVA(QString &X)
{
    if (leData(X).isValid())
        gravaCadcli("TRAVA", leData(X));
}

void TdmMensais::POE_TRAVADIARIO(QString &X)
{
    if (leData(X).isValid())
        gravaCadcli("TRAVADIARIO", leData(X));
}

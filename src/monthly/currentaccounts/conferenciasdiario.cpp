#include "monthly/currentaccounts/conferenciasdiario.h"

#include "monthly/currentaccounts/contextocontascorrentes.h"
#include "monthly/generator/tdmmensais.h"

#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

bool ConfereTravaDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx)
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT TRAVA FROM TABEMPRESA WHERE EMPRESA = :ENT"));
    q.bind(QStringLiteral("ENT"), dm.ENTIDADE.toInt());
    q.open();
    const QDate trava = q.eof() ? QDate() : q.field(QStringLiteral("TRAVA")).asDate();
    if (ctx.mes >= 13)
        return true;
    const int ano = ctx.AnoExercicio.toInt();
    const QDate ultimo(ano, ctx.mes, UltimoDiaMes(ctx.mes, ano));
    if (trava.isValid() && trava >= ultimo)
        return true;
    const QString d = ultimo.toString(QStringLiteral("dd/MM/yyyy"));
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

void AjustaCodigoReceita(TdmMensais &dm)
{
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT DISTINCT CODRE FROM CONDIA_TCE A WHERE CODRE NOT LIKE '9%' AND CODRE IS NOT NULL"));
    q.open();
    bool vazio = false;
    for (; !q.eof(); q.next()) {
        QString codigo = q.field(QStringLiteral("CODRE")).asString();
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

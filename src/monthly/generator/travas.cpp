// Journal and period locks of the monthly data module.
#include "monthly/generator/tdmmensais.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

namespace {

// The formats are tried in order and the first valid date wins: "31/03/2024" is read by the first,
// "2024-03-31" only by the third. Blank or unreadable text gives an invalid date, which POE_TRAVA
// and POE_TRAVADIARIO take as nothing to put back.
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

// The column name is spliced into the SQL because an identifier cannot be a bound parameter, so
// pass only fixed column names from the code. Only the first row is read; an empty table gives an
// invalid date, which the callers treat as no lock.
QDate travaCadcli(const char *coluna)
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT %1 FROM CADCLI").arg(QLatin1String(coluna)));
    q.open();
    return q.eof() ? QDate() : q.field(0).asDate();
}

// There is no WHERE, so the value goes to every CADCLI row. An empty QVariant clears the column,
// which is how the TIRA methods lift a lock.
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

// Month 2 of 2024 gives 29/02/2024. Month 13 gives 31/12, the same date as month 12, so running it
// after December finds the lock already in place. Any other month gives an invalid date, meaning
// no lock to set.
QDate TdmMensais::NovaTrava(int mes, int exercicio)
{
    if (mes >= 1 && mes <= 12)
        return QDate(exercicio, mes, UltimoDiaMes(mes, exercicio));
    if (mes == 13)
        return QDate(exercicio, 12, 31);
    return {};
}

// Each try reads the stored lock again inside a new transaction, so the decision never rests on a
// date from a failed try. Month 14 skips the lock part but still reaches the CADCLI clearing.
// Failures come back in `erro` instead of being thrown, so the caller must look at it first.
MovimentoTravaDiario MoveTravaDiario(
    db::Connection &conexao, int entidade, int mes, int exercicio, bool conjunto, int tentativas)
{
    MovimentoTravaDiario r;
    r.data = TdmMensais::NovaTrava(mes, exercicio);
    for (int tentativa = 1;; ++tentativa) {
        try {
            // Joining someone else's transaction would leave a conflict nothing to roll back.
            if (conexao.inTransaction())
                throw db::Error(db::Error::Kind::Usage,
                    QStringLiteral("Uma transação já está aberta na conexão principal."));
            db::Transaction t(conexao);
            bool move = false;
            QDate atual;
            if (mes >= 1 && mes <= 13) {
                db::Query q(conexao, QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :E"));
                q.bind(QStringLiteral("E"), entidade);
                q.open();
                // An entity without a row and one without a lock both leave `atual` invalid. In
                // that case months 1 to 12 set a first lock, while month 13 sets none.
                if (!q.eof())
                    atual = q.field(0).asDate();
                q.close();
                // The run's entity decides whether the lock moves; a lock already past the month
                // stays, and no entity's lock ever moves backwards.
                move = atual.isValid() ? atual <= r.data : mes <= 12;
            }
            if (move) {
                // Outside a joint package only the run's own entity is updated; in a joint one the
                // query below replaces this list.
                QList<int> alvo { entidade };
                if (conjunto) {
                    alvo.clear();
                    // The order by EMPRESA makes joint runs update the rows in the same sequence,
                    // which lowers the chance of two runs each waiting for a row the other holds.
                    db::Query g(conexao,
                        QStringLiteral("SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.GERA_TRESKA = 'S' OR "
                                       "T.EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI) ORDER BY T.EMPRESA"));
                    for (g.open(); !g.eof(); g.next())
                        alvo << g.field(0).asInt();
                }
                // The date test is repeated for each row because only the run's entity was checked
                // above. With a new lock of 31/03, an entity at 28/02 or without a lock moves, and
                // one at 30/04 stays.
                for (int e : std::as_const(alvo))
                    conexao.exec(
                        QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = :D WHERE EMPRESA = :E AND "
                                       "(TRAVADIARIO IS NULL OR TRAVADIARIO < :D)"),
                        { { QStringLiteral("D"), r.data }, { QStringLiteral("E"), e } });
            }
            // Every entity's run clears the one master row: written only when a lock is set, so
            // runs that end together do not collide on it.
            conexao.exec(QStringLiteral(
                "UPDATE CADCLI SET TRAVA = NULL, TRAVADIARIO = NULL WHERE TRAVA IS NOT NULL OR TRAVADIARIO IS NOT NULL"));
            t.commit();
            r.movida = move;
            // A lock that already was the month's end did not move: nothing to tell.
            r.avisa = move && atual.isValid() && atual < r.data;
            return r;
        } catch (const db::Error &e) {
            // The other writer has committed by now: its change is read on the next try.
            if (e.isDeadlock() && tentativa < tentativas)
                continue;
            RegistraErroBanco(e);
            // Only the first line is kept, since avisaTrava puts this text in the middle of its
            // own message, before a line break.
            r.erro = TraduzErroBanco(e).mensagem.section(QLatin1Char('\r'), 0, 0);
            return r;
        } catch (const std::exception &e) {
            r.erro = QString::fromUtf8(e.what());
            return r;
        }
    }
}

// `trabalho` may run several times, so whatever it changes outside the database must bear
// repeating: a rollback does not undo it.
void ComNovaTentativa(db::Connection &conexao, const std::function<void()> &trabalho, int tentativas)
{
    // With 5 tries, a conflict in tries 1 to 4 starts over and one in the fifth reaches the
    // caller.
    for (int tentativa = 1;; ++tentativa) {
        // A joined transaction is its owner's to roll back: no second try inside it.
        const bool propria = !conexao.inTransaction();
        try {
            db::Transaction t(conexao);
            trabalho();
            // The commit is inside the try block, so a conflict reported only at commit also leads
            // to a new try.
            t.commit();
            return;
        } catch (const db::Error &e) {
            if (!propria || !e.isDeadlock() || tentativa >= tentativas)
                throw;
        }
    }
}

void SemTravaDiario(
    db::Connection &conexao, int entidade, bool todas, const std::function<void()> &trabalho, int tentativas)
{
    ComNovaTentativa(
        conexao,
        [&] {
            // The rows are taken first: a lock date read before another run's commit and put back
            // after it would undo that run's move.
            db::Query q(conexao,
                QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE ")
                    + (todas ? QStringLiteral(
                           "GERA_TRESKA = 'S' OR EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI)")
                             : QStringLiteral("EMPRESA = :E"))
                    + QStringLiteral(" WITH LOCK"));
            if (!todas)
                q.bind(QStringLiteral("E"), entidade);
            // The loop body is empty on purpose: WITH LOCK takes each row as it is fetched, so
            // every row has to be read to be held.
            for (q.open(); !q.eof(); q.next()) { }
            q.close();
            // The saved lock is local to the lambda, so a repeated try takes it afresh instead of
            // restoring a date read before the conflict.
            const QString salva = RETIRA_TRAVA(conexao, QStringLiteral("TDO"), entidade, todas);
            // If this throws, the restore below is skipped and the rollback brings the lock back
            // instead.
            trabalho();
            RESTAURA_TRAVA(conexao, QStringLiteral("TDO"), entidade, salva, todas);
        },
        tentativas);
}

MovimentoTravaDiario TdmMensais::moveTravaDiario(const QString &ENT)
{
    DM->CADCLI->Abre();
    const MovimentoTravaDiario r = MoveTravaDiario(DM->Conexao, ENT.toInt(), mes(), exercicio(), CONJUNTO);
    // CADCLI is opened again after a good move because its lock columns may have been cleared by
    // SQL that bypasses this dataset.
    if (r.erro.isEmpty())
        DM->CADCLI->Abre();
    return r;
}

// An error takes precedence over the notice of a moved lock. Nothing is shown when the run
// succeeded without moving an existing lock to a later date.
void TdmMensais::avisaTrava(const MovimentoTravaDiario &movimento)
{
    if (!movimento.erro.isEmpty()) {
        // Month 14 has no lock date, so the message leaves out the "até" part.
        const QString ate = movimento.data.isValid()
            ? QStringLiteral(" até \"") + movimento.data.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('"')
            : QString();
        MsgDialog(QStringLiteral("A trava do diário não pôde ser movida") + ate + QStringLiteral(" (entidade ")
                + ENTIDADE.trimmed() + QStringLiteral("): ") + movimento.erro + QLatin1Char('\r')
                + QStringLiteral("Os arquivos do mês foram gerados. Gere o mês novamente quando nenhum outro "
                                 "usuário estiver alterando a entidade, ou ajuste a trava do diário no cadastro "
                                 "da entidade."),
            QStringLiteral("SEGURANÇA TRESKA"), MB_ICONWARNING);
        return;
    }
    if (movimento.avisa)
        MsgDialog(mensagemTrava(movimento.data), QStringLiteral("SEGURANÇA TRESKA"), MB_ICONWARNING);
}

void TdmMensais::TRAVA_DIARIO_ENTIDADE(const QString &ENT)
{
    avisaTrava(moveTravaDiario(ENT));
}

// Works on the master row in CADCLI, unlike TRAVA_DIARIO_ENTIDADE, which moves the locks kept per
// entity in TABEMPRESA.
void TdmMensais::TRAVA_DIARIO()
{
    const int m = mes();
    if (m < 1 || m > 13)
        return;
    DM->CADCLI->Abre();
    const QDate d = NovaTrava(m, exercicio());
    const QDate atual = travaCadcli("TRAVADIARIO");
    // A lock later than the new date stays. Without a lock, month 13 sets none, but months 1 to 12
    // do.
    if (atual.isValid() ? atual > d : m == 13)
        return;
    gravaCadcli("TRAVADIARIO", d);
    if (atual.isValid() && atual < d)
        MsgDialog(mensagemTrava(d), QStringLiteral("SEGURANÇA TRESKA"), MB_ICONWARNING);
    DM->CADCLI->Abre();
}

// X hands the lifted date to the caller, who must keep it for POE_TRAVA; it is empty when there
// was no lock. The text form dd/MM/yyyy is the first one leData tries, so the date survives the
// round trip.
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

// An empty X, as TIRA_TRAVA gives when no lock was set, writes nothing and so cannot create a
// lock.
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

// The journal lock after a good run: one entity or every generating entity, month 13 and 14, never
// backwards, compared by the full date; and the master row's lock helpers.
#include "mensaistestbase.h"

#include "db/connection.h"
#include "db/error.h"
#include "monthly/generator/travas.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"
#include "support/fimmensal.h"

#include <QDate>

#include <chrono>
#include <future>
#include <latch>
#include <thread>

namespace {

QVariant data(const char *texto)
{
    return *texto ? QVariant(QDate::fromString(QLatin1String(texto), QStringLiteral("dd.MM.yyyy")))
                  : QVariant();
}

} // namespace

TEST(TravaNova, IsTheLastDayOfTheMonthOrTheEndOfTheYear)
{
    EXPECT_EQ(TdmMensais::NovaTrava(5, 2024), QDate(2024, 5, 31));
    EXPECT_EQ(TdmMensais::NovaTrava(2, 2024), QDate(2024, 2, 29));
    EXPECT_EQ(TdmMensais::NovaTrava(2, 2023), QDate(2023, 2, 28));
    EXPECT_EQ(TdmMensais::NovaTrava(13, 2024), QDate(2024, 12, 31));
    EXPECT_FALSE(TdmMensais::NovaTrava(14, 2024).isValid());
}

TEST(TravaDiarioEntidade, MovesForwardOnlyAndTellsWhenAStoredLockMoved)
{
    const struct
    {
        const char *nome;
        int mes; // month number
        bool conjunto;
        const char *antes1, *antes2; // entity 1 (the run's) and entity 2 (generating)
        const char *depois1, *depois2;
        bool mensagem;
    } casos[] = {
        { "empty lock, silently", 5, false, "", "", "31.05.2024", "", false },
        { "lock earlier in the month", 5, false, "15.05.2024", "", "31.05.2024", "", true },
        { "lock already the month's end, silently", 5, false, "31.05.2024", "", "31.05.2024", "", false },
        { "joint, run entity already at the month's end", 3, true, "31.03.2024", "", "31.03.2024", "31.03.2024",
            false },
        { "lock in a later month stays", 5, false, "30.06.2024", "", "30.06.2024", "", false },
        { "leap February", 2, false, "", "", "29.02.2024", "", false },
        { "lock of the previous year moves on", 5, false, "30.06.2023", "", "31.05.2024", "", true },
        { "lock of a later year stays", 5, false, "31.01.2025", "", "31.01.2025", "", false },
        { "joint, run entity empty: every generating entity", 3, true, "", "", "31.03.2024", "31.03.2024",
            false },
        { "joint, run entity in February", 3, true, "29.02.2024", "", "31.03.2024", "31.03.2024", true },
        { "joint never moves another entity backwards", 3, true, "29.02.2024", "30.06.2024", "31.03.2024",
            "30.06.2024", true },
        { "month 13, empty lock stays empty", 13, false, "", "", "", "", false },
        { "month 13, lock in November", 13, false, "30.11.2024", "", "31.12.2024", "", true },
        { "month 13, lock already the year's end", 13, false, "31.12.2024", "", "31.12.2024", "", false },
        { "month 14 changes no entity lock", 14, true, "30.11.2024", "", "30.11.2024", "", false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        CenarioMensal t;
        t.base.connection().exec(
            "UPDATE TABEMPRESA SET TRAVADIARIO = :D WHERE EMPRESA = 1", { { "D", data(c.antes1) } });
        t.base.connection().exec(
            "UPDATE TABEMPRESA SET TRAVADIARIO = :D WHERE EMPRESA = 2", { { "D", data(c.antes2) } });
        t.preparaRun(c.mes - 1, c.conjunto ? 1 : 0, { 1 });
        t.dm().TRAVA_DIARIO_ENTIDADE(QStringLiteral("1"));
        EXPECT_EQ(t.travaDe(1), QString::fromLatin1(c.depois1));
        EXPECT_EQ(t.travaDe(2), QString::fromLatin1(c.depois2));
        EXPECT_EQ(t.travaDe(3), QString()); // not a generating entity
        EXPECT_EQ(!t.textos().isEmpty(), c.mensagem) << t.textos().join('|').toStdString();
        if (c.mensagem) {
            EXPECT_EQ(DialogService::history().last().caption, QStringLiteral("SEGURANÇA TRESKA"));
            EXPECT_EQ(t.textos().last(),
                QStringLiteral("Trava de segurança contra alterações no DIÁRIO-TRESKA foi alterada até \"")
                    + QDate::fromString(QLatin1String(c.depois1), "dd.MM.yyyy").toString("dd/MM/yyyy")
                    + QStringLiteral("\"!"));
        }
        EXPECT_TRUE(t.base.scalar("SELECT TRAVA FROM CADCLI").isNull());
        EXPECT_TRUE(t.base.scalar("SELECT TRAVADIARIO FROM CADCLI").isNull());
        t.m_mensais.reset();
        t.m_dm.reset();
    }
}

TEST_F(MensaisTest, MasterRowLocksAreSavedClearedAndPutBack)
{
    dm();
    QString trava;
    dm().TIRA_TRAVA(trava);
    EXPECT_EQ(trava, QStringLiteral("31/01/2024"));
    EXPECT_TRUE(base.scalar("SELECT TRAVA FROM CADCLI").isNull());
    dm().POE_TRAVA(trava);
    EXPECT_EQ(base.scalar("SELECT TRAVA FROM CADCLI").toDate(), QDate(2024, 1, 31));

    QString diario;
    dm().TIRA_TRAVADIARIO(diario);
    EXPECT_EQ(diario, QStringLiteral("31/01/2024"));
    QString vazio;
    dm().POE_TRAVADIARIO(vazio);
    EXPECT_TRUE(base.scalar("SELECT TRAVADIARIO FROM CADCLI").isNull());

    base.connection().exec("UPDATE CADCLI SET TRAVADIARIO = '15.04.2024'");
    preparaRun(3, 0, { 1 });
    dm().TRAVA_DIARIO();
    EXPECT_EQ(base.scalar("SELECT TRAVADIARIO FROM CADCLI").toDate(), QDate(2024, 4, 30));
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_TRUE(DialogService::history().last().text.contains(QStringLiteral("alterada até \"30/04/2024\"")));
    // Run again for the same month, the lock does not move and nothing is said.
    DialogService::clearHistory();
    dm().TRAVA_DIARIO();
    EXPECT_TRUE(DialogService::history().isEmpty());
    preparaRun(2, 0, { 1 });
    dm().TRAVA_DIARIO();
    EXPECT_EQ(base.scalar("SELECT TRAVADIARIO FROM CADCLI").toDate(), QDate(2024, 4, 30));
}

namespace {

void travasIniciais(fixture::Database &base)
{
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = NULL");
    base.connection().exec("UPDATE CADCLI SET TRAVA = '31.01.2024', TRAVADIARIO = '31.01.2024'");
}

bool cadcliSemTravas(fixture::Database &base)
{
    return base.scalar("SELECT TRAVA FROM CADCLI").isNull() && base.scalar("SELECT TRAVADIARIO FROM CADCLI").isNull();
}

} // namespace

// Two workstations whose runs end together: the same entity's February and March, or two entities
// that both clear the one master row. Both end with their lock moved, whoever commits first.
TEST_F(MensaisTest, TwoWorkstationsMovingLocksAtOnceBothEndWithTheirLockMoved)
{
    const struct
    {
        const char *nome;
        int entidade[2];
        int mes[2];
        const char *trava1, *trava2;
    } casos[] = {
        { "one entity, February and March", { 1, 1 }, { 2, 3 }, "31.03.2024", "" },
        { "two entities, the same month", { 1, 2 }, { 3, 3 }, "31.03.2024", "31.03.2024" },
    };
    for (const auto &c : casos) {
        for (int vez = 0; vez < 5; ++vez) {
            SCOPED_TRACE(std::string(c.nome) + " #" + std::to_string(vez));
            travasIniciais(base);
            std::unique_ptr<db::Connection> estacoes[2] = { base.connectAgain(), base.connectAgain() };
            MovimentoTravaDiario r[2];
            std::latch largada(2);
            std::thread execucoes[2];
            for (int i = 0; i < 2; ++i)
                execucoes[i] = std::thread([&, i] {
                    largada.arrive_and_wait();
                    r[i] = MoveTravaDiario(*estacoes[i], c.entidade[i], c.mes[i], 2024, false);
                });
            for (std::thread &t : execucoes)
                t.join();
            EXPECT_EQ(r[0].erro, QString());
            EXPECT_EQ(r[1].erro, QString());
            EXPECT_EQ(travaDe(1), QLatin1String(c.trava1));
            EXPECT_EQ(travaDe(2), QLatin1String(c.trava2));
            EXPECT_TRUE(cadcliSemTravas(base));
        }
    }
}

// Another workstation's move holds the entity's row: the move waits for it and tries again once it is
// released; held past the lock timeout, it fails with the reason and changes nothing.
TEST_F(MensaisTest, AHeldEntityRowMakesTheMoveWaitAndTryAgainOrFailWithTheReason)
{
    const struct
    {
        const char *nome;
        int espera; // the mover's lock timeout, seconds
        bool confirma; // the holder commits (else rolls back)
        bool soltaNaEspera; // the holder lets go once the move waits for the row (else after it gave up)
        bool move;
        bool avisa; // the lock read on the second try is the holder's
    } casos[] = {
        { "released by a commit", 60, true, true, true, true },
        { "released by a rollback", 60, false, true, true, false },
        { "held past the lock timeout", 1, true, false, false, false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        travasIniciais(base);
        auto outra = base.connectAgain();
        outra->begin();
        outra->exec("UPDATE TABEMPRESA SET TRAVADIARIO = '29.02.2024' WHERE EMPRESA = 1");
        auto minha = base.connectAgain();
        minha->setLockTimeout(c.espera);
        const qint64 anexo = fixture::AnexoDe(*minha);
        std::promise<void> desistiu;
        bool esperou = false;
        std::thread solta([&, terminou = desistiu.get_future()] {
            if (c.soltaNaEspera) {
                auto monitor = base.connectAgain();
                esperou = fixture::EsperaComandoAtivo(*monitor, anexo, QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO"));
            } else {
                terminou.wait();
            }
            if (c.confirma)
                outra->commit();
            else
                outra->rollback();
        });
        const MovimentoTravaDiario r = MoveTravaDiario(*minha, 1, 3, 2024, false);
        desistiu.set_value();
        solta.join();
        if (c.move) {
            EXPECT_EQ(r.erro, QString());
            EXPECT_TRUE(esperou) << "the move never waited for the held row";
            EXPECT_EQ(travaDe(1), QStringLiteral("31.03.2024"));
            EXPECT_TRUE(cadcliSemTravas(base));
        } else {
            EXPECT_EQ(r.erro, QStringLiteral("Registro em uso por outro usuário!"));
            EXPECT_EQ(travaDe(1), QStringLiteral("29.02.2024"));
            EXPECT_FALSE(base.scalar("SELECT TRAVADIARIO FROM CADCLI").isNull());
        }
        EXPECT_EQ(r.movida, c.move);
        EXPECT_EQ(r.avisa, c.avisa);
    }
}

// The lock moves in the run's final bookkeeping, before the success box, so a server lost while the
// box is open cannot leave it unmoved; a move that fails is told after the box, with what to do.
TEST(TravaNoFimDaExecucao, MovesBeforeTheSuccessBoxOrTellsTheUser)
{
    const QString sucesso = QStringLiteral("Arquivos gerados com sucesso!");
    for (const bool segura : { false, true }) {
        SCOPED_TRACE(segura ? "entity row held by another workstation" : "good run");
        CenarioMensal t;
        t.instalaConstrutores();
        t.gravam = QStringList { QStringLiteral("CONTABIL"), QStringLiteral("CORRENTE") };
        t.preparaRun(4, 0, { 1, 2 });
        t.base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
        std::unique_ptr<db::Connection> outra;
        if (segura)
            t.durante = [&](const QString &nome) {
                if (nome != QLatin1String("CORRENTE"))
                    return;
                outra = t.base.connectAgain();
                outra->begin();
                outra->exec("UPDATE TABEMPRESA SET NOME = NOME WHERE EMPRESA = 1");
            };
        QString travaNaCaixa;
        ScopedDialogAnswerer caixa([&](const DialogRequest &r) {
            if (r.text == sucesso)
                travaNaCaixa = t.travaDe(1);
            return int(Dlg::ResultOk);
        });
        t.dm();
        DM->Conexao.setLockTimeout(1);
        t.dm().GerarXML();
        if (outra)
            outra->rollback();
        EXPECT_TRUE(MensalTerminouBem(t.dm()));
        EXPECT_EQ(t.descritores(), 2);
        const QStringList textos = t.textos();
        ASSERT_GE(textos.size(), 2);
        EXPECT_EQ(textos[textos.size() - 2], sucesso);
        if (!segura) {
            EXPECT_EQ(travaNaCaixa, QStringLiteral("31.05.2024"));
            EXPECT_EQ(textos.last(),
                QStringLiteral("Trava de segurança contra alterações no DIÁRIO-TRESKA foi alterada até \"31/05/2024\"!"));
            EXPECT_TRUE(t.base.scalar("SELECT TRAVADIARIO FROM CADCLI").isNull());
        } else {
            EXPECT_EQ(travaNaCaixa, QStringLiteral("30.04.2024"));
            EXPECT_EQ(t.travaDe(1), QStringLiteral("30.04.2024"));
            EXPECT_TRUE(textos.last().startsWith(QStringLiteral(
                "A trava do diário não pôde ser movida até \"31/05/2024\" (entidade 1): Registro em uso por "
                "outro usuário!\rOs arquivos do mês foram gerados. Gere o mês novamente")))
                << textos.last().toStdString();
            EXPECT_EQ(DialogService::history().last().caption, QStringLiteral("SEGURANÇA TRESKA"));
        }
    }
}

namespace {

// One workstation's writes on the shared rows, in the run's order, on a connection of its own: the
// three lifts of the journal lock with their work, the master row of months 10 to 12, the lock move.
// Its result is empty, or what the user reads.
QString estacao(db::Connection &c, int entidade, int mes)
{
    const QVariantMap e { { QStringLiteral("E"), entidade },
        { QStringLiteral("MES"), QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) } };
    try {
        SemTravaDiario(c, entidade, false, [&] {
            c.exec(QStringLiteral(
                       "DELETE FROM CONDIA_TCE WHERE IE IN (33, 34) AND DATAE <> '31.12.2024' AND UG = :E"),
                e);
        });
        SemTravaDiario(c, entidade, false, [&] {
            c.exec(QStringLiteral(
                       "UPDATE CONDIA_TCE SET VINGRUPO='110',VINCODIGO='000' WHERE VINGRUPO='001' AND "
                       "VINCODIGO='001' AND UG = :E"),
                e);
        });
        SemTravaDiario(c, entidade, false, [&] {
            c.exec(QStringLiteral("EXECUTE PROCEDURE TRESKA_NATCONTRAPARTIDA(:E, :MES, 'DIARIO')"), e);
        });
        if (mes >= 10)
            ComNovaTentativa(c, [&] { c.exec(QStringLiteral("UPDATE CADCLI SET SEMXML=NULL ")); });
        return MoveTravaDiario(c, entidade, mes, 2024, false).erro;
    } catch (const db::Error &x) {
        return TraduzErroBanco(x).mensagem.section(QLatin1Char('\r'), 0, 0);
    }
}

} // namespace

// Two workstations at once on the rows every run writes: one entity's February and March (its
// TABEMPRESA row, held a moment by a third user in some rounds), two entities' October (the one
// CADCLI row). Each waits for the row and tries again after the other's commit; held past the lock
// timeout, it tells the user in Portuguese and leaves the lock as it was.
TEST_F(MensaisTest, TwoWorkstationsLiftingTheJournalLockAtOnceNeverCollide)
{
    const struct
    {
        const char *nome;
        int entidade[2];
        int mes[2];
        int seguraMs; // the third user holds entity 1's row this long (0: not at all; held past the timeout: until both gave up)
        int espera; // the stations' lock timeout, seconds
        const char *trava1, *trava2;
        bool falham;
    } casos[] = {
        { "one entity, February and March", { 1, 1 }, { 2, 3 }, 0, 5, "31.03.2024", "", false },
        { "one entity, its row held a moment", { 1, 1 }, { 2, 3 }, 300, 5, "31.03.2024", "", false },
        { "two entities, October", { 1, 2 }, { 10, 10 }, 0, 5, "31.10.2024", "31.10.2024", false },
        { "two entities, October, entity 1 held", { 1, 2 }, { 10, 10 }, 300, 5, "31.10.2024", "31.10.2024",
            false },
        { "held past the lock timeout", { 1, 1 }, { 2, 3 }, 2500, 1, "31.01.2024", "", true },
    };
    for (const auto &c : casos) {
        const int rodadas = c.falham ? 1 : 20;
        for (int vez = 0; vez < rodadas; ++vez) {
            SCOPED_TRACE(std::string(c.nome) + " #" + std::to_string(vez));
            travasIniciais(base);
            base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '31.01.2024' WHERE EMPRESA = 1");
            base.connection().exec("UPDATE CADCLI SET SEMXML = 'S'");
            base.insert("CONDIA_TCE",
                { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 33 }, { "DATAE", QDate(2024, 6, 30) },
                    { "VINGRUPO", "001" }, { "VINCODIGO", "001" } });
            std::unique_ptr<db::Connection> estacoes[2] = { base.connectAgain(), base.connectAgain() };
            auto terceiro = base.connectAgain();
            const bool segura = c.seguraMs > 0 && (c.falham || vez % 2 == 1);
            if (segura) {
                terceiro->begin();
                terceiro->exec("UPDATE TABEMPRESA SET TRAVADIARIO = TRAVADIARIO WHERE EMPRESA = 1");
            }
            QString erro[2];
            std::latch largada(3);
            std::thread execucoes[2];
            for (int i = 0; i < 2; ++i)
                execucoes[i] = std::thread([&, i] {
                    estacoes[i]->setLockTimeout(c.espera);
                    largada.arrive_and_wait();
                    erro[i] = estacao(*estacoes[i], c.entidade[i], c.mes[i]);
                });
            largada.arrive_and_wait();
            // Held past the timeout: let go only once both stations gave up.
            if (segura && !c.falham) {
                std::this_thread::sleep_for(std::chrono::milliseconds(c.seguraMs));
                terceiro->commit();
            }
            for (std::thread &t : execucoes)
                t.join();
            if (segura && c.falham)
                terceiro->commit();
            if (c.falham) {
                EXPECT_EQ(erro[0], QStringLiteral("Registro em uso por outro usuário!"));
                EXPECT_EQ(erro[1], QStringLiteral("Registro em uso por outro usuário!"));
                EXPECT_EQ(base.count("CONDIA_TCE", "IE = 33"), 1);
            } else {
                EXPECT_EQ(erro[0], QString());
                EXPECT_EQ(erro[1], QString());
                EXPECT_EQ(base.count("CONDIA_TCE", "IE = 33"), 0);
                EXPECT_TRUE(base.scalar("SELECT SEMXML FROM CADCLI").isNull() || c.mes[0] < 10);
            }
            EXPECT_EQ(travaDe(1), QString::fromLatin1(c.trava1));
            EXPECT_EQ(travaDe(2), QString::fromLatin1(c.trava2));
            base.connection().exec("DELETE FROM CONDIA_TCE");
        }
    }
}

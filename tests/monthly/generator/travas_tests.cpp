// The journal lock after a good run: one entity or every generating entity, month 13 and 14, never
// backwards, compared by the full date; and the master row's lock helpers.
#include "mensaistestbase.h"

#include <QDate>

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
    preparaRun(2, 0, { 1 });
    dm().TRAVA_DIARIO();
    EXPECT_EQ(base.scalar("SELECT TRAVADIARIO FROM CADCLI").toDate(), QDate(2024, 4, 30));
}

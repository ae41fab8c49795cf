// A tag with few journal rows reads them by record: the opening takes every row before the month's
// first day, the movement the rows from that day to the last, January's movement the opening postings
// of 1 January too, and rows of another entity or of a later month are never counted.
#include "correntestest.h"

#include "monthly/currentaccounts/chavesdiario.h"

#include "db/money.h"
#include "db/query.h"

namespace {

class ChavesDiarioTest : public CorrentesTest
{
protected:
    // SALDOINICIAL/MOVIMENTODEBITO/SALDOFINAL of the month's one row of tag 1, or the row count.
    QString saldos(const char *mes)
    {
        db::Query q(base.connection(),
            QStringLiteral("SELECT SALDOINICIAL, MOVIMENTODEBITO, SALDOFINAL FROM ADP_CCR_DISPONIBILIDADE WHERE MES = :M"));
        q.bind(QStringLiteral("M"), QString::fromLatin1(mes));
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString() + QLatin1Char('/') + q.field(1).asString() + QLatin1Char('/') + q.field(2).asString();
        return r.join(QLatin1Char(' '));
    }
};

TEST_F(ChavesDiarioTest, OpeningAndMovementTakeTheirOwnDaysOfTheEntity)
{
    conta("111110100", "(1)", "D");
    QVariantMap codigo { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "000" } };
    lanca("111110100", QDate(2024, 1, 1), 1, 1000, 0, codigo);
    lanca("111110100", QDate(2024, 1, 2), 4, 1, 0, codigo);
    lanca("111110100", QDate(2024, 3, 31), 4, 50, 0, codigo);
    lanca("111110100", QDate(2024, 4, 1), 4, 10, 0, codigo);
    lanca("111110100", QDate(2024, 4, 30), 4, 5, 0, codigo);
    lanca("111110100", QDate(2024, 5, 1), 4, 700, 0, codigo);
    QVariantMap outra = codigo;
    outra.insert("UG", 2);
    lanca("111110100", QDate(2024, 4, 15), 4, 300, 0, outra);

    ASSERT_TRUE(gera(1));
    EXPECT_EQ(saldos("01"), QStringLiteral("1000.00/1.00/1001.00"));
    ASSERT_TRUE(gera(4));
    EXPECT_EQ(saldos("04"), QStringLiteral("1051.00/15.00/1066.00"));
    EXPECT_EQ(saldos("02"), QString());
}

} // namespace

namespace {

class AberturaLidaTest : public ChavesDiarioTest
{
};

// The opening is summed along with the journal's keys; where two of the statement's groups would
// have alike keys (null beside ""), the lookup takes the group the statement orders first.
TEST_F(AberturaLidaTest, GroupsWithAlikeKeysTakeTheStatementsFirst)
{
    conta("111110100", "(1)", "D");
    const QVariantMap vazio { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO_DET", "" } };
    QVariantMap nulo = vazio;
    nulo.insert("VINCODIGO_DET", QVariant());
    lanca("111110100", QDate(2024, 1, 10), 4, 100, 0, vazio);
    lanca("111110100", QDate(2024, 1, 11), 4, 7, 0, nulo);
    lanca("111110100", QDate(2024, 4, 5), 4, 1, 0, vazio);

    ASSERT_TRUE(gera(4));
    EXPECT_EQ(saldos("04"), QStringLiteral("7.00/1.00/8.00"));
}

// What the suite's counter-entry procedure writes in the journal is what the later tags group: a
// procedure that moves the granting body of every row leaves tag 32 its opening under the new body.
TEST_F(AberturaLidaTest, TagsAfterTheCounterEntryProcedureReadWhatItWrote)
{
    base.connection().exec(QStringLiteral(
        "CREATE OR ALTER PROCEDURE TRESKA_NATCONTRAPARTIDA (EMPRESA INTEGER, MES CHAR(2), ORIGEM VARCHAR(10)) AS "
        "BEGIN UPDATE CONDIA_TCE SET ORGAOCONCESSOR = '77' WHERE ORGAOCONCESSOR = '10'; END"));
    conta("631100000", "(29)", "C"); // read before tag 30: the journal is read there
    conta("451120000", "(32)", "D");
    const QVariantMap orgao { { "ORGAOCONCESSOR", "10" } };
    lanca("451120000", QDate(2024, 1, 10), 4, 100, 0, orgao);
    lanca("451120000", QDate(2024, 4, 5), 4, 5, 0, orgao);

    ASSERT_TRUE(gera(4, { 7 }));
    db::Query q(base.connection(),
        QStringLiteral("SELECT ORGAO, SALDOINICIAL, SALDOFINAL FROM ADP_CCR_ORGAOCONCESSOR WHERE MES = '04'"));
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString() + QLatin1Char('/') + q.field(1).asString() + QLatin1Char('/') + q.field(2).asString();
    EXPECT_EQ(r.join(QLatin1Char(' ')), QStringLiteral("77/100.00/105.00"));
}

} // namespace

namespace {

// The revenue check's journal side is summed in the same reading, with the database's rule for a
// difference of two sums: credits with no debit that is not null give a null, read as zero.
TEST_F(AberturaLidaTest, TheRevenueCheckKeepsTheDatabasesNullDifference)
{
    base.insert("CONDIA_TCE", { { "SEQUENCIA", 9001 }, { "UG", 1 }, { "BALCO", "621200000" }, { "DATAE", QDate(2024, 3, 10) },
                                  { "IE", 4 }, { "CREDI", QVariant::fromValue(db::Money::fromDouble(50)) }, { "DEBIT", QVariant() },
                                  { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO", "000" }, { "DISCRI", "LANCAMENTO" } });
    receitaArrecadada(QDate(2024, 3, 10), 50);

    ASSERT_TRUE(gera(3, { 4 }));
    EXPECT_TRUE(log().contains(QStringLiteral("MÓDULO DIÁRIO-TRESKA =0,00"))) << log().join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

class MovimentoLidoTest : public ChavesDiarioTest
{
protected:
    // Tag 1's movement of April as the reading sums it, grouped by FONGRUPO and VINGRUPO.
    std::optional<QList<QVariantMap>> movimento()
    {
        const int origem = 0;
        ChavesDiario::Leitura l;
        l.origem = &origem;
        l.tag = 1;
        l.colunas = l.nomes = QStringList { QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO") };
        l.movimento = true;
        ChavesDiario::Pedido p;
        p.leituras << l;
        p.movimento = ChavesDiario::Trecho::Periodo;
        ChavesDiario r = ChavesDiario::le(base.connection(), 1, QDate(2024, 4, 1), QDate(2024, 4, 30), p);
        return r.tomaMovimento(&origem);
    }
};

// A group's rows are summed when their texts are the same to the byte; where they differ only in
// trailing blanks the statement returns one of them, so the reading leaves the movement to it.
TEST_F(MovimentoLidoTest, RowsOfAGroupThatDifferInTrailingBlanksLeaveTheMovementToItsStatement)
{
    conta("111110100", "(1)", "D");
    const auto lancaFonte = [&](const char *fonte, const QDate &d, double debito) {
        lanca("111110100", d, 4, debito, 0, { { "FONGRUPO", fonte }, { "VINGRUPO", "11" } });
    };
    lancaFonte("01", QDate(2024, 3, 31), 1000);
    lancaFonte("01", QDate(2024, 4, 2), 3);
    lancaFonte("01", QDate(2024, 4, 20), 4);
    lancaFonte("02", QDate(2024, 4, 21), 5);
    lancaFonte("01", QDate(2024, 5, 1), 700);

    const std::optional<QList<QVariantMap>> iguais = movimento();
    ASSERT_TRUE(iguais);
    ASSERT_EQ(iguais->size(), 2);
    EXPECT_EQ((*iguais)[0].value("FONGRUPO").toString(), QStringLiteral("01"));
    EXPECT_EQ((*iguais)[0].value("DEBIT").value<db::Money>().toString(2), QStringLiteral("7.00"));
    EXPECT_EQ((*iguais)[1].value("DEBIT").value<db::Money>().toString(2), QStringLiteral("5.00"));

    lancaFonte("01 ", QDate(2024, 4, 25), 6);
    EXPECT_FALSE(movimento());
}

} // namespace

namespace {

class PlanoLidoTest : public ChavesDiarioTest
{
protected:
    ChavesDiario le() { return ChavesDiario::le(base.connection(), 1, QDate(2024, 4, 1), QDate(2024, 4, 30)); }
};

// The reading brings the chart's marked accounts, which each tag takes instead of asking the chart
// for its marker again: "(1)" is not "(12)", a suite procedure's run drops them, and a marker column
// with other than plain ASCII leaves every tag to its own statement.
TEST_F(PlanoLidoTest, EachTagFindsItsMarkedAccountsInTheChartReadWithTheJournal)
{
    conta("111110100", "(1)(12)", "D");
    conta("111110200", "(12)", "D");
    conta("111110300", "(2)", "D");
    conta("111110400", "", "D");

    ChavesDiario r = le();
    EXPECT_EQ(r.contasDaMarca(1), QStringList { "111110100" });
    EXPECT_EQ(r.contasDaMarca(12), (QStringList { "111110100", "111110200" }));
    EXPECT_EQ(r.contasDaMarca(3), QStringList());
    r.esquece(QStringLiteral("CODRE"));
    EXPECT_EQ(r.contasDaMarca(2), QStringList { "111110300" });
    r.esquece();
    EXPECT_FALSE(r.contasDaMarca(2));

    conta("111110500", "(1)\u00b2", "D");
    EXPECT_FALSE(le().contasDaMarca(1));
}

} // namespace

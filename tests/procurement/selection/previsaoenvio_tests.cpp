/*
 * Checks how the expected sending date of a procurement is worked out, using literal values and no
 * database. PrevisaoEnvioLicitacao chooses a base date from the procurement's data and returns an
 * invalid date when there is no deadline. SomaDiasUteis does the counting of weekdays, and
 * TextoPrevisaoEnvio turns a date and a sent flag into the text to show.
 */
#include "procurement/selection/previsaoenvio.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SomaDiasUteis, CountsWeekdaysAndMovesOnlyTheLastDayPastHolidays)
{
    // Holidays are texts, either "dd/MM" for every year or "dd/MM/yyyy" for a single one.
    struct Caso
    {
        const char *nome;
        int dias;
        QDate inicio;
        Feriados feriados;
        QDate esperado;
    };
    // Ten weekdays from Friday 5 March are 8 to 12 and 15 to 19 March, the start day not counted.
    // If the 19th is a holiday the date passes the weekend to Monday the 22nd, and to the 23rd if
    // that is one too.
    const QDate sexta(2021, 3, 5);
    const Caso casos[] = {
        {"ten from a Friday", 10, sexta, {}, QDate(2021, 3, 19)},
        {"a holiday on the way does not move it", 10, sexta, {u"10/03"_s}, QDate(2021, 3, 19)},
        {"last day a holiday of every year", 10, sexta, {u"19/03"_s}, QDate(2021, 3, 22)},
        {"last day a holiday of that year", 10, sexta, {u"19/03/2021"_s}, QDate(2021, 3, 22)},
        {"a holiday of another year", 10, sexta, {u"19/03/2020"_s}, QDate(2021, 3, 19)},
        {"the Monday after a holiday too", 10, sexta, {u"19/03"_s, u"22/03/2021"_s}, QDate(2021, 3, 23)},
        {"negative count", -1, sexta, {}, sexta},
        {"five from a Thursday", 5, QDate(2021, 3, 4), {}, QDate(2021, 3, 11)},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(SomaDiasUteis(c.dias, true, false, c.inicio, c.feriados), c.esperado) << c.nome;
}

TEST(PrevisaoEnvioLicitacao, BaseDateThresholdsAndCancelledProcurements)
{
    // Builds a closed procurement with only a homologation date, so each check varies one thing at
    // a time.
    const auto base = [](QDate hom, double valor, const QString &situacao = u"ENCERRADA"_s) {
        DadosPrevisao d;
        d.DTHOM = QDateTime(hom, QTime(0, 0));
        d.VALOR1 = valor;
        d.SITUACAO = situacao;
        return d;
    };
    // 8 April 2019 on: 250 UFESP; before it 10000; before 3 April 2017 nothing.
    EXPECT_EQ(PrevisaoEnvioLicitacao(base(QDate(2019, 4, 8), 7000, {}), 28, {}), QDate(2019, 4, 22));
    // With a UFESP of 28 the threshold is 250 x 28 = 7000: exactly 7000 has a deadline, one cent
    // less has none.
    EXPECT_FALSE(PrevisaoEnvioLicitacao(base(QDate(2019, 4, 8), 6999.99), 28, {}).isValid());
    EXPECT_FALSE(PrevisaoEnvioLicitacao(base(QDate(2019, 4, 7), 9999.99), 28, {}).isValid());
    EXPECT_TRUE(PrevisaoEnvioLicitacao(base(QDate(2019, 4, 7), 10000), 28, {}).isValid());
    EXPECT_FALSE(PrevisaoEnvioLicitacao(base(QDate(2017, 4, 2), 1e9), 28, {}).isValid());
    // No UFESP value: every positive value has a deadline, zero never.
    EXPECT_TRUE(PrevisaoEnvioLicitacao(base(QDate(2019, 4, 9), 0.01), 0, {}).isValid());
    EXPECT_FALSE(PrevisaoEnvioLicitacao(base(QDate(2019, 4, 9), 0), 0, {}).isValid());
    // Adjudication and homologation on the same day: homologation; the earlier day otherwise.
    DadosPrevisao d = base(QDate(2021, 3, 10), 50000);
    d.DTADJ = QDateTime(QDate(2021, 3, 8), QTime(0, 0));
    // Counted from the adjudication on the 8th, ten weekdays end on the 22nd; from the
    // homologation on the 10th they would end on the 24th.
    EXPECT_EQ(PrevisaoEnvioLicitacao(d, 0, {}), QDate(2021, 3, 22));
    // A published ratification starts the count; the period follows the base date.
    d.DESCMODLEI = u"DISPENSA"_s;
    d.HOUVEPUBLIC_RATIF_TCE = u"S"_s;
    d.DTRATIF_PUBLIC_TCE = QDateTime(QDate(2021, 3, 15), QTime(0, 0));
    // Ten weekdays from 15 March, although both earlier dates are still set in d.
    EXPECT_EQ(PrevisaoEnvioLicitacao(d, 0, {}), QDate(2021, 3, 29));
    // Cancelled: five business days after the last publication, from 8 August 2016 on.
    DadosPrevisao r = base(QDate(2016, 1, 1), 0, u"REVOGADA"_s);
    r.DTPUB_ULTIMA_LIC = QDateTime(QDate(2016, 8, 7), QTime(0, 0));
    EXPECT_FALSE(PrevisaoEnvioLicitacao(r, 0, {}).isValid());
    r.DTPUB_ULTIMA_LIC = QDateTime(QDate(2016, 8, 8), QTime(0, 0));
    // Monday 8 August plus five weekdays is Monday the 15th. The value of 0 does not stop a
    // cancelled procurement.
    EXPECT_EQ(PrevisaoEnvioLicitacao(r, 0, {}), QDate(2016, 8, 15));

    EXPECT_EQ(TextoPrevisaoEnvio(QDate(2021, 3, 22), u"X"_s), u"22/03/2021"_s);
    EXPECT_EQ(TextoPrevisaoEnvio({}, u"N"_s), u"SEM PREVISÃO"_s);
    // The sent flag wins over a valid date, and its trailing space is ignored.
    EXPECT_EQ(TextoPrevisaoEnvio(QDate(2021, 3, 22), u"S "_s), u"JÁ ENVIADA"_s);
}

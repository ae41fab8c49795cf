// Offscreen widget tests of the system's own controls: values, limits and document checks.
#include "ui/evcheckcnpj.h"
#include "ui/evcheckcpf.h"
#include "ui/evdateedit.h"
#include "ui/evdbdateedit.h"
#include "ui/evgauge.h"
#include "ui/evnumedit.h"
#include "ui/evtimeedit.h"
#include "ui/calculatorpopup.h"

#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

TEST(DocumentCheckOffscreen, CnpjGoodAndBad)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"11.222.333/0001-81", true},
        {"00.000.000/0001-91", true},
        {"11222333000181", true},
        {"11 222 333_0001-81", true},
        {"11.222.333/0001-82", false}, // second check digit
        {"11.222.333/0001-71", false}, // first check digit
        {"11.111.111/1111-11", false}, // all alike
        {"00.000.000/0000-00", false},
        {"11.222.333/0001-8", false},   // 13 digits
        {"11.222.333/0001-810", false}, // 15 digits
        {"11,222.333/0001-81", false},  // a comma is not allowed
        {"11.222.333/0001-8A", false},
        {"", false},
        {"  .   .   /    -  ", false},
    };
    TEvCheckCNPJ vCNPJ;
    for (const auto &c : cases)
        EXPECT_EQ(vCNPJ.IsValid(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(DocumentCheckOffscreen, CpfGoodAndBad)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"111.444.777-35", true},
        {"529.982.247-25", true},
        {"52998224725", true},
        {"111.444.777-36", false}, // second check digit
        {"111.444.777-45", false}, // first check digit
        {"111.111.111-11", false},
        {"111.444.777-3", false},
        {"111.444.777-350", false},
        {"111.444.777+35", false},
        {"", false},
        {"11.222.333/0001-81", false}, // a CNPJ is no CPF
    };
    TEvCheckCPF vCPF;
    for (const auto &c : cases)
        EXPECT_EQ(vCPF.IsValid(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(NumEditOffscreen, ValueUnderBrazilianLocale)
{
    LocaleScope pt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TEvNumEdit edit;
    edit.setObjectName(QStringLiteral("EdValorDe"));
    EXPECT_EQ(edit.Value(), 0.0);
    edit.setText(QStringLiteral("EdValorDe"));
    EXPECT_EQ(edit.Value(), 0.0);
    edit.setText(QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1234.56);
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(edit.Value(), 0.0);

    edit.setValue(1234.5);
    EXPECT_EQ(edit.Text(), QStringLiteral("1.234,50"));
    edit.setDecimals(0);
    edit.setValue(3);
    EXPECT_EQ(edit.Text(), QStringLiteral("3"));
    edit.Clear();
    EXPECT_EQ(edit.Text(), QString());
    EXPECT_EQ(edit.Value(), 0.0);
    EXPECT_TRUE(edit.calculatorButton() != nullptr);
}

TEST(NumEditOffscreen, CalculatorExpressions)
{
    LocaleScope pt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_DOUBLE_EQ(*CalculatorPopup::evaluate(QStringLiteral("1.250,00 * 3 + 10")), 3760.0);
    EXPECT_DOUBLE_EQ(*CalculatorPopup::evaluate(QStringLiteral("-(2 + 3) * 2")), -10.0);
    EXPECT_DOUBLE_EQ(*CalculatorPopup::evaluate(QStringLiteral("10 / 4")), 2.5);
    EXPECT_FALSE(CalculatorPopup::evaluate(QStringLiteral("1 / 0")));
    EXPECT_FALSE(CalculatorPopup::evaluate(QStringLiteral("2 +")));
    EXPECT_FALSE(CalculatorPopup::evaluate(QStringLiteral("(2")));
    EXPECT_FALSE(CalculatorPopup::evaluate(QString()));
}

TEST(DateEditOffscreen, TextAndDate)
{
    TEvDateEdit edit;
    EXPECT_EQ(edit.Text(), QStringLiteral("  /  /    "));
    EXPECT_FALSE(edit.Date().isValid());
    edit.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(edit.Text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(edit.Date(), QDate(2024, 3, 5));
    edit.setValue(QStringLiteral("31022024"));
    EXPECT_EQ(edit.Text(), QStringLiteral("31/02/2024"));
    EXPECT_FALSE(edit.Date().isValid());
    edit.setDate(QDate());
    EXPECT_EQ(edit.Text().trimmed(), QStringLiteral("/  /"));
}

TEST(DateEditOffscreen, DataAwareValueAndButton)
{
    TEvDBDateEdit edit;
    edit.setDataField(QStringLiteral("DTAVALIACAO"));
    QVariant seen = QStringLiteral("untouched");
    QObject::connect(&edit, &TEvDBDateEdit::valueChanged, [&](const QVariant &v) { seen = v; });
    EXPECT_TRUE(edit.Value().isNull());
    edit.setValue(QDate(2023, 12, 31));
    EXPECT_EQ(edit.Value().toDate(), QDate(2023, 12, 31));
    EXPECT_EQ(seen.toDate(), QDate(2023, 12, 31));
    EXPECT_EQ(edit.Text(), QStringLiteral("31/12/2023"));
    edit.setValue(QVariant());
    EXPECT_TRUE(edit.Value().isNull());
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(edit.DataField(), QStringLiteral("DTAVALIACAO"));

    EXPECT_TRUE(edit.ShowButton());
    edit.setShowButton(false);
    EXPECT_FALSE(edit.ShowButton());
}

TEST(TimeEditOffscreen, TimeValueReadAndWritten)
{
    TEvTimeEdit edit;
    edit.setTimeValue(QTime(13, 45, 7));
    EXPECT_EQ(edit.TimeValue(), QTime(13, 45, 7));
    EXPECT_EQ(edit.text(), QStringLiteral("13:45:07"));
}

TEST(GaugeOffscreen, LimitsAndClamping)
{
    TEvGauge gauge;
    int signals = 0;
    QObject::connect(&gauge, &TEvGauge::progressChanged, [&](int) { ++signals; });
    gauge.setMaxValue(0); // not above MinValue 0
    EXPECT_EQ(gauge.MaxValue(), 100);
    gauge.setMaxValue(-5);
    EXPECT_EQ(gauge.MaxValue(), 100);
    gauge.setMaxValue(200);
    EXPECT_EQ(gauge.MaxValue(), 200);

    gauge.setProgress(250);
    EXPECT_EQ(gauge.Progress(), 200);
    EXPECT_EQ(gauge.PercentDone(), 100);
    gauge.setProgress(-3);
    EXPECT_EQ(gauge.Progress(), 0);
    gauge.setProgress(50);
    EXPECT_EQ(gauge.PercentDone(), 25);
    gauge.setProgress(50);
    EXPECT_EQ(signals, 3);

    gauge.setMinValue(300); // not below MaxValue
    EXPECT_EQ(gauge.MinValue(), 0);
    gauge.setMinValue(60);
    EXPECT_EQ(gauge.Progress(), 60);
    gauge.resize(100, 20);
    EXPECT_FALSE(gauge.grab().isNull());
}

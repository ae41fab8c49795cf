// Offscreen widget tests of the system's own controls: values, limits and document checks.
#include "ui/evcheckcnpj.h"
#include "ui/evcheckcpf.h"
#include "ui/evdateedit.h"
#include "ui/evdbdateedit.h"
#include "ui/evgauge.h"
#include "ui/evnumedit.h"
#include "ui/evtimeedit.h"
#include "ui/calculatorpopup.h"

#include "shell/dialogservice.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class LocaleScope
{
public:
    // The old default is saved in the initialiser list, before the body replaces it. The
    // destructor puts it back even when a failed ASSERT leaves the test early, so later tests are
    // not affected.
    explicit LocaleScope(const QLocale &locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

// The check digits are weighted sums modulo 11. For 11.222.333/0001 the first sum is 102,
// remainder 3, digit 11 - 3 = 8; with that 8 included the second sum is 120, remainder 10, digit
// 1. Fourteen zeros satisfy this arithmetic, so they need a refusal of their own. The good rows
// also show that blanks and an underscore pass as separators, while a comma or a letter does not.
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

// Same scheme with nine digits and two check digits: 529.982.247 sums to 295, remainder 9, digit
// 2, then to 347, remainder 6, digit 5. Eleven ones pass that arithmetic (54 and 65 both leave 10,
// giving 1 and 1), so the row of equal digits tests a separate rule.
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
    // Set before the control exists, since a changed default reaches only QLocale objects created
    // afterwards.
    LocaleScope pt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TEvNumEdit edit;
    edit.setObjectName(QStringLiteral("EdValorDe"));
    EXPECT_EQ(edit.Value(), 0.0);
    // The control's own object name as its text reads as 0, just as "abc" does below.
    edit.setText(QStringLiteral("EdValorDe"));
    EXPECT_EQ(edit.Value(), 0.0);
    // In this locale the point groups thousands and the comma marks the decimals.
    edit.setText(QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(edit.Value(), 1234.56);
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(edit.Value(), 0.0);

    edit.setValue(1234.5);
    EXPECT_EQ(edit.Text(), QStringLiteral("1.234,50"));
    // The decimals are changed before the next value is set, so 3 is written without ",00".
    edit.setDecimals(0);
    edit.setValue(3);
    EXPECT_EQ(edit.Text(), QStringLiteral("3"));
    edit.Clear();
    EXPECT_EQ(edit.Text(), QString());
    EXPECT_EQ(edit.Value(), 0.0);
    EXPECT_TRUE(edit.calculatorButton() != nullptr);
}

// The click that enters the field selects its value, as Tab does, so what is typed replaces a new
// record's "0,00" or an old amount; a click in the field that has the focus only places the cursor.
TEST(NumEditOffscreen, AClickIntoTheFieldSelectsItsValueAndTypingReplacesIt)
{
    LocaleScope pt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QWidget janela;
    auto *layout = new QFormLayout(&janela);
    auto *outro = new QLineEdit(&janela);
    auto *valor = new TEvNumEdit(&janela);
    layout->addRow(QStringLiteral("Outro"), outro);
    layout->addRow(QStringLiteral("Valor"), valor);
    janela.show();
    janela.activateWindow();
    // Keyboard focus is real only in an active window; without this wait the hasFocus checks below
    // could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QLineEdit *e = valor->editor();
    for (const double inicial : {0.0, 98000.0}) {
        SCOPED_TRACE(inicial);
        // The focus starts elsewhere in both rounds, so the click below is one that enters the
        // field.
        outro->setFocus();
        valor->setValue(inicial);
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(4, e->height() / 2));
        ASSERT_TRUE(e->hasFocus());
        // The click lands near the left edge, so a click that merely placed the cursor would leave
        // this selection empty.
        EXPECT_EQ(e->selectedText(), e->text());
        QTest::keyClicks(e, QStringLiteral("1500,75"));
        EXPECT_EQ(e->text(), QStringLiteral("1500,75"));
        // Leaving the field is what rewrites the typed 1500,75 with its thousands point.
        outro->setFocus();
        EXPECT_DOUBLE_EQ(valor->Value(), 1500.75);
        EXPECT_EQ(e->text(), QStringLiteral("1.500,75"));
    }
    // Already in the field: a click places the cursor (to correct one digit) and selects nothing.
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(4, e->height() / 2));
    // The loop left the focus on the other field, so the first click enters and selects; only the
    // second one falls inside the field.
    ASSERT_TRUE(e->hasSelectedText());
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(4, e->height() / 2));
    EXPECT_FALSE(e->hasSelectedText());
}

TEST(NumEditOffscreen, CalculatorExpressions)
{
    LocaleScope pt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Operands are read in the locale's notation: 1.250,00 is 1250, so the result is 3750 + 10.
    // Read as 1.25 it would be 13.75.
    EXPECT_DOUBLE_EQ(*CalculatorPopup::evaluate(QStringLiteral("1.250,00 * 3 + 10")), 3760.0);
    EXPECT_DOUBLE_EQ(*CalculatorPopup::evaluate(QStringLiteral("-(2 + 3) * 2")), -10.0);
    EXPECT_DOUBLE_EQ(*CalculatorPopup::evaluate(QStringLiteral("10 / 4")), 2.5);
    // An expression without a value (division by zero, a missing operand, an open parenthesis, an
    // empty text) gives an empty result, which must not be dereferenced as above.
    EXPECT_FALSE(CalculatorPopup::evaluate(QStringLiteral("1 / 0")));
    EXPECT_FALSE(CalculatorPopup::evaluate(QStringLiteral("2 +")));
    EXPECT_FALSE(CalculatorPopup::evaluate(QStringLiteral("(2")));
    EXPECT_FALSE(CalculatorPopup::evaluate(QString()));
}

TEST(DateEditOffscreen, TextAndDate)
{
    TEvDateEdit edit;
    // An empty field still shows the slashes of its mask, so emptiness cannot be tested by
    // comparing Text() with an empty string.
    EXPECT_EQ(edit.Text(), QStringLiteral("  /  /    "));
    EXPECT_FALSE(edit.Date().isValid());
    edit.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(edit.Text(), QStringLiteral("05/03/2024"));
    EXPECT_EQ(edit.Date(), QDate(2024, 3, 5));
    // Eight digits fill the mask even when the day does not exist. The text stays as entered and
    // Date() is invalid; it is not moved on into March.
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
    // Follows what the signal carries: the date check below proves the first emission, and the
    // null check proves the second, because seen still holds the date until the value is cleared.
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
    // Hours, minutes and seconds are shown with two digits each, so 7 seconds reads 07.
    EXPECT_EQ(edit.text(), QStringLiteral("13:45:07"));
}

TEST(GaugeOffscreen, LimitsAndClamping)
{
    TEvGauge gauge;
    int signals = 0;
    QObject::connect(&gauge, &TEvGauge::progressChanged, [&](int) { ++signals; });
    // A maximum must lie above the minimum; one that does not is ignored and the 100 in force
    // stays.
    gauge.setMaxValue(0); // not above MinValue 0
    EXPECT_EQ(gauge.MaxValue(), 100);
    gauge.setMaxValue(-5);
    EXPECT_EQ(gauge.MaxValue(), 100);
    gauge.setMaxValue(200);
    EXPECT_EQ(gauge.MaxValue(), 200);

    gauge.setProgress(250);
    // Progress outside the limits is brought to the nearest one: 250 becomes 200, and -3 below
    // becomes 0.
    EXPECT_EQ(gauge.Progress(), 200);
    EXPECT_EQ(gauge.PercentDone(), 100);
    gauge.setProgress(-3);
    EXPECT_EQ(gauge.Progress(), 0);
    gauge.setProgress(50);
    // 50 in a range of 0 to 200 is 25 per cent.
    EXPECT_EQ(gauge.PercentDone(), 25);
    gauge.setProgress(50);
    // One signal for each real change, to 200, to 0 and to 50. The repeated 50 adds none, nor do
    // the changes of maximum.
    EXPECT_EQ(signals, 3);

    gauge.setMinValue(300); // not below MaxValue
    EXPECT_EQ(gauge.MinValue(), 0);
    gauge.setMinValue(60);
    // Raising the minimum past the current 50 takes the progress up with it.
    EXPECT_EQ(gauge.Progress(), 60);
    gauge.resize(100, 20);
    // grab() makes the gauge paint itself, so its drawing code runs here although the picture's
    // content is not compared.
    EXPECT_FALSE(gauge.grab().isNull());
}

namespace {

// Sends each character as a key press straight to the widget, which needs neither focus nor an
// active window. Unlike setText, the text goes in at the cursor through the field's handling of
// keys, so callers empty the field or place the cursor first.
void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &tecla);
    }
}

// Return finishes the entry without moving the focus, so the check runs while the field stays
// where it is.
void enter(QWidget *w)
{
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &tecla);
}

} // namespace

// A text the field cannot hold is refused in words that name the field, stays as typed and is never
// read as 0 or as no date; a good text passes silently.
TEST(EntryRefusalOffscreen, NumberAndDateFieldsNameTheFieldAndKeepTheText)
{
    LocaleScope pt(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QStringList caixas;
    // Answers the dialogs with OK while it lives and keeps their texts, so the test does not stop
    // at a modal box. It holds a reference to caixas, which must therefore be declared before it
    // and outlive it.
    ScopedDialogAnswerer respostas([&](const DialogRequest &r) {
        caixas << r.text;
        return int(Dlg::ResultOk);
    });
    QWidget form;
    auto *grade = new QFormLayout(&form);
    auto *valor = new TEvNumEdit(&form);
    auto *data = new TEvDBDateEdit(&form);
    auto *rotuloValor = new QLabel(QStringLiteral("&Valor:"), &form);
    // The messages take the field's name from its buddy label: "&Valor:" appears as "Valor",
    // without the shortcut mark and the colon.
    rotuloValor->setBuddy(valor);
    grade->addRow(rotuloValor, valor);
    auto *rotuloData = new QLabel(QStringLiteral("Data do Parcelamento"), &form);
    rotuloData->setBuddy(data);
    grade->addRow(rotuloData, data);
    form.show();

    struct Caso
    {
        const char *texto;
        const char *mensagem; // nullptr: accepted
    };
    const Caso valores[] = {
        {"320x", "Valor inválido em \"Valor\": 320x"},
        {"R$ 320,00", "Valor inválido em \"Valor\": R$ 320,00"},
        {"1.500,75", nullptr},
        {"", nullptr},
    };
    for (const Caso &c : valores) {
        caixas.clear();
        valor->editor()->clear();
        digita(valor->editor(), QString::fromUtf8(c.texto));
        enter(valor->editor());
        SCOPED_TRACE(c.texto);
        if (c.mensagem) {
            // An ASSERT, because first() below needs a list that is not empty; it also catches a
            // question asked twice.
            ASSERT_EQ(caixas.size(), 1);
            EXPECT_EQ(caixas.first(), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(valor->Text(), QString::fromUtf8(c.texto)) << "kept to be corrected, not made 0,00";
            EXPECT_FALSE(valor->isValid());
        } else {
            EXPECT_TRUE(caixas.isEmpty());
            EXPECT_TRUE(valor->Problema().isEmpty());
        }
    }

    const Caso datas[] = {
        {"31022021", "Data inválida em \"Data do Parcelamento\": 31/02/2021 não é uma data válida!!!"},
        {"1503", "Data inválida em \"Data do Parcelamento\": 15/03/ não é uma data válida!!!"},
        {"28022021", nullptr},
    };
    for (const Caso &c : datas) {
        caixas.clear();
        data->setValue(QVariant());
        // Typing starts at the first position of the mask, so the digits fill day, month and year
        // in that order.
        data->editor()->setCursorPosition(0);
        digita(data->editor(), QString::fromUtf8(c.texto));
        enter(data->editor());
        SCOPED_TRACE(c.texto);
        if (c.mensagem) {
            ASSERT_EQ(caixas.size(), 1);
            EXPECT_EQ(caixas.first(), QString::fromUtf8(c.mensagem));
            EXPECT_FALSE(data->Value().isValid());
        } else {
            EXPECT_TRUE(caixas.isEmpty());
            // Tied to the single accepted row, 28022021; another accepted date would need its
            // expected value in the table.
            EXPECT_EQ(data->Value().toDate(), QDate(2021, 2, 28));
        }
    }

    // Leaving for the form's cancel or exit button asks nothing: cancelling drops the text anyway.
    // Leaving for any other button asks. The window is active, so the focus really leaves the field.
    const struct
    {
        const char *objeto;
        const char *texto;
        bool pergunta;
    } saidas[] = {
        {"BtnCancel", "Cancelar", false},
        {"BtnSair", "Sair", false},
        {"BtnOk", "OK", true},
    };
    QList<QPushButton *> botoes;
    for (const auto &s : saidas) {
        botoes << new QPushButton(QString::fromUtf8(s.texto), &form);
        botoes.last()->setObjectName(QString::fromUtf8(s.objeto));
        grade->addRow(botoes.last());
    }
    form.activateWindow();
    // Lets the pending events of the activation be handled before the window's state is checked.
    QApplication::processEvents();
    ASSERT_TRUE(form.isActiveWindow());
    // The buttons were created in the order of saidas, so one index serves both lists.
    for (qsizetype i = 0; i < botoes.size(); ++i) {
        SCOPED_TRACE(saidas[i].objeto);
        valor->editor()->setFocus();
        ASSERT_TRUE(valor->editor()->hasFocus());
        valor->editor()->setText(QStringLiteral("12a"));
        // Emptied just before the focus moves, so that only questions asked by this departure are
        // counted.
        caixas.clear();
        botoes[i]->setFocus(Qt::MouseFocusReason);
        // Holds for BtnOk too: the question does not pull the focus back into the field.
        ASSERT_TRUE(botoes[i]->hasFocus());
        // Joining compares number and text at once: no box gives an empty string, and a second box
        // would show after a bar.
        EXPECT_EQ(caixas.join(QLatin1Char('|')),
            saidas[i].pergunta ? QStringLiteral("Valor inválido em \"Valor\": 12a") : QString());
    }
}

// The platform edit masks the forms use, converted for Qt and read back as the forms read them.
#include "ui/editmask.h"
#include "ui/maskedit.h"

#include <QKeyEvent>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Runs edit masks through EditMask, which converts them for Qt, and through MaskEdit, the field
// that shows and reads them. The table drives one test that takes each mask from its conversion to
// the blank field, then to a stored value read back with and without literals. The other tests
// cover typed keys, case directives and a mask that is changed or removed while the field holds a
// value.
struct MaskCase
{
    // The mask as a form writes it: the pattern, then 1 or 0 for keeping literals in Text(), then
    // the blank character.
    const char *mask;
    // The digit codes swap: 9 (optional) becomes Qt's 0, and 0 (required) becomes Qt's 9. Literals
    // come out escaped by a backslash.
    const char *qtMask;
    bool saveLiterals;
    const char *value;       // what a caller stores or types, without literals
    const char *text;        // Text() after that
    const char *withoutLits; // valueWithoutLiterals()
    const char *emptyText;   // Text() of the untouched field
};

// With 0 in the second part Text() drops the dots, so the first mask's blank text is nine spaces,
// one for each digit place. With 1 the literals stay: "0007" in 9999/99 reads "0007/  ". A mask
// ending in ";1;" names no blank and gets the underscore.
const MaskCase cases[] = {
    {"!9.9.9.99.99.99;0;_", "0\\.0\\.0\\.00\\.00\\.00;_", false, "111110100", "111110100", "111110100", "         "},
    {"!99/99/9999;1;_", "00\\/00\\/0000;_", true, "05032024", "05/03/2024", "05032024", "  /  /    "},
    {"999999/99;1;_", "000000\\/00;_", true, "00012324", "000123/24", "00012324", "      /  "},
    {"9999/99;1;_", "0000\\/00;_", true, "001224", "0012/24", "001224", "    /  "},
    {"!9999/99;1;_", "0000\\/00;_", true, "0007", "0007/  ", "0007  ", "    /  "},
    {"9999;0;_", "0000;_", false, "12", "12  ", "12  ", "    "},
    {"999999;1;_", "000000;_", true, "123456", "123456", "123456", "      "},
    {"99.999.9999.9999.9999;1;_", "00\\.000\\.0000\\.0000\\.0000;_", true, "10122000110010000", "10.122.0001.1001.0000",
     "10122000110010000", "  .   .    .    .    "},
    {"9.9.99.99.99;1;_", "0\\.0\\.00\\.00\\.00;_", true, "33903900", "3.3.90.39.00", "33903900", " . .  .  .  "},
    {"99.999.999/9999-99;1;_", "00\\.000\\.000\\/0000\\-00;_", true, "11222333000181", "11.222.333/0001-81",
     "11222333000181", "  .   .   /    -  "},
    {"999.999.999-99;1;_", "000\\.000\\.000\\-00;_", true, "11144477735", "111.444.777-35", "11144477735", "   .   .   -  "},
    {"00/0000;1;_", "99\\/9999;_", true, "102015", "10/2015", "102015", "  /    "},
    {"0000\\.00\\.0\\.0\\.00;1;_", "9999\\.99\\.9\\.9\\.99;_", true, "11125011", "1112.50.1.1.  ", "11125011  ", "    .  . . .  "},
    {"9.999;1;", "0\\.000;_", true, "1500", "1.500", "1500", " .   "},
    {"9.999.9999;1;", "0\\.000\\.0000;_", true, "15000001", "1.500.0001", "15000001", " .   .    "},
};

} // namespace

TEST(MaskEditOffscreen, ConvertsTheFormsMasksAndReadsTheirText)
{
    for (const MaskCase &c : cases) {
        SCOPED_TRACE(c.mask);
        const EditMask mask{QString::fromLatin1(c.mask)};
        EXPECT_EQ(mask.qtInputMask(), QString::fromLatin1(c.qtMask));
        EXPECT_EQ(mask.saveLiterals(), c.saveLiterals);

        MaskEdit edit(QString::fromLatin1(c.mask));
        EXPECT_EQ(edit.Text(), QString::fromLatin1(c.emptyText));
        // A field counts as blank although its Text() may already hold literals, as in "  /  /
        // ".
        EXPECT_TRUE(edit.isBlank());
        edit.setValue(QString::fromLatin1(c.value));
        EXPECT_EQ(edit.Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(edit.valueWithoutLiterals(), QString::fromLatin1(c.withoutLits));
        EXPECT_FALSE(edit.isBlank());
    }
}

TEST(MaskEditOffscreen, EmptyDateTrimsToTheSeparators)
{
    MaskEdit edit(QStringLiteral("!99/99/9999;1;_"));
    // Text() gives spaces for unfilled places while EditText() gives the blank character, so a
    // trimmed empty date is "/  /" and not an empty string.
    EXPECT_EQ(edit.Text().trimmed(), QStringLiteral("/  /"));
    EXPECT_EQ(edit.EditText(), QStringLiteral("__/__/____"));
}

TEST(MaskEditOffscreen, TypedKeysFillThePlacesAndSkipLiterals)
{
    MaskEdit edit(QStringLiteral("99.999.999/9999-99;1;_"));
    edit.setCursorPosition(0);
    for (const QChar c : QStringLiteral("1122233300018")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
    // Thirteen digits for fourteen places: the last place stays unfilled and reads as a space.
    EXPECT_EQ(edit.Text(), QStringLiteral("11.222.333/0001-8 "));
}

TEST(EditMask, LiteralsAndCaseDirectives)
{
    const EditMask mask(QStringLiteral(">LL-0;1;*"));
    EXPECT_EQ(mask.qtInputMask(), QStringLiteral(">AA\\-9;*"));
    EXPECT_EQ(mask.blank(), QLatin1Char('*'));
    // Positions count what is shown, so the directive > takes none: L is 0, L is 1 and the dash is
    // 2.
    EXPECT_TRUE(mask.isLiteral(2));
    EXPECT_EQ(mask.editableCount(), 3);
    // A value holding the literals is taken as it stands.
    EXPECT_EQ(mask.displayFor(QStringLiteral("AB-1")), QStringLiteral("AB-1"));
    EXPECT_EQ(mask.text(QStringLiteral("A*-*")), QStringLiteral("A - "));
    // The pair <> ends case conversion, which Qt writes as !. With no further parts the blank is
    // the underscore.
    EXPECT_EQ(EditMask(QStringLiteral("<>aa")).qtInputMask(), QStringLiteral("!nn;_"));
}

TEST(MaskEditOffscreen, ChangingAndRemovingTheMaskKeepsTheEnteredValue)
{
    MaskEdit edit(QStringLiteral("99.999.999/9999-99;1;_"));
    edit.setValue(QStringLiteral("11222333000181"));
    edit.setEditMask(QString());
    // Removing the mask keeps the text as it was shown, punctuation included.
    EXPECT_EQ(edit.Text(), QStringLiteral("11.222.333/0001-81"));
    edit.setText(QStringLiteral("123-4"));
    EXPECT_EQ(edit.Text(), QStringLiteral("123-4"));

    MaskEdit blank(QStringLiteral("99.999.999/9999-99;1;_"));
    blank.setEditMask(QString());
    // An untouched field must not leave its bare literals behind as if they had been entered.
    EXPECT_EQ(blank.Text(), QString());
}

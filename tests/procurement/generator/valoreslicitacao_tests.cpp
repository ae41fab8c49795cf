// Value forms of the procurement files, under a comma-decimal locale as well.
#include "procurement/generator/valoreslicitacao.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace valorlic;

namespace {

// The field is declared as a string whatever the variant holds, so dates and nulls pass through
// the same wrapper.
db::Field campo(const QVariant &v)
{
    return db::Field(u"X"_s, db::FieldType::String, v);
}

TEST(ValoresLicitacao, QuantitiesAmountsIntegersAndDates)
{
    // The default locale belongs to the whole process, so it is saved here and put back at the
    // end. The checks between are not fatal, which makes sure the restore is reached.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(quantidade(2.5), u"2.50000"_s);
    // Rounded to four decimals, 1.2346, then written with five.
    EXPECT_EQ(quantidade(1.23456), u"1.23460"_s);
    EXPECT_EQ(quantidade(0.00005), u"0.00000"_s); // ties to even at the fourth decimal
    EXPECT_EQ(valor(1500.0), u"1500.00"_s);
    EXPECT_EQ(valor(campo(u"12.5"_s)), u"12.50"_s);
    EXPECT_EQ(valor(campo(QVariant())), u"0.00"_s);
    // Only the digits count, so "12/2021-A" reads as 122021 and a text without digits as 0.
    EXPECT_EQ(inteiro(campo(u"12/2021-A"_s)), 122021);
    EXPECT_EQ(inteiro(campo(u"abc"_s)), 0);
    // The result is beyond the range of a 32-bit integer.
    EXPECT_EQ(inteiro64(campo(u"2021.000123456"_s)), 2021000123456LL);
    EXPECT_EQ(data(campo(QDate(2021, 2, 3))), u"2021-02-03"_s);
    EXPECT_EQ(data(campo(QVariant())), QString());
    EXPECT_EQ(inteiroEstrito(u"02"_s), 2);
    EXPECT_EQ(inteiroEstrito(QString()), 0);
    EXPECT_THROW(inteiroEstrito(u"X1"_s), std::runtime_error);
    EXPECT_EQ(corta(u"  abcdef  "_s, 3), u"abc"_s);
    QLocale::setDefault(antes);
}

} // namespace

// Annex 13A of the financial balance on small ledgers: which accounts make a line, how the lines of
// classes 2, 3 and 4 are adjusted, and whose entries count.
#include "contasanuaistest.h"

#include "annual/balancofinanceiro13a.h"

#include <QMap>

namespace {

class Anexo13ATest : public ContasAnuaisTest
{
protected:
    // N3 -> "DEBIT/CREDI/RECEITA/DESPESA[*]", the star for an adjusted line.
    QMap<QString, QString> linhas(int ano = 2021, bool porCodigo = false, int empresa = 1, QVariant codigo = {})
    {
        TFRMBALANCOFINANCEIRO13A a(dm().Conexao, {ano, porCodigo, empresa, codigo});
        QMap<QString, QString> m;
        ClientDataSet &c = a.CDSATIVO;
        for (c.first(); !c.eof(); c.next())
            m.insert(c.field("N3").asString(),
                QStringList{c.field("DEBIT").asMoney().toString(2), c.field("CREDI").asMoney().toString(2),
                    c.field("RECEITA").asMoney().toString(2), c.field("DESPESA").asMoney().toString(2)}
                        .join(u'/')
                    + (c.field("CALCULADO").asString() == "S" ? "*" : ""));
        receita = a.receita().toString(2);
        despesa = a.despesa().toString(2);
        return m;
    }
    void conta(const char *balco, const char *isf = "P")
    {
        base.insert("CONPLA_TCE", {{"BALCO", balco}, {"IDENTIFICADOR_SUP_FINAN", isf}});
    }
    QString receita, despesa;
};

TEST_F(Anexo13ATest, AccountsThatMakeTheLines)
{
    for (const char *c : {"112110100", "218810100", "218910100", "231110100", "232110100", "511110100", "123110100"})
        conta(c);
    const QDate d(2021, 5, 1);
    lanca(1, "112110100", 10, 0, 4, d);
    lanca(1, "218810100", 0, 70, 4, d); // 21881 never enters
    lanca(1, "218910100", 0, 30, 4, d);
    lanca(1, "231110100", 5, 0, 4, d); // both 23 accounts make one line
    lanca(1, "232110100", 0, 8, 4, d);
    lanca(1, "511110100", 99, 0, 4, d); // class 5 is not in the annex
    lanca(1, "123110100", 40, 0, 1, d); // opening entries (kind 1) are not counted
    lanca(1, "123110100", 0, 15, 34, d); // nor the final closing
    lanca(1, "123110100", 1, 0, 4, QDate(2022, 1, 2)); // nor the next year
    lanca(2, "112110100", 500, 0, 4, d); // nor another entity
    EXPECT_EQ(linhas(), (QMap<QString, QString>{{"112000000", "10.00/0.00/0.00/10.00"}, {"218000000", "0.00/30.00/30.00/0.00"},
                            {"230000000", "5.00/8.00/3.00/0.00"}}));
    EXPECT_EQ(receita, "33.00");
    EXPECT_EQ(despesa, "10.00");
}

TEST_F(Anexo13ATest, AccountsOf114FollowTheExerciseYear)
{
    conta("114110100", "F");
    conta("114120100", "P");
    conta("114110900", "P");
    const QDate d(2014, 5, 1);
    lanca(1, "114110100", 10, 0, 4, d);
    lanca(1, "114120100", 20, 0, 4, d);
    lanca(1, "114110900", 40, 0, 4, d); // 1141109 is left out up to 2014
    const struct
    {
        int ano;
        const char *linha;
    } casos[] = {{2014, "30.00/0.00/0.00/30.00"}, {2016, "60.00/0.00/0.00/60.00"}, {2019, nullptr}};
    for (const auto &c : casos) {
        const auto m = linhas(c.ano);
        if (c.linha)
            EXPECT_EQ(m.value("114000000"), c.linha) << c.ano;
        else
            EXPECT_TRUE(m.isEmpty()) << c.ano;
    }
}

TEST_F(Anexo13ATest, PayablesLinesLoseTheCarriedOverAmountsOfTheirExpenseGroups)
{
    for (const char *c : {"213110100", "8962102001"})
        conta(c);
    const QDate d(2021, 5, 1);
    lanca(1, "213110100", 500, 800, 4, d);
    lanca(1, "211110100", 100, 100, 4, d);
    // Groups 3 and 5 reduce the 213 line; group 1 the 211 line; a longer account code does not count.
    lanca(1, "896210200", 0, 60, 4, d, "3.3.90.30.00");
    lanca(1, "896210200", 0, 25, 4, d, "3.5.90.30.00");
    lanca(1, "896210200", 0, 9, 4, d, "3.1.90.11.00");
    lanca(1, "8962102001", 0, 1000, 4, d, "3.3.90.30.00");
    lanca(1, "531700000", 200, 0, 4, d, "3.4.90.51.00");
    lanca(1, "531700000", 300, 0, 4, d, "3.3.90.30.00");
    // Entries up to kind 32 on 8962102: kind 33 is left out.
    lanca(1, "896210200", 0, 1000, 33, d, "3.3.90.30.00");
    const auto m = linhas();
    EXPECT_EQ(m.value("213000000"), "415.00/300.00/0.00/115.00*");
    EXPECT_EQ(m.value("211000000"), "91.00/100.00/9.00/0.00*");
}

TEST_F(Anexo13ATest, ClassThreeAndFourLinesAgainstTheirBudgetCounterparts)
{
    for (const char *c : {"621300000", "622130000"})
        conta(c);
    const QDate d(2021, 5, 1);
    lanca(1, "311110100", 300, 20, 4, d);
    lanca(1, "411110100", 10, 900, 4, d);
    // Without "C38" the class-3 debit becomes 0; without "D39" the class-4 credit does.
    EXPECT_EQ(linhas().value("300000000"), "0.00/20.00/20.00/0.00*");
    EXPECT_EQ(linhas().value("400000000"), "10.00/0.00/0.00/10.00*");

    lanca(1, "351120100", 50, 0, 4, d); // C38, and part of the class-3 line
    lanca(1, "622130000", 5, 15, 4, d); // C38 takes credit minus debit of 62213
    lanca(1, "621200000", 0, 600, 4, d); // D39
    auto m = linhas();
    EXPECT_EQ(m.value("300000000"), "290.00/20.00/0.00/270.00*");
    EXPECT_EQ(m.value("400000000"), "10.00/300.00/290.00/0.00*") << "without 6213 only D39 reduces it";
    lanca(1, "621300000", 0, 290, 4, d); // D40
    m = linhas();
    EXPECT_EQ(m.value("400000000"), "10.00/10.00/0.00/0.00*") << "equal sides give neither revenue nor expense";
}

TEST_F(Anexo13ATest, GroupingByCourtCodeCountsTheEntitiesOfTheCode)
{
    conta("112110100");
    base.connection().exec("UPDATE TABEMPRESA SET CODTRESKA = 10 WHERE EMPRESA = 2");
    const QDate d(2021, 5, 1);
    lanca(1, "112110100", 10, 0, 4, d);
    lanca(2, "112110100", 5, 0, 4, d);
    lanca(3, "112110100", 100, 0, 4, d);
    EXPECT_EQ(linhas(2021, true, 1, 10).value("112000000"), "15.00/0.00/0.00/15.00");
    EXPECT_EQ(linhas(2021, false, 1, 10).value("112000000"), "10.00/0.00/0.00/10.00");
    // An entity without a court code counts alone.
    EXPECT_EQ(linhas(2021, true, 3, {}).value("112000000"), "100.00/0.00/0.00/100.00");
}

} // namespace

// The fund-source conditions: each state's ordinary-resource condition, the amendment, source-group
// and destination groups by state and year run on the fixture database over rows of the columns the
// conditions name, the texts that differ by year and state, and the check lists that the same
// operations fill and read.
#include "chartfixture.h"

#include <QListWidget>

namespace {

// Adds no rows: the conditions are compared as text, or run only to see that the database accepts
// them.
class FiltrosFonteTest : public ChartFixture
{ };

// Rows with the execution and payables columns the conditions read, under the aliases x and y.
QString linhas(const char *alias)
{
    // RDB$DATABASE holds exactly one row, so this yields one row of typed nulls. What it returns
    // does not matter; a condition that names a column not listed here makes the statement fail,
    // so a column newly used by a condition has to be added to this list.
    return QStringLiteral("(SELECT CAST(NULL AS VARCHAR(12)) AS FONTE_STN, CAST(NULL AS VARCHAR(4)) AS COMPFR_STN, "
                          "CAST(NULL AS VARCHAR(2)) AS TIPO_MSC, CAST(NULL AS VARCHAR(2)) AS TIPO_PLAV, "
                          "CAST(NULL AS VARCHAR(20)) AS CFPRO, CAST(NULL AS VARCHAR(20)) AS CFPRO_ANT, "
                          "CAST(NULL AS VARCHAR(2)) AS FUNCAO, CAST(NULL AS VARCHAR(3)) AS SUBFUNCAO, "
                          "CAST(NULL AS VARCHAR(21)) AS BALCO, CAST(NULL AS VARCHAR(20)) AS CONTA, CAST(NULL AS INTEGER) AS FONRO, "
                          "CAST(NULL AS VARCHAR(3)) AS VINGRUPO, CAST(NULL AS VARCHAR(4)) AS VINCODIGO, "
                          "CAST(NULL AS VARCHAR(3)) AS FONCODIGO, CAST(NULL AS VARCHAR(3)) AS FONGRUPO, "
                          "CAST(NULL AS VARCHAR(3)) AS EVGRUPO, CAST(NULL AS VARCHAR(4)) AS EVCODIGO FROM RDB$DATABASE) ")
        + QLatin1String(alias);
}

QString onde(const QString &condicao)
{
    // Both aliases are joined, one row each, so a condition may name x, y or both.
    return QStringLiteral("SELECT 1 FROM ") + linhas("x") + QStringLiteral(", ") + linhas("y") + QStringLiteral(" WHERE ") + condicao;
}

// Ticks the given rows and returns the list for use inside a call. Rows ticked earlier stay
// ticked, and the list must already be filled, because item(i) is null for a row that does not
// exist.
QListWidget *marca(QListWidget &lista, std::initializer_list<int> linhasMarcadas)
{
    for (int i : linhasMarcadas)
        lista.item(i)->setCheckState(Qt::Checked);
    return &lista;
}

} // namespace

TEST_F(FiltrosFonteTest, OrdinaryResourcesPerState)
{
    // The texts are compared exactly, spaces included. In GO's, source 5 qualifies by itself, but
    // source 91 only together with group 024, 028 or 032.
    const struct
    {
        const char *uf, *texto;
    } casos[] = {
        {"BA", " ( CAST(C.FONCODIGO AS INTEGER) IN (0,01) ) "},
        {"PA", " ( CAST(C.FONGRUPO AS INTEGER) IN (1,3) ) "},
        {"RR", " ( CAST(C.FONGRUPO AS INTEGER) IN (1,901) ) "},
        {"MG", " ( CAST(C.VINGRUPO AS INTEGER) IN (000,001) ) "},
        {"RO", " ( CAST(C.FONCODIGO AS INTEGER) IN (00,01) ) "},
        {"GO", " ((CAST(C.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(C.FONCODIGO AS INTEGER) IN (90,91,92,93) AND "
               "C.VINGRUPO IN ('024','028','032'))) "},
        {"PE", ""}, {"SE", ""}, {"DF", ""},
    };
    for (const auto &c : casos) {
        const QString f = modelo(c.uf, "2024")->RetornaFiltroRecursoOrdinario("C");
        EXPECT_EQ(f, QString::fromUtf8(c.texto)) << c.uf;
        // PE, SE and DF have no condition, and nothing after WHERE would be a syntax error.
        if (!f.isEmpty()) {
            EXPECT_TRUE(roda(QStringLiteral("SELECT 1 FROM CONDIA_TCE C WHERE") + f));
        }
    }
}

TEST_F(FiltrosFonteTest, EveryGroupConditionRuns)
{
    int condicoes = 0;
    for (const char *uf : {"MT", "RS", "SP", "RN", "PE"}) {
        for (const char *ano : {"2019", "2020", "2021", "2022"}) {
            const auto m = modelo(uf, ano);
            // The parameter is called onde_ so that the function onde stays callable inside.
            // ASSERT_FALSE leaves only the lambda: after an empty condition the loops go on, and
            // that one is not counted.
            const auto confere = [&](const QString &c, const std::string &onde_) {
                SCOPED_TRACE(std::string(uf) + " " + ano + " " + onde_);
                ASSERT_FALSE(c.trimmed().isEmpty());
                // The outer parentheses let a condition be joined to others with AND or OR without
                // changing its meaning.
                EXPECT_TRUE(c.startsWith(QLatin1Char('(')) && c.endsWith(QLatin1Char(')')));
                EXPECT_TRUE(roda(onde(c)));
                ++condicoes;
            };
            // Only the single conditions run here. In each of the three operations the next number
            // combines the ticked ones and the one after that fills the list: 3 and 4, 8 and 9, 16
            // and 17.
            for (int i = 0; i <= 2; ++i)
                confere(m->RetornaFiltroEmendas("x", i, nullptr), "emendas " + std::to_string(i));
            for (int i = 0; i <= 7; ++i)
                confere(m->RetornaFiltroGruposFonte("x", i, nullptr), "grupos " + std::to_string(i));
            for (int g = 0; g <= 15; ++g) {
                confere(m->RetornaFiltroDestinacao("x", "y", g, nullptr), "destinacao xy " + std::to_string(g));
                // An empty alias leaves out that alias's half of the condition.
                confere(m->RetornaFiltroDestinacao("x", "", g, nullptr), "destinacao x " + std::to_string(g));
                // The payables half names the execution alias except in groups 3 (from 2021) and 10.
                if (g == 10 || (g == 3 && QString(ano).toInt() >= 2021))
                    confere(m->RetornaFiltroDestinacao("", "y", g, nullptr), "destinacao y " + std::to_string(g));
            }
        }
    }
    // A model gives 3 + 8 + 32 conditions, one more for group 10 and, from 2021, one for group 3:
    // 44 or 45. Five states with two years of each make 890, so the floor catches loops that ran
    // short.
    EXPECT_GT(condicoes, 850);
}

TEST_F(FiltrosFonteTest, TextsThatDifferByYearAndState)
{
    const auto sp23 = modelo("SP", "2023");
    QListWidget lista;
    // Item 4 writes the captions into the list and returns no condition; item 3 then reads the
    // ticks of that list.
    EXPECT_TRUE(sp23->RetornaFiltroEmendas("a", 4, &lista).isEmpty());
    ASSERT_EQ(lista.count(), 3);
    EXPECT_EQ(lista.item(1)->text(), QStringLiteral("Transf.União Emenda Parlam. individual"));
    const QString covid = QStringLiteral(
        "(( ((exists (select z.vingrupo from vincodigo z where z.vingrupo = a.vingrupo and z.vincodigo = a.vincodigo and "
        "upper(filtropadrao) = 'COVID19')) OR (a.vingrupo = '312')) ) OR a.FONTE_STN LIKE '_.602%' OR a.FONTE_STN LIKE '_.603%' )");
    // Rows 0 and 2 are ticked, so their two conditions are joined with OR inside one more pair of
    // parentheses, and row 1 leaves no trace.
    EXPECT_EQ(sp23->RetornaFiltroEmendas("a", 3, marca(lista, {0, 2})), QStringLiteral("(") + covid + QStringLiteral(" OR  (a.compfr_stn = '3120') )"));
    // marca never unticks, so the rows are cleared by hand.
    lista.item(0)->setCheckState(Qt::Unchecked);
    lista.item(2)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(sp23->RetornaFiltroEmendas("a", 3, &lista).isEmpty()) << "nothing ticked, no condition";
    // MT's item 0 lists FONRO numbers, where SP's names vingrupo and FONTE_STN.
    EXPECT_EQ(modelo("MT", "2021")->RetornaFiltroEmendas("a", 0, nullptr), QStringLiteral("((a.FONRO IN (72000,73000,74000,75000,76000,77000,80000) ))"));
    EXPECT_TRUE(sp23->RetornaFiltroEmendas("a", 7, nullptr).isEmpty()) << "no such item";

    // In LIKE an underscore takes any one character, so '_.118%' accepts both 1.118 and 2.118. The
    // 2021 text has this pattern, 2020 lacks it, and 2022 uses the 54 family with COMPFR_STN 1070
    // instead.
    const QString fundeb21 = modelo("SP", "2021")->RetornaFiltroGruposFonte("a", 2, nullptr);
    EXPECT_TRUE(fundeb21.contains(QLatin1String("'_.118%'")) && fundeb21.contains(QLatin1String("'_.129.0060%'")));
    EXPECT_FALSE(modelo("SP", "2020")->RetornaFiltroGruposFonte("a", 2, nullptr).contains(QLatin1String("'_.118%'")));
    EXPECT_EQ(modelo("SP", "2022")->RetornaFiltroGruposFonte("a", 2, nullptr),
        QStringLiteral("((a.FONTE_STN like '_.54%' and a.COMPFR_STN = '1070'))"));
    // '1.211%' accepts 1.211 but not 2.211, while the pattern of 2019 accepts both.
    EXPECT_TRUE(modelo("SP", "2020")->RetornaFiltroGruposFonte("a", 5, nullptr).contains(QLatin1String("'1.211%'")));
    EXPECT_TRUE(modelo("SP", "2019")->RetornaFiltroGruposFonte("a", 5, nullptr).contains(QLatin1String("'_.211%'")));
    sp23->RetornaFiltroGruposFonte("a", 9, &lista);
    // The list held three captions before; a count of eight, not eleven, shows that filling
    // replaces them.
    ASSERT_EQ(lista.count(), 8);
    // A single ticked row gives exactly the text of that item, with no added parentheses.
    EXPECT_EQ(sp23->RetornaFiltroGruposFonte("a", 8, marca(lista, {7})), sp23->RetornaFiltroGruposFonte("a", 7, nullptr));

    // Group 2 from 2022: the payables half wants the fundamental stage for every subfunction.
    const QString g2 = modelo("SP", "2022")->RetornaFiltroDestinacao("x", "y", 2, nullptr);
    EXPECT_TRUE(g2.contains(QLatin1String("(x.CFPRO like '12.361%' or ")));
    EXPECT_TRUE(g2.contains(QLatin1String("y.CFPRO_ANT like '12.361%' or ")) && g2.endsWith(QLatin1String("and y.TIPO_PLAV = 'EF'))")));
    EXPECT_TRUE(modelo("SP", "2021")->RetornaFiltroDestinacao("x", "y", 2, nullptr).contains(QLatin1String("(y.CFPRO_ANT like '12.361%' or y.CFPRO_ANT like '12.366%' or ")));
    // With both aliases a null payables source falls back to the execution's; with y alone there
    // is nothing to fall back on, so the next check expects plain y.FONRO.
    EXPECT_TRUE(modelo("RS", "2021")->RetornaFiltroDestinacao("x", "y", 10, nullptr).contains(QLatin1String("coalesce(y.FONRO, x.FONRO) in (3140,3150,3160)")));
    EXPECT_EQ(modelo("RS", "2021")->RetornaFiltroDestinacao("", "y", 10, nullptr), QStringLiteral("((y.FONRO in (3140,3150,3160)))"));
    EXPECT_TRUE(modelo("SP", "2021")->RetornaFiltroDestinacao("", "", 4, nullptr).isEmpty());
    const QString x12 = modelo("SP", "2020")->RetornaFiltroDestinacao("x", "y", 12, nullptr);
    EXPECT_EQ(x12.count(QLatin1String("'_.560%'")), 1) << "the payables half leaves it out";
    // Characters 4 to 6 of the programme code are the subfunction: '12.362' gives '362'.
    EXPECT_TRUE(modelo("SP", "2021")->RetornaFiltroDestinacao("x", "y", 3, nullptr).contains(QLatin1String("SUBSTRING(y.CFPRO_ANT FROM 4 FOR 3) in ('362','363','364')")));

    // Ticked groups, from a check list or as numbers; numbers without a caption are skipped.
    const auto m = modelo("SP", "2022");
    m->RetornaFiltroDestinacao("x", "y", 17, &lista);
    ASSERT_EQ(lista.count(), 16);
    EXPECT_EQ(lista.item(6)->text(), QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"));
    // Row numbers equal group numbers, so ticking rows 14 and 15 must give the same text as the
    // number list, where 99 has no caption and drops out.
    const QString dois = m->RetornaFiltroDestinacao("x", "y", 16, marca(lista, {14, 15}));
    EXPECT_EQ(dois, m->RetornaFiltroDestinacao("x", "y", 16, QList<int>{14, 99, 15}));
    // mid(1) and chopped(1) strip each group's outer parentheses, so (A) and (B) combine to (A OR
    // B). A single group does not use its last argument, so an empty list and nullptr serve alike.
    EXPECT_EQ(dois, QStringLiteral("(") + m->RetornaFiltroDestinacao("x", "y", 14, QList<int>{}).mid(1).chopped(1) + QStringLiteral(" OR ")
            + m->RetornaFiltroDestinacao("x", "y", 15, nullptr).mid(1).chopped(1) + QStringLiteral(")"));
}

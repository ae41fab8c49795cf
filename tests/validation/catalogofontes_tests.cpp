// The compiled-in catalogues: every list is there with the number of rows the court tables give.
#include "validation/catalogofontes.h"

#include <gtest/gtest.h>

#include <QMap>

#include <map>
#include <string>

namespace {

// Rows per list as the court tables count them. Rio Grande do Norte 2019 and 2020 count 76 and 75
// group-and-code rows, but only 56 and 59 of their keys are known; the known ones are loaded.
const std::map<std::string, int> Contagens {
    { "FONTE_STN 2019", 186 },
    { "FONTE_STN 2020", 130 },
    { "FONTE_STN 2021", 142 },
    { "FONTE_STN 2022+", 222 },
    { "CE 2019 FONINDUSO", 2 },
    { "CE 2019 VINCULO", 47 },
    { "CE 2019 VINCODIGO", 4 },
    { "CE 2019 FONRO", 62 },
    { "CE ate2021 FONINDUSO", 2 },
    { "CE ate2021 VINCULO", 49 },
    { "CE ate2021 FONRO", 132 },
    { "CE 2022+ FONRO", 180 },
    { "RN 2019 FONINDUSO", 2 },
    { "RN 2019 VINCULO", 56 },
    { "RN 2019 VINCODIGO", 23 },
    { "RN 2020 FONINDUSO", 2 },
    { "RN 2020 VINCULO", 59 },
    { "RN 2020 VINCODIGO", 10 },
    { "RN 2021 FONINDUSO", 2 },
    { "RN 2021 FONGRUPO", 57 },
    { "RN 2021 FONCODIGO", 4 },
    { "RN 2022+ FONINDUSO", 3 },
    { "RN 2022+ FONGRUPO", 73 },
    { "RN 2022+ FONCODIGO", 20 },
    { "RR 2022+ FONINDUSO", 3 },
    { "RR 2022+ FONGRUPO", 73 },
    { "RR 2022+ FONCODIGO", 27 },
    { "RR 2022+ FONRO", 1 },
    { "RR 2022+ VINCULO", 42 },
    { "RR 2021 FONINDUSO", 2 },
    { "RR 2021 FONRO", 1 },
    { "RR 2021 FONGRUPO", 54 },
    { "RR 2019-2020 FONINDUSO", 2 },
    { "RR 2019-2020 FONRO", 1 },
    { "RR 2019-2020 FONGRUPO", 52 },
    { "RR 2018 FONGRUPO", 43 },
    { "PB 2018-2019 FONGRUPO", 2 },
    { "PB 2018-2019 FONCODIGO", 37 },
    { "PB 2020-2021 FONGRUPO", 2 },
    { "PB 2020-2021 FONCODIGO", 58 },
    { "PB 2022+ FONINDUSO", 3 },
    { "PB 2022+ FONGRUPO", 73 },
    { "PB 2022+ FONCODIGO", 27 },
    { "PB 2022+ FONRO", 1 },
    { "PB 2022+ VINCULO", 42 },
    { "PI 2014 FONGRUPO", 22 },
    { "PI 2014 VINCULO", 26 },
    { "PI 2018 FONGRUPO", 34 },
    { "PI 2018 VINCULO", 22 },
    { "PI 2019 FONINDUSO", 2 },
    { "PI 2019 FONGRUPO", 44 },
    { "PI 2019 VINCULO", 28 },
    { "PI 2020 FONINDUSO", 2 },
    { "PI 2020 FONGRUPO", 51 },
    { "PI 2020 VINCULO", 28 },
    { "PI 2020 FONRO", 12 },
    { "PI 2021 FONINDUSO", 2 },
    { "PI 2021 FONGRUPO", 54 },
    { "PI 2021 VINCULO", 31 },
    { "PI 2021 FONRO", 13 },
    { "PI 2022+ FONINDUSO", 3 },
    { "PI 2022+ FONGRUPO", 71 },
    { "PI 2022+ VINCULO", 9 },
    { "PI 2022+ FONRO", 9 },
    { "TO 2022+ FONINDUSO", 3 },
    { "TO 2022+ FONGRUPO", 73 },
    { "TO 2022+ FONCODIGO", 37 },
    { "TO 2022+ FONRO", 1 },
    { "SE 2022+ FONRO", 297 },
    { "SE 2020-2021 FONRO", 194 },
    { "BA 2020+ FONCODIGO", 1 },
    { "AL 2022+ FONRO", 297 },
    { "SP 2021+ FONGRUPO", 17 },
    { "SP 2021+ VINCULO", 133 },
    { "PA 2018 FONRO", 86 },
    { "PA 2020 FONRO", 151 },
    { "PA 2021 FONRO", 185 },
    { "PA 2022 FONRO", 189 },
    { "PE 2021+ FONRO", 61 },
    { "MG ate2019 VINCULO-PRIMEIRA", 1 },
    { "MG ate2019 FONINDUSO", 5 },
    { "MG ate2019 FONGRUPO", 16 },
    { "MG ate2019 FONCODIGO", 2 },
    { "MG ate2019 VINCULO", 37 },
    { "MG 2020 FONINDUSO", 5 },
    { "MG 2020 FONGRUPO", 16 },
    { "MG 2020 FONCODIGO", 2 },
    { "MG 2020 VINCULO", 40 },
    { "MG 2021 FONINDUSO", 5 },
    { "MG 2021 FONGRUPO", 16 },
    { "MG 2021 FONCODIGO", 2 },
    { "MG 2021 VINCULO", 47 },
    { "MG 2022+ FONINDUSO", 5 },
    { "MG 2022+ FONGRUPO", 16 },
    { "MG 2022+ FONCODIGO", 2 },
    { "MG 2022+ VINCULO", 70 },
    { "RO 2022+ FONINDUSO", 7 },
    { "RO 2022+ FONGRUPO", 3 },
    { "RO 2022+ FONCODIGO", 73 },
    { "RO 2022+ FONRO", 26 },
    { "GO 2022+ FONGRUPO", 2 },
    { "GO 2022+ FONCODIGO", 67 },
    { "GO 2022+ VINCULO", 64 },
    { "GO 2021 FONGRUPO", 2 },
    { "GO 2021 FONCODIGO", 56 },
    { "GO 2021 VINCULO", 59 },
    { "MA 2018 FONGRUPO", 5 },
    { "MA 2018 FONCODIGO", 25 },
    { "MA 2018 FONRO", 27 },
    { "MA 2019 FONGRUPO", 5 },
    { "MA 2019 FONCODIGO", 29 },
    { "MA 2019 FONRO", 24 },
    { "MA 2020 FONGRUPO", 2 },
    { "MA 2020 FONCODIGO", 30 },
    { "MA 2020 FONRO", 67 },
    { "MA 2021 FONGRUPO", 2 },
    { "MA 2021 FONCODIGO", 30 },
    { "MA 2021 FONRO", 120 },
    { "MA 2022+ FONINDUSO", 3 },
    { "MA 2022+ FONGRUPO", 73 },
    { "MA 2022+ FONCODIGO", 1 },
    { "MA 2022+ FONRO", 74 },
    { "MT ate2018 FONINDUSO", 8 },
    { "MT ate2018 FONGRUPO", 3 },
    { "MT ate2018 FONCODIGO", 37 },
    { "MT ate2018 FONRO", 43 },
    { "MT 2019 FONINDUSO", 8 },
    { "MT 2019 FONGRUPO", 2 },
    { "MT 2019 FONCODIGO", 42 },
    { "MT 2019 FONRO", 43 },
    { "MT 2020 FONINDUSO", 8 },
    { "MT 2020 FONGRUPO", 2 },
    { "MT 2020 FONCODIGO", 46 },
    { "MT 2020 FONRO", 49 },
    { "MT 2022 FONINDUSO", 9 },
    { "MT 2022 FONGRUPO", 3 },
    { "MT 2022 FONCODIGO", 74 },
    { "MT 2022 FONRO", 27 },
    { "MS 2019+ FONGRUPO", 2 },
    { "MS 2019+ FONCODIGO", 56 },
    { "MS 2020 FONCODIGO-MAIS", 6 },
    { "MS 2021 FONCODIGO-MAIS", 6 },
    { "MS 2019-2020 VINCULO", 46 },
    { "MS 2020 VINCULO-MAIS", 23 },
    { "MS 2021+ VINCULO", 65 },};

} // namespace

// Whole maps are compared, so the test fails in both directions: for a list that Contagens lacks,
// for one it names that is no longer compiled in, and for a different number of rows. Adding or
// renaming a list therefore means changing Contagens too.
TEST(CatalogoFontes, EveryListHasTheRowsOfTheCourtTable)
{
    std::map<std::string, int> lidas;
    // The key is the list's name without its file, so names must be unique across files; otherwise
    // the later count would replace the earlier. The state code at the start, as in "RN 2022+
    // FONGRUPO", keeps them apart.
    for (const QString &arquivo : ArquivosCatalogo())
        for (const QString &lista : ListasCatalogo(arquivo))
            lidas[lista.toStdString()] = int(ListaCatalogo(arquivo, lista).size());
    EXPECT_EQ(lidas, Contagens);
}

// From 2022 every row carries the purpose of its destination: one text, not empty, for the rows of the
// current exercise (1), earlier exercises (2) and conditioned resources (9), and no two destinations
// with the same.
TEST(CatalogoFontes, EveryNationalDestinationOf2022HasOnePurpose)
{
    QMap<QString, QStringList> finalidades; // destination: the purposes of its rows
    // mid(2) drops the first two characters of the code, so rows that differ only there are
    // gathered under one destination: "1.500" and "2.500" would both go to "500". The third column
    // is the purpose.
    for (const LinhaCatalogo &l : ListaCatalogo(QStringLiteral("stn"), QStringLiteral("FONTE_STN 2022+")))
        finalidades[l.value(0).mid(2)] << l.value(2);
    // Agrees with the 222 rows of this list in Contagens: 74 destinations with 3 rows each.
    EXPECT_EQ(finalidades.size(), 74);
    // The reverse of finalidades, filled while the loop runs, so that a purpose used twice is
    // noticed at the second destination and the message can name both.
    QMap<QString, QString> destinos; // purpose: its destination
    for (auto it = finalidades.cbegin(); it != finalidades.cend(); ++it) {
        const QStringList &f = it.value();
        // Stops the test at once, because the checks below take three rows for granted: a count of
        // 3 means "all the same" only when the list holds exactly three.
        ASSERT_EQ(f.size(), 3) << it.key().toStdString();
        EXPECT_FALSE(f.first().trimmed().isEmpty()) << it.key().toStdString();
        // Counts the rows whose text equals the first one exactly; a trailing blank in one of them
        // brings the count down to 2 or less.
        EXPECT_EQ(f.count(f.first()), 3) << it.key().toStdString();
        // Has to come before the insert, which would make the purpose present and replace the
        // destination stored for it.
        EXPECT_FALSE(destinos.contains(f.first())) << it.key().toStdString() << " and " << destinos.value(f.first()).toStdString();
        destinos.insert(f.first(), it.key());
    }
}

// Codes are texts as the tables write them: leading zeros stay, every row has its columns.
TEST(CatalogoFontes, RowsKeepLeadingZerosAndTheirColumns)
{
    // The number of columns for each kind of list. value() gives 0 for a kind missing here, so a
    // new kind has to be added with its width before its rows can pass.
    const QMap<QString, int> colunas { { QStringLiteral("FONINDUSO"), 2 }, { QStringLiteral("FONGRUPO"), 3 },
        { QStringLiteral("FONCODIGO"), 4 }, { QStringLiteral("FONRO"), 2 }, { QStringLiteral("VINCODIGO"), 3 },
        { QStringLiteral("VINCULO"), 5 }, { QStringLiteral("FONTE_STN"), 3 } };
    for (const QString &arquivo : ArquivosCatalogo())
        for (const QString &lista : ListasCatalogo(arquivo)) {
            // State lists are named by state, exercise and kind. "MG ate2019 VINCULO-PRIMEIRA"
            // gives "VINCULO-PRIMEIRA" as its third word and then "VINCULO", so 5 columns are
            // expected. Splitting at blanks first keeps the hyphen of "RR 2019-2020 FONRO" out of
            // the way. The lists of "stn" start with the table name and have no third word, hence
            // the separate branch.
            const QString tabela = arquivo == QLatin1String("stn") ? QStringLiteral("FONTE_STN")
                                                                   : lista.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('-'), 0, 0);
            for (const LinhaCatalogo &l : ListaCatalogo(arquivo, lista)) {
                // Lists starting with "MT ate2018" may carry one column more than their kind, so a
                // FONRO row there has 2 or 3. This is decided row by row, and both widths may
                // occur in one list.
                const bool anos = l.size() == colunas.value(tabela) + 1 && lista.startsWith(QLatin1String("MT ate2018"));
                EXPECT_TRUE(l.size() == colunas.value(tabela) || anos) << lista.toStdString() << " " << l.join(QLatin1Char('|')).toStdString();
                // Only the first column must be filled; an empty text in the others is accepted.
                EXPECT_FALSE(l.value(0).isEmpty()) << lista.toStdString();
            }
        }
    // Index 10 is the eleventh row, so this depends on the order of the list as well as on the
    // zeros. If the list were shorter, value() would give an empty row and the comparison would
    // fail without reading past the end.
    EXPECT_EQ(ListaCatalogo(QStringLiteral("mt"), QStringLiteral("MT 2022 FONRO")).value(10).value(0), QStringLiteral("0000750"));
    EXPECT_EQ(ListaCatalogo(QStringLiteral("ma"), QStringLiteral("MA 2020 FONRO")).first().value(0), QStringLiteral("0100000000"));
    // An unknown list name has to throw. If it came back as an empty list, a mistyped name would
    // look like a state with nothing to load.
    EXPECT_THROW(ListaCatalogo(QStringLiteral("ce"), QStringLiteral("CE 1999 FONRO")), std::logic_error);
}

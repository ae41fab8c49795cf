/*
 * Holds the source codes of each exercise as comma-separated texts and expands them on request
 * into dotted codes. ListaSTN chooses the list, and CodigosSTN combines its first digits, sources
 * and details; ComplementosSTN is independent of both and hands out its codes as unsplit text. The
 * newest list stays in force for later exercises, so a new table needs a new case in the selection
 * as well.
 */
#include "validation/tabelasstn.h"

namespace {

// A source may stand in several groups, and its details add up: 116 takes 0000 from the first
// group and 0040 and 0060 from the second, giving 1.116.0000, 1.116.0040 and 1.116.0060. The
// groups are an initializer_list, which refers to its array without owning it, so these lists must
// remain static constants.
const ListaFontesSTN stn2019 { 2019, "1, 2",
    { { "001, 090, 111, 112, 113, 114, 115, 116, 117, 120, 121, 122, 123, 124, 125, 130, 140, 150, 151, 152, 190, "
        "211, 212, 213, 214, 215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 450, 510, 520, 530, 540, "
        "610, 620, 630, 910, 920, 930, 940, 950, 971, 972, 979, 980, 990",
          "0000" },
        { "116, 117", "0040, 0060" },
        { "410", "0111, 0121, 0131, 0211, 0212, 0213, 0214, 0215, 0221, 0222, 0231, 0232, 0390, 0511, 0611, 0621" },
        { "420", "0111, 0121, 0131, 0211, 0212, 0213, 0214, 0215, 0221, 0223, 0231, 0232, 0390, 0391, 0511, 0611, 0621" } } };

const ListaFontesSTN stn2020 { 2020, "1, 2",
    { { "001, 090, 111, 112, 113, 114, 115, 116, 117, 120, 121, 122, 123, 124, 125, 130, 140, 150, 151, 152, 190, "
        "211, 212, 213, 214, 215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 450, 510, 520, 530, 540, "
        "550, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990",
          "0000" },
        { "116, 117", "0040, 0060" }, { "214, 215", "2100" } } };

const ListaFontesSTN stn2021 { 2021, "1, 2",
    { { "001, 090, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 129, 130, 140, 150, "
        "151, 152, 190, 211, 212, 213, 214, 215, 220, 230, 240, 250, 290, 311, 312, 390, 410, 420, 430, 450, 460, "
        "510, 520, 530, 540, 550, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, 971, 972, 979, 980, 990",
          "0000" },
        { "116, 117, 129", "0040, 0060" }, { "214, 215", "2100" } } };

const ListaFontesSTN stn2022 { 2022, "1, 2, 9",
    { { "500, 501, 540, 541, 542, 543, 544, 550, 551, 552, 553, 569, 570, 571, 572, 573, 574, 575, 576, 599, 600, "
        "601, 602, 603, 621, 622, 631, 632, 633, 634, 635, 636, 659, 660, 661, 665, 669, 700, 701, 702, 703, 704, "
        "705, 706, 707, 708, 709, 710, 711, 749, 750, 751, 752, 753, 754, 755, 756, 757, 758, 759, 760, 761, 799, "
        "800, 801, 802, 803, 860, 861, 862, 869, 880, 898, 899",
        "" } } };

// Blanks around the commas are trimmed and empty pieces dropped, so "1, 2" gives 1 and 2.
QStringList partes(const char *texto)
{
    QStringList r;
    for (const QString &p : QString::fromLatin1(texto).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << p.trimmed();
    return r;
}

} // namespace

const ListaFontesSTN *ListaSTN(int exercicio)
{
    // Callers may keep the pointer, since the lists last as long as the program, but must test it
    // for null first.
    if (exercicio >= 2022)
        return &stn2022;
    switch (exercicio) {
    case 2019:
        return &stn2019;
    case 2020:
        return &stn2020;
    case 2021:
        return &stn2021;
    default:
        return nullptr;
    }
}

QStringList CodigosSTN(const ListaFontesSTN &lista)
{
    QStringList codigos;
    for (const QString &primeiro : partes(lista.primeirosDigitos))
        for (const auto &g : lista.grupos)
            for (const QString &fonte : partes(g.fontes)) {
                const QStringList detalhes = partes(g.detalhes);
                // A group without details still has to yield its sources, as two-part codes; the
                // loop below would add nothing for it.
                if (detalhes.isEmpty())
                    codigos << primeiro + QLatin1Char('.') + fonte;
                for (const QString &d : detalhes)
                    codigos << primeiro + QLatin1Char('.') + fonte + QLatin1Char('.') + d;
            }
    return codigos;
}

const char *ComplementosSTN(int exercicio)
{
    if (exercicio >= 2022)
        return "1001, 1002, 1070, 1111, 1121, 1122, 1123, 1124, 1125, 1131, 1132, 1141, 1151, 2111, 2121, 2122, "
               "2123, 2124, 2125, 2131, 2132, 2141, 2151, 3110, 3120";
    if (exercicio == 2020 || exercicio == 2021)
        return "1111, 1121, 1122, 1123, 1124, 1125, 1131, 1132, 1141, 1151, 2111, 2121, 2122, 2123, 2124, 2125, "
               "2131, 2132, 2141, 2151, 3110, 3120";
    return "";
}

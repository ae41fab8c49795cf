// The pick lists of complement and tracking codes loaded into a combo box and into a grid column,
// offscreen: what each fund source offers by year and kind, and what the answer says.
#include "chartfixture.h"

#include "ui/dbgrid.h"

#include <QComboBox>

namespace {

// The empty subclass gives the widget cases their own suite name on top of ChartFixture.
class ListasComplementoWidgetTest : public ChartFixture
{ };

// Reads the data stored behind each item, not its caption, in list order. An empty combo gives an
// empty list.
QStringList codigos(const QComboBox &c)
{
    QStringList r;
    for (int i = 0; i < c.count(); ++i)
        r << c.itemData(i).toString();
    return r;
}

} // namespace

TEST_F(ListasComplementoWidgetTest, ComplementCodesBySourceYearAndKind)
{
    struct Caso
    {
        const char *ano, *fonte, *tipo, *funcao, *codigo, *codigos;
        // The answer is separate from the contents. False can go with a lone "0" (2022, kind "X"),
        // with an emptied list (2021, source 1.970) or with an untouched one (no source at all).
        bool resposta;
    };
    // Order is part of the expectation: 0 comes first in the 2022 cases but last for source 1.410
    // in 2021. For 1.500 with kind "D" the function decides the extra code: 12.361 brings 1001 and
    // 10.301 brings 1002.
    const Caso casos[] = {
        {"2022", "1.800", "D", "", "", "0,1111,1121", true},
        {"2022", "1.500", "D", "12.361", "", "0,1001,3110,3120", true},
        {"2022", "1.500", "D", "10.301", "", "0,1002,3110,3120", true},
        {"2022", "1.541", "D", "", "", "0,1070", true},
        {"2022", "1.540", "R", "", "1.7.1.5.50.0.1", "0,1070", true},
        {"2022", "1.600", "R", "", "1.7.1.9.99.0.1", "0,3110,3120", true},
        {"2022", "1.500", "R", "", "1.1.1.2.50.0.1", "0,1001,1002", true},
        {"2022", "1.500", "X", "", "", "0", false},
        {"2021", "1.410", "D", "", "", "1111,1121,1123,0", true},
        {"2021", "2.420", "D", "", "", "2111,2121,2123,0", true},
        {"2021", "1.550", "D", "", "", "3110", true},
        {"2021", "1.940", "D", "", "", "0,3110,3120", true},
        {"2021", "1.970", "D", "", "", "", false},
        {"2021", "", "D", "", "", "keep", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ano) + " " + c.fonte + " " + c.tipo);
        QComboBox combo;
        // The old item shows what happened to the list. If "keep" is still there the control was
        // left alone, as with the empty source; if it is gone the list was cleared, even when
        // nothing replaced it.
        combo.addItem(QStringLiteral("antigo"), QStringLiteral("keep"));
        EXPECT_EQ(modelo("SP", c.ano)->CarregaListaComplemento(&combo, c.fonte, c.tipo, c.funcao, c.codigo), c.resposta);
        // SkipEmptyParts turns an expected "" into an empty list. Without it the split would give
        // one empty string, and the 1.970 case could not match an empty combo.
        EXPECT_EQ(codigos(combo), QString::fromLatin1(c.codigos).split(QLatin1Char(','), Qt::SkipEmptyParts));
    }
    QComboBox combo;
    modelo("SP", "2022")->CarregaListaComplemento(&combo, "1.800", "D", "", "");
    // Caption and data differ for the first entry: its data is "0" while its text starts with
    // "0000-".
    EXPECT_EQ(combo.itemText(1), QStringLiteral("1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)"));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("0000-Não se Aplica"));
}

TEST_F(ListasComplementoWidgetTest, TrackingCodesAndTheGridColumn)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("antigo"));
    // False here still changes the control: the old item must be gone afterwards.
    EXPECT_FALSE(modelo("SP", "2021")->CarregaListaCodigoAcompanhamento(&combo, "1.800"));
    EXPECT_EQ(combo.count(), 0) << "before 2022 the control is emptied";
    EXPECT_TRUE(modelo("SP", "2022")->CarregaListaCodigoAcompanhamento(&combo, "1.800"));
    EXPECT_EQ(codigos(combo), QStringLiteral("0,1111,1121,1122,1123,1124,1125,1131,1132,1141,1151").split(QLatin1Char(',')));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("1122-Benefícios previdenciários - Tribunal de Contas – Fundo em Capitalização (Plano Previdenciário)"));
    EXPECT_EQ(combo.itemText(10), QStringLiteral("1151-Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano Previdenciário)"));
    // The same combo is loaded again without clearing it. Entry 10 must now be 2151 instead of
    // 1151, so the new list replaces the old one and is not appended.
    EXPECT_TRUE(modelo("SP", "2022")->CarregaListaCodigoAcompanhamento(&combo, "2.801"));
    EXPECT_EQ(combo.itemText(10), QStringLiteral("2151-Benefícios previdenciários - Defensoria Pública - Fundo em Repartição (Plano Financeiro)"));
    // In 2022 a source without tracking codes also answers false, but one entry stays in the list,
    // unlike the empty control of 2021.
    EXPECT_FALSE(modelo("SP", "2022")->CarregaListaCodigoAcompanhamento(&combo, "1.700"));
    EXPECT_EQ(combo.count(), 1);

    // A grid takes the captions as the pick list of its first COMPFR_STN column, whatever its case.
    TDBGrid grade;
    grade.setColumns({GridColumn{QStringLiteral("FONTE_STN"), QStringLiteral("Fonte")},
        GridColumn{QStringLiteral("compfr_stn"), QStringLiteral("Complemento")}});
    EXPECT_TRUE(modelo("SP", "2022")->CarregaListaComplemento(&grade, "1.541", "D", "", ""));
    // Two captions match the "0,1070" that the combo gets for the same source, year and kind. The
    // column was declared in lower case and is looked up in upper case.
    EXPECT_EQ(grade.pickList(QStringLiteral("COMPFR_STN")).size(), 2);
    EXPECT_TRUE(grade.pickList(QStringLiteral("COMPFR_STN")).at(1).startsWith(QLatin1String("1070-")));
    // The neighbouring column must not receive the list.
    EXPECT_TRUE(grade.pickList(QStringLiteral("FONTE_STN")).isEmpty());
}

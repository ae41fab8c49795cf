// The stored layout text reads back into the same layout; foreign texts are refused.
#include "report/listreport.h"
#include "report/relatorioerros.h"
#include "report/reportlayout.h"

#include <gtest/gtest.h>

TEST(ReportLayout, RoundTripsThroughItsText)
{
    // The options, margins, page size, bands and elements are given varied values, among them
    // accents, fractions and a landscape page, so that a property lost in the text shows up in the
    // comparison.
    ListReport::Options options;
    options.heading = QStringLiteral("{CLNT1}");
    options.title = QStringLiteral("Fundos de investimento — relação");
    options.orientation = QPageLayout::Landscape;
    options.name = QStringLiteral("RELATORIO");
    ReportLayout layout = ListReport::layout(
        {{QStringLiteral("Cód. TRESKA"), QStringLiteral("COD_TCE"), 1.5, Qt::AlignRight},
         {QStringLiteral("Descrição"), QStringLiteral("NOMEFUNDO"), 7.25, Qt::AlignHCenter}},
        options);
    layout.margins = QMarginsF(6.35, 10, 6.35, 12.7);
    layout.pageSize = QPageSize::Legal;
    // summary refers to the band inside layout, so the elements and keepWithRows set through it
    // change the layout that is serialized.
    ReportBand &summary = layout.addBand(ReportBand::Kind::Summary, 20);
    ReportElement logo;
    logo.kind = ReportElement::Kind::Image;
    logo.text = QStringLiteral("LOGO");
    logo.width = 20;
    logo.height = 15;
    summary.elements.append(logo);
    ReportElement italic;
    italic.text = QStringLiteral("TOTAL");
    italic.font = ReportFont{QStringLiteral("Courier New"), 10.5, true, true};
    // A third has no finite decimal form, so it tries whether the text keeps enough digits for the
    // number to come back.
    italic.x = 1.0 / 3.0;
    italic.shrink = true;
    summary.elements.append(italic);
    summary.keepWithRows = 3;
    layout.bands[2].alternateColor = QColor(192, 220, 192);

    const QString text = layout.serialize();
    QString error;
    // The result tests false when the text is refused, and the parser's reason is then printed
    // with the failure.
    const auto back = ReportLayout::parse(text, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, layout);
    // Writing the parsed layout again must give the same text, which also catches a difference
    // that the comparison of the two layouts would not look at.
    EXPECT_EQ(back->serialize(), text);
}

// A preview is captioned with what the user reads the report as; the internal name only without one.
TEST(ReportLayout, TheCaptionIsTheTitleThenTheName)
{
    ListReport::Options options;
    options.title = QStringLiteral("Balanços");
    options.name = QStringLiteral("Relatorio");
    // Title and name are both set here, so the expected "Balanços" shows that the title goes
    // first.
    const ReportLayout lista = ListReport::layout({ { QStringLiteral("Descrição"), QStringLiteral("LINHA"), 1 } }, options);
    // With no title the name is used; the last case has neither and gets the fixed caption
    // "Visualização".
    ReportLayout nomeado;
    nomeado.name = QStringLiteral("teste");
    const struct
    {
        const char *caso;
        QString legenda;
        const char *esperada;
    } casos[] = {
        { "list report", lista.caption(), "Balanços" },
        { "error report", RelatorioErros::layout(RelatorioErros::Modelo::Mensal).caption(),
            "RELATÓRIOS DE ERROS BÁSICOS PARA GERAÇÃO DOS ARQUIVOS TRESKA" },
        { "name only", nomeado.caption(), "teste" },
        { "nothing", ReportLayout().caption(), "Visualização" },
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.legenda, QString::fromUtf8(c.esperada)) << c.caso;
}

TEST(ReportLayout, RefusesWhatIsNotOurs)
{
    // The rows go deeper into the parser one by one: text that is not JSON, a foreign format, an
    // unknown version, an unknown band, an element without its rect, then sizes and margins out of
    // range. Each row is valid up to the point it tries, so its message can be told from the
    // others. In the last one the side margins alone take 150 + 150 = 300 mm.
    const struct
    {
        const char *text;
        const char *error;
    } cases[] = {
        {"TPF0\x0bTppReport\x07Report1", "Layout de relatório inválido: o texto não é um layout deste sistema ("},
        {"{\"format\":\"outro\"}", "Layout de relatório inválido: o texto não é um layout deste sistema."},
        {"{\"format\":\"treska-layout\",\"version\":9}", "Layout de relatório inválido: versão de layout 9 desconhecida."},
        {"{\"format\":\"treska-layout\",\"version\":1,\"bands\":[{\"kind\":\"group\"}]}",
         "Layout de relatório inválido: faixa \"group\" desconhecida."},
        {"{\"format\":\"treska-layout\",\"version\":1,\"bands\":[{\"kind\":\"detail\",\"elements\":[{\"kind\":\"text\"}]}]}",
         "Layout de relatório inválido: elemento sem posição."},
        // Sizes no page holds would be cut into hundreds of thousands of pages.
        {"{\"format\":\"treska-layout\",\"version\":1,\"bands\":[{\"kind\":\"detail\",\"height\":1e8}]}",
         "Layout de relatório inválido: faixa com altura de 1e+08 mm, maior que a página."},
        {"{\"format\":\"treska-layout\",\"version\":1,\"bands\":[{\"kind\":\"detail\",\"height\":-5}]}",
         "Layout de relatório inválido: faixa com altura de -5 mm"},
        {"{\"format\":\"treska-layout\",\"version\":1,\"bands\":[{\"kind\":\"detail\",\"height\":5,"
         "\"elements\":[{\"kind\":\"text\",\"rect\":[0,0,10,90000]}]}]}",
         "Layout de relatório inválido: elemento com posição ou tamanho além da página."},
        {"{\"format\":\"treska-layout\",\"version\":1,\"margins\":[150,10,150,10]}",
         "Layout de relatório inválido: margens maiores que a página."},
    };
    for (const auto &c : cases) {
        QString error;
        // The texts hold only ASCII characters and control bytes, which Latin-1 turns one by one
        // into characters. The messages have accents and are read as UTF-8.
        EXPECT_FALSE(ReportLayout::parse(QString::fromLatin1(c.text), &error)) << c.text;
        // Only the beginning is compared, because some rows stop before the end of the message:
        // the first ends at the bracket where the detail of the parse error follows.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << error.toStdString();
    }
}

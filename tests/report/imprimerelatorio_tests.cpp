// The modules' printing routines: a file name prints straight to a PDF/A file, none goes to the
// preview, and an unknown device is refused.
#include "report/imprimerelatorio.h"

#include "report/report.h"
#include "report/reportdatasource.h"
#include "support/pdfpages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The element is a Field, so its text "A" names a column of the source and is not printed as such.
// The report is given the address of fonte, so the caller declares the source first and it
// outlives the report.
Report relatorio(const TableDataSource &fonte)
{
    ReportLayout l;
    l.name = QStringLiteral("teste");
    ReportBand &d = l.addBand(ReportBand::Kind::Detail, 5);
    ReportElement e;
    e.kind = ReportElement::Kind::Field;
    e.text = QStringLiteral("A");
    e.width = 50;
    e.height = 5;
    d.elements << e;
    Report r(l);
    r.setDataSource(&fonte);
    return r;
}

TEST(ImprimeRelatorio, ArquivoPdfASemDialogoOuVisualizacao)
{
    QTemporaryDir pasta;
    TableDataSource fonte({QStringLiteral("A")});
    const Report r = relatorio(fonte);
    int vistos = 0;
    QString titulo;
    // VisualizaRelatorio outlives this test while the lambda refers to its locals, so the earlier
    // value is kept for the last statement to put back.
    const auto anterior = VisualizaRelatorio;
    VisualizaRelatorio = [&](const Report &, const QString &t, QWidget *) {
        ++vistos;
        titulo = t;
    };
    const QString arquivo = pasta.filePath(QStringLiteral("vazio.pdf"));
    // No rows still prints the blank page.
    EXPECT_TRUE(ImprimeRelatorio(r, arquivo, QStringLiteral("Título")));
    EXPECT_EQ(vistos, 0);
    EXPECT_EQ(pdfPages(arquivo), 1);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The marker belongs to the PDF/A identification in the XMP metadata, which is looked for here
    // as plain bytes.
    EXPECT_TRUE(f.readAll().contains("pdfaid:part"));

    // A name of blanks alone counts as no name: the hook runs once and receives the title.
    EXPECT_TRUE(ImprimeRelatorio(r, QStringLiteral("  "), QStringLiteral("Título")));
    EXPECT_EQ(vistos, 1);
    EXPECT_EQ(titulo, QStringLiteral("Título"));

    QString erro;
    EXPECT_FALSE(ImprimeParaArquivo(r, QStringLiteral("XLS"), pasta.filePath(QStringLiteral("x.xls")), &erro));
    EXPECT_FALSE(erro.isEmpty());
    // The device is known here and the folder "nada" does not exist. Only the result is checked,
    // since erro already holds the text of the call before.
    EXPECT_FALSE(ImprimeParaArquivo(r, QStringLiteral("PDF"), pasta.filePath(QStringLiteral("nada/x.pdf")), &erro));
    VisualizaRelatorio = anterior;
}

} // namespace

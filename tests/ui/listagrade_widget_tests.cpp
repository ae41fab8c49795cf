// Offscreen tests of a grid printed as a list with no stored layout: as many columns as the
// procurement lists have stay legible, and the list is named after what it shows.
#include "support/pdfpages.h"
#include "db/dataset.h"
#include "report/report.h"
#include "ui/dbgrid.h"
#include "ui/imprimelistadbgrid.h"
#include "uitesthelpers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using uitest::u;

namespace {

struct Lista
{
    int colunas;
    bool paisagem;
    bool sobra; // some columns do not fit and are counted in a line
};

// A list of `n` columns that a grid shows narrow: dates, a status text, codes and names.
void montaGrade(TDBGrid &grid, db::DataSet &ds, fixture::Database &fx, int n)
{
    QStringList campos;
    QVector<GridColumn> colunas;
    const QStringList valores = {u("'12/04/2021'"), u("'SEM PREVISÃO'"), u("'000012/21'"), u("'PREGÃO ELETRÔNICO'")};
    const QStringList titulos = {u("Dt. Publicação"), u("Situação"), u("Proc. Licitatório"), u("Modalidade")};
    for (int i = 0; i < n; ++i) {
        const QString campo = u("C%1").arg(i);
        campos << u("CAST(%1 AS VARCHAR(40)) AS %2").arg(valores.at(i % 4), campo);
        colunas << GridColumn{campo, u("%1 %2").arg(titulos.at(i % 4)).arg(i), 30};
    }
    ds.load(fx.connection(), u("select %1 from TABEMPRESA order by EMPRESA").arg(campos.join(u(", "))));
    grid.setColumns(colunas);
    grid.setDataSet(&ds);
}

} // namespace

TEST(ListaGradeWidget, AListWithoutAStoredLayoutKeepsEveryValueWholeAndItsPageNumber)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    uitest::ConfigFolder config;
    fixture::Database fx(uitest::schemas());
    for (int i = 1; i <= 3; ++i)
        fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), i}, {u("NOME"), u("Entidade %1").arg(i)}});
    for (const Lista &caso : {Lista{4, false, false}, Lista{10, true, false}, Lista{35, true, true}}) {
        SCOPED_TRACE(caso.colunas);
        QWidget dono;
        dono.setWindowTitle(u("Seleção de Cadastros para envio - Licitação"));
        TDBGrid grid(&dono);
        db::DataSet ds;
        montaGrade(grid, ds, fx, caso.colunas);
        const QString pdf = qEnvironmentVariableIsSet("LISTA_PDF_DIR") ? qEnvironmentVariable("LISTA_PDF_DIR") + u("/lista%1.pdf").arg(caso.colunas) : config.path(u("lista%1.pdf").arg(caso.colunas));
        ASSERT_TRUE(ImprimeListaDBGrid(grid.dataModel(), &grid, &dono, {}, 8, u("FrmSelecaoLicitDBGrid3"), true, false, pdf));
        const QVector<PdfPage> paginas = pdfWords(pdf);
        ASSERT_EQ(paginas.size(), 1);
        const PdfPage &p = paginas.first();
        EXPECT_EQ(p.size.width() > p.size.height(), caso.paisagem);
        const QString texto = p.text();
        EXPECT_TRUE(texto.contains(u("Seleção de Cadastros para envio - Licitação")));
        EXPECT_TRUE(texto.contains(u("Página 1 de 1"))) << texto.toStdString();
        EXPECT_EQ(texto.contains(u("colunas não couberam na página")), caso.sobra);
        // Values are whole words: no date, code or status broken over lines.
        int datas = 0;
        for (const PdfWord &w : p.words) {
            if (w.text.contains(u("/")) && w.text.contains(u("04"))) {
                EXPECT_EQ(w.text, u("12/04/2021"));
                ++datas;
            }
            if (w.text.contains(u("PREVIS")))
                EXPECT_EQ(w.text, u("PREVISÃO"));
            if (w.text.contains(u("ELETR")))
                EXPECT_EQ(w.text, u("ELETRÔNICO"));
        }
        EXPECT_GE(datas, 3);
        // Caption words never overlap one another, nor the first row of values under them.
        QVector<PdfWord> titulos;
        double primeiraLinha = p.size.height();
        for (const PdfWord &w : p.words) {
            if (w.text == u("12/04/2021"))
                primeiraLinha = std::min(primeiraLinha, w.box.top());
            for (const char *palavra : {"Dt.", "Publicação", "Situação", "Proc.", "Licitatório", "Modalidade"})
                if (w.text == QString::fromUtf8(palavra))
                    titulos << w;
        }
        ASSERT_FALSE(titulos.isEmpty());
        for (int i = 0; i < titulos.size(); ++i) {
            EXPECT_LE(titulos.at(i).box.bottom(), primeiraLinha) << titulos.at(i).text.toStdString();
            for (int j = i + 1; j < titulos.size(); ++j)
                EXPECT_FALSE(titulos.at(i).box.intersects(titulos.at(j).box))
                    << titulos.at(i).text.toStdString() << " / " << titulos.at(j).text.toStdString();
        }
    }
}

// The preview and the proposed file carry what the user reads the list as, not its layout's name.
TEST(ListaGradeWidget, TheListIsNamedAfterWhatItShows)
{
    uitest::ConfigFolder config;
    fixture::Database fx(uitest::schemas());
    QWidget dono;
    dono.setWindowTitle(u("Seleção de Cadastros para envio - Licitação"));
    TDBGrid grid(&dono);
    db::DataSet ds;
    montaGrade(grid, ds, fx, 3);
    const auto lista = MontaListaDBGrid(grid.dataModel(), &grid, &dono, {}, 8, u("FrmSelecaoLicitDBGrid3"), true);
    EXPECT_EQ(lista->relatorio->layout().name, u("FrmSelecaoLicitDBGrid3"));
    EXPECT_EQ(lista->relatorio->layout().caption(), u("Seleção de Cadastros para envio - Licitação"));
    EXPECT_TRUE(lista->relatorio->proposedFileName().endsWith(u("/Seleção de Cadastros para envio - Licitação.pdf")))
        << lista->relatorio->proposedFileName().toStdString();
}

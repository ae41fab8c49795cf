// Offscreen tests of how a grid shares its width: values of one piece (a CNPJ, a date, an amount)
// keep theirs whatever the form gave them, the texts of several words give theirs up when the grid is
// narrow and take what the others do not need when it is wide; a grid that wraps its words keeps its
// widest word on one line.
#include "db/dataset.h"
#include "db/money.h"
#include "ui/dbgrid.h"
#include "uitesthelpers.h"

#include <QApplication>
#include <QHeaderView>
#include <gtest/gtest.h>

using uitest::u;

namespace {

// A supplier's CNPJ, its name and the date of its register, with the form's narrow widths.
struct Grade
{
    db::DataSet ds;
    TDBGrid grid;

    Grade()
    {
        ds.addField(u("CNPJ"), db::FieldType::String, 18);
        ds.addField(u("NOME"), db::FieldType::String, 100);
        ds.addField(u("DATA"), db::FieldType::Date);
        ds.addField(u("VALOR"), db::FieldType::Decimal, 15, 2);
        ds.createDataSet();
        const struct
        {
            const char *cnpj;
            const char *nome;
            QDate data;
        } linhas[] = {
            { "11.222.333/0001-81", "CONSTRUTORA E INCORPORADORA MÁXIMO ENGENHARIA E COMÉRCIO LTDA", QDate(2021, 2, 15) },
            { "45.678.901/0001-95", "HIDROQUÍMICA PAULISTA LTDA", QDate(2021, 12, 31) },
        };
        for (const auto &l : linhas) {
            ds.append();
            ds.setValue(u("CNPJ"), u(l.cnpj));
            ds.setValue(u("NOME"), QString::fromUtf8(l.nome));
            ds.setValue(u("DATA"), l.data);
            ds.setValue(u("VALOR"), QVariant::fromValue(db::Decimal { 999999999999999, 2 }));
            ds.post();
        }
        grid.setColumns({ { u("CNPJ"), u("CNPJ"), 40 }, { u("NOME"), u("Nome"), 200 }, { u("DATA"), u("Data"), 40 },
            { u("VALOR"), u("Valor"), 40 } });
        grid.setDataSet(&ds);
    }

    void mostra(int largura)
    {
        grid.resize(largura, 200);
        grid.show();
        QApplication::processEvents();
    }
    // What the column's rows need whole on one line, its grid line included.
    int precisa(int coluna) const
    {
        int w = grid.horizontalHeader()->sectionSizeHint(coluna);
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            w = qMax(w, grid.sizeHintForIndex(grid.model()->index(r, coluna)).width() + 1);
        return w;
    }
    int ocupam() const { return grid.horizontalHeader()->length(); }
};

} // namespace

// However narrow the grid, the CNPJ, the date and the amount show whole and in view while the name
// gives its width down to its title; however wide, the name takes what the others do not need.
TEST(GridWidths, ValuesOfOnePieceKeepTheirWidthAndTextsGiveOrTakeTheRest)
{
    const struct
    {
        const char *caso;
        int largura;
    } casos[] = { { "narrow", 380 }, { "as wide as the values", 600 }, { "wide", 950 } };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Grade g;
        g.mostra(c.largura);
        const int vista = g.grid.viewport()->width();
        for (int coluna : { 0, 2, 3 })
            EXPECT_GE(g.grid.columnWidth(coluna), g.precisa(coluna)) << coluna;
        const int nome = g.grid.columnWidth(1);
        EXPECT_GE(nome, g.grid.horizontalHeader()->sectionSizeHint(1));
        const int outras = g.precisa(0) + g.precisa(2) + g.precisa(3);
        if (outras + g.precisa(1) <= vista) {
            // Room for all: the columns end at the grid's edge, the spare in the name.
            EXPECT_EQ(g.ocupam(), vista);
            EXPECT_EQ(nome, vista - g.grid.columnWidth(0) - g.grid.columnWidth(2) - g.grid.columnWidth(3));
            EXPECT_GE(nome, g.precisa(1));
        } else if (outras + g.grid.horizontalHeader()->sectionSizeHint(1) <= vista) {
            // The name elided to what the others leave, the amount at the edge.
            EXPECT_EQ(g.ocupam(), vista);
            EXPECT_LT(nome, g.precisa(1));
        } else {
            // Too narrow for all: the name at its title, the rest scrolls.
            EXPECT_EQ(nome, g.grid.horizontalHeader()->sectionSizeHint(1));
        }
    }
}

// A grid whose rows grow with their lines wraps the name at its words: the column keeps its widest
// word where the values of one piece leave it the room, gives it up (elided on its line) to keep the
// amount in view where they do not, and a row is one line where the grid has the room.
TEST(GridWidths, AWrappingGridKeepsItsWidestWordAndOneLineWhereItCan)
{
    for (const int largura : { 380, 600, 950 }) {
        SCOPED_TRACE(largura);
        Grade g;
        g.grid.setWordWrap(true);
        g.grid.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        g.grid.refresh();
        g.mostra(largura);
        const QFontMetrics fm = g.grid.fontMetrics();
        if (largura == 380)
            EXPECT_EQ(g.grid.columnWidth(1), g.grid.horizontalHeader()->sectionSizeHint(1)) << "given up for the amount";
        else
            EXPECT_GT(g.grid.columnWidth(1), fm.horizontalAdvance(u("INCORPORADORA")));
        if (largura == 950)
            EXPECT_GE(g.grid.columnWidth(1), g.precisa(1));
    }
}

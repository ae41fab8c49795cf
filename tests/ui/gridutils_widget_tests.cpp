// Offscreen tests of the grid helpers: the data-set model, sorting by a title click, the check-list
// filter run against a real table, and the grid utilities' saved layouts and "UsaPadrao" flags.
#include "db/dataset.h"
#include "db/money.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/formatsettings.h"
#include "shell/inifile.h"
#include "ui/dbgrid.h"
#include "ui/gridutils.h"
#include "ui/tdmfuncdbgrid.h"
#include "uitesthelpers.h"

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <stdexcept>

using uitest::gridColumn;
using uitest::u;

namespace {

// The rows go in neither in code order nor in name order, so a sort by either column visibly moves
// them. The codes add up to 10 and the non-null TIPO values to 4, totals the sum test relies on.
void fillEntities(fixture::Database &fx)
{
    const struct
    {
        int code;
        const char *name;
        // A null pointer here stands for a database null: it is inserted as an empty QVariant,
        // while "1" or "2" goes in as an integer.
        const char *tipo;
    } rows[] = {{3, "Prefeitura", "1"}, {1, "Câmara", "2"}, {2, "Fundo O'Neil", nullptr}, {4, "Autarquia", "1"}};
    for (const auto &r : rows)
        fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), r.code}, {u("NOME"), u(r.name)},
                                    {u("TIPO"), r.tipo ? QVariant(u(r.tipo).toInt()) : QVariant()}});
}

// Field, caption and width of each column. The tests address columns by their position here: 0 is
// EMPRESA, 1 is NOME, 2 is TIPO.
QVector<GridColumn> entityColumns()
{
    return {{u("EMPRESA"), u("Entidade"), 60}, {u("NOME"), u("Descrição"), 200}, {u("TIPO"), u("Tipo"), 40}};
}

} // namespace

TEST(GridWidget, TitleClickSortsAscendingThenDescendingWithTheMarker)
{
    fixture::Database fx(uitest::schemas());
    fillEntities(fx);
    db::DataSet cds;
    // There is no ORDER BY, so the orders checked below come from the indexes the title clicks
    // select.
    cds.load(fx.connection(), u("select EMPRESA, NOME, TIPO from TABEMPRESA"));
    db::DataSet outro;
    TDBGrid grid;
    grid.setColumns(entityColumns());
    grid.setDataSet(&cds);
    // Leaves the first record on purpose: the check for record 1 after the sort then shows that
    // sorting moves back to the top.
    cds.setRecNo(3);

    EXPECT_FALSE(OrdenaGridTitulo(outro, &grid, 1)); // not the grid's data set
    ASSERT_TRUE(OrdenaGridTitulo(cds, &grid, 1));
    EXPECT_EQ(cds.indexName(), u("idxNOMEAsc"));
    // One click prepares both directions; the descending index already exists before the second
    // click selects it.
    EXPECT_TRUE(cds.indexNames().contains(u("idxNOMEDec")));
    EXPECT_EQ(gridColumn(grid, 1), QStringList({u("Autarquia"), u("Câmara"), u("Fundo O'Neil"), u("Prefeitura")}));
    EXPECT_EQ(cds.recNo(), 1);
    EXPECT_EQ(grid.currentRow(), 0);
    // The sort marker is the header's decoration, present on the sorted column and absent from the
    // others checked.
    EXPECT_FALSE(grid.model()->headerData(1, Qt::Horizontal, Qt::DecorationRole).isNull());
    EXPECT_TRUE(grid.model()->headerData(0, Qt::Horizontal, Qt::DecorationRole).isNull());

    // A click on the column already sorted flips the direction. The data set again stands on its
    // first record, which in descending name order is Prefeitura.
    ASSERT_TRUE(OrdenaGridTitulo(cds, &grid, 1));
    EXPECT_EQ(cds.indexName(), u("idxNOMEDec"));
    EXPECT_EQ(cds.field(u("NOME")).asString(), u("Prefeitura"));
    EXPECT_TRUE(grid.dataModel()->sortDescending());
    ASSERT_TRUE(OrdenaGridTitulo(cds, &grid, 1));
    EXPECT_EQ(cds.indexName(), u("idxNOMEAsc"));

    // Another column starts its own ascending pair.
    ASSERT_TRUE(OrdenaGridTitulo(cds, &grid, 0));
    EXPECT_EQ(cds.indexName(), u("idxEMPRESAAsc"));
    EXPECT_EQ(gridColumn(grid, 0), QStringList({u("1"), u("2"), u("3"), u("4")}));

    // Moving in the grid moves the data set.
    grid.setCurrentRow(2);
    // Grid rows count from 0, so row 2 in ascending code order (1, 2, 3, 4) is entity 3.
    EXPECT_EQ(cds.field(u("EMPRESA")).asInt(), 3);
}

TEST(GridWidget, CheckListFilterBindsTheCheckedItems)
{
    QListWidget lista;
    // The empty text is a real entry of the list: when checked it asks for rows whose field is
    // null.
    for (const char *text : {"1", "", "2", "O'Neil"}) {
        auto *item = new QListWidgetItem(u(text), &lista);
        item->setCheckState(Qt::Unchecked);
    }
    // With nothing checked the result is an empty filter, not a condition that matches no row.
    EXPECT_TRUE(FiltroCheckList(&lista, u("T.TIPO")).isEmpty());

    lista.item(0)->setCheckState(Qt::Checked);
    lista.item(1)->setCheckState(Qt::Checked);
    lista.item(3)->setCheckState(Qt::Checked);
    const FiltroSql f = FiltroCheckList(&lista, u("T.NOME"));
    // Parameters are numbered over the checked items that have text, not over list positions: "1"
    // becomes FCL1, the empty item becomes IS NULL and takes no number, and "O'Neil" at position 3
    // becomes FCL2. The unchecked "2" leaves no trace. The parentheses keep the OR terms together
    // when the condition is joined to others.
    EXPECT_EQ(f.condicao, u("(T.NOME = :FCL1 OR T.NOME IS NULL OR T.NOME = :FCL2)"));
    EXPECT_EQ(f.parametros.value(u("FCL1")).toString(), u("1"));
    EXPECT_EQ(f.parametros.value(u("FCL2")).toString(), u("O'Neil"));

    // A field name becomes part of the SQL text and cannot be bound like a value, so one that is
    // not a plain name is refused with an exception. The third argument is held to a similar rule.
    EXPECT_THROW(FiltroCheckList(&lista, u("NOME) OR (1=1")), std::invalid_argument);
    EXPECT_THROW(FiltroCheckList(&lista, u("NOME"), u("X;")), std::invalid_argument);

    // Against a table: the quote travels as a value, the empty item finds the null.
    fixture::Database fx(uitest::schemas());
    fillEntities(fx);
    QListWidget tipos;
    for (const char *text : {"2", ""}) {
        auto *item = new QListWidgetItem(u(text), &tipos);
        item->setCheckState(Qt::Checked);
    }
    // The condition becomes T.TIPO = :FCL1 OR T.TIPO IS NULL. It finds entity 1, whose TIPO is 2,
    // and entity 2, whose TIPO is null.
    const FiltroSql porTipo = FiltroCheckList(&tipos, u("T.TIPO"));
    db::DataSet ds;
    // The condition joins the text while its values travel separately in the parameter map; both
    // must come from the same filter, or the names in the text have no values. Ordering by the
    // first selected column fixes which record is read first.
    ds.load(fx.connection(), u("select T.EMPRESA from TABEMPRESA T where ") + porTipo.condicao + u(" order by 1"),
            porTipo.parametros);
    ASSERT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), 1);
    ds.next();
    EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), 2);

    QListWidget nomes;
    (new QListWidgetItem(u("Fundo O'Neil"), &nomes))->setCheckState(Qt::Checked);
    const FiltroSql porNome = FiltroCheckList(&nomes, u("NOME"));
    // The same data set is loaded again with another command, and its count then reflects the new
    // result only.
    ds.load(fx.connection(), u("select EMPRESA from TABEMPRESA where ") + porNome.condicao, porNome.parametros);
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), 2);
}

namespace {

// A form with a grid, as the modules build them.
struct GridForm
{
    // The object names matter: form name followed by grid name gives the layout file
    // FrmSelecaoLicitDBGrid1.grd and the start of the flag's key. A new form built with the same
    // names therefore finds what an earlier one saved.
    explicit GridForm(db::DataSet *ds)
    {
        form.setObjectName(u("FrmSelecaoLicit"));
        grid = new TDBGrid(&form);
        grid->setObjectName(u("DBGrid1"));
        grid->setColumns(entityColumns());
        grid->setDataSet(ds);
    }
    QWidget form;
    // Owned by the form through its Qt parent and destroyed with it; it must not be deleted here.
    TDBGrid *grid;
};

// Flattens a menu to its entry texts, with "-" for a separator, so that order and grouping can be
// compared in one step.
QStringList menuTexts(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out << (a->isSeparator() ? u("-") : a->text());
    return out;
}

// The entries addFuncDBGrid contributes, in menu order. They are compared exactly, so a new,
// renamed or moved entry has to be changed here too.
const QStringList utilityEntries = {u("Localizar"), u("Somar"), u("-"), u("Adicionar / Remover Colunas"),
                                    u("Sempre Utilizar Padrão"), u("Restaurar Padrão"), u("-"),
                                    u("Imprimir Modificando Layout"), u("Imprimir"), u("-"), u("Alterar Layout")};

} // namespace

TEST(GridWidget, FuncDBGridMenuEntries)
{
    uitest::ConfigFolder config;
    GridForm semMenu(nullptr);
    // The grid has no menu of its own at this point, so one is created for it, with the form as
    // its parent. No data set is needed for this.
    TdmFuncDBGrid::instancia()->addFuncDBGrid(&semMenu.form, semMenu.grid);
    ASSERT_NE(semMenu.grid->PopupMenu(), nullptr);
    EXPECT_EQ(semMenu.grid->PopupMenu()->parent(), &semMenu.form);
    EXPECT_EQ(menuTexts(semMenu.grid->PopupMenu()), utilityEntries);

    struct Case
    {
        QStringList own;
        // Whether a separator is expected between the menu's own entries and the added ones: not
        // after a single own entry, but after two.
        bool separator;
    };
    for (const Case &c : {Case{{u("Marcar")}, false}, Case{{u("Marcar"), u("Desmarcar")}, true}}) {
        GridForm f(nullptr);
        auto *menu = new QMenu(&f.form);
        for (const QString &t : c.own)
            menu->addAction(t);
        // The menu has to be attached before addFuncDBGrid runs, which then extends that same menu
        // instead of creating another.
        f.grid->setPopupMenu(menu);
        TdmFuncDBGrid::instancia()->addFuncDBGrid(&f.form, f.grid);
        QStringList expected = c.own;
        if (c.separator)
            expected << u("-");
        expected << utilityEntries;
        EXPECT_EQ(menuTexts(menu), expected);
    }
}

TEST(GridWidget, FuncDBGridLayoutRoundTripAndUsaPadraoFlag)
{
    uitest::ConfigFolder config;
    fixture::Database fx(uitest::schemas());
    fillEntities(fx);
    db::DataSet ds;
    ds.load(fx.connection(), u("select EMPRESA, NOME, TIPO from TABEMPRESA"));
    // The flag's key is form name, grid name and the suffix, in the PLAV_DBGRID section. "N" means
    // a saved layout is in use, "S" that the standard one is.
    const QString key = u("FrmSelecaoLicitDBGrid1UsaPadrao");

    QVector<GridColumn> changed = entityColumns();
    // After the swap position 0 holds NOME, so the new width and caption below belong to the name
    // column. Order, width, caption and visibility all differ from the standard layout, so each
    // must survive the file.
    std::swap(changed[0], changed[1]);
    changed[0].width = 333;
    changed[0].title = u("Nome da entidade");
    changed[2].visible = false;
    {
        GridForm f(&ds);
        TdmFuncDBGrid::instancia()->addFuncDBGrid(&f.form, f.grid);
        f.grid->applyColumns(changed);
        // The form must be on screen before saving, because the layout of a grid that is not
        // visible is not written. Leaving the block destroys the form, so the next one can only
        // know the layout from the file.
        f.form.show();
        TdmFuncDBGrid::instancia()->salvaFuncDBGrid(&f.form, f.grid);
    }
    EXPECT_TRUE(QFile::exists(config.path(u("FrmSelecaoLicitDBGrid1.grd"))));
    EXPECT_EQ(IniFile::read(ArquivoPlavIni(), u("PLAV_DBGRID"), key), u("N"));
    {
        GridForm f(&ds);
        TdmFuncDBGrid::instancia()->addFuncDBGrid(&f.form, f.grid);
        EXPECT_EQ(f.grid->columns(), changed);
        // A hidden column stays in columns() but is left out of the model: three definitions, two
        // columns shown.
        EXPECT_EQ(f.grid->model()->columnCount(), 2);
        EXPECT_EQ(f.grid->model()->headerData(0, Qt::Horizontal).toString(), u("Nome da entidade"));

        // "Restaurar Padrão": tag 1111, recorded as "S" when the form goes.
        TdmFuncDBGrid::RestaurarPadrao(f.grid);
        // The Tag carries the choice from the menu action to salvaFuncDBGrid, so the restore has
        // to come before the save. The columns go back to those the grid had when addFuncDBGrid
        // was called.
        EXPECT_EQ(f.grid->Tag(), TdmFuncDBGrid::TagPadrao);
        EXPECT_EQ(f.grid->columns(), entityColumns());
        TdmFuncDBGrid::instancia()->salvaFuncDBGrid(&f.form, f.grid);
    }
    EXPECT_EQ(IniFile::read(ArquivoPlavIni(), u("PLAV_DBGRID"), key), u("S"));
    {
        // With "S" the saved file is not read.
        GridForm f(&ds);
        TdmFuncDBGrid::instancia()->addFuncDBGrid(&f.form, f.grid);
        EXPECT_EQ(f.grid->columns(), entityColumns());
        // The list is kept in a variable because begin and end must come from one container; two
        // calls to actions() would return two separate lists.
        const QList<QAction *> actions = f.grid->PopupMenu()->actions();
        auto sempre = std::find_if(actions.begin(), actions.end(),
                                   [](QAction *a) { return a->text() == u("Sempre Utilizar Padrão"); });
        // Stops the test here if the entry is missing, since the next line dereferences the
        // iterator.
        ASSERT_NE(sempre, actions.end());
        EXPECT_TRUE((*sempre)->isChecked());
    }
}

TEST(GridWidget, FuncDBGridSavesNothingForAGridOnAHiddenPage)
{
    uitest::ConfigFolder config;
    QWidget form;
    form.setObjectName(u("FrmAbas"));
    auto *tabs = new QTabWidget(&form);
    auto *page1 = new QWidget;
    auto *page2 = new QWidget;
    // The pages get their parent from addTab, and the first page added becomes the current one.
    // Once the form is shown, the grid on page 2 is still not visible.
    tabs->addTab(page1, u("1"));
    tabs->addTab(page2, u("2"));
    auto *visivel = new TDBGrid(page1);
    visivel->setObjectName(u("DBGrid1"));
    visivel->setColumns(entityColumns());
    auto *oculto = new TDBGrid(page2);
    oculto->setObjectName(u("DBGrid2"));
    oculto->setColumns(entityColumns());
    form.show();

    TdmFuncDBGrid::instancia()->salvaFuncDBGrid(&form, visivel);
    TdmFuncDBGrid::instancia()->salvaFuncDBGrid(&form, oculto);
    EXPECT_TRUE(QFile::exists(config.path(u("FrmAbasDBGrid1.grd"))));
    EXPECT_FALSE(QFile::exists(config.path(u("FrmAbasDBGrid2.grd"))));

    // A file of another format is ignored.
    QFile foreign(config.path(u("FrmAbasDBGrid1.grd")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("TPF0\x0bTColumnsBinary");
    // Closing flushes the bytes to disk, so that LeColunas, which opens the file by name, sees
    // them.
    foreign.close();
    // The columns passed in are not returned as a fallback: an unrecognised file gives an empty
    // optional, and the caller keeps what it has.
    EXPECT_FALSE(TdmFuncDBGrid::LeColunas(foreign.fileName(), entityColumns()).has_value());
}

// What a grid shows stays Brazilian also while a run has switched the separators to the point
// decimal its files use.
TEST(GridWidget, AmountsAndDatesReadBrazilianUnderTheRunsSeparators)
{
    db::DataSet ds;
    ds.addField(u("VALOR"), db::FieldType::Decimal, 18, 2);
    ds.addField(u("TAXA"), db::FieldType::Double);
    ds.addField(u("DATA"), db::FieldType::Date);
    ds.addField(u("MOMENTO"), db::FieldType::DateTime);
    ds.createDataSet();
    ds.append();
    // A decimal is an unscaled integer and its number of decimal places: 150000 with 2 places is
    // 1500.00.
    ds.setValue(u("VALOR"), QVariant::fromValue(db::Decimal { 150000, 2 }));
    ds.setValue(u("TAXA"), 12.5);
    ds.setValue(u("DATA"), QDate(2023, 12, 31));
    ds.setValue(u("MOMENTO"), QDateTime(QDate(2023, 12, 31), QTime(8, 30)));
    ds.post();
    // Must be a named object: the switched separators have to be in force while the cells are read
    // below.
    const FormatSettingsGuard run(QLatin1Char('.'), QLatin1Char(','));
    TDBGrid grid;
    grid.setColumns({ { u("VALOR"), u("Valor"), 80 }, { u("TAXA"), u("Taxa"), 80 }, { u("DATA"), u("Data"), 80 },
        { u("MOMENTO"), u("Momento"), 80 } });
    grid.setDataSet(&ds);
    // The double 12.5 is shown with two decimals like an amount, and the date with time includes
    // the seconds.
    const QStringList esperado { u("1.500,00"), u("12,50"), u("31/12/2023"), u("31/12/2023 08:30:00") };
    for (int c = 0; c < esperado.size(); ++c)
        EXPECT_EQ(grid.dataModel()->index(0, c).data().toString(), esperado[c]) << c;
}

// Amounts arrive as NUMERIC (db::Decimal): the sum must see them and stay exact.
TEST(GridWidget, FuncDBGridSumOfNumericAmountsIsExact)
{
    db::DataSet ds;
    ds.addField(u("VALOR"), db::FieldType::Decimal, 18, 2);
    ds.createDataSet();
    for (int i = 0; i < 10; ++i) {
        ds.append();
        // Ten times 0.10 shows the difference: added up as binary doubles it gives
        // 0.9999999999999999, not 1.
        ds.setValue(u("VALOR"), QVariant::fromValue(db::Decimal { 10, 2 })); // 0,10
        ds.post();
    }
    ds.append();
    ds.post(); // a null amount is skipped
    TDBGrid grid;
    grid.setColumns({ { u("VALOR"), u("Valor"), 80 } });
    grid.setDataSet(&ds);
    // Money counts in ten-thousandths here, so 10000 units are 1.00. The double from Somar is
    // compared without tolerance for the same reason.
    EXPECT_EQ(TdmFuncDBGrid::SomaExata(&grid, 0), db::Money::fromUnits(10000));
    EXPECT_EQ(TdmFuncDBGrid::Somar(&grid, 0), 1.0);
}

TEST(GridWidget, FuncDBGridFindAndSum)
{
    fixture::Database fx(uitest::schemas());
    fillEntities(fx);
    db::DataSet ds;
    ds.load(fx.connection(), u("select EMPRESA, NOME, TIPO from TABEMPRESA order by EMPRESA"));
    TDBGrid grid;
    grid.setColumns(entityColumns());
    grid.setDataSet(&ds);
    EXPECT_DOUBLE_EQ(TdmFuncDBGrid::Somar(&grid, 0), 10.0);
    EXPECT_DOUBLE_EQ(TdmFuncDBGrid::Somar(&grid, 2), 4.0); // the null is skipped
    // The search ignores case and leaves the data set on the record found.
    ASSERT_TRUE(TdmFuncDBGrid::Localizar(&grid, u("câmara")));
    EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), 1);
    // The search starts after the current record: Câmara itself holds an "a" but is passed over,
    // "Fundo O'Neil" has none, and Prefeitura, entity 3, is the next match.
    ASSERT_TRUE(TdmFuncDBGrid::Localizar(&grid, u("a"))); // the next row that holds it
    EXPECT_EQ(ds.field(u("EMPRESA")).asInt(), 3);
    EXPECT_FALSE(TdmFuncDBGrid::Localizar(&grid, u("inexistente")));
}

// Offscreen tests of the report-layout store on a fixture database: layouts round-trip through
// RB_RELATORIOS, the user's default is loaded (with a chooser between several), the manager's
// actions, and a grid printed as a list report to PDF.
#include "support/pdfpages.h"
#include "db/dataset.h"
#include "report/report.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "ui/dbgrid.h"
#include "ui/frmgerenciadorlayout.h"
#include "ui/imprimelistadbgrid.h"
#include "ui/tdmrelatorios.h"
#include "uitesthelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

using uitest::u;

namespace {

// Runs the report-layout store against a fixture database created anew in each test, saving
// layouts made by one small builder and reading them back through the store, the manager dialog or
// a printed grid. The current login, the chooser and the manager callback are process-wide, so
// scope objects set them for part of a test and undo them in their destructors. Some tests build
// their own store on the fixture's connection; those that go through Garante share one instance
// and delete it while the fixture is still alive.
ReportLayout sampleLayout(const QString &name, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    ReportLayout l;
    l.name = name;
    l.orientation = orientation;
    // The reference from addBand is used up before the next band is added, so nothing here depends
    // on it staying valid once the band list grows.
    ReportBand &header = l.addBand(ReportBand::Kind::PageHeader, 10);
    ReportElement title;
    title.text = name;
    title.width = 100;
    title.height = 6;
    header.elements << title;
    ReportBand &detail = l.addBand(ReportBand::Kind::Detail, 5);
    ReportElement field;
    // For a Field element the text is a column name, here NOME, not the words to print. The title
    // above keeps the default kind.
    field.kind = ReportElement::Kind::Field;
    field.text = u("NOME");
    field.width = 100;
    field.height = 5;
    detail.elements << field;
    return l;
}

// Replaces the global login for one block and then restores the previous one, so these scopes can
// nest. Grava takes no user argument: the user stored with a layout follows from this global.
struct UserScope
{
    // The old login is copied in the initialiser list, before the body overwrites the global.
    explicit UserScope(const QString &login) : old(UsuarioLogin) { UsuarioLogin = login; }
    ~UserScope() { UsuarioLogin = old; }
    QString old;
};

// Installs the callback that picks among several default layouts. The destructor sets it to null
// instead of restoring an earlier callback, so an outer scope would lose its own if two were
// nested.
struct ChooserScope
{
    explicit ChooserScope(std::function<int(const QList<LayoutArmazenado> &)> f) { TdmRelatorios::Escolhedor = std::move(f); }
    ~ChooserScope() { TdmRelatorios::Escolhedor = nullptr; }
};

// Stands in for running the manager dialog: the callback receives the dialog, and its bool says
// whether the choice was accepted. A later scope replaces the earlier callback at once, and either
// destructor leaves the hook null.
struct ManagerScope
{
    explicit ManagerScope(std::function<bool(TFrmGerenciadorLayout &)> f) { TdmRelatorios::ExecutaGerenciador = std::move(f); }
    ~ManagerScope() { TdmRelatorios::ExecutaGerenciador = nullptr; }
};

} // namespace

// Checks one saved layout three ways: by the raw FORMULARIO column, by loading it through its
// code, and by listing its form and report.
TEST(ReportLayoutStoreWidget, LayoutRoundTripsThroughTheTable)
{
    fixture::Database fx(uitest::schemas());
    UserScope user(u("MARIA"));
    TdmRelatorios store(nullptr, fx.connection());

    const ReportLayout layout = sampleLayout(u("Fundos por entidade"), QPageLayout::Landscape);
    const int codigo = store.Grava(u("FrmCadFundoInv"), u("RELATORIO"), layout);
    ASSERT_GT(codigo, 0);
    // The form name is stored in upper case, so FrmCadFundoInv becomes FRMCADFUNDOINV. The
    // lower-case spelling passed to Layouts below has to find the same row.
    EXPECT_EQ(fx.scalar(u("select FORMULARIO from RB_RELATORIOS where CODIGO = :C"), {{u("C"), codigo}}).toString(),
              u("FRMCADFUNDOINV"));
    const auto lido = store.Carrega(codigo);
    // Carrega returns an optional, so the test stops here when it is empty instead of
    // dereferencing it on the next line.
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(*lido, layout);

    const QList<LayoutArmazenado> lista = store.Layouts(u("frmcadfundoinv"), u("RELATORIO"));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().descricao, u("Fundos por entidade"));
    EXPECT_EQ(lista.first().usuario, u("MARIA"));
    // Grava was called without its last argument, which leaves the layout unmarked as a default.
    EXPECT_FALSE(lista.first().padrao);
    EXPECT_TRUE(lista.first().legivel);
    EXPECT_TRUE(store.Layouts(u("FrmCadFundoInv"), u("OUTRO")).isEmpty());
}

// The steps build on the rows left by the earlier ones: no default, MARIA's own, JOAO's, an
// unreadable one, then a shared one. Moving a step changes the counts and the candidates of those
// after it.
TEST(ReportLayoutStoreWidget, DefaultLayoutIsLoadedAndAChooserPicksAmongSeveral)
{
    fixture::Database fx(uitest::schemas());
    UserScope user(u("MARIA"));
    QObject dono;
    dono.setObjectName(u("FrmCadFundoInv"));
    TdmRelatorios store(nullptr, fx.connection());
    const ReportLayout embutido = sampleLayout(u("Embutido"));
    Report report(embutido);

    // Nothing marked: the report keeps its own layout.
    store.Grava(u("FrmCadFundoInv"), u("RELATORIO"), sampleLayout(u("Sem padrão")));
    EXPECT_FALSE(store.CarregarLayoutPadrao(&dono, u("RELATORIO"), report));
    EXPECT_EQ(report.layout(), embutido);

    // The last argument marks the layout as the default. MARIA's and JOAO's are then both marked
    // for the same form and report, yet the load below installs no chooser and still gets MARIA's:
    // another user's default is not a candidate.
    const int meu = store.Grava(u("FrmCadFundoInv"), u("RELATORIO"), sampleLayout(u("Meu padrão")), true);
    {
        UserScope outro(u("JOAO"));
        store.Grava(u("FrmCadFundoInv"), u("RELATORIO"), sampleLayout(u("Padrão do João")), true);
    }
    // A template another program stored, marked as default: listed, never loaded.
    fx.insert(u("RB_RELATORIOS"), {{u("CODIGO"), 0}, {u("FORMULARIO"), u("FRMCADFUNDOINV")}, {u("NOME"), u("RELATORIO")},
                                   {u("PADRAO"), u("S")}, {u("LAYOUT"), QByteArray("TPF0\x0cTppReport\x00\x01", 16)}});
    ASSERT_TRUE(store.CarregarLayoutPadrao(&dono, u("RELATORIO"), report));
    EXPECT_EQ(report.layout().name, u("Meu padrão"));
    const QList<LayoutArmazenado> todos = store.Layouts(u("FrmCadFundoInv"), u("RELATORIO"));
    // Four rows: MARIA's unmarked and marked layouts, JOAO's, and the binary template. Unlike the
    // default lookup, the listing includes other users' rows and unreadable ones.
    ASSERT_EQ(todos.size(), 4);
    EXPECT_FALSE(todos.last().legivel);

    // Marking another one takes the mark off the user's previous default only.
    const int segundo = store.Grava(u("FrmCadFundoInv"), u("RELATORIO"), sampleLayout(u("Segundo")));
    store.DefinePadrao(segundo);
    EXPECT_EQ(fx.scalar(u("select PADRAO from RB_RELATORIOS where CODIGO = :C"), {{u("C"), meu}}).toString(), u("N"));
    EXPECT_EQ(fx.count(u("RB_RELATORIOS"), u("PADRAO = 'S' and USUARIO = 'JOAO'")), 1);

    // A shared default (no user) beside the user's own: the chooser decides.
    fx.insert(u("RB_RELATORIOS"), {{u("CODIGO"), 0}, {u("FORMULARIO"), u("FRMCADFUNDOINV")}, {u("NOME"), u("RELATORIO")},
                                   {u("PADRAO"), u("S")}, {u("LAYOUT"), sampleLayout(u("Compartilhado")).serialize().toUtf8()}});
    QStringList oferecidos;
    // Records what is offered and answers 1, the zero-based index of the second entry, so the
    // shared layout is taken and not the user's own.
    ChooserScope chooser([&](const QList<LayoutArmazenado> &l) {
        for (const LayoutArmazenado &a : l)
            oferecidos << a.descricao;
        return 1;
    });
    // The stamp is set before the load, which puts it last in the page footer. The sample layouts
    // have only a header and a detail band, so the footer found below was added by the load.
    store.setCarimboRodape(u("Emitido pelo Treska"));
    // With no owner object the second argument is the form name. The calls above take the form
    // from the owner's objectName and pass the report name in that place.
    ASSERT_TRUE(store.CarregarLayoutPadrao(nullptr, u("FrmCadFundoInv"), report));
    // The user's own default comes before the shared one. JOAO's layout and the binary template
    // are also marked S but are not offered.
    EXPECT_EQ(oferecidos, QStringList({u("Segundo"), u("Compartilhado")}));
    EXPECT_EQ(report.layout().name, u("Compartilhado"));
    const ReportBand *rodape = report.layout().band(ReportBand::Kind::PageFooter);
    ASSERT_NE(rodape, nullptr);
    EXPECT_EQ(rodape->elements.last().text, u("Emitido pelo Treska"));
}

// Runs the manager's actions in sequence inside the callback, most of them on the row the previous
// action left current: the saved layout is copied, the copy exported, and the edited file imported
// and marked as default.
TEST(ReportLayoutStoreWidget, ManagerCopiesExportsImportsMarksDeletesAndHandsTheChoiceBack)
{
    uitest::ConfigFolder config;
    fixture::Database fx(uitest::schemas());
    UserScope user(u("MARIA"));
    TdmRelatorios store(nullptr, fx.connection());
    Report report(sampleLayout(u("RELATORIO")));

    // The lambda returns bool, so its checks are EXPECT ones: a failing ASSERT does a plain
    // return, which does not compile in a function with a result.
    ManagerScope run([&](TFrmGerenciadorLayout &g) {
        EXPECT_EQ(g.Lista->rowCount(), 0);
        const int atual = g.GravarAtual();
        EXPECT_GT(atual, 0);
        const int copia = g.Copiar();
        EXPECT_GT(copia, atual);
        EXPECT_EQ(g.Lista->rowCount(), 2);
        EXPECT_EQ(g.Lista->item(1, 0)->text(), u("RELATORIO (cópia)"));

        const QString arquivo = config.path(u("exportado.rtm"));
        EXPECT_EQ(g.Exportar(arquivo), copia);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        auto l = ReportLayout::parse(QString::fromUtf8(f.readAll()));
        EXPECT_TRUE(l.has_value());
        f.close();
        // The new name and orientation tell the imported layout apart from the two already in the
        // table.
        l->name = u("Editado fora");
        l->orientation = QPageLayout::Landscape;
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(l->serialize().toUtf8());
        // Closing flushes the text to disk, so Importar reads the whole edited file.
        f.close();
        const int importado = g.Importar(arquivo);
        EXPECT_GT(importado, copia);
        EXPECT_EQ(g.codigoAtual(), importado);
        EXPECT_EQ(g.DefinirPadrao(), importado);
        // The import is the third row, index 2, and column 2 shows the default mark.
        EXPECT_EQ(g.Lista->item(2, 2)->text(), u("Sim"));

        {
            // The Yes answer serves the dialogs raised while deleting and ends with this block.
            ScopedDialogAnswerer sim(Dlg::ResultYes);
            EXPECT_TRUE(g.Seleciona(copia));
            EXPECT_EQ(g.Excluir(), copia);
        }
        EXPECT_EQ(g.Lista->rowCount(), 2);
        // The copy was selected for deletion, so the import is selected again; the row current at
        // Confirmar is the one handed back to the report.
        EXPECT_TRUE(g.Seleciona(importado));
        g.Confirmar();
        return g.result() == QDialog::Accepted;
    });
    // Without a report name the layouts are those of the report "RELATORIO".
    ASSERT_TRUE(store.AbrirGerenciadorLayout(u("FrmRIRPP"), {}, report));
    EXPECT_EQ(report.layout().name, u("Editado fora"));
    EXPECT_EQ(report.layout().orientation, QPageLayout::Landscape);
    EXPECT_EQ(store.Layouts(u("FRMRIRPP"), u("RELATORIO")).size(), 2);

    // A report name first sends the current layout through RTM/TMP.
    ManagerScope cancel([](TFrmGerenciadorLayout &) { return false; });
    // Kept to show that a cancelled manager leaves the report with an equal layout, even after the
    // trip through the temporary file.
    const ReportLayout antes = report.layout();
    EXPECT_FALSE(store.AbrirGerenciadorLayout(u("FrmRIRPP"), u("RELATORIO"), report));
    EXPECT_EQ(report.layout(), antes);
    EXPECT_TRUE(QFile::exists(TdmRelatorios::ArquivoTemporario(u("RELATORIO"))));
    EXPECT_TRUE(TdmRelatorios::ArquivoTemporario(u("RELATORIO")).endsWith(u("/TMP/RELATORIO.rtm")));
}

// Garante creates the store on the first call and returns the same one afterwards. Deleting it
// resets dmRelatorios to null, so the next call creates another.
TEST(ReportLayoutStoreWidget, OneInstanceUnderTheApplicationMadeAgainWhenReleased)
{
    fixture::Database fx(uitest::schemas());
    // Holds only when no earlier test in the process left a shared store alive, which is one
    // reason tests that call Garante end by deleting it.
    EXPECT_EQ(TdmRelatorios::dmRelatorios(), nullptr);
    TdmRelatorios *a = TdmRelatorios::Garante(fx.connection());
    EXPECT_EQ(a->objectName(), u("dmRelatorios"));
    EXPECT_EQ(TdmRelatorios::Garante(fx.connection()), a);
    delete a;
    EXPECT_EQ(TdmRelatorios::dmRelatorios(), nullptr);
    TdmRelatorios *b = TdmRelatorios::Garante(fx.connection());
    // Compared with null and not with the first pointer, since the allocator may reuse the same
    // address.
    EXPECT_NE(b, nullptr);
    // A main data module made again hands its own connection: the store follows it.
    fixture::Database outra(uitest::schemas());
    EXPECT_EQ(TdmRelatorios::Garante(outra.connection()), b);
    // The addresses are compared: the store refers to the connection it was handed, so it is
    // deleted below before that database goes out of scope.
    EXPECT_EQ(&b->conexao(), &outra.connection());
    delete b;
}

TEST(ReportLayoutStoreWidget, GridListGoesToPdfWithItsVisibleColumnsAndTheStoredDefault)
{
    uitest::ConfigFolder config;
    fixture::Database fx(uitest::schemas());
    UserScope user(u("MARIA"));
    for (int i = 1; i <= 150; ++i)
        fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), i}, {u("NOME"), u("Entidade %1").arg(i)}, {u("TIPO"), i % 3}});
    db::DataSet ds;
    ds.load(fx.connection(), u("select EMPRESA, NOME, TIPO, CNPJ from TABEMPRESA order by EMPRESA"));
    QWidget form;
    form.setObjectName(u("FrmSelecaoLicit"));
    form.setWindowTitle(u("Seleção de Licitações"));
    TDBGrid grid(&form);
    grid.setObjectName(u("DBGrid1"));
    grid.setColumns({{u("EMPRESA"), u("Entidade"), 60}, {u("NOME"), u("Descrição"), 300}, {u("TIPO"), u("Tipo"), 50},
                     {u("CNPJ"), u("CNPJ"), 120, false}});
    grid.setDataSet(&ds);

    // The last argument, true, keeps the layout built from the grid. With false, further down, the
    // default stored under the layout name takes its place.
    const auto lista = MontaListaDBGrid(grid.dataModel(), &grid, &form, u("Licitações"), 8, u("FrmSelecaoLicitDBGrid1"), true);
    ASSERT_NE(lista, nullptr);
    // Collects the column names of the Field elements, not the headings, so NOME is expected and
    // not Descrição. CNPJ is in the query, but its grid column is declared with false and gets no
    // field.
    QStringList captions;
    for (const ReportBand &b : lista->relatorio->layout().bands)
        for (const ReportElement &e : b.elements)
            if (e.kind == ReportElement::Kind::Field)
                captions << e.text;
    EXPECT_EQ(captions, QStringList({u("EMPRESA"), u("NOME"), u("TIPO")}));
    const int pages = lista->relatorio->pageCount();
    // The 150 rows need more than one page, so the comparison with the PDF below also covers page
    // breaks.
    EXPECT_GT(pages, 1);

    const QString pdf = config.path(u("lista.pdf"));
    ASSERT_TRUE(ImprimeListaDBGrid(grid.dataModel(), &grid, &form, u("Licitações"), 8, u("FrmSelecaoLicitDBGrid1"), true,
                                   false, pdf));
    EXPECT_EQ(pdfPages(pdf), pages);

    // With a stored default under the layout name and the flag off, that layout prints.
    TdmRelatorios *store = TdmRelatorios::Garante(fx.connection());
    store->Grava(u("FrmSelecaoLicitDBGrid1"), u("RELATORIO"), sampleLayout(u("Lista paisagem"), QPageLayout::Landscape), true);
    const auto comPadrao = MontaListaDBGrid(nullptr, &grid, &form, {}, 8, u("FrmSelecaoLicitDBGrid1"), false);
    EXPECT_EQ(comPadrao->relatorio->layout().name, u("Lista paisagem"));
    const auto semPadrao = MontaListaDBGrid(nullptr, &grid, &form, {}, 8, u("FrmSelecaoLicitDBGrid1"), true);
    EXPECT_EQ(semPadrao->relatorio->layout().name, u("FrmSelecaoLicitDBGrid1"));
    delete store;
}

// A disk that refuses the bytes is a failed export, not a success.
TEST(ReportLayoutStoreWidget, ExportToAFullDiskFails)
{
    // Only the real device: a test elsewhere may have left a plain file in its place.
    if (!QFileInfo(u("/dev/full")).exists() || QFileInfo(u("/dev/full")).isFile())
        GTEST_SKIP() << "no /dev/full device";
    fixture::Database fx(uitest::schemas());
    UserScope user(u("MARIA"));
    TdmRelatorios store(nullptr, fx.connection());
    const int codigo = store.Grava(u("FrmCadFundoInv"), u("RELATORIO"), sampleLayout(u("Cheio")));
    QString erro;
    // On Linux /dev/full can be opened but refuses each write for lack of space. The failure
    // therefore shows only when the bytes go out, not at the open.
    EXPECT_FALSE(store.Exporta(codigo, u("/dev/full"), &erro));
    EXPECT_TRUE(erro.startsWith(u("Não foi possível gravar o arquivo /dev/full"))) << erro.toStdString();
}

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry captured state.
QStringList bankLog;

// Keeps the messages of one logging category and forwards nothing, so other messages are dropped
// while it is installed.
void collectBankLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, hence the first test. Wrapping it in a QByteArray compares the
    // text, where two char pointers would compare addresses.
    if (context.category && QByteArray(context.category) == "treska.banco")
        bankLog << message;
}

} // namespace

// A database error in the manager reaches the user and the log, with its codes.
TEST(ReportLayoutStoreWidget, ManagerDatabaseErrorIsShownAndLogged)
{
    fixture::Database fx(uitest::schemas());
    fx.connection().exec(u("DROP TABLE RB_RELATORIOS"));
    TdmRelatorios store(nullptr, fx.connection());
    Report report(sampleLayout(u("RELATORIO")));
    // The history outlives a single test, so it is emptied for the count of one below to mean this
    // error alone.
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    bankLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectBankLog);
    {
        // Constructing the dialog already lists the layouts, so the dropped table raises the error
        // here without any action.
        TFrmGerenciadorLayout g(nullptr, store, u("FrmCadFundoInv"), u("RELATORIO"), report);
        EXPECT_EQ(g.Lista->rowCount(), 0);
    }
    // Restored before the ASSERT lines, because a failing one returns from the test and would
    // leave the collector installed for the tests that follow.
    qInstallMessageHandler(previous);
    ASSERT_EQ(DialogService::history().size(), 1);
    ASSERT_EQ(bankLog.size(), 1);
    EXPECT_TRUE(bankLog[0].contains(u("RB_RELATORIOS"))) << bankLog[0].toStdString();
}

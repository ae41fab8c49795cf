// The commitment look-up's search on a small set of commitments: each filter alone, types that limit
// the list but not the totals, the paid and dotation-kind rules, supplier parts, order numbers.
#include "import/localizaempenho.h"
#include "import/tfrmlocalizaempenho.h"

#include "db/query.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include "ui/dbgrid.h"
#include "ui/evdateedit.h"
#include "ui/maskedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture with the same four commitments, so a test may change or drop tables
// without touching the others. The expected lists throughout are PKEMP values of these rows; a
// change to one row can move many expectations.
class LocalizaEmpenhoTest : public ::testing::Test, public fixture::MainDataModule
{
public:
    LocalizaEmpenhoTest()
        : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("import") },
              { QStringLiteral("pcasp") })
    {
        // Both names contain "PAP", but only the first begins with it, which is what separates a
        // search for the beginning of a name from one for a part of it.
        base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "PAPELARIA CENTRAL LTDA" } });
        base.insert("DESFOR", { { "CODIF", 2 }, { "NOME", "OFICINA DO PAPEL" } });
        // Three dotations for three kinds: 10 has EXTRA "N", while 20 and 30 have "S" and differ
        // in account, 321100 against 218800. The kind filters and the row colours below rest on
        // that difference. Only dotation 30 belongs to entity 2.
        base.insert("DESDIS", { { "EMPRESA", 1 }, { "FICHA", 10 }, { "EXTRA", "N" }, { "BALCO", "331900" }, { "CODLO", "020100" }, { "CFPRO", "04.122.0001.2001.0000" } });
        base.insert("DESDIS", { { "EMPRESA", 1 }, { "FICHA", 20 }, { "EXTRA", "S" }, { "BALCO", "321100" }, { "CODLO", "020200" } });
        base.insert("DESDIS", { { "EMPRESA", 2 }, { "FICHA", 30 }, { "EXTRA", "S" }, { "BALCO", "218800" }, { "CODLO", "030100" } });
        struct E { int pk; const char *nempg; int ficha; int codif; double vadem, vapag, anula; const char *tipo, *numped, *produ, *tpem; };
        // The amounts cover the paid and to-pay rules. Number 1 is fully paid, and number 2 not at
        // all. Number 3 has 50 - 20 paid - 30 cancelled = 0 left, so it is paid but not to pay.
        // Number 4 has 80 - 10 = 70 left, so it is both.
        const E empenhos[] = {
            { 1, "1", 10, 1, 100, 100, 0, "PE", "00012/21", "Material de escritório", "OR" },
            { 2, "2", 10, 2, 200, 0, 0, "DJ", nullptr, "Conserto de veículo", "OR" },
            { 3, "3", 20, 1, 50, 20, 30, "PE", nullptr, "Retenção", "OR" },
            { 4, "4", 30, 2, 80, 10, 0, nullptr, nullptr, "Caução", "AD" },
        };
        // A null pointer is stored as a NULL and not as an empty text, which the case of the empty
        // type item relies on. The day of DATAE equals the PKEMP, so 03/03/2021 finds number 3
        // alone.
        for (const E &e : empenhos)
            base.insert("DESPES", { { "PKEMP", e.pk }, { "NEMPG", e.nempg }, { "FICHA", e.ficha }, { "CODIF", e.codif },
                                      { "VADEM", e.vadem }, { "VAPAG", e.vapag }, { "ANULA", e.anula },
                                      { "TIPO", e.tipo ? QVariant(e.tipo) : QVariant() },
                                      { "NUMPED", e.numped ? QVariant(e.numped) : QVariant() }, { "PRODU", e.produ },
                                      { "TPEM", e.tpem }, { "DATAE", QDate(2021, 3, e.pk) } });
        base.insert("DESPESAD", { { "PKEMP", 4 } });
        base.insert("CADCLI", { { "MEXER", "2021" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" } });
        base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2021.1" } });
        plano.insert("VERSAO", { { "VERSAO", 2120 } });
    }
    // PKEMP of the list, and the totals' count.
    std::pair<QList<int>, int> busca(const FiltrosEmpenho &f)
    {
        // Monta builds two statements, each with its own parameters, because the list and the
        // totals do not obey the same filters. The pair must be bound and run separately.
        const auto c = LocalizaEmpenho::Monta(f);
        db::Query q(base.connection(), c.lista.sql);
        q.bindAll(c.lista.parametros);
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(QStringLiteral("PKEMP")).asInt();
        db::Query t(base.connection(), c.totais.sql);
        t.bindAll(c.totais.parametros);
        t.open();
        return { r, t.field(QStringLiteral("QUANT")).asInt() };
    }
};

TEST_F(LocalizaEmpenhoTest, EachFilterAndItsRules)
{
    struct Caso
    {
        const char *nome;
        // Changes a default filter; whatever it leaves alone stays unset.
        std::function<void(FiltrosEmpenho &)> f;
        QList<int> lista;
        int total;
    };
    // The total differs from the length of the list only in the two cases with types. In masked
    // filters a blank stands for any character: "02  00" finds 020100 and 020200 but not 030100,
    // and a mask with nothing but blanks is no condition.
    const std::vector<Caso> casos {
        { "no filter", [](FiltrosEmpenho &) {}, { 1, 2, 3, 4 }, 4 },
        { "types limit the list, not the totals", [](FiltrosEmpenho &f) { f.tipos = { "PE" }; }, { 1, 3 }, 4 },
        { "an empty type item is a null type", [](FiltrosEmpenho &f) { f.tipos = { "DJ", "" }; }, { 2, 4 }, 4 },
        { "number", [](FiltrosEmpenho &f) { f.empenho = "2"; }, { 2 }, 1 },
        { "order", [](FiltrosEmpenho &f) { f.pedido = "00012/21"; }, { 1 }, 1 },
        { "empty order mask", [](FiltrosEmpenho &f) { f.pedido = "     /  "; }, { 1, 2, 3, 4 }, 4 },
        { "history contains, any case", [](FiltrosEmpenho &f) { f.historico = "veíc"; }, { 2 }, 1 },
        { "account prefix", [](FiltrosEmpenho &f) { f.balco = "3211"; }, { 3 }, 1 },
        { "entity", [](FiltrosEmpenho &f) { f.empresa = "2"; }, { 4 }, 1 },
        { "local pattern", [](FiltrosEmpenho &f) { f.local = "02  00"; }, { 1, 2, 3 }, 3 },
        { "empty functional mask", [](FiltrosEmpenho &f) { f.funcional = "  .   .    .    .    "; }, { 1, 2, 3, 4 }, 4 },
        { "functional pattern", [](FiltrosEmpenho &f) { f.funcional = "04.122.    .    .    "; }, { 1, 2 }, 2 },
        { "supplier begins and contains", [](FiltrosEmpenho &f) { f.fornecedor = "pap ; ltda"; }, { 1, 3 }, 2 },
        { "supplier begins only", [](FiltrosEmpenho &f) { f.fornecedor = "OFICINA"; }, { 2, 4 }, 2 },
        { "paid", [](FiltrosEmpenho &f) { f.pagos = true; }, { 1, 3, 4 }, 3 },
        { "to pay", [](FiltrosEmpenho &f) { f.aPagar = true; }, { 2, 4 }, 2 },
        { "paid and to pay is no condition", [](FiltrosEmpenho &f) { f.pagos = f.aPagar = true; }, { 1, 2, 3, 4 }, 4 },
        { "budget and carried over", [](FiltrosEmpenho &f) { f.orcamentaria = f.restos = true; }, { 1, 2, 3 }, 3 },
        { "other extra-budget", [](FiltrosEmpenho &f) { f.extras = true; }, { 4 }, 1 },
        { "kind", [](FiltrosEmpenho &f) { f.tpem = "AD"; }, { 4 }, 1 },
        { "a quote in a text is a value", [](FiltrosEmpenho &f) { f.historico = "' OR 1=1 --"; }, {}, 0 },
        { "date", [](FiltrosEmpenho &f) { f.data = "03/03/2021"; }, { 3 }, 1 },
        { "blank date mask", [](FiltrosEmpenho &f) { f.data = "  /  /    "; }, { 1, 2, 3, 4 }, 4 },
        { "supplier code", [](FiltrosEmpenho &f) { f.codif = " 2 "; }, { 2, 4 }, 2 },
        { "dotation", [](FiltrosEmpenho &f) { f.ficha = "20"; }, { 3 }, 1 },
        // Texts longer than their columns find nothing; the engine would refuse them as parameters.
        { "kind longer than its column", [](FiltrosEmpenho &f) { f.tpem = "ADX"; }, {}, 0 },
        { "process longer than its column",
            [](FiltrosEmpenho &f) { f.processo = QString(40, QLatin1Char('9')); }, {}, 0 },
        { "application code longer than its column",
            [](FiltrosEmpenho &f) {
                f.vinculoGrupo = "12345";
                f.vinculoCodigo = "12345";
            },
            {}, 0 },
        { "account prefix longer than its column",
            [](FiltrosEmpenho &f) { f.balco = QString(30, QLatin1Char('3')); }, {}, 0 },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new filter for each case, so that no case inherits a field from the one before.
        FiltrosEmpenho f;
        c.f(f);
        const auto [lista, total] = busca(f);
        // Compares the order as well as the contents, so the list must also come out by ascending
        // PKEMP for these rows.
        EXPECT_EQ(lista, c.lista);
        EXPECT_EQ(total, c.total);
    }
}

// Needs no database: the style depends on the arguments alone. Several cases satisfy more than one
// rule, and the expected colour shows which of them prevails.
TEST(EstiloEmpenhoTest, TheLaterRuleWins)
{
    using LocalizaEmpenho::EstiloLinha;
    EXPECT_EQ(EstiloLinha("S", "321100", "OR", false, "").cor, QStringLiteral("#ff0000"));
    // Same arguments as above except for the account, so the account alone turns the row from
    // #ff0000 to #000080.
    EXPECT_EQ(EstiloLinha("S", "218800", "OR", false, "").cor, QStringLiteral("#000080"));
    EXPECT_EQ(EstiloLinha("S", "218800", "AD", true, "").cor, QStringLiteral("#008000"));
    // An empty colour means that the row keeps the grid's own.
    EXPECT_EQ(EstiloLinha("N", "331900", "AD", false, "").cor, QString());
    // The account of the first case would give #ff0000; with "RD" and the flag set, that colour
    // gives way to #800080.
    EXPECT_EQ(EstiloLinha("S", "321100", "RD", true, "").cor, QStringLiteral("#800080"));
    // Bold hangs on the last argument: the next line differs from this one in nothing else.
    EXPECT_TRUE(EstiloLinha("N", "331900", "OR", false, "S").negrito);
    EXPECT_FALSE(EstiloLinha("N", "331900", "OR", false, "").negrito);
}

TEST_F(LocalizaEmpenhoTest, OrderNumbersAreCompletedWithTheExercise)
{
    // The blanks of the mask are dropped, the number is filled with zeros to five digits, and the
    // missing year is taken from the last two digits of the exercise: 12 and 2021 give 00012/21.
    EXPECT_EQ(LocalizaEmpenho::CompletaPedido(QStringLiteral("12   /  "), QStringLiteral("2021")), QStringLiteral("00012/21"));
    // A year without a number gives an empty text, which is a valid result and stands for no
    // filter.
    EXPECT_EQ(LocalizaEmpenho::CompletaPedido(QStringLiteral("     /21"), QStringLiteral("2021")), QString());
    // A number that is already complete keeps its own year, 20, and is not moved to the exercise's
    // 21.
    EXPECT_EQ(LocalizaEmpenho::CompletaPedido(QStringLiteral("00007/20"), QStringLiteral("2021")), QStringLiteral("00007/20"));
    // A gap inside the number gives no value at all. Callers must tell this refusal from the empty
    // text above.
    EXPECT_FALSE(LocalizaEmpenho::CompletaPedido(QStringLiteral("1 2  /  "), QStringLiteral("2021")));
}

// A number or date filter its column cannot take stops the search before any query, naming the
// first such field in the form's order; the order number is completed on the way.
TEST_F(LocalizaEmpenhoTest, ANumberOrDateItsColumnCannotTakeIsRefusedBeforeAnyQuery)
{
    using LocalizaEmpenho::Filtro;
    using PesquisasRegistros::Recusa;
    struct Caso
    {
        const char *nome;
        std::function<void(FiltrosEmpenho &)> f;
        // No value means that the filters must be accepted.
        std::optional<std::tuple<Filtro, Recusa, QString>> recusa;
    };
    const std::vector<Caso> casos {
        { "all fine",
            [](FiltrosEmpenho &f) {
                // Blanks around a number and an untouched date mask are no reason to refuse.
                f.codif = " 12 ";
                f.data = "  /  /    ";
                f.ficha = "30";
            },
            std::nullopt },
        { "number with a dash at its end", [](FiltrosEmpenho &f) { f.empenho = "5-"; },
            std::tuple { Filtro::Empenho, Recusa::NaoInteiro, QStringLiteral("5-") } },
        { "order number whose number has a gap", [](FiltrosEmpenho &f) { f.pedido = "1 2  /  "; },
            std::tuple { Filtro::Pedido, Recusa::PedidoSemNumero, QStringLiteral("1 2  /") } },
        { "a day February has not", [](FiltrosEmpenho &f) { f.data = "31/02/2021"; },
            std::tuple { Filtro::Data, Recusa::NaoData, QStringLiteral("31/02/2021") } },
        { "a date without its month", [](FiltrosEmpenho &f) { f.data = "12/  /2021"; },
            std::tuple { Filtro::Data, Recusa::NaoData, QStringLiteral("12/  /2021") } },
        { "dotation with a gap", [](FiltrosEmpenho &f) { f.ficha = "1 2"; },
            std::tuple { Filtro::Ficha, Recusa::NaoInteiro, QStringLiteral("1 2") } },
        { "supplier code of letters", [](FiltrosEmpenho &f) { f.codif = "ABC"; },
            std::tuple { Filtro::Fornecedor, Recusa::NaoInteiro, QStringLiteral("ABC") } },
        { "supplier code past the integers", [](FiltrosEmpenho &f) { f.codif = "99999999999"; },
            std::tuple { Filtro::Fornecedor, Recusa::NaoInteiro, QStringLiteral("99999999999") } },
        { "entity of letters", [](FiltrosEmpenho &f) { f.empresa = "x"; },
            std::tuple { Filtro::Entidade, Recusa::NaoInteiro, QStringLiteral("x") } },
        { "the first field in the form's order",
            [](FiltrosEmpenho &f) {
                // Both fields are wrong, and the entity is even set first, yet the date must be
                // named: the order is the form's and not that of the assignments.
                f.empresa = "x";
                f.data = "99/99/9999";
            },
            std::tuple { Filtro::Data, Recusa::NaoData, QStringLiteral("99/99/9999") } },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosEmpenho f;
        // Set before the case's own change, so a case may replace it. Where it stays, it gives
        // Prepara an unfinished order number to complete.
        f.pedido = QStringLiteral("12   /  ");
        c.f(f);
        // Works on the filter in place: besides looking for a refusal, it writes the completed
        // order number back to f.pedido.
        const auto r = LocalizaEmpenho::Prepara(f, QStringLiteral("2021"));
        // Must stop the test on a mismatch, since the lines below read the expected refusal
        // without checking again that it is there.
        ASSERT_EQ(r.has_value(), c.recusa.has_value());
        if (r) {
            EXPECT_EQ(r->filtro, std::get<0>(*c.recusa));
            EXPECT_EQ(r->recusa, std::get<1>(*c.recusa));
            // The value is reported without the blanks at its end: "1 2  /  " comes back as "1 2
            // /".
            EXPECT_EQ(r->valor, std::get<2>(*c.recusa));
        } else {
            EXPECT_EQ(f.pedido, QStringLiteral("00012/21"));
            // Filters that passed are then really run, so a value that Prepara accepts but the
            // database cannot take shows up here.
            EXPECT_NO_THROW(busca(f));
        }
    }
    // The message has to quote both the field's label and the value typed, so the user can find
    // what to correct.
    const QString texto = PesquisasRegistros::TextoRecusa(
        Recusa::NaoInteiro, QStringLiteral("Cod. F"), QStringLiteral("ABC"));
    EXPECT_TRUE(texto.contains(QStringLiteral("\"Cod. F\""))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\"ABC\""))) << texto.toStdString();
}

TEST_F(LocalizaEmpenhoTest, TheLookUpSearchesShowsTotalsAndClearsTheOneOffFieldsOffscreen)
{
    // Sets up the main module for the exercise before the form is built; the order number below is
    // completed from this year.
    mainModule(2021);
    TfrmlocalizaEmpenho f;
    ASSERT_EQ(f.LISTAEMP->count(), 2); // the LC 101 kinds the commitments use: PE and DJ
    f.LISTAEMP->findItems(QStringLiteral("PE"), Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    f.edcodif->setText(QStringLiteral("1"));
    f.edemp->setText(QStringLiteral("1"));
    // Only the number is entered; the search itself has to complete it to 00012/21 and show it in
    // the field.
    f.EDPEDIDO->setValue(QStringLiteral("12"));
    f.btnprocuraClick();
    EXPECT_EQ(f.EDPEDIDO->Text(), QStringLiteral("00012/21"));
    // Type PE, supplier 1, number 1 and the order number together leave commitment 1 alone.
    ASSERT_EQ(f.QUERY1.recordCount(), 1);
    EXPECT_EQ(f.QUERY1.value(QStringLiteral("PKEMP")).toInt(), 1);
    EXPECT_EQ(f.lblQuant->text(), QStringLiteral("1"));
    EXPECT_EQ(f.lblEmpenhado->text(), QStringLiteral("100,00"));
    // The commitment number serves for one search and is emptied after it, while the supplier's
    // code stays for the next.
    EXPECT_TRUE(f.edemp->text().isEmpty());
    EXPECT_EQ(f.edcodif->text(), QStringLiteral("1"));

    // The supplier and the order number stay in their fields until cleared, so they are removed by
    // hand. The tick at PE remains, which is why commitments 1 and 3 are listed while the totals
    // count all four.
    f.edcodif->clear();
    f.EDPEDIDO->setValue(QString());
    f.btnprocuraClick();
    EXPECT_EQ(f.QUERY1.recordCount(), 2); // PE only
    EXPECT_EQ(f.lblQuant->text(), QStringLiteral("4")); // the totals of every kind
    f.resize(1200, 720);
    // Grabbing renders the grid into a picture, so the painting code runs even without a visible
    // window.
    EXPECT_FALSE(f.gridpesquisa->grab().isNull()); // the rows paint with their commitment's style
}

// Enter in any filter of a register look-up searches and keeps the dialog open (the default button
// never takes it); Enter in the hits chooses. The commitment look-up opens whole inside 1024x768.
TEST_F(LocalizaEmpenhoTest, EnterInAFilterSearchesAndOnlyEnterInTheHitsChoosesOffscreen)
{
    mainModule(2021);
    {
        // The block destroys this dialog before the next one opens, so the two do not compete for
        // the focus.
        TfrmlocalizaEmpenho f;
        f.show();
        // Below a window manager's title bar on a 1024x768 screen.
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 740);
        // A minimum wider than the window would mean that the layout cannot show its contents at
        // the opening size.
        EXPECT_LE(f.minimumSizeHint().width(), f.width());
        // Maps each button's lower right corner to the form and compares its x, so a button that
        // sticks out on the right is named in the failure.
        for (const QPushButton *b : f.findChildren<QPushButton *>())
            EXPECT_LE(b->mapTo(&f, QPoint(b->width(), b->height())).x(), f.width()) << b->text().toStdString();

        QTest::keyClick(f.edemp, Qt::Key_Return); // empty: every commitment
        EXPECT_TRUE(f.isVisible());
        // A visible dialog is not proof enough; the result must not have been set to accepted
        // either.
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.QUERY1.recordCount(), 4);
        // The form's own focus widget is asked for, which does not need the window to be active.
        // After a search the focus is on the hits, so a second Enter would choose.
        EXPECT_EQ(f.focusWidget(), f.gridpesquisa);

        QTest::keyClicks(f.edcodif, QStringLiteral("2"));
        // Enter in the check box must search without ticking it. Supplier 2 has commitments 2 and
        // 4, of which only 4 is paid: two rows show that the box stayed clear, one row would show
        // that it was ticked.
        QTest::keyClick(f.chpago, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.QUERY1.recordCount(), 2);

        // Rows count from 0, so this is the second hit. Its PKEMP is noted before Enter, because
        // choosing must neither search again nor move the current row.
        f.gridpesquisa->setCurrentRow(1);
        const int escolhido = f.QUERY1.value(QStringLiteral("PKEMP")).toInt();
        QTest::keyClick(f.gridpesquisa, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.QUERY1.value(QStringLiteral("PKEMP")).toInt(), escolhido);
    }
    {
        // The supplier look-up has to keep the same rule: Enter in the filter finds the one
        // supplier with code 2 and leaves the dialog open.
        TFrmPesqFornecedor f;
        f.show();
        QTest::keyClicks(f.MaskEdit1, QStringLiteral("2"));
        QTest::keyClick(f.MaskEdit1, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.Query1.recordCount(), 1);
    }
}

// A value its column cannot take, typed as the user types it: one box that names the field, no
// query, an empty grid, and the dialog still searches. Each box here is met as on a screen: it takes
// the activation and gives it back when closed, which searched again in a loop before.
TEST_F(LocalizaEmpenhoTest, AValueItsColumnCannotTakeIsOneBoxAndTheDialogStaysUsableOffscreen)
{
    mainModule(2021);
    TfrmlocalizaEmpenho f;
    // Declared before the answerer that holds a reference to it, so it is destroyed after it.
    QList<DialogRequest> caixas;
    ScopedDialogAnswerer resposta([&](const DialogRequest &r) {
        caixas << r;
        if (caixas.size() <= 5) { // a loop shows more: the test ends it there
            // A real window takes the activation and returns it to the form, which sends the form
            // the same events as a message box on a screen. Answering without a window would miss
            // a search set off by the activation.
            QDialog caixa(&f);
            caixa.show();
            caixa.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&caixa));
            caixa.hide();
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        }
        return int(Dlg::ResultOk);
    });
    f.show();
    f.activateWindow();
    // The focus checks below make sense only in an active window, so the test stops here if the
    // form did not become one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    struct Caso
    {
        // The keys typed and the text expected are separate because the fields change the input:
        // "abc" appears as "ABC", and the date mask puts the slashes into "31022021".
        QLineEdit *campo;
        const char *teclas;
        const char *rotulo;
        const char *valor;
    };
    const Caso casos[]
        = { { f.edcodif, "abc", "Cod. F", "ABC" }, { f.edData, "31022021", "Data Empenho", "31/02/2021" } };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotulo);
        f.btnprocuraClick(); // a result first: the refusal empties it
        // Four rows also prove that no filter is left over from the case before.
        ASSERT_EQ(f.QUERY1.recordCount(), 4);
        caixas.clear();
        // The click falls near the left edge, so that typing begins at the start of the field and
        // its mask.
        QTest::mouseClick(c.campo, Qt::LeftButton, Qt::NoModifier, QPoint(4, c.campo->height() / 2));
        QTest::keyClicks(c.campo, QString::fromLatin1(c.teclas));
        ASSERT_TRUE(c.campo->text().contains(QString::fromLatin1(c.valor))) << c.campo->text().toStdString();
        QTest::keyClick(c.campo, Qt::Key_Return);
        // Events still queued are handled during this wait, so a second box caused by a late
        // activation would be there before the count below.
        QTest::qWait(50); // what a window system would still deliver
        // Stops on a wrong count, because the lines below read the first box.
        ASSERT_EQ(caixas.size(), 1);
        EXPECT_EQ(caixas[0].type, int(Dlg::Warning));
        EXPECT_TRUE(caixas[0].text.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.rotulo))))
            << caixas[0].text.toStdString();
        EXPECT_TRUE(caixas[0].text.contains(QString::fromLatin1(c.valor))) << caixas[0].text.toStdString();
        EXPECT_FALSE(caixas[0].text.contains(QStringLiteral("SQL"))) << caixas[0].text.toStdString();
        // The refusal must close the earlier result and not leave its four rows beside a filter
        // they do not match.
        EXPECT_FALSE(f.QUERY1.isActive());
        EXPECT_EQ(f.gridpesquisa->model()->rowCount(), 0);
        EXPECT_TRUE(f.lblQuant->text().isEmpty());
        EXPECT_TRUE(f.isVisible());
        // Asks the application and not the form, so the window must be active again and the cursor
        // must be back in the refused field.
        EXPECT_EQ(QApplication::focusWidget(), c.campo); // where the value is to be mended

        // Mended, the same dialog searches again.
        c.campo->clear();
        // The supplier gets a valid code and then finds two rows; the date stays blank and so
        // finds all four.
        if (c.campo == f.edcodif)
            QTest::keyClicks(c.campo, QStringLiteral("2"));
        QTest::keyClick(c.campo, Qt::Key_Return);
        // The list was not cleared since the refusal, so a count of 1 means that the corrected
        // search showed no further box.
        EXPECT_EQ(caixas.size(), 1);
        EXPECT_EQ(f.QUERY1.recordCount(), c.campo == f.edcodif ? 2 : 4);
        // Leaves the form without filters for the next case, which starts by expecting four rows.
        f.edcodif->clear();
    }
}

// A search the database refuses is one box for the list and its totals, in Portuguese, the engine's
// text as its detail.
TEST_F(LocalizaEmpenhoTest, ASearchTheDatabaseRefusesIsOneBoxInPortugueseOffscreen)
{
    mainModule(2021);
    TfrmlocalizaEmpenho f;
    f.show();
    // The table is dropped only after the form was built and shown, so it is the search that meets
    // the missing table and not the opening of the dialog.
    base.connection().exec(QStringLiteral("DROP TABLE DESPESAD"));
    QList<DialogRequest> caixas;
    ScopedDialogAnswerer resposta([&](const DialogRequest &r) {
        caixas << r;
        return int(Dlg::ResultOk);
    });
    QTest::keyClick(f.edemp, Qt::Key_Return);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].text.startsWith(QStringLiteral("A estrutura da base de dados está desatualizada")))
        << caixas[0].text.toStdString();
    // The engine's English wording must stay out of the message; the next line looks for the
    // table's name in the detail instead.
    EXPECT_FALSE(caixas[0].text.contains(QStringLiteral("unknown"), Qt::CaseInsensitive));
    EXPECT_TRUE(caixas[0].detail.contains(QStringLiteral("DESPESAD"))) << caixas[0].detail.toStdString();
    // A failed search leaves no open query and no total, so nothing on the form can be taken for a
    // result.
    EXPECT_FALSE(f.QUERY1.isActive());
    EXPECT_TRUE(f.lblQuant->text().isEmpty());
    EXPECT_TRUE(f.isVisible());
}

// The history under the grid is the current row's, however the row became current.
TEST_F(LocalizaEmpenhoTest, TheHistoryFollowsTheCurrentRowOffscreen)
{
    mainModule(2021);
    TfrmlocalizaEmpenho f;
    f.resize(1000, 700);
    f.show();
    // The rows need their final geometry, since a mouse click is aimed at one of them further
    // down.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.btnprocuraClick();
    ASSERT_EQ(f.QUERY1.recordCount(), 4);
    // Reads the memo anew at each call, so each expectation sees the state after the step just
    // made.
    const auto historico = [&f] { return f.memoHistorico->toPlainText(); };
    // Finds a button by its exact caption and gives null if there is none. The cast in the last
    // line gives both returns the same type, which the lambda's deduced return type requires.
    const auto botao = [&f](const char *texto) {
        for (QPushButton *b : f.findChildren<QPushButton *>())
            if (b->text() == QLatin1String(texto))
                return b;
        return static_cast<QPushButton *>(nullptr);
    };
    // The rows were inserted in mixed case, and the memo shows them in capitals.
    EXPECT_EQ(historico(), QStringLiteral("MATERIAL DE ESCRITÓRIO")); // the first row after the search
    botao(">")->click();
    EXPECT_EQ(historico(), QStringLiteral("CONSERTO DE VEÍCULO"));
    botao(">|")->click();
    EXPECT_EQ(historico(), QStringLiteral("CAUÇÃO"));
    // From the last row, number 4, one step up leads to number 3. The keyboard takes another path
    // than the buttons, and the history must follow both.
    QTest::keyClick(f.gridpesquisa, Qt::Key_Up);
    EXPECT_EQ(historico(), QStringLiteral("RETENÇÃO"));
    // The rectangle is in the viewport's coordinates, so the click has to be sent to the viewport
    // and not to the grid itself.
    const QRect linha = f.gridpesquisa->visualRect(f.gridpesquisa->model()->index(1, 0));
    QTest::mouseClick(f.gridpesquisa->viewport(), Qt::LeftButton, Qt::NoModifier, linha.center());
    EXPECT_EQ(historico(), QStringLiteral("CONSERTO DE VEÍCULO"));
    // Emitting the header's signal stands in for a click on the first column. The expectation is
    // read from the query's current row, because which commitment comes first depends on the sort.
    Q_EMIT f.gridpesquisa->horizontalHeader()->sectionClicked(0); // a sort goes to the first row
    EXPECT_EQ(historico(), f.QUERY1.value(QStringLiteral("HISTORICO")).toString());
    f.edcodif->setText(QStringLiteral("ABC"));
    // Answers the box that the refused supplier code brings up, which would otherwise wait for a
    // user.
    ScopedDialogAnswerer resposta(int(Dlg::ResultOk));
    f.btnprocuraClick();
    EXPECT_TRUE(historico().isEmpty()); // no row, no history
}

} // namespace

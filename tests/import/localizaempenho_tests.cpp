// The commitment look-up's search on a small set of commitments: each filter alone, types that limit
// the list but not the totals, the paid and dotation-kind rules, supplier parts, order numbers.
#include "import/localizaempenho.h"
#include "import/tfrmlocalizaempenho.h"

#include "db/query.h"
#include "support/datamodulefixture.h"

#include "ui/dbgrid.h"
#include "ui/maskedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LocalizaEmpenhoTest : public ::testing::Test, public fixture::MainDataModule
{
public:
    LocalizaEmpenhoTest()
        : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("import") },
              { QStringLiteral("pcasp") })
    {
        base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "PAPELARIA CENTRAL LTDA" } });
        base.insert("DESFOR", { { "CODIF", 2 }, { "NOME", "OFICINA DO PAPEL" } });
        base.insert("DESDIS", { { "EMPRESA", 1 }, { "FICHA", 10 }, { "EXTRA", "N" }, { "BALCO", "331900" }, { "CODLO", "020100" }, { "CFPRO", "04.122.0001.2001.0000" } });
        base.insert("DESDIS", { { "EMPRESA", 1 }, { "FICHA", 20 }, { "EXTRA", "S" }, { "BALCO", "321100" }, { "CODLO", "020200" } });
        base.insert("DESDIS", { { "EMPRESA", 2 }, { "FICHA", 30 }, { "EXTRA", "S" }, { "BALCO", "218800" }, { "CODLO", "030100" } });
        struct E { int pk; const char *nempg; int ficha; int codif; double vadem, vapag, anula; const char *tipo, *numped, *produ, *tpem; };
        const E empenhos[] = {
            { 1, "1", 10, 1, 100, 100, 0, "PE", "00012/21", "Material de escritório", "OR" },
            { 2, "2", 10, 2, 200, 0, 0, "DJ", nullptr, "Conserto de veículo", "OR" },
            { 3, "3", 20, 1, 50, 20, 30, "PE", nullptr, "Retenção", "OR" },
            { 4, "4", 30, 2, 80, 10, 0, nullptr, nullptr, "Caução", "AD" },
        };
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
        std::function<void(FiltrosEmpenho &)> f;
        QList<int> lista;
        int total;
    };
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
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltrosEmpenho f;
        c.f(f);
        const auto [lista, total] = busca(f);
        EXPECT_EQ(lista, c.lista);
        EXPECT_EQ(total, c.total);
    }
}

TEST(EstiloEmpenhoTest, TheLaterRuleWins)
{
    using LocalizaEmpenho::EstiloLinha;
    EXPECT_EQ(EstiloLinha("S", "321100", "OR", false, "").cor, QStringLiteral("#ff0000"));
    EXPECT_EQ(EstiloLinha("S", "218800", "OR", false, "").cor, QStringLiteral("#000080"));
    EXPECT_EQ(EstiloLinha("S", "218800", "AD", true, "").cor, QStringLiteral("#008000"));
    EXPECT_EQ(EstiloLinha("N", "331900", "AD", false, "").cor, QString());
    EXPECT_EQ(EstiloLinha("S", "321100", "RD", true, "").cor, QStringLiteral("#800080"));
    EXPECT_TRUE(EstiloLinha("N", "331900", "OR", false, "S").negrito);
    EXPECT_FALSE(EstiloLinha("N", "331900", "OR", false, "").negrito);
}

TEST_F(LocalizaEmpenhoTest, OrderNumbersAreCompletedWithTheExercise)
{
    EXPECT_EQ(LocalizaEmpenho::CompletaPedido(QStringLiteral("12   /  "), QStringLiteral("2021")), QStringLiteral("00012/21"));
    EXPECT_EQ(LocalizaEmpenho::CompletaPedido(QStringLiteral("     /21"), QStringLiteral("2021")), QString());
    EXPECT_EQ(LocalizaEmpenho::CompletaPedido(QStringLiteral("00007/20"), QStringLiteral("2021")), QStringLiteral("00007/20"));
    EXPECT_THROW(LocalizaEmpenho::CompletaPedido(QStringLiteral("1A   /  "), QStringLiteral("2021")), std::invalid_argument);
}

TEST_F(LocalizaEmpenhoTest, TheLookUpSearchesShowsTotalsAndClearsTheOneOffFieldsOffscreen)
{
    mainModule(2021);
    TfrmlocalizaEmpenho f;
    ASSERT_EQ(f.LISTAEMP->count(), 2); // the LC 101 kinds the commitments use: PE and DJ
    f.LISTAEMP->findItems(QStringLiteral("PE"), Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    f.edcodif->setText(QStringLiteral("1"));
    f.edemp->setText(QStringLiteral("1"));
    f.EDPEDIDO->setValue(QStringLiteral("12"));
    f.btnprocuraClick();
    EXPECT_EQ(f.EDPEDIDO->Text(), QStringLiteral("00012/21"));
    ASSERT_EQ(f.QUERY1.recordCount(), 1);
    EXPECT_EQ(f.QUERY1.value(QStringLiteral("PKEMP")).toInt(), 1);
    EXPECT_EQ(f.lblQuant->text(), QStringLiteral("1"));
    EXPECT_EQ(f.lblEmpenhado->text(), QStringLiteral("100,00"));
    EXPECT_TRUE(f.edemp->text().isEmpty());
    EXPECT_EQ(f.edcodif->text(), QStringLiteral("1"));

    f.edcodif->clear();
    f.EDPEDIDO->setValue(QString());
    f.btnprocuraClick();
    EXPECT_EQ(f.QUERY1.recordCount(), 2); // PE only
    EXPECT_EQ(f.lblQuant->text(), QStringLiteral("4")); // the totals of every kind
    f.resize(1200, 720);
    EXPECT_FALSE(f.gridpesquisa->grab().isNull()); // the rows paint with their commitment's style
}

// Enter in any filter of a register look-up searches and keeps the dialog open (the default button
// never takes it); Enter in the hits chooses. The commitment look-up opens whole inside 1024x768.
TEST_F(LocalizaEmpenhoTest, EnterInAFilterSearchesAndOnlyEnterInTheHitsChoosesOffscreen)
{
    mainModule(2021);
    {
        TfrmlocalizaEmpenho f;
        f.show();
        // Below a window manager's title bar on a 1024x768 screen.
        EXPECT_LE(f.width(), 1024);
        EXPECT_LE(f.height(), 740);
        EXPECT_LE(f.minimumSizeHint().width(), f.width());
        for (const QPushButton *b : f.findChildren<QPushButton *>())
            EXPECT_LE(b->mapTo(&f, QPoint(b->width(), b->height())).x(), f.width()) << b->text().toStdString();

        QTest::keyClick(f.edemp, Qt::Key_Return); // empty: every commitment
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.QUERY1.recordCount(), 4);
        EXPECT_EQ(f.focusWidget(), f.gridpesquisa);

        QTest::keyClicks(f.edcodif, QStringLiteral("2"));
        QTest::keyClick(f.chpago, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.QUERY1.recordCount(), 2);

        f.gridpesquisa->setCurrentRow(1);
        const int escolhido = f.QUERY1.value(QStringLiteral("PKEMP")).toInt();
        QTest::keyClick(f.gridpesquisa, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.QUERY1.value(QStringLiteral("PKEMP")).toInt(), escolhido);
    }
    {
        TFrmPesqFornecedor f;
        f.show();
        QTest::keyClicks(f.MaskEdit1, QStringLiteral("2"));
        QTest::keyClick(f.MaskEdit1, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.Query1.recordCount(), 1);
    }
}

} // namespace

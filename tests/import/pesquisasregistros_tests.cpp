// The register look-ups of the own-register marking: the supplier and contract searches on a small
// register set, the agreements' computed type, the remembered supplier option, the list dialogs.
#include "import/pesquisasregistros.h"
#include "import/tfrmpesquisasregistros.h"

#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"
#include "ui/dbgrid.h"
#include "ui/evdateedit.h"
#include "ui/maskedit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a new object of this class, so the rows put in by the constructor are the known
// start of every case, and a row inserted inside one test belongs to that test's own arrangement.
// The counts and orders expected below rest on these rows: three suppliers, two contracts and
// three agreements.
class PesquisasTest : public ::testing::Test, public fixture::MainDataModule
{
public:
    PesquisasTest()
        : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("import") },
              { QStringLiteral("pcasp") })
    {
        // The members are already built when the constructor's body runs, so the folder exists
        // here. The variable is set before the main module is made, and a new folder each time
        // keeps one test's remembered supplier option out of the next.
        qputenv("TRESKA_CONFIG_DIR", m_config.path().toUtf8());
        base.insert("CADCLI", { { "MEXER", "2024" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" } });
        base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.1" } });
        plano.insert("VERSAO", { { "VERSAO", 2120 } });
        // The supplier rows are made to tell the searched fields apart. Only 12 has a NOME that
        // begins with PAPEL, 120 has the word further in, and NOM_FANT begins with it for 12 and
        // 7. By NOME the order is 7, 120, 12, which differs from the order of the codes.
        base.insert("DESFOR", { { "CODIF", 12 }, { "NOME", "PAPELARIA CENTRAL" }, { "NOM_FANT", "PAPEL & CIA" }, { "INSMF", "12.345.678/0001-95" } });
        base.insert("DESFOR", { { "CODIF", 120 }, { "NOME", "OFICINA DO PAPEL" }, { "NOM_FANT", "OFICINA" }, { "INSMF", "123.456.789-09" } });
        base.insert("DESFOR", { { "CODIF", 7 }, { "NOME", "ARMAZÉM" }, { "NOM_FANT", "PAPELÃO" }, { "INSMF", "98.765.432/0001-10" } });
        // Both contracts share the signing date and only the first has a publication date, so
        // adding that date to a search must drop 0013/24.
        base.insert("CONTRATOS", { { "CODIGO", "0012/24" }, { "DTASSI", QDate(2024, 1, 10) }, { "DTPUBL", QDate(2024, 1, 12) }, { "OBJETO", "OBRA;PRACA" } });
        base.insert("CONTRATOS", { { "CODIGO", "0013/24" }, { "DTASSI", QDate(2024, 1, 10) }, { "OBJETO", "MERENDA" } });
        // The three agreements cover a type above three, a type of exactly three and no type at
        // all. Only the first names a supplier.
        base.insert("CADCONV", { { "CONVENIO", 1 }, { "TIPO", "4" }, { "CODIF", 12 }, { "VALOR", 10.0 } });
        base.insert("CADCONV", { { "CONVENIO", 2 }, { "TIPO", "3" } });
        base.insert("CADCONV", { { "CONVENIO", 3 } });
        mainModule(2024);
    }
    ~PesquisasTest() override
    {
        // The module belongs to a base class, so left alone it would outlive m_config, a member of
        // this class. Dropping it here ends it while its folder and the variable still stand.
        m_dm.reset();
        qunsetenv("TRESKA_CONFIG_DIR");
    }
    // Runs a search as built, with its SQL and parameters, against the test database and returns
    // one column in the order of the result. Values are trimmed, so padding in a column does not
    // count as a difference.
    QStringList codigos(const ConsultaPesquisa &c, const char *campo)
    {
        ClientDataSet d(&DM->Conexao);
        d.load(DM->Conexao, c.sql, c.parametros);
        QStringList r;
        for (d.first(); !d.eof(); d.next())
            r << d.value(QLatin1String(campo)).toString().trimmed();
        return r;
    }
    QTemporaryDir m_config;
};

TEST_F(PesquisasTest, SupplierSearchesByOptionAndMatch)
{
    struct Caso
    {
        // 0 seeks the code, 1 NOME, 2 NOM_FANT and 3 INSMF.
        int opcao;
        bool contem;
        QString texto;
        // The order counts too: rows come by NOME whatever field is sought, so "12%" gives 120
        // (OFICINA DO PAPEL) before 12 (PAPELARIA CENTRAL).
        QStringList esperado;
    };
    // In the last case the quotes are plain text to look for. No name holds them, so the list is
    // empty; if they became part of the SQL, the condition could match every supplier.
    const std::vector<Caso> casos {
        { 0, false, QStringLiteral("12"), { "12" } },          // the code as a pattern, no wildcard
        { 0, false, QStringLiteral("12%"), { "120", "12" } },
        { 1, false, QStringLiteral("papel"), { "12" } },       // begins, case ignored
        { 1, true, QStringLiteral("papel"), { "120", "12" } }, // contains
        { 2, false, QStringLiteral("PAPEL"), { "7", "12" } }, // by name
        { 3, false, QStringLiteral("12."), { "12" } },
        { 3, true, QStringLiteral("456"), { "120" } },
        { 3, false, QStringLiteral("12.345.678/0001-95"), { "12" } }, // as long as the column: the pattern is longer
        { 1, false, QStringLiteral("   "), { "7", "120", "12" } }, // blank: every supplier by name
        { 1, true, QStringLiteral("' OR ''='"), {} },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(codigos(PesquisasRegistros::Fornecedores(c.opcao, c.contem, c.texto), "CODIGO"), c.esperado);
    }
}

TEST_F(PesquisasTest, ContractSearchCases)
{
    struct Caso
    {
        QString numero;
        // A null date leaves its condition out, and the dates given must all match: 10 January
        // alone finds both contracts, and with 12 January as publication only 0012/24 is left.
        QDate assinatura, publicacao;
        QString objeto;
        QStringList esperado;
    };
    // The first case is what an empty masked field holds, blanks around the slash, and it must
    // count as no number typed.
    const std::vector<Caso> casos {
        { QStringLiteral("    /  "), {}, {}, {}, { "0012/24", "0013/24" } },
        { QStringLiteral("0012/24"), {}, {}, {}, { "0012/24" } },
        { {}, QDate(2024, 1, 10), {}, {}, { "0012/24", "0013/24" } },
        { {}, QDate(2024, 1, 10), QDate(2024, 1, 12), {}, { "0012/24" } },
        { {}, {}, {}, QStringLiteral(";PRACA"), { "0012/24" } },
        { {}, {}, {}, QStringLiteral("PRACA"), {} },     // the whole object, unless wildcards are typed
        { {}, {}, {}, QStringLiteral("MER%"), { "0013/24" } },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.numero + c.objeto).toStdString());
        QStringList r = codigos(PesquisasRegistros::Contratos(c.numero, c.assinatura, c.publicacao, c.objeto), "CODIGO");
        // Sorted here because this test checks which contracts are found, not their order.
        r.sort();
        EXPECT_EQ(r, c.esperado);
    }
}

TEST_F(PesquisasTest, AgreementTypeIsReceivedAboveThree)
{
    // The limit itself, 3, is still CONCEDIDO, and so is a null type; text that is no number
    // throws instead of falling into either group.
    EXPECT_EQ(PesquisasRegistros::TipoConvenio(QStringLiteral("4")), QStringLiteral("RECEBIDO"));
    EXPECT_EQ(PesquisasRegistros::TipoConvenio(QStringLiteral("3")), QStringLiteral("CONCEDIDO"));
    EXPECT_EQ(PesquisasRegistros::TipoConvenio(QVariant()), QStringLiteral("CONCEDIDO"));
    EXPECT_THROW(PesquisasRegistros::TipoConvenio(QStringLiteral("X")), std::invalid_argument);

    // The same rule seen through the list form, whose query is open once the form is shown. The
    // first row is the agreement of type 4, and its supplier name comes from code 12.
    TFrmlocalizaConvenio f;
    f.show();
    ASSERT_EQ(f.query1.recordCount(), 3);
    f.query1.first();
    EXPECT_EQ(f.query1.value(QStringLiteral("TIPO_R_C")).toString(), QStringLiteral("RECEBIDO"));
    EXPECT_EQ(f.query1.value(QStringLiteral("NOMEFOR")).toString(), QStringLiteral("PAPELARIA CENTRAL"));
    f.close();
}

TEST_F(PesquisasTest, TheSupplierLookUpRemembersItsOptionOffscreen)
{
    {
        TFrmPesqFornecedor f;
        EXPECT_EQ(f.RadioGroup1->checkedId(), 0);
        EXPECT_FALSE(f.RadioGroup2Caixa->isEnabled());
        // A click, as the user would make it, so that whatever the form ties to the choice runs:
        // the begins/contains box opens for a name but stays closed for the code.
        f.RadioGroup1->button(2)->click();
        EXPECT_TRUE(f.RadioGroup2Caixa->isEnabled());
        f.MaskEdit1->setText(QStringLiteral("papel"));
        f.BitBtn3Click();
        // Option 2 finds PAPEL & CIA and PAPELÃO from the lower-case text.
        EXPECT_EQ(f.Query1.recordCount(), 2);
        // Whatever field is sought, the list is by name and that column's title carries the marker.
        QAbstractItemModel *m = f.gridpesquisa->model();
        QStringList marcadas;
        for (int i = 0; i < m->columnCount(); ++i)
            if (!m->headerData(i, Qt::Horizontal, Qt::DecorationRole).isNull())
                marcadas << m->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(marcadas, QStringList { QStringLiteral("Razão Social") });
    }
    // The first form is gone by now, so the 2 can only come from what was stored, and the box that
    // depends on it must be open from the start.
    TFrmPesqFornecedor outra;
    EXPECT_EQ(outra.RadioGroup1->checkedId(), 2);
    EXPECT_TRUE(outra.RadioGroup2Caixa->isEnabled());
}

// A long company name shows whole: its column grows with what it holds, within reason.
TEST_F(PesquisasTest, TheSupplierLookUpShowsLongNamesWholeOffscreen)
{
    base.insert("DESFOR", { { "CODIF", 30 }, { "NOME", "COMERCIAL DE PAPEIS E SUPRIMENTOS DE ESCRITORIO LTDA" }, { "NOM_FANT", "PAPEIS" },
                              { "INSMF", "11.222.333/0001-81" } });
    TFrmPesqFornecedor f;
    f.show();
    f.RadioGroup1->button(2)->click();
    f.MaskEdit1->setText(QStringLiteral("PAPEIS"));
    f.BitBtn3Click();
    ASSERT_GE(f.Query1.recordCount(), 1);
    QAbstractItemModel *m = f.gridpesquisa->model();
    // The column is found by its title, so the test does not depend on the column order.
    int nome = -1;
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->headerData(i, Qt::Horizontal).toString() == QStringLiteral("Razão Social"))
            nome = i;
    ASSERT_GE(nome, 0);
    int larga = 0;
    for (int r = 0; r < m->rowCount(); ++r)
        larga = qMax(larga, f.gridpesquisa->fontMetrics().horizontalAdvance(m->index(r, nome).data().toString()));
    // Strictly wider than the longest text, since a cell also needs room for its margins.
    EXPECT_GT(f.gridpesquisa->columnWidth(nome), larga);
}

TEST_F(PesquisasTest, TheContractLookUpCountsAndAmendmentListsOpenWhenShownOffscreen)
{
    TfrmPesqContratos c;
    EXPECT_EQ(c.lblCount->text(), QStringLiteral("Registros Encontratos: 0"));
    c.btnProcurarClick();
    EXPECT_EQ(c.lblCount->text(), QStringLiteral("Registros Encontrados: 2"));

    // Contract and date run opposite ways: 0012/24 has the later date. The list must open with
    // 0012/24, and a sort by date must bring 0013/24's 1 February to the top.
    base.insert("CONTRATOSADITAMENTO", { { "CODIGO", 1 }, { "CONTRATO", "0013/24" }, { "DTLAN", QDate(2024, 2, 1) } });
    base.insert("CONTRATOSADITAMENTO", { { "CODIGO", 2 }, { "CONTRATO", "0012/24" }, { "DTLAN", QDate(2024, 3, 1) } });
    TFrmLocalizaContratoAditamento a;
    a.show();
    ASSERT_EQ(a.query1.recordCount(), 2);
    EXPECT_EQ(a.query1.value(QStringLiteral("CONTRATO")).toString(), QStringLiteral("0012/24"));
    // The same title twice keeps the ascending order.
    for (int vez = 0; vez < 2; ++vez) {
        // The header's signal is sent directly, with no mouse. If a second click reversed the
        // order, the second pass would find 1 March first.
        Q_EMIT a.gridpesquisa->horizontalHeader()->sectionClicked(1);
        a.query1.first();
        EXPECT_EQ(a.query1.value(QStringLiteral("DTLAN")).toDate(), QDate(2024, 2, 1));
    }
    a.close();
}

// The supplier look-up's status bar tells the current row, however it became current.
TEST_F(PesquisasTest, TheSupplierStatusFollowsTheCurrentRowOffscreen)
{
    base.insert("DESFOR", { { "CODIF", 8 }, { "NOME", "BAZAR" } });
    TFrmPesqFornecedor f;
    f.resize(900, 520);
    f.show();
    // The mouse click further down needs real cell positions, so the window must be up and laid
    // out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.BitBtn3Click(); // a blank text: every supplier
    ASSERT_EQ(f.Query1.recordCount(), 4);
    const auto status = [&f] { return f.StatusBar->currentMessage(); };
    EXPECT_EQ(status(), QStringLiteral(" Registro 1 de 4"));
    const auto botao = [&f](const char *texto) {
        for (QPushButton *b : f.findChildren<QPushButton *>())
            if (b->text() == QLatin1String(texto))
                return b;
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<QPushButton *>(nullptr);
    };
    botao(">")->click();
    EXPECT_EQ(status(), QStringLiteral(" Registro 2 de 4"));
    const QRect linha = f.gridpesquisa->visualRect(f.gridpesquisa->model()->index(3, 0));
    // Cell rectangles are relative to the viewport, so the click goes there, while keys go to the
    // grid. Model row 3 counts from zero and is record 4, from which Up leads to 3.
    QTest::mouseClick(f.gridpesquisa->viewport(), Qt::LeftButton, Qt::NoModifier, linha.center());
    EXPECT_EQ(status(), QStringLiteral(" Registro 4 de 4"));
    QTest::keyClick(f.gridpesquisa, Qt::Key_Up);
    EXPECT_EQ(status(), QStringLiteral(" Registro 3 de 4"));
    botao("|<")->click();
    EXPECT_EQ(status(), QStringLiteral(" Registro 1 de 4"));
    botao(">|")->click();
    EXPECT_EQ(status(), QStringLiteral(" Registro 4 de 4"));
}

// A contract date typed that is no date stops the search with one box naming the field; it does not
// list every contract as if the field were blank.
TEST_F(PesquisasTest, AContractDateThatIsNoDateIsRefusedBeforeAnyQueryOffscreen)
{
    QList<DialogRequest> caixas;
    // Answers each box with OK and keeps it for the checks, so no box waits for a user. It is
    // declared after the list it fills and so ends before it.
    ScopedDialogAnswerer resposta([&](const DialogRequest &r) {
        caixas << r;
        return int(Dlg::ResultOk);
    });
    TfrmPesqContratos c;
    c.show();
    c.edtDtPub->setValue(QStringLiteral("31/02/2024"));
    c.btnProcurarClick();
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].text.contains(QStringLiteral("\"Dt. Publicação\"")))
        << caixas[0].text.toStdString();
    EXPECT_TRUE(caixas[0].text.contains(QStringLiteral("31/02/2024")));
    // The query was never opened, which tells a refused search from one that ran and found
    // nothing.
    EXPECT_FALSE(c.cdsContratos.isActive());
    EXPECT_EQ(c.lblCount->text(), QStringLiteral("Registros Encontrados: 0"));

    // The same form must work again once the date is right: 12 January is the publication date of
    // 0012/24 alone, and the count of boxes stays at one.
    c.edtDtPub->setValue(QStringLiteral("12/01/2024"));
    c.btnProcurarClick();
    EXPECT_EQ(caixas.size(), 1);
    EXPECT_EQ(c.lblCount->text(), QStringLiteral("Registros Encontrados: 1"));
}

} // namespace

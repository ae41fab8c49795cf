// The stored-months dialog offscreen: the months shown, the Sim/Não cells, an incomplete answer, the
// procedure and the stored mark for the confirmed months, a failing procedure; the fund look-up.
#include "mensaistestbase.h"

#include "monthly/generator/tformbase.h"
#include "monthly/generator/tfrmarmazenado.h"
#include "monthly/generator/tfrmlocfundoinvest.h"

#include "ui/dbgrid.h"

#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The background drawn in a cell of the grid, away from any text or mark.
QColor fundo(TDBGrid *grade, int linha, int coluna)
{
    // A fixed size makes the layout the same for every caller; dropping the selection and the
    // current cell keeps their highlight out of the sampled colour.
    grade->resize(700, 300);
    grade->clearSelection();
    grade->setCurrentIndex(QModelIndex());
    // A wide font may put the cell beyond the viewport: brought into view first, sampled inside it.
    const QModelIndex celula = grade->model()->index(linha, coluna);
    grade->scrollTo(celula);
    const QImage imagem = grade->viewport()->grab().toImage();
    // Clipped to the viewport, as a cell may be visible in part and a pixel outside the image has
    // no colour to read.
    const QRect r = grade->visualRect(celula) & grade->viewport()->rect();
    // EXPECT and not ASSERT, because the fatal form needs a function returning void.
    EXPECT_FALSE(r.isEmpty()) << "cell " << linha << "," << coluna << " is not on screen";
    // right() and bottom() are the last pixels inside the rectangle, so this point is two pixels
    // in from the corner: in a cell spanning x from 0 to 99 it reads x = 97.
    return imagem.pixelColor(r.right() - 2, r.bottom() - 2);
}

// Seeds months, movements and a lock date, then opens the dialog for month 05, so each test starts
// with two months listed: January already answered Não and February unanswered.
class ArmazenadoTest : public MensaisTest
{
public:
    ArmazenadoTest()
    {
        base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "01" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
                { "ARMAZENADO", "N" } });
        base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "02" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" } });
        // January of a second entity, with another TIPO: it shares the list line of entity 1's
        // January, so one answer there covers both rows.
        base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 2 }, { "MES", "01" }, { "EXERC", "2024" }, { "TIPO", "CORRENTE" },
                { "ARMAZENADO", "N" } });
        // The dialog's own month, which must stay out of a list of earlier ones.
        base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
                { "ARMAZENADO", "N" } });
        // One January debit for each entity, without a nature; the February credit that follows
        // belongs to entity 1 alone.
        for (int ug : { 1, 2 })
            base.insert("CONDIA_TCE",
                { { "PKCONDIA", 0 }, { "UG", ug }, { "IE", 10 }, { "DATAE", QDate(2024, 1, 15) },
                    { "DEBIT", 10 } });
        base.insert("CONDIA_TCE",
            { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 10 }, { "DATAE", QDate(2024, 2, 15) },
                { "CREDI", 10 } });
        // The tests that confirm months compare the lock with this date afterwards, to see that it
        // is back in place.
        base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '31.03.2024'");
        dm();
        dialogo.AMES = QStringLiteral("05");
        dialogo.ACODTRESKA = QStringLiteral("10");
        // Comes last, once the rows, the month and the court code are there for the list to be
        // built from.
        dialogo.FormShow();
    }

    // Takes a row counted from 0, while setRecNo counts from 1, and moves the dataset's cursor
    // there. The two letters after the bar are SIM and NAO, so "NS" reads as answered Não.
    QString linha(int n)
    {
        dialogo.CdsD.setRecNo(n + 1);
        return dialogo.CdsD.value("MESREF").toString() + QLatin1Char('|')
            + dialogo.CdsD.value("SIM").toString() + dialogo.CdsD.value("NAO").toString();
    }

    // A member is built before the constructor's body runs, so the dialog exists before the rows
    // do and gets its list through FormShow().
    TFrmArmazenado dialogo;
};

} // namespace

TEST_F(ArmazenadoTest, ShowsTheEarlierMonthsOfTheCourtCode)
{
    // Four DESCRITOR rows give two lines: the two Januaries merge and May is left out.
    ASSERT_EQ(dialogo.CdsD.recordCount(), 2);
    // A stored "N" arrives as an answer of Não, while February, inserted without ARMAZENADO, has
    // neither cell marked.
    EXPECT_EQ(linha(0), QStringLiteral("01 - Janeiro|NS"));
    EXPECT_EQ(linha(1), QStringLiteral("02 - Fevereiro|NN"));
}

TEST_F(ArmazenadoTest, CellsToggleAndAnEmptyAnswerKeepsTheDialogOpen)
{
    dialogo.DBGrid3CellClick(0, QStringLiteral("SIM"));
    EXPECT_EQ(linha(0), QStringLiteral("01 - Janeiro|SN"));
    // A second click on a marked cell clears it without marking the other one, which gives back
    // the unanswered "NN".
    dialogo.DBGrid3CellClick(0, QStringLiteral("SIM"));
    EXPECT_EQ(linha(0), QStringLiteral("01 - Janeiro|NN"));
    dialogo.DBGrid3CellClick(0, QStringLiteral("NAO"));
    EXPECT_EQ(linha(0), QStringLiteral("01 - Janeiro|NS"));
    // January is answered by now, but February is still "NN", and one open month is enough to
    // refuse the whole confirmation.
    dialogo.BtnOkClick();
    EXPECT_EQ(textos().last(), QStringLiteral("Marque \"Sim\" ou \"Não\" para os meses já gerados.!!!"));
    EXPECT_EQ(dialogo.result(), 0);
    EXPECT_EQ(base.count("DESCRITOR", "ARMAZENADO = 'S'"), 0);
}

TEST_F(ArmazenadoTest, ConfirmedMonthsGetTheirNaturesAndTheStoredMark)
{
    dialogo.DBGrid3CellClick(0, QStringLiteral("SIM"));
    dialogo.DBGrid3CellClick(1, QStringLiteral("NAO"));
    dialogo.BtnOkClick();
    EXPECT_EQ(dialogo.result(), int(QDialog::Accepted));
    // Both entities' January debits, although the month was confirmed by a single click.
    EXPECT_EQ(base.count("CONDIA_TCE", "EXTRACT(MONTH FROM DATAE) = 1 AND NATCONTRAPARTIDA = 'D'"), 2);
    // A month answered Não is not handed to the procedure, so its movement keeps a null nature.
    EXPECT_EQ(base.count("CONDIA_TCE", "EXTRACT(MONTH FROM DATAE) = 2 AND NATCONTRAPARTIDA IS NULL"), 1);
    EXPECT_EQ(base.count("DESCRITOR", "MES = '01' AND ARMAZENADO = 'S'"), 2);
    EXPECT_EQ(base.count("DESCRITOR", "MES = '02' AND ARMAZENADO = 'S'"), 0);
    EXPECT_EQ(travaDe(1), QStringLiteral("31.03.2024"));
    EXPECT_EQ(travaDe(2), QStringLiteral("31.03.2024"));
}

TEST_F(ArmazenadoTest, AFailingProcedureRestoresTheLockAndMarksNothingStored)
{
    // This row makes the procedure fail for entity 2, after entity 1 has gone through.
    base.insert("NATCONTRAPARTIDA_FALHA", { { "EMPRESA", 2 } });
    dialogo.DBGrid3CellClick(0, QStringLiteral("SIM"));
    dialogo.DBGrid3CellClick(1, QStringLiteral("SIM"));
    dialogo.BtnOkClick();
    EXPECT_NE(dialogo.result(), int(QDialog::Accepted));
    // What was finished before the failure stays: entity 1's January is marked although the
    // confirmation as a whole did not succeed.
    EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 1 AND MES = '01' AND ARMAZENADO = 'S'"), 1);
    EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 2 AND ARMAZENADO = 'S'"), 0);
    EXPECT_EQ(base.count("DESCRITOR", "MES = '02' AND ARMAZENADO = 'S'"), 0); // the confirmation ended
    // The lock has to return on the failing path too, for the very entity whose procedure failed.
    EXPECT_EQ(travaDe(2), QStringLiteral("31.03.2024"));
    EXPECT_FALSE(DialogService::history().isEmpty());
}

TEST_F(MensaisTest, FundLookUpFiltersByNameAndEntity)
{
    dm();
    base.insert("TABFUNDOINVEST",
        { { "CODFI", 1 }, { "EMPRESA", 1 }, { "COD_TCE", 7 }, { "CNPJ", "11.222.333/0001-81" },
            { "NOMEFUNDO", "RENDA FIXA IMA-B" } });
    base.insert("TABFUNDOINVEST",
        { { "CODFI", 2 }, { "EMPRESA", 2 }, { "COD_TCE", 8 }, { "NOMEFUNDO", "RENDA FIXA DI" } });
    base.insert(
        "TABFUNDOINVEST", { { "CODFI", 3 }, { "EMPRESA", 1 }, { "COD_TCE", 9 }, { "NOMEFUNDO", "AÇÕES" } });
    TFrmLocFundoInvest f;
    f.FormShow();
    // With no filter typed, the funds of both entities are listed.
    EXPECT_EQ(f.CdsLista.recordCount(), 3);
    EXPECT_EQ(f.CODFI().toInt(), 3); // ordered by name
    f.EdNomeFundo->setText(QStringLiteral("RENDA"));
    f.EdEmpresa->setText(QStringLiteral("1"));
    f.BtnProcuraClick();
    // The name alone fits funds 1 and 2; the entity leaves fund 1.
    ASSERT_EQ(f.CdsLista.recordCount(), 1);
    EXPECT_EQ(f.CODFI().toInt(), 1);
    f.EdNomeFundo->setText(QStringLiteral("renda"));
    f.BtnProcuraClick();
    EXPECT_EQ(f.CdsLista.recordCount(), 0); // the case as typed
    // On an empty list the code is an invalid QVariant, which callers can tell from a code of 0.
    EXPECT_FALSE(f.CODFI().isValid());
    // The filters add up, so the name and the entity are emptied before the CNPJ is tried alone.
    f.EdNomeFundo->clear();
    f.EdEmpresa->clear();
    f.EdCNPJ->setText(QStringLiteral("11.222.333/0001-81"));
    f.BtnProcuraClick();
    EXPECT_EQ(f.CdsLista.recordCount(), 1);
    int pesquisas = 0;
    // Stands in for the entity search, which would otherwise need a user; the counter shows how
    // often leaving the field calls it.
    f.pesquisaEmpresa = [&pesquisas]() -> std::optional<int> {
        ++pesquisas;
        return 2;
    };
    f.EdEmpresa->setText(QStringLiteral("77"));
    f.EdEmpresaExit();
    EXPECT_EQ(pesquisas, 1);
    // The entity chosen in the search replaces the typed 77.
    EXPECT_EQ(f.EdEmpresa->text(), QStringLiteral("2"));
}

TEST_F(ArmazenadoTest, RowsAndTheSimNaoCellsTakeTheListColours)
{
    // The month column and both check box columns, since cells that draw a box could paint a
    // background of their own.
    for (int coluna : { 0, 1, 2 }) {
        SCOPED_TRACE(coluna);
        EXPECT_EQ(fundo(dialogo.DBGrid3, 0, coluna), TDBGrid::corLinhaImpar());
        EXPECT_EQ(fundo(dialogo.DBGrid3, 1, coluna), TDBGrid::corLinhaPar());
    }
}

// The Sim and Não cells show their check box only: an empty box holds nothing but the cell's
// background, not the "N" the cell stores, and nothing is drawn beside a box.
TEST_F(ArmazenadoTest, TheSimNaoCellsDrawNoTextUnderTheirBox)
{
    TDBGrid *grade = dialogo.DBGrid3;
    int vazias = 0;
    for (int coluna : { 1, 2 }) {
        for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
            SCOPED_TRACE(std::to_string(coluna) + "," + std::to_string(linha));
            // Taken before the image below: fundo() also resizes the grid, clears the selection
            // and scrolls to the cell, and the grab relies on that state.
            const QColor cor = fundo(grade, linha, coluna);
            const QModelIndex celula = grade->model()->index(linha, coluna);
            const QImage imagem = grade->viewport()->grab().toImage();
            const QRect r = grade->visualRect(celula) & grade->viewport()->rect();
            // Whatever is not "S" counts as empty, a stored "N" as well as a missing value.
            const bool vazia = celula.data().toString() != QLatin1String("S");
            vazias += vazia;
            int outros = 0;
            for (int x = r.left() + 1; x < r.right() - 1; ++x) {
                for (int y = r.top() + 1; y < r.bottom() - 1; ++y) {
                    // The area set aside for the box, edges included: x from left + 5 to left +
                    // 19, down to top + 15.
                    const bool moldura = x >= r.left() + 5 && x <= r.left() + 19 && y <= r.top() + 15;
                    // The same area without its outline. In a cell starting at x = 100, 105 and
                    // 119 are outline and 106 to 118 are inside.
                    const bool dentro = x > r.left() + 5 && x < r.left() + 19 && y > r.top() + 1 && y < r.top() + 15;
                    // Pixels outside the box must match the background; inside it they must do so
                    // when it is empty. The outline, and the inside of a marked box, may differ.
                    if ((!moldura || (dentro && vazia)) && imagem.pixelColor(x, y) != cor)
                        ++outros;
                }
            }
            EXPECT_EQ(outros, 0);
        }
    }
    // Without one empty box the inside of a box would go unchecked and the test would pass for
    // nothing.
    EXPECT_GT(vazias, 0);
}

TEST_F(MensaisTest, FundLookUpRowsTakeTheListColours)
{
    dm();
    for (int codfi : { 1, 2 })
        base.insert("TABFUNDOINVEST",
            { { "CODFI", codfi }, { "EMPRESA", 1 }, { "COD_TCE", codfi }, { "NOMEFUNDO", "FUNDO" } });
    TFrmLocFundoInvest f;
    f.FormShow();
    EXPECT_EQ(fundo(f.DBGrid1, 0, 4), TDBGrid::corLinhaImpar());
    EXPECT_EQ(fundo(f.DBGrid1, 1, 4), TDBGrid::corLinhaPar());
}

TEST(FormBase, ExitClosesTheForm)
{
    TFormBase f;
    f.show();
    // isHidden() is true for a widget hidden on its own account, not for one whose window is
    // merely closed, so this holds with the form on screen.
    EXPECT_TRUE(f.PnSair->isHidden());
    f.BtnSair->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
}

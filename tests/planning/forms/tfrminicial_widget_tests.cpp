// The planning form offscreen: the package kind switches the items, the re-send button follows its
// item, and a run from the form writes the files and shows its rows.
#include "planning/generator/geradortest.h"

#include "planning/forms/tfrminicial.h"
#include "planning/generator/execucaoplanejamento.h"
#include "report/relatorioerros.h"
#include "shell/configuracao.h"
#include "shell/tdm.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Prepares the run's configuration before the data module is created, then lets each test build
// its own form. The tests choose a package kind first, because the items depend on it, then check
// items and start the run with the button. Results are read from the form's widgets and from the
// output folder, which the runs of one test share.
class FrmInicialWidgetTest : public GeradorPlanejamentoTest
{
protected:
    FrmInicialWidgetTest()
    {
        configuraRun();
        dm();
    }
    // Changing the check state makes the list report the change just as a click would, so the
    // form's handler runs.
    static void marca(Tfrminicial &f, int item, bool sim = true)
    {
        f.RzCheckList1->item(item)->setCheckState(sim ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(FrmInicialWidgetTest, ThePackageKindSwitchesTheItems)
{
    Tfrminicial f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Peças do Planejamento"));
    // The form opens with no kind chosen, which is why the first check mark below leads to a
    // message.
    EXPECT_EQ(f.COMBOTIPO->currentIndex(), -1);
    marca(f, ItemPlanejamento::Cadastro);
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().text, QStringLiteral("Especifique primeiramente o tipo de pacote!"));

    f.COMBOTIPO->setCurrentIndex(0);
    QListWidgetItem *ppa = f.RzCheckList1->item(ItemPlanejamento::PPA);
    EXPECT_EQ(ppa->text(), QStringLiteral("PPA (Arquivo Inicial não é necessário para 2021)"));
    EXPECT_FALSE(ppa->flags() & Qt::ItemIsEnabled);
    // The mark tried before a kind was chosen must not remain, or the run would include an item
    // that was never accepted.
    EXPECT_EQ(f.RzCheckList1->item(ItemPlanejamento::Cadastro)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(f.panel_mes->isHidden());

    // The pointer to the PPA item is still used after the change, so the form has to alter its
    // items in place; rebuilding the list would leave the pointer dangling.
    f.COMBOTIPO->setCurrentIndex(1);
    EXPECT_EQ(ppa->text(), QStringLiteral("PPA"));
    EXPECT_TRUE(ppa->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(f.panel_mes->isHidden());

    marca(f, ItemPlanejamento::Reenvio);
    EXPECT_FALSE(f.PREENVIO->isHidden());
    // Unchecking must hide the button again, so its visibility follows the item in both
    // directions.
    marca(f, ItemPlanejamento::Reenvio, false);
    EXPECT_TRUE(f.PREENVIO->isHidden());
}

TEST_F(FrmInicialWidgetTest, ARunFromTheFormWritesTheCheckedFiles)
{
    Tfrminicial f;
    f.COMBOTIPO->setCurrentIndex(1);
    // Index 1 is the second period and shows up as 02QUAD in both file names.
    f.RzMes->setCurrentIndex(1);
    marca(f, ItemPlanejamento::Cadastro);
    marca(f, ItemPlanejamento::PPA);
    f.btngerar->click();
    // Hidden files are counted too, so a leftover working file would make the total differ from 2.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_02QUAD.XML"))));
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("TRESKA_PPA_ATUALIZADO_2021_02QUAD_A.XML"))));
    EXPECT_GT(f.lstArqs->topLevelItemCount(), 5);
    EXPECT_EQ(f.lstArqs->topLevelItem(0)->text(2), QStringLiteral("Descritor"));
    // The two buttons swap places during a run; afterwards the start button must be back and the
    // cancel button gone.
    EXPECT_FALSE(f.btngerar->isHidden());
    EXPECT_TRUE(f.BtnCancelar->isHidden());
    // The plan's findings are in the memo and its tab is shown.
    EXPECT_FALSE(f.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(f.RzPageControl1->currentIndex(), 1);
}

// Item 2 alone with no goals and no debts: the memo starts with the two empty lines that head the
// debts' finding, on the tab and in the printed report. A change of package kind, either way, empties
// the log of the other kind's run.
TEST_F(FrmInicialWidgetTest, TheMemoKeepsItsLeadingEmptyLinesAndAKindChangeEmptiesTheLog)
{
    moduloPpa(true);
    // Emptying both tables makes the debts' finding certain and the first one in the memo.
    exec(QStringLiteral("DELETE FROM LDO_META"));
    exec(QStringLiteral("DELETE FROM LDO_TRESKA"));
    Tfrminicial f;
    // What "empty" means for the log: no rows in the tree, no text in the memo and no current file
    // name.
    const auto vazio = [&f] {
        EXPECT_EQ(f.lstArqs->topLevelItemCount(), 0);
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(f.lblarqatu->text().isEmpty());
    };
    // On the first pass the log is empty because the form is new. The second pass is the real
    // check, since it switches from kind 0 to kind 1 after a run.
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        f.COMBOTIPO->setCurrentIndex(tipo);
        vazio();
        f.RzMes->setCurrentIndex(0);
        marca(f, ItemPlanejamento::LDO);
        f.btngerar->click();
        // Both kinds write to the same folder, so the first run leaves 1 file and the second
        // brings the total to 2.
        ASSERT_EQ(QDir(pasta.path()).entryList({ QStringLiteral("TRESKA_LDO_*") }, QDir::Files).size(), tipo + 1);
        // The split keeps empty parts, without which the two leading lines would be lost before
        // they could be checked.
        const QStringList linhas = f.Memo1->toPlainText().split(u'\n');
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas.mid(0, 2), (QStringList{QString(), QString()}));
        EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("ERRO INDICATIVO: MODULO LDO: INFORMAÇÕES DA DIVIDA"))) << linhas[2].toStdString();
        const std::unique_ptr<RelatorioErros> relatorio = f.relatorioErros();
        const TableDataSource &fonte = relatorio->fonte();
        // The report needs one row per memo line, with the empty ones included, so the finding
        // stands in its third row as it does in the memo.
        ASSERT_EQ(fonte.rowCount(), linhas.size());
        EXPECT_EQ(fonte.text(0, QStringLiteral("LINHA")), QString());
        EXPECT_EQ(fonte.text(1, QStringLiteral("LINHA")), QString());
        EXPECT_EQ(fonte.text(2, QStringLiteral("LINHA")), linhas[2]);
        EXPECT_GT(f.lstArqs->topLevelItemCount(), 0);
        EXPECT_FALSE(f.lblarqatu->text().isEmpty());
    }
    // Covers the opposite direction, from kind 1 back to kind 0, which the loop doesn't reach.
    f.COMBOTIPO->setCurrentIndex(0);
    vazio();
}

} // namespace

// The monthly form offscreen: which documents can be ticked for each package type, month and exercise,
// the pension boxes, the entity field, the controls locked during a run, and the form opened from the
// main window's movements button on the demo data.
#include "mensaistestbase.h"

#include "app/modulosaplicacao.h"
#include "db/script.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "report/relatorioerros.h"
#include "shell/formatsettings.h"
#include "shell/frmprincipaltreska.h"
#include "support/fimmensal.h"
#include "support/ligacoesaosair.h"
#include "ui/evtimeedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QTreeWidget>

namespace {

// The form is built only on the first call of form(), so a test can first change the database or
// remove a builder and have the form start with that state. The texts of the message boxes come
// from textos() and the hook that runs during a generation is durante, both of the base fixture.
class FormMensalTest : public MensaisTest
{
public:
    FormMensalTest()
    {
        // The exercise is fixed before any form exists. The tests that generate rely on it: their
        // descriptors carry EXERC = '2021' and the reference reads "Maio/2021".
        base.connection().exec("UPDATE CADCLI SET MEXER = '2021'");
        // The key of the output folder ends in the same year as MEXER above, so the two go
        // together.
        escreveIni({ { QStringLiteral("DIR2021"), saida() },
            { QStringLiteral("SIAFI_CODIGO"),
                QStringLiteral("SP-SAO-JOAO-DA-SERRA-00000000"
                               "3456") } });
        instalaConstrutores();
    }

    // While m_form is filled, each call returns the same form. Once the pointer has been given
    // away, the next call builds a new one, which the closing test uses to get a fresh form in
    // each pass.
    Tfrmmensais &form()
    {
        if (!m_form) {
            // Called for its effect, not its result: the data module's set-up has to come before
            // the form's constructor.
            dm();
            m_form = std::make_unique<Tfrmmensais>();
        }
        return *m_form;
    }

    // Enabled items as a text such as "01234".
    QString habilitados()
    {
        QString r;
        for (int i = 0; i < 5; ++i)
            if (form().itemHabilitado(i))
                r += QString::number(i);
        return r;
    }

    // One digit per ticked item, in ascending order: "12" means items 1 and 2, and an empty text
    // means that nothing is ticked.
    QString marcados()
    {
        QString r;
        for (int i = 0; i < 5; ++i)
            if (form().itemMarcado(i))
                r += QString::number(i);
        return r;
    }

    // The form goes first, while the base fixture is still whole: C++ destroys the base class part
    // only after this body and this class's own members.
    ~FormMensalTest() override { m_form.reset(); }

    std::unique_ptr<Tfrmmensais> m_form;
};

} // namespace

TEST_F(FormMensalTest, PackageTypeAndMonthDecideTheDocuments)
{
    Tfrmmensais &f = form();
    // The index of the month list is one less than the month number: 0 is January, 4 is May, 12
    // and 13 are the months 13 and 14.
    f.RzMes->setCurrentIndex(0);
    f.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(habilitados(), QStringLiteral("01234"));
    EXPECT_EQ(f.dmMensais()->ENTIDADE, QStringLiteral("1"));
    EXPECT_TRUE(f.PnEntidade->isVisibleTo(&f)); // two generating entities: the code field
    EXPECT_EQ(f.Editempresa->text(), QStringLiteral("1"));
    // Ticking item 0 brings up the re-send panel with Tag 0; the same panel is expected with Tag 3
    // once the joint package is chosen, so its visibility alone does not tell the two cases apart.
    f.marcaItem(0, true);
    EXPECT_TRUE(f.Pbtnreenvio->isVisibleTo(&f));
    EXPECT_EQ(f.Pbtnreenvio->property("Tag").toInt(), 0);

    // The change of package drops the tick set above and leaves only items 1 and 2 enabled for
    // January. The code field gives way to the fixed label, since a joint package is not made for
    // one chosen entity.
    f.COMBOTIPO->setCurrentIndex(1);
    EXPECT_EQ(marcados(), QString());
    EXPECT_EQ(habilitados(), QStringLiteral("12"));
    EXPECT_TRUE(f.Pbtnreenvio->isVisibleTo(&f));
    EXPECT_EQ(f.Pbtnreenvio->property("Tag").toInt(), 3);
    EXPECT_TRUE(f.dmMensais()->CONJUNTO);
    EXPECT_FALSE(f.PnEntidade->isVisibleTo(&f));
    EXPECT_EQ(f.NENTIDADE->text(), QStringLiteral("1 PREFEITURA"));

    // A month of January to December enables the registers again, also for the joint package.
    f.RzMes->setCurrentIndex(3);
    // Against the "12" just before, only item 0 comes back; items 3 and 4 stay off because the
    // joint package is still selected.
    EXPECT_EQ(habilitados(), QStringLiteral("012"));

    // Back to the single package, so that the "12" expected next is due to month 13 alone: with
    // this package an ordinary month of 2021 enables all five.
    f.COMBOTIPO->setCurrentIndex(0);
    f.RzMes->setCurrentIndex(12);
    EXPECT_EQ(habilitados(), QStringLiteral("12"));
    EXPECT_FALSE(f.Pbtnreenvio->isVisibleTo(&f));
    f.RzMes->setCurrentIndex(13);
    EXPECT_EQ(habilitados(), QStringLiteral("12"));
}

TEST_F(FormMensalTest, FromTwentyTwentyTwoOnlyThePensionDocuments)
{
    // Replaces the 2021 written by the fixture's constructor and must run before form(). The same
    // month and package in 2021 would give "01234" or, with every builder present, at least more
    // than item 4.
    base.connection().exec("UPDATE CADCLI SET MEXER = '2024'");
    Tfrmmensais &f = form();
    f.RzMes->setCurrentIndex(4);
    f.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(habilitados(), QStringLiteral("4"));
}

TEST_F(FormMensalTest, DocumentsWithoutTheirBuilderAreNotOffered)
{
    // The builders are taken away after the constructor installed them and before the form is
    // built. Items 1 and 3 depend on these two, so "01234" shrinks to "024".
    ConstrutoresMensais::instancia().ContasContabeis = nullptr;
    ConstrutoresMensais::instancia().Conciliacao = nullptr;
    Tfrmmensais &f = form();
    f.RzMes->setCurrentIndex(4);
    f.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(habilitados(), QStringLiteral("024"));
    // The re-send button stays disabled until its forms exist, instead of doing nothing when clicked.
    EXPECT_FALSE(f.RzBitBtn3->isEnabled());
}

TEST_F(FormMensalTest, LegendShowsTheStateImageBesideEachText)
{
    Tfrmmensais &f = form();
    for (int status : { TdmMensais::StatusGerado, TdmMensais::StatusDadosIncorretos, TdmMensais::StatusProblema,
             TdmMensais::StatusPreenchendo }) {
        // The label is found by a name that ends in the status number, so a change of the status
        // values or of the names in the form has to be made on both sides.
        auto *imagem = f.findChild<QLabel *>(QStringLiteral("ImagemLegenda%1").arg(status));
        ASSERT_NE(imagem, nullptr) << status;
        // The pictures are compared as QImage, which compares pixels; QPixmap has no such
        // comparison. The 12 by 12 size has to be the one the legend uses.
        EXPECT_EQ(imagem->pixmap().toImage(), TdmMensais::IconeStatus(status).pixmap(12, 12).toImage());
    }
}

TEST_F(FormMensalTest, MonthFourteenTicksBothLedgerDocumentsTogether)
{
    Tfrmmensais &f = form();
    f.COMBOTIPO->setCurrentIndex(0);
    // Index 13 is month 14, where items 1 and 2 act as a pair.
    f.RzMes->setCurrentIndex(13);
    f.marcaItem(1, true);
    EXPECT_EQ(marcados(), QStringLiteral("12"));
    // Unticked through the other half of the pair: the tick went in by item 1 and comes out by
    // item 2, so the link is checked in both directions.
    f.marcaItem(2, false);
    EXPECT_EQ(marcados(), QString());
    f.marcaItem(2, true);
    EXPECT_EQ(marcados(), QStringLiteral("12"));
}

TEST_F(FormMensalTest, OnlyTheUsersTickWithoutAPackageTypeIsRefused)
{
    const QString aviso = QStringLiteral("Informe primeiramente o Tipo de Pacote a ser gerado!!!");
    Tfrmmensais &f = form();
    // The form is shown with no package type chosen, so a question asked on opening would be
    // caught by the count below.
    f.show();
    f.RzMes->setCurrentIndex(4);
    f.RzMes->setCurrentIndex(13);
    EXPECT_EQ(textos().count(aviso), 0) << "opening the form and choosing a month ask nothing";
    f.marcaItem(1, true);
    EXPECT_EQ(marcados(), QString());
    EXPECT_EQ(textos().count(aviso), 1);
    // Taking the refused tick back changes the list a second time; that change must not bring a
    // second message, hence exactly one text in total.
    EXPECT_EQ(textos().size(), 1);
}

TEST_F(FormMensalTest, TheFormsOwnUntickingStillHidesWhatTheTicksShowed)
{
    Tfrmmensais &f = form();
    f.RzMes->setCurrentIndex(4);
    f.COMBOTIPO->setCurrentIndex(0);
    // Item 3 brings the reconciliation panel and item 4 the pension panel with its boxes. The
    // three ASSERTs prove that there is something to hide before the package changes.
    f.marcaItem(3, true);
    f.marcaItem(4, true);
    ASSERT_TRUE(f.PbtnFund->isVisibleTo(&f));
    ASSERT_TRUE(f.Ckcadfundo->isVisibleTo(&f));
    ASSERT_TRUE(f.PbtnConcilia->isVisibleTo(&f));
    f.COMBOTIPO->setCurrentIndex(1); // unticks every item
    EXPECT_EQ(marcados(), QString());
    EXPECT_FALSE(f.PbtnFund->isVisibleTo(&f));
    EXPECT_FALSE(f.Ckcadfundo->isVisibleTo(&f));
    EXPECT_FALSE(f.PbtnConcilia->isVisibleTo(&f));
    // The unticking done by the form itself passes without any message, unlike a user's refused
    // tick.
    EXPECT_TRUE(textos().isEmpty()) << textos().join('\n').toStdString();
}

TEST_F(FormMensalTest, AFinishedRunLeavesTheTicksAlone)
{
    Tfrmmensais &f = form();
    // June closes a quarter, so the CKRENT box accepts its click here; in May it would be refused.
    f.RzMes->setCurrentIndex(5); // June
    f.COMBOTIPO->setCurrentIndex(0);
    // The item has to be ticked before the boxes: any change of the list clears them.
    f.marcaItem(4, true);
    f.Ckcadfundo->click();
    f.CKRENT->click();
    f.BtngerarClick();
    EXPECT_TRUE(MensalTerminouBem(*f.dmMensais())) << f.Memo1->toPlainText().toStdString();
    EXPECT_EQ(marcados(), QStringLiteral("4"));
    EXPECT_TRUE(f.Ckcadfundo->isChecked());
    EXPECT_TRUE(f.CKRENT->isChecked());
    // Never clicked, so it shows that the run does not tick a box on its own either.
    EXPECT_FALSE(f.Ckmovfundo->isChecked());
    EXPECT_TRUE(f.Ckcadfundo->isVisibleTo(&f));
    EXPECT_TRUE(f.PbtnFund->isEnabled());
}

TEST_F(FormMensalTest, PensionBoxesFollowTheirPeriods)
{
    Tfrmmensais &f = form();
    f.COMBOTIPO->setCurrentIndex(0);
    // Month 5 closes neither a quarter (3, 6, 9, 12) nor a four-month period (4, 8, 12), so both
    // boxes below refuse.
    f.RzMes->setCurrentIndex(4); // May
    f.marcaItem(4, true);
    EXPECT_TRUE(f.CKRENT->isVisibleTo(&f));
    EXPECT_TRUE(f.PbtnFund->isVisibleTo(&f));
    // click() goes through the same signals as the user's mouse. The box is ticked for a moment
    // and the form takes the tick back, so the state is checked after the click, not just the
    // message.
    f.CKRENT->click();
    EXPECT_FALSE(f.CKRENT->isChecked());
    EXPECT_TRUE(textos().last().startsWith(
        QStringLiteral("Arquivo deve ser gerado trimestralmente!!!\rMês de Março = 1º Trimestre ")));
    f.CkCadParc->click();
    EXPECT_FALSE(f.CkCadParc->isChecked());
    EXPECT_TRUE(textos().last().startsWith(QStringLiteral("Arquivo deve ser gerado quadrimestralmente!!!")));

    // Month 6 is the end of the second quarter, so the same click that May refused now holds.
    f.RzMes->setCurrentIndex(5); // June
    f.marcaItem(4, true);
    f.CKRENT->click();
    EXPECT_TRUE(f.CKRENT->isChecked());
    // A second ticked box, so that the next step shows both being cleared and not only CKRENT.
    f.Ckcadfundo->click();
    // Any change of the list clears the pension boxes.
    f.marcaItem(0, true);
    EXPECT_FALSE(f.CKRENT->isChecked());
    EXPECT_FALSE(f.Ckcadfundo->isChecked());

    f.RzMes->setCurrentIndex(12);
    // Month 13 has no pension documents: the box is hidden and item 4 itself can no longer be
    // ticked.
    EXPECT_FALSE(f.CKRENT->isVisibleTo(&f));
    EXPECT_FALSE(f.itemHabilitado(4));
}

TEST_F(FormMensalTest, EntityFieldTakesDigitsAndLooksUpUnknownCodes)
{
    Tfrmmensais &f = form();
    f.COMBOTIPO->setCurrentIndex(0);
    int pesquisas = 0;
    // Stands in for the search window, which would wait for a user. It returns the chosen code and
    // name, or nullopt when the search is cancelled, and the counter tells how often it was
    // opened.
    f.pesquisaEmpresa = [&pesquisas]() -> std::optional<QPair<int, QString>> {
        ++pesquisas;
        return QPair<int, QString>(2, QStringLiteral("CÂMARA"));
    };
    // The field starts with the entity 1; left there, the typed 2 would make "12".
    f.Editempresa->clear();
    // Typed or pasted, only digits get in.
    for (const char *t : { "a", "2", "b" })
        f.Editempresa->insert(QLatin1String(t));
    EXPECT_EQ(f.Editempresa->text(), QStringLiteral("2"));
    // The exit handler is called directly, so the test does not depend on the window having the
    // focus. Code 2 is a generating entity and is taken without a search.
    f.EditempresaExit();
    EXPECT_EQ(f.dmMensais()->ENTIDADE, QStringLiteral("2"));
    EXPECT_EQ(pesquisas, 0);
    f.Editempresa->setText(QStringLiteral("3")); // not a generating entity
    f.EditempresaExit();
    // The unknown 3 opens the search once, and its answer, 2, replaces the typed code both in the
    // field and in the data module.
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(f.dmMensais()->ENTIDADE, QStringLiteral("2"));
    EXPECT_EQ(f.Editempresa->text(), QStringLiteral("2"));
    // An empty field is a valid choice: it clears ENTIDADE and opens no search, which the total of
    // 2 further down confirms.
    f.Editempresa->clear();
    f.EditempresaExit();
    EXPECT_TRUE(f.dmMensais()->ENTIDADE.isEmpty());

    // A cancelled look-up leaves no unknown code behind, so it does not open again.
    f.pesquisaEmpresa = [&pesquisas]() -> std::optional<QPair<int, QString>> {
        ++pesquisas;
        return std::nullopt;
    };
    f.Editempresa->setText(QStringLiteral("9"));
    f.EditempresaExit();
    EXPECT_EQ(pesquisas, 2);
    EXPECT_TRUE(f.Editempresa->text().isEmpty());
    EXPECT_TRUE(f.dmMensais()->ENTIDADE.isEmpty());
    f.EditempresaExit();
    EXPECT_EQ(pesquisas, 2);
}

TEST_F(FormMensalTest, ARunLocksTheChoicesAndUnlocksThemAfterwards)
{
    Tfrmmensais &f = form();
    f.RzMes->setCurrentIndex(4);
    f.COMBOTIPO->setCurrentIndex(0);
    f.marcaItem(3, true);
    // Collects six values each time the hook runs. Only item 3 is ticked, so the expected list of
    // six also proves that the hook ran exactly once.
    QList<bool> durante_;
    durante = [&](const QString &) {
        durante_ << f.COMBOTIPO->isEnabled() << f.RzMes->isEnabled() << f.PnEntidade->isEnabled()
                 << f.RzCheckList1->isEnabled() << f.BtnCancelar->isEnabled() << f.Btngerar->isHidden();
    };
    f.BtngerarClick();
    // In the order recorded: package, month, entity panel and document list are locked, while the
    // cancel button is enabled and the generate button hidden.
    EXPECT_EQ(durante_, (QList<bool> { false, false, false, false, true, true }));
    EXPECT_TRUE(f.COMBOTIPO->isEnabled());
    EXPECT_TRUE(f.RzCheckList1->isEnabled());
    EXPECT_FALSE(f.Btngerar->isHidden());
    EXPECT_TRUE(MensalTerminouBem(*f.dmMensais())) << f.Memo1->toPlainText().toStdString();
    // Index 4 of the month list is stored as '05': the month number, padded to two digits.
    EXPECT_EQ(descritores("TIPO = 'CONCILIA' AND MES = '05' AND EXERC = '2021'"), 1);
    EXPECT_EQ(f.LBLREF, QStringLiteral("Maio/2021"));
    // The separators are back to the comma after the run.
    EXPECT_EQ(FormatSettings::global().decimalSeparator(), QLatin1Char(','));
}

// A new run starts without the last run's document name in its status.
TEST_F(FormMensalTest, ARunStartsWithoutTheLastRunsStatus)
{
    Tfrmmensais &f = form();
    f.RzMes->setCurrentIndex(4);
    f.COMBOTIPO->setCurrentIndex(0);
    f.marcaItem(3, true);
    // Put there by hand to play the name left by an earlier run, so no first run is needed.
    f.Lblarqatu->setText(QStringLiteral("DEMONSTRATIVO_DRPA_2021_04_ENT_3.XML"));
    QStringList vistos;
    durante = [&](const QString &) { vistos << f.Lblarqatu->text(); };
    f.BtngerarClick();
    // One entry only, since one document is generated, and already neutral when its builder
    // starts.
    EXPECT_EQ(vistos, QStringList { QStringLiteral("Status") });
}

TEST_F(FormMensalTest, NothingTickedRunsNothingAndSaysSo)
{
    Tfrmmensais &f = form();
    f.RzMes->setCurrentIndex(5); // June
    f.COMBOTIPO->setCurrentIndex(0);
    // The pension item alone, without any of its documents, chooses nothing either.
    for (const bool previdencia : { false, true }) {
        SCOPED_TRACE(previdencia ? "pension item without documents" : "nothing ticked");
        // The first pass leaves item 4 unticked; the second ticks it but none of the pension
        // boxes, which must count as no choice too.
        f.marcaItem(4, previdencia);
        // The history is shared by both passes; without clearing it, the second would find two
        // messages.
        DialogService::clearHistory();
        ScopedDialogAnswerer ok(Dlg::ResultOk);
        f.BtngerarClick();
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_EQ(DialogService::history().first().text, QStringLiteral("Nenhum documento foi escolhido para a geração."));
        EXPECT_EQ(f.LstArqs->topLevelItemCount(), 0);
        EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
        EXPECT_EQ(descritores("MES = '06'"), 0);
    }
}

// The file list, error log, status, bars and time of a run belong to its month, package and entity: a
// change of any of them clears them; the same entity typed again does not. A run starts its time at 0.
TEST_F(FormMensalTest, AChangeOfMonthPackageOrEntityClearsTheLastRunsScreen_Widget)
{
    Tfrmmensais &f = form();
    f.pesquisaEmpresa = []() -> std::optional<QPair<int, QString>> {
        return QPair<int, QString>(2, QStringLiteral("CÂMARA"));
    };
    // A default QTime is invalid and differs from QTime(0, 0), so the check on it fails if the
    // hook never ran.
    QTime tempoNoInicio;
    durante = [&](const QString &) {
        tempoNoInicio = f.Evfim->TimeValue();
        // Gives the run a status text and a row in the file list, so that the later clearing has
        // something to remove.
        f.dmMensais()->alteraLabel(QStringLiteral("CONCILIACAO.XML"));
        f.dmMensais()->Insere(QStringLiteral("Descritor"));
    };
    // Brings the form back to May, the single package and item 3, as the case before may have
    // changed any of them, and leaves every part of the screen filled. The entity is not reset
    // here.
    const auto executa = [&] {
        f.RzMes->setCurrentIndex(4);
        f.COMBOTIPO->setCurrentIndex(0);
        f.marcaItem(3, true);
        // Five minutes left over on purpose: only a run that really starts its time at 0 makes
        // tempoNoInicio zero.
        f.Evfim->setTimeValue(QTime(0, 5, 0));
        f.BtngerarClick();
        ASSERT_TRUE(MensalTerminouBem(*f.dmMensais())) << f.Memo1->toPlainText().toStdString();
        ASSERT_GT(f.LstArqs->topLevelItemCount(), 0);
        // Log and time are filled by hand, since a good, quick run may leave both empty and the
        // clearing would then prove nothing.
        f.Memo1->setPlainText(QStringLiteral("linha do log"));
        f.Evfim->setTimeValue(QTime(0, 0, 7));
    };
    const struct
    {
        const char *nome;
        std::function<void()> muda;
        bool limpa;
    } casos[] = {
        { "mes", [&] { f.RzMes->setCurrentIndex(5); }, true },
        { "tipo de pacote", [&] { f.COMBOTIPO->setCurrentIndex(1); }, true },
        { "entidade pesquisada", [&] { f.BtnconsultaPreClick(); }, true }, // 1 to 2
        { "entidade digitada",
            [&] {
                // The order of the cases matters: the search before left the entity at 2, so
                // typing 1 is a change here, and typing 1 again in the next case is not.
                f.Editempresa->setText(QStringLiteral("1"));
                f.EditempresaExit();
            },
            true },
        { "a mesma entidade",
            [&] {
                f.Editempresa->setText(QStringLiteral("1"));
                f.EditempresaExit();
            },
            false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // An ASSERT inside the lambda leaves only the lambda; this wrapper carries the failure on
        // and ends the test.
        ASSERT_NO_FATAL_FAILURE(executa());
        EXPECT_EQ(tempoNoInicio, QTime(0, 0)) << "the time of the run before";
        EXPECT_EQ(f.Progtotal->value(), f.Progtotal->maximum());
        c.muda();
        // Each check compares with limpa instead of expecting true, so the last case also proves
        // that nothing is cleared when the entity stays the same.
        EXPECT_EQ(f.LstArqs->topLevelItemCount() == 0, c.limpa);
        EXPECT_EQ(f.Memo1->toPlainText().isEmpty(), c.limpa);
        EXPECT_EQ(f.Lblarqatu->text() == QLatin1String("Status"), c.limpa)
            << f.Lblarqatu->text().toStdString();
        EXPECT_EQ(f.Evfim->TimeValue() == QTime(0, 0), c.limpa);
        EXPECT_EQ(f.Progtotal->value() == 0 && f.Progresso->value() == 0, c.limpa);
    }
}

// Enter presses the focused button as Space does; Tab stops only where the user sees a control.
TEST_F(FormMensalTest, EnterPressesTheFocusedButtonAndTabReachesOnlyWhatIsSeen_Widget)
{
    Tfrmmensais &f = form();
    // A fixed size keeps the layout the same for the overlap check with childAt further down.
    f.resize(1024, 720);
    f.show();
    // Keyboard focus belongs to the active window, so without this and the event round below
    // focusWidget() could be null.
    f.activateWindow();
    QApplication::processEvents();
    f.RzMes->setCurrentIndex(5);
    f.COMBOTIPO->setCurrentIndex(0);
    int pesquisas = 0;
    f.pesquisaEmpresa = [&pesquisas]() -> std::optional<QPair<int, QString>> {
        ++pesquisas;
        return std::nullopt;
    };
    const ScopedDialogAnswerer ok(Dlg::ResultOk);
    // The main Enter key and the one on the number pad have different key codes, so both are
    // tried.
    for (const int tecla : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
        DialogService::clearHistory();
        f.Btngerar->setFocus();
        QKeyEvent enter(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(f.Btngerar, &enter);
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_EQ(DialogService::history().first().text,
            QStringLiteral("Nenhum documento foi escolhido para a geração."));
        f.BtnconsultaPre->setFocus();
        QApplication::sendEvent(f.BtnconsultaPre, &enter);
    }
    // One search for each of the two keys.
    EXPECT_EQ(pesquisas, 2);

    // On both log pages, the file list empty and with a row.
    const struct
    {
        int pagina;
        bool comLinha;
    } vistas[] = { { 1, false }, { 0, false }, { 0, true } };
    for (const auto &v : vistas) {
        // The trace shows page and row in one number: 10 is page 1, 0 is page 0 with an empty
        // list, 1 is page 0 with a row.
        SCOPED_TRACE(v.pagina * 10 + v.comLinha);
        const int pagina = v.pagina;
        f.RzPageControl1->setCurrentIndex(pagina);
        // The tree widget owns the new row and keeps it, which is why the view with a row comes
        // last.
        if (v.comLinha)
            new QTreeWidgetItem(f.LstArqs,
                { QStringLiteral("ARQUIVO.XML"), QStringLiteral("1"), QStringLiteral("Descritor") });
        f.RzMes->setFocus();
        QList<QWidget *> paradas;
        // Walks from stop to stop until the focus is back at the first one. The limit of 60 ends
        // the walk if Tab gets caught in a loop that leaves the first stop out; the check after
        // the loop then fails.
        for (int i = 0; i < 60 && (paradas.isEmpty() || QApplication::focusWidget() != paradas.first());
             ++i) {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            paradas << foco;
            EXPECT_TRUE(foco->isVisible()) << foco->metaObject()->className();
            // The focus shows: a list on a row of its own, a text as its cursor.
            if (const auto *vista = qobject_cast<QAbstractItemView *>(foco)) {
                EXPECT_GT(vista->model()->rowCount(), 0) << "an empty list has the focus";
            }
            if (const auto *texto = qobject_cast<QPlainTextEdit *>(foco)) {
                EXPECT_TRUE(texto->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
            }
            // Nothing lies over the control that has the focus.
            const QPoint centro = foco->mapTo(&f, foco->rect().center());
            // childAt gives the innermost widget at the point, such as the viewport of a list, so
            // a descendant of the focused control counts as well as the control itself. With no
            // child there it is null, and isAncestorOf then returns false.
            QWidget *visto = f.childAt(centro);
            EXPECT_TRUE(visto == foco || foco->isAncestorOf(visto))
                << foco->metaObject()->className() << " " << foco->objectName().toStdString() << " under "
                << (visto ? visto->metaObject()->className() : "nothing");
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(foco, &tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), paradas.first()) << "Tab goes round";
        EXPECT_TRUE(paradas.contains(f.Btngerar));
        // No run is going on, so the cancel button must not be a stop.
        EXPECT_FALSE(paradas.contains(f.BtnCancelar));
        EXPECT_EQ(paradas.contains(f.LstArqs), v.comLinha);
        EXPECT_EQ(paradas.contains(f.Memo1), pagina == 1);
    }
}

// Closing the form, even with no run: when QWidget's destructor deletes the children, the files list's
// model resets, and a field holding the focus loses it; neither may reach a handler of the form, whose
// own part is gone by then.
TEST_F(FormMensalTest, ClosingTheFormLeavesNoChildConnectedToIt_Widget)
{
    for (const bool focoNaEntidade : {false, true}) {
        SCOPED_TRACE(focoNaEntidade ? "focus in the entity field" : "focus outside the form");
        Tfrmmensais &f = form();
        // The single package shows the entity field; a hidden field could not take the focus in
        // the second pass.
        f.COMBOTIPO->setCurrentIndex(0);
        f.show();
        if (focoNaEntidade) {
            f.activateWindow();
            f.Editempresa->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), f.Editempresa);
        } else {
            QApplication::processEvents();
            if (QWidget *w = QApplication::focusWidget())
                w->clearFocus();
            // Holds too when no widget has the focus, as isAncestorOf(nullptr) is false.
            ASSERT_FALSE(f.isAncestorOf(QApplication::focusWidget()));
        }
        // The form is handed over to be destroyed, so f must not be used after this line. An empty
        // result means that no child was still connected.
        EXPECT_EQ(fixture::LigadosAoSair(std::move(m_form)), "");
    }
}

TEST_F(FormMensalTest, ErrorReportCarriesTheLogAndTheReference)
{
    Tfrmmensais &f = form();
    f.Memo1->setPlainText(QStringLiteral("ERRO: um\nERRO: dois"));
    f.LBLREF = QStringLiteral("Maio/2021");
    const auto r = f.Relatorio_erros();
    // Each line of the log becomes one row, counted from 0: row 1 holds "ERRO: dois".
    EXPECT_EQ(r->fonte().rowCount(), 2);
    EXPECT_EQ(r->fonte().text(1, QStringLiteral("LINHA")), QStringLiteral("ERRO: dois"));
    EXPECT_EQ(r->report().expand(QStringLiteral("MÊS DE REFERÊNCIA: {LBLREF}"), 1, 1),
        QStringLiteral("MÊS DE REFERÊNCIA: Maio/2021"));
    EXPECT_EQ(r->report().expand(QStringLiteral("{CLNT1}"), 1, 1), QStringLiteral("PREFEITURA"));
    EXPECT_EQ(r->report().pageCount(), 1);
}

TEST(MovimentosDemo, TheMovementsButtonOpensTheMonthlyForm)
{
    CenarioMensal t;
    // The demo's own rows on a fresh database of the same scripts.
    fixture::Database demo { { QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"), QStringLiteral("monthly") } };
    db::Script::runFile(demo.connection(), QStringLiteral(TRESKA_SOURCE_DIR "/demo/data/shell.sql"));
    db::Script::runFile(demo.connection(), QStringLiteral(TRESKA_SOURCE_DIR "/demo/data/monthly.sql"));
    const ConfiguracaoBanco cfg = fixture::configuracao(demo, t.plano, 2021);
    TDM modulo(cfg);
    RegistraModulosAplicacao();
    TFrmPrincipalTreska janela;
    janela.show();
    // click() does nothing on a disabled button; this tells that case apart from a button that
    // fails to open the form.
    ASSERT_TRUE(janela.BTNMOVIMENTOS()->isEnabled());
    janela.BTNMOVIMENTOS()->click();
    auto *form = janela.findChild<Tfrmmensais *>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Movimentos Contábeis"));
    form->COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(form->dmMensais()->ENTIDADE, QStringLiteral("1"));
    // The registry outlives this test, so the module is taken out again for the tests that follow.
    ModuleRegistry::unregisterModule(Modulo::Movimentos);
}

// Esc closes the monthly form as the Fechar of its window does.
TEST(MovimentosDemo, EscClosesTheMonthlyForm_Widget)
{
    CenarioMensal t;
    fixture::Database demo { { QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
        QStringLiteral("monthly") } };
    db::Script::runFile(demo.connection(), QStringLiteral(TRESKA_SOURCE_DIR "/demo/data/shell.sql"));
    db::Script::runFile(demo.connection(), QStringLiteral(TRESKA_SOURCE_DIR "/demo/data/monthly.sql"));
    const ConfiguracaoBanco cfg = fixture::configuracao(demo, t.plano, 2021);
    TDM modulo(cfg);
    RegistraModulosAplicacao();
    TFrmPrincipalTreska janela;
    janela.show();
    janela.activateWindow();
    janela.BTNMOVIMENTOS()->click();
    QApplication::processEvents();
    // A QPointer turns null when the form is destroyed, which is what the test looks for; a plain
    // pointer would dangle.
    QPointer<Tfrmmensais> form = janela.findChild<Tfrmmensais *>();
    ASSERT_FALSE(form.isNull());
    form->RzMes->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->RzMes);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // An open list takes the first Esc.
    form->RzMes->showPopup();
    QApplication::processEvents();
    QWidget *lista = QApplication::activePopupWidget();
    ASSERT_NE(lista, nullptr);
    // The key goes to the widget inside the open list that has the focus, or to the popup itself
    // if there is none.
    QApplication::sendEvent(lista->focusWidget() ? lista->focusWidget() : lista, &esc);
    // Carries out pending deleteLater() calls now. Without it, a form closed by mistake could
    // still seem alive in the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull()) << "Esc on the open month list closed the form";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    form->RzMes->setFocus();
    // With the list closed, the same key on the same box now reaches the form and closes it.
    QApplication::sendEvent(form->RzMes, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // The frame around the form in the main window has to go with it, not stay behind empty.
    EXPECT_TRUE(janela.findChildren<QMdiSubWindow *>().isEmpty());
    ModuleRegistry::unregisterModule(Modulo::Movimentos);
}

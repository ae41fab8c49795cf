// Offscreen tests of the wait box and of the backdrop under nested modal dialogs.
#include "ui/frmaguarde.h"
#include "ui/modalbackdrop.h"
#include "ui/waitbox.h"
#include "shell/dialogservice.h"
#include "uitesthelpers.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QProgressBar>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

// Checks the wait box, alone and beneath a question, and the backdrops behind nested modal
// dialogs. A modal dialog blocks in its own event loop, so these tests queue zero-delay timers
// first; the timers fire inside that loop, inspect what is open and close or answer it, and the
// remaining assertions run afterwards. The wait box is reached through the global FrmAguarde and
// the backdrops through one shared ModalBackdrop, so a backdrop test has to leave the depth at
// zero for the next.
TEST(WaitBoxOffscreen, ShowsItsLookAndText)
{
    TFrmAguarde box;
    EXPECT_EQ(box.size(), QSize(238, 51));
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box.LabelAguarde->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(box.Label1->text(), QStringLiteral("Calculando..."));
    EXPECT_TRUE(box.Label1->font().bold());
    EXPECT_TRUE(box.Label1->font().italic());
    EXPECT_TRUE(box.label_detalhe->text().isEmpty());
    EXPECT_EQ(box.progresso->minimum(), 0);
    EXPECT_EQ(box.progresso->maximum(), 100);
    box.Show();
    EXPECT_TRUE(box.isVisible());
    // isHidden looks at the bar's own state, not its parent's: showing the box does not bring up
    // the progress bar.
    EXPECT_TRUE(box.progresso->isHidden());
}

TEST(WaitBoxOffscreen, FreedAfterAnError)
{
    // A QPointer turns null when its object is deleted, so the form can still be asked about after
    // the WaitBox is gone.
    QPointer<TFrmAguarde> seen;
    try {
        WaitBox wait(QStringLiteral("Salvando Arquivo..."));
        seen = FrmAguarde;
        ASSERT_TRUE(seen);
        EXPECT_TRUE(seen->isVisible());
        EXPECT_EQ(seen->Label1->text(), QStringLiteral("Salvando Arquivo..."));
        wait.setText(QStringLiteral("Criando detalhes..."));
        EXPECT_EQ(seen->Label1->text(), QStringLiteral("Criando detalhes..."));
        // QProgressBar ignores a value outside its range, so 140 has to be cut to 100 before it
        // reaches the bar, or the old value would stay.
        wait.setProgress(140);
        EXPECT_EQ(seen->progresso->value(), 100);
        // Leaving the try block destroys the WaitBox during unwinding, and that has to free the
        // form and clear the global.
        throw std::runtime_error("falha no meio do trabalho");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(seen);
    EXPECT_FALSE(FrmAguarde);
}

TEST(WaitBoxOffscreen, FreedWithItsOwner)
{
    auto *owner = new QObject;
    // The owner is a plain QObject, which cannot be the Qt parent of a widget, yet deleting it has
    // to delete the box.
    QPointer<TFrmAguarde> box = new TFrmAguarde(owner);
    delete owner;
    EXPECT_FALSE(box);
}

// A question asked while the wait box is up: wherever the box sat, the question's buttons are what
// the mouse reaches, a click on "Sim" answers it, and the box comes back afterwards.
TEST(WaitBoxOffscreen, StepsAsideForAQuestionAndComesBackAfter)
{
    // An empty Answerer means no scripted reply, so PerguntaDlg opens a real message box.
    ScopedDialogAnswerer realBoxes(DialogService::Answerer {});
    WaitBox wait(QStringLiteral("Validando..."));
    QPointer<TFrmAguarde> box = FrmAguarde;
    ASSERT_TRUE(box && box->isVisible());
    bool boxHidden = false;
    QStringList covered;
    QWidget *clicked = nullptr;
    QPushButton *yes = nullptr;
    // Queued before PerguntaDlg blocks, so it runs once the question is open. Capturing locals by
    // reference works because the test function is still waiting in that call.
    QTimer::singleShot(0, [&] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!question)
            return;
        // Button texts may carry a mnemonic mark, so "&Sim" is compared as "Sim". text() returns a
        // copy, and the button keeps its mark.
        for (QAbstractButton *b : question->buttons())
            if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Sim"))
                yes = qobject_cast<QPushButton *>(b);
        if (!yes)
            return;
        // The box is centred on this point by subtracting half its size: at 238 by 51 that is 119
        // and 25.
        const QPoint atYes = yes->mapToGlobal(yes->rect().center());
        // Laid right over the button, as the centred boxes overlap on a small screen.
        box->move(atYes - QPoint(box->width() / 2, box->height() / 2));
        boxHidden = !box->isVisible();
        for (QAbstractButton *b : question->buttons())
            for (QWidget *w : uitest::coveredBy(b->mapToGlobal(b->rect().center()), question))
                covered << b->text() + QStringLiteral(" under ") + w->objectName();
        // The click comes last because it answers the question and ends its loop. The widget
        // returned is the one that received the mouse events, so it equals the button only if
        // nothing lay on top.
        clicked = uitest::clickAt(atYes);
    });
    // Never left hanging: a box still open after a while is closed.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget *m = QApplication::activeModalWidget())
            m->close();
    });
    // The dialog's own loop delivers this timeout, so after five seconds the question closes and
    // the test fails on its checks instead of hanging.
    guard.start(5000);
    const int answer = PerguntaDlg(QStringLiteral("Deseja realmente continuar?"), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No);
    EXPECT_TRUE(boxHidden);
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(clicked && clicked == yes) << (clicked ? clicked->metaObject()->className() : "none");
    EXPECT_EQ(answer, Dlg::ResultYes);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
}

namespace {

// Opens `levels` dialogs one inside the other; the innermost runs `atBottom` and every level
// then checks what is left open under it.
void nest(int level, int levels, QWidget *parent, const std::function<void()> &atBottom,
          std::vector<int> &depthAfterInnerClosed, std::vector<bool> &ownBackdropKept)
{
    // exec blocks until accept, so the work is queued first and runs inside this dialog's loop.
    QDialog dialog(parent);
    QTimer::singleShot(0, &dialog, [&] {
        if (level == levels) {
            atBottom();
        } else {
            // Returns only after the inner dialog has closed, so the depth read next counts this
            // dialog and those outside it. Results are therefore stored innermost first.
            nest(level + 1, levels, &dialog, atBottom, depthAfterInnerClosed, ownBackdropKept);
            depthAfterInnerClosed.push_back(ModalBackdrop::instance()->depth());
            QWidget *own = ModalBackdrop::instance()->backdropOf(&dialog);
            // A level beyond MaxLevels has no backdrop to keep and counts as kept. With seven
            // levels and a limit of five, that applies to level 6; level 7 runs atBottom and
            // records nothing.
            ownBackdropKept.push_back(level > ModalBackdrop::MaxLevels || (own && own->isVisible()));
        }
        dialog.accept();
    });
    dialog.exec();
}

} // namespace

TEST(ModalBackdropOffscreen, DialogInDialogKeepsTheBackdrop)
{
    ModalBackdrop *backdrop = ModalBackdrop::install();
    ASSERT_EQ(backdrop->depth(), 0);
    int depthAtBottom = -1;
    int backdropsAtBottom = -1;
    std::vector<int> depths;
    std::vector<bool> kept;
    nest(1, 2, nullptr, [&] {
        depthAtBottom = backdrop->depth();
        backdropsAtBottom = backdrop->visibleBackdrops();
    }, depths, kept);
    EXPECT_EQ(depthAtBottom, 2);
    EXPECT_EQ(backdropsAtBottom, 2);
    // Only level 1 records: once level 2 has closed, one dialog is left.
    EXPECT_EQ(depths, std::vector<int>({1}));
    EXPECT_EQ(kept, std::vector<bool>({true}));
    EXPECT_EQ(backdrop->depth(), 0);
    EXPECT_EQ(backdrop->visibleBackdrops(), 0);
}

TEST(ModalBackdropOffscreen, AtMostFiveBackdropsDeep)
{
    ModalBackdrop *backdrop = ModalBackdrop::install();
    int backdropsAtBottom = -1;
    std::vector<int> depths;
    std::vector<bool> kept;
    nest(1, 7, nullptr, [&] { backdropsAtBottom = backdrop->visibleBackdrops(); }, depths, kept);
    EXPECT_EQ(backdropsAtBottom, ModalBackdrop::MaxLevels);
    // Levels 6 down to 1 record in that order, each after the dialog inside it closed. The depth
    // goes on counting past the limit on backdrops.
    EXPECT_EQ(depths, std::vector<int>({6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(kept, std::vector<bool>(6, true));
    EXPECT_EQ(backdrop->depth(), 0);
}

TEST(ModalBackdropOffscreen, ModelessDialogsGetNone)
{
    ModalBackdrop *backdrop = ModalBackdrop::install();
    QDialog dialog;
    dialog.show();
    EXPECT_EQ(backdrop->depth(), 0);
    // Qt applies a change of modality only when the window is next shown, hence the hide and show
    // that follow.
    dialog.setModal(true);
    dialog.hide();
    dialog.show();
    EXPECT_EQ(backdrop->depth(), 1);
    // Hiding is enough to lower the depth; the dialog need not be destroyed.
    dialog.hide();
    EXPECT_EQ(backdrop->depth(), 0);
}

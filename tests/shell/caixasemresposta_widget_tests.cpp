// The test main's watch over boxes: one that nobody answers fails the running test, naming the box,
// and the test goes on with the box's Escape answer instead of hanging in its event loop.
#include "shell/dialogservice.h"
#include "support/caixasemresposta.h"

#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(CaixaSemRespostaWidget, AServiceBoxWithoutAnAnswererFailsTheTestAndGetsItsEscapeAnswer)
{
    ASSERT_TRUE(DialogService::hasAnswerer()) << "the test main installs the answer of last resort";
    // The expected answer follows from the buttons: Cancel if it is offered, else No, else Ok,
    // also when no button is given. Abort, Retry and Ignore give ResultCancel although no Cancel
    // is among them.
    const struct {
        int botoes;
        int resposta;
    } casos[] = {
        { Dlg::Ok, Dlg::ResultOk },
        { 0, Dlg::ResultOk },
        { Dlg::Yes | Dlg::No, Dlg::ResultNo },
        { Dlg::Yes | Dlg::No | Dlg::Cancel, Dlg::ResultCancel },
        { Dlg::Abort | Dlg::Retry | Dlg::Ignore, Dlg::ResultCancel },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.botoes);
        // Starts at a value that no row expects, so a call that leaves it unset shows in the
        // comparison.
        int resposta = -1;
        const auto pergunta = [&] {
            resposta = DialogService::show(
                { QStringLiteral("Atenção"), QStringLiteral("Valor inválido em \"Valor\": 12a"), {}, Dlg::Warning, c.botoes, 0 });
        };
        // Passes only if the call raises exactly one nonfatal failure and its message contains
        // this title and text; that failure is then not counted against this test.
        EXPECT_NONFATAL_FAILURE(pergunta(), "\"Atenção\": Valor inválido em \"Valor\": 12a");
        EXPECT_EQ(resposta, c.resposta);
    }
}

// The test's wait for its dialogs is set to nothing here: the first look after a dialog opens
// closes it.
TEST(CaixaSemRespostaWidget, ADialogThatNobodyClosesFailsTheTestAndIsClosedAsEscapeClosesIt)
{
    fixture::CaixasSemResposta *vigia = fixture::CaixasSemResposta::instancia();
    ASSERT_NE(vigia, nullptr);
    vigia->defineEspera(0);
    const struct {
        const char *nome;
        std::function<int()> abre;
        std::string nomeado;
        int resposta;
    } casos[] = {
        { "a dialog of a form",
            [] {
                // Nothing here closes the dialog, so exec returns only once the watch has closed
                // it.
                QDialog pesquisa;
                pesquisa.setWindowTitle(QStringLiteral("Pesquisa de Entidades"));
                return pesquisa.exec();
            },
            "QDialog \"Pesquisa de Entidades\"", QDialog::Rejected },
        { "a message box",
            [] {
                QMessageBox caixa(QMessageBox::Question, QStringLiteral("Confirmação"), QStringLiteral("Deseja continuar?"),
                    QMessageBox::Yes | QMessageBox::No);
                // Names the button that Escape stands for, which is the answer this row expects.
                caixa.setEscapeButton(QMessageBox::No);
                return caixa.exec();
            },
            "\"Confirmação\": Deseja continuar?", QMessageBox::No },
        { "the service's real box",
            [] {
                // The empty answerer takes the place of the installed one within this scope, so
                // the question opens a real box for the watch to find.
                ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
                // Yes is passed as the last argument, yet the row expects ResultNo, the answer of
                // Escape.
                return PerguntaDlg(QStringLiteral("Deseja gravar?"), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::Yes);
            },
            "\"Atenção\": Deseja gravar?", Dlg::ResultNo },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        int resposta = -1;
        // A plain dialog is named by its class and window title, a message box by its title and
        // text.
        EXPECT_NONFATAL_FAILURE(resposta = c.abre(), c.nomeado);
        EXPECT_EQ(resposta, c.resposta);
    }
}

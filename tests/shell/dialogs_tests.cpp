// The dialog service (answered in tests, a real box offscreen) and the database-error translation.
#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/portuguesemessages.h"
#include "shell/shellexceptions.h"
#include "shell/treskaapplication.h"
#include "shell/trataerrobanco.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileSystemModel>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QFontMetricsF>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <ibase.h>
#include <algorithm>
#include <stdexcept>

// Nothing is drawn here: the scoped answerer replies Yes to each request, and the history keeps
// what the three functions asked for.
TEST(DialogService, FunctionsSendTheirCaptionTypeAndButtons)
{
    // The history is shared by the whole program, so entries of earlier tests would upset the
    // count below.
    DialogService::clearHistory();
    ScopedDialogAnswerer sim(Dlg::ResultYes);
    MensagemDlg("Arquivo gerado.", Dlg::Information, Dlg::Ok);
    // The result is the answerer's Yes, number 6, although the question's default button is No.
    EXPECT_EQ(PerguntaDlg("Continuar?", Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No), 6);
    AvisoDlg("Cuidado", Dlg::Warning);

    const auto &h = DialogService::history();
    // An ASSERT, because the lines below index three entries and must not run with fewer.
    ASSERT_EQ(h.size(), 3);
    EXPECT_EQ(h[0].caption, QStringLiteral("Atenção"));
    // The plain numbers pin the values behind the names: Information is 2, the Ok flag is 4 and
    // Warning is 0. Renumbering the enumeration would fail here.
    EXPECT_EQ(h[0].type, 2);
    EXPECT_EQ(h[0].buttons, 4);
    EXPECT_EQ(h[1].buttons, Dlg::Yes | Dlg::No);
    EXPECT_EQ(h[1].defaultButton, Dlg::No);
    EXPECT_EQ(h[2].type, 0);
    // AvisoDlg was called without buttons; the request must still carry Ok.
    EXPECT_EQ(h[2].buttons, Dlg::Ok);
}

// The numbers are those Windows gives to IDOK, IDCANCEL, IDYES and IDNO. The "&" in a button's
// text marks its shortcut letter and belongs to the text compared.
TEST(DialogService, ModalResultsOfTheButtons)
{
    EXPECT_EQ(DialogService::resultOf(Dlg::Ok), 1);
    EXPECT_EQ(DialogService::resultOf(Dlg::Cancel), 2);
    EXPECT_EQ(DialogService::resultOf(Dlg::Yes), 6);
    EXPECT_EQ(DialogService::resultOf(Dlg::No), 7);
    EXPECT_EQ(DialogService::buttonText(Dlg::No), QStringLiteral("&Não"));
    EXPECT_EQ(DialogService::buttonText(Dlg::Cancel), QStringLiteral("Cancelar"));
}

TEST(DialogServiceWidget, RealBoxShowsPortugueseButtonsAndLineBreaks)
{
    // An empty answerer takes the place of any other for this scope, so a real box opens.
    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    QString texto;
    QStringList botoes;
    // Must be queued before the question: PerguntaDlg blocks in the box's own event loop, and that
    // loop is what fires the timer while the box is open.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        texto = box->text();
        // A short text stays in the box's own label.
        EXPECT_EQ(box->findChild<QScrollArea *>(), nullptr);
        QPushButton *nao = nullptr;
        // The button is looked up by the text the user sees, so a missing translation leaves `nao`
        // null and fails the checks below.
        for (QAbstractButton *b : box->buttons()) {
            botoes << b->text();
            if (b->text() == QStringLiteral("&Não"))
                nao = qobject_cast<QPushButton *>(b);
        }
        EXPECT_EQ(box->defaultButton(), nao);
        ASSERT_NE(nao, nullptr);
        nao->click();
    });
    const int r = PerguntaDlg("Linha 1\rLinha 2", Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No);
    EXPECT_EQ(r, Dlg::ResultNo);
    // The callers separate lines with "\r"; the box must receive "\n".
    EXPECT_EQ(texto, "Linha 1\nLinha 2");
    EXPECT_TRUE(botoes.contains(QStringLiteral("&Sim")));
}

// The balance's print warnings are formatted: they show their emphasis, never their tags; a message
// with a "<" of its own stays plain text.
TEST(DialogServiceWidget, AFormattedMessageShowsFormattedAndAPlainOneStaysPlain)
{
    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    struct Caso
    {
        QString texto;
        bool formatado;
    };
    const QList<Caso> casos {
        { QStringLiteral("<p>Com a troca da <em>Entidade</em>, clique em <b>[Visualizar]</b> antes<br/>de "
                         "continuar com a impressão!</p>"),
            true },
        { QStringLiteral("O saldo <D> da conta 1.1.1 ficou < 0."), false },
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        QString mostrado;
        // Neither case expects AutoText, so this start value fails the check if no visible label
        // is found.
        Qt::TextFormat formato = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The text may be shown by another label than the box's own, so the one really visible
            // is searched for. Qt's icon label is left out by its object name.
            QLabel *visivel = nullptr;
            for (QLabel *l : box->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty() && l->objectName() != QStringLiteral("qt_msgboxex_icon_label"))
                    visivel = l;
            if (visivel) {
                mostrado = visivel->text();
                formato = visivel->textFormat();
            }
            // Closes the box; otherwise MensagemDlg below would not return.
            box->buttons().first()->click();
        });
        MensagemDlg(caso.texto, Dlg::Warning, Dlg::Ok);
        // The format must be set outright, not left for Qt to guess from the text: "<D>" in a
        // balance message could be taken for a tag and vanish.
        EXPECT_EQ(formato, caso.formatado ? Qt::RichText : Qt::PlainText);
        if (caso.formatado) {
            EXPECT_EQ(mostrado, caso.texto);
        } else {
            // Only a part is compared, as a plain text may be shown with line breaks added.
            EXPECT_TRUE(mostrado.contains(QStringLiteral("<D>"))) << mostrado.toStdString();
        }
    }
}

// A box grows with its text: one of a run's 200 waiting files must still fit the smallest screen with
// its buttons on it, its details opened too, and every line stays reachable in a pane that scrolls.
TEST(DialogServiceWidget, AVeryLongTextFitsTheScreenWithItsButtonsAndScrolls)
{
    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    QStringList linhas;
    for (int i = 1; i <= 200; ++i)
        linhas << QStringLiteral("O arquivo LICITACAO-%1_A.XML aguarda o início da próxima geração para ser "
                                 "colocado na pasta.")
                      .arg(i);
    // Joined with "\r", as callers do, into one text of 200 lines.
    const QString texto = linhas.join(u'\r');
    // Checks the frame with its title bar, then each visible button in screen coordinates, against
    // the area that panels and task bars leave free. It runs twice, since opening the details
    // changes the box's size.
    const auto confereNaTela = [](QMessageBox *box, const char *quando) {
        SCOPED_TRACE(quando);
        const QRect livre = box->screen()->availableGeometry();
        EXPECT_TRUE(livre.contains(box->frameGeometry())) << box->frameGeometry().height();
        for (QAbstractButton *b : box->buttons()) {
            if (!b->isVisible())
                continue;
            const QRect onde(b->mapToGlobal(QPoint(0, 0)), b->size());
            EXPECT_TRUE(livre.contains(onde)) << b->text().toStdString() << " at y = " << onde.y();
        }
    };
    // Set inside the timer's callback and checked at the end: without it the test could pass
    // although the box was never examined.
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        visto = true;
        // The box still holds the whole text, even though a separate pane shows it.
        EXPECT_EQ(box->text(), QString(texto).replace(u'\r', u'\n'));
        confereNaTela(box, "closed details");
        // Found by the object name the dialog code gives it; renaming it there breaks this lookup.
        auto *painel = box->findChild<QPlainTextEdit *>(QStringLiteral("treska_msgbox_texto"));
        ASSERT_NE(painel, nullptr);
        EXPECT_TRUE(painel->isVisible());
        // Every word whole, the lines broken at blanks only, each inside the pane.
        EXPECT_EQ(painel->toPlainText().replace(u'\n', u' '), QString(texto).replace(u'\r', u' '));
        const QFontMetricsF medida(painel->font());
        // The width left for a line: the viewport less the document's margin on both sides. A
        // wider line would be cut or wrapped a second time by the pane.
        const qreal dentro = painel->viewport()->width() - 2 * painel->document()->documentMargin();
        for (const QString &l : painel->toPlainText().split(u'\n'))
            EXPECT_LE(medida.horizontalAdvance(l), dentro) << l.toStdString();
        // The last line is reached by scrolling to the end.
        QScrollBar *barra = painel->verticalScrollBar();
        // A maximum of zero would mean that there is nothing to scroll.
        EXPECT_GT(barra->maximum(), 0);
        barra->setValue(barra->maximum());
        QApplication::processEvents();
        // A point just above the pane's lower edge. After scrolling to the end the text there must
        // belong to the last block; blocks count from zero, hence blockCount() - 1.
        const QPoint fim(painel->viewport()->width() / 2, painel->viewport()->height() - 2);
        EXPECT_EQ(painel->cursorForPosition(fim).blockNumber(), painel->document()->blockCount() - 1);
        // The details button is the one with the action role; looking for the role avoids
        // depending on its text, which changes when the details open.
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole)
                b->click();
        // Lets the box lay itself out again, so that the second check measures its new size.
        QApplication::processEvents();
        confereNaTela(box, "open details");
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    });
    // Shown through the service directly, because this request carries a detail text, and that is
    // what gives the box its details button.
    EXPECT_EQ(DialogService::show({ TituloAtencao(), texto, QStringLiteral("Lote 12: 200 arquivos em espera."),
                  Dlg::Information, Dlg::Ok, 0 }),
        Dlg::ResultOk);
    EXPECT_TRUE(visto);
}

// A file name breaks at none of its hyphens while the box can still grow on the screen (the monthly
// run's replacement questions); one wider than the screen breaks where it must, each line on it.
TEST(DialogServiceWidget, AFileNameInABoxWrapsOnlyWhereItMust)
{
    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    // Over 200 characters without a single blank, so that it must be cut inside the name.
    const QString largo = QStringLiteral("/dados/") + QStringLiteral("PASTA-DE-ARQUIVOS_XML-DO-TRIBUNAL/").repeated(6)
        + QStringLiteral("BALANCETE-ISOLADO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML");
    const struct
    {
        QString nome;
        bool inteiro; // on one line of the box
    } casos[] = {
        { QStringLiteral("BALANCETE-ISOLADO_2021_02_Fevereiro_Cadastros-Contabeis_A.XML"), true },
        { QStringLiteral("BALANCETE-ISOLADO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML"), true },
        { QStringLiteral("BALANCETE-ISOLADO_2021_02_Fevereiro_CONTAS-CORRENTES_A.XML"), true },
        { largo, false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        const QString pergunta = QStringLiteral("O arquivo ") + c.nome
            + QStringLiteral(" gerado para a entidade 1 será substituído pelo da entidade 3. Continuar?");
        // Filled while the box is open and examined after it has closed, when its label may be
        // gone.
        QStringList mostradas;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QRect livre = box->screen()->availableGeometry();
            EXPECT_TRUE(livre.contains(box->frameGeometry())) << box->frameGeometry().width();
            auto *rotulo = box->findChild<QLabel *>(QStringLiteral("treska_msgbox_linhas"));
            ASSERT_NE(rotulo, nullptr);
            EXPECT_TRUE(rotulo->isVisible());
            // A label narrower than its size hint would hide the end of its longest line.
            EXPECT_GE(rotulo->width(), rotulo->sizeHint().width()) << "the text is cut at the label's edge";
            const QRect onde(rotulo->mapToGlobal(QPoint(0, 0)), rotulo->size());
            EXPECT_TRUE(livre.contains(onde)) << onde.right();
            mostradas = rotulo->text().split(u'\n');
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("&Não"))
                    b->click();
        });
        EXPECT_EQ(PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No), Dlg::ResultNo);
        ASSERT_FALSE(mostradas.isEmpty());
        // The name is whole if a single line contains all of it; a break inside it leaves no such
        // line.
        const auto comNome = std::find_if(mostradas.cbegin(), mostradas.cend(),
            [&c](const QString &l) { return l.contains(c.nome); });
        EXPECT_EQ(comNome != mostradas.cend(), c.inteiro) << mostradas.join(u'|').toStdString();
        if (c.inteiro) {
            // Joining the lines with blanks restores the question only if each break replaced one
            // blank and nothing was lost or added.
            EXPECT_EQ(mostradas.join(u' '), pergunta);
        } else {
            // Cut inside the name only, after a separator of its parts, and nothing lost.
            EXPECT_GT(mostradas.size(), 2);
            // The long name starts on a line of its own, so the first line ends with the words
            // before it.
            EXPECT_TRUE(mostradas.first().endsWith(QStringLiteral("O arquivo"))) << mostradas.first().toStdString();
            EXPECT_TRUE(mostradas.at(1).endsWith(u'/') || mostradas.at(1).endsWith(u'-') || mostradas.at(1).endsWith(u'_'))
                << mostradas.at(1).toStdString();
            // Puts the text together again: the breaks on both sides of the name stood for blanks
            // and are turned back, while those inside it replaced no character and are simply
            // removed.
            QString junto = mostradas.join(u'\n');
            junto.replace(QStringLiteral("O arquivo\n"), QStringLiteral("O arquivo "));
            junto.replace(QStringLiteral("\ngerado"), QStringLiteral(" gerado"));
            EXPECT_EQ(junto.remove(u'\n').left(pergunta.size()), QString(pergunta).left(pergunta.size()));
        }
    }
}

TEST(TrataErroBanco, TranslationTable)
{
    using C = CategoriaErroBanco;
    // Each row gives an engine text, the category it must fall into and a piece of the message
    // shown. Some texts fit more than one pattern, so the order of the tests in the translation
    // matters: "lock time-out on wait transaction\n-deadlock" contains "deadlock" but must be
    // RegistroEmUso, and "connection shutdown" must not count as the database shutdown of
    // BaseBloqueada.
    const struct { const char *erro; C categoria; const char *trecho; } cases[] = {
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_TABEMPRESA\" on table \"TABEMPRESA\"",
         C::ChavePrimaria, "já cadastrado"},
        {"attempt to store duplicate value (visible to active transactions) in unique index \"IDX\"",
         C::ChavePrimaria, "já cadastrado"},
        {"violation of FOREIGN KEY constraint \"FK_X\" on table \"DESORC\"", C::ChaveEstrangeira, "outra tabela"},
        {"Operation violates CHECK constraint CK_VALOR on view or table X", C::Restricao, "restrição"},
        {"validation error for column \"CADCLI\".\"MEXER\", value \"*** null ***\"", C::ValorObrigatorio,
         "obrigatório"},
        {"Dynamic SQL Error\nSQL error code = -204\nTable unknown\nADP_CCR_99", C::EstruturaInexistente, "VORDEX"},
        {"Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nVINC_TRESKA", C::EstruturaInexistente, "VORDEX"},
        {"Field 'ADP_SOMAMETA' not found", C::EstruturaInexistente, "VORDEX"},
        {"deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 99", C::Deadlock,
         "outro usuário"},
        {"lock conflict on no wait transaction", C::Deadlock, "outro usuário"},
        {"lock time-out on wait transaction\n-deadlock", C::RegistroEmUso, "Registro em uso por outro usuário!"},
        {"I/O error during \"lock\" operation for file \"/dados/PLAV2021.FDB\"\n-Database already opened with "
         "engine instance, incompatible with current",
         C::BaseEmUso, "já está aberto por outro programa (talvez outra cópia do Treska)."},
        // A lost connection is told by its codes only (see the next test): its text alone is no loss.
        {"Error writing data to the connection.", C::Outro, "Ocorreram Problemas..."},
        {"connection shutdown", C::Outro, "Ocorreram Problemas..."},
        {"database /dados/PLAV2024.FDB shutdown", C::BaseBloqueada, "manutenção"},
        {"exception 12\nE_BLOQUEIO\nBase bloqueada para manutenção por JOAO: fechamento do mês",
         C::BaseBloqueada, "por JOAO: fechamento do mês"},
        // A file that is no database, by what the engine read of it.
        {"file /dados/PLAV2021.FDB is not a valid database", C::BaseInvalida,
         "O arquivo \"/dados/PLAV2021.FDB\" não é uma base de dados Firebird: está danificado ou é de outro programa!"},
        {"I/O error during \"read\" operation for file \"/dados/PLAV2021.FDB\"\n-File size is less than expected",
         C::BaseInvalida, "O arquivo \"/dados/PLAV2021.FDB\" não é uma base de dados Firebird"},
        {"arithmetic exception, numeric overflow", C::Outro,
         "Ocorreram Problemas...\rA operação não foi concluída. Tente novamente; se o erro continuar, informe o "
         "suporte.\r(arithmetic exception, numeric overflow)"},
    };
    for (const auto &c : cases) {
        // The texts hold accented letters, so they are read as UTF-8; reading them as Latin-1
        // would break the comparison with the message.
        const TraducaoErroBanco t = TraduzErroBanco(QString::fromUtf8(c.erro));
        EXPECT_EQ(t.categoria, c.categoria) << c.erro;
        EXPECT_TRUE(t.mensagem.contains(QString::fromUtf8(c.trecho))) << c.erro << " -> " << t.mensagem.toStdString();
    }
}

// A value larger than what takes it is known by the engine's codes: a text cut by a cast or a column,
// a number beyond its type; a division by zero, the same arithmetic exception, is none of these.
TEST(TrataErroBanco, AValueLargerThanItsFieldIsKnownByItsCodes)
{
    using C = CategoriaErroBanco;
    // Put before each row's text, so all four share the words "numeric overflow" and "string
    // truncation". The words cannot decide the category, which leaves the codes.
    const QString aritmetica = QStringLiteral("arithmetic exception, numeric overflow, or string truncation\n");
    const struct
    {
        const char *texto;
        QList<qint64> codigos;
        C categoria;
    } casos[] = {
        { "-string right truncation\n-expected length 50, actual 100", { isc_arith_except, isc_string_truncation },
            C::ValorGrandeDemais },
        { "-numeric value is out of range", { isc_arith_except, isc_numeric_out_of_range }, C::ValorGrandeDemais },
        { "-Integer overflow.", { isc_arith_except, isc_exception_integer_overflow }, C::ValorGrandeDemais },
        { "-Integer divide by zero.", { isc_arith_except, isc_exception_integer_divide_by_zero }, C::Outro },
    };
    for (const auto &c : casos) {
        // The SQL code -802 is the same for each row too, and so is isc_arith_except; the second
        // code alone separates the division by zero from the values that are too large.
        const db::Error e(aritmetica + QString::fromUtf8(c.texto), {}, -802, c.codigos);
        const TraducaoErroBanco t = TraduzErroBanco(e);
        EXPECT_EQ(t.categoria, c.categoria) << c.texto;
        if (c.categoria == C::ValorGrandeDemais) {
            EXPECT_EQ(TextoErroComDetalhe(e).texto,
                QStringLiteral("Um valor é maior do que o campo que o recebe (um texto longo demais ou um número fora "
                               "do limite)!\rA operação não foi concluída. Verifique os valores informados ou "
                               "gravados; se estiverem corretos, informe o suporte."));
            // The user reads a plain sentence, and the engine's own text is kept as the detail for
            // support.
            EXPECT_EQ(TextoErroComDetalhe(e).detalhe, e.message());
        }
        // A step's own message around the engine's text keeps its words.
        const std::runtime_error passo(("registro X nº 1 (linha 2): " + e.message()).toStdString());
        EXPECT_EQ(TraduzErroBanco(QString::fromUtf8(passo.what())).categoria, C::Outro);
    }
}

// A lost connection is known by the engine's codes alone, however its text reads, also when a step
// wrapped it in an exception of its own.
TEST(TrataErroBanco, ALostConnectionIsKnownByItsCodesAlsoInsideAnotherException)
{
    using C = CategoriaErroBanco;
    const struct
    {
        const char *texto;
        // The codes decide: "Erro qualquer" with isc_att_shutdown is a loss, while the usual words
        // of a network failure with an empty list are not.
        QList<qint64> codigos;
        C categoria;
    } casos[] = {
        { "Unable to complete network request to host \"x\".", { isc_network_error, isc_net_read_err },
            C::ConexaoPerdida },
        { "Erro qualquer", { isc_att_shutdown }, C::ConexaoPerdida },
        // The words of a loss in a failure that is none (a procedure's own exception text).
        { "exception 7\nE_REDE\nnetwork error: connection lost", { isc_except }, C::Outro },
        { "Unable to complete network request", {}, C::Outro },
    };
    for (const auto &c : casos) {
        const db::Error e(QString::fromUtf8(c.texto), {}, -902, c.codigos);
        EXPECT_EQ(TraduzErroBanco(e).categoria, c.categoria) << c.texto;
        // The error's own test and the translation must agree on each row, since callers may ask
        // either.
        EXPECT_EQ(e.isConnectionLost(), c.categoria == C::ConexaoPerdida) << c.texto;
    }

    const db::Error perdida(QStringLiteral("connection shutdown"), {}, -902, { isc_att_shutdown });
    // `lanca`'s exception nested in a runtime_error of `externa`.
    const auto aninhada = [](const auto &lanca, const char *externa) {
        try {
            try {
                lanca();
            } catch (...) {
                std::throw_with_nested(std::runtime_error(externa));
            }
        } catch (...) {
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    const auto envolta = aninhada([&perdida] { db::raise(perdida); }, "Falha ao gravar o arquivo");
    // The outer exception is a plain runtime_error; the loss is found only by going down to the
    // nested one.
    ASSERT_NE(db::connectionLostIn(envolta), nullptr);
    EXPECT_TRUE(db::connectionLostIn(envolta)->error().hasGdsCode(isc_att_shutdown));
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    TrataExcecaoAplicacao(envolta);
    // One box for the whole chain, not one for each level, and its text is that of the lost
    // connection instead of the outer "Falha ao gravar o arquivo".
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history()[0].text.startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << DialogService::history()[0].text.toStdString();

    // The counterpart: nesting alone is no loss, so a chain of ordinary exceptions gives null.
    const auto semPerda = aninhada([] { throw std::runtime_error("interna"); }, "externa");
    EXPECT_EQ(db::connectionLostIn(semPerda), nullptr);
}

TEST(TrataErroBanco, ShowsTheMessageAndDoesNotEndTheProgramOnDeadlock)
{
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    // This form takes the bare text, without codes, and returns true once the message was shown.
    EXPECT_TRUE(TrataErroBanco("deadlock\nupdate conflicts with concurrent update"));
    // Reaching this line is the point: the callers' lock restore runs after the message.
    ASSERT_EQ(DialogService::history().size(), 1);
    const DialogRequest &r = DialogService::history().first();
    EXPECT_EQ(r.caption, "Erro na Base de Dados");
    EXPECT_EQ(r.buttons, Dlg::Ok);
    // The engine's words go into the detail, while the message itself is the translated one.
    EXPECT_TRUE(r.detail.contains("deadlock"));
}

TEST(MensagensPortugues, PlatformButtonsSpeakPortuguese)
{
    InstalaMensagensPortugues(QCoreApplication::instance());
    // "QPlatformTheme" is the context under which Qt looks up the standard button texts, so the
    // check goes the same way as a real dialog.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), QStringLiteral("&Não"));
    // QLocale() without arguments is the application's default locale, so the call above must have
    // changed it: point for thousands, comma for decimals.
    EXPECT_EQ(QLocale().toString(1500.0, 'f', 2), QStringLiteral("1.500,00"));
    EXPECT_EQ(QLocale().toString(QDate(2023, 12, 26), QStringLiteral("d MMM")), QStringLiteral("26 dez."));
}

// The file dialog's kind column said "Folder": Qt's Portuguese file has no text for it.
TEST(MensagensPortugues, TheFileDialogsKindsArePortuguese)
{
    InstalaMensagensPortugues(QCoreApplication::instance());
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("XML")));
    QFileSystemModel modelo;
    const QModelIndex raiz = modelo.setRootPath(pasta.path());
    // The model reads the folder in a thread of its own and delivers the rows through the event
    // loop, so the row count starts at zero. Each round handles events for up to 20 ms and sleeps
    // 10 ms; 200 rounds bound the wait to about six seconds.
    for (int i = 0; i < 200 && modelo.rowCount(raiz) == 0; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    ASSERT_EQ(modelo.rowCount(raiz), 1);
    // Column 2 of QFileSystemModel is the kind of the entry, here of the folder "XML" made above.
    EXPECT_EQ(modelo.index(0, 2, raiz).data().toString(), QStringLiteral("Pasta"));
    // Qt's own file still comes first where it has the text.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
}

// The file dialog's dates follow the system locale, fixed before the application starts: only its
// date category is made Portuguese, whatever LC_ALL said, and the numbers keep the user's.
TEST(MensagensPortugues, OnlyTheDateCategoryOfTheSystemLocaleBecomesPortuguese)
{
    const char *const nomes[] = {"LC_ALL", "LC_TIME", "LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY",
        "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
    // The variables are saved by hand because the function under test changes several of them. An
    // unset one is saved as empty and is unset again at the end.
    QHash<QByteArray, QByteArray> antes;
    for (const char *n : nomes)
        antes.insert(n, qgetenv(n));
    const struct
    {
        const char *lcAll;
        const char *numerico; // LC_NUMERIC after
    } casos[] = {{"", ""}, {"en_US.UTF-8", "en_US.UTF-8"}, {"C", "C"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lcAll);
        // Cleared in each round, so that a value found afterwards can only come from this round's
        // LC_ALL and not from the one before.
        qunsetenv("LC_NUMERIC");
        qputenv("LC_ALL", c.lcAll);
        PreparaLocalePortugues();
        // LC_ALL overrides each single category, so LC_TIME has no effect until it is gone. Its
        // value must not be lost, though: "en_US.UTF-8" moves to LC_NUMERIC.
        EXPECT_TRUE(qgetenv("LC_ALL").isEmpty());
        EXPECT_EQ(qgetenv("LC_TIME"), QByteArray("pt_BR.UTF-8"));
        EXPECT_EQ(qgetenv("LC_NUMERIC"), QByteArray(c.numerico));
    }
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        if (it.value().isEmpty())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
}

TEST(TrataExcecaoAplicacao, ShowsErrorsButNotASilentAbort)
{
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    // False and an empty history together: the abort is recognised by its type and ends without a
    // box.
    EXPECT_FALSE(TrataExcecaoAplicacao(std::make_exception_ptr(SilentAbort())));
    EXPECT_TRUE(DialogService::history().isEmpty());
    // An ordinary runtime_error, but its text is that of a database error: "Table unknown" must
    // pass through the same translation and lead to the advice that names VORDEX.
    EXPECT_TRUE(TrataExcecaoAplicacao(
        std::make_exception_ptr(std::runtime_error("Dynamic SQL Error\nTable unknown\nLOG_DB"))));
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history().first().text.contains("VORDEX"));
}

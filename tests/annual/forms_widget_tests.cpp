// The registry forms offscreen on a fixture database: insert, change and delete through the controls,
// the messages and focus of the checks, the help viewer, the separators of the movement form and the
// monthly form's pension menu.
#include "anualtest.h"

#include "annual/forms/tfrmajudapadrao.h"
#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "annual/forms/tfrmcadfundoinv.h"
#include "annual/forms/tfrmfundoinvesttiponovo.h"
#include "annual/forms/tfrmpesqtipotodos.h"
#include "annual/forms/tfrmrirpp.h"
#include "annual/registraanual.h"
#include "monthly/generator/construtoresmensais.h"
#include "shell/formatsettings.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/evnumedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Adds to AnualTest the few steps these tests share: showing a form without blocking, setting a
// field by its column name, finding a button by its caption and checking a quiet cancel. A form
// test builds its form on the stack, drives its controls and then reads two outcomes: the last
// message box, through ultimaCaixa(), and the rows left in the fixture database, through base.
class FormsWidgetTest : public AnualTest
{
protected:
    // A template, so that it takes any form with a show(). Unlike exec(), show() returns at once
    // and the test goes on driving the form itself.
    template<typename F>
    void mostra(F &f)
    {
        f.show();
        // Delivers the events that showing has queued before the test touches a control.
        QApplication::processEvents();
    }
    // Sets the control through define(), not through key events from the test. Tests that depend
    // on what happens when a field is left therefore call its exit handler themselves, as with
    // edfundotipoExit() or EdMesRefExit().
    void digita(CamposTela &c, const QString &campo, const QVariant &v) { c.define(campo, v); }
    static QPushButton *botao(QWidget &f, const QString &texto)
    {
        // The caption is compared whole, mnemonic included: "Cancela&r" matches, "Cancelar" does
        // not. With no match the result is nullptr, which the caller has to check.
        for (QPushButton *b : f.findChildren<QPushButton *>())
            if (b->text() == texto)
                return b;
        return nullptr;
    }
    // "Cancela&r" closes the dialog at once, rejected, with no box.
    void cancelaSemCaixa(QDialog &f)
    {
        QPushButton *cancela = botao(f, QStringLiteral("Cancela&r"));
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_TRUE(cancela);
        // Forgets the boxes shown so far, so that an empty caixas() below speaks for this click
        // alone.
        DialogService::clearHistory();
        // A real click rather than click(): the mouse press can take the focus from the field
        // being edited, so whatever that field does on being left gets its chance to interfere.
        QTest::mouseClick(cancela, Qt::LeftButton);
        EXPECT_TRUE(caixas().isEmpty()) << ultimaCaixa().toStdString();
        EXPECT_FALSE(f.isVisible());
        // Rejected is 0, which is also the result of a dialog that has not finished yet, so it is
        // the visibility check before it that shows the dialog has closed.
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
};

TEST_F(FormsWidgetTest, FundRegistryInsertsThroughTheControlsAndRefusesAnIncompleteParty)
{
    TFrmCadFundoInv f;
    mostra(f);
    EXPECT_FALSE(f.BtnOk->isEnabled());
    // click() does nothing on a disabled button, so these steps depend on the states checked
    // around them: before Insert only BtnIncluir works, after it only BtnOk.
    f.BtnIncluir->click();
    EXPECT_TRUE(f.BtnOk->isEnabled());
    EXPECT_FALSE(f.BtnIncluir->isEnabled());
    // A complete main record. QVariantMap iterates in key order, so the loop fills CNPJ first and
    // VLRINICIALUNITCOTA last, whatever the order on screen; the result must not depend on the
    // order of filling.
    const QVariantMap v{{"RENDAFIXA", "207"}, {"CNPJ", "11.222.333/0001-81"}, {"NOMEFUNDO", "FUNDO TELA"}, {"LIMITEPERCCMN", 100},
        {"PERCINVESTIDO", 10}, {"PERCAUTORIZADO", 40}, {"PATRIMONIOLIQUIDO", 5000}, {"PRAZORESGATETIPO", "DIA"}, {"PRAZORESGATE", 30},
        {"DTAPLICINICIAL", QDate(2021, 3, 1)}, {"VLRAPLICINICIAL", 900}, {"QTDCOTISTAS", 4}, {"QTDINICIALCOTAS", 9},
        {"VLRINICIALUNITCOTA", 100}, {"EMPRESA", 1}, {"MESANOENVIO", "03/2021"}, {"TIPOENVIO", "I"}};
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        digita(f.campos, it.key(), it.value());
    // A party is accepted either blank or complete. With a name and no CNPJ the save is refused,
    // Abas turns to page 1, where partes[1] sits, and nothing is written, not even the main
    // record.
    digita(f.partes[1], "NOMECORRETORA", "SÓ O NOME");
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Campo \"CNPJ\" da Corretora deve ser informado!!!"));
    EXPECT_EQ(f.Abas->currentIndex(), 1);
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 0);
    digita(f.partes[1], "NOMECORRETORA", "");
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Registro Salvo com Sucesso!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVEST", "NOMEFUNDO = 'FUNDO TELA'"), 1);
    // An insert writes the broker's row even though that party was left blank. A change behaves
    // differently: there an untouched party gets no row, as the next test shows.
    EXPECT_EQ(base.count("TABFUNDOINVCORRET"), 1);
    EXPECT_TRUE(f.BtnIncluir->isEnabled());
    // A shown value starts where it is read: a CNPJ or a name longer than its field loses its end.
    for (const char *campo : {"CNPJ", "NOMEFUNDO"}) {
        auto *e = qobject_cast<QLineEdit *>(f.campos.controle(QString::fromLatin1(campo)));
        ASSERT_NE(e, nullptr) << campo;
        EXPECT_EQ(e->cursorPosition(), 0) << campo;
    }

    // Delete, answering the question.
    f.BtnExcluir->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Registro Excluído com Sucesso!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 0);
    // The party's row goes together with the investment: this table held one row after the insert
    // and must hold none now.
    EXPECT_EQ(base.count("TABFUNDOINVCORRET"), 0);
}

TEST_F(FormsWidgetTest, ChangingAnImportedInvestmentGivesATypedPartyItsRow)
{
    // The first argument is the CODFI that the party's row must carry below; the second is the
    // code shown to the user; the fifth is RENDAFIXA, where 0 leaves the column null.
    insereFundo(7, 70, 1, "11.222.333/0001-81", 207, false);
    TFrmCadFundoInv f;
    mostra(f);
    f.BtnAlterar->click();
    digita(f.campos, "MESANOENVIO", "02/2021");
    // Only partes[0] is filled, so a save that wrote a row for each party, typed or not, would
    // show up in the TABFUNDOINVCORRET count.
    digita(f.partes[0], "NOMECUSTODIANTE", "NOVO CUSTODIANTE");
    digita(f.partes[0], "CNPJ", "00.000.000/0001-91");
    digita(f.partes[0], "TEMPOATUACAO", 12);
    digita(f.partes[0], "TOTPATRIMCUSTODIANTE", 1000);
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Registro Salvo com Sucesso!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVCUSTOD", "CODFI = 7 AND NOMECUSTODIANTE = 'NOVO CUSTODIANTE'"), 1);
    EXPECT_EQ(base.count("TABFUNDOINVCORRET"), 0) << "untouched tabs get no row";
}

TEST_F(FormsWidgetTest, ReclassificationTakesTheLookUpCodeWithF2)
{
    insereFundo(1, 10, 1, "11.222.333/0001-81", 0, false);
    // Leaves the row with an old code, 2, in RENDAFIXA_ANT and null in RENDAFIXA, the state in
    // which these tests open the reclassification.
    base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 2");
    TFrmFundoInvestTipoNovo f;
    // Replaces the look-up with a ready answer. Without this, F2 opens TFrmPesqTipoTodos as a
    // modal dialog and the test would wait in it. The answer is text, "110", and reaches the
    // dataset as the number 110.
    f.pesquisaTipo = [] { return std::optional<QString>(QStringLiteral("110")); };
    mostra(f);
    f.DBGrid1KeyDown(Qt::Key_F2);
    // The code lands first in the current row of CdsTp; the table itself is checked only after
    // BtnOkClick().
    EXPECT_EQ(f.dm.CdsTp.field("RENDAFIXA").asInt(), 110);
    f.BtnOkClick();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Alteração efetuada com sucesso!!!"));
    EXPECT_EQ(base.scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST").toInt(), 110);
}

// A code the list refuses, typed and left for "Cancela&r", neither stops nor delays the cancel.
TEST_F(FormsWidgetTest, ReclassificationCancelsAtTheFirstClickWithARefusedCodeTyped)
{
    insereFundo(1, 10, 1, "11.222.333/0001-81", 0, false);
    base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 2");
    TFrmFundoInvestTipoNovo f;
    mostra(f);
    f.activateWindow();
    // Focus really moves only in an active window. Without this wait, leaving EdNovo might raise
    // no focus event and the test would pass without having tried anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.EdNovo, Qt::LeftButton);
    // Typed key by key and not confirmed, so the field is still being edited when the cancel
    // button is pressed.
    QTest::keyClicks(f.EdNovo, QStringLiteral("999"));
    cancelaSemCaixa(f);
    // Still null, as insereFundo left it with the code 0: the typed 999 never reached the table.
    EXPECT_TRUE(base.scalar("SELECT RENDAFIXA FROM TABFUNDOINVEST").isNull());
}

// F2 opens the look-up, from the grid or from the code's field; Escape there closes it and leaves the
// reclassification as it was: its row current, its list open, its code blank, and "Cancela&r" then
// closes as it does without F2. Real keys and clicks throughout.
TEST_F(FormsWidgetTest, ReclassificationKeepsItsRowWhenTheLookUpIsEscaped)
{
    insereFundo(1, 10, 1, "11.222.333/0001-81", 0, false);
    insereFundo(2, 20, 1, "11.222.333/0001-81", 0, false);
    base.connection().exec("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 2");
    enum class F2 { Nenhum, NaGrade, NoCampo };
    // The first pass presses no F2 and serves as the measure: the other two must end exactly as it
    // does.
    for (const F2 onde : {F2::Nenhum, F2::NaGrade, F2::NoCampo}) {
        SCOPED_TRACE(onde == F2::Nenhum ? "Cancelar" : onde == F2::NaGrade ? "grid: F2, Escape, Cancelar"
                                                                           : "field: F2, Escape, Cancelar");
        TFrmFundoInvestTipoNovo f;
        mostra(f);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        // The second row is chosen on purpose. If the look-up made the list reload and fall back
        // to its start, the row would become 0 and the record 1, which the checks after Escape
        // would catch; on the first row that would pass unnoticed.
        QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, {},
            f.DBGrid1->visualRect(f.DBGrid1->model()->index(1, 0)).center());
        ASSERT_EQ(f.DBGrid1->currentIndex().row(), 1);
        // recNo() counts from 1 and the grid's rows from 0, so row 1 is record 2.
        ASSERT_EQ(f.dm.CdsTp.recNo(), 2);
        if (onde != F2::Nenhum) {
            QWidget *alvo = f.DBGrid1;
            if (onde == F2::NoCampo) {
                QTest::mouseClick(f.EdNovo, Qt::LeftButton);
                alvo = f.EdNovo;
            }
            ASSERT_TRUE(alvo->hasFocus());
            QString titulo;
            bool escapou = false;
            // Has to be scheduled before the key is sent: keyClick() with F2 does not return until
            // the modal look-up closes, and this timer fires inside the look-up's own event loop
            // to close it. Placed after the key, it would never be reached.
            QTimer::singleShot(0, [&] {
                auto *pesquisa = qobject_cast<TFrmPesqTipoTodos *>(QApplication::activeModalWidget());
                // Inside a lambda a failed ASSERT leaves only the lambda. escapou then stays false
                // and titulo empty, so the checks after the key fail as well.
                ASSERT_NE(pesquisa, nullptr);
                titulo = pesquisa->PnTitulo->text();
                // With no focused control in the look-up, the dialog itself receives Escape.
                QTest::keyClick(pesquisa->focusWidget() ? pesquisa->focusWidget() : pesquisa, Qt::Key_Escape);
                escapou = !pesquisa->isVisible();
            });
            QTest::keyClick(alvo, Qt::Key_F2);
            EXPECT_TRUE(escapou);
            EXPECT_EQ(titulo, QStringLiteral("  Enquadramento de Fundos de Investimento"));
            // Runs what the closing look-up may have queued, so that a late reset of the grid or
            // dataset is seen by the checks below.
            QApplication::processEvents();
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(f.dm.CdsTp.isActive());
            EXPECT_EQ(f.DBGrid1->currentIndex().row(), 1) << "the grid lost its current row";
            EXPECT_EQ(f.dm.CdsTp.recNo(), 2);
            EXPECT_TRUE(f.EdNovo->text().isEmpty());
            EXPECT_TRUE(caixas().isEmpty()) << ultimaCaixa().toStdString();
        }
        cancelaSemCaixa(f);
        // Both rows must still be without a code after each pass, since the next pass starts from
        // the same table.
        EXPECT_EQ(base.count("TABFUNDOINVEST", "RENDAFIXA IS NULL"), 2);
        // A box left by a failed pass would otherwise be counted against the next one.
        DialogService::clearHistory();
    }
}

TEST_F(FormsWidgetTest, LookUpListsTheFundCodesAndFilters)
{
    TFrmPesqTipoTodos f;
    // FormVindo decides which list and title the look-up gets: this value brings the fund codes,
    // "FrmInciso" the legal grounds further down. It has to be set before the form is shown.
    f.FormVindo = QStringLiteral("FrmFundoInvestTipoNovo");
    mostra(f);
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("  Enquadramento de Fundos de Investimento"));
    EXPECT_EQ(f.CdsTipo.recordCount(), 25);
    // The blanks around the text are ignored: "  poupança " still cuts the 25 codes down to one,
    // 111. A lone "*" lists them all again.
    f.EditFiltro->setText(QStringLiteral("  poupança "));
    EXPECT_EQ(f.CdsTipo.recordCount(), 1);
    EXPECT_EQ(f.CdsTipoCodigo(), QStringLiteral("111"));
    f.EditFiltro->setText(QStringLiteral("*"));
    EXPECT_EQ(f.CdsTipo.recordCount(), 25);

    // Enter in the filter goes to the hits and chooses nothing; Enter there chooses.
    f.EditFiltro->clear();
    QTest::keyClicks(f.EditFiltro, QStringLiteral("poupan"));
    // A QDialog hands an unused Enter to its default button, which could accept the dialog while
    // the user is still filtering. The filter has to consume the key and pass the focus on.
    QTest::keyClick(f.EditFiltro, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The form's own focusWidget() is asked, not hasFocus() on the grid, because it answers even
    // while the window is not active.
    EXPECT_EQ(f.focusWidget(), f.gridpesquisa);
    EXPECT_EQ(f.CdsTipo.recordCount(), 1);
    QTest::keyClick(f.gridpesquisa, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.CdsTipoCodigo(), QStringLiteral("111"));
}

TEST_F(FormsWidgetTest, PropertyKindFillsItsFixedValues)
{
    TFrmCadFundoInv f;
    mostra(f);
    f.BtnIncluir->click();
    // Kind "I" has no real CNPJ, redemption term or quota count to enter, so leaving the field
    // writes fixed values, 1, IND and 1, and locks the CNPJ.
    digita(f.campos, "FUNDOTIPO", "I");
    f.edfundotipoExit();
    EXPECT_EQ(f.campos.valor("CNPJ").toString(), "1");
    EXPECT_EQ(f.campos.valor("PRAZORESGATETIPO").toString(), "IND");
    EXPECT_DOUBLE_EQ(f.campos.valor("QTDINICIALCOTAS").toDouble(), 1);
    EXPECT_FALSE(f.campos.controle("CNPJ")->isEnabled());
    // The last month that is still refused: sending starts with 10/2015.
    digita(f.campos, "MESANOENVIO", "09/2015");
    f.EdMesEnvioExit();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Mês e Ano de envio deve ser a partir de OUTUBRO de 2015!!!"));
}

TEST_F(FormsWidgetTest, RegistryKeysJumpAcrossTheTabsAndSelicTakesDigitsOnly)
{
    TFrmCadFundoInv f;
    mostra(f);
    f.BtnIncluir->click();
    QWidget *envio = f.campos.controle("TIPOENVIO");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(envio, &enter);
    EXPECT_EQ(f.Abas->currentIndex(), 0);
    // The cast is unchecked and relies on this column being shown by a TEvNumEdit. Its keys go to
    // the inner editor(), so the event is sent there and not to the outer control.
    auto *patrimonio = static_cast<TEvNumEdit *>(f.partes[0].controle("TOTPATRIMCUSTODIANTE"));
    QApplication::sendEvent(patrimonio->editor(), &enter);
    EXPECT_EQ(f.Abas->currentIndex(), 1);
    // Up on the broker's name goes back across the tab border, from page 1 to page 0, the reverse
    // of Enter on the custodian's total.
    QKeyEvent cima(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(f.partes[1].controle("NOMECORRETORA"), &cima);
    EXPECT_EQ(f.Abas->currentIndex(), 0);
    f.campos.define("FUNDOTIPO", "S");
    f.edfundotipoExit();
    auto *cnpj = static_cast<QLineEdit *>(f.campos.controle("CNPJ"));
    cnpj->clear();
    // The keys carry the code 0 and only their text, so the field must judge by the character. Of
    // "76A0-1x9" it drops the A and the x and keeps the digits and the hyphen: "760-19".
    for (const QChar c : QStringLiteral("76A0-1x9")) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(cnpj, &tecla);
    }
    EXPECT_EQ(cnpj->text(), "760-19");
}

TEST_F(FormsWidgetTest, MovementAgreementFormUsesItsOwnMessageForNegativeLateInterest)
{
    base.insert("ADP_CADDPARC", {{"ID", 1}, {"CODTRESKA", 11}, {"EMPRESA", 1}, {"DTPARC", QDate(2019, 3, 1)}});
    TFrmMovDParc f;
    f.LEmpresa = 1;
    mostra(f);
    f.BtnIncluir->click();
    digita(f.campos, "MESREF", "08");
    // The only agreement inserted is entry 0 of the list. EdMesRefExit() comes after both choices
    // because the form opens its value fields from the period and the agreement together.
    f.EdNumparc->setCurrentIndex(0);
    f.EdMesRefExit();
    // Puts 0 in the other amounts so that the -1 below is the only value left to refuse.
    for (const char *c : {"SLDINICIAL", "JUR_ATU_MON_ANT", "TOTAPREV", "JUR_ATU_MON_PREV", "TOTRECEB", "JUR_ATU_MON_REC", "SLDFINAL",
             "JUR_ATU_MON_SLD"})
        digita(f.campos, c, 0);
    digita(f.campos, "JUROS_MULTA_REC", -1);
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("\"Juros e Multa em caso de Mora Recebidos no Quadrimestre!!!"));
    digita(f.campos, "JUROS_MULTA_REC", 0);
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Registro Saldo com Sucesso!!!"));
    // The movement points to the agreement's ID, 1, and not to its CODTRESKA, 11.
    EXPECT_EQ(base.count("ADP_MOVDPARC", "IDCADPARC = 1 AND MESREF = '08'"), 1);
}

TEST_F(FormsWidgetTest, MovementFormPutsTheSeparatorsBackWhenItCloses)
{
    // Starts from the reverse of what the form sets. Had the comma already been the decimal
    // separator, neither the change on opening nor the return on closing could be seen.
    FormatSettings::global().setDecimalSeparator(QLatin1Char('.'));
    FormatSettings::global().setThousandSeparator(QLatin1Char(','));
    bool cadastro = false;
    {
        TFrmRIRPP f;
        // Stands in for opening the registry form, so that the test only notes that Insert asked
        // for it.
        f.abreCadastro = [&] { cadastro = true; };
        mostra(f);
        EXPECT_EQ(FormatSettings::global().decimalSeparator(), QLatin1Char(','));
        // Without any investment, Insert leads to the registry.
        f.BtnIncluir->click();
        EXPECT_TRUE(cadastro);
        EXPECT_EQ(ultimaCaixa(), QStringLiteral("Efetue o Cadastro de pelo menos um Fundo de Investimento!!!"));
        f.close();
    }
    EXPECT_EQ(FormatSettings::global().decimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(FormatSettings::global().thousandSeparator(), QLatin1Char(','));
    // FormatSettings::global() is shared by the whole process, so the comma and the point are put
    // back for the tests that follow.
    FormatSettings::global().setDecimalSeparator(QLatin1Char(','));
    FormatSettings::global().setThousandSeparator(QLatin1Char('.'));
}

TEST_F(FormsWidgetTest, MovementFormChecksTheInvestmentAndSaves)
{
    // The two investments differ in what matters here: code 201 is accepted for a movement, 125 is
    // refused as soon as the CODFI field is left.
    insereFundo(1, 10, 1, "11.222.333/0001-81", 201, false);
    insereFundo(2, 20, 1, "22.333.444/0001-05", 125, false);
    TFrmRIRPP f;
    mostra(f);
    f.BtnIncluir->click();
    digita(f.campos, "CODFI", 2);
    f.EdCodFIExit();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Enquadramento da Renda Fixa não está de acordo com a Resolução 4695/2018!!!"));
    digita(f.campos, "CODFI", 1);
    f.EdCodFIExit();
    EXPECT_FALSE(f.campos.controle("VALUEATRISK")->isEnabled());
    EXPECT_EQ(f.LblFundo->text(), QStringLiteral("Cód.Treska :10-FUNDO 1"));
    // The first value beyond the range at two decimals. The control is disabled for this
    // investment, yet define() still fills it and the exit handler still checks it.
    digita(f.campos, "VALUEATRISK", 100.01);
    f.EdVlrRiscoExit();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("O valor a ser informado deve ser de 0.00 à 100.00!!!"));
    digita(f.campos, "VALUEATRISK", 0);
    for (const char *c : {"NUMERODOCUMENTOAPR", "QTDCOTISTAS", "PATRIMONIOLIQUIDO"})
        digita(f.campos, c, "1");
    digita(f.campos, "MES", "05");
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Registro Salvo com Sucesso!!!"));
    EXPECT_EQ(base.count("TABFUNDOINVESTMOV", "CODFI = 1 AND MES = '05'"), 1);

    // A second month goes in above it (the newest first); a change saved on the lower row keeps the
    // list there, and so does a new row on itself.
    f.BtnIncluir->click();
    digita(f.campos, "CODFI", 1);
    f.EdCodFIExit();
    for (const char *c : {"NUMERODOCUMENTOAPR", "QTDCOTISTAS", "PATRIMONIOLIQUIDO"})
        digita(f.campos, c, "1");
    digita(f.campos, "MES", "06");
    f.BtnOk->click();
    ASSERT_EQ(ultimaCaixa(), QStringLiteral("Registro Salvo com Sucesso!!!"));
    // CODMOV is given on saving, so the two keys are read back by month instead of being assumed.
    const int junho = base.scalar("SELECT CODMOV FROM TABFUNDOINVESTMOV WHERE MES = '06'").toInt();
    const int maio = base.scalar("SELECT CODMOV FROM TABFUNDOINVESTMOV WHERE MES = '05'").toInt();
    EXPECT_EQ(f.dm.CdsLista.value(QStringLiteral("CODMOV")).toInt(), junho);
    QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, f.DBGrid1->visualRect(f.DBGrid1->model()->index(1, 0)).center());
    // The list, CdsLista, and the record being edited, CdsMov, are separate datasets. A click has
    // to move both, or Change would edit June while the list shows May.
    ASSERT_EQ(f.dm.CdsLista.value(QStringLiteral("CODMOV")).toInt(), maio);
    ASSERT_EQ(f.dm.CdsMov.value(QStringLiteral("CODMOV")).toInt(), maio);
    f.BtnAlterar->click();
    digita(f.campos, "NUMERODOCUMENTOAPR", "2");
    f.BtnOk->click();
    ASSERT_EQ(ultimaCaixa(), QStringLiteral("Registro Salvo com Sucesso!!!"));
    // After the save the form must find May again by its key; going back to the top would leave
    // June current.
    EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    EXPECT_EQ(f.dm.CdsLista.value(QStringLiteral("CODMOV")).toInt(), maio);
    EXPECT_EQ(f.dm.CdsMov.value(QStringLiteral("CODMOV")).toInt(), maio);
}

TEST_F(FormsWidgetTest, DrpaFormRefusesAZeroEmployerContributionIn2021AndSaves)
{
    TFrmCadDRPA f;
    f.LEmpresa = 1;
    mostra(f);
    f.BtnIncluir->click();
    digita(f.campos, "MESREF", "04");
    // Fills each expected and received amount with 1, so that CPA_PREVISTO, set to 0 afterwards,
    // is the only reason for a refusal; with 10 in it the same record is saved.
    for (const QString &c : f.campos.campos())
        if (c.endsWith("_PREVISTO") || c.endsWith("_RECEBIDO"))
            digita(f.campos, c, 1);
    digita(f.campos, "CPA_PREVISTO", 0);
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("\"Contribuição Patronal Prevista\" informado é inválido!!!"));
    digita(f.campos, "CPA_PREVISTO", 10);
    f.BtnOk->click();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Registro Saldo com Sucesso!!!"));
    EXPECT_EQ(base.count("ADP_DRPA", "EMPRESA = 1 AND MESREF = '04'"), 1);
    // Changing keeps the month fixed.
    f.BtnAlterar->click();
    EXPECT_FALSE(f.campos.controle("MESREF")->isEnabled());
    f.BtnCancel->click();
    EXPECT_TRUE(f.BtnIncluir->isEnabled());
}

TEST_F(FormsWidgetTest, HelpButtonsOpenTheViewerOnTheirPageInBothStates)
{
    QStringList paginas;
    const auto anterior = TFrmAjudaPadrao::Executa;
    // The viewer hands itself to this function instead of waiting for the user, so its page can be
    // read as plain text.
    TFrmAjudaPadrao::Executa = [&](TFrmAjudaPadrao &v) { paginas << v.Crm->toPlainText(); };
    {
        TFrmMovDParc f;
        f.LEmpresa = 1;
        mostra(f);
        auto *numero = f.findChild<QToolButton *>("btnhelpnparcelamento");
        ASSERT_TRUE(numero);
        // Help must work both while browsing and while editing: this button is pressed before
        // Insert, btnhelpreferencia after it.
        EXPECT_TRUE(numero->isEnabled());
        numero->click();
        f.BtnIncluir->click();
        auto *periodo = f.findChild<QToolButton *>("btnhelpreferencia");
        EXPECT_TRUE(periodo->isEnabled());
        periodo->click();
        f.BtnCancel->click();
    }
    {
        TFrmCadDREI f;
        f.LEmpresa = 1;
        mostra(f);
        f.findChild<QToolButton *>("btnhelpobs")->click();
    }
    // Executa is static and holds a reference to the local paginas. Left in place, it would
    // outlive the list and write into freed memory the next time help is opened.
    TFrmAjudaPadrao::Executa = anterior;
    // Stops here on a wrong count, because the lines below index the list.
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_TRUE(paginas[0].startsWith(QStringLiteral("Número do Parcelamento")));
    EXPECT_TRUE(paginas[1].startsWith(QStringLiteral("Período de Refência")));
    EXPECT_TRUE(paginas[2].startsWith(QStringLiteral("Observações")));
}

TEST_F(FormsWidgetTest, MovementFormOpensTheValueFieldsOncePeriodAndAgreementAreChosen)
{
    base.insert("ADP_CADDPARC", {{"ID", 1}, {"CODTRESKA", 11}, {"EMPRESA", 1}, {"DTPARC", QDate(2021, 3, 1)}});
    TFrmMovDParc f;
    f.LEmpresa = 1;
    mostra(f);
    f.BtnIncluir->click();
    EXPECT_FALSE(f.campos.controle("TOTRECEB")->isEnabled());
    digita(f.campos, "MESREF", "04");
    f.EdNumparc->setCurrentIndex(0);
    f.EdMesRefExit();
    EXPECT_TRUE(f.campos.controle("TOTRECEB")->isEnabled());
    EXPECT_FALSE(f.campos.controle("SLDINICIAL")->isEnabled()) << "first period of an agreement of the exercise";
    f.EdParcelas->setText("34");
    f.SpeedButton4->click();
    f.EdParcelas->setText("34");
    // Adding instalment 34 a second time must leave a single row in the detail.
    f.SpeedButton4->click();
    EXPECT_EQ(f.ADMPrevidencia->CdsMovDParc_Det.recordCount(), 1);
}

TEST_F(FormsWidgetTest, MonthlyPensionMenuOpensTheseForms)
{
    ConstrutoresMensais &c = ConstrutoresMensais::instancia();
    // Registra() writes into an instance shared by the whole process. A full copy is kept and
    // assigned back, so that other tests find the constructors as they were.
    const ConstrutoresMensais antes = c;
    anual::Registra();
    EXPECT_TRUE(c.RIRPP && c.CadDRPA && c.CadDREI && c.CadDParc && c.MovDParc);
    c = antes;
}

// An MS entity may not confirm a ground without a court code; any other state may.
TEST_F(FormsWidgetTest, LegalGroundsWithoutCodeAreRefusedForMsOnly)
{
    dm().CADCLI->FEstado = "MS";
    TFrmPesqTipoTodos f;
    f.FormVindo = QStringLiteral("FrmInciso");
    f.FundamentoLegal = QStringLiteral("Dispensa");
    mostra(f);
    EXPECT_EQ(f.PnTitulo->text(), QStringLiteral("  Tipos de Fundamentos de Compra Direta - Dispensa"));
    // The detail panel belongs to the legal grounds; a greater maximum height than 1 means it is
    // unfolded for this list.
    EXPECT_GT(f.PanelDetalhe->maximumHeight(), 1);
    // This ground is in the MS list but has no code there, so confirming it shows the box and
    // keeps the form open. The ground with code 01, chosen next, is accepted.
    ASSERT_TRUE(f.CdsTipo.locate("Descr", "Art. 75, inciso I, Lei 14.133/2021"));
    f.BtnOkClick();
    EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("ATENÇÃO\r\n\r\nNão é permitido selecionar Artigo/Inciso")));
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(f.CdsTipo.locate("Codigo", "01"));
    f.BtnOkClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(TFrmPesqTipoTodos::VerificarIncisoValidoTCE_UF("1", "dispensa"));

    dm().CADCLI->FEstado = "SP";
    TFrmPesqTipoTodos g;
    g.FormVindo = QStringLiteral("FrmInciso");
    g.FundamentoLegal = QStringLiteral("Dispensa");
    mostra(g);
    // The same provision is worded differently per state, "Art. 75, I" for SP and "Art. 75, inciso
    // I" for MS, so the text to locate changes with FEstado.
    ASSERT_TRUE(g.CdsTipo.locate("Descr", "Art. 75, I, Lei 14.133/2021"));
    g.BtnOkClick();
    EXPECT_EQ(g.result(), QDialog::Accepted);
}

// The pre-selected ground is the current row when the list opens, its detail under the grid.
TEST_F(FormsWidgetTest, LegalGroundsOpenOnThePreselectedRowWithItsDetail)
{
    TFrmPesqTipoTodos f;
    f.FormVindo = QStringLiteral("frmCadLic");
    f.FundamentoLegal = QStringLiteral("Dispensa");
    f.Inciso = QStringLiteral("3");
    mostra(f);
    EXPECT_EQ(f.CdsTipoCodigo(), QStringLiteral("3"));
    // recNo() counts from 1 and the grid from 0; both must stand on the same ground.
    EXPECT_EQ(f.gridpesquisa->currentRow(), f.CdsTipo.recNo() - 1);
    EXPECT_TRUE(f.DBMemo1->toPlainText().contains(QStringLiteral("nos casos de guerra ou grave perturbação da ordem")));
}

} // namespace

// The reconciliation accounts form, offscreen: the lists with and without the movement rule, adding
// under the previous-month rule, removing, and unblocking.
#include "documentfixture.h"

#include "db/money.h"
#include "db/query.h"
#include "monthly/generator/tfrmcontaconciliacao.h"
#include "ui/dbgrid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Tests the form that chooses which bank accounts are reconciled in a month, against rows written
// straight into the test database. The helpers insert accounts, movements and choices; form()
// opens the form for entity 1 and a given month, and the tests drive its handlers, then compare
// the two lists, the message boxes and the SIT stored in DESCON_CONCILIA. In that column "S" is a
// chosen account and "E" one already sent, and most rules turn on the difference. Rows the first
// lists must show have to be inserted before form() is called.
QVariant M(const char *v)
{
    // The result is dereferenced unchecked, so the text must be a valid amount.
    return QVariant::fromValue(*db::Money::fromString(QString::fromLatin1(v)));
}

class ContaConciliacaoWidget : public DocumentFixture
{
protected:
    // The defaults describe an account that the form lists for entity 1: opened well before the
    // months under test and with a BALCO the list accepts. CONTAC is built from the number, so
    // "100-1" becomes "1.1.100-1".
    void conta(const char *conta, int empresa, QDate abertura = QDate(2020, 1, 1), const char *balco = "111110")
    {
        base.insert("DESCON", {{"CONTA", conta}, {"EMPRESA", empresa}, {"BANCO", "001"}, {"AGENCIA", "0001"},
                               {"BALCO", balco}, {"CONTAC", QString("1.1.") + conta}, {"NOME_COMPLETO", QString("BANCO ") + conta},
                               {"DTLAN", abertura}});
    }
    void lancamento(const char *conta, QDate d, const char *credito)
    {
        base.insert("ORDCAI", {{"CONTA", conta}, {"DTLAN", d}, {"CREDI", M(credito)}, {"DEBIT", M("0")}});
    }
    void seleciona(const char *conta, const char *mes, const char *sit)
    {
        base.insert("DESCON_CONCILIA", {{"CONTA", conta}, {"MES", mes}, {"SIT", sit}});
    }
    // An account without a row for the month gives an empty text, which the tests read as not
    // chosen; trimming drops any padding of the column.
    QString situacao(const char *conta, const char *mes)
    {
        return base.scalar("SELECT SIT FROM DESCON_CONCILIA WHERE CONTA = :C AND MES = :M", {{"C", conta}, {"M", mes}})
            .toString().trimmed();
    }
    // Walks the dataset to its end and leaves the cursor there, so a test that needs a current
    // account has to call locate() afterwards.
    static QStringList contas(ClientDataSet &cds)
    {
        QStringList r;
        for (cds.first(); !cds.eof(); cds.next())
            r << cds.field(QStringLiteral("CONTA")).asString().trimmed();
        return r;
    }
    // The entity and the month are set before FormShow(), which works out the period and fills the
    // lists from them.
    std::unique_ptr<TFrmContaConciliacao> form(const char *mes)
    {
        mensais(QString::fromLatin1(mes).toInt());
        auto f = std::make_unique<TFrmContaConciliacao>();
        f->ENTIDADE = QStringLiteral("1");
        f->MES = QString::fromLatin1(mes);
        f->FormShow();
        return f;
    }
};

TEST_F(ContaConciliacaoWidget, ListsFollowTheMovementBox)
{
    conta("100-1", 1);
    conta("200-2", 1);
    conta("300-3", 3);
    // Meets every other condition of the list; its BALCO alone keeps it out.
    conta("311-1", 1, QDate(2020, 1, 1), "311101");
    conta("400-4", 1, QDate(2021, 4, 2)); // opened after the month
    // Account 200-2 is left without movement, so that the movement box is what decides whether it
    // shows.
    for (const char *c : {"100-1", "300-3", "311-1", "400-4"})
        lancamento(c, QDate(2021, 3, 10), "50");
    auto f = form("03");
    EXPECT_EQ(f->LbMes->text(), QStringLiteral("Mês de Referência: MARÇO"));
    EXPECT_EQ(f->DTINICIO, "01.03.2021");
    EXPECT_EQ(f->DTFIM, "31.03.2021");
    // The last day of the month before, here 28 because 2021 is not a leap year.
    EXPECT_EQ(f->DTANTERIOR, "28.02.2021");
    EXPECT_EQ(contas(f->CdsConta), QStringList{"100-1"});
    EXPECT_EQ(f->CdsConta.field(QStringLiteral("POSSUI_PENDENCIAS")).asString(), QStringLiteral("NÃO"));
    // Unticking reloads the list at once. It brings in 200-2 and nothing else: entity, BALCO and
    // opening date still hold the other three back.
    f->CkMovimento->setChecked(false);
    EXPECT_EQ(contas(f->CdsConta), (QStringList{"100-1", "200-2"}));
    // Both prefixes narrow the list.
    f->EdContaDisp->setText(QStringLiteral("2"));
    EXPECT_EQ(contas(f->CdsConta), QStringList{"200-2"});
    // 200-2 has "1.1.200-2", which does not start with "1.1.1"; 100-1 would fit, but the "2" typed
    // before excludes it. Hence an empty list.
    f->EdCompletaDisp->setText(QStringLiteral("1.1.1"));
    EXPECT_TRUE(contas(f->CdsConta).isEmpty());
}

// The four amounts of the upper list show as "#,0.00;-#,0.00" under the program's separators; the
// display used to swap them, so a pt-BR desktop read "1,234.50".
TEST_F(ContaConciliacaoWidget, AmountsShowWithTheColumnsMask)
{
    conta("100-1", 1);
    auto f = form("03");
    for (int c = 4; c <= 7; ++c) {
        QAbstractItemDelegate *d = f->gridpesquisa->itemDelegateForColumn(c);
        // displayText() belongs to QStyledItemDelegate, so the cast also proves that the column
        // has a delegate able to format.
        auto *s = dynamic_cast<QStyledItemDelegate *>(d);
        ASSERT_NE(s, nullptr) << c;
        EXPECT_EQ(s->displayText(QStringLiteral("1234.5"), QLocale()), QStringLiteral("1.234,50")) << c;
        // A value below one keeps its leading zero, and the sign comes from the negative half of
        // the mask.
        EXPECT_EQ(s->displayText(QStringLiteral("-0.5"), QLocale()), QStringLiteral("-0,50")) << c;
    }
}

TEST_F(ContaConciliacaoWidget, AddFollowsThePreviousMonthRule)
{
    conta("100-1", 1);                    // moved in February, February not sent: refused
    conta("200-2", 1, QDate(2021, 3, 5)); // opened in March: added
    conta("300-3", 1);                    // February sent: added
    conta("400-4", 1);                    // no movement in February: added
    // All four move in March, so all are listed with the movement box ticked and the February rule
    // alone decides.
    for (const char *c : {"100-1", "200-2", "300-3", "400-4"})
        lancamento(c, QDate(2021, 3, 10), "50");
    for (const char *c : {"100-1", "200-2", "300-3"})
        lancamento(c, QDate(2021, 2, 10), "20");
    seleciona("300-3", "02", "E");
    auto f = form("03");
    // The button acts on the current row, so the cursor is placed first.
    ASSERT_TRUE(f->CdsConta.locate(QStringLiteral("CONTA"), QStringLiteral("100-1")));
    f->BtnAdicionaClick();
    EXPECT_EQ(caixas(), QStringList{QStringLiteral("Não foi enviada Conciliação da Conta 100-1 no mês anterior!!!")});
    EXPECT_TRUE(situacao("100-1", "03").isEmpty());

    DialogService::clearHistory();
    // A refused account does not stop the others: 100-1 brings its message and the remaining three
    // are still added.
    f->BtnAdicionaTodasClick();
    EXPECT_EQ(caixas(), QStringList{QStringLiteral("Não foi enviada Conciliação da Conta 100-1 no mês anterior!!!")});
    for (const char *c : {"200-2", "300-3", "400-4"})
        EXPECT_EQ(situacao(c, "03"), "S") << c;
    EXPECT_EQ(contas(f->CdsConta), QStringList{"100-1"});
    EXPECT_EQ(contas(f->CdsSit), (QStringList{"200-2", "300-3", "400-4"}));

    // January has no previous month.
    DialogService::clearHistory();
    auto janeiro = form("01");
    f.reset();
    // The account moved in February and March but not in January, so with the box ticked it would
    // not be listed.
    janeiro->CkMovimento->setChecked(false);
    ASSERT_TRUE(janeiro->CdsConta.locate(QStringLiteral("CONTA"), QStringLiteral("100-1")));
    janeiro->BtnAdicionaClick();
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(situacao("100-1", "01"), "S");
}

TEST_F(ContaConciliacaoWidget, RemoveKeepsSentAccounts)
{
    conta("100-1", 1);
    conta("200-2", 1);
    conta("300-3", 3);
    seleciona("100-1", "03", "E");
    seleciona("200-2", "03", "S");
    seleciona("300-3", "03", "S"); // another entity's choice
    auto f = form("03");
    // None of these accounts has movement, so the box is unticked to let a removed one reappear in
    // the upper list.
    f->CkMovimento->setChecked(false);
    ASSERT_TRUE(f->CdsSit.locate(QStringLiteral("CONTA"), QStringLiteral("100-1")));
    EXPECT_EQ(f->CdsSit.field(QStringLiteral("SITUACAO")).asString(), "ENVIADO");
    f->BtnRetiraClick();
    EXPECT_EQ(caixas(), QStringList{QStringLiteral("Registro já enviado ao Treska!!!")});
    EXPECT_EQ(situacao("100-1", "03"), "E");
    ASSERT_TRUE(f->CdsSit.locate(QStringLiteral("CONTA"), QStringLiteral("200-2")));
    f->BtnRetiraClick();
    EXPECT_TRUE(situacao("200-2", "03").isEmpty());
    EXPECT_TRUE(contas(f->CdsConta).contains("200-2"));
    // Covers the month's choices of every entity, 300-3 of entity 3 included, but skips the ones
    // already sent.
    f->BtnRetiraTodasClick();
    EXPECT_TRUE(situacao("300-3", "03").isEmpty());
    EXPECT_EQ(situacao("100-1", "03"), "E");
}

TEST_F(ContaConciliacaoWidget, UnblockUnlessSentLater)
{
    conta("100-1", 1);
    conta("200-2", 1);
    seleciona("100-1", "03", "E");
    seleciona("100-1", "04", "E");
    seleciona("200-2", "03", "E");
    seleciona("200-2", "04", "S"); // a later month only selected does not block
    // Gives every account a lock at the end of March, the date the unblocking below has to move
    // back.
    db::Query(base.connection(), "UPDATE DESCON SET TRAVA_CONCILIA = '2021-03-31'").exec();
    auto f = form("03");
    // Refused because April is already "E" for this account; its March choice must stay as it was.
    f->DESBLOQUEIA_CONTA(QStringLiteral("03"), QStringLiteral("100-1"));
    EXPECT_EQ(caixas(), QStringList{QStringLiteral("A Conta Bancária \"100-1\" não pode ser desbloqueada pois já foi "
                                                   "efetuada a conciliação em mês posterior!!!")});
    EXPECT_EQ(situacao("100-1", "03"), "E");
    f->DESBLOQUEIA_CONTA(QStringLiteral("03"), QStringLiteral("200-2"));
    // Unblocking turns a sent account back into a chosen one instead of deleting its row.
    EXPECT_EQ(situacao("200-2", "03"), "S");
    // The lock retreats to the end of the month before: unblocking March leaves 28 February.
    EXPECT_EQ(base.scalar("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = '200-2'").toDate(), QDate(2021, 2, 28));
    // January has no earlier month in the year to fall back on, so the lock is emptied.
    f->DESBLOQUEIA_CONTA(QStringLiteral("01"), QStringLiteral("200-2"));
    EXPECT_FALSE(base.scalar("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = '200-2'").isValid());
}

// The form closes from its own button, and no column title of either list is cut.
TEST_F(ContaConciliacaoWidget, FecharClosesAndTitlesShowWhole)
{
    conta("100-1", 1);
    lancamento("100-1", QDate(2021, 3, 10), "50");
    auto f = form("03");
    // Shown first, so that the headers are laid out and isVisible() can be true for the button.
    f->show();
    // sectionSizeHint() is the width a title needs, so a narrower section would cut it.
    for (TDBGrid *g : {f->gridpesquisa, f->DBGrid1})
        for (int i = 0; i < g->model()->columnCount(); ++i)
            EXPECT_GE(g->horizontalHeader()->sectionSize(i), g->horizontalHeader()->sectionSizeHint(i))
                << g->model()->headerData(i, Qt::Horizontal).toString().toStdString();
    ASSERT_NE(f->BtnFechar, nullptr);
    EXPECT_TRUE(f->BtnFechar->isVisible());
    f->BtnFechar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

} // namespace

// The pension and fund registry forms used with the mouse, offscreen on a fixture database: lists
// picked by a click in insert and edit state, the panel following the highlighted row, an amount
// typed after a click stored as typed, the question before a pending insert or change is dropped,
// and typed values a field cannot hold refused.
#include "anualtest.h"

#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "annual/forms/tfrmcadfundoinv.h"
#include "annual/forms/tfrmrirpp.h"
#include "ui/dbgrid.h"
#include "ui/evnumedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Delivers a left press and release directly to the widget, with p in that widget's own
// coordinates, so for a list or grid the caller must pass the viewport. Events still queued after
// the release are run before it returns, so the caller can check the result on the next line.
void clica(QWidget *w, const QPoint &p)
{
    const QPointF local(p);
    const QPointF global(w->mapToGlobal(p));
    // The last button argument is the set still held after the event: the left button for the
    // press, none for the release. A release that still listed the left button would look like one
    // in the middle of a drag.
    QMouseEvent aperta(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
    QApplication::processEvents();
}

// Opens the combo's drop-down list and clicks one of its items, as a mouse user does.
void escolheComMouse(QComboBox *c, int item)
{
    c->showPopup();
    // The popup has to be laid out before visualRect can give a usable position for the item.
    QApplication::processEvents();
    QAbstractItemView *lista = c->view();
    // The index is built in the combo's modelColumn, the column the drop-down shows, and the
    // rectangle is in viewport coordinates, which is what clica expects.
    const QRect r = lista->visualRect(lista->model()->index(item, c->modelColumn()));
    clica(lista->viewport(), r.center());
    // A click that did not close the list must not leave an open popup behind to take the mouse
    // events of the next step. The caller's check of currentIndex then reports the failure.
    if (lista->isVisible())
        c->hidePopup();
}

// Brings the tab that holds the widget to the front.
void mostraAba(QWidget *w)
{
    // Climbs from the widget to the window. A QTabWidget keeps its pages in an inner
    // QStackedWidget, so a page is a widget whose parent is the stack and whose grandparent is the
    // tab widget. The climb goes on after a match, so with nested tabs the outer pages come to the
    // front too.
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget()) {
        if (auto *pilha = qobject_cast<QStackedWidget *>(p->parentWidget()))
            if (auto *abas = qobject_cast<QTabWidget *>(pilha->parentWidget()))
                abas->setCurrentWidget(p);
    }
}

// Sends one key press per character with key code 0, so the widget can act only on the text of the
// event. It goes straight to the widget and needs no focus, but it also inserts at the current
// cursor: a caller that wants to replace the content clears it first.
void digita(QWidget *w, const QString &texto)
{
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &tecla);
    }
}

// Opens up parts of the base fixture, because the form table below is built from lambdas outside
// any test body, which can reach only public members.
class RegistryFormsWidgetTest : public AnualTest
{
public:
    using AnualTest::insereFundo;
    // What the table of forms below uses to fill the rows a change needs.
    fixture::Database &banco() { return base; }
    // Every fund made here gets the same CNPJ, whatever its codfi. Tests that need to tell two
    // funds apart compare another field, and the cancel test uses this number as the one already
    // registered.
    void fundo(int codfi, bool partes) { insereFundo(codfi, codfi * 10, 1, QStringLiteral("11.222.333/0001-81"), 207, partes); }
    // Writes one agreement directly to the table, past the form's checks. EMPRESA is 1 to match
    // the LEmpresa that pensao sets, and the due date is one month after the agreement date:
    // 2021-02-15 gives 2021-03-15.
    void insereAcordo(int id, int numero, const char *envio, double valor, const QDate &data, int parcelas)
    {
        base.insert("ADP_CADDPARC", {{"ID", id}, {"CODTRESKA", numero}, {"EMPRESA", 1}, {"MESENVIO", envio}, {"VLRPARC", valor},
                                        {"DTPARC", data}, {"DTPARCVENC", data.addMonths(1)}, {"QTDPARC", parcelas}});
    }
};

// One data-entry form: how it is made, the rows it needs to be changed, and its lists the user must
// be able to pick from while inserting and while changing.
struct Formulario
{
    // Goes into the failure trace, so a failing loop pass tells which form it was on.
    const char *nome;
    std::function<std::unique_ptr<TFormBase>()> cria;
    std::function<void(RegistryFormsWidgetTest &)> dados;
    // Takes the base type so that all forms fit one table. The lambdas cast down without a check,
    // which holds only while they get a form made by cria of the same entry.
    std::function<QList<QComboBox *>(TFormBase &)> listasAoInserir;
    std::function<QList<QComboBox *>(TFormBase &)> listasAoAlterar;
};

// Builds a pension form and gives it its LEmpresa before the caller shows it. The value 1 is the
// EMPRESA of the rows the tests insert. The result is returned as a TFormBase so that it can stand
// as cria in the tables.
template<typename F>
std::unique_ptr<TFormBase> pensao()
{
    auto f = std::make_unique<F>();
    f->LEmpresa = 1;
    return f;
}

QComboBox *lista(CamposTela &c, const char *campo)
{
    // Gives null when the control is not a combo box, so callers that go on to use the result test
    // the pointer first.
    return qobject_cast<QComboBox *>(c.controle(QString::fromLatin1(campo)));
}

const QList<Formulario> &formularios()
{
    // Built once and shared by the tests that walk over all forms. Entries may reuse the same IDs,
    // so those tests empty the agreement tables after each entry.
    static const QList<Formulario> todos{
        {"DRPA", &pensao<TFrmCadDRPA>,
            [](RegistryFormsWidgetTest &t) { t.banco().insert("ADP_DRPA", {{"EMPRESA", 1}, {"MESREF", "01"}, {"CPA_PREVISTO", 98000}}); },
            [](TFormBase &f) { return QList<QComboBox *>{lista(static_cast<TFrmCadDRPA &>(f).campos, "MESREF")}; },
            // The month is the key: it stays closed while a row changes.
            [](TFormBase &) { return QList<QComboBox *>{}; }},
        {"DREI", &pensao<TFrmCadDREI>,
            [](RegistryFormsWidgetTest &t) { t.banco().insert("ADP_DREI", {{"EMPRESA", 1}, {"MESREF", "03"}, {"RENTACUM", 1}}); },
            [](TFormBase &f) { return QList<QComboBox *>{lista(static_cast<TFrmCadDREI &>(f).campos, "MESREF")}; },
            [](TFormBase &) { return QList<QComboBox *>{}; }},
        {"Cadastro de Parcelamentos", &pensao<TFrmCadDParc>,
            [](RegistryFormsWidgetTest &t) { t.insereAcordo(1, 1201, "04/2021", 240000, QDate(2021, 2, 15), 60); },
            [](TFormBase &f) { return QList<QComboBox *>{lista(static_cast<TFrmCadDParc &>(f).campos, "MESENVIO")}; },
            [](TFormBase &f) { return QList<QComboBox *>{lista(static_cast<TFrmCadDParc &>(f).campos, "MESENVIO")}; }},
        {"Movimento de Parcelamentos", &pensao<TFrmMovDParc>,
            [](RegistryFormsWidgetTest &t) {
                // Two agreements, since the click test wants at least two items in each list it
                // tries, EdNumparc among them. The movement row refers to the first one through
                // IDCADPARC.
                t.insereAcordo(1, 1201, "04/2021", 240000, QDate(2021, 2, 15), 60);
                t.insereAcordo(2, 1202, "04/2021", 1500.75, QDate(2021, 2, 28), 12);
                t.banco().insert("ADP_MOVDPARC", {{"ID", 1}, {"IDCADPARC", 1}, {"MESREF", "04"}});
            },
            [](TFormBase &f) {
                auto &m = static_cast<TFrmMovDParc &>(f);
                // EdNumparc is taken from the form itself, while MESREF is looked up by field name
                // in the panel.
                return QList<QComboBox *>{lista(m.campos, "MESREF"), m.EdNumparc};
            },
            [](TFormBase &f) {
                auto &m = static_cast<TFrmMovDParc &>(f);
                return QList<QComboBox *>{lista(m.campos, "MESREF"), m.EdNumparc};
            }},
        {"Cadastro de Fundos", [] { return std::unique_ptr<TFormBase>(new TFrmCadFundoInv); },
            [](RegistryFormsWidgetTest &t) { t.fundo(1, true); },
            [](TFormBase &f) {
                auto &c = static_cast<TFrmCadFundoInv &>(f);
                // CODTIP belongs to a separate panel, partes[4], not to the main one. It may lie
                // on a tab that is not in front, which is why the test calls mostraAba before it
                // clicks.
                return QList<QComboBox *>{lista(c.campos, "RENDAFIXA"), lista(c.campos, "PRAZORESGATETIPO"),
                    lista(c.campos, "TIPOENVIO"), lista(c.partes[4], "CODTIP")};
            },
            [](TFormBase &f) {
                auto &c = static_cast<TFrmCadFundoInv &>(f);
                return QList<QComboBox *>{lista(c.campos, "RENDAFIXA"), lista(c.campos, "PRAZORESGATETIPO"),
                    lista(c.campos, "TIPOENVIO"), lista(c.partes[4], "CODTIP")};
            }},
        {"Movimento de Fundos", [] { return std::unique_ptr<TFormBase>(new TFrmRIRPP); },
            [](RegistryFormsWidgetTest &t) {
                // Fund 2, because fund 1 from the entry before is still in the table: the tests
                // that use this list clear only the agreement tables between entries.
                t.fundo(2, false);
                t.banco().insert("TABFUNDOINVESTMOV", {{"CODMOV", 1}, {"CODFI", 2}, {"MES", "06"}, {"SALDO", 10}});
            },
            [](TFormBase &f) { return QList<QComboBox *>{lista(static_cast<TFrmRIRPP &>(f).campos, "MES")}; },
            [](TFormBase &f) { return QList<QComboBox *>{lista(static_cast<TFrmRIRPP &>(f).campos, "MES")}; }},
    };
    return todos;
}

// Takes each form through an insert and then a change, with a new form for each pass over the same
// rows. The insert is cancelled, so the change pass finds the table as dados left it.
TEST_F(RegistryFormsWidgetTest, EveryListPicksAnItemWithAMouseClickWhileInsertingAndChanging)
{
    for (const Formulario &d : formularios()) {
        d.dados(*this);
        for (const bool alterando : {false, true}) {
            SCOPED_TRACE(std::string(d.nome) + (alterando ? " / Alterar" : " / Inserir"));
            std::unique_ptr<TFormBase> f = d.cria();
            f->show();
            QApplication::processEvents();
            (alterando ? f->BtnAlterar : f->BtnIncluir)->click();
            QApplication::processEvents();
            ASSERT_TRUE(f->BtnOk->isEnabled()) << "in the edit state";
            // An empty list, as DRPA and DREI give for a change, makes the loop below do nothing;
            // that pass then checks only that the edit state is reached.
            const QList<QComboBox *> listas = (alterando ? d.listasAoAlterar : d.listasAoInserir)(*f);
            for (QComboBox *c : listas) {
                ASSERT_TRUE(c);
                SCOPED_TRACE(c->objectName().toStdString());
                mostraAba(c);
                ASSERT_TRUE(c->isEnabled() && c->isVisible());
                ASSERT_GE(c->count(), 2);
                // Picks an item other than the current one, so a click that does nothing cannot
                // pass. With index 1 selected it takes 0; with 0, 2 or no selection (-1) it takes
                // 1. This is why two items are required above.
                const int item = c->currentIndex() == 1 ? 0 : 1;
                escolheComMouse(c, item);
                EXPECT_EQ(c->currentIndex(), item);
            }
            f->BtnCancel->click();
        }
        // Movements go before the agreements they point to. Both must be gone before the next
        // entry, because the two agreement entries each insert an agreement with ID 1.
        base.connection().exec("DELETE FROM ADP_MOVDPARC");
        base.connection().exec("DELETE FROM ADP_CADDPARC");
    }
}

// Every form: a click on the second row puts that row in the panel, the row Alterar then changes.
TEST_F(RegistryFormsWidgetTest, ThePanelShowsTheRowTheGridHighlights)
{
    struct Caso
    {
        const char *nome;
        std::function<void(RegistryFormsWidgetTest &)> dados;
        std::function<std::unique_ptr<TFormBase>()> cria;
        std::function<TDBGrid *(TFormBase &)> grade;
        std::function<CamposTela &(TFormBase &)> painel;
        const char *campo;
        const char *valores[2]; // the field in the panel for the first and the second row
    };
    // The four pension forms share TFrmPrevidenciaBase, so one pair of lambdas reaches the grid
    // and the panel of each. The fund forms need their own casts.
    const auto previdencia = [](TFormBase &f) -> TDBGrid * { return static_cast<TFrmPrevidenciaBase &>(f).DBGrid1; };
    // The written return type is needed: without it the lambda would return by value and not hand
    // out the form's own panel.
    const auto camposPrevidencia = [](TFormBase &f) -> CamposTela & { return static_cast<TFrmPrevidenciaBase &>(f).campos; };
    const Caso casos[] = {
        {"DRPA",
            [](RegistryFormsWidgetTest &t) {
                // Inserted in month order but expected the other way round: the grid's first row
                // is month 02 with the value 2, the second is month 01 with 1. DREI and the fund
                // movements also expect the later month first.
                t.banco().insert("ADP_DRPA", {{"EMPRESA", 1}, {"MESREF", "01"}, {"CPA_PREVISTO", 1}});
                t.banco().insert("ADP_DRPA", {{"EMPRESA", 1}, {"MESREF", "02"}, {"CPA_PREVISTO", 2}});
            },
            &pensao<TFrmCadDRPA>, previdencia, camposPrevidencia, "CPA_PREVISTO", {"2", "1"}},
        {"DREI",
            [](RegistryFormsWidgetTest &t) {
                t.banco().insert("ADP_DREI", {{"EMPRESA", 1}, {"MESREF", "03"}, {"RENTACUM", 1}});
                t.banco().insert("ADP_DREI", {{"EMPRESA", 1}, {"MESREF", "06"}, {"RENTACUM", 2}});
            },
            &pensao<TFrmCadDREI>, previdencia, camposPrevidencia, "RENTACUM", {"2", "1"}},
        {"Cadastro de Parcelamentos",
            [](RegistryFormsWidgetTest &t) {
                t.insereAcordo(1, 1201, "04/2021", 240000, QDate(2021, 2, 15), 60);
                t.insereAcordo(2, 1202, "04/2021", 1500.75, QDate(2021, 2, 28), 12);
            },
            &pensao<TFrmCadDParc>, previdencia, camposPrevidencia, "CODTRESKA", {"1201", "1202"}},
        {"Movimento de Parcelamentos",
            [](RegistryFormsWidgetTest &t) {
                t.insereAcordo(1, 1201, "04/2021", 240000, QDate(2021, 2, 15), 60);
                t.insereAcordo(2, 1202, "04/2021", 1500.75, QDate(2021, 2, 28), 12);
                // Both movements have the same MESREF, so the differing totals, 10 and 20, are
                // what shows which row the panel holds.
                t.banco().insert("ADP_MOVDPARC", {{"ID", 1}, {"IDCADPARC", 1}, {"MESREF", "04"}, {"TOTAPREV", 10}});
                t.banco().insert("ADP_MOVDPARC", {{"ID", 2}, {"IDCADPARC", 2}, {"MESREF", "04"}, {"TOTAPREV", 20}});
            },
            &pensao<TFrmMovDParc>, previdencia, camposPrevidencia, "TOTAPREV", {"10", "20"}},
        {"Cadastro de Fundos",
            [](RegistryFormsWidgetTest &t) {
                // The two funds have the same CNPJ, so the case compares NOMEFUNDO.
                t.fundo(1, true);
                t.fundo(2, true);
            },
            [] { return std::unique_ptr<TFormBase>(new TFrmCadFundoInv); },
            [](TFormBase &f) { return static_cast<TFrmCadFundoInv &>(f).DBGrid1; },
            [](TFormBase &f) -> CamposTela & { return static_cast<TFrmCadFundoInv &>(f).campos; }, "NOMEFUNDO", {"FUNDO 1", "FUNDO 2"}},
        {"Movimento de Fundos",
            [](RegistryFormsWidgetTest &t) {
                t.fundo(1, false);
                t.banco().insert("TABFUNDOINVESTMOV", {{"CODMOV", 1}, {"CODFI", 1}, {"MES", "05"}, {"SALDO", 10}});
                t.banco().insert("TABFUNDOINVESTMOV", {{"CODMOV", 2}, {"CODFI", 1}, {"MES", "06"}, {"SALDO", 20}});
            },
            [] { return std::unique_ptr<TFormBase>(new TFrmRIRPP); },
            [](TFormBase &f) { return static_cast<TFrmRIRPP &>(f).DBGrid1; },
            [](TFormBase &f) -> CamposTela & { return static_cast<TFrmRIRPP &>(f).campos; }, "MES", {"06", "05"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Cases reuse IDs and fund codes and expect exactly two rows, so what earlier ones left is
        // removed first. Movements are deleted before agreements and TABFUNDOINVEST comes last,
        // after the tables that hang on it. ADP_DRPA and ADP_DREI are not in the list because a
        // single case fills each.
        for (const char *t : {"ADP_MOVDPARC", "ADP_CADDPARC", "TABFUNDOINVESTMOV", "TABFUNDOINVCUSTOD", "TABFUNDOINVCORRET",
                 "TABFUNDOINVCONSULT", "TABFUNDOINVADMIN", "TABFUNDOINVGESTOR", "TABFUNDOINVDISTR", "TABFUNDOINVEST"})
            base.connection().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        c.dados(*this);
        std::unique_ptr<TFormBase> f = c.cria();
        f->show();
        QApplication::processEvents();
        TDBGrid *g = c.grade(*f);
        ASSERT_EQ(g->dataModel()->rowCount(), 2);
        const QString campo = QString::fromLatin1(c.campo);
        // The second row comes first, so on a form that opens on row 0 both clicks have to move
        // the highlight: 0 to 1, then 1 back to 0.
        for (const int linha : {1, 0}) {
            // The index must come from the view's own model for visualRect to accept it, and the
            // rectangle is in viewport coordinates, so the click goes to the viewport and not to
            // the grid.
            clica(g->viewport(), g->visualRect(g->model()->index(linha, 0)).center());
            EXPECT_EQ(g->currentRow(), linha);
            // Compared as text, so that one table of cases can hold amounts, numbers, months and
            // names.
            EXPECT_EQ(c.painel(*f).valor(campo).toString(), QString::fromUtf8(c.valores[linha])) << linha;
        }
    }
}

// The steps: after a save the panel shows the first row, a click on the second shows that
// one, and Alterar changes exactly it.
TEST_F(RegistryFormsWidgetTest, AlterarChangesTheRowTheGridHighlightsAfterASave)
{
    // This row differs from the one inserted below in number, amount, date and instalments, so a
    // change that mixed values of the two rows would show in the counts at the end.
    insereAcordo(5, 1202, "04/2021", 1500.75, QDate(2021, 2, 28), 12);
    TFrmCadDParc f;
    f.LEmpresa = 1;
    f.show();
    QApplication::processEvents();
    f.BtnIncluir->click();
    f.campos.define("MESENVIO", "08/2021");
    f.campos.define("CODTRESKA", 1201);
    f.campos.define("DTPARC", QDate(2021, 2, 15));
    f.campos.define("VLRPARC", 240000);
    f.campos.define("DTPARCVENC", QDate(2021, 3, 15));
    f.campos.define("QTDPARC", 60);
    f.BtnOk->click();
    ASSERT_EQ(ultimaCaixa(), QStringLiteral("Registro Saldo com Sucesso!!!"));
    EXPECT_EQ(f.campos.valor("CODTRESKA").toInt(), 1201);
    // The new agreement, 1201, sorts before 1202 and becomes row 0. Panel and highlight must agree
    // here, or the next Alterar would change a row other than the one the user sees marked.
    EXPECT_EQ(f.DBGrid1->currentRow(), 0) << "the highlight is on the row the panel shows";

    // Measured after the save, when the grid already holds both rows; before it there was no
    // second row to click.
    const QRect segunda = f.DBGrid1->visualRect(f.DBGrid1->model()->index(1, 0));
    clica(f.DBGrid1->viewport(), segunda.center());
    EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    EXPECT_EQ(f.campos.valor("CODTRESKA").toInt(), 1202);
    EXPECT_DOUBLE_EQ(f.campos.valor("VLRPARC").toDouble(), 1500.75);

    f.BtnAlterar->click();
    auto *numero = static_cast<QLineEdit *>(f.campos.controle("CODTRESKA"));
    // Typed characters are inserted at the cursor, so without this the new number would be joined
    // to the 1202 already there.
    numero->clear();
    digita(numero, "1203");
    f.BtnOk->click();
    ASSERT_EQ(ultimaCaixa(), QStringLiteral("Registro Saldo com Sucesso!!!"));
    // Only the number may change. The condition repeats the old amount, date and instalments of ID
    // 5, so a save that wrote the panel of the other row would give 0 here.
    EXPECT_EQ(base.count("ADP_CADDPARC", "ID = 5 AND CODTRESKA = 1203 AND VLRPARC = 1500.75 AND DTPARC = '2021-02-28' AND QTDPARC = 12"), 1);
    EXPECT_EQ(base.count("ADP_CADDPARC", "CODTRESKA = 1201 AND VLRPARC = 240000 AND DTPARC = '2021-02-15' AND QTDPARC = 60"), 1);
    // Still two rows: the change updated the row and did not insert a third.
    EXPECT_EQ(base.count("ADP_CADDPARC"), 2);
}

// The steps by mouse: Incluir, a click into an amount field of the new record, 1500,75 typed,
// the other fields filled, Confirmar. The row holds 1500.75, not the "1500,750,00" the click gave
// when it put the cursor before the record's "0,00".
TEST_F(RegistryFormsWidgetTest, AnAmountTypedAfterAClickIsStoredAsTyped)
{
    struct Caso
    {
        const char *nome;
        std::function<void(RegistryFormsWidgetTest &)> dados;
        std::function<std::unique_ptr<TFormBase>()> cria;
        std::function<CamposTela &(TFormBase &)> painel;
        const char *campo;
        // Everything else a save needs, the clicked field left as the new record has it.
        std::function<void(TFormBase &)> preenche;
        const char *tabela;
    };
    const auto previdencia = [](TFormBase &f) -> CamposTela & { return static_cast<TFrmPrevidenciaBase &>(f).campos; };
    // Writes a set of values to the panel by field name. A QVariantMap is walked in key order, not
    // in the order written in the cases, so no case can rely on one field being set before
    // another.
    const auto preenche = [](CamposTela &c, const QVariantMap &v) {
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            c.define(it.key(), it.value());
    };
    const Caso casos[] = {
        {"DRPA", [](RegistryFormsWidgetTest &) {}, &pensao<TFrmCadDRPA>, previdencia, "CPA_PREVISTO",
            [](TFormBase &f) {
                auto &c = static_cast<TFrmCadDRPA &>(f).campos;
                escolheComMouse(lista(c, "MESREF"), 3);
                // Gives 1 to every planned and received amount except the one under test, going by
                // the panel's own field list and not by a fixed list of names. The clicked field
                // must stay as the new record has it.
                for (const QString &campo : c.campos())
                    if (campo != QLatin1String("CPA_PREVISTO") && (campo.endsWith("_PREVISTO") || campo.endsWith("_RECEBIDO")))
                        c.define(campo, 1);
            },
            "ADP_DRPA"},
        {"DREI", [](RegistryFormsWidgetTest &) {}, &pensao<TFrmCadDREI>, previdencia, "RENTACUM",
            [preenche](TFormBase &f) {
                auto &c = static_cast<TFrmCadDREI &>(f).campos;
                escolheComMouse(lista(c, "MESREF"), 0);
                preenche(c, {{"DTAVALIACAO", QDate(2021, 1, 31)}, {"RENTMETA", 6}, {"INFLACUM", 2.87}});
            },
            "ADP_DREI"},
        {"Cadastro de Parcelamentos", [](RegistryFormsWidgetTest &) {}, &pensao<TFrmCadDParc>, previdencia, "VLRPARC",
            [preenche](TFormBase &f) {
                auto &c = static_cast<TFrmCadDParc &>(f).campos;
                escolheComMouse(lista(c, "MESENVIO"), 0);
                // VLRPARC is left out on purpose: it is the field that is clicked and typed into
                // later. The other cases leave out theirs in the same way.
                preenche(c, {{"CODTRESKA", 1201}, {"DTPARC", QDate(2021, 2, 15)}, {"DTPARCVENC", QDate(2021, 3, 15)}, {"QTDPARC", 60}});
            },
            "ADP_CADDPARC"},
        {"Movimento de Parcelamentos",
            [](RegistryFormsWidgetTest &t) { t.insereAcordo(9, 1209, "04/2021", 240000, QDate(2019, 2, 15), 60); },
            &pensao<TFrmMovDParc>, previdencia, "TOTAPREV",
            [preenche](TFormBase &f) {
                auto &m = static_cast<TFrmMovDParc &>(f);
                escolheComMouse(lista(m.campos, "MESREF"), 1);
                escolheComMouse(m.EdNumparc, 0);
                preenche(m.campos, {{"SLDINICIAL", 0}, {"JUR_ATU_MON_ANT", 0}, {"JUR_ATU_MON_PREV", 0}, {"TOTRECEB", 0},
                    {"JUR_ATU_MON_REC", 0}, {"JUROS_MULTA_REC", 0}, {"SLDFINAL", 0}, {"JUR_ATU_MON_SLD", 0}});
            },
            "ADP_MOVDPARC"},
        {"Cadastro de Fundos", [](RegistryFormsWidgetTest &) {}, [] { return std::unique_ptr<TFormBase>(new TFrmCadFundoInv); },
            [](TFormBase &f) -> CamposTela & { return static_cast<TFrmCadFundoInv &>(f).campos; }, "VLRAPLICINICIAL",
            [preenche](TFormBase &f) {
                preenche(static_cast<TFrmCadFundoInv &>(f).campos,
                    {{"RENDAFIXA", "207"}, {"CNPJ", "11.222.333/0001-81"}, {"NOMEFUNDO", "FUNDO TELA"}, {"LIMITEPERCCMN", 100},
                        {"PERCINVESTIDO", 10}, {"PERCAUTORIZADO", 40}, {"PATRIMONIOLIQUIDO", 5000}, {"PRAZORESGATETIPO", "DIA"},
                        {"PRAZORESGATE", 30}, {"DTAPLICINICIAL", QDate(2021, 3, 1)}, {"QTDCOTISTAS", 4}, {"QTDINICIALCOTAS", 9},
                        {"VLRINICIALUNITCOTA", 100}, {"EMPRESA", 1}, {"MESANOENVIO", "03/2021"}, {"TIPOENVIO", "I"}});
            },
            "TABFUNDOINVEST"},
        {"Movimento de Fundos", [](RegistryFormsWidgetTest &t) { t.insereFundo(2, 20, 1, "22.333.444/0001-05", 201, false); },
            [] { return std::unique_ptr<TFormBase>(new TFrmRIRPP); },
            [](TFormBase &f) -> CamposTela & { return static_cast<TFrmRIRPP &>(f).campos; }, "SALDO",
            [preenche](TFormBase &f) {
                auto &m = static_cast<TFrmRIRPP &>(f);
                m.campos.define("CODFI", 2);
                // The exit handler is called by hand because the code was set by the program: the
                // cursor never entered the field, so it cannot leave it either.
                m.EdCodFIExit();
                escolheComMouse(lista(m.campos, "MES"), 4);
                preenche(m.campos, {{"VALUEATRISK", 0}, {"NUMERODOCUMENTOAPR", "1"}, {"QTDCOTISTAS", "1"}, {"PATRIMONIOLIQUIDO", "1"}});
            },
            "TABFUNDOINVESTMOV"},
    };
    // The program's edits read numbers as its start-up sets them: in the Brazilian form.
    struct LocalBrasileiro
    {
        // Filled before the constructor body runs, so it holds the default locale from before the
        // change. The destructor puts it back even when an ASSERT leaves the test early, and later
        // tests do not inherit the Brazilian form.
        QLocale antes;
        LocalBrasileiro() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
        ~LocalBrasileiro() { QLocale::setDefault(antes); }
    } local;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.dados(*this);
        std::unique_ptr<TFormBase> f = c.cria();
        f->show();
        f->activateWindow();
        // A widget gets keyboard focus only in the active window, and the hasFocus check below
        // depends on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QTest::mouseClick(f->BtnIncluir, Qt::LeftButton);
        ASSERT_TRUE(f->BtnOk->isEnabled());
        // All other fields are filled before the amount is touched, so the click and the typing
        // are the last things done before the save.
        c.preenche(*f);
        auto *valor = qobject_cast<TEvNumEdit *>(c.painel(*f).controle(QString::fromLatin1(c.campo)));
        ASSERT_TRUE(valor);
        mostraAba(valor);
        ASSERT_TRUE(valor->isEnabled() && valor->isVisible());
        QLineEdit *e = valor->editor();
        // A click in the middle lets the edit place its own cursor. Sending keys without it would
        // miss the case this test is about.
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, e->rect().center());
        ASSERT_TRUE(e->hasFocus());
        QTest::keyClicks(e, QStringLiteral("1500,75"));
        EXPECT_EQ(e->text(), QStringLiteral("1500,75"));
        // Empties the message history, so that exactly one box afterwards means the save gave its
        // confirmation and nothing else.
        DialogService::clearHistory();
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        EXPECT_EQ(caixas().size(), 1);
        EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("Registro Sal"))) << ultimaCaixa().toStdString();
        EXPECT_EQ(base.count(c.tabela, QString::fromLatin1(c.campo) + QStringLiteral(" = 1500.75")), 1);
        // The order of the cases matters for this count. The agreement form is tried while its
        // table is empty; the movement case then adds agreement 9, and run the other way round the
        // count would be 2. The same goes for the two fund cases.
        EXPECT_EQ(base.count(c.tabela), 1);
    }
}

// A field's exit check (a CNPJ already registered or invalid, a value out of range) never keeps
// "Cancela&r" from cancelling: the first click leaves the insert, with no message and nothing written.
TEST_F(RegistryFormsWidgetTest, CancelCancelsAtTheFirstClickWhateverTheFieldLeftHolds)
{
    // Registers 11.222.333/0001-81, the number the first case types as bare digits.
    fundo(1, false);
    struct Caso
    {
        const char *nome;
        std::function<std::unique_ptr<TFormBase>()> cria;
        std::function<QLineEdit *(TFormBase &)> campo;
        const char *texto;
        const char *tabela;
    };
    const auto cnpj = [](TFormBase &f) { return qobject_cast<QLineEdit *>(static_cast<TFrmCadFundoInv &>(f).campos.controle("CNPJ")); };
    const Caso casos[] = {
        {"duplicate CNPJ", [] { return std::unique_ptr<TFormBase>(new TFrmCadFundoInv); }, cnpj, "11222333000181", "TABFUNDOINVEST"},
        {"invalid CNPJ", [] { return std::unique_ptr<TFormBase>(new TFrmCadFundoInv); }, cnpj, "11111111111100", "TABFUNDOINVEST"},
        {"value at risk out of range", [] { return std::unique_ptr<TFormBase>(new TFrmRIRPP); },
            [](TFormBase &f) {
                // The panel's control is a TEvNumEdit; the line edit that takes focus and keys is
                // the one inside it.
                return qobject_cast<TEvNumEdit *>(static_cast<TFrmRIRPP &>(f).campos.controle("VALUEATRISK"))->editor();
            },
            "150", "TABFUNDOINVESTMOV"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Taken for each case, because the tables start differently: one fund is already
        // registered, while there are no fund movements.
        const qint64 antes = base.count(c.tabela);
        std::unique_ptr<TFormBase> f = c.cria();
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QTest::mouseClick(f->BtnIncluir, Qt::LeftButton);
        ASSERT_TRUE(f->BtnOk->isEnabled());
        QLineEdit *e = c.campo(*f);
        ASSERT_TRUE(e);
        mostraAba(e);
        ASSERT_TRUE(e->isEnabled() && e->isVisible());
        // Clicks two pixels from the left edge so that the cursor goes to the start of the field
        // and the digits fill it from the first position.
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(2, e->height() / 2));
        ASSERT_TRUE(e->hasFocus());
        QTest::keyClicks(e, QString::fromLatin1(c.texto));
        DialogService::clearHistory();
        QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        EXPECT_TRUE(caixas().isEmpty()) << ultimaCaixa().toStdString();
        EXPECT_TRUE(f->BtnIncluir->isEnabled()) << "the insert is cancelled";
        EXPECT_FALSE(f->BtnOk->isEnabled());
        EXPECT_EQ(base.count(c.tabela), antes);
    }
    // The save still refuses the duplicate.
    TFrmCadFundoInv f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.BtnIncluir, Qt::LeftButton);
    f.campos.define("CNPJ", QStringLiteral("11.222.333/0001-81"));
    f.campos.define("RENDAFIXA", "207");
    DialogService::clearHistory();
    QTest::mouseClick(f.BtnOk, Qt::LeftButton);
    // Only the start is compared, since the message goes on to name the fund.
    EXPECT_TRUE(ultimaCaixa().startsWith(QStringLiteral("CNPJ já Cadatradado para o Fundo "))) << ultimaCaixa().toStdString();
    EXPECT_EQ(base.count("TABFUNDOINVEST"), 1);
}

// Esc and the window's X with an insert pending ask first: Não keeps the form and what was typed,
// Sim drops the pending row; with nothing pending they close at once.
TEST_F(RegistryFormsWidgetTest, LeavingWithAPendingInsertAsksToDiscard)
{
    // Entry 0 leaves by Esc and entry 1 by closing the window; the loop below uses the same index
    // for its trace text.
    const std::function<void(TFormBase &)> saidas[] = {
        [](TFormBase &f) {
            // The number of messages so far. The wait below ends as soon as this grows, which
            // means the question was asked.
            const qsizetype perguntas = DialogService::history().size();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &esc);
            // In the browse state Esc is the shortcut of "Sair (Esc)", whose click comes a moment later;
            // with an edit pending the question is asked at once.
            QElapsedTimer t;
            t.start();
            // Stops when the form has closed, when a question was asked or after five seconds, so
            // a form that ignores Esc fails the checks that follow and does not hang the run.
            while (t.elapsed() < 5000 && f.isVisible() && DialogService::history().size() == perguntas)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        },
        [](TFormBase &f) { f.close(); },
    };
    for (const Formulario &d : formularios()) {
        d.dados(*this);
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(std::string(d.nome) + (s == 0 ? " / Esc" : " / X"));
            std::unique_ptr<TFormBase> f = d.cria();
            f->show();
            QApplication::processEvents();
            f->BtnIncluir->click();
            ASSERT_TRUE(f->BtnOk->isEnabled());
            DialogService::clearHistory();
            // Set before leaving, because the question is asked and answered while the exit action
            // is still running.
            resposta = Dlg::ResultNo;
            saidas[s](*f);
            EXPECT_EQ(ultimaCaixa(), QStringLiteral("Descartar as alterações?"));
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->BtnOk->isEnabled()) << "still inserting";
            resposta = Dlg::ResultYes;
            saidas[s](*f);
            EXPECT_FALSE(f->isVisible());
            // Leaving this way must count as a rejected dialog, so that a caller does not take it
            // for a completed one.
            EXPECT_EQ(f->result(), QDialog::Rejected);

            // Nothing pending: no question.
            f->show();
            // The same form is shown again to prove that the first exit really dropped the insert:
            // it has to come back with Confirmar disabled.
            QApplication::processEvents();
            ASSERT_FALSE(f->BtnOk->isEnabled());
            DialogService::clearHistory();
            saidas[s](*f);
            EXPECT_TRUE(caixas().isEmpty());
            EXPECT_FALSE(f->isVisible());
        }
        // Later entries insert the same agreement IDs again; movements go first because they refer
        // to agreements.
        base.connection().exec("DELETE FROM ADP_MOVDPARC");
        base.connection().exec("DELETE FROM ADP_CADDPARC");
    }
}

// A typed value the column cannot hold stops the save at its field with an input message, never
// stored as 0,00, as no date or as a database error.
TEST_F(RegistryFormsWidgetTest, ValuesTheFieldsCannotHoldStopTheSaveAtTheirField)
{
    struct Caso
    {
        const char *campo;
        const char *texto;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"VLRPARC", "320x", "Valor inválido em \"Vlr.Total do Novo Parcelamento\": 320x"},
        {"VLRPARC", "R$ 320,00", "Valor inválido em \"Vlr.Total do Novo Parcelamento\": R$ 320,00"},
        {"DTPARC", "31022021", "Data inválida em \"Dt.Parcelamento\": 31/02/2021 não é uma data válida!!!"},
        {"CODTRESKA", "ABC12", "Valor inválido em \"Nº do Parcelamento\": ABC12"},
        {"QTDPARC", "12,5", "Valor inválido em \"Qtd. Parcelas\": 12,5"},
    };
    // One form serves all cases, so each case must end with its insert cancelled, or the next
    // click on Incluir would not start a new one.
    TFrmCadDParc f;
    f.LEmpresa = 1;
    f.show();
    QApplication::processEvents();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        f.BtnIncluir->click();
        // Every field first gets a valid value and then just one is overwritten, so the message
        // can come only from the field under test.
        f.campos.define("MESENVIO", "04/2021");
        f.campos.define("CODTRESKA", 1201);
        f.campos.define("DTPARC", QDate(2021, 2, 15));
        f.campos.define("VLRPARC", 240000);
        f.campos.define("DTPARCVENC", QDate(2021, 3, 15));
        f.campos.define("QTDPARC", 60);
        QWidget *w = f.campos.controle(c.campo);
        QLineEdit *e = qobject_cast<QLineEdit *>(w);
        // Some controls are line edits themselves and others, such as the numeric edit, hold one
        // inside; the typing must reach the line edit in both cases.
        if (!e)
            e = w->findChild<QLineEdit *>();
        e->clear();
        // The cursor goes back to the start so that typing fills the field from its first
        // position. In the date field the digits 31022021 then read as 31/02/2021, a date that
        // does not exist, and the message quotes it in that form.
        e->setCursorPosition(0);
        digita(e, QString::fromUtf8(c.texto));
        DialogService::clearHistory();
        f.BtnOk->click();
        // Exactly one box: the save stops at the first bad field and no database error follows it.
        ASSERT_EQ(caixas().size(), 1);
        EXPECT_EQ(DialogService::history().last().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(DialogService::history().last().type, int(Dlg::Warning));
        EXPECT_EQ(base.count("ADP_CADDPARC"), 0);
        EXPECT_TRUE(f.BtnOk->isEnabled()) << "the insert stays open for the correction";
        f.BtnCancel->click();
    }
}

// The pension lists show amounts with two places, whatever scale the column has.
TEST_F(RegistryFormsWidgetTest, PensionGridsShowAmountsWithTwoDecimals)
{
    // The third decimal in 1500.755 shows that the list rounds to two places and does not cut:
    // 1.500,76, not 1.500,75. The whole amount 98000 shows that two places are also added where
    // there are none.
    base.insert("ADP_DRPA", {{"EMPRESA", 1}, {"MESREF", "01"}, {"CPA_PREVISTO", 98000}, {"CSE_RECEBIDO", 1500.755}});
    TFrmCadDRPA f;
    f.LEmpresa = 1;
    f.show();
    QApplication::processEvents();
    const DataSetModel *m = f.DBGrid1->dataModel();
    // Columns are addressed by position: 1 shows CPA_PREVISTO and 4 shows CSE_RECEBIDO, so a
    // change in the order of the grid's columns has to be followed here.
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("98.000,00"));
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QStringLiteral("1.500,76"));
}

} // namespace

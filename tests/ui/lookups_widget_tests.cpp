// Offscreen tests of the look-up dialogs on fixture databases: entity, application code and bank
// account, confirmed and cancelled, with a replaced command and with the registry checker's answers.
#include "shell/dialogservice.h"
#include "ui/dbgrid.h"
#include "ui/frmpesqconta.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/frmpesquisavinculo.h"
#include "uitesthelpers.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using uitest::gridColumn;
using uitest::u;

namespace {

// Names are not in alphabetical order, so the dialog's ORDER BY NOME shows. Only the first two
// entities have GERA_TRESKA "S", which the replaced command filters on.
void fillEntities(fixture::Database &fx)
{
    const struct
    {
        int code;
        const char *name;
        const char *gera;
    } rows[] = {{1, "Prefeitura Municipal", "S"}, {2, "Câmara Municipal", "S"}, {3, "Fundo de Previdência", "N"}};
    for (const auto &r : rows)
        fx.insert(u("TABEMPRESA"), {{u("EMPRESA"), r.code}, {u("NOME"), u(r.name)}, {u("GERA_TRESKA"), u(r.gera)}});
}

} // namespace

TEST(LookupWidget, EntityLookupReturnsTheChosenRow)
{
    fixture::Database fx(uitest::schemas());
    fillEntities(fx);

    TFrmPesquisaEmpresa dlg(nullptr, fx.connection());
    EXPECT_EQ(dlg.windowTitle(), u("Pesquisa de Entidades"));
    EXPECT_EQ(dlg.cdsLocEmpresa.commandText(), u("select EMPRESA, NOME from TABEMPRESA order by NOME"));
    EXPECT_EQ(dlg.BtnOk->text(), u("&Confirmar"));
    EXPECT_EQ(dlg.BtnCancel->text(), u("Cancela&r"));
    // Shown without exec, so the test goes on at once and can drive the buttons itself.
    dlg.show();
    ASSERT_TRUE(dlg.cdsLocEmpresa.isActive());
    EXPECT_EQ(dlg.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), u("Entidade"));
    EXPECT_EQ(dlg.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), u("Descrição"));
    EXPECT_EQ(gridColumn(*dlg.DBGrid1, 1),
              QStringList({u("Câmara Municipal"), u("Fundo de Previdência"), u("Prefeitura Municipal")}));

    // Row 2 in name order (Câmara, Fundo, Prefeitura) is entity 1. Moving the grid moves the
    // dialog's data set, and callers read the choice from there after confirming.
    dlg.DBGrid1->setCurrentRow(2);
    dlg.BtnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.cdsLocEmpresa.field(u("EMPRESA")).asInt(), 1);
    // Field names are found regardless of case.
    EXPECT_EQ(dlg.cdsLocEmpresa.field(u("nome")).asString(), u("Prefeitura Municipal"));
}

TEST(LookupWidget, EntityLookupAfterTheCallerReplacedItsCommand)
{
    fixture::Database fx(uitest::schemas());
    fillEntities(fx);

    TFrmPesquisaEmpresa dlg(nullptr, fx.connection());
    // A caller may replace the command between construction and showing: close, set the text, then
    // bind its parameter. The dialog keeps that command when it opens.
    dlg.cdsLocEmpresa.close();
    dlg.cdsLocEmpresa.setCommandText(u("select * from TABEMPRESA where GERA_TRESKA = :GERA order by EMPRESA desc"));
    dlg.cdsLocEmpresa.setParam(u("GERA"), u("S"));
    // Modal, as callers run it: a double click on the second row confirms.
    QTimer::singleShot(0, &dlg, [&dlg] {
        // The timer fires only once exec runs its event loop, so the dialog is already open here.
        // The command sorts codes downwards, 2 then 1, so row 1 is entity 1.
        const QModelIndex second = dlg.DBGrid1->model()->index(1, 1);
        // The signal is emitted by hand and, unlike a real double click, does not move the current
        // row, so the row has to be set first.
        dlg.DBGrid1->setCurrentRow(1);
        Q_EMIT dlg.DBGrid1->doubleClicked(second);
    });
    ASSERT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(dlg.cdsLocEmpresa.recordCount(), 2);
    EXPECT_EQ(dlg.cdsLocEmpresa.field(u("EMPRESA")).asInt(), 1);
    EXPECT_EQ(dlg.cdsLocEmpresa.field(u("NOME")).asString(), u("Prefeitura Municipal"));
    // Available because the replaced command selects every column; the dialog's own command reads
    // just EMPRESA and NOME.
    EXPECT_EQ(dlg.cdsLocEmpresa.field(u("GERA_TRESKA")).asString(), u("S"));

    dlg.show();
    dlg.BtnCancel->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

namespace {

// A code is identified by group and code together: "000" occurs under both 001 and 002. Groups and
// codes go into separate tables, and the tree joins them.
void fillLinks(fixture::Database &fx)
{
    const char *groups[][2] = {{"001", "Geral"}, {"002", "Saúde"}, {"003", "Educação"}};
    for (const auto &g : groups)
        fx.insert(u("VINGRUPO"), {{u("VINGRUPO"), u(g[0])}, {u("VINGRUPONOME"), u(g[1])}});
    const char *codes[][3] = {{"001", "000", "Geral"}, {"002", "000", "Saúde geral"}, {"002", "310", "Atenção básica"},
                              {"003", "100", "Ensino fundamental"}};
    for (const auto &c : codes)
        fx.insert(u("VINCODIGO"), {{u("VINGRUPO"), u(c[0])}, {u("VINCODIGO"), u(c[1])}, {u("VINCODIGONOME"), u(c[2])}});
}

// Stands in for the registry checker. The test sets the answers as plain fields before it opens a
// dialog, and the requests for a filter are kept for checking afterwards.
class FakeChecker : public VerificadorVinculo
{
public:
    QString uf;
    QString filtro;
    bool camara = false;
    QStringList invalidos;
    // One entry per filter request: SQL field, Codre and returned field separated by bars, then
    // the filters joined by commas.
    QStringList pedidos;

    QString UF() const override { return uf; }
    QString montaFiltroVinculoReceitaFonte(const QString &campoSQL, const QString &Codre, const QString &campoFonteRetorno,
                                           const QStringList &filtros) override
    {
        pedidos << campoSQL + QLatin1Char('|') + Codre + QLatin1Char('|') + campoFonteRetorno + QLatin1Char('|')
                       + filtros.join(QLatin1Char(','));
        return filtro;
    }
    // True means the group is valid, so a group listed in invalidos gives false.
    bool VERIFICA_GRUPO_VINCULO(const QString &X) override { return !invalidos.contains(X); }
    bool VerificaCamaraConfigurada() override { return camara; }
};

// Installs the checker in a static hook shared by the dialogs and clears it on destruction, so
// that later tests run without one. The hook holds a plain pointer: the checker must be declared
// before the scope and outlive it.
struct CheckerScope
{
    explicit CheckerScope(VerificadorVinculo *v) { TFrmPesquisaVinculo::clVerificacoesCadastro = [v] { return v; }; }
    ~CheckerScope() { TFrmPesquisaVinculo::clVerificacoesCadastro = nullptr; }
};

// Flattens the two levels of the tree into lines, with codes indented by two spaces under their
// group, so that one comparison covers texts, order and nesting.
QStringList treeLines(QTreeWidget *tree)
{
    QStringList out;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        out << tree->topLevelItem(g)->text(0);
        for (int i = 0; i < tree->topLevelItem(g)->childCount(); ++i)
            out << QStringLiteral("  ") + tree->topLevelItem(g)->child(i)->text(0);
    }
    return out;
}

} // namespace

// With no checker installed the tree lists all groups and codes, without a filter or an invalid
// mark.
TEST(LookupWidget, LinkLookupTreeAndChoiceWithoutChecker)
{
    fixture::Database fx(uitest::schemas());
    fillLinks(fx);
    TFrmPesquisaVinculo dlg(nullptr, fx.connection());
    EXPECT_EQ(dlg.windowTitle(), u("Pesquisa de Vínculos"));
    dlg.show();
    EXPECT_EQ(treeLines(dlg.Arvore),
              QStringList({u("001 - Geral"), u("  000 - Geral"), u("002 - Saúde"), u("  000 - Saúde geral"),
                           u("  310 - Atenção básica"), u("003 - Educação"), u("  100 - Ensino fundamental")}));

    // A group is no choice: confirming there keeps the dialog open.
    dlg.Arvore->setCurrentItem(dlg.Arvore->topLevelItem(1));
    dlg.BtnOk->click();
    EXPECT_TRUE(dlg.isVisible());

    // Selects by the pair of group and code. Confirming a code, unlike a group, closes the dialog
    // and leaves the data set on that record, with the group's name beside the code's.
    ASSERT_TRUE(dlg.Seleciona(u("002"), u("310")));
    dlg.BtnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.cdsLocVinculo.field(u("VINGRUPO")).asString(), u("002"));
    EXPECT_EQ(dlg.cdsLocVinculo.field(u("VINCODIGO")).asString(), u("310"));
    EXPECT_EQ(dlg.cdsLocVinculo.field(u("VINGRUPONOME")).asString(), u("Saúde"));
    EXPECT_EQ(dlg.cdsLocVinculo.field(u("VINCODIGONOME")).asString(), u("Atenção básica"));
}

TEST(LookupWidget, LinkLookupFollowsTheCheckersFilterAndGroupCheck)
{
    fixture::Database fx(uitest::schemas());
    fillLinks(fx);
    FakeChecker checker;
    CheckerScope scope(&checker);

    // One combination of checker answers and the tree it must give: the state, whether the chamber
    // is configured, the SQL filter and the expected lines.
    struct Case
    {
        const char *uf;
        bool camara;
        const char *filtro;
        QStringList lines;
    };
    const Case cases[] = {
        {"SP", false, "",
         {u("001 - Geral"), u("  000 - Geral"), u("002 - Saúde"), u("  000 - Saúde geral (Inválido p/ TRESKA)"),
          u("  310 - Atenção básica (Inválido p/ TRESKA)"), u("003 - Educação"), u("  100 - Ensino fundamental")}},
        // MG outside the configured chamber: invalid groups are left out.
        {"MG", false, "", {u("001 - Geral"), u("  000 - Geral"), u("003 - Educação"), u("  100 - Ensino fundamental")}},
        {"MG", true, "", {u("001 - Geral"), u("  000 - Geral"), u("002 - Saúde"), u("  000 - Saúde geral (Inválido p/ TRESKA)"),
                          u("  310 - Atenção básica (Inválido p/ TRESKA)"), u("003 - Educação"), u("  100 - Ensino fundamental")}},
        // Other states do not check groups; the link filter goes before the ORDER BY.
        {"GO", false, " AND (VINCODIGO.VINGRUPO IN ('002'))",
         {u("002 - Saúde"), u("  000 - Saúde geral"), u("  310 - Atenção básica")}},
    };
    for (const Case &c : cases) {
        checker.uf = u(c.uf);
        checker.camara = c.camara;
        checker.filtro = u(c.filtro);
        // Group 002 is invalid in each case, GO included; what differs is whether its codes are
        // marked, the group is dropped, or the check is not made at all.
        checker.invalidos = {u("002")};
        TFrmPesquisaVinculo dlg(nullptr, fx.connection());
        // These are set before the dialog is shown, because the tree and the filter request depend
        // on them.
        dlg.FILTRO_RECEITA = u("1112");
        dlg.filtrosVinculoReceitaFonte = {u("A"), u("B")};
        dlg.show();
        EXPECT_EQ(treeLines(dlg.Arvore), c.lines) << c.uf << " " << c.camara;
    }
    // Requests pile up over the cases, so the last one is taken. It shows that both dialog fields
    // reach the checker.
    EXPECT_EQ(checker.pedidos.last(), u("VINCODIGO.VINGRUPO|1112|VINGRUPO|A,B"));
}

TEST(LookupWidget, AccountLookupAsksBeforeTakingAClosedAccount)
{
    fixture::Database fx(uitest::schemas());
    // No DATA_ENCERRA is given, so it stays null and the account counts as open.
    fx.insert(u("DESCON"), {{u("EMPRESA"), 1}, {u("CONTA"), u("101")}, {u("NOME_COMPLETO"), u("Banco do Brasil - Movimento")}});
    fx.insert(u("DESCON"), {{u("EMPRESA"), 1}, {u("CONTA"), u("102")}, {u("NOME_COMPLETO"), u("Caixa - Encerrada")},
                            {u("DATA_ENCERRA"), QDate(2024, 3, 5)}});

    TFrmpesqconta dlg(nullptr, fx.connection());
    EXPECT_EQ(dlg.windowTitle(), u("Pesquisa de contas"));
    EXPECT_EQ(dlg.BtnOk->text(), u("&Ok"));
    EXPECT_EQ(dlg.BtnCancel->text(), u("&Cancela"));
    dlg.show();
    ASSERT_EQ(dlg.cdsLocDescon.recordCount(), 2);

    // The history is shared by the whole process; clearing it first makes the counts below belong
    // to this test alone.
    DialogService::clearHistory();
    dlg.DBGrid1->setCurrentRow(1);
    {
        // The answer applies while this object lives, hence the inner block around the click. "No"
        // must leave the dialog open, with the account not taken.
        ScopedDialogAnswerer nao(Dlg::ResultNo);
        dlg.BtnOk->click();
    }
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history().first().text,
              u("Conta Encerrada na data de 05/03/2024!!!\rDeseja continuar assim mesmo?"));
    EXPECT_EQ(DialogService::history().first().buttons, Dlg::Yes | Dlg::No);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    {
        ScopedDialogAnswerer sim(Dlg::ResultYes);
        dlg.BtnOk->click();
    }
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.cdsLocDescon.field(u("CONTA")).asString(), u("102"));

    // An open account is taken without a question.
    DialogService::clearHistory();
    dlg.show();
    dlg.DBGrid1->setCurrentRow(0);
    {
        // "No" is set deliberately: had a question been asked, it would have been refused and
        // recorded in the history checked below.
        ScopedDialogAnswerer nao(Dlg::ResultNo);
        dlg.BtnOk->click();
    }
    EXPECT_TRUE(DialogService::history().isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.cdsLocDescon.field(u("CONTA")).asString(), u("101"));
}

// The selection form offscreen on the contract world: tabs loaded once, status panes, clicks on the
// status with the form's own checks on executions and fiscal documents, the menus, sorting, the entry
// aids, the row colours, the wheel, the deadline links and the separators it gives back on closing;
// a menu pick that loses its connection.
#include "procurement/forms/abasselecao.h"
#include "procurement/forms/pinturaselecao.h"
#include "procurement/forms/tfrmselecaolicit.h"
#include "procurement/selection/selecaofixture.h"

#include "db/connection.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/inifile.h"
#include "shell/tdm.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"
#include "ui/dbgrid.h"
#include "ui/maskedit.h"
#include "ui/uitesthelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <thread>

using namespace Qt::StringLiterals;
using Tipo = TdmSelecaoLicit::Tipo;

namespace {

// Runs the selection form on the contract data that mundoContratos() puts in the database. The
// helpers reach the form through form(), which builds it on first use, so a test inserts its rows
// before calling any of them if they are to be in the first listing.
class SelecaoFormWidgetTest : public SelecaoFixture
{
protected:
    SelecaoFormWidgetTest() { mundoContratos(); }
    ~SelecaoFormWidgetTest() override { m_form.reset(); }

    // The entity is set after the construction and before show(). A test that has to see changed
    // data in a tab already loaded resets m_form, and the next call builds a new form that reads
    // again.
    TFrmSelecaoLicit &form()
    {
        if (!m_form) {
            mainModule(2021);
            m_form = std::make_unique<TFrmSelecaoLicit>();
            m_form->_empresa = u"1"_s;
            m_form->show();
            QApplication::processEvents();
        }
        return *m_form;
    }
    // The enumerator is used directly as the tab index, so the order of Tipo has to match the
    // order of the tabs. Events are processed afterwards so that what the change of tab sets off
    // has finished.
    void aba(Tipo t)
    {
        form().PgSeleciona->setCurrentIndex(t);
        QApplication::processEvents();
    }
    // The reference belongs to the current form's data module and is no longer valid after
    // m_form.reset().
    ClientDataSet &lista(Tipo t) { return form()._dmSelecaoLicit->listagem(t); }
    // Clicks a column of the grid row whose key column holds the value.
    void clica(Tipo t, const QString &chave, const QVariant &valor, const QString &coluna)
    {
        TDBGrid *g = form().aba(t).grade;
        // locate() makes the wanted record the current one, and the click below lands on the
        // current row. An ASSERT in a helper leaves only the helper, so the test itself goes on
        // after a failure here.
        ASSERT_TRUE(lista(t).locate(chave, valor)) << qPrintable(chave);
        // Brings the grid to the located record before currentRow() is read; otherwise the click
        // could go to the row that was current before.
        g->refresh();
        int secao = -1;
        // The column is found by field name among the visible ones, so a change in the column
        // order does not break the tests.
        const QVector<GridColumn> colunas = g->dataModel()->visibleColumns();
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].field == coluna)
                secao = i;
        ASSERT_GE(secao, 0) << qPrintable(coluna);
        // The signal is emitted directly instead of sending a mouse event, so neither the row nor
        // the column has to be on screen.
        Q_EMIT g->clicked(g->model()->index(g->currentRow(), secao));
        QApplication::processEvents();
    }
    // Compares the whole text of the entry and gives nullptr when none matches, so a renamed menu
    // entry shows up as a null pointer in the test.
    QAction *acao(Tipo t, const QString &texto)
    {
        for (QAction *a : form().aba(t).menu->actions())
            if (a->text() == texto)
                return a;
        return nullptr;
    }
    // Blanks around the value are trimmed, so a flag can be compared with a plain "X" or "S", and
    // one that was never set reads as empty.
    QString valor(const QString &sql) { return base.scalar(sql).toString().trimmed(); }
    // Uses the fixture's connection and not DM->Conexao. The lost connection test depends on this:
    // it holds a row here while the form waits on the other connection.
    void executa(const QString &sql) { base.connection().exec(sql); }

    QList<DialogRequest> caixas;
    QList<int> respostas;
    // A box with no prepared answer gets No, so a question nobody expected changes nothing and is
    // still recorded in caixas.
    ScopedDialogAnswerer responde{[this](const DialogRequest &r) {
        caixas << r;
        return respostas.isEmpty() ? int(Dlg::ResultNo) : respostas.takeFirst();
    }};
    std::unique_ptr<TFrmSelecaoLicit> m_form;
};

} // namespace

TEST_F(SelecaoFormWidgetTest, TabsLoadOnceAndThePanesCount)
{
    // An empty status means not sent. Together with the tender already sent in the contract data
    // there are now two, and only this one passes the filter the form opens with.
    licitacao(2, {});
    TFrmSelecaoLicit &f = form();
    EXPECT_EQ(f.PgSeleciona->count(), 8);
    EXPECT_EQ(f.PgSeleciona->tabText(6), u"Documento Fiscal"_s);
    EXPECT_TRUE(lista(TdmSelecaoLicit::Licitacao).isActive());
    EXPECT_FALSE(lista(TdmSelecaoLicit::Ajuste).isActive()) << "a tab never visited stays closed";
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Licitacao).grade->model()->rowCount(), 1) << "only 2 is not sent";
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Licitacao).painel1->text(), u" Registro 1 de 1"_s);
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Licitacao).painel2->text(),
        u" Registros selecionados: 0. Número máximo de registros que podem ser selecionados: 50      "_s);
    EXPECT_FALSE(acao(TdmSelecaoLicit::Licitacao, u"Visualizar XMLs Gerados"_s)->isVisible())
        << "an ordinary user does not see stored copies";

    aba(TdmSelecaoLicit::Exec);
    // This list was opened by the change of tab, unlike the adjustments list above, which no one
    // has visited.
    EXPECT_TRUE(lista(TdmSelecaoLicit::Exec).isActive());
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Exec).painel1->text(), u" Registro 1 de 1"_s);

    // Coming back shows the list as it was left, without reading again.
    licitacao(3, {});
    // Tender 3 was inserted after the first read, so a count still at 1 shows that coming back did
    // not query the database.
    aba(TdmSelecaoLicit::Licitacao);
    EXPECT_EQ(lista(TdmSelecaoLicit::Licitacao).recordCount(), 1);
    // A button search filters what was read: "TODOS" shows the sent one too.
    qobject_cast<QComboBox *>(f.filtro(TdmSelecaoLicit::Licitacao, u"cblicitacaonaoenviada"_s))->setCurrentIndex(2);
    QApplication::processEvents();
    // The database holds three tenders by now, but the filter works on the rows read at first,
    // which are the sent one and number 2; hence 2 and not 3.
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Licitacao).painel1->text(), u" Registro 1 de 2"_s);

    // An empty list reads nought.
    executa(u"DELETE FROM CONTRATOSADITAMENTO"_s);
    // The additions are deleted before the first visit to their tab. Once loaded, the list would
    // have kept its rows.
    aba(TdmSelecaoLicit::Aditivo);
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Aditivo).painel1->text(), u" Registro 0 de 0"_s);
}

// A supplier name as long as its column holds emptied "Ajustes - Contrato/Empenho" with the engine's
// English words. The user shows every adjustment and clicks the contract's row: no box, and the
// commitments beside it name the supplier by the field's 50 characters.
TEST_F(SelecaoFormWidgetTest, ASupplierNameAtItsColumnsWidthShowsBesideTheContract)
{
    // The full text has 103 characters and left(100) drops the last three, so the name fills the
    // column exactly. The assertion below guards the length if the text is edited.
    const QString nome = u"COOPERATIVA DE TRABALHO DOS PROFISSIONAIS DE ENGENHARIA, ARQUITETURA E AGRONOMIA DO ESTADO "
                         "DE SÃO PAULO"_s.left(100);
    ASSERT_EQ(nome.size(), 100);
    executa(u"UPDATE DESFOR SET NOME = '%1' WHERE CODIF = 1"_s.arg(nome));
    TFrmSelecaoLicit &f = form();
    aba(TdmSelecaoLicit::Ajuste);
    qobject_cast<QComboBox *>(f.filtro(TdmSelecaoLicit::Ajuste, u"cbajustenaoenviado"_s))->setCurrentIndex(2);
    QApplication::processEvents();
    TDBGrid *g = f.aba(TdmSelecaoLicit::Ajuste).grade;
    int linha = -1;
    int coluna = -1;
    const QVector<GridColumn> colunas = g->dataModel()->visibleColumns();
    // The row and the column are looked up by hand because this test clicks with the mouse, as a
    // user would, and does not go through clica().
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].field == u"NUMAJUSTE"_s)
            coluna = i;
    ASSERT_GE(coluna, 0);
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (g->model()->index(r, coluna).data().toString() == u"20210010"_s)
            linha = r;
    ASSERT_GE(linha, 0) << "the sent contract adjustment is listed under TODOS";
    // visualRect() gives a usable place only for a cell in view, so the cell is scrolled into the
    // viewport before its centre is clicked.
    g->scrollTo(g->model()->index(linha, coluna));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(linha, coluna)).center());
    QApplication::processEvents();

    EXPECT_TRUE(caixas.isEmpty()) << qPrintable(caixas.isEmpty() ? QString() : caixas.first().text + u" | "_s + caixas.first().detail);
    // The side panel has to be on screen for a contract; a commitment instrument hides it, as the
    // limit test checks.
    ASSERT_TRUE(f.aba(TdmSelecaoLicit::Ajuste).lateral->isVisible());
    TDBGrid *lateral = f.aba(TdmSelecaoLicit::Ajuste).gradeLateral;
    ASSERT_EQ(lateral->model()->rowCount(), 1);
    int credor = -1;
    const QVector<GridColumn> laterais = lateral->dataModel()->visibleColumns();
    for (int i = 0; i < laterais.size(); ++i)
        if (laterais[i].field == u"CREDOR"_s)
            credor = i;
    ASSERT_GE(credor, 0);
    // The name is 100 characters in the supplier table but 50 in this list, so the first half is
    // expected and not an error about the length.
    EXPECT_EQ(lateral->model()->index(0, credor).data().toString(), nome.left(50));
}

TEST_F(SelecaoFormWidgetTest, ClickingTheStatusSelectsWithinTheLimit)
{
    // Tenders 2 to 51 are marked "X", which makes exactly 50, and 52 stays unmarked: the next
    // selection is the first one over the limit.
    for (int n = 2; n <= 52; ++n)
        licitacao(n, n <= 51 ? u"X"_s : QString());
    TFrmSelecaoLicit &f = form();
    clica(TdmSelecaoLicit::Licitacao, u"NLICITACAO"_s, 52, u"ENVIOU_TCE"_s);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].text, u"Número de registros selecionados não pode passar de: 50."_s);
    // The refusal has to leave the database as it was, not only show the box.
    EXPECT_TRUE(flag(52).isEmpty());
    EXPECT_TRUE(f.aba(TdmSelecaoLicit::Licitacao).painel2->text().startsWith(u" Registros selecionados: 50."_s));

    clica(TdmSelecaoLicit::Licitacao, u"NLICITACAO"_s, 52, u"PROCLIC"_s);
    EXPECT_EQ(caixas.size(), 1) << "another column changes nothing";
    clica(TdmSelecaoLicit::Licitacao, u"NLICITACAO"_s, 7, u"ENVIOU_TCE"_s);
    // Taking a selection back writes "N" and not an empty value, so a row once selected differs
    // from one never touched.
    EXPECT_EQ(flag(7), u"N"_s);
    EXPECT_TRUE(f.aba(TdmSelecaoLicit::Licitacao).painel2->text().startsWith(u" Registros selecionados: 49."_s));
    // The count went down from 50 to 49, so the row refused before now fits and brings it back to
    // 50 with no new box.
    clica(TdmSelecaoLicit::Licitacao, u"NLICITACAO"_s, 52, u"ENVIOU_TCE"_s);
    EXPECT_EQ(flag(52), u"X"_s);
    EXPECT_EQ(caixas.size(), 1);
    EXPECT_TRUE(f.aba(TdmSelecaoLicit::Licitacao).painel2->text().startsWith(u" Registros selecionados: 50."_s));

    // The adjustment's side panel follows the instrument.
    aba(TdmSelecaoLicit::Ajuste);
    clica(TdmSelecaoLicit::Ajuste, u"CODAJUSTE"_s, 11, u"ENVIOU"_s);
    EXPECT_EQ(valor(u"SELECT ENVIOU FROM AJUSTE_TRESKA WHERE CODAJUSTE = 11"_s), u"X"_s);
    // isHidden() tells whether the panel itself was hidden, whatever the state of its parents, so
    // it does not pass merely because the tab is not shown.
    EXPECT_TRUE(f.aba(TdmSelecaoLicit::Ajuste).lateral->isHidden()) << "a commitment instrument";
}

TEST_F(SelecaoFormWidgetTest, ExecutionChecksAskBeforeSelecting)
{
    // Execution 22 is in progress and has no liquidation; 23 is closed, has the liquidation
    // inserted below and says "N" for the measurement. Each one therefore fails a single check.
    executa(u"INSERT INTO AJUSTE_TRESKA_EXECUCAO (ID, CODAJUSTE, SITUACAO, HOUVEMEDICAO) VALUES (22, 10, '1', 'S')"_s);
    executa(u"INSERT INTO AJUSTE_TRESKA_EXECUCAO (ID, CODAJUSTE, SITUACAO, HOUVEMEDICAO) VALUES (23, 10, '3', 'N')"_s);
    executa(u"INSERT INTO VIEWLIQ (PKEMP, NUMSUB, AJUSTEEXEC, VADEM, ANULA, DATAE) VALUES (100, 5, 23, 50, 0, '2021-04-20')"_s);
    TFrmSelecaoLicit &f = form();
    aba(TdmSelecaoLicit::Exec);
    // Reads the flag from the database, so the checks below compare what was stored and not what
    // the grid shows.
    const auto flagExec = [&](int id) {
        return valor(u"SELECT ENVIOU_TCE FROM AJUSTE_TRESKA_EXECUCAO WHERE ID = %1"_s.arg(id));
    };

    // Suspended: selected without a question.
    clica(TdmSelecaoLicit::Exec, u"ID"_s, 21, u"ENVIOU_TCE"_s);
    EXPECT_TRUE(caixas.isEmpty());
    EXPECT_EQ(flagExec(21), u"X"_s);
    // The counter in the data module has to move with the stored flag; it is compared after each
    // click, including the one that is refused.
    EXPECT_EQ(f._dmSelecaoLicit->vContExec, 1);

    // In execution without liquidations: asked; No leaves row and count.
    clica(TdmSelecaoLicit::Exec, u"ID"_s, 22, u"ENVIOU_TCE"_s);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].text, u"Não há liquidações informadas para esta execução de Ajuste!!!\rDeseja realmente "
                              "selecionar para envio ao TCE?"_s);
    EXPECT_TRUE(flagExec(22).isEmpty());
    EXPECT_EQ(f._dmSelecaoLicit->vContExec, 1);
    // A single answer is queued and this one question takes it. Later boxes get No again.
    respostas = {Dlg::ResultYes};
    clica(TdmSelecaoLicit::Exec, u"ID"_s, 22, u"ENVIOU_TCE"_s);
    EXPECT_EQ(flagExec(22), u"X"_s);
    EXPECT_EQ(f._dmSelecaoLicit->vContExec, 2);

    // Closed with liquidations (of a commitment sent) but no measurement.
    caixas.clear();
    // Here the missing measurement is told and the row stays unselected; unlike the missing
    // liquidations, no question is put that would let the user go on.
    clica(TdmSelecaoLicit::Exec, u"ID"_s, 23, u"ENVIOU_TCE"_s);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].text, u"Execução do Ajuste não possui medição!!!"_s);
    EXPECT_TRUE(flagExec(23).isEmpty());

    // Taking one back lowers the count; the side list shows the current execution's liquidations.
    clica(TdmSelecaoLicit::Exec, u"ID"_s, 21, u"ENVIOU_TCE"_s);
    EXPECT_EQ(flagExec(21), u"N"_s);
    EXPECT_EQ(f._dmSelecaoLicit->vContExec, 1);
    // The text up to the full stop is exactly 27 characters long. What follows it in the pane is
    // the note on the maximum, which this test does not compare.
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Exec).painel2->text().left(27), u" Registros selecionados: 1."_s);
}

TEST_F(SelecaoFormWidgetTest, FiscalDocumentChecksInTheirOrder)
{
    // One click on the document's status after a single change to valid data. An empty message
    // start means that the document has to be accepted.
    struct Caso
    {
        const char *nome;
        QStringList preparo;
        QString inicio; // of the message; empty when the document is selected
    };
    // The accepted case has to stay last, because the lines after the loop take back the "X" it
    // leaves. "No value" also shows the order: 0 differs from the liquidated 600 as well, yet the
    // message about the missing value is the one expected.
    const Caso casos[] = {
        {"no state of origin", {u"UPDATE NOTA SET UF_ORIGEM = NULL"_s},
            u"Estado de Origem da Nota/Documento Fiscal não Informado!!!\r"_s},
        {"no measurement number", {u"UPDATE AJUSTE_TRESKA_EXECUCAO SET NUMEROMEDICAO = NULL WHERE ID = 20"_s},
            u"Número de Medição não Informado!!!\r"_s},
        {"no value", {u"UPDATE NOTA SET VALOR = 0"_s}, u"Valor da Nota/Documento Fiscal não Informado!!!\r"_s},
        {"two documents", {u"INSERT INTO VIEWLIQ_DOCFISCAL (PKEMP, NUMSUB, NUMDOC, VALORDOC) VALUES (100, 1, 'X1', 1)"_s},
            u"É permitido apenas uma Nota/Documento Fiscal por Liquidação!!!\r"_s},
        {"value other than liquidated", {u"UPDATE NOTA SET VALOR = 599.99"_s},
            u"Valor da Nota/Documento Fiscal não pode ser diferente do Valor Liquidado!!!\r"_s},
        {"all present", {}, {}},
    };
    for (const Caso &c : casos) {
        // Puts back everything the cases change, so each one starts from a document that would be
        // accepted and fails for its own reason only.
        executa(u"UPDATE NOTA SET UF_ORIGEM = 'SP', VALOR = 600"_s);
        executa(u"UPDATE AJUSTE_TRESKA_EXECUCAO SET NUMEROMEDICAO = '1' WHERE ID = 20"_s);
        executa(u"DELETE FROM VIEWLIQ_DOCFISCAL WHERE NUMDOC = 'X1'"_s);
        // The accepted state is cleared too. On a row already marked "X" the click would take the
        // mark back and run no check.
        executa(u"UPDATE VIEWLIQ SET ENVIOU_DOC_TCE = NULL WHERE PKEMP = 100 AND NUMSUB = 1"_s);
        for (const QString &sql : c.preparo)
            executa(sql);
        // A tab reads its list only once, so the form is rebuilt after the SQL; the old one would
        // go on checking the values of the previous case.
        m_form.reset();
        caixas.clear();
        aba(TdmSelecaoLicit::DocFiscal);
        clica(TdmSelecaoLicit::DocFiscal, u"NUMSUB"_s, 1, u"ENVIOU_DOC_TCE"_s);
        // Here f is the stored flag and not the form, as it is in the other tests.
        const QString f = valor(u"SELECT ENVIOU_DOC_TCE FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = 1"_s);
        if (c.inicio.isEmpty()) {
            EXPECT_TRUE(caixas.isEmpty()) << c.nome;
            EXPECT_EQ(f, u"X"_s) << c.nome;
            // form() returns the form that was just clicked, not a new one, so its counter belongs
            // to this click.
            EXPECT_EQ(form()._dmSelecaoLicit->vContDoc, 1) << c.nome;
        } else {
            ASSERT_EQ(caixas.size(), 1) << c.nome;
            EXPECT_TRUE(caixas[0].text.startsWith(c.inicio)) << c.nome << ": " << caixas[0].text.toStdString();
            EXPECT_TRUE(f.isEmpty()) << c.nome;
            EXPECT_EQ(form()._dmSelecaoLicit->vContDoc, 0) << c.nome;
        }
    }
    // Taking back an "X" runs no check.
    executa(u"UPDATE NOTA SET UF_ORIGEM = NULL"_s);
    caixas.clear();
    // Relies on the last case having left the row at "X" in a form still open. The missing state
    // of origin would be refused on selecting, so silence here shows that taking back skips the
    // checks.
    clica(TdmSelecaoLicit::DocFiscal, u"NUMSUB"_s, 1, u"ENVIOU_DOC_TCE"_s);
    EXPECT_TRUE(caixas.isEmpty());
    EXPECT_EQ(valor(u"SELECT ENVIOU_DOC_TCE FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = 1"_s), u"N"_s);
}

TEST_F(SelecaoFormWidgetTest, MenusMarkUnlockAndShowTheirRefusals)
{
    licitacao(2, {});
    TFrmSelecaoLicit &f = form();
    // The menu entries act on the current record, so the row is made current before one is
    // triggered.
    ASSERT_TRUE(lista(TdmSelecaoLicit::Licitacao).locate(u"NLICITACAO"_s, 2));
    QAction *desbloquear = acao(TdmSelecaoLicit::Licitacao, u"Desbloquear Envio"_s);
    QAction *marcar = acao(TdmSelecaoLicit::Licitacao, u"Marcar com Enviada"_s);
    ASSERT_TRUE(desbloquear && marcar);
    // Unlocking is the first entry of the menu.
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Licitacao).menu->actions().indexOf(desbloquear), 0);
    // The tender was never sent, so there is nothing to unlock and the entry answers with a
    // refusal.
    desbloquear->trigger();
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].text, u"Licitação não Enviada ao TCE!!!"_s);

    marcar->trigger();
    EXPECT_EQ(flag(2), u"S"_s);
    EXPECT_EQ(base.scalar(u"SELECT LOTEENVIO_TCE FROM CADLICITACAO WHERE NLICITACAO = 2"_s).toInt(), 2);
    // The list opens showing only what has not been sent. Marking the only row as sent takes it
    // out, and the pane has to fall to 0 of 0.
    EXPECT_EQ(f.aba(TdmSelecaoLicit::Licitacao).painel1->text(), u" Registro 0 de 0"_s) << "the sent one left the list";

    // The sent adjustment refuses with its liquidations.
    aba(TdmSelecaoLicit::Ajuste);
    // Index 1 lists the sent adjustments; 10 is one of them and could not be located under the
    // filter the tab opens with.
    qobject_cast<QComboBox *>(f.filtro(TdmSelecaoLicit::Ajuste, u"cbajustenaoenviado"_s))->setCurrentIndex(1);
    ASSERT_TRUE(lista(TdmSelecaoLicit::Ajuste).locate(u"CODAJUSTE"_s, 10));
    caixas.clear();
    acao(TdmSelecaoLicit::Ajuste, u"Desbloquear Envio"_s)->trigger();
    ASSERT_EQ(caixas.size(), 1);
    // The refusal names the commitment and the number of its liquidation, here 100/1, so the user
    // can see what holds the adjustment.
    EXPECT_TRUE(caixas[0].text.contains(u"Empenho: 100/1"_s));
    EXPECT_EQ(valor(u"SELECT ENVIOU FROM AJUSTE_TRESKA WHERE CODAJUSTE = 10"_s), u"S"_s);
}

TEST_F(SelecaoFormWidgetTest, StoredCopiesOnlyForTheRightUsers)
{
    // UsuarioCodigo is a global, so it is put back at the end for the tests that follow.
    const QString antes = UsuarioCodigo;
    base.insert(u"SENHA"_s, {{"CODIGO", "77"}, {"LOGIN", "@suporte"}, {"NOME", "Suporte"}});
    // Set before form() is called, so the user with the right is already in place when the form is
    // built and its menus are prepared.
    UsuarioCodigo = u"77"_s;
    TFrmSelecaoLicit &f = form();
    for (int t = 0; t < TdmSelecaoLicit::QuantidadeTipos; ++t)
        EXPECT_TRUE(acao(Tipo(t), u"Visualizar XMLs Gerados"_s)->isVisible()) << t;
    // The form is closed while the support user is still in force, and the old user comes back
    // only afterwards.
    f.reject();
    UsuarioCodigo = antes;
}

TEST_F(SelecaoFormWidgetTest, SortingEntryAidsAndSeparators)
{
    FormatSettings &fmt = FormatSettings::global();
    // The reverse of what the form works with, so both the change on opening and the return on
    // closing can be seen.
    fmt.setDecimalSeparator(u'.');
    fmt.setThousandSeparator(u',');
    licitacao(2, {});
    licitacao(12, {});
    TFrmSelecaoLicit &f = form();
    // Opening the form has already switched the global separators. That reaches the whole program,
    // which is why closing has to undo it.
    EXPECT_EQ(fmt.decimalSeparator(), u',');

    // Sorting by a title: ascending by that column; the computed deadline does not sort.
    ClientDataSet &c = lista(TdmSelecaoLicit::Licitacao);
    EXPECT_EQ(c.field(u"NLICITACAO"_s).asInt(), 12) << "the listing comes by number, descending";
    TDBGrid *g = f.aba(TdmSelecaoLicit::Licitacao).grade;
    const QVector<GridColumn> colunas = g->dataModel()->visibleColumns();
    // Both start at -1 and are looked up by field, since TitleClick() takes the position of the
    // column and not its name.
    int proclic = -1;
    int previsao = -1;
    for (int i = 0; i < colunas.size(); ++i) {
        if (colunas[i].field == u"PROCLIC"_s)
            proclic = i;
        if (colunas[i].field == u"DTPREVISAO_ENVIO"_s)
            previsao = i;
    }
    // The first record is still 12 after this click, so a title that cannot sort leaves the order
    // as it was.
    f.TitleClick(TdmSelecaoLicit::Licitacao, previsao);
    EXPECT_EQ(c.field(u"NLICITACAO"_s).asInt(), 12);
    f.TitleClick(TdmSelecaoLicit::Licitacao, proclic);
    EXPECT_EQ(c.field(u"NLICITACAO"_s).asInt(), 2);
    // Numbers are stored with leading zeros, so "000002/21" comes before "000012/21" also when
    // compared as text.
    EXPECT_EQ(g->model()->index(0, proclic).data().toString(), u"000002/21"_s);

    // The process number is completed on leaving it.
    auto *proc = qobject_cast<MaskEdit *>(f.filtro(TdmSelecaoLicit::Licitacao, u"edtlicitacao"_s));
    // What is typed and what the field holds after leaving it. "12" is padded to six digits and
    // gets the year 21; "12/3" keeps its own year, padded to 03; a complete number stays as it is.
    const std::pair<QString, QString> numeros[] = {
        {u"12"_s, u"000012/21"_s}, {u"12/3"_s, u"000012/03"_s}, {u"000007/19"_s, u"000007/19"_s}};
    for (const auto &[digitado, esperado] : numeros) {
        proc->setValue(digitado);
        f.edtlicitacaoExit();
        EXPECT_EQ(proc->Text(), esperado) << digitado.toStdString();
    }
    proc->Clear();
    f.edtlicitacaoExit();
    // The slash belongs to the mask and is still there when nothing has been typed. Leaving the
    // field must not turn that into a number made of zeros.
    EXPECT_EQ(proc->Text().trimmed(), u"/"_s) << "an untouched field stays blank";

    // The instrument list gives or takes the contract mask.
    auto *instrumento = qobject_cast<QComboBox *>(f.filtro(TdmSelecaoLicit::Ajuste, u"cbInstrumento"_s));
    auto *numero = qobject_cast<MaskEdit *>(f.filtro(TdmSelecaoLicit::Ajuste, u"EdtInstrum"_s));
    // Index 2 is chosen first and index 1 after it, so the mask is seen both to go and to come
    // back on the same field.
    instrumento->setCurrentIndex(2);
    EXPECT_TRUE(numero->editMask().isEmpty());
    instrumento->setCurrentIndex(1);
    EXPECT_TRUE(numero->editMask().startsWith(u"9999/99"_s));

    // Closing through reject() is what gives the separators back, so it has to come before the two
    // checks below.
    f.reject();
    EXPECT_EQ(fmt.decimalSeparator(), u'.') << "closing gives back the separators found";
    EXPECT_EQ(fmt.thousandSeparator(), u',');
    // The settings object is global and outlives the test, so it is left with the comma for
    // decimals and the point for thousands.
    fmt.setDecimalSeparator(u',');
    fmt.setThousandSeparator(u'.');
}

TEST_F(SelecaoFormWidgetTest, RowsAreDrawnInTheirStateColours)
{
    // One row state and its text colour. The first field says which set of status values applies:
    // digits for tenders, letters for the other lists.
    struct Cor
    {
        bool licitacao;
        const char *valor;
        const char *previsao;
        QColor esperada;
    };
    // Built from their numbers because Qt's own darkBlue and similar constants need not have
    // exactly these values.
    const QColor navy(0, 0, 128);
    const QColor red(255, 0, 0);
    // Among the letters, "N" with a deadline gives navy while "X" gives red. An empty status is
    // red in both sets, also with the date 01.01.0001.
    const Cor cores[] = {
        {true, "0", "", Qt::black}, {true, "2", "", Qt::black}, {true, "3", "", navy}, {true, "4", "", red},
        {true, "7", "", red}, {true, "", "", red}, {false, "S", "", Qt::black}, {false, "N", "17/05/2021", navy},
        {false, "X", "", red}, {false, "", "01.01.0001", red},
    };
    for (const Cor &c : cores)
        EXPECT_EQ(CorLinhaSelecao(c.licitacao, QString::fromUtf8(c.valor), QString::fromUtf8(c.previsao)), c.esperada)
            << c.valor << '/' << c.previsao;

    // Odd and even records on their backgrounds, the current one highlighted.
    licitacao(2, {});
    licitacao(3, {});
    licitacao(4, {});
    TFrmSelecaoLicit &f = form();
    f.resize(1400, 700);
    QApplication::processEvents();
    TDBGrid *g = f.aba(TdmSelecaoLicit::Licitacao).grade;
    // The current row has its own background, so it is fixed at row 0; rows 1 and 2 are then free
    // to show the two alternating ones.
    g->setCurrentRow(0);
    QApplication::processEvents();
    // A wide font may put the column beyond the viewport: brought into view first, sampled inside it.
    g->scrollTo(g->model()->index(0, 12));
    const QImage imagem = g->viewport()->grab().toImage();
    const auto fundo = [&](int linha) {
        // Cut to the viewport, because the picture covers only that area and a pixel outside it
        // could not be read.
        const QRect r = g->visualRect(g->model()->index(linha, 12)) & g->viewport()->rect();
        EXPECT_FALSE(r.isEmpty()) << "row " << linha << " is not on screen";
        // Sampled two pixels inside the top right corner, to catch the background of the cell and
        // not its border.
        return QColor(imagem.pixel(r.right() - 2, r.top() + 2));
    };
    // The current row, then the two alternating backgrounds. The last two differ by only a few
    // units in each colour, so exact values are compared.
    EXPECT_EQ(fundo(0), QColor(247, 222, 156));
    EXPECT_EQ(fundo(1), QColor(247, 247, 239));
    EXPECT_EQ(fundo(2), QColor(239, 239, 230));
}

TEST_F(SelecaoFormWidgetTest, TheWheelShowsWhereItLandsAndTheTotalsHaveBoldTitles)
{
    licitacao(2, {});
    licitacao(3, {});
    TFrmSelecaoLicit &f = form();
    TDBGrid *g = f.aba(TdmSelecaoLicit::Licitacao).grade;
    QLabel *painel = f.aba(TdmSelecaoLicit::Licitacao).painel1;
    // Sends one turn of the wheel and returns the counter text. In Qt 120 is one notch of an
    // ordinary wheel; positive turns up and negative turns down.
    const auto roda = [&](int passo) {
        QWheelEvent roda(QPointF(20, 20), g->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, passo),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() delivers the event before it returns, so the label can be read at once
        // without processing events.
        QApplication::sendEvent(g->viewport(), &roda);
        return painel->text();
    };
    EXPECT_EQ(painel->text(), u" Registro 1 de 2"_s);
    EXPECT_EQ(roda(120), u" Registro 1 de 2"_s) << "up at the first record stays";
    EXPECT_EQ(roda(-120), u" Registro 2 de 2"_s);
    // The wheel has to move the current record of the data set, not only scroll the view; the pane
    // alone would not prove that.
    EXPECT_EQ(lista(TdmSelecaoLicit::Licitacao).recNo(), 2);
    EXPECT_EQ(roda(-120), u" Registro 2 de 2"_s) << "down at the last record stays";
    EXPECT_EQ(roda(120), u" Registro 1 de 2"_s);

    int negritos = 0;
    for (int s = 0; s < g->model()->columnCount(); ++s) {
        // A title without a font of its own gives an invalid value, so validity is tested before
        // asking for bold.
        const QVariant fonte = g->model()->headerData(s, Qt::Horizontal, Qt::FontRole);
        if (fonte.isValid() && fonte.value<QFont>().bold()) {
            ++negritos;
            EXPECT_TRUE(g->dataModel()->column(s).field.startsWith(u"VALOR"_s));
        }
    }
    // The loop checks that a bold title belongs to a VALOR column; this count makes sure that
    // there are two of them, as no bold title at all would pass the loop.
    EXPECT_EQ(negritos, 2);
}

TEST_F(SelecaoFormWidgetTest, DeadlineLinksOnlyWhenTheirAddressesAreSet)
{
    uitest::ConfigFolder config;
    const QString texto = u"Informações sobre cálculo “Dt. Previsão de Envio Até”"_s;
    // Counts the labels in a freshly built form and destroys it again, so the second call builds
    // one after the setting has been written.
    const auto links = [&] {
        int n = 0;
        for (const QLabel *l : form().findChildren<QLabel *>())
            n += l->text().contains(texto) ? 1 : 0;
        m_form.reset();
        return n;
    };
    EXPECT_EQ(links(), 0);
    IniFile::write(config.path(u"TRESKA.INI"_s), u"PATH"_s, u"PREVISAO_ENVIO_URL2"_s, u"https://exemplo.invalid/prazos.pdf"_s);
    // Eight is the number of tabs in the form, so a new tab changes this figure as well.
    EXPECT_EQ(links(), 8) << "one on every tab";
}

// On a 1024x768 screen the window and every tab fit (a maximised dialog under a title bar); a list
// wider than the window scrolls inside its grid.
TEST_F(SelecaoFormWidgetTest, EveryTabFitsA1024x768Screen)
{
    // 8 pixels are taken off the width and 32 off the height for the frame and the title bar,
    // which leaves 1016 by 736.
    const QSize tela(1024 - 8, 768 - 32);
    TFrmSelecaoLicit &f = form();
    for (int t = 0; t < TdmSelecaoLicit::QuantidadeTipos; ++t) {
        aba(Tipo(t));
        SCOPED_TRACE(f.PgSeleciona->tabText(t).toStdString());
        // The minimum is checked besides the current size, because a layout that needs more room
        // would push the window beyond the screen. It is asked again after each change of tab.
        EXPECT_LE(f.minimumSizeHint().width(), tela.width());
        EXPECT_LE(f.minimumSizeHint().height(), tela.height());
        EXPECT_LE(f.width(), tela.width());
        EXPECT_LE(f.height(), tela.height());
        TDBGrid *g = f.aba(Tipo(t)).grade;
        EXPECT_NE(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The right edge is converted to the form's coordinates, since the grid's own position is
        // relative to its parent and not to the window.
        EXPECT_LE(g->mapTo(&f, QPoint(g->width(), 0)).x(), f.width()) << "the grid's right edge is inside";
        const QLabel *contador = f.aba(Tipo(t)).painel2;
        EXPECT_LE(contador->mapTo(&f, QPoint(contador->width(), 0)).x(), f.width()) << "the counter is inside";
        // No title is cut ("º Lote Geraçã"): each column is at least as wide as its caption.
        for (TDBGrid *grade : {g, f.aba(Tipo(t)).gradeLateral}) {
            // A tab without a side list has a null pointer here.
            if (!grade)
                continue;
            for (int c = 0; c < grade->model()->columnCount(); ++c)
                EXPECT_GE(grade->horizontalHeader()->sectionSize(c), grade->horizontalHeader()->sectionSizeHint(c))
                    << grade->model()->headerData(c, Qt::Horizontal).toString().toStdString();
        }
    }
}

// The grids' layouts and their PLAV.INI keys go to the configuration folder, here the test's own:
// nothing lands beside the program.
TEST_F(SelecaoFormWidgetTest, GridLayoutsStayInTheConfigurationFolder)
{
    const QDir programa(QCoreApplication::applicationDirPath());
    // Taken before form() is first called, so whatever the form writes while it is built or used
    // would show up as a difference.
    const QStringList antes = programa.entryList(QDir::Files);
    for (int t = 0; t < form().PgSeleciona->count(); ++t)
        aba(Tipo(t));
    // The form is destroyed before either folder is looked at, so that layouts saved on closing
    // are covered too.
    m_form.reset();
    EXPECT_EQ(programa.entryList(QDir::Files), antes);
    // Guards the check above against passing for the wrong reason: if no layout had been saved at
    // all, the program's folder would be unchanged as well.
    EXPECT_FALSE(QDir(m_configuracao.path()).entryList({ u"*.grd"_s, u"PLAV.INI"_s }, QDir::Files).isEmpty());
}

// The station's connection ends while a pick from the list's menu waits on a row another station
// holds, as when the server stops: the pick tells the loss once, inside its own slot, and leaves the
// row unmarked in the listing as in the database; the connection back, the next pick marks it.
TEST_F(SelecaoFormWidgetTest, AMenuPickThatLosesItsConnectionIsToldOnceAndTheNextPickWorks)
{
    licitacao(2, {});
    TFrmSelecaoLicit &f = form();
    ASSERT_TRUE(lista(TdmSelecaoLicit::Licitacao).locate(u"NLICITACAO"_s, 2));
    QMenu *menu = f.aba(TdmSelecaoLicit::Licitacao).menu;
    QAction *marcar = acao(TdmSelecaoLicit::Licitacao, u"Marcar com Enviada"_s);
    ASSERT_TRUE(marcar);
    // Opens the menu and clicks the entry with the mouse, so the pick goes the way a user's does
    // and an error comes up inside the slot. The ASSERT leaves only this lambda.
    const auto escolhe = [&] {
        menu->popup(f.mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(marcar).center());
        EXPECT_FALSE(menu->isVisible());
    };

    // The attachment number is read while the connection still works; afterwards the connection
    // could not be asked for it.
    const qint64 anexo = fixture::AnexoDe(DM->Conexao);
    const LoginBanco &login = DM->configuracao().login;
    // A third connection does the cutting: the form's own is blocked in its update, and the
    // fixture's is the one holding the row.
    db::Connection corte;
    corte.open(DM->BaseDados(DM->Conexao), login.usuario, login.senha);
    base.connection().begin();
    // Setting the column to itself changes no value but locks the row until the transaction ends,
    // so the form's update of the same row has to wait.
    executa(u"UPDATE CADLICITACAO SET ENVIOU_TCE = ENVIOU_TCE WHERE NLICITACAO = 2"_s);
    bool cortou = false;
    // A thread is needed because the pick blocks the test's own thread. It waits until an UPDATE
    // is running on the form's attachment and only then ends it, so the cut falls in the middle of
    // the statement and not before it.
    std::thread vigia([&] {
        if (fixture::EsperaComandoAtivo(corte, anexo, u"UPDATE"_s))
            cortou = fixture::EncerraAnexo(corte, anexo);
    });
    caixas.clear();
    escolhe();
    // The join comes before cortou is read, so the flag is never used by both threads at once.
    vigia.join();
    // Releases the row; with the lock still held, the second pick would wait on it as the first
    // one did.
    base.connection().rollback();
    ASSERT_TRUE(cortou) << "the pick never waited on the held row";
    QStringList textos;
    for (const DialogRequest &r : caixas)
        textos << r.text;
    // The texts are joined into the failure message, so a second box for the same loss can be read
    // there.
    ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[0].startsWith(u"A conexão com a base de dados foi perdida!"_s)) << textos[0].toStdString();
    // The update was cut while it waited, so nothing may have been stored.
    EXPECT_NE(flag(2), u"S"_s);

    // The listing holds what the database holds: the row, not sent, for the next pick.
    caixas.clear();
    ASSERT_EQ(lista(TdmSelecaoLicit::Licitacao).recordCount(), 1);
    EXPECT_NE(lista(TdmSelecaoLicit::Licitacao).field(u"ENVIOU_TCE"_s).asString(), u"S"_s);
    // The row is made current again because the pick acts on the current record, and the position
    // may have changed with the loss.
    ASSERT_TRUE(lista(TdmSelecaoLicit::Licitacao).locate(u"NLICITACAO"_s, 2));
    // The same form, menu and entry are used again: after the loss it must be possible to go on
    // without reopening the window.
    escolhe();
    EXPECT_TRUE(caixas.isEmpty()) << (caixas.isEmpty() ? std::string() : caixas[0].text.toStdString());
    EXPECT_EQ(flag(2), u"S"_s);
}

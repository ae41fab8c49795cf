// The registry re-send marking on the fixture plan: the lists per kind, marking one record or all,
// removing one or all (also rows the list does not show), the look-ups' searches and the law editor's
// checks, saves and cancel.
#include "planning/planejamentotest.h"
#include "support/teclanacaixa.h"

#include "db/query.h"
#include "planning/forms/tfrmcadlegis.h"
#include "planning/forms/tfrmcadplanej.h"
#include "planning/forms/tfrmpesqplanejamento.h"
#include "ui/dbgrid.h"
#include "ui/evdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// Adds to the planning fixture the rows and the dialog control that the tests of the re-send form,
// its look-ups and the law editor share. Tests drive the forms through their handlers or real
// clicks and then read the tables directly, because a form's list may show fewer rows than are
// marked. Messages collect in textos, and resposta decides how the next question is answered, so a
// test sets it before the action that asks.
class CadPlanejTest : public PlanejamentoTest
{
protected:
    CadPlanejTest()
    {
        // A program and an indicator's law outside the plan's lists.
        exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME, TIPO) VALUES ('0099', 'FORA DO PLANO', 'P')"));
        exec(QStringLiteral("INSERT INTO LEGIS_TRESKA (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO) VALUES ('3100', '2017', "
                            "'03 - LEI', '2017-12-20', '2018-01-01', 'PPA 2018-2021')"));
        exec(QStringLiteral("INSERT INTO LEGIS_TRESKA (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO) VALUES ('15', '2021', "
                            "'06 - DECRETO', '2021-03-01', '2021-03-01', 'Abre credito')"));
        dm();
        m_respostas.reset(); // the previous answerer goes first, or its scope's end would remove this one
        // Answers each dialog at once, so no modal box can block the run. It captures this, which
        // means a change to resposta in the middle of a test applies from the next question on.
        m_respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
            textos << r.text;
            return resposta;
        });
    }

    // Reads the mark and its status as a pair, for example "S" and "I", or two null values for an
    // unmarked row. The condition should match a single row, since only one value of each column
    // is read.
    QVariantList marca(const QString &tabela, const QString &onde)
    {
        return { base.scalar(QStringLiteral("SELECT REENVIO FROM %1 WHERE %2").arg(tabela, onde)),
            base.scalar(QStringLiteral("SELECT TIPOREENVIO FROM %1 WHERE %2").arg(tabela, onde)) };
    }
    // Counts in the table and not in the form's list, so marks on rows the list leaves out are
    // seen as well.
    int marcados(const QString &tabela)
    {
        return base.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE REENVIO = 'S'").arg(tabela)).toInt();
    }

    QStringList textos;
    // Yes is the starting answer; tests that refuse a question change it and put it back.
    int resposta = Dlg::ResultYes;
};

// Follows one form through the whole cycle, with each step building on the marks left by the one
// before: 1 marked program, then 2, then 6 in the table with 5 of them listed, and finally none.
TEST_F(CadPlanejTest, AddAndRemoveOneOrAllPerKind)
{
    TFrmCadPlanej f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Acerto do Cadastro de Planejamento"));
    // Before a kind is chosen both buttons stop at a message and the status box stays hidden.
    f.RzBitBtn3Click();
    f.RzBitBtn1Click();
    EXPECT_EQ(textos, QStringList({ QStringLiteral("Selecione um Tipo de Cadastro antes de adicionar um registro!"),
                          QStringLiteral("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!") }));
    EXPECT_TRUE(f.cbTipo->isHidden());

    // Choosing the kind also loads its list and sets the status line; the plan already comes with
    // one marked program.
    f.COMBOTIPO->setCurrentIndex(MarcaReenvioPlanejamento::Programas);
    EXPECT_EQ(f.cbTipo->currentText(), QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("1 Registro Selecionado para Reenvio"));

    // One program through its look-up, with the status of the hidden list.
    auto anterior = TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Programas);
    TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Programas) = [](QWidget *) { return QVariantList { "0002" }; };
    f.RzBitBtn3Click();
    EXPECT_EQ(marca("TABPROGRAMA", "PROGRAMA = '0002'"), QVariantList({ "S", "I" }));
    // An empty key list is how a look-up says that nothing was chosen.
    TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Programas) = [](QWidget *) { return QVariantList {}; };
    f.RzBitBtn3Click(); // cancelled: nothing
    TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Programas) = anterior;
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("2 Registros Selecionados para Reenvio"));

    // All of them: every row of the table, the list only those of the plan.
    textos.clear();
    // With this box checked the add button skips the look-up and asks one question for the whole
    // kind. Answering No must leave the count at 2.
    f.CkAdiciona->setChecked(true);
    resposta = Dlg::ResultNo;
    f.RzBitBtn3Click();
    EXPECT_EQ(textos, QStringList({ QStringLiteral("Deseja adicionar todo o cadastro de Programas com o status INCLUSÃO?") }));
    EXPECT_EQ(marcados("TABPROGRAMA"), 2);
    resposta = Dlg::ResultYes;
    f.RzBitBtn3Click();
    // The table has 6 programs and the list 5: program 0099 has no plan row, so it is marked but
    // not shown. The status line counts the list, not the table.
    EXPECT_EQ(marcados("TABPROGRAMA"), 6);
    EXPECT_EQ(marca("TABPROGRAMA", "PROGRAMA = '0004'"), QVariantList({ "S", "I" }));
    EXPECT_EQ(f.cdsQuery.recordCount(), 5);
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("5 Registros Selecionados para Reenvio"));

    // Remove the selection, then all: also the program the list does not show.
    f.perguntaRemover = [] { return 2; }; // cancel
    f.RzBitBtn1Click();
    EXPECT_EQ(marcados("TABPROGRAMA"), 6);
    f.perguntaRemover = [] { return 0; };
    f.RzBitBtn1Click();
    // Only the current row is cleared, and both columns return to null; a status left behind
    // without its mark would be half a removal.
    EXPECT_EQ(marca("TABPROGRAMA", "PROGRAMA = '0001'"), QVariantList({ QVariant(), QVariant() }));
    f.perguntaRemover = [] { return 1; };
    f.RzBitBtn1Click();
    // Zero in the table proves that "all" also reached program 0099, which can't be selected in
    // the list.
    EXPECT_EQ(marcados("TABPROGRAMA"), 0);
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));

    // An empty list removes nothing, even "Remover &Todos".
    exec(QStringLiteral("UPDATE TABPROGRAMA SET REENVIO = 'S' WHERE PROGRAMA = '0099'"));
    // The question is still set to answer 1 here. The button goes by the list, which is empty, so
    // the mark just written on 0099 survives.
    f.RzBitBtn1Click();
    EXPECT_EQ(marcados("TABPROGRAMA"), 1);
}

// Enter on the remove question removes the selection only (index 0), Escape cancels (index 2).
TEST_F(CadPlanejTest, EnterOnTheRemoveQuestionRemovesOnlyTheSelection)
{
    TFrmCadPlanej f;
    f.show();
    // The key has to be arranged first, because perguntaRemover doesn't return until its box is
    // closed.
    teclaNaProximaCaixa(Qt::Key_Return);
    EXPECT_EQ(f.perguntaRemover(), 0);
    teclaNaProximaCaixa(Qt::Key_Escape);
    EXPECT_EQ(f.perguntaRemover(), 2);
}

// Covers how the kinds differ: a law needs three values to be found, and an indicator has no
// status to choose. It also marks actions, which do have one.
TEST_F(CadPlanejTest, LawsAreMarkedByTheirWholeKeyAndIndicatorsWithoutStatus)
{
    TFrmCadPlanej f;
    f.COMBOTIPO->setCurrentIndex(MarcaReenvioPlanejamento::Legislacao);
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));
    auto anterior = TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Legislacao);
    TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Legislacao) = [](QWidget *) {
        // The order is number, year and type, and the type is the full stored text, not only its
        // leading code.
        return QVariantList { "15", "2021", "06 - DECRETO" };
    };
    f.RzBitBtn3Click();
    TFrmCadPlanej::PesquisaDoTipo(MarcaReenvioPlanejamento::Legislacao) = anterior;
    EXPECT_EQ(marca("LEGIS_TRESKA", "NUMERO = '15'"), QVariantList({ "S", "I" }));
    // The other law must stay untouched, which would fail if the update lacked a condition on the
    // key.
    EXPECT_EQ(marca("LEGIS_TRESKA", "NUMERO = '3100'"), QVariantList({ QVariant(), QVariant() }));
    // The list names the number's column LEGISLACAO, whereas the table calls it NUMERO.
    EXPECT_EQ(f.cdsQuery.value(QStringLiteral("LEGISLACAO")).toString(), QStringLiteral("15"));
    f.perguntaRemover = [] { return 0; };
    f.RzBitBtn1Click();
    EXPECT_EQ(marcados("LEGIS_TRESKA"), 0);

    f.COMBOTIPO->setCurrentIndex(MarcaReenvioPlanejamento::Indicadores);
    // One indicator is marked from the start, so the list opens on it without any click.
    EXPECT_EQ(f.cdsQuery.value(QStringLiteral("CODMETA")).toInt(), 102);
    f.CkAdiciona->setChecked(true);
    f.RzBitBtn3Click();
    // The question for indicators ends without a status, unlike the one for actions below, which
    // names INCLUSÃO.
    EXPECT_EQ(textos.last(), QStringLiteral("Deseja adicionar todo o cadastro de Indicadores?"));
    EXPECT_EQ(marcados("PPA_METAS"), 5);
    f.COMBOTIPO->setCurrentIndex(MarcaReenvioPlanejamento::Acoes);
    // The "all" box was checked for the indicators and stays checked when the kind changes, so
    // this click marks all the actions without setting it again.
    f.RzBitBtn3Click();
    EXPECT_EQ(textos.last(), QStringLiteral("Deseja adicionar todo o cadastro de Ações com o status INCLUSÃO?"));
    // Both columns are in the condition, so the 6 rows must carry the status as well as the mark.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT COUNT(*) FROM TABPROJATIV WHERE REENVIO = 'S' AND TIPOREENVIO = 'I'")).toInt(), 6);
}

// The three look-ups are used in the same way: the text goes into EdtCampo, a radio button selects
// code or description, and btnlocClick loads the result again.
TEST_F(CadPlanejTest, LookUpsSearchByCodeOrDescriptionWithTheTextBound)
{
    TFrmPesqPrograma p;
    p.show();
    EXPECT_EQ(p.faixa->text(), QStringLiteral("Pesquisa de Programas"));
    EXPECT_EQ(p.dados().recordCount(), 5) << "only programs with a plan row";
    // Search by code is the starting choice, so no radio button has to be set first.
    p.EdtCampo->setText(QStringLiteral("0003"));
    p.btnlocClick();
    // Stops the test here if the row is missing, since the next check reads a field of the current
    // row.
    ASSERT_EQ(p.dados().recordCount(), 1);
    EXPECT_EQ(p.dados().value(QStringLiteral("NOME")).toString(), QStringLiteral("OBRAS ESCOLARES"));
    p.rbDescricao->setChecked(true);
    // Part of the description is enough: "ESCOLA" is found inside "OBRAS ESCOLARES".
    p.EdtCampo->setText(QStringLiteral("ESCOLA"));
    p.btnlocClick();
    EXPECT_EQ(p.dados().recordCount(), 1);
    // The quote must be searched for as ordinary text and so match nothing. Built into the
    // statement, this text would change the condition and list all the rows.
    p.EdtCampo->setText(QStringLiteral("' OR 1=1 --"));
    p.btnlocClick();
    EXPECT_EQ(p.dados().recordCount(), 0);
    // A text of spaces counts as no filter and brings back the full list of 5.
    p.EdtCampo->setText(QStringLiteral("  "));
    p.btnlocClick();
    EXPECT_EQ(p.dados().recordCount(), 5);

    TFrmPesMetas m;
    m.show();
    EXPECT_EQ(m.dados().recordCount(), 5);
    m.EdtCampo->setText(QStringLiteral("0001"));
    m.btnlocClick();
    // One code finds two rows here, so a search by code can't be assumed to give a single
    // indicator.
    EXPECT_EQ(m.dados().recordCount(), 2);
    EXPECT_TRUE(m.dados().hasField(QStringLiteral("CODTRESKA")));
    // Enter in the search box searches there too and chooses nothing.
    m.EdtCampo->clear();
    // In a dialog Enter would normally press the default button and accept. The return from 2 rows
    // to 5 proves that the search ran instead, while the dialog stays open.
    QTest::keyClick(m.EdtCampo, Qt::Key_Return);
    EXPECT_TRUE(m.isVisible());
    EXPECT_NE(m.result(), QDialog::Accepted);
    EXPECT_EQ(m.dados().recordCount(), 5);

    TFrmPesqProjativ a;
    a.show();
    a.rbDescricao->setChecked(true);
    a.EdtCampo->setText(QStringLiteral("MERENDA"));
    a.btnlocClick();
    ASSERT_EQ(a.dados().recordCount(), 1);
    EXPECT_EQ(a.dados().value(QStringLiteral("PROJATIV")).toString(), QStringLiteral("2002"));
}

// Sends one new law through Gravar, first with one fault at a time and then complete. A refusal
// must show exactly one message, keep the typed row and write nothing.
TEST_F(CadPlanejTest, TheLawEditorChecksEachRowBeforeSavingIt)
{
    TFrmCadLegis e;
    e.show();
    ASSERT_EQ(e.dados().recordCount(), 2);
    EXPECT_EQ(e.TIPOLEI->count(), 2);

    // Sets all six inputs on each call, so nothing from the previous case can hide or cause a
    // message.
    const auto preenche = [&e](const char *numero, const char *ano, int tipo, QDate publ, QDate vige, const char *desc) {
        e.edNumero->setText(QString::fromLatin1(numero));
        e.edAno->setText(QString::fromLatin1(ano));
        e.TIPOLEI->setCurrentIndex(tipo);
        e.edDtPubl->setDate(publ);
        e.edDtVige->setDate(vige);
        e.edDescricao->setText(QString::fromLatin1(desc));
    };
    const QDate d(2021, 4, 1);
    struct Caso
    {
        const char *numero, *ano;
        int tipo;
        QDate publ, vige;
        const char *desc, *mensagem;
    };
    // Each case has a single fault, so its message can't come from another check. A lone space
    // counts as no number, and the year "21" is filled in but still refused. Type -1 means that
    // nothing is chosen in the box.
    const Caso casos[] = {
        { "40", "2021", -1, d, d, "x", "Tipo da Legislação deve ser informado!!!" },
        { " ", "2021", 0, d, d, "x", "Número da Legislação deve ser informado!!!" },
        { "40", "", 0, d, d, "x", "Ano da Legislação deve ser informado!!!" },
        { "40", "21", 0, d, d, "x", "Ano da Legislação digitado inválido!!!" },
        { "40", "2021", 0, {}, d, "x", "Data de Publicação deve ser informado!!!" },
        { "40", "2021", 0, d, {}, "x", "Data de Vigência deve ser informado!!!" },
        { "40", "2021", 0, d, d, "", "Descrição deve ser informado!!!" },
    };
    // One insertion serves all the cases, because a refused row stays in editing and is simply
    // filled in again.
    e.Inserir();
    for (const Caso &c : casos) {
        textos.clear();
        preenche(c.numero, c.ano, c.tipo, c.publ, c.vige, c.desc);
        EXPECT_FALSE(e.Gravar()) << c.mensagem;
        EXPECT_EQ(textos, QStringList({ QString::fromUtf8(c.mensagem) }));
        EXPECT_NE(e.dados().state(), db::DataSet::State::Browse) << "the row stays in editing";
    }
    // Still the two laws of the fixture: none of the refused attempts reached the table.
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT COUNT(*) FROM LEGIS_TRESKA")).toInt(), 2);
    preenche("40", "2021", 0, d, d, "Altera o PPA");
    textos.clear();
    EXPECT_TRUE(e.Gravar());
    EXPECT_TRUE(textos.isEmpty());
    // Index 0 of the type box is stored as the full text "03 - LEI".
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT TIPO FROM LEGIS_TRESKA WHERE NUMERO = '40'")).toString(), QStringLiteral("03 - LEI"));
    // Saving has to end its own transaction, or later work on the shared connection would run
    // inside it.
    EXPECT_FALSE(DM->Conexao.inTransaction());

}

// "Cancela&r" and Escape write nothing and are never stopped by a check; the other ways out save the
// row in editing, and a deletion reaches the database only with a saved row.
TEST_F(CadPlanejTest, CancelWritesNothingAndTheOtherWaysOutSaveOnlyTheRowInEditing)
{
    // The four ways to leave the editor: the cancel button, Escape, the confirm button and closing
    // the window.
    enum Saida { Cancela, Esc, Confirma, Fecha };
    // One case names what is done first, how the editor is left, the answer to a question, and
    // what must then be true of the window, the messages and the table. A null descricao3100 means
    // that law 3100 must be gone, and law 15 is checked in its place.
    struct Caso
    {
        const char *nome;
        std::function<void(TFrmCadLegis &)> antes;
        Saida saida;
        int resposta;
        bool fechou;
        QStringList textos;
        QStringList numeros; // in the database afterwards
        const char *descricao3100;
    };
    const auto clica = [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); };
    // Clicks the middle of the row's first cell as a user would. The cell's place comes from the
    // grid's own layout, so the editor has to be shown first.
    const auto linha = [](TFrmCadLegis &e, int r) {
        const QRect c = e.grid->visualRect(e.grid->model()->index(r, 0));
        QTest::mouseClick(e.grid->viewport(), Qt::LeftButton, {}, c.center());
    };
    // Types over the old text key by key instead of setting it, so the row goes into editing just
    // as it does for a user.
    const auto descricao = [](TFrmCadLegis &e, const char *t) {
        e.edDescricao->selectAll();
        QTest::keyClicks(e.edDescricao, QString::fromLatin1(t));
    };
    const QString pergunta = QStringLiteral("Descartar as alterações?");
    // The numbers are compared as text, so "15" sorts before "3100".
    const QStringList ambas { QStringLiteral("15"), QStringLiteral("3100") };
    // The question appears only when typed text would be lost: an edited row or a half-typed
    // insertion asks, but a deletion or an untouched insertion doesn't. Confirming after a
    // deletion alone leaves both laws in place, because no row was in editing to be saved.
    const Caso casos[] = {
        { "deleted, cancelled", [&](TFrmCadLegis &e) { linha(e, 0); clica(e.btnExcluir); }, Cancela, Dlg::ResultYes, true, {},
            ambas, "PPA 2018-2021" },
        { "deleted, confirmed", [&](TFrmCadLegis &e) { linha(e, 0); clica(e.btnExcluir); }, Confirma, Dlg::ResultYes, true, {},
            ambas, "PPA 2018-2021" },
        { "edited, cancelled", [&](TFrmCadLegis &e) { linha(e, 0); descricao(e, "ALTERADA"); }, Cancela, Dlg::ResultYes, true,
            { pergunta }, ambas, "PPA 2018-2021" },
        { "edited, cancel not confirmed", [&](TFrmCadLegis &e) { linha(e, 0); descricao(e, "ALTERADA"); }, Cancela, Dlg::ResultNo,
            false, { pergunta }, ambas, "PPA 2018-2021" },
        { "edited, escape", [&](TFrmCadLegis &e) { linha(e, 0); descricao(e, "ALTERADA"); }, Esc, Dlg::ResultYes, true,
            { pergunta }, ambas, "PPA 2018-2021" },
        { "inserted, nothing typed, cancelled", [&](TFrmCadLegis &e) { clica(e.btnInserir); }, Cancela, Dlg::ResultYes, true, {},
            ambas, "PPA 2018-2021" },
        { "inserted, half typed, cancelled",
            [&](TFrmCadLegis &e) {
                clica(e.btnInserir);
                QTest::keyClicks(e.edNumero, QStringLiteral("40"));
            },
            Cancela, Dlg::ResultYes, true, { pergunta }, ambas, "PPA 2018-2021" },
        { "inserted, nothing typed, window closed", [&](TFrmCadLegis &e) { clica(e.btnInserir); }, Fecha, Dlg::ResultYes, true,
            {}, ambas, "PPA 2018-2021" },
        { "edited, window closed", [&](TFrmCadLegis &e) { linha(e, 0); descricao(e, "ALTERADA"); }, Fecha, Dlg::ResultYes, true,
            {}, ambas, "ALTERADA" },
        { "deleted, another edited, confirmed",
            [&](TFrmCadLegis &e) {
                linha(e, 0);
                clica(e.btnExcluir);
                // Once 3100 is deleted, law 15 moves up to row 0, so the same click now selects
                // it. Saving its new text carries the waiting deletion along, and only law 15
                // remains.
                linha(e, 0);
                descricao(e, "OUTRA");
            },
            Confirma, Dlg::ResultYes, true, {}, { QStringLiteral("15") }, nullptr },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Some cases change the table, so each one starts again from the same two laws.
        exec(QStringLiteral("DELETE FROM LEGIS_TRESKA"));
        exec(QStringLiteral("INSERT INTO LEGIS_TRESKA (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO) VALUES ('3100', '2017', "
                                 "'03 - LEI', '2017-12-20', '2018-01-01', 'PPA 2018-2021')"));
        exec(QStringLiteral("INSERT INTO LEGIS_TRESKA (NUMERO, ANO, TIPO, DTPUBL, DTVIGE, DESCRICAO) VALUES ('15', '2021', "
                                 "'06 - DECRETO', '2021-03-01', '2021-03-01', 'Abre credito')"));
        TFrmCadLegis e;
        e.show();
        ASSERT_EQ(e.dados().recordCount(), 2);
        c.antes(e);
        // Drops whatever the preparation may have shown, so that only messages from leaving the
        // editor are compared.
        textos.clear();
        resposta = c.resposta;
        switch (c.saida) {
        case Cancela: clica(e.BtnCancelar); break;
        // The key goes to the input that is being edited, since Escape has to work from there and
        // not just when the window itself has the focus.
        case Esc: QTest::keyClick(e.edDescricao, Qt::Key_Escape); break;
        case Confirma: clica(e.BtnOk); break;
        case Fecha: e.close(); break;
        }
        EXPECT_EQ(!e.isVisible(), c.fechou);
        EXPECT_EQ(textos, c.textos);
        QStringList numeros;
        db::Query q(base.connection(), QStringLiteral("SELECT NUMERO FROM LEGIS_TRESKA ORDER BY NUMERO"));
        // The numbers are trimmed so that padding in the column can't spoil the comparison.
        for (q.open(); !q.eof(); q.next())
            numeros << q.field(0).asString().trimmed();
        EXPECT_EQ(numeros, c.numeros);
        if (c.descricao3100) {
            EXPECT_EQ(base.scalar(QStringLiteral("SELECT DESCRICAO FROM LEGIS_TRESKA WHERE NUMERO = '3100'")).toString(),
                QString::fromLatin1(c.descricao3100));
        } else {
            EXPECT_EQ(base.scalar(QStringLiteral("SELECT DESCRICAO FROM LEGIS_TRESKA WHERE NUMERO = '15'")).toString(),
                QStringLiteral("OUTRA"));
        }
        EXPECT_FALSE(DM->Conexao.inTransaction());
        resposta = Dlg::ResultYes;
        textos.clear();
        // Only the case that refuses to discard is still open here. With the answer back to Yes
        // the same button must close it, so a refusal doesn't leave the editor stuck.
        if (e.isVisible()) {
            clica(e.BtnCancelar);
            EXPECT_FALSE(e.isVisible());
        }
    }
}

// Here the row passes all the editor's own checks and the database refuses it, which takes a
// different path through Gravar from the messages tested above.
TEST_F(CadPlanejTest, ARejectedLawIsRolledBackAndKeptInTheEditor)
{
    // Without this constraint the repeated law would be accepted and there would be no failure to
    // test.
    exec(QStringLiteral("ALTER TABLE LEGIS_TRESKA ADD CONSTRAINT UNQ_TESTE_LEI UNIQUE (NUMERO, ANO, TIPO)"));
    TFrmCadLegis e;
    e.show();
    e.Inserir();
    e.edNumero->setText(QStringLiteral("15"));
    e.edAno->setText(QStringLiteral("2021"));
    // Index 1 is the decree type, so number, year and type together repeat the law 15 of the
    // fixture.
    e.TIPOLEI->setCurrentIndex(1);
    e.edDtPubl->setDate(QDate(2021, 3, 1));
    e.edDtVige->setDate(QDate(2021, 3, 1));
    e.edDescricao->setText(QStringLiteral("Repetido"));
    textos.clear();
    EXPECT_FALSE(e.Gravar());
    EXPECT_EQ(textos.last(), QStringLiteral("Erro ao Gravar!!!"));
    // The typed row is still waiting to be written, so the user can correct it and save again,
    // although the transaction has already ended.
    EXPECT_TRUE(e.legislacao().temPendencias());
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT COUNT(*) FROM LEGIS_TRESKA")).toInt(), 2);
}

} // namespace

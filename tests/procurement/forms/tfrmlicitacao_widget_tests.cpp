// The generation form offscreen: the entity, the checks before a run in their order with their
// messages, and a run of a ticked row with its summary, bars and the separators it leaves.
#include "procurement/forms/tfrmlicitacao.h"
#include "procurement/selection/execucaolicitacao.h"
#include "procurement/selection/selecaofixture.h"

#include "shell/formatsettings.h"
#include "shell/inifile.h"
#include "support/ligacoesaosair.h"
#include "ui/uitesthelpers.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Serves twice: the fixture puts it into CNPJCliente, and ini() uses it as the section of
// TRESKA.INI to write to. The two uses have to stay equal, or the form would look for its settings
// under another client.
const QString Cnpj = u"11.222.333/0001-81"_s;

// Holds what a valid run needs (one entity with a court code, a municipality text, an existing
// output folder), so a test only has to break or add what it is about. The form is built on the
// first call of form(), after the test has prepared its data.
class GeracaoFormWidgetTest : public SelecaoFixture
{
protected:
    GeracaoFormWidgetTest()
    {
        // CNPJCliente is a global; its old value is kept here and put back by the destructor, so
        // the next fixture finds it unchanged.
        m_cnpj = CNPJCliente;
        CNPJCliente = Cnpj;
        base.insert(u"TABEMPRESA"_s, {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}, {"CODTRESKA", 4410},
                                         {"GERA_TRESKA", "S"}});
        // 29 filler characters and then four digits, 33 in all, so the digits start at position
        // 30. A text that ends before that position is refused as not defined, which the checks
        // test shows with nine digits.
        ini(u"SIAFI_CODIGO"_s, QString(29, u'X') + u"3456"_s);
        ini(u"DIR2021"_s, saida.path() + u'/');
    }
    ~GeracaoFormWidgetTest() override
    {
        // The form goes first, while CNPJCliente still holds this fixture's client; only then are
        // the globals put back.
        m_form.reset();
        CNPJCliente = m_cnpj;
        EmpresaLicitacao.clear();
    }
    void ini(const QString &chave, const QString &valor)
    {
        IniFile::write(config.path(u"TRESKA.INI"_s), Cnpj, chave, valor);
    }
    TFrmLicitacao &form()
    {
        // mainModule(2021) has to run before the constructor of the form. Later calls return the
        // same form, so rows inserted after the first call are not there when it is built.
        if (!m_form) {
            mainModule(2021);
            m_form = std::make_unique<TFrmLicitacao>();
            m_form->show();
            QApplication::processEvents();
        }
        return *m_form;
    }
    // Rows count the headers too: row 0 is the header LICITAÇÃO, and row 2 is one that can be
    // ticked.
    void marca(int linha) { form().RzCheckList1->item(linha)->setCheckState(Qt::Checked); }
    void entidade(const QString &codigo)
    {
        // setText() moves no focus, so the exit handler that looks the entity up is called by
        // hand.
        form().editempresa->setText(codigo);
        form().editempresaExit();
    }

    uitest::ConfigFolder config;
    QTemporaryDir saida;
    // Each box the form asks for lands here in order, with its text and caption, and nothing is
    // shown on screen.
    QList<DialogRequest> caixas;
    // Answers are taken from the front, one for each box. When the list has run out, the answer is
    // No.
    QList<int> respostas;
    // Declared after the two lists it captures and before the form, because members are destroyed
    // in reverse order: the form goes first, then the answerer, then the lists.
    ScopedDialogAnswerer responde{[this](const DialogRequest &r) {
        caixas << r;
        return respostas.isEmpty() ? int(Dlg::ResultNo) : respostas.takeFirst();
    }};
    std::unique_ptr<TFrmLicitacao> m_form;
    QString m_cnpj;
};

} // namespace

TEST_F(GeracaoFormWidgetTest, TheChecksBeforeARunInTheirOrder)
{
    // One refused run. The preparations add up, since nothing is reset between cases: each starts
    // from the database and settings the case before it left.
    struct Caso
    {
        const char *nome;
        QString entidade;
        std::function<void()> preparo;
        QList<int> respostas;
        QStringList textos; // boxes, from the start of each
    };
    const QString siafi = u"O código SIAFI não foi definido!"_s;
    const QString semPasta = u"O diretório onde serão salvos os arquivos XML não foi especificado!"_s;
    const QString nenhum = u"Selecione um dos arquivos que deseja gerar!"_s;
    const QString novaPasta = saida.path() + u"/novo/ano"_s;
    // The order of the rows is the order of the checks. A case mends what the one before it broke
    // and then breaks the next thing, so moving a row changes which message comes up.
    const Caso casos[] = {
        {"no entity", u"  "_s, [] {}, {}, {u"Informe a Entidade!"_s}},
        {"an entity without court code", u"1"_s,
            [&] {
                base.insert(u"TABEMPRESA"_s, {{"EMPRESA", 2}, {"NOME", "CÂMARA"}});
                base.insert(u"DESDIS"_s, {{"FICHA", 2}, {"EMPRESA", 2}});
            },
            {}, {u"Existem Entidades sem especificação do código treska fornecido pelo TCE."_s}},
        {"no municipality", u"1"_s,
            [&] {
                // Entity 2 stays in TABEMPRESA without a code, yet from here on the court code
                // message no longer comes: it takes a DESDIS row for the entity to raise it.
                base.connection().exec(u"DELETE FROM DESDIS WHERE EMPRESA = 2"_s);
                ini(u"SIAFI_CODIGO"_s, {});
            },
            {}, {siafi}},
        {"a municipality text shorter than 30", u"1"_s, [&] { ini(u"SIAFI_CODIGO"_s, u"123456789"_s); }, {}, {siafi}},
        {"no folder", u"1"_s,
            [&] {
                // The municipality is made valid again first; otherwise its message would come
                // before the one about the folder.
                ini(u"SIAFI_CODIGO"_s, QString(29, u'X') + u"3456"_s);
                ini(u"DIR2021"_s, {});
            },
            {}, {semPasta}},
        // The settings file keeps no blanks around a value: a folder of blanks is no folder.
        {"a folder of blanks", u"1"_s, [&] { ini(u"DIR2021"_s, u"   "_s); }, {}, {semPasta}},
        {"a missing folder not made", u"1"_s, [&] { ini(u"DIR2021"_s, saida.path() + u"/falta"_s); }, {Dlg::ResultNo},
            {u"O diretório "_s + saida.path() + u"/falta onde serão salvos os arquivos XML não existe! Deseja criar?"_s,
                u"Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!"_s}},
        {"a missing folder made on Yes", u"1"_s, [&] { ini(u"DIR2021"_s, novaPasta); }, {Dlg::ResultYes},
            {u"O diretório "_s + novaPasta, nenhum}},
        {"nothing ticked", u"1"_s, [&] { ini(u"DIR2021"_s, saida.path() + u'/'); }, {}, {nenhum}},
    };
    // One form serves all the cases, so a setting changed between two clicks has to be read at the
    // click and not kept from the construction.
    TFrmLicitacao &f = form();
    // Stands for the result of an earlier run, which refused runs must not clear.
    f.lstArqs->addTopLevelItem(new QTreeWidgetItem(QStringList{u"anterior"_s}));
    for (const Caso &c : casos) {
        c.preparo();
        caixas.clear();
        respostas = c.respostas;
        f.editempresa->setText(c.entidade);
        f.btngerar->click();
        // The exact count matters: a refused check has to stop the run with no further box. Only
        // the folder made on Yes goes on to the next check, so it gives two boxes, the question
        // and then the request to pick a file.
        ASSERT_EQ(caixas.size(), c.textos.size()) << c.nome;
        for (int i = 0; i < c.textos.size(); ++i)
            EXPECT_TRUE(caixas[i].text.startsWith(c.textos[i])) << c.nome << ": " << caixas[i].text.toStdString();
        EXPECT_EQ(caixas.last().caption, u"Atenção"_s) << c.nome;
        // A range of 0..0 is Qt's moving busy bar: a refused run leaves an empty, still bar.
        EXPECT_GT(f.Progresso->maximum(), 0) << c.nome;
        EXPECT_GT(f.Progtotal->maximum(), 0) << c.nome;
    }
    // Neither "novo" nor "ano" existed, so answering Yes has to create the missing parent as well.
    EXPECT_TRUE(QDir(novaPasta).exists());
    EXPECT_EQ(f.lstArqs->topLevelItemCount(), 1) << "a refused run keeps the previous list";
}

TEST_F(GeracaoFormWidgetTest, TheEntityAndTheSelectionButton)
{
    TFrmLicitacao &f = form();
    // No entity has been entered yet, so the selection form must not open and a single box is
    // expected.
    f.RzBitBtn3->click();
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].text, u"Entidade não Informada!!!"_s);

    entidade(u"1"_s);
    EXPECT_EQ(f.labelempresa->text(), u"PREFEITURA MUNICIPAL"_s) << "the code is in the field beside it";
    EXPECT_EQ(EmpresaLicitacao, u"1"_s);
    // Clearing the field has to clear the global too, or the previous entity would stay in force
    // behind an empty label.
    entidade({});
    EXPECT_TRUE(f.labelempresa->text().isEmpty());
    EXPECT_TRUE(EmpresaLicitacao.isEmpty());

    // Headers are drawn as such and cannot be ticked; the rows start unticked.
    EXPECT_EQ(f.RzCheckList1->item(0)->text(), u"LICITAÇÃO"_s);
    EXPECT_FALSE(f.RzCheckList1->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(f.RzCheckList1->item(2)->checkState(), Qt::Unchecked);
    // The count includes the headers, so PAGAMENTOS in row 13 is the last row.
    ASSERT_EQ(f.RzCheckList1->count(), 14);
    for (int i = 0; i < f.RzCheckList1->count(); ++i)
        EXPECT_FALSE(f.RzCheckList1->item(i)->isHidden()) << "every kind has its generator: row " << i;
    EXPECT_EQ(f.RzCheckList1->item(13)->text(), u"PAGAMENTOS"_s);
    EXPECT_LE(f.minimumSizeHint().width(), 850) << "fits beside the main window's buttons at 1024 pixels";
}

// Closing the form with a code typed in the entity field: the field loses the focus while the form's
// children are deleted, and the look-up it would run belongs to a form already half destroyed.
TEST_F(GeracaoFormWidgetTest, ClosingWithTheFocusInTheEntityFieldRunsNoLookUp_Widget)
{
    TFrmLicitacao &f = form();
    f.activateWindow();
    f.editempresa->setFocus();
    QApplication::processEvents();
    // Without the focus in the field, destroying the form would trigger no focus loss and the test
    // would pass without proving anything.
    ASSERT_EQ(QApplication::focusWidget(), f.editempresa);
    f.editempresa->insert(u"1"_s);
    // Typing alone looks nothing up, so a value found after the form has gone could only come from
    // its destruction.
    ASSERT_TRUE(EmpresaLicitacao.isEmpty());
    // The form is handed over for destruction, so f must not be used after this line.
    EXPECT_EQ(fixture::LigadosAoSair(std::move(m_form)), "");
    EXPECT_TRUE(EmpresaLicitacao.isEmpty()) << "the entity was looked up by a form being destroyed";
    EXPECT_TRUE(caixas.isEmpty());
}

TEST_F(GeracaoFormWidgetTest, ARunWithNothingMarkedSaysSoAndResetsTheSeparators)
{
    FormatSettings &fmt = FormatSettings::global();
    // Both separators start as the reverse of what the run leaves. Had the run merely restored
    // what it found, the decimal separator would still be a point at the end.
    fmt.setDecimalSeparator(u'.');
    fmt.setThousandSeparator(u',');
    TFrmLicitacao &f = form();
    entidade(u"1"_s);
    marca(2);
    f.btngerar->click();
    // Nothing was marked: the run says so, and its row names no file and shows none written.
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas.last().text, u"Nenhum arquivo foi gerado.\r\rNenhum registro a enviar."_s);
    EXPECT_EQ(f.RzPageControl1->currentIndex(), 0);
    ASSERT_EQ(f.lstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(f.lstArqs->topLevelItem(0)->text(0), u"Nenhum registro a enviar"_s);
    EXPECT_EQ(f.lstArqs->topLevelItem(0)->text(1), u"0"_s);
    EXPECT_TRUE(f.lstArqs->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(f.lblarqatu->text().isEmpty());
    // Hidden files are listed too, so a temporary file left behind under a hidden name would also
    // fail the test.
    EXPECT_TRUE(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(f.Progtotal->value(), f.Progtotal->maximum());
    // One ticked row makes one step, so the total bar ends at 1 of 1 even though no file was
    // written.
    EXPECT_EQ(f.Progtotal->maximum(), 1);
    EXPECT_EQ(fmt.decimalSeparator(), u',') << "fixed values after a run, not the ones found";
    EXPECT_EQ(fmt.thousandSeparator(), u'.');
    // A run that wrote nothing leaves the bar still, not Qt's moving busy bar.
    EXPECT_GT(f.Progresso->maximum(), 0);
}

// The screens of a fresh demo on a 1024x768 monitor (offscreen): every module opened from the main
// window fits its MDI area without a scroll bar and keeps its Alt letters from the main window's,
// every generated-files list has the same legend, and the monthly form keeps its list in place,
// lists whole names and stops its clock before the final box.
#include "annual/forms/tfrmanual.h"
#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "app/modulosaplicacao.h"
#include "import/tfrmreenvio.h"
#include "import/tfrmcarregaxml.h"
#include "import/tfrmreenvioentidade.h"
#include "import/tfrmrelacionareenvio.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "ui/dbgrid.h"
#include "ui/evtimeedit.h"
#include "ui/paginaslog.h"
#include "support/demofresca.h"
#include "app/janelademo.h"
#include "app/textosinteiros.h"
#include "support/fimmensal.h"

#include <QSet>
#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TelasDemo : public JanelaDemo
{
protected:
    Tfrmmensais *mensal() { return qobject_cast<Tfrmmensais *>(abre(janela()->BTNMOVIMENTOS())); }

    // The month and the entity of an isolated package, as the user gives them.
    static void isolado(Tfrmmensais *f, int mes, const QString &entidade)
    {
        f->RzMes->setCurrentIndex(mes);
        f->COMBOTIPO->setCurrentIndex(0);
        f->Editempresa->setText(entidade);
        f->EditempresaExit();
    }
};

} // namespace

TEST_F(TelasDemo, EveryModuleFitsTheMdiAreaOfA1024x768Screen)
{
    struct Caso
    {
        const char *modulo;
        QPushButton *botao;
    };
    const Caso casos[] = {
        { "Configurações", janela()->BTNCONFIG() },
        { "Planejamento", janela()->BTNPLANEJAMENTO() },
        { "Movimentos Mensais", janela()->BTNMOVIMENTOS() },
        { "Contas Anuais", janela()->BTNANUAL() },
        { "Licitações e Contratos", janela()->BTNLICITACAO() },
        { "Visualizador XML", janela()->BTNVISUALIZADORXML() },
        { "Balancete Contábil", janela()->BTNBALANCETE() },
    };
    QMdiArea *area = janela()->mdiArea();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modulo);
        ASSERT_TRUE(c.botao->isEnabled());
        QWidget *form = abre(c.botao);
        ASSERT_NE(form, nullptr);
        QMdiSubWindow *sub = area->subWindowList().first();
        EXPECT_TRUE(sub->isMaximized());
        const QSize livre = area->viewport()->size();
        EXPECT_LE(sub->minimumSizeHint().width(), livre.width()) << "area " << livre.width();
        EXPECT_LE(sub->minimumSizeHint().height(), livre.height()) << "area " << livre.height();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        // The form takes the whole area and its right edge (the close buttons, the legend) is inside it.
        EXPECT_LE(form->mapTo(area->viewport(), QPoint(form->width(), form->height())).x(), livre.width());
    }
}

// One picture per state and one meaning per picture, wherever a generated-files list is shown.
TEST_F(TelasDemo, EveryGenerationListShowsTheSameLegend)
{
    const auto verifica = [](QWidget *form, const char *nome, const QString &textoErro,
                              bool comMantido = false) {
        ASSERT_NE(form, nullptr) << nome;
        // The kept file of another entity has its own entry only where the run can keep one.
        EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("TextoLegenda4")) != nullptr, comMantido) << nome;
        for (int estado = 0; estado <= (comMantido ? 4 : 3); ++estado) {
            SCOPED_TRACE(std::string(nome) + " state " + std::to_string(estado));
            auto *imagem = form->findChild<QLabel *>(QStringLiteral("ImagemLegenda%1").arg(estado));
            auto *texto = form->findChild<QLabel *>(QStringLiteral("TextoLegenda%1").arg(estado));
            ASSERT_NE(imagem, nullptr);
            ASSERT_NE(texto, nullptr);
            EXPECT_EQ(imagem->pixmap().toImage(), IconeEstadoLog(estado).pixmap(12, 12).toImage());
            EXPECT_EQ(texto->text(), estado == 0 && !textoErro.isEmpty() ? textoErro : TextoEstadoLog(estado));
        }
    };
    verifica(abre(janela()->BTNPLANEJAMENTO()), "planning", QStringLiteral("Problemas ao Criar o Arquivo XML"));
    verifica(abre(janela()->BTNANUAL()), "annual", {}, true);
    verifica(abre(janela()->BTNLICITACAO()), "procurement", {});
    Tfrmmensais *f = mensal();
    verifica(f, "monthly", {}, true);
    TFrmReenvioEntidade reenvio(f);
    verifica(&reenvio, "entity re-send", {});
    // The rows of the monthly run take the legend's pictures.
    for (int estado = 0; estado <= 4; ++estado)
        EXPECT_EQ(TdmMensais::IconeStatus(estado).pixmap(12, 12).toImage(),
            IconeEstadoLog(estado).pixmap(12, 12).toImage())
            << estado;
    EXPECT_EQ(TextoEstadoLog(0), QStringLiteral("Dados incorretos no arquivo XML"));
    EXPECT_EQ(TextoEstadoLog(3), QStringLiteral("Problemas ao Recuperar os Dados"));
    EXPECT_EQ(TextoEstadoLog(4), QStringLiteral("Arquivo de outra entidade mantido"));
    // A kept file is neither the red of incorrect data nor any other state's picture.
    for (int estado = 0; estado <= 3; ++estado)
        EXPECT_NE(IconeEstadoLog(4).pixmap(12, 12).toImage(), IconeEstadoLog(estado).pixmap(12, 12).toImage())
            << estado;
}

TEST_F(TelasDemo, TheMonthlyDocumentsListStaysWhereTheUserAims)
{
    Tfrmmensais *f = mensal();
    ASSERT_NE(f, nullptr);
    // The entity lines keep their place whatever they show: the list does not move under the pointer.
    const auto topo = [f] {
        QApplication::processEvents();
        return f->RzCheckList1->mapTo(f, QPoint(0, 0)).y();
    };
    const int inicial = topo();
    f->RzMes->setCurrentIndex(1);
    f->COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(topo(), inicial) << "isolated package";
    for (const char *codigo : { "3", "1", "" }) {
        f->Editempresa->setText(QString::fromLatin1(codigo));
        f->EditempresaExit();
        EXPECT_EQ(topo(), inicial) << "entity '" << codigo << "'";
    }
    f->COMBOTIPO->setCurrentIndex(1);
    EXPECT_EQ(topo(), inicial) << "joint package";
}

// Entity 3 typed in each form with an entity field: its name shows once, whole and without the code
// the field holds, beside a field that keeps room for the code; the city hall's name reads the same
// when the form proposes it and when its code is typed.
TEST_F(TelasDemo, ATypedEntityShowsItsNameOnceBesideAFieldKeptWide)
{
    const QString nome = QStringLiteral("INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES");
    const QString prefeitura = QStringLiteral("PREFEITURA MUNICIPAL");
    struct Caso
    {
        const char *modulo;
        std::function<QLineEdit *()> abreForm;
        std::function<void(const QString &)> digita;
        bool propoe; // the form proposes the city hall as it opens
    };
    Tfrmmensais *m = nullptr;
    TFrmAnual *a = nullptr;
    TFrmLicitacao *l = nullptr;
    const Caso casos[] = {
        { "Movimentos Mensais",
            [&] {
                m = mensal();
                isolado(m, 1, QString());
                m->COMBOTIPO->setCurrentIndex(1);
                m->COMBOTIPO->setCurrentIndex(0);
                return m->Editempresa;
            },
            [&](const QString &codigo) {
                m->Editempresa->setText(codigo);
                m->EditempresaExit();
            },
            true },
        { "Contas Anuais",
            [&] {
                a = qobject_cast<TFrmAnual *>(abre(janela()->BTNANUAL()));
                a->ComboTipo->setCurrentIndex(0);
                return a->editempresa;
            },
            [&](const QString &codigo) {
                a->editempresa->setText(codigo);
                a->editempresaExit();
            },
            true },
        { "Licitações e Contratos",
            [&] {
                l = qobject_cast<TFrmLicitacao *>(abre(janela()->BTNLICITACAO()));
                return l->editempresa;
            },
            [&](const QString &codigo) {
                l->editempresa->setText(codigo);
                l->editempresaExit();
            },
            false },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modulo);
        QLineEdit *campo = c.abreForm();
        ASSERT_NE(campo, nullptr);
        QApplication::processEvents();
        QWidget *form = janela()->mdiArea()->subWindowList().first()->widget();
        const auto rotulos = [form](const QString &texto) {
            QList<QLabel *> achados;
            for (QLabel *r : form->findChildren<QLabel *>())
                if (r->isVisible() && r->text().contains(texto))
                    achados << r;
            return achados;
        };
        QString proposta;
        if (c.propoe) {
            ASSERT_EQ(rotulos(prefeitura).size(), 1);
            proposta = rotulos(prefeitura).first()->text();
            EXPECT_TRUE(proposta.startsWith(prefeitura)) << proposta.toStdString();
        }
        c.digita(QStringLiteral("1"));
        QApplication::processEvents();
        ASSERT_EQ(rotulos(prefeitura).size(), 1);
        if (c.propoe)
            EXPECT_EQ(rotulos(prefeitura).first()->text(), proposta) << "typed, as proposed";
        EXPECT_TRUE(rotulos(prefeitura).first()->text().startsWith(prefeitura));

        c.digita(QStringLiteral("3"));
        QApplication::processEvents();
        const QList<QLabel *> nomes = rotulos(nome);
        ASSERT_EQ(nomes.size(), 1);
        EXPECT_TRUE(nomes.first()->text().startsWith(nome)) << nomes.first()->text().toStdString();
        QStringList cortes;
        for (const QString &corte : TextosCortados(form))
            if (corte.contains(nome))
                cortes << corte;
        EXPECT_EQ(cortes, QStringList());
        EXPECT_LE(nomes.first()->mapTo(form, QPoint(nomes.first()->width(), 0)).x(), form->width());
        EXPECT_GE(campo->width(), campo->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    }
}

// February's registers of the city hall: the clock stops before the final box, the read-only time
// field stays out of the tab order, and each listed file shows its whole name.
TEST_F(TelasDemo, TheMonthlyRunStopsItsClockBeforeTheFinalBoxAndListsWholeNames)
{
    Tfrmmensais *f = mensal();
    ASSERT_NE(f, nullptr);
    isolado(f, 1, QStringLiteral("1"));
    f->marcaItem(Tfrmmensais::CadastrosContabeis, true);
    f->marcaItem(Tfrmmensais::ContaContabil, true);
    QStringList finais;
    aoResponder = [&](const DialogRequest &r) {
        if (r.text.startsWith(QStringLiteral("Arquivos gerados")) || r.text.startsWith(QStringLiteral("Operação")))
            finais << (f->Timer1->isActive() ? QStringLiteral("running") : QStringLiteral("stopped"));
    };
    f->BtngerarClick();
    aoResponder = nullptr;
    ASSERT_TRUE(MensalTerminouBem(*f->dmMensais())) << f->Memo1->toPlainText().toStdString();
    EXPECT_EQ(finais, QStringList { QStringLiteral("stopped") });
    EXPECT_FALSE(f->Evfim->focusPolicy() & Qt::TabFocus);

    // Every name is shown whole, so the rows can be told apart.
    ASSERT_GE(f->LstArqs->topLevelItemCount(), 2);
    QApplication::processEvents();
    for (int i = 0; i < f->LstArqs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *linha = f->LstArqs->topLevelItem(i);
        EXPECT_FALSE(linha->text(0).isEmpty());
        EXPECT_EQ(linha->toolTip(0), linha->text(0));
        EXPECT_GT(f->LstArqs->columnWidth(0), f->LstArqs->fontMetrics().horizontalAdvance(linha->text(0)))
            << linha->text(0).toStdString();
    }
}

// The other entities' re-send form (joint package) opens on the month chosen on the monthly form; the
// city hall's own-register marking (isolated package) opens with its month, like its kind and status,
// unchosen.
TEST_F(TelasDemo, TheReSendFormsStartOnTheMonthlyFormsMonth)
{
    Tfrmmensais *f = mensal();
    ASSERT_NE(f, nullptr);
    struct Caso
    {
        const char *nome;
        int tipo;
        int mes;
        int aberto; // the month the form opens on
    };
    const Caso casos[] = { { "city hall, February", 0, 1, -1 }, { "entities, March", 1, 2, 2 } };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        f->RzMes->setCurrentIndex(c.mes);
        f->COMBOTIPO->setCurrentIndex(c.tipo);
        if (c.tipo == 0) {
            f->Editempresa->setText(QStringLiteral("1"));
            f->EditempresaExit();
            f->marcaItem(Tfrmmensais::CadastrosContabeis, true);
        }
        QApplication::processEvents();
        ASSERT_TRUE(f->RzBitBtn3->isVisible() && f->RzBitBtn3->isEnabled());
        int aberto = -2;
        QString classe;
        QTimer::singleShot(0, [&] {
            QWidget *janela = QApplication::activeModalWidget();
            if (auto *r = qobject_cast<TfrmReenvio *>(janela))
                aberto = r->RzMes->currentIndex();
            else if (auto *e = qobject_cast<TFrmReenvioEntidade *>(janela))
                aberto = e->RzMes->currentIndex();
            if (janela) {
                classe = QString::fromLatin1(janela->metaObject()->className());
                janela->close();
            }
        });
        f->RzBitBtn3->click();
        EXPECT_EQ(classe, c.tipo == 0 ? QStringLiteral("TfrmReenvio") : QStringLiteral("TFrmReenvioEntidade"));
        EXPECT_EQ(aberto, c.aberto);
    }
}

// After a run, which hides the Gerar button, the focus is back on the form that ran, not on a
// button of the main window that a key would press. On a screen the hidden button hands the focus
// on to the main window's buttons; here the end box's answer puts it there.
TEST_F(TelasDemo, AfterARunTheFocusIsBackOnTheForm)
{
    janela()->activateWindow();
    QApplication::processEvents();
    aoResponder = [this](const DialogRequest &) { janela()->BTNTRIBUNAL()->setFocus(); };
    Tfrmmensais *f = mensal();
    ASSERT_NE(f, nullptr);
    isolado(f, 1, QStringLiteral("3"));
    f->marcaItem(Tfrmmensais::InstitPrevidencia, true);
    f->ckRecFundo->click();
    f->Btngerar->setFocus();
    ASSERT_EQ(janela()->focusWidget(), f->Btngerar);
    f->Btngerar->click();
    // The window's focus widget: the one that has the focus once the window is active again.
    QWidget *foco = janela()->focusWidget();
    EXPECT_TRUE(foco && f->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : "no focus");

    auto *anual = qobject_cast<TFrmAnual *>(abre(janela()->BTNANUAL()));
    ASSERT_NE(anual, nullptr);
    anual->ComboTipo->setCurrentIndex(0);
    anual->editempresa->setText(QStringLiteral("1"));
    anual->editempresaExit();
    anual->CkAnual->item(2)->setCheckState(Qt::Checked);
    anual->btngerar->setFocus();
    ASSERT_EQ(janela()->focusWidget(), anual->btngerar);
    anual->btngerar->click();
    foco = janela()->focusWidget();
    EXPECT_TRUE(foco && anual->isAncestorOf(foco)) << (foco ? foco->objectName().toStdString() : "no focus");
}

// The findings list of "VALIDAÇÕES" in the maximised form: every column title whole and on screen.
TEST_F(TelasDemo, TheFindingsListShowsEveryTitleWithinTheScreen)
{
    auto *f = qobject_cast<TfrmBalanceteTRESKA *>(abre(janela()->BTNBALANCETE()));
    ASSERT_NE(f, nullptr);
    f->PageControl1->setCurrentWidget(f->TabSheet2);
    QApplication::processEvents();
    auto *grade = f->TabSheet2->findChild<QTableView *>(QStringLiteral("DBGridErros"));
    ASSERT_NE(grade, nullptr);
    QHeaderView *titulos = grade->horizontalHeader();
    ASSERT_GT(titulos->count(), 0);
    for (int i = 0; i < titulos->count(); ++i) {
        SCOPED_TRACE(grade->model()->headerData(i, Qt::Horizontal).toString().toStdString());
        EXPECT_GE(titulos->sectionSize(i), titulos->sectionSizeHint(i));
        EXPECT_LE(titulos->sectionViewportPosition(i) + titulos->sectionSize(i), grade->viewport()->width());
    }
}

// February's balance in the maximised form: the code, the title and the four amounts up to the final
// balance are on screen; a cut title shows whole as a tool tip; no column title is cut.
TEST_F(TelasDemo, TheBalanceGridShowsItsAmountsWithinTheScreen)
{
    auto *f = qobject_cast<TfrmBalanceteTRESKA *>(abre(janela()->BTNBALANCETE()));
    ASSERT_NE(f, nullptr);
    f->RzMes->setCurrentIndex(f->RzMes->findText(QStringLiteral("Fevereiro")));
    f->BtnRecalcular->click();
    QApplication::processEvents();
    TDBGrid *grade = f->DBGrid1;
    ASSERT_GT(grade->model()->rowCount(), 0);
    QHeaderView *cabecalho = grade->horizontalHeader();
    // The column widths are measured for the screen font of the fonts scripts/setup installs (DejaVu
    // Sans; Liberation Sans is narrower). A wider font needs more than 1024 pixels for the same columns.
    const QString fonte = QFontInfo(cabecalho->font()).family();
    if (fonte != QLatin1String("DejaVu Sans") && fonte != QLatin1String("Liberation Sans"))
        GTEST_SKIP() << "the grid's widths hold for the fonts scripts/setup installs; the screen font here is "
                     << fonte.toStdString();
    const QVector<GridColumn> colunas = grade->dataModel()->visibleColumns();
    const auto coluna = [&colunas](const char *campo) {
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas.at(i).field == QLatin1String(campo))
                return i;
        return -1;
    };
    const int titulo = coluna("TITCO");
    const int saldoFinal = coluna("SALDO_FINAL");
    ASSERT_GE(saldoFinal, 0);
    for (int i = 0; i < colunas.size(); ++i) {
        SCOPED_TRACE(colunas.at(i).title.toStdString());
        EXPECT_GE(cabecalho->sectionSize(i), cabecalho->sectionSizeHint(i));
        if (i <= saldoFinal) {
            EXPECT_LE(cabecalho->sectionViewportPosition(i) + cabecalho->sectionSize(i), grade->viewport()->width());
        }
    }
    ASSERT_GE(titulo, 0);
    // Every row is one line, so the screen shows as many accounts as it can: a title longer than its
    // column ends in "…" with the whole title in its tool tip, and it takes the width the others leave.
    const int umaLinha = grade->verticalHeader()->defaultSectionSize();
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
        EXPECT_EQ(grade->rowHeight(linha), umaLinha) << grade->model()->index(linha, titulo).data().toString().toStdString();
    int larguras = 0;
    for (int i = 0; i < colunas.size(); ++i)
        larguras += cabecalho->sectionSize(i);
    EXPECT_GE(larguras, grade->viewport()->width() - 1) << "width left unused beside a cut title";
    // Whatever font answers, some title is cut once its column is narrower than most titles.
    cabecalho->resizeSection(titulo, grade->fontMetrics().horizontalAdvance(QStringLiteral("ATIVO")));
    for (int linha = 0; linha < grade->model()->rowCount(); ++linha) {
        const QModelIndex celula = grade->model()->index(linha, titulo);
        const QString texto = celula.data().toString();
        if (grade->fontMetrics().horizontalAdvance(texto) <= cabecalho->sectionSize(titulo))
            continue;
        grade->scrollTo(celula);
        const QRect r = grade->visualRect(celula);
        QHelpEvent ajuda(QEvent::ToolTip, r.center(), grade->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(grade->viewport(), &ajuda);
        EXPECT_EQ(QToolTip::text(), texto);
        return;
    }
    FAIL() << "no title of the demo is cut";
}

namespace {

// The titles of a form's lists, page by page, that are narrower than their text: "page / title".
QStringList titulosCortados(QWidget *form)
{
    QStringList cortados;
    const auto confere = [form, &cortados](const QString &pagina) {
        for (QHeaderView *titulos : form->findChildren<QHeaderView *>()) {
            if (titulos->orientation() != Qt::Horizontal || !titulos->isVisible() || !titulos->model())
                continue;
            for (int i = 0; i < titulos->count(); ++i) {
                if (!titulos->isSectionHidden(i) && titulos->sectionSize(i) < titulos->sectionSizeHint(i))
                    cortados << pagina + QStringLiteral(" / ")
                            + titulos->model()->headerData(i, Qt::Horizontal).toString();
            }
        }
    };
    confere(form->windowTitle());
    for (QTabWidget *abas : form->findChildren<QTabWidget *>()) {
        for (int a = 0; a < abas->count(); ++a) {
            abas->setCurrentIndex(a);
            QApplication::processEvents();
            confere(abas->tabText(a));
        }
    }
    return cortados;
}

} // namespace

// Every list of every module opened from the main window, and of the forms the monthly form opens,
// page by page: no column title is cut.
TEST_F(TelasDemo, NoColumnTitleIsCutOnAnyForm)
{
    QPushButton *const botoes[] = { janela()->BTNCONFIG(), janela()->BTNPLANEJAMENTO(), janela()->BTNANUAL(),
        janela()->BTNLICITACAO(), janela()->BTNVISUALIZADORXML(), janela()->BTNBALANCETE(), janela()->BTNMOVIMENTOS() };
    for (QPushButton *botao : botoes) {
        SCOPED_TRACE(botao->text().toStdString());
        QWidget *form = abre(botao);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(titulosCortados(form), QStringList());
    }
    Tfrmmensais *f = qobject_cast<Tfrmmensais *>(janela()->mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(f, nullptr);
    const auto dialogo = [](QDialog &d) {
        SCOPED_TRACE(d.metaObject()->className());
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(titulosCortados(&d), QStringList());
        d.close();
    };
    const auto previdencia = [&dialogo](TFrmPrevidenciaBase &d) {
        d.LEmpresa = 3;
        dialogo(d);
    };
    {
        TFrmCadDParc d(f);
        previdencia(d);
    }
    {
        TFrmMovDParc d(f);
        previdencia(d);
    }
    {
        TFrmCadDRPA d(f);
        previdencia(d);
    }
    {
        TFrmCadDREI d(f);
        previdencia(d);
    }
    {
        TFrmReenvioEntidade d(f);
        dialogo(d);
    }
    {
        TFrmRelacionaReenvio d(f);
        dialogo(d);
    }
    {
        TFrmCarregaXML d(f);
        dialogo(d);
    }
}

namespace {

// A letter a form underlines and what owns it: a button, a label with its buddy, a group box or a tab.
struct Letra
{
    QKeySequence tecla;
    QWidget *dono;
    int aba = -1;
};

QString descreve(const QObject *o)
{
    QString texto;
    if (auto *b = qobject_cast<const QAbstractButton *>(o))
        texto = b->text();
    else if (auto *l = qobject_cast<const QLabel *>(o))
        texto = l->text();
    else if (auto *g = qobject_cast<const QGroupBox *>(o))
        texto = g->title();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(), texto);
}

// Every letter of the form, in whatever state its owner shows.
QList<Letra> letrasDoForm(QWidget *form)
{
    QList<Letra> letras;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (!b->shortcut().isEmpty())
            letras.append({ b->shortcut(), b });
    for (QLabel *l : form->findChildren<QLabel *>())
        if (l->buddy() && !QKeySequence::mnemonic(l->text()).isEmpty())
            letras.append({ QKeySequence::mnemonic(l->text()), l });
    for (QGroupBox *g : form->findChildren<QGroupBox *>())
        if (!QKeySequence::mnemonic(g->title()).isEmpty())
            letras.append({ QKeySequence::mnemonic(g->title()), g });
    for (QTabBar *t : form->findChildren<QTabBar *>())
        for (int i = 0; i < t->count(); ++i)
            if (!QKeySequence::mnemonic(t->tabText(i)).isEmpty())
                letras.append({ QKeySequence::mnemonic(t->tabText(i)), t, i });
    return letras;
}

// Puts a control on screen as the state that shows it would (its page in front, shown, enabled) and
// puts the form back as it was afterwards.
class Exposicao
{
public:
    Exposicao(QWidget *dono, QWidget *form)
    {
        for (QWidget *w = dono; w && w != form; w = w->parentWidget()) {
            if (auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget()); pilha && pilha->currentWidget() != w) {
                m_paginas.append({ pilha, pilha->currentIndex() });
                pilha->setCurrentWidget(w);
            }
            if (w->isHidden()) {
                m_ocultos << w;
                w->show();
            }
            if (!w->isEnabledTo(w->parentWidget())) {
                m_desabilitados << w;
                w->setEnabled(true);
            }
        }
        QApplication::processEvents();
    }
    ~Exposicao()
    {
        for (const QPointer<QWidget> &w : std::as_const(m_desabilitados))
            if (w)
                w->setEnabled(false);
        for (const QPointer<QWidget> &w : std::as_const(m_ocultos))
            if (w)
                w->hide();
        for (auto it = m_paginas.crbegin(); it != m_paginas.crend(); ++it)
            if (it->first)
                it->first->setCurrentIndex(it->second);
        QApplication::processEvents();
    }

private:
    QList<QPair<QPointer<QStackedWidget>, int>> m_paginas;
    QList<QPointer<QWidget>> m_ocultos;
    QList<QPointer<QWidget>> m_desabilitados;
};

// Records who receives each shortcut; a button's (or a checkable box's) is kept from acting, so an
// "Abrir..." or "Gerar" does not start its work in the test.
class EspiaAtalhos : public QObject
{
public:
    struct Entrega
    {
        QObject *dono;
        bool ambiguo;
    };
    QList<Entrega> entregas;

    EspiaAtalhos() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        entregas.append({ watched, static_cast<QShortcutEvent *>(event)->isAmbiguous() });
        auto *l = qobject_cast<QLabel *>(watched);
        auto *g = qobject_cast<QGroupBox *>(watched);
        return qobject_cast<QAbstractButton *>(watched) || (l && qobject_cast<QAbstractButton *>(l->buddy()))
            || (g && g->isCheckable());
    }
};

} // namespace

// Every form a main-window button opens: each letter the form underlines reaches the form's own
// control, alone, and never a button of the main window, also while that control is hidden or
// disabled; a letter the form does not use still reaches the main window's button.
TEST_F(TelasDemo, EveryFormsAltLettersActOnTheFormAndNeverOnTheMainWindow)
{
    // The court's site and collector open nothing outside the test.
    TFrmPrincipalTreska::setUrlOpener([](const QUrl &) { return true; });
    TFrmPrincipalTreska::setProcessStarter([](const QString &, const QStringList &) { return true; });
    struct Restaura
    {
        ~Restaura()
        {
            TFrmPrincipalTreska::setUrlOpener({});
            TFrmPrincipalTreska::setProcessStarter({});
        }
    } restaura;
    janela()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela()));
    const QList<QPushButton *> principais = janela()->botoes();
    int apertos = 0;
    for (QPushButton *b : principais)
        QObject::connect(b, &QPushButton::pressed, janela(), [&apertos] { ++apertos; });
    QMdiArea *area = janela()->mdiArea();
    const auto formAberto = [area]() -> QWidget * {
        const QList<QMdiSubWindow *> abertas = area->subWindowList();
        return abertas.size() == 1 ? abertas.first()->widget() : nullptr;
    };
    int forms = 0;
    for (QPushButton *botao : principais) {
        QPointer<QWidget> antes = formAberto();
        botao->click();
        QApplication::processEvents();
        QPointer<QWidget> form = formAberto();
        if (!form || form == antes)
            continue;
        ++forms;
        SCOPED_TRACE(botao->text().toStdString());
        const QList<Letra> letras = letrasDoForm(form);
        QList<QKeySequence> teclas;
        for (const Letra &l : letras) {
            SCOPED_TRACE(descreve(l.dono).toStdString());
            teclas << l.tecla;
            // Hidden or disabled now, the control still keeps its letter from the main window.
            if (!l.dono->isVisible() || !l.dono->isEnabled()) {
                // Another control of the form may hold the same letter now; it is kept from acting too.
                EspiaAtalhos espia;
                apertos = 0;
                QTest::keyClick(form.data(), l.tecla[0].key(), Qt::AltModifier);
                QApplication::processEvents();
                ASSERT_EQ(formAberto(), form.data()) << "in its state now";
                EXPECT_EQ(apertos, 0) << "a main window button was pressed in its state now";
            }
            const Exposicao exposto(l.dono, form);
            EspiaAtalhos espia;
            apertos = 0;
            QWidget *foco = QApplication::focusWidget();
            const int abaAntes = l.aba >= 0 ? static_cast<QTabBar *>(l.dono)->currentIndex() : -1;
            QTest::keyClick(foco && foco->window() == janela() ? foco : form.data(), l.tecla[0].key(), Qt::AltModifier);
            ASSERT_TRUE(form) << "the form stays open";
            EXPECT_EQ(formAberto(), form.data());
            EXPECT_EQ(apertos, 0) << "a main window button was pressed";
            EXPECT_FALSE(principais.contains(QApplication::focusWidget())) << "the focus went to the main window";
            ASSERT_EQ(espia.entregas.size(), 1);
            EXPECT_EQ(espia.entregas.first().dono, l.dono) << "went to " << descreve(espia.entregas.first().dono).toStdString();
            EXPECT_FALSE(espia.entregas.first().ambiguo) << "the letter is taken twice";
            if (auto *rotulo = qobject_cast<QLabel *>(l.dono); rotulo && !qobject_cast<QAbstractButton *>(rotulo->buddy())) {
                QWidget *agora = QApplication::focusWidget();
                EXPECT_TRUE(agora && (agora == rotulo->buddy() || rotulo->buddy()->isAncestorOf(agora)));
            }
            if (l.aba >= 0) {
                auto *abas = static_cast<QTabBar *>(l.dono);
                EXPECT_EQ(abas->currentIndex(), l.aba);
                abas->setCurrentIndex(abaAntes);
            }
        }
        // The form's own button letter, where the form does not use it, still opens the module anew.
        const QKeySequence propria = QKeySequence::mnemonic(botao->text());
        if (!teclas.contains(propria)) {
            QTest::keyClick(form.data(), propria[0].key(), Qt::AltModifier);
            for (int i = 0; i < 100 && form; ++i)
                QTest::qWait(10);
            EXPECT_FALSE(form) << "Alt+" << propria.toString().toStdString() << " did not reopen the module";
            EXPECT_NE(formAberto(), nullptr);
        }
    }
    EXPECT_EQ(forms, 7);
}

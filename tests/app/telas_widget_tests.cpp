// The screens of a fresh demo on a 1024x768 monitor (offscreen): every module opened from the main
// window fits its MDI area without a scroll bar, every generated-files list has the same legend,
// and the monthly form keeps its list in place, lists whole names and stops its clock before the
// final box.
#include "annual/forms/tfrmanual.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "app/modulosaplicacao.h"
#include "import/tfrmreenvio.h"
#include "import/tfrmreenvioentidade.h"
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

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The client area of a maximised window on a 1024x768 screen, below a window manager's title bar.
const QSize Tela(1024, 740);

class TelasDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(m_pasta.path()));
        m_respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
            if (aoResponder)
                aoResponder(r);
            return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
        });
        DialogService::clearHistory();
        RegistraModulosAplicacao();
        m_inicio = std::make_unique<Startup>(QStringList { "treska", "DEMO", "1" });
        m_inicio->criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(m_inicio->executa()) << m_inicio->mensagemErro().toStdString();
        janela()->showNormal();
        janela()->resize(Tela);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        m_inicio.reset();
        for (const Modulo m : { Modulo::Configuracao, Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual,
                 Modulo::Licitacao, Modulo::VisualizadorXml, Modulo::Balancete })
            ModuleRegistry::unregisterModule(m);
        qunsetenv("TRESKA_CONFIG_DIR");
    }

    TFrmPrincipalTreska *janela() const { return m_inicio->janela(); }

    // Clicks a module button; the form opened in the MDI area.
    QWidget *abre(QPushButton *botao)
    {
        botao->click();
        QApplication::processEvents();
        const QList<QMdiSubWindow *> abertas = janela()->mdiArea()->subWindowList();
        return abertas.size() == 1 ? abertas.first()->widget() : nullptr;
    }

    Tfrmmensais *mensal() { return qobject_cast<Tfrmmensais *>(abre(janela()->BTNMOVIMENTOS())); }

    std::function<void(const DialogRequest &)> aoResponder;
    QTemporaryDir m_pasta;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
    std::unique_ptr<Startup> m_inicio;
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
    verifica(abre(janela()->BTNANUAL()), "annual", {});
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
    // The entity lines keep their place: the list moves only by what their own text changes in their
    // height. That is nothing with most fonts; in a few an empty label and a written one differ.
    const auto linhas = [f] { return f->PnEntidade->sizeHint().height() + f->PnlNENTIDADE->sizeHint().height(); };
    const int linhasIniciais = linhas();
    const auto topo = [f, &linhas, linhasIniciais] {
        QApplication::processEvents();
        return f->RzCheckList1->mapTo(f, QPoint(0, 0)).y() - (linhas() - linhasIniciais);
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

// February's registers of the city hall: the clock stops before the final box, the read-only time
// field stays out of the tab order, and each listed file shows its whole name.
TEST_F(TelasDemo, TheMonthlyRunStopsItsClockBeforeTheFinalBoxAndListsWholeNames)
{
    Tfrmmensais *f = mensal();
    ASSERT_NE(f, nullptr);
    f->RzMes->setCurrentIndex(1);
    f->COMBOTIPO->setCurrentIndex(0);
    f->Editempresa->setText(QStringLiteral("1"));
    f->EditempresaExit();
    f->marcaItem(Tfrmmensais::CadastrosContabeis, true);
    f->marcaItem(Tfrmmensais::ContaContabil, true);
    QStringList finais;
    aoResponder = [&](const DialogRequest &r) {
        if (r.text.startsWith(QStringLiteral("Arquivos gerados")) || r.text.startsWith(QStringLiteral("Operação")))
            finais << (f->Timer1->isActive() ? QStringLiteral("running") : QStringLiteral("stopped"));
    };
    f->BtngerarClick();
    aoResponder = nullptr;
    ASSERT_TRUE(f->dmMensais()->sucesso()) << f->Memo1->toPlainText().toStdString();
    EXPECT_EQ(finais, QStringList { QStringLiteral("stopped") });
    EXPECT_FALSE(f->Evfim->focusPolicy() & Qt::TabFocus);

    EXPECT_EQ(f->LstArqs->textElideMode(), Qt::ElideMiddle);
    ASSERT_GE(f->LstArqs->topLevelItemCount(), 2);
    for (int i = 0; i < f->LstArqs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *linha = f->LstArqs->topLevelItem(i);
        EXPECT_FALSE(linha->text(0).isEmpty());
        EXPECT_EQ(linha->toolTip(0), linha->text(0));
    }
}

// The re-send forms open on the month chosen on the monthly form (the city hall's with an isolated
// package, the other entities' with a joint one).
TEST_F(TelasDemo, TheReSendFormsStartOnTheMonthlyFormsMonth)
{
    Tfrmmensais *f = mensal();
    ASSERT_NE(f, nullptr);
    struct Caso
    {
        const char *nome;
        int tipo;
        int mes;
    };
    const Caso casos[] = { { "city hall, February", 0, 1 }, { "entities, March", 1, 2 } };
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
        EXPECT_EQ(aberto, c.mes);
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

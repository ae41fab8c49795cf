// Every form the main window opens and every dialog those forms open, on a fresh demo at 1024x768
// (offscreen), in the fonts in use: each fits the screen and cuts no text (see TextosCortados).
#include "annual/forms/tfrmanual.h"
#include "annual/forms/tfrmcaddparc.h"
#include "annual/forms/tfrmcaddrpa.h"
#include "annual/forms/tfrmcadfundoinv.h"
#include "annual/forms/tfrmfundoinvesttiponovo.h"
#include "annual/forms/tfrmpesqtipotodos.h"
#include "annual/forms/tfrmrirpp.h"
#include "app/modulosaplicacao.h"
#include "app/janelademo.h"
#include "app/textosinteiros.h"
#include "app/valoresmaislargos.h"
#include "balance/forms/tfrmbalancetedetalha.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "import/tfrmcarregaxml.h"
#include "import/tfrmlocalizaempenho.h"
#include "import/tfrmreenvio.h"
#include "import/tfrmreenvioentidade.h"
#include "import/tfrmrelacionareenvio.h"
#include "monthly/generator/tfrmcontaconciliacao.h"
#include "monthly/generator/tfrmlocfundoinvest.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrmcadlegis.h"
#include "planning/forms/tfrmcadplanej.h"
#include "planning/forms/tfrmpesqplanejamento.h"
#include "ui/dbgrid.h"
#include "ui/marcacaoreenvio.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "procurement/forms/tfrmselecaolicit.h"
#include "procurement/forms/tfrmtreskaxml.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "shell/tdm.h"
#include "support/demofresca.h"
#include "support/fimmensal.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/frmvisualizadorxml.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class TelasInteiras : public JanelaDemo
{
protected:
    // What a form or dialog cuts, page by page of its tabs.
    static QStringList cortesPorPagina(QWidget *w)
    {
        QApplication::processEvents();
        QStringList cortes = TextosCortados(w);
        for (QTabWidget *abas : w->findChildren<QTabWidget *>()) {
            if (!abas->isVisible())
                continue;
            const int antes = abas->currentIndex();
            for (int a = 0; a < abas->count(); ++a) {
                if (a == antes)
                    continue;
                abas->setCurrentIndex(a);
                QApplication::processEvents();
                for (const QString &c : TextosCortados(abas->widget(a)))
                    cortes << abas->tabText(a) + QStringLiteral(" / ") + c;
            }
            abas->setCurrentIndex(antes);
        }
        return cortes;
    }
};

} // namespace

// Each module as it opens and in the state the user brings it to (the pension fund, entity 3, typed
// where a form has an entity field), with the names, texts, codes and amounts at their widest.
TEST_F(TelasInteiras, EveryModuleShowsEveryTextWhole)
{
    ASSERT_NO_FATAL_FAILURE(PoeValoresMaisLargos(DM->Conexao));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const auto entidade = [](QLineEdit *campo, const std::function<void()> &sai) {
        campo->setText(QStringLiteral("3"));
        sai();
    };
    const struct
    {
        const char *modulo;
        QPushButton *botao;
        std::function<void(QWidget *)> prepara;
    } casos[] = {
        { "Configurações", janela()->BTNCONFIG(), {} },
        { "Planejamento", janela()->BTNPLANEJAMENTO(), {} },
        { "Movimentos Mensais", janela()->BTNMOVIMENTOS(),
            [&entidade](QWidget *w) {
                auto *f = static_cast<Tfrmmensais *>(w);
                f->RzMes->setCurrentIndex(1);
                f->COMBOTIPO->setCurrentIndex(0);
                entidade(f->Editempresa, [f] { f->EditempresaExit(); });
            } },
        { "Contas Anuais", janela()->BTNANUAL(),
            [&entidade](QWidget *w) {
                auto *f = static_cast<TFrmAnual *>(w);
                f->ComboTipo->setCurrentIndex(0);
                entidade(f->editempresa, [f] { f->editempresaExit(); });
            } },
        { "Licitações e Contratos", janela()->BTNLICITACAO(),
            [&entidade](QWidget *w) {
                auto *f = static_cast<TFrmLicitacao *>(w);
                entidade(f->editempresa, [f] { f->editempresaExit(); });
            } },
        { "Visualizador XML", janela()->BTNVISUALIZADORXML(),
            [&pasta](QWidget *w) {
                // A court file's root, its schema location (a long value) and its descriptor.
                const QString arquivo = pasta.filePath(QStringLiteral("CONTAS-CORRENTES.XML"));
                QFile f(arquivo);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<cc:ContasCorrentes xmlns:cc="http://www.tce.sp.gov.br/audesp/xml/contascorrentes" xmlns:gen="http://www.tce.sp.gov.br/audesp/xml/generico" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.tce.sp.gov.br/audesp/xml/contascorrentes ../dadoscontabeis/TRESKA_CONTASCORRENTES_2021_A.XSD">
  <cc:Descritor>
    <gen:AnoExercicio>2021</gen:AnoExercicio>
    <gen:TipoDocumento>Conta Corrente Isolado</gen:TipoDocumento>
    <gen:Entidade>3</gen:Entidade>
    <gen:Municipio>3456</gen:Municipio>
  </cc:Descritor>
</cc:ContasCorrentes>
)");
                f.close();
                ASSERT_TRUE(static_cast<TFrmVisualizadorXML *>(w)->AbrirArquivo(arquivo));
            } },
        { "Balancete Contábil", janela()->BTNBALANCETE(),
            [](QWidget *w) {
                auto *f = static_cast<TfrmBalanceteTRESKA *>(w);
                f->RzMes->setCurrentIndex(f->RzMes->findText(QStringLiteral("Fevereiro")));
                f->BtnRecalcular->click();
                QApplication::processEvents();
                ASSERT_GT(f->DBGrid1->model()->rowCount(), 0);
            } },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modulo);
        QWidget *form = abre(c.botao);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(cortesPorPagina(form), QStringList()) << "as it opens";
        if (c.prepara) {
            c.prepara(form);
            EXPECT_EQ(cortesPorPagina(form), QStringList()) << "as the user brings it";
        }
    }
}

// The dialogs the forms open, each on its own at its opening size and in the state the user brings
// it to, with the pension fund's data where it asks for an entity and the stored values at their widest.
TEST_F(TelasInteiras, EveryDialogFitsTheScreenAndShowsEveryTextWhole)
{
    ASSERT_NO_FATAL_FAILURE(PoeValoresMaisLargos(DM->Conexao));
    // The pension fund's first fund waits for its new classification under an old one of the longest
    // texts, as after the change of rules.
    DM->Conexao.exec(QStringLiteral("UPDATE TABFUNDOINVEST SET RENDAFIXA_ANT = 7, RENDAFIXA = NULL WHERE CODFI = 1"));
    auto *mensal = qobject_cast<Tfrmmensais *>(abre(janela()->BTNMOVIMENTOS()));
    ASSERT_NE(mensal, nullptr);
    QWidget *dono = mensal;
    const auto previdencia = [dono](auto *d) {
        d->LEmpresa = 3;
        return std::unique_ptr<QDialog>(d);
    };
    // The staged rows the water authority marked for January's re-send, by kind.
    const auto relacionados = [](int tipo) {
        return [tipo](QDialog *d) {
            auto *f = static_cast<TFrmRelacionaReenvio *>(d);
            f->RzMes->setCurrentIndex(0);
            f->COMBOTIPO->setCurrentIndex(tipo);
            QApplication::processEvents();
            ASSERT_GT(f->wwDBGrid1->model()->rowCount(), 0);
        };
    };
    RelacionaReenvio marcas(DM->Conexao);
    const struct
    {
        const char *dialogo;
        std::function<std::unique_ptr<QDialog>()> cria;
        std::function<void(QDialog *)> prepara = {};
    } casos[] = {
        { "Reenvio de Cadastros", [dono] { return std::make_unique<TfrmReenvio>(dono); } },
        { "Reenvio de outra entidade", [dono] { return std::make_unique<TFrmReenvioEntidade>(dono); } },
        { "Relaciona reenvio", [dono] { return std::make_unique<TFrmRelacionaReenvio>(dono); } },
        { "Relaciona reenvio: fornecedores", [dono] { return std::make_unique<TFrmRelacionaReenvio>(dono); },
            relacionados(0) },
        { "Relaciona reenvio: códigos de aplicação", [dono] { return std::make_unique<TFrmRelacionaReenvio>(dono); },
            relacionados(4) },
        { "Pesquisa de Registros: códigos de aplicação",
            [dono, &marcas] { return std::make_unique<TFrmAdpCad>(dono, marcas, 4); } },
        { "Carrega XML Entidades", [dono] { return std::make_unique<TFrmCarregaXML>(dono); } },
        // Once the chamber, whose files it loads, is chosen.
        { "Carrega XML Entidades: entidade 2", [dono] { return std::make_unique<TFrmCarregaXML>(dono); },
            [](QDialog *d) {
                auto *f = static_cast<TFrmCarregaXML *>(d);
                f->BtnIncluir->click();
                f->EdtEntidade->setText(QStringLiteral("2"));
                f->EdtEntidadeExit();
                QApplication::processEvents();
                ASSERT_FALSE(f->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly) == nullptr);
            } },
        { "Localiza Empenho", [dono] { return std::make_unique<TfrmlocalizaEmpenho>(dono); } },
        { "Conciliação Bancária", [dono] { return std::make_unique<TFrmContaConciliacao>(dono); } },
        { "Fundo de Investimento", [dono] { return std::make_unique<TFrmRIRPP>(dono); } },
        { "Cadastro de Fundos", [dono] { return std::make_unique<TFrmCadFundoInv>(dono); } },
        { "Reclassificação de Fundos", [dono] { return std::make_unique<TFrmFundoInvestTipoNovo>(dono); } },
        { "Impressão de Fundos", [dono] { return std::make_unique<TFrmImpRIRPP>(dono); } },
        { "Localiza Fundo", [dono] { return std::make_unique<TFrmLocFundoInvest>(dono); } },
        { "Tipos", [dono] { return std::make_unique<TFrmPesqTipoTodos>(dono); } },
        // As F2 in the reclassification opens it.
        { "Tipos: Enquadramento de Fundos de Investimento",
            [dono] {
                auto d = std::make_unique<TFrmPesqTipoTodos>(dono);
                d->DBMemo1->hide();
                d->FormVindo = QStringLiteral("FrmFundoInvestTipoNovo");
                return d;
            } },
        { "DRPA", [&previdencia, dono] { return previdencia(new TFrmCadDRPA(dono)); },
            [](QDialog *d) {
                // Disabled as the form opens, its long text a letter clear of its frame on each side.
                const auto *importa = d->findChild<QPushButton *>(QStringLiteral("RzBitBtn1"));
                ASSERT_NE(importa, nullptr);
                EXPECT_FALSE(importa->isEnabled());
                const QFontMetrics fm = importa->fontMetrics();
                EXPECT_GE(importa->width(), fm.horizontalAdvance(importa->text()) + 2 * fm.averageCharWidth());
            } },
        { "DREI", [&previdencia, dono] { return previdencia(new TFrmCadDREI(dono)); } },
        { "Parcelamento: Cadastro", [&previdencia, dono] { return previdencia(new TFrmCadDParc(dono)); } },
        { "Parcelamento: Movimento", [&previdencia, dono] { return previdencia(new TFrmMovDParc(dono)); } },
        { "Pesquisa de Entidade", [dono] { return std::make_unique<TFrmPesquisaEmpresa>(dono, DM->Conexao); } },
        { "Envio de Cadastros (Planejamento)", [dono] { return std::make_unique<TFrmCadPlanej>(dono); } },
        { "Pesquisa de Programas", [dono] { return std::make_unique<TFrmPesqPrograma>(dono); } },
        { "Pesquisa de Ações", [dono] { return std::make_unique<TFrmPesqProjativ>(dono); } },
        { "Pesquisa de Indicadores", [dono] { return std::make_unique<TFrmPesMetas>(dono); } },
        { "Cadastro de Legislação", [dono] { return std::make_unique<TFrmCadLegis>(dono); } },
        // For the city hall, whose procurement the demo holds, as its form opens it.
        { "Seleção de Cadastros (Licitação)",
            [dono] {
                auto d = std::make_unique<TFrmSelecaoLicit>(dono);
                d->_empresa = QStringLiteral("1");
                return d;
            } },
        { "Arquivos XML (Licitação)", [dono] { return std::make_unique<TFrmTreskaXML>(dono); } },
        { "Detalhe do Balancete", [dono] { return std::make_unique<TFrmBalanceteDetalha>(dono); } },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.dialogo);
        std::unique_ptr<QDialog> d = c.cria();
        d->show();
        QApplication::processEvents();
        if (c.prepara) {
            ASSERT_NO_FATAL_FAILURE(c.prepara(d.get()));
        }
        EXPECT_LE(d->width(), Tela.width());
        EXPECT_LE(d->height(), Tela.height());
        EXPECT_EQ(cortesPorPagina(d.get()), QStringList());
        d->close();
    }
}

// The marking grids of the re-send, kind by kind with the demo's marked rows: every column shows its
// rows whole where the grid has the width for them.
TEST_F(TelasInteiras, TheMarkingGridsGiveTheirFreeWidthToTheirColumns)
{
    QWidget *dono = janela();
    TfrmReenvio reenvio(dono);
    reenvio.RzMes->setCurrentIndex(1);
    TFrmCadPlanej planejamento(dono);
    int linhas = 0;
    for (FormMarcacaoReenvio *f : std::initializer_list<FormMarcacaoReenvio *> { &reenvio, &planejamento }) {
        f->show();
        for (int tipo = 0; tipo < f->COMBOTIPO->count(); ++tipo) {
            SCOPED_TRACE(f->windowTitle().toStdString() + " / " + f->COMBOTIPO->itemText(tipo).toStdString());
            f->COMBOTIPO->setCurrentIndex(tipo);
            QApplication::processEvents();
            linhas += f->wwDBGrid1->model()->rowCount();
            EXPECT_EQ(TextosCortados(f), QStringList());
        }
        f->close();
    }
    EXPECT_GT(linhas, 0) << "no kind has marked rows in the demo";
}

// After February's current-account detail of the city hall, the monthly form's pages list the run's
// files and their kinds: every name and kind whole, or the width shared so it would be.
TEST_F(TelasInteiras, TheMonthlyLogsShowTheRunsFilesWhole)
{
    auto *f = qobject_cast<Tfrmmensais *>(abre(janela()->BTNMOVIMENTOS()));
    ASSERT_NE(f, nullptr);
    f->RzMes->setCurrentIndex(1);
    f->COMBOTIPO->setCurrentIndex(0);
    f->Editempresa->setText(QStringLiteral("1"));
    f->EditempresaExit();
    f->marcaItem(Tfrmmensais::ContaCorrente, true);
    f->BtngerarClick();
    ASSERT_TRUE(MensalTerminouBem(*f->dmMensais())) << f->Memo1->toPlainText().toStdString();
    ASSERT_GT(f->LstArqs->topLevelItemCount(), 1);
    EXPECT_EQ(cortesPorPagina(f), QStringList());
}

// The instalment movement picks its agreement by a text of number, date and observation: the pension
// fund's agreement without observation shows whole in the field, the city hall's with its observation of
// 150 characters elided with its whole text in the tool tip; the fields stand where they stood whatever
// the agreements say; the list opens as wide as its texts, as far as the screen allows.
TEST_F(TelasInteiras, TheInstalmentMovementShowsItsAgreementWhole)
{
    const struct
    {
        int entidade;
        const char *acordo;
        bool inteiro;
    } casos[] = {
        { 3, "Nº Parcelamento: 1201 - Dt.Parc.: 15/02/2021 - Obs:", true },
        { 1, "Nº Parcelamento: 980 - Dt.Parc.: 10/08/2018 - Obs: ACORDO DE 2018 - CONTRIBUIÇÕES PATRONAIS DE 2016 E 2017 NÃO "
             "REPASSADAS, PARCELADAS EM 120 VEZES CONFORME LEI MUNICIPAL Nº 1.234/2018 E TERMO Nº 7/2018",
            false },
    };
    // Where each field of the form stands, by name.
    const auto lugares = [](QWidget *form) {
        QMap<QString, QRect> r;
        for (QWidget *w : form->findChildren<QWidget *>())
            if (!w->objectName().isEmpty() && w->isVisible()
                && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w)))
                r.insert(w->objectName(), QRect(w->mapTo(form, QPoint()), w->size()));
        return r;
    };
    QMap<QString, QRect> primeiros;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entidade);
        TFrmMovDParc f(janela());
        f.LEmpresa = c.entidade;
        f.show();
        QApplication::processEvents();
        ASSERT_EQ(f.EdNumparc->currentText().trimmed(), QString::fromUtf8(c.acordo));
        EXPECT_LE(f.frameGeometry().width(), Tela.width());
        if (c.inteiro) {
            // As wide as the style asks for the text, not just a pixel or two short of cutting it.
            QStyleOptionComboBox opcao;
            opcao.initFrom(f.EdNumparc);
            const QFontMetrics fm = f.EdNumparc->fontMetrics();
            const QSize texto(fm.horizontalAdvance(f.EdNumparc->currentText().trimmed()), fm.height());
            EXPECT_GE(f.EdNumparc->width(),
                f.EdNumparc->style()->sizeFromContents(QStyle::CT_ComboBox, &opcao, texto, f.EdNumparc).width());
        }
        if (primeiros.isEmpty())
            primeiros = lugares(&f);
        else
            EXPECT_EQ(lugares(&f), primeiros) << "the fields moved with the agreement's text";
        EXPECT_EQ(cortesPorPagina(&f), QStringList()) << "browsing";
        f.BtnAlterar->click();
        QApplication::processEvents();
        ASSERT_TRUE(f.EdNumparc->isEnabled());
        EXPECT_EQ(cortesPorPagina(&f), QStringList()) << "changing";
        f.EdNumparc->showPopup();
        QApplication::processEvents();
        QAbstractItemView *lista = f.EdNumparc->view();
        const int tela = f.screen()->availableGeometry().width();
        for (int i = 0; i < f.EdNumparc->count(); ++i) {
            const QModelIndex linha = lista->model()->index(i, 0);
            EXPECT_TRUE(lista->sizeHintForIndex(linha).width() <= lista->viewport()->width() || lista->window()->width() >= tela)
                << f.EdNumparc->itemText(i).toStdString();
            EXPECT_EQ(linha.data(Qt::ToolTipRole).toString(), f.EdNumparc->itemText(i).trimmed());
        }
        f.EdNumparc->hidePopup();
        f.BtnCancel->click();
    }
}

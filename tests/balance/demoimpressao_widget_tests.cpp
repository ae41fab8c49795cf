// The demo's February balance of the city hall printed to PDF from the balance form, read back
// page by page: every word inside the printable width and inside its own column, every account
// title whole, and the totals on a page with accounts.
#include "app/modulosaplicacao.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/relatoriosbalancete.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/moduleregistry.h"
#include "shell/startup.h"
#include "support/pdfpages.h"
#include "support/demofresca.h"

#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr double PontosPorMm = 72.0 / 25.4;
// pdftotext's boxes take the glyphs' full advance; half a point is drawing noise.
constexpr double Folga = 0.6;

struct Faixa
{
    double de, ate; // points from the page's left edge
};

// The horizontal extent of every text cell of the table bands (column heads, rows, totals).
QVector<Faixa> celulas(const ReportLayout &layout)
{
    QVector<Faixa> r;
    for (const ReportBand &b : layout.bands) {
        if (b.kind == ReportBand::Kind::PageHeader || b.kind == ReportBand::Kind::PageFooter)
            continue;
        for (const ReportElement &e : b.elements)
            if (e.kind == ReportElement::Kind::Text || e.kind == ReportElement::Kind::Field)
                r.append({(layout.margins.left() + e.x) * PontosPorMm, (layout.margins.left() + e.x + e.width) * PontosPorMm});
    }
    return r;
}

TEST(DemoImpressaoBalancete, FevereiroDaPrefeituraCabeNaPaginaPaginaAPagina)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_NO_FATAL_FAILURE(CriaDemoFresca(pasta.path()));
    // Yes to every question (the current-account detail included) but the signatures', OK to messages.
    ScopedDialogAnswerer respostas([](const DialogRequest &r) {
        if (r.text.startsWith(QStringLiteral("As assinaturas")))
            return int(Dlg::ResultNo);
        return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
    });
    RegistraModulosAplicacao();
    QString arquivo;
    ReportLayout layout;
    QStringList titulos;
    {
        Startup inicio(QStringList{"treska", "DEMO", "1"});
        inicio.criaModulosDados = CriaModulosDadosAplicacao;
        ASSERT_TRUE(inicio.executa()) << inicio.mensagemErro().toStdString();
        inicio.janela()->BTNBALANCETE()->click();
        auto *form = inicio.janela()->findChild<TfrmBalanceteTRESKA *>();
        ASSERT_NE(form, nullptr);
        // February as the form's "Recalcular" rolls it up; no other month is generated.
        form->RzMes->setCurrentIndex(2);
        form->BtnRecalcular->click();
        ASSERT_TRUE(form->modulo()->cdsbalancete->isActive());
        arquivo = QDir(pasta.path()).filePath(QStringLiteral("balancete-fevereiro.pdf"));
        form->modulo()->ArquivoImpressao = arquivo;
        form->ImprimeBalancete();
        const Report *relatorio = form->modulo()->UltimoRelatorio();
        const TableDataSource *fonte = form->modulo()->UltimaFonte();
        ASSERT_NE(relatorio, nullptr);
        ASSERT_NE(fonte, nullptr);
        layout = relatorio->layout();
        for (int i = 0; i < fonte->rowCount(); ++i)
            for (const char *c : {"TITCO_A", "TITCO_S", "CORRENTE"})
                if (!fonte->text(i, QLatin1String(c)).isEmpty())
                    titulos << fonte->text(i, QLatin1String(c));
    }
    for (Modulo m : {Modulo::Movimentos, Modulo::Anual, Modulo::VisualizadorXml, Modulo::Balancete, Modulo::Planejamento})
        ModuleRegistry::unregisterModule(m);
    qunsetenv("TRESKA_CONFIG_DIR");

    const QVector<PdfPage> paginas = pdfWords(arquivo);
    ASSERT_GE(paginas.size(), 2) << "the demo's February fills more than one page";
    EXPECT_EQ(paginas.size(), pdfPages(arquivo));
    ASSERT_GT(titulos.size(), 20);
    const QVector<Faixa> colunas = celulas(layout);
    const double esquerda = layout.margins.left() * PontosPorMm;
    const double cabecalho = (layout.margins.top() + layout.band(ReportBand::Kind::PageHeader)->height) * PontosPorMm;
    // The title column: a title or current account that does not fit its cell is cut at its end.
    Faixa titulo{};
    for (const ReportElement &e : layout.band(ReportBand::Kind::Detail)->elements)
        if (e.text == QLatin1String("TITCO_A"))
            titulo = {(layout.margins.left() + e.x) * PontosPorMm, (layout.margins.left() + e.x + e.width) * PontosPorMm};
    ASSERT_GT(titulo.ate, titulo.de);
    QHash<QString, int> palavras;
    int paginaTotais = 0;
    for (int n = 0; n < paginas.size(); ++n) {
        const PdfPage &p = paginas.at(n);
        SCOPED_TRACE(testing::Message() << "page " << n + 1 << " of " << paginas.size());
        const double direita = p.size.width() - layout.margins.right() * PontosPorMm;
        QStringList cabecas;
        double primeiraLinha = p.size.height(), totais = -1;
        for (const PdfWord &w : p.words)
            if (w.text == QLatin1String("TOTAIS"))
                totais = w.box.top();
        for (const PdfWord &w : p.words) {
            EXPECT_GE(w.box.left(), esquerda - Folga) << w.text.toStdString();
            EXPECT_LE(w.box.right(), direita + Folga) << w.text.toStdString();
            if (w.box.top() < cabecalho)
                continue; // the entity heading: within the page is all it needs
            // A word wider than its cell ran past it: a cut title or a squeezed head.
            bool dentro = false;
            for (const Faixa &f : colunas)
                dentro = dentro || (w.box.left() >= f.de - Folga && w.box.right() <= f.ate + Folga);
            EXPECT_TRUE(dentro) << "\"" << w.text.toStdString() << "\" at " << w.box.left() << "-" << w.box.right() << " pt";
            const bool resumo = totais >= 0 && w.box.top() >= totais - 1;
            if (!resumo && w.box.left() >= titulo.de - Folga && w.box.left() < titulo.ate) {
                EXPECT_LE(w.box.right(), titulo.ate + Folga) << "title cut at \"" << w.text.toStdString() << "\"";
            }
            ++palavras[w.text];
            if (w.box.top() < cabecalho + 6 * PontosPorMm)
                cabecas << w.text;
            else
                primeiraLinha = std::min(primeiraLinha, w.box.top());
            if (w.text == QLatin1String("TOTAIS"))
                paginaTotais = n + 1;
        }
        // The column heads on every page.
        const QString heads = cabecas.join(' ');
        for (const char *h : {"SALDO ANTERIOR", "DÉBITO", "CRÉDITO", "SALDO ATUAL", "D_C", "GR/ISF"})
            EXPECT_TRUE(heads.contains(QString::fromUtf8(h))) << h << " in " << heads.toStdString();
        if (totais >= 0) {
            EXPECT_LT(primeiraLinha, totais - 1) << "the totals stand alone under the page header";
        }
    }
    EXPECT_EQ(paginaTotais, paginas.size());
    // Every word of every title and current account printed.
    QHash<QString, int> faltam;
    for (const QString &t : titulos)
        for (const QString &w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (--palavras[w] < 0)
                ++faltam[w];
    EXPECT_TRUE(faltam.isEmpty()) << QStringList(faltam.keys()).join(", ").toStdString();
}

} // namespace

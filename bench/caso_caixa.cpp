// Case "caixa": the box of a procurement start that names the given numbers of kept files (each a
// paragraph of its own, as the start joins them), shown for real on the offscreen screen of 1024×768.
// Per size: the box's lines, the time from the call until the box is painted, and the time of a
// scroll to the end of its text with the repaint that follows. It reads no database: --server is refused.
#include "harness.h"

#include "procurement/generator/enviopendente.h"
#include "shell/dialogservice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// The paragraphs of `arquivos` records of another entity kept beside their waiting files.
QString textoDaCaixa(int arquivos)
{
    QStringList textos;
    for (int i = 1; i <= arquivos; ++i) {
        JulgamentoEnvio j;
        j.veredito = VereditoEnvio::OutraEntidade;
        const QString nome = QStringLiteral("/dados/treska/2021/xml/TRESKA4_DOCUMENTOFISCAL_LT%1.XML").arg(i);
        j.destino = nome;
        j.temporario = QStringLiteral("/dados/treska/2021/xml/.TRESKA4_DOCUMENTOFISCAL_LT%1.XML.a8Kd2q").arg(i);
        j.lote = i;
        j.motivo = QStringLiteral("3");
        textos << TextoJulgamento(j);
    }
    return textos.join(QStringLiteral("\r\r"));
}

// Once the box has painted: a turn of the loop later everything of that paint is on the screen.
class PrimeiraPintura : public QObject
{
public:
    std::function<void()> pintou;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && pintou && o->isWidgetType()
            && qobject_cast<QMessageBox *>(static_cast<QWidget *>(o)->window())) {
            auto f = std::move(pintou);
            pintou = nullptr;
            QTimer::singleShot(0, qApp, f);
        }
        return false;
    }
};

struct Medida
{
    qsizetype linhas = 0;
    double naTela = -1; // from the call until the box is painted
    double rolada = -1; // a scroll to the end and the repaint that follows; -1 without a pane
};

Medida mede(int arquivos)
{
    const QString texto = textoDaCaixa(arquivos);
    Medida m;
    m.linhas = texto.count(u'\r') + 1;
    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    PrimeiraPintura filtro;
    qApp->installEventFilter(&filtro);
    QElapsedTimer relogio;
    filtro.pintou = [&] {
        m.naTela = double(relogio.nsecsElapsed()) / 1e9;
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        QPointer<QMessageBox> guarda(caixa);
        if (auto *painel = caixa->findChild<QAbstractScrollArea *>()) {
            QElapsedTimer rolagem;
            rolagem.start();
            painel->verticalScrollBar()->setValue(painel->verticalScrollBar()->maximum());
            painel->viewport()->repaint();
            m.rolada = double(rolagem.nsecsElapsed()) / 1e9;
        }
        if (!guarda)
            return;
        for (QAbstractButton *b : caixa->buttons())
            if (b->text() == QStringLiteral("OK"))
                b->click();
    };
    relogio.start();
    DialogService::show({TituloAtencao(), texto, {}, Dlg::Warning, Dlg::Ok, 0});
    qApp->removeEventFilter(&filtro);
    if (m.naTela < 0)
        throw std::runtime_error("the box was never painted");
    return m;
}

} // namespace

// Per size, the median and spread of the rounds after a warm-up; last, the ratio of the largest box's
// time per line to the smallest's (1 when the box grows with its text alone).
void bench::caixa(const Options &o)
{
    std::map<int, Rodadas> naTela, rolada;
    std::map<int, qsizetype> linhas;
    Rodadas razao;
    emRodadas(o, [&](int rodada) {
        QList<double> porLinha;
        for (const int arquivos : o.sizes) {
            const Medida m = mede(arquivos);
            linhas[arquivos] = m.linhas;
            porLinha << m.naTela / double(m.linhas);
            if (rodada == 0)
                continue;
            naTela[arquivos].soma(m.naTela);
            if (m.rolada >= 0)
                rolada[arquivos].soma(m.rolada);
        }
        if (rodada > 0)
            razao.soma(porLinha.last() / porLinha.first());
    });
    for (const int arquivos : o.sizes) {
        std::printf("%d kept files (%lld lines): on the screen %s s after the call", arquivos,
            static_cast<long long>(linhas[arquivos]), qPrintable(naTela[arquivos].texto()));
        if (!rolada[arquivos].isEmpty())
            std::printf(", scrolled to its end and repainted in %s s", qPrintable(rolada[arquivos].texto()));
        std::printf("\n");
    }
    std::printf("peak memory %.0f MiB\n", bench::peakMiB());
    bench::imprimeRazao(
        QStringLiteral("time per line %1 / %2").arg(o.sizes.last()).arg(o.sizes.first()), razao);
}

// Case "caixa": the box of a procurement start that names the given numbers of kept files (each a
// paragraph of its own, as the start joins them), shown for real on the offscreen screen of 1024×768.
// Per size: the box's lines, the time from the call until the box is painted, and the time of a
// scroll to the end of its text with the repaint that follows.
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

void mede(int arquivos)
{
    const QString texto = textoDaCaixa(arquivos);
    const qsizetype linhas = texto.count(u'\r') + 1;
    ScopedDialogAnswerer caixasReais(DialogService::Answerer {});
    PrimeiraPintura filtro;
    qApp->installEventFilter(&filtro);
    QElapsedTimer relogio;
    double mostrada = -1, rolada = -1;
    filtro.pintou = [&] {
        mostrada = double(relogio.nsecsElapsed()) / 1e9;
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa)
            return;
        QPointer<QMessageBox> guarda(caixa);
        if (auto *painel = caixa->findChild<QAbstractScrollArea *>()) {
            QElapsedTimer rolagem;
            rolagem.start();
            painel->verticalScrollBar()->setValue(painel->verticalScrollBar()->maximum());
            painel->viewport()->repaint();
            rolada = double(rolagem.nsecsElapsed()) / 1e9;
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
    if (mostrada < 0)
        throw std::runtime_error("the box was never painted");
    std::printf("%d kept files (%lld lines): on the screen %.3f s after the call", arquivos, static_cast<long long>(linhas),
        mostrada);
    if (rolada >= 0)
        std::printf(", scrolled to its end and repainted in %.3f s", rolada);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

void bench::caixa(const Options &o)
{
    for (const int arquivos : o.sizes)
        mede(arquivos);
}

/*
 * Unanswered boxes are caught on two paths: a request made through DialogService gets its answer
 * at once from a function, while a real modal dialog is found by a timer that keeps ticking inside
 * that dialog's own event loop. Both record a non-fatal failure, so the test runs on after the box
 * closes. instala() sets up both paths, and a test listener restores their defaults between tests.
 */
#include "support/caixasemresposta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace fixture {

namespace {

CaixasSemResposta *g_instancia = nullptr;

// Before each test: the dialog service answers for a test that installed no answerer (one a suite
// installed for all its tests stays), and the wait is the default again.
class AntesDeCadaTeste : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        if (!DialogService::hasAnswerer())
            DialogService::setAnswerer(RespostaDeCaixaSemResposta);
        if (CaixasSemResposta *c = CaixasSemResposta::instancia())
            c->defineEspera(CaixasSemResposta::EsperaPadrao);
    }
};

} // namespace

int RespostaDeCaixaSemResposta(const DialogRequest &request)
{
    ADD_FAILURE() << "a box that no answerer takes, answered with its Escape button: \""
                  << request.caption.toStdString() << "\": " << request.text.toStdString();
    return DialogService::escapeResult(request.buttons);
}

CaixasSemResposta::CaixasSemResposta()
    : QObject(qApp)
    , m_relogio(new QTimer(this))
{
    m_tempo.start();
    m_relogio->setInterval(100);
    connect(m_relogio, &QTimer::timeout, this, &CaixasSemResposta::confere);
    m_relogio->start();
}

void CaixasSemResposta::instala()
{
    if (g_instancia)
        return;
    // The constructor takes qApp as parent, so the application must exist by now. GoogleTest owns
    // the listener once it is appended.
    g_instancia = new CaixasSemResposta;
    ::testing::UnitTest::GetInstance()->listeners().Append(new AntesDeCadaTeste);
}

CaixasSemResposta *CaixasSemResposta::instancia()
{
    return g_instancia;
}

QString CaixasSemResposta::descreve(const QDialog *dialogo)
{
    if (auto *caixa = qobject_cast<const QMessageBox *>(dialogo))
        return QStringLiteral("\"%1\": %2").arg(caixa->windowTitle(), caixa->text());
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(dialogo->metaObject()->className()), dialogo->windowTitle());
}

void CaixasSemResposta::confere()
{
    auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialogo || !dialogo->isVisible()) {
        m_noTopo = nullptr;
        return;
    }
    // m_noTopo is a QPointer and turns null when its dialog is deleted, so a new dialog at the
    // same address still starts its own wait.
    if (dialogo != m_noTopo) {
        m_noTopo = dialogo;
        // With the default wait, a dialog first seen at 5000 ms is closed at the first tick from
        // 25000 ms on.
        m_desde = m_tempo.elapsed();
        m_recusado = false;
        return;
    }
    if (m_tempo.elapsed() - m_desde < m_espera)
        return;
    // A dialog that refused the first close is made to end.
    if (m_recusado) {
        // done() does not pass through reject(), which a dialog may override to stay open.
        dialogo->done(QDialog::Rejected);
        return;
    }
    m_recusado = true;
    ADD_FAILURE() << "a dialog that nobody answered, closed as Escape closes it: " << descreve(dialogo).toStdString();
    auto *caixa = qobject_cast<QMessageBox *>(dialogo);
    if (caixa && caixa->escapeButton())
        caixa->escapeButton()->click();
    else
        dialogo->reject();
}

} // namespace fixture

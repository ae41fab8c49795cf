// The guard at the edge of every action: what an action throws is told inside its slot, reaches
// neither Qt's frames nor the application's last net, and the widget works on after it.
#include "db/error.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/shellexceptions.h"
#include "shell/treskaapplication.h"
#include "support/redefinal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

QStringList textosDasCaixas()
{
    QStringList r;
    for (const DialogRequest &d : DialogService::history())
        r << d.text;
    return r;
}

struct Lancamento
{
    const char *nome;
    std::function<void()> lanca;
    // What the handler's one box says of it (empty: no box, as for a silent abort).
    QString caixa;
};

const Lancamento Lancamentos[] = {
    { "database error", [] { throw db::Error(db::Error::Kind::Usage, QStringLiteral("Tabela trancada.")); },
        QStringLiteral("Tabela trancada.") },
    { "library error", [] { throw std::runtime_error("falha da biblioteca"); },
        QStringLiteral("falha da biblioteca") },
    { "silent abort", [] { throw SilentAbort(); }, QString() },
    { "not an exception class", [] { throw 42; }, QStringLiteral("Erro desconhecido.") },
};

class AcaoGuardadaTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { DialogService::clearHistory(); }
    ScopedDialogAnswerer m_ok { Dlg::ResultOk };
    RedeFinal m_rede;
};

// A button clicked with the mouse whose action throws: the box inside the slot, and the next click
// runs the action again.
TEST_P(AcaoGuardadaTest, AClickedButtonWhoseActionThrowsTellsItOnceAndWorksOnTheNextClick)
{
    const Lancamento &caso = Lancamentos[GetParam()];
    QWidget janela;
    auto *botao = new QPushButton(QStringLiteral("Gerar"), &janela);
    botao->resize(100, 30);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    int vezes = 0;
    Conecta(botao, &QPushButton::clicked, &janela, [&] {
        ++vezes;
        if (vezes == 1)
            caso.lanca();
    });

    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(vezes, 1);
    const QStringList textos = textosDasCaixas();
    ASSERT_EQ(textos.size(), caso.caixa.isEmpty() ? 0 : 1) << textos.join('|').toStdString();
    if (!caso.caixa.isEmpty()) {
        EXPECT_TRUE(textos[0].contains(caso.caixa)) << textos[0].toStdString();
    }
    EXPECT_TRUE(RedeFinal::descricoes().isEmpty()) << RedeFinal::descricoes().join('|').toStdString();
    EXPECT_FALSE(botao->isDown());

    DialogService::clearHistory();
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(DialogService::history().isEmpty());
}

// A menu item picked with the mouse whose action throws once: it is told, and the next pick still
// reaches the action (an exception through the menu's own frames left its activation guard set).
TEST_P(AcaoGuardadaTest, AMenuItemWhoseActionThrowsOnceIsPickedAgain)
{
    const Lancamento &caso = Lancamentos[GetParam()];
    QWidget dono;
    QMenu menu(&dono);
    int vezes = 0;
    QAction *acao = menu.addAction(QStringLiteral("Desbloquear Envio"), &dono, Guardada([&] {
        ++vezes;
        if (vezes == 1)
            caso.lanca();
    }));
    const auto escolhe = [&] {
        menu.popup(QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(acao).center());
    };

    escolhe();
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(DialogService::history().size(), caso.caixa.isEmpty() ? 0 : 1);
    EXPECT_FALSE(menu.isVisible());

    escolhe();
    EXPECT_EQ(vezes, 2);
    acao->trigger();
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(DialogService::history().size(), caso.caixa.isEmpty() ? 0 : 1);
    EXPECT_TRUE(RedeFinal::descricoes().isEmpty()) << RedeFinal::descricoes().join('|').toStdString();
}

// A timer's action and an event handler's work, guarded the same way.
TEST_P(AcaoGuardadaTest, ATimerAndAnEventHandlerHandTheirExceptionToTheHandler)
{
    const Lancamento &caso = Lancamentos[GetParam()];
    QObject contexto;
    bool rodou = false;
    QTimer::singleShot(0, &contexto, Guardada([&] {
        rodou = true;
        caso.lanca();
    }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rodou; }, 5000));
    EXPECT_FALSE(ExecutaGuardada(caso.lanca));
    EXPECT_TRUE(ExecutaGuardada([] {}));
    EXPECT_EQ(DialogService::history().size(), caso.caixa.isEmpty() ? 0 : 2);
    EXPECT_TRUE(RedeFinal::descricoes().isEmpty()) << RedeFinal::descricoes().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Excecoes, AcaoGuardadaTest, ::testing::Range(0, int(std::size(Lancamentos))),
    [](const ::testing::TestParamInfo<int> &i) {
        std::string nome = Lancamentos[i.param].nome;
        for (char &c : nome)
            if (c == ' ')
                c = '_';
        return nome;
    });

class Receptor : public QObject
{
public:
    void semArgumentos() { ++chamadas; }
    void comValor(int v) { valores << v; }
    int chamadas = 0;
    QList<int> valores;
};

// Like Qt's connect, the action takes as many of the signal's leading arguments as it declares.
TEST(AcaoGuardada, AnActionTakesTheSignalsLeadingArgumentsItDeclares)
{
    QSpinBox caixa;
    caixa.setRange(0, 100);
    Receptor r;
    Conecta(&caixa, &QSpinBox::valueChanged, &r, &Receptor::semArgumentos);
    Conecta(&caixa, &QSpinBox::valueChanged, &r, &Receptor::comValor);
    QList<int> deLambda;
    Conecta(&caixa, &QSpinBox::valueChanged, &r, [&](int v) { deLambda << v; });
    caixa.setValue(7);
    caixa.setValue(9);
    EXPECT_EQ(r.chamadas, 2);
    EXPECT_EQ(r.valores, (QList<int> { 7, 9 }));
    EXPECT_EQ(deLambda, (QList<int> { 7, 9 }));

    QStandardItemModel modelo(3, 1);
    QItemSelectionModel selecao(&modelo);
    QList<int> linhas;
    Conecta(&selecao, &QItemSelectionModel::currentRowChanged, &r,
        [&](const QModelIndex &atual) { linhas << atual.row(); });
    selecao.setCurrentIndex(modelo.index(2, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(linhas, (QList<int> { 2 }));

    // The connection ends with its context, as a form's connections end with the form.
    auto *contexto = new QObject;
    int depois = 0;
    Conecta(&caixa, &QSpinBox::valueChanged, contexto, [&] { ++depois; });
    delete contexto;
    caixa.setValue(11);
    EXPECT_EQ(depois, 0);
}

// An object whose event handler throws, guarded by nothing.
class Desguardado : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler sem guarda");
        return QObject::event(e);
    }
};

// The last net: what reaches it is described in its log line (the test main fails the test from
// it) and told to the user.
TEST(AcaoGuardada, WhatReachesTheLastNetIsObservedAndTold)
{
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    DialogService::clearHistory();
    RedeFinal rede;
    Desguardado alvo;
    QEvent evento(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&alvo, &evento));
    ASSERT_EQ(RedeFinal::descricoes().size(), 1);
    EXPECT_TRUE(RedeFinal::descricoes().first().contains(QStringLiteral("handler sem guarda")));
    const QStringList textos = textosDasCaixas();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("handler sem guarda"))) << textos[0].toStdString();
}

} // namespace

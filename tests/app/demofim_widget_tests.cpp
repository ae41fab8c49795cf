// A station whose run shows its end boxes holds nothing on the server while a box waits for the user
// (who may have gone to lunch): seen from another attachment as each box that ends the run (a failed
// step's, the end box, the lock's notice) comes up and once the run is over, no transaction of the
// station is open, read-only ones included (the server's garbage collection goes on for every station),
// and while the boxes wait the run's entity and month can be claimed again by another station.
#include "app/preparaexecucoes.h"
#include "db/connection.h"
#include "shell/reservageracao.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "support/comandoativo.h"
#include "support/demomensal.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

struct Caso
{
    const char *nome;
    // Prepares the run on its form as the user does; the button that starts it.
    std::function<QAbstractButton *(TFrmPrincipalTreska &, Tfrmmensais &)> prepara;
    const char *fim; // the first line of the first box that ends the run
    int caixas; // the boxes from that one on (the journal lock's notice follows a good monthly run)
};

// The month rows of the run are refused at its end: the run ends on the descriptor's error box.
void recusaDescritores()
{
    const LoginBanco &login = DM->configuracao().login;
    db::Connection outra;
    outra.open(DM->BaseDados(DM->Conexao), login.usuario, login.senha);
    outra.exec(
        QStringLiteral("ALTER TABLE DESCRITOR ADD CONSTRAINT SEM_CORRENTE CHECK (TIPO <> 'CORRENTE')"));
}

// The reconciliation's history rows are refused: its box waits for the run's end with the end box.
void recusaConciliacao()
{
    const LoginBanco &login = DM->configuracao().login;
    db::Connection outra;
    outra.open(DM->BaseDados(DM->Conexao), login.usuario, login.senha);
    outra.exec(QStringLiteral("CREATE EXCEPTION CONCILIACAO_RECUSADA 'conciliação recusada'"));
    outra.exec(QStringLiteral("CREATE TRIGGER RECUSA_CONCILIACAO FOR ADP_CONCILIA BEFORE INSERT AS BEGIN "
                              "EXCEPTION CONCILIACAO_RECUSADA; END"));
}

const Caso Casos[] = {
    { "monthly",
        [](TFrmPrincipalTreska &, Tfrmmensais &f) {
            PreparaMensal(f);
            return static_cast<QAbstractButton *>(f.Btngerar);
        },
        "Arquivos gerados com sucesso!", 2 },
    { "monthly with its rows refused",
        [](TFrmPrincipalTreska &, Tfrmmensais &f) {
            PreparaMensal(f);
            recusaDescritores();
            return static_cast<QAbstractButton *>(f.Btngerar);
        },
        "Erro ao Gravar a Tabela Descritor!", 1 },
    { "monthly with its reconciliation refused",
        [](TFrmPrincipalTreska &, Tfrmmensais &f) {
            PreparaMensal(f);
            recusaConciliacao();
            return static_cast<QAbstractButton *>(f.Btngerar);
        },
        "Erro ao Gerar o XML!!!!", 2 },
    { "planning",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            return static_cast<QAbstractButton *>(PreparaPlanejamento(janela)->btngerar);
        },
        "Arquivos gerados com sucesso!", 1 },
    { "procurement",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            return static_cast<QAbstractButton *>(PreparaLicitacao(janela)->btngerar);
        },
        "Arquivo(s) Gerado(s) com Sucesso!", 1 },
    { "annual",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            return static_cast<QAbstractButton *>(PreparaAnual(janela)->btngerar);
        },
        "Arquivos gerados com sucesso!", 1 },
};

class DemoFimTest : public DemoMensal, public ::testing::WithParamInterface<int>
{
};

TEST_P(DemoFimTest, WhileTheEndBoxWaitsTheStationHoldsNothingOnTheServer)
{
    const Caso &caso = Casos[GetParam()];
    QAbstractButton *botao = caso.prepara(*m_inicio->janela(), *m_form);
    ASSERT_NE(botao, nullptr);
    const LoginBanco login = DM->configuracao().login;
    const QString base = DM->BaseDados(DM->Conexao);
    DM->CADCLI->Abre();
    const QString exercicio = DM->CADCLI->FExercicio;
    const QString fim = QString::fromUtf8(caso.fim);
    bool noFim = false;
    QStringList vistas;
    aoResponder = [&](const DialogRequest &r) {
        noFim = noFim || r.text.startsWith(fim);
        if (!noFim)
            return;
        const QString caixa = r.text.section(QLatin1Char('\r'), 0, 0);
        vistas << caixa;
        db::Connection outra;
        outra.open(base, login.usuario, login.senha);
        const QStringList abertas = fixture::TransacoesAbertas(outra);
        EXPECT_TRUE(abertas.isEmpty())
            << caixa.toStdString() << ": " << abertas.join(QStringLiteral(", ")).toStdString();
        try {
            const ReservaGeracao outraEstacao(
                base, login.usuario, login.senha, 1, QStringLiteral("02"), exercicio);
        } catch (const std::exception &e) {
            ADD_FAILURE() << caixa.toStdString() << ": " << e.what();
        }
    };
    QTest::mouseClick(botao, Qt::LeftButton);
    aoResponder = nullptr;
    QStringList textos;
    for (const DialogRequest &r : DialogService::history())
        textos << r.text;
    EXPECT_EQ(vistas.size(), caso.caixas) << textos.join(QStringLiteral(" | ")).toStdString();
    // Nor once the run is over: the data sets its forms keep read on from memory.
    db::Connection outra;
    outra.open(base, login.usuario, login.senha);
    const QStringList abertas = fixture::TransacoesAbertas(outra);
    EXPECT_TRUE(abertas.isEmpty()) << "after the run: " << abertas.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Runs, DemoFimTest, ::testing::Range(0, int(std::size(Casos))),
    [](const ::testing::TestParamInfo<int> &i) {
        QString nome = QString::fromUtf8(Casos[i.param].nome);
        nome.replace(QLatin1Char(' '), QLatin1Char('_'));
        return nome.toStdString();
    });

} // namespace

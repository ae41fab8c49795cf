// The demo's runs with the station's attachment ended under them, as when the server stops: in the
// middle of each run (one box, the lost connection's; no end box of the run; the rows of the files it
// finished say what they said, and none claims a file the run did not put in place), and while the
// station is idle with its forms open. Either way the first action after the server is back works.
#include "app/preparaexecucoes.h"
#include "annual/forms/tfrmanual.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/connection.h"
#include "db/query.h"
#include "monthly/generator/tdmmensais.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/tdm.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"
#include "support/demomensal.h"
#include "support/fimmensal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <tuple>

namespace {

// A run of the demo as its form starts it: the list of its files (none for the balance sheet), the
// button the user clicks, and whether it ended well.
struct Execucao
{
    QTreeWidget *lista = nullptr;
    QAbstractButton *botao = nullptr;
    std::function<bool()> terminouBem;
};

bool ultimaCaixa(const char *texto)
{
    return !DialogService::history().isEmpty() && DialogService::history().last().text == QString::fromUtf8(texto);
}

struct Caso
{
    const char *nome;
    std::function<Execucao(TFrmPrincipalTreska &, Tfrmmensais &)> abre;
    // The monthly run puts its files in place only at its end: after a loss none of them is there.
    bool arquivosNoFim = false;
};

const Caso Casos[] = {
    { "monthly",
        [](TFrmPrincipalTreska &, Tfrmmensais &f) {
            PreparaMensal(f);
            return Execucao { f.LstArqs, f.Btngerar,
                [&f] { return static_cast<bool>(MensalTerminouBem(*f.dmMensais())); } };
        },
        true },
    { "planning",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            Tfrminicial *f = PreparaPlanejamento(janela);
            return Execucao { f->lstArqs, f->btngerar,
                [] { return ultimaCaixa("Arquivos gerados com sucesso!"); } };
        } },
    { "procurement",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            TFrmLicitacao *f = PreparaLicitacao(janela);
            // Once every file is sent, a run that works finds nothing left to send.
            return Execucao { f->lstArqs, f->btngerar, [] {
                                 return ultimaCaixa("Arquivo(s) Gerado(s) com Sucesso!")
                                     || ultimaCaixa("Nenhum arquivo foi gerado.\r\rNenhum registro a enviar.");
                             } };
        } },
    { "annual",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            TFrmAnual *f = PreparaAnual(janela);
            return Execucao { f->lstArqs, f->btngerar,
                [] { return ultimaCaixa("Arquivos gerados com sucesso!"); } };
        } },
    { "balance recalculation",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) {
            janela.BTNBALANCETE()->click();
            auto *f = janela.findChild<TfrmBalanceteTRESKA *>();
            f->RzMes->setCurrentIndex(2);
            return Execucao { nullptr, f->BtnRecalcular, [f] {
                                 return DialogService::history().isEmpty()
                                     && f->modulo()->cdsbalancete->isActive()
                                     && f->modulo()->cdsbalancete->recordCount() > 20;
                             } };
        } },
};

// A list row: its name, description and state.
using Linha = std::tuple<QString, QString, int>;

QList<Linha> linhas(const QTreeWidget *lista)
{
    QList<Linha> r;
    for (int i = 0; lista && i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lista->topLevelItem(i);
        r.append({ item->text(0), item->text(2), item->data(0, Qt::UserRole).toInt() });
    }
    return r;
}

bool temGerado(const QTreeWidget *lista)
{
    for (const Linha &l : linhas(lista))
        if (std::get<2>(l) == 1)
            return true;
    return false;
}

// A row whose file is done: shown done, and the run gone on to a row after it (a row is shown done
// as soon as its records are read, while its file is still being written).
bool terminada(const QList<Linha> &l, qsizetype i)
{
    return std::get<2>(l[i]) == 1 && i + 1 < l.size();
}

bool temTerminada(const QTreeWidget *lista)
{
    const QList<Linha> l = linhas(lista);
    for (qsizetype i = 0; i < l.size(); ++i)
        if (terminada(l, i))
            return true;
    return false;
}

class DemoCorteTest : public DemoMensal, public ::testing::WithParamInterface<int>
{
protected:
    // Ends the station's main attachment from another one, as a stopping server does. `preso` keeps a
    // read of the action under way open, so that the data layer cannot quietly attach again: the run
    // meets the loss as it meets a stopped server.
    void corta(bool noMeio)
    {
        const LoginBanco &login = DM->configuracao().login;
        db::Connection outra;
        outra.open(DM->BaseDados(DM->Conexao), login.usuario, login.senha);
        auto leitura = std::make_unique<db::Query>(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        leitura->open();
        const qint64 anexo = leitura->field(0).asInt64();
        if (noMeio)
            m_preso = std::move(leitura);
        else
            leitura.reset();
        ASSERT_TRUE(fixture::EncerraAnexo(outra, anexo));
    }

    // The user's click on the run's button: whatever the run meets is told inside its slot (the test
    // main fails the test when anything reaches the application's last net instead).
    void clica(const Execucao &e)
    {
        DialogService::clearHistory();
        ASSERT_TRUE(e.botao->isVisible() && e.botao->isEnabled());
        QTest::mouseClick(e.botao, Qt::LeftButton);
        m_preso.reset();
    }

    QStringList caixas() const
    {
        QStringList r;
        for (const DialogRequest &d : DialogService::history())
            r << d.text;
        return r;
    }

    std::unique_ptr<db::Query> m_preso;
};

TEST_P(DemoCorteTest, ALostConnectionEndsTheRunInOneBoxAndTheFirstActionAfterWorks)
{
    const Caso &caso = Casos[GetParam()];
    SCOPED_TRACE(caso.nome);
    const Execucao e = caso.abre(*m_inicio->janela(), *m_form);

    // In the middle: once the run finished a file (at its first yield for the balance sheet).
    QList<Linha> antes;
    bool cortou = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (cortou || (e.lista && !(caso.arquivosNoFim ? temGerado(e.lista) : temTerminada(e.lista))))
            return;
        cortou = true;
        antes = linhas(e.lista);
        corta(true);
        // The boxes of the files finished before the loss are theirs; the loss must add one.
        DialogService::clearHistory();
    });
    vigia.start(0);
    clica(e);
    vigia.stop();
    ASSERT_TRUE(cortou) << "the run ended before the cut";
    const QStringList textos = caixas();
    ASSERT_EQ(textos.size(), 1) << textos.join('|').toStdString();
    const DialogRequest caixa = DialogService::history().first();
    EXPECT_EQ(caixa.caption, QStringLiteral("Erro na Base de Dados"));
    EXPECT_TRUE(caixa.text.startsWith(QStringLiteral("A conexão com a base de dados foi perdida!"))) << caixa.text.toStdString();
    EXPECT_FALSE(caixa.detail.isEmpty());
    EXPECT_FALSE(caixa.text.contains(caixa.detail)) << "the engine's text belongs to the detail";
    const QList<Linha> depois = linhas(e.lista);
    if (caso.arquivosNoFim) {
        EXPECT_FALSE(temGerado(e.lista)) << "a row claims a file that the lost run did not put in place";
    } else {
        for (qsizetype i = 0; i < antes.size(); ++i) {
            if (terminada(antes, i)) {
                EXPECT_EQ(depois.value(i), antes[i]) << std::get<0>(antes[i]).toStdString();
            }
        }
    }

    // The server is back: the same click works.
    clica(e);
    EXPECT_TRUE(e.terminouBem()) << caixas().join('|').toStdString();

    // The server stops and starts while the station is idle, its forms and their data sets open.
    corta(false);
    clica(e);
    EXPECT_TRUE(e.terminouBem()) << caixas().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Runs, DemoCorteTest, ::testing::Range(0, int(std::size(Casos))),
    [](const ::testing::TestParamInfo<int> &i) {
        QString nome = QString::fromUtf8(Casos[i.param].nome);
        nome.replace(QLatin1Char(' '), QLatin1Char('_'));
        return nome.toStdString();
    });

} // namespace

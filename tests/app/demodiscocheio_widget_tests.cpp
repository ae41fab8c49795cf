// The demo's runs with the output folder on a real full disk: each run ends in one box, which says
// that the disk is full, names the folder and says what to do, claims no file, and leaves nothing
// behind in the folder; the procurement run names the documents it did not try.
#include "app/preparaexecucoes.h"
#include "annual/forms/tfrmanual.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/treskaapplication.h"
#include "support/demomensal.h"
#include "support/discocheio.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

struct Caso
{
    const char *nome;
    // Opens the run's form, ticks its documents and returns its click.
    std::function<std::function<void()>(TFrmPrincipalTreska &, Tfrmmensais &)> abre;
    bool nomeiaNaoTentados = false;
};

const Caso Casos[] = {
    { "monthly",
        [](TFrmPrincipalTreska &, Tfrmmensais &f) -> std::function<void()> {
            PreparaMensal(f);
            return [&f] { f.BtngerarClick(); };
        } },
    { "planning",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) -> std::function<void()> {
            Tfrminicial *f = PreparaPlanejamento(janela);
            return [f] { f->btngerarClick(); };
        } },
    { "procurement",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) -> std::function<void()> {
            TFrmLicitacao *f = PreparaLicitacao(janela);
            return [f] { f->btngerarClick(); };
        },
        true },
    { "annual",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &) -> std::function<void()> {
            TFrmAnual *f = PreparaAnual(janela);
            return [f] { f->btngerarClick(); };
        } },
};

class DemoDiscoCheioTest : public DemoMensal, public ::testing::WithParamInterface<int>
{
};

TEST_P(DemoDiscoCheioTest, AFullDiskIsOneBoxThatNamesTheFolderAndWhatToDo)
{
    const Caso &caso = Casos[GetParam()];
    SCOPED_TRACE(caso.nome);
    const QString saida = m_pasta.filePath(QStringLiteral("saida"));
    const std::function<void()> gera = caso.abre(*m_inicio->janela(), *m_form);
    fixture::DiscoCheio disco(saida);
    if (!disco.montado())
        GTEST_SKIP() << disco.motivo().toStdString();

    DialogService::clearHistory();
    try {
        gera();
    } catch (...) {
        TrataExcecaoAplicacao(std::current_exception());
    }

    QStringList textos;
    for (const DialogRequest &d : DialogService::history())
        textos << d.text;
    ASSERT_EQ(textos.size(), 1) << textos.join(QStringLiteral(" | ")).toStdString();
    const QString &texto = textos.first();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Não foi possível gravar os arquivos: sem espaço em disco na pasta ")
        + QDir(saida).absolutePath()))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Libere espaço no disco"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\rNenhum arquivo foi gerado."))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Gravados nesta geração"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("coletor"))) << texto.toStdString();
    EXPECT_EQ(texto.contains(QStringLiteral("Não gerados nesta geração: ")), caso.nomeiaNaoTentados)
        << texto.toStdString();
    // Neither a file nor a temporary one stays behind.
    EXPECT_EQ(QDir(saida).entryList(QDir::Files | QDir::Hidden),
        QStringList { QFileInfo(disco.ocupante()).fileName() });
}

INSTANTIATE_TEST_SUITE_P(Runs, DemoDiscoCheioTest, ::testing::Range(0, int(std::size(Casos))),
    [](const ::testing::TestParamInfo<int> &i) { return std::string(Casos[i.param].nome); });

} // namespace

// The demo's runs with their output folder refused, by the one rule of a refused file, each from its
// form's real button. A full disk ends the run at its first file: one box says that the disk is full,
// names the folder and what to do, the file the full disk refused and the ticked documents not tried,
// claims no file and leaves none behind. A folder that refuses the permission ends only the document:
// the run tries the next ones (the monthly run stops at its next step once its log has a line, and
// names the documents it skipped), and its one end box tells each file with the reason. Each refused
// file is one sentence with its reason, in the box and in "Log Erros" alike. No collector advice.
#include "app/preparaexecucoes.h"
#include "annual/forms/tfrmanual.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "support/demomensal.h"
#include "support/discocheio.h"
#include "support/pastasomenteleitura.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

struct Caso
{
    const char *nome;
    // Opens the run's form, ticks its documents and returns its generate button and its "Log Erros".
    std::function<QAbstractButton *(TFrmPrincipalTreska &, Tfrmmensais &, QPlainTextEdit *&)> abre;
    // Full disk: the run's first file, which the disk refused, and the ticked documents after it, not tried.
    const char *primeiroArquivo;
    const char *naoTentadosSemEspaco;
    // Refused permission: the documents tried, each told with the reason; and those the run skips.
    int recusadosSemPermissao;
    const char *naoTentadosSemPermissao;
};

const Caso Casos[] = {
    { "monthly",
        [](TFrmPrincipalTreska &, Tfrmmensais &f, QPlainTextEdit *&log) -> QAbstractButton * {
            PreparaMensal(f);
            log = f.Memo1;
            return f.Btngerar;
        },
        "BALANCETE-ISOLADO_2021_02_Fevereiro_Cadastros-Contabeis_A.XML", "CONTA-CONTABIL, CONTA-CORRENTE, CONCILIAÇÃO BANCÁRIA", 1,
        "CONTA-CONTABIL, CONTA-CORRENTE, CONCILIAÇÃO BANCÁRIA" },
    { "planning",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &, QPlainTextEdit *&log) -> QAbstractButton * {
            auto *form = PreparaPlanejamento(janela);
            log = form->Memo1;
            return form->btngerar;
        },
        "TRESKA_CADASTRO_PLANEJAMENTO_02QUAD.XML", "CADASTROS (REENVIO), CADASTROS PROGRAMAS ODS, PPA, LDO, LOA", 6, nullptr },
    { "procurement",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &, QPlainTextEdit *&log) -> QAbstractButton * {
            auto *form = PreparaLicitacao(janela);
            log = form->Memo1;
            return form->btngerar;
        },
        "TRESKA4_0_REGISTRO_PRECO_LT2.XML", "LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E NÃO CARONA / ADESÃO), "
        "DISPENSA/INEXIGIBILIDADE, AJUSTE - CONTRATO, AJUSTE - EMPENHO SEM CONTRATO, EMPENHOS COM CONTRATO, "
        "TERMOS ADITIVO DO CONTRATO, OBRAS, EXECUÇÃO DA LICITAÇÃO, DOCUMENTO FISCAL, PAGAMENTOS",
        10, nullptr },
    { "annual",
        [](TFrmPrincipalTreska &janela, Tfrmmensais &, QPlainTextEdit *&log) -> QAbstractButton * {
            auto *form = PreparaAnual(janela);
            log = form->Memo1;
            return form->btngerar;
        },
        "TRESKA_BALANCO_ISOLADO_2021.XML", "MAPA DE PRECATORIOS", 2, nullptr },
};

class DemoPastaRecusada : public DemoMensal, public ::testing::WithParamInterface<int>
{
protected:
    const Caso &caso() const { return Casos[GetParam()]; }
    QString saida() const { return m_pasta.filePath(QStringLiteral("saida")); }
    QAbstractButton *abre() { return caso().abre(*m_inicio->janela(), *m_form, m_log); }
    // The sentence of a file refused, as the box and the log give it.
    static QString recusado(const QString &sentenca) { return QStringLiteral("Não foi possível criar o arquivo \"") + sentenca; }

    // The user's click on the run's button; returns the texts of the boxes it showed.
    QStringList clica(QAbstractButton *botao)
    {
        DialogService::clearHistory();
        EXPECT_TRUE(botao->isVisible() && botao->isEnabled());
        QTest::mouseClick(botao, Qt::LeftButton);
        QStringList textos;
        for (const DialogRequest &d : DialogService::history())
            textos << d.text;
        return textos;
    }

    static QString naoTentados(const char *documentos)
    {
        return documentos ? QStringLiteral("Não gerados nesta geração: ") + QString::fromUtf8(documentos) + u'.'
                          : QString();
    }

    QPlainTextEdit *m_log = nullptr;
};

using DemoDiscoCheioTest = DemoPastaRecusada;
using DemoPastaSemPermissaoTest = DemoPastaRecusada;

TEST_P(DemoDiscoCheioTest, AFullDiskIsOneBoxThatNamesTheFolderWhatToDoAndTheDocumentsNotTried)
{
    SCOPED_TRACE(caso().nome);
    QAbstractButton *botao = abre();
    ASSERT_NE(m_log, nullptr);
    fixture::DiscoCheio disco(saida());
    if (!disco.montado())
        GTEST_SKIP() << disco.motivo().toStdString();

    const QStringList textos = clica(botao);
    ASSERT_EQ(textos.size(), 1) << textos.join(QStringLiteral(" | ")).toStdString();
    const QString &texto = textos.first();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Não foi possível gravar os arquivos: sem espaço em disco na pasta ")
        + QDir(saida()).absolutePath()))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Libere espaço no disco"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\rNenhum arquivo foi gerado."))) << texto.toStdString();
    // The file whose write met the full disk is named as "Log Erros" names it, the documents not tried
    // after it.
    const QString primeiro = recusado(QDir(saida()).filePath(QString::fromUtf8(caso().primeiroArquivo))
        + QStringLiteral("\": sem espaço em disco."));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\r") + naoTentados(caso().naoTentadosSemEspaco) + u'\r' + primeiro))
        << texto.toStdString();
    EXPECT_EQ(texto.count(recusado(QString())), 1) << texto.toStdString();
    EXPECT_TRUE(m_log->toPlainText().contains(QStringLiteral("ERRO: ") + primeiro)) << m_log->toPlainText().toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Gravados nesta geração"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("coletor"))) << texto.toStdString();
    // Neither a file nor a temporary one stays behind.
    EXPECT_EQ(QDir(saida()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QFileInfo(disco.ocupante()).fileName() });
}

TEST_P(DemoPastaSemPermissaoTest, ARefusedPermissionEndsOnlyItsDocumentAndTheEndBoxTellsEachFile)
{
    SCOPED_TRACE(caso().nome);
    QAbstractButton *botao = abre();
    ASSERT_NE(m_log, nullptr);
    fixture::PastaSomenteLeitura somenteLeitura(saida());
    if (!somenteLeitura.ok())
        GTEST_SKIP() << "the output folder cannot be made read-only here";

    const QStringList textos = clica(botao);
    ASSERT_EQ(textos.size(), 1) << textos.join(QStringLiteral(" | ")).toStdString();
    const QString &texto = textos.first();
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!")))
        << texto.toStdString();
    // Each file one whole sentence with its reason, on a line of its own, in the box and in the log.
    const QString motivo = QStringLiteral("\": sem permissão de gravação.");
    EXPECT_EQ(texto.count(u'\r' + recusado(saida())), caso().recusadosSemPermissao) << texto.toStdString();
    EXPECT_EQ(texto.count(motivo + u'\r') + int(texto.endsWith(motivo)), caso().recusadosSemPermissao)
        << texto.toStdString();
    const QString log = m_log->toPlainText();
    EXPECT_EQ(log.count(QStringLiteral("ERRO: ") + recusado(saida())), caso().recusadosSemPermissao) << log.toStdString();
    EXPECT_EQ(log.count(motivo), caso().recusadosSemPermissao) << log.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("\".")) || log.contains(QStringLiteral("\".")))
        << texto.toStdString() << "\n" << log.toStdString();
    const QString pulados = naoTentados(caso().naoTentadosSemPermissao);
    EXPECT_EQ(texto.contains(QStringLiteral("Não gerados nesta geração: ")), !pulados.isEmpty()) << texto.toStdString();
    if (!pulados.isEmpty())
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\r") + pulados + u'\r')) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("sem espaço em disco"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("coletor"))) << texto.toStdString();
    EXPECT_TRUE(QDir(saida()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

const auto NomeDoCaso = [](const ::testing::TestParamInfo<int> &i) { return std::string(Casos[i.param].nome); };
INSTANTIATE_TEST_SUITE_P(Runs, DemoDiscoCheioTest, ::testing::Range(0, int(std::size(Casos))), NomeDoCaso);
INSTANTIATE_TEST_SUITE_P(Runs, DemoPastaSemPermissaoTest, ::testing::Range(0, int(std::size(Casos))), NomeDoCaso);

} // namespace

// The demo exercise reaches the procurement files: its three marked procurements are written without a
// message, the price registration first, each well-formed; the contract-phase files of its contracts,
// in the order of the generation form, the adjustment by commitment among them; and a contract's invoices
// and payment.
#include "procurement/generator/geraajuste.h"
#include "procurement/generator/geradispensainexigibilidade.h"
#include "procurement/generator/geradocumentofiscal.h"
#include "procurement/generator/geraempenho.h"
#include "procurement/generator/geraexecucao.h"
#include "procurement/generator/geraexigenciaobras.h"
#include "procurement/generator/geratermoaditivo.h"
#include "procurement/generator/geralicregnao1.h"
#include "procurement/generator/gerapagamento.h"
#include "procurement/generator/geralicregsim.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"
#include "support/goldenfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The demo exercise built in a folder, with the main data module over it.
class DemoExercicio
{
public:
    DemoExercicio()
    {
        QProcess mkdemo;
        mkdemo.start(QStringLiteral(TRESKA_MKDEMO), {pasta.path(), QStringLiteral("--buffered")});
        pronto = mkdemo.waitForFinished(120000) && mkdemo.exitCode() == 0;
        erro = mkdemo.readAllStandardError().toStdString();
        if (!pronto)
            return;
        ConfiguracaoBanco cfg;
        cfg.ano = u"2021"_s;
        cfg.principal = pasta.filePath(u"PLAV2021.FDB"_s);
        cfg.pcasp = pasta.filePath(u"PCASP.FDB"_s);
        cfg.plano = pasta.filePath(u"PLANO.FDB"_s);
        cfg.pastaAnterior = pasta.path() + u'/';
        cfg.login.usuario = QLatin1String(fixture::Database::User);
        dm = std::make_unique<TDM>(cfg);
    }
    ArgumentosGerador argumentos(const QString &esquema) const
    {
        return ArgumentosGerador{u"3456"_s, 1, saida.path() + u'/', esquema, u"1"_s};
    }
    QStringList arquivos() const { return QDir(saida.path()).entryList(QDir::Files, QDir::Name); }
    void esperaBemFormados() const
    {
        for (const QString &nome : arquivos()) {
            QFile f(saida.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(goldenfile::parse(QString::fromLatin1(f.readAll()))) << nome.toStdString();
        }
    }

    QTemporaryDir pasta;
    QTemporaryDir saida;
    bool pronto = false;
    std::string erro;
    std::unique_ptr<TDM> dm;
    ScopedDialogAnswerer ok{Dlg::ResultOk};
    SaidaGeracao painel;
    FilaEnvio fila;
};

TEST(DemoLicitacao, EveryMarkedProcurementFileFromTheDemoExercise)
{
    DemoExercicio demo;
    ASSERT_TRUE(demo.pronto) << demo.erro;
    TDM &dm = *demo.dm;
    GeraLicRegSim(demo.argumentos(u"TRESKA4_LIC_REG_SIM_2022_A"_s), demo.painel, demo.fila, dm.QrGeral, dm.QrAux,
        dm.QRAUX2);
    GeraLicRegNao1(demo.argumentos(u"TRESKA4_LIC_REG_NAO1_2022_A"_s), demo.painel, demo.fila, dm.QrGeral, dm.QrAux,
        dm.QRAUX2);
    GeraDispensaInexigibilidade(demo.argumentos(u"TRESKA4_LIC_REG_NAO3_2022_A"_s), demo.painel, demo.fila, dm.QrGeral,
        dm.QrAux, dm.QRAUX2);

    EXPECT_EQ(demo.painel.memo().join(u'\n'), QString());
    // Lot 1 went to the procurements the contracts rest on.
    ASSERT_EQ(demo.arquivos(), (QStringList{u"TRESKA4_0_REGISTRO_PRECO_LT2.XML"_s, u"TRESKA4_1_LICITACAO_LT3.XML"_s,
                                   u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT4.XML"_s}));
    demo.esperaBemFormados();
}

TEST(DemoPagamentos, InvoicesThenThePaymentOfTheFirst)
{
    DemoExercicio demo;
    ASSERT_TRUE(demo.pronto) << demo.erro;
    TDM &dm = *demo.dm;
    GeraDocumentoFiscal(demo.argumentos(u"TRESKA4_DOCUMENTOFISCAL_2022_A"_s), demo.painel, demo.fila, dm.QrGeral,
        dm.QRAUX2);
    GeraPagamento(demo.argumentos(u"TRESKA4_PAGAMENTO_2022_A"_s), demo.painel, demo.fila, dm.QrGeral, dm.QRAUX2,
        dm.CdsAux);

    EXPECT_EQ(demo.painel.memo().join(u'\n'), QString());
    EXPECT_EQ(demo.arquivos(), (QStringList{u"TRESKA4_DOCUMENTOFISCAL_LT1.XML"_s, u"TRESKA4_PAGAMENTO_LT1.XML"_s}));
    demo.esperaBemFormados();
    ASSERT_EQ(demo.painel.arquivos().size(), 2);
    EXPECT_EQ(demo.painel.arquivos()[0].registros, 2);
    EXPECT_EQ(demo.painel.arquivos()[1].registros, 1);
}

TEST(DemoContratos, TheContractPhaseFilesFromTheDemoExercise)
{
    DemoExercicio demo;
    ASSERT_TRUE(demo.pronto) << demo.erro;
    TDM &dm = *demo.dm;
    GeraAjuste(demo.argumentos(u"TRESKA4_AJUSTE_2022_A"_s), GeradorAjuste::TipoContrato, demo.painel, demo.fila,
        dm.QrGeral, dm.QrAux, dm.QRAUX2, dm.Qraux3);
    GeraAjuste(demo.argumentos(u"TRESKA4_AJUSTE_2022_A"_s), GeradorAjuste::TipoEmpenho, demo.painel, demo.fila,
        dm.QrGeral, dm.QrAux, dm.QRAUX2, dm.Qraux3);
    GeraEmpenho(demo.argumentos(u"TRESKA4_EMPENHO_2022_A"_s), demo.painel, demo.fila, dm.QrGeral, dm.QRAUX2);
    GeraTermoAditivo(
        demo.argumentos(u"TRESKA4_TERMOADITIVO_2022_A"_s), demo.painel, demo.fila, dm.QrGeral, dm.QrAux, dm.QRAUX2);
    GeraExigenciaObras(demo.argumentos(u"TRESKA4_EXIGENCIASOBRAS_2022_A"_s), demo.painel, demo.fila, dm.QrGeral,
        dm.QrAux, dm.QRAUX2, dm.CdsAux);
    GeraExecucao(demo.argumentos(u"TRESKA4_EXECUCAO_2022_A"_s), demo.painel, demo.fila, dm.QrGeral, dm.QrAux, dm.QRAUX2);

    EXPECT_EQ(demo.painel.memo().join(u'\n'), QString());
    EXPECT_EQ(demo.arquivos(),
        (QStringList{u"TRESKA4_0_AJUSTE_CONTRATO_LT2.XML"_s, u"TRESKA4_0_AJUSTE_EMPENHO_LT3.XML"_s,
            u"TRESKA4_EMPENHO_LT4.XML"_s, u"TRESKA4_EXECUCAO_LT1.XML"_s, u"TRESKA4_EXIGENCIAOBRA_LT1.XML"_s,
            u"TRESKA4_TERMOADITIVO_LT1.XML"_s}));
    demo.esperaBemFormados();
    // The adjustment by commitment: the rice bought under the meals procurement with its note.
    ASSERT_EQ(demo.painel.arquivos().size(), 6);
    EXPECT_EQ(demo.painel.arquivos()[1].registros, 1);
}

} // namespace

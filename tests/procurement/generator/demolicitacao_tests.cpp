// The demo exercise reaches the procurement files: its three marked procurements are written without a
// message, the price registration first, each well-formed; and the contract's invoices and payment.
#include "procurement/generator/geradispensainexigibilidade.h"
#include "procurement/generator/geradocumentofiscal.h"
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

TEST(DemoLicitacao, EveryMarkedFileFromTheDemoExercise)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QProcess mkdemo;
    mkdemo.start(QStringLiteral(TRESKA_MKDEMO), {pasta.path()});
    ASSERT_TRUE(mkdemo.waitForFinished(120000));
    ASSERT_EQ(mkdemo.exitCode(), 0) << mkdemo.readAllStandardError().toStdString();

    ConfiguracaoBanco cfg;
    cfg.ano = u"2021"_s;
    cfg.principal = pasta.filePath(u"PLAV2021.FDB"_s);
    cfg.pcasp = pasta.filePath(u"PCASP.FDB"_s);
    cfg.plano = pasta.filePath(u"PLANO.FDB"_s);
    cfg.pastaAnterior = pasta.path() + u'/';
    cfg.login.usuario = QLatin1String(fixture::Database::User);
    TDM dm(cfg);
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    QTemporaryDir saida;
    SaidaGeracao painel;
    FilaEnvio fila;
    const auto argumentos = [&](const QString &esquema) {
        return ArgumentosGerador{u"3456"_s, 1, saida.path() + u'/', esquema, u"1"_s};
    };
    GeraLicRegSim(argumentos(u"TRESKA4_LIC_REG_SIM_2022_A"_s), painel, fila, dm.QrGeral, dm.QrAux, dm.QRAUX2);
    GeraLicRegNao1(argumentos(u"TRESKA4_LIC_REG_NAO1_2022_A"_s), painel, fila, dm.QrGeral, dm.QrAux, dm.QRAUX2);
    GeraDispensaInexigibilidade(
        argumentos(u"TRESKA4_LIC_REG_NAO3_2022_A"_s), painel, fila, dm.QrGeral, dm.QrAux, dm.QRAUX2);
    GeraDocumentoFiscal(argumentos(u"TRESKA4_DOCUMENTOFISCAL_2022_A"_s), painel, fila, dm.QrGeral, dm.QRAUX2);
    GeraPagamento(argumentos(u"TRESKA4_PAGAMENTO_2022_A"_s), painel, fila, dm.QrGeral, dm.QRAUX2, dm.CdsAux);

    EXPECT_EQ(painel.memo().join(u'\n').toStdString(), std::string());
    const QStringList arquivos = QDir(saida.path()).entryList(QDir::Files, QDir::Name);
    // Procurement 9, of the contract, went in lot 1.
    ASSERT_EQ(arquivos, (QStringList{u"TRESKA4_0_REGISTRO_PRECO_LT2.XML"_s, u"TRESKA4_1_LICITACAO_LT3.XML"_s,
                            u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT4.XML"_s, u"TRESKA4_DOCUMENTOFISCAL_LT1.XML"_s,
                            u"TRESKA4_PAGAMENTO_LT1.XML"_s}));
    for (const QString &nome : arquivos) {
        QFile f(saida.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(goldenfile::parse(QString::fromLatin1(f.readAll()))) << nome.toStdString();
    }
}

} // namespace

// The demo exercise reaches the procurement files: its three marked procurements are written without a
// message, the price registration first, each well-formed; the contract-phase files of its contracts,
// in the order of the generation form, the adjustment by commitment among them; and a contract's invoices
// and payment. Every kind of the form's checklist, killed inside its waiting file's write or after its
// commit, is settled by the next start without support.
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
#include "procurement/generator/tiposarquivoenvio.h"
#include "procurement/selection/geradoreslicitacao.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"
#include "support/goldenfile.h"
#include "demoexercicio.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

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

// A child writes the waiting file with the record and bytes a run had and is killed by the system
// inside the file's write (the file size limit it meets is a kill of its own): the whole record beside
// a short file. A record that outweighs its file is written beside the file's bytes followed by a
// comment, so that the limit still falls inside the file. Returns whether it died there.
bool MorreGravando(const QString &destino, QByteArray bytes, const QByteArray &registro)
{
    if (bytes.size() < 2 * registro.size())
        bytes += "<!--" + QByteArray(2 * registro.size(), ' ') + "-->";
    const rlim_t limite = rlim_t(std::max(registro.size(), bytes.size() / 2));
    const pid_t filho = ::fork();
    if (filho == 0) {
        const rlimit semCore{0, 0};
        const rlimit tamanho{limite, limite};
        ::setrlimit(RLIMIT_CORE, &semCore);
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &tamanho);
        try {
            ArquivoEmEspera arquivo(destino, bytes, registro);
            arquivo.mantem();
        } catch (...) {
        }
        ::_exit(0);
    }
    int estado = 0;
    return filho > 0 && ::waitpid(filho, &estado, 0) == filho && WIFSIGNALED(estado) && WTERMSIG(estado) == SIGXFSZ;
}

TEST(DemoRecuperacao, EveryKindOfTheChecklistKilledMidWriteGoesAndKilledAfterItsCommitGoesInPlace)
{
    DemoExercicio demo;
    ASSERT_TRUE(demo.pronto) << demo.erro;
    int tipos = 0;
    QHash<QString, std::pair<QString, QMap<QString, QByteArray>>> irmaos; // each kind's file and what waited
    for (const LinhaGeracao &linha : LinhasGeracaoLicitacao()) {
        if (linha.cabecalho())
            continue;
        SCOPED_TRACE(linha.legenda.toStdString());
        ++tipos;
        const QMap<QString, QByteArray> espera = demo.geraAte(linha, GeradorBase::Etapa::ArquivoGravado);
        ASSERT_EQ(espera.size(), 2) << espera.keys().join(u' ').toStdString();
        const QString nomeRegistro = espera.firstKey().endsWith(QLatin1String(SufixoRegistroEspera)) ? espera.firstKey()
                                                                                                      : espera.lastKey();
        const QString nomeArquivo = nomeRegistro.chopped(int(sizeof(SufixoRegistroEspera) - 1));
        const QString destino = demo.saida.filePath(nomeArquivo.mid(1, nomeArquivo.size() - 8));
        const TipoArquivoEnvio *tipo = TipoArquivoEnvioDe(QFileInfo(destino).fileName().section(u"_LT"_s, 0, -2));
        ASSERT_TRUE(tipo) << destino.toStdString();
        const QByteArray bytes = espera.value(nomeArquivo);

        // Killed inside the write: removed, and the next start has nothing to say.
        for (const QString &nome : espera.keys())
            ASSERT_TRUE(QFile::remove(demo.saida.filePath(nome)));
        ASSERT_TRUE(MorreGravando(destino, bytes, espera.value(nomeRegistro)));
        const QMap<QString, QByteArray> morto = demo.emEspera();
        ASSERT_EQ(morto.size(), 2);
        EXPECT_TRUE(morto.values().contains(espera.value(nomeRegistro)));
        demo.caixas();
        GeradorBase::RecuperaInterrompidos(demo.saida.path(), 1);
        QStringList caixas = demo.caixas();
        ASSERT_EQ(caixas.size(), 1);
        EXPECT_TRUE(caixas.first().contains(u"Gere-o novamente"_s)) << caixas.first().toStdString();
        EXPECT_TRUE(demo.emEspera().isEmpty());
        EXPECT_FALSE(QFile::exists(destino));
        GeradorBase::RecuperaInterrompidos(demo.saida.path(), 1);
        EXPECT_TRUE(demo.caixas().isEmpty());

        // Killed after its commit: put in place, byte for byte the copy the database stored.
        const QMap<QString, QByteArray> confirmado = demo.geraAte(linha, GeradorBase::Etapa::Confirmado);
        irmaos.insert(tipo->base, {QFileInfo(destino).fileName(), confirmado});
        GeradorBase::RecuperaInterrompidos(demo.saida.path(), 1);
        caixas = demo.caixas();
        ASSERT_EQ(caixas.size(), 1);
        EXPECT_TRUE(caixas.first().contains(u"o arquivo foi colocado na pasta agora"_s)) << caixas.first().toStdString();
        EXPECT_TRUE(demo.emEspera().isEmpty());
        QFile f(destino);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray colocado = f.readAll();
        db::Query copia(demo.dm->Conexao, u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE TABELA = :T AND ARQUIVO = :A"_s);
        copia.bind(u"T"_s, tipo->copia);
        copia.bind(u"A"_s, colocado);
        copia.open();
        EXPECT_GE(copia.field(0).asInt(), 1);
        GeradorBase::RecuperaInterrompidos(demo.saida.path(), 1);
        EXPECT_TRUE(demo.caixas().isEmpty());
    }
    EXPECT_EQ(tipos, TiposArquivoEnvio().size());

    // Kinds that number their files in one lot column: a killed run's waiting file and record under
    // the other kind's name are never put in place. The adjustments tell theirs apart by the instrument,
    // so nothing of that kind holds the lot; the procurements' stored copy is of the other kind.
    const struct
    {
        const char *caso;
        QString de, para;
        bool removido;
    } irmaosCasos[] = {
        {"contract adjustment as one by commitment", u"TRESKA4_0_AJUSTE_CONTRATO"_s, u"TRESKA4_0_AJUSTE_EMPENHO"_s, true},
        {"price registration as a procurement", u"TRESKA4_0_REGISTRO_PRECO"_s, u"TRESKA4_1_LICITACAO"_s, false},
    };
    for (const auto &c : irmaosCasos) {
        SCOPED_TRACE(c.caso);
        const auto &[arquivo, esperava] = irmaos.value(c.de);
        ASSERT_EQ(esperava.size(), 2);
        const QString outro = QString(arquivo).replace(c.de, c.para);
        for (auto it = esperava.cbegin(); it != esperava.cend(); ++it) {
            QFile f(demo.saida.filePath(QString(it.key()).replace(arquivo, outro)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        GeradorBase::RecuperaInterrompidos(demo.saida.path(), 1);
        const QStringList caixas = demo.caixas();
        ASSERT_EQ(caixas.size(), 1);
        EXPECT_TRUE(caixas.first().contains(c.removido ? outro + u" foi interrompida antes de terminar"_s
                                                       : u"é de outro tipo de arquivo"_s))
            << caixas.first().toStdString();
        EXPECT_FALSE(QFile::exists(demo.saida.filePath(outro)));
        EXPECT_EQ(demo.emEspera().size(), c.removido ? 0 : 2);
        for (const QString &nome : demo.emEspera().keys())
            QFile::remove(demo.saida.filePath(nome));
    }
}

} // namespace

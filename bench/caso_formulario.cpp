// Case "formulario": the investment-fund movement builder over a fixture exercise with the given
// numbers of movement rows (60 000 by default), once with the monthly form shown offscreen and
// driving its bars, list and log, once without any control, in each round. Prints both times and their
// ratio, what the repaints cost on top of the builder, as medians of the rounds after a warm-up of both.
#include "harness.h"

#include "db/query.h"
#include "monthly/generator/construtoresprevidencia.h"
#include "monthly/generator/documentomensal.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

void preparaDados(fixture::Database &base, int linhas)
{
    base.insert("CADCLI", { { "MEXER", "2021" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" },
        { "CLNT1", "PREFEITURA" }, { "ADP_TIPOBALANC", "N" }, { "PCASP", "S" }, { "CONTATCE", "S" } });
    base.insert("TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" }, { "CODTRESKA", 10 }, { "GERA_TRESKA", "S" } });
    base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2021.03.1" } });
    base.insert("TABFUNDOINVEST", { { "CODFI", 1 }, { "EMPRESA", 1 }, { "COD_TCE", 901 }, { "MESANOENVIO", "01/2021" },
        { "TIPOENVIO", "I" }, { "FUNDOTIPO", "C" }, { "CNPJ", "11.222.333/0001-81" }, { "NOMEFUNDO", "FUNDO RENDA FIXA" },
        { "RENDAFIXA", 202 }, { "PRAZORESGATETIPO", "DIA" }, { "PRAZORESGATE", 0 }, { "QTDCOTISTAS", 120 } });
    db::Connection &c = base.connection();
    db::Transaction t(c);
    db::Query q(c, QStringLiteral("INSERT INTO TABFUNDOINVESTMOV (CODMOV, CODFI, MES, PERCINVESTIDO, RESGATE, "
                                  "REINVESTIMENTO, RENDIMENTOPERIODO, SALDO, NUMERODOCUMENTOAPR, VALUEATRISK, "
                                  "VOLATILIDADE, FATORELEVANTE, PROVISIONAMENTO, QTDCOTAS, VALORUNITCOTA, "
                                  "QTDCOTISTAS, PATRIMONIOLIQUIDO) VALUES (:C, 1, '04', 10.5, 0, 100, -250.5, "
                                  "150000, 'APR 12/2021', 1.2, '0.35', 'Nenhum', 0, 1000.12345, 1.234567, 55, "
                                  "9999999.99)"));
    for (int i = 1; i <= linhas; ++i) {
        q.bind(QStringLiteral("C"), i);
        q.exec();
    }
    t.commit();
}

void preparaModulo(TdmMensais &dm, const QString &saida)
{
    dm.PreparaExecucao();
    dm.ENTIDADE = QStringLiteral("1");
    dm.Ano = QStringLiteral("2021");
    dm.CAM = saida + QLatin1Char('/');
    dm.TCE = QStringLiteral("4530");
    dm.SIAFI = QStringLiteral("3550308");
    dm.ComboMesIndex = 3;
    dm.SCHEMA_FUNDO_MOV = QStringLiteral("TRESKA_FUNDOS_INVESTIMENTO_2015_A");
}

double tempo(TdmMensais &dm)
{
    QElapsedTimer t;
    t.start();
    if (!previdencia::FundoInvestMov(dm, QStringLiteral("04")))
        throw std::runtime_error("the builder wrote no file");
    return double(t.elapsed()) / 1000.0;
}

void mede(const bench::Options &o, int linhas)
{
    ScopedDialogAnswerer ok(Dlg::ResultOk);

    // The fixture's files are made and filled straight through the server; the run goes through the
    // one the bench was given (its relay, with --delay).
    bench::fixturePeloServidor(true);
    fixture::MainDataModule dados({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("pension"),
                                      QStringLiteral("reconciliation") },
        { QStringLiteral("pcasp") });
    preparaDados(dados.base, linhas);
    bench::fixturePeloServidor(false);
    dados.mainModule(2021);
    QTemporaryDir saida;

    bench::Rodadas semForm, comForm, razao;
    bench::Custo gastoSem, gastoCom;
    bench::emRodadas(o, [&](int rodada) {
        // Without controls: what the builder itself costs.
        bench::Custo antes = bench::custo();
        double oculto = 0;
        {
            TdmMensais dm;
            preparaModulo(dm, saida.path());
            oculto = tempo(dm);
        }
        gastoSem = {bench::custo().comandos - antes.comandos, bench::custo().idas - antes.idas};
        // The form on screen, its controls bound as a run binds them.
        antes = bench::custo();
        double visivel = 0;
        {
            Tfrmmensais f;
            f.resize(1200, 800);
            f.show();
            QApplication::processEvents();
            TdmMensais &dm = *f.dmMensais();
            preparaModulo(dm, saida.path());
            dm.tela.lblarqatu = f.Lblarqatu;
            dm.tela.lstArqs = f.LstArqs;
            dm.tela.Progresso.setBarra(f.Progresso);
            dm.tela.Progtotal.setBarra(f.Progtotal);
            dm.tela.Memo1 = f.Memo1;
            dm.tela.page = f.RzPageControl1;
            visivel = tempo(dm);
        }
        gastoCom = {bench::custo().comandos - antes.comandos, bench::custo().idas - antes.idas};
        std::printf("  round %d%s: without the form %.2f s, with it %.2f s\n", rodada, rodada == 0 ? " (warm-up)" : "",
            oculto, visivel);
        std::fflush(stdout);
        if (rodada == 0)
            return;
        semForm.soma(oculto);
        comForm.soma(visivel);
        razao.soma(visivel / std::max(1e-9, oculto));
    });
    std::printf("%d movement rows: without the form %s s (%s), with the form shown %s s (%s)\n", linhas,
        qPrintable(semForm.texto(2)), qPrintable(bench::gastoDe({}, gastoSem)), qPrintable(comForm.texto(2)),
        qPrintable(bench::gastoDe({}, gastoCom)));
    std::printf("peak memory %.0f MiB\n", bench::peakMiB());
    bench::imprimeRazao(QStringLiteral("with the form / without it, %1 movement rows").arg(linhas), razao);
}

} // namespace

void bench::formulario(const Options &o)
{
    for (const int linhas : o.sizes)
        mede(o, linhas);
}

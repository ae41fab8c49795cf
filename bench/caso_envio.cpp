// The start of a procurement run judging the record a killed run left beside its waiting file, at
// growing sizes up to the largest record the reader takes (4 MiB): procurements sent in the record's
// lot, committed with their copies (the kill came after the commit). Per size: the record's bytes (its
// marks alone, so they depend on the procurements and nothing else: the date and the lot are fixed),
// the time of the judgment and the statements it ran; last, the ratio of the largest size's time per
// procurement to the smallest's (1 when the judgment is linear), the median of the rounds' ratios.
#include "harness.h"

#include "db/query.h"
#include "procurement/generator/enviopendente.h"
#include "procurement/generator/tiposarquivoenvio.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "support/datamodulefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

constexpr int Lote = 7;

} // namespace

void envio(const Options &o)
{
    // 4 300 procurements make a record of 3.9 MiB, their six marks each; their copies are in the database.
    const QList<int> tamanhos = o.sizes;
    // The copies are a price-registration file's: the start judges a copy by the schema folder it names.
    const TipoArquivoEnvio &tipo = *TipoArquivoEnvioDe(QStringLiteral("TRESKA4_0_REGISTRO_PRECO"));
    const QByteArray esquema = tipo.esquema.toLatin1();
    const QByteArray conteudo = "<?xml version=\"1.0\"?>\r\n<ns3:Licitacao xmlns:ns3=\"http://www.tce.sp.gov.br/treska/xml/"
        + esquema + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"http://www.tce.sp.gov.br/treska/xml/"
        + esquema + " file:../" + esquema + "/TRESKA4_LIC_REG_SIM_2022_A.XSD\">\r\n"
        + QByteArray("<ns3:Licitacao/>\r\n").repeated(400) + "</ns3:Licitacao>\r\n";
    // The time per procurement of each size, round by round: the ratio pairs the rounds of two sizes.
    QList<QList<double>> porLicitacao;
    for (const int n : tamanhos) {
        // The fixture's files are made and filled straight through the server; the start's judgment goes
        // through the one the bench was given (its relay, with --delay).
        fixturePeloServidor(true);
        fixture::MainDataModule m({QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("registers"), QStringLiteral("pension"),
                                      QStringLiteral("reconciliation"), QStringLiteral("chart"), QStringLiteral("procurement")},
            {QStringLiteral("pcasp")});
        m.base.insert(QStringLiteral("CADCLI"), {{QStringLiteral("MEXER"), QStringLiteral("2021")}, {QStringLiteral("EMPRESA"), 1}});
        const QDate data(2021, 5, 10);
        const QTime hora(14, 30);
        EnvioPendente e;
        e.entidade = 1;
        e.exercicio = 2021;
        for (int numlic = 1; numlic <= n; ++numlic) {
            m.base.insert(QStringLiteral("CADLIC"), {{QStringLiteral("NUMLIC"), numlic}, {QStringLiteral("ENVIOTCE"), QStringLiteral("S")},
                {QStringLiteral("DTENVIO_TCE"), data}, {QStringLiteral("LOTEENVIO_TCE"), Lote}});
            m.base.insert(QStringLiteral("CADLICITACAO"), {{QStringLiteral("NLICITACAO"), numlic}, {QStringLiteral("NUMLIC"), numlic},
                {QStringLiteral("ENVIOU_TCE"), QStringLiteral("S")}, {QStringLiteral("DTENVIO_TCE"), data},
                {QStringLiteral("LOTEENVIO_TCE"), Lote}});
            const QString chave = QString::number(numlic);
            for (const QString &tabela : {QStringLiteral("CADLIC"), QStringLiteral("CADLICITACAO")}) {
                const bool cadlic = tabela == QStringLiteral("CADLIC");
                e.marcas << linhaEnvio(tabela, QStringLiteral("NUMLIC"), chave,
                    cadlic ? QStringLiteral("ENVIOTCE") : QStringLiteral("ENVIOU_TCE"), QStringLiteral("S"));
                e.marcas << linhaEnvio(tabela, QStringLiteral("NUMLIC"), chave, QStringLiteral("DTENVIO_TCE"),
                    data.toString(QStringLiteral("dd.MM.yyyy")));
                e.marcas << linhaEnvio(tabela, QStringLiteral("NUMLIC"), chave, QStringLiteral("LOTEENVIO_TCE"),
                    QString::number(Lote));
            }
            m.base.insert(QStringLiteral("TRESKA4_ARQUIVOS"), {{QStringLiteral("CODIGO"), numlic},
                {QStringLiteral("TABELA"), tipo.copia}, {QStringLiteral("CHAVE"), chave},
                {QStringLiteral("DATA"), data}, {QStringLiteral("HORA"), hora}, {QStringLiteral("ARQUIVO"), conteudo}});
        }
        fixturePeloServidor(false);
        TDM &dm = m.mainModule(2021);
        const QString pasta = QDir(o.folder).filePath(QStringLiteral("envio%1").arg(n));
        QDir().mkpath(pasta);
        const QString destino = QDir(pasta).filePath(QStringLiteral("%1_LT%2.XML").arg(tipo.base).arg(Lote));
        QFile::remove(destino);
        qint64 tamanho = 0;
        Rodadas tempo;
        QList<double> rodadas;
        Custo gasto;
        emRodadas(o, [&](int rodada) {
            QFile::remove(destino);
            {
                ArquivoEnvio arquivo(destino, conteudo, e);
                tamanho = QFileInfo(arquivo.registro()).size();
                arquivo.mantem();
            }
            QStringList caixas;
            ScopedDialogAnswerer respostas([&caixas](const DialogRequest &r) {
                caixas << r.text;
                return int(Dlg::ResultOk);
            });
            const Custo antes = custo();
            const double t = seconds([&] { RecuperaEnviosPendentes(pasta, 1); });
            gasto = {custo().comandos - antes.comandos, custo().idas - antes.idas};
            if (!QFile::exists(destino))
                throw std::runtime_error("the file was not put in place: " + caixas.join(QStringLiteral(" | ")).toStdString());
            if (rodada == 0)
                return;
            tempo.soma(t);
            rodadas << t / n;
        });
        porLicitacao << rodadas;
        const qint64 copias = m.base.count(QStringLiteral("TRESKA4_ARQUIVOS"));
        std::printf("%d procurements (record %lld bytes, %.2f MiB): %s s, %s, %lld copies in the database\n", n,
            static_cast<long long>(tamanho), double(tamanho) / 1024 / 1024, qPrintable(tempo.texto()),
            qPrintable(gastoDe({}, gasto)), copias);
        std::fflush(stdout);
        (void)dm;
    }
    std::printf("peak memory %.0f MiB\n", peakMiB());
    Rodadas razao;
    for (qsizetype r = 0; r < porLicitacao.first().size(); ++r)
        razao.soma(porLicitacao.last()[r] / porLicitacao.first()[r]);
    imprimeRazao(QStringLiteral("time per procurement %1 / %2").arg(tamanhos.last()).arg(tamanhos.first()), razao);
}

} // namespace bench

// The settings checks of the start over a TRESKA.INI of many sections, one per client CNPJ with its
// output folders and codes, beside a PLAV.INI of the suite: the time per section at each size and, last,
// the ratio of the largest size's time per section to the smallest's (1 when the checks are linear), the
// median of the rounds after a warm-up round of every size. It reads no database: --server is refused.
#include "harness.h"

#include "shell/configuracao.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

void grava(const QString &arquivo, const QByteArray &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size())
        throw std::runtime_error("cannot write " + arquivo.toStdString());
}

// `secoes` client sections of eight settings each, after the program's own [PATH].
QByteArray treskaIni(int secoes)
{
    QByteArray t = "[PATH]\r\nXSDOFICIAL=C:\\Treska\\XSD\\\r\nNAMESPACE_TCE=http://www.tce.example.gov.br\r\n";
    for (int i = 0; i < secoes; ++i) {
        const QByteArray cnpj = QByteArray::number(10000000 + i).insert(2, '.').insert(6, '.') + "/0001-"
            + QByteArray::number(10 + i % 90);
        t += "\r\n[" + cnpj + "]\r\n";
        for (int ano = 2021; ano <= 2024; ++ano)
            t += "DIR" + QByteArray::number(ano) + "=C:\\Treska\\Arquivos\\" + cnpj + "\\" + QByteArray::number(ano)
                + "\\\r\n";
        t += "SIAFI_CODIGO=" + QByteArray(29, '0') + QByteArray::number(1000 + i % 9000) + "\r\n";
        t += "PORTAL=https://portal.example.gov.br/" + QByteArray::number(i) + "\r\n";
        t += "ENTIDADE=" + QByteArray::number(i % 50) + "\r\nULTIMO_MES=06\r\n";
    }
    return t;
}

} // namespace

void configuracao(const Options &o)
{
    const QList<int> tamanhos = o.sizes;
    qputenv("TRESKA_CONFIG_DIR", QFile::encodeName(o.folder));
    grava(QDir(o.folder).filePath(QStringLiteral("PLAV.INI")),
        "[PLAV]\r\nano=2024\r\nCAMINHO=C:\\Contab\\Bases\\\r\n[DIRETORIOS]\r\nB=C:\\Contab\\Bases\\\r\n"
        "TEMP=C:\\Temp\\\r\n");
    std::map<int, Rodadas> porSecao, porVerificacao;
    Rodadas razao;
    std::map<int, std::pair<qsizetype, int>> ultima; // the file's bytes and the checks of the last round
    emRodadas(o, [&](int rodada) {
        QList<double> desta;
        for (const int n : tamanhos) {
            const QByteArray texto = treskaIni(n);
            grava(QDir(o.folder).filePath(QStringLiteral("TRESKA.INI")), texto);
            // Repeated until the sum is long enough to time, so the small file is measured as well as the big.
            int vezes = 0;
            double total = 0;
            while (vezes < 3 || total < 1.0) {
                total += seconds([] {
                    if (ConfiguracaoLongaDemais())
                        throw std::runtime_error("a setting of the generated file was found too long");
                });
                ++vezes;
            }
            desta << total / vezes / n;
            ultima[n] = {texto.size(), vezes};
            if (rodada > 0) {
                porVerificacao[n].soma(total / vezes);
                porSecao[n].soma(total / vezes / n * 1e6);
            }
        }
        if (rodada > 0)
            razao.soma(desta.last() / desta.first());
    });
    for (const int n : tamanhos)
        std::printf("%d sections (%lld bytes): %s s per check (%d checks in the last round), %s us per section\n", n,
            static_cast<long long>(ultima[n].first), qPrintable(porVerificacao[n].texto(4)), ultima[n].second,
            qPrintable(porSecao[n].texto(2)));
    std::printf("peak memory %.0f MiB\n", peakMiB());
    imprimeRazao(QStringLiteral("time per section %1 / %2").arg(tamanhos.last()).arg(tamanhos.first()), razao);
}

} // namespace bench

// The settings checks of the start over a TRESKA.INI of many sections, one per client CNPJ with its
// output folders and codes, beside a PLAV.INI of the suite: the time per section at each size and, last,
// the ratio of the largest size's time per section to the smallest's (1 when the checks are linear).
#include "harness.h"

#include "shell/configuracao.h"

#include <QDir>
#include <QFile>

#include <cstdio>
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
    QList<double> porSecao;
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
        const double porVez = total / vezes;
        porSecao << porVez / n;
        std::printf("%d sections (%lld bytes): %.4f s per check (%d checks), %.2f us per section\n", n,
            static_cast<long long>(texto.size()), porVez, vezes, porVez / n * 1e6);
    }
    std::printf("peak memory %.0f MiB\n", peakMiB());
    std::printf("ratio time per section %d / %d: %.2f\n", tamanhos.last(), tamanhos.first(),
        porSecao.last() / porSecao.first());
}

} // namespace bench

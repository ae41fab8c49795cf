// A bounded fuzz run over the loader: sample files with bytes flipped, cut, duplicated or spliced are
// loaded again and again; the loader must never crash, never leave a transaction open, and either
// commit or leave the database as it was.
#include "cargatestbase.h"

#include "shell/tdm.h"

#include <QElapsedTimer>
#include <QFile>

#include <random>

namespace {

// The rounds are dealt to parallel shards; each shard has its own seed, so a failure names its shard
// and round and replays alone.
constexpr int Rodadas = 150;
constexpr int Fatias = 5;

struct FuzzCargaTest : CargaTest, testing::WithParamInterface<int>
{
};

QByteArray muta(QByteArray texto, std::mt19937 &gerador)
{
    std::uniform_int_distribution<int> tipo(0, 5);
    const auto posicao = [&] { return std::uniform_int_distribution<qsizetype>(0, std::max<qsizetype>(texto.size() - 1, 0))(gerador); };
    static const char *const pedacos[] = { "<", ">", "&", "</", "<gen:Numero>", "<Programa>x</Programa>", "\xE9", "]]>",
        "<ContasCorrentes>", "<MovimentoMensal>", "\"", "<!--", "&#0;", "<gen:Entidade>abc</gen:Entidade>" };
    const int vezes = std::uniform_int_distribution<int>(1, 4)(gerador);
    for (int i = 0; i < vezes && !texto.isEmpty(); ++i) {
        switch (tipo(gerador)) {
        case 0:
            texto[posicao()] = char(std::uniform_int_distribution<int>(0, 255)(gerador));
            break;
        case 1:
            texto.truncate(posicao());
            break;
        case 2: {
            const qsizetype p = posicao();
            texto.insert(p, texto.mid(posicao(), 200));
            break;
        }
        case 3:
            texto.remove(posicao(), std::uniform_int_distribution<int>(1, 80)(gerador));
            break;
        default:
            texto.insert(posicao(), pedacos[std::uniform_int_distribution<int>(0, std::size(pedacos) - 1)(gerador)]);
            break;
        }
    }
    return texto;
}

TEST_P(FuzzCargaTest, MutatedFilesNeverCrashNorHalfWriteTheDatabase)
{
    respostas[QString()] = Dlg::ResultYes;
    struct Amostra
    {
        QString arquivo;
        int tipo;
        int mes;
        const char *entidade;
    };
    const Amostra amostras[] = {
        { QStringLiteral(TRESKA_IMPORT_TEST_DATA "/correntes_2024_05.xml"), 2, 5, "5" },
        { QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/cadastros_normal.xml"), 0, 5, "1" },
        { QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/balancete_isolado.xml"), 1, 5, "1" },
    };
    const int fatia = GetParam();
    std::mt19937 gerador(20240531 + fatia);
    QElapsedTimer relogio;
    relogio.start();
    int feitas = 0;
    // Bounded by time as well as by count, so a slow machine still ends the run.
    for (int rodadas = fatia; rodadas < Rodadas && relogio.elapsed() < 20000; rodadas += Fatias) {
        const Amostra &a = amostras[rodadas % std::size(amostras)];
        QFile f(a.arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString arquivo = escreve(QStringLiteral("MAIO_%1.xml").arg(rodadas), muta(f.readAll(), gerador));
        const qint64 antes = linhasTotais();
        const qint64 descritores = base.count(QStringLiteral("DESCRITOR"));
        DialogService::clearHistory();
        const bool gravou = carrega(arquivo, a.tipo, a.mes, QString::fromLatin1(a.entidade));
        EXPECT_FALSE(DM->Conexao.inTransaction()) << rodadas;
        if (!gravou) {
            EXPECT_EQ(linhasTotais(), antes) << rodadas;
            EXPECT_FALSE(textos().isEmpty()) << rodadas;
        } else {
            EXPECT_GE(base.count(QStringLiteral("DESCRITOR")), descritores) << rodadas;
        }
        ++feitas;
    }
    EXPECT_GT(feitas, 2);
}

INSTANTIATE_TEST_SUITE_P(Fatias, FuzzCargaTest, testing::Range(0, Fatias));

} // namespace

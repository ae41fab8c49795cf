// Large and hostile files: a refused row deep in a large file names the row and stores nothing, a
// cancelled load stores nothing, and files with entities (external, undefined, expanding) or amounts
// the columns cannot hold are refused with a Portuguese message, nothing stored and nothing outside
// the file read.
#include "cargatestbase.h"

#include "shell/tdm.h"

#include <QFile>

namespace {

struct ArquivoGrandeTest : CargaTest
{
    QByteArray amostra()
    {
        QFile f(QStringLiteral(TRESKA_IMPORT_TEST_DATA "/correntes_2024_05.xml"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The sample's records `copias` times over; in copy `ruim` (from 0) the bank account is `conta`.
    QString grande(int copias, int ruim = -1, const QByteArray &conta = {})
    {
        const QByteArray texto = amostra();
        const qsizetype i = texto.indexOf("<ContasCorrentes>") + qsizetype(strlen("<ContasCorrentes>"));
        const qsizetype f = texto.indexOf("</ContasCorrentes>");
        const QByteArray corpo = texto.mid(i, f - i);
        QByteArray saida = texto.left(i);
        for (int c = 0; c < copias; ++c)
            saida += c == ruim ? QByteArray(corpo).replace("<ContaCorrente>56789<", "<ContaCorrente>" + conta + "<") : corpo;
        saida += texto.mid(f);
        return escreve(QStringLiteral("grande.xml"), saida);
    }
    qint64 bancarios() { return base.count(QStringLiteral("ADP_CCR_BANCARIO")); }
};

TEST_F(ArquivoGrandeTest, ARefusedRowDeepInALargeFileIsNamedAndNothingIsStored)
{
    // 2 000 copies of 36 records: the bank account of copy 1 500 is longer than its column.
    const int copias = 2000;
    const QString arquivo = grande(copias, 1500, QByteArray(40, '9'));
    EXPECT_FALSE(carrega(arquivo, 2, 5));
    const QString texto = textos().filter(QStringLiteral("Erro ao Gravar os Registros do XML!!!")).join(QLatin1Char('|'));
    // The bank record of copy 1 500 is the second record of that copy.
    const qint64 registrosPorCopia = [&] {
        DialogService::clearHistory();
        const QString um = grande(1);
        EXPECT_TRUE(carrega(um, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
        return linhasTotais() - 1; // less the descriptor row
    }();
    EXPECT_TRUE(texto.contains(QStringLiteral("Nada foi gravado."))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("registro DomicilioBancario nº %1 (linha ").arg(1500 * registrosPorCopia + 2)))
        << texto.toStdString();
    // Only the one-copy load just made is there.
    EXPECT_EQ(bancarios(), 1);
    EXPECT_FALSE(DM->Conexao.inTransaction());
}

TEST_F(ArquivoGrandeTest, ALargeFileLoadsWhole)
{
    ASSERT_TRUE(carrega(grande(1000), 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(bancarios(), 1000);
    EXPECT_EQ(base.count(QStringLiteral("ADP_CCR_PAGEMPENHO"), QStringLiteral("DATAPAGAMENTO = '2024-05-20'")), 1000);
}

TEST_F(ArquivoGrandeTest, ACancelledLoadStoresNothingAndKeepsTheEarlierLoad)
{
    ASSERT_TRUE(carrega(grande(1), 2, 5));
    const qint64 antes = linhasTotais();
    DialogService::clearHistory();
    // Cancelar once the walk has begun: the month was cleared and rows were sent inside the transaction.
    bool andando = false;
    int avisos = 0;
    dm().aguarde = [&](const QString &t) { andando = andando || t == QStringLiteral("Carregando XML..."); };
    dm().progresso = [&](int) {
        if (andando && ++avisos == 2)
            dm().cancelar = true;
    };
    EXPECT_FALSE(carrega(grande(3000), 2, 5));
    dm().aguarde = nullptr;
    dm().progresso = nullptr;
    EXPECT_GE(avisos, 2);
    EXPECT_TRUE(mostrou(QStringLiteral("Operação Cancelada pelo usuário!!!\rNada foi gravado."))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(linhasTotais(), antes);
    EXPECT_EQ(bancarios(), 1);
    EXPECT_FALSE(DM->Conexao.inTransaction());
}

TEST_F(ArquivoGrandeTest, HostileFilesAreRefusedInPortugueseAndNothingIsStored)
{
    // A file outside that an external entity or DTD would read: its text must never come back.
    const QString segredo = escreve(QStringLiteral("segredo.txt"), "SEGREDO-DE-FORA");
    const QString dtd = escreve(QStringLiteral("fora.dtd"), "<!ENTITY ext SYSTEM \"segredo.txt\">");
    const QByteArray texto = amostra();
    const auto comDoctype = [&](const QByteArray &doctype, const QByteArray &de, const QByteArray &para) {
        QByteArray t = texto;
        t.replace(de, para);
        return t.replace("<DetalheMovimentoMensal", doctype + "\n<DetalheMovimentoMensal");
    };
    QByteArray bomba = "<!DOCTYPE DetalheMovimentoMensal [\n<!ENTITY a0 \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n";
    for (int i = 1; i < 12; ++i)
        bomba += QStringLiteral("<!ENTITY a%1 \"%2\">\n")
                     .arg(i)
                     .arg(QString(QStringLiteral("&a%1;").arg(i - 1)).repeated(10))
                     .toLatin1();
    bomba += "]>";
    // An external entity declared in the file is never read: its reference stays unexpanded, so the
    // element is no text element and the load goes on without its value.
    {
        const QString arquivo = escreve(QStringLiteral("externa.xml"),
            comDoctype("<!DOCTYPE DetalheMovimentoMensal [<!ENTITY ext SYSTEM \"" + QFile::encodeName(segredo) + "\">]>",
                "<Agencia>0123<", "<Agencia>&ext;<"));
        ASSERT_TRUE(carrega(arquivo, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(base.count(QStringLiteral("ADP_CCR_BANCARIO"), QStringLiteral("CODIGOAGENCIA IS NULL")), 1);
        EXPECT_EQ(base.count(QStringLiteral("ADP_CCR_BANCARIO"), QStringLiteral("CODIGOAGENCIA LIKE '%SEGREDO%'")), 0);
        ASSERT_TRUE(exclui(2, 5));
    }
    struct Caso
    {
        const char *nome;
        QByteArray texto;
        const char *mensagem;
    };
    const Caso casos[] = {
        { "dtd externa",
            comDoctype("<!DOCTYPE DetalheMovimentoMensal SYSTEM \"" + QFile::encodeName(dtd) + "\">", "<Agencia>0123<",
                "<Agencia>&ext;<"),
            "A entidade 'ext' não está definida. (Entity 'ext' not defined)" },
        { "entidade indefinida", QByteArray(texto).replace("<Agencia>0123<", "<Agencia>&nada;<"),
            "A entidade 'nada' não está definida. (Entity 'nada' not defined)" },
        { "bomba", comDoctype(bomba, "<Agencia>0123<", "<Agencia>&a11;<"),
            "Referência de entidade em laço ou expansão excessiva de entidades (recusada). (Detected an entity reference loop)" },
        { "valor com vírgula", QByteArray(texto).replace("<SaldoInicial>100.00<", "<SaldoInicial>1.234,56<"),
            "Nada foi gravado.\rregistro DisponibilidadeFinanceira nº 1 (linha 17): '1.234,56' não é um valor numérico válido" },
        { "valor com expoente", QByteArray(texto).replace("<SaldoInicial>100.00<", "<SaldoInicial>1E300<"),
            "registro DisponibilidadeFinanceira nº 1" },
        { "valor de 26 dígitos",
            QByteArray(texto).replace("<SaldoInicial>100.00<", "<SaldoInicial>12345678901234567890123456<"),
            "registro DisponibilidadeFinanceira nº 1" },
    };
    for (const Caso &c : casos) {
        DialogService::clearHistory();
        const QString arquivo = escreve(QString::fromUtf8(c.nome) + QStringLiteral(".xml"), c.texto);
        EXPECT_FALSE(carrega(arquivo, 2, 5)) << c.nome;
        const QString todos = textos().join(QLatin1Char('|'));
        EXPECT_TRUE(todos.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << todos.toStdString();
        EXPECT_FALSE(todos.contains(QStringLiteral("SEGREDO"))) << c.nome;
        EXPECT_FALSE(dm().detalhe.contains(QStringLiteral("SEGREDO"))) << c.nome;
        EXPECT_EQ(linhasTotais(), 0) << c.nome << ": " << todos.toStdString();
        EXPECT_FALSE(DM->Conexao.inTransaction()) << c.nome;
    }
}

} // namespace

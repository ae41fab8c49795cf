// Large and hostile files: a refused row deep in a large file names the row and stores nothing, a
// cancelled load stores nothing, and files with a document type, undefined entities, dates that are
// none or amounts the court's format does not hold are refused with a Portuguese message, nothing
// stored, nothing outside the file read and the user's file unchanged.
#include "cargatestbase.h"

#include "shell/tdm.h"
#include "support/comandoativo.h"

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
    // 2 000 copies of 36 records: the database refuses the bank account of copy 1 500.
    recusaContaBancaria(QStringLiteral("99999"));
    const int copias = 2000;
    const QString arquivo = grande(copias, 1500, "99999");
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

// Cancelar pressed in the validation, among the month's deletes or in the walk (once, or again after
// a "Não"): "Cancelar?" is asked once per press, as the monthly run does, and waits with no read-write
// transaction of the station open, as another attachment sees it. "Sim" stops the load with the earlier
// one kept; "Não" gives the rows, log and detail an uninterrupted load gives, each once.
TEST_F(ArquivoGrandeTest, CancelAsksWithNoTransactionOpenAndSimOrNaoKeepTheirOutcome)
{
    db::Connection outra;
    outra.open(base.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword());
    // The month's rows of every table the load writes, their generated keys left out.
    const auto linhas = [&] {
        QStringList r;
        QStringList tabelas { QStringLiteral("DESCRITOR") };
        for (const auto &t : carga::TiposCorrentes())
            tabelas << QString::fromLatin1(t.tabela);
        for (const QString &t : std::as_const(tabelas)) {
            db::Query q(base.connection(), QStringLiteral("SELECT * FROM %1").arg(t));
            for (q.open(); !q.eof(); q.next()) {
                QStringList valores { t };
                const QList<db::FieldDef> campos = q.fieldDefs();
                for (int i = 0; i < campos.size(); ++i)
                    if (campos.at(i).name != QLatin1String("CODIGO"))
                        valores << q.field(i).asString();
                r << valores.join(QLatin1Char('|'));
            }
        }
        r.sort();
        return r;
    };
    static QStringList registro;
    const auto carregaRegistrando = [&](const QString &arquivo) {
        registro.clear();
        const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
            if (c.category && QByteArray(c.category) == "treska.banco")
                registro << m;
        });
        const bool carregou = carrega(arquivo, 2, 5);
        qInstallMessageHandler(anterior);
        return carregou;
    };
    ASSERT_TRUE(carregaRegistrando(grande(1500))) << textos().join(QLatin1Char('|')).toStdString();
    const QStringList inteira = linhas();
    const QStringList registroInteiro = registro;
    const QString detalheInteiro = dm().detalhe;
    // The whole walk's record, whatever fields it comes to hold.
    const carga::EstadoPercurso estadoInteiro = dm().estadoPercurso();
    ASSERT_EQ(base.count(QStringLiteral("ADP_CCR_BANCARIO")), 1500);

    enum class Quando { Validacao, Exclusoes, Percurso, PercursoDuasVezes };
    const struct
    {
        const char *nome;
        Quando quando;
        int apertos; // presses a "Não" answers
    } casos[] = {
        { "validação", Quando::Validacao, 1 },
        { "exclusões do mês", Quando::Exclusoes, 1 },
        { "percurso", Quando::Percurso, 1 },
        { "percurso, duas vezes", Quando::PercursoDuasVezes, 2 },
    };
    for (const auto &c : casos) {
        for (const int resposta : { int(Dlg::ResultYes), int(Dlg::ResultNo) }) {
            const bool sim = resposta == int(Dlg::ResultYes);
            SCOPED_TRACE(std::string(c.nome) + (sim ? " / Sim" : " / Não"));
            ASSERT_TRUE(carrega(grande(1), 2, 5));
            const QStringList anterior = linhas();
            DialogService::clearHistory();
            QStringList abertas;
            const ScopedDialogAnswerer responde([&](const DialogRequest &r) {
                if (r.text != QStringLiteral("Cancelar?"))
                    return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
                abertas += fixture::TransacoesDeEscrita(outra);
                return resposta;
            });
            bool andando = false;
            bool apertou = false;
            int avisos = 0;
            const QString passo = c.quando == Quando::Validacao ? QStringLiteral("Validando...")
                                                                : QStringLiteral("Verificando Arquivo...");
            dm().aguarde = [&](const QString &t) {
                andando = andando || t == QStringLiteral("Carregando XML...");
                if (!apertou && t == passo && (c.quando == Quando::Validacao || c.quando == Quando::Exclusoes)) {
                    apertou = true;
                    dm().cancelar = true;
                }
            };
            // In the walk: once the file is being read (the month's deletes show the bar at 0).
            dm().progresso = [&](int porcento) {
                if (!andando || porcento == 0 || (c.quando != Quando::Percurso && c.quando != Quando::PercursoDuasVezes))
                    return;
                ++avisos;
                if (avisos == 1 || (c.quando == Quando::PercursoDuasVezes && avisos == 2))
                    dm().cancelar = true;
            };
            const bool carregou = carregaRegistrando(grande(1500));
            dm().aguarde = nullptr;
            dm().progresso = nullptr;
            const QString vistos = textos().join(QLatin1Char('|'));
            EXPECT_TRUE(c.quando == Quando::Validacao || c.quando == Quando::Exclusoes ? apertou : avisos >= (sim ? 1 : c.apertos));
            EXPECT_EQ(carregou, !sim) << vistos.toStdString();
            EXPECT_EQ(textos().count(QStringLiteral("Cancelar?")), sim ? 1 : c.apertos) << vistos.toStdString();
            EXPECT_TRUE(abertas.isEmpty()) << abertas.join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(mostrou(QStringLiteral("Operação Cancelada pelo usuário!!!\rNada foi gravado.")), sim);
            EXPECT_EQ(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!")), !sim);
            if (sim) {
                EXPECT_TRUE(linhas() == anterior) << linhas().size() << " linhas, antes " << anterior.size();
            } else {
                EXPECT_EQ(textos().count(QStringLiteral("Registros do XML Gravados com Sucesso!!!")), 1);
                EXPECT_TRUE(linhas() == inteira) << linhas().size() << " linhas, sem cancelar " << inteira.size();
                EXPECT_EQ(registro, registroInteiro);
                EXPECT_EQ(dm().detalhe, detalheInteiro);
                EXPECT_TRUE(dm().estadoPercurso() == estadoInteiro) << "the walk's state is not an uninterrupted load's";
            }
            EXPECT_FALSE(DM->Conexao.inTransaction());
        }
    }
}

// A row refused among an incorporated entity's sources and categories is logged and the walk goes on to
// fail at its end: after a Cancelar answered "Não" in the walk, the refusal is logged and told once, as
// without the Cancelar.
TEST_F(ArquivoGrandeTest, ANaoToCancelLogsARefusalOnce)
{
    db::Query(base.connection(), "ALTER TABLE MSC_DEPARA_CATEC ADD CONSTRAINT CK_TESTE_CATEC CHECK (CATEC <> '3.3.90.30.00')").exec();
    static QStringList registro;
    const auto carregaRegistrando = [&] {
        QFile f(grande(1500));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString arquivo = escreve(QStringLiteral("incorporada.xml"), f.readAll().replace(">20<", ">30<"));
        registro.clear();
        DialogService::clearHistory();
        const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &c, const QString &m) {
            if (c.category && QByteArray(c.category) == "treska.banco")
                registro << m;
        });
        const bool carregou = carrega(arquivo, 2, 5, QStringLiteral("6"));
        qInstallMessageHandler(anterior);
        return carregou;
    };
    ASSERT_FALSE(carregaRegistrando());
    const QStringList registroInteiro = registro;
    const QStringList caixasInteiras = textos();
    const QString detalheInteiro = dm().detalhe;
    const carga::EstadoPercurso estadoInteiro = dm().estadoPercurso();
    ASSERT_EQ(registroInteiro.size(), 1) << registroInteiro.join(QLatin1Char('|')).toStdString();

    respostas[QStringLiteral("Cancelar?")] = Dlg::ResultNo;
    bool andando = false;
    int avisos = 0;
    dm().aguarde = [&](const QString &t) { andando = andando || t == QStringLiteral("Carregando XML..."); };
    // Once the file is being read, past the first record of its first copy (the refused one).
    dm().progresso = [&](int porcento) {
        if (andando && porcento > 0 && ++avisos == 1)
            dm().cancelar = true;
    };
    EXPECT_FALSE(carregaRegistrando());
    EXPECT_GE(avisos, 1);
    dm().aguarde = nullptr;
    dm().progresso = nullptr;
    respostas.erase(QStringLiteral("Cancelar?"));
    QStringList caixas = textos();
    EXPECT_EQ(caixas.removeAll(QStringLiteral("Cancelar?")), 1);
    EXPECT_EQ(caixas, caixasInteiras);
    EXPECT_EQ(registro, registroInteiro);
    EXPECT_EQ(dm().detalhe, detalheInteiro);
    EXPECT_TRUE(dm().estadoPercurso() == estadoInteiro) << "the walk's state is not an uninterrupted load's";
    EXPECT_EQ(linhasTotais(), 0);
}

// Cancelar is heard in every step of a load before the next one begins: the cleaning of the copy, its
// validation and the clearing of the month (the walk: ACancelledLoadStoresNothingAndKeepsTheEarlierLoad).
TEST_F(ArquivoGrandeTest, ACancelIsHeardInEveryStep)
{
    ASSERT_TRUE(carrega(grande(1), 2, 5));
    const qint64 antes = linhasTotais();
    const QString arquivo = grande(2000);
    const std::pair<QString, QString> passos[] = {
        { QStringLiteral("Carregando Arquivo..."), QStringLiteral("Validando...") },
        { QStringLiteral("Validando..."), QStringLiteral("Carregando XML...") },
        { QStringLiteral("Verificando Arquivo..."), QStringLiteral("Verificando Ano Exercício...") },
    };
    for (const auto &[passo, seguinte] : passos) {
        DialogService::clearHistory();
        QStringList vistos;
        dm().aguarde = [&, passo = passo](const QString &t) {
            vistos << t;
            if (t == passo)
                dm().cancelar = true;
        };
        EXPECT_FALSE(carrega(arquivo, 2, 5)) << passo.toStdString();
        dm().aguarde = nullptr;
        EXPECT_TRUE(mostrou(QStringLiteral("Operação Cancelada pelo usuário!!!"))) << passo.toStdString();
        EXPECT_TRUE(vistos.contains(passo)) << passo.toStdString();
        EXPECT_FALSE(vistos.contains(seguinte)) << passo.toStdString();
        EXPECT_EQ(linhasTotais(), antes) << passo.toStdString();
        EXPECT_FALSE(DM->Conexao.inTransaction());
    }
}

TEST_F(ArquivoGrandeTest, HostileFilesAreRefusedInPortugueseAndNothingIsStored)
{
    // A file outside that an external entity or DTD would read: its text must never come back.
    const QString segredo = escreve(QStringLiteral("segredo.txt"), "SEGREDO-DE-FORA");
    const QString dtd = escreve(QStringLiteral("fora.dtd"), "<!ENTITY ext SYSTEM \"segredo.txt\">");
    const QByteArray texto = amostra();
    const auto troca = [&](const QByteArray &de, const QByteArray &para) { return QByteArray(texto).replace(de, para); };
    const auto comDoctype = [&](const QByteArray &doctype, const QByteArray &de, const QByteArray &para) {
        return troca(de, para).replace("<DetalheMovimentoMensal", doctype + "\n<DetalheMovimentoMensal");
    };
    QByteArray bomba = "<!DOCTYPE DetalheMovimentoMensal [\n<!ENTITY a0 \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n";
    for (int i = 1; i < 12; ++i)
        bomba += QStringLiteral("<!ENTITY a%1 \"%2\">\n")
                     .arg(i)
                     .arg(QString(QStringLiteral("&a%1;").arg(i - 1)).repeated(10))
                     .toLatin1();
    bomba += "]>";
    // One entity of 50 000 characters referenced 20 000 times: quadratic, under every expansion limit.
    const QByteArray quadratica = "<!DOCTYPE DetalheMovimentoMensal [<!ENTITY e \"" + QByteArray(50000, 'x') + "\">]>";
    const QByteArray referencias = QByteArray("&e;").repeated(20000);
    const QString doctype = QStringLiteral("traz uma declaração de tipo de documento (DOCTYPE)");
    const QString gravar = QStringLiteral("Erro ao Gravar os Registros do XML!!!\rNada foi gravado.\r");
    struct Caso
    {
        const char *nome;
        QByteArray texto;
        QString mensagem;
    };
    const Caso casos[] = {
        { "entidade interna", comDoctype("<!DOCTYPE DetalheMovimentoMensal [<!ENTITY x \"9\">]>", "<Agencia>0123<",
                                  "<Agencia>&x;<"),
            doctype },
        { "entidade externa",
            comDoctype("<!DOCTYPE DetalheMovimentoMensal [<!ENTITY ext SYSTEM \"" + QFile::encodeName(segredo) + "\">]>",
                "<Agencia>0123<", "<Agencia>&ext;<"),
            doctype },
        { "dtd externa",
            comDoctype("<!DOCTYPE DetalheMovimentoMensal SYSTEM \"" + QFile::encodeName(dtd) + "\">", "<Agencia>0123<",
                "<Agencia>&ext;<"),
            doctype },
        { "bomba", comDoctype(bomba, "<Agencia>0123<", "<Agencia>&a11;<"), doctype },
        { "quadratica", comDoctype(quadratica, "<Agencia>0123<", "<Agencia>" + referencias + "<"), doctype },
        { "doctype depois de comentario", comDoctype("<!-- > -->\n<?pi ?>\n<!DOCTYPE DetalheMovimentoMensal>", "", ""),
            doctype },
        { "entidade indefinida", troca("<Agencia>0123<", "<Agencia>&nada;<"),
            QStringLiteral("A entidade 'nada' não está definida.") },
        { "valor com vírgula", troca("<SaldoInicial>100.00<", "<SaldoInicial>1.234,56<"),
            gravar + QStringLiteral("registro DisponibilidadeFinanceira nº 1 (linha 17): '1.234,56' não é um valor numérico válido") },
        { "valor com expoente", troca("<SaldoInicial>100.00<", "<SaldoInicial>1E300<"),
            QStringLiteral("registro DisponibilidadeFinanceira nº 1") },
        { "valor de 26 dígitos", troca("<SaldoInicial>100.00<", "<SaldoInicial>12345678901234567890123456<"),
            QStringLiteral("registro DisponibilidadeFinanceira nº 1") },
        { "três casas decimais", troca("<SaldoInicial>100.00<", "<SaldoInicial>100.005<"),
            gravar + QStringLiteral("registro DisponibilidadeFinanceira nº 1 (linha 17): campo SaldoInicial (linha 23): o "
                                    "valor '100.005' tem 3 casas decimais; o formato do tribunal admite duas") },
        { "movimento com quatro casas", troca("<MovimentoDebito>20.00<", "<MovimentoDebito>20.0001<"),
            QStringLiteral("campo MovimentoDebito (linha ") },
        { "dia que não existe", troca("<DataPagamento>2024-05-20<", "<DataPagamento>2024-02-31<"),
            QStringLiteral("registro PagamentoEmpenho nº ") },
        { "data no formato brasileiro", troca("<DataPagamento>2024-05-20<", "<DataPagamento>20/05/2024<"),
            QStringLiteral("campo DataPagamento (linha 179): '20/05/2024' não é uma data válida no formato AAAA-MM-DD") },
        { "data zerada", troca("<DataEmissao>2024-05-10<", "<DataEmissao>0000-00-00<"),
            QStringLiteral("campo DataEmissao (linha 113): '0000-00-00' não é uma data válida") },
        { "mês treze", troca("<DataPublicacaoAto>2024-05-03<", "<DataPublicacaoAto>2024-13-03<"),
            QStringLiteral("campo DataPublicacaoAto (linha 142): '2024-13-03' não é uma data válida") },
    };
    for (const Caso &c : casos) {
        DialogService::clearHistory();
        const QString arquivo = escreve(QString::fromUtf8(c.nome) + QStringLiteral(".xml"), c.texto);
        EXPECT_FALSE(carrega(arquivo, 2, 5)) << c.nome;
        const QString todos = textos().join(QLatin1Char('|'));
        EXPECT_TRUE(todos.contains(c.mensagem)) << c.nome << ": " << todos.toStdString();
        EXPECT_FALSE(todos.contains(QStringLiteral("SEGREDO"))) << c.nome;
        EXPECT_FALSE(todos.contains(QStringLiteral("not defined"))) << c.nome;
        EXPECT_FALSE(dm().detalhe.contains(QStringLiteral("SEGREDO"))) << c.nome;
        EXPECT_EQ(linhasTotais(), 0) << c.nome << ": " << todos.toStdString();
        EXPECT_FALSE(DM->Conexao.inTransaction()) << c.nome;
        // The user's file is never rewritten.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.texto) << c.nome;
    }
    // The same values in their right form load.
    ASSERT_TRUE(carrega(escreve(QStringLiteral("bom.xml"), troca("<SaldoInicial>100.00<", "<SaldoInicial>100.5<")), 2, 5))
        << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.count(QStringLiteral("ADP_CCR_DISPONIBILIDADE"), QStringLiteral("SALDOINICIAL = 100.5")), 2);
}

// Registers and trial-balance rows meet the same checks of dates and amounts.
TEST_F(ArquivoGrandeTest, RegisterDatesAndTrialBalanceAmountsAreCheckedToo)
{
    struct Caso
    {
        const char *amostra;
        const char *nome;
        int tipo;
        const char *de;
        const char *para;
        const char *mensagem;
    };
    const Caso casos[] = {
        { "gerador/cadastros_normal.xml", "CADASTROS_MAIO_A.xml", 0, "<DataAssinatura>2024-05-02<",
            "<DataAssinatura>2024-02-30<", "campo DataAssinatura (linha 191): '2024-02-30' não é uma data válida" },
        { "gerador/balancete_isolado.xml", "BAL_MAIO.xml", 1, "<SaldoInicial>1500.00<", "<SaldoInicial>1500.001<",
            "campo SaldoInicial (linha 38): o valor '1500.001' tem 3 casas decimais" },
    };
    for (const Caso &c : casos) {
        DialogService::clearHistory();
        const QString arquivo = copia(QString::fromLatin1(c.amostra), QString::fromLatin1(c.nome),
            { { QString::fromLatin1(c.de), QString::fromLatin1(c.para) } });
        EXPECT_FALSE(carrega(arquivo, c.tipo, 5, QStringLiteral("1"))) << c.nome;
        const QString todos = textos().join(QLatin1Char('|'));
        EXPECT_TRUE(todos.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << todos.toStdString();
        EXPECT_EQ(linhasTotais(), 0) << c.nome;
    }
}

} // namespace

// The annual balance file from the fixture year: golden files of an isolated, a grouped and a joint
// package, and the ways a run must not end as a success or lose the previous file.
#include "contasanuaistest.h"

#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/trataerrobanco.h"
#include "support/pastasomenteleitura.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <memory>

namespace {

using BalancosTest = ContasAnuaisTest;

TEST_F(BalancosTest, IsolatedPackageOfTheYear)
{
    exercicio2021();
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    expectGolden(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Arquivos gerados com sucesso!"));
    EXPECT_TRUE(saida.memo().isEmpty()) << saida.memo().join(u'\n').toStdString();
    const QStringList d = descricoes();
    ASSERT_GE(d.size(), 4);
    EXPECT_EQ(d.at(0), QStringLiteral("Descritor"));
    EXPECT_EQ(d.at(1), QStringLiteral("Entidade: PREFEITURA"));
    // The log shows the amount in the Brazilian form, the file with a point.
    EXPECT_TRUE(d.contains(QStringLiteral("      Total Ativo Permanente.............: ") + FormataValorBR(1234.5)))
        << d.join(u'\n').toStdString();
    EXPECT_TRUE(d.contains(QStringLiteral("      Resultado Econômico................: ") + FormataValorBR(150)));
    // The print set groups the lines under the entity heading; the descriptor is not printed.
    const QStringList impressas = run.LinhasImpressao();
    ASSERT_FALSE(impressas.isEmpty());
    EXPECT_EQ(impressas.first(), QStringLiteral("Entidade: PREFEITURA"));
    EXPECT_EQ(impressas.at(1), QStringLiteral("BALANÇO ORÇAMENTÁRIO"));
    EXPECT_FALSE(impressas.contains(QStringLiteral("Descritor")));
}

TEST_F(BalancosTest, CommaDecimalSettingsKeepTheFileAndABrazilianLog)
{
    exercicio2021();
    FormatSettings &f = FormatSettings::global();
    const QChar decimal = f.decimalSeparator(), milhar = f.thousandSeparator();
    const QLocale local = QLocale();
    f.setDecimalSeparator(u',');
    f.setThousandSeparator(u'.');
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    f.setDecimalSeparator(decimal);
    f.setThousandSeparator(milhar);
    QLocale::setDefault(local);
    expectGolden(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"));
    EXPECT_TRUE(descricoes().contains(QStringLiteral("      Total Ativo Permanente.............: 1.234,50")));
}

TEST_F(BalancosTest, GroupedIsolatedPackageIsOneBlockOverItsEntities)
{
    exercicio2021();
    base.connection().exec(QStringLiteral("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'"));
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET CODTRESKA = 10 WHERE EMPRESA = 2"));
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    expectGolden(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"), QStringLiteral("TRESKA_BALANCO_ISOLADO_2021_AGRUPADO.XML"));
    EXPECT_TRUE(descricoes().contains(QStringLiteral("Entidade(s): PREFEITURA e INSTITUTO")));
    EXPECT_TRUE(descricoes().contains(QStringLiteral("      Saldo do Exercício Anterior.........: ") + FormataValorBR(1070)));
}

TEST_F(BalancosTest, JointPackageHasOneBlockPerEntity)
{
    exercicio2021();
    executa(1, QString(), {ItemAnual::Balancos});
    expectGolden(QStringLiteral("TRESKA_BALANCO_CONJUNTO_2021.XML"));
    EXPECT_EQ(descricoes().filter(QStringLiteral("Entidade: ")).size(), 3);
}

TEST_F(BalancosTest, JointGroupedPackageReportsEachCourtCodeOnce)
{
    exercicio2021();
    base.connection().exec(QStringLiteral("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'"));
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET CODTRESKA = 10 WHERE EMPRESA = 2"));
    base.insert("TABEMPRESA", {{"EMPRESA", 4}, {"NOME", "FUNDAÇÃO"}, {"CODTRESKA", 11}});
    executa(1, QString(), {ItemAnual::Balancos});
    // The prefecture's group (1 and 2) and the chamber's (3 and 4), each once, under the client's row.
    EXPECT_EQ(descricoes().filter(QStringLiteral("Entidade: ")),
        (QStringList{QStringLiteral("Entidade: PREFEITURA"), QStringLiteral("Entidade: CÂMARA")}));
    EXPECT_TRUE(descricoes().contains(QStringLiteral("      Saldo do Exercício Anterior.........: ") + FormataValorBR(1070)));
}

// The end box claims files only when the run wrote one: the balances alone write nothing, with the
// map of debts the map is written.
TEST_F(BalancosTest, AYearWithoutItsClosingIsAFailedRunAndKeepsThePreviousFile)
{
    lanca(1, "111110100", 1000, 0, 1, QDate(2021, 1, 1));
    lanca(1, "237110100", 0, 0, 32, QDate(2021, 12, 31)); // a partial closing is not the closing
    const struct
    {
        const char *nome;
        bool comMapa;
        const char *fim;
        int gravados;
    } casos[] = {
        { "the balances alone", false,
            "Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!", 0 },
        { "with the map of debts", true, "Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!",
            1 },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile antigo(arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML")));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("anterior");
        antigo.close();
        DialogService::clearHistory();
        if (c.comMapa)
            executa(0, QStringLiteral("1"), { ItemAnual::Balancos, ItemAnual::Precatorios });
        else
            executa(0, QStringLiteral("1"), { ItemAnual::Balancos });
        EXPECT_TRUE(caixas().contains(QStringLiteral("Diário não Finalizado em 31/12/2021!!!")));
        EXPECT_EQ(ultimaCaixa(), QString::fromUtf8(c.fim));
        EXPECT_FALSE(caixas().join(u'|').contains(QStringLiteral("com sucesso")));
        EXPECT_TRUE(saida.memo().contains(QStringLiteral("Diário não Finalizado em 31/12/2021!!!")));
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), QByteArray("anterior"));
        // The files in the folder: the old balance, and the map when it was asked for.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 1 + c.gravados);
    }
}

TEST_F(BalancosTest, CancellingLeavesThePreviousFileInPlace)
{
    exercicio2021();
    QFile antigo(arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    // The cancel button is pressed once the financial block has begun: the events the run lets
    // through reach this watcher as they reach the button.
    struct Vigia : QObject
    {
        TExecucaoAnual &r;
        const SaidaGeracao &s;
        Vigia(TExecucaoAnual &run, const SaidaGeracao &saidaRun) : r(run), s(saidaRun) { startTimer(0); }
        void timerEvent(QTimerEvent *) override
        {
            for (const ArquivoGerado &a : s.arquivos())
                if (a.descricao == QStringLiteral("BALANÇO FINANCEIRO"))
                    r.Tag = 1;
        }
    } vigia(run, saida);
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    // The request is asked about once, where the run would stop.
    EXPECT_EQ(caixas().count(QStringLiteral("Cancelar?")), 1) << caixas().join(u'|').toStdString();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Operação Cancelada!!!\r\rNenhum arquivo foi gerado."));
    EXPECT_FALSE(caixas().contains(QStringLiteral("Arquivos gerados com sucesso!")));
    EXPECT_FALSE(descricoes().contains(QStringLiteral("BALANÇO PATRIMONIAL")));
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("anterior"));
    EXPECT_EQ(run.Tag, 0);
}

// A name of its own (a folder in its place) ends only its document: the court-ordered debts are written.
TEST_F(BalancosTest, AFileThatCannotBeWrittenEndsOnlyItsDocumentWithItsFileError)
{
    exercicio2021();
    // A folder in the file's place: the new file cannot take it.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML")));
    bool gerando = true;
    run.mostraGerando = [&](bool g) { gerando = g; };
    // A file error, told by the run with the file and the reason; nothing reaches the database handler.
    EXPECT_NO_THROW(executa(0, QStringLiteral("1"), {ItemAnual::Balancos, ItemAnual::Precatorios}));
    EXPECT_EQ(caixas(),
        QStringList{QStringLiteral("Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!\r\r"
                                   "Não foi possível criar o arquivo \"%1\": o nome é de uma pasta.")
                        .arg(arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML")))});
    EXPECT_FALSE(gerando) << "the generate button comes back";
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML"))));
}

// A full output folder (the file taken only by the full device) or a read-only one: one box, none of
// the database's, and the previous file as it was; a full disk names the folder and what to do and stops
// the run before the court-ordered debts, which a refused permission lets meet the folder in turn.
TEST_F(BalancosTest, AFullOrReadOnlyFolderIsOneFileErrorOfTheRun)
{
    exercicio2021();
    const QString balanco = arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"));
    const struct
    {
        const char *caso;
        bool somenteLeitura;
        QString motivo; // the one box
    } casos[] = {
        {"full", false,
            QStringLiteral("Não foi possível gravar os arquivos: sem espaço em disco na pasta %1.\rLibere espaço no disco, "
                           "ou escolha outra pasta de saída em \"Configurações\", e gere os arquivos novamente.\r\r"
                           "Nenhum arquivo foi gerado.\r\rNão gerados nesta geração: MAPA DE PRECATORIOS.\r"
                           "Não foi possível criar o arquivo \"%2\": sem espaço em disco.")
                .arg(pasta.path(), balanco)},
        {"read-only", true,
            QStringLiteral("Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!\r\r"
                           "Não foi possível criar o arquivo \"%1\": sem permissão de gravação.\r"
                           "Não foi possível criar o arquivo \"%2\": sem permissão de gravação.")
                .arg(balanco, arquivo(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML")))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(balanco);
        if (c.somenteLeitura) {
            QFile anterior(balanco);
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
            anterior.write("anterior");
        } else {
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), balanco));
        }
        DialogService::clearHistory();
        {
            std::unique_ptr<fixture::PastaSomenteLeitura> trava;
            if (c.somenteLeitura) {
                trava = std::make_unique<fixture::PastaSomenteLeitura>(pasta.path());
                // The last case: nothing after it is skipped.
                if (!trava->ok())
                    GTEST_SKIP() << "the folder cannot be made read-only here";
            }
            EXPECT_NO_THROW(executa(0, QStringLiteral("1"), {ItemAnual::Balancos, ItemAnual::Precatorios}));
        }
        EXPECT_EQ(caixas(), QStringList{c.motivo});
        for (const DialogRequest &r : DialogService::history())
            EXPECT_NE(r.caption, TituloErroBanco());
        EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML"))));
        if (c.somenteLeitura) {
            QFile anterior(balanco);
            ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
            EXPECT_EQ(anterior.readAll(), QByteArray("anterior"));
        }
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML")});
    }
}

TEST_F(BalancosTest, ChecksBeforeTheRunEndItWithTheirMessage)
{
    exercicio2021();
    const struct
    {
        int tipo;
        const char *entidade;
        std::initializer_list<int> itens;
        const char *mensagem;
    } casos[] = {
        {-1, "1", {ItemAnual::Balancos}, "Selecione o tipo de pacote a ser gerado!!!"},
        {0, "", {ItemAnual::Balancos}, "Selecione a Entidade para Gerar o Movimento Isolado!!!"},
        {0, "1", {}, "Nenhuma opção foi selecionada para Geração do XML!!!"},
    };
    for (const auto &c : casos) {
        DialogService::clearHistory();
        executa(c.tipo, QString::fromUtf8(c.entidade), c.itens);
        EXPECT_EQ(caixas(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // A municipality code shorter than 30 characters is no code.
    DialogService::clearHistory();
    escreveIni(pasta.path(), QStringLiteral("SP-CURTO"));
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    EXPECT_EQ(caixas(), QStringList{QStringLiteral(
                            "O código SIAFI não foi definido! Entre nas configurações iniciais e informe o código SIAFI do município!")});
    // An entity with budget rows and no court code.
    escreveIni(pasta.path());
    base.insert("DESDIS", {{"EMPRESA", 3}});
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET CODTRESKA = NULL WHERE EMPRESA = 3"));
    DialogService::clearHistory();
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().startsWith(QStringLiteral("Existem empresas sem especificação do codigo treska")));
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"))));
}

TEST_F(BalancosTest, AMissingOutputFolderIsMadeOnlyWhenTheUserSaysYes)
{
    exercicio2021();
    const QString nova = QDir(pasta.path()).filePath(QStringLiteral("anuais/2021"));
    escreveIni(nova);
    resposta = Dlg::ResultNo;
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!"));
    EXPECT_FALSE(QDir(nova).exists());
    resposta = Dlg::ResultYes;
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos});
    EXPECT_TRUE(QFile::exists(QDir(nova).filePath(QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"))));
}

// The isolated files' names carry no entity: another entity's run asks before each of the city hall's
// files is replaced. "Não" keeps them byte for byte, and the rows and the end box say so; "Sim" replaces
// them. The city hall's own run again asks nothing.
TEST_F(BalancosTest, AnotherEntitysRunAsksBeforeReplacingTheCityHallsFiles)
{
    exercicio2021();
    const QStringList nomes{QStringLiteral("TRESKA_BALANCO_ISOLADO_2021.XML"),
        QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML")};
    const auto le = [this](const QString &nome) {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto perguntas = [this] { return caixas().filter(QStringLiteral("Continuar?")); };
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos, ItemAnual::Precatorios});
    for (const QString &nome : nomes)
        ASSERT_TRUE(QFile::exists(arquivo(nome))) << nome.toStdString();
    DialogService::clearHistory();
    executa(0, QStringLiteral("1"), {ItemAnual::Balancos, ItemAnual::Precatorios});
    EXPECT_EQ(perguntas(), QStringList());
    QList<QByteArray> daPrefeitura;
    for (const QString &nome : nomes)
        daPrefeitura << le(nome);
    ASSERT_TRUE(daPrefeitura.at(0).contains("<gen:Entidade>10</gen:Entidade>"));

    const struct
    {
        int resposta;
        bool mantidos;
    } casos[] = {{Dlg::ResultNo, true}, {Dlg::ResultYes, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mantidos ? "Não" : "Sim");
        resposta = c.resposta;
        DialogService::clearHistory();
        executa(0, QStringLiteral("2"), {ItemAnual::Balancos, ItemAnual::Precatorios});
        QStringList esperadas;
        for (const QString &nome : nomes)
            esperadas << QStringLiteral("O arquivo %1 gerado para a entidade 1 será substituído pelo da entidade 2. "
                                        "Continuar?").arg(nome);
        EXPECT_EQ(perguntas(), esperadas);
        const QString mantido = QStringLiteral("Mantido o arquivo da entidade 1");
        if (c.mantidos) {
            for (int i = 0; i < nomes.size(); ++i)
                EXPECT_EQ(le(nomes.at(i)), daPrefeitura.at(i)) << nomes.at(i).toStdString();
            EXPECT_EQ(descricoes().count(mantido), 2);
            EXPECT_EQ(estadoDe(mantido), TExecucaoAnual::EstadoMantido);
            EXPECT_FALSE(descricoes().contains(QStringLiteral("Descritor")));
            EXPECT_TRUE(saida.memo().isEmpty()) << saida.memo().join(u'\n').toStdString();
            EXPECT_EQ(ultimaCaixa(), QStringLiteral("Nenhum arquivo foi gerado.\r\rMantidos os arquivos: "
                                                    "TRESKA_BALANCO_ISOLADO_2021.XML da entidade 1, "
                                                    "TRESKA_PRECATORIOS_ISOLADO_2021.XML da entidade 1."));
        } else {
            EXPECT_FALSE(descricoes().contains(mantido));
            EXPECT_TRUE(le(nomes.at(0)).contains("<gen:Entidade>12</gen:Entidade>"));
            EXPECT_TRUE(le(nomes.at(1)).contains("<gen:Entidade>12</gen:Entidade>"));
        }
    }
}

} // namespace

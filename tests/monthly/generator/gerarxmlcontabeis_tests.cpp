// The monthly run with the accounting builders installed: a good run writes the registers and the trial
// balance with their descriptor rows; an unbalanced trial balance fails the run without them; a file of
// the month under an older name goes only with the run's committed rows.
#include "contabeistest.h"
#include "support/cortaconexao.h"
#include "support/cortenaverificacao.h"

#include "db/query.h"
#include "monthly/currentaccounts/contascorrentes.h"
#include "monthly/generator/construtoresmensais.h"
#include "shell/tdm.h"
#include "support/fimmensal.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

class GerarXMLContabeisTest : public ContabeisTest
{
protected:
    explicit GerarXMLContabeisTest(const QStringList &maisEsquemas = {})
        : ContabeisTest(maisEsquemas)
    {
        m_antiga = qgetenv("TRESKA_CONFIG_DIR");
        qputenv("TRESKA_CONFIG_DIR", QDir(config.path()).absolutePath().toLocal8Bit() + "/");
        QFile ini(config.filePath("TRESKA.INI"));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[12.345.678/0001-95]\r\nDIR2024=" + QDir(saida.path()).absolutePath().toLocal8Bit()
                + "/\r\nSIAFI_CODIGO=" + QByteArray(29, 'x') + "6291\r\n");
        }
        base.insert("DESORC", { { "EMPRESA", 1 } });
        base.insert("CONPLA_TCE",
            { { "BALCO", "111110100" }, { "TIPO", "A" }, { "D_C", "D" }, { "N1", "111110100" } });
        base.insert("CONPLA_TCE",
            { { "BALCO", "211110100" }, { "TIPO", "A" }, { "D_C", "C" }, { "N1", "211110100" } });
        base.insert("DESFOR",
            { { "CODIF", 1 }, { "NOME", "PAPELARIA CENTRAL" }, { "INSMF", "11.222.333/0001-81" },
                { "UF", "SP" } });
        lanca("111110100", 300, 0);
        lanca("211110100", 0, 300);
    }
    ~GerarXMLContabeisTest() override
    {
        if (m_antiga.isNull())
            qunsetenv("TRESKA_CONFIG_DIR");
        else
            qputenv("TRESKA_CONFIG_DIR", m_antiga);
    }

    void lanca(const char *balco, double debito, double credito)
    {
        base.insert("CONDIA_TCE",
            { { "SEQUENCIA", ++m_seq }, { "UG", 1 }, { "BALCO", balco }, { "DATAE", QDate(2024, 5, 10) },
                { "IE", 1 }, { "DEBIT", V(debito) }, { "CREDI", V(credito) }, { "CODIF", 1 },
                { "NATCONTRAPARTIDA", "D" } });
    }

    TdmMensais &executa(bool cadastros = true)
    {
        auto &m = dm(5);
        m.CNPJ_CLI = QStringLiteral("12.345.678/0001-95");
        m.ckCadContabeisChecked = cadastros;
        m.ckContaContabilChecked = true;
        m.abreArmazenado = [](const QString &, const QString &, bool) {};
        m.GerarXML();
        return m;
    }

    QTemporaryDir config;
    QByteArray m_antiga;
    int m_seq = 0;
};

TEST_F(GerarXMLContabeisTest, GoodRunWritesBothFilesAndTheirDescriptors)
{
    auto &m = executa();
    EXPECT_TRUE(MensalTerminouBem(m)) << log().join('\n').toStdString() << "\n"
                                      << perguntas().join('\n').toStdString();
    EXPECT_FALSE(arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML").isEmpty());
    const QByteArray balancete = arquivo("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    EXPECT_TRUE(balancete.contains("<MovimentoDebito>300.00</MovimentoDebito>"));
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO IN ('CADASTRO', 'CONTABIL')"), 2);
}

TEST_F(GerarXMLContabeisTest, UnbalancedTrialBalanceFailsTheRun)
{
    lanca("111110100", 5, 0);
    auto &m = executa();
    EXPECT_FALSE(MensalTerminouBem(m));
    EXPECT_TRUE(log().contains(
        "ERRO: O total do movimento de crédito não confere com o total de movimento de débito! "
        "Entre no diário treska, anexos, e confira o balancete!"))
        << log().join('\n').toStdString();
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO = 'CONTABIL'"), 0);
    // The registers were good and their file stands: so does their row.
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO = 'CADASTRO'"), 1);
}

TEST_F(GerarXMLContabeisTest, AnUnbalancedRerunDropsTheMonthsRows)
{
    ASSERT_TRUE(MensalTerminouBem(executa())) << log().join('\n').toStdString();
    ASSERT_EQ(base.count("DESCRITOR", "MES = '05'"), 2);
    lanca("111110100", 5, 0);
    responde(QStringLiteral("Deseja recalcular o balancete?"), Dlg::ResultYes);
    auto &m = executa();
    EXPECT_FALSE(MensalTerminouBem(m));
    // The file is written, but the month no longer reads as generated.
    EXPECT_FALSE(arquivo("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML").isEmpty());
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO = 'CONTABIL'"), 0);
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO = 'CADASTRO'"), 1);
}

// A workstation left open after a run holds no read-write transaction on the exercise database, so
// an idle program never holds back the server's garbage collection (nor the trial balance's run).
TEST_F(GerarXMLContabeisTest, AfterARunNoReadWriteTransactionOfTheProgramStaysOpen)
{
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024'");
    auto &m = executa();
    ASSERT_TRUE(MensalTerminouBem(m)) << log().join('\n').toStdString();
    EXPECT_EQ(base.count("TABEMPRESA", "EMPRESA = 1 AND TRAVADIARIO = '31.05.2024'"), 1);
    // The program's own attachment, besides the transaction of this look.
    db::Query q(DM->Conexao,
        "SELECT MON$TRANSACTION_ID FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION "
        "AND MON$TRANSACTION_ID <> CURRENT_TRANSACTION AND MON$STATE = 1 AND MON$READ_ONLY = 0");
    QStringList abertas;
    for (q.open(); !q.eof(); q.next())
        abertas << q.field(0).asString();
    EXPECT_EQ(abertas, QStringList());
}

// The run's reads share one read-only transaction, which ends with the run, as another attachment sees
// it: after the first run (its balance computed, the entity row opened again inside it and kept by the
// data module) and after a run that recalculates the balance, the program's attachment holds no
// transaction it did not hold before the run.
TEST_F(GerarXMLContabeisTest, AfterARunItsSharedReadIsGoneAlsoWhenItComputedTheBalance)
{
    const auto doPrograma = [this] {
        db::Query q(base.connection(),
            "SELECT MON$TRANSACTION_ID FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID = :A ORDER BY 1");
        q.bind("A", fixture::AnexoDe(DM->Conexao));
        QStringList ids;
        for (q.open(); !q.eof(); q.next())
            ids << q.field(0).asString();
        return ids;
    };
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024'");
    dm(5);
    // A station keeps the entity row open from its start.
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    for (const bool recalcula : { false, true }) {
        SCOPED_TRACE(recalcula ? "recalculated" : "first run");
        if (recalcula)
            responde(QStringLiteral("Deseja recalcular o balancete?"), Dlg::ResultYes);
        const QStringList antes = doPrograma();
        auto &m = executa();
        ASSERT_TRUE(MensalTerminouBem(m)) << log().join('\n').toStdString();
        ASSERT_TRUE(DM->QrCliente.isOpen());
        for (const QString &id : doPrograma())
            EXPECT_TRUE(antes.contains(id)) << "transaction " << id.toStdString() << " outlived the run";
        EXPECT_FALSE(DM->QrCliente.field("MEXER").asString().isEmpty());
    }
}

// Court-code grouping keeps the group's balance under the installation's entity: the joint package
// finds the other entity of the group there and asks for no import.
TEST_F(GerarXMLContabeisTest, GroupedJointRunOnCompleteDataSucceeds)
{
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    base.insert("DESORC", { { "EMPRESA", 2 } });
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 3 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
            { "ARMAZENADO", "N" } });
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024'");
    auto &m = dm(5);
    m.GERA_CODIGO_TRESKA = true;
    m.abreFormBalancete(5, 0, QStringLiteral("1")); // the group's roll-up of the month
    ASSERT_EQ(base.count("CONPLA_TCE_MES", "MES = 5 AND UG = 1"), 2);
    ASSERT_EQ(base.count("CONPLA_TCE_MES", "MES = 5 AND UG = 2"), 0);
    pacote(1);
    executa(false);
    EXPECT_TRUE(MensalTerminouBem(m)) << log().join('\n').toStdString() << "\n"
                                      << perguntas().join('\n').toStdString();
    for (const QString &p : perguntas())
        EXPECT_FALSE(p.startsWith(QStringLiteral("Não foi encontrado"))) << p.toStdString();
    EXPECT_FALSE(arquivo("BALANCETE-CONJUNTO_2024_05_Maio_CONTA-CONTABIL_A.XML").isEmpty());
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO = 'CONTABIL' AND ENTIDADE_PLAV IN (1, 2)"), 2);
    EXPECT_EQ(base.count("TABEMPRESA", "EMPRESA = 1 AND TRAVADIARIO = '31.05.2024'"), 1);
}

// Ungrouped, the chamber and the fund generate their month isolated, then the city hall the joint
// package and answers its default Não to "Recalcular Balancete?": its own balance, which is computed
// here and never imported, is recalculated all the same, and the joint file holds its lines.
TEST_F(GerarXMLContabeisTest, JointRunRecalculatesItsOwnEntityAfterTheOthersWentAlone)
{
    base.connection().exec("UPDATE TABEMPRESA SET CODTRESKA = 12 WHERE EMPRESA = 2");
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024'");
    for (const auto &[ug, valor] : { std::pair { 2, 200.0 }, { 3, 500.0 } }) {
        base.insert("DESORC", { { "EMPRESA", ug } });
        for (const auto &[balco, d, c] :
            { std::tuple { "111110100", valor, 0.0 }, { "211110100", 0.0, valor } })
            base.insert("CONDIA_TCE",
                { { "SEQUENCIA", ++m_seq }, { "UG", ug }, { "BALCO", balco }, { "DATAE", QDate(2024, 5, 10) },
                    { "IE", 1 }, { "DEBIT", V(d) }, { "CREDI", V(c) }, { "CODIF", 1 },
                    { "NATCONTRAPARTIDA", "D" } });
    }
    // The isolated files carry no entity in their names: each entity's run replaces the one before.
    responde(QStringLiteral("O arquivo "), Dlg::ResultYes);
    responde(QStringLiteral("Deseja recalcular"), Dlg::ResultNo);
    for (const char *entidade : { "2", "3" }) {
        SCOPED_TRACE(entidade);
        auto &m = dm(5);
        m.ENTIDADE = QString::fromLatin1(entidade);
        DialogService::clearHistory();
        ASSERT_TRUE(MensalTerminouBem(executa(false))) << log().join('\n').toStdString();
    }
    ASSERT_EQ(base.count("CONPLA_TCE_MES", "MES = 5 AND UG = 1"), 0);

    DialogService::clearHistory();
    auto &m = dm(5);
    m.ENTIDADE = QStringLiteral("1");
    pacote(1);
    executa(false);
    EXPECT_TRUE(MensalTerminouBem(m)) << log().join('\n').toStdString() << "\n"
                                      << perguntas().join('\n').toStdString();
    EXPECT_FALSE(perguntas().join('\n').contains(QStringLiteral("Deseja recalcular")));
    const QByteArray conjunto = arquivo("BALANCETE-CONJUNTO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    // Entity 1's own line (court code 10), and the account's total over the three entities.
    EXPECT_TRUE(conjunto.contains("<EntidadeCtb>10</EntidadeCtb>")) << conjunto.toStdString();
    EXPECT_TRUE(conjunto.contains("<MovimentoDebito>300.00</MovimentoDebito>"));
    EXPECT_TRUE(conjunto.contains("<MovimentoDebito>1000.00</MovimentoDebito>"));
    EXPECT_EQ(base.count("TABEMPRESA", "EMPRESA = 1 AND TRAVADIARIO = '31.05.2024'"), 1);
}

} // namespace

// The registers and trial balance carry no entity in their names: entity 3's run over the files of
// entity 1 asks for each; No keeps the file byte for byte (and its row) and the run goes on, Yes
// replaces it.
TEST_F(GerarXMLContabeisTest, AnotherEntitysFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString balancete = QStringLiteral("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    const QString cadastros = QStringLiteral("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML");
    const auto bytes = [this](const QString &nome) {
        QFile f(saida.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(MensalTerminouBem(executa())) << log().join('\n').toStdString();
    const QByteArray doBalancete = bytes(balancete), dosCadastros = bytes(cadastros);
    ASSERT_TRUE(doBalancete.contains("<gen:Entidade>10</gen:Entidade>"));
    const QString pergunta = QStringLiteral("O arquivo ") + balancete
        + QStringLiteral(" gerado para a entidade 1 será substituído pelo da entidade 3. Continuar?");

    const auto trava3
        = [this] { return base.scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 3"); };
    const QVariant travaAntes = trava3();
    for (const bool sim : { false, true }) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        DialogService::clearHistory();
        m_respostas.clear();
        responde(QStringLiteral("O arquivo ") + balancete, sim ? Dlg::ResultYes : Dlg::ResultNo);
        responde(QStringLiteral("O arquivo ") + cadastros, Dlg::ResultNo);
        auto &m = dm(5);
        m.ENTIDADE = QStringLiteral("3");
        executa();
        EXPECT_TRUE(perguntas().contains(pergunta)) << perguntas().join('\n').toStdString();
        EXPECT_EQ(bytes(cadastros), dosCadastros);
        EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 3 AND TIPO = 'CADASTRO'"), 0);
        // The end box names what was kept, and claims files only when one was written.
        const QString fim = sim
            ? QStringLiteral("Arquivos gerados com sucesso!\r\rMantido o arquivo ") + cadastros
                + QStringLiteral(" da entidade 1.")
            : QStringLiteral("Nenhum arquivo foi gerado.\r\rMantidos os arquivos: ") + cadastros
                + QStringLiteral(" da entidade 1, ") + balancete + QStringLiteral(" da entidade 1.");
        EXPECT_TRUE(perguntas().contains(fim)) << perguntas().join('|').toStdString();
        if (sim) {
            EXPECT_TRUE(bytes(balancete).contains("<gen:Entidade>11</gen:Entidade>"));
            EXPECT_EQ(trava3().toDate(), QDate(2024, 5, 31));
            EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 3 AND TIPO = 'CONTABIL'"), 1);
        } else {
            EXPECT_EQ(bytes(balancete), doBalancete);
            EXPECT_EQ(trava3(), travaAntes); // nothing generated, nothing locked
            EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 3 AND TIPO = 'CONTABIL'"), 0);
            EXPECT_EQ(base.count("PCASP_LOG", "TIPO_LANC = 'XML_CONTABIL'"), 1);
            EXPECT_TRUE(MensalTerminouBem(m)) << log().join('\n').toStdString();
            EXPECT_TRUE(m.MemoVazio());
            // The list tells which file was kept (its name goes in the row's first column on the form).
            QStringList linhas;
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                linhas << lista->topLevelItem(i)->text(2);
            EXPECT_EQ(linhas.count(QStringLiteral("Mantido o arquivo da entidade 1")), 2)
                << linhas.join('|').toStdString();
        }
        // The city hall's rows are its own either way.
        EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 1 AND MES = '05'"), 2);
    }
}

// "Não" for the only ticked document: its row shows the kept file in a state of its own (not the red
// of incorrect data), and the end box says that nothing was generated and which file was kept.
TEST_F(GerarXMLContabeisTest, KeepingTheOnlyTickedDocumentIsNeitherAProblemNorASuccess)
{
    const QString balancete = QStringLiteral("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    ASSERT_TRUE(MensalTerminouBem(executa(false))) << log().join('\n').toStdString();
    DialogService::clearHistory();
    m_respostas.clear();
    responde(QStringLiteral("O arquivo ") + balancete, Dlg::ResultNo);
    auto &m = dm(5);
    m.ENTIDADE = QStringLiteral("3");
    executa(false);
    ASSERT_TRUE(perguntas().contains(QStringLiteral("O arquivo ") + balancete
        + QStringLiteral(" gerado para a entidade 1 será substituído pelo da entidade 3. Continuar?")))
        << perguntas().join('|').toStdString();
    EXPECT_TRUE(m.MemoVazio()) << log().join('\n').toStdString();
    const QTreeWidgetItem *mantido = nullptr;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(2) == QStringLiteral("Mantido o arquivo da entidade 1"))
            mantido = lista->topLevelItem(i);
    ASSERT_NE(mantido, nullptr);
    EXPECT_EQ(mantido->data(0, Qt::UserRole).toInt(), TdmMensais::StatusMantido);
    EXPECT_NE(mantido->icon(0).pixmap(12, 12).toImage(),
        TdmMensais::IconeStatus(TdmMensais::StatusProblema).pixmap(12, 12).toImage());
    const QString fim = perguntas().last();
    EXPECT_FALSE(fim.contains(QStringLiteral("com sucesso"))) << fim.toStdString();
    EXPECT_EQ(fim,
        QStringLiteral("Nenhum arquivo foi gerado.\r\rMantido o arquivo ") + balancete
            + QStringLiteral(" da entidade 1."));
}

// The connection cut in the middle of a whole run (the registers check an application code): the run
// stops with the lost connection's one box, no end box, and the month's earlier files and rows stay.
TEST_F(GerarXMLContabeisTest, AConnectionCutInTheMiddleOfTheRunIsToldOnce)
{
    ASSERT_TRUE(MensalTerminouBem(executa())) << log().join('\n').toStdString();
    const QByteArray cadastros = arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML");
    const QByteArray balancete = arquivo("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML");
    base.insert("VINCODIGO",
        { { "VINGRUPO", "001" }, { "VINCODIGO", "002" }, { "DETALHA_TRESKA", "0001" },
            { "VINCODIGONOME", "Geral do Tesouro" } });
    base.insert("CONDIA_TCE",
        { { "SEQUENCIA", ++m_seq }, { "UG", 1 }, { "BALCO", "111110100" }, { "DATAE", QDate(2024, 5, 12) },
            { "IE", 1 }, { "DEBIT", V(5) }, { "CREDI", V(5) }, { "CODIF", 1 }, { "NATCONTRAPARTIDA", "D" },
            { "VINGRUPO", "001" }, { "VINCODIGO", "002" } });
    const QStringList caixas = caixasDoCorteNaVerificacao(base, [&] { executa(); });
    ASSERT_EQ(caixas.size(), 1) << caixas.join('|').toStdString();
    EXPECT_TRUE(caixas[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << caixas[0].toStdString();
    EXPECT_EQ(arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML"), cadastros);
    EXPECT_EQ(arquivo("BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML"), balancete);
    EXPECT_EQ(base.count("DESCRITOR", "MES = '05' AND TIPO IN ('CADASTRO', 'CONTABIL')"), 2);
}

namespace {

// The month's file of each accounting document under the names of earlier versions, the tick of
// that document, its descriptor kind and its name now.
const struct
{
    bool TdmMensais::*marcado;
    const char *tipo;
    const char *antigos[2];
    const char *novo;
} DocumentosComNomesAntigos[] = {
    { &TdmMensais::ckCadContabeisChecked, "CADASTRO",
        { "BALANCETE-ISOLADO_CadastrosContabeis_A_2024_Maio.XML",
            "BALANCETE-ISOLADO_2024_Maio_Cadastros-Contabeis_A.XML" },
        "BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML" },
    { &TdmMensais::ckContaContabilChecked, "CONTABIL",
        { "BALANCETE-ISOLADO_CONTASCONTABEIS_2024_A_Maio.XML",
            "BALANCETE-ISOLADO_2024_Maio_CONTA-CONTABIL_A.XML" },
        "BALANCETE-ISOLADO_2024_05_Maio_CONTA-CONTABIL_A.XML" },
    { &TdmMensais::ckContaCorrenteChecked, "CORRENTE",
        { "BALANCETE-ISOLADO_CONTASCORRENTES_2024_AMaio.XML",
            "BALANCETE-ISOLADO_2024_Maio_CONTAS-CORRENTES_A.XML" },
        "BALANCETE-ISOLADO_2024_05_Maio_CONTAS-CORRENTES_A.XML" },
};

// The accounting run with the current-account detail installed too, its seven parts ticked and the
// journal locked up to the year's end.
class NomesAntigosTest : public GerarXMLContabeisTest
{
protected:
    NomesAntigosTest()
        : GerarXMLContabeisTest({ QStringLiteral("pension"), QStringLiteral("reconciliation"),
            QStringLiteral("chart"), QStringLiteral("import"), QStringLiteral("currentaccounts") })
    {
        m_anteriores = ConstrutoresMensais::instancia();
        RegistraContasCorrentes();
        ConstrutoresMensais::instancia().VerificaGrupoVinculo = [](const QString &) { return true; };
        ConstrutoresMensais::instancia().ValidaAplicacao
            = [](const QString &, const QString &) { return true; };
        base.connection().exec("UPDATE TABEMPRESA SET TRAVA = '31.12.2024', TRAVADIARIO = '31.12.2024'");
    }
    ~NomesAntigosTest() override { ConstrutoresMensais::instancia() = m_anteriores; }

    // Only `marcado` ticked.
    void executaSo(bool TdmMensais::*marcado)
    {
        DialogService::clearHistory();
        auto &m = dm(5);
        for (int p = 0; p < 7; ++p) {
            if (!caixas[p])
                caixas[p] = std::make_unique<QCheckBox>();
            caixas[p]->setChecked(true);
            m.tela.check[p] = caixas[p].get();
        }
        m.CNPJ_CLI = QStringLiteral("12.345.678/0001-95");
        m.ckCadContabeisChecked = m.ckContaContabilChecked = m.ckContaCorrenteChecked = false;
        m.*marcado = true;
        m.abreArmazenado = [](const QString &, const QString &, bool) {};
        m.GerarXML();
    }

    // Every file of the output folder with its bytes.
    QMap<QString, QByteArray> pasta() const
    {
        QMap<QString, QByteArray> r;
        for (const QFileInfo &i :
            QDir(saida.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile f(i.filePath());
            r.insert(i.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return r;
    }

    std::array<std::unique_ptr<QCheckBox>, 7> caixas;
    ConstrutoresMensais m_anteriores;
};

// The month's file under an older name goes only with the commit of the run that replaces it: a
// commit the database refuses leaves it byte for byte beside no new file; the run after, committed,
// takes it away.
TEST_F(NomesAntigosTest, AFileUnderAnOlderNameGoesOnlyWithTheCommittedRun)
{
    dm(5);
    for (const auto &d : DocumentosComNomesAntigos) {
        SCOPED_TRACE(d.tipo);
        QMap<QString, QByteArray> antes;
        for (const char *antigo : d.antigos) {
            QFile f(saida.filePath(QLatin1String(antigo)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QByteArray bytes = QByteArray("anterior ") + antigo;
            f.write(bytes);
            antes.insert(QLatin1String(antigo), bytes);
        }
        base.connection().exec("CREATE EXCEPTION RECUSA_DESCRITOR 'Descritor recusado'");
        base.connection().exec("CREATE TRIGGER RECUSA_DESCRITOR ON TRANSACTION COMMIT AS BEGIN "
                               "IF (EXISTS (SELECT 1 FROM DESCRITOR WHERE MES = '05')) "
                               "THEN EXCEPTION RECUSA_DESCRITOR; END");
        // An attachment takes the database's triggers as it attaches.
        DM->Reconecta();
        executaSo(d.marcado);
        EXPECT_TRUE(
            perguntas().contains(QStringLiteral("Erro ao Gravar a Tabela Descritor!\rNenhum arquivo desta "
                                                "geração foi gravado: os arquivos anteriores do "
                                                "mês continuam na pasta.")))
            << perguntas().join('|').toStdString() << "\n"
            << log().join('\n').toStdString();
        EXPECT_EQ(pasta(), antes);
        EXPECT_EQ(base.count("DESCRITOR", "MES = '05'"), 0);

        base.connection().exec("DROP TRIGGER RECUSA_DESCRITOR");
        base.connection().exec("DROP EXCEPTION RECUSA_DESCRITOR");
        DM->Reconecta();
        executaSo(d.marcado);
        EXPECT_EQ(
            base.count("DESCRITOR", QStringLiteral("MES = '05' AND TIPO = '%1'").arg(QLatin1String(d.tipo))),
            1)
            << log().join('\n').toStdString();
        EXPECT_EQ(pasta().keys(), QStringList { QLatin1String(d.novo) });

        for (const QString &nome : pasta().keys())
            QFile::remove(saida.filePath(nome));
        base.connection().exec("DELETE FROM DESCRITOR");
    }
}

} // namespace

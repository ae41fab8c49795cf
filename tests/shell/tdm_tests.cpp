// The main data module on real fixture databases: locks, parameters, the user, stored copies,
// data sets kept as files, signatures, correlations and the entity master row.
#include "dmtestbase.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/camposassinatura.h"
#include "shell/configuracao.h"
#include "shell/datasetxml.h"
#include "shell/dialogservice.h"
#include "shell/frmprincipaltreska.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/trataerrobanco.h"
#include "shell/treskaapplication.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

namespace {

// True once nothing serves the database by the name `texto` any more, as when its server is away: no
// descriptor of this process is open on the moved file `arquivo` (the embedded engine keeps the database
// open while it finishes an ended attachment in the background, and serves a new attachment by the old
// name from it) and an attachment by `texto` fails. False when it still is served after a minute.
bool nadaMaisServe(const QString &arquivo, const QString &texto)
{
    const QString alvo = QFileInfo(arquivo).canonicalFilePath();
    const auto aberto = [&alvo] {
        const QDir descritores(QStringLiteral("/proc/self/fd"));
        for (const QString &fd : descritores.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (QFile::symLinkTarget(descritores.filePath(fd)) == alvo)
                return true;
        return false;
    };
    QElapsedTimer relogio;
    relogio.start();
    do {
        if (!aberto()) {
            try {
                db::Connection tentativa;
                tentativa.open(texto, QLatin1String(fixture::Database::User), fixture::testPassword());
            } catch (const db::Error &) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (relogio.elapsed() < 60000);
    return false;
}

struct CasoTrava
{
    const char *nome;
    const char *tipo;
    int empresa;
    bool todas;
    const char *retirada; // what RETIRA_TRAVA returns
    QList<int> limpas; // entities whose column is null after the lift
    const char *salva; // date given to RESTAURA_TRAVA
    const char *depois[3]; // TRAVADIARIO/TRAVA of entities 1..3 after the restore
};

} // namespace

TEST_F(DmTest, LockLiftAndRestoreTable)
{
    const CasoTrava casos[] = {
        { "one entity", "TDO", 1, false, "31.03.2024", { 1 }, "31.03.2024",
            { "31.03.2024", "30.04.2024", "29.02.2024" } },
        // Generating entities: GERA_TRESKA = 'S' (2) and the CADCLI entity (1); the latest date comes back.
        { "all generating", "TDO", 3, true, "30.04.2024", { 1, 2 }, "30.04.2024",
            { "30.04.2024", "30.04.2024", "29.02.2024" } },
        { "period lock", "TRA", 2, false, "31.01.2024", { 2 }, "31.01.2024", { "", "31.01.2024", "" } },
    };
    for (const CasoTrava &c : casos) {
        SCOPED_TRACE(c.nome);
        base.connection().exec(
            QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = CASE EMPRESA WHEN 1 THEN DATE '2024-03-31' "
                           "WHEN 2 THEN DATE '2024-04-30' ELSE DATE '2024-02-29' END, "
                           "TRAVA = CASE EMPRESA WHEN 2 THEN DATE '2024-01-31' ELSE NULL END"));
        dm();
        const char *coluna = QByteArray(c.tipo) == "TDO" ? "TRAVADIARIO" : "TRAVA";
        EXPECT_EQ(RETIRA_TRAVA(c.tipo, c.empresa, c.todas), QString::fromLatin1(c.retirada));
        for (int e : c.limpas)
            EXPECT_EQ(travaDe(base, coluna, e), QString()) << "entity " << e;
        RESTAURA_TRAVA(c.tipo, c.empresa, c.salva, c.todas);
        for (int e = 1; e <= 3; ++e)
            EXPECT_EQ(travaDe(base, coluna, e), QString::fromLatin1(c.depois[e - 1])) << "entity " << e;
    }
}

TEST_F(DmTest, LockRestoreKeepsALaterStoredDateAndIgnoresAnEmptyOne)
{
    dm();
    const QString antiga = RETIRA_TRAVA("TDO", 1, false);
    // Meanwhile the journal was locked up to a later day: the older saved date does not go back.
    base.connection().exec(
        QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = DATE '2024-05-31' WHERE EMPRESA = 1"));
    RESTAURA_TRAVA("TDO", 1, antiga, false);
    EXPECT_EQ(travaDe(base, "TRAVADIARIO", 1), QStringLiteral("31.05.2024"));

    RESTAURA_TRAVA("TDO", 1, QString(), false);
    EXPECT_EQ(travaDe(base, "TRAVADIARIO", 1), QStringLiteral("31.05.2024"));
    EXPECT_EQ(RETIRA_TRAVA("TRA", 1, false), QString()); // nothing stored, nothing returned
    EXPECT_THROW(RETIRA_TRAVA("XYZ", 1, false), std::invalid_argument);
}

TEST_F(DmTest, LockIsRestoredAfterAFailedRunAndADeadlockMessage)
{
    TDM &d = dm();
    const qint64 anexo = fixture::AnexoDe(d.Conexao);
    const QString salva = RETIRA_TRAVA("TDO", 1, false); // executed at once, outside the run's transaction
    d.Conexao.begin();
    d.Conexao.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'X' WHERE EMPRESA = 3"));
    // Another user changes the same row and commits while the run waits for it: the run's update conflicts.
    auto outro = base.connectAgain();
    outro->begin();
    outro->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Y' WHERE EMPRESA = 2"));
    bool esperou = false;
    std::thread outroUsuario([&] {
        auto monitor = base.connectAgain();
        esperou = fixture::EsperaComandoAtivo(*monitor, anexo, QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Z'"));
        outro->commit();
    });
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    DialogService::clearHistory();
    bool conflito = false;
    try {
        d.Conexao.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'Z' WHERE EMPRESA = 2"));
    } catch (const db::Error &e) {
        conflito = e.isDeadlock();
        EXPECT_TRUE(TrataErroBanco(e)); // shows, rolls back, does not end the program
    }
    outroUsuario.join();
    EXPECT_TRUE(esperou) << "the run's update never waited for the other user's row";
    ASSERT_TRUE(conflito);
    EXPECT_FALSE(d.Conexao.inTransaction());
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history()[0].text.contains(QStringLiteral("deadlock")));
    RESTAURA_TRAVA("TDO", 1, salva, false);
    EXPECT_EQ(travaDe(base, "TRAVADIARIO", 1), QStringLiteral("31.03.2024"));
    EXPECT_EQ(
        base.scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 3").toString(), QStringLiteral("FUNDO"));
}

TEST_F(DmTest, ParametersEntityRowAndStateTests)
{
    base.insert(
        "CONFIG_PLAV", { { "MODULO", "TRESKA" }, { "PARAMETRO", "PUBLICA_PORTAL" }, { "VALOR", "  S  " } });
    TDM &d = dm();
    EXPECT_EQ(d.RETORNA_PARAMETRO("TRESKA", "PUBLICA_PORTAL"), QStringLiteral("S"));
    EXPECT_EQ(d.RETORNA_PARAMETRO("TRESKA", "OUTRO"), QString());
    EXPECT_EQ(d.RETORNA_PARAMETRO("TRESKA' OR '1'='1", "PUBLICA_PORTAL"), QString());

    EXPECT_EQ(d.CADCLI->FExercicio, QStringLiteral("2024"));
    EXPECT_EQ(d.CADCLI->FEstado, QStringLiteral("SP"));
    EXPECT_EQ(d.CADCLI->FCNPJ, QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(d.CADCLI->filtroEntidade("T.EMPRESA"), QStringLiteral("T.EMPRESA = 1"));
    EXPECT_THROW(d.CADCLI->filtroEntidade("EMPRESA; DROP"), db::Error);
    EXPECT_TRUE(EstadoSP());
    EXPECT_FALSE(EstadoAM());
    EXPECT_EQ(ConverteTipoConvenio("9"), QStringLiteral("08"));
    EXPECT_EQ(NomesXSD.value("CONTASCORRENTES"), QStringLiteral("TRESKA_CONTASCORRENTES_2024_A"));
    EXPECT_EQ(d.TamanhoConta(), 9);
    EXPECT_EQ(d.NiveisConta(), 6);
    EXPECT_EQ(COMPLETA_CONTA_ZEROS("1111"), QStringLiteral("111100000"));
    EXPECT_EQ(COMPLETA_CONTA_ZEROS("1234567890"), QStringLiteral("1234567890"));
    EXPECT_EQ(d.VersaoScript(), 15702);
    EXPECT_EQ(d.VersaoPlanoContas(), 2120);
    EXPECT_FALSE(d.ConexaoPCASP.isOpen());
}

TEST_F(DmTest, UserLookUp)
{
    base.insert("SENHA", { { "CODIGO", "7" }, { "LOGIN", "CONTADOR" }, { "NOME", "Maria das Graças" } });
    TDM &d = dm();
    UsuarioCodigo = UsuarioLogin = UsuarioNome = QString();
    EXPECT_FALSE(CarregaUsuario(d.Conexao, "8"));
    EXPECT_FALSE(CarregaUsuario(d.Conexao, ""));
    EXPECT_TRUE(UsuarioLogin.isEmpty());
    EXPECT_TRUE(CarregaUsuario(d.Conexao, " 7 "));
    EXPECT_EQ(UsuarioCodigo, QStringLiteral("7"));
    EXPECT_EQ(UsuarioLogin, QStringLiteral("CONTADOR"));
    EXPECT_EQ(UsuarioNome, QStringLiteral("Maria das Graças"));
}

TEST_F(DmTest, GroupFilterAndEntityList)
{
    base.insert("TABEMPGRUPO", { { "GRUPO", 1 }, { "DESCRICAO", "Executivo" } });
    base.insert("TABEMPGRUPO", { { "GRUPO", 2 }, { "DESCRICAO", "Vazio" } });
    base.insert("TABEMPREL", { { "GRUPO", 1 }, { "EMPRESA", 3 } });
    base.insert("TABEMPREL", { { "GRUPO", 1 }, { "EMPRESA", 1 } });
    base.insert("DESCON", { { "EMPRESA", 3 } });
    base.insert("DESORC", { { "EMPRESA", 1 } });
    TDM &d = dm();
    QString descricao, filtro;
    RetornaFiltroGrupo("EMPRESA", 1, descricao, filtro);
    EXPECT_EQ(descricao, QStringLiteral("Executivo"));
    EXPECT_EQ(filtro, QStringLiteral("(EMPRESA=1 OR EMPRESA=3)"));
    RetornaFiltroGrupo("EMPRESA", 2, descricao, filtro);
    EXPECT_EQ(descricao, QStringLiteral("Vazio"));
    EXPECT_EQ(filtro, QString());

    d.CdsEntidade.open();
    ASSERT_EQ(d.CdsEntidade.recordCount(), 2);
    ASSERT_TRUE(d.CdsEntidade.locate("EMPRESA", 3));
    EXPECT_EQ(d.CdsEntidade.field("CODTRESKA").asInt(), 11);
}

TEST_F(DmTest, StoredCopiesCommitTogetherOrNotAtAll)
{
    TDM &d = dm();
    UsuarioNome = QStringLiteral("Maria");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("TRESKA4_AJUSTE_LT7.XML");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<xml/>");
    f.close();
    ScopedDialogAnswerer ok(Dlg::ResultOk);

    // Closed: nothing happens.
    d.TRESKA4_CARREGA_ARQ(arquivo, QDate(2024, 5, 2), QTime(10, 0));
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS"), 0);

    base.insert("TRESKA4_ARQUIVOS", { { "CODIGO", 41 }, { "TABELA", "ANTIGA" } });
    d.AdicionaArqTreska("CONTRATOS", "12", "2024");
    d.AdicionaArqTreska("CONTRATOS", "3");
    d.TRESKA4_CARREGA_ARQ(QTime(10, 30), QDate(2024, 5, 2), arquivo);
    EXPECT_FALSE(d.CdsArqTreska.isActive());
    EXPECT_EQ(
        base.count("TRESKA4_ARQUIVOS", "CODIGO IN (42, 43) AND USUARIO = 'Maria' AND DATA = '2024-05-02'"),
        2);
    EXPECT_EQ(base.scalar("SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE CHAVE = '3'").toByteArray(),
        QByteArray("<xml/>"));

    // One row too long for its column: neither is stored, the caller hears of it, nothing raises.
    DialogService::clearHistory();
    d.AdicionaArqTreska("EMPENHOS", "1");
    d.AdicionaArqTreska("EMPENHOS", QString(25, QLatin1Char('9')));
    EXPECT_NO_THROW(d.TRESKA4_CARREGA_ARQ(arquivo, QDate(2024, 5, 3), QTime(9, 0)));
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS", "TABELA = 'EMPENHOS'"), 0);
    EXPECT_FALSE(d.CdsArqTreska.isActive());
    EXPECT_FALSE(d.Conexao.inTransaction());
    EXPECT_FALSE(DialogService::history().isEmpty());

    // A file that cannot be read: the message of the system, nothing stored, closed.
    DialogService::clearHistory();
    d.AdicionaArqTreska("EMPENHOS", "2");
    d.TRESKA4_CARREGA_ARQ(pasta.filePath("nao-existe.xml"), QDate(2024, 5, 3), QTime(9, 0));
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(
        DialogService::history()[0].text.startsWith(QStringLiteral("Erro ao Gravar Log dos Arquivos !!!\r")));
    EXPECT_FALSE(d.CdsArqTreska.isActive());
}

// Two workstations, two attachments to one database, each storing copies inside its own open
// transaction, one after the other and back: neither waits for the other (a wait would fail at once,
// since neither waits at all), neither is refused a key, and all the copies are stored with their
// bytes under keys above the highest. A run rolled back leaves no row once the next one starts.
TEST_F(DmTest, TwoStationsStoreCopiesAtOnceWithoutWaitingForEachOther)
{
    base.insert("TRESKA4_ARQUIVOS", { { "CODIGO", 41 }, { "TABELA", "ANTIGA" } });
    TDM &a = dm();
    TDM b(fixture::configuracao(base, plano, 2024));
    DM = &a;
    UsuarioNome = QStringLiteral("Maria");
    for (TDM *estacao : { &a, &b }) {
        estacao->Conexao.setLockTimeout(db::Connection::NoWait);
        estacao->Conexao.begin();
    }
    const auto guarda = [](TDM &estacao, const QString &tabela, const QStringList &chaves, const QByteArray &bytes) {
        for (const QString &chave : chaves)
            estacao.AdicionaArqTreska(tabela, chave);
        QStringList erros;
        estacao.CdsArqTreska.onUpdateError = [&erros](const db::UpdateRow &, const db::Error &e) {
            erros << e.message();
        };
        const int falhas = estacao.GravaArqTreska(bytes, QDate(2024, 5, 2), QTime(10, 0));
        estacao.CdsArqTreska.onUpdateError = nullptr;
        estacao.CdsArqTreska.close();
        EXPECT_EQ(falhas, 0) << erros.join(QLatin1Char(' ')).toStdString();
    };
    guarda(a, QStringLiteral("CADLICITACAO"), { QStringLiteral("10"), QStringLiteral("11") }, "<a/>");
    guarda(b, QStringLiteral("DESPES"), { QStringLiteral("7") }, "<b/>");
    guarda(a, QStringLiteral("CADLICITACAO"), { QStringLiteral("12") }, "<a2/>");
    guarda(b, QStringLiteral("DESPES"), { QStringLiteral("8") }, "<b2/>");
    b.Conexao.commit();
    a.Conexao.commit();

    EXPECT_EQ(base.scalar("SELECT LIST(CODIGO || ':' || TABELA || ':' || CHAVE, ' ') FROM "
                          "(SELECT CODIGO, TABELA, CHAVE FROM TRESKA4_ARQUIVOS WHERE CODIGO > 41 ORDER BY CODIGO)")
                  .toString(),
        QStringLiteral("42:CADLICITACAO:10 43:CADLICITACAO:11 44:DESPES:7 45:CADLICITACAO:12 46:DESPES:8"));
    const std::pair<const char *, QByteArray> bytes[] = { { "10", "<a/>" }, { "11", "<a/>" }, { "7", "<b/>" },
        { "12", "<a2/>" }, { "8", "<b2/>" } };
    for (const auto &[chave, conteudo] : bytes)
        EXPECT_EQ(base.scalar("SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE CHAVE = :C", { { "C", chave } }).toByteArray(),
            conteudo)
            << chave;

    // A run that rolls its copies back: their empty rows go when the next run starts its copies.
    b.Conexao.begin();
    guarda(b, QStringLiteral("DESPES"), { QStringLiteral("9"), QStringLiteral("10") }, "<b3/>");
    b.Conexao.rollback();
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS"), 8);
    b.AbreArqTreska();
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS"), 6);
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS", "TABELA IS NULL"), 0);
}

// A claimed row that is gone before its copy is written into it (as if another station had removed it:
// here a trigger takes every claim back as it is made) is no copy stored: the store fails and says so,
// nothing of it is committed and no transaction stays open. A claim that stays carries the server's
// date and time until its copy replaces them.
TEST_F(DmTest, AClaimedRowThatVanishedIsNeverCountedAsAStoredCopy)
{
    TDM &d = dm();
    UsuarioNome = QStringLiteral("Maria");
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("TRESKA4_AJUSTE_LT7.XML");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<xml/>");
    }
    ScopedDialogAnswerer ok(Dlg::ResultOk);

    // Rolled back, the claims stay with their time, for a later start to remove.
    d.Conexao.begin();
    d.AdicionaArqTreska("CONTRATOS", "12");
    d.AdicionaArqTreska("CONTRATOS", "3");
    ASSERT_EQ(d.GravaArqTreska(arquivo, QDate(2024, 5, 2), QTime(10, 30)), 0);
    d.Conexao.rollback();
    d.CdsArqTreska.close();
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS", "TABELA IS NULL AND ARQUIVO IS NULL AND DATA IS NOT NULL "
                                             "AND HORA IS NOT NULL AND DATA + HORA <= CURRENT_TIMESTAMP"),
        2);
    d.FechaArqTreska();
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS"), 0);

    base.connection().exec(QStringLiteral("CREATE TRIGGER SOME_A_RESERVA FOR TRESKA4_ARQUIVOS ACTIVE AFTER INSERT "
                                          "POSITION 10 AS BEGIN IF (NEW.TABELA IS NULL) THEN "
                                          "DELETE FROM TRESKA4_ARQUIVOS WHERE CODIGO = NEW.CODIGO; END"));
    DialogService::clearHistory();
    d.AdicionaArqTreska("CONTRATOS", "12");
    d.AdicionaArqTreska("CONTRATOS", "3");
    EXPECT_NO_THROW(d.TRESKA4_CARREGA_ARQ(arquivo, QDate(2024, 5, 2), QTime(10, 30)));
    // Each row that failed is told by the apply's error box, and the copies are rolled back.
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_TRUE(DialogService::history().first().text.contains(QStringLiteral("não encontrou a linha")))
        << DialogService::history().first().text.toStdString();
    EXPECT_EQ(base.count("TRESKA4_ARQUIVOS"), 0);
    EXPECT_FALSE(d.Conexao.inTransaction());
    EXPECT_FALSE(d.CdsArqTreska.isActive());
}

TEST_F(DmTest, DataSetKeptAsFileRoundTripsAndALocalFileIsImportedOnce)
{
    TDM &d = dm();
    db::DataSet cds;
    for (const db::FieldDef &def : CamposAssinatura())
        cds.addField(def);
    EXPECT_FALSE(d.LOAD_XML_DB(cds, ArquivoAssinatura()));
    EXPECT_TRUE(cds.isActive());
    EXPECT_TRUE(cds.isEmpty());
    cds.append();
    cds.setValue("EMPRESA", 1);
    cds.setValue("FAZ_CENTRO", true);
    cds.setValue("NOME_CENTRO", QStringLiteral("José da Conceição"));
    cds.setValue("CPF_CENTRO", QStringLiteral("123.456.789-09"));
    cds.post();
    cds.append();
    cds.setValue("EMPRESA", 2);
    cds.post();
    // A filter must not keep rows out of the stored copy.
    cds.setFilter([](const db::Record &r) { return r.field("EMPRESA").asInt() == 2; });
    cds.setFiltered(true);
    d.SAVE_XML_DB(cds, "assinatura_relatorio.xml");
    EXPECT_TRUE(d.XML_DB_EXISTE(ArquivoAssinatura()));

    db::DataSet lido;
    ASSERT_TRUE(d.LOAD_XML_DB(lido, "/outra/pasta/Assinatura_Relatorio.XML"));
    ASSERT_EQ(lido.recordCount(), 2);
    EXPECT_EQ(lido.changeCount(), 0);
    ASSERT_TRUE(lido.locate("EMPRESA", 1));
    EXPECT_TRUE(lido.field("FAZ_CENTRO").asBool());
    EXPECT_TRUE(lido.field("FAZ_ESQUERDA").isNull());
    EXPECT_EQ(lido.field("NOME_CENTRO").asString(), QStringLiteral("José da Conceição"));

    // A local file is imported when the table does not hold the name yet, never over a stored copy.
    QTemporaryDir pasta;
    const QString local = pasta.filePath("BG_XML_35.XML");
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(SalvaDataSetXML(lido));
    f.close();
    EXPECT_TRUE(d.XML_DB_EXISTE(local));
    EXPECT_FALSE(d.XML_DB_EXISTE(pasta.filePath("OUTRO.XML")));
    lido.first();
    lido.remove();
    d.SAVE_XML_DB(lido, local);
    db::DataSet denovo;
    ASSERT_TRUE(d.LOAD_XML_DB(denovo, local));
    EXPECT_EQ(denovo.recordCount(), 1);
}

TEST_F(DmTest, SignatureCheckAsksOnlyWhenTheEntityHasNone)
{
    TDM &d = dm();
    db::DataSet cds;
    for (const db::FieldDef &def : CamposAssinatura())
        cds.addField(def);
    cds.createDataSet();
    cds.append();
    cds.setValue("EMPRESA", 1);
    cds.setValue("FAZ_DIREITA", true);
    cds.post();
    d.SAVE_XML_DB(cds, ArquivoAssinatura());

    DialogService::clearHistory();
    {
        ScopedDialogAnswerer sim(Dlg::ResultYes);
        EXPECT_TRUE(d.VerificaAssinatura(1));
        EXPECT_TRUE(DialogService::history().isEmpty());
        EXPECT_TRUE(d.CdsAssinatura.field("FAZ_DIREITA").asBool());
        EXPECT_FALSE(d.VerificaAssinatura(2)); // Yes: define them now
    }
    ScopedDialogAnswerer nao(Dlg::ResultNo);
    EXPECT_TRUE(d.VerificaAssinatura(2)); // No: go on without
    EXPECT_EQ(DialogService::history().size(), 2);
}

TEST_F(DmTest, CorrelationsFollowTheStateAndYearAsked)
{
    plano.insert("CORRELACAO",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CONTAANTERIOR", "111110200" }, { "CONTAATUAL", "111110300" },
            { "INVERTE_ORIGEM", "S" } });
    plano.insert("CORRELACAO",
        { { "UF", "SP" }, { "ANO", 2013 }, { "CONTAANTERIOR", "111110200" }, { "CONTAATUAL", "999" } });
    plano.insert("CORRELACAO_RECEITA",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE_ANT", "17185111" }, { "CODRE_ATUAL", "17115111" } });
    TDM &d = dm();
    EXPECT_EQ(d.RetornaContaCorrelacao("111110200", "SP", "2024", "N"), QStringLiteral("111110300"));
    EXPECT_EQ(d.RetornaContaCorrelacao("111110200", "SP", "2024", "S"), QStringLiteral("111110200"));
    EXPECT_EQ(d.RetornaContaCorrelacao("222", "SP", "2024", "N"), QStringLiteral("222"));
    // Another year reads its own pairs rather than those loaded first.
    EXPECT_EQ(d.RetornaContaCorrelacao("111110200", "SP", "2013", "N"), QStringLiteral("999"));
    EXPECT_EQ(d.RetornaContaCorrelacao("222", "SP", "2013", "N"), QStringLiteral("NAO_ECONTRADO"));
    EXPECT_EQ(d.RetornaInverteOrigem("111110200", "SP", "2024", "N"), QStringLiteral("S"));
    EXPECT_EQ(d.RetornaInverteOrigem("111110200", "SP", "2013", "N"), QStringLiteral("N"));
    EXPECT_EQ(d.RetornaInverteOrigem(" ", "SP", "2024", "N"), QStringLiteral("N"));

    EXPECT_EQ(d.Retorna_codre_correlacao("1.7.1.8.51.11", false, false), QStringLiteral("17115111"));
    EXPECT_EQ(d.Retorna_codre_correlacao("1.1.1.1", false, true), QStringLiteral("1111"));
    EXPECT_EQ(d.Retorna_codre_correlacao("1.1.1.1", false, false), QString());
    EXPECT_FALSE(d.ConexaoPCASP.isOpen());
}

TEST_F(DmTest, PreviousYearAndTestConnections)
{
    TDM &d = dm();
    EXPECT_EQ(d.BaseDados(d.ConexaoAnt), fixture::connectionText(base.folder() + QStringLiteral("/PLAV2023.FDB")));
    EXPECT_FALSE(d.TestaBaseDados("PLAV2023.FDB", "BA"));
    EXPECT_TRUE(d.Diretorio(base.folder(), false));
}

TEST_F(DmTest, PortalCopyOnlyWhenAllowedAndConfirmedAndRepublishingReplacesIt)
{
    TDM &d = dm();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("RREO.PDF");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 um");
    f.close();
    ScopedDialogAnswerer sim(Dlg::ResultYes);
    DialogService::clearHistory();
    d.SALVA_WEB_TCE("RELPRESTACAO", "RREO", "Anexo 1", "1B", pdf);
    EXPECT_TRUE(DialogService::history().isEmpty()); // publishing is not allowed: not even asked
    EXPECT_EQ(base.count("PORTAL_PUBLICACAO"), 0);

    base.insert(
        "CONFIG_PLAV", { { "MODULO", "TRESKA" }, { "PARAMETRO", "PUBLICA_PORTAL" }, { "VALOR", "S" } });
    d.SALVA_WEB_TCE("RELPRESTACAO", "RREO", "Anexo 1", "1B", pdf);
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history()[0].caption, QStringLiteral("PUBLICAR WEB ?"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 dois");
    f.close();
    d.SALVA_WEB_TCE("RELPRESTACAO", "RREO", "Anexo 1", "1B", pdf);
    EXPECT_EQ(
        base.count("PORTAL_PUBLICACAO", "EMPRESA = 1 AND GRUPO = 'RELPRESTACAO' AND SIGLA = 'RREO'"), 1);
    EXPECT_EQ(
        base.scalar("SELECT ARQUIVO FROM PORTAL_PUBLICACAO").toByteArray(), QByteArray("%PDF-1.4 dois"));
    {
        ScopedDialogAnswerer nao(Dlg::ResultNo);
        d.SALVA_WEB_TCE("RELPRESTACAO", "RGF", "Anexo 1", "1Q", pdf);
    }
    EXPECT_EQ(base.count("PORTAL_PUBLICACAO"), 1);
}

TEST_F(DmTest, IndexesPerFieldAndTheCurrentAccountBalanceStatement)
{
    TDM &d = dm();
    d.CdsAux.setCommandText("SELECT EMPRESA, NOME FROM TABEMPRESA");
    d.CdsAux.open();
    CriaIndicesCds(d.CdsAux);
    EXPECT_EQ(d.CdsAux.indexNames(),
        QStringList({ "EMPRESA_index_asc", "EMPRESA_index_des", "NOME_index_asc", "NOME_index_des" }));
    d.CdsAux.setIndexName("EMPRESA_index_des");
    d.CdsAux.first();
    EXPECT_EQ(d.CdsAux.field("EMPRESA").asInt(), 3);
    CriaIndicesCds(d.CdsAux);
    EXPECT_EQ(d.CdsAux.indexNames().size(), 4);

    QString resultado;
    const QString sql = SQL_SALDO_CONTA_CORRENTE("(14)", "", 1, resultado, 1, "", "CONDIA_TCE.MES <= 3");
    EXPECT_EQ(sql, resultado);
    EXPECT_TRUE(sql.startsWith(
        QStringLiteral("SELECT UG,CONDIA_TCE.BALCO,UO,UE,DATA_XML,ANO_DOC,NDOC,CAST(SUM(CONDIA_TCE.DEBIT)")));
    EXPECT_TRUE(sql.contains(QStringLiteral(
        "WHERE (CONDIA_TCE.MES <= 3) AND CONPLA_TCE.ESPECIFIC CONTAINING '(14)' GROUP BY UG,")));
    EXPECT_TRUE(sql.endsWith(
        QStringLiteral(" HAVING CAST(SUM(CONDIA_TCE.DEBIT)-SUM(CONDIA_TCE.CREDI) AS NUMERIC(14,2)) <>0 ")));
    EXPECT_TRUE(SQL_SALDO_CONTA_CORRENTE("(27)", "", 0, resultado, 1, "", "")
                    .contains(QStringLiteral("CDCATEC,UO,UE,CDFUNCAO")));
    EXPECT_EQ(SQL_SALDO_CONTA_CORRENTE("(99)", "", 0, resultado, 1, "", ""), QString());
    d.CADCLI->grava("EST", QStringLiteral("MG"));
    d.CADCLI->Abre();
    EXPECT_EQ(SQL_SALDO_CONTA_CORRENTE("(14)", "", 0, resultado, 1, "", ""), QString());
    EXPECT_EQ(base.scalar("SELECT EST FROM CADCLI").toString(), QStringLiteral("MG"));
}

// A version that cannot be read is a database error, told as one, not an outdated script "0".
TEST_F(DmTest, MainWindowTellsAnUnreadableVersionAsTheDatabaseError)
{
    base.connection().exec(QStringLiteral("DROP TABLE VERSAO"));
    dm();
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    TFrmPrincipalTreska janela;
    janela.show();
    ASSERT_EQ(DialogService::history().size(), 1);
    const DialogRequest &caixa = DialogService::history()[0];
    EXPECT_FALSE(caixa.text.contains(QStringLiteral("(script 0)"))) << caixa.text.toStdString();
    EXPECT_TRUE(caixa.detail.contains(QStringLiteral("VERSAO"))) << caixa.detail.toStdString();
}

// A copy that could not be stored keeps the data set's pending changes for another try.
TEST_F(DmTest, DataSetKeptAsFileKeepsItsChangesWhenTheStoreFails)
{
    TDM &d = dm();
    db::DataSet cds;
    for (const db::FieldDef &def : CamposAssinatura())
        cds.addField(def);
    cds.createDataSet();
    cds.append();
    cds.setValue("EMPRESA", 1);
    cds.post();
    ASSERT_EQ(cds.changeCount(), 1);
    // A name longer than the key column: the store fails.
    EXPECT_THROW(d.SAVE_XML_DB(cds, QString(300, QLatin1Char('A')) + QStringLiteral(".XML")), db::Error);
    EXPECT_FALSE(d.Conexao.inTransaction());
    EXPECT_EQ(cds.changeCount(), 1);
    d.SAVE_XML_DB(cds, ArquivoAssinatura());
    EXPECT_EQ(cds.changeCount(), 0);
}

// A connection found closed is a lost one: the handler reconnects it and the next query runs.
TEST_F(DmTest, AClosedConnectionIsReconnectedByTheErrorHandler)
{
    TDM &d = dm();
    d.Conexao.close();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    try {
        db::Query(d.Conexao, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA")).open();
        FAIL() << "no error on a closed connection";
    } catch (const db::ConnectionLost &perda) {
        const db::Error &e = perda.error();
        EXPECT_EQ(TraduzErroBanco(e).categoria, CategoriaErroBanco::ConexaoPerdida);
        // By its type: no text of the message decides it.
        EXPECT_TRUE(e.isConnectionLost());
        TrataErroBanco(e);
    }
    ASSERT_TRUE(d.Conexao.isOpen());
    db::Query q(d.Conexao, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
    q.open();
    EXPECT_EQ(q.field(0).asInt(), 3);
}

// The server stops (the attachment goes and no new one can be made) and starts again: the loss is told
// once, in Portuguese, and the first action after the restart works.
TEST_F(DmTest, AfterTheServerStoppedAndStartedAgainTheFirstActionWorks)
{
    TDM &d = dm();
    // The server stops: the program's attachment goes, then no attachment is left and none can be made.
    ASSERT_TRUE(fixture::EncerraAnexo(base.connection(), fixture::AnexoDe(d.Conexao)));
    base.connection().close();
    const QString parado = base.path() + QStringLiteral(".parado");
    ASSERT_TRUE(QFile::rename(base.path(), parado));
    ASSERT_TRUE(nadaMaisServe(parado, base.connectionText()))
        << "the database is still served by its old name a minute after the server stopped";
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    try {
        d.CADCLI->Abre();
        ADD_FAILURE() << "no error while the server is away";
    } catch (...) {
        TrataExcecaoAplicacao(std::current_exception());
    }
    ASSERT_EQ(DialogService::history().size(), 1);
    const DialogRequest &r = DialogService::history()[0];
    EXPECT_EQ(r.caption, QStringLiteral("Erro na Base de Dados"));
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("A conexão com a base de dados foi perdida!"))) << r.text.toStdString();

    ASSERT_TRUE(QFile::rename(parado, base.path()));
    base.connection().reconnect();
    EXPECT_NO_THROW(d.CADCLI->Abre());
    EXPECT_EQ(d.CADCLI->FExercicio, QStringLiteral("2024"));
    EXPECT_EQ(DialogService::history().size(), 1);
}

// A station kept the entity's row open through a server restart: the action that attaches again runs
// a statement of its own first, and still finds that row where it read it.
TEST_F(DmTest, TheKeptEntityRowIsReadAgainByTheActionThatReattaches)
{
    TDM &d = dm();
    if (!d.QrCliente.isOpen())
        d.QrCliente.open();
    const QString ano = d.QrCliente.field(QStringLiteral("MEXER")).asString();
    const qint64 anexo = fixture::AnexoDe(d.Conexao);
    db::Connection::startUserAction();
    ASSERT_TRUE(fixture::EncerraAnexo(base.connection(), anexo));
    {
        db::Query q(d.Conexao, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
        ASSERT_NO_THROW(q.open());
    }
    ASSERT_TRUE(d.QrCliente.isOpen());
    EXPECT_EQ(d.QrCliente.field(QStringLiteral("MEXER")).asString(), ano);
}

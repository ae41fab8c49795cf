// The bank-reconciliation document on a fixture database: normal and complement files, the sign and
// kind of the items, the "E" marks and lock dates of a clean run, and the paths that mark nothing.
#include "documentfixture.h"

#include "db/money.h"
#include "db/query.h"
#include "monthly/generator/conciliacao.h"
#include "shell/shellexceptions.h"
#include "support/comandoativo.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <functional>

using conciliacao::Conciliacao;

namespace {

// Meant for literals that are valid amounts: the parse result is dereferenced without a test.
QVariant M(const char *v)
{
    return QVariant::fromValue(*db::Money::fromString(QString::fromLatin1(v)));
}

// The helpers build a month piece by piece, tied together by CONTA: the account, its selection,
// its two balances and its items. Balances and items default to 30 April 2021, the date the runs
// are started with.
class ConciliacaoBancaria : public DocumentFixture
{
protected:
    void conta(const char *conta, int empresa, const char *banco, const char *agencia, const QVariantMap &extra = {})
    {
        QVariantMap v{{"CONTA", conta}, {"EMPRESA", empresa}, {"BANCO", banco}, {"AGENCIA", agencia}, {"BALCO", "111110"},
                      {"CONTAC", QString::fromLatin1(conta) + "-C"}, {"NOME_COMPLETO", QString("CONTA ") + conta},
                      {"DTLAN", QDate(2020, 1, 1)}};
        // QVariantMap::insert replaces a value whose key exists, so extra can override a default
        // such as BALCO as well as add a column such as CONTA_XML.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        base.insert("DESCON", v);
    }
    void seleciona(const char *conta, const char *mes, const char *sit)
    {
        // SIT "S" is an account chosen for sending and "E" one already sent; a clean run turns the
        // first into the second.
        base.insert("DESCON_CONCILIA", {{"CONTA", conta}, {"MES", mes}, {"SIT", sit}});
    }
    void saldos(const char *conta, const char *banco, const char *contabil, QDate d = QDate(2021, 4, 30))
    {
        // Two rows per account and date: group 0 holds the bank's balance, group 5 the one of the
        // books.
        base.insert("CONCILIA_SALDOS", {{"DATA", d}, {"CONTA", conta}, {"GRUPO", 0}, {"SALDO", M(banco)}});
        base.insert("CONCILIA_SALDOS", {{"DATA", d}, {"CONTA", conta}, {"GRUPO", 5}, {"SALDO", M(contabil)}});
    }
    void item(const char *conta, int grupo, QDate lancamento, const char *cheque, const char *credito, const char *debito,
              const QVariantMap &extra = {})
    {
        // DATA is the month being reconciled and stays fixed; DTLAN is the day of the entry itself
        // and may lie outside that month.
        QVariantMap v{{"DATA", QDate(2021, 4, 30)}, {"CONTA", conta}, {"GRUPO", grupo}, {"DTLAN", lancamento},
                      {"NTRANSF", 0}, {"ORDPG", 0}, {"CHEQN", cheque}, {"NOME", "FORNECEDOR"}, {"NOMEGRUPO", "GRUPO"},
                      {"CREDI", M(credito)}, {"DEBIT", M(debito)}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        base.insert("CONCILIA_ITENS", v);
    }
    QString situacao(const char *conta, const char *mes)
    {
        return base.scalar("SELECT SIT FROM DESCON_CONCILIA WHERE CONTA = :C AND MES = :M", {{"C", conta}, {"M", mes}})
            .toString().trimmed();
    }
    QVariant trava(const char *conta)
    {
        // Returned as a raw variant so that a lock never set can be told from a date.
        return base.scalar("SELECT TRAVA_CONCILIA FROM DESCON WHERE CONTA = :C", {{"C", conta}});
    }

    // A month that reconciles: one account 12345-6 (bank 1000, books 900, kind 1 of 100 and kind 2 of
    // 200) and two ledger accounts that share one domicile, with an item of group 1 at -50 (kind 2)
    // and one of group 3 at 50 (kind 4); an account of another entity and one of balance code 3111
    // are selected too but stay out.
    void mesReconciliado()
    {
        // The month closes when bank + kind 1 - kind 2 equals books + kind 3 - kind 4. For 12345-6
        // that is 1000 + 100 - 200 = 900. For the shared domicile the sums are 500 at the bank and
        // 500 in the books, and 500 - 50 on each side gives 450. Changing one amount here without
        // its counterpart makes a difference that stops the marks.
        conta("12345-6", 1, "001", "1234-5");
        conta("777-1", 1, "104", "0100", {{"CONTA_XML", "5555"}, {"DV_CONTA_XML", "X"}, {"AGENCIA_XML", "0999"}});
        conta("778-1", 1, "104", "0100", {{"CONTA_XML", "5555"}, {"DV_CONTA_XML", "X"}, {"AGENCIA_XML", "0999"}});
        conta("900-9", 3, "001", "0001");
        conta("311-0", 1, "001", "0001", {{"BALCO", "311101"}});
        for (const char *c : {"12345-6", "777-1", "778-1", "900-9", "311-0"}) {
            seleciona(c, "04", "S");
            saldos(c, "10", "10");
        }
        // The loop gave all five accounts balances of 10 and 10. These three lose theirs first, or
        // the real balances below would be added beside them.
        db::Query(base.connection(), "DELETE FROM CONCILIA_SALDOS WHERE CONTA IN ('12345-6', '777-1', '778-1')").exec();
        saldos("12345-6", "1000", "900");
        saldos("777-1", "300", "250");
        saldos("778-1", "200", "250");
        item("12345-6", 1, QDate(2021, 4, 28), "000123", "100", "0");
        item("12345-6", 2, QDate(2021, 4, 29), "000124", "0", "150");
        item("12345-6", 2, QDate(2021, 4, 29), "000124", "0", "50"); // summed with the one above
        item("777-1", 1, QDate(2021, 4, 10), "55", "0", "50", {{"NTRANSF", 9}});
        item("778-1", 3, QDate(2021, 4, 11), "56", "10", "60", {{"ORDPG", 7}, {"NOME", "LOJA"}});
        // The items point here: NTRANSF 9 of the 777-1 item leads to the transfer, and ORDPG 7 of
        // the 778-1 item leads through ORDPAG and CODIF 3 to the supplier and its document.
        base.insert("TRANSFERENCIA", {{"NTRANSF", 9}, {"CONTAORIGEM", "777-1"}, {"CONTADESTINO", "12345-6"}});
        base.insert("DESFOR", {{"CODIF", 3}, {"NOME", "LOJA"}, {"INSMF", "12.345.678/0001-95"}});
        base.insert("ORDPAG", {{"ORDPG", 7}, {"ORDPGSEQ", 41}, {"CODIF", 3}});
    }
};

TEST_F(ConciliacaoBancaria, SignAndKindOfItems)
{
    using db::Money;
    const auto m = [](const char *v) { return *Money::fromString(QString::fromLatin1(v)); };
    // Groups 1 and 2 give kind 1 or 2, groups 3 and 4 give kind 3 or 4; within each pair the sign
    // of credit less debit decides, not the group. So group 2 with a credit of 30 is kind 1. The
    // value is always positive, and group 6 yields kind 0 with no value.
    const struct
    {
        int grupo;
        const char *credito, *debito;
        int tipo;
        const char *valor;
    } casos[] = {{1, "100", "0", 1, "100"}, {1, "0", "50", 2, "50"},  {2, "0", "30", 2, "30"}, {2, "30", "0", 1, "30"},
                 {3, "0", "20", 4, "20"},   {3, "20", "0", 3, "20"},  {4, "5", "0", 3, "5"},   {4, "0", "5", 4, "5"},
                 {6, "1", "0", 0, "0"}};
    for (const auto &c : casos) {
        const conciliacao::Item i = conciliacao::TipoItem(c.grupo, m(c.credito), m(c.debito));
        EXPECT_EQ(i.tipo, c.tipo) << c.grupo << " " << c.credito << " " << c.debito;
        EXPECT_EQ(i.valor, m(c.valor)) << c.grupo;
    }
    // Trailing zeros are dropped but no decimals are lost, and a default Money prints as "0".
    EXPECT_EQ(conciliacao::DecimalCurto(m("12.5")), "12.5");
    EXPECT_EQ(conciliacao::DecimalCurto(m("-3")), "-3");
    EXPECT_EQ(conciliacao::DecimalCurto(m("0.0001")), "0.0001");
    EXPECT_EQ(conciliacao::DecimalCurto(Money()), "0");
}

TEST_F(ConciliacaoBancaria, ReconciledMonthGoldenMarksAndLocks)
{
    mesReconciliado();
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    // An empty log is the condition for the marks checked below; a single logged error would hold
    // them back.
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    expectGolden(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML"), QStringLiteral("conciliacao_2021_04.xml"));
    for (const char *c : {"12345-6", "777-1", "778-1"}) {
        EXPECT_EQ(situacao(c, "04"), "E") << c;
        EXPECT_EQ(trava(c).toDate(), QDate(2021, 4, 30)) << c;
    }
    EXPECT_EQ(situacao("900-9", "04"), "S");
    EXPECT_EQ(situacao("311-0", "04"), "S");
    // One history row per account, even though 777-1 and 778-1 share a domicile.
    EXPECT_EQ(base.count("ADP_CONCILIA"), 3);
    // This account has no CONTA_XML of its own, so its parts are derived: "12345-6" splits into
    // 12345 and 6, and agency "1234-5" becomes 01234, padded to five places, with 0 as its digit.
    EXPECT_EQ(base.scalar("SELECT CONTA_XML || '/' || DV_CONTA_XML || '/' || AGENCIA_XML || '/' || DV_AGENCIA_XML FROM "
                          "ADP_CONCILIA WHERE CONTA_PLAV = '12345-6'").toString(), "12345/6/01234/0");
    // The -50 of group 1 is stored as a kind-2 item of 50.
    EXPECT_EQ(base.count("ADP_CONCILIAMOV", "CONTA_PLAV = '777-1' AND TIPO_TAG = 2 AND VALOR = 50"), 1);
}

TEST_F(ConciliacaoBancaria, ComplementCarriesOnlyTheNewSelection)
{
    mesReconciliado();
    // With two accounts of the month already sent, the run must switch to the complement's file
    // name and type and carry only 12345-6, the one still at "S".
    db::Query(base.connection(), "UPDATE DESCON_CONCILIA SET SIT = 'E' WHERE CONTA IN ('777-1', '778-1')").exec();
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    const QByteArray xml = arquivo(QStringLiteral("TRESKA_CONCILIACAO_COMPLEMENTO_2021_04_ENT_1.XML"));
    // The file is compared as Latin-1 bytes. The literal is split after \xf5 because the "e" that
    // follows is a hex digit and would be read as part of the escape.
    EXPECT_TRUE(xml.contains("<gen:TipoDocumento>Complemento de Concilia\xe7\xf5" "es Banc\xe1rias</gen:TipoDocumento>"));
    EXPECT_TRUE(xml.contains("<gen:ContaCorrente>12345</gen:ContaCorrente>"));
    EXPECT_FALSE(xml.contains("5555"));
    EXPECT_FALSE(existe(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML")));
}

TEST_F(ConciliacaoBancaria, SentAccountOfBalanceCode3111ChangesOnlyTheType)
{
    // An account kept out of the document still counts as sent: the type becomes complement, but
    // the file keeps its normal name and declares that there is nothing to report.
    conta("311-0", 1, "001", "0001", {{"BALCO", "311101"}});
    seleciona("311-0", "04", "E");
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    const QByteArray xml = arquivo(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML"));
    EXPECT_TRUE(xml.contains("Complemento de Concilia"));
    EXPECT_TRUE(xml.contains("<DeclaracaoNegativa>Nenhum dado a declarar</DeclaracaoNegativa>"));
}

TEST_F(ConciliacaoBancaria, NothingSelectedIsANegativeDeclaration)
{
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    EXPECT_TRUE(log().isEmpty());
    expectGolden(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML"), QStringLiteral("conciliacao_negativa_2021_04.xml"));
}

TEST_F(ConciliacaoBancaria, DifferenceOrBadBankMarksNothing)
{
    conta("12345-6", 1, "001", "1234-5");
    conta("222-2", 1, "", "0001");
    seleciona("12345-6", "04", "S");
    seleciona("222-2", "04", "S");
    // No items explain the gap, so 1000 against 987.5 leaves the 12.5 reported below. Account
    // 222-2 balances, and its only error is the empty bank.
    saldos("12345-6", "1000", "987.5");
    saldos("222-2", "10", "10");
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    EXPECT_EQ(log(), (QStringList{
        QStringLiteral("ERRO: MÓDULO CONTAS - CONTA CORRENTE - 222-2 BANCO INVÁLIDO->"),
        QStringLiteral("Erro: Existe uma diferença de 12.5 na Conciliação Bancária da Conta: 12345-6.")}));
    // The empty bank is stored as 999 in the history row, so the row exists in spite of the logged
    // error.
    EXPECT_EQ(base.scalar("SELECT BANCO FROM ADP_CONCILIA WHERE CONTA_PLAV = '222-2'").toString(), "999");
    // The file is written with what was found, but no account counts as sent.
    EXPECT_TRUE(existe(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML")));
    EXPECT_EQ(situacao("12345-6", "04"), "S");
    EXPECT_EQ(situacao("222-2", "04"), "S");
    EXPECT_FALSE(trava("222-2").isValid());
}

// "Cancelar" pressed before the run, among the accounts (the first one read) and once the history rows
// are stored: "Cancelar?" is asked once and waits with no read-write transaction open, as another
// attachment sees it; "Sim" writes no file and marks nothing (the history rows stay only once their
// phase has ended), "Não" gives the run a run without a cancel gives.
TEST_F(ConciliacaoBancaria, CancelAsksWithNoTransactionOpenAndSimOrNaoKeepTheirOutcome)
{
    mesReconciliado();
    TdmMensais &dm = mensais(4);
    db::Connection outra;
    outra.open(base.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword());
    // Counted through the second connection, which sees only committed rows: 3 means that the
    // history phase has ended and been stored.
    const auto guardadas = [&] {
        db::Query q(outra, QStringLiteral("SELECT COUNT(*) FROM ADP_CONCILIA"));
        q.open();
        return q.field(0).asInt();
    };
    const QString nome = QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML");
    const struct
    {
        const char *quando;
        std::function<bool()> aperta; // true once "Cancelar" is to be pressed
        int linhasComSim;             // ADP_CONCILIA rows a "Sim" leaves
    } casos[] = {
        {"before the run", [] { return true; }, 0},
        {"among the accounts", [&] { return dm.tela.Progresso.completo() >= 1; }, 0},
        {"after the accounts", [&] { return guardadas() == 3; }, 3},
    };
    for (const auto &c : casos) {
        for (const int resposta : {int(Dlg::ResultYes), int(Dlg::ResultNo)}) {
            SCOPED_TRACE(std::string(c.quando) + (resposta == int(Dlg::ResultYes) ? " / Sim" : " / Não"));
            // Six runs share one database, so each starts from the same unsent state. Leftover
            // history rows would also make the "after the accounts" condition true before its run
            // began.
            db::Query(base.connection(), "DELETE FROM ADP_CONCILIAMOV").exec();
            db::Query(base.connection(), "DELETE FROM ADP_CONCILIA").exec();
            db::Query(base.connection(), "UPDATE DESCON_CONCILIA SET SIT = 'S'").exec();
            db::Query(base.connection(), "UPDATE DESCON SET TRAVA_CONCILIA = NULL").exec();
            QFile::remove(QDir(saida.path()).filePath(nome));
            dm.limpaTela();
            DialogService::clearHistory();
            QStringList abertas;
            // While a box is open, this notes the write transactions the other connection can see,
            // then gives "Cancelar?" the answer under test and any other box an OK.
            const ScopedDialogAnswerer responde([&](const DialogRequest &r) {
                abertas += fixture::TransacoesDeEscrita(outra);
                return r.text == QStringLiteral("Cancelar?") ? resposta : int(Dlg::ResultOk);
            });
            dm.BtnGerarTag = 0;
            dm.CONTINUA(); // a new run: the last one's "Sim" is forgotten
            // With an interval of 0 the timer fires whenever the run lets events through, so
            // "Cancelar" is pressed in the middle of it. It stops after one press; pressing again
            // after a "Não" would bring up a second question.
            QTimer botao;
            QObject::connect(&botao, &QTimer::timeout, [&] {
                if (c.aperta()) {
                    dm.BtnGerarTag = 1;
                    botao.stop();
                }
            });
            // A condition that already holds is the press before the run; the timer is needed only
            // for the other two cases.
            if (c.aperta())
                dm.BtnGerarTag = 1;
            else
                botao.start(0);
            const bool gerou = Conciliacao(dm, QStringLiteral("30.04.2021"));
            EXPECT_EQ(caixas(), QStringList{QStringLiteral("Cancelar?")});
            EXPECT_TRUE(abertas.isEmpty()) << abertas.join(QStringLiteral(", ")).toStdString();
            if (resposta == int(Dlg::ResultYes)) {
                EXPECT_FALSE(gerou);
                EXPECT_FALSE(existe(nome));
                EXPECT_EQ(base.count("ADP_CONCILIA"), c.linhasComSim);
                EXPECT_EQ(situacao("12345-6", "04"), "S");
                EXPECT_TRUE(trava("12345-6").isNull());
            } else {
                EXPECT_TRUE(gerou);
                EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
                expectGolden(nome, QStringLiteral("conciliacao_2021_04.xml"));
                EXPECT_EQ(base.count("ADP_CONCILIA"), 3);
                // Five items were inserted, but the two group 2 debits of 150 and 50 are stored as
                // one of 200.
                EXPECT_EQ(base.count("ADP_CONCILIAMOV"), 4);
                for (const char *conta : {"12345-6", "777-1", "778-1"}) {
                    EXPECT_EQ(situacao(conta, "04"), "E") << conta;
                    EXPECT_EQ(trava(conta).toDate(), QDate(2021, 4, 30)) << conta;
                }
            }
        }
    }
}

TEST_F(ConciliacaoBancaria, FailedSaveRollsBackAndFailsTheRun)
{
    mesReconciliado();
    // The exception must exist before the trigger that names it. The trigger lets the items of 100
    // and 200 of 12345-6 through and fails on the 50s of the other two accounts, so a count of 0
    // in ADP_CONCILIA shows that the whole save is undone, not just the failing account.
    db::Query(base.connection(), "CREATE EXCEPTION FALHA_TESTE 'falha de gravação'").exec();
    db::Query(base.connection(), "CREATE TRIGGER FALHA_MOV FOR ADP_CONCILIAMOV BEFORE INSERT AS BEGIN "
                                 "IF (NEW.VALOR = 50) THEN EXCEPTION FALHA_TESTE; END").exec();
    TdmMensais &dm = mensais(4);
    EXPECT_FALSE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    ASSERT_FALSE(log().isEmpty()); // the database's message follows on its own lines
    EXPECT_TRUE(log()[0].startsWith(QStringLiteral("Erro ao Gerar o XML!!!!")));
    EXPECT_EQ(caixas(), QStringList{QStringLiteral("Erro ao Gerar o XML!!!!")});
    EXPECT_EQ(base.count("ADP_CONCILIA"), 0);
    EXPECT_FALSE(existe(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML")));
    EXPECT_EQ(situacao("12345-6", "04"), "S");
}

// The file cannot be written (the collector holds it): no account is left marked sent without its file.
TEST_F(ConciliacaoBancaria, UnwrittenFileMarksNothingSent)
{
    mesReconciliado();
    // A directory with the file's name blocks its creation whatever rights the user running the
    // tests has.
    ASSERT_TRUE(QDir(saida.path()).mkdir(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML")));
    TdmMensais &dm = mensais(4);
    // The error goes on to the run, with the reason in Portuguese; the row is not left "generated".
    try {
        // The throw is caught by hand because the reason inside the exception is checked too;
        // reaching the next line is a failure.
        Conciliacao(dm, QStringLiteral("30.04.2021"));
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("o nome é de uma pasta"));
    }
    ASSERT_GT(arquivos.topLevelItemCount(), 0);
    EXPECT_EQ(arquivos.topLevelItem(arquivos.topLevelItemCount() - 1)->data(0, Qt::UserRole).toInt(),
              TdmMensais::StatusProblema);
    for (const char *c : {"12345-6", "777-1", "778-1"}) {
        EXPECT_EQ(situacao(c, "04"), "S") << c;
        EXPECT_TRUE(trava(c).isNull()) << c;
    }
}

// The list of accounts could not be read: that is not a month with nothing to declare.
TEST_F(ConciliacaoBancaria, UnreadAccountListWritesNoDeclaration)
{
    mesReconciliado();
    TdmMensais &dm = mensais(4);
    dm.cds.QRGERAL = nullptr; // the work data set fails, as a failed query would
    // Its box waits with no read-write transaction open, as another attachment sees it.
    db::Connection outra;
    outra.open(base.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword());
    QStringList abertas;
    const ScopedDialogAnswerer observa([&](const DialogRequest &) {
        abertas += fixture::TransacoesDeEscrita(outra);
        return int(Dlg::ResultOk);
    });
    // Here the run returns false and writes no file, whereas a month with nothing selected returns
    // true and writes a negative declaration.
    EXPECT_FALSE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    EXPECT_EQ(caixas(), QStringList{QStringLiteral("Conjunto de dados de trabalho não preparado.")});
    EXPECT_TRUE(abertas.isEmpty()) << abertas.join(QStringLiteral(", ")).toStdString();
    ASSERT_FALSE(log().isEmpty());
    EXPECT_TRUE(log()[0].startsWith(QStringLiteral("ERRO: "))) << log()[0].toStdString();
    EXPECT_FALSE(existe(QStringLiteral("TRESKA_CONCILIACAO_2021_04_ENT_1.XML")));
    EXPECT_EQ(situacao("12345-6", "04"), "S");
}

TEST_F(ConciliacaoBancaria, ItemDatedAfterTheExerciseIsLogged)
{
    conta("12345-6", 1, "001", "1234-5");
    seleciona("12345-6", "04", "S");
    // Bank 100 against books 0 is closed by the kind 3 item of 100, so the only error left is the
    // item's date in 2022. That alone keeps the account at "S", though the run still returns true.
    saldos("12345-6", "100", "0");
    item("12345-6", 3, QDate(2022, 1, 2), "1", "100", "0"); // kind 3 of 100 on the book side
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(Conciliacao(dm, QStringLiteral("30.04.2021")));
    EXPECT_EQ(log(), QStringList{QStringLiteral(
        "Erro: A data de lançamento não pode ser superior ao exercício (Conta: 12345)")});
    EXPECT_EQ(situacao("12345-6", "04"), "S");
}

} // namespace

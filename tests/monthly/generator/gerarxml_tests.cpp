// The monthly run on a fixture database: the stop checks in their order, the documents in theirs, the
// failure signal, the descriptor rows in one transaction, the lock after a good run, cancel.
#include "mensaistestbase.h"

#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/reservageracao.h"
#include "support/fimmensal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>

#include <cerrno>

namespace {

// Tests compare whole box texts with these, accents and punctuation included, so a changed wording
// in the run has to be changed here too.
const QString Sucesso = QStringLiteral("Arquivos gerados com sucesso!");
// Shown when a run fails after at least one file was put in place. The failing-builder test picks
// between this text and the next by whether its builder wrote.
const QString ComErros
    = QStringLiteral("Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
// The same run when it wrote no file: it claims none.
const QString NadaComErros
    = QStringLiteral("Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");

} // namespace

// Adds nothing to MensaisTest; it gives the tests their own suite name. Tests that loop over cases
// which spoil the database build a CenarioMensal per case instead of using this shared fixture.
class GerarXMLTest : public MensaisTest
{
};

// Table test of the refusals. Each case starts from a scenario that would run, breaks one thing,
// and expects the run to end on that case's text with no builder called, the failure signal set
// and the diary lock still empty.
TEST_F(GerarXMLTest, EachStopCheckShowsItsTextAndBuildsNothing)
{
    const struct
    {
        const char *nome;
        // Takes the base class, so a case can reach the database, the settings and the prepared
        // answers of the scenario built in the loop.
        std::function<void(MensaisTest &)> prepara;
        // Index in the month list, from zero: 4 is May and is stored as "05", 11 is December. The
        // extra periods go on from there, so 12 is "13" and 13 is "14".
        int mes;
        // Package type: 0 is the isolated package, 1 the joint one, -1 none chosen.
        int tipo;
        // Compared as a prefix, so a box may carry more text after it, but the start must match
        // exactly.
        const char *texto;
    } casos[] = {
        { "no entity", [](MensaisTest &t) { t.dm().ENTIDADE.clear(); }, 4, 0,
            "Selecione a Entidade para Gerar o Movimento Isolado!!!" },
        { "routine posted with old events",
            [](MensaisTest &t) {
                // REF "07" goes with month index 6 below. This row has events version 2100 and a
                // program ending in 1944; the next case has 2120 and 1943. The pair shows which of
                // the two values leads to which text.
                t.base.insert("PCASP_LOG",
                    { { "SEQ", 0 }, { "REF", "07" }, { "TIPO_LANC", "ROTINA" }, { "VRS_EVENTO", "2100" },
                        { "VRS_EXE", "8.21.25.1944" } });
                // The answerer says Yes to a question that has no entry here, so a stop that
                // depends on the user's refusal has to be given its No.
                t.respostas[QStringLiteral("Lançamento de Rotina")] = Dlg::ResultNo;
            },
            6, 0,
            "Lançamento de Rotina do Mês efetuada com uma versão desatualizada dos Eventos Contábeis (vrs. "
            "lançada 2100)!!!" },
        { "old journal program",
            [](MensaisTest &t) {
                t.base.insert("PCASP_LOG",
                    { { "SEQ", 0 }, { "REF", "07" }, { "TIPO_LANC", "ROTINA" }, { "VRS_EVENTO", "2120" },
                        { "VRS_EXE", "8.21.25.1943" } });
                t.respostas[QStringLiteral("Lançamento de Rotina")] = Dlg::ResultNo;
            },
            6, 0,
            "Lançamento de Rotina do Mês efetuada com uma versão desatualizada do Lomvira Web (vrs. lançada "
            "8.21.25.1943)!!!" },
        { "entity without court code",
            [](MensaisTest &t) {
                // Entity 9 has a name but no court code, and the DESORC row gives it a budget as
                // well.
                t.base.insert("TABEMPRESA", { { "EMPRESA", 9 }, { "NOME", "SEM CODIGO" } });
                t.base.insert("DESORC", { { "EMPRESA", 9 } });
            },
            4, 0, "Existem empresas sem especificação do codigo treska" },
        { "budget unit without court code",
            [](MensaisTest &t) {
                t.base.insert("TABORGAO", { { "PODER", "02" }, { "ORGAO", "01" } });
                t.base.insert("DESORC",
                    { { "EMPRESA", 1 }, { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "01" } });
            },
            4, 0, "Existem Unidades Orçamentárias sem especificação" },
        { "executing unit without court code",
            [](MensaisTest &t) {
                // Same organ as in the case before, now with a CODTRESKA. That gets the run past
                // the budget unit check, so the executing unit, which has no code, is what stops
                // it.
                t.base.insert("TABORGAO", { { "PODER", "02" }, { "ORGAO", "01" }, { "CODTRESKA", 5 } });
                t.base.insert("TABUNIDADE", { { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "01" } });
                t.base.insert("DESDIS",
                    { { "EMPRESA", 1 }, { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "01" },
                        { "EXTRA", "N" } });
            },
            4, 0, "Existem Unidades Executoras sem especificação" },
        { "no municipality code",
            [](MensaisTest &t) {
                // The settings now hold the output folder alone, so the municipality code is the
                // one thing left undefined.
                t.escreveIni({ { QStringLiteral("DIR2024"), t.saida() } });
            },
            4, 0, "O código SIAFI não foi definido!" },
        { "no accounting entity",
            [](MensaisTest &t) { t.base.connection().exec("UPDATE CADCLI SET EMPRESA = NULL"); }, 4, 0,
            "A entidade contábil não foi definida!" },
        { "no output folder",
            [](MensaisTest &t) {
                // The opposite of the municipality case: the code is there and the folder is not.
                // The folder's key carries the exercise, DIR2024 for a 2024 run.
                t.escreveIni({ { QStringLiteral("SIAFI_CODIGO"),
                    QStringLiteral("SP-SAO-JOAO-DA-SERRA-000000003456") } });
            },
            4, 0, "O diretório  onde serão salvos os arquivos XML não foi especificado!" },
        { "missing folder not created",
            [](MensaisTest &t) {
                // The folder above exists but "/nova" does not, so the run asks about it. The
                // refusal below must end the run with the cancel text rather than let it write
                // somewhere else.
                t.escreveIni({ { QStringLiteral("DIR2024"), t.saida() + QStringLiteral("/nova") },
                    { QStringLiteral("SIAFI_CODIGO"),
                        QStringLiteral("SP-SAO-JOAO-DA-SERRA-000000003456") } });
                t.respostas[QStringLiteral("O diretório ")] = Dlg::ResultNo;
            },
            4, 0, "Operação cancelada, devido o diretório onde serão salvos os arquivos xml, não existir!" },
        { "no package type", [](MensaisTest &) {}, 4, -1, "Informe o tipo de pacote a ser gerado!" },
        { "december without closing", [](MensaisTest &) {}, 11, 0,
            "Efetue a Finalização do Diário antes de efetuar o envio do mês de dezembro!" },
        { "routine entry without detail",
            [](MensaisTest &t) {
                // The entry falls in May, the month of the run, and has neither a VINGRUPO nor a
                // VINCODIGO_DET.
                t.base.insert("CONDIA_TCE",
                    { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 10 }, { "DATAE", QDate(2024, 5, 10) },
                        { "VINCODIGO", "110" } });
            },
            4, 0, "Efetue novamente o lançamento de rotina para o Mês!!!" },
        { "detail that differs from the register",
            [](MensaisTest &t) {
                // The register gives code 100/001 the detail "0002" while the May entry below
                // carries "0001". A detail that is present but out of date stops the run with the
                // same text as a missing one.
                t.base.insert("VINGRUPO", { { "VINGRUPO", "100" } });
                t.base.insert("VINCODIGO",
                    { { "VINGRUPO", "100" }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0002" } });
                t.base.insert("CONDIA_TCE",
                    { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 10 }, { "DATAE", QDate(2024, 5, 10) },
                        { "VINGRUPO", "100" }, { "VINCODIGO", "001" }, { "VINCODIGO_DET", "0001" } });
            },
            4, 0, "Efetue novamente o lançamento de rotina para o Mês!!!" },
        { "month stored, not continued",
            [](MensaisTest &t) {
                // ARMAZENADO "S" marks the month as stored. The text expected here is the question
                // itself: after a No no further box may follow it.
                t.base.insert("DESCRITOR",
                    { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
                        { "ARMAZENADO", "S" } });
                t.respostas[QStringLiteral("O Mês selecionado")] = Dlg::ResultNo;
            },
            4, 0, "O Mês selecionado esta com o treska armazenado, deseja continuar?" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh fixture per case: each one breaks a different thing.
        CenarioMensal t;
        t.instalaConstrutores();
        t.preparaRun(c.mes, c.tipo, { 1, 2 });
        // Runs after the normal set-up, so what the case clears, overwrites or adds is what the
        // run finds.
        c.prepara(t);
        // While a stop box (not a question) waits, another station may claim the entity and month.
        QStringList recusas;
        // Counts the plain stop boxes with the expected text. Questions are left out, and the
        // check after the run relies on that.
        int paradas = 0;
        // Takes the place of the fixture's own answers while it lives, so it has to repeat the
        // lookup in respostas and the default answers itself.
        const ScopedDialogAnswerer outraEstacao([&](const DialogRequest &r) {
            // A box with a Yes button is a question, and the run may go on after it. A claim by
            // another station is tried just when the box ends the run.
            if (!(r.buttons & Dlg::Yes) && r.text.startsWith(QString::fromUtf8(c.texto))) {
                ++paradas;
                try {
                    // Claims entity 1 for the same month and exercise through a connection of its
                    // own, as a second station would. Index 4 gives "05" and 11 gives "12". The
                    // claim ends with the try block, before the box is answered.
                    const ReservaGeracao reserva(t.base.connectionText(),
                        QLatin1String(fixture::Database::User), fixture::testPassword(), 1,
                        QStringLiteral("%1").arg(c.mes + 1, 2, 10, QLatin1Char('0')), QStringLiteral("2024"));
                } catch (const std::exception &e) {
                    // The refusal is kept for the check after the run. Letting the exception out
                    // would send it through the run's own dialog call and change what is being
                    // tested.
                    recusas << QString::fromUtf8(e.what());
                }
            }
            // The first matching prefix wins, so two entries for one scenario must not start alike
            // if they need different answers.
            for (const auto &[prefixo, resultado] : t.respostas)
                if (r.text.startsWith(prefixo))
                    return resultado;
            return (r.buttons & Dlg::Yes) ? int(Dlg::ResultYes) : int(Dlg::ResultOk);
        });
        t.dm().GerarXML();
        // An empty list means no claim was refused: the run had let go of its reservation before
        // it showed the stop box.
        EXPECT_EQ(recusas, QStringList());
        // An ASSERT, because the lines below call last() on this list, which must not be empty.
        ASSERT_FALSE(t.textos().isEmpty());
        // If the last box was a question, no plain stop box may have been counted. Otherwise the
        // stop text must have been shown exactly once, which also proves that the claim above was
        // really tried.
        EXPECT_EQ(paradas, (DialogService::history().last().buttons & Dlg::Yes) ? 0 : 1);
        EXPECT_TRUE(t.textos().last().startsWith(QString::fromUtf8(c.texto)))
            << t.textos().last().toStdString();
        EXPECT_TRUE(t.chamadas.isEmpty()) << t.chamadas.join(',').toStdString();
        EXPECT_FALSE(MensalTerminouBem(t.dm()));
        // Entity 1 has no lock date to begin with, and a stopped run must not give it one.
        EXPECT_EQ(t.travaDe(1), QString());
        // Released by hand, m_mensais first, while the scenario that owns the database is still
        // alive.
        t.m_mensais.reset();
        t.m_dm.reset();
    }
}

// Three faults at once: an entity without court code, no municipality code and no package type
// (-1). A single box about the entity shows both the order of the checks and that the run ends at
// the first one that fails.
TEST_F(GerarXMLTest, ChecksFireInTheirOrder)
{
    instalaConstrutores();
    preparaRun(4, -1, { 1 });
    base.insert("TABEMPRESA", { { "EMPRESA", 9 }, { "NOME", "SEM CODIGO" } });
    base.insert("DESORC", { { "EMPRESA", 9 } });
    escreveIni({ { QStringLiteral("DIR2024"), saida() } });
    dm().GerarXML();
    // Court codes come before the municipality code and the package type.
    EXPECT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos().first().startsWith(QStringLiteral("Existem empresas")))
        << textos().join('|').toStdString();
}

// This check differs from the other stops: it writes a log line and turns to the log tab instead
// of showing a box. The same scenario is then run again with the data changed step by step.
TEST_F(GerarXMLTest, CounterEntryNaturesMissingLogTheLineWithoutABox)
{
    instalaConstrutores();
    preparaRun(4, 0, { 1 });
    // The marker (30) in ESPECIFIC makes the account one whose entries need a NATCONTRAPARTIDA.
    base.insert("CONPLA_TCE", { { "BALCO", "311110101" }, { "ESPECIFIC", "(30)" } });
    // Dated 30 April, the month before the run, with no NATCONTRAPARTIDA: this is the entry that
    // gets reported.
    base.insert("CONDIA_TCE",
        { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 10 }, { "DATAE", QDate(2024, 4, 30) },
            { "BALCO", "311110101" }, { "DEBIT", 10 } });
    // An entry of the run's own month does not count.
    base.insert("CONDIA_TCE",
        { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 10 }, { "DATAE", QDate(2024, 5, 30) },
            { "BALCO", "311110101" }, { "DEBIT", 10 } });
    dm().GerarXML();
    EXPECT_EQ(dm().LinhasMemo(),
        QStringList {
            QStringLiteral("Erro: Existe informações de natureza de contrapartida de VP não preenchidas ") });
    EXPECT_TRUE(textos().isEmpty()) << textos().join('|').toStdString();
    // With no box on the screen, the move to tab 1 is the sign the user gets that the run stopped.
    EXPECT_EQ(abas.currentIndex(), 1);
    EXPECT_TRUE(chamadas.isEmpty());

    // Fills in the April entry alone. The May entry is still empty and the run now passes, which
    // proves that entries of the run's own month are left out.
    base.connection().exec(
        "UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = 'D' WHERE EXTRACT(MONTH FROM DATAE) = 4");
    DialogService::clearHistory();
    dm().GerarXML();
    EXPECT_TRUE(MensalTerminouBem(dm())) << dm().LinhasMemo().join('|').toStdString();

    // The other marker counts alike; with neither on the chart nothing is missing.
    base.connection().exec("UPDATE CONDIA_TCE SET NATCONTRAPARTIDA = NULL");
    // The marker (36) stands second in the text, so it has to be found anywhere in ESPECIFIC and
    // not just at its start.
    base.connection().exec("UPDATE CONPLA_TCE SET ESPECIFIC = '(12)(36)'");
    dm().GerarXML();
    EXPECT_EQ(dm().LinhasMemo(),
        QStringList {
            QStringLiteral("Erro: Existe informações de natureza de contrapartida de VP não preenchidas ") });
    // "(3)" begins like "(30)" and "(36)". A search that left out the closing bracket or the
    // second digit would still report the entry here.
    base.connection().exec("UPDATE CONPLA_TCE SET ESPECIFIC = '(3)'");
    DialogService::clearHistory();
    dm().GerarXML();
    EXPECT_TRUE(MensalTerminouBem(dm())) << dm().LinhasMemo().join('|').toStdString();
}

TEST_F(GerarXMLTest, EarlierMonthsNotStoredOpenTheStoredMonthsDialog)
{
    instalaConstrutores();
    preparaRun(4, 0, { 1 });
    // March has a row that was not marked as stored, and the run is for May. The dialog is
    // therefore called with the month "05" and the court code 10 before the builder, and the run
    // goes on afterwards.
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "03" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" } });
    dm().GerarXML();
    EXPECT_EQ(chamadas, (QStringList { "ARMAZENADO 05 10", "CONTABIL" }));
}

TEST_F(GerarXMLTest, GoodRunWritesTheDescriptorsAndMovesTheLock)
{
    instalaConstrutores();
    gravam = QStringList { "CONTABIL", "CORRENTE" };
    preparaRun(4, 0, { 1, 2 });
    dm().GerarXML();
    EXPECT_EQ(chamadas, (QStringList { "CONTABIL", "CORRENTE" }));
    EXPECT_TRUE(MensalTerminouBem(dm()));
    EXPECT_TRUE(textos().contains(Sucesso)) << textos().join('|').toStdString();
    EXPECT_EQ(
        descritores(
            "ENTIDADE_PLAV = 1 AND MES = '05' AND EXERC = '2024' AND TIPO = 'CONTABIL' AND ARMAZENADO = 'N'"),
        1);
    EXPECT_EQ(descritores("ENTIDADE_PLAV = 1 AND MES = '05' AND TIPO = 'CORRENTE' AND ARMAZENADO = 'N'"), 1);
    // Counts without a filter, so a row for another entity, month or kind would show up here.
    EXPECT_EQ(descritores(), 2);
    // The lock moves to the last day of the month that was generated, 31 May for index 4.
    EXPECT_EQ(travaDe(1), QStringLiteral("31.05.2024"));
    // An isolated run locks its own entity and leaves the other one open.
    EXPECT_EQ(travaDe(2), QString());
    // The lock is kept per entity in TABEMPRESA. The column of the same name in CADCLI must stay
    // empty.
    EXPECT_TRUE(base.scalar("SELECT TRAVADIARIO FROM CADCLI").isNull());
    // isVisible() is false for a widget whose parent window was never shown, so a button that is
    // merely not hidden counts as shown.
    EXPECT_TRUE(gerar.isVisible() || !gerar.isHidden());
}

// The end box counts the files the batch put in place: a builder that only says it wrote, or only
// removes its earlier file, writes nothing.
TEST_F(GerarXMLTest, TheEndBoxCountsOnlyTheFilesPutInPlace)
{
    const QString antigo = saida() + QStringLiteral("/CONTABIL.XML");
    // First round: the builder reports success without writing. Second round: an earlier file
    // exists and the builder only asks for its removal. Neither may be counted as a generated
    // file.
    for (const bool remove : { false, true }) {
        SCOPED_TRACE(remove ? "removes its earlier file" : "says it wrote");
        instalaConstrutores();
        if (remove) {
            QFile f(antigo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("anterior");
            f.close();
            durante = [antigo](const QString &) { RemoveArquivoGerado(antigo); };
        }
        DialogService::clearHistory();
        preparaRun(4, 0, { 1 });
        dm().GerarXML();
        EXPECT_EQ(textos().last(), QStringLiteral("Nenhum arquivo foi gerado.")) << textos().join('|').toStdString();
        // In the second round this proves that the removal was carried out even though the run
        // wrote no file of its own.
        EXPECT_FALSE(QFile::exists(antigo));
        // Both rounds share one fixture, so the hook is taken out before anything else can run
        // with it.
        durante = nullptr;
    }
}

// The reconciliation's row keeps ARMAZENADO null, where the trial balance and the current accounts
// get "N". A run of it alone does not close the month, so the diary lock stays empty.
TEST_F(GerarXMLTest, OnlyTheReconciliationWritesItsRowAndLeavesTheLock)
{
    instalaConstrutores();
    preparaRun(4, 0, { 3 });
    dm().GerarXML();
    EXPECT_TRUE(MensalTerminouBem(dm()));
    EXPECT_EQ(descritores("TIPO = 'CONCILIA' AND ARMAZENADO IS NULL"), 1);
    EXPECT_EQ(travaDe(1), QString());
}

// A document that failed keeps its old file, and its row with it (the month still reads as generated);
// one that wrote a new file before its error loses the row. The steps that did not run keep theirs.
TEST_F(GerarXMLTest, AFailingBuilderStopsLaterStepsAndDropsOnlyARowWhoseFileWasReplaced)
{
    // linha is what the builder logs before it fails, empty when it fails without a word. gravou
    // says whether it wrote its file first, and contabil is how many CONTABIL rows must be left
    // afterwards.
    const struct
    {
        const char *nome;
        QString linha;
        bool gravou;
        qint64 contabil;
    } casos[] = { { "builder logs", QStringLiteral("ERRO: conta sem natureza"), false, 1 },
        { "builder stops silently", QString(), false, 1 },
        { "builder writes its file and logs", QStringLiteral("ERRO: conta sem natureza"), true, 0 } };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        CenarioMensal t;
        t.instalaConstrutores();
        t.falhas[QStringLiteral("CONTABIL")] = c.linha;
        if (c.gravou)
            t.gravam << QStringLiteral("CONTABIL");
        t.preparaRun(4, 0, { 1, 2, 3 });
        t.base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
                { "ARMAZENADO", "N" } });
        t.base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CORRENTE" },
                { "ARMAZENADO", "N" } });
        // The lock stands at the end of April. Had the failed May run moved it, it would read
        // 31.05.2024 in the check below.
        t.base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
        t.dm().GerarXML();
        EXPECT_EQ(t.chamadas, QStringList { "CONTABIL" });
        EXPECT_FALSE(MensalTerminouBem(t.dm()));
        // Holds for the silent builder too: when a builder gives no reason, the run itself puts a
        // line in the log.
        EXPECT_FALSE(t.dm().MemoVazio());
        EXPECT_EQ(t.textos().last(), c.gravou ? ComErros : NadaComErros);
        EXPECT_EQ(t.descritores("TIPO = 'CONTABIL'"), c.contabil);
        // The current accounts were ticked but never reached, so their row must not be touched.
        EXPECT_EQ(t.descritores("TIPO = 'CORRENTE'"), 1);
        EXPECT_EQ(QFile::exists(t.saida() + QStringLiteral("/CONTABIL.XML")), c.gravou);
        EXPECT_EQ(t.travaDe(1), QStringLiteral("30.04.2024"));
        t.m_mensais.reset();
        t.m_dm.reset();
    }
}

// An exception that is not about a file is logged under the name of the document and then passed
// on to the caller. Compare the full disk tests below, where the run handles the error itself and
// GerarXML returns.
TEST_F(GerarXMLTest, ABuilderErrorIsLoggedAndStopsTheRun)
{
    CenarioMensal t;
    t.instalaConstrutores();
    // Set after instalaConstrutores, which fills the same shared table of builders and would
    // otherwise put its own entry back.
    ConstrutoresMensais::instancia().ContasContabeis
        = [](TdmMensais &) -> bool { throw std::runtime_error("falha ao ler o balancete"); };
    t.preparaRun(4, 0, { 1, 2, 3 });
    t.base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
            { "ARMAZENADO", "N" } });
    t.base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
    // The caller must still see the exception. The log line, the failure signal and the unchanged
    // lock are checked afterwards because they have to be in place when it leaves.
    EXPECT_THROW(t.dm().GerarXML(), std::runtime_error);
    EXPECT_FALSE(MensalTerminouBem(t.dm()));
    EXPECT_TRUE(t.memo.toPlainText().contains(QStringLiteral("ERRO: CONTA-CONTABIL: falha ao ler o balancete")));
    // No file of the run took its place: the month's row stays with the old file.
    EXPECT_EQ(t.descritores(), 1);
    EXPECT_EQ(t.travaDe(1), QStringLiteral("30.04.2024"));
    t.m_mensais.reset();
    t.m_dm.reset();
}

// A full disk late in the run (the reconciliation complement) or at its first file: one box, which says
// so, names the output folder and what to do, claims only the files this run put in place and names the
// ticked documents it then did not try; never the collector's box. The error is logged, the builders
// after it skipped, the month's rows as they were, and it never reaches the application's database-error box.
TEST_F(GerarXMLTest, AFullDiskIsOneBoxThatSaysWhatToDo)
{
    // The first case fails late, after the trial balance was written. The second fails at the
    // first of two documents of one ticked item, so nothing was written and the other document was
    // never tried.
    const struct
    {
        const char *caso;
        std::initializer_list<int> itens;
        const char *falha; // the builder whose file the disk refuses
        const char *arquivo;
        QStringList chamadas;
        const char *gravados; // the trial balance was written before, the pension documents wrote none
        const char *naoTentados; // before the file the disk refused, which the box names last
    } casos[] = {
        { "reconciliation complement", { 1, 3 }, "CONCILIA",
            "TRESKA_CONCILIACAO_COMPLEMENTO_2024_05_ENT_1.XML", { "CONTABIL", "CONCILIA" },
            "Gravados nesta geração: CONTABIL.XML.", "" },
        { "first of two pension documents", { 4 }, "FUNDOINVCAD",
            "TRESKA_CADASTRO_FUNDOS_INVESTIMENTO_05.XML", { "FUNDOINVCAD" }, "Nenhum arquivo foi gerado.",
            "Não gerados nesta geração: Movimento dos Fundos de Invest.\r" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        CenarioMensal t;
        t.instalaConstrutores();
        t.gravam << QStringLiteral("CONTABIL");
        const QString arquivo = t.saida() + QLatin1Char('/') + QLatin1String(c.arquivo);
        // Records the call before throwing, so that chamadas shows the builder was reached. ENOSPC
        // is the cause that makes the run choose the full disk box. It refers to t and c, so it
        // must not be called once this case is over.
        const auto recusa = [&t, &c, arquivo](TdmMensais &) -> bool {
            t.chamadas << QLatin1String(c.falha);
            throw FileCreateError(arquivo, ENOSPC);
        };
        // The two builders take different arguments, so each gets a small wrapper that drops them
        // and throws through recusa.
        ConstrutoresMensais &k = ConstrutoresMensais::instancia();
        if (QLatin1String(c.falha) == QLatin1String("CONCILIA"))
            k.Conciliacao = [recusa](TdmMensais &d, const QString &) { return recusa(d); };
        else
            k.FundoInvestCad = [recusa](TdmMensais &d, const QString &, const QString &) { return recusa(d); };
        t.preparaRun(4, 0, c.itens);
        // Both fund documents are ticked. In the second case the first of them fails, and the
        // other is the one the box must list as not generated. The reconciliation case does not
        // tick item 4, so there these two change nothing.
        t.dm().ckcadfundoChecked = true;
        t.dm().ckmovfundoChecked = true;
        t.base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONCILIA" } });
        t.base.insert("DESCRITOR",
            { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "FUNDOINV" } });
        // No exception is expected here: a file that could not be created ends in the box below
        // and not in the caller.
        t.dm().GerarXML();
        EXPECT_EQ(t.chamadas, c.chamadas);
        EXPECT_FALSE(MensalTerminouBem(t.dm()));
        // Comparing the whole list proves there was one box and no other. Its parts come in a
        // fixed order: folder, advice, files written, documents not tried, then the file that was
        // refused. For the reconciliation the part about documents not tried is empty.
        EXPECT_EQ(t.textos(),
            QStringList { QStringLiteral("Não foi possível gravar os arquivos: sem espaço em disco na pasta ")
                + t.dm().CAM
                + QStringLiteral(".\rLibere espaço no disco, ou escolha outra pasta de saída em \"Configurações\", e "
                                 "gere os arquivos novamente.\r\r")
                + QString::fromUtf8(c.gravados) + QStringLiteral("\r\r")
                + QString::fromUtf8(c.naoTentados) + QStringLiteral("Não foi possível criar o arquivo \"") + arquivo
                + QStringLiteral("\": sem espaço em disco.") });
        for (const DialogRequest &r : DialogService::history())
            EXPECT_EQ(r.caption, QStringLiteral("Atenção"));
        // One line of the log: the reason after the name.
        EXPECT_TRUE(t.dm().LinhasMemo().contains(QStringLiteral("ERRO: Não foi possível criar o arquivo \"") + arquivo
            + QStringLiteral("\": sem espaço em disco.")))
            << t.memo.toPlainText().toStdString();
        // Both rows were there before the run and neither kind got a new file, so both must
        // survive.
        EXPECT_EQ(t.descritores("TIPO IN ('CONCILIA', 'FUNDOINV')"), 2);
        EXPECT_EQ(t.travaDe(1), QString());
        t.m_mensais.reset();
        t.m_dm.reset();
    }
}

// The same through the writer: the output file is the full device, so the write itself fails with the
// disk's cause, which the run asks before it chooses its box.
TEST_F(GerarXMLTest, AWriteOnAFullDeviceIsTheFullDiskBox)
{
    instalaConstrutores();
    gravam << QStringLiteral("CONTABIL");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), saida() + QStringLiteral("/CONTABIL.XML")));
    preparaRun(4, 0, { 1, 3 });
    dm().GerarXML();
    EXPECT_EQ(chamadas, QStringList { "CONTABIL" });
    ASSERT_EQ(textos().size(), 1) << textos().join('|').toStdString();
    EXPECT_TRUE(textos().first().startsWith(
        QStringLiteral("Não foi possível gravar os arquivos: sem espaço em disco na pasta ") + dm().CAM));
    // The advice in the middle is left to the test above. Here the trial balance is the file
    // refused, so the box claims none, and the reconciliation is listed as not tried.
    EXPECT_TRUE(textos().first().endsWith(
        QStringLiteral("\r\rNenhum arquivo foi gerado.\r\rNão gerados nesta geração: CONCILIAÇÃO BANCÁRIA.\r"
                       "Não foi possível criar o arquivo \"")
        + saida() + QStringLiteral("/CONTABIL.XML\": sem espaço em disco.")))
        << textos().first().toStdString();
    EXPECT_FALSE(MensalTerminouBem(dm()));
}

// The user keeps another entity's registers file: that document is excused, not the registers'
// re-send after it, whose failure is still told and fails the run.
TEST_F(GerarXMLTest, KeepingAnotherEntitysFileExcusesOnlyTheDocumentThatAsked)
{
    // The registers' builder is called twice in one run, with "N" for the normal file and "S" for
    // the re-send. Both calls return false, but for different reasons, and the run must tell them
    // apart.
    instalaConstrutores();
    const QString outra = saida() + QStringLiteral("/CADASTROS.XML");
    {
        // The file object lives in its own block, so the text is flushed and the file closed
        // before the run reads the entity from it.
        QFile f(outra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Descritor><Entidade>11</Entidade></Descritor>");
    }
    ConstrutoresMensais::instancia().cadastros = [this, outra](TdmMensais &d, const QString &reenvio) {
        chamadas << QStringLiteral("CADASTRO ") + reenvio;
        // The registers find the file of court entity 11 and the user keeps it; the re-send fails by itself.
        return reenvio == QLatin1String("N") && d.confirmaSubstituicao(outra);
    };
    // A supplier marked for re-send gives the run a reason to make the second call.
    base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "PAPELARIA" }, { "REENVIO", 5 }, { "TIPOREENVIO", "ALTERACAO" } });
    respostas[QStringLiteral("O arquivo ")] = Dlg::ResultNo;
    preparaRun(4, 0, { 0 });
    dm().GerarXML();
    EXPECT_EQ(chamadas, (QStringList { QStringLiteral("CADASTRO N"), QStringLiteral("CADASTRO S") }));
    EXPECT_TRUE(perguntou(QStringLiteral("O arquivo CADASTROS.XML gerado para a entidade 11 será substituído")))
        << textos().join('|').toStdString();
    EXPECT_FALSE(MensalTerminouBem(dm()));
    // One line and not two: the document the user chose to keep is not logged as an error, while
    // the re-send is.
    EXPECT_EQ(dm().LinhasMemo(), QStringList { QStringLiteral("ERRO: O arquivo CADASTROS-CONTABEIS não foi gerado.") });
    // Nothing was written: the kept file is another entity's, and the box names it.
    EXPECT_EQ(textos().last(), NadaComErros + QStringLiteral("\r\rMantido o arquivo CADASTROS.XML da entidade 11."))
        << textos().join('|').toStdString();
}

// instalaConstrutores is left out on purpose. A ticked document with no builder must count as an
// error with one log line, and not as a document that went well.
TEST_F(GerarXMLTest, ADocumentWithoutItsBuilderFailsTheRun)
{
    preparaRun(4, 0, { 1 });
    dm().GerarXML();
    EXPECT_FALSE(MensalTerminouBem(dm()));
    EXPECT_EQ(dm().LinhasMemo().size(), 1);
    EXPECT_EQ(descritores(), 0);
}

// Cancel is asked for while the trial balance is being built. That builder may finish, its file is
// kept, and the steps after it are skipped.
TEST_F(GerarXMLTest, CancelSkipsTheLaterStepsAndWritesNothing)
{
    instalaConstrutores();
    gravam << QStringLiteral("CONTABIL");
    preparaRun(4, 0, { 1, 2, 3 });
    // Setting the tag stands for the click on the cancel button during the run. The run notices it
    // at its next check, asks "Cancelar?" and gets the default Yes.
    durante = [this](const QString &nome) {
        if (nome == QLatin1String("CONTABIL"))
            dm().BtnGerarTag = 1;
    };
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
            { "ARMAZENADO", "N" } });
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONCILIA" } });
    dm().GerarXML();
    EXPECT_EQ(chamadas, QStringList { "CONTABIL" });
    // The box names the file this run wrote, the document whose month's row went with it (the month
    // now counts as not generated for it), and the ticked document whose file is an earlier run's; the
    // current accounts had no earlier file.
    EXPECT_EQ(textos().last(),
        QStringLiteral("Operação cancelada pelo usuário!\r\rGravados nesta geração: CONTABIL.XML.\rContam agora "
                       "como não gerados no mês e devem ser gerados novamente: CONTA-CONTABIL.\rDa geração "
                       "anterior, não refeitos: CONCILIAÇÃO BANCÁRIA."))
        << textos().join('|').toStdString();
    // After a Yes the run must remember the answer. Asking again at the later steps would raise
    // this count.
    EXPECT_EQ(textos().count(QStringLiteral("Cancelar?")), 1);
    // The trial balance's file was written before the cancel and takes its place: its old row goes;
    // the reconciliation's stays.
    EXPECT_EQ(descritores(), 1);
    EXPECT_EQ(descritores("TIPO = 'CONCILIA'"), 1);
    EXPECT_TRUE(QFile::exists(saida() + QStringLiteral("/CONTABIL.XML")));
    EXPECT_EQ(travaDe(1), QString());
    // The button is shown again with its cancel tag cleared.
    EXPECT_EQ(gerar.property("Tag").toInt(), 0);
}

// Cancelled before any file was written: the box says so, and names every ticked document that still
// has the file of an earlier run.
TEST_F(GerarXMLTest, ACancelBeforeAnyFileNamesTheDocumentsLeftFromBefore)
{
    instalaConstrutores();
    preparaRun(4, 0, { 0, 1, 3 });
    // The registers are the first step and gravam is empty, so the cancel comes before any file
    // exists.
    durante = [this](const QString &nome) {
        if (nome == QLatin1String("CADASTRO"))
            dm().BtnGerarTag = 1;
    };
    for (const char *tipo : { "CONTABIL", "CONCILIA" })
        base.insert(
            "DESCRITOR", { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", tipo } });
    // Another month's and another entity's rows are not this month's files.
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "04" }, { "EXERC", "2024" }, { "TIPO", "CADASTRO" } });
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 2 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CADASTRO" } });
    dm().GerarXML();
    EXPECT_EQ(chamadas, QStringList { "CADASTRO" });
    EXPECT_EQ(textos().last(),
        QStringLiteral(
            "Operação cancelada pelo usuário!\r\rNenhum arquivo foi gerado.\rDa geração "
            "anterior, não refeitos: CONTA-CONTABIL, CONCILIAÇÃO BANCÁRIA."));
    // The two rows of this month and the two of the other month and entity are all still there: a
    // cancel that wrote nothing removes nothing.
    EXPECT_EQ(descritores(), 4);
}

// CONTINUA asks when the tag is set. A No clears the tag and lets the run go on; a Yes returns
// false, and CANCELA then reports the cancel.
TEST_F(GerarXMLTest, ContinuaAnsweredNoWithdrawsTheCancel)
{
    dm().BtnGerarTag = 1;
    respostas[QStringLiteral("Cancelar?")] = Dlg::ResultNo;
    EXPECT_TRUE(dm().CONTINUA());
    EXPECT_EQ(dm().BtnGerarTag, 0);
    dm().BtnGerarTag = 1;
    respostas[QStringLiteral("Cancelar?")] = Dlg::ResultYes;
    EXPECT_FALSE(dm().CONTINUA());
    EXPECT_TRUE(dm().CANCELA());
}

TEST_F(GerarXMLTest, MonthFourteenBuildsTheCurrentAccountsBeforeTheTrialBalance)
{
    instalaConstrutores();
    // Index 13 is period "14". In the May run the same two items were built the other way round.
    preparaRun(13, 0, { 1, 2 });
    dm().GerarXML();
    EXPECT_EQ(chamadas, (QStringList { "CORRENTE", "CONTABIL" }));
    EXPECT_TRUE(MensalTerminouBem(dm())) << dm().LinhasMemo().join('|').toStdString();
    EXPECT_EQ(descritores("MES = '14'"), 2);

    // A current-account error then keeps the trial balance from being built.
    chamadas.clear();
    // Makes the current accounts fail in a second run of the same selection. Since they come first
    // in this period, the trial balance is never called.
    falhas[QStringLiteral("CORRENTE")] = QStringLiteral("ERRO: tag 1");
    dm().GerarXML();
    EXPECT_EQ(chamadas, QStringList { "CORRENTE" });
}

// A joint trial balance (type 1) needs the month's isolated one from the other entities. The first
// run lacks entity 2's row and stops before the builder; the second has the row and passes.
TEST_F(GerarXMLTest, JointPackageNeedsTheOtherEntitiesFilesOfTheMonth)
{
    instalaConstrutores();
    preparaRun(4, 1, { 1 });
    dm().GerarXML();
    EXPECT_TRUE(chamadas.isEmpty());
    // The log says what stopped the joint document, which was not written.
    EXPECT_EQ(dm().LinhasMemo(),
        (QStringList {
            QStringLiteral(
                "XML Conta-Contábil Isolado da Entidade 2-CÂMARA não foi gerado para o Mês de Referencia"),
            QStringLiteral(
                "O XML Conta-Contábil Conjunto não foi gerado: gere antes o XML Conta-Contábil Isolado do "
                "Mês de ")
                + dm().ComboMesText
                + QStringLiteral(" de cada entidade acima, ou carregue o arquivo dela.") }));
    EXPECT_EQ(descritores(), 0);
    EXPECT_FALSE(MensalTerminouBem(dm()));
    // Nothing was written: the end box claims no file.
    EXPECT_EQ(textos().last(), NadaComErros);

    // The row in DESCRITOR is enough to count entity 2's document as generated: the test puts no
    // file in the folder.
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 2 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
            { "ARMAZENADO", "N" } });
    DialogService::clearHistory();
    dm().GerarXML();
    EXPECT_EQ(chamadas, QStringList { "CONTABIL" });
    EXPECT_TRUE(MensalTerminouBem(dm()));
}

TEST_F(GerarXMLTest, GroupedEntitiesGetADescriptorEach)
{
    instalaConstrutores();
    // "G" groups the entities' trial balance, so one ticked item has to leave a CONTABIL row for
    // each of the two entities.
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    preparaRun(4, 0, { 1 });
    dm().GerarXML();
    EXPECT_TRUE(MensalTerminouBem(dm())) << dm().LinhasMemo().join('|').toStdString();
    // The run ends with the court code of entity 1, the one it was started for, and not with that
    // of the second entity in the group.
    EXPECT_EQ(dm().CODTRESKA, QStringLiteral("10"));
    EXPECT_EQ(descritores("TIPO = 'CONTABIL' AND ARMAZENADO = 'N'"), 2);
}

TEST_F(GerarXMLTest, AFailedDescriptorWriteRollsBackEveryRow)
{
    instalaConstrutores();
    preparaRun(4, 0, { 1, 2 });
    // An older row that the run replaces. It shows afterwards whether the delete was undone
    // together with the rest.
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", "CONTABIL" },
            { "ARMAZENADO", "N" } });
    // Makes the database refuse the CORRENTE row while the CONTABIL row is still valid, so the
    // write fails part of the way through.
    base.connection().exec("ALTER TABLE DESCRITOR ADD CONSTRAINT SEM_CORRENTE CHECK (TIPO <> 'CORRENTE')");
    dm().GerarXML();
    EXPECT_FALSE(MensalTerminouBem(dm()));
    // The files depend on the rows: when the rows cannot be written, the new files are given up
    // and the box tells the user that the earlier ones are still there.
    EXPECT_EQ(DialogService::history().last().text,
        QStringLiteral("Erro ao Gravar a Tabela Descritor!\rNenhum arquivo desta geração foi gravado: os arquivos "
                       "anteriores do mês continuam na pasta."));
    EXPECT_EQ(DialogService::history().last().caption, QStringLiteral("Erro"));
    EXPECT_FALSE(textos().contains(Sucesso));
    // The old CONTABIL row is still there: the delete went back with the failed insert.
    EXPECT_EQ(descritores(), 1);
    EXPECT_EQ(travaDe(1), QString());
}

TEST_F(GerarXMLTest, PreviousExerciseNotLoadedStopsTheCurrentAccountsAndFailsTheRun)
{
    instalaConstrutores();
    // With "N" here the current accounts need the previous exercise's data. While that is missing
    // the run opens the loader and does not call the builder.
    base.connection().exec("UPDATE CADCLI SET CONSIDERA_ANOANT = 'N'");
    int carregou = 0;
    // Counts the openings of the loader and loads nothing, as if the user had closed it again.
    ConstrutoresMensais::instancia().CarregaXMLAnterior = [&carregou](QWidget *) { ++carregou; };
    preparaRun(4, 0, { 2 });
    dm().GerarXML();
    EXPECT_EQ(carregou, 1);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_FALSE(MensalTerminouBem(dm()));
    EXPECT_EQ(descritores(), 0);

    // Period "14" of 2023 is the close of the previous exercise. Its CORRENTE row is what lets the
    // second run build the current accounts.
    base.insert("DESCRITOR",
        { { "ENTIDADE_PLAV", 1 }, { "MES", "14" }, { "EXERC", "2023" }, { "TIPO", "CORRENTE" } });
    DialogService::clearHistory();
    dm().GerarXML();
    EXPECT_EQ(chamadas, QStringList { "CORRENTE" });
    EXPECT_TRUE(MensalTerminouBem(dm()));
}

TEST_F(GerarXMLTest, MonthThirteenFlagsDetailLeftOnZeroBalanceAccounts)
{
    instalaConstrutores();
    preparaRun(12, 0, { 1 });
    // A debit of 50 in March and a credit of 50 in June bring the account to zero, while the
    // detail rows below still hold a final balance of 5.
    for (const QVariantMap &r :
        { QVariantMap { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 10 }, { "DATAE", QDate(2024, 3, 1) },
              { "BALCO", "111110100" }, { "DEBIT", 50 } },
            QVariantMap { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 11 }, { "DATAE", QDate(2024, 6, 1) },
                { "BALCO", "111110100" }, { "CREDI", 50 } } })
        base.insert("CONDIA_TCE", r);
    // The same account is left open in two detail tables. Each gives a line of its own, which is
    // why the expected log holds the same line twice.
    for (const char *tabela : { "ADP_CCR_DISPONIBILIDADE", "ADP_CCR_BANCARIO" })
        base.insert(tabela,
            { { "CODIGO", 0 }, { "ENTIDADE_PLAV", 1 }, { "MES", "13" }, { "EXERC", "2024" },
                { "CONTACONTABIL", "111110100" }, { "SALDOFINAL", 5 } });
    dm().GerarXML();
    const QString moldura(126, QLatin1Char('='));
    const QString linha
        = QStringLiteral("CONTA CONTÁBIL 111110100 COM SALDO 0.00 POSSUI DETALHAMENTO COM SALDO QUE DEVE SER "
                         "ZERADA ANTES DE ENVIAR O ENCERRAMENTO 13. ");
    EXPECT_EQ(dm().LinhasMemo(), (QStringList { moldura, linha, linha, moldura }));
    EXPECT_FALSE(MensalTerminouBem(dm()));
}

// Old closing entries are deleted although the diary is locked: the lock is lifted for the delete
// and then put back, also when the delete fails.
TEST_F(GerarXMLTest, StaleClosingEntriesGoWithTheLockLiftedAndRestored)
{
    instalaConstrutores();
    preparaRun(4, 0, { 3 });
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
    // This June entry is the one that goes. The December one below stays, so the count after the
    // run is 1.
    base.insert(
        "CONDIA_TCE", { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 33 }, { "DATAE", QDate(2024, 6, 30) } });
    base.insert(
        "CONDIA_TCE", { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 34 }, { "DATAE", QDate(2024, 12, 31) } });
    dm().GerarXML();
    EXPECT_EQ(base.count("CONDIA_TCE", "IE IN (33, 34)"), 1);
    EXPECT_EQ(travaDe(1), QStringLiteral("30.04.2024"));

    // A delete that fails still puts the lock back.
    base.connection().exec("CREATE EXCEPTION E_BLOQUEIO 'bloqueado'");
    // Raises an error on any delete from this table, so the failure comes after the lock was
    // lifted and before the run would normally restore it.
    base.connection().exec(
        "CREATE TRIGGER BLOQUEIA FOR CONDIA_TCE BEFORE DELETE AS BEGIN EXCEPTION E_BLOQUEIO; END");
    base.insert(
        "CONDIA_TCE", { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 33 }, { "DATAE", QDate(2024, 6, 30) } });
    // The entry added above gives the run a row to delete again, which sets off the trigger. The
    // error must reach the caller, with the lock already back at 30 April.
    EXPECT_ANY_THROW(dm().GerarXML());
    EXPECT_EQ(travaDe(1), QStringLiteral("30.04.2024"));
}

// A run over many records: the control takes the counts at most every 50 ms, yet ends on the last.
TEST_F(GerarXMLTest, TheBoundBarFollowsTheCountsWithoutARepaintPerRecord_Widget)
{
    TdmMensais &d = dm();
    QProgressBar barra;
    int mudancas = 0;
    QObject::connect(&barra, &QProgressBar::valueChanged, [&] { ++mudancas; });
    d.tela.Progresso.setBarra(&barra);
    // Sets the position to 0 and the total to 10000. In later calls -1 leaves a value as it is.
    d.atualizaProgressBar(d.tela.Progresso, 0, 10000, false, false);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 10000; ++i) {
        // Both numbers are kept and the third argument moves the position on by one, so 10000
        // calls end exactly on the total.
        d.atualizaProgressBar(d.tela.Progresso, -1, -1, true, false);
        d.processaMensagens();
    }
    const qint64 passado = t.elapsed();
    // The count held by Progresso is exact at once; what lags behind is the bound control.
    EXPECT_EQ(d.tela.Progresso.completo(), 10000);
    // The allowance grows with the time the loop took, so a slow machine does not fail the test.
    // At 50 ms per repaint, 120 ms gives 2 by whole division, plus 2, so at most 4 changes.
    EXPECT_LE(mudancas, passado / BarraProgresso::IntervaloRepintura + 2);
    QElapsedTimer espera;
    espera.start();
    // The last count may still be waiting when the loop ends. The event loop has up to a second to
    // bring it to the control.
    while (barra.value() != 10000 && espera.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(barra.value(), 10000);
    EXPECT_EQ(barra.maximum(), 10000);
    // The bar is a local object, so it is unbound before it is destroyed; otherwise Progresso
    // would keep a pointer to it.
    d.tela.Progresso.setBarra(nullptr);
}

TEST_F(GerarXMLTest, ProgressAndFileListFollowTheReportingOperations)
{
    TdmMensais &d = dm();
    // The label gives the next row its name: the Insere below shows "ARQUIVO.XML" in the first
    // column and not its own argument.
    d.alteraLabel(QStringLiteral("ARQUIVO.XML"));
    d.atualizaProgressBar(d.tela.Progresso, 0, 1, false, false);
    d.Insere(QStringLiteral("Descritor"));
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(d.linhaAtual(), 0);
    EXPECT_EQ(lista.topLevelItem(0)->text(0), QStringLiteral("ARQUIVO.XML"));
    EXPECT_EQ(lista.topLevelItem(0)->text(1), QStringLiteral("1"));
    // Two -1 and no step change nothing: the position stays at 0. The next call sets it to 5 and
    // leaves the total at 1, so a position beyond the total is kept as given.
    d.atualizaProgressBar(d.tela.Progresso, -1, -1, false, false);
    EXPECT_EQ(d.tela.Progresso.completo(), 0);
    d.atualizaProgressBar(d.tela.Progresso, 5, -1, false, false);
    EXPECT_EQ(d.tela.Progresso.completo(), 5);
    EXPECT_EQ(d.tela.Progresso.total(), 1);

    // Empties the file list: the next query's row is again the first and only one.
    d.PreparaExecucao();
    // A query that fails does not throw. It marks its row as a problem, logs an "ERRO: " line and
    // shows a box, and all three are checked.
    d.sql(QStringLiteral("Linhas"), QStringLiteral("SELECT * FROM TABELA_QUE_NAO_EXISTE"));
    EXPECT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema);
    ASSERT_FALSE(d.LinhasMemo().isEmpty());
    EXPECT_TRUE(d.LinhasMemo().first().startsWith(QStringLiteral("ERRO: ")));
    EXPECT_EQ(DialogService::history().last().caption, QStringLiteral("Atenção"));

    // Entities 1 and 2 are below 3, so the row shows a count of 2. The failed row stays in the
    // list above it.
    d.sql(QStringLiteral("Entidades"), QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA < :E"),
        { { "E", 3 } });
    ASSERT_EQ(lista.topLevelItemCount(), 2);
    EXPECT_EQ(lista.topLevelItem(1)->text(1), QStringLiteral("2"));
    EXPECT_EQ(lista.topLevelItem(1)->data(0, Qt::UserRole).toInt(), TdmMensais::StatusPreenchendo);
}

// The log lines reach the memo together: the memo reads as if each had been appended alone, a box
// shows after the lines before it, the event loop brings them in, and clearing the screen drops them.
TEST_F(GerarXMLTest, LogLinesReachTheMemoTogetherAsIfAppendedOneByOne)
{
    TdmMensais &d = dm();
    // The two empty lines at the start vanish because the memo is still empty; the one after "a"
    // is kept. The text with a line break becomes two lines, so five calls leave four lines.
    for (const QString &l : { QString(), QString(), QStringLiteral("a"), QString(), QStringLiteral("b\nc") })
        d.adicionaLinhaMemo(l);
    // Reads the control directly. Nothing has asked for the lines yet, so they are still waiting.
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    EXPECT_EQ(d.LinhasMemo(), (QStringList { "a", "", "b", "c" })); // an empty memo ignores empty lines
    d.adicionaLinhaMemo(QString());
    // Asking whether the memo is empty brings the waiting lines in first. That is why the empty
    // line added just before already shows as the final line break below.
    EXPECT_FALSE(d.MemoVazio());
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("a\n\nb\nc\n"));

    d.limpaTela();
    d.adicionaLinhaMemo(QStringLiteral("antes da caixa"));
    QString naCaixa;
    {
        // Reads the memo while the box is open, the one moment that shows whether the lines
        // arrived before the box and not after it.
        ScopedDialogAnswerer r([&](const DialogRequest &) {
            naCaixa = memo.toPlainText();
            return int(Dlg::ResultOk);
        });
        d.MsgDialog(QStringLiteral("Atenção"), QStringLiteral("Atenção"), TdmMensais::MB_ICONWARNING);
    }
    EXPECT_EQ(naCaixa, QStringLiteral("antes da caixa"));

    d.adicionaLinhaMemo(QStringLiteral("pelo laço de eventos"));
    QElapsedTimer espera;
    espera.start();
    // Polls the control and not LinhasMemo, which would bring the lines in by itself and hide a
    // missing event loop delivery.
    while (!memo.toPlainText().endsWith(QLatin1String("eventos")) && espera.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("antes da caixa\npelo laço de eventos"));

    // This line is still waiting when the screen is cleared. It must be dropped with the rest, or
    // it would turn up in the log of the next run.
    d.adicionaLinhaMemo(QStringLiteral("da execução anterior"));
    d.limpaTela();
    EXPECT_TRUE(d.MemoVazio());
    EXPECT_TRUE(d.LinhasMemo().isEmpty());
}

// A line of megabytes (a path from an over-long setting) is cut to what a screen shows, and says so;
// a line up to the limit, and the other lines of the same text, stay whole.
TEST_F(GerarXMLTest, ALogLineIsCutPastAScreensWorth)
{
    const qsizetype limite = TdmMensais::LimiteLinhaMemo;
    const QString longa = QStringLiteral("ERRO: ") + QString(10 * 1024 * 1024, QLatin1Char('x'));
    // The cut line is the first limite characters plus an ellipsis, so it is one character longer
    // than the limit.
    const QString cortada = longa.left(limite) + QChar(0x2026);
    // The last case has the long line between two short ones: the limit applies to each line of a
    // text and not to the text as a whole.
    const struct
    {
        const char *nome;
        QString texto;
        QStringList linhas;
    } casos[] = {
        { "ten megabytes", longa, { cortada } },
        { "at the limit", QString(limite, QLatin1Char('y')), { QString(limite, QLatin1Char('y')) } },
        { "one long line among short ones", QStringLiteral("antes\n") + longa + QStringLiteral("\ndepois"),
            { QStringLiteral("antes"), cortada, QStringLiteral("depois") } },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TdmMensais &d = dm();
        // All cases share one data module, so the lines of the case before are cleared first.
        d.limpaTela();
        d.adicionaLinhaMemo(c.texto);
        EXPECT_FALSE(d.MemoVazio());
        EXPECT_EQ(d.LinhasMemo(), c.linhas);
    }
}

// The run's end puts its files in place and renews the rows of exactly those: a file that cannot
// replace the old one (its place taken by a folder once it was written) is told, and its kind keeps
// its old row; the chart-log row of a file comes only once the file is in place.
TEST(FimDoLote, RowsAndChartLogFollowTheFilesThatWereReallyPutInPlace)
{
    // bloqueado, lanca and loga name a builder, or are empty when the case does not use that
    // fault; the code below tests their first character or compares names.
    const struct
    {
        const char *nome;
        const char *bloqueado; // the builder whose file cannot be put in place
        const char *lanca; // the builder that throws after writing its file
        const char *loga; // the builder that writes its file and logs an error
        bool sucesso;
        QStringList arquivos;
        const char *contabil, *corrente; // ARMAZENADO of the month's rows afterwards ("" none)
        int logs;
    } casos[] = {
        { "good run", "", "", "", true, { "CONTABIL.XML", "CORRENTE.XML" }, "N", "N", 1 },
        { "trial balance cannot be replaced", "CONTABIL", "", "", false, { "CORRENTE.XML" }, "S", "N", 0 },
        { "detail cannot be replaced", "CORRENTE", "", "", false, { "CONTABIL.XML" }, "N", "S", 1 },
        { "run killed after the trial balance", "", "CORRENTE", "", false, {}, "S", "S", 0 },
        // The good trial balance keeps a row beside its file; the detail with errors has none.
        { "detail logs an error", "", "", "CORRENTE", false, { "CONTABIL.XML", "CORRENTE.XML" }, "N", "", 1 },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        CenarioMensal t;
        t.instalaConstrutores();
        t.gravam << QStringLiteral("CONTABIL") << QStringLiteral("CORRENTE");
        if (c.loga[0])
            t.falhas[QLatin1String(c.loga)] = QStringLiteral("ERRO: conta sem natureza");
        t.preparaRun(4, 0, { 1, 2 });
        // Both rows start as stored, "S". Afterwards "S" means the row was not touched, "N" that
        // it was renewed with its file, and no value that it was deleted.
        for (const char *tipo : { "CONTABIL", "CORRENTE" })
            t.base.insert("DESCRITOR",
                { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", tipo },
                    { "ARMAZENADO", "S" } });
        const QString bloqueado = QLatin1String(c.bloqueado), lanca = QLatin1String(c.lanca);
        t.durante = [&t, bloqueado, lanca](const QString &nome) {
            const QString arquivo = t.saida() + QLatin1Char('/') + nome + QStringLiteral(".XML");
            // Asks for the log row while the document is still being built. It may reach PCASP_LOG
            // only if CONTABIL.XML is put in place, so blocking that file gives 0 rows and
            // blocking the detail gives 1.
            if (nome == QLatin1String("CONTABIL"))
                t.dm().GravaLogPCASPArquivo(arquivo, t.dm().MM(), QStringLiteral("XML_CONTABIL"));
            if (nome == bloqueado) {
                // A folder now stands at the file's final path. The file inside it keeps it from
                // being removed as an empty folder, so the new file cannot take its place.
                QDir().mkpath(arquivo);
                QFile f(arquivo + QStringLiteral("/ocupado"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
            if (nome == lanca)
                throw std::runtime_error("morta depois de gravar");
        };
        // The case whose builder throws lets its exception out of GerarXML. It is caught here so
        // that the state left behind can be checked, and the success signal is checked for all
        // cases.
        try {
            t.dm().GerarXML();
        } catch (const std::runtime_error &) { }
        EXPECT_EQ(static_cast<bool>(MensalTerminouBem(t.dm())), c.sucesso)
            << MensalTerminouBem(t.dm()).message();
        QStringList arquivos;
        // Hidden entries are listed too, so a working file left behind by the batch would show up.
        // Folders are skipped below because the blocking folder is not a result.
        for (const QFileInfo &i :
            QDir(t.saida()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            if (i.isFile())
                arquivos << i.fileName();
        EXPECT_EQ(arquivos, c.arquivos);
        const auto armazenado = [&t](const char *tipo) {
            const QVariant v = t.base.scalar(
                QStringLiteral("SELECT ARMAZENADO FROM DESCRITOR WHERE MES = '05' AND TIPO = '%1'")
                    .arg(QLatin1String(tipo)));
            return v.isValid() ? v.toString() : QString();
        };
        EXPECT_EQ(armazenado("CONTABIL"), QString::fromLatin1(c.contabil));
        EXPECT_EQ(armazenado("CORRENTE"), QString::fromLatin1(c.corrente));
        EXPECT_EQ(t.base.count("PCASP_LOG", "TIPO_LANC = 'XML_CONTABIL'"), c.logs);
        // A file that could not be put in place must be named both in a box and in the log, and
        // the month must not be locked.
        if (c.bloqueado[0]) {
            const QString texto = t.textos().join(QLatin1Char('|'));
            EXPECT_TRUE(texto.contains(QLatin1String(c.bloqueado) + QStringLiteral(".XML")))
                << texto.toStdString();
            EXPECT_TRUE(t.dm()
                            .LinhasMemo()
                            .join(QLatin1Char('|'))
                            .contains(QLatin1String(c.bloqueado) + QStringLiteral(".XML")));
            EXPECT_EQ(t.travaDe(1), QString());
        }
        // No batch may stay current after the run, also when a builder threw.
        EXPECT_EQ(LoteArquivos::atual(), nullptr);
        t.m_mensais.reset();
        t.m_dm.reset();
    }
}

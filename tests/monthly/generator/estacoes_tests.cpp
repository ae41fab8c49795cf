// Several workstations on one database: a run claims its entity and month before it writes anything,
// and its files reach the output folder only once its rows are committed.
#include "mensaistestbase.h"

#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/gravaxmlformatado.h"
#include "shell/reservageracao.h"
#include "shell/tdm.h"
#include "shell/treskaapplication.h"
#include "support/comoacao.h"
#include "support/cortaconexao.h"
#include "support/fimmensal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>

#include <optional>

namespace {

const QString Sucesso = QStringLiteral("Arquivos gerados com sucesso!");
const QString EmGeracao = QStringLiteral("A entidade 1 está sendo gerada por outro usuário; aguarde o término");

// A claim from a connection of its own, as another workstation's run holds it.
std::unique_ptr<ReservaGeracao> outraEstacao(const fixture::Database &base, int entidade, const char *mes)
{
    return std::make_unique<ReservaGeracao>(
        base.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword(), entidade, QLatin1String(mes), "2024");
}

} // namespace

class EstacoesTest : public MensaisTest
{
protected:
    // A stale closing entry the run would delete, and a journal lock it would move.
    void preparaDados()
    {
        instalaConstrutores();
        preparaRun(4, 0, { 1, 2 });
        base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
        base.insert(
            "CONDIA_TCE", { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 33 }, { "DATAE", QDate(2024, 6, 30) } });
    }
};

TEST_F(EstacoesTest, ASecondRunOfTheSameEntityAndMonthIsRefusedAtOnceAndChangesNothing)
{
    preparaDados();
    DM->Conexao.setLockTimeout(15);
    {
        const auto primeira = outraEstacao(base, 1, "05");
        QElapsedTimer relogio;
        relogio.start();
        dm().GerarXML();
        EXPECT_LT(relogio.elapsed(), 3000);
    }
    EXPECT_FALSE(MensalTerminouBem(dm()));
    EXPECT_EQ(DialogService::history().last().text, EmGeracao);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(base.count("CONDIA_TCE", "IE = 33"), 1);
    EXPECT_EQ(descritores(), 0);
    EXPECT_EQ(travaDe(1), QStringLiteral("30.04.2024"));
    EXPECT_TRUE(QDir(saida()).isEmpty());
}

// The run that holds the claim completes; a workstation that tries the same entity and month meanwhile
// is refused, while another entity or another month is free.
TEST_F(EstacoesTest, TheRunHoldingTheClaimCompletesAndOnlyItsEntityAndMonthAreHeld)
{
    preparaDados();
    QStringList recusas;
    bool outrasLivres = true;
    durante = [&](const QString &nome) {
        if (nome != QLatin1String("CONTABIL"))
            return;
        try {
            outraEstacao(base, 1, "05");
        } catch (const EntidadeEmGeracao &e) {
            recusas << QString::fromStdString(e.what());
        }
        try {
            outraEstacao(base, 2, "05");
            outraEstacao(base, 1, "06");
        } catch (const std::exception &) {
            outrasLivres = false;
        }
    };
    dm().GerarXML();
    EXPECT_EQ(recusas, QStringList { EmGeracao });
    EXPECT_TRUE(outrasLivres);
    EXPECT_TRUE(MensalTerminouBem(dm())) << textos().join('|').toStdString();
    EXPECT_EQ(chamadas, (QStringList { "CONTABIL", "CORRENTE" }));
    EXPECT_EQ(descritores(), 2);
    EXPECT_EQ(base.count("CONDIA_TCE", "IE = 33"), 0);
    // The claim went with the run: nothing of it is left, and the next run may start.
    EXPECT_EQ(descritores("TIPO NOT IN ('CONTABIL', 'CORRENTE')"), 0);
    EXPECT_NO_THROW(outraEstacao(base, 1, "05"));
}

// The connection is lost in the middle of a run, under a cursor the run still holds: the user reads one
// message, in Portuguese (not the driver's text in a builder's box), and the next run works.
TEST_F(EstacoesTest, AConnectionLostDuringARunIsToldOnceAndTheNextRunWorks)
{
    preparaDados();
    durante = [&](const QString &nome) {
        if (nome != QLatin1String("CONTABIL"))
            return;
        // Under a cursor of the run's own, so the data layer may not quietly attach again.
        db::Query aberta(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        aberta.open();
        fixture::PedeFimDoAnexo(base.connection(), aberta.field(0).asInt64());
        DialogService::clearHistory();
        dm().sql(QStringLiteral("Balancete"), QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    };
    // Inside an event, as the click's handler runs it, so the run's cursors stay its own.
    fixture::ComoAcao([&] {
        dm().GerarXML();
        ADD_FAILURE() << "the run went on without its connection";
    });
    EXPECT_FALSE(MensalTerminouBem(dm()));
    ASSERT_EQ(textos().size(), 1) << textos().join('|').toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << textos()[0].toStdString();

    durante = nullptr;
    chamadas.clear();
    dm().GerarXML();
    EXPECT_TRUE(MensalTerminouBem(dm())) << textos().join('|').toStdString();
    EXPECT_EQ(chamadas, (QStringList { "CONTABIL", "CORRENTE" }));
    EXPECT_EQ(descritores(), 2);
}

// Each builder writes its court file; what the output folder holds once the run is over.
TEST(EstacoesArquivos, AFileReachesTheFolderOnlyWhenItsRunsRowsAreCommitted)
{
    const struct
    {
        const char *nome;
        std::function<void(MensaisTest &)> falha;
        const char *lanca; // the builder that throws after writing its file
        QStringList esperados;
    } casos[] = {
        { "good run", [](MensaisTest &) {}, "", { "CONTABIL.XML", "CORRENTE.XML" } },
        { "descriptor rows refused",
            [](MensaisTest &t) {
                t.base.connection().exec(
                    "ALTER TABLE DESCRITOR ADD CONSTRAINT SEM_CORRENTE CHECK (TIPO <> 'CORRENTE')");
            },
            "", {} },
        { "later builder throws", [](MensaisTest &) {}, "CORRENTE", {} },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        CenarioMensal t;
        t.instalaConstrutores();
        t.preparaRun(4, 0, { 1, 2 });
        c.falha(t);
        const QString lanca = QLatin1String(c.lanca);
        t.durante = [&t, lanca](const QString &nome) {
            GravaXMLFormatado({ QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<A/>") },
                t.saida() + QLatin1Char('/') + nome + QStringLiteral(".XML"), QStringLiteral("X"));
            if (nome == lanca)
                throw std::runtime_error("falha depois de gravar");
        };
        try {
            t.dm().GerarXML();
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(static_cast<bool>(MensalTerminouBem(t.dm())), c.esperados.size() == 2);
        EXPECT_EQ(QDir(t.saida()).entryList(QDir::Files | QDir::Hidden), c.esperados);
        EXPECT_EQ(LoteArquivos::atual(), nullptr);
    }
}

// Work that lifts a lock while another user holds a row it must change: the wait ends with the
// Portuguese message, nothing is half done and the lock never stays lifted, not even during the wait.
#include "mensaistestbase.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"

#include <QDate>

#include <thread>

namespace {

const QString EmUso = QStringLiteral("Registro em uso por outro usuário!");

// The lock date as the other users see it, read from a connection of its own.
QVariant trava(const fixture::Database &base, const char *coluna)
{
    auto c = base.connectAgain();
    db::Query q(*c, QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = 1").arg(QLatin1String(coluna)));
    q.open();
    return q.field(0).isNull() ? QVariant() : QVariant(q.field(0).asDate());
}

// The attachment of the program's own connection, as the server numbers it.
qint64 anexoDoPrograma()
{
    db::Query id(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    id.open();
    return id.field(0).asInt64();
}

// What another user reads of the lock while the work waits inside the lift: once the work's
// statement `comando` runs on the held row. The thread starts once every field is made, and is joined
// before any goes, whatever their order.
class Observador
{
public:
    Observador(const fixture::Database &base, const char *coluna, qint64 anexo, const QString &comando)
    {
        m_thread = std::thread([this, &base, coluna, anexo, comando] {
            auto c = base.connectAgain();
            m_esperou = fixture::EsperaComandoAtivo(*c, anexo, comando);
            m_visto = trava(base, coluna);
        });
    }
    ~Observador()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    Observador(const Observador &) = delete;
    Observador &operator=(const Observador &) = delete;
    QVariant visto()
    {
        if (m_thread.joinable())
            m_thread.join();
        return m_visto;
    }
    // Whether the read fell while the work waited (after visto()).
    bool esperou() const { return m_esperou; }

private:
    QVariant m_visto;
    bool m_esperou = false;
    std::thread m_thread;
};

} // namespace

class BloqueiosTest : public MensaisTest
{
protected:
    QString mensagens() const { return textos().join(QLatin1Char('|')); }
};

TEST_F(BloqueiosTest, ARunThatWaitsForAHeldRowEndsWithTheMessageAndTheJournalStaysLocked)
{
    instalaConstrutores();
    preparaRun(4, 0, { 3 });
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
    base.insert(
        "CONDIA_TCE", { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 33 }, { "DATAE", QDate(2024, 6, 30) } });
    TdmMensais &d = dm();
    DM->Conexao.setLockTimeout(2);
    auto outro = base.connectAgain();
    outro->begin();
    outro->exec(QStringLiteral("UPDATE CONDIA_TCE SET DATAE = DATAE WHERE IE = 33"));
    Observador durante(base, "TRAVADIARIO", anexoDoPrograma(), QStringLiteral("DELETE FROM CONDIA_TCE"));
    bool emUso = false;
    try {
        d.GerarXML();
    } catch (const db::Error &e) {
        emUso = e.isLockTimeout();
        TrataErroBanco(e); // what the application's handler does with it
    }
    const QVariant vistoDurante = durante.visto();
    outro->rollback();
    EXPECT_TRUE(emUso);
    EXPECT_TRUE(mensagens().contains(EmUso)) << mensagens().toStdString();
    EXPECT_TRUE(durante.esperou()) << "the clean-up never waited on the held row";
    EXPECT_EQ(vistoDurante, QVariant(QDate(2024, 4, 30)));
    EXPECT_EQ(trava(base, "TRAVADIARIO"), QVariant(QDate(2024, 4, 30)));
    EXPECT_FALSE(DM->Conexao.inTransaction());
    EXPECT_EQ(base.count("CONDIA_TCE", "IE = 33"), 1);
    EXPECT_TRUE(chamadas.isEmpty());
}

// The station dies while the closing clean-up waits inside the lift: the server ends its attachment.
// What another user reads at that moment, and afterwards, is the lock as it was.
TEST_F(BloqueiosTest, AStationCutInsideTheClosingCleanUpLeavesTheJournalLockAsItWas)
{
    instalaConstrutores();
    preparaRun(4, 0, { 3 });
    base.connection().exec("UPDATE TABEMPRESA SET TRAVADIARIO = '30.04.2024' WHERE EMPRESA = 1");
    base.insert(
        "CONDIA_TCE", { { "PKCONDIA", 0 }, { "UG", 1 }, { "IE", 33 }, { "DATAE", QDate(2024, 6, 30) } });
    TdmMensais &d = dm();
    DM->Conexao.setLockTimeout(20);
    const qint64 anexo = anexoDoPrograma();
    auto outro = base.connectAgain();
    outro->begin();
    outro->exec(QStringLiteral("UPDATE CONDIA_TCE SET DATAE = DATAE WHERE IE = 33"));
    QVariant vistoNoCorte = QStringLiteral("sem corte");
    bool naEspera = false;
    std::thread corte([&] {
        auto servidor = base.connectAgain();
        // The cut lands while the clean-up waits on the held row inside the lift.
        naEspera = fixture::EsperaComandoAtivo(*servidor, anexo, QStringLiteral("DELETE FROM CONDIA_TCE"));
        vistoNoCorte = trava(base, "TRAVADIARIO");
        // The held row is let go once the station is gone, not before.
        fixture::EncerraAnexo(*servidor, anexo);
        outro->rollback();
    });
    try {
        d.GerarXML();
    } catch (const db::ConnectionLost &) {
        // the station is gone: what it leaves is in the database
    } catch (const std::exception &) {
    }
    corte.join();
    EXPECT_TRUE(naEspera) << "the cut did not fall inside the lift";
    EXPECT_EQ(vistoNoCorte, QVariant(QDate(2024, 4, 30)));
    EXPECT_EQ(trava(base, "TRAVADIARIO"), QVariant(QDate(2024, 4, 30)));
    EXPECT_EQ(base.count("CONDIA_TCE", "IE = 33"), 1);
    EXPECT_TRUE(chamadas.isEmpty());
}

namespace {

// The supplier column of the merged registers, on the tables this fixture has.
void preparaFornecedores(MensaisTest &t)
{
    fixture::Database &b = t.base;
    for (const char *tabela : { "DESPES", "CONTRATOS", "CADCONV", "CONDIA_TCE", "TABEMPRESA" })
        b.connection().exec(QStringLiteral("ALTER TABLE %1 ADD CODIF INTEGER").arg(QLatin1String(tabela)));
    b.insert("DESFOR", { { "CODIF", 10 }, { "NOME", "Velho" } });
    b.insert("DESFOR", { { "CODIF", 20 }, { "NOME", "Novo" } });
    b.insert("DESPES", { { "PKEMP", 1 }, { "EMPRESA", 1 } });
    b.insert("CONTRATOS", { { "CODIGO", 1 }, { "EMPRESA", 1 } });
    b.connection().exec("UPDATE DESPES SET CODIF = 10");
    b.connection().exec("UPDATE CONTRATOS SET CODIF = 10");
    b.connection().exec("UPDATE TABEMPRESA SET TRAVA = '31.03.2024' WHERE EMPRESA = 1");
}

} // namespace

// The registers of modules not installed here are skipped; all the others move in one transaction.
TEST_F(BloqueiosTest, TheSupplierMergeIsAllOrNothing)
{
    preparaFornecedores(*this);
    TdmMensais &d = dm();
    d.ENTIDADE = QStringLiteral("1");

    // A register that refuses the change undoes the whole merge.
    base.connection().exec("CREATE EXCEPTION E_RECUSA 'recusado'");
    base.connection().exec("CREATE TRIGGER RECUSA FOR CONTRATOS BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END");
    d.Troca_fornecedor(QStringLiteral("10"), QStringLiteral("20"));
    EXPECT_TRUE(mensagens().startsWith(QStringLiteral("ERRO: "))) << mensagens().toStdString();
    EXPECT_EQ(base.scalar("SELECT CODIF FROM DESPES").toInt(), 10);
    EXPECT_EQ(base.count("DESFOR", "CODIF = 10"), 1);
    EXPECT_EQ(trava(base, "TRAVA"), QVariant(QDate(2024, 3, 31)));

    base.connection().exec("DROP TRIGGER RECUSA");
    DialogService::clearHistory();
    d.Troca_fornecedor(QStringLiteral("10"), QStringLiteral("20"));
    EXPECT_EQ(mensagens(), QString());
    EXPECT_EQ(base.scalar("SELECT CODIF FROM DESPES").toInt(), 20);
    EXPECT_EQ(base.scalar("SELECT CODIF FROM CONTRATOS").toInt(), 20);
    EXPECT_EQ(base.count("DESFOR", "CODIF = 10"), 0);
    EXPECT_EQ(trava(base, "TRAVA"), QVariant(QDate(2024, 3, 31)));
}

TEST_F(BloqueiosTest, ASupplierMergeThatWaitsForAHeldRowEndsWithTheMessageAndTheLockInPlace)
{
    preparaFornecedores(*this);
    TdmMensais &d = dm();
    d.ENTIDADE = QStringLiteral("1");
    DM->Conexao.setLockTimeout(2);
    auto outro = base.connectAgain();
    outro->begin();
    outro->exec(QStringLiteral("UPDATE DESFOR SET NOME = 'Outro' WHERE CODIF = 10"));
    Observador durante(base, "TRAVA", anexoDoPrograma(), QStringLiteral("DELETE FROM DESFOR"));
    d.Troca_fornecedor(QStringLiteral("10"), QStringLiteral("20"));
    const QVariant vistoDurante = durante.visto();
    outro->rollback();
    EXPECT_TRUE(mensagens().startsWith(QStringLiteral("ERRO: ") + EmUso)) << mensagens().toStdString();
    EXPECT_TRUE(durante.esperou()) << "the merge never waited on the held row";
    EXPECT_EQ(vistoDurante, QVariant(QDate(2024, 3, 31)));
    EXPECT_EQ(trava(base, "TRAVA"), QVariant(QDate(2024, 3, 31)));
    EXPECT_EQ(base.scalar("SELECT CODIF FROM DESPES").toInt(), 10);
    EXPECT_FALSE(DM->Conexao.inTransaction());
}

// A station that dies while the current-account document has the journal lock lifted: the server
// ends its attachment in the middle of the lifted work, and the entity's lock is what it was.
#include "correntestest.h"

#include "db/query.h"
#include "shell/tdm.h"

#include <chrono>
#include <thread>

namespace {

// The entity's lock as another user reads it ("-" for none).
QString travaDiario(db::Connection &c)
{
    db::Query q(c, QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"));
    q.open();
    return q.field(0).isNull() ? QStringLiteral("-") : q.field(0).asDate().toString(Qt::ISODate);
}

// One case on fresh databases: the row the lifted work must change is held by another user, and the
// server ends the run's attachment while the work waits for it.
class Corte final : public CorrentesTest
{
public:
    void TestBody() override { }

    enum class Onde { Preparacao, Receitas, Naturezas };

    // The lock another user reads at the cut, and once the station is gone.
    std::pair<QString, QString> corta(Onde onde)
    {
        QVariantMap extra { { "VINGRUPO", "110" }, { "VINCODIGO", "000" }, { "FONGRUPO", "01" } };
        const char *balco = "111110100";
        int parte = 1;
        switch (onde) {
        case Onde::Preparacao:
            conta(balco, "(1)", "D");
            extra.insert("VINGRUPO", "001");
            extra.insert("VINCODIGO", "001");
            break;
        case Onde::Receitas:
            balco = "621200000";
            conta(balco, "(4)", "C");
            extra.insert("CODRE", "1.1.1.2.50.01");
            break;
        case Onde::Naturezas:
            balco = "351200000";
            parte = 7;
            conta(balco, "(30)", "C");
            extra.insert("BALCOC", "111110100");
            extra.insert("DATA_XML", QDate(2024, 3, 5));
            extra.insert("ORGAORECEBEDOR", "004");
            break;
        }
        lanca(balco, QDate(2024, 3, 5), 4, 0, 10, extra);
        const QString sequencia = QString::number(m_sequencia);

        TdmMensais &d = dm(3);
        DM->Conexao.setLockTimeout(20);
        db::Query id(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        id.open();
        const qint64 anexo = id.field(0).asInt64();
        id.close();

        auto outro = base.connectAgain();
        outro->begin();
        outro->exec("UPDATE CONDIA_TCE SET DISCRI = DISCRI WHERE SEQUENCIA = " + sequencia);
        QString vistoNoCorte = QStringLiteral("sem corte");
        std::thread corte([&] {
            auto servidor = base.connectAgain();
            // The cut lands while the run waits on the held row inside the lift: its write is active.
            for (int i = 0; i < 200; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                db::Query ativo(*servidor,
                    QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = :A AND MON$STATE = 1 "
                                   "AND (UPPER(MON$SQL_TEXT) STARTING WITH 'UPDATE' OR UPPER(MON$SQL_TEXT) STARTING WITH "
                                   "'EXECUTE')"));
                ativo.bind(QStringLiteral("A"), anexo);
                ativo.open();
                if (ativo.field(0).asInt() > 0)
                    break;
            }
            vistoNoCorte = travaDiario(*servidor);
            servidor->exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A"),
                { { QStringLiteral("A"), anexo } });
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            outro->rollback();
        });
        for (int p = 0; p < 7; ++p)
            caixas[p]->setChecked(p + 1 == parte);
        try {
            ConstrutoresMensais::instancia().contasCorrentes(d);
        } catch (const std::exception &) {
            // the station is gone: what it leaves is in the database
        }
        corte.join();
        auto depois = base.connectAgain();
        return { vistoNoCorte, travaDiario(*depois) };
    }
};

} // namespace

TEST(TravaDiarioNoCorte, AStationCutInsideEachLiftLeavesTheJournalLockAsItWas)
{
    const struct
    {
        const char *nome;
        Corte::Onde onde;
    } casos[] = {
        { "journal preparation", Corte::Onde::Preparacao },
        { "revenue codes of tag 4", Corte::Onde::Receitas },
        { "counter-entry natures", Corte::Onde::Naturezas },
    };
    const QString antes = QStringLiteral("2024-12-31");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Corte t;
        const auto [noCorte, depois] = t.corta(c.onde);
        EXPECT_EQ(noCorte, antes);
        EXPECT_EQ(depois, antes);
    }
}

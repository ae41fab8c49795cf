// A station that dies while the current-account document has the journal lock lifted: the server
// ends its attachment in the middle of the lifted work, and the entity's lock is what it was.
#include "correntestest.h"

#include "db/error.h"
#include "db/query.h"
#include "shell/tdm.h"
#include "support/comandoativo.h"
#include "support/cortaconexao.h"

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

    struct Visto
    {
        bool naEspera = false; // the cut fell while the lifted work waited on the held row
        QString noCorte; // the lock another user read at the cut
        QString depois; // and once the station was gone
    };

    Visto corta(Onde onde)
    {
        QVariantMap extra { { "VINGRUPO", "110" }, { "VINCODIGO", "000" }, { "FONGRUPO", "01" } };
        const char *balco = "111110100";
        int parte = 1;
        // The lifted work's statement that meets the held row.
        QString comando = QStringLiteral("UPDATE CONDIA_TCE SET VINGRUPO");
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
            comando = QStringLiteral("UPDATE CONDIA_TCE SET CODRE");
            break;
        case Onde::Naturezas:
            balco = "351200000";
            parte = 7;
            conta(balco, "(30)", "C");
            extra.insert("BALCOC", "111110100");
            extra.insert("DATA_XML", QDate(2024, 3, 5));
            extra.insert("ORGAORECEBEDOR", "004");
            comando = QStringLiteral("EXECUTE PROCEDURE TRESKA_NATCONTRAPARTIDA");
            break;
        }
        lanca(balco, QDate(2024, 3, 5), 4, 0, 10, extra);
        const QString sequencia = QString::number(m_sequencia);

        TdmMensais &d = dm(3);
        DM->Conexao.setLockTimeout(20);
        const qint64 anexo = fixture::AnexoDe(DM->Conexao);

        auto outro = base.connectAgain();
        outro->begin();
        outro->exec("UPDATE CONDIA_TCE SET DISCRI = DISCRI WHERE SEQUENCIA = " + sequencia);
        Visto visto;
        visto.noCorte = QStringLiteral("sem corte");
        std::thread corte([&] {
            auto servidor = base.connectAgain();
            visto.naEspera = fixture::EsperaComandoAtivo(*servidor, anexo, comando);
            visto.noCorte = travaDiario(*servidor);
            // The held row is let go once the station is gone, not before.
            fixture::EncerraAnexo(*servidor, anexo);
            outro->rollback();
        });
        for (int p = 0; p < 7; ++p)
            caixas[p]->setChecked(p + 1 == parte);
        try {
            ConstrutoresMensais::instancia().contasCorrentes(d);
        } catch (const db::ConnectionLost &) {
            // the station is gone: what it leaves is in the database
        } catch (const std::exception &) {
        }
        corte.join();
        auto depois = base.connectAgain();
        visto.depois = travaDiario(*depois);
        return visto;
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
        const Corte::Visto v = t.corta(c.onde);
        EXPECT_TRUE(v.naEspera) << "the cut did not fall inside the lift";
        EXPECT_EQ(v.noCorte, antes);
        EXPECT_EQ(v.depois, antes);
    }
}

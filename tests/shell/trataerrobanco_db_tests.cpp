// Database errors as the data layer raises them, translated into the system's messages.
#include "db/dataset.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"
#include "shell/treskaapplication.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"
#include "support/servidormudo.h"

#include <gtest/gtest.h>

namespace {

db::Error erroDe(fixture::Database &base, const QString &sql)
{
    try {
        base.connection().exec(sql);
    } catch (const db::Error &e) {
        return e;
    }
    ADD_FAILURE() << "no error for " << sql.toStdString();
    return db::Error(db::Error::Kind::Usage, QString());
}

} // namespace

TEST(TrataErroBancoReal, CategoriesOfRealErrors)
{
    fixture::Database base;
    base.insert("TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" } });
    base.insert("TABEMPGRUPO", { { "GRUPO", 1 }, { "DESCRICAO", "G" } });
    using C = CategoriaErroBanco;
    const struct
    {
        const char *sql;
        C categoria;
    } casos[] = {
        { "SELECT * FROM TABELA_QUE_NAO_EXISTE", C::EstruturaInexistente },
        { "SELECT CAMPO_QUE_NAO_EXISTE FROM TABEMPRESA", C::EstruturaInexistente },
        { "INSERT INTO TABEMPRESA (EMPRESA) VALUES (1)", C::ChavePrimaria },
        { "INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 99)", C::ChaveEstrangeira },
        { "INSERT INTO SENHA (CODIGO) VALUES ('9')", C::ValorObrigatorio },
        { "SELECT 1 FROM RDB$DATABASE WHERE 1 = 'X'", C::Outro },
    };
    for (const auto &c : casos) {
        const db::Error e = erroDe(base, QString::fromLatin1(c.sql));
        const TraducaoErroBanco t = TraduzErroBanco(e);
        EXPECT_EQ(t.categoria, c.categoria) << c.sql << " -> " << e.message().toStdString();
        if (c.categoria == C::EstruturaInexistente) {
            EXPECT_TRUE(t.mensagem.contains(QStringLiteral("VORDEX"))) << c.sql;
        }
    }

    // A field the data set lacks is the same advice.
    db::DataSet cds;
    cds.load(base.connection(), QStringLiteral("SELECT EMPRESA FROM TABEMPRESA"));
    try {
        cds.field(QStringLiteral("CODTRESKA_NOVO"));
        FAIL() << "expected a missing field";
    } catch (const db::Error &e) {
        EXPECT_EQ(TraduzErroBanco(e).categoria, C::EstruturaInexistente);
    }
}

TEST(TrataErroBancoReal, ShownInPortugueseWithTheDriverTextAsDetail)
{
    fixture::Database base;
    const db::Error e = erroDe(base, QStringLiteral("SELECT X FROM NAO_EXISTE"));
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    EXPECT_TRUE(TrataExcecaoAplicacao(std::make_exception_ptr(e)));
    ASSERT_EQ(DialogService::history().size(), 1);
    const DialogRequest &r = DialogService::history()[0];
    EXPECT_EQ(r.caption, QStringLiteral("Erro na Base de Dados"));
    EXPECT_TRUE(r.text.contains(QStringLiteral("VORDEX")));
    EXPECT_TRUE(r.detail.contains(QStringLiteral("NAO_EXISTE"))) << r.detail.toStdString();
}

// A server that takes the connection and never answers: after the configured connect timeout the
// user reads which server does not answer, not the client's text after three minutes.
TEST(TrataErroBancoReal, AServerThatDoesNotAnswerIsNamedAfterTheConnectTimeout)
{
    fixture::ServidorMudo mudo;
    ASSERT_NE(mudo.porta(), 0);
    ConfiguracaoBanco cfg;
    cfg.ano = QStringLiteral("2024");
    cfg.servidor = mudo.servidor();
    cfg.principal = QStringLiteral("/srv/treska/PLAV2024.FDB");
    cfg.login = { QStringLiteral("ZRKPLAV8"), QStringLiteral("x") };
    cfg.esperaConexao = 1;
    DialogService::clearHistory();
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    try {
        TDM dm(cfg);
        ADD_FAILURE() << "attached to a server that never answers";
    } catch (...) {
        EXPECT_TRUE(TrataExcecaoAplicacao(std::current_exception()));
    }
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history()[0].text,
        QStringLiteral("O servidor de banco de dados em %1 não responde.").arg(mudo.servidor()));
}

// Database errors as the data layer raises them, translated into the system's messages.
#include "db/dataset.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/treskaapplication.h"
#include "shell/trataerrobanco.h"
#include "support/fixturedatabase.h"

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
    base.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA"}});
    base.insert("TABEMPGRUPO", {{"GRUPO", 1}, {"DESCRICAO", "G"}});
    using C = CategoriaErroBanco;
    const struct
    {
        const char *sql;
        C categoria;
    } casos[] = {
        {"SELECT * FROM TABELA_QUE_NAO_EXISTE", C::EstruturaInexistente},
        {"SELECT CAMPO_QUE_NAO_EXISTE FROM TABEMPRESA", C::EstruturaInexistente},
        {"INSERT INTO TABEMPRESA (EMPRESA) VALUES (1)", C::ChavePrimaria},
        {"INSERT INTO TABEMPREL (GRUPO, EMPRESA) VALUES (1, 99)", C::ChaveEstrangeira},
        {"INSERT INTO SENHA (CODIGO) VALUES ('9')", C::ValorObrigatorio},
        {"SELECT 1 FROM RDB$DATABASE WHERE 1 = 'X'", C::Outro},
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

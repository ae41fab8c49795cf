// Database errors as the data layer raises them, translated into the system's messages.
#include "dmtestbase.h"

#include "db/dataset.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"
#include "shell/treskaapplication.h"
#include "shell/tdm.h"
#include "support/cortaconexao.h"
#include "support/fixturedatabase.h"
#include "support/servidormudo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <functional>
#include <optional>

#include <unistd.h>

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

// The engine's text for a write to a database file the user may only read. Root writes any file, so
// then the file is tried by the engine's own tool as root without its right to pass over permission
// bits (which also reaches a temporary folder only root may enter, as an unprivileged user would not).
std::optional<QString> textoBaseSomenteLeitura(fixture::Database &base, std::optional<db::Error> &erro)
{
    base.connection().close();
    QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (::geteuid() != 0) {
        db::Connection c;
        try {
            c.open(base.path(), QLatin1String(fixture::Database::User));
            c.exec(QStringLiteral("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (7, 'X')"));
        } catch (const db::Error &e) {
            erro = e;
            return e.message();
        }
        // The write went through: a fault of the check, not a case to skip.
        return QString();
    }
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (isql.isEmpty() || setpriv.isEmpty())
        return std::nullopt;
    // A lock folder of its own: Firebird's shared one may belong to a server's user.
    const QString travas = base.folder() + QStringLiteral("/travas");
    QDir().mkpath(travas);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), travas);
    p.setProcessEnvironment(env);
    p.start(setpriv, {QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), isql, QStringLiteral("-q"),
                         QStringLiteral("-user"), QLatin1String(fixture::Database::User), base.path()});
    if (!p.waitForStarted(5000))
        return std::nullopt;
    p.write("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (7, 'X');\n");
    p.closeWriteChannel();
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    QString texto = QString::fromLocal8Bit(p.readAllStandardError());
    // isql's own lines around the engine's text.
    QStringList linhas = texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    linhas.removeIf([](const QString &l) { return l.startsWith(QLatin1String("Statement failed")) || l.startsWith(QLatin1String("After line")); });
    return linhas.join(QLatin1Char('\n'));
}

// The error of opening, as the exercise's database, a file of these bytes.
std::optional<db::Error> abreArquivo(fixture::Database &base, const QByteArray &bytes)
{
    const QString caminho = base.folder() + QStringLiteral("/PLAV2021.FDB");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return std::nullopt;
    f.close();
    db::Connection c;
    try {
        c.open(caminho, QLatin1String(fixture::Database::User));
    } catch (const db::Error &e) {
        return e;
    }
    return std::nullopt;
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
        QStringLiteral("O servidor de banco de dados em %1 não responde.\r").arg(mudo.servidor())
            + QStringLiteral("Verifique se o servidor está ligado e se a rede o alcança e tente novamente."));
}

// The English texts a user met, each raised by the failure it comes from: the user reads a Portuguese
// sentence first, what happened and what to do; the engine's text at most in parentheses after it.
TEST(TrataErroBancoReal, EnglishTextsOfRealFailuresReachTheUserInPortugueseFirst)
{
    using C = CategoriaErroBanco;
    const struct
    {
        const char *nome;
        const char *ingles; // what the engine says
        C categoria;
        const char *portugues; // the first line the user reads
        std::function<std::optional<db::Error>(fixture::Database &)> falha;
    } casos[] = {
        {"a connection the server shut down", "connection shutdown", C::ConexaoPerdida,
         "A conexão com a base de dados foi perdida!",
         [](fixture::Database &b) -> std::optional<db::Error> {
             db::Connection &c = b.connection();
             c.begin();
             fixture::EncerraAnexo(*b.connectAgain(), fixture::AnexoDe(c));
             try {
                 c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'X'"));
             } catch (const db::ConnectionLost &e) {
                 return e.error();
             }
             return std::nullopt;
         }},
        {"a row another transaction changed", "update conflicts with concurrent update", C::Deadlock,
         "O registro está sendo alterado por outro usuário (deadlock)!",
         [](fixture::Database &b) -> std::optional<db::Error> {
             auto outra = b.connectAgain();
             outra->begin();
             outra->exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'A' WHERE EMPRESA = 1"));
             db::Connection &c = b.connection();
             c.setLockTimeout(db::Connection::NoWait);
             c.begin();
             try {
                 c.exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'B' WHERE EMPRESA = 1"));
             } catch (const db::Error &e) {
                 c.rollback();
                 outra->rollback();
                 return e;
             }
             return std::nullopt;
         }},
        {"a server that does not answer", "", C::ServidorSemResposta, "O servidor de banco de dados em ",
         [](fixture::Database &) -> std::optional<db::Error> {
             fixture::ServidorMudo mudo;
             db::Connection c;
             c.setConnectTimeout(1);
             try {
                 c.open(mudo.servidor() + QStringLiteral(":/srv/PLAV2024.FDB"), QLatin1String(fixture::Database::User),
                     QStringLiteral("x"));
             } catch (const db::Error &e) {
                 return e;
             }
             return std::nullopt;
         }},
        {"the exercise's file missing (no year configured)", "Error while trying to open file", C::BaseInexistente,
         "O arquivo da base de dados não foi encontrado!",
         [](fixture::Database &b) -> std::optional<db::Error> {
             db::Connection c;
             try {
                 c.open(b.folder() + QStringLiteral("/PLAV.FDB"), QLatin1String(fixture::Database::User));
             } catch (const db::Error &e) {
                 return e;
             }
             return std::nullopt;
         }},
        {"a stored name longer than a query's narrowing cast", "string right truncation", C::ValorGrandeDemais,
         "Um valor é maior do que o campo que o recebe",
         [](fixture::Database &b) -> std::optional<db::Error> {
             b.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET NOME = '%1'").arg(QString(100, u'W')));
             db::Query q(b.connection(), QStringLiteral("SELECT CAST(NOME AS VARCHAR(50)) FROM TABEMPRESA"));
             try {
                 q.open();
             } catch (const db::Error &e) {
                 return e;
             }
             return std::nullopt;
         }},
        {"a text of 43 bytes in place of the exercise's file", "File size is less than expected", C::BaseInvalida,
         "O arquivo \"", [](fixture::Database &b) { return abreArquivo(b, "Lista de compras: arroz, feijao, cafe, sal\n"); }},
        {"120 KB of another program in its place", "is not a valid database", C::BaseInvalida, "O arquivo \"",
         [](fixture::Database &b) { return abreArquivo(b, QByteArray(120 * 1024, 'x')); }},
    };
    const auto confere = [](const char *nome, const QString &visto, const char *ingles, const char *portugues) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(visto.startsWith(QString::fromUtf8(portugues))) << visto.toStdString();
        EXPECT_TRUE(visto.contains(QStringLiteral("tente novamente"), Qt::CaseInsensitive)
            || visto.contains(QStringLiteral("Verifique"))) << visto.toStdString();
        if (*ingles) {
            // Only inside the parentheses of the last line.
            const qsizetype onde = visto.indexOf(QString::fromUtf8(ingles), 0, Qt::CaseInsensitive);
            const qsizetype abre = visto.lastIndexOf(QLatin1Char('('));
            EXPECT_TRUE(onde < 0 || (abre >= 0 && onde > abre && visto.endsWith(QLatin1Char(')')))) << visto.toStdString();
        }
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        fixture::Database base;
        base.insert("TABEMPRESA", { { "EMPRESA", 1 }, { "NOME", "PREFEITURA" } });
        const std::optional<db::Error> erro = caso.falha(base);
        ASSERT_TRUE(erro.has_value());
        EXPECT_TRUE(erro->message().contains(QString::fromUtf8(caso.ingles), Qt::CaseInsensitive))
            << erro->message().toStdString();
        EXPECT_EQ(TraduzErroBanco(*erro).categoria, caso.categoria) << erro->message().toStdString();
        confere("at a call site", TextoErroUsuario(*erro), caso.ingles, caso.portugues);
        // The same text wrapped by a caller that lost the type; a loss is known by its codes alone,
        // which a caller that words it anew keeps inside its own exception. So is a value too large: a
        // step that wraps it names the record it was writing, and its words stay.
        if (caso.categoria == C::ValorGrandeDemais) {
            EXPECT_EQ(TextoErroUsuario(std::runtime_error(erro->message().toStdString())), erro->message());
        } else if (caso.categoria != C::ConexaoPerdida) {
            confere("as a plain exception", TextoErroUsuario(std::runtime_error(erro->message().toStdString())),
                caso.ingles, caso.portugues);
        } else {
            EXPECT_FALSE(TextoErroUsuario(std::runtime_error(erro->message().toStdString()))
                             .startsWith(QString::fromUtf8(caso.portugues)));
            DialogService::clearHistory();
            ScopedDialogAnswerer ok(Dlg::ResultOk);
            try {
                try {
                    db::raise(*erro);
                } catch (...) {
                    std::throw_with_nested(std::runtime_error("Falha na gravação"));
                }
            } catch (...) {
                EXPECT_TRUE(TrataExcecaoAplicacao(std::current_exception()));
            }
            ASSERT_EQ(DialogService::history().size(), 1);
            confere("nested in another exception", DialogService::history()[0].text, caso.ingles, caso.portugues);
        }
        DialogService::clearHistory();
        ScopedDialogAnswerer ok(Dlg::ResultOk);
        EXPECT_TRUE(TrataExcecaoAplicacao(std::make_exception_ptr(*erro)));
        ASSERT_EQ(DialogService::history().size(), 1);
        confere("in the application's box", DialogService::history()[0].text, caso.ingles, caso.portugues);
        // The engine's text is the box's detail.
        if (*caso.ingles) {
            EXPECT_TRUE(DialogService::history()[0].detail.contains(QString::fromUtf8(caso.ingles), Qt::CaseInsensitive));
        }
    }

    // A database file the user may only read.
    fixture::Database base;
    std::optional<db::Error> erro;
    const std::optional<QString> texto = textoBaseSomenteLeitura(base, erro);
    if (!texto)
        GTEST_SKIP() << "no way to open the file as a user who may only read it";
    EXPECT_TRUE(texto->contains(QStringLiteral("no permission"))) << texto->toStdString();
    const QString visto = erro ? TextoErroUsuario(*erro) : TextoErroUsuario(std::runtime_error(texto->toStdString()));
    EXPECT_EQ(erro ? TraduzErroBanco(*erro).categoria : TraduzErroBanco(*texto).categoria, C::SemPermissao);
    confere("a read-only file", visto, "no permission", "Sem permissão para gravar na base de dados!");
}

// Texts of an attach in the table's words, with the program's session open or not yet:
// - the database tried reads as a sentence of its own after the engine's text, not run on into it;
// - a login the server fails on its own side ("Error occurred during login") is the server's refusal
//   of that login, whether or not the program attached to the exercise before (the previous
//   exercise's or the chart's database opened later is refused, not lost); only the connection that
//   was attached and is attached again (db::Connection marks it) reads as lost.
class TraducaoNaSessao : public DmTest
{
};

TEST_F(TraducaoNaSessao, TheDatabaseTriedAndARefusedReattachReadAsTheUserNeeds)
{
    TDM &d = dm();
    try {
        d.AbreConexao(d.ConexaoAnt); // the previous exercise's file is not there
        ADD_FAILURE() << "attached to a file that does not exist";
    } catch (const db::Error &e) {
        const QString visto = TextoErroUsuario(e);
        const QString base = d.BaseDados(d.ConexaoAnt);
        EXPECT_TRUE(visto.endsWith(QStringLiteral(". Base de dados: ") + base + QLatin1Char(')')))
            << visto.toStdString();
        EXPECT_FALSE(visto.contains(QStringLiteral(".. Base de dados:"))) << visto.toStdString();
        EXPECT_EQ(visto.count(QStringLiteral("Base de dados:")), 1) << visto.toStdString();
    }

    using C = CategoriaErroBanco;
    // As the client reports the server's refusal: its text and codes.
    const db::Error recusa(
        QStringLiteral("Error occurred during login, please check server firebird.log for details"), {}, -902,
        { 335545106 });
    db::Error reatacho = recusa;
    reatacho.markConnectionLost();
    const struct
    {
        const char *nome;
        bool sessao;
        const db::Error &erro;
        C categoria;
        const char *primeira;
    } casos[] = {
        { "a login refused while the program works with the server", true, recusa, C::Outro,
            "Ocorreram Problemas..." },
        { "the reattach of a lost connection refused", true, reatacho, C::ConexaoPerdida,
            "A conexão com a base de dados foi perdida!" },
        { "a login refused before the first attach", false, recusa, C::Outro, "Ocorreram Problemas..." },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each row makes its own state, whatever row came before.
        if (c.sessao)
            dm();
        else
            m_dm.reset();
        ASSERT_EQ(DM != nullptr, c.sessao);
        EXPECT_EQ(TraduzErroBanco(c.erro).categoria, c.categoria);
        EXPECT_TRUE(TextoErroUsuario(c.erro).startsWith(QString::fromUtf8(c.primeira)))
            << TextoErroUsuario(c.erro).toStdString();
    }
    // The text alone, wrapped by a caller that lost the type, reads the same with a session or not.
    EXPECT_EQ(TraduzErroBanco(recusa.message()).categoria, C::Outro);
}

// The monthly run's files take their place only with its committed rows: a commit the database refuses
// or a connection lost before the rows are committed leaves the month's earlier files byte for byte and
// no new one; a file that cannot take its place after the commit gives its kind its earlier rows back.
// Every row of the file list tells its own file's outcome, whatever name the row shows.
#include "mensaistestbase.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/tdm.h"
#include "shell/treskaapplication.h"
#include "support/cortaconexao.h"
#include "support/fimmensal.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

// The builders of the run, the names their rows show (a title, as the real reconciliation and pension
// documents show theirs) and the bytes of the month's earlier file of each.
const struct
{
    const char *construtor;
    const char *rotulo;
} Documentos[] = {
    { "CONTABIL", "Balancete Conta-Contábil" },
    { "CORRENTE", "Detalhe das Contas Correntes" },
    { "CONCILIA", "CONCILIAÇÃO BANCÁRIA" },
};

QByteArray anterior(const char *construtor)
{
    return QByteArray("anterior de ") + construtor;
}

// A row's name, its description and its state.
struct Linha
{
    QString nome, descricao;
    int estado;
};

} // namespace

class LoteMensalTest : public MensaisTest
{
protected:
    void SetUp() override
    {
        instalaConstrutores();
        gravam = QStringList { "CONTABIL", "CORRENTE", "CONCILIA" };
        preparaRun(4, 0, { 1, 2, 3 });
        QDir().mkpath(saida());
        for (const auto &d : Documentos) {
            QFile f(arquivo(d.construtor));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(anterior(d.construtor));
            // Not stored (no question before the run), and told apart from the run's own rows.
            base.insert("DESCRITOR",
                { { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "EXERC", "2024" }, { "TIPO", d.construtor } });
        }
        // Each builder lists two rows under its title, as a document does, and they belong to its file.
        durante = [this](const QString &nome) {
            for (const auto &d : Documentos) {
                if (nome != QLatin1String(d.construtor))
                    continue;
                dm().alteraLabel(QString::fromUtf8(d.rotulo));
                dm().arquivoDasLinhas(arquivo(d.construtor));
                for (const char *linha : { "Descritor", "Contas" }) {
                    dm().Insere(QString::fromLatin1(linha));
                    dm().alteraStatusXML(TdmMensais::StatusGerado);
                }
                dm().arquivoDasLinhas({});
            }
            if (aposConstrutor)
                aposConstrutor(nome);
        };
    }

    QString arquivo(const char *construtor) const
    {
        return saida() + QLatin1Char('/') + QLatin1String(construtor) + QStringLiteral(".XML");
    }

    // Every file of the output folder, hidden ones too, with its bytes.
    QMap<QString, QByteArray> pasta() const
    {
        QMap<QString, QByteArray> r;
        for (const QFileInfo &i : QDir(saida()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile f(i.filePath());
            r.insert(i.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return r;
    }

    QMap<QString, QByteArray> anteriores() const
    {
        QMap<QString, QByteArray> r;
        for (const auto &d : Documentos)
            r.insert(QLatin1String(d.construtor) + QStringLiteral(".XML"), anterior(d.construtor));
        return r;
    }

    // The month's rows as "TIPO=ARMAZENADO".
    QStringList linhasDoMes()
    {
        QStringList r;
        db::Query q(base.connection(),
            QStringLiteral("SELECT TIPO, COALESCE(ARMAZENADO, '-') FROM DESCRITOR WHERE MES = '05' ORDER BY TIPO"));
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString().trimmed() + QLatin1Char('=') + q.field(1).asString().trimmed();
        return r;
    }

    QList<Linha> linhasDaLista() const
    {
        QList<Linha> r;
        for (int i = 0; i < lista.topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = lista.topLevelItem(i);
            r.append({ item->text(0), item->text(2), item->data(0, Qt::UserRole).toInt() });
        }
        return r;
    }

    std::function<void(const QString &)> aposConstrutor;
};

// A commit the database refuses (a commit trigger, as a rule of the suite or a lock would) and a
// connection lost once the last file was written: no file of the run stands in the folder, the
// month's files and rows are as before, every row of the list says its file was not written, and the
// first run after works.
TEST_F(LoteMensalTest, NoFileOfTheRunStandsWithoutItsCommittedRows)
{
    const QStringList antes = linhasDoMes();
    const QString texto[] = { QStringLiteral("a base de dados recusou os registros do mês"),
        QStringLiteral("a conexão com a base de dados foi perdida") };
    for (const bool perde : { false, true }) {
        SCOPED_TRACE(perde ? "connection lost" : "commit refused");
        lista.clear();
        std::unique_ptr<db::Query> preso;
        if (perde) {
            aposConstrutor = [&](const QString &nome) {
                if (nome != QLatin1String("CONCILIA"))
                    return;
                // A read of the run stays open, so that the loss is met as a stopped server's.
                preso = std::make_unique<db::Query>(DM->Conexao, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
                preso->open();
                EXPECT_TRUE(fixture::EncerraAnexo(base.connection(), preso->field(0).asInt64()));
            };
        } else {
            base.connection().exec("CREATE EXCEPTION RECUSA_DESCRITOR 'Descritor recusado'");
            base.connection().exec("CREATE TRIGGER RECUSA_DESCRITOR ON TRANSACTION COMMIT AS BEGIN "
                                   "IF (EXISTS (SELECT 1 FROM DESCRITOR WHERE MES = '05' AND ARMAZENADO = 'N')) "
                                   "THEN EXCEPTION RECUSA_DESCRITOR; END");
            // An attachment takes the database's triggers as it attaches.
            DM->Reconecta();
        }
        DialogService::clearHistory();
        preparaRun(4, 0, { 1, 2, 3 });
        db::Connection::startUserAction();
        try {
            dm().GerarXML();
            EXPECT_FALSE(perde) << "the run went on without its connection";
        } catch (...) {
            EXPECT_TRUE(perde);
            TrataExcecaoAplicacao(std::current_exception());
        }
        preso.reset();
        aposConstrutor = nullptr;
        ASSERT_EQ(textos().size(), 1) << textos().join('|').toStdString();
        if (perde)
            EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")));
        else
            EXPECT_EQ(textos()[0],
                QStringLiteral("Erro ao Gravar a Tabela Descritor!\rNenhum arquivo desta geração foi gravado: os "
                               "arquivos anteriores do mês continuam na pasta."));
        EXPECT_EQ(pasta(), anteriores());
        EXPECT_EQ(linhasDoMes(), antes);
        EXPECT_EQ(travaDe(1), QString());
        const QList<Linha> linhas = linhasDaLista();
        ASSERT_EQ(linhas.size(), 6);
        for (const Linha &l : linhas) {
            EXPECT_EQ(l.estado, TdmMensais::StatusProblema) << l.nome.toStdString();
            EXPECT_TRUE(l.descricao.endsWith(QStringLiteral(" (não gravado: ") + texto[perde] + QLatin1Char(')')))
                << l.descricao.toStdString();
        }
        if (!perde)
            base.connection().exec("DROP TRIGGER RECUSA_DESCRITOR");
    }

    // The server is back: the next run writes the month.
    DialogService::clearHistory();
    lista.clear();
    preparaRun(4, 0, { 1, 2, 3 });
    db::Connection::startUserAction();
    dm().GerarXML();
    EXPECT_TRUE(MensalTerminouBem(dm())) << textos().join('|').toStdString();
    EXPECT_EQ(pasta().keys(), anteriores().keys());
    EXPECT_EQ(pasta().value(QStringLiteral("CONTABIL.XML")), QByteArray("novo"));
    EXPECT_EQ(linhasDoMes(), (QStringList { "CONCILIA=-", "CONTABIL=N", "CORRENTE=N" }));
    for (const Linha &l : linhasDaLista())
        EXPECT_EQ(l.estado, TdmMensais::StatusGerado) << l.descricao.toStdString();
}

// After the commit a file cannot take its place (a folder took its name while it was written): its
// rows in the list say why, its kind has its earlier rows back (none: no row claims the file), and
// the rows of the files that went stay as they were.
TEST_F(LoteMensalTest, AFileThatCannotTakeItsPlaceAfterTheCommitClaimsNothing)
{
    QFile::remove(arquivo("CORRENTE"));
    base.connection().exec("DELETE FROM DESCRITOR WHERE TIPO = 'CORRENTE'");
    aposConstrutor = [this](const QString &nome) {
        if (nome == QLatin1String("CORRENTE")) {
            ASSERT_TRUE(QDir().mkpath(arquivo("CORRENTE") + QStringLiteral("/ocupado")));
        }
    };
    dm().GerarXML();
    EXPECT_FALSE(MensalTerminouBem(dm()));
    EXPECT_EQ(linhasDoMes(), (QStringList { "CONCILIA=-", "CONTABIL=N" }));
    EXPECT_EQ(pasta().value(QStringLiteral("CONTABIL.XML")), QByteArray("novo"));
    EXPECT_EQ(pasta().value(QStringLiteral("CONCILIA.XML")), QByteArray("novo"));
    EXPECT_FALSE(pasta().contains(QStringLiteral("CORRENTE.XML")));
    const QList<Linha> linhas = linhasDaLista();
    ASSERT_EQ(linhas.size(), 6);
    for (const Linha &l : linhas) {
        const bool corrente = l.nome == QLatin1String("Detalhe das Contas Correntes");
        EXPECT_EQ(l.estado, corrente ? TdmMensais::StatusProblema : TdmMensais::StatusGerado) << l.nome.toStdString();
        EXPECT_EQ(l.descricao.endsWith(QStringLiteral(" (não gravado: o nome é de uma pasta)")), corrente)
            << l.descricao.toStdString();
    }
}

/*
 * Drives the price-registration run into the failures that strike around its commit, and lets a
 * test inspect or tamper with what stays behind. A failure comes in one of three ways: a commit
 * refused by a database trigger, an attachment ended from outside, or a second process killed
 * while its transaction is still open. The last needs this same program to be started again with
 * the child part registered here. Afterwards the waiting file and its record are found through the
 * hidden name in the output folder, and the database is read through the fixture's own connection,
 * separate from the station's. The steps hook is a shared static, so whoever sets it must clear it
 * again.
 */
#include "registroenviofixture.h"

#include "procurement/generator/enviopendente.h"
#include "procurement/generator/geralicregsim.h"
#include "procurement/selection/execucaolicitacao.h"
#include "procurement/selection/geradoreslicitacao.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"
#include "support/cortaconexao.h"
#include "support/processofilho.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The other station: the price-registration run of the fixture's exercise (its files, its output
// folder, its clock and user), told to the parent once its marks and copies wait for the commit, and
// held there until it is killed.
int geraAteOCommit(const QStringList &argumentos, int canal)
{
    // The order is database, plan database, output folder, as the parent passes them. Code 2 means
    // a wrong call; code 1, at the end, means the run finished without being held at the commit.
    if (argumentos.size() != 3)
        return 2;
    ConfiguracaoBanco cfg = fixture::configuracao(argumentos[0], argumentos[1], 2021);
    // The folder of the database file, with the closing slash added because absolutePath leaves it
    // off.
    cfg.pastaAnterior = QFileInfo(argumentos[0]).absolutePath() + u'/';
    TDM dm(cfg);
    ScopedDialogAnswerer respostas{Dlg::ResultOk};
    // Date, time and user are pinned so that what the child writes does not depend on the day it
    // runs.
    GeradorBase::Hoje = [] { return QDate(2021, 5, 10); };
    GeradorBase::Agora = [] { return QTime(14, 30, 0); };
    UsuarioNome = u"Maria"_s;
    // Returning from the hook at this step would let the run go on to its commit. pause comes back
    // after a handled signal, hence the endless loop around it: only the kill ends the child, with
    // its transaction still open.
    GeradorBase::Interrupcao = [canal](GeradorBase::Etapa e) {
        if (e != GeradorBase::Etapa::Registrado)
            return;
        fixture::FilhoPronto(canal);
        for (;;)
            ::pause();
    };
    SaidaGeracao painel;
    FilaEnvio fila;
    GeraLicRegSim({u"3456"_s, 4530, argumentos[2] + u'/', u"TRESKA4_LIC_REG_SIM_2022_A"_s, u"1"_s}, painel, fila,
        dm.QrGeral, dm.QrAux, dm.QRAUX2);
    return 1;
}

// The initialiser registers the child part while the program's statics are set up. The name must
// stay equal to the one geraEmOutroProcessoMortoNoCommit gives to ProcessoFilho.
const bool geraAteOCommitRegistrada = fixture::RegistraParteDoFilho("gera-ate-o-commit", geraAteOCommit);

} // namespace

RegistroEnvio::RegistroEnvio()
    : RegistroPrecoFixture({u"contratos"_s, u"pagamentos"_s})
{
}

// Makes the database itself refuse the commit. The trigger fires on commits of other transactions
// too, so it raises only where a context variable of the transaction reads '1'; the fixture's own
// commits go through.
void RegistroEnvio::geraPerdendoCommit()
{
    base.connection().exec(u"CREATE EXCEPTION COMMIT_PERDIDO 'commit perdido'"_s);
    base.connection().exec(u"CREATE TRIGGER PERDE_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                           "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PERDE_COMMIT') = '1') THEN "
                           "EXCEPTION COMMIT_PERDIDO; END"_s);
    // USER_TRANSACTION variables belong to one transaction, so the flag has to be set over the
    // station's connection, while the run's marks are pending there. Set through the fixture's
    // connection, it would leave the run's commit untouched.
    GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
        if (e == GeradorBase::Etapa::Registrado)
            db::Query(dm().Conexao,
                u"SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'PERDE_COMMIT', '1') FROM RDB$DATABASE"_s)
                .open();
    };
    EXPECT_THROW(gera(), SilentAbort);
    GeradorBase::Interrupcao = nullptr;
    base.connection().exec(u"DROP TRIGGER PERDE_COMMIT"_s);
}

void RegistroEnvio::perdeConexao()
{
    dm().Conexao.close();
}

void RegistroEnvio::altera(const QString &sql)
{
    db::Query(base.connection(), sql).exec();
}

void RegistroEnvio::desbloqueiaLote(int lote)
{
    // Each statement finds its rows by its own table's lot column, so neither depends on the other
    // having run. Both clear that column, and a second call for the same lot therefore changes
    // nothing.
    for (const QString &sql : {u"UPDATE CADLICITACAO SET CADLIC = 'S', ENVIOU_TCE = 'X', DTENVIO_TCE = NULL, "
                               "LOTEENVIO_TCE = NULL WHERE LOTEENVIO_TCE = :LOTE"_s,
                               u"UPDATE CADLIC SET ENVIOTCE = 'X', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL "
                               "WHERE LOTEENVIO_TCE = :LOTE"_s}) {
        db::Query q(base.connection(), sql);
        q.bind(u"LOTE"_s, lote);
        q.exec();
    }
}

// Gives a null string when no file waits; registro and regrava test for that before they derive
// the record's path. Names starting with a dot are listed only because of the Hidden filter.
QString RegistroEnvio::temporario() const
{
    for (const QString &nome : QDir(saida.path()).entryList(QDir::Files | QDir::Hidden))
        if (nome.startsWith(u'.') && !nome.endsWith(u".envio"_s))
            return saida.filePath(nome);
    return {};
}

void RegistroEnvio::forjaArquivo(const QByteArray &conteudo)
{
    // The whole record is read first, so that only its hash changes and its marks survive the
    // rewrite.
    QJsonObject o = registro();
    {
        // The inner block closes the file, and so flushes its bytes, before the record with the
        // new hash is written. If the open fails, the assertion leaves the function and the record
        // stays as it was.
        QFile f(temporario());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    o[u"sha256"_s] = QString::fromLatin1(QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex());
    regrava(o);
}

QJsonObject RegistroEnvio::registro() const
{
    const QString t = temporario();
    if (t.isEmpty()) {
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty object handed back. Text that is no valid JSON gives an empty
        // object as well.
        ADD_FAILURE() << "no waiting file in the output folder";
        return {};
    }
    QFile f(EnvioPendente::caminhoDe(t));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

void RegistroEnvio::regrava(const QJsonObject &o)
{
    // Without a waiting file the record's name would be ".envio" in the working folder.
    const QString t = temporario();
    ASSERT_FALSE(t.isEmpty()) << "no waiting file in the output folder";
    QFile f(EnvioPendente::caminhoDe(t));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(o).toJson());
}

// Condenses four tables into one string that can be compared before and after a step. A
// procurement with flag S, lot 6 and a null CADLIC ends in ":S6-". Without the COALESCE a single
// null would make the whole concatenation null, and LIST would leave that row out unnoticed.
QString RegistroEnvio::linhas()
{
    QStringList r;
    for (const QString &sql : {u"SELECT LIST(NLICITACAO || ':' || COALESCE(ENVIOU_TCE, '-') || COALESCE(LOTEENVIO_TCE, "
                                "'-') || COALESCE(CADLIC, '-'), ' ') FROM CADLICITACAO"_s,
             u"SELECT LIST(NUMLIC || ':' || COALESCE(ENVIOTCE, '-') || COALESCE(LOTEENVIO_TCE, '-'), ' ') FROM CADLIC"_s,
             u"SELECT LIST(EMPRESA || ':' || COALESCE(GERA_TRESKA, '-'), ' ') FROM TABEMPRESA"_s,
             u"SELECT LIST(TABELA || ':' || CHAVE || ':' || COALESCE(USUARIO, '-'), ' ') FROM TRESKA4_ARQUIVOS"_s})
        r << base.scalar(sql).toString();
    return r.join(u" | "_s);
}

QString RegistroEnvio::lote(int numlic)
{
    return base.scalar(u"SELECT LOTEENVIO_TCE FROM CADLICITACAO WHERE NUMLIC = :N AND ENVIOU_TCE = 'S'"_s,
                   {{u"N"_s, numlic}})
        .toString();
}

// Adds to the caller's counter without resetting it, so it must start at zero. Header rows are
// listed but not counted: one header followed by three generators gives 0, 1, 2, 3 and a count of
// 3.
QList<int> RegistroEnvio::todasAsLinhas(int *geradores)
{
    QList<int> linhas;
    for (int i = 0; i < LinhasGeracaoLicitacao().size(); ++i) {
        linhas << i;
        if (geradores)
            *geradores += LinhasGeracaoLicitacao()[i].cabecalho() ? 0 : 1;
    }
    return linhas;
}

void RegistroEnvio::geraTodos(const std::function<void()> &aoIniciar)
{
    const ConfiguracaoExecucao configuracao(saida.path());
    int geradores = 0;
    const QList<int> linhas = todasAsLinhas(&geradores);
    DialogService::clearHistory();
    ExecucaoLicitacao run(painel);
    // The hook is installed only for a callback that holds something, since calling an empty
    // std::function throws. Totals of zero or less are not taken for a start.
    if (aoIniciar)
        run.iniciaTotal = [&](int partes) {
            if (partes > 0)
                aoIniciar();
        };
    // Starts false, so a run that throws fails this expectation too. The file count below then
    // asks for one file per generator row, header rows aside.
    bool gerou = false;
    EXPECT_NO_THROW(gerou = run.executa(u"1"_s, linhas));
    EXPECT_TRUE(gerou);
    EXPECT_EQ(painel.arquivos().size(), geradores) << caixas().join(u" | "_s).toStdString();
}

void RegistroEnvio::corta(std::unique_ptr<db::Query> &preso)
{
    // One query does two jobs: it tells the id of the station's attachment, which the fixture's
    // connection then ends, and it stays open afterwards. The caller owns it and must keep it
    // alive until the statement under test has run.
    preso = std::make_unique<db::Query>(dm().Conexao, u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_s);
    preso->open();
    ASSERT_TRUE(fixture::EncerraAnexo(base.connection(), preso->field(0).asInt64()));
}

void RegistroEnvio::confirmaMarcasDoRegistro(const QByteArray &conteudo)
{
    // One copy per procurement the marks name, on their send date.
    int codigo = base.scalar(u"SELECT COALESCE(MAX(CODIGO), 0) FROM TRESKA4_ARQUIVOS"_s).toInt();
    // A procurement has several marks, one per field. Only the one on DTENVIO_TCE yields a copy,
    // which keeps it to one each and supplies the date: "10.05.2021" becomes 10 May 2021. Codes go
    // on from the highest present, or from 1 in an empty table.
    for (const QJsonValue &v : registro().value(u"marcas"_s).toArray()) {
        const QJsonObject m = v.toObject();
        if (m.value(u"TABELA"_s).toString() != u"CADLICITACAO"_s || m.value(u"CAMPO"_s).toString() != u"DTENVIO_TCE"_s)
            continue;
        base.insert(u"TRESKA4_ARQUIVOS"_s,
            {{u"CODIGO"_s, ++codigo}, {u"TABELA"_s, u"CADLICITACAO"_s},
                {u"CHAVE"_s, m.value(u"CHAVEVALOR"_s).toString()}, {u"CHAVE2"_s, u""_s}, {u"CHAVE3"_s, u""_s},
                {u"DATA"_s, QDate::fromString(m.value(u"CAMPOVALOR"_s).toString(), u"dd.MM.yyyy"_s)},
                {u"ARQUIVO"_s, conteudo}});
    }
    // Rebuilds the run's queue from the record, field by field, so that RegistraEnvio writes the
    // marks here by the same routine. A key absent from the record comes out as an empty string.
    FilaEnvio marcas;
    for (const QJsonValue &v : registro().value(u"marcas"_s).toArray()) {
        const QJsonObject m = v.toObject();
        LinhaEnvio l;
        l.TABELA = m.value(u"TABELA"_s).toString();
        l.CHAVE = m.value(u"CHAVE"_s).toString();
        l.CHAVEVALOR = m.value(u"CHAVEVALOR"_s).toString();
        l.CHAVE2 = m.value(u"CHAVE2"_s).toString();
        l.CHAVEVALOR2 = m.value(u"CHAVEVALOR2"_s).toString();
        l.CHAVE3 = m.value(u"CHAVE3"_s).toString();
        l.CHAVEVALOR3 = m.value(u"CHAVEVALOR3"_s).toString();
        l.CAMPO = m.value(u"CAMPO"_s).toString();
        l.CAMPOVALOR = m.value(u"CAMPOVALOR"_s).toString();
        marcas.append(l);
    }
    ASSERT_FALSE(marcas.isEmpty());
    db::Transaction t(base.connection());
    RegistraEnvio(marcas, base.connection());
    t.commit();
}

bool RegistroEnvio::geraEmOutroProcessoMortoNoCommit()
{
    // The order matters: the data module and both fixture connections must be gone before the
    // child starts, and the child must be dead before they are opened again. The inner block ends
    // the child's life even when it never reported ready.
    m_dm.reset();
    base.connection().close();
    plano.connection().close();
    bool chegou = false;
    {
        fixture::ProcessoFilho outra("gera-ate-o-commit", {base.path(), plano.path(), saida.path()});
        chegou = outra.esperaPronto();
        outra.mata();
    }
    base.connection().open(base.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword());
    plano.connection().open(plano.connectionText(), QLatin1String(fixture::Database::User), fixture::testPassword());
    return chegou;
}

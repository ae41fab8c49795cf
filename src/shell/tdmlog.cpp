/*
 * Writes audit rows into LOG_DB through one global module. The first TdmLog built registers itself
 * in dmLog and its destructor clears the pointer; the free functions test that pointer on each
 * call and return quietly while it is null. For a changed row, LogRegistro has the module describe
 * key and fields and hands the text to grava, which does the insert. TdmNewLog only forwards to
 * the free functions and keeps no state of its own.
 */
#include "shell/tdmlog.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/clientdataset.h"

#include <QSysInfo>

TdmLog *dmLog = nullptr;

namespace {

// The marker "(nulo)" keeps a null apart from an empty string. Binary content is replaced by its
// size, so 2048 bytes read "(binário, 2048 bytes)".
QString valorLog(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("(nulo)");
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(binário, %1 bytes)").arg(v.toByteArray().size());
    return db::Field(QString(), db::FieldType::String, v).asString();
}

// LOGNAME is asked only when USER is empty; with both unset the text stays empty.
QString usuarioSistema()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty())
        u = qEnvironmentVariable("LOGNAME");
    return u.left(60);
}

} // namespace

// The code is the index, so the order of the texts has to follow AcaoLog: 2 gives "EXCLUIU". A
// code outside 0 to 9 gives a null string.
QString TextoAcaoLog(int acao)
{
    static const char *const textos[] = {"INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU",
                                         "SAIU",    "SQL",     "ERRO",    "MSG",      "LAYOUT"};
    return acao >= 0 && acao < int(std::size(textos)) ? QString::fromLatin1(textos[acao]) : QString();
}

TdmLog::TdmLog(db::Connection &connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("dmLog"));
    // A later instance does not replace the first one, which is why the destructor compares before
    // it clears the pointer.
    if (!dmLog)
        dmLog = this;
}

TdmLog::~TdmLog()
{
    if (dmLog == this)
        dmLog = nullptr;
}

void TdmLog::grava(const QString &usuario, const QString &acao, const QString &tabela, const QString &texto)
{
    db::Query q(m_connection,
                QStringLiteral("INSERT INTO LOG_DB (CODIGO, USUARIO, ACAO, TABELA, LOG, COMPUTADOR, USUARIO_SO) "
                               "VALUES (0, :USUARIO, :ACAO, :TABELA, :LOG, :COMPUTADOR, :USUARIO_SO)"));
    q.bind(QStringLiteral("USUARIO"), usuario.trimmed().left(30));
    q.bind(QStringLiteral("ACAO"), acao);
    q.bind(QStringLiteral("TABELA"), tabela.trimmed().toUpper());
    q.bind(QStringLiteral("LOG"), texto);
    q.bind(QStringLiteral("COMPUTADOR"), QSysInfo::machineHostName().left(60));
    q.bind(QStringLiteral("USUARIO_SO"), usuarioSistema());
    q.exec();
}

QString TdmLog::descricao(const QString &tabela, const db::UpdateRow &registro)
{
    const bool exclusao = registro.kind() == db::UpdateKind::Delete;
    QStringList chave;
    for (const QString &campo : ClientDataSet::primaryKey(m_connection, tabela)) {
        // An inserted row has only new values. For the other kinds the old value names the row as
        // it was stored, even when the key itself was changed.
        const QVariant v = registro.kind() == db::UpdateKind::Insert ? registro.value(campo)
                                                                      : registro.oldValue(campo);
        chave << campo + QStringLiteral(" = ") + valorLog(v);
    }
    QStringList linhas;
    linhas << QStringLiteral("Chave: ") + (chave.isEmpty() ? QStringLiteral("(sem chave primária)") : chave.join(QStringLiteral(", ")));
    linhas << QStringLiteral("Campo: valor anterior -> valor novo");
    QStringList campos;
    // For a deletion the fields listed are those that held a value, so the log keeps the contents
    // of the removed row.
    if (exclusao) {
        for (const db::FieldDef &def : registro.dataSet().fieldDefs()) {
            if (!def.calculated && !registro.oldValue(def.name).isNull() && registro.oldValue(def.name).isValid())
                campos << def.name;
        }
    } else {
        campos = registro.changedFields();
    }
    for (const QString &campo : std::as_const(campos)) {
        // An update of NOME from A to B gives "NOME: A -> B". An insert leaves the left side empty
        // and a deletion the right side.
        const QString antes = registro.kind() == db::UpdateKind::Insert ? QString() : valorLog(registro.oldValue(campo));
        const QString depois = exclusao ? QString() : valorLog(registro.value(campo));
        linhas << campo + QStringLiteral(": ") + antes + QStringLiteral(" -> ") + depois;
    }
    return linhas.join(QLatin1Char('\n'));
}

void GravaLogAcao(const QString &usuario, const QString &texto, int acao)
{
    if (!dmLog)
        return;
    dmLog->grava(usuario, TextoAcaoLog(acao), QString(), texto);
}

void LogRegistro(const QString &usuario, const QString &tabela, const db::UpdateRow &registro,
                 db::UpdateKind tipo)
{
    if (!dmLog)
        return;
    // tipo chooses only the action text; the description goes by registro.kind().
    const int acao = tipo == db::UpdateKind::Insert ? LogIncluiu
        : tipo == db::UpdateKind::Delete            ? LogExcluiu
                                                    : LogAlterou;
    dmLog->grava(usuario, TextoAcaoLog(acao), tabela, dmLog->descricao(tabela, registro));
}

// The number has to be a db::UpdateKind value, not an AcaoLog code.
void LogRegistro(const QString &usuario, const QString &tabela, const db::UpdateRow &registro, int tipo)
{
    LogRegistro(usuario, tabela, registro, static_cast<db::UpdateKind>(tipo));
}

TdmNewLog::TdmNewLog(QObject *parent)
    : QObject(parent)
{
}

// The global qualifier in the call is needed: without it the name would find this method again and
// recurse without end.
void TdmNewLog::GravaLogAcao(const QString &usuario, const QString &texto, int acao)
{
    ::GravaLogAcao(usuario, texto, acao);
}

void TdmNewLog::LogRegistro(const QString &usuario, const QString &tabela, const db::UpdateRow &registro,
                            db::UpdateKind tipo)
{
    ::LogRegistro(usuario, tabela, registro, tipo);
}

/*
 * Prepares the working data set of the monthly balance, decides which entities count as one under
 * a shared court code, and stores settings per entity and month. The constructor configures
 * cdsbalancete and registers the module as DmBalanceteTRESKA when none is registered yet. Grouping
 * decisions reread the client row through LeCliente; the result is either left in
 * CALCULA_MESMO_CODTRESKA and CODTRESKA or returned as a piece of SQL. Entity texts pass through
 * NumeroEntidade, so a malformed one throws before it reaches a statement.
 */
#include "balance/rollup/tdmbalancetetreska.h"

#include "balance/rollup/balancete_p.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "report/report.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"

#include <QRegularExpression>

#include <stdexcept>

TDmBalanceteTRESKA *DmBalanceteTRESKA = nullptr;

namespace balancete {

// Closes and reopens the client query so that changes made since the last read are seen. The texts
// are trimmed, so comparisons with "SP" and "G" do not depend on padding.
DadosCliente LeCliente()
{
    if (!DM)
        throw std::logic_error("módulo de dados principal não criado");
    DM->QrCliente.close();
    DM->QrCliente.open();
    DadosCliente c;
    c.estado = DM->QrCliente.field(QStringLiteral("EST")).asString().trimmed();
    c.exercicio = DM->QrCliente.field(QStringLiteral("MEXER")).asInt();
    c.empresa = DM->QrCliente.field(QStringLiteral("EMPRESA")).asInt();
    c.tipoBalanc = DM->QrCliente.field(QStringLiteral("ADP_TIPOBALANC")).asString().trimmed();
    return c;
}

// Blanks around the number are accepted, so " 12 " gives 12; an empty text, "12a" or a value
// beyond int throws. The sign and the existence of the entity are not checked.
int NumeroEntidade(const QString &entidade)
{
    bool ok = false;
    const int n = entidade.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("Código de entidade inválido: \"%1\".").arg(entidade).toUtf8().toStdString());
    return n;
}

} // namespace balancete

using namespace balancete;

TDmBalanceteTRESKA::TDmBalanceteTRESKA(QObject *parent)
    : TdmBase(parent)
    , cdsbalancete(new ClientDataSet(nullptr, this))
{
    setObjectName(QStringLiteral("DmBalanceteTRESKA"));
    cdsbalancete->setObjectName(QStringLiteral("cdsbalancete"));
    // The left join keeps monthly rows whose account is not in the chart; their TITCO, GRUPO and
    // other chart columns are then null.
    cdsbalancete->setCommandText(QStringLiteral(
        "SELECT M.MES, M.UG, M.BALCO, M.SALDO_INICIAL, P.TITCO, M.CREDI, M.DEBIT, M.SALDO_FINAL, "
        "P.GRUPO, P.TIPO, P.D_C, P.ESPECIFIC, M.ISF FROM CONPLA_TCE_MES M "
        "LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO"));
    // The provider's key: the four columns alone; the joined chart columns are never written.
    cdsbalancete->setTableName(QStringLiteral("CONPLA_TCE_MES"));
    cdsbalancete->setKeyFields({"BALCO", "UG", "MES", "ISF"});
    cdsbalancete->setSkipFields({"TITCO", "GRUPO", "TIPO", "D_C", "ESPECIFIC"});
    cdsbalancete->addCalculatedField(QStringLiteral("CC"), db::FieldType::String);
    for (const char *c : {"SALDO_INICIAL_D", "SALDO_INICIAL_C", "SALDO_FINAL_D", "SALDO_FINAL_C"})
        cdsbalancete->addCalculatedField(QLatin1String(c), db::FieldType::Decimal, 4);
    cdsbalancete->setCalcFields(&TDmBalanceteTRESKA::cdsbalanceteCalcFields);
    cdsbalancete->onUpdateError = [this](const db::UpdateRow &linha, const db::Error &erro) {
        cdsbalanceteReconcileError(linha, erro);
    };
    criaConjuntosVisao();
    bindDataSets();
    // The first instance keeps the global pointer; another one built beside it leaves it alone.
    if (!DmBalanceteTRESKA)
        DmBalanceteTRESKA = this;
}

TDmBalanceteTRESKA::~TDmBalanceteTRESKA()
{
    // Only the registered instance clears the pointer, so destroying a second one does not
    // unregister the first.
    if (DmBalanceteTRESKA == this)
        DmBalanceteTRESKA = nullptr;
}

TDmBalanceteTRESKA *CriaDmBalanceteTRESKA(QObject *owner)
{
    // The constructor sets the global pointer itself, so the result of new is not needed here.
    // When an instance exists, `owner` is ignored.
    if (!DmBalanceteTRESKA)
        new TDmBalanceteTRESKA(owner);
    return DmBalanceteTRESKA;
}

// Splits each balance by sign into two columns and keeps the sign: 150.00 gives _D 150.00 and _C
// zero, -150.00 gives _D zero and _C -150.00. The two columns therefore add up to the original
// balance. CC stays null when the account has no ESPECIFIC.
void TDmBalanceteTRESKA::cdsbalanceteCalcFields(db::Record &registro)
{
    const QString especific = registro.value(QStringLiteral("ESPECIFIC")).toString();
    registro.setValue(QStringLiteral("CC"),
        especific.isEmpty() ? QVariant() : QVariant(QLatin1Char('(') + SoNumeros(especific) + QLatin1Char(')')));
    for (const char *campo : {"SALDO_INICIAL", "SALDO_FINAL"}) {
        const db::Money v = registro.field(QLatin1String(campo)).asMoney();
        const QVariant zero = QVariant::fromValue(db::Money());
        registro.setValue(QLatin1String(campo) + QStringLiteral("_D"), v > db::Money() ? QVariant::fromValue(v) : zero);
        registro.setValue(QLatin1String(campo) + QStringLiteral("_C"), v < db::Money() ? QVariant::fromValue(v) : zero);
    }
}

QString TDmBalanceteTRESKA::MensagemErroDados(const QString &mensagemBanco)
{
    return QStringLiteral("Atenção: O seguinte erro ocorreu: ") + QuebraLinha() + QuebraLinha() + mensagemBanco
        + QuebraLinha() + QuebraLinha() + QStringLiteral("Operação Cancelada !!!");
}

void TDmBalanceteTRESKA::cdsbalanceteReconcileError(const db::UpdateRow &, const db::Error &erro)
{
    MensagemDlg(MensagemErroDados(erro.message()), Dlg::Information, Dlg::Ok);
}

// When grouping does not apply, only the flag is cleared and CODTRESKA keeps its former value, so
// a reader must test the flag first.
void TDmBalanceteTRESKA::VERIFICA_MESMO_CODIGO_TRESKA(const QString &ENTIDADE, int COMBOTIPOITEMINDEX)
{
    const DadosCliente cliente = LeCliente();
    if (cliente.estado != QLatin1String("SP") || COMBOTIPOITEMINDEX != 0 || cliente.tipoBalanc != QLatin1String("G")) {
        CALCULA_MESMO_CODTRESKA = false;
        return;
    }
    const int entidade = NumeroEntidade(ENTIDADE);
    // An entity without a row in TABEMPRESA counts as code 0.
    const auto codigoDe = [](int empresa) {
        db::Query q(DM->Conexao, QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :E"));
        q.bind(QStringLiteral("E"), empresa);
        q.open();
        return q.eof() ? 0 : q.field(0).asInt();
    };
    CODTRESKA = codigoDe(entidade);
    // An entity other than the client's own is grouped when both have the same code: 5 and 5
    // group, 5 and 6 do not.
    if (ENTIDADE.trimmed() != QString::number(cliente.empresa)) {
        CALCULA_MESMO_CODTRESKA = CODTRESKA == codigoDe(cliente.empresa);
        return;
    }
    // The client's own entity is grouped when at least one other entity shares its code, and also
    // when its code is 0.
    db::Query q(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA <> :E AND CODTRESKA = :C"));
    q.bind(QStringLiteral("E"), entidade);
    q.bind(QStringLiteral("C"), CODTRESKA);
    q.open();
    CALCULA_MESMO_CODTRESKA = q.field(0).asInt() > 0 || CODTRESKA == 0;
}

// Looks for rows under the entity's own number in UG. With `fim` on 31 March, an entity whose
// DATA_EXT is 15 March is left out, while one with 31 March is still expected to have its balance.
bool TDmBalanceteTRESKA::entidades_balancete_sem_calcular(int mes, const QDate &fim)
{
    db::Query q(DM->Conexao, QStringLiteral(
        "SELECT T.EMPRESA, T.NOME FROM TABEMPRESA T "
        "WHERE NOT EXISTS (SELECT 1 FROM CONPLA_TCE_MES M WHERE M.MES = :MES AND M.UG = T.EMPRESA) "
        "AND (T.DATA_EXT IS NULL OR T.DATA_EXT >= :FIM) ORDER BY T.EMPRESA"));
    q.bind(QStringLiteral("MES"), mes);
    q.bind(QStringLiteral("FIM"), fim);
    q.open();
    QString linhas;
    for (; !q.eof(); q.next())
        linhas += QuebraLinha() + q.field(QStringLiteral("EMPRESA")).asString() + QLatin1Char('-')
            + q.field(QStringLiteral("NOME")).asString();
    if (linhas.isEmpty())
        return true;
    const QString texto = QStringLiteral("As seguintes entidades não tiveram seus balancetes do mês ")
        + QString::number(mes)
        + QStringLiteral(" calculados individualmente para poder apurar o balancete consolidado corretamente!")
        + linhas + QuebraLinha() + QStringLiteral(" Deseja continuar mesmo assim?");
    // Only ResultNo counts as a refusal; any other result lets the run go on.
    return PerguntaDlg(texto, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::Yes) != Dlg::ResultNo;
}

QString TDmBalanceteTRESKA::EMPRESA_MESMO_COD_TRESKA(const QString &_F, const QString &empresa)
{
    // A column name cannot be bound as a parameter, so its form is checked before it is joined
    // into the SQL: "UG" and "M.UG" pass, "UG=1" or a name with two dots throws.
    static const QRegularExpression coluna(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    if (!coluna.match(_F.trimmed()).hasMatch())
        throw std::invalid_argument(QStringLiteral("Coluna inválida: \"%1\".").arg(_F).toUtf8().toStdString());
    const int entidade = NumeroEntidade(empresa);
    const QString simples = QStringLiteral(" AND ") + _F.trimmed() + QLatin1Char('=') + QString::number(entidade);
    const DadosCliente cliente = LeCliente();
    if (cliente.estado != QLatin1String("SP") || cliente.tipoBalanc != QLatin1String("G"))
        return simples;
    db::Query q(DM->Conexao, QStringLiteral("SELECT CODTRESKA FROM TABEMPRESA WHERE EMPRESA = :E"));
    q.bind(QStringLiteral("E"), entidade);
    q.open();
    // An entity without a court code has no group: it stands alone.
    if (q.eof() || q.field(0).isNull())
        return simples;
    // For column M.UG and code 12 the condition ends in Z.CODTRESKA='12', and the entity itself is
    // part of that set. The leading AND means the caller's SQL must already have a condition
    // before it.
    return QStringLiteral(" AND ") + _F.trimmed()
        + QStringLiteral(" IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODTRESKA='")
        + QString::number(q.field(0).asInt()) + QStringLiteral("')");
}

void TDmBalanceteTRESKA::CriaConfigMes()
{
    db::Connection &c = DM->Conexao;
    // Firebird makes a new table usable only after its creation is committed, so this needs a
    // transaction of its own. Inside a caller's transaction nothing is done, and the table must
    // already exist.
    if (c.inTransaction())
        return;
    try {
        db::Transaction t(c);
        // Firebird pads names in its system tables with blanks, hence the TRIM before the
        // comparison.
        db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                      "AND UPPER(TRIM(RDB$RELATION_NAME)) = 'CONPLA_TCE_MES_CONFIG'"));
        q.open();
        const bool existe = q.field(0).asInt() > 0;
        q.close();
        // The table gets no key, so it does not itself refuse duplicate rows. In a table made
        // here, PARAMETRO holds at most 80 characters and VALOR 100.
        if (!existe)
            c.exec(QStringLiteral("CREATE TABLE CONPLA_TCE_MES_CONFIG (UG INTEGER, MES INTEGER, "
                                  "PARAMETRO VARCHAR(80), VALOR VARCHAR(100))"));
        t.commit();
    } catch (const db::Error &) {
        // The store that follows reports what is still wrong.
    }
}

// Updates first and inserts only when no row was touched. That order keeps one row per UG, MES and
// PARAMETRO, since a plain insert would add another row at each store.
void TDmBalanceteTRESKA::GRAVA_CONFIG_MES(const QString &entidade, const QString &periodo,
    const QString &parametro, const QString &valor)
{
    CriaConfigMes();
    const QVariantMap chave = {{QStringLiteral("UG"), NumeroEntidade(entidade)},
        {QStringLiteral("MES"), NumeroEntidade(periodo)}, {QStringLiteral("PARAMETRO"), parametro}};
    db::Query u(DM->Conexao, QStringLiteral("UPDATE CONPLA_TCE_MES_CONFIG SET VALOR = :VALOR "
                                            "WHERE UG = :UG AND MES = :MES AND PARAMETRO = :PARAMETRO"));
    u.bindAll(chave);
    u.bind(QStringLiteral("VALOR"), valor);
    u.exec();
    if (u.numRowsAffected() > 0)
        return;
    db::Query i(DM->Conexao, QStringLiteral("INSERT INTO CONPLA_TCE_MES_CONFIG (UG, MES, PARAMETRO, VALOR) "
                                            "VALUES (:UG, :MES, :PARAMETRO, :VALOR)"));
    i.bindAll(chave);
    i.bind(QStringLiteral("VALOR"), valor);
    i.exec();
}

/*
 * Keeps the pension statements' data sets and carries their edits from the form to the database.
 * The constructor gives each set its query, key and the computed columns that must not be written.
 * An insert or edit marks its kind in AOp and changes the list in memory. The save then checks the
 * row, using AOp to decide on the duplicate test, and passes it to grava, which applies it in a
 * transaction. The public DRPA and DREI methods are thin layers over shared private helpers, and
 * failures come back as false with a message and dialog type.
 */
#include "annual/tdmprevidencia.h"

#include "annual/registro.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

namespace {

// One checked column: its field name, the message when it is blank and the message when its value
// is refused. The array's order decides which message the user sees first.
struct Coluna
{
    const char *campo;
    const char *vazio;
    const char *invalido;
};

// The DRPA values in the save's order: planned, then collected, per pair.
constexpr Coluna ColunasDrpa[] = {
    {"CPA_PREVISTO", "\"Contribuição Patronal Prevista\" deve ser informado!!!",
        "Valor de \"Contribuição Patronal Prevista\" informado é inválido!!!"},
    {"CPA_RECEBIDO", "\"Contribuição Patronal Arrecadada\" deve ser informado!!!",
        "Valor de \"Contribuição Patronal Arrecadada\" informado é inválido!!!"},
    {"CSE_PREVISTO", "\"Contribuição de Servidores Prevista\" deve ser informado!!!",
        "Valor de \"Contribuição de Servidores Prevista\" informado é inválido!!!"},
    {"CSE_RECEBIDO", "\"Contribuição de Servidores Arrecadada\" deve ser informado!!!",
        "Valor de \"Contribuição de Servidores Arrecadada\" informado é inválido!!!"},
    {"PAR_PREVISTO", "\"Parcelamento Previsto\" deve ser informado!!!",
        "Valor de \"Parcelamento Previsto\" informado é inválido!!!"},
    {"PAR_RECEBIDO", "\"Parcelamento Arrecadado\" deve ser informado!!!!!!",
        "Valor de \"Parcelamento Arrecadado\" informado é inválido!!!"},
    {"AEQ_PREVISTO", "\"Aporte para Equacionamento do Déficit Atuarial Previsto\" deve ser informado!!!",
        "Valor de \"Aporte para Equacionamento do Déficit Atuarial Previsto\" informado é inválido!!!"},
    {"AEQ_RECEBIDO", "\"Aporte para Equacionamento do Déficit Atuarial Arrecadado\" deve ser informado!!!",
        "Valor de \"Aporte para Equacionamento do Déficit Atuarial Arrecadado\" informado é inválido!!!"},
    {"ACO_PREVISTO", "\"Aporte para Cobertura de Insuficiência Financeira Previsto\" deve ser informado!!!",
        "Valor de \"Aporte para Cobertura de Insuficiência Financeira Previsto\" informado é inválido!!!"},
    {"ACO_RECEBIDO", "\"Aporte para Cobertura de Insuficiência Financeira Arrecadado\" deve ser informado!!!",
        "Valor de \"Aporte para Cobertura de Insuficiência Financeira Arrecadado\" informado é inválido!!!"},
    {"CPR_PREVISTO", "\"Compensação Previdênciaria Prevista\" deve ser informado!!!",
        "Valor de \"Compensação Previdênciaria Prevista\" informado é inválido!!!"},
    {"CPR_RECEBIDO", "\"Compensação Previdênciaria Arrecadada\" deve ser informado!!!",
        "Valor de \"Compensação Previdênciaria Arrecadado\" informado é inválido!!!"},
};

// Collected columns filled from the revenue ledger: the revenue-nature prefixes of each.
struct Importacao
{
    // The column that receives the sum. A ledger row counts when its code starts with any of the
    // prefixes, so several prefixes add up into one value.
    const char *campo;
    QStringList prefixos;
};

const QString ListaDrpa = QStringLiteral("SELECT * FROM ADP_DRPA WHERE EMPRESA=:EMPRESA ORDER BY MESREF DESC");
// REFERENCIA is worked out by the query: '06' reads '2º TRIMESTRE', and a month that closes no
// quarter gives null.
const QString ListaDrei = QStringLiteral(
    "SELECT case when a.mesref = '03' then '1º TRIMESTRE' when a.mesref = '06' then '2º TRIMESTRE' when "
    "a.mesref = '09' then '3º TRIMESTRE' when a.mesref = '12' then '4º TRIMESTRE' END REFERENCIA, A.* FROM "
    "ADP_DREI A WHERE A.EMPRESA = :EMPRESA ORDER BY MESREF DESC");

} // namespace

TDMPrevidencia::TDMPrevidencia(QObject *parent)
    : TdmBase(parent)
{
    for (ClientDataSet *c : {&CdsDrpa, &CdsAux, &CdsDREI, &CdsCADDParc, &CdsMovDParc, &CdsLNumParc, &CdsMovDParc_Det}) {
        c->setConnection(DM ? &DM->Conexao : nullptr);
        c->usuarioLog = [] { return UsuarioLogin; };
    }
    // This set reads from a second connection, ConexaoAnt, and its connector is what opens that
    // connection. It gets no log user, unlike the sets above.
    CdsAuxAnt.setConnection(DM ? &DM->ConexaoAnt : nullptr);
    CdsAuxAnt.setConnector([] { DM->AbreConexao(DM->ConexaoAnt); });

    CdsDrpa.setCommandText(ListaDrpa);
    CdsDrpa.setTableName(QStringLiteral("ADP_DRPA"));
    CdsDrpa.setKeyFields({QStringLiteral("EMPRESA"), QStringLiteral("MESREF")});

    CdsDREI.setCommandText(ListaDrei);
    CdsDREI.setTableName(QStringLiteral("ADP_DREI"));
    CdsDREI.setKeyFields({QStringLiteral("MESREF"), QStringLiteral("EMPRESA")});
    // REFERENCIA exists only in the select, not in the table, so it has to be left out of the
    // generated writes.
    CdsDREI.setSkipFields({QStringLiteral("REFERENCIA")});

    // The period is cut out of mesenvio by position: characters 1 and 2 are the month, 4 to 7 the
    // year. '08/2018' therefore reads '2º QUADRIMESTRE DE 2018'.
    CdsCADDParc.setCommandText(QStringLiteral(
        "select case when substring(a.mesenvio from 1 for 2) = '04' then '1º QUADRIMESTRE DE '||substring(a.mesenvio "
        "from 4 for 4) when substring(a.mesenvio from 1 for 2) = '08' then '2º QUADRIMESTRE DE '||substring(a.mesenvio "
        "from 4 for 4) when substring(a.mesenvio from 1 for 2) = '12' then '3º QUADRIMESTRE DE '||substring(a.mesenvio "
        "from 4 for 4) END REFERENCIA, A.* from ADP_CADDPARC A where A.EMPRESA = :EMPRESA order by mesenvio  desc, "
        "id asc"));
    CdsCADDParc.setTableName(QStringLiteral("ADP_CADDPARC"));
    CdsCADDParc.setKeyFields({QStringLiteral("ID")});
    CdsCADDParc.setSkipFields({QStringLiteral("REFERENCIA")});

    CdsMovDParc.setCommandText(QStringLiteral(
        "select b.codtreska, case when a.mesref = '04' then '1º QUADRIMESTRE' when a.mesref = '08' then '2º "
        "QUADRIMESTRE' when substring(a.mesref from 1 for 2) = '12' then '3º QUADRIMESTRE' END REFERENCIA, A.* from "
        "ADP_MOVDPARC A INNER join ADP_CADDPARC B ON B.id = A.idcadparc where B.EMPRESA = :EMPRESA order by "
        "A.MESREF  desc, A.idcadparc asc"));
    CdsMovDParc.setTableName(QStringLiteral("ADP_MOVDPARC"));
    CdsMovDParc.setKeyFields({QStringLiteral("ID")});
    // Both names are foreign to the table: REFERENCIA is computed and CODTRESKA comes from the
    // joined agreement.
    CdsMovDParc.setSkipFields({QStringLiteral("REFERENCIA"), QStringLiteral("CODTRESKA")});
    // Runs for each movement row as it is applied. A new row draws its key from the generator
    // here, and an existing one keeps its own; either way FPK remembers the key for the instalment
    // rows that follow.
    CdsMovDParc.beforeUpdateRecord = [this](db::UpdateRow &row) {
        if (row.kind() == db::UpdateKind::Insert) {
            db::Query q(DM->Conexao, QStringLiteral("select gen_id(gen_adp_movdparc,1) as chave from cadcli"));
            q.open();
            FPK = q.field(0).asInt();
            row.setValue(QStringLiteral("ID"), FPK);
        } else {
            FPK = row.oldValue(QStringLiteral("ID")).toInt();
        }
    };

    CdsMovDParc_Det.setCommandText(QStringLiteral("select a.* from adp_movdparc_det a where a.id_movdparc = :id"));
    CdsMovDParc_Det.setTableName(QStringLiteral("ADP_MOVDPARC_DET"));
    CdsMovDParc_Det.setKeyFields({QStringLiteral("ID")});
    // A new instalment takes its own key from its generator and its parent from FPK. The movement
    // must therefore be applied before its instalments, or they would be tied to whatever key FPK
    // held earlier.
    CdsMovDParc_Det.beforeUpdateRecord = [this](db::UpdateRow &row) {
        if (row.kind() == db::UpdateKind::Insert) {
            db::Query q(DM->Conexao, QStringLiteral("select gen_id(gen_adp_movdparc_det,1) as chave from cadcli"));
            q.open();
            row.setValue(QStringLiteral("ID"), q.field(0).asInt());
            row.setValue(QStringLiteral("ID_MOVDPARC"), FPK);
        }
    };

    // PARC is a text of 550: with an agreement number of three digits or more a note of 500 characters
    // makes it longer, and its end is cut, never refused.
    CdsLNumParc.setCommandText(QStringLiteral(
        "select id, codtreska, substring('Nº Parcelamento: '||codtreska||' - Dt.Parc.: '||cast(right('00'||extract(day from "
        "dtparc),2)||'/'||right('00'||extract(month from dtparc),2)||'/'||extract(year from dtparc) as varchar(10))||' - "
        "Obs: '||coalesce(cast(substring(obs from 1 for 500) as varchar(500)),'') from 1 for 550) as parc from "
        "adp_caddparc where empresa = :empresa order by codtreska"));
}

// Closing the module discards whatever is pending.
TDMPrevidencia::~TDMPrevidencia()
{
    CdsDrpa.close();
    CdsDREI.close();
    CancelaTransacao();
}

// Starts a transaction only when none is open. With one already open the work joins it, and the
// later commit or rollback then ends that one as a whole.
void TDMPrevidencia::IniciaTransacao()
{
    if (DM && !DM->Conexao.inTransaction())
        TD.StartTransaction();
}

void TDMPrevidencia::ConfirmaTransacao()
{
    if (DM && DM->Conexao.inTransaction())
        TD.Commit();
}

// Does nothing without an open transaction, so error paths and the destructor may call it without
// knowing how far the work got.
void TDMPrevidencia::CancelaTransacao()
{
    if (DM && DM->Conexao.inTransaction())
        TD.Rollback();
}

// Reads the fiscal year from the client record, opening that query on first use and leaving it
// open for later calls. The text is trimmed because the caller turns it into a number.
QString TDMPrevidencia::RetornaExercicio()
{
    SqlDataSet &c = DM->QrCliente;
    if (!c.isOpen())
        c.open();
    return c.field(QStringLiteral("MEXER")).asString().trimmed();
}

namespace {

// Closes before setting the parameter, so that the query runs again with the new value instead of
// showing the rows of the former one.
void reabre(ClientDataSet &ds, const QString &param, const QVariant &valor)
{
    ds.close();
    ds.setParam(param, valor);
    ds.open();
}

} // namespace

void TDMPrevidencia::AbreDrpa()
{
    reabre(CdsDrpa, QStringLiteral("EMPRESA"), AEmpresa);
}

void TDMPrevidencia::AbreDrei()
{
    reabre(CdsDREI, QStringLiteral("EMPRESA"), AEmpresa);
}

void TDMPrevidencia::AbreCadDParc()
{
    reabre(CdsCADDParc, QStringLiteral("EMPRESA"), AEmpresa);
}

// Loads the pick list, then the movements, and last the instalments, which depend on the movement
// the cursor stands on after the reload.
void TDMPrevidencia::AbreMovDParc()
{
    reabre(CdsLNumParc, QStringLiteral("empresa"), AEmpresa);
    reabre(CdsMovDParc, QStringLiteral("EMPRESA"), AEmpresa);
    MovDParcAfterScroll();
}

// Has to run after each change of the current movement, since the instalment set is filtered by
// its ID. With no movement it is still reopened, with 0, so that rows of the former movement do
// not stay on screen.
void TDMPrevidencia::MovDParcAfterScroll()
{
    const int id = CdsMovDParc.isActive() && !CdsMovDParc.isEmpty() ? CdsMovDParc.field(QStringLiteral("ID")).asInt() : 0;
    reabre(CdsMovDParc_Det, QStringLiteral("id"), id);
}

// Turns an exception into the message and dialog type of the answer. It returns false so that a
// catch block can return its result directly. desfaz is true where a transaction may be open, as
// in saves and deletes, and false for steps that only touch the list in memory.
bool TDMPrevidencia::erro(const std::exception &e, QString &FMsg, int &FTMsg, bool desfaz)
{
    if (desfaz)
        CancelaTransacao();
    FMsg = QStringLiteral("Erro: ") + TextoErroUsuario(e);
    FTMsg = Dlg::Error;
    return false;
}

// The list is opened by the given method when needed, because a row cannot be appended to a closed
// set. AOp becomes "I", which makes the later save look for a duplicate period. The row stays in
// memory until that save.
bool TDMPrevidencia::inserir(ClientDataSet &ds, void (TDMPrevidencia::*abre)(), const QVariantMap &valores, QString &FMsg,
                             int &FTMsg)
{
    try {
        AOp = QStringLiteral("I");
        if (!ds.isActive())
            (this->*abre)();
        ds.append();
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            ds.setValue(it.key(), it.value());
        return true;
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, false);
    }
}

// Asks the database, not the list, so the unsaved new row does not find itself. A table name
// cannot be a bound parameter, which is why it passes through checkedIdentifier before entering
// the text; the values are bound.
bool TDMPrevidencia::existePeriodo(const QString &tabela, const db::DataSet &d)
{
    db::Query q(DM->Conexao, QStringLiteral("select first 1 mesref from %1 where empresa = :empresa and mesref = :mesref")
                                 .arg(db::checkedIdentifier(tabela)));
    q.bind(QStringLiteral("empresa"), d.field(QStringLiteral("EMPRESA")).asInt());
    q.bind(QStringLiteral("mesref"), d.field(QStringLiteral("MESREF")).asString());
    q.open();
    return !q.eof();
}

// AOp "A" makes the save skip the duplicate test, as the row being edited is already stored and
// would match itself.
bool TDMPrevidencia::alterar(ClientDataSet &ds, QString &FMsg, int &FTMsg)
{
    try {
        if (!ds.isActive() || ds.isEmpty()) {
            FMsg = QStringLiteral("Não há registros para alterar!!!");
            FTMsg = Dlg::Warning;
            return false;
        }
        AOp = QStringLiteral("A");
        ds.edit();
        return true;
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, false);
    }
}

// Removes the rows in memory first and then sends the removals in the order given, so sets that
// depend on the list must stand before it. True does not mean deleted: it is also the answer when
// the user declines.
bool TDMPrevidencia::excluir(const QList<ClientDataSet *> &ordem, ClientDataSet &lista, void (TDMPrevidencia::*abre)(),
                             QString &FMsg, int &FTMsg)
{
    FMsg.clear();
    try {
        if (!lista.isActive() || lista.isEmpty()) {
            FMsg = QStringLiteral("Não há registros para Excluir!!!");
            FTMsg = Dlg::Warning;
            return false;
        }
        // Declining leaves FMsg empty, as it was cleared at the start, and that is how the caller
        // can tell it from a finished delete.
        if (PerguntaDlg(QStringLiteral("Deseja realmente Excluir o registro selecionado!!!"), Dlg::Confirmation,
                Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
            return true;
        IniciaTransacao();
        for (ClientDataSet *ds : ordem) {
            if (ds == &lista)
                ds->remove();
            else
                for (ds->first(); !ds->isEmpty();)
                    ds->remove();
        }
        // Failures are added up over all the sets, so a single refused row in one of them rolls
        // back the removals of the others too.
        int falhas = 0;
        for (ClientDataSet *ds : ordem)
            if (ds->changeCount() > 0)
                falhas += ds->applyUpdates(-1, true);
        if (falhas == 0) {
            // The commit comes before the merge: the pending changes may be dropped from memory
            // only once the database has really kept them.
            ConfirmaTransacao();
            for (ClientDataSet *ds : ordem)
                ds->mergeChangeLog();
            FMsg = QStringLiteral("Registro Excluido com Sucesso!!!");
            FTMsg = Dlg::Information;
            return true;
        }
        CancelaTransacao();
        (this->*abre)();
        FMsg = QStringLiteral("Erro ao Excluir!");
        FTMsg = Dlg::Error;
        return false;
    } catch (const std::exception &e) {
        erro(e, FMsg, FTMsg, true);
        (this->*abre)();
        return false;
    }
}

// Drops the row being typed, if one is pending, and rolls back any open transaction. It cannot
// refuse, hence the constant true and the unused message parameters in its callers.
bool TDMPrevidencia::cancelar(ClientDataSet &ds)
{
    if (Pendente(ds))
        ds.cancel();
    CancelaTransacao();
    return true;
}

// Posts each set first, because a row still being typed would not yet count as a change. A save
// with nothing changed finds no failures and answers with success. Exceptions are not caught here:
// the calling save must catch them and roll back.
bool TDMPrevidencia::grava(const QList<ClientDataSet *> &ordem, QString &FMsg, int &FTMsg)
{
    for (ClientDataSet *ds : ordem)
        Posta(*ds);
    IniciaTransacao();
    int falhas = 0;
    for (ClientDataSet *ds : ordem)
        if (ds->changeCount() > 0)
            falhas += ds->applyUpdates(-1, true);
    if (falhas == 0) {
        ConfirmaTransacao();
        for (ClientDataSet *ds : ordem)
            ds->mergeChangeLog();
        FMsg = QStringLiteral("Registro Saldo com Sucesso!!!");
        FTMsg = Dlg::Information;
        return true;
    }
    CancelaTransacao();
    FMsg = QStringLiteral("Erro ao gravar!");
    FTMsg = Dlg::Error;
    return false;
}

// The entity is filled in from AEmpresa, so AEmpresa must be set before the call. The month is
// left for the user, and the save insists on it.
bool TDMPrevidencia::DRPA_Inserir(QString &FMsg, int &FTMsg)
{
    return inserir(CdsDrpa, &TDMPrevidencia::AbreDrpa, {{QStringLiteral("EMPRESA"), AEmpresa}}, FMsg, FTMsg);
}

bool TDMPrevidencia::DRPA_Alterar(QString &FMsg, int &FTMsg)
{
    return alterar(CdsDrpa, FMsg, FTMsg);
}

bool TDMPrevidencia::DRPA_Excluir(QString &FMsg, int &FTMsg)
{
    return excluir({&CdsDrpa}, CdsDrpa, &TDMPrevidencia::AbreDrpa, FMsg, FTMsg);
}

bool TDMPrevidencia::DRPA_Cancelar(QString &, int &)
{
    return cancelar(CdsDrpa);
}

// The checks stop at the first refusal, with FCampoFoco naming the field to return to. The dialog
// type is set to a warning once at the start for all of them, and grava or erro replaces it when
// the outcome is known.
bool TDMPrevidencia::DRPA_Salvar(QString &FMsg, int &FTMsg)
{
    try {
        FTMsg = Dlg::Warning;
        const db::DataSet &d = CdsDrpa;
        // Cleared so that a missing entity, which is refused before any field is named, does not
        // send the focus to the field of an earlier attempt.
        FCampoFoco.clear();
        if (Vazio(d, QStringLiteral("EMPRESA"))) {
            FMsg = QStringLiteral("Entidade deve ser informada!!!");
            return false;
        }
        FCampoFoco = QStringLiteral("MESREF");
        if (Vazio(d, QStringLiteral("MESREF"))) {
            FMsg = QStringLiteral("Mês de referência deve ser informado!!!");
            return false;
        }
        if (AOp == QLatin1String("I")) {
            if (existePeriodo(QStringLiteral("ADP_DRPA"), d)) {
                FMsg = QStringLiteral("Mês de referência já informado para a Entidade \"")
                       + d.field(QStringLiteral("EMPRESA")).asString() + QStringLiteral("\" !!!");
                return false;
            }
        }
        // A year that is blank or not a number becomes 0, and the stricter rule for years after
        // 2020 then does not apply.
        const int exercicio = RetornaExercicio().toInt();
        for (const Coluna &c : ColunasDrpa) {
            const QString campo = QString::fromLatin1(c.campo);
            FCampoFoco = campo;
            if (Vazio(d, campo)) {
                FMsg = QString::fromUtf8(c.vazio);
                return false;
            }
            const double v = Valor2(d, campo);
            // Negative values are refused in every column. Zero is accepted, except for
            // CPA_PREVISTO after 2020: with year 2020 a 0,00 there passes, with 2021 it is
            // refused, and 0,01 passes in both.
            if (v < 0 || (campo == QLatin1String("CPA_PREVISTO") && exercicio > 2020 && v <= 0)) {
                FMsg = QString::fromUtf8(c.invalido);
                return false;
            }
        }
        return grava({&CdsDrpa}, FMsg, FTMsg);
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, true);
    }
}

// Fills the six collected columns of the current row from the accounting tables and leaves the
// planned ones alone. Nothing is stored by this: the row must be in edit or insert, and the user
// still has to save it.
bool TDMPrevidencia::DRPA_Importar(const QString &FMes, QString &FMsg, int &FTMsg)
{
    static const Importacao receitas[] = {
        {"CPA_RECEBIDO", {QStringLiteral("7218.03"), QStringLiteral("1218.03")}},
        {"CSE_RECEBIDO", {QStringLiteral("1218.01")}},
        {"PAR_RECEBIDO", {QStringLiteral("7218.04"), QStringLiteral("1218.04"), QStringLiteral("1218.02")}},
        {"AEQ_RECEBIDO", {QStringLiteral("7990.01.1")}},
        {"CPR_RECEBIDO", {QStringLiteral("1990.03"), QStringLiteral("7990.03")}},
    };
    try {
        // Runs one summing query in the shared CdsAux and returns its VALOR rounded to cents. The
        // set is closed first because its text changes from call to call, so only one sum can be
        // open at a time.
        auto soma = [&](const QString &sql, const QVariantMap &params) {
            CdsAux.close();
            CdsAux.setCommandText(sql);
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                CdsAux.setParam(it.key(), it.value());
            CdsAux.open();
            return Arredonda(CdsAux.field(QStringLiteral("VALOR")).asDouble(), 2);
        };
        // The month goes in as a number because extract returns one: "03" becomes 3. Text that is
        // no number becomes 0 and matches no month.
        const QVariantMap base{{QStringLiteral("empresa"), AEmpresa}, {QStringLiteral("mes"), FMes.toInt()}};
        QVariantMap valores;
        for (const Importacao &i : receitas) {
            QStringList filtros;
            QVariantMap params = base;
            // Builds one condition and one parameter per prefix. CPA_RECEBIDO gives "d.codre like
            // :p0 or d.codre like :p1" with '7218.03%' and '1218.03%'. The query puts them in
            // parentheses, without which the second one would escape the entity and month
            // conditions.
            for (int n = 0; n < i.prefixos.size(); ++n) {
                filtros << QStringLiteral("d.codre like :p%1").arg(n);
                params.insert(QStringLiteral("p%1").arg(n), i.prefixos[n] + QLatin1Char('%'));
            }
            valores.insert(QString::fromLatin1(i.campo),
                soma(QStringLiteral("select sum(r.varec) as valor from receit r inner join recdis d on d.ficha = r.ficha "
                                    "inner join tabempresa e on e.empresa = d.empresa where d.empresa = :empresa and "
                                    "extract(month from r.dtlan) = :mes and (")
                         + filtros.join(QStringLiteral(" or ")) + QLatin1Char(')'),
                    params));
        }
        // This column comes from account movements instead of receipts: credits less debits, a
        // null counting as 0. Credits of 500,00 and debits of 120,00 give 380,00. Accounts
        // starting with 45132 count, except the two named.
        valores.insert(QStringLiteral("ACO_RECEBIDO"),
            soma(QStringLiteral("select sum(coalesce(c.credi,0) - coalesce(c.debit,0)) as valor from condia_tce c inner "
                                "join tabempresa e on e.empresa = c.ug where c.ug = :empresa and c.balco like '45132%' "
                                "and c.balco not in ('451320202', '451320205') and c.ie < 30 and extract(month from "
                                "c.datae) = :mes"),
                base));
        CdsAux.close();
        // Written only after every sum has succeeded, so a failing query leaves the row with the
        // values it had.
        Escreve(CdsDrpa, valores);
        return true;
    } catch (const std::exception &e) {
        return erro(e, FMsg, FTMsg, false);
    }
}

bool TDMPrevidencia::DREI_Inserir(QString &FMsg, int &FTMsg)
{
    return inserir(CdsDREI, &TDMPrevidencia::AbreDrei, {{QStringLiteral("EMPRESA"), AEmpresa}}, FMsg, FTMsg);
}

bool TDMPrevidencia::DREI_Alterar(QString &FMsg, int &FTMsg)
{
    return alterar(CdsDREI, FMsg, FTMsg);
}

bool TDMPrevidencia::DREI_Excluir(QString &FMsg, int &FTMsg)
{
    return excluir({&CdsDREI}, CdsDREI, &TDMPrevidencia::AbreDrei, FMsg, FTMsg);
}

// Also ends a transaction left open on the connection, not only the edit of this list.
bool TDMPrevidencia::DREI_Cancelar(QString &, int &)
{
    return cancelar(CdsDREI);
}

// Same course as the DRPA save, but the fields are only tested for being filled: no range is
// checked, so a negative return or inflation rate is accepted.
bool TDMPrevidencia::DREI_Salvar(QString &FMsg, int &FTMsg)
{
    try {
        FTMsg = Dlg::Warning;
        const db::DataSet &d = CdsDREI;
        const std::pair<const char *, const char *> checks[] = {
            {"EMPRESA", "Entidade deve ser informada!!!"},
            {"MESREF", "Período de referência deve ser informado!!!"},
            {"RENTACUM", "\"Rentabilidade Acumulada\" deve ser informada!!!"},
            {"DTAVALIACAO", "\"Data de Avaliação Atuarial\" deve ser informada!!!"},
            {"RENTMETA", "\"Meta de Rentabilidade\" deve ser informada!!!"},
            {"INFLACUM", "\"Inflação Acumulada\" deve ser informada!!!"},
        };
        for (const auto &[campo, msg] : checks) {
            const QString c = QString::fromLatin1(campo);
            FCampoFoco = c;
            // The date needs its own test, since a date field can hold the text of an empty date,
            // which is not null but still counts as not informed.
            const bool vazio = c == QLatin1String("DTAVALIACAO")
                                   ? d.field(c).isNull() || DataEmBranco(d.field(c).asString())
                                   : Vazio(d, c);
            if (vazio) {
                FMsg = QString::fromUtf8(msg);
                return false;
            }
        }
        // Tested after the blank checks, because the search needs both the entity and the period
        // to be filled.
        if (AOp == QLatin1String("I")) {
            if (existePeriodo(QStringLiteral("ADP_DREI"), d)) {
                FMsg = QStringLiteral("Período de referência já informado para a Entidade \"")
                       + d.field(QStringLiteral("EMPRESA")).asString() + QStringLiteral("\" !!!");
                return false;
            }
        }
        if (!grava({&CdsDREI}, FMsg, FTMsg))
            return false;
        // REFERENCIA and the descending order come from the query, so the list is read again to
        // show the saved row with its quarter name and in its place.
        AbreDrei();
        return true;
    } catch (const std::exception &e) {
        // Asks for the rollback because the exception may come from grava with its transaction
        // still open.
        return erro(e, FMsg, FTMsg, true);
    }
}

/*
 * Holds the listings of the selection form, one client data set per record kind, and writes the
 * marks that choose rows for sending. inicializa opens a listing through abreListagem, counts the
 * rows already marked "X" and leaves the default filter on. A mark goes from AtualizaStatus, which
 * checks the limit, to GravaSelecao, which posts the row and saves it in a transaction. The UFESP
 * value and the holidays sit in members that the calculated fields of the procurement listing
 * read, so inicializa has both loaded before that listing opens.
 */
#include "procurement/selection/tdmselecaolicit.h"

#include "procurement/selection/listagensselecao.h"
#include "procurement/selection/previsaoenvio.h"
#include "procurement/selection/tiposenvio.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "shell/configuracao.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

using namespace Qt::StringLiterals;

// A static function pointer, so assigning another function replaces the current day for all
// instances at once.
QDate (*TdmSelecaoLicit::Hoje)() = [] { return QDate::currentDate(); };

namespace {

DadosPrevisao dadosPrevisao(const db::Record &r)
{
    // A null column becomes an invalid QDateTime, which is what the deadline rules test to know
    // that a date is missing.
    const auto data = [&](const char *campo) {
        const QVariant v = r.value(QString::fromLatin1(campo));
        return v.isNull() ? QDateTime() : v.toDateTime();
    };
    DadosPrevisao d;
    d.DTADJ = data("DTADJ");
    d.DTHOM = data("DTHOM");
    d.DTENC = data("DTENC");
    d.SITUACAO = r.field(u"SITUACAO"_s).asString();
    d.DTPUB_ULTIMA_LIC = data("DTPUB_ULTIMA_LIC");
    d.VALOR1 = r.field(u"VALOR1"_s).asDouble();
    d.DESCMODLEI = r.field(u"DESCMODLEI"_s).asString();
    d.HOUVEPUBLIC_RATIF_TCE = r.field(u"HOUVEPUBLIC_RATIF_TCE"_s).asString();
    d.DTRATIF_PUBLIC_TCE = data("DTRATIF_PUBLIC_TCE");
    return d;
}

} // namespace

TdmSelecaoLicit::TdmSelecaoLicit(QObject *parent)
    : TdmBase(parent)
{
    for (ClientDataSet *c : {&CdsLic, &CdsAjuste, &CdsAditivo, &CdsEmpenho, &CdsRegObra, &CdsExec, &CdsDocFiscal,
             &CdsPag, &CdsAjusteEmp, &CdsTermoEmp, &CdsExecLiq, &cdsFeriados, &cdsBusca_1})
        c->setParent(this);
    bindDataSets();
    cdsAuxPCASP_TEMP.setParent(this);
    // Two fields for one deadline: the first holds the date itself, the second the text for the
    // grid.
    CdsLic.addCalculatedField(u"DTPREVISAO_AUX"_s, db::FieldType::Date);
    CdsLic.addCalculatedField(u"DTPREVISAO_ENVIO"_s, db::FieldType::String);
    CdsLic.setCalcFields([this](db::Record &r) { cdsLicCalcFields(r); });
    for (int t = 0; t < QuantidadeTipos; ++t)
        configuraGravacao(Tipo(t));
}

TdmSelecaoLicit::~TdmSelecaoLicit() = default;

ClientDataSet &TdmSelecaoLicit::listagem(Tipo tipo)
{
    // The position in the array is the value of Tipo. A new or moved kind has to change here, in
    // contador and in the enumeration together, or a kind would work on another's data set.
    ClientDataSet *const c[] = {&CdsLic, &CdsAjuste, &CdsAditivo, &CdsEmpenho, &CdsRegObra, &CdsExec, &CdsDocFiscal, &CdsPag};
    return *c[tipo];
}

int &TdmSelecaoLicit::contador(Tipo tipo)
{
    int *const c[] = {&vContLic, &vContAjuste, &vContAdt, &vContEmp, &vContObra, &vContExec, &vContDoc, &vContPag};
    return *c[tipo];
}

QString TdmSelecaoLicit::campoFlag(Tipo tipo)
{
    return TipoEnvio::de(tipo).envio->indicador;
}

// The flags follow the order of the parameters, not that of Tipo, so the pairs state which kind
// each one opens. As all eight are plain booleans, a swapped argument would compile and open the
// wrong listing.
void TdmSelecaoLicit::InicializaCds(bool TabLicitVisible, bool TabAjustesVisible, bool TabEmpenhoVisible,
    bool TabObraVisible, bool TabAditivoVisible, bool TabExecVisible, bool TabLiqVisible, bool TabPagVisible)
{
    const std::pair<bool, Tipo> ordem[] = {{TabLicitVisible, Licitacao}, {TabAjustesVisible, Ajuste},
        {TabEmpenhoVisible, Empenho}, {TabObraVisible, RegObra}, {TabAditivoVisible, Aditivo},
        {TabExecVisible, Exec}, {TabLiqVisible, DocFiscal}, {TabPagVisible, Pag}};
    for (const auto &[abre, tipo] : ordem)
        if (abre)
            inicializa(tipo);
}

void TdmSelecaoLicit::inicializa(Tipo tipo)
{
    ClientDataSet &c = listagem(tipo);
    if (tipo == Licitacao) {
        // Has to come before the listing opens, since the deadlines are calculated with this
        // value. releListagem does not repeat it and goes on with the value loaded last.
        CarregaUFESP();
        c.setFiltered(false);
        c.setFilter({});
    }
    abreListagem(tipo);
    const QString flag = campoFlag(tipo);
    const QString empresa = _empresa;
    // Flag and entity are copied into the filter, so a later change of _empresa has no effect
    // until a filter is set again.
    c.setFilter([flag, empresa](const db::Record &r) {
        return r.field(u"EMPRESA"_s).asString().trimmed() == empresa && r.field(flag).asString().trimmed() == u"X"_s;
    });
    c.setFiltered(true);
    // Counted while the filter lets just the marked rows of the entity through: 40 rows with 3
    // marked give 3. Setting the wider default filter first would count unmarked rows as well.
    contador(tipo) = c.recordCount();
    filtroPadrao(tipo);
}

void TdmSelecaoLicit::filtroPadrao(Tipo tipo)
{
    ClientDataSet &c = listagem(tipo);
    const QString flag = campoFlag(tipo);
    const QString empresa = _empresa;
    c.setFilter([flag, empresa](const db::Record &r) {
        const QString f = r.field(flag).asString().trimmed();
        // Rows still open to selection: blank, "N" or "X". A row already sent, with "S", stays
        // hidden while this filter is on.
        return r.field(u"EMPRESA"_s).asString().trimmed() == empresa
            && (f.isEmpty() || f == u"N"_s || f == u"X"_s);
    });
    c.setFiltered(true);
    c.first();
}

void TdmSelecaoLicit::abreListagem(Tipo tipo)
{
    ClientDataSet &c = listagem(tipo);
    // Despite its name the call computes no deadline; it reloads the holidays the calculated
    // fields need.
    if (tipo == Licitacao)
        CalculaPrevisaoEnvio();
    c.close();
    c.setCommandText(SqlListagemSelecao(tipo));
    db::Query q(DM->Conexao, u"SELECT FIRST 1 MEXER FROM CADCLI"_s);
    q.open();
    const QString exercicio = q.eof() ? QString() : q.field(0).asString().trimmed();
    // The year goes in twice, as text and as number: "2024" gives ANO "2024" and ANONUM 2024.
    // Without a row in CADCLI they are an empty text and 0.
    const QVariantMap valores{{u"ANONUM"_s, exercicio.toInt()}, {u"ANOLAYOUT"_s, AnoLayoutLicitacao},
        {u"ANO"_s, exercicio}, {u"EMPRESA"_s, _empresa.toInt()}};
    // The listings do not all use the same parameters, so the names are taken from the SQL text
    // itself. A name absent from the map would be bound to an invalid QVariant, which makes a new
    // parameter need an entry in `valores`.
    for (const QString &nome : db::parseNamedParameters(c.commandText()).names)
        c.setParam(nome, valores.value(nome));
    c.open();
    CriaIndicesCds(c);
    // The written columns are fixed once the fields are known: every other one is never written.
    const TipoEnvio &def = TipoEnvio::de(tipo);
    const QStringList gravaveis = def.gravaveis();
    QStringList pular;
    for (const db::FieldDef &f : c.fieldDefs())
        if (!gravaveis.contains(f.name, Qt::CaseInsensitive))
            pular << f.name;
    c.setSkipFields(pular);
    // These three kinds have a dependent list, which is refilled now because the reopened listing
    // stands on a new row.
    if (tipo == Aditivo)
        CdsAditivoAfterOpen();
    else if (tipo == Ajuste)
        CdsAjusteAfterScroll();
    else if (tipo == Exec)
        CdsExecAfterScroll();
}

void TdmSelecaoLicit::releListagem(Tipo tipo)
{
    // Keeps the filter switch as it was but not the position: the cursor ends on the first row.
    // GravaSelecao uses this to drop a change that the database refused.
    ClientDataSet &c = listagem(tipo);
    const bool filtrado = c.isFiltered();
    abreListagem(tipo);
    c.setFiltered(filtrado);
    c.first();
}

void TdmSelecaoLicit::configuraGravacao(Tipo tipo)
{
    ClientDataSet &c = listagem(tipo);
    const TipoEnvio &def = TipoEnvio::de(tipo);
    c.setTableName(def.registro->tabela);
    c.setKeyFields(def.registro->chaveDaLinha());
    c.usuarioLog = [this] { return Plav_Usuario(); };
    // Keeps the first message and ignores those that follow until gravaListagem clears it. The
    // member is shared by all the listings, so it has to be cleared before each write.
    c.onUpdateError = [this](const db::UpdateRow &, const db::Error &e) {
        if (m_erroGravacao.isEmpty())
            m_erroGravacao = e.message();
    };
}

// An empty result means success, including the case of nothing to write; otherwise it holds the
// error text, with a general wording when no message was caught. It opens no transaction, so the
// caller must provide one where several writes belong together.
std::optional<QString> TdmSelecaoLicit::gravaListagem(Tipo tipo)
{
    m_erroGravacao.clear();
    ClientDataSet &c = listagem(tipo);
    if (c.changeCount() == 0)
        return std::nullopt;
    if (c.applyUpdates(0) > 0)
        return m_erroGravacao.isEmpty() ? u"Registro não gravado"_s : m_erroGravacao;
    return std::nullopt;
}

void TdmSelecaoLicit::CarregaUFESP()
{
    cdsAuxPCASP_TEMP.close();
    // Reset first, so that a failed load cannot leave the value of an earlier one. At 0 the
    // threshold for base dates from 8 April 2019 is 250 * 0 = 0, while the fixed amounts of
    // earlier periods still apply.
    m_ufesp = 0;
    try {
        DM->ConexaoPCASP.close();
        DM->AbreConexao(DM->ConexaoPCASP);
        // Brings one row at most, the latest year on record, whatever the fiscal year being worked
        // on.
        db::Query q(DM->ConexaoPCASP,
            u"SELECT FIRST 1 ANO, VALOR FROM INDICE WHERE INDICE = 'UFESP' ORDER BY ANO DESC"_s);
        q.open();
        cdsAuxPCASP_TEMP.load(q);
        if (!cdsAuxPCASP_TEMP.isEmpty()) {
            cdsAuxPCASP_TEMP.setIndexFieldNames(u"ANO"_s);
            cdsAuxPCASP_TEMP.first();
            m_ufesp = cdsAuxPCASP_TEMP.field(u"VALOR"_s).asDouble();
        }
    } catch (const std::exception &e) {
        // Without the UFESP every deadline is worked out with no value threshold: leave a trace of why.
        if (const auto *banco = dynamic_cast<const db::Error *>(&e))
            RegistraErroBanco(*banco);
        else
            qWarning("UFESP não carregada: %s", e.what());
        // The failure is kept as text and not thrown, so the listing still opens without the
        // index.
        FMsgErro = TextoErroUsuario(e);
        DM->ConexaoPCASP.close();
    }
}

double TdmSelecaoLicit::ufesp() const
{
    return m_ufesp;
}

void TdmSelecaoLicit::CalculaPrevisaoEnvio()
{
    // Read once per reading of the listing: the table does not change between its rows.
    Feriados &feriados = m_feriados;
    feriados.clear();
    cdsFeriados.close();
    cdsFeriados.setCommandText(u"SELECT F.DIA, F.MES, F.ANO FROM FERIADO F"_s);
    cdsFeriados.open();
    for (cdsFeriados.first(); !cdsFeriados.eof(); cdsFeriados.next()) {
        // Padding makes the keys match the "dd/MM" text the deadline code builds: DIA 7 and MES 9
        // give "07/09" for a "NACI" row, and "07/09/2024" for one with the year 2024.
        const QString dia = cdsFeriados.field(u"DIA"_s).asString().trimmed().rightJustified(2, u'0');
        const QString mes = cdsFeriados.field(u"MES"_s).asString().trimmed().rightJustified(2, u'0');
        const QString ano = cdsFeriados.field(u"ANO"_s).asString().trimmed().toUpper();
        feriados.insert(ano == u"NACI"_s ? dia + u'/' + mes : dia + u'/' + mes + u'/' + ano);
    }
    cdsFeriados.close();
}

QDate TdmSelecaoLicit::SomaDiasUteis(int dias, bool soUteis, bool contaInicio, const QDate &inicio) const
{
    return ::SomaDiasUteis(dias, soUteis, contaInicio, inicio, m_feriados);
}

void TdmSelecaoLicit::cdsLicCalcFields(db::Record &r) const
{
    // The date is stored even for a procurement already sent; just the text changes to say so.
    const QDate previsao = PrevisaoEnvioLicitacao(dadosPrevisao(r), m_ufesp, m_feriados);
    r.setValue(u"DTPREVISAO_AUX"_s, previsao.isValid() ? QVariant(previsao) : QVariant());
    r.setValue(u"DTPREVISAO_ENVIO"_s, TextoPrevisaoEnvio(previsao, r.field(u"ENVIOU_TCE"_s).asString()));
}

void TdmSelecaoLicit::CdsAjusteAfterScroll()
{
    // Closed before the checks, so that a row without a contract does not go on showing the
    // commitments of the row before it.
    CdsAjusteEmp.close();
    if (!CdsAjuste.isActive())
        return;
    if (CdsAjuste.field(u"NOMEINSTR"_s).asString().trimmed() != u"CONTRATO"_s)
        return;
    const bool enviado = CdsAjuste.field(u"ENVIOU"_s).asString().trimmed() == u"S"_s;
    CdsAjusteEmp.setCommandText(SqlEmpenhosAjuste(enviado));
    CdsAjusteEmp.setParam(u"AJUSTE"_s, CdsAjuste.isEmpty() ? -1 : CdsAjuste.field(u"CODAJUSTE"_s).asInt());
    CdsAjusteEmp.open();
}

void TdmSelecaoLicit::CdsAditivoAfterOpen()
{
    CriaIndicesCds(CdsAditivo);
    CdsTermoEmp.close();
    // With no current row the keys are bound as -1 and the dependent list is opened all the same,
    // instead of keeping the rows of an earlier amendment.
    const bool vazio = !CdsAditivo.isActive() || CdsAditivo.isEmpty();
    const bool enviado = !vazio && CdsAditivo.field(u"ENVIOU_TCE"_s).asString().trimmed() == u"S"_s;
    CdsTermoEmp.setCommandText(SqlEmpenhosTermo(enviado));
    CdsTermoEmp.setParam(u"CONTRATO"_s, vazio ? u"-1"_s : CdsAditivo.field(u"CONTRATO"_s).asString());
    CdsTermoEmp.setParam(u"TERMO"_s, vazio ? u"-1"_s : CdsAditivo.field(u"TERMO"_s).asString());
    CdsTermoEmp.setParam(u"AJUSTE"_s, vazio ? -1 : CdsAditivo.field(u"AJUSTE_TRESKA"_s).asInt());
    CdsTermoEmp.open();
}

void TdmSelecaoLicit::CdsExecAfterScroll()
{
    CdsExecLiq.close();
    const bool vazio = !CdsExec.isActive() || CdsExec.isEmpty();
    // The flag of the parent row selects which of two queries fills the list; without a row the
    // query for unsent ones is used.
    const bool enviado = !vazio && CdsExec.field(u"ENVIOU_TCE"_s).asString().trimmed() == u"S"_s;
    CdsExecLiq.setCommandText(SqlLiquidacoesExecucao(enviado));
    CdsExecLiq.setParam(u"ID"_s, vazio ? -1 : CdsExec.field(u"ID"_s).asInt());
    CdsExecLiq.open();
}

bool TdmSelecaoLicit::AtualizaStatusLicitacao(const QString &Campo) { return AtualizaStatus(Licitacao, Campo); }
bool TdmSelecaoLicit::AtualizaStatusAjuste(const QString &Campo) { return AtualizaStatus(Ajuste, Campo); }
bool TdmSelecaoLicit::AtualizaStatusAditivo(const QString &Campo) { return AtualizaStatus(Aditivo, Campo); }
bool TdmSelecaoLicit::AtualizaStatusEmpenho(const QString &Campo) { return AtualizaStatus(Empenho, Campo); }
bool TdmSelecaoLicit::AtualizaStatusRegObra(const QString &Campo) { return AtualizaStatus(RegObra, Campo); }
bool TdmSelecaoLicit::AtualizaStatusExec(const QString &Campo) { return AtualizaStatus(Exec, Campo); }
bool TdmSelecaoLicit::AtualizaStatusDoc(const QString &Campo) { return AtualizaStatus(DocFiscal, Campo); }
bool TdmSelecaoLicit::AtualizaStatusPag(const QString &Campo) { return AtualizaStatus(Pag, Campo); }

// Returns false in one case, when another mark would pass LimiteSelecao. A different column, an
// empty listing or a row already sent with "S" also gives true though nothing changes, so true
// does not prove that a mark was written.
bool TdmSelecaoLicit::AtualizaStatus(Tipo tipo, const QString &Campo)
{
    ClientDataSet &c = listagem(tipo);
    const QString flag = campoFlag(tipo);
    if (!c.isActive() || c.isEmpty() || Campo.compare(flag, Qt::CaseInsensitive) != 0)
        return true;
    const QString atual = c.field(flag).asString().trimmed();
    if (atual == u"S"_s)
        return true;
    // Only adding a mark is held to the limit; a row with "X" can be cleared even when the counter
    // is full.
    if (atual != u"X"_s && contador(tipo) + 1 > LimiteSelecao)
        return false;
    // The form sets these two itself, after its own checks.
    if (tipo == Exec || tipo == DocFiscal)
        return true;
    GravaSelecao(tipo, atual == u"X"_s ? u"N"_s : u"X"_s);
    return true;
}

// The caller must have checked the limit and the current row, as neither is tested here. When the
// write fails the exception reaches the caller after the listing has been read again.
void TdmSelecaoLicit::GravaSelecao(Tipo tipo, const QString &novo)
{
    ClientDataSet &c = listagem(tipo);
    const QString flag = campoFlag(tipo);
    const QString anterior = c.field(flag).asString().trimmed();
    // Stays empty for the other kinds and for a procurement without a number, and this decides
    // below whether CADLICITACAO and CADLIC are updated as well.
    const QString numlic = tipo == Licitacao ? c.field(u"NUMLIC"_s).asString().trimmed() : QString();
    c.edit();
    c.setValue(flag, novo);
    if (!numlic.isEmpty())
        c.setValue(u"CADLIC"_s, u"S"_s);
    c.post();
    // One transaction per selection: the row and, for a procurement, every registration of it.
    db::Transaction transacao(DM->Conexao);
    try {
        // The returned text is turned into an exception, so that a refused row takes the same
        // rollback path as a failed UPDATE.
        if (const std::optional<QString> erro = gravaListagem(tipo))
            throw db::Error(db::Error::Kind::Database, *erro);
        if (!numlic.isEmpty()) {
            const QVariantMap p{{u"FLAG"_s, novo}, {u"NUMLIC"_s, numlic.toInt()}};
            DM->Conexao.exec(u"UPDATE CADLICITACAO SET CADLIC = 'S', ENVIOU_TCE = :FLAG WHERE NUMLIC = :NUMLIC"_s, p);
            DM->Conexao.exec(u"UPDATE CADLIC SET ENVIOTCE = :FLAG WHERE NUMLIC = :NUMLIC"_s, p);
        }
        transacao.commit();
    } catch (...) {
        // The rollback comes before the listing is read again, so the reading cannot pick up the
        // writes being undone.
        transacao.rollback();
        // What the database holds comes back into the listing; the counter never moved.
        releListagem(tipo);
        throw;
    }
    // The counter moves after the commit and only when the mark really changes: "N" to "X" adds
    // one, "X" to "N" takes one away, and "X" written over "X" leaves it alone.
    if (novo == u"X"_s && anterior != u"X"_s)
        ++contador(tipo);
    else if (anterior == u"X"_s && novo != u"X"_s)
        --contador(tipo);
}

// Adds the matching rows of both tables: two in NOTA and one in VIEWLIQ_DOCFISCAL give 3. It works
// in the shared DM->CdsAux and leaves it closed, so a caller must not be reading from that data
// set at the time.
int TdmSelecaoLicit::DocumentosDaLiquidacao(int pkemp, int numsub)
{
    int total = 0;
    for (const QString &tabela : {u"NOTA"_s, u"VIEWLIQ_DOCFISCAL"_s}) {
        ClientDataSet &aux = DM->CdsAux;
        aux.close();
        // A table name cannot be bound as a parameter, so it is joined to the text; it comes from
        // the two literals of the loop, while the keys are bound.
        aux.setCommandText(u"SELECT COUNT(*) AS QTD FROM "_s + tabela + u" WHERE PKEMP = :PKEMP AND NUMSUB = :NUMSUB"_s);
        aux.setParam(u"PKEMP"_s, pkemp);
        aux.setParam(u"NUMSUB"_s, numsub);
        aux.open();
        total += aux.field(u"QTD"_s).asInt();
        aux.close();
    }
    return total;
}

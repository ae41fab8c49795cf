/*
 * Keeps one investment and its related parties in step: CdsLista holds all investments, and the
 * current row's CODFI loads CdsFundo and the party data sets. Inserir or Alterar opens the rows
 * for editing and records the operation in OP, Verifica checks them, and Salvar writes them in one
 * transaction; Cancelar reloads what is stored. The party data sets and PartesFundo() run in
 * parallel by index. pkFundo carries the investment's key to the party rows while they are being
 * inserted, so it must be set before the updates are applied.
 */
#include "annual/tdmfundoinvest.h"

#include "annual/codigosfundo.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

namespace {

const QString ListaFundos = QStringLiteral("select * from tabfundoinvest order by nomefundo asc ");

} // namespace

TdmFundoInvest::TdmFundoInvest(QObject *parent)
    : TdmBase(parent)
{
    configura(CdsFundo, QStringLiteral("TABFUNDOINVEST"), QStringLiteral("CODFI"));
    const QList<ParteFundo> &p = PartesFundo();
    const QList<ClientDataSet *> ds = partes();
    // Data set i gets table and key i, so both lists must have the same order and length.
    for (int i = 0; i < p.size(); ++i)
        configura(*ds[i], p[i].tabela, p[i].chave);
    CdsLista.setCommandText(ListaFundos);
    for (ClientDataSet *c : {&CdsLista, &CDSRelatorio})
        c->setConnection(DM ? &DM->Conexao : nullptr);
}

void TdmFundoInvest::configura(ClientDataSet &ds, const QString &tabela, const QString &chave)
{
    ds.setConnection(DM ? &DM->Conexao : nullptr);
    ds.setCommandText(QStringLiteral("select * from %1 where codfi = :codfi").arg(tabela));
    ds.setTableName(tabela);
    ds.setKeyFields({chave});
    // A function rather than a value, so the login is read when the log asks for it, not when the
    // module is built.
    ds.usuarioLog = [] { return UsuarioLogin; };
    if (chave != QLatin1String("CODFI")) {
        // A related row goes in with its own key 0 (the database gives it) under the investment saved.
        ds.beforeUpdateRecord = [this, chave](db::UpdateRow &row) {
            // Only inserts are changed; updates and deletes keep the keys they were loaded with.
            // During an import the CODFI already in the row is kept, otherwise it is replaced by
            // pkFundo.
            if (row.kind() == db::UpdateKind::Insert) {
                if (!m_importando)
                    row.setValue(QStringLiteral("CODFI"), pkFundo);
                row.setValue(chave, 0);
            }
        };
    }
}

// Same order as PartesFundo(), which is also the tab order Verifica reports. A new party has to be
// added at the same place in both.
QList<ClientDataSet *> TdmFundoInvest::partes()
{
    return {&CdsCust, &CdsCorretora, &CdsConsult, &CdsAdm, &CdsGestor, &CdsDistr};
}

// The details are reloaded explicitly after the open, so they match the first investment of the
// list, or are empty when there is none.
void TdmFundoInvest::AbreLista()
{
    CdsLista.close();
    CdsLista.setCommandText(ListaFundos);
    CdsLista.open();
    CdsListaAfterScroll();
}

// The parameter is set between close and open, since the rows are fetched for the value held at
// that moment. The value -1 stands for no investment and serves to leave the data sets open
// without rows.
void TdmFundoInvest::Carrega(int codfi)
{
    for (ClientDataSet *ds : QList<ClientDataSet *>{&CdsFundo} + partes()) {
        ds->close();
        ds->setParam(QStringLiteral("codfi"), codfi);
        ds->open();
    }
}

void TdmFundoInvest::CdsListaAfterScroll()
{
    Carrega(CdsLista.isActive() && !CdsLista.isEmpty() ? CdsLista.field(QStringLiteral("CODFI")).asInt() : -1);
}

// The details are reloaded even when the code is not found; they then follow whatever row the list
// stands on.
bool TdmFundoInvest::Localiza(int codfi)
{
    const bool achou = CdsLista.locate(QStringLiteral("CODFI"), codfi);
    CdsListaAfterScroll();
    return achou;
}

void TdmFundoInvest::Inserir()
{
    OP = QStringLiteral("I");
    // Appending needs open data sets, and loading -1 clears the investment shown before.
    Carrega(-1);
    const QList<ParteFundo> &p = PartesFundo();
    const QList<ClientDataSet *> ds = partes();
    CdsFundo.append();
    // The zeros are placeholders: Salvar puts the generated number in the investment's CODFI, and
    // the update hook does the same for the party rows.
    CdsFundo.setValue(QStringLiteral("CODFI"), 0);
    for (int i = 0; i < ds.size(); ++i) {
        ds[i]->append();
        ds[i]->setValue(p[i].chave, 0);
        ds[i]->setValue(QStringLiteral("CODFI"), 0);
    }
    CdsGestor.setValue(QStringLiteral("CODTIP"), QStringLiteral("01"));
    CdsFundo.setValue(QStringLiteral("PRAZORESGATETIPO"), QStringLiteral("ANO"));
    // Type C makes Verifica ask for a CNPJ and check that no other investment has it.
    CdsFundo.setValue(QStringLiteral("FUNDOTIPO"), QStringLiteral("C"));
}

Resposta TdmFundoInvest::Alterar()
{
    OP = QStringLiteral("A");
    if (!CdsLista.isActive() || CdsLista.isEmpty())
        return {false, QStringLiteral("Não há registros para alterar!!!"), Dlg::Warning};
    // Kept for the update hook: a party row added during the change is stored under this
    // investment.
    pkFundo = CdsFundo.field(QStringLiteral("CODFI")).asInt();
    // A party without a stored row is left alone here, since there is nothing to edit.
    for (ClientDataSet *ds : QList<ClientDataSet *>{&CdsFundo} + partes())
        if (!ds->isEmpty())
            ds->edit();
    FRendaFixa = CdsFundo.field(QStringLiteral("RENDAFIXA")).asInt();
    // A registration older than the 2018 resolution goes to the court again, as a change.
    if (FRendaFixa < 201) {
        CdsFundo.setValue(QStringLiteral("MESANOENVIO"), QVariant());
        CdsFundo.setValue(QStringLiteral("TIPOENVIO"), QStringLiteral("A"));
    }
    return {true, {}, Dlg::Information};
}

// Returns the name of the other investment with this CNPJ. The optional separates "none found"
// from an investment whose name is blank; codfi leaves the investment being edited out of the
// search.
std::optional<QString> TdmFundoInvest::CnpjDuplicado(const QString &cnpj, int codfi)
{
    db::Query q(DM->Conexao,
        QStringLiteral("select nomefundo from tabfundoinvest where cnpj = :cnpj and codfi <> :codfi"));
    q.bind(QStringLiteral("cnpj"), cnpj);
    q.bind(QStringLiteral("codfi"), codfi);
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(0).asString();
}

// Stops at the first failure, so the order of the checks is the order in which the user is led
// through the fields. It also writes to CdsFundo (see MOEDA), so it belongs between Inserir or
// Alterar and Salvar.
Falha TdmFundoInvest::Verifica()
{
    const db::DataSet &f = CdsFundo;
    auto vazio = [&](const char *c) { return Vazio(f, QString::fromLatin1(c)); };
    if (vazio("RENDAFIXA"))
        return {QStringLiteral("Campo \"Enquadramento\" deve ser informado!!!"), QStringLiteral("RENDAFIXA")};
    const int renda = f.field(QStringLiteral("RENDAFIXA")).asInt();
    if (renda < 201)
        return {QStringLiteral("Campo \"Enquadramento\" informado é inválido!!!"), QStringLiteral("RENDAFIXA")};
    const QString tipo = f.field(QStringLiteral("FUNDOTIPO")).asString().trimmed();
    // One column holds the identifier for all types, so only the wording changes: SELIC for S, the
    // property for I, CNPJ otherwise.
    if (vazio("CNPJ")) {
        QString m;
        if (tipo == QLatin1String("C"))
            m = QStringLiteral("Campo \"CNPJ\" deve ser informado!!!");
        else if (tipo == QLatin1String("S"))
            m = QStringLiteral("Campo \"SELIC\" deve ser informado!!!");
        else if (tipo == QLatin1String("I"))
            m = QStringLiteral("Campo \"IMÓVEL\" deve ser informado!!!");
        else
            m = QStringLiteral("Campo \"CNPJ\" deve ser informado!!!");
        return {m, QStringLiteral("CNPJ")};
    }
    if (tipo == QLatin1String("C")) {
        // A new investment has no number yet, so 0 is passed as the one to leave out.
        const std::optional<QString> outro = CnpjDuplicado(f.field(QStringLiteral("CNPJ")).asString(),
            OP == QLatin1String("I") ? 0 : f.field(QStringLiteral("CODFI")).asInt());
        if (outro)
            return {QStringLiteral("CNPJ já Cadatradado para o Fundo ") + *outro + QStringLiteral("!!!"),
                QStringLiteral("CNPJ")};
    }
    if (vazio("NOMEFUNDO"))
        return {tipo == QLatin1String("I") ? QStringLiteral("Campo \"Endereço do Imóvel\" deve ser informado!!!")
                                           : QStringLiteral("Campo \"Nome do Fundo\" deve ser informado!!!"),
            QStringLiteral("NOMEFUNDO")};
    struct Item { const char *campo; const char *msg; };
    static const Item valores[] = {
        {"LIMITEPERCCMN", "Campo \"Limite % CMN\" deve ser informado!!!"},
        {"PERCINVESTIDO", "Campo \"% Investido\" deve ser informado!!!"},
        {"PERCAUTORIZADO", "Campo \"% Autorizado\" deve ser informado!!!"},
        {"PATRIMONIOLIQUIDO", "Campo \"Patrimônio Liquido\" deve ser informado!!!"},
    };
    for (const Item &i : valores)
        if (vazio(i.campo))
            return {QString::fromUtf8(i.msg), QString::fromLatin1(i.campo)};
    // The currency applies from code 227 on: with 226 a value left over from an earlier choice is
    // cleared, with 227 it is required.
    if (renda < 227) {
        CdsFundo.setValue(QStringLiteral("MOEDA"), QVariant());
    } else if (vazio("MOEDA")) {
        return {QStringLiteral("Campo \"Moeda\" deve ser informado!!!"), QStringLiteral("MOEDA")};
    }
    if (vazio("PRAZORESGATETIPO"))
        return {QStringLiteral("Campo \"Prazo Resgate por:\" deve ser informado!!!"), QStringLiteral("PRAZORESGATETIPO")};
    // The term is either a date or a quantity. "DATA" checks PRAZORESGATEDT and any other type
    // PRAZORESGATE, and the failure names the same field so the focus lands on the one in use.
    const QString prazo = f.field(QStringLiteral("PRAZORESGATETIPO")).asString().trimmed() == QLatin1String("DATA")
                              ? QStringLiteral("PRAZORESGATEDT") : QStringLiteral("PRAZORESGATE");
    if (Vazio(f, prazo))
        return {QStringLiteral("Campo \"Prazo Resgate\" deve ser informado!!!"), prazo};
    static const Item gerais[] = {
        {"DTAPLICINICIAL", "Campo \"Data Inicial Aplicação\" deve ser informado!!!"},
        {"VLRAPLICINICIAL", "Campo \"Valor Inicial da Aplicação\" deve ser informado!!!"},
        {"QTDCOTISTAS", "Campo \"Qtd. Cotistas\" deve ser informado!!!"},
        {"QTDINICIALCOTAS", "Campo \"Qtd. Inicial Cotas\" deve ser informado!!!"},
        {"VLRINICIALUNITCOTA", "Campo \"Vlr. Inicial Unit. Cota\" deve ser informado!!!"},
        {"EMPRESA", "Campo \"Entidade\" deve ser informado!!!"},
        {"MESANOENVIO", "Campo \"Mês/Ano Envio\" deve ser informado!!!"},
        {"TIPOENVIO", "Campo \"Enviar como:\" deve ser informado!!!"},
    };
    for (const Item &i : gerais)
        if (vazio(i.campo))
            return {QString::fromUtf8(i.msg), QString::fromLatin1(i.campo)};
    const QList<ParteFundo> &p = PartesFundo();
    const QList<ClientDataSet *> ds = partes();
    for (int i = 0; i < p.size(); ++i) {
        const db::DataSet &d = *ds[i];
        // A row still being inserted counts as present even if the data set reports itself empty.
        if (d.isEmpty() && !Pendente(d))
            continue;
        // Only mask punctuation and no name: the party is absent.
        if (SoNumeros(d.field(p[i].documento).asString()).isEmpty() && Vazio(d, p[i].nome))
            continue;
        // A document holding only mask characters is not blank as text, so its digits are tested
        // too. A party with a name but no number therefore fails here, and i tells the form which
        // tab to open.
        for (const CampoObrigatorio &c : p[i].obrigatorios)
            if (Vazio(d, c.campo) || (c.campo == p[i].documento && SoNumeros(d.field(c.campo).asString()).isEmpty()))
                return {c.mensagem, c.campo, i};
    }
    return {};
}

// Writes the pending changes in the order given and returns how many rows were refused in total.
// It goes on after a refusal, so the caller must roll back on any result above 0. Data sets that
// are closed or unchanged are skipped.
int TdmFundoInvest::aplica(const QList<ClientDataSet *> &ordem)
{
    int falhas = 0;
    for (ClientDataSet *ds : ordem)
        if (ds->isActive() && ds->changeCount() > 0)
            falhas += ds->applyUpdates(-1, true);
    return falhas;
}

// Meant for after the commit: merging marks the changes as stored, and doing so earlier would lose
// them if the transaction were then undone.
void TdmFundoInvest::mergeTodos()
{
    for (ClientDataSet *ds : QList<ClientDataSet *>{&CdsFundo} + partes())
        if (ds->isActive())
            ds->mergeChangeLog();
}

Resposta TdmFundoInvest::Salvar()
{
    try {
        if (OP == QLatin1String("I")) {
            // The number is taken before anything is written because the party rows need it as
            // well. Firebird generators are not undone by a rollback, so a failed save leaves a
            // gap and the next attempt takes a new number.
            db::Query q(DM->Conexao,
                QStringLiteral("select CAST(gen_id(gen_tabfundoinvest,1) AS INTEGER)AS CODIGO from RDB$DATABASE"));
            q.open();
            pkFundo = q.field(0).asInt();
            if (!Pendente(CdsFundo))
                CdsFundo.edit();
            CdsFundo.setValue(QStringLiteral("CODFI"), pkFundo);
        }
        // Rows still in insert or edit are not in the change log yet, so they are posted before
        // aplica looks at the change counts.
        for (ClientDataSet *ds : {&CdsFundo, &CdsGestor, &CdsAdm, &CdsDistr, &CdsConsult, &CdsCorretora, &CdsCust})
            Posta(*ds);
        db::Transaction t(DM->Conexao);
        // The investment goes first, so that its row exists when the party rows that carry its
        // CODFI are written.
        const int falhas = aplica({&CdsFundo, &CdsDistr, &CdsGestor, &CdsAdm, &CdsConsult, &CdsCorretora, &CdsCust});
        if (falhas > 0) {
            // Each refused row was shown; the rows that went in are undone, so a retry or Cancel
            // starts from what is stored.
            DM->Conexao.rollback();
            return {false, {}, Dlg::Warning};
        }
        t.commit();
        mergeTodos();
        const int pk = pkFundo;
        // Reopening puts a new or renamed investment in its place by name; Localiza then returns
        // to it and reloads its details.
        CdsLista.close();
        CdsLista.open();
        Localiza(pk);
        pkFundo = 0;
        return {true, QStringLiteral("Registro Salvo com Sucesso!!!"), Dlg::Information};
    } catch (const std::exception &e) {
        DM->Conexao.rollback();
        return {false, QStringLiteral("Erro ao Salvar o Registro!!!\rErro: ") + TextoErroUsuario(e), Dlg::Error};
    }
}

// Reloading from the list's current row drops the pending edits; after Inserir this brings back
// the investment that was selected before.
void TdmFundoInvest::Cancelar()
{
    DM->Conexao.rollback();
    CdsListaAfterScroll();
}

Resposta TdmFundoInvest::Excluir()
{
    if (!CdsLista.isActive() || CdsLista.isEmpty())
        return {false, QStringLiteral("Não há registros para Excluir!!!"), Dlg::Warning};
    // Read before the rows are removed, because it is needed for the movement check and to reload
    // the investment if the deletion fails.
    const int codfi = CdsFundo.field(QStringLiteral("CODFI")).asInt();
    try {
        {
            // One row is enough to refuse. The inner block ends the query before the transaction
            // begins.
            db::Query q(DM->Conexao, QStringLiteral("select first 1 codmov from tabfundoinvestmov where codfi = :codfi"));
            q.bind(QStringLiteral("codfi"), codfi);
            q.open();
            if (!q.eof())
                return {false,
                    QStringLiteral("Não foi possível excluir este fundo de investimento pois existe movimentação!!!"),
                    Dlg::Warning};
        }
        db::Transaction t(DM->Conexao);
        for (ClientDataSet *ds : {&CdsDistr, &CdsCust, &CdsCorretora, &CdsConsult, &CdsAdm, &CdsGestor, &CdsFundo})
            if (!ds->isEmpty())
                ds->remove();
        // Reverse of saving: the party rows go first and the investment last, so no party row is
        // left pointing to a deleted investment on the way.
        const int falhas = aplica({&CdsDistr, &CdsGestor, &CdsAdm, &CdsConsult, &CdsCorretora, &CdsCust, &CdsFundo});
        if (falhas > 0) {
            // Left open, the transaction could be committed by anyone later: undo it, keep the rows.
            DM->Conexao.rollback();
            // The rows were already removed from the data sets; reloading brings them back on
            // screen as they are stored.
            Carrega(codfi);
            return {false, QStringLiteral("Erro ao Excluir o Registro!!!"), Dlg::Information};
        }
        t.commit();
        AbreLista();
        return {true, QStringLiteral("Registro Excluído com Sucesso!!!"), Dlg::Information};
    } catch (const std::exception &e) {
        DM->Conexao.rollback();
        Carrega(codfi);
        return {false, QStringLiteral("Erro ao Excluir o Registro!!!\rErro: ") + TextoErroUsuario(e), Dlg::Error};
    }
}

void TdmFundoInvest::AbreRelatorio()
{
    CDSRelatorio.close();
    CDSRelatorio.setCommandText(QStringLiteral("select a.*, ") + CaseEnquadramento(Enquadramentos2018(), QStringLiteral("a.rendafixa"))
        + QStringLiteral(" as RENDAFIXA_DESC, case a.tipoenvio when 'I' then 'INCLUSÃO' when 'A' then 'ALTERAÇÃO' end as TIPOENVIO_DESC, ")
        + CaseEnquadramento(Enquadramentos2017(), QStringLiteral("a.rendafixa_ant"))
        + QStringLiteral(" as RENDAFIXA_ANT_DESC from tabfundoinvest a order by a.nomefundo"));
    CDSRelatorio.open();
}

/*
 * Keeps the monthly movements of the investment funds: one data set lists them all, a second holds
 * the single movement being viewed or edited, and a third feeds the printed month. The list's
 * current row decides which movement is loaded, so each reopening or repositioning of the list
 * reloads it. An edit starts with Inserir or Alterar and ends with Salvar or Cancelar; Verifica is
 * not called by Salvar, so the caller runs it first. Writes share the connection in DM, and a
 * refused or failed write is rolled back before control returns.
 */
#include "annual/tdmfundoinvestmov.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

namespace {

// The highest CODMOV comes first, so a freshly opened list stands on the movement with the newest
// key. The inner join supplies the fund's name and registration.
const QString Lista = QStringLiteral(
    "select a.codmov, a.mes, b.cod_tce, b.empresa, b.nomefundo, b.cnpj from tabfundoinvestmov a inner join "
    "tabfundoinvest b on b.codfi = a.codfi order by a.codmov desc");

} // namespace

// CdsMov gets a table name and key because it is the one written back; the other two only read.
// CdsImpressao has no command until MovimentosDoMes sets it.
TdmFundoInvestMov::TdmFundoInvestMov(QObject *parent)
    : TdmBase(parent)
{
    for (ClientDataSet *c : {&CdsMov, &CdsLista, &CdsImpressao})
        c->setConnection(DM ? &DM->Conexao : nullptr);
    CdsMov.setCommandText(QStringLiteral("SELECT * FROM TABFUNDOINVESTMOV WHERE CODMOV = :CODMOV"));
    CdsMov.setTableName(QStringLiteral("TABFUNDOINVESTMOV"));
    CdsMov.setKeyFields({QStringLiteral("CODMOV")});
    // A function and not a value, so the user is read when it is called and a login made after
    // construction still counts.
    CdsMov.usuarioLog = [] { return UsuarioLogin; };
    CdsLista.setCommandText(Lista);
}

const QStringList &TdmFundoInvestMov::NomesMes()
{
    static const QStringList nomes = {QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
        QStringLiteral("ABRIL"), QStringLiteral("MAIO"), QStringLiteral("JUNHO "), QStringLiteral("JULHO"),
        QStringLiteral("AGOSTO"), QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),
        QStringLiteral("DEZEMBRO")};
    return nomes;
}

// Turns the stored month text into its name: "03" becomes 3 and picks index 2, MARÇO. An empty
// text or letters convert to 0 and, like "13", give an empty string.
QString TdmFundoInvestMov::NomeMes(const QString &mes)
{
    const int m = mes.toInt();
    return m >= 1 && m <= 12 ? NomesMes().at(m - 1) : QString();
}

// True only in the 2018 exercise, while at least one fund has its old RENDAFIXA_ANT but no
// RENDAFIXA yet. That is how the import leaves a fund whose previous value was filled in.
bool TdmFundoInvestMov::PrecisaReclassificar()
{
    SqlDataSet &c = DM->QrCliente;
    if (!c.isOpen())
        c.open();
    if (c.field(QStringLiteral("MEXER")).asInt() != 2018)
        return false;
    db::Query q(DM->Conexao,
        QStringLiteral("select a.* from tabfundoinvest a where a.rendafixa is null and rendafixa_ant is not null "));
    q.open();
    return !q.eof();
}

bool TdmFundoInvestMov::ExisteFundo()
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT first 1 * FROM TABFUNDOINVEST "));
    q.open();
    return !q.eof();
}

// The parameter is read at opening, so the data set has to be closed and reopened to change rows.
// Callers pass -1 to get an open data set without a movement.
void TdmFundoInvestMov::CarregaMov(int codmov)
{
    CdsMov.close();
    CdsMov.setParam(QStringLiteral("CODMOV"), codmov);
    CdsMov.open();
}

void TdmFundoInvestMov::AbreLista()
{
    CdsLista.close();
    CdsLista.open();
    // Called outright so that the movement matches the row the reopened list stands on, also when
    // the list came back empty.
    CdsListaAfterScroll();
}

void TdmFundoInvestMov::CdsListaAfterScroll()
{
    CarregaMov(CdsLista.isActive() && !CdsLista.isEmpty() ? CdsLista.field(QStringLiteral("CODMOV")).asInt() : -1);
}

// The movement is reloaded even when the key was not found, so CdsMov still agrees with whatever
// row the list is on.
bool TdmFundoInvestMov::Localiza(int codmov)
{
    const bool achou = CdsLista.locate(QStringLiteral("CODMOV"), codmov);
    CdsListaAfterScroll();
    return achou;
}

void TdmFundoInvestMov::Inserir()
{
    if (!CdsMov.isActive())
        CarregaMov(-1);
    CdsMov.append();
    // 0 marks a movement that has no key yet; Salvar relies on it to know that it must look the
    // new key up, and Verifica to compare against the stored rows.
    CdsMov.setValue(QStringLiteral("CODMOV"), 0);
    // Amounts start at zero; a column the table does not have is skipped. CODFI, MES,
    // NUMERODOCUMENTOAPR, QTDCOTISTAS and PATRIMONIOLIQUIDO get no default, so Verifica asks for
    // them.
    for (const char *c : {"PERCINVESTIDO", "RESGATE", "REINVESTIMENTO", "RENDIMENTOPERIODO", "RENDIMENTOTOTAL", "SALDO",
             "VALUEATRISK", "VOLATILIDADE", "QTDCOTAS", "VALORUNITCOTA", "PROVISIONAMENTO"})
        if (CdsMov.hasField(QString::fromLatin1(c)))
            CdsMov.setValue(QString::fromLatin1(c), 0);
}

Resposta TdmFundoInvestMov::Alterar()
{
    // The last test matters when the list still shows a row that the reload of CdsMov no longer
    // found.
    if (!CdsLista.isActive() || CdsLista.isEmpty() || CdsMov.isEmpty())
        return {false, QStringLiteral("Não há registros para alterar!!!"), Dlg::Warning};
    CdsMov.edit();
    return {true, {}, Dlg::Information};
}

std::optional<FundoMov> TdmFundoInvestMov::Fundo(int codfi)
{
    db::Query q(DM->Conexao,
        QStringLiteral("select codfi, cod_tce, rendafixa, nomefundo from tabfundoinvest where codfi = :codfi"));
    q.bind(QStringLiteral("codfi"), codfi);
    q.open();
    if (q.eof())
        return std::nullopt;
    // Fields are taken by position, so this block and the column order of the select must change
    // together. rendaVazia is kept apart from rendaFixa to tell an unclassified fund from one
    // whose code is really 0.
    FundoMov f;
    f.codfi = codfi;
    f.codTce = q.field(1).asString();
    f.rendaVazia = q.field(2).isNull();
    f.rendaFixa = q.field(2).asInt();
    f.nomeFundo = q.field(3).asString();
    return f;
}

// Returns the first failure with the name of its field, or an empty Falha when the movement may be
// saved. The table order is therefore the order in which the user meets the messages.
Falha TdmFundoInvestMov::Verifica()
{
    struct Item { const char *campo; const char *msg; };
    static const Item itens[] = {
        {"CODFI", "Campo \"Fundo de Investimento\" deve ser informado!!!"},
        {"PERCINVESTIDO", "Campo \"Percentual de Investimento\" deve ser informado!!!"},
        {"RESGATE", "Campo \"Resgate\" deve ser informado!!!"},
        {"REINVESTIMENTO", "Campo \"Reinvestimento\" deve ser informado!!!"},
        {"RENDIMENTOPERIODO", "Campo \"Rendimento no Período\" deve ser informado!!!"},
        {"SALDO", "Campo \"Saldo\" deve ser informado!!!"},
        {"NUMERODOCUMENTOAPR", "Campo \"Número APR\" deve ser informado!!!"},
        {"VALUEATRISK", "Campo \"Valor de Risco (VAR)\" deve ser informado!!!"},
        {"VOLATILIDADE", "Campo \"Volatilidade\" deve ser informado!!!"},
        {"PROVISIONAMENTO", "Campo \"Provisionamento\" deve ser informado!!!"},
        {"QTDCOTAS", "Campo \"Qtd.Cotas\" deve ser informado!!!"},
        {"VALORUNITCOTA", "Campo \"Vlr. Unitário da Cotas\" deve ser informado!!!"},
        {"QTDCOTISTAS", "Campo \"Qtd. Cotistas\" deve ser informado!!!"},
        {"PATRIMONIOLIQUIDO", "Campo \"Patrimônio Liquido\" deve ser informado!!!"},
        {"MES", "Campo \"Mês de Envio\" deve ser informado!!!"},
    };
    for (const Item &i : itens)
        if (Vazio(CdsMov, QString::fromLatin1(i.campo)))
            return {QString::fromUtf8(i.msg), QString::fromLatin1(i.campo)};
    // A fund may have one movement per month. Excluding the row's own CODMOV lets movement 57 be
    // changed without colliding with itself; a new row compares with 0. A null there would make
    // the condition unknown and hide every duplicate.
    db::Query q(DM->Conexao, QStringLiteral(
        "select first 1 codmov from tabfundoinvestmov where codfi = :codfi and mes = :mes and codmov <> :codmov"));
    q.bind(QStringLiteral("codfi"), CdsMov.field(QStringLiteral("CODFI")).asInt());
    q.bind(QStringLiteral("mes"), CdsMov.field(QStringLiteral("MES")).asString());
    q.bind(QStringLiteral("codmov"), CdsMov.field(QStringLiteral("CODMOV")).asInt());
    q.open();
    if (!q.eof())
        return {QStringLiteral("Já existem informações para este fundo no mês de ")
                    + NomeMes(CdsMov.field(QStringLiteral("MES")).asString()) + QStringLiteral("!!!"),
            QStringLiteral("MES")};
    return {};
}

Resposta TdmFundoInvestMov::Salvar()
{
    try {
        // A row still in edit has to be posted first, or its last changes would not be among the
        // updates applied.
        Posta(CdsMov);
        db::Transaction t(DM->Conexao);
        if (CdsMov.applyUpdates(-1, true) > 0) {
            // The refused row was shown; nothing stays half-done on the shared connection.
            DM->Conexao.rollback();
            return {false, {}, Dlg::Warning};
        }
        // The list stays on the row saved; a new one has the key the database gave it, the last of its
        // fund and month as this transaction sees them.
        int codmov = CdsMov.field(QStringLiteral("CODMOV")).asInt();
        if (codmov <= 0) {
            db::Query q(DM->Conexao, QStringLiteral("SELECT MAX(CODMOV) FROM TABFUNDOINVESTMOV WHERE CODFI = :CODFI AND MES = :MES"));
            q.bind(QStringLiteral("CODFI"), CdsMov.value(QStringLiteral("CODFI")));
            q.bind(QStringLiteral("MES"), CdsMov.value(QStringLiteral("MES")));
            q.open();
            // MAX without grouping returns one row even when nothing matches, so a missing key
            // shows up as a null value and not as an empty result.
            codmov = q.eof() ? 0 : q.field(0).asInt();
        }
        t.commit();
        // Merged only once the commit has gone through; the refused and the failing paths leave
        // the change log as it was.
        CdsMov.mergeChangeLog();
        AbreLista();
        // AbreLista has just put the list back at its start, so the saved movement must be sought
        // again.
        if (codmov > 0)
            Localiza(codmov);
        return {true, QStringLiteral("Registro Salvo com Sucesso!!!"), Dlg::Information};
    } catch (const std::exception &e) {
        DM->Conexao.rollback();
        return {false, QStringLiteral("Erro ao Salvar o Registro!!!\rErro: ") + TextoErroUsuario(e), Dlg::Error};
    }
}

// Drops the open edit, ends whatever is open on the shared connection and reloads the list's
// current movement, so an abandoned insert gives way to the row it was started from.
void TdmFundoInvestMov::Cancelar()
{
    if (Pendente(CdsMov))
        CdsMov.cancel();
    DM->Conexao.rollback();
    CdsListaAfterScroll();
}

Resposta TdmFundoInvestMov::Excluir()
{
    if (!CdsLista.isActive() || CdsLista.isEmpty() || CdsMov.isEmpty())
        return {false, QStringLiteral("Não há registros para Excluir!!!"), Dlg::Warning};
    try {
        db::Transaction t(DM->Conexao);
        CdsMov.remove();
        if (CdsMov.applyUpdates(-1, true) > 0) {
            DM->Conexao.rollback();
            // The row is already gone from CdsMov although the database kept it; reloading brings
            // it back on screen. The exception path below does the same.
            CdsListaAfterScroll();
            return {false, QStringLiteral("Erro ao Excluir o Registro!!!"), Dlg::Information};
        }
        t.commit();
        AbreLista();
        return {true, QStringLiteral("Registro Excluído com Sucesso!!!"), Dlg::Information};
    } catch (const std::exception &e) {
        DM->Conexao.rollback();
        CdsListaAfterScroll();
        return {false, QStringLiteral("Erro ao Excluir o Registro!!!\rErro: ") + TextoErroUsuario(e), Dlg::Error};
    }
}

// Builds the query from the filters that are filled in and leaves the result in the caller's data
// set. A name of "ACOES" with month "03" gives WHERE b.nomefundo like :nome AND a.mes = :mes; with
// all three blank every movement is listed.
void TdmFundoInvestMov::Pesquisa(ClientDataSet &lista, const QString &nomeFundo, const QString &empresa, const QString &mes)
{
    QStringList condicoes;
    lista.close();
    lista.clearParams();
    // Filled beside each condition, so that every placeholder in the text has its value and no
    // unused name is set. The values are handed over only after the command text is in place.
    QVariantMap params;
    if (!nomeFundo.trimmed().isEmpty()) {
        condicoes << QStringLiteral("b.nomefundo like :nome");
        params.insert(QStringLiteral("nome"), QStringLiteral("%") + nomeFundo + QStringLiteral("%"));
    }
    if (!empresa.trimmed().isEmpty()) {
        condicoes << QStringLiteral("b.empresa = :empresa");
        params.insert(QStringLiteral("empresa"), empresa.trimmed().toInt());
    }
    if (!mes.trimmed().isEmpty()) {
        condicoes << QStringLiteral("a.mes = :mes");
        params.insert(QStringLiteral("mes"), mes.trimmed());
    }
    QString sql = QStringLiteral("select a.codmov, a.mes, b.empresa, a.codfi, b.nomefundo from tabfundoinvestmov a "
                                 "inner join tabfundoinvest b on b.codfi = a.codfi");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    lista.setCommandText(sql + QStringLiteral(" order by b.nomefundo asc, a.mes desc"));
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        lista.setParam(it.key(), it.value());
    lista.open();
}

// Loads all movements and narrows them in memory to the month chosen, returning whether there is
// anything to print.
bool TdmFundoInvestMov::MovimentosDoMes(const QString &mes)
{
    CdsImpressao.close();
    CdsImpressao.setCommandText(QStringLiteral(
        "select a.codmov, a.mes, a.percinvestido, a.resgate, a.reinvestimento, a.rendimentoperiodo, "
        "a.rendimentototal, a.saldo, b.cod_tce, b.empresa, b.nomefundo, b.cnpj from tabfundoinvestmov a "
        "inner join tabfundoinvest b on b.codfi = a.codfi order by a.codmov desc"));
    CdsImpressao.open();
    // Only the first two characters count, so a choice such as "03 - MARÇO" filters on "03". MES
    // is compared as text, which means a stored "3" would not match.
    const QString m = mes.left(2);
    // The month is captured by value because the filter stays on the data set after this method
    // has returned.
    CdsImpressao.setFilter([m](const db::Record &r) { return r.field(QStringLiteral("MES")).asString() == m; });
    CdsImpressao.setFiltered(true);
    // The cursor is set again once the filter is on, so that printing starts at the month's first
    // movement.
    CdsImpressao.first();
    return !CdsImpressao.isEmpty();
}

// The balance-sheet view: the stored month of one entity or of every entity with per-account sums,
// its totals and entity legend, the grid filter and the postings on accounts the chart lacks.
#include "balance/rollup/tdmbalancetetreska.h"

#include "balance/rollup/balancete_p.h"
#include "balance/rollup/rotinasconta.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"

using namespace balancete;

namespace {

// Both forms of the view select these columns, and the summing half of the UNION in VISUALIZAR
// repeats them by position. Adding or moving one here requires the same change there.
const QString Colunas = QStringLiteral(
    "M.MES, M.UG, M.BALCO, M.SALDO_INICIAL, P.TITCO, M.CREDI, M.DEBIT, M.SALDO_FINAL, "
    "P.GRUPO, P.TIPO, P.D_C, P.ESPECIFIC");

// The entity filter of a group ("" without group or with an empty one, after the message).
QString filtroGrupo(bool painelGrupo, const QString &grupo, const QString &coluna)
{
    if (!painelGrupo || grupo.trimmed().isEmpty())
        return {};
    QString descricao, filtro;
    RetornaFiltroGrupo(coluna, NumeroEntidade(grupo), descricao, filtro);
    // The empty return puts no entity condition in the query, so after the message the view covers
    // all entities.
    if (filtro.isEmpty()) {
        MensagemDlg(MensagemGrupoVazio(), Dlg::Information, Dlg::Ok);
        return {};
    }
    // The leading AND lets the caller append the text straight to an existing WHERE.
    return QStringLiteral(" AND ") + filtro;
}

// An entity or group code as the view compares it: "01" and " 1" are entity 1.
QString codigoVisao(const QString &codigo)
{
    // Text that is not a number, blank included, is compared as it is, only trimmed.
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? QString::number(n) : codigo.trimmed();
}

// Tells whether a month has any stored row under the entity condition. That condition must bring
// its own " AND " and use the alias M, and params must hold its placeholders; MES is bound here.
// One row is enough, so the query stops at the first.
bool existePeriodo(int mes, const QString &condicaoUg, const QVariantMap &params)
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT FIRST 1 1 FROM CONPLA_TCE_MES M WHERE M.MES = :MES") + condicaoUg);
    q.bindAll(params);
    q.bind(QStringLiteral("MES"), mes);
    q.open();
    return !q.eof();
}

} // namespace

namespace balancete {

QString MensagemGrupoVazio()
{
    return QStringLiteral(
        "Nenhuma Empresa foi Encontrada Nesse Grupo! Entre no módulo contas, cadastros auxiliares, Grupo de "
        "Entidades e Crie um Grupo com as entidades que desejar. Por exemplo: Um grupo com o nome Administração "
        "Direta, e insira nesse grupo somente as entidades pertencentes a Administração Direta!");
}

} // namespace balancete

// Has to run before any view is opened or closed, since FechaVisao and VISUALIZAR use these sets
// without testing for null.
void TDmBalanceteTRESKA::criaConjuntosVisao()
{
    // Each set is a child of this module, which deletes it; nobody else may.
    const auto novo = [this](const char *nome) {
        auto *c = new ClientDataSet(nullptr, this);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    cds_saldos = novo("cds_saldos");
    cdsLegenda = novo("cdsLegenda");
    cdsCredor = novo("cdsCredor");
    // Unlike the totals and the legend, whose columns come from their queries, this set has its
    // fields declared here. BALCO and UG are the pair by which cdsbalanceteAfterScroll ties a row
    // to its balance account.
    cdsCredor->addField(QStringLiteral("BALCO"), db::FieldType::String, 21);
    cdsCredor->addField(QStringLiteral("UG"), db::FieldType::Integer);
    cdsCredor->addField(QStringLiteral("ISF"), db::FieldType::String, 1);
    cdsCredor->addField(QStringLiteral("CORRENTE"), db::FieldType::String, 500);
    for (const char *c : {"SALDO_INICIAL", "SALDO_FINAL", "CREDI", "DEBIT"})
        cdsCredor->addField(QLatin1String(c), db::FieldType::Decimal, 0, 2);
    cdsCredorSaldoInicial = novo("cdsCredorSaldoInicial");
    CDSCREDORMOV = novo("CDSCREDORMOV");
    CdsCredorSaldo = novo("CdsCredorSaldo");
    cdsBG = novo("cdsBG");
}

// Builds three queries over the same month and conditions, for the rows, the totals and the
// legend, and opens them. It then records what was asked in m_visao, against which VisaoConfere
// later checks a printout.
void TDmBalanceteTRESKA::VISUALIZAR(const QString &ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
    bool, bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT, bool panelEntidadeVisible, QStringList &memo1,
    bool AnaliseOrigemExtra)
{
    const DadosCliente cliente = LeCliente();
    // The old view is closed before anything can be cancelled, so leaving at the question below
    // leaves no view open.
    FechaVisao();
    QString sql, sqlTotais, sqlLegenda;
    QVariantMap params;
    int periodo = RzMesITEMINDEX;
    if (COMBOTIPOITEMINDEX == Isolado) {
        QString condicaoUg;
        // With this switch on, the "single entity" is widened to all entities that share
        // CODTRESKA, and the entity given by the caller does not enter the query.
        if (CALCULA_MESMO_CODTRESKA) {
            condicaoUg = QStringLiteral(" AND M.UG IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODTRESKA = :COD)");
            params.insert(QStringLiteral("COD"), CODTRESKA);
        } else {
            condicaoUg = QStringLiteral(" AND M.UG = :UG");
            params.insert(QStringLiteral("UG"), NumeroEntidade(ENTIDADE));
        }
        // An opening loaded from a closing file is stored as period -1 beside the suite's own.
        if (periodo == 0 && existePeriodo(-1, condicaoUg, params)) {
            // If only the loaded opening exists, it is taken without asking. If both exist, the
            // user is asked only for years before 2010; from 2010 on, period 0 is shown.
            if (!existePeriodo(0, condicaoUg, params)) {
                periodo = -1;
            } else if (cliente.exercicio < 2010) {
                const int resposta = PerguntaComBotoes(QStringLiteral("BALANCETE"),
                    QStringLiteral("Visualizar a <Abertura atual> ou <XML carregado contendo o encerramento> "),
                    {{Dlg::Yes, QStringLiteral("&Abertura")}, {Dlg::No, QStringLiteral("&XML")},
                        {Dlg::Cancel, QStringLiteral("&Cancelar")}});
                // Closing the question without an answer counts as a cancel.
                if (resposta == Dlg::ResultCancel || resposta == Dlg::ResultNone)
                    return;
                if (resposta == Dlg::ResultNo)
                    periodo = -1;
            }
        }
        // The left join keeps stored rows whose account is not in the chart; their title, type and
        // group come out null.
        const QString de = QStringLiteral(" FROM CONPLA_TCE_MES M LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO "
                                          "WHERE M.MES = :MES") + condicaoUg;
        sql = QStringLiteral("SELECT ") + Colunas + QStringLiteral(", M.ISF") + de;
        // Only type A accounts enter the totals. The test on P.TIPO also drops rows without a
        // chart entry, since their type is null.
        sqlTotais = QStringLiteral("SELECT SUM(M.SALDO_INICIAL) SALDO_INICIAL, SUM(M.CREDI) CREDI, "
                                   "SUM(M.DEBIT) DEBIT, SUM(M.SALDO_FINAL) SALDO_FINAL") + de
            + QStringLiteral(" AND P.TIPO = 'A'");
        // An empty legend of the same columns.
        sqlLegenda = QStringLiteral("SELECT CAST('' AS VARCHAR(13)) EMPRESA, CAST('' AS VARCHAR(80)) NOME "
                                    "FROM RDB$DATABASE WHERE 1 = 0");
    } else {
        // The same filter goes into rows, totals and legend, so the three always describe the same
        // entities.
        const QString filtro = filtroGrupo(PAINELGRUPOVISIBLE, EDGRUPOTEXT, QStringLiteral("M.UG"));
        // The first half of the UNION gives one row per entity, the second adds a row with UG 0
        // holding their sum. An account with 100 in entity 1 and 50 in entity 2 appears three
        // times: 150 under UG 0, then 100 and 50. ISF is part of the grouping, so an account
        // stored with two ISF values gets two sum rows.
        const QString de = QStringLiteral(" FROM CONPLA_TCE_MES M LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO "
                                          "WHERE M.MES = :MES AND M.UG <> 0") + filtro;
        // The stored consolidated rows (UG 0) are not read: the sums are computed here.
        sql = QStringLiteral("SELECT ") + Colunas + QStringLiteral(", COALESCE(M.ISF, '-') ISF") + de
            + QStringLiteral(" UNION ALL SELECT MAX(M.MES), 0, M.BALCO, SUM(M.SALDO_INICIAL), P.TITCO, SUM(M.CREDI), "
                             "SUM(M.DEBIT), SUM(M.SALDO_FINAL), P.GRUPO, P.TIPO, P.D_C, P.ESPECIFIC, "
                             "COALESCE(M.ISF, '-')")
            + de + QStringLiteral(" GROUP BY M.BALCO, P.TITCO, P.GRUPO, P.TIPO, P.D_C, P.ESPECIFIC, COALESCE(M.ISF, '-')");
        // The totals are summed from the entity rows alone. Taking them from the UNION would count
        // every amount twice, once in its entity and once under UG 0.
        sqlTotais = QStringLiteral("SELECT SUM(M.SALDO_INICIAL) SALDO_INICIAL, SUM(M.CREDI) CREDI, "
                                   "SUM(M.DEBIT) DEBIT, SUM(M.SALDO_FINAL) SALDO_FINAL") + de
            + QStringLiteral(" AND P.TIPO = 'A'");
        // The legend's name is a text of 80: a longer entity name is cut to it, never refused.
        sqlLegenda = QStringLiteral("SELECT DISTINCT LPAD(CAST(M.UG AS VARCHAR(13)), 2, '0') EMPRESA, "
                                    "SUBSTRING(T.NOME FROM 1 FOR 80) NOME, M.UG FROM CONPLA_TCE_MES M "
                                    "LEFT JOIN TABEMPRESA T ON T.EMPRESA = M.UG WHERE M.MES = :MES AND M.UG <> 0")
            + filtro + QStringLiteral(" ORDER BY 3");
    }
    // The period goes in only now, because it may have become -1 above. The text and its
    // parameters are kept so that FiltraBalancete can run the same query again.
    params.insert(QStringLiteral("MES"), periodo);
    m_sqlVisao = sql;
    m_paramsVisao = params;

    cdsLegenda->setCommandText(sqlLegenda);
    cdsLegenda->setParam(QStringLiteral("MES"), periodo);
    cdsLegenda->open();
    cdsbalancete->setCommandText(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        cdsbalancete->setParam(it.key(), it.value());
    cdsbalancete->open();
    // Ordering by account and then entity puts the UG 0 sum ahead of the entities it adds up.
    cdsbalancete->setIndexFieldNames(QStringLiteral("BALCO;UG"));
    cdsbalancete->first();
    cds_saldos->setCommandText(sqlTotais);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        cds_saldos->setParam(it.key(), it.value());
    cds_saldos->open();
    // The month stored is the one asked for, not the period read: an opening taken from period -1
    // still answers to index 0, which is what callers compare. The entity is kept only for the
    // single kind, the group only for the others.
    m_visao = { true, RzMesITEMINDEX, COMBOTIPOITEMINDEX,
        COMBOTIPOITEMINDEX == Isolado ? codigoVisao(ENTIDADE) : QString(),
        COMBOTIPOITEMINDEX != Isolado && PAINELGRUPOVISIBLE ? codigoVisao(EDGRUPOTEXT) : QString() };
    // Sent after m_visao is filled, so a receiver that asks VisaoConfere gets the answer for the
    // new view.
    Q_EMIT visaoMudou();

    if (!cdsbalancete->isEmpty() && panelEntidadeVisible)
        FUltimaUGVisualizada = ENTIDADE.trimmed();
    // An empty result stays open as a view, but the inconsistency check is skipped.
    if (cdsbalancete->isEmpty()) {
        MensagemDlg(QStringLiteral("Clique em recalcular! Pois nada foi encontrado para o mês escolhido!"),
            Dlg::Information, Dlg::Ok);
        return;
    }
    // The check is an optional callback. Its message needs both a true answer and lines in memo1,
    // which it fills for the caller.
    if (Inconsistencias
        && Inconsistencias(ENTIDADE, panelEntidadeVisible, RzMesITEMINDEX, COMBOTIPOITEMINDEX, memo1, AnaliseOrigemExtra)
        && !memo1.isEmpty())
        MensagemDlg(QStringLiteral("Algumas inconsistências precisam ser corrigidas!"), Dlg::Information, Dlg::Ok);
}

// Brings the module back to the state without a view: all sets closed, the stored query, entity
// and choices forgotten, and the change announced last.
void TDmBalanceteTRESKA::FechaVisao()
{
    cdsbalancete->close();
    cds_saldos->close();
    cdsLegenda->close();
    // The row filter belongs to the account last scrolled to and must not carry over to the next
    // load.
    cdsCredor->setFiltered(false);
    cdsCredor->close();
    for (ClientDataSet *c : { cdsCredorSaldoInicial, CDSCREDORMOV, CdsCredorSaldo })
        c->close();
    // The error set may not exist yet. If it does, it is emptied by being created anew and stays
    // open for writing.
    if (m_cdsErros) {
        m_cdsErros->close();
        m_cdsErros->createDataSet();
    }
    // Without a view, a filter has nothing to reopen.
    m_sqlVisao.clear();
    m_paramsVisao.clear();
    FUltimaUGVisualizada.clear();
    m_visao = {};
    Q_EMIT visaoMudou();
}

// True only if the open rows are those of the given month, kind and entity or group. The set
// itself must be active too, as the record alone does not prove that rows are there.
bool TDmBalanceteTRESKA::VisaoConfere(const QString &ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
    bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT) const
{
    if (!m_visao.aberta || !cdsbalancete->isActive() || m_visao.mes != RzMesITEMINDEX
        || m_visao.tipo != COMBOTIPOITEMINDEX)
        return false;
    if (COMBOTIPOITEMINDEX == Isolado)
        return m_visao.entidade == codigoVisao(ENTIDADE);
    // A hidden group panel counts as no group, so it equals a visible one left blank.
    return m_visao.grupo == (PAINELGRUPOVISIBLE ? codigoVisao(EDGRUPOTEXT) : QString());
}

// Filters by running the view's query again on the server, not by hiding rows locally. Totals and
// legend keep the figures of the unfiltered view. Without an open view there is no query to repeat
// and the call does nothing.
void TDmBalanceteTRESKA::FiltraBalancete(const QString &filtro)
{
    if (m_sqlVisao.isEmpty() || !m_visao.aberta)
        return;
    cdsbalancete->close();
    // The query becomes a derived table, so the filter uses bare column names such as UG or BALCO
    // and also reaches the summed rows. The filter must begin with a space, as retorna_filtro
    // returns it, because none follows WHERE here.
    cdsbalancete->setCommandText(filtro.trimmed().isEmpty()
            ? m_sqlVisao
            : QStringLiteral("SELECT * FROM (") + m_sqlVisao + QStringLiteral(") V WHERE") + filtro);
    for (auto it = m_paramsVisao.cbegin(); it != m_paramsVisao.cend(); ++it)
        cdsbalancete->setParam(it.key(), it.value());
    cdsbalancete->open();
    // The order is set again after reopening, so filtered rows sort like the full view.
    cdsbalancete->setIndexFieldNames(QStringLiteral("BALCO;UG"));
    cdsbalancete->first();
}

// Collects the conditions that apply and joins them with AND, ready for FiltraBalancete. TIPO 2
// without entities and natureza "P" gives " (UG=0) AND (BALCO LIKE '1%' OR BALCO LIKE '2%')". With
// no condition the result is empty, which brings back the whole view.
QString TDmBalanceteTRESKA::retorna_filtro(int TIPO, bool MOSTRAENTIDADES, const QString &GRUPOUG,
    const QString &UG, const QString &conta, const QString &natureza, const QString &isf)
{
    QStringList condicoes;
    // UG 0 is let through beside the group's entities; otherwise the sum rows would vanish from
    // the filtered view.
    const auto grupo = [&]() {
        QString descricao, filtro;
        RetornaFiltroGrupo(QStringLiteral("UG"), NumeroEntidade(GRUPOUG), descricao, filtro);
        return QStringLiteral("(") + filtro + QStringLiteral(" or UG=0)");
    };
    switch (TIPO) {
    case 0:
        if (!UG.trimmed().isEmpty())
            condicoes << QStringLiteral("(UG=") + QString::number(NumeroEntidade(UG)) + QLatin1Char(')');
        break;
    case 1:
        if (!GRUPOUG.trimmed().isEmpty())
            condicoes << grupo();
        break;
    // Hiding the entities leaves only the sum rows; showing them narrows to the group, if one is
    // given.
    case 2:
        if (!MOSTRAENTIDADES)
            condicoes << QStringLiteral("(UG=0)");
        else if (!GRUPOUG.trimmed().isEmpty())
            condicoes << grupo();
        break;
    default:
        break;
    }
    if (!conta.trimmed().isEmpty())
        condicoes << FiltroLikeOR(QStringLiteral("BALCO"), PrefixosConta(conta).join(QLatin1Char(';')));
    static const QHash<QChar, QString> classes = {
        {QLatin1Char('P'), QStringLiteral("(BALCO LIKE '1%' OR BALCO LIKE '2%')")},
        {QLatin1Char('V'), QStringLiteral("(BALCO LIKE '3%' OR BALCO LIKE '4%')")},
        {QLatin1Char('O'), QStringLiteral("(BALCO LIKE '5%' OR BALCO LIKE '6%')")},
        {QLatin1Char('C'), QStringLiteral("(BALCO LIKE '7%' OR BALCO LIKE '8%')")},
    };
    // Only the first character counts, in upper case. A letter outside the table adds no
    // condition.
    if (!natureza.isEmpty() && classes.contains(natureza.at(0)))
        condicoes << classes.value(natureza.at(0));
    if (!isf.trimmed().isEmpty())
        condicoes << FiltroLikeOR(QStringLiteral("ISF"), isf);
    // An empty condition would leave two ANDs side by side in the text, so such entries are
    // removed before joining.
    condicoes.removeAll(QString());
    return condicoes.isEmpty() ? QString() : QLatin1Char(' ') + condicoes.join(QStringLiteral(" AND "));
}

// The left join with a null test keeps just the postings whose account is missing from the chart.
// Each posting gives one line, so an account used five times is listed five times. Returns true
// when something was found.
bool TDmBalanceteTRESKA::CONTAS_INEXISTENTES_COM_LANCAMENTO(
    const QString &ENTIDADE, QStringList &memo1, int COMBOTIPOITEMINDEX)
{
    memo1.clear();
    QString sql = QStringLiteral("SELECT C.BALCO, C.SEQUENCIA, C.UG, C.DISCRI FROM CONDIA_TCE C "
                                 "LEFT JOIN CONPLA_TCE P ON P.BALCO = C.BALCO WHERE P.BALCO IS NULL");
    QVariantMap params;
    // The consolidated kind looks at all entities. The other kinds are narrowed to the shared
    // CODTRESKA or to the given entity; a blank entity narrows nothing.
    if (COMBOTIPOITEMINDEX != Consolidado) {
        if (CALCULA_MESMO_CODTRESKA) {
            sql += QStringLiteral(" AND C.UG IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODTRESKA = :COD)");
            params.insert(QStringLiteral("COD"), CODTRESKA);
        } else if (!ENTIDADE.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND C.UG = :UG");
            params.insert(QStringLiteral("UG"), NumeroEntidade(ENTIDADE));
        }
    }
    db::Query q(DM->Conexao, sql + QStringLiteral(" ORDER BY C.SEQUENCIA"));
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next())
        memo1 << QStringLiteral("CONTA N.º ") + q.field(0).asString() + QStringLiteral(" NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º ")
                + q.field(1).asString() + QStringLiteral(" - UG ") + q.field(2).asString() + QStringLiteral(" -")
                + q.field(3).asString();
    return !memo1.isEmpty();
}

// Keeps the current accounts in step with the balance row under the cursor. It acts only while
// detail is on and the set is loaded.
void TDmBalanceteTRESKA::cdsbalanceteAfterScroll()
{
    if (!FILTRAR_DETALHE || !cdsCredor->isActive())
        return;
    // With the balance closed, an empty account and entity -1 are used as a pair meant to match no
    // row.
    const QString balco = cdsbalancete->isActive() ? cdsbalancete->field(QStringLiteral("BALCO")).asString() : QString();
    const int ug = cdsbalancete->isActive() ? cdsbalancete->field(QStringLiteral("UG")).asInt() : -1;
    // Account and entity are captured by value, because the filter is kept by the set and runs
    // after this method has ended.
    cdsCredor->setFilter([balco, ug](const db::Record &r) {
        return r.field(QStringLiteral("BALCO")).asString() == balco && r.field(QStringLiteral("UG")).asInt() == ug;
    });
    cdsCredor->setFiltered(true);
    cdsCredor->first();
}

// Returns an empty name both for text that is not a number, without a query, and for a code that
// TABEMPRESA does not hold.
QString TDmBalanceteTRESKA::NomeEntidade(const QString &entidade)
{
    bool ok = false;
    const int codigo = entidade.trimmed().toInt(&ok);
    if (!ok)
        return {};
    db::Query q(DM->Conexao, QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :E"));
    q.bind(QStringLiteral("E"), codigo);
    q.open();
    return q.eof() ? QString() : q.field(0).asString().trimmed();
}

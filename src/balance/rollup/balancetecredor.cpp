// The current-account detail under the printed balance: creditors, bank accounts, agreements,
// contracts, revenue codes and extra-budget items of the chosen accounts, with the period's sums.
#include "balance/rollup/tdmbalancetetreska.h"

#include "balance/chart/estadostce.h"
#include "balance/rollup/balancete_p.h"
#include "balance/rollup/rotinasconta.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tdm.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QHash>

using namespace balancete;

namespace balancete {

// The values stand in the order creditor, bank, contract, revenue. BA and AM have their own tags
// only from 2016: BA in 2015 falls through to the last line. The lists must not be empty, since
// they end up inside an SQL IN.
TagsCredor TagsDoEstado(const QString &estado, int exercicio)
{
    if (estado == QLatin1String("BA") && exercicio >= 2016)
        return {{6}, {2}, 25, 4};
    if (estado == QLatin1String("RO"))
        return {{6}, {5}, 25, 1};
    if (estado == QLatin1String("AM") && exercicio >= 2016)
        return {{6, 11}, {2, 3}, 13, 4};
    if (estado == QLatin1String("MT"))
        return {{3}, {55}, 16, 43};
    return {{3}, {2}, 25, 4};
}

// Period 2 of 2024 gives 1 to 29 February. January starts on the 2nd, so entries of 1 January
// count as opening balance and not as movement.
QPair<QDate, QDate> PeriodoMensal(int mes, int ano)
{
    // Negative indexes are taken like period 0, which is 1 January alone.
    if (mes <= 0)
        return {QDate(ano, 1, 1), QDate(ano, 1, 1)};
    const QDate inicio = mes == 1 ? QDate(ano, 1, 2) : QDate(ano, mes, 1);
    return {inicio, QDate(ano, mes, UltimoDiaMes(mes, ano))};
}

namespace {

// A text piece that never turns the whole concatenation null.
QString t(const QString &expr, int tamanho = 200)
{
    // In SQL one null operand makes the whole || chain null, so a single missing name would blank
    // the text of the current account.
    return QStringLiteral("COALESCE(CAST(%1 AS VARCHAR(%2)), '')").arg(expr).arg(tamanho);
}

// {22, 23} becomes C.TAG IN (22,23).
QString lista(const QList<int> &tags)
{
    QStringList s;
    for (int tag : tags)
        s << QString::number(tag);
    return QStringLiteral("C.TAG IN (") + s.join(QLatin1Char(',')) + QLatin1Char(')');
}

// One branch of the union MontaSqlCredor builds: the text that identifies the current account, the
// join this text needs and the tags it covers. The ledger is C in each branch; F, D and E exist
// only where juncao brings them in.
struct Parte
{
    QString corrente;
    // These are left joins, so an entry without a register row still counts, with the missing
    // pieces of its text empty.
    QString juncao;
    QString tags;
};

// The ledger's own value wins and the supplier register fills the gap. An expression with F works
// only together with JuncaoFornecedor.
const QString Codigo = QStringLiteral("COALESCE(C.CODIF, F.CODIF)");
const QString Tipo = QStringLiteral("COALESCE(C.FORN_TIPO, F.TRESKA_TIPO)");
const QString Ident = QStringLiteral("COALESCE(C.FORN_IDENT, F.TRESKA_NUMERO)");
const QString JuncaoFornecedor
    = QStringLiteral(" LEFT JOIN DESFOR F ON F.TRESKA_TIPO = C.FORN_TIPO AND F.TRESKA_NUMERO = C.FORN_IDENT");

// Builds the branches for creditors, banks, agreements, contracts, revenue and extra-budget items.
// Their tags must not overlap: an entry matched by two branches would be added in both, under two
// different texts.
QList<Parte> partes(const QString &estado, int exercicio)
{
    const TagsCredor tags = TagsDoEstado(estado, exercicio);
    const bool ba = estado == QLatin1String("BA");
    const QString fornecedor = t(Tipo) + QStringLiteral(" || ' ' || ") + t(Ident) + QStringLiteral(" || ' ' || ")
        + t(QStringLiteral("F.NOME"));
    QList<Parte> p;

    // For BA the text starts with the account and the code padded to six digits, so code 42
    // becomes 000042. Elsewhere the name comes first.
    p << Parte{ba ? t(QStringLiteral("C.BALCO")) + QStringLiteral(" || LPAD(") + t(Codigo) + QStringLiteral(", 6, '0') || '  ' || ")
                     + t(QStringLiteral("F.NOME")) + QStringLiteral(" || ' TP:' || ") + t(Tipo) + QStringLiteral(" || ' ' || ")
                     + t(Ident)
                  : t(QStringLiteral("F.NOME")) + QStringLiteral(" || ' COD:' || ") + t(Codigo) + QStringLiteral(" || ' TP:' || ")
                     + t(Tipo) + QStringLiteral(" || ' ' || ") + t(Ident),
        JuncaoFornecedor, lista(tags.credor)};

    // In these states the bank data are read from the ledger entry itself. PI does so in 2016
    // only.
    const bool razao = QStringList{QStringLiteral("PE"), QStringLiteral("RR"), QStringLiteral("PB"), QStringLiteral("SP")}
                           .contains(estado)
        || (estado == QLatin1String("PI") && exercicio == 2016);
    Parte banco;
    banco.tags = lista(tags.banco);
    if (ba) {
        // The last six characters of UG and sequence number joined: UG 12 with 4567 gives 124567,
        // and longer results lose characters on the left.
        banco.corrente = t(QStringLiteral("C.BALCO")) + QStringLiteral(" || RIGHT(") + t(QStringLiteral("C.UG"))
            + QStringLiteral(" || ") + t(QStringLiteral("D.SEQUENCIAL")) + QStringLiteral(", 6) || '  ' || ")
            + t(QStringLiteral("D.NOME_COMPLETO")) + QStringLiteral(" || ' BANCO:' || ") + t(QStringLiteral("D.BANCO"))
            + QStringLiteral(" || ' AG:' || ") + t(QStringLiteral("D.AGENCIA")) + QStringLiteral(" || ' CONTA:' || ")
            + t(QStringLiteral("D.CONTAC"));
    } else if (razao) {
        banco.corrente = QStringLiteral("'BANCO:' || ") + t(QStringLiteral("C.BANCO")) + QStringLiteral(" || ' AG:' || ")
            + t(QStringLiteral("C.AGENCIA")) + QStringLiteral(" || '-' || ") + t(QStringLiteral("C.DVAGENCIA"))
            + QStringLiteral(" || ' CONTA:' || ") + t(QStringLiteral("C.CONTA_XML")) + QStringLiteral(" || '-' || ")
            + t(QStringLiteral("C.DVCONTA_XML"));
    } else {
        banco.corrente = QStringLiteral("'BANCO:' || ") + t(QStringLiteral("D.BANCO")) + QStringLiteral(" || ' AG:' || ")
            + t(QStringLiteral("D.AGENCIA")) + QStringLiteral(" || ' CONTA:' || ") + t(QStringLiteral("D.CONTAC"))
            + QStringLiteral(" || ' (' || ") + t(QStringLiteral("COALESCE(D.NOME_COMPLETO, D.RECUR)"))
            + QStringLiteral(" || ')'");
    }
    // Only the texts that use D need the account register. For PI the subselect settles on one
    // spelling, so an entry that matches several does not pair with a register row for each.
    if (!razao) {
        // PI from 2017 writes the account in the ledger in several ways: the first that DESCON knows.
        banco.juncao = estado == QLatin1String("PI") && exercicio >= 2017
            ? QStringLiteral(" LEFT JOIN DESCON D ON D.CONTA = (SELECT FIRST 1 D2.CONTA FROM DESCON D2 WHERE D2.CONTA IN "
                             "(C.CONTA, C.CONTA_XML || C.DVCONTA_XML, C.CONTA_XML || '-' || C.DVCONTA_XML, "
                             "C.CONTA_XML || '.' || C.DVCONTA_XML) ORDER BY CASE WHEN D2.CONTA = C.CONTA THEN 1 "
                             "WHEN D2.CONTA = C.CONTA_XML || C.DVCONTA_XML THEN 2 "
                             "WHEN D2.CONTA = C.CONTA_XML || '-' || C.DVCONTA_XML THEN 3 ELSE 4 END)")
            : QStringLiteral(" LEFT JOIN DESCON D ON D.CONTA = C.CONTA");
    }
    p << banco;

    p << Parte{QStringLiteral("'CONVENIO:' || ") + t(QStringLiteral("C.NUMCONV")) + QStringLiteral(" || ' ' || ")
                   + t(QStringLiteral("C.ANO_CONV")) + QStringLiteral(" || ' DATA:' || ") + t(QStringLiteral("C.DATA_XML"))
                   + QStringLiteral(" || ' CREDOR/FORNEC:' || ") + fornecedor,
        JuncaoFornecedor, lista({22, 23})};
    p << Parte{QStringLiteral("'CONTRATO:' || ") + t(QStringLiteral("C.NUMCONTRATO")) + QStringLiteral(" || ' ' || ")
                   + t(QStringLiteral("C.ANO_CONTRATO")) + QStringLiteral(" || ' CREDOR/FORNEC:' || ") + fornecedor,
        JuncaoFornecedor, lista({tags.contrato})};
    // The name comes from a subselect and not from a join, because several longer codes can share
    // the first eight digits and a join would repeat the entry for each. 1.1.1.2.02.00.99 is
    // compared as 11120200.
    p << Parte{t(QStringLiteral("C.CODRE")) + QStringLiteral(" || '  ' || ")
                   + t(QStringLiteral("(SELECT FIRST 1 R.NOMRE FROM RECTAB R WHERE "
                                      "SUBSTRING(REPLACE(R.CODRE, '.', '') FROM 1 FOR 8) = C.CODRE)")),
        QString(), lista({tags.receita})};
    // Item numbers are looked up within the entity, so both UG and item must match.
    p << Parte{ba ? t(QStringLiteral("E.BALCO_TCE")) + QStringLiteral(" || RIGHT(") + t(QStringLiteral("C.UG"))
                        + QStringLiteral(" || ") + t(QStringLiteral("E.EXTRA")) + QStringLiteral(", 6) || '  ' || ")
                        + t(QStringLiteral("E.DESCRICAO"))
                  : t(QStringLiteral("E.EXTRA")) + QStringLiteral(" || ' ' || ") + t(QStringLiteral("E.DESCRICAO")),
        QStringLiteral(" LEFT JOIN EXTRA E ON E.EMPRESA = C.UG AND E.EXTRA = C.FICHA_DES"), lista({99})};
    return p;
}

} // namespace

// Only builds text. The scope, the UG expression and the kind condition go into the SQL as they
// are, so callers build them from fixed text and numbers and leave typed values to bound
// parameters.
SqlsCredor MontaSqlCredor(const QString &estado, int exercicio, const QString &ug, const QString &escopo,
    const QString &ie, bool detalha, int prefixosConta)
{
    // The impossible condition keeps the statements valid with the same columns, so the caller
    // loads empty sets without a special case.
    const QString condicaoIe = detalha ? ie : QStringLiteral("C.IE < 0");
    QStringList prefixos;
    // Three prefixes give :CONTA, :CONTA1 and :CONTA2. CARREGA_SQL_CREDOR numbers its parameters
    // the same way and both must change together.
    for (int i = 0; i < prefixosConta; ++i)
        prefixos << QStringLiteral("C.BALCO STARTING WITH :CONTA") + (i ? QString::number(i) : QString());
    // Without the parentheses the OR would break out of the AND chain and let in entries of other
    // scopes and dates.
    const QString conta = prefixos.isEmpty()
        ? QString()
        : QStringLiteral(" AND (") + prefixos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    // One SELECT for each part, with the same columns and casts so that the branches can be
    // united. The inner join with BALANCETE_DETALHA limits the detail to the accounts listed
    // there; ISF comes from the entry, then from the chart, then is '-'.
    const auto uniao = [&](const QString &valor, const QString &datas) {
        QStringList s;
        for (const Parte &p : partes(estado, exercicio))
            s << QStringLiteral("SELECT C.BALCO, CAST(") + ug + QStringLiteral(" AS INTEGER) UG, "
                                 "CAST(COALESCE(C.ISF, P.IDENTIFICADOR_SUP_FINAN, '-') AS VARCHAR(1)) ISF, "
                                 "CAST(SUBSTRING(")
                    + p.corrente + QStringLiteral(" FROM 1 FOR 500) AS VARCHAR(500)) CORRENTE")
                    + (valor.isEmpty() ? QString() : QStringLiteral(", ") + valor)
                    + QStringLiteral(" FROM CONDIA_TCE C INNER JOIN CONPLA_TCE P ON P.BALCO = C.BALCO "
                                     "INNER JOIN BALANCETE_DETALHA BD ON BD.BALCO = C.BALCO")
                    + p.juncao + QStringLiteral(" WHERE ") + p.tags + QStringLiteral(" AND ") + condicaoIe + datas
                    + escopo + conta;
        return s;
    };
    // UNION ALL matters here: two equal postings of 50.00 to one current account must add up to
    // 100.00, and a plain UNION would merge them into one.
    const auto soma = [&](const QString &colunas, const QString &valor, const QString &datas) {
        return QStringLiteral("SELECT BALCO, UG, ISF, CORRENTE, ") + colunas + QStringLiteral(" FROM (")
            + uniao(valor, datas).join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") X GROUP BY BALCO, UG, ISF, CORRENTE");
    };
    SqlsCredor s;
    // Here the plain UNION is wanted, as it leaves each current account once however many entries
    // it has.
    s.lista = uniao(QString(), QStringLiteral(" AND C.DATAE <= :E")).join(QStringLiteral(" UNION "));
    // Debit minus credit, so creditor balances are negative. The opening sum stops before :S, the
    // movement includes both :S and :E and the closing sum runs to :E, so the three agree: 100
    // opening, 30 debited and 10 credited close at 120.
    s.inicial = soma(QStringLiteral("CAST(SUM(V) AS NUMERIC(18,2)) SALDO_INICIAL"), QStringLiteral("C.DEBIT - C.CREDI V"),
        QStringLiteral(" AND C.DATAE < :S"));
    s.movimento = soma(QStringLiteral("CAST(SUM(CR) AS NUMERIC(18,2)) CREDI, CAST(SUM(DB) AS NUMERIC(18,2)) DEBIT"),
        QStringLiteral("C.CREDI CR, C.DEBIT DB"), QStringLiteral(" AND C.DATAE BETWEEN :S AND :E"));
    s.saldo = soma(QStringLiteral("CAST(SUM(V) AS NUMERIC(18,2)) SALDO_FINAL"), QStringLiteral("C.DEBIT - C.CREDI V"),
        QStringLiteral(" AND C.DATAE <= :E"));
    return s;
}

} // namespace balancete

// Looks for a single matching account and reads no more. The number is compared as text, so 6 is
// tested both with and without its leading zero.
bool TDmBalanceteTRESKA::EXISTE_DETALHE_CC()
{
    db::Query q(DM->Conexao, QStringLiteral(
        "SELECT FIRST 1 1 FROM CONPLA_TCE WHERE ESPECIFIC STARTING WITH '(3)' OR ESPECIFIC STARTING WITH '(06)' "
        "OR ESPECIFIC STARTING WITH '(6)' OR ESPECIFIC STARTING WITH '(02)'"));
    q.open();
    return !q.eof();
}

// Fills cdsCredor in stages: dates and entry kinds from the period, the scope from the kind of
// balance, the three sums, then the list that takes its amounts from them.
// CALCULA_MESMO_CODTRESKA, CODTRESKA and FILTRAR_DETALHE must be set before the call.
void TDmBalanceteTRESKA::CARREGA_SQL_CREDOR(const QString &ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
    bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT, const QString &EDFILTRACONTATEXT)
{
    const DadosCliente cliente = LeCliente();
    const int ano = cliente.exercicio;
    QDate inicio, fim;
    // Holds for periods 0 to 13; periods 14 and 15 replace it below.
    QString ie = QStringLiteral("C.IE < 32");
    if (RzMesITEMINDEX <= 12) {
        const auto p = PeriodoMensal(RzMesITEMINDEX, ano);
        inicio = p.first;
        fim = p.second;
    }

    // This expression is both the UG column of the result and a grouping key, so a constant in its
    // place merges entities.
    QString ug = QStringLiteral("C.UG");
    QString escopo;
    QVariantMap params;
    // Entities with the same CODTRESKA are added up under the installation's own entity, because
    // the constant number takes the place of each one's UG.
    if (COMBOTIPOITEMINDEX == Isolado && CALCULA_MESMO_CODTRESKA) {
        escopo = QStringLiteral(" AND C.UG IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODTRESKA = :COD)");
        params.insert(QStringLiteral("COD"), CODTRESKA);
        ug = QString::number(cliente.empresa);
    } else if (COMBOTIPOITEMINDEX == Isolado) {
        escopo = QStringLiteral(" AND C.UG = :UG");
        params.insert(QStringLiteral("UG"), NumeroEntidade(ENTIDADE));
    } else if (COMBOTIPOITEMINDEX == Consolidado) {
        // The constant 0 adds all entities of the scope into one row per current account. A kind
        // that is neither isolated nor consolidated keeps C.UG and no scope, so each entity has
        // its own rows.
        ug = QStringLiteral("0");
        if (PAINELGRUPOVISIBLE && !EDGRUPOTEXT.trimmed().isEmpty()) {
            QString descricao, filtro;
            RetornaFiltroGrupo(QStringLiteral("C.UG"), NumeroEntidade(EDGRUPOTEXT), descricao, filtro);
            // After the message the scope stays empty and the detail covers all entities.
            if (filtro.isEmpty())
                MensagemDlg(MensagemGrupoVazio(), Dlg::Information, Dlg::Ok);
            else
                escopo = QStringLiteral(" AND ") + filtro;
        }
    }

    // Closed before the checks that can return early, so a refused closing period does not leave
    // the detail of an earlier view behind.
    for (ClientDataSet *c : {cdsCredor, cdsCredorSaldoInicial, CDSCREDORMOV, CdsCredorSaldo})
        c->close();
    cdsCredor->setFiltered(false);

    if (RzMesITEMINDEX >= 13) {
        // The whole ledger's first final-closing date decides the closing periods.
        db::Query d(DM->Conexao, QStringLiteral("SELECT FIRST 1 DATAE FROM CONDIA_TCE WHERE IE = 34"));
        d.open();
        const bool temData = !d.eof() && !d.field(0).isNull();
        const QDate data = temData ? d.field(0).asDate() : QDate();
        if (!temData) {
            // The sum without grouping gives one row even for an empty ledger, and COALESCE makes
            // it 0. A difference other than zero ends the call with the message; zero lets it go
            // on with the fallback date.
            db::Query s(DM->Conexao, QStringLiteral("SELECT CAST(COALESCE(SUM(CREDI - DEBIT), 0) AS NUMERIC(14,2)) "
                                                    "FROM CONDIA_TCE WHERE IE <= 32 AND BALCO LIKE '82114%'"));
            s.open();
            if (!s.field(0).asMoney().isZero()) {
                MensagemDlg(RzMesITEMINDEX == 13
                        ? QStringLiteral("Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível calcular o balancete!")
                        : QStringLiteral("Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete!"),
                    Dlg::Information, Dlg::Ok);
                return;
            }
        }
        // A first closing entry on 31 December 2024 gives 1 January 2025, the same day the
        // fallback gives for 2024.
        const QDate seguinte = temData ? data.addDays(1) : QDate(ano + 1, 1, 1);
        if (RzMesITEMINDEX == 13) {
            // Start and end are the same day, so everything earlier counts as opening balance and
            // only that day's entries as movement.
            inicio = fim = seguinte;
        } else if (RzMesITEMINDEX == 14) {
            inicio = fim = seguinte;
            ie = QStringLiteral("C.IE <= 33");
        } else {
            // Period 15 shows the movement of the whole year, so its opening balance holds only
            // what is dated up to 1 January.
            inicio = QDate(ano, 1, 2);
            fim = seguinte;
            ie = QStringLiteral("C.IE <= 34");
            if (temData) {
                db::Query c(DM->Conexao, QStringLiteral("SELECT FIRST 1 VALOR FROM CONPLA_TCE_MES_CONFIG "
                                                        "WHERE UG = :UG AND MES = 15 AND PARAMETRO = 'MES15'"));
                bool ok = false;
                // Text that is no number is bound as -1 here and does not throw, since only the
                // isolated kind insists on a valid entity.
                const int entidade = ENTIDADE.trimmed().toInt(&ok);
                c.bind(QStringLiteral("UG"), ok ? entidade : -1);
                c.open();
                // Only a stored value of 34 keeps the entries up to kind 34. Without a row, or
                // with another value, the period goes back to kinds up to 32.
                if (c.eof() || c.field(0).asString().trimmed() != QLatin1String("34"))
                    ie = QStringLiteral("C.IE <= 32");
            }
        }
    }

    // The prefixes of the grid's filter, so that the detail follows the accounts shown.
    const QStringList prefixos = PrefixosConta(EDFILTRACONTATEXT);
    // The same numbering as in MontaSqlCredor: the first name has no number, the second is CONTA1.
    for (int i = 0; i < prefixos.size(); ++i)
        params.insert(QStringLiteral("CONTA") + (i ? QString::number(i) : QString()), prefixos.at(i));
    const SqlsCredor sqls
        = MontaSqlCredor(cliente.estado, ano, ug, escopo, ie, FILTRAR_DETALHE, int(prefixos.size()));
    params.insert(QStringLiteral("S"), inicio);
    params.insert(QStringLiteral("E"), fim);

    WaitBox aguarde(QStringLiteral("Criando detalhes..."));
    // The statements use different parameters: the opening sum has :S but no :E, the list :E but
    // no :S. Only names found in the text are bound.
    const auto carrega = [&](db::DataSet &destino, const QString &sql) {
        db::Query q(DM->Conexao, sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (sql.contains(QLatin1Char(':') + it.key()))
                q.bind(it.key(), it.value());
        destino.load(q);
    };
    carrega(*cdsCredorSaldoInicial, sqls.inicial);
    carrega(*CDSCREDORMOV, sqls.movimento);
    carrega(*CdsCredorSaldo, sqls.saldo);

    // The list's amounts are looked up in the three sums; a miss stays empty, not zero.
    const auto chave = [](const db::DataSet &d) {
        // The same four columns the sums are grouped by. The separator keeps account 1 of UG 12
        // apart from account 11 of UG 2, which would both read 112.
        return d.field(QStringLiteral("BALCO")).asString() + QLatin1Char(';') + d.field(QStringLiteral("UG")).asString()
            + QLatin1Char(';') + d.field(QStringLiteral("ISF")).asString() + QLatin1Char(';')
            + d.field(QStringLiteral("CORRENTE")).asString();
    };
    const auto indexa = [&](db::DataSet &d, const QStringList &campos) {
        QHash<QString, QVariantList> h;
        for (d.first(); !d.eof(); d.next()) {
            QVariantList v;
            for (const QString &c : campos)
                v << d.value(c);
            // The grouping makes each key unique within a sum, so no insert replaces another row.
            h.insert(chave(d), v);
        }
        return h;
    };
    const auto iniciais = indexa(*cdsCredorSaldoInicial, {QStringLiteral("SALDO_INICIAL")});
    // The order of the names fixes the positions read below: 0 is CREDI, 1 is DEBIT.
    const auto movimentos = indexa(*CDSCREDORMOV, {QStringLiteral("CREDI"), QStringLiteral("DEBIT")});
    const auto finais = indexa(*CdsCredorSaldo, {QStringLiteral("SALDO_FINAL")});

    ClientDataSet listaSet;
    carrega(listaSet, sqls.lista);
    cdsCredor->createDataSet();
    for (listaSet.first(); !listaSet.eof(); listaSet.next()) {
        const QString k = chave(listaSet);
        cdsCredor->append();
        for (const char *c : {"BALCO", "UG", "ISF", "CORRENTE"})
            cdsCredor->setValue(QLatin1String(c), listaSet.value(QLatin1String(c)));
        // A missing key yields an empty list, whose value(0) is an invalid variant. A current
        // account with entries only in earlier months thus has both balances, while CREDI and
        // DEBIT stay empty.
        cdsCredor->setValue(QStringLiteral("SALDO_INICIAL"), iniciais.value(k).value(0));
        cdsCredor->setValue(QStringLiteral("CREDI"), movimentos.value(k).value(0));
        cdsCredor->setValue(QStringLiteral("DEBIT"), movimentos.value(k).value(1));
        cdsCredor->setValue(QStringLiteral("SALDO_FINAL"), finais.value(k).value(0));
        cdsCredor->post();
    }
    // Makes the loaded rows the base state, so they do not count as pending inserts.
    cdsCredor->mergeChangeLog();
    cdsCredor->setIndexFieldNames(QStringLiteral("BALCO;UG;CORRENTE"));
    if (FILTRAR_DETALHE) {
        // Matches only account "0" of UG 0, so the detail of the other accounts stays hidden while
        // this filter is on.
        cdsCredor->setFilter([](const db::Record &r) {
            return r.field(QStringLiteral("BALCO")).asString() == QLatin1String("0") && r.field(QStringLiteral("UG")).asInt() == 0;
        });
        cdsCredor->setFiltered(true);
    }
    cdsCredor->first();
}

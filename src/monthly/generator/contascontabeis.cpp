/*
 * Builds the month's XML of accounting balances from CONPLA_TCE_MES. GeraContasContabeis runs one
 * Balancete object: it sets the start of the period, makes sure the balance is there, checks its
 * totals and then turns each row of one query into an XML entry. The run's choices come from the
 * TdmMensais it is given, which also holds the open rows in cds.QRGERAL. Problems that do not stop
 * the file are gathered in m_problema and passed to the document before it is written. For month
 * 14 the forced codes must be collected before the query text is built, because the query takes
 * them in.
 */
#include "monthly/generator/contascontabeis.h"

#include "monthly/generator/documentomensal.h"
#include "monthly/generator/tabelasdetalhe.h"
#include "monthly/generator/tdmmensais.h"

#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

#include "xmlbinding/ucontascontabeis.h"
#include "shell/trataerrobanco.h"

#include <QFile>
#include <QSet>

#include <stdexcept>

namespace CC = UContasContabeis;

namespace {

const QString Atencao = QStringLiteral("Atenção");

// Firebird takes at most 1500 values in one IN list.
constexpr int MaxValoresIn = 1000;

// Lives for one run and keeps a reference to the TdmMensais, which must outlive it. The steps
// share m_filtro and m_problema, so an object is not meant for a second run.
class Balancete
{
public:
    explicit Balancete(TdmMensais &dm)
        : m_dm(dm)
        , m_m(dm.mes())
    { }

    bool gera();

private:
    db::Connection &conexao() { return DM->Conexao; }
    // Type index 0 is the isolated package of one entity; from 1 on it is the joint package of
    // them all.
    bool conjunto() const { return m_dm.ComboTipoIndex >= 1; }
    // Independent of conjunto: a joint package can also be grouped by court code.
    bool grupo() const { return m_dm.GERA_CODIGO_TRESKA; }

    // The package's scope over a column holding the local entity code.
    QString escopo(const QString &coluna, bool comConjunto) const;
    // Holds the values for the placeholders that escopo writes; the two must change together.
    QVariantMap parametros() const;
    bool existe(const QString &sql, const QVariantMap &p);

    // Months 13 and 14 only. `inicio` is replaced once a closing entry is found; false stops the
    // run after the user was told.
    bool closingMonth(QDate &inicio);
    bool verificaPresenca(const QDate &inicio);
    bool calculadaAqui();
    QString mensagemCalculada(bool recalculou);
    void verificaFechamento();
    void montaFiltro14();
    QString filtroLinhas(QVariantMap &p) const;
    QString consultaLinhas(QVariantMap &p) const;
    void linha(const xmlbind::Ref<CC::TXMLBalanceteContabilGeral_t> &raiz);
    void pararComErro(const QString &mensagem);

    TdmMensais &m_dm;
    const int m_m;
    QString m_ano;
    // Stays empty for the other months, where filtroLinhas does not use it.
    QStringList m_filtro; // month 14: the codes forced into the file, in ascending order
    // Set when the file may still be written but the run must not count as clean.
    bool m_problema = false;
};

QString Balancete::escopo(const QString &coluna, bool comConjunto) const
{
    // The joint package takes every entity. Callers that ask for no condition get an empty text
    // and must then leave out the " AND " too; where the text follows a fixed " AND ",
    // `comConjunto` has to be true.
    if (conjunto())
        return comConjunto ? coluna + QStringLiteral(" <> 0") : QString();
    // Every entity with the run's court code is in scope, not just the run's own.
    if (grupo())
        return coluna
            + QStringLiteral(" IN (SELECT T0.EMPRESA FROM TABEMPRESA T0 WHERE T0.CODTRESKA = :COD)");
    return coluna + QStringLiteral(" = :ENT");
}

QVariantMap Balancete::parametros() const
{
    // MES is always present. A joint run adds nothing more, since its scope has no placeholder.
    QVariantMap p { { QStringLiteral("MES"), m_m } };
    if (!conjunto()) {
        if (grupo())
            p.insert(QStringLiteral("COD"),
                m_dm.CODTRESKA.isEmpty() ? QVariant() : QVariant(m_dm.CODTRESKA.toLongLong()));
        else
            p.insert(QStringLiteral("ENT"), m_dm.ENTIDADE.toInt());
    }
    return p;
}

bool Balancete::existe(const QString &sql, const QVariantMap &p)
{
    // Only the presence of a row matters, so callers select a constant with FIRST 1.
    db::Query q(conexao(), sql);
    q.bindAll(p);
    q.open();
    return !q.eof();
}

void Balancete::pararComErro(const QString &mensagem)
{
    // Tells the user and the log, but does not stop anything itself: the caller still has to
    // return false.
    m_dm.adicionaLinhaMemo(mensagem);
    m_dm.MsgDialog(mensagem, Atencao, TdmMensais::MB_ICONWARNING);
}

bool Balancete::closingMonth(QDate &inicio)
{
    try {
        // Several final closing entries: the latest one starts the period.
        db::Query q(conexao(), QStringLiteral("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE IE = 34"));
        q.open();
        // MAX over no rows gives one row holding NULL, so the NULL test is what catches a missing
        // closing entry.
        if (q.eof() || q.field(0).isNull()) {
            pararComErro(
                QStringLiteral("Não foi encontrado nenhum lançamento de finalização! Portanto não será "
                               "possível calcular o balancete!"));
            return false;
        }
        // The period starts the day after the closing: an entry of 31.12.2024 gives 01.01.2025.
        inicio = q.field(0).asDate().addDays(1);
        db::Query c(conexao(),
            QStringLiteral("SELECT COUNT(SEQUENCIA) FROM CONDIA_TCE WHERE IE = 34 AND "
                           "EVENTO = '4.0.0.2'"));
        c.open();
        // A single closing entry with this event is enough to stop the file: the closing has to be
        // done again first, and the log explains how.
        if (c.field(0).asInt64() > 0) {
            const QString tracos(74, QLatin1Char('-'));
            m_dm.adicionaLinhaMemo(tracos);
            m_dm.adicionaLinhaMemo(
                QStringLiteral("ATENÇÃO: DEVIDO ALGUNS AJUSTES FEITOS PELO TCE-SP NOS BALANCETES DE "
                               "FINALIZAÇÃO "));
            m_dm.adicionaLinhaMemo(
                QStringLiteral("         OS LANÇAMENTOS DE FINALIZAÇÃO DEVEM SER EFETUADOS NOVAMENTE"));
            m_dm.adicionaLinhaMemo(
                QStringLiteral("SOLUÇÃO: FINALIZE O DIÁRIO E RECALCULE O BALANCETE DE VERIFICAÇÃO "
                               "NOVAMENTE"));
            m_dm.adicionaLinhaMemo(
                QStringLiteral("         CASO ESSA MENSAGEM NÃO DESAPARECER APÓS A FINALIZAÇÃO DO DIÁRIO E "
                               "RECALCULO DO BALANCETE DE "
                               "VERIFICAÇÃO SERÁ NECESSÁRIO ATUALIZAR O VORDEX E FINALIZAR NOVAMENTE"));
            m_dm.adicionaLinhaMemo(tracos);
            m_dm.ControlaAba(1);
            return false;
        }
    } catch (const std::exception &e) {
        const QString texto = TextoErroUsuario(e);
        // Shown as the suite does, and logged so that the run cannot report success.
        m_dm.MsgDialog(QStringLiteral("O seguinte erro ocorreu:") + texto, QString(), 0);
        m_dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + texto);
        return false;
    }
    return true;
}

// Step 7: the month's balance is there (or recalculated), and in the joint package every entity's.
bool Balancete::verificaPresenca(const QDate &inicio)
{
    // In the joint package this scope covers all entities, so temLinhas is true as soon as one of
    // them has rows. Which ones lack theirs is found further down.
    const QString onde = escopo(QStringLiteral("M.UG"), true);
    const bool temLinhas = existe(QStringLiteral("SELECT FIRST 1 1 FROM CONPLA_TCE_MES M WHERE M.MES = :MES")
            + (onde.isEmpty() ? QString() : QStringLiteral(" AND ") + onde),
        parametros());
    // A joint run still recalculates with kind 0, the isolated balance of its own entity; the
    // other entities' rows come from imported files.
    const int tipoCalculo = conjunto() ? 0 : m_dm.ComboTipoIndex;
    const QString q = QuebraLinha();
    const QString continuar = q + QStringLiteral("Deseja continuar mesmo assim?");
    if (temLinhas) {
        const QString pergunta = QStringLiteral("Deseja recalcular o balancete?") + q
            + QStringLiteral("Já foi encontrado um arquivo contendo o calculo do ") + m_dm.ComboTipoText
            + QStringLiteral(" do mês de ") + m_dm.ComboMesText + QStringLiteral("!") + q
            + QStringLiteral("Deseja recalcular antes de gerar o arquivo XML ?");
        // The joint package's own entity is computed here, never imported: without its rows the other
        // entities' rows would make the whole package, so it is recalculated without asking.
        const bool recalcula = (conjunto() && !calculadaAqui())
            || m_dm.PerguntaDialog(
                   pergunta, QStringLiteral("Recalcular Balancete?"), TdmMensais::MB_YESNO_NAO)
                == TdmMensais::IDYES;
        // The missing entities are looked up only after this, so rows the recalculation has just
        // written are taken into account.
        if (recalcula)
            m_dm.abreFormBalancete(m_m, tipoCalculo, m_dm.ENTIDADE);
        if (!conjunto())
            return true;
        // Lists the entities that should have a balance and do not: TIPO other than 1 (NULL counts
        // as 0), not ended before the period starts, and with at least one row in the budget,
        // distribution or bank account tables. An entity that has none of these is not asked for.
        db::Query e(conexao(),
            QStringLiteral(
                "SELECT T.EMPRESA, T.NOME, T.CODTRESKA FROM TABEMPRESA T WHERE COALESCE(T.TIPO, 0) <> 1 "
                "AND (T.DATA_EXT IS NULL OR T.DATA_EXT >= :INICIO) AND (EXISTS (SELECT 1 FROM "
                "DESDIS X WHERE X.EMPRESA = "
                "T.EMPRESA) OR EXISTS (SELECT 1 FROM RECDIS X WHERE X.EMPRESA = T.EMPRESA) OR "
                "EXISTS (SELECT 1 FROM "
                "DESORC X WHERE X.EMPRESA = T.EMPRESA) OR EXISTS (SELECT 1 FROM RECORC X WHERE "
                "X.EMPRESA = T.EMPRESA) "
                "OR EXISTS (SELECT 1 FROM DESCON X WHERE X.EMPRESA = T.EMPRESA)) AND NOT EXISTS "
                "(SELECT 1 FROM "
                "CONPLA_TCE_MES M WHERE M.MES = :MES AND (M.UG = T.EMPRESA%1)) ORDER BY T.EMPRESA")
                .arg(grupo() ? QStringLiteral(" OR (T.CODTRESKA = :COD AND M.UG = :CADCLI)") : QString()));
        QVariantMap pe { { QStringLiteral("INICIO"), inicio }, { QStringLiteral("MES"), m_m } };
        // The grouped roll-up keeps the court code's rows under the installation's entity.
        if (grupo()) {
            // Set by hand because parametros gives no COD in a joint run.
            pe.insert(QStringLiteral("COD"),
                m_dm.CODTRESKA.isEmpty() ? QVariant() : QVariant(m_dm.CODTRESKA.toLongLong()));
            pe.insert(QStringLiteral("CADCLI"), DM->CADCLI->FEmpresa);
        }
        e.bindAll(pe);
        bool avisouCalculada = false;
        for (e.open(); !e.eof(); e.next()) {
            QString texto;
            // The run's own entity, and with the court-code grouping its code's entities, are not
            // imported: their balance is the one computed here under the installation's entity.
            const bool daqui = e.field(0).asInt64() == m_dm.ENTIDADE.toLongLong()
                || (grupo() && !e.field(2).isNull()
                    && QString::number(e.field(2).asInt64()) == m_dm.CODTRESKA.trimmed());
            if (daqui) {
                // Several entities can share the run's court code, but their balance is one
                // calculation, so it is reported and asked about once.
                if (avisouCalculada)
                    continue;
                avisouCalculada = true;
                texto = mensagemCalculada(recalcula);
            } else {
                texto = QStringLiteral("Não foi encontrado os Lançamentos da Entidade ")
                    + QString::number(e.field(0).asInt64()) + QLatin1Char('-')
                    + e.field(1).asString().trimmed()
                    + QStringLiteral(" no Balancete, é necessário efetuar a importação do arquivo XML "
                                     "das Contas Contábeis referente ao Mês de ")
                    + m_dm.ComboMesText;
            }
            m_dm.adicionaLinhaMemo(texto + QLatin1Char('.'));
            m_dm.adicionaLinhaMemo(QString());
            // Stays set even when the user chooses to go on, so the file is marked as having a
            // problem.
            m_problema = true;
            // Each missing entity is asked about in turn; any answer but Yes ends the run, and Yes
            // moves to the next one.
            if (m_dm.PerguntaDialog(
                    texto + QStringLiteral("!!!") + continuar, Atencao, TdmMensais::MB_YESNO_NAO)
                != TdmMensais::IDYES)
                return false;
        }
        return true;
    }
    // With no rows at all there is nothing to keep, so the balance form opens without a question.
    m_dm.abreFormBalancete(m_m, tipoCalculo, m_dm.ENTIDADE);
    if (!conjunto())
        return true;
    // The recalculation covers only the run's own entity, so the joint package is still short of
    // the others and the warning is given whatever the form did.
    const QString texto
        = QStringLiteral("Não foi encontrado os Lançamentos das Entidades no Balancete, é necessário "
                         "efetuar a importação do arquivo XML das Contas Contábeis referente ao Mês "
                         "de ")
        + m_dm.ComboMesText;
    m_dm.adicionaLinhaMemo(texto + QLatin1Char('.'));
    m_problema = true;
    return m_dm.PerguntaDialog(texto + QStringLiteral("!!!") + continuar, Atencao, TdmMensais::MB_YESNO_NAO)
        == TdmMensais::IDYES;
}

// Whether the month has rows where this run's recalculation puts them: under the run's entity, or with
// the court-code grouping under the installation's entity.
bool Balancete::calculadaAqui()
{
    // The parameters are made here because in a joint run parametros has no ENT, and this question
    // is about one entity even then.
    QVariantMap p { { QStringLiteral("MES"), m_m }, { QStringLiteral("ENT"), m_dm.ENTIDADE.toInt() } };
    QString onde = QStringLiteral("M.UG = :ENT");
    if (grupo()) {
        onde = QStringLiteral("(M.UG = :ENT OR M.UG = :CADCLI)");
        p.insert(QStringLiteral("CADCLI"), DM->CADCLI->FEmpresa);
    }
    return existe(QStringLiteral("SELECT FIRST 1 1 FROM CONPLA_TCE_MES M WHERE M.MES = :MES AND ") + onde, p);
}

// What is missing when the balance computed here is not there, and how to get it. After this run's
// recalculation gave nothing, answering Sim again would not help: the month's postings must be checked.
QString Balancete::mensagemCalculada(bool recalculou)
{
    // With grouping the rows are kept under the installation's entity, so that is the one the user
    // has to recalculate.
    const int empresa = grupo() ? DM->CADCLI->FEmpresa : m_dm.ENTIDADE.toInt();
    db::Query t(conexao(), QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = :E"));
    t.bind(QStringLiteral("E"), empresa);
    t.open();
    const QString entidade = QString::number(empresa) + QLatin1Char('-')
        + (t.eof() ? QString() : t.field(0).asString().trimmed());
    const QString deQuem = grupo()
        ? QStringLiteral("das Entidades do código TRESKA ") + m_dm.CODTRESKA.trimmed()
            + QStringLiteral(" (calculado na Entidade ") + entidade + QLatin1Char(')')
        : QStringLiteral("da Entidade ") + entidade;
    const QString texto = QStringLiteral("Não foi encontrado o Balancete ") + deQuem
        + QStringLiteral(" referente ao Mês de ") + m_dm.ComboMesText
        + QStringLiteral(": ele é calculado nesta base, não importado");
    // The advice depends on what was already tried: after a recalculation the user is sent to the
    // postings, otherwise to the recalculation itself.
    if (recalculou)
        return texto
            + QStringLiteral(", e o recálculo não o gerou. Confira os lançamentos do mês e recalcule o "
                             "balancete da Entidade ")
            + QString::number(empresa) + QStringLiteral(" em \"Balancete Contábil\"");
    return texto
        + QStringLiteral(". Responda Sim em \"Recalcular Balancete?\" ou gere antes o mês da Entidade ")
        + QString::number(empresa);
}

// Step 8: a closed balance has zero totals over its analytic accounts. The file is still written, but
// the run must not report success over it.
void Balancete::verificaFechamento()
{
    const QString onde = escopo(QStringLiteral("M.UG"), true);
    db::Query q(conexao(),
        QStringLiteral("SELECT CAST(SUM(M.SALDO_INICIAL) AS NUMERIC(18,2)), CAST(SUM(M.CREDI - "
                       "M.DEBIT) AS NUMERIC(18,2)), CAST(SUM(M.SALDO_FINAL) AS NUMERIC(18,2)) "
                       "FROM CONPLA_TCE_MES M JOIN CONPLA_TCE P ON P.BALCO = M.BALCO "
                       "WHERE P.TIPO = 'A' AND M.MES = :MES")
            + (onde.isEmpty() ? QString() : QStringLiteral(" AND ") + onde));
    q.bindAll(parametros());
    q.open();
    // The order follows the three columns of the query: opening balance, credits less debits,
    // closing balance.
    static const char *const mensagens[] = { "O total do Saldo inicial do balancete está diferente de zero! "
                                             "Entre no diário treska, anexos, e confira o "
                                             "balancete!",
        "O total do movimento de crédito não confere com o total de movimento de débito! Entre no diário "
        "treska, "
        "anexos, e confira o balancete!",
        "O total do Saldo Final do balancete está diferente de zero! Entre no diário treska, anexos, e "
        "confira o "
        "balancete!" };
    for (int k = 0; k < 3; ++k) {
        // Only the first total that is not zero is reported. With credits of 500.00 and debits of
        // 480.00 the second column is 20.00 and the second message appears, provided the opening
        // total is zero.
        if (!q.field(k).asMoney().isZero()) {
            const QString mensagem = QString::fromUtf8(mensagens[k]);
            m_dm.MsgDialog(mensagem, QStringLiteral("BALANCETE COM ERROS!!!"), TdmMensais::MB_ICONERROR);
            m_dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + mensagem);
            m_problema = true;
            return;
        }
    }
}

// Step 9 (month 14): every level of an account with a closing detail, and the empty summary accounts
// whose accounts still have a journal balance, go into the file although their line is zero.
void Balancete::montaFiltro14()
{
    QSet<QString> vistos;
    // Codes are trimmed before they are compared, so the same account from two sources goes in
    // once.
    auto adiciona = [&](const QString &codigo) {
        const QString c = codigo.trimmed();
        if (!c.isEmpty() && !vistos.contains(c))
            vistos.insert(c);
    };
    QString entidadeHist;
    // The detail query has month '14' written in it and names no MES, so that value is taken out
    // again below; the scope's own parameter stays.
    QVariantMap p { { QStringLiteral("ANO"), m_ano } };
    if (!conjunto()) {
        entidadeHist = QStringLiteral(" AND ") + escopo(QStringLiteral("H.ENTIDADE_PLAV"), false);
        p.insert(parametros());
        p.remove(QStringLiteral("MES"));
    }
    // Final-closing rows of the detail tables force their accounts' levels into the month-14 file.
    for (const char *tabela : tabelas::Detalhe) {
        QStringList partes;
        // Columns N1 to N7 of the chart hold the account's levels. One SELECT per column turns
        // them into rows, and UNION drops the repeats, so a detail on one account brings in all
        // the levels above it.
        for (int n = 1; n <= 7; ++n)
            partes << QStringLiteral(
                "SELECT P.N%1 FROM CONPLA_TCE P WHERE P.BALCO IN (SELECT H.CONTACONTABIL FROM "
                "%2 H WHERE H.MES = '14' AND H.EXERC = :ANO%3)")
                          .arg(n)
                          .arg(QLatin1String(tabela), entidadeHist);
        db::Query q(conexao(), partes.join(QStringLiteral(" UNION ")));
        q.bindAll(p);
        for (q.open(); !q.eof(); q.next())
            adiciona(q.field(0).asString());
    }

    QVariantMap pm = parametros();
    const QString onde = escopo(QStringLiteral("M.UG"), false);
    // Only summary accounts (TIPO 'S') with all four amounts at zero are looked at; the others
    // enter the file through their own amounts.
    db::Query s(conexao(),
        QStringLiteral("SELECT M.BALCO, M.UG FROM CONPLA_TCE_MES M JOIN CONPLA_TCE P ON P.BALCO = "
                       "M.BALCO WHERE M.MES = :MES AND P.TIPO = 'S' AND COALESCE(M.SALDO_INICIAL, "
                       "0) = 0 AND COALESCE(M.CREDI, 0) = 0 AND COALESCE(M.DEBIT, 0) = 0 AND "
                       "COALESCE(M.SALDO_FINAL, 0) = 0")
            + (onde.isEmpty() ? QString() : QStringLiteral(" AND ") + onde)
            + QStringLiteral(" ORDER BY M.BALCO"));
    s.bindAll(pm);
    // The sum is made per account, so one account with a balance is enough: 10.00 in one and
    // -10.00 in another under the same summary account still count.
    const QString porCodigo = QStringLiteral(
        "SELECT FIRST 1 1 FROM CONDIA_TCE C WHERE C.BALCO STARTING WITH :PREFIXO AND C.UG IN (SELECT "
        "T0.EMPRESA FROM "
        "TABEMPRESA T0 WHERE T0.CODTRESKA = :COD) GROUP BY C.BALCO HAVING CAST(SUM(COALESCE(C.DEBIT, 0) - "
        "COALESCE(C.CREDI, 0)) AS NUMERIC(18,2)) <> 0");
    const QString porEntidade = QStringLiteral(
        "SELECT FIRST 1 1 FROM CONDIA_TCE C WHERE C.BALCO STARTING WITH :PREFIXO AND C.UG = :UG GROUP BY "
        "C.BALCO "
        "HAVING CAST(SUM(COALESCE(C.DEBIT, 0) - COALESCE(C.CREDI, 0)) AS NUMERIC(18,2)) <> 0");
    for (s.open(); !s.eof(); s.next()) {
        const QString balco = s.field(0).asString().trimmed();
        QString prefixo = balco;
        // Cutting the zeros at the end leaves the part shared by the accounts below: "111100000"
        // becomes "1111", which also begins "111110100".
        while (prefixo.endsWith(QLatin1Char('0')))
            prefixo.chop(1);
        // A code made only of zeros leaves an empty prefix, which would match every account, so it
        // is skipped. Codes already collected need no second look.
        if (prefixo.isEmpty() || vistos.contains(balco))
            continue;
        // With grouping the journal is searched over all entities of the court code; otherwise
        // only in the entity that owns the balance row, which in a joint run changes from row to
        // row.
        const bool saldo = grupo()
            ? existe(porCodigo,
                { { QStringLiteral("PREFIXO"), prefixo },
                    { QStringLiteral("COD"),
                        m_dm.CODTRESKA.isEmpty() ? QVariant() : QVariant(m_dm.CODTRESKA.toLongLong()) } })
            : existe(porEntidade,
                { { QStringLiteral("PREFIXO"), prefixo }, { QStringLiteral("UG"), s.field(1).asInt() } });
        if (saldo)
            adiciona(balco);
    }
    // A QSet has no fixed order; sorting makes the parameter list the same from one run to the
    // next.
    m_filtro = QStringList(vistos.begin(), vistos.end());
    m_filtro.sort();
}

QString Balancete::filtroLinhas(QVariantMap &p) const
{
    // The other months send every row of the scope, lines of zeros included.
    if (m_m != 14)
        return QString();
    // A row passes if any of its amounts is not zero. The parenthesis opened here is closed at the
    // end, which keeps the ORs from reaching past the month and entity conditions.
    QString f = QStringLiteral(
        " AND (CAST(M.SALDO_INICIAL AS NUMERIC(18,2)) <> 0 OR CAST(M.CREDI AS NUMERIC(18,2)) "
        "<> 0 OR CAST(M.DEBIT AS NUMERIC(18,2)) <> 0 OR CAST(M.SALDO_FINAL AS NUMERIC(18,2)) "
        "<> 0");
    // The codes are split over several IN lists joined by OR: 2500 codes give F0 to F999, F1000 to
    // F1999 and F2000 to F2499. The number runs on across the lists, so no parameter name repeats.
    for (int inicio = 0; inicio < m_filtro.size(); inicio += MaxValoresIn) {
        QStringList nomes;
        for (int k = inicio; k < qMin<int>(m_filtro.size(), inicio + MaxValoresIn); ++k) {
            const QString nome = QStringLiteral("F%1").arg(k);
            nomes << QLatin1Char(':') + nome;
            p.insert(nome, m_filtro.at(k));
        }
        f += QStringLiteral(" OR M.BALCO IN (") + nomes.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return f + QLatin1Char(')');
}

// Step 10. A chart row missing for a balance row must not lose the line: the chart is joined outer.
QString Balancete::consultaLinhas(QVariantMap &p) const
{
    // `p` is filled afresh: first the scope's values, then the code parameters that filtroLinhas
    // adds.
    p = parametros();
    const QString filtro = filtroLinhas(p);
    // The text ends in " AND ", so a condition must follow; escopo is therefore asked with
    // comConjunto true, which never gives an empty text.
    const QString origem
        = QStringLiteral(" FROM CONPLA_TCE_MES M LEFT JOIN CONPLA_TCE P ON P.BALCO = M.BALCO "
                         "LEFT JOIN TABEMPRESA T ON T.EMPRESA = M.UG WHERE M.MES = :MES AND ");
    const QString somas
        = QStringLiteral("SUM(M.SALDO_INICIAL) AS SALDO_INICIAL, SUM(M.CREDI) AS CREDI, "
                         "SUM(M.DEBIT) AS DEBIT, SUM(M.SALDO_FINAL) AS SALDO_FINAL, P.D_C, P.TITCO");
    const QString simples
        = QStringLiteral("M.SALDO_INICIAL, M.CREDI, M.DEBIT, M.SALDO_FINAL, P.D_C, P.TITCO");
    const QString onde = escopo(QStringLiteral("M.UG"), true) + filtro;
    if (!conjunto()) {
        // Entities that share a court code are added up into one line per account; without
        // grouping each balance row is a line of its own.
        if (grupo())
            return QStringLiteral("SELECT M.BALCO, T.CODTRESKA, ") + somas + origem + onde
                + QStringLiteral(" GROUP BY M.MES, T.CODTRESKA, M.BALCO, P.D_C, P.TITCO ORDER BY 1, 2");
        return QStringLiteral("SELECT M.BALCO, T.CODTRESKA, ") + simples + origem + onde
            + QStringLiteral(" ORDER BY 1, 2");
    }
    // The joint package has the lines of each entity and then a total per account under code 0. If
    // codes 10 and 20 hold 100.00 and 50.00 on one account, its lines are 0 with 150.00, 10 with
    // 100.00 and 20 with 50.00.
    const QString entidades = grupo()
        ? QStringLiteral("SELECT M.BALCO, T.CODTRESKA, ") + somas + origem + onde
            + QStringLiteral(" GROUP BY M.MES, T.CODTRESKA, M.BALCO, P.D_C, P.TITCO")
        : QStringLiteral("SELECT M.BALCO, T.CODTRESKA, ") + simples + origem + onde;
    // ORDER BY goes by column position and applies to the whole union, so each account's total
    // comes just before its entity lines. UNION ALL keeps a total that equals an entity's line.
    return entidades + QStringLiteral(" UNION ALL SELECT M.BALCO, CAST(0 AS INTEGER), ") + somas + origem
        + onde + QStringLiteral(" GROUP BY M.MES, M.BALCO, P.D_C, P.TITCO ORDER BY 1, 2");
}

void Balancete::linha(const xmlbind::Ref<CC::TXMLBalanceteContabilGeral_t> &raiz)
{
    // Reads the current row only; the loop in gera moves through the data set.
    const ClientDataSet &r = *m_dm.cds.QRGERAL;
    const QString balco = r.field(QStringLiteral("BALCO")).asString().trimmed();
    const QString dc = r.field(QStringLiteral("D_C")).asString().trimmed();
    const db::Money inicial = r.field(QStringLiteral("SALDO_INICIAL")).asMoney();
    const db::Money credito = r.field(QStringLiteral("CREDI")).asMoney();
    const db::Money debito = r.field(QStringLiteral("DEBIT")).asMoney();
    // The closing balance is worked out from the other three amounts, so the entry always adds up.
    // Debit is positive: 100.00 + 50.00 - 180.00 gives -30.00, written as "30.00" with nature "C".
    const db::Money final_ = inicial + debito - credito;

    auto mov = raiz->Get_MovimentoMensal()->Add();
    auto codigo
        = xmlbind::interfaceCast<CC::TXMLCodigoContabil_t>(mov->AddChild(QStringLiteral("CodigoContabil")));
    codigo->Set_ContaContabil(balco);
    // The court code, not the local entity number; 0 marks the joint total.
    codigo->Set_EntidadeCtb(r.field(QStringLiteral("CODTRESKA")).asInt());
    auto valores = xmlbind::interfaceCast<CC::TXMLMovimentoContabil_t>(
        mov->AddChild(QStringLiteral("MovimentoContabil")));
    // Balances are written without a sign, because the nature beside them says which side they are
    // on.
    valores->Set_SaldoInicial(inicial.abs().toString(2));
    valores->Set_NatInicial(NaturezaSaldo(inicial, dc, balco));
    valores->Set_MovimentoCredito(credito.toString(2));
    valores->Set_MovimentoDebito(debito.toString(2));
    valores->Set_SaldoFinal(final_.abs().toString(2));
    valores->Set_NatFinal(NaturezaSaldo(final_, dc, balco));
}

bool Balancete::gera()
{
    // The entity row must be open before its exercise year is read.
    DM->CADCLI->Abre();
    m_ano = DM->CADCLI->parametro(QStringLiteral("MEXER")).toString().trimmed();
    if (m_dm.ComboMesText.isEmpty()) {
        pararComErro(QStringLiteral("Informe o mês de referência!"));
        return false;
    }
    // The start date decides which ended entities are still expected in a joint package. For month
    // 1 it is 2 January, so an entity whose DATA_EXT is 1 January is not asked for; 13 and 14 take
    // the date from closingMonth instead.
    QDate inicio(m_ano.toInt(), qBound(1, m_m, 12), m_m == 1 ? 2 : 1);
    if (m_m == 13 || m_m == 14) {
        if (!closingMonth(inicio))
            return false;
    }

    // The month's file under the names of earlier versions goes with the batch that puts the new one
    // in place: a run that fails or is not committed leaves it.
    const auto removeAntigos = [&] {
        for (const QString &antigo : { m_dm.ComboTipoText + QStringLiteral("_CONTASCONTABEIS_")
                     + m_dm.ANOSCHEMA + QStringLiteral("_A_") + m_dm.ComboMesText + QStringLiteral(".XML"),
                 m_dm.ComboTipoText + QLatin1Char('_') + m_dm.ANOSCHEMA + QLatin1Char('_') + m_dm.ComboMesText
                     + QStringLiteral("_CONTA-CONTABIL_A.XML") }) {
            const QString caminho = m_dm.ArquivoSaida(antigo);
            if (QFile::exists(caminho))
                RemoveArquivoGerado(caminho);
        }
    };

    const QString arquivo = ArquivoContasContabeis(m_dm);
    m_dm.alteraLabel(arquivo);
    m_dm.processaMensagens();
    m_dm.atualizaProgressBar(m_dm.tela.Progresso, 0, 1, false, false);
    try {
        // The run keeps the general schema name even for months 13 and 14; only the local
        // `esquema` changes for them.
        m_dm.SCHEMA_CONTACONT
            = QStringLiteral("TRESKA_CONTASCONTABEIS_") + m_dm.ANOSCHEMA + QStringLiteral("_A");
        QString esquema = m_dm.SCHEMA_CONTACONT;
        QString sufixo = QStringLiteral("-CONTA-CONTABIL");
        QString chave;
        // The closing months have their own schema, document type and key. Month 13 gives
        // "TRESKA_CONTASCONTABEIS_13_" before the year, the type ending
        // "-ENCERRAMENTO-13-CONTA-CONTABIL" and the key "_13".
        if (m_m == 13 || m_m == 14) {
            const QString n = QString::number(m_m);
            esquema = QStringLiteral("TRESKA_CONTASCONTABEIS_") + n + QLatin1Char('_') + m_dm.ANOSCHEMA
                + QStringLiteral("_A");
            sufixo = QStringLiteral("-ENCERRAMENTO-") + n + QStringLiteral("-CONTA-CONTABIL");
            chave = QLatin1Char('_') + n;
        }
        DefinicaoDocumento def;
        def.arquivo = arquivo;
        def.raiz = QStringLiteral("BalanceteContabilGeral");
        def.caminho = QStringLiteral("dadoscontabeis");
        def.prefixos = { { QStringLiteral("aux"), DocumentoMensal::Namespace(QStringLiteral("auxiliar")) },
            { QStringLiteral("cadc"), DocumentoMensal::Namespace(QStringLiteral("cadcontabeis")) } };
        def.pastaEsquema = QStringLiteral("../dadoscontabeis/");
        def.esquema = esquema;
        def.tipoDocumento = m_dm.ComboTipoText + sufixo;
        def.chave = chave;
        def.confereEntidade = true;
        DocumentoMensal documento(m_dm, def);
        auto raiz = documento.cria<CC::TXMLBalanceteContabilGeral_t>();
        if (!raiz)
            return false;
        documento.descritor(raiz);
        if (!m_dm.CONTINUA())
            return false;

        // This comes before the checks and the query because it may recalculate the balance, and
        // they must see the new rows.
        if (!verificaPresenca(inicio))
            return false;
        verificaFechamento();
        if (m_m == 14)
            montaFiltro14();

        QVariantMap p;
        const QString consulta = consultaLinhas(p);
        m_dm.sql(QStringLiteral("ContaContabil"), consulta, p);
        ClientDataSet *r = m_dm.cds.QRGERAL;
        // A query that failed leaves the data set missing or closed; going on would write a file
        // without lines.
        if (!r || !r->isActive())
            return false; // sql logged the error
        for (r->first(); !r->eof(); r->next()) {
            // Lets the window handle its events, so a cancel by the user can reach the CONTINUA
            // test of the same pass.
            m_dm.processaMensagens();
            // A cancelled file would be short of lines: nothing is saved.
            if (!m_dm.CONTINUA())
                return false;
            linha(raiz);
            m_dm.atualizaProgressBar(m_dm.tela.Progresso, r->recNo(), -1, false, false);
        }
        r->close();
        // The mark is set before writing, so that grava already works with it.
        if (m_problema)
            documento.marcaProblema();
        if (!documento.grava())
            return false;
        // Reached only after grava succeeded, so the older files stay when the new one could not
        // be written.
        removeAntigos();
        m_dm.GravaLogPCASPArquivo(documento.caminhoArquivo(), m_dm.MM(), QStringLiteral("XML_CONTABIL"));
        // True means the file was written, even when it was marked with a problem.
        return true;
    } catch (const FileCreateError &) {
        // A file the disk refused is the run's to tell, in its end box.
        throw;
    } catch (const std::exception &e) {
        // Other errors end here: the document's status, the log and the user are all told, and the
        // run gets false instead of an exception.
        const QString texto = TextoErroUsuario(e);
        m_dm.alteraStatusXML(TdmMensais::StatusProblema);
        m_dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + texto);
        m_dm.MsgDialog(texto, Atencao, TdmMensais::MB_ICONWARNING);
        return false;
    }
}

} // namespace

QString NaturezaSaldo(db::Money valor, const QString &dc, const QString &balco)
{
    // The sign decides first, and the chart's own nature in `dc` counts only for a zero balance:
    // -30.00 is "C" even on an account marked "D".
    if (valor < db::Money())
        return QStringLiteral("C");
    if (valor > db::Money())
        return QStringLiteral("D");
    if (!dc.trimmed().isEmpty())
        return dc.trimmed();
    // Without a nature in the chart, the first digit decides for zero balances: odd classes 1, 3,
    // 5 and 7 give "D", even ones 2, 4, 6 and 8 give "C". So "2111" gives "C"; a blank code or one
    // that begins with 0 or 9 gives an empty text.
    const QChar primeiro = balco.trimmed().isEmpty() ? QChar() : balco.trimmed().at(0);
    if (primeiro >= QLatin1Char('1') && primeiro <= QLatin1Char('8'))
        return (primeiro.digitValue() % 2 == 1) ? QStringLiteral("D") : QStringLiteral("C");
    return QString();
}

QString ArquivoContasContabeis(const TdmMensais &dm)
{
    // The name carries both the month number and its text, so the files of different months stay
    // apart in one folder.
    return dm.ComboTipoText + QLatin1Char('_') + dm.ANOSCHEMA + QLatin1Char('_') + dm.MM() + QLatin1Char('_')
        + dm.ComboMesText + QStringLiteral("_CONTA-CONTABIL_A.XML");
}

bool GeraContasContabeis(TdmMensais &dm)
{
    // The object lasts for this one call, so nothing gathered for one month reaches the next.
    return Balancete(dm).gera();
}

/*
 * Runs one tag of the current-account document from its DefinicaoTag: it logs journal rows with
 * empty keys and details that should be zero, computes and stores the month's balances by key, and
 * fills the XML element from the stored rows. executa drives the stages in a fixed order; the
 * tag's statements share the account condition in m_marca, and ErroTag carries a problem to the
 * final status. The journal reading in ctx.chavesDiario is shared by the tags of a run and
 * replaces statements. Where a tag or filter does not fit that reading, the statement itself runs,
 * so both paths must give the same rows.
 */
#include "monthly/currentaccounts/motortag.h"

#include "monthly/currentaccounts/conferenciasdiario.h"

#include "monthly/generator/tdmmensais.h"

#include "db/batchinsert.h"
#include "db/error.h"
#include "db/query.h"
#include "shell/tdm.h"

#include "xmlbinding/treska_contascorrentes_2021_a.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

const QString Solucao2 = QStringLiteral(
    "SOLUÇÃO: ENTRE NO MÓDULO DIÁRIO TRESKA, CLIQUE NO MENU \"LANÇAMENTO FINAL\", \r"
    "EM SEGUIDA NA OPÇÃO \"AJUSTE DE DETALHAMENTO NO 13º <TODOS>\" \rE EFETUE OS ACERTOS");

// Both sums are cast to two decimals before the subtraction, so the HAVING tests against zero in
// etapa2 compare whole cents.
const QString SaldoDif = QStringLiteral(
    "CAST(SUM(CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) - CAST(SUM(CONDIA_TCE.CREDI) AS NUMERIC(14,2))");

template <class Fonte> Linha linhaDe(const Fonte &f)
{
    // Names go in upper case because every lookup by a fixed column name in this engine spells it
    // that way.
    Linha l;
    for (const db::FieldDef &d : f.fieldDefs())
        l.insert(d.name.toUpper(), f.field(d.name).value());
    return l;
}

// A statement's rows by position, its names made upper-case once (a statement's names are unique).
QStringList nomesDe(const db::Query &q)
{
    QStringList r;
    for (const db::FieldDef &d : q.fieldDefs())
        r << d.name.toUpper();
    return r;
}

Linha linhaDe(const db::Query &q, const QStringList &nomes)
{
    // Values are matched to names by position, so nomes must come from nomesDe on this same open
    // query.
    Linha l;
    for (int i = 0; i < nomes.size(); ++i)
        l.insert(nomes[i], q.field(i).value());
    return l;
}

db::Money valor(const Linha &l, const QString &coluna)
{
    // A missing column, a null and a text that is no number all read as zero, so callers cannot
    // tell them from a stored zero. Text columns are trimmed before they are parsed.
    const QVariant v = l.value(coluna);
    if (v.isNull() || !v.isValid())
        return {};
    if (v.canConvert<db::Money>() && v.userType() == qMetaTypeId<db::Money>())
        return v.value<db::Money>();
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toMoney();
    return db::Money::fromString(v.toString().trimmed()).value_or(db::Money());
}

QStringList chave(const Linha &l, const QStringList &colunas)
{
    // Keys are built from Texto, so the values of two statements meet even when one pads its text
    // or brings another numeric type. The order of the columns is part of the key.
    QStringList k;
    for (const QString &c : colunas)
        k << Texto(l, c);
    return k;
}

// Join text in one spacing and case.
QString juncaoNormal(const QString &juncao)
{
    // "inner join T on A = B" becomes "INNER JOIN T ON A=B", the form in which JuncaoPlano and
    // JuncaoEmpresa are written below.
    return juncao.simplified().toUpper().replace(QStringLiteral(" = "), QStringLiteral("="));
}

const QString JuncaoPlano = QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO");
const QString JuncaoEmpresa = QStringLiteral("INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA=CONDIA_TCE.UG");

// A condition on the journal's own columns in plain comparisons (" AND CONDIA_TCE.IE<32 AND
// CONDIA_TCE.UG=:ENTIDADE"), with the run's values.
bool soColunasDoDiario(const QString &condicao)
{
    static const QRegularExpression coluna(
        QStringLiteral("CONDIA_TCE\\.[A-Z][A-Z0-9_$]*"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression parametro(QStringLiteral(":[A-Z_][A-Z0-9_]*"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression palavra(QStringLiteral("[A-Z_][A-Z0-9_]*"), QRegularExpression::CaseInsensitiveOption);
    // Journal columns and parameters are blanked out first; what is left may hold only operators,
    // literals and the words listed below. " AND CONDIA_TCE.IE<32 AND CONDIA_TCE.UG=:ENTIDADE"
    // leaves just AND, "<32" and "=", and passes. A column of another table leaves its dot behind
    // and a subquery leaves SELECT, so both are refused.
    QString resto = QString(condicao).replace(coluna, QStringLiteral(" "));
    resto.replace(parametro, QStringLiteral(" "));
    if (resto.contains(QLatin1Char('.')) || resto.contains(QLatin1Char(':')) || resto.contains(QLatin1Char('"')))
        return false;
    static const QStringList permitidas { QStringLiteral("IS"), QStringLiteral("NOT"), QStringLiteral("NULL"),
        QStringLiteral("OR"), QStringLiteral("AND"), QStringLiteral("IN") };
    for (auto it = palavra.globalMatch(resto); it.hasNext();)
        if (!permitidas.contains(it.next().captured().toUpper()))
            return false;
    return true;
}

// The columns of an empty-key test "((CONDIA_TCE.X IS NULL) OR (CONDIA_TCE.Y IS NULL) ...)"; none when
// the test is anything else.
QStringList colunasNulas(const QString &condicao)
{
    static const QRegularExpression ou(QStringLiteral("\\s+OR\\s+"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression termo(QStringLiteral("^\\(*\\s*CONDIA_TCE\\.([A-Z][A-Z0-9_$]*)\\s+IS\\s+NULL\\s*\\)*$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (const QString &parte : condicao.split(ou)) {
        const QRegularExpressionMatch m = termo.match(parte.trimmed());
        // One term of another form discards the whole list: a test known only in part would let
        // etapa1 skip a statement that could still find rows.
        if (!m.hasMatch())
            return {};
        r << m.captured(1).toUpper();
    }
    return r;
}

// What the journal reading can take over from a tag: its opening, when the grouped statement groups
// plain journal columns over the chart (and the entity) only and its key is all of them; stage 1's
// empty-key test, when it is on the journal's own columns over the chart.
ChavesDiario::Leitura leituraDe(const DefinicaoTag &d, const QString &selecao, bool abertura, bool empresaUnica)
{
    ChavesDiario::Leitura l;
    l.origem = &d;
    l.tag = d.numero;
    // Set before the checks on the opening, so a tag whose opening cannot be read along may still
    // hand over its empty-key test. Other joins may follow the chart's here, whereas the opening
    // below needs an exact match.
    if (juncaoNormal(d.juncoes1).startsWith(JuncaoPlano))
        l.vazios = colunasNulas(d.nulos1);

    const QString juncoes = juncaoNormal(d.juncoes);
    const bool plano = juncoes == JuncaoPlano;
    const bool empresa = juncoes == JuncaoPlano + QLatin1Char(' ') + JuncaoEmpresa;
    // Each of these makes the opening more than one plain grouping: a text before the select,
    // variants joined by UNION, or a key chosen row by row. The join with TABEMPRESA is accepted
    // only when the entity has a single row there, since a second one would double the sums.
    if (!abertura || !d.cabeca3.isEmpty() || !d.variantes3.isEmpty() || d.chaveAberturaDe
        || !(plano || (empresa && empresaUnica)))
        return l;
    // One select item: a journal column with an optional alias. "CONDIA_TCE.UG AS ENT" gives
    // column UG under the name ENT. An expression does not match, and one with commas is cut into
    // pieces that do not match either, so the tag keeps its statement.
    static const QRegularExpression item(QStringLiteral("^CONDIA_TCE\\.([A-Z][A-Z0-9_$]*)(?:\\s+(?:AS\\s+)?([A-Z][A-Z0-9_$]*))?$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList colunas, nomes, grupo;
    for (const QString &parte : selecao.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = item.match(parte.trimmed());
        if (!m.hasMatch())
            return l;
        colunas << m.captured(1).toUpper();
        nomes << (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toUpper();
        grupo << QString::number(nomes.size());
    }
    QStringList chave;
    for (const QString &c : d.chaveAbertura)
        chave << c.toUpper();
    const QSet<QString> distintos(nomes.begin(), nomes.end());
    // The key must name exactly the selected columns, and the grouping must be by all their
    // positions, "GROUP BY 1,2,3" for three columns. With a shorter key several groups would share
    // one key, and the row that wins would depend on the statement's order.
    if (distintos.size() != nomes.size() || chave.size() != nomes.size() || QSet<QString>(chave.begin(), chave.end()) != distintos
        || d.agrupa3.simplified().toUpper() != QStringLiteral("GROUP BY ") + grupo.join(QLatin1Char(',')))
        return l;
    l.colunas = colunas;
    l.nomes = nomes;
    return l;
}

// Text as even a collation blind to case and accents tells it apart.
QString textoLargo(const QString &texto)
{
    // Plain ASCII, the usual key, has no accents to drop: only its case goes.
    if (std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.unicode() < 128; }))
        return texto.toLower();
    // Decomposing splits an accented letter into its base and a mark, and the marks are dropped:
    // "É" and "e" both end as "e".
    QString r;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toCaseFolded();
}

} // namespace

QString Texto(const Linha &l, const QString &coluna)
{
    // Null and missing columns give an empty text, the same as blanks, which is what the
    // empty-field and key tests rely on. Money gets two decimals and dates the form yyyy-MM-dd, so
    // equal values give equal texts.
    const QVariant v = l.value(coluna);
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.userType() == qMetaTypeId<db::Money>())
        return v.value<db::Money>().toString(2);
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toString();
    if (v.userType() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString().trimmed();
}

QString Linha97(QChar c, int n)
{
    return QString(n, c);
}

QString CasoTipoLancamento(bool curtas)
{
    struct Tipo
    {
        const char *ie, *curta, *longa;
    };
    static const Tipo tipos[] = { { "1", "SALDO DE BALANÇO", "SALDO DE BALANÇO" },
        { "2", "LANÇ.INICIAL ORÇAMENTARIO", "LANÇAMENTO INICIAL ORÇAMENTARIO" },
        { "4", "LANÇ.ROTINA MENSAL", "LANÇAMENTO DE ROTINA MENSAL" },
        { "10", "INDEP.EXECUÇÃO (MENSAL)", "INDEPENDENTE DA EXECUÇÃO (MENSAL)" },
        { "32", "INDEP.EXECUÇÃO (13º)", "INDEPENDENTE DA EXECUÇÃO (13º)" },
        { "33", "LANÇ.ROTINA 13º", "LANÇAMENTO DE ROTINA 13º" },
        { "34", "LANÇ.ROTINA 14º", "LANÇAMENTO DE ROTINA 14º" } };
    QString s = QStringLiteral("CASE CONDIA_TCE.IE");
    // The labels hold accented letters in UTF-8, so they need fromUtf8, while the codes are plain
    // ASCII. An IE outside the table gets an empty label through the ELSE.
    for (const Tipo &t : tipos)
        s += QStringLiteral(" WHEN '%1' THEN '%2'")
                 .arg(QLatin1String(t.ie), QString::fromUtf8(curtas ? t.curta : t.longa));
    return s + QStringLiteral(" ELSE '' END");
}

MotorTag::MotorTag(TdmMensais &dm, ContextoContasCorrentes &ctx, const DefinicaoTag &def)
    : m_dm(dm)
    , m_ctx(ctx)
    , m_def(def)
    , m_mm(dm.MM())
    , m_ano(ctx.AnoExercicio.toInt())
{
    // Rows are stored, deleted and read under one entity: with court-code grouping the local entity
    // of the code, else (or when the code names none) the run's entity.
    m_entidade = dm.GERA_CODIGO_TRESKA ? dm.RETORNA_ENTIDADE_PLAV(dm.CODTRESKA) : 0;
    if (m_entidade == 0)
        m_entidade = dm.ENTIDADE.toInt();
}

void MotorTag::erro(const QString &mensagem)
{
    // The flag outlives the message: fim turns it into StatusProblema, however many stages follow.
    m_dm.adicionaLinhaMemo(mensagem);
    m_ctx.ErroTag = true;
}

QString SubstituiCampo(const TdmMensais &dm, const QString &texto)
{
    // A blank setting falls back to the journal's own UG. LeDiario makes this same replacement
    // before leituraDe examines the select, so the text it judges is the one the statement will
    // have.
    QString campo = dm.CAMPO_ENTIDADE_TRESKA.trimmed().isEmpty() ? QStringLiteral(" CONDIA_TCE.UG ")
                                                                 : dm.CAMPO_ENTIDADE_TRESKA;
    return QString(texto).replace(QStringLiteral("{CAMPO}"), campo);
}

QString MotorTag::substitui(const QString &texto) const
{
    return SubstituiCampo(m_dm, texto);
}

QVariantMap MotorTag::parametros(const QString &sql) const
{
    // The dates are bound as QDate values from inicio and fim, not as the context's texts, whose
    // format changes in months 13 and 14.
    QVariantMap todos = m_ctx.parametros;
    todos.insert(QStringLiteral("DATAINICIAL"), m_ctx.inicio);
    todos.insert(QStringLiteral("DATAFINAL"), m_ctx.fim);
    // Only the values the statement names are bound.
    QVariantMap p;
    for (auto it = todos.begin(); it != todos.end(); ++it)
        if (sql.contains(QLatin1Char(':') + it.key()))
            p.insert(it.key(), it.value());
    return p;
}

QList<Linha> MotorTag::consulta(const QString &sql) const
{
    db::Query q(DM->Conexao, sql);
    q.bindAll(parametros(sql));
    q.open();
    // The rows are copied out before the query goes away, so callers may run further statements
    // while they walk the list.
    QList<Linha> r;
    const QStringList nomes = nomesDe(q);
    for (; !q.eof(); q.next())
        r << linhaDe(q, nomes);
    return r;
}

void MotorTag::executa()
{
    // A cancel at any of the checkpoints leaves executa without reaching fim, so the tag gets no
    // final status from here.
    if (m_def.cancela == DefinicaoTag::Cancela::Inicio && !m_dm.CONTINUA())
        return;
    m_ctx.ErroTag = false;
    if (m_def.antes)
        m_def.antes(*this);
    // The parentheses keep numbers apart: tag 5 finds "(5)" but not "(15)". The text has no
    // leading AND because it is placed straight after WHERE, and it ends in a blank so that
    // further conditions can be appended.
    m_marca = QStringLiteral("CONPLA_TCE.ESPECIFIC LIKE '%(") + QString::number(m_def.numero) + QStringLiteral(")%' ");
    {
        // The chart's marked rows came with the journal's reading, when it was made.
        const std::optional<QStringList> lidas
            = m_ctx.chavesDiario ? m_ctx.chavesDiario->contasDaMarca(m_def.numero) : std::nullopt;
        if (lidas) {
            // The account list is needed in either case: the IN condition below is made from it,
            // and recorte passes it to the journal reading.
            m_contas = *lidas;
        } else {
            db::Query q(DM->Conexao, QStringLiteral("SELECT CONPLA_TCE.BALCO FROM CONPLA_TCE WHERE ") + m_marca);
            m_contas.clear();
            for (q.open(); !q.eof(); q.next())
                m_contas << q.field(0).asString();
        }
        QStringList contas;
        for (const QString &conta : std::as_const(m_contas))
            contas << QLatin1Char('\'') + QString(conta).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        // With no marked account the journal can hold no row for this tag, so the stages take
        // their sums as empty instead of asking the database.
        m_semContas = contas.isEmpty();
        // A few accounts: the journal rows of other accounts drop out before the join with the chart,
        // which is what most of a statement's time goes to. A long list costs more than the join.
        if (!m_semContas && contas.size() <= 32)
            m_marca += QStringLiteral("AND CONDIA_TCE.BALCO IN (") + contas.join(QLatin1Char(',')) + QStringLiteral(") ");
    }
    if (m_dm.GERA_ISOLADO)
        etapa1();
    if (m_def.cancela == DefinicaoTag::Cancela::AposEtapa1 && !m_dm.CONTINUA())
        return;
    if (m_dm.VERIFICA_DETALHAMENTO && !m_def.selecao2.isEmpty())
        etapa2();
    if (m_def.aposEtapa2)
        m_def.aposEtapa2(*this);
    if (m_def.cancela == DefinicaoTag::Cancela::AposEtapa2 && !m_dm.CONTINUA())
        return;
    // Balances are computed only when both switches are on. Otherwise the tag skips etapa3 and the
    // XML comes from rows stored by an earlier run.
    const bool calcula = m_dm.gravatabela && m_dm.GERA_ISOLADO;
    if (calcula && !etapa3())
        return;
    if (m_def.aposEtapa4)
        m_def.aposEtapa4(*this);
    // Without the calculation, somasMovimento has not added the tag's row to the list on screen,
    // so it is added here. etapa5 reads the table in both cases, and a fresh calculation reaches
    // the XML by the same path as stored rows.
    if (m_dm.CONJUNTO || m_dm.GERA_ISOLADO) {
        if (!calcula) {
            m_dm.Insere(m_def.descricao);
            m_dm.alteraStatusXML(TdmMensais::StatusPreenchendo);
        }
        etapa5();
    }
    fim();
}

const ChavesDiario *MotorTag::chavesDiario()
{
    // Read at the first request and then kept in the context for the tags that follow. A null
    // result is not remembered, but LeDiario returns it before running any statement, so asking
    // again costs little.
    if (!m_ctx.chavesDiario)
        m_ctx.chavesDiario = LeDiario(m_dm, m_ctx);
    return m_ctx.chavesDiario.get();
}

std::shared_ptr<ChavesDiario> LeDiario(TdmMensais &dm, const ContextoContasCorrentes &ctx, const ChavesDiario::Pedido &preparo)
{
    // The reading serves the run's single entity. When :ENTIDADE is not among the values or
    // differs from the run's, or the end date is invalid, null is returned and callers go on with
    // their statements.
    const QVariant entidade = ctx.parametros.value(QStringLiteral("ENTIDADE"));
    if (dm.ENTIDADE.isEmpty() || entidade.toInt() != dm.ENTIDADE.toInt() || !ctx.fim.isValid())
        return nullptr;
    // The openings are read along only when their filter keeps to the entity and the journal.
    ChavesDiario::Pedido p;
    p.colunasPreparo = preparo.colunasPreparo;
    p.preparo = preparo.preparo;
    p.totais = TotaisConferencia(ctx);
    const QString &filtro = ctx.FiltroAbertura;
    const bool abertura = filtro.contains(CondicaoEntidade(false)) && soColunasDoDiario(filtro);
    if (abertura) {
        p.filtro = filtro;
        p.parametros = ctx.parametros;
        p.parametros.insert(QStringLiteral("DATAINICIAL"), ctx.inicio);
        p.parametros.insert(QStringLiteral("DATAFINAL"), ctx.fim);
    }
    // The join with the entity's register counts each journal row once only when its row is one.
    db::Query e(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA WHERE EMPRESA = :E"));
    e.bind(QStringLiteral("E"), entidade.toInt());
    e.open();
    const bool empresaUnica = e.field(0).asInt() == 1;
    e.close();
    // The movements too, where their statement differs from the opening's in its dates alone.
    const QString periodo = ctx.FiltroPeriodo.simplified();
    // The movement can share the opening's reading only if both filters are the same text. As
    // MontaFiltros writes them, February to December match the first period below and January,
    // with no lower bound, the second. Months 13 and 14 have other IE conditions for the movement
    // and keep their statement.
    if (abertura && ctx.FiltroMovimento == filtro && dm.FILTRO_CONTA.trimmed().isEmpty()) {
        if (periodo == QLatin1String("AND CONDIA_TCE.DATAE>=:DATAINICIAL AND CONDIA_TCE.DATAE<=:DATAFINAL"))
            p.movimento = ChavesDiario::Trecho::Periodo;
        else if (periodo == QLatin1String("AND CONDIA_TCE.DATAE<=:DATAFINAL"))
            p.movimento = ChavesDiario::Trecho::Ate;
    }
    // A movement's groups come sorted by their texts, which compare as their bytes only under the
    // binary collation of a single-byte character set (NONE, ASCII, WIN1252).
    QSet<QString> porBytes;
    if (p.movimento) {
        db::Query m(DM->Conexao,
            QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_SET_ID, "
                           "COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0) FROM RDB$RELATION_FIELDS RF "
                           "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                           "WHERE RF.RDB$RELATION_NAME = 'CONDIA_TCE'"));
        for (m.open(); !m.eof(); m.next()) {
            const int conjunto = m.field(1).asInt();
            // A null character set marks a column that is not text, such as a number or a date,
            // where collation plays no part.
            if (m.field(1).isNull() || ((conjunto == 0 || conjunto == 2 || conjunto == 53) && m.field(2).asInt() == 0))
                porBytes.insert(m.field(0).asString().toUpper());
        }
    }
    for (const DefinicaoTag *d : ctx.definicoes) {
        ChavesDiario::Leitura l = leituraDe(*d, SubstituiCampo(dm, d->selecao3), abertura, empresaUnica);
        // One column outside porBytes is enough to refuse the movement, since its rows could then
        // come out in another order than the statement's. The set stays empty when p.movimento is
        // unset, so no tag qualifies in that case.
        l.movimento = !l.colunas.isEmpty()
            && std::all_of(l.colunas.cbegin(), l.colunas.cend(), [&](const QString &c) { return porBytes.contains(c); });
        if (!l.colunas.isEmpty() || !l.vazios.isEmpty())
            p.leituras << l;
        if (d->cortaReceitas)
            p.marcasReceita = MarcasReceita();
    }
    return std::make_shared<ChavesDiario>(ChavesDiario::le(DM->Conexao, entidade.toInt(), ctx.inicio, ctx.fim, p));
}

void MotorTag::diarioAlterado(const QString &coluna)
{
    // The reading is shared by the tags still to come, so a change to a journal column has to be
    // reported to it. When no reading was made there is nothing to drop.
    if (m_ctx.chavesDiario)
        m_ctx.chavesDiario->esquece(coluna);
}

std::optional<QList<Linha>> MotorTag::aberturaLida()
{
    // nullopt tells the caller to run the statement; an empty list is an answer in itself and
    // means there is no opening row.
    if (m_semContas || !m_ctx.FiltroAbertura.contains(CondicaoEntidade(false)))
        return std::nullopt;
    std::optional<QList<Linha>> lida;
    if (chavesDiario())
        lida = m_ctx.chavesDiario->tomaAbertura(&m_def);
    if (!lida)
        return std::nullopt;
    // Groups the statement tells apart with keys alike (a blank before a value, a null beside "", a
    // collation blind to case or accents): which one the lookup meets follows the statement's order,
    // so the statement decides.
    // One text per group, its values closed by U+FFFF, which no decoded text holds.
    QSet<QString> chaves;
    chaves.reserve(lida->size());
    QString largo;
    for (const Linha &l : std::as_const(*lida)) {
        largo.clear();
        for (const QString &c : m_def.chaveAbertura) {
            largo += textoLargo(Texto(l, c));
            largo += QChar(0xFFFF);
        }
        // For example, "Ação" and "acao" give the same wide text, so the whole reading is given up
        // for this tag.
        if (chaves.contains(largo))
            return std::nullopt;
        chaves.insert(largo);
    }
    return lida;
}

std::optional<QList<Linha>> MotorTag::movimentoLido()
{
    // Besides the entity condition, the movement must have the opening's filter and no
    // FILTRO_CONTA, since the reading was made under the same demands in LeDiario.
    if (m_semContas || m_ctx.FiltroMovimento != m_ctx.FiltroAbertura
        || !m_ctx.FiltroAbertura.contains(CondicaoEntidade(false)) || !m_dm.FILTRO_CONTA.trimmed().isEmpty())
        return std::nullopt;
    // No order is the grouping's, which sorts by the grouped items in turn.
    const QString ordem = m_def.ordemMovimento.simplified().remove(QLatin1Char(' ')).toUpper();
    const QString grupo = m_def.agrupa3.simplified().remove(QLatin1Char(' ')).toUpper();
    // Blanks are removed before comparing. "GROUP BY 1,2" becomes "GROUPBY1,2", mid(5) leaves
    // "BY1,2", and "ORDER" in front gives "ORDERBY1,2", which must equal the tag's own order.
    if (!ordem.isEmpty() && (!grupo.startsWith(QLatin1String("GROUPBY")) || ordem != QStringLiteral("ORDER") + grupo.mid(5)))
        return std::nullopt;
    if (!chavesDiario())
        return std::nullopt;
    return m_ctx.chavesDiario->tomaMovimento(&m_def);
}

MotorTag::Recorte MotorTag::recorte(ChavesDiario::Trecho t, const QString &filtros)
{
    // The starting value is already correct: the plain account condition, or no rows when the tag
    // has no accounts. The reading only narrows it, so returning early costs time but changes no
    // result.
    Recorte r { m_marca, m_semContas };
    // Only the run entity's rows are read, so only statements that keep to that entity may name them.
    if (m_semContas || !filtros.contains(CondicaoEntidade(false)))
        return r;
    if (const ChavesDiario *k = chavesDiario()) {
        const ChavesDiario::Recorte c = k->recorte(m_contas, t);
        r.nenhuma = c.nenhuma;
        r.marca += c.condicao;
    }
    return r;
}

void MotorTag::etapa1()
{
    const Recorte r = recorte(ChavesDiario::Trecho::Periodo, m_dm.FILTRO_VERIFIC);
    const QString sql = QStringLiteral("SELECT CONDIA_TCE.SEQUENCIA, CONDIA_TCE.EVENTO, CONDIA_TCE.GRUPO, ")
        + CasoTipoLancamento(m_def.formasCurtas) + QStringLiteral(" AS IE, CONDIA_TCE.DISCRI, ") + m_def.selecao1
        + QStringLiteral(" FROM CONDIA_TCE ") + m_def.juncoes1 + QStringLiteral(" WHERE ") + r.marca + m_dm.FILTRO_CONTA + QLatin1Char(' ') + m_dm.FILTRO_VERIFIC
        + QStringLiteral("AND CONDIA_TCE.DATAE >= :DATAINICIAL AND CONDIA_TCE.DATAE <= :DATAFINAL AND ")
        + m_def.nulos1 + m_def.ordem1;
    // No row of the tag's accounts in the period has an empty key: the statement could find none.
    const ChavesDiario *k = r.nenhuma || m_semContas || !m_dm.FILTRO_VERIFIC.contains(CondicaoEntidade(false))
        ? nullptr
        : chavesDiario();
    // Only an answer of false spares the statement. Without a reading k is null and the statement
    // runs.
    const bool nenhuma = r.nenhuma || (k && k->temVazios(&m_def) == false);
    const QList<Linha> linhas = nenhuma ? QList<Linha>() : consulta(sql);
    if (linhas.isEmpty()) {
        m_ctx.ErroTag = false;
        return;
    }
    // Finding any row marks the tag as a problem, but the run goes on: the later stages still
    // compute and store it.
    m_ctx.ErroTag = true;
    m_dm.adicionaLinhaMemo(Linha97(QLatin1Char('=')));
    m_dm.adicionaLinhaMemo(m_def.cabecalho);
    for (const Linha &l : linhas) {
        m_dm.adicionaLinhaMemo(QString());
        m_dm.adicionaLinhaMemo(QString());
        m_dm.adicionaLinhaMemo(QStringLiteral("TIPO DE LANÇAMENTO: ") + Texto(l, QStringLiteral("IE"))
            + QStringLiteral(" -- EVENTO: ") + Texto(l, QStringLiteral("EVENTO")) + QStringLiteral(" -- GRUPO: ")
            + Texto(l, QStringLiteral("GRUPO")) + QStringLiteral(" -- CONTROLE: ")
            + Texto(l, QStringLiteral("SEQUENCIA")));
        m_dm.adicionaLinhaMemo(QStringLiteral("HISTÓRICO: ") + Texto(l, QStringLiteral("DISCRI")));
        m_dm.adicionaLinhaMemo(Linha97(QLatin1Char('-')));
        for (const auto &v : m_def.vazios1)
            if (Texto(l, v.alias).isEmpty() && (!v.quando || v.quando(l)))
                m_dm.adicionaLinhaMemo(
                    QStringLiteral("**Campo ") + v.rotulo + QStringLiteral(" (") + v.coluna + QStringLiteral(") não pode ser vazio"));
    }
    m_dm.adicionaLinhaMemo(Linha97(QLatin1Char('=')));
}

void MotorTag::etapa2()
{
    if (m_semContas)
        return;
    const QString marca = QStringLiteral("WHERE ") + m_marca;
    // Works in two steps: first the accounts whose total is zero, then, within those, the detail
    // groups that are not. An account holding 100.00 debit under one detail and 100.00 credit
    // under another closes at zero, and both details are reported. Accounts with a balance of
    // their own are left out.
    const QList<Linha> zeradas = consulta(QStringLiteral("SELECT CONDIA_TCE.BALCO, ") + SaldoDif
        + QStringLiteral(" AS SALDO FROM CONDIA_TCE INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ")
        + marca + m_dm.FILTRO_DETALHAMENTO + QStringLiteral(" GROUP BY 1 HAVING ") + SaldoDif + QStringLiteral(" = 0 "));
    QStringList contas;
    for (const Linha &l : zeradas)
        contas << QLatin1Char('\'') + Texto(l, QStringLiteral("BALCO")).replace(QLatin1Char('\''), QStringLiteral("''"))
                + QLatin1Char('\'');
    // An empty list would also make "IN ()", which is not valid SQL.
    if (contas.isEmpty())
        return;
    const QList<Linha> grupos = consulta(QStringLiteral("SELECT ") + substitui(m_def.selecao2) + QStringLiteral(", ")
        + SaldoDif + QStringLiteral(" AS SALDO FROM CONDIA_TCE ") + m_def.juncoes + marca + m_dm.FILTRO_DETALHAMENTO
        + QStringLiteral("AND CONDIA_TCE.BALCO IN (") + contas.join(QLatin1Char(',')) + QStringLiteral(") ")
        + m_def.agrupa2 + QStringLiteral("HAVING ") + SaldoDif + QStringLiteral(" <> 0 ") + m_def.ordem2);
    if (grupos.isEmpty())
        return;
    m_ctx.ErroTag = true;
    m_dm.adicionaLinhaMemo(QString());
    m_dm.adicionaLinhaMemo(Linha97(QLatin1Char('=')));
    m_dm.adicionaLinhaMemo(m_def.cabecalho2);
    m_dm.adicionaLinhaMemo(QStringLiteral("OBS: OS DETALHAMENTOS ABAIXO DEVEM SER ZERADOS "));
    m_dm.adicionaLinhaMemo(QString());
    for (const Linha &l : grupos)
        m_dm.adicionaLinhaMemo(m_def.linha2(l));
    m_dm.adicionaLinhaMemo(QString());
    m_dm.adicionaLinhaMemo(m_def.solucao2.isEmpty() ? Solucao2 : m_def.solucao2);
    m_dm.adicionaLinhaMemo(Linha97(QLatin1Char('=')));
    m_dm.adicionaLinhaMemo(QString());
}

bool MotorTag::naturezaInvertida(const QString &conta, const QString &natureza, db::Money saldo)
{
    // The side is checked from exercise 2014 on, and a balance that rounds to zero has no side to
    // check.
    if (m_ano <= 2013 || saldo.rounded(2).isZero())
        return false;
    // The chart's D_C is looked up once per account and kept, an empty answer included, so that a
    // tag with many rows on one account does not search the chart again. CdsBalco is opened here
    // if nobody has opened it yet.
    auto it = m_ladoFixo.constFind(conta);
    if (it == m_ladoFixo.cend()) {
        ClientDataSet *balco = m_dm.CdsBalco;
        if (!balco->isActive()) {
            balco->setConnection(&DM->Conexao);
            balco->open();
        }
        it = m_ladoFixo.insert(conta,
            balco->locate(QStringLiteral("BALCO"), conta) ? balco->field(QStringLiteral("D_C")).asString().trimmed()
                                                          : QString());
    }
    // Not found: the account may be inverted, or is not in the chart.
    return !it->isEmpty() && *it != natureza;
}

QStringList MotorTag::chaveContinuidade(const Linha &l) const
{
    // The same function builds the key of a new row and of a row read back in leAnteriores, so its
    // columns must exist in both under the same names.
    return m_def.chaveContinuidadeDe ? m_def.chaveContinuidadeDe(l) : chave(l, m_def.chaveContinuidade);
}

void MotorTag::continuidade(const Linha &linha)
{
    const QStringList k = chaveContinuidade(linha);
    const db::Money inicial = valor(linha, QStringLiteral("SALDOINICIAL"));
    const QString natInicial = Texto(linha, QStringLiteral("NATINICIAL"));
    // m_meses runs from the newest month to the oldest, and the first one holding the key decides;
    // older months are not looked at. A stored closing of 150.00 D against an opening of 150.00 C
    // is reported, while two zeros agree whatever their sides. An empty key searches no month at
    // all.
    for (const auto &mes : k.isEmpty() ? decltype(m_meses)() : m_meses) {
        const auto &linhas = m_anteriores[mes];
        auto it = linhas.find(k);
        if (it == linhas.end())
            continue;
        // The stored closing must match the new opening in amount and side.
        if (it->first != inicial || (!inicial.isZero() && it->second != natInicial))
            erro(m_def.prefixoDiferenca + QStringLiteral("SALDO DO XML ANTERIOR (") + TextoValor(it->first)
                + QStringLiteral(") DIFERENTE DO SALDO DO DIÁRIO (") + TextoValor(inicial) + QStringLiteral(") ")
                + m_def.identifica(linha, DefinicaoTag::Mensagem::Diferenca) + QStringLiteral("!"));
        return;
    }
    // A key never stored before may only start from zero.
    if (!inicial.isZero())
        erro(m_def.mensagemSemAnterior
                ? m_def.mensagemSemAnterior(linha, TextoValor(inicial))
                : m_def.identifica(linha, DefinicaoTag::Mensagem::SemAnterior) + m_def.semAnterior + TextoValor(inicial)
                    + QStringLiteral(" E NÃO ENCONTRANDO NO XML ANTERIOR!"));
}

QString MotorTag::consulta3(const QString &marca, const QString &filtros, const QString &depois, const QString &ordem) const
{
    // One grouped select, or the union of the tag's variants (each with its own application-code
    // columns and account condition after the entry-kind filters).
    const auto uma = [&](const QString &vinculo, const QString &condicao) {
        // marca comes first because it has no AND of its own, and the conditions behind it bring
        // theirs. In a union the variant's condition stands between the filters and the text that
        // closes the WHERE.
        return m_def.cabeca3 + QStringLiteral("SELECT ") + substitui(m_def.selecao3).replace(QStringLiteral("{VINCULO}"), vinculo)
            + QStringLiteral(", SUM(CONDIA_TCE.CREDI) CREDI,SUM(CONDIA_TCE.DEBIT) DEBIT FROM CONDIA_TCE ")
            + m_def.juncoes + QStringLiteral(" WHERE ") + marca + filtros + condicao + depois + QLatin1Char(' ') + m_def.agrupa3;
    };
    if (m_def.variantes3.isEmpty())
        return uma(QString(), QString()) + ordem;
    QStringList partes;
    for (const auto &v : m_def.variantes3)
        partes << uma(v.first, v.second);
    // The order is added once, after the last select, because SQL orders a union as a whole.
    return partes.join(QStringLiteral(" UNION ALL ")) + ordem;
}

// The opening rows indexed by each key list the rows ask for (the first row of a key wins).
struct MotorTag::AberturaPorChave
{
    // Only a reference: the list must live as long as this index, which etapa3 ensures by keeping
    // both as locals.
    const QList<Linha> &linhas;
    QMap<QStringList, QHash<QStringList, Linha>> indices;

    const QHash<QStringList, Linha> &por(const QStringList &colunas)
    {
        // An index is built the first time its column list is asked for. Tags with chaveAberturaDe
        // may choose other columns from row to row, so several indexes can stand side by side over
        // the same rows.
        auto it = indices.find(colunas);
        if (it == indices.end()) {
            it = indices.insert(colunas, {});
            for (const Linha &l : linhas) {
                const QStringList k = chave(l, colunas);
                if (!it->contains(k))
                    it->insert(k, l);
            }
        }
        return *it;
    }
};

// The movement's rows, from the statement or read along.
struct MotorTag::Movimento
{
    ClientDataSet *mov = nullptr;
    bool semMovimento = false;
    std::optional<QList<Linha>> lidas;
    qsizetype lida = 0;

    // When lidas is set it takes precedence and the data set is not touched. lida counts from
    // zero, which is why numero adds one for the progress bar.
    bool temLinha() const { return lidas ? lida < lidas->size() : !semMovimento && !mov->eof(); }
    void proxima() { lidas ? void(++lida) : mov->next(); }
    int numero() const { return lidas ? int(lida + 1) : mov->recNo(); }
};

QList<Linha> MotorTag::somasAbertura(const Recorte &ra)
{
    std::optional<QList<Linha>> linhasLidas;
    // The three sources are tried from cheapest to dearest: known to be empty, read along with the
    // journal, or asked of the database. The date limit in the statement is strict, so inicio
    // itself belongs to the movement.
    if (!ra.nenhuma)
        linhasLidas = aberturaLida();
    return ra.nenhuma ? QList<Linha>()
        : linhasLidas ? *linhasLidas
                      : consulta(consulta3(ra.marca, QStringLiteral("AND CONDIA_TCE.DATAE<:DATAINICIAL ") + m_ctx.FiltroAbertura,
                          QString(), m_def.ordemAbertura));
}

bool MotorTag::somasMovimento(Movimento &m)
{
    // January and the closing months have no lower bound on the movement's dates.
    const Recorte rm = recorte(m_ctx.FiltroPeriodo.contains(QLatin1String("DATAE>=:DATAINICIAL"))
            ? ChavesDiario::Trecho::Periodo
            : ChavesDiario::Trecho::Ate,
        m_ctx.FiltroMovimento);
    m.semMovimento = rm.nenhuma;
    const QString movimento
        = consulta3(rm.marca, m_ctx.FiltroPeriodo + m_ctx.FiltroMovimento, m_dm.FILTRO_CONTA, m_def.ordemMovimento);
    // QRGERAL belongs to the module, and the statement's rows stay in it. linhasDoMes walks it
    // directly, so no hook running in that loop may reopen it.
    m.mov = m_dm.cds.QRGERAL;
    ClientDataSet *mov = m.mov;
    const bool semMovimento = m.semMovimento;
    m.lidas = semMovimento || !mov ? std::nullopt : movimentoLido();
    const std::optional<QList<Linha>> &lidas = m.lidas;
    if ((semMovimento || lidas) && mov) {
        // The list row the movement query would have added, for its result.
        mov->close();
        m_dm.processaMensagens();
        m_dm.tela.Progresso.setTotal(lidas ? int(lidas->size()) : 0);
        m_dm.Insere(m_def.descricao);
        m_dm.alteraStatusXML(TdmMensais::StatusPreenchendo);
    } else {
        // Only this branch sends the movement to the database; the other one has its rows already
        // or knows there are none.
        m_dm.sql(m_def.descricao, movimento, parametros(movimento));
    }
    // False means that the query did not open. etapa3 then leaves the table alone, so a failed
    // statement is not mistaken for a month without movement.
    return mov && (mov->isActive() || semMovimento || lidas);
}

void MotorTag::leAnteriores()
{
    const QDate r = DataReferencia(m_ctx.mes, m_ano);
    // Newest first, so m_meses needs no sorting later. Rows of one month come together, which is
    // why comparing with last() is enough to list each month once.
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT * FROM ") + m_def.tabela
            + QStringLiteral(" WHERE ENTIDADE_PLAV = :ENT ORDER BY EXERC DESC, MES DESC, CODIGO ASC"));
    q.bind(QStringLiteral("ENT"), m_entidade);
    q.open();
    const QStringList nomes = nomesDe(q);
    for (; !q.eof(); q.next()) {
        const Linha l = linhaDe(q, nomes);
        const QString exerc = Texto(l, QStringLiteral("EXERC")), mes = Texto(l, QStringLiteral("MES"));
        // Month 14 is dated as 13 here. With its own date, 1 January of the next year, it would
        // not lie before January's reference date, and the next January would miss the closing it
        // has to continue from.
        const int m = mes.toInt();
        // The month being built is replaced, never compared with itself.
        if (DataReferencia(m >= 13 ? 13 : m, exerc.toInt()) >= r || (exerc == m_ctx.AnoExercicio && mes == m_mm))
            continue;
        const QPair<QString, QString> id(exerc, mes);
        if (m_meses.isEmpty() || m_meses.last() != id)
            m_meses << id;
        auto &linhas = m_anteriores[id];
        const QStringList k = chaveContinuidade(l);
        // The first row of a key by CODIGO is kept, and rows without a key are left out of the
        // comparison.
        if (!k.isEmpty() && !linhas.contains(k))
            linhas.insert(k, { valor(l, QStringLiteral("SALDOFINAL")), Texto(l, QStringLiteral("NATFINAL")) });
    }
}

inline QString MotorTag::colunasChave(const Linha &d, Linha &l)
{
    l.insert(QStringLiteral("CODIGO"), 0);
    const QString ug = Texto(d, QStringLiteral("UG"));
    // The meaning of UG depends on the switch: with it on, UG is the ENTIDADE_TRESKA value and the
    // local entity comes from the constructor. Otherwise UG is the local entity and the other
    // number is looked up.
    if (m_dm.GERA_CODIGO_TRESKA) {
        l.insert(QStringLiteral("ENTIDADE_PLAV"), m_entidade);
        l.insert(QStringLiteral("ENTIDADE_TRESKA"), ug.toInt());
    } else {
        l.insert(QStringLiteral("ENTIDADE_PLAV"), ug.toInt());
        l.insert(QStringLiteral("ENTIDADE_TRESKA"), m_dm.RETORNA_ENTIDADE(ug));
    }
    l.insert(QStringLiteral("MES"), m_mm);
    l.insert(QStringLiteral("EXERC"), m_ctx.AnoExercicio);
    // A leading underscore marks a working value that hooks can read; insereEmLotes leaves such
    // keys out of the table.
    l.insert(QStringLiteral("_UG"), ug);
    if (m_def.chaves)
        m_def.chaves(*this, d, l);
    const QString conta = Texto(d, QStringLiteral("BALCO"));
    // Set after the chaves hook, so the journal's account stands whatever the hook wrote under
    // this name.
    l.insert(QStringLiteral("CONTACONTABIL"), conta);
    return conta;
}

inline void MotorTag::valoresAbertura(const QHash<QStringList, Linha> &indice, const QStringList &k)
{
    auto it = indice.constFind(k);
    // Without a match the amounts stay at the zeros set in linhasDoMes. Debit minus credit makes a
    // debit balance positive, and saldos relies on that sign.
    if (it != indice.cend()) {
        const db::Money c = valor(*it, QStringLiteral("CREDI")), db = valor(*it, QStringLiteral("DEBIT"));
        m_ctx.ValorAbertura = db - c;
        m_ctx.ValorCredito = c;
        m_ctx.ValorDebito = db;
        ZeraMovimentoAbertura(m_ctx);
    }
}

inline std::pair<db::Money, db::Money> MotorTag::saldos(const Linha &d, const QString &conta, Linha &l)
{
    // In January and month 14 the movement's sums include the opening. With an opening of 500
    // debit and 100 credit and sums of 700 and 150, the month has 200 debit and 50 credit, and
    // closes at 400 + 200 - 50 = 550. In months 2 to 13 the subtracted amounts are zero.
    m_ctx.ValorCredito = valor(d, QStringLiteral("CREDI")) - m_ctx.ValorCredito;
    m_ctx.ValorDebito = valor(d, QStringLiteral("DEBIT")) - m_ctx.ValorDebito;
    const db::Money a = m_ctx.ValorAbertura.rounded(2);
    const db::Money f = (m_ctx.ValorAbertura + m_ctx.ValorDebito - m_ctx.ValorCredito).rounded(2);
    // Balances are stored without sign, the side going to the NAT columns. The signed values are
    // returned because the caller still tests them.
    l.insert(QStringLiteral("SALDOINICIAL"), QVariant::fromValue(a.abs()));
    l.insert(QStringLiteral("NATINICIAL"), NaturezaSaldoConta(conta, a));
    l.insert(QStringLiteral("MOVIMENTOCREDITO"), QVariant::fromValue(m_ctx.ValorCredito.rounded(2)));
    l.insert(QStringLiteral("MOVIMENTODEBITO"), QVariant::fromValue(m_ctx.ValorDebito.rounded(2)));
    l.insert(QStringLiteral("SALDOFINAL"), QVariant::fromValue(f.abs()));
    l.insert(QStringLiteral("NATFINAL"), NaturezaSaldoConta(conta, f));
    return { a, f };
}

inline void MotorTag::confereNatureza(const Linha &l, const QString &conta, const db::Money &f)
{
    // Uses the NATFINAL that saldos has just put in the row, so it must run after it.
    if (naturezaInvertida(conta, Texto(l, QStringLiteral("NATFINAL")), f.abs())) {
        erro(m_def.mensagemInvertida ? m_def.mensagemInvertida(l, TextoValor(f.abs()))
                                     : m_def.identifica(l, DefinicaoTag::Mensagem::Natureza) + m_def.invertidoAntes
                    + TextoValor(f.abs()) + m_def.invertidoDepois);
        m_naturezaEscrita = true;
    }
}

QList<Linha> MotorTag::linhasDoMes(Movimento &mv, AberturaPorChave &abertura)
{
    QList<Linha> novas;
    QStringList anterior; // the previous row's key, of this tag only
    bool primeira = true;
    if (!mv.semMovimento && !mv.lidas)
        mv.mov->first();
    for (; mv.temLinha(); mv.proxima()) {
        m_dm.processaMensagens();
        if (m_dm.CANCELA())
            break;
        // Read along or fetched, the row has the same upper-case names from here on, so the hooks
        // need not know where it came from.
        const Linha d = mv.lidas ? (*mv.lidas)[mv.lida] : linhaDe(*mv.mov);
        if (m_def.aceita && !m_def.aceita(*this, d)) {
            m_dm.atualizaProgressBar(m_dm.tela.Progresso, mv.numero(), -1, false, false);
            continue;
        }
        // Cleared for every row: saldos leaves the movement's amounts in the context, and a row
        // with no opening would otherwise subtract those of the row before.
        m_ctx.ValorAbertura = m_ctx.ValorCredito = m_ctx.ValorDebito = db::Money();
        Linha l;
        const QString conta = colunasChave(d, l);

        const QStringList colunas = m_def.chaveAberturaDe ? m_def.chaveAberturaDe(d) : m_def.chaveAbertura;
        const QStringList k = chave(d, colunas);
        // Only the first of consecutive rows with the same key receives the opening. If two
        // movement rows share an opening of 400, the first takes 400 and the second starts from
        // zero; giving it to both would count it twice. This needs the movement's order to keep
        // equal keys together.
        if (primeira || k != anterior)
            valoresAbertura(abertura.por(colunas), k);
        const auto [a, f] = saldos(d, conta, l);

        confereNatureza(l, conta, f);
        // Must follow saldos, since it compares the opening amount and side now held in the row.
        if (m_dm.verificasaldo && !(m_def.continuidadeSoComAbertura && a.isZero()))
            continuidade(l);
        if (m_def.aposLinha)
            m_def.aposLinha(*this, d, l);
        novas << l;
        anterior = k;
        primeira = false;
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, mv.numero(), -1, false, false);
    }
    return novas;
}

// The columns a row names (NULL for an empty text), in the rows' order, many rows to a statement
// (the database numbers CODIGO in insertion order).
void MotorTag::insereEmLotes(const QList<Linha> &novas)
{
    // The union of all rows' columns, in the order they first appear, because a hook may fill a
    // column in some rows only.
    QStringList todas;
    for (const Linha &l : novas)
        for (auto it = l.begin(); it != l.end(); ++it)
            if (!it.key().startsWith(QLatin1Char('_')) && !todas.contains(it.key()))
                todas << it.key();
    if (todas.isEmpty())
        return;
    db::BatchWriter lote(DM->Conexao, m_def.tabela, todas);
    for (const Linha &l : novas) {
        db::BatchRow linha;
        for (const QString &coluna : std::as_const(todas)) {
            const auto it = l.constFind(coluna);
            // A column absent from the row and one holding an empty text both carry a null value,
            // but named keeps them apart for the writer.
            const bool nomeada = it != l.constEnd();
            const bool vazio = nomeada && it->userType() == QMetaType::QString && it->toString().isEmpty();
            linha.values << (nomeada && !vazio ? *it : QVariant());
            linha.named << nomeada;
        }
        lote.add(std::move(linha));
    }
    // Must come before grava purges and commits, so that rows still held in the batch are in the
    // table by then.
    lote.flush();
}

void MotorTag::grava(const QList<Linha> &novas)
{
    db::Connection &c = DM->Conexao;
    // An open transaction would belong to somebody else, and the rollback below must undo nothing
    // but this month's replacement.
    if (c.inTransaction())
        throw std::logic_error("Uma transação já está aberta na conexão principal.");
    const QVariantMap mes { { QStringLiteral("ENT"), m_entidade }, { QStringLiteral("ANO"), m_ctx.AnoExercicio },
        { QStringLiteral("MES"), m_mm } };
    const QString doMes = QStringLiteral(" WHERE ENTIDADE_PLAV = :ENT AND EXERC = :ANO AND MES = :MES");
    db::Transaction td(c);
    try {
        // Deletion, insertion and purge form one transaction: if the database refuses a row, the
        // month keeps the rows it had before.
        c.exec(QStringLiteral("DELETE FROM ") + m_def.tabela + doMes, mes);
        insereEmLotes(novas);
        // Rows with all four amounts at zero are removed once inserted, unless the tag asks to
        // keep them. An opening of 100 wiped out by a credit of 100 closes at zero but stays,
        // because it had movement.
        if (!m_def.semPurga)
            c.exec(QStringLiteral("DELETE FROM ") + m_def.tabela + doMes
                    + QStringLiteral(" AND SALDOINICIAL = 0 AND MOVIMENTOCREDITO = 0 AND MOVIMENTODEBITO = 0 AND SALDOFINAL = 0"),
                mes);
        td.commit();
    } catch (const db::Error &e) {
        td.rollback();
        erro(m_def.erroGravacao);
        // The database's own reason, so the user can tell which row or column it refused.
        m_dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + e.message());
    }
}

bool MotorTag::etapa3()
{
    // False is returned only for a cancel right after the opening and ends the tag at once. A
    // failed movement or a cancel during the rows returns true, and executa goes on to write the
    // XML from the rows already stored.
    const Recorte ra = recorte(ChavesDiario::Trecho::Antes, m_ctx.FiltroAbertura);
    const QList<Linha> linhasAbertura = somasAbertura(ra);
    AberturaPorChave abertura { linhasAbertura, {} };
    if (m_def.cancela == DefinicaoTag::Cancela::AposAbertura && !m_dm.CONTINUA())
        return false;

    Movimento mv;
    if (!somasMovimento(mv)) {
        // The query's failure is logged; the stored rows stay as they were.
        m_ctx.ErroTag = true;
        return true;
    }
    m_dm.alteraStatusXML(TdmMensais::StatusPreenchendo);

    // Emptied even when no comparison follows, so that continuidade never meets months from an
    // earlier calculation.
    m_meses.clear();
    m_anteriores.clear();
    if (m_dm.verificasaldo && !mv.semMovimento)
        leAnteriores();

    const QList<Linha> novas = linhasDoMes(mv, abertura);
    // A cancel inside the loop keeps the month's earlier rows: nothing half-computed is stored.
    if (m_dm.cancelado())
        return true;
    grava(novas);
    return true;
}

void MotorTag::etapa5()
{
    QString sql = QStringLiteral("SELECT * FROM ") + m_def.tabela + QStringLiteral(" WHERE MES = :MES AND EXERC = :ANO ");
    QVariantMap p { { QStringLiteral("MES"), m_mm }, { QStringLiteral("ANO"), m_ctx.AnoExercicio } };
    // A joint run takes the month's rows of every entity, in the order they were numbered.
    // Otherwise only m_entidade is read, the entity under which grava replaces rows.
    if (m_dm.CONJUNTO) {
        sql += QStringLiteral("ORDER BY CODIGO ASCENDING");
    } else {
        sql += QStringLiteral("AND ENTIDADE_PLAV = :ENT ORDER BY ENTIDADE_PLAV, CODIGO ASCENDING");
        p.insert(QStringLiteral("ENT"), m_entidade);
    }
    db::Query q(DM->Conexao, sql);
    q.bindAll(p);
    q.open();
    QList<Linha> linhas;
    const QStringList nomes = nomesDe(q);
    for (; !q.eof(); q.next())
        linhas << linhaDe(q, nomes);
    // After a calculation the progress total was already set for the movement; without one it
    // starts here from the number of stored rows.
    if (!(m_dm.gravatabela && m_dm.GERA_ISOLADO))
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, 0, int(linhas.size()), false, false);
    for (const Linha &l : linhas) {
        m_def.elemento(m_ctx.ElementoContasCorrentes, l);
        if (m_def.confereSaida)
            m_def.confereSaida(*this, l);
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, -1, -1, true, false);
    }
}

void MotorTag::fim()
{
    m_dm.alteraStatusXML(m_ctx.ErroTag ? TdmMensais::StatusProblema : TdmMensais::StatusGerado);
    // The closing advice belongs to the inverted-balance messages alone, so tags with other
    // problems end with just their status.
    if (!m_naturezaEscrita)
        return;
    if (m_def.solucao)
        m_dm.adicionaLinhaMemo(m_def.solucao(m_ctx.mes));
    m_dm.adicionaLinhaMemo(Linha97(QLatin1Char('*'), 101));
    m_dm.adicionaLinhaMemo(QString());
    m_dm.adicionaLinhaMemo(QString());
}

void ExecutaTag(TdmMensais &dm, ContextoContasCorrentes &ctx, const DefinicaoTag &def)
{
    // Each tag gets a new engine, so the account list, the cached sides and the earlier months
    // start empty. What tags share, such as the journal reading and the XML element, travels in
    // ctx.
    MotorTag(dm, ctx, def).executa();
}

/*
 * Builds the monthly XML document of accounting registers and saves it under the month's name.
 * GeraCadastrosContabeis makes a Cadastros and calls gera, which fixes the period, creates the
 * root, runs lista1 to lista8 in order and then writes the file. A list typically opens its staged
 * rows when CONJUNTO is on, runs its query into the shared QRGERAL, turns the rows into entries,
 * appends the staged rows and closes with a status. In an ordinary run the first lists keep just
 * what was first used in the month, which PrimeirosUsos answers from one pass over the journal; a
 * resend takes the rows marked for the month instead. QRGERAL and CdsConjunto are shared with
 * other generators, so filters and open sets must not outlast the run, and m_erro carries a list's
 * result from abreLista to fechaLista.
 */
#include "monthly/generator/cadastroscontabeis.h"
#include "monthly/generator/cadastroscontabeis_p.h"

#include "monthly/generator/documentomensal.h"

#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "db/sqltext.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace CadContabeis {

namespace {

const QString Atencao = QStringLiteral("Atenção");

// Thrown by abreLista when the query left the data set closed. It is not a std::exception, so
// handlers for that type let it through up to gera, which has its own handler. It carries no text
// because the error has already been shown.
struct ListaFalhou
{
};

QString mensagemDe(const std::exception &e)
{
    return TextoErroUsuario(e);
}

} // namespace

// Strict conversion: surrounding blanks are accepted, but an empty or non-numeric text throws. "
// 12 " gives 12; "" and "12a" throw. In lista4 the exception costs one row; in lista2 nothing
// catches it before gera, so it ends the run.
int Inteiro(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(("'" + texto + "' não é um valor inteiro válido").toStdString());
    return v;
}

namespace {

// The stored flag means "used before the month" and works as an OR over the rows: once true it
// stays true, whatever order the rows arrive in. Calls with false, true, false for one key leave
// true.
template <class K> void marca(QHash<K, bool> &usos, const K &chave, bool antes)
{
    const auto it = usos.find(chave);
    if (it == usos.end())
        usos.insert(chave, antes);
    else if (antes)
        *it = true;
}

// Tells three states apart: a key not in the map had no use up to the month's end (false), a key
// holding true was used earlier (false), and a key holding false was first used in the month
// (true).
template <class K> bool soNoMes(const QHash<K, bool> &usos, const K &chave)
{
    const auto it = usos.constFind(chave);
    return it != usos.cend() && !*it;
}

} // namespace

// Fills the four maps together and does not clear them first, so it is meant for a fresh object,
// as usos gives it. An account that appears in two combinations, one flagged 0 and one flagged 1,
// ends up marked as old.
void PrimeirosUsos::le(db::Connection &conexao, const QDate &inicio, const QDate &fim)
{
    // Each list's own pass took the rows with its key up to the month's end and kept the keys whose
    // earliest date falls in the month. One pass gives every distinct combination of the four keys with
    // whether it was used before the month; a key is old when any of its combinations is. The database
    // drops the repeated rows as it sorts them, and far fewer rows reach the program than a grouping of
    // its own would fetch (fetching a journal row costs more than the database's sort of it). Rows
    // without any key are not left out in the statement: the test costs more than the sort it saves,
    // and their combination of nulls marks nothing.
    db::Query q(conexao,
        QStringLiteral("SELECT DISTINCT C.UG, C.VINGRUPO, C.VINCODIGO, C.CODIF, C.CONTA, IIF(C.BALCO STARTING WITH "
                       "'81', C.CONTRATO, NULL), IIF(C.DATAE < :DTINI, 1, 0) FROM CONDIA_TCE C WHERE C.DATAE <= "
                       ":DTFIM"));
    // The start is compared strictly and the end inclusively. For March 2024 a row of 29 February
    // is flagged 1, one of 1 March is flagged 0, and one of 1 April is not read. Rows with a null
    // DATAE fail the comparison and are left out.
    q.bind(QStringLiteral("DTINI"), inicio);
    q.bind(QStringLiteral("DTFIM"), fim);
    for (q.open(); !q.eof(); q.next()) {
        const db::Field ug = q.field(0);
        const db::Field grupo = q.field(1);
        const db::Field codigo = q.field(2);
        const bool antes = q.field(6).asInt() == 1;
        // Group and code count only as a pair, but the entity may be missing: such a use is kept
        // under SemEntidade, so it still counts when the run has no entity filter.
        if (!grupo.isNull() && !codigo.isNull())
            marca(aplicacoes[{ db::withoutTrailingBlanks(grupo.asString()), db::withoutTrailingBlanks(codigo.asString()) }],
                ug.isNull() ? SemEntidade : ug.asInt64(), antes);
        if (const db::Field codif = q.field(3); !codif.isNull())
            marca(fornecedores, codif.asInt64(), antes);
        // Text keys lose their trailing blanks here and again in the lookups. Both sides must do
        // it, or a blank-padded column value would not find the key stored from the journal.
        if (const db::Field conta = q.field(4); !conta.isNull())
            marca(contas, db::withoutTrailingBlanks(conta.asString()), antes);
        // A contract's key joins the contract's entity, which a null UG never matches.
        if (const db::Field contrato = q.field(5); !contrato.isNull() && !ug.isNull())
            marca(contratos, QPair<QString, qint64> { db::withoutTrailingBlanks(contrato.asString()), ug.asInt64() }, antes);
    }
}

// Judges a code by the uses of the chosen entities, or of all of them when no set is given. With
// uses {1: false, 2: true}, the set {1} gives true, no set gives false because entity 2 used the
// code earlier, and the set {3} gives false because nothing is left to count.
bool PrimeirosUsos::aplicacao(
    const QString &grupo, const QString &codigo, const std::optional<QSet<qint64>> &entidades) const
{
    const auto it = aplicacoes.constFind({ db::withoutTrailingBlanks(grupo), db::withoutTrailingBlanks(codigo) });
    if (it == aplicacoes.cend())
        return false;
    bool usado = false;
    for (auto e = it->cbegin(); e != it->cend(); ++e) {
        // An entity outside the set has no say, not even with an earlier use: the code may be old
        // for one entity and new for another.
        if (entidades && !entidades->contains(e.key()))
            continue;
        if (e.value())
            return false;
        // Stays false when the filter skipped each entity, so a code used just by others does not
        // count as new.
        usado = true;
    }
    return usado;
}

bool PrimeirosUsos::conta(const QString &conta) const
{
    return soNoMes(contas, db::withoutTrailingBlanks(conta));
}

bool PrimeirosUsos::fornecedor(qint64 codif) const
{
    return soNoMes(fornecedores, codif);
}

// Without an entity the answer is false: le stores no contract whose UG is null, so there is no
// key to look for. The code and entity must form the pair in the same order and form as le wrote
// it.
bool PrimeirosUsos::contrato(const QString &codigo, const QVariant &empresa) const
{
    if (!empresa.isValid() || empresa.isNull())
        return false;
    return soNoMes(contratos, QPair<QString, qint64> { db::withoutTrailingBlanks(codigo), empresa.toLongLong() });
}

// The month is taken from the data module once, here, and then serves the period, the MESREENVIO
// parameter and the January question in gera.
Cadastros::Cadastros(TdmMensais &dm, bool reenvio)
    : m_dm(dm)
    , m_reenvio(reenvio)
    , m_m(dm.mes())
{ }

// Reads the current row of the shared list, so the result depends on where the cursor stands and
// on which query was opened last.
db::Field Cadastros::f(const char *nome) const
{
    return m_dm.cds.QRGERAL->field(QLatin1String(nome));
}

// Counterpart of f for the staged rows; meaningful just while abreConjunto has the set open.
db::Field Cadastros::c(const char *nome) const
{
    return m_dm.CdsConjunto->field(QLatin1String(nome));
}

// Gives the ISO form, such as 2024-03-05, whatever the regional settings are. A field without a
// valid date gives an empty text rather than an error.
QString Cadastros::data(const db::Field &campo)
{
    const QDate d = campo.asDate();
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// In a resend each row names its own operation, so a resend query has to return TIPOREENVIO; an
// ordinary run sends the rows as inclusions.
QString Cadastros::operacao() const
{
    return m_reenvio ? t("TIPOREENVIO") : QStringLiteral("INCLUSAO");
}

// Staged rows bring their operation with them, whether or not the run is a resend.
QString Cadastros::operacaoConjunto() const
{
    return tc("OPERACAO");
}

// Does nothing unless CONJUNTO is on, which is why later uses of CdsConjunto test the same flag.
// The table name goes into the statement as text, since a name cannot be a parameter, so pass
// literals only; the month is bound. The set stays open until fechaLista or one of gera's handlers
// closes it.
void Cadastros::abreConjunto(const char *tabela)
{
    if (!m_dm.CONJUNTO)
        return;
    m_dm.CdsConjunto->close();
    m_dm.CdsConjunto->setCommandText(
        QStringLiteral("SELECT * FROM %1 WHERE MES = :MM ORDER BY CODIGO").arg(QLatin1String(tabela)));
    m_dm.CdsConjunto->setParam(QStringLiteral("MM"), m_dm.MM());
    m_dm.CdsConjunto->open();
}

QString Cadastros::filtroEntidade(const QString &coluna, QVariantMap &p) const
{
    if (m_dm.ENTIDADE.trimmed().isEmpty())
        return QString();
    if (m_dm.GERA_CODIGO_TRESKA) {
        // An empty code is bound as null. Equality with null is never true in SQL, so the list
        // comes back empty instead of unfiltered.
        p.insert(QStringLiteral("FCODTRESKA"),
            m_dm.CODTRESKA.isEmpty() ? QVariant() : QVariant(m_dm.CODTRESKA.toLongLong()));
        return QStringLiteral(
            " AND EXISTS (SELECT 1 FROM TABEMPRESA TF WHERE TF.EMPRESA = %1 AND TF.CODTRESKA = "
            ":FCODTRESKA)")
            .arg(coluna);
    }
    p.insert(QStringLiteral("FENTIDADE"), m_dm.ENTIDADE.trimmed().toInt());
    return QStringLiteral(" AND %1 = :FENTIDADE").arg(coluna);
}

// The same choice as filtroEntidade, as a set for tests in memory; the two must change together.
// No value means no filter, while an empty set means that no entity qualifies, so callers must not
// treat them alike.
std::optional<QSet<qint64>> Cadastros::entidadesDoFiltro() const
{
    if (m_dm.ENTIDADE.trimmed().isEmpty())
        return std::nullopt;
    QSet<qint64> entidades;
    if (!m_dm.GERA_CODIGO_TRESKA) {
        entidades.insert(m_dm.ENTIDADE.trimmed().toInt());
        return entidades;
    }
    // Matches the null parameter of filtroEntidade: a grouping code is asked for but empty, so
    // nothing passes.
    if (m_dm.CODTRESKA.isEmpty())
        return entidades;
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT TF.EMPRESA FROM TABEMPRESA TF WHERE TF.CODTRESKA = :FCODTRESKA AND TF.EMPRESA IS NOT "
                       "NULL"));
    q.bind(QStringLiteral("FCODTRESKA"), m_dm.CODTRESKA.toLongLong());
    for (q.open(); !q.eof(); q.next())
        entidades.insert(q.field(0).asInt64());
    return entidades;
}

// Reads the journal on the first request and keeps the result for the later lists, so the pass is
// paid once. m_dtini and m_dtfim must be set before, as gera does. Filters hold references to the
// returned object, which lives as long as this Cadastros.
const PrimeirosUsos &Cadastros::usos()
{
    if (!m_usos) {
        // Filled in a local first: if the read throws, m_usos stays empty and is not mistaken for
        // a complete result.
        PrimeirosUsos u;
        u.le(DM->Conexao, m_dtini, m_dtfim);
        m_usos = std::move(u);
    }
    return *m_usos;
}

namespace {

// A row's values as one text, each with its length, a null apart from an empty text.
QString linha(const std::function<db::Field(const QString &)> &campo, const QStringList &nomes)
{
    // The lengths keep neighbouring values from running together: "ab","c" gives "2:ab1:c" and
    // "a","bc" gives "1:a2:bc". A null gives "-" and an empty text "0:". Comparable rows must be
    // built with the same names in the same order.
    QString texto;
    for (const QString &nome : nomes) {
        const db::Field f = campo(nome);
        if (f.isNull()) {
            texto += QLatin1Char('-');
            continue;
        }
        const QString valor = db::withoutTrailingBlanks(f.asString());
        texto += QString::number(valor.size()) + QLatin1Char(':') + valor;
    }
    return texto;
}

} // namespace

// Narrows the open list in memory. Without chaves just the test applies; with them, rows that
// differ in nothing but those columns are reduced to the first one. Whatever aceita refers to must
// live until semFiltro, because the data set goes on calling it while the list is walked.
void Cadastros::filtraLista(std::function<bool(const db::Record &)> aceita, const QStringList &chaves)
{
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    r.setFilter(aceita);
    r.setFiltered(true);
    if (!chaves.isEmpty()) {
        QStringList todas;
        for (const db::FieldDef &d : r.fieldDefs())
            todas << d.name;
        // The columns that reach the document, as opposed to the keys that serve just to look up
        // first uses.
        QStringList proprias = todas;
        for (const QString &chave : chaves)
            proprias.removeAll(chave);
        const auto campo = [&r](const QString &nome) { return r.field(nome); };
        QSet<QString> vistas;
        QSet<QString> repetidas;
        // This walk runs with aceita already active, so a row that the test rejects cannot
        // displace an accepted one that looks the same.
        for (r.first(); !r.eof(); r.next()) {
            const QString propria = linha(campo, proprias);
            // Later look-alikes are remembered by their full text, keys included. Rows K1/A, K2/A
            // and K3/B leave K2/A to be dropped, so K1/A and K3/B remain. The query must not
            // return two rows equal in all columns: they share one full text, and both would go.
            if (vistas.contains(propria))
                repetidas.insert(linha(campo, todas));
            else
                vistas.insert(propria);
        }
        if (!repetidas.isEmpty()) {
            // The captures are copies because the filter outlives this call; the local lists would
            // be gone by the time the data set runs it.
            r.setFilter([aceita, todas, repetidas](const db::Record &rec) {
                return aceita(rec)
                    && !repetidas.contains(linha([&rec](const QString &nome) { return rec.field(nome); }, todas));
            });
        }
        // The walk left the cursor at the end, and the lists start their loops from the current
        // row.
        r.first();
    }
    // Set last, so that the count is taken with the final filter in place.
    m_dm.tela.Progresso.setTotal(r.recordCount());
}

// Can be called at any moment, also with no data set or no filter on: abreLista, fechaLista and
// the guard in gera all do so. Clearing the function matters as much as switching it off, since it
// holds references into this object.
void Cadastros::semFiltro()
{
    ClientDataSet *r = m_dm.cds.QRGERAL;
    if (!r)
        return;
    if (r->isFiltered())
        r->setFiltered(false);
    r->setFilter({});
}

// Opens a list's query in QRGERAL. It adds the period and the resend month to the parameters,
// although not every statement names all three. Failure is told by exception, so callers need not
// look at the result.
bool Cadastros::abreLista(const QString &no, const QString &sql, QVariantMap p)
{
    // The previous list's test names columns that the next query may not have, so it must be gone
    // before the new rows arrive.
    semFiltro();
    p.insert(QStringLiteral("DTINI"), m_dtini);
    p.insert(QStringLiteral("DTFIM"), m_dtfim);
    p.insert(QStringLiteral("MESREENVIO"), m_m);
    m_dm.sql(no, sql, p);
    m_dm.alteraStatusXML(TdmMensais::StatusPreenchendo);
    // Each list starts without errors. Anything that sets m_erro must therefore come after this
    // call, or the list would close as generated.
    m_erro = false;
    if (!m_dm.cds.QRGERAL->isActive())
        throw ListaFalhou {}; // `sql` has logged and shown the error
    m_dm.cds.QRGERAL->first();
    return true;
}

// Turns m_erro into the list's final status. A list that was stopped halfway passes here too, so
// its filter and staged set are released before gera sees the stop.
void Cadastros::fechaLista()
{
    semFiltro();
    if (m_dm.CONJUNTO)
        m_dm.CdsConjunto->close();
    m_dm.alteraStatusXML(m_erro ? TdmMensais::StatusProblema : TdmMensais::StatusGerado);
}

// A number typed without its year is kept as typed and reported; no year is made up for it.
QString Cadastros::numeroAno(const QString &texto, const QString &contexto)
{
    bool semAno = false;
    // m_ano is what FormataNumeroAno gets as the year of the run. A missing year is logged with
    // contexto in front, so that the user can find the record; m_erro is not set here.
    const QString r = FormataNumeroAno(texto, m_ano, &semAno);
    if (semAno)
        log(contexto + QStringLiteral(" NÚMERO \"") + texto.trimmed() + QStringLiteral("\" SEM O ANO."));
    return r;
}

// Sends the application codes. A resend takes the codes marked for the month; an ordinary run
// reads the register less some fixed exceptions and lets filtraLista keep the new ones. With
// CONJUNTO, a code found in the register displaces its staged copy, and the remaining staged rows
// follow at the end.
void Cadastros::lista1()
{
    abreConjunto("ADP_CAD_APLICACAO");
    QVariantMap p;
    QString sql;
    if (m_reenvio) {
        sql = QStringLiteral(
            "SELECT A.VINGRUPO, COALESCE(A.DETALHA_TRESKA, (SELECT FIRST 1 D.DETALHA_TRESKA FROM "
            "TRESKA_VINCULO_DETALHE(A.VINGRUPO, A.VINCODIGO) D)) AS VINCODIGO, A.TIPOREENVIO, A.REENVIO, "
            "A.VINCODIGONOME FROM VINCODIGO A WHERE A.REENVIO = :MESREENVIO ORDER BY A.VINGRUPO, "
            "A.VINCODIGO");
    } else {
        // VINCODIGO may be replaced by DETALHA_TRESKA, so the register's own code travels along as
        // REGISTRO, which is what the journal's uses are looked up with. The outer SELECT lets the
        // WHERE test the computed VINCODIGO; a value such as '000' casts to 0 and is left out.
        sql = QStringLiteral(
            "SELECT X.* FROM (SELECT A.VINGRUPO, COALESCE(A.DETALHA_TRESKA, (SELECT FIRST 1 D.DETALHA_TRESKA "
            "FROM TRESKA_VINCULO_DETALHE(A.VINGRUPO, A.VINCODIGO) D)) AS VINCODIGO, A.VINCODIGO AS REGISTRO, "
            "A.TIPOREENVIO, A.REENVIO, A.VINCODIGONOME FROM VINCODIGO A WHERE NOT (A.VINGRUPO = '001' AND "
            "A.VINCODIGO = '001') AND NOT (A.VINGRUPO = '260' AND A.VINCODIGO IN ('701', '702')) AND NOT "
            "(A.VINGRUPO IN ('261', '262', '263', '271', '272', '273', '274') AND A.VINCODIGO IN ('001', "
            "'002'))) X WHERE CAST(X.VINCODIGO AS INTEGER) <> 0 ORDER BY X.VINGRUPO, X.REGISTRO");
    }
    abreLista(QStringLiteral("CodigoAplicacao"), sql, p);
    if (!m_reenvio) {
        // Codes first used in the month by the run's entities.
        const PrimeirosUsos &u = usos();
        // The entities are computed once, when the filter is built, and kept inside it by value;
        // computing them per row could mean a query per row.
        filtraLista([&u, entidades = entidadesDoFiltro()](const db::Record &rec) {
            return u.aplicacao(rec.field(QStringLiteral("VINGRUPO")).asString(),
                rec.field(QStringLiteral("REGISTRO")).asString(), entidades);
        });
    }
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    for (; !r.eof(); r.next()) {
        m_dm.processaMensagens();
        if (!continua())
            break;
        const QString grupo = t("VINGRUPO");
        const QString detalhe = t("VINCODIGO");
        // Both checks run before either result is tested, so a failing group does not keep the
        // breakdown check from running.
        const bool grupoOk = m_dm.VERIFICA_CODIGO_APLICACAO(grupo,
            QStringLiteral("ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO UTILIZADO EM UMA DAS OPÇÕES "
                           "RECEITA/DESPESA/CONTA CORRENTE"));
        const bool desdobroOk = m_dm.VERIFICA_DESDOBRO_CODIGO_APLICACAO(grupo, detalhe,
            QStringLiteral("ERRO: MÓDULO CONTAS - O CÓDIGO DE APLICAÇÃO ") + grupo
                + QStringLiteral(" NÃO PODE SER DESDOBRADO EM ") + detalhe
                + QStringLiteral(" POIS NÃO É PERMITIDO PELAS REGRAS TRESKA!"));
        // A rejected code gets no entry at all, unlike a name that is too short, further down,
        // where the entry is still filled.
        if (!grupoOk || !desdobroOk) {
            m_erro = true;
        } else {
            auto e = entrada<CR::TXMLCodigoAplicacao_t>("CodigoAplicacao");
            const int g = grupo.toInt();
            QString fixo = grupo;
            QString variavel = detalhe;
            // Group 001 goes out as 110 with 0000. fixo and variavel change as well, because the
            // comparison with the staged rows must use the code as sent.
            if (grupo == QLatin1String("001")) {
                fixo = QStringLiteral("110");
                variavel = QStringLiteral("0000");
                e->Set_CodigoAplicacaoFixo(fixo);
                e->Set_CodigoAplicacaoVariavel(variavel);
            } else if (g >= 264 && g <= 269) {
                e->Set_CodigoAplicacaoFixoFUNDEB(grupo);
                e->Set_CodigoAplicacaoVariavelFUNDEB(detalhe);
            } else {
                e->Set_CodigoAplicacaoFixo(grupo);
                e->Set_CodigoAplicacaoVariavel(detalhe);
            }
            // Removes the staged copies of the code just written, so that the loop after this one
            // does not send it twice. Both sides are compared as numbers to ignore leading zeros:
            // 110/0000 and a staged 110/000 both become 110 and 0.
            if (m_dm.CONJUNTO) {
                const QVariantList par { QString::number(fixo.toInt()), QString::number(variavel.toInt()) };
                ClientDataSet &cj = *m_dm.CdsConjunto;
                // The loop header does not advance: after remove the cursor is taken to stand on
                // the following row, and a further next would skip it.
                for (cj.first(); !cj.eof();) {
                    if (QString::number(tc("FIXO").toInt()) == par[0].toString()
                        && QString::number(tc("VARIAVEL").toInt()) == par[1].toString())
                        cj.remove();
                    else
                        cj.next();
                }
            }
            const QString nome = RemoveAcentos(t("VINCODIGONOME").left(100));
            // The length is judged on the name as sent. A short one marks the list as a problem,
            // but the entry is still filled and the loop goes on.
            if (nome.size() < 5) {
                const QString codigo = grupo + QLatin1Char('-') + detalhe + QLatin1Char(':') + nome;
                log(QStringLiteral("NOME DO VINCULO MUITO PEQUENO TEM QUE TER NO MÍNIMO 5 CARACTERES(")
                    + codigo + QLatin1Char(')'));
                log(QStringLiteral(
                        " SOLUÇÃO: ENTRE NO \"CADASTROS AUXILIARES\" \"CODIGO DE APLICAÇÃO\" E ALTERE O "
                        "NOME DO VINCULO (")
                    + codigo + QStringLiteral(") INFORMANDO UM NOME MAIOR, CONTENDO MAIS DE 5 LETRAS!"));
                m_erro = true;
            }
            e->Set_NomeCodigoAplicacao(nome);
            e->Set_OperacaoCadastro(operacao());
        }
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    if (m_dm.CONJUNTO) {
        ClientDataSet &cj = *m_dm.CdsConjunto;
        for (cj.first(); !cj.eof(); cj.next()) {
            auto e = entrada<CR::TXMLCodigoAplicacao_t>("CodigoAplicacao");
            // The range test needs a group, and a staged row may have none; its FIXO then stands
            // in.
            const QString grupoConjunto = tc("VINGRUPO").isEmpty() ? tc("FIXO") : tc("VINGRUPO");
            const int g = grupoConjunto.toInt();
            // Either sign is enough: a row with FUNDEB "S" uses the FUNDEB pair whatever its
            // group, and so does group 266 without the mark.
            if (tc("FUNDEB") == QLatin1String("S") || (g >= 264 && g <= 269)) {
                e->Set_CodigoAplicacaoFixoFUNDEB(tc("FIXO"));
                e->Set_CodigoAplicacaoVariavelFUNDEB(tc("VARIAVEL"));
            } else {
                e->Set_CodigoAplicacaoFixo(tc("FIXO"));
                e->Set_CodigoAplicacaoVariavel(tc("VARIAVEL"));
            }
            e->Set_NomeCodigoAplicacao(tc("NOME"));
            e->Set_OperacaoCadastro(operacaoConjunto());
        }
    }
    fechaLista();
}

// Sends the bank accounts in one of three shapes: resend, CONTATCE, or plain. The resend test
// comes first, so later code asks for m_contatce && !m_reenvio before reading the XML columns,
// which are aliases of the CONTATCE query.
void Cadastros::lista2()
{
    abreConjunto("ADP_CAD_BANCARIO");
    DM->CADCLI->Abre();
    m_contatce = DM->CADCLI->parametro(QStringLiteral("CONTATCE")).toString().trimmed() == QLatin1String("S");
    const QString juncoes
        = QStringLiteral(" FROM DESCON D LEFT JOIN AGENCIA G ON G.AGENCIA = D.AGENCIA LEFT JOIN "
                         "BANCOS B ON B.BANCO = D.BANCO ");
    QVariantMap p;
    QString sql;
    if (m_reenvio) {
        // Another entity's marked account is that entity's to send, as with the other registers of an entity.
        sql = QStringLiteral("SELECT D.*, G.NOMEAGENCIA, G.DVAGENCIA, B.NOME") + juncoes
            + QStringLiteral("WHERE D.REENVIO = :MESREENVIO") + filtroEntidade(QStringLiteral("D.EMPRESA"), p)
            + QStringLiteral(" ORDER BY D.CONTA");
    } else if (m_contatce) {
        // CHAVE_CONTA carries the register's own account, which the journal knows, beside the
        // account as sent. ORDER BY 6 means CONTA_XML, the sixth column, so a column inserted
        // before it would change the order.
        sql = QStringLiteral(
                  "SELECT DISTINCT D.RECUR, D.TIPOREENVIO, COALESCE(D.AGENCIA_XML, D.AGENCIA) AS "
                  "AGENCIA_XML, D.DVAGENCIA_XML, G.NOMEAGENCIA, COALESCE(D.CONTA_XML, D.CONTA) AS "
                  "CONTA_XML, D.DV_CONTA_XML, D.BANCO, B.NOME, SUBSTRING(D.BALCO FROM 1 FOR 4) AS BALCO, "
                  "D.VINGRUPO, D.VINCODIGO, D.FONGRUPO, D.CONTA AS CHAVE_CONTA")
            + juncoes + QStringLiteral("WHERE D.BALCO NOT STARTING WITH '3111'")
            + filtroEntidade(QStringLiteral("D.EMPRESA"), p) + QStringLiteral(" AND D.EMPRESA = 1")
            + QStringLiteral(" ORDER BY 6");
    } else {
        // A null BALCO fails this test as well, so accounts without one are not listed in an
        // ordinary run.
        sql = QStringLiteral("SELECT D.*, G.NOMEAGENCIA, G.DVAGENCIA, B.NOME") + juncoes
            + QStringLiteral("WHERE D.BALCO NOT STARTING WITH '3111'")
            + filtroEntidade(QStringLiteral("D.EMPRESA"), p) + QStringLiteral(" ORDER BY D.CONTA");
    }
    abreLista(QStringLiteral("DomicilioBancario"), sql, p);
    if (!m_reenvio) {
        // Accounts first moved in the month.
        const PrimeirosUsos &u = usos();
        const QString chave = m_contatce ? QStringLiteral("CHAVE_CONTA") : QStringLiteral("CONTA");
        // In the CONTATCE shape several register accounts may share one CONTA_XML and differ just
        // in CHAVE_CONTA. Naming it as a key column makes them a single entry; the plain shape
        // needs no such step.
        filtraLista(
            [&u, chave](const db::Record &rec) {
                const db::Field conta = rec.field(chave);
                return !conta.isNull() && u.conta(conta.asString());
            },
            m_contatce ? QStringList { chave } : QStringList {});
    }
    // The list keeps the accounts in the order they were met and the hash counts them; a hash
    // alone would report duplicates in no set order.
    QList<QPair<QString, QString>> contas;
    QHash<QPair<QString, QString>, int> quantos;
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    for (; !r.eof(); r.next()) {
        m_dm.processaMensagens();
        if (!continua())
            break;
        auto e = entrada<CR::TXMLDomicilioBancario_t>("DomicilioBancario");
        const QString conta = m_contatce && !m_reenvio ? t("CONTA_XML") : t("CONTA");
        m_dm.BANCO = t("BANCO").trimmed();
        // A missing bank code is an error of the register, not the first bank of the list.
        if (!m_dm.BANCO.isEmpty() && m_dm.VALIDA_BANCO(m_dm.BANCO)) {
            e->Set_CodigoBanco(m_dm.BANCO);
        } else {
            log(QStringLiteral("ERRO: MÓDULO CONTAS - CONTA CORRENTE - ") + conta + QLatin1Char(' ')
                + t("RECUR") + QStringLiteral(" BANCO INVÁLIDO->") + t("BANCO"));
            m_erro = true;
        }
        if (m_contatce && !m_reenvio) {
            e->Set_CodigoAgencia(PreencheZeros(5, t("AGENCIA_XML").left(5)));
            if (!t("DVAGENCIA_XML").trimmed().isEmpty())
                e->Set_DVCodigoAgencia(t("DVAGENCIA_XML"));
        } else {
            const QString digitos = SoNumeros(t("AGENCIA"));
            e->Set_CodigoAgencia(PreencheZeros(5, digitos.left(4)));
            e->Set_DVCodigoAgencia(digitos.size() >= 6 ? digitos.mid(5, 1) : QStringLiteral("0"));
        }
        e->Set_NomeAgencia(RemoveAcentos(t("NOMEAGENCIA")));
        if (m_contatce && !m_reenvio) {
            e->Set_ContaCorrente(t("CONTA_XML"));
            if (!t("DV_CONTA_XML").trimmed().isEmpty())
                e->Set_DVContaCorrente(t("DV_CONTA_XML"));
        } else {
            // The last character is the check digit, letters allowed, and the digits before it are
            // the number: "12.345-X" gives 12345 and X. A single character such as "7" leaves the
            // number empty, which is the error reported below.
            const QString bruta = t("CONTA");
            const QString numero = SoNumeros(bruta.left(bruta.size() - 1));
            const QString digito = UltimoCaractere(bruta);
            e->Set_ContaCorrente(numero);
            e->Set_DVContaCorrente(digito);
            if (numero.isEmpty()) {
                log(QStringLiteral(
                        "ERRO:CONTA BANCARIA FICARÁ VAZIA POR TER APENAS UM NÚMERO E NÃO POSSUIR DÍGITO OU "
                        "POR TER SOMENTE LETRAS-> CONTA:")
                    + bruta);
                log(QStringLiteral(
                    "     Solução:ENTRE NO MÓDULO CONTAS \"CONTA CORRENTE\" E ALTERE A CONTA INFORMANDO "
                    "MAIS DE 1 DIGITO PARA O NÚMERO DA CONTA OU NÚMEROS AO INVÉS DE LETRAS!"));
                m_erro = true;
            }
            // Duplicates are looked for in the reduced form, since different spellings may
            // collide: "1.234-5" and "12345" both become 1234 with digit 5.
            const QPair<QString, QString> chave { numero, digito };
            if (!quantos.contains(chave))
                contas.append(chave);
            ++quantos[chave];
        }
        const QString balco = t("BALCO").left(4);
        int tipo = 1;
        // An empty or non-numeric BALCO throws here and ends the run, not just this row. Otherwise
        // 3114 gives type 3, 3121 type 2, and a value not listed, such as 3112, type 1.
        switch (Inteiro(balco)) {
        // Reached in a resend alone: the other two queries leave out accounts whose BALCO starts
        // with 3111.
        case 3111:
            tipo = 4;
            break;
        case 3114:
            tipo = 3;
            break;
        case 3121:
            tipo = 2;
            break;
        default:
            tipo = 1;
            break;
        }
        e->Set_TipoContaCorrente(tipo);
        e->Set_NomeContaCorrente(RemoveAcentos(t("RECUR")));
        e->Set_OperacaoCadastro(operacao());
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    // Done after the loop, when the counts are complete. An account met three times is reported
    // once.
    for (const auto &chave : contas) {
        if (quantos.value(chave) > 1) {
            log(QStringLiteral("ERRO:CONTA BANCARIA DUPLICADA - CONTA:") + chave.first
                + QStringLiteral(" DV:") + chave.second);
            log(QStringLiteral("     Solução:ENTRE NO MÓDULO CONTAS \"CONTA CORRENTE\" E ALTERE A CONTA :")
                + chave.first);
            m_erro = true;
        }
    }
    if (m_dm.CONJUNTO) {
        // Staged accounts are copied as they are, without the bank or duplicate checks above; just
        // the two check digits are left out when blank.
        ClientDataSet &cj = *m_dm.CdsConjunto;
        for (cj.first(); !cj.eof(); cj.next()) {
            auto e = entrada<CR::TXMLDomicilioBancario_t>("DomicilioBancario");
            e->Set_CodigoBanco(tc("CODIGOBANCO"));
            e->Set_CodigoAgencia(tc("CODIGOAGENCIA"));
            if (!tc("DVCODIGOAGENCIA").trimmed().isEmpty())
                e->Set_DVCodigoAgencia(tc("DVCODIGOAGENCIA"));
            e->Set_NomeAgencia(tc("NOMEAGENCIA"));
            e->Set_ContaCorrente(tc("CONTACORRENTE"));
            if (!tc("DVCONTACORRENTE").trimmed().isEmpty())
                e->Set_DVContaCorrente(tc("DVCONTACORRENTE"));
            e->Set_TipoContaCorrente(c("TIPOCONTACORRENTE").asInt());
            e->Set_NomeContaCorrente(tc("NOMECONTACORRENTE"));
            e->Set_OperacaoCadastro(operacaoConjunto());
        }
    }
    fechaLista();
}

// Suppliers without a name that nothing refers to may be deleted, on the user's word. Every table that
// refers to a supplier is checked, so no commitment, entry, agreement or contract loses its party.
void Cadastros::limpaFornecedores()
{
    const QString semNome = QStringLiteral("(F.NOME IS NULL OR TRIM(F.NOME) = '')");
    // A quick way out: without nameless suppliers there is no need to search the referring tables.
    db::Query total(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM DESFOR F WHERE ") + semNome);
    total.open();
    if (total.field(0).asInt64() == 0)
        return;
    // The count shown to the user and the DELETE share this one condition, so they cannot drift
    // apart. A new table that refers to suppliers has to be added here, with each of its columns
    // that does, as with the two of CADCONV.
    const QString livres = semNome
        + QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM DESPES X WHERE X.CODIF = F.CODIF) AND NOT EXISTS (SELECT 1 "
            "FROM FCADORC X WHERE X.CODIF = F.CODIF) AND NOT EXISTS (SELECT 1 FROM CADPAT X WHERE "
            "X.CODIF = F.CODIF) AND NOT EXISTS (SELECT 1 FROM CONDIA_TCE X WHERE X.CODIF = F.CODIF) AND "
            "NOT EXISTS (SELECT 1 FROM CONTRATOS X WHERE X.CODIF = F.CODIF) AND NOT EXISTS (SELECT 1 FROM "
            "CADCONV X WHERE X.CODIF = F.CODIF OR X.CODIF_CONC = F.CODIF)");
    db::Query q(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM DESFOR F WHERE ") + livres);
    q.open();
    const qint64 n = q.field(0).asInt64();
    if (n <= 0)
        return;
    // Any answer other than yes leaves the register untouched.
    if (m_dm.PerguntaDialog(QStringLiteral("Foram encontrados no cadastro de fornecedores ")
                + QString::number(n)
                + QStringLiteral(" fornecedores sem nome. Esses fornecedores não estão sendo utilizados "
                                 "na contabilidade e podem ocasionar erros na geração do arquivo XML.")
                + QStringLiteral("Deseja que o sistema elimine-os?"),
            Atencao, TdmMensais::MB_YESNO_NAO)
        != TdmMensais::IDYES)
        return;
    // The DELETE evaluates the condition afresh rather than working from a list of codes
    // remembered from before the question.
    db::Transaction tr(DM->Conexao);
    DM->Conexao.exec(QStringLiteral("DELETE FROM DESFOR F WHERE ") + livres);
    tr.commit();
}

// The register of suppliers may be large and its rows wide: only the codes first used (or their range,
// for a list longer than the database takes) are read; the list's filter still decides. The codes are
// the journal's own integers, written as numbers.
QString Cadastros::faixaFornecedores(const PrimeirosUsos &u)
{
    QList<qint64> novos;
    for (auto it = u.fornecedores.cbegin(); it != u.fornecedores.cend(); ++it)
        if (!it.value())
            novos << it.key();
    // An empty IN list is not valid SQL, so a condition that no row meets stands in for it.
    if (novos.isEmpty())
        return QStringLiteral("1 = 0");
    // The range below takes the first and last elements as its limits, so the list must be sorted
    // by then.
    std::sort(novos.begin(), novos.end());
    // Above 1500 codes just the limits are sent. With 1501 codes from 10 to 90000, old suppliers
    // in between are read too, and the filter set in abreFornecedores drops them.
    if (novos.size() > 1500)
        return QStringLiteral("F.CODIF BETWEEN %1 AND %2").arg(novos.first()).arg(novos.last());
    QStringList codigos;
    for (const qint64 codigo : novos)
        codigos << QString::number(codigo);
    return QStringLiteral("F.CODIF IN (") + codigos.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Sends the suppliers: abreFornecedores picks the rows, fornecedor writes each one and says
// whether it is valid, and fornecedoresDoConjunto adds the staged ones.
void Cadastros::lista3()
{
    abreConjunto("ADP_CAD_FORNECEDOR");
    abreFornecedores();
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    for (; !r.eof(); r.next()) {
        m_dm.processaMensagens();
        if (!continua())
            break;
        const bool valido = fornecedor();
        // Status of the row just handled. m_erro remembers a failure, so a valid last row does not
        // hide an earlier bad one when fechaLista sets the final status.
        m_dm.alteraStatusXML(valido ? TdmMensais::StatusGerado : TdmMensais::StatusProblema);
        if (!valido)
            m_erro = true;
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    if (m_dm.CONJUNTO)
        fornecedoresDoConjunto();
    fechaLista();
}

// A resend relies on the REENVIO mark alone and gets no filter. An ordinary run narrows twice: the
// statement limits what is fetched, then the filter decides supplier by supplier, which matters
// when faixaFornecedores gave a range.
void Cadastros::abreFornecedores()
{
    QString sql;
    if (m_reenvio)
        sql = QStringLiteral("SELECT F.* FROM DESFOR F WHERE F.REENVIO = :MESREENVIO ORDER BY F.CODIF");
    else
        sql = QStringLiteral("SELECT F.* FROM DESFOR F WHERE ") + faixaFornecedores(usos())
            + QStringLiteral(" ORDER BY F.CODIF");
    abreLista(QStringLiteral("CredorFornecedorDevedor"), sql, {});
    if (!m_reenvio) {
        // Suppliers first used in the month.
        const PrimeirosUsos &u = usos();
        filtraLista([&u](const db::Record &rec) {
            const db::Field codif = rec.field(QStringLiteral("CODIF"));
            return !codif.isNull() && u.fornecedor(codif.asInt64());
        });
    }
}

// Writes the entry of the current supplier and returns false if a check failed; the entry is
// filled either way, so the user sees all of its errors in one run. Types 04 to 09 use the generic
// entry, but just when CARREGA_XML is on.
bool Cadastros::fornecedor()
{
    static const QStringList genericos { QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
        QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09") };
    const QString codif = t("CODIF");
    const QString nomeOriginal = t("NOME");
    const QString codtip = t("CODTIP").trimmed();
    const bool generico = m_dm.CARREGA_XML && genericos.contains(codtip);
    const QString digitos = SoNumeros(t("INSMF"));
    // Fewer than ten digits are not treated as a document number; the supplier's own code then
    // identifies it, in both kinds of entry.
    const bool curto = digitos.size() < 10;
    const QString nome = RemoveAcentos(nomeOriginal.left(100)).toUpper();
    if (generico) {
        auto e = entrada<CR::TXMLInscricaoGenerica_t>("InscricaoGenerica");
        e->Get_InscricaoGenerica()->Set_Tipo(codtip);
        e->Get_InscricaoGenerica()->Set_Numero(curto ? SoNumeros(codif) : digitos);
        const bool valido = confereNomeFornecedor(codif, nome);
        e->Set_Nome(nome);
        e->Set_OperacaoCadastro(operacao());
        return valido;
    }
    auto e = entrada<CR::TXMLCredor_t>("CredorFornecedorDevedor");
    bool valido = identificaCredor(e->Get_Identificacao(), codif, nomeOriginal, digitos, curto);
    // The checks are called one by one and not joined with &&, so a bad document does not hide a
    // short name or a bad address.
    if (!confereNomeFornecedor(codif, nome))
        valido = false;
    e->Set_Nome(nome);
    if (!enderecoCredor(e->Get_Endereco(), codif, nomeOriginal))
        valido = false;
    e->Set_Fornecimento(RemoveAcentos(nomeOriginal));
    e->Set_OperacaoCadastro(operacao());
    return valido;
}

bool Cadastros::confereNomeFornecedor(const QString &codif, const QString &nome)
{
    if (nome.size() >= 5)
        return true;
    log(QStringLiteral("ERRO:CADASTRO FORNECEDOR - NOME NÃO PODE TER MENOS DE CINCO CARACTERES - COD:")
        + codif + QStringLiteral(" - NOME:") + nome);
    return false;
}

// Chooses the kind of document by its number of digits: up to 9 is the special identification with
// the supplier's code, 10 to 13 is a CPF, 14 or more is a CNPJ. Just 11 and 14 are valid, so 10,
// 12, 13 and 15 digits are reported, though their number is still set.
bool Cadastros::identificaCredor(const xmlbind::Ref<CR::TXMLIdentificacaoIndividual_t_gen> &id,
    const QString &codif, const QString &nomeOriginal, const QString &digitos, bool curto)
{
    if (curto) {
        id->Get_IdentificacaoEspecial()->Set_Tipo(QStringLiteral("03"));
        id->Get_IdentificacaoEspecial()->Set_Numero(SoNumeros(codif));
    } else if (digitos.size() <= 13) {
        id->Get_CPF()->Set_Tipo(QStringLiteral("02"));
        id->Get_CPF()->Set_Numero(PreencheZeros(11, digitos));
        // The test uses the digits as registered; after the fill to 11 a short number would look
        // complete.
        if (digitos.size() != 11) {
            log(QStringLiteral("ERRO:CADASTRO FORNECEDOR - CPF INVÁLIDO(") + digitos
                + QStringLiteral(") COD:") + codif + QStringLiteral(" NOME:") + nomeOriginal);
            return false;
        }
    } else {
        id->Get_CNPJ()->Set_Tipo(QStringLiteral("01"));
        id->Get_CNPJ()->Set_Numero(PreencheZeros(14, digitos));
        if (digitos.size() != 14) {
            log(QStringLiteral("ERRO:CADASTRO FORNECEDOR - CNPJ INVÁLIDO(") + digitos
                + QStringLiteral(") COD:") + codif + QStringLiteral(" NOME:") + nomeOriginal);
            return false;
        }
    }
    return true;
}

// Blank and wrong values are treated differently: a blank street, district or city becomes "Nao
// definido" without an error, while a street or district that is filled but too short is reported
// and still sent. All parts are checked before the result is returned.
bool Cadastros::enderecoCredor(
    const xmlbind::Ref<CR::TXMLEndereco_t_gen> &end, const QString &codif, const QString &nomeOriginal)
{
    bool valido = true;
    const QString ender = t("ENDER");
    if (!ender.trimmed().isEmpty()) {
        const QString logradouro = RemoveAcentos(ender) + QLatin1Char(' ') + RemoveAcentos(t("NUMERO"));
        // The length includes the blank and the house number: "Rua" with number 5 gives "Rua 5",
        // five characters, and passes; without a number it gives four and fails.
        if (logradouro.size() < 5) {
            log(QStringLiteral(
                    "ERRO:CADASTRO FORNECEDOR - LOGRADOURO NÃO PODE TER MENOS DE CINCO CARACTERES - "
                    "COD:")
                + codif + QStringLiteral(" - LOGRADOURO:") + RemoveAcentos(ender.left(100)));
            valido = false;
        }
        end->Set_Logradouro(logradouro);
    } else {
        end->Set_Logradouro(QStringLiteral("Nao definido"));
    }
    const QString bairro = t("BAIRRO");
    if (!bairro.trimmed().isEmpty()) {
        if (RemoveAcentos(bairro).size() < 3) {
            log(QStringLiteral(
                    "ERRO:CADASTRO FORNECEDOR - BAIRRO NÃO PODE TER MENOS DE TRÊS CARACTERES - COD:")
                + codif + QStringLiteral(" - BAIRRO:") + RemoveAcentos(bairro.left(100)));
            valido = false;
        }
        end->Set_Bairro(RemoveAcentos(bairro));
    } else {
        end->Set_Bairro(QStringLiteral("Nao definido"));
    }
    const QString cidade = t("CEPCI");
    end->Set_Cidade(cidade.trimmed().isEmpty() ? QStringLiteral("Nao definido") : RemoveAcentos(cidade));
    m_dm.UF = t("UF").trimmed();
    // A missing state is an error of the register, not the state of São Paulo.
    if (!m_dm.UF.isEmpty() && m_dm.VALIDA_UF(m_dm.UF)) {
        // Set just when valid; otherwise the entry goes on without a state and the supplier is
        // marked invalid.
        end->Set_UF(m_dm.UF);
    } else {
        log(QStringLiteral("ERRO: MÓDULO CONTAS- FORNECEDOR - ") + codif + QLatin1Char(' ') + nomeOriginal
            + QStringLiteral("->ERRO: ESTADO INVÁLIDO->") + t("UF"));
        valido = false;
    }
    QString cep = t("CEP");
    // A CEP that fails the check is replaced by zeros and, unlike the state, does not make the
    // supplier invalid.
    end->Set_CEP(m_dm.Valida_CEP(cep) ? cep : QStringLiteral("00000-000"));
    return valido;
}

// Copies the staged suppliers without checking them. TIPO alone selects the form: 09 is the
// generic entry, 01 a CNPJ, 02 a CPF, and the rest, a blank type included, the special
// identification.
void Cadastros::fornecedoresDoConjunto()
{
    ClientDataSet &cj = *m_dm.CdsConjunto;
    for (cj.first(); !cj.eof(); cj.next()) {
        const QString tipo = tc("TIPO").trimmed();
        if (tipo == QLatin1String("09")) {
            auto e = entrada<CR::TXMLInscricaoGenerica_t>("InscricaoGenerica");
            e->Get_InscricaoGenerica()->Set_Tipo(tipo);
            e->Get_InscricaoGenerica()->Set_Numero(tc("NUMERO"));
            e->Set_Nome(tc("NOME"));
            e->Set_OperacaoCadastro(operacaoConjunto());
            continue;
        }
        auto e = entrada<CR::TXMLCredor_t>("CredorFornecedorDevedor");
        auto id = e->Get_Identificacao();
        if (tipo == QLatin1String("01")) {
            id->Get_CNPJ()->Set_Tipo(tipo);
            id->Get_CNPJ()->Set_Numero(tc("NUMERO"));
        } else if (tipo == QLatin1String("02")) {
            id->Get_CPF()->Set_Tipo(tipo);
            id->Get_CPF()->Set_Numero(tc("NUMERO"));
        } else {
            id->Get_IdentificacaoEspecial()->Set_Tipo(tipo);
            id->Get_IdentificacaoEspecial()->Set_Numero(tc("NUMERO"));
        }
        e->Set_Nome(tc("NOME"));
        // Pairs each column with its setter so that one loop can skip the blank ones. Get_Endereco
        // is called just for a column with text, so a supplier without address data does not ask
        // for an address.
        const struct
        {
            const char *coluna;
            void (CR::TXMLEndereco_t_gen::*set)(const QString &);
        } campos[] = { { "LOGRADOURO", &CR::TXMLEndereco_t_gen::Set_Logradouro },
            { "BAIRRO", &CR::TXMLEndereco_t_gen::Set_Bairro },
            { "CIDADE", &CR::TXMLEndereco_t_gen::Set_Cidade }, { "UF", &CR::TXMLEndereco_t_gen::Set_UF },
            { "CEP", &CR::TXMLEndereco_t_gen::Set_CEP } };
        for (const auto &campo : campos) {
            const QString valor = tc(campo.coluna);
            if (!valor.trimmed().isEmpty())
                ((*e->Get_Endereco()).*campo.set)(valor);
        }
        if (!tc("FORNECIMENTO").trimmed().isEmpty())
            e->Set_Fornecimento(tc("FORNECIMENTO"));
        e->Set_OperacaoCadastro(operacaoConjunto());
    }
}

// Sends the histories of the commitments. The period is in the statement itself, so no first-use
// filter is needed. Each row has its own try block: a value that cannot be converted costs that
// commitment and the list goes on.
void Cadastros::lista4()
{
    abreConjunto("ADP_CAD_HISTORICO");
    QVariantMap p;
    // The COALESCE calls keep rows with a null TPEM or REFORCO, since a comparison with null would
    // drop them. CONTRATOS is joined with LEFT JOIN, so a commitment whose contract is not
    // registered still comes through and can be reported.
    const QString colunas = QStringLiteral("SELECT P.PKEMP, COALESCE(P.NEMPG_XML, P.NEMPG) AS NEMPG, P.TPEM, "
                                           "P.DATAE AS DT_INSERIR, P.CONTRATO, K.ANO, "
                                           "P.PRODU, D.PODER, D.ORGAO, D.UNIDADE, D.CODLO, P.RESTOS, "
                                           "P.UE_TRESKA, P.UO_TRESKA, P.TIPOREENVIO FROM DESPES "
                                           "P JOIN DESDIS D ON D.FICHA = P.FICHA LEFT JOIN CONTRATOS K ON "
                                           "K.CODIGO = P.CONTRATO WHERE COALESCE(P.TPEM, "
                                           "'') <> 'RD' AND COALESCE(P.REFORCO, 'N') <> 'S' AND (D.EXTRA = "
                                           "'N' OR D.BALCO STARTING WITH '3211') AND "
                                           "P.VADEM > 0");
    const QString filtro = filtroEntidade(QStringLiteral("D.EMPRESA"), p);
    // The ordinary run also leaves out commitments whose PKEMPA leads to one of type RD. A resend
    // does not apply that test or the period: the mark decides.
    const QString sql = m_reenvio ? colunas + QStringLiteral(" AND P.REENVIO = :MESREENVIO") + filtro
            + QStringLiteral(" ORDER BY P.NEMPG")
                                  : colunas
            + QStringLiteral(" AND (P.PKEMPA IS NULL OR NOT EXISTS (SELECT 1 FROM DESPES R "
                             "WHERE R.PKEMP = P.PKEMPA AND R.TPEM = 'RD'))")
            + filtro + QStringLiteral(" AND P.DATAE BETWEEN :DTINI AND :DTFIM ORDER BY P.PKEMP");
    abreLista(QStringLiteral("HistoricoEmpenho"), sql, p);
    ClientDataSet &r = *m_dm.cds.QRGERAL;
    for (; !r.eof(); r.next()) {
        m_dm.processaMensagens();
        if (!continua())
            break;
        // Read before the try block because its handler quotes them.
        const QString nempg = t("NEMPG");
        const QString tpem = t("TPEM");
        const QString produ = t("PRODU");
        try {
            auto e = entrada<CR::TXMLHistoricoEmpenho_t>("HistoricoEmpenho");
            const QDate data = f("DT_INSERIR").asDate();
            e->Get_NumeroEmpenho()->Set_Numero(m_dm.DEVOLVE_NUMERO_EMPENHO(
                tpem, nempg, data.toString(FormatSettings::global().shortDateFormat())));
            e->Get_NumeroEmpenho()->Set_Ano(data.year());
            const QString registro = QStringLiteral("MÓDULO CONTAS - EMPENHO N.º ") + nempg.trimmed()
                + QLatin1Char('/') + tpem.trimmed();
            // A unit registered on the commitment wins over the one derived from the budget line;
            // PODER "01" and ORGAO "02" would be looked up as "0102". Text that is not a number in
            // UO_TRESKA throws and lands in this row's handler.
            e->Set_UnidadeOrcamentaria(!t("UO_TRESKA").trimmed().isEmpty()
                    ? Inteiro(t("UO_TRESKA"))
                    : m_dm.RETORNA_UO(t("PODER").trimmed() + t("ORGAO").trimmed(), registro));
            e->Set_UnidadeExecutora(!t("UE_TRESKA").trimmed().isEmpty()
                    ? Inteiro(t("UE_TRESKA"))
                    : m_dm.RETORNA_UE(t("CODLO"), registro));
            const QString contrato = t("CONTRATO");
            if (!contrato.trimmed().isEmpty()) {
                // The last three characters are cut off: "0123/24" gives "0123". qMax is needed
                // because left with a negative length returns the whole text; a two-character code
                // therefore gives an empty number.
                e->Get_NumeroContrato()->Set_Numero(contrato.left(qMax(0, contrato.size() - 3)).trimmed());
                e->Get_NumeroContrato()->Set_Ano(t("ANO").trimmed().toInt());
                // In the joined row a missing contract and a contract without a year both show an
                // empty ANO. This second query tells them apart, so that the right error is
                // logged.
                db::Query k(DM->Conexao, QStringLiteral("SELECT ANO FROM CONTRATOS WHERE CODIGO = :C"));
                k.bind(QStringLiteral("C"), contrato);
                k.open();
                if (k.eof()) {
                    log(QStringLiteral("ERRO: MÓDULO CONTAS- CONTRATO N.º ") + contrato
                        + QStringLiteral(" INFORMADO NO EMPENHO N.º '") + nempg + QLatin1Char('/') + tpem
                        + QStringLiteral("' NÃO ENCONTRADO NA TABELA DE CADASTRO DE CONTRATOS!!!"));
                    m_erro = true;
                } else if (k.field(0).asString().trimmed().isEmpty()) {
                    log(QStringLiteral("ERRO: MÓDULO CONTAS- ANO DO CONTRATO N.º ") + contrato
                        + QStringLiteral(" NÃO PODE SER VAZIO!!!"));
                    m_erro = true;
                }
            }
            const QString historico = RemoveAcentos(produ.left(1000));
            QString limpo = historico;
            // Control characters 30 and 31 are not allowed in XML 1.0. The length test that
            // follows counts the text before this removal.
            limpo.remove(QChar(31)).remove(QChar(30));
            e->Set_Historico(limpo);
            // Nine characters are reported and ten pass; the short text has already been set in
            // the entry.
            if (historico.size() < 10) {
                log(QStringLiteral("ERRO: MÓDULO CONTAS- EMPENHO - ") + nempg + QLatin1Char(' ') + tpem
                    + QStringLiteral("->ERRO: HISTÓRICO DO EMPENHO DEVE POSSUIR MAIS DE 10 CARACTERES -> ")
                    + RemoveAcentos(produ.left(100)));
                m_erro = true;
            }
            e->Set_OperacaoCadastro(operacao());
        } catch (const std::exception &) {
            log(QStringLiteral("ERRO: MÓDULO CONTAS- EMPENHO - ") + nempg + QLatin1Char('/') + tpem
                + QStringLiteral("->ERRO: HISTÓRICO INVÁLIDO -> ") + produ.left(100));
            m_erro = true;
        }
        m_dm.atualizaProgressBar(m_dm.tela.Progresso, r.recNo(), -1, false, false);
    }
    if (m_dm.CONJUNTO) {
        ClientDataSet &cj = *m_dm.CdsConjunto;
        for (cj.first(); !cj.eof(); cj.next()) {
            // The same protection row by row for the staged histories: a year or unit that is not
            // a number is logged, and the next row follows.
            try {
                auto e = entrada<CR::TXMLHistoricoEmpenho_t>("HistoricoEmpenho");
                e->Get_NumeroEmpenho()->Set_Numero(tc("NUMERO"));
                e->Get_NumeroEmpenho()->Set_Ano(Inteiro(tc("ANO")));
                e->Set_UnidadeOrcamentaria(Inteiro(tc("UO")));
                e->Set_UnidadeExecutora(Inteiro(tc("UE")));
                if (!tc("NUMEROCONTRATO").trimmed().isEmpty())
                    e->Get_NumeroContrato()->Set_Numero(tc("NUMEROCONTRATO"));
                if (!tc("ANOCONTRATO").trimmed().isEmpty())
                    e->Get_NumeroContrato()->Set_Ano(Inteiro(tc("ANOCONTRATO")));
                e->Set_Historico(tc("HISTORICO"));
                e->Set_OperacaoCadastro(operacaoConjunto());
            } catch (const std::exception &) {
                // The loader keeps the staged history in HISTORICO, so the line quotes it.
                log(QStringLiteral("ERRO: MÓDULO CONTAS- EMPENHO - ") + tc("NUMERO") + QLatin1Char('/')
                    + tc("ANO") + QStringLiteral("->ERRO: HISTÓRICO INVÁLIDO -> ")
                    + tc("HISTORICO").left(100));
                m_erro = true;
            }
        }
    }
    fechaLista();
}

// Runs the whole generation. True means that the file was written; a missing month, a stop by the
// user, a list that did not open, a failed write or a reported error give false, and
// FileCreateError goes on to the caller.
bool Cadastros::gera()
{
    DM->CADCLI->Abre();
    // The year of the run, kept as text for numeroAno and converted below for the period.
    m_ano = DM->CADCLI->parametro(QStringLiteral("MEXER")).toString().trimmed();
    if (m_dm.ComboMesText.isEmpty()) {
        m_dm.adicionaLinhaMemo(QStringLiteral("Informe o mês de referência!"));
        m_dm.MsgDialog(QStringLiteral("Informe o mês de referência!"), Atencao, TdmMensais::MB_ICONWARNING);
        return false;
    }
    const int ano = m_ano.toInt();
    // Month 13 is a single day: for 2024 both limits are 31 December, so "first used" means first
    // used on that day. Other values are brought into 1 to 12 for the dates alone: 0 counts as
    // January, while m_m itself stays as it was and still goes to MESREENVIO.
    if (m_m == 13) {
        m_dtini = m_dtfim = QDate(ano, 12, 31);
    } else {
        m_dtini = QDate(ano, qBound(1, m_m, 12), 1);
        m_dtfim = QDate(ano, qBound(1, m_m, 12), UltimoDiaMes(qBound(1, m_m, 12), ano));
    }
    const QString tipo = m_dm.ComboTipoText;
    // The month's file under the names of earlier versions goes with the batch that puts the new one
    // in place: a run that fails or is not committed leaves it.
    const auto removeAntigos = [&] {
        for (const QString &antigo :
            { tipo
                    + (m_reenvio ? QStringLiteral("_CadastrosContabeis_A_Reenvio_")
                                 : QStringLiteral("_CadastrosContabeis_A_"))
                    + m_dm.ANOSCHEMA + QLatin1Char('_') + m_dm.ComboMesText + QStringLiteral(".XML"),
                tipo + (m_reenvio ? QStringLiteral("_Reenvio_") : QStringLiteral("_")) + m_dm.ANOSCHEMA
                    + QLatin1Char('_') + m_dm.ComboMesText + QStringLiteral("_Cadastros-Contabeis_A.XML") }) {
            const QString caminho = m_dm.ArquivoSaida(antigo);
            if (QFile::exists(caminho))
                RemoveArquivoGerado(caminho);
        }
    };
    const QString arquivo = ArquivoCadastrosContabeis(m_dm, m_reenvio);
    m_dm.alteraLabel(arquivo);
    m_dm.processaMensagens();
    m_dm.atualizaProgressBar(m_dm.tela.Progresso, 0, 1, false, false);
    // The lists filter the data set that every generator shares, with tests that point into this one:
    // no filter outlives it, however it ends (a lost connection included).
    struct SemFiltro
    {
        Cadastros &cadastros;
        ~SemFiltro() { cadastros.semFiltro(); }
    } semFiltroNoFim { *this };
    try {
        DefinicaoDocumento def;
        def.arquivo = arquivo;
        def.raiz = QStringLiteral("CadastrosContabeis");
        def.caminho = QStringLiteral("cadastroscontabeis");
        def.prefixos = { { QStringLiteral("aux"), DocumentoMensal::Namespace(QStringLiteral("auxiliar")) } };
        def.pastaEsquema = QStringLiteral("../cadcontabeis/");
        def.esquema = QStringLiteral("TRESKA_CADASTROSCONTABEIS_") + m_dm.ANOSCHEMA + QStringLiteral("_A");
        def.tipoDocumento = QStringLiteral("CADASTROS-CONTABEIS");
        def.mesExercicio = false;
        def.confereEntidade = true;
        DocumentoMensal documento(m_dm, def);
        m_raiz = documento.cria<CR::TXMLCadastrosContabeis_t>();
        // Without a root there is nothing to add entries to, so the run ends before a list is
        // opened.
        if (!m_raiz)
            return false;
        documento.descritor(m_raiz);

        // The suite's own register is changed only when the user agrees.
        if (m_m == 1 && !m_dm.CARREGA_XML
            && m_dm.PerguntaDialog(
                   QStringLiteral("Deseja que o sistema formate os documentos (CPF/CNPJ) do cadastro de "
                                  "fornecedores antes de gerar o arquivo?"),
                   Atencao, TdmMensais::MB_YESNO_NAO)
                == TdmMensais::IDYES)
            m_dm.CORRIGE_DOCUMENTOS_FORNECEDORES();
        // The same question is repeated between the lists. A stop returns before grava, so a
        // partial document is not written and the older files stay.
        if (!continua())
            return false;
        lista1();
        if (!continua())
            return false;
        lista2();
        // Comes before lista3, so nameless suppliers that the user agrees to delete are no longer
        // in the register when that list reads it, as a marked one would be in a resend.
        limpaFornecedores();
        if (!continua())
            return false;
        lista3();
        if (!continua())
            return false;
        lista4();
        if (!continua())
            return false;
        lista5();
        if (!continua())
            return false;
        lista6();
        if (!continua())
            return false;
        lista7();
        if (!continua())
            return false;
        lista8();
        // The older files are removed after this call has succeeded, not before, so a failed write
        // does not leave the month without a file.
        if (!documento.grava())
            return false;
        removeAntigos();
        return true;
    } catch (const ListaFalhou &) {
        // The exception skipped fechaLista, so the staged set is closed here. No message is added.
        if (m_dm.CONJUNTO)
            m_dm.CdsConjunto->close();
        return false;
    } catch (const FileCreateError &) {
        // A file the disk refused is the run's to tell, in its end box.
        if (m_dm.CONJUNTO)
            m_dm.CdsConjunto->close();
        // Passed on unchanged. This handler stands before the general one, which would turn the
        // exception into a message box and a plain false.
        throw;
    } catch (const std::exception &e) {
        // Other errors that escaped a list, such as a BALCO that is not a number, end here:
        // status, memo line and message box, then false.
        const QString texto = mensagemDe(e);
        m_dm.alteraStatusXML(TdmMensais::StatusProblema);
        m_dm.adicionaLinhaMemo(QStringLiteral("ERRO: ") + texto);
        m_dm.MsgDialog(texto, Atencao, TdmMensais::MB_ICONWARNING);
        if (m_dm.CONJUNTO)
            m_dm.CdsConjunto->close();
        return false;
    }
}

} // namespace CadContabeis

// With type T, schema 2024, month 03 and Marco the name is
// T_2024_03_Marco_Cadastros-Contabeis_A.XML; a resend has _Reenvio_ after the type. The MM part
// sets it apart from the earlier names that gera removes.
QString ArquivoCadastrosContabeis(const TdmMensais &dm, bool reenvio)
{
    return dm.ComboTipoText + (reenvio ? QStringLiteral("_Reenvio_") : QStringLiteral("_")) + dm.ANOSCHEMA
        + QLatin1Char('_') + dm.MM() + QLatin1Char('_') + dm.ComboMesText
        + QStringLiteral("_Cadastros-Contabeis_A.XML");
}

// Exactly "S" asks for a resend; another text, a lowercase "s" or an empty one included, gives an
// ordinary run. The object is a temporary, so the first uses it read are dropped with it and the
// next run reads the journal again.
bool GeraCadastrosContabeis(TdmMensais &dm, const QString &reenvio)
{
    return CadContabeis::Cadastros(dm, reenvio == QLatin1String("S")).gera();
}

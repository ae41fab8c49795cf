/*
 * Gathers database helpers for the lock dates in TABEMPRESA, for filters and balance queries built
 * as SQL text, for the client's state and for the logged-in user. RETIRA_TRAVA and RESTAURA_TRAVA
 * work as a pair: the text the first returns is the `data` the second takes. Much of the code goes
 * through the global DM, and the user functions share the globals UsuarioCodigo, UsuarioLogin and
 * UsuarioNome.
 */
#include "shell/servicosbanco.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "shell/configuracao.h"
#include "shell/generalfunctions.h"
#include "shell/inifile.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

#include <stdexcept>

namespace {

// Turns a missing DM into an exception; of the callers here only GravaLogPCASP catches it.
TDM &dm()
{
    if (!DM)
        throw std::logic_error("O módulo de dados principal não foi criado.");
    return *DM;
}

// Yields one of two fixed column names or throws, so the name later joined into the SQL is never
// the caller's own text.
QString colunaTrava(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == QLatin1String("TDO"))
        return QStringLiteral("TRAVADIARIO");
    if (t == QLatin1String("TRA"))
        return QStringLiteral("TRAVA");
    throw std::invalid_argument(QStringLiteral("Tipo de trava desconhecido: %1").arg(tipo).toStdString());
}

// The rows of the scope: one entity, or every generating one.
QString escopoTrava(bool todas)
{
    return todas ? QStringLiteral("GERA_TRESKA = 'S' OR EMPRESA = (SELECT FIRST 1 EMPRESA FROM CADCLI)")
                 : QStringLiteral("EMPRESA = :EMPRESA");
}

// With `todas` this is the latest date among the rows in scope. Callers take an invalid date to
// mean that no lock is set.
QDate travaAtual(db::Connection &conexao, const QString &coluna, int empresa, bool todas)
{
    db::Query q(conexao,
        QStringLiteral("SELECT MAX(%1) FROM TABEMPRESA WHERE %2").arg(coluna, escopoTrava(todas)));
    // The wider scope has no :EMPRESA parameter, so it is bound only for a single entity.
    if (!todas)
        q.bind(QStringLiteral("EMPRESA"), empresa);
    q.open();
    return q.field(0).asDate();
}

// Every row in scope gets the same value, whatever it held; a null QVariant clears the column.
void gravaTrava(db::Connection &conexao, const QString &coluna, int empresa, bool todas, const QVariant &data)
{
    db::Query q(conexao,
        QStringLiteral("UPDATE TABEMPRESA SET %1 = :DATA WHERE %2").arg(coluna, escopoTrava(todas)));
    q.bind(QStringLiteral("DATA"), data);
    if (!todas)
        q.bind(QStringLiteral("EMPRESA"), empresa);
    q.exec();
}

// The first format is the one RETIRA_TRAVA returns. "05.03.2024", "05/03/2024" and "2024-03-05"
// all give 5 March 2024.
QDate dataTrava(const QString &texto)
{
    const QString t = texto.trimmed();
    for (const char *formato : { "dd.MM.yyyy", "dd/MM/yyyy", "yyyy-MM-dd" }) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    throw std::invalid_argument(QStringLiteral("Data de trava inválida: %1").arg(texto).toStdString());
}

// Opens QrCliente on first use and leaves it open for later calls.
bool estadoE(const char *sigla)
{
    TDM &d = dm();
    if (!d.QrCliente.isOpen())
        d.QrCliente.open();
    return d.QrCliente.field(QStringLiteral("EST")).asString().trimmed() == QLatin1String(sigla);
}

} // namespace

QString RETIRA_TRAVA(const QString &tipo, int empresa, bool todas)
{
    return RETIRA_TRAVA(dm().Conexao, tipo, empresa, todas);
}

void RESTAURA_TRAVA(const QString &tipo, int empresa, const QString &data, bool todas)
{
    RESTAURA_TRAVA(dm().Conexao, tipo, empresa, data, todas);
}

// The date is read before it is cleared, because the returned text is what RESTAURA_TRAVA needs.
// An empty result means no lock was set and nothing was written.
QString RETIRA_TRAVA(db::Connection &conexao, const QString &tipo, int empresa, bool todas)
{
    const QString coluna = colunaTrava(tipo);
    const QDate atual = travaAtual(conexao, coluna, empresa, todas);
    if (!atual.isValid())
        return QString();
    gravaTrava(conexao, coluna, empresa, todas, QVariant());
    return atual.toString(QStringLiteral("dd.MM.yyyy"));
}

// Never moves a lock back. With 31.01.2024 saved and 29.02.2024 now in the column nothing is
// written; with an empty column the saved date goes in. An unknown `tipo` throws even when `data`
// is empty.
void RESTAURA_TRAVA(db::Connection &conexao, const QString &tipo, int empresa, const QString &data, bool todas)
{
    const QString coluna = colunaTrava(tipo);
    if (data.trimmed().isEmpty())
        return;
    const QDate salva = dataTrava(data);
    const QDate atual = travaAtual(conexao, coluna, empresa, todas);
    if (atual.isValid() && salva < atual)
        return;
    gravaTrava(conexao, coluna, empresa, todas, salva);
}

// Gives a condition such as (CAMPO=3 OR CAMPO=7), bracketed so that it can be combined with
// others. The LEFT JOIN keeps a group without entities, which gets its description and an empty
// filter; an unknown group leaves both empty.
void RetornaFiltroGrupo(const QString &campo, int grupo, QString &descricao, QString &filtro)
{
    // A column name cannot be a bound parameter, so it passes through this check before it is
    // joined into the condition.
    const QString nome = db::checkedQualifiedName(campo);
    db::Query q(dm().Conexao,
        QStringLiteral("SELECT G.DESCRICAO, R.EMPRESA FROM TABEMPGRUPO G "
                       "LEFT JOIN TABEMPREL R ON R.GRUPO = G.GRUPO "
                       "WHERE G.GRUPO = :GRUPO ORDER BY R.EMPRESA"));
    q.bind(QStringLiteral("GRUPO"), grupo);
    descricao.clear();
    QStringList condicoes;
    for (q.open(); !q.eof(); q.next()) {
        descricao = q.field(0).asString().trimmed();
        if (!q.field(1).isNull())
            condicoes << nome + QLatin1Char('=') + QString::number(q.field(1).asInt64());
    }
    filtro = condicoes.isEmpty()
        ? QString()
        : QLatin1Char('(') + condicoes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

bool EstadoAM()
{
    return estadoE("AM");
}
bool EstadoBA()
{
    return estadoE("BA");
}
bool EstadoMT()
{
    return estadoE("MT");
}
bool EstadoRO()
{
    return estadoE("RO");
}
bool EstadoSP()
{
    return estadoE("SP");
}
bool EstadoGO()
{
    return estadoE("GO");
}
bool EstadoPI()
{
    return estadoE("PI");
}

// Pads on the right: at length 9, "1111" becomes "111100000". A longer account is returned whole,
// and without DM the length is 9.
QString COMPLETA_CONTA_ZEROS(const QString &conta)
{
    const int tamanho = DM ? DM->TamanhoConta() : 9;
    return conta.size() >= tamanho ? conta : conta.leftJustified(tamanho, QLatin1Char('0'));
}

// Only builds the SELECT and does not run it; `resultado` and the return value are the same text.
// Both are empty unless the state is SP, the year is after 2009 and the tag's number is 14, 15 or
// 27.
QString SQL_SALDO_CONTA_CORRENTE(const QString &tag, const QString &conta, int having, QString &resultado,
    int entidade, const QString &flag, const QString &condicao)
{
    Q_UNUSED(entidade);
    Q_UNUSED(flag);
    resultado.clear();
    TDM &d = dm();
    if (d.CADCLI->FEstado != QLatin1String("SP") || d.CADCLI->exercicio() <= 2009)
        return QString();
    const int numero = SoNumeros(tag).toInt();
    // Used for both the SELECT list and the GROUP BY, which must agree because every column that
    // is not summed has to be grouped.
    QString colunas;
    if (numero == 14 || numero == 15)
        colunas = QStringLiteral("UG,CONDIA_TCE.BALCO,UO,UE,DATA_XML,ANO_DOC,NDOC");
    else if (numero == 27)
        colunas
            = QStringLiteral("UG,CONDIA_TCE.BALCO,CDCATEC,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,"
                             "FONGRUPO,VINGRUPO,VINCODIGO");
    else
        return QString();
    // The query leaves here as plain text with no parameters, so values go in as literals.
    // Doubling the quote keeps it from ending the literal: D'X becomes 'D''X'.
    const auto literal = [](QString s) {
        return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    QStringList onde;
    // `condicao` is the caller's SQL; the brackets keep an OR inside it from escaping the ANDs
    // joined on below.
    if (!condicao.trimmed().isEmpty())
        onde << QLatin1Char('(') + condicao.trimmed() + QLatin1Char(')');
    if (!conta.trimmed().isEmpty())
        onde << QStringLiteral("CONDIA_TCE.BALCO = ") + literal(conta.trimmed());
    // Added in every case, so the WHERE is never left without a condition.
    onde << QStringLiteral("CONPLA_TCE.ESPECIFIC CONTAINING ") + literal(tag.trimmed());
    QString sql = QStringLiteral("SELECT ") + colunas
        + QStringLiteral(
            ",CAST(SUM(CONDIA_TCE.DEBIT) AS NUMERIC(14,2)) DEBIT,CAST(SUM(CONDIA_TCE.CREDI) AS "
            "NUMERIC(14,2)) "
            "CREDI,CAST(SUM(CONDIA_TCE.DEBIT-CONDIA_TCE.CREDI) AS NUMERIC(14,2)) SALDO FROM CONDIA_TCE ")
        + QStringLiteral("INNER JOIN CONPLA_TCE ON CONPLA_TCE.BALCO=CONDIA_TCE.BALCO ")
        + QStringLiteral("WHERE ") + onde.join(QStringLiteral(" AND ")) + QStringLiteral(" GROUP BY ")
        + colunas;
    // Drops the groups whose debits and credits cancel out.
    if (having == 1)
        sql += QStringLiteral(
            " HAVING CAST(SUM(CONDIA_TCE.DEBIT)-SUM(CONDIA_TCE.CREDI) AS NUMERIC(14,2)) <>0 ");
    resultado = sql;
    return sql;
}

// Fills in the client's state and MEXER for the three-argument overload; a MEXER that is not a
// number counts as 0.
QString ConverteTipoConvenio(const QString &tipo)
{
    TDM &d = dm();
    if (!d.QrCliente.isOpen())
        d.QrCliente.open();
    return ConverteTipoConvenio(tipo, d.QrCliente.field(QStringLiteral("EST")).asString().trimmed(),
        d.QrCliente.field(QStringLiteral("MEXER")).asString().trimmed().toInt());
}

void CriaIndicesCds(db::DataSet &cds)
{
    // A data set that already has an index is left alone, so a repeated call does not add the same
    // names twice.
    if (!cds.indexNames().isEmpty())
        return;
    for (const db::FieldDef &def : cds.fieldDefs()) {
        cds.addIndex(def.name + QStringLiteral("_index_asc"), def.name);
        cds.addIndex(def.name + QStringLiteral("_index_des"), def.name, def.name);
    }
}

void GravaLogPCASP(const QString &ref, const QString &tipoLanc)
{
    try {
        // Called inside the try, so a missing DM is swallowed like a failed insert.
        TDM &d = dm();
        db::Query q(d.Conexao,
            QStringLiteral("INSERT INTO PCASP_LOG (SEQ, REF, TIPO_LANC, VRS_EVENTO, VRS_EXE, USUARIO) "
                           "VALUES (0, :REF, :TIPO, :EVENTO, :EXE, :USUARIO)"));
        q.bind(QStringLiteral("REF"), ref);
        q.bind(QStringLiteral("TIPO"), tipoLanc);
        q.bind(QStringLiteral("EVENTO"), d.FVersaoPCASP);
        q.bind(QStringLiteral("EXE"), VersaoExe());
        q.bind(QStringLiteral("USUARIO"), UsuarioLogin.left(30));
        q.exec();
    } catch (const std::exception &) {
        // The chart log is bookkeeping of the suite; a failure must not stop the generation.
    }
}

bool CarregaUsuario(db::Connection &conexao, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return false;
    db::Query q(conexao, QStringLiteral("SELECT LOGIN, NOME FROM SENHA WHERE CODIGO = :CODIGO"));
    q.bind(QStringLiteral("CODIGO"), c);
    q.open();
    if (q.eof())
        return false;
    // Set only once the row is found: an empty or unknown code returns false and leaves the
    // previous user in place.
    UsuarioCodigo = c;
    UsuarioLogin = q.field(0).asString().trimmed();
    UsuarioNome = q.field(1).asString().trimmed();
    return true;
}

// A missing key and a blank one both give the fixed code. The file is read on each call, so a
// change to it counts at once.
QString CodigoUsuarioEspecial()
{
    const QString c
        = IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QStringLiteral("USUARIO_ESPECIAL"))
              .trimmed();
    return c.isEmpty() ? QStringLiteral("DOZEDI") : c;
}

bool UsuarioEspecial()
{
    // With no user loaded the first test answers without reading the ini file.
    return !UsuarioCodigo.isEmpty() && UsuarioCodigo == CodigoUsuarioEspecial();
}

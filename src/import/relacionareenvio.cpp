/*
 * Lists, searches, marks and unmarks rows of the staging tables. The caller picks a table by its
 * position in Tipos, and that name goes into the SQL text because a table name cannot be a bound
 * parameter. The month code written by Marca is the one Marcados filters on, so both take it from
 * CodigoMes.
 */
#include "import/relacionareenvio.h"

#include "import/marcareenvio.h"
#include "import/reenvioentidade.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/query.h"

#include <stdexcept>

// The position in this list is the `tipo` argument of the other methods, so item and table must
// stay on the same row and reordering changes what a position selects.
const std::vector<RelacionaReenvio::Tipo> &RelacionaReenvio::Tipos()
{
    static const std::vector<Tipo> t {
        { "CADASTRO DE FORNECEDORES", "ADP_CAD_FORNECEDOR" },
        { "CADASTRO DE INSCRIÇÃO GENÉRICA", "ADP_CAD_GENERICA" },
        { "CADASTRO DE CONTRATOS", "ADP_CAD_CONTRATOINICIAL" },
        { "CADASTRO DE CONVÊNIOS", "ADP_CAD_CONVENIOINICIAL" },
        { "CÓDIGOS DE APLICAÇÃO", "ADP_CAD_APLICACAO" },
        { "DOMÍCILIO BANCÁRIO", "ADP_CAD_BANCARIO" },
        { "HISTÓRICO DE EMPENHOS", "ADP_CAD_HISTORICO" },
        { "ADITAMENTOS DE CONTRATO", "ADP_CAD_ADCONTRATO" },
        { "ADITAMENTOS DE CONVÊNIO", "ADP_CAD_ADCONVENIO" },
    };
    return t;
}

const QStringList &RelacionaReenvio::Meses()
{
    // "Encerramento" must stay last, since the position gives the code: item 0 is "01" and item 12
    // is "13".
    static const QStringList m = MarcaReenvio::Meses() + QStringList { QStringLiteral("Encerramento") };
    return m;
}

QString RelacionaReenvio::CodigoMes(int item)
{
    // Stops an unselected list (-1) or a position past the end before it becomes a code stored in
    // REENVIO.
    if (item < 0 || item >= Meses().size())
        throw std::out_of_range("month item");
    return ReenvioEntidade::CodigoMes(item);
}

QString RelacionaReenvio::tabela(int tipo)
{
    if (tipo < 0 || tipo >= int(Tipos().size()))
        throw std::out_of_range("register type");
    return QString::fromUtf8(Tipos()[size_t(tipo)].tabela);
}

void RelacionaReenvio::Marcados(db::DataSet &lista, int tipo, int mes)
{
    lista.close();
    lista.load(m_conexao,
        QStringLiteral("SELECT * FROM %1 WHERE REENVIO = :MES ORDER BY EXERC, MES").arg(tabela(tipo)),
        { { QStringLiteral("MES"), CodigoMes(mes) } });
}

// Reads the column names from Firebird's catalogue, so the result follows the table as it exists
// in the database.
QStringList RelacionaReenvio::Campos(int tipo)
{
    static const QStringList fora { QStringLiteral("REENVIO"), QStringLiteral("MES"), QStringLiteral("EXERC"),
        QStringLiteral("ENTIDADE_TRESKA"), QStringLiteral("OPERACAO") };
    db::Query q(m_conexao,
        QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA ORDER BY "
                       "RDB$FIELD_NAME"));
    q.bind(QStringLiteral("TABELA"), tabela(tipo));
    QStringList r;
    for (q.open(); !q.eof(); q.next()) {
        // Catalogue names come padded with blanks; untrimmed, they would match neither the
        // excluded names nor the column checked in Pesquisa.
        const QString nome = q.field(0).asString().trimmed();
        if (!fora.contains(nome))
            r << nome;
    }
    return r;
}

void RelacionaReenvio::Pesquisa(db::DataSet &lista, int tipo, const QString &campo, const QString &texto)
{
    lista.close();
    // A text of blanks only lists the whole table, but otherwise the text is searched untrimmed,
    // its outer blanks included.
    if (campo.isEmpty() || texto.trimmed().isEmpty()) {
        lista.load(m_conexao, QStringLiteral("SELECT * FROM %1 ORDER BY EXERC, MES").arg(tabela(tipo)));
        return;
    }
    // The column goes into the text, so it must be one the catalogue gives for this table.
    if (!Campos(tipo).contains(campo))
        throw std::invalid_argument("search column");
    // Without the cast, Firebird would give the parameter the column's own type and length, which
    // the text and its two added "%" can exceed. A "%" or "_" typed in the text acts as a wildcard
    // too.
    lista.load(m_conexao,
        QStringLiteral("SELECT * FROM %1 WHERE %2 LIKE CAST(:TEXTO AS VARCHAR(1000)) ORDER BY EXERC, MES").arg(tabela(tipo), campo),
        { { QStringLiteral("TEXTO"), QLatin1Char('%') + texto + QLatin1Char('%') } });
}

// A row holds one mark: marking a row of "03" for item 4 overwrites it with "05". A key that
// matches no row changes nothing.
void RelacionaReenvio::Marca(int tipo, const QVariant &codigo, int mes)
{
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = :MES WHERE CODIGO = :CODIGO").arg(tabela(tipo)),
        { { QStringLiteral("MES"), CodigoMes(mes) }, { QStringLiteral("CODIGO"), codigo } });
}

void RelacionaReenvio::Desmarca(int tipo, const QVariant &codigo)
{
    // NULL equals no month code, so the row drops out of the list Marcados gives for every month.
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = NULL WHERE CODIGO = :CODIGO").arg(tabela(tipo)),
        { { QStringLiteral("CODIGO"), codigo } });
}

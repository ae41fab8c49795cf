/*
 * Builds and runs the UPDATE statements that set or clear the re-send columns of four planning
 * tables. The static list in Tipos drives them: a type number picks an entry through tipo(), which
 * supplies the table, key columns, status flag and listing query. To unmark one row, Selecao fills
 * a list, ChaveDaLista reads the key of its current row and Desmarca takes that key. The class
 * holds nothing but the connection, so a list must be loaded again to show a change.
 */
#include "planning/marcareenvioplanejamento.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/sqltext.h"

#include <stdexcept>

const std::vector<MarcaReenvioPlanejamento::Tipo> &MarcaReenvioPlanejamento::Tipos()
{
    // Entries are found by position, so their order has to follow the enum in the header:
    // Programas is 0, Indicadores is 3. Within an entry chave and campos run in parallel; the
    // law's NUMERO is read from the list as LEGISLACAO because its query renames it.
    static const std::vector<Tipo> tipos {
        { "CADASTRO DE PROGRAMAS", "TABPROGRAMA", { QStringLiteral("PROGRAMA") }, { QStringLiteral("PROGRAMA") }, true,
            "SELECT DISTINCT T.PROGRAMA, T.NOME, T.TIPOREENVIO AS STATUS FROM TABPROGRAMA T WHERE T.REENVIO = 'S' "
            "AND EXISTS (SELECT 1 FROM PPA_PROGRAMA P WHERE P.PROGRAMA = T.PROGRAMA) ORDER BY T.PROGRAMA" },
        { "CADASTRO DE AÇÕES", "TABPROJATIV", { QStringLiteral("PROJATIV") }, { QStringLiteral("PROJATIV") }, true,
            "SELECT DISTINCT T.PROJATIV, T.NOME, T.TIPOREENVIO AS STATUS FROM TABPROJATIV T WHERE T.REENVIO = 'S' "
            "AND EXISTS (SELECT 1 FROM PPA_ACOES A WHERE A.PROJATIV = T.PROJATIV) ORDER BY T.PROJATIV" },
        { "CADASTRO DE LEGISLAÇÃO", "LEGIS_TRESKA",
            { QStringLiteral("NUMERO"), QStringLiteral("ANO"), QStringLiteral("TIPO") },
            { QStringLiteral("LEGISLACAO"), QStringLiteral("ANO"), QStringLiteral("TIPO") }, true,
            "SELECT NUMERO AS LEGISLACAO, ANO, TIPO, DTPUBL, DTVIGE, TIPOREENVIO AS STATUS FROM LEGIS_TRESKA "
            "WHERE REENVIO = 'S' ORDER BY ANO, NUMERO" },
        { "CADASTRO DE INDICADORES", "PPA_METAS", { QStringLiteral("CODMETA") }, { QStringLiteral("CODMETA") }, false,
            "SELECT M.CODMETA, P.PROGRAMA, M.DESCRICAO, M.UNIDADE FROM PPA_METAS M JOIN PPA_PROGRAMA P ON "
            "P.CODPROG = M.CODPROG WHERE M.REENVIO = 'S' ORDER BY P.PROGRAMA, M.CODMETA" },
    };
    return tipos;
}

const QStringList &MarcaReenvioPlanejamento::Status()
{
    static const QStringList s { QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO") };
    return s;
}

// The item is an index into Status(), so reordering that list would swap the codes. Anything other
// than 1 gives I, -1 included.
QString MarcaReenvioPlanejamento::ValorStatus(int item)
{
    return item == 1 ? QStringLiteral("A") : QStringLiteral("I");
}

QString MarcaReenvioPlanejamento::PerguntaTodos(int t, const QString &status)
{
    switch (t) {
    case Programas:
        return QStringLiteral("Deseja adicionar todo o cadastro de Programas com o status ") + status + QStringLiteral("?");
    case Acoes:
        return QStringLiteral("Deseja adicionar todo o cadastro de Ações com o status ") + status + QStringLiteral("?");
    case Legislacao:
        return QStringLiteral("Deseja adicionar todo o cadastro de Legislação com o status ") + status + QStringLiteral("?");
    default:
        return QStringLiteral("Deseja adicionar todo o cadastro de Indicadores?");
    }
}

const MarcaReenvioPlanejamento::Tipo &MarcaReenvioPlanejamento::tipo(int t)
{
    // Stops -1 or 4 here, before the cast to size_t turns a negative number into a huge index.
    if (t < 0 || t >= int(Tipos().size()))
        throw std::out_of_range("planning register type");
    return Tipos()[size_t(t)];
}

void MarcaReenvioPlanejamento::Selecao(db::DataSet &lista, int t)
{
    lista.close();
    lista.load(m_conexao, QString::fromUtf8(tipo(t).selecao));
}


void MarcaReenvioPlanejamento::Marca(int t, const QVariantList &chave, const QString &status)
{
    QVariantMap p;
    QString sql = QStringLiteral("UPDATE %1 SET REENVIO = 'S'").arg(QLatin1String(tipo(t).tabela));
    if (tipo(t).temStatus) {
        sql += QStringLiteral(", TIPOREENVIO = :STATUS");
        p.insert(QStringLiteral("STATUS"), status);
    }
    m_conexao.exec(sql + QStringLiteral(" WHERE ") + db::keyCondition(tipo(t).chave, chave, p), p);
}

void MarcaReenvioPlanejamento::MarcaTodos(int t, const QString &status)
{
    if (!tipo(t).temStatus) {
        m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = 'S'").arg(QLatin1String(tipo(t).tabela)));
        return;
    }
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = 'S', TIPOREENVIO = :STATUS").arg(QLatin1String(tipo(t).tabela)),
        { { QStringLiteral("STATUS"), status } });
}

QVariantList MarcaReenvioPlanejamento::ChaveDaLista(const db::DataSet &lista, int t)
{
    if (!lista.isActive() || lista.isEmpty())
        return {};
    QVariantList r;
    for (const QString &c : tipo(t).campos)
        r << lista.value(c);
    // The first key column alone decides whether the row counts as blank: a law without NUMERO
    // gives an empty list, one without ANO still gives three values.
    if (r.at(0).isNull() || r.at(0).toString().trimmed().isEmpty())
        return {};
    return r;
}

namespace {
QString limpa(const MarcaReenvioPlanejamento::Tipo &t)
{
    return QStringLiteral("UPDATE %1 SET REENVIO = NULL%2")
        .arg(QLatin1String(t.tabela), t.temStatus ? QStringLiteral(", TIPOREENVIO = NULL") : QString());
}
} // namespace

void MarcaReenvioPlanejamento::Desmarca(int t, const QVariantList &chave)
{
    QVariantMap p;
    // keyCondition also puts the key values into p, so it runs before exec reads the map.
    const QString w = db::keyCondition(tipo(t).chave, chave, p);
    m_conexao.exec(limpa(tipo(t)) + QStringLiteral(" WHERE ") + w, p);
}

void MarcaReenvioPlanejamento::DesmarcaTodos(int t)
{
    m_conexao.exec(limpa(tipo(t)));
}

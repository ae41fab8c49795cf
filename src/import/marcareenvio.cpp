/*
 * Marks rows of the register tables for re-sending in a month, lifts those marks again and lists
 * the marked rows. One static table describes each register: its SQL table, key columns, the
 * grid's names for the same key and the grid's query. The methods take an index into it and build
 * their statement from that entry. Table and column names enter the SQL text from this constant
 * table, while month, status and key values travel as parameters. The key read from the grid's
 * current row already has the order the single-row methods expect.
 */
#include "import/marcareenvio.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/sqltext.h"

#include <stdexcept>

const std::vector<MarcaReenvio::Tipo> &MarcaReenvio::Tipos()
{
    // The position in this list is the type number callers pass, so the order is fixed:
    // ChaveDaGrade singles out number 3, VINCODIGO. chave and campos must run in parallel, because
    // values read by the names in campos are matched to the columns in chave. DESFOR shows the
    // difference: its column CODIF is selected AS CODIGO, so the grid's field is CODIGO.
    static const std::vector<Tipo> t {
        { "CADASTRO DE FORNECEDORES", "DESFOR", { "CODIF" }, { "CODIGO" }, "de Fornecedor",
            "SELECT CODIF AS CODIGO, INSMF AS CPF_CNPJ, NOME, REENVIO AS REF, TIPOREENVIO AS STATUS FROM DESFOR "
            "WHERE REENVIO = :MES ORDER BY CODIF" },
        { "CADASTRO DE CONTRATOS", "CONTRATOS", { "CODIGO" }, { "CODIGO" }, "de Contratos",
            "SELECT CODIGO, OBJETO, VALCON, REENVIO, TIPOREENVIO AS STATUS FROM CONTRATOS WHERE REENVIO = :MES "
            "ORDER BY CODIGO" },
        { "CADASTRO DE CONVÊNIOS", "CADCONV", { "CONVENIO" }, { "CONVENIO" }, "de Convênios",
            "SELECT CONVENIO, SUBSTRING(ESPECIF FROM 1 FOR 60) AS \"ESPECIFICAÇÃO\", VALOR, REENVIO, TIPOREENVIO AS "
            "STATUS FROM CADCONV WHERE REENVIO = :MES ORDER BY CONVENIO" },
        { "CÓDIGOS DE APLICAÇÃO", "VINCODIGO", { "VINGRUPO", "VINCODIGO" }, { "GRUPO", "CODIGO" },
            "de Código de Aplicação",
            "SELECT VINCODIGO.VINGRUPO AS GRUPO, VINGRUPO.VINGRUPONOME AS NOME_GRUPO, VINCODIGO.VINCODIGO AS "
            "CODIGO, VINCODIGO.VINCODIGONOME AS NOME_CODIGO, VINCODIGO.TIPOREENVIO AS STATUS FROM VINCODIGO LEFT "
            "JOIN VINGRUPO ON VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO WHERE VINCODIGO.REENVIO = :MES ORDER BY "
            "VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO" },
        { "DOMÍCILIO BANCÁRIO", "DESCON", { "CONTA" }, { "CONTA" }, "das Contas Bancárias",
            "SELECT DESCON.CONTA, DESCON.RECUR, DESCON.BALCO_TCE, CONPLA_TCE.TITCO, DESCON.TIPOREENVIO AS STATUS "
            "FROM DESCON LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = DESCON.BALCO_TCE WHERE DESCON.REENVIO = :MES "
            "ORDER BY DESCON.CONTA" },
        { "HISTÓRICO DE EMPENHOS", "DESPES", { "PKEMP" }, { "PKEMP" }, "de Histórico de Empenho",
            "SELECT NEMPG AS EMPENHO, PKEMP, TPEM, SUBSTRING(PRODU FROM 1 FOR 60) AS HISTORICO, DATAE AS DATA, "
            "VADEM AS VALOR, TIPOREENVIO AS STATUS FROM DESPES WHERE REENVIO = :MES ORDER BY NEMPG" },
        { "ADITAMENTOS DE CONTRATO", "CONTRATOSADITAMENTO", { "CONTRATO", "DTLAN" }, { "CONTRATO", "DTLAN" },
            "de Aditamento de Contratos",
            "SELECT CONTRATO, DTLAN, SUBSTRING(DESCRICAO FROM 1 FOR 60) AS DESCRICAO, VALOR, REENVIO, TIPOREENVIO "
            "AS STATUS FROM CONTRATOSADITAMENTO WHERE REENVIO = :MES ORDER BY CONTRATO" },
        { "ADITAMENTOS DE CONVÊNIO", "CADCONVADITAMENTO", { "CONVENIO", "DTLAN" }, { "CONVENIO", "DTLAN" },
            "de Aditamento de Convênios",
            "SELECT CONVENIO, DTLAN, SUBSTRING(DESCRICAO FROM 1 FOR 60) AS DESCRICAO, VALOR, REENVIO, TIPOREENVIO "
            "AS STATUS FROM CADCONVADITAMENTO WHERE REENVIO = :MES ORDER BY CONVENIO" },
    };
    return t;
}

const QStringList &MarcaReenvio::Meses()
{
    static const QStringList m { QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
        QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"),
        QStringLiteral("Novembro"), QStringLiteral("Dezembro") };
    return m;
}

const QStringList &MarcaReenvio::Status()
{
    // The order is tied to ValorStatus, which turns item 0 into the stored INCLUSAO; the accented
    // words are not what goes into the table.
    static const QStringList s { QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO") };
    return s;
}

QString MarcaReenvio::ValorStatus(int item)
{
    // Every index other than 0 gives ALTERACAO, a negative one too.
    return item == 0 ? QStringLiteral("INCLUSAO") : QStringLiteral("ALTERACAO");
}

const MarcaReenvio::Tipo &MarcaReenvio::tipo(int t)
{
    // The size is cast to int so that the comparison stays signed. With eight entries 0 to 7 pass;
    // -1 and 8 throw here, since operator[] does no check of its own.
    if (t < 0 || t >= int(Tipos().size()))
        throw std::out_of_range("register type");
    return Tipos()[size_t(t)];
}

void MarcaReenvio::Selecao(db::DataSet &grade, int t, int mes)
{
    grade.close();
    // The query texts hold accented aliases such as ESPECIFICAÇÃO, hence fromUtf8; the table names
    // are plain ASCII and go through QLatin1String elsewhere.
    grade.load(m_conexao, QString::fromUtf8(tipo(t).selecao), { { QStringLiteral("MES"), mes } });
}

void MarcaReenvio::Marca(int t, const QVariantList &chave, int mes, const QString &status)
{
    QVariantMap p { { QStringLiteral("MES"), mes }, { QStringLiteral("STATUS"), status } };
    // Must run before exec, because it works on p, the same map exec takes its parameters from.
    const QString w = db::keyCondition(tipo(t).chave, chave, p);
    // Both placeholders are filled by one arg call, so text inside the condition is not scanned
    // for a second one. A row has a single REENVIO: marking it for month 5 replaces a mark for
    // month 4.
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = :MES, TIPOREENVIO = :STATUS WHERE %2")
                       .arg(QLatin1String(tipo(t).tabela), w),
        p);
}

void MarcaReenvio::MarcaTodos(int t, int mes, const QString &status)
{
    // Commitments only as the re-send file takes them: with a value, not "RD", on a budget dotation.
    const QString filtro = QLatin1String(tipo(t).tabela) == QLatin1String("DESPES")
        ? QStringLiteral(" WHERE VADEM > 0 AND COALESCE(TPEM, '') <> 'RD' AND EXISTS (SELECT 1 FROM DESDIS D WHERE "
                         "D.FICHA = DESPES.FICHA AND (D.EXTRA = 'N' OR D.BALCO STARTING WITH '3211'))")
        : QString();
    // For the other types the filter is empty and the statement has no WHERE, so each row of the
    // table takes this month and status, even one marked for another month. In the filter,
    // COALESCE lets a commitment with a null TPEM through, as NULL <> 'RD' is not true in SQL.
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = :MES, TIPOREENVIO = :STATUS").arg(QLatin1String(tipo(t).tabela))
            + filtro,
        { { QStringLiteral("MES"), mes }, { QStringLiteral("STATUS"), status } });
}

QVariantList MarcaReenvio::ChaveDaGrade(const db::DataSet &grade, int t)
{
    if (!grade.isActive() || grade.isEmpty())
        return {};
    // Collected in the order of campos, so the list can go to Marca or Desmarca as it is.
    QVariantList r;
    for (const QString &c : tipo(t).campos)
        r << grade.value(c);
    // The code of an application code, the number of an amendment, the one field otherwise.
    const QVariant &decide = tipo(t).campos.size() == 2 && t == 3 ? r.at(1) : r.at(0);
    // One blank deciding value empties the whole key. For type 3 a blank CODIGO does so while a
    // blank GRUPO does not; for an amendment the first field decides and DTLAN is not looked at.
    if (decide.isNull() || decide.toString().trimmed().isEmpty())
        return {};
    return r;
}

void MarcaReenvio::Desmarca(int t, const QVariantList &chave)
{
    QVariantMap p;
    const QString w = db::keyCondition(tipo(t).chave, chave, p);
    // Month and status are cleared together, so that no row keeps a status without a month.
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = NULL, TIPOREENVIO = NULL WHERE %2")
                       .arg(QLatin1String(tipo(t).tabela), w),
        p);
}

void MarcaReenvio::DesmarcaMes(int t, int mes)
{
    m_conexao.exec(QStringLiteral("UPDATE %1 SET REENVIO = NULL, TIPOREENVIO = NULL WHERE REENVIO = :MES")
                       .arg(QLatin1String(tipo(t).tabela)),
        { { QStringLiteral("MES"), mes } });
}

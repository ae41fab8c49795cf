// The import of the previous exercise's investments into the open one.
#include "annual/tdmfundoinvest.h"

#include "db/connection.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QSet>

namespace {

// Null, or a blank text. Only texts are looked into: a NUMERIC (db::Decimal) has no text of its own
// in a QVariant and would read as blank.
bool textoVazio(const QVariant &v)
{
    // Under Qt 6 a QVariant that holds a null QString is not itself null, so this test catches
    // only missing values. Null strings fall through to the text test below, which finds them
    // empty.
    if (!v.isValid() || v.isNull())
        return true;
    const int t = v.metaType().id();
    return (t == QMetaType::QString || t == QMetaType::QByteArray) && v.toString().trimmed().isEmpty();
}

// Sequence, table and key column whose highest value the sequence restarts at.
struct Sequencia
{
    const char *sequencia;
    const char *tabela;
    const char *chave;
};
// Names are spelled as the SQL needs them, since realinhaSequencias pastes them straight into its
// statements. The last row realigns the movements' sequence too, although the import copies no
// movements.
constexpr Sequencia Sequencias[] = {
    {"GEN_TABFUNDOINVEST", "TABFUNDOINVEST", "codfi"},
    {"GEN_TABFUNDOINVADMIN", "tabfundoinvadmin", "codfiadmin"},
    {"GEN_TABFUNDOINVCONSULT", "tabfundoinvconsult", "codficonsult"},
    {"GEN_TABFUNDOINVCORRET", "tabfundoinvCORRET", "codfiCORRET"},
    {"GEN_TABFUNDOINVCUSTOD", "tabfundoinvCUSTOD", "codfiCUSTOD"},
    {"GEN_TABFUNDOINVDISTR", "tabfundoinvDISTR", "codfiDISTR"},
    {"GEN_TABFUNDOINVGESTOR", "tabfundoinvGESTOR", "codfiGESTOR"},
    {"GEN_TABFUNDOINVESTMOV", "TABFUNDOINVESTMOV", "CODMOV"},
};

// Columns copied under the same name on both sides. CODFI, EMPRESA, COD_TCE and RENDAFIXA are
// missing on purpose: the import sets those itself, because the key is new, the pair comes from
// the duplicate check and RENDAFIXA changes its target column by year.
const char *const CamposFundo[] = {"CNPJ", "NOMEFUNDO", "LIMITEPERCCMN", "PERCINVESTIDO", "PERCAUTORIZADO",
    "PATRIMONIOLIQUIDO", "QTDCOTISTAS", "PRAZORESGATE", "DTAPLICINICIAL", "VLRAPLICINICIAL", "QTDINICIALCOTAS",
    "VLRINICIALUNITCOTA", "MESANOENVIO", "TIPOENVIO", "FUNDOTIPO", "PRAZORESGATETIPO", "PRAZORESGATEDT", "OBSERVACAO"};

} // namespace

// Moves each sequence to the highest key its table really holds, so that keys drawn later do not
// fall on rows already stored. It must run before the import draws its first CODFI.
void TdmFundoInvest::realinhaSequencias()
{
    for (const Sequencia &s : Sequencias) {
        db::Query q(DM->Conexao, QStringLiteral("select max(coalesce(z.%1,0)) valor from %2 z")
                                     .arg(QLatin1String(s.chave), QLatin1String(s.tabela)));
        q.open();
        const qint64 n = q.field(0).asInt64();
        q.close();
        // Identifiers and the restart value cannot be bound as parameters in this statement, so
        // they are written into the text. The names come only from the constant table above.
        DM->Conexao.exec(QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2").arg(QLatin1String(s.sequencia)).arg(n));
    }
}

// Works in two stages: the old rows are first built in the seven data sets in memory, then written
// in one transaction. Either all copied investments and parties are stored or none are.
Resposta TdmFundoInvest::ImportaAnoAnterior()
{
    SqlDataSet &cliente = DM->QrCliente;
    if (!cliente.isOpen())
        cliente.open();
    const int ano = cliente.field(QStringLiteral("MEXER")).asInt();
    // With 2020 in MEXER the file looked for is PLAV2019.FDB. This refusal comes before the guard
    // below exists, so the list and the loaded investment stay untouched.
    if (!DM->TestaBaseDados(QStringLiteral("PLAV%1.FDB").arg(ano - 1), QStringLiteral("DA")))
        return {false, QStringLiteral("Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!"), Dlg::Warning};

    Resposta r;
    // Runs on every way out from here on, early returns and exceptions included. The flag is
    // cleared before AbreLista, so the list and its parties are reloaded in the normal mode,
    // replacing the import's working rows.
    struct Fim
    {
        TdmFundoInvest *m;
        ~Fim()
        {
            m->m_importando = false;
            DM->ConexaoAnt.close();
            m->AbreLista();
        }
    } fim{this};
    try {
        realinhaSequencias();
        DM->AbreConexao(DM->ConexaoAnt);
        {
            // Asks Firebird's catalogue whether the old table has COD_TCE, because the duplicate
            // check below cannot work without that column. Unquoted names are stored in upper case
            // there, hence the capitals in the literals.
            db::Query q(DM->ConexaoAnt,
                QStringLiteral("select * from rdb$relation_fields where RDB$RELATION_FIELDS.rdb$relation_name = "
                               "'TABFUNDOINVEST' AND RDB$RELATION_FIELDS.RDB$FIELD_NAME = 'COD_TCE'"));
            q.open();
            if (q.eof())
                return {false, QStringLiteral("Banco do exercício anterior não esta atualizado!!!"), Dlg::Warning};
        }
        // Pairs already stored in the open exercise, read once before the loop. COD_TCE alone does
        // not decide: the same code under another EMPRESA counts as a different investment.
        QSet<QPair<qint64, qint64>> presentes;
        {
            db::Query q(DM->Conexao, QStringLiteral("select cod_tce, empresa from tabfundoinvest order by cod_tce "));
            for (q.open(); !q.eof(); q.next())
                presentes.insert({q.field(0).asInt64(), q.field(1).asInt64()});
        }
        m_importando = true;
        // No investment is meant by -1, so the seven data sets open without rows and what is
        // applied later consists of imported rows only.
        Carrega(-1);
        // Both lists are parallel: index i gives the table, key and copied columns in p and the
        // data set to fill in ds. Reordering one without the other would put parties in the wrong
        // table.
        const QList<ParteFundo> &p = PartesFundo();
        const QList<ClientDataSet *> ds = partes();
        // The parties are read in the import's table order: administrator, consultancy, broker,
        // custodian, distributor, manager.
        const int ordemPartes[] = {3, 2, 1, 0, 5, 4};
        db::Query anteriores(DM->ConexaoAnt, QStringLiteral("select * from tabfundoinvest "));
        for (anteriores.open(); !anteriores.eof(); anteriores.next()) {
            const QPair<qint64, qint64> chave{
                anteriores.field(QStringLiteral("COD_TCE")).asInt64(), anteriores.field(QStringLiteral("EMPRESA")).asInt64()};
            if (presentes.contains(chave))
                continue;
            // The key is drawn now and not at saving, because the party rows appended below need
            // it as their CODFI. Firebird does not give sequence values back on a rollback, so a
            // failed import leaves gaps.
            db::Query g(DM->Conexao,
                QStringLiteral("select CAST(gen_id(gen_tabfundoinvest,1) AS INTEGER)AS CODIGO from RDB$DATABASE"));
            g.open();
            pkFundo = g.field(0).asInt();
            CdsFundo.append();
            CdsFundo.setValue(QStringLiteral("CODFI"), pkFundo);
            CdsFundo.setValue(QStringLiteral("EMPRESA"), chave.second);
            CdsFundo.setValue(QStringLiteral("COD_TCE"), chave.first);
            for (const char *c : CamposFundo) {
                const QVariant v = anteriores.value(QString::fromLatin1(c));
                if (!textoVazio(v))
                    CdsFundo.setValue(QString::fromLatin1(c), v);
            }
            const QVariant renda = anteriores.value(QStringLiteral("RENDAFIXA"));
            // For 2018 and 2019 the old value is kept aside in RENDAFIXA_ANT and RENDAFIXA stays
            // unset; for 2020 it goes straight into RENDAFIXA.
            // TdmFundoInvestMov::PrecisaReclassificar looks for rows in that first state.
            if (!textoVazio(renda))
                CdsFundo.setValue(ano == 2018 || ano == 2019 ? QStringLiteral("RENDAFIXA_ANT") : QStringLiteral("RENDAFIXA"), renda);
            CdsFundo.post();
            // The old key serves only to find the parties in the previous database; the copies are
            // tied to pkFundo.
            const qint64 codfiAntigo = anteriores.field(QStringLiteral("CODFI")).asInt64();
            for (int i : ordemPartes) {
                db::Query rel(DM->ConexaoAnt, QStringLiteral("select * from %1 where codfi = :codfi").arg(p[i].tabela));
                rel.bind(QStringLiteral("codfi"), codfiAntigo);
                for (rel.open(); !rel.eof(); rel.next()) {
                    ds[i]->append();
                    // The old party key is not carried over; 0 is the same placeholder an insert
                    // starts with.
                    ds[i]->setValue(p[i].chave, 0);
                    ds[i]->setValue(QStringLiteral("CODFI"), pkFundo);
                    for (const QString &c : p[i].copiados) {
                        const QVariant v = rel.value(c);
                        if (!textoVazio(v))
                            ds[i]->setValue(c, v);
                    }
                    ds[i]->post();
                }
            }
        }
        db::Transaction t(DM->Conexao);
        // The investments go first, so that each one exists before the party rows that carry its
        // CODFI.
        if (aplica({&CdsFundo, &CdsDistr, &CdsGestor, &CdsAdm, &CdsConsult, &CdsCorretora, &CdsCust}) > 0) {
            // Refused rows were shown; the open year stays as it was before the import.
            DM->Conexao.rollback();
            pkFundo = 0;
            return {false, {}, Dlg::Warning};
        }
        t.commit();
        pkFundo = 0;
        r = {true, QStringLiteral("Importação efetuada com Sucesso!!!"), Dlg::Information};
    } catch (const std::exception &e) {
        DM->Conexao.rollback();
        pkFundo = 0;
        r = {false, QStringLiteral("Erro ao Efetuar a Importação!!!\r") + TextoErroUsuario(e), Dlg::Information};
    }
    return r;
}

/*
 * Creates the planning module's data sets and provides the look-ups and period calculations around
 * them. The three code sets, CdsEntidade, CDS_UO and CDS_UE, are opened by AbreCodigosTCE; their
 * after-insert methods refuse new rows and their after-post methods write edits straight to the
 * database, with rejected updates shown by erroReconcile. CAMPO_LDO answers from colunaLdo, which
 * finds the plan column of the LDO year. Most queries here go through abre, and the shared DM
 * supplies the connection and client data.
 */
#include "planning/tdminicial.h"

#include "planning/planejamentosql.h"
#include "planning/resultadosplanejamento.h"

#include "db/connection.h"
#include "report/relatorioerros.h"
#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"

using namespace planejamento;

namespace {

// The set starts with no connection and with the module as its owner. The object name matters
// beyond debugging, since recria compares it.
ClientDataSet *novo(TdmInicial *dm, const char *nome)
{
    auto *c = new ClientDataSet(nullptr, dm);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// A property that was never set reads as 0, so edits are saved on post by default. A non-zero Tag
// on a set holds back the write in its after-post method.
bool tagZero(const ClientDataSet *c)
{
    return c->property("Tag").toInt() == 0;
}

} // namespace

// The defaults describe a year without a plan column: empty names and exercicio 0.
struct TdmInicial::ColunaLdo
{
    QString campo;
    QString meta;
    int exercicio = 0;
    int lei = 0;
};

TdmInicial::TdmInicial(QObject *owner)
    : TdmBase(owner)
    , QrGeral(novo(this, "QrGeral"))
    , CdsProg(novo(this, "CdsProg"))
    , CdsAux2(novo(this, "CdsAux2"))
    , CdsAux3(novo(this, "CdsAux3"))
    , CdsLdo(novo(this, "CdsLdo"))
    , CdsFindProg(novo(this, "CdsFindProg"))
    , CdsODS(novo(this, "CdsODS"))
    , SQL(new SqlDataSet(nullptr, this))
    , CdsPrograma(novo(this, "CdsPrograma"))
    , CdsMetasPPA(novo(this, "CdsMetasPPA"))
    , CdsAcao(novo(this, "CdsAcao"))
    , CdsDadosAcao(novo(this, "CdsDadosAcao"))
    , CdsReceita(novo(this, "CdsReceita"))
    , CdsCadIndicadorPai(novo(this, "CdsCadIndicadorPai"))
    , CdsCadIndicador(novo(this, "CdsCadIndicador"))
    , Sumario(novo(this, "Sumario"))
    , CdsDotAlt(novo(this, "CdsDotAlt"))
    , CdsEntidade(novo(this, "CdsEntidade"))
    , CDS_UO(novo(this, "CDS_UO"))
    , CDS_UE(novo(this, "CDS_UE"))
{
    SQL->setObjectName(QStringLiteral("SQL"));
    CdsODS->setCommandText(QStringLiteral("select a.* from ppa_progods a inner join ppa_programa b on b.codprog = "
                                          "a.codprog where b.programa = :programa"));
    // This dereferences the result sets, so it can run only after the initialiser list has created
    // them.
    declaraResultados(*this);

    // The organ's UO is PODER followed by ORGAO, computed, and never written back to TABORGAO.
    CDS_UO->addCalculatedField(QStringLiteral("UO"), db::FieldType::String);
    // Both parts are joined as text, so their leading zeros survive: PODER 01 and ORGAO 02 give
    // 0102.
    CDS_UO->setCalcFields([](db::Record &r) {
        r.setValue(QStringLiteral("UO"),
            r.field(QStringLiteral("PODER")).asString() + r.field(QStringLiteral("ORGAO")).asString());
    });
    CDS_UO->setSkipFields({ QStringLiteral("UO") });
    for (ClientDataSet *c : { CdsEntidade, CDS_UO, CDS_UE })
        c->onUpdateError = [this](const db::UpdateRow &, const db::Error &e) { erroReconcile(e); };
    bindDataSets();
}

TdmInicial::~TdmInicial() = default;

void TdmInicial::abre(ClientDataSet *cds, const QString &sql, const QVariantMap &params)
{
    // The set is closed before its text changes, and the parameters follow the new text they
    // belong to. Whatever the set held before is gone, which matters for sets used for several
    // queries, such as CdsLdo.
    cds->close();
    cds->setCommandText(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        cds->setParam(it.key(), it.value());
    cds->open();
}

QString TdmInicial::InicioExercicio() const
{
    SqlDataSet &c = DM->QrCliente;
    // Opens the client query on first use and leaves it open. With MEXER 2024 the result is
    // 01.01.2024, the form that planejamento::data reads.
    if (!c.isOpen())
        c.open();
    return QStringLiteral("01.01.") + c.field(QStringLiteral("MEXER")).asString().trimmed();
}

std::unique_ptr<RelatorioErros> TdmInicial::relatorio_erros(const QStringList &linhas) const
{
    // Without DM or its client form the report is still made, with empty name, CNPJ and address.
    const TCadCli *c = DM && DM->CADCLI ? DM->CADCLI.get() : nullptr;
    return std::make_unique<RelatorioErros>(linhas, c ? c->FNome : QString(), c ? c->FCNPJ : QString(),
        c ? c->FEndereco : QString(), QString(), RelatorioErros::Modelo::Planejamento);
}

// Leaves one row in editing with zeros in all its fields, so totals can be added to it without a
// null test.
void TdmInicial::PreparaSumario()
{
    Sumario->createDataSet();
    Sumario->append();
    for (const db::FieldDef &f : Sumario->fieldDefs())
        Sumario->setValue(f.name, 0.0);
}

// Look-up sets ---------------------------------------------------------------------------------------

void TdmInicial::AbreCodigosTCE()
{
    // An entity is listed when at least one of the four tables refers to it; unused ones stay out.
    abre(CdsEntidade,
        QStringLiteral("SELECT * FROM TABEMPRESA T WHERE EXISTS (SELECT 1 FROM DESORC X WHERE X.EMPRESA = T.EMPRESA) "
                       "OR EXISTS (SELECT 1 FROM DESDIS X WHERE X.EMPRESA = T.EMPRESA) "
                       "OR EXISTS (SELECT 1 FROM DESCON X WHERE X.EMPRESA = T.EMPRESA) "
                       "OR EXISTS (SELECT 1 FROM PPA_ACOES X WHERE X.EMPRESA = T.EMPRESA) ORDER BY T.EMPRESA"));
    // PODER and ORGAO have to stay in this column list: the calculated UO and CDS_UOAfterPost read
    // them. Rows of DESDIS count only with EXTRA 'N', and those of CONDIA_TCE only when CDPODER is
    // not 99.
    abre(CDS_UO,
        QStringLiteral("SELECT T.NOME, T.CODTRESKA, T.PODER, T.ORGAO FROM TABORGAO T "
                       "WHERE EXISTS (SELECT 1 FROM DESORC X WHERE X.PODER = T.PODER AND X.ORGAO = T.ORGAO) "
                       "OR EXISTS (SELECT 1 FROM DESDIS X WHERE X.PODER = T.PODER AND X.ORGAO = T.ORGAO AND X.EXTRA = 'N') "
                       "OR EXISTS (SELECT 1 FROM PPA_ACOES X WHERE X.PODER = T.PODER AND X.ORGAO = T.ORGAO) "
                       "OR EXISTS (SELECT 1 FROM CONDIA_TCE X WHERE X.CDPODER = T.PODER AND X.CDORGAO = T.ORGAO "
                       "AND X.CDPODER <> '99') ORDER BY T.PODER, T.ORGAO"));
    // The same idea one level down, matching on all three parts of the unit's key, except for
    // CONDIA_TCE, which is matched by CODLO and skipped when that starts with 99.
    abre(CDS_UE,
        QStringLiteral("SELECT * FROM TABUNIDADE T WHERE EXISTS (SELECT 1 FROM DESORC X WHERE X.PODER = T.PODER "
                       "AND X.ORGAO = T.ORGAO AND X.UNIDADE = T.UNIDADE) "
                       "OR EXISTS (SELECT 1 FROM DESDIS X WHERE X.PODER = T.PODER AND X.ORGAO = T.ORGAO "
                       "AND X.UNIDADE = T.UNIDADE AND X.EXTRA = 'N') "
                       "OR EXISTS (SELECT 1 FROM PPA_ACOES X WHERE X.PODER = T.PODER AND X.ORGAO = T.ORGAO "
                       "AND X.UNIDADE = T.UNIDADE) "
                       "OR EXISTS (SELECT 1 FROM CONDIA_TCE X WHERE X.CODLO = T.CODLO AND X.CODLO NOT LIKE '99%') "
                       "ORDER BY T.PODER, T.ORGAO, T.UNIDADE"));
    // Names the table that receives each set's edits, since the after-post methods call
    // applyUpdates on them.
    CDS_UO->setTableName(QStringLiteral("TABORGAO"));
    CDS_UE->setTableName(QStringLiteral("TABUNIDADE"));
    CdsEntidade->setTableName(QStringLiteral("TABEMPRESA"));
}

void TdmInicial::erroReconcile(const db::Error &e)
{
    DialogRequest r;
    r.text = QStringLiteral("Atenção: O seguinte erro ocorreu: \r\r") + e.message()
        + QStringLiteral("\r\rOperação Cancelada !!!");
    r.type = Dlg::Warning;
    r.detail = e.sql();
    DialogService::show(r);
}

void TdmInicial::CDS_UOAfterInsert()
{
    // Undoes the insert as soon as it starts, so the set accepts changes to existing rows but no
    // new ones. The other two after-insert methods do the same.
    CDS_UO->cancel();
}

void TdmInicial::CDS_UEAfterInsert()
{
    CDS_UE->cancel();
}

void TdmInicial::CdsEntidadeAfterInsert()
{
    CdsEntidade->cancel();
}

void TdmInicial::CDS_UEAfterPost()
{
    if (tagZero(CDS_UE))
        CDS_UE->applyUpdates(0);
}

void TdmInicial::CdsEntidadeAfterPost()
{
    if (tagZero(CdsEntidade))
        CdsEntidade->applyUpdates(0);
}

// The organ and the court code of its own unit "00" change together or not at all.
void TdmInicial::CDS_UOAfterPost()
{
    if (!tagZero(CDS_UO))
        return;
    const QString poder = CDS_UO->field(QStringLiteral("PODER")).asString();
    const QString orgao = CDS_UO->field(QStringLiteral("ORGAO")).asString();
    const bool temCodigo = !CDS_UO->field(QStringLiteral("CODTRESKA")).asString().trimmed().isEmpty();
    // Covers both the organ's update and the unit's; the early return below leaves it without a
    // commit.
    db::Transaction t(DM->Conexao);
    // A result above 0 means the database refused the organ's change, so the unit is not touched.
    // The second argument goes with mergeChangeLog below: the change log is cleared there, after
    // the commit, so that a failure on the way leaves the edit pending.
    if (CDS_UO->applyUpdates(0, true) > 0)
        return;
    SqlDataSet &q = DM->QrAtualiza;
    q.setCommandText(QStringLiteral("UPDATE TABUNIDADE SET CODTRESKA = :CODTRESKA WHERE PODER = :PODER AND "
                                    "ORGAO = :ORGAO AND UNIDADE = '00'"));
    // The unit gets 0, not a copy of the organ's code: an organ with code 12 sets its unit 00 to
    // 0, and a blank code sets it to null.
    q.bind(QStringLiteral("CODTRESKA"), temCodigo ? QVariant(0) : QVariant());
    q.bind(QStringLiteral("PODER"), poder);
    q.bind(QStringLiteral("ORGAO"), orgao);
    q.execSQL();
    t.commit();
    CDS_UO->mergeChangeLog();
}

// The LDO year on the plan's columns --------------------------------------------------------------

TdmInicial::ColunaLdo TdmInicial::colunaLdo()
{
    ColunaLdo r;
    abre(CdsLdo, QStringLiteral("SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'LDO'"));
    // Stands for a missing LDO law; against a plan starting in 2022 it gives k = -121, so no
    // column is chosen.
    int anoLdo = 1900;
    if (!CdsLdo->isEmpty()) {
        r.lei = CdsLdo->field(QStringLiteral("CODLEI")).asInt();
        anoLdo = CdsLdo->field(QStringLiteral("ANOINI")).asInt();
    }
    abre(CdsLdo, QStringLiteral("SELECT * FROM PPA_CADASTRO WHERE TIPO_LANC = 'NV' AND MODULO = 'PPA'"));
    // Without a plan law the LDO's own code is dropped as well, and campo becomes 0000 instead of
    // empty.
    if (CdsLdo->isEmpty()) {
        r.campo = QStringLiteral("0000");
        r.lei = 0;
        return r;
    }
    // Counts the plan's years from 1: a plan from 2022 and an LDO for 2024 give k = 3, so ANO3,
    // META3 and exercicio 2024. An LDO for 2026 gives 5, which leaves the names empty and
    // exercicio 0 but keeps lei.
    const int k = anoLdo - CdsLdo->field(QStringLiteral("ANOINI")).asInt() + 1;
    if (k >= 1 && k <= 4) {
        r.campo = QStringLiteral("ANO") + QString::number(k);
        r.meta = QStringLiteral("META") + QString::number(k);
        r.exercicio = anoLdo;
    }
    return r;
}

QString TdmInicial::CAMPO_LDO(const QString &CAMPO)
{
    // Both queries run again on each call and leave CdsLdo on the plan's law. An unknown name
    // gives empty text, while a missing year or law gives the text 0.
    const ColunaLdo c = colunaLdo();
    if (CAMPO == QLatin1String("CAMPO"))
        return c.campo;
    if (CAMPO == QLatin1String("META"))
        return c.meta;
    if (CAMPO == QLatin1String("EXERC"))
        return QString::number(c.exercicio);
    if (CAMPO == QLatin1String("LEI"))
        return QString::number(c.lei);
    return {};
}

TQuadrimestre TdmInicial::DatasQuadrimestre(const QString &MES, const QString &ANO, const QString &dtini)
{
    // Converting first makes a month or year that is not a number raise before any date is built.
    const int mes = inteiro(MES);
    const int ano = inteiro(ANO);
    TQuadrimestre q;
    // MES and ANO go in as they were given and only the day is padded: 04 and 2024 end at
    // 30.04.2024.
    q.DTFIM = QStringLiteral("%1.%2.%3")
                  .arg(UltimoDiaMes(mes, ano), 2, 10, QLatin1Char('0'))
                  .arg(MES, ANO);
    // The month is compared as text, so 04 starts the period at 01.01 but a plain 4 falls through
    // to the caller's dtini, as do months that do not close a four-month period.
    if (MES == QLatin1String("04"))
        q.DTINI = QStringLiteral("01.01.") + ANO;
    else if (MES == QLatin1String("08"))
        q.DTINI = QStringLiteral("01.05.") + ANO;
    else if (MES == QLatin1String("12"))
        q.DTINI = QStringLiteral("01.09.") + ANO;
    else
        q.DTINI = dtini;
    return q;
}

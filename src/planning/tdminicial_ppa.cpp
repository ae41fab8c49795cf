// The multi-year plan queries: programs, indicators, actions, budget lines of the actions and the
// revenue estimate, for the registry, the plan and the updated guidelines files.
#include "planning/tdminicial.h"

#include "planning/planejamentosql.h"
#include "planning/resultadosplanejamento.h"

#include "shell/tdm.h"

#include <QHash>

#include <array>
#include <stdexcept>

using namespace planejamento;

namespace {

// The alias slot %1 occurs four times and one arg call fills them all. The COALESCEs keep a null
// year from wiping out the sum: 100, null, 50 and 0 give 150.
const QString Sum4 = QStringLiteral("COALESCE(%1.ANO1, 0) + COALESCE(%1.ANO2, 0) + COALESCE(%1.ANO3, 0) + COALESCE(%1.ANO4, 0)");

QString somaAnos(const QString &a)
{
    return Sum4.arg(a);
}

// Program columns of every program selection; `n` characters of objective and justification.
QString colunasPrograma(int n)
{
    // PROGRAMA must stay the second column, because the selections end in ORDER BY 2. The casts
    // give the texts one fixed type, which DISTINCT and the halves of a UNION then share; `n` must
    // not exceed the 256 of the cast.
    return QStringLiteral("A.CODPROG, A.PROGRAMA, B.NOME, B.TIPO, "
                          "CAST(SUBSTRING(B.OBJETIVO FROM 1 FOR %1) AS VARCHAR(256)) AS OBJETIVO, "
                          "CAST(SUBSTRING(A.JUSTIF FROM 1 FOR %1) AS VARCHAR(256)) AS JUSTIF, ")
               .arg(n)
        + codigosPrimeiraAcao(QStringLiteral("A.CODPROG"));
}

// Ends in a space because callers append WHERE or JOIN directly. The inner join drops a plan
// program that has no TABPROGRAMA row.
const QString FromPrograma = QStringLiteral(" FROM PPA_PROGRAMA A JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA ");

// The functional key of a plan line: court codes, program and project joined by "."; empty when a
// court code is missing.
QString chaveFuncional(const ClientDataSet *c)
{
    // The order of the parts mirrors the FUNCIONAL column built in RETORNA_DADOSACAO, for example
    // "1.2.3.0010.2001". Rows with a missing part share the one empty key.
    QStringList partes;
    for (const char *f : { "UG", "UO", "UE" }) {
        const db::Field v = c->field(QLatin1String(f));
        if (v.isNull())
            return {};
        partes << v.asString();
    }
    if (c->field(QStringLiteral("PROGRAMA")).isNull() || c->field(QStringLiteral("PROJATIV")).isNull())
        return {};
    partes << c->field(QStringLiteral("PROGRAMA")).asString() << c->field(QStringLiteral("PROJATIV")).asString();
    return partes.join(QLatin1Char('.'));
}

// The action whose goals a functional line shows, as picked in the first pass of
// RETORNA_DADOSACAO. `comMeta` is true when at least one of the four goals is not zero.
struct MetaEscolhida
{
    QVariant codacao;
    std::array<double, 4> metas {};
    bool comMeta = false;
};

} // namespace

// Selects the programs into CdsProg, lets anexaProgramas copy them to CdsPrograma with their
// value, then totals the result in Sumario. TIPO 'I' and 'R' share a branch without a period; 'A'
// gives the state at the period end.
void TdmInicial::RETORNA_PROGRAMA(
    const QString &PPALDO, const QString &TIPO, const QString &MES, const QString &ANO, const QString &)
{
    recria(CdsPrograma);
    QString dtini, dtfim;
    // Both month and year are needed to derive the period; otherwise the two dates stay empty
    // strings.
    if (!MES.isEmpty() && !ANO.isEmpty()) {
        const TQuadrimestre q = DatasQuadrimestre(MES, ANO, dtini);
        dtini = q.DTINI;
        dtfim = q.DTFIM;
    }
    const bool cadastro = PPALDO == QLatin1String("CADASTRO");
    // The registry has no inclusion flag, so its filter is empty and colunaFlag is not called for
    // it.
    const QString flag = cadastro ? QString() : QStringLiteral(" AND A.%1 = 'S'").arg(colunaFlag(PPALDO));
    // The map carries the three dates for every branch, though a given statement may name none or
    // only some of them.
    QVariantMap p { { QStringLiteral("INI"), data(InicioExercicio()) }, { QStringLiteral("DTINI"), data(dtini) },
        { QStringLiteral("DTFIM"), data(dtfim) } };

    if (TIPO == QLatin1String("I") || TIPO == QLatin1String("R")) {
        // The condition groups as (TIPO is 'I' or not the registry), so 255 characters apply just
        // to the registry's 'R' selection.
        const int n = TIPO == QLatin1String("I") || !cadastro ? 256 : 255;
        const QString sel = QStringLiteral("SELECT ") + colunasPrograma(n) + FromPrograma;
        // For the registry, 'R' takes the programs marked REENVIO whatever their TIPO_LANC. For a
        // plan file, 'R' gives the same selection as 'I': 'NV' programs with the flag.
        QString sql;
        if (TIPO == QLatin1String("R"))
            sql = sel + (cadastro ? QStringLiteral("WHERE B.REENVIO = 'S'") : QStringLiteral("WHERE A.TIPO_LANC = 'NV'") + flag);
        else if (cadastro)
            sql = sel + QStringLiteral("WHERE A.TIPO_LANC = 'NV' AND NOT ") + programaExcluido(QStringLiteral("A.CODPROG"), QStringLiteral("INI"))
                + QStringLiteral(" UNION ALL ") + sel + QStringLiteral("WHERE ") + incluida(QStringLiteral("A"), QStringLiteral("INI"))
                + QStringLiteral(" AND NOT ") + programaExcluido(QStringLiteral("A.CODPROG"), QStringLiteral("INI"));
        else
            sql = sel + QStringLiteral("WHERE A.TIPO_LANC = 'NV'") + flag;
        abre(CdsProg, sql, p);
        // The program's value: its enacted actions (registry), or everything in force at the start of
        // the exercise with the alterations of its actions (plan files).
        const QString valor = cadastro
            ? QStringLiteral("SELECT SUM(") + somaAnos(QStringLiteral("A"))
                + QStringLiteral(") AS V FROM PPA_ACOES A WHERE A.CODPROG = :CODPROG AND A.TIPO_LANC = 'NV'")
            : valorProgramaNoInicio(Sum4);
        // anexaProgramas binds :CODPROG for each program and reads the result as column V, so
        // either value statement must offer both. Sum4 is handed to valorProgramaNoInicio with its
        // alias slot still open.
        anexaProgramas(valor, p, false);
    } else if (TIPO == QLatin1String("A")) {
        const QString sel = QStringLiteral("SELECT DISTINCT ") + colunasPrograma(255);
        QString sql;
        // The registry lists just the 'IN' programs whose law took effect inside the period, both
        // end dates included, with OPERACAO 'I'. A plan file lists the 'NV' programs not excluded
        // by the period end as 'A' and adds the ones included by then as 'I'.
        if (cadastro)
            sql = sel + QStringLiteral(", 'I' AS OPERACAO") + FromPrograma
                + QStringLiteral("JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI WHERE A.TIPO_LANC = 'IN' "
                                 "AND C.DTINIALT BETWEEN :DTINI AND :DTFIM ORDER BY 2");
        else
            sql = sel + QStringLiteral(", 'A' AS OPERACAO") + FromPrograma + QStringLiteral("WHERE A.TIPO_LANC = 'NV'")
                + flag + QStringLiteral(" AND NOT ") + programaExcluido(QStringLiteral("A.CODPROG"), QStringLiteral("DTFIM"))
                + QStringLiteral(" UNION ALL ") + sel + QStringLiteral(", 'I' AS OPERACAO") + FromPrograma
                + QStringLiteral("JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI WHERE A.TIPO_LANC <> 'NV' AND C.DTINIALT <= :DTFIM")
                + flag + QStringLiteral(" AND NOT ") + programaExcluido(QStringLiteral("A.CODPROG"), QStringLiteral("DTFIM"))
                + QStringLiteral(" ORDER BY 2");
        abre(CdsProg, sql, p);
        QString v;
        // The guidelines file values a program by one year, the other files by all four. If
        // colunaAno gives ANO2, the expression is COALESCE(%1.ANO2, 0); its alias slot stays open
        // because it is filled for A and for X below.
        if (PPALDO == QLatin1String("LDO")) {
            const QString c = colunaAno(CAMPO_LDO(QStringLiteral("CAMPO")));
            if (c.isEmpty())
                throw std::runtime_error(semColunaLdo().toStdString());
            v = QStringLiteral("COALESCE(%1.") + c + QStringLiteral(", 0)");
        } else {
            v = Sum4;
        }
        // Counts a law when PPA_CADASTRO has it as 'AL' with a start date up to the period end.
        // The tested alias is left open, for included actions and for alterations.
        const QString emVigorAL = QStringLiteral("EXISTS (SELECT 1 FROM PPA_CADASTRO L WHERE L.CODLEI = %1.CODLEI "
                                                 "AND L.TIPO_LANC = 'AL' AND L.DTINIALT <= :DTFIM)");
        // The value has three parts: 'NV' actions, 'IN' actions whose law is in force, and
        // alterations in force, each without excluded actions. Parts of 1000, 200 and -50 give
        // 1150. Each has its own COALESCE, since one empty part would otherwise make the whole sum
        // null.
        const QString valor = QStringLiteral("SELECT COALESCE((SELECT SUM(") + v.arg(QStringLiteral("A"))
            + QStringLiteral(") FROM PPA_ACOES A WHERE A.CODPROG = :CODPROG AND A.TIPO_LANC = 'NV' AND NOT ")
            + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("DTFIM")) + QStringLiteral("), 0) + COALESCE((SELECT SUM(")
            + v.arg(QStringLiteral("A")) + QStringLiteral(") FROM PPA_ACOES A WHERE A.CODPROG = :CODPROG AND A.TIPO_LANC = 'IN' AND ")
            + emVigorAL.arg(QStringLiteral("A")) + QStringLiteral(" AND NOT ") + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("DTFIM"))
            + QStringLiteral("), 0) + COALESCE((SELECT SUM(") + v.arg(QStringLiteral("X"))
            + QStringLiteral(") FROM PPA_ACAOALT X WHERE X.CODPROG = :CODPROG AND ") + emVigorAL.arg(QStringLiteral("X"))
            + QStringLiteral(" AND NOT ") + acaoExcluida(QStringLiteral("X.CODACAO"), QStringLiteral("DTFIM"))
            + QStringLiteral("), 0) AS V FROM RDB$DATABASE");
        anexaProgramas(valor, p, true);
        // A program marked for re-sending goes with the operation it was marked with.
        abre(CdsAux2, QStringLiteral("SELECT PROGRAMA, TIPOREENVIO FROM TABPROGRAMA WHERE REENVIO = 'S'"));
        // This has to follow anexaProgramas, which fills the rows searched here and uses CdsAux2
        // for its own values. A marked program outside the selection is passed over, and
        // TIPOREENVIO replaces the 'A' or 'I' set before.
        for (CdsAux2->first(); !CdsAux2->eof(); CdsAux2->next()) {
            if (CdsPrograma->locate(QStringLiteral("PROGRAMA"), CdsAux2->value(QStringLiteral("PROGRAMA")))) {
                CdsPrograma->edit();
                poe(CdsPrograma, QStringLiteral("OPERACAO"), CdsAux2->value(QStringLiteral("TIPOREENVIO")));
                CdsPrograma->post();
            }
        }
    } else {
        // An unknown TIPO leaves before the totals, so this call does not touch Sumario.
        return;
    }
    // Totals come from the finished rows, not from the queries, so they agree with what
    // CdsPrograma holds.
    double total = 0;
    for (CdsPrograma->first(); !CdsPrograma->eof(); CdsPrograma->next())
        total += num(CdsPrograma, QStringLiteral("TOTALPROG"));
    Sumario->setValue(QStringLiteral("QTDPROGRAMAS"), CdsPrograma->recordCount());
    Sumario->setValue(QStringLiteral("TOTALPROGRAMA"), total);
    CdsPrograma->first();
}

// Appends one CdsPrograma row per CdsProg row. `p` is taken by value, so the CODPROG put into it
// does not reach the caller's map, and CdsAux2 is reopened for each program.
void TdmInicial::anexaProgramas(const QString &valor, QVariantMap p, bool atualizado)
{
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        CdsPrograma->append();
        for (const char *f : { "CODPROG", "PROGRAMA", "UG", "UO", "UE", "OBJETIVO" })
            poe(CdsPrograma, QLatin1String(f), CdsProg->value(QLatin1String(f)));
        poe(CdsPrograma, QStringLiteral("NOMEPROGRAMA"), CdsProg->value(QStringLiteral("NOME")));
        poe(CdsPrograma, QStringLiteral("JUSTIFICATIVA"), CdsProg->value(QStringLiteral("JUSTIF")));
        // OPERACAO exists in CdsProg just for the 'A' selections; the 'I' and 'R' ones do not have
        // that column.
        if (atualizado) {
            poe(CdsPrograma, QStringLiteral("TIPOPROGRAMA"), CdsProg->value(QStringLiteral("TIPO")));
            poe(CdsPrograma, QStringLiteral("OPERACAO"), CdsProg->value(QStringLiteral("OPERACAO")));
        }
        // Insert replaces the previous program's code under the same key, so one map serves the
        // whole loop.
        p.insert(QStringLiteral("CODPROG"), CdsProg->value(QStringLiteral("CODPROG")));
        abre(CdsAux2, valor, p);
        poe(CdsPrograma, QStringLiteral("TOTALPROG"), num(CdsAux2, QStringLiteral("V")));
        CdsPrograma->post();
    }
}

void TdmInicial::RETORNA_META_PPA(const QString &, const QString &PROGRAMA, const QString &LEI, const QString &TIPO,
    const QString &MES, const QString &ANO, const QString &DTINI, const QString &DTFIM, bool ATEMES)
{
    recria(CdsMetasPPA);
    QString dtfim = DTFIM;
    if (!ANO.isEmpty() || !MES.isEmpty())
        dtfim = DatasQuadrimestre(MES, ANO, DTINI).DTFIM;
    // The one date against which preencheMetas tests inclusions, exclusions and alterations. 'I'
    // uses the start of the exercise, 'A' with ATEMES the period end, and 'A' without it the start
    // date of law LEI.
    QVariant referencia;
    if (TIPO == QLatin1String("I")) {
        referencia = data(InicioExercicio());
    } else if (TIPO == QLatin1String("A") && ATEMES) {
        referencia = data(dtfim);
    } else if (TIPO == QLatin1String("A")) {
        // The date the law comes into force; without such a law no law counts as in force.
        abre(CdsAux3, QStringLiteral("SELECT DTINIALT FROM PPA_CADASTRO WHERE CODLEI = :LEI"),
            { { QStringLiteral("LEI"), LEI.trimmed().isEmpty() ? QVariant() : QVariant(LEI.trimmed()) } });
        // A blank LEI is bound as null, and CODLEI = null finds no row, so the date stays null as
        // it does for an unknown law.
        if (!CdsAux3->isEmpty())
            referencia = CdsAux3->value(QStringLiteral("DTINIALT"));
    } else {
        return;
    }
    // The PROGRAMA argument is compared with CODPROG, so it must hold the plan's program code and
    // not the PROGRAMA number. CdsAux3 can be reused for the alterations because the law's date
    // has already been copied out of it.
    preencheMetas(QStringLiteral("A.CODPROG = :PROGRAMA"), PROGRAMA, referencia,
        TIPO == QLatin1String("I") ? &DM->CdsAux : CdsAux3);
}

// Fills CdsMetasPPA with the goals valid at `referencia`, alterations included. `filtro` may use
// aliases A and B and the parameter :PROGRAMA. `alteracoes` is reopened for every goal and so must
// not be CdsProg, which drives the loop.
void TdmInicial::preencheMetas(
    const QString &filtro, const QString &programa, const QVariant &referencia, ClientDataSet *alteracoes)
{
    const QVariantMap p { { QStringLiteral("R"), referencia }, { QStringLiteral("PROGRAMA"), programa } };
    // Rows of one goal that agree in code, description and unit are added up, so several PPA_METAS
    // entries give a single indicator row.
    abre(CdsProg,
        QStringLiteral("SELECT A.CODMETA, A.CODTCE, A.DESCRICAO, A.UNIDADE, SUM(COALESCE(A.INDICER, 0)) AS INDICER, "
                       "SUM(COALESCE(A.INDICEF, 0)) AS INDICEF, SUM(COALESCE(A.ANO1, 0)) AS ANO1, SUM(COALESCE(A.ANO2, 0)) AS ANO2, "
                       "SUM(COALESCE(A.ANO3, 0)) AS ANO3, SUM(COALESCE(A.ANO4, 0)) AS ANO4 FROM PPA_METAS A "
                       "JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG WHERE ")
            + filtro + QStringLiteral(" AND ") + entradaVigente(QStringLiteral("A"), QStringLiteral("R"))
            + QStringLiteral(" AND NOT ") + metaExcluida(QStringLiteral("A.CODMETA"), QStringLiteral("R"))
            + QStringLiteral(" GROUP BY A.CODMETA, A.CODTCE, A.DESCRICAO, A.UNIDADE ORDER BY A.CODMETA"),
        p);
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        CdsMetasPPA->append();
        poe(CdsMetasPPA, QStringLiteral("CODPROG"), programa);
        poe(CdsMetasPPA, QStringLiteral("codmeta"), CdsProg->value(QStringLiteral("CODMETA")));
        poe(CdsMetasPPA, QStringLiteral("codtce"), CdsProg->value(QStringLiteral("CODTCE")));
        poe(CdsMetasPPA, QStringLiteral("INDICADOR"), CdsProg->value(QStringLiteral("DESCRICAO")));
        poe(CdsMetasPPA, QStringLiteral("UNIDADEMEDIDA"), CdsProg->value(QStringLiteral("UNIDADE")));
        // A copy of the base parameters receives the goal's code for the alterations query.
        QVariantMap q = p;
        q.insert(QStringLiteral("CODMETA"), CdsProg->value(QStringLiteral("CODMETA")));
        abre(alteracoes, somaAlteracoesMeta(QStringLiteral("R")), q);
        // An INDICEF of 10 with alterations summing to -2 is stored as 8; the alterations query
        // must offer these same six column names.
        for (const char *f : { "INDICER", "INDICEF", "ANO1", "ANO2", "ANO3", "ANO4" })
            poe(CdsMetasPPA, QLatin1String(f), num(CdsProg, QLatin1String(f)) + num(alteracoes, QLatin1String(f)));
        CdsMetasPPA->post();
    }
    CdsMetasPPA->first();
}

// Fills CdsAcao with one row per project. 'I' takes what is in force at the start of the exercise
// and 'R' the projects marked for re-sending; another TIPO gives the projects that are new in the
// period.
void TdmInicial::RETORNA_ACAO(const QString &PPALDO, const QString &, const QString &TIPO, const QString &MES,
    const QString &ANO, const QString &DTINI, const QString &DTFIM, bool)
{
    recria(CdsAcao);
    QString dtini = DTINI, dtfim = DTFIM;
    if (!MES.isEmpty() && !ANO.isEmpty()) {
        const TQuadrimestre q = DatasQuadrimestre(MES, ANO, DTINI);
        dtini = q.DTINI;
        dtfim = q.DTFIM;
    }
    const QVariantMap p { { QStringLiteral("INI"), data(InicioExercicio()) }, { QStringLiteral("DTINI"), data(dtini) },
        { QStringLiteral("DTFIM"), data(dtfim) } };
    // The flag is tested on the action (A), while the re-sending mark belongs to the project's
    // registry entry (B).
    QString filtro = PPALDO == QLatin1String("CADASTRO") ? QString() : QStringLiteral(" AND A.%1 = 'S'").arg(colunaFlag(PPALDO));
    if (TIPO == QLatin1String("R"))
        filtro += QStringLiteral(" AND B.REENVIO = 'S'");
    // CODACAO comes first and PROJATIV second, which is why the statements built from this text
    // sort by column 2 and the one without CODACAO sorts by column 1.
    const QString de = QStringLiteral("A.CODACAO, A.PROJATIV, B.TIPO, B.NOME, B.INDICADOR, B.UNIDADE FROM PPA_ACOES A "
                                      "JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG WHERE ");
    const QString sel = QStringLiteral("SELECT ") + de;
    QString operacao;
    // An action is selected once per CODACAO, so a project with several actions comes back several
    // times; preencheAcoes reduces it to one row.
    if (TIPO == QLatin1String("I")) {
        abre(CdsProg,
            sel + QStringLiteral("A.TIPO_LANC = 'NV'") + filtro + QStringLiteral(" AND NOT ")
                + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("INI")) + QStringLiteral(" UNION ") + sel
                + incluida(QStringLiteral("A"), QStringLiteral("INI")) + filtro + QStringLiteral(" AND NOT ")
                + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("INI")) + QStringLiteral(" ORDER BY 2"),
            p);
    } else if (TIPO == QLatin1String("R")) {
        abre(CdsProg,
            QStringLiteral("SELECT DISTINCT ") + de + QStringLiteral("A.TIPO_LANC IN ('IN', 'NV')") + filtro + QStringLiteral(" ORDER BY 2"),
            p);
    } else {
        // Projects first included by a law that came into force in the period.
        operacao = QStringLiteral("I");
        // A project counts as new when no 'NV' action has it and no 'IN' action has it under a law
        // that started before :DTINI. For a period from May to August, a project included in June
        // is listed, but not if another law had already included it in March. The flag filter
        // takes no part here.
        abre(CdsProg,
            QStringLiteral("SELECT DISTINCT A.PROJATIV, B.TIPO, B.NOME, B.INDICADOR, B.UNIDADE FROM PPA_ACOES A "
                           "JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI "
                           "WHERE A.TIPO_LANC = 'IN' AND C.DTINIALT BETWEEN :DTINI AND :DTFIM "
                           "AND NOT EXISTS (SELECT 1 FROM PPA_ACOES Z JOIN PPA_CADASTRO ZC ON ZC.CODLEI = Z.CODLEI "
                           "WHERE Z.PROJATIV = A.PROJATIV AND Z.TIPO_LANC = 'NV') "
                           "AND NOT EXISTS (SELECT 1 FROM PPA_ACOES Z JOIN PPA_CADASTRO ZC ON ZC.CODLEI = Z.CODLEI "
                           "WHERE Z.PROJATIV = A.PROJATIV AND Z.TIPO_LANC = 'IN' AND ZC.DTINIALT < :DTINI) ORDER BY 1"),
            p);
    }
    preencheAcoes(operacao);
    // The count goes to Sumario for 'I' and 'R'; the list of new projects leaves QTDACAO as it
    // was.
    if (operacao.isEmpty())
        Sumario->setValue(QStringLiteral("QTDACAO"), CdsAcao->recordCount());
    CdsAcao->first();
}

void TdmInicial::preencheAcoes(const QString &operacao)
{
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        // The first row of a project wins, and later rows with the same PROJATIV are skipped,
        // whichever action they come from.
        if (CdsAcao->locate(QStringLiteral("PROJATIV"), CdsProg->value(QStringLiteral("PROJATIV"))))
            continue;
        CdsAcao->append();
        for (const char *f : { "PROJATIV", "NOME", "INDICADOR" })
            poe(CdsAcao, QLatin1String(f), CdsProg->value(QLatin1String(f)));
        poe(CdsAcao, QStringLiteral("TIPOACAO"), CdsProg->value(QStringLiteral("TIPO")));
        poe(CdsAcao, QStringLiteral("UNIDADEMEDIDA"), CdsProg->value(QStringLiteral("UNIDADE")));
        if (!operacao.isEmpty())
            poe(CdsAcao, QStringLiteral("OPERACAO"), operacao);
        CdsAcao->post();
    }
}

// Builds one CdsDadosAcao row per functional key. A first pass chooses whose goals a line shows, a
// second adds up the yearly amounts, and for TIPO 'A' a third adds the alterations in force and
// recomputes the total.
void TdmInicial::RETORNA_DADOSACAO(const QString &PPALDO, const QString &, const QString &TIPO, const QString &MES,
    const QString &ANO, const QString &DTINI, const QString &DTFIM, bool)
{
    recria(CdsDadosAcao);
    // Other types end here, before Sumario is written.
    if (TIPO != QLatin1String("I") && TIPO != QLatin1String("A"))
        return;
    QString dtfim = DTFIM;
    if (!MES.isEmpty() && !ANO.isEmpty())
        dtfim = DatasQuadrimestre(MES, ANO, DTINI).DTFIM;
    const QString flag = colunaFlag(PPALDO);
    const bool atualizado = TIPO == QLatin1String("A");
    // Names the one year whose amounts make up TOTALACAO, for example ANO3 turned into VALOR3. It
    // stays empty for the 'I' type and for the PPA file, and a total over the four years applies
    // then.
    QString colunaValor;
    if (atualizado && PPALDO != QLatin1String("PPA")) {
        colunaValor = colunaAno(CAMPO_LDO(QStringLiteral("CAMPO")));
        if (colunaValor.isEmpty())
            throw std::runtime_error(semColunaLdo().toStdString());
        colunaValor.replace(QStringLiteral("ANO"), QStringLiteral("VALOR"));
    }
    const QVariantMap p { { QStringLiteral("DTFIM"), data(dtfim) } };
    // Column positions matter: six key columns, the eight year and goal sums of somasAnosMetas,
    // then FUNCIONAL as column 15, which the updated selection sorts by. A column added before
    // FUNCIONAL shifts the ORDER BY numbers. The flag is tested on the program, not on the action.
    const QString sel = QStringLiteral("SELECT A.CODACAO, E.CODTRESKA AS UG, O.CODTRESKA AS UO, U.CODTRESKA AS UE, C.PROGRAMA, "
                                       "A.PROJATIV, ") + somasAnosMetas(QStringLiteral("A"))
        + QStringLiteral(", E.CODTRESKA || '.' || O.CODTRESKA || '.' || U.CODTRESKA || '.' || C.PROGRAMA || '.' || A.PROJATIV AS FUNCIONAL")
        + QStringLiteral(" FROM PPA_ACOES A JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG")
        + joinsCodigosTCE(QStringLiteral("A")) + QStringLiteral("WHERE C.%1 = 'S' AND ").arg(flag);
    // Needed in each half of the UNION ALL, since both contain sums.
    const QString grupo = QStringLiteral(" GROUP BY A.CODACAO, E.CODTRESKA, O.CODTRESKA, U.CODTRESKA, C.PROGRAMA, A.PROJATIV");
    // The updated file takes 'NV' actions whose law is registered and 'IN' actions whose law is in
    // force, without excluded ones. The two TIPO_LANC values cannot overlap, so UNION ALL repeats
    // no action. The initial file takes the 'NV' actions with no exclusion test.
    if (atualizado)
        abre(CdsProg,
            sel + QStringLiteral("A.TIPO_LANC = 'NV' AND EXISTS (SELECT 1 FROM PPA_CADASTRO K WHERE K.CODLEI = A.CODLEI) AND NOT ")
                + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("DTFIM")) + grupo + QStringLiteral(" UNION ALL ") + sel
                + QStringLiteral("A.TIPO_LANC = 'IN' AND ") + leiEmVigor(QStringLiteral("A.CODLEI"), QStringLiteral("DTFIM"))
                + QStringLiteral(" AND NOT ") + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("DTFIM")) + grupo
                + QStringLiteral(" ORDER BY 15, 1"),
            p);
    else
        abre(CdsProg, sel + QStringLiteral("A.TIPO_LANC = 'NV'") + grupo + (SOMAMETA ? QStringLiteral(" ORDER BY 1") : QStringLiteral(" ORDER BY 7")), p);

    // Without SOMAMETA a line takes the goals of one action: the lowest CODACAO of its key whose goals
    // are not all zero (in the updated file, failing that the lowest CODACAO of the key).
    QHash<QString, MetaEscolhida> escolha;
    // The choice needs its own pass: the action with goals may come after the first row of its
    // key, and the line is created at that first row.
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        const QString chave = chaveFuncional(CdsProg);
        MetaEscolhida m;
        m.codacao = CdsProg->value(QStringLiteral("CODACAO"));
        for (int k = 0; k < 4; ++k)
            m.metas[size_t(k)] = num(CdsProg, QStringLiteral("META%1").arg(k + 1));
        m.comMeta = m.metas != std::array<double, 4> {};
        auto it = escolha.find(chave);
        // Codes are compared as numbers, so the choice does not depend on the row order, which
        // differs between the statements.
        const bool menor = it == escolha.end() || m.codacao.toLongLong() < it->codacao.toLongLong();
        // Goals beat no goals; between equals the lower code wins. For one key with 12 (no goals),
        // 15 (goals), 9 (goals) and 3 (no goals), the choice goes from 12 to 15 to 9, and 3 does
        // not displace 9.
        if (it == escolha.end() || (m.comMeta && (!it->comMeta || menor)) || (!m.comMeta && !it->comMeta && menor))
            escolha.insert(chave, m);
    }
    double total = 0;
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        const QString chave = chaveFuncional(CdsProg);
        // Actions with the same key are merged into one line; the first one creates it and the
        // later ones just add their amounts.
        if (CdsDadosAcao->locate(QStringLiteral("FUNCIONAL"), chave)) {
            CdsDadosAcao->edit();
        } else {
            CdsDadosAcao->append();
            // UG is stored as ORGAO, and the alterations pass below maps it back to :UG.
            poe(CdsDadosAcao, QStringLiteral("ORGAO"), CdsProg->value(QStringLiteral("UG")));
            for (const char *f : { "UO", "UE", "PROGRAMA", "PROJATIV" })
                poe(CdsDadosAcao, QLatin1String(f), CdsProg->value(QLatin1String(f)));
            poe(CdsDadosAcao, QStringLiteral("FUNCIONAL"), chave);
            // The updated selection is sorted by key and then by CODACAO, so the row that creates
            // the line carries the lowest action code of its key.
            if (atualizado)
                poe(CdsDadosAcao, QStringLiteral("CODACAO"), CdsProg->value(QStringLiteral("CODACAO")));
            if (SOMAMETA) {
                poe(CdsDadosAcao, QStringLiteral("CODACAOMETA"), 0);
            } else {
                const MetaEscolhida m = escolha.value(chave);
                // In the initial file a line whose actions have no goals gets zero goals and no
                // CODACAOMETA; the updated file still records the chosen code, which the
                // alterations pass compares with.
                if (m.comMeta || atualizado)
                    poe(CdsDadosAcao, QStringLiteral("CODACAOMETA"), m.codacao);
                for (int k = 0; k < 4; ++k)
                    poe(CdsDadosAcao, QStringLiteral("META%1").arg(k + 1), (m.comMeta || atualizado) ? m.metas[size_t(k)] : 0.0);
            }
            // The loop below reads these fields before adding to them, so they start at zero.
            for (int k = 1; k <= 4; ++k)
                poe(CdsDadosAcao, QStringLiteral("VALOR%1").arg(k), 0.0);
        }
        for (int k = 1; k <= 4; ++k) {
            const QString ano = QStringLiteral("ANO%1").arg(k);
            const QString valor = QStringLiteral("VALOR%1").arg(k);
            // Amounts are summed over all actions of the key, goals just with SOMAMETA. Two
            // actions with ANO1 100 and 40 and META1 3 and 2 give VALOR1 140; META1 is 5 with
            // SOMAMETA, else the chosen action's own goal.
            poe(CdsDadosAcao, valor, num(CdsDadosAcao, valor) + num(CdsProg, ano));
            if (SOMAMETA) {
                const QString meta = QStringLiteral("META%1").arg(k);
                poe(CdsDadosAcao, meta, num(CdsDadosAcao, meta) + num(CdsProg, meta));
            }
            total += num(CdsProg, ano);
        }
        CdsDadosAcao->post();
    }
    if (atualizado) {
        // The 'AL' alterations in force of every action of the line's key.
        total = 0;
        // A modifiable copy of the parameters, whose five key values are replaced for each line.
        QVariantMap q = p;
        for (CdsDadosAcao->first(); !CdsDadosAcao->eof(); CdsDadosAcao->next()) {
            for (const char *f : { "UO", "UE", "PROGRAMA", "PROJATIV" })
                q.insert(QLatin1String(f), CdsDadosAcao->value(QLatin1String(f)));
            q.insert(QStringLiteral("UG"), CdsDadosAcao->value(QStringLiteral("ORGAO")));
            // The rows come per altered action, not per line, because the goals have to be told
            // apart by CODACAO below. A line with a null code matches nothing and keeps its
            // amounts.
            abre(CdsAux2,
                QStringLiteral("SELECT X.CODACAO, ") + somasAnosMetas(QStringLiteral("X"))
                    + QStringLiteral(" FROM PPA_ACAOALT X JOIN PPA_ACOES A ON A.CODACAO = X.CODACAO "
                                     "JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG")
                    + joinsCodigosTCE(QStringLiteral("A"))
                    + QStringLiteral("WHERE X.SITUACAO = 'AL' AND ") + leiEmVigor(QStringLiteral("X.CODLEI"), QStringLiteral("DTFIM"))
                    + QStringLiteral(" AND NOT ") + acaoExcluida(QStringLiteral("X.CODACAO"), QStringLiteral("DTFIM"))
                    + QStringLiteral(" AND E.CODTRESKA = :UG AND O.CODTRESKA = :UO AND U.CODTRESKA = :UE AND C.PROGRAMA = :PROGRAMA "
                                     "AND A.PROJATIV = :PROJATIV GROUP BY X.CODACAO"),
                q);
            CdsDadosAcao->edit();
            const QVariant codacaoMeta = CdsDadosAcao->value(QStringLiteral("CODACAOMETA"));
            for (CdsAux2->first(); !CdsAux2->eof(); CdsAux2->next()) {
                // Without SOMAMETA, goal alterations count just for the action whose goals the
                // line shows. If that is action 9, rows for 9 (ANO1 10, META1 1) and 15 (ANO1 5,
                // META1 2) raise VALOR1 by 15 but META1 by 1.
                const bool daMeta = !SOMAMETA && CdsAux2->value(QStringLiteral("CODACAO")).toLongLong() == codacaoMeta.toLongLong();
                for (int k = 1; k <= 4; ++k) {
                    const QString valor = QStringLiteral("VALOR%1").arg(k);
                    const QString meta = QStringLiteral("META%1").arg(k);
                    poe(CdsDadosAcao, valor, num(CdsDadosAcao, valor) + num(CdsAux2, QStringLiteral("ANO%1").arg(k)));
                    if (SOMAMETA || daMeta)
                        poe(CdsDadosAcao, meta, num(CdsDadosAcao, meta) + num(CdsAux2, meta));
                }
            }
            CdsDadosAcao->post();
            // Read after the alterations are in, so the total, which was reset above, counts the
            // updated amounts. An empty column name means the four years together.
            if (colunaValor.isEmpty()) {
                for (int k = 1; k <= 4; ++k)
                    total += num(CdsDadosAcao, QStringLiteral("VALOR%1").arg(k));
            } else {
                total += num(CdsDadosAcao, colunaValor);
            }
        }
    }
    Sumario->setValue(QStringLiteral("QTDDADOSACAO"), CdsDadosAcao->recordCount());
    Sumario->setValue(QStringLiteral("TOTALACAO"), total);
    CdsDadosAcao->first();
}

namespace {

// Revenue groups of the plan's revenue codes (PPA_RECEITA.CODIGO) in the court's codes.
const QHash<int, QString> &gruposReceita()
{
    // Several plan codes may share a group: 61, 62, 63 and 65 all give 91200000. The leading "91"
    // marks a deduction, which RETORNA_RECEITA rewrites; a code not listed here yields an empty
    // string and is left out there.
    static const QHash<int, QString> grupos {
        { 2, QStringLiteral("11000000") }, { 6, QStringLiteral("12000000") }, { 9, QStringLiteral("13000000") },
        { 14, QStringLiteral("14000000") }, { 15, QStringLiteral("15000000") }, { 16, QStringLiteral("16000000") },
        { 17, QStringLiteral("17000000") }, { 39, QStringLiteral("19000000") }, { 45, QStringLiteral("21000000") },
        { 49, QStringLiteral("22000000") }, { 50, QStringLiteral("23000000") }, { 51, QStringLiteral("24000000") },
        { 58, QStringLiteral("29000000") }, { 60, QStringLiteral("91700000") }, { 61, QStringLiteral("91200000") },
        { 62, QStringLiteral("91200000") }, { 63, QStringLiteral("91200000") }, { 64, QStringLiteral("91700000") },
        { 65, QStringLiteral("91200000") }, { 68, QStringLiteral("72000000") }, { 69, QStringLiteral("71000000") },
        { 70, QStringLiteral("72000000") }, { 71, QStringLiteral("73000000") }, { 72, QStringLiteral("74000000") },
        { 73, QStringLiteral("75000000") }, { 74, QStringLiteral("76000000") }, { 75, QStringLiteral("77000000") },
        { 76, QStringLiteral("79000000") }, { 78, QStringLiteral("81000000") }, { 79, QStringLiteral("82000000") },
        { 80, QStringLiteral("83000000") }, { 81, QStringLiteral("84000000") }, { 82, QStringLiteral("89000000") },
    };
    return grupos;
}

} // namespace

// Adds the revenue estimate up into CdsReceita by group, deduction mark and administration. The
// parameter table decides whether the groups come from the first digits of CODRECEITA or from the
// gruposReceita table.
void TdmInicial::RETORNA_RECEITA()
{
    recria(CdsReceita);
    CdsReceita->setIndexFieldNames(QStringLiteral("CODIGO;RECEITADEDUCAO;TIPO"));
    double total = 0;
    abre(&DM->CdsAux, QStringLiteral("SELECT RECEMEM2018 FROM PPA_PARAMETRO"));
    // With no parameter row, or any value other than 'S', the gruposReceita table is used.
    const bool ementario2018 = !DM->CdsAux.isEmpty()
        && DM->CdsAux.field(QStringLiteral("RECEMEM2018")).asString().trimmed() == QLatin1String("S");
    const QString anos = QStringLiteral("CAST(SUM(COALESCE(A.ANO1, 0)) AS NUMERIC(18, 2)) AS ANO1, "
                                        "CAST(SUM(COALESCE(A.ANO2, 0)) AS NUMERIC(18, 2)) AS ANO2, "
                                        "CAST(SUM(COALESCE(A.ANO3, 0)) AS NUMERIC(18, 2)) AS ANO3, "
                                        "CAST(SUM(COALESCE(A.ANO4, 0)) AS NUMERIC(18, 2)) AS ANO4");
    // Both statements return CODIGO, ADM and ANO1 to ANO4, so one loop serves them. Here the group
    // is the first two characters plus six zeros: a code starting with 17 gives 17000000. Codes
    // starting with 99 are left out, and the rest must have a character other than '0' in position
    // 11, or start with 9 and have one in position 3.
    if (ementario2018)
        abre(CdsProg,
            QStringLiteral("SELECT SUBSTRING(B.CODRECEITA FROM 1 FOR 2) || '000000' AS CODIGO, A.ADM, ") + anos
                + QStringLiteral(" FROM PPA_RECEITA A JOIN PPA_CADREC B ON B.CODIGO = A.CODIGO WHERE A.TIPO = 'C' "
                                 "AND B.CODRECEITA NOT LIKE '99%' AND (SUBSTRING(B.CODRECEITA FROM 11 FOR 1) <> '0' "
                                 "OR (B.CODRECEITA LIKE '9%' AND SUBSTRING(B.CODRECEITA FROM 3 FOR 1) <> '0')) "
                                 "GROUP BY 1, 2 ORDER BY 1, 2"));
    else
        abre(CdsProg,
            QStringLiteral("SELECT A.CODIGO, A.ADM, ") + anos
                + QStringLiteral(" FROM PPA_RECEITA A JOIN PPA_CADREC B ON B.CODIGO = A.CODIGO WHERE A.TIPO = 'C' "
                                 "GROUP BY A.CODIGO, A.ADM ORDER BY A.CODIGO, A.ADM"));
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        QString codigo;
        QString deducao = QStringLiteral("1");
        if (ementario2018) {
            codigo = CdsProg->field(QStringLiteral("CODIGO")).asString();
            // With these codes the deductions arrive as group 95; they are moved to group 17 and
            // told apart by RECEITADEDUCAO "2".
            if (codigo == QLatin1String("95000000")) {
                codigo = QStringLiteral("17000000");
                deducao = QStringLiteral("2");
            }
        } else {
            codigo = gruposReceita().value(CdsProg->field(QStringLiteral("CODIGO")).asInt());
            // A code outside the table adds neither a row nor anything to the total.
            if (codigo.isEmpty())
                continue;
            if (codigo.startsWith(QLatin1String("91"))) {
                // Drops the leading 9 and keeps the next two digits: 91700000 gives "17" and so
                // 17000000, now marked as a deduction.
                codigo = codigo.mid(1, 2) + QStringLiteral("000000");
                deducao = QStringLiteral("2");
            }
        }
        // Just 'D' counts as direct; a blank or any other value becomes INDIRETA.
        const QString tipo = CdsProg->field(QStringLiteral("ADM")).asString().trimmed() == QLatin1String("D")
            ? QStringLiteral("DIRETA")
            : QStringLiteral("INDIRETA");
        // Different source codes can end in the same row: 61 and 62, both with ADM 'D', meet in
        // 12000000, "2", DIRETA. The mark is part of the key, so a deduction does not mix with the
        // revenue of its group.
        if (CdsReceita->locate(QStringLiteral("CODIGO;RECEITADEDUCAO;TIPO"), { codigo, deducao, tipo })) {
            CdsReceita->edit();
        } else {
            CdsReceita->append();
            poe(CdsReceita, QStringLiteral("CODIGO"), codigo);
            poe(CdsReceita, QStringLiteral("RECEITADEDUCAO"), deducao);
            poe(CdsReceita, QStringLiteral("TIPO"), tipo);
            for (int k = 1; k <= 4; ++k)
                poe(CdsReceita, QStringLiteral("ANO%1").arg(k), 0.0);
        }
        // Holds the four years of this source row alone; taking the sum from CdsReceita would
        // count earlier rows again.
        double linha = 0;
        for (int k = 1; k <= 4; ++k) {
            const QString ano = QStringLiteral("ANO%1").arg(k);
            poe(CdsReceita, ano, num(CdsReceita, ano) + num(CdsProg, ano));
            linha += num(CdsProg, ano);
        }
        CdsReceita->post();
        // Deductions stay in their own rows and are neither added to nor subtracted from
        // TOTALRECEITA: revenue of 1000 and a deduction row of 200 give a total of 1000.
        if (deducao == QLatin1String("1"))
            total += linha;
    }
    CdsReceita->first();
    Sumario->setValue(QStringLiteral("TOTALRECEITA"), total);
}

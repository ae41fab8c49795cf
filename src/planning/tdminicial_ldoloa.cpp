// The initial budget-guidelines and budget-law queries: the plan's programs and actions marked for
// the LDO with the values of the LDO year, and the budget lines of the LOA with the goals of the plan.
#include "planning/tdminicial.h"

#include "planning/planejamentosql.h"
#include "planning/resultadosplanejamento.h"

#include "shell/tdm.h"

using namespace planejamento;

namespace {

// The LDO's entries of alias A: enacted, or included by the start of the exercise, and not excluded.
QString acoesLdo()
{
    // The text relies on the aliases of the statement around it: A must be PPA_ACOES and C its
    // PPA_PROGRAMA, and INI must be bound. The LDO mark is read from the program, so an action
    // enters with its program.
    return QStringLiteral("C.LDO = 'S' AND ") + entradaVigente(QStringLiteral("A"), QStringLiteral("INI"))
        + QStringLiteral(" AND NOT ") + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("INI"));
}

} // namespace

// Lists the programs marked for the LDO and runs one more query per program for its value. The
// totals go into the current row of Sumario without an append or a post, so PreparaSumario has to
// come first and the caller posts afterwards.
void TdmInicial::RETORNA_LDOINICIAL()
{
    const QString c = colunaAno(CAMPO_LDO(QStringLiteral("CAMPO")));
    recria(CdsPrograma);
    const QVariantMap base { { QStringLiteral("INI"), data(InicioExercicio()) } };
    // EMPRESA and LOCAL are separate subselects with the same ORDER BY, so both describe the
    // program's action with the lowest CODACAO. Changing the order in one alone could pair the
    // entity of one action with the unit of another. A program without actions keeps its row, with
    // both NULL.
    const QString sel = QStringLiteral(
        "SELECT A.CODPROG, B.TIPO, A.PROGRAMA, B.NOME, CAST(SUBSTRING(B.OBJETIVO FROM 1 FOR 256) AS VARCHAR(256)) AS OBJETIVO, "
        "CAST(SUBSTRING(A.JUSTIF FROM 1 FOR 256) AS VARCHAR(256)) AS JUSTIF, "
        "(SELECT FIRST 1 X.EMPRESA FROM PPA_ACOES X WHERE X.CODPROG = A.CODPROG ORDER BY X.CODACAO) AS EMPRESA, "
        "(SELECT FIRST 1 X.PODER || X.ORGAO || X.UNIDADE FROM PPA_ACOES X WHERE X.CODPROG = A.CODPROG ORDER BY X.CODACAO) AS LOCAL "
        "FROM PPA_PROGRAMA A JOIN TABPROGRAMA B ON B.PROGRAMA = A.PROGRAMA WHERE A.LDO = 'S' AND ");
    const QString naoExcluido = QStringLiteral(" AND NOT ") + programaExcluido(QStringLiteral("A.CODPROG"), QStringLiteral("INI"));
    // Enacted and included programs are two halves built from the same column list, as UNION ALL
    // needs. The ORDER BY goes by position: type descending, then program number. A column put in
    // front of these shifts the sort.
    abre(CdsProg,
        sel + QStringLiteral("A.TIPO_LANC = 'NV'") + naoExcluido + QStringLiteral(" UNION ALL ") + sel
            + incluida(QStringLiteral("A"), QStringLiteral("INI")) + naoExcluido + QStringLiteral(" ORDER BY 2 DESC, 3"),
        base);
    double total = 0;
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        CdsPrograma->append();
        for (const char *f : { "CODPROG", "PROGRAMA", "LOCAL", "EMPRESA", "OBJETIVO" })
            poe(CdsPrograma, QLatin1String(f), CdsProg->value(QLatin1String(f)));
        poe(CdsPrograma, QStringLiteral("NOMEPROGRAMA"), CdsProg->value(QStringLiteral("NOME")));
        poe(CdsPrograma, QStringLiteral("JUSTIFICATIVA"), CdsProg->value(QStringLiteral("JUSTIF")));
        // Without a column for the LDO year the program has no value.
        if (!c.isEmpty()) {
            QVariantMap p = base;
            p.insert(QStringLiteral("CODPROG"), CdsProg->value(QStringLiteral("CODPROG")));
            // The %1 is not replaced here; it goes on inside the text handed to
            // valorProgramaNoInicio. The value is read through DM->CdsAux because CdsProg is being
            // walked and must keep its rows and cursor.
            abre(&DM->CdsAux, valorProgramaNoInicio(QStringLiteral("COALESCE(%1.") + c + QStringLiteral(", 0)")), p);
            poe(CdsPrograma, QStringLiteral("TOTALPROG"), num(&DM->CdsAux, QStringLiteral("V")));
            total += num(&DM->CdsAux, QStringLiteral("V"));
        }
        CdsPrograma->post();
    }
    Sumario->setValue(QStringLiteral("TOTALPROGRAMA"), total);
    // Counts the rows written, including programs that got no value for lack of an LDO column.
    Sumario->setValue(QStringLiteral("QTDPROGRAMAS"), CdsPrograma->recordCount());
    CdsPrograma->first();
}

// PROGRAMA is compared with A.CODPROG, the key of the plan's program entry, and not with the
// program number that RETORNA_METASLOA expects. The reference date is the first day of the
// exercise.
void TdmInicial::RETORNA_METASLDOINICIAL(const QString &PROGRAMA)
{
    recria(CdsMetasPPA);
    preencheMetas(QStringLiteral("A.CODPROG = :PROGRAMA"), PROGRAMA, data(InicioExercicio()), &DM->CdsAux);
}

void TdmInicial::RETORNA_ACOESLDOINICIAL()
{
    recria(CdsAcao);
    // The sort is by PROJATIV, the key by which preencheAcoes keeps one row.
    abre(CdsProg,
        QStringLiteral("SELECT A.CODACAO, A.PROJATIV, B.TIPO, B.NOME, B.INDICADOR, B.UNIDADE FROM PPA_ACOES A "
                       "JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG WHERE ")
            + acoesLdo() + QStringLiteral(" ORDER BY 2"),
        { { QStringLiteral("INI"), data(InicioExercicio()) } });
    preencheAcoes({});
    // The count is taken from the result set and so is one of projects: three plan actions sharing
    // a PROJATIV add 1, not 3.
    Sumario->setValue(QStringLiteral("QTDACAO"), CdsAcao->recordCount());
    CdsAcao->first();
}

// Turns plan actions into budget-style lines, adding up the actions that share a FUNCIONAL key.
// Each action brings its own values plus the sums of its alterations in force at the start of the
// exercise.
void TdmInicial::RETORNA_DADOSACOESLDOINICIAL()
{
    const QString c = colunaAno(CAMPO_LDO(QStringLiteral("CAMPO")));
    recria(CdsDadosAcao);
    const QVariantMap base { { QStringLiteral("INI"), data(InicioExercicio()) } };
    // LOCAL holds power, organ and unit in full, but FUNCIONAL takes only their first 6
    // characters. Actions whose units differ after the sixth character therefore share a key and
    // end in one line. ORDER BY 8 is FUNCIONAL.
    abre(CdsProg,
        QStringLiteral("SELECT A.CODACAO, A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, C.PROGRAMA, A.PROJATIV, "
                       "A.PODER || A.ORGAO || A.UNIDADE AS LOCAL, A.EMPRESA || '.' || SUBSTRING(A.PODER || A.ORGAO || "
                       "A.UNIDADE FROM 1 FOR 6) || '.' || A.FUNCAO || '.' || A.SUBFUNCAO || '.' || C.PROGRAMA || '.' || "
                       "A.PROJATIV AS FUNCIONAL, ")
            + somasAnosMetas(QStringLiteral("A"))
            + QStringLiteral(" FROM PPA_ACOES A JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG WHERE ") + acoesLdo()
            + QStringLiteral(" GROUP BY A.CODACAO, A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, C.PROGRAMA, "
                             "A.PROJATIV ORDER BY 8"),
        base);
    double total = 0;
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        QVariantMap p = base;
        p.insert(QStringLiteral("CODACAO"), CdsProg->value(QStringLiteral("CODACAO")));
        // Sums without a GROUP BY give one row even when nothing matches, so an action without
        // alterations still has a row to read.
        abre(&DM->CdsAux,
            QStringLiteral("SELECT ") + somasAnosMetas(QStringLiteral("X"))
                + QStringLiteral(" FROM PPA_ACAOALT X WHERE X.CODACAO = :CODACAO AND ")
                + leiEmVigor(QStringLiteral("X.CODLEI"), QStringLiteral("INI")) + QStringLiteral(" AND NOT ")
                + acaoExcluida(QStringLiteral("X.CODACAO"), QStringLiteral("INI")),
            p);
        const ClientDataSet *alt = &DM->CdsAux;
        const QString funcional = CdsProg->field(QStringLiteral("FUNCIONAL")).asString();
        // The lookup must come before the append or edit, as it moves the cursor. When the key
        // exists, the line is edited and keeps the UNIDORC of the first action that created it.
        const bool novo = !CdsDadosAcao->locate(QStringLiteral("FUNCIONAL"), funcional);
        if (novo) {
            CdsDadosAcao->append();
            for (const char *f : { "EMPRESA", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV", "FUNCIONAL" })
                poe(CdsDadosAcao, QLatin1String(f), CdsProg->value(QLatin1String(f)));
            poe(CdsDadosAcao, QStringLiteral("UNIDORC"), CdsProg->value(QStringLiteral("LOCAL")));
        } else {
            CdsDadosAcao->edit();
        }
        for (int k = 1; k <= 4; ++k) {
            const QString meta = QStringLiteral("META%1").arg(k);
            const QString ano = QStringLiteral("ANO%1").arg(k);
            const QString valor = QStringLiteral("VALOR%1").arg(k);
            // Reads the line's present figure and adds to it, so it works for new and existing
            // lines alike. If VALOR2 stands at 120 and the next action of the key has ANO2 50 and
            // an alteration of -10, it becomes 160.
            poe(CdsDadosAcao, meta, num(CdsDadosAcao, meta) + num(CdsProg, meta) + num(alt, meta));
            poe(CdsDadosAcao, valor, num(CdsDadosAcao, valor) + num(CdsProg, ano) + num(alt, ano));
        }
        CdsDadosAcao->post();
        // The lines hold all four years, but the total takes only the LDO year. It is added per
        // action, so merging actions into one line does not change it; without a column for that
        // year it stays 0.
        if (!c.isEmpty())
            total += num(CdsProg, c) + num(alt, c);
    }
    // Merged lines are counted, so this can be lower than the number of actions read.
    Sumario->setValue(QStringLiteral("QTDDADOSACAO"), CdsDadosAcao->recordCount());
    Sumario->setValue(QStringLiteral("TOTALACAO"), total);
    CdsDadosAcao->first();
}

// The programs come from the budget lines of DESORC, with the appropriation summed per program;
// the plan only supplies the justification, from its entry with the lowest CODPROG.
void TdmInicial::RETORNA_PROGRAMALOAINICIAL()
{
    recria(CdsPrograma);
    // A template used three times, for the codes of entity, organ and unit. All three sort the
    // program's budget lines alike, so the codes describe the same place. The LEFT JOIN matters:
    // an unregistered unit gives an empty code, where an inner join would pass on to the next
    // registered line and mix two places.
    const QString primeira = QStringLiteral(
        "(SELECT FIRST 1 %1.CODTRESKA FROM DESORC X %2 WHERE X.PROGRAMA = D.PROGRAMA ORDER BY X.EMPRESA, X.PODER, "
        "X.ORGAO, X.UNIDADE) AS %3");
    // DESORC is summed in a derived table first, so each program has one amount before names are
    // joined. The join with TABPROGRAMA is an inner one: a program of the budget without a
    // registry row is neither listed nor part of the total.
    abre(CdsProg,
        QStringLiteral("SELECT D.PROGRAMA, P.NOME, P.TIPO, D.TOTALPROG, "
                       "CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 255) AS VARCHAR(256)) AS OBJET, "
                       "(SELECT FIRST 1 CAST(SUBSTRING(Z.JUSTIF FROM 1 FOR 256) AS VARCHAR(256)) FROM PPA_PROGRAMA Z "
                       "WHERE Z.PROGRAMA = D.PROGRAMA ORDER BY Z.CODPROG) AS JUSTI, ")
            + primeira.arg(QStringLiteral("E"), QStringLiteral("LEFT JOIN TABEMPRESA E ON E.EMPRESA = X.EMPRESA"), QStringLiteral("ORGAO"))
            + QStringLiteral(", ")
            + primeira.arg(QStringLiteral("O"), QStringLiteral("LEFT JOIN TABORGAO O ON O.PODER = X.PODER AND O.ORGAO = X.ORGAO"),
                QStringLiteral("UO"))
            + QStringLiteral(", ")
            + primeira.arg(QStringLiteral("U"),
                QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = X.PODER AND U.ORGAO = X.ORGAO AND U.UNIDADE = X.UNIDADE"),
                QStringLiteral("UE"))
            + QStringLiteral(" FROM (SELECT PROGRAMA, SUM(DOTAC) AS TOTALPROG FROM DESORC GROUP BY PROGRAMA) D "
                             "JOIN TABPROGRAMA P ON P.PROGRAMA = D.PROGRAMA ORDER BY P.TIPO DESC, D.PROGRAMA"));
    double total = 0;
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        CdsPrograma->append();
        for (const char *f : { "PROGRAMA", "ORGAO", "UO", "UE", "TOTALPROG" })
            poe(CdsPrograma, QLatin1String(f), CdsProg->value(QLatin1String(f)));
        poe(CdsPrograma, QStringLiteral("TIPOPROGRAMA"), CdsProg->value(QStringLiteral("TIPO")));
        poe(CdsPrograma, QStringLiteral("NOMEPROGRAMA"), CdsProg->value(QStringLiteral("NOME")));
        poe(CdsPrograma, QStringLiteral("JUSTIFICATIVA"), CdsProg->value(QStringLiteral("JUSTI")));
        poe(CdsPrograma, QStringLiteral("OBJETIVO"), CdsProg->value(QStringLiteral("OBJET")));
        CdsPrograma->post();
        // Sums the rows listed here, so TOTALPROGRAMA agrees with the program rows written.
        total += num(CdsProg, QStringLiteral("TOTALPROG"));
    }
    Sumario->setValue(QStringLiteral("QTDPROGRAMAS"), CdsPrograma->recordCount());
    Sumario->setValue(QStringLiteral("TOTALPROGRAMA"), total);
    CdsPrograma->first();
}

// DISTINCT folds the budget lines of a project into one row, so the rows are copied here one to
// one. No plan action is involved, hence nothing is read from PPA_ACOES.
void TdmInicial::RETORNA_ACOESLOA()
{
    recria(CdsAcao);
    abre(CdsProg,
        QStringLiteral("SELECT DISTINCT B.PROJATIV, B.NOME, B.TIPO, B.UNIDADE, B.INDICADOR FROM DESORC A "
                       "JOIN TABPROJATIV B ON B.PROJATIV = A.PROJATIV ORDER BY 1"));
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        CdsAcao->append();
        for (const char *f : { "PROJATIV", "NOME", "INDICADOR" })
            poe(CdsAcao, QLatin1String(f), CdsProg->value(QLatin1String(f)));
        poe(CdsAcao, QStringLiteral("UNIDADEMEDIDA"), CdsProg->field(QStringLiteral("UNIDADE")).asString().trimmed());
        poe(CdsAcao, QStringLiteral("TIPOACAO"), CdsProg->value(QStringLiteral("TIPO")));
        CdsAcao->post();
    }
    Sumario->setValue(QStringLiteral("QTDACAO"), CdsAcao->recordCount());
    CdsAcao->first();
}

// Writes one row per budget line with its appropriation in VALOR1 and the plan's goal for the LDO
// year in META1. For each line the matching plan actions are read into CdsAux3, and SOMAMETA
// decides whether they are summed or one is chosen.
void TdmInicial::RETORNA_DADOSACOESLOA()
{
    const QString c = colunaAno(CAMPO_LDO(QStringLiteral("CAMPO")));
    // The year's place in the plan is the last character of the column name: ANO3 gives 3. With 0
    // the goal is skipped and META1 is left unset, while VALOR1 and the total are still written.
    const int k = c.isEmpty() ? 0 : c.right(1).toInt();
    recria(CdsDadosAcao);
    const QVariant inicio = data(InicioExercicio());
    // Lines without a registered entity, organ or unit stay in the list with empty court codes.
    abre(CdsProg,
        QStringLiteral("SELECT E.CODTRESKA AS ORGAO, O.CODTRESKA AS UO, U.CODTRESKA AS UE, A.FUNCAO, A.SUBFUNCAO, "
                       "A.PROGRAMA, A.PROJATIV, E.CODTRESKA || '.' || O.CODTRESKA || '.' || U.CODTRESKA || '.' || "
                       "A.FUNCAO || '.' || A.SUBFUNCAO || '.' || A.PROGRAMA || '.' || A.PROJATIV AS FUNCIONAL, "
                       "SUM(A.DOTAC) AS DOTAC FROM DESORC A")
            + joinsCodigosTCE(QStringLiteral("A"))
            + QStringLiteral("GROUP BY E.CODTRESKA, O.CODTRESKA, U.CODTRESKA, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, A.PROJATIV "
                             "ORDER BY 8"));
    // This text serves twice in the statement below: alone as NAOEXCLUIDA, and joined to the entry
    // condition as VALIDA. An action can thus be NAOEXCLUIDA without being VALIDA, and the goal
    // sums use that difference.
    const QString naoExcluida = QStringLiteral("NOT ") + acaoExcluida(QStringLiteral("A.CODACAO"), QStringLiteral("INI"));
    // Every plan action of the line, with what the choice of its goal needs.
    const QString acoesDaLinha = QStringLiteral("SELECT A.CODACAO, A.TIPO_LANC, COALESCE(A.META1, 0) AS META1, "
        "COALESCE(A.META2, 0) AS META2, COALESCE(A.META3, 0) AS META3, COALESCE(A.META4, 0) AS META4, "
        "CASE WHEN %1 THEN 1 ELSE 0 END AS VALIDA, CASE WHEN %2 THEN 1 ELSE 0 END AS NAOEXCLUIDA, "
        "CASE WHEN %3 THEN 1 ELSE 0 END AS LEIVIGENTE, "
        "CASE WHEN EXISTS (SELECT 1 FROM PPA_ACAOALT Y WHERE Y.CODACAO = A.CODACAO AND (COALESCE(Y.META1, 0) <> 0 "
        "OR COALESCE(Y.META2, 0) <> 0 OR COALESCE(Y.META3, 0) <> 0 OR COALESCE(Y.META4, 0) <> 0)) THEN 1 ELSE 0 END AS ALTMETA, "
        "%4 FROM PPA_ACOES A JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG%5"
        "WHERE E.CODTRESKA = :ORGAO AND O.CODTRESKA = :UO AND U.CODTRESKA = :UE AND A.FUNCAO = :FUNCAO "
        "AND A.SUBFUNCAO = :SUBFUNCAO AND C.PROGRAMA = :PROGRAMA AND A.PROJATIV = :PROJATIV ORDER BY A.CODACAO");
    // Builds the columns ALT1 to ALT4, each the sum of one goal over the action's alterations with
    // SITUACAO 'AL' whose law is in force at INI.
    QStringList alteracoes;
    for (int m = 1; m <= 4; ++m)
        alteracoes << QStringLiteral("(SELECT SUM(COALESCE(X.META%1, 0)) FROM PPA_ACAOALT X WHERE X.CODACAO = A.CODACAO "
                                     "AND X.SITUACAO = 'AL' AND %2) AS ALT%1")
                          .arg(m)
                          .arg(leiEmVigor(QStringLiteral("X.CODLEI"), QStringLiteral("INI")));
    // The five texts go in with a single arg call, which replaces the markers in one pass; the
    // inserted SQL is not searched for markers again, as it would be with chained calls.
    const QString sqlAcoes = acoesDaLinha.arg(entradaVigente(QStringLiteral("A"), QStringLiteral("INI")) + QStringLiteral(" AND ") + naoExcluida,
        naoExcluida, leiEmVigor(QStringLiteral("A.CODLEI"), QStringLiteral("INI")), alteracoes.join(QStringLiteral(", ")),
        joinsCodigosTCE(QStringLiteral("A")));
    // The total goes on from what Sumario already holds instead of starting at 0, so a second run
    // on the same summary row adds the budget again. After PreparaSumario it starts at 0.
    double totalAcao = num(Sumario, QStringLiteral("TOTALACAO"));
    for (CdsProg->first(); !CdsProg->eof(); CdsProg->next()) {
        CdsDadosAcao->append();
        for (const char *f : { "ORGAO", "UO", "UE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV" })
            poe(CdsDadosAcao, QLatin1String(f), CdsProg->value(QLatin1String(f)));
        // The line's own codes are the search key. If a court code is NULL, the equality in SQL is
        // never true and no action is found: the goal is then 0, but the line keeps its
        // appropriation.
        QVariantMap p { { QStringLiteral("INI"), inicio } };
        for (const char *f : { "ORGAO", "UO", "UE", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV" })
            p.insert(QLatin1String(f), CdsProg->value(QLatin1String(f)));
        abre(CdsAux3, sqlAcoes, p);
        double g = 0, a = 0;
        if (k > 0) {
            const QString meta = QStringLiteral("META%1").arg(k);
            const QString alt = QStringLiteral("ALT%1").arg(k);
            // All four years are added to see whether an action has goals at all. One with goals
            // only in another year can therefore be chosen, and its goal for the LDO year is then
            // 0.
            const auto todas = [&](const ClientDataSet *r) {
                return num(r, QStringLiteral("META1")) + num(r, QStringLiteral("META2")) + num(r, QStringLiteral("META3"))
                    + num(r, QStringLiteral("META4"));
            };
            const auto valida = [&](const char *tipo) {
                return CdsAux3->field(QStringLiteral("TIPO_LANC")).asString() == QLatin1String(tipo)
                    && CdsAux3->field(QStringLiteral("VALIDA")).asInt() == 1;
            };
            if (SOMAMETA) {
                // Goals count only for VALIDA actions, alterations for each one not excluded. With
                // a valid action of goal 10 and alteration 2, and another that is only NAOEXCLUIDA
                // with goal 5 and alteration 3, `g` is 10, `a` is 5 and META1 becomes 15.
                for (CdsAux3->first(); !CdsAux3->eof(); CdsAux3->next()) {
                    if (CdsAux3->field(QStringLiteral("VALIDA")).asInt() == 1)
                        g += num(CdsAux3, meta);
                    if (CdsAux3->field(QStringLiteral("NAOEXCLUIDA")).asInt() == 1)
                        a += num(CdsAux3, alt);
                }
            } else {
                // The goals of the lowest enacted action with goals; failing that, of the lowest included
                // one; failing that, the lowest action whose alterations carry goals.
                int escolhida = -1;
                // Two passes keep the preference: an 'IN' action is looked at only when no 'NV'
                // one was chosen, whatever their CODACAO. Within a pass the rows come in CODACAO
                // order and the first hit ends the walk. The loop still calls next() after a hit,
                // so `g` is read at once, while the cursor is on the chosen row.
                for (const char *tipo : { "NV", "IN" }) {
                    for (CdsAux3->first(); escolhida < 0 && !CdsAux3->eof(); CdsAux3->next()) {
                        if (valida(tipo) && todas(CdsAux3) != 0) {
                            escolhida = CdsAux3->recNo();
                            g = num(CdsAux3, meta);
                        }
                    }
                    if (escolhida >= 0)
                        break;
                }
                // Runs only when both passes found nothing. `g` is left at 0 here, so the line's
                // goal comes from the alterations alone.
                for (CdsAux3->first(); escolhida < 0 && !CdsAux3->eof(); CdsAux3->next()) {
                    const QString tipo = CdsAux3->field(QStringLiteral("TIPO_LANC")).asString();
                    if ((tipo == QLatin1String("NV") || tipo == QLatin1String("IN"))
                        && CdsAux3->field(QStringLiteral("LEIVIGENTE")).asInt() == 1
                        && CdsAux3->field(QStringLiteral("NAOEXCLUIDA")).asInt() == 1
                        && CdsAux3->field(QStringLiteral("ALTMETA")).asInt() == 1)
                        escolhida = CdsAux3->recNo();
                }
                if (escolhida >= 0) {
                    // The walks have moved past the chosen row, or to the end, so the cursor is
                    // put back before the alteration is read.
                    CdsAux3->setRecNo(escolhida);
                    if (CdsAux3->field(QStringLiteral("NAOEXCLUIDA")).asInt() == 1)
                        a = num(CdsAux3, alt);
                }
            }
            // The LDO year's goal goes into META1 whichever year of the plan it is: with `k` = 3
            // it is META3 plus ALT3. RETORNA_DADOSACOESLDOINICIAL differs here, as it fills META1
            // to META4 year by year.
            poe(CdsDadosAcao, QStringLiteral("META1"), g + a);
        }
        poe(CdsDadosAcao, QStringLiteral("VALOR1"), num(CdsProg, QStringLiteral("DOTAC")));
        totalAcao += num(CdsProg, QStringLiteral("DOTAC"));
        CdsDadosAcao->post();
    }
    Sumario->setValue(QStringLiteral("TOTALACAO"), totalAcao);
    // One row is appended per row of CdsProg, so this is the number of grouped budget lines,
    // including those for which no plan action was found.
    Sumario->setValue(QStringLiteral("QTDDADOSACAO"), CdsDadosAcao->recordCount());
    CdsDadosAcao->first();
}

void TdmInicial::RETORNA_METASLOA(const QString &PROGRAMA, const QString &DATA)
{
    recria(CdsMetasPPA);
    // The filter uses the program number of B, so it takes in the indicators of every plan entry
    // with that number. The date comes from the caller, and the alterations are read in CdsAux3,
    // which loses the rows it held.
    preencheMetas(QStringLiteral("B.PROGRAMA = :PROGRAMA"), PROGRAMA, data(DATA), CdsAux3);
}

// The planning registry's laws and indicators, the repair of missing indicator codes and the code
// checks the plan and budget-law files make while they write.
#include "planning/tdminicial.h"

#include "planning/planejamentosql.h"
#include "planning/resultadosplanejamento.h"

#include "shell/tdm.h"

#include <QSet>

using namespace planejamento;

// The first query only asks whether a row without a court code exists; an empty result returns
// before the update runs. Each such row then takes its own CODMETA as code. The test is for NULL,
// so a CODTCE holding an empty text keeps it. DM->CdsAux is reopened here, and rows a caller still
// had in it are gone.
void TdmInicial::VERIFICA_CODTCE()
{
    abre(&DM->CdsAux, QStringLiteral("SELECT A.CODMETA FROM PPA_METAS A WHERE A.CODTCE IS NULL"));
    if (DM->CdsAux.isEmpty())
        return;
    SQL->setCommandText(QStringLiteral("UPDATE PPA_METAS SET CODTCE = CODMETA WHERE CODTCE IS NULL"));
    SQL->execSQL();
}

QString TdmInicial::LEIORCAMENTO()
{
    // There is no WHERE, so the answer comes from the row the set stands on after opening. The
    // slash is added outside the SQL, so it is in the result even when one of the two columns is
    // NULL.
    abre(&DM->CdsAux, QStringLiteral("SELECT LEI, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PARAMORC"));
    return DM->CdsAux.field(QStringLiteral("LEI")).asString().trimmed() + QLatin1Char('/')
        + DM->CdsAux.field(QStringLiteral("ANOLEI")).asString();
}

// Number and year are joined inside the SQL, where || with a NULL side gives NULL: a law without
// number or date leaves LEI NULL rather than a half text such as "/2022". Only the module's 'NV'
// entry is read. The rows stay in DM->CdsAux, with DTPUBL and VIGINI, until that set is used
// again.
QString TdmInicial::leiNumeroAno(const QString &modulo)
{
    abre(&DM->CdsAux,
        QStringLiteral("SELECT LEI||'/'||EXTRACT(YEAR FROM DTLEI) AS LEI, DTPUBL, VIGINI FROM PPA_CADASTRO WHERE MODULO = '%1' "
                       "AND TIPO_LANC = 'NV'")
            .arg(modulo));
    return DM->CdsAux.field(QStringLiteral("LEI")).asString();
}

QString TdmInicial::LEILDO()
{
    return leiNumeroAno(QStringLiteral("LDO"));
}

QString TdmInicial::LEIPPA()
{
    return leiNumeroAno(QStringLiteral("PPA"));
}

void TdmInicial::PREPARA_LEGISLACAO(const QString &dtini, const QString &dtfim)
{
    // A law of the period is listed once: not when it is the budget law, nor, for a decree's law, when
    // the plan's laws already hold it.
    const QString naoOrcamento = QStringLiteral("NOT EXISTS (SELECT 1 FROM PARAMORC P WHERE CAST(P.LEI AS VARCHAR(20)) = "
                                                "CAST(A.LEI AS VARCHAR(20)) AND EXTRACT(YEAR FROM P.DTLEI) = EXTRACT(YEAR FROM A.DTLEI))");
    // Three lists in one result: the laws cited by decrees ('03', module CON), the decrees
    // themselves ('06') and the plan's amending laws ('03', module PPA). UNION matches columns by
    // position and takes their names from the first SELECT, so a new column must go into each at
    // the same place. ORDER BY 2, 1 is the year and then the number; the number is text there, so
    // within a year law "10" comes before law "9".
    abre(QrGeral,
        QStringLiteral("SELECT DISTINCT CAST(A.LEI AS VARCHAR(20)) AS LEI, EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, "
                       "CAST('03' AS VARCHAR(2)) AS TIPO, CAST(A.DTLAN AS DATE) AS DTPUBL, CAST(A.DTLAN AS DATE) AS VIGINI, "
                       "CAST(A.HISTORICO AS VARCHAR(1000)) AS HISTORICO, CAST('CON' AS VARCHAR(3)) AS MODULO FROM CADDECRETO A "
                       "WHERE A.DTLAN BETWEEN :DTINI AND :DTFIM AND ")
            + naoOrcamento
            + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PPA_CADASTRO Z WHERE CAST(Z.LEI AS VARCHAR(12)) = "
                             "CAST(A.LEI AS VARCHAR(12)) AND EXTRACT(YEAR FROM Z.DTLEI) = EXTRACT(YEAR FROM A.DTLEI)) "
                             "UNION SELECT CAST(A.DECRETONUM AS VARCHAR(20)), EXTRACT(YEAR FROM A.DTLAN), '06', "
                             "CAST(A.DATAPUB AS DATE), CAST(A.DTLAN AS DATE), CAST(A.HISTORICO AS VARCHAR(1000)), 'CON' "
                             "FROM CADDECRETO A WHERE A.DTLAN BETWEEN :DTINI AND :DTFIM "
                             "UNION SELECT DISTINCT CAST(A.LEI AS VARCHAR(20)), EXTRACT(YEAR FROM A.DTLEI), '03', "
                             "(SELECT FIRST 1 Y.DTPUBL FROM PPA_CADASTRO Y WHERE Y.LEI = A.LEI AND Y.DTLEI = A.DTLEI ORDER BY Y.CODLEI), "
                             "(SELECT FIRST 1 COALESCE(Y.DTINIALT, Y.DTPUBL) FROM PPA_CADASTRO Y WHERE Y.LEI = A.LEI "
                             "AND Y.DTLEI = A.DTLEI ORDER BY Y.CODLEI), 'Alteração PPA', 'PPA' FROM PPA_CADASTRO A "
                             "WHERE A.MODULO = 'ALT' AND A.DTINIALT BETWEEN :DTINI AND :DTFIM AND ")
            + naoOrcamento
            // An amending law already in force before the period was listed then; one that comes into
            // force on the period's first day belongs to this one.
            + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PPA_CADASTRO Z WHERE Z.LEI = A.LEI AND EXTRACT(YEAR FROM Z.DTLEI) = "
                             "EXTRACT(YEAR FROM A.DTLEI) AND (Z.DTINIALT IS NULL OR Z.DTINIALT < :DTINI)) ORDER BY 2, 1"),
        { { QStringLiteral("DTINI"), data(dtini) }, { QStringLiteral("DTFIM"), data(dtfim) } });
}

// Fills a parent set with one row per program and a child set with the indicators, tied by
// NumeroPrograma. For any TIPO other than "R" the programs found in CdsPrograma are left out, so
// that set must be filled before this call.
void TdmInicial::RETORNA_CAD_INDICADOR(const QString &TIPO, const QString &DATAI, const QString &DATAF)
{
    recria(CdsCadIndicadorPai);
    recria(CdsCadIndicador);
    const QString inicio = InicioExercicio();
    // For "I" the caller's end date is ignored and the limit is the first day of the exercise:
    // with exercise 2024, an indicator included on 01.01.2024 is taken and one included on
    // 02.01.2024 is not.
    const QString dataf = TIPO == QLatin1String("I") ? inicio : DATAF;
    QString condicao;
    if (TIPO == QLatin1String("I"))
        condicao = QStringLiteral("(A.TIPO_LANC = 'NV' OR (A.TIPO_LANC = 'IN' AND C.DTINIALT <= :DATAF)) AND NOT ")
            + metaExcluida(QStringLiteral("A.CODMETA"), QStringLiteral("INI"));
    else if (TIPO == QLatin1String("A"))
        condicao = QStringLiteral("A.TIPO_LANC = 'IN' AND C.DTINIALT BETWEEN :DATAI AND :DATAF AND NOT ")
            + metaExcluida(QStringLiteral("A.CODMETA"), QStringLiteral("INI"));
    else
        condicao = QStringLiteral("A.REENVIO = 'S'");
    // DATAI has a value only for "A", the one condition that names it; the condition for a resend
    // names no date at all.
    abre(CdsAux3,
        QStringLiteral("SELECT A.CODMETA, A.CODTCE, B.PROGRAMA AS NUMEROPROGRAMA, A.DESCRICAO AS NOMEINDICADOR, "
                       "A.UNIDADE AS UNIDADEMEDIDA FROM PPA_METAS A JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
                       "JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI WHERE ")
            + condicao + QStringLiteral(" ORDER BY A.CODMETA"),
        { { QStringLiteral("INI"), data(inicio) }, { QStringLiteral("DATAI"), TIPO == QLatin1String("A") ? data(DATAI) : QVariant() },
            { QStringLiteral("DATAF"), data(dataf) } });
    // The indicators arrive in CODMETA order, so parents are appended in no program order; the
    // index on the parent set is what sorts them.
    CdsPrograma->setIndexFieldNames(QStringLiteral("PROGRAMA"));
    CdsCadIndicadorPai->setIndexFieldNames(QStringLiteral("NumeroPrograma"));
    for (CdsAux3->first(); !CdsAux3->eof(); CdsAux3->next()) {
        const QVariant programa = CdsAux3->value(QStringLiteral("NUMEROPROGRAMA"));
        // Programs listed in the file carry their indicators inside the program element.
        if (TIPO != QLatin1String("R") && CdsPrograma->locate(QStringLiteral("PROGRAMA"), programa))
            continue;
        // Adds the parent only once: if indicators 5 and 9 both belong to program 0012, the first
        // appends it and the second finds it. A parent is made only after the skip above, so none
        // is left without an indicator.
        if (!CdsCadIndicadorPai->locate(QStringLiteral("NumeroPrograma"), programa)) {
            CdsCadIndicadorPai->append();
            poe(CdsCadIndicadorPai, QStringLiteral("NumeroPrograma"), programa);
            CdsCadIndicadorPai->post();
        }
        CdsCadIndicador->append();
        poe(CdsCadIndicador, QStringLiteral("CodigoIndicador"), CdsAux3->value(QStringLiteral("CODTCE")));
        poe(CdsCadIndicador, QStringLiteral("NumeroPrograma"), programa);
        poe(CdsCadIndicador, QStringLiteral("NomeIndicador"), CdsAux3->value(QStringLiteral("NOMEINDICADOR")));
        poe(CdsCadIndicador, QStringLiteral("UnidadeMedida"), CdsAux3->value(QStringLiteral("UNIDADEMEDIDA")));
        CdsCadIndicador->post();
    }
    CdsCadIndicador->first();
    CdsCadIndicadorPai->first();
    // The lookups in the loop moved the cursor of CdsPrograma, so it is rewound along with the two
    // sets filled here.
    CdsPrograma->first();
}

QString TdmInicial::VALIDA_ACAO(const QString &, const QString &ACAO)
{
    return ACAO;
}

// The return value is FUNCAO unchanged, also when it is refused; a caller learns of a refusal only
// through `saida`.
QString TdmInicial::VALIDA_FUNCAO(const QString &MODULO, const QString &FUNCAO, const TSaidaVerificacao &saida, int i)
{
    static const QString validas = QStringLiteral(" (VÁLIDAS: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
                                                  "19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 99)!");
    QString linha;
    if (FUNCAO.trimmed().isEmpty()) {
        linha = QStringLiteral("ERRO: MÓDULO ") + MODULO
            + QStringLiteral(" - FUNÇÃO NÃO FOI INFORMADA, ENTRE NO MÓDULO E INFORME UMA FUNÇÃO VÁLIDA ") + validas;
    } else {
        // Accepted are 1 to 28 and 99, so 0, 29 and 98 give an error line. Blank text never gets
        // to the conversion, as the branch above has taken it.
        const int c = inteiro(FUNCAO);
        if (!((c >= 1 && c <= 28) || c == 99))
            linha = QStringLiteral("ERRO: MÓDULO ") + MODULO + QStringLiteral(" - FUNÇÃO INVÁLIDA PARA TRESKA ->") + FUNCAO + validas;
    }
    // Either member of `saida` may be left unset, and calling an empty std::function throws, hence
    // a test for each.
    if (!linha.isEmpty()) {
        if (saida.estadoArquivo)
            saida.estadoArquivo(i, 3);
        if (saida.adicionaLinha)
            saida.adicionaLinha(linha);
    }
    return FUNCAO;
}

// Unlike VALIDA_FUNCAO, this check tells its result to the caller, and the image shown for row `i`
// is the caller's DADOSERRO instead of a fixed 3.
bool TdmInicial::VERIFICA_CODIGO_APLICACAO(
    const QString &X, const QString &ONDE, const TSaidaVerificacao &saida, int i, int DADOSERRO)
{
    // Membership counts, not a range: 263 passes and 264 fails. The set is static and is built
    // once, on the first call.
    static const QSet<int> grupos { 0, 1, 100, 110, 111, 120, 121, 130, 131, 200, 210, 211, 220, 221, 230, 231, 240, 241, 250,
        251, 252, 253, 260, 261, 262, 263, 300, 310, 311, 320, 330, 340, 400, 410, 411, 420, 430, 440, 450, 460, 470, 500, 510,
        511, 600, 610, 611, 612, 620 };
    if (grupos.contains(inteiro(X)))
        return true;
    if (saida.estadoArquivo)
        saida.estadoArquivo(i, DADOSERRO);
    if (saida.adicionaLinha)
        saida.adicionaLinha(ONDE + QStringLiteral(" GRUPO DO CODIGO DE APLICAÇÃO = ") + X);
    return false;
}

// The registry's laws, indicators and code checks.
#include "planejamentotest.h"

#include <stdexcept>

// VERIFICA_CODTCE fills only the gaps: indicator 101 has no CODTCE and receives its own CODMETA,
// 101, while indicator 100 keeps the 17 it already had.
TEST_F(PlanejamentoTest, MissingIndicatorCodesTakeTheIndicatorsOwn)
{
    TdmInicial &m = dm();
    m.VERIFICA_CODTCE();
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTCE FROM PPA_METAS WHERE CODMETA = 101")).toInt(), 101);
    EXPECT_EQ(base.scalar(QStringLiteral("SELECT CODTCE FROM PPA_METAS WHERE CODMETA = 100")).toInt(), 17);
    // A second run must change nothing for the worse; the count then covers the whole table, not
    // just the two indicators read above.
    m.VERIFICA_CODTCE();
    EXPECT_EQ(base.count(QStringLiteral("PPA_METAS"), QStringLiteral("CODTCE IS NULL")), 0);
}

// The publication date is read from DM->CdsAux and not from a return value, so that check depends
// on LEIPPA being the call just before it.
TEST_F(PlanejamentoTest, TheThreeLawsOfTheHeader)
{
    TdmInicial &m = dm();
    EXPECT_EQ(m.LEIORCAMENTO(), QStringLiteral("3300/2020"));
    EXPECT_EQ(m.LEILDO(), QStringLiteral("3200/2020"));
    EXPECT_EQ(m.LEIPPA(), QStringLiteral("3100/2017"));
    EXPECT_EQ(DM->CdsAux.field(QStringLiteral("DTPUBL")).asDate(), QDate(2017, 8, 12));
    // With the source rows gone the two results differ: LEIORCAMENTO still joins an empty number
    // and an empty year with its slash and gives "/", while LEILDO gives an empty string. A caller
    // can't test both for emptiness in the same way.
    exec(QStringLiteral("DELETE FROM PARAMORC; DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO';"));
    EXPECT_EQ(m.LEIORCAMENTO(), QStringLiteral("/"));
    EXPECT_EQ(m.LEILDO(), QString());
}

TEST_F(PlanejamentoTest, LawsAndDecreesOfAPeriodAreListedOnce)
{
    TdmInicial &m = dm();
    const QStringList campos { QStringLiteral("LEI"), QStringLiteral("TIPO"), QStringLiteral("MODULO"), QStringLiteral("HISTORICO") };
    // Runs the query for one period, given as dd.mm.yyyy, and folds each row of QrGeral into one
    // string, so content, order and duplicates are compared at once. Law 3350 of type 03 in module
    // PPA becomes "3350|03|PPA|Alteração PPA".
    const auto lista = [&](const char *ini, const char *fim) {
        m.PREPARA_LEGISLACAO(QLatin1String(ini), QLatin1String(fim));
        QStringList r;
        for (m.QrGeral->first(); !m.QrGeral->eof(); m.QrGeral->next()) {
            QStringList v;
            for (const QString &c : campos)
                v << m.QrGeral->field(c).asString();
            r << v.join(QLatin1Char('|'));
        }
        return r;
    };
    // The budget law's decree lists only the decree; the amending law comes from the plan's laws.
    EXPECT_EQ(lista("01.01.2021", "30.04.2021"),
        (QStringList{ QStringLiteral("15|06|CON|Suplementacao por anulacao"), QStringLiteral("3350|03|PPA|Alteração PPA") }));
    // The helper has walked the cursor past the end, so it must be put back on a row before a
    // field is read. The last row is law 3350, whose start of 15 March lies inside the period
    // asked for.
    m.QrGeral->last();
    EXPECT_EQ(m.QrGeral->field(QStringLiteral("VIGINI")).asDate(), QDate(2021, 3, 15));
    // Law 3350 of decree 22 is already among the plan's laws.
    EXPECT_EQ(lista("01.05.2021", "31.08.2021"),
        (QStringList{ QStringLiteral("22|06|CON|Credito especial da cultura"), QStringLiteral("3400|03|PPA|Alteração PPA") }));
    // An amending law in force from the period's first day belongs to that period.
    exec(QStringLiteral("UPDATE PPA_CADASTRO SET DTINIALT = '01.05.2021' WHERE CODLEI = 4"));
    EXPECT_TRUE(lista("01.05.2021", "31.08.2021").contains(QStringLiteral("3400|03|PPA|Alteração PPA")));
    // The period that ends the day before must not list the law too, or two neighbouring periods
    // would both report it.
    EXPECT_FALSE(lista("01.01.2021", "30.04.2021").contains(QStringLiteral("3400|03|PPA|Alteração PPA")));
}

// RETORNA_CAD_INDICADOR compares the indicators with the programs now in CdsPrograma, so each
// result here depends on which RETORNA_PROGRAMA call ran last. Parents and indicators land in two
// data sets, CdsCadIndicadorPai and CdsCadIndicador.
TEST_F(PlanejamentoTest, IndicatorRegistryHoldsWhatNoListedProgramCarries)
{
    TdmInicial &m = dm();
    m.RETORNA_CAD_INDICADOR(QStringLiteral("I"), {}, QStringLiteral("31.12.2021"));
    // Nothing listed yet: every indicator in force at the start of the exercise, one parent per program.
    EXPECT_EQ(coluna(m.CdsCadIndicadorPai, QStringLiteral("NumeroPrograma")),
        (QStringList{ QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003") }));
    // Four indicators share three parents, so one program has two. The empty second entry shows
    // that an indicator without a code still gets its row.
    EXPECT_EQ(coluna(m.CdsCadIndicador, QStringLiteral("CodigoIndicador")),
        (QStringList{ QStringLiteral("17"), QString(), QStringLiteral("19"), QStringLiteral("21") }));

    // With the initial programs loaded, their indicators are already carried there, so nothing is
    // left for the separate registry.
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("I"), {}, {});
    m.RETORNA_CAD_INDICADOR(QStringLiteral("I"), {}, {});
    EXPECT_TRUE(m.CdsCadIndicador->isEmpty());
    EXPECT_EQ(m.CdsPrograma->indexFieldNames(), QStringLiteral("PROGRAMA"));
    // Re-sending lists the marked indicator even when its program is in the file.
    m.RETORNA_CAD_INDICADOR(QStringLiteral("R"), {}, {});
    EXPECT_EQ(coluna(m.CdsCadIndicador, QStringLiteral("NumeroPrograma")), QStringList{ QStringLiteral("0002") });

    // Month 04 of 2021 and the range from 1 January to 30 April describe the same period; both
    // calls have to agree on it for the comparison to mean anything.
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("A"), QStringLiteral("04"), QStringLiteral("2021"));
    m.RETORNA_CAD_INDICADOR(QStringLiteral("A"), QStringLiteral("01.01.2021"), QStringLiteral("30.04.2021"));
    EXPECT_TRUE(m.CdsCadIndicador->isEmpty());
    // Kind "X" replaces the list from the "A" call, so the program that carried indicator 20 is no
    // longer listed and the indicator comes back for the same dates.
    m.RETORNA_PROGRAMA(QStringLiteral("CADASTRO"), QStringLiteral("X"), {}, {});
    m.RETORNA_CAD_INDICADOR(QStringLiteral("A"), QStringLiteral("01.01.2021"), QStringLiteral("30.04.2021"));
    EXPECT_EQ(coluna(m.CdsCadIndicador, QStringLiteral("CodigoIndicador")), QStringList{ QStringLiteral("20") });
}

// Both kinds of check report through the two callbacks in saida and leave the caller to decide
// what to show, so the test can collect the output in plain lists.
TEST_F(PlanejamentoTest, FunctionAndApplicationCodeChecks)
{
    TdmInicial &m = dm();
    QList<QPair<int, int>> estados;
    QStringList memo;
    const TSaidaVerificacao saida { [&](int linha, int imagem) { estados << qMakePair(linha, imagem); },
        [&](const QString &l) { memo << l; } };
    const QString validas = QStringLiteral(" (VÁLIDAS: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
                                           "22, 23, 24, 25, 26, 27, 28, 99)!");
    // The cases sit on the edges of the valid range: 28 passes and 29 fails, 0 and -1 fail, 99
    // passes on its own. "01" passes because the code is compared as a number, and blanks get a
    // message of their own that doesn't repeat the code.
    const struct
    {
        const char *funcao;
        const char *linha; // empty: valid
    } casos[] = {
        { "99", "" },
        { "28", "" },
        { "01", "" },
        { "0", "ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA TRESKA ->0" },
        { "29", "ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA TRESKA ->29" },
        { "-1", "ERRO: MÓDULO LOA - FUNÇÃO INVÁLIDA PARA TRESKA ->-1" },
        { "  ", "ERRO: MÓDULO LOA - FUNÇÃO NÃO FOI INFORMADA, ENTRE NO MÓDULO E INFORME UMA FUNÇÃO VÁLIDA " },
    };
    for (const auto &c : casos) {
        // Both lists collect across calls, so they are emptied or one case would see the reports
        // of the case before.
        estados.clear();
        memo.clear();
        // The text comes back unchanged even when it is invalid or blank; the verdict is found
        // only in the callbacks.
        EXPECT_EQ(m.VALIDA_FUNCAO(QStringLiteral("LOA"), QLatin1String(c.funcao), saida, 4), QLatin1String(c.funcao));
        if (*c.linha == 0) {
            EXPECT_TRUE(memo.isEmpty()) << c.funcao;
            // A valid code makes no callback at all, so the row's image stays as the caller had
            // set it.
            EXPECT_TRUE(estados.isEmpty()) << c.funcao;
        } else {
            EXPECT_EQ(memo, QStringList{ QString::fromUtf8(c.linha) + validas }) << c.funcao;
            // The 4 is the row passed in, handed back with image 3 to mark the error.
            EXPECT_EQ(estados, (QList<QPair<int, int>>{ qMakePair(4, 3) })) << c.funcao;
        }
    }
    // Text that isn't a number is not reported as a finding but thrown, so a caller needs to
    // handle the exception as well as the callbacks.
    EXPECT_THROW(m.VALIDA_FUNCAO(QStringLiteral("LOA"), QStringLiteral("1a"), saida, 0), std::invalid_argument);
    EXPECT_EQ(m.VALIDA_ACAO(QStringLiteral("LOA"), QStringLiteral(" 2001")), QStringLiteral(" 2001"));

    memo.clear();
    estados.clear();
    for (const char *g : { "0", "110", "252", "611", "620" })
        EXPECT_TRUE(m.VERIFICA_CODIGO_APLICACAO(QLatin1String(g), QStringLiteral("AÇÃO 1:"), saida, 2, 0)) << g;
    EXPECT_TRUE(memo.isEmpty());
    // A refused group returns false and also writes one line, built from the caller's prefix and
    // the code: "AÇÃO 1:" and 254. The row is reported with image 0 here, not the 3 of the
    // function check.
    EXPECT_FALSE(m.VERIFICA_CODIGO_APLICACAO(QStringLiteral("254"), QStringLiteral("AÇÃO 1:"), saida, 2, 0));
    EXPECT_EQ(memo, QStringList{ QStringLiteral("AÇÃO 1: GRUPO DO CODIGO DE APLICAÇÃO = 254") });
    EXPECT_EQ(estados, (QList<QPair<int, int>>{ qMakePair(2, 0) }));
    // An empty code is not taken as group 0, which is valid above; it throws.
    EXPECT_THROW(m.VERIFICA_CODIGO_APLICACAO(QString(), QString(), saida, 2, 0), std::invalid_argument);
}

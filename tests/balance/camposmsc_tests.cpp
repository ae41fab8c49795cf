// The balance-matrix columns: every type, era and revenue-nature join run on the fixture database
// inside the statement the pieces are made for, and the differences between eras and states.
#include "chartfixture.h"

namespace {

class CamposMSCTest : public ChartFixture
{ };

// An absent piece is an invalid QVariant and comes out here as an empty string, just like a valid
// empty piece; tests of absence therefore ask isValid() on the model's own result.
QString msc(const TPCASP &m, int tipo, const char *modo)
{
    return m.RetornaCamposMSC(tipo, modo).toString();
}

} // namespace

TEST_F(CamposMSCTest, EveryPieceRunsInItsStatement)
{
    // One state per revenue-nature level (MG 7 before 2018, PB its own deduction table, PA 9, BA and
    // MS 10, RS 11) and the eras of the matrix.
    int pecas = 0;
    // 7 states, 6 years and 10 types make 420 rounds. Each takes the three parts of one query: S
    // for the select list, L for the joins and G for the grouping.
    for (const char *uf : {"SP", "MG", "PB", "PA", "BA", "MS", "RS"}) {
        for (const char *ano : {"2017", "2018", "2019", "2020", "2021", "2022"}) {
            const auto m = modelo(uf, ano);
            for (int tipo = 0; tipo <= 9; ++tipo) {
                SCOPED_TRACE(std::string(uf) + " " + ano + " tipo " + std::to_string(tipo));
                const QVariant s = m->RetornaCamposMSC(tipo, "S"), l = m->RetornaCamposMSC(tipo, "L"),
                               g = m->RetornaCamposMSC(tipo, "G");
                ASSERT_EQ(s.isValid(), g.isValid());
                // Some rounds have no columns (type 9 of SP in 2018) or no join (type 6 of MG in
                // 2017), so there is no whole statement to run.
                if (!s.isValid() || !l.isValid())
                    continue;
                // The pieces rely on the aliases A and B of this statement and bring others, such
                // as C and D, with their joins. The select piece stands before A.BALCO and so must
                // end in a comma when it has columns; the grouping piece follows A.BALCO and
                // brings its comma in front.
                EXPECT_TRUE(roda(QStringLiteral("SELECT") + s.toString() + QStringLiteral(" A.BALCO FROM CONDIA_TCE A ")
                    + QStringLiteral("JOIN CONPLA_TCE X ON X.BALCO = A.BALCO JOIN CONPLA_TCE B ON B.BALCO = A.BALCO")
                    + l.toString() + QStringLiteral(" GROUP BY A.BALCO") + g.toString()));
                if (tipo > 0) {
                    EXPECT_TRUE(s.toString().endsWith(QLatin1String(", ")));
                }
                ++pecas;
            }
        }
    }
    // The skips above could hide a model that gives nothing, so more than 350 of the 420 rounds
    // must really run.
    EXPECT_GT(pecas, 350);
}

TEST_F(CamposMSCTest, ColumnsByEraAndState)
{
    EXPECT_EQ(msc(*modelo("SP", "2024"), 1, "S"), QStringLiteral(" C.CONTA_MATRIZ AS PO, "));
    // Type 0 adds no columns but still has a join.
    EXPECT_EQ(msc(*modelo("SP", "2024"), 0, "S"), QString());
    EXPECT_TRUE(modelo("SP", "2024")->RetornaCamposMSC(0, "L").isValid());
    EXPECT_FALSE(modelo("SP", "2018")->RetornaCamposMSC(9, "S").isValid());
    EXPECT_TRUE(msc(*modelo("SP", "2019"), 9, "S").endsWith(QLatin1String("A.ANO_DOC AS AI, ")));
    // Types end at 9 and the mode letter is case-sensitive: both calls give an invalid value.
    EXPECT_FALSE(modelo("SP", "2024")->RetornaCamposMSC(10, "S").isValid());
    EXPECT_FALSE(modelo("SP", "2024")->RetornaCamposMSC(1, "s").isValid());
    for (const char *ano : {"2018", "2019", "2020", "2021"})
        EXPECT_FALSE(msc(*modelo("SP", ano), 4, "S").contains(QLatin1String("AS CF"))) << ano;
    for (const char *ano : {"2017", "2022"})
        EXPECT_TRUE(msc(*modelo("SP", ano), 4, "S").contains(QLatin1String("AS CF"))) << ano;
    const QString g3 = msc(*modelo("SP", "2024"), 3, "G");
    EXPECT_TRUE(g3.startsWith(QLatin1String(" ,C.CONTA_MATRIZ, ")));
    // The constant '0' is a column of the select list but stays out of the grouping.
    EXPECT_FALSE(g3.contains(QLatin1String("'0'")));
    EXPECT_TRUE(msc(*modelo("SP", "2024"), 3, "S").contains(QLatin1String("'0' AS DC, ")));
    EXPECT_TRUE(msc(*modelo("SP", "2018"), 7, "L").contains(QLatin1String("LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC  LEFT JOIN TABFUNCAOSUBFUNCAO")));
    EXPECT_FALSE(msc(*modelo("SP", "2019"), 7, "L").contains(QLatin1String("TABCATEC")));
    EXPECT_TRUE(msc(*modelo("SP", "2020"), 8, "S").contains(QLatin1String("B.CONTA_MATRIZ like '21%'")));
    EXPECT_TRUE(msc(*modelo("SP", "2018"), 8, "S").contains(QLatin1String("'0' AS DC, A.FONTE_STN AS FR, ")));
}

TEST_F(CamposMSCTest, RevenueNatureJoinOfType6)
{
    // Level 7 (MG before the 2018 structure) has no join.
    EXPECT_FALSE(modelo("MG", "2017")->RetornaCamposMSC(6, "L").isValid());
    // The key is built from the start of the ledger's code: eight characters and '00' make ten
    // here.
    EXPECT_TRUE(msc(*modelo("MG", "2018"), 6, "L").contains(QLatin1String("D.CODRENUMERO = substring(A.CODRE FROM 1 FOR 8)||'00' ")));
    const QString mg19 = msc(*modelo("MG", "2019"), 6, "L");
    EXPECT_TRUE(mg19.contains(QLatin1String("when A.CODRE like '97%' then replace(A.CODRE, '9', '1') ||'00'")));
    EXPECT_TRUE(mg19.contains(QLatin1String("AND D.VALIDO = 'S' ")));
    EXPECT_FALSE(mg19.contains(QLatin1String("CONTA_MATRIZ IS NOT NULL")));
    EXPECT_TRUE(msc(*modelo("MG", "2020"), 6, "L").contains(QLatin1String("AND D.CONTA_MATRIZ IS NOT NULL")));
    // PB reads its deductions from its own table.
    const QString pb = msc(*modelo("PB", "2020"), 6, "L");
    EXPECT_TRUE(pb.contains(QLatin1String("from RECORC_DEDUCOES Z where Z.COD_TCE = A.CODRE")));
    EXPECT_FALSE(pb.contains(QLatin1String("'97%'")));
    // Levels 9 to 11 find the row first and then its origin.
    const QString pa20 = msc(*modelo("PA", "2020"), 6, "L");
    EXPECT_TRUE(pa20.contains(QLatin1String("LEFT JOIN RECTAB F ON F.CODRENUMERO = ")));
    EXPECT_TRUE(pa20.contains(QLatin1String("LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM")));
    EXPECT_TRUE(pa20.contains(QLatin1String("else substring(A.CODRE from 1 for 10)||'00' end")));
    // From a long enough code both years make a key of twelve characters: 10 + 2 in 2020, 8 + 4 in
    // 2019.
    EXPECT_TRUE(msc(*modelo("PA", "2019"), 6, "L").contains(QLatin1String("else substring(A.CODRE from 1 for 8)||'0000' end")));
    EXPECT_TRUE(msc(*modelo("PA", "2018"), 6, "L").contains(QLatin1String("substring(A.CODRE FROM 1 FOR 10)||'00'")));
    // MS from 2020: the deduction branch depends on a 10th character.
    const QString ms21 = msc(*modelo("MS", "2021"), 6, "L"), ms22 = msc(*modelo("MS", "2022"), 6, "L");
    // The comparison with '' is false for a code of nine characters or fewer. A longer one loses
    // its first character and keeps up to 12, which the zeros bring to 14 in 2021 and to 16 or 18
    // in 2022.
    EXPECT_TRUE(ms21.contains(QLatin1String("substring(A.CODRE from 10 for 1) <> '' then substring(A.CODRE from 2 for 12) ||'00' ")));
    EXPECT_TRUE(ms22.contains(QLatin1String("then substring(A.CODRE from 2 for 12) ||'0000' ")));
    EXPECT_TRUE(ms22.contains(QLatin1String("then substring(A.CODRE from 2 for 12) ||'000000' ")));
    EXPECT_TRUE(msc(*modelo("RS", "2024"), 6, "L").contains(QLatin1String("else substring(A.CODRE from 1 for 14)||'00' end")));
}

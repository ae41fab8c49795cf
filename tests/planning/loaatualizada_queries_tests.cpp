// The updated budget-law statements up to 31.08.2021: laws and decrees, programs with their updated
// appropriation, functional lines and their goals, the revenue estimate and the alteration statements.
#include "planejamentotest.h"

namespace {

const QString Agosto = QStringLiteral("31.08.2021");

QStringList linhas(ClientDataSet *cds, const QStringList &campos)
{
    QStringList r;
    for (cds->first(); !cds->eof(); cds->next()) {
        QStringList v;
        for (const QString &c : campos) {
            const db::Field f = cds->field(c);
            const bool numero = f.type() == db::FieldType::Decimal || f.type() == db::FieldType::Double;
            v << (numero ? QString::number(f.asDouble(), 'f', 0) : f.asString());
        }
        r << v.join(QLatin1Char('|'));
    }
    cds->first();
    return r;
}

const QStringList Valores { QStringLiteral("NUMERO"), QStringLiteral("SUPLANULACAO"), QStringLiteral("SUPLEXCESSO"),
    QStringLiteral("SUPLSUPERAVIT"), QStringLiteral("ESPANULACAO"), QStringLiteral("ESPEXCESSO"), QStringLiteral("ESPSUPERAVIT") };

} // namespace

TEST_F(PlanejamentoTest, LawsAndDecreesUpToThePeriodEnd)
{
    TdmInicial &m = dm();
    m.DECLARACAO_NEGATIVA(Agosto);
    // The decree of the budget law itself is not listed twice; the October decree not at all.
    EXPECT_EQ(linhas(m.QrGeral, { QStringLiteral("LEI"), QStringLiteral("ANOLEI"), QStringLiteral("TIPO") }),
        (QStringList{ QStringLiteral("3300|2020|03"), QStringLiteral("15|2021|06"), QStringLiteral("22|2021|06"),
            QStringLiteral("3350|2021|03") }));
}

TEST_F(PlanejamentoTest, ProgramsOfTheUpdatedBudgetLawWithTheirBalance)
{
    TdmInicial &m = dm();
    m.AbreProgramasLOA(m.PROGRAMA_CONTINUADO_LDO(Agosto), Agosto);
    // The special-credit program enters by its alteration alone.
    EXPECT_EQ(linhas(m.QrGeral, { QStringLiteral("PROGRAMA"), QStringLiteral("UG"), QStringLiteral("UO"), QStringLiteral("UE"),
                                    QStringLiteral("SALDO") }),
        (QStringList{ QStringLiteral("0001|6291|201|20101|542000"), QStringLiteral("0002|6291|201|20102|200000"),
            QStringLiteral("0004|6291|201|20101|25000") }));
    m.AbreProgramasLOA(m.PROGRAMA_NAO_CONTINUADO_LDO(Agosto), Agosto);
    EXPECT_EQ(linhas(m.QrGeral, { QStringLiteral("PROGRAMA"), QStringLiteral("CODLO"), QStringLiteral("SALDO") }),
        QStringList{ QStringLiteral("0003|020101|500000") });
}

TEST_F(PlanejamentoTest, AProgramWithoutItsUnitCodeKeepsItsAppropriationAlone)
{
    exec(QStringLiteral("UPDATE TABUNIDADE SET CODTRESKA = NULL WHERE UNIDADE = '01'"));
    TdmInicial &m = dm();
    m.AbreProgramasLOA(m.PROGRAMA_CONTINUADO_LDO(Agosto), Agosto);
    EXPECT_EQ(m.QrGeral->field(QStringLiteral("PROGRAMA")).asString(), QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(m.QrGeral->field(QStringLiteral("SALDO")).asDouble(), 530000);
}

TEST_F(PlanejamentoTest, FunctionalLinesAndTheirGoals)
{
    TdmInicial &m = dm();
    m.AbreProgramasLOA(m.PROGRAMA_CONTINUADO_LDO(Agosto), Agosto);
    m.BUSCA_LOA(Agosto);
    ClientDataSet &linha = DM->CdsAux;
    EXPECT_EQ(linhas(&linha, { QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("PROJATIV"), QStringLiteral("SALDO") }),
        (QStringList{ QStringLiteral("12|306|2002|70000"), QStringLiteral("12|361|2001|472000") }));
    linha.last();
    m.SOMA_META(Agosto);
    EXPECT_DOUBLE_EQ(m.CdsAux2->field(QStringLiteral("SALDOMETA")).asDouble(), 160);
    EXPECT_EQ(m.COD_ACAO(Agosto), QStringLiteral("10"));
    m.SALDO_META(QStringLiteral("10"), Agosto);
    EXPECT_DOUBLE_EQ(m.CdsAux2->field(QStringLiteral("SALDOMETA")).asDouble(), 120);
}

TEST_F(PlanejamentoTest, AnExcludedActionGivesNoGoal)
{
    exec(QStringLiteral("INSERT INTO PPA_ACAOALT (CODACAO, CODPROG, CODLEI, SITUACAO) VALUES (10, 1, 4, 'EX')"));
    TdmInicial &m = dm();
    m.AbreProgramasLOA(m.PROGRAMA_CONTINUADO_LDO(Agosto), Agosto);
    m.BUSCA_LOA(Agosto);
    DM->CdsAux.last();
    m.SOMA_META(Agosto);
    // Action 10 and its raise are gone; action 11 remains.
    EXPECT_DOUBLE_EQ(m.CdsAux2->field(QStringLiteral("SALDOMETA")).asDouble(), 40);
    EXPECT_EQ(m.COD_ACAO(Agosto), QStringLiteral("11"));
    m.SALDO_META(QStringLiteral("10"), Agosto);
    EXPECT_TRUE(m.CdsAux2->isEmpty());
}

TEST_F(PlanejamentoTest, ALineWithoutAnActionInForceHasNoGoal)
{
    TdmInicial &m = dm();
    // On 01.03 the culture program's action is not yet included.
    const QString marco = QStringLiteral("01.03.2021");
    exec(QStringLiteral("UPDATE DESALD SET DTLAN = '01.02.2021' WHERE FICHA = 5"));
    m.AbreProgramasLOA(m.PROGRAMA_CONTINUADO_LDO(marco), marco);
    ASSERT_TRUE(m.QrGeral->locate(QStringLiteral("PROGRAMA"), QStringLiteral("0004")));
    m.BUSCA_LOA(marco);
    ASSERT_EQ(DM->CdsAux.recordCount(), 1);
    m.SOMA_META(marco);
    EXPECT_TRUE(m.CdsAux2->isEmpty());
    EXPECT_EQ(m.COD_ACAO(marco), QString());
}

TEST_F(PlanejamentoTest, AlterationStatementsPerDecree)
{
    TdmInicial &m = dm();
    m.QUADRO_18(Agosto);
    // The negative annulment of decree 15 counts nowhere; the record of kind 'EX' is a special one here.
    EXPECT_EQ(linhas(m.QrGeral, Valores),
        (QStringList{ QStringLiteral("15|10000|0|0|0|0|0"), QStringLiteral("22|0|5000|0|25000|0|7000") }));
    EXPECT_EQ(m.QrGeral->field(QStringLiteral("TIPO")).asString(), QStringLiteral("06"));
    EXPECT_EQ(m.QrGeral->field(QStringLiteral("ANONUMERO")).asString(), QStringLiteral("2021"));
    EXPECT_EQ(m.QrGeral->field(QStringLiteral("FINALIDADE")).asString(), QStringLiteral("Suplementacao por anulacao"));
    // With credit kinds the 'EX' record is neither supplementary nor special.
    m.PERCENTUAL_AUTORIZADO_SUPLEMENTACAO(Agosto);
    EXPECT_EQ(linhas(m.QrGeral, Valores),
        (QStringList{ QStringLiteral("15|10000|0|0|0|0|0"), QStringLiteral("22|0|5000|0|25000|0|0") }));
    m.DEMONSTRATIVO_ALTORC(Agosto);
    EXPECT_EQ(linhas(m.QrGeral, Valores.mid(1)), QStringList{ QStringLiteral("10000|5000|0|25000|0|0") });
    EXPECT_EQ(m.RECEITA_PREVISTA(Agosto), QStringLiteral("1650000.00"));
}

TEST_F(PlanejamentoTest, ADecreeListedByTheDateCountsAllItsAmounts)
{
    exec(QStringLiteral("INSERT INTO DESALD (FICHA, NLANC, VALOR, DTLAN, IE, DECRETO) VALUES (1, 7, 2000, '01.10.2021', 3, 1)"));
    TdmInicial &m = dm();
    m.QUADRO_18(Agosto);
    EXPECT_EQ(linhas(m.QrGeral, Valores).first(), QStringLiteral("15|10000|0|2000|0|0|0"));
    // A negative alteration from revenue in excess counts as an annulment.
    m.QUADRO_18(QStringLiteral("31.12.2021"));
    EXPECT_EQ(linhas(m.QrGeral, Valores).last(), QStringLiteral("40|3000|0|0|0|0|0"));
    m.DEMONSTRATIVO_ALTORC(QStringLiteral("31.12.2021"));
    EXPECT_EQ(linhas(m.QrGeral, Valores.mid(1)), QStringList{ QStringLiteral("13000|5000|2000|25000|0|0") });
    EXPECT_EQ(m.RECEITA_PREVISTA(QStringLiteral("31.12.2021")), QStringLiteral("1670000.00"));
}

// The court-code grouping of entities, the condition it gives to other queries and the derived
// columns and data-error message of the balance data set.
#include "balancetetest.h"

#include "db/dataset.h"
#include "db/error.h"

TEST_F(BalanceteTest, CourtCodeGroupingTable)
{
    base.insert("TABEMPRESA", {{"EMPRESA", 5}, {"NOME", "SEM CÓDIGO"}, {"CODTRESKA", 0}});
    struct Caso
    {
        const char *est;
        const char *tipoBalanc;
        int kind;
        const char *entidade;
        int codigoCliente; // the client's own CODTRESKA
        bool agrupa;
        int codigo;
    };
    const Caso casos[] = {
        {"SP", "G", 0, "2", 10, true, 10},   // shares the client's code
        {"SP", "G", 0, "3", 10, false, 11},  // a code of its own
        {"SP", "G", 0, "1", 10, true, 10},   // the client, another entity shares its code
        {"SP", "G", 0, "1", 12, false, 12},  // the client alone under its code
        {"SP", "G", 0, "1", 0, true, 0},     // the client's code 0, which entity 5 shares
        {"SP", "N", 0, "2", 10, false, 0},
        {"SP", "G", 1, "2", 10, false, 0},
        {"MG", "G", 0, "2", 10, false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.est) + c.tipoBalanc + c.entidade + " " + std::to_string(c.codigoCliente));
        base.connection().exec("UPDATE CADCLI SET EST = :E, ADP_TIPOBALANC = :T", {{"E", c.est}, {"T", c.tipoBalanc}});
        base.connection().exec("UPDATE TABEMPRESA SET CODTRESKA = :C WHERE EMPRESA = 1", {{"C", c.codigoCliente}});
        TDmBalanceteTRESKA &b = balancete();
        b.CALCULA_MESMO_CODTRESKA = !c.agrupa;
        b.CODTRESKA = 0;
        b.VERIFICA_MESMO_CODIGO_TRESKA(c.entidade, c.kind);
        EXPECT_EQ(b.CALCULA_MESMO_CODTRESKA, c.agrupa);
        EXPECT_EQ(b.CODTRESKA, c.codigo);
    }
    base.connection().exec("UPDATE CADCLI SET EST = 'SP', ADP_TIPOBALANC = 'G'");
    EXPECT_THROW(balancete().VERIFICA_MESMO_CODIGO_TRESKA("2'; DELETE FROM TABEMPRESA; --", 0), std::invalid_argument);
}

TEST_F(BalanceteTest, SameCourtCodeCondition)
{
    TDmBalanceteTRESKA &b = balancete();
    EXPECT_EQ(b.EMPRESA_MESMO_COD_TRESKA("A.UG", "3"), QStringLiteral(" AND A.UG=3"));
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    EXPECT_EQ(b.EMPRESA_MESMO_COD_TRESKA("A.UG", "3"),
        QStringLiteral(" AND A.UG IN (SELECT Z.EMPRESA FROM TABEMPRESA Z WHERE Z.CODTRESKA='11')"));
    base.connection().exec("UPDATE CADCLI SET EST = 'MG'");
    EXPECT_EQ(b.EMPRESA_MESMO_COD_TRESKA("A.UG", "3"), QStringLiteral(" AND A.UG=3"));
    EXPECT_THROW(b.EMPRESA_MESMO_COD_TRESKA("A.UG", "3 OR 1=1"), std::invalid_argument);
    EXPECT_THROW(b.EMPRESA_MESMO_COD_TRESKA("A.UG=0 OR A.UG", "3"), std::invalid_argument);
}

TEST_F(BalanceteTest, BalanceDataSetSplitsBalancesBySideAndWritesOnItsKey)
{
    cadeia(cadeiaPadrao("111110100"), "F");
    base.connection().exec("UPDATE CONPLA_TCE SET ESPECIFIC = '(06) Fonte' WHERE BALCO = '111110100'");
    base.insert("CONPLA_TCE_MES", {{"MES", 1}, {"UG", 1}, {"BALCO", "111110100"}, {"ISF", "F"},
                                      {"SALDO_INICIAL", 25}, {"DEBIT", 0}, {"CREDI", 35}, {"SALDO_FINAL", -10}});
    base.insert("CONPLA_TCE_MES", {{"MES", 1}, {"UG", 1}, {"BALCO", "111110100"}, {"ISF", "P"},
                                      {"SALDO_INICIAL", 0}, {"DEBIT", 0}, {"CREDI", 0}, {"SALDO_FINAL", 0}});
    ClientDataSet &cds = *balancete().cdsbalancete;
    cds.open();
    ASSERT_TRUE(cds.locate("ISF", "F"));
    EXPECT_EQ(cds.field("CC").asString(), QStringLiteral("(06)"));
    EXPECT_EQ(cds.field("SALDO_INICIAL_D").asMoney(), M(25));
    EXPECT_EQ(cds.field("SALDO_INICIAL_C").asMoney(), M(0));
    EXPECT_EQ(cds.field("SALDO_FINAL_D").asMoney(), M(0));
    EXPECT_EQ(cds.field("SALDO_FINAL_C").asMoney(), M(-10));

    // An edit reaches only its own row, and the chart title stays as it was.
    cds.edit();
    cds.setValue("SALDO_FINAL", QVariant::fromValue(M(-11)));
    cds.setValue("TITCO", "ALTERADO");
    cds.post();
    EXPECT_EQ(cds.applyUpdates(), 0);
    EXPECT_EQ(linha(1, 1, "111110100", "F").value(3), M(-11));
    EXPECT_EQ(linha(1, 1, "111110100", "P").value(3), M(0));
    EXPECT_EQ(base.scalar("SELECT TITCO FROM CONPLA_TCE WHERE BALCO = '111110100'").toString(), "CONTA 111110100");

    EXPECT_EQ(TDmBalanceteTRESKA::MensagemErroDados("violação"),
        QStringLiteral("Atenção: O seguinte erro ocorreu: \r\rviolação\r\rOperação Cancelada !!!"));
}

TEST_F(BalanceteTest, StartUpInstanceIsTheGlobalOne)
{
    TDM &d = dm();
    ASSERT_EQ(DmBalanceteTRESKA, nullptr);
    TDmBalanceteTRESKA *b = CriaDmBalanceteTRESKA(&d);
    EXPECT_EQ(DmBalanceteTRESKA, b);
    EXPECT_EQ(b->objectName(), QStringLiteral("DmBalanceteTRESKA"));
    EXPECT_EQ(CriaDmBalanceteTRESKA(&d), b) << "one instance at a time";
    delete b;
    EXPECT_EQ(DmBalanceteTRESKA, nullptr);
}

// The literal IN form with an empty court code ("Z.CODTRESKA=''") fails in the database with a
// conversion error: an entity without a code keeps the plain condition, which runs.
TEST_F(BalanceteTest, SameCourtCodeConditionOfAnEntityWithoutCode)
{
    base.connection().exec("UPDATE TABEMPRESA SET CODTRESKA = NULL WHERE EMPRESA = 3");
    TDmBalanceteTRESKA &b = balancete();
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    EXPECT_THROW(base.scalar("SELECT COUNT(*) FROM TABEMPRESA Z WHERE Z.CODTRESKA=''"), db::Error);
    const QString condicao = b.EMPRESA_MESMO_COD_TRESKA("A.EMPRESA", "3");
    EXPECT_EQ(condicao, QStringLiteral(" AND A.EMPRESA=3"));
    EXPECT_EQ(base.scalar("SELECT COUNT(*) FROM TABEMPRESA A WHERE 1 = 1" + condicao).toInt(), 1);
}

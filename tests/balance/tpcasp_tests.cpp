// The chart-of-accounts model over the main data module's query service on fixture databases: the
// choice of the table states, the revenue and fund-source formats, the cached PCASP answer, the
// construction errors, the layout frame and the state predicates.
#include "balancetetest.h"

#include "balance/chart/estadostce.h"
#include "balance/chart/layoutcontacorrente.h"
#include "balance/chart/tpcasp.h"
#include "balance/chart/tpcaspdataplav.h"
#include "db/dataset.h"
#include "db/error.h"

namespace {

// Fills ESTADOS_PCASP with nine states whose columns say which standard tables each one uses and
// from which year; AP gets no row here, which gives the tests a state without configuration.
class TPCASPTest : public BalanceteTest
{
protected:
    TPCASPTest()
    {
        const struct
        {
            const char *uf, *receita, *despesa, *plano, *inicio;
        } estados[] = {{"MA", "S", "S", "S", "2015"}, {"PE", "N", "N", "N", "2014"}, {"PB", "S", "N", "S", "2015"},
            {"MG", "N", "N", "N", "2014"}, {"MS", "N", "N", "N", "2015"}, {"TO", "N", "N", "N", "2015"},
            {"PA", "N", "N", "N", "2015"}, {"RS", "N", "N", "N", "2015"}, {"BA", "N", "N", "N", "2015"}};
        for (const auto &e : estados)
            plano.insert("ESTADOS_PCASP", {{"UF", e.uf}, {"UTILIZA_RECEITA_PADRAO", e.receita},
                                              {"UTILIZA_DESPESA_PADRAO", e.despesa}, {"UTILIZA_PLANO_PADRAO", e.plano},
                                              {"EXERC_INICIAL", e.inicio}});
    }

    // Each call makes a new model with its own query service over the shared data module, so an
    // answer cached in one model is asked again by the next.
    std::unique_ptr<TPCASP> modelo(const QString &uf, const QString &ano, int entidade = -1, const QString &cnpj = {})
    {
        return std::make_unique<TPCASP>(uf, ano, std::make_shared<TPCASPDataPLAV>(dm()), entidade, cnpj);
    }
};

} // namespace

TEST_F(TPCASPTest, TableStatesByStateAndYear)
{
    struct Caso
    {
        const char *uf, *ano, *receita, *despesa, *plano;
        bool padrao;
    };
    // The expected standard flag goes with the chart column alone: true where plano is SP. PB
    // shows the columns being read one by one: in 2014 its 'N' for expenditure gives PB there,
    // while revenue and chart, both 'S', stay with SP.
    const Caso casos[] = {
        {"MA", "2019", "SP", "SP", "SP", true},
        {"MA", "2020", "MA", "MA", "MA", false}, // whatever the table says
        {"PE", "2013", "PE", "PE", "SP", true},  // only the chart takes the old rule
        {"PE", "2014", "PE", "PE", "PE", false},
        {"PB", "2013", "SP", "SP", "SP", true},
        {"PB", "2014", "SP", "PB", "SP", true},  // the columns decide from 2014
        {"MG", "2024", "MG", "MG", "MG", false},
        {"SP", "2024", "SP", "SP", "SP", true},
        {"AP", "2024", "AP", "AP", "AP", false}, // no row: the state's own tables
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.uf) + c.ano);
        const auto m = modelo(c.uf, c.ano);
        EXPECT_EQ(m->GetUF_RECEITA(), QLatin1String(c.receita));
        EXPECT_EQ(m->GetUF_DESPESA(), QLatin1String(c.despesa));
        EXPECT_EQ(m->GetUF_PLANO(), QLatin1String(c.plano));
        EXPECT_EQ(m->GetUtilizaPlanoPadrao(), c.padrao);
        EXPECT_FALSE(dm().ConexaoPCASP.isOpen()) << "the chart database is closed after each query";
    }
}

TEST_F(TPCASPTest, RevenueLevelsMasksAndSources)
{
    struct Caso
    {
        const char *uf, *ano;
        int nivel;
    };
    // Years on both sides of a change: MS goes from 8 to 10 in 2021 and SP from 8 to 9 in 2019,
    // while TO has 11 in 2018 and 2019 alike.
    const Caso niveis[] = {{"MS", "2019", 8}, {"MS", "2020", 8}, {"MS", "2021", 10}, {"SP", "2018", 8},
        {"SP", "2019", 9}, {"TO", "2018", 11}, {"TO", "2019", 11}, {"PA", "2017", 8}, {"MG", "2017", 7}};
    for (const Caso &c : niveis)
        EXPECT_EQ(modelo(c.uf, c.ano)->GetNivelReceita(), c.nivel) << c.uf << c.ano;
    EXPECT_FALSE(modelo("TO", "2018")->GetNovaEstruturaReceita());
    // Each doubled backslash is a single one in the mask, escaping the dot. TO takes 4 + 7 x 2 =
    // 18 digits although it is not on the new structure, SP 12 in 2019 and MG 10 in 2017.
    EXPECT_EQ(modelo("TO", "2018")->GetMascaraReceita(), QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_"));
    EXPECT_EQ(modelo("SP", "2019")->GetMascaraReceita(), QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_"));
    EXPECT_EQ(modelo("MG", "2017")->GetMascaraReceita(), QStringLiteral("0000\\.00\\.00\\.00;1;_"));
    EXPECT_EQ(modelo("SP", "2018")->GetMascaraFonteSTN(), QStringLiteral("9.999;1;"));
    EXPECT_EQ(modelo("SP", "2020")->GetMascaraFonteSTN(), QStringLiteral("9.999.9999;1;"));
    EXPECT_EQ(modelo("SP", "2022")->GetMascaraFonteSTN(), QStringLiteral("9.999;1;"));

    const auto sp = modelo("SP", "2024");
    // The state is an argument here, so the SP model answers for others too; 'to' counts like
    // 'TO', and the unknown XX gives 0.
    for (const auto &[uf, tamanho] : {std::pair{"TO", 8}, {"to", 8}, {"RS", 6}, {"PA", 4}, {"SP", 2}, {"XX", 0}})
        EXPECT_EQ(sp->GetTamanhoSubdesdobro(uf), tamanho) << uf;
    EXPECT_TRUE(modelo("SP", "2022")->GetUtilizaFontePadrao2022());
    EXPECT_FALSE(modelo("SP", "2021")->GetUtilizaFontePadrao2022());
    EXPECT_FALSE(modelo("BA", "2022")->GetUtilizaFontePadrao2022());
}

TEST_F(TPCASPTest, PcaspAnswerIsCachedAndStateWide)
{
    EXPECT_TRUE(modelo("SP", "2024")->GetUtilizaPcasp());
    // 2014 is before the 2015 in the MS row. PA has the same 2015, yet its 2014 is accepted below
    // through the client's own flag.
    EXPECT_FALSE(modelo("MS", "2014")->GetUtilizaPcasp());
    EXPECT_TRUE(modelo("AP", "2000")->GetUtilizaPcasp()) << "no row compares as the empty text";
    EXPECT_TRUE(modelo("PA", "2014")->GetUtilizaPcasp()) << "PA 2014 with CADCLI.PCASP 'S'";
    EXPECT_TRUE(modelo("PA", "2024")->GetUtilizaPcaspEstadual());
    EXPECT_FALSE(modelo("SP", "2024")->GetUtilizaPcaspEstadual());

    const auto ms = modelo("MS", "2015");
    EXPECT_TRUE(ms->GetUtilizaPcasp());
    // Moving the start year to 2099 turns the answer for 2015 around: the existing model keeps its
    // first reply, and a new one reads the changed row.
    plano.connection().exec("UPDATE ESTADOS_PCASP SET EXERC_INICIAL = '2099' WHERE UF = 'MS'");
    EXPECT_TRUE(ms->GetUtilizaPcasp()) << "asked once for the life of the model";
    EXPECT_FALSE(modelo("MS", "2015")->GetUtilizaPcasp());
    EXPECT_FALSE(dm().ConexaoPCASP.isOpen());
}

TEST_F(TPCASPTest, ConstructionChecksAndMinasFundSourceKey)
{
    const QString antigo = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
    // MG in 2015 gives the old key for this CNPJ; the year 2018 or an unknown CNPJ leads to
    // another expression, and SP has none. No entity number is needed until the second CADCLI row
    // is added below.
    EXPECT_EQ(modelo("MG", "2015", -1, "12.345.678/0001-95")->filtroFonte(), antigo);
    EXPECT_NE(modelo("MG", "2018", -1, "12.345.678/0001-95")->filtroFonte(), antigo);
    EXPECT_TRUE(modelo("MG", "2015", -1, "99.999.999/0001-99")->filtroFonte().startsWith("SUBSTRING(LPAD("));
    EXPECT_TRUE(modelo("SP", "2015")->filtroFonte().isEmpty());
    EXPECT_THROW(modelo("SP", "20x4"), std::invalid_argument);

    // From here on CADCLI has two rows, told apart by DB 1 and 2, and a model has to name its
    // entity.
    base.insert("CADCLI", {{"MEXER", "2024"}, {"CGC", "98.765.432/0001-10"}, {"EMPRESA", 2}, {"EST", "SP"}, {"DB", 2}});
    base.connection().exec("UPDATE CADCLI SET DB = 1 WHERE EMPRESA = 1");
    try {
        modelo("SP", "2024");
        ADD_FAILURE() << "several CADCLI rows need a DB";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
            QStringLiteral("Necessário informar o DB no construtor da classe “TPCASP” do Projeto!"));
    }
    const auto segundo = modelo("MG", "2015", 2, "98.765.432/0001-10");
    EXPECT_EQ(segundo->filtroFonte(), antigo) << "the entity's own row is read";
    // The spaces are part of the expected text: a leading word comes after two blanks, an empty
    // one leaves a single blank, and the alias becomes a prefix to DB.
    EXPECT_EQ(segundo->RetornaFiltroDB({}, "WHERE"), QStringLiteral("  WHERE DB = 2 "));
    EXPECT_EQ(segundo->RetornaFiltroDB("C", {}), QStringLiteral(" C.DB = 2 "));
    EXPECT_EQ(modelo("SP", "2024", -1 + 2)->RetornaFiltroDB("C", "AND"), QStringLiteral("  AND C.DB = 1 "));
}

TEST_F(TPCASPTest, QueryServiceKeepsTheChartDatabaseClosed)
{
    TPCASPDataPLAV acesso(dm());
    // The second pass shows that a query can be made again after the first one closed the
    // connection. The record count is also read after the query has returned.
    for (int i = 0; i < 2; ++i) {
        const auto r = acesso.ConsultaPCASP("SELECT UF FROM ESTADOS_PCASP WHERE UF = :UF", {{"UF", "PE"}});
        ASSERT_EQ(r->recordCount(), 1);
        EXPECT_FALSE(dm().ConexaoPCASP.isOpen());
    }
    EXPECT_THROW(acesso.ConsultaPCASP("SELECT NADA FROM TABELA_QUE_NAO_EXISTE"), db::Error);
    EXPECT_FALSE(dm().ConexaoPCASP.isOpen());
    EXPECT_THROW(acesso.ConsultaBase("SELEC * FROM CADCLI"), db::Error);
    EXPECT_EQ(acesso.ConsultaBase("SELECT EST FROM CADCLI")->field("EST").asString(), QStringLiteral("SP"));
}

TEST_F(TPCASPTest, LayoutOfTheChartStatePlugsInAsData)
{
    // RS has no layout of its own: one registered for it answers, and the default key comes back after.
    LayoutContaCorrente rs;
    rs.uf = QStringLiteral("RS");
    // Both rows answer kind 14, mode A, and differ by their year range; a 2024 model falls in 2022
    // to 9999 and so gets ANO_DOC as well.
    rs.linhas = {{14, "A", 2014, 2021, QStringList{"UG", "BALCO"}}, {14, "A", 2022, 9999, QStringList{"UG", "BALCO", "ANO_DOC"}}};
    // Returning false declines the question and leaves r untouched; only kind 27 in mode G is
    // built here.
    rs.construtor = [](const TPCASP &m, int tipo, const QString &modo, QVariant &r) {
        if (tipo != 27 || modo != QLatin1String("G"))
            return false;
        r = QStringLiteral("UG||BALCO /*%1*/").arg(m.GetUF_PLANO());
        return true;
    };
    LayoutsContaCorrente::registra(rs);
    const auto m = modelo("RS", "2024");
    const LayoutContaCorrente *l = m->layoutPlano();
    ASSERT_NE(l, nullptr);
    QVariant r;
    EXPECT_TRUE(LayoutsContaCorrente::responde(*l, *m, 14, "A", r));
    EXPECT_EQ(r.toStringList(), (QStringList{"UG", "BALCO", "ANO_DOC"}));
    EXPECT_TRUE(LayoutsContaCorrente::responde(*l, *m, 27, "G", r));
    EXPECT_EQ(r.toString(), QStringLiteral("UG||BALCO /*RS*/"));
    // Cleared first, or the answer to the previous question would still make r valid.
    r = QVariant();
    EXPECT_FALSE(LayoutsContaCorrente::responde(*l, *m, 14, "a", r)) << "modes are compared case-sensitively";
    EXPECT_FALSE(r.isValid());
    EXPECT_EQ(m->RetornaCamposContaCorrente(14, "A").toStringList(), (QStringList{"UG", "BALCO", "ANO_DOC"}));
    // Registration is not tied to one model, so the layout is taken out again. The existing model
    // then goes back to the default key, with ISF, which shows that it doesn't hold on to the
    // layout it used before.
    LayoutsContaCorrente::remove("RS");
    EXPECT_EQ(m->RetornaCamposContaCorrente(14, "A").toStringList(), (QStringList{"UG", "BALCO", "ISF"}));
    EXPECT_EQ(modelo("AP", "2024")->layoutPlano(), nullptr);
    EXPECT_NE(modelo("MG", "2024")->layoutPlano(), nullptr) << "the states' own layouts are there from the start";
}

TEST_F(TPCASPTest, StatePredicatesRecordTheCourtSystem)
{
    struct Caso
    {
        const char *est;
        int ano;
        bool (*predicado)();
        bool resposta;
        const char *sistema; // after the call, starting from "-"
    };
    // Letter case matters to some predicates: 'mg' and 'ba' are refused, 'ms' and 'pe' accepted.
    // SP is refused for 2005 and accepted for 2006.
    const Caso casos[] = {
        {"SP", 2005, VerificaEstadoSP, false, "-"},
        {"SP", 2006, VerificaEstadoSP, true, "TRESKA"},
        {"mg", 2024, VerificaEstadoMG, false, "-"},
        {"MG", 2024, VerificaEstadoMG, true, "SICOM"},
        {"ms", 2024, VerificaEstadoMS, true, "SICOM"},
        {"ba", 2024, VerificaEstadoBA, false, "-"},
        {"pe", 2024, VerificaEstadoPE, true, "SAGRES"},
        {"PE", 2024, VerificaEstadoPA, false, "-"},
        {"AM", 2024, VerificaEstadoAM, true, "ECONTAS"},
        {"RS", 2024, VerificaEstadoRS, true, "SIAPC"},
        {"SP", 2024, VerificaPlanoMCASP, true, "MCASP"},
    };
    dm();
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.est) + " " + std::to_string(c.ano));
        base.connection().exec("UPDATE CADCLI SET EST = :E, MEXER = :A", {{"E", c.est}, {"A", QString::number(c.ano)}});
        // Closed so that the predicate reads the row just updated and not the previous case's.
        dm().QrCliente.close();
        // The dash shows whether the predicate wrote the global: a refusal has to leave it there.
        SistemaTCE = QStringLiteral("-");
        EXPECT_EQ(c.predicado(), c.resposta);
        EXPECT_EQ(SistemaTCE, QLatin1String(c.sistema));
    }
}

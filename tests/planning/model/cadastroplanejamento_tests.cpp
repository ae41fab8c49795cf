// The planning registry and its sustainable-development-goal variant: golden texts, the order in which
// first touches place elements, hosted collections and the one wrapper, "Metas".
#include "planningmodeltest.h"

#include "planning/model/planejamentomodels.h"

using namespace xmlbind;
using namespace planningtest;
namespace CAD = TRESKA_CADASTRO_PLANEJAMENTO_2021_A;
namespace ODS = TRESKA_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A;

namespace {

Ref<CAD::TXMLCadastroPlanejamento> registry()
{
    return framed<CAD::TXMLCadastroPlanejamento>(
        QStringLiteral("CadastroPlanejamento"), QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_2021_A"));
}

} // namespace

TEST(PlanningRegistryDocument, MatchesGolden)
{
    auto root = registry();
    auto d = root->Get_Descritor();
    descriptor(d, "PLAN-CADASTRO");
    d->Set_CicloOrcamento(QStringLiteral("2018"));

    auto lei = root->Get_LeisDecretos()->Add();
    lei->Get_Legislacao()->Set_Tipo(QStringLiteral("03"));
    lei->Get_Legislacao()->Set_Numero(QStringLiteral("1234/2021"));
    lei->Get_Legislacao()->Set_DataPublicacao(QStringLiteral("2021-01-05"));
    lei->Get_Legislacao()->Set_DataVigencia(QStringLiteral("2021-01-05"));
    lei->Set_Descricao(QStringLiteral("Lei Orçamentária Anual"));

    auto p = root->Get_Programa()->Add();
    p->Set_NumeroPrograma(QStringLiteral("0001"));
    p->Set_TipoPrograma(QStringLiteral("P"));
    p->Set_ClassificacaoPrograma(QStringLiteral("1"));
    p->Set_NomePrograma(QStringLiteral("EDUCACAO BASICA"));
    p->Set_ObjetivoPrograma(QStringLiteral("Ampliar o acesso & a qualidade"));
    p->Set_JustificativaPrograma(QStringLiteral("Demanda < oferta"));
    auto ind = p->Get_Indicador()->Add();
    ind->Set_CodigoIndicador(17);
    ind->Set_NomeIndicador(QStringLiteral("Taxa de matricula"));
    ind->Set_UnidadeMedida(QStringLiteral("%"));
    auto ods = p->Get_Ods()->Add();
    ods->Set_CodigoODS(QStringLiteral("4"));
    ods->Get_Metas()->Add(QStringLiteral("4.1"));
    ods->Get_Metas()->Add(QStringLiteral("4.2"));

    auto semOds = root->Get_Programa()->Add();
    semOds->Set_NumeroPrograma(QStringLiteral("0002"));
    semOds->Set_NaoAtreladoODS(QString());

    auto acao = root->Get_Acao()->Add();
    acao->Get_AcaoGoverno()->Set_NumeroAcao(2001);
    acao->Get_AcaoGoverno()->Set_TipoAcao(QStringLiteral("2"));
    acao->Set_NomeAcao(QStringLiteral("MANUTENCAO DO ENSINO"));
    acao->Set_MetaAcao(QStringLiteral("1200"));
    acao->Set_UnidadeMedidaAcao(QStringLiteral("ALUNO"));

    auto cad = root->Get_CadastroIndicadores()->Add();
    cad->Set_NumeroPrograma(QStringLiteral("0003"));
    auto ci = cad->Get_Indicador()->Add();
    ci->Set_CodigoIndicador(-5);
    ci->Set_NomeIndicador(QStringLiteral("Obras entregues"));
    ci->Set_UnidadeMedida(QStringLiteral("UN"));

    expectGolden(root, QStringLiteral("cadastro_planejamento_golden.xml"));
}

TEST(PlanningRegistryDocument, ChildrenStandInTheOrderFirstTouched)
{
    auto root = registry();
    auto d = root->Get_Descritor();
    d->Get_CicloOrcamento();
    d->Set_AnoExercicio(2020);
    d->Set_AnoExercicio(2021);
    EXPECT_EQ(childNames(d), (QStringList{ QStringLiteral("gen:CicloOrcamento"), QStringLiteral("gen:AnoExercicio") }));
    EXPECT_EQ(d->Get_AnoExercicio(), 2021);

    root->Get_Programa()->Add();
    root->Get_Programa()->Add();
    root->Get_Acao()->Add()->Set_NomeAcao(QStringLiteral("A"));
    root->Get_Programa()->Add()->Set_NumeroPrograma(QStringLiteral("3"));
    EXPECT_EQ(childNames(root),
        (QStringList{ QStringLiteral("Descritor"), QStringLiteral("Programa"), QStringLiteral("Programa"),
            QStringLiteral("Acao"), QStringLiteral("Programa") }));
    EXPECT_EQ(root->Get_Programa()->Count(), 3);
    EXPECT_EQ(root->Get_Programa()->Get_Item(2)->Get_NumeroPrograma(), QStringLiteral("3"));
    EXPECT_EQ(root->Get_Acao()->Get_Item(0)->Get_NomeAcao(), QStringLiteral("A"));
    EXPECT_NE(xmltest::errorOf([&] { root->Get_Acao()->Get_Item(1); }), QStringLiteral("no error"));
}

TEST(PlanningRegistryDocument, IndicatorListsCountOnlyTheirOwnHost)
{
    auto root = registry();
    auto p1 = root->Get_Programa()->Add();
    auto p2 = root->Get_Programa()->Add();
    auto cad = root->Get_CadastroIndicadores()->Add();
    p1->Get_Indicador()->Add();
    p1->Get_Indicador()->Add();
    p2->Get_Indicador()->Add();
    EXPECT_EQ(p1->Get_Indicador()->Count(), 2);
    EXPECT_EQ(p2->Get_Indicador()->Count(), 1);
    EXPECT_EQ(cad->Get_Indicador()->Count(), 0);
    // Reading a list creates nothing.
    EXPECT_TRUE(childNames(cad).isEmpty());
}

TEST(PlanningRegistryDocument, TipoIsAnAttributeAndPrefixesStayOnTheChildren)
{
    auto root = registry();
    auto leg = root->Get_LeisDecretos()->Add()->Get_Legislacao();
    leg->Set_Tipo(QStringLiteral("06"));
    leg->Set_Tipo(QStringLiteral("03"));
    leg->Set_Numero(QStringLiteral("10"));
    EXPECT_EQ(leg->Get_Tipo(), QStringLiteral("03"));
    EXPECT_EQ(childNames(leg), QStringList{ QStringLiteral("aux:Numero") });
    auto governo = root->Get_Acao()->Add()->Get_AcaoGoverno();
    governo->Set_NumeroAcao(1);
    governo->Set_TipoAcao(QStringLiteral("1"));
    EXPECT_EQ(governo->NodeName(), QStringLiteral("AcaoGoverno"));
    EXPECT_EQ(childNames(governo), (QStringList{ QStringLiteral("gen:NumeroAcao"), QStringLiteral("gen:TipoAcao") }));
    const QString text = xmltest::body(root->OwnerDocument());
    EXPECT_TRUE(text.contains(QStringLiteral("<Legislacao Tipo=\"03\">"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<Tipo")));
}

TEST(PlanningRegistryDocument, MetasIsOneWrapperOfTextItems)
{
    auto root = registry();
    auto ods = root->Get_Programa()->Add()->Get_Ods()->Add();
    ods->Get_Metas()->Add(QStringLiteral("3.1"));
    ods->Get_Metas()->Add(QString());
    EXPECT_EQ(childNames(ods), QStringList{ QStringLiteral("Metas") });
    EXPECT_EQ(ods->Get_Metas()->Count(), 2);
    EXPECT_EQ(ods->Get_Metas()->Get_Item(0), QStringLiteral("3.1"));
    EXPECT_EQ(childNames(ods->Get_Metas()), (QStringList{ QStringLiteral("CodigoMeta"), QStringLiteral("CodigoMeta") }));
}

TEST(PlanningGoalRegistryDocument, MatchesGolden)
{
    auto root = framed<ODS::TXMLCadastroPlanejamentoODS>(QStringLiteral("CadastroPlanejamento"),
        QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A"));
    auto d = root->Get_Descritor();
    descriptor(d, "PLAN-CADASTRO-ODS");
    d->Set_CicloOrcamento(QStringLiteral("2018"));
    auto p = root->Get_Programa()->Add();
    p->Set_NumeroPrograma(1);
    auto ods = p->Get_Ods()->Add();
    ods->Set_CodigoODS(QStringLiteral("4"));
    ods->Get_Metas()->Add(QStringLiteral("4.1"));
    // A goal without targets never reads "Metas".
    p->Get_Ods()->Add()->Set_CodigoODS(QStringLiteral("10"));
    auto semOds = root->Get_Programa()->Add();
    semOds->Set_NumeroPrograma(2);
    semOds->Get_NaoAtreladoODS();
    expectGolden(root, QStringLiteral("cadastro_planejamento_ods_golden.xml"));
}

TEST(PlanningGoalRegistryDocument, WithoutProgramsOnlyTheDescriptorIsWritten)
{
    auto root = framed<ODS::TXMLCadastroPlanejamentoODS>(QStringLiteral("CadastroPlanejamento"),
        QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_INCLUIR_ODS_2019_A"));
    descriptor(root->Get_Descritor(), "PLAN-CADASTRO-ODS");
    EXPECT_EQ(root->Get_Programa()->Count(), 0);
    EXPECT_EQ(childNames(root), QStringList{ QStringLiteral("Descritor") });
}

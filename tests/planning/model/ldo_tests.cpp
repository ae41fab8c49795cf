// The budget-guidelines documents, initial and updated: golden texts, the hosted law list and the
// prioritised programs, a list that is itself an element.
#include "planningmodeltest.h"

#include "planning/model/planejamentomodels.h"

using namespace xmlbind;
using namespace planningtest;
namespace INI = TRESKA_LDO_INICIAL_2011_A;
namespace ATU = TRESKA_LDO_ATUALIZADA_2011_A;

namespace {

template <class Conteudo>
void fillContent(const Ref<Conteudo> &c)
{
    auto lei = c->Get_Legislacao()->Add();
    lei->Set_Tipo(QStringLiteral("03"));
    lei->Set_Numero(QStringLiteral("3200/2020"));
    c->Get_SumarioLDO()->Set_QuantidadeProgramas(2);
    auto m = c->Get_MetasFiscais();
    m->Set_MetasReceitasAnuais(QStringLiteral("1000000.00"));
    m->Set_MetasDespesasAnuais(QStringLiteral("990000.00"));
    m->Set_ResultadoPrimario(QStringLiteral("10000.00"));
    m->Set_ResultadoNominal(QStringLiteral("-500.00"));
    m->Set_MontanteDaDividaFlutuante(QStringLiteral("0.00"));
    m->Set_MontanteDaDividaFundada(QStringLiteral("25000,10"));
    c->Get_ListaProgramasPriorizados()->Add(QStringLiteral("0001"));
    c->Get_ListaProgramasPriorizados()->Add(QStringLiteral("0002"));
}

} // namespace

TEST(InitialGuidelinesDocument, MatchesGolden)
{
    auto root = framed<INI::TXMLLDOInicial_t>(QStringLiteral("LDOInicial"), QStringLiteral("TRESKA_LDO_INICIAL_2021_A"));
    descriptor(root->Get_Descritor(), "PLAN-LDO-INICIAL");
    fillContent(root->Get_LDOConteudo());
    expectGolden(root, QStringLiteral("ldo_inicial_golden.xml"));
}

TEST(UpdatedGuidelinesDocument, MatchesGolden)
{
    auto root = framed<ATU::TXMLLDOAtualizada_t>(
        QStringLiteral("LDOAtualizada"), QStringLiteral("TRESKA_LDO_ATUALIZADA_2021_A"));
    auto d = root->Get_Descritor();
    descriptor(d, "PLAN-LDO-ATUALIZADA");
    d->Set_MesExercicio(QStringLiteral("04"));
    fillContent(root->Get_LDOConteudoAtualizado());
    expectGolden(root, QStringLiteral("ldo_atualizada_golden.xml"));
}

TEST(InitialGuidelinesDocument, LawsAreHostedByTheContentInCallOrder)
{
    auto root = framed<INI::TXMLLDOInicial_t>(QStringLiteral("LDOInicial"), QStringLiteral("TRESKA_LDO_INICIAL_2021_A"));
    root->Get_Descritor()->Set_AnoExercicio(2021);
    EXPECT_EQ(childNames(root), QStringList{ QStringLiteral("Descritor") });
    auto c = root->Get_LDOConteudo();
    auto first = c->Get_Legislacao()->Add();
    first->Set_Tipo(QStringLiteral("03"));
    first->Set_Tipo(QStringLiteral("06"));
    c->Get_SumarioLDO();
    auto second = c->Get_Legislacao()->Add();
    second->Set_Numero(QStringLiteral("2"));
    EXPECT_EQ(childNames(c),
        (QStringList{ QStringLiteral("Legislacao"), QStringLiteral("SumarioLDO"), QStringLiteral("Legislacao") }));
    EXPECT_EQ(c->Get_Legislacao()->Count(), 2);
    EXPECT_EQ(c->Get_Legislacao()->Get_Item(1)->Get_Numero(), QStringLiteral("2"));
    EXPECT_EQ(first->Get_Tipo(), QStringLiteral("06"));
    EXPECT_TRUE(xmltest::body(root->OwnerDocument()).contains(QStringLiteral("<SumarioLDO/>")));
}

TEST(UpdatedGuidelinesDocument, PrioritisedProgramsExistOnlyOnceTouched)
{
    auto root = framed<ATU::TXMLLDOAtualizada_t>(
        QStringLiteral("LDOAtualizada"), QStringLiteral("TRESKA_LDO_ATUALIZADA_2021_A"));
    auto c = root->Get_LDOConteudoAtualizado();
    c->Get_MetasFiscais()->Set_ResultadoPrimario(QStringLiteral("1"));
    c->Get_MetasFiscais()->Set_MetasReceitasAnuais(QStringLiteral("2"));
    EXPECT_EQ(childNames(c->Get_MetasFiscais()),
        (QStringList{ QStringLiteral("ResultadoPrimario"), QStringLiteral("MetasReceitasAnuais") }));
    EXPECT_EQ(childNames(c), QStringList{ QStringLiteral("MetasFiscais") });
    auto lista = c->Get_ListaProgramasPriorizados();
    lista->Add(QStringLiteral("0007"));
    lista->Add(QStringLiteral("0003"));
    EXPECT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->Get_Item(1), QStringLiteral("0003"));
    EXPECT_EQ(childNames(lista), (QStringList{ QStringLiteral("CodigoPrograma"), QStringLiteral("CodigoPrograma") }));
}

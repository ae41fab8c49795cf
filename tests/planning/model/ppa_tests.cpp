// The multi-year plan documents, initial and updated: golden texts and the first-touch order of
// descriptors, budget entities and the four yearly targets.
#include "planningmodeltest.h"

#include "planning/model/planejamentomodels.h"

using namespace xmlbind;
using namespace planningtest;
namespace INI = TRESKA_PPA_INICIAL_2014_A;
namespace ATU = TRESKA_PPA_ATUALIZADO_2011_A;

namespace {

// The content both plan documents share, element for element.
template <class Conteudo>
void fillContent(const Ref<Conteudo> &c)
{
    // Elements enter the tree in the order they are first touched, so the order of these
    // statements is part of the XML that the golden files hold. Filling the summary before the
    // law, for instance, would move SumarioPPA ahead of Legislacao in both documents.
    auto lei = c->Get_Legislacao()->Add();
    lei->Set_Tipo(QStringLiteral("03"));
    lei->Set_Numero(QStringLiteral("3100/2017"));
    auto s = c->Get_SumarioPPA();
    s->Set_QuantidadeProgramas(1);
    s->Set_PrevisaoTotalReceitas(QStringLiteral("4000000.00"));
    // Amounts travel as text. This one has a decimal comma where its neighbours have a point, so
    // the golden comparison covers that spelling too.
    s->Set_DespesaTotalProgramas(QStringLiteral("1200000,50"));
    s->Set_DespesaTotalAcoes(QStringLiteral("1200000.50"));
    auto p = c->Get_ProgramaContinuado()->Add();
    p->Set_CodigoPrograma(QStringLiteral("0001"));
    p->Get_EntidadeOrcamentaria()->Set_Orgao(6291);
    // Zero and minus one are set on purpose as values: the golden text then covers integers that
    // are not positive, beside the ordinary codes of the action below.
    p->Get_EntidadeOrcamentaria()->Set_UO(0);
    p->Get_EntidadeOrcamentaria()->Set_UE(-1);
    p->Set_CustoTotalPrograma(QStringLiteral("1200000.50"));
    auto ind = p->Get_IndicadorPlurianual()->Add();
    ind->Set_CodigoIndicador(QStringLiteral("17"));
    ind->Set_IndiceRecente(QStringLiteral("80.00"));
    ind->Set_IndiceFuturo(QStringLiteral("95.00"));
    ind->Set_QuantidadeAno1(QStringLiteral("85.00"));
    ind->Set_QuantidadeAno2(QStringLiteral("88.00"));
    ind->Set_QuantidadeAno3(QStringLiteral("91.00"));
    ind->Set_QuantidadeAno4(QStringLiteral("95.00"));
    auto a = p->Get_AcaoDoProgramaPPA()->Add();
    a->Get_EntidadeOrcamentaria()->Set_Orgao(6291);
    a->Get_EntidadeOrcamentaria()->Set_UO(201);
    a->Get_EntidadeOrcamentaria()->Set_UE(20101);
    a->Set_CodigoAcao(QStringLiteral("2001"));
    // The generic first parameter lets one helper fill all four yearly targets, whatever interface
    // type each getter returns.
    const auto year = [](auto m, const char *q, const char *v) {
        m->Set_QuantidadeMetaFisica(QString::fromLatin1(q));
        m->Set_ValorCustoFinanceiro(QString::fromLatin1(v));
    };
    year(a->Get_MFCFAno1(), "100.00", "300000.00");
    year(a->Get_MFCFAno2(), "100.00", "300000.00");
    year(a->Get_MFCFAno3(), "100.00", "300000.00");
    // The odd 50 cents sit in the last year so that the figures agree: 3 x 300000.00 + 300000.50 =
    // 1200000.50, the cost given for the program and the total given for the actions.
    year(a->Get_MFCFAno4(), "100.00", "300000.50");
    auto r = c->Get_EstimativaReceitasPPA()->Add();
    r->Get_Receita()->Set_Tipo(QStringLiteral("DIRETA"));
    r->Get_Receita()->Set_Codigo(QStringLiteral("11000000"));
    r->Set_ReceitaDeducao(QStringLiteral("1"));
    // Four years of 1000000.00 make the 4000000.00 set as PrevisaoTotalReceitas in the summary.
    r->Set_ValorAno1(QStringLiteral("1000000.00"));
    r->Set_ValorAno2(QStringLiteral("1000000.00"));
    r->Set_ValorAno3(QStringLiteral("1000000.00"));
    r->Set_ValorAno4(QStringLiteral("1000000.00"));
}

} // namespace

TEST(InitialPlanDocument, MatchesGolden)
{
    // The C++ types come from the 2014_A binding namespace, while the name handed to the document
    // is the 2021_A one. Changing either does not change the other.
    auto root = framed<INI::TXMLPPAInicial_t>(QStringLiteral("PPAInicial"), QStringLiteral("TRESKA_PPA_INICIAL_2021_A"));
    auto d = root->Get_Descritor();
    descriptor(d, "PLAN-PPA-INICIAL");
    d->Set_AnoInicioPPA(QStringLiteral("2018"));
    // The content comes after the descriptor because the first access to each fixes its place
    // under the root.
    fillContent(root->Get_PPAConteudo());
    expectGolden(root, QStringLiteral("ppa_inicial_golden.xml"));
}

TEST(UpdatedPlanDocument, MatchesGoldenWithoutTheNegativeDeclaration)
{
    auto root = framed<ATU::TXMLPPAAtualizado_t>(
        QStringLiteral("PPAAtualizado"), QStringLiteral("TRESKA_PPA_ATUALIZADO_2021_A"));
    auto d = root->Get_Descritor();
    descriptor(d, "PLAN-PPA-ATUALIZADO");
    d->Set_AnoInicioPPA(QStringLiteral("2018"));
    d->Set_MesExercicio(QStringLiteral("08"));
    // The content type differs from the initial plan's, and the template deduces it; both types
    // must therefore keep the same member names for fillContent to compile.
    fillContent(root->Get_PPAConteudoAtualizado());
    expectGolden(root, QStringLiteral("ppa_atualizado_golden.xml"));
    // Nothing above touches this element, so it must not exist. The separate check keeps that rule
    // visible even if the golden file is regenerated.
    EXPECT_FALSE(xmltest::body(root->OwnerDocument()).contains(QStringLiteral("DeclaracaoNegativa")));
}

TEST(InitialPlanDocument, FirstTouchOrdersTheTree)
{
    auto root = framed<INI::TXMLPPAInicial_t>(QStringLiteral("PPAInicial"), QStringLiteral("TRESKA_PPA_INICIAL_2021_A"));
    auto d = root->Get_Descritor();
    d->Set_TipoDocumento(QStringLiteral("PLAN-PPA-INICIAL"));
    d->Set_AnoExercicio(2021);
    EXPECT_EQ(childNames(d), (QStringList{ QStringLiteral("gen:TipoDocumento"), QStringLiteral("gen:AnoExercicio") }));

    auto c = root->Get_PPAConteudo();
    // Asking a list for its count creates nothing: after three such reads the content still has no
    // children.
    EXPECT_EQ(c->Get_Legislacao()->Count(), 0);
    EXPECT_EQ(c->Get_ProgramaContinuado()->Count(), 0);
    EXPECT_EQ(c->Get_EstimativaReceitasPPA()->Count(), 0);
    EXPECT_TRUE(childNames(c).isEmpty());
    c->Get_Legislacao()->Add();
    c->Get_SumarioPPA()->Set_QuantidadeProgramas(0);
    // The second law is appended after the summary instead of joining the first one. The list
    // still sees both across the gap, with index 1 being the later element.
    c->Get_Legislacao()->Add()->Set_Numero(QStringLiteral("2"));
    EXPECT_EQ(childNames(c),
        (QStringList{ QStringLiteral("Legislacao"), QStringLiteral("SumarioPPA"), QStringLiteral("Legislacao") }));
    EXPECT_EQ(c->Get_Legislacao()->Count(), 2);
    EXPECT_EQ(c->Get_Legislacao()->Get_Item(1)->Get_Numero(), QStringLiteral("2"));

    auto a = c->Get_ProgramaContinuado()->Add()->Get_AcaoDoProgramaPPA()->Add();
    // For a single complex child the getter alone creates the element, so year 3 lands before year
    // 1. Writing CodigoAcao twice replaces the value in place and adds no second element.
    a->Get_MFCFAno3();
    a->Get_MFCFAno1();
    a->Set_CodigoAcao(QStringLiteral("1"));
    a->Set_CodigoAcao(QStringLiteral("2"));
    EXPECT_EQ(childNames(a),
        (QStringList{ QStringLiteral("MFCFAno3"), QStringLiteral("MFCFAno1"), QStringLiteral("CodigoAcao") }));
    EXPECT_EQ(a->Get_CodigoAcao(), QStringLiteral("2"));

    auto receita = c->Get_EstimativaReceitasPPA()->Add()->Get_Receita();
    receita->Set_Tipo(QStringLiteral("DIRETA"));
    receita->Set_Tipo(QStringLiteral("INDIRETA"));
    EXPECT_EQ(receita->Get_Tipo(), QStringLiteral("INDIRETA"));
    // The type reads back although the element has no child elements, so it is not stored as one;
    // the second write replaced the first.
    EXPECT_TRUE(childNames(receita).isEmpty());
}

TEST(InitialPlanDocument, AnEmptySummaryStaysAsAnEmptyElement)
{
    auto root = framed<INI::TXMLPPAInicial_t>(QStringLiteral("PPAInicial"), QStringLiteral("TRESKA_PPA_INICIAL_2021_A"));
    // This read changes the document: the getter creates the summary, and with nothing set in it
    // the element is written in its short form.
    root->Get_PPAConteudo()->Get_SumarioPPA();
    EXPECT_TRUE(xmltest::body(root->OwnerDocument()).contains(QStringLiteral("<SumarioPPA/>")));
}

TEST(InitialPlanDocument, InterfaceNamesOfTheIndicator)
{
    auto root = framed<INI::TXMLPPAInicial_t>(QStringLiteral("PPAInicial"), QStringLiteral("TRESKA_PPA_INICIAL_2021_A"));
    // The types are spelled out instead of using auto, so a renamed interface or a lost conversion
    // to the base indicator breaks the build. Writing through the base reference and reading
    // through the list shows that both reach the same element.
    Ref<INI::IXMLIndicadorPlurianualPPAInicial_tList> list
        = root->Get_PPAConteudo()->Get_ProgramaContinuado()->Add()->Get_IndicadorPlurianual();
    Ref<INI::IXMLIndicadorPlurianualPPAInicial_t> ind = list->Add();
    Ref<INI::IXMLIndicadorAnual_t> base = ind;
    base->Set_CodigoIndicador(QStringLiteral("9"));
    EXPECT_EQ(list->Get_Item(0)->Get_CodigoIndicador(), QStringLiteral("9"));
}

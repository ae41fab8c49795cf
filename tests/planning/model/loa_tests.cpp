// The budget-law documents, initial and updated: golden texts, continued and non-continued programs in
// one sequence, and the amendment statement with its single law per line.
#include "planningmodeltest.h"

#include "planning/model/planejamentomodels.h"

using namespace xmlbind;
using namespace planningtest;
namespace INI = TRESKA_LOA_INICIAL_2011_A;
namespace ATU = TRESKA_LOA_ATUALIZADA_2011_A;

namespace {

template <class Programa>
void fillProgram(const Ref<Programa> &p, const char *codigo, const char *custo)
{
    p->Set_CodigoPrograma(QString::fromLatin1(codigo));
    p->Get_EntidadeOrcamentaria()->Set_Orgao(6291);
    p->Get_EntidadeOrcamentaria()->Set_UO(201);
    p->Get_EntidadeOrcamentaria()->Set_UE(20101);
    p->Set_CustoAnualPrograma(QString::fromLatin1(custo));
    auto ind = p->Get_IndicadorAnual()->Add();
    ind->Set_CodigoIndicador(QStringLiteral("17"));
    ind->Set_IndiceRecente(QStringLiteral("80.00"));
    ind->Set_IndiceFuturo(QStringLiteral("95.00"));
    auto a = p->Get_AcaoDoProgramaLOA()->Add();
    a->Get_EntidadeOrcamentaria()->Set_Orgao(6291);
    a->Get_EntidadeOrcamentaria()->Set_UO(201);
    a->Get_EntidadeOrcamentaria()->Set_UE(20101);
    a->Set_FuncaoGoverno(QStringLiteral("12"));
    a->Set_SubfuncaoGoverno(QStringLiteral("361"));
    a->Set_CodigoAcao(QStringLiteral("2001"));
    a->Get_MFCFAno()->Set_QuantidadeMetaFisica(QStringLiteral("1200.00"));
    a->Get_MFCFAno()->Set_ValorCustoFinanceiro(QString::fromLatin1(custo));
}

template <class Conteudo>
void fillBody(const Ref<Conteudo> &c)
{
    auto lei = c->Get_Legislacao()->Add();
    lei->Set_Tipo(QStringLiteral("03"));
    lei->Set_Numero(QStringLiteral("3300/2020"));
    auto s = c->Get_SumarioLOA();
    s->Set_QuantidadeProgramas(2);
    s->Set_DespesaTotalProgramas(QStringLiteral("1500000.00"));
    s->Set_DespesaTotalAcoes(QStringLiteral("1500000.00"));
    fillProgram(c->Get_ProgramaContinuadoAnual()->Add(), "0001", "1000000.00");
    fillProgram(c->Get_ProgramaNaoContinuado()->Add(), "0009", "500000.00");
}

} // namespace

TEST(InitialBudgetLawDocument, MatchesGolden)
{
    auto root = framed<INI::TXMLLOAInicial_t>(QStringLiteral("LOAInicial"), QStringLiteral("TRESKA_LOA_INICIAL_2021_A"));
    descriptor(root->Get_Descritor(), "PLAN-LOA-INICIAL");
    fillBody(root->Get_LOAConteudo());
    expectGolden(root, QStringLiteral("loa_inicial_golden.xml"));
}

TEST(UpdatedBudgetLawDocument, MatchesGolden)
{
    auto root = framed<ATU::TXMLLOAAtualizada_t>(
        QStringLiteral("LOAAtualizada"), QStringLiteral("TRESKA_LOA_ATUALIZADA_2021_A"));
    auto d = root->Get_Descritor();
    descriptor(d, "PLAN-LOA-ATUALIZADA");
    d->Set_MesExercicio(QStringLiteral("08"));
    auto c = root->Get_LOAConteudoAtualizado();
    fillBody(c);
    auto q = c->Get_QuadroAnexo18();
    q->Set_ReceitaPrevista(QStringLiteral("1600000.00"));
    q->Set_PercentualAutorizadoSuplementacao(QStringLiteral("20.00"));
    auto linha = q->Get_DemonstrativoAltOrcam()->Add();
    linha->Get_Legislacao()->Set_Tipo(QStringLiteral("06"));
    linha->Get_Legislacao()->Set_Numero(QStringLiteral("15/2021"));
    linha->Set_Finalidade(QStringLiteral("Suplementação de dotações"));
    linha->Set_SuplementacaoAnulacao(QStringLiteral("1000.00"));
    linha->Set_SuplementacaoExcesso(QStringLiteral("0.00"));
    linha->Set_SuplementacaoSuperavit(QStringLiteral("0.00"));
    linha->Set_EspecialAnulacao(QStringLiteral("0.00"));
    linha->Set_EspecialExcesso(QStringLiteral("250.00"));
    linha->Set_EspecialSuperavit(QStringLiteral("0.00"));
    q->Set_TotalSuplementacaoAnulacao(QStringLiteral("1000.00"));
    q->Set_TotalSuplementacaoExcesso(QStringLiteral("0.00"));
    q->Set_TotalSuplementacaoSuperavit(QStringLiteral("0.00"));
    q->Set_TotalEspecialAnulacao(QStringLiteral("0.00"));
    q->Set_TotalEspecialExcesso(QStringLiteral("250.00"));
    q->Set_TotalEspecialSuperavit(QStringLiteral("0.00"));
    expectGolden(root, QStringLiteral("loa_atualizada_golden.xml"));
}

TEST(UpdatedBudgetLawDocument, ANegativeDeclarationLeavesTheContentOut)
{
    auto root = framed<ATU::TXMLLOAAtualizada_t>(
        QStringLiteral("LOAAtualizada"), QStringLiteral("TRESKA_LOA_ATUALIZADA_2021_A"));
    descriptor(root->Get_Descritor(), "PLAN-LOA-ATUALIZADA");
    root->Set_DeclaracaoNegativa(QStringLiteral("Nenhum dado a declarar"));
    EXPECT_EQ(childNames(root), (QStringList{ QStringLiteral("Descritor"), QStringLiteral("DeclaracaoNegativa") }));
    auto linha = root->Get_LOAConteudoAtualizado()->Get_QuadroAnexo18()->Get_DemonstrativoAltOrcam()->Add();
    EXPECT_EQ(linha->Get_Legislacao(), linha->Get_Legislacao());
    Ref<ATU::IXMLAcaoDoProgramaLOAAtual_t> acao
        = root->Get_LOAConteudoAtualizado()->Get_ProgramaContinuadoAnual()->Add()->Get_AcaoDoProgramaLOA()->Add();
    acao->Get_MFCFAno()->Set_QuantidadeMetaFisica(QStringLiteral("1"));
    EXPECT_EQ(childNames(acao), QStringList{ QStringLiteral("MFCFAno") });
}

TEST(InitialBudgetLawDocument, ProgramsOfBothKindsShareOneSequence)
{
    auto root = framed<INI::TXMLLOAInicial_t>(QStringLiteral("LOAInicial"), QStringLiteral("TRESKA_LOA_INICIAL_2021_A"));
    EXPECT_TRUE(childNames(root).isEmpty());
    root->Get_LOAConteudo();
    root->Get_Descritor()->Set_AnoExercicio(1);
    root->Get_Descritor()->Set_AnoExercicio(0);
    EXPECT_EQ(childNames(root), (QStringList{ QStringLiteral("LOAConteudo"), QStringLiteral("Descritor") }));
    EXPECT_EQ(root->Get_Descritor()->Get_AnoExercicio(), 0);
    auto c = root->Get_LOAConteudo();
    EXPECT_EQ(c->Get_SumarioLOA(), c->Get_SumarioLOA());
    for (int i = 0; i < 3; ++i)
        c->Get_Legislacao()->Add()->Set_Numero(QString::number(i));
    auto nao = c->Get_ProgramaNaoContinuado()->Add();
    c->Get_ProgramaContinuadoAnual()->Add();
    nao->Get_IndicadorAnual();
    EXPECT_EQ(c->Get_Legislacao()->Count(), 3);
    EXPECT_EQ(c->Get_Legislacao()->Get_Item(0)->Get_Numero(), QStringLiteral("0"));
    EXPECT_EQ(childNames(c).mid(4),
        (QStringList{ QStringLiteral("ProgramaNaoContinuado"), QStringLiteral("ProgramaContinuadoAnual") }));
    EXPECT_TRUE(childNames(nao).isEmpty());
    const QString body = xmltest::body(root->OwnerDocument());
    EXPECT_TRUE(body.contains(QStringLiteral("<gen:AnoExercicio>0</gen:AnoExercicio>"))) << body.toStdString();
}

// The "ContasCorrentes" element and its 35 collections on one host, and the names that mean an
// entry in one place and an integer in another.
#include "modeltesthelpers.h"

#include "xmlbinding/treska_contascorrentes_2021_a.h"

#include <functional>

using namespace xmlbind;
using namespace xmltest;
using namespace TRESKA_CONTASCORRENTES_2021_A;

namespace {

Ref<TXMLCCListaContasCorrentes_t> contasCorrentes(Ref<TXMLDocument> &doc)
{
    auto root = modeltest::prepared<TXMLCCDetalheMovimentoMensal_t>(doc, QStringLiteral("DetalheMovimentoMensal"),
        QStringLiteral("TRESKA_CONTASCORRENTES_2021_A"));
    return root->Get_ContasCorrentes()->Add();
}

using Collection = std::function<Ref<TXMLNodeCollection>(TXMLCCListaContasCorrentes_t &)>;

struct Kind
{
    const char *element;
    Collection collection;
};

#define KIND(name) { #name, [](TXMLCCListaContasCorrentes_t &c) -> Ref<TXMLNodeCollection> { return c.Get_##name(); } }

// In tag order; the accessor and the element share one name.
const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> all {
        KIND(DisponibilidadeFinanceira), KIND(DomicilioBancario), KIND(CredorFornecedor),
        KIND(IdentificadorReceitas), KIND(ReceitaArrecadar), KIND(PrevisaoReceitaOrcamentaria),
        KIND(DotacaoOrcamentaria), KIND(AlteracaoDotacaoOrcamentaria), KIND(EmissaoEmpenho), KIND(ReforcoEmpenho),
        KIND(AnulacaoEmpenho), KIND(CronogramaDesembolsoMensal), KIND(VencimentoEmpenho),
        KIND(InscricaoRPNaoProcessado), KIND(PagamentoEmpenho), KIND(CancelamentoRP), KIND(ArrecadacaoDiaria),
        KIND(ConcessaoAdiantamentos), KIND(UtilizadoAdiantamentos), KIND(DevolucaoAdiantamentos),
        KIND(ConcessaoConvenios), KIND(RecebimentoConvenios), KIND(QuitacaoConvenios), KIND(Contratos),
        KIND(PreEmpenho), KIND(DotacaoUtilizada), KIND(EmpenhoEmitido), KIND(LiquidacaoEmpenho),
        KIND(OrgaoRecebedor), KIND(TransferenciaPrevidenciaria), KIND(OrgaoConcessor),
        KIND(CronogramaTransferenciasFinanceiras), KIND(CronogramaTransferenciasPrevidenciarias),
        KIND(AntecipacaoReceitaOrcamentaria), KIND(ContrapartidaVariacoesPatrimoniais),
    };
    return all;
}

#undef KIND

TEST(CurrentAccounts, EachCollectionCountsOnlyItsOwnEntriesOnTheSharedHost)
{
    Ref<TXMLDocument> doc;
    auto cc = contasCorrentes(doc);
    ASSERT_EQ(kinds().size(), 35u);
    // Entries added by name, in reverse tag order and kind k (counted from 1) k times over.
    for (int k = int(kinds().size()); k >= 1; --k)
        for (int n = 0; n < k; ++n)
            cc->AddChild(QString::fromLatin1(kinds()[k - 1].element), -1);
    for (int k = 1; k <= int(kinds().size()); ++k) {
        const Kind &kind = kinds()[k - 1];
        auto list = kind.collection(*cc);
        ASSERT_EQ(list->Count(), k) << kind.element;
        EXPECT_EQ(list->ItemTag(), QString::fromLatin1(kind.element));
        EXPECT_EQ(list->Nodes(k - 1)->NodeName(), QString::fromLatin1(kind.element));
    }
}

TEST(CurrentAccounts, AppendsOfSeveralCollectionsInterleave)
{
    Ref<TXMLDocument> doc;
    auto cc = contasCorrentes(doc);
    auto a1 = cc->Get_DisponibilidadeFinanceira()->Add();
    cc->Get_DomicilioBancario()->Add();
    auto a2 = cc->Get_DisponibilidadeFinanceira()->Add();
    a1->Set_ContaContabil(QStringLiteral("1"));
    a2->Set_ContaContabil(QStringLiteral("2"));

    EXPECT_EQ(modeltest::childNames(cc),
        (QStringList { "DisponibilidadeFinanceira", "DomicilioBancario", "DisponibilidadeFinanceira" }));
    EXPECT_EQ(cc->Get_DisponibilidadeFinanceira()->Count(), 2);
    EXPECT_EQ(cc->Get_DomicilioBancario()->Count(), 1);
    EXPECT_EQ(cc->Get_DisponibilidadeFinanceira()->Get_Item(1)->Get_ContaContabil(), QStringLiteral("2"));

    // An insert at 0 leads both the host and its own collection; the others keep their items.
    cc->Get_DomicilioBancario()->Insert(0)->Set_ContaContabil(QStringLiteral("first"));
    EXPECT_EQ(modeltest::childNames(cc).first(), QStringLiteral("DomicilioBancario"));
    EXPECT_EQ(cc->Get_DomicilioBancario()->Count(), 2);
    EXPECT_EQ(cc->Get_DomicilioBancario()->Get_Item(0)->Get_ContaContabil(), QStringLiteral("first"));
    EXPECT_EQ(cc->Get_DisponibilidadeFinanceira()->Get_Item(0)->Get_ContaContabil(), QStringLiteral("1"));

    EXPECT_EQ(errorOf([&] { cc->Get_ArrecadacaoDiaria()->Get_Item(0); }), QStringLiteral("List index out of bounds (0)"));
    EXPECT_EQ(errorOf([&] { cc->Get_DisponibilidadeFinanceira()->Get_Item(2); }),
        QStringLiteral("List index out of bounds (2)"));
}

TEST(CurrentAccounts, OrgaoRecebedorAndOrgaoConcessorAreEntriesHereAndIntegersInsideTags33And34)
{
    Ref<TXMLDocument> doc;
    auto cc = contasCorrentes(doc);
    auto schedule = cc->Get_CronogramaTransferenciasFinanceiras()->Add();
    schedule->Set_OrgaoConcessor(1);
    schedule->Set_OrgaoRecebedor(-3);
    auto pension = cc->Get_CronogramaTransferenciasPrevidenciarias()->Add();
    pension->Set_OrgaoRecebedor(7);

    EXPECT_EQ(schedule->Get_OrgaoConcessor(), 1);
    EXPECT_EQ(schedule->Get_OrgaoRecebedor(), -3);
    EXPECT_EQ(pension->Get_OrgaoRecebedor(), 7);
    // Registration belongs to the parent: inside an entry the name is a plain node, not an entry.
    auto inner = schedule->ChildNodes().FindNode(QStringLiteral("OrgaoRecebedor"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Text(), QStringLiteral("-3"));
    EXPECT_EQ(errorOf([&] { interfaceCast<TXMLCC_OrgaoRecebedor_t>(inner); }), QStringLiteral("Interface not supported"));
    EXPECT_EQ(cc->Get_OrgaoRecebedor()->Count(), 0);
    EXPECT_EQ(cc->Get_OrgaoConcessor()->Count(), 0);

    // Directly under "ContasCorrentes" the same names are the entries of tags 30 and 32.
    auto receiving = interfaceCast<TXMLCC_OrgaoRecebedor_t>(cc->AddChild(QStringLiteral("OrgaoRecebedor")));
    receiving->Set_Orgao(3);
    receiving->Set_ContrapartidaVP(QStringLiteral("451120000"));
    auto granting = interfaceCast<TXMLCC_OrgaoConcessor_t>(cc->AddChild(QStringLiteral("OrgaoConcessor")));
    granting->Set_Orgao(1);
    EXPECT_EQ(cc->Get_OrgaoRecebedor()->Count(), 1);
    EXPECT_EQ(cc->Get_OrgaoConcessor()->Count(), 1);
    EXPECT_EQ(cc->Get_OrgaoRecebedor()->Get_Item(0)->Get_Orgao(), 3);
    EXPECT_EQ(cc->Get_CronogramaTransferenciasFinanceiras()->Count(), 1);
}

TEST(CurrentAccounts, EntryChildrenKeepTheirKindsAndTheOrderFirstTouched)
{
    Ref<TXMLDocument> doc;
    auto cc = contasCorrentes(doc);

    // Integers fail on a fresh element and leave it in place, empty; text of the same entry reads empty.
    auto daily = cc->Get_ArrecadacaoDiaria()->Add();
    EXPECT_EQ(daily->Get_MesDia(), QString());
    EXPECT_EQ(errorOf([&] { daily->Get_Entidade(); }),
        QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    EXPECT_EQ(modeltest::childNames(daily), (QStringList { "MesDia", "Entidade" }));

    // Codes and dates are text: leading zeros stay; the month is an integer.
    auto pension = cc->Get_CronogramaTransferenciasPrevidenciarias()->Add();
    pension->Set_ExercicioCompetencia(QStringLiteral("01"));
    pension->Set_Mes(3);
    EXPECT_EQ(pension->Get_ExercicioCompetencia(), QStringLiteral("01"));
    EXPECT_EQ(pension->ChildNodes().FindNode(QStringLiteral("Mes"))->Text(), QStringLiteral("3"));

    // Writing "ContaContabil" first puts it first; the balance block is reached once.
    auto first = cc->Get_DisponibilidadeFinanceira()->Add();
    first->Set_ContaContabil(QStringLiteral("111110100"));
    first->Set_Entidade(1);
    auto m = first->Get_MovimentoContabil();
    m->Set_SaldoInicial(QStringLiteral("1.234,5"));
    EXPECT_EQ(first->Get_MovimentoContabil().get(), m.get());
    EXPECT_EQ(modeltest::childNames(first), (QStringList { "ContaContabil", "Entidade", "MovimentoContabil" }));
    EXPECT_EQ(first->Get_MovimentoContabil()->Get_SaldoInicial(), QStringLiteral("1.234,5"));

    // Reading a creditor twice gives one element; tags 3 and 35 share the identification class.
    auto anticipation = cc->Get_AntecipacaoReceitaOrcamentaria()->Add();
    auto creditor = anticipation->Get_Credor();
    EXPECT_EQ(anticipation->Get_Credor().get(), creditor.get());
    static_assert(std::is_same_v<decltype(creditor), decltype(cc->Get_CredorFornecedor()->Add()->Get_Credor())>);
    EXPECT_EQ(modeltest::childNames(anticipation), (QStringList { "Credor" }));
}

} // namespace

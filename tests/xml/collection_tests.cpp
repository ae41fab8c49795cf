// Hosted lists, value lists and wrapper lists: membership, positions, removal and their errors.
#include "xmltesthelpers.h"

#include "xmlbinding/sample.h"

using namespace xmlbind;
using namespace xmltest;
using namespace SampleUnit;

namespace {

// A list made without item tag.
class TXMLUntaggedTest : public TXMLNode
{
public:
    ItemList<TXMLNode> *list = nullptr;

protected:
    // The list is made before the base step, so it already exists when TXMLNode::AfterConstruction
    // runs; until then the pointer is null.
    void AfterConstruction() override
    {
        list = CreateCollection<ItemList<TXMLNode>, TXMLNode>(QString());
        TXMLNode::AfterConstruction();
    }
};

struct Lists : ::testing::Test
{
    Ref<TXMLDocument> doc = NewXMLDocument();
    Ref<TXMLRaiz_t> root;

    void SetUp() override
    {
        root = doc->GetDocBinding<TXMLRaiz_t>(QStringLiteral("Raiz"));
        // Auto-create makes a read of a missing element add it, and auto-indent adds whitespace
        // text nodes, which count as children of the host. Positions and counts in these tests
        // depend on both.
        doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    }

    QStringList elementNames(const Ref<TXMLNode> &host)
    {
        QStringList names;
        for (int i = 0; i < host->ChildNodes().Count(); ++i) {
            auto n = host->ChildNodes().Get(i);
            if (n->NodeType() == TNodeType::ntElement)
                names << n->NodeName();
        }
        return names;
    }
};

TEST_F(Lists, ListsOnOneHostInterleave)
{
    auto a1 = root->Get_Conta()->Add();
    auto b1 = root->Get_Outra()->Add();
    auto a2 = root->Get_Conta()->Add();
    EXPECT_EQ(root->Get_Conta()->Count(), 2);
    EXPECT_EQ(root->Get_Outra()->Count(), 1);
    // Positions are counted within one list: a2 is the third element under the root but item 1 of
    // its list, because the Outra in between is skipped.
    EXPECT_EQ(root->Get_Conta()->Get_Item(1), a2);
    EXPECT_EQ(root->Get_Conta()->Get_Item(0), a1);
    EXPECT_EQ(root->Get_Outra()->Get_Item(0), b1);
    EXPECT_EQ(root->Get_Conta(), root->Get_Conta()); // the same list object on every read
    EXPECT_EQ(elementNames(root), (QStringList { "Conta", "Outra", "Conta" }));
}

TEST_F(Lists, InsertPositionsCountEveryChildNode)
{
    auto list = root->Get_Conta();
    auto first = list->Add();
    auto atZero = list->Insert(0);
    // Zero is a place among all child nodes, so the new item goes ahead of the indentation that
    // preceded the first one, not just ahead of the first item.
    EXPECT_EQ(root->ChildNodes().Get(0), atZero);
    EXPECT_EQ(list->Get_Item(0), atZero);
    EXPECT_EQ(list->Get_Item(1), first);
    auto appended = list->Insert(-1);
    EXPECT_EQ(list->Get_Item(2), appended);
    // Read after the three insertions, because the limit follows the number of child nodes,
    // whitespace included, and not the list's 3 items. -1 is the special value for appending; -2
    // is an error.
    const int count = root->ChildNodes().Count();
    EXPECT_EQ(errorOf([&] { list->Insert(count + 1); }), QStringLiteral("List index out of bounds (%1)").arg(count + 1));
    EXPECT_EQ(errorOf([&] { list->Insert(-2); }), QStringLiteral("List index out of bounds (-2)"));
    EXPECT_EQ(list->Count(), 3);
}

TEST_F(Lists, IndexErrors)
{
    auto list = root->Get_Conta();
    // Auto-create does not extend to list items: reading item 0 of an empty list fails instead of
    // adding one.
    EXPECT_EQ(errorOf([&] { list->Get_Item(0); }), QStringLiteral("List index out of bounds (0)"));
    list->Add();
    list->Add();
    list->Add();
    EXPECT_EQ(errorOf([&] { list->Get_Item(3); }), QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(errorOf([&] { list->Nodes(-1); }), QStringLiteral("List index out of bounds (-1)"));
    EXPECT_EQ(errorOf([&] { list->Delete(3); }), QStringLiteral("List index out of bounds (3)"));
    EXPECT_EQ(errorOf([&] { root->ChildNodes().Get(99); }), QStringLiteral("List index out of bounds (99)"));
}

TEST_F(Lists, EmptyItemTagFails)
{
    auto host = doc->GetDocBinding<TXMLUntaggedTest>(QStringLiteral("Raiz"));
    EXPECT_EQ(errorOf([&] { host->list->Add(); }), QStringLiteral("ItemTag property is not initialized"));
    EXPECT_EQ(errorOf([&] { host->list->Insert(0); }), QStringLiteral("ItemTag property is not initialized"));
}

TEST_F(Lists, DeleteClearAndRemove)
{
    auto list = root->Get_Conta();
    auto a = list->Add();
    auto other = root->Get_Outra()->Add();
    auto b = list->Add();
    auto c = list->Add();
    list->Delete(0);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Get_Item(0), b);
    // Remove returns the item's former position in this list: with a gone, b is 0 and c is 1,
    // whatever stands between them in the tree.
    EXPECT_EQ(list->Remove(c), 1);
    EXPECT_EQ(list->Remove(other), -1); // not an item of this list
    EXPECT_EQ(list->Remove(nullptr), -1);
    list->Add();
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(elementNames(root), QStringList { "Outra" });
    // A removed item's handle stays usable; it is just out of the tree.
    a->Set_Tipo(QStringLiteral("1"));
    EXPECT_EQ(a->ParentNode(), nullptr);
    EXPECT_FALSE(body(doc).contains(QStringLiteral("Tipo")));
}

TEST_F(Lists, MembershipIsByNameAndClassNotByHowTheElementCame)
{
    auto list = root->Get_Conta();
    list->Add();
    root->AddChild(QStringLiteral("Conta"));                  // typed by the registration: an item
    root->ChildNodes().Nodes(QStringLiteral("Conta"));        // finds the first: nothing new
    root->AddChild(QStringLiteral("Contas"));                 // another name
    // Two items: the one from Add and the one from AddChild. The look-up by name returned an
    // existing element, and Contas does not match as a longer form of the tag.
    EXPECT_EQ(list->Count(), 2);
    // Nested lists: the inner "ContaCorrente" items belong to their own account only.
    auto inner = list->Get_Item(0)->Get_ContaCorrente();
    inner->Add();
    inner->Add();
    EXPECT_EQ(inner->Count(), 2);
    EXPECT_EQ(list->Get_Item(1)->Get_ContaCorrente()->Count(), 0);
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(Lists, ValueLists)
{
    auto codes = root->Get_Codigo();
    codes->Add(5);
    codes->Add(-3);
    // Insert hands back the new element, while Get_Item hands back its converted value. The list
    // now reads 7, 5, -3.
    auto inserted = codes->Insert(0, 7);
    EXPECT_EQ(inserted->Text(), QStringLiteral("7"));
    EXPECT_EQ(codes->Count(), 3);
    EXPECT_EQ(codes->Get_Item(0), 7);
    EXPECT_EQ(codes->Get_Item(2), -3);
    root->AddChild(QStringLiteral("Codigo")); // an empty item is a null value
    // Index 3 is in range, since the element just added counts as an item; the failure comes from
    // converting its missing value.
    EXPECT_EQ(errorOf([&] { codes->Get_Item(3); }),
        QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));

    auto names = root->Get_Bloco()->Get_Nome();
    names->Add(QStringLiteral("Ana"));
    // An empty text comes back as null, so even a list of texts fails on it instead of returning
    // an empty string.
    names->Add(QString());
    EXPECT_EQ(names->Get_Item(0), QStringLiteral("Ana"));
    EXPECT_EQ(errorOf([&] { names->Get_Item(1); }),
        QStringLiteral("Could not convert variant of type (Null) into type (OleStr)"));
}

TEST_F(Lists, WrapperOfSimpleItems)
{
    auto parcelas = root->Get_Parcelas();
    EXPECT_EQ(parcelas->ItemTag(), QStringLiteral("NumeroParcela"));
    parcelas->Add(1);
    // The largest unsigned 32-bit value, which a signed 32-bit conversion on the way in or out
    // could not carry.
    parcelas->Add(4294967295u);
    parcelas->Insert(0, 2);
    EXPECT_EQ(parcelas->Count(), 3);
    EXPECT_EQ(parcelas->Get_Item(0), 2u);
    EXPECT_EQ(parcelas->Get_Item(2), 4294967295u);
    EXPECT_EQ(root->Get_Parcelas(), parcelas);
    // The item inserted at 0 stands directly after the opening tag because it went ahead of the
    // existing indentation, while the added ones get a line each.
    EXPECT_EQ(body(doc),
        QStringLiteral("<Raiz>\n"
                       "  <Parcelas><NumeroParcela>2</NumeroParcela>\n"
                       "    <NumeroParcela>1</NumeroParcela>\n"
                       "    <NumeroParcela>4294967295</NumeroParcela>\n"
                       "  </Parcelas>\n"
                       "</Raiz>"));
}

TEST_F(Lists, WrapperOfComplexItemsTakesItsElementsNamespace)
{
    // Made before any declaration, under the unprefixed root: no item namespace.
    auto bare = root->Get_Publicacoes();
    EXPECT_EQ(bare->ItemNamespace(), QString());
    bare->Add()->Set_Veiculo(QStringLiteral("1"));
    // With no namespace on the item, the second write finds the first Veiculo again and replaces
    // its text.
    bare->Get_Item(0)->Set_Veiculo(QStringLiteral("2"));
    EXPECT_EQ(bare->Get_Item(0)->Get_Veiculo(), QStringLiteral("2"));

    root->DeclareNamespace(QStringLiteral("ns3"), kNs3);
    root->DeclareNamespace(QStringLiteral("ns1"), kNs1);
    // Registered as "Publicacoes": the prefixed element matches by its local name.
    auto wrapper = interfaceCast<TXMLPublicacoes_t>(root->AddChild(QStringLiteral("ns3:Publicacoes")));
    EXPECT_EQ(wrapper->ItemNamespace(), kNs3);
    auto item = wrapper->Add();
    EXPECT_EQ(item->NodeName(), QStringLiteral("Publicacao")); // the bare tag stays bare
    EXPECT_EQ(item->NamespaceURI(), kNs3);
    EXPECT_EQ(wrapper->Get_Item(0), item);
    // Under the ns3 item an ns1 child is not found again: each write adds one more.
    item->Set_Veiculo(QStringLiteral("1"));
    item->Set_Veiculo(QStringLiteral("2"));
    // Each indented element brings two whitespace nodes and the closing line one more: two Veiculo
    // elements give 2 x 3 + 1 = 7.
    EXPECT_EQ(item->ChildNodes().Count(), 7);
    EXPECT_EQ(errorOf([&] { interfaceCast<TXMLPublicacoes_t>(root->AddChild(QStringLiteral("Outro"))); }),
        QStringLiteral("Interface not supported"));
}

} // namespace

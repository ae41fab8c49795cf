// Lookup, creation, naming, typing and values of child elements.
#include "xmltesthelpers.h"

#include "xml/xmlnodecollection.h"

using namespace xmlbind;
using namespace xmltest;

namespace {

// An empty subclass that differs from TXMLNode and TXMLOtherTest in its dynamic type alone. The
// tests use dynamic_cast on a returned child to learn which registration picked its class.
class TXMLCnpjTest : public TXMLNode
{
};

class TXMLOtherTest : public TXMLNode
{
};

// Host used to check how registrations depend on namespaces. "Item" is registered for the
// namespace the host itself has, "ns1:Outros" for any namespace, so one ns3 host serves both
// tests.
class TXMLNsHostTest : public TXMLNode
{
protected:
    void AfterConstruction() override
    {
        RegisterChildNode<TXMLCnpjTest>(QStringLiteral("Item"));
        RegisterChildNodeAnyNamespace<TXMLOtherTest>(QStringLiteral("ns1:Outros"));
        TXMLNode::AfterConstruction();
    }
};

// Registers "CNPJ" (local name) under an unprefixed parent.
class TXMLHolderTest : public TXMLNode
{
public:
    using TXMLNode::GetChildNode;
    using TXMLNode::RegisterChildNode;

protected:
    // The registration is part of construction, so a TXMLHolderTest types its "CNPJ" children
    // without any call from the test.
    void AfterConstruction() override
    {
        RegisterChildNode<TXMLCnpjTest>(QStringLiteral("CNPJ"));
        TXMLNode::AfterConstruction();
    }
};

// Supplies each test with a new document whose root "Raiz" already carries three namespace
// declarations. Those are attributes of the root, so attribute counts, indexes and the expected
// start tag include them.
struct Fixture : ::testing::Test
{
    Ref<TXMLDocument> doc = NewXMLDocument();
    Ref<TXMLHolderTest> root;

    void SetUp() override
    {
        root = doc->GetDocBinding<TXMLHolderTest>(QStringLiteral("Raiz"));
        doc->SetEncoding(QStringLiteral("ISO-8859-1"));
        // Replaces the default options as a whole: doAttrNull, doAutoPrefix and doNamespaceDecl
        // are off from here on. Auto-create is what lets Nodes() append a missing child, and
        // auto-indent is what adds the whitespace nodes that many counts below include.
        doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
        // The order of these three calls fixes the attribute order: xmlns at index 0, xmlns:gen at
        // 1, xmlns:aux at 2. Expected texts and the index check on "xmlns:gen" rely on it.
        root->DeclareNamespace(QString(), QStringLiteral("http://example/doc"));
        root->DeclareNamespace(QStringLiteral("gen"), kGen);
        root->DeclareNamespace(QStringLiteral("aux"), kAux);
    }
};

using NodeRules = Fixture;

TEST_F(NodeRules, NewDocumentDefaults)
{
    auto fresh = NewXMLDocument();
    EXPECT_EQ(fresh->Options(), doNodeAutoCreate | doAttrNull | doAutoPrefix | doNamespaceDecl);
    EXPECT_EQ(fresh->Version(), QStringLiteral("1.0"));
    EXPECT_EQ(fresh->XML(), QStringList { QStringLiteral("<?xml version=\"1.0\"?>") });
    EXPECT_EQ(fresh->DocumentElement(), nullptr);
    // Standalone is set before the encoding on purpose for the check: the declaration must still
    // print encoding first, as the XML grammar demands, whatever the order of the calls.
    fresh->SetStandAlone(QStringLiteral("yes"));
    fresh->SetEncoding(QStringLiteral("ISO-8859-1"));
    EXPECT_EQ(fresh->XML().first(),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>"));
}

TEST_F(NodeRules, ReadingAbsentChildAppendsEmptyElementOnce)
{
    root->ChildNodes().Nodes(QStringLiteral("A"))->SetText(QStringLiteral("1"));
    auto b = root->ChildNodes().Nodes(QStringLiteral("B"));
    EXPECT_EQ(b->Text(), QString());
    EXPECT_EQ(root->ChildNodes().Nodes(QStringLiteral("B")), b); // same element, same object
    // With indentation the children are "\n", "  ", A, "\n", "  ", B, "\n": seven nodes with B at
    // index 5, so the last element sits at Count() - 2, just before the line break that precedes
    // the closing tag.
    EXPECT_EQ(root->ChildNodes().IndexOf(QStringLiteral("B")), root->ChildNodes().Count() - 2);
    // B was made by a lookup and read as empty, and prints with both tags. An element made by
    // AddChild and left without text prints as a single empty tag, as IndentationOfAppends shows.
    EXPECT_EQ(body(doc),
        QStringLiteral("<Raiz xmlns=\"http://example/doc\" xmlns:gen=\"%1\" xmlns:aux=\"%2\">\n"
                       "  <A>1</A>\n  <B></B>\n</Raiz>")
            .arg(kGen, kAux));
}

TEST_F(NodeRules, WritingTwiceKeepsOneElementWithSecondValue)
{
    // Looks the element up anew for each write, so the test covers the lookup as well as SetText.
    // A lookup that missed A would append another one.
    auto set = [&](const QString &v) { root->ChildNodes().Nodes(QStringLiteral("A"))->SetText(v); };
    set(QStringLiteral("first"));
    set(QStringLiteral("second"));
    set(QString());
    // A second A would bring its own indent and line break and raise the count to 7.
    EXPECT_EQ(root->ChildNodes().Count(), 4); // "\n", "  ", A, "\n": one element
    EXPECT_TRUE(body(doc).contains(QStringLiteral("\n  <A></A>\n")));
}

TEST_F(NodeRules, PrefixIsInheritedAndFoundByLocalName)
{
    auto cnpj = root->AddChild(QStringLiteral("gen:CNPJ"));
    EXPECT_EQ(cnpj->NamespaceURI(), kGen);
    // The bare name takes the prefix of its parent when the child is created, so "Numero" under
    // gen:CNPJ becomes gen:Numero. Both spellings must then reach the same object.
    auto numero = cnpj->ChildNodes().Nodes(QStringLiteral("Numero"));
    EXPECT_EQ(numero->NodeName(), QStringLiteral("gen:Numero"));
    EXPECT_EQ(numero->NamespaceURI(), kGen);
    EXPECT_EQ(cnpj->ChildNodes().Nodes(QStringLiteral("gen:Numero")), numero);
    EXPECT_EQ(cnpj->ChildNodes().Nodes(QStringLiteral("Numero")), numero);
    // A lookup "gen:Numero" does not find an "aux:Numero", nor names of another case.
    auto plain = root->AddChild(QStringLiteral("Plain"));
    auto auxNumero = plain->AddChild(QStringLiteral("aux:Numero"));
    // Auto-create is on, so this lookup appends a gen:Numero behind aux:Numero instead of failing.
    // From here on two children share the local name.
    EXPECT_NE(plain->ChildNodes().Nodes(QStringLiteral("gen:Numero")), auxNumero);
    // FindNode never creates: it gives null for a miss even with auto-create on, and it respects
    // case in names.
    EXPECT_EQ(plain->ChildNodes().FindNode(QStringLiteral("numero")), nullptr);
    // Two children now have this local name; the earlier one in document order is returned.
    EXPECT_EQ(plain->ChildNodes().FindNode(QStringLiteral("Numero")), auxNumero);
    // Under an unprefixed element a bare name stays bare.
    EXPECT_EQ(plain->AddChild(QStringLiteral("Numero"))->NodeName(), QStringLiteral("Numero"));
}

TEST_F(NodeRules, UndeclaredPrefixGivesNoNamespaceAndNamespacedParentsHideOtherNamespaces)
{
    // The prefix is looked up when the element is created. ns3 is not declared yet, so the element
    // keeps its prefixed name but has no namespace, and declaring ns3 afterwards does not change
    // how its children are matched below.
    auto early = root->AddChild(QStringLiteral("ns3:Bloco"));
    EXPECT_EQ(early->NodeName(), QStringLiteral("ns3:Bloco"));
    EXPECT_EQ(early->NamespaceURI(), QString());
    root->DeclareNamespace(QStringLiteral("ns3"), kNs3);
    root->DeclareNamespace(QStringLiteral("ns1"), kNs1);
    auto late = root->AddChild(QStringLiteral("ns3:Outro"));
    EXPECT_EQ(late->NamespaceURI(), kNs3);

    // Under the namespaced element an ns1 child is never found again: each write adds one.
    late->ChildNodes().Nodes(QStringLiteral("ns1:Valor"))->SetText(QStringLiteral("1"));
    late->ChildNodes().Nodes(QStringLiteral("ns1:Valor"))->SetText(QStringLiteral("2"));
    // This third lookup misses as well, so it returns a newly added empty element and not the one
    // holding "2". That makes three elements in total.
    EXPECT_EQ(late->ChildNodes().Nodes(QStringLiteral("ns1:Valor"))->Text(), QString());
    // Must be counted before the next block, which puts another ns1:Valor under early.
    EXPECT_EQ(body(doc).count(QStringLiteral("<ns1:Valor")), 3);
    // Under the element without namespace, names alone count.
    early->ChildNodes().Nodes(QStringLiteral("ns1:Valor"))->SetText(QStringLiteral("1"));
    early->ChildNodes().Nodes(QStringLiteral("ns1:Valor"))->SetText(QStringLiteral("2"));
    // Two line breaks, one indent and one element: the second write found the first element again.
    // Two elements would give 7 nodes.
    EXPECT_EQ(early->ChildNodes().Count(), 4);
}

TEST_F(NodeRules, NamespaceUrisCompareWithoutCase)
{
    auto a = root->AddChild(QStringLiteral("gen:A"));
    // x is undeclared at this point, so B gets no namespace. C is created after the declaration
    // and gets the upper-case form of kGen.
    auto b = a->AddChild(QStringLiteral("x:B"));
    a->DeclareNamespace(QStringLiteral("x"), kGen.toUpper());
    auto c = a->AddChild(QStringLiteral("x:C"));
    EXPECT_EQ(a->ChildNodes().FindNode(QStringLiteral("B")), nullptr); // no namespace: hidden
    // The bare name is searched in the parent's namespace, kGen. C is found although its URI is in
    // upper case; an exact comparison would hide it just like B.
    EXPECT_EQ(a->ChildNodes().FindNode(QStringLiteral("C")), c);
}

TEST_F(NodeRules, ErrorsOfLookupAndText)
{
    // Auto-create is left out here, which turns a missed lookup of a child or an attribute into an
    // error instead of a new empty node.
    doc->SetOptions(doNodeAutoIndent);
    EXPECT_EQ(errorOf([&] { root->ChildNodes().Nodes(QStringLiteral("Falta")); }),
        QStringLiteral("Node \"Falta\" not found"));
    EXPECT_EQ(errorOf([&] { root->AttributeText(QStringLiteral("Tipo")); }), QStringLiteral("Node \"Tipo\" not found"));
    doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    auto parent = root->AddChild(QStringLiteral("Pai"));
    parent->AddChild(QStringLiteral("Filho"));
    // Pai holds an element and indentation, so there is no single text to read or replace. SetText
    // refuses too, rather than dropping Filho.
    EXPECT_EQ(errorOf([&] { parent->Text(); }),
        QStringLiteral("Element \"Pai\" does not contain a single text node"));
    EXPECT_EQ(errorOf([&] { parent->SetText(QStringLiteral("x")); }),
        QStringLiteral("Element \"Pai\" does not contain a single text node"));
}

// One row of the conversion table. A null error means that the read must succeed and give value;
// otherwise value is ignored and the error text must match exactly.
struct IntegerCase
{
    const char *kind;
    const char *text;
    qint64 value;
    const char *error;
};

TEST_F(NodeRules, IntegerReads)
{
    // Three failures are told apart: empty text counts as Null, malformed text as an unconvertible
    // OleStr, and well-formed digits beyond the range as an overflow. The uint32 reads have no
    // overflow row, since they keep the low 32 bits: 4294967301 - 4294967296 = 5, and -1 becomes
    // 4294967295.
    const IntegerCase cases[] = {
        { "int32", "2021", 2021, nullptr },
        { "int32", "-5", -5, nullptr },
        { "int32", "2147483647", 2147483647, nullptr },
        { "int32", "-2147483648", -2147483648LL, nullptr },
        { "int32", "", 0, "Could not convert variant of type (Null) into type (Integer)" },
        { "int32", "12a", 0, "Could not convert variant of type (OleStr) into type (Integer)" },
        { "int32", " 12", 0, "Could not convert variant of type (OleStr) into type (Integer)" },
        { "int32", "1.5", 0, "Could not convert variant of type (OleStr) into type (Integer)" },
        { "int32", "-", 0, "Could not convert variant of type (OleStr) into type (Integer)" },
        { "int32", "4000000000", 0, "Overflow while converting variant of type (OleStr) into type (Integer)" },
        { "int32", "99999999999999999999", 0,
            "Overflow while converting variant of type (OleStr) into type (Integer)" },
        { "int64", "12000000000", 12000000000LL, nullptr },
        { "int64", "4000000000", 4000000000LL, nullptr },
        { "int64", "-9223372036854775808", std::numeric_limits<qint64>::min(), nullptr },
        { "int64", "", 0, "Could not convert variant of type (Null) into type (Int64)" },
        { "int64", "x", 0, "Could not convert variant of type (OleStr) into type (Int64)" },
        { "int64", "9223372036854775808", 0, "Overflow while converting variant of type (OleStr) into type (Int64)" },
        { "uint32", "4294967295", 4294967295LL, nullptr },
        { "uint32", "4294967296", 0, nullptr }, // low 32 bits
        { "uint32", "4294967301", 5, nullptr },
        { "uint32", "-1", 4294967295LL, nullptr },
        { "uint32", "", 0, "Could not convert variant of type (Null) into type (LongWord)" },
        { "uint32", "abc", 0, "Could not convert variant of type (OleStr) into type (LongWord)" },
    };
    for (const IntegerCase &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " \"" + c.text + "\"");
        // AddChild appends even when an N exists already, so each row works on an element of its
        // own.
        auto n = root->AddChild(QStringLiteral("N"));
        n->SetText(QString::fromLatin1(c.text));
        qint64 got = 0;
        const QString error = errorOf([&] {
            // Any kind other than "int32" and "int64" is read as uint32, so a misspelt kind in the
            // table would go there unnoticed.
            if (qstrcmp(c.kind, "int32") == 0)
                got = n->ReadInt32();
            else if (qstrcmp(c.kind, "int64") == 0)
                got = n->ReadInt64();
            else
                got = n->ReadUInt32();
        });
        EXPECT_EQ(error, c.error ? QString::fromLatin1(c.error) : QStringLiteral("no error"));
        // After an expected error got is still 0 and says nothing, so the value is compared for
        // successful reads alone.
        if (!c.error) {
            EXPECT_EQ(got, c.value);
        }
    }
}

TEST_F(NodeRules, IntegerWritesAreBareDecimals)
{
    auto n = root->AddChild(QStringLiteral("N"));
    n->WriteInt32(-5);
    EXPECT_EQ(n->Text(), QStringLiteral("-5"));
    n->WriteInt32(2021);
    EXPECT_EQ(n->Text(), QStringLiteral("2021"));
    // The largest unsigned value has all 32 bits set; formatting it through a signed 32-bit type
    // would print -1.
    n->WriteUInt32(4294967295u);
    EXPECT_EQ(n->Text(), QStringLiteral("4294967295"));
    n->WriteInt64(12000000000LL);
    EXPECT_EQ(n->Text(), QStringLiteral("12000000000"));
    n->WriteInt32(0);
    EXPECT_EQ(n->Text(), QStringLiteral("0"));
}

TEST_F(NodeRules, AttributesAreCreatedEmptyOnReadAndKeepInsertionOrder)
{
    auto n = root->AddChild(QStringLiteral("N"));
    // Reading the missing attribute creates it empty and so reserves the first place. B comes
    // second, and the later write to Tipo fills the existing slot, which gives Tipo="1" B="2".
    EXPECT_EQ(n->AttributeText(QStringLiteral("Tipo")), QString());
    EXPECT_TRUE(n->HasAttribute(QStringLiteral("Tipo")));
    n->SetAttribute(QStringLiteral("B"), QStringLiteral("2"));
    n->SetAttribute(QStringLiteral("Tipo"), QStringLiteral("1"));
    EXPECT_EQ(n->AttributeNodes().Count(), 2);
    EXPECT_EQ(n->AttributeNodes().NodeName(0), QStringLiteral("Tipo"));
    EXPECT_TRUE(body(doc).contains(QStringLiteral("<N Tipo=\"1\" B=\"2\"/>")));
    // Re-declaring a prefix changes the value in place.
    root->DeclareNamespace(QStringLiteral("gen"), QStringLiteral("urn:other"));
    // Removing and re-adding the declaration would move it behind xmlns:aux, to index 2.
    EXPECT_EQ(root->AttributeNodes().IndexOf(QStringLiteral("xmlns:gen")), 1);
}

TEST_F(NodeRules, ClassChoiceByRegistration)
{
    // "CNPJ" registered under an unprefixed parent types a child created as "gen:CNPJ".
    auto typed = root->GetChildNode<TXMLCnpjTest>(QStringLiteral("gen:CNPJ"));
    EXPECT_EQ(typed->NamespaceURI(), kGen);
    EXPECT_EQ(root->GetChildNode<TXMLCnpjTest>(QStringLiteral("CNPJ")), typed);
    // An unregistered child is a plain node: a typed read of it is an interface error.
    EXPECT_EQ(errorOf([&] { root->GetChildNode<TXMLCnpjTest>(QStringLiteral("CPF")); }),
        QStringLiteral("Interface not supported"));
    // Re-registering replaces the class and re-wraps existing children on next use.
    root->RegisterChildNode<TXMLOtherTest>(QStringLiteral("CNPJ"));
    // The element is unchanged but gets a new wrapper object of the new class. typed and again are
    // now two objects over one element, which is why an attribute set through one is read through
    // the other.
    auto again = root->ChildNodes().Nodes(QStringLiteral("gen:CNPJ"));
    EXPECT_NE(dynamic_cast<TXMLOtherTest *>(again.get()), nullptr);
    EXPECT_EQ(again->NodeName(), typed->NodeName()); // the old object still works on the same element
    typed->SetAttribute(QStringLiteral("Tipo"), QStringLiteral("1"));
    EXPECT_EQ(again->AttributeText(QStringLiteral("Tipo")), QStringLiteral("1"));
}

TEST_F(NodeRules, RegistrationTakesTheRegisteringElementsNamespace)
{
    root->DeclareNamespace(QStringLiteral("ns3"), kNs3);
    root->DeclareNamespace(QStringLiteral("ns1"), kNs1);
    // Both the ns3 declaration and this registration must come before the host is created: the
    // first gives it its namespace, the second makes it a TXMLNsHostTest that registers its own
    // children.
    root->RegisterChildNode<TXMLNsHostTest>(QStringLiteral("Host"));
    auto host = root->GetChildNode<TXMLNsHostTest>(QStringLiteral("ns3:Host"));
    ASSERT_EQ(host->NamespaceURI(), kNs3);
    // Registered while the host was in ns3: an "Item" in ns1 is not matched, one in ns3 is.
    EXPECT_EQ(dynamic_cast<TXMLCnpjTest *>(host->AddChild(QStringLiteral("ns1:Item")).get()), nullptr);
    // The bare name inherits the host's prefix and with it the namespace that the registration
    // asks for.
    auto bare = host->AddChild(QStringLiteral("Item"));
    EXPECT_EQ(bare->NodeName(), QStringLiteral("ns3:Item"));
    EXPECT_NE(dynamic_cast<TXMLCnpjTest *>(bare.get()), nullptr);
}

TEST_F(NodeRules, AnyNamespaceRegistrationTypesAChildOfAnotherPrefix)
{
    root->DeclareNamespace(QStringLiteral("ns3"), kNs3);
    root->DeclareNamespace(QStringLiteral("ns1"), kNs1);
    root->RegisterChildNode<TXMLNsHostTest>(QStringLiteral("Host"));
    auto host = root->GetChildNode<TXMLNsHostTest>(QStringLiteral("ns3:Host"));
    // "ns1:Outros" registered in any namespace by an ns3 host types the ns1 child of that name...
    auto outros = host->AddChild(QStringLiteral("ns1:Outros"));
    // Asserted first, because the cast below proves something about foreign namespaces only if the
    // child really is in ns1 while its host is in ns3.
    ASSERT_EQ(outros->NamespaceURI(), kNs1);
    EXPECT_NE(dynamic_cast<TXMLOtherTest *>(outros.get()), nullptr);
    // ...but not a bare "Outros", which becomes ns3:Outros.
    EXPECT_EQ(dynamic_cast<TXMLOtherTest *>(host->AddChild(QStringLiteral("Outros")).get()), nullptr);
}

TEST_F(NodeRules, PlacementCountsEveryChildNode)
{
    auto a = root->AddChild(QStringLiteral("A")); // "\n", "  ", A, "\n"
    EXPECT_EQ(root->ChildNodes().Count(), 4);
    // Positions count whitespace nodes too. Index 2 is A, so the result is "\n", "  ", B, "\n  ",
    // A, "\n", and A has moved to index 4, where C goes next.
    auto b = root->AddChild(QStringLiteral("B"), 2); // before A, followed by "\n  "
    EXPECT_EQ(root->ChildNodes().IndexOf(b), 2);
    EXPECT_EQ(root->ChildNodes().Get(3)->Text(), QStringLiteral("\n  "));
    auto c = root->AddChild(QStringLiteral("C"), 4); // before A, followed by "\n  " again
    EXPECT_EQ(root->ChildNodes().IndexOf(c), 4);
    // Eight nodes by now, so 9 is the first position past the end. The count is taken before the
    // two failing calls.
    const int count = root->ChildNodes().Count();
    EXPECT_EQ(errorOf([&] { root->AddChild(QStringLiteral("X"), count + 1); }),
        QStringLiteral("List index out of bounds (%1)").arg(count + 1));
    EXPECT_EQ(errorOf([&] { root->AddChild(QStringLiteral("X"), -2); }), QStringLiteral("List index out of bounds (-2)"));
    // A position equal to Count() is valid and puts D at index 8 exactly, with no indent node
    // before it. It also shows that the two refused calls left no nodes behind.
    auto d = root->AddChild(QStringLiteral("D"), root->ChildNodes().Count());
    EXPECT_EQ(root->ChildNodes().IndexOf(d), count);
    (void)a;
}

TEST_F(NodeRules, IndentationOfAppends)
{
    auto a = root->AddChild(QStringLiteral("A"));
    a->AddChild(QStringLiteral("A1"))->SetText(QStringLiteral("x"));
    a->AddChild(QStringLiteral("A2"))->AddChild(QStringLiteral("A21"));
    root->AddChild(QStringLiteral("B"));
    // Skips the first line, the root's start tag with its namespace declarations. Each level adds
    // two spaces, and an element holding just text stays on one line.
    EXPECT_EQ(body(doc).section(QLatin1Char('\n'), 1),
        QStringLiteral("  <A>\n"
                       "    <A1>x</A1>\n"
                       "    <A2>\n"
                       "      <A21/>\n"
                       "    </A2>\n"
                       "  </A>\n"
                       "  <B/>\n"
                       "</Raiz>"));
}

TEST_F(NodeRules, NoIndentationWithoutTheOption)
{
    doc->SetOptions(doNodeAutoCreate);
    root->AddChild(QStringLiteral("A"))->AddChild(QStringLiteral("B"));
    // The leading ">" ends the root's start tag, so the match also proves that no whitespace
    // precedes A.
    EXPECT_TRUE(body(doc).endsWith(QStringLiteral("><A><B/></A></Raiz>")));
}

TEST_F(NodeRules, HandlesKeepTheDocumentAlive)
{
    // A weak reference watches the document without keeping it alive.
    std::weak_ptr<TXMLDocument> watch = doc;
    auto child = root->AddChild(QStringLiteral("A"));
    doc.reset();
    // The fixture's own root handle must go as well, so that child is the last handle left.
    root.reset();
    ASSERT_FALSE(watch.expired());
    child->SetText(QStringLiteral("still here"));
    EXPECT_EQ(child->OwnerDocument()->DocumentElement()->ChildNodes().Nodes(QStringLiteral("A"))->Text(),
        QStringLiteral("still here"));
    EXPECT_EQ(child->ParentNode()->NodeName(), QStringLiteral("Raiz"));
    child.reset();
    // With the last handle gone the document must be freed. Strong references in a circle between
    // document and nodes would keep it alive and fail here.
    EXPECT_TRUE(watch.expired());
}

} // namespace

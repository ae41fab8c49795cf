// A generated procurement-like unit end to end, and the generator's own checks on bad tables.
#include "xmltesthelpers.h"

#include "xmlbinding/procurement.h"
#include "xmlbinding/twin_a.h"
#include "xmlbinding/twin_b.h"

#include <QProcess>
#include <QTemporaryDir>

#include <type_traits>

using namespace xmlbind;
using namespace xmltest;
using namespace TestLicitacao;

namespace {

struct Procurement : ::testing::Test
{
    Ref<TXMLDocument> doc = NewXMLDocument();
    Ref<TXMLLicitacao> root;

    void SetUp() override
    {
        doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
        root = doc->GetDocBinding<TXMLLicitacao>(QStringLiteral("ns3:Licitacao"));
        root->DeclareNamespace(QString(), kNs3 + QLatin1Char(' '));
        root->DeclareNamespace(QStringLiteral("ns1"), kNs1);
        root->DeclareNamespace(QStringLiteral("ns2"), kGen);
        root->DeclareNamespace(QStringLiteral("ns3"), kNs3);
    }
};

TEST_F(Procurement, NewRecordReadAtOnce)
{
    auto r = root->Get_RegistroPrecosNao1()->Add();
    EXPECT_EQ(errorOf([&] { r->Get_CodigoLicitacao(); }),
        QStringLiteral("Could not convert variant of type (Null) into type (Int64)"));
    EXPECT_EQ(r->Get_DescricaoObjeto(), QString());
    // Both reads left their empty element behind.
    EXPECT_TRUE(body(doc).contains(
        QStringLiteral("<ns3:CodigoLicitacao></ns3:CodigoLicitacao>\n    <ns3:DescricaoObjeto></ns3:DescricaoObjeto>")));
    r->Set_DescricaoObjeto(QString());
    EXPECT_EQ(errorOf([&] { r->ChildNodes().Nodes(QStringLiteral("ns3:DescricaoObjeto"))->ReadInt32(); }),
        QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
}

TEST_F(Procurement, IntegerKindsOfTheRecord)
{
    auto r = root->Get_RegistroPrecosNao1()->Add();
    r->Set_CodigoLicitacao(12000000000LL);
    EXPECT_EQ(r->ChildNodes().Nodes(QStringLiteral("ns3:CodigoLicitacao"))->Text(), QStringLiteral("12000000000"));
    EXPECT_EQ(r->Get_CodigoLicitacao(), 12000000000LL);
    r->Set_AnoLicitacao(-5);
    EXPECT_EQ(r->ChildNodes().Nodes(QStringLiteral("ns3:AnoLicitacao"))->Text(), QStringLiteral("-5"));
    r->ChildNodes().Nodes(QStringLiteral("ns3:AnoLicitacao"))->SetText(QStringLiteral("4000000000"));
    EXPECT_EQ(errorOf([&] { r->Get_AnoLicitacao(); }),
        QStringLiteral("Overflow while converting variant of type (OleStr) into type (Integer)"));
    r->ChildNodes().Nodes(QStringLiteral("ns3:CodigoLicitacao"))->SetText(QStringLiteral("4000000000"));
    EXPECT_EQ(r->Get_CodigoLicitacao(), 4000000000LL);
    r->ChildNodes().Nodes(QStringLiteral("ns3:AnoLicitacao"))->SetText(QStringLiteral("2022a"));
    EXPECT_EQ(errorOf([&] { r->Get_AnoLicitacao(); }),
        QStringLiteral("Could not convert variant of type (OleStr) into type (Integer)"));
}

TEST_F(Procurement, RecordCollection)
{
    auto list = root->Get_RegistroPrecosNao1();
    root->Get_Descritor();
    EXPECT_EQ(list->Count(), 0);
    auto first = list->Add();
    auto second = list->Add();
    list->Add();
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Get_Item(0), first);
    EXPECT_EQ(errorOf([&] { list->Get_Item(3); }), QStringLiteral("List index out of bounds (3)"));
    // Created by a collection made before the declarations: no namespace.
    EXPECT_EQ(first->NamespaceURI(), QString());
    EXPECT_EQ(first->NodeName(), QStringLiteral("ns3:RegistroPrecosNao1"));
    list->Delete(0);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Get_Item(0), second);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(body(doc).contains(QStringLiteral("RegistroPrecosNao1")));
    EXPECT_TRUE(body(doc).contains(QStringLiteral("ns3:Descritor")));
}

TEST_F(Procurement, ChildrenAreFoundAgainUnlessTheirParentHasAnotherNamespace)
{
    EXPECT_EQ(root->Get_Descritor(), root->Get_Descritor());
    auto r = root->Get_RegistroPrecosNao1()->Add();
    auto funds = r->Get_ExistenciaRecursosSim();
    EXPECT_EQ(r->Get_ExistenciaRecursosSim(), funds);
    EXPECT_EQ(funds->NamespaceURI(), kNs3);
    // The bare name takes the record's prefix and is found again by its local name.
    auto judgement = r->Get_JulgamentoSemInversao();
    EXPECT_EQ(judgement->NodeName(), QStringLiteral("ns3:JulgamentoSemInversao"));
    EXPECT_EQ(r->Get_JulgamentoSemInversao(), judgement);
    // Items of an ns3 host get the ns3 namespace.
    EXPECT_EQ(funds->Get_Contrato()->Add()->NamespaceURI(), kNs3);
    // An ns1 child of the ns3 element: a second write adds a second element, a read a third.
    funds->Set_Descricao(QStringLiteral("a"));
    funds->Set_Descricao(QStringLiteral("b"));
    EXPECT_EQ(funds->Get_Descricao(), QString());
    EXPECT_EQ(body(doc).count(QStringLiteral("<ns1:Descricao")), 3);
    // Under the record (no namespace) names alone count: one element.
    r->Set_Adjudicacao_Dt(QStringLiteral("1"));
    r->Set_Adjudicacao_Dt(QStringLiteral("2"));
    EXPECT_EQ(body(doc).count(QStringLiteral("<ns3:Adjudicacao-Dt>")), 1);
    // A prefixed descriptor made after the declarations hides its ns2 children the same way.
    auto descriptor = interfaceCast<TXMLDescritor_t_gen>(root->AddChild(QStringLiteral("ns3:Descritor")));
    descriptor->Set_Entidade(1);
    descriptor->Set_Entidade(2);
    EXPECT_EQ(descriptor->ChildNodes().Count(), 7); // two ns2:Entidade and their whitespace
}

// An ns1 child of an element with the ns3 URI gets its class only from a registration in any namespace.
TEST_F(Procurement, RegistrationInAnyNamespaceTypesAChildOfAnotherPrefix)
{
    auto funds = root->Get_RegistroPrecosNao1()->Add()->Get_ExistenciaRecursosSim();
    EXPECT_EQ(funds->Get_Convenio()->NamespaceURI(), kNs1);
    EXPECT_EQ(errorOf([&] { funds->Get_Financiamento(); }), QStringLiteral("Interface not supported"));
    // The bare name, in the parent's namespace, is typed as well.
    EXPECT_NO_THROW(interfaceCast<TXMLContrato_t>(funds->AddChild(QStringLiteral("Convenio"))));
}

// Runs the generator on a table written to a temporary folder; returns its exit code and message.
std::pair<int, QString> generate(const QString &table)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("t.tbl")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(table.toUtf8());
    f.close();
    QProcess p;
    p.start(QStringLiteral(TRESKA_XMLBINDGEN), { QStringLiteral("--out"), dir.filePath(QStringLiteral("out")), f.fileName() });
    p.waitForFinished();
    return { p.exitCode(), QString::fromUtf8(p.readAllStandardError()).trimmed() };
}

TEST(Generator, RejectsFaultyTables)
{
    const struct
    {
        const char *table;
        const char *message;
    } cases[] = {
        { "class TXMLA\n", "t.tbl:1: the table must start with: unit <name>" },
        { "unit U\n  text A\n", "t.tbl:2: a row must follow a class line" },
        { "unit U\nclass TXMLA\n  node B TXMLNada\n", "t.tbl:3: unknown class TXMLNada" },
        { "unit U\nclass TXMLA\n  text ns1:B\n  int32 ns3:B\n", "t.tbl:4: accessor Get_B appears twice in TXMLA; name one with as=" },
        { "unit U\nclass TXMLA : TXMLZ\n", "t.tbl:2: base class TXMLZ is no element class of unit U" },
        { "unit U\nclass TXMLA\nclass TXMLA\n", "t.tbl:3: class TXMLA is defined twice in unit U" },
        { "unit U\nclass TXMLA\n  list B TXMLBList TXMLA\n  values C TXMLBList int32\n",
            "t.tbl:4: list class TXMLBList is already defined with other items" },
        { "unit U\nclass TXMLA\n  values C TXMLCList float\n", "t.tbl:3: values items are text, int32, uint32 or int64" },
        { "unit U\nclass TXMLA\n  text\n", "t.tbl:3: wrong number of arguments for text" },
        { "unit U\nclass TXMLA\n  texto B\n", "t.tbl:3: unknown keyword: texto" },
        { "unit U\nuse nada.tbl\n", "t.tbl:2: used table not found: nada.tbl" },
        { "unit U\nclass TXMLA\n  text B anyns\n", "t.tbl:3: anyns applies to node rows" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const auto [code, message] = generate(QString::fromLatin1(c.table));
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(message.endsWith(QLatin1String(c.message))) << message.toStdString();
    }
    EXPECT_EQ(generate(QStringLiteral("unit U\nclass TXMLA\n  text ns3:Data-Entrega  # comment\n")).first, 0);
}

} // namespace

// One fragment gives each including unit its own copy of the twin classes.
TEST(GeneratedTwins, EachUnitHasItsOwnCopy)
{
    static_assert(!std::is_same_v<TwinA::TXMLLote_t, TwinB::TXMLLote_t>);
    auto build = [](auto root) {
        auto lote = root->Get_Lote();
        lote->Set_Descricao(QStringLiteral("Lote 1"));
        lote->Get_Item()->Add()->Set_Numero(7);
        return lote->Get_Item()->Get_Item(0)->Get_Numero();
    };
    auto a = NewXMLDocument();
    a->SetOptions(doNodeAutoCreate);
    EXPECT_EQ(build(a->GetDocBinding<TwinA::TXMLRaiz_t>(QStringLiteral("Raiz"))), 7);
    auto b = NewXMLDocument();
    b->SetOptions(doNodeAutoCreate);
    auto rootB = b->GetDocBinding<TwinB::TXMLRaiz_t>(QStringLiteral("Raiz"));
    EXPECT_EQ(build(rootB), 7);
    rootB->Set_Observacao(QStringLiteral("x"));
    EXPECT_TRUE(a->XML().join(QLatin1Char('\n')).contains(QStringLiteral("<Numero>7</Numero>")));
}

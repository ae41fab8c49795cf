// The differences between the units' copies of the generic and auxiliary types.
#include "xmltesthelpers.h"

#include "xmlbinding/registers.h"
#include "xmlbinding/treska_cadastro_parcelamentos_rpps_2021_a_generic.h"
#include "xmlbinding/treska_cadastroscontabeis_2014_a_generic.h"
#include "xmlbinding/treska_contascorrentes_2021_a_generic.h"
#include "xmlbinding/treska_drei_2020_a_generic.h"
#include "xmlbinding/ucadastroscontabeis_generic.h"
#include "xmlbinding/ucontascontabeis_generic.h"

#include <type_traits>

using namespace xmlbind;
using namespace xmltest;

namespace CC = TRESKA_CONTASCORRENTES_2021_A;
namespace Gen = TRESKA_CADASTROSCONTABEIS_2014_A;
namespace Resend = UCadastrosContabeis;

namespace {

// A generic type bound as the root of a document that declares gen and aux.
template <class T>
Ref<T> bound(Ref<TXMLDocument> &doc, const QString &rootName = QStringLiteral("Raiz"))
{
    // The document goes out through the parameter so the caller can serialise it later. A document
    // already held there is replaced.
    doc = NewXMLDocument();
    auto root = doc->GetDocBinding<T>(rootName);
    doc->SetOptions(doNodeAutoCreate | doNodeAutoIndent);
    // Both prefixes are declared before the test touches a child, so gen: and aux: names can be
    // resolved when the first one is created.
    root->DeclareNamespace(QStringLiteral("gen"), kGen);
    root->DeclareNamespace(QStringLiteral("aux"), kAux);
    return root;
}

// Only asks whether the call would compile; t is never created. A type without the month gives
// false instead of a build error, so its absence can be asserted.
template <class T>
concept HasMesExercicio = requires(T t) { t.Get_MesExercicio(); };

TEST(GenericTypes, YearIsIntegerInOneUnitAndTextInAnother)
{
    Ref<TXMLDocument> a, b;
    auto gen = bound<Gen::TXMLDescritor_t_gen>(a);
    auto resend = bound<Resend::TXMLDescritor_t>(b);
    gen->Set_AnoExercicio(2021);
    resend->Set_AnoExercicio(QStringLiteral("2021"));
    // The number 2021 and the text 2021 leave the same XML; the units differ only in the
    // accessor's type, which the document cannot show.
    EXPECT_EQ(body(a), body(b));
    // decltype does not run the accessor, so these checks read nothing and create no element in
    // spite of auto-create.
    static_assert(std::is_same_v<decltype(gen->Get_AnoExercicio()), qint32>);
    static_assert(std::is_same_v<decltype(resend->Get_AnoExercicio()), QString>);
    static_assert(std::is_same_v<decltype(CC::TXMLCCDescritor_t_gen().Get_AnoExercicio()), QString>);
    EXPECT_EQ(gen->Get_AnoExercicio(), 2021);
    EXPECT_EQ(resend->Get_AnoExercicio(), QStringLiteral("2021"));
}

TEST(GenericTypes, DescriptorVariantsAddTheMonthAfterTheBase)
{
    static_assert(std::is_base_of_v<CC::TXMLCCDescritor_t_gen, CC::TXMLCCDescritorContabil_t_gen>);
    static_assert(std::is_base_of_v<TRESKA_DREI_2020_A::TXMLDescritor_t_gen,
        TRESKA_DREI_2020_A::TXMLDescritorTrimestre_t_gen>);
    static_assert(std::is_base_of_v<TXMLNode, UContasContabeis::TXMLDescritorContabil_t>);
    static_assert(HasMesExercicio<UContasContabeis::TXMLDescritorContabil_t>);
    static_assert(!HasMesExercicio<Gen::TXMLDescritor_t_gen>);
    static_assert(!HasMesExercicio<TRESKA_CADASTRO_PARCELAMENTOS_RPPS_2021_A::TXMLDescritor_t_gen>);

    Ref<TXMLDocument> doc;
    auto d = bound<CC::TXMLCCDescritorContabil_t_gen>(doc, QStringLiteral("Descritor"));
    // Writing the month first puts it first in the document: elements follow the order in which
    // they are first written, not that of the class and its base.
    d->Set_MesExercicio(2);
    d->Set_AnoExercicio(QStringLiteral("2021"));
    d->Set_TipoDocumento(QStringLiteral("DMM"));
    d->Set_Entidade(1);
    d->Set_Municipio(QStringLiteral("3550"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-03-01"));
    // Two whitespace nodes precede each element and one closes the list: 6 x 3 + 1 = 19, which
    // puts the first element at index 2.
    EXPECT_EQ(d->ChildNodes().Count(), 19); // six elements and their whitespace, in the order first touched
    EXPECT_EQ(d->ChildNodes().Get(2)->NodeName(), QStringLiteral("gen:MesExercicio"));
    // bound stores a new document in doc, so checks on d's document through doc have to come
    // before this line. The number was never written, and its null does not convert.
    EXPECT_EQ(errorOf([&] { bound<Gen::TXMLDescritor_t_gen>(doc)->Get_Entidade(); }),
        QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
}

TEST(GenericTypes, BareNumberOfTheCurrentAccountCopyTakesTheGenPrefix)
{
    Ref<TXMLDocument> doc;
    auto id = bound<CC::TXMLIdentificacao_t_gen>(doc, QStringLiteral("Credor"));
    auto cnpj = id->Get_CNPJ(); // registered as "CNPJ", created as "gen:CNPJ"
    EXPECT_EQ(cnpj->NodeName(), QStringLiteral("gen:CNPJ"));
    cnpj->Set_Numero(QStringLiteral("123"));
    cnpj->Set_Tipo(QStringLiteral("1"));
    // This copy uses the bare name, but the element is created under a gen: parent and takes its
    // prefix; searching with the prefix shows the real name.
    EXPECT_EQ(cnpj->ChildNodes().FindNode(QStringLiteral("gen:Numero"))->Text(), QStringLiteral("123"));
    EXPECT_EQ(cnpj->Get_Numero(), QStringLiteral("123"));
    EXPECT_EQ(id->Get_CNPJ(), cnpj);

    // The same shape as the generation binding, whose copy names "gen:Numero" itself.
    Ref<TXMLDocument> other;
    auto genId = bound<Gen::TXMLIdentificacao_t_gen>(other, QStringLiteral("Credor"));
    // Both calls of Get_CNPJ have to reach the same element; a second CNPJ would make the two
    // documents differ. Numero is written before Tipo on both sides, so the order agrees as well.
    genId->Get_CNPJ()->Set_Numero(QStringLiteral("123"));
    genId->Get_CNPJ()->Set_Tipo(QStringLiteral("1"));
    EXPECT_EQ(body(doc), body(other));
}

TEST(GenericTypes, PrefixedRegistrationsAndTwoAlternativesSideBySide)
{
    Ref<TXMLDocument> doc;
    auto id = bound<Resend::TXMLIdentificacaoCadastral_t>(doc, QStringLiteral("Identificacao"));
    // Reading is enough to create the element, which is why it stands before gen:CPF in the names
    // below.
    auto inscricao = id->Get_InscricaoGenerica();
    EXPECT_EQ(inscricao->NodeName(), QStringLiteral("gen:InscricaoGenerica"));
    static_assert(std::is_same_v<decltype(inscricao), Ref<Resend::TXMLInscricaoGenericaDoc_t>>);
    // The binding does not choose between the alternatives: using CPF leaves the inscription in
    // place.
    id->Get_CPF()->Set_Numero(QStringLiteral("1"));
    QStringList names;
    for (int i = 0; i < id->ChildNodes().Count(); ++i)
        if (id->ChildNodes().Get(i)->NodeType() == TNodeType::ntElement)
            names << id->ChildNodes().Get(i)->NodeName();
    EXPECT_EQ(names, (QStringList { "gen:InscricaoGenerica", "gen:CPF" }));
    // The individual identification has no generic inscription at all.
    Ref<TXMLDocument> other;
    auto individual = bound<Gen::TXMLIdentificacaoIndividual_t_gen>(other);
    EXPECT_EQ(individual->Get_IdentificacaoEspecial()->NodeName(), QStringLiteral("gen:IdentificacaoEspecial"));
}

TEST(GenericTypes, TelephoneAndAccountPrefixesDifferBetweenBindings)
{
    Ref<TXMLDocument> a, b;
    auto genPhone = bound<Gen::TXMLTelefone_t_gen>(a, QStringLiteral("Telefone"));
    auto resendPhone = bound<Resend::TXMLTelefone_t>(b, QStringLiteral("Telefone"));
    genPhone->Set_DDD(QStringLiteral("11"));
    genPhone->Set_Numero(QStringLiteral("5555"));
    resendPhone->Set_DDD(QStringLiteral("11"));
    resendPhone->Set_Numero(QStringLiteral("5555"));
    // Both roots are an unprefixed Telefone, so a bare DDD stays bare; the gen: in the second
    // document comes from that unit's own names.
    EXPECT_TRUE(body(a).contains(QStringLiteral("<DDD>11</DDD>\n  <Numero>5555</Numero>")));
    EXPECT_TRUE(body(b).contains(QStringLiteral("<gen:DDD>11</gen:DDD>\n  <gen:Numero>5555</gen:Numero>")));
}

TEST(GenericTypes, AccountListCountsOnlyTheCreditorsOwnAccounts)
{
    Ref<TXMLDocument> doc;
    auto creditor = bound<Gen::TXMLCredorTeste_t>(doc, QStringLiteral("Credor"));
    auto accounts = creditor->Get_ContaCorrente();
    static_assert(std::is_base_of_v<TXMLNodeCollection, Gen::TXMLContaCorrenteBancaria_t_genList>);
    auto first = accounts->Add();
    first->Set_ContaCorrente(QStringLiteral("123")); // the inner text child is never an account
    accounts->Add()->Set_ContaCorrente(QStringLiteral("456"));
    EXPECT_EQ(accounts->Count(), 2);
    EXPECT_EQ(accounts->Get_Item(0), first);
    EXPECT_EQ(accounts->Get_Item(1)->Get_ContaCorrente(), QStringLiteral("456"));
}

TEST(GenericTypes, LegislationKindIsANumberInTheRegistersAndTextInTheCurrentAccounts)
{
    Ref<TXMLDocument> a, b, c;
    // The returned root handle is a temporary and may go at once: the document held in a keeps the
    // element, and body reads it from there.
    bound<Gen::TXMLLegislacao_t_aux>(a, QStringLiteral("Legislacao"))->Set_Tipo(3);
    bound<Resend::TXMLLegislacao_t>(b, QStringLiteral("Legislacao"))->Set_Tipo(3);
    bound<CC::TXMLCCLegislacaoMunicipal_t_aux>(c, QStringLiteral("Ato"))->Set_Tipo(QStringLiteral("LEI"));
    EXPECT_TRUE(body(a).contains(QStringLiteral("Tipo=\"3\"")));
    EXPECT_TRUE(body(b).contains(QStringLiteral("Tipo=\"3\"")));
    EXPECT_TRUE(body(c).contains(QStringLiteral("Tipo=\"LEI\"")));
    // An attribute read before any write is created empty; as a number it fails.
    Ref<TXMLDocument> d;
    auto fresh = bound<Gen::TXMLLegislacao_t_aux>(d, QStringLiteral("Legislacao"));
    // The attribute is created before its value is converted, so the error does not undo it and
    // the check after this one still finds Tipo.
    EXPECT_EQ(errorOf([&] { fresh->Get_Tipo(); }),
        QStringLiteral("Could not convert variant of type (Null) into type (Integer)"));
    EXPECT_TRUE(fresh->HasAttribute(QStringLiteral("Tipo")));
}

TEST(GenericTypes, NumberAndYearKinds)
{
    // The accessors appear only inside decltype, so none of them runs and a changed type stops the
    // build. SUCCEED merely gives the test something to report at run time.
    static_assert(std::is_same_v<decltype(Gen::TXMLNumeroEmpenho_t_gen().Get_Ano()), qint32>);
    static_assert(std::is_same_v<decltype(Resend::TXMLNumeroContrato_t().Get_Ano()), QString>);
    static_assert(std::is_same_v<decltype(CC::TXMLCCNumeroConvenio_t_gen().Get_Ano()), QString>);
    static_assert(std::is_same_v<decltype(CC::TXMLCCEntidadeOrcamentaria_t_gen().Get_UE()), qint32>);
    SUCCEED();
}

} // namespace

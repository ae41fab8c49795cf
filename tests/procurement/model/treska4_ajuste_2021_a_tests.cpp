// The contract document: golden text, the 64-bit codes, the two signer lists, the descriptor held
// bare and the prefixed registration of the other economic classification.
#include "contractdocument.h"

#include "xmlbinding/treska4_ajuste_2021_a.h"

#include <type_traits>

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_AJUSTE_2021_A;

namespace {

// Each test hands this layout to newDocument to get an empty typed root. Its own() is the
// namespace that the root's ns3 elements are checked against further down.
const Layout kAjuste { QStringLiteral("ns3:Ajuste"), QStringLiteral("ajuste"),
    QStringLiteral("TRESKA4_AJUSTE_2022_A"), Rooted::InNs3 };

// A template so that one helper fills whichever signer list the caller passes; it needs only an
// Add() whose result has these five setters. The list decides the element name, so passing the
// wrong one still compiles and shows up only in the golden text.
template <class List>
void addSigner(const Ref<List> &list, const char *cpf, const char *nome, const char *assinou)
{
    // Add() creates the element in the document at once, so the setters fill a node that is
    // already in place.
    auto t = list->Add();
    t->Set_CPF(QString::fromLatin1(cpf));
    // Names carry accents and are decoded as UTF-8: the é of "José" is two bytes, which fromLatin1
    // would turn into two characters. The other arguments are plain ASCII digits and letters,
    // where both decoders agree.
    t->Set_Nome(QString::fromUtf8(nome));
    t->Set_EmailProfissional(QStringLiteral("contato@prefeitura.sp.gov.br"));
    t->Set_EmailPessoal(QStringLiteral("pessoal@example.com"));
    t->Set_AssinouContrato(QString::fromLatin1(assinou));
}

// Elements in table order; the yes and no sides of each pair spread over the two contracts and
// the two records. Children of another namespace than their ns3 parent are touched once.
Ref<TXMLAjuste> contractDocument()
{
    // The result goes to the golden comparison, so a setter call added, dropped or moved below can
    // change the expected text. Other tests also read records and contracts by position, which
    // makes the order of the Add() calls matter too.
    auto root = newDocument<TXMLAjuste>(kAjuste);
    root->Get_Descritor()->Set_AnoExercicio(2022);
    root->Get_Descritor()->Set_TipoDocumento(QStringLiteral("AJUSTE"));
    root->Get_Descritor()->Set_Entidade(2);
    root->Get_Descritor()->Set_Municipio(QStringLiteral("6291"));
    root->Get_Descritor()->Set_DataCriacaoXML(QStringLiteral("2022-05-10"));

    auto own = root->Get_ArrayAjuste()->Add();
    own->Set_LicitacaoProprioOrgaoSim(QStringLiteral("S"));
    // Above 2147483647, the largest signed 32-bit value, so a 32-bit read could not return it. The
    // contract codes go past the unsigned range as well: 5000000000 cut to 32 bits would come back
    // as 705032704.
    own->Set_CodigoLicitacao(3000000001LL);

    auto c1 = own->Get_Contrato()->Add();
    c1->Set_CodigoAjuste(5000000000LL);
    // Added as 3 and then 1, out of numeric order on purpose of position: the read-back test
    // expects 3 at index 0, so the list must keep insertion order and not sort.
    c1->Get_NumeroLotes()->Add(3);
    c1->Get_NumeroLotes()->Add(1);
    c1->Set_NumContrato(QStringLiteral("12/2022"));
    c1->Set_AnoContrato(2022);
    // Amounts are passed as text with a point and two decimals, so no floating-point formatting
    // comes between this value and the golden file.
    c1->Set_ValorContrato(QStringLiteral("150000.00"));
    c1->Set_ObjetoContrato(QStringLiteral("Aquisição de material de escritório"));
    c1->Set_Quantidade(QStringLiteral("1"));
    c1->Set_UnidadeMedida(QStringLiteral("UN"));
    c1->Set_CNPJ(QStringLiteral("12345678000199"));
    c1->Set_NomeRazaoSocial(QStringLiteral("Papelaria São Bento Ltda"));
    c1->Set_ClausulasFinanceira(QStringLiteral("S"));
    // First way to classify: type 1 with the code directly on the classification. The second
    // contract uses type 2, whose code and description sit in a child element.
    auto coded = c1->Get_ClassificacaoEconomica();
    coded->Set_TipoClassificacaoEconomica(1);
    coded->Set_CodigoClassificacaoEconomica(QStringLiteral("33903016"));
    auto note = c1->Get_NotaEmpenho()->Add();
    note->Set_NumNotaEmpenho(QStringLiteral("345"));
    note->Set_NotaEmpenhoDt(QStringLiteral("2022-04-02"));
    note->Set_NotaEmpenhoValor(QStringLiteral("50000.00"));
    note->Set_FonteRecursos(1);
    // The yes side of the guarantee is an element with fields of its own, while the no side on the
    // second contract is a plain "N". Calling the getter again reaches the same element. The
    // figures agree with the contract: 5.00 percent of 150000.00 is 7500.00.
    c1->Get_ExigenciaGarantiaSim()->Set_ValorGarantia(QStringLiteral("7500.00"));
    c1->Get_ExigenciaGarantiaSim()->Set_ValorGarantiaPercentualContrato(QStringLiteral("5.00"));
    c1->Get_ExigenciaGarantiaSim()->Set_ClausulasGarantia(QStringLiteral("S"));
    c1->Set_ClausulasPenaisSim(QStringLiteral("S"));
    c1->Get_GestorDoContratoSim()->Set_GestorCPF(QStringLiteral("11122233344"));
    c1->Get_GestorDoContratoSim()->Set_GestorCargo(QStringLiteral("Diretor de Compras"));
    // The term is given in months here and as a start and end date on the second contract, so both
    // forms reach the golden text.
    c1->Set_ValidadeMeses(12);
    c1->Set_AssinaturaDt(QStringLiteral("2022-04-01"));
    // Publications form a list, hence Add(); the alternative on the second contract is a single
    // "N" value.
    auto pub = c1->Get_PublicacaoExtratoContrato()->Add();
    pub->Set_VeiculoPublicacao(1);
    pub->Set_PublicacaoData(QStringLiteral("2022-04-05"));
    pub->Set_PublicacaoDescr(QStringLiteral("Diário Oficial do Município"));
    pub->Set_PublicacaoOficial(QStringLiteral("S"));
    // The first argument picks the list: contracting side first, contracted side second, the same
    // order for both contracts and the note.
    addSigner(c1->Get_TermoCienciaContratantes(), "11122233344", "José da Silva", "S");
    addSigner(c1->Get_TermoCienciaContratados(), "55566677788", "Maria Souza", "S");

    // Takes the other side of the choices made above: CPF instead of CNPJ, the classification
    // child, no guarantee, no penalty clauses, no manager, a term by dates and no publication.
    auto c2 = own->Get_Contrato()->Add();
    c2->Set_CodigoAjuste(5000000001LL);
    c2->Get_NumeroLotes()->Add(2);
    c2->Set_NumContrato(QStringLiteral("13/2022"));
    c2->Set_AnoContrato(2022);
    c2->Set_ValorContrato(QStringLiteral("8000.00"));
    c2->Set_ObjetoContrato(QStringLiteral("Serviço de consultoria"));
    c2->Set_Quantidade(QStringLiteral("1"));
    c2->Set_UnidadeMedida(QStringLiteral("SV"));
    c2->Set_CPF(QStringLiteral("99988877766"));
    c2->Set_NomeRazaoSocial(QStringLiteral("Pedro Alves"));
    c2->Set_ClausulasFinanceira(QStringLiteral("S"));
    auto other = c2->Get_ClassificacaoEconomica();
    other->Set_TipoClassificacaoEconomica(2);
    // Kept in a local because this is an ns1 child of an ns3 element: its getter is called once
    // and both fields are set through the result.
    auto outros = other->Get_ClassificacaoEconomicaOutros();
    outros->Set_CodigoClassificacaoEconomicaOutros(QStringLiteral("99"));
    outros->Set_DescricaoClassificacaoEconomicaOutros(QStringLiteral("Outra classificação"));
    c2->Set_ExigenciaGarantiaNao(QStringLiteral("N"));
    c2->Set_ClausulasPenaisNao(QStringLiteral("N"));
    c2->Set_GestorDoContratoNao(QStringLiteral("N"));
    c2->Get_VigenciaPorData()->Set_InicioVigenciaDt(QStringLiteral("2022-04-01"));
    c2->Get_VigenciaPorData()->Set_FimVigenciaDt(QStringLiteral("2022-12-31"));
    c2->Set_AssinaturaDt(QStringLiteral("2022-04-01"));
    c2->Set_PublicacaoExtratoContratoNao(QStringLiteral("N"));
    addSigner(c2->Get_TermoCienciaContratantes(), "11122233344", "José da Silva", "S");
    // The one signer in the document with "N", so the golden text covers both values of that
    // field.
    addSigner(c2->Get_TermoCienciaContratados(), "99988877766", "Pedro Alves", "N");

    // Second record, for a bid run by another body: the no side is an element naming that body's
    // municipality and entity, here 6292 against 6291 in the descriptor.
    auto foreign = root->Get_ArrayAjuste()->Add();
    foreign->Get_LicitacaoProprioOrgaoNao()->Set_Municipio(QStringLiteral("6292"));
    foreign->Get_LicitacaoProprioOrgaoNao()->Set_Entidade(7);
    foreign->Set_CodigoLicitacao(3000000002LL);
    // This record holds a similar document in place of a contract. Two accessors differ from the
    // contract's: the lots are under Get_NumeroDosLotes, and the commitment note is a single
    // element reached by its getter, not a list with Add().
    auto similar = foreign->Get_NotaEmpenhoDocSimilar()->Add();
    similar->Set_CodigoAjuste(5000000002LL);
    similar->Get_NumeroDosLotes()->Add(1);
    // Third way to identify the supplier, after the CNPJ and the CPF of the two contracts.
    similar->Set_OutroDoc(QStringLiteral("EX-1234"));
    similar->Set_NomeRazaoSocial(QStringLiteral("Fornecedor Estrangeiro"));
    auto single = similar->Get_NotaEmpenho();
    single->Set_NumNotaEmpenho(QStringLiteral("346"));
    single->Set_NotaEmpenhoDt(QStringLiteral("2022-04-03"));
    single->Set_NotaEmpenhoValor(QStringLiteral("1200.50"));
    single->Set_FonteRecursos(5);
    addSigner(similar->Get_TermoCienciaContratantes(), "11122233344", "José da Silva", "S");
    addSigner(similar->Get_TermoCienciaContratados(), "00011122233", "Ana Lima", "S");
    return root;
}

} // namespace

TEST(ContractDocument, MatchesGoldenAndIsWellFormed)
{
    const QStringList lines = contractDocument()->OwnerDocument()->XML();
    // The two checks complement each other: a golden file that was itself badly formed would still
    // match, and well-formed text can still hold the wrong values.
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_ajuste_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
    // Guards the check: a prefix left undeclared must fail it.
    QStringList undeclared = lines;
    // Index 1 is expected to be the line with the root's namespace declarations. If the
    // declaration were spelled differently or stood on another line, remove() would change
    // nothing, the text would stay well formed and the next expectation would fail.
    undeclared[1].remove(QStringLiteral(" xmlns:ns1=\"") + kTagComum + QLatin1Char('"'));
    EXPECT_FALSE(wellFormed(undeclared));
}

TEST(ContractDocument, CodesAboveThe32BitRangeReadBack)
{
    auto root = contractDocument();
    auto own = root->Get_ArrayAjuste()->Get_Item(0);
    // Read through the getters of the built tree and not from the serialized text, so this covers
    // the conversion from node text back to a number.
    EXPECT_EQ(own->Get_CodigoLicitacao(), 3000000001LL);
    EXPECT_EQ(own->Get_Contrato()->Get_Item(0)->Get_CodigoAjuste(), 5000000000LL);
    EXPECT_EQ(own->Get_Contrato()->Get_Item(1)->Get_CodigoAjuste(), 5000000001LL);
    auto similar = root->Get_ArrayAjuste()->Get_Item(1)->Get_NotaEmpenhoDocSimilar()->Get_Item(0);
    EXPECT_EQ(similar->Get_CodigoAjuste(), 5000000002LL);
    EXPECT_EQ(own->Get_Contrato()->Get_Item(0)->Get_NumeroLotes()->Get_Item(0), 3);
    // The other integers are 32-bit reads.
    static_assert(std::is_same_v<decltype(similar->Get_CodigoAjuste()), qint64>);
    static_assert(std::is_same_v<decltype(own->Get_CodigoLicitacao()), qint64>);
    // declval supplies a reference without building an object, which is allowed because decltype
    // never evaluates the call. These checks run at compile time, so a changed getter type stops
    // the build.
    static_assert(std::is_same_v<decltype(std::declval<TXMLContrato_t &>().Get_AnoContrato()), qint32>);
    static_assert(std::is_same_v<decltype(std::declval<TXMLContrato_t &>().Get_ValidadeMeses()), qint32>);
    static_assert(std::is_same_v<decltype(std::declval<TXMLEmpenho_t_tag &>().Get_FonteRecursos()), qint32>);
    static_assert(
        std::is_same_v<decltype(std::declval<TXMLPublicacao_t_tag &>().Get_VeiculoPublicacao()), qint32>);
    auto c = own->Get_Contrato()->Get_Item(0);
    // Writes the text straight into the node, past the typed setter. 3000000000 is valid as digits
    // but exceeds 2147483647, so storing it succeeds and the failure comes at the read.
    c->ChildNodes().Nodes(QStringLiteral("AnoContrato"))->SetText(QStringLiteral("3000000000"));
    // The whole message is compared, so its wording and the type names in it are part of the
    // expected behaviour.
    EXPECT_EQ(errorOf([&] { c->Get_AnoContrato(); }),
        QStringLiteral("Overflow while converting variant of type (OleStr) into type (Integer)"));
}

TEST(ContractDocument, TheTwoSignerListsAreSeparate)
{
    // Starts from an empty document, so the counts below come from this test's own additions.
    auto root = newDocument<TXMLAjuste>(kAjuste);
    auto record = root->Get_ArrayAjuste()->Add();
    auto contract = record->Get_Contrato()->Add();
    auto note = record->Get_NotaEmpenhoDocSimilar()->Add();
    // Runs the same steps for a contract and for a similar document. The braced list compiles only
    // if both pairs have one type, so both owners must return the same list classes.
    for (const auto &[contratantes, contratados] :
        { std::pair { contract->Get_TermoCienciaContratantes(), contract->Get_TermoCienciaContratados() },
            std::pair { note->Get_TermoCienciaContratantes(), note->Get_TermoCienciaContratados() } }) {
        EXPECT_NE(contratantes, contratados);
        // Additions alternate between the lists: contracting, contracted, contracting. If a list
        // counted its sibling's elements, the counts would be 3 and 3 instead of 2 and 1, and
        // index 1 would give the wrong signer.
        auto first = contratantes->Add();
        EXPECT_EQ(contratados->Count(), 0);
        auto signer = contratados->Add();
        auto second = contratantes->Add();
        EXPECT_EQ(contratantes->Count(), 2);
        EXPECT_EQ(contratados->Count(), 1);
        EXPECT_EQ(contratantes->Get_Item(1), second);
        EXPECT_EQ(contratados->Get_Item(0), signer);
        EXPECT_EQ(signer->NodeName(), QStringLiteral("ns3:TermoCienciaContratados"));
        EXPECT_EQ(first->NodeName(), QStringLiteral("ns3:TermoCienciaContratantes"));
        // Clearing must remove only the elements of this list's own tag; the other signer under
        // the same parent has to survive.
        contratantes->Clear();
        EXPECT_EQ(contratados->Count(), 1);
    }
    // Each list is read back as the same object.
    EXPECT_EQ(contract->Get_TermoCienciaContratados(), contract->Get_TermoCienciaContratados());
}

TEST(ContractDocument, BareDescriptorHasNoNamespaceSoItsFieldsAreFoundAgain)
{
    auto root = newDocument<TXMLAjuste>(kAjuste);
    auto d = root->Get_Descritor();
    EXPECT_EQ(d->NodeName(), QStringLiteral("ns3:Descritor"));
    // The name shows the ns3 prefix although the node reports no namespace. Lookups of its ns2
    // fields depend on that empty value, as the two writes below show.
    EXPECT_EQ(d->NamespaceURI(), QString());
    EXPECT_EQ(root->Get_Descritor(), d);
    d->Set_Entidade(1);
    // A second write of the same field has to replace the first. Reading back 2 does not prove
    // this alone, so the count of opening tags at the end rules out a second element.
    d->Set_Entidade(2);
    d->Set_Municipio(QStringLiteral("6291"));
    EXPECT_EQ(d->Get_Entidade(), 2);
    EXPECT_EQ(d->Get_Municipio(), QStringLiteral("6291"));
    EXPECT_EQ(body(root->OwnerDocument()).count(QStringLiteral("<ns2:Entidade>")), 1);
}

TEST(ContractDocument, OtherClassificationIsRegisteredUnderItsPrefixedName)
{
    auto root = newDocument<TXMLAjuste>(kAjuste);
    // Each getter or Add() in the chain creates its element, so the single statement builds the
    // record and the contract.
    auto contract = root->Get_ArrayAjuste()->Add()->Get_Contrato()->Add();
    auto classification = contract->Get_ClassificacaoEconomica();
    // The classification lies in the contract's ns3, its child in ns1: typed all the same.
    ASSERT_EQ(classification->NamespaceURI(), kAjuste.own());
    // The child is found and typed by its ns1 name although its parent is in ns3.
    auto outros = classification->Get_ClassificacaoEconomicaOutros();
    EXPECT_EQ(outros->NamespaceURI(), kTagComum);
    outros->Set_CodigoClassificacaoEconomicaOutros(QStringLiteral("99"));
    EXPECT_EQ(outros->Get_CodigoClassificacaoEconomicaOutros(), QStringLiteral("99"));
    // The one point where it differs from the procurement documents' twin: a bare child of that
    // local name is not matched.
    auto bare = classification->AddChild(QStringLiteral("ClassificacaoEconomicaOutros"));
    // A name without a prefix takes the parent's, so the new node is ns3 while the registered name
    // is ns1. The local name is the same, yet the node does not get the typed class and the cast
    // below raises the error.
    EXPECT_EQ(bare->NodeName(), QStringLiteral("ns3:ClassificacaoEconomicaOutros"));
    EXPECT_EQ(errorOf([&] { interfaceCast<TXMLClassificacaoEconomicaOutros_t_tag>(bare); }),
        QStringLiteral("Interface not supported"));
}

TEST(ContractDocument, ChildrenOfRecordsAndContractsTakeTheirClasses)
{
    auto root = newDocument<TXMLAjuste>(kAjuste);
    auto record = root->Get_ArrayAjuste()->Add();
    record->Set_LicitacaoProprioOrgaoSim(QStringLiteral("S"));
    // The getter is not a plain read: it creates the element if there is none, here even though
    // the yes side has already been set.
    auto other = record->Get_LicitacaoProprioOrgaoNao();
    EXPECT_EQ(other->NodeName(), QStringLiteral("ns3:LicitacaoProprioOrgaoNao"));
    // Both alternatives stay: the model enforces no choice.
    EXPECT_TRUE(body(root->OwnerDocument()).contains(QStringLiteral("<ns3:LicitacaoProprioOrgaoSim>S<")));
    auto contract = record->Get_Contrato()->Add();
    // The result is dropped on purpose, since the call alone puts an empty element into the
    // document. The check two lines down finds it still there after the no side is set.
    contract->Get_ExigenciaGarantiaSim();
    contract->Set_ExigenciaGarantiaNao(QStringLiteral("N"));
    EXPECT_TRUE(body(root->OwnerDocument()).contains(QStringLiteral("<ns3:ExigenciaGarantiaSim/>")));
    EXPECT_EQ(contract->Get_NotaEmpenho()->Add()->NodeName(), QStringLiteral("ns3:NotaEmpenho"));
    auto note = record->Get_NotaEmpenhoDocSimilar()->Add();
    // Two calls have to give the same object; a getter that made a new note each time would fail
    // here.
    EXPECT_EQ(note->Get_NotaEmpenho(), note->Get_NotaEmpenho());
    // The same lot-number list class writes its own tag for each owner; no range check.
    contract->Get_NumeroLotes()->Add(0);
    // Negative on purpose: the value must be stored and read back as -4, with neither list
    // rejecting it.
    note->Get_NumeroDosLotes()->Add(-4);
    EXPECT_EQ(note->Get_NumeroDosLotes()->Get_Item(0), -4);
    const QString text = body(root->OwnerDocument());
    EXPECT_TRUE(text.contains(QStringLiteral("<ns3:NumeroLotes>0</ns3:NumeroLotes>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<ns3:NumeroDosLotes>-4</ns3:NumeroDosLotes>")));
}

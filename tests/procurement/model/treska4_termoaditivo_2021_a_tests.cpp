// The amendment document: golden text, the bare TAditivoOutros, the two signer lists and the
// prefixed descriptor whose generic fields are not found again.
#include "contractdocument.h"

#include "xmlbinding/treska4_termoaditivo_2021_a.h"

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_TERMOADITIVO_2021_A;

namespace {

// The root lies in ns3, and own() on this layout gives the address that the tests below expect of
// elements made under it.
const Layout kTermoAditivo { QStringLiteral("ns3:TermoAditivo"), QStringLiteral("termoaditivo"),
    QStringLiteral("TRESKA4_TERMOADITIVO_2022_A"), Rooted::InNs3 };

// Serves both signer lists, which share one list type. The name is decoded as UTF-8 because it may
// hold accents, as in "José"; the CPF is plain digits, for which Latin-1 is enough.
void addSigner(const Ref<TXMLTermoCiencia_t_tagList> &list, const char *cpf, const char *nome)
{
    auto t = list->Add();
    t->Set_CPF(QString::fromLatin1(cpf));
    t->Set_Nome(QString::fromUtf8(nome));
    t->Set_EmailProfissional(QStringLiteral("contato@prefeitura.sp.gov.br"));
    t->Set_EmailPessoal(QStringLiteral("pessoal@example.com"));
    t->Set_AssinouContrato(QStringLiteral("S"));
}

// Two amendments in table order: the first with every Sim side, the second with every Nao side.
Ref<TXMLTermoAditivo> amendmentDocument()
{
    auto root = newDocument<TXMLTermoAditivo>(kTermoAditivo);
    // The descriptor itself is found again at each call, but its fields are not, so each of these
    // setters may run only once. A second Set_Entidade would add a second element and break the
    // golden text.
    root->Get_Descritor()->Set_AnoExercicio(2022);
    root->Get_Descritor()->Set_TipoDocumento(QStringLiteral("TERMOADITIVO"));
    root->Get_Descritor()->Set_Entidade(2);
    root->Get_Descritor()->Set_Municipio(QStringLiteral("6291"));
    root->Get_Descritor()->Set_DataCriacaoXML(QStringLiteral("2022-09-01"));

    // The codes of both amendments lie above the 32-bit range, so the golden text also guards
    // their width.
    auto a = root->Get_ArrayTermoAditivo()->Add();
    a->Set_CodigoAjuste(5000000000LL);
    a->Set_TermoAditivoCodigo(6000000000LL);
    a->Set_TermoAditivoNumero(QStringLiteral("1"));
    a->Set_TermoAditivoAno(2022);
    a->Set_TermoAditivoValor(QStringLiteral("37500.00"));
    a->Set_TermoAditivoObjeto(QStringLiteral("Acréscimo de 25% no objeto"));
    a->Get_TermoAditivoTipo()->Add()->Set_TipoTAditivo(1);
    // Only this second kind, numbered 9, gets the TAditivoOutros child; the first one shows a kind
    // item without it.
    auto otherKind = a->Get_TermoAditivoTipo()->Add();
    otherKind->Set_TipoTAditivo(9);
    auto outros = otherKind->Get_TAditivoOutros();
    outros->Set_TipoTAditivoOutros(QStringLiteral("99"));
    outros->Set_DescricaoTAditivoOutros(QStringLiteral("Alteração de endereço de entrega"));
    // On the Sim side the justification is an element with children, reached by a getter that
    // returns the same node both times. On the Nao side of the second amendment it is a single
    // value set directly on the amendment.
    a->Get_TermoAditivoJustificativaSim()->Set_JustificativaSim(QStringLiteral("S"));
    a->Get_TermoAditivoJustificativaSim()->Set_JustificativaApresentada(QStringLiteral("Demanda maior"));
    a->Set_TermoAditivoInicioVigenciaDt(QStringLiteral("2022-09-01"));
    a->Set_TermoAditivoFimVigenciaDt(QStringLiteral("2023-08-31"));
    a->Set_TermoAditivoAssinaturaDt(QStringLiteral("2022-08-30"));
    auto note = a->Get_NotaEmpenhoDocSimilarSim()->Add();
    note->Set_NumNotaEmpenho(QStringLiteral("512"));
    note->Set_NotaEmpenhoDt(QStringLiteral("2022-08-31"));
    note->Set_NotaEmpenhoValor(QStringLiteral("37500.00"));
    note->Set_FonteRecursos(1);
    a->Set_PossuiExigenciaGarantia(QStringLiteral("S"));
    a->Get_AutorizacaoAssinaturaSim()->Set_AutorizacaoSim(QStringLiteral("S"));
    a->Get_AutorizacaoAssinaturaSim()->Set_TermoAditivoAutorizacaoDt(QStringLiteral("2022-08-29"));
    auto pub = a->Get_TermoAditivoPublicacaoSim()->Add();
    pub->Set_VeiculoPublicacao(1);
    pub->Set_PublicacaoData(QStringLiteral("2022-09-02"));
    pub->Set_PublicacaoDescr(QStringLiteral("Diário Oficial do Município"));
    pub->Set_PublicacaoOficial(QStringLiteral("S"));
    addSigner(a->Get_TermoCienciaContratantes(), "11122233344", "José da Silva");
    addSigner(a->Get_TermoCienciaContratados(), "55566677788", "Maria Souza");

    // Only the handle is reused. The first amendment stays in the document, since the list's
    // parent holds the node, and the setters from here on fill the second one.
    a = root->Get_ArrayTermoAditivo()->Add();
    a->Set_CodigoAjuste(5000000001LL);
    a->Set_TermoAditivoCodigo(6000000001LL);
    a->Set_TermoAditivoNumero(QStringLiteral("2"));
    a->Set_TermoAditivoAno(2022);
    a->Set_TermoAditivoValor(QStringLiteral("0.00"));
    a->Set_TermoAditivoObjeto(QStringLiteral("Prorrogação de prazo"));
    a->Get_TermoAditivoTipo()->Add()->Set_TipoTAditivo(2);
    a->Set_TermoAditivoJustificativaNao(QStringLiteral("N"));
    a->Set_TermoAditivoInicioVigenciaDt(QStringLiteral("2023-01-01"));
    a->Set_TermoAditivoFimVigenciaDt(QStringLiteral("2023-12-31"));
    a->Set_TermoAditivoAssinaturaDt(QStringLiteral("2022-12-20"));
    // No commitment is added to this amendment: the flag stands in place of the
    // NotaEmpenhoDocSimilarSim list used in the first.
    a->Set_NotaEmpenhoDocSimilarNao(QStringLiteral("N"));
    a->Set_PossuiExigenciaGarantia(QStringLiteral("N"));
    a->Set_AutorizacaoAssinaturaNao(QStringLiteral("N"));
    a->Set_TermoAditivoPublicacaoNao(QStringLiteral("N"));
    addSigner(a->Get_TermoCienciaContratantes(), "11122233344", "José da Silva");
    addSigner(a->Get_TermoCienciaContratados(), "99988877766", "Pedro Alves");
    return root;
}

} // namespace

TEST(AmendmentDocument, MatchesGoldenAndIsWellFormed)
{
    // The temporary root lives until the end of this statement, and the lines are copied out
    // before it goes.
    const QStringList lines = amendmentDocument()->OwnerDocument()->XML();
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_termoaditivo_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
}

// TAditivoOutros is asked for by its bare name, yet it must come out with the prefix and the
// address of the kind item above it, and a second request must return the same node.
TEST(AmendmentDocument, OtherKindTakesTheKindItemsPrefix)
{
    auto root = newDocument<TXMLTermoAditivo>(kTermoAditivo);
    auto kind = root->Get_ArrayTermoAditivo()->Add()->Get_TermoAditivoTipo()->Add();
    auto outros = kind->Get_TAditivoOutros();
    EXPECT_EQ(outros->NodeName(), QStringLiteral("ns3:TAditivoOutros"));
    EXPECT_EQ(outros->NamespaceURI(), kTermoAditivo.own());
    EXPECT_EQ(kind->Get_TAditivoOutros(), outros);
}

// Both signer lists hang on the same amendment, so the additions are interleaved to show that each
// list counts and deletes only its own elements.
TEST(AmendmentDocument, SignerListsAndCodes)
{
    auto root = newDocument<TXMLTermoAditivo>(kTermoAditivo);
    auto a = root->Get_ArrayTermoAditivo()->Add();
    a->Get_TermoCienciaContratados()->Add();
    a->Get_TermoCienciaContratantes()->Add();
    a->Get_TermoCienciaContratados()->Add();
    EXPECT_EQ(a->Get_TermoCienciaContratantes()->Count(), 1);
    EXPECT_EQ(a->Get_TermoCienciaContratados()->Count(), 2);
    // Index 0 is relative to the contracted list: its count drops from 2 to 1 while the
    // contracting list stays at 1.
    a->Get_TermoCienciaContratados()->Delete(0);
    EXPECT_EQ(a->Get_TermoCienciaContratantes()->Count(), 1);
    EXPECT_EQ(a->Get_TermoCienciaContratados()->Count(), 1);
    // Both 64-bit rows keep every digit; an empty list writes nothing.
    a->Set_CodigoAjuste(9000000000000000000LL);
    // Below -2147483648, so the sign has to survive together with the upper 32 bits.
    a->Set_TermoAditivoCodigo(-3000000000LL);
    EXPECT_EQ(a->Get_CodigoAjuste(), 9000000000000000000LL);
    EXPECT_EQ(a->Get_TermoAditivoCodigo(), -3000000000LL);
    // The list is only asked for and nothing is added; that alone must leave no trace in the
    // document.
    a->Get_NotaEmpenhoDocSimilarSim();
    EXPECT_FALSE(body(root->OwnerDocument()).contains(QStringLiteral("NotaEmpenhoDocSimilarSim")));
}

// The prefixed descriptor is made after the declarations and lies in ns3: its ns2 fields are
// not found again, so a generator writes each once.
TEST(AmendmentDocument, PrefixedDescriptorDoesNotFindItsFieldsAgain)
{
    auto root = newDocument<TXMLTermoAditivo>(kTermoAditivo);
    auto d = root->Get_Descritor();
    EXPECT_EQ(d->NamespaceURI(), kTermoAditivo.own());
    // The descriptor is found again even though its fields are not, so the repeated Get_Descritor
    // calls in amendmentDocument yield one descriptor.
    EXPECT_EQ(root->Get_Descritor(), d);
    d->Set_Entidade(1);
    d->Set_Entidade(2);
    // Each call appended its own element, one holding 1 and one holding 2. The price registration
    // document behaves differently: there the second call overwrites the first.
    EXPECT_EQ(body(root->OwnerDocument()).count(QStringLiteral("<ns2:Entidade>")), 2);
}

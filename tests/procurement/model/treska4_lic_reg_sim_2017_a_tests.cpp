// The document with price registration: golden text, the bare descriptor, batch classes chosen by
// their section, and 64-bit procurement codes.
#include "licitacaotestsupport.h"

#include "procurement/model/licitacaomodels.h"

using namespace licitacaotest;
using namespace xmlbind;
using namespace TRESKA4_LIC_REG_SIM_2017_A;

namespace {

const QString kNs3 = kBase + u"/treska/xml/licitacao0"_s;

// GoogleTest builds a new fixture object for each test, so no test sees the elements another one
// added. The tests work through root, the typed root element, and doc, the document that holds it.
struct Sim : DocumentTest<TXMLLicitacao>
{
    Sim() : DocumentTest(kNs3) {}
};

// One record with every object section, batch kind and bidder kind, filled in schema order.
TEST_F(Sim, DocumentMatchesGolden)
{
    fillDescritor(root->Get_Descritor(), u"LICITACAO-REGISTRO-PRECOS-SIM-TODAS-MODALIDADES"_s);
    auto r = root->Get_RegistroPrecosSim()->Add();
    r->Set_LicitacaoPossuiParticipantes(u"S"_s);
    // Above 2147483647, so a code squeezed into 32 bits anywhere on the way would show in the
    // golden text.
    r->Set_CodigoLicitacao(12000000000LL);
    r->Set_NumeroProcessoAdm(u"145"_s);
    r->Set_AnoProcessoAdm(2022);
    r->Set_NumAtaRegPreco(9);
    r->Set_DtAtaRegPreco(u"2022-03-10"_s);
    r->Set_NomeDetentor(u"Papelaria Central Ltda"_s);
    r->Set_NumeroLicitacao(u"12/2022"_s);
    r->Set_DtAutorizacao(u"2022-01-15"_s);
    r->Set_Validade(12);
    r->Set_QuantidadeLotes(4);
    r->Set_DescricaoObjeto(u"Registro de preços de material & serviços"_s);
    r->Set_JustificativaContratacao(u"Demanda das escolas"_s);
    r->Set_Subcontratacao(u"N"_s);

    // A section that occurs once is reached straight through its getter, while a repeatable
    // element such as Lote needs Add() on its list for each occurrence.
    auto ti = r->Get_ComprasServicosTI();
    ti->Set_ObjetoLicitacaoTI(1);
    fillEquipamentoTI(ti);
    fillLoteComItens(ti->Get_Lote()->Add());
    fillAmostra(ti->Get_Amostra());

    auto compras = r->Get_ComprasServicos();
    compras->Set_ObjetoLicitacao(2);
    fillLoteSemItens(compras->Get_Lote()->Add());
    // The section above fills the Amostra element and this one sets the AmostraNao flag instead,
    // so one document covers both forms.
    compras->Set_AmostraNao(u"S"_s);

    auto obras = r->Get_ObrasServicosEngenharia();
    obras->Set_ObjetoLicitacaoEN(3);
    fillLoteObra(obras->Get_Lote()->Add());
    fillVistaTecnica(obras->Get_VistaTecnica());

    fillExistenciaRecursos(r->Get_ExistenciaRecursosSim());
    fillArtigo16(r->Get_LRFArtigo16());
    fillArtigo17(r->Get_LRFArtigo17());
    r->Set_ParecerTecnicoJuridico(u"S"_s);
    r->Set_AudienciaPublicaDt(u"2022-02-01"_s);
    fillLicitanteCNPJ(r->Get_LicitanteCNPJ()->Add());
    fillLicitanteCPF(r->Get_LicitanteCPF()->Add());
    fillLicitanteEstrangeiro(r->Get_LicitanteEstrangeiro()->Add());
    fillAutorizacao(r->Get_Autorizacao());

    // The text is taken once, after the last setter, so both checks below judge the same lines.
    const QStringList lines = doc->XML();
    expectGolden(lines, u"treska4_lic_reg_sim_2017_a.xml"_s);
    EXPECT_TRUE(wellFormed(lines));
}

// Reached by its bare name under a root without namespace, the descriptor has none either, so its
// ns2 children are found again (unlike the prefixed descriptor of the other two documents).
TEST_F(Sim, BareDescriptorFindsItsChildrenAgain)
{
    auto d = root->Get_Descritor();
    EXPECT_EQ(root->Get_Descritor(), d);
    EXPECT_EQ(d->NodeName(), u"ns3:Descritor"_s);
    // The name carries the ns3 prefix but the node has no namespace address. Prefix and address
    // are separate here, and the lookup of children depends on the address.
    EXPECT_EQ(d->NamespaceURI(), QString());
    d->Set_Entidade(1);
    d->Set_Entidade(2);
    EXPECT_EQ(d->Get_Entidade(), 2);
    // The second setter changed the element made by the first: one ns2:Entidade remains and it
    // holds 2.
    EXPECT_EQ(countOf(doc, u"ns2:Entidade"_s), 1);
}

TEST_F(Sim, BatchClassComesFromTheSection)
{
    // Both batches are held as plain TXMLNode, so the casts below depend on the class the object
    // was created with and not on the declared type. The node name cannot tell them apart, as it
    // is ns3:Lote in both sections.
    auto r = root->Get_RegistroPrecosSim()->Add();
    Ref<TXMLNode> compra = r->Get_ComprasServicos()->Get_Lote()->Add();
    Ref<TXMLNode> obra = r->Get_ObrasServicosEngenharia()->Get_Lote()->Add();
    EXPECT_EQ(compra->NodeName(), u"ns3:Lote"_s);
    EXPECT_EQ(obra->NodeName(), u"ns3:Lote"_s);
    EXPECT_NO_THROW(interfaceCast<IXMLLoteNaoObra_t_tag>(compra));
    EXPECT_NO_THROW(interfaceCast<IXMLLoteObra_t_tag>(obra));
    // The wrong cast has to throw, not give back null; errorOf hands over the message for
    // comparison.
    EXPECT_EQ(xmltest::errorOf([&] { interfaceCast<IXMLLoteNaoObra_t_tag>(obra); }), u"Interface not supported"_s);
}

TEST_F(Sim, ProcurementCodeHoldsSixtyFourBits)
{
    auto r = root->Get_RegistroPrecosSim()->Add();
    // 2147483648 is the first value past the signed 32-bit range and 9223372036854775807 is the
    // largest qint64, so a narrowing in the setter, the getter or the text conversion fails at one
    // of them.
    for (qint64 code : { 2147483648LL, 12000000000LL, 9223372036854775807LL }) {
        r->Set_CodigoLicitacao(code);
        EXPECT_EQ(r->Get_CodigoLicitacao(), code);
        EXPECT_EQ(r->ChildNodes().Nodes(u"ns3:CodigoLicitacao"_s)->Text(), QString::number(code));
    }
    // Three calls on the same record leave one element, because each call replaces the text of the
    // one before.
    EXPECT_EQ(countOf(doc, u"ns3:CodigoLicitacao"_s), 1);
}

} // namespace

// The direct-contracting document: golden text, the accreditation that is itself a list, the procurement
// data with its 64-bit code, and the twins that stay types of their own unit.
#include "licitacaotestsupport.h"

#include "procurement/model/licitacaomodels.h"

#include <type_traits>

using namespace licitacaotest;
using namespace xmlbind;
using namespace TRESKA4_LIC_REG_NAO3_2018_A;
using xmltest::errorOf;

namespace {

const QString kNs3 = kBase + u"/treska/xml/licitacao3"_s;

struct Nao3 : DocumentTest<TXMLLicitacao>
{
    Nao3() : DocumentTest(kNs3) {}
    Ref<TXMLRegistroPrecosNao3_t> record() { return root->Get_RegistroPrecosNao3()->Add(); }
};

void fillDados(const Ref<TXMLDadosLicitacao_t> &d, qint64 codigo, bool credenciamento)
{
    d->Set_CodigoLicitacao(codigo);
    d->Set_NumeroProcessoAdm(u"88"_s);
    d->Set_AnoProcessoAdm(2022);
    d->Set_QuantidadeLotes(1);
    d->Set_DescricaoObj(u"Contratação direta"_s);
    d->Set_JustificativaObj(u"Valor abaixo do limite"_s);
    d->Set_VlTotalLicitacao(u"17600.00"_s);
    if (credenciamento)
        fillPublicacao(d->Get_Credenciamento()->Add(), 1, u"2022-03-02"_s);
    else
        d->Set_CredenciamentoNao(u"S"_s);
    d->Set_Subcontratacao(u"N"_s);
}

// One record with every object section, lot kind and legal ground, filled in schema order.
TEST_F(Nao3, DocumentMatchesGolden)
{
    fillDescritor(root->Get_Descritor(), u"LICITACAO-REGISTRO-PRECOS-NAO-CONTRATACAO-DIRETA"_s);
    auto r = record();
    auto ti = r->Get_ComprasServicosTI();
    ti->Set_ObjetoLicitacaoTI(1);
    fillDados(ti->Get_DadosLicitacao(), 12000000001LL, true);
    fillEquipamentoTI(ti);
    fillLoteComItens(ti->Get_Lote()->Add());
    fillAmostra(ti->Get_Amostra());
    auto compras = r->Get_ComprasServicos();
    compras->Set_ObjetoLicitacao(2);
    fillDados(compras->Get_DadosLicitacao(), 12000000002LL, false);
    fillLoteSemItens(compras->Get_Lote()->Add());
    compras->Set_AmostraNao(u"S"_s);
    auto obras = r->Get_ObrasServicosEngenharia();
    obras->Set_ObjetoLicitacaoEN(3);
    fillDados(obras->Get_DadosLicitacao(), 12000000003LL, false);
    fillLoteObra(obras->Get_Lote()->Add());
    fillVistaTecnica(obras->Get_VistaTecnica());

    auto ratificacao = r->Get_PublicacaoAtoRatificacaoNao();
    ratificacao->Set_PublicacaoAtoRatificacao(u"N"_s);
    ratificacao->Set_DataFinalizacaoProcesso(u"2022-03-20"_s);
    fillExistenciaRecursos(r->Get_ExistenciaRecursosSim());
    fillArtigo16(r->Get_Artigo16());
    fillArtigo17(r->Get_Artigo17());
    r->Set_ExisteParecerTecnicoJuridico(u"S"_s);
    r->Set_AudienciaPublicaProcLicNao(u"S"_s);
    auto dispensa = r->Get_ContratacaoDiretaDispensaLicitacao();
    dispensa->Set_ModalidadeLicitacao(8);
    dispensa->Set_FundamentoLei8666Art24(2);
    dispensa->Set_FundamentoLei13303Art29(0);
    auto inexigibilidade = r->Get_ContratacaoDiretaInexigibilidadeLicitacao();
    inexigibilidade->Set_ModalidadeLicitacao(9);
    inexigibilidade->Set_FundamentoLei8666Art25(1);
    inexigibilidade->Set_FundamentoLei13303Art30(3);
    r->Set_ExisteJustificativaContratacaoDireta(u"S"_s);
    r->Set_TrataContratacaoFundArt3Resolucao07_2014(u"N"_s);
    fillAutorizacao(r->Get_Autorizacao());

    const QStringList lines = doc->XML();
    expectGolden(lines, u"treska4_lic_reg_nao3_2018_a.xml"_s);
    EXPECT_TRUE(wellFormed(lines));
}

// The element ns3:Credenciamento is itself the collection of its publications.
TEST_F(Nao3, AccreditationIsAListOfPublications)
{
    auto dados = record()->Get_ComprasServicos()->Get_DadosLicitacao();
    auto credenciamento = dados->Get_Credenciamento();
    EXPECT_EQ(dados->Get_Credenciamento(), credenciamento);
    EXPECT_EQ(credenciamento->NodeName(), u"ns3:Credenciamento"_s);
    EXPECT_EQ(credenciamento->Count(), 0);
    auto first = credenciamento->Add();
    auto before = credenciamento->Insert(0);
    EXPECT_EQ(first->NodeName(), u"PublicacaoCredenciamento"_s);
    EXPECT_EQ(first->NamespaceURI(), credenciamento->NamespaceURI());
    EXPECT_EQ(credenciamento->Count(), 2);
    EXPECT_EQ(credenciamento->Get_Item(0), before);
    EXPECT_EQ(credenciamento->Get_Item(1), first);
    EXPECT_EQ(errorOf([&] { credenciamento->Get_Item(2); }), u"List index out of bounds (2)"_s);
}

// Under the ns3 procurement data the ns3 children share its URI and are found again.
TEST_F(Nao3, ProcurementCodeHoldsSixtyFourBits)
{
    auto dados = record()->Get_ObrasServicosEngenharia()->Get_DadosLicitacao();
    for (qint64 code : { 2147483648LL, 12000000000LL }) {
        dados->Set_CodigoLicitacao(code);
        EXPECT_EQ(dados->Get_CodigoLicitacao(), code);
    }
    EXPECT_EQ(countOf(doc, u"ns3:CodigoLicitacao"_s), 1);
    EXPECT_TRUE(xmltest::body(doc).contains(u"<ns3:CodigoLicitacao>12000000000</ns3:CodigoLicitacao>"_s));
}

// Twins are generated once per unit: the same names, but types that never stand in for each other.
TEST_F(Nao3, TwinsAreTypesOfTheirOwnUnit)
{
    static_assert(!std::is_same_v<TXMLLoteObra_t_tag, TRESKA4_LIC_REG_NAO1_2017_A::TXMLLoteObra_t_tag>);
    static_assert(!std::is_same_v<TXMLExistenciaRecursosSim_t_tag,
                  TRESKA4_LIC_REG_SIM_2017_A::TXMLExistenciaRecursosSim_t_tag>);
    static_assert(!std::is_same_v<TXMLDescritor_t_gen, TRESKA4_LIC_REG_NAO1_2017_A::TXMLDescritor_t_gen>);
    auto r = record();
    Ref<TXMLNode> lote = r->Get_ObrasServicosEngenharia()->Get_Lote()->Add();
    EXPECT_NO_THROW(interfaceCast<IXMLLoteObra_t_tag>(lote));
    EXPECT_EQ(errorOf([&] { interfaceCast<TRESKA4_LIC_REG_NAO1_2017_A::IXMLLoteObra_t_tag>(lote); }),
        u"Interface not supported"_s);
    Ref<TXMLNode> recursos = r->Get_ExistenciaRecursosSim();
    EXPECT_EQ(errorOf([&] { interfaceCast<TRESKA4_LIC_REG_NAO1_2017_A::IXMLExistenciaRecursosSim_t_tag>(recursos); }),
        u"Interface not supported"_s);
}

} // namespace

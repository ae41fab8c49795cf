// The document without price registration: golden text, the invitation bidders' inheritance, value
// lists, 64-bit codes and the namespace rule that the generators must respect.
#include "licitacaotestsupport.h"

#include "procurement/model/licitacaomodels.h"

using namespace licitacaotest;
using namespace xmlbind;
using namespace TRESKA4_LIC_REG_NAO1_2017_A;
using xmltest::errorOf;

namespace {

const QString kNs3 = kBase + u"/treska/xml/licitacao1"_s;

struct Nao1 : DocumentTest<TXMLLicitacao>
{
    Nao1() : DocumentTest(kNs3) {}
    Ref<TXMLRegistroPrecosNao1_t> record() { return root->Get_RegistroPrecosNao1()->Add(); }
};

void fillEdital(const Ref<TXMLEdital_t_tag> &e, const QString &numero)
{
    e->Set_EditalNumero(numero);
    e->Set_EditalDt(u"2022-01-25"_s);
    fillPublicacao(e->Get_EditalPublicacao()->Add(), 1, u"2022-01-26"_s);
    e->Set_GarantiaEditalItem(u"5.2"_s);
    e->Set_GarantiaEditalValor(u"1500.00"_s);
    e->Set_GarantiaEditalPercente(u"1.00"_s);
}

void fillPreQualificacao(const Ref<TXMLPreQualificacaoSim_t_tag> &p)
{
    p->Set_ItemEditalPre(u"3"_s);
    p->Set_NumeroEditalPre(u"1/2022"_s);
    fillPublicacao(p->Get_PublicacaoOficialPre()->Add(), 2, u"2022-01-10"_s);
    p->Set_ConstaParecerJuridico(u"S"_s);
    auto garantia = p->Get_GarantiaPre()->Add();
    garantia->Set_GarantiaEditalItem(u"6.1"_s);
    garantia->Set_GarantiaValor(u"2000.00"_s);
    auto indice = p->Get_IndiceEconomicoPre()->Add();
    indice->Set_IndiceEconomico_Tipo(1);
    indice->Set_IndiceEconomico_ItemEdital(u"9.4"_s);
    indice->Set_IndiceEconomico_Valor(u"1.50"_s);
    p->Set_CriterioJulgamentoPre(u"Menor preço"_s);
    p->Set_AtaRecebimentoDt(u"2022-01-30"_s);
    p->Set_ExisteRelatorioQualificacao(u"S"_s);
    p->Set_ExisteAtestadoDesempenho(u"S"_s);
    auto qualificado = p->Get_ParticipanteQualificado()->Add();
    qualificado->Set_CNPJ(u"11222333000181"_s);
    qualificado->Set_NomeRazaoSocial(u"Construtora Alfa Ltda"_s);
    auto naoQualificado = p->Get_ParticipanteNaoQualificado()->Add();
    naoQualificado->Set_CPF(u"11144477735"_s);
    naoQualificado->Set_NomeRazaoSocial(u"José da Conceição"_s);
    p->Set_ExisteAtaJulgamentoPre(u"S"_s);
    fillPublicacao(p->Get_PublicacaoJulgamentoPre()->Add(), 1, u"2022-02-05"_s);
    auto recurso = p->Get_Recurso()->Add();
    recurso->Set_OutroDoc(u"AR-30712345671"_s);
    recurso->Set_RecursoDtImpetracao(u"2022-02-07"_s);
    recurso->Set_RecursoPrazoLegal(u"S"_s);
    recurso->Set_RecursoResultado(2);
    auto homologacao = p->Get_ExisteComprovacaoPublicacaoHomologacaoPreQualificacaoSim();
    fillPublicacao(homologacao->Get_HouvePublicacaoHomologacaoPre_qualificacaoSim()->Add(), 1, u"2022-02-20"_s);
    homologacao->Get_HomologacaoPreDt()->Add(u"2022-02-18"_s);
}

void fillJulgamentos(const Ref<TXMLRegistroPrecosNao1_t> &r)
{
    auto sem = r->Get_JulgamentoSemInversao();
    auto abertura = sem->Get_ExisteAtaAberturaDocumentosHabilitacao();
    abertura->Set_ExisteData(u"S"_s);
    abertura->Set_Data(u"2022-02-10"_s);
    sem->Set_NaoExisteAtaJulgamentoDocumentosHabilitacao(u"S"_s);
    auto propostas = sem->Get_ExisteAtaAberturaJulgamentoPropostas();
    propostas->Set_ExisteData(u"S"_s);
    propostas->Set_Data(u"2022-02-12"_s);
    sem->Set_NaoExisteAtaJulgamentoPropostas(u"S"_s);
    sem->Set_QuadroComparativoAberturaProposta(u"S"_s);
    auto com = r->Get_JulgamentoComInversao();
    auto inverso = com->Get_ExisteAtaAberturaJulgamentoPropostas();
    inverso->Set_ExisteData(u"S"_s);
    inverso->Set_Data(u"2022-02-11"_s);
    com->Set_NaoExisteAtaJulgamentoPropostas(u"S"_s);
    com->Set_NaoExisteAtaAberturaJulgamentoDocumentosHabilitacao(u"S"_s);
    com->Set_QuadroComparativoAberturaProposta(u"N"_s);
}

// One record with every object section, lot kind, modality and bidder kind, filled in schema order.
TEST_F(Nao1, DocumentMatchesGolden)
{
    fillDescritor(root->Get_Descritor(), u"LICITACAO-REGISTRO-PRECOS-NAO-TODAS-MODALIDADES-EXCETO-INTERNACIONAIS"_s);
    auto r = record();
    r->Set_LicitacaoPossuiParticipantes(u"S"_s);
    r->Set_CodigoLicitacao(12000000000LL);
    r->Set_NumeroProcessoAdm(u"210"_s);
    r->Set_AnoProcessoAdm(2022);
    r->Set_NumeroLicitacao(u"7/2022"_s);
    r->Set_AnoLicitacao(2022);
    r->Set_Lei13121(u"N"_s);
    r->Set_DescricaoObjeto(u"Aquisição de material e reforma"_s);
    r->Set_JustificativaContratacao(u"Início do ano letivo"_s);
    r->Set_TotalLicitacaoValor(u"250000.00"_s);
    r->Set_TipoLicitacao(1);
    r->Set_Subcontratacao(u"N"_s);
    r->Set_BeneficioLei1232006(3);
    fillExistenciaRecursos(r->Get_ExistenciaRecursosSim());
    r->Set_QuantidadeLotes(3);

    auto ti = r->Get_ComprasServicosTI();
    ti->Set_ObjetoLicitacaoTI(1);
    fillEquipamentoTI(ti);
    fillLoteComItens(ti->Get_Lote()->Add());
    fillEdital(ti->Get_Edital(), u"7/2022"_s);
    fillAmostra(ti->Get_Amostra());
    auto compras = r->Get_ComprasServicos();
    compras->Set_ObjetoLicitacao(2);
    fillLoteSemItens(compras->Get_Lote()->Add());
    fillEdital(compras->Get_Edital(), u"8/2022"_s);
    compras->Set_AmostraNao(u"S"_s);
    auto obras = r->Get_ObrasServicosEngenharia();
    obras->Set_ObjetoLicitacaoEN(3);
    fillLoteObra(obras->Get_Lote()->Add());
    fillEdital(obras->Get_Edital(), u"9/2022"_s);
    fillVistaTecnica(obras->Get_VistaTecnica());

    auto concorrencia = r->Get_Concorrencia();
    concorrencia->Set_ModalidadeLicitacao(u"1"_s);
    concorrencia->Set_NaturezaLicitacao(1);
    fillPreQualificacao(concorrencia->Get_PreQualificacaoSim());
    auto lista = concorrencia->Get_Licitante();
    fillLicitanteCPF(lista->Get_LicitanteCPF()->Add());
    fillLicitanteCNPJ(lista->Get_LicitanteCNPJ()->Add());
    fillLicitanteEstrangeiro(lista->Get_LicitanteEstrangeiro()->Add());
    auto tomada = r->Get_TomadaPrecos();
    tomada->Set_ModalidadeLicitacao(u"2"_s);
    fillLicitanteCPF(tomada->Get_Licitante()->Get_LicitanteCPF()->Add());
    auto convite = r->Get_Convite();
    convite->Set_ModalidadeLicitacao(u"3"_s);
    auto convidados = convite->Get_Licitante();
    auto conviteCPF = convidados->Get_LicitanteConviteCPF()->Add();
    fillLicitanteCPF(conviteCPF);
    conviteCPF->Set_IdentificacaoLicitante(1);
    auto conviteCNPJ = convidados->Get_LicitanteConviteCNPJ()->Add();
    fillLicitanteCNPJ(conviteCNPJ);
    conviteCNPJ->Set_IdentificacaoLicitante(2);
    auto conviteEstrangeiro = convidados->Get_LicitanteConviteEstrangeiro()->Add();
    fillLicitanteEstrangeiro(conviteEstrangeiro);
    conviteEstrangeiro->Set_IdentificacaoLicitante(3);
    auto eletronico = r->Get_PregaoEletronico();
    eletronico->Set_ModalidadeLicitacao(u"4"_s);
    eletronico->Set_NaturezaLicitacao(1);
    fillLicitanteCNPJ(eletronico->Get_Licitante()->Get_LicitanteCNPJ()->Add());
    auto presencial = r->Get_PregaoPresencial();
    presencial->Set_ModalidadeLicitacao(u"5"_s);
    presencial->Set_NaturezaLicitacao(2);
    fillLicitanteCPF(presencial->Get_Licitante()->Get_LicitanteCPF()->Add());
    auto rdc = r->Get_ContrratacaoRDC();
    rdc->Set_ModalidadeLicitacao(u"6"_s);
    fillLicitanteEstrangeiro(rdc->Get_Licitante()->Get_LicitanteEstrangeiro()->Add());
    auto outras = r->Get_Outras();
    outras->Set_ModalidadeLicitacao(u"99"_s);
    outras->Set_ModalidadeLicitacaoOutros(u"Chamamento público"_s);
    outras->Set_NaturezaLicitacao(1);
    auto pre = outras->Get_PreQualificacaoSim();
    pre->Set_ItemEditalPre(u"2"_s);
    pre->Set_NumeroEditalPre(u"2/2022"_s);
    auto indiceOutro = pre->Get_IndiceEconomicoPre()->Add();
    indiceOutro->Set_IndiceEconomico_Tipo(9);
    auto tipoOutro = indiceOutro->Get_IndiceEconomicoOutro_Tipo();
    tipoOutro->Set_Outro(1);
    tipoOutro->Set_Descricao(u"Endividamento"_s);
    indiceOutro->Set_IndiceEconomico_ItemEdital(u"9.5"_s);
    indiceOutro->Set_IndiceEconomico_Valor(u"0.50"_s);
    pre->Set_AtaRecebimentoNao(u"S"_s);
    pre->Set_PublicacaoJulgamentoPreNao(u"S"_s);
    pre->Set_ExisteComprovacaoPublicacaoHomologacaoPreQualificacaoNao(u"S"_s);
    fillLicitanteCPF(outras->Get_Licitante()->Get_LicitanteCPF()->Add());

    fillArtigo16(r->Get_LRFArtigo16());
    fillArtigo17(r->Get_LRFArtigo17());
    r->Set_ParecerTecnicoJuridico(u"S"_s);
    r->Set_AudienciaPublicaDt(u"2022-01-12"_s);
    r->Set_Data_EntregaPropostaNao(u"N"_s);
    r->Set_Datas_EntregaPropostaDt(u"2022-02-01"_s);
    r->Set_Datas_AberturaLicitacaoDt(u"2022-02-02"_s);
    r->Set_Datas_JulgamentoDt(u"2022-02-12"_s);
    auto comissao = r->Get_ComissaoLicitacao();
    for (const auto &[cpf, nome, atribuicao] : { std::tuple(u"12345678909"_s, u"Ana Souza"_s, 1),
             std::tuple(u"98765432100"_s, u"Rui Lima"_s, 2) }) {
        comissao->Get_CPFIntegrante()->Add(cpf);
        comissao->Get_NomeIntegrante()->Add(nome);
        comissao->Get_AtribuicaoIntegrante()->Add(atribuicao);
        comissao->Get_CargoOcupadoIntegrante()->Add(u"Analista"_s);
        comissao->Get_NaturezaCargoOcupado()->Add(1);
    }
    comissao->Set_TipoComissaoLicitacao(1);
    comissao->Get_NumAtoDesignacao()->Add(u"15"_s);
    comissao->Get_AnoAtoDesignacao()->Add(2022);
    comissao->Set_AtoDesignacaoComissaoDt(u"2022-01-03"_s);
    comissao->Set_AtoDesignacaoComissaoInicio(u"2022-01-03"_s);
    comissao->Set_AtoDesignacaoComissaoFim(u"2022-12-31"_s);
    auto atestado = r->Get_AtestadoDesempenho()->Add();
    atestado->Set_NumeroLote(1);
    atestado->Set_AtestadoEditalItem(u"10.2"_s);
    atestado->Set_AtestadoDescricao(u"Obra similar"_s);
    atestado->Set_AtestadoPercentual(u"50.00"_s);
    atestado->Set_AtestadoQuantidade(u"500.00"_s);
    auto indice = r->Get_IndiceEconomico()->Add();
    indice->Set_IndiceEconomico_Tipo(2);
    indice->Set_IndiceEconomico_ItemEdital(u"9.4"_s);
    indice->Set_IndiceEconomico_Valor(u"1.00"_s);
    r->Set_TributosFederais(u"S"_s);
    r->Set_TributosEstaduais(u"S"_s);
    r->Set_TributosMunicipais(u"S"_s);
    fillJulgamentos(r);
    auto recurso = r->Get_Recurso()->Add();
    recurso->Set_CNPJ(u"44555666000100"_s);
    recurso->Set_RecursoDtImpetracao(u"2022-02-14"_s);
    recurso->Set_RecursoPrazoLegal(u"S"_s);
    recurso->Set_RecursoResultado(1);
    r->Set_SessaoPublica(u"S"_s);
    r->Set_Homologacao_PublicacaoDt(u"2022-02-25"_s);
    r->Set_Adjudicacao_Dt(u"2022-02-24"_s);
    fillAutorizacao(r->Get_Autorizacao());
    r->Set_SituacaoLicitacao(1);
    r->Set_DtSituacaoLicitacao(u"2022-03-01"_s);
    r->Set_DescricaoSituacaoLicitacao(u"Concluída"_s);

    const QStringList lines = doc->XML();
    expectGolden(lines, u"treska4_lic_reg_nao1_2017_a.xml"_s);
    EXPECT_TRUE(wellFormed(lines));
}

// Each invitation bidder class derives from the ordinary class of its kind.
TEST_F(Nao1, InvitationBiddersAnswerBothInterfaces)
{
    auto r = record();
    auto convite = r->Get_Convite()->Get_Licitante();
    auto lista = r->Get_TomadaPrecos()->Get_Licitante();
    auto check = [](auto invited, auto ordinary, auto asOrdinary, auto asInvited) {
        Ref<TXMLNode> node = invited;
        auto base = asOrdinary(node);
        EXPECT_EQ(static_cast<TXMLNode *>(base.get()), node.get());
        // Both interfaces reach the one lot collection of the bidder element.
        EXPECT_EQ(base->Get_LicitanteLoteItens(), invited->Get_LicitanteLoteItens());
        base->Get_LicitanteLoteItens()->Add();
        EXPECT_EQ(invited->Get_LicitanteLoteItens()->Count(), 1);
        invited->Set_IdentificacaoLicitante(4);
        EXPECT_EQ(errorOf([&] { asInvited(Ref<TXMLNode>(ordinary)); }), u"Interface not supported"_s);
    };
    check(convite->Get_LicitanteConviteCPF()->Add(), lista->Get_LicitanteCPF()->Add(),
        [](auto n) { return interfaceCast<IXMLLicitanteCPF_t_tag>(n); },
        [](auto n) { return interfaceCast<IXMLLicitanteConviteCPF_t_tag>(n); });
    check(convite->Get_LicitanteConviteCNPJ()->Add(), lista->Get_LicitanteCNPJ()->Add(),
        [](auto n) { return interfaceCast<IXMLLicitanteCNPJ_t_tag>(n); },
        [](auto n) { return interfaceCast<IXMLLicitanteConviteCNPJ_t_tag>(n); });
    check(convite->Get_LicitanteConviteEstrangeiro()->Add(), lista->Get_LicitanteEstrangeiro()->Add(),
        [](auto n) { return interfaceCast<IXMLLicitanteEstrangeiro_t_tag>(n); },
        [](auto n) { return interfaceCast<IXMLLicitanteConviteEstrangeiro_t_tag>(n); });
    EXPECT_EQ(countOf(doc, u"ns3:LicitanteConviteCNPJ"_s), 1);
    EXPECT_EQ(countOf(doc, u"ns1:IdentificacaoLicitante"_s), 3);
    // The company bidder's partner element comes from its base class's registration.
    auto socio = convite->Get_LicitanteConviteCNPJ()->Get_Item(0)->Get_LicitanteSocio();
    EXPECT_EQ(socio->NodeName(), u"ns3:LicitanteSocio"_s);
}

// Value lists: bare items in the owner's namespace, separate lists of one class, and reads of an
// empty item failing in text lists as in integer lists.
TEST_F(Nao1, ValueLists)
{
    auto comissao = record()->Get_ComissaoLicitacao();
    auto cpfs = comissao->Get_CPFIntegrante();
    EXPECT_EQ(cpfs->Count(), 0);
    Ref<TXMLNode> item = cpfs->Add(u"12345678909"_s);
    EXPECT_EQ(item->NodeName(), u"CPFIntegrante"_s);
    EXPECT_EQ(item->NamespaceURI(), comissao->NamespaceURI());
    EXPECT_EQ(cpfs->Get_Item(0), u"12345678909"_s);

    cpfs->Add(QString());
    EXPECT_EQ(errorOf([&] { cpfs->Get_Item(1); }), u"Could not convert variant of type (Null) into type (OleStr)"_s);
    EXPECT_EQ(errorOf([&] { cpfs->Get_Item(2); }), u"List index out of bounds (2)"_s);

    comissao->Get_NomeIntegrante()->Add(u"Ana"_s);
    EXPECT_EQ(comissao->Get_CargoOcupadoIntegrante()->Count(), 0);

    auto anos = comissao->Get_AnoAtoDesignacao();
    anos->Add(2022);
    anos->Insert(0, 2021);
    EXPECT_EQ(anos->Get_Item(0), 2021);
    EXPECT_EQ(anos->Get_Item(1), 2022);
    anos->Add(2023)->SetText(QString());
    EXPECT_EQ(errorOf([&] { anos->Get_Item(2); }), u"Could not convert variant of type (Null) into type (Integer)"_s);

    // The same list class names its items after the owner's tag.
    auto socio = record()->Get_Concorrencia()->Get_Licitante()->Get_LicitanteCNPJ()->Add()->Get_LicitanteSocio();
    EXPECT_EQ(socio->Get_CPF()->Add(u"98765432100"_s)->NodeName(), u"CPF"_s);
    EXPECT_EQ(socio->Get_CPF()->Count(), 1);
    EXPECT_EQ(socio->Get_CNPJ()->Count(), 0);
}

TEST_F(Nao1, ProcurementCodeHoldsSixtyFourBits)
{
    auto r = record();
    for (qint64 code : { 2147483648LL, 12000000000LL, -12000000000LL }) {
        r->Set_CodigoLicitacao(code);
        EXPECT_EQ(r->Get_CodigoLicitacao(), code);
        EXPECT_EQ(r->ChildNodes().Nodes(u"ns3:CodigoLicitacao"_s)->Text(), QString::number(code));
    }
    // A 32-bit element does not take such a value.
    r->ChildNodes().Nodes(u"ns3:AnoLicitacao"_s)->SetText(u"12000000000"_s);
    EXPECT_EQ(errorOf([&] { r->Get_AnoLicitacao(); }),
        u"Overflow while converting variant of type (OleStr) into type (Integer)"_s);
}

// The rule the generators live with: an element made under a prefix after the declarations carries
// that prefix's URI and hides its children of other namespaces; bare names and items share the URI
// of their parent and are found again.
TEST_F(Nao1, NamespaceRule)
{
    auto d = root->Get_Descritor();
    EXPECT_EQ(d->NamespaceURI(), kNs3);
    d->Set_Entidade(1);
    d->Set_Entidade(2);
    EXPECT_EQ(countOf(doc, u"ns2:Entidade"_s), 2);
    EXPECT_EQ(errorOf([&] { d->Get_Entidade(); }), u"Could not convert variant of type (Null) into type (Integer)"_s);
    EXPECT_EQ(countOf(doc, u"ns2:Entidade"_s), 3);

    // The record, made by a list created before the declarations, has no URI: names alone count.
    auto r = record();
    EXPECT_EQ(r->NamespaceURI(), QString());
    r->Set_Adjudicacao_Dt(u"1"_s);
    r->Set_Adjudicacao_Dt(u"2"_s);
    EXPECT_EQ(countOf(doc, u"ns3:Adjudicacao-Dt"_s), 1);

    auto recursos = r->Get_ExistenciaRecursosSim();
    EXPECT_EQ(recursos->NamespaceURI(), kNs3);
    recursos->Set_Tesouro(u"S"_s);
    recursos->Set_Tesouro(u"N"_s);
    EXPECT_EQ(recursos->Get_Tesouro(), QString());
    EXPECT_EQ(countOf(doc, u"ns1:Tesouro"_s), 3);
    EXPECT_TRUE(xmltest::body(doc).contains(u"<ns1:Tesouro>S</ns1:Tesouro>\n      <ns1:Tesouro>N</ns1:Tesouro>"_s));

    auto convenio = recursos->Get_TransferenciasConveniosEstaduais()->Add();
    EXPECT_EQ(convenio->NodeName(), u"TransferenciasConveniosEstaduais"_s);
    EXPECT_EQ(convenio->NamespaceURI(), kNs3);
    auto numero = convenio->Get_ConvenioEstadualNum();
    EXPECT_EQ(numero->NodeName(), u"ConvenioEstadualNum"_s);
    EXPECT_EQ(convenio->Get_ConvenioEstadualNum(), numero);

    // A bare child of the record takes its prefix and no URI; its ns1 children are found by name.
    auto julgamento = r->Get_JulgamentoSemInversao();
    EXPECT_EQ(julgamento->NodeName(), u"ns3:JulgamentoSemInversao"_s);
    EXPECT_EQ(r->Get_JulgamentoSemInversao(), julgamento);
    auto ata = julgamento->Get_ExisteAtaJulgamentoPropostas();
    EXPECT_EQ(julgamento->Get_ExisteAtaJulgamentoPropostas(), ata);
    ata->Set_Data(u"2022-02-12"_s);
    EXPECT_EQ(ata->Get_Data(), u"2022-02-12"_s);
    EXPECT_EQ(countOf(doc, u"ns1:Data"_s), 1);
}

TEST_F(Nao1, ClassificationOfTheOtherKindWhicheverWayItIsMade)
{
    auto lote = record()->Get_ComprasServicos()->Get_Lote()->Add();
    auto classificacao = lote->Get_ClassificacaoEconomica();
    EXPECT_EQ(classificacao->NodeName(), u"ns3:ClassificacaoEconomica"_s);
    EXPECT_EQ(lote->Get_ClassificacaoEconomica(), classificacao);
    EXPECT_EQ(classificacao->Get_ClassificacaoEconomicaOutros()->NodeName(), u"ns1:ClassificacaoEconomicaOutros"_s);
    auto bare = classificacao->AddChild(u"ClassificacaoEconomicaOutros"_s);
    EXPECT_EQ(bare->NodeName(), u"ns3:ClassificacaoEconomicaOutros"_s);
    EXPECT_NO_THROW(interfaceCast<IXMLClassificacaoEconomicaOutros_t_tag>(bare));
}

} // namespace

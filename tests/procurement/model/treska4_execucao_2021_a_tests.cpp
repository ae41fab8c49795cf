// The execution document: golden text with the three kinds, the common part they derive from,
// the bare kind and descriptor elements.
#include "contractdocument.h"

#include "xmlbinding/treska4_execucao_2021_a.h"

#include <type_traits>

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_EXECUCAO_2021_A;

namespace {

// Shared by the tests below; the root and its kinds are in ns3, while the descriptor's entity
// field is written in ns2.
const Layout kExecucao { QStringLiteral("ns3:Execucao"), QStringLiteral("execucao"),
    QStringLiteral("TRESKA4_EXECUCAO_2022_A"), Rooted::InNs3 };

// The helpers below take the common base, so all three kinds have to derive from it. Stated here,
// a broken hierarchy gives an error at this point and not inside a helper call.
static_assert(std::is_base_of_v<TXMLExecucaoComum_t, TXMLExecucaoComprasServico_t>);
static_assert(std::is_base_of_v<TXMLExecucaoComum_t, TXMLExecucaoComprasServicoTI_t>);
static_assert(std::is_base_of_v<TXMLExecucaoComum_t, TXMLExecucaoObrasEngenharia_t>);

// Serves both the receipt officials and the measurement officials, whose lists may be of different
// types. It sets three fields; the TI officials have a fourth, the IT area flag, so they are
// filled by hand.
template <class List>
void addOfficial(const Ref<List> &list, const char *cpf, const char *nome, const char *cargo)
{
    auto r = list->Add();
    r->Set_CPFResponsavel(QString::fromLatin1(cpf));
    // Name and post are decoded as UTF-8 because names carry accents; the CPF is digits.
    r->Set_Nome(QString::fromUtf8(nome));
    r->Set_Cargo(QString::fromUtf8(cargo));
}

// The first rows of the common part, through the base interface alone.
void fillCommonHead(const Ref<TXMLExecucaoComum_t> &kind, qint32 situacao)
{
    // Uses the base interface for whichever kind is passed. The caller's reference converts to the
    // base type and still shares the same node.
    kind->Set_SituacaoDoAjuste(situacao);
    kind->Set_DataDeEntrega(QStringLiteral("2022-06-30"));
}

void addLiquidation(const Ref<TXMLExecucaoComum_t> &kind, const char *nota, const char *valor)
{
    // The getter returns the same list at every call, so repeated calls to this helper append. The
    // dates are fixed; callers vary the note number and the amount.
    auto l = kind->Get_LiquidacaoDocSimilarSim()->Add();
    l->Set_NotaEmpenhoNumero(QString::fromLatin1(nota));
    l->Set_NotaEmpenhoDataEmissao(QStringLiteral("2022-04-02"));
    l->Set_LiquidacaoEmpenhoDt(QStringLiteral("2022-07-01"));
    l->Set_LiquidacaoEmpenhoValor(QString::fromLatin1(valor));
}

// One item per kind (two of works), in table order; the alternatives of each pair spread over
// the items. ns1 children of ns3 elements are touched once.
Ref<TXMLExecucao> executionDocument()
{
    // Like the contract sample, this feeds the golden comparison, so the order of the calls is
    // part of the expected result.
    auto root = newDocument<TXMLExecucao>(kExecucao);
    root->Get_Descritor()->Set_AnoExercicio(2022);
    root->Get_Descritor()->Set_TipoDocumento(QStringLiteral("EXECUCAO"));
    root->Get_Descritor()->Set_Entidade(2);
    root->Get_Descritor()->Set_Municipio(QStringLiteral("6291"));
    root->Get_Descritor()->Set_DataCriacaoXML(QStringLiteral("2022-08-01"));

    auto item = root->Get_ArrayExecucao()->Add();
    item->Set_CodigoAjuste(5000000000LL);
    // The kind is reached through its getter on each line instead of a local, which works because
    // the getter finds the element made by the first call. The TI and works items use a local.
    fillCommonHead(item->Get_ExecucaoComprasServico(), 1);
    // On schedule, the field is a plain "S". The off-schedule side, used by the TI item, is an
    // element with a reason and an acceptance flag.
    item->Get_ExecucaoComprasServico()->Set_ExecucaoAcordoCronogramaSim(QStringLiteral("S"));
    // One of three ways to answer whether works are stopped. The purchase and TI items use this
    // one for contracts that are not works; the two works items use the no value and the yes
    // element.
    item->Get_ExecucaoComprasServico()->Set_ObraPublicaEstaParalisadaNaoObra(QStringLiteral("S"));
    item->Get_ExecucaoComprasServico()->Set_FormaRecebimento(1);
    item->Get_ExecucaoComprasServico()->Set_FormaRecebimentoDt(QStringLiteral("2022-07-01"));
    item->Get_ExecucaoComprasServico()->Set_ExisteTermoAssinadoPelasPartes(QStringLiteral("S"));
    item->Get_ExecucaoComprasServico()->Set_ExisteVistoriaComproveAdequacaoObjeto(QStringLiteral("S"));
    // This element takes "S" although its name ends in Nao, whereas PrestacaoServicoNao below
    // takes "N". The value cannot be worked out from the name.
    item->Get_ExecucaoComprasServico()->Set_InexecucaoNao(QStringLiteral("S"));
    // Two calls give two sibling elements in one list, so the golden text covers repetition as
    // well as a single entry.
    addLiquidation(item->Get_ExecucaoComprasServico(), "345", "50000.00");
    addLiquidation(item->Get_ExecucaoComprasServico(), "346", "1200.50");
    item->Get_ExecucaoComprasServico()->Set_ExecucaoFornecimentoObjetoContratual(2);
    item->Get_ExecucaoComprasServico()->Set_ObjetoDecorrenteImportacao(QStringLiteral("N"));
    addOfficial(item->Get_ExecucaoComprasServico()->Get_ResponsavelRecebimento(), "11122233344",
        "José da Silva", "Almoxarife");
    item->Get_ExecucaoComprasServico()->Set_PrestacaoServicoNao(QStringLiteral("N"));
    // The measurement check of this kind has the plain official list, so addOfficial can fill it.
    auto check = item->Get_ExecucaoComprasServico()->Get_ConferenciaMedicaoSim();
    check->Set_NumeroMedicao(1);
    check->Set_ConferenciaDt(QStringLiteral("2022-07-01"));
    check->Set_PercentualExecucao(QStringLiteral("100.00"));
    check->Set_HouveSupressaoObraBensServico(QStringLiteral("N"));
    addOfficial(check->Get_ResponsavelRecebimentoMedicao(), "11122233344", "José da Silva", "Almoxarife");

    // The variable is moved on to the next item; the first stays in the document, which keeps its
    // own nodes.
    item = root->Get_ArrayExecucao()->Add();
    item->Set_CodigoAjuste(5000000001LL);
    auto ti = item->Get_ExecucaoComprasServicoTI();
    fillCommonHead(ti, 2);
    // The off-schedule side is an element, kept in a local so that its three fields go to the same
    // node.
    auto late = ti->Get_ExecucaoAcordoCronogramaNao();
    late->Set_AcordoCronogramaNao(QStringLiteral("N"));
    late->Set_AcordoCronogramaNaoMotivo(QStringLiteral("Atraso na entrega dos equipamentos"));
    late->Set_MotivoAceitoAdministracao(QStringLiteral("S"));
    ti->Set_ObraPublicaEstaParalisadaNaoObra(QStringLiteral("S"));
    ti->Set_FormaRecebimento(2);
    ti->Set_FormaRecebimentoDt(QStringLiteral("2022-07-15"));
    ti->Set_ExisteTermoAssinadoPelasPartes(QStringLiteral("S"));
    ti->Set_ExisteVistoriaComproveAdequacaoObjeto(QStringLiteral("N"));
    // Partial non-performance has a reason and an opening date. The total form in the last item
    // also records whether sanctions were applied.
    auto partial = ti->Get_InexecucaoParcial();
    partial->Set_InexecucaoSim(QStringLiteral("S"));
    partial->Set_InexecucaoMotivo(QStringLiteral("Entrega parcial"));
    partial->Set_DataAberturaProcedimentoAdministrativo(QStringLiteral("2022-07-20"));
    // Replaces the liquidation list with a plain "N". The model does not enforce this choice, so
    // the sample must not also call addLiquidation for this item.
    ti->Set_LiquidacaoDocSimilarNao(QStringLiteral("N"));
    ti->Set_ExecucaoFornecimentoObjetoContratual(1);
    ti->Set_ObjetoDecorrenteImportacao(QStringLiteral("S"));
    // Filled by hand because the IT area flag has no place in addOfficial. The measurement
    // officials further down are written this way for the same reason.
    auto tiOfficial = ti->Get_ResponsavelRecebimentoTI()->Add();
    tiOfficial->Set_CPFResponsavel(QStringLiteral("55566677788"));
    tiOfficial->Set_Nome(QStringLiteral("Maria Souza"));
    tiOfficial->Set_Cargo(QStringLiteral("Analista"));
    tiOfficial->Set_ResponsavelAreaTI(QStringLiteral("S"));
    // The yes side is an element with service details, against the plain "N" that the purchase
    // item sets.
    ti->Get_PrestacaoServicoSim()->Set_PrestacaoServico(QStringLiteral("S"));
    ti->Get_PrestacaoServicoSim()->Set_HouveTransferencia(QStringLiteral("N"));
    ti->Get_PrestacaoServicoSim()->Set_MONumeroEmpregadoEstabelecidoEdital(QStringLiteral("S"));
    ti->Get_PrestacaoServicoSim()->Set_ExisteControleServicoPrestado(QStringLiteral("S"));
    auto tiCheck = ti->Get_ConferenciaMedicaoSim();
    tiCheck->Set_NumeroMedicao(1);
    tiCheck->Set_ConferenciaDt(QStringLiteral("2022-07-15"));
    tiCheck->Set_PercentualExecucao(QStringLiteral("60.00"));
    tiCheck->Set_HouveSupressaoObraBensServico(QStringLiteral("N"));
    auto measured = tiCheck->Get_ResponsavelRecebimentoMedicaoTI()->Add();
    measured->Set_CPFResponsavel(QStringLiteral("55566677788"));
    measured->Set_Nome(QStringLiteral("Maria Souza"));
    measured->Set_Cargo(QStringLiteral("Analista"));
    measured->Set_ResponsavelAreaTI(QStringLiteral("S"));

    item = root->Get_ArrayExecucao()->Add();
    item->Set_CodigoAjuste(5000000002LL);
    // Works share the common head but have their own technical staff block, and their receipt
    // officials use the plain list.
    auto works = item->Get_ExecucaoObrasEngenharia();
    fillCommonHead(works, 1);
    works->Set_ExecucaoAcordoCronogramaSim(QStringLiteral("S"));
    works->Set_ObraPublicaEstaParalisadaNao(QStringLiteral("N"));
    works->Set_FormaRecebimento(1);
    works->Set_FormaRecebimentoDt(QStringLiteral("2022-07-30"));
    works->Set_ExisteTermoAssinadoPelasPartes(QStringLiteral("S"));
    works->Set_ExisteVistoriaComproveAdequacaoObjeto(QStringLiteral("S"));
    works->Set_InexecucaoNao(QStringLiteral("S"));
    addLiquidation(works, "347", "250000.00");
    addOfficial(works->Get_ResponsavelRecebimento(), "00011122233", "Ana Lima", "Engenheira");
    // Set in this works item and left out of the next one, so the golden text shows the kind with
    // and without the block.
    works->Get_ObrasCorpoTecnico()->Set_ResponsavelObraCorrespondeContrato(QStringLiteral("S"));
    works->Get_ObrasCorpoTecnico()->Set_ContratadaMantemPrepostoNaObra(QStringLiteral("S"));
    works->Get_ObrasCorpoTecnico()->Set_FiscalCredenciadoCREA_Lei86666_93_art_67(QStringLiteral("S"));
    auto worksCheck = works->Get_ConferenciaMedicaoSim();
    worksCheck->Set_NumeroMedicao(3);
    worksCheck->Set_ConferenciaDt(QStringLiteral("2022-07-30"));
    worksCheck->Set_PercentualExecucao(QStringLiteral("45.50"));
    worksCheck->Set_HouveSupressaoObraBensServico(QStringLiteral("N"));
    addOfficial(worksCheck->Get_ResponsavelRecebimentoMedicao(), "00011122233", "Ana Lima", "Engenheira");

    // A second works item, needed because one item cannot show both sides of a pair: this one is
    // stopped, not performed at all, without liquidation and without a measurement check.
    item = root->Get_ArrayExecucao()->Add();
    item->Set_CodigoAjuste(5000000003LL);
    // Reuses the local from the previous item. From here on the setters write to the fourth item,
    // so lines for the third have to stay above this assignment.
    works = item->Get_ExecucaoObrasEngenharia();
    fillCommonHead(works, 3);
    works->Set_ExecucaoAcordoCronogramaSim(QStringLiteral("S"));
    // A stopped work has an element with the flag and the reason, where the previous item had a
    // plain "N".
    auto stopped = works->Get_ObraPublicaEstaParalisadaSim();
    stopped->Set_ObraParalisadaSim(QStringLiteral("S"));
    stopped->Set_ObraPublicaMotivoParalisacao(QStringLiteral("Falta de recursos"));
    works->Set_FormaRecebimento(3);
    works->Set_FormaRecebimentoDt(QStringLiteral("2022-07-31"));
    works->Set_ExisteTermoAssinadoPelasPartes(QStringLiteral("N"));
    works->Set_ExisteVistoriaComproveAdequacaoObjeto(QStringLiteral("N"));
    // Same fields as the partial form plus the sanctions flag, which is set here.
    auto total = works->Get_InexecucaoTotal();
    total->Set_InexecucaoSim(QStringLiteral("S"));
    total->Set_InexecucaoMotivo(QStringLiteral("Abandono da obra"));
    total->Set_DataAberturaProcedimentoAdministrativo(QStringLiteral("2022-08-01"));
    total->Set_ExisteAplicacaoSancoes(QStringLiteral("S"));
    works->Set_LiquidacaoDocSimilarNao(QStringLiteral("N"));
    addOfficial(works->Get_ResponsavelRecebimento(), "00011122233", "Ana Lima", "Engenheira");
    // The plain no side; calling Get_ConferenciaMedicaoSim here as well would add an empty element
    // beside it.
    works->Set_ConferenciaMedicaoNao(QStringLiteral("N"));
    return root;
}

} // namespace

TEST(ExecutionDocument, MatchesGoldenAndIsWellFormed)
{
    const QStringList lines = executionDocument()->OwnerDocument()->XML();
    // Compares the four items in the order they were added.
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_execucao_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
}

TEST(ExecutionDocument, EachKindCarriesTheCommonPart)
{
    auto root = newDocument<TXMLExecucao>(kExecucao);
    auto item = root->Get_ArrayExecucao()->Add();
    // Building the vector calls the three getters, so all three kinds exist under one item; the
    // model allows that. Braced initializers run left to right, so index 0 is purchases, 1 TI and
    // 2 works.
    const std::vector<Ref<TXMLExecucaoComum_t>> kinds { item->Get_ExecucaoComprasServico(),
        item->Get_ExecucaoComprasServicoTI(), item->Get_ExecucaoObrasEngenharia() };
    for (const auto &kind : kinds) {
        // Adds the kind's name to a failure message, since the same checks run three times.
        SCOPED_TRACE(kind->NodeName().toStdString());
        // The base's registrations run inside each kind: each child element is made under the kind,
        // with its prefixed name, and found there again.
        const std::pair<const char *, Ref<TXMLNode>> filhos[] = {
            { "ns3:ExecucaoAcordoCronogramaNao", kind->Get_ExecucaoAcordoCronogramaNao() },
            { "ns3:ObraPublicaEstaParalisadaSim", kind->Get_ObraPublicaEstaParalisadaSim() },
            { "ns3:InexecucaoTotal", kind->Get_InexecucaoTotal() },
            { "ns3:InexecucaoParcial", kind->Get_InexecucaoParcial() },
        };
        for (const auto &[nome, filho] : filhos) {
            // Stops the test on a null child, because the next line dereferences it.
            ASSERT_TRUE(filho) << nome;
            EXPECT_EQ(filho->NodeName(), QString::fromLatin1(nome));
            // Compares addresses and not names: the lookup must return the very node the getter
            // made, which also shows that the getter placed it under this kind.
            EXPECT_EQ(kind->ChildNodes().FindNode(QString::fromLatin1(nome)).get(), filho.get()) << nome;
        }
        // And the base's list: an item added is counted by the list the getter gives next time.
        EXPECT_EQ(kind->Get_LiquidacaoDocSimilarSim()->Count(), 0);
        // The three calls each ask for the list anew. The count goes from 0 to 1 only if the added
        // element is visible to the list returned afterwards.
        EXPECT_EQ(kind->Get_LiquidacaoDocSimilarSim()->Add()->NodeName(),
            QStringLiteral("ns3:LiquidacaoDocSimilarSim"));
        EXPECT_EQ(kind->Get_LiquidacaoDocSimilarSim()->Count(), 1);
        // A negative value has to pass through unchanged; it is checked as a number and as the
        // text "-1" of the prefixed node.
        kind->Set_SituacaoDoAjuste(-1);
        EXPECT_EQ(kind->Get_SituacaoDoAjuste(), -1);
        EXPECT_EQ(
            kind->ChildNodes().Nodes(QStringLiteral("ns3:SituacaoDoAjuste"))->Text(), QStringLiteral("-1"));
    }
    // Bare kind names take the item's prefix, and are found again under it.
    EXPECT_EQ(kinds[0]->NodeName(), QStringLiteral("ns3:ExecucaoComprasServico"));
    // The getter returns the object created when the vector was built, not a new works element.
    EXPECT_EQ(kinds[2], item->Get_ExecucaoObrasEngenharia());
    // The kind's own lists are created beside the base's.
    auto works = item->Get_ExecucaoObrasEngenharia();
    // Adding to the kind's own list must not disturb the base's: the liquidation count stays at
    // the 1 left by the loop.
    works->Get_ResponsavelRecebimento()->Add();
    EXPECT_EQ(works->Get_ResponsavelRecebimento()->Count(), 1);
    EXPECT_EQ(works->Get_LiquidacaoDocSimilarSim()->Count(), 1);
}

TEST(ExecutionDocument, MeasurementCheckClassFollowsTheKind)
{
    auto root = newDocument<TXMLExecucao>(kExecucao);
    auto item = root->Get_ArrayExecucao()->Add();
    auto ti = item->Get_ExecucaoComprasServicoTI()->Get_ConferenciaMedicaoSim();
    // decltype checks the exact type, so a getter returning a common base of the two check classes
    // would fail to compile here.
    static_assert(std::is_same_v<decltype(ti), Ref<TXMLConferenciaMedicaoSimTI_t>>);
    // The flag setter is reached through the TI list's item type, which is what separates it from
    // the plain official.
    ti->Get_ResponsavelRecebimentoMedicaoTI()->Add()->Set_ResponsavelAreaTI(QStringLiteral("S"));
    auto cs = item->Get_ExecucaoComprasServico()->Get_ConferenciaMedicaoSim();
    static_assert(std::is_same_v<decltype(cs), Ref<TXMLConferenciaMedicaoSim_t>>);
    EXPECT_EQ(cs->Get_ResponsavelRecebimentoMedicao()->Add()->NodeName(),
        QStringLiteral("ns3:ResponsavelRecebimentoMedicao"));
    // PrestacaoServicoNao is bare in the purchases kind only; both come out as ns3.
    item->Get_ExecucaoComprasServico()->Set_PrestacaoServicoNao(QStringLiteral("N"));
    // Both kinds sit under one item, so the count of 2 below needs one match from each. An element
    // written without the prefix would leave the count at 1.
    item->Get_ExecucaoComprasServicoTI()->Set_PrestacaoServicoNao(QStringLiteral("N"));
    EXPECT_EQ(body(root->OwnerDocument())
                  .count(QStringLiteral("<ns3:PrestacaoServicoNao>N</ns3:PrestacaoServicoNao>")),
        2);
    // A measurement check without officials writes no official.
    item->Get_ExecucaoObrasEngenharia()->Get_ConferenciaMedicaoSim();
    // The getter alone created this check. The other two have an official each and so cannot be
    // written as an empty tag, which means the match comes from the works kind.
    EXPECT_TRUE(body(root->OwnerDocument()).contains(QStringLiteral("<ns3:ConferenciaMedicaoSim/>")));
}

TEST(ExecutionDocument, BareDescriptorIsOneElementFoundAgain)
{
    auto root = newDocument<TXMLExecucao>(kExecucao);
    // Fetches the descriptor again for each write, with values 0 to 4. If a call failed to find
    // the existing element, the document would gain up to five descriptors.
    for (int i = 0; i < 5; ++i)
        root->Get_Descritor()->Set_Entidade(i);
    // The last write wins, so 4 is expected; the counts below then show that the earlier values
    // were overwritten and not left behind as extra elements.
    EXPECT_EQ(root->Get_Descritor()->Get_Entidade(), 4);
    const QString text = body(root->OwnerDocument());
    EXPECT_EQ(text.count(QStringLiteral("<ns3:Descritor>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<ns2:Entidade>")), 1);
}

// The pension-scheme documents: fund movements and register, revenue and return statements, and the
// instalment agreements with their wrapper of paid instalments.
#include "modeltesthelpers.h"

#include "xmlbinding/treska_cadastro_fundos_investimento_2019_a.h"
#include "xmlbinding/treska_cadastro_parcelamentos_rpps_2021_a.h"
#include "xmlbinding/treska_drei_2020_a.h"
#include "xmlbinding/treska_drpr_2020_a.h"
#include "xmlbinding/treska_fundos_investimento_2015_a.h"
#include "xmlbinding/treska_parcelamentos_rpps_2021_a.h"

using namespace xmlbind;
using namespace xmltest;
namespace FI = TRESKA_FUNDOS_INVESTIMENTO_2015_A;
namespace CFI = TRESKA_CADASTRO_FUNDOS_INVESTIMENTO_2019_A;
namespace DRPR = TRESKA_DRPR_2020_A;
namespace DREI = TRESKA_DREI_2020_A;
namespace CPR = TRESKA_CADASTRO_PARCELAMENTOS_RPPS_2021_A;
namespace PR = TRESKA_PARCELAMENTOS_RPPS_2021_A;

namespace {

// A template because the descriptors come from separate schema namespaces that share setter names
// but no type visible here. The caller passes the document kind as a Latin-1 literal, so an
// accented kind would need another conversion. The remaining values are fixed, so the golden files
// agree on them.
template <class D>
void descriptor(const Ref<D> &d, const char *kind)
{
    d->Set_AnoExercicio(2021);
    d->Set_TipoDocumento(QString::fromLatin1(kind));
    d->Set_Entidade(4530);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-05-10"));
    // The requires expression asks at compile time whether this schema's descriptor has a month
    // setter. Without one, the branch is discarded and the call below is not compiled, so one
    // helper serves yearly and monthly descriptors. The month is written last, which also fixes
    // its place after DataCriacaoXML in a fresh descriptor.
    if constexpr (requires(D &x) { x.Set_MesExercicio(4); })
        d->Set_MesExercicio(4);
}

// A registration names the manager by CPF and a fund by CNPJ; a change, a company and a security.
template <class E>
void participants(const Ref<E> &e, bool change)
{
    // Children stay in the order they are first touched, so the sequence of blocks from here down
    // to the fund is part of the golden text. Moving a block changes the output even though the
    // values stay the same. Tipo is set for the custodian and the manager and left out for the
    // other participants.
    auto cust = e->Get_Custodiante();
    cust->Get_CNPJCustodiante()->Set_Tipo(QStringLiteral("1"));
    cust->Get_CNPJCustodiante()->Set_Numero(QStringLiteral("00000000000191"));
    cust->Set_NomeCustodiante(QStringLiteral("Custódia S.A."));
    cust->Set_TotalPatrimonioCustodiante(QStringLiteral("1000000.00"));
    cust->Set_TempoAtuacaoCustodiante(120);
    auto corr = e->Get_Corretora();
    corr->Get_CNPJCorretora()->Set_Numero(QStringLiteral("11111111000111"));
    corr->Set_NomeCorretora(QStringLiteral("Corretora"));
    // The largest unsigned 32-bit value. A path through a signed integer would turn it into -1 in
    // the golden text.
    corr->Set_TempoAtuacaoCorretora(4294967295u);
    auto cons = e->Get_Consultoria();
    cons->Get_CNPJConsultoria()->Set_Numero(QStringLiteral("22222222000122"));
    cons->Set_NomeConsultoria(QStringLiteral("Consultoria"));
    cons->Set_TempoAtuacaoConsultoria(0);
    auto gest = e->Get_Gestor();
    // Just one identifier getter runs per entry. Reading a missing child can create it, as
    // Get_Corretora shows in FundRegisterEntriesDifferInTheInitialApplicationOnly, so touching
    // both here could leave an empty second identifier beside the filled one.
    if (change) {
        gest->Get_CNPJGestor()->Set_Tipo(QStringLiteral("1"));
        gest->Get_CNPJGestor()->Set_Numero(QStringLiteral("66666666000166"));
    } else {
        gest->Get_CPFGestor()->Set_Tipo(QStringLiteral("2"));
        gest->Get_CPFGestor()->Set_Numero(QStringLiteral("12345678909"));
    }
    gest->Set_NomeGestor(QStringLiteral("Gestora Pessoa"));
    gest->Set_TotalPatrimonioGestor(QStringLiteral("5000.00"));
    gest->Set_TempoAtuacaoGestor(36);
    auto adm = e->Get_Administradora();
    adm->Get_CNPJAdministradora()->Set_Numero(QStringLiteral("33333333000133"));
    adm->Set_NomeAdministradora(QStringLiteral("Administradora"));
    adm->Set_TotalPatrimonioAdministradora(QStringLiteral("7000.00"));
    adm->Set_TempoAtuacaoAdministradora(48);
    auto dist = e->Get_Distribuidor();
    dist->Get_CNPJDistribuidor()->Set_Numero(QStringLiteral("44444444000144"));
    dist->Set_NomeDistribuidor(QStringLiteral("Distribuidora"));
    dist->Set_TempoAtuacaoDistribuidor(12);
    auto fundo = e->Get_Fundo();
    // The two identifiers have different shapes: SELIC is an integer set directly on the fund,
    // while the CNPJ is a nested element that holds its own Numero.
    if (change)
        fundo->Set_SELIC(760199);
    else
        fundo->Get_CNPJFundo()->Set_Numero(QStringLiteral("55555555000155"));
    fundo->Set_NomeFundo(QStringLiteral("Fundo Renda Fixa"));
}

// Holds the fields that registration and change both accept, so a setter found on one class alone
// can't go here: the template is instantiated for both. Callers run it after participants(), which
// puts these fields behind the participant blocks.
template <class E>
void terms(const Ref<E> &e)
{
    e->Set_Enquadramento(-1);
    e->Set_LimitePercentualCMN(QStringLiteral("100"));
    e->Set_PercentualInvestido(QStringLiteral("12.5"));
    e->Set_PercentualAutorizado(QStringLiteral("20"));
    e->Set_PatrimonioLiquido(QStringLiteral("300000.00"));
    e->Set_Moeda(QStringLiteral("BRL"));
    // 2147483648 is one more than the signed 32-bit maximum of 2147483647, so a signed conversion
    // would come out negative. Enquadramento above covers the opposite case, a field that must
    // accept -1.
    e->Set_QuantidadeCotistas(2147483648u);
}

// Checks the text first and the typed reads afterwards. expectGolden compares the whole document
// line by line and parses it again strictly, so both the values and the order of the setters
// matter.
TEST(PensionGolden, FundMovements)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<FI::TXMLFundosInvestimento_t>(doc, QStringLiteral("FundosInvestimento"),
        QStringLiteral("TRESKA_FUNDOS_INVESTIMENTO_2015_A"));
    // Adding the descriptor by name before its typed accessor is used makes it the first child of
    // the root, ahead of the fund entries.
    root->AddChild(QStringLiteral("Descritor"));
    descriptor(root->Get_Descritor(), "Fundos de Investimento");
    auto f = root->Get_FundoInvestimento()->Add();
    f->Set_Codigo(4294967295u);
    f->Set_PercentualInvestido(QStringLiteral("12.5"));
    f->Set_Resgate(QStringLiteral("0.00"));
    f->Set_Reinvestimento(QStringLiteral("10.00"));
    f->Set_RendimentonoPeriodo(QStringLiteral("1.23"));
    f->Set_Saldo(QStringLiteral("1000.00"));
    f->Set_NumeroDocumentoAPR(QStringLiteral("APR-1"));
    f->Set_ValueatRisk(QStringLiteral("0.5"));
    f->Set_Volatilidade(QStringLiteral("0.2"));
    f->Set_FatoRelevante(QStringLiteral("Nenhum"));
    f->Set_Provisionamento(QStringLiteral("0.00"));
    f->Set_QuantidadeCotas(QStringLiteral("100.000"));
    // Quantities and amounts go in as strings, so the number of decimals is chosen here: three for
    // QuantidadeCotas, six for this one.
    f->Set_ValorUnitarioCota(QStringLiteral("10.000000"));
    f->Set_QuantidadeCotistas(0);
    f->Set_PatrimonioLiquido(QStringLiteral("300000.00"));
    f->Set_Observacao(QStringLiteral("Sem observações"));
    modeltest::expectGolden(doc, QStringLiteral("fundosinvestimento_golden.xml"));
    // Reads both ends of the unsigned range back through the typed getters: 4294967295 must not
    // return as -1, and 0 must return as a value rather than fail as a missing integer would.
    EXPECT_EQ(f->Get_Codigo(), 4294967295u);
    EXPECT_EQ(f->Get_QuantidadeCotistas(), 0u);
}

TEST(PensionGolden, FundRegisterWithARegistrationAndAChange)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<CFI::TXMLCadastrosFundosInvestimento_t>(doc,
        QStringLiteral("CadastrosFundosInvestimento"), QStringLiteral("TRESKA_CADASTRO_FUNDOS_INVESTIMENTO_2019_A"));
    descriptor(root->Get_Descritor(), "Cadastro de Fundos de Investimento");
    auto reg = root->Get_CadastroFundoInvestimento()->Add();
    reg->Set_Codigo(2147483648u);
    // False selects the CPF for the manager and the CNPJ for the fund. The call for the change
    // below passes true, so the two calls together cover both branches of participants().
    participants(reg, false);
    terms(reg);
    // A registration states the redemption term here as a number of days; the change below gives a
    // date through PrazoResgateData instead.
    reg->Set_PrazoResgateDias(30);
    // The initial application fields are set here and not in terms(), because the change class has
    // no Get_DataAplicacaoInicial; a static_assert further down pins that.
    reg->Set_DataAplicacaoInicial(QStringLiteral("2021-01-04"));
    reg->Set_ValorAplicacaoInicial(QStringLiteral("100000.00"));
    reg->Set_QuantidadeInicialCotas(QStringLiteral("10000"));
    reg->Set_ValorInicialUnitarioCota(QStringLiteral("10.00"));
    reg->Set_Observacao(QStringLiteral("Inclusão"));

    auto change = root->Get_AlteracaoCadastroFundoInvestimento()->Add();
    change->Set_Codigo(7);
    participants(change, true);
    terms(change);
    change->Set_PrazoResgateData(QStringLiteral("2030-12-31"));
    change->Set_Observacao(QStringLiteral("Alteração"));
    modeltest::expectGolden(doc, QStringLiteral("cadastrosfundosinvestimento_golden.xml"));
}

TEST(PensionGolden, PensionRevenueStatement)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<DRPR::TXMLDRPR_t>(doc, QStringLiteral("DRPR"), QStringLiteral("TRESKA_DRPR_2020_A"));
    descriptor(root->Get_Descritor(), "DRPR");
    auto r = root->Get_ReceitasPrevidenciarias();
    int n = 1;
    // A braced list is evaluated from left to right before the loop body first runs, so the group
    // elements are reached in this order. The list compiles because the getters return one type,
    // which RevenueGroupsAreSeparateNodesOfOneClass asserts for two of them.
    for (auto group : { r->Get_ContribuicoesPatronais(), r->Get_ContribuicoesdeServidores(), r->Get_Parcelamentos(),
             r->Get_AportesparaEquacionamento(), r->Get_AportesparaCobertura(), r->Get_CompensacaoPrevidenciaria() }) {
        // The dot ends the place marker, so arg() replaces %1 and leaves ".00" alone. For n = 1
        // this gives 1000.00 planned and 1500.00 received, for n = 6 it gives 6000.00 and 6500.00.
        group->Set_ValorTotalPrevisto(QStringLiteral("%1.00").arg(n * 1000));
        group->Set_ValorTotalRecebido(QStringLiteral("%1.00").arg(n * 1000 + 500));
        ++n;
    }
    r->Set_Observacao(QStringLiteral("Receitas de abril"));
    modeltest::expectGolden(doc, QStringLiteral("drpr_golden.xml"));
    // Parcelamentos is third in the list, so n = 3 and the received total is 3 * 1000 + 500. A
    // getter bound to the wrong element would return another group's figure.
    EXPECT_EQ(r->Get_Parcelamentos()->Get_ValorTotalRecebido(), QStringLiteral("3500.00"));
}

TEST(PensionGolden, InvestmentReturnStatement)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<DREI::TXMLDREI_t>(doc, QStringLiteral("DREI"), QStringLiteral("TRESKA_DREI_2020_A"));
    descriptor(root->Get_Descritor(), "DREI");
    auto r = root->Get_RentabilidadeEvolucao();
    // A decimal comma here and a day-first date on the next line: both setters take text, so these
    // forms sit beside the dotted decimals used below them.
    r->Set_RentabilidadeAcumuladaAteoTrimestre(QStringLiteral("3,21"));
    r->Set_DataUltimaAvaliacaoAtuarial(QStringLiteral("31/12/2020"));
    r->Set_MetaRentabilidadeUltimaAvaliacaoAtuarialSemInflacao(QStringLiteral("5.87"));
    r->Set_InflacaoAcumuladaAteoTrimestre(QStringLiteral("2.05"));
    r->Set_Observacao(QString());
    // Compares node pointers, not contents: a second read must find the existing block. It runs
    // before the golden comparison, so a duplicate created by this read would show up there too.
    EXPECT_EQ(root->Get_RentabilidadeEvolucao().get(), r.get());
    modeltest::expectGolden(doc, QStringLiteral("drei_golden.xml"));
}

TEST(PensionGolden, InstalmentAgreementRegister)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<CPR::TXMLCadastrodeParcelamentoscomRPPS_t>(doc,
        QStringLiteral("CadastrodeParcelamentoscomRPPS"), QStringLiteral("TRESKA_CADASTRO_PARCELAMENTOS_RPPS_2021_A"));
    descriptor(root->Get_Descritor(), "Cadastro de Parcelamentos");
    auto p = root->Get_CadastrodeParcelamentocomRPPS()->Add();
    // 3000000000 lies between the signed and unsigned 32-bit maximums, so it fits only if the
    // number is handled as unsigned both when written and when read back below.
    p->Set_NumerodoParcelamento(3000000000u);
    p->Set_ValorTotaldoNovoParcelamento(QStringLiteral("120000.00"));
    p->Set_DatadoParcelamento(QStringLiteral("2021-03-01"));
    p->Set_DatadoVencimentodaPrimeiraParcela(QStringLiteral("2021-04-10"));
    p->Set_QuantidadedeParcelas(60);
    p->Set_Observacao(QStringLiteral("Lei 123/2021"));
    modeltest::expectGolden(doc, QStringLiteral("cadastrodeparcelamentoscomrpps_golden.xml"));
    EXPECT_EQ(p->Get_NumerodoParcelamento(), 3000000000u);
}

TEST(PensionGolden, InstalmentAgreementMovements)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<PR::TXMLParcelamentoscomRPPS_t>(doc, QStringLiteral("ParcelamentoscomRPPS"),
        QStringLiteral("TRESKA_PARCELAMENTOS_RPPS_2021_A"));
    descriptor(root->Get_Descritor(), "Parcelamentos");
    auto p = root->Get_ParcelamentocomRPPS()->Add();
    p->Set_NumerodoParcelamento(3000000000u);
    p->Set_SaldoAnterior(QStringLiteral("120000.00"));
    p->Set_JuroseAtualizacaoMonetaria(QStringLiteral("100.00"));
    p->Set_ValorPrevistonoQuadrimestre(QStringLiteral("8000.00"));
    p->Set_JurosAtualizacaoMonetariaeMultaPrevistosnoQuadrimestre(QStringLiteral("80.00"));
    p->Set_ValorRecebidonoQuadrimestre(QStringLiteral("8000.00"));
    p->Set_JurosAtualizacaoMonetariaRecebidosnoQuadrimestre(QStringLiteral("80.00"));
    p->Set_JurosMultaemCasodeMoraRecebidosnoQuadrimestre(QStringLiteral("0.00"));
    // The wrapper takes its place among the agreement's children at this point, after the received
    // amounts and before the closing balance. Its Add takes the instalment number directly, unlike
    // the entry collections, whose Add returns an element to fill.
    auto paid = p->Get_NumerodasParcelasPagasnoQuadrimestre();
    paid->Add(3);
    paid->Add(4);
    p->Set_SaldodoParcelamentonoFinalnoQuadrimestre(QStringLiteral("112000.00"));
    p->Set_JuroseAtualizacaoMonetariaRelativosaoSaldodoParcelamento(QStringLiteral("90.00"));
    p->Set_Observacao(QStringLiteral("Em dia"));
    // The second agreement paid nothing: its declaration instead of the wrapper.
    auto none = root->Get_ParcelamentocomRPPS()->Add();
    none->Set_NumerodoParcelamento(2);
    // The wrapper getter is not called for this entry, so the golden text shows an agreement with
    // the declaration alone.
    none->Set_DeclaracaoNaoHouveParcelasPagas(QStringLiteral("Não houve parcelas pagas"));
    modeltest::expectGolden(doc, QStringLiteral("parcelamentoscomrpps_golden.xml"));
}

// Follows one wrapper from empty to three items and checks it by typed value, by element name and
// by raw text.
TEST(Pension, PaidInstalmentsWrapperAppendsInsertsAndReadsUnsigned)
{
    Ref<TXMLDocument> doc;
    // The schema name only feeds the namespace address and the schema location. No golden file is
    // compared here, so a placeholder is enough.
    auto p = modeltest::prepared<PR::TXMLParcelamentoscomRPPS_t>(doc, QStringLiteral("ParcelamentoscomRPPS"),
        QStringLiteral("X"))->Get_ParcelamentocomRPPS()->Add();
    auto paid = p->Get_NumerodasParcelasPagasnoQuadrimestre();
    EXPECT_EQ(paid->Count(), 0);
    EXPECT_EQ(errorOf([&] { paid->Get_Item(0); }), QStringLiteral("List index out of bounds (0)"));
    paid->Add(3);
    paid->Add(4294967295u);
    EXPECT_EQ(paid->Get_Item(1), 4294967295u);
    // Insert takes the position first and the value second, and returns the new element. The items
    // go from 3, 4294967295 to 2, 3, 4294967295, so index 1, which held the large number above,
    // now reads 3.
    auto first = paid->Insert(0, 2);
    EXPECT_EQ(first->NodeName(), QStringLiteral("NumeroParcela"));
    // An ASSERT, because the reads below use indexes up to 2 and make no sense with fewer items.
    ASSERT_EQ(paid->Count(), 3);
    EXPECT_EQ(paid->Get_Item(0), 2u);
    EXPECT_EQ(paid->Get_Item(1), 3u);
    EXPECT_EQ(modeltest::childNames(paid), (QStringList { "NumeroParcela", "NumeroParcela", "NumeroParcela" }));
    EXPECT_EQ(paid->Nodes(2)->Text(), QStringLiteral("4294967295"));
    // The wrapper is one element, however often it is read.
    EXPECT_EQ(p->Get_NumerodasParcelasPagasnoQuadrimestre().get(), paid.get());
    EXPECT_EQ(modeltest::childNames(p), (QStringList { "NumerodasParcelasPagasnoQuadrimestre" }));
}

TEST(Pension, DeclarationsStandAloneWhenNothingIsListed)
{
    // Two documents, since prepared() replaces the one it is given.
    Ref<TXMLDocument> a, b;
    auto movements = modeltest::prepared<PR::TXMLParcelamentoscomRPPS_t>(a, QStringLiteral("ParcelamentoscomRPPS"),
        QStringLiteral("X"));
    movements->Get_Descritor()->Set_MesExercicio(4);
    movements->Set_Declaracao(QStringLiteral("Nenhum dado a declarar"));
    EXPECT_EQ(modeltest::childNames(movements), (QStringList { "Descritor", "Declaracao" }));
    // Asking for the collection and its count adds no entry; entries appear through Add. A
    // document with just a declaration therefore counts zero.
    EXPECT_EQ(movements->Get_ParcelamentocomRPPS()->Count(), 0);

    auto funds = modeltest::prepared<FI::TXMLFundosInvestimento_t>(b, QStringLiteral("FundosInvestimento"), QStringLiteral("X"));
    funds->AddChild(QStringLiteral("Descritor"));
    funds->Set_DeclaracaoNegativa(QStringLiteral("Nenhum dado a declarar"));
    EXPECT_EQ(modeltest::childNames(funds), (QStringList { "Descritor", "DeclaracaoNegativa" }));
    EXPECT_EQ(funds->Get_FundoInvestimento()->Count(), 0);
}

TEST(Pension, RevenueGroupsAreSeparateNodesOfOneClass)
{
    Ref<TXMLDocument> doc;
    auto r = modeltest::prepared<DRPR::TXMLDRPR_t>(doc, QStringLiteral("DRPR"), QStringLiteral("X"))
                 ->Get_ReceitasPrevidenciarias();
    // Written before the groups, so it must stay ahead of them in the names checked below; the
    // golden statement writes it last.
    r->Set_Observacao(QStringLiteral("antes"));
    r->Get_Parcelamentos()->Set_ValorTotalRecebido(QStringLiteral("10.00"));
    r->Get_AportesparaCobertura()->Set_ValorTotalRecebido(QStringLiteral("20.00"));
    static_assert(std::is_same_v<decltype(r->Get_Parcelamentos()), decltype(r->Get_CompensacaoPrevidenciaria())>);
    EXPECT_EQ(modeltest::childNames(r), (QStringList { "Observacao", "Parcelamentos", "AportesparaCobertura" }));
    // Still 10.00 after the other group received 20.00: the groups share a class but not a node.
    // ValorTotalPrevisto was not touched, so it is missing from the children checked next.
    EXPECT_EQ(r->Get_Parcelamentos()->Get_ValorTotalRecebido(), QStringLiteral("10.00"));
    EXPECT_EQ(modeltest::childNames(r->Get_Parcelamentos()), (QStringList { "ValorTotalRecebido" }));
}

// Satisfied when the call would compile for T. The call is not evaluated, so the concept needs no
// document or object.
template <class T>
concept HasInitialApplication = requires(T t) { t.Get_DataAplicacaoInicial(); };

TEST(Pension, FundRegisterEntriesDifferInTheInitialApplicationOnly)
{
    // These checks, and the comparison of manager types below, are settled while compiling: a
    // mismatch stops the build instead of failing a test. The objects named inside decltype are
    // not constructed.
    static_assert(HasInitialApplication<CFI::TXMLCadastroFundoInvestimento_t>);
    static_assert(!HasInitialApplication<CFI::TXMLAlteracaoCadastroFundoInvestimento_t>);
    // Both entries share the participant classes.
    static_assert(std::is_same_v<decltype(CFI::TXMLCadastroFundoInvestimento_t().Get_Gestor()),
        decltype(CFI::TXMLAlteracaoCadastroFundoInvestimento_t().Get_Gestor())>);

    // A registration added after a change follows it: nothing reorders.
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<CFI::TXMLCadastrosFundosInvestimento_t>(doc,
        QStringLiteral("CadastrosFundosInvestimento"), QStringLiteral("X"));
    root->Get_AlteracaoCadastroFundoInvestimento()->Add()->Get_Fundo()->Set_NomeFundo(QStringLiteral("B"));
    // The returned broker is dropped on purpose of the check below: the read alone creates the
    // element.
    root->Get_CadastroFundoInvestimento()->Add()->Get_Corretora();
    EXPECT_EQ(modeltest::childNames(root),
        (QStringList { "AlteracaoCadastroFundoInvestimento", "CadastroFundoInvestimento" }));
    EXPECT_EQ(root->Get_CadastroFundoInvestimento()->Count(), 1);
    // Index 0 counts within the registration collection, not among the root's children, where this
    // entry comes second behind the change.
    auto reg = root->Get_CadastroFundoInvestimento()->Get_Item(0);
    EXPECT_EQ(modeltest::childNames(reg), (QStringList { "Corretora" }));
    // The broker element created by the read is empty; its CNPJ and name would appear once they
    // are touched.
    EXPECT_FALSE(reg->Get_Corretora()->HasChildNodes());
}

} // namespace

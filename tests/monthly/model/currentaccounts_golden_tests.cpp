// The current-account detail document with one entry of each of the 35 kinds, every child touched
// in schema order, against its frozen text.
#include "modeltesthelpers.h"

#include "xmlbinding/treska_contascorrentes_2021_a.h"

using namespace xmlbind;
using namespace TRESKA_CONTASCORRENTES_2021_A;

namespace {

// The balance block, with the amounts as the builders format them.
void balance(const Ref<TXMLMovimentoContabil_t> &m, const char *opening, const char *closing)
{
    // Nothing is calculated here: the caller gives both ends as text and must keep them in step
    // with the fixed movement of 150.25, as in 1000.00 and 849.75, or 0.00 and 150.25.
    m->Set_SaldoInicial(QString::fromLatin1(opening));
    m->Set_NatInicial(QStringLiteral("D"));
    m->Set_MovimentoCredito(QStringLiteral("0.00"));
    m->Set_MovimentoDebito(QStringLiteral("150.25"));
    m->Set_SaldoFinal(QString::fromLatin1(closing));
    m->Set_NatFinal(QStringLiteral("C"));
}

// For the entries that carry a three-part budget entity in place of the plain Entidade number.
// Sixteen of the 35 kinds use it and the other nineteen set Entidade themselves.
void budgetEntity(const Ref<TXMLCCEntidadeOrcamentaria_t_gen> &e)
{
    e->Set_Orgao(2);
    e->Set_UO(201);
    e->Set_UE(1);
}

// The year is fixed at 2021 and only the number varies. Entries about the same commitment pass the
// same number: 101 for issue, reinforcement and annulment, 106 for the three advance entries, 107
// for the last two.
void commitment(const Ref<TXMLCCNumeroEmpenho_t_gen> &n, const char *number)
{
    n->Set_Numero(QString::fromLatin1(number));
    n->Set_Ano(QStringLiteral("2021"));
}

// The auto parameter makes this a template, since the entry kinds that call it need not share a
// class; each must offer these four setters or the build fails. The expense classification is left
// to the callers, because its setter has two different names and one caller has none.
void classification(auto entry)
{
    entry->Set_Funcao(QStringLiteral("12"));
    entry->Set_SubFuncao(QStringLiteral("361"));
    entry->Set_Programa(QStringLiteral("0012"));
    entry->Set_Acao(QStringLiteral("2015"));
}

// Each of the four alternatives once over the document; "Numero" takes the gen: prefix of its parent.
void creditorByCnpj(const Ref<TXMLIdentificacao_t_gen> &c)
{
    // The alternative is chosen by which getter is called, and Tipo has to be set to match: 1
    // here, 2 for CPF, 3 for the special and 4 for the generic identification. The number has the
    // 14 digits of a CNPJ.
    auto cnpj = c->Get_CNPJ();
    cnpj->Set_Tipo(QStringLiteral("1"));
    cnpj->Set_Numero(QStringLiteral("12345678000199"));
}

// Fills the alternative for a person, with the 11 digits of a CPF. The two remaining alternatives
// are needed once each and are written out in their entries, DevolucaoAdiantamentos and
// RecebimentoConvenios.
void creditorByCpf(const Ref<TXMLIdentificacao_t_gen> &c)
{
    auto cpf = c->Get_CPF();
    cpf->Set_Tipo(QStringLiteral("2"));
    cpf->Set_Numero(QStringLiteral("12345678909"));
}

// Builds the whole document the golden test compares. Each entry sits in a block of its own, so
// the names e and n can be reused and no entry can be changed by a later block. The order of the
// blocks and of the calls inside them follows the schema, so a new block belongs at its schema
// position, not at the end.
Ref<TXMLDocument> currentAccountsDocument()
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<TXMLCCDetalheMovimentoMensal_t>(doc, QStringLiteral("DetalheMovimentoMensal"),
        QStringLiteral("TRESKA_CONTASCORRENTES_2021_A"));
    // Created by name ahead of the current accounts, and then fetched through its getter for
    // filling.
    root->AddChild(QStringLiteral("Descritor"), -1);
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(QStringLiteral("2021"));
    d->Set_TipoDocumento(QStringLiteral("Detalhe Movimento Mensal"));
    d->Set_Entidade(4521);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-02-10"));
    d->Set_MesExercicio(1);
    // One container takes all 35 entries. The test asserts a count of 1 and reads item 0, so a
    // second Add here would break it.
    auto cc = root->Get_ContasCorrentes()->Add();

    {
        // Has to stay the first block: the test expects this name at the head of the children.
        // This entry and the next are the only ones that open with an amount other than zero.
        auto e = cc->Get_DisponibilidadeFinanceira()->Add();
        e->Set_Entidade(4521);
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_ContaContabil(QStringLiteral("111110100"));
        balance(e->Get_MovimentoContabil(), "1000.00", "849.75");
    }
    {
        auto e = cc->Get_DomicilioBancario()->Add();
        e->Set_Entidade(4521);
        // Bank, branch and account parts are text, which keeps the leading zeros of 001 and 0123
        // and allows the X as a check digit.
        e->Set_Banco(QStringLiteral("001"));
        e->Set_Agencia(QStringLiteral("0123"));
        e->Set_DVAgencia(QStringLiteral("4"));
        e->Set_ContaCorrente(QStringLiteral("56789"));
        e->Set_DVContaCorrente(QStringLiteral("X"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_ContaContabil(QStringLiteral("111110200"));
        balance(e->Get_MovimentoContabil(), "2000.00", "1849.75");
    }
    {
        auto e = cc->Get_CredorFornecedor()->Add();
        e->Set_Entidade(4521);
        creditorByCnpj(e->Get_Credor());
        e->Set_ContaContabil(QStringLiteral("213110100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        // Takes only the revenue classification. The next entry, ReceitaArrecadar, has the same
        // classification but also a source of funds and an application code, so the two blocks are
        // not interchangeable.
        auto e = cc->Get_IdentificadorReceitas()->Add();
        e->Set_Entidade(4521);
        e->Set_ClassificacaoEconomicaReceita(QStringLiteral("11125001"));
        e->Set_ContaContabil(QStringLiteral("621200000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_ReceitaArrecadar()->Add();
        e->Set_Entidade(4521);
        e->Set_ClassificacaoEconomicaReceita(QStringLiteral("11125001"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_ContaContabil(QStringLiteral("621100000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_PrevisaoReceitaOrcamentaria()->Add();
        e->Set_Entidade(4521);
        e->Set_ClassificacaoEconomicaReceita(QStringLiteral("11125001"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        // The month is passed as an integer, and this is the only entry with a two-digit one; the
        // other months in the document are 1, 3 and 4.
        e->Set_Mes(12);
        e->Set_ContaContabil(QStringLiteral("521110000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_DotacaoOrcamentaria()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        classification(e);
        // Set outside classification() because the setter's name depends on the kind:
        // ClassificacaoEconomicaDespesa here, in the amendment and in PreEmpenho, but
        // ClassificacaoDespesa in EmissaoEmpenho and DotacaoUtilizada.
        e->Set_ClassificacaoEconomicaDespesa(QStringLiteral("33903000"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        e->Set_ContaContabil(QStringLiteral("522110000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_AlteracaoDotacaoOrcamentaria()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        classification(e);
        e->Set_ClassificacaoEconomicaDespesa(QStringLiteral("33903000"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        // The act is a nested element with its own type and number, while its publication date
        // belongs to the entry and is set on e after it.
        auto ato = e->Get_Ato();
        ato->Set_Tipo(QStringLiteral("DEC"));
        ato->Set_Numero(QStringLiteral("15/2021"));
        e->Set_DataPublicacaoAto(QStringLiteral("2021-01-15"));
        e->Set_ContaContabil(QStringLiteral("522120100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_EmissaoEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        classification(e);
        e->Set_ClassificacaoDespesa(QStringLiteral("33903001"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        // The reinforcement and the annulment below refer to this commitment by repeating 101 and
        // the year; they carry no classification of their own.
        commitment(e->Get_NumeroEmpenho(), "101");
        e->Set_TipoEmpenho(QStringLiteral("1"));
        e->Set_TipoContratacao(QStringLiteral("2"));
        // One digit here, but 00 in DotacaoUtilizada. The value is passed as text, so the two
        // widths stay distinct.
        e->Set_TipoConvenio(QStringLiteral("0"));
        creditorByCpf(e->Get_Credor());
        e->Set_RegimeDespesa(QStringLiteral("1"));
        // A nested element with two values of its own. Kept in a local so both setters work on the
        // element that one getter call returned.
        auto lic = e->Get_DespesaComLicitacao();
        lic->Set_CodigoComLicitacao(QStringLiteral("3"));
        lic->Set_NumeroLicitacao(QStringLiteral("12/2020"));
        e->Set_DataEmissao(QStringLiteral("2021-01-20"));
        e->Set_ContaContabil(QStringLiteral("622130100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_ReforcoEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "101");
        e->Set_DataEmissaoReforco(QStringLiteral("2021-01-21"));
        e->Set_ContaContabil(QStringLiteral("622130100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_AnulacaoEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "101");
        e->Set_DataEmissaoAnulacao(QStringLiteral("2021-01-22"));
        e->Set_ContaContabil(QStringLiteral("622130100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_CronogramaDesembolsoMensal()->Add();
        // This entry takes the plain entity number although it concerns expenses, and its expense
        // group is an integer, unlike the text codes around it.
        e->Set_Entidade(4521);
        e->Set_GrupoDespesa(3);
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        e->Set_Mes(1);
        e->Set_ContaContabil(QStringLiteral("821110000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        // This is the thirteenth block, which the test looks up at index 12. Adding, removing or
        // moving a block above it shifts that index.
        auto e = cc->Get_VencimentoEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "102");
        e->Set_DataVencimento(QStringLiteral("2021-02-28"));
        e->Set_ContaContabil(QStringLiteral("622130200"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_InscricaoRPNaoProcessado()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "103");
        e->Set_DataInscricao(QStringLiteral("2020-12-31"));
        e->Set_ContaContabil(QStringLiteral("531100000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_PagamentoEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "104");
        e->Set_DataPagamento(QStringLiteral("2021-01-25"));
        e->Set_ContaContabil(QStringLiteral("622130400"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_CancelamentoRP()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "105");
        e->Set_DataCancelamento(QStringLiteral("2021-01-26"));
        e->Set_ContaContabil(QStringLiteral("631900000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_ArrecadacaoDiaria()->Add();
        e->Set_Entidade(4521);
        e->Set_ClassificacaoEconomicaReceita(QStringLiteral("11125001"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        // Month and day together as text: 0115 would lose its leading zero as a number and become
        // 115.
        e->Set_MesDia(QStringLiteral("0115"));
        e->Set_ContaContabil(QStringLiteral("621200000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_ConcessaoAdiantamentos()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "106");
        // The advance dates hang together: 30 days from 2021-01-05 is 2021-02-04, the date the
        // accounts are rendered in the next entry, and the return follows a day later. Nothing
        // enforces this, so keep them in step when one changes.
        e->Set_PeriodoAplicacao(30);
        e->Set_DataPagamento(QStringLiteral("2021-01-05"));
        creditorByCpf(e->Get_Credor());
        e->Set_ContaContabil(QStringLiteral("113110100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_UtilizadoAdiantamentos()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "106");
        e->Set_DataPrestacaoContas(QStringLiteral("2021-02-04"));
        creditorByCpf(e->Get_Credor());
        e->Set_ContaContabil(QStringLiteral("113110100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_DevolucaoAdiantamentos()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "106");
        e->Set_DataDevolucao(QStringLiteral("2021-02-05"));
        // The only creditor in the document identified this way. Switching this entry to one of
        // the helpers would leave the alternative untested.
        auto special = e->Get_Credor()->Get_IdentificacaoEspecial();
        special->Set_Tipo(QStringLiteral("3"));
        special->Set_Numero(QStringLiteral("EX123"));
        e->Set_ContaContabil(QStringLiteral("113110100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_ConcessaoConvenios()->Add();
        e->Set_Entidade(4521);
        creditorByCnpj(e->Get_Credor());
        // Both parts are set by hand, since commitment() would write 2021 as the year and the
        // agreements here date from 2020.
        auto n = e->Get_NumeroConvenio();
        n->Set_Numero(QStringLiteral("7"));
        n->Set_Ano(QStringLiteral("2020"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_DataConcessao(QStringLiteral("2021-01-06"));
        e->Set_ContaContabil(QStringLiteral("812110000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_RecebimentoConvenios()->Add();
        e->Set_Entidade(4521);
        // The only use of the generic identification, so this entry alone keeps the fourth
        // alternative covered.
        auto generic = e->Get_Credor()->Get_InscricaoGenerica();
        generic->Set_Tipo(QStringLiteral("4"));
        generic->Set_Numero(QStringLiteral("IG-9"));
        auto n = e->Get_NumeroConvenio();
        n->Set_Numero(QStringLiteral("8"));
        n->Set_Ano(QStringLiteral("2020"));
        // The one entry with a source of funds other than 01.
        e->Set_FonteRecursos(QStringLiteral("05"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_DataRecebimento(QStringLiteral("2021-01-07"));
        e->Set_ContaContabil(QStringLiteral("812120000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_QuitacaoConvenios()->Add();
        e->Set_Entidade(4521);
        creditorByCnpj(e->Get_Credor());
        // Repeats number 7 of 2020, the agreement granted two entries above; the one received in
        // between is number 8.
        auto n = e->Get_NumeroConvenio();
        n->Set_Numero(QStringLiteral("7"));
        n->Set_Ano(QStringLiteral("2020"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_DataQuitacao(QStringLiteral("2021-01-08"));
        e->Set_ContaContabil(QStringLiteral("812130000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_Contratos()->Add();
        e->Set_Entidade(4521);
        creditorByCnpj(e->Get_Credor());
        auto n = e->Get_NumeroContrato();
        n->Set_Numero(QStringLiteral("33"));
        n->Set_Ano(QStringLiteral("2021"));
        e->Set_ContaContabil(QStringLiteral("812310000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_PreEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        classification(e);
        e->Set_ClassificacaoEconomicaDespesa(QStringLiteral("33903000"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        // A pre-commitment has no commitment number, so the process number takes that place. It is
        // free text and keeps its letters, hyphen and slash.
        e->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-44/2021"));
        e->Set_DataEmissao(QStringLiteral("2021-01-09"));
        e->Set_ContaContabil(QStringLiteral("622120000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_DotacaoUtilizada()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        classification(e);
        e->Set_ClassificacaoDespesa(QStringLiteral("33903001"));
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        e->Set_TipoConvenio(QStringLiteral("00"));
        e->Set_ContaContabil(QStringLiteral("622130000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        // Of all the entries with a commitment number, the only one without a date.
        auto e = cc->Get_EmpenhoEmitido()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "107");
        e->Set_ContaContabil(QStringLiteral("622130100"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_LiquidacaoEmpenho()->Add();
        budgetEntity(e->Get_EntidadeOrcamentaria());
        commitment(e->Get_NumeroEmpenho(), "107");
        e->Set_DataLiquidacao(QStringLiteral("2021-01-27"));
        e->Set_ContaContabil(QStringLiteral("622130300"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_OrgaoRecebedor()->Add();
        e->Set_Entidade(4521);
        e->Set_Orgao(3);
        // Names the counterpart account, 451120000, which is the account the OrgaoConcessor entry
        // below is booked on. The entry's own account is set separately, after the posting date.
        e->Set_ContrapartidaVP(QStringLiteral("451120000"));
        e->Set_CodigoTipoLancamento(QStringLiteral("1"));
        e->Set_DataLancamento(QStringLiteral("2021-01-28"));
        e->Set_ContaContabil(QStringLiteral("351120000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_TransferenciaPrevidenciaria()->Add();
        e->Set_Entidade(4521);
        // Shows that the classification does not depend on the budget entity: this entry has the
        // plain entity number, and no expense classification follows.
        classification(e);
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("2200000"));
        e->Set_ContaContabil(QStringLiteral("351220000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_OrgaoConcessor()->Add();
        e->Set_Entidade(4521);
        e->Set_Orgao(1);
        e->Set_ContaContabil(QStringLiteral("451120000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_CronogramaTransferenciasFinanceiras()->Add();
        e->Set_Entidade(4521);
        // Both bodies are plain integers, so swapping them would still compile. The numbers
        // differ, 1 grants and 3 receives, so that a swap shows in the golden text; they match the
        // OrgaoConcessor and OrgaoRecebedor entries above.
        e->Set_OrgaoConcessor(1);
        e->Set_OrgaoRecebedor(3);
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        e->Set_Mes(3);
        e->Set_ContaContabil(QStringLiteral("811210000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_CronogramaTransferenciasPrevidenciarias()->Add();
        e->Set_Entidade(4521);
        e->Set_OrgaoConcessor(1);
        e->Set_OrgaoRecebedor(5);
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        // The contribution code and the month are integers, but the value between them is text and
        // keeps the zero in 01.
        e->Set_CodigoContribuicao(2);
        e->Set_ExercicioCompetencia(QStringLiteral("01"));
        e->Set_Mes(4);
        e->Set_ContaContabil(QStringLiteral("811220000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        auto e = cc->Get_AntecipacaoReceitaOrcamentaria()->Add();
        e->Set_Entidade(4521);
        creditorByCnpj(e->Get_Credor());
        e->Set_FonteRecursos(QStringLiteral("01"));
        e->Set_CodigoAplicacao(QStringLiteral("1100000"));
        // The contract number comes after the source and application codes here, whereas in
        // Contratos it follows the creditor directly. The order of one block cannot be copied to
        // another.
        auto n = e->Get_NumeroContrato();
        n->Set_Numero(QStringLiteral("2"));
        n->Set_Ano(QStringLiteral("2021"));
        e->Set_Data(QStringLiteral("2021-01-29"));
        e->Set_ContaContabil(QStringLiteral("212110000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    {
        // Has to remain the last block, since the test expects this name at the end of the
        // children.
        auto e = cc->Get_ContrapartidaVariacoesPatrimoniais()->Add();
        e->Set_Entidade(4521);
        e->Set_ContrapartidaVP(QStringLiteral("331110100"));
        e->Set_CodigoTipoLancamento(QStringLiteral("2"));
        e->Set_DataLancamento(QStringLiteral("2021-01-30"));
        e->Set_ContaContabil(QStringLiteral("631100000"));
        balance(e->Get_MovimentoContabil(), "0.00", "150.25");
    }
    return doc;
}

// Compares the full text first, then checks the structure through the typed interface. The golden
// text covers every value; the checks after it say more directly which kind is missing or out of
// place.
TEST(CurrentAccountsGolden, AllThirtyFiveEntryKindsInSchemaOrder)
{
    auto doc = currentAccountsDocument();
    modeltest::expectGolden(doc, QStringLiteral("contascorrentes_golden.xml"));

    // One entry per kind, grouped in the order of the tags.
    auto root = interfaceCast<TXMLCCDetalheMovimentoMensal_t>(doc->DocumentElement());
    // Must stop the test on failure, because the next line takes item 0.
    ASSERT_EQ(root->Get_ContasCorrentes()->Count(), 1);
    const QStringList entries = modeltest::childNames(root->Get_ContasCorrentes()->Get_Item(0));
    // Guards the lookups below: first(), at(12) and last() need a list long enough. The size alone
    // would not notice one kind doubled and another left out, which is why three positions are
    // checked by name as well.
    ASSERT_EQ(entries.size(), 35);
    EXPECT_EQ(entries.first(), QStringLiteral("DisponibilidadeFinanceira"));
    EXPECT_EQ(entries.at(12), QStringLiteral("VencimentoEmpenho"));
    EXPECT_EQ(entries.last(), QStringLiteral("ContrapartidaVariacoesPatrimoniais"));
}

} // namespace

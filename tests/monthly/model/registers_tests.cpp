// The accounting-registers document in its two bindings: generation (collections, "OperacaoCadastro"
// last) and re-sending (single children, "OperacaoCadastro" first).
#include "modeltesthelpers.h"

#include "xmlbinding/treska_cadastroscontabeis_2014_a.h"
#include "xmlbinding/ucadastroscontabeis.h"

using namespace xmlbind;
using namespace xmltest;
namespace Gen = TRESKA_CADASTROSCONTABEIS_2014_A;
namespace Resend = UCadastrosContabeis;

namespace {

// Both callers add every record by name at the end of the register list.
template <class Record, class List>
Ref<Record> record(const Ref<List> &list, const char *name)
{
    // The record class is named by the caller and the list type is deduced. Index -1 appends, so
    // records stand in the document in the order they are added. The cast requires the class to be
    // the one that belongs to the element name; a mismatched pair fails with "Interface not
    // supported" instead of returning a half-usable object.
    return interfaceCast<Record>(list->AddChild(QString::fromLatin1(name), -1));
}

// Builds one record of each of the nine register kinds through the generation binding and returns
// the document for the comparison in RegistersGolden. A child element is created when its setter
// first touches it, so the order of the calls is the order of the elements in the output. Moving a
// setter changes the XML even though the values stay the same.
Ref<TXMLDocument> generationDocument()
{
    using namespace Gen;
    // Filled in by the call below, which takes it by reference and returns only the root. The
    // document itself is what the caller needs, so it is kept here and returned at the end.
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<TXMLCadastrosContabeis_t>(doc, QStringLiteral("CadastrosContabeis"),
        QStringLiteral("TRESKA_CADASTROSCONTABEIS_2014_A"));
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(2021);
    d->Set_TipoDocumento(QStringLiteral("Cadastros Contábeis"));
    // The entity is 4521 here and 4522 in the re-sending document, so the two expected outputs
    // differ in the descriptor as well as in the records.
    d->Set_Entidade(4521);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-02-10"));
    auto list = root->Get_ListaCadastros();

    auto code = record<TXMLCodigoAplicacao_t>(list, "CodigoAplicacao");
    // The application codes are text in this binding, so the leading zero of "0110" and all four
    // digits of "0000" reach the XML. The re-sending binding takes numbers for the same elements.
    code->Set_CodigoAplicacaoFixo(QStringLiteral("0110"));
    code->Set_CodigoAplicacaoVariavel(QStringLiteral("0000"));
    code->Set_CodigoAplicacaoFixoFUNDEB(QStringLiteral("261"));
    code->Set_CodigoAplicacaoVariavelFUNDEB(QStringLiteral("0001"));
    code->Set_NomeCodigoAplicacao(QStringLiteral("Educação"));
    // Has to stay the last setter of the record, because position follows the order of calls. The
    // same holds for each record below.
    code->Set_OperacaoCadastro(QStringLiteral("I"));

    auto dom = record<TXMLDomicilioBancario_t>(list, "DomicilioBancario");
    dom->Set_CodigoBanco(QStringLiteral("001"));
    dom->Set_CodigoAgencia(QStringLiteral("0123"));
    dom->Set_DVCodigoAgencia(QStringLiteral("4"));
    dom->Set_NomeAgencia(QStringLiteral("Centro"));
    dom->Set_ContaCorrente(QStringLiteral("56789"));
    dom->Set_DVContaCorrente(QStringLiteral("X"));
    dom->Set_TipoContaCorrente(1);
    dom->Set_NomeContaCorrente(QStringLiteral("Movimento"));
    dom->Set_CodigoFonteRecursos(QStringLiteral("01"));
    // This child has the same element name as the first register, but here it is plain text inside
    // a bank domicile. The collection of application codes must not count it.
    dom->Set_CodigoAplicacao(QStringLiteral("1100000"));
    dom->Set_OperacaoCadastro(QStringLiteral("I"));

    // The class is called TXMLCredor_t while the element is "CredorFornecedorDevedor"; in the
    // re-sending binding the class carries the element's full name. Pair them by what the binding
    // expects, not by similar spelling.
    auto cred = record<TXMLCredor_t>(list, "CredorFornecedorDevedor");
    // The identification offers alternatives, and asking for one of them is what selects it. This
    // document uses the CNPJ for the creditor and the contractor and the CPF for the agreement's
    // beneficiary.
    auto cnpj = cred->Get_Identificacao()->Get_CNPJ();
    cnpj->Set_Tipo(QStringLiteral("1"));
    cnpj->Set_Numero(QStringLiteral("12345678000199"));
    // The ampersand is deliberate test data: XML text cannot hold it bare, so the written document
    // has to carry it escaped.
    cred->Set_Nome(QStringLiteral("Papelaria & Cia"));
    auto addr = cred->Get_Endereco();
    addr->Set_Logradouro(QStringLiteral("Rua São Bento, 10"));
    addr->Set_Bairro(QStringLiteral("Centro"));
    addr->Set_Cidade(QStringLiteral("São Paulo"));
    addr->Set_UF(QStringLiteral("SP"));
    addr->Set_CEP(QStringLiteral("01010000"));
    cred->Get_Telefone()->Set_DDD(QStringLiteral("11"));
    cred->Get_Telefone()->Set_Numero(QStringLiteral("55550000"));
    cred->Set_Fornecimento(QStringLiteral("Material de escritório"));
    // Accounts form a collection, so a new one is made with Add() and each further call would make
    // another account. The telephone above is a single child, reached through its getter for both
    // of its fields.
    auto acc = cred->Get_ContaCorrente()->Add();
    acc->Set_Banco(QStringLiteral("237"));
    acc->Set_Agencia(QStringLiteral("1111"));
    acc->Set_DVAgencia(QStringLiteral("0"));
    // The account number's element has the same name as the account element around it, so
    // "ContaCorrente" occurs here at two nested levels.
    acc->Set_ContaCorrente(QStringLiteral("22222"));
    acc->Set_DVContaCorrente(QStringLiteral("3"));
    cred->Set_OperacaoCadastro(QStringLiteral("I"));

    auto insc = record<TXMLInscricaoGenerica_t>(list, "InscricaoGenerica");
    // The getter has the record's own name but returns a child of it. Type and number belong to
    // that child, while the name and the operation are set on the record itself.
    insc->Get_InscricaoGenerica()->Set_Tipo(QStringLiteral("4"));
    insc->Get_InscricaoGenerica()->Set_Numero(QStringLiteral("IG-9"));
    insc->Set_Nome(QStringLiteral("Associação de Moradores"));
    insc->Set_OperacaoCadastro(QStringLiteral("I"));

    auto hist = record<TXMLHistoricoEmpenho_t>(list, "HistoricoEmpenho");
    hist->Get_NumeroEmpenho()->Set_Numero(QStringLiteral("101"));
    hist->Get_NumeroEmpenho()->Set_Ano(2021);
    hist->Set_UnidadeOrcamentaria(201);
    hist->Set_UnidadeExecutora(1);
    // Contract 33 of 2021 is the one registered further down by the initial contract and amended
    // by its addendum. Change the number in all three places to keep the sample data coherent.
    hist->Get_NumeroContrato()->Set_Numero(QStringLiteral("33"));
    hist->Get_NumeroContrato()->Set_Ano(2021);
    hist->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-44/2021"));
    hist->Set_Historico(QStringLiteral("Aquisição de papel"));
    hist->Set_OperacaoCadastro(QStringLiteral("I"));

    auto conv = record<TXMLConvenioInicial_t>(list, "ConvenioInicial");
    // Agreement 7 of 2020 is referred to again by the agreement addendum that follows, which
    // repeats both the number and the year.
    conv->Get_Numero()->Set_Numero(QStringLiteral("7"));
    conv->Get_Numero()->Set_Ano(2020);
    conv->Set_TipoConvenio(QStringLiteral("1"));
    conv->Set_OrgaoConcedente(QStringLiteral("Estado"));
    conv->Set_FonteRecursos(QStringLiteral("02"));
    conv->Set_CodigoAplicacao(QStringLiteral("0110"));
    auto fav = conv->Get_IdentificacaoFavorecido()->Get_CPF();
    fav->Set_Tipo(QStringLiteral("2"));
    fav->Set_Numero(QStringLiteral("12345678909"));
    conv->Get_Legislacao()->Set_Tipo(1);
    conv->Get_Legislacao()->Set_Numero(QStringLiteral("Lei 10/2020"));
    conv->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-7/2020"));
    conv->Set_DataAssinatura(QStringLiteral("2020-05-01"));
    conv->Set_DataTermino(QStringLiteral("2022-04-30"));
    conv->Set_Objeto(QStringLiteral("Reforma da escola"));
    // Amounts are handed over as text, so the decimal point and both decimals appear as written
    // here, with no number formatting in between.
    conv->Set_ValorConvenioInicial(QStringLiteral("100000.00"));
    conv->Set_OperacaoCadastro(QStringLiteral("I"));

    auto conva = record<TXMLTermosAditivosConvenio_t>(list, "TermosAditivosConvenio");
    conva->Set_NumeroTermo(QStringLiteral("1"));
    conva->Set_AnoEmissao(2021);
    conva->Get_NumeroConvenio()->Set_Numero(QStringLiteral("7"));
    conva->Get_NumeroConvenio()->Set_Ano(2020);
    conva->Set_DescricaoAlteracao(QStringLiteral("Prorrogação"));
    conva->Set_DataAssinatura(QStringLiteral("2021-01-10"));
    conva->Set_ValorTermoAditivoConvenio(QStringLiteral("0.00"));
    conva->Set_OperacaoCadastro(QStringLiteral("I"));

    auto contr = record<TXMLContratoInicial_t>(list, "ContratoInicial");
    contr->Get_Numero()->Set_Numero(QStringLiteral("33"));
    contr->Get_Numero()->Set_Ano(2021);
    contr->Set_TipoContratacao(2);
    auto hired = contr->Get_IdentificacaoContratado()->Get_CNPJ();
    hired->Set_Tipo(QStringLiteral("1"));
    hired->Set_Numero(QStringLiteral("12345678000199"));
    contr->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-44/2021"));
    contr->Set_Objeto(QStringLiteral("Fornecimento de papel"));
    contr->Set_ValorGarantia(QStringLiteral("500.00"));
    contr->Set_DataAssinatura(QStringLiteral("2021-01-15"));
    contr->Set_DataTermino(QStringLiteral("2021-12-31"));
    contr->Set_ValorContratoInicial(QStringLiteral("10000.00"));
    contr->Get_DespesaComLicitacao()->Set_CodigoComLicitacao(QStringLiteral("3"));
    contr->Get_DespesaComLicitacao()->Set_NumeroLicitacao(QStringLiteral("12/2020"));
    contr->Set_OperacaoCadastro(QStringLiteral("I"));

    auto contra = record<TXMLTermosAditivosContrato_t>(list, "TermosAditivosContrato");
    contra->Set_NumeroTermo(QStringLiteral("1"));
    contra->Set_AnoEmissao(2021);
    contra->Get_NumeroContrato()->Set_Numero(QStringLiteral("33"));
    contra->Get_NumeroContrato()->Set_Ano(2021);
    contra->Set_DescricaoAlteracao(QStringLiteral("Acréscimo de 10%"));
    contra->Set_DataAssinatura(QStringLiteral("2021-06-01"));
    // Agrees with the description above: 10% of the initial contract's 10000.00 is 1000.00.
    contra->Set_ValorTermoAditivoContrato(QStringLiteral("1000.00"));
    // The only record with "A"; the others carry "I". The golden test reads this value back
    // through the collection, so it can tell this record's operation from the rest.
    contra->Set_OperacaoCadastro(QStringLiteral("A"));
    return doc;
}

// The counterpart of generationDocument for the re-sending binding, with the same nine kinds in
// the same order. Here the operation is the first setter of each record and therefore its first
// child. Several fields change type: years are text and application codes are numbers. Setters
// cannot simply be copied from one builder to the other.
Ref<TXMLDocument> resendingDocument()
{
    using namespace Resend;
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<TXMLCadastrosContabeis_t>(doc, QStringLiteral("CadastrosContabeis"),
        QStringLiteral("TRESKA_CADASTROSCONTABEIS_2014_A"));
    auto d = root->Get_Descritor();
    // Text here, while the generation descriptor takes the year as an integer.
    d->Set_AnoExercicio(QStringLiteral("2021"));
    d->Set_TipoDocumento(QStringLiteral("Cadastros Contábeis"));
    d->Set_Entidade(4522);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-02-10"));
    auto list = root->Get_ListaCadastros();

    auto code = record<TXMLCodigoAplicacao_t>(list, "CodigoAplicacao");
    code->Set_OperacaoCadastro(QStringLiteral("I"));
    // As a number the code loses its leading zero: 110 is written as "110", where the generation
    // binding writes "0110". In the same way the variable part 0 below stands for what is "0000"
    // there.
    code->Set_CodigoAplicacaoFixo(110);
    code->Set_CodigoAplicacaoVariavel(0);
    // The accessor ends in "Fundeb", not "FUNDEB", and so does the element it writes. XML names
    // are case-sensitive, so the two bindings address different elements.
    code->Set_CodigoAplicacaoFixoFundeb(261);
    code->Set_CodigoAplicacaoVariavelFundeb(1);
    code->Set_NomeCodigoAplicacao(QStringLiteral("Educação"));

    auto dom = record<TXMLDomicilioBancario_t>(list, "DomicilioBancario");
    dom->Set_OperacaoCadastro(QStringLiteral("I"));
    dom->Set_CodigoBanco(QStringLiteral("001"));
    // The bank's name is set only in this document; the generation builder gives just the bank
    // code.
    dom->Set_NomeBanco(QStringLiteral("Banco do Brasil"));
    dom->Set_CodigoAgencia(QStringLiteral("0123"));
    dom->Set_DVCodigoAgencia(QStringLiteral("4"));
    dom->Set_NomeAgencia(QStringLiteral("Centro"));
    dom->Set_ContaCorrente(QStringLiteral("56789"));
    dom->Set_DVContaCorrente(QStringLiteral("X"));
    dom->Set_TipoContaCorrente(1);
    dom->Set_NomeContaCorrente(QStringLiteral("Movimento"));
    dom->Set_CodigoFonteRecursos(QStringLiteral("01"));
    dom->Set_CodigoAplicacao(QStringLiteral("1100000"));

    auto cred = record<TXMLCredorFornecedorDevedor_t>(list, "CredorFornecedorDevedor");
    cred->Set_OperacaoCadastro(QStringLiteral("I"));
    // This inscription is the alternative inside the identification. The one set directly on the
    // creditor below is a separate element, and the numbers IG-1 and IG-2 differ so that a mix-up
    // of the two would show in the comparison.
    auto alt = cred->Get_Identificacao()->Get_InscricaoGenerica();
    alt->Set_Tipo(QStringLiteral("4"));
    alt->Set_Numero(QStringLiteral("IG-1"));
    cred->Get_InscricaoGenerica()->Set_Tipo(QStringLiteral("4"));
    cred->Get_InscricaoGenerica()->Set_Numero(QStringLiteral("IG-2"));
    cred->Set_Nome(QStringLiteral("Papelaria & Cia"));
    auto addr = cred->Get_Endereco();
    addr->Set_Logradouro(QStringLiteral("Rua São Bento, 10"));
    addr->Set_Bairro(QStringLiteral("Centro"));
    addr->Set_Cidade(QStringLiteral("São Paulo"));
    addr->Set_UF(QStringLiteral("SP"));
    addr->Set_CEP(QStringLiteral("01010000"));
    // A single-child getter returns the element already there, so the second call adds the number
    // beside the area code instead of starting another telephone.
    cred->Get_Telefone()->Set_DDD(QStringLiteral("11"));
    cred->Get_Telefone()->Set_Numero(QStringLiteral("55550000"));
    cred->Set_Fornecimento(QStringLiteral("Material de escritório"));
    auto acc = cred->Get_ContaCorrente()->Add();
    acc->Set_Banco(QStringLiteral("237"));
    acc->Set_Agencia(QStringLiteral("1111"));
    acc->Set_DVAgencia(QStringLiteral("0"));
    acc->Set_ContaCorrente(QStringLiteral("22222"));
    acc->Set_DVContaCorrente(QStringLiteral("3"));

    auto insc = record<TXMLInscricaoGenerica_t>(list, "InscricaoGenerica");
    insc->Set_OperacaoCadastro(QStringLiteral("I"));
    insc->Get_InscricaoGenerica()->Set_Tipo(QStringLiteral("4"));
    insc->Get_InscricaoGenerica()->Set_Numero(QStringLiteral("IG-9"));
    insc->Set_Nome(QStringLiteral("Associação de Moradores"));

    auto hist = record<TXMLHistoricoEmpenho_t>(list, "HistoricoEmpenho");
    hist->Set_OperacaoCadastro(QStringLiteral("I"));
    hist->Get_NumeroEmpenho()->Set_Numero(QStringLiteral("101"));
    hist->Get_NumeroEmpenho()->Set_Ano(QStringLiteral("2021"));
    hist->Set_UnidadeOrcamentaria(201);
    hist->Set_UnidadeExecutora(1);
    hist->Get_NumeroContrato()->Set_Numero(QStringLiteral("33"));
    hist->Get_NumeroContrato()->Set_Ano(QStringLiteral("2021"));
    hist->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-44/2021"));
    hist->Set_Historico(QStringLiteral("Aquisição de papel"));

    auto conv = record<TXMLConvenioInicial_t>(list, "ConvenioInicial");
    conv->Set_OperacaoCadastro(QStringLiteral("I"));
    conv->Get_Numero()->Set_Numero(QStringLiteral("7"));
    conv->Get_Numero()->Set_Ano(QStringLiteral("2020"));
    conv->Set_TipoConvenio(QStringLiteral("1"));
    conv->Set_OrgaoConcedente(QStringLiteral("Estado"));
    conv->Set_FonteRecursos(QStringLiteral("02"));
    conv->Set_CodigoAplicacao(QStringLiteral("0110"));
    auto fav = conv->Get_IdentificacaoFavorecido()->Get_CPF();
    fav->Set_Tipo(QStringLiteral("2"));
    fav->Set_Numero(QStringLiteral("12345678909"));
    // The beneficiary is already identified by CPF; this inscription is an additional child
    // directly on the agreement, not another alternative inside the identification.
    conv->Get_InscricaoGenerica()->Set_Tipo(QStringLiteral("4"));
    conv->Get_InscricaoGenerica()->Set_Numero(QStringLiteral("IG-3"));
    conv->Get_Legislacao()->Set_Tipo(1);
    conv->Get_Legislacao()->Set_Numero(QStringLiteral("Lei 10/2020"));
    conv->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-7/2020"));
    conv->Set_DataAssinatura(QStringLiteral("2020-05-01"));
    conv->Set_DataTermino(QStringLiteral("2022-04-30"));
    // No agreement value follows here, nor are values set in either addendum or for the initial
    // contract in this document, though the generation builder sets all of them. The contract
    // still carries its guarantee amount.
    conv->Set_Objeto(QStringLiteral("Reforma da escola"));

    auto conva = record<TXMLTermosAditivosConvenio_t>(list, "TermosAditivosConvenio");
    conva->Set_OperacaoCadastro(QStringLiteral("I"));
    conva->Set_NumeroTermo(QStringLiteral("1"));
    conva->Set_AnoEmissao(QStringLiteral("2021"));
    conva->Get_NumeroConvenio()->Set_Numero(QStringLiteral("7"));
    conva->Get_NumeroConvenio()->Set_Ano(QStringLiteral("2020"));
    conva->Set_DescricaoAlteracao(QStringLiteral("Prorrogação"));
    conva->Set_DataAssinatura(QStringLiteral("2021-01-10"));

    auto contr = record<TXMLContratoInicial_t>(list, "ContratoInicial");
    contr->Set_OperacaoCadastro(QStringLiteral("I"));
    contr->Get_Numero()->Set_Numero(QStringLiteral("33"));
    contr->Get_Numero()->Set_Ano(QStringLiteral("2021"));
    contr->Set_TipoContratacao(2);
    // Uses a different alternative from the generation document, which identifies the contractor
    // by CNPJ. Between them the two documents cover CNPJ, CPF, the generic inscription and the
    // special identification.
    auto hired = contr->Get_IdentificacaoContratado()->Get_IdentificacaoEspecial();
    hired->Set_Tipo(QStringLiteral("3"));
    hired->Set_Numero(QStringLiteral("EX123"));
    contr->Set_NumeroProcessoNoOrgao(QStringLiteral("PA-44/2021"));
    contr->Set_Objeto(QStringLiteral("Fornecimento de papel"));
    contr->Set_ValorGarantia(QStringLiteral("500.00"));
    contr->Set_DataAssinatura(QStringLiteral("2021-01-15"));
    contr->Set_DataTermino(QStringLiteral("2021-12-31"));

    auto contra = record<TXMLTermosAditivosContrato_t>(list, "TermosAditivosContrato");
    contra->Set_OperacaoCadastro(QStringLiteral("A"));
    contra->Set_NumeroTermo(QStringLiteral("1"));
    contra->Set_AnoEmissao(QStringLiteral("2021"));
    contra->Get_NumeroContrato()->Set_Numero(QStringLiteral("33"));
    contra->Get_NumeroContrato()->Set_Ano(QStringLiteral("2021"));
    contra->Set_DescricaoAlteracao(QStringLiteral("Acréscimo de 10%"));
    contra->Set_DataAssinatura(QStringLiteral("2021-06-01"));
    return doc;
}

// Compares the whole document with the stored file, then looks at the same document through the
// typed collections. This shows that records added by plain element name and records reached
// through a collection are the same nodes.
TEST(RegistersGolden, GenerationBindingOneRecordOfEachKind)
{
    auto doc = generationDocument();
    modeltest::expectGolden(doc, QStringLiteral("cadastroscontabeis_golden.xml"));
    // Each record added by name is also the item of its kind's collection.
    auto list = interfaceCast<Gen::TXMLCadastrosContabeis_t>(doc->DocumentElement())->Get_ListaCadastros();
    // The domicile and the agreement each contain a "CodigoAplicacao" child as well, so a search
    // through all levels would find three. Only the direct child of the list counts.
    EXPECT_EQ(list->Get_CodigoAplicacao()->Count(), 1);
    EXPECT_EQ(list->Get_CredorFornecedorDevedor()->Get_Item(0)->NodeName(), QStringLiteral("CredorFornecedorDevedor"));
    EXPECT_EQ(list->Get_TermosAditivosContrato()->Get_Item(0)->Get_OperacaoCadastro(), QStringLiteral("A"));
}

// Only the written form is compared here, since this binding has single children and no
// collections to count. Its lookup rules have their own test below.
TEST(RegistersGolden, ResendingBindingOneRecordOfEachKind)
{
    modeltest::expectGolden(resendingDocument(), QStringLiteral("ucadastroscontabeis_golden.xml"));
}

// Collections are filtered views over one mixed child list. Adding the kinds interleaved shows
// that neither the count nor the item index depends on a kind's records being adjacent.
TEST(Registers, GenerationCollectionsCountTheirKindWhateverTheInterleaving)
{
    Ref<TXMLDocument> doc;
    auto list = modeltest::prepared<Gen::TXMLCadastrosContabeis_t>(doc, QStringLiteral("CadastrosContabeis"),
        QStringLiteral("TRESKA_CADASTROSCONTABEIS_2014_A"))->Get_ListaCadastros();
    for (const char *name : { "CodigoAplicacao", "DomicilioBancario", "CodigoAplicacao", "ConvenioInicial",
             "TermosAditivosConvenio", "CodigoAplicacao", "ConvenioInicial", "DomicilioBancario" })
        list->AddChild(QString::fromLatin1(name));
    // The index counts within the kind, not within the list. The three application codes are list
    // children 0, 2 and 5 but items 0, 1 and 2, and each gets its item number as its name.
    for (int i = 0; i < 3; ++i)
        list->Get_CodigoAplicacao()->Get_Item(i)->Set_NomeCodigoAplicacao(QString::number(i));
    EXPECT_EQ(list->Get_CodigoAplicacao()->Count(), 3);
    EXPECT_EQ(list->Get_DomicilioBancario()->Count(), 2);
    EXPECT_EQ(list->Get_ConvenioInicial()->Count(), 2);
    EXPECT_EQ(list->Get_TermosAditivosConvenio()->Count(), 1);
    // Asking for a kind that has no records gives an empty collection with count 0.
    EXPECT_EQ(list->Get_ContratoInicial()->Count(), 0);
    // Lookup by name yields the first match in document order, which is the record named "0" in
    // the loop above.
    EXPECT_EQ(interfaceCast<Gen::TXMLCodigoAplicacao_t>(list->ChildNodes().Nodes(QStringLiteral("CodigoAplicacao")))
                  ->Get_NomeCodigoAplicacao(),
        QStringLiteral("0"));

    // A contract added by name is the last item of its collection.
    auto contract = record<Gen::TXMLContratoInicial_t>(list, "ContratoInicial");
    // Compares addresses, so the collection has to hand out the very node that was added and not
    // an equal copy. Index 0 is also the last item, because the collection was empty until now.
    EXPECT_EQ(list->Get_ContratoInicial()->Get_Item(0).get(), contract.get());

    // "CodigoAplicacao" inside a domicile or an agreement is text, not the register.
    auto dom = list->Get_DomicilioBancario()->Get_Item(0);
    dom->Set_CodigoAplicacao(QStringLiteral("0110"));
    EXPECT_EQ(dom->Get_CodigoAplicacao(), QStringLiteral("0110"));
    // The element name alone does not decide the class: the parent matters too. Under a domicile
    // this name gives an ordinary node, so the cast to the register's interface throws and errorOf
    // returns the message.
    EXPECT_EQ(errorOf([&] { interfaceCast<Gen::TXMLCodigoAplicacao_t>(dom->ChildNodes().Nodes(QStringLiteral("CodigoAplicacao"))); }),
        QStringLiteral("Interface not supported"));
    // Still the three registers from the loop; the text child just written under the domicile has
    // not joined them.
    EXPECT_EQ(list->Get_CodigoAplicacao()->Count(), 3);
}

// Covers the case where a collection's item and a child of that item share one element name,
// "ContaCorrente".
TEST(Registers, GenerationCreditorCountsOnlyItsOwnAccounts)
{
    Ref<TXMLDocument> doc;
    auto list = modeltest::prepared<Gen::TXMLCadastrosContabeis_t>(doc, QStringLiteral("CadastrosContabeis"),
        QStringLiteral("TRESKA_CADASTROSCONTABEIS_2014_A"))->Get_ListaCadastros();
    auto cred = record<Gen::TXMLCredor_t>(list, "CredorFornecedorDevedor");
    // Set first so that a child of another kind stands before the accounts. The insertion at the
    // end of the test relies on it to show where the new account lands.
    cred->Set_Nome(QStringLiteral("X"));
    cred->Get_ContaCorrente()->Add()->Set_ContaCorrente(QStringLiteral("111"));
    cred->Get_ContaCorrente()->Add()->Set_ContaCorrente(QStringLiteral("222"));
    // By now four elements called "ContaCorrente" lie below the creditor: two accounts and a
    // number inside each. The count must be 2. A wrong count ends the test here, before the items
    // are read by index.
    ASSERT_EQ(cred->Get_ContaCorrente()->Count(), 2);
    EXPECT_EQ(cred->Get_ContaCorrente()->Get_Item(1)->Get_ContaCorrente(), QStringLiteral("222"));
    EXPECT_EQ(cred->Get_ContaCorrente()->Get_Item(0)->Get_ContaCorrente(), QStringLiteral("111"));
    // The first account's inner element, which holds the number "111" and is no account itself, so
    // the cast below must fail.
    auto inner = cred->Get_ContaCorrente()->Get_Item(0)->ChildNodes().FindNode(QStringLiteral("ContaCorrente"));
    EXPECT_EQ(errorOf([&] { interfaceCast<Gen::TXMLContaCorrenteBancaria_t_gen>(inner); }),
        QStringLiteral("Interface not supported"));
    // Position 0 is the front of all the creditor's children, not just the front of the accounts:
    // the new account goes ahead of "Nome". The two older accounts become items 1 and 2.
    cred->Get_ContaCorrente()->Insert(0)->Set_Banco(QStringLiteral("001"));
    EXPECT_EQ(cred->Get_ContaCorrente()->Get_Item(0)->Get_Banco(), QStringLiteral("001"));
    EXPECT_EQ(modeltest::childNames(cred), (QStringList { "ContaCorrente", "Nome", "ContaCorrente", "ContaCorrente" }));
}

// A re-sending getter for a record returns the first child of that name and, when there is none,
// creates one at the end of the list. Reading through such a getter can therefore change the
// document.
TEST(Registers, ResendingRecordIsTheFirstOfItsNameOrANewLastOne)
{
    Ref<TXMLDocument> doc;
    auto list = modeltest::prepared<Resend::TXMLCadastrosContabeis_t>(doc, QStringLiteral("CadastrosContabeis"),
        QStringLiteral("TRESKA_CADASTROSCONTABEIS_2014_A"))->Get_ListaCadastros();
    record<Resend::TXMLContratoInicial_t>(list, "ContratoInicial")->Set_Objeto(QStringLiteral("primeiro"));
    record<Resend::TXMLContratoInicial_t>(list, "ContratoInicial")->Set_Objeto(QStringLiteral("segundo"));
    // Two contracts exist, but the getter reaches only the first; it neither returns the later one
    // nor adds a third, as the child names below confirm.
    EXPECT_EQ(list->Get_ContratoInicial()->Get_Objeto(), QStringLiteral("primeiro"));

    // No such record exists yet, so this call adds an empty one after the two contracts.
    auto created = list->Get_HistoricoEmpenho();
    EXPECT_EQ(modeltest::childNames(list), (QStringList { "ContratoInicial", "ContratoInicial", "HistoricoEmpenho" }));
    EXPECT_FALSE(created->HasChildNodes());

    // The record's order is the order touched, not the interface's.
    created->Set_Historico(QStringLiteral("h"));
    created->Set_OperacaoCadastro(QStringLiteral("I"));
    EXPECT_EQ(modeltest::childNames(created), (QStringList { "Historico", "OperacaoCadastro" }));
}

// The creditor can hold an inscription in two places with similar getters. They differ in class,
// in node name and in parent, and writing one must leave the other alone.
TEST(Registers, ResendingCreditorAlternativeAndDirectInscriptionAreTwoElements)
{
    Ref<TXMLDocument> doc;
    auto list = modeltest::prepared<Resend::TXMLCadastrosContabeis_t>(doc, QStringLiteral("CadastrosContabeis"),
        QStringLiteral("TRESKA_CADASTROSCONTABEIS_2014_A"))->Get_ListaCadastros();
    auto cred = record<Resend::TXMLCredorFornecedorDevedor_t>(list, "CredorFornecedorDevedor");
    auto alt = cred->Get_Identificacao()->Get_InscricaoGenerica();
    // Checked at compile time: the two getters share a name but return unrelated classes, so
    // swapping them would break callers' declarations.
    static_assert(std::is_same_v<decltype(alt), Ref<Resend::TXMLInscricaoGenericaDoc_t>>);
    alt->Set_Numero(QStringLiteral("1"));
    // The alternative is written with the "gen:" prefix, whereas the direct child further down has
    // the bare name. That keeps the two apart by name as well as by level.
    EXPECT_EQ(alt->NodeName(), QStringLiteral("gen:InscricaoGenerica"));
    // The inscription sits below the identification, so the creditor itself has one child so far.
    EXPECT_EQ(modeltest::childNames(cred), (QStringList { "Identificacao" }));
    auto direct = cred->Get_InscricaoGenerica();
    static_assert(std::is_same_v<decltype(direct), Ref<Resend::TXMLIdentificacaoInscricaoGenerica_t>>);
    direct->Set_Tipo(QStringLiteral("4"));
    EXPECT_EQ(direct->NodeName(), QStringLiteral("InscricaoGenerica"));
    EXPECT_EQ(modeltest::childNames(cred), (QStringList { "Identificacao", "InscricaoGenerica" }));
    // The direct element has been given a type but no number, so "1" can only come from the
    // alternative written first.
    EXPECT_EQ(cred->Get_Identificacao()->Get_InscricaoGenerica()->Get_Numero(), QStringLiteral("1"));
}

// The elements are spelled "FUNDEB" in the generation binding and "Fundeb" in the re-sending one.
// Each record first receives an element in the other spelling, holding "9", and the accessor must
// pass it by.
TEST(Registers, FundebNamesDifferInLetterCaseBetweenTheBindings)
{
    Ref<TXMLDocument> a, b;
    auto gen = record<Gen::TXMLCodigoAplicacao_t>(modeltest::prepared<Gen::TXMLCadastrosContabeis_t>(a,
        QStringLiteral("CadastrosContabeis"), QStringLiteral("X"))->Get_ListaCadastros(), "CodigoAplicacao");
    auto resend = record<Resend::TXMLCodigoAplicacao_t>(modeltest::prepared<Resend::TXMLCadastrosContabeis_t>(b,
        QStringLiteral("CadastrosContabeis"), QStringLiteral("X"))->Get_ListaCadastros(), "CodigoAplicacao");

    // An element of the other binding's spelling is never reached.
    gen->AddChild(QStringLiteral("CodigoAplicacaoFixoFundeb"))->SetText(QStringLiteral("9"));
    // Were names matched without regard to case, this would overwrite the "9" and leave one child.
    // Instead a second element appears after the first.
    gen->Set_CodigoAplicacaoFixoFUNDEB(QStringLiteral("0261"));
    resend->AddChild(QStringLiteral("CodigoAplicacaoFixoFUNDEB"))->SetText(QStringLiteral("9"));
    resend->Set_CodigoAplicacaoFixoFundeb(261);
    EXPECT_EQ(modeltest::childNames(gen), (QStringList { "CodigoAplicacaoFixoFundeb", "CodigoAplicacaoFixoFUNDEB" }));
    EXPECT_EQ(modeltest::childNames(resend), (QStringList { "CodigoAplicacaoFixoFUNDEB", "CodigoAplicacaoFixoFundeb" }));
    EXPECT_EQ(gen->Get_CodigoAplicacaoFixoFUNDEB(), QStringLiteral("0261"));
    // Reads the record's own spelling: 261, not the 9 stored under the other one.
    EXPECT_EQ(resend->Get_CodigoAplicacaoFixoFundeb(), 261);
}

} // namespace

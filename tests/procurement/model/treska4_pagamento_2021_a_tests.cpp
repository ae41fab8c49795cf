// The payment document, rooted in ns1; its payment element is reached bare as "Pagto".
#include "contractdocument.h"

#include "xmlbinding/treska4_pagamento_2021_a.h"

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_PAGAMENTO_2021_A;

namespace {

// Rooted::InNs1 goes with the ns1 prefix of the root name; both tests build their document from
// this one layout.
const Layout kPagamento { QStringLiteral("ns1:Pagamento"), QStringLiteral("pagamento"),
    QStringLiteral("TRESKA4_PAGAMENTO_2022_A"), Rooted::InNs1 };

} // namespace

// Two payments go through the same setters, differing in code, amount and charges flag, and the
// whole text is then compared with the stored file.
TEST(PaymentDocument, MatchesGoldenAndIsWellFormed)
{
    auto root = newDocument<TXMLPagamento>(kPagamento);
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(2022);
    d->Set_TipoDocumento(QStringLiteral("PAGAMENTO"));
    d->Set_Entidade(2);
    d->Set_Municipio(QStringLiteral("6291"));
    d->Set_DataCriacaoXML(QStringLiteral("2022-05-10"));
    // The LL on 12 is needed: both tuples must have the same type for the braced list to compile,
    // and a plain 12 would make the second one hold an int. The code 5000000000 does not fit in 32
    // bits.
    for (const auto &[code, paid, charges] :
        { std::tuple { 5000000000LL, "50000.00", "S" }, std::tuple { 12LL, "1200.50", "N" } }) {
        auto item = root->Get_ArrayPagamento()->Add();
        item->Set_CodigoAjuste(code);
        // Get_Pagto gives the same node at each call, so these nine setters fill one element per
        // item.
        item->Get_Pagto()->Set_MedicaoNumero(1);
        item->Get_Pagto()->Set_NotaEmpenhoNumero(QStringLiteral("345"));
        item->Get_Pagto()->Set_NotaEmpenhoDataEmissao(QStringLiteral("2022-04-02"));
        item->Get_Pagto()->Set_DocumentoFiscalNumero(QStringLiteral("NF-1001"));
        item->Get_Pagto()->Set_DocumentoFiscalDataEmissao(QStringLiteral("2022-07-01"));
        item->Get_Pagto()->Set_DocumentoFiscalUF(QStringLiteral("SP"));
        item->Get_Pagto()->Set_NotaFiscalValorPago(QString::fromLatin1(paid));
        item->Get_Pagto()->Set_NotaFiscalPagtoDt(QStringLiteral("2022-07-10"));
        item->Get_Pagto()->Set_RecolhidoEncargosPrevidenciario(QString::fromLatin1(charges));
    }
    const QStringList lines = root->OwnerDocument()->XML();
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_pagamento_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
    // Reading the first item back shows that the getter keeps the wide code too, not only the
    // written text.
    EXPECT_EQ(root->Get_ArrayPagamento()->Get_Item(0)->Get_CodigoAjuste(), 5000000000LL);
}

TEST(PaymentDocument, BarePagtoTakesTheItemsPrefixAndIsFoundAgain)
{
    auto root = newDocument<TXMLPagamento>(kPagamento);
    auto item = root->Get_ArrayPagamento()->Add();
    auto pagto = item->Get_Pagto();
    EXPECT_EQ(pagto->NodeName(), QStringLiteral("ns1:Pagto"));
    // Pointer equality: the second call finds the existing element and does not append another.
    EXPECT_EQ(item->Get_Pagto(), pagto);
    // Found again by its full name as well, and of the payment class.
    EXPECT_NE(std::dynamic_pointer_cast<TXMLPagto_t>(item->ChildNodes().Nodes(QStringLiteral("ns1:Pagto"))),
        nullptr);
    // An unprefixed tag would mean that the bare name used for the lookup had leaked into the
    // written text.
    EXPECT_FALSE(body(root->OwnerDocument()).contains(QStringLiteral("<Pagto")));
}

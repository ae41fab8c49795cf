// The invoice document, rooted in ns1.
#include "contractdocument.h"

#include "xmlbinding/treska4_documentofiscal_2021_a.h"

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_DOCUMENTOFISCAL_2021_A;

namespace {

// Rooted in ns1, unlike the contract, commitment and execution documents, which are rooted in ns3.
const Layout kDocumentoFiscal { QStringLiteral("ns1:DocumentoFiscal"), QStringLiteral("documentofiscal"),
    QStringLiteral("TRESKA4_DOCUMENTOFISCAL_2022_A"), Rooted::InNs1 };

} // namespace

TEST(InvoiceDocument, MatchesGoldenAndIsWellFormed)
{
    auto root = newDocument<TXMLDocumentoFiscal>(kDocumentoFiscal);
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(2022);
    d->Set_TipoDocumento(QStringLiteral("DOCUMENTO-FISCAL"));
    d->Set_Entidade(2);
    d->Set_Municipio(QStringLiteral("6291"));
    d->Set_DataCriacaoXML(QStringLiteral("2022-05-10"));
    // One code beyond 32 bits and one small one. Both need the LL suffix, because the braced list
    // must deduce a single element type; a plain 12 would not compile beside 5000000000LL.
    for (const qint64 code : { 5000000000LL, 12LL }) {
        auto item = root->Get_ArrayDocumentoFiscal()->Add();
        item->Set_CodigoAjuste(code);
        // Reached anew for each value: the item has no namespace, so one invoice element.
        item->Get_DocFiscal()->Set_MedicaoNumero(1);
        // The invoice values are the same for both items, so the items differ in their code alone.
        item->Get_DocFiscal()->Set_NotaEmpenhoNumero(QStringLiteral("345"));
        item->Get_DocFiscal()->Set_NotaEmpenhoDataEmissao(QStringLiteral("2022-04-02"));
        item->Get_DocFiscal()->Set_DocumentoFiscalNumero(QStringLiteral("NF-1001"));
        item->Get_DocFiscal()->Set_DocumentoFiscalUF(QStringLiteral("SP"));
        item->Get_DocFiscal()->Set_DocumentoFiscalValor(QStringLiteral("50000.00"));
        item->Get_DocFiscal()->Set_DocumentoFiscalDataEmissao(QStringLiteral("2022-07-01"));
    }
    // Taken once and used for both checks, so the golden comparison and the parser see the same
    // text.
    const QStringList lines = root->OwnerDocument()->XML();
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_documentofiscal_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
    // Index 0 is the first item added. A 32-bit read would give 705032704 or an error instead.
    EXPECT_EQ(root->Get_ArrayDocumentoFiscal()->Get_Item(0)->Get_CodigoAjuste(), 5000000000LL);
}

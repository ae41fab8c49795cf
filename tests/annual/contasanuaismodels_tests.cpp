// The annual document models: elements in the order first reached, one element per name, the lists
// of entity blocks and debts, and an insert before the descriptor.
#include "annual/model/contasanuaismodels.h"
#include "support/goldenfile.h"

#include <gtest/gtest.h>

namespace {

// Joins the lines into one string, so that the tests can compare positions and count tags across
// the whole document.
QString texto(const xmlbind::Ref<xmlbind::TXMLDocument> &doc)
{
    return doc->XML().join(u'\n');
}

TEST(ContasAnuaisModelsTest, BalanceDocumentKeepsTheOrderOfFirstAccess)
{
    auto doc = xmlbind::NewXMLDocument(QStringLiteral("1.0"));
    auto raiz = doc->GetDocBinding<TRESKA_BALANCOS_2009_A::TXMLBalancosType>(QStringLiteral("bal:Balancos"));
    // From here on, reaching a missing child element through a getter creates it, which is why the
    // setters below need no explicit creation step.
    doc->SetOptions(xmlbind::doNodeAutoCreate);
    raiz->DeclareNamespace(QStringLiteral("bal"), QStringLiteral("urn:bal"));
    raiz->DeclareNamespace(QStringLiteral("gen"), QStringLiteral("urn:gen"));
    raiz->Get_Descritor()->Set_AnoExercicio(2022);
    // Reaches the descriptor a second time; the count below proves that this finds the first one
    // again and does not add another.
    raiz->Get_Descritor()->Set_AnoReferencia(-1);
    // The blocks get 0, 1 and 2 as EntidadeCtb, so Get_Item(1), counting from zero, is the block
    // holding 1.
    for (int i = 0; i < 3; ++i)
        raiz->Get_BalancosEntidade()->Add()->Set_EntidadeCtb(i);
    auto segundo = raiz->Get_BalancosEntidade()->Get_Item(1);
    segundo->Get_BalancoOrcamentario()->Set_TotalReceitaArrecadada(QStringLiteral("2.00"));
    segundo->Get_BalancoOrcamentario()->Set_ReceitaPrevistaAtualizada(QStringLiteral("1.00"));
    // Sets the same element again: the value must go from 1.00 to 3.00 in place, leaving one
    // element where the first call put it.
    segundo->Get_BalancoOrcamentario()->Set_ReceitaPrevistaAtualizada(QStringLiteral("3.00"));
    EXPECT_EQ(raiz->Get_BalancosEntidade()->Count(), 3);
    const QString t = texto(doc);
    EXPECT_EQ(t.count(QStringLiteral("<bal:Descritor>")), 1) << t.toStdString();
    // The pattern includes the opening bracket and the closing one, so end tags and longer names
    // with the same beginning are not counted.
    EXPECT_EQ(t.count(QStringLiteral("<bal:BalancosEntidade>")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("<gen:AnoReferencia>-1</gen:AnoReferencia>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<bal:EntidadeCtb>0</bal:EntidadeCtb>")));
    // Blocks 0 and 1 come first in the text, so finding the total after the "1" shows that it was
    // not written into block 0.
    EXPECT_LT(t.indexOf(QStringLiteral("<bal:EntidadeCtb>1<")), t.indexOf(QStringLiteral("TotalReceitaArrecadada")));
    EXPECT_LT(t.indexOf(QStringLiteral("TotalReceitaArrecadada")), t.indexOf(QStringLiteral("ReceitaPrevistaAtualizada")))
        << "no reordering to the schema's order";
    EXPECT_EQ(t.count(QStringLiteral("<bal:ReceitaPrevistaAtualizada>")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("<bal:ReceitaPrevistaAtualizada>3.00<")));
    // No getter for this element was called, so auto-creation must not have produced it.
    EXPECT_FALSE(t.contains(QStringLiteral("BalancoFinanceiro")));
    EXPECT_TRUE(goldenfile::namespacesWellFormed(t));
}

TEST(ContasAnuaisModelsTest, DebtsMapListsItsDebtsAndTakesAnInsertBeforeTheDescriptor)
{
    auto doc = xmlbind::NewXMLDocument(QStringLiteral("1.0"));
    auto raiz = doc->GetDocBinding<TRESKA_PRECATORIOS_2020_A::TXMLMapaPrecatorios_t>(QStringLiteral("prec:MapaPrecatorios"));
    doc->SetOptions(xmlbind::doNodeAutoCreate);
    raiz->DeclareNamespace(QStringLiteral("prec"), QStringLiteral("urn:prec"));
    raiz->DeclareNamespace(QStringLiteral("gen"), QStringLiteral("urn:gen"));
    // The descriptor is made before any debt, so it starts out ahead of them; the insert below has
    // to change that.
    raiz->Get_Descritor()->Set_Entidade(10);
    raiz->Get_Precatorio()->Add()->Set_TipoPrecatorio(4);
    raiz->Get_Precatorio()->Add()->Set_ValorPago(QStringLiteral("1500.00"));
    // After two adds the insert at 0 shifts both debts by one: the order becomes "antes", type 4,
    // 1500.00, so the debt of type 4 is now item 1.
    raiz->Get_Precatorio()->Insert(0)->Set_NumAcao(QStringLiteral("antes"));
    EXPECT_EQ(raiz->Get_Precatorio()->Count(), 3);
    EXPECT_EQ(raiz->Get_Precatorio()->Get_Item(1)->Get_TipoPrecatorio(), 4);
    const QString t = texto(doc);
    // The new debt must stand ahead of the descriptor too, not merely ahead of the other debts.
    EXPECT_LT(t.indexOf(QStringLiteral("antes")), t.indexOf(QStringLiteral("<prec:Descritor>"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("<prec:TipoPrecatorio>4</prec:TipoPrecatorio>")));
    EXPECT_FALSE(t.contains(QStringLiteral("DeclaracaoNegativa")));
    // The text in t was taken before this call, so the last check writes the document out again to
    // see the new element.
    raiz->Set_DeclaracaoNegativa(QStringLiteral("Nenhum dado a declarar"));
    EXPECT_TRUE(texto(doc).contains(QStringLiteral("<prec:DeclaracaoNegativa>Nenhum dado a declarar</prec:DeclaracaoNegativa>")));
}

} // namespace

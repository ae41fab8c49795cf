// The trial balance and the bank reconciliations: golden text, children created by name and typed by
// the registrations, and one list class serving four element names.
#include "modeltesthelpers.h"

#include "xmlbinding/treska_conciliacoesbancariasmensais_2013_a.h"
#include "xmlbinding/treska_contascorrentes_2021_a.h"
#include "xmlbinding/ucontascontabeis.h"

using namespace xmlbind;
using namespace xmltest;
namespace TB = UContasContabeis;
namespace BR = TRESKA_CONCILIACOESBANCARIASMENSAIS_2013_A;

namespace {

// A template, because the trial balance and the current accounts each have their own
// TXMLMovimentoContabil_t with the same setters. The figures agree: a debit balance of 1500.00,
// less 200.00 credit, plus 50.10 debit, gives 1350.10. TrialBalance also reads that closing amount
// back, so a change here has to reach that test and the golden text.
template <class M>
void balance(const Ref<M> &m)
{
    m->Set_SaldoInicial(QStringLiteral("1500.00"));
    m->Set_NatInicial(QStringLiteral("D"));
    m->Set_MovimentoCredito(QStringLiteral("200.00"));
    m->Set_MovimentoDebito(QStringLiteral("50.10"));
    m->Set_SaldoFinal(QStringLiteral("1350.10"));
    m->Set_NatFinal(QStringLiteral("D"));
}

// As the generator does: the descriptor first, then each line's two children added by name.
Ref<TXMLDocument> trialBalanceDocument()
{
    // Starts empty and is filled through prepared(), which hands back the typed root; the function
    // then returns the whole document rather than the root.
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<TB::TXMLBalanceteContabilGeral_t>(doc, QStringLiteral("BalanceteContabilGeral"),
        QStringLiteral("TRESKA_BALANCETECONTABIL_2021_A"));
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(QStringLiteral("2021"));
    d->Set_TipoDocumento(QStringLiteral("Balancete Contábil"));
    d->Set_Entidade(4521);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-02-10"));
    d->Set_MesExercicio(1);
    // The second account has a leading zero and a dot, so it only survives if the code stays text
    // all the way; TrialBalance reads exactly this one back.
    for (const char *account : { "111110100", "0111.20" }) {
        auto line = root->Get_MovimentoMensal()->Add();
        // AddChild returns a general node, so the cast succeeds only if the class registered for
        // this name is the one asked for. The result is used at once, without a null check.
        auto code = interfaceCast<TB::TXMLCodigoContabil_t>(line->AddChild(QStringLiteral("CodigoContabil")));
        code->Set_ContaContabil(QString::fromLatin1(account));
        code->Set_EntidadeCtb(4521);
        balance(interfaceCast<TB::TXMLMovimentoContabil_t>(line->AddChild(QStringLiteral("MovimentoContabil"))));
    }
    return doc;
}

// Builds one reconciliation with a bank account, two balances and one adjustment of each kind.
// BankReconciliation depends on there being exactly one per kind.
Ref<TXMLDocument> bankReconciliationDocument()
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<BR::TXMLConciliacoesBancarias_t>(doc, QStringLiteral("ConciliacoesBancarias"),
        QStringLiteral("TRESKA_CONCILIACOESBANCARIASMENSAIS_2013_A"));
    // Added by name first, so the getter on the next line has an existing element to return. The
    // trial balance goes straight to the getter instead.
    root->AddChild(QStringLiteral("Descritor"));
    auto d = root->Get_Descritor();
    d->Set_AnoExercicio(QStringLiteral("2021"));
    d->Set_TipoDocumento(QStringLiteral("Conciliação Bancária"));
    d->Set_Entidade(4521);
    d->Set_Municipio(QStringLiteral("3550308"));
    d->Set_DataCriacaoXML(QStringLiteral("2021-02-10"));
    d->Set_MesExercicio(1);
    auto c = root->Get_Conciliacao()->Add();
    // The class name has nothing in common with the element name here, so the type has to come
    // from the registration and cannot be derived from the tag.
    auto dom = interfaceCast<BR::TXMLContaCorrenteBancaria_t_gen>(c->AddChild(QStringLiteral("DomicilioBancario")));
    dom->Set_Banco(QStringLiteral("001"));
    dom->Set_Agencia(QStringLiteral("0123"));
    dom->Set_DVAgencia(QStringLiteral("4"));
    dom->Set_ContaCorrente(QStringLiteral("56789"));
    dom->Set_DVContaCorrente(QStringLiteral("X"));
    c->Set_SaldoBanco(QStringLiteral("1000.00"));
    c->Set_SaldoContabil(QStringLiteral("900.00"));
    // The four kinds of adjustment in their order, each added by name.
    const char *kinds[] = { "ValoresCredContabNaoBanco", "ValoresDebContabNaoBanco", "ValoresCredBancoNaoContab",
        "ValoresDebBancoNaoContab" };
    // Numbers both the cheque text and the date. The fourth kind, ValoresDebBancoNaoContab,
    // therefore gets 2021-01-04, the date BankReconciliation expects; reordering the kinds moves
    // it.
    int day = 1;
    for (const char *kind : kinds) {
        auto ev = interfaceCast<BR::TXMLEventoAjuste_t>(c->AddChild(QString::fromLatin1(kind)));
        ev->Set_Historico(QStringLiteral("Cheque %1 não compensado").arg(day));
        // Width 2 in base 10 with a zero as fill turns 1 into 01. Without the fill character Qt
        // would pad with a space and spoil the date.
        ev->Set_Data(QStringLiteral("2021-01-%1").arg(day, 2, 10, QLatin1Char('0')));
        ev->Set_Valor(QStringLiteral("25.00"));
        ++day;
    }
    return doc;
}

TEST(AccountingGolden, TrialBalance)
{
    auto doc = trialBalanceDocument();
    modeltest::expectGolden(doc, QStringLiteral("balancetecontabilgeral_golden.xml"));
    // Reads start again from the document element, so they go through the typed getters on the
    // finished tree and not through references kept by the builder.
    auto root = interfaceCast<TB::TXMLBalanceteContabilGeral_t>(doc->DocumentElement());
    // An ASSERT, because Get_Item(1) below needs a second line to exist; indexes start at 0.
    ASSERT_EQ(root->Get_MovimentoMensal()->Count(), 2);
    auto line = root->Get_MovimentoMensal()->Get_Item(1);
    EXPECT_EQ(line->Get_CodigoContabil()->Get_ContaContabil(), QStringLiteral("0111.20"));
    EXPECT_EQ(line->Get_CodigoContabil()->Get_EntidadeCtb(), 4521);
    EXPECT_EQ(line->Get_MovimentoContabil()->Get_SaldoFinal(), QStringLiteral("1350.10"));
}

TEST(AccountingGolden, BankReconciliation)
{
    auto doc = bankReconciliationDocument();
    modeltest::expectGolden(doc, QStringLiteral("conciliacoesbancarias_golden.xml"));
    auto c = interfaceCast<BR::TXMLConciliacoesBancarias_t>(doc->DocumentElement())->Get_Conciliacao()->Get_Item(0);
    EXPECT_EQ(c->Get_DomicilioBancario()->Get_ContaCorrente(), QStringLiteral("56789"));
    EXPECT_EQ(c->Get_ValoresCredBancoNaoContab()->Count(), 1);
    EXPECT_EQ(c->Get_ValoresDebBancoNaoContab()->Get_Item(0)->Get_Data(), QStringLiteral("2021-01-04"));
}

TEST(Accounting, TrialBalanceAndCurrentAccountBalanceBlocksWriteAlike)
{
    Ref<TXMLDocument> a, b;
    // Both documents get the same root name and the same third argument, so any difference between
    // the two bodies can only come from the two classes.
    auto tb = modeltest::prepared<TB::TXMLMovimentoContabil_t>(a, QStringLiteral("MovimentoContabil"), QStringLiteral("X"));
    auto cc = modeltest::prepared<TRESKA_CONTASCORRENTES_2021_A::TXMLMovimentoContabil_t>(b,
        QStringLiteral("MovimentoContabil"), QStringLiteral("X"));
    balance(tb);
    balance(cc);
    EXPECT_EQ(body(a), body(b));
    // If the two names ever became one class, the comparison above would hold trivially; this
    // stops the build instead.
    static_assert(!std::is_same_v<TB::TXMLMovimentoContabil_t, TRESKA_CONTASCORRENTES_2021_A::TXMLMovimentoContabil_t>);
}

TEST(Accounting, NegativeDeclarationWithoutReconciliations)
{
    Ref<TXMLDocument> doc;
    auto root = modeltest::prepared<BR::TXMLConciliacoesBancarias_t>(doc, QStringLiteral("ConciliacoesBancarias"),
        QStringLiteral("X"));
    root->AddChild(QStringLiteral("Descritor"));
    root->Set_DeclaracaoNegativa(QStringLiteral("Nenhum dado a declarar"));
    // Taken before Get_Conciliacao is called, so it shows the root with just the two children
    // added above.
    EXPECT_EQ(modeltest::childNames(root), (QStringList { "Descritor", "DeclaracaoNegativa" }));
    // The list getter has to give a usable list even when the root holds no reconciliation at all.
    EXPECT_EQ(root->Get_Conciliacao()->Count(), 0);
}

TEST(Accounting, FourAdjustmentListsOfOneClassSeeOnlyTheirOwnName)
{
    Ref<TXMLDocument> doc;
    auto c = modeltest::prepared<BR::TXMLConciliacoesBancarias_t>(doc, QStringLiteral("ConciliacoesBancarias"),
        QStringLiteral("X"))->Get_Conciliacao()->Add();
    // Only the first and the last list are filled, so the counts to expect are 1, 0, 0 and 2. A
    // list that counted its neighbours' elements would give 3 somewhere.
    c->Get_ValoresCredContabNaoBanco()->Add()->Set_Valor(QStringLiteral("1"));
    c->Get_ValoresDebBancoNaoContab()->Add()->Set_Valor(QStringLiteral("2"));
    c->Get_ValoresDebBancoNaoContab()->Add()->Set_Valor(QString());
    // All these lists share a type, so the element name a list looks for must belong to the list
    // object and not to its class.
    static_assert(std::is_same_v<decltype(c->Get_ValoresCredContabNaoBanco()), decltype(c->Get_ValoresDebBancoNaoContab())>);
    EXPECT_EQ(c->Get_ValoresCredContabNaoBanco()->Count(), 1);
    EXPECT_EQ(c->Get_ValoresDebContabNaoBanco()->Count(), 0);
    EXPECT_EQ(c->Get_ValoresCredBancoNaoContab()->Count(), 0);
    EXPECT_EQ(c->Get_ValoresDebBancoNaoContab()->Count(), 2);
    // Checked after the two empty lists were counted, so it also shows that asking for them added
    // no element.
    EXPECT_EQ(modeltest::childNames(c),
        (QStringList { "ValoresCredContabNaoBanco", "ValoresDebBancoNaoContab", "ValoresDebBancoNaoContab" }));
    // Qt treats a null and an empty QString as equal, so this accepts either for the entry written
    // without a value.
    EXPECT_EQ(c->Get_ValoresDebBancoNaoContab()->Get_Item(1)->Get_Valor(), QString());
}

} // namespace

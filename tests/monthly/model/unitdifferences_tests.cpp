// One element name, different kinds from unit to unit: integer against text, signed against unsigned.
#include "modeltesthelpers.h"

#include "xmlbinding/treska_cadastro_fundos_investimento_2019_a.h"
#include "xmlbinding/treska_cadastro_parcelamentos_rpps_2021_a.h"
#include "xmlbinding/treska_cadastroscontabeis_2014_a.h"
#include "xmlbinding/treska_contascorrentes_2021_a.h"
#include "xmlbinding/treska_fundos_investimento_2015_a.h"
#include "xmlbinding/treska_parcelamentos_rpps_2021_a.h"
#include "xmlbinding/ucadastroscontabeis.h"

#include <type_traits>

using namespace xmlbind;
using namespace xmltest;
namespace CC = TRESKA_CONTASCORRENTES_2021_A;
namespace Gen = TRESKA_CADASTROSCONTABEIS_2014_A;
namespace Resend = UCadastrosContabeis;
namespace FI = TRESKA_FUNDOS_INVESTIMENTO_2015_A;
namespace CFI = TRESKA_CADASTRO_FUNDOS_INVESTIMENTO_2019_A;
namespace CPR = TRESKA_CADASTRO_PARCELAMENTOS_RPPS_2021_A;
namespace PR = TRESKA_PARCELAMENTOS_RPPS_2021_A;

namespace {

// Read types, unit by unit; the callers' signatures depend on them.
static_assert(std::is_same_v<decltype(Gen::TXMLTermosAditivosConvenio_t().Get_AnoEmissao()), qint32>);
// The calls sit inside decltype and are never run; only their return types are compared. A changed
// type in a binding stops the build here instead of surfacing as a conversion in some caller.
static_assert(std::is_same_v<decltype(Resend::TXMLTermosAditivosConvenio_t().Get_AnoEmissao()), QString>);
static_assert(std::is_same_v<decltype(Gen::TXMLTermosAditivosContrato_t().Get_AnoEmissao()), qint32>);
static_assert(std::is_same_v<decltype(Resend::TXMLTermosAditivosContrato_t().Get_AnoEmissao()), QString>);
// The reverse of the years above: here the generation binding has text and the re-sending binding
// an integer, so neither binding is the "text one" throughout.
static_assert(std::is_same_v<decltype(Gen::TXMLCodigoAplicacao_t().Get_CodigoAplicacaoFixo()), QString>);
static_assert(std::is_same_v<decltype(Resend::TXMLCodigoAplicacao_t().Get_CodigoAplicacaoFixo()), qint32>);
static_assert(std::is_same_v<decltype(Gen::TXMLNumeroContrato_t_gen().Get_Ano()), qint32>);
// The year of a contract number is text in the current accounts and in re-sending, and an integer
// only in the generation registers.
static_assert(std::is_same_v<decltype(CC::TXMLCCNumeroContrato_t_gen().Get_Ano()), QString>);
static_assert(std::is_same_v<decltype(Resend::TXMLNumeroContrato_t().Get_Ano()), QString>);
static_assert(std::is_same_v<decltype(Gen::TXMLLegislacao_t_aux().Get_Tipo()), qint32>);
static_assert(std::is_same_v<decltype(CC::TXMLCCLegislacaoMunicipal_t_aux().Get_Tipo()), QString>);
// "TipoConvenio" is text in a current-account entry and in both agreement records.
static_assert(std::is_same_v<decltype(CC::TXMLCC_DotacaoUtilizada_t().Get_TipoConvenio()), QString>);
static_assert(std::is_same_v<decltype(Gen::TXMLConvenioInicial_t().Get_TipoConvenio()), QString>);
// Court codes and counts are unsigned; classification codes and terms signed.
static_assert(std::is_same_v<decltype(FI::TXMLFundoInvestimento_t().Get_Codigo()), quint32>);
static_assert(std::is_same_v<decltype(FI::TXMLFundoInvestimento_t().Get_QuantidadeCotistas()), quint32>);
static_assert(std::is_same_v<decltype(CFI::TXMLCadastroFundoInvestimento_t().Get_Codigo()), quint32>);
// Signed, unlike "Codigo" in the same record. The range test below relies on this pair to read one
// text both ways.
static_assert(std::is_same_v<decltype(CFI::TXMLCadastroFundoInvestimento_t().Get_Enquadramento()), qint32>);
static_assert(std::is_same_v<decltype(CFI::TXMLAlteracaoCadastroFundoInvestimento_t().Get_PrazoResgateDias()), qint32>);
static_assert(std::is_same_v<decltype(CFI::TXMLGestor_t().Get_TempoAtuacaoGestor()), quint32>);
static_assert(std::is_same_v<decltype(CFI::TXMLFundo_t().Get_SELIC()), qint32>);
static_assert(std::is_same_v<decltype(CPR::TXMLCadastrodeParcelamentocomRPPS_t().Get_NumerodoParcelamento()), quint32>);
static_assert(std::is_same_v<decltype(CPR::TXMLCadastrodeParcelamentocomRPPS_t().Get_QuantidadedeParcelas()), quint32>);
static_assert(std::is_same_v<decltype(PR::TXMLParcelamentocomRPPS_t().Get_NumerodoParcelamento()), quint32>);
// Signed as well, which lets the write test below store the smallest 32-bit value through it.
static_assert(std::is_same_v<decltype(CC::TXMLCC_CronogramaTransferenciasFinanceiras_t().Get_OrgaoRecebedor()), qint32>);

// Makes the requested class the document's root, so that a record can be tested without the list
// and descriptor that normally surround it. The document comes back through the reference.
template <class Root>
Ref<Root> bare(Ref<TXMLDocument> &doc)
{
    return modeltest::prepared<Root>(doc, QStringLiteral("Raiz"), QStringLiteral("X"));
}

// Sets the same element through an integer binding and a text binding and compares what is stored
// and what is read back. For an ordinary value the output is the same; the differences show with
// irregular text and leading zeros.
TEST(UnitDifferences, IntegerCopiesNormaliseWhatTextCopiesKeep)
{
    Ref<TXMLDocument> a, b;
    auto gen = bare<Gen::TXMLTermosAditivosConvenio_t>(a);
    auto resend = bare<Resend::TXMLTermosAditivosConvenio_t>(b);
    gen->Set_AnoEmissao(2023);
    resend->Set_AnoEmissao(QStringLiteral("2023"));
    EXPECT_EQ(body(a), body(b));
    EXPECT_EQ(gen->Get_AnoEmissao(), 2023);
    EXPECT_EQ(resend->Get_AnoEmissao(), QStringLiteral("2023"));

    // A text copy takes what it is given; the integer copy of the same element refuses to read it.
    resend->Set_AnoEmissao(QString());
    EXPECT_EQ(resend->Get_AnoEmissao(), QString());
    Ref<TXMLDocument> c;
    auto odd = bare<Gen::TXMLTermosAditivosContrato_t>(c);
    // The third character position matters little, but the second is the letter O, not a zero. The
    // integer setter could not produce such text, so the child is added by hand. Storing it
    // succeeds, and the failure comes only when it is read.
    odd->AddChild(QStringLiteral("AnoEmissao"))->SetText(QStringLiteral("2O23"));
    EXPECT_EQ(errorOf([&] { odd->Get_AnoEmissao(); }),
        QStringLiteral("Could not convert variant of type (OleStr) into type (Integer)"));

    // Application codes: text with its leading zero in one binding, a number in the other.
    Ref<TXMLDocument> d, e;
    auto genCode = bare<Gen::TXMLCodigoAplicacao_t>(d);
    auto resendCode = bare<Resend::TXMLCodigoAplicacao_t>(e);
    genCode->Set_CodigoAplicacaoFixo(QStringLiteral("0110"));
    resendCode->Set_CodigoAplicacaoFixo(110);
    // The stored text is inspected directly, since each getter would return its own type and hide
    // the difference between "0110" and "110".
    EXPECT_EQ(genCode->ChildNodes().FindNode(QStringLiteral("CodigoAplicacaoFixo"))->Text(), QStringLiteral("0110"));
    EXPECT_EQ(resendCode->ChildNodes().FindNode(QStringLiteral("CodigoAplicacaoFixo"))->Text(), QStringLiteral("110"));

    // The legislation kind: a number in the registers, the caller's text in the current accounts.
    Ref<TXMLDocument> f, g;
    auto law = bare<Gen::TXMLLegislacao_t_aux>(f);
    auto act = bare<CC::TXMLCCLegislacaoMunicipal_t_aux>(g);
    law->Set_Tipo(7);
    act->Set_Tipo(QStringLiteral("DEC"));
    // The kind is stored as an attribute, not as a child element, so it is looked up with
    // AttributeText.
    EXPECT_EQ(law->AttributeText(QStringLiteral("Tipo")), QStringLiteral("7"));
    EXPECT_EQ(act->Get_Tipo(), QStringLiteral("DEC"));
}

// Reads a set of boundary texts through one unsigned and one signed accessor. The unsigned read
// never fails on them but wraps, while the signed read reports an overflow for anything above
// 2147483647.
TEST(UnitDifferences, UnsignedChildrenSpanTheFullRangeWhereSignedOnesOverflow)
{
    struct Case
    {
        const char *text;
        quint32 unsignedRead;
        QString signedRead; // the signed read's value, or its error
    };
    const Case cases[] = {
        { "0", 0u, QStringLiteral("0") },
        { "2147483647", 2147483647u, QStringLiteral("2147483647") },
        { "2147483648", 2147483648u, QStringLiteral("Overflow while converting variant of type (OleStr) into type (Integer)") },
        { "4294967295", 4294967295u, QStringLiteral("Overflow while converting variant of type (OleStr) into type (Integer)") },
        // The unsigned read keeps the low 32 bits of the 64-bit value.
        { "-1", 4294967295u, QStringLiteral("-1") },
        { "4294967296", 0u, QStringLiteral("Overflow while converting variant of type (OleStr) into type (Integer)") },
    };
    // For "-1" the 64-bit value has all bits set, and its low half is 4294967295. For
    // "4294967296", which is 2 to the power 32, the low half is 0. Both are accepted without an
    // error by the unsigned read.
    for (const Case &c : cases) {
        Ref<TXMLDocument> doc;
        auto entry = bare<CFI::TXMLCadastroFundoInvestimento_t>(doc);
        entry->AddChild(QStringLiteral("Codigo"))->SetText(QString::fromLatin1(c.text));
        entry->AddChild(QStringLiteral("Enquadramento"))->SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(entry->Get_Codigo(), c.unsignedRead) << c.text;
        QString signedRead;
        // If the read throws, the assignment does not happen and errorOf returns the message;
        // otherwise it returns "no error". The next line picks whichever applies, so one expected
        // string covers both outcomes.
        const QString error = errorOf([&] { signedRead = QString::number(entry->Get_Enquadramento()); });
        EXPECT_EQ(error == QStringLiteral("no error") ? signedRead : error, c.signedRead) << c.text;
    }

    // Writes: digits only for unsigned, a minus sign for negative signed values.
    Ref<TXMLDocument> doc;
    auto line = bare<PR::TXMLParcelamentocomRPPS_t>(doc);
    // The largest unsigned value; formatted as a signed number it would come out as "-1".
    line->Set_NumerodoParcelamento(4294967295u);
    EXPECT_EQ(line->ChildNodes().FindNode(QStringLiteral("NumerodoParcelamento"))->Text(), QStringLiteral("4294967295"));
    Ref<TXMLDocument> doc2;
    auto schedule = bare<CC::TXMLCC_CronogramaTransferenciasFinanceiras_t>(doc2);
    // Written as a subtraction because 2147483648 does not fit an int, so a literal with a minus
    // sign in front would have another type.
    schedule->Set_OrgaoRecebedor(-2147483647 - 1);
    EXPECT_EQ(schedule->ChildNodes().FindNode(QStringLiteral("OrgaoRecebedor"))->Text(), QStringLiteral("-2147483648"));
}

} // namespace

// The commitment document: golden text, and the note named like the root but never of its class.
#include "contractdocument.h"

#include "xmlbinding/treska4_empenho_2021_a.h"

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_EMPENHO_2021_A;

namespace {

// The root is called ns3:Empenho, the same name as the note inside each item; the last test
// depends on the two being told apart.
const Layout kEmpenho { QStringLiteral("ns3:Empenho"), QStringLiteral("empenho"),
    QStringLiteral("TRESKA4_EMPENHO_2022_A"), Rooted::InNs3 };

} // namespace

TEST(CommitmentDocument, MatchesGoldenAndIsWellFormed)
{
    auto root = newDocument<TXMLEmpenho>(kEmpenho);
    root->Get_Descritor()->Set_AnoExercicio(2022);
    root->Get_Descritor()->Set_TipoDocumento(QStringLiteral("EMPENHO"));
    root->Get_Descritor()->Set_Entidade(2);
    root->Get_Descritor()->Set_Municipio(QStringLiteral("6291"));
    root->Get_Descritor()->Set_DataCriacaoXML(QStringLiteral("2022-05-10"));
    // A table of two notes, so the loop fills both items by the same path. The first code exceeds
    // 32 bits, the second is a single digit.
    const struct
    {
        qint64 code;
        const char *number;
        const char *date;
        const char *value;
        qint32 source;
    } notes[]
        = { { 5000000000LL, "345", "2022-04-02", "50000.00", 1 }, { 7, "346", "2022-04-03", "1200.50", 5 } };
    for (const auto &n : notes) {
        auto item = root->Get_ArrayNovoEmpenho()->Add();
        item->Set_CodigoAjuste(n.code);
        // Reached anew for each value, as the generator does: one note element.
        item->Get_Empenho()->Set_NumNotaEmpenho(QString::fromLatin1(n.number));
        // The table holds ASCII digits, dashes and points, so fromLatin1 loses nothing.
        item->Get_Empenho()->Set_NotaEmpenhoDt(QString::fromLatin1(n.date));
        item->Get_Empenho()->Set_NotaEmpenhoValor(QString::fromLatin1(n.value));
        item->Get_Empenho()->Set_FonteRecursos(n.source);
    }
    const QStringList lines = root->OwnerDocument()->XML();
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_empenho_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
    EXPECT_EQ(root->Get_ArrayNovoEmpenho()->Get_Item(0)->Get_CodigoAjuste(), 5000000000LL);
}

TEST(CommitmentDocument, NoteInsideAnItemIsANoteAndAnEmptyListWritesNothing)
{
    auto root = newDocument<TXMLEmpenho>(kEmpenho);
    // Only the descriptor is touched. The list getter has not been called yet, and the text must
    // not mention the list at that point.
    root->Get_Descritor();
    EXPECT_FALSE(body(root->OwnerDocument()).contains(QStringLiteral("ArrayNovoEmpenho")));
    auto item = root->Get_ArrayNovoEmpenho()->Add();
    // Held as the general node type so that the casts below test the object's real class and not
    // the declared return type.
    Ref<TXMLNode> note = item->Get_Empenho();
    EXPECT_EQ(note->NodeName(), QStringLiteral("ns3:Empenho"));
    EXPECT_NE(std::dynamic_pointer_cast<TXMLEmpenho_t_tag>(note), nullptr);
    // The name alone would also fit the root class, so the class has to depend on where the
    // element stands: under an item it is a note.
    EXPECT_EQ(std::dynamic_pointer_cast<TXMLEmpenho>(note), nullptr);
    // One added by name under the item is typed the same way.
    EXPECT_NE(
        std::dynamic_pointer_cast<TXMLEmpenho_t_tag>(item->AddChild(QStringLiteral("ns3:Empenho"))), nullptr);
}

// The legal grounds of direct contracting: the parts read from the member names, the references, the
// state courts' codes and texts, the grounds each state offers per basis and year, and the utilities.
#include "annual/licitacaodispensainexigivel.h"
#include "annual/licitacaouf.h"
#include "annual/plavutils.h"
#include "annual/tipostodos.h"
#include "db/connection.h"
#include "db/dataset.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace fl = fundamentolegal;
using G = TLicitacaoDispensaInexigivelEnum;
using U = TLicitacaoUFEnum;
using namespace Qt::StringLiterals;

// Pins the position of members spread over the enumeration. The tables in the tests below address
// members by number, so a member inserted or moved would silently shift the ones after it; here
// the shift shows up by name.
TEST(FundamentoLegalTest, MemberNamesAreTheDeclaredOnesInOrder)
{
    EXPECT_EQ(TEnumConverter<G>::Nome(G::Art_Inciso_DispensaInexigivel_Indefinido), u"Art_Inciso_DispensaInexigivel_Indefinido"_s);
    EXPECT_EQ(fl::Ordinal(G::Lei8666_93_Art24_IncisoXXXV), 42);
    EXPECT_EQ(fl::Ordinal(G::Lei10520_2002), 45);
    EXPECT_EQ(fl::Ordinal(G::Lei14133_2021_Art75_IncisoIV), 80);
    EXPECT_EQ(fl::Ordinal(G::RepassesConsorciosAssociacoes), 111);
    // The border between the two groups: up to 111 the modality is Dispensa, from 112 on
    // Inexigibilidade, as the end of the next test confirms at both numbers.
    EXPECT_EQ(fl::Ordinal(G::Lei8666_93_Art25), 112);
    EXPECT_EQ(fl::Ordinal(G::Lei14133_2021_Art74_IncisoV), 146);
    EXPECT_EQ(TEnumConverter<G>::Nome(fl::Membro(144)), u"Lei14133_2021_Art74_IncisoIII_AlineaH"_s);
    EXPECT_EQ(TEnumConverter<U>::Nome(U::LicitacaoPadrao), u"LicitacaoPadrao"_s);
}

TEST(FundamentoLegalTest, PartsAndReferencesReadFromTheName)
{
    struct Caso
    {
        int membro;
        const char *lei, *artigo, *paragrafo, *inciso, *alinea, *referencia;
    };
    // A column left empty means that the part must come back empty. The reference uses only the
    // parts present: 3 gives "§ 2º" from paragraph 2, 45 has no article and gives the law alone,
    // 81 holds the letter as A but prints "a", 116 prints caput without the word inciso, and 107
    // and 108 have no law and so no reference.
    const Caso casos[] = {
        {0, "", "", "", "_DispensaInexigivel_Indefinido", "", ""}, // the name read as it is; no reference
        {42, "Lei 8.666/93", "24", "", "XXXV", "", "Art. 24, inciso XXXV, Lei 8.666/93"},
        {3, "Lei 8.666/93", "17", "2", "", "", "Art. 17, § 2º, Lei 8.666/93"},
        {44, "Lei 8.666/93", "116", "1", "", "", "Art. 116, § 1º, Lei 8.666/93"},
        {54, "Lei 13.303/2016", "28", "3", "I", "", "Art. 28, § 3º, inciso I, Lei 13.303/2016"},
        {45, "Lei 10.520/2002", "", "", "", "", "Lei 10.520/2002"},
        {46, "Lei 11.947/2009", "", "", "", "", "Chamada Publica, Lei 11.947/2009"},
        {47, "Lei 12.816/2013", "6", "", "", "", "Art. 6, Lei 12.816/2013"},
        {49, "Lei 13.019/2014", "29", "", "", "", "Art. 29, Lei 13.019/2014"},
        {81, "Lei 14.133/2021", "75", "", "IV", "A", "Art. 75, inciso IV, alínea \"a\", Lei 14.133/2021"},
        {116, "Lei 8.666/93", "25", "", "Caput", "", "Art. 25, caput, Lei 8.666/93"},
        {107, "", "", "", "", "", ""},
        {108, "", "", "", "", "", ""},
        {134, "Lei 14.133/2021", "74", "", "I", "", "Art. 74, inciso I, Lei 14.133/2021"},
    };
    for (const Caso &c : casos) {
        const G g = fl::Membro(c.membro);
        EXPECT_EQ(fl::ObterLei(g), QString::fromUtf8(c.lei)) << c.membro;
        EXPECT_EQ(fl::ObterArtigo(g), QString::fromUtf8(c.artigo)) << c.membro;
        EXPECT_EQ(fl::ObterParagrafo(g), QString::fromUtf8(c.paragrafo)) << c.membro;
        EXPECT_EQ(fl::ObterInciso(g), QString::fromUtf8(c.inciso)) << c.membro;
        EXPECT_EQ(fl::ObterAlinea(g), QString::fromUtf8(c.alinea)) << c.membro;
        EXPECT_EQ(fl::ObterReferencia(g), QString::fromUtf8(c.referencia)) << c.membro;
    }
    EXPECT_EQ(fl::ObterModalidade(fl::Membro(0)), QString());
    EXPECT_EQ(fl::ObterModalidade(fl::Membro(111)), u"Dispensa"_s);
    EXPECT_EQ(fl::ObterModalidade(fl::Membro(112)), u"Inexigibilidade"_s);
}

// Only wordings the system states itself are held; any other provision answers with its reference,
// never with a made-up or paraphrased text.
TEST(FundamentoLegalTest, WordingIsEitherHeldVerbatimOrTheReference)
{
    EXPECT_EQ(fl::ObterTextoLegal(fl::Membro(5)), u"concorrência"_s);
    EXPECT_EQ(fl::ObterTextoLegal(fl::Membro(10)), u"nos casos de guerra ou grave perturbação da ordem"_s);
    EXPECT_EQ(fl::ObterTextoLegal(fl::Membro(46)), u"Chamada Publica"_s);
    // These members answer with nothing at all. 45 shows that a reference is not enough to fill
    // the text: its reference is "Lei 10.520/2002", yet its wording is empty.
    for (int o : {0, 45, 48, 106, 109, 111, 117, 118})
        EXPECT_EQ(fl::ObterTextoLegal(fl::Membro(o)), QString()) << o;
    // Compares the two functions with each other; the line after it pins an actual text, so both
    // together fix the fallback and its form.
    EXPECT_EQ(fl::ObterTextoLegal(fl::Membro(80)), fl::ObterReferencia(fl::Membro(80)));
    EXPECT_EQ(fl::ObterTextoLegal(fl::Membro(113)), u"Art. 25, inciso I, Lei 8.666/93"_s);
}

TEST(FundamentoLegalTest, AmendmentNotes)
{
    EXPECT_EQ(fl::ObterObservacao(fl::Membro(3)), u"Redação dada pela Lei nº 11.196, de 2005"_s);
    EXPECT_EQ(fl::ObterObservacao(fl::Membro(21)), u"Redação dada pela Lei nº 8.883, de 1994"_s);
    EXPECT_EQ(fl::ObterObservacao(fl::Membro(27)), u"Incluído pela Lei nº 8.883, de 1994"_s);
    EXPECT_EQ(fl::ObterObservacao(fl::Membro(42)), u"Incluído pela Lei nº 13.500, de 2017"_s);
    EXPECT_TRUE(fl::ObterObservacao(fl::Membro(119)).startsWith(u"“Caput” do artigo"_s));
    // The neighbour of 21, which does have a note: a member without one gives an empty text, not
    // the note of the nearest member.
    EXPECT_EQ(fl::ObterObservacao(fl::Membro(22)), QString());
}

TEST(FundamentoLegalTest, CourtCodesAndTextsPerState)
{
    struct Caso
    {
        int membro;
        const char *sigla;
        int ano;
        const char *codigo, *descricao;
    };
    // Member 20 shows the year at work: in MS it has no code in 2017 and code 13 from 2018, while
    // its description stays the same. Member 37 shows the state at work, with 39 in SP, 34 in GO,
    // 30 in MS, A24XXX in RS and 45 in MT. Where a court has no code for a member, as with 37 in
    // RJ or 134 in MS, the code is empty and the description is the plain reference.
    const Caso casos[] = {
        {20, "MS", 2017, "", "13- Art. 24, inciso XIII"},
        {20, "MS", 2018, "13", "13- Art. 24, inciso XIII"},
        {8, "ms", 2021, "01", "01- Art. 24, inciso I"},
        {35, "MS", 2021, "28", "Art. 24, inciso XXVIII, Lei 8.666/93"},
        {37, "SP", 2021, "39", "Art. 24, XXX, Lei 8666/93"},
        {37, "GO", 2021, "34", "Art. 24, inciso XXX"},
        {37, "MS", 2021, "30", "30- Art. 24, inciso XXX"},
        {37, "RJ", 2021, "", "Art. 24, inciso XXX, Lei 8.666/93"},
        {37, "RS", 2021, "A24XXX", "A24XXX(Art. 24, inc. XXX, da Lei nº 8.666/93)"},
        {37, "MT", 2021, "45", "Art. 24, inciso XXX"},
        {134, "MS", 2021, "", "Art. 74, inciso I, Lei 14.133/2021"},
        {116, "SP", 2021, "34", "Art. 25.  Caput"},
        {46, "sp", 2021, "38", "Chamada Publica - Lei Federal 11.947/2009"},
        {78, "RS", 2021, "A75IIIA", "A75IIIA(Art. 75, inc. III, alínea \"a\" da Lei n° 14.133/21)"},
        {70, "RS", 2021, "A29XV", "A29XV(Art. 29, inc.XV, da Lei n° 13.303/2016)"},
        {113, "RS", 2021, "A25I", "A25I(Art. 25, \"inc. I\", da Lei nº 8.666/93)"},
        {106, "RJ", 2021, "32", "32 - DISPENSADO\t2000"},
        {32, "RJ", 2021, "39", "39 - DISPENSAVEL, ART. 24, INCISO XXV, LEI 8.666/93"},
        {84, "GO", 2021, "406", "Art. 75, inciso IV, alínea \"d\", Lei 14.133/2021"},
        {84, "AC", 2021, "64", "Art. 75, IV, d, da Lei 14.133/2021"},
        {105, "AC", 2021, "85", "Art. 75, XVI, da Lei 14.133/2021"},
        {109, "BA", 2021, "2", "Despesa sem licitação, mas não se aplica os artigos 17,24 e 25 da Lei Federal nº 8.666/63. Ex.: tarifas bancárias"},
        {0, "SP", 2021, "", ""},
    };
    for (const Caso &c : casos) {
        const G g = fl::Membro(c.membro);
        EXPECT_EQ(fl::ObterCodigoTCE(g, QString::fromLatin1(c.sigla), c.ano), QString::fromUtf8(c.codigo))
            << c.membro << c.sigla;
        // The description takes no year, so it can be present where the code for that year is
        // empty.
        EXPECT_EQ(fl::ObterDescricaoTCE(g, QString::fromLatin1(c.sigla)), QString::fromUtf8(c.descricao))
            << c.membro << c.sigla;
    }
}

TEST(LicitacaoUFTest, SiglasAndStatesWithOwnRules)
{
    // Blanks around the letters and their case do not matter.
    EXPECT_EQ(TLicitacaoUFUtil::ConverterLicitacaoUFEnum(u" sp "_s), U::LicitacaoSP);
    EXPECT_EQ(TLicitacaoUFUtil::ConverterLicitacaoUFEnum(u"MG"_s), U::LicitacaoMG);
    // Only an exact pair of letters counts: neither a part of one, "S", nor a longer text that
    // begins with one, "SPX", is taken for SP. Anything unknown becomes the default value, not an
    // error.
    for (const char *s : {"S", "SPX", "XX", ""})
        EXPECT_EQ(TLicitacaoUFUtil::ConverterLicitacaoUFEnum(QString::fromLatin1(s)), U::LicitacaoPadrao) << s;
    for (const char *s : {"GO", "MS", "RJ", "RS", "SP"})
        EXPECT_TRUE(TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(QString::fromLatin1(s))) << s;
    EXPECT_FALSE(TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(u"MT"_s));
    EXPECT_FALSE(TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(u"SPX"_s));
    EXPECT_FALSE(TLicitacaoUFUtil::VerificarLicitacaoUFEnumComRegras(U::LicitacaoPadrao));
    // The default has no letters of its own, so it converts to an empty text and back to itself.
    EXPECT_EQ(licitacaouf::ObterSigla(U::LicitacaoPadrao), QString());
    EXPECT_EQ(licitacaouf::ObterSigla(U::LicitacaoRO), u"RO"_s);
}

TEST(LicitacaoUFTest, GroundsPerStateBasisAndYear)
{
    struct Caso
    {
        U uf;
        const char *fundamento;
        int ano;
        qsizetype quantos;
    };
    // The year does not simply cut the list: GO has 53 grounds in 2020 but 82 both in 2021 and in
    // 1999. For MS the step from 41 to 42 comes in 2018, the year member 20 gets its code there.
    // The basis is read without regard to case, and "inexigível" works as well as
    // "inexigibilidade"; an empty basis gives SP 77 grounds, more than the 64 of the combined one.
    const Caso casos[] = {
        {U::LicitacaoGO, "Dispensa", 2020, 53},
        {U::LicitacaoGO, "Dispensa", 2021, 82},
        {U::LicitacaoGO, "Dispensa", 1999, 82},
        {U::LicitacaoGO, "inexigibilidade", 2000, 5},
        {U::LicitacaoGO, "inexigibilidade", 2021, 14},
        {U::LicitacaoMS, "dispensa", 2017, 41},
        {U::LicitacaoMS, "dispensa", 2018, 42},
        {U::LicitacaoSP, "", 2021, 77},
        {U::LicitacaoSP, "dispensa ou inexigibilidade", 2021, 64},
        {U::LicitacaoMT, "dispensa ou inexigibilidade", 2021, 77},
        {U::LicitacaoPadrao, "dispensa", 2021, 71},
        {U::LicitacaoAC, "inexigível", 2021, 6},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(licitacaouf::ObterArtigosIncisos(c.uf, QString::fromUtf8(c.fundamento), c.ano).size(), c.quantos)
            << c.fundamento << ' ' << c.ano << ' ' << static_cast<int>(c.uf);
    const auto ms = licitacaouf::ObterArtigosIncisos(U::LicitacaoMS, u"dispensa"_s, 2018);
    // Sorted means in the order of the enumeration, since the enum values are compared directly.
    EXPECT_TRUE(std::is_sorted(ms.begin(), ms.end()));
    EXPECT_TRUE(ms.contains(G::Lei8666_93_Art24_IncisoXIII));
}

TEST(LicitacaoUFTest, ListOfSpNonRequirementCarriesCodesOnlyWhereTheCourtHasThem)
{
    ListaArtigosIncisos lista;
    licitacaouf::PreencherListaArtigosIncisos(U::LicitacaoSP, &lista, u"inexigibilidade"_s, 2021);
    ASSERT_EQ(lista.size(), 11);
    EXPECT_EQ(lista.first().first, u"Art. 25, I, Lei 8666/93"_s);
    // The second half of a pair is null when the court has no code, so it is checked before it is
    // read.
    ASSERT_TRUE(lista.first().second);
    EXPECT_EQ(lista.first().second->StringValue(), u"35"_s);
    int semCodigo = 0;
    for (const auto &l : lista)
        if (!l.second) {
            ++semCodigo;
            EXPECT_TRUE(l.first.endsWith(u"Lei 14.133/2021"_s)) << l.first.toStdString();
        }
    // Of the 11 entries 5 have no code, each of them under Lei 14.133/2021; the other 6 carry one.
    EXPECT_EQ(semCodigo, 5);
    // A null list has to be accepted: the test passes here simply by getting back from the call.
    licitacaouf::PreencherListaArtigosIncisos(U::LicitacaoSP, nullptr, u"inexigibilidade"_s, 2021);
}

TEST(PLAVUtilTest, TextUtilities)
{
    EXPECT_EQ(TPLAVUtil::RemoverZerosEsquerda(u"007"_s), u"7"_s);
    // Zeros are removed to the last one, so a text of zeros ends up empty and not as "0".
    EXPECT_EQ(TPLAVUtil::RemoverZerosEsquerda(u"000"_s), QString());
    EXPECT_EQ(TPLAVUtil::RemoverZerosEsquerda(u"0A1"_s), u"A1"_s);
    // The blank is not skipped: it comes first, so there is no leading zero to remove.
    EXPECT_EQ(TPLAVUtil::RemoverZerosEsquerda(u" 07"_s), u" 07"_s);
    EXPECT_EQ(TPLAVUtil::NormalizarNomeArquivo(u"a b/c"_s), u"a_b_c"_s);
    // Each refused character becomes its own underscore, with no merging: the colon, the blank and
    // the quote before x give three, the quote and the bar after it give two. The leading blank is
    // replaced too, not trimmed, and the accented letter stays.
    EXPECT_EQ(TPLAVUtil::NormalizarNomeArquivo(u" relatório: \"x\"|y"_s), u"_relatório___x__y"_s);
    EXPECT_EQ(TPLAVUtil::FormatarUnitMetodoErro(u"U"_s, u"M"_s, u"E"_s), u"[U] M: E"_s);
    // A unit made only of blanks counts as absent, so no empty brackets appear.
    EXPECT_EQ(TPLAVUtil::FormatarUnitMetodoErro(u" "_s, QString(), u"E"_s), u"E"_s);
    EXPECT_EQ(TPLAVUtil::FormatarUnitMetodoErro(u"U"_s, QString(), u"E"_s), u"[U] E"_s);
    // 36 characters for the identifier and two for the braces around it, which the true argument
    // leaves out.
    EXPECT_EQ(TPLAVUtil::GerarGUID(false).size(), 38);
    const QString g = TPLAVUtil::GerarGUID(true);
    EXPECT_EQ(g.size(), 36);
    EXPECT_FALSE(g.contains(u'{'));
}

namespace {

// At file level because a Qt message handler is a plain function pointer and cannot capture a
// local list.
QStringList avisosTipos;

void coletaAvisosTipos(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    // Keeps only the warnings of this one category, so other messages do not disturb the count;
    // while the handler is installed they are dropped, not printed.
    if (tipo == QtWarningMsg && QLatin1String(contexto.category) == QLatin1String("treska.tipos"))
        avisosTipos << texto;
}

} // namespace

// A history that cannot be read leaves the list as it is, but the log says which and why.
TEST(TiposTodosTest, UnreadHistoryLeavesTheListAndIsLogged)
{
    db::Connection conexao;
    db::DataSet cds;
    // Gives the dataset its columns but no rows, so any record counted later could only come from
    // the history.
    tipostodos::CriaLista(cds);
    avisosTipos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(coletaAvisosTipos);
    // The table name is not a plain identifier, and the connection has not been opened by the
    // test. The call must answer with 0 added rows instead of throwing.
    const int novos = tipostodos::AdicionaHistorico(conexao, cds, u"TABEMPRESA; DROP TABLE X"_s, u"NOME"_s);
    // Put back before the first check, so that a failing ASSERT cannot leave the collecting
    // handler in place for later tests.
    qInstallMessageHandler(anterior);
    EXPECT_EQ(novos, 0);
    EXPECT_EQ(cds.recordCount(), 0);
    // Exactly one warning, and an ASSERT because the next line reads the first element.
    ASSERT_EQ(avisosTipos.size(), 1);
    EXPECT_TRUE(avisosTipos[0].contains(u"TABEMPRESA; DROP TABLE X"_s)) << avisosTipos[0].toStdString();
}

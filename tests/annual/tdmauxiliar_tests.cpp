// The annual balance values on a fixture year, and the lists of the code-type look-up.
#include "anualtest.h"

#include "annual/tdmauxiliar.h"
#include "annual/tipostodos.h"
#include "db/dataset.h"
#include "shell/tdm.h"

namespace {

// Seeds a small chart of accounts and the entries of 2021 that the balance tests share. Every
// expected total below is worked out from these rows, so changing one entry can shift several
// tests.
class AuxiliarTest : public AnualTest
{
protected:
    AuxiliarTest()
    {
        // All ten codes end in 00, so each account starts with N6 equal to its own code. The two
        // updates after the loop then make the exceptions.
        for (const auto &[balco, isf] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"111110100", "F"}, {"111110000", "F"}, {"114110100", "P"}, {"121110100", "P"}, {"211110100", "F"},
                 {"631100000", "F"}, {"621200000", "F"}, {"622130000", "F"}, {"531700000", "F"}, {"218810100", "F"}})
            base.insert("CONPLA_TCE", {{"BALCO", balco}, {"N6", balco[8] == '0' && balco[7] == '0' ? balco : "111110000"},
                                          {"IDENTIFICADOR_SUP_FINAN", isf}});
        // Puts 111110100 under 111110000, which is in the chart, so its entries count as cash. The
        // next update points 114110100 at a code that is not there, which keeps its 55 out of the
        // cash totals.
        base.connection().exec("UPDATE CONPLA_TCE SET N6 = '111110000' WHERE BALCO = '111110100'");
        base.connection().exec("UPDATE CONPLA_TCE SET N6 = 'NAOHA' WHERE BALCO = '114110100'");
        // The two amounts are opposite sides of an entry: 100 here and 30 on the next line leave
        // 70. The number before the date is the entry's kind, which decides whether some of the
        // balances count it.
        lanca(1, "111110100", 100, 0, 1, QDate(2021, 1, 1));
        lanca(1, "111110100", 0, 30, 34, QDate(2021, 12, 31));
        lanca(1, "114110100", 55, 0, 1, QDate(2021, 1, 1)); // its level-6 parent is missing
        lanca(2, "111110100", 7, 0, 1, QDate(2021, 1, 1));
        lanca(9, "111110100", 1000, 0, 1, QDate(2021, 1, 1)); // no such entity
        lanca(1, "621200000", 0, 80, 33, QDate(2021, 5, 1));
        lanca(1, "621200000", 0, 40, 34, QDate(2021, 5, 1));
        lanca(1, "121110100", 20, 20, 1, QDate(2021, 5, 1));
        lanca(1, "622130000", 10, 10, 1, QDate(2021, 5, 1));
        lanca(1, "211110100", 0, 300, 1, QDate(2021, 5, 1));
        lanca(1, "631100000", 0, 25, 1, QDate(2021, 5, 1));
        lanca(1, "531700000", 9, 0, 33, QDate(2021, 1, 1));
        lanca(1, "218810100", 0, 4, 1, QDate(2021, 1, 1));
        lanca(1, "218810100", 0, 6, 1, QDate(2021, 1, 2));
    }
    double saldo()
    {
        // Adds up all the rows, so it does not matter how many the builder returned. An empty
        // result also gives 0, which is why the tests that expect no row check isEmpty() instead.
        // The cursor is left at the end.
        double s = 0;
        for (a.QrGeral.first(); !a.QrGeral.eof(); a.QrGeral.next())
            s += a.QrGeral.field("SALDO").asDouble();
        return s;
    }
    // Every builder leaves its result in QrGeral, replacing the one before, so a result has to be
    // read before the next builder is called.
    TdmAuxiliar a;
};

TEST_F(AuxiliarTest, CashBalancesCountRegisteredEntitiesWithTheAccountParent)
{
    // 107 is the 100 of entity 1 plus the 7 of entity 2. The 1000 of entity 9, the 55 without a
    // parent account and the closing credit of 30 stay out.
    a.SALDO_ANTERIOR_CONTAS("2021", {});
    EXPECT_DOUBLE_EQ(saldo(), 107);
    // The filter is a piece of SQL added to the query's conditions, so it starts with AND and
    // names the table. Without entity 2, 107 falls to 100.
    a.SALDO_ANTERIOR_CONTAS("2021", " AND TABEMPRESA.EMPRESA = 1 ");
    EXPECT_DOUBLE_EQ(saldo(), 100);
    // The closing cash counts the closing entry of kind 34 as well.
    a.SALDO_EXERCICIO_SEGUINTE("2021", {});
    // 107 less the credit of 30 dated 31 December.
    EXPECT_DOUBLE_EQ(saldo(), 77);
}

TEST_F(AuxiliarTest, BuildersFollowTheirKindAndZeroRules)
{
    // Of the two entries on 621200000, the 80 of kind 33 counts and the 40 of kind 34 does not.
    a.RECEITA_ORCAMENTARIA("2021", {});
    EXPECT_DOUBLE_EQ(saldo(), 80);
    // Here the 55 on 114110100 does count although its N6 matches no account, and 121110100 adds
    // nothing because its 20 and 20 cancel out.
    a.ATIVO_PERMANENTE("2021", {});
    EXPECT_DOUBLE_EQ(saldo(), 55);
    // The only entry on 622130000 has 10 on both sides.
    a.DESPESA_ORCAMENTARIA("2021", {});
    EXPECT_TRUE(a.QrGeral.isEmpty()) << "a zero total gives no row";
    a.PASSIVO_PERMANENTE("2021", {});
    EXPECT_TRUE(a.QrGeral.isEmpty()) << "nor does a total over no entries";
    a.PASSIVO_FINANCEIRO("2021", {});
    // 300 on 211110100, 25 on 631100000, and 4 and 6 on 218810100.
    EXPECT_DOUBLE_EQ(saldo(), 335);
    a.RESTOS_PAGAR_RECEITA("2021", {});
    // The order of the parts matters here: the first row must be the 9 on 531700000 and the last
    // the 218810100 balance, where only the 6 of 2 January counts.
    EXPECT_EQ(a.QrGeral.recordCount(), 3);
    a.QrGeral.first();
    EXPECT_DOUBLE_EQ(a.QrGeral.field("SALDO").asDouble(), 9);
    a.QrGeral.last();
    EXPECT_DOUBLE_EQ(a.QrGeral.field("SALDO").asDouble(), 6) << "1 January is left out of the third part";
    // A year that is not a plain number is refused with an exception instead of becoming part of
    // the query.
    EXPECT_THROW(a.RECEITA_ORCAMENTARIA("2021' OR '1'='1", {}), std::invalid_argument);
}

TEST_F(AuxiliarTest, RevenueAndExpenseGiveFourRows)
{
    base.insert("RECDIS", {{"EMPRESA", 1}, {"FICHA", 1}, {"TOTOR", 1000}, {"EXTRA", "N"}});
    base.insert("RECALP", {{"FICHA", 1}, {"VALOR", 50}});
    base.insert("RECEIT", {{"PKREC", 1}, {"FICHA", 1}, {"VAREC", 300}});
    base.insert("DESDIS", {{"EMPRESA", 1}, {"FICHA", 5}, {"DOTAC", 800}, {"EXTRA", "N"}});
    base.insert("DESALD", {{"FICHA", 5}, {"VALOR", 20}, {"DTLAN", QDate(2021, 6, 1)}});
    // Dated one day after the year ends, so it must stay out: the third total is 800 plus 20, not
    // 919.
    base.insert("DESALD", {{"FICHA", 5}, {"VALOR", 99}, {"DTLAN", QDate(2022, 1, 1)}});
    base.insert("DESPES", {{"PKEMP", 1}, {"FICHA", 5}, {"VADEM", 120}, {"DATAE", QDate(2021, 7, 1)}});
    a.receita_despesa({}, "2021", {});
    a.QrGeral.setIndexFieldNames("COD");
    // In the order of COD 1 to 4: budgeted revenue 1000 plus 50, received 300, budgeted expense
    // 800 plus 20, committed 120.
    const double esperado[] = {1050, 300, 820, 120};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(a.QrGeral.locate("COD", QString::number(i + 1)));
        EXPECT_DOUBLE_EQ(a.QrGeral.field("SALDO_FINAL").asDouble(), esperado[i]) << i + 1;
    }
}

TEST_F(AuxiliarTest, EntityCodeMonthNameAndBank)
{
    // Entity 2 gets a budget row and entity 1 does not. Entity 1 is registered, yet it is expected
    // to give 0, like an empty, zero or unknown code.
    base.insert("DESDIS", {{"EMPRESA", 2}});
    EXPECT_EQ(a.RETORNA_ENTIDADE("2"), 12);
    for (const char *e : {"", "0", "1", "77"})
        EXPECT_EQ(a.RETORNA_ENTIDADE(QString::fromLatin1(e)), 0) << e;
    EXPECT_EQ(TdmAuxiliar::RETORNA_NOME_MES(3), "MARCO");
    // Month 13 is the closing period and has a name; from 14 on the expected answer is an empty
    // text, not an error.
    EXPECT_EQ(TdmAuxiliar::RETORNA_NOME_MES(13), "ENCERRAMENTO");
    EXPECT_EQ(TdmAuxiliar::RETORNA_NOME_MES(14), "");
    EXPECT_TRUE(TdmAuxiliar::VALIDA_BANCO("01"));
    // An empty code passes, so a bank left blank is not reported as wrong.
    EXPECT_TRUE(TdmAuxiliar::VALIDA_BANCO(""));
    EXPECT_FALSE(TdmAuxiliar::VALIDA_BANCO("002"));
}

class TiposTest : public AnualTest
{
};

TEST_F(TiposTest, TablesByCallingForm)
{
    db::DataSet cds;
    tipostodos::CriaLista(cds);
    EXPECT_EQ(tipostodos::Preenche(cds, "FrmFundoInvestTipoNovo"), QStringLiteral("  Enquadramento de Fundos de Investimento"));
    ASSERT_EQ(cds.recordCount(), 25);
    cds.last();
    EXPECT_EQ(cds.field("Codigo").asString(), "121");
    // The list is read by position here, so the check fails if a row is inserted before this one
    // or the order changes.
    cds.setRecNo(14);
    EXPECT_EQ(cds.field("Codigo").asString(), "114");
    EXPECT_EQ(cds.field("Descr").asString().size(), 150);
    struct Caso
    {
        const char *form;
        int linhas;
    };
    // The name's ending matters: FrmLiqDocs_F3 gives 12 rows and FrmLiqDocs_F2 gives 7. An unknown
    // form gives an empty list, not an error.
    for (const Caso &c : {Caso{"FrmNotas_F3", 12}, Caso{"FrmLiqDocs_F3", 12}, Caso{"FrmConvenios", 6}, Caso{"FrmConvenios_Mov", 4},
             Caso{"FrmAlteraPrevReceita", 6}, Caso{"FrmLiqDocs_F2", 7}, Caso{"Outro", 0}}) {
        // The list is created anew for each form, and the exact counts would expose rows left over
        // from the previous one.
        tipostodos::CriaLista(cds);
        tipostodos::Preenche(cds, QString::fromLatin1(c.form));
        EXPECT_EQ(cds.recordCount(), c.linhas) << c.form;
    }
}

TEST_F(TiposTest, FilterTermsBeginWordsAndAreNeverAnExpression)
{
    // Terms come out in lower case and split on any run of blanks. A lone asterisk gives no terms.
    EXPECT_EQ(tipostodos::TermosFiltro("  Art   24 "), (QStringList{"art", "24"}));
    EXPECT_TRUE(tipostodos::TermosFiltro("*").isEmpty());
    const QString tags = tipostodos::Tags("Renda Fixa: Poupança - Art 7º", {}, "111", {}, {});
    // A term matches from the start of a word: poup finds Poupança, while oupan, found only inside
    // it, does not. The percent sign and the quotes are compared as ordinary characters.
    EXPECT_TRUE(tipostodos::AceitaFiltro(tags, {"poup", "111"}));
    EXPECT_FALSE(tipostodos::AceitaFiltro(tags, {"oupan"}));
    EXPECT_FALSE(tipostodos::AceitaFiltro(tags, {"%"}));
    EXPECT_FALSE(tipostodos::AceitaFiltro(tags, {"' or '1'='1"}));
}

TEST_F(TiposTest, HistoryRowsComeOnlyFromKnownColumnsWithBoundValues)
{
    base.insert("TABEMPRESA", {{"EMPRESA", 4}, {"NOME", "FUNDO MUNICIPAL"}, {"CODTRESKA", 1}});
    base.insert("TABEMPRESA", {{"EMPRESA", 5}, {"NOME", "ABC"}, {"CODTRESKA", 1}});
    db::DataSet cds;
    tipostodos::CriaLista(cds);
    tipostodos::Preenche(cds, "FrmConvenios");
    // The return value is the number of rows added, so the six rows of FrmConvenios become seven.
    // The repeated call below finds the text already listed and adds none.
    EXPECT_EQ(tipostodos::AdicionaHistorico(dm().Conexao, cds, "TABEMPRESA", "NOME", {{"CODTRESKA", 1}}), 1);
    EXPECT_EQ(cds.recordCount(), 7);
    EXPECT_EQ(tipostodos::AdicionaHistorico(dm().Conexao, cds, "TABEMPRESA", "NOME", {{"CODTRESKA", 1}}), 0) << "no duplicates";
    // Table and column names cannot be bound as parameters, so they are checked against known
    // ones. An unknown name adds nothing and raises no error.
    EXPECT_EQ(tipostodos::AdicionaHistorico(dm().Conexao, cds, "TABEMPRESA; DROP TABLE X", "NOME"), 0);
    EXPECT_EQ(tipostodos::AdicionaHistorico(dm().Conexao, cds, "TABEMPRESA", "NAOEXISTE"), 0);
    EXPECT_EQ(base.count("TABEMPRESA"), 5);
}

// The legal grounds of direct contracting, by the entity's state, the caller's basis and the year.
TEST_F(TiposTest, LegalGroundsListTheStateGroundsWithDetailAndPreselection)
{
    db::DataSet cds;
    tipostodos::ContextoCompraDireta c;
    // The leading blank and the longer wording are deliberate test input: the basis must still be
    // recognised as Dispensa, as the returned title shows.
    c.fundamentoLegal = " Dispensa de licitação";
    c.sigla = "SP";
    c.exercicio = "2021";
    c.inciso = "7";
    QString locate;
    tipostodos::CriaLista(cds);
    EXPECT_EQ(tipostodos::Preenche(cds, "frmCadLic", c, locate), QStringLiteral("  Tipos de Fundamentos de Compra Direta - Dispensa"));
    EXPECT_EQ(cds.recordCount(), 64);
    // A numeric inciso is handed back as the code to look up in the list.
    EXPECT_EQ(locate, "7");
    ASSERT_TRUE(cds.locate("Codigo", "3"));
    EXPECT_EQ(cds.field("Descr").asString(), "Art. 24, III, Lei 8666/93");
    EXPECT_EQ(cds.field("Modalidade").asString(), "Dispensa");
    EXPECT_EQ(cds.field("Fonte").asString(), "TCE");
    EXPECT_EQ(cds.field("Detalhado").asString(),
              QStringLiteral("Lei 8.666/93\r\nArt. 24, inciso III (Dispensa):\r\n\r\nnos casos de guerra ou grave perturbação "
                             "da ordem\r\n"));
    ASSERT_TRUE(cds.locate("Descr", "Art. 75, I, Lei 14.133/2021"));
    EXPECT_EQ(cds.field("Fonte").asString(), "PLAV");
    EXPECT_TRUE(tipostodos::AceitaFiltro(cds.field("TagsPesquisa").asString(), {"plav", "75"}));

    // A text pre-selects by description, any case, blanks around ignored.
    c.inciso = "  art. 24, i, LEI 8666/93 ";
    // Emptied so that the 7 from the call above cannot be mistaken for a new answer. What comes
    // back is the description as the list spells it, not as the caller typed it.
    locate.clear();
    tipostodos::CriaLista(cds);
    tipostodos::Preenche(cds, "FrmInciso", c, locate);
    EXPECT_EQ(locate, "Art. 24, I, Lei 8666/93");

    // Outside the states with own rules and MT, no code counts as the court's.
    c.sigla = "AC";
    // With no inciso there is nothing to pre-select, so only the rows and their source are checked
    // from here on.
    c.inciso.clear();
    tipostodos::CriaLista(cds);
    tipostodos::Preenche(cds, "Frmempenho", c, locate);
    EXPECT_EQ(cds.recordCount(), 71);
    for (cds.first(); !cds.eof(); cds.next())
        EXPECT_EQ(cds.field("Fonte").asString(), "PLAV");
    c.sigla = "MT";
    tipostodos::CriaLista(cds);
    tipostodos::Preenche(cds, "Frmempenho", c, locate);
    ASSERT_TRUE(cds.locate("Codigo", "45"));
    EXPECT_EQ(cds.field("Fonte").asString(), "TCE");

    c.exercicio = "20x1";
    tipostodos::CriaLista(cds);
    EXPECT_THROW(tipostodos::Preenche(cds, "Frmempenho", c, locate), std::invalid_argument);
}

TEST_F(TiposTest, LegalGroundsAddHistoryTextsNotYetListed)
{
    // Differs from a listed ground only in its capitals, so it must not be added again; the second
    // text is new and must be.
    base.insert("TABEMPRESA", {{"EMPRESA", 4}, {"NOME", "ART. 24, II, LEI 8666/93"}, {"CODTRESKA", 1}});
    base.insert("TABEMPRESA", {{"EMPRESA", 5}, {"NOME", "Contratação antiga"}, {"CODTRESKA", 1}});
    db::DataSet cds;
    // The last three values, the connection, the table and the column, say where the history texts
    // are read from. The previous test leaves them unset and gets the listed grounds alone.
    tipostodos::ContextoCompraDireta c{"dispensa", {}, "SP", "2021", &dm().Conexao, "TABEMPRESA", "NOME"};
    QString locate;
    tipostodos::CriaLista(cds);
    tipostodos::Preenche(cds, "frmContrato", c, locate);
    ASSERT_TRUE(cds.locate("Descr", "Contratação antiga"));
    EXPECT_EQ(cds.field("Fonte").asString(), QStringLiteral("Histórico"));
    // A history text has no official code, so the column stays empty.
    EXPECT_EQ(cds.field("Codigo").asString(), "");
    // The filter is switched off so the count covers the whole list and a hidden duplicate would
    // be found too.
    cds.setFiltered(false);
    int iguais = 0;
    // Each match adds 1. Comparing in lower case catches the listed spelling and the history's
    // capitals alike, so 1 means that only one of them is there.
    for (cds.first(); !cds.eof(); cds.next())
        iguais += cds.field("Descr").asString().toLower() == "art. 24, ii, lei 8666/93";
    EXPECT_EQ(iguais, 1);
}

TEST_F(TiposTest, OfficialCodeCheckIgnoresLeadingZeros)
{
    // Blanks and zeros in front are dropped, so this is code 7. The basis is accepted with or
    // without a capital letter.
    EXPECT_TRUE(tipostodos::VerificarIncisoValidoTCE_UF(" 007", "Dispensa", "SP", "2021"));
    EXPECT_TRUE(tipostodos::VerificarIncisoValidoTCE_UF("34", "inexigibilidade", "SP", "2021"));
    EXPECT_FALSE(tipostodos::VerificarIncisoValidoTCE_UF("39", "inexigibilidade", "SP", "2021"));
    // The same code, basis and state give different answers in 2017 and 2018, so the year has to
    // reach the check.
    EXPECT_FALSE(tipostodos::VerificarIncisoValidoTCE_UF("13", "dispensa", "MS", "2017"));
    EXPECT_TRUE(tipostodos::VerificarIncisoValidoTCE_UF("13", "dispensa", "MS", "2018"));
}

} // namespace

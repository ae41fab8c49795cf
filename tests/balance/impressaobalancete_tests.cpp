// The balance view and its printouts on fixture databases: the view of each kind, the grid filter,
// the current-account detail with its sums, the monthly balance, annex 35 and annex VII to PDF, and
// the detail selection's moves.
#include "balance/forms/tfrmbalancetedetalha.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/balancete_p.h"
#include "balance/rollup/relatoriosbalancete.h"
#include "balance/rollup/selecaodetalhe.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/money.h"
#include "db/query.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "shell/camposassinatura.h"
#include "support/pdfpages.h"
#include "visaotest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QHash>
#include <QRegularExpression>
#include "ui/dbgrid.h"

#include <memory>

namespace {

// Adds to the VisaoTest fixture one helper that turns a whole view into a single string. The
// fixture supplies the database, the month rows (mes), the postings (lanca), the module under test
// and the scripted dialog answers (respostas).
class ImpressaoBalanceteTest : public VisaoTest
{
protected:
    // Flattens the view to "BALCO/UG=SALDO_FINAL" items in data set order, so that one comparison
    // checks which rows came, their order and their amounts. A data set left inactive and an
    // active one without rows both give an empty string; a test that cares why nothing came must
    // also look at the dialog history.
    QString visualiza(int periodo, int tipo, const QString &entidade = "1")
    {
        QStringList memo;
        // The group argument stays empty here, and the seventh argument is true only for kind 0.
        // Views by group call VISUALIZAR directly.
        modulo().VISUALIZAR(entidade, periodo, tipo, true, false, QString(), tipo == 0, memo, false);
        QString s;
        ClientDataSet &c = *modulo().cdsbalancete;
        if (!c.isActive())
            return s;
        for (c.first(); !c.eof(); c.next())
            s += c.field("BALCO").asString() + "/" + c.field("UG").asString() + "=" + c.field("SALDO_FINAL").asMoney().toString() + " ";
        return s.trimmed();
    }
};

// One field of every row the last printout printed.
QStringList coluna(const TDmBalanceteTRESKA &m, const QString &campo)
{
    // Gives an empty list when nothing has been printed yet, so a printout that refused shows up
    // as a failed comparison and not as a null dereference.
    QStringList s;
    if (const TableDataSource *f = m.UltimaFonte())
        for (int i = 0; i < f->rowCount(); ++i)
            s << f->text(i, campo);
    return s;
}

// Compares the filter text literally, spaces included, because it is handed as it stands to
// FiltraBalancete. The parts come in a fixed order: entity, account, nature, ISF.
TEST_F(ImpressaoBalanceteTest, RetornaFiltroJuntaAsCondicoesNaOrdem)
{
    TDmBalanceteTRESKA &m = modulo();
    struct Caso
    {
        int tipo;
        bool mostra;
        QString grupo, ug, conta, natureza, isf, esperado;
    };
    // Kind 2 without the entity rows keeps only UG=0. The account text is split at ";" into
    // prefixes, so "1;21" gives two LIKE terms joined by OR. Only the first letter of the nature
    // counts: P gives classes 1 and 2, V gives 3 and 4, C gives 7 and 8, and an unknown letter
    // such as X adds no condition. In "9'; DROP" the quote is doubled and the second piece loses
    // its leading space.
    const Caso casos[] = {
        {2, false, "", "", "1;21", "P - Patrimonial", "",
            " (UG=0) AND (UPPER(BALCO) LIKE '1%' OR UPPER(BALCO) LIKE '21%') AND (BALCO LIKE '1%' OR BALCO LIKE '2%')"},
        {0, true, "", "3", "", "V", "F", " (UG=3) AND (BALCO LIKE '3%' OR BALCO LIKE '4%') AND (UPPER(ISF) LIKE 'F%')"},
        {1, true, "5", "", "", "X", "", " ((UG=1) or UG=0)"},
        {2, true, "", "", "", "C", "", " (BALCO LIKE '7%' OR BALCO LIKE '8%')"},
        {0, true, "", "", "9'; DROP", "", "", " (UPPER(BALCO) LIKE '9''%' OR UPPER(BALCO) LIKE 'DROP%')"},
        {1, true, "", "", "", "", "", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(m.retorna_filtro(c.tipo, c.mostra, c.grupo, c.ug, c.conta, c.natureza, c.isf), c.esperado) << c.tipo;
    // The entity goes into the filter as a bare number, without quotes, so text that is not a
    // number has to be refused with an exception and not escaped.
    EXPECT_THROW(m.retorna_filtro(0, true, "", "1 OR 1=1", "", "", ""), std::invalid_argument);
}

// The memo is an output that each call starts afresh: "antiga" disappears even when nothing is
// found and the result is false.
TEST_F(ImpressaoBalanceteTest, ContasInexistentesListaOsLancamentosSemConta)
{
    TDmBalanceteTRESKA &m = modulo();
    QStringList memo = {"antiga"};
    EXPECT_FALSE(m.CONTAS_INEXISTENTES_COM_LANCAMENTO("1", memo, 0));
    EXPECT_TRUE(memo.isEmpty());
    // Neither account is in the fixture's chart, and the two postings belong to different
    // entities, which lets the same data tell the isolated kind from the consolidated one.
    lanca(1, "999999999", QDate(2021, 1, 5), 10, 0, 0, {{"DISCRI", "SEM CONTA"}});
    lanca(2, "888888888", QDate(2021, 1, 5), 10, 0, 0, {{"DISCRI", "OUTRA"}});
    EXPECT_TRUE(m.CONTAS_INEXISTENTES_COM_LANCAMENTO("1", memo, 0));
    EXPECT_EQ(memo, QStringList{"CONTA N.º 999999999 NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º 1 - UG 1 -SEM CONTA"});
    // Kind 2 looks at both entities although "1" is passed. The size of 2 also proves that the
    // line from the call before was dropped; appending would have left 3.
    EXPECT_TRUE(m.CONTAS_INEXISTENTES_COM_LANCAMENTO("1", memo, 2));
    EXPECT_EQ(memo.size(), 2);
}

// Follows one database through the isolated view, the consolidated view and a month without rows.
// The amounts given to mes are opening, debit and credit, and the final balance is opening + debit
// - credit: 100 + 50 - 0 = 150 for entity 1.
TEST_F(ImpressaoBalanceteTest, VisualizarDeCadaTipo)
{
    // An opening loaded from a file (period -1) is shown without asking when the suite has none.
    mes(-1, 1, "111110101", 0, 500, 0);
    // Period 0 is asked for but only period -1 has a row, so the 500.00 can come only from the
    // opening that was loaded from a file.
    EXPECT_EQ(visualiza(0, 0), "111110101/1=500.00");
    EXPECT_TRUE(DialogService::history().isEmpty());

    mes(2, 1, "111110101", 100, 50, 0);
    mes(2, 2, "111110101", 10, 5, 0);
    // The "-" marks a summary account. It repeats the amounts of 211110101, so that the totals
    // below can show whether it is counted a second time.
    mes(2, 1, "211110000", -40, 0, 60, "-");
    mes(2, 1, "211110101", -40, 0, 60);
    // A decoy: a stored UG 0 row of 999. If the view read it, the sum row of 111110101 would not
    // be 150 + 15 = 165.
    mes(2, 0, "111110101", 999, 0, 0);
    // Every entity row with a computed sum row (UG 0) before it; the stored consolidated row is not read.
    EXPECT_EQ(visualiza(2, 2), "111110101/0=165.00 111110101/1=150.00 111110101/2=15.00 211110000/0=-100.00 "
                               "211110000/1=-100.00 211110101/0=-100.00 211110101/1=-100.00");
    ClientDataSet &t = *modulo().cds_saldos;
    t.first();
    // Totals over posting accounts only.
    EXPECT_EQ(t.field("SALDO_FINAL").asMoney(), db::Money::fromDouble(65));
    ClientDataSet &l = *modulo().cdsLegenda;
    l.first();
    // The legend carries the entity number as two-digit text, so it must be compared with "01" and
    // not with "1".
    EXPECT_EQ(l.field("EMPRESA").asString(), "01");
    EXPECT_EQ(l.recordCount(), 2);

    // With the entity rows hidden the filter asks for UG=0 and the prefix 21, which leaves the sum
    // rows of 211110000 and 211110101.
    modulo().FiltraBalancete(modulo().retorna_filtro(2, false, "", "", "21", "", ""));
    EXPECT_EQ(modulo().cdsbalancete->recordCount(), 2);

    // Starts the history again so that the count of one below refers to the view of month 5 alone.
    DialogService::clearHistory();
    EXPECT_EQ(visualiza(5, 0), "");
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history().first().text, "Clique em recalcular! Pois nada foi encontrado para o mês escolhido!");
}

// Views the joint kind through a group of entities; group 5 holds entity 1 only, as the filter
// test also shows.
TEST_F(ImpressaoBalanceteTest, VisualizarConjuntoPorGrupoDeEntidades)
{
    mes(3, 1, "111110101", 100, 0, 0);
    mes(3, 2, "111110101", 10, 0, 0);
    QStringList memo;
    TDmBalanceteTRESKA &m = modulo();
    m.VISUALIZAR("", 3, 1, true, true, "5", false, memo, false);
    // Two rows for a single account: the computed UG 0 row and the row of entity 1. The legend
    // lists just the one entity. When the unknown group 9 falls back to all entities, the row of
    // entity 2 makes it three.
    EXPECT_EQ(m.cdsbalancete->recordCount(), 2);
    EXPECT_EQ(m.cdsLegenda->recordCount(), 1);
    // A group without entities: the message, then every entity.
    m.VISUALIZAR("", 3, 1, true, true, "9", false, memo, false);
    EXPECT_TRUE(DialogService::history().last().text.startsWith("Nenhuma Empresa foi Encontrada Nesse Grupo!"));
    EXPECT_EQ(m.cdsbalancete->recordCount(), 3);
}

// Both openings exist here, the one loaded from a file (period -1, 500) and the current one
// (period 0, 7), so each answer can be told apart by the amount it shows.
TEST_F(ImpressaoBalanceteTest, AberturaCarregadaAntesDe2010Pergunta)
{
    base.connection().exec("UPDATE CADCLI SET MEXER = '2009'");
    mes(-1, 1, "111110101", 0, 500, 0);
    mes(0, 1, "111110101", 0, 7, 0);
    // The key is a piece of the question's text and the value is the button to press. ResultNo
    // picks the loaded file, which is why that button must carry the caption "&XML"; ResultYes
    // picks the current opening.
    respostas = {{"Visualizar a <Abertura atual>", Dlg::ResultNo}};
    EXPECT_EQ(visualiza(0, 0), "111110101/1=500.00");
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().captions.value(Dlg::No), "&XML");
    respostas = {{"Visualizar a <Abertura atual>", Dlg::ResultYes}};
    EXPECT_EQ(visualiza(0, 0), "111110101/1=7.00");
    // "&Cancelar" ends the view with nothing loaded.
    respostas = {{"Visualizar a <Abertura atual>", Dlg::ResultCancel}};
    EXPECT_EQ(visualiza(0, 0), "");
}

// Checks how postings become a current account's opening, movement and final balance. Postings
// before the month make the opening, those in the month the movement, and later ones stay out.
TEST_F(ImpressaoBalanceteTest, DetalheDeContaCorrenteComSaldosDoPeriodo)
{
    base.insert("DESFOR", {{"CODIF", 7}, {"NOME", "JOAO"}, {"TRESKA_TIPO", "02"}, {"TRESKA_NUMERO", "11144477735"}});
    // An account has to be listed in BALANCETE_DETALHA to be detailed, so both accounts are
    // entered before anything is loaded.
    base.insert("BALANCETE_DETALHA", {{"BALCO", "211110101"}});
    base.insert("BALANCETE_DETALHA", {{"BALCO", "111110101"}});
    const QVariantMap joao = {{"FORN_TIPO", "02"}, {"FORN_IDENT", "11144477735"}};
    // For entity 1 in February: the January credit of 100 is the opening of -100, the debit of 30
    // is the movement, the March credit of 5 is left out, and the final balance is -100 + 30 =
    // -70. The credit of 7 belongs to entity 2 and may appear only in the consolidated load.
    lanca(1, "211110101", QDate(2021, 1, 20), 0, 100, 3, joao);
    lanca(1, "211110101", QDate(2021, 2, 10), 30, 0, 3, joao);
    lanca(1, "211110101", QDate(2021, 3, 10), 0, 5, 3, joao);
    lanca(2, "211110101", QDate(2021, 2, 10), 0, 7, 3, joao);
    lanca(1, "111110101", QDate(2021, 1, 5), 80, 0, 2, {{"BANCO", "001"}, {"AGENCIA", "12"}, {"DVAGENCIA", "3"}, {"CONTA_XML", "456"}, {"DVCONTA_XML", "7"}});
    TDmBalanceteTRESKA &m = modulo();
    m.FILTRAR_DETALHE = true;
    m.CARREGA_SQL_CREDOR("1", 2, 0, false, QString(), QString());
    ClientDataSet &c = *m.cdsCredor;
    // Switches off any filter on the detail set, because the test counts and walks all the rows
    // that were loaded and not those of one account.
    c.setFiltered(false);
    ASSERT_EQ(c.recordCount(), 2);
    c.first();
    // The bank account is described from the posting's own fields, each check digit joined to its
    // number by a hyphen. The creditor's text further down takes name and code from DESFOR,
    // matched by type and number.
    EXPECT_EQ(c.field("CORRENTE").asString(), "BANCO:001 AG:12-3 CONTA:456-7");
    EXPECT_EQ(c.field("SALDO_INICIAL").asMoney(), db::Money::fromDouble(80));
    // No posting of the bank in February: the movement is empty, not zero.
    EXPECT_TRUE(c.field("DEBIT").isNull());
    c.next();
    EXPECT_EQ(c.field("CORRENTE").asString(), "JOAO COD:7 TP:02 11144477735");
    EXPECT_EQ(c.field("SALDO_INICIAL").asMoney(), db::Money::fromDouble(-100));
    EXPECT_EQ(c.field("DEBIT").asMoney(), db::Money::fromDouble(30));
    EXPECT_EQ(c.field("SALDO_FINAL").asMoney(), db::Money::fromDouble(-70));

    // Without detail the sets open empty.
    m.FILTRAR_DETALHE = false;
    m.CARREGA_SQL_CREDOR("1", 2, 0, false, QString(), QString());
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.recordCount(), 0);

    // Consolidated: both entities under UG 0; an account prefix leaves the bank out.
    m.FILTRAR_DETALHE = true;
    m.CARREGA_SQL_CREDOR("1", 2, 2, false, QString(), "2");
    c.setFiltered(false);
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c.field("UG").asInt(), 0);
    // Entity 1's -70 and entity 2's credit of 7 merge into one row, -77, because the same creditor
    // is one current account under UG 0.
    EXPECT_EQ(c.field("SALDO_FINAL").asMoney(), db::Money::fromDouble(-77));
}

// Runs the generated SQL against the real tables instead of comparing its text: a wrong column or
// table name in the variant of one state would otherwise show up only for clients of that state.
TEST_F(ImpressaoBalanceteTest, DetalheDeCadaEstadoRodaNoBanco)
{
    // Every state's statements run on the suite's tables, with a row of each part in reach.
    base.insert("BALANCETE_DETALHA", {{"BALCO", "211110101"}});
    // Matches the postings through CONTA "456-7". Its SEQUENCIAL 3 becomes part of the current
    // account's code checked at the end of the test.
    base.insert("DESCON", {{"EMPRESA", 1}, {"CONTA", "456-7"}, {"BANCO", "001"}, {"AGENCIA", "12"}, {"CONTAC", "456"},
                              {"NOME_COMPLETO", "MOVIMENTO"}, {"SEQUENCIAL", 3}});
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 12}, {"DESCRICAO", "INSS RETIDO"}, {"BALCO_TCE", "218810101"}});
    // One posting for each tag, the tag also being the credited amount, so that whichever tags a
    // state reads it finds rows. CONTA, FICHA_DES and CODRE are filled on all of them because the
    // parts of the statements join on different columns.
    for (int tag : {2, 3, 4, 5, 6, 11, 13, 16, 22, 25, 43, 55, 99})
        lanca(1, "211110101", QDate(2021, 2, 10), 0, tag, tag, {{"CONTA", "456-7"}, {"FICHA_DES", 12}, {"CODRE", "11120101"}});
    mainModule(2021);
    const QList<QPair<QString, int>> estados = {{"SP", 2021}, {"BA", 2021}, {"PI", 2016}, {"PI", 2021}, {"MT", 2021},
        {"AM", 2021}, {"RO", 2021}, {"MG", 2021}};
    for (const auto &[uf, ano] : estados) {
        const balancete::SqlsCredor s
            = balancete::MontaSqlCredor(uf, ano, "C.UG", " AND C.UG = :UG", "C.IE < 32", true, 1);
        for (const QString &sql : {s.lista, s.inicial, s.movimento, s.saldo}) {
            db::Query q(DM->Conexao, sql);
            q.bind("UG", 1);
            q.bind("CONTA", "2");
            // The dates are bound only where the text has the parameter, since the four statements
            // do not all use both :S and :E.
            if (sql.contains(":S"))
                q.bind("S", QDate(2021, 2, 1));
            if (sql.contains(":E"))
                q.bind("E", QDate(2021, 2, 28));
            ASSERT_NO_THROW(q.open()) << uf.toStdString() << ano;
            // All postings are dated 10 February and the month starts on the 1st, so the opening
            // statement must find nothing while the other three must return rows.
            EXPECT_EQ(sql == s.inicial, q.eof()) << uf.toStdString() << ano;
        }
    }
    // The extra-budget item of BA: its court account, the last six of entity and item, its name.
    const balancete::SqlsCredor ba = balancete::MontaSqlCredor("BA", 2021, "C.UG", "", "C.IE < 32", true, 0);
    db::Query q(DM->Conexao, ba.lista + " ORDER BY 4");
    q.bind("E", QDate(2021, 2, 28));
    QStringList correntes;
    for (q.open(); !q.eof(); q.next())
        correntes << q.field("CORRENTE").asString();
    // The code is the court account 218810101 followed by entity 1 and item 12, that is "112". In
    // the next check the account is 211110101, followed by entity 1 and the bank account's
    // SEQUENCIAL 3, that is "13".
    EXPECT_TRUE(correntes.contains("218810101112  INSS RETIDO")) << correntes.join(" | ").toStdString();
    EXPECT_TRUE(correntes.contains("21111010113  MOVIMENTO BANCO:001 AG:12 CONTA:456")) << correntes.join(" | ").toStdString();
}

// Period 14 has no posting on the detailed account. The creditor must still be listed with the
// balance carried from June.
TEST_F(ImpressaoBalanceteTest, DetalheDoEncerramentoSemMovimento)
{
    base.insert("BALANCETE_DETALHA", {{"BALCO", "211110101"}});
    const QVariantMap joao = {{"FORN_TIPO", "02"}, {"FORN_IDENT", "11144477735"}};
    lanca(1, "211110101", QDate(2021, 6, 1), 0, 100, 3, joao);
    // A closing entry on another account, with IE 34 and zero amounts; it must not add a row to
    // the detail.
    base.insert("CONDIA_TCE", {{"SEQUENCIA", 90}, {"UG", 1}, {"BALCO", "311110101"}, {"DATAE", QDate(2021, 12, 31)}, {"IE", 34},
                                  {"DEBIT", 0}, {"CREDI", 0}});
    TDmBalanceteTRESKA &m = modulo();
    m.FILTRAR_DETALHE = true;
    m.CARREGA_SQL_CREDOR("1", 14, 0, false, QString(), QString());
    ClientDataSet &c = *m.cdsCredor;
    c.setFiltered(false);
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c.field("SALDO_INICIAL").asMoney(), db::Money::fromDouble(-100));
    // The missing movement counts as zero in the sum, so the final balance equals the opening of
    // -100, while the movement field itself stays null.
    EXPECT_EQ(c.field("SALDO_FINAL").asMoney(), db::Money::fromDouble(-100));
    EXPECT_TRUE(c.field("CREDI").isNull());
}

// Pins the tag numbers that select the current-account postings of each state. For BA and AM the
// set changes from 2016 on, so the years on both sides of the change are listed.
TEST_F(ImpressaoBalanceteTest, TagsDeContaCorrentePorEstado)
{
    struct Caso
    {
        const char *uf;
        int ano;
        QList<int> credor, banco;
        int contrato, receita;
    };
    // BA moves the creditor from tag 3 to 6 in 2016. AM in the same year gets two creditor tags
    // and two bank tags, and its contract tag goes from 25 to 13. A caller therefore has to treat
    // credor and banco as lists.
    const Caso casos[] = {{"SP", 2021, {3}, {2}, 25, 4}, {"BA", 2015, {3}, {2}, 25, 4}, {"BA", 2016, {6}, {2}, 25, 4},
        {"RO", 2010, {6}, {5}, 25, 1}, {"AM", 2015, {3}, {2}, 25, 4}, {"AM", 2016, {6, 11}, {2, 3}, 13, 4},
        {"MT", 2021, {3}, {55}, 16, 43}};
    for (const Caso &c : casos) {
        const balancete::TagsCredor t = balancete::TagsDoEstado(c.uf, c.ano);
        EXPECT_EQ(t.credor, c.credor) << c.uf << c.ano;
        EXPECT_EQ(t.banco, c.banco) << c.uf << c.ano;
        EXPECT_EQ(t.contrato, c.contrato) << c.uf << c.ano;
        EXPECT_EQ(t.receita, c.receita) << c.uf << c.ano;
    }
}

// Takes one printout through its refusals, the detour to the configuration and the successful
// print, in that order, because the checks that no file exists hold only before the first real
// print.
TEST_F(ImpressaoBalanceteTest, ImprimeBalanceteEmPdfComDetalheEAssinaturas)
{
    credorNaFolha();
    // Sixty accounts, 311100010 to 311100069: the number is padded to five digits so that each
    // code has nine. They are there to push the balance onto a second page.
    for (int i = 0; i < 60; ++i)
        mes(2, 1, QStringLiteral("3111%1").arg(i + 10, 5, 10, QLatin1Char('0')), 0, 10, 0);
    mes(2, 1, "211110101", -40, 0, 60);
    TDmBalanceteTRESKA &m = modulo();
    // The entity's signatures: the left one only.
    DM->CdsAssinatura.close();
    // The old field list must go before the definitions are added again and the data set is
    // created, as it may still hold fields from an earlier load.
    DM->CdsAssinatura.clearFields();
    for (const db::FieldDef &d : CamposAssinatura())
        DM->CdsAssinatura.addField(d);
    DM->CdsAssinatura.createDataSet();
    DM->CdsAssinatura.append();
    DM->CdsAssinatura.setValue("EMPRESA", 1);
    DM->CdsAssinatura.setValue("FAZ_ESQUERDA", true);
    DM->CdsAssinatura.setValue("NOME_ESQUERDA", "MARIA");
    DM->CdsAssinatura.setValue("CPF_ESQUERDA", "11144477735");
    // A name without its FAZ_DIREITA flag. The right-hand signature must stay blank, which the
    // empty {NOME_D} below confirms.
    DM->CdsAssinatura.setValue("NOME_DIREITA", "NÃO SAI");
    DM->CdsAssinatura.post();
    // Written to the signature file as well, since filling the data set in memory does not by
    // itself reach a print routine that loads the file.
    DM->SAVE_XML_DB(DM->CdsAssinatura, ArquivoAssinatura());

    // Printing before viewing refuses.
    m.IMPRIMIR_BALANCETE("1", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "", "PREFEITURA", false, "");
    EXPECT_EQ(DialogService::history().last().text, "Antes de imprimir clique primeiramente no botão visualizar!");
    visualiza(2, 0);
    // The view belongs to entity 1 and the print asks for entity 2. The print is refused,
    // otherwise the heading would name one entity over the figures of another.
    m.IMPRIMIR_BALANCETE("2", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "", "PREFEITURA", false, "");
    EXPECT_TRUE(DialogService::history().last().text.startsWith("<p>Com a troca da <em>Entidade</em>"));
    EXPECT_FALSE(QFile::exists(m.ArquivoImpressao));

    // "&Configurar" opens the selection and never prints.
    int selecoes = 0;
    // The hook stands in for the selection form, so the test can count the openings without a
    // window waiting for input.
    m.AbreSelecaoDetalhe = [&selecoes](QObject *) { ++selecoes; };
    respostas = {{"Deseja detalhar", Dlg::ResultAll}};
    m.IMPRIMIR_BALANCETE("1", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "", "PREFEITURA", false, "");
    EXPECT_EQ(selecoes, 1);
    EXPECT_FALSE(QFile::exists(m.ArquivoImpressao));
    EXPECT_EQ(DialogService::history().last().captions.value(Dlg::All), "&Configurar");

    respostas = {{"Deseja detalhar", Dlg::ResultYes}};
    m.IMPRIMIR_BALANCETE("1", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "", "PREFEITURA", false, "");
    ASSERT_TRUE(QFile::exists(m.ArquivoImpressao));
    EXPECT_EQ(pdfPages(m.ArquivoImpressao), 2);
    const Report *r = m.UltimoRelatorio();
    ASSERT_NE(r, nullptr);
    // {RESOLUCAO} stays empty for this state; the PI test below shows it filled.
    EXPECT_EQ(r->expand("{TITULO}|{MES}|{ENTIDADE}|{RESOLUCAO}", 1, 1), "BALANCETE-ISOLADO|Fevereiro|PREFEITURA (UG:1)|");
    EXPECT_EQ(r->expand("{NOME_E}|{CPF_E}|{NOME_D}", 1, 1), "MARIA|CPF: 11144477735|");
    // This is the balance of 211110101 alone, -40 - 60 = -100. The 600 debited on the sixty filler
    // accounts is not part of the total. Note the minus sign: the row cells show a negative amount
    // in parentheses.
    EXPECT_EQ(r->expand("{TOTAL_SALDO_FINAL}", 1, 1), "-100,00");
    EXPECT_EQ(r->pageCount(), 2);
}

// Reads the printed rows column by column. Each list has one entry per row, so the same position
// in all the lists describes the same line of the printout.
TEST_F(ImpressaoBalanceteTest, ImprimeBalanceteComLinhasDeContaCorrente)
{
    credorNaFolha();
    mes(2, 1, "211110000", -40, 0, 60, "-");
    mes(2, 1, "211110101", -40, 0, 60);
    TDmBalanceteTRESKA &m = modulo();
    visualiza(2, 0);
    respostas = {{"Deseja detalhar", Dlg::ResultYes}};
    m.IMPRIMIR_BALANCETE("1", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "21", "PREFEITURA", false, "");
    const Report *r = m.UltimoRelatorio();
    ASSERT_NE(r, nullptr);
    // A summary account, the posting account bold, its current account under it; no totals with an
    // account filter.
    EXPECT_EQ(coluna(m, "BALCO"), (QStringList{"2.1.1.11.00.00", "2.1.1.11.01.01", ""}));
    // The title goes to one of two fields: TITCO_A for a posting account and TITCO_S for a summary
    // one. The other stays empty, which lets the layout give each its own style without any
    // condition.
    EXPECT_EQ(coluna(m, "TITCO_A"), (QStringList{"", "SALÁRIOS A PAGAR", ""}));
    EXPECT_EQ(coluna(m, "TITCO_S"), (QStringList{"PESSOAL A PAGAR", "", ""}));
    EXPECT_EQ(coluna(m, "CORRENTE"), (QStringList{"", "", "JOAO COD:7 TP:02 11144477735"}));
    // The account's -100 comes from its month row, opening included, while the current account's
    // -60 comes from postings. The two need not agree.
    EXPECT_EQ(coluna(m, "SALDO_FINAL"), (QStringList{"(100,00)", "(100,00)", "(60,00)"}));
    EXPECT_EQ(coluna(m, "CC"), (QStringList{"", "(3)", ""}));
    EXPECT_EQ(r->expand("{TOTAL_SALDO_FINAL}|{LBLTOTAIS}", 1, 1), "|");
    EXPECT_EQ(pdfPages(m.ArquivoImpressao), 1);

    respostas = {{"Deseja detalhar", Dlg::ResultNo}};
    m.IMPRIMIR_BALANCETE("1", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "", "PREFEITURA", false, "");
    // Answering No also switches the module's detail flag off, and the detail set is then loaded
    // without rows, so nothing is left over from the print before.
    EXPECT_FALSE(m.FILTRAR_DETALHE);
    EXPECT_EQ(m.cdsCredor->recordCount(), 0);
}

// For PI the entity name is appended to the title, a resolution line is filled in, and a second
// copy of the PDF goes to the portal folder.
TEST_F(ImpressaoBalanceteTest, ImprimeBalanceteDoPiauiComTituloResolucaoEArquivoDoPortal)
{
    base.connection().exec("UPDATE CADCLI SET EST = 'PI'");
    mes(2, 1, "111110101", 100, 50, 0);
    // Kept so that it can be put back. A null byte array means the variable was not set at all,
    // which is different from being set to an empty text.
    const QByteArray anterior = qgetenv("TRESKA_CONFIG_DIR");
    // Points the configuration at the temporary folder, so the portal copy lands there and not in
    // the user's own directories.
    qputenv("TRESKA_CONFIG_DIR", pasta.path().toUtf8());
    TDmBalanceteTRESKA &m = modulo();
    visualiza(2, 0);
    m.IMPRIMIR_BALANCETE("1", 2, "Fevereiro", 0, "BALANCETE-ISOLADO", true, "", "PREFEITURA", false, "");
    const QString portal = QDir(DM->DiretorioSistema("AP")).filePath("PORTAL/PI/TCEPI_ANX16_Fe.PDF");
    // Restored before the first check, because a failing ASSERT leaves the test at once and would
    // pass the changed variable on to the tests after it.
    if (anterior.isNull())
        qunsetenv("TRESKA_CONFIG_DIR");
    else
        qputenv("TRESKA_CONFIG_DIR", anterior);
    const Report *r = m.UltimoRelatorio();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->expand("{TITULO}|{RESOLUCAO}|{DEMONSTRATIVO}", 1, 1),
        "BALANCETE-ISOLADO - PREFEITURA|Anexos - Instrução Normativa nº 7/2020|DEMONSTRATIVO ANALÍTICO");
    EXPECT_EQ(pdfPages(portal), 1) << portal.toStdString();
}

// Annex 35 keeps its lines in BG_XML_35.XML, which all entities share. Printing one entity has to
// replace only its own lines.
TEST_F(ImpressaoBalanceteTest, Anexo35GuardaAsLinhasDeCadaEntidade)
{
    mes(15, 1, "111110101", 100, 50, 0);
    mes(15, 1, "211110101", -40, 0, 60);
    mes(15, 1, "311110101", 0, 0, 0);
    mes(15, 2, "111110101", 7, 0, 0);
    TDmBalanceteTRESKA &m = modulo();
    // The entity is chosen through the _Empresa field and not by an argument, so it must be set
    // before each ImpANX35 call. Entity 2 goes first so that the run for entity 1 can show that it
    // keeps what was there.
    m._Empresa = "2";
    m.ImpANX35();
    m._Empresa = "1";
    m.ImpANX35();
    ASSERT_EQ(pdfPages(m.ArquivoImpressao), 1);
    ClientDataSet bg;
    // One field is enough, as the file is loaded only to count its lines.
    bg.addField("ENTIDADE", db::FieldType::Integer);
    DM->LOAD_XML_DB(bg, "BG_XML_35.XML");
    // Entity 2 keeps its line; entity 1 gets two (the all-zero account has none).
    EXPECT_EQ(bg.recordCount(), 3);
    ClientDataSet &c = *m.cdsBG;
    c.first();
    EXPECT_EQ(c.field("LINHA_NUMERO").asInt(), 1);
    EXPECT_EQ(c.field("LINHA_CODIGO").asString(), "111110101");
    c.next();
    // The title is "SALÁRIOS A PAGAR" in the balance printout; the annex writes it without the
    // accent.
    EXPECT_EQ(c.field("LINHA_DESCRICAO").asString(), "SALARIOS A PAGAR");
    // A negative balance goes to the credit column as a positive amount.
    EXPECT_EQ(c.field("LINHA_SALDO_ANTERIOR_CREDOR").asMoney(), db::Money::fromDouble(40));
    EXPECT_EQ(c.field("LINHA_SALDO_ANTERIOR_DEVEDOR").asMoney(), db::Money());
    EXPECT_EQ(c.field("LINHA_SALDO_FINAL_CREDOR").asMoney(), db::Money::fromDouble(100));
}

// Annex VII splits each balance into debit and credit columns and prints the sum rows only.
TEST_F(ImpressaoBalanceteTest, Anexo7ImprimeAsSomasComTotais)
{
    mes(15, 1, "111110101", 100, 50, 0);
    mes(15, 2, "211110101", -40, 0, 60);
    // A summary account's amounts are its postings' again: they are not added twice.
    mes(15, 2, "211110000", -40, 0, 60, "-");
    TDmBalanceteTRESKA &m = modulo();
    m.IMPRIMIR_BALANCETE_PE_ANX7("", 15, "Acumulado do Ano", 2, "BALANCETE-CONSOLIDADO", false, "", "MUNICÍPIO", false, "");
    EXPECT_EQ(DialogService::history().last().text, "Antes de imprimir clique primeiramente no botão visualizar|!");
    visualiza(15, 2);
    m.IMPRIMIR_BALANCETE_PE_ANX7("", 15, "Acumulado do Ano", 2, "BALANCETE-CONSOLIDADO", false, "", "MUNICÍPIO", false, "");
    EXPECT_EQ(pdfPages(m.ArquivoImpressao), 1);
    const Report *r = m.UltimoRelatorio();
    ASSERT_NE(r, nullptr);
    // Opening: 100 on the debit side and 40 on the credit side. Final credit: 40 + 60 = 100.
    // Counting the summary account as well would give 80 and 200.
    EXPECT_EQ(r->expand("{ANEXO_CODIGO}|{ENTIDADE}|{TOTAL_SALDO_INICIAL_D}|{TOTAL_SALDO_INICIAL_C}|{TOTAL_SALDO_FINAL_C}", 1, 1),
        "ANEXO TC-147|MUNICÍPIO|100,00|40,00|100,00");
    // The filter on the sums is dropped after printing.
    EXPECT_EQ(m.cdsbalancete->recordCount(), 6);
}

// Each move is written to BALANCETE_DETALHA straight away, so the test compares the table as well
// as the two lists.
TEST_F(ImpressaoBalanceteTest, SelecaoDetalheMoveContasEntreAsListas)
{
    conta("111110102", "A", "D", "CAIXA ECONÔMICA", "(2)", 2);
    // Tag 9 is not among the tags of the state, so this account must not be offered: the list
    // holds three accounts and not four.
    conta("631100000", "A", "D", "FORA DAS TAGS", "(9)", 9);
    mainModule(2021);
    SelecaoDetalhe s;
    s.Abre();
    EXPECT_EQ(s.CDSNAODETALHA->recordCount(), 3);
    // Two of the accounts share "(2)", yet it appears once: the list holds distinct values.
    EXPECT_EQ(s.Especificos(), (QStringList{"(2)", "(3)"}));
    s.CDSNAODETALHA->first();
    s.Adiciona();
    EXPECT_EQ(base.count("BALANCETE_DETALHA", "BALCO = '111110101'"), 1);
    EXPECT_EQ(s.CDSNAODETALHA->recordCount(), 2);
    EXPECT_EQ(s.cdsdetalha->recordCount(), 1);
    // With a name filter, ">>" adds only the filtered accounts.
    SelecaoDetalhe::Filtra(*s.CDSNAODETALHA, SelecaoDetalhe::Filtro::Nome, "econ");
    s.AdicionaTodas();
    EXPECT_EQ(base.count("BALANCETE_DETALHA"), 2);
    SelecaoDetalhe::Filtra(*s.CDSNAODETALHA, SelecaoDetalhe::Filtro::Nome, "");
    EXPECT_EQ(s.CDSNAODETALHA->recordCount(), 1);
    s.cdsdetalha->first();
    s.Retira();
    EXPECT_EQ(s.CDSNAODETALHA->recordCount(), 2);
    s.RetiraTodas();
    EXPECT_EQ(base.count("BALANCETE_DETALHA"), 0);

    base.connection().exec("UPDATE CADCLI SET EST = 'MT'");
    // The client record is held open in QrCliente. Closing it makes the next use read the new
    // state; without this the tags would still be those of the old one.
    DM->QrCliente.close();
    EXPECT_EQ(SelecaoDetalhe::TagsDoEstado(), "(2,3,4,55,16,43)");
}

} // namespace

namespace {

// Drives the form the way a user does and checks that changing a filter narrows the loaded view,
// while changing the kind empties it.
TEST_F(ImpressaoBalanceteTest, FormBalanceteWidgetVisualizaFiltraEImprime)
{
    mes(2, 1, "111110101", 100, 50, 0);
    mes(2, 1, "211110101", -40, 0, 60);
    mes(2, 1, "311110101", 0, 60, 0);
    mainModule(2021);
    TfrmBalanceteTRESKA form;
    form.modulo()->ArquivoImpressao = pasta.filePath("form.pdf");
    EXPECT_EQ(form.EDITEMPRESA->text(), "1");
    EXPECT_EQ(form.LABELEMPRESA->text(), "PREFEITURA");
    form.RzMes->setCurrentIndex(2);
    form.BtnVisualizar->click();
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    // 150 - 100 + 60 = 110. The space between caption and amount is a no-break space, so a
    // comparison with an ordinary one would fail.
    EXPECT_TRUE(form.LblTotais->text().contains(QString("Saldo Final:") + QChar::Nbsp + "110,00")) << form.LblTotais->text().toStdString();
    form.ComboNatureza->setCurrentIndex(2); // "V - Variação"
    // Nature V keeps classes 3 and 4, here 311110101 alone; index 0 removes the condition and
    // brings back the three rows.
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 1);
    form.ComboNatureza->setCurrentIndex(0);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 3);
    // The joint kind hides the entity and shows the group.
    form.COMBOTIPO->setCurrentIndex(1);
    EXPECT_TRUE(form.PAINELEMPRESA->isHidden());
    EXPECT_FALSE(form.PAINELGRUPO->isHidden());
    // Back on the isolated kind, the grid waits for a view of it.
    form.COMBOTIPO->setCurrentIndex(0);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 0);
    form.BtnVisualizar->click();
    respostas = {{"Deseja detalhar", Dlg::ResultNo}};
    form.ImprimeBalancete();
    EXPECT_EQ(pdfPages(form.modulo()->ArquivoImpressao), 1);
    form.ImprimeAnexo7();
    EXPECT_EQ(pdfPages(form.modulo()->ArquivoImpressao), 1);

    // "Inconsistências": the postings on missing accounts, then what the court check finds.
    lanca(1, "999999999", QDate(2021, 2, 5), 10, 0, 0, {{"DISCRI", "SEM CONTA"}});
    // Replaces the court check with a hook that adds one line made from the entity and month it
    // receives. "REGRA 1/2" thus proves that the form passes on entity 1 and February.
    form.modulo()->Inconsistencias = [](const QString &entidade, bool, int mes, int, QStringList &memo, bool) {
        memo << QStringLiteral("REGRA %1/%2").arg(entidade).arg(mes);
        return true;
    };
    form.BtnInconsistencias->click();
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);
    EXPECT_EQ(form.Memo1->toPlainText(),
        QStringLiteral("CONTA N.º 999999999 NÃO CADASTRADA NO PLANO DE CONTAS (CONTROLE N.º 1 - UG 1 -SEM CONTA\n"
                       "REGRA 1/2"));
}

// The MS court's annex 35 is in the print menu beside annex VII for MS only, and prints from there.
TEST_F(ImpressaoBalanceteTest, FormBalanceteWidgetImprimeOAnexo35DeMS)
{
    mes(15, 1, "111110101", 100, 50, 0);
    mes(15, 1, "211110101", -40, 0, 60);
    mes(15, 2, "111110101", 7, 0, 0);
    mainModule(2021);
    // Collects the visible entries only, since an action can stay in the menu and be hidden for
    // the state.
    const auto entradas = [](const TfrmBalanceteTRESKA &form) {
        QStringList t;
        for (const QAction *a : form.MenuImprimir->actions())
            if (a->isVisible())
                t << a->text();
        return t;
    };
    {
        // The inner block destroys this form before the state changes, so that the second form
        // builds its menu from the new client data.
        TfrmBalanceteTRESKA sp;
        EXPECT_EQ(entradas(sp), (QStringList{"Balancete PLAV", "TCE - Anexo VII"}));
    }
    base.connection().exec("UPDATE CADCLI SET EST = 'MS'");
    DM->QrCliente.close();
    TfrmBalanceteTRESKA form;
    EXPECT_EQ(entradas(form), (QStringList{"Balancete PLAV", "TCE - Anexo VII", "TCE - Anexo 35"}));
    form.modulo()->ArquivoImpressao = pasta.filePath("anexo35.pdf");
    form.EDITEMPRESA->setText("1");
    // The view button has not been clicked: the action has to load the figures of the year by
    // itself before it prints.
    form.AcaoAnexo35->trigger();
    ASSERT_EQ(pdfPages(form.modulo()->ArquivoImpressao), 1);
    const Report *r = form.modulo()->UltimoRelatorio();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->layout().name, "relANX35");
    // Entity 1's two accounts, in account order, from the consolidated view of the year.
    EXPECT_EQ(coluna(*form.modulo(), "LINHA_CODIGO"), (QStringList{"111110101", "211110101"}));
    // 111110101 ends on the debit side, 150, so its credit cell is 0,00. Entity 2's row for the
    // same account adds no line.
    EXPECT_EQ(coluna(*form.modulo(), "LINHA_SALDO_FINAL_CREDOR"), (QStringList{"0,00", "100,00"}));
    EXPECT_EQ(form.modulo()->_Empresa, "1");
    // The checks on the print source come first, so they still run where the tool is missing;
    // GTEST_SKIP leaves the test here.
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed: the printed text is not checked";
    const QVector<PdfPage> paginas = pdfWords(form.modulo()->ArquivoImpressao);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas.first().text().contains("ANEXO 35 - Balancete de Verificação")) << paginas.first().text().toStdString();
    EXPECT_TRUE(paginas.first().text().contains("SALARIOS A PAGAR"));
}

// Each total keeps its caption and amount on one line, however narrow the form.
TEST_F(ImpressaoBalanceteTest, FormBalanceteWidgetTotaisNumaLinhaCadaUm)
{
    // Amounts large enough to make the captions wide. Opening 1.234.567,89 - 40 = 1.234.527,89;
    // final 1.234.527,89 + 987.654,32 - 60 = 2.222.122,21.
    mes(2, 1, "111110101", 1234567.89, 987654.32, 0);
    mes(2, 1, "211110101", -40, 0, 60);
    mainModule(2021);
    TfrmBalanceteTRESKA form;
    form.RzMes->setCurrentIndex(2);
    form.BtnVisualizar->click();
    form.resize(800, 600);
    form.show();
    // Lets the resize and show events run first. Until then the label has no final width, and the
    // measurements below would mean nothing.
    QApplication::processEvents();
    const QStringList linhas = form.LblTotais->text().split('\n');
    ASSERT_EQ(linhas.size(), 2) << form.LblTotais->text().toStdString();
    const struct
    {
        int linha;
        QString total;
    } casos[] = {{0, QString("Saldo Inicial:") + QChar::Nbsp + "1.234.527,89"}, {0, QString("Débito:") + QChar::Nbsp + "987.654,32"},
        {1, QString("Crédito:") + QChar::Nbsp + "60,00"}, {1, QString("Saldo Final:") + QChar::Nbsp + "2.222.122,21"}};
    for (const auto &c : casos)
        EXPECT_TRUE(linhas.at(c.linha).contains(c.total)) << linhas.at(c.linha).toStdString();
    // Two lines of text at the width the form gives it, not four: nothing wrapped.
    const QFontMetrics fm(form.LblTotais->font());
    const int largura = form.LblTotais->contentsRect().width();
    // A label with word wrap reports its height for a given width; one without reports it through
    // the size hint.
    const int altura = form.LblTotais->hasHeightForWidth() ? form.LblTotais->heightForWidth(largura)
                                                          : form.LblTotais->sizeHint().height();
    EXPECT_LT(altura, 3 * fm.lineSpacing());
    // The height alone does not show a line cut off at the right, so the width is checked against
    // each line of text too.
    for (const QString &l : linhas)
        EXPECT_GE(largura, fm.horizontalAdvance(l)) << l.toStdString();
}

TEST_F(ImpressaoBalanceteTest, FormBalanceteWidgetDecideOAgrupamentoDaEntidadeVista)
{
    // Grouping is considered only with this balance type. With another type the flag would be
    // false anyway, and the test would not show that the form works it out again.
    base.connection().exec("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'");
    mes(2, 1, "111110101", 100, 50, 0);
    mes(2, 2, "111110101", 10, 0, 0);
    mainModule(2021);
    TfrmBalanceteTRESKA form;
    // A grouping another run left behind (entity 2's court code) does not reach the view of entity 1.
    form.modulo()->CALCULA_MESMO_CODTRESKA = true;
    form.modulo()->CODTRESKA = 11;
    form.RzMes->setCurrentIndex(2);
    form.BtnVisualizar->click();
    // Viewing has to decide the grouping anew for the entity on screen, since the flag and the
    // code are plain fields that live as long as the module.
    EXPECT_FALSE(form.modulo()->CALCULA_MESMO_CODTRESKA);
    ASSERT_EQ(form.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(form.modulo()->cdsbalancete->field("UG").asInt(), 1);
}

// The same moves as in the selection test, now through the buttons, including the questions that
// guard the two "all" buttons.
TEST_F(ImpressaoBalanceteTest, FormDetalhaWidgetMoveComOsBotoes)
{
    mainModule(2021);
    TFrmBalanceteDetalha form;
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(form.ComboBox1->count(), 3); // empty, "(2)", "(3)"
    form.DBGrid1->setCurrentRow(1);
    form.SpeedButton4->click();
    EXPECT_EQ(form.DBGrid2->model()->rowCount(), 1);
    EXPECT_EQ(base.count("BALANCETE_DETALHA", "BALCO = '211110101'"), 1);
    // The account filter works on the prefix while it is typed; "1111" leaves 111110101 in the
    // upper list.
    form.EdConta1->setText("1111");
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 1);
    respostas = {{"Adicionar todas", Dlg::ResultYes}};
    form.SpeedButton1->click();
    EXPECT_EQ(form.DBGrid2->model()->rowCount(), 2);
    respostas = {{"Deseja retirar", Dlg::ResultNo}};
    form.SpeedButton2->click();
    EXPECT_EQ(form.DBGrid2->model()->rowCount(), 2);
    // Takes back one account without asking: the scripted answer is still No, and the row moves
    // all the same.
    form.SpeedButton3->click();
    EXPECT_EQ(form.DBGrid2->model()->rowCount(), 1);
}

} // namespace

namespace {

// Every field a printout's rows carry has a cell in its detail band, under a caption of its own.
TEST(LayoutsBalancete, CadaCampoTemCelulaECabecalho)
{
    // Pairs each layout with the field list of its rows, so a field added to the rows without a
    // cell in the layout makes the test fail instead of being left out of the printout.
    struct Caso
    {
        ReportLayout layout;
        QStringList campos;
        QStringList titulos;
    };
    const Caso casos[] = {
        {relatoriosbalancete::LayoutBalancete(true), relatoriosbalancete::CamposBalancete(),
            {"C O N T A", "SALDO ANTERIOR", "SALDO ATUAL", "E N T."}},
        {relatoriosbalancete::LayoutAnexo35(), relatoriosbalancete::CamposAnexo35(),
            {"Nr.", "Saldo Anterior", "Movimentação", "Saldo Atual", "Credor"}},
        {relatoriosbalancete::LayoutAnexo7(), relatoriosbalancete::CamposAnexo7(),
            {"Conta Contábil (Classes 1 a 8)", "Saldo inicial do exercício", "Débito", "Saldo final do exercício"}},
    };
    for (const Caso &c : casos) {
        QStringList celulas, titulos;
        // In the detail band the text of a cell is the name of the field it shows, which is why
        // the field names can be looked up among the texts.
        for (const ReportElement &e : c.layout.band(ReportBand::Kind::Detail)->elements)
            celulas << e.text;
        for (const ReportElement &e : c.layout.band(ReportBand::Kind::ColumnHeader)->elements)
            titulos << e.text;
        for (const QString &campo : c.campos)
            EXPECT_TRUE(celulas.contains(campo)) << c.layout.name.toStdString() << " " << campo.toStdString();
        for (const QString &t : c.titulos)
            EXPECT_TRUE(titulos.contains(t)) << c.layout.name.toStdString() << " " << t.toStdString();
    }
    // A long account code leaves no room for CC.
    QStringList semCC;
    const ReportLayout longo = relatoriosbalancete::LayoutBalancete(false);
    for (const ReportElement &e : longo.band(ReportBand::Kind::Detail)->elements)
        semCC << e.text;
    EXPECT_FALSE(semCC.contains("CC"));
}

// The balance printouts with every stored text at its widest (the entity's name and address, 100
// characters; signatures, 60; account titles, 90; codes of 21 digits; amounts of 13 integer digits)
// beside the program's own texts, in rows as the roll-up writes them (a posting account, a summary
// one, a current account): every word inside the page and none run into another.
TEST(LayoutsBalancete, TheWidestValuesStayInsideTheirBoxes)
{
    if (!hasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The pattern is repeated and then cut to the greatest length. W is one of the widest letters
    // in a proportional font, so the text is wide as well as long, and the spaces leave places to
    // wrap.
    const QString nome = QStringLiteral("PREFEITURA MUNICIPAL DE WWWWWWWWWW ").repeated(3).left(100).trimmed();
    const QString assinatura = QStringLiteral("MARIA DAS GRAÇAS WWWWWWWWWW ").repeated(3).left(60).trimmed();
    const QString titulo = QStringLiteral("DEPÓSITOS BANCÁRIOS EM MOEDA NACIONAL WWWWW ").repeated(3).left(90).trimmed();
    // The parentheses of a negative amount belong to the widest case, as they take up room on both
    // sides.
    const QString valor = QStringLiteral("(9.999.999.999.999,99)");
    QHash<QString, QString> variaveis{{"CLNT1", nome}, {"ENDERE", nome}, {"CGC", "12.345.678/0001-95"},
        {"MEXER", "2021"}, {"ENTIDADE", QStringLiteral("ENTIDADE: 1 - ") + nome}, {"MES", "FEVEREIRO/2021"},
        {"TITULO", "BALANCETE MENSAL"}, {"LBLLEGENDA", "* ENT. (Lista de Entidades)"}, {"LEGENDA", "1 - " + nome},
        {"LBLTOTAIS", "TOTAIS"}, {"ANEXO_CODIGO", "ANEXO VII"}, {"RESOLUCAO", "RESOLUÇÃO TC Nº 0105/2010"}};
    for (int i = 0; i < 3; ++i) {
        const QString s = relatoriosbalancete::SufixoAssinatura(i);
        variaveis.insert("LINHA_" + s, QString(36, u'_'));
        variaveis.insert("NOME_" + s, assinatura);
        variaveis.insert("CARGO_" + s, assinatura);
        variaveis.insert("CPF_" + s, "CPF: 123.456.789-09");
    }
    for (const char *t : {"SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL", "SALDO_INICIAL_D", "SALDO_INICIAL_C",
             "SALDO_FINAL_D", "SALDO_FINAL_C"})
        variaveis.insert(QStringLiteral("TOTAL_") + QLatin1String(t), valor);
    const QHash<QString, QString> campos{{"BALCO", QString(21, u'9')}, {"LINHA_CODIGO", QString(21, u'9')},
        {"TITCO", titulo}, {"LINHA_DESCRICAO", titulo}, {"CC", "9999999999"}, {"D_C", "D"}, {"GRUPO", "9"},
        {"ISF", "F"}, {"UG", "999"}, {"LINHA_NUMERO", "9999"}};
    // A field without an entry of its own is taken as an amount, so a new amount column is tested
    // at full width without a change here.
    const auto campo = [&](const QString &c) { return campos.contains(c) ? campos.value(c) : valor; };
    struct Caso
    {
        ReportLayout layout;
        QStringList campos;
    };
    const Caso casos[] = {{relatoriosbalancete::LayoutBalancete(true), relatoriosbalancete::CamposBalancete()},
        {relatoriosbalancete::LayoutBalancete(false), relatoriosbalancete::CamposBalancete()},
        {relatoriosbalancete::LayoutAnexo35(), relatoriosbalancete::CamposAnexo35()},
        {relatoriosbalancete::LayoutAnexo7(), relatoriosbalancete::CamposAnexo7()}};
    QTemporaryDir pasta;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.layout.name.toStdString());
        Report relatorio(c.layout);
        for (auto it = variaveis.cbegin(); it != variaveis.cend(); ++it)
            relatorio.setVariable(it.key(), it.value());
        TableDataSource fonte(c.campos);
        // A posting account, a summary one and a current account under it, as the roll-up writes them.
        for (const char *preenchido : {"TITCO_A", "TITCO_S", "CORRENTE"}) {
            QStringList linha;
            for (const QString &f : c.campos) {
                if (f == QLatin1String("TITCO_A") || f == QLatin1String("TITCO_S") || f == QLatin1String("CORRENTE"))
                    linha << (f == QLatin1String(preenchido) ? titulo : QString());
                else if (QLatin1String(preenchido) == QLatin1String("CORRENTE") && f == QLatin1String("BALCO"))
                    linha << QString();
                else
                    linha << campo(f);
            }
            fonte.addRow(linha);
        }
        // The report gets a pointer, so the source must stay alive until exportPdf has run; both
        // live in the same pass of the loop.
        relatorio.setDataSource(&fonte);
        const QString pdf = QDir(pasta.path()).filePath(c.layout.name + QStringLiteral(".pdf"));
        ASSERT_TRUE(relatorio.exportPdf(pdf));
        const QVector<PdfPage> paginas = pdfWords(pdf);
        ASSERT_FALSE(paginas.isEmpty());
        for (const PdfPage &p : paginas) {
            // Words are measured against the margins of the layout itself, and the overlap check
            // then finds values that run into a neighbouring cell while still being inside the
            // page.
            const QStringList fora = pdfOutsideWidth(p, c.layout.margins.left(), c.layout.margins.right());
            EXPECT_TRUE(fora.isEmpty()) << fora.join(u'|').toStdString();
            EXPECT_TRUE(pdfOverlaps(p).isEmpty()) << pdfOverlaps(p).join(u'|').toStdString();
        }
    }
}

} // namespace

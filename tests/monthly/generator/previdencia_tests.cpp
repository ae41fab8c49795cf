// The six pension-scheme documents on a fixture database: golden files, file names, the checks that
// log and the empty cases.
#include "documentfixture.h"

#include "db/money.h"
#include "db/query.h"
#include "monthly/generator/construtoresprevidencia.h"
#include "shell/shellexceptions.h"

#include <QDir>
#include <QFile>
#include <QLocale>

using previdencia::CadParcRPPS;
using previdencia::FundoInvestCad;
using previdencia::FundoInvestMov;
using previdencia::MovParcRPPS;
using previdencia::RecFundoInvest;
using previdencia::Rentabilidade;

namespace {

// The text must be a valid amount with a decimal point: the result of the parse is dereferenced
// without a check.
QVariant M(const char *v)
{
    return QVariant::fromValue(*db::Money::fromString(QString::fromLatin1(v)));
}

// Row helpers for the pension tables. Their fixed values feed the golden comparisons, so changing
// one here can call for new golden files in several tests. Arguments are the parts a test varies:
// entity, month, and the values that may be missing.
class Previdencia : public DocumentFixture
{
protected:
    // The amounts mix a half cent, a negative, a zero and four decimals, and the columns not named
    // stay unset, so one statement exercises both formatting and missing values. cpaPrevisto is an
    // argument because it is the amount the patronal check looks at.
    void drpa(int empresa, const char *mes, const char *cpaPrevisto)
    {
        base.insert("ADP_DRPA", {{"EMPRESA", empresa}, {"MESREF", mes}, {"CPA_PREVISTO", M(cpaPrevisto)},
                                 {"CPA_RECEBIDO", M("1200.005")}, {"CSE_PREVISTO", M("800")}, {"CSE_RECEBIDO", M("-15.5")},
                                 {"PAR_PREVISTO", M("0")}, {"AEQ_RECEBIDO", M("10.1234")}, {"ACO_PREVISTO", M("3")},
                                 {"CPR_RECEBIDO", M("99.99")}, {"OBS", "Receitas de abril"}});
    }
    // The value is a QVariant so that a test can pass a null. Agreement 1 has a real note; the
    // others get two blanks, which puts a note of nothing but spaces before the builder.
    void acordo(int id, int codtreska, int empresa, const char *mesenvio, const QVariant &valor)
    {
        base.insert("ADP_CADDPARC", {{"ID", id}, {"CODTRESKA", codtreska}, {"EMPRESA", empresa}, {"MESENVIO", mesenvio},
                                     {"VLRPARC", valor}, {"DTPARC", QDate(2021, 2, 3)}, {"DTPARCVENC", QDate(2021, 3, 10)},
                                     {"QTDPARC", 60}, {"OBS", id == 1 ? QVariant("Lei 123/2021") : QVariant("  ")}});
    }
    // The row carries no entity of its own: it belongs to one through the agreement in IDCADPARC,
    // which is the ID given to acordo().
    void movimento(int id, int acordo, const char *mes, const QVariant &saldoFinal)
    {
        base.insert("ADP_MOVDPARC", {{"ID", id}, {"IDCADPARC", acordo}, {"MESREF", mes}, {"SLDINICIAL", M("10000")},
                                     {"JUR_ATU_MON_ANT", M("12.345")}, {"TOTAPREV", M("500")}, {"JUR_ATU_MON_PREV", M("5")},
                                     {"TOTRECEB", M("500")}, {"JUR_ATU_MON_REC", M("5")}, {"JUROS_MULTA_REC", M("0")},
                                     {"SLDFINAL", saldoFinal}, {"JUR_ATU_MON_SLD", M("7.5")}});
    }
    // codfi is the key that partes() and the movements refer to; codTce is the number the log
    // messages quote, as in "Código Fundo: 901". The defaults describe a fund that passes the
    // register's checks.
    void fundo(int codfi, int empresa, int codTce, const char *envio, const char *tipo, const QVariantMap &extra)
    {
        QVariantMap v{{"CODFI", codfi}, {"EMPRESA", empresa}, {"COD_TCE", codTce}, {"MESANOENVIO", envio},
                      {"TIPOENVIO", tipo}, {"FUNDOTIPO", "C"}, {"CNPJ", "11.222.333/0001-81"},
                      {"NOMEFUNDO", "FUNDO RENDA FIXA IMA-B"}, {"RENDAFIXA", 202}, {"LIMITEPERCCMN", M("100")},
                      {"PERCINVESTIDO", M("12.345")}, {"PERCAUTORIZADO", M("50")}, {"PATRIMONIOLIQUIDO", M("1234567.891")},
                      {"MOEDA", "USD"}, {"QTDCOTISTAS", 120}, {"PRAZORESGATETIPO", "DIA"}, {"PRAZORESGATE", 0},
                      {"DTAPLICINICIAL", QDate(2021, 4, 1)}, {"VLRAPLICINICIAL", M("50000")},
                      {"QTDINICIALCOTAS", QVariant::fromValue(db::Decimal{123456789, 8})},
                      {"VLRINICIALUNITCOTA", 2.718281}};
        // Inserting an existing key replaces its value, so `extra` overrides the defaults:
        // {"RENDAFIXA", QVariant()} turns the 202 above into a null.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        base.insert("TABFUNDOINVEST", v);
    }
    // Gives a fund one custodian, one broker, one manager and one administrator. The broker's
    // document number has no digits in it, and the manager's stays the same whatever code is
    // passed, so that the code alone varies between two funds.
    void partes(int codfi, const char *codtipGestor)
    {
        base.insert("TABFUNDOINVCUSTOD", {{"CODFI", codfi}, {"CNPJ", "00.000.000/0001-91"}, {"NOMECUSTODIANTE", "BANCO CUSTÓDIA"},
                                          {"TOTPATRIMCUSTODIANTE", M("1000000")}, {"TEMPOATUACAO", 20}});
        base.insert("TABFUNDOINVCORRET", {{"CODFI", codfi}, {"CNPJ", "--"}, {"NOMECORRETORA", "SEM DOCUMENTO"}});
        base.insert("TABFUNDOINVGESTOR", {{"CODFI", codfi}, {"CPFCNPJ", "123.456.789-09"}, {"CODTIP", codtipGestor},
                                          {"NOMEGESTOR", "GESTORA"}, {"TOTPATRIMGESTOR", M("5000.5")}, {"TEMPOATUACAO", 3}});
        base.insert("TABFUNDOINVADMIN", {{"CODFI", codfi}, {"CNPJ", "33.333.333/0001-33"}, {"NOMEADMINISTRADORA", "ADM"},
                                         {"TOTPATRIMADMIN", M("7000")}, {"TEMPOATUACAO", 8}});
    }
};

// Entity 2 has a statement for the same month, so the file of entity 1 must not pick up its
// amounts. The 0.60 expected from entity 1 is below one but rounds to 1, so the patronal check
// stays silent.
TEST_F(Previdencia, ReceitaGoldenPrefixedRootAndPatronalCheck)
{
    drpa(1, "04", "0.60");
    drpa(2, "04", "1.00");
    TdmMensais &dm = mensais(4);
    // Amounts keep their point under a comma-decimal locale.
    const QLocale antes;
    // The default locale is process-wide. It is changed around the builder call alone and put back
    // before the assertions, since a fatal one would leave the test with the Brazilian locale
    // still set for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_TRUE(RecFundoInvest(dm, QStringLiteral("04")));
    QLocale::setDefault(antes);
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    // Every statement value shows in the file list under its group's label, as the user reads amounts.
    ASSERT_GE(arquivos.topLevelItemCount(), 3);
    // The list formats amounts for the user, unlike the file: 1200.005 is shown as 1.200,01, with
    // the half cent rounded up, a thousands point and a decimal comma.
    EXPECT_EQ(arquivos.topLevelItem(1)->text(0), QStringLiteral("     Contribuição Patronal"));
    EXPECT_EQ(arquivos.topLevelItem(1)->text(2), QStringLiteral("Valor Previsto: 0,60"));
    EXPECT_EQ(arquivos.topLevelItem(2)->text(2), QStringLiteral("Valor Recebido: 1.200,01"));
    expectGolden(QStringLiteral("DEMONSTRATIVO_DRPA_2021_04_ENT_1.XML"), QStringLiteral("drpa_2021_04.xml"));
    EXPECT_TRUE(arquivo(QStringLiteral("DEMONSTRATIVO_DRPA_2021_04_ENT_1.XML")).contains("<fi:DRPR "));
}

TEST_F(Previdencia, ReceitaPatronalRoundsToZeroFromExercise2021)
{
    const struct
    {
        int ano;
        const char *previsto;
        bool logado;
    } casos[] = {{2021, "0.40", true}, {2021, "0.60", false}, {2020, "0.40", false}, {2022, "-3", true}};
    for (const auto &c : casos) {
        // Removes the previous case's statement and sets the new exercise in one committed
        // transaction, so that the modules opened below see both changes.
        base.connection().begin();
        db::Query(base.connection(), "DELETE FROM ADP_DRPA").exec();
        db::Query u(base.connection(), "UPDATE CADCLI SET MEXER = :A");
        u.bind("A", QString::number(c.ano));
        u.exec();
        base.connection().commit();
        drpa(1, "05", c.previsto);
        // The modules were opened under the previous exercise and have to be rebuilt for the new
        // one, the monthly module first because it works on the main one.
        m_mensais.reset();
        m_dm.reset();
        TdmMensais &dm = mensais(5, c.ano);
        EXPECT_TRUE(RecFundoInvest(dm, QStringLiteral("05")));
        EXPECT_EQ(log().contains(QStringLiteral("Valor Previsto da Contribuição Patronal deve ser maior que zero")),
                  c.logado) << c.ano << " " << c.previsto;
    }
}

TEST_F(Previdencia, TheRunReachesTheBuildersAndACancelWritesNothing)
{
    // The other tests call the builder functions directly. Here they are registered, so that the
    // module's own RecFundoInvest method reaches them.
    previdencia::Registra();
    drpa(1, "04", "10");
    TdmMensais &dm = mensais(4);
    const ScopedDialogAnswerer sim(Dlg::ResultYes); // "Cancelar?"
    // A tag of 1 makes the builder ask whether to cancel. The answerer says Yes, so the call
    // returns false and leaves no file. With the tag back at 0 the same call writes the document,
    // although the scripted answer has not changed.
    dm.BtnGerarTag = 1;
    EXPECT_FALSE(dm.RecFundoInvest(QStringLiteral("04")));
    EXPECT_FALSE(existe(QStringLiteral("DEMONSTRATIVO_DRPA_2021_04_ENT_1.XML")));
    dm.BtnGerarTag = 0;
    EXPECT_TRUE(dm.RecFundoInvest(QStringLiteral("04")));
    EXPECT_TRUE(existe(QStringLiteral("DEMONSTRATIVO_DRPA_2021_04_ENT_1.XML")));
}

// The pension builders send a write error on to the run, with the reason in Portuguese, and leave
// the row marked as a problem.
TEST_F(Previdencia, AnUnwritableFileFailsWithTheReasonAndMarksItsRow)
{
    drpa(1, "04", "10");
    // A folder under the document's own name blocks the file whatever the permissions of the user
    // who runs the tests.
    ASSERT_TRUE(QDir(saida.path()).mkdir(QStringLiteral("DEMONSTRATIVO_DRPA_2021_04_ENT_1.XML")));
    TdmMensais &dm = mensais(4);
    try {
        RecFundoInvest(dm, QStringLiteral("04"));
        // Reached just when the builder returns normally, which would mean the write error was
        // swallowed.
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("o nome é de uma pasta"));
    }
    // Without a row the loop below would find nothing and the test would pass for the wrong
    // reason.
    ASSERT_GT(arquivos.topLevelItemCount(), 0);
    // Looks for a document row still marked as generated. Rows of the statement's values may keep
    // any state, so the name prefix limits the check to the document itself.
    bool gerado = false;
    for (int i = 0; i < arquivos.topLevelItemCount(); ++i)
        gerado = gerado || (arquivos.topLevelItem(i)->text(0).startsWith(QStringLiteral("DEMONSTRATIVO"))
                               && arquivos.topLevelItem(i)->data(0, Qt::UserRole).toInt() == TdmMensais::StatusGerado);
    EXPECT_FALSE(gerado);
}

// DREI is quarterly, so month 06 is reported as the 2nd quarter; DRPA is monthly and reported as
// month 06. Both return false. An earlier DREI file keeps its bytes, and no DRPA file appears
// where none was.
TEST_F(Previdencia, EmptyStatementsLogAndKeepTheEarlierFile)
{
    TdmMensais &dm = mensais(6);
    QFile antigo(saida.path() + QStringLiteral("/DEMONSTRATIVO_DREI_2021_06_ENT_1.XML"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    EXPECT_FALSE(Rentabilidade(dm, QStringLiteral("06")));
    EXPECT_FALSE(RecFundoInvest(dm, QStringLiteral("06")));
    // Compares the whole list, so the order of the two calls above matters and an extra line would
    // fail.
    EXPECT_EQ(log(), (QStringList{
        QStringLiteral("Valores do DREI não foram definidos para o 2º Trimestre, clique no botão \"Previdência\" > "
                       "\"Rentabilidade de Investimentos (DREI)\" e informe"),
        QStringLiteral("Valores do DRPA não foram definidos para o Mês 06, clique no botão \"Previdência\" > "
                       "\"Receitas Previdênciarias (DRPA)\" e informe")}));
    EXPECT_EQ(arquivo(QStringLiteral("DEMONSTRATIVO_DREI_2021_06_ENT_1.XML")), QByteArray("anterior"));
    EXPECT_FALSE(existe(QStringLiteral("DEMONSTRATIVO_DRPA_2021_06_ENT_1.XML")));
}

// The statement is stored under the quarter's last month, "06". Three decimals and a negative
// inflation figure pass through to the golden file, whose root has no prefix, unlike the DRPA one.
TEST_F(Previdencia, RentabilidadeGoldenUnprefixedRoot)
{
    base.insert("ADP_DREI", {{"EMPRESA", 1}, {"MESREF", "06"}, {"RENTACUM", M("4.567")}, {"DTAVALIACAO", QDate(2020, 12, 31)},
                             {"RENTMETA", M("5.87")}, {"INFLACUM", M("-0.125")}, {"OBS", "ok"}});
    TdmMensais &dm = mensais(6);
    EXPECT_TRUE(Rentabilidade(dm, QStringLiteral("06")));
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    expectGolden(QStringLiteral("DEMONSTRATIVO_DREI_2021_06_ENT_1.XML"), QStringLiteral("drei_2021_06.xml"));
}

TEST_F(Previdencia, CadastroParcelamentosGoldenWithoutMonthInDescritor)
{
    // Agreements 1 and 2 share entity and sending month. Agreement 3 differs in the year alone and
    // agreement 4 in the entity alone, so the golden file would show a selection by month without
    // year or without entity.
    acordo(1, 701, 1, "04/2021", M("120000.555"));
    acordo(2, 702, 1, "04/2021", M("3000"));
    acordo(3, 703, 1, "04/2020", M("1"));
    acordo(4, 704, 2, "04/2021", M("1"));
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(CadParcRPPS(dm, QStringLiteral("04")));
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    expectGolden(QStringLiteral("CADASTRO_PARCELAMENTO_RPPS_2021_04_ENT_1.XML"), QStringLiteral("cadparc_2021_04.xml"));
}

// Two outcomes on one module. With no agreement the builder returns false and writes no file;
// month 04 is named as the 1st four-month period. With an agreement that lacks its value the
// builder logs it, writes 0.00 in its place and still returns true.
TEST_F(Previdencia, CadastroParcelamentosEmptyAndMissingValue)
{
    TdmMensais &dm = mensais(4);
    EXPECT_FALSE(CadParcRPPS(dm, QStringLiteral("04")));
    ASSERT_EQ(log().size(), 2);
    EXPECT_TRUE(log()[0].startsWith(QStringLiteral("Cadastro de Parcelamentos não foram definidos para o 1º Quadrimestre")));
    EXPECT_FALSE(existe(QStringLiteral("CADASTRO_PARCELAMENTO_RPPS_2021_04_ENT_1.XML")));

    acordo(1, 701, 1, "04/2021", QVariant());
    EXPECT_TRUE(CadParcRPPS(dm, QStringLiteral("04")));
    // The lines of the empty call are still in the log, so this looks for the message among them
    // instead of comparing the whole list.
    EXPECT_TRUE(log().contains(QStringLiteral("Vlr.Total do Novo Parcelamento não pode ser vazio!!!")));
    EXPECT_TRUE(arquivo(QStringLiteral("CADASTRO_PARCELAMENTO_RPPS_2021_04_ENT_1.XML"))
                    .contains("<ValorTotaldoNovoParcelamento>0.00</ValorTotaldoNovoParcelamento>"));
}

// Movement 11 lacks its final balance: that gives one log line, and the document is written all
// the same. Movements 10 and 11 belong to entity 1 through their agreements.
TEST_F(Previdencia, MovimentoParcelamentosGolden)
{
    acordo(1, 701, 1, "04/2021", M("1"));
    acordo(2, 702, 1, "04/2021", M("1"));
    acordo(3, 703, 2, "04/2021", M("1"));
    movimento(10, 1, "08", M("9500"));
    movimento(11, 2, "08", QVariant());
    movimento(12, 3, "08", M("1")); // another entity's agreement
    // The instalments go in as 3, 1, 2, so the order in the golden file cannot come from the order
    // of insertion by accident. Movement 11 has none, which covers a movement without instalments.
    for (int n : {3, 1, 2})
        base.insert("ADP_MOVDPARC_DET", {{"ID_MOVDPARC", 10}, {"NPARC", n}});
    TdmMensais &dm = mensais(8);
    EXPECT_TRUE(MovParcRPPS(dm, QStringLiteral("08")));
    EXPECT_EQ(log(), QStringList{QStringLiteral("Saldo Final Parcelamento Quadrim. (Principal) não pode ser vazio!!!")});
    expectGolden(QStringLiteral("MOV_PARCELAMENTO_RPPS_2021_08_ENT_1.XML"), QStringLiteral("movparc_2021_08.xml"));
}

// With no agreements and no movements the builder still succeeds: it tells the user in a single
// dialog, logs nothing and writes a negative declaration. Month 08 is named as the 2nd four-month
// period.
TEST_F(Previdencia, MovimentoParcelamentosNegativeDeclaration)
{
    TdmMensais &dm = mensais(8);
    EXPECT_TRUE(MovParcRPPS(dm, QStringLiteral("08")));
    EXPECT_TRUE(log().isEmpty());
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas()[0].startsWith(QStringLiteral("Não foi definido movimento de Parcelamento para o 2º Quadrimestre.\r")));
    expectGolden(QStringLiteral("MOV_PARCELAMENTO_RPPS_2021_08_ENT_1.XML"), QStringLiteral("movparc_negativa_2021_08.xml"));
}

TEST_F(Previdencia, CadastroFundosGolden)
{
    // The change comes first by CODFI; inclusions still lead.
    fundo(1, 1, 901, "04/2021", "A", {{"FUNDOTIPO", "S"}, {"CNPJ", "760199"}, {"RENDAFIXA", 226},
                                      {"PRAZORESGATETIPO", "ANO"}, {"PRAZORESGATE", 1001}, {"OBSERVACAO", "ab"}});
    // Fund 2 keeps the default redemption term of 0 days without a complaint, while fund 1 is
    // logged for 1001 years, one above the limit of 1000. Fund 1's note "ab" has exactly 2
    // characters and is logged because more than 2 are required.
    fundo(2, 1, 902, "04/2021", "I", {{"RENDAFIXA", 227}, {"OBSERVACAO", "Aplicação inicial"}});
    // Fund 3 is scheduled for the next month and fund 4 belongs to entity 3. Neither has
    // custodian, broker, manager or administrator rows.
    fundo(3, 1, 903, "05/2021", "I", {});
    fundo(4, 3, 904, "04/2021", "I", {});
    partes(1, "01");
    partes(2, "02");
    TdmMensais &dm = mensais(4);
    // The two messages about fund 1 do not stop the document: the call returns true and the golden
    // file is compared.
    EXPECT_TRUE(FundoInvestCad(dm, QStringLiteral("04"), QStringLiteral("2021")));
    // The log shows the carriage return as a line break.
    EXPECT_EQ(log().join(QLatin1Char('\r')), (QStringList{
        QStringLiteral("Cadastro: O prazo de resgate foi definido em \"ANOS\". \rO Valor deve ser maior que 0 e menor ou "
                       "igual a 1000. Valor informado \"1001\"; Código Fundo: 901)"),
        QStringLiteral("Cadastro: Campo Observação deve ter mais de 2 caracteres (Código Fundo: 901)")}).join(QLatin1Char('\r')));
    expectGolden(QStringLiteral("FUNDO_INVESTIMENTO_CADASTRO_2021_04_ENT_1.XML"), QStringLiteral("cadfundo_2021_04.xml"));
}

TEST_F(Previdencia, CadastroFundosRefusedOrEmpty)
{
    TdmMensais &dm = mensais(4);
    QFile antigo(saida.path() + QStringLiteral("/FUNDO_INVESTIMENTO_CADASTRO_2021_04_ENT_1.XML"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    // This fund is neither of entity 1 nor scheduled for April, which shows that the check for a
    // classification runs over more than the rows the document would take.
    fundo(1, 3, 901, "01/2021", "I", {{"RENDAFIXA", QVariant()}});
    // An unclassified fund of any entity refuses the register: box, log line, the old file kept.
    EXPECT_FALSE(FundoInvestCad(dm, QStringLiteral("04"), QStringLiteral("2021")));
    EXPECT_EQ(log().size(), 1);
    EXPECT_EQ(caixas().size(), 1);
    EXPECT_TRUE(existe(QStringLiteral("FUNDO_INVESTIMENTO_CADASTRO_2021_04_ENT_1.XML")));

    // Once classified, the fund no longer blocks the register, but its sending month is still
    // 01/2021, so April has nothing to declare.
    db::Query(base.connection(), "UPDATE TABFUNDOINVEST SET RENDAFIXA = 202").exec();
    // Empties the log and the dialog history left by the refusal; otherwise the check for an empty
    // log below would see the old line.
    dm.limpaTela();
    DialogService::clearHistory();
    TdmMensais &dm2 = mensais(4);
    // Nothing scheduled: no file (the old one gone) and nothing logged.
    EXPECT_TRUE(FundoInvestCad(dm2, QStringLiteral("04"), QStringLiteral("2021")));
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    EXPECT_FALSE(existe(QStringLiteral("FUNDO_INVESTIMENTO_CADASTRO_2021_04_ENT_1.XML")));
}

TEST_F(Previdencia, MovimentoFundosGoldenWithGrouping)
{
    // The grouped mode has to be set before the module is opened. Funds 1, 2 and 3 belong to
    // entities 1, 2 and 3, so the counts below show which entities the group takes in.
    db::Query(base.connection(), "UPDATE CADCLI SET ADP_TIPOBALANC = 'G'").exec();
    fundo(1, 1, 901, "01/2021", "I", {{"RENDAFIXA", 211}});
    fundo(2, 2, 902, "01/2021", "I", {{"RENDAFIXA", 202}});
    fundo(3, 3, 903, "01/2021", "I", {{"RENDAFIXA", 202}});
    // Inserts a complete April position for a fund; `extra` replaces defaults in the same way as
    // in fundo(). The funds were sent in 01/2021, so the document goes by the month of the
    // movement and not by that of the register.
    const auto mov = [&](int codmov, int codfi, const QVariantMap &extra) {
        QVariantMap v{{"CODMOV", codmov}, {"CODFI", codfi}, {"MES", "04"}, {"PERCINVESTIDO", M("10.005")},
                      {"RESGATE", M("0")}, {"REINVESTIMENTO", M("100")}, {"RENDIMENTOPERIODO", M("-250.5")},
                      {"SALDO", M("150000")}, {"NUMERODOCUMENTOAPR", "APR 12/2021"}, {"VALUEATRISK", M("1.2")},
                      {"VOLATILIDADE", "0.35"}, {"FATORELEVANTE", "Nenhum"}, {"PROVISIONAMENTO", M("0")},
                      {"QTDCOTAS", M("1000.12345")}, {"VALORUNITCOTA", 1.234567}, {"QTDCOTISTAS", 55},
                      {"PATRIMONIOLIQUIDO", M("9999999.99")}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            v.insert(it.key(), it.value());
        base.insert("TABFUNDOINVESTMOV", v);
    };
    // The null replaces the default of 55 holders and yields the one expected log line, which
    // quotes the fund's number 901 and not its key 1.
    mov(1, 1, {{"QTDCOTISTAS", QVariant()}});
    mov(2, 2, {{"OBSERVACAO", "Posição de abril"}});
    mov(3, 3, {});
    TdmMensais &dm = mensais(4);
    EXPECT_TRUE(FundoInvestMov(dm, QStringLiteral("04")));
    EXPECT_EQ(log(), QStringList{QStringLiteral("Movimento: Campo \"Qtd. Cotistas\" deve ser informado (Código Fundo: 901)")});
    // The document bar counts the records read (the two of the grouped entities) and reaches them.
    EXPECT_EQ(dm.tela.Progresso.total(), 2);
    // The position with the missing field counts as done too: a logged record must still move the
    // bar, or it would stop at 1 of 2.
    EXPECT_EQ(dm.tela.Progresso.completo(), 2);
    expectGolden(QStringLiteral("FUNDO_INVESTIMENTO_MOVIMENTO_2021_04_ENT_1.XML"), QStringLiteral("movfundo_2021_04.xml"));
}

TEST_F(Previdencia, MovimentoFundosEmptyWritesDeclarationAndFails)
{
    TdmMensais &dm = mensais(4);
    // A month without positions still produces a document: the builder logs the absence, writes
    // the negative declaration and returns true. No dialog is checked here, unlike the agreements'
    // movement.
    EXPECT_TRUE(FundoInvestMov(dm, QStringLiteral("04")));
    EXPECT_EQ(log(), QStringList{QStringLiteral("Não foi informada nenhuma movimentação de Fundo de Investimento")});
    EXPECT_TRUE(arquivo(QStringLiteral("FUNDO_INVESTIMENTO_MOVIMENTO_2021_04_ENT_1.XML"))
                    .contains("<DeclaracaoNegativa>Nenhum dado a declarar</DeclaracaoNegativa>"));
}

// A query that failed is not a month without positions: no negative declaration is written.
TEST_F(Previdencia, MovimentoFundosFailedQueryWritesNoDeclaration)
{
    // The tables hold no positions here either, so the error alone separates this case from the
    // one above. Dropping a column makes the builder's query fail while the connection itself
    // keeps working.
    db::Query(base.connection(), "ALTER TABLE TABFUNDOINVEST DROP PRAZORESGATETIPO").exec();
    TdmMensais &dm = mensais(4);
    EXPECT_FALSE(FundoInvestMov(dm, QStringLiteral("04")));
    ASSERT_FALSE(log().isEmpty());
    // The prefix marks a failure, as opposed to the plain sentence logged for an empty month; the
    // text after it is left unchecked.
    EXPECT_TRUE(log()[0].startsWith(QStringLiteral("ERRO: "))) << log()[0].toStdString();
    EXPECT_FALSE(existe(QStringLiteral("FUNDO_INVESTIMENTO_MOVIMENTO_2021_04_ENT_1.XML")));
}

} // namespace

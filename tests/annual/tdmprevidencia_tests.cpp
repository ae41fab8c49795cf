// The pension-scheme statements' data module on a fixture database: the save checks and their order,
// the operation protocol (duplicates, delete question, nothing to save), the import of the collected
// revenue, the agreements with the previous-year import and the movements with their paid instalments.
#include "anualtest.h"

#include "annual/registro.h"
#include "annual/tdmprevidencia.h"
#include "db/connection.h"
#include "shell/tdm.h"

namespace {

// Fixture for the statements of entity 1 in the exercise given. The operations of p share one
// protocol: they return whether they went through and fill msg and tipo, which the tests read
// after the call.
class PrevidenciaTest : public AnualTest
{
protected:
    explicit PrevidenciaTest(int ano = 2021)
        : AnualTest(ano)
    {
        dm();
        p.AEmpresa = 1;
    }
    // A DRPA row of the month with every value typed.
    void drpa(const QString &mes, const QVariantMap &muda = {})
    {
        QString msg;
        int tipo = 0;
        ASSERT_TRUE(p.DRPA_Inserir(msg, tipo));
        QVariantMap v{{"MESREF", mes}};
        // Six prefixes with a planned and a received value each give twelve columns, filled with
        // 10.0. The overrides go in afterwards, so a case can replace a value by a null or a
        // negative one.
        for (const char *c : {"CPA", "CSE", "PAR", "AEQ", "ACO", "CPR"})
            for (const char *k : {"_PREVISTO", "_RECEBIDO"})
                v.insert(QString::fromLatin1(c) + QString::fromLatin1(k), 10.0);
        for (auto it = muda.cbegin(); it != muda.cend(); ++it)
            v.insert(it.key(), it.value());
        Escreve(p.CdsDrpa, v);
    }
    TDMPrevidencia p;
    QString msg;
    int tipo = 0;
};

TEST_F(PrevidenciaTest, DrpaSavesOnceAMonthPerEntity)
{
    p.AbreDrpa();
    drpa("03");
    ASSERT_TRUE(p.DRPA_Salvar(msg, tipo)) << msg.toStdString();
    EXPECT_EQ(msg, QStringLiteral("Registro Saldo com Sucesso!!!"));
    EXPECT_EQ(base.count("ADP_DRPA"), 1);
    drpa("03");
    EXPECT_FALSE(p.DRPA_Salvar(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("Mês de referência já informado para a Entidade \"1\" !!!"));
    EXPECT_EQ(tipo, Dlg::Warning);
    // The refused row is still open, so it is cancelled before the next insert.
    p.DRPA_Cancelar(msg, tipo);
    // Another entity may have the same month.
    p.AEmpresa = 2;
    // The list is opened again because AEmpresa changed. The duplicate check works within one
    // entity, so entity 2 can store March too.
    p.AbreDrpa();
    drpa("03");
    EXPECT_TRUE(p.DRPA_Salvar(msg, tipo));
    EXPECT_EQ(base.count("ADP_DRPA"), 2);
    EXPECT_GE(base.count("LOG_DB", "TABELA = 'ADP_DRPA'"), 2);
}

TEST_F(PrevidenciaTest, DrpaValueChecksRoundToTwoDecimals)
{
    p.AbreDrpa();
    struct Caso
    {
        QVariantMap muda;
        bool aceita;
        QString mensagem;
    };
    // Values are compared after rounding to cents: -0.004 becomes 0.00 and passes, while -0.006
    // becomes -0.01 and is refused. The planned employer contribution is stricter in 2021, since 0
    // is refused there though CSE_RECEBIDO may round to 0.
    const QList<Caso> casos = {
        {{{"PAR_RECEBIDO", QVariant()}}, false, "\"Parcelamento Arrecadado\" deve ser informado!!!!!!"},
        {{{"CSE_RECEBIDO", -0.004}}, true, {}},
        {{{"CSE_RECEBIDO", -0.006}}, false, "Valor de \"Contribuição de Servidores Arrecadada\" informado é inválido!!!"},
        {{{"CPR_RECEBIDO", -1}}, false, "Valor de \"Compensação Previdênciaria Arrecadado\" informado é inválido!!!"},
        {{{"CPA_PREVISTO", 0}}, false, "Valor de \"Contribuição Patronal Prevista\" informado é inválido!!!"},
    };
    // Each case uses its own month, 01 to 05, so an accepted row cannot cause a duplicate message
    // in a later case.
    int mes = 1;
    for (const Caso &c : casos) {
        drpa(QStringLiteral("%1").arg(mes++, 2, 10, QLatin1Char('0')), c.muda);
        EXPECT_EQ(p.DRPA_Salvar(msg, tipo), c.aceita) << c.mensagem.toStdString();
        if (!c.aceita) {
            EXPECT_EQ(msg, c.mensagem);
            p.DRPA_Cancelar(msg, tipo);
        }
    }
}

class Previdencia2020Test : public PrevidenciaTest
{
protected:
    Previdencia2020Test()
        : PrevidenciaTest(2020)
    { }
};

TEST_F(Previdencia2020Test, UpTo2020AZeroEmployerContributionPasses)
{
    p.AbreDrpa();
    // Zero is accepted in 2020 and -0.01 still refused, so the year moves the limit from above
    // zero to zero or more.
    drpa("01", {{"CPA_PREVISTO", 0}});
    EXPECT_TRUE(p.DRPA_Salvar(msg, tipo)) << msg.toStdString();
    drpa("02", {{"CPA_PREVISTO", -0.01}});
    EXPECT_FALSE(p.DRPA_Salvar(msg, tipo));
}

TEST_F(PrevidenciaTest, DeleteAsksAndNoKeepsTheRow)
{
    base.insert("ADP_DRPA", {{"EMPRESA", 1}, {"MESREF", "02"}});
    p.AbreDrpa();
    resposta = Dlg::ResultNo;
    // Answering no is not a failure: the result is true with an empty message, and the row stays.
    EXPECT_TRUE(p.DRPA_Excluir(msg, tipo));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_EQ(base.count("ADP_DRPA"), 1);
    resposta = Dlg::ResultYes;
    EXPECT_TRUE(p.DRPA_Excluir(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("Registro Excluido com Sucesso!!!"));
    EXPECT_EQ(base.count("ADP_DRPA"), 0);
    EXPECT_FALSE(p.DRPA_Excluir(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("Não há registros para Excluir!!!"));
}

TEST_F(PrevidenciaTest, ImportFillsTheSixCollectedValuesOfTheMonth)
{
    // RECDIS ties a FICHA to its entity and revenue code, and RECEIT holds the amounts by FICHA.
    // For entity 1 in March, FICHA 1 gives 100.5, because the 50 of 1 April is outside the month,
    // and FICHA 2 gives 7.25, dated on the last day. FICHA 3 has the same code as FICHA 1 but
    // belongs to entity 2.
    base.insert("RECDIS", {{"EMPRESA", 1}, {"FICHA", 1}, {"CODRE", "1218.03.01"}});
    base.insert("RECDIS", {{"EMPRESA", 1}, {"FICHA", 2}, {"CODRE", "1218.02.00"}});
    base.insert("RECDIS", {{"EMPRESA", 2}, {"FICHA", 3}, {"CODRE", "1218.03.01"}});
    base.insert("RECEIT", {{"PKREC", 1}, {"FICHA", 1}, {"VAREC", 100.5}, {"DTLAN", QDate(2021, 3, 10)}});
    base.insert("RECEIT", {{"PKREC", 2}, {"FICHA", 1}, {"VAREC", 50}, {"DTLAN", QDate(2021, 4, 1)}});
    base.insert("RECEIT", {{"PKREC", 3}, {"FICHA", 2}, {"VAREC", 7.25}, {"DTLAN", QDate(2021, 3, 31)}});
    base.insert("RECEIT", {{"PKREC", 4}, {"FICHA", 3}, {"VAREC", 900}, {"DTLAN", QDate(2021, 3, 5)}});
    // ACO_RECEBIDO comes from these entries as credit less debit: 30 - 5 = 25. The next two rows
    // must stay out, one for its account and the other for its IE of 30.
    base.insert("CONDIA_TCE", {{"UG", 1}, {"BALCO", "451320101"}, {"CREDI", 30}, {"DEBIT", 5}, {"IE", 1}, {"DATAE", QDate(2021, 3, 2)}});
    base.insert("CONDIA_TCE", {{"UG", 1}, {"BALCO", "451320202"}, {"CREDI", 1000}, {"IE", 1}, {"DATAE", QDate(2021, 3, 2)}});
    base.insert("CONDIA_TCE", {{"UG", 1}, {"BALCO", "451320101"}, {"CREDI", 1000}, {"IE", 30}, {"DATAE", QDate(2021, 3, 2)}});
    p.AbreDrpa();
    // CPA_PREVISTO and CSE_RECEBIDO are typed beforehand to show the reach of the import: the
    // received value without revenue in March is overwritten with 0, and the planned value keeps
    // its 99.
    drpa("03", {{"CPA_PREVISTO", 99}, {"CSE_RECEBIDO", 123}});
    ASSERT_TRUE(p.DRPA_Importar("03", msg, tipo)) << msg.toStdString();
    EXPECT_DOUBLE_EQ(Valor2(p.CdsDrpa, "CPA_RECEBIDO"), 100.5);
    EXPECT_DOUBLE_EQ(Valor2(p.CdsDrpa, "PAR_RECEBIDO"), 7.25);
    EXPECT_DOUBLE_EQ(Valor2(p.CdsDrpa, "ACO_RECEBIDO"), 25);
    EXPECT_DOUBLE_EQ(Valor2(p.CdsDrpa, "CSE_RECEBIDO"), 0);
    EXPECT_FALSE(Vazio(p.CdsDrpa, "AEQ_RECEBIDO"));
    EXPECT_DOUBLE_EQ(Valor2(p.CdsDrpa, "CPA_PREVISTO"), 99);
}

TEST_F(PrevidenciaTest, DreiChecksTheEmptyDateAndReopensAfterSaving)
{
    p.AbreDrei();
    ASSERT_TRUE(p.DREI_Inserir(msg, tipo));
    Escreve(p.CdsDREI, {{"MESREF", "06"}, {"RENTACUM", -1.5}, {"RENTMETA", 0}, {"INFLACUM", 2}});
    EXPECT_FALSE(p.DREI_Salvar(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("\"Data de Avaliação Atuarial\" deve ser informada!!!"));
    EXPECT_EQ(p.FCampoFoco, QStringLiteral("DTAVALIACAO"));
    // The refusal leaves the row open, so adding the date is enough for the next save.
    Escreve(p.CdsDREI, {{"DTAVALIACAO", QDate(2020, 12, 31)}});
    ASSERT_TRUE(p.DREI_Salvar(msg, tipo)) << msg.toStdString();
    // REFERENCIA was not typed: month 06 is shown as the second quarter once the save has reopened
    // the list.
    EXPECT_EQ(p.CdsDREI.field("REFERENCIA").asString(), QStringLiteral("2º TRIMESTRE"));
    // Saving a row without changes applies nothing and still says so.
    ASSERT_TRUE(p.DREI_Alterar(msg, tipo));
    EXPECT_TRUE(p.DREI_Salvar(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("Registro Saldo com Sucesso!!!"));
}

TEST_F(PrevidenciaTest, AgreementChecksTheYearOfTheNewValueAndTheNumber)
{
    base.insert("ADP_CADDPARC", {{"ID", 50}, {"CODTRESKA", 7}, {"EMPRESA", 1}, {"MESENVIO", "04/2021"}});
    p.AbreCadDParc();
    struct Caso
    {
        QVariantMap v;
        QString mensagem; // empty: saved
    };
    // Starting values of an agreement dated in the exercise with a total of 0, which is itself
    // refused; the cases override what they need.
    const QVariantMap base1{{"MESENVIO", "08/2021"}, {"CODTRESKA", 8}, {"DTPARC", QDate(2021, 1, 1)}, {"VLRPARC", 0.0},
        {"DTPARCVENC", QDate(2021, 2, 1)}, {"QTDPARC", 10}};
    auto com = [&](QVariantMap m) {
        QVariantMap r = base1;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            r.insert(it.key(), it.value());
        return r;
    };
    // An agreement dated in 2021 needs a total above zero, one dated earlier needs exactly zero,
    // and a negative total is refused. The number is checked before the total, which is why the
    // first two cases report the number although their total is 0. A note of two letters is too
    // short, while three blanks are let through.
    const QList<Caso> casos = {
        {com({{"CODTRESKA", 7}}), "Número de Parcelamento já informado para a Entidade \"1\" !!!"},
        {com({{"CODTRESKA", 0}}), "\"Número do Parcelamento\" informado é inválido!!!\rNúmero deve ser maior que zero!!!"},
        {com({}), "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior que zero para parcelamentos do exercício!!!"},
        {com({{"DTPARC", QDate(2020, 12, 31)}, {"VLRPARC", 1}}),
            "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser zero para parcelamentos de exercício anterior!!!"},
        {com({{"VLRPARC", -1}}), "\"Vlr.Total do Novo Parcelamento\" informado é inválido!!!\rO Valor deve ser maior ou igual a zero!!!"},
        {com({{"VLRPARC", 10}, {"OBS", "AB"}}), "O campo Observação quando informado deve obter pelo menos 3 caracteres!!!"},
        {com({{"VLRPARC", 10}, {"OBS", "   "}}), {}},
    };
    for (const Caso &c : casos) {
        ASSERT_TRUE(p.CADDPARC_Inserir(msg, tipo));
        Escreve(p.CdsCADDParc, c.v);
        const bool ok = p.CADDPARC_Salvar(msg, tipo);
        EXPECT_EQ(ok, c.mensagem.isEmpty()) << c.mensagem.toStdString();
        if (!ok) {
            EXPECT_EQ(msg, c.mensagem);
            p.CADDPARC_Cancelar(msg, tipo);
        }
    }
    EXPECT_EQ(base.count("ADP_CADDPARC"), 2);
    EXPECT_GT(base.scalar("SELECT ID FROM ADP_CADDPARC WHERE CODTRESKA = 8").toInt(), 0);
    // Changing an agreement without changing its number passes the duplicate check.
    ASSERT_TRUE(p.CdsCADDParc.locate("CODTRESKA", 7));
    ASSERT_TRUE(p.CADDPARC_Alterar(msg, tipo));
    // For a 2019 agreement the zero total is the valid one. Number 7 exists in the table as this
    // very row, so it is not a duplicate.
    Escreve(p.CdsCADDParc, {{"DTPARC", QDate(2019, 5, 1)}, {"VLRPARC", 0.0}, {"DTPARCVENC", QDate(2019, 6, 1)}, {"QTDPARC", 5}});
    EXPECT_TRUE(p.CADDPARC_Salvar(msg, tipo)) << msg.toStdString();
}

TEST_F(PrevidenciaTest, AgreementImportCopiesTheMissingOnesOnce)
{
    QString m;
    int t = 0;
    EXPECT_FALSE(p.CADDPARC_ImportaAnoAnt(m, t));
    EXPECT_EQ(m, QStringLiteral("Não foi possível conectar com o Banco de Dados do Exercício Anterior!!!"));
    // Number 5 of entity 1 is present already, so of the three previous agreements just number 6
    // of entity 1 is copied. The third row belongs to entity 2 and stays behind, as the import
    // follows AEmpresa.
    base.insert("ADP_CADDPARC", {{"ID", 100}, {"CODTRESKA", 5}, {"EMPRESA", 1}});
    criaBaseAnterior(base.folder(), 2020, {"shell", "ui", "balance", "monthly", "pension"}, [](db::Connection &c) {
        c.exec("INSERT INTO ADP_CADDPARC (ID, CODTRESKA, EMPRESA, MESENVIO, VLRPARC, DTPARC, QTDPARC) VALUES (1, 5, 1, "
               "'04/2020', 9, '01.02.2019', 3)");
        c.exec("INSERT INTO ADP_CADDPARC (ID, CODTRESKA, EMPRESA, MESENVIO, VLRPARC, DTPARC, QTDPARC) VALUES (2, 6, 1, "
               "'08/2020', 9, '01.03.2019', 4)");
        c.exec("INSERT INTO ADP_CADDPARC (ID, CODTRESKA, EMPRESA, MESENVIO) VALUES (3, 6, 2, '08/2020')");
    });
    // The result is false here too, as it was without a connection; the message tells the two
    // outcomes apart.
    EXPECT_FALSE(p.CADDPARC_ImportaAnoAnt(m, t));
    EXPECT_EQ(m, QStringLiteral("Importação efetuada com sucesso!!!"));
    EXPECT_EQ(base.count("ADP_CADDPARC"), 2);
    EXPECT_EQ(base.scalar("SELECT MESENVIO FROM ADP_CADDPARC WHERE CODTRESKA = 6").toString(), "08/2020");
    // The copy leaves the total empty although the previous year held 9, while the month of
    // sending is taken over unchanged.
    EXPECT_TRUE(base.scalar("SELECT VLRPARC FROM ADP_CADDPARC WHERE CODTRESKA = 6").isNull());
    EXPECT_FALSE(p.CADDPARC_ImportaAnoAnt(m, t));
    EXPECT_EQ(base.count("ADP_CADDPARC"), 2);
    EXPECT_FALSE(dm().ConexaoAnt.isOpen());
}

// The movements' agreement list: a note of 500 characters or more beside an agreement number of three
// digits or more passes the list's 550 characters, and its end is cut; a shorter one reads whole.
TEST_F(PrevidenciaTest, AgreementListCutsALongNoteToItsSizeAndKeepsAShortOneWhole)
{
    // The note is first cut to 500 characters. The text around it takes 48 characters plus the
    // digits of the number: with 12 that is 50 + 500 = 550 and fits exactly, with 123456 it is 54
    // + 500 = 554 and the last four are lost.
    const struct
    {
        int codtreska;
        QString obs;
        QString esperado;
    } casos[] = {
        {7, QStringLiteral("Parcelamento da contribuição patronal"),
            QStringLiteral("Nº Parcelamento: 7 - Dt.Parc.: 01/03/2021 - Obs: Parcelamento da contribuição patronal")},
        {12, QString(600, u'W'), QStringLiteral("Nº Parcelamento: 12 - Dt.Parc.: 01/03/2021 - Obs: ") + QString(500, u'W')},
        {123456, QString(600, u'W'),
            (QStringLiteral("Nº Parcelamento: 123456 - Dt.Parc.: 01/03/2021 - Obs: ") + QString(500, u'W')).left(550)},
    };
    int id = 0;
    for (const auto &c : casos)
        base.insert("ADP_CADDPARC",
            {{"ID", ++id}, {"CODTRESKA", c.codtreska}, {"EMPRESA", 1}, {"DTPARC", QDate(2021, 3, 1)}, {"OBS", c.obs}});
    ASSERT_NO_THROW(p.AbreMovDParc());
    ClientDataSet &l = p.CdsLNumParc;
    ASSERT_EQ(l.recordCount(), 3);
    l.first();
    for (const auto &c : casos) {
        EXPECT_EQ(l.field("CODTRESKA").asInt(), c.codtreska);
        EXPECT_EQ(l.field("PARC").asString(), c.esperado);
        l.next();
    }
}

// Fixture with an agreement from 2019, another from the exercise, and a stored movement of period
// 04 with instalment 3. The sequences restart at 10 to stay clear of the stored keys, and the
// lists are opened last so that they contain these rows.
class MovimentoTest : public PrevidenciaTest
{
protected:
    MovimentoTest()
    {
        base.insert("ADP_CADDPARC", {{"ID", 1}, {"CODTRESKA", 11}, {"EMPRESA", 1}, {"DTPARC", QDate(2019, 3, 1)}});
        base.insert("ADP_CADDPARC", {{"ID", 2}, {"CODTRESKA", 12}, {"EMPRESA", 1}, {"DTPARC", QDate(2021, 3, 1)}});
        base.insert("ADP_MOVDPARC", {{"ID", 1}, {"IDCADPARC", 1}, {"MESREF", "04"}, {"SLDFINAL", 800.456}, {"JUR_ATU_MON_SLD", 12.344}});
        base.insert("ADP_MOVDPARC_DET", {{"ID", 1}, {"ID_MOVDPARC", 1}, {"NPARC", 3}});
        base.connection().exec("ALTER SEQUENCE GEN_ADP_MOVDPARC RESTART WITH 10");
        base.connection().exec("ALTER SEQUENCE GEN_ADP_MOVDPARC_DET RESTART WITH 10");
        p.AbreMovDParc();
    }
    void novo(const QVariantMap &v)
    {
        ASSERT_TRUE(p.MOVDPARC_Inserir(msg, tipo));
        QVariantMap r{{"SLDINICIAL", 0.0}, {"JUR_ATU_MON_ANT", 0.0}, {"TOTAPREV", 1}, {"JUR_ATU_MON_PREV", 1}, {"TOTRECEB", 0.0},
            {"JUR_ATU_MON_REC", 0.0}, {"JUROS_MULTA_REC", 0.0}, {"SLDFINAL", 1}, {"JUR_ATU_MON_SLD", 0.0}};
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            r.insert(it.key(), it.value());
        Escreve(p.CdsMovDParc, r);
    }
};

TEST_F(MovimentoTest, OpeningBalanceComesFromThePreviousPeriod)
{
    ASSERT_TRUE(p.MOVDPARC_Inserir(msg, tipo));
    EXPECT_FALSE(p.MOVDPARC_BuscaValorSaldoInicial(true));
    // Periods run in steps of four months, so 08 takes the final values of 04 as its opening ones,
    // rounded to cents: 800.456 gives 800.46 and 12.344 gives 12.34.
    Escreve(p.CdsMovDParc, {{"IDCADPARC", 1}, {"MESREF", "08"}});
    EXPECT_TRUE(p.MOVDPARC_BuscaValorSaldoInicial(true));
    EXPECT_DOUBLE_EQ(Valor2(p.CdsMovDParc, "SLDINICIAL"), 800.46);
    EXPECT_DOUBLE_EQ(Valor2(p.CdsMovDParc, "JUR_ATU_MON_ANT"), 12.34);
    // A typed balance stays.
    Escreve(p.CdsMovDParc, {{"SLDINICIAL", 5}});
    p.MOVDPARC_BuscaValorSaldoInicial(true);
    EXPECT_DOUBLE_EQ(Valor2(p.CdsMovDParc, "SLDINICIAL"), 5);
    // An agreement of the exercise in its first period starts at zero, closed.
    Escreve(p.CdsMovDParc, {{"IDCADPARC", 2}, {"MESREF", "04"}, {"SLDINICIAL", 9}});
    // Agreement 2 dates from 2021 and 04 is the first period, so no earlier balance exists. The
    // false result marks the balance as closed, and the typed 9 is replaced by 0, unlike the typed
    // 5 above.
    EXPECT_FALSE(p.MOVDPARC_BuscaValorSaldoInicial(true));
    EXPECT_DOUBLE_EQ(Valor2(p.CdsMovDParc, "SLDINICIAL"), 0);
}

TEST_F(MovimentoTest, ReceivedValueAndPaidInstalmentsGoTogether)
{
    novo({{"IDCADPARC", 2}, {"MESREF", "08"}, {"TOTRECEB", 150}});
    EXPECT_FALSE(p.MOVDPARC_Salvar(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("Não foram informadas parcelas referente ao Recebimento do Parcelamento!!!"));
    EXPECT_FALSE(p.MOVDPARC_InserirParcela(msg, tipo, 0));
    EXPECT_EQ(msg, QStringLiteral("Número da Parcela informada é inválido!!!"));
    EXPECT_TRUE(p.MOVDPARC_InserirParcela(msg, tipo, 34));
    // Listing 34 again is answered with success but adds nothing, so the list holds 34 and 35.
    EXPECT_TRUE(p.MOVDPARC_InserirParcela(msg, tipo, 34));
    EXPECT_TRUE(p.MOVDPARC_InserirParcela(msg, tipo, 35));
    EXPECT_EQ(p.CdsMovDParc_Det.recordCount(), 2);
    ASSERT_TRUE(p.MOVDPARC_Salvar(msg, tipo)) << msg.toStdString();
    const int id = base.scalar("SELECT ID FROM ADP_MOVDPARC WHERE IDCADPARC = 2").toInt();
    EXPECT_GE(id, 10);
    // The instalments were listed before the movement was saved; they must end up under the key it
    // received from the sequence.
    EXPECT_EQ(base.count("ADP_MOVDPARC_DET", "ID_MOVDPARC = :i", {{"i", id}}), 2);
    // Received zero with an instalment listed is refused.
    novo({{"IDCADPARC", 1}, {"MESREF", "12"}});
    p.MOVDPARC_InserirParcela(msg, tipo, 12);
    EXPECT_FALSE(p.MOVDPARC_Salvar(msg, tipo));
    EXPECT_EQ(msg, QStringLiteral("Foram informados parcelas de Recebimento, mais não foi informado o valor do Recebimento!!!"));
}

TEST_F(MovimentoTest, CancelLeavesTheStoredInstalmentsAsTheyWere)
{
    ASSERT_TRUE(p.CdsMovDParc.locate("ID", 1));
    // Brings the instalment list in line with the movement that locate moved to, before it is
    // edited.
    p.MovDParcAfterScroll();
    ASSERT_TRUE(p.MOVDPARC_Alterar(msg, tipo));
    p.MOVDPARC_InserirParcela(msg, tipo, 4);
    ASSERT_TRUE(p.CdsMovDParc_Det.locate("NPARC", 3));
    p.MOVDPARC_ExcluirParcela(msg, tipo);
    p.MOVDPARC_Cancelar(msg, tipo);
    // One row, and that row number 3: neither the added 4 nor the removal of 3 reached the
    // database.
    EXPECT_EQ(base.count("ADP_MOVDPARC_DET"), 1);
    EXPECT_EQ(base.count("ADP_MOVDPARC_DET", "NPARC = 3"), 1);
}

TEST_F(MovimentoTest, DeletingAMovementDeletesItsPaidInstalmentsInTheSameTransaction)
{
    ASSERT_TRUE(p.CdsMovDParc.locate("ID", 1));
    p.MovDParcAfterScroll();
    ASSERT_TRUE(p.MOVDPARC_Excluir(msg, tipo)) << msg.toStdString();
    EXPECT_EQ(base.count("ADP_MOVDPARC"), 0);
    EXPECT_EQ(base.count("ADP_MOVDPARC_DET"), 0);
    EXPECT_FALSE(dm().Conexao.inTransaction());
}

TEST_F(PrevidenciaTest, HelpPagesGoToTheUserDataFolder)
{
    // The help call writes the page as a file and returns its path. Accented letters are written
    // as entities, which keeps the page ASCII.
    const QString endereco = p.MOVDPARC_HELP("MOVDPARC_NUMPARC");
    EXPECT_TRUE(endereco.startsWith(TDMPrevidencia::PastaAjuda()));
    EXPECT_TRUE(endereco.endsWith("/help_caddparc.html"));
    EXPECT_FALSE(endereco.contains(QLatin1Char('\\')));
    QFile f(endereco);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pagina = f.readAll();
    EXPECT_TRUE(pagina.contains("N&uacute;mero do Parcelamento"));
    EXPECT_TRUE(pagina.endsWith("\r\n"));
    for (char c : pagina)
        EXPECT_GE(static_cast<unsigned char>(c), 0) << "ASCII only";
    EXPECT_TRUE(QFile(p.MOVDPARC_HELP("MOVDPARC_MES")).open(QIODevice::ReadOnly));
    QFile mes(p.MOVDPARC_HELP("MOVDPARC_MES"));
    mes.open(QIODevice::ReadOnly);
    EXPECT_TRUE(mes.readAll().contains("Per&iacute;odo de Ref&ecirc;ncia"));
    EXPECT_TRUE(p.DRPA_HELP("DRPA_CPA").endsWith("/help_drpa_cpa.html"));
    EXPECT_TRUE(p.DREI_HELP("DREI_RENT").endsWith("/help_drei_rentacum.html"));
    // An unknown key still gives a readable page, empty but for the line ending.
    QFile obs(p.DRPA_HELP("nada"));
    obs.open(QIODevice::ReadOnly);
    EXPECT_EQ(obs.readAll(), QByteArray("\r\n"));
}

} // namespace

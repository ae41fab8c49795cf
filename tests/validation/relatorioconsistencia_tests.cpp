// The consistency report on a fixture with known errors lists exactly those errors; the repair of
// carried-over extra-budget commitments moves them and marks the entity, or undoes everything.
#include "verificacoestest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

const QString CR = QString(QChar(13));
const QStringList esquemas = { u("shell"), u("ui"), u("validation"), u("validation_relatorios") };

// The defaults describe an allocation that causes no report line: a balance of 100 and no
// extra-budget record. A test then spells out only what it wants wrong or linked.
void ficha(fixture::Database &b, int ficha, const char *extra, double satua = 100, const char *balco = "3319",
    QVariant fichaExtra = {})
{
    b.insert(u("DESDIS"), { { u("EMPRESA"), 1 }, { u("FICHA"), ficha }, { u("SATUA"), satua }, { u("EXTRA"), u(extra) },
                              { u("BALCO"), u(balco) }, { u("FICHA_EXTRA"), fichaExtra } });
}

// The optional pkempe is the PKEMP that the commitment had in the previous year's base; left out,
// it is stored as null and the commitment counts as new this year.
void empenho(fixture::Database &b, int pkemp, int nempg, const char *tpem, const QDate &data, double vadem, double vapag,
    double anula, int fichaNum, QVariant pkempe = {})
{
    b.insert(u("DESPES"), { { u("PKEMP"), pkemp }, { u("NEMPG"), nempg }, { u("TPEM"), u(tpem) }, { u("DATAE"), data },
                              { u("VADEM"), vadem }, { u("VAPAG"), vapag }, { u("ANULA"), anula }, { u("FICHA"), fichaNum },
                              { u("PKEMPE"), pkempe } });
}

TEST(RelatorioConsistencia, AConsistentBaseYieldsNothing)
{
    BasesVerificacao b(esquemas);
    // CORR_EXTRA "C" says the repair of the extra-budget commitments is done. Without it the
    // checker would go on to the repair, which needs last year's base, and there is none here.
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("SP") }, { u("CGC"), u("1") }, { u("CORR_EXTRA"), u("C") } });
    ficha(b.base, 1, "N");
    empenho(b.base, 1, 1, "OR", QDate(2022, 3, 1), 100, 50, 0, 1);
    auto c = b.cria();
    EXPECT_EQ(c->VERIFICACOES_COM_ERRO(), QStringList());
}

TEST(RelatorioConsistencia, ListsExactlyTheErrorsOfTheBase)
{
    BasesVerificacao b(esquemas);
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("SP") }, { u("CGC"), u("1") },
                                   { u("CORR_EXTRA"), u("C") }, { u("PCASP"), u("S") } });
    // Only the balance of allocation 1 is wrong. The commitments hang on allocation 2, whose
    // balance is good, so this one brings a single line; -0.5 is printed as "-,500".
    ficha(b.base, 1, "N", -0.5);
    ficha(b.base, 2, "N");
    // This row is reported in two sections, total and processed, with 100 - 150 = -50,00 to pay in
    // both.
    empenho(b.base, 1, 12, "OR", QDate(2022, 3, 1), 100, 150, 0, 2); // paid above committed
    // This one also appears twice: for its amounts, and again because its type is extra while its
    // allocation has EXTRA "N".
    empenho(b.base, 2, 13, "EX", QDate(2022, 2, 1), 10, 0, -5, 2); // extra type, liquidated 15 of 10
    empenho(b.base, 3, 14, "OR", QDate(2021, 12, 31), 20, 0, 0, 2); // dated in the previous year
    b.base.insert(u("RECEIT"), { { u("NLANC"), 7 }, { u("FICHA"), 3 }, { u("DTLAN"), QDate(2023, 1, 2) } });
    // A receipt inside the exercise, there to show that it is left out while number 7 is listed.
    b.base.insert(u("RECEIT"), { { u("NLANC"), 8 }, { u("FICHA"), 3 }, { u("DTLAN"), QDate(2022, 1, 2) } });
    // No SUBORD row belongs to order 1, so it is reported, under its ORDPGSEQ 5. Order 2 has such
    // a row and must stay out.
    b.base.insert(u("ORDPAG"), { { u("ORDPG"), 1 }, { u("ORDPGSEQ"), 5 }, { u("COMP"), u("S") }, { u("EMPRESA"), 1 } });
    b.base.insert(u("ORDPAG"), { { u("ORDPG"), 2 }, { u("ORDPGSEQ"), 6 }, { u("COMP"), u("S") }, { u("EMPRESA"), 1 } });
    b.base.insert(u("SUBORD"), { { u("ORDPG"), 2 } });
    b.base.insert(u("RECTAB"), { { u("CODRE"), u("1112") }, { u("NOMRE"), u("IPTU") } });
    // The same allocation and revenue code have "S" here and "N" in RECORC, and that difference
    // alone produces the last line of the report.
    b.base.insert(u("RECDIS"), { { u("EMPRESA"), 1 }, { u("FICHA"), 3 }, { u("CODRE"), u("1112") }, { u("CONTR_VARIACAO"), u("S") } });
    b.base.insert(u("RECORC"), { { u("FICHA"), 3 }, { u("CODRE"), u("1112") }, { u("CONTR_VARIACAO"), u("N") } });
    auto c = b.cria();

    // The order of the sections and the empty strings between them are part of what is checked. An
    // item may hold several lines of text: the one for commitment 13 carries its carriage returns
    // inside it. That item pads the number to 000013, while the later ones print 13.
    const QStringList esperado = {
        u("  ********************    URGENTE ***************************"),
        u("  As seguintes fichas de despesa estão com SALDOS DE DOTAÇÃO NEGATIVOS!!!"),
        u("  Providencie a correção da dotação através de decretos de suplementação ou com anulação de empenhos!!!"),
        u("  Esse erro só ocorre em casos que o banco de dados esta com problemas estruturais e com triggers de verificação de saldos desligadas ou com mal funcionamento!!!"),
        u("  O banco deve ser enviado ao suporte técnico ou Representação para correção e inspeção para verificar possível correção do problema!!!"),
        u("  Após corrigir os saldos o script 8943 deve ser executado novamente até que o banco possa ser enviado para correção !!!"),
        u("  ********************    URGENTE ***************************"),
        u("Ficha n.º 1 --- Entidade: 1 --SALDO DE DOTAÇÃO -,500"),
        u("Inconsistência encontrada com o valor a pagar dos seguintes empenhos! Tire a situação do empenho e verifique a possível solução!"),
        u("EMPENHO:12 A PAGAR:-50,00 A PAGAR PROCESSADO:-50,00 A PAGAR NÃO PROCESSADO: 0,00"),
        u("Inconsistência encontrada com o valor a pagar processado dos seguintes empenhos! Tire a situação do empenho e verifique a possível solução!"),
        u("ENTIDADE:1->   EMPENHO:12     VALOR A PAGAR PROCESSADO ESTÁ NEGATIVO:-50,00"),
        u("Inconsistência encontrada com o valor Liquidado maior que o empenhado dos seguintes empenhos! Tire a situação do empenho e verifique a possível solução!"),
        u("ENTIDADE:1->   EMPENHO:000013/EX") + CR + u("     EMPENHADO:10,00") + CR + u("     LIQUIDADO:15,00") + CR + CR,
        u("Receita Numero 7 no dia 02/01/2023! Não podem haver receitas efetuadas fora do exercício! Altere a data ou zere a receita!"),
        QString(),
        u("ERRO:EXISTEM EMPENHOS COM DATA FORA DO EXERCÍCIO!"),
        u("SOLUÇÃO: Altere a data dos empenhos abaixo para o data correta ou zere o valor do empenho!"),
        u("Empenho Numero 14-OR no valor de 20,00 !"),
        QString(),
        QString(), QString(), QString(),
        u("Os seguintes empenhos estão classificadas com fichas Orçamentárias e com o Tipo do Empenho Extra-Orçamentário!!! "),
        u("Entre na tela de empenho e efetue a alteração ou reincorpore!!! "),
        u("Empenho n.º 13 - Entidade: 1"),
        u("As seguintes Ordens de Pagamento estão pagas e não constam os empenhos!!! "),
        u("Entre na Ordem de Pagamento (tecla F10) e efetue a correção!!! "),
        u("Ordem de Pagamento n.º 5 - Entidade: 1"),
        u("As seguintes Fichas de Receita estão com o Controle de Variação divergente do Orçamento com o Contas!!! "),
        u("Ficha n.º 3-1112 --- Entidade: 1"),
    };
    const QStringList linhas = c->VERIFICACOES_COM_ERRO();
    // A wrong size does not stop the test. The loop then runs to the shorter length, so the first
    // differing line is named without reading past the end of either list.
    EXPECT_EQ(linhas.size(), esperado.size());
    for (qsizetype i = 0; i < std::min(linhas.size(), esperado.size()); ++i)
        EXPECT_EQ(linhas[i], esperado[i]) << "line " << i;
}

TEST(RelatorioConsistencia, RoraimaListsTheFieldsThatDifferBetweenModules)
{
    BasesVerificacao b(esquemas);
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("RR") }, { u("CGC"), u("1") }, { u("CORR_EXTRA"), u("V") } });
    // Allocation 4 differs from DESORC only in VINCODIGO, 001 against 002. FONGRUPO is equal in
    // both tables and must not be named.
    b.base.insert(u("DESDIS"), { { u("EMPRESA"), 1 }, { u("FICHA"), 4 }, { u("EXTRA"), u("N") }, { u("SATUA"), 1 },
                                   { u("VINCODIGO"), u("001") }, { u("FONGRUPO"), u("01") } });
    b.base.insert(u("DESORC"), { { u("FICHA"), 4 }, { u("VINCODIGO"), u("002") }, { u("FONGRUPO"), u("01") } });
    // Two fields differ and one is equal, so the report must name two, in one line. Columns left
    // null in both tables are not reported as differences.
    b.base.insert(u("DESDIS"), { { u("EMPRESA"), 1 }, { u("FICHA"), 5 }, { u("EXTRA"), u("N") }, { u("SATUA"), 1 },
                                   { u("FONINDUSO"), 1 }, { u("FONCODIGO"), u("10") }, { u("VINGRUPO"), u("100") } });
    b.base.insert(u("DESORC"), { { u("FICHA"), 5 }, { u("FONINDUSO"), 2 }, { u("FONCODIGO"), u("11") }, { u("VINGRUPO"), u("100") } });
    b.base.insert(u("RECDIS"), { { u("EMPRESA"), 1 }, { u("FICHA"), 6 }, { u("FONRO"), 1 } });
    b.base.insert(u("RECORC"), { { u("FICHA"), 6 }, { u("FONRO"), 2 } });
    auto c = b.cria();
    EXPECT_EQ(c->VERIFICACOES_COM_ERRO(),
        QStringList({ u("As seguintes Fichas da Despesa estão com informações divergentes no módulo contas e no módulo orçamento:"),
            u("Ficha 4: \"Código\" do Código de Aplicação."),
            u("Ficha 5: \"Identificador de Uso\" da Fonte de Recurso (IDUSO), \"Código\" da Fonte de Recurso."),
            QString(),
            u("As seguintes Fichas da Receita estão com informações divergentes no módulo contas e no módulo orçamento:"),
            u("Ficha 6: \"Detalhamento\" da Fonte de Recurso (FONRO).") }));
}

TEST(RelatorioConsistencia, SaoPauloIn2020ListsCommitmentsOfWithdrawnClassifications)
{
    // The same data runs in both exercises, on a new base each time; the withdrawn classification
    // must be reported in 2020 and ignored in 2021.
    for (const char *ano : { "2020", "2021" }) {
        BasesVerificacao b(esquemas);
        b.base.insert(u("CADCLI"), { { u("MEXER"), u(ano) }, { u("EST"), u("SP") }, { u("CGC"), u("1") }, { u("CORR_EXTRA"), u("C") } });
        ficha(b.base, 2, "N");
        // The date is built from the exercise of the pass, so that the check for dates outside the
        // exercise stays silent in both.
        b.base.insert(u("DESPES"), { { u("PKEMP"), 1 }, { u("NEMPG"), 31 }, { u("TPEM"), u("OR") },
                                       { u("DATAE"), QDate(QString::fromLatin1(ano).toInt(), 3, 1) }, { u("VADEM"), 10 },
                                       { u("VAPAG"), 0 }, { u("ANULA"), 0 }, { u("FICHA"), 2 }, { u("CATEGORIA"), u("3") },
                                       { u("GRUPO"), u("3") }, { u("MODALIDADE"), u("90") }, { u("ELEMENTO"), u("30") },
                                       { u("DESDOBRO"), u("99") }, { u("CATEC"), u("33903099") } });
        // The row matches the commitment in its five parts, and EXCLUIDO "S" marks it as
        // withdrawn. Put together, 3, 3, 90, 30 and 99 are the 33903099 printed from CATEC.
        b.base.insert(u("TABCATEC"), { { u("CATEGORIA"), u("3") }, { u("GRUPO"), u("3") }, { u("MODALIDADE"), u("90") },
                                         { u("ELEMENTO"), u("30") }, { u("DESDOBRO"), u("99") }, { u("EXCLUIDO"), u("S") } });
        const QStringList esperado = QString::fromLatin1(ano) == u("2020")
            ? QStringList({ u("Os Empenhos abaixo estão com Categoria Econômica inválida para o TRESKA!!! "),
                  u("Empenho n.º 31- Ficha: 2 --- Categoria: 33903099") })
            : QStringList();
        EXPECT_EQ(b.cria()->VERIFICACOES_COM_ERRO(), esperado) << ano;
    }
}

TEST(RelatorioConsistencia, PreviousYearPathReplacesTheYearOnlyAsANumberOfItsOwn)
{
    // Letters may touch the year, so PLAV2021 becomes PLAV2020, but digits may not: in the next
    // case the folder 20210 stays as it is while the file name changes.
    EXPECT_EQ(CaminhoExercicioAnterior(u("D:\\2021\\PLAV2021.FDB"), u("2021")), u("D:\\2020\\PLAV2020.FDB"));
    EXPECT_EQ(CaminhoExercicioAnterior(u("srv:/dados/20210/PLAV2021.FDB"), u("2021")), u("srv:/dados/20210/PLAV2020.FDB"));
    // There is nothing to replace without a year, and this raises instead of returning the path of
    // the current base.
    EXPECT_THROW(CaminhoExercicioAnterior(u("PLAV.FDB"), u("")), std::invalid_argument);
}

// Two exercises in folders named by year, as the suite keeps them.
class ReparoExtras : public ::testing::Test
{
protected:
    // Builds the chain the repair has to follow. The checker finds last year's base by its path,
    // so both bases need names that differ only in the year: /2022/PLAV2022.FDB leads to
    // /2021/PLAV2021.FDB.
    ReparoExtras()
        : atual(esquemas)
        , anterior(esquemas)
    {
        QDir(pasta.path()).mkpath(u("2022"));
        QDir(pasta.path()).mkpath(u("2021"));
        for (const QString &p : { pasta.path(), pasta.path() + u("/2022"), pasta.path() + u("/2021") })
            fixture::openToServer(p);
        caminhoAtual = pasta.path() + u("/2022/PLAV2022.FDB");
        // A link, not a copy: what a test writes through atual or anterior is what the checker
        // finds under the path with the year.
        QFile::link(atual.path(), caminhoAtual);
        QFile::link(anterior.path(), pasta.path() + u("/2021/PLAV2021.FDB"));

        // CORR_EXTRA is left null, which means the repair is still to be done.
        atual.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("SP") }, { u("CGC"), u("1") } });
        // Last year: commitment 500 open on extra-budget allocation 9001 of record 70.
        ficha(anterior, 9001, "S", 0, "21881", 70);
        anterior.insert(u("EXTRA"), { { u("EXTRA"), 70 }, { u("EMPRESA"), 1 } });
        // Of 100 committed 40 were paid, so 60 stay open, the amount carried into commitment 20 of
        // this year.
        empenho(anterior, 500, 1, "EX", QDate(2021, 5, 1), 100, 40, 0, 9001);
        empenho(anterior, 501, 2, "EX", QDate(2021, 5, 1), 100, 100, 0, 9001); // settled: not carried
        // This year: record 80 continues 70; its allocation is 9005.
        atual.insert(u("EXTRA"), { { u("EXTRA"), 80 }, { u("EXTRA_ANT"), 70 }, { u("EMPRESA"), 1 } });
        ficha(atual, 9005, "S", 0, "21881", 80);
        // Last year's number exists this year too, with no record behind it. The carried
        // commitments start out on it, and that is the error to repair.
        ficha(atual, 9001, "S", 0, "21881");
        // Commitment 20 leads by PKEMPE to 500, from there by allocation 9001 to record 70, by
        // EXTRA_ANT to record 80 and so to allocation 9005, where it belongs.
        empenho(atual, 20, 1, "EX", QDate(2022, 1, 2), 60, 0, 0, 9001, 500);
        // Comes from 501, which was settled, so the repair must leave it on 9001.
        empenho(atual, 21, 2, "EX", QDate(2022, 1, 2), 60, 0, 0, 9001, 501);
    }
    // Gives the checker the linked path, since the year in it is what leads to last year's base;
    // the path of atual itself is the fixture's own. The login travels apart from that text.
    std::unique_ptr<TVerificacoesCadastro> cria()
    {
        LoginBanco login;
        login.usuario = QLatin1String(fixture::Database::User);
        login.senha = fixture::testPassword();
        return std::make_unique<TVerificacoesCadastro>(nullptr, QString(), fixture::connectionText(caminhoAtual), atual.connectionText(), false, -1, login);
    }
    // Declared before the two bases, so the folder is removed after they are gone.
    QTemporaryDir pasta;
    fixture::Database atual;
    fixture::Database anterior;
    QString caminhoAtual;
};

TEST_F(ReparoExtras, CarriedOverCommitmentsMoveToTheContinuingAllocationAndTheEntityIsMarked)
{
    auto c = cria();
    // A repair that succeeds adds no line to the report; its effect shows in the tables.
    EXPECT_EQ(c->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_EQ(atual.scalar(u("select ficha from despes where pkemp = 20")).toInt(), 9005);
    EXPECT_EQ(atual.scalar(u("select ficha from despes where pkemp = 21")).toInt(), 9001);
    EXPECT_EQ(atual.scalar(u("select corr_extra from cadcli")).toString(), u("C"));
    // A checker made afterwards skips the repair.
    atual.connection().exec(u("update despes set ficha = 9001 where pkemp = 20"));
    // Commitment 20 was put back by hand, and staying on 9001 shows that the marker "C" keeps the
    // repair from running again.
    cria()->VERIFICACOES_COM_ERRO();
    EXPECT_EQ(atual.scalar(u("select ficha from despes where pkemp = 20")).toInt(), 9001);
}

TEST_F(ReparoExtras, ACorrectionThatCannotBeAppliedUndoesAllAndLeavesTheRepairToBeRetried)
{
    // Still open in full, so commitment 22 of this year is due to move to 9005 along with 20.
    empenho(anterior, 502, 3, "EX", QDate(2021, 5, 1), 100, 0, 0, 9001);
    empenho(atual, 22, 3, "EX", QDate(2022, 1, 2), 60, 0, 0, 9001, 502);
    // The suite refuses the move of commitment 22 (say, a trigger of its own).
    atual.connection().exec(u("ALTER TABLE DESPES ADD CONSTRAINT DESPES_SEM_22 CHECK (PKEMP <> 22 OR FICHA <> 9005)"));
    auto c = cria();
    // The refused update does not reach the caller as an exception; it becomes one line of the
    // report.
    EXPECT_EQ(c->VERIFICACOES_COM_ERRO(), QStringList({ u("*** ERRO ao efetuar a conferência dos empenhos extras ***") }));
    // Commitment 20 could have been moved by itself. Finding it on 9001 shows that the moves stand
    // or fall together.
    EXPECT_EQ(atual.scalar(u("select ficha from despes where pkemp = 20")).toInt(), 9001);
    EXPECT_EQ(atual.scalar(u("select ficha from despes where pkemp = 22")).toInt(), 9001);
    // The marker stays null and not "C", so a later checker tries the repair again.
    EXPECT_TRUE(atual.scalar(u("select corr_extra from cadcli")).isNull());
    EXPECT_EQ(atual.count(u("DESPES"), u("FICHA = 9005")), 0);
}

TEST_F(ReparoExtras, NothingToCorrectClearsTheMarker)
{
    // Without PKEMPE no commitment leads back to last year, so the repair has nothing to move.
    atual.connection().exec(u("update despes set pkempe = null"));
    auto c = cria();
    EXPECT_EQ(c->VERIFICACOES_COM_ERRO(), QStringList());
    // Having nothing to correct is not recorded as "C"; the marker is null afterwards.
    EXPECT_TRUE(atual.scalar(u("select corr_extra from cadcli")).isNull());
}

TEST_F(ReparoExtras, AMissingPreviousYearBaseSkipsTheRepair)
{
    // Removes the link alone; the base file behind it stays with the fixture.
    QFile::remove(pasta.path() + u("/2021/PLAV2021.FDB"));
    // A value other than "C" does not skip the repair, and starting from "X" lets the null below
    // prove that the marker was cleared.
    atual.connection().exec(u("update cadcli set corr_extra = 'X'"));
    auto c = cria();
    EXPECT_EQ(c->VERIFICACOES_COM_ERRO(), QStringList());
    EXPECT_TRUE(atual.scalar(u("select corr_extra from cadcli")).isNull());
    EXPECT_EQ(atual.scalar(u("select ficha from despes where pkemp = 20")).toInt(), 9001);
}

TEST_F(ReparoExtras, Year2011SkipsTheRepair)
{
    atual.connection().exec(u("update cadcli set mexer = '2011', corr_extra = 'X'"));
    auto c = cria();
    // The result is not compared, because the commitments dated 2022 now lie outside the exercise
    // and bring lines of their own.
    c->VERIFICACOES_COM_ERRO();
    // The "X" survives, unlike with a missing base: in 2011 the marker is not touched at all.
    EXPECT_EQ(atual.scalar(u("select corr_extra from cadcli")).toString(), u("X"));
}

} // namespace

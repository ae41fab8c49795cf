// The accounting registers: golden files of the normal month, the re-send file and the joint package
// with staged rows; the empty month, the supplier clean-up, the number-and-year rule and the
// procurement codes.
#include "contabeistest.h"

#include "monthly/generator/cadastroscontabeis.h"
#include "monthly/generator/construtoresmensais.h"

#include "db/error.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "support/cortaconexao.h"
#include "support/cortenaverificacao.h"

#include <QDir>
#include <QTreeWidget>

namespace {

// Shared set-up for the register tests. It answers the two callbacks the builder consults and
// holds the May data that several tests start from, while data each test needs beyond that is
// inserted in its own body.
class CadastrosContabeisTest : public ContabeisTest
{
protected:
    CadastrosContabeisTest()
    {
        // The callbacks sit in one object reached through instancia(), so they have to be set
        // before any generation. Refusing group 999 alone is what yields the first expected line
        // of the normal month.
        auto &c = ConstrutoresMensais::instancia();
        c.VerificaGrupoVinculo = [](const QString &grupo) { return grupo != "999"; };
        c.ValidaAplicacao = [](const QString &, const QString &) { return true; };
    }
    ~CadastrosContabeisTest() override
    {
        // That object outlives the fixture. Left in place, the callbacks would answer for later
        // tests, and one of them captures `this`, which would by then point at a destroyed
        // fixture.
        auto &c = ConstrutoresMensais::instancia();
        c.VerificaGrupoVinculo = nullptr;
        c.ValidaAplicacao = nullptr;
    }

    // The registers first used in May 2024 by entity 1, with the faults the file must report.
    void registrosDeMaio()
    {
        // The two dates fall on either side of the first-use rule for a May run: a register whose
        // earliest journal row is in May is new, one with an April row is not.
        const QDate maio(2024, 5, 10);
        const QDate abril(2024, 4, 10);
        base.insert("VINCODIGO",
            { { "VINGRUPO", "001" }, { "VINCODIGO", "002" }, { "DETALHA_TRESKA", "0001" },
                { "VINCODIGONOME", "Geral do Tesouro" } });
        base.insert("VINCODIGO",
            { { "VINGRUPO", "265" }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0001" },
                { "VINCODIGONOME", "FUNDEB 70% Magistério" } });
        // "Abc" has three characters where five are the minimum. The expected line names it
        // 230-0002, so the number shown there is DETALHA_TRESKA and not the VINCODIGO 002.
        base.insert("VINCODIGO",
            { { "VINGRUPO", "230" }, { "VINCODIGO", "002" }, { "DETALHA_TRESKA", "0002" },
                { "VINCODIGONOME", "Abc" } });
        base.insert("VINCODIGO",
            { { "VINGRUPO", "220" }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0003" },
                { "VINCODIGONOME", "Saúde em abril" } });
        // This group has a sound name and a May row like the others; only the callback set in the
        // constructor turns it down.
        base.insert("VINCODIGO",
            { { "VINGRUPO", "999" }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0001" },
                { "VINCODIGONOME", "Grupo inválido" } });
        // Each text is group and code, split at the slash, because a journal row needs both
        // columns to point at an application code.
        for (const char *g : { "001/002", "265/001", "230/002", "220/001", "999/001" }) {
            const QStringList p = QString::fromLatin1(g).split('/');
            lanca(maio, { { "VINGRUPO", p[0] }, { "VINCODIGO", p[1] } });
        }
        // Group 220 already has its May row from the loop. This earlier one makes April its first
        // use, so May is no longer its month.
        lanca(abril, { { "VINGRUPO", "220" }, { "VINCODIGO", "001" } });

        // Bank 001 is the one bank registered here. The accounts below that carry 999 or no bank
        // at all are therefore the ones reported as having an invalid bank.
        base.insert("BANCOS", { { "BANCO", "001" }, { "NOME", "Banco do Brasil" } });
        base.insert("AGENCIA", { { "AGENCIA", "01234" }, { "NOMEAGENCIA", "Agência Centro" } });
        base.insert("AGENCIA", { { "AGENCIA", "123456" }, { "NOMEAGENCIA", "Agência Vila" } });
        // Once split into number and check digit, this account is 1234 with digit 5, and so is the
        // next one, 12345. The two collide and the second expected fault, the duplicate, comes
        // from the pair, so neither text may be changed alone.
        base.insert("DESCON",
            { { "EMPRESA", 1 }, { "CONTA", "1234-5" }, { "BANCO", "001" }, { "AGENCIA", "01234" },
                { "RECUR", "Movimento Geral" }, { "BALCO", "31140100" } });
        base.insert("DESCON",
            { { "EMPRESA", 1 }, { "CONTA", "12345" }, { "BANCO", "999" }, { "AGENCIA", "123456" },
                { "RECUR", "Saúde" }, { "BALCO", "31210100" } });
        // A single figure leaves nothing for the number once the digit is taken, so the account is
        // written empty and reported. It also lacks BANCO, which gives the invalid bank line that
        // ends in nothing after the arrow.
        base.insert("DESCON",
            { { "EMPRESA", 1 }, { "CONTA", "5" }, { "AGENCIA", "01234" }, { "RECUR", "Conta curta" },
                { "BALCO", "31120100" } });
        for (const char *conta : { "1234-5", "12345", "5" })
            lanca(maio, { { "CONTA", conta } });

        // The complete supplier: no expected line names it, even with its state in small letters.
        base.insert("DESFOR",
            { { "CODIF", 1 }, { "NOME", "José da Silva" }, { "INSMF", "123.456.789-09" },
                { "ENDER", "Rua São Bento" }, { "NUMERO", "10" }, { "BAIRRO", "Centro" },
                { "CEPCI", "São Paulo" }, { "UF", "sp" }, { "CEP", "01010-000" } });
        // No UF here, so the state is reported with nothing after the arrow; the next supplier has
        // one that does not exist, XX, and is reported with that text.
        base.insert(
            "DESFOR", { { "CODIF", 2 }, { "NOME", "Papelaria Ltda" }, { "INSMF", "12.345.678/0001-95" } });
        base.insert("DESFOR",
            { { "CODIF", 3 }, { "NOME", "Associação" }, { "INSMF", "123456789" }, { "UF", "XX" },
                { "CEP", "123" } });
        // Two faults in one supplier: the document has ten figures, one short of a CPF, and the
        // name has three letters. Each gives its own line, so one fault does not hide the other.
        base.insert(
            "DESFOR", { { "CODIF", 4 }, { "NOME", "Ana" }, { "INSMF", "1234567890" }, { "UF", "MG" } });
        for (int codif : { 1, 2, 3, 4 })
            lanca(maio, { { "CODIF", codif } });

        // Both commitments below point at this FICHA 10.
        base.insert("DESDIS",
            { { "EMPRESA", 1 }, { "FICHA", 10 }, { "EXTRA", "N" }, { "PODER", "02" }, { "ORGAO", "01" },
                { "CODLO", "020101" } });
        // The final date in 2051 is the fault planted here. The log names the contract 0012/2024,
        // so the two-figure year of the code is written out before it is reported.
        base.insert("CONTRATOS",
            { { "CODIGO", "0012/24" }, { "EMPRESA", 1 }, { "ANO", "2024" }, { "TIPOCO", "2" }, { "CODIF", 2 },
                { "OBJETO", "Fornecimento de papel" }, { "DTASSI", QDate(2024, 5, 2) },
                { "VIGENF", QDate(2051, 1, 1) }, { "VALCON", V(1000) }, { "MODALI", "Pregão Eletrônico" },
                { "PROCLIC", "7/24" } });
        // The account begins with 81 on purpose: a contract counts as used only through rows on
        // those accounts, and a row on another account would leave it out of the month.
        lanca(maio, { { "CONTRATO", "0012/24" }, { "BALCO", "811110100" } });
        // This commitment ties the data together: it names the contract and the agreement and has
        // a history long enough to pass.
        base.insert("DESPES",
            { { "PKEMP", 1 }, { "EMPRESA", 1 }, { "NEMPG", "101" }, { "TPEM", "OR" }, { "DATAE", maio },
                { "FICHA", 10 }, { "VADEM", V(500) }, { "CONTRATO", "0012/24" }, { "UO_TRESKA", "201" },
                { "UE_TRESKA", "1" }, { "PRODU", "Aquisição de papel sulfite" }, { "CONVENIO", 1 } });
        // "Café" is too short for a history, which must have more than 10 characters. The expected
        // line shows it as "Cafe", so the accent is already gone when the text is checked.
        base.insert("DESPES",
            { { "PKEMP", 2 }, { "EMPRESA", 1 }, { "NEMPG", "102" }, { "TPEM", "OR" }, { "DATAE", maio },
                { "FICHA", 10 }, { "VADEM", V(20) }, { "UO_TRESKA", "201" }, { "UE_TRESKA", "1" },
                { "PRODU", "Café" } });

        // Two faults are planted: no due date, and a law number "123" without a year. The process
        // number "45/98" has its year, so no line is expected for it.
        base.insert("CADCONV",
            { { "CONVENIO", 1 }, { "EMPRESA", 1 }, { "NUMCONV", "Conv. 12/2020" },
                { "ANO", 2020 }, { "DATA", QDate(2020, 3, 1) }, { "VINGRUPO", "220" }, { "TIPO", "2" },
                { "CODIF", 1 }, { "CODIF_CONC", 2 }, { "LEGISLACAOTIPO", "1" }, { "LEGISLACAONUM", "123" },
                { "PROCESSO", "45/98" }, { "ESPECIF", "Reforma da escola" }, { "VALOR", V(100000) } });
        // Left without DESCRICAO so that the missing description is reported; the contract
        // amendment that follows has one and is not.
        base.insert("CADCONVADITAMENTO",
            { { "CONVENIO", 1 }, { "TERMO", "1" }, { "DTLAN", maio }, { "VALOR", V(500) } });
        base.insert("CONTRATOSADITAMENTO",
            { { "CODIGO", 1 }, { "CONTRATO", "0012/24" }, { "TERMO", "2" }, { "DTLAN", QDate(2024, 5, 20) },
                { "DESCRICAO", "Prorrogação de prazo" }, { "VALOR", V(0) } });
    }

};

// Runs the full May data once and checks it twice: the file against the golden copy, and the log
// against the faults planted in registrosDeMaio().
TEST_F(CadastrosContabeisTest, NormalMonthGolden)
{
    registrosDeMaio();
    auto &m = dm(5);
    // The result is true although many registers are faulty: those faults are reported in the log
    // and do not fail the generation.
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
    const QString nome = "BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML";
    EXPECT_EQ(ArquivoCadastrosContabeis(m, false), nome);
    confereGolden(nome, "cadastros_normal.xml");
    const QStringList linhas = log();
    // Adjacent literals make one string and only a comma ends an entry, so a dropped comma would
    // join two expected lines. Every entry must equal a whole log line, spaces included.
    const QStringList esperadas = {
        "ERRO: MÓDULO CONTAS - CÓDIGO DE APLICAÇÃO INVÁLIDO UTILIZADO EM UMA DAS OPÇÕES "
        "RECEITA/DESPESA/CONTA "
        "CORRENTEGRUPO DO VINCULO 999INVÁLIDO PARA O TRESKA",
        "NOME DO VINCULO MUITO PEQUENO TEM QUE TER NO MÍNIMO 5 CARACTERES(230-0002:Abc)",
        "ERRO: MÓDULO CONTAS - CONTA CORRENTE - 12345 Saúde BANCO INVÁLIDO->999",
        "ERRO: MÓDULO CONTAS - CONTA CORRENTE - 5 Conta curta BANCO INVÁLIDO->",
        "ERRO:CONTA BANCARIA FICARÁ VAZIA POR TER APENAS UM NÚMERO E NÃO POSSUIR DÍGITO OU POR TER SOMENTE "
        "LETRAS-> "
        "CONTA:5",
        "ERRO:CONTA BANCARIA DUPLICADA - CONTA:1234 DV:5",
        "ERRO: MÓDULO CONTAS- FORNECEDOR - 2 Papelaria Ltda->ERRO: ESTADO INVÁLIDO->",
        "ERRO: MÓDULO CONTAS- FORNECEDOR - 3 Associação->ERRO: ESTADO INVÁLIDO->XX",
        "ERRO:CADASTRO FORNECEDOR - CPF INVÁLIDO(1234567890) COD:4 NOME:Ana",
        "ERRO:CADASTRO FORNECEDOR - NOME NÃO PODE TER MENOS DE CINCO CARACTERES - COD:4 - NOME:ANA",
        "ERRO: MÓDULO CONTAS- EMPENHO - 102 OR->ERRO: HISTÓRICO DO EMPENHO DEVE POSSUIR MAIS DE 10 "
        "CARACTERES -> Cafe",
        "ERRO:CADASTRO DE CONVÊNIOS - COD:1 SEM DATA DE VENCIMENTO.",
        "ERRO:CADASTRO DE CONVÊNIOS - COD:1 LEGISLAÇÃO NÚMERO \"123\" SEM O ANO.",
        "ERRO:CADASTRO DE CONTRATOS - COD:0012/2024 COM A DATA DE VIGÊNCIA FINAL \"01/01/2051\" INVÁLIDA",
        "ERRO:CADASTRO DE CONVÊNIOS - COD:Conv. 12/2020 SEM DESCRIÇÃO DO TERMO ADITIVO DO CONVENIO.",
    };
    // Looks for each line anywhere in the log. Order and additional lines do not matter here, so a
    // new message in the generator passes unless it replaces one of these.
    for (const QString &l : esperadas)
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n--- log:\n"
                                        << linhas.join('\n').toStdString();
}

// Marks a few rows of the May data and compares the re-send file with its golden copy. What is not
// marked, such as suppliers 2 to 4, is there to be left out.
TEST_F(CadastrosContabeisTest, ResendFileTakesTheMarkedRowsOnly)
{
    registrosDeMaio();
    // REENVIO carries the number of the month, 5 for dm(5), and TIPOREENVIO the operation. Both
    // are set together on every row marked.
    base.connection().exec("UPDATE DESFOR SET REENVIO = 5, TIPOREENVIO = 'ALTERACAO' WHERE CODIF = 1");
    base.connection().exec("UPDATE CONTRATOS SET REENVIO = 5, TIPOREENVIO = 'ALTERACAO'");
    // Only group 265 is marked; the other four application codes were used in the same month or
    // earlier and keep no mark.
    base.connection().exec(
        "UPDATE VINCODIGO SET REENVIO = 5, TIPOREENVIO = 'INCLUSAO' WHERE VINGRUPO = '265'");
    auto &m = dm(5);
    EXPECT_TRUE(m.cadastros("S")); // as the run calls it
    const QString nome = "BALANCETE-ISOLADO_Reenvio_2024_05_Maio_Cadastros-Contabeis_A.XML";
    EXPECT_EQ(ArquivoCadastrosContabeis(m, true), nome);
    confereGolden(nome, "cadastros_reenvio.xml");
}

// A bank account is an entity's own: the chamber's account marked for re-send is not in the city
// hall's re-send file, the city hall's marked one is.
TEST_F(CadastrosContabeisTest, ResendOfBankAccountsTakesTheEntitysOwnOnly)
{
    // No journal row is posted in this test. The marked account must be found all the same, which
    // shows that a re-send depends on the mark and not on first use.
    base.insert("BANCOS", { { "BANCO", "001" }, { "NOME", "Banco do Brasil" } });
    base.insert("AGENCIA", { { "AGENCIA", "01234" }, { "NOMEAGENCIA", "Agência Centro" } });
    // The two accounts differ only in entity and number, so nothing but the entity can explain one
    // being in the file and the other not.
    for (const auto &[empresa, conta] : { std::pair { 1, "11111-1" }, std::pair { 2, "22222-2" } })
        base.insert("DESCON",
            { { "EMPRESA", empresa }, { "CONTA", conta }, { "BANCO", "001" }, { "AGENCIA", "01234" },
                { "RECUR", "Movimento" }, { "BALCO", "111110" }, { "REENVIO", 5 },
                { "TIPOREENVIO", "ALTERACAO" } });
    auto &m = dm(5);
    EXPECT_TRUE(m.cadastros("S"));
    const QByteArray texto = arquivo(ArquivoCadastrosContabeis(m, true));
    // This check also guards the next one: with an empty or absent file, the absence of 22222
    // would prove nothing.
    EXPECT_TRUE(texto.contains("11111")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("22222")) << texto.toStdString();
}

// Fills each staging table beside the entity's own May data and compares the joint file with its
// golden copy, which fixes both the content and the order of own and staged rows.
TEST_F(CadastrosContabeisTest, JointAddsStagedRowsAfterTheOwnOnes)
{
    registrosDeMaio();
    base.insert("ADP_CAD_APLICACAO",
        { { "CODIGO", 1 }, { "MES", "05" }, { "FIXO", "110" }, { "VARIAVEL", "0" }, { "NOME", "Repetido" },
            { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_APLICACAO",
        { { "CODIGO", 2 }, { "MES", "05" }, { "FIXO", "266" }, { "VARIAVEL", "0002" },
            { "NOME", "FUNDEB da Câmara" }, { "OPERACAO", "INCLUSAO" }, { "FUNDEB", "S" } });
    // Unlike the other staged rows, this one has MES 04 while the run is for May.
    base.insert("ADP_CAD_APLICACAO",
        { { "CODIGO", 3 }, { "MES", "04" }, { "FIXO", "300" }, { "VARIAVEL", "0001" },
            { "NOME", "Outro mês" }, { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_BANCARIO",
        { { "CODIGO", 1 }, { "MES", "05" }, { "CODIGOBANCO", "104" }, { "CODIGOAGENCIA", "00987" },
            { "NOMEAGENCIA", "Caixa" }, { "CONTACORRENTE", "777" }, { "DVCONTACORRENTE", "1" },
            { "TIPOCONTACORRENTE", 2 }, { "NOMECONTACORRENTE", "Câmara" }, { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_FORNECEDOR",
        { { "CODIGO", 1 }, { "MES", "05" }, { "TIPO", "09" }, { "NUMERO", "IG-1" },
            { "NOME", "INSCRICAO GENERICA" }, { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_FORNECEDOR",
        { { "CODIGO", 2 }, { "MES", "05" }, { "TIPO", "01" }, { "NUMERO", "11222333000181" },
            { "NOME", "EMPRESA DA CAMARA" }, { "CIDADE", "Campinas" }, { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_HISTORICO",
        { { "CODIGO", 1 }, { "MES", "05" }, { "NUMERO", "55" }, { "ANO", "2024" }, { "UO", "301" },
            { "UE", "2" }, { "HISTORICO", "Serviços da Câmara" }, { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_CONVENIOINICIAL",
        { { "CODIGO", 1 }, { "MES", "05" }, { "NUMEROCONVENIO", "9" }, { "ANOCONVENIO", "2024" },
            { "TIPOCONVENIO", "1" }, { "ORGAOCONCEDENTE", "ESTADO" }, { "TIPODOCUMENTO", "05" },
            { "NUMERODOCUMENTO", "X-9" }, { "TIPOLEGISLACAO", 2 }, { "NUMEROLEGISLACAO", "9/2024" },
            { "DATAASSINATURA", "2024-05-01" }, { "OBJETO", "OBRA" }, { "VALOR", V(10) },
            { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_CONTRATOINICIAL",
        { { "CODIGO", 1 }, { "MES", "05" }, { "NUMEROCONTRATO", "3" }, { "ANOCONTRATO", 2024 },
            { "TIPOCONTRATACAO", 1 }, { "TIPODOCUMENTO", "02" }, { "NUMERODOCUMENTO", "12345678909" },
            { "VALCON", "15.00" }, { "OPERACAO", "INCLUSAO" } });
    base.insert("ADP_CAD_ADCONVENIO",
        { { "CODIGO", 1 }, { "MES", "05" }, { "NUMEROTERMO", "1" }, { "ANOEMISSAO", 2024 },
            { "NUMEROCONVENIO", "Conv 9" }, { "ANOCONVENIO", 2024 }, { "VALOR", V(3) },
            { "OPERACAO", "INCLUSAO" } });
    // The only staged row whose operation is a change, not an inclusion; its contract year, 2023,
    // also differs from the year of issue.
    base.insert("ADP_CAD_ADCONTRATO",
        { { "CODIGO", 1 }, { "MES", "05" }, { "NUMEROTERMO", "1" }, { "ANOEMISSAO", 2024 },
            { "NUMEROCONTRATO", "3" }, { "ANOCONTRATO", 2023 }, { "VALOR", V(4) },
            { "OPERACAO", "ALTERACAO" } });
    auto &m = dm(5);
    // Has to come before the generation: it is what turns the file name from BALANCETE-ISOLADO to
    // BALANCETE-CONJUNTO.
    pacote(1);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
    confereGolden("BALANCETE-CONJUNTO_2024_05_Maio_Cadastros-Contabeis_A.XML", "cadastros_conjunto.xml");
}

// With nothing registered the generation still succeeds and still writes a file, but neither the
// lists nor the month element appear in it.
TEST_F(CadastrosContabeisTest, MonthWithoutRegistersHasTheDescriptorOnly)
{
    auto &m = dm(7);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
    const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_07_Julho_Cadastros-Contabeis_A.XML");
    EXPECT_TRUE(bytes.contains("<gen:TipoDocumento>CADASTROS-CONTABEIS</gen:TipoDocumento>"));
    EXPECT_FALSE(bytes.contains("ListaCadastros"));
    EXPECT_FALSE(bytes.contains("MesExercicio"));
    // An empty month is no fault, so not one line may be logged.
    EXPECT_TRUE(log().isEmpty()) << log().join('\n').toStdString();
    ASSERT_EQ(lista->topLevelItemCount(), 9); // Descritor and the eight lists
}

// The connection lost while a list of the registers is filtered: the run ends on it, and the data set
// the generators share keeps no filter of the generator that is gone, so its next user reads every row.
TEST_F(CadastrosContabeisTest, AConnectionLostInAFilteredListLeavesTheSharedDataSetUnfiltered)
{
    registrosDeMaio();
    auto &m = dm(5);
    // Replaces the constructor's callback. It is called while the list is being filtered, so the
    // cut lands with the filter on; returning true lets the builder go on until its next use of
    // the database throws.
    ConstrutoresMensais::instancia().VerificaGrupoVinculo = [this](const QString &) -> bool {
        fixture::cortaConexao(base, DM->Conexao);
        return true;
    };
    try {
        GeraCadastrosContabeis(m, "N");
        // Reached only if no exception came. Without it, a builder that swallowed the loss would
        // pass the test.
        ADD_FAILURE() << "the registers went on without their connection";
    } catch (const db::ConnectionLost &perda) {
        // The checks below read through the program's connection again, so the recovery has to run
        // first.
        RecuperaDoErroBanco(perda.error());
    }
    ClientDataSet &q = DM->QrGeral;
    // Checked before close() and the new command, since either of them might hide a filter left
    // behind.
    EXPECT_FALSE(q.isFiltered());
    q.close();
    q.setCommandText("SELECT VINGRUPO FROM VINCODIGO");
    q.open();
    // The command has no WHERE, so the two counts agree only if no filter is dropping rows.
    EXPECT_EQ(q.recordCount(), base.scalar("SELECT COUNT(*) FROM VINCODIGO").toInt());
    q.close();
}

// Suppliers, bank accounts and application codes come in the month of their first journal row and
// only then: once however many rows the month has, never when a row is older, nor for rows after it.
TEST_F(CadastrosContabeisTest, RegistersComeInTheMonthOfTheirFirstJournalRowOnly)
{
    // The dates sit on the edges of the month: its first and last day, the day before and the day
    // after. An off-by-one in either limit changes the result of some case.
    const QDate abril(2024, 4, 30), maio(2024, 5, 1), fimDeMaio(2024, 5, 31), junho(2024, 6, 1);
    // Case 1 has three rows, two on one day, and must give one entry. Case 2 began in April, 3
    // starts in June and 5 was never used, so none of them appears. Case 4 is first used on May
    // 31, and its June row changes nothing.
    const struct
    {
        int codigo;
        QList<QDate> datas;
        bool noArquivo;
    } casos[] = {
        {1, {maio, fimDeMaio, fimDeMaio}, true},
        {2, {abril, maio}, false},
        {3, {junho}, false},
        {4, {fimDeMaio, junho}, true},
        {5, {}, false},
    };
    base.insert("BANCOS", { { "BANCO", "001" }, { "NOME", "Banco do Brasil" } });
    base.insert("AGENCIA", { { "AGENCIA", "01234" }, { "NOMEAGENCIA", "Agência Centro" } });
    for (const auto &c : casos) {
        // One number builds all three registers. Code 4 gives supplier 4, account 90004-4 and
        // group 224, so the same table of cases tests the three lists.
        const QString n = QString::number(c.codigo);
        base.insert("DESFOR",
            { { "CODIF", c.codigo }, { "NOME", "Fornecedor " + n }, { "INSMF", "0000000000" + n } });
        base.insert("DESCON",
            { { "EMPRESA", 1 }, { "CONTA", "9000" + n + "-" + n }, { "BANCO", "001" }, { "AGENCIA", "01234" },
                { "RECUR", "Conta " + n + " da prefeitura" }, { "BALCO", "31140100" } });
        base.insert("VINCODIGO",
            { { "VINGRUPO", "22" + n }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0001" },
                { "VINCODIGONOME", "Aplicação número " + n } });
        // A single journal row carries the keys of all three registers, which gives them identical
        // histories.
        for (const QDate &d : c.datas)
            lanca(d, { { "CODIF", c.codigo }, { "CONTA", "9000" + n + "-" + n }, { "VINGRUPO", "22" + n },
                           { "VINCODIGO", "001" } });
    }
    auto &m = dm(5);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N")) << log().join('\n').toStdString();
    const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        const QByteArray n = QByteArray::number(c.codigo);
        // The names were inserted in mixed case and are looked for in capitals, as the file writes
        // them. Comparing with exactly 1 also catches a register listed twice.
        EXPECT_EQ(bytes.count("FORNECEDOR " + n + "<"), c.noArquivo ? 1 : 0);
        // The file holds the account without its check digit: 90001-1 is found as 90001.
        EXPECT_EQ(bytes.count(">9000" + n + "<"), c.noArquivo ? 1 : 0);
        EXPECT_EQ(bytes.count("<CodigoAplicacaoFixo>22" + n + "<"), c.noArquivo ? 1 : 0);
    }
}

// The first-use lists share one reading of the journal, yet each keeps its own rule: application codes
// count the rows of the run's entities only (entity 1, or every entity of its court code), contracts
// only their rows on the 81 accounts of the contract's own entity, and keys compare as the database
// compares them, without their trailing blanks.
TEST_F(CadastrosContabeisTest, EachFirstUseListKeepsItsOwnRuleOverTheSharedReading)
{
    const QDate abril(2024, 4, 10), maio(2024, 5, 10);
    // Contract 0031/24 has an April row on the second account, which does not count, so May is its
    // first use. The April row of 0032/24 is on an 81 account but belongs to entity 2, not to the
    // contract's entity 1, and does not count either.
    const QString conta81 = "811110100", outra = "111110100";
    struct Linha
    {
        QDate data;
        int ug;
        QString balco;
        // In April 0034/24 is held with a blank at its end. It must still be taken as the same
        // contract, which makes it older than May; compared with the blank it would wrongly look
        // new.
        QString chave; // as the journal holds it
    };
    // The values index the array `coluna` below, so the order of both must stay the same.
    enum Lista { Aplicacao, Contrato, Conta };
    // Code 231 was used by entity 2 in April and by entity 1 in May: new for entity 1 alone, old
    // for the court code that covers both. Code 232, used only by entity 2, is the reverse. Code
    // 234 belongs to entity 3, outside both runs.
    const struct
    {
        Lista lista;
        QString codigo;
        QList<Linha> linhas;
        bool daEntidade; // in the file of entity 1
        bool doCodigo;   // in the file of court code 10 (entities 1 and 2)
    } casos[] = {
        {Aplicacao, "231", {{abril, 2, outra, "231"}, {maio, 1, outra, "231"}}, true, false},
        {Aplicacao, "232", {{maio, 2, outra, "232"}}, false, true},
        {Aplicacao, "233", {{abril, 1, outra, "233"}, {maio, 1, outra, "233"}}, false, false},
        {Aplicacao, "234", {{maio, 3, outra, "234"}, {abril, 3, outra, "234"}}, false, false},
        {Contrato, "0031/24", {{abril, 1, outra, "0031/24"}, {maio, 1, conta81, "0031/24"}}, true, true},
        {Contrato, "0032/24", {{abril, 2, conta81, "0032/24"}, {maio, 1, conta81, "0032/24"}}, true, true},
        {Contrato, "0033/24", {{maio, 2, conta81, "0033/24"}}, false, false},
        {Contrato, "0034/24", {{abril, 1, conta81, "0034/24 "}, {maio, 1, conta81, "0034/24"}}, false, false},
        {Conta, "91001-1", {{abril, 1, outra, "91001-1 "}, {maio, 1, outra, "91001-1"}}, false, false},
        {Conta, "91002-2", {{maio, 1, outra, "91002-2  "}}, true, true},
    };
    base.insert("BANCOS", { { "BANCO", "001" }, { "NOME", "Banco do Brasil" } });
    base.insert("AGENCIA", { { "AGENCIA", "01234" }, { "NOMEAGENCIA", "Agência Centro" } });
    base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "Papelaria Ltda" }, { "INSMF", "12.345.678/0001-95" } });
    const char *coluna[] = { "VINGRUPO", "CONTRATO", "CONTA" };
    for (const auto &c : casos) {
        if (c.lista == Aplicacao)
            base.insert("VINCODIGO",
                { { "VINGRUPO", c.codigo }, { "VINCODIGO", "001" }, { "DETALHA_TRESKA", "0001" },
                    { "VINCODIGONOME", "Aplicação " + c.codigo } });
        else if (c.lista == Contrato)
            base.insert("CONTRATOS",
                { { "CODIGO", c.codigo }, { "EMPRESA", 1 }, { "ANO", "2024" }, { "TIPOCO", "2" }, { "CODIF", 1 },
                    { "OBJETO", "Objeto do contrato " + c.codigo }, { "DTASSI", QDate(2024, 1, 2) } });
        else
            base.insert("DESCON",
                { { "EMPRESA", 1 }, { "CONTA", c.codigo }, { "BANCO", "001" }, { "AGENCIA", "01234" },
                    { "RECUR", "Conta " + c.codigo }, { "BALCO", "31140100" } });
        for (const Linha &l : c.linhas) {
            QVariantMap v { { "UG", l.ug }, { "BALCO", l.balco }, { coluna[c.lista], l.chave } };
            // An application code is known by group and code together, so the group column alone
            // would not match the register.
            if (c.lista == Aplicacao)
                v.insert("VINCODIGO", "001");
            lanca(l.data, v);
        }
    }
    // Each list is counted through an element whose text contains the case's own code, so that one
    // register cannot be mistaken for another.
    const auto noArquivo = [](const QByteArray &bytes, Lista lista, const QString &codigo) {
        const QByteArray texto = codigo.toLatin1();
        if (lista == Aplicacao)
            return bytes.count("<CodigoAplicacaoFixo>" + texto + "<");
        if (lista == Contrato)
            return bytes.count("<Objeto>Objeto do contrato " + texto + "<");
        return bytes.count("<NomeContaCorrente>Conta " + texto + "<");
    };
    auto &m = dm(5);
    // The same data is generated twice and only the scope of entities changes. Both runs write
    // under the same file name, so the file has to be read again inside the loop.
    for (const bool codigo : { false, true }) {
        SCOPED_TRACE(codigo ? "court code 10" : "entity 1");
        m.GERA_CODIGO_TRESKA = codigo;
        EXPECT_TRUE(GeraCadastrosContabeis(m, "N")) << log().join('\n').toStdString();
        const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML");
        for (const auto &c : casos) {
            SCOPED_TRACE(c.codigo.toStdString());
            EXPECT_EQ(noArquivo(bytes, c.lista, c.codigo), (codigo ? c.doCodigo : c.daEntidade) ? 1 : 0);
        }
    }
}

// With CONTATCE the bank list is distinct over the columns it writes: two accounts first moved in the
// month that write the same entry make one, and an account moved before the month makes none.
TEST_F(CadastrosContabeisTest, CourtAccountNumbersListEachWrittenAccountOnce)
{
    base.insert("BANCOS", { { "BANCO", "001" }, { "NOME", "Banco do Brasil" } });
    base.insert("AGENCIA", { { "AGENCIA", "01234" }, { "NOMEAGENCIA", "Agência Centro" } });
    // 92001-1 and 92002-2 are different accounts that write the same 92000, so together they make
    // one entry. 92003-3 was first moved on the last day of April and is out; 92004-4, on the last
    // day of May, is in.
    const struct
    {
        const char *conta;
        const char *contaXml;
        QDate primeiroUso;
    } contas[] = {
        {"92001-1", "92000", QDate(2024, 5, 3)},
        {"92002-2", "92000", QDate(2024, 5, 20)},
        {"92003-3", "92003", QDate(2024, 4, 30)},
        {"92004-4", "92004", QDate(2024, 5, 31)},
    };
    for (const auto &c : contas) {
        base.insert("DESCON",
            { { "EMPRESA", 1 }, { "CONTA", c.conta }, { "CONTA_XML", c.contaXml }, { "BANCO", "001" },
                { "AGENCIA", "01234" }, { "RECUR", "Conta do tribunal" }, { "BALCO", "31140100" } });
        lanca(c.primeiroUso, { { "CONTA", c.conta } });
        // Every account moves on May 31 as well. So 92003-3 does have a row in the month and is
        // left out only for its older one, and 92004-4 has two rows on one day.
        lanca(QDate(2024, 5, 31), { { "CONTA", c.conta } });
    }
    base.connection().exec("UPDATE CADCLI SET CONTATCE = 'S'");
    auto &m = dm(5);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N")) << log().join('\n').toStdString();
    const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML");
    EXPECT_EQ(bytes.count("<ContaCorrente>92000<"), 1);
    EXPECT_EQ(bytes.count("<ContaCorrente>92003<"), 0);
    EXPECT_EQ(bytes.count("<ContaCorrente>92004<"), 1);
    // The total, 92000 and 92004, rules out an entry written under a number the lines above do not
    // look for.
    EXPECT_EQ(bytes.count("<DomicilioBancario>"), 2);
}

// Suppliers are read by their first-used codes, a list the database takes up to 1 500 values; past
// that by the codes' range, where the list still leaves out an older supplier inside it.
TEST_F(CadastrosContabeisTest, SuppliersFirstUsedPastWhatOneListTakes)
{
    // Registers a supplier and its one journal row together, so the date passed is the supplier's
    // first use.
    const auto fornecedor = [this](int codif, const QDate &uso) {
        base.insert("DESFOR",
            { { "CODIF", codif }, { "NOME", QString("FORNECEDOR %1").arg(codif) },
                { "INSMF", "12.345.678/0001-95" }, { "UF", "SP" } });
        lanca(uso, { { "CODIF", codif } });
    };
    const QDate maio(2024, 5, 2);
    // Codes 2 and 6 to 3002 in steps of two are 1 + 1499 = 1500 new suppliers, exactly what one
    // list takes. Changing any limit here moves the test off that edge.
    fornecedor(2, maio);
    // Old, and inside the range 2 to 3002: reading by range alone would bring it along.
    fornecedor(4, QDate(2024, 4, 30));
    for (int codif = 6; codif <= 3002; codif += 2)
        fornecedor(codif, maio);
    auto &m = dm(5);
    for (const int novos : { 1500, 1501 }) {
        SCOPED_TRACE(novos);
        // Supplier 3004 is the 1501st and forces the reading by range. It is added only on the
        // second pass, so the first stays at the limit.
        if (novos == 1501)
            fornecedor(3004, maio);
        EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
        const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML");
        EXPECT_EQ(bytes.count("<CredorFornecedorDevedor>"), novos);
        EXPECT_EQ(bytes.count("<Nome>FORNECEDOR 4<"), 0);
        EXPECT_EQ(bytes.count("<Nome>FORNECEDOR 2<"), 1);
        // The highest code must be present on both passes, 3002 and then 3004, so that an upper
        // end cut off by one is noticed.
        EXPECT_EQ(bytes.count(QString("<Nome>FORNECEDOR %1<").arg(novos == 1500 ? 3002 : 3004).toLatin1()), 1);
    }
}

// The amendments are read by their own keys (register and date): the suite's tables have no other.
TEST_F(CadastrosContabeisTest, AmendmentsComeInTheOrderOfTheirKeys)
{
    const QDate junho(2024, 6, 1);
    // Inserted in descending order, as are the contracts below, so that a file in insertion order
    // fails the test.
    for (int convenio : { 2, 1 })
        base.insert("CADCONV",
            { { "CONVENIO", convenio }, { "EMPRESA", 1 }, { "NUMCONV", QString::number(convenio) + "/2020" },
                { "ANO", 2020 } });
    // Agreement comes before date. C has the earliest day, the 3rd, but belongs to agreement 2 and
    // comes last; A and B share agreement 1 and are ordered by days 5 and 20.
    const struct
    {
        int convenio;
        int dia;
        const char *termo;
    } termos[] = { { 2, 3, "C" }, { 1, 20, "B" }, { 1, 5, "A" } };
    for (const auto &t : termos)
        base.insert("CADCONVADITAMENTO",
            { { "CONVENIO", t.convenio }, { "TERMO", t.termo }, { "DTLAN", QDate(2024, 6, t.dia) },
                { "DESCRICAO", "Prazo" }, { "VALOR", V(0) } });
    base.insert("CONTRATOS", { { "CODIGO", "0020/24" }, { "EMPRESA", 1 }, { "ANO", "2024" } });
    base.insert("CONTRATOS", { { "CODIGO", "0010/24" }, { "EMPRESA", 1 }, { "ANO", "2024" } });
    // The key CODIGO is taken from the first four characters, 20 and 10, while the whole code also
    // serves as the term.
    for (const char *c : { "0020/24", "0010/24" })
        base.insert("CONTRATOSADITAMENTO",
            { { "CODIGO", QString::fromLatin1(c).left(4).toInt() }, { "CONTRATO", c }, { "TERMO", c },
                { "DTLAN", junho }, { "DESCRICAO", "Prazo" }, { "VALOR", V(0) } });
    auto &m = dm(6);
    GeraCadastrosContabeis(m, "N");
    const QByteArray bytes = arquivo("BALANCETE-ISOLADO_2024_06_Junho_Cadastros-Contabeis_A.XML");
    ASSERT_FALSE(bytes.isEmpty()) << log().join('\n').toStdString();
    // Gives -1 for a term that is not in the file. The closing tag is part of the search, so
    // "0010/" matches only a term written as those five characters, which is what remains of
    // 0010/24.
    const auto posicao = [&bytes](const char *termo) {
        return bytes.indexOf(QByteArray("<NumeroTermo>") + termo + "</NumeroTermo>");
    };
    EXPECT_LT(posicao("A"), posicao("B"));
    EXPECT_LT(posicao("B"), posicao("C"));
    EXPECT_LT(posicao("0010/"), posicao("0020/"));
    // A missing term would be at -1 and still pass as coming first. Requiring the first of each
    // chain to exist proves, with the comparisons above, that all of them do.
    EXPECT_GE(posicao("A"), 0);
    EXPECT_GE(posicao("0010/"), 0);
}

// Supplier names that are empty, null and blank all count as missing. Number 8 is held by a
// contract and 9 by an agreement's CODIF_CONC, so only 7 may go, and the question must speak of 1
// supplier.
TEST_F(CadastrosContabeisTest, NamelessSuppliersAreDeletedOnlyWhenNothingRefersToThem)
{
    base.insert("DESFOR", { { "CODIF", 7 }, { "NOME", "" } });
    base.insert("DESFOR", { { "CODIF", 8 } });
    base.insert("DESFOR", { { "CODIF", 9 }, { "NOME", " " } });
    base.insert("CONTRATOS", { { "CODIGO", "0001/24" }, { "EMPRESA", 1 }, { "CODIF", 8 } });
    base.insert("CADCONV", { { "CONVENIO", 1 }, { "CODIF_CONC", 9 } });
    // The answer has to be prepared beforehand, because the question is asked in the middle of the
    // generation.
    responde("Foram encontrados", Dlg::ResultYes);
    auto &m = dm(5);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
    EXPECT_TRUE(perguntas().contains(
        "Foram encontrados no cadastro de fornecedores 1 fornecedores sem nome. Esses "
        "fornecedores não estão sendo utilizados na contabilidade e podem ocasionar erros "
        "na geração do arquivo XML.Deseja que o sistema elimine-os?"));
    EXPECT_EQ(base.count("DESFOR"), 2);
    EXPECT_EQ(base.count("DESFOR", "CODIF = 7"), 0);
}

// Generates January twice on the same supplier. With no agreement given the document stays as
// typed; after a yes, 12345678909 becomes 123.456.789-09 in the table itself, not just in the
// file.
TEST_F(CadastrosContabeisTest, JanuaryFormatsSupplierDocumentsOnlyWhenTheUserAgrees)
{
    base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "José da Silva" }, { "INSMF", "12345678909" } });
    auto &m = dm(1);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
    EXPECT_EQ(base.scalar("SELECT INSMF FROM DESFOR").toString(), "12345678909");
    responde("Deseja que o sistema formate os documentos", Dlg::ResultYes);
    EXPECT_TRUE(GeraCadastrosContabeis(m, "N"));
    EXPECT_EQ(base.scalar("SELECT INSMF FROM DESFOR").toString(), "123.456.789-09");
}

// Cancelling differs from finding faults: the result is false, no file is left, and the faults in
// the May data leave no line in the log.
TEST_F(CadastrosContabeisTest, ConfirmedCancelWritesNoFile)
{
    registrosDeMaio();
    auto &m = dm(5);
    // Set before the run, together with the answer below, so that the generation meets the cancel
    // request and its confirmation.
    m.BtnGerarTag = 1;
    responde("Cancelar?", Dlg::ResultYes);
    EXPECT_FALSE(GeraCadastrosContabeis(m, "N"));
    EXPECT_FALSE(existe("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML"));
    EXPECT_TRUE(log().isEmpty());
}

// The connection cut while the registers check their rows, under a cursor: the builder shows no box
// of its own and goes on with nothing; the application's handler tells the loss once.
TEST_F(CadastrosContabeisTest, AConnectionCutDuringTheRegistersIsToldOnce)
{
    registrosDeMaio();
    auto &m = dm(5);
    // The generation is passed as a function because the helper has to arrange the cut around it;
    // what comes back are the texts of the boxes shown.
    const QStringList caixas = caixasDoCorteNaVerificacao(base, [&] { GeraCadastrosContabeis(m, "N"); });
    // Stops the test here when the count is wrong, since the next line reads the first box.
    ASSERT_EQ(caixas.size(), 1) << caixas.join('|').toStdString();
    EXPECT_TRUE(caixas[0].startsWith(QStringLiteral("A conexão com a base de dados foi perdida!")))
        << caixas[0].toStdString();
    EXPECT_FALSE(existe("BALANCETE-ISOLADO_2024_05_Maio_Cadastros-Contabeis_A.XML"));
}

// A file that cannot be created is seen in two places: the exception carries the reason to the
// caller, and the last row of the list is marked as a problem.
TEST_F(CadastrosContabeisTest, AnUnwritableFileMarksItsRowAndLogsWhy)
{
    auto &m = dm(7);
    // A folder with the file's exact name makes the creation fail whatever the user's rights are.
    ASSERT_TRUE(QDir(saida.path()).mkdir(QStringLiteral("BALANCETE-ISOLADO_2024_07_Julho_Cadastros-Contabeis_A.XML")));
    // The file error goes to the run with its reason, for its end box: no box of the builder's own.
    DialogService::clearHistory();
    try {
        GeraCadastrosContabeis(m, "N");
        ADD_FAILURE() << "no file error";
    } catch (const FileCreateError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("o nome é de uma pasta"));
    }
    for (const DialogRequest &r : DialogService::history())
        EXPECT_FALSE(r.text.contains(QStringLiteral("o nome é de uma pasta"))) << r.text.toStdString();
    // Guards the index below, which would be -1 on an empty list and give a null item.
    ASSERT_GT(lista->topLevelItemCount(), 0);
    EXPECT_EQ(lista->topLevelItem(lista->topLevelItemCount() - 1)->data(0, Qt::UserRole).toInt(),
        TdmMensais::StatusProblema);
}

// Two-figure years are completed by century, 98 to 1998 and 15 to 2015. A year that is not a
// number gives way to the one passed, so 12/AB becomes 12/2024. A plain number is returned alone,
// trimmed, with the flag raised.
TEST(FormataNumeroAno, NumberAndYear)
{
    const struct
    {
        const char *texto;
        const char *resultado;
        bool semAno;
    } casos[] = {
        { "12/2021", "12/2021", false },
        { "45/98", "45/1998", false },
        { "123/15", "123/2015", false },
        { "12/AB", "12/2024", false },
        { "PROC-A", "0/0000", false },
        { "", "0/0000", false },
        { "12", "12", true },
        { " 7 ", "7", true },
    };
    for (const auto &c : casos) {
        // Made anew for each case, so a flag raised by one cannot pass for the answer of the next.
        bool semAno = false;
        EXPECT_EQ(FormataNumeroAno(c.texto, "2024", &semAno), c.resultado) << c.texto;
        EXPECT_EQ(semAno, c.semAno) << c.texto;
    }
}

// No text at all and an unknown text are told apart: empty gives 9, while "Credenciamento", which
// has none of the keywords, gives 0.
TEST(CodigoModalidade, FirstKeywordDecides)
{
    const struct
    {
        const char *texto;
        int codigo;
    } casos[] = { { "Dispensa art. 24", 5 }, { "Inexigibilidade", 6 }, { "Convite", 2 },
        { "Concorrência", 4 }, { "Pregão Eletrônico", 7 }, { "Tomada de preços", 3 }, { "Leilão", 11 },
        { "", 9 }, { "Credenciamento", 0 } };
    for (const auto &c : casos)
        EXPECT_EQ(CodigoModalidade(QString::fromUtf8(c.texto)), c.codigo) << c.texto;
}

} // namespace

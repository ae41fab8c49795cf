// The audit rows of LOG_DB and the chart log PCASP_LOG on real fixture databases.
#include "dmtestbase.h"

#include "db/query.h"
#include "shell/clientdataset.h"
#include "shell/configuracao.h"
#include "shell/generalfunctions.h"
#include "shell/servicosbanco.h"
#include "shell/tdmbase.h"
#include "shell/tdmlog.h"

TEST_F(DmTest, ActionLogRowsOnlyWhileTheLogModuleExists)
{
    TDM &d = dm();
    // No TdmLog exists yet, so the call does nothing: no row and no error.
    GravaLogAcao("ninguem", "antes do log", LogSql);
    EXPECT_EQ(base.count("LOG_DB"), 0);
    {
        // The module lives only to the end of this block. Of the four calls in the test, just the
        // two made inside it leave a row.
        TdmLog log(d.Conexao);
        // The name is trimmed first and then cut: 40 letters between spaces are stored as 30
        // letters.
        GravaLogAcao("  " + QString(40, QLatin1Char('m')) + "  ", "UPDATE X SET Y = 1", LogSql);
        GravaLogAcao("Maria", "entrou", LogEntrou);
    }
    GravaLogAcao("Maria", "depois do log", LogSaiu);
    ASSERT_EQ(base.count("LOG_DB"), 2);
    EXPECT_EQ(base.scalar("SELECT USUARIO FROM LOG_DB WHERE ACAO = 'SQL'").toString(), QString(30, QLatin1Char('m')));
    EXPECT_EQ(base.scalar("SELECT CAST(LOG AS VARCHAR(100)) FROM LOG_DB WHERE ACAO = 'SQL'").toString(),
              QStringLiteral("UPDATE X SET Y = 1"));
    EXPECT_EQ(base.count("LOG_DB", "ACAO = 'ENTROU' AND (TABELA IS NULL OR TABELA = '')"), 1);
    // The position in this list is the number passed to TextoAcaoLog, so the order matters as much
    // as the words.
    const QStringList acoes = {"INCLUIU", "ALTEROU", "EXCLUIU", "EXECUTOU", "ENTROU", "SAIU", "SQL", "ERRO", "MSG", "LAYOUT"};
    for (int i = 0; i < acoes.size(); ++i)
        EXPECT_EQ(TextoAcaoLog(i), acoes[i]);
}

TEST_F(DmTest, EveryAppliedRowGetsItsAuditRowWithKeyAndChangedFields)
{
    TDM &d = dm();
    // Must stay alive until applyUpdates has run, since audit rows are written only while a log
    // module exists.
    TdmLog log(d.Conexao);
    ClientDataSet cds(&d.Conexao);
    cds.setCommandText("SELECT EMPRESA, NOME, CODTRESKA FROM TabEmpresa ORDER BY EMPRESA");
    // Supplies the user name that the audit rows carry.
    cds.usuarioLog = [] { return QStringLiteral("CONTADOR"); };
    cds.open();
    ASSERT_TRUE(cds.locate("EMPRESA", 2));
    cds.edit();
    cds.setValue("NOME", QStringLiteral("CÂMARA MUNICIPAL"));
    cds.post();
    cds.append();
    cds.setValue("EMPRESA", 9);
    cds.setValue("NOME", QStringLiteral("NOVA"));
    cds.post();
    ASSERT_TRUE(cds.locate("EMPRESA", 3));
    cds.remove();
    // Edit, append and remove are only pending until this call, which returns the number of rows
    // that failed.
    EXPECT_EQ(cds.applyUpdates(), 0);

    EXPECT_EQ(base.count("LOG_DB", "TABELA = 'TABEMPRESA' AND USUARIO = 'CONTADOR'"), 3);
    const QString alterou = base.scalar("SELECT LOG FROM LOG_DB WHERE ACAO = 'ALTEROU'").toString();
    EXPECT_TRUE(alterou.startsWith(QStringLiteral("Chave: EMPRESA = 2\n"))) << alterou.toStdString();
    EXPECT_TRUE(alterou.contains(QStringLiteral("NOME: CÂMARA -> CÂMARA MUNICIPAL"))) << alterou.toStdString();
    // CODTRESKA is selected but was not changed, so the audit text leaves it out.
    EXPECT_FALSE(alterou.contains(QStringLiteral("CODTRESKA")));
    const QString incluiu = base.scalar("SELECT LOG FROM LOG_DB WHERE ACAO = 'INCLUIU'").toString();
    EXPECT_TRUE(incluiu.contains(QStringLiteral("Chave: EMPRESA = 9"))) << incluiu.toStdString();
    // An inserted row has no old value, which leaves two spaces before the arrow. For the deleted
    // row below it is the new side that is empty.
    EXPECT_TRUE(incluiu.contains(QStringLiteral("NOME:  -> NOVA")));
    const QString excluiu = base.scalar("SELECT LOG FROM LOG_DB WHERE ACAO = 'EXCLUIU'").toString();
    EXPECT_TRUE(excluiu.contains(QStringLiteral("NOME: FUNDO -> "))) << excluiu.toStdString();
}

TEST_F(DmTest, ModuleSavesSeveralDataSetsAllOrNone)
{
    TDM &d = dm();
    TdmBase modulo;
    ClientDataSet *empresas = new ClientDataSet(nullptr, &modulo);
    ClientDataSet *grupos = new ClientDataSet(nullptr, &modulo);
    // Both data sets were created without a connection; this call gives them, and sqlAtualiza, the
    // main module's connection.
    modulo.bindDataSets();
    ASSERT_EQ(empresas->connection(), &d.Conexao);
    ASSERT_EQ(modulo.sqlAtualiza->connection(), &d.Conexao);
    empresas->setCommandText("SELECT * FROM TABEMPRESA");
    grupos->setCommandText("SELECT * FROM TABEMPGRUPO");
    empresas->open();
    grupos->open();
    empresas->locate("EMPRESA", 1);
    empresas->edit();
    empresas->setValue("NOME", QStringLiteral("ALTERADA"));
    empresas->post();
    grupos->append();
    grupos->setValue("GRUPO", 1);
    grupos->post();
    grupos->append();
    grupos->setValue("GRUPO", 1); // the same key twice: the second insert fails
    grupos->post();

    // The company's change and the first group are valid on their own, yet the failure of the
    // second group undoes them: the name stays PREFEITURA and no group is stored.
    EXPECT_FALSE(modulo.GravaDataSets({empresas, grupos}));
    EXPECT_TRUE(modulo.MsgErro().contains(QStringLiteral("Registro já cadastrado")));
    EXPECT_EQ(base.scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").toString(), QStringLiteral("PREFEITURA"));
    EXPECT_EQ(base.count("TABEMPGRUPO"), 0);
    // Nothing was lost: the changes are still pending and go once the fault is mended.
    EXPECT_EQ(empresas->changeCount(), 1);
    // The last row is the second of the two groups; giving it key 2 removes the clash.
    grupos->last();
    grupos->edit();
    grupos->setValue("GRUPO", 2);
    grupos->post();
    // Clears the text of the failed save, so that MsgErro afterwards speaks for the second save
    // alone.
    modulo.LimparMsgs();
    EXPECT_TRUE(modulo.GravaDataSets({empresas, grupos}));
    EXPECT_TRUE(modulo.MsgErro().isEmpty());
    EXPECT_EQ(base.scalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").toString(), QStringLiteral("ALTERADA"));
    EXPECT_EQ(base.count("TABEMPGRUPO"), 2);
    EXPECT_EQ(empresas->changeCount(), 0);
    EXPECT_FALSE(d.Conexao.inTransaction());
}

TEST_F(DmTest, ChartLogRowCarriesTheVersionsAndSwallowsErrors)
{
    TDM &d = dm();
    // Reads the chart version of the fixture, 2120, which the log row must carry in VRS_EVENTO.
    d.VersaoPlanoContas();
    UsuarioLogin = QStringLiteral("CONTADOR");
    GravaLogPCASP("05", "XML_CONTABIL");
    ASSERT_EQ(base.count("PCASP_LOG", "REF = '05' AND TIPO_LANC = 'XML_CONTABIL' AND VRS_EVENTO = '2120' "
                                      "AND USUARIO = 'CONTADOR' AND SEQ > 0"),
              1);
    // No condition is needed, as the table holds just the one row.
    EXPECT_EQ(base.scalar("SELECT VRS_EXE FROM PCASP_LOG").toString(), VersaoExe());

    // Without its table the insert must fail, and the error has to stay inside GravaLogPCASP.
    base.connection().exec("DROP TABLE PCASP_LOG");
    EXPECT_NO_THROW(GravaLogPCASP("06", "XML_CORRENTE"));
}

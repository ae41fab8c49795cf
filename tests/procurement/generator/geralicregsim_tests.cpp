// The price-registration generator: its golden file, the send marks and stored copies of exactly its
// records, and a run that changes nothing when a check, the file or the copies fail.
#include "licitacaofixture.h"
#include "shell/fimexecucao.h"

#include "db/connection.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "procurement/generator/geralicregsim.h"
#include "shell/tdm.h"
#include "shell/tdmlog.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class RegistroPrecoSim : public LicitacaoFixture
{
protected:
    void gera()
    {
        TDM &m = dm();
        GeraLicRegSim(argumentos(u"TRESKA4_LIC_REG_SIM_2022_A"_s), painel, fila, m.QrGeral, m.QrAux, m.QRAUX2);
    }
    void carona(int numlic, const QVariantMap &campos = {})
    {
        QVariantMap c{{u"CARONA"_s, u"S"_s}};
        for (auto it = campos.cbegin(); it != campos.cend(); ++it)
            c.insert(it.key(), it.value());
        licitacao(numlic, u"PREGÃO ELETRÔNICO"_s, c);
        licitantes(numlic);
    }
};

TEST_F(RegistroPrecoSim, WritesItsRecordsUnderTheNextLotWithOneCopyEach)
{
    carona(10);
    licitacao(11, u"PREGÃO ELETRÔNICO"_s); // not carona: the general document's
    licitacao(12, u"CONVITE"_s, {{u"CARONA"_s, u"S"_s}});
    db::Query q(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 6 WHERE NUMLIC = 12"_s);
    q.exec();
    TdmLog log(dm().Conexao);

    gera();

    EXPECT_EQ(painel.memo(), QStringList());
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s});
    // Each mark is in the audit log with its values.
    EXPECT_EQ(base.count(u"LOG_DB"_s, u"ACAO = 'SQL'"_s), 6);
    EXPECT_EQ(base.count(u"LOG_DB"_s,
                  u"CAST(LOG AS VARCHAR(200)) = 'UPDATE CADLICITACAO SET LOTEENVIO_TCE = ''7'', CADLIC = ''S'' WHERE NUMLIC = ''10'''"_s),
        1);
    expectGolden(u"TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s, u"registro_preco_sim.xml"_s);
    EXPECT_EQ(enviado(10), u"S 10/05/2021 7 S | S 10/05/2021 7"_s);
    EXPECT_EQ(enviado(11), u"X    |   "_s);
    EXPECT_EQ(copias(), 1);
    EXPECT_EQ(copias(u"TABELA = 'CADLICITACAO' AND CHAVE = '10' AND USUARIO = 'Maria' AND DATA = '2021-05-10'"_s), 1);
    EXPECT_EQ(base.scalar(u"SELECT OCTET_LENGTH(ARQUIVO) FROM TRESKA4_ARQUIVOS"_s).toLongLong(),
        bytes(u"TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s).size());
    ASSERT_EQ(painel.arquivos().size(), 1);
    // The list names the file as written, with its lot.
    EXPECT_EQ(painel.arquivos().first().nome, u"TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s);
    EXPECT_EQ(painel.arquivos().first().registros, 1);
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoGerado);
    EXPECT_EQ(painel.label(), u"TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s);
    EXPECT_EQ(caixas(), QStringList{u"Arquivo(s) gerado com sucesso!!!"_s});
    EXPECT_EQ(fila.size(), 6);
}

TEST_F(RegistroPrecoSim, NothingMarkedWritesNothing)
{
    gera();
    EXPECT_TRUE(arquivosGerados().isEmpty());
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos().first().registros, 0);
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoNenhum);
    EXPECT_EQ(painel.arquivos().first().nome, NenhumRegistroAEnviar());
    EXPECT_TRUE(fila.isEmpty());
    EXPECT_TRUE(caixas().isEmpty());
}

// Every problem of every record is listed, in the order of the file (the supplier of a quotation, then
// the same supplier as bidder); nothing is written and nothing is marked.
TEST_F(RegistroPrecoSim, AValidationMessageRefusesTheWholeFile)
{
    carona(10, {{u"CODTCE"_s, QVariant()}, {u"PROCESSO"_s, u"123456789"_s}, {u"LRF_ESPECIE_TCE"_s, QVariant()}});
    carona(11, {{u"PROCESSO"_s, u"12A"_s}, {u"LRF_ESTIMATIVA_TCE"_s, QVariant()}});
    db::Query q(base.connection(), u"UPDATE DESFOR SET CODTIP = '03' WHERE CODIF = 201"_s);
    q.exec();
    // A clean record after refused ones does not turn the file's row to done.
    licitacao(12, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
    db::Query(base.connection(), u"DELETE FROM VCADORC WHERE CODIF = 201 AND ID_CADORC = 120"_s).exec();

    gera();

    EXPECT_EQ(painel.memo(),
        (QStringList{
            u"Licitação: O \"Código da Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: 000010/21"_s,
            u"Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo Licitatório: 000010/21"_s,
            u"Licitação: Rever o cadastro do fornecedor com código \"201\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: 000010/21"_s,
            u"Licitação: A \"Espécie de despesa da LRF\" não pode ser vazio para o Processo Licitatório: 000010/21"_s,
            u"Licitação: Rever o cadastro do fornecedor com código \"201\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: 000010/21"_s,
            u"Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo Licitatório: 000011/21"_s,
            u"Licitação: Rever o cadastro do fornecedor com código \"201\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: 000011/21"_s,
            u"Licitação: As \"LRF - Estimativa trienal\" não pode ser vazio para o Processo Licitatório: 000011/21"_s,
            u"Licitação: Rever o cadastro do fornecedor com código \"201\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: 000011/21"_s,
        }));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(enviado(10), u"X    |   "_s);
    EXPECT_EQ(enviado(11), u"X    |   "_s);
    EXPECT_EQ(enviado(12), u"X    |   "_s);
    EXPECT_EQ(copias(), 0);
    EXPECT_FALSE(dm().CdsArqTreska.isActive());
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoErro);
    EXPECT_EQ(painel.pagina(), 1);
    EXPECT_EQ(caixas(), QStringList{u"Erro ao Gerar o(s) Arquivo(s)!!!"_s});
}

// The file cannot be written: nothing is marked, no copy is kept, and the file error reaches the form.
TEST_F(RegistroPrecoSim, UnwritableFileChangesNothing)
{
    carona(10);
    ASSERT_TRUE(QDir(saida.path()).mkdir(u"TRESKA4_0_REGISTRO_PRECO_LT1.XML"_s));
    EXPECT_THROW(gera(), FileCreateError);
    EXPECT_EQ(enviado(10), u"X    |   "_s);
    EXPECT_EQ(copias(), 0);
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoErro);
    // The run's end box tells it; the log says which file and why.
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_EQ(painel.memo(), QStringList{u"ERRO: Não foi possível criar o arquivo \"%1\": o nome é de uma pasta."_s.arg(
                                 saida.filePath(u"TRESKA4_0_REGISTRO_PRECO_LT1.XML"_s))});
}

// Copies that cannot be stored fail alone: the file and the marks stay, no success box.
TEST_F(RegistroPrecoSim, CopiesThatCannotBeStoredKeepTheFileAndItsMarks)
{
    carona(10);
    base.connection().exec(u"CREATE EXCEPTION SEM_COPIA 'cópia recusada'"_s);
    base.connection().exec(u"CREATE TRIGGER TRESKA4_ARQUIVOS_RECUSA FOR TRESKA4_ARQUIVOS BEFORE INSERT AS "
                           "BEGIN EXCEPTION SEM_COPIA; END"_s);
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    EXPECT_NO_THROW(gera());
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_0_REGISTRO_PRECO_LT1.XML"_s});
    EXPECT_EQ(enviado(10), u"S 10/05/2021 1 S | S 10/05/2021 1"_s);
    EXPECT_EQ(copias(), 0);
    EXPECT_FALSE(caixas().contains(u"Arquivo(s) gerado com sucesso!!!"_s));
    ASSERT_EQ(painel.memo().size(), 1);
    EXPECT_TRUE(painel.memo().first().startsWith(u"ERRO: Erro ao Gravar Log dos Arquivos !!!"_s));
}

// A main query that cannot run (a validity date that is no date) is reported and writes nothing; the
// row of the file written before it keeps its state.
TEST_F(RegistroPrecoSim, AFailedMainQueryIsReportedAndChangesNoOtherRow)
{
    carona(10, {{u"DISCR10"_s, u"sem data"_s}});
    painel.AdicionaArquivoLista(u"Licitação todas Modalidades"_s, 1);
    painel.alteraEstado(SaidaGeracao::EstadoGerado);
    gera();
    ASSERT_EQ(painel.memo().size(), 1);
    EXPECT_TRUE(painel.memo().first().startsWith(u"ERRO: "_s));
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoGerado);
    EXPECT_EQ(caixas().size(), 1);
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(enviado(10), u"X    |   "_s);
}

// A supplier type that is no number ends the run; its copy rows do not wait for the next file.
TEST_F(RegistroPrecoSim, ASupplierTypeThatIsNoNumberEndsTheRunWithoutCopyRows)
{
    carona(10);
    licitacao(11, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
    base.insert(u"DESFOR"_s, {{u"CODIF"_s, 204}, {u"NOMEFOR"_s, u"Tipo errado"_s}, {u"CODTIP"_s, u"X1"_s}});
    base.insert(u"PROLICS"_s, {{u"NUMLIC"_s, 11}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 204}});
    EXPECT_ANY_THROW(gera());
    EXPECT_FALSE(dm().CdsArqTreska.isActive());
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(enviado(10), u"X    |   "_s);
}

// Works judged by item: each quotation row is one quotation of its lot; a budget record outside the
// budget is classified "other" with its extra-budget kind. Purchases without priced quotations carry
// no quotation on their items.
TEST_F(RegistroPrecoSim, WorksByItemAndPurchasesWithoutQuotations)
{
    carona(15, {{u"TIPOOBJETOTCE"_s, u"Obras e Serviços de Engenharia"_s}, {u"VISITATEC_TCE"_s, u"N"_s}});
    obras(15);
    base.insert(u"DESDIS"_s, {{u"EMPRESA"_s, 1}, {u"FICHA"_s, 6}, {u"CATEGORIA"_s, u"3"_s}, {u"GRUPO"_s, u"3"_s},
                                 {u"MODALIDADE"_s, u"90"_s}, {u"EXTRA"_s, u"S"_s}, {u"FICHA_EXTRA"_s, 9}});
    base.insert(u"EXTRA"_s, {{u"EMPRESA"_s, 1}, {u"EXTRA"_s, 9}, {u"DESCRICAO"_s, u"Depósitos de terceiros"_s}});
    db::Query(base.connection(), u"UPDATE CADPROLIC SET FICHA = 6 WHERE NUMLIC = 15"_s).exec();
    carona(16, {{u"AMOSTRAS_TCE"_s, u"S"_s}, {u"AMOSTRAS_TOPICOITEM_TCE"_s, u"12345678901234567890"_s}});
    db::Query(base.connection(), u"DELETE FROM VCADORC WHERE ID_CADORC = 160"_s).exec();

    gera();

    EXPECT_EQ(painel.memo(), QStringList());
    expectGolden(u"TRESKA4_0_REGISTRO_PRECO_LT1.XML"_s, u"registro_preco_obras.xml"_s);
}

} // namespace

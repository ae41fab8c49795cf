// The works-requirements file: golden text of works reached through a contract and a commitment (a
// document rooted in ns1), the licence types, the several-works stop and the blank requirements.
#include "contratofixture.h"

#include "procurement/generator/geraexigenciaobras.h"

#include "db/query.h"
#include "procurement/selection/execucaolicitacao.h"
#include "shell/treskaapplication.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Checks the works-requirements generator: which works it reaches, what it logs for missing data,
// and when it writes a file, marks the contract records and stores copies. Works hang on a
// contract record either through CONTRATOS_OBRA or through a commitment's CODOBRA, and the send
// marks live in the record's own CADOBRA columns, apart from the marks of the contract itself.
// Most tests insert rows and then call gera(), which runs the generator alone. The last two go
// through ExecucaoLicitacao instead, since the box that ends or aborts a run is shown there.
class GeraExigenciaObrasTest : public ContratoFixture
{
protected:
    GeraExigenciaObrasTest()
    {
        // A works file already sent in lot 4, so the next one is LT5. The lot is counted on the
        // CADOBRA column.
        ajuste(9, u"C"_s, u"S"_s, {{u"LOTEENVIO_TCE_CADOBRA"_s, 4}, {u"ENVIOU_TCE_CADOBRA"_s, u"S"_s}});
        // Sent as a contract, with its works still waiting: record 1 is selected in every test
        // here, even where its contract has no work.
        ajuste(1, u"C"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
        contrato(u"0012/21"_s, 1);
    }
    // The defaults answer the requirements so that a plain work logs nothing; a test blanks or
    // changes single fields through campos.
    void obra(int sequencial, const QVariantMap &campos = {})
    {
        QVariantMap o{{u"SEQUENCIAL"_s, sequencial}, {u"EMPRESA"_s, 1}, {u"REL_IMPACTO_AMBIENTAL"_s, u"S"_s},
            {u"ART_ESTADUAL_11263_02"_s, u"S"_s}, {u"ALVARA_CONST_OBRA"_s, u"N"_s}, {u"OBRA_SANEAMENTO"_s, u"S"_s},
            {u"COND_FISICAS_AREAS"_s, u"S"_s}, {u"TEC_ART6IXLEI866693"_s, u"NA"_s},
            {u"TIPO_CLASSE_ART11LEI866693"_s, u"S"_s}, {u"ART_RESP_TECNICOOBRA"_s, u"S"_s},
            {u"DTEMISSOS"_s, QDate(2021, 3, 15)}};
        o.insert(campos);
        base.insert(u"CADOBRA"_s, o);
    }
    // The id also gives the number and the day in February: id 2 becomes LP-2/2021 of 2 February
    // 2021. Ids above 28 would make an invalid date.
    void licenca(int obra, int id, const QString &tipo, const QVariantMap &campos = {})
    {
        QVariantMap l{{u"CODOBRA"_s, obra}, {u"ID"_s, id}, {u"TIPO_LICENCA"_s, tipo},
            {u"NUMLICENCA"_s, u"LP-%1/2021"_s.arg(id)}, {u"DTLICENCA"_s, QDate(2021, 2, id)}};
        l.insert(campos);
        base.insert(u"CADOBRA_LICENCA"_s, l);
    }
    void gera()
    {
        TDM &t = dm();
        GeraExigenciaObras(
            argumentos(u"TRESKA4_EXIGENCIASOBRAS_2022_A"_s), painel, fila, t.QrGeral, t.QrAux, t.QRAUX2, t.CdsAux);
    }
    // Flag, date and lot joined by spaces, nulls as empty text: a record still waiting reads as X
    // followed by two spaces.
    QString marcas(int codajuste)
    {
        return linha(u"SELECT ENVIOU_TCE_CADOBRA, DTENVIO_TCE_CADOBRA, LOTEENVIO_TCE_CADOBRA FROM AJUSTE_TRESKA "
                     "WHERE CODAJUSTE = :C"_s,
            {{u"C"_s, codajuste}});
    }
};

TEST_F(GeraExigenciaObrasTest, WritesTheWorksOfContractsAndCommitmentsUnderTheWorksLot)
{
    obra(50);
    base.insert(u"CONTRATOS_OBRA"_s, {{u"CONTRATO"_s, u"0012/21"_s}, {u"CODOBRA"_s, 50}});
    // The licences go in with the higher ID first, and their types differ from each other in
    // capitals and outer spaces. Both must be accepted, as the log has to stay empty.
    licenca(50, 2, u"licença de operação"_s);
    licenca(50, 1, u" Licença Prévia "_s);
    // A work reached through a commitment that stands for a contract.
    ajuste(2, u"E"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
    obra(51, {{u"OBRA_SANEAMENTO"_s, u"N"_s}});
    // No CONTRATOS_OBRA row here: the commitment alone ties work 51 to contract record 2.
    empenho(200, {{u"AJUSTE_TRESKA"_s, 2}, {u"CODOBRA"_s, 51}});
    gera();

    EXPECT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_EXIGENCIAOBRA_LT5.XML"_s});
    expectGolden(u"TRESKA4_EXIGENCIAOBRA_LT5.XML"_s, u"exigenciaobras.xml"_s);
    EXPECT_EQ(marcas(1), u"S 10/05/2021 5"_s);
    EXPECT_EQ(marcas(2), u"S 10/05/2021 5"_s);
    // Copies of this file are kept under a table name of their own, which tells them from copies
    // of the contract record itself; there is one for each record sent.
    EXPECT_EQ(copias(u"TABELA = 'AJUSTE_TRESKA(OBRA)'"_s), 2);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoGerado);
    EXPECT_EQ(painel.arquivos()[0].descricao, u"Exigência Obras"_s);
    EXPECT_TRUE(caixas().isEmpty()) << caixas().join(u" | "_s).toStdString();
}

TEST_F(GeraExigenciaObrasTest, AContractWithSeveralWorksIsReportedOnceAndStopsTheFile)
{
    ajuste(3, u"C"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
    contrato(u"0013/21"_s, 3);
    // All four works lack the environmental report, which would log a message each if the field
    // checks ran. The exact log below, with two lines for four works, shows that the count comes
    // first and speaks once per contract.
    for (int o : {50, 51, 52, 53})
        obra(o, {{u"REL_IMPACTO_AMBIENTAL"_s, QVariant()}});
    for (const auto &[contrato, o] : {std::pair{"0012/21", 50}, std::pair{"0012/21", 51}, std::pair{"0013/21", 52},
             std::pair{"0013/21", 53}})
        base.insert(u"CONTRATOS_OBRA"_s, {{u"CONTRATO"_s, QString::fromLatin1(contrato)}, {u"CODOBRA"_s, o}});
    gera();

    const auto msg = [](const char *contrato) {
        return u"Obra: \"Foi informado mais de uma obra para o contrato "_s + QString::fromLatin1(contrato)
            + u". Considerando que no arquivo \"EXIGENCIA OBRAS\" não há distinção de Obras, informe manualmente os "
              "dados da \"EXIGENCIA OBRAS\" no Portal Treska"_s;
    };
    // No other check runs, and no closing box.
    EXPECT_EQ(painel.memo(), (QStringList{msg("0012/21"), msg("0013/21")}));
    EXPECT_TRUE(caixas().isEmpty());
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcas(1), u"X  "_s);
    EXPECT_EQ(copias(), 0);
}

TEST_F(GeraExigenciaObrasTest, BlankRequirementsArePlaceholdersWithMessagesAndNoFile)
{
    // One blank of each sort, a space and nulls, since both count as empty.
    obra(50, {{u"REL_IMPACTO_AMBIENTAL"_s, u" "_s}, {u"COND_FISICAS_AREAS"_s, QVariant()},
                 {u"DTEMISSOS"_s, QVariant()}});
    base.insert(u"CONTRATOS_OBRA"_s, {{u"CONTRATO"_s, u"0012/21"_s}, {u"CODOBRA"_s, 50}});
    // The type is filled in but is not one of the known licences, so it is reported with the same
    // text as an empty one.
    licenca(50, 1, u"licença ambiental"_s, {{u"NUMLICENCA"_s, QVariant()}, {u"DTLICENCA"_s, QVariant()}});
    // A work of a commitment record without its court number, every other requirement blank.
    ajuste(2, u"E"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}, {u"NUMAJUSTE"_s, u" "_s}});
    // Physical conditions are blank here too, but only work 50, whose OBRA_SANEAMENTO is S, gets
    // that message; work 51 has the sanitation answer itself reported as missing.
    base.insert(u"CADOBRA"_s, {{u"SEQUENCIAL"_s, 51}, {u"EMPRESA"_s, 1}, {u"DTEMISSOS"_s, QDate(2021, 3, 1)}});
    empenho(200, {{u"AJUSTE_TRESKA"_s, 2}, {u"CODOBRA"_s, 51}});
    gera();

    const QString n = u"\" não pode ser vazio para o Número da Obra: 50"_s;
    const QString m = u"\" não pode ser vazio para o Número da Obra: 51"_s;
    // The order matters as well: work 50 with its licence first, then record 2's missing number,
    // which names the procurement and not the work, then work 51.
    EXPECT_EQ(painel.memo(),
        (QStringList{u"Obra: \"Existe Relatório de Impacto Ambiental"_s + n,
            u"Obra: \"Existe Levantamento de Condições Físicas nas Áreas Selecionadas"_s + n,
            u"Obra: \"Data de Emissão de Ordem de Serviço\" não pode ser vazia para o Número da Obra: 50"_s,
            u"Obra - Licença Ambiental: \"Tipo de Licenciamento"_s + n,
            u"Obra - Licença Ambiental: \"Número da Licença"_s + n,
            u"Obra - Licença Ambiental: \"Data da Licença"_s + n,
            u"Licitação: O \"Código do Ajuste TRESKA\" não pode ser vazio para o Processo Licitatório: 000001/21"_s,
            u"Obra: \"Existe Relatório de Impacto Ambiental"_s + m,
            u"Obra: \"Obra Contempla Exigências dos Artigos da Lei Estadual nº 11.263/02"_s + m,
            u"Obra: \"Consta Alvará de Construção de Obra"_s + m, u"Obra: \"Obra Rodoviária com Saneamento"_s + m,
            u"Obra: \"Houve Padronização no Tipo da Classe conforme artigos da Lei nº 8.666/93"_s + m,
            u"Obra: \"Existem Anotações de Responsabilidade Técnica (ART)"_s + m}));
    // Unlike the several-works stop, missing fields end with a box, and the generator has gone
    // through all the works before it.
    EXPECT_EQ(caixas(), QStringList{u"Erro ao Gerar o(s) Arquivo(s)!!!"_s});
    EXPECT_EQ(painel.pagina(), 1);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcas(1), u"X  "_s);
    EXPECT_EQ(marcas(2), u"X  "_s);
}

// Contract codes as long as their column holds (12 characters) are counted and named whole: two codes
// alike in their first seven characters are two contracts, one with two works and one with one.
TEST_F(GeraExigenciaObrasTest, AContractCodeAtItsColumnsWidthIsCountedAndNamedWhole)
{
    ajuste(3, u"C"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
    ajuste(4, u"C"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
    contrato(u"0015/2021-01"_s, 3);
    contrato(u"0015/2021-02"_s, 4);
    // Cut to seven characters both codes would read 0015/20, one contract with three works.
    // Counted whole, -01 has two works and is reported, while -02 has one and is not, though its
    // file is stopped with the rest.
    for (const auto &[contrato, o] : {std::pair{"0015/2021-01", 50}, std::pair{"0015/2021-01", 51},
             std::pair{"0015/2021-02", 52}}) {
        obra(o);
        base.insert(u"CONTRATOS_OBRA"_s, {{u"CONTRATO"_s, QString::fromLatin1(contrato)}, {u"CODOBRA"_s, o}});
    }
    gera();

    EXPECT_EQ(painel.memo(),
        QStringList{u"Obra: \"Foi informado mais de uma obra para o contrato 0015/2021-01. Considerando que no "
                    "arquivo \"EXIGENCIA OBRAS\" não há distinção de Obras, informe manualmente os dados da "
                    "\"EXIGENCIA OBRAS\" no Portal Treska"_s});
    EXPECT_TRUE(arquivosGerados().isEmpty());
}

// Contract codes reach the works count as a bound value, a quote in them included.
TEST_F(GeraExigenciaObrasTest, AContractCodeWithAQuoteIsCountedAsAnyOther)
{
    // Put into the SQL text, the quote would end the literal early and break the statement. The
    // lot mark at the end shows that the work was found and sent.
    ajuste(3, u"C"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
    contrato(u"0014'21"_s, 3);
    obra(52);
    base.insert(u"CONTRATOS_OBRA"_s, {{u"CONTRATO"_s, u"0014'21"_s}, {u"CODOBRA"_s, 52}});
    gera();

    EXPECT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    EXPECT_EQ(marcas(3), u"S 10/05/2021 5"_s);
}

} // namespace

// A run of the works row over a database whose works table lacks a column the file needs: one box, the
// run's own with the reason in Portuguese, not the database handler's with the same text after it.
TEST_F(GeraExigenciaObrasTest, AMissingColumnStopsTheRunWithOneBox)
{
    obra(50);
    base.insert(u"CONTRATOS_OBRA"_s, { { u"CONTRATO"_s, u"0012/21"_s }, { u"CODOBRA"_s, 50 } });
    // Must come before the column is dropped, because the helper fills NUMLICENCA.
    licenca(50, 1, u"licença prévia"_s);
    // A suite version whose licences table has no number yet: met inside the works' loop.
    base.connection().exec(u"ALTER TABLE CADOBRA_LICENCA DROP NUMLICENCA"_s);
    {
        const ConfiguracaoExecucao configuracao(saida.path());
        // Called for its effect only, and ahead of clearHistory(), so that a box shown during its
        // setup is not counted as the run's.
        dm();
        DialogService::clearHistory();
        try {
            ExecucaoLicitacao run(painel);
            run.executa(u"1"_s, { 10 });
        } catch (...) {
            // Passes on whatever escapes the run, as the application would. A second box shown
            // here would break the count of one below.
            TrataExcecaoAplicacao(std::current_exception());
        }
    }
    ASSERT_EQ(caixas().size(), 1) << caixas().join(u" | "_s).toStdString();
    EXPECT_TRUE(caixas()[0].startsWith(u"Erro ao Gerar o xml!"_s)) << caixas()[0].toStdString();
    EXPECT_TRUE(caixas()[0].contains(u"VORDEX"_s)) << caixas()[0].toStdString();
    EXPECT_TRUE(arquivosGerados().isEmpty());
}

// The run's end box claims a file only when one was written: works whose contract has several works
// log why and write none.
TEST_F(GeraExigenciaObrasTest, TheRunsEndBoxClaimsAFileOnlyWhenOneWasWritten)
{
    const struct
    {
        const char *nome;
        bool variasObras;
        QString fim;
        int arquivos;
    } casos[] = {
        { "one work of the contract", false, u"Arquivo(s) Gerado(s) com Sucesso!"_s, 1 },
        { "several works of the contract", true,
            u"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!"_s, 0 },
    };
    const ConfiguracaoExecucao configuracao(saida.path());
    dm();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        base.connection().exec(u"DELETE FROM CONTRATOS_OBRA"_s);
        base.connection().exec(u"DELETE FROM CADOBRA"_s);
        // The first case leaves record 1 marked S; without this reset the second would find
        // nothing to send and never reach the works count.
        base.connection().exec(u"UPDATE AJUSTE_TRESKA SET ENVIOU_TCE_CADOBRA = 'X' WHERE CODAJUSTE = 1"_s);
        obra(50);
        base.insert(u"CONTRATOS_OBRA"_s, { { u"CONTRATO"_s, u"0012/21"_s }, { u"CODOBRA"_s, 50 } });
        if (c.variasObras) {
            obra(51);
            base.insert(u"CONTRATOS_OBRA"_s, { { u"CONTRATO"_s, u"0012/21"_s }, { u"CODOBRA"_s, 51 } });
        }
        // The file of the first case would otherwise be counted in the second, which expects none.
        for (const QString &f : QDir(saida.path()).entryList(QDir::Files))
            QFile::remove(saida.filePath(f));
        DialogService::clearHistory();
        ExecucaoLicitacao run(painel);
        // executa() returns true in both cases, even when no file comes out, so the outcome has to
        // be read from the box and the folder.
        EXPECT_TRUE(run.executa(u"1"_s, { 10 }));
        ASSERT_EQ(caixas().size(), 1) << caixas().join(u" | "_s).toStdString();
        EXPECT_EQ(caixas()[0], c.fim);
        EXPECT_EQ(arquivosGerados().size(), c.arquivos);
    }
}

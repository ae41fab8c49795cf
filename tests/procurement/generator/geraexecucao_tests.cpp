// The execution file: golden text with one record of each kind, liquidations summed by commitment and
// day and marked, responsible persons; an object type without a block refuses the file.
#include "contratofixture.h"

#include "procurement/generator/geraexecucao.h"

#include "db/query.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the execution generator over a test database and checks the XML against the golden text,
// the send marks written back, the stored copies and the error log. The object type of a contract
// record's procurement decides which block its execution gets, so the constructor sets up three
// contract records over different procurements. The helpers insert rows with defaults that a test
// may override. Rows have to be in place before gera() runs, because it reads its selection from
// the tables and marks the same rows when the file is written.
class GeraExecucaoTest : public ContratoFixture
{
protected:
    GeraExecucaoTest()
    {
        // Procurements 2 (works) and 3 (IT), each sent, with a contract record sent.
        for (const auto &[numlic, tipo] : {std::pair{2, "Obras e Serviços de Engenharia"},
                 std::pair{3, "Compras e Serviços de TI"}}) {
            base.insert(u"CADLIC"_s, {{u"NUMLIC"_s, numlic}, {u"EMPRESA"_s, 1}, {u"TIPOOBJETOTCE"_s, QString::fromUtf8(tipo)}});
            // NLICITACAO is ten times NUMLIC: procurement 2 is the 20 that contract record 2
            // points to below. Its process number becomes 000002/21, which the refusal test
            // expects in the log.
            base.insert(u"CADLICITACAO"_s, {{u"NLICITACAO"_s, numlic * 10}, {u"NUMLIC"_s, numlic}, {u"EMPRESA"_s, 1},
                                               {u"ENVIOU_TCE"_s, u"S"_s}, {u"PROCLIC"_s, u"00000%1/21"_s.arg(numlic)}});
        }
        ajuste(1, u"C"_s, u"S"_s);
        ajuste(2, u"C"_s, u"S"_s, {{u"NLICITACAO"_s, 20}});
        ajuste(3, u"C"_s, u"S"_s, {{u"NLICITACAO"_s, 30}});
        // Already sent in lot 6, which makes the next file lot 7. Its S also keeps it out of the
        // selection, so it gets neither a new mark nor a copy.
        execucao(9, 1, {{u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 6}});
    }
    void execucao(int id, int codajuste, const QVariantMap &campos = {})
    {
        // X is the flag of a row waiting to be sent; a test passes ENVIOU_TCE in campos to replace
        // it, as the constructor does.
        QVariantMap e{{u"ID"_s, id}, {u"CODAJUSTE"_s, codajuste}, {u"ENVIOU_TCE"_s, u"X"_s}};
        e.insert(campos);
        base.insert(u"AJUSTE_TRESKA_EXECUCAO"_s, e);
    }
    void responsavel(int id, const QString &tipo, const QString &cpf, const QString &nome, const QString &areati = {})
    {
        base.insert(u"AJUSTE_EXEC_RESP"_s, {{u"IDEXEC"_s, id}, {u"TIPORESP"_s, tipo}, {u"CPF"_s, cpf},
                                               {u"NOME"_s, nome}, {u"CARGO"_s, u"Almoxarife"_s}, {u"AREATI"_s, areati}});
    }
    // The rows belong to commitment 100 and execution 1 unless campos says otherwise, so the test
    // must also insert that commitment, and each call needs its own numsub.
    void liquidacao(int numsub, const QDate &data, double valor, const QVariantMap &campos = {})
    {
        QVariantMap v{{u"PKEMP"_s, 100}, {u"NUMSUB"_s, numsub}, {u"DATAE"_s, data}, {u"VADEM"_s, valor},
            {u"ANULA"_s, 0.0}, {u"AJUSTEEXEC"_s, 1}};
        v.insert(campos);
        base.insert(u"VIEWLIQ"_s, v);
    }
    void gera()
    {
        TDM &t = dm();
        GeraExecucao(argumentos(u"TRESKA4_EXECUCAO_2022_A"_s), painel, fila, t.QrGeral, t.QrAux, t.QRAUX2);
    }
};

TEST_F(GeraExecucaoTest, WritesEachKindsBlockWithItsLiquidationsAndPersons)
{
    execucao(1, 1,
        {{u"SITUACAO"_s, u"1"_s}, {u"DATAENTREGA"_s, QDate(2021, 4, 20)}, {u"ACORDOCRONOGRAMA"_s, u"N"_s},
            {u"CRONOGRAMAMOTIVO"_s, u"Atraso do fornecedor"_s}, {u"OBRAPARALISADA"_s, u"NA"_s},
            {u"FORMARECEBIMENTO"_s, u"2"_s}, {u"FORMARECEBIMENTODT"_s, QDate(2021, 4, 21)},
            {u"EXISTETERMOASSPARTE"_s, u"S"_s}, {u"EXISTEVISTORIA"_s, u"x"_s}, {u"INEXECUCAOCONTRATO"_s, u"P"_s},
            {u"INEXECUCAOMOTIVO"_s, u"Entrega parcial"_s}, {u"ABERTPROCADM"_s, QDate(2021, 4, 25)},
            {u"TIPOENTREGA"_s, u"1"_s}, {u"OBJETODEIMPORTADO"_s, u"N"_s}, {u"PRESTACAOSERVICO"_s, u"S"_s},
            {u"EMPRESACONTRATADA"_s, u"N"_s}, {u"CONTROLESERVICO"_s, u"S"_s}, {u"HOUVEMEDICAO"_s, u"S"_s},
            {u"NUMEROMEDICAO"_s, u"2"_s}, {u"DATAMEDICAO"_s, QDate(2021, 4, 22)}, {u"PERCEXECUTADO"_s, 75.5},
            {u"SUPRESSAOOBRA"_s, u"A"_s}});
    responsavel(1, u"R"_s, u"111.444.777-35"_s, u"João Recebedor"_s);
    responsavel(1, u"C"_s, u"222.333.444-05"_s, u"Maria Fiscal"_s);
    empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}});
    // Liquidations 1 and 2 share commitment and day, so they are summed: 100.10 + 50.05 = 150.15.
    // Both rows are still marked one by one.
    liquidacao(1, QDate(2021, 4, 1), 100.10);
    liquidacao(2, QDate(2021, 4, 1), 50.05);
    // Its document went out earlier in lot 2 while ENVIOU_TCE is still unset, so this run must set
    // the mark and leave the lot alone.
    liquidacao(3, QDate(2021, 4, 5), 30.0, {{u"ENVIOU_DOC_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 2}});
    // Annulled in full: 20.0 less 20.0 leaves nothing to report.
    liquidacao(4, QDate(2021, 4, 6), 20.0, {{u"ANULA"_s, 20.0}});
    execucao(2, 2,
        {{u"OBRAPARALISADA"_s, u"NA"_s}, {u"INEXECUCAOCONTRATO"_s, u"S"_s}, {u"HOUVESANCAO"_s, u"N"_s},
            {u"ABERTPROCADM"_s, QDate(2021, 5, 2)}, {u"RESPOBRACONTRATO"_s, u"S"_s}, {u"HOUVEMEDICAO"_s, u"N"_s},
            {u"ACORDOCRONOGRAMA"_s, u"S"_s}});
    execucao(3, 3, {{u"ACORDOCRONOGRAMA"_s, u"N"_s}, {u"OBRAPARALISADA"_s, u"NA"_s}, {u"PRESTACAOSERVICO"_s, u"N"_s}});
    responsavel(3, u"R"_s, u"333.444.555-66"_s, u"Ana Técnica"_s, u"s"_s);
    gera();

    EXPECT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_EXECUCAO_LT7.XML"_s});
    expectGolden(u"TRESKA4_EXECUCAO_LT7.XML"_s, u"execucao.xml"_s);
    for (int id : {1, 2, 3})
        EXPECT_EQ(linha(u"SELECT ENVIOU_TCE, DTENVIO_TCE, LOTEENVIO_TCE FROM AJUSTE_TRESKA_EXECUCAO WHERE ID = :I"_s,
                      {{u"I"_s, id}}),
            u"S 10/05/2021 7"_s)
            << id;
    // The columns come back joined by a space, with a null as empty text, so a row without mark
    // and lot reads as a single space.
    const auto viewliq = [&](int numsub) {
        return linha(u"SELECT ENVIOU_TCE, LOTEENVIO_TCE FROM VIEWLIQ WHERE PKEMP = 100 AND NUMSUB = :N"_s,
            {{u"N"_s, numsub}});
    };
    EXPECT_EQ(viewliq(1), u"S 7"_s);
    EXPECT_EQ(viewliq(2), u"S 7"_s);
    // The invoice file's lot of a liquidation is not overwritten; the annulled one is not marked.
    EXPECT_EQ(viewliq(3), u"S 2"_s);
    EXPECT_EQ(viewliq(4), u" "_s);
    EXPECT_EQ(copias(u"TABELA = 'AJUSTE_TRESKA_EXECUCAO'"_s), 3);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoGerado);
}

TEST_F(GeraExecucaoTest, AnObjectTypeWithoutABlockRefusesTheFile)
{
    execucao(1, 1);
    execucao(2, 2);
    execucao(3, 3);
    // Two ways to have no block: a blank type, and a known type in lower case, which shows that
    // the name is matched with its capitals.
    db::Query(base.connection(), u"UPDATE CADLIC SET TIPOOBJETOTCE = ' ' WHERE NUMLIC = 2"_s).exec();
    db::Query(base.connection(), u"UPDATE CADLIC SET TIPOOBJETOTCE = 'compras e serviços de ti' WHERE NUMLIC = 3"_s)
        .exec();
    gera();

    const QString m = u"Licitação: O campo \"Tipo de Objeto do TCE\" não pode ser vazio para o Processo Licitatório: "_s;
    EXPECT_EQ(painel.memo(), (QStringList{m + u"000002/21"_s, m + u"000003/21"_s}));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    // Execution 1 has nothing wrong with it, yet it stays at X with the other two: one refused
    // record holds back the whole file.
    EXPECT_EQ(base.count(u"AJUSTE_TRESKA_EXECUCAO"_s, u"ENVIOU_TCE = 'X'"_s), 3);
    EXPECT_EQ(copias(), 0);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
}

} // namespace

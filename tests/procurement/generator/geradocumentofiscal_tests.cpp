// The fiscal-document and payment files: golden text over invoices, other documents, both ways to the
// contract record and an execution measurement; which rows are taken (the chosen entity's only), the
// lot of each kind, the marks and copies, and the pension withholding of a payment.
#include "contratofixture.h"
#include "shell/fimexecucao.h"

#include "procurement/generator/geradocumentofiscal.h"
#include "procurement/generator/gerapagamento.h"

#include "shell/tdm.h"

using namespace Qt::StringLiterals;

namespace {

class LiquidacaoTest : public ContratoFixture
{
protected:
    LiquidacaoTest()
        : ContratoFixture({u"pagamentos"_s})
    {
        // A contract sent as a contract, with an execution record in its third measurement.
        ajuste(1, u"C"_s, u"S"_s);
        contrato(u"0012/21"_s, 1);
        base.insert(u"AJUSTE_TRESKA_EXECUCAO"_s,
            {{u"ID"_s, 7}, {u"CODAJUSTE"_s, 1}, {u"NUMEROMEDICAO"_s, u"3"_s}, {u"ENVIOU_TCE"_s, u"S"_s}});
        empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}});
        // A procurement whose commitment stands for the contract: its own contract record.
        base.insert(u"CADLICITACAO"_s, {{u"NLICITACAO"_s, 20}, {u"NUMLIC"_s, 1}, {u"EMPRESA"_s, 1},
                                           {u"ENVIOU_TCE"_s, u"S"_s}, {u"CODTCE"_s, u"2021000124"_s},
                                           {u"GERA_CONTRATO_TCE"_s, u"N"_s}});
        ajuste(2, u"E"_s, u"S"_s, {{u"NLICITACAO"_s, 20}});
        empenho(101, {{u"NUMLIC"_s, 20}, {u"AJUSTE_TRESKA"_s, 2}, {u"ENVIOU_TCE"_s, u"S"_s}});
        // Another entity's commitment on a contract record of its own.
        base.insert(u"DESDIS"_s, {{u"EMPRESA"_s, 2}, {u"FICHA"_s, 6}, {u"EXTRA"_s, u"N"_s}});
        ajuste(3, u"E"_s, u"S"_s, {{u"NLICITACAO"_s, 20}, {u"EMPRESA"_s, 2}});
        empenho(102, {{u"EMPRESA"_s, 2}, {u"FICHA"_s, 6}, {u"NUMLIC"_s, 20}, {u"AJUSTE_TRESKA"_s, 3},
                         {u"ENVIOU_TCE"_s, u"S"_s}});
        // A commitment not yet sent.
        empenho(103, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
    }

    // A liquidation with its document flag, execution record and, when the execution file sent it, its lot.
    void liquidacao(int pkemp, int numsub, const QString &doc, const QVariant &execucao = {}, const QVariant &lote = {})
    {
        base.insert(u"VIEWLIQ"_s, {{u"PKEMP"_s, pkemp}, {u"NUMSUB"_s, numsub}, {u"VADEM"_s, 700.0},
                                      {u"DATAE"_s, QDate(2021, 4, 9)}, {u"ENVIOU_DOC_TCE"_s, doc},
                                      {u"AJUSTEEXEC"_s, execucao}, {u"LOTEENVIO_TCE"_s, lote},
                                      {u"ENVIOU_TCE"_s, lote.isNull() ? QVariant() : QVariant(u"S"_s)}});
    }
    void nota(int pkemp, int numsub, int numero, double valor, const QVariantMap &campos = {})
    {
        QVariantMap n{{u"PKEMP"_s, pkemp}, {u"NUMSUB"_s, numsub}, {u"NOTA"_s, numero}, {u"DTLAN"_s, QDate(2021, 4, 8)},
            {u"VALOR"_s, valor}, {u"UF_ORIGEM"_s, u"SP"_s}};
        n.insert(campos);
        base.insert(u"NOTA"_s, n);
    }
    // Liquidations: 100/1 (execution 7, lot 9 of the execution file) with two invoices, 100/2 with a
    // telephone bill, 101/1 with an invoice, and one each of the other entity and of the unsent commitment.
    void documentos(const QString &flag)
    {
        liquidacao(100, 1, flag, 7, 9);
        nota(100, 1, 4521, 500.0);
        nota(100, 1, 4522, 200.0);
        liquidacao(100, 2, flag);
        base.insert(u"VIEWLIQ_DOCFISCAL"_s, {{u"PKEMP"_s, 100}, {u"NUMSUB"_s, 2}, {u"NUMDOC"_s, u"TEL-778"_s},
                                                {u"TIPODOC"_s, u"2"_s}, {u"DESCR"_s, u"Conta de abril"_s},
                                                {u"DATADOC"_s, QDate(2021, 4, 15)}, {u"VALORDOC"_s, 300.0},
                                                {u"UF_ORIGEM"_s, u"SP"_s}});
        liquidacao(101, 1, flag);
        nota(101, 1, 88, 1234.5, {{u"UF_ORIGEM"_s, u"MG"_s}});
        liquidacao(102, 1, flag);
        nota(102, 1, 99, 10.0);
        liquidacao(103, 1, flag);
        nota(103, 1, 77, 10.0);
    }
    void geraDocumentos()
    {
        TDM &t = dm();
        GeraDocumentoFiscal(argumentos(u"TRESKA4_DOCUMENTOFISCAL_2022_A"_s), painel, fila, t.QrGeral, t.QRAUX2);
    }
    void geraPagamentos()
    {
        TDM &t = dm();
        GeraPagamento(argumentos(u"TRESKA4_PAGAMENTO_2022_A"_s), painel, fila, t.QrGeral, t.QRAUX2, t.CdsAux);
    }
    QString liq(int pkemp, int numsub)
    {
        return linha(u"SELECT ENVIOU_DOC_TCE, DTENVIO_DOC_TCE, LOTEENVIO_TCE FROM VIEWLIQ WHERE PKEMP = :P AND NUMSUB = :N"_s,
            {{u"P"_s, pkemp}, {u"N"_s, numsub}});
    }
    // A payment of the liquidation, with its order.
    void pagamento(int pkemp, int numsub, int numliq, double valor, const QString &flag = u"X"_s)
    {
        base.insert(u"DESSUB"_s, {{u"PKEMP"_s, pkemp}, {u"NUMSUB"_s, numsub}, {u"NUMLIQ"_s, numliq}, {u"ENVIOU_TCE"_s, flag}});
        base.insert(u"VIEWVAPAG"_s, {{u"PKEMP"_s, pkemp}, {u"NUMSUB"_s, numsub}, {u"VAPAG"_s, valor},
                                        {u"DTPAG"_s, QDate(2021, 4, 20)}});
        base.insert(u"SUBORD"_s, {{u"PKEMP"_s, pkemp}, {u"NUMSUB"_s, numsub}, {u"ORDPG"_s, pkemp * 100 + numsub}});
        base.insert(u"ORDPAG"_s, {{u"ORDPG"_s, pkemp * 100 + numsub}, {u"ORDPGSEQ"_s, 1}});
    }
};

TEST_F(LiquidacaoTest, FiscalDocumentsOfTheEntityUnderTheirOwnLot)
{
    documentos(u"X"_s);
    // An invoice sent in lot 4 earlier: the file is lot 5, whatever the execution lots of the liquidations.
    liquidacao(100, 9, u"S"_s, {}, 30);
    nota(100, 9, 1000, 1.0, {{u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 4}});

    geraDocumentos();

    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_DOCUMENTOFISCAL_LT5.XML"_s});
    expectGolden(u"TRESKA4_DOCUMENTOFISCAL_LT5.XML"_s, u"documentofiscal.xml"_s);
    EXPECT_EQ(liq(100, 1), u"S 10/05/2021 9"_s) << "the execution file's lot stays";
    EXPECT_EQ(liq(100, 2), u"S 10/05/2021 5"_s);
    EXPECT_EQ(liq(101, 1), u"S 10/05/2021 5"_s);
    EXPECT_EQ(liq(102, 1), u"X  "_s) << "another entity";
    EXPECT_EQ(liq(103, 1), u"X  "_s) << "commitment not sent";
    EXPECT_EQ(linha(u"SELECT COUNT(*) FROM NOTA WHERE ENVIOU_TCE = 'S' AND LOTEENVIO_TCE = 5"_s), u"3"_s);
    EXPECT_EQ(linha(u"SELECT ENVIOU_TCE, LOTEENVIO_TCE FROM VIEWLIQ_DOCFISCAL"_s), u"S 5"_s);
    EXPECT_EQ(copias(u"TABELA = 'VIEWLIQ' AND CHAVE = '100' AND CHAVE2 = '1' AND ARQUIVO IS NOT NULL"_s), 2);
    EXPECT_EQ(copias(), 4);
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos()[0].registros, 4);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoGerado);
    EXPECT_TRUE(painel.memo().isEmpty());
    const QStringList f = filaTexto();
    EXPECT_EQ(f.size(), 8 + 8 + 9 + 9);
    EXPECT_EQ(f.mid(16, 3),
        (QStringList{u"VIEWLIQ PKEMP=100 NUMSUB=2 DTENVIO_DOC_TCE=10.05.2021"_s,
            u"VIEWLIQ PKEMP=100 NUMSUB=2 ENVIOU_DOC_TCE=S"_s, u"VIEWLIQ PKEMP=100 NUMSUB=2 LOTEENVIO_TCE=5"_s}));
}

TEST_F(LiquidacaoTest, NothingMarkedShowsRowsWithoutFile)
{
    documentos(u"N"_s);
    geraDocumentos();
    geraPagamentos();
    EXPECT_TRUE(arquivosGerados().isEmpty());
    ASSERT_EQ(painel.arquivos().size(), 2);
    for (const ArquivoGerado &a : painel.arquivos()) {
        EXPECT_EQ(a.registros, 0);
        EXPECT_EQ(a.estado, SaidaGeracao::EstadoNenhum);
        EXPECT_EQ(a.nome, NenhumRegistroAEnviar());
    }
    EXPECT_EQ(painel.arquivos()[1].descricao, u"Pagamento"_s);
}

TEST_F(LiquidacaoTest, PaymentsWhoseDocumentsWereSentWithTheirWithholding)
{
    documentos(u"S"_s);
    pagamento(100, 11, 1, 700.0);
    pagamento(100, 12, 2, 300.0);
    pagamento(100, 13, 2, 0.0); // nothing paid
    pagamento(101, 5, 1, 1234.5);
    pagamento(102, 5, 1, 10.0); // another entity
    pagamento(103, 5, 1, 10.0); // commitment not sent
    // 100/11 withheld for the pension scheme; 100/12's discount was not withheld.
    base.insert(u"RECDIS"_s, {{u"EMPRESA"_s, 1}, {u"FICHA"_s, 70}, {u"FICHA_EXTRA"_s, 3}});
    base.insert(u"EXTRA"_s, {{u"EMPRESA"_s, 1}, {u"EXTRA"_s, 3}, {u"BALCO_TCE"_s, u"218810102"_s}});
    base.insert(u"DESCSUB"_s, {{u"PKEMP"_s, 100}, {u"NUMSUB"_s, 11}, {u"FICHA"_s, 70}, {u"COMP"_s, u"S"_s}});
    base.insert(u"DESCSUB"_s, {{u"PKEMP"_s, 100}, {u"NUMSUB"_s, 12}, {u"FICHA"_s, 70}, {u"COMP"_s, u"N"_s}});
    // A payment sent in lot 2 before.
    base.insert(u"DESSUB"_s, {{u"PKEMP"_s, 90}, {u"NUMSUB"_s, 1}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 2}});
    // A liquidation whose document is still to be sent: its payment waits.
    liquidacao(100, 3, u"X"_s);
    nota(100, 3, 4600, 50.0);
    pagamento(100, 14, 3, 50.0);

    geraPagamentos();

    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_PAGAMENTO_LT3.XML"_s});
    expectGolden(u"TRESKA4_PAGAMENTO_LT3.XML"_s, u"pagamento.xml"_s);
    const auto pago = [&](int pkemp, int numsub) {
        return linha(u"SELECT ENVIOU_TCE, DTENVIO_TCE, LOTEENVIO_TCE FROM DESSUB WHERE PKEMP = :P AND NUMSUB = :N"_s,
            {{u"P"_s, pkemp}, {u"N"_s, numsub}});
    };
    for (const auto &[p, n] : {std::pair{100, 11}, {100, 12}, {101, 5}})
        EXPECT_EQ(pago(p, n), u"S 10/05/2021 3"_s) << p << '/' << n;
    for (const auto &[p, n] : {std::pair{100, 13}, {102, 5}, {103, 5}, {100, 14}})
        EXPECT_EQ(pago(p, n), u"X  "_s) << p << '/' << n;
    // 100/11 pays a liquidation with two invoices: two items, six marks, two copies.
    EXPECT_EQ(copias(u"TABELA = 'DESSUB' AND CHAVE = '100' AND CHAVE2 = '11'"_s), 2);
    EXPECT_EQ(fila.size(), 4 * 3);
    EXPECT_EQ(painel.arquivos()[0].registros, 4);
    EXPECT_TRUE(painel.memo().isEmpty());
}

} // namespace

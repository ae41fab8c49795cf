// The contract file of both kinds: golden text of a contract with items, commitments, guarantee,
// manager, publication and signers, and of commitments standing for contracts; the quantity rule;
// every message refuses the file and changes nothing.
#include "contratofixture.h"

#include "procurement/generator/geraajuste.h"

#include "db/query.h"

using namespace Qt::StringLiterals;

namespace {

// Each test adds contract or commitment records, calls gera, then compares the panel's messages,
// the files written and the send marks read back from the tables. A refused run has to leave the
// marks as they were, so refusal tests look at the rows as well as at the missing file.
class GeraAjusteTest : public ContratoFixture
{
protected:
    GeraAjusteTest()
    {
        // Lot 3 already used by another contract record: this file is lot 4.
        ajuste(9, u"C"_s, u"S"_s, {{u"LOTEENVIO_TCE"_s, 3}});
        base.insert(u"CADPRO"_s, {{u"NUMLIC"_s, 1}, {u"CADPRO"_s, u"P001"_s}, {u"ITEM"_s, 1}, {u"ITEMP"_s, 1},
                                     {u"SUBEM"_s, 1}, {u"CODIF"_s, 200}});
        base.insert(u"CADPRO"_s, {{u"NUMLIC"_s, 1}, {u"CADPRO"_s, u"P002"_s}, {u"ITEM"_s, 2}, {u"ITEMP"_s, 2},
                                     {u"SUBEM"_s, 1}, {u"CODIF"_s, 200}});
        // P002 becomes the service and P001 stays goods, which the quantity test relies on. An
        // update adds no row, so P002 must already be in CADEST by now.
        db::Query(base.connection(), u"UPDATE CADEST SET TIPOPRO = 'S' WHERE CADPRO = 'P002'"_s).exec();
        db::Query(base.connection(), u"UPDATE DESFOR SET CARGO = 'Diretor de Compras' WHERE CODIF = 300"_s).exec();
    }

    // Contract record 1 with contract 0012/21: two items (goods and a service), two commitments, a
    // guarantee, a manager, a publication and both signers.
    void contratoCompleto()
    {
        ajuste(1, u"C"_s, u"X"_s);
        // The curly quotes, the dash and the curly apostrophe lie outside Latin-1, so the golden
        // file fixes how such characters reach the XML.
        contrato(u"0012/21"_s, 1,
            {{u"EXIGARANTIA"_s, u"S"_s}, {u"VALGARANTIA"_s, 750.0}, {u"PERCGARANTIA"_s, 5.0},
                {u"CLAUGARANTIA"_s, u"Cláusula “oitava” – caução"_s},
                {u"OBJETO_COMPLETO"_s, u"Aquisição de “papel” – A4 d’água"_s}});
        for (const auto &[cadpro, item] : {std::pair{"P001", 1}, std::pair{"P002", 2}})
            base.insert(u"CONTRATOSITEMLICIT"_s,
                {{u"CONTRATO"_s, u"0012/21"_s}, {u"CADPRO"_s, QString::fromLatin1(cadpro)}, {u"ITEM"_s, item}});
        empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}});
        empenho(101, {{u"CONTRATO"_s, u"0012/21"_s}, {u"FRG"_s, 91}, {u"VADEM"_s, 300.0}});
        // 301 has no post, and a contract managed by 301 alone is refused for that. The full
        // contract still passes without a message because of the next row, whose person 300 was
        // given a post in the constructor.
        base.insert(u"CONTRATOS_RESPONSAVEL"_s,
            {{u"CODIGO"_s, 1}, {u"CONTRATO"_s, u"0012/21"_s}, {u"TIPO"_s, u"G"_s}, {u"CODIF"_s, 301}});
        base.insert(u"CONTRATOS_RESPONSAVEL"_s,
            {{u"CODIGO"_s, 2}, {u"CONTRATO"_s, u"0012/21"_s}, {u"TIPO"_s, u"G"_s}, {u"CODIF"_s, 300}});
        base.insert(u"CONTRATOS_PUBLICACOES"_s,
            {{u"CONTRATO"_s, u"0012/21"_s}, {u"TIPO"_s, u"C"_s}, {u"VEICPUB"_s, 7}, {u"DTPUB"_s, QDate(2021, 3, 3)},
                {u"DESCR"_s, u"Diário Oficial do Município"_s}, {u"PUBVEIOFICIAL"_s, u"S"_s}});
        // The first letter tells what is signed: C for a contract, found by its number, or E for a
        // commitment, found by PKEMP. The second tells the side: E for the contracting body, F for
        // the supplier. Each side has its own refusal message.
        assinante(u"C"_s, u"E"_s, {{u"CONTRATO"_s, u"0012/21"_s}}, u"111.444.777-35"_s, u"Prefeito Municipal"_s);
        assinante(u"C"_s, u"F"_s, {{u"CONTRATO"_s, u"0012/21"_s}}, u"222.333.444-05"_s, u"Sócio da Papelaria"_s);
    }

    // Runs the generator for one kind with the fixture's panel and queue and the data module's
    // shared queries. The panel outlives the call, so a test that runs it twice clears the panel
    // in between.
    void gera(const QString &tipo)
    {
        TDM &t = dm();
        GeraAjuste(argumentos(u"TRESKA4_AJUSTE_2022_A"_s), tipo, painel, fila, t.QrGeral, t.QrAux, t.QRAUX2, t.Qraux3);
    }
    // Reads the marks as one line, columns parted by a space and a null column left empty: a sent
    // record gives "S 10/05/2021 4", an untouched one "X" followed by two spaces.
    QString marcasAjuste(int codajuste)
    {
        return linha(u"SELECT ENVIOU, DTENVIO, LOTEENVIO_TCE FROM AJUSTE_TRESKA WHERE CODAJUSTE = :C"_s,
            {{u"C"_s, codajuste}});
    }
    // Four columns here, so a commitment without marks reads as three spaces. The last column
    // holds the kind of file that sent it, C or E.
    QString marcasEmpenho(int pkemp)
    {
        return linha(u"SELECT ENVIOU_TCE, DTENVIO_TCE, LOTEENVIO_TCE, ENVIO_TIPO_TCE FROM DESPES WHERE PKEMP = :P"_s,
            {{u"P"_s, pkemp}});
    }
};

TEST_F(GeraAjusteTest, ContractKindWritesTheContractAndMarksItsRecordAndCommitments)
{
    contratoCompleto();
    gera(GeradorAjuste::TipoContrato);

    EXPECT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_0_AJUSTE_CONTRATO_LT4.XML"_s});
    expectGolden(u"TRESKA4_0_AJUSTE_CONTRATO_LT4.XML"_s, u"ajuste_contrato.xml"_s);
    EXPECT_EQ(marcasAjuste(1), u"S 10/05/2021 4"_s);
    for (int pkemp : {100, 101})
        EXPECT_EQ(marcasEmpenho(pkemp), u"S 10/05/2021 4 C"_s);
    EXPECT_EQ(copias(u"TABELA = 'AJUSTE_TRESKA' AND CHAVE = '1'"_s), 1);
    EXPECT_EQ(painel.arquivos()[0].descricao, u"Ajuste - Contratos"_s);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoGerado);
    // An exact count of queued entries: one more mark or copy in the generator changes it, and
    // this number has to follow.
    EXPECT_EQ(fila.size(), 11);
}

TEST_F(GeraAjusteTest, QuantityAndUnitFollowTheKindsOfTheContractsItems)
{
    // Goods only, goods and a service, a service only, and no item at all (refused for that).
    const QList<QStringList> casos{{u"P001"_s}, {u"P001"_s, u"P002"_s}, {u"P002"_s}, {}};
    // Records run from 20 to 23 in the order of the cases, so the empty case is record 23 with
    // contract 0023/21.
    int codajuste = 20;
    for (const QStringList &itens : casos) {
        const QString codigo = u"00%1/21"_s.arg(codajuste);
        ajuste(codajuste, u"C"_s, u"X"_s);
        contrato(codigo, codajuste);
        for (const QString &cadpro : itens)
            base.insert(u"CONTRATOSITEMLICIT"_s,
                {{u"CONTRATO"_s, codigo}, {u"CADPRO"_s, cadpro}, {u"ITEM"_s, cadpro == u"P001"_s ? 1 : 2}});
        empenho(codajuste * 10, {{u"CONTRATO"_s, codigo}});
        assinante(u"C"_s, u"E"_s, {{u"CONTRATO"_s, codigo}}, u"11144477735"_s, u"Prefeito"_s);
        assinante(u"C"_s, u"F"_s, {{u"CONTRATO"_s, codigo}}, u"22233344405"_s, u"Fornecedor"_s);
        ++codajuste;
    }
    // Reaches all contracts at once. With N no penalty clause text is asked for, which leaves the
    // missing items as the one fault of contract 0023/21.
    db::Query(base.connection(), u"UPDATE CONTRATOS SET EXICLAUPENAL = 'N'"_s).exec();
    gera(GeradorAjuste::TipoContrato);

    // The contract without items is refused for that alone; its quantity is still written.
    ASSERT_EQ(painel.memo().size(), 3) << painel.memo().join(u'\n').toStdString();
    // The three entries are one message, its solution and an empty separator, so the first is the
    // one that names the contract.
    EXPECT_TRUE(painel.memo()[0].endsWith(u"0023/21"_s)) << painel.memo()[0].toStdString();
    // A second run without the empty contract writes the file.
    db::Query(base.connection(), u"DELETE FROM AJUSTE_TRESKA WHERE CODAJUSTE = 23"_s).exec();
    painel.limpa();
    // The refused first run marked nothing, so records 20 to 22 are still waiting and this run
    // picks them up.
    gera(GeradorAjuste::TipoContrato);
    ASSERT_EQ(arquivosGerados().size(), 1);
    const QString texto = QString::fromLatin1(bytes(arquivosGerados()[0]));
    QStringList achados;
    // The tags are 16 and 19 characters long, so q and u point just past them, and each value ends
    // at the next "<". Looking for the unit from q on pairs it with its own quantity.
    for (qsizetype i = texto.indexOf(u"<ns3:Quantidade>"_s); i >= 0; i = texto.indexOf(u"<ns3:Quantidade>"_s, i + 1)) {
        const qsizetype q = i + 16;
        const qsizetype u = texto.indexOf(u"<ns3:UnidadeMedida>"_s, q) + 19;
        achados << texto.mid(q, texto.indexOf(u'<', q) - q) + u' ' + texto.mid(u, texto.indexOf(u'<', u) - u);
    }
    // Goods alone give ITEM, a service alone gives SERVICO, and one of each gives 2.00 with the
    // joined unit. The order is that of the records.
    EXPECT_EQ(achados, (QStringList{u"1.00 ITEM"_s, u"2.00 ITEM/SERVICO"_s, u"1.00 SERVICO"_s}));
}

TEST_F(GeraAjusteTest, EveryMessageOfAContractRefusesTheFileAndChangesNothing)
{
    ajuste(1, u"C"_s, u"X"_s);
    // A blank object and a lone "-" count as not informed. S in EXIGARANTIA asks for the value,
    // percentage and clause of the guarantee, and S in EXICLAUPENAL asks for the clause text,
    // which is null here.
    contrato(u"0012/21"_s, 1,
        {{u"OBJETO_COMPLETO"_s, u" "_s}, {u"ELEMENTO"_s, u"-"_s}, {u"EXIGARANTIA"_s, u"S"_s},
            {u"EXICLAUPENAL"_s, u"S"_s}, {u"CLAUPENAL"_s, QVariant()}});
    // The manager row is needed for the post to be checked: the quantity test has contracts with
    // no manager and gets no message about one.
    base.insert(u"CONTRATOS_RESPONSAVEL"_s,
        {{u"CODIGO"_s, 1}, {u"CONTRATO"_s, u"0012/21"_s}, {u"TIPO"_s, u"G"_s}, {u"CODIF"_s, 301}});
    db::Query(base.connection(), u"UPDATE CADLICITACAO SET CODTCE = NULL"_s).exec();
    gera(GeradorAjuste::TipoContrato);

    const QString s1 = u"Solução: Entre nos Módulos Contas ou Compras altere o contrato e informe"_s;
    const QString s2 = u"Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique na aba TCE e informe"_s;
    const QString s3 = u"Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique no Botão \"Termo de "
                       "Ciência\" e informe"_s;
    const QString c = u" - Contrato: 0012/21"_s;
    // The list is compared whole, so the order of the checks counts too. Most messages come with a
    // solution and an empty entry; the one on the court's number and the one on commitments stand
    // alone.
    EXPECT_EQ(painel.memo(),
        (QStringList{
            u"Licitação: Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: 000001/21"_s,
            u"Contrato: Não foi informando nenhum item para o Contrato."_s + c, s1, QString(),
            u"Contrato: \"Objeto\" do Contrato não informado."_s + c, s1, QString(),
            u"Contrato: \"Elemento Econômico\" do Contrato não informado."_s + c, s2, QString(),
            u"Contrato: Não foi informado nenhum Empenho para o Contrato 0012/21"_s,
            u"Contrato: \"Valor da Garantia\" não informado."_s + c, s2, QString(),
            u"Contrato: \"Percentual Valor da Garantia com relação ao Contrato\" não informado."_s + c, s2, QString(),
            u"Contrato: \"Clausula de Garantia\" do Contrato não informado."_s + c, s2, QString(),
            u"Contrato: \"Clausulas Penais\" do Contrato não informado."_s + c, s2, QString(),
            u"Contrato: \"Cargo do Gestor\" do Contrato não informado."_s + c, s1, QString(),
            u"Contrato: Não foi informado os dados dos Assinantes do Contrato por parte do Contratante."_s + c, s3,
            QString(),
            u"Contrato: Não foi informado os dados dos Assinantes do Contrato por parte do Contratado."_s + c, s3,
            QString()}));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcasAjuste(1), u"X  "_s);
    EXPECT_EQ(copias(), 0);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
    EXPECT_TRUE(caixas().isEmpty());
}

TEST_F(GeraAjusteTest, AnAdhesionWithoutOriginNamesBothMissingFields)
{
    contratoCompleto();
    // The court code is given, so only the town and the body of origin are missing, and the
    // otherwise complete contract yields just these two messages.
    db::Query(base.connection(), u"UPDATE CADLIC SET OUTRORGAO_CARONA_RP = 'S', CODTCE_CARONA_RP = '77'"_s).exec();
    gera(GeradorAjuste::TipoContrato);

    EXPECT_EQ(painel.memo(),
        (QStringList{u"Licitação: \"Municipio de Origem\" não informado quando o Processo Licitatório pertence a outro "
                     "Orgão. >> Processo: 000001/21"_s,
            u"Licitação: \"Orgão de Origem\" não informado quando o Processo Licitatório pertence a outro Orgão. >> "
            "Processo: 000001/21"_s}));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcasEmpenho(100), u"   "_s);
    // The court code written after the messages does not turn the refused row back to generated.
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
}

TEST_F(GeraAjusteTest, CommitmentKindWritesEachCommitmentWithItsItemsAndFirstSigners)
{
    ajuste(2, u"E"_s, u"X"_s);
    // This kind ties commitments to the record through AJUSTE_TRESKA; no contract is involved.
    empenho(200, {{u"AJUSTE_TRESKA"_s, 2}});
    empenho(201, {{u"AJUSTE_TRESKA"_s, 2}, {u"VADEM"_s, 99.9}, {u"FRG"_s, 98}});
    base.insert(u"DESPESITEM"_s, {{u"PKEMP"_s, 200}, {u"CADPRO"_s, u"P001"_s}, {u"ITEM"_s, 1}});
    // ITEM counts within the commitment: P002 is item 1 of commitment 201 although it is item 2 of
    // the procurement.
    base.insert(u"DESPESITEM"_s, {{u"PKEMP"_s, 201}, {u"CADPRO"_s, u"P002"_s}, {u"ITEM"_s, 1}});
    for (int pkemp : {200, 201}) {
        assinante(u"E"_s, u"E"_s, {{u"PKEMP"_s, pkemp}}, u"111.444.777-35"_s, u"Prefeito Municipal"_s);
        // A second signer for the same side, inserted after the mayor, lets the golden file show
        // which of the two is written.
        assinante(u"E"_s, u"E"_s, {{u"PKEMP"_s, pkemp}}, u"999.888.777-66"_s, u"Vice-Prefeito"_s);
        assinante(u"E"_s, u"F"_s, {{u"PKEMP"_s, pkemp}}, u"222.333.444-05"_s, u"Fornecedor"_s);
    }
    gera(GeradorAjuste::TipoEmpenho);

    EXPECT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    // The lot is 4 here as well, although record 9, which holds lot 3, is of kind C: both kinds
    // share one numbering.
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_0_AJUSTE_EMPENHO_LT4.XML"_s});
    expectGolden(u"TRESKA4_0_AJUSTE_EMPENHO_LT4.XML"_s, u"ajuste_empenho.xml"_s);
    EXPECT_EQ(marcasAjuste(2), u"S 10/05/2021 4"_s);
    for (int pkemp : {200, 201})
        EXPECT_EQ(marcasEmpenho(pkemp), u"S 10/05/2021 4 E"_s);
    // The record's marks and copy repeat per commitment.
    EXPECT_EQ(fila.size(), 14);
    EXPECT_EQ(copias(u"TABELA = 'AJUSTE_TRESKA' AND CHAVE = '2'"_s), 2);
    EXPECT_EQ(painel.arquivos()[0].descricao, u"Ajuste - Empenho"_s);
}

TEST_F(GeraAjusteTest, CommitmentKindWithoutItemsOrSignersIsRefused)
{
    ajuste(2, u"E"_s, u"X"_s);
    empenho(200, {{u"AJUSTE_TRESKA"_s, 2}});
    gera(GeradorAjuste::TipoEmpenho);

    const QString e = u" Emp. 445"_s;
    // The nine entries are three groups of message, solution and separator. The text names the
    // commitment by number 445, not by its key 200.
    EXPECT_EQ(painel.memo(),
        (QStringList{u"Empenho: Não foi informado Itens para o Empenho, entretato, caso tenha informado não pertencem "
                     "ao Processo Licitatório!."_s
                + e,
            u"Solução: Entre no módulo Contas e altere o Empenho e informe os Itens corretamente!"_s, QString(),
            u"Empenho: Assinantes do Termo de Ciência do Contratante não Informado!."_s + e,
            u"Entre no módulo Contas e altere o Empenho, clique na aba Treska e em seguida clique no botão \"Termo de "
            "Ciência\"!"_s,
            QString(), u"Empenho: Assinantes do Termo de Ciência do Contratado não Informado!."_s + e,
            u"Entre no módulo Contas e altere o Empenho, clique na aba Treska e em seguida clique no botão \"Termo de "
            "Ciência\"!"_s,
            QString()}));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcasEmpenho(200), u"   "_s);
}

TEST_F(GeraAjusteTest, CommitmentKindOfALotProcurementWithoutCourtCodeOrItems)
{
    // Judged as a whole with every item in a lot: the commitment's items are read as lots.
    db::Query(base.connection(), u"UPDATE CADLIC SET DISCR7 = 'Menor Preco Global'"_s).exec();
    // A single space counts as no code, as null does in the contract test.
    db::Query(base.connection(), u"UPDATE CADLICITACAO SET CODTCE = ' '"_s).exec();
    ajuste(2, u"E"_s, u"X"_s);
    empenho(200, {{u"AJUSTE_TRESKA"_s, 2}});
    assinante(u"E"_s, u"E"_s, {{u"PKEMP"_s, 200}}, u"111.444.777-35"_s, u"Prefeito Municipal"_s);
    assinante(u"E"_s, u"F"_s, {{u"PKEMP"_s, 200}}, u"222.333.444-05"_s, u"Fornecedor"_s);
    gera(GeradorAjuste::TipoEmpenho);

    // The signers are in place, so only the court's number and the items are reported. The item
    // message has its own wording here, without the hint that the items may not belong to the
    // procurement.
    EXPECT_EQ(painel.memo(),
        (QStringList{
            u"Empenho: Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: 000001/21"_s,
            u"Empenho: Não foi informado Itens para o Empenho!. Emp. 445"_s,
            u"Solução: Entre no módulo Contas e altere o Empenho e informe os Itens!"_s, QString()}));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcasAjuste(2), u"X  "_s);
}

} // namespace

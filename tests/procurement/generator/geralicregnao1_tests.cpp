// The general procurement generator: one golden file over a procurement of each modality (with
// commission, publications, certificates, indices, appeals, works and IT objects and the invitation's
// bidders), the lot after the price-registration file of the same run, and its checks.
#include "licitacaofixture.h"

#include "db/query.h"
#include "procurement/generator/geralicregnao1.h"
#include "procurement/generator/geralicregsim.h"
#include "shell/tdm.h"

using namespace Qt::StringLiterals;

namespace {

// Feeds procurements into the test database, runs the general generator over them and compares its
// file, its messages, the send marks and the stored copies with fixed values. The fixture holds
// the database, the panel and the queue, so a test can read the outcome after the generator
// returns. Rows have to be inserted before the run, because the generator reads them from the
// database. A fault in one procurement refuses the whole file, so the faulty records have a test
// of their own.
class Licitacoes : public LicitacaoFixture
{
protected:
    // Lends the generator the three queries of the shared data module. The folder test does not
    // use this method because it has to alter the arguments first.
    void gera()
    {
        TDM &m = dm();
        GeraLicRegNao1(argumentos(u"TRESKA4_LIC_REG_NAO1_2022_A"_s), painel, fila, m.QrGeral, m.QrAux, m.QRAUX2);
    }
};

TEST_F(Licitacoes, EachModalityInOneFile)
{
    // LEI_INVERTFASESTCE is null here and S in procurement 24, so the golden file holds both
    // cases.
    licitacao(21, u"CONCORRÊNCIA"_s, {{u"LEI_INVERTFASESTCE"_s, QVariant()}, {u"GARANTIA_TCE"_s, u"S"_s},
                                         {u"GARANTIA_TOPICOITEM_TCE"_s, u"5.2"_s}, {u"GARANTIA_VALOR_TCE"_s, 150.0},
                                         {u"GARANTIA_PERC_VALOR_TCE"_s, 1.0}});
    licitantes(21);
    detalhesGerais(21);
    // A foreign bidder without final classification: its proposal, at its last valid bid.
    base.insert(u"PROLICS"_s, {{u"NUMLIC"_s, 21}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 202}});
    base.insert(u"CADPRO_PROPOSTA"_s, {{u"NUMLIC"_s, 21}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 202}, {u"ITEMP"_s, 1},
                                          {u"VAUN1"_s, 14.0}, {u"MOTIVO"_s, u"Preço acima do estimado"_s}});
    // The round 1 bid carries no LVALIDO, while the round 2 bid has N. The last valid bid is
    // therefore 13.9, although 13.7 is later and lower and the proposal stood at 14.0.
    base.insert(u"CADPRO_LANCE"_s, {{u"NUMLIC"_s, 21}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 202}, {u"ITEMP"_s, 1},
                                       {u"RODADA"_s, 1}, {u"STATUS"_s, u"L"_s}, {u"VAUNL"_s, 13.9}});
    base.insert(u"CADPRO_LANCE"_s, {{u"NUMLIC"_s, 21}, {u"SESSAO"_s, 1}, {u"CODIF"_s, 202}, {u"ITEMP"_s, 1},
                                       {u"RODADA"_s, 2}, {u"STATUS"_s, u"L"_s}, {u"LVALIDO"_s, u"N"_s},
                                       {u"VAUNL"_s, 13.7}});
    licitacao(22, u"TOMADA DE PREÇOS"_s,
        {{u"TIPOOBJETOTCE"_s, u"Obras e Serviços de Engenharia"_s}, {u"DISCR7"_s, u"Menor Preco Global"_s},
            {u"VISITATEC_TCE"_s, u"S"_s}, {u"VISITATEC_QTDEMP_TCE"_s, u"3"_s}, {u"VISITATEC_TOPICOITEM_TCE"_s, u"7"_s},
            {u"VISITATEC_PRAZO_TCE"_s, u"10"_s}, {u"VISITATEC_CURRICULO_TCE"_s, u"N"_s},
            {u"VISITATEC_CREA_TCE"_s, u"S"_s}, {u"LRF_ESPECIE_TCE"_s, u"Não se enquadra nas anteriores"_s}},
        true);
    obras(22);
    // COMPTI_SUBSTITUICAO_TCE holds a lower-case s among upper-case answers, so the golden file
    // also fixes how that spelling comes out.
    licitacao(23, u"CONVITE"_s,
        {{u"TIPOOBJETOTCE"_s, u"Compras e Serviços de TI"_s}, {u"COMPTI_FINALIDADE_TCE"_s, u"S"_s},
            {u"COMPTI_COMPATIBLIDADE_TCE"_s, u"S"_s}, {u"COMPTI_SUBSTITUICAO_TCE"_s, u"s"_s},
            {u"COMPTI_MARCAS_TCE"_s, u"N"_s}, {u"COMPTI_DESCTECNICA_TCE"_s, u"S"_s},
            {u"COMPTI_SOFTWARE_TCE"_s, u"N"_s}, {u"COMPTI_MANUAIS_TCE"_s, u"S"_s},
            {u"COMPTI_HOMOLOGACAO_TCE"_s, u"S"_s}, {u"AMOSTRAS_TCE"_s, u"S"_s},
            {u"AMOSTRAS_TOPICOITEM_TCE"_s, u"4.1"_s}, {u"COMP"_s, u"6"_s}});
    licitantes(23);
    licitacao(24, u"PREGÃO ELETRÔNICO"_s, {{u"LEI_INVERTFASESTCE"_s, u"S"_s}, {u"LRF_ESPECIE_TCE"_s, u"Art. 17"_s}, {u"LRF_METAS_TCE"_s, u"S"_s},
                                             {u"LRF_MEDIDAS_TCE"_s, u"N"_s}, {u"LRF_PPALDO_TCE"_s, u"S"_s}});
    licitacao(25, u"PREGÃO PRESENCIAL"_s);
    licitacao(26, u"LEILÃO"_s);
    licitacao(27, u"DISPENSA"_s); // direct contracting: another document
    licitacao(28, u"CONVITE"_s, {{u"CARONA"_s, u"S"_s}}); // price registration: another document

    gera();

    // Checked first because a message in the memo refuses the file: when this fails, its text
    // explains the failures below.
    EXPECT_EQ(painel.memo(), QStringList());
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_1_LICITACAO_LT1.XML"_s});
    expectGolden(u"TRESKA4_1_LICITACAO_LT1.XML"_s, u"licitacao_todas_modalidades.xml"_s);
    // The text reads state, date, lot and a last flag, then state, date and lot again after the
    // bar. Both lots have to equal the LT1 of the file name.
    for (int n : {21, 22, 23, 24, 25, 26})
        EXPECT_EQ(enviado(n), u"S 10/05/2021 1 S | S 10/05/2021 1"_s) << n;
    // X with empty date and lot is the unsent state, so these two remain available to the
    // generators of their own documents.
    EXPECT_EQ(enviado(27), u"X    |   "_s);
    EXPECT_EQ(enviado(28), u"X    |   "_s);
    // Copies are counted per record, not per file: one file with six procurements stores six.
    EXPECT_EQ(copias(), 6);
    EXPECT_EQ(painel.arquivos().first().registros, 6);
}

// The price-registration file commits its lot first, so the general file of the same run takes the next.
TEST_F(Licitacoes, SecondFileOfARunTakesTheNextLot)
{
    licitacao(10, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
    licitantes(10);
    licitacao(25, u"PREGÃO PRESENCIAL"_s);
    TDM &m = dm();
    // This call has to precede gera(): it commits lot 1 for procurement 10, and the general run
    // then finds that lot taken and uses 2. In the other order the general file would be LT1.
    GeraLicRegSim(argumentos(u"TRESKA4_LIC_REG_SIM_2022_A"_s), painel, fila, m.QrGeral, m.QrAux, m.QRAUX2);
    gera();
    EXPECT_EQ(arquivosGerados(),
        (QStringList{u"TRESKA4_0_REGISTRO_PRECO_LT1.XML"_s, u"TRESKA4_1_LICITACAO_LT2.XML"_s}));
    EXPECT_EQ(enviado(25), u"S 10/05/2021 2 S | S 10/05/2021 2"_s);
    // Filtering by key shows that each procurement has its own copy; a plain total of two would
    // also accept two copies of the same one.
    EXPECT_EQ(copias(u"CHAVE = '10'"_s), 1);
    EXPECT_EQ(copias(u"CHAVE = '25'"_s), 1);
    EXPECT_EQ(painel.arquivos().size(), 2);
}

// A folder given without its final separator still receives the file.
TEST_F(Licitacoes, FolderWithoutSeparator)
{
    licitacao(25, u"PREGÃO PRESENCIAL"_s);
    TDM &m = dm();
    ArgumentosGerador a = argumentos(u"TRESKA4_LIC_REG_NAO1_2022_A"_s);
    // Removes the final separator of the fixture's folder. If folder and name were simply joined,
    // the file would land beside the folder under a name starting with the folder's, and the list
    // below would be empty.
    a.pasta.chop(1);
    GeraLicRegNao1(a, painel, fila, m.QrGeral, m.QrAux, m.QRAUX2);
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_1_LICITACAO_LT1.XML"_s});
}

// One fault per procurement; the memo lists each in record order and the file is refused.
TEST_F(Licitacoes, ChecksOfTheRecordAndItsDetails)
{
    // Pairs the fields that spoil an otherwise valid procurement with the one message expected for
    // it. A null QVariant empties the field.
    struct Caso
    {
        QVariantMap campos;
        const char *mensagem;
    };
    // The messages contain the procurement number, which follows from the position: the first case
    // is 31, the sixth 36. A case added in the middle shifts the later numbers, and a seventh
    // would collide with the 37 used below. The first case also has a process number of exactly 8
    // digits, the longest accepted, so only its zero value is reported.
    const QList<Caso> casos{
        {{{u"PROCESSO"_s, u"12345678"_s}, {u"VALOR"_s, 0.0}},
         "Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: 000031/21"},
        {{{u"NATUREZATCE"_s, QVariant()}},
         "Licitação: A \"Natureza da Licitação\" não pode ser vazio para o Processo Licitatório: 000032/21"},
        {{{u"SESSAO_PUBLICA_TCE"_s, QVariant()}},
         "Licitação: O campo \"Sessão Pública\" não pode ser vazio para o Processo Licitatório: 000033/21"},
        {{{u"HOUVEPUBLIC_HOM_TCE"_s, QVariant()}, {u"DTHOMPUBLIC_TCE"_s, QVariant()}},
         "Licitação: A \"Data da publicação (Procedimento comprovação da publicação da homologação)\" não pode ser vazio para o Processo Licitatório: 000034/21"},
        {{{u"COMP"_s, u"7"_s}, {u"DTREAL"_s, QVariant()}},
         "Licitação: A \"Data de Realização\" não pode ser vazio para o Processo Licitatório: 000035/21"},
        {{{u"TIPOOBJETOTCE"_s, QVariant()}},
         "Licitação: O \"Tipo de Objeto\" não pode ser vazio para o Processo Licitatório: 000036/21"},
    };
    int numlic = 31;
    for (const Caso &c : casos)
        licitacao(numlic++, u"CONCORRÊNCIA"_s, c.campos);
    // A publication over 100 characters, a commission member without CPF, an appellant without type.
    licitacao(37, u"CONCORRÊNCIA"_s);
    // Has to come before the updates, which spoil the publication, commission member and appeal it
    // inserts; without those rows they would change nothing.
    detalhesGerais(37);
    // 101 characters is the shortest text that breaks the limit of 100.
    db::Query(base.connection(), u"UPDATE PUBLICLIC SET NOMPUBL = '"_s + QString(101, u'x') + u"' WHERE NUMLIC = 37"_s).exec();
    db::Query(base.connection(), u"UPDATE MEMBROS SET CPF = '' WHERE CODIGO = 2"_s).exec();
    // CODTIP is left out, so supplier 203 fits none of the accepted document types. The next
    // update makes it the appellant.
    base.insert(u"DESFOR"_s, {{u"CODIF"_s, 203}, {u"NOMEFOR"_s, u"Sem tipo"_s}});
    db::Query(base.connection(), u"UPDATE RECURSO_INTERPOSICAO_LIC SET CODIF = 203 WHERE NUMLIC = 37"_s).exec();

    // The invitation asks partners and administrator only of participating bidders.
    licitacao(38, u"CONVITE"_s);
    // Neither bidder is given partners or administrators here; what separates them is IDENTIFIC,
    // so only 206 may be reported.
    for (const auto &[codif, identificacao] :
        {std::pair{205, u"Convidado e não participante"_s}, std::pair{206, u"Convidado e participante"_s}}) {
        base.insert(u"DESFOR"_s, {{u"CODIF"_s, codif}, {u"NOMEFOR"_s, u"Empresa %1"_s.arg(codif)}, {u"CODTIP"_s, u"01"_s},
                                     {u"TRESKA_NUMERO"_s, u"4455566600%1"_s.arg(codif)}});
        base.insert(u"PROLICS"_s, {{u"NUMLIC"_s, 38}, {u"SESSAO"_s, 1}, {u"CODIF"_s, codif}, {u"IDENTIFIC"_s, identificacao}});
        // Subtracting 204 puts bidder 205 on item 1 and 206 on item 2, so each is classified on an
        // item of its own.
        base.insert(u"CADPRO_FINAL"_s, {{u"NUMLIC"_s, 38}, {u"SESSAO"_s, 1}, {u"ULT_SESSAO"_s, 1}, {u"CODIF"_s, codif},
                                           {u"ITEMP"_s, codif - 204}, {u"VAUNF"_s, 10.0}, {u"STATUS"_s, u"C"_s},
                                           {u"SUBEM"_s, 1}});
    }

    gera();

    QStringList esperadas;
    for (const Caso &c : casos)
        esperadas << QString::fromUtf8(c.mensagem);
    // The list is compared whole and in order, so a message about 205 would fail the test as
    // surely as a missing one about 206.
    esperadas << u"Licitação: O \"Detalhamento da Publicação\" não pode conter mais que 100 caracteres para a publicação com código \"1\" do Processo Licitatório: 000037/21"_s
              << u"Licitação: O \"CPF do Membro da Comissão\" não pode ser vazio para a Comissão código \"37\" do Processo Licitatório: 000037/21"_s
              << u"Licitação: Rever o cadastro do fornecedor com código \"203\", não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: 000037/21"_s
              << u"Licitação: Informe os sócios do fornecedor com código \"206\" para o Processo Licitatório: 000038/21"_s
              << u"Licitação: Informe os administradores do fornecedor com código \"206\" para o Processo Licitatório: 000038/21"_s;
    EXPECT_EQ(painel.memo(), esperadas);
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(copias(), 0);
    // Procurement 31 comes first in the record order, yet it stays unsent too: nothing is marked
    // for part of a refused file.
    EXPECT_EQ(enviado(31), u"X    |   "_s);
}

} // namespace

// The direct-contracting generator: one golden file over a waiver of goods, a works non-requirement
// and an IT waiver under Law 13303, the legal-basis codes, and the checks that refuse the file.
#include "licitacaofixture.h"
#include "shell/fimexecucao.h"

#include "procurement/generator/fundamentolegalcontratacaodireta.h"
#include "procurement/generator/geradispensainexigibilidade.h"
#include "shell/tdm.h"

using namespace Qt::StringLiterals;

namespace {

// Each test adds procurements by number, with a map of the columns that matter to it, runs gera
// and checks the XML file, the marks read by enviado, the panel and the closing message box.
class Dispensas : public LicitacaoFixture
{
protected:
    void gera()
    {
        TDM &m = dm();
        GeraDispensaInexigibilidade(
            argumentos(u"TRESKA4_LIC_REG_NAO3_2022_A"_s), painel, fila, m.QrGeral, m.QrAux, m.QRAUX2);
    }
    // Columns of a works procurement that passes the checks. The refusal test depends on that:
    // procurement 42 uses this map and must be refused for its supplier alone. The caller adds the
    // works data with obras.
    QVariantMap obra() const
    {
        return {{u"TIPOOBJETOTCE"_s, u"Obras e Serviços de Engenharia"_s}, {u"DISCR7"_s, u"Menor Preco Global"_s},
            {u"VISITATEC_TCE"_s, u"S"_s}, {u"VISITATEC_QTDEMP_TCE"_s, u"2"_s}, {u"VISITATEC_TOPICOITEM_TCE"_s, u"07"_s},
            {u"VISITATEC_PRAZO_TCE"_s, u"5"_s}, {u"VISITATEC_CURRICULO_TCE"_s, u"N"_s},
            {u"VISITATEC_CREA_TCE"_s, u"N"_s}, {u"ARTIGO_INCISO"_s, u"Notória especialização"_s},
            {u"HOUVEPUBLIC_RATIF_TCE"_s, u"S"_s}, {u"DTRATIF_PUBLIC_TCE"_s, QDate(2021, 3, 22)},
            {u"LRF_ESPECIE_TCE"_s, u"Não se enquadra nas anteriores"_s}};
    }
};

TEST_F(Dispensas, WaiversAndNonRequirementsInOneFile)
{
    // The spaces around the basis are part of the test: it has to be recognised in spite of them.
    licitacao(31, u"DISPENSA"_s, {{u"ARTIGO_INCISO"_s, u" Art. 24, II, Lei 8666/93 "_s},
                                     {u"JUSTIFCONTRATACAOTCE"_s, u"Valor abaixo do limite"_s}});
    detalhesGerais(31);
    licitacao(32, u"INEXIGIBILIDADE"_s, obra(), true);
    obras(32);
    // A modality with "ELETRÔNICA" still counts as a waiver. The basis is in lower case and one
    // flag is a lower-case "s", so the golden file also fixes how letter case is handled.
    licitacao(33, u"DISPENSA ELETRÔNICA"_s,
        {{u"TIPOOBJETOTCE"_s, u"Compras e Serviços de TI"_s}, {u"ARTIGO_INCISO"_s, u"art. 29, xv, lei 13.303/2016"_s},
            {u"COMPTI_FINALIDADE_TCE"_s, u"S"_s}, {u"COMPTI_COMPATIBLIDADE_TCE"_s, u"S"_s},
            {u"COMPTI_SUBSTITUICAO_TCE"_s, u"s"_s}, {u"COMPTI_MARCAS_TCE"_s, u"N"_s},
            {u"COMPTI_DESCTECNICA_TCE"_s, u"S"_s}, {u"COMPTI_SOFTWARE_TCE"_s, u"N"_s},
            {u"COMPTI_MANUAIS_TCE"_s, u"S"_s}, {u"COMPTI_HOMOLOGACAO_TCE"_s, u"S"_s},
            {u"LRF_ESPECIE_TCE"_s, u"Art. 17"_s}, {u"LRF_METAS_TCE"_s, u"S"_s}, {u"LRF_MEDIDAS_TCE"_s, u"N"_s},
            {u"LRF_PPALDO_TCE"_s, u"S"_s}, {u"AUDIENCIAPUBLIC_TCE"_s, u"S"_s},
            {u"DTAUDIENCIAPUBLIC_TCE"_s, QDate(2021, 1, 12)}});
    licitacao(34, u"CONCORRÊNCIA"_s); // a tender: another document
    // A lot already sent in an earlier file.
    base.insert(u"CADLIC"_s, {{u"NUMLIC"_s, 90}, {u"EMPRESA"_s, 1}});
    // Already sent, so it is not written again, but its lot 6 makes this file lot 7.
    base.insert(u"CADLICITACAO"_s, {{u"NLICITACAO"_s, 900}, {u"NUMLIC"_s, 90}, {u"EMPRESA"_s, 1},
                                       {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 6}});

    gera();

    EXPECT_EQ(painel.memo(), QStringList());
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT7.XML"_s});
    expectGolden(u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT7.XML"_s, u"dispensa_inexigibilidade.xml"_s);
    // The marks come in two groups parted by a bar, four columns and then three. After sending,
    // both carry S, the date and lot 7.
    for (int n : {31, 32, 33})
        EXPECT_EQ(enviado(n), u"S 10/05/2021 7 S | S 10/05/2021 7"_s) << n;
    // The tender was marked X like the others and stays so: its modality, not its mark, keeps it
    // out of this file.
    EXPECT_EQ(enviado(34), u"X    |   "_s);
    EXPECT_EQ(copias(u"TABELA = 'CADLICITACAO'"_s), 3);
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos().first().registros, 3);
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoGerado);
    EXPECT_EQ(caixas(), QStringList{u"Arquivo(s) gerado com sucesso!!!"_s});
}

// The row names no file and shows no file written: there is none.
TEST_F(Dispensas, NothingMarkedLeavesARowWithoutFile)
{
    // Marked X but a tender, so no record qualifies and the queue stays empty.
    licitacao(34, u"CONCORRÊNCIA"_s);
    gera();
    EXPECT_TRUE(arquivosGerados().isEmpty());
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos().first().registros, 0);
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoNenhum);
    EXPECT_EQ(painel.arquivos().first().nome, NenhumRegistroAEnviar());
    EXPECT_TRUE(fila.isEmpty());
}

// Every check of the record is reported, and none of them lets the file or a mark through.
TEST_F(Dispensas, ChecksRefuseTheFileAndMarkNothing)
{
    // A default-constructed QVariant stands for null. The six nulls of this record give the first
    // six messages below.
    licitacao(41, u"DISPENSA"_s, {{u"TIPOOBJETOTCE"_s, QVariant()}, {u"ARTIGO_INCISO"_s, QVariant()},
                                     {u"DTENC"_s, QVariant()}, {u"LRF_ESPECIE_TCE"_s, QVariant()},
                                     {u"PARECER"_s, QVariant()}, {u"AUTORIZACAO_TCE"_s, QVariant()}});
    // A works lot summed per supplier, with a supplier that has no document number.
    licitacao(42, u"INEXIGIBILIDADE"_s, obra(), true);
    obras(42);
    base.insert(u"DESFOR"_s, {{u"CODIF"_s, 203}, {u"NOMEFOR"_s, u"Sem Documento Ltda"_s}, {u"CODTIP"_s, u"01"_s}});
    // This bid brings supplier 203, who has no document number, into procurement 42 and so causes
    // its one message.
    base.insert(u"VCADORC"_s, {{u"ID_CADORC"_s, 420}, {u"ITEM"_s, 1}, {u"CODIF"_s, 203}, {u"VLRUNI"_s, 11.0}});
    // A published ratification and a public hearing, neither with its date.
    licitacao(43, u"DISPENSA"_s, {{u"HOUVEPUBLIC_RATIF_TCE"_s, u"S"_s}, {u"AUDIENCIAPUBLIC_TCE"_s, u"S"_s},
                                     {u"ARTIGO_INCISO"_s, u"Art. 24, II, Lei 8666/93"_s}});

    gera();

    // Messages follow the order of the procurements: six for 41, one for 42, two for 43.
    const QStringList esperado{
        u"Licitação: O \"Tipo de Objeto\" não pode ser vazio para o Processo Licitatório: 000041/21"_s,
        u"Licitação: A \"Data do Encerramento\" não pode ser vazio para o Processo Licitatório: 000041/21"_s,
        u"Licitação: A \"Espécie de despesa da LRF\" não pode ser vazio para o Processo Licitatório: 000041/21"_s,
        u"Licitação: O \"Parecer técnico-jurídico\" não pode ser vazio para o Processo Licitatório: 000041/21"_s,
        u"Licitação: O \"Artigo / Inciso\" não pode ser vazio para o Processo Licitatório: 000041/21"_s,
        u"Licitação: A \"Autorização da Secretaria da Fazenda e Planejamento\" não pode ser vazio para o Processo Licitatório: 000041/21"_s,
        u"Licitação: Rever o cadastro do fornecedor com código \"203\", não informado o número do documento para o Processo Licitatório: 000042/21"_s,
        u"Licitação: A \"Data da publicação da ratificação (Publicação do ato de ratificação da contratação direta)\" não pode ser vazio para o Processo Licitatório: 000043/21"_s,
        u"Licitação: A \"Data da audiência pública\" não pode ser vazio para o Processo Licitatório: 000043/21"_s,
    };
    EXPECT_EQ(painel.memo(), esperado);
    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(enviado(41), u"X    |   "_s);
    EXPECT_EQ(enviado(42), u"X    |   "_s);
    EXPECT_EQ(enviado(43), u"X    |   "_s);
    EXPECT_EQ(copias(), 0);
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoErro);
    // A refused run leaves the panel on page 1, and the closing box speaks of an error instead of
    // success.
    EXPECT_EQ(painel.pagina(), 1);
    EXPECT_EQ(caixas(), QStringList{u"Erro ao Gerar o(s) Arquivo(s)!!!"_s});
}

// A basis the court does not code goes as its "other" code, without a message.
TEST_F(Dispensas, UncodedBasisGoesAsTheCourtsOtherCode)
{
    // The lookup knows the article but gives an empty code for item VI, and the generator writes
    // 903 in its place. A null basis is different: that one is refused with a message.
    licitacao(51, u"DISPENSA"_s, {{u"ARTIGO_INCISO"_s, u"Art. 24, VI, Lei 8666/93"_s}});
    gera();
    EXPECT_EQ(painel.memo(), QStringList());
    // No lot is on record in this test, so numbering starts at 1.
    const QByteArray xml = bytes(u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT1.XML"_s);
    // The XML tag has no underscore, while the lookup's elemento for this basis is
    // FundamentoLei8666_Art24, so the two names cannot be compared as they stand.
    EXPECT_TRUE(xml.contains("<ns3:FundamentoLei8666Art24>903</ns3:FundamentoLei8666Art24>")) << xml.toStdString();
    EXPECT_FALSE(xml.contains("FundamentoLei13303"));
}

// A plain TEST, since the lookup takes only a text and needs no database. Outer spaces and letter
// case must not affect the result.
TEST(FundamentoLegalContratacaoDiretaTest, CourtCodesOfTheStoredBasis)
{
    struct Caso
    {
        const char *texto, *codigo, *elemento;
    };
    // Punctuation counts: "art. 25.  caput", with a full stop and two spaces, gives 34, while
    // "art. 25, caput" is not recognised. Unrecognised and empty texts give an empty code with the
    // Art24 element as default. Codes need not equal the roman numeral: II gives 2 and XXXIII
    // gives 33, but XXX gives 39.
    const Caso casos[] = {
        {"  Art. 24, II, Lei 8666/93 ", "2", "FundamentoLei8666_Art24"},
        {"art. 24, xxxiii, lei 8666/93", "33", "FundamentoLei8666_Art24"},
        {"art. 24, xxx, lei 8666/93", "39", "FundamentoLei8666_Art24"},
        {"art. 24, vi, lei 8666/93", "", "FundamentoLei8666_Art24"},
        {"art. 25.  caput", "34", "FundamentoLei8666_Art25"},
        {"art. 25, caput", "", "FundamentoLei8666_Art24"},
        {"Art. 25, III, Lei 8666/93", "37", "FundamentoLei8666_Art25"},
        {"Chamada Publica - Lei Federal 11.947/2009", "38", "FundamentoLei8666_Art24"},
        {"art. 29, xv, lei 13.303/2016", "54", "FundamentoLei13303_Art29"},
        {"art. 30, ii, lei 13.303/2016", "56", "FundamentoLei13303_Art30"},
        {"", "", "FundamentoLei8666_Art24"},
    };
    // Each failure prints the text of its row, which tells the cases apart.
    for (const Caso &c : casos) {
        const FundamentoContratacaoDireta f = FundamentoLegalContratacaoDireta(QString::fromUtf8(c.texto));
        EXPECT_EQ(f.codigo, QString::fromLatin1(c.codigo)) << c.texto;
        EXPECT_EQ(f.elemento, QString::fromLatin1(c.elemento)) << c.texto;
    }
}

} // namespace

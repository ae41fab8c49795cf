// The amendment file: golden text with the three ways a code is given, the commitments and marks;
// the plain-text rule; the messages refuse the file and leave the codes unstored.
#include "contratofixture.h"

#include "procurement/generator/geratermoaditivo.h"

#include "db/query.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the amendment generator over amendments of one contract and checks the file, the codes it
// gives, the marks and the messages. The constructor creates the contract that the amendments hang
// on, each test adds its own amendments and starts the run, and marcas() reads back what was
// stored. Codes and lots continue from what the database already holds, so amendments inserted as
// sent decide the numbers expected for the new ones.
class GeraTermoAditivoTest : public ContratoFixture
{
protected:
    GeraTermoAditivoTest()
    {
        ajuste(1, u"C"_s, u"S"_s);
        contrato(u"0012/21"_s, 1);
    }
    // Builds an amendment that passes the checks, so a test names only what differs. The term
    // comes from the code padded to five digits: 1 gives 00001/2021, the text by which commitments
    // and copies refer to it.
    void aditivo(int codigo, const QVariantMap &campos = {}, bool assinantes = true)
    {
        QVariantMap a{{u"CODIGO"_s, codigo}, {u"EMPRESA"_s, 1}, {u"CONTRATO"_s, u"0012/21"_s},
            {u"TERMO"_s, u"%1/2021"_s.arg(codigo, 5, 10, QLatin1Char('0'))}, {u"DTLAN"_s, QDate(2021, 4, 10)},
            {u"VALOR"_s, 2500.0}, {u"DESCRICAO"_s, u"Prorrogação do prazo de entrega"_s}, {u"TIPO_TCE"_s, 3},
            {u"DATAABERTURA"_s, QDate(2021, 4, 10)}, {u"DATAENCERRAMENTO"_s, QDate(2021, 12, 31)},
            {u"POSSUIGARANTIA"_s, u"N"_s}, {u"POSSUIAUTORIZTERMO"_s, u"N"_s}, {u"ENVIOU_TCE"_s, u"X"_s}};
        // Inserting a map replaces the values of keys already present, so this has to follow the
        // defaults for the test's fields to win.
        a.insert(campos);
        base.insert(u"CONTRATOSADITAMENTO"_s, a);
        if (!assinantes)
            return;
        const QVariantMap chave{{u"CONTRATO"_s, u"0012/21"_s}, {u"CODADIT"_s, QString::number(codigo)}};
        // The E signer stands for the contracting body and the F signer for the contractor; an
        // amendment lacking either is reported.
        assinante(u"A"_s, u"E"_s, chave, u"111.444.777-35"_s, u"Prefeito Municipal"_s);
        assinante(u"A"_s, u"F"_s, chave, u"222.333.444-05"_s, u"Sócio da Papelaria"_s);
    }
    void gera()
    {
        TDM &t = dm();
        GeraTermoAditivo(argumentos(u"TRESKA4_TERMOADITIVO_2022_A"_s), painel, fila, t.QrGeral, t.QrAux, t.QRAUX2);
    }
    // Gives state, date, lot and code joined by spaces. Empty columns keep their place, so an
    // unsent amendment reads as X and three spaces.
    QString marcas(int codigo)
    {
        return linha(u"SELECT ENVIOU_TCE, DTENVIO_TCE, LOTEENVIO_TCE, CODTCE FROM CONTRATOSADITAMENTO WHERE CODIGO = :C"_s,
            {{u"C"_s, codigo}});
    }
};

TEST_F(GeraTermoAditivoTest, WritesTheAmendmentsGivingCodesAfterTheHighestOfTheLayoutYear)
{
    // An amendment sent before, lot 2 and a code of the layout year; another year's code is ignored.
    aditivo(9, {{u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 2}, {u"CODTCE"_s, u"2022000000007"_s}}, false);
    aditivo(8, {{u"ENVIOU_TCE"_s, u"S"_s}, {u"CODTCE"_s, u"2099000000001"_s}}, false);
    // A negative value, and a justification of over 200 characters full of accents, so the golden
    // file fixes how both are written.
    aditivo(1,
        {{u"VALOR"_s, -1500.5}, {u"TIPO_TCE"_s, 99}, {u"POSSUIGARANTIA"_s, u"S"_s}, {u"POSSUIAUTORIZTERMO"_s, u"S"_s},
            {u"DTAUTORIZ"_s, QDate(2021, 4, 8)},
            {u"JUSTIF"_s, u"Atraso na entrega do fornecedor por força maior: "_s + QString(200, u'é')}});
    // This amendment brings its own code, which has to be kept although it is lower than the
    // highest one stored.
    aditivo(2, {{u"CODTCE"_s, u"2022000000005"_s}, {u"VALOR"_s, QVariant()}, {u"TIPOHIST"_s, u"Reajuste"_s}});
    aditivo(3);
    empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"TERMO"_s, u"00001/2021"_s}});
    base.insert(u"CONTRATOS_PUBLICACOES"_s,
        {{u"CONTRATO"_s, u"0012/21"_s}, {u"TIPO"_s, u"A"_s}, {u"CODADIT"_s, 1}, {u"VEICPUB"_s, 7},
            {u"DTPUB"_s, QDate(2021, 4, 12)}, {u"DESCR"_s, u"Diário Oficial"_s}, {u"PUBVEIOFICIAL"_s, u"S"_s}});
    gera();

    EXPECT_TRUE(painel.memo().isEmpty()) << painel.memo().join(u'\n').toStdString();
    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_TERMOADITIVO_LT3.XML"_s});
    expectGolden(u"TRESKA4_TERMOADITIVO_LT3.XML"_s, u"termoaditivo.xml"_s);
    // The highest code of 2022 is 7, from amendment 9, so amendment 1 gets 8, amendment 2 keeps
    // its 5 and amendment 3 gets 9. The lot is 3 because amendment 9 went in lot 2.
    EXPECT_EQ(marcas(1), u"S 10/05/2021 3 2022000000008"_s);
    EXPECT_EQ(marcas(2), u"S 10/05/2021 3 2022000000005"_s);
    EXPECT_EQ(marcas(3), u"S 10/05/2021 3 2022000000009"_s);
    EXPECT_EQ(linha(u"SELECT ENVIOU_TCE, LOTEENVIO_TCE, ENVIO_TIPO_TCE FROM DESPES WHERE PKEMP = 100"_s), u"S 3 A"_s);
    EXPECT_EQ(copias(u"TABELA = 'CONTRATOSADITAMENTO' AND CHAVE = '0012/21' AND CHAVE2 = '10.04.2021' "
                     "AND CHAVE3 = '00001/2021'"_s),
        1);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoGerado);
}

TEST_F(GeraTermoAditivoTest, WithoutAnyCodeOfTheYearTheFirstIsTheYearsFirst)
{
    aditivo(1);
    aditivo(2);
    gera();

    // The code is the layout year, 2022, followed by nine digits, although the amendments are
    // dated 2021.
    EXPECT_EQ(marcas(1), u"S 10/05/2021 1 2022000000001"_s);
    EXPECT_EQ(marcas(2), u"S 10/05/2021 1 2022000000002"_s);
}

TEST_F(GeraTermoAditivoTest, PlainTextIsCutThenLosesAccentsAndUnitSeparators)
{
    // The cut counts the separator: the first 8 characters end at "de", and dropping the separator
    // leaves 7. Cleaning before cutting would leave a trailing space as the eighth.
    EXPECT_EQ(GeradorTermoAditivo::TextoSimples(u"Ação\x1f de reforma"_s, 8), u"Acao de"_s);
    EXPECT_EQ(GeradorTermoAditivo::TextoSimples(QString(250, u'ç'), 100), QString(100, u'c'));
    EXPECT_EQ(GeradorTermoAditivo::TextoSimples(QString(), 100), QString());
}

TEST_F(GeraTermoAditivoTest, EachMissingFieldIsReportedAndNothingIsStored)
{
    // Two blanks count as no description. Passing false leaves out both signers, which adds the
    // last two messages.
    aditivo(1,
        {{u"DESCRICAO"_s, u"  "_s}, {u"TIPO_TCE"_s, QVariant()}, {u"DATAABERTURA"_s, QVariant()},
            {u"DATAENCERRAMENTO"_s, QVariant()}},
        false);
    gera();

    const QString u1 = u"Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba Aditamentos e "
                       "informe!"_s;
    const QString u2 = u"Solução: Entre no módulo Contas ou Compras, altere o Contrato, clique na aba Aditamentos em "
                       "seguida clique no botão \"Termo de Ciência\" e informe!"_s;
    const QString c = u" - Contrato: 0012/21 - Termo: 00001/2021"_s;
    // The empty entries are part of the expected memo: one follows the description and the type,
    // none follows the others.
    EXPECT_EQ(painel.memo(),
        (QStringList{u"Termo Aditivo: Descrição do Termo Aditivo não informado:"_s + c, u1, QString(),
            u"Termo Aditivo: Tipo do Termo Aditivo não informado:"_s + c, u1, QString(),
            u"Termo Aditivo: Data de Início de Vigência do Termo Aditivo não informado:"_s + c, u1,
            u"Termo Aditivo: Data do Fim da Vigência do Termo Aditivo não informado:"_s + c, u1,
            u"Termo Aditivo: Não foi informado os dados dos Assinantes do Termo Aditivo por parte do Contratante."_s + c,
            u2,
            u"Termo Aditivo: Não foi informado os dados dos Assinantes do Termo Aditivo por parte do Contratado."_s + c,
            u2}));
    EXPECT_TRUE(arquivosGerados().isEmpty());
    // The code is still empty, so a refused run uses up no number.
    EXPECT_EQ(marcas(1), u"X   "_s);
    EXPECT_EQ(copias(), 0);
}

} // namespace

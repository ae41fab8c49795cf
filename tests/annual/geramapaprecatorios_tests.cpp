// The map of court-ordered debts from the fixture year: golden files of a map with debts and of the
// negative declaration, the checks of each debt, and the debts a joint package covers.
#include "contasanuaistest.h"

#include "ui/xmlvalidator.h"

#include <QRegularExpression>

namespace {

// Adds to the annual fixture two beneficiaries and one debt that passes the checks. A test that
// wants an error row therefore has to bring an incomplete debt of its own.
class PrecatoriosTest : public ContasAnuaisTest
{
protected:
    PrecatoriosTest()
    {
        // Debts point to these rows through CODIF. GoogleTest builds a new fixture for each test,
        // so both rows are in place before any test body calls divida().
        base.insert("DESFOR", {{"CODIF", 7}, {"NOME", "JOSÉ DA SILVA"}});
        base.insert("DESFOR", {{"CODIF", 8}, {"NOME", "MARIA SOUZA"}});
    }
    // A complete debt of the prefecture: paid 1500.00 and adjusted 120.00 in the year, an inclusion
    // of the previous year, a cancellation.
    void dividaCompleta()
    {
        // The movements of kinds 4 and 17 dated in 2021 make up the amount paid: 1000 + 500 =
        // 1500. The last row is also of kind 4, but falls in January 2022; a sum that ignored the
        // end of the year would give 1800. Payments and the cancellation are stored as negative
        // amounts, while the log shows the amount paid as positive.
        divida(1, 1, 45,
            {{"COD_TCE", "2019.0001"}, {"CODIF", 7}, {"TIPO_TCE", "4"}, {"PROC_JUD_NUM", "0001234-56.2018.8.26.0100"},
                {"DT_PROC_JUD", QDate(2018, 3, 12)}, {"DT_APRES_JUD", QDate(2019, 6, 28)}, {"SALDO_INICIAL", 10000}},
            {{QDate(2020, 2, 1), 800, 1}, {QDate(2021, 1, 20), 120, 2}, {QDate(2021, 3, 15), -1000, 4},
                {QDate(2021, 8, 15), -500, 17}, {QDate(2021, 9, 1), -200, 3}, {QDate(2022, 1, 10), -300, 4}});
    }
};

TEST_F(PrecatoriosTest, MapWithTheEntitysDebts)
{
    dividaCompleta();
    // Missing kind, beneficiary and presentation date: flagged, the file is still written.
    divida(2, 1, 7, {{"COD_TCE", "2020.0002"}, {"PROC_JUD_NUM", "0009999-00.2019.8.26.0100"},
                        {"DT_PROC_JUD", QDate(2019, 2, 1)}, {"SALDO_INICIAL", 2500.5}});
    divida(3, 2, 9, {{"COD_TCE", "OUTRA"}, {"CODIF", 8}}); // another entity's debt
    // This row belongs to entity 1 like the first two debts, so a filter by entity alone would let
    // it through. The count of two debts below would then fail.
    base.insert("DIVIDA", {{"PKDIV", 4}, {"NDIV", 3}, {"ANODIV", 2020}, {"EMPRESA", 1}, {"ORIGEM", "1"}}); // not court-ordered
    executa(0, QStringLiteral("1"), {ItemAnual::Precatorios});
    expectGolden(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML"));

    const QStringList d = descricoes();
    EXPECT_TRUE(d.contains(QStringLiteral("Número Dívida PLAV: 000045/2019")));
    EXPECT_TRUE(d.contains(QStringLiteral("Número Dívida PLAV: 000007/2019")));
    EXPECT_FALSE(d.contains(QStringLiteral("Número Dívida PLAV: 000009/2019")));
    EXPECT_EQ(d.filter(QStringLiteral("Número Dívida PLAV")).size(), 2);
    // The tab after the hyphen is part of the expected text; replacing it with a space changes the
    // row being looked up.
    EXPECT_EQ(estadoDe(QStringLiteral("Tipo Precatório: 4 -\tAlimentício (art. 100, § 1º-A, CF)")), SaidaGeracao::EstadoGerado);
    EXPECT_EQ(estadoDe(QStringLiteral("Tipo Precatório: 0 - Não Informado")), SaidaGeracao::EstadoErro);
    EXPECT_EQ(estadoDe(QStringLiteral("Beneficiário: ")), SaidaGeracao::EstadoErro);
    EXPECT_EQ(estadoDe(QStringLiteral("Data Apresentacao: ")), SaidaGeracao::EstadoErro);
    // The log reads as a person reads it; the golden file keeps the court's forms.
    EXPECT_EQ(estadoDe(QStringLiteral("Valor Pago: 1.500,00")), SaidaGeracao::EstadoGerado);
    EXPECT_TRUE(d.contains(QStringLiteral("Valor Original: 10.000,00")));
    EXPECT_TRUE(d.contains(QStringLiteral("Valor Original: 2.500,50")));
    EXPECT_TRUE(d.contains(QStringLiteral("Data Ajuizamento: 12/03/2018")));
    // No amount row may end in a point and two digits: "1500.00" would be caught, while "1.500,00"
    // passes because its last separator is a comma.
    EXPECT_TRUE(d.filter(QRegularExpression(QStringLiteral("^Valor .*\\.\\d{2}$"))).isEmpty()) << d.join(u'\n').toStdString();
    EXPECT_EQ(d.filter(QStringLiteral("*****")).first(), QString(59, u'*'));
    // The whole list is compared, so order and count matter. Debt 7 lacks three fields but gives
    // four lines, since the missing date brings both an error and a notice of the date written in
    // its place. The complete debt adds none.
    EXPECT_EQ(saida.memo(),
        (QStringList{QStringLiteral("Tipo de Precatório Treska não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"),
            QStringLiteral("Beneficíario não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"),
            QStringLiteral("Data de Apresentação não Informado!!! Entre no Módulo Contas > Cadatros Auxiliares > Dívida e informe"),
            QStringLiteral("AVISO: Dívida 000007/2019 sem Data Apresentacao: gravada como 1899-12-30; informe a data no "
                           "cadastro da dívida.")}));
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!"));
    // The missing date is written as the zero date, so the file keeps the court's order of elements.
    XmlValidator xsd;
    // The macro has to expand to a string literal, because the path is joined to it at compile
    // time. A schema that fails to load ends the test here, before the file is validated against
    // it.
    ASSERT_TRUE(xsd.loadSchema(QStringLiteral(TRESKA_ANNUAL_GOLDEN "/xsd/precatorios/TRESKA_PRECATORIOS_2020_A.XSD")))
        << xsd.schemaErrorString().toStdString();
    const XmlValidationResult r = xsd.validateFile(arquivo(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML")));
    EXPECT_TRUE(r.valid) << r.report().toStdString();
}

TEST_F(PrecatoriosTest, AnEntityWithoutDebtsDeclaresNone)
{
    executa(0, QStringLiteral("3"), {ItemAnual::Precatorios});
    // The negative declaration is written under the same name as an ordinary map, so the golden
    // file needs a name of its own, given as the second argument.
    expectGolden(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML"), QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021_NEGATIVA.XML"));
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral(
                                "Informativo: Não foi informado nenhum precatório no cadastro de dívida do módulo contas")});
    EXPECT_EQ(estadoDe(QStringLiteral("Declaração Negativa")), SaidaGeracao::EstadoGerado);
    // The declaration row itself counts as generated, yet a run whose one memo line is merely
    // informative still ends with the error box.
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!"));
}

TEST_F(PrecatoriosTest, JointPackageCoversTheDebtsOfItsEntities)
{
    dividaCompleta();
    // Kind, beneficiary and both dates are all filled in, because a single missing one would put a
    // line in the memo and break the success checks below.
    divida(3, 2, 9, {{"COD_TCE", "INST.1"}, {"CODIF", 8}, {"TIPO_TCE", "5"}, {"PROC_JUD_NUM", "77"},
                        {"DT_PROC_JUD", QDate(2019, 1, 1)}, {"DT_APRES_JUD", QDate(2019, 2, 1)}});
    executa(1, QString(), {ItemAnual::Precatorios});
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("TRESKA_PRECATORIOS_CONJUNTO_2021.XML"))));
    EXPECT_EQ(descricoes().filter(QStringLiteral("Número Dívida PLAV")).size(), 2);
    EXPECT_FALSE(descricoes().contains(QStringLiteral("Declaração Negativa")));
    EXPECT_TRUE(saida.memo().isEmpty()) << saida.memo().join(u'\n').toStdString();
    EXPECT_EQ(ultimaCaixa(), QStringLiteral("Arquivos gerados com sucesso!"));
}

TEST_F(PrecatoriosTest, JointGroupedRunAfterTheBalancesStillCoversEveryEntity)
{
    // The balances need the closed year that this sets up; the other tests here run the map alone
    // and do without it.
    exercicio2021();
    dividaCompleta();
    // The second debt is the chamber's, outside the prefecture's group. If the grouping used for
    // the balances carried over and narrowed the map, one of the two debts would be lost.
    divida(3, 3, 9, {{"COD_TCE", "CAM.1"}, {"CODIF", 8}, {"TIPO_TCE", "5"}, {"PROC_JUD_NUM", "77"},
                        {"DT_PROC_JUD", QDate(2019, 1, 1)}, {"DT_APRES_JUD", QDate(2019, 2, 1)}});
    base.connection().exec(QStringLiteral("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'"));
    executa(1, QString(), {ItemAnual::Balancos, ItemAnual::Precatorios});
    EXPECT_EQ(descricoes().filter(QStringLiteral("Número Dívida PLAV")).size(), 2);
    const QString texto = QString::fromLatin1(goldenfile::readDocument(arquivo(QStringLiteral("TRESKA_PRECATORIOS_CONJUNTO_2021.XML")), {}));
    EXPECT_TRUE(texto.contains(QStringLiteral("<gen:Entidade>10</gen:Entidade>"))) << "the client's group";
}

TEST_F(PrecatoriosTest, GroupedPackageCoversTheCourtCodesDebts)
{
    dividaCompleta();
    divida(3, 2, 9, {{"COD_TCE", "INST.1"}, {"CODIF", 8}, {"TIPO_TCE", "5"}, {"PROC_JUD_NUM", "77"},
                        {"DT_PROC_JUD", QDate(2019, 1, 1)}, {"DT_APRES_JUD", QDate(2019, 2, 1)}});
    base.connection().exec(QStringLiteral("UPDATE CADCLI SET ADP_TIPOBALANC = 'G'"));
    base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET CODTRESKA = 10 WHERE EMPRESA = 2"));
    // The run is for entity 2, which now shares court code 10 with entity 1. Finding both debts
    // shows that they are chosen by the shared code and not by the selected entity alone.
    executa(0, QStringLiteral("2"), {ItemAnual::Precatorios});
    EXPECT_EQ(descricoes().filter(QStringLiteral("Número Dívida PLAV")).size(), 2);
    const QString texto = QString::fromLatin1(goldenfile::readDocument(arquivo(QStringLiteral("TRESKA_PRECATORIOS_ISOLADO_2021.XML")), {}));
    EXPECT_TRUE(texto.contains(QStringLiteral("<gen:Entidade>10</gen:Entidade>"))) << texto.toStdString();
}

} // namespace

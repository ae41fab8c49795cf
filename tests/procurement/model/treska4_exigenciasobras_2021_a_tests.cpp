// The works-requirements document, rooted in ns1: golden text with both forms of each answer.
#include "contractdocument.h"

#include "xmlbinding/treska4_exigenciasobras_2021_a.h"

using namespace contracttest;
using namespace xmltest;
using namespace xmlbind;
using namespace TRESKA4_EXIGENCIASOBRAS_2021_A;

namespace {

const Layout kExigencias { QStringLiteral("ns1:ExigenciasObras"), QStringLiteral("exigenciasobras"),
    QStringLiteral("TRESKA4_EXIGENCIASOBRAS_2022_A"), Rooted::InNs1 };

} // namespace

TEST(WorksRequirementsDocument, MatchesGoldenAndIsWellFormed)
{
    auto root = newDocument<TXMLExigenciasObras>(kExigencias);
    auto d = root->Get_Descritor(); // in ns1: its generic fields are written once each
    d->Set_AnoExercicio(2022);
    d->Set_TipoDocumento(QStringLiteral("EXIGENCIAS-OBRAS"));
    d->Set_Entidade(2);
    d->Set_Municipio(QStringLiteral("6291"));
    d->Set_DataCriacaoXML(QStringLiteral("2022-05-10"));

    auto road = root->Get_ArrayExigenciasObras()->Add();
    road->Set_CodigoAjuste(5000000000LL);
    road->Set_ExisteRelatorioImpactoAmbiental(QStringLiteral("S"));
    road->Set_ObraContemplaExigenciasArtigosEstadual_11263_02(QStringLiteral("S"));
    road->Set_ConstaAlvaraConstrucaoObra(QStringLiteral("S"));
    road->Get_ObraRodoviariaSaneamentoSim()->Set_HouveLevantamentoCondicoesFisicasAreasSelecionadas(
        QStringLiteral("S"));
    road->Get_ObraRodoviariaSaneamentoSim()
        ->Set_AreasSelecionadasAdotadosCriteriosTecnicos_Art_6_IX_Lei_8666_93(QStringLiteral("S"));
    road->Set_HouvePadronizacaoTipoClasse_Art_11_Lei_8666_93(QStringLiteral("N"));
    road->Set_ExisteAnotacoesResponsabilidadeTecnica_ART(QStringLiteral("S"));
    road->Set_DataEmissaoOrdemServico_Dt(QStringLiteral("2022-03-15"));
    for (const auto &[kind, number, date] :
        { std::tuple { 1, "LP-001/2022", "2022-01-10" }, std::tuple { 2, "LI-002/2022", "2022-02-20" } }) {
        auto licence = road->Get_LicencaAmbientalSim()->Add();
        licence->Set_TipoLicenciamento(kind);
        licence->Set_NumLicenca(QString::fromLatin1(number));
        licence->Set_DataLicenca(QString::fromLatin1(date));
    }

    auto building = root->Get_ArrayExigenciasObras()->Add();
    building->Set_CodigoAjuste(5000000001LL);
    building->Set_ExisteRelatorioImpactoAmbiental(QStringLiteral("N"));
    building->Set_ObraContemplaExigenciasArtigosEstadual_11263_02(QStringLiteral("S"));
    building->Set_ConstaAlvaraConstrucaoObra(QStringLiteral("S"));
    building->Set_ObraRodoviariaSaneamentoNao(QStringLiteral("N"));
    building->Set_HouvePadronizacaoTipoClasse_Art_11_Lei_8666_93(QStringLiteral("S"));
    building->Set_ExisteAnotacoesResponsabilidadeTecnica_ART(QStringLiteral("S"));
    building->Set_DataEmissaoOrdemServico_Dt(QStringLiteral("2022-04-01"));
    building->Set_LicencaAmbientalNao(QStringLiteral("N"));

    const QStringList lines = root->OwnerDocument()->XML();
    EXPECT_TRUE(matchesGolden(lines, QStringLiteral("treska4_exigenciasobras_golden.xml")));
    EXPECT_TRUE(wellFormed(lines));
    EXPECT_EQ(road->Get_CodigoAjuste(), 5000000000LL);
}

TEST(WorksRequirementsDocument, NamespacesOfTheNs1Layout)
{
    auto root = newDocument<TXMLExigenciasObras>(kExigencias);
    auto d = root->Get_Descritor();
    EXPECT_EQ(d->NamespaceURI(), kExigencias.own());
    // A generic field under the ns1 descriptor is not found again.
    d->Set_Entidade(1);
    d->Set_Entidade(1);
    EXPECT_EQ(body(root->OwnerDocument()).count(QStringLiteral("<ns3:Entidade>")), 2);
    auto item = root->Get_ArrayExigenciasObras()->Add();
    EXPECT_EQ(item->Get_ObraRodoviariaSaneamentoSim(), item->Get_ObraRodoviariaSaneamentoSim());
    auto licence = item->Get_LicencaAmbientalSim()->Add();
    EXPECT_EQ(licence->NodeName(), QStringLiteral("ns1:LicencaAmbientalSim"));
    EXPECT_EQ(licence->NamespaceURI(), kExigencias.own());
}

// Coordinates against a town's bounding box: signed bounds, the "MG" magnitudes, decimal commas,
// blank input, unknown towns, and errors shown and answered as a failed check.
#include "verificacoestest.h"

#include "shell/dialogservice.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

class Coordenadas : public ::testing::Test
{
protected:
    Coordenadas()
        : b({ u("shell"), u("validation") })
    {
        b.entidade(u("SP"), u("2022"));
        // The bounds are stored as positive numbers. The tests read this one row in two ways: as
        // it stands for SP, and with the sign turned for MG.
        b.base.insert(u("TABMUNICIPIO"), { { u("CODIGO"), u("3550308") }, { u("LATITUDE_MINIMA"), 19.5 },
                                             { u("LATITUDE_MAXIMA"), 20.1 }, { u("LONGITUDE_MINIMA"), 46.3 },
                                             { u("LONGITUDE_MAXIMA"), 46.9 } });
        c = b.cria();
    }
    // Must be declared before c, so that the checks are destroyed while their bases still exist.
    BasesVerificacao b;
    std::unique_ptr<TVerificacoesCadastro> c;
};

TEST_F(Coordenadas, SignedBoundsOutsideMinasGerais)
{
    ScopedDialogAnswerer nenhum(Dlg::ResultOk);
    // The history is emptied first, so that the last line of the test speaks only of the calls
    // made here.
    DialogService::clearHistory();
    // Blanks around the town code are ignored.
    EXPECT_EQ(c->getIntervaloLatitude(u(" 3550308 ")), u("Latitude entre: 19.5 e 20.1"));
    EXPECT_EQ(c->getIntervaloLongitude(u("3550308")), u("Longitude entre: 46.3 e 46.9"));
    EXPECT_TRUE(c->latitudePermitida(u("3550308"), u("19.9")));
    EXPECT_TRUE(c->latitudePermitida(u("3550308"), u("19,5"))); // bounds included, comma read as point
    EXPECT_TRUE(c->latitudePermitida(u("3550308"), u("20.1")));
    EXPECT_FALSE(c->latitudePermitida(u("3550308"), u("-19.9")));
    EXPECT_TRUE(c->longitudePermitida(u("3550308"), u("46,5")));
    EXPECT_FALSE(c->longitudePermitida(u("3550308"), u("47")));
    EXPECT_TRUE(DialogService::history().isEmpty());
}

// For MG the signs are turned and the bounds change places: 19.5 to 20.1 becomes -20.1 to -19.5,
// as the larger magnitude is the lower value. Without the swap no latitude could lie between them.
TEST_F(Coordenadas, MinasGeraisStoresMagnitudesOfNegativeCoordinates)
{
    T::contexto(*c, u("MG"), u("2022"));
    EXPECT_EQ(c->getIntervaloLatitude(u("3550308")), u("Latitude entre: -20.1 e -19.5"));
    EXPECT_TRUE(c->latitudePermitida(u("3550308"), u("-19.9")));
    EXPECT_FALSE(c->latitudePermitida(u("3550308"), u("19.9")));
    EXPECT_TRUE(c->longitudePermitida(u("3550308"), u("-46.9")));
}

// A blank town or a blank coordinate means there is nothing to check, so it passes. A town that
// isn't in the table has no bounds to compare with and fails.
TEST_F(Coordenadas, BlankInputPassesAndAnUnknownTownDoesNot)
{
    EXPECT_EQ(c->getIntervaloLatitude(u("   ")), QString());
    EXPECT_EQ(c->getIntervaloLongitude(QString()), QString());
    EXPECT_TRUE(c->latitudePermitida(u("  "), u("1")));
    EXPECT_TRUE(c->longitudePermitida(u("  "), u("1")));
    EXPECT_TRUE(c->latitudePermitida(u("3550308"), u(" ")));
    EXPECT_EQ(c->getIntervaloLatitude(u("9999999")), QString());
    EXPECT_FALSE(c->latitudePermitida(u("9999999"), u("19.9")));
    // The quotes must stay part of the code being looked up. If they ended the SQL text, the OR
    // would match the stored town and 19.9 would pass.
    EXPECT_FALSE(c->latitudePermitida(u("3550308' OR '1'='1"), u("19.9")));
    EXPECT_EQ(c->getIntervaloLatitude(u("3550308' OR '1'='1")), QString());
}

TEST_F(Coordenadas, AnErrorIsShownAndNeverReportedAsAPass)
{
    QList<DialogRequest> pedidos;
    // Stays in force to the end of the test, so pedidos also collects the boxes of the second
    // object below.
    ScopedDialogAnswerer responde([&pedidos](const DialogRequest &r) {
        pedidos << r;
        return int(Dlg::ResultOk);
    });
    EXPECT_FALSE(c->latitudePermitida(u("3550308"), u("abc")));
    EXPECT_FALSE(c->longitudePermitida(u("3550308"), u("abc")));
    // ASSERT, because the lines below index the list.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].type, int(Dlg::Error));
    EXPECT_TRUE(pedidos[0].text.startsWith(u("Erro ao verificar se a latitude está dentro do intervalo permitido! ") + QChar(13)));
    EXPECT_TRUE(pedidos[1].text.startsWith(u("Erro ao verificar se a longitude está dentro do intervalo permitido! ")));

    // Here the lookup of the town itself fails, unlike above, where the coordinate can't be read
    // as a number. The interval comes back empty and the check answers false.
    BasesVerificacao semTabela;
    semTabela.entidade(u("SP"), u("2022"));
    auto s = semTabela.cria();
    EXPECT_EQ(s->getIntervaloLongitude(u("3550308")), QString());
    EXPECT_FALSE(s->longitudePermitida(u("3550308"), u("46.5")));
    // Two boxes from before and one for each call on s; the interval's own message is the third.
    ASSERT_EQ(pedidos.size(), 4);
    EXPECT_TRUE(pedidos[2].text.startsWith(u("Erro ao buscar intervalo de longitude! ")));
}

} // namespace

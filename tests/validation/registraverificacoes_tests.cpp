// The checker as the main data module and the application-code look-up reach it.
#include "verificacoestest.h"

#include "validation/registraverificacoes.h"

#include "support/datamodulefixture.h"
#include "ui/frmpesquisavinculo.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistraVerificacoes, TheMainDataModuleMakesOneCheckerOnTheEntityOfItsBase)
{
    fixture::MainDataModule fx({ u("shell") }, { u("validation_pcasp") });
    fx.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("sp") }, { u("CGC"), u("1") } });
    TDM &dm = fx.mainModule(2022);
    // Connects both ways in: the factory used by the data module and the hook of the look-up form.
    RegistraVerificacoesCadastro();

    TVerificacoesCadastro *c = dm.clVerificacoesCadastro();
    ASSERT_NE(c, nullptr);
    // The second call must return the same object; the lower-case state of the row comes out as
    // "SP".
    EXPECT_EQ(dm.clVerificacoesCadastro(), c);
    EXPECT_EQ(c->uf(), u("SP"));
    EXPECT_FALSE(c->VERIFICA_GRUPO_VINCULO(u("270")));

    VerificadorVinculo *v = TFrmPesquisaVinculo::clVerificacoesCadastro();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->UF(), u("SP"));
    EXPECT_TRUE(v->VERIFICA_GRUPO_VINCULO(u("100")));
    EXPECT_EQ(v->montaFiltroVinculoReceitaFonte(u("VINCODIGO.VINGRUPO"), QString(), u("VINGRUPO"), {}), QString());

    // Both hooks are static and would outlast this data module, so they are cleared for the tests
    // that follow.
    TDM::setVerificacoesCadastroFactory(nullptr);
    TFrmPesquisaVinculo::clVerificacoesCadastro = nullptr;
}

TEST(RegistraVerificacoes, AFailedConstructionKeepsNothingAndTheNextCallTriesAgain)
{
    fixture::MainDataModule fx({ u("shell") }, { u("validation_pcasp") });
    fx.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("SP") }, { u("CGC"), u("1") } });
    fx.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("SP") }, { u("CGC"), u("2") } });
    TDM &dm = fx.mainModule(2022);
    RegistraVerificacoesCadastro();
    // Two entities in the base make the construction throw. After one is deleted the same data
    // module builds its checker, so the failed attempt was not kept as a result.
    EXPECT_THROW(dm.clVerificacoesCadastro(), std::runtime_error);
    fx.base.connection().exec(u("delete from cadcli where cgc = '2'"));
    EXPECT_EQ(dm.clVerificacoesCadastro()->uf(), u("SP"));
    TDM::setVerificacoesCadastroFactory(nullptr);
    TFrmPesquisaVinculo::clVerificacoesCadastro = nullptr;
}

} // namespace

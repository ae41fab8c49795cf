// The checker itself: the entity context it reads once, the one-entity rule, the entity filter,
// the parameter readers and the previous-year connection.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

using T = TVerificacoesCadastroTeste;

TEST(VerificacoesCadastro, ReadsTheEntityContextOnceWithTheStateUpperCased)
{
    BasesVerificacao b;
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("sp") }, { u("CGC"), u("12.345.678/0001-90") },
                                   { u("PCASP"), u("S") }, { u("CORR_EXTRA"), u("C") } });
    auto c = b.cria();
    // The row holds sp, so SP proves the conversion; the year and the CGC come back as stored,
    // punctuation included.
    EXPECT_EQ(c->uf(), u("SP"));
    EXPECT_EQ(c->mexer(), u("2022"));
    EXPECT_EQ(c->cgc(), u("12.345.678/0001-90"));
    EXPECT_EQ(T::pcasp(*c), u("S"));
    EXPECT_EQ(T::corrExtra(*c), u("C"));
    EXPECT_EQ(c->Erros(), QString());

    // A later change of CADCLI is not seen by the checker.
    b.base.connection().exec(u("update cadcli set est = 'MG'"));
    EXPECT_EQ(c->uf(), u("SP"));
}

TEST(VerificacoesCadastro, WithoutADatabaseNumberTheBaseMustHoldOneEntity)
{
    BasesVerificacao b;
    b.entidade(u("SP"), u("2022"));
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("MG") } }); // no CGC: not counted
    // SP also shows that the row without a CGC is not the one read.
    EXPECT_EQ(b.cria()->uf(), u("SP"));

    // A second row with a CGC brings the count to two, although the table now has three rows.
    b.entidade(u("GO"), u("2022"), u("98.765.432/0001-10"));
    // EXPECT_THROW would check only the type; the catch is needed to compare the text as well.
    try {
        b.cria();
        FAIL() << "two entities with a CGC must be refused";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
            u("Necessário informar o DB no construtor da classe “TVerificacoesCadastro” do Projeto!"));
    }
}

TEST(VerificacoesCadastro, ADatabaseNumberPicksThatEntityRow)
{
    BasesVerificacao b;
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2021") }, { u("EST"), u("SP") }, { u("CGC"), u("1") }, { u("DB"), 1 } });
    b.base.insert(u("CADCLI"), { { u("MEXER"), u("2022") }, { u("EST"), u("GO") }, { u("CGC"), u("2") }, { u("DB"), 2 } });
    // Both rows have a CGC, which would be refused without a number. Passing 2 selects the row by
    // its DB column, so GO and 2022 must come from it together.
    auto c = b.cria(2);
    EXPECT_EQ(c->uf(), u("GO"));
    EXPECT_EQ(c->mexer(), u("2022"));
}

TEST(VerificacoesCadastro, AnEmptyEntityTableLeavesTheContextEmptyAndTheFirstYearTestFails)
{
    BasesVerificacao b;
    auto c = b.cria();
    EXPECT_TRUE(c->uf().isEmpty());
    // The state is valid, so the null year is what the rule fails on when it needs it as a number.
    T::contexto(*c, u("SP"), QString());
    EXPECT_THROW(c->VERIFICA_GRUPO_VINCULO(u("100")), std::invalid_argument);
}

TEST(VerificacoesCadastro, ABaseThatCannotBeOpenedFailsTheConstruction)
{
    BasesVerificacao b;
    LoginBanco login;
    login.usuario = QLatin1String(fixture::Database::User);
    login.senha = fixture::testPassword();
    // Built without cria, which always passes the path of an existing base. The login and the
    // chart base are the usual ones, so the missing nada.fdb is what fails.
    EXPECT_ANY_THROW(TVerificacoesCadastro(nullptr, {}, fixture::connectionText(b.base.folder() + u("/nada.fdb")), b.plano.connectionText(), false, -1, login));
}

TEST(VerificacoesCadastro, EntityFilterFragment)
{
    BasesVerificacao b;
    b.entidade(u("SP"), u("2022"));
    auto c = b.cria();
    // The helper swaps FDB for one call and then restores it. With -1 there is no entity to filter
    // by, so the result is empty even though an alias and a keyword are given.
    EXPECT_EQ(T::FiltraDB(*c, u("A"), u("WHERE"), -1), QString());
    // The outer spaces are compared too; they keep the fragment apart from the SQL text around it.
    EXPECT_EQ(T::FiltraDB(*c, QString(), u("WHERE"), 3), u("  WHERE DB = 3 "));
    EXPECT_EQ(T::FiltraDB(*c, u(" A "), u("WHERE"), 3), u("  WHERE A.DB = 3 "));
    EXPECT_EQ(T::FiltraDB(*c, QString(), QString(), 7), u(" DB = 7 "));
}

TEST(VerificacoesCadastro, ParameterReadersTrimAndCacheOnlyTheParameterAsked)
{
    BasesVerificacao b;
    b.entidade(u("SP"), u("2022"));
    b.base.insert(u("CONFIG_PLAV"), { { u("MODULO"), u("CONTAS") }, { u("PARAMETRO"), u("CONTROLE_EXTRA") }, { u("VALOR"), u("S") } });
    // Stored with spaces around it: both readers are expected to return a bare N, which shows that
    // each one trims.
    b.base.insert(u("CONFIG_PLAV"), { { u("MODULO"), u("CONTAS") }, { u("PARAMETRO"), u("HABIL_FONRO") }, { u("VALOR"), u(" N ") } });
    auto c = b.cria();
    EXPECT_EQ(T::parametroConfig(*c, u("CONTAS"), u("HABIL_FONRO")), u("N"));
    EXPECT_EQ(T::parametroConfig(*c, u("CONTAS"), u("NAO_EXISTE")), QString());

    // This first read fills the cache, so it has to come before the update; reading after it would
    // give N and prove nothing.
    EXPECT_EQ(T::parametroControleExtra(*c, u("CONTAS"), u("CONTROLE_EXTRA")), u("S"));
    b.base.connection().exec(u("update config_plav set valor = 'N' where parametro = 'CONTROLE_EXTRA'"));
    EXPECT_EQ(T::parametroControleExtra(*c, u("CONTAS"), u("CONTROLE_EXTRA")), u("S")); // read once
    // Another parameter gets its own value, not the cached one.
    EXPECT_EQ(T::parametroControleExtra(*c, u("CONTAS"), u("HABIL_FONRO")), u("N"));
    EXPECT_EQ(T::parametroControleExtra(*c, u("CONTAS"), u("NAO_EXISTE")), QString());
}

TEST(VerificacoesCadastro, PreviousYearConnectionToAMissingFileAnswersFalseAndTheCheckerStaysUsable)
{
    BasesVerificacao b;
    b.entidade(u("SP"), u("2022"));
    auto c = b.cria();
    // A missing file is answered with false, not with an exception, unlike the constructor, which
    // throws when the exercise base cannot be opened.
    EXPECT_FALSE(T::abreAnterior(*c, fixture::connectionText(b.base.folder() + u("/PLAV2021.FDB"))));
    // The chart base serves as the previous-year base, since only the opening is tested. Using the
    // same checker shows that one failed attempt does not block the next.
    EXPECT_TRUE(T::abreAnterior(*c, b.plano.connectionText()));
    // CONFIG_PLAV has no rows here, so the empty answer means the query on the exercise base still
    // runs without throwing.
    EXPECT_EQ(T::parametroConfig(*c, u("CONTAS"), u("X")), QString());
}

} // namespace

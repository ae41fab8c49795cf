// The fund-source consistency report on fixtures with known faults: the lists it gives, the
// advice on a diverging allocation, and the fills of empty fields from the other side.
#include "verificacoestest.h"

#include <gtest/gtest.h>

namespace {

// The default of BasesVerificacao is the shell schema alone; these names ask for three more on the
// exercise base.
const QStringList esquemas = { u("shell"), u("ui"), u("validation"), u("validation_relatorios") };
// Separates lines inside one list entry. The advice for an allocation is a single QString of
// several lines, so an expected entry needs every CRLF in place, the last one included.
const QString CRLF = u("\r\n");

// An allocation or extra-budget record whose fields are complete unless the case says otherwise.
QVariantMap completo(QVariantMap extra)
{
    // Apart from EMPRESA, these values match rows that catalogos inserts, so a field left at its
    // default names a known code. Change a value here and its catalogue row must change too.
    QVariantMap v { { u("EMPRESA"), 1 }, { u("FONINDUSO"), 1 }, { u("FONGRUPO"), u("01") }, { u("FONCODIGO"), u("00") },
        { u("FONRO"), 100 }, { u("VINGRUPO"), u("110") }, { u("VINCODIGO"), u("000") }, { u("FONTE_STN"), u("1.500") } };
    // Inserting a map replaces the value of a key already present, so extra wins: { FONRO,
    // QVariant() } turns the default 100 into a null field, while a new key such as FICHA is
    // simply added.
    v.insert(extra);
    return v;
}

// Besides the defaults of completo it holds VINGRUPO 120 and FONGRUPO 02, so a record can differ
// from its partner and still carry a known code. FONRO 999 and 555, used further down, have no row
// here and count as unknown.
void catalogos(fixture::Database &b)
{
    b.insert(u("VINGRUPO"), { { u("VINGRUPO"), u("110") } });
    b.insert(u("VINGRUPO"), { { u("VINGRUPO"), u("120") } });
    b.insert(u("VINCODIGO"), { { u("VINGRUPO"), u("110") }, { u("VINCODIGO"), u("000") } });
    b.insert(u("FONINDUSO"), { { u("FONINDUSO"), 1 } });
    b.insert(u("FONGRUPO"), { { u("FONGRUPO"), u("01") } });
    b.insert(u("FONGRUPO"), { { u("FONGRUPO"), u("02") } });
    b.insert(u("FONCODIGO"), { { u("FONCODIGO"), u("00") } });
    b.insert(u("FONRO"), { { u("FONRO"), 100 } });
    b.insert(u("FONTE_STN"), { { u("FONTE_STN"), u("1.500") } });
}

TEST(RelatorioFontes, CompleteAndConsistentRegistersBefore2019YieldNothing)
{
    BasesVerificacao b(esquemas);
    b.entidade(u("SP"), u("2018"));
    catalogos(b.base);
    b.base.insert(u("RECDIS"), completo({ { u("FICHA"), 1 }, { u("EXTRA"), u("N") } }));
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 2 }, { u("EXTRA"), u("N") } }));
    // Allocation and extra record pair up through FICHA_EXTRA 70 and EXTRA 70. Both take their
    // source fields from completo, so nothing diverges.
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 9001 }, { u("EXTRA"), u("S") }, { u("BALCO"), u("2188") }, { u("FICHA_EXTRA"), 70 } }));
    b.base.insert(u("EXTRA"), completo({ { u("EXTRA"), 70 }, { u("BALCO"), u("2188") } }));
    b.base.insert(u("DESCON_DETALHE"), { { u("CONTA"), u("1234") } }); // STN sources are checked from 2019
    b.base.insert(u("DESCON"), { { u("EMPRESA"), 1 }, { u("CONTA"), u("1234") } });
    EXPECT_EQ(b.cria()->VERIFICACOES_DESCON_DETALHE(), QStringList());
}

TEST(RelatorioFontes, ListsTheFaultsOfTheRegistersWithAdviceAndFillsWhatTheOtherSideHas)
{
    BasesVerificacao b(esquemas);
    b.entidade(u("SP"), u("2022"));
    catalogos(b.base);
    // One allocation with two faults: the null FONINDUSO and the pair 001/001 have a heading each,
    // so Ficha 1 appears twice in the expected list.
    b.base.insert(u("RECDIS"), completo({ { u("FICHA"), 1 }, { u("EXTRA"), u("N") }, { u("FONINDUSO"), QVariant() },
                                            { u("VINGRUPO"), u("001") }, { u("VINCODIGO"), u("001") } }));
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 2 }, { u("EXTRA"), u("N") }, { u("FONGRUPO"), u("") } }));
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 9001 }, { u("EXTRA"), u("S") }, { u("BALCO"), u("2188") }, { u("FICHA_EXTRA"), 70 } }));
    // VINGRUPO 120 is in the catalogue, as is the 110 of the allocation. With both codes known,
    // the advice quotes the two values as being in disagreement instead of asking for a missing
    // one.
    b.base.insert(u("EXTRA"), completo({ { u("EXTRA"), 70 }, { u("BALCO"), u("2188") }, { u("VINGRUPO"), u("120") } }));
    // Only an expense allocation carries the group its record lacks.
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 9002 }, { u("EXTRA"), u("S") }, { u("BALCO"), u("2188") },
                                            { u("FICHA_EXTRA"), 80 }, { u("FONGRUPO"), u("02") } }));
    // The null FONGRUPO takes the 02 of allocation 9002 during the run. Since 02 is not the
    // default of completo, the value read back at the end must come from the allocation. Once
    // filled the two sides agree, so Ficha 9002 is absent from the divergences.
    b.base.insert(u("EXTRA"), completo({ { u("EXTRA"), 80 }, { u("BALCO"), u("2188") }, { u("FONGRUPO"), QVariant() } }));
    b.base.insert(u("DESCON"), { { u("EMPRESA"), 1 }, { u("CONTA"), u("1234") } });
    b.base.insert(u("DESCON_DETALHE"), { { u("CONTA"), u("1234") } });

    // The whole list is compared, so order counts too: revenue allocations, expense allocations,
    // divergences, then bank accounts.
    EXPECT_EQ(b.cria()->VERIFICACOES_DESCON_DETALHE(),
        QStringList({ u("As seguintes fichas de receita estão com a fonte iduso vazio !!!"), u("Ficha n.º 1 --- Entidade: 1"),
            u("As seguintes fichas de receita estão com a vínculo 001 001. Este vínculo é inválido para o TRESKA !!!"),
            u("Ficha n.º 1 --- Entidade: 1"), u("As seguintes fichas de despesa estão com a fonte grupo vazio !!!"),
            u("Ficha n.º 2 --- Entidade: 1"),
            u("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de despesa !!!"),
            u("Ficha Desp. n.º 9001 --- Ficha Extra: 70 --- Entidade: 1  ") + CRLF
                + u("Solução Ficha Desp. n° 9001 - Verrifique, os dados do VINGRUPO da Ficha e da Ficha Extra, os mesmo estão em "
                    "desacordo. VINGRUPO Ficha: 110, Ficha Extra: 120")
                + CRLF,
            u("Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! "),
            u("Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária."),
            u("Conta n.º 1234 --- Entidade: 1") }));
    EXPECT_EQ(b.base.scalar(u("select fongrupo from extra where extra = 80")).toString(), u("02"));
}

TEST(RelatorioFontes, AdvicePointsAtTheEmptyOrUnknownField)
{
    BasesVerificacao b(esquemas);
    b.entidade(u("MG"), u("2022"));
    catalogos(b.base);
    // FONRO is 999 on both sides: equal, yet still reported, because catalogos has no such row.
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 9001 }, { u("EXTRA"), u("S") }, { u("BALCO"), u("2188") },
                                            { u("FICHA_EXTRA"), 70 }, { u("FONCODIGO"), u("") }, { u("FONRO"), 999 } }));
    // VINGRUPO is reported as missing although the allocation holds 110, so in this case the
    // report asks the user for it instead of copying it across.
    b.base.insert(u("EXTRA"), completo({ { u("EXTRA"), 70 }, { u("BALCO"), u("2188") }, { u("FONRO"), 999 }, { u("VINGRUPO"), u("") } }));
    const QStringList linhas = b.cria()->VERIFICACOES_DESCON_DETALHE();
    const QString esperado = u("Ficha Desp. n.º 9001 --- Ficha Extra: 70 --- Entidade: 1  ") + CRLF
        + u("Solução Ficha Desp. n° 9001 - ")
        + u("Informe o VINGRUPO nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> 3 - Ficha Extra - Manutenção") + CRLF
        + u("Informe o FONCODIGO nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção de Ficha ") + CRLF
        + u("O FONRO informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos (Código de Aplicação)") + CRLF;
    // contains matches a whole entry, never part of one, so the expected text must be complete.
    // Other entries may be present; on failure the joined list shows them.
    EXPECT_TRUE(linhas.contains(esperado)) << qPrintable(linhas.join(u("|")));
}

TEST(RelatorioFontes, RondoniaListsEmptyDetailsAndAlignsThemWithExtraRecords)
{
    BasesVerificacao b(esquemas);
    b.entidade(u("RO"), u("2018"));
    catalogos(b.base);
    // FONRO 555 is not in the catalogue, yet it is still copied to extra record 90, whose own
    // FONRO is null.
    b.base.insert(u("RECDIS"), completo({ { u("FICHA"), 9100 }, { u("EXTRA"), u("S") }, { u("FICHA_EXTRA"), 90 }, { u("FONRO"), 555 } }));
    b.base.insert(u("EXTRA"), completo({ { u("EXTRA"), 90 }, { u("BALCO"), u("2188") }, { u("FONRO"), QVariant() } }));
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 3 }, { u("EXTRA"), u("N") }, { u("FONRO"), QVariant() } }));
    const QStringList linhas = b.cria()->VERIFICACOES_DESCON_DETALHE();
    EXPECT_EQ(b.base.scalar(u("select fonro from extra where extra = 90")).toLongLong(), 555);
    EXPECT_TRUE(linhas.contains(u("As seguintes fichas de despesa estão com a fonte detalhada vazia !!!")));
    EXPECT_TRUE(linhas.contains(u("Ficha n.º 3 --- Entidade: 1")));
    // The only revenue allocation, 9100, has a FONRO, so the revenue heading must stay out: a
    // heading needs a record beneath it.
    EXPECT_FALSE(linhas.contains(u("As seguintes fichas de receita estão com a fonte detalhada vazia !!!")));
}

TEST(RelatorioFontes, AnErrorPartWayLeavesNoFillBehind)
{
    BasesVerificacao b({ u("shell"), u("ui"), u("validation"), u("validation_relatorios") });
    b.entidade(u("SP"), u("2022"));
    // The same gap, null against 02, that a completed run fills and stores in the test of the
    // listed faults.
    b.base.insert(u("DESDIS"), completo({ { u("FICHA"), 9002 }, { u("EXTRA"), u("S") }, { u("FICHA_EXTRA"), 80 }, { u("FONGRUPO"), u("02") } }));
    b.base.insert(u("EXTRA"), completo({ { u("EXTRA"), 80 }, { u("FONGRUPO"), QVariant() } }));
    // Takes away a table the report reads, so the call throws instead of returning a list. The
    // base belongs to this test alone, so no other test loses the table.
    b.base.connection().exec(u("DROP TABLE DESCON_DETALHE"));
    EXPECT_ANY_THROW(b.cria()->VERIFICACOES_DESCON_DETALHE());
    // isNull is needed here, since toString would give the same empty text for a null and for an
    // empty field.
    EXPECT_TRUE(b.base.scalar(u("select fongrupo from extra where extra = 80")).isNull());
}

} // namespace

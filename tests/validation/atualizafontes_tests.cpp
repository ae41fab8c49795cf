// The fund-source catalogue loader on fixture bases: what each state and exercise writes, that a
// second call writes nothing new, and that the clean-up keeps what registers still use.
#include "cargafontes.h"

#include "validation/catalogofontes.h"
#include "validation/tabelasstn.h"

#include "db/query.h"

#include <QSet>


// Loading twice leaves the rows of loading once, for every state and exercise a section knows.
TEST(AtualizaFontes, ASecondCallLeavesTheRowsOfTheFirst)
{
    const std::vector<std::pair<const char *, const char *>> casos {
        { "CE", "2019" }, { "CE", "2020" }, { "CE", "2022" },
    };
    for (const auto &[uf, ano] : casos) {
        SCOPED_TRACE(std::string(uf) + " " + ano);
        Carga carga(u(uf), u(ano));
        carga.carrega();
        EXPECT_EQ(carga.c->Erros(), QString());
        const QStringList uma = retrato(carga.bases.base);
        EXPECT_FALSE(uma.isEmpty());
        carga.carrega();
        EXPECT_EQ(retrato(carga.bases.base), uma);
    }
}

TEST(AtualizaFontes, CearaWritesTheListsOfItsExercise)
{
    Carga c19(u("CE"), u("2019"));
    c19.carrega();
    EXPECT_EQ(c19.conta("FONINDUSO"), 2);
    EXPECT_EQ(c19.conta("FONRO"), 62);
    EXPECT_EQ(c19.conta("VINGRUPO"), 45); // 47 rows, 410 and 420 twice
    EXPECT_EQ(c19.conta("VINCODIGO"), 45 + 4);
    EXPECT_EQ(c19.valor("SELECT DESCRICAO FROM FONRO WHERE FONRO = 1990000003").toString(), u("FUNDEF"));
    EXPECT_EQ(c19.valor("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '001' AND VINCODIGO = '000'").toString(),
        u("Recursos Ordinários"));
    EXPECT_EQ(c19.valor("SELECT PADRAO FROM VINCODIGO WHERE VINGRUPO = '001' AND VINCODIGO = '000'").toString(), u("S"));

    Carga c21(u("CE"), u("2021"));
    c21.carrega();
    EXPECT_EQ(c21.conta("FONRO"), 132);
    EXPECT_EQ(c21.conta("FONRO", "FONRO = 2971000000"), 1);
    EXPECT_EQ(c21.conta("VINGRUPO"), 49);

    Carga c22(u("CE"), u("2022"));
    c22.carrega();
    EXPECT_EQ(c22.conta("FONRO"), 180);
    EXPECT_EQ(c22.conta("VINGRUPO"), 0);
}

// A probe list adds what is missing and leaves a row that exists as the user has it; a whole list
// rewrites the texts it knows and keeps those the catalogue leaves empty.
TEST(AtualizaFontes, AProbeListKeepsExistingRowsAndAnEmptyTextKeepsTheStoredOne)
{
    Carga carga(u("CE"), u("2019"));
    carga.executa("INSERT INTO FONRO (FONRO, DESCRICAO) VALUES (1001000000, 'Livres do município')");
    carga.executa("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES (1, 'antigo')");
    carga.executa("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('090', 'Outros do município')");
    carga.carrega();
    EXPECT_EQ(carga.valor("SELECT DESCRICAO FROM FONRO WHERE FONRO = 1001000000").toString(), u("Livres do município"));
    EXPECT_EQ(carga.valor("SELECT DESCRICAO FROM FONINDUSO WHERE FONINDUSO = 1").toString(), u("Recursos do Exercício Corrente"));
    EXPECT_EQ(carga.valor("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = '090'").toString(), u("Outros do município"));
    EXPECT_EQ(carga.conta("FONRO"), 62);
}

// A row the base refuses ends that row only: the rest of the list is written, the failure kept.
TEST(AtualizaFontes, ARefusedRowEndsThatRowOnly)
{
    Carga carga(u("CE"), u("2019"));
    carga.executa("ALTER TABLE FONRO ADD CONSTRAINT FONRO_SEM_FUNDEF CHECK (FONRO <> 1990000001)");
    carga.carrega();
    EXPECT_EQ(carga.conta("FONRO"), 61);
    EXPECT_TRUE(carga.c->Erros().startsWith(u("Erro :"))) << carga.c->Erros().toStdString();
}

// A base of a state without a section gets the national table only.
TEST(AtualizaFontes, AStateWithoutSectionGetsNothingOfTheStates)
{
    Carga carga(u("SC"), u("2021"));
    EXPECT_TRUE(carga.carrega().isEmpty());
    EXPECT_EQ(carga.conta("FONRO") + carga.conta("FONGRUPO") + carga.conta("VINGRUPO") + carga.conta("FONINDUSO"), 0);
}

namespace {

QSet<QString> fontesCarregadas(fixture::Database &b)
{
    QSet<QString> r;
    db::Query q(b.connection(), u("SELECT FONTE_STN FROM FONTE_STN"));
    q.open();
    for (; !q.eof(); q.next())
        r.insert(q.field(u("FONTE_STN")).asString());
    return r;
}

} // namespace

// The national lists: the count of each, and the codes the national check accepts are exactly the
// loaded ones (2019 loads 410.0391, which the check of that year does not take).
TEST(AtualizaFontes, TheNationalListOfEachExerciseIsWhatTheNationalCheckAccepts)
{
    const std::vector<std::tuple<const char *, qint64, QSet<QString>>> casos {
        { "2019", 186, { u("1.410.0391"), u("2.410.0391") } },
        { "2020", 130, {} },
        { "2021", 142, {} },
        { "2022", 222, {} },
        { "2023", 222, {} },
    };
    for (const auto &[ano, linhas, soCarregadas] : casos) {
        SCOPED_TRACE(ano);
        Carga carga(u("SC"), u(ano));
        // 2019 writes only over a base that still has the old code form.
        if (u(ano).toInt() < 2022)
            carga.executa("INSERT INTO FONTE_STN (FONTE_STN, NOME) VALUES ('1.001', 'antigo')");
        carga.carrega();
        EXPECT_EQ(carga.c->Erros(), QString());
        const QSet<QString> carregadas = fontesCarregadas(carga.bases.base);
        EXPECT_EQ(carregadas.size(), linhas);
        QSet<QString> aceitas;
        for (const QString &f : CodigosSTN(*ListaSTN(u(ano).toInt())))
            aceitas.insert(f);
        EXPECT_EQ(carregadas - aceitas, soCarregadas);
        EXPECT_EQ(aceitas - carregadas, QSet<QString>());
    }
}

TEST(AtualizaFontes, NationalStageKeepsItsYearRules)
{
    Carga vazia(u("SC"), u("2019"));
    vazia.carrega();
    EXPECT_EQ(vazia.conta("FONTE_STN"), 0);

    Carga c19(u("SC"), u("2019"));
    c19.executa("INSERT INTO FONTE_STN (FONTE_STN, NOME) VALUES ('1.941.0000', 'retirada')");
    c19.executa("INSERT INTO FONTE_STN (FONTE_STN, NOME) VALUES ('1.001', 'antigo')");
    c19.executa("INSERT INTO FONTE_STN (FONTE_STN, NOME) VALUES ('1.777', 'própria')");
    c19.carrega();
    EXPECT_EQ(c19.conta("FONTE_STN", "FONTE_STN = '1.941.0000'"), 0);
    EXPECT_EQ(c19.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '1.001.0000'").toString(),
        u("Recursos Ordinários - Recursos do Exercício Corrente"));
    EXPECT_EQ(c19.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '2.001.0000'").toString(),
        u("Recursos Ordinários - Recursos de Exercícios Anteriores"));
    EXPECT_EQ(c19.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '1.777.0000'").toString(), u("própria"));
    EXPECT_EQ(c19.conta("FONTE_STN"), 186 + 1);

    Carga c20(u("SC"), u("2020"));
    c20.executa("INSERT INTO FONTE_STN (FONTE_STN, NOME) VALUES ('1.941.0000', 'retirada')");
    c20.carrega();
    EXPECT_EQ(c20.conta("FONTE_STN", "FONTE_STN = '1.941.0000'"), 1);
    EXPECT_EQ(c20.conta("FONTE_STN"), 130 + 1);

    Carga c21(u("SC"), u("2021"));
    c21.carrega();
    EXPECT_EQ(c21.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '2.001.0000'").toString(), u("Recursos Ordinários"));
    EXPECT_EQ(c21.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '1.129.0040'").toString(),
        u("Transferências do FUNDEB – Complementação da União - VAAT - Destinação 30%"));

    Carga c22(u("SC"), u("2022"));
    c22.carrega();
    EXPECT_EQ(c22.conta("FONTE_STN", "FUNCAO LIKE 'Recursos de impostos e transferências de impostos de livre aplicação%'"), 3);
    // Every row carries the purpose of its destination, the same under 1, 2 and 9.
    EXPECT_EQ(c22.conta("FONTE_STN"), 222);
    EXPECT_EQ(c22.conta("FONTE_STN", "FUNCAO IS NULL OR TRIM(FUNCAO) = ''"), 0);
    EXPECT_EQ(c22.valor("SELECT COUNT(DISTINCT FUNCAO) FROM FONTE_STN WHERE FONTE_STN IN ('1.500', '2.500', '9.500')")
                  .toInt(),
        1);
    EXPECT_EQ(c22.valor("SELECT COUNT(DISTINCT FUNCAO) FROM FONTE_STN").toInt(), 74);
    EXPECT_EQ(c22.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '9.711'").toString(),
        u("Demais Transferências Obrigatórias não Decorrentes de Repartições de Receitas. (Recursos Condicionados)"));
    // The marker row is there: a second call leaves a changed name alone.
    c22.executa("UPDATE FONTE_STN SET NOME = 'meu' WHERE FONTE_STN = '1.500'");
    c22.carrega();
    EXPECT_EQ(c22.valor("SELECT NOME FROM FONTE_STN WHERE FONTE_STN = '1.500'").toString(), u("meu"));
}

// The clean-up deletes only codes no register uses, whatever table uses them, and a reference
// that is empty does not stop it.
TEST(AtualizaFontes, TheCleanUpKeepsCodesOtherTablesStillUse)
{
    Carga carga(u("MG"), u("2020"));
    carga.executa("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('77', 'em uso na receita')");
    carga.executa("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('78', 'sem uso')");
    carga.executa("INSERT INTO FONINDUSO (FONINDUSO, DESCRICAO) VALUES (7, 'em uso no extra')");
    carga.executa("INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('99', 'em uso na despesa')");
    carga.executa("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('701', 'em uso na conta')");
    carga.executa("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, PADRAO) VALUES ('701', '001', 'S')");
    carga.executa("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('702', 'sem uso')");
    carga.executa("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, PADRAO) VALUES ('702', '001', 'S')");
    carga.executa("INSERT INTO RECDIS (EMPRESA, FONGRUPO) VALUES (1, '77')");
    carga.executa("INSERT INTO RECDIS (EMPRESA, FONGRUPO) VALUES (1, NULL)");
    carga.executa("INSERT INTO EXTRA (EXTRA, EMPRESA, FONINDUSO) VALUES (1, 1, 7)");
    carga.executa("INSERT INTO DESDIS (EMPRESA, FONCODIGO) VALUES (1, '99')");
    carga.executa("INSERT INTO DESCON (EMPRESA, CONTA, VINGRUPO, VINCODIGO) VALUES (1, '1', '701', '001')");
    carga.carrega();
    EXPECT_EQ(carga.c->Erros(), QString());
    EXPECT_EQ(carga.conta("FONGRUPO", "FONGRUPO = '77'"), 1);
    EXPECT_EQ(carga.conta("FONGRUPO", "FONGRUPO = '78'"), 0);
    EXPECT_EQ(carga.conta("FONINDUSO", "FONINDUSO = 7"), 1);
    EXPECT_EQ(carga.conta("FONCODIGO", "FONCODIGO = '99'"), 1);
    EXPECT_EQ(carga.conta("VINCODIGO", "VINGRUPO = '701'"), 1);
    EXPECT_EQ(carga.conta("VINGRUPO", "VINGRUPO = '701'"), 1);
    EXPECT_EQ(carga.conta("VINGRUPO", "VINGRUPO = '702'"), 0);
    EXPECT_EQ(carga.conta("FONGRUPO", "FONGRUPO = '00'"), 1);
}

// An account without detail rows keeps its source group; one with them takes theirs.
TEST(AtualizaFontes, MaranhaoAlignsAccountsOnlyWithTheirDetailRows)
{
    Carga carga(u("MA"), u("2018"));
    carga.executa("INSERT INTO DESCON (EMPRESA, CONTA, FONGRUPO) VALUES (1, '10', '1')");
    carga.executa("INSERT INTO DESCON (EMPRESA, CONTA, FONGRUPO) VALUES (1, '20', '1')");
    carga.executa("INSERT INTO DESCON_DETALHE (CONTA, FONGRUPO) VALUES ('20', '2')");
    carga.carrega();
    EXPECT_EQ(carga.valor("SELECT FONGRUPO FROM DESCON WHERE CONTA = '10'").toString(), u("1"));
    EXPECT_EQ(carga.valor("SELECT FONGRUPO FROM DESCON WHERE CONTA = '20'").toString(), u("2"));
    EXPECT_EQ(carga.valor("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '1'").toString(), u("1"));
}

// Once loaded, the guarded sections find their marker: a second call leaves what the user changed.
TEST(AtualizaFontes, GuardedSectionsFindTheirMarkerOnTheSecondCall)
{
    Carga sp(u("SP"), u("2021"));
    sp.carrega();
    EXPECT_EQ(sp.conta("VINCODIGO"), 133);
    EXPECT_EQ(sp.conta("FONGRUPO"), 17);
    sp.executa("UPDATE VINCODIGO SET VINCODIGONOME = 'meu' WHERE VINGRUPO = '100' AND VINCODIGO = '000'");
    sp.carrega();
    EXPECT_EQ(sp.valor("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = '100' AND VINCODIGO = '000'").toString(), u("meu"));

    Carga ma(u("MA"), u("2021"));
    ma.carrega();
    EXPECT_EQ(ma.conta("FONRO"), 120);
    ma.executa("UPDATE FONCODIGO SET FONCODIGODESC = 'meu' WHERE FONCODIGO = '00'");
    ma.carrega();
    EXPECT_EQ(ma.valor("SELECT FONCODIGODESC FROM FONCODIGO WHERE FONCODIGO = '00'").toString(), u("meu"));
}

// The Piauí update of 2014 renumbers the groups, writes its lists and says so once.
TEST(AtualizaFontes, PiauiRenumbersTheGroupsAndSaysSo)
{
    Carga carga(u("PI"), u("2014"));
    carga.executa("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('12', 'em uso')");
    carga.executa("INSERT INTO PPA_ACOES (EMPRESA, FONGRUPO) VALUES (1, '12')");
    const QList<DialogRequest> pedidos = carga.carrega();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].type, int(Dlg::Information));
    EXPECT_EQ(pedidos[0].text, u("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES 2014!"));
    EXPECT_EQ(carga.conta("FONGRUPO", "FONGRUPO = '012'"), 1);
    EXPECT_EQ(carga.conta("FONGRUPO"), 22 + 1);
    EXPECT_EQ(carga.valor("SELECT FONTIPO FROM FONGRUPO WHERE FONGRUPO = '901'").toString(), u("91"));
    EXPECT_TRUE(carga.carrega().isEmpty());

    // A group that is no number stops the section with its message.
    Carga ruim(u("PI"), u("2018"));
    ruim.executa("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('AB', 'texto')");
    ruim.executa("INSERT INTO PPA_ACOES (EMPRESA, FONGRUPO) VALUES (1, 'AB')");
    const QList<DialogRequest> erro = ruim.carrega();
    ASSERT_EQ(erro.size(), 1);
    EXPECT_EQ(erro[0].type, int(Dlg::Error));
    EXPECT_TRUE(erro[0].text.startsWith(u("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES 2018! \r\rERRO:")))
        << erro[0].text.toStdString();
    EXPECT_EQ(ruim.conta("VINGRUPO"), 0);
}

// RR: the listed row, then the five exercises before this one.
TEST(AtualizaFontes, RoraimaWritesTheFiveYearsBefore)
{
    Carga carga(u("RR"), u("2021"));
    carga.carrega();
    EXPECT_EQ(carga.conta("FONRO"), 6);
    EXPECT_EQ(carga.valor("SELECT DESCRICAO FROM FONRO WHERE FONRO = 2016").toString(), u("Recursos de 2016 Não Comprometidos (Livres)"));
    EXPECT_EQ(carga.conta("FONRO", "FONRO = 2021"), 0);
}

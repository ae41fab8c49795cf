// The commitment file and, through it, the contract-phase frame: golden text, which commitments are
// selected, lot, marks and copies, a kind with nothing to send, and a send that cannot be registered.
#include "contratofixture.h"
#include "shell/fimexecucao.h"

#include "procurement/generator/geraajuste.h"
#include "procurement/generator/geraempenho.h"
#include "procurement/generator/geraexigenciaobras.h"

#include "db/query.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

class GeraEmpenhoTest : public ContratoFixture
{
protected:
    GeraEmpenhoTest()
    {
        ajuste(1, u"C"_s, u"S"_s);
        contrato(u"0012/21"_s, 1);
    }
    void gera()
    {
        TDM &t = dm();
        GeraEmpenho(argumentos(u"TRESKA4_EMPENHO_2022_A"_s), painel, fila, t.QrGeral, t.QRAUX2);
    }
    QString marcas(int pkemp)
    {
        return linha(u"SELECT ENVIOU_TCE, DTENVIO_TCE, LOTEENVIO_TCE, ENVIO_TIPO_TCE FROM DESPES WHERE PKEMP = :P"_s,
            {{u"P"_s, pkemp}});
    }
};

TEST_F(GeraEmpenhoTest, WritesTheSelectedCommitmentsUnderTheNextLotWithMarksAndCopies)
{
    // Lots 1 to 11 already in DESPES: the file is lot 12.
    empenho(90, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 11},
                    {u"ENVIO_TIPO_TCE"_s, u"E"_s}});
    empenho(101, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}, {u"FRG"_s, 99}, {u"VADEM"_s, 800.0},
                     {u"ANULA"_s, 200.125}});
    empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}, {u"TERMO"_s, u" "_s}});
    gera();

    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_EMPENHO_LT12.XML"_s});
    expectGolden(u"TRESKA4_EMPENHO_LT12.XML"_s, u"empenho.xml"_s);
    for (int pkemp : {100, 101})
        EXPECT_EQ(marcas(pkemp), u"S 10/05/2021 12 E"_s) << pkemp;
    EXPECT_EQ(marcas(90), u"S  11 E"_s);
    EXPECT_EQ(copias(u"TABELA = 'DESPES' AND CHAVE IN ('100', '101') AND ARQUIVO IS NOT NULL"_s), 2);
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos()[0].registros, 2);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoGerado);
    EXPECT_EQ(painel.arquivos()[0].descricao, u"Empenho"_s);
    EXPECT_TRUE(painel.memo().isEmpty());
    EXPECT_TRUE(caixas().isEmpty()) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(filaTexto().mid(0, 4),
        (QStringList{u"DESPES PKEMP=100 DTENVIO_TCE=10.05.2021"_s, u"DESPES PKEMP=100 ENVIO_TIPO_TCE=E"_s,
            u"DESPES PKEMP=100 ENVIOU_TCE=S"_s, u"DESPES PKEMP=100 LOTEENVIO_TCE=12"_s}));
}

// Amounts and dates never follow the locale: under pt_BR the file is byte for byte the same.
TEST_F(GeraEmpenhoTest, TheFileIsTheSameUnderACommaDecimalLocale)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    empenho(90, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 11},
                    {u"ENVIO_TIPO_TCE"_s, u"E"_s}});
    empenho(101, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}, {u"FRG"_s, 99}, {u"VADEM"_s, 800.0},
                     {u"ANULA"_s, 200.125}});
    empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
    gera();
    QLocale::setDefault(antes);

    expectGolden(u"TRESKA4_EMPENHO_LT12.XML"_s, u"empenho.xml"_s);
}

TEST_F(GeraEmpenhoTest, SelectsOnlyCommitmentsReadyForTheCourt)
{
    base.insert(u"CONTRATOSADITAMENTO"_s, {{u"CODIGO"_s, 1}, {u"CONTRATO"_s, u"0012/21"_s}, {u"TERMO"_s, u"001/21"_s},
                                              {u"ENVIOU_TCE"_s, u"S"_s}});
    base.insert(u"CONTRATOSADITAMENTO"_s, {{u"CODIGO"_s, 2}, {u"CONTRATO"_s, u"0012/21"_s}, {u"TERMO"_s, u"002/21"_s},
                                              {u"ENVIOU_TCE"_s, u"X"_s}});
    const QVariantMap x{{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}};
    const auto com = [&](const QVariantMap &m) {
        QVariantMap r = x;
        r.insert(m);
        return r;
    };
    empenho(1, x);
    empenho(2, com({{u"ANULA"_s, 1234.5}})); // fully annulled
    empenho(3, com({{u"TERMO"_s, u"002/21"_s}})); // its amendment is not sent yet
    empenho(4, com({{u"TERMO"_s, u"001/21"_s}})); // its amendment was sent
    empenho(5, com({{u"ENVIO_TIPO_TCE"_s, u"C"_s}})); // sent as a contract's instrument
    empenho(6, com({{u"ENVIO_TIPO_TCE"_s, u"A"_s}})); // sent with an amendment
    empenho(7, com({{u"AJUSTE_TRESKA"_s, 1}})); // the instrument of a contract record
    empenho(8, com({{u"ENVIOU_TCE"_s, u"N"_s}})); // not selected
    gera();

    EXPECT_EQ(linha(u"SELECT LIST(PKEMP, ',') FROM (SELECT PKEMP FROM DESPES WHERE ENVIOU_TCE = 'S' ORDER BY PKEMP)"_s),
        u"1,4"_s);
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos()[0].registros, 2);
}

TEST_F(GeraEmpenhoTest, NothingSelectedShowsARowWithoutFileAndWritesNothing)
{
    empenho(1, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"N"_s}});
    gera();

    EXPECT_TRUE(arquivosGerados().isEmpty());
    ASSERT_EQ(painel.arquivos().size(), 1);
    EXPECT_EQ(painel.arquivos()[0].registros, 0);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoNenhum);
    EXPECT_EQ(painel.arquivos()[0].nome, NenhumRegistroAEnviar());
    EXPECT_EQ(copias(), 0);
    EXPECT_TRUE(fila.isEmpty());
}

// A send that cannot be registered must not end as a success: the log says so, the row shows the
// problem, and nothing of the queue, the file or the copies is kept.
TEST_F(GeraEmpenhoTest, ASendThatFailsToRegisterIsLoggedAsAnErrorAndKeepsNothing)
{
    db::Query(base.connection(),
        u"ALTER TABLE DESPES ADD CONSTRAINT CK_LOTE_TESTE CHECK (LOTEENVIO_TCE IS NULL OR LOTEENVIO_TCE < 12)"_s)
        .exec();
    empenho(90, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"S"_s}, {u"LOTEENVIO_TCE"_s, 11}});
    empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
    gera();

    EXPECT_TRUE(arquivosGerados().isEmpty());
    EXPECT_EQ(marcas(100), u"X   "_s);
    EXPECT_EQ(copias(), 0);
    ASSERT_EQ(painel.memo().size(), 1);
    EXPECT_TRUE(painel.memo()[0].startsWith(u"ERRO: Erro ao registrar o Envio!!! "_s)) << painel.memo()[0].toStdString();
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
    EXPECT_EQ(caixas(), QStringList{u"Erro ao registrar o Envio!!!"_s});
}

// In one run a refused file keeps none of its copies: the next file of the run stores only its own.
TEST_F(GeraEmpenhoTest, ARefusedFileOfTheRunLeavesNoCopiesForTheNextFile)
{
    ajuste(2, u"C"_s, u"X"_s);
    contrato(u"0013/21"_s, 2);
    empenho(100, {{u"CONTRATO"_s, u"0012/21"_s}, {u"ENVIOU_TCE"_s, u"X"_s}});
    TDM &t = dm();
    GeraAjuste(argumentos(u"TRESKA4_AJUSTE_2022_A"_s), GeradorAjuste::TipoContrato, painel, fila, t.QrGeral, t.QrAux,
        t.QRAUX2, t.Qraux3);
    ASSERT_FALSE(painel.memo().isEmpty());
    gera();

    EXPECT_EQ(arquivosGerados(), QStringList{u"TRESKA4_EMPENHO_LT1.XML"_s});
    EXPECT_EQ(copias(), 1);
    EXPECT_EQ(copias(u"TABELA = 'DESPES' AND CHAVE = '100'"_s), 1);
    ASSERT_EQ(painel.arquivos().size(), 2);
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
    EXPECT_EQ(painel.arquivos()[1].estado, SaidaGeracao::EstadoGerado);
}

// The works file's box carries the database's text as its detail, not in its message.
TEST_F(GeraEmpenhoTest, TheWorksFilesSendErrorShowsTheDatabasesText)
{
    db::Query(base.connection(),
        u"ALTER TABLE AJUSTE_TRESKA ADD CONSTRAINT CK_OBRA_TESTE CHECK (ENVIOU_TCE_CADOBRA <> 'S')"_s)
        .exec();
    ajuste(2, u"C"_s, u"S"_s, {{u"ENVIOU_TCE_CADOBRA"_s, u"X"_s}});
    contrato(u"0013/21"_s, 2);
    base.insert(u"CADOBRA"_s, {{u"SEQUENCIAL"_s, 50}, {u"EMPRESA"_s, 1}, {u"REL_IMPACTO_AMBIENTAL"_s, u"S"_s},
                                  {u"ART_ESTADUAL_11263_02"_s, u"S"_s}, {u"ALVARA_CONST_OBRA"_s, u"S"_s},
                                  {u"OBRA_SANEAMENTO"_s, u"N"_s}, {u"TIPO_CLASSE_ART11LEI866693"_s, u"S"_s},
                                  {u"ART_RESP_TECNICOOBRA"_s, u"S"_s}, {u"DTEMISSOS"_s, QDate(2021, 3, 1)}});
    base.insert(u"CONTRATOS_OBRA"_s, {{u"CONTRATO"_s, u"0013/21"_s}, {u"CODOBRA"_s, 50}});
    TDM &t = dm();
    GeraExigenciaObras(
        argumentos(u"TRESKA4_EXIGENCIASOBRAS_2022_A"_s), painel, fila, t.QrGeral, t.QrAux, t.QRAUX2, t.CdsAux);

    EXPECT_TRUE(arquivosGerados().isEmpty());
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas()[0].startsWith(u"Erro ao registrar o Envio!!! \r"_s)) << caixas()[0].toStdString();
    EXPECT_FALSE(caixas()[0].contains(u"CK_OBRA_TESTE"_s)) << caixas()[0].toStdString();
    EXPECT_TRUE(DialogService::history().constLast().detail.contains(u"CK_OBRA_TESTE"_s))
        << DialogService::history().constLast().detail.toStdString();
    EXPECT_EQ(painel.arquivos()[0].estado, SaidaGeracao::EstadoErro);
    EXPECT_EQ(copias(), 0);
}

} // namespace

// The run: its scope conditions, the month totals, the findings list and the structured findings,
// and every rule family's SQL over the states, years and months that open its gates.
#include "validacaotest.h"

#include "db/query.h"
#include "shell/dialogservice.h"

namespace {

class Execucao : public ValidacaoTest
{
};

TEST_F(Execucao, SemEntidadeSoAvisaENadaRoda)
{
    memo << "RESTO";
    ScopedDialogAnswerer respostas(Dlg::ResultOk);
    DialogService::clearHistory();
    EXPECT_FALSE(roda(1, 0, " "));
    EXPECT_TRUE(memo.isEmpty());
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history().first().text, "Informe a Entidade!");
}

TEST_F(Execucao, TotaisDoMesArredondadosAoCentavo)
{
    saldo(3, 1, "111110100", 10, 5, 0);
    saldo(3, 1, "211110100", 0, 0, 5.004);
    roda(3);
    EXPECT_TRUE(tem("SOMATÓRIA DOS SALDOS INICIAIS DEVEM SER ZERO O VALOR ATUAL É:10,00"));
    EXPECT_FALSE(tem("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM SER IGUAIS"));
    EXPECT_TRUE(tem("SOMATÓRIA DOS SALDOS FINAIS DEVEM SER ZERO O VALOR ATUAL É:10,00"));
}

// Every family over the gates that open it: a query the database refuses fails the run.
TEST_F(Execucao, CadaFamiliaRodaSemErroNosSeusPortoes)
{
    struct Caso
    {
        const char *uf;
        int ano;
        QList<int> meses;
    };
    const Caso casos[] = {{"SP", 2024, {0, 1, 12, 13, 14, 15}}, {"SP", 2021, {1, 13}}, {"SP", 2019, {0, 2}},
        {"SP", 2013, {1, 14}}, {"MT", 2020, {0, 3}}, {"TO", 2016, {14}}, {"MS", 2022, {5}}, {"MG", 2021, {13}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.uf).arg(c.ano).toStdString());
        reinicia(c.uf, c.ano, {"CONFIG_PLAV"});
        base.insert("CONFIG_PLAV", {{"MODULO", "CONTAS"}, {"PARAMETRO", "PAG_RET_EXTRA"}, {"VALOR", "s"}});
        base.insert("CONFIG_PLAV", {{"MODULO", "CONTAS"}, {"PARAMETRO", "RPPS_G_P"}, {"VALOR", "S"}});
        ScopedDialogAnswerer respostas(Dlg::ResultOk);
        for (int mes : c.meses)
            for (int tipo : {0, 1, 2}) {
                SCOPED_TRACE(QStringLiteral("mês %1 tipo %2").arg(mes).arg(tipo).toStdString());
                EXPECT_NO_THROW(roda(mes, tipo, "1", true));
            }
    }
}

TEST_F(Execucao, ConjuntoNaoSomaAsLinhasConsolidadas)
{
    cliente("MG", 2024);
    // The consolidated rows of UG 0 repeat the entities' own: counted once, the month balances.
    for (int ug : {0, 1, 2}) {
        saldo(4, ug, "111110100", 0, 100, 0);
        saldo(4, ug, "211110100", 0, 0, 100);
    }
    saldo(4, 0, "311110100", 0, 1, 0);
    roda(4, 1);
    EXPECT_FALSE(tem("SOMATÓRIA DOS MOVIMENTOS")) << memo.join('\n').toStdString();
    roda(4, 2);
    EXPECT_TRUE(tem("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM SER IGUAIS VALOR ATUAL É: C->100,00 D->101,00"));
}

TEST_F(Execucao, SegundaExecucaoListaSoOsSeusAchadosEOrdemContinua)
{
    conta("211110100", "C");
    final_(2, 1, "211110100", 50); // credit nature with a debit balance
    EXPECT_TRUE(roda(2));
    const int linhas = int(memo.size());
    ClientDataSet &erros = balancete().CDSERROS();
    ASSERT_EQ(erros.recordCount(), 1);
    erros.first();
    EXPECT_EQ(erros.field("ORDEM").asInt(), 1);
    EXPECT_EQ(erros.field("NERRO").asString(), "47.4.1");
    EXPECT_EQ(erros.field("TIPO").asString(), "INDICATIVO");

    EXPECT_TRUE(roda(2));
    EXPECT_EQ(memo.size(), linhas);
    ASSERT_EQ(erros.recordCount(), 1);
    erros.first();
    EXPECT_EQ(erros.field("ORDEM").asInt(), 2);
}

TEST_F(Execucao, SoAlertasTambemDaoVerdadeiro)
{
    conta("211110100", "C");
    final_(5, 1, "211110100", 50);
    final_(5, 1, "111110100", -50);
    conta("111110100", "D", "P", {{"INVERTE_SALDO", "S"}});
    EXPECT_TRUE(roda(5));
    EXPECT_TRUE(tem("************ VALIDAÇÃO: 47.4.1 (INDICATIVO)"));
    EXPECT_FALSE(tem("SOMATÓRIA"));
}

} // namespace

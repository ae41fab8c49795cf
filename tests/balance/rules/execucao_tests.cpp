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

// Every family over the gates that open it, on one month that breaks three rules: the month does
// not balance (every state), a restos-a-pagar account is inverted (47.4.1 everywhere, the restos
// rule only in SP), and January lacks the appropriation accounts (47.4.39 from 2022 in SP, 47.4.40
// before). A query the database refuses fails the run.
TEST_F(Execucao, CadaFamiliaAchaOQueOsSeusPortoesAbrem)
{
    struct Caso
    {
        const char *uf;
        int ano;
        QList<int> meses;
        bool restos;        // the SP restos-a-pagar rule
        const char *janeiro; // the rule of January's appropriation accounts
    };
    const Caso casos[] = {{"SP", 2024, {0, 1, 12, 13, 14, 15}, true, "47.4.39"}, {"SP", 2021, {1, 13}, true, "47.4.40"},
        {"SP", 2019, {0, 2}, true, "47.4.40"}, {"SP", 2013, {1, 14}, true, "47.4.40"}, {"MT", 2020, {0, 3}, false, ""},
        {"TO", 2016, {14}, false, ""}, {"MS", 2022, {5}, false, ""}, {"MG", 2021, {13}, false, ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.uf).arg(c.ano).toStdString());
        reinicia(c.uf, c.ano, {"CONFIG_PLAV", "CONPLA_TCE_MES"});
        base.insert("CONFIG_PLAV", {{"MODULO", "CONTAS"}, {"PARAMETRO", "PAG_RET_EXTRA"}, {"VALOR", "s"}});
        base.insert("CONFIG_PLAV", {{"MODULO", "CONTAS"}, {"PARAMETRO", "RPPS_G_P"}, {"VALOR", "S"}});
        conta("531200100", "D", "O");
        // The entity's rows and the consolidated ones (UG 0) alike, so every kind sees the same month.
        for (int mes : c.meses)
            for (int ug : {0, 1}) {
                saldo(mes, ug, "111110100", 10, 0, 0);
                final_(mes, ug, "531200100", -5);
            }
        ScopedDialogAnswerer respostas(Dlg::ResultOk);
        for (int mes : c.meses)
            for (int tipo : {0, 1, 2}) {
                SCOPED_TRACE(QStringLiteral("mês %1 tipo %2").arg(mes).arg(tipo).toStdString());
                bool achou = false;
                EXPECT_NO_THROW(achou = roda(mes, tipo, "1", true));
                EXPECT_TRUE(achou);
                EXPECT_TRUE(tem("SOMATÓRIA DOS SALDOS INICIAIS DEVEM SER ZERO O VALOR ATUAL É:5,00")) << memo.join('\n').toStdString();
                EXPECT_TRUE(tem("************ VALIDAÇÃO: 47.4.1 (INDICATIVO)"));
                EXPECT_TRUE(tem("531200100 ") || tem("->CONTA \"531200100")) << memo.join('\n').toStdString();
                EXPECT_EQ(tem("->AS CONTAS DE RESTOS A PAGAR"), c.restos);
                const QString janeiro = mes == 1 ? QString::fromLatin1(c.janeiro) : QString();
                for (const char *regra : {"47.4.39", "47.4.40"})
                    EXPECT_EQ(tem(QStringLiteral("************ VALIDAÇÃO: %1 ").arg(QLatin1String(regra))), janeiro == QLatin1String(regra))
                        << regra;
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

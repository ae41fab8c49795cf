// Trial-balance files: signed balances of the chosen entity's lines, the surplus indicator afterwards,
// and a line that lacks a balance element refused rather than merged into the next.
#include "cargatestbase.h"

#include "shell/ptbrlocale.h"

#include <QLocale>

#include <clocale>

namespace {

// Wraps the given lines in a root element and a descriptor fixed to exercise 2024 and entity 20.
// The two arg calls bind only to the middle literal, so a percent sign in raiz or linhas is not
// taken for a placeholder. The text leaves as Latin-1 to agree with the encoding declared in its
// first line.
QByteArray balancete(const QString &linhas, const QString &tipoDocumento = QStringLiteral("BALANCETE-ISOLADO"),
    int mes = 5, const QString &raiz = QStringLiteral("BalanceteContabilGeral"))
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<") + raiz
        + QStringLiteral(" xmlns=\"http://www.tce.sp.gov.br/treska/xml/dadoscontabeis\" "
                         "xmlns:gen=\"http://www.tce.sp.gov.br/treska/xml/generico\">\n"
                         "  <Descritor>\n    <gen:AnoExercicio>2024</gen:AnoExercicio>\n"
                         "    <gen:TipoDocumento>%1</gen:TipoDocumento>\n    <gen:Entidade>20</gen:Entidade>\n"
                         "    <gen:MesExercicio>%2</gen:MesExercicio>\n  </Descritor>\n")
              .arg(tipoDocumento)
              .arg(mes)
        + linhas + QStringLiteral("</") + raiz + QStringLiteral(">\n"))
        .toLatin1();
}

// The entity written here belongs to the line and may differ from the descriptor's 20, which is
// how a joint file is built. With semSaldoFinal the whole SaldoFinal element is left out, not
// written empty, and sf is ignored.
QString linha(const QString &conta, int entidade, const QString &si, const QString &ni, const QString &sf,
    const QString &nf, bool semSaldoFinal = false)
{
    // Credit 7.50 and debit 2.25 are the same in every line, so tests can look for them in any
    // stored row. The opening balance and its nature go in through one two-argument call, which
    // fills %3 and %4 in a single pass.
    return QStringLiteral("  <MovimentoMensal>\n    <CodigoContabil>\n      <ContaContabil>%1</ContaContabil>\n"
                          "      <EntidadeCtb>%2</EntidadeCtb>\n    </CodigoContabil>\n    <MovimentoContabil>\n"
                          "      <SaldoInicial>%3</SaldoInicial>\n      <NatInicial>%4</NatInicial>\n"
                          "      <MovimentoCredito>7.50</MovimentoCredito>\n      <MovimentoDebito>2.25</MovimentoDebito>\n")
               .arg(conta)
               .arg(entidade)
               .arg(si, ni)
        + (semSaldoFinal ? QString() : QStringLiteral("      <SaldoFinal>%1</SaldoFinal>\n").arg(sf))
        + QStringLiteral("      <NatFinal>%1</NatFinal>\n    </MovimentoContabil>\n  </MovimentoMensal>\n").arg(nf);
}

struct BalanceteTest : CargaTest
{
};

TEST_F(BalanceteTest, TheGeneratorsTrialBalanceComesBackSignedWithItsSurplusIndicator)
{
    // The plan entry has to exist before the load: the 'F' seeded here for account 111110100 is
    // the value the stored month row is expected to show in ISF.
    base.insert("CONPLA_TCE", { { "BALCO", "111110100" }, { "IDENTIFICADOR_SUP_FINAN", "F" } });
    const QString arquivo = copia(QStringLiteral("gerador/balancete_isolado.xml"), QStringLiteral("bal.xml"));
    ASSERT_TRUE(carrega(arquivo, 1, 5, QStringLiteral("1"))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.count("CONPLA_TCE_MES", "UG = 1 AND MES = 5"), 5);
    // All conditions sit in one filter, so the balance, the credit and the indicator must be found
    // together on a single row.
    EXPECT_EQ(base.count("CONPLA_TCE_MES",
                  "BALCO = '111110100' AND SALDO_INICIAL = 1500 AND CREDI = 50 AND ISF = 'F'"),
        1);
    // The month is matched as the two-character text '05' here, but as the number 5 in
    // CONPLA_TCE_MES.
    EXPECT_EQ(base.count("DESCRITOR", "TIPO = 'CONTABIL' AND MES = '05' AND QUEMBREL = 'S'"), 1);
}


TEST_F(BalanceteTest, CreditBalancesAreNegatedAndAccountsCutTo18)
{
    // Three lines, one rule each: a credit balance on both ends, a zero credit followed by a
    // lower-case nature, and a 20-digit account.
    const QString arquivo = escreve(QStringLiteral("b.xml"),
        balancete(linha(QStringLiteral("211110100"), 20, QStringLiteral("100.00"), QStringLiteral("C"),
                      QStringLiteral("105.25"), QStringLiteral("C"))
            + linha(QStringLiteral("111110100"), 20, QStringLiteral("0.00"), QStringLiteral("C"), QStringLiteral("40.10"),
                QStringLiteral("c"))
            + linha(QStringLiteral("12345678901234567890"), 20, QStringLiteral("3.00"), QStringLiteral("D"),
                QStringLiteral("3.00"), QStringLiteral("D"))));
    ASSERT_TRUE(carrega(arquivo, 1, 5)) << textos().join(QLatin1Char('|')).toStdString();
    // Only the balances take the sign: 105.25 with nature C is stored as -105.25, while the
    // movements stay positive at 7.5 and 2.25. No entity was passed to the load, and the rows come
    // back under UG 5.
    EXPECT_EQ(base.count("CONPLA_TCE_MES",
                  "UG = 5 AND BALCO = '211110100' AND SALDO_INICIAL = -100 AND SALDO_FINAL = -105.25 AND CREDI = 7.5 AND DEBIT = 2.25"),
        1);
    // A zero stays zero; a lower-case nature negates nothing.
    EXPECT_EQ(base.count("CONPLA_TCE_MES", "BALCO = '111110100' AND SALDO_INICIAL = 0 AND SALDO_FINAL = 40.10"), 1);
    // The first 18 digits are kept, so 12345678901234567890 loses its final 90.
    EXPECT_EQ(base.count("CONPLA_TCE_MES", "BALCO = '123456789012345678'"), 1);
}

TEST_F(BalanceteTest, AmountsAreTheFilesUnderACommaDecimalLocale)
{
    // Has to stay in scope for the whole test, since the load below must run while the C locale is
    // switched.
    ScopedPtBrCLocale cLocale;
    if (!cLocale.active())
        GTEST_SKIP() << "pt_BR C locale not available (neither installed nor built by localedef)";
    // Proves the comma is really in force; otherwise the test could pass without trying anything.
    // A C conversion that follows this locale, such as strtod, would stop at the point and read
    // 1234.56 as 1234.
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    // A default-constructed QLocale takes the current default, kept here to be put back after the
    // load.
    const QLocale anterior;
    // Qt's default locale is separate from the C one, so both are switched to cover either way of
    // converting numbers.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString arquivo = escreve(QStringLiteral("b.xml"),
        balancete(linha(QStringLiteral("111110100"), 20, QStringLiteral("1234.56"), QStringLiteral("C"),
            QStringLiteral("1230.00"), QStringLiteral("D"))));
    // The result is held until the default locale is restored. A failing ASSERT leaves the test at
    // once and would otherwise pass the Brazilian default on to later tests.
    const bool gravou = carrega(arquivo, 1, 5);
    QLocale::setDefault(anterior);
    ASSERT_TRUE(gravou) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.count("CONPLA_TCE_MES", "SALDO_INICIAL = -1234.56 AND SALDO_FINAL = 1230 AND CREDI = 7.5"), 1);
}

TEST_F(BalanceteTest, AJointFileStoresOnlyTheChosenEntitysLines)
{
    // The same load covers month 13 with its own root name. The line of entity 10 comes first, so
    // keeping merely the first line would fail.
    const QString arquivo = escreve(QStringLiteral("b.xml"),
        balancete(linha(QStringLiteral("111110100"), 10, QStringLiteral("1.00"), QStringLiteral("D"), QStringLiteral("1.00"),
                      QStringLiteral("D"))
                + linha(QStringLiteral("111110200"), 20, QStringLiteral("2.00"), QStringLiteral("D"),
                    QStringLiteral("2.00"), QStringLiteral("D")),
            QStringLiteral("BALANCETE-CONJUNTO"), 13, QStringLiteral("BalanceteContabilGeral_13")));
    ASSERT_TRUE(carrega(arquivo, 1, 13)) << textos().join(QLatin1Char('|')).toStdString();
    // Counted without a filter, so the other entity's line cannot have been stored under some
    // other UG or month.
    EXPECT_EQ(base.count("CONPLA_TCE_MES"), 1);
    EXPECT_EQ(base.count("CONPLA_TCE_MES", "UG = 5 AND MES = 13 AND BALCO = '111110200'"), 1);
}

TEST_F(BalanceteTest, ALineWithoutABalanceIsRefusedNamingItAndNothingIsStored)
{
    // An earlier row of the same UG and month, with an account absent from the file, shows whether
    // the old data survives the refusal.
    base.insert("CONPLA_TCE_MES", { { "UG", 5 }, { "MES", 5 }, { "BALCO", "999" }, { "SALDO_INICIAL", 1 } });
    const QString arquivo = escreve(QStringLiteral("b.xml"),
        balancete(linha(QStringLiteral("111110100"), 20, QStringLiteral("1.00"), QStringLiteral("D"), QString(),
                      QStringLiteral("D"), true)
            + linha(QStringLiteral("111110200"), 20, QStringLiteral("2.00"), QStringLiteral("D"), QStringLiteral("2.00"),
                QStringLiteral("D"))));
    EXPECT_FALSE(carrega(arquivo, 1, 5));
    // The message counts lines from 1 and names the account of the incomplete line, although the
    // line after it is complete.
    EXPECT_TRUE(mostrou(QStringLiteral("Arquivo XML com linha do balancete incompleta (MovimentoMensal nº 1, conta 111110100)")))
        << textos().join(QLatin1Char('|')).toStdString();
    // The month cleared inside the transaction is back.
    EXPECT_EQ(base.count("CONPLA_TCE_MES"), 1);
    EXPECT_EQ(base.count("DESCRITOR"), 0);
}

TEST_F(BalanceteTest, AWrongMonthOrExerciseIsRefusedWithOneMessage)
{
    const QString linhas = linha(QStringLiteral("1"), 20, QStringLiteral("1.00"), QStringLiteral("D"), QStringLiteral("1.00"),
        QStringLiteral("D"));
    const QString mes = escreve(QStringLiteral("m.xml"), balancete(linhas, QStringLiteral("X"), 4));
    EXPECT_FALSE(carrega(mes, 1, 5));
    EXPECT_TRUE(mostrou(QStringLiteral("Arquivo XML não é referente ao Mês Selecionado!!!")));
    // Without this the month message of the first file would still be in the history and spoil the
    // count below.
    DialogService::clearHistory();
    // The builder has no exercise parameter, so the year is changed in the finished text. Both
    // month and exercise are now wrong.
    const QString ambos = escreve(QStringLiteral("a.xml"),
        QString::fromLatin1(balancete(linhas, QStringLiteral("X"), 4))
            .replace(QStringLiteral(">2024<"), QStringLiteral(">2023<"))
            .toLatin1());
    EXPECT_FALSE(carrega(ambos, 1, 5));
    // Both refusals contain this fragment, so a count of one together with the next check shows
    // that the exercise message is given and the month message is not.
    EXPECT_EQ(textos().filter(QStringLiteral("não é referente")).size(), 1);
    EXPECT_TRUE(mostrou(QStringLiteral("Arquivo XML não é referente ao Exercício de 2024!!!")));
    EXPECT_EQ(linhasTotais(), 0);
}

} // namespace

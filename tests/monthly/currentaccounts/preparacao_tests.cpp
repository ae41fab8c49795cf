// Before any tag the document rewrites the journal's application and fund-source codes into the forms
// the builders read: only the run entity's rows up to the month's end, each rewrite on its own rows,
// whether a few rows need it, more than a statement lists, or none (a month already prepared).
#include "correntestest.h"

#include "monthly/currentaccounts/chavesdiario.h"

#include "db/query.h"

#include <QFile>

namespace {

class PreparacaoTest : public CorrentesTest
{
protected:
    // VINGRUPO/VINCODIGO/FONGRUPO of a posting, "-" for null.
    QString codigos(int sequencia)
    {
        db::Query q(base.connection(),
            QStringLiteral("SELECT VINGRUPO, VINCODIGO, FONGRUPO FROM CONDIA_TCE WHERE SEQUENCIA = :S"));
        q.bind(QStringLiteral("S"), sequencia);
        q.open();
        QStringList r;
        for (int i = 0; i < 3; ++i)
            r << (q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString());
        return r.join(QLatin1Char('/'));
    }
    int lancaCodigos(int ug, const QDate &data, const QVariant &vingrupo, const QVariant &vincodigo, const QVariant &fongrupo)
    {
        lanca("111110100", data, 4, 10, 0,
            { { "UG", ug }, { "VINGRUPO", vingrupo }, { "VINCODIGO", vincodigo }, { "FONGRUPO", fongrupo } });
        db::Query q(base.connection(), QStringLiteral("SELECT MAX(SEQUENCIA) FROM CONDIA_TCE"));
        q.open();
        return q.field(0).asInt();
    }
};

TEST_F(PreparacaoTest, RewritesTheEntitysRowsUpToTheMonthsEndAndNothingOnARerun)
{
    conta("111110100", "(1)", "D");
    const QVariant nulo;
    struct Caso
    {
        int ug;
        QDate data;
        QVariant vingrupo, vincodigo, fongrupo;
        const char *esperado;
    };
    const Caso casos[] = {
        { 1, QDate(2024, 3, 5), "001", "001", "02", "110/000/02" },
        { 1, QDate(2024, 2, 3), "110", "000", nulo, "110/000/01" },
        { 1, QDate(2024, 3, 8), "110", "000", "77", "110/000/01" },
        { 1, QDate(2024, 3, 10), "001", "001", nulo, "110/000/01" },
        { 1, QDate(2024, 3, 9), "220", "001", "03", "220/001/03" },
        { 1, QDate(2024, 3, 12), "001", "001 ", "02", "110/000/02" },
        { 1, QDate(2024, 3, 13), "110", "000", "01 ", "110/000/01 " },
        { 1, QDate(2024, 4, 2), "001", "001", nulo, "001/001/-" },
        { 2, QDate(2024, 3, 5), "001", "001", nulo, "001/001/-" },
    };
    QList<int> sequencias;
    for (const Caso &c : casos)
        sequencias << lancaCodigos(c.ug, c.data, c.vingrupo, c.vincodigo, c.fongrupo);
    for (int vez = 1; vez <= 2; ++vez) {
        gera(3);
        for (qsizetype i = 0; i < sequencias.size(); ++i)
            EXPECT_EQ(codigos(sequencias[i]), QString::fromLatin1(casos[i].esperado)) << "run " << vez << ", row " << i + 1;
    }
}

// A code that is not plain digits is compared by the database, whatever its collation.
TEST_F(PreparacaoTest, ACodeWithLettersIsLeftToTheDatabase)
{
    conta("111110100", "(1)", "D");
    const int fora = lancaCodigos(1, QDate(2024, 3, 5), "110", "000", "A1");
    const int dentro = lancaCodigos(1, QDate(2024, 3, 6), "110", "000", "02");
    gera(3);
    EXPECT_EQ(codigos(fora), QStringLiteral("110/000/01"));
    EXPECT_EQ(codigos(dentro), QStringLiteral("110/000/02"));
}

TEST_F(PreparacaoTest, RewritesMoreRowsThanAStatementNames)
{
    conta("111110100", "(1)", "D");
    const int n = ChavesDiario::Limite + 5;
    for (int i = 0; i < n; ++i)
        lancaCodigos(1, QDate(2024, 3, 1 + i % 28), "001", "001", i % 2 ? QVariant() : QVariant("77"));
    const int depois = lancaCodigos(1, QDate(2024, 4, 1), "001", "001", QVariant());
    gera(3);
    EXPECT_EQ(base.count(QStringLiteral("CONDIA_TCE"), QStringLiteral("VINGRUPO = '110' AND VINCODIGO = '000' AND FONGRUPO = '01'")), n);
    EXPECT_EQ(codigos(depois), QStringLiteral("001/001/-"));
}

// The current-account file of another entity is asked about before the journal is read: a "Não"
// keeps that file and leaves the journal and its lock as they were; a "Sim" prepares it.
TEST_F(PreparacaoTest, KeepingAnotherEntitysFileLeavesTheJournalAsItWas)
{
    conta("111110100", "(1)", "D");
    const int linha = lancaCodigos(1, QDate(2024, 3, 5), "001", "001", QVariant());
    const QString nome = nomeArquivo(3, 0);
    const QByteArray outra = "<Descritor><Entidade>11</Entidade></Descritor>";
    {
        QFile f(saida.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(outra);
    }
    const auto trava = [this] { return base.scalar("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = 1"); };
    const QVariant travaAntes = trava();
    const QString pergunta = QStringLiteral("O arquivo ") + nome + QStringLiteral(" gerado para a entidade 11");
    for (const bool sim : { false, true }) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        respostas = { { pergunta, sim ? Dlg::ResultYes : Dlg::ResultNo } };
        DialogService::clearHistory();
        const bool gravou = gera(3);
        ASSERT_FALSE(perguntas().isEmpty());
        EXPECT_TRUE(perguntas().first().startsWith(pergunta)) << perguntas().join('|').toStdString();
        EXPECT_EQ(trava(), travaAntes);
        if (sim) {
            EXPECT_TRUE(gravou) << log().join('\n').toStdString();
            EXPECT_EQ(codigos(linha), QStringLiteral("110/000/01"));
        } else {
            EXPECT_FALSE(gravou);
            EXPECT_EQ(codigos(linha), QStringLiteral("001/001/-")) << "the journal was rewritten";
            QFile f(saida.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), outra);
        }
    }
}

} // namespace

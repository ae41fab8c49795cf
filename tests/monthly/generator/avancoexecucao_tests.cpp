// What the monthly run's two bars show as documents start, list their rows and end.
#include "monthly/generator/avancoexecucao.h"

#include <QList>
#include <QPair>
#include <QSet>

#include <gtest/gtest.h>

namespace {

constexpr int Cheio = AvancoExecucao::Escala;

// A document of `linhas` rows, each one's records done; the bars after every row, never back.
struct Documento
{
    AvancoExecucao &a;
    int &linhasDaExecucao;
    QList<int> documento, execucao;

    void lista(int linhas, int registros = 4)
    {
        for (int l = 0; l < linhas; ++l) {
            ++linhasDaExecucao;
            for (int r = 0; r <= registros; ++r) {
                a.calcula(linhasDaExecucao, r, registros);
                if (!documento.isEmpty()) {
                    EXPECT_GE(a.documento(), documento.last());
                    EXPECT_GE(a.execucao(), execucao.last());
                }
                documento << a.documento();
                execucao << a.execucao();
                EXPECT_LT(a.documento(), Cheio);
                EXPECT_LT(a.execucao(), Cheio);
            }
        }
    }
};

} // namespace

TEST(AvancoExecucaoTest, EachDocumentFillsItsShareOfTheRunOnlyWhenItEnds)
{
    struct Caso
    {
        const char *nome;
        QList<QPair<QString, int>> documentos; // kind and rows
        QList<int> fins; // the run bar after each document
    };
    const Caso casos[] = {
        // 9 + 2 + 34 + 1 parts; more rows than parts (the current-account detail) stay in their share.
        { "pacote", { { "CADASTRO", 9 }, { "CONTABIL", 2 }, { "CORRENTE", 36 }, { "CONCILIA", 2 } },
            { 195, 239, 978, 999 } },
        // Three pension documents share one part, the last one's end waits for the run's.
        { "previdencia", { { "FUNDOINV", 2 }, { "FUNDOINV", 2 }, { "FUNDOINV", 2 } }, { 333, 666, 999 } },
        // The re-send file of the registers comes after their share is done: it holds the bar below full.
        { "reenvio", { { "CADASTRO", 9 }, { "CADASTRO", 9 } }, { 999, 999 } },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        AvancoExecucao a;
        int total = 0;
        QSet<QString> tipos;
        for (const auto &d : c.documentos)
            if (!tipos.contains(d.first)) {
                tipos.insert(d.first);
                total += AvancoExecucao::Peso(d.first);
            }
        a.inicia(total);
        int linhas = 0, previdencia = int(c.documentos.size());
        for (qsizetype i = 0; i < c.documentos.size(); ++i) {
            const auto &d = c.documentos[i];
            a.iniciaDocumento(d.first, d.first == QLatin1String("FUNDOINV") ? previdencia-- : 1, linhas);
            EXPECT_EQ(a.documento(), 0);
            Documento doc { a, linhas };
            doc.lista(d.second);
            a.terminaDocumento();
            EXPECT_EQ(a.documento(), Cheio);
            EXPECT_EQ(a.execucao(), c.fins[i]);
        }
        a.terminaExecucao();
        EXPECT_EQ(a.execucao(), Cheio);
    }
}

TEST(AvancoExecucaoTest, TheDocumentBarFollowsTheStepsItWasTold)
{
    AvancoExecucao a;
    a.inicia(34);
    int linhas = 0;
    a.iniciaDocumento(QStringLiteral("CORRENTE"), 1, linhas);
    a.definePassos(11);
    Documento doc { a, linhas };
    doc.lista(5, 0);
    EXPECT_EQ(a.documento(), 4 * Cheio / 11);
    doc.lista(6, 2);
    EXPECT_EQ(a.documento(), Cheio - 1);
}

TEST(AvancoExecucaoTest, ARunThatStopsShortIsNotShownDone)
{
    AvancoExecucao a;
    a.inicia(
        AvancoExecucao::Peso(QStringLiteral("CADASTRO")) + AvancoExecucao::Peso(QStringLiteral("CORRENTE")));
    int linhas = 0;
    a.iniciaDocumento(QStringLiteral("CADASTRO"), 1, linhas);
    Documento { a, linhas }.lista(9);
    a.terminaDocumento();
    // The current-account step built nothing (an earlier error), or was cancelled.
    a.terminaExecucao();
    EXPECT_EQ(a.execucao(), 9 * Cheio / 43);
    a.iniciaDocumento(QStringLiteral("CORRENTE"), 1, linhas);
    Documento { a, linhas }.lista(3);
    const int antes[] = { a.documento(), a.execucao() };
    a.terminaDocumento(false);
    a.terminaExecucao();
    EXPECT_EQ(a.documento(), antes[0]);
    EXPECT_EQ(a.execucao(), antes[1]);
    EXPECT_LT(a.execucao(), Cheio);
    // Reported outside a run, nothing moves.
    AvancoExecucao fora;
    fora.iniciaDocumento(QStringLiteral("CADASTRO"), 1, 0);
    fora.calcula(3, 1, 1);
    fora.terminaDocumento();
    EXPECT_EQ(fora.documento(), 0);
    EXPECT_EQ(fora.execucao(), 0);
}

// The planning generators on the fixture plan: a run context writing into a temporary folder, the
// clock fixed, and the written file read back for the golden comparison.
#pragma once

#include "planning/planejamentotest.h"

#include "planning/generator/geradorplanejamento.h"
#include "support/goldenfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class GeradorPlanejamentoTest : public PlanejamentoTest
{
protected:
    GeradorPlanejamentoTest()
    {
        PreencheNomesXSD(QStringLiteral("2021"));
        BaseNamespaceTribunal = BaseNamespaceTribunalPadrao;
        TGeradorPlanejamento::Hoje = [] { return QDate(2021, 5, 10); };
        contexto = {QStringLiteral("2021"), pasta.path(), QStringLiteral("6291"), QStringLiteral("6291")};
    }
    ~GeradorPlanejamentoTest() override { TGeradorPlanejamento::Hoje = [] { return QDate::currentDate(); }; }

    // The saved file as text, its lines without CR and the line of the program version fixed.
    static QStringList gravado(const QString &caminho)
    {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("no file ") + caminho};
        QString texto = QString::fromLatin1(f.readAll());
        texto.remove(QLatin1Char('\r'));
        if (texto.endsWith(QLatin1Char('\n')))
            texto.chop(1);
        QStringList linhas = texto.split(QLatin1Char('\n'));
        for (QString &l : linhas)
            if (l.contains(QStringLiteral("TRESKA GERADOR XML - VERSAO ")))
                l = QStringLiteral("<!-- VERSAO -->");
        return linhas;
    }

    // Compares the saved file with the golden one (on a difference the text is left in the working
    // folder under the golden name) and checks that libxml2 reads it.
    static void expectGolden(const QString &caminho, const QString &nome)
    {
        const QStringList linhas = gravado(caminho);
        const QStringList esperado = goldenfile::readLines(QStringLiteral(TRESKA_PLANNING_GOLDEN "/") + nome)
                                         .value_or(QStringList{QStringLiteral("missing golden file ") + nome});
        EXPECT_EQ(linhas, esperado) << nome.toStdString();
        if (linhas != esperado)
            goldenfile::writeLines(QDir::current().filePath(nome), linhas);
        EXPECT_TRUE(goldenfile::namespacesWellFormed(linhas.join(QLatin1Char('\n')))) << nome.toStdString();
    }

    QString arquivo(const QString &nome) const { return QDir(pasta.path()).filePath(nome); }

    QTemporaryDir pasta;
    TContextoPlanejamento contexto;
    SaidaGeracao saida;
    bool cancelar = false;
    std::function<bool()> cancelado = [this] { return cancelar; };
};

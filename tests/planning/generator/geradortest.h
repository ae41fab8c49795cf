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
    ~GeradorPlanejamentoTest() override
    {
        TGeradorPlanejamento::Hoje = [] { return QDate::currentDate(); };
        if (m_configurado) {
            qputenv("TRESKA_CONFIG_DIR", m_configAnterior);
            CNPJCliente.clear();
        }
    }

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

    // Compares the saved file with the golden one (rewritten from it under TRESKA_UPDATE_GOLDEN) and
    // checks that libxml2 reads it.
    static void expectGolden(const QString &caminho, const QString &nome)
    {
        const QStringList linhas = gravado(caminho);
        const QString golden = QStringLiteral(TRESKA_PLANNING_GOLDEN "/") + nome;
        if (const QString escrito = goldenfile::rewriteOnRequest(golden, linhas); !escrito.isEmpty())
            ADD_FAILURE() << escrito.toStdString();
        const QStringList esperado
            = goldenfile::readLines(golden).value_or(QStringList{QStringLiteral("missing golden file ") + nome});
        EXPECT_EQ(linhas, esperado) << goldenfile::difference(linhas, esperado, golden).toStdString();
        EXPECT_TRUE(goldenfile::namespacesWellFormed(linhas.join(QLatin1Char('\n')))) << nome.toStdString();
    }

    // A configuration folder whose TRESKA.INI gives the client's output folder (the temporary folder,
    // without a final separator) and municipality code, as the run reads them.
    void configuraRun()
    {
        m_configAnterior = qgetenv("TRESKA_CONFIG_DIR");
        m_configurado = true;
        qputenv("TRESKA_CONFIG_DIR", config.path().toLocal8Bit());
        CNPJCliente = QStringLiteral("12.345.678/0001-95");
        escreveIni(QStringLiteral("[12.345.678/0001-95]\r\nDIR2021=%1\r\nSIAFI_CODIGO=%2\r\n")
                       .arg(pasta.path(), QString(29, u'x') + QStringLiteral("6291")));
        exec(QStringLiteral("UPDATE TABPROGRAMA SET CLASSIF = '01'"));
    }
    // The run's TRESKA.INI naming the planning module's executable, which is made (or not).
    void moduloPpa(bool existe)
    {
        const QString modulo = QDir(config.path()).filePath(QStringLiteral("PPALDO.EXE"));
        if (existe) {
            QFile m(modulo);
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        }
        escreveIni(QStringLiteral("[12.345.678/0001-95]\r\nDIR2021=%1\r\nSIAFI_CODIGO=%2\r\n[PATH]\r\nMODULO_PPA=%3\r\n")
                       .arg(pasta.path(), QString(29, u'x') + QStringLiteral("6291"),
                           existe ? modulo : QStringLiteral("NAOEXISTE.EXE")));
    }
    void escreveIni(const QString &texto)
    {
        QFile f(QDir(config.path()).filePath(QStringLiteral("TRESKA.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toLatin1());
    }

    // The rows of the file list as "description state".
    QStringList secoes() const
    {
        QStringList r;
        for (const auto &a : saida.arquivos())
            r << a.descricao + u' ' + QString::number(a.estado);
        return r;
    }

    QString arquivo(const QString &nome) const { return QDir(pasta.path()).filePath(nome); }

    QTemporaryDir pasta;
    QTemporaryDir config;
    QByteArray m_configAnterior;
    bool m_configurado = false;
    TContextoPlanejamento contexto;
    SaidaGeracao saida;
    bool cancelar = false;
    std::function<bool()> cancelado = [this] { return cancelar; };
};

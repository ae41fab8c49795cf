// The demo exercise of treska-mkdemo built in a temporary folder, with the main data module over it, an
// output folder and the generation form's reporting; for the test targets that define TRESKA_MKDEMO.
#pragma once

#include "procurement/selection/geradoreslicitacao.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "support/fixturedatabase.h"
#include "support/goldenfile.h"
#include "ui/saidageracao.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class DemoExercicio
{
public:
    DemoExercicio()
    {
        QProcess mkdemo;
        mkdemo.start(QStringLiteral(TRESKA_MKDEMO), {pasta.path(), QStringLiteral("--buffered")});
        pronto = mkdemo.waitForFinished(120000) && mkdemo.exitCode() == 0;
        erro = mkdemo.readAllStandardError().toStdString();
        if (!pronto)
            return;
        ConfiguracaoBanco cfg;
        cfg.ano = QStringLiteral("2021");
        cfg.principal = pasta.filePath(QStringLiteral("PLAV2021.FDB"));
        cfg.pcasp = pasta.filePath(QStringLiteral("PCASP.FDB"));
        cfg.plano = pasta.filePath(QStringLiteral("PLANO.FDB"));
        cfg.pastaAnterior = pasta.path() + u'/';
        cfg.login.usuario = QLatin1String(fixture::Database::User);
        dm = std::make_unique<TDM>(cfg);
    }
    ArgumentosGerador argumentos(const QString &esquema) const
    {
        return ArgumentosGerador{QStringLiteral("3456"), 1, saida.path() + u'/', esquema, QStringLiteral("1")};
    }
    QStringList arquivos() const { return QDir(saida.path()).entryList(QDir::Files, QDir::Name); }
    void esperaBemFormados() const
    {
        for (const QString &nome : arquivos()) {
            QFile f(saida.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(goldenfile::parse(QString::fromLatin1(f.readAll()))) << nome.toStdString();
        }
    }

    // The hidden files of the output folder, with their bytes.
    QMap<QString, QByteArray> emEspera() const
    {
        QMap<QString, QByteArray> r;
        for (const QString &nome : QDir(saida.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (!nome.startsWith(u'.'))
                continue;
            QFile f(saida.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                r.insert(nome, f.readAll());
        }
        return r;
    }
    // The checklist row's run, killed at `etapa`: the waiting files are left as the kill left them.
    QMap<QString, QByteArray> geraAte(const LinhaGeracao &linha, GeradorBase::Etapa etapa)
    {
        struct Queda
        {
        };
        QMap<QString, QByteArray> imagem;
        GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
            if (e != etapa)
                return;
            imagem = emEspera();
            throw Queda();
        };
        const ArgumentosGerador a = argumentos(linha.prefixoEsquema + QStringLiteral("2022_A"));
        EXPECT_THROW(linha.gera({a, painel, fila, *dm}), Queda);
        GeradorBase::Interrupcao = nullptr;
        for (auto it = imagem.cbegin(); it != imagem.cend(); ++it) {
            QFile f(saida.filePath(it.key()));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(it.value()) == it.value().size());
        }
        return imagem;
    }
    // The texts of the boxes since the last look, which is forgotten.
    QStringList caixas()
    {
        QStringList r;
        for (const DialogRequest &d : DialogService::history())
            r << d.text;
        DialogService::clearHistory();
        return r;
    }

    QTemporaryDir pasta;
    QTemporaryDir saida;
    bool pronto = false;
    std::string erro;
    std::unique_ptr<TDM> dm;
    ScopedDialogAnswerer ok{Dlg::ResultOk};
    SaidaGeracao painel;
    FilaEnvio fila;
};

#pragma once

// How a monthly run ended, read where its user reads it: the end box and the "Log Erros" page.

#include "monthly/generator/tdmmensais.h"
#include "shell/dialogservice.h"

#include <gtest/gtest.h>

// A good run: its end box (the last box, but for the journal lock's notice after it) says the files were
// generated, or that there was nothing to write, with no error; and its error log is empty. A stop
// check, a cancel, an error, a full disk or a refused commit ends on another box or logs a line.
inline ::testing::AssertionResult MensalTerminouBem(const TdmMensais &dm)
{
    const QList<DialogRequest> &caixas = DialogService::history();
    qsizetype fim = caixas.size();
    while (fim > 0 && caixas[fim - 1].caption == QStringLiteral("SEGURANÇA TRESKA"))
        --fim;
    const QString texto = fim > 0 ? caixas[fim - 1].text : QString();
    const QString primeira = texto.section(QLatin1Char('\r'), 0, 0);
    const bool limpa = fim > 0
        && (primeira == QStringLiteral("Arquivos gerados com sucesso!")
            || primeira == QStringLiteral("Nenhum arquivo foi gerado."));
    const QStringList log = dm.LinhasMemo();
    if (limpa && dm.MemoVazio())
        return ::testing::AssertionSuccess() << "end box \"" << texto.toStdString() << "\", empty error log";
    QStringList textos;
    for (const DialogRequest &r : caixas)
        textos << r.text;
    return ::testing::AssertionFailure() << "boxes: " << textos.join(QStringLiteral(" | ")).toStdString()
                                         << "\nerror log: " << log.join(QLatin1Char('\n')).toStdString();
}

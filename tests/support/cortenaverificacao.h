// A monthly builder whose connection is cut at its first application-code check, as when the server
// stops in the middle of a run: the boxes the user reads, the builder's own and the application
// handler's for what leaves the builder.
#pragma once

#include "monthly/generator/construtoresmensais.h"

#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "shell/treskaapplication.h"
#include "support/cortaconexao.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <type_traits>

inline QStringList caixasDoCorteNaVerificacao(fixture::Database &outra, const std::function<void()> &constroi)
{
    bool cortou = false;
    // The check goes back as it was: the cut holds this call's locals.
    auto &verifica = ConstrutoresMensais::instancia().VerificaGrupoVinculo;
    struct Devolve
    {
        std::remove_reference_t<decltype(verifica)> &alvo;
        std::remove_reference_t<decltype(verifica)> antes;
        ~Devolve() { alvo = antes; }
    } devolve { verifica, verifica };
    verifica = [&](const QString &) {
        if (!cortou) {
            cortou = true;
            fixture::cortaConexao(outra, DM->Conexao);
        }
        return true;
    };
    DialogService::clearHistory();
    try {
        constroi();
        ADD_FAILURE() << "the builder went on without its connection";
    } catch (...) {
        TrataExcecaoAplicacao(std::current_exception());
    }
    EXPECT_TRUE(cortou) << "the builder checked no application code";
    QStringList caixas;
    for (const DialogRequest &r : DialogService::history())
        caixas << r.text;
    return caixas;
}

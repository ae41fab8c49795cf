// The wait box while a server is reached (an attach waits up to ESPERA_CONEXAO for its answer): the
// shell cannot show widgets of the UI library, so the application installs what shows it.
#pragma once

#include <QString>

#include <functional>
#include <memory>

// Shows the box with the texts given; it lasts as long as what it returns.
using EsperaConexao = std::function<std::shared_ptr<void>(const QString &texto, const QString &detalhe)>;

void InstalaEsperaConexao(EsperaConexao espera);
const EsperaConexao &EsperaConexaoInstalada();

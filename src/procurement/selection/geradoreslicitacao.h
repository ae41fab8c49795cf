// The checklist of the procurement generation form as a table: per row its caption, the prefix of its
// schema base name and the generator it runs. A row without a generator is not offered.
#pragma once

#include "procurement/generator/geradorbase.h"

#include <QList>
#include <QString>

#include <functional>

class TDM;

// What every generator of a run is handed: its first four arguments and the entity code, the form's
// reporting controls, the update queue and the main data module with its shared data sets.
struct ContextoGeracao
{
    const ArgumentosGerador &argumentos;
    SaidaGeracao &saida;
    FilaEnvio &fila;
    TDM &dm;
};

struct LinhaGeracao
{
    QString legenda;
    QString prefixoEsquema;
    std::function<void(const ContextoGeracao &)> gera;
    // Offered when the system was started from the purchasing module.
    bool compras = false;

    // Rows whose caption begins with "//" are group headers.
    bool cabecalho() const { return legenda.startsWith(QStringLiteral("//")); }
};

// The fourteen rows, in checklist order.
const QList<LinhaGeracao> &LinhasGeracaoLicitacao();

// The run of the procurement generation form without its widgets: the prerequisite checks, the number
// format of the run and the generators of the ticked rows in checklist order, all reporting into the
// form's controls through SaidaGeracao.
#pragma once

#include "procurement/generator/registraenvio.h"

#include <QList>
#include <QString>

#include <functional>

class SaidaGeracao;
struct ArgumentosGerador;

// The local code of the chosen entity, shared with the selection form and the generators.
extern QString EmpresaLicitacao;

// Key of a section of "TRESKA.INI" in the configuration folder; empty when the file does not exist.
QString CAMINHO(const QString &Section, const QString &Key);
// The court code of a local entity; 0 for an empty or "0" code.
int RETORNA_ENTIDADE(const QString &E);

// An entity that may be chosen: with GERA_TRESKA "S", or the client's own. Empty name when not found.
struct EntidadeLicitacao
{
    QString empresa;
    QString nome;
};
EntidadeLicitacao ProcuraEntidadeLicitacao(const QString &codigo);
// The look-up's query: every TABEMPRESA column of those entities.
QString SqlEntidadesLicitacao();

class ExecucaoLicitacao
{
public:
    explicit ExecucaoLicitacao(SaidaGeracao &saida);

    // What the form says of its controls.
    std::function<void()> focaEntidade;
    std::function<void(int partes)> iniciaTotal;
    std::function<void()> avancaTotal;

    // The run, `editempresa` as typed and the ticked rows of the checklist. False when a check ended it.
    // A generator's exception is shown, marks the current file row and is thrown again.
    bool executa(const QString &editempresa, const QList<int> &linhas);

    FilaEnvio CdsGrava;

private:
    bool aviso(const QString &texto);
    bool prepara(
        const QString &editempresa, const QList<int> &linhas, ArgumentosGerador &argumentos, QList<int> &marcadas);

    SaidaGeracao &m_saida;
};

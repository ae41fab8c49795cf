// The end box of every generation run (monthly and joint, planning, annual, procurement), worded in one
// place from what became of the run's files, its error log and its cancel.
#pragma once

#include "io/gravaarquivo.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TipoExecucao { Mensal, Planejamento, Anual, Licitacao };

struct ResultadoExecucao
{
    TipoExecucao tipo = TipoExecucao::Mensal;
    QList<DesfechoArquivo> desfechos; // of this run's files, as the writer reported them
    QStringList log; // the lines of the run's error log ("Log Erros")
    bool cancelado = false; // the user confirmed the cancel
    QString pasta; // the output folder
    // After a cancel: the documents of the month that now count as not generated (their rows gone).
    QStringList naoGerados;
    // After a cancel: the ticked documents whose files are still those of an earlier run.
    QStringList anteriores;
    // The ticked documents the run did not try once a refused file ended it (DocumentosExecucao).
    QStringList naoTentados;
};

// Whether a run had errors: its error log holds a line with text. Every run decides it here.
bool ExecucaoComErros(const QStringList &log);

// Whether the exception being handled is a lost connection: the run that meets one shows no box of its
// own, as the application's handler tells the loss once. False outside a catch block.
bool PerdaDeConexaoEmCurso();

struct CaixaFim
{
    QString titulo;
    QString texto;
    int tipo = 0; // Dlg::Type
    bool mostraErros = false; // the "Log Erros" page is shown after it
};

// The end box, from the outcomes: disk full (one box that names the folder, what to do and the file the
// full disk refused), cancelled, errors, success or nothing written. Files are claimed only when this
// run put one in place.
CaixaFim CaixaFimExecucao(const ResultadoExecucao &resultado);
// Shows it through the dialog service; nothing while a lost connection is being handled.
CaixaFim MostraFimExecucao(const ResultadoExecucao &resultado);

// The monthly run's end when its descriptor rows could not be committed: no file of the run took its place.
CaixaFim CaixaErroDescritor();
// What a procurement document with no record to send says, on its row and in the end box.
QString NenhumRegistroAEnviar();

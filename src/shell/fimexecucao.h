// The end of every run (monthly and joint, planning, annual, procurement, the entity loader): what became
// of its files, what failed, and its boxes worded during the run and shown once the run is over.
#pragma once

#include "db/error.h"
#include "io/gravaarquivo.h"
#include "shell/dialogservice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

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

// One run's end. While it lives it holds the run's file outcomes (the current DesfechosExecucao: what
// the run wrote, kept and failed to write); the run hands it the database failures it met and the boxes
// that end it, worded as they happen, and calls `encerra` once every transaction it opened has ended
// (and its claim is gone): the failures go to the log, then the boxes come up in the order they were
// worded. A run left by an exception shows none of them (what ends it tells itself); its failures are
// still logged.
class FimExecucao
{
public:
    FimExecucao();
    ~FimExecucao();
    FimExecucao(const FimExecucao &) = delete;
    FimExecucao &operator=(const FimExecucao &) = delete;

    const DesfechosExecucao &desfechos() const { return m_desfechos; }

    // A database failure of the run, logged with its codes at the end.
    void falha(const db::Error &erro);
    // A box that ends the run, shown at the end after those worded before it.
    void caixa(const DialogRequest &pedido);
    void caixa(const QString &texto, int tipo);
    void aoFim(std::function<void()> mostra);
    // The end box (CaixaFimExecucao), worded now from the result with this run's file outcomes and left
    // for the end; `mostraErros` (the run's "Log Erros" page) follows it when it sends the user there.
    // Nothing while a lost connection is being handled: the application's handler tells it once.
    CaixaFim fecha(ResultadoExecucao resultado, std::function<void()> mostraErros = {});
    // The run is over: its failures logged, then its boxes shown. Nothing is left for a second call.
    void encerra();
    // `fecha`, then `encerra`: a run whose end box is its last word.
    CaixaFim encerra(const ResultadoExecucao &resultado, std::function<void()> mostraErros = {});

    // What the run has left for its end so far. A step done again from its start (the loader's walk after
    // a "Não" to "Cancelar?") goes back there: what the first attempt failed or worded goes with it.
    struct Ponto
    {
        size_t falhas = 0;
        size_t caixas = 0;
    };
    Ponto ponto() const { return { m_falhas.size(), m_caixas.size() }; }
    void volta(const Ponto &ponto);

private:
    void registraFalhas();

    DesfechosExecucao m_desfechos;
    std::vector<db::Error> m_falhas;
    std::vector<std::function<void()>> m_caixas;
};

// The monthly run's end when its descriptor rows could not be committed: no file of the run took its place.
CaixaFim CaixaErroDescritor();
// What a procurement document with no record to send says, on its row and in the end box.
QString NenhumRegistroAEnviar();

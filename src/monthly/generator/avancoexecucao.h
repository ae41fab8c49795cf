// How far a monthly run is, as its two bars show it: the run bar grows with the documents done, each
// in its share of the run; the document bar with the document's steps (its list rows) and the records
// of the current step. Neither goes back within its work, nor is full before that work is done.
#pragma once

#include <QString>

class AvancoExecucao
{
public:
    // The bars' maximum: fine enough to move within a long document.
    static constexpr int Escala = 1000;
    // The share of the run of each document kind: the parts the run sets up for it.
    static int Peso(const QString &tipo);

    // A run of `total` parts starts; nothing is done.
    void inicia(int total);
    bool iniciado() const { return m_total > 0; }
    // A document of kind `tipo` starts when the run bar has stepped `linhas` rows; `restantes` documents
    // of its kind, this one included, share what is left of the kind's parts.
    void iniciaDocumento(const QString &tipo, int restantes, int linhas);
    // The steps (list rows) the current document will take, when its kind's parts do not tell them; a
    // document with more rows than told counts one more step than it has listed.
    void definePassos(int passos);
    // The current document is done: its bar full, the run bar at the end of its share; a cancelled
    // one (`feito` false) leaves both bars where they stood.
    void terminaDocumento(bool feito = true);
    // The run has no document left: its bar is full when every share was done (not after a cancel
    // or a step that built nothing).
    void terminaExecucao();

    // What the bars show now (0 to Escala), given the rows the run bar has stepped and the document
    // bar's counts.
    void calcula(int linhas, int completo, int total);
    int documento() const { return m_mostradoDocumento; }
    int execucao() const { return m_mostradoExecucao; }

private:
    double m_total = 0;
    QString m_tipo;
    double m_fimTipo = 0; // where the current kind's parts end
    double m_inicioDocumento = 0;
    double m_fimDocumento = 0;
    int m_linhaInicial = 0;
    int m_passos = 0;
    bool m_emDocumento = false;
    double m_fracao = 0; // of the current document, never back
    double m_execucao = 0; // parts done, never back
    int m_mostradoDocumento = 0;
    int m_mostradoExecucao = 0;
};

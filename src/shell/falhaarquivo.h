// The one rule for a file the disk refused, in every run (monthly, planning, annual, procurement,
// pension, re-send): whether it ends the run or only its document, its log line, the documents not tried
// after it and the collector's advice. The end box (fimexecucao) words what this decided.
#pragma once

#include "io/gravaarquivo.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

// A disk that refuses one file for want of space refuses the later ones too: the run ends there. A
// refusal of the file's own (its permission, its name, a program holding it) ends only its document.
bool FalhaEncerraExecucao(const FileCreateError &erro);
bool FalhaEncerraExecucao(const DesfechoArquivo &desfecho);

// The error-log line of a refused file: "ERRO: " and the writer's text (the file, the reason and what
// the run adds) on one line.
QString LinhaFalhaArquivo(const QString &texto);
QString LinhaFalhaArquivo(const FileCreateError &erro, const QString &complemento = {});

// Reports a file error a builder met to the current run's outcomes, unless the writer already did, and
// returns its log line.
QString RegistraFalhaArquivo(const FileCreateError &erro);

// The collector's advice for a failed write: when the file is held by another program (or the write
// failed for no file reason); none otherwise, as the end box tells the file and its cause.
std::optional<QString> AvisoFalhaGravacao(const std::exception &erro);
// Shows that advice, when there is one, in its box.
void MostraAvisoFalhaGravacao(const std::exception &erro);

// The documents of one run in the order it comes to them: once the run's outcomes hold a file that ends
// the run, no later document is tried, and each is named for the end box.
class DocumentosExecucao
{
public:
    // Whether the run tries `documento` now.
    bool tenta(const QString &documento);
    // A document the run skips by a rule of its own (the monthly run stops at a step once its log has
    // lines): named too when a file of the run was refused, as the end box would not say it otherwise.
    void pula(const QString &documento);
    const QStringList &naoTentados() const { return m_naoTentados; }

private:
    QStringList m_naoTentados;
};

// Whether the current run's outcomes hold a file that ends the run.
bool ExecucaoEncerradaPorFalha();

// The words of a file whose rows are committed and that waits for the next start to take its place.
QString TextoColocadoNaProximaGeracao();

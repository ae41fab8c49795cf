// What a generator reports into: the generation form's status label, file list, record bar, error
// memo and page control. Every report is also kept here, so a run without a
// form (or a test) reads the same thing the user sees.
#pragma once

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTreeWidget;

// A row of the generated-files list: caption, record count, description and state.
struct ArquivoGerado
{
    QString nome;
    int registros = 0;
    QString descricao;
    int estado = 2;
};

// The 12-pixel round picture of a file-list row state, in the given colour.
QIcon IconeEstadoArquivo(const QColor &cor);

class SaidaGeracao
{
public:
    // States of a file-list row.
    static constexpr int EstadoErro = 0;
    static constexpr int EstadoGerado = 1;
    static constexpr int EstadoPreenchendo = 2;
    // Another entity's file the user kept: no new file.
    static constexpr int EstadoMantido = 4;
    // A row that stands for no file: no picture.
    static constexpr int EstadoNenhum = -1;

    // The form's controls; any may be absent. lstArqs has the columns "Nome", "Regs.", "Descrição".
    QPointer<QLabel> lblarqatu;
    QPointer<QTreeWidget> lstArqs;
    QPointer<QProgressBar> Progresso;
    QPointer<QPlainTextEdit> Memo1;
    QPointer<QTabWidget> RzPageControl1;

    // The picture of a row state, when the form has pictures.
    std::function<QIcon(int)> icone;

    // Index of the row added last; -1 before the first. The state changes of a run apply to it.
    int ItemArquivoAtual = -1;

    // The skeleton's reporting routines.
    void RegistraErroGeracao(const QString &mensagem);
    void adicionaLinhaMemo(const QString &texto);
    void AtualizaProgresso(int posicao, int total, bool passo);
    // A run that went to its end shows a full record bar, whatever its last file counted.
    void completa();
    void AdicionaArquivoLista(const QString &descricao, int registros);
    void alteraEstado(int estado);
    void alteraLabel(const QString &texto);
    // The row added last takes the name of the file as written (a lot number joins it at the end).
    void renomeiaArquivoAtual(const QString &nome);
    void mostraPagina(int pagina);
    void processaMensagens();

    const QStringList &memo() const { return m_memo; }
    const QList<ArquivoGerado> &arquivos() const { return m_arquivos; }
    const QString &label() const { return m_label; }
    int posicao() const { return m_posicao; }
    int total() const { return m_total; }
    int pagina() const { return m_pagina; }
    // Empties the memo, the file list, the bar and the current file's label, as the form does before a run.
    void limpa();

private:
    void mostraBarra();

    QStringList m_memo;
    QList<ArquivoGerado> m_arquivos;
    QString m_label;
    int m_posicao = 0;
    int m_total = 0;
    int m_pagina = 0;
};

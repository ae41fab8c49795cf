// "Visualiza Arquivos Planejamento": a generated updated PPA, initial LOA or updated LOA shown as
// read-only grids and totals (VisualizaPlanejamento reads them), so the user checks a file before
// sending it.
#pragma once

#include "db/dataset.h"
#include "planning/visualizaplanejamento.h"
#include "ui/datasetmodel.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDBGrid;

// The grids of one program list: programs, and the indicators and actions of the selected one.
class PainelProgramas : public QWidget
{
    Q_OBJECT
public:
    PainelProgramas(const VisualizaPlanejamento::Conjunto &programas, const QVector<GridColumn> &colunasProgramas,
        const QVector<GridColumn> &colunasMetas, const QVector<GridColumn> &colunasAcoes, QWidget *parent = nullptr);
    ~PainelProgramas() override;

    void mostra(const QList<VisualizaPlanejamento::Registro> &registros);
    void limpa();

    db::DataSet programas, metas, acoes;
    TDBGrid *gridProgramas;
    TDBGrid *gridMetas;
    TDBGrid *gridAcoes;

private:
    void mostraDetalhes(int linha);

    const VisualizaPlanejamento::Conjunto &m_conjunto;
    QList<VisualizaPlanejamento::Registro> m_registros;
};

class TFrmVisualizaPlanejamento : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmVisualizaPlanejamento(QWidget *owner = nullptr);
    ~TFrmVisualizaPlanejamento() override;

    QTabWidget *paginas;
    QLineEdit *edcaminhoppaat;
    QToolButton *SpeedButton2;
    QPushButton *RzBitBtn3;
    QLineEdit *Edcaminho;
    QToolButton *BitBtn1;
    QPushButton *RzBitBtn1;
    QLineEdit *edcaminholoaat;
    QToolButton *SpeedButton1;
    QPushButton *RzBitBtn2;
    QPushButton *btnFechar;

    // One document set per tab, with the nested program lists and the other grids.
    db::DataSet CdsPPAAtualizado, CdsLoaInicial, CdsLoaAtualizada;
    db::DataSet receitas, alteracoes;
    PainelProgramas *ppaProgramas;
    PainelProgramas *loaInicialContinuados;
    PainelProgramas *loaInicialNaoContinuados;
    PainelProgramas *loaAtualizadaContinuados;
    PainelProgramas *loaAtualizadaNaoContinuados;
    QLabel *lblLegislacaoAlteracao;
    TDBGrid *gridReceitas;
    TDBGrid *gridAlteracoes;

    // The text shown beside a total's caption, by caption ("Qtd.Programas:" and the rest) and tab.
    QString total(int aba, const QString &rotulo) const;

    // The open button of a tab (VisualizaPlanejamento::Aba).
    void abre(int aba);
    // The open-file dialog of the browse buttons; tests answer in its place.
    std::function<QString(QWidget *)> escolheArquivo;
    // The folder of the suite's table definitions ("TD").
    std::function<QString()> pastaTD;

private:
    QWidget *criaAba(int aba, QLineEdit *&caixa, QToolButton *&procura, QPushButton *&abrir, QWidget *conteudo,
        const QStringList &totais);
    void limpa(int aba);
    void mostraAlteracao(int linha);
    void mostraGrades();

    QHash<int, QHash<QString, QLabel *>> m_totais;
    QList<VisualizaPlanejamento::Registro> m_alteracoes;
};

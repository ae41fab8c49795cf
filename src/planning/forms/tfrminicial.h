// The planning form: package kind, quadrimester and documents to produce, the run's log list and
// error memo. The run itself is TExecucaoPlanejamento; this form only draws and forwards.
#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;
class RelatorioErros;
class SaidaGeracao;
class TdmInicial;
class TExecucaoPlanejamento;

class Tfrminicial : public QWidget
{
    Q_OBJECT
public:
    explicit Tfrminicial(QWidget *parent = nullptr);
    ~Tfrminicial() override;

    QComboBox *COMBOTIPO;
    QWidget *panel_mes;
    QComboBox *RzMes;
    QListWidget *RzCheckList1;
    QWidget *PREENVIO;
    QPushButton *RzBitBtn3;
    QPushButton *btngerar;
    QPushButton *BtnCancelar;
    QPushButton *RzBitBtn1;
    QLabel *lblarqatu;
    QProgressBar *progresso;
    QTabWidget *RzPageControl1;
    QTreeWidget *lstArqs;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;

    TdmInicial *dmInicial() const { return _dmInicial.get(); }
    TExecucaoPlanejamento &execucao() const { return *m_execucao; }

    void COMBOTIPOChange();
    void RzCheckList1Change(QListWidgetItem *item);
    void btngerarClick();
    void BtnCancelarClick();
    void BitBtn1Click();
    // The printed error report: the memo's lines as the tab shows them, empty ones included.
    std::unique_ptr<RelatorioErros> relatorioErros() const;
    void RzBitBtn1Click(); // the planning file viewer
    void RzBitBtn3Click(); // the registry re-send marking

    // The picture of a log row state.
    static QIcon IconeEstado(int estado);

private:
    void mostraDisponiveis();

    std::unique_ptr<TdmInicial> _dmInicial;
    std::unique_ptr<SaidaGeracao> m_saida;
    std::unique_ptr<TExecucaoPlanejamento> m_execucao;
};

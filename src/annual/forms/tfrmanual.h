// The annual-accounts form "Contas Anuais": package kind, entity and annual files to produce, the
// run's log list and error memo. The run itself is TExecucaoAnual; this form only draws and forwards.
#pragma once

#include "report/reportdatasource.h"
#include "report/reportlayout.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class SaidaGeracao;
class TdmAuxiliar;
class TExecucaoAnual;

class TFrmAnual : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmAnual(QWidget *parent = nullptr);
    ~TFrmAnual() override;

    QComboBox *ComboTipo;
    QWidget *PnEntidade;
    QLineEdit *editempresa;
    QPushButton *btnconsultaPre;
    QLabel *labelempresa;
    QWidget *pnlNENTIDADE;
    QLabel *NENTIDADE;
    QListWidget *CkAnual;
    QTabWidget *RzPageControl1;
    QTreeWidget *lstArqs;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;
    QLabel *lblarqatu;
    QProgressBar *Progresso;
    QProgressBar *Progtotal;
    QPushButton *btngerar;
    QPushButton *RzBitbtn1;
    QPushButton *BtnImp;

    // Local code of the chosen entity; empty for a joint package.
    QString ENTIDADE;

    TdmAuxiliar *dmAuxiliar() const { return _dmAuxiliar.get(); }
    TExecucaoAnual &execucao() const { return *m_execucao; }

    void FormShow();
    void ComboTipoChange();
    void editempresaExit();
    void btnconsultaPreClick();
    void CkAnualChange(QListWidgetItem *item);
    void btngerarClick();
    void RzBitBtn1Click();
    void BtnImpClick();
    // What "Imprimir Balanços" previews: the run's balance lines over their data.
    ReportLayout LayoutBalancos() const;
    TableDataSource LinhasBalancos() const;
    void BitBtn1Click();

    // The picture of a log row state.
    static QIcon IconeEstado(int estado);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostraEntidade(int empresa, const QString &nome);
    void limpaEntidade();

    std::unique_ptr<TdmAuxiliar> _dmAuxiliar;
    std::unique_ptr<SaidaGeracao> m_saida;
    std::unique_ptr<TExecucaoAnual> m_execucao;
    bool m_mostrado = false;
    bool m_saindo = false;
};

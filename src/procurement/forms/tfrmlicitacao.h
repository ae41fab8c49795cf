// "Gerar Arquivos XML - Licitação": the entity, the checklist of document kinds, the selection form and
// the run's file list, progress bars and error memo. The run itself is ExecucaoLicitacao.
#pragma once

#include <QWidget>

#include <memory>

class ExecucaoLicitacao;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class SaidaGeracao;

class TFrmLicitacao : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmLicitacao(QWidget *parent = nullptr);
    ~TFrmLicitacao() override;

    QLineEdit *editempresa;
    QLabel *labelempresa;
    QToolButton *btnconsultaPre;
    QPushButton *RzBitBtn3;
    QListWidget *RzCheckList1;
    QTabWidget *RzPageControl1;
    QTreeWidget *lstArqs;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;
    QLabel *lblarqatu;
    QProgressBar *Progresso;
    QProgressBar *Progtotal;
    QPushButton *btngerar;

    SaidaGeracao &saida() const { return *m_saida; }
    ExecucaoLicitacao &execucao() const { return *m_execucao; }

    void editempresaExit();
    void btnconsultaPreClick();
    void RzBitBtn3Click();
    void BitBtn1Click();
    void btngerarClick();

    static QIcon IconeEstado(int estado);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::unique_ptr<SaidaGeracao> m_saida;
    std::unique_ptr<ExecucaoLicitacao> m_execucao;
};

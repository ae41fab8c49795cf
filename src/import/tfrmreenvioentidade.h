// "Reenvio dos Cadastros Contábeis das Entidades (Exceto Prefeitura)": the joint package's re-send of
// another entity's registers: choose entity and month, load, mark, and write the file (ReenvioEntidade).
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TEvGauge;

class TFrmReenvioEntidade : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmReenvioEntidade(QWidget *owner = nullptr);
    ~TFrmReenvioEntidade() override;

    // The chosen entity's local code; empty when none is chosen.
    QString Entidade;

    QComboBox *RzMes;
    QLineEdit *editempresa;
    QToolButton *btnconsultaPre;
    QLabel *labelempresa;
    QPushButton *btngerar;
    QPushButton *RzBitBtn2;
    QPushButton *RzBitBtn3;
    QLabel *lblarqatu;
    QProgressBar *progresso;
    TEvGauge *progtotal;
    QTreeWidget *lstArqs;

    // `motivo`: why the code typed is not offered, shown above the list.
    void btnconsultaPreClick(const QString &motivo = {});
    void editempresaExit();
    void btngerarClick();
    void Cadastros();

    // The entity condition of the search and of a typed code: the entities that do not make files here.
    static QString CondicaoEntidades();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void linha(const QString &descricao, int registros);
    QTreeWidgetItem *m_atual = nullptr;
};

// The consistency check's own window: entity, kind and month of the balance, the roll-up of that
// month, the run, the findings list (tab "VALIDAÇÕES") with the structured findings, and their print.
#pragma once

#include <QDialog>

#include <memory>

class DataSetModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TDmBalanceteTRESKA;

class TFrmInconsistenciasBalancete : public QDialog
{
    Q_OBJECT
public:
    // `modulo`: the balance-sheet module to use (the global one, made on demand, when null).
    explicit TFrmInconsistenciasBalancete(QWidget *parent = nullptr, const QString &entidade = {}, int mes = 1,
        TDmBalanceteTRESKA *modulo = nullptr);
    ~TFrmInconsistenciasBalancete() override;

    QLineEdit *EditEmpresa;
    QComboBox *ComboTipo;
    QComboBox *RzMes;
    QCheckBox *CheckOrigemExtra;
    QPushButton *BtnRecalcular;
    QPushButton *BtnInconsistencias;
    QPushButton *BtnImprimir;
    QPushButton *BtnFechar;
    QPlainTextEdit *Memo1;
    QTableView *GridErros;

    void BtnRecalcularClick();
    void BtnInconsistenciasClick();
    void BtnImprimirClick();

private:
    TDmBalanceteTRESKA &modulo();
    QStringList linhas() const;

    TDmBalanceteTRESKA *m_modulo;
    DataSetModel *m_modeloErros;
};

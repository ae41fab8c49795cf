// "Detalhar Conta no balancete": the modal choice of the accounts whose current accounts the
// printed balance lists, available on the left, chosen on the right.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class SelecaoDetalhe;
class TDBGrid;

class TFrmBalanceteDetalha : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmBalanceteDetalha(QWidget *parent = nullptr);
    ~TFrmBalanceteDetalha() override;

    SelecaoDetalhe *dados;
    QLineEdit *EdConta1, *EdNome1, *EdConta2, *EdNome2;
    QComboBox *ComboBox1, *ComboBox2;
    TDBGrid *DBGrid1, *DBGrid2;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *btncancel;

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

private:
    void atualizaGrades();
    void ordena(TDBGrid *grade, int secao);
    // ">>" and "<<": asks, then moves every visible row of the list with its grid disabled.
    void todas(const QString &pergunta, TDBGrid *grade, void (SelecaoDetalhe::*acao)());
};

// "Relaciona Registros para Reenvio": marks staged rows of other entities for a re-send month, picked
// in the search form TFrmAdpCad; the work is RelacionaReenvio's.
#pragma once

#include "import/relacionareenvio.h"
#include "shell/clientdataset.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class TDBGrid;

class TFrmAdpCad : public QDialog
{
    Q_OBJECT

public:
    TFrmAdpCad(QWidget *owner, RelacionaReenvio &marcas, int tipo);

    QString tabela;
    QComboBox *RzCampo;
    QLineEdit *Edit1;
    QPushButton *BtnLocalizar;
    TDBGrid *DBGrid1;
    ClientDataSet CdsPesquisa;

    void RzBitBtn3Click(); // "Localizar"

protected:
    void showEvent(QShowEvent *event) override;

private:
    RelacionaReenvio &m_marcas;
    int m_tipo;
};

class TFrmRelacionaReenvio : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmRelacionaReenvio(QWidget *owner = nullptr);
    ~TFrmRelacionaReenvio() override;

    QString TABELA;
    QComboBox *RzMes;
    QComboBox *COMBOTIPO;
    TDBGrid *wwDBGrid1;
    ClientDataSet &CdsAux;

    void COMBOTIPOChange();
    void RzBitBtn3Click(); // "Adicionar"
    void RzBitBtn1Click(); // "Remover"

    // Shows the search form modally; tests answer in its place.
    std::function<int(TFrmAdpCad &)> mostraPesquisa = [](TFrmAdpCad &f) { return f.exec(); };

private:
    RelacionaReenvio m_marcas;
};

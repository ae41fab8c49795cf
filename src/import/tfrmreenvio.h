// "..:: Acerta Cadastros para Reenvio ::..": marks the entity's own registers for the monthly re-send
// registers file (MarcaReenvio), picking single records in each type's look-up.
#pragma once

#include "import/marcareenvio.h"
#include "shell/clientdataset.h"

#include <QDialog>
#include <QVariantList>

#include <functional>

class QCheckBox;
class QComboBox;
class QStatusBar;
class QPushButton;
class TDBGrid;

class TfrmReenvio : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmReenvio(QWidget *owner = nullptr);

    QComboBox *RzMes;
    QComboBox *COMBOTIPO;
    QComboBox *cbTipo;
    QPushButton *RzBitBtn3;
    QPushButton *RzBitBtn1;
    QCheckBox *CkAdiciona;
    TDBGrid *wwDBGrid1;
    QStatusBar *StatusBar1;
    QPushButton *BitBtn2;
    ClientDataSet cdsQuery;

    void COMBOTIPOChange();
    void RzBitBtn3Click(); // "Adicionar"
    void RzBitBtn1Click(); // "Remover"

    // The record a type's look-up gives (its key, in the table's key order), empty when cancelled or
    // when it shows no record. Installed per type; tests answer in its place.
    using Pesquisa = std::function<QVariantList(QWidget *owner)>;
    static Pesquisa &PesquisaDoTipo(int tipo);
    // The remove question: Yes "Remover Todos", No "Remover Seleção", Cancel.
    std::function<int()> perguntaRemover;

private:
    MarcaReenvio m_marcas;
};

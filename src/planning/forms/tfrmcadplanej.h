// "Acerto do Cadastro de Planejamento": marks programs, actions, laws and indicators of the plan for
// the re-send registry (MarcaReenvioPlanejamento), picking single records in each type's look-up.
#pragma once

#include "planning/marcareenvioplanejamento.h"
#include "shell/clientdataset.h"

#include <QDialog>
#include <QVariantList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;
class TDBGrid;

class TFrmCadPlanej : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmCadPlanej(QWidget *owner = nullptr);

    QComboBox *COMBOTIPO;
    QLabel *lblStatus;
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

    // The record a type's look-up gives (its key, in the table's key order), empty when cancelled.
    // Installed per type; tests answer in its place.
    using Pesquisa = std::function<QVariantList(QWidget *owner)>;
    static Pesquisa &PesquisaDoTipo(int tipo);
    // The remove question: 0 "Remover &Seleção", 1 "Remover &Todos", anything else cancels.
    std::function<int()> perguntaRemover;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    MarcaReenvioPlanejamento m_marcas;
};

// What the re-send marking forms share: their window (title band, the kind and status choices, "Adicionar",
// "Remover", the add-all box, the list of marked records with its count, "Fechar"), the count text
// and the three-way remove question.
#pragma once

#include "shell/clientdataset.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QStatusBar;
class QWidget;
class TDBGrid;

// The status bar text for a count of marked rows.
QString TextoContagemReenvio(int linhas);

// A question box captioned "Treska 2010" with the given buttons, left to right, each 110 pixels wide
// with the hand cursor; the last one is the escape button and `padrao` the one Enter presses (the
// caller names one that removes no more than the selection). Returns the chosen button's index.
int PerguntaRemocaoMarcas(QWidget *dono, const QString &texto, const QStringList &botoes, int padrao);

class FormMarcacaoReenvio : public QDialog
{
    Q_OBJECT

public:
    ~FormMarcacaoReenvio() override;

    QComboBox *COMBOTIPO;
    QComboBox *cbTipo;
    QPushButton *RzBitBtn3;
    QPushButton *RzBitBtn1;
    QCheckBox *CkAdiciona;
    TDBGrid *wwDBGrid1;
    QStatusBar *StatusBar1;
    QPushButton *BitBtn2;
    ClientDataSet cdsQuery;

    virtual void COMBOTIPOChange() = 0;
    virtual void RzBitBtn3Click() = 0; // "Adicionar"
    virtual void RzBitBtn1Click() = 0; // "Remover"

protected:
    // The kind and status lists start with no item chosen; the form lays them out in `escolhas`.
    FormMarcacaoReenvio(QWidget *owner, const QString &titulo, const QString &faixa, const QStringList &tipos,
        const QStringList &status);
    QGridLayout *escolhas;
};

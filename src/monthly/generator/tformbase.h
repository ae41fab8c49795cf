// The base form of the pension-scheme registry forms: a title band, a toolbar of record actions and a
// bottom bar of confirm, cancel and exit; its only behaviour is the exit button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class TFormBase : public QDialog
{
    Q_OBJECT
public:
    explicit TFormBase(QWidget *parent = nullptr);

    QWidget *PnTitulo;
    QLabel *LblTitulo;
    QWidget *PnInc;
    QPushButton *BtnIncluir;
    QPushButton *BtnAlterar;
    QPushButton *BtnExcluir;
    QPushButton *BtnLocalizar;
    QPushButton *BtnImprimir;
    // Where a registry form puts its own contents.
    QWidget *PnConteudo;
    QWidget *PnConf;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;
    QWidget *PnSair; // hidden here; the registry forms show it
    QPushButton *BtnSair;

    void BtnSairClick();

    // Esc, the window's X and "Sair" end here: with an insert or change pending (the edit state) the
    // user is asked first; Sim cancels the pending row through Cancelar, Não keeps the form open.
    void reject() override;
};

// The base of the look-up dialogs: their list above a right-aligned row of confirm and cancel buttons,
// and the load on every show, where a database error goes to TrataErroBanco and leaves the list empty.
#pragma once

#include <QDialog>
#include <functional>

class ClientDataSet;
class QPushButton;

class LookupDialog : public QDialog
{
    Q_OBJECT

public:
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    explicit LookupDialog(QWidget *owner);

    // Made after the list, so that the tab order runs list, confirm, cancel. Confirm is the default
    // button and calls BtnOkClick; cancel rejects.
    void montaJanela(QWidget *lista, const QString &textoOk, const QString &textoCancela);

    // Opens the data set; a database error closes it again and is shown.
    void AbreGuardado(ClientDataSet &dados);
    // The same around a load of the dialog's own; descarta then empties what the list shows.
    void CarregaGuardado(
        ClientDataSet &dados, const std::function<void()> &carrega, const std::function<void()> &descarta);

    void showEvent(QShowEvent *event) override;
    // Runs when the program shows the dialog, not when the window system shows it again.
    virtual void FormShow() = 0;
    virtual void BtnOkClick();
};

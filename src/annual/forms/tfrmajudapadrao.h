// The viewer of a field's help page: an embedded browser over the page file and "Sair (Esc)".
#pragma once

#include <QDialog>

#include <functional>

class QTextBrowser;

class TFrmAjudaPadrao : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmAjudaPadrao(QWidget *parent = nullptr);

    QTextBrowser *Crm;
    void Carrega(const QString &endereco);
    void BtnSairClick();

    // Shows the viewer modally; tests replace it to read the page instead.
    static std::function<void(TFrmAjudaPadrao &)> Executa;
};

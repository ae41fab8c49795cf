// "Visualizar XML Fase 4": the stored copies of the files in which one record of the selection form
// was sent, and the text of the chosen copy. It only reads.
#pragma once

#include "shell/clientdataset.h"

#include <QDialog>

class QPlainTextEdit;
class TDBGrid;

class TFrmTreskaXML : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmTreskaXML(QWidget *parent = nullptr);
    ~TFrmTreskaXML() override;

    QString TPARQ;
    QString CHAVE1;
    QString CHAVE2;
    QString CHAVE3;

    ClientDataSet CdsVer;
    TDBGrid *DBGrid1;
    QPlainTextEdit *DBMemo1;

    // Lists the copies of the record (what showing the viewer does first).
    void FormShow();
    void mostraAtual();

protected:
    void showEvent(QShowEvent *event) override;
};

// Opens the viewer modally for a record, when the user may see stored copies.
void VisualizarXMLGerado(QWidget *parent, const QString &kind, const QString &chave1, const QString &chave2,
    const QString &chave3);

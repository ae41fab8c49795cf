// The stored-months dialog: for the earlier months of the exercise the user says whether the court
// files were stored; a stored month gets its counter-entry natures filled and its descriptors marked.
#pragma once

#include "db/dataset.h"

#include <QDialog>
#include <QString>

class QPushButton;
class TDBGrid;

class TFrmArmazenado : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmArmazenado(QWidget *parent = nullptr);
    ~TFrmArmazenado() override;

    QString AMES; // the run's month, two digits
    QString ACODTRESKA; // court code of the entity
    bool ACONJUNTO = false;

    db::DataSet CdsD; // MESREF, MES, CODTRESKA, SIM, NAO
    TDBGrid *DBGrid3;
    QPushButton *BtnOk;

    // "01 - Janeiro" ... "14 - Encerramento Final".
    static QString TextoMes(const QString &mes);

    void FormShow();
    // A click in the "SIM" or "NAO" column of a row (0-based).
    void DBGrid3CellClick(int linha, const QString &coluna);
    void BtnOkClick();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override; // no way out but the confirm button
};

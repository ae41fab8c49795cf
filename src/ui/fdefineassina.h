// "Definições de Assinaturas para os Relatórios": the left, centre and right signatures of an
// entity (whether to print each, name, office, CPF), edited in the signature data set it is given.
// Storing that data set is its owner's work.
#pragma once

#include "db/field.h"

#include <QDialog>
#include <QList>

namespace db {
class DataSet;
}
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFDefineAssina : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Nome = QStringLiteral("FDefineAssina");
    enum Posicao { Esquerda, Centro, Direita };

    // "ESQUERDA", "CENTRO", "DIREITA".
    static QString Sufixo(Posicao posicao);

    // The data set must be open (or created) with the shell's CamposAssinatura(); the dialog starts on that entity.
    TFDefineAssina(QWidget *owner, db::DataSet &assinaturas, int empresa = 0);
    ~TFDefineAssina() override;

    QSpinBox *EdEmpresa;
    QCheckBox *Faz[3];
    QLineEdit *Nomes[3];
    QLineEdit *Cargos[3];
    QLineEdit *Cpfs[3];
    QPushButton *BtnOk;
    QPushButton *BtnCancel;

    // Shows the entity's row (empty fields when it has none).
    void MostraEmpresa(int empresa);
    // Writes the fields into the entity's row (a new one when it has none) and posts it.
    void Grava();

private:
    void BtnOkClick();

    db::DataSet &m_assinaturas;
};

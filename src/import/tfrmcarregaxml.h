// The loader form "Carregar XML das Entidades": the choice of mode, kind, month, entity and file, the
// loaded-months strip and the buttons; the work is the data module's (TdmCarregaXML).
#pragma once

#include "import/tdmcarregaxml.h"
#include "ui/rotuloelidido.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TFrmCarregaXML : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmCarregaXML(QWidget *owner = nullptr);
    ~TFrmCarregaXML() override;

    // Set by the openers before showing: Tag 2 with XMLANTERIOR is previous-year mode; CADASTRO "S"
    // locks the kind to the registers.
    int Tag = 0;
    bool XMLANTERIOR = false;
    QString CADASTRO;
    QString OPERACAO;

    QLabel *PnTitulo;
    QComboBox *ArqRef;
    QComboBox *MesRef;
    QLineEdit *EdtEntidade;
    QPushButton *LocEmpresa;
    RotuloElidido *LblEntidade;
    QLineEdit *EdtLocal;
    QPushButton *btnlocal;
    QPlainTextEdit *MemoXml;
    QPushButton *BtnIncluir;
    QPushButton *BtnExcluir;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;
    QWidget *PMeses;
    QLabel *LblMeses;
    QLabel *Mes[14];
    // What to do next: the choices stay disabled until Inserir or Excluir is clicked.
    QLabel *LblDica;

    TdmCarregaXML &dm() { return m_dm; }

    void btnincluirClick();
    void BtnExcluirClick();
    void BtnCancelClick();
    void BtnOkClick();
    // The file dialog's answer, cancelled included (an empty name keeps the earlier choice).
    void btnlocalClick(const QString &escolhido);
    void EdtEntidadeExit();
    void LocEmpresaClick();
    void StatusXML();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool anterior() const { return Tag == 2; }
    void repouso();
    void escolhaMeses(bool habilita);
    void mostraDica();

    bool m_carregando = false; // a load runs: Cancelar asks it to stop

    TdmCarregaXML m_dm;
};

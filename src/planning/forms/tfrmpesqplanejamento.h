// The look-ups of the registry re-send marking: programs, actions and indicators of the plan. Each
// lists its records when shown, searches by code or by description, and leaves the chosen record as
// the current row of its data set after "&Confirmar".
#pragma once

#include "shell/clientdataset.h"
#include "ui/lookupdialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDBGrid;

class PesquisaPlanejamento : public LookupDialog
{
    Q_OBJECT

public:
    struct Definicao
    {
        const char *titulo;       // the title band
        const char *primeiro;     // the first radio button: search by an equal code
        const char *selecao;      // the list, before its condition and order
        const char *campoCodigo;
        const char *campoDescricao;
        const char *ordem;
        bool enterPesquisa;       // Enter in the search box searches and moves to the grid
        QList<QPair<QString, QString>> colunas; // field, title
    };

    ClientDataSet &dados() { return m_dados; }
    QLabel *faixa;
    QRadioButton *rbCodigo;
    QRadioButton *rbDescricao;
    QLineEdit *EdtCampo;
    QPushButton *btnloc;
    TDBGrid *grid;
    QPushButton *&BtnCancelar = BtnCancel;

    void btnlocClick();

protected:
    PesquisaPlanejamento(QWidget *owner, const Definicao &definicao);
    void FormShow() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void abre(const QString &condicao, const QVariantMap &parametros);

    const Definicao &m_definicao;
    ClientDataSet m_dados;
};

class TFrmPesqPrograma : public PesquisaPlanejamento
{
    Q_OBJECT
public:
    explicit TFrmPesqPrograma(QWidget *owner = nullptr);
};

class TFrmPesqProjativ : public PesquisaPlanejamento
{
    Q_OBJECT
public:
    explicit TFrmPesqProjativ(QWidget *owner = nullptr);
};

class TFrmPesMetas : public PesquisaPlanejamento
{
    Q_OBJECT
public:
    explicit TFrmPesMetas(QWidget *owner = nullptr);
};

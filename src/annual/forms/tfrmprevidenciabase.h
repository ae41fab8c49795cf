// What the four pension-scheme statement forms share: the entity they were opened for, their own data
// module, the list grid, the field controls, the help buttons and the browse/edit switching around the
// module's operations.
#pragma once

#include "annual/forms/campostela.h"
#include "annual/registro.h"
#include "annual/tdmprevidencia.h"
#include "monthly/generator/tformbase.h"

class QGridLayout;
class QToolButton;
class TDBGrid;

class TFrmPrevidenciaBase : public TFormBase
{
    Q_OBJECT
public:
    explicit TFrmPrevidenciaBase(QWidget *parent = nullptr);
    ~TFrmPrevidenciaBase() override;

    int LEmpresa = 0;
    TDMPrevidencia *ADMPrevidencia;
    CamposTela campos;
    TDBGrid *DBGrid1;
    QWidget *Painel;
    QGridLayout *Grade;
    QList<QToolButton *> botoesAjuda;

    void FormShow();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnOkClick();
    void BtnCancelClick();
    void HabilitaBotoesAjuda();

    using Operacao = bool (TDMPrevidencia::*)(QString &, int &);
    using Ajuda = QString (TDMPrevidencia::*)(const QString &);
    // A help button beside a control: writes the page of the key and shows it in the viewer.
    QToolButton *BotaoAjuda(const QString &nome, Ajuda ajuda, const QString &chave);
    void MostraAjuda(Ajuda ajuda, const QString &chave);
    // Puts the help button on the row of the field's control, in the given column.
    QToolButton *AjudaDoCampo(const QString &campo, int coluna, const QString &nome, Ajuda ajuda, const QString &chave);

protected:
    // The statement's list and its operations.
    virtual ClientDataSet &lista() = 0;
    virtual void abre() = 0;
    Operacao inserir = nullptr, alterar = nullptr, excluir = nullptr, cancelar = nullptr, salvar = nullptr;
    // The form's own checks before the save operation; an empty message lets it go on.
    virtual Falha verificaForm() { return {}; }
    // After the list or the current row changed.
    virtual void mostra();
    virtual void aposInserir() { }
    virtual void aposAlterar() { }
    // Values of the controls the generic binding does not hold.
    virtual void escreveExtras() { }
    // The period control: disabled while changing a row when the key must not change.
    QString campoPeriodo = QStringLiteral("MESREF");
    bool periodoFixoAoAlterar = true;
    QString focoAoAlterar;

    void showEvent(QShowEvent *event) override;
    void foca(QWidget *w);
    void montaGrade(const QVector<struct GridColumn> &colunas);
};

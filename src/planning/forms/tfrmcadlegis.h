// "Acerto de Legislação": the editor of the planning files' law registry, also the law look-up of the
// re-send marking (on "&Confirmar" the current row is the chosen law). Each saved row is written at
// once with every deletion made before it; closing saves the row in editing, "Cancela&r" (and Escape)
// writes nothing.
#pragma once

#include "planning/legislacaoplanejamento.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TDBGrid;
class TEvDateEdit;

class TFrmCadLegis : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmCadLegis(QWidget *owner = nullptr);
    ~TFrmCadLegis() override;

    LegislacaoPlanejamento &legislacao() { return m_legislacao; }
    ClientDataSet &dados() { return m_legislacao.dados(); }

    TDBGrid *grid;
    QPushButton *btnPrimeiro;
    QPushButton *btnAnterior;
    QPushButton *btnProximo;
    QPushButton *btnUltimo;
    QPushButton *btnInserir;
    QPushButton *btnExcluir;
    QPushButton *btnGravar;
    QLineEdit *edNumero;
    QLineEdit *edAno;
    QComboBox *TIPOLEI;
    TEvDateEdit *edDtPubl;
    TEvDateEdit *edDtVige;
    QLineEdit *edDescricao;
    QPushButton *BtnOk;
    QPushButton *BtnCancelar;

    void FormShow();
    void Inserir();
    void Excluir();
    // Saves the row in editing: false (row kept in editing) after a failed check or a rejected write.
    bool Gravar();
    // Drops the row in editing and the deletions not yet saved, asking first when typed work would go.
    void Cancelar();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int resultado) override;

private:
    void mostraLinha();
    bool editado() const;
    bool digitado() const;
    void navega(void (db::DataSet::*passo)());

    LegislacaoPlanejamento m_legislacao;
    bool m_mostrando = false;
    bool m_cancelando = false;
};

// The reconciliation accounts form: the user picks, for the entity and month of the monthly form,
// the bank accounts that go into the next reconciliation file, takes them out, or unblocks accounts
// already sent. The database work is in ContasConciliacao.
#pragma once

#include "monthly/generator/contasconciliacao.h"
#include "shell/clientdataset.h"

#include <QDialog>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBGrid;

class TFrmContaConciliacao : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmContaConciliacao(QWidget *parent = nullptr);
    ~TFrmContaConciliacao() override;

    // Makes the monthly form's button open this form.
    static void Registra();

    QString ENTIDADE; // set by the opener
    QString MES;      // "01".."12", set by the opener
    QString DTINICIO;
    QString DTFIM;
    QString DTANTERIOR;

    ClientDataSet CdsConta; // available accounts
    ClientDataSet CdsSit;   // accounts of the month
    TDBGrid *gridpesquisa;
    TDBGrid *DBGrid1;
    QLabel *LbMes;
    QCheckBox *CkMovimento;
    QLineEdit *EdContaDisp, *EdDescricaoDisp, *EdCompletaDisp;
    QLineEdit *EdContaMes, *EdDescricaoMes, *EdCompletaMes;
    QPushButton *BtnAdicionaTodas, *BtnAdiciona, *BtnRetira, *BtnRetiraTodas;
    QPushButton *BtnFechar;
    QAction *Desbloqueia1, *Desbloqueia2;
    QLabel *LbBancoDisp, *LbBancoMes, *LbTceDisp, *LbTceMes;

    void FormShow();
    void abre_cds();
    void DESBLOQUEIA_CONTA(const QString &mes, const QString &conta);
    void BtnAdicionaClick();
    void BtnAdicionaTodasClick();
    void BtnRetiraClick();
    void BtnRetiraTodasClick();
    void Desbloqueia1Click();
    void Desbloqueia2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The previous-month rule and the "114" warning; true when the account was added.
    bool adicionaConta();
    void filtra(ClientDataSet &cds, TDBGrid *grid, QLineEdit *conta, QLineEdit *descricao, QLineEdit *completa);
    void posiciona(ClientDataSet &cds, TDBGrid *grid, const QString &conta);
    void mostraPainel(const ClientDataSet &cds, TDBGrid *grid, QLabel *banco, QLabel *tce);

    std::unique_ptr<ContasConciliacao> m_dados;
};

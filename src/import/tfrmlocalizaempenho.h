// "Localizar...": the commitment look-up of the own-register marking; the search is LocalizaEmpenho's,
// the choice the current row of QUERY1 after "&Seleciona".
#pragma once

#include "import/localizaempenho.h"
#include "import/tfrmpesquisasregistros.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class MaskEdit;
class TEvDateEdit;

class TfrmlocalizaEmpenho : public ListaRegistros
{
    Q_OBJECT

public:
    explicit TfrmlocalizaEmpenho(QWidget *owner = nullptr);
    ~TfrmlocalizaEmpenho() override;

    ClientDataSet &QUERY1 = dados();
    QLineEdit *edemp, *editprocesso, *edcodif, *EdNome, *edTPEM, *edempresa, *editvincpre, *editvinccod, *edbalco,
        *edreserva, *edprodu;
    MaskEdit *EDPEDIDO, *edFicha, *edlocal, *EdFuncional, *EdCategoria;
    TEvDateEdit *edData;
    QListWidget *LISTAEMP;
    QCheckBox *chpago, *chApagar, *CheckORC, *CHECKRESTOS, *ChecKEXTRA;
    QLabel *lblQuant, *lblEmpenhado, *lblPago;
    QPlainTextEdit *memoHistorico;

    void btnprocuraClick();
    void editvincpreExit();
    void editvinccodExit();
    void edempresaExit();
    void btnconsultaPreClick();
    void btnconsultaEmpresaClick();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    FiltrosEmpenho filtros() const;
    QWidget *campo(LocalizaEmpenho::Filtro filtro) const;
    // False when the search stopped or failed, its one box told.
    bool procuraEmpenhos();
    void semResultado();

    bool m_procurando = false;
    bool m_falhou = false; // the last search failed and no filter was typed since
};

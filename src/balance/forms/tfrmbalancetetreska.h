// The balance-sheet form: picks entity, kind and month, shows the stored balance with its totals,
// recomputes it, lists the court's findings and prints the balance and the PE and MS annexes. All database
// work goes through the balance-sheet data module.
#pragma once

#include "ui/rotuloelidido.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TDBGrid;
class TDmBalanceteTRESKA;

class TfrmBalanceteTRESKA : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBalanceteTRESKA(QWidget *parent = nullptr);
    ~TfrmBalanceteTRESKA() override;

    TDmBalanceteTRESKA *modulo() const { return m_modulo; }

    QTabWidget *PageControl1;
    QWidget *TabSheet1; // "BALANCETE"
    QWidget *TabSheet2; // "VALIDAÇÕES"
    QLineEdit *EDITEMPRESA;
    QPushButton *BtnConsultaEmpresa;
    RotuloElidido *LABELEMPRESA;
    QWidget *PAINELEMPRESA;
    QComboBox *COMBOTIPO;
    QComboBox *RzMes;
    QCheckBox *CkMostraEntidades;
    QWidget *PAINELGRUPO;
    QLineEdit *EDGRUPO;
    QPushButton *BtnVisualizar;
    QPushButton *BtnRecalcular;
    QPushButton *BtnInconsistencias;
    QComboBox *ComboNatureza;
    QLineEdit *EdLocalizaConta;
    QLineEdit *EDFILTRACONTA;
    QComboBox *ComboIsf;
    QCheckBox *CkOrigemExtra;
    TDBGrid *DBGrid1;
    QLabel *LblTotais;
    QPushButton *BtnFechar;
    QPushButton *BtnImprimir;
    // "Balancete PLAV", "TCE - Anexo VII" and, for MS, "TCE - Anexo 35"; further printouts are added here.
    QMenu *MenuImprimir;
    QAction *AcaoAnexo35;
    // The row of action buttons ("Visualizar", "Recalcular", "Inconsistências") above the filters;
    // it ends in a stretch, so further checks insert their buttons at count() - 1.
    QHBoxLayout *PainelAcoes;
    QPlainTextEdit *Memo1;
    QPushButton *BtnImprimirErros;
    QPushButton *BtnFecharErros;

    void BtnVisualizarClick();
    void BtnRecalcularClick();
    void BtnInconsistenciasClick();
    void ImprimeBalancete();
    void ImprimeAnexo7();
    void ImprimeAnexo35();

private:
    void montaEscolhas(QVBoxLayout *pagina);
    void montaFiltros(QVBoxLayout *pagina);
    void montaGrade(QVBoxLayout *pagina);
    void montaBotoes(QVBoxLayout *pagina);
    void montaValidacoes();
    void ligaSinais();
    void ligaEscolhas();
    void aplicaFiltro();
    void atualizaTotais();
    void ajustaPaineis();
    void escolhaMudou();
    // The module's working set is the one these choices produce.
    bool visaoDasEscolhas() const;
    void localizaConta(const QString &texto);
    QStringList linhasMemo() const;
    // Runs an action of the module; a database or data error is shown and ends only that action.
    template <typename F>
    void executa(F &&acao);

    TDmBalanceteTRESKA *m_modulo;
    bool m_proprio = false;
};

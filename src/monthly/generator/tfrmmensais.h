// The monthly movements form: month, package type, entity and documents, the rules that keep the
// combinations possible, and the run started into the monthly data module with its progress and logs.
#pragma once

#include "ui/rotuloelidido.h"

#include <QPair>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QVBoxLayout;
struct ConstrutoresMensais;
class TdmMensais;
class TEvTimeEdit;
class RelatorioErros;

class Tfrmmensais : public QWidget
{
    Q_OBJECT
public:
    enum Item {
        CadastrosContabeis = 0,
        ContaContabil = 1,
        ContaCorrente = 2,
        ConciliacaoBancaria = 3,
        InstitPrevidencia = 4
    };

    explicit Tfrmmensais(QWidget *parent = nullptr);
    ~Tfrmmensais() override;

    TdmMensais *dmMensais() const { return _dmMensais; }

    QComboBox *RzMes;
    QComboBox *COMBOTIPO;
    QWidget *PnEntidade;
    QLineEdit *Editempresa;
    QPushButton *BtnconsultaPre;
    RotuloElidido *Labelempresa;
    QWidget *PnlNENTIDADE;
    RotuloElidido *NENTIDADE;
    QListWidget *RzCheckList1;
    QCheckBox *Ckcadfundo;
    QCheckBox *Ckmovfundo;
    QCheckBox *ckRecFundo;
    QCheckBox *CKRENT;
    QCheckBox *CkCadParc;
    QCheckBox *CkMovParc;
    QWidget *PbtnConcilia;
    QPushButton *RzBitBtn1;
    QWidget *Pbtnreenvio;
    QPushButton *RzBitBtn2; // "Carrega XML Entidades"
    QPushButton *RzBitBtn3;
    QWidget *PbtnFund;
    QPushButton *btnPrev;
    QMenu *PopPrev;
    QTabWidget *RzPageControl1;
    QTreeWidget *LstArqs;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;
    QLabel *Lblarqatu;
    QProgressBar *Progresso;
    QProgressBar *Progtotal;
    QWidget *PanelParte;
    std::array<QCheckBox *, 7> Check;
    QPushButton *Btngerar;
    QPushButton *BtnCancelar;
    TEvTimeEdit *Evfim;
    TEvTimeEdit *Evinicio;
    TEvTimeEdit *Evtime;
    QTimer *Timer1;
    QStatusBar *DIR;
    QString LBLREF;

    // Whether item i can be ticked at all in this build (its builder is installed).
    static bool itemDisponivel(int item);
    bool itemMarcado(int item) const;
    bool itemHabilitado(int item) const;
    void marcaItem(int item, bool marcado);
    std::array<QCheckBox *, 6> caixasPrevidencia() const;

    // The entity look-up; tests replace it. Gives EMPRESA and NOME of the chosen entity.
    std::function<std::optional<QPair<int, QString>>()> pesquisaEmpresa;

    void FormActivate();
    void COMBOTIPOChange();
    void RzMesChange();
    void RzCheckList1Change(int item);
    void CKRENTClick();
    void CkParcClick(QCheckBox *caixa);
    void Criarxmlparcialmente1Click();
    void EditempresaExit();
    void BtnconsultaPreClick();
    void BtngerarClick();
    void BtnCancelarClick();
    void Timer1Timer();
    void BitBtn1Click();
    // The error report of the log's lines.
    std::unique_ptr<RelatorioErros> Relatorio_erros() const;

protected:
    void showEvent(QShowEvent *event) override;
    // Refused while a run is active: the run works on this form's controls.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The form's widget groups, top to bottom; their order is the Tab order.
    void criaTitulo(QVBoxLayout *raiz);
    void criaEscolhas(QVBoxLayout *raiz);
    void criaMesETipo(QGridLayout *escolhas);
    void criaEntidade(QGridLayout *escolhas);
    void criaDocumentos(QVBoxLayout *raiz);
    void criaListaDocumentos(QWidget *documentos, QHBoxLayout *docLayout);
    void criaCaixasPrevidencia(QWidget *documentos, QHBoxLayout *docLayout);
    void criaBotoesDocumentos(QWidget *documentos, QHBoxLayout *docLayout);
    void criaAbasLog(QVBoxLayout *raiz);
    void criaLogArquivos();
    void criaLogErros();
    void criaAndamento(QVBoxLayout *raiz);
    void criaPartes(QVBoxLayout *raiz);
    // Gives the elapsed-time field's "Criar xml parcialmente" action.
    QAction *criaRodape(QVBoxLayout *raiz);
    void ligaEventos(QAction *parcial);
    void ligaBotoesLaterais(const ConstrutoresMensais &c);
    void criaMenuPrevidencia(const ConstrutoresMensais &c);
    void criaPesquisaEmpresa();

    void itemAlterado(QListWidgetItem *it);
    void aplicaRegrasPendentes();
    void aplicaRegrasDocumentos();
    void aplicaTipo();
    void aplicaMes();
    void habilitaItem(int item, bool habilita);
    void desmarcaPrevidencia();
    void mostraPrevidencia(bool mostra);
    void defineEntidadeCadcli();
    void aplicaEntidade(int empresa, const QString &nome);
    void limpaEntidade();
    bool isolado() const;
    bool mesFechamento() const;
    // Disables the items a closing month and an exercise from 2022 on leave out.
    void restringeItens();
    int exercicio() const;
    void controlesDaExecucao(bool habilita);
    void limpaExecucaoAnterior();
    void fecha();

    TdmMensais *_dmMensais;
    bool Marcado = false;
    bool m_aplicando = false;
    bool m_regrasPendentes = false;
    std::array<bool, 5> m_marcas {}; // the ticks as the rules last saw them
    bool m_emExecucao = false;
};

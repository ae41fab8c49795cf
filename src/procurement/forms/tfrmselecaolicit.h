// The selection form: one tab per record kind with its filters, list, status panes and pop-up menu;
// clicking a record's status selects it for the next file. Its data module does the database work.
#pragma once

#include "procurement/selection/tdmselecaolicit.h"
#include "shell/formatsettings.h"

#include <QDialog>
#include <QVector>

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TDBGrid;
struct AbaSelecao;
struct CampoFiltro;

class TFrmSelecaoLicit : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmSelecaoLicit(QWidget *parent = nullptr);
    ~TFrmSelecaoLicit() override;

    QString _empresa;
    std::unique_ptr<TdmSelecaoLicit> _dmSelecaoLicit;

    QTabWidget *PgSeleciona;
    QLabel *Label70 = nullptr;

    // One tab's controls.
    struct Aba
    {
        QWidget *folha = nullptr;
        TDBGrid *grade = nullptr;
        QMenu *menu = nullptr;
        QLabel *painel1 = nullptr;
        QLabel *painel2 = nullptr;
        QList<QWidget *> filtros; // in the order of the search's parameters
        QWidget *lateral = nullptr;
        QLabel *tituloLateral = nullptr;
        TDBGrid *gradeLateral = nullptr;
        QAction *visualizar = nullptr;
    };
    QVector<Aba> abas;
    Aba &aba(TdmSelecaoLicit::Tipo tipo) { return abas[tipo]; }
    QWidget *filtro(TdmSelecaoLicit::Tipo tipo, const QString &nome) const;

    void FormShow();
    void PgSelecionaPageChange();
    void Pesquisa(TdmSelecaoLicit::Tipo tipo, bool espera = true);
    void AtualizaStsBar(TdmSelecaoLicit::Tipo tipo);
    void CellClick(TdmSelecaoLicit::Tipo tipo, const QString &campo);
    void Desbloquear(TdmSelecaoLicit::Tipo tipo);
    void MarcarEnviada(TdmSelecaoLicit::Tipo tipo);
    void VisualizarXMLs(TdmSelecaoLicit::Tipo tipo);
    void TitleClick(TdmSelecaoLicit::Tipo tipo, int secao);
    void Imprimir();
    void Label70Click();
    void edtlicitacaoExit();
    // The mouse wheel over the procurement list: one record down or up.
    void RodaLicitacao(bool abaixo);
    void mostraLateral(TdmSelecaoLicit::Tipo tipo);
    void moveuLinha(TdmSelecaoLicit::Tipo tipo);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montaAba(const AbaSelecao &def);
    QWidget *montaFiltros(const AbaSelecao &def, Aba &a);
    QWidget *campoFiltro(const AbaSelecao &def, const CampoFiltro &c, QWidget *painelFiltro, QGridLayout *grade,
        int &linha, int &coluna);
    void ligaFiltros(const AbaSelecao &def);
    void montaGrades(const AbaSelecao &def, Aba &a, QVBoxLayout *layout);
    void montaLateral(const AbaSelecao &def, Aba &a, QHBoxLayout *meio);
    // The side list's title: its leading blanks become an indent of their width, which a second line
    // keeps too.
    static void poeTituloLateral(QLabel *titulo, const QString &texto);
    void montaRodape(const AbaSelecao &def, Aba &a, QVBoxLayout *layout);
    void montaMenu(const AbaSelecao &def, Aba &a);
    void mensagem(const QString &texto);
    void execucaoClick(const QString &campo);
    void documentoClick(const QString &campo);
    bool m_mostrado = false;
    // The separators found when the form opened come back when it closes.
    std::unique_ptr<FormatSettingsGuard> m_formato;
};

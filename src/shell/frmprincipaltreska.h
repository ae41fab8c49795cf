// The MDI main window: one button per module, each opening its form as the one maximised child;
// the court's collector and portal start from it through TRESKA.INI section PATH.
#pragma once

#include "shell/moduleregistry.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <functional>

class QMdiArea;
class QPushButton;
class QUrl;

class TFrmPrincipalTreska : public QMainWindow
{
    Q_OBJECT
public:
    // With `compras` (started from the purchasing module) planning, movements, annual accounts and
    // the court site stay disabled.
    explicit TFrmPrincipalTreska(bool compras = false, QWidget *parent = nullptr);
    ~TFrmPrincipalTreska() override;

    // Argument 3 "COMPRAS", exactly, as the purchasing module passes it.
    static bool ModoComprasArgumentos(const QStringList &argumentos);

    QPushButton *BTNCONFIG() const { return m_config; }
    QPushButton *BTNPLANEJAMENTO() const { return m_planejamento; }
    QPushButton *BTNMOVIMENTOS() const { return m_movimentos; }
    QPushButton *BTNANUAL() const { return m_anual; }
    QPushButton *BTNLICITACAO() const { return m_licitacao; }
    QPushButton *BTNVISUALIZADORXML() const { return m_visualizador; }
    QPushButton *BTNBALANCETE() const { return m_balancete; }
    QPushButton *BTNTRIBUNAL() const { return m_tribunal; }
    QPushButton *BTNCOLETOR() const { return m_coletor; }
    QPushButton *botaoModulo(Modulo modulo) const;
    // The buttons in the order they are shown.
    QList<QPushButton *> botoes() const;

    QMdiArea *mdiArea() const { return m_mdi; }
    bool modoCompras() const { return m_compras; }

    // Closes the current child and opens the module's form maximised; nullptr when the module is
    // not registered or the current child refused to close.
    QWidget *abreModulo(Modulo modulo);
    // Enables the buttons by their rules (registered module, COMPRAS); `false` disables every module
    // button, as a running generation does, and until `true` no module opens and the window does not
    // close (the run still uses the current form).
    void habilitaBotoesModulo(bool habilita);
    bool execucaoAtiva() const { return m_execucao; }
    // The message that refuses a module or a close while a run is active.
    static QString MensagemExecucaoAtiva();

    void abreColetor();
    void abrePortal();

    // Test seams for what leaves the program.
    using ProcessStarter = std::function<bool(const QString &programa, const QStringList &argumentos)>;
    using UrlOpener = std::function<bool(const QUrl &endereco)>;
    static void setProcessStarter(ProcessStarter starter);
    static void setUrlOpener(UrlOpener opener);

protected:
    // Sets CNPJCliente from the entity master row and checks the schema script again.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Alt and a button's underlined letter clicks the button unless the open form uses that letter, in
    // any of its states (a disabled "Validar" keeps its V).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *novoBotao(const char *nome, const QString &texto);
    bool regraHabilita(QPushButton *botao) const;

    bool m_compras;
    bool m_execucao = false;
    QMdiArea *m_mdi;
    QPushButton *m_config;
    QPushButton *m_planejamento;
    QPushButton *m_movimentos;
    QPushButton *m_anual;
    QPushButton *m_licitacao;
    QPushButton *m_visualizador;
    QPushButton *m_balancete;
    QPushButton *m_tribunal;
    QPushButton *m_coletor;
};

// The one main window, while it exists.
extern TFrmPrincipalTreska *FrmPrincipalTreska;

// Registers the shell's own configuration module unless one is registered already.
void RegistraModulosShell();

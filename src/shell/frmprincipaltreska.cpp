/*
 * A column of buttons drives an MDI area in which abreModulo closes the current form before it
 * creates the next through ModuleRegistry. One flag, set by habilitaBotoesModulo, marks a running
 * generation and makes both abreModulo and closeEvent refuse. The collector and portal buttons
 * read their target from the ini file and hand it to a process starter or URL opener that can be
 * replaced. Alt letters are handled by an application-wide event filter instead of button
 * shortcuts, so that the open form's letters come first.
 */
#include "shell/frmprincipaltreska.h"

#include "acao/acaoguardada.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/frmconfiguracao.h"
#include "shell/inifile.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include "db/error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

// Set as the last step of the constructor and cleared by the destructor; it does not own the
// window.
TFrmPrincipalTreska *FrmPrincipalTreska = nullptr;

namespace {

// The started program runs detached and outlives this one; true says only that it started, not how
// it ended.
bool iniciaProcesso(const QString &programa, const QStringList &args)
{
    return QProcess::startDetached(programa, args);
}

bool abreUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// The static is created on first use, so a replacement can be set before a window exists. The
// returned reference lets the setter overwrite the one function shared by the whole process.
TFrmPrincipalTreska::ProcessStarter &processStarter()
{
    static TFrmPrincipalTreska::ProcessStarter s = iniciaProcesso;
    return s;
}

TFrmPrincipalTreska::UrlOpener &urlOpener()
{
    static TFrmPrincipalTreska::UrlOpener o = abreUrl;
    return o;
}

// Nothing is kept here between calls, so each click asks for the setting again. A value of blanks
// only becomes empty, which the callers treat as not configured.
QString lePath(const char *chave)
{
    return IniFile::read(ArquivoTreskaIni(), QStringLiteral("PATH"), QString::fromLatin1(chave)).trimmed();
}

// fromUserInput completes an address typed without its scheme. An invalid one returns false
// without reaching the opener.
bool abreEndereco(const QString &texto)
{
    const QUrl url = QUrl::fromUserInput(texto);
    return url.isValid() && urlOpener()(url);
}

// The letters a form underlines, whether their controls are shown and enabled now or in another of
// the form's states: they are the form's while it is open.
bool FormUsaLetra(const QWidget *form, const QKeySequence &letra)
{
    // Buttons are compared by their registered shortcut, so one set explicitly counts as well as
    // one taken from the text.
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->shortcut() == letra)
            return true;
    // A label's underlined letter acts only through its buddy, so a label without one does not
    // claim the letter.
    for (const QLabel *l : form->findChildren<QLabel *>())
        if (l->buddy() && QKeySequence::mnemonic(l->text()) == letra)
            return true;
    // Group boxes and tabs are compared through their text: a title with &Dados yields Alt+D, and
    // one without an ampersand yields an empty sequence that matches no key.
    for (const QGroupBox *g : form->findChildren<QGroupBox *>())
        if (QKeySequence::mnemonic(g->title()) == letra)
            return true;
    for (const QTabBar *t : form->findChildren<QTabBar *>())
        for (int i = 0; i < t->count(); ++i)
            if (QKeySequence::mnemonic(t->tabText(i)) == letra)
                return true;
    return false;
}

} // namespace

// Each main window calls this, and the early return keeps a configuration module that was
// registered before.
void RegistraModulosShell()
{
    if (ModuleRegistry::isRegistered(Modulo::Configuracao))
        return;
    ModuleRegistry::registerModule(Modulo::Configuracao, [](QWidget *parent) -> QWidget * {
        // Evaluated each time the module opens, so the form gets the year and CNPJ current at that
        // moment, not those at registration.
        const QString ano = AnoBase.isEmpty() ? AnoConfigurado() : AnoBase;
        return new TFrmConfiguracao(ArquivoTreskaIni(), CNPJCliente, ano, parent);
    });
}

TFrmPrincipalTreska::TFrmPrincipalTreska(bool compras, QWidget *parent)
    : QMainWindow(parent)
    , m_compras(compras)
    , m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FrmPrincipalTreska"));
    setWindowTitle(QStringLiteral("Treska (Layout 2021)"));
    // Must come before habilitaBotoesModulo below, which asks the registry; otherwise the
    // configuration button would start disabled.
    RegistraModulosShell();

    // The underlined letters must differ among the nine buttons, since eventFilter clicks the
    // first match; the collector uses O because C is taken.
    m_config = novoBotao("BTNCONFIG", QStringLiteral("&Configurações"));
    m_planejamento = novoBotao("BTNPLANEJAMENTO", QStringLiteral("&Planejamento"));
    m_movimentos = novoBotao("BTNMOVIMENTOS", QStringLiteral("&Movimentos Mensais"));
    m_anual = novoBotao("BTNANUAL", QStringLiteral("Contas &Anuais"));
    m_licitacao = novoBotao("BTNLICITACAO", QStringLiteral("&Licitações e Contratos"));
    m_visualizador = novoBotao("BTNVISUALIZADORXML", QStringLiteral("&Visualizador XML"));
    m_balancete = novoBotao("BTNBALANCETE", QStringLiteral("&Balancete Contábil"));
    m_tribunal = novoBotao("BTNTRIBUNAL", QStringLiteral("&Site do Tribunal"));
    m_coletor = novoBotao("BTNCOLETOR", QStringLiteral("C&oletor"));

    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("pnlBotoes"));
    auto *coluna = new QVBoxLayout(painel);
    for (QPushButton *b : botoes())
        coluna->addWidget(b);
    coluna->addStretch();

    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // The forms are laid out to fit the area on a 1024x768 screen; a smaller one scrolls instead of
    // losing the forms' edges.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(painel);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);

    // A new module needs an entry here, in botaoModulo and in the list of regraHabilita; the three
    // are not derived from one another.
    const std::pair<QPushButton *, Modulo> modulos[] = {
        {m_config, Modulo::Configuracao}, {m_planejamento, Modulo::Planejamento},
        {m_movimentos, Modulo::Movimentos}, {m_anual, Modulo::Anual},
        {m_licitacao, Modulo::Licitacao}, {m_visualizador, Modulo::VisualizadorXml},
        {m_balancete, Modulo::Balancete}};
    for (const auto &[botao, modulo] : modulos) {
        // A structured binding cannot be captured by a C++17 lambda, hence the plain copy.
        const Modulo m = modulo;
        Conecta(botao, &QPushButton::clicked, this, [this, m] { abreModulo(m); });
    }
    Conecta(m_tribunal, &QPushButton::clicked, this, &TFrmPrincipalTreska::abrePortal);
    Conecta(m_coletor, &QPushButton::clicked, this, &TFrmPrincipalTreska::abreColetor);

    // The form in the MDI area shares this window's shortcuts, and a letter taken twice only moves the
    // focus between its owners: the buttons keep their underlined letters but register no shortcut, so
    // a form's own letters always win, and a letter the form does not use reaches eventFilter.
    for (QPushButton *b : botoes())
        b->setShortcut(QKeySequence());
    // Key presses go to the focused widget deep inside a form, so a filter on this window alone
    // would not see them.
    qApp->installEventFilter(this);

    // The rules are applied at this moment only: a module registered later keeps its button
    // disabled until this is called again.
    habilitaBotoesModulo(true);
    resize(1024, 700);
    FrmPrincipalTreska = this;
}

TFrmPrincipalTreska::~TFrmPrincipalTreska()
{
    // Destroying an older window must not clear the pointer when a newer one has already taken it.
    if (FrmPrincipalTreska == this)
        FrmPrincipalTreska = nullptr;
}

bool TFrmPrincipalTreska::ModoComprasArgumentos(const QStringList &argumentos)
{
    // value() gives an empty string for a shorter list, so starting with fewer arguments means the
    // normal mode.
    return argumentos.value(3) == QLatin1String("COMPRAS");
}

void TFrmPrincipalTreska::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising, and need
    // no new check. Without the data module there is nothing to read.
    if (event->spontaneous() || !DM)
        return;
    ExecutaGuardada([this] {
        // When the entity data is not open, CNPJCliente keeps its previous value. It is set before
        // the version check and later chooses the section that the configuration form edits.
        if (DM->CADCLI && DM->CADCLI->aberto())
            CNPJCliente = DM->CADCLI->FCNPJ;
        int script = 0;
        try {
            script = DM->VersaoScript();
        } catch (const db::Error &e) {
            // Unreadable is not outdated: the user and the log get the database's own error.
            MostraErroBanco(e);
            // The window is still being shown here, so the close is queued and runs once control
            // is back in the event loop.
            QTimer::singleShot(0, this, Guardada(this, &QWidget::close));
            // Without this return, script would still be 0 and the outdated-database message would
            // follow the database error.
            return;
        }
        if (script < TDM::ScriptMinimo) {
            MensagemDlg(QStringLiteral("A base de dados está desatualizada (script %1).\r"
                                       "O Treska exige o script %2 ou posterior e será fechado.")
                            .arg(script)
                            .arg(TDM::ScriptMinimo),
                        Dlg::Error, Dlg::Ok);
            QTimer::singleShot(0, this, Guardada(this, &QWidget::close));
        }
    });
}

QPushButton *TFrmPrincipalTreska::novoBotao(const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumWidth(170);
    return b;
}

// This order sets the column on screen and the order in which eventFilter looks for a letter.
QList<QPushButton *> TFrmPrincipalTreska::botoes() const
{
    return {m_config, m_planejamento, m_movimentos, m_anual, m_licitacao, m_visualizador, m_balancete, m_tribunal,
            m_coletor};
}

// Runs for the events of the whole application, so the cheap tests come first. The type test must
// precede the cast, and the window test leaves the keys of separate dialogs alone.
bool TFrmPrincipalTreska::eventFilter(QObject *watched, QEvent *event)
{
    // A key press reaches a widget only when no shortcut of the window took it.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto *tecla = static_cast<QKeyEvent *>(event);
    // Exactly Alt is required, so Alt+Shift or Ctrl+Alt with a letter passes on.
    if (tecla->modifiers() != Qt::AltModifier)
        return QMainWindow::eventFilter(watched, event);
    const QKeySequence letra(QKeyCombination(Qt::AltModifier, Qt::Key(tecla->key())));
    // A letter the open form claims goes on unhandled, even if the control that owns it is
    // disabled or hidden.
    for (const QMdiSubWindow *sub : m_mdi->subWindowList())
        if (sub->widget() && FormUsaLetra(sub->widget(), letra))
            return QMainWindow::eventFilter(watched, event);
    for (QPushButton *b : botoes()) {
        if (b->isEnabled() && b->isVisible() && QKeySequence::mnemonic(b->text()) == letra) {
            // Holding the keys clicks once: repeats are swallowed without another click.
            if (!tecla->isAutoRepeat())
                b->animateClick();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// There is no default branch, so a compiler that checks enum switches can point out a new Modulo
// value without a case.
QPushButton *TFrmPrincipalTreska::botaoModulo(Modulo modulo) const
{
    switch (modulo) {
    case Modulo::Configuracao: return m_config;
    case Modulo::Planejamento: return m_planejamento;
    case Modulo::Movimentos: return m_movimentos;
    case Modulo::Anual: return m_anual;
    case Modulo::Licitacao: return m_licitacao;
    case Modulo::VisualizadorXml: return m_visualizador;
    case Modulo::Balancete: return m_balancete;
    }
    return nullptr;
}

bool TFrmPrincipalTreska::regraHabilita(QPushButton *botao) const
{
    // Tested before the registry, so COMPRAS keeps these buttons disabled even when their modules
    // are registered.
    if (m_compras && (botao == m_planejamento || botao == m_movimentos || botao == m_anual || botao == m_balancete || botao == m_tribunal))
        return false;
    for (const Modulo m : {Modulo::Configuracao, Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual,
                           Modulo::Licitacao, Modulo::VisualizadorXml, Modulo::Balancete}) {
        if (botaoModulo(m) == botao)
            return ModuleRegistry::isRegistered(m);
    }
    // Reached by the portal and collector buttons, which have no module and need no registration.
    return true;
}

void TFrmPrincipalTreska::habilitaBotoesModulo(bool habilita)
{
    // Opening any module closes the current form, which a running generation still uses.
    m_execucao = !habilita;
    for (QPushButton *b : botoes()) {
        // The portal and collector do not touch the open form, so they stay usable during a run,
        // subject to their own rule.
        const bool modulo = b != m_tribunal && b != m_coletor;
        b->setEnabled(regraHabilita(b) && (habilita || !modulo));
    }
}

QString TFrmPrincipalTreska::MensagemExecucaoAtiva()
{
    return QStringLiteral("Há uma geração em andamento.\rAguarde o seu término ou cancele-a antes de abrir "
                          "outro módulo ou fechar a janela.");
}

void TFrmPrincipalTreska::closeEvent(QCloseEvent *event)
{
    if (m_execucao) {
        ExecutaGuardada([] { MensagemDlg(MensagemExecucaoAtiva(), Dlg::Warning, Dlg::Ok); });
        event->ignore();
        return;
    }
    // A modal form over the window (a registry form with an insert pending) is closed first and may
    // ask; the window stays until that form's loop has ended.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this) {
        // This attempt to close the window ends here even if the modal form closes; the user has
        // to close the window again.
        modal->close();
        event->ignore();
        return;
    }
    // The open form is left as when another module opens: it may keep the window open (unsaved edits).
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        // close() returns false when the form ignored its close event, as the configuration form
        // does after Cancelar.
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

QWidget *TFrmPrincipalTreska::abreModulo(Modulo modulo)
{
    // The button's rule is repeated because this method is public and can be called without a
    // click.
    if (!ModuleRegistry::isRegistered(modulo) || !regraHabilita(botaoModulo(modulo)))
        return nullptr;
    if (m_execucao) {
        MensagemDlg(MensagemExecucaoAtiva(), Dlg::Warning, Dlg::Ok);
        return nullptr;
    }
    // One module at a time: the current form closes (and frees itself) first.
    for (QMdiSubWindow *sub : m_mdi->subWindowList()) {
        // Asking for the module that is already open also closes it and builds a new form. If it
        // refuses, it stays and nothing is created.
        if (!sub->close())
            return nullptr;
    }
    // Created without a parent because addSubWindow wraps the form and takes it over. If creation
    // fails, the area is left empty, the previous form being closed already.
    QWidget *form = ModuleRegistry::create(modulo, nullptr);
    if (!form)
        return nullptr;
    // The form deletes itself on closing, so the pointer returned below must not be kept beyond
    // that.
    form->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *sub = m_mdi->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    return form;
}

void TFrmPrincipalTreska::abreColetor()
{
    const QString coletor = lePath("COLETOROFICIAL");
    if (coletor.isEmpty()) {
        MensagemDlg(QStringLiteral("O coletor do Tribunal não está configurado.\rInforme-o em Configurações."),
                    Dlg::Warning, Dlg::Ok);
        return;
    }
    bool ok = false;
    // Any other type, including an empty one, makes the setting a command line; the case of WEB
    // does not matter.
    if (lePath("COLETORTIPO").compare(QLatin1String("WEB"), Qt::CaseInsensitive) == 0) {
        ok = abreEndereco(coletor);
    } else {
        // Blanks separate arguments unless quoted: "C:/Meus Programas/coletor.exe" /a gives the
        // program and one argument, while the same path without quotes breaks at its blank.
        QStringList partes = QProcess::splitCommand(coletor);
        if (!partes.isEmpty()) {
            const QString programa = partes.takeFirst();
            ok = processStarter()(programa, partes);
        }
    }
    // Also covers a command line that yields no program, since ok then stays false.
    if (!ok)
        MensagemDlg(QStringLiteral("Não foi possível abrir o coletor do Tribunal:\r%1").arg(coletor),
                    Dlg::Error, Dlg::Ok);
}

// The portal is opened as an address whatever COLETORTIPO says; that key concerns only the
// collector.
void TFrmPrincipalTreska::abrePortal()
{
    const QString portal = lePath("PORTAL");
    if (portal.isEmpty()) {
        MensagemDlg(QStringLiteral("O endereço do portal do Tribunal não está configurado.\rInforme-o em Configurações."),
                    Dlg::Warning, Dlg::Ok);
        return;
    }
    if (!abreEndereco(portal))
        MensagemDlg(QStringLiteral("Não foi possível abrir o portal do Tribunal:\r%1").arg(portal), Dlg::Error,
                    Dlg::Ok);
}

void TFrmPrincipalTreska::setProcessStarter(ProcessStarter starter)
{
    // An empty function restores the real starter, so abreColetor does not call an empty
    // std::function. A replacement stays in force for later windows too.
    processStarter() = starter ? std::move(starter) : ProcessStarter(iniciaProcesso);
}

void TFrmPrincipalTreska::setUrlOpener(UrlOpener opener)
{
    // The opener is shared by the portal and a WEB collector, so replacing it affects both; an
    // empty one brings back the desktop's.
    urlOpener() = opener ? std::move(opener) : UrlOpener(abreUrl);
}

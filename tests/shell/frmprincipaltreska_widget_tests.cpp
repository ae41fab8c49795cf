// Offscreen tests of the main window: title, module buttons by registration and COMPRAS, the one
// maximised child, the collector and portal launch, and the configuration form.
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/frmconfiguracao.h"
#include "shell/frmprincipaltreska.h"
#include "shell/inifile.h"

#include <QDir>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Modules the tests register with stub factories. Configuracao is not among them, because its
// button works without any registration by a test.
const Modulo kModulos[] = {Modulo::Planejamento, Modulo::Movimentos, Modulo::Anual, Modulo::Licitacao,
                           Modulo::VisualizadorXml};

// A widget that ignores its close event while recusar is true, so close() returns false and it
// stays open. It plays a form that still has something pending.
class Recusa : public QWidget
{
public:
    bool recusar = true;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (recusar)
            e->ignore();
        else
            e->accept();
    }
};

// Gives each test its own TRESKA.INI in a temporary folder and clears what outlives a window: the
// module registry, the process starter, the URL opener, the dialog history and the client and year
// globals.
class MainWindowWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldConfig = qgetenv("TRESKA_CONFIG_DIR");
        qputenv("TRESKA_CONFIG_DIR", m_tmp.path().toLocal8Bit());
        DialogService::clearHistory();
    }
    void TearDown() override
    {
        // A factory left behind would enable buttons in a later test that expects them disabled.
        // One of them also captures a local variable of its test by reference.
        for (const Modulo m : kModulos)
            ModuleRegistry::unregisterModule(m);
        ModuleRegistry::unregisterModule(Modulo::Configuracao);
        // The starter and the opener may hold references to locals of the test that has just
        // ended, so they must not stay installed.
        TFrmPrincipalTreska::setProcessStarter(nullptr);
        TFrmPrincipalTreska::setUrlOpener(nullptr);
        qputenv("TRESKA_CONFIG_DIR", m_oldConfig);
        CNPJCliente.clear();
        AnoBase.clear();
    }
    // Each stub carries its module's number in its object name, which is how a test tells the
    // module that is open.
    static void registraTodos()
    {
        for (const Modulo m : kModulos) {
            ModuleRegistry::registerModule(m, [m](QWidget *parent) {
                auto *w = new QWidget(parent);
                w->setObjectName(QStringLiteral("modulo%1").arg(int(m)));
                return w;
            });
        }
    }
    // Opening with WriteOnly truncates, so each call replaces the whole file. The file is closed
    // when f goes out of scope, and the code under test can then read the new text.
    void escreveTreskaIni(const QByteArray &bytes)
    {
        QFile f(m_tmp.filePath("TRESKA.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_tmp;
    QByteArray m_oldConfig;
};

} // namespace

TEST_F(MainWindowWidget, TitleAndButtonsOfUnregisteredModulesDisabled)
{
    TFrmPrincipalTreska w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Treska (Layout 2021)");
    EXPECT_EQ(FrmPrincipalTreska, &w);
    EXPECT_EQ(w.findChild<QPushButton *>("BTNCONFIG"), w.BTNCONFIG());
    EXPECT_TRUE(w.BTNCONFIG()->isEnabled()); // the shell's own module
    for (const Modulo m : kModulos)
        EXPECT_FALSE(w.botaoModulo(m)->isEnabled()) << int(m);
    EXPECT_TRUE(w.BTNTRIBUNAL()->isEnabled());
    EXPECT_TRUE(w.BTNCOLETOR()->isEnabled());
    EXPECT_EQ(w.abreModulo(Modulo::Movimentos), nullptr);
}

TEST_F(MainWindowWidget, EachModuleOpensAsTheOneMaximisedChild)
{
    registraTodos();
    TFrmPrincipalTreska w;
    w.show();
    for (const Modulo m : kModulos)
        EXPECT_TRUE(w.botaoModulo(m)->isEnabled()) << int(m);

    w.BTNMOVIMENTOS()->click();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    // A QPointer turns null when its widget is destroyed, so it can show that the module was freed
    // and not just hidden.
    QPointer<QWidget> mensal = w.mdiArea()->subWindowList().first()->widget();
    EXPECT_EQ(mensal->objectName(), QStringLiteral("modulo%1").arg(int(Modulo::Movimentos)));
    EXPECT_TRUE(w.mdiArea()->subWindowList().first()->isMaximized());

    w.BTNPLANEJAMENTO()->click();
    // Widgets given to deleteLater() are freed only when deferred deletes are processed. No event
    // loop runs here, so the test has them processed itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mensal.isNull()); // the previous module was freed
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.mdiArea()->subWindowList().first()->widget()->objectName(),
              QStringLiteral("modulo%1").arg(int(Modulo::Planejamento)));
}

TEST_F(MainWindowWidget, AChildThatRefusesToCloseKeepsItsPlace)
{
    registraTodos();
    Recusa *recusa = nullptr;
    // Replaces the stub that registraTodos() registered for this module. The factory hands the
    // widget out through recusa, so the test can later let it close.
    ModuleRegistry::registerModule(Modulo::Anual, [&recusa](QWidget *parent) {
        recusa = new Recusa;
        recusa->setParent(parent);
        return recusa;
    });
    TFrmPrincipalTreska w;
    w.show();
    ASSERT_NE(w.abreModulo(Modulo::Anual), nullptr);
    // The open child is asked to close first; its refusal makes abreModulo return null and leaves
    // that child as the only one.
    EXPECT_EQ(w.abreModulo(Modulo::Licitacao), nullptr);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    recusa->recusar = false;
    EXPECT_NE(w.abreModulo(Modulo::Licitacao), nullptr);
}

TEST_F(MainWindowWidget, ComprasDisablesTheFourButtons)
{
    registraTodos();
    // The comparison is case-sensitive: "COMPRAS" as the last argument turns the mode on,
    // "compras" does not.
    EXPECT_TRUE(TFrmPrincipalTreska::ModoComprasArgumentos({"treska", "PLAV", "0001", "COMPRAS"}));
    EXPECT_FALSE(TFrmPrincipalTreska::ModoComprasArgumentos({"treska", "PLAV", "0001", "compras"}));
    EXPECT_FALSE(TFrmPrincipalTreska::ModoComprasArgumentos({"treska", "PLAV", "0001"}));

    TFrmPrincipalTreska w(true);
    w.show();
    EXPECT_TRUE(w.modoCompras());
    for (QPushButton *b : {w.BTNPLANEJAMENTO(), w.BTNMOVIMENTOS(), w.BTNANUAL(), w.BTNTRIBUNAL()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton *b : {w.BTNCONFIG(), w.BTNLICITACAO(), w.BTNVISUALIZADORXML(), w.BTNCOLETOR()})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The rule also binds a direct call: Movimentos is registered, yet nothing opens, while
    // Licitacao still does.
    EXPECT_EQ(w.abreModulo(Modulo::Movimentos), nullptr);
    EXPECT_NE(w.abreModulo(Modulo::Licitacao), nullptr);

    // A generation disables every module button (any module would close the form it runs on) and
    // re-enabling them does not undo the COMPRAS rule.
    w.habilitaBotoesModulo(false);
    EXPECT_FALSE(w.BTNCONFIG()->isEnabled());
    EXPECT_FALSE(w.BTNLICITACAO()->isEnabled());
    // The collector opens no child in the window, so a generation leaves its button alone.
    EXPECT_TRUE(w.BTNCOLETOR()->isEnabled());
    w.habilitaBotoesModulo(true);
    EXPECT_TRUE(w.BTNCONFIG()->isEnabled());
    EXPECT_FALSE(w.BTNMOVIMENTOS()->isEnabled());
}

TEST_F(MainWindowWidget, CollectorAndPortalComeFromTheSettings)
{
    // Answers every box with OK, so that no box waits for a user.
    ScopedDialogAnswerer ok(Dlg::ResultOk);
    QString programa;
    QStringList argumentos;
    QUrl aberto;
    // Records the command instead of starting a process; returning true reports a successful
    // start.
    TFrmPrincipalTreska::setProcessStarter([&](const QString &p, const QStringList &a) {
        programa = p;
        argumentos = a;
        return true;
    });
    TFrmPrincipalTreska::setUrlOpener([&](const QUrl &u) {
        aberto = u;
        return true;
    });
    TFrmPrincipalTreska w;

    // No TRESKA.INI has been written yet, so the click only brings a box and starts nothing.
    w.BTNCOLETOR()->click();
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_TRUE(DialogService::history().first().text.contains("coletor"));
    EXPECT_TRUE(programa.isEmpty());

    // The quotes keep a path with a blank in one piece: the program is /opt/coletor tce/coletor,
    // and the rest is split into "--modo" and "1". The window already exists when the file is
    // written, so the settings have to be read at the click.
    escreveTreskaIni("[PATH]\r\nCOLETOROFICIAL=\"/opt/coletor tce/coletor\" --modo 1\r\n"
                     "PORTAL=https://portal.tribunal.example/treska\r\n");
    w.BTNCOLETOR()->click();
    EXPECT_EQ(programa, "/opt/coletor tce/coletor");
    EXPECT_EQ(argumentos, QStringList({"--modo", "1"}));
    w.BTNTRIBUNAL()->click();
    EXPECT_EQ(aberto, QUrl("https://portal.tribunal.example/treska"));

    // With COLETORTIPO=web the same COLETOROFICIAL key holds an address, which goes to the URL
    // opener and not to the process starter.
    escreveTreskaIni("[PATH]\r\nCOLETORTIPO=web\r\nCOLETOROFICIAL=https://coletor.example/\r\n");
    w.BTNCOLETOR()->click();
    EXPECT_EQ(aberto, QUrl("https://coletor.example/"));

    // A starter that returns false stands for a program that could not be started; the user must
    // get an error box.
    TFrmPrincipalTreska::setProcessStarter([](const QString &, const QStringList &) { return false; });
    escreveTreskaIni("[PATH]\r\nCOLETOROFICIAL=/nao/existe\r\n");
    DialogService::clearHistory();
    w.BTNCOLETOR()->click();
    ASSERT_EQ(DialogService::history().size(), 1);
    EXPECT_EQ(DialogService::history().first().type, Dlg::Error);
}

TEST_F(MainWindowWidget, ConfigurationFormEditsTheClientsSection)
{
    // The section named by the client's number holds its folder per year and its code; [PATH]
    // holds the schema folder.
    escreveTreskaIni("[12.345.678/0001-90]\r\nDIR2024=/saida/\r\nSIAFI_CODIGO=abc\r\n\r\n[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
    // Both globals must be set before the button is clicked: they choose the section and the
    // DIR2024 key that the form shows.
    CNPJCliente = "12.345.678/0001-90";
    AnoBase = "2024";
    TFrmPrincipalTreska w;
    w.show();
    w.BTNCONFIG()->click();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto *form = qobject_cast<TFrmConfiguracao *>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->edtDiretorio()->text(), "/saida/");
    // "abc" ends before the position of the code, so the field starts empty.
    EXPECT_EQ(form->edtSiafi()->text(), "");
    EXPECT_EQ(form->edtXsd()->text(), "/xsd/");

    ScopedDialogAnswerer ok(Dlg::ResultOk);
    const QString ini = m_tmp.filePath("TRESKA.INI");
    // A folder that is not there is refused, named; nothing is written.
    struct Recusa
    {
        QLineEdit *campo;
        const char *nome;
    };
    for (const Recusa &r : {Recusa{form->edtDiretorio(), "A pasta dos arquivos de 2024"},
             Recusa{form->edtXsd(), "A pasta dos esquemas (XSD)"}}) {
        SCOPED_TRACE(r.nome);
        // Put back at the end of the round, so the second round is refused for its own field and
        // not for the first one.
        const QString antes = r.campo->text();
        r.campo->setText(m_tmp.filePath("nao-existe"));
        DialogService::clearHistory();
        form->btnGravar()->click();
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_EQ(DialogService::history().first().type, Dlg::Warning);
        EXPECT_TRUE(DialogService::history().first().text.startsWith(
            QString::fromUtf8(r.nome) + " \"" + m_tmp.filePath("nao-existe") + "\" não existe."));
        EXPECT_EQ(IniFile::read(ini, "12.345.678/0001-90", "DIR2024"), "/saida/");
        EXPECT_EQ(IniFile::read(ini, "PATH", "XSDOFICIAL"), "/xsd/");
        r.campo->setText(antes);
    }
    const QString saida = m_tmp.filePath("saida/2024");
    QDir().mkpath(saida);
    form->edtDiretorio()->setText(saida);
    form->edtColetor()->setText("/opt/coletor");
    form->btnGravar()->click();
    // The folder gets the separator the callers' file names rely on.
    EXPECT_EQ(IniFile::read(ini, "12.345.678/0001-90", "DIR2024"), saida + "/");
    EXPECT_EQ(IniFile::read(ini, "PATH", "COLETOROFICIAL"), "/opt/coletor");
    // This field was not edited, and its folder is one the test never creates; the save goes
    // through and keeps the value.
    EXPECT_EQ(IniFile::read(ini, "PATH", "XSDOFICIAL"), "/xsd/");
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().type, Dlg::Information);
}

// The run reads the municipality's code from characters 30 to 33 of SIAFI_CODIGO: the form edits those
// four, keeps the rest as stored and refuses a code the run could not use.
TEST_F(MainWindowWidget, ConfigurationFormEditsTheSiafiCodeInsideItsStoredFormat)
{
    const QString ini = m_tmp.filePath("TRESKA.INI");
    // The stored value, the code typed over it, whether the form accepts it, and what the file
    // must hold afterwards.
    struct Caso
    {
        const char *gravado;
        const char *digitado;
        bool aceito;
        const char *resultado;
    };
    // The code sits at index 29, counted from zero. A shorter value is padded with zeros up to
    // there: "abc" gets 26 zeros and then "0042", 33 characters in all. In a longer value only the
    // four digits change, so 3456 becomes 6291 and the tail stays.
    const Caso casos[] = {
        {"SP-SAO-JOAO-DA-SERRA-000000003456-0000000000", "6291", true, "SP-SAO-JOAO-DA-SERRA-000000006291-0000000000"},
        {"", "6291", true, "000000000000000000000000000006291"},
        {"abc", "0042", true, "abc000000000000000000000000000042"},
        {"SP-SAO-JOAO-DA-SERRA-000000003456-0000000000", "34", false, "SP-SAO-JOAO-DA-SERRA-000000003456-0000000000"},
        {"SP-SAO-JOAO-DA-SERRA-000000003456-0000000000", "34A6", false, "SP-SAO-JOAO-DA-SERRA-000000003456-0000000000"},
    };
    CNPJCliente = "12.345.678/0001-90";
    AnoBase = "2024";
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.gravado) + " / " + c.digitado);
        escreveTreskaIni(QByteArray("[12.345.678/0001-90]\r\nDIR2024=/saida/\r\nSIAFI_CODIGO=") + c.gravado
                         + "\r\n");
        TFrmConfiguracao form(ini, CNPJCliente, AnoBase);
        // For the empty value and "abc", mid(29, 4) starts past the end and gives an empty string,
        // as the field must show.
        EXPECT_EQ(form.edtSiafi()->text(), QString::fromLatin1(c.gravado).mid(29, 4).trimmed());
        form.edtSiafi()->setText(QString::fromLatin1(c.digitado));
        DialogService::clearHistory();
        ScopedDialogAnswerer ok(Dlg::ResultOk);
        EXPECT_EQ(form.grava(), c.aceito);
        EXPECT_EQ(IniFile::read(ini, "12.345.678/0001-90", "SIAFI_CODIGO"), QString::fromLatin1(c.resultado));
        // A refused code leaves the stored 3456 in place.
        EXPECT_EQ(IniFile::read(ini, "12.345.678/0001-90", "SIAFI_CODIGO").mid(29, 4),
                  c.aceito ? QString::fromLatin1(c.digitado) : QStringLiteral("3456"));
        if (!c.aceito) {
            ASSERT_EQ(DialogService::history().size(), 1);
            EXPECT_TRUE(DialogService::history().first().text.contains("4 dígitos"));
        }
    }
}

// Leaving the form with an edit not written asks first; an untouched form closes at once. The folder
// fields take the folder dialog's answer, a cancelled dialog keeps them.
TEST_F(MainWindowWidget, ConfigurationFormAsksBeforeDroppingEdits)
{
    // resposta is what the question would be answered with, and fechou whether the form is gone
    // afterwards.
    struct Caso
    {
        const char *nome;
        bool edita;
        int resposta;
        bool fechou;
        const char *gravado;
    };
    // The untouched row answers Cancel, which would keep the form open if it asked at all. "OUTRA"
    // is a marker for the temporary folder, whose path is known only at run time.
    const Caso casos[] = {
        {"untouched", false, Dlg::ResultCancel, true, "/saida/"},
        {"Sim writes and leaves", true, Dlg::ResultYes, true, "OUTRA"},
        {"Não leaves without writing", true, Dlg::ResultNo, true, "/saida/"},
        {"Cancelar stays", true, Dlg::ResultCancel, false, "/saida/"},
    };
    CNPJCliente = "12.345.678/0001-90";
    AnoBase = "2024";
    const QString ini = m_tmp.filePath("TRESKA.INI");
    const QString outra = m_tmp.filePath("outra") + "/";
    // The folder must exist, or the form would refuse to write it in the "Sim" row.
    QDir().mkpath(outra);
    // Esc in a field leaves the form as its window's Fechar does.
    for (const bool esc : {false, true})
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.nome) + (esc ? " (Esc)" : " (Fechar)"));
        // Written anew for each round, because the "Sim" row changes the stored folder.
        escreveTreskaIni("[12.345.678/0001-90]\r\nDIR2024=/saida/\r\n");
        TFrmPrincipalTreska w;
        w.show();
        w.BTNCONFIG()->click();
        ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
        auto *form = qobject_cast<TFrmConfiguracao *>(w.mdiArea()->subWindowList().first()->widget());
        ASSERT_NE(form, nullptr);
        if (c.edita)
            form->edtDiretorio()->setText(outra);
        DialogService::clearHistory();
        ScopedDialogAnswerer responde(c.resposta);
        // Closing may delete the subwindow, so it is held by a QPointer; the check below counts
        // both a deleted and a hidden one as closed.
        const QPointer<QMdiSubWindow> sub = w.mdiArea()->subWindowList().first();
        if (esc) {
            // The key goes to the line edit and not to the form, so Esc has to work from inside a
            // field.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(form->edtDiretorio(), &tecla);
        } else {
            sub->close();
        }
        if (c.edita) {
            ASSERT_EQ(DialogService::history().size(), 1);
            const DialogRequest &pergunta = DialogService::history().first();
            EXPECT_EQ(pergunta.text, "Salvar as alterações?");
            EXPECT_EQ(pergunta.buttons, Dlg::Yes | Dlg::No | Dlg::Cancel);
        } else {
            EXPECT_TRUE(DialogService::history().isEmpty());
        }
        EXPECT_EQ(!sub || !sub->isVisible(), c.fechou);
        EXPECT_EQ(IniFile::read(ini, "12.345.678/0001-90", "DIR2024"),
            QLatin1String(c.gravado) == QLatin1String("OUTRA") ? outra : QString::fromLatin1(c.gravado));
    }

    escreveTreskaIni("[12.345.678/0001-90]\r\nDIR2024=/saida/\r\n[PATH]\r\nXSDOFICIAL=/xsd/\r\n");
    TFrmConfiguracao form(ini, CNPJCliente, AnoBase);
    QStringList pedidos;
    QString resposta = "/escolhida";
    // Stands in for the folder dialog: it notes the title and the folder it is given, then returns
    // the prepared answer.
    form.escolhePasta = [&](const QString &titulo, const QString &atual) {
        pedidos << titulo + " | " + atual;
        return resposta;
    };
    auto *pastaXsd = form.findChild<QToolButton *>("edtXsdPasta");
    auto *pastaSaida = form.findChild<QToolButton *>("edtDiretorioPasta");
    ASSERT_NE(pastaXsd, nullptr);
    ASSERT_NE(pastaSaida, nullptr);
    pastaXsd->click();
    EXPECT_EQ(form.edtXsd()->text(), "/escolhida");
    // An empty answer is what a cancelled dialog gives.
    resposta.clear();
    pastaSaida->click();
    EXPECT_EQ(form.edtDiretorio()->text(), "/saida/") << "a cancelled dialog keeps the field";
    EXPECT_EQ(pedidos, QStringList({"Pasta dos esquemas (XSD) | /xsd/", "Pasta dos arquivos XML de 2024 | /saida/"}));
    // The schema folder alone makes the form count as edited; the output folder still has its
    // stored text.
    EXPECT_TRUE(form.alterado());
}

// Closing the window while a modal form is over it (a registry form with an insert pending) asks that
// form first: a form that refuses keeps both open, and the window never goes from under a form.
TEST_F(MainWindowWidget, ClosingTheWindowAsksTheModalFormOverItFirst)
{
    TFrmPrincipalTreska w;
    w.show();
    // Declared after the window, so it is destroyed before it.
    Recusa modal;
    modal.setWindowFlag(Qt::Dialog);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // The window's close depends on which modal widget is active, so the test stops here if this
    // form is not the one.
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(modal.isVisible());
    EXPECT_TRUE(w.isVisible());
    modal.recusar = false;
    // This call closes the modal form but still refuses for the window itself; only the next
    // close(), with no form over it, succeeds.
    EXPECT_FALSE(w.close()) << "the form's own loop ends before the window goes";
    EXPECT_FALSE(modal.isVisible());
    EXPECT_TRUE(w.close());
}

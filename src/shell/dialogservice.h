// The one way the system shows message boxes. Tests install an answerer that replies instead of a
// box and read every request back; without one a modal QMessageBox with Portuguese buttons opens.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// Dialog types, button bits and modal results as the callers pass and test them.
namespace Dlg {
enum Type { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };
enum Button {
    Yes = 1, No = 2, Ok = 4, Cancel = 8, Abort = 16, Retry = 32, Ignore = 64,
    All = 128, NoToAll = 256, YesToAll = 512, Help = 1024, Close = 2048
};
enum Result {
    ResultNone = 0, ResultOk = 1, ResultCancel = 2, ResultAbort = 3, ResultRetry = 4, ResultIgnore = 5,
    ResultYes = 6, ResultNo = 7, ResultAll = 8, ResultNoToAll = 9, ResultYesToAll = 10, ResultClose = 11
};
} // namespace Dlg

struct DialogRequest {
    QString caption;
    QString text;      // as the caller gave it ("\r" breaks lines)
    QString detail;    // technical text behind a details button; may be empty
    int type = Dlg::Information;
    int buttons = Dlg::Ok;
    int defaultButton = 0; // a button bit, 0 for the first
    QHash<int, QString> captions; // own captions of some buttons (button bit to text)
};

class DialogService
{
public:
    using Answerer = std::function<int(const DialogRequest &)>;

    // Shows the box (or asks the answerer) and returns the modal result.
    static int show(const DialogRequest &request);

    static void setAnswerer(Answerer answerer);
    static bool hasAnswerer();
    static const QList<DialogRequest> &history();
    static void clearHistory();

    // The modal result that a button bit gives.
    static int resultOf(int button);
    // The button bit that Escape presses in a box of these buttons (0 for Ok alone): Cancel, else No,
    // else Ok, else Close; 0 when it has none of them. And the modal result Escape gives.
    static int escapeButton(int buttons);
    static int escapeResult(int buttons);
    // Portuguese caption of a button bit.
    static QString buttonText(int button);
};

// Installs an answerer for a scope (tests); the previous one comes back afterwards.
class ScopedDialogAnswerer
{
public:
    explicit ScopedDialogAnswerer(DialogService::Answerer answerer);
    // Answers every request with the same modal result.
    explicit ScopedDialogAnswerer(int fixedResult);
    ~ScopedDialogAnswerer();
    ScopedDialogAnswerer(const ScopedDialogAnswerer &) = delete;
    ScopedDialogAnswerer &operator=(const ScopedDialogAnswerer &) = delete;

private:
    DialogService::Answerer m_previous;
};

// Caption of the system's message boxes.
QString TituloAtencao();

void MensagemDlg(const QString &texto, int tipo, int botoes);
int PerguntaDlg(const QString &texto, int tipo, int botoes, int botaoPadrao);
void AvisoDlg(const QString &texto, int tipo);
// A confirmation box with buttons of the caller's own captions (button bit to caption); returns the
// modal result of the bit pressed.
int PerguntaComBotoes(const QString &titulo, const QString &texto, const QHash<int, QString> &botoes);

#include "shell/dialogservice.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

DialogService::Answerer &answerer()
{
    static DialogService::Answerer a;
    return a;
}

QList<DialogRequest> &historyList()
{
    static QList<DialogRequest> h;
    return h;
}

// The order of the buttons in the box.
constexpr int kButtonOrder[] = {Dlg::Yes, Dlg::No, Dlg::Ok, Dlg::Cancel, Dlg::Abort, Dlg::Retry,
                                Dlg::Ignore, Dlg::All, Dlg::NoToAll, Dlg::YesToAll, Dlg::Help,
                                Dlg::Close};

QMessageBox::ButtonRole roleOf(int button)
{
    switch (button) {
    case Dlg::Yes:
    case Dlg::Ok:
    case Dlg::All:
    case Dlg::YesToAll:
        return QMessageBox::AcceptRole;
    case Dlg::No:
    case Dlg::NoToAll:
        return QMessageBox::NoRole;
    case Dlg::Help:
        return QMessageBox::HelpRole;
    default:
        return QMessageBox::RejectRole;
    }
}

QMessageBox::Icon iconOf(int type)
{
    switch (type) {
    case Dlg::Warning:
        return QMessageBox::Warning;
    case Dlg::Error:
        return QMessageBox::Critical;
    case Dlg::Confirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

// Callers break lines with a lone carriage return.
QString paraExibir(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

// A box grows with its text: one taller than half the screen shows it in a scrolling pane instead, so
// the box and its buttons stay on the screen (room is left for the details and the buttons). The
// box's own label keeps the text, hidden.
void cabeNaTela(QMessageBox &box)
{
    auto *rotulo = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grade = qobject_cast<QGridLayout *>(box.layout());
    const QScreen *tela = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!rotulo || !grade || !tela)
        return;
    const QRect livre = tela->availableGeometry();
    auto *texto = new QLabel;
    texto->setTextFormat(rotulo->textFormat());
    texto->setText(rotulo->text());
    texto->setTextInteractionFlags(rotulo->textInteractionFlags());
    texto->setOpenExternalLinks(rotulo->openExternalLinks());
    texto->setFont(rotulo->font());
    const int largura = std::min(texto->sizeHint().width(), std::min(livre.width() / 2, 500));
    texto->setWordWrap(true);
    const int alturaMaxima = livre.height() / 2;
    if (texto->heightForWidth(largura) <= alturaMaxima) {
        delete texto;
        return;
    }
    int linha = 0, coluna = 0, linhas = 1, colunas = 1;
    grade->getItemPosition(grade->indexOf(rotulo), &linha, &coluna, &linhas, &colunas);
    auto *painel = new QScrollArea;
    painel->setObjectName(QStringLiteral("treska_msgbox_texto"));
    painel->setFrameShape(QFrame::NoFrame);
    painel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    painel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    painel->setWidgetResizable(true);
    painel->setWidget(texto);
    const int barra = painel->verticalScrollBar()->sizeHint().width();
    painel->setFixedSize(largura + barra + 2 * painel->frameWidth(), alturaMaxima);
    rotulo->hide();
    grade->addWidget(painel, linha, coluna, linhas, colunas);
}

int showBox(const DialogRequest &request)
{
    QMessageBox box(iconOf(request.type), request.caption, paraExibir(request.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (!request.detail.isEmpty())
        box.setDetailedText(paraExibir(request.detail));
    cabeNaTela(box);
    const int buttons = request.buttons == 0 ? int(Dlg::Ok) : request.buttons;
    QList<std::pair<QAbstractButton *, int>> added;
    for (const int b : kButtonOrder) {
        if (!(buttons & b))
            continue;
        QPushButton *pb = box.addButton(request.captions.value(b, DialogService::buttonText(b)), roleOf(b));
        added.append({pb, b});
        if (b == request.defaultButton)
            box.setDefaultButton(pb);
    }
    const int escape = DialogService::escapeButton(buttons);
    for (const auto &[pb, b] : added) {
        if (b == escape)
            box.setEscapeButton(pb);
    }
    box.exec();
    for (const auto &[pb, b] : added) {
        if (box.clickedButton() == pb)
            return DialogService::resultOf(b);
    }
    return Dlg::ResultCancel;
}

} // namespace

int DialogService::show(const DialogRequest &request)
{
    historyList().append(request);
    if (answerer())
        return answerer()(request);
    return showBox(request);
}

void DialogService::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

bool DialogService::hasAnswerer()
{
    return bool(answerer());
}

const QList<DialogRequest> &DialogService::history()
{
    return historyList();
}

void DialogService::clearHistory()
{
    historyList().clear();
}

int DialogService::resultOf(int button)
{
    switch (button) {
    case Dlg::Yes: return Dlg::ResultYes;
    case Dlg::No: return Dlg::ResultNo;
    case Dlg::Ok: return Dlg::ResultOk;
    case Dlg::Cancel: return Dlg::ResultCancel;
    case Dlg::Abort: return Dlg::ResultAbort;
    case Dlg::Retry: return Dlg::ResultRetry;
    case Dlg::Ignore: return Dlg::ResultIgnore;
    case Dlg::All: return Dlg::ResultAll;
    case Dlg::NoToAll: return Dlg::ResultNoToAll;
    case Dlg::YesToAll: return Dlg::ResultYesToAll;
    case Dlg::Close: return Dlg::ResultClose;
    default: return Dlg::ResultNone;
    }
}

int DialogService::escapeButton(int buttons)
{
    if (buttons == 0)
        buttons = Dlg::Ok;
    // Escape gives Cancel, else No, else the only button.
    for (const int escape : {int(Dlg::Cancel), int(Dlg::No), int(Dlg::Ok), int(Dlg::Close)}) {
        if (buttons & escape)
            return escape;
    }
    return 0;
}

int DialogService::escapeResult(int buttons)
{
    const int escape = escapeButton(buttons);
    return escape ? resultOf(escape) : int(Dlg::ResultCancel);
}

QString DialogService::buttonText(int button)
{
    switch (button) {
    case Dlg::Yes: return QStringLiteral("&Sim");
    case Dlg::No: return QStringLiteral("&Não");
    case Dlg::Ok: return QStringLiteral("OK");
    case Dlg::Cancel: return QStringLiteral("Cancelar");
    case Dlg::Abort: return QStringLiteral("&Abortar");
    case Dlg::Retry: return QStringLiteral("&Repetir");
    case Dlg::Ignore: return QStringLiteral("&Ignorar");
    case Dlg::All: return QStringLiteral("&Todos");
    case Dlg::NoToAll: return QStringLiteral("N&ão para todos");
    case Dlg::YesToAll: return QStringLiteral("Sim para t&odos");
    case Dlg::Help: return QStringLiteral("Aj&uda");
    case Dlg::Close: return QStringLiteral("&Fechar");
    default: return {};
    }
}

ScopedDialogAnswerer::ScopedDialogAnswerer(DialogService::Answerer a)
    : m_previous(answerer())
{
    DialogService::setAnswerer(std::move(a));
}

ScopedDialogAnswerer::ScopedDialogAnswerer(int fixedResult)
    : ScopedDialogAnswerer([fixedResult](const DialogRequest &) { return fixedResult; })
{
}

ScopedDialogAnswerer::~ScopedDialogAnswerer()
{
    DialogService::setAnswerer(std::move(m_previous));
}

QString TituloAtencao()
{
    return QStringLiteral("Atenção");
}

void MensagemDlg(const QString &texto, int tipo, int botoes)
{
    DialogService::show({TituloAtencao(), texto, {}, tipo, botoes, 0});
}

int PerguntaDlg(const QString &texto, int tipo, int botoes, int botaoPadrao)
{
    return DialogService::show({TituloAtencao(), texto, {}, tipo, botoes, botaoPadrao});
}

void AvisoDlg(const QString &texto, int tipo)
{
    DialogService::show({TituloAtencao(), texto, {}, tipo, Dlg::Ok, Dlg::Ok});
}

int PerguntaComBotoes(const QString &titulo, const QString &texto, const QHash<int, QString> &botoes)
{
    DialogRequest r;
    r.caption = titulo;
    r.text = texto;
    r.type = Dlg::Confirmation;
    r.buttons = 0;
    for (auto it = botoes.cbegin(); it != botoes.cend(); ++it)
        r.buttons |= it.key();
    r.captions = botoes;
    return DialogService::show(r);
}

#include "shell/dialogservice.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtMath>
#include <QScrollBar>
#include <QStyle>
#include <QFontMetricsF>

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

// Where a line of a box may break: at its blanks, never inside a word (a file name, a path), as long
// as the box can still grow on the screen; a word wider than the screen breaks where it must, after a
// separator of its parts when one fits.
class QuebraDeLinhas
{
public:
    explicit QuebraDeLinhas(const QFont &fonte) : m_medida(fonte) {}
    void defineLargura(qreal largura) { m_largura = largura; }

    qreal larguraDe(const QString &palavra)
    {
        auto it = m_larguras.constFind(palavra);
        if (it == m_larguras.cend())
            it = m_larguras.insert(palavra, m_medida.horizontalAdvance(palavra));
        return *it;
    }

    void acrescenta(const QString &paragrafo, QStringList &linhas)
    {
        const qreal espaco = larguraDe(QStringLiteral(" "));
        QString linha;
        qreal usada = -1; // no word yet
        for (QString palavra : paragrafo.split(u' ')) {
            qreal w = larguraDe(palavra);
            if (usada >= 0 && usada + espaco + w <= m_largura) {
                linha += u' ' + palavra;
                usada += espaco + w;
                continue;
            }
            if (usada >= 0)
                fecha(linha, usada, linhas);
            while (w > m_largura) {
                const qsizetype corte = corteDe(palavra);
                fecha(palavra.left(corte), m_medida.horizontalAdvance(palavra.left(corte)), linhas);
                palavra = palavra.mid(corte);
                w = larguraDe(palavra);
            }
            linha = palavra;
            usada = w;
        }
        fecha(linha, usada, linhas);
    }
    // The widest line laid out so far.
    qreal maisLarga() const { return m_maisLarga; }

private:
    void fecha(const QString &linha, qreal largura, QStringList &linhas)
    {
        linhas << linha;
        m_maisLarga = std::max(m_maisLarga, largura);
    }

    // The longest start of the word that fits a line, ending after a separator where one does.
    qsizetype corteDe(const QString &palavra)
    {
        qsizetype cabe = 1;
        while (cabe < palavra.size() && m_medida.horizontalAdvance(palavra.left(cabe + 1)) <= m_largura)
            ++cabe;
        for (qsizetype i = cabe; i > cabe / 2; --i) {
            const QChar c = palavra.at(i - 1);
            if (c == u'-' || c == u'_' || c == u'/' || c == u'\\' || c == u'.')
                return i;
        }
        return cabe;
    }

    QFontMetricsF m_medida;
    qreal m_largura = 0;
    qreal m_maisLarga = 0;
    QHash<QString, qreal> m_larguras;
};

// The box's text is laid out once, here, into the lines it shows: as wide as its widest line up to the
// box's usual width, wider where a word needs it, up to what the screen takes beside the icon. The
// box's own label keeps the text, hidden. A text taller than half the screen shows in a pane that
// scrolls, so the box and its buttons stay on the screen (room is left for the details and buttons).
void cabeNaTela(QMessageBox &box)
{
    auto *rotulo = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grade = qobject_cast<QGridLayout *>(box.layout());
    const QScreen *tela = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!rotulo || !grade || !tela)
        return;
    const QRect livre = tela->availableGeometry();
    int linha = 0, coluna = 0, linhas = 1, colunas = 1;
    grade->getItemPosition(grade->indexOf(rotulo), &linha, &coluna, &linhas, &colunas);
    // What the box takes beside its text: margins, the icon and the space between them, the frame.
    const QMargins margens = grade->contentsMargins();
    const auto *icone = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    const int espaco = grade->horizontalSpacing() >= 0 ? grade->horizontalSpacing()
                                                       : box.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    const int barra = box.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int resto = margens.left() + margens.right() + (icone ? icone->sizeHint().width() + espaco : 0) + 2 * 8;
    const qreal usual = std::min(livre.width() / 2, 500);
    const qreal maxima = std::max<qreal>(usual, livre.width() - resto - barra);

    QuebraDeLinhas quebra(rotulo->font());
    const QStringList paragrafos = rotulo->text().split(u'\n');
    qreal larga = 0;
    for (const QString &p : paragrafos)
        for (const QString &palavra : p.split(u' '))
            larga = std::max(larga, quebra.larguraDe(palavra));
    quebra.defineLargura(std::clamp(larga, usual, maxima));
    QStringList texto;
    for (const QString &p : paragrafos)
        quebra.acrescenta(p, texto);

    rotulo->hide();
    const QString linhasMostradas = texto.join(u'\n');
    const int alturaMaxima = livre.height() / 2;
    if (texto.size() * QFontMetricsF(rotulo->font()).lineSpacing() <= alturaMaxima) {
        auto *mostrado = new QLabel;
        mostrado->setObjectName(QStringLiteral("treska_msgbox_linhas"));
        mostrado->setTextFormat(Qt::PlainText);
        mostrado->setText(linhasMostradas);
        mostrado->setTextInteractionFlags(rotulo->textInteractionFlags());
        mostrado->setFont(rotulo->font());
        mostrado->setAlignment(rotulo->alignment());
        grade->addWidget(mostrado, linha, coluna, linhas, colunas);
        return;
    }
    // A plain-text view lays out only the lines it shows, however many the text has.
    auto *painel = new QPlainTextEdit;
    painel->setObjectName(QStringLiteral("treska_msgbox_texto"));
    painel->setFont(rotulo->font());
    painel->setReadOnly(true);
    painel->setFrameShape(QFrame::NoFrame);
    painel->setLineWrapMode(QPlainTextEdit::NoWrap);
    painel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    painel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    painel->viewport()->setBackgroundRole(QPalette::Window);
    painel->setPlainText(linhasMostradas);
    const qreal margem = painel->document()->documentMargin();
    painel->setFixedSize(qCeil(quebra.maisLarga() + 2 * margem) + 2 + painel->verticalScrollBar()->sizeHint().width()
            + 2 * painel->frameWidth(),
        alturaMaxima);
    grade->addWidget(painel, linha, coluna, linhas, colunas);
}

int showBox(const DialogRequest &request)
{
    QMessageBox box(iconOf(request.type), request.caption, QString(), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // A few fixed messages are formatted (emphasis, a line break of their own): the label lays those
    // out itself. Every other text is plain, so a "<" in a message is never markup.
    const QString texto = paraExibir(request.text);
    const bool formatado = Qt::mightBeRichText(texto);
    box.setTextFormat(formatado ? Qt::RichText : Qt::PlainText);
    box.setText(texto);
    if (!request.detail.isEmpty())
        box.setDetailedText(paraExibir(request.detail));
    if (!formatado)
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

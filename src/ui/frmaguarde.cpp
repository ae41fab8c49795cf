/*
 * Shows a small message window during long work, painted by hand over a gradient. An
 * application-wide event filter watches windows being shown and hidden: modal ones go into
 * m_modais, and the box stays hidden until that list is empty again. m_mostrar records that Show
 * was called, so the box comes back only if its caller had put it up.
 */
#include "ui/frmaguarde.h"
#include "acao/acaoguardada.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

QPointer<TFrmAguarde> FrmAguarde;

namespace {

QLabel *whiteLabel(QWidget *parent, const QString &text, bool italic)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setItalic(italic);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

TFrmAguarde::TFrmAguarde(QObject *owner)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("FrmAguarde"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(238, 51);
    setWindowOpacity(220 / 255.0);
    // The owner may be a plain QObject, which cannot be a widget's parent, so its destroyed signal
    // does the freeing.
    if (owner)
        Conecta(owner, &QObject::destroyed, this, [this] { delete this; });
    // A filter on the application object sees the events of other windows too, without each having
    // to register.
    if (qApp)
        qApp->installEventFilter(this);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    icon->setGeometry(8, 9, 32, 32);

    LabelAguarde = whiteLabel(this, QStringLiteral("Aguarde..."), false);
    LabelAguarde->setObjectName(QStringLiteral("Label2"));
    LabelAguarde->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LabelAguarde->setGeometry(48, 2, 184, 14);

    Label1 = whiteLabel(this, QStringLiteral("Calculando..."), true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(48, 16, 184, 15);

    label_detalhe = whiteLabel(this, QString(), false);
    label_detalhe->setObjectName(QStringLiteral("label_detalhe"));
    label_detalhe->setGeometry(48, 31, 184, 12);

    progresso = new QProgressBar(this);
    progresso->setObjectName(QStringLiteral("progresso"));
    progresso->setRange(0, 100);
    progresso->setTextVisible(false);
    progresso->setGeometry(0, 45, 238, 6);
    progresso->hide();
}

TFrmAguarde::~TFrmAguarde() = default;

void TFrmAguarde::Show()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->geometry().center());
        move(r.topLeft());
    }
    // Set before the test, so a box requested while a modal window is up appears once that window
    // closes.
    m_mostrar = true;
    if (!afastada()) {
        show();
        raise();
    }
    Atualiza();
}

bool TFrmAguarde::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    auto *janela = qobject_cast<QWidget *>(watched);
    if (!janela || janela == this || !janela->isWindow())
        return false;
    if (event->type() == QEvent::Hide) {
        modalFechou(janela);
        return false;
    }
    if (!janela->isModal() || m_modais.contains(janela))
        return false;
    m_modais.append(janela);
    // Covers a modal window that is destroyed without its Hide event having been handled here.
    Conecta(janela, &QObject::destroyed, this, &TFrmAguarde::modalFechou);
    hide();
    return false;
}

void TFrmAguarde::modalFechou(QObject *janela)
{
    const qsizetype antes = m_modais.size();
    // By the time destroyed is emitted the QPointer is already null, so null entries are removed
    // as well.
    m_modais.removeIf([janela](const QPointer<QWidget> &w) { return !w || w.data() == janela; });
    // An unchanged size means the window was not a listed one. With two modal windows open,
    // closing one leaves the box hidden; closing the second brings it back.
    if (m_modais.size() == antes || afastada() || !m_mostrar)
        return;
    show();
    raise();
}

void TFrmAguarde::Atualiza()
{
    repaint();
    // This also delivers clicks and timers, so other handlers may run before the call returns.
    QApplication::processEvents();
}

void TFrmAguarde::paintEvent(QPaintEvent *)
{
    // Stands in for the stretched background picture.
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(40, 70, 130));
    gradient.setColorAt(1, QColor(10, 25, 60));
    p.fillRect(rect(), gradient);
}

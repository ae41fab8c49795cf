#include "ui/listaelidida.h"

#include "acao/acaoguardada.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ListaElidida::ListaElidida(QWidget *parent) : QComboBox(parent)
{
    // The field's width is its layout's, never its texts'.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    Conecta(this, &QComboBox::currentTextChanged, this, [this](const QString &texto) { setToolTip(texto.trimmed()); });
}

QString ListaElidida::textoMostrado() const
{
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this);
    // The style draws the label a pixel in from each side of the field, after the item's icon.
    int largura = campo.width() - 2;
    if (!opcao.currentIcon.isNull())
        largura -= opcao.iconSize.width() + 4;
    QString texto = currentText();
    while (texto.endsWith(u' '))
        texto.chop(1);
    return fontMetrics().elidedText(texto, Qt::ElideRight, qMax(0, largura));
}

void ListaElidida::paintEvent(QPaintEvent *)
{
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    if (!isEditable())
        opcao.currentText = textoMostrado();
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
}

void ListaElidida::showPopup()
{
    int largura = 0;
    for (int i = 0; i < count(); ++i)
        largura = qMax(largura, view()->sizeHintForIndex(model()->index(i, modelColumn(), rootModelIndex())).width());
    largura += 2 * view()->frameWidth();
    if (count() > maxVisibleItems())
        largura += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
    if (const QScreen *tela = screen())
        largura = qMin(largura, tela->availableGeometry().width());
    view()->setMinimumWidth(qMax(largura, width()));
    QComboBox::showPopup();
}

#include "procurement/forms/pinturaselecao.h"

#include "ui/datasetmodel.h"

#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

QIcon IconeFlagSelecao(const QString &flag)
{
    const QString f = flag.trimmed();
    QColor cor;
    if (f.isEmpty() || f == u"N"_s)
        cor = QColor(190, 190, 190);
    else if (f == u"X"_s)
        cor = QColor(30, 110, 210);
    else if (f == u"S"_s)
        cor = QColor(30, 150, 60);
    else
        return {};
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(cor.darker(140));
    g.setBrush(cor);
    g.drawRoundedRect(1, 1, 12, 12, 3, 3);
    if (f == u"X"_s || f == u"S"_s) {
        g.setPen(QPen(Qt::white, 2));
        if (f == u"S"_s)
            g.drawPolyline(QPolygon({{4, 7}, {6, 10}, {10, 4}}));
        else
            g.drawLine(4, 4, 10, 10), g.drawLine(10, 4, 4, 10);
    }
    return QIcon(p);
}

QColor CorLinhaSelecao(bool licitacao, const QString &valorCor, const QString &previsao)
{
    const QString v = valorCor.trimmed();
    if (licitacao) {
        if (v == u"0"_s || v == u"1"_s || v == u"2"_s)
            return Qt::black;
        return v == u"3"_s ? QColor(0, 0, 128) : QColor(255, 0, 0);
    }
    if (v == u"S"_s)
        return Qt::black;
    const QString p = previsao.trimmed();
    return p.isEmpty() || p == u"01.01.0001"_s ? QColor(255, 0, 0) : QColor(0, 0, 128);
}

PinturaSelecao::PinturaSelecao(QString campoFlag, QString campoCor, bool licitacao, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_flag(std::move(campoFlag))
    , m_cor(std::move(campoCor))
    , m_licitacao(licitacao)
{ }

void PinturaSelecao::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *modelo = qobject_cast<const DataSetModel *>(index.model());
    if (!modelo)
        return QStyledItemDelegate::paint(painter, option, index);
    QColor fundo = (index.row() + 1) % 2 ? QColor(239, 239, 230) : QColor(247, 247, 239);
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus))
        fundo = QColor(247, 222, 156);
    painter->fillRect(option.rect, fundo);
    const QString campo = modelo->column(index.column()).field;
    if (campo.compare(m_flag, Qt::CaseInsensitive) == 0) {
        const QIcon icone = IconeFlagSelecao(modelo->value(index.row(), m_flag).toString());
        if (!icone.isNull())
            icone.paint(painter, QRect(option.rect.left() + 5, option.rect.top() + 1, 14, 14));
        return;
    }
    const QColor cor = CorLinhaSelecao(m_licitacao, modelo->value(index.row(), m_cor).toString(),
        m_licitacao ? QString() : modelo->value(index.row(), u"DTPREVISAO_ENVIO"_s).toString());
    painter->save();
    painter->setPen(cor);
    const Qt::Alignment alinhamento = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) | Qt::AlignVCenter;
    const QRect onde = option.rect.adjusted(3, 0, -3, 0);
    // A text wider than its cell ends in "…"; its whole text is the cell's tool tip.
    const QString texto = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, onde.width());
    painter->drawText(onde, int(alinhamento), texto);
    painter->restore();
}

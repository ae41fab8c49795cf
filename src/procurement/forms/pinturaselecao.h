// How the selection lists are drawn: alternating row colours, the font colour of the row's state, the
// selected cell and the status picture in place of the flag.
#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

// The picture of a send flag: empty or "N", "X", "S"; a null icon for any other value.
QIcon IconeFlagSelecao(const QString &flag);

// The font colour of a row: on procurements by the state code, elsewhere by the row's flag and deadline.
QColor CorLinhaSelecao(bool licitacao, const QString &valorCor, const QString &previsao);

class PinturaSelecao : public QStyledItemDelegate
{
public:
    PinturaSelecao(QString campoFlag, QString campoCor, bool licitacao, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QString m_flag;
    QString m_cor;
    bool m_licitacao;
};

// Ticks every document a run's checklist offers, as the user ticks them one by one.
#pragma once

#include <QListWidget>

inline void marcaTodos(QListWidget *itens)
{
    for (int i = 0; i < itens->count(); ++i) {
        QListWidgetItem *item = itens->item(i);
        if (!item->isHidden() && (item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled))
            item->setCheckState(Qt::Checked);
    }
}

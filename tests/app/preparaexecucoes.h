// The runs of a fresh demo prepared as the user prepares them on each form, up to the click on its
// generate button: the city hall (entity 1), February, every document the form offers ticked.
#pragma once

#include "annual/forms/tfrmanual.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/frmprincipaltreska.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Ticks every document a run's checklist offers, as the user ticks them one by one.
inline void marcaTodos(QListWidget *itens)
{
    for (int i = 0; i < itens->count(); ++i) {
        QListWidgetItem *item = itens->item(i);
        if (!item->isHidden() && (item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled))
            item->setCheckState(Qt::Checked);
    }
}

// "Movimentos Mensais": February's isolated package with its four documents.
inline void PreparaMensal(Tfrmmensais &f)
{
    f.RzMes->setCurrentIndex(1);
    f.COMBOTIPO->setCurrentIndex(0);
    f.Editempresa->setText(QStringLiteral("1"));
    f.EditempresaExit();
    for (auto item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
             Tfrmmensais::ConciliacaoBancaria })
        f.marcaItem(item, true);
}

// "Planejamento": the updated package of the first quadrimester.
inline Tfrminicial *PreparaPlanejamento(TFrmPrincipalTreska &janela)
{
    janela.BTNPLANEJAMENTO()->click();
    auto *f = janela.findChild<Tfrminicial *>();
    f->COMBOTIPO->setCurrentIndex(1);
    f->RzMes->setCurrentIndex(1);
    marcaTodos(f->RzCheckList1);
    return f;
}

// "Licitações e Contratos": every row.
inline TFrmLicitacao *PreparaLicitacao(TFrmPrincipalTreska &janela)
{
    janela.BTNLICITACAO()->click();
    auto *f = janela.findChild<TFrmLicitacao *>();
    f->editempresa->setText(QStringLiteral("1"));
    f->editempresaExit();
    marcaTodos(f->RzCheckList1);
    // The focus leaves the entity field as a click on "Gerar Arquivos" takes it: a field still in focus
    // would look its entity up again when the wait box takes the focus, in mid-run.
    f->btngerar->setFocus(Qt::MouseFocusReason);
    return f;
}

// "Contas Anuais": the isolated balances and court-ordered debts.
inline TFrmAnual *PreparaAnual(TFrmPrincipalTreska &janela)
{
    janela.BTNANUAL()->click();
    auto *f = janela.findChild<TFrmAnual *>();
    f->ComboTipo->setCurrentIndex(0);
    f->editempresa->setText(QStringLiteral("1"));
    f->editempresaExit();
    f->CkAnual->item(0)->setCheckState(Qt::Checked);
    f->CkAnual->item(2)->setCheckState(Qt::Checked);
    return f;
}

// The runs of a fresh demo prepared as the user prepares them on each form, up to the click on its
// generate button: the city hall (entity 1), February, every document the form offers ticked.
#pragma once

#include "annual/execucaoanual.h"
#include "annual/forms/tfrmanual.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/frmprincipaltreska.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Ticks a document of a run's checklist as the user does from the keyboard: its row, then the space bar.
inline void marca(QListWidget *itens, int linha)
{
    itens->setFocus(Qt::OtherFocusReason);
    itens->setCurrentRow(linha);
    if (itens->item(linha)->checkState() != Qt::Checked)
        QTest::keyClick(itens, Qt::Key_Space);
}

// Ticks every document a run's checklist offers, one by one.
inline void marcaTodos(QListWidget *itens)
{
    for (int i = 0; i < itens->count(); ++i) {
        QListWidgetItem *item = itens->item(i);
        if (!item->isHidden() && (item->flags() & Qt::ItemIsUserCheckable) && (item->flags() & Qt::ItemIsEnabled))
            marca(itens, i);
    }
}

// Types the entity's code in its field and leaves it with Tab, as the user does.
inline void digitaEntidade(QLineEdit *campo, const QString &codigo)
{
    // The focus moves only in the active window, as on the user's screen.
    campo->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(campo->window()));
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
    QTest::keyClicks(campo, codigo);
    QTest::keyClick(campo, Qt::Key_Tab);
}

// "Movimentos Mensais": February's isolated package with its four documents.
inline void PreparaMensal(Tfrmmensais &f)
{
    f.RzMes->setCurrentIndex(1);
    f.COMBOTIPO->setCurrentIndex(0);
    digitaEntidade(f.Editempresa, QStringLiteral("1"));
    for (auto item : { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente,
             Tfrmmensais::ConciliacaoBancaria })
        marca(f.RzCheckList1, item);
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
    digitaEntidade(f->editempresa, QStringLiteral("1"));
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
    digitaEntidade(f->editempresa, QStringLiteral("1"));
    marca(f->CkAnual, ItemAnual::Balancos);
    marca(f->CkAnual, ItemAnual::Precatorios);
    return f;
}

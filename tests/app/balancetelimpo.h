// The balance view's checks on the month and kind chosen: Recalcular then Inconsistências leave the
// list empty and show no dialog at all (neither the warning that inconsistencies must be mended nor
// an error).
#pragma once

#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "shell/dialogservice.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

inline void ConfereBalanceteSemAchados(TfrmBalanceteTRESKA &form)
{
    DialogService::clearHistory();
    form.BtnRecalcular->click();
    ASSERT_TRUE(form.modulo()->cdsbalancete->isActive());
    EXPECT_GT(form.modulo()->cdsbalancete->recordCount(), 20);
    EXPECT_EQ(form.Memo1->toPlainText(), QString());
    for (const DialogRequest &r : DialogService::history())
        ADD_FAILURE() << r.text.toStdString();
    DialogService::clearHistory();
    form.BtnInconsistencias->click();
    EXPECT_EQ(form.Memo1->toPlainText(), QString());
    for (const DialogRequest &r : DialogService::history())
        ADD_FAILURE() << r.text.toStdString();
}

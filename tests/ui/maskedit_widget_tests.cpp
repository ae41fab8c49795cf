// Offscreen widget tests of the masked field: what a click does to the caret, so that typing after a
// click anywhere in the field fills the mask.
#include "ui/evdateedit.h"
#include "ui/maskedit.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Campo
{
    const char *nome;
    QString mascara; // empty: the date field
    QString digitado;
    QString esperado; // Text() after typing
};

std::unique_ptr<MaskEdit> criaCampo(const Campo &c, QWidget *pai)
{
    if (c.mascara.isEmpty())
        return std::make_unique<TEvDateEdit>(pai);
    return std::make_unique<MaskEdit>(c.mascara, pai);
}

// Where the click lands, as a share of the field's width.
QPoint ponto(const QLineEdit *e, double fracao)
{
    return QPoint(qBound(2, int(e->width() * fracao), e->width() - 2), e->height() / 2);
}

const Campo Campos[] = {
    {"data", {}, QStringLiteral("30062020"), QStringLiteral("30/06/2020")},
    {"cnpj com literais", QStringLiteral("99.999.999/9999-99;1;_"), QStringLiteral("11222333000181"),
        QStringLiteral("11.222.333/0001-81")},
    {"cnpj sem literais", QStringLiteral("99.999.999/9999-99;0;_"), QStringLiteral("11222333000181"),
        QStringLiteral("11222333000181")},
};

} // namespace

// An empty mask clicked anywhere takes what is typed from its first place on.
TEST(MaskEditWidget, TypingAfterAClickAnywhereInAnEmptyMaskFillsItFromTheStart)
{
    for (const Campo &c : Campos) {
        for (const double fracao : {0.02, 0.5, 0.75, 0.98}) {
            SCOPED_TRACE(std::string(c.nome) + " at " + std::to_string(fracao));
            QWidget janela;
            auto *layout = new QFormLayout(&janela);
            auto *outro = new QLineEdit(&janela);
            layout->addRow(QStringLiteral("Outro"), outro);
            const auto campo = criaCampo(c, &janela);
            layout->addRow(QStringLiteral("Campo"), campo.get());
            janela.resize(400, 80);
            janela.show();
            janela.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
            outro->setFocus();
            QTest::mouseClick(campo.get(), Qt::LeftButton, Qt::NoModifier, ponto(campo.get(), fracao));
            ASSERT_TRUE(campo->hasFocus());
            EXPECT_EQ(campo->cursorPosition(), 0);
            QTest::keyClicks(campo.get(), c.digitado);
            EXPECT_EQ(campo->Text(), c.esperado);
            EXPECT_EQ(campo->firstFreePosition(), -1);
        }
    }
}

// A mask half typed goes on from its first blank place; a filled one keeps the caret where the
// click landed, to correct one character.
TEST(MaskEditWidget, AClickInAFilledMaskPlacesTheCaretWhereItLands)
{
    QWidget janela;
    auto *layout = new QFormLayout(&janela);
    auto *data = new TEvDateEdit(&janela);
    layout->addRow(QStringLiteral("Data"), data);
    janela.resize(400, 60);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    data->setValue(QStringLiteral("30/06/____"));
    EXPECT_EQ(data->firstFreePosition(), 6);
    QTest::mouseClick(data, Qt::LeftButton, Qt::NoModifier, ponto(data, 0.95));
    EXPECT_EQ(data->cursorPosition(), 6);
    QTest::keyClicks(data, QStringLiteral("2020"));
    EXPECT_EQ(data->Text(), QStringLiteral("30/06/2020"));

    data->setValue(QStringLiteral("30/06/2020"));
    const int largura = data->fontMetrics().horizontalAdvance(QStringLiteral("30/0"));
    const QPoint clique(largura + 6, data->height() / 2);
    QTest::mouseClick(data, Qt::LeftButton, Qt::NoModifier, clique);
    const int onde = data->cursorPosition();
    EXPECT_GT(onde, 0);
    EXPECT_EQ(onde, data->cursorPositionAt(clique));
    EXPECT_LT(onde, 10);
}

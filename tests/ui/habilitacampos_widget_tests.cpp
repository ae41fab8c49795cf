// Browse and edit states of a registry form (offscreen widgets): edits, lists, grids and the buttons by
// name and Tag.
#include "ui/dbgrid.h"
#include "ui/habilitacampos.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Each control is checked in both states on one form, browse first, so the second half also shows
// that the edit state undoes the first.
TEST(HabilitaCamposWidget, BrowseAndEditStatesSwitchControlsByNameAndTag)
{
    QDialog form;
    auto *edit = new QLineEdit(&form);
    auto *lista = new QComboBox(&form);
    auto *grade = new TDBGrid(&form);
    auto *gradeTag2 = new TDBGrid(&form);
    // Tag 2 reverses a grid's behaviour: it is off while browsing and on while editing, like an
    // input field.
    gradeTag2->setTag(2);
    auto *ok = new QPushButton(&form);
    ok->setObjectName("BtnOk");
    auto *cancela = new QPushButton(&form);
    cancela->setObjectName("BtnCancel");
    // With neither a name nor a Tag, a push button is usable only while browsing.
    auto *incluir = new QPushButton(&form);
    auto *tag2 = new QPushButton(&form);
    tag2->setProperty("Tag", 2);
    auto *tag3 = new QPushButton(&form);
    tag3->setProperty("Tag", 3);
    // An untagged tool button does the opposite of an untagged push button: it is enabled only
    // while editing.
    auto *speed = new QToolButton(&form);
    auto *speed99 = new QToolButton(&form);
    speed99->setProperty("Tag", 99);

    DesabilitaCampos(&form);
    // A line edit becomes read-only instead of disabled, so its text can still be selected.
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_TRUE(grade->isEnabled());
    EXPECT_FALSE(gradeTag2->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(cancela->isEnabled());
    EXPECT_TRUE(incluir->isEnabled());
    EXPECT_FALSE(tag2->isEnabled());
    EXPECT_TRUE(tag3->isEnabled());
    EXPECT_FALSE(speed->isEnabled());
    EXPECT_TRUE(speed99->isEnabled());

    HabilitaCampos(&form);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_FALSE(grade->isEnabled());
    EXPECT_TRUE(gradeTag2->isEnabled());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(cancela->isEnabled());
    EXPECT_FALSE(incluir->isEnabled());
    EXPECT_TRUE(tag2->isEnabled());
    EXPECT_TRUE(tag3->isEnabled());
    EXPECT_TRUE(speed->isEnabled());
}

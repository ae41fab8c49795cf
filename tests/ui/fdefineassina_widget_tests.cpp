// Offscreen test of the signature dialog: it shows an entity's stored signatures, keeps what is
// confirmed, adds a row for a new entity and leaves the data set alone when cancelled.
#include "db/dataset.h"
#include "shell/camposassinatura.h"
#include "ui/fdefineassina.h"
#include "uitesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using uitest::u;

namespace {

// Drives the signature dialog against an in-memory data set and reads the rows back after each way
// of closing it. makeSignatures builds the data set from the field list the program itself uses
// and posts one row, for entity 1, with the centre signature switched off and its texts unset. The
// dialogs work on the caller's data set by reference, so in the first test each one sees what the
// previous one stored.
void makeSignatures(db::DataSet &ds)
{
    for (const db::FieldDef &def : CamposAssinatura())
        ds.addField(def);
    ds.createDataSet();
    ds.append();
    ds.setValue(u("EMPRESA"), 1);
    ds.setValue(u("FAZ_ESQUERDA"), true);
    ds.setValue(u("FAZ_CENTRO"), false);
    ds.setValue(u("FAZ_DIREITA"), true);
    ds.setValue(u("NOME_ESQUERDA"), u("José da Silva"));
    ds.setValue(u("CARGO_ESQUERDA"), u("Prefeito"));
    ds.setValue(u("CPF_ESQUERDA"), u("529.982.247-25"));
    ds.setValue(u("NOME_DIREITA"), u("Ana Souza"));
    ds.setValue(u("CARGO_DIREITA"), u("Contadora - CRC 1SP000000"));
    ds.post();
}

} // namespace

TEST(SignatureWidget, EditsAndKeepsTheSignaturesOfAnEntity)
{
    db::DataSet ds;
    makeSignatures(ds);
    // One entity number plus four fields (FAZ, NOME, CARGO, CPF) for each of the three positions:
    // 1 + 3 * 4 = 13.
    ASSERT_EQ(ds.fieldDefs().size(), 13);

    TFDefineAssina dlg(nullptr, ds, 1);
    EXPECT_EQ(dlg.objectName(), u("FDefineAssina"));
    EXPECT_EQ(dlg.windowTitle(), u("Definições de Assinaturas para os Relatórios"));
    EXPECT_TRUE(dlg.Faz[TFDefineAssina::Esquerda]->isChecked());
    EXPECT_FALSE(dlg.Faz[TFDefineAssina::Centro]->isChecked());
    EXPECT_EQ(dlg.Nomes[TFDefineAssina::Esquerda]->text(), u("José da Silva"));
    EXPECT_EQ(dlg.Cargos[TFDefineAssina::Direita]->text(), u("Contadora - CRC 1SP000000"));

    dlg.show();
    dlg.Faz[TFDefineAssina::Centro]->setChecked(true);
    dlg.Nomes[TFDefineAssina::Centro]->setText(u("Carlos Lima"));
    dlg.Cargos[TFDefineAssina::Centro]->setText(u("Controlador Interno"));
    dlg.Cpfs[TFDefineAssina::Centro]->setText(u("111.444.777-35"));
    dlg.BtnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Confirming an entity that already has a row edits that row; a second one here would be a
    // duplicate.
    ASSERT_EQ(ds.recordCount(), 1);
    // field() reads the current row, so the entity is located before its values are checked.
    ASSERT_TRUE(ds.locate(u("EMPRESA"), 1));
    EXPECT_TRUE(ds.field(u("FAZ_CENTRO")).asBool());
    EXPECT_EQ(ds.field(u("NOME_CENTRO")).asString(), u("Carlos Lima"));
    EXPECT_EQ(ds.field(u("CPF_CENTRO")).asString(), u("111.444.777-35"));
    EXPECT_EQ(ds.field(u("NOME_ESQUERDA")).asString(), u("José da Silva")); // untouched fields stay

    // Another entity starts empty and becomes a row of its own.
    TFDefineAssina outra(nullptr, ds);
    // This dialog is built without an entity; changing the number loads that entity's values.
    // Entity 2 has no row yet, so the texts must come up empty and the boxes clear.
    outra.EdEmpresa->setValue(2);
    EXPECT_TRUE(outra.Nomes[TFDefineAssina::Esquerda]->text().isEmpty());
    EXPECT_FALSE(outra.Faz[TFDefineAssina::Esquerda]->isChecked());
    outra.Faz[TFDefineAssina::Direita]->setChecked(true);
    outra.Nomes[TFDefineAssina::Direita]->setText(u("  Rita Alves  "));
    outra.show();
    outra.BtnOk->click();
    ASSERT_EQ(ds.recordCount(), 2);
    ASSERT_TRUE(ds.locate(u("EMPRESA"), 2));
    // The name was entered with two spaces on each side and is stored trimmed.
    EXPECT_EQ(ds.field(u("NOME_DIREITA")).asString(), u("Rita Alves"));
    EXPECT_FALSE(ds.field(u("FAZ_ESQUERDA")).asBool());

    // Cancel keeps the data set as it was.
    TFDefineAssina cancela(nullptr, ds, 1);
    cancela.Nomes[TFDefineAssina::Esquerda]->setText(u("Outro nome"));
    cancela.show();
    // The changed name lives only in the dialog's field until it is confirmed, so the row still
    // holds the old one.
    cancela.BtnCancel->click();
    ASSERT_TRUE(ds.locate(u("EMPRESA"), 1));
    EXPECT_EQ(ds.field(u("NOME_ESQUERDA")).asString(), u("José da Silva"));
}

// The CPF takes digits only, in its places; the stored text keeps the punctuation, and a field left
// empty stores nothing.
TEST(SignatureWidget, CpfTakesDigitsOnly)
{
    db::DataSet ds;
    makeSignatures(ds);
    TFDefineAssina dlg(nullptr, ds, 1);
    dlg.show();
    EXPECT_EQ(dlg.Cpfs[TFDefineAssina::Esquerda]->text(), u("529.982.247-25"));
    struct Caso
    {
        const char *digitado;
        // What the row must hold afterwards: "111a444b77735" loses its two letters, and the eleven
        // digits left fill the places as 111.444.777-35.
        const char *gravado;
    };
    const Caso casos[] = {{"abc.def", ""}, {"111a444b77735", "111.444.777-35"}};
    for (const Caso &c : casos) {
        QLineEdit *cpf = dlg.Cpfs[TFDefineAssina::Centro];
        cpf->clear();
        // Typing starts at the cursor, so it goes back to the first place before each case.
        cpf->setCursorPosition(0);
        for (const QChar ch : QString::fromUtf8(c.digitado)) {
            // The characters arrive as single key presses, as from a keyboard, so each one is
            // accepted or refused on its own.
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(cpf, &tecla);
        }
        // Stores without going through the OK button, so the same open dialog serves both cases.
        dlg.Grava();
        ASSERT_TRUE(ds.locate(u("EMPRESA"), 1));
        EXPECT_EQ(ds.field(u("CPF_CENTRO")).asString(), QString::fromUtf8(c.gravado)) << c.digitado;
    }
}

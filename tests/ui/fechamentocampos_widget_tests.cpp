// Number and date fields deleted with the focus in them: their editor is their focus proxy, so
// QWidget's destructor takes the focus from it once the field's own part is gone.
#include "ui/evdateedit.h"
#include "ui/evdbdateedit.h"
#include "ui/evnumedit.h"

#include "shell/dialogservice.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Campo
{
    const char *nome;
    std::function<QWidget *(QWidget *)> cria; // the field, holding a text it refuses
    std::function<QLineEdit *(QWidget *)> editor;
};

} // namespace

// A field closed with a text it refuses asks nothing: the form that held it is going away, and the
// check would run on a field already half destroyed.
TEST(FechamentoCampos, AFieldDeletedWithTheFocusAndARefusedTextAsksNothing_Widget)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QStringList caixas;
    ScopedDialogAnswerer respostas([&](const DialogRequest &r) {
        caixas << r.text;
        return int(Dlg::ResultOk);
    });
    const Campo campos[] = {
        {"TEvNumEdit",
            [](QWidget *pai) {
                auto *c = new TEvNumEdit(pai);
                c->editor()->insert(QStringLiteral("320x"));
                return c;
            },
            [](QWidget *c) { return static_cast<TEvNumEdit *>(c)->editor(); }},
        {"TEvDBDateEdit",
            [](QWidget *pai) {
                auto *c = new TEvDBDateEdit(pai);
                c->editor()->setCursorPosition(0);
                c->editor()->insert(QStringLiteral("31022021"));
                return c;
            },
            [](QWidget *c) { return static_cast<QLineEdit *>(static_cast<TEvDBDateEdit *>(c)->editor()); }},
    };
    for (const Campo &c : campos) {
        SCOPED_TRACE(c.nome);
        QWidget form;
        auto *grade = new QFormLayout(&form);
        QWidget *campo = c.cria(&form);
        grade->addRow(campo);
        grade->addRow(new QLineEdit(&form));
        form.show();
        form.activateWindow();
        campo->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c.editor(campo));
        ASSERT_FALSE(c.editor(campo)->text().isEmpty());
        caixas.clear();
        delete campo;
        EXPECT_TRUE(caixas.isEmpty()) << caixas.join(QLatin1Char('|')).toStdString();
    }
    QLocale::setDefault(antes);
}

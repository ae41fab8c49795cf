#include "ui/habilitacampos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace {

int tagDe(const QWidget *w)
{
    return w->property("Tag").toInt();
}

bool botaoConfirmacao(const QWidget *w)
{
    const QString nome = w->objectName().toUpper();
    return nome == QLatin1String("BTNOK") || nome == QLatin1String("BTAUX") || nome == QLatin1String("BTNCANCEL");
}

// Parts of a composed control (a combo's line edit and its drop-down list, a grid's cell editor) follow
// their owner. The walk goes on through windows: a combo's list sits in a popup window of its own.
bool parteDeOutro(const QWidget *w, const QWidget *form)
{
    for (QWidget *p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractItemView *>(p)
            || qobject_cast<QDateTimeEdit *>(p))
            return true;
    }
    return false;
}

void estado(QWidget *form, bool edicao)
{
    const auto filhos = form->findChildren<QWidget *>();
    for (QWidget *w : filhos) {
        const int tag = tagDe(w);
        if (parteDeOutro(w, form))
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setReadOnly(!edicao);
            if (edicao)
                e->setEnabled(true);
        } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            if (tag == 99)
                continue;
            m->setReadOnly(!edicao);
            if (edicao)
                m->setEnabled(true);
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            if (tag != 99)
                t->setReadOnly(!edicao);
        } else if (qobject_cast<QComboBox *>(w)) {
            if (tag != 99)
                w->setEnabled(edicao);
        } else if (qobject_cast<QDateTimeEdit *>(w) || qobject_cast<QCheckBox *>(w)) {
            w->setEnabled(edicao);
        } else if (qobject_cast<QGroupBox *>(w) && w->property("GrupoOpcoes").toBool()) {
            // A radio group: Tag 99 keeps its state; in browse, Tag 98 stays enabled.
            if (tag == 99)
                continue;
            w->setEnabled(edicao || tag == 98);
        } else if (auto *g = qobject_cast<QAbstractItemView *>(w)) {
            g->setEnabled(edicao ? tag == 2 : tag != 2);
        } else if (auto *s = qobject_cast<QToolButton *>(w)) {
            if (!edicao && s->objectName() != QLatin1String("spHelpForm") && tag != 99)
                s->setEnabled(false);
            else if (edicao)
                s->setEnabled(true);
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            if (tag == 66)
                b->setEnabled(false);
            else if (botaoConfirmacao(b)) {
                if (tag != 2)
                    b->setEnabled(edicao);
            } else if (edicao)
                b->setEnabled(tag == 2 || tag == 3);
            else
                b->setEnabled(tag != 2);
        }
    }
}

} // namespace

void DesabilitaCampos(QWidget *form)
{
    estado(form, false);
}

void HabilitaCampos(QWidget *form)
{
    estado(form, true);
}

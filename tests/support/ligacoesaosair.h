// What a form's children are still connected to once the form's own destructors have run and QWidget's
// takes over (it moves the focus out of a field, then deletes the children): a handler of the form
// reached from there runs on a form whose own part is already destroyed.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace fixture {

namespace detalhe {

// Calls `confere` at the first event that the form or one of its widgets gets once the form's own
// destructors are done (the object then reports a class of Qt's): the focus that QWidget's destructor
// takes out of a field comes before any child is deleted.
class VigiaDoFim : public QObject
{
public:
    VigiaDoFim(QWidget *form, std::function<void()> confere)
        : m_form(form)
        , m_confere(std::move(confere))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~VigiaDoFim() override { QCoreApplication::instance()->removeEventFilter(this); }
    void encerra() { m_form = nullptr; }

protected:
    bool eventFilter(QObject *o, QEvent *) override
    {
        if (!m_form || m_form->metaObject()->className()[0] != 'Q')
            return false;
        if (o == m_form || (o->isWidgetType() && m_form->isAncestorOf(static_cast<QWidget *>(o)))) {
            m_form = nullptr;
            m_confere();
        }
        return false;
    }

private:
    QWidget *m_form;
    std::function<void()> m_confere;
};

} // namespace detalhe

// Deletes the form and names each object of its tree (class and object name) still connected to the
// form itself (a slot of the form, or a lambda given the form as its context), one per line, as they are
// when QWidget's destructor starts on the form: at the first event the form or a widget of it gets from
// there (a field losing the focus) or when its first child goes, whichever comes first. Empty when the
// form cut them in its destructor. The check cuts them itself, so a form that forgot does not run its
// handlers here. It does not see a connection whose receiver or context is another object.
template <typename Form>
std::string LigadosAoSair(std::unique_ptr<Form> form)
{
    QWidget *const alvo = form.get();
    // lower() puts the sentinel first among the children, so it is the first one deleted.
    auto *sentinela = new QWidget(form.get());
    sentinela->lower();
    // Guarded: the form's destructor may delete some of them itself before QWidget's turn.
    QList<QPointer<QObject>> filhos;
    for (QObject *o : form->template findChildren<QObject *>())
        filhos << o;
    std::string ligados;
    if (form->children().value(0) != sentinela)
        return "(the sentinel is not the first child)";
    bool conferido = false;
    const auto confere = [&] {
        if (std::exchange(conferido, true))
            return;
        for (QObject *o : filhos)
            if (o && o != sentinela && QObject::disconnect(o, nullptr, alvo, nullptr))
                ligados += o->metaObject()->className() + (' ' + o->objectName().toStdString()) + '\n';
    };
    detalhe::VigiaDoFim vigia(alvo, confere);
    // From the children's deletion on the watch is off: the form is soon no widget at all.
    QObject::connect(sentinela, &QObject::destroyed, [&] {
        vigia.encerra();
        confere();
    });
    form.reset();
    return ligados;
}

} // namespace fixture

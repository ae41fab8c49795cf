// What a form's children are still connected to when QWidget's destructor starts deleting them: a
// handler of the form reached from there runs on a form whose own part is already destroyed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

namespace fixture {

// Deletes the form and names each child (class and object name) still connected to it at the moment
// its first child goes, one per line; empty when the form cut them in its destructor. The check cuts
// them itself, so a form that forgot does not run its handlers here.
template <typename Form>
std::string LigadosAoSair(std::unique_ptr<Form> form)
{
    QObject *const alvo = form.get();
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
    QObject::connect(sentinela, &QObject::destroyed, [&] {
        for (QObject *o : filhos)
            if (o && o != sentinela && QObject::disconnect(o, nullptr, alvo, nullptr))
                ligados += o->metaObject()->className() + (' ' + o->objectName().toStdString()) + '\n';
    });
    form.reset();
    return ligados;
}

} // namespace fixture

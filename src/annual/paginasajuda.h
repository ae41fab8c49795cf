// The field help pages of the pension-scheme statement forms: one-line HTML fragments in ASCII (named
// entities for the accented letters), per help operation and key, with the file each is written to.
#pragma once

#include <QList>
#include <QString>

struct PaginaAjuda
{
    const char *chave;
    const char *arquivo; // empty: the operation's shared file
    const char *html;
};

const QList<PaginaAjuda> &AjudaDrpa();
const QList<PaginaAjuda> &AjudaDrei();
const QList<PaginaAjuda> &AjudaCadDParc();
const QList<PaginaAjuda> &AjudaMovDParc();

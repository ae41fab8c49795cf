// The fund-source and application-code catalogues compiled into the program: one text file per
// state (and one national), each a set of named lists of tab-separated rows.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

using LinhaCatalogo = QStringList;

// The rows of a list, in file order; throws std::logic_error for an unknown file or list.
const QList<LinhaCatalogo> &ListaCatalogo(const QString &arquivo, const QString &lista);
// The names of the lists of a file, in file order (tests and counts).
QStringList ListasCatalogo(const QString &arquivo);
// The files of the catalogue ("stn" and the states in lower case).
QStringList ArquivosCatalogo();

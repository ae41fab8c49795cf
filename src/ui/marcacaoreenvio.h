// What the re-send marking forms share: the count of marked records in their status bar and their
// three-way remove question.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The status bar text for a count of marked rows.
QString TextoContagemReenvio(int linhas);

// A question box captioned "Treska 2010" with the given buttons, left to right, each 110 pixels wide
// with the hand cursor; the last one is the escape button. Returns the chosen button's index.
int PerguntaRemocaoMarcas(QWidget *dono, const QString &texto, const QStringList &botoes);

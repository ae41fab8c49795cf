// The printing routines the modules call: a report to the screen (the continuous preview at 100 %)
// or, given a file name, straight to a PDF/A file without a dialog. A report without rows still
// prints its blank page.
#pragma once

#include <QString>

#include <functional>

class QWidget;
class Report;

// With a file name: the PDF/A file; else the preview titled `titulo`. False only when the file could
// not be written (the reason in *erro).
bool ImprimeRelatorio(const Report &relatorio, const QString &arquivo, const QString &titulo,
    QWidget *parent = nullptr, QString *erro = nullptr);
// The report to a file of the device ("PDF", the only one there is), without a dialog.
bool ImprimeParaArquivo(const Report &relatorio, const QString &dispositivo, const QString &arquivo,
    QString *erro = nullptr);

// Shows the preview; tests replace it to see what would have been shown.
extern std::function<void(const Report &relatorio, const QString &titulo, QWidget *parent)> VisualizaRelatorio;

// The log pages the generation forms share: "Log Arquivos" with the generated-files list, "Log Erros"
// with the error memo and its print button, the legend of the row states and their pictures.
#pragma once

#include <QIcon>

#include <utility>
#include <vector>

class QBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

// The picture of a file-list row state: 0 error, 1 generated, 2 being filled, 3 data not read.
QIcon IconeEstadoLog(int estado);

struct PaginasLog
{
    QTabWidget *paginas = nullptr;
    QTreeWidget *lstArqs = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *imprimeErros = nullptr;
};

// The two pages; `tituloErros`, when given, heads the error memo.
PaginasLog CriaPaginasLog(QWidget *dono, const QString &tituloErros = {});
// The legend row: (state, caption) pairs in the order shown.
void AdicionaLegendaEstados(QBoxLayout *layout, QWidget *dono, const std::vector<std::pair<int, const char *>> &itens);

// The log pages the generation forms share: "Log Arquivos" with the generated-files list, "Log Erros"
// with the error memo and its print button, the legend of the row states and their pictures.
#pragma once

#include <QIcon>

class QBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

class QString;

// The picture of a file-list row state: 0 error, 1 generated, 2 being filled, 3 data not read, 4 the
// file of another entity kept (no new file).
QIcon IconeEstadoLog(int estado);
// The legend caption of a state; `textoErro`, when given, names state 0 (a form that words it otherwise).
QString TextoEstadoLog(int estado, const QString &textoErro = {});

struct PaginasLog
{
    QTabWidget *paginas = nullptr;
    QTreeWidget *lstArqs = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *imprimeErros = nullptr;
};

// The two pages; `tituloErros`, when given, heads the error memo.
PaginasLog CriaPaginasLog(QWidget *dono, const QString &tituloErros = {});
// The legend of the row states, the same on every form that shows a generated-files list: one picture
// and one caption per state, in two rows of two so that it fits beside narrow screens. The pictures
// are named "ImagemLegenda<state>" and the captions "TextoLegenda<state>". `comMantido` adds state 4,
// for the form whose run asks before it replaces another entity's file.
QWidget *CriaLegendaEstados(QWidget *dono, const QString &textoErro = {}, bool comMantido = false);
// The generated-files list as the forms show it: long names elided in the middle (the parts of one
// document differ at the end), the whole name as the row's tool tip.
void MostraNomesInteiros(QTreeWidget *lista);

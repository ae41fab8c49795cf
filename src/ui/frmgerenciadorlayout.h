// The layout manager: lists the layouts stored for a form and report, stores the report's current
// one, copies, imports, exports, deletes, previews them and marks the user's default. There is no
// visual designer: a layout is changed by exporting, editing and importing its text.
#pragma once

#include "report/reportlayout.h"

#include <QDialog>
#include <optional>

class QPushButton;
class QTableWidget;
class Report;
class TdmRelatorios;

class TFrmGerenciadorLayout : public QDialog
{
    Q_OBJECT

public:
    TFrmGerenciadorLayout(QWidget *parent, TdmRelatorios &store, const QString &formulario, const QString &relatorio,
                          Report &report);

    QTableWidget *Lista;

    // Reads the list again; the row of that code stays selected when given.
    void Recarrega(int codigo = 0);
    int codigoAtual() const;
    bool Seleciona(int codigo);

    // The button actions; the file ones take their file from a dialog when none is given. Each
    // returns the code it stored or acted on (0 when nothing was done).
    int GravarAtual();
    int Copiar();
    int Excluir();
    int DefinirPadrao();
    int Importar(QString arquivo = {});
    int Exportar(QString arquivo = {});
    void Visualizar();
    // "&Confirmar": takes the selected layout and closes with OK.
    void Confirmar();

    // The layout of the selected row when the dialog ended with OK.
    std::optional<ReportLayout> layoutEscolhido() const { return m_escolhido; }

private:
    template <typename F> int protegido(F &&acao);

    TdmRelatorios &m_store;
    QString m_formulario;
    QString m_relatorio;
    Report &m_report;
    std::optional<ReportLayout> m_escolhido;
};

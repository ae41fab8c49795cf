// The grid utilities of the forms: saved column layouts (".grd" files in the configuration folder,
// used when "PLAV.INI" [PLAV_DBGRID] says "N" under form + grid + "UsaPadrao") and the pop-up menu
// entries to find, sum, choose columns, go back to the default layout and print the list.
#pragma once

#include "db/money.h"
#include "ui/datasetmodel.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

class QWidget;
class TDBGrid;

class TdmFuncDBGrid : public QObject
{
    Q_OBJECT

public:
    // The grid tag of a layout restored to the default.
    static constexpr int TagPadrao = 1111;
    static inline const QString Secao = QStringLiteral("PLAV_DBGRID");

    explicit TdmFuncDBGrid(QObject *owner = nullptr);
    // The one instance (made under the application when absent).
    static TdmFuncDBGrid *instancia();

    void addFuncDBGrid(QWidget *form, TDBGrid *grid);
    void salvaFuncDBGrid(QWidget *form, TDBGrid *grid);

    static QString ChaveUsaPadrao(const QWidget *form, const TDBGrid *grid);
    static QString ArquivoGrd(const QWidget *form, const TDBGrid *grid);
    // Our ".grd" text: a header line, then field, title, width and visibility per column in order.
    static bool GravaColunas(const QString &arquivo, const QVector<GridColumn> &colunas);
    // The saved columns laid over the form's: unknown fields are dropped, new ones come last;
    // nothing for a file that is not ours.
    static std::optional<QVector<GridColumn>> LeColunas(const QString &arquivo, const QVector<GridColumn> &padrao);

    // What the menu entries do, callable without the menu.
    static bool Localizar(TDBGrid *grid, const QString &texto);
    // The column's numbers (NUMERIC amounts included) summed exactly; text that is no number is skipped.
    static db::Money SomaExata(TDBGrid *grid, int coluna);
    static double Somar(TDBGrid *grid, int coluna);
    static void RestaurarPadrao(TDBGrid *grid);

private:
    void escolheColunas(TDBGrid *grid);
    void imprime(QWidget *form, TDBGrid *grid, bool gerenciador, bool imprimir);
};

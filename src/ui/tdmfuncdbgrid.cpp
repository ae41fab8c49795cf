/*
 * Gives a grid its popup menu of search, sum, column and print commands, and keeps its column
 * layout from one use of the form to the next. addFuncDBGrid reads the stored choice and, for "N",
 * applies the layout from the .grd file; salvaFuncDBGrid writes both back. Between them the grid's
 * tag carries the choice: TagPadrao asks for the default columns, while 0 lets the present ones be
 * saved. The object names of form and grid make up the ini key, the .grd file name and the print
 * layout name, so renaming either one leaves the saved settings behind.
 */
#include "ui/tdmfuncdbgrid.h"

#include "db/field.h"
#include "io/gravaarquivo.h"
#include "acao/acaoguardada.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/inifile.h"
#include "ui/dbgrid.h"
#include "ui/imprimelistadbgrid.h"
#include "ui/tdmrelatorios.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// First line of every .grd file. LeColunas refuses a file that starts otherwise, so a change of
// the line format needs a new text here.
const QString CabecalhoGrd = QStringLiteral("treska-grd 1");

QString escapa(QString texto)
{
    // Backslashes are doubled first. Done last, that step would also double the backslash just put
    // in for a tab, and the tab would be read back as a backslash and a "t".
    return texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString desescapa(const QString &texto)
{
    QString out;
    for (int i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == QLatin1Char('\\') && i + 1 < texto.size()) {
            // Takes the character after the backslash, so an escaped backslash followed by "t"
            // gives a backslash and a plain "t", not a tab. An unknown escape gives the character
            // itself, and a lone backslash at the end is kept.
            const QChar c = texto.at(++i);
            out += c == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : c == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : c;
        } else {
            out += texto.at(i);
        }
    }
    return out;
}

} // namespace

TdmFuncDBGrid::TdmFuncDBGrid(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("dmFuncDBGrid"));
}

TdmFuncDBGrid *TdmFuncDBGrid::instancia()
{
    // The instance belongs to qApp and is destroyed with it; the QPointer then turns null instead
    // of dangling.
    static QPointer<TdmFuncDBGrid> unico;
    if (!unico)
        unico = new TdmFuncDBGrid(qApp);
    return unico;
}

QString TdmFuncDBGrid::ChaveUsaPadrao(const QWidget *form, const TDBGrid *grid)
{
    // Form "fmX" with grid "grid1" gives the key "fmXgrid1UsaPadrao".
    return form->objectName() + grid->objectName() + QStringLiteral("UsaPadrao");
}

QString TdmFuncDBGrid::ArquivoGrd(const QWidget *form, const TDBGrid *grid)
{
    return PastaConfiguracao(QStringLiteral("PLAV.INI")) + form->objectName() + grid->objectName() + QStringLiteral(".grd");
}

bool TdmFuncDBGrid::GravaColunas(const QString &arquivo, const QVector<GridColumn> &colunas)
{
    QString texto = CabecalhoGrd + QLatin1Char('\n');
    // One line per column: field, title, width, and 1 or 0 for visible, parted by tabs. Escaping
    // the texts keeps each line at exactly four parts, which LeColunas requires.
    for (const GridColumn &c : colunas)
        texto += escapa(c.field) + QLatin1Char('\t') + escapa(c.title) + QLatin1Char('\t') + QString::number(c.width)
            + QLatin1Char('\t') + (c.visible ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('\n');
    // A file that cannot be created becomes false, and salvaFuncDBGrid then leaves the ini entry
    // as it was. Other exceptions pass through.
    try {
        GravaArquivo(arquivo, texto.toUtf8());
    } catch (const FileCreateError &) {
        return false;
    }
    return true;
}

// Merges a saved layout into the default columns. The file decides order, title, width and
// visibility; `padrao` decides which columns exist. With defaults A, B, C and a file listing C, A,
// X the result is C, A, B: X is dropped and B is added at the end. No value is returned when the
// file cannot be opened or its first line differs.
std::optional<QVector<GridColumn>> TdmFuncDBGrid::LeColunas(const QString &arquivo, const QVector<GridColumn> &padrao)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    if (in.readLine() != CabecalhoGrd)
        return std::nullopt;
    QVector<GridColumn> colunas;
    QVector<bool> usadas(padrao.size(), false);
    while (!in.atEnd()) {
        const QStringList partes = in.readLine().split(QLatin1Char('\t'));
        // A damaged line is skipped; its column comes back from the defaults below.
        if (partes.size() != 4)
            continue;
        const QString campo = desescapa(partes.at(0));
        for (int i = 0; i < padrao.size(); ++i) {
            // `usadas` lets two default columns share a field: the first saved line takes the
            // first of them and the second line the other.
            if (!usadas.at(i) && padrao.at(i).field.compare(campo, Qt::CaseInsensitive) == 0) {
                GridColumn c = padrao.at(i);
                c.title = desescapa(partes.at(1));
                bool ok = false;
                const int largura = partes.at(2).toInt(&ok);
                // A width that is no number, zero or negative leaves the default width.
                if (ok && largura > 0)
                    c.width = largura;
                c.visible = partes.at(3) != QLatin1String("0");
                colunas << c;
                usadas[i] = true;
                break;
            }
        }
    }
    for (int i = 0; i < padrao.size(); ++i) {
        if (!usadas.at(i))
            colunas << padrao.at(i);
    }
    return colunas;
}

void TdmFuncDBGrid::addFuncDBGrid(QWidget *form, TDBGrid *grid)
{
    if (!form || !grid)
        return;
    const QString usaPadrao = IniFile::read(ArquivoPlavIni(), Secao, ChaveUsaPadrao(form, grid)).trimmed().toUpper();
    if (usaPadrao == QLatin1String("N")) {
        // If the file cannot be used, the grid keeps the columns it has.
        if (const auto colunas = LeColunas(ArquivoGrd(form, grid), grid->defaultColumns()))
            grid->applyColumns(*colunas);
    }

    QMenu *menu = grid->PopupMenu();
    if (!menu) {
        menu = new QMenu(form);
        grid->setPopupMenu(menu);
    }
    if (menu->actions().size() > 1)
        menu->addSeparator();

    // The actions have the grid as context, so their slots end with it. The form can go
    // separately, and imprime tests both pointers for null.
    QPointer<QWidget> f(form);
    QPointer<TDBGrid> g(grid);
    menu->addAction(QStringLiteral("Localizar"), grid, Guardada([g] {
        bool ok = false;
        const QString texto = QInputDialog::getText(g, QStringLiteral("Localizar"), QStringLiteral("Texto:"), QLineEdit::Normal, {}, &ok);
        if (ok && !texto.isEmpty() && !Localizar(g, texto))
            AvisoDlg(QStringLiteral("Texto não encontrado!"), Dlg::Information);
    }));
    menu->addAction(QStringLiteral("Somar"), grid, Guardada([g] {
        // Without a current cell the column is -1, and the first column is summed.
        const int coluna = qMax(0, g->currentIndex().column());
        // Rounded exactly first; the double only carries two decimals to the pt_BR formatting.
        const db::Money soma = SomaExata(g, coluna).rounded(2);
        AvisoDlg(QStringLiteral("Soma de ") + g->dataModel()->column(coluna).title + QStringLiteral(": ")
                + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(soma.toDouble(), 'f', 2),
            Dlg::Information);
    }));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Adicionar / Remover Colunas"), grid, Guardada([this, g] { escolheColunas(g); }));
    QAction *sempre = menu->addAction(QStringLiteral("Sempre Utilizar Padrão"));
    sempre->setCheckable(true);
    sempre->setChecked(usaPadrao == QLatin1String("S"));
    // Unchecking leaves the columns as they stand and only clears the tag, so the next
    // salvaFuncDBGrid may store them as a layout.
    Conecta(sempre, &QAction::toggled, grid, [g](bool marcado) {
        if (marcado)
            RestaurarPadrao(g);
        else
            g->setTag(0);
    });
    menu->addAction(QStringLiteral("Restaurar Padrão"), grid, Guardada([g] { RestaurarPadrao(g); }));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Imprimir Modificando Layout"), grid, Guardada([this, f, g] { imprime(f, g, true, true); }));
    menu->addAction(QStringLiteral("Imprimir"), grid, Guardada([this, f, g] { imprime(f, g, false, true); }));
    menu->addSeparator();
    menu->addAction(QStringLiteral("Alterar Layout"), grid, Guardada([this, f, g] { imprime(f, g, true, false); }));
}

void TdmFuncDBGrid::salvaFuncDBGrid(QWidget *form, TDBGrid *grid)
{
    if (!form || !grid)
        return;
    // Tested before visibility, so the choice of the default is recorded for a hidden grid too.
    // The .grd file is not touched.
    if (grid->Tag() == TagPadrao) {
        IniFile::write(ArquivoPlavIni(), Secao, ChaveUsaPadrao(form, grid), QStringLiteral("S"));
        return;
    }
    // A grid that is hidden, or sits in a hidden container such as a tab page not in front, is not
    // saved. The form is exempt as a direct parent, since it may already be hidden when this runs.
    QWidget *pai = grid->parentWidget();
    if (grid->isHidden() || !pai || (pai != form && pai->isHidden()))
        return;
    // A layout saved is a layout to use: without "N" the next addFuncDBGrid would not read it.
    if (GravaColunas(ArquivoGrd(form, grid), grid->columns()))
        IniFile::write(ArquivoPlavIni(), Secao, ChaveUsaPadrao(form, grid), QStringLiteral("N"));
}

// Searches the displayed text from the row after the current one, wraps round and tries the
// current row last: with 5 rows and row 3 current the order is 4, 0, 1, 2, 3. An empty grid never
// enters the loop, so the remainder by zero does not arise.
bool TdmFuncDBGrid::Localizar(TDBGrid *grid, const QString &texto)
{
    DataSetModel *m = grid->dataModel();
    const int linhas = m->rowCount();
    const int inicio = grid->currentRow();
    for (int passo = 1; passo <= linhas; ++passo) {
        const int linha = (inicio + passo) % linhas;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (m->index(linha, c).data().toString().contains(texto, Qt::CaseInsensitive)) {
                grid->setCurrentRow(linha);
                return true;
            }
        }
    }
    return false;
}

// Adds the field's values rather than the displayed text, in Money, so no binary rounding builds
// up over the rows. Nulls, texts that do not parse as a number and types not listed here, such as
// dates, are left out of the sum.
db::Money TdmFuncDBGrid::SomaExata(TDBGrid *grid, int coluna)
{
    DataSetModel *m = grid->dataModel();
    const QString campo = m->column(coluna).field;
    db::Money soma;
    for (int linha = 0; linha < m->rowCount(); ++linha) {
        const QVariant v = m->value(linha, campo);
        if (!v.isValid() || v.isNull())
            continue;
        const int tipo = v.metaType().id();
        if (tipo == QMetaType::QString) {
            if (const auto n = db::Money::fromString(v.toString().trimmed()))
                soma += *n;
        } else if (tipo == qMetaTypeId<db::Decimal>() || tipo == qMetaTypeId<db::Money>()
            || tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
            soma += db::Field(campo, db::FieldType::Decimal, v).asMoney();
        }
    }
    return soma;
}

double TdmFuncDBGrid::Somar(TDBGrid *grid, int coluna)
{
    return SomaExata(grid, coluna).toDouble();
}

void TdmFuncDBGrid::RestaurarPadrao(TDBGrid *grid)
{
    grid->restoreDefaultColumns();
    // This tag makes the next salvaFuncDBGrid write "S" instead of saving the columns.
    grid->setTag(TagPadrao);
}

void TdmFuncDBGrid::escolheColunas(TDBGrid *grid)
{
    QDialog dialogo(grid);
    dialogo.setWindowTitle(QStringLiteral("Adicionar / Remover Colunas"));
    auto *lista = new QListWidget(&dialogo);
    QVector<GridColumn> colunas = grid->columns();
    // List rows are added in the order of `colunas`; the loop after the dialog pairs them again by
    // index, so the list must not be sorted or filtered.
    for (const GridColumn &c : std::as_const(colunas)) {
        auto *item = new QListWidgetItem(c.title.isEmpty() ? c.field : c.title, lista);
        item->setCheckState(c.visible ? Qt::Checked : Qt::Unchecked);
    }
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    Conecta(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    Conecta(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialogo);
    layout->addWidget(lista);
    layout->addWidget(botoes);
    // Cancelling leaves both the columns and the tag untouched.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    for (int i = 0; i < colunas.size(); ++i)
        colunas[i].visible = lista->item(i)->checkState() == Qt::Checked;
    grid->applyColumns(colunas);
    // Picking columns replaces an earlier choice of the default; with TagPadrao still set, the new
    // selection would not be saved.
    grid->setTag(0);
}

// `gerenciador` opens the layout manager first and `imprimir` goes on to the preview: "Imprimir
// Modificando Layout" passes true and true, "Alterar Layout" true and false. "Imprimir" passes
// false for the manager and goes straight to the list printing, where `imprimir` is not consulted.
void TdmFuncDBGrid::imprime(QWidget *form, TDBGrid *grid, bool gerenciador, bool imprimir)
{
    if (!form || !grid)
        return;
    const QString nomeLayout = form->objectName() + grid->objectName();
    if (!gerenciador) {
        ImprimeListaDBGrid(grid->dataModel(), grid, form, {}, 8, nomeLayout, false, true);
        return;
    }
    TdmRelatorios *store = TdmRelatorios::dmRelatorios();
    if (!store) {
        AvisoDlg(QStringLiteral("O gerenciador de layouts não está disponível."), Dlg::Warning);
        return;
    }
    const auto lista = MontaListaDBGrid(grid->dataModel(), grid, form, {}, 8, nomeLayout, false);
    // The manager runs first, and the preview follows only if it returns true. Both work on the
    // one report held by `lista`, which must therefore live until the preview returns.
    if (store->AbrirGerenciadorLayout(nomeLayout, {}, *lista->relatorio) && imprimir)
        lista->relatorio->preview(form, 1.0, true);
}

/*
 * Asks whether each month before the one being generated has already been stored, and records the
 * Sim answers. Every showing reloads the in-memory set CdsD from DESCRITOR; clicks in the grid
 * change only that set, and confirming writes to the database once no row is left unanswered.
 * AMES, ACODTRESKA and ACONJUNTO must hold their values before the form is shown, since the load
 * and the writes read them.
 */
#include "monthly/generator/tfrmarmazenado.h"

#include "monthly/generator/travas.h"

#include "db/error.h"
#include "db/query.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/servicosbanco.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The Sim and Não cells: a frame with a mark when the cell holds "S".
class MarcaDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const bool marcado = o.text == QLatin1String("S");
        // The letter has served its purpose once read; left in the option, the style would print
        // it behind the box.
        o.text.clear();
        // The cell is cleared in the list's colours, as the other cells of the row.
        const bool cursor = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        p->fillRect(option.rect,
            cursor ? TDBGrid::corSelecao() : index.row() % 2 == 0 ? TDBGrid::corLinhaImpar() : TDBGrid::corLinhaPar());
        // The row's colour is already filled in, so the selection and focus states are removed to
        // stop the style painting its own highlight over it.
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        o.backgroundBrush = Qt::NoBrush;
        // Drawn by the style from this option: the base class's paint would read the text back in.
        const QWidget *grade = option.widget;
        (grade ? grade->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, grade);
        const QRect caixa(option.rect.left() + 5, option.rect.top() + 1, 14, 14);
        p->save();
        p->setPen(Qt::darkGray);
        p->drawRect(caixa);
        if (marcado) {
            p->setPen(QPen(QColor(0, 120, 0), 2));
            // For a cell at 0,0 the box spans 5 to 18 across and 1 to 14 down, with its centre at
            // 11,7: the tick runs from 8,7 down to 11,11 and up to 16,4.
            p->drawLine(caixa.left() + 3, caixa.center().y(), caixa.center().x(), caixa.bottom() - 3);
            p->drawLine(caixa.center().x(), caixa.bottom() - 3, caixa.right() - 2, caixa.top() + 3);
        }
        p->restore();
    }
};

} // namespace

TFrmArmazenado::TFrmArmazenado(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Treska"));
    // Goes with the empty reject(): a close button would be shown but do nothing.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Informe se o mês do treska já foi armazenado ou "), this));
    layout->addWidget(new QLabel(QStringLiteral("está aguardando liberação:"), this));
    CdsD.addField(QStringLiteral("MESREF"), db::FieldType::String, 30);
    db::FieldDef mes { QStringLiteral("MES"), db::FieldType::String, 2 };
    mes.required = true;
    CdsD.addField(mes);
    CdsD.addField(QStringLiteral("CODTRESKA"), db::FieldType::Integer);
    for (const char *nome : { "SIM", "NAO" }) {
        db::FieldDef f { QLatin1String(nome), db::FieldType::String, 1 };
        f.required = true;
        CdsD.addField(f);
    }
    CdsD.createDataSet();
    DBGrid3 = new TDBGrid(this);
    DBGrid3->setDataSet(&CdsD);
    DBGrid3->setColumns({ { QStringLiteral("MESREF"), QStringLiteral("Mês de Referência"), 218 },
        { QStringLiteral("SIM"), QStringLiteral("Sim"), 42 },
        { QStringLiteral("NAO"), QStringLiteral("Não"), 45 } });
    auto *marca = new MarcaDelegate(DBGrid3);
    // Columns 1 and 2 are SIM and NAO by their position in setColumns above; a column put before
    // them must shift these numbers too.
    DBGrid3->setItemDelegateForColumn(1, marca);
    DBGrid3->setItemDelegateForColumn(2, marca);
    layout->addWidget(DBGrid3);
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    layout->addWidget(BtnOk);
    Conecta(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    // The clicked position is turned into a field name here, so the handler does not depend on the
    // order of the columns.
    Conecta(DBGrid3, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        DBGrid3CellClick(i.row(), DBGrid3->dataModel()->column(i.column()).field);
    });
    resize(360, 320);
}

TFrmArmazenado::~TFrmArmazenado() = default;

// Labels a month by its number: "03" gives "03 - Março" and "14" gives "14 - Encerramento Final".
// Text outside 1 to 14, or not a number, comes back unchanged.
QString TFrmArmazenado::TextoMes(const QString &mes)
{
    static const char *const nomes[]
        = { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
              "Outubro", "Novembro", "Dezembro", "Encerramento Parcial", "Encerramento Final" };
    const int m = mes.toInt();
    if (m < 1 || m > 14)
        return mes;
    return mes + QStringLiteral(" - ") + QString::fromUtf8(nomes[m - 1]);
}

void TFrmArmazenado::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimising;
    // loading again then would throw away answers not yet confirmed.
    if (!event->spontaneous())
        ExecutaGuardada([this] { FormShow(); });
}

// Esc and a close request end here without effect, so the months cannot be skipped; the form
// closes through accept() in BtnOkClick.
void TFrmArmazenado::reject() { }

void TFrmArmazenado::FormShow()
{
    CdsD.close();
    CdsD.createDataSet();
    // DISTINCT folds entities of the code that agree on a month into one row, while entities that
    // differ give the month several rows. A month with one entity at 'S' and another at 'N' shows
    // twice, the Não row first because SIM is the third sort column. An ARMAZENADO that is neither
    // 'S' nor 'N', null included, leaves both marks empty for the user to fill.
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT DISTINCT D.MES, T.CODTRESKA, IIF(D.ARMAZENADO = 'S', 'S', 'N') AS SIM, "
                       "IIF(D.ARMAZENADO = 'N', 'S', 'N') AS NAO FROM DESCRITOR D JOIN TABEMPRESA T ON "
                       "T.EMPRESA = D.ENTIDADE_PLAV "
                       "WHERE D.MES < :MES AND D.EXERC = :ANO AND D.TIPO IN ('CONTABIL', 'CORRENTE') AND "
                       "T.CODTRESKA = :COD "
                       "ORDER BY D.MES, 3, 4"));
    q.bind(QStringLiteral("MES"), AMES);
    q.bind(QStringLiteral("ANO"), DM->CADCLI->FExercicio);
    // A blank code is bound as null, which equals nothing in SQL: no month is listed and the
    // confirm button simply closes the form.
    q.bind(QStringLiteral("COD"),
        ACODTRESKA.trimmed().isEmpty() ? QVariant() : QVariant(ACODTRESKA.toLongLong()));
    for (q.open(); !q.eof(); q.next()) {
        CdsD.append();
        CdsD.setValue(QStringLiteral("MESREF"), TextoMes(q.field(0).asString().trimmed()));
        CdsD.setValue(QStringLiteral("MES"), q.field(0).asString().trimmed());
        CdsD.setValue(QStringLiteral("CODTRESKA"), q.field(1).value());
        CdsD.setValue(QStringLiteral("SIM"), q.field(2).asString());
        CdsD.setValue(QStringLiteral("NAO"), q.field(3).asString());
        CdsD.post();
    }
    CdsD.first();
    DBGrid3->refresh();
}

// Keeps Sim and Não exclusive within a row while allowing neither. With Não marked, a click on Sim
// gives S and N; a second click on Sim gives N and N, which leaves the row unanswered and blocks
// confirming. Nothing reaches the database here.
void TFrmArmazenado::DBGrid3CellClick(int linha, const QString &coluna)
{
    if (coluna != QLatin1String("SIM") && coluna != QLatin1String("NAO"))
        return;
    const QString outra = coluna == QLatin1String("SIM") ? QStringLiteral("NAO") : QStringLiteral("SIM");
    // Record numbers start at 1, grid rows at 0.
    CdsD.setRecNo(linha + 1);
    CdsD.edit();
    if (CdsD.field(coluna).asString() == QLatin1String("S")) {
        CdsD.setValue(coluna, QStringLiteral("N"));
    } else {
        CdsD.setValue(coluna, QStringLiteral("S"));
        CdsD.setValue(outra, QStringLiteral("N"));
    }
    CdsD.post();
    DBGrid3->refresh();
}

void TFrmArmazenado::BtnOkClick()
{
    bool completo = true;
    {
        // The inner block ends the wait box and lets the grid repaint before the form closes or
        // the closing message appears.
        WaitBox espera(QString(), this);
        DBGrid3->setUpdatesEnabled(false);
        // Its destructor undoes the frozen grid on every way out of the block, the early return
        // after a database error included, and puts the cursor back on the first row after the
        // loops have moved it.
        struct Fim
        {
            TFrmArmazenado *f;
            ~Fim()
            {
                f->DBGrid3->setUpdatesEnabled(true);
                f->CdsD.first();
                f->DBGrid3->refresh();
            }
        } fim { this };
        // The whole grid is checked before the first write, so one unanswered month means that
        // none is stored.
        for (CdsD.first(); !CdsD.eof(); CdsD.next()) {
            if (CdsD.field(QStringLiteral("SIM")).asString() != QLatin1String("S")
                && CdsD.field(QStringLiteral("NAO")).asString() != QLatin1String("S")) {
                completo = false;
                break;
            }
        }
        if (completo) {
            // The entities are collected once and serve every Sim row, since a month is stored for
            // all entities of the code and not only for those that produced the row.
            QList<int> entidades;
            db::Query q(DM->Conexao,
                QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE CODTRESKA = :COD ORDER BY EMPRESA"));
            q.bind(QStringLiteral("COD"),
                ACODTRESKA.trimmed().isEmpty() ? QVariant() : QVariant(ACODTRESKA.toLongLong()));
            for (q.open(); !q.eof(); q.next())
                entidades << q.field(0).asInt();
            try {
                // A Não row is passed over and writes nothing; its DESCRITOR rows keep the value
                // they had.
                for (CdsD.first(); !CdsD.eof(); CdsD.next()) {
                    if (CdsD.field(QStringLiteral("SIM")).asString() != QLatin1String("S"))
                        continue;
                    const QString mes = CdsD.field(QStringLiteral("MES")).asString();
                    for (int e : entidades) {
                        // One transaction per entity: a row another user holds ends the wait with an
                        // error and a rollback, another run's commit is tried again, and the journal
                        // lock never stays lifted.
                        SemTravaDiario(DM->Conexao, e, ACONJUNTO, [&] {
                            DM->Conexao.exec(
                                QStringLiteral("EXECUTE PROCEDURE TRESKA_NATCONTRAPARTIDA(:E, :MES, 'XML')"),
                                { { QStringLiteral("E"), e }, { QStringLiteral("MES"), mes } });
                            // Marked stored only once its natures were filled.
                            DM->Conexao.exec(
                                QStringLiteral(
                                    "UPDATE DESCRITOR SET ARMAZENADO = 'S' WHERE TIPO IN "
                                    "('CONTABIL', 'CORRENTE') AND MES = :MES AND ENTIDADE_PLAV = :E "
                                    "AND EXERC = :ANO"),
                                { { QStringLiteral("MES"), mes }, { QStringLiteral("E"), e },
                                    { QStringLiteral("ANO"), DM->CADCLI->FExercicio } });
                        });
                    }
                }
            } catch (const db::Error &e) {
                // The form stays open after the error. Entities finished before it keep their
                // stored mark, and another confirm goes through all Sim rows again from the start.
                TrataErroBanco(e);
                return;
            }
        }
    }
    // An empty grid has nothing to answer for; it must not keep the user in a dialog without exit.
    if (completo || CdsD.isEmpty()) {
        accept();
        return;
    }
    MensagemDlg(
        QStringLiteral("Marque \"Sim\" ou \"Não\" para os meses já gerados.!!!"), Dlg::Information, Dlg::Ok);
}

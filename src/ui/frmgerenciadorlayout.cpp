/*
 * Lists the layouts stored for one form and report, and runs each button as a method on the
 * selected row. Those methods take the layout's code from codigoAtual, where 0 stands for no row,
 * and call the store inside protegido, which reports a db::Error and gives 0. Actions that change
 * the stored list then refill the table through Recarrega, which selects the affected code.
 * Confirmar loads the selected layout into m_escolhido for the caller to read after the dialog has
 * closed.
 */
#include "ui/frmgerenciadorlayout.h"

#include "db/error.h"
#include "report/report.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"
#include "ui/tdmimg.h"
#include "ui/tdmrelatorios.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The store and the report are kept as references and must outlive the dialog. The form name is
// put in upper case, the report name is kept as given, and the pair selects the layouts in the
// store calls below.
TFrmGerenciadorLayout::TFrmGerenciadorLayout(QWidget *parent, TdmRelatorios &store, const QString &formulario,
                                             const QString &relatorio, Report &report)
    : QDialog(parent), m_store(store), m_formulario(formulario.toUpper()), m_relatorio(relatorio), m_report(report)
{
    setObjectName(QStringLiteral("FrmGerenciadorLayout"));
    setWindowTitle(QStringLiteral("Layouts do Relatório"));
    resize(640, 400);

    Lista = new QTableWidget(0, 3, this);
    Lista->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Usuário"), QStringLiteral("Padrão")});
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->verticalHeader()->hide();
    Lista->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto botao = [this](const QString &texto, auto slot) {
        auto *b = new QPushButton(texto, this);
        Conecta(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto *acoes = new QVBoxLayout;
    acoes->addWidget(botao(QStringLiteral("Salvar Layout Atual"), [this] { GravarAtual(); }));
    acoes->addWidget(botao(QStringLiteral("Copiar"), [this] { Copiar(); }));
    acoes->addWidget(botao(QStringLiteral("Importar..."), [this] { Importar(); }));
    acoes->addWidget(botao(QStringLiteral("Exportar..."), [this] { Exportar(); }));
    acoes->addWidget(botao(QStringLiteral("Excluir"), [this] { Excluir(); }));
    acoes->addWidget(botao(QStringLiteral("Definir como Padrão"), [this] { DefinirPadrao(); }));
    acoes->addWidget(botao(QStringLiteral("Visualizar"), [this] { Visualizar(); }));
    acoes->addStretch();

    auto *ok = botao(QStringLiteral("&Confirmar"), [this] { Confirmar(); });
    ok->setIcon(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Confirmar26));
    auto *cancela = botao(QStringLiteral("Cancela&r"), [this] { reject(); });
    cancela->setIcon(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Cancelar26));
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(m_formulario + QStringLiteral(" / ") + m_relatorio, this));
    rodape->addStretch();
    rodape->addWidget(ok);
    rodape->addWidget(cancela);

    auto *grade = new QGridLayout(this);
    grade->addWidget(Lista, 0, 0);
    grade->addLayout(acoes, 0, 1);
    grade->addLayout(rodape, 1, 0, 1, 2);

    Conecta(Lista, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
    // A database error in this first load is reported and the dialog still opens, with an empty
    // list. The lambda returns 0 because protegido passes on an int.
    protegido([this] { Recarrega(); return 0; });
}

template <typename F> int TFrmGerenciadorLayout::protegido(F &&acao)
{
    // Only db::Error is caught; other exceptions go on to the caller. Whatever followed the
    // failing call inside the action is skipped, so a failed store call also skips the refill.
    try {
        return acao();
    } catch (const db::Error &e) {
        TrataErroBanco(e);
        return 0;
    }
}

void TFrmGerenciadorLayout::Recarrega(int codigo)
{
    // Read before the table is cleared, so that a failing query leaves the old rows in place.
    const QList<LayoutArmazenado> layouts = m_store.Layouts(m_formulario, m_relatorio);
    Lista->setRowCount(0);
    for (const LayoutArmazenado &l : layouts) {
        const int row = Lista->rowCount();
        Lista->insertRow(row);
        auto *descricao = new QTableWidgetItem(l.descricao);
        // The code travels with the first column's item; codigoAtual and Seleciona read it from
        // there, so column 0 must have an item in each row.
        descricao->setData(Qt::UserRole, l.codigo);
        descricao->setData(Qt::UserRole + 1, l.legivel);
        Lista->setItem(row, 0, descricao);
        Lista->setItem(row, 1, new QTableWidgetItem(l.usuario));
        Lista->setItem(row, 2, new QTableWidgetItem(l.padrao ? QStringLiteral("Sim") : QStringLiteral("Não")));
    }
    // Without a code, or with one no longer listed, the first row is selected, so a list that has
    // rows does not end up without a selection.
    if (codigo == 0 || !Seleciona(codigo)) {
        if (Lista->rowCount() > 0)
            Lista->selectRow(0);
    }
}

int TFrmGerenciadorLayout::codigoAtual() const
{
    const int row = Lista->currentRow();
    if (row < 0 || !Lista->item(row, 0))
        return 0;
    return Lista->item(row, 0)->data(Qt::UserRole).toInt();
}

bool TFrmGerenciadorLayout::Seleciona(int codigo)
{
    for (int row = 0; row < Lista->rowCount(); ++row) {
        if (Lista->item(row, 0)->data(Qt::UserRole).toInt() == codigo) {
            Lista->selectRow(row);
            return true;
        }
    }
    return false;
}

int TFrmGerenciadorLayout::GravarAtual()
{
    return protegido([this] {
        // A local copy: the fallback name set below goes to the store and not into the report.
        ReportLayout layout = m_report.layout();
        if (layout.name.isEmpty())
            layout.name = m_relatorio;
        const int codigo = m_store.Grava(m_formulario, m_relatorio, layout);
        Recarrega(codigo);
        return codigo;
    });
}

int TFrmGerenciadorLayout::Copiar()
{
    const int atual = codigoAtual();
    if (atual == 0)
        return 0;
    return protegido([&] {
        const int codigo = m_store.Copia(atual);
        // 0 is the store's refusal, not an exception, so the list is still refilled and the
        // selection falls to the first row.
        if (codigo == 0)
            AvisoDlg(QStringLiteral("Este layout não pode ser copiado: foi gravado pelo sistema anterior."), Dlg::Warning);
        Recarrega(codigo);
        return codigo;
    });
}

int TFrmGerenciadorLayout::Excluir()
{
    const int atual = codigoAtual();
    // The selection is tested first, so the question is not asked when there is nothing to delete;
    // No is the default button.
    if (atual == 0
        || PerguntaDlg(QStringLiteral("Confirma a exclusão do layout selecionado?"), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No)
               != Dlg::ResultYes)
        return 0;
    return protegido([&] {
        m_store.Exclui(atual);
        Recarrega();
        // The code returned no longer has a row; it only tells the caller which layout was
        // deleted.
        return atual;
    });
}

int TFrmGerenciadorLayout::DefinirPadrao()
{
    const int atual = codigoAtual();
    if (atual == 0)
        return 0;
    return protegido([&] {
        m_store.DefinePadrao(atual);
        Recarrega(atual);
        return atual;
    });
}

int TFrmGerenciadorLayout::Importar(QString arquivo)
{
    if (arquivo.isEmpty())
        arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Importar layout"), {},
                                               QStringLiteral("Layouts (*.rtm *.json);;Todos (*)"));
    // Still empty here means the file dialog was cancelled, which ends the import without a
    // message.
    if (arquivo.isEmpty())
        return 0;
    return protegido([&] {
        QString erro;
        const int codigo = m_store.Importa(m_formulario, m_relatorio, arquivo, &erro);
        // The store gives its reason through erro when it returns 0; a database error takes the
        // other path, through protegido.
        if (codigo == 0)
            MensagemDlg(erro, Dlg::Error, Dlg::Ok);
        Recarrega(codigo);
        return codigo;
    });
}

int TFrmGerenciadorLayout::Exportar(QString arquivo)
{
    const int atual = codigoAtual();
    if (atual == 0)
        return 0;
    if (arquivo.isEmpty())
        arquivo = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar layout"), m_relatorio + QStringLiteral(".rtm"),
                                               QStringLiteral("Layouts (*.rtm *.json);;Todos (*)"));
    if (arquivo.isEmpty())
        return 0;
    return protegido([&] {
        QString erro;
        if (!m_store.Exporta(atual, arquivo, &erro)) {
            MensagemDlg(erro, Dlg::Error, Dlg::Ok);
            return 0;
        }
        return atual;
    });
}

void TFrmGerenciadorLayout::Visualizar()
{
    const int atual = codigoAtual();
    if (atual == 0)
        return;
    protegido([&] {
        const auto layout = m_store.Carrega(atual);
        if (!layout) {
            AvisoDlg(QStringLiteral("Este layout foi gravado pelo sistema anterior e não pode ser lido."), Dlg::Warning);
            return 0;
        }
        // The stored layout is set on a copy of the report, so looking at it does not make it the
        // layout of m_report.
        Report copia = m_report;
        copia.setLayout(*layout);
        copia.preview(this, 1.0, false);
        return atual;
    });
}

void TFrmGerenciadorLayout::Confirmar()
{
    const int atual = codigoAtual();
    if (atual != 0) {
        // Tells two failures apart: if Carrega throws, protegido has already shown the error and
        // lido stays false, so the method ends quietly; if it returns no layout, lido is true and
        // the warning below explains why.
        bool lido = false;
        protegido([&] {
            m_escolhido = m_store.Carrega(atual);
            lido = true;
            return 0;
        });
        if (!lido)
            return;
        if (!m_escolhido) {
            AvisoDlg(QStringLiteral("Este layout foi gravado pelo sistema anterior e não pode ser lido."), Dlg::Warning);
            return;
        }
    }
    // Also reached with no row selected; nothing is loaded in that case, so callers must test
    // layoutEscolhido even after OK.
    accept();
}

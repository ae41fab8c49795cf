/*
 * Builds the dialog in code and links its buttons to the balance module, which does the
 * calculation and the checks. The usual path is to recalculate the chosen month and then run the
 * check, which fills the text list and the grid of structured errors; printing takes the text as
 * it stands on screen. Combo positions serve directly as the numbers for month and kind, so their
 * order is part of the contract with the module. Both handlers that call the module turn
 * exceptions into message boxes.
 */
#include "balance/rules/forms/tfrminconsistenciasbalancete.h"

#include "balance/rollup/tdmbalancetetreska.h"
#include "balance/rules/relatorioinconsistencias.h"
#include "balance/rules/validacaobalancete.h"
#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/datasetmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextCursor>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The position is the month number handed to the module: 0 is the opening balance, 1 to 12 the
// calendar months, 13 and 14 the closings and 15 the whole year. Inserting or reordering an entry
// would shift the period that is calculated.
const char *const Meses[] = {"Saldo Abertura", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
    "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro", "13º Mês - Encerramento Parcial",
    "14º Mês - Encerramento Final", "Acumulado do Ano"};

} // namespace

// The widgets belong to the dialog through their Qt parents. The module is only pointed to and is
// not deleted here; it may be null, so other methods must reach it through modulo() and not
// through m_modulo.
TFrmInconsistenciasBalancete::TFrmInconsistenciasBalancete(QWidget *parent, const QString &entidade, int mes,
    TDmBalanceteTRESKA *modulo)
    : QDialog(parent)
    , m_modulo(modulo)
{
    setObjectName(QStringLiteral("FrmInconsistenciasBalancete"));
    setWindowTitle(QStringLiteral("Balancete - Inconsistências entre as Contas"));
    resize(1100, 720);
    auto *raiz = new QVBoxLayout(this);
    auto *filtros = new QFormLayout;
    EditEmpresa = new QLineEdit(entidade, this);
    // Up to six digits can be typed, and an empty field is accepted because only the isolated kind
    // asks for an entity. The validator limits typing; the text given to the constructor is
    // already in the field by then.
    EditEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), EditEmpresa));
    EditEmpresa->setMaximumWidth(120);
    filtros->addRow(QStringLiteral("Entidade"), EditEmpresa);
    ComboTipo = new QComboBox(this);
    // The order must follow the kind numbers of TDmBalanceteTRESKA, since currentIndex() is
    // compared with Isolado and passed on as the kind.
    ComboTipo->addItems({QStringLiteral("BALANCETE-ISOLADO"), QStringLiteral("BALANCETE-CONJUNTO"),
        QStringLiteral("BALANCETE-CONSOLIDADO")});
    filtros->addRow(QStringLiteral("Tipo de Balancete Contábil"), ComboTipo);
    RzMes = new QComboBox(this);
    for (const char *m : Meses)
        RzMes->addItem(QString::fromUtf8(m));
    // Brings a month out of range to the nearest entry: -1 selects the opening balance and 20
    // selects the yearly view.
    RzMes->setCurrentIndex(qBound(0, mes, 15));
    filtros->addRow(QStringLiteral("Mês de Referência"), RzMes);
    CheckOrigemExtra = new QCheckBox(QStringLiteral("Efetuar análise da Origem Extra? (Está opção é recomendável\n"
                                                    "para o mês 12 e 13 e pode demorar alguns minutos)"),
        this);
    filtros->addRow(QString(), CheckOrigemExtra);
    raiz->addLayout(filtros);

    auto *acoes = new QHBoxLayout;
    BtnRecalcular = new QPushButton(QStringLiteral("Recalcular"), this);
    BtnInconsistencias = new QPushButton(QStringLiteral("Inconsistências"), this);
    acoes->addWidget(BtnRecalcular);
    acoes->addWidget(BtnInconsistencias);
    acoes->addStretch();
    raiz->addLayout(acoes);

    auto *paginas = new QTabWidget(this);
    auto *validacoes = new QWidget(paginas);
    auto *vl = new QVBoxLayout(validacoes);
    vl->addWidget(new QLabel(QStringLiteral("   Inconsistências entre as Contas"), validacoes));
    Memo1 = new QPlainTextEdit(validacoes);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setStyleSheet(QStringLiteral("font-family: 'Courier New';"));
    vl->addWidget(Memo1, 3);
    GridErros = new QTableView(validacoes);
    m_modeloErros = new DataSetModel(GridErros);
    // The names on the left are the fields read from the error dataset. That dataset is attached
    // only after a check has run, so the grid starts with titles and no rows.
    m_modeloErros->setColumns({{QStringLiteral("NERRO"), QStringLiteral("NUM ERRO"), 80},
        {QStringLiteral("LERRO"), QStringLiteral("NOME ERRO"), 260}, {QStringLiteral("ERRO"), QStringLiteral("DESCRIÇÃO"), 560},
        {QStringLiteral("TIPO"), QStringLiteral("VALIDAÇÃO"), 100}});
    GridErros->setModel(m_modeloErros);
    // Widths can be set only after setModel, as the header has no columns before that. The last
    // column then stretches, so its width of 100 is not fixed.
    for (int c = 0; c < m_modeloErros->columnCount(); ++c)
        GridErros->setColumnWidth(c, m_modeloErros->column(c).width);
    GridErros->horizontalHeader()->setStretchLastSection(true);
    GridErros->setSelectionBehavior(QAbstractItemView::SelectRows);
    vl->addWidget(GridErros, 1);
    paginas->addTab(validacoes, QStringLiteral("VALIDAÇÕES"));
    raiz->addWidget(paginas, 1);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnFechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnFechar);
    raiz->addLayout(rodape);

    connect(BtnRecalcular, &QPushButton::clicked, this, &TFrmInconsistenciasBalancete::BtnRecalcularClick);
    connect(BtnInconsistencias, &QPushButton::clicked, this, &TFrmInconsistenciasBalancete::BtnInconsistenciasClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmInconsistenciasBalancete::BtnImprimirClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

TFrmInconsistenciasBalancete::~TFrmInconsistenciasBalancete() = default;

TDmBalanceteTRESKA &TFrmInconsistenciasBalancete::modulo()
{
    // The module is obtained on first use and kept for later calls. Since this happens inside the
    // handlers' try blocks, an exception thrown while creating it ends up in a message box too.
    if (!m_modulo)
        m_modulo = CriaDmBalanceteTRESKA(DM);
    return *m_modulo;
}

QStringList TFrmInconsistenciasBalancete::linhas() const
{
    return Memo1->toPlainText().split(QLatin1Char('\n'));
}

void TFrmInconsistenciasBalancete::BtnRecalcularClick()
{
    // Errors are shown here so that no exception from the module travels into Qt's event loop.
    // Database errors have their own branch because their text goes through MensagemErroDados
    // first.
    try {
        if (ComboTipo->currentIndex() == TDmBalanceteTRESKA::Isolado && EditEmpresa->text().trimmed().isEmpty()) {
            MensagemDlg(QStringLiteral("Informe a Entidade!"), Dlg::Information, Dlg::Ok);
            return;
        }
        modulo().CALCULA_BALANCETE(RzMes->currentIndex(), ComboTipo->currentIndex(), EditEmpresa->text().trimmed());
    } catch (const db::Error &e) {
        MensagemDlg(TDmBalanceteTRESKA::MensagemErroDados(e.message()), Dlg::Error, Dlg::Ok);
    } catch (const std::exception &e) {
        MensagemDlg(QString::fromUtf8(e.what()), Dlg::Error, Dlg::Ok);
    }
}

void TFrmInconsistenciasBalancete::BtnInconsistenciasClick()
{
    try {
        ParametrosValidacao p;
        p.entidade = EditEmpresa->text().trimmed();
        p.tipo = ComboTipo->currentIndex();
        p.mes = RzMes->currentIndex();
        // Asks for a recalculation when the month has no balances, before the old findings are
        // replaced. For the isolated kind without an entity this test is skipped and the check is
        // called directly.
        if (p.tipo != TDmBalanceteTRESKA::Isolado || !p.entidade.isEmpty()) {
            if (ValidacaoBalancete::MesSemSaldos(modulo(), p)) {
                MensagemDlg(QStringLiteral("Clique em recalcular! Pois nada foi encontrado para o mês escolhido!"),
                    Dlg::Information, Dlg::Ok);
                return;
            }
        }
        QStringList memo;
        // The module writes the findings into memo and tells through the result whether something
        // was found. The second argument is true only for the isolated kind.
        const bool achou = modulo().INCONSISTENCIAS(p.entidade, p.tipo == TDmBalanceteTRESKA::Isolado, p.mes, p.tipo, memo,
            CheckOrigemExtra->isChecked());
        Memo1->setPlainText(memo.join(QLatin1Char('\n')));
        Memo1->moveCursor(QTextCursor::Start);
        // Attached again on every run, followed by a refresh, so that the grid shows the errors of
        // the run that has just ended.
        m_modeloErros->setDataSet(&modulo().CDSERROS());
        m_modeloErros->refresh();
        // Both conditions are needed: a memo with text but a false result is shown in the list
        // without the warning box.
        if (achou && !memo.isEmpty())
            MensagemDlg(QStringLiteral("Algumas inconsistências precisam ser corrigidas!"), Dlg::Information, Dlg::Ok);
    } catch (const db::Error &e) {
        MensagemDlg(TDmBalanceteTRESKA::MensagemErroDados(e.message()), Dlg::Error, Dlg::Ok);
    } catch (const std::exception &e) {
        MensagemDlg(QString::fromUtf8(e.what()), Dlg::Error, Dlg::Ok);
    }
}

void TFrmInconsistenciasBalancete::BtnImprimirClick()
{
    // The report names the entity for the isolated kind and otherwise the kind itself, such as
    // BALANCETE-CONJUNTO.
    const QString ug = ComboTipo->currentIndex() == TDmBalanceteTRESKA::Isolado ? EditEmpresa->text().trimmed()
                                                                               : ComboTipo->currentText();
    // Splitting an empty text gives a list with one empty line, not an empty list, so the empty
    // case is handled before linhas() is called.
    RelatorioInconsistencias relatorio(Memo1->toPlainText().isEmpty() ? QStringList() : linhas(),
        RelatorioInconsistencias::LeCliente(), RzMes->currentText(), ug);
    relatorio.preview(this);
}

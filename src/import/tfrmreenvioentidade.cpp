/*
 * Generates the re-send file of one other entity for a month and shows the progress. The entity is
 * typed or searched; either way Entidade holds the accepted code, and btngerarClick refuses to
 * start without it. Cadastros then runs ReenvioEntidade::Gera, whose callbacks add rows to the
 * list and move the two bars. m_atual is the row in progress, shared by linha, the completion
 * callback and the error handlers. Marking the records and loading the XML files are done in other
 * dialogs opened from here.
 */
#include "import/tfrmreenvioentidade.h"

#include "import/reenvioentidade.h"
#include "import/registraimportacao.h"
#include "import/tfrmrelacionareenvio.h"

#include "acao/acaoguardada.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/desligasinais.h"
#include "ui/evgauge.h"
#include "ui/frmaguarde.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/paginaslog.h"
#include "ui/saidacampo.h"
#include "ui/waitbox.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// State images of the list rows.
enum Estado { Falhou = 0, Gerado = 1, Preenchendo = 2 };

// A null item is ignored, because Cadastros can fail before linha has made its first row, while
// m_atual is still null.
void estado(QTreeWidgetItem *item, int e)
{
    if (!item)
        return;
    // The pictures and captions of the legend every generation list shows.
    item->setData(0, Qt::UserRole, e);
    item->setIcon(0, IconeEstadoLog(e));
    item->setToolTip(0, TextoEstadoLog(e));
}
} // namespace

// Leaves out entities flagged 'S' and the one registered in CADCLI. For another entity with a NULL
// flag the NOT part is unknown, which a where clause rejects, so the last test lets it in. The
// outer parentheses matter: editempresaExit puts this after "EMPRESA = :EMPRESA AND", and without
// them the OR would match rows of other codes.
QString TFrmReenvioEntidade::CondicaoEntidades()
{
    return QStringLiteral(
        "(NOT (GERA_TRESKA = 'S' OR EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI)) OR (GERA_TRESKA IS NULL))");
}

TFrmReenvioEntidade::TFrmReenvioEntidade(QWidget *owner)
    : QDialog(owner)
{
    resize(760, 560);
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Reenvio dos Cadastros Contábeis das Entidades (Exceto Prefeitura)"), this);
    titulo->setStyleSheet(QStringLiteral("font-weight:bold;font-size:14px"));
    l->addWidget(titulo);
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    RzMes = new QComboBox(this);
    RzMes->addItems(ReenvioEntidade::Meses());
    RzMes->setCurrentIndex(-1);
    g->addWidget(RzMes, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Entidade"), this), 1, 0);
    editempresa = new QLineEdit(this);
    editempresa->setMaximumWidth(90);
    btnconsultaPre = new QToolButton(this);
    btnconsultaPre->setText(QStringLiteral("..."));
    labelempresa = new QLabel(this);
    auto *ent = new QHBoxLayout;
    ent->addWidget(editempresa);
    ent->addWidget(btnconsultaPre);
    ent->addWidget(labelempresa, 1);
    g->addLayout(ent, 1, 1);
    l->addLayout(g);
    auto *botoes = new QHBoxLayout;
    btngerar = new QPushButton(QStringLiteral("Gerar arquivos"), this);
    RzBitBtn2 = new QPushButton(QStringLiteral("Carrega XML Entidades"), this);
    RzBitBtn3 = new QPushButton(QStringLiteral("Relaciona Cadastros"), this);
    botoes->addWidget(btngerar);
    botoes->addWidget(RzBitBtn2);
    botoes->addWidget(RzBitBtn3);
    botoes->addStretch();
    l->addLayout(botoes);
    lblarqatu = new QLabel(this);
    progresso = new QProgressBar(this);
    progresso->setMaximum(1);
    progtotal = new TEvGauge(this);
    progtotal->setMaxValue(11);
    progtotal->setMinimumHeight(18);
    l->addWidget(lblarqatu);
    l->addWidget(progresso);
    l->addWidget(progtotal);
    lstArqs = new QTreeWidget(this);
    lstArqs->setColumnCount(3);
    lstArqs->setHeaderLabels({ QStringLiteral("Nome"), QStringLiteral("Regs."), QStringLiteral("Descrição") });
    lstArqs->setRootIsDecorated(false);
    lstArqs->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstArqs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstArqs->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    l->addWidget(lstArqs, 1);
    l->addWidget(CriaLegendaEstados(this));

    Conecta(btnconsultaPre, &QToolButton::clicked, this, [this] { btnconsultaPreClick(); });
    // Once per leaving: Enter, then the look-up it opens taking the focus, is one.
    Conecta(new SaidaCampo(editempresa), &SaidaCampo::saiu, this, [this] { editempresaExit(); });
    Conecta(btngerar, &QPushButton::clicked, this, [this] { btngerarClick(); });
    Conecta(RzBitBtn2, &QPushButton::clicked, this, [this] { AbreCarregaXML(this, ModoCarga::Cadastros); });
    Conecta(RzBitBtn3, &QPushButton::clicked, this, [this] {
        // Setting the month fires the dialog's own COMBOTIPOChange, which returns at once because
        // no type is chosen there yet. With no month chosen here, -1 is passed and the dialog
        // stays without one too.
        TFrmRelacionaReenvio f(this);
        // The marks are for the month this form sends.
        f.RzMes->setCurrentIndex(RzMes->currentIndex());
        f.exec();
    });
}

TFrmReenvioEntidade::~TFrmReenvioEntidade()
{
    DesligaSinais(this);
}

void TFrmReenvioEntidade::showEvent(QShowEvent *event)
{
    ExecutaGuardada([this] { setWindowTitle(QStringLiteral("Gerador XML Treska (Vrs: ") + VersaoExe() + QLatin1Char(')')); });
    QDialog::showEvent(event);
}

// Runs the entity search and, on acceptance, fills the field, the name and Entidade together. A
// cancelled search leaves the three as they were; editempresaExit relies on this to tell whether
// an entity was chosen. The dialog's own query is closed and replaced, so that it lists the same
// entities a typed code may name.
void TFrmReenvioEntidade::btnconsultaPreClick(const QString &motivo)
{
    TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
    pesquisa.setNota((motivo.isEmpty() ? QString() : motivo + QLatin1Char('\n'))
        + QStringLiteral("São oferecidas as entidades que não geram os seus arquivos no pacote conjunto."));
    pesquisa.cdsLocEmpresa.close();
    pesquisa.cdsLocEmpresa.setCommandText(
        QStringLiteral("select EMPRESA, NOME from TABEMPRESA where ") + CondicaoEntidades() + QStringLiteral(" order by NOME"));
    // The dialog can be accepted with an empty list, and then there is no row to read.
    if (pesquisa.exec() == QDialog::Accepted && !pesquisa.cdsLocEmpresa.isEmpty()) {
        const QString codigo = pesquisa.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asString();
        editempresa->setText(codigo);
        labelempresa->setText(pesquisa.cdsLocEmpresa.field(QStringLiteral("NOME")).asString().trimmed());
        Entidade = codigo;
    }
    if (editempresa->isEnabled())
        editempresa->setFocus();
}

// Checks the typed code when the field is left. An empty field clears the choice; a code that is
// found sets the name and Entidade; a refused one opens the search with the reason above the list.
void TFrmReenvioEntidade::editempresaExit()
{
    const QString codigo = editempresa->text().trimmed();
    if (codigo.isEmpty()) {
        labelempresa->clear();
        Entidade.clear();
        return;
    }
    // Text such as "12a" fails the conversion, so it is refused without a query.
    bool numero = false;
    const int empresa = codigo.toInt(&numero);
    QString nome;
    bool achou = false;
    if (numero) {
        db::Query q(DM->Conexao,
            QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA AND ") + CondicaoEntidades());
        q.bind(QStringLiteral("EMPRESA"), empresa);
        q.open();
        achou = !q.eof();
        if (achou)
            nome = q.field(QStringLiteral("NOME")).asString().trimmed();
    }
    if (achou) {
        labelempresa->setText(nome);
        // Stored from the number, not from the text: "007" typed gives Entidade "7".
        Entidade = QString::number(empresa);
        return;
    }
    // Cleared before the search opens, so a filled Entidade after it means that the user chose one
    // there, and not that an old choice survived.
    labelempresa->clear();
    Entidade.clear();
    btnconsultaPreClick(numero ? ReenvioEntidade(DM->Conexao).MotivoNaoOferecida(empresa)
                               : QStringLiteral("\"%1\" não é um código de entidade.").arg(codigo));
    // A code refused and no entity chosen instead: the field does not keep what will not be sent.
    if (Entidade.isEmpty())
        editempresa->clear();
    editempresa->setFocus();
}

void TFrmReenvioEntidade::btngerarClick()
{
    if (RzMes->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Informe o Mês de Referência!!! "), Dlg::Warning, Dlg::Ok);
        return;
    }
    // A code typed that named no entity the form offers is no entity to generate.
    if (editempresa->text().trimmed().isEmpty() || Entidade.isEmpty()) {
        MensagemDlg(QStringLiteral("Informe a Entidade a ser Gerada!!!"), Dlg::Warning, Dlg::Ok);
        editempresa->setFocus();
        return;
    }
    Cadastros();
}

// Starts a new row for one part of the file and resets the record bar to that part's size. A part
// with 0 records gets maximum 1, because QProgressBar shows a busy indicator when minimum and
// maximum are both 0.
void TFrmReenvioEntidade::linha(const QString &descricao, int registros)
{
    progresso->setMaximum(qMax(registros, 1));
    progresso->setValue(0);
    // The name column copies lblarqatu, so Cadastros must set that label before it calls Gera.
    m_atual = new QTreeWidgetItem(lstArqs, { lblarqatu->text(), QString::number(registros), descricao });
    estado(m_atual, Preenchendo);
    lstArqs->scrollToItem(m_atual);
    progtotal->AddProgress(1);
    // Gera runs on this same thread; handling events here lets the new row be painted before the
    // work goes on.
    QApplication::processEvents();
}

// Writes the file for the chosen month and entity; btngerarClick has already checked that both are
// there. Any of the three handlers ends the run after one message, so the success messages are
// reached just when Gera returns normally.
void TFrmReenvioEntidade::Cadastros()
{
    lstArqs->clear();
    // clear() has deleted the rows, so the old pointer must not reach estado if this run fails
    // early.
    m_atual = nullptr;
    progtotal->setProgress(0);
    ReenvioEntidade r(DM->Conexao);
    ReenvioEntidade::Passos passos;
    // parte opens a row, registro moves the bar by one record, and concluida closes the row.
    // Opening and closing each add one step to the total bar.
    passos.parte = [this](const QString &d, int n) { linha(d, n); };
    passos.registro = [this] { progresso->setValue(progresso->value() + 1); };
    passos.concluida = [this] {
        estado(m_atual, Gerado);
        // Fills the bar even for a part with no records, whose maximum is 1 and whose value is
        // still 0.
        progresso->setValue(progresso->maximum());
        progtotal->AddProgress(1);
    };
    // Kept outside the callback because the box is opened by one call and closed by a later one.
    std::unique_ptr<WaitBox> espera;
    const auto salvando = [this, &espera](bool inicio) {
        if (inicio)
            espera = std::make_unique<WaitBox>(QStringLiteral("Salvando Arquivo..."), this);
        else
            espera.reset();
    };
    // Opened first, since the file name below takes the year from FExercicio.
    DM->CADCLI->Abre();
    lblarqatu->setText(ReenvioEntidade::NomeArquivo(editempresa->text(), DM->CADCLI->FExercicio, RzMes->currentText()));
    QApplication::processEvents();
    try {
        r.Gera(Entidade, RzMes->currentIndex(), passos, salvando, editempresa->text());
    } catch (const ReenvioEntidade::Parada &p) {
        // A Parada is reported without touching the current row; the two handlers below mark it
        // Falhou.
        MensagemDlg(QString::fromUtf8(p.what()), Dlg::Warning, Dlg::Ok);
        return;
    } catch (const ReenvioEntidade::FalhaGravacao &f) {
        // One box: the file's reason, then what the user may do about it.
        estado(m_atual, Falhou);
        MensagemDlg(QString::fromUtf8(f.what()), Dlg::Warning, Dlg::Ok);
        return;
    } catch (const std::exception &e) {
        estado(m_atual, Falhou);
        MensagemDlg(TextoErroUsuario(e), Dlg::Warning, Dlg::Ok);
        return;
    }
    MensagemDlg(QStringLiteral("Arquivo Gerado com Sucesso!!!"), Dlg::Information, Dlg::Ok);
    MensagemDlg(QStringLiteral("O ARQUIVO DEVERÁ SER ENVIADO PELO USUÁRIO TRESKA DA ENTIDADE ") + Entidade + QLatin1Char(' ')
            + labelempresa->text()
            + QStringLiteral("!!!"),
        Dlg::Information, Dlg::Ok);
}

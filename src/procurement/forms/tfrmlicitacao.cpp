#include "procurement/forms/tfrmlicitacao.h"

#include "procurement/forms/tfrmselecaolicit.h"
#include "procurement/selection/execucaolicitacao.h"
#include "procurement/selection/geradoreslicitacao.h"

#include "report/relatorioerros.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/fonteinterface.h"
#include "shell/frmprincipaltreska.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/paginaslog.h"
#include "ui/saidageracao.h"
#include "ui/teclafoco.h"
#include "ui/desligasinais.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QIcon TFrmLicitacao::IconeEstado(int estado)
{
    return IconeEstadoLog(estado);
}

TFrmLicitacao::TFrmLicitacao(QWidget *parent)
    : QWidget(parent)
    , m_saida(std::make_unique<SaidaGeracao>())
    , m_execucao(std::make_unique<ExecucaoLicitacao>(*m_saida))
{
    setObjectName(u"FrmLicitacao"_s);
    setWindowTitle(u"Gerar Arquivos XML - Licitação"_s);
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"Gerar Arquivos XML - Licitação"_s, this);
    titulo->setStyleSheet(u"font-weight: bold; font-size: 14px;"_s);
    raiz->addWidget(titulo);

    auto *entidade = new QHBoxLayout;
    entidade->addWidget(new QLabel(u"Entidade"_s, this));
    editempresa = new QLineEdit(this);
    editempresa->setObjectName(u"editempresa"_s);
    // One width, never squeezed by a long entity name beside it, and narrow enough to leave that name
    // whole at 1024 beside the selection button.
    editempresa->setFixedWidth(editempresa->fontMetrics().horizontalAdvance(u"00000"_s) + 12);
    editempresa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), editempresa));
    editempresa->installEventFilter(this);
    entidade->addWidget(editempresa);
    btnconsultaPre = new QToolButton(this);
    btnconsultaPre->setText(u"..."_s);
    btnconsultaPre->setToolTip(u"Consulta tabela de Vinculos"_s);
    entidade->addWidget(btnconsultaPre);
    labelempresa = new QLabel(this);
    // A long name takes the room there is, on a second line where one is not enough, and never
    // widens the form past the screen.
    labelempresa->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labelempresa->setWordWrap(true);
    entidade->addWidget(labelempresa, 1);
    RzBitBtn3 = new QPushButton(u"Seleção de Cadastros para envio"_s, this);
    entidade->addWidget(RzBitBtn3);
    raiz->addLayout(entidade);

    RzCheckList1 = new QListWidget(this);
    const bool compras = TFrmPrincipalTreska::ModoComprasArgumentos(QCoreApplication::arguments());
    const QList<LinhaGeracao> &linhas = LinhasGeracaoLicitacao();
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaGeracao &l = linhas[i];
        auto *it = new QListWidgetItem(l.cabecalho() ? l.legenda.mid(2) : l.legenda, RzCheckList1);
        if (l.cabecalho()) {
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            it->setFlags(Qt::ItemIsEnabled);
        } else {
            it->setFlags(Qt::ItemIsUserCheckable | (compras && !l.compras ? Qt::NoItemFlags : Qt::ItemIsEnabled));
            it->setCheckState(Qt::Unchecked);
        }
    }
    // A kind whose generator this program does not have is not offered; nor is a header left alone.
    for (int i = 0; i < linhas.size(); ++i)
        RzCheckList1->item(i)->setHidden(!linhas[i].cabecalho() && !linhas[i].gera);
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].cabecalho())
            continue;
        bool algum = false;
        for (int j = i + 1; j < linhas.size() && !linhas[j].cabecalho(); ++j)
            algum = algum || !RzCheckList1->item(j)->isHidden();
        RzCheckList1->item(i)->setHidden(!algum);
    }
    // The fourteen rows stand without a scroll bar.
    RzCheckList1->setMinimumHeight(RzCheckList1->sizeHintForRow(0) * RzCheckList1->count() + 2 * RzCheckList1->frameWidth() + 4);
    raiz->addWidget(RzCheckList1);

    lblarqatu = new QLabel(this);
    // A long status text is cut, never widens the form.
    lblarqatu->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    raiz->addWidget(lblarqatu);
    const PaginasLog log = CriaPaginasLog(this, u"Erros encontrados"_s);
    RzPageControl1 = log.paginas;
    RzPageControl1->setTabPosition(QTabWidget::South);
    lstArqs = log.lstArqs;
    lstArqs->setColumnWidth(2, 210);
    Memo1 = log.Memo1;
    Memo1->setStyleSheet(u"color: red;"_s);
    Memo1->setFont(FonteDeLarguraFixa());
    BitBtn1 = log.imprimeErros;
    raiz->addWidget(RzPageControl1, 1);

    auto *rodape = new QGridLayout;
    Progresso = new QProgressBar(this);
    Progtotal = new QProgressBar(this);
    Progresso->setValue(0);
    Progtotal->setRange(0, 1);
    Progtotal->setValue(0);
    rodape->addWidget(Progresso, 0, 0);
    rodape->addWidget(Progtotal, 1, 0);
    rodape->addWidget(CriaLegendaEstados(this), 0, 1, 2, 1);
    btngerar = new QPushButton(u"&Gerar Arquivos"_s, this);
    rodape->addWidget(btngerar, 0, 2, 2, 1);
    raiz->addLayout(rodape);

    m_saida->lblarqatu = lblarqatu;
    m_saida->lstArqs = lstArqs;
    m_saida->Progresso = Progresso;
    m_saida->Memo1 = Memo1;
    m_saida->RzPageControl1 = RzPageControl1;
    m_saida->icone = &TFrmLicitacao::IconeEstado;
    m_execucao->focaEntidade = [this] { editempresa->setFocus(); };
    m_execucao->iniciaTotal = [this](int partes) {
        Progtotal->setRange(0, qMax(1, partes));
        Progtotal->setValue(0);
    };
    m_execucao->avancaTotal = [this] { Progtotal->setValue(Progtotal->value() + 1); };

    Conecta(editempresa, &QLineEdit::editingFinished, this, [this] { editempresaExit(); });
    Conecta(btnconsultaPre, &QToolButton::clicked, this, [this] { btnconsultaPreClick(); });
    Conecta(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    Conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Conecta(btngerar, &QPushButton::clicked, this, [this] { btngerarClick(); });
}

TFrmLicitacao::~TFrmLicitacao()
{
    DesligaSinais(this);
}

bool TFrmLicitacao::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == editempresa) {
        const int direcao = DirecaoFoco(evento);
        if (direcao != 0) {
            direcao > 0 ? focusNextChild() : focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFrmLicitacao::editempresaExit()
{
    if (editempresa->text().trimmed().isEmpty()) {
        labelempresa->clear();
        EmpresaLicitacao.clear();
        return;
    }
    const EntidadeLicitacao e = ProcuraEntidadeLicitacao(editempresa->text());
    if (!e.empresa.isEmpty()) {
        labelempresa->setText(e.nome);
        EmpresaLicitacao = e.empresa;
        return;
    }
    labelempresa->clear();
    EmpresaLicitacao.clear();
    btnconsultaPreClick();
    editempresa->setFocus();
}

void TFrmLicitacao::btnconsultaPreClick()
{
    TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
    pesquisa.cdsLocEmpresa.close();
    pesquisa.cdsLocEmpresa.setCommandText(SqlEntidadesLicitacao());
    if (pesquisa.exec() == QDialog::Accepted && pesquisa.cdsLocEmpresa.isActive() && !pesquisa.cdsLocEmpresa.isEmpty()) {
        const QString codigo = pesquisa.cdsLocEmpresa.field(u"EMPRESA"_s).asString().trimmed();
        const QSignalBlocker bloqueio(editempresa);
        editempresa->setText(codigo);
        labelempresa->setText(pesquisa.cdsLocEmpresa.field(u"NOME"_s).asString().trimmed());
        EmpresaLicitacao = codigo;
    }
    if (editempresa->isEnabled())
        editempresa->setFocus();
}

void TFrmLicitacao::RzBitBtn3Click()
{
    if (editempresa->text().trimmed().isEmpty()) {
        DialogService::show({TituloAtencao(), u"Entidade não Informada!!!"_s, {}, Dlg::Warning, Dlg::Ok, 0});
        editempresa->setFocus();
        return;
    }
    TFrmSelecaoLicit selecao(this);
    selecao._empresa = EmpresaLicitacao;
    selecao.exec();
}

void TFrmLicitacao::BitBtn1Click()
{
    const TCadCli *c = DM && DM->CADCLI ? DM->CADCLI.get() : nullptr;
    RelatorioErros relatorio(Memo1->toPlainText().split(u'\n'), c ? c->FNome : QString(), c ? c->FCNPJ : QString(),
        c ? c->FEndereco : QString(), QString(), RelatorioErros::Modelo::Planejamento);
    relatorio.preview(this);
}

void TFrmLicitacao::btngerarClick()
{
    QList<int> marcadas;
    for (int i = 0; i < RzCheckList1->count(); ++i) {
        const QListWidgetItem *it = RzCheckList1->item(i);
        if (!it->isHidden() && (it->flags() & Qt::ItemIsEnabled) && (it->flags() & Qt::ItemIsUserCheckable)
            && it->checkState() == Qt::Checked)
            marcadas << i;
    }
    m_execucao->executa(editempresa->text(), marcadas);
    FocoDeVoltaAoForm(this, btngerar);
}

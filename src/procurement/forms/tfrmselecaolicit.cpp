#include "procurement/forms/tfrmselecaolicit.h"

#include "procurement/forms/abasselecao.h"
#include "procurement/forms/pinturaselecao.h"
#include "procurement/forms/tfrmtreskaxml.h"
#include "procurement/selection/copiasarmazenadas.h"

#include "acao/acaoguardada.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/frmprincipaltreska.h"
#include "shell/inifile.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/evdateedit.h"
#include "ui/evnumedit.h"
#include "ui/imprimelistadbgrid.h"
#include "ui/maskedit.h"
#include "ui/tdmfuncdbgrid.h"
#include "ui/teclafoco.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"
#include "ui/desligasinais.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using Tipo = TdmSelecaoLicit::Tipo;

namespace {

QString valorTexto(QWidget *w)
{
    if (auto *m = qobject_cast<MaskEdit *>(w))
        return m->Text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

bool marcado(QWidget *w)
{
    auto *c = qobject_cast<QCheckBox *>(w);
    return c && c->isChecked();
}

// Grid titles in white on the form's teal gradient.
const QString EstiloTitulos = u"QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgb(83, 166, 167), stop:1 rgb(64, 128, 128)); color: white; border: none; "
    "border-right: 1px solid rgb(64, 128, 128); padding: 2px 4px; }"_s;

double valorNumero(QWidget *w)
{
    auto *n = qobject_cast<TEvNumEdit *>(w);
    return n ? n->Value() : 0;
}

// Filter fields in a row of a tab's filter panel; more go on the next row.
constexpr int ColunasFiltro = 8;

} // namespace

TFrmSelecaoLicit::TFrmSelecaoLicit(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"FrmSelecaoLicit"_s);
    // The form's size, within the screen it opens on: a 1024x768 screen keeps the whole window.
    const QScreen *tela = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize livre = tela ? tela->availableGeometry().size() - QSize(8, 32) : QSize(1081, 469);

    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(u"Selecione os Cadastros que deseja enviar:"_s, this);
    titulo->setStyleSheet(u"background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #203040, stop:1 #506070);"
                          "color: white; font-weight: bold; padding: 4px;"_s);
    titulo->setFixedHeight(25);
    raiz->addWidget(titulo);
    PgSeleciona = new QTabWidget(this);
    PgSeleciona->setObjectName(u"PgSeleciona"_s);
    // Rounded tabs, the current caption in bold; compact, so that the eight fit the form's width.
    PgSeleciona->setStyleSheet(u"QTabBar::tab { padding: 4px 6px; border: 1px solid #a0a0a0; border-bottom: none; "
                                "border-top-left-radius: 5px; border-top-right-radius: 5px; background: #e8e8e8; } "
                                "QTabBar::tab:selected { font-weight: bold; background: #f8f8f8; }"_s);
    raiz->addWidget(PgSeleciona, 1);
    abas.resize(TdmSelecaoLicit::QuantidadeTipos);
    for (const AbaSelecao &def : AbasSelecao())
        montaAba(def);

    auto *barra = new QHBoxLayout;
    const std::pair<const char *, const char *> legenda[] = {{"", "Desmarcado"}, {"X", "Selecionado para Geração do XML"},
        {"S", "Já Gerado em Arquivo XML"}};
    for (const auto &[flag, texto] : legenda) {
        auto *imagem = new QLabel(this);
        imagem->setPixmap(IconeFlagSelecao(QString::fromLatin1(flag)).pixmap(16, 16));
        barra->addWidget(imagem);
        barra->addWidget(new QLabel(QString::fromUtf8(texto), this));
        barra->addSpacing(10);
    }
    barra->addStretch();
    auto *imprimir = new QPushButton(u"&Imprimir"_s, this);
    auto *fechar = new QPushButton(u"Fechar"_s, this);
    barra->addWidget(imprimir);
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    Conecta(imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    Conecta(fechar, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(PgSeleciona, &QTabWidget::currentChanged, this, [this] {
        if (m_mostrado)
            PgSelecionaPageChange();
    });

    // Only procurements when started from the purchasing module.
    const bool compras = TFrmPrincipalTreska::ModoComprasArgumentos(QCoreApplication::arguments());
    for (int t = 1; t < abas.size(); ++t)
        PgSeleciona->setTabVisible(t, !compras);
    for (const Tipo t : {TdmSelecaoLicit::Empenho, TdmSelecaoLicit::Ajuste, TdmSelecaoLicit::Licitacao,
             TdmSelecaoLicit::Aditivo, TdmSelecaoLicit::Exec, TdmSelecaoLicit::DocFiscal, TdmSelecaoLicit::Pag,
             TdmSelecaoLicit::RegObra})
        TdmFuncDBGrid::instancia()->addFuncDBGrid(this, aba(t).grade);
    // Narrower than 1081 the filters take more rows: the height grows so that the grid keeps room.
    resize(qMin(1081, livre.width()), qMin(qMax(469, minimumSizeHint().height() + 200), livre.height()));
}

TFrmSelecaoLicit::~TFrmSelecaoLicit()
{
    DesligaSinais(this);
    for (const Tipo t : {TdmSelecaoLicit::Empenho, TdmSelecaoLicit::Ajuste, TdmSelecaoLicit::Licitacao,
             TdmSelecaoLicit::Aditivo, TdmSelecaoLicit::Exec, TdmSelecaoLicit::DocFiscal, TdmSelecaoLicit::Pag,
             TdmSelecaoLicit::RegObra})
        TdmFuncDBGrid::instancia()->salvaFuncDBGrid(this, aba(t).grade);
}

void TFrmSelecaoLicit::montaAba(const AbaSelecao &def)
{
    Aba &a = abas[def.tipo];
    a.folha = new QWidget(PgSeleciona);
    a.folha->setObjectName(def.folha);
    auto *layout = new QVBoxLayout(a.folha);
    layout->addWidget(montaFiltros(def, a));
    montaGrades(def, a, layout);
    montaRodape(def, a, layout);
    montaMenu(def, a);
    PgSeleciona->addTab(a.folha, def.legenda);
}

// The tab's filter fields, in rows of ColunasFiltro columns, each with its caption above it.
QWidget *TFrmSelecaoLicit::montaFiltros(const AbaSelecao &def, Aba &a)
{
    auto *painelFiltro = new QWidget(a.folha);
    auto *grade = new QGridLayout(painelFiltro);
    grade->setContentsMargins(2, 2, 2, 2);
    int coluna = 0;
    int linha = 0;
    for (const CampoFiltro &c : def.filtros) {
        QWidget *w = campoFiltro(def, c, painelFiltro, grade, linha, coluna);
        w->setObjectName(c.nome);
        a.filtros << w;
        if (c.tipo != CampoFiltro::Modo && c.tipo != CampoFiltro::Marca) {
            // Long captions wrap: the filter rows must fit a 1024-pixel screen.
            auto *rotulo = new QLabel(c.rotulo, painelFiltro);
            rotulo->setWordWrap(true);
            rotulo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            grade->addWidget(rotulo, linha * 2, coluna);
            grade->addWidget(w, linha * 2 + 1, coluna++);
            w->installEventFilter(this);
        }
        if (coluna >= ColunasFiltro) {
            coluna = 0;
            ++linha;
        }
    }
    ligaFiltros(def);
    return painelFiltro;
}

// One filter field's widget; the mode list (with its search button) and a check box are placed
// here, the others by the caller under their caption.
QWidget *TFrmSelecaoLicit::campoFiltro(
    const AbaSelecao &def, const CampoFiltro &c, QWidget *painelFiltro, QGridLayout *grade, int &linha, int &coluna)
{
    QWidget *w = nullptr;
    switch (c.tipo) {
    case CampoFiltro::Modo: {
        auto *cb = new QComboBox(painelFiltro);
        cb->addItems({u"NÃO ENVIADOS"_s, u"ENVIADOS"_s, u"TODOS"_s});
        Conecta(cb, &QComboBox::currentIndexChanged, this, [this, t = def.tipo] { Pesquisa(t, false); });
        w = cb;
        auto *pesquisar = new QPushButton(u"&Pesquisar"_s, painelFiltro);
        Conecta(pesquisar, &QPushButton::clicked, this, [this, t = def.tipo] { Pesquisa(t); });
        grade->addWidget(w, linha * 2 + 1, coluna++);
        grade->addWidget(pesquisar, linha * 2 + 1, coluna++);
        break;
    }
    case CampoFiltro::Marca: {
        auto *ck = new QCheckBox(c.rotulo, painelFiltro);
        if (def.tipo == TdmSelecaoLicit::Licitacao || def.tipo == TdmSelecaoLicit::DocFiscal)
            Conecta(ck, &QCheckBox::toggled, this, [this, t = def.tipo] { Pesquisa(t, false); });
        w = ck;
        // A long caption takes a row of its own instead of widening a column.
        if (c.rotulo.size() > 30) {
            if (coluna > 0) {
                coluna = 0;
                ++linha;
            }
            grade->addWidget(w, linha * 2 + 1, 0, 1, ColunasFiltro);
            coluna = ColunasFiltro;
        } else {
            grade->addWidget(w, linha * 2 + 1, coluna++);
        }
        break;
    }
    case CampoFiltro::Lista: {
        auto *cb = new QComboBox(painelFiltro);
        cb->addItems(c.extra.split(u'|'));
        cb->setCurrentIndex(c.extra.startsWith(u'|') ? 0 : cb->count() - 1);
        w = cb;
        break;
    }
    case CampoFiltro::Mascara: w = new MaskEdit(c.extra, painelFiltro); break;
    case CampoFiltro::Data:
        w = new TEvDateEdit(painelFiltro);
        w->setMinimumWidth(85); // the whole date stays readable in a crowded row
        break;
    case CampoFiltro::Valor: w = new TEvNumEdit(painelFiltro); break;
    case CampoFiltro::Texto: w = new QLineEdit(painelFiltro); break;
    }
    return w;
}

// What a filter field does beyond searching: the lists that mask a number field, the digits-only
// and upper-case fields.
void TFrmSelecaoLicit::ligaFiltros(const AbaSelecao &def)
{
    if (def.tipo == TdmSelecaoLicit::Licitacao)
        Conecta(qobject_cast<QLineEdit *>(filtro(def.tipo, u"edtlicitacao"_s)), &QLineEdit::editingFinished, this,
            [this] { edtlicitacaoExit(); });
    // An instrument list gives its number field the contract mask, or frees it.
    const std::pair<const char *, const char *> pares[] = {
        {"cbInstrumento", "EdtInstrum"}, {"ComboBox1", "MaskEdit4"}, {"EdtInstrExec", "EdtNumInstrExec"}};
    for (const auto &[lista, numero] : pares) {
        auto *cb = qobject_cast<QComboBox *>(filtro(def.tipo, QString::fromLatin1(lista)));
        auto *me = qobject_cast<MaskEdit *>(filtro(def.tipo, QString::fromLatin1(numero)));
        if (cb && me)
            Conecta(cb, &QComboBox::currentIndexChanged, this,
                [cb, me] { me->setEditMask(cb->currentIndex() == 1 ? u"9999/99"_s : QString()); });
    }
    if (auto *medicao = qobject_cast<QLineEdit *>(filtro(def.tipo, u"EdtMedicaoExec"_s)))
        medicao->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), medicao));
    if (auto *fornec = qobject_cast<QLineEdit *>(filtro(def.tipo, u"EdtFornec"_s)))
        Conecta(fornec, &QLineEdit::textEdited, fornec, [fornec](const QString &t) {
            const int pos = fornec->cursorPosition();
            fornec->setText(t.toUpper());
            fornec->setCursorPosition(pos);
        });
}

// The tab's list, and beside it the commitments or liquidations that go with its record.
void TFrmSelecaoLicit::montaGrades(const AbaSelecao &def, Aba &a, QVBoxLayout *layout)
{
    auto *meio = new QHBoxLayout;
    a.grade = new TDBGrid(a.folha);
    a.grade->setObjectName(def.grade);
    a.grade->setColumns(def.colunas);
    a.grade->setItemDelegate(new PinturaSelecao(def.colunas.first().field, def.corPor,
        def.tipo == TdmSelecaoLicit::Licitacao, a.grade));
    a.grade->horizontalHeader()->setStyleSheet(EstiloTitulos);
    // Long titles on two lines: a tab of few columns shows them all without scrolling sideways.
    a.grade->setTitulosEmDuasLinhas(true);
    if (def.tipo == TdmSelecaoLicit::Licitacao)
        a.grade->viewport()->installEventFilter(this);
    meio->addWidget(a.grade, 3);
    montaLateral(def, a, meio);
    layout->addLayout(meio, 1);
}

void TFrmSelecaoLicit::montaLateral(const AbaSelecao &def, Aba &a, QHBoxLayout *meio)
{
    const char *lateral = def.tipo == TdmSelecaoLicit::Ajuste ? "   EMPENHOS  ENVIADOS JUNTO COM O CONTRATO"
        : def.tipo == TdmSelecaoLicit::Aditivo             ? "   EMPENHOS  ENVIADOS JUNTO COM O TERMO"
        : def.tipo == TdmSelecaoLicit::Exec                ? "   LIQUIDAÇÕES DA EXECUÇÃO"
                                                           : nullptr;
    if (!lateral)
        return;
    a.lateral = new QWidget(a.folha);
    // Up to its columns' width, narrower on a small screen (its grid then scrolls).
    a.lateral->setMinimumWidth(280);
    a.lateral->setMaximumWidth(436);
    auto *l = new QVBoxLayout(a.lateral);
    l->setContentsMargins(0, 0, 0, 0);
    a.tituloLateral = new QLabel(a.lateral);
    a.tituloLateral->setStyleSheet(u"background: #405060; color: white; font-weight: bold;"_s);
    // In a wider font the title takes a second line rather than losing its end.
    a.tituloLateral->setWordWrap(true);
    poeTituloLateral(a.tituloLateral, QString::fromUtf8(lateral));
    l->addWidget(a.tituloLateral);
    a.gradeLateral = new TDBGrid(a.lateral);
    a.gradeLateral->horizontalHeader()->setStyleSheet(EstiloTitulos);
    a.gradeLateral->setTitulosEmDuasLinhas(true);
    if (def.tipo == TdmSelecaoLicit::Exec)
        a.gradeLateral->setColumns({{u"NEMPG"_s, u"Empenho"_s, 80}, {u"NUMSUB"_s, u"Liquidação"_s, 70},
            {u"DATAE"_s, u"Data Liquidação"_s, 90}, {u"VENCI"_s, u"Venci. Liquidação"_s, 90},
            {u"VADEM"_s, u"Valor Liquidação"_s, 100}});
    else
        a.gradeLateral->setColumns({{u"NEMPG"_s, u"Empenho"_s, 80}, {u"ANOEMP"_s, u"Ano Empenho"_s, 80},
            {u"CREDOR"_s, u"Credor"_s, 160}, {u"VADEM"_s, u"Valor Empenho"_s, 100}});
    l->addWidget(a.gradeLateral);
    meio->addWidget(a.lateral, 2);
    if (def.tipo == TdmSelecaoLicit::Ajuste)
        a.lateral->hide();
}

void TFrmSelecaoLicit::poeTituloLateral(QLabel *titulo, const QString &texto)
{
    qsizetype brancos = 0;
    while (brancos < texto.size() && texto.at(brancos) == u' ')
        ++brancos;
    titulo->ensurePolished();
    titulo->setIndent(titulo->fontMetrics().horizontalAdvance(texto.left(brancos)));
    titulo->setText(texto.mid(brancos));
}

// The record count and the send-deadline warning below the list.
void TFrmSelecaoLicit::montaRodape(const AbaSelecao &def, Aba &a, QVBoxLayout *layout)
{
    auto *status = new QHBoxLayout;
    a.painel1 = new QLabel(a.folha);
    a.painel1->setObjectName(u"stspn"_s + def.paineis + u'1');
    a.painel1->setFixedWidth(189);
    a.painel2 = new QLabel(a.folha);
    a.painel2->setObjectName(u"stspn"_s + def.paineis + u'2');
    a.painel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a.painel2->setStyleSheet(u"color: red;"_s);
    a.painel2->setMinimumWidth(0);
    a.painel2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(a.painel1);
    status->addWidget(a.painel2, 1);
    layout->addLayout(status);

}

// The list's pop-up menu and what its clicks do.
void TFrmSelecaoLicit::montaMenu(const AbaSelecao &def, Aba &a)
{
    a.menu = new QMenu(a.grade);
    a.menu->setObjectName(def.menu);
    a.menu->addAction(u"Desbloquear Envio"_s, this, Guardada([this, t = def.tipo] { Desbloquear(t); }));
    a.menu->addAction(u"Marcar com Enviada"_s, this, Guardada([this, t = def.tipo] { MarcarEnviada(t); }));
    a.visualizar = a.menu->addAction(u"Visualizar XMLs Gerados"_s, this, Guardada([this, t = def.tipo] { VisualizarXMLs(t); }));
    a.menu->addSeparator();
    a.grade->setPopupMenu(a.menu);

    Conecta(a.grade, &QAbstractItemView::clicked, this, [this, t = def.tipo](const QModelIndex &i) {
        CellClick(t, aba(t).grade->dataModel()->column(i.column()).field);
    });
    Conecta(a.grade, &TDBGrid::titleClick, this, [this, t = def.tipo](int s) { TitleClick(t, s); });
    Conecta(a.grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this, t = def.tipo] { moveuLinha(t); });
}

QWidget *TFrmSelecaoLicit::filtro(Tipo tipo, const QString &nome) const
{
    for (QWidget *w : abas[tipo].filtros)
        if (w->objectName() == nome)
            return w;
    return nullptr;
}

void TFrmSelecaoLicit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_mostrado)
        ExecutaGuardada([this] { FormShow(); });
}

void TFrmSelecaoLicit::FormShow()
{
    const bool copias = PodeVerCopiasArmazenadas(DM->Conexao);
    for (Aba &a : abas)
        a.visualizar->setVisible(copias);
    m_formato = std::make_unique<FormatSettingsGuard>(u',', u'.');
    _dmSelecaoLicit = std::make_unique<TdmSelecaoLicit>();
    _dmSelecaoLicit->_empresa = _empresa;
    DM->CaptionForm(this);
    for (int t = 0; t < TdmSelecaoLicit::QuantidadeTipos; ++t) {
        aba(Tipo(t)).grade->setDataSet(&_dmSelecaoLicit->listagem(Tipo(t)));
        _dmSelecaoLicit->contador(Tipo(t)) = 0;
    }
    aba(TdmSelecaoLicit::Ajuste).gradeLateral->setDataSet(&_dmSelecaoLicit->CdsAjusteEmp);
    aba(TdmSelecaoLicit::Aditivo).gradeLateral->setDataSet(&_dmSelecaoLicit->CdsTermoEmp);
    aba(TdmSelecaoLicit::Exec).gradeLateral->setDataSet(&_dmSelecaoLicit->CdsExecLiq);
    // The deadline pages are settings; without any the link is not offered.
    QStringList enderecos;
    for (int i = 1; i <= 4; ++i) {
        const QString e = IniFile::read(ArquivoTreskaIni(), u"PATH"_s, u"PREVISAO_ENVIO_URL%1"_s.arg(i)).trimmed();
        if (!e.isEmpty())
            enderecos << e;
    }
    for (Aba &a : abas) {
        if (enderecos.isEmpty())
            break;
        auto *link = new QLabel(u"<a href=\"#\">Informações sobre cálculo “Dt. Previsão de Envio Até”</a>"_s, a.folha);
        link->setStyleSheet(u"color: navy; font-weight: bold;"_s);
        Conecta(link, &QLabel::linkActivated, this, [this] { Label70Click(); });
        qobject_cast<QVBoxLayout *>(a.folha->layout())->insertWidget(1, link);
        if (!Label70)
            Label70 = link;
    }
    m_mostrado = true;
    PgSeleciona->setCurrentIndex(0);
    PgSelecionaPageChange();
}

void TFrmSelecaoLicit::done(int resultado)
{
    _dmSelecaoLicit.reset();
    for (Aba &a : abas) {
        a.grade->setDataSet(nullptr);
        if (a.gradeLateral)
            a.gradeLateral->setDataSet(nullptr);
    }
    m_formato.reset();
    m_mostrado = false;
    QDialog::done(resultado);
}

void TFrmSelecaoLicit::PgSelecionaPageChange()
{
    const Tipo tipo = Tipo(PgSeleciona->currentIndex());
    if (tipo < 0 || !_dmSelecaoLicit || _dmSelecaoLicit->listagem(tipo).isActive())
        return;
    {
        WaitBox espera(u"Aguarde..."_s, this);
        _dmSelecaoLicit->inicializa(tipo);
    }
    aba(tipo).grade->refresh();
    moveuLinha(tipo);
    AtualizaStsBar(tipo);
}

void TFrmSelecaoLicit::Pesquisa(Tipo tipo, bool espera)
{
    if (!_dmSelecaoLicit)
        return;
    std::unique_ptr<WaitBox> caixa;
    if (espera)
        caixa = std::make_unique<WaitBox>(u"Aguarde..."_s, this);
    const QList<QWidget *> &f = aba(tipo).filtros;
    const auto t = [&](int i) { return valorTexto(f[i]); };
    TdmSelecaoLicit &dm = *_dmSelecaoLicit;
    switch (tipo) {
    case TdmSelecaoLicit::Licitacao:
        dm.Pesquisa_licitacao(marcado(f[0]), marcado(f[1]), marcado(f[2]), t(3), t(4), t(5), t(6), t(7), t(8), t(9),
            t(10), t(11), t(12), t(13), t(14), t(15), t(16), t(17), t(18), valorNumero(f[19]), valorNumero(f[20]),
            valorNumero(f[21]), valorNumero(f[22]), t(23), t(24), t(25));
        break;
    case TdmSelecaoLicit::Ajuste: dm.Pesquisa_ajuste(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9)); break;
    case TdmSelecaoLicit::Aditivo: dm.Pesquisa_aditivo(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9)); break;
    case TdmSelecaoLicit::Empenho: dm.Pesquisa_empenho(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8)); break;
    case TdmSelecaoLicit::RegObra: dm.Pesquisa_obra(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9)); break;
    case TdmSelecaoLicit::Exec:
        dm.Pesquisa_exec(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12));
        break;
    case TdmSelecaoLicit::DocFiscal:
        dm.Pesquisa_doc(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12), t(13),
            marcado(f[14]));
        break;
    case TdmSelecaoLicit::Pag:
        dm.Pesquisa_pag(t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12));
        break;
    case TdmSelecaoLicit::QuantidadeTipos: break;
    }
    aba(tipo).grade->refresh();
    moveuLinha(tipo);
    if (espera || tipo == TdmSelecaoLicit::Licitacao)
        AtualizaStsBar(tipo);
}

void TFrmSelecaoLicit::AtualizaStsBar(Tipo tipo)
{
    Aba &a = aba(tipo);
    const ClientDataSet &c = _dmSelecaoLicit->listagem(tipo);
    if (!c.isActive() || c.isEmpty()) {
        a.painel1->setText(u" Registro 0 de 0"_s);
        return;
    }
    a.painel1->setText(u" Registro %1 de %2"_s.arg(c.recNo()).arg(c.recordCount()));
    a.painel2->setText(u" Registros selecionados: %1. Número máximo de registros que podem ser selecionados: 50      "_s
                           .arg(_dmSelecaoLicit->contador(tipo)));
}

void TFrmSelecaoLicit::TitleClick(Tipo tipo, int secao)
{
    QCoreApplication::processEvents();
    ClientDataSet &c = _dmSelecaoLicit->listagem(tipo);
    const QString campo = aba(tipo).grade->dataModel()->column(secao).field;
    if (!c.isActive() || !c.hasField(campo))
        return;
    for (const db::FieldDef &f : c.fieldDefs())
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0 && (f.calculated || f.type == db::FieldType::Blob
                                                                   || f.type == db::FieldType::Memo))
            return;
    c.setIndexFieldNames(campo);
    c.first();
    aba(tipo).grade->refresh();
}

void TFrmSelecaoLicit::Imprimir()
{
    const Tipo tipo = Tipo(PgSeleciona->currentIndex());
    TDBGrid *grade = aba(tipo).grade;
    // The owner's caption heads the list and names its preview and PDF after the tab.
    QWidget dono;
    dono.setWindowTitle(u"Seleção de Cadastros para envio - "_s + QString(PgSeleciona->tabText(int(tipo))).remove(QLatin1Char('&')));
    ImprimeListaDBGrid(grade->dataModel(), grade, &dono, QString(), 8, u"FrmSelecaoLicit"_s + grade->objectName(),
        false, true);
}

void TFrmSelecaoLicit::Label70Click()
{
    for (int i = 1; i <= 4; ++i) {
        const QString e = IniFile::read(ArquivoTreskaIni(), u"PATH"_s, u"PREVISAO_ENVIO_URL%1"_s.arg(i)).trimmed();
        if (!e.isEmpty())
            QDesktopServices::openUrl(QUrl(e));
    }
}

void TFrmSelecaoLicit::edtlicitacaoExit()
{
    auto *campo = qobject_cast<MaskEdit *>(filtro(TdmSelecaoLicit::Licitacao, u"edtlicitacao"_s));
    const QString texto = campo->Text();
    if (texto.trimmed() == u"/"_s)
        return;
    const QString digitos = SoNumeros(texto.left(6));
    if (digitos.isEmpty())
        return;
    QString ano = texto.mid(7, 2).trimmed();
    if (ano.isEmpty()) {
        if (!DM->CdsCliente.isActive())
            DM->CdsCliente.open();
        ano = DM->CdsCliente.field(u"MEXER"_s).asString().mid(2, 2);
    }
    // QChar fill: a char16_t would pick the floating-point overload of arg().
    campo->setValue(u"%1/%2"_s.arg(digitos.toInt(), 6, 10, QChar(u'0')).arg(ano.toInt(), 2, 10, QChar(u'0')));
    repaint();
}

void TFrmSelecaoLicit::RodaLicitacao(bool abaixo)
{
    Aba &a = aba(TdmSelecaoLicit::Licitacao);
    const ClientDataSet *c = _dmSelecaoLicit ? &_dmSelecaoLicit->CdsLic : nullptr;
    if (!c || !c->isActive() || c->isEmpty()) {
        a.painel1->setText(u" Registro 0 de 0"_s);
        return;
    }
    const int destino = c->recNo() + (abaixo ? 1 : -1);
    if (destino < 1 || destino > c->recordCount())
        return;
    // The pane shows where the wheel lands before the list moves there, one record per step.
    a.painel1->setText(u" Registro %1 de %2"_s.arg(destino).arg(c->recordCount()));
    a.grade->setCurrentRow(destino - 1);
    a.grade->scrollTo(a.grade->currentIndex());
}

bool TFrmSelecaoLicit::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Wheel && objeto == aba(TdmSelecaoLicit::Licitacao).grade->viewport()) {
        const int passo = static_cast<QWheelEvent *>(evento)->angleDelta().y();
        if (passo != 0)
            ExecutaGuardada([this, passo] { RodaLicitacao(passo < 0); });
        return true;
    }
    auto *w = qobject_cast<QWidget *>(objeto);
    const int direcao = DirecaoFoco(evento);
    if (w && direcao != 0) {
        const bool lista = qobject_cast<QComboBox *>(w) != nullptr;
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const QString nome = w->objectName();
        if (nome == u"edtMedicao"_s || nome == u"edtNroDoc"_s)
            return false;
        if (lista && tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        w->nextInFocusChain();
        if (direcao > 0)
            focusNextChild();
        else
            focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

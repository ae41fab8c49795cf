/*
 * Implements one search dialog that three look-ups share, each supplying a Definicao with its SQL
 * pieces, labels and columns. FormShow lists everything, and btnlocClick narrows the list by code
 * or description; both go through abre, which joins the pieces, loads m_dados and binds the grid.
 * The caller reads the current row of m_dados after the dialog closes.
 */
#include "planning/forms/tfrmpesqplanejamento.h"

#include "db/error.h"
#include "acao/acaoguardada.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The select must end inside a WHERE clause, because btnlocClick appends a condition starting with
// " AND". EXISTS keeps the list to programs that are in PPA_PROGRAMA.
const PesquisaPlanejamento::Definicao Programas {
    "Pesquisa de Programas", "Programa",
    "SELECT DISTINCT T.PROGRAMA, T.NOME FROM TABPROGRAMA T WHERE EXISTS (SELECT 1 FROM PPA_PROGRAMA P WHERE "
    "P.PROGRAMA = T.PROGRAMA)",
    "T.PROGRAMA", "T.NOME", " ORDER BY T.PROGRAMA", true,
    { { QStringLiteral("PROGRAMA"), QStringLiteral("Programa") }, { QStringLiteral("NOME"), QStringLiteral("Descrição") } }
};

// Same shape as Programas, limited to the actions present in PPA_ACOES.
const PesquisaPlanejamento::Definicao Acoes {
    "Pesquisa de Ações", "Projativ",
    "SELECT DISTINCT T.PROJATIV, T.NOME FROM TABPROJATIV T WHERE EXISTS (SELECT 1 FROM PPA_ACOES A WHERE "
    "A.PROJATIV = T.PROJATIV)",
    "T.PROJATIV", "T.NOME", " ORDER BY T.PROJATIV", true,
    { { QStringLiteral("PROJATIV"), QStringLiteral("Projativ") }, { QStringLiteral("NOME"), QStringLiteral("Descrição") } }
};

// "WHERE 1 = 1" is there only to give the appended " AND" something to follow. The code search
// compares the program, not CODMETA, so one code can list several indicators. CODMETA must stay in
// the select, since it is the key the marking form reads.
const PesquisaPlanejamento::Definicao Metas {
    "Pesquisa de Indicadores", "Programa",
    "SELECT M.CODMETA, M.CODTCE AS CODTRESKA, P.PROGRAMA, M.DESCRICAO, M.UNIDADE FROM PPA_METAS M JOIN "
    "PPA_PROGRAMA P ON P.CODPROG = M.CODPROG WHERE 1 = 1",
    "P.PROGRAMA", "M.DESCRICAO", " ORDER BY P.PROGRAMA", true,
    { { QStringLiteral("CODMETA"), QStringLiteral("Código") }, { QStringLiteral("CODTRESKA"), QStringLiteral("Cód. Treska") },
        { QStringLiteral("PROGRAMA"), QStringLiteral("Programa") }, { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição") },
        { QStringLiteral("UNIDADE"), QStringLiteral("Unidade") } }
};

} // namespace

// Builds the window only; the first load waits for FormShow. The definition is kept by reference,
// so it must outlive the dialog, as the namespace constants above do.
PesquisaPlanejamento::PesquisaPlanejamento(QWidget *owner, const Definicao &definicao)
    : LookupDialog(owner)
    , m_definicao(definicao)
    , m_dados(&DM->Conexao)
{
    setWindowTitle(QString::fromUtf8(definicao.titulo));
    resize(720, 460);
    auto *corpo = new QWidget(this);
    auto *l = new QVBoxLayout(corpo);
    l->setContentsMargins(0, 0, 0, 0);
    faixa = new QLabel(QString::fromUtf8(definicao.titulo), corpo);
    faixa->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    l->addWidget(faixa);
    auto *busca = new QHBoxLayout;
    rbCodigo = new QRadioButton(QString::fromUtf8(definicao.primeiro), corpo);
    rbDescricao = new QRadioButton(QStringLiteral("Descrição"), corpo);
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(rbCodigo);
    grupo->addButton(rbDescricao);
    rbCodigo->setChecked(true);
    EdtCampo = new QLineEdit(corpo);
    // textEdited fires for typing but not for setText, so this does not call itself. setText moves
    // the cursor to the end, hence the saved position: a letter typed in the middle of a word
    // leaves the cursor right after it.
    Conecta(EdtCampo, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int p = EdtCampo->cursorPosition();
        EdtCampo->setText(t.toUpper());
        EdtCampo->setCursorPosition(p);
    });
    btnloc = new QPushButton(QStringLiteral("&Localizar"), corpo);
    // Stops QDialog from treating this as an automatic default button for Enter; Enter in the
    // search box is handled by eventFilter.
    btnloc->setAutoDefault(false);
    busca->addWidget(rbCodigo);
    busca->addWidget(rbDescricao);
    busca->addWidget(EdtCampo, 1);
    busca->addWidget(btnloc);
    l->addLayout(busca);
    grid = new TDBGrid(corpo);
    l->addWidget(grid, 1);
    montaJanela(corpo, QStringLiteral("&Confirmar"), QStringLiteral("Cancela&r"));

    QVector<GridColumn> colunas;
    // The text columns NOME and DESCRICAO get a width of 380, the others 90.
    for (const auto &[campo, titulo] : definicao.colunas)
        colunas.append({ campo, titulo, campo == QLatin1String("NOME") || campo == QLatin1String("DESCRICAO") ? 380 : 90 });
    grid->setColumns(colunas);

    Conecta(btnloc, &QPushButton::clicked, this, &PesquisaPlanejamento::btnlocClick);
    Conecta(grid, &TDBGrid::rowActivated, this, [this] { BtnOkClick(); });
    if (definicao.enterPesquisa)
        EdtCampo->installEventFilter(this);
}

// Returning true consumes Enter, so it searches and moves to the grid instead of reaching the
// dialog, where it could press a default button.
bool PesquisaPlanejamento::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EdtCampo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            ExecutaGuardada([this] { btnlocClick(); });
            grid->setFocus();
            return true;
        }
    }
    return LookupDialog::eventFilter(objeto, evento);
}

// The condition goes between the select and the ORDER BY, so it must be empty or begin with a
// space; its named parameters come in parametros.
void PesquisaPlanejamento::abre(const QString &condicao, const QVariantMap &parametros)
{
    CarregaGuardado(
        m_dados,
        [&] {
            // The same data set serves every search, so the previous result is closed before the
            // new load.
            m_dados.close();
            m_dados.load(DM->Conexao, QString::fromUtf8(m_definicao.selecao) + condicao + QLatin1String(m_definicao.ordem),
                parametros);
        },
        {});
    grid->setDataSet(&m_dados);
    grid->cresceJanelaParaColunas();
}

void PesquisaPlanejamento::FormShow()
{
    abre({}, {});
    EdtCampo->setFocus();
}

// Blank text, spaces included, brings back the full list. With the code button checked in the
// program look-up, typing 0012 adds " AND T.PROGRAMA = :TEXTO" and must match the whole code; by
// description, CONTAINING finds the text anywhere in the name.
void PesquisaPlanejamento::btnlocClick()
{
    const QString texto = EdtCampo->text();
    if (texto.trimmed().isEmpty()) {
        abre({}, {});
        return;
    }
    // The typed text is a bound value, never part of the statement.
    if (rbCodigo->isChecked())
        abre(QStringLiteral(" AND %1 = :TEXTO").arg(QLatin1String(m_definicao.campoCodigo)), { { QStringLiteral("TEXTO"), texto } });
    else
        abre(QStringLiteral(" AND %1 CONTAINING :TEXTO").arg(QLatin1String(m_definicao.campoDescricao)),
            { { QStringLiteral("TEXTO"), texto } });
}

// Replaces only the window title set by the base constructor; the band inside still reads
// "Pesquisa de Programas".
TFrmPesqPrograma::TFrmPesqPrograma(QWidget *owner) : PesquisaPlanejamento(owner, Programas)
{
    setWindowTitle(QStringLiteral("Programas"));
}

TFrmPesqProjativ::TFrmPesqProjativ(QWidget *owner) : PesquisaPlanejamento(owner, Acoes)
{
    setWindowTitle(QStringLiteral("Ações"));
}

TFrmPesMetas::TFrmPesMetas(QWidget *owner) : PesquisaPlanejamento(owner, Metas)
{
    setWindowTitle(QStringLiteral("Indicadores"));
}

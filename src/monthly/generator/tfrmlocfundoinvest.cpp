/*
 * Searches the investment funds in TABFUNDOINVEST and lets the user confirm one. Showing the
 * dialog opens CdsLista with its current command, at first the whole table by name;
 * BtnProcuraClick then rebuilds that command from the filled boxes. The entity box is checked
 * against TABEMPRESA when editing ends, and an unknown code opens the entity search. After the
 * dialog is accepted, the caller reads the choice through CODFI, which looks at the current record
 * of CdsLista.
 */
#include "monthly/generator/tfrmlocfundoinvest.h"

#include "db/query.h"
#include "acao/acaoguardada.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/frmpesquisaempresa.h"
#include "ui/teclafoco.h"
#include "ui/desligasinais.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmLocFundoInvest::TFrmLocFundoInvest(QWidget *parent)
    : QDialog(parent)
    , CdsLista(DM ? &DM->Conexao : nullptr)
{
    CdsLista.setCommandText(QStringLiteral("select * from TABFUNDOINVEST order by nomefundo"));
    auto *raiz = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("   PESQUISA DE FUNDOS DE INVESTIMENTOS"), this);
    titulo->setStyleSheet(
        QStringLiteral("font-weight: bold; color: white; background: rgb(64,128,128); padding: 4px;"));
    raiz->addWidget(titulo);
    auto *filtro = new QGridLayout;
    EdCNPJ = new QLineEdit(this);
    EdNomeFundo = new QLineEdit(this);
    EdEmpresa = new QLineEdit(this);
    btnEntidade = new QPushButton(QStringLiteral("..."), this);
    btnEntidade->setToolTip(QStringLiteral("Consulta Tabela de Entidades"));
    BtnProcura = new QPushButton(QStringLiteral("&Pesquisar"), this);
    filtro->addWidget(new QLabel(QStringLiteral("CNPJ/SELIC/IMÓVEL"), this), 0, 0);
    filtro->addWidget(EdCNPJ, 1, 0);
    filtro->addWidget(new QLabel(QStringLiteral("Nome do Fundo"), this), 0, 1);
    filtro->addWidget(EdNomeFundo, 1, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Entidade"), this), 0, 2);
    filtro->addWidget(EdEmpresa, 1, 2);
    filtro->addWidget(btnEntidade, 1, 3);
    filtro->addWidget(BtnProcura, 1, 4);
    raiz->addLayout(filtro);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setDataSet(&CdsLista);
    DBGrid1->setColumns({ { QStringLiteral("CODFI"), QStringLiteral("ID"), 45 },
        { QStringLiteral("COD_TCE"), QStringLiteral("Cód.Treska"), 81 },
        { QStringLiteral("EMPRESA"), QStringLiteral("Ent."), 29 },
        { QStringLiteral("CNPJ"), QStringLiteral("CNPJ/SELIC/IMÓVEL"), 120 },
        { QStringLiteral("NOMEFUNDO"), QStringLiteral("Nome Fundo"), 304 } });
    raiz->addWidget(DBGrid1, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), this);
    BtnCancel = ComoCancelar(new QPushButton(QStringLiteral("Cancela&r"), this));
    rodape->addWidget(BtnOk);
    rodape->addWidget(BtnCancel);
    raiz->addLayout(rodape);
    // Sends the boxes' events through eventFilter, which handles the keys that move the focus.
    for (QLineEdit *e : { EdCNPJ, EdNomeFundo, EdEmpresa })
        e->installEventFilter(this);

    Conecta(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Conecta(BtnProcura, &QPushButton::clicked, this, [this] { BtnProcuraClick(); });
    Conecta(btnEntidade, &QPushButton::clicked, this, [this] { btnEntidadeClick(); });
    Conecta(EdEmpresa, &QLineEdit::editingFinished, this, [this] { EdEmpresaExit(); });
    // Goes through the button's click, so a double click and the confirm button share one path.
    Conecta(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { BtnOk->click(); });

    // Held in a member so the entity search can be replaced without touching btnEntidadeClick.
    // Cancelling, or accepting with an empty list, gives no value, which is distinct from any
    // entity code.
    pesquisaEmpresa = [this]() -> std::optional<int> {
        TFrmPesquisaEmpresa pesquisa(this, DM->Conexao);
        if (pesquisa.exec() != QDialog::Accepted || pesquisa.cdsLocEmpresa.isEmpty())
            return std::nullopt;
        return pesquisa.cdsLocEmpresa.field(QStringLiteral("EMPRESA")).asInt();
    };
    resize(640, 420);
}

TFrmLocFundoInvest::~TFrmLocFundoInvest()
{
    DesligaSinais(this);
}

// Gives an invalid QVariant when the list is closed or empty, so callers must test for that even
// after the dialog was accepted.
QVariant TFrmLocFundoInvest::CODFI() const
{
    if (!CdsLista.isActive() || CdsLista.isEmpty())
        return {};
    return CdsLista.value(QStringLiteral("CODFI"));
}

void TFrmLocFundoInvest::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Window-system show events, such as a restore from minimised, don't reload the list.
    if (!event->spontaneous())
        ExecutaGuardada([this] { FormShow(); });
}

void TFrmLocFundoInvest::FormShow()
{
    if (DM)
        DM->CaptionForm(this);
    CdsLista.close();
    CdsLista.open();
    DBGrid1->refresh();
}

// Conditions and values are gathered side by side, then the command is set, the parameters bound
// and the list opened. Name "ABC" with entity 5 gives "where NOMEFUNDO LIKE :NOME and EMPRESA =
// :EMPRESA", bound to %ABC% and 5. With no box filled there is no where clause and the whole table
// is listed.
void TFrmLocFundoInvest::BtnProcuraClick()
{
    QStringList condicoes;
    CdsLista.close();
    CdsLista.setCommandText(QString());
    QVariantMap valores;
    const QString cnpj = EdCNPJ->text();
    // A box that holds just the empty mask counts as not filled; otherwise the mask itself would
    // be searched for.
    if (!cnpj.trimmed().isEmpty() && cnpj.trimmed() != MascaraVazia) {
        condicoes << QStringLiteral("CNPJ = :CNPJ");
        valores.insert(QStringLiteral("CNPJ"), cnpj);
    }
    if (!EdNomeFundo->text().trimmed().isEmpty()) {
        condicoes << QStringLiteral("NOMEFUNDO LIKE :NOME");
        valores.insert(QStringLiteral("NOME"), QLatin1Char('%') + EdNomeFundo->text() + QLatin1Char('%'));
    }
    if (!EdEmpresa->text().trimmed().isEmpty()) {
        condicoes << QStringLiteral("EMPRESA = :EMPRESA");
        bool ok = false;
        const qint64 empresa = EdEmpresa->text().trimmed().toLongLong(&ok);
        // A code that is no number matches no entity.
        valores.insert(QStringLiteral("EMPRESA"), ok ? QVariant(empresa) : QVariant(qint64(-1)));
    }
    CdsLista.setCommandText(QStringLiteral("select * from TABFUNDOINVEST")
        + (condicoes.isEmpty() ? QString()
                               : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and ")))
        + QStringLiteral(" order by NOMEFUNDO"));
    // Parameters can be set only once the command text that names them is in place.
    for (auto it = valores.begin(); it != valores.end(); ++it)
        CdsLista.setParam(it.key(), it.value());
    CdsLista.open();
    DBGrid1->refresh();
}

void TFrmLocFundoInvest::btnEntidadeClick()
{
    if (pesquisaEmpresa) {
        // Without a choice the typed code stays as it was. Either way the focus returns to the
        // box, if it is enabled.
        if (const auto empresa = pesquisaEmpresa())
            EdEmpresa->setText(QString::number(*empresa));
    }
    if (EdEmpresa->isEnabled())
        EdEmpresa->setFocus();
}

// An empty box is accepted, since the entity is an optional condition. A code such as "12a" fails
// the conversion and goes straight to the entity search without a query; "12" is looked up first.
void TFrmLocFundoInvest::EdEmpresaExit()
{
    const QString codigo = EdEmpresa->text().trimmed();
    if (codigo.isEmpty() || FocoNoCancelar())
        return;
    bool ok = false;
    const qint64 empresa = codigo.toLongLong(&ok);
    bool existe = false;
    if (ok) {
        // QrAtualiza belongs to DM and isn't private to this dialog, so it is closed before its
        // command changes and closed again once the answer is known.
        SqlDataSet &q = DM->QrAtualiza;
        q.close();
        q.setCommandText(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        q.bind(QStringLiteral("EMPRESA"), empresa);
        q.open();
        existe = !q.isEmpty();
        q.close();
    }
    if (!existe)
        btnEntidadeClick();
}

bool TFrmLocFundoInvest::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdCNPJ || watched == EdNomeFundo || watched == EdEmpresa) {
        // Zero means the event isn't a focus move and goes on to QDialog. A positive value moves
        // to the next field and a negative one to the previous; returning true keeps the box from
        // handling the key as well.
        if (const int direcao = DirecaoFoco(event)) {
            focusNextPrevChild(direcao > 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

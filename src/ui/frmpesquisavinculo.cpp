/*
 * Offers codes as a two-level tree built from one sorted query. CARREGA asks the checker for a
 * filter and for the validity of groups, then makes a parent item per group and a child per row.
 * Each child keeps its record number, which is the link back to the dataset: itemAtual and
 * Seleciona use it to move cdsLocVinculo to the item's row. BtnOkClick accepts a detail, never a
 * group.
 */
#include "ui/frmpesquisavinculo.h"
#include "acao/acaoguardada.h"
#include "ui/desligasinais.h"

#include <QTreeWidget>

std::function<VerificadorVinculo *()> TFrmPesquisaVinculo::clVerificacoesCadastro;

namespace {
// Set on detail items only; a group item carries no record number.
constexpr int RecNoRole = Qt::UserRole + 1;
}

TFrmPesquisaVinculo::TFrmPesquisaVinculo(QWidget *owner, db::Connection &conexao)
    : LookupDialog(owner), cdsLocVinculo(&conexao)
{
    cdsLocVinculo.setCommandText(ComandoVinculos({}));
    setObjectName(QStringLiteral("FrmPesquisaVinculo"));
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    resize(560, 480);

    Arvore = new QTreeWidget(this);
    Arvore->setObjectName(QStringLiteral("Arvore"));
    Arvore->setHeaderHidden(true);
    Arvore->setUniformRowHeights(true);

    montaJanela(Arvore, QStringLiteral("&Confirmar"), QStringLiteral("Cancela&r"));
    Conecta(Arvore, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { itemAtual(item); });
}

TFrmPesquisaVinculo::~TFrmPesquisaVinculo()
{
    // Signals are cut first: the tree is a child deleted after the members, and a late
    // currentItemChanged would reach the destroyed dataset through itemAtual.
    DesligaSinais(this);
    cdsLocVinculo.close();
}

QString TFrmPesquisaVinculo::ComandoVinculos(const QString &filtro)
{
    // The fragment goes straight after NOT NULL, so it must bring its own leading blank and AND.
    // CARREGA needs the order by group, as it starts a new parent whenever the group changes.
    return QStringLiteral("SELECT VINCODIGO.VINGRUPO, VINGRUPO.VINGRUPONOME, VINCODIGO.VINCODIGO, VINCODIGO.VINCODIGONOME "
                          "FROM VINCODIGO LEFT JOIN VINGRUPO ON VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO "
                          "WHERE VINCODIGO.VINGRUPO IS NOT NULL")
           + filtro + QStringLiteral(" ORDER BY VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO");
}

void TFrmPesquisaVinculo::FormShow()
{
    CarregaGuardado(cdsLocVinculo, [this] { CARREGA(); }, [this] { Arvore->clear(); });
    Arvore->setFocus();
}

void TFrmPesquisaVinculo::CARREGA()
{
    VerificadorVinculo *verificador = clVerificacoesCadastro ? clVerificacoesCadastro() : nullptr;
    QString filtro;
    QString uf;
    if (verificador) {
        filtro = verificador->montaFiltroVinculoReceitaFonte(QStringLiteral("VINCODIGO.VINGRUPO"), FILTRO_RECEITA,
                                                             QStringLiteral("VINGRUPO"), filtrosVinculoReceitaFonte);
        uf = verificador->UF();
    }
    // True only with a checker, so the later calls through the pointer need no null test. In SP an
    // invalid group is shown with SufixoInvalido on its details; in MG it is left out when
    // VerificaCamaraConfigurada answers false.
    const bool verificaGrupo = verificador && (uf == QLatin1String("PI") || uf == QLatin1String("SP") || uf == QLatin1String("MG"));
    const bool ocultaInvalidos = verificaGrupo && uf == QLatin1String("MG") && !verificador->VerificaCamaraConfigurada();

    Arvore->clear();
    cdsLocVinculo.setCommandText(ComandoVinculos(filtro));
    cdsLocVinculo.open();

    QTreeWidgetItem *grupoItem = nullptr;
    QString grupoAtual;
    bool grupoValido = true;
    for (cdsLocVinculo.first(); !cdsLocVinculo.eof(); cdsLocVinculo.next()) {
        const QString grupo = cdsLocVinculo.field(QStringLiteral("VINGRUPO")).asString();
        if (!grupoItem || grupo != grupoAtual) {
            grupoAtual = grupo;
            grupoValido = !verificaGrupo || verificador->VERIFICA_GRUPO_VINCULO(grupo);
            // Stays null for a hidden group, so its further rows enter this block again and are
            // skipped as well.
            grupoItem = nullptr;
            if (!grupoValido && ocultaInvalidos)
                continue;
            grupoItem = new QTreeWidgetItem(Arvore, {grupo + QStringLiteral(" - ")
                                                     + cdsLocVinculo.field(QStringLiteral("VINGRUPONOME")).asString()});
        }
        if (!grupoItem)
            continue;
        QString texto = cdsLocVinculo.field(QStringLiteral("VINCODIGO")).asString() + QStringLiteral(" - ")
                        + cdsLocVinculo.field(QStringLiteral("VINCODIGONOME")).asString();
        if (!grupoValido)
            texto += SufixoInvalido;
        auto *detalhe = new QTreeWidgetItem(grupoItem, {texto});
        detalhe->setData(0, RecNoRole, cdsLocVinculo.recNo());
    }
    cdsLocVinculo.first();
}

bool TFrmPesquisaVinculo::Seleciona(const QString &grupo, const QString &codigo)
{
    // The search moves the dataset row by row, so the starting row is kept to be restored when
    // nothing matches.
    const int antes = cdsLocVinculo.recNo();
    for (int g = 0; g < Arvore->topLevelItemCount(); ++g) {
        QTreeWidgetItem *grupoItem = Arvore->topLevelItem(g);
        for (int i = 0; i < grupoItem->childCount(); ++i) {
            QTreeWidgetItem *item = grupoItem->child(i);
            cdsLocVinculo.setRecNo(item->data(0, RecNoRole).toInt());
            if (cdsLocVinculo.field(QStringLiteral("VINGRUPO")).asString() == grupo
                && cdsLocVinculo.field(QStringLiteral("VINCODIGO")).asString() == codigo) {
                Arvore->setCurrentItem(item);
                return true;
            }
        }
    }
    if (antes > 0)
        cdsLocVinculo.setRecNo(antes);
    return false;
}

void TFrmPesquisaVinculo::itemAtual(QTreeWidgetItem *item)
{
    // A group or a cleared selection leaves the dataset on its former row.
    if (item && item->parent())
        cdsLocVinculo.setRecNo(item->data(0, RecNoRole).toInt());
}

void TFrmPesquisaVinculo::BtnOkClick()
{
    QTreeWidgetItem *item = Arvore->currentItem();
    // A group is no code: open it and let the user pick one of its details.
    if (item && !item->parent()) {
        item->setExpanded(true);
        return;
    }
    // With nothing selected, a filled tree keeps the dialog open.
    if (!item && Arvore->topLevelItemCount() > 0)
        return;
    accept();
}

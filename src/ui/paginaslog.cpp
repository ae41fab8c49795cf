/*
 * Builds the widgets of a generation log: a tab widget with the file list and a read-only error
 * memo, and a legend of row states. The state number ties it together: IconeEstadoLog and
 * TextoEstadoLog both take it, and CriaLegendaEstados calls the two with the same number, so a
 * picture and its caption agree. The widgets belong to `dono` through Qt parenting, and PaginasLog
 * only carries plain pointers to them. The print button is created without a connection; whoever
 * receives the struct gives it its action.
 */
#include "ui/paginaslog.h"

#include "acao/acaoguardada.h"
#include "ui/saidageracao.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QIcon IconeEstadoLog(int estado)
{
    // A colour's position is its state number, so the order must follow the cases of
    // TextoEstadoLog.
    static const QColor cores[] = { QColor(200, 30, 30), QColor(30, 150, 60), QColor(230, 170, 20),
        QColor(130, 60, 170), QColor(120, 130, 140) };
    // The bound keeps the index inside the array: -1 gives the colour of state 0, and 7 gives that
    // of state 4.
    return IconeEstadoArquivo(cores[qBound(0, estado, 4)]);
}

PaginasLog CriaPaginasLog(QWidget *dono, const QString &tituloErros)
{
    PaginasLog p;
    p.paginas = new QTabWidget(dono);
    p.lstArqs = new QTreeWidget(p.paginas);
    p.lstArqs->setHeaderLabels({u"Nome"_s, u"Regs."_s, u"Descrição"_s});
    p.lstArqs->setColumnWidth(0, 320);
    p.lstArqs->setColumnWidth(2, 400);
    p.lstArqs->setRootIsDecorated(false);
    MostraNomesInteiros(p.lstArqs);
    p.paginas->addTab(p.lstArqs, u"Log Arquivos"_s);
    auto *erros = new QWidget(p.paginas);
    auto *errosLayout = new QVBoxLayout(erros);
    if (!tituloErros.isEmpty())
        errosLayout->addWidget(new QLabel(tituloErros, erros));
    p.Memo1 = new QPlainTextEdit(erros);
    p.Memo1->setReadOnly(true);
    p.Memo1->setStyleSheet(u"color: red;"_s);
    errosLayout->addWidget(p.Memo1);
    p.imprimeErros = new QPushButton(u"Imprimir Erros"_s, erros);
    errosLayout->addWidget(p.imprimeErros);
    p.paginas->addTab(erros, u"Log Erros"_s);
    return p;
}

QString TextoEstadoLog(int estado, const QString &textoErro)
{
    switch (estado) {
    case 0: return textoErro.isEmpty() ? u"Dados incorretos no arquivo XML"_s : textoErro;
    case 1: return u"Arquivo Gerado com Sucesso"_s;
    case 2: return u"Arquivo sendo Preenchido"_s;
    case 3: return u"Problemas ao Recuperar os Dados"_s;
    case 4:
        return u"Arquivo de outra entidade mantido"_s;
    }
    // A state outside 0 to 4 has no caption and yields a null string.
    return {};
}

QWidget *CriaLegendaEstados(QWidget *dono, const QString &textoErro, bool comMantido)
{
    auto *legenda = new QWidget(dono);
    legenda->setObjectName(u"Legenda"_s);
    auto *grade = new QGridLayout(legenda);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(4);
    grade->setVerticalSpacing(2);
    // The legend's own order, success first. State 4 must stay last, because the loop drops it by
    // stopping at four entries when `comMantido` is false.
    const int ordem[] = { 1, 0, 3, 2, 4 };
    for (int i = 0; i < (comMantido ? 5 : 4); ++i) {
        const int estado = ordem[i];
        auto *imagem = new QLabel(legenda);
        imagem->setObjectName(u"ImagemLegenda%1"_s.arg(estado));
        imagem->setPixmap(IconeEstadoLog(estado).pixmap(12, 12));
        auto *texto = new QLabel(TextoEstadoLog(estado, textoErro), legenda);
        texto->setObjectName(u"TextoLegenda%1"_s.arg(estado));
        // Two states per row, each taking a picture column and a text column: i = 3 is state 2, in
        // row 1, columns 2 and 3; i = 4 is state 4, in row 2, columns 0 and 1.
        grade->addWidget(imagem, i / 2, (i % 2) * 2);
        grade->addWidget(texto, i / 2, (i % 2) * 2 + 1);
    }
    grade->setColumnMinimumWidth(2, 12);
    // Column 4 holds no widget; it takes the spare width so that the pairs stay packed to the
    // left.
    grade->setColumnStretch(4, 1);
    return legenda;
}

void MostraNomesInteiros(QTreeWidget *lista)
{
    // The names of one run differ in their middle (entity, month, document): the name column is as
    // wide as its longest name, and the list scrolls sideways when the window is narrower.
    lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The count as wide as its numbers, so the kinds' descriptions keep the rest.
    lista->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lista->setTextElideMode(Qt::ElideRight);
    Conecta(lista->model(), &QAbstractItemModel::dataChanged, lista,
        [lista](const QModelIndex &de, const QModelIndex &ate, const QList<int> &papeis) {
            // An empty role list means that anything may have changed, so it counts as a change of
            // name. Changes to other columns, or to roles such as the icon, are passed over.
            if (de.column() > 0 || (!papeis.isEmpty() && !papeis.contains(Qt::DisplayRole)))
                return;
            for (int linha = de.row(); linha <= ate.row(); ++linha) {
                const QModelIndex i = de.sibling(linha, 0);
                const QString nome = i.data(Qt::DisplayRole).toString();
                // Writing the tool tip raises dataChanged again; the comparison ends that
                // recursion even when the signal names no roles.
                if (i.data(Qt::ToolTipRole).toString() != nome)
                    lista->model()->setData(i, nome, Qt::ToolTipRole);
            }
        });
}

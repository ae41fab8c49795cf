#include "ui/paginaslog.h"

#include "ui/saidageracao.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QIcon IconeEstadoLog(int estado)
{
    static const QColor cores[] = {QColor(200, 30, 30), QColor(30, 150, 60), QColor(230, 170, 20), QColor(130, 60, 170)};
    return IconeEstadoArquivo(cores[qBound(0, estado, 3)]);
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

void AdicionaLegendaEstados(QBoxLayout *layout, QWidget *dono, const std::vector<std::pair<int, const char *>> &itens)
{
    auto *legenda = new QHBoxLayout;
    for (const auto &[estado, texto] : itens) {
        auto *imagem = new QLabel(dono);
        imagem->setPixmap(IconeEstadoLog(estado).pixmap(12, 12));
        legenda->addWidget(imagem);
        legenda->addWidget(new QLabel(QString::fromUtf8(texto), dono));
        legenda->addSpacing(12);
    }
    legenda->addStretch();
    layout->addLayout(legenda);
}

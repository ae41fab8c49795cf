#include "ui/marcacaoreenvio.h"

#include <QMessageBox>
#include <QPushButton>

QString TextoContagemReenvio(int linhas)
{
    if (linhas == 0)
        return QStringLiteral("Nenhum Registro Selecionado pra Reenvio");
    if (linhas == 1)
        return QStringLiteral("1 Registro Selecionado para Reenvio");
    return QString::number(linhas) + QStringLiteral(" Registros Selecionados para Reenvio");
}

int PerguntaRemocaoMarcas(QWidget *dono, const QString &texto, const QStringList &botoes)
{
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Treska 2010"), texto, QMessageBox::NoButton, dono);
    QList<QPushButton *> criados;
    for (int i = 0; i < botoes.size(); ++i) {
        // Roles only keep Qt's order of the buttons as given; the answer is the index.
        QPushButton *b = caixa.addButton(botoes.at(i), i + 1 == botoes.size() ? QMessageBox::RejectRole
                                                                                 : QMessageBox::ActionRole);
        b->setFixedWidth(110);
        b->setCursor(Qt::PointingHandCursor);
        criados << b;
    }
    if (!criados.isEmpty())
        caixa.setEscapeButton(criados.last());
    caixa.exec();
    return int(criados.indexOf(qobject_cast<QPushButton *>(caixa.clickedButton())));
}

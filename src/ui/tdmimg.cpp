/*
 * Builds three icon lists from the application's style once, in the constructor, and hands out
 * copies by list name and index. Code reaches the shared object through instancia(); icone() looks
 * its list up through lista(), so both ignore the case of the name.
 */
#include "ui/tdmimg.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>

TDMImg::TDMImg(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DMImg"));
    QStyle *s = QApplication::style();
    // The order has to follow enum Cadastro32: Excluir is 2, so the trash icon stands third.
    ImgCadastro32x32 = {s->standardIcon(QStyle::SP_FileDialogNewFolder), s->standardIcon(QStyle::SP_FileDialogDetailedView),
                        s->standardIcon(QStyle::SP_TrashIcon),          s->standardIcon(QStyle::SP_DialogSaveButton),
                        s->standardIcon(QStyle::SP_DialogCancelButton), s->standardIcon(QStyle::SP_FileDialogContentsView),
                        s->standardIcon(QStyle::SP_FileIcon),           s->standardIcon(QStyle::SP_DialogCloseButton)};
    ImgCadastro26x26 = {s->standardIcon(QStyle::SP_DialogApplyButton), s->standardIcon(QStyle::SP_DialogCancelButton)};
    ImgGeral26x26 = {s->standardIcon(QStyle::SP_DialogCloseButton), s->standardIcon(QStyle::SP_FileDialogContentsView)};
}

TDMImg *TDMImg::instancia()
{
    // Turns null when the application deletes the object, so a later call makes a new one.
    static QPointer<TDMImg> unico;
    if (!unico)
        unico = new TDMImg(qApp);
    return unico;
}

QList<QIcon> TDMImg::lista(const QString &nome) const
{
    if (nome.compare(QLatin1String("ImgCadastro32x32"), Qt::CaseInsensitive) == 0)
        return ImgCadastro32x32;
    if (nome.compare(QLatin1String("ImgCadastro26x26"), Qt::CaseInsensitive) == 0)
        return ImgCadastro26x26;
    if (nome.compare(QLatin1String("ImgGeral26x26"), Qt::CaseInsensitive) == 0)
        return ImgGeral26x26;
    return {};
}

QIcon TDMImg::icone(const QString &nome, int indice) const
{
    const QList<QIcon> l = lista(nome);
    // An unknown name gives an empty list, so any index then yields a null icon.
    return indice >= 0 && indice < l.size() ? l.at(indice) : QIcon();
}

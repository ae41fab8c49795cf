// The image data module: the image lists of the forms' buttons, by list name and index, made from the
// style's standard icons. One instance, created at start-up or on first use.
#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class TDMImg : public QObject
{
    Q_OBJECT

public:
    // Indexes of ImgCadastro32x32 (toolbar of the registry forms).
    enum Cadastro32 { Incluir, Alterar, Excluir, Gravar, Cancelar, Localizar, Imprimir, Sair };
    // Indexes of ImgCadastro26x26.
    enum Cadastro26 { Confirmar26, Cancelar26 };
    // Indexes of ImgGeral26x26.
    enum Geral26 { Sair26, Pesquisar26 };

    explicit TDMImg(QObject *owner = nullptr);

    // The one instance (made under the application when absent).
    static TDMImg *instancia();

    QList<QIcon> ImgCadastro32x32;
    QList<QIcon> ImgCadastro26x26;
    QList<QIcon> ImgGeral26x26;
    // The list by name ("ImgGeral26x26"...); empty for an unknown one.
    QList<QIcon> lista(const QString &nome) const;
    QIcon icone(const QString &lista, int indice) const;
};

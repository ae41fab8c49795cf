/*
 * Builds the frame the registry forms share, stacking a title band, a record toolbar, an empty
 * content area and a confirmation bar in one column, and decides when such a form may close. The
 * exit button, Esc and the window's X all meet in reject(), which reads the edit state from the
 * buttons' enabled flags. A derived form must therefore keep those flags in step with its own
 * editing.
 */
#include "monthly/generator/tformbase.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"

#include "ui/teclafoco.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *botaoBarra(QWidget *pai, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    // The bar's size, or what its caption needs in a wider font.
    b->setMinimumSize(62, 54);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

} // namespace

TFormBase::TFormBase(QWidget *parent)
    : QDialog(parent)
{
    // The type selector matches derived forms too, but keeps the colour off child widgets, which a
    // bare background rule would reach.
    setStyleSheet(QStringLiteral("TFormBase { background: rgb(236,233,216); }"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PnTitulo = new QWidget(this);
    // At least the band's height; as tall as its caption needs in a taller font.
    PnTitulo->setMinimumHeight(29);
    PnTitulo->setAutoFillBackground(true);
    PnTitulo->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
                                           "rgb(64,128,128), stop:1 rgb(83,166,167));"));
    LblTitulo = new QLabel(PnTitulo);
    // The band's own rule has no selector and passes down to its children; without the transparent
    // background the label would draw the gradient again.
    LblTitulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
    auto *titulo = new QHBoxLayout(PnTitulo);
    titulo->setContentsMargins(6, 4, 6, 4);
    titulo->addWidget(LblTitulo);
    raiz->addWidget(PnTitulo);

    PnInc = new QWidget(this);
    // The 54 of a toolbar button plus the layout's 3 above and 3 below make 60.
    PnInc->setMinimumHeight(60);
    auto *barra = new QHBoxLayout(PnInc);
    barra->setContentsMargins(6, 3, 6, 3);
    BtnIncluir = botaoBarra(PnInc, QStringLiteral("&Inserir"));
    BtnAlterar = botaoBarra(PnInc, QStringLiteral("&Alterar"));
    BtnExcluir = botaoBarra(PnInc, QStringLiteral("&Excluir"));
    BtnLocalizar = botaoBarra(PnInc, QStringLiteral("&Localizar"));
    BtnImprimir = botaoBarra(PnInc, QStringLiteral("Im&primir"));
    for (QPushButton *b : { BtnIncluir, BtnAlterar, BtnExcluir, BtnLocalizar, BtnImprimir })
        barra->addWidget(b);
    barra->addStretch();
    raiz->addWidget(PnInc);

    PnConteudo = new QWidget(this);
    raiz->addWidget(PnConteudo, 1);

    PnConf = new QWidget(this);
    PnConf->setMinimumHeight(43);
    auto *conf = new QHBoxLayout(PnConf);
    conf->setContentsMargins(6, 4, 6, 4);
    conf->addStretch();
    BtnOk = new QPushButton(QStringLiteral("&Confirmar"), PnConf);
    BtnCancel = ComoCancelar(new QPushButton(QStringLiteral("Cancela&r"), PnConf));
    PnSair = new QWidget(PnConf);
    auto *sair = new QHBoxLayout(PnSair);
    sair->setContentsMargins(0, 0, 0, 0);
    BtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), PnSair);
    sair->addWidget(BtnSair);
    // An explicit hide outlasts the showing of the parent, so the panel appears only once a
    // derived form shows it.
    PnSair->hide();
    conf->addWidget(BtnOk);
    conf->addWidget(BtnCancel);
    conf->addWidget(PnSair);
    raiz->addWidget(PnConf);
    Conecta(BtnSair, &QPushButton::clicked, this, [this] { BtnSairClick(); });
}

void TFormBase::BtnSairClick()
{
    reject();
}

void TFormBase::reject()
{
    // The edit state: Confirmar open and the record buttons closed.
    bool descartou = true;
    const bool perguntou = ExecutaGuardada([this, &descartou] {
        if (isVisible() && BtnOk->isEnabled() && !BtnIncluir->isEnabled()) {
            if (PerguntaDlg(QStringLiteral("Descartar as alterações?"), Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No)
                != Dlg::ResultYes) {
                descartou = false;
                return;
            }
            // Runs the derived form's own cancel handler, which has to disable BtnOk: while that
            // stays enabled the form will not close.
            BtnCancel->click();
            descartou = !BtnOk->isEnabled(); // else the cancel did not go through; its message was shown
        }
    });
    if (!perguntou || !descartou)
        return;
    QDialog::reject();
}

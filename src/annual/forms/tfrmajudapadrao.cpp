/*
 * Shows a local help page in a modal dialog: Carrega puts the page into the browser, then Executa
 * runs the dialog until the button or Esc ends it through reject().
 */
#include "annual/forms/tfrmajudapadrao.h"

#include "acao/acaoguardada.h"
#include "shell/tdm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

std::function<void(TFrmAjudaPadrao &)> TFrmAjudaPadrao::Executa = [](TFrmAjudaPadrao &f) { f.exec(); };

TFrmAjudaPadrao::TFrmAjudaPadrao(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmAjudaPadrao"));
    if (DM)
        DM->CaptionForm(this);
    auto *raiz = new QVBoxLayout(this);
    Crm = new QTextBrowser(this);
    // The browser does not follow a clicked link by itself, so the viewer stays on the page
    // Carrega gave it.
    Crm->setOpenLinks(false);
    raiz->addWidget(Crm, 1);
    auto *rodape = new QHBoxLayout;
    auto *sair = new QPushButton(QStringLiteral("Sair (Esc)"), this);
    sair->setShortcut(Qt::Key_Escape);
    rodape->addStretch();
    rodape->addWidget(sair);
    raiz->addLayout(rodape);
    Conecta(sair, &QPushButton::clicked, this, &TFrmAjudaPadrao::BtnSairClick);
    resize(665, 558);
}

void TFrmAjudaPadrao::Carrega(const QString &endereco)
{
    // Expects a file path, not a URL: fromLocalFile adds the file scheme.
    Crm->setSource(QUrl::fromLocalFile(endereco));
}

void TFrmAjudaPadrao::BtnSairClick()
{
    reject();
}

/*
 * Shows the stored copies of a generated XML in a modal dialog, with date, time and user in a list
 * and the current copy's text beside it. VisualizarXMLGerado fills in the kind and keys before
 * exec, because showing the dialog runs FormShow, which opens CdsVer with them. After that, each
 * row change reaches mostraAtual, which reads the text from the same dataset.
 */
#include "procurement/forms/tfrmtreskaxml.h"

#include "procurement/selection/copiasarmazenadas.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/desligasinais.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFrmTreskaXML::TFrmTreskaXML(QWidget *parent)
    : QDialog(parent)
    , CdsVer(&DM->Conexao)
{
    setObjectName(u"FrmTreskaXML"_s);
    setWindowTitle(u"Visualizar XML Fase 4"_s);
    resize(846, 492);
    auto *raiz = new QVBoxLayout(this);
    auto *meio = new QHBoxLayout;
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setFixedWidth(328);
    DBGrid1->setColumns({{u"DATA"_s, u"DATA"_s, 80}, {u"HORA"_s, u"HORA"_s, 70}, {u"USUARIO"_s, u"USUARIO"_s, 145}});
    meio->addWidget(DBGrid1);
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setReadOnly(true);
    DBMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    meio->addWidget(DBMemo1, 1);
    raiz->addLayout(meio, 1);
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    auto *fechar = new QPushButton(u"Fechar"_s, this);
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    Conecta(fechar, &QPushButton::clicked, this, &QDialog::accept);
    Conecta(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { mostraAtual(); });
}

TFrmTreskaXML::~TFrmTreskaXML()
{
    // Needed in this body: CdsVer is destroyed before the base class deletes the grid, and a late
    // row change would call mostraAtual on a dead dataset.
    DesligaSinais(this);
}

void TFrmTreskaXML::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ExecutaGuardada([this] { FormShow(); });
}

void TFrmTreskaXML::FormShow()
{
    // The copies hold CPFs and names: the right is read again from SENHA, not taken from the menu.
    if (!PodeVerCopiasArmazenadas(DM->Conexao)) {
        // Closing the dataset and clearing the text keeps copies from an earlier showing off the
        // screen.
        CdsVer.close();
        DBGrid1->setDataSet(&CdsVer);
        DBMemo1->clear();
        return;
    }
    AbreCopiasArmazenadas(CdsVer, TPARQ, CHAVE1, CHAVE2, CHAVE3);
    DBGrid1->setDataSet(&CdsVer);
    if (CdsVer.isActive())
        CdsVer.first();
    DBGrid1->refresh();
    // Called directly so the text is filled, or cleared for an empty list, without depending on a
    // row change signal.
    mostraAtual();
}

void TFrmTreskaXML::mostraAtual()
{
    if (!CdsVer.isActive() || CdsVer.isEmpty()) {
        DBMemo1->clear();
        return;
    }
    // Latin-1 turns each byte into one character, so byte E7 shows as ç.
    DBMemo1->setPlainText(QString::fromLatin1(CdsVer.field(u"ARQUIVO"_s).asBytes()));
}

void VisualizarXMLGerado(
    QWidget *parent, const QString &kind, const QString &chave1, const QString &chave2, const QString &chave3)
{
    TFrmTreskaXML visualizador(parent);
    visualizador.TPARQ = kind;
    visualizador.CHAVE1 = chave1;
    visualizador.CHAVE2 = chave2;
    visualizador.CHAVE3 = chave3;
    visualizador.exec();
}

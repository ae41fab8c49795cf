/*
 * Edits three signature blocks, held in parallel arrays indexed by Posicao, against the data set
 * row whose EMPRESA matches the number in the spin box. Changing that number runs MostraEmpresa,
 * which refills the fields; confirming runs Grava, which finds the row again and edits it or
 * appends one. Column names are a prefix plus Sufixo, such as NOME_CENTRO. A database error while
 * writing leaves the dialog open with what was typed.
 */
#include "ui/fdefineassina.h"

#include "db/dataset.h"
#include "db/error.h"
#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "ui/maskedit.h"
#include "ui/tdmimg.h"
#include "ui/desligasinais.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Indexed by Posicao, so the titles must keep the order of the enum.
const char *const Titulos[] = {"Assinatura da Esquerda", "Assinatura do Centro", "Assinatura da Direita"};
}

QString TFDefineAssina::Sufixo(Posicao posicao)
{
    switch (posicao) {
    case Esquerda: return QStringLiteral("ESQUERDA");
    case Centro: return QStringLiteral("CENTRO");
    case Direita: return QStringLiteral("DIREITA");
    }
    return {};
}

TFDefineAssina::TFDefineAssina(QWidget *owner, db::DataSet &assinaturas, int empresa)
    : QDialog(owner), m_assinaturas(assinaturas)
{
    setObjectName(Nome);
    setWindowTitle(QStringLiteral("Definições de Assinaturas para os Relatórios"));

    EdEmpresa = new QSpinBox(this);
    EdEmpresa->setRange(0, 9999);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    topo->addWidget(EdEmpresa);
    topo->addStretch();

    auto *blocos = new QHBoxLayout;
    for (int p = Esquerda; p <= Direita; ++p) {
        auto *grupo = new QGroupBox(QString::fromUtf8(Titulos[p]), this);
        Faz[p] = new QCheckBox(QStringLiteral("Imprimir esta assinatura"), grupo);
        Nomes[p] = new QLineEdit(grupo);
        Nomes[p]->setMaxLength(100);
        Cargos[p] = new QLineEdit(grupo);
        Cargos[p]->setMaxLength(100);
        // Digits only, in the CPF's places; stored with its punctuation, as typed before.
        Cpfs[p] = new MaskEdit(QStringLiteral("999.999.999-99;1;_"), grupo);
        auto *form = new QFormLayout(grupo);
        form->addRow(Faz[p]);
        form->addRow(QStringLiteral("Nome"), Nomes[p]);
        form->addRow(QStringLiteral("Cargo"), Cargos[p]);
        form->addRow(QStringLiteral("CPF"), Cpfs[p]);
        blocos->addWidget(grupo);
    }

    BtnOk = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Confirmar26),
                            QStringLiteral("&Confirmar"), this);
    BtnCancel = new QPushButton(TDMImg::instancia()->icone(QStringLiteral("ImgCadastro26x26"), TDMImg::Cancelar26),
                                QStringLiteral("Cancela&r"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    botoes->addWidget(BtnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(blocos);
    layout->addLayout(botoes);

    Conecta(BtnOk, &QPushButton::clicked, this, &TFDefineAssina::BtnOkClick);
    Conecta(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Conecta(EdEmpresa, &QSpinBox::valueChanged, this, &TFDefineAssina::MostraEmpresa);

    EdEmpresa->setValue(empresa);
    // Called directly because setValue emits nothing when the number equals the spin box's initial
    // 0; for another number in range the fill simply runs twice.
    MostraEmpresa(empresa);
}

TFDefineAssina::~TFDefineAssina()
{
    DesligaSinais(this);
}

// Overwrites the fields, so unconfirmed typing for the previous entity does not survive a change
// of number.
void TFDefineAssina::MostraEmpresa(int empresa)
{
    // The search runs only on an open data set. It also moves the current row, which is the one
    // the field() calls below read.
    const bool tem = m_assinaturas.isActive() && m_assinaturas.locate(QStringLiteral("EMPRESA"), empresa);
    for (int p = Esquerda; p <= Direita; ++p) {
        const QString s = Sufixo(Posicao(p));
        Faz[p]->setChecked(tem && m_assinaturas.field(QStringLiteral("FAZ_") + s).asBool());
        Nomes[p]->setText(tem ? m_assinaturas.field(QStringLiteral("NOME_") + s).asString() : QString());
        Cargos[p]->setText(tem ? m_assinaturas.field(QStringLiteral("CARGO_") + s).asString() : QString());
        // Cpfs is declared as QLineEdit, but the constructor fills it with MaskEdit objects; this
        // cast and the one in Grava depend on that.
        static_cast<MaskEdit *>(Cpfs[p])->setValue(tem ? m_assinaturas.field(QStringLiteral("CPF_") + s).asString().trimmed() : QString());
    }
}

void TFDefineAssina::Grava()
{
    const int empresa = EdEmpresa->value();
    // The row is located again so that edit() works on the entity shown, wherever the data set's
    // current row is by now.
    if (m_assinaturas.locate(QStringLiteral("EMPRESA"), empresa)) {
        m_assinaturas.edit();
    } else {
        m_assinaturas.append();
        m_assinaturas.setValue(QStringLiteral("EMPRESA"), empresa);
    }
    for (int p = Esquerda; p <= Direita; ++p) {
        const QString s = Sufixo(Posicao(p));
        m_assinaturas.setValue(QStringLiteral("FAZ_") + s, Faz[p]->isChecked());
        m_assinaturas.setValue(QStringLiteral("NOME_") + s, Nomes[p]->text().trimmed());
        m_assinaturas.setValue(QStringLiteral("CARGO_") + s, Cargos[p]->text().trimmed());
        const auto *cpf = static_cast<const MaskEdit *>(Cpfs[p]);
        // An unfilled mask is stored as an empty string, not as its punctuation and blanks.
        m_assinaturas.setValue(QStringLiteral("CPF_") + s, cpf->isBlank() ? QString() : cpf->Text().trimmed());
    }
    m_assinaturas.post();
}

void TFDefineAssina::BtnOkClick()
{
    try {
        Grava();
    } catch (const db::Error &e) {
        // A failure after edit() or append() can leave the row pending; cancelling it lets the
        // next attempt start from Browse. If locate itself failed, there is nothing to cancel.
        if (m_assinaturas.state() != db::DataSet::State::Browse)
            m_assinaturas.cancel();
        MensagemDlg(e.message(), Dlg::Error, Dlg::Ok);
        return;
    }
    accept();
}

/*
 * Lets the user mark and unmark registers for re-sending in a chosen month. The combos drive it: a
 * change of month, or a finished add or remove, goes through COMBOTIPOChange, which reopens
 * cdsQuery from the stored marks and rebinds the grid. Adding marks a whole type, or one record
 * picked by the look-up that PesquisaDoTipo holds for it; removing takes its key from cdsQuery.
 * MarcaReenvio does the database work and gets the month as combo index plus one.
 */
#include "import/tfrmreenvio.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/gridutils.h"
#include "ui/marcacaoreenvio.h"
#include "ui/desligasinais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// Returns a reference into a process-wide table, so assigning to it installs a type's look-up for
// forms opened later too. The index is clamped, not rejected: -1 reaches slot 0 and 9 reaches slot
// 7. An unfilled slot is an empty function, which RzBitBtn3Click tests before calling.
TfrmReenvio::Pesquisa &TfrmReenvio::PesquisaDoTipo(int tipo)
{
    static Pesquisa pesquisas[8];
    return pesquisas[qBound(0, tipo, 7)];
}

TfrmReenvio::TfrmReenvio(QWidget *owner)
    : FormMarcacaoReenvio(owner, QStringLiteral("..:: Acerta Cadastros para Reenvio ::.."),
        QStringLiteral("Relacionar Cadastros para Reenvio"),
        [] {
            QStringList tipos;
            for (const auto &t : MarcaReenvio::Tipos())
                tipos << QString::fromUtf8(t.item);
            return tipos;
        }(),
        MarcaReenvio::Status())
    , m_marcas(DM->Conexao)
{
    resize(860, 560);
    escolhas->addWidget(new QLabel(QStringLiteral("Mês de Referência"), this), 0, 0);
    escolhas->addWidget(new QLabel(QStringLiteral("Tipo de Cadastro"), this), 0, 1);
    escolhas->addWidget(new QLabel(QStringLiteral("Status"), this), 0, 2);
    RzMes = new QComboBox(this);
    RzMes->addItems(MarcaReenvio::Meses());
    // No month is preselected; the handlers test for this -1 before they use the index.
    RzMes->setCurrentIndex(-1);
    escolhas->addWidget(RzMes, 1, 0);
    escolhas->addWidget(COMBOTIPO, 1, 1);
    escolhas->addWidget(cbTipo, 1, 2);
    setTabOrder(RzMes, COMBOTIPO);
    setTabOrder(COMBOTIPO, cbTipo);
    setTabOrder(cbTipo, RzBitBtn3);

    perguntaRemover = [this] {
        // Index 0 "Remover Todos", 1 "Remover Seleção", 2 or a closed box: cancel.
        switch (PerguntaRemocaoMarcas(this, QStringLiteral("Selecione uma das opções...") + QString(48, QLatin1Char(' ')),
            { QStringLiteral("Remover Todos"), QStringLiteral("Remover &Seleção"), QStringLiteral("&Cancelar") }, 1)) {
        case 0:
            return int(Dlg::ResultYes);
        case 1:
            return int(Dlg::ResultNo);
        default:
            return int(Dlg::ResultCancel);
        }
    };

    Conecta(RzMes, &QComboBox::currentIndexChanged, this, [this] { COMBOTIPOChange(); });
}

TfrmReenvio::~TfrmReenvio()
{
    DesligaSinais(this);
}

void TfrmReenvio::COMBOTIPOChange()
{
    // Closed before the test, so that an unset month or type leaves the grid without the rows of
    // the earlier choice.
    cdsQuery.close();
    StatusBar1->clearMessage();
    if (RzMes->currentIndex() >= 0 && COMBOTIPO->currentIndex() >= 0) {
        // The type goes as its index but the month is counted from one: the first month entry,
        // index 0, goes as 1.
        m_marcas.Selecao(cdsQuery, COMBOTIPO->currentIndex(), RzMes->currentIndex() + 1);
        StatusBar1->showMessage(TextoContagemReenvio(cdsQuery.recordCount()));
    }
    wwDBGrid1->setDataSet(&cdsQuery);
}

void TfrmReenvio::RzBitBtn3Click()
{
    if (RzMes->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Mês de Referência antes de adicionar um registro!"), Dlg::Warning,
            Dlg::Ok);
        RzMes->setFocus();
        return;
    }
    if (COMBOTIPO->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro antes de adicionar um registro!"), Dlg::Warning,
            Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    if (cbTipo->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione o Status do Reenvio antes de adicionar um registro!"), Dlg::Warning,
            Dlg::Ok);
        cbTipo->setFocus();
        return;
    }
    // The three checks above have returned on -1, so tipo may index Tipos() below and mes is at
    // least 1.
    const int tipo = COMBOTIPO->currentIndex();
    const int mes = RzMes->currentIndex() + 1;
    const QString status = MarcaReenvio::ValorStatus(cbTipo->currentIndex());
    if (CkAdiciona->isChecked()) {
        const QString pergunta = QStringLiteral("Deseja adicionar todo o cadastro ")
            + QString::fromUtf8(MarcaReenvio::Tipos()[size_t(tipo)].substantivo) + QStringLiteral(" com o status ")
            + cbTipo->currentText() + QLatin1Char('?');
        // Marking all moves every row's mark of another month: Enter must not do it.
        if (PerguntaDlg(pergunta, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No) != Dlg::ResultYes)
            return;
        m_marcas.MarcaTodos(tipo, mes, status);
    } else if (const Pesquisa &pesquisa = PesquisaDoTipo(tipo)) {
        const QVariantList chave = pesquisa(this);
        if (!chave.isEmpty())
            m_marcas.Marca(tipo, chave, mes, status);
    }
    // Reached after a cancelled look-up as well; a refused mark-all question has already returned.
    COMBOTIPOChange();
}

void TfrmReenvio::RzBitBtn1Click()
{
    if (COMBOTIPO->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!"), Dlg::Warning,
            Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    const int resposta = perguntaRemover();
    if (resposta != Dlg::ResultYes && resposta != Dlg::ResultNo)
        return;
    const int tipo = COMBOTIPO->currentIndex();
    const QVariantList chave = MarcaReenvio::ChaveDaGrade(cdsQuery, tipo);
    if (!chave.isEmpty()) {
        if (resposta == Dlg::ResultNo)
            m_marcas.Desmarca(tipo, chave);
        else
            m_marcas.DesmarcaMes(tipo, RzMes->currentIndex() + 1);
    }
    COMBOTIPOChange();
}

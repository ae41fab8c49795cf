/*
 * Marks planning records for re-send and takes the marks away again, with the index of COMBOTIPO
 * as the record kind throughout. Choosing a kind runs COMBOTIPOChange, which refills cdsQuery
 * through m_marcas and shows the count. Adding marks either the whole kind or one record, whose
 * key comes from that kind's look-up; removing takes its key from the list. Both change the
 * registry through m_marcas and then call COMBOTIPOChange again, so the grid is reloaded rather
 * than patched.
 */
#include "planning/forms/tfrmcadplanej.h"

#include "planning/forms/tfrmcadlegis.h"
#include "planning/forms/tfrmpesqplanejamento.h"
#include "shell/dialogservice.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"
#include "ui/marcacaoreenvio.h"
#include "ui/teclafoco.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QStatusBar>
#include <QLabel>
#include <QPushButton>

namespace {

// Dialogo needs a constructor taking the owner and a dados() data set whose current row is the
// choice. Cancelling, a closed data set and an empty one all give an empty list, which callers
// read as "nothing chosen".
template<class Dialogo>
QVariantList escolhe(QWidget *dono, const QStringList &campos)
{
    Dialogo d(dono);
    if (d.exec() != QDialog::Accepted || !d.dados().isActive() || d.dados().isEmpty())
        return {};
    // The values are copied out before d is destroyed, in the order of campos; a law therefore
    // gives number, year, type.
    QVariantList chave;
    for (const QString &c : campos)
        chave << d.dados().value(c);
    return chave;
}

} // namespace

// Returns a reference into a static table, so assigning to the result replaces that look-up for
// the rest of the process. The order of the entries must follow the kinds in COMBOTIPO.
TFrmCadPlanej::Pesquisa &TFrmCadPlanej::PesquisaDoTipo(int tipo)
{
    static Pesquisa pesquisas[] = {
        [](QWidget *dono) { return escolhe<TFrmPesqPrograma>(dono, { QStringLiteral("PROGRAMA") }); },
        [](QWidget *dono) { return escolhe<TFrmPesqProjativ>(dono, { QStringLiteral("PROJATIV") }); },
        [](QWidget *dono) {
            return escolhe<TFrmCadLegis>(dono, { QStringLiteral("NUMERO"), QStringLiteral("ANO"), QStringLiteral("TIPO") });
        },
        [](QWidget *dono) { return escolhe<TFrmPesMetas>(dono, { QStringLiteral("CODMETA") }); },
    };
    // An index outside the table is clamped: with four entries, -1 gives the first and 7 gives the
    // last (3).
    return pesquisas[qBound(0, tipo, int(std::size(pesquisas)) - 1)];
}

TFrmCadPlanej::TFrmCadPlanej(QWidget *owner)
    : FormMarcacaoReenvio(owner, QStringLiteral("Acerto do Cadastro de Planejamento"),
        QStringLiteral("Relacionar Cadastros para Acerto"),
        [] {
            QStringList tipos;
            for (const auto &t : MarcaReenvioPlanejamento::Tipos())
                tipos << QString::fromUtf8(t.item);
            return tipos;
        }(),
        MarcaReenvioPlanejamento::Status())
    , m_marcas(DM->Conexao)
{
    resize(760, 520);
    escolhas->addWidget(new QLabel(QStringLiteral("Selecione o Tipo de Cadastro"), this), 0, 0);
    escolhas->addWidget(COMBOTIPO, 1, 0);
    // Not shown: every mark made here carries "INCLUSÃO", as the list resets it on each kind change.
    lblStatus = new QLabel(QStringLiteral("Status do Envio"), this);
    // Hidden but still in use: RzBitBtn3Click reads the status of a new mark from cbTipo.
    lblStatus->hide();
    cbTipo->hide();
    escolhas->addWidget(lblStatus, 0, 1);
    escolhas->addWidget(cbTipo, 1, 1);

    // The order of these buttons is a contract with RzBitBtn1Click, which takes 0 as the selected
    // record and 1 as all of them.
    perguntaRemover = [this] {
        return PerguntaRemocaoMarcas(this, QStringLiteral("Selecione uma das opções...") + QString(56, QLatin1Char(' ')),
            { QStringLiteral("Remover &Seleção"), QStringLiteral("Remover &Todos"), QStringLiteral("&Cancelar") }, 0);
    };

    for (QWidget *w : { static_cast<QWidget *>(COMBOTIPO), static_cast<QWidget *>(cbTipo) })
        w->installEventFilter(this);
}

bool TFrmCadPlanej::eventFilter(QObject *objeto, QEvent *evento)
{
    // Zero means the event is not a focus move and goes on to the base class; a positive value
    // moves forward, a negative one back.
    if (const int direcao = DirecaoFoco(evento)) {
        // A closed list's Up and Down move the focus, as Enter does; an open popup keeps its keys.
        focusNextPrevChild(direcao > 0);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmCadPlanej::COMBOTIPOChange()
{
    // Closing first means that with no kind chosen the grid is bound to a closed data set and the
    // count is gone.
    cdsQuery.close();
    StatusBar1->clearMessage();
    if (COMBOTIPO->currentIndex() >= 0) {
        m_marcas.Selecao(cdsQuery, COMBOTIPO->currentIndex());
        cbTipo->setCurrentIndex(0);
        StatusBar1->showMessage(TextoContagemReenvio(cdsQuery.recordCount()));
    }
    wwDBGrid1->setDataSet(&cdsQuery);
}

void TFrmCadPlanej::RzBitBtn3Click()
{
    const int tipo = COMBOTIPO->currentIndex();
    if (tipo < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro antes de adicionar um registro!"), Dlg::Warning, Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    if (cbTipo->currentIndex() < 0) {
        MensagemDlg(QStringLiteral("Selecione o Status do Reenvio antes de adicionar um registro!"), Dlg::Warning, Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    const QString status = MarcaReenvioPlanejamento::ValorStatus(cbTipo->currentIndex());
    if (CkAdiciona->isChecked()) {
        if (PerguntaDlg(MarcaReenvioPlanejamento::PerguntaTodos(tipo, cbTipo->currentText()), Dlg::Confirmation,
                Dlg::Yes | Dlg::No, Dlg::No)
            != Dlg::ResultYes)
            return;
        m_marcas.MarcaTodos(tipo, status);
    } else {
        // The first call picks the look-up and the second runs it with this form as owner. An
        // empty key marks nothing, though the list is still reloaded below.
        const QVariantList chave = PesquisaDoTipo(tipo)(this);
        if (!chave.isEmpty())
            m_marcas.Marca(tipo, chave, status);
    }
    COMBOTIPOChange();
    RzBitBtn3->setFocus();
}

void TFrmCadPlanej::RzBitBtn1Click()
{
    const int tipo = COMBOTIPO->currentIndex();
    if (tipo < 0) {
        MensagemDlg(QStringLiteral("Selecione um Tipo de Cadastro Antes de Adicionar um Registro!"), Dlg::Warning, Dlg::Ok);
        COMBOTIPO->setFocus();
        return;
    }
    const int resposta = perguntaRemover();
    if (resposta != 0 && resposta != 1)
        return;
    const QVariantList chave = MarcaReenvioPlanejamento::ChaveDaLista(cdsQuery, tipo);
    if (!chave.isEmpty()) {
        if (resposta == 0)
            m_marcas.Desmarca(tipo, chave);
        else
            m_marcas.DesmarcaTodos(tipo);
    }
    COMBOTIPOChange();
}

// The selection form's lists in use: a click on a record's status, with the form's own checks on
// executions and fiscal documents, the pop-up menus and the side panels that follow the current row.
#include "procurement/forms/tfrmselecaolicit.h"

#include "procurement/forms/abasselecao.h"
#include "procurement/forms/tfrmtreskaxml.h"

#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/trataerrobanco.h"
#include "ui/dbgrid.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using Tipo = TdmSelecaoLicit::Tipo;

// Turns clicks and menu choices on a tab's current record into data module calls, then redraws
// what depends on that record: the grid, the side panel and the status bar. CellClick routes
// status clicks: executions and fiscal documents are checked here before GravaSelecao stores X or
// N, while the other kinds leave the change to AtualizaStatus. Desbloquear and MarcarEnviada
// finish through moveuLinha, so the side panel follows the changed row. The entry points return
// early without _dmSelecaoLicit; mostraLateral and the two click helpers rely on their callers
// having tested it.
void TFrmSelecaoLicit::mensagem(const QString &texto)
{
    DialogService::show({TituloAtencao(), texto, {}, Dlg::Information, Dlg::Ok, 0});
}

// The data module's handler for the new row runs first, then the panel is redrawn. Kinds without a
// case leave through default, which keeps them from reaching gradeLateral, a pointer that starts
// as null.
void TFrmSelecaoLicit::moveuLinha(Tipo tipo)
{
    if (!_dmSelecaoLicit)
        return;
    switch (tipo) {
    case TdmSelecaoLicit::Ajuste: _dmSelecaoLicit->CdsAjusteAfterScroll(); break;
    case TdmSelecaoLicit::Aditivo: _dmSelecaoLicit->CdsAditivoAfterOpen(); break;
    case TdmSelecaoLicit::Exec: _dmSelecaoLicit->CdsExecAfterScroll(); break;
    default: return;
    }
    mostraLateral(tipo);
    aba(tipo).gradeLateral->refresh();
}

void TFrmSelecaoLicit::mostraLateral(Tipo tipo)
{
    Aba &a = aba(tipo);
    const ClientDataSet &c = _dmSelecaoLicit->listagem(tipo);
    // Guards every field read below. Without a current row the adjustment's panel is hidden, and
    // the titles take the wording for commitments still to be sent.
    const bool linha = c.isActive() && !c.isEmpty();
    if (tipo == TdmSelecaoLicit::Ajuste) {
        // Trimmed and uppercased before comparing, so "Contrato " also shows the panel; other
        // instruments hide it.
        const bool contrato = linha && c.field(u"NOMEINSTR"_s).asString().trimmed().toUpper() == u"CONTRATO"_s;
        a.lateral->setVisible(contrato);
        poeTituloLateral(a.tituloLateral, linha && c.field(u"ENVIOU"_s).asString().trimmed() == u"S"_s
                ? u"   EMPENHOS ENVIADOS JUNTO COM O CONTRATO"_s
                : u"   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O CONTRATO "_s);
    } else if (tipo == TdmSelecaoLicit::Aditivo) {
        poeTituloLateral(a.tituloLateral, linha && c.field(u"ENVIOU_TCE"_s).asString().trimmed() == u"S"_s
                ? u"   EMPENHOS ENVIADOS JUNTO COM O TERMO"_s
                : u"   EMPENHOS QUE SERÃO ENVIADOS JUNTO COM O TERMO "_s);
    }
}

// Database errors from the whole click, including the two helpers, end in the catch here, so the
// helpers need no handling of their own.
void TFrmSelecaoLicit::CellClick(Tipo tipo, const QString &campo)
{
    if (!_dmSelecaoLicit)
        return;
    try {
        if (tipo == TdmSelecaoLicit::Exec)
            execucaoClick(campo);
        else if (tipo == TdmSelecaoLicit::DocFiscal)
            documentoClick(campo);
        else {
            // A false result is reported as the limit message, but the redraw below still runs.
            if (!_dmSelecaoLicit->AtualizaStatus(tipo, campo))
                mensagem(TdmSelecaoLicit::MensagemLimite);
            aba(tipo).grade->refresh();
            if (tipo == TdmSelecaoLicit::Ajuste || tipo == TdmSelecaoLicit::Aditivo)
                mostraLateral(tipo);
            AtualizaStsBar(tipo);
        }
    } catch (const db::Error &e) {
        // Redrawn before the error is shown, so the grid behind the message shows the dataset as
        // the failed call left it.
        aba(tipo).grade->refresh();
        MostraErroBanco(e);
    }
}

void TFrmSelecaoLicit::execucaoClick(const QString &campo)
{
    const Tipo tipo = TdmSelecaoLicit::Exec;
    ClientDataSet &c = _dmSelecaoLicit->CdsExec;
    if (!c.isActive() || c.isEmpty())
        return;
    if (!_dmSelecaoLicit->AtualizaStatusExec(campo)) {
        mensagem(TdmSelecaoLicit::MensagemLimite);
        return;
    }
    // Read after AtualizaStatusExec, so the decision uses the flag as that call leaves it.
    const QString flag = c.field(u"ENVIOU_TCE"_s).asString().trimmed();
    // A row flagged S is not toggled, and clicks on other columns just update the status bar.
    if (campo.compare(u"ENVIOU_TCE"_s, Qt::CaseInsensitive) == 0 && flag != u"S"_s) {
        // Stays empty when the selection is refused or the user declines, and then nothing is
        // stored.
        QString novo;
        if (flag == u"X"_s) {
            novo = u"N"_s;
        } else {
            // The first two characters decide: "01" and "03" go through the checks on settled
            // total and measurement, while "02" is selected at once.
            const QString situacao = c.field(u"SITUACAO"_s).asString().left(2);
            if (situacao != u"01"_s && situacao != u"03"_s)
                novo = u"X"_s;
            else if (c.field(u"TOTLIQ"_s).asDouble() != 0) {
                // Only an exact N blocks the selection; a blank HOUVEMEDICAO passes.
                if (c.field(u"HOUVEMEDICAO"_s).asString().trimmed() == u"N"_s)
                    DialogService::show({TituloAtencao(), u"Execução do Ajuste não possui medição!!!"_s, {},
                        Dlg::Warning, Dlg::Ok, 0});
                else
                    novo = u"X"_s;
            } else if (DialogService::show({TituloAtencao(),
                           u"Não há liquidações informadas para esta execução de Ajuste!!!"_s + QuebraLinha()
                               + u"Deseja realmente selecionar para envio ao TCE?"_s,
                           {}, Dlg::Confirmation, Dlg::Yes | Dlg::No, 0})
                == Dlg::ResultYes) {
                novo = u"X"_s;
            }
        }
        if (!novo.isEmpty())
            _dmSelecaoLicit->GravaSelecao(tipo, novo);
        aba(tipo).grade->refresh();
    }
    AtualizaStsBar(tipo);
}

// Toggles a document between X and N. Selecting must pass a chain of checks that stops at the
// first error; clearing an X skips them.
void TFrmSelecaoLicit::documentoClick(const QString &campo)
{
    const Tipo tipo = TdmSelecaoLicit::DocFiscal;
    ClientDataSet &c = _dmSelecaoLicit->CdsDocFiscal;
    // An empty list does not end the click: a click on the status column gets the missing number
    // message from the first check, which returns before GravaSelecao.
    const bool vazio = !c.isActive() || c.isEmpty();
    if (!vazio && !_dmSelecaoLicit->AtualizaStatusDoc(campo)) {
        mensagem(TdmSelecaoLicit::MensagemLimite);
        return;
    }
    const QString flag = vazio ? QString() : c.field(u"ENVIOU_DOC_TCE"_s).asString().trimmed();
    if (campo.compare(u"ENVIOU_DOC_TCE"_s, Qt::CaseInsensitive) != 0 || flag == u"S"_s) {
        AtualizaStsBar(tipo);
        return;
    }
    if (flag != u"X"_s) {
        const QString r = QuebraLinha();
        const QString contas = u"Entre no módulo Contas, altere a Liquidação e informe na opção de Nota/Documento Fiscal!!!"_s;
        QString erro;
        // Yields an empty text when there is no row, so the first check fails and the later field
        // reads are never reached.
        const auto texto = [&](const QString &f) { return vazio ? QString() : c.field(f).asString().trimmed(); };
        if (texto(u"DOCUMENTO"_s).isEmpty())
            erro = u"Número da Nota/Documento Fiscal não Informado!!!"_s + r + contas;
        // A money zero reads "0,00" here, not "0": compare the value.
        else if (texto(u"VALORDOC"_s).isEmpty() || c.field(u"VALORDOC"_s).asDouble() == 0)
            erro = u"Valor da Nota/Documento Fiscal não Informado!!!"_s + r + contas;
        else if (texto(u"NUMEROMEDICAO"_s).isEmpty())
            erro = u"Número de Medição não Informado!!!"_s + r
                + u"Entre no módulo Contas, altere a Liquidação, clique na aba treska, e verifique se a execução do "
                  "Ajuste esta devidamente informada!!!"_s;
        else if (texto(u"UF_ORIGEM"_s).isEmpty())
            erro = u"Estado de Origem da Nota/Documento Fiscal não Informado!!!"_s + r + contas;
        else if (_dmSelecaoLicit->DocumentosDaLiquidacao(c.field(u"PKEMP"_s).asInt(), c.field(u"NUMSUB"_s).asInt()) >= 2)
            erro = u"É permitido apenas uma Nota/Documento Fiscal por Liquidação!!!"_s + r
                + u"Entre no módulo Contas, altere a Liquidação e verifique as Notas Fiscais!!!"_s;
        else if (Arredonda(c.field(u"VALORDOC"_s).asDouble(), 2) != Arredonda(c.field(u"VALORLIQ"_s).asDouble(), 2))
            erro = u"Valor da Nota/Documento Fiscal não pode ser diferente do Valor Liquidado!!!"_s + r
                + u"Entre no módulo Contas, altere a Liquidação e verifique as Notas Fiscais!!!"_s;
        if (!erro.isEmpty()) {
            mensagem(erro);
            return;
        }
    }
    _dmSelecaoLicit->GravaSelecao(tipo, flag == u"X"_s ? u"N"_s : u"X"_s);
    aba(tipo).grade->refresh();
    AtualizaStsBar(tipo);
}

void TFrmSelecaoLicit::Desbloquear(Tipo tipo)
{
    if (!_dmSelecaoLicit)
        return;
    // Failure shows the data module's message, and the grid and panel are redrawn either way.
    if (!_dmSelecaoLicit->Desbloqueia(tipo))
        mensagem(_dmSelecaoLicit->MsgErro());
    aba(tipo).grade->refresh();
    moveuLinha(tipo);
    if (tipo == TdmSelecaoLicit::Licitacao)
        AtualizaStsBar(tipo);
}

void TFrmSelecaoLicit::MarcarEnviada(Tipo tipo)
{
    if (!_dmSelecaoLicit)
        return;
    if (!_dmSelecaoLicit->Bloqueia(tipo))
        mensagem(_dmSelecaoLicit->MsgErro());
    aba(tipo).grade->refresh();
    moveuLinha(tipo);
    AtualizaStsBar(tipo);
}

void TFrmSelecaoLicit::VisualizarXMLs(Tipo tipo)
{
    if (!_dmSelecaoLicit)
        return;
    // Indexed by the kind's number, so the tab definitions must stay in the order of the Tipo
    // enum.
    const AbaSelecao &def = AbasSelecao()[tipo];
    const ClientDataSet &c = _dmSelecaoLicit->listagem(tipo);
    const bool linha = c.isActive() && !c.isEmpty();
    QStringList chaves;
    for (const QString &campo : def.chavesCopia) {
        if (!linha) {
            // Without a row each key is sent blank, keeping its position, and the viewer still
            // opens.
            chaves << QString();
            continue;
        }
        // For example, 5 March 2024 becomes "05/03/2024"; a null date falls back to the field's
        // own text.
        const QVariant v = c.value(campo);
        // The amendment's date goes as day/month/year.
        chaves << (campo == u"DTLAN"_s && !v.isNull() ? v.toDate().toString(u"dd/MM/yyyy"_s) : c.field(campo).asString());
    }
    // The call below reads three positions, so a kind with one key gets two blanks; without them
    // the indexing would run past the end.
    while (chaves.size() < 3)
        chaves << QString();
    VisualizarXMLGerado(this, def.tipoCopia, chaves[0], chaves[1], chaves[2]);
}

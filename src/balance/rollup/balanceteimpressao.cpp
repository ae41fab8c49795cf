// The monthly balance printout: heading and per-state titles, the shown rows with their current
// accounts, legend, totals and signatures, then publication to the transparency portal.
#include "balance/rollup/tdmbalancetetreska.h"

#include "balance/chart/estadostce.h"
#include "balance/rollup/balancete_p.h"
#include "balance/rollup/impressaobalancete_p.h"
#include "balance/rollup/relatoriosbalancete.h"
#include "balance/rollup/rotinasconta.h"
#include "db/query.h"
#include "report/imprimerelatorio.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "shell/camposassinatura.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/generalfunctions.h"
#include "shell/tcadcli.h"
#include "shell/tdm.h"
#include "ui/editmask.h"
#include "ui/fdefineassina.h"
#include "ui/tdmrelatorios.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>

using namespace balancete;

namespace impressao {

// A null amount prints as an empty cell, not as 0,00. Any other value is wrapped in a nameless
// Decimal field first, so the number passes through asMoney before FormatFloat sees it.
QString Valor(const QVariant &v, const QString &formato)
{
    if (!v.isValid() || v.isNull())
        return {};
    return FormatFloat(formato, db::Field(QString(), db::FieldType::Decimal, v).asMoney().toDouble());
}

// The account is laid out by the account mask. Positions it does not fill come back as the mask's
// blank character, which is turned into spaces so that the final trim can drop them from the ends;
// a blank between two filled positions stays as a space.
QString Conta(const QString &balco)
{
    const EditMask mascara(RETORNA_MASCARA_CONTA());
    QString t = mascara.displayFor(balco.trimmed());
    t.replace(mascara.blank(), QLatin1Char(' '));
    return t.trimmed();
}

// The variable names are those the layout refers to, so renaming one here means changing the
// layout too.
void Cabecalho(Report &r)
{
    // The client's fields are read directly below, so its data must be loaded before the first
    // setVariable.
    if (!DM->CADCLI->aberto())
        DM->CADCLI->Abre();
    r.setVariable(QStringLiteral("CLNT1"), DM->CADCLI->FNome);
    r.setVariable(QStringLiteral("ENDERE"), DM->CADCLI->FEndereco);
    r.setVariable(QStringLiteral("CGC"), DM->CADCLI->FCNPJ);
    r.setVariable(QStringLiteral("MEXER"), DM->CADCLI->FExercicio);
    // Empty or undecodable bytes give a null QImage, and LOGO is then left as the layout defines
    // it.
    const QImage logo = QImage::fromData(DM->ppLogo());
    if (!logo.isNull())
        r.setImage(QStringLiteral("LOGO"), logo);
}

// Each of the three signature places gets the same four variables, LINHA_, NOME_, CARGO_ and CPF_,
// plus the place's suffix. A place that is switched off has them set to empty text, so nothing of
// it is printed, not even the line to sign on.
void Assinaturas(Report &r, const TDmBalanceteTRESKA::Assinaturas &flags)
{
    const bool faz[3] = {flags.esquerda, flags.centro, flags.direita};
    const char *lados[3] = {"ESQUERDA", "CENTRO", "DIREITA"};
    for (int i = 0; i < 3; ++i) {
        const QString s = relatoriosbalancete::SufixoAssinatura(i);
        // Besides the caller's flag, the signature set must be open and have a row. This also
        // guards the field reads in the lambda below, which touches the set only when mostra is
        // true.
        const bool mostra = faz[i] && DM->CdsAssinatura.isActive() && !DM->CdsAssinatura.isEmpty();
        // The column name is built from the prefix and the side: "NOME_" with i = 0 reads
        // NOME_ESQUERDA. The report variable uses the suffix s instead, so the two names need not
        // be equal.
        const auto valor = [&](const char *prefixo) {
            return mostra ? DM->CdsAssinatura.field(QLatin1String(prefixo) + QLatin1String(lados[i])).asString().trimmed()
                          : QString();
        };
        r.setVariable(QStringLiteral("LINHA_") + s, mostra ? QStringLiteral("____________________________________") : QString());
        r.setVariable(QStringLiteral("NOME_") + s, valor("NOME_"));
        r.setVariable(QStringLiteral("CARGO_") + s, valor("CARGO_"));
        const QString cpf = valor("CPF_");
        // The label goes with the number: without a CPF, no lone "CPF: " is printed.
        r.setVariable(QStringLiteral("CPF_") + s, cpf.isEmpty() ? QString() : QStringLiteral("CPF: ") + cpf);
    }
}

} // namespace impressao

using namespace impressao;

// When VerificaAssinatura answers true, the flags come from the signature set. Otherwise the user
// is shown the definition dialog for this entity. Both ways leave DM->CdsAssinatura as the source
// from which the printing function reads names and posts.
TDmBalanceteTRESKA::Assinaturas TDmBalanceteTRESKA::CARREGA_ASSINATURAS(const QString &EDITEMPRESA, bool PAINELEMPRESAVISIBLE)
{
    int entidade = 0;
    // Entity 0 stands for a hidden or blank entity field. Otherwise the last four digits count:
    // digits "1200034" give "0034", which is entity 34.
    if (PAINELEMPRESAVISIBLE && !EDITEMPRESA.trimmed().isEmpty())
        entidade = SoNumeros(EDITEMPRESA).right(4).toInt();
    Assinaturas a;
    if (DM->VerificaAssinatura(entidade)) {
        // With no row there is no field to read, and the flags keep the initial values of the
        // struct.
        if (!DM->CdsAssinatura.isEmpty()) {
            a.esquerda = DM->CdsAssinatura.field(QStringLiteral("FAZ_ESQUERDA")).asBool();
            a.centro = DM->CdsAssinatura.field(QStringLiteral("FAZ_CENTRO")).asBool();
            a.direita = DM->CdsAssinatura.field(QStringLiteral("FAZ_DIREITA")).asBool();
        }
        return a;
    }
    // The filter is lifted before the set goes to the dialog, which thus starts from all its rows.
    DM->CdsAssinatura.setFiltered(false);
    TFDefineAssina dialogo(QApplication::activeWindow(), DM->CdsAssinatura, entidade);
    dialogo.setObjectName(TFDefineAssina::Nome);
    // Only an accepted dialog is written to the signature file; a cancelled one saves nothing.
    if (dialogo.exec() == QDialog::Accepted)
        DM->SAVE_XML_DB(DM->CdsAssinatura, ArquivoAssinatura());
    return a;
}

// Decides whether the open view may be printed under the caller's choices. The checks run from
// general to specific, and the first that fails shows its own message. The closed view has to be
// tested first, because FechaVisao also clears the entity that the second check compares.
bool TDmBalanceteTRESKA::visaoImprimivel(const QString &mensagemFechada, const QString &EDITEMPRESA,
    int RzMesITEMINDEX, int COMBOTIPOITEMINDEX, bool PAINELEMPRESAVISIBLE, bool PAINELGRUPOVISIBLE,
    const QString &EDGRUPOTEXT)
{
    if (!cdsbalancete->isActive()) {
        MensagemDlg(mensagemFechada, Dlg::Information, Dlg::Ok);
        return false;
    }
    // This is a comparison of trimmed text, stricter than the numeric one in VisaoConfere: "01"
    // and "1" differ here. VISUALIZAR records the entity only when the view has rows and the
    // entity panel is shown.
    if (PAINELEMPRESAVISIBLE && EDITEMPRESA.trimmed() != FUltimaUGVisualizada) {
        MensagemDlg(
            QStringLiteral("<p>Com a troca da <em>Entidade</em>, clique em <b>[Visualizar]</b> antes<br/>de "
                           "continuar com a impressão!</p>"),
            Dlg::Warning, Dlg::Ok);
        return false;
    }
    // The heading is the caller's month and kind: the rows must be the same month's and kind's, or a
    // report would carry one month's figures under another's name.
    if (!VisaoConfere(EDITEMPRESA, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELGRUPOVISIBLE, EDGRUPOTEXT)) {
        MensagemDlg(
            QStringLiteral("<p>Com a troca do <em>Mês</em>, do <em>Tipo</em> ou do <em>Grupo</em>, clique em "
                           "<b>[Visualizar]</b> antes<br/>de continuar com a impressão!</p>"),
            Dlg::Warning, Dlg::Ok);
        return false;
    }
    return true;
}

// The report is built in memory from the rows already open in cdsbalancete, printed, and the same
// object is then handed on for publication. The signatures are settled before the view is checked,
// so their dialog can appear even when nothing is printed afterwards.
void TDmBalanceteTRESKA::IMPRIMIR_BALANCETE(const QString &EDITEMPRESA, int RzMesITEMINDEX, const QString &RZMESTEXT,
    int COMBOTIPOITEMINDEX, const QString &COMBOTIPOTEXT, bool PAINELEMPRESAVISIBLE, const QString &EDFILTRACONTATEXT,
    const QString &LABELEMPRESACaption, bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT)
{
    // Accounts shorter than 13 positions select the other variant of the built-in layout. The
    // report is shared because it is kept in a member after this method returns.
    auto relatorio = std::make_shared<Report>(relatoriosbalancete::LayoutBalancete(RETORNA_TAMANHO_CONTA() < 13));
    if (TdmRelatorios *store = TdmRelatorios::dmRelatorios())
        store->CarregarLayoutPadrao(this, TdmRelatorios::RelatorioPadrao, *relatorio);
    // The totals belong to the whole view: FiltraBalancete reopens the rows but not cds_saldos.
    // Under an account filter they would not match the printed rows, so they are left out.
    const bool mostraTotais = EDFILTRACONTATEXT.trimmed().isEmpty();
    const Assinaturas flags = CARREGA_ASSINATURAS(EDITEMPRESA, PAINELEMPRESAVISIBLE);

    if (!visaoImprimivel(QStringLiteral("Antes de imprimir clique primeiramente no botão visualizar!"),
            EDITEMPRESA, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELEMPRESAVISIBLE, PAINELGRUPOVISIBLE,
            EDGRUPOTEXT))
        return;
    bool detalhe = false;
    if (EXISTE_DETALHE_CC()) {
        const int resposta = PerguntaComBotoes(QStringLiteral("Imprimir?"),
            QStringLiteral("Deseja detalhar \"Conta corrente\" no balancete?"),
            {{Dlg::Yes, QStringLiteral("&Sim")}, {Dlg::No, QStringLiteral("&Não")}, {Dlg::All, QStringLiteral("&Configurar")}});
        // "Configurar" does not print. It turns the detail on, lets the user choose it, reloads
        // the current accounts if they were already open and returns; printing has to be started
        // again.
        if (resposta == Dlg::ResultAll) {
            FILTRAR_DETALHE = true;
            if (AbreSelecaoDetalhe)
                AbreSelecaoDetalhe(this);
            if (cdsCredor->isActive())
                CARREGA_SQL_CREDOR(EDITEMPRESA, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELGRUPOVISIBLE, EDGRUPOTEXT,
                    EDFILTRACONTATEXT);
            return;
        }
        // Any other answer than Yes prints without current accounts. FILTRAR_DETALHE is set before
        // the reload and also governs the filtering done in cdsbalanceteAfterScroll.
        detalhe = resposta == Dlg::ResultYes;
        FILTRAR_DETALHE = detalhe;
        CARREGA_SQL_CREDOR(EDITEMPRESA, RzMesITEMINDEX, COMBOTIPOITEMINDEX, PAINELGRUPOVISIBLE, EDGRUPOTEXT,
            EDFILTRACONTATEXT);
    }

    const DadosCliente cliente = LeCliente();
    // In BA a fixed title replaces the name of the balance kind.
    QString titulo = VerificaEstadoBA() ? QStringLiteral("Demonstrativo de Contas do Razão - DCR") : COMBOTIPOTEXT;
    relatorio->setVariable(QStringLiteral("ENTIDADE"),
        PAINELEMPRESAVISIBLE ? LABELEMPRESACaption + QStringLiteral(" (UG:") + EDITEMPRESA + QLatin1Char(')') : QString());
    relatorio->setVariable(QStringLiteral("MES"), RotuloMes(EDITEMPRESA, RzMesITEMINDEX, RZMESTEXT));
    // These three get a value only in the PI block below. Emptying them first leaves them defined
    // for the other states.
    for (const char *v : {"RESOLUCAO", "LINHA_RESOLUCAO", "DEMONSTRATIVO"})
        relatorio->setVariable(QLatin1String(v), QString());
    if (VerificaEstadoPI()) {
        relatorio->setVariable(QStringLiteral("RESOLUCAO"), ResolucaoPI(cliente.exercicio));
        relatorio->setVariable(QStringLiteral("LINHA_RESOLUCAO"), QString(70, QLatin1Char('_')));
        relatorio->setVariable(QStringLiteral("DEMONSTRATIVO"), QStringLiteral("DEMONSTRATIVO ANALÍTICO"));
        // Only the single-entity balance has one entity to name in the title; the other kinds keep
        // the title chosen above.
        if (COMBOTIPOITEMINDEX == Isolado)
            titulo = COMBOTIPOTEXT + QStringLiteral(" - ") + LABELEMPRESACaption;
    }
    // The fallback applies when the caller's kind text is empty.
    relatorio->setVariable(QStringLiteral("TITULO"), titulo.isEmpty() ? QStringLiteral("BALANCETE MENSAL") : titulo);
    Cabecalho(*relatorio);
    // The qualification is needed: inside this class the bare name Assinaturas means the nested
    // struct, not the function.
    impressao::Assinaturas(*relatorio, flags);

    // The rows as shown, each account followed by its current accounts.
    auto fonte = std::make_shared<TableDataSource>(relatoriosbalancete::CamposBalancete());
    // Current accounts are grouped under "account;entity", for example "11111;2", so that each
    // balance row finds its own with one lookup. Several under one key keep their reading order.
    QHash<QString, QList<QStringList>> correntes;
    const QString formato = QStringLiteral("#,0.00;(#,0.00)");
    if (detalhe && cdsCredor->isActive()) {
        // cdsbalanceteAfterScroll may have left this set narrowed to the account under the cursor;
        // without lifting the filter, only that account would get its detail.
        cdsCredor->setFiltered(false);
        // A detail row has the same thirteen positions as an account row: four empty, the four
        // amounts, four empty, and the current account in the last, which account rows leave
        // empty. A column added to CamposBalancete has to be added to both.
        for (cdsCredor->first(); !cdsCredor->eof(); cdsCredor->next())
            correntes[cdsCredor->field(QStringLiteral("BALCO")).asString() + QLatin1Char(';')
                + cdsCredor->field(QStringLiteral("UG")).asString()]
                << QStringList{QString(), QString(), QString(), QString(), Valor(cdsCredor->value(QStringLiteral("SALDO_INICIAL")), formato),
                       Valor(cdsCredor->value(QStringLiteral("DEBIT")), formato), Valor(cdsCredor->value(QStringLiteral("CREDI")), formato),
                       Valor(cdsCredor->value(QStringLiteral("SALDO_FINAL")), formato), QString(), QString(), QString(), QString(),
                       cdsCredor->field(QStringLiteral("CORRENTE")).asString().trimmed()};
    }
    // The walk goes over the set as it stands, so a filter applied to the grid also limits the
    // printout.
    for (cdsbalancete->first(); !cdsbalancete->eof(); cdsbalancete->next()) {
        const auto f = [this](const char *c) { return cdsbalancete->field(QLatin1String(c)).asString().trimmed(); };
        // The title goes into one of two columns: the second for type A accounts, the third for
        // the others. The layout can thus show them differently.
        const bool analitica = f("TIPO") == QLatin1String("A");
        fonte->addRow({Conta(f("BALCO")), analitica ? f("TITCO") : QString(), analitica ? QString() : f("TITCO"),
            cdsbalancete->field(QStringLiteral("CC")).asString(), Valor(cdsbalancete->value(QStringLiteral("SALDO_INICIAL")), formato),
            Valor(cdsbalancete->value(QStringLiteral("DEBIT")), formato), Valor(cdsbalancete->value(QStringLiteral("CREDI")), formato),
            Valor(cdsbalancete->value(QStringLiteral("SALDO_FINAL")), formato), f("D_C"), f("GRUPO"), f("ISF"), f("UG"), QString()});
        // A missing key yields an empty list, so accounts without detail, and all of them when
        // detail is off, add nothing here.
        for (const QStringList &linha : correntes.value(f("BALCO") + QLatin1Char(';') + f("UG")))
            fonte->addRow(linha);
    }
    // The loop leaves the cursor past the last row; this puts it back on the first.
    cdsbalancete->first();

    // Entries read like "02 - name", one per line. The single-entity view opens a legend without
    // rows, so there both the label and the list print empty.
    QStringList legenda;
    for (cdsLegenda->first(); cdsLegenda->isActive() && !cdsLegenda->eof(); cdsLegenda->next())
        legenda << cdsLegenda->field(QStringLiteral("EMPRESA")).asString() + QStringLiteral(" - ")
                + cdsLegenda->field(QStringLiteral("NOME")).asString().trimmed();
    relatorio->setVariable(QStringLiteral("LBLLEGENDA"), legenda.isEmpty() ? QString() : QStringLiteral("* ENT. (Lista de Entidades)"));
    relatorio->setVariable(QStringLiteral("LEGENDA"), legenda.join(QLatin1Char('\n')));
    // Negative totals carry a minus sign, while the rows above show negatives in parentheses.
    const QString formatoTotal = QStringLiteral("#,0.00;-#,0.00");
    cds_saldos->first();
    relatorio->setVariable(QStringLiteral("LBLTOTAIS"), mostraTotais ? QStringLiteral("TOTAIS") : QString());
    for (const char *c : {"SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL"})
        relatorio->setVariable(QStringLiteral("TOTAL_") + QLatin1String(c),
            mostraTotais && cds_saldos->isActive() ? Valor(cds_saldos->value(QLatin1String(c)), formatoTotal) : QString());
    // The report receives a bare pointer. The two members below hold the report and its data
    // source together, so both outlive this call and the source does not vanish under the report.
    relatorio->setDataSource(fonte.get());
    m_ultimoRelatorio = relatorio;
    m_fonteUltimoRelatorio = fonte;

    QString erro;
    // A failure here only shows the message; the steps below work on the report in memory and
    // still run.
    if (!ImprimeRelatorio(*relatorio, ArquivoImpressao, QStringLiteral("DEMONSTRATIVO ANALITICO (BALANCETE MENSAL)"),
            QApplication::activeWindow(), &erro))
        MensagemDlg(erro, Dlg::Error, Dlg::Ok);

    // The choice is made on the text of the period, so it must equal this literal exactly.
    if (VerificaEstadoMS() && RZMESTEXT == QLatin1String("Acumulado do Ano"))
        CARREGA_ANEXO35(EDITEMPRESA);

    // The index is padded to two digits: index 3 with the text "Março" gives "03-Março".
    const QString periodo = QStringLiteral("%1-").arg(RzMesITEMINDEX, 2, 10, QLatin1Char('0')) + RZMESTEXT;
    // Each kind is published under its own code. Only the single-entity balance passes the entity;
    // the other two cover several and pass an empty one.
    if (COMBOTIPOITEMINDEX == Isolado)
        DM->SALVA_WEB(EDITEMPRESA, QStringLiteral("BAL_VERIFIC"), QStringLiteral("RELPRESTACAO"),
            QStringLiteral("TRESKA-BALANCETE CONTA CONTABIL ISOLADO"), periodo, *relatorio);
    else if (COMBOTIPOITEMINDEX == Conjunto)
        DM->SALVA_WEB(QString(), QStringLiteral("BAL_VERIFIC_CONJ"), QStringLiteral("RELPRESTACAO"),
            QStringLiteral("TRESKA-BALANCETE CONTA CONTABIL CONJUNTO"), periodo, *relatorio);
    else
        DM->SALVA_WEB(QString(), QStringLiteral("BAL_VERIFIC_CONS"), QStringLiteral("RELPRESTACAO"),
            QStringLiteral("TRESKA-BALANCETE CONTA CONTABIL CONSOLIDADO"), periodo, *relatorio);

    if (VerificaEstadoPI()) {
        const QString pasta = QDir(DM->DiretorioSistema(QStringLiteral("AP"))).filePath(
            QStringLiteral("PORTAL/") + cliente.estado + QLatin1Char('/'));
        // Creates missing parent folders as well, and does nothing harmful when the folder already
        // exists.
        QDir().mkpath(pasta);
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("TCEPI_ANX16_") + RZMESTEXT.left(2) + QStringLiteral(".PDF"));
        // The file is registered for publication only after it was written; otherwise the export's
        // error text is shown.
        if (ImprimeParaArquivo(*relatorio, QStringLiteral("PDF"), arquivo, &erro))
            DM->SALVA_WEB_TCE(QStringLiteral("RELPRESTACAO"), QStringLiteral("ANX16"),
                QStringLiteral("TCE - Anexo 16 - Demonstrativo Analítico"), RZMESTEXT, arquivo);
        else
            MensagemDlg(erro, Dlg::Error, Dlg::Ok);
    }
}

namespace impressao {

// Picks the legal text for the fiscal year: ranges up to 2015, one table entry per year from 2016
// to 2022. Every other year, before 2009 or after 2022, gets the default at the end, so a new year
// needs its own entry to be cited differently.
QString ResolucaoPI(int ano)
{
    if (ano == 2009)
        return QStringLiteral("Anexos - Resolução nº 1.804/2008");
    if (ano >= 2010 && ano <= 2012)
        return QStringLiteral("Anexos - Resolução nº 905/2009");
    if (ano == 2013)
        return QStringLiteral("Anexos - Resolução nº 32/2012");
    if (ano == 2014 || ano == 2015)
        return QStringLiteral("Anexos - Resolução nº 9/2014");
    static const QHash<int, QString> porAno = {{2016, QStringLiteral("Anexos - Resolução nº 39/2015")},
        {2017, QStringLiteral("Anexos - Resolução nº 27/2016")}, {2018, QStringLiteral("Anexos - Instrução Normativa nº 9/2017")},
        {2019, QStringLiteral("Anexos - Instrução Normativa nº 9/2018")}, {2020, QStringLiteral("Anexos - Instrução Normativa nº 7/2019")},
        {2021, QStringLiteral("Anexos - Instrução Normativa nº 7/2020")}, {2022, QStringLiteral("Anexos - Instrução Normativa nº 5/2021")}};
    return porAno.value(ano, QStringLiteral("Anexos - Resolução nº 1.605/2007"));
}

// Only periods 14 and 15 of a given entity are relabelled; everything else returns the caller's
// text without touching the database. Period 14 changes only for entities of TIPO 8, period 15 for
// all of them.
QString RotuloMes(const QString &entidade, int periodo, const QString &mes)
{
    if (entidade.trimmed().isEmpty() || (periodo != 14 && periodo != 15))
        return mes;
    bool ok = false;
    // A code that is not a number, or one not found in TABEMPRESA, counts as type 0 and so follows
    // the path of the ordinary entities.
    const int codigo = entidade.trimmed().toInt(&ok);
    int tipo = 0;
    if (ok) {
        db::Query t(DM->Conexao, QStringLiteral("SELECT TIPO FROM TABEMPRESA WHERE EMPRESA = :E"));
        t.bind(QStringLiteral("E"), codigo);
        t.open();
        tipo = t.eof() ? 0 : t.field(0).asInt();
    }
    if (tipo == 8 && periodo == 14) {
        // Two characters from the fourth on are the month of a date written day first: "30/06"
        // gives "06", hence "1º Semestre". Any value but 06 or 12, or an empty table, keeps the
        // given text.
        db::Query f(DM->Conexao, QStringLiteral("SELECT FIRST 1 SUBSTRING(DATA FROM 4 FOR 2) FROM FINAL"));
        f.open();
        const QString m = f.eof() ? QString() : f.field(0).asString();
        return m == QLatin1String("06") ? QStringLiteral("1º Semestre") : m == QLatin1String("12") ? QStringLiteral("2º Semestre") : mes;
    }
    // Period 14 of an entity that is not of type 8 ends here with its text unchanged.
    if (periodo != 15)
        return mes;
    db::Query f(DM->Conexao, QStringLiteral("SELECT FIRST 1 DATA FROM FINAL"));
    f.open();
    if (f.eof())
        return mes;
    const QString data = f.field(0).asString().trimmed();
    // With the text "X" and the date "30/06", type 8 gives "X(30/06)" and the others "X até
    // 30/06".
    return tipo == 8 ? mes + QLatin1Char('(') + data + QLatin1Char(')') : mes + QStringLiteral(" até ") + data;
}

} // namespace impressao

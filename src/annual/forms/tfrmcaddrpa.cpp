/*
 * Sets up two pension entry screens, monthly planned and collected revenue and quarterly
 * investment returns, on a shared base form. Most of the work is in the constructors, which hand
 * the base the data-module steps to use, create the fields, help buttons and grid columns, and cap
 * the notes at 500 characters. Values travel between the controls held by campos and the dataset
 * returned by lista(). The revenue screen adds its own check of the row and an import, which
 * writes the typed values to the row, calls ADMPrevidencia and shows the row again.
 */
#include "annual/forms/tfrmcaddrpa.h"

#include "acao/acaoguardada.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "ui/dbgrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// One kind of revenue; from a single entry the constructor builds a heading, two amount fields, a
// help button and two grid columns.
struct Par
{
    // Prefix of the dataset fields and controls: CPA gives CPA_PREVISTO and CPA_RECEBIDO, edited
    // in EdCPA_PREVISTO and EdCPA_RECEBIDO.
    const char *sigla;
    const char *titulo;
    const char *botao;
    // Handed on together with DRPA_HELP. The pair has one help button, placed beside the planned
    // amount, so both amounts share this key.
    const char *chave;
};

// The order here fixes the order of the blocks on the panel and of the grid columns. The
// constructor's titulos array runs parallel to it with two captions per entry, so a kind added,
// removed or moved here needs the same change there; an extra entry alone would read past the end
// of that array.
constexpr Par Pares[] = {
    {"CPA", "Contribuição Patronal (incluir contrib. suplementar, se houver)", "Btnhelpcpa", "DRPA_CPA"},
    {"CSE", "Contribuições de Servidores (Ativos, Inativos e Pensionistas)", "btnhelpcse", "DRPA_CSE"},
    {"PAR", "  Parcelamentos", "btnhelppar", "DRPA_PAR"},
    {"AEQ", "Aporte para Equacionamento do Déficit Atuarial", "btnhelpaeq", "DRPA_AEQ"},
    {"ACO", "Aporte para Cobertura de Insuficiência Financeira", "btnhelpaco", "DRPA_ACO"},
    {"CPR", "  Compensação Previdenciária", "btnhelpcpr", "DRPA_CPR"},
};

// Keys are padded to two digits, so March is stored as "03" and sorting the keys as text gives
// calendar order.
QList<QPair<QString, QString>> meses()
{
    static const char *const nomes[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO",
        "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    QList<QPair<QString, QString>> l;
    for (int i = 0; i < 12; ++i)
        l.append({QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString::fromUtf8(nomes[i])});
    return l;
}

// Caps the text after the fact, since QPlainTextEdit has no length limit of its own. Pasting 620
// characters with a maximum of 500 keeps the first 500. The setPlainText call raises textChanged
// again, but the text then measures exactly the maximum, so the nested call does nothing and the
// recursion ends.
void limitaMemo(QPlainTextEdit *m, int maximo)
{
    Conecta(m, &QPlainTextEdit::textChanged, m, [m, maximo] {
        if (m->toPlainText().size() > maximo) {
            m->setPlainText(m->toPlainText().left(maximo));
            // Replacing the text puts the cursor at the start; without this, typing on at the
            // limit would continue in front of the text.
            m->moveCursor(QTextCursor::End);
        }
    });
}

} // namespace

TFrmCadDRPA::TFrmCadDRPA(QWidget *parent)
    : TFrmPrevidenciaBase(parent)
{
    setObjectName(QStringLiteral("FrmCadDRPA"));
    LblTitulo->setText(QStringLiteral("    DRPA – Demonstrativo de Receitas Previstas e Arrecadas – RPPS (municipais)"));
    // The base form works through these pointers to members of TDMPrevidencia, so the five must
    // belong to the same table as the dataset returned by lista().
    inserir = &TDMPrevidencia::DRPA_Inserir;
    alterar = &TDMPrevidencia::DRPA_Alterar;
    excluir = &TDMPrevidencia::DRPA_Excluir;
    cancelar = &TDMPrevidencia::DRPA_Cancelar;
    salvar = &TDMPrevidencia::DRPA_Salvar;
    focoAoAlterar = QStringLiteral("OBS");
    // Two caption and control pairs make four grid columns. The month takes columns 0 and 1 of row
    // 0, which leaves 2 and 3 for the import button and its help. The returned row is where the
    // next block starts.
    int linha = campos.cria(Painel, Grade,
        {{QStringLiteral("MESREF"), QStringLiteral("Mês de Referência"), TipoCampo::Lista, 0, meses(), {}, QStringLiteral("EdMesRef")}}, 0, 2);
    RzBitBtn1 = new QPushButton(QStringLiteral("Importar Dados do Mês"), Painel);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setProperty("Tag", 2);
    // The style's margins leave a long text a pixel or two from the frame in some faces: a letter's
    // room on each side, as the buttons of short texts have.
    RzBitBtn1->setMinimumWidth(RzBitBtn1->sizeHint().width() + 2 * RzBitBtn1->fontMetrics().averageCharWidth());
    Grade->addWidget(RzBitBtn1, 0, 2);
    Grade->addWidget(BotaoAjuda(QStringLiteral("btnhelpimporta"), &TDMPrevidencia::DRPA_HELP, QStringLiteral("IMPORTA")), 0, 3);
    QList<CampoTela> valores;
    for (const Par &p : Pares) {
        auto *t = new QLabel(QString::fromUtf8(p.titulo), Painel);
        t->setStyleSheet(QStringLiteral("font-weight: bold;"));
        Grade->addWidget(t, linha++, 0, 1, 4);
        const QString s = QString::fromLatin1(p.sigla);
        linha = campos.cria(Painel, Grade,
            {{s + QStringLiteral("_PREVISTO"), QStringLiteral("Receita Prevista"), TipoCampo::Valor, 2, {}, {}, QStringLiteral("Ed") + s + QStringLiteral("_PREVISTO")},
                {s + QStringLiteral("_RECEBIDO"), QStringLiteral("Receita Arrecadada"), TipoCampo::Valor, 2, {}, {}, QStringLiteral("Ed") + s + QStringLiteral("_RECEBIDO")}},
            linha, 2);
        // Column 4 is the first one to the right of the two pairs.
        AjudaDoCampo(s + QStringLiteral("_PREVISTO"), 4, QString::fromLatin1(p.botao), &TDMPrevidencia::DRPA_HELP, QString::fromLatin1(p.chave));
    }
    linha = campos.cria(Painel, Grade,
        {{QStringLiteral("OBS"), QStringLiteral("Observações para o Treska (500 Caracteres)"), TipoCampo::Memo, 0, {}, {}, QStringLiteral("EdObs")}},
        linha, 2);
    // The cast is unchecked and holds because OBS was created just above as a Memo field.
    limitaMemo(static_cast<QPlainTextEdit *>(campos.controle(QStringLiteral("OBS"))), 500);
    AjudaDoCampo(QStringLiteral("OBS"), 4, QStringLiteral("bthhelpobs"), &TDMPrevidencia::MOVDPARC_HELP, QStringLiteral("MOVDPARC_OBS"));
    QVector<GridColumn> colunas{{QStringLiteral("MESREF"), QStringLiteral("Mês"), 40}};
    // Captions in the order the loops below consume them, planned before collected within each
    // entry of Pares: CSE is the second entry, so its columns take titulos[2] and titulos[3].
    const char *const titulos[] = {"Cont.Patronal Previsto", "Cont.Patronal Arrecad.", "Cont.Servid.Previsto", "Cont.Servid.Arrecad.",
        "Parcelam.Previsto", "Parcelam.Arrecad.", "Aporte Eq.  Déficit Atuarial Previsto", "Aporte Eq.  Déficit Atuarial Arrecad.",
        "Aporte Insuficiência Financeira Previsto", "Aporte Insuficiência Financeira Arrecad.", "Comp.Previdenciária Previsto",
        "Comp.Previdenciária Arrecad."};
    int n = 0;
    for (const Par &p : Pares)
        for (const char *k : {"_PREVISTO", "_RECEBIDO"})
            colunas.append({QString::fromLatin1(p.sigla) + QString::fromLatin1(k), QString::fromUtf8(titulos[n++]), 110});
    montaGrade(colunas);
    NavegacaoTeclado(this, {campos.controle(QStringLiteral("OBS"))});
    Conecta(RzBitBtn1, &QPushButton::clicked, this, &TFrmCadDRPA::RzBitBtn1Click);
}

// Stops at the first failure and returns its message with the field concerned; an empty Falha
// means the row passed. The entity failure names no field.
Falha TFrmCadDRPA::verificaForm()
{
    const db::DataSet &d = lista();
    if (Vazio(d, QStringLiteral("EMPRESA")))
        return {QStringLiteral("Entidade deve ser informada!!!")};
    if (Vazio(d, QStringLiteral("MESREF")))
        return {QStringLiteral("Mês de referência deve ser informado!!!"), QStringLiteral("MESREF")};
    if (Vazio(d, QStringLiteral("CPA_PREVISTO")))
        return {QStringLiteral("\"Contribuição Patronal Prevista\" deve ser informado!!!"), QStringLiteral("CPA_PREVISTO")};
    // The client dataset supplies the year tested below and may not have been opened yet.
    SqlDataSet &c = DM->QrCliente;
    if (!c.isOpen())
        c.open();
    // A planned employer contribution of zero or less is refused when MEXER is 2021; with another
    // year the amount is not compared with zero here, though a blank one has already been refused
    // above.
    if (c.field(QStringLiteral("MEXER")).asInt() == 2021 && Valor2(d, QStringLiteral("CPA_PREVISTO")) <= 0)
        return {QStringLiteral("\"Contribuição Patronal Prevista\" informado é inválido!!!"), QStringLiteral("CPA_PREVISTO")};
    return {};
}

// Asks for a month, then for consent, then for readable entries, and touches the row only after
// the three have passed.
void TFrmCadDRPA::RzBitBtn1Click()
{
    const QVariant mes = campos.valor(QStringLiteral("MESREF"));
    if (!mes.isValid()) {
        MensagemDlg(QStringLiteral("Informe o Mês de Referência!!!"), Dlg::Warning, Dlg::Ok);
        foca(campos.controle(QStringLiteral("MESREF")));
        return;
    }
    // What was typed by hand is overwritten: Enter keeps it.
    if (PerguntaDlg(QStringLiteral("Os dados digitados manualmente serão modificados!!!\rDeseja Continuar?"), Dlg::Confirmation,
            Dlg::Yes | Dlg::No, Dlg::No)
        != Dlg::ResultYes)
        return;
    QString campo;
    if (const QString invalida = campos.entradaInvalida(&campo); !invalida.isEmpty()) {
        MensagemDlg(invalida, Dlg::Warning, Dlg::Ok);
        foca(campos.controle(campo));
        return;
    }
    // The row must hold the form's current contents before the import, because the closing
    // campos.mostra redraws the controls from the row and would otherwise drop whatever had been
    // typed and not yet written.
    Escreve(lista(), campos.valores());
    QString msg;
    int tipo = Dlg::Information;
    // On failure the controls are left as they are, and msg and tipo, filled by the call, decide
    // what is shown.
    if (!ADMPrevidencia->DRPA_Importar(mes.toString(), msg, tipo)) {
        MostraResposta(msg, tipo);
        return;
    }
    campos.mostra(lista());
}

namespace {

// A quarter is keyed by its last month: the second one covers April to June and is stored as "06".
QList<QPair<QString, QString>> trimestres()
{
    return {{QStringLiteral("03"), QStringLiteral("1º TRIMESTRE")}, {QStringLiteral("06"), QStringLiteral("2º TRIMESTRE")},
        {QStringLiteral("09"), QStringLiteral("3º TRIMESTRE")}, {QStringLiteral("12"), QStringLiteral("4º TRIMESTRE")}};
}

} // namespace

// Follows the same scheme as the revenue form but with one pair per row, which is why its help
// buttons sit in column 2 instead of 4. It has no check of its own and relies on the base class's
// verificaForm.
TFrmCadDREI::TFrmCadDREI(QWidget *parent)
    : TFrmPrevidenciaBase(parent)
{
    setObjectName(QStringLiteral("FrmCadDREI"));
    LblTitulo->setText(
        QStringLiteral("   DREI – Demonstrativo da Rentabilidade e Evolução da Carteira de Investimentos – RPPS (municipais)"));
    inserir = &TDMPrevidencia::DREI_Inserir;
    alterar = &TDMPrevidencia::DREI_Alterar;
    excluir = &TDMPrevidencia::DREI_Excluir;
    cancelar = &TDMPrevidencia::DREI_Cancelar;
    salvar = &TDMPrevidencia::DREI_Salvar;
    focoAoAlterar = QStringLiteral("RENTACUM");
    campos.cria(Painel, Grade,
        {{QStringLiteral("MESREF"), QStringLiteral("Período de Referência"), TipoCampo::Lista, 0, trimestres(), {}, QStringLiteral("EdMesRef")},
            {QStringLiteral("RENTACUM"), QStringLiteral("Rentabilidade Acumulada"), TipoCampo::Valor},
            {QStringLiteral("DTAVALIACAO"), QStringLiteral("Dt.Aval. Atuarial"), TipoCampo::Data},
            {QStringLiteral("RENTMETA"), QStringLiteral("Meta de Rentabilidade"), TipoCampo::Valor},
            {QStringLiteral("INFLACUM"), QStringLiteral("Inflação Acumulada"), TipoCampo::Valor},
            {QStringLiteral("OBS"), QStringLiteral("Observações para o Treska (500 Caracteres)"), TipoCampo::Memo, 0, {}, {}, QStringLiteral("EdObs")}},
        0, 1);
    limitaMemo(static_cast<QPlainTextEdit *>(campos.controle(QStringLiteral("OBS"))), 500);
    AjudaDoCampo(QStringLiteral("MESREF"), 2, QStringLiteral("btnhelpreferencia"), &TDMPrevidencia::DREI_HELP, QStringLiteral("DREI_REF"));
    AjudaDoCampo(QStringLiteral("RENTACUM"), 2, QStringLiteral("btnhelprentabilidade"), &TDMPrevidencia::DREI_HELP, QStringLiteral("DREI_RENT"));
    AjudaDoCampo(QStringLiteral("DTAVALIACAO"), 2, QStringLiteral("btnhelpdata"), &TDMPrevidencia::DREI_HELP, QStringLiteral("DREI_DATA"));
    AjudaDoCampo(QStringLiteral("RENTMETA"), 2, QStringLiteral("btnhelpmeta"), &TDMPrevidencia::DREI_HELP, QStringLiteral("DREI_RENTMETA"));
    AjudaDoCampo(QStringLiteral("INFLACUM"), 2, QStringLiteral("btnhelpinfla"), &TDMPrevidencia::DREI_HELP, QStringLiteral("DREI_INFLA"));
    AjudaDoCampo(QStringLiteral("OBS"), 2, QStringLiteral("btnhelpobs"), &TDMPrevidencia::MOVDPARC_HELP, QStringLiteral("MOVDPARC_OBS"));
    // The grid reads the period from REFERENCIA, while the entry field edits MESREF, whose value
    // is the two-digit month.
    montaGrade({{QStringLiteral("REFERENCIA"), QStringLiteral("Período"), 110}, {QStringLiteral("RENTACUM"), QStringLiteral("Rentabilidade Acumulada"), 140},
        {QStringLiteral("DTAVALIACAO"), QStringLiteral("Dt.Avaliação Atuarial"), 130}, {QStringLiteral("RENTMETA"), QStringLiteral("Meta Rentabilidade"), 130},
        {QStringLiteral("INFLACUM"), QStringLiteral("Inflação Acumulada"), 130}});
    NavegacaoTeclado(this);
}

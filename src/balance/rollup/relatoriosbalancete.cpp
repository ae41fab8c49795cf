/*
 * Builds the page layouts of three printouts, the balance, annex 35 and annex 7, as bands of
 * positioned text, field and rule elements. Nothing here reads data: cells name a dataset field
 * and headings, totals and signatures carry {NAME} variables, so both must be supplied under
 * exactly these names when the report runs. The Campos lists give the field names each layout
 * expects; the two annexes also slice theirs by position to fill the amount columns. Horizontal
 * positions are mostly counted back from the right edge of the body, so the amounts stay flush
 * right while the title column takes what remains.
 */
#include "balance/rollup/relatoriosbalancete.h"

#include "report/report.h"

namespace relatoriosbalancete {

namespace {

using Kind = ReportElement::Kind;

ReportElement texto(const QString &t, double x, double y, double w, double h, double tamanho = 7, bool negrito = false,
    Qt::Alignment a = Qt::AlignLeft)
{
    return reportText(t, x, y, w, h, tamanho, negrito, a);
}

// The top is fixed at 0 and the height at 3.2, which fits both the 3.4 detail band of the balance
// and the 4 of the annexes. A cell that needs another top has it set afterwards, as the balance
// titles do.
ReportElement campo(const QString &f, double x, double w, double tamanho = 6, bool negrito = false,
    Qt::Alignment a = Qt::AlignLeft)
{
    return reportText(f, x, 0, w, 3.2, tamanho, negrito, a, Kind::Field);
}

// The vertical position comes first here, unlike texto, which takes x before y: linha(30, 0, w) is
// a full-width rule 30 down the band.
ReportElement linha(double y, double x, double w)
{
    return reportRule(y, x, w);
}

// The column captions and the detail cells of a table, placed together before they join the layout.
struct Tabela
{
    ReportBand colunas;
    ReportBand detalhe;
    // The two bands are filled side by side by pares, so they live outside the layout until both
    // are complete. The layout receives copies: an element added to them after they are appended
    // to l.bands would not print.
    Tabela(double alturaColunas, double alturaDetalhe)
    {
        colunas.kind = ReportBand::Kind::ColumnHeader;
        colunas.height = alturaColunas;
        detalhe.kind = ReportBand::Kind::Detail;
        detalhe.height = alturaDetalhe;
    }
};

// Entity heading shared by the balance and annex 35: logo, name, address, CNPJ and exercise. The name
// ends before the page number; the address and CNPJ before `direita`, where a column of the
// printout's own may stand beside them.
void cabecalhoEntidade(ReportBand &b, double largura, double direita)
{
    // The name box ends at largura - 42, 2 mm before the page number that starts at largura - 40.
    // The logo ends at 22 and the texts start at 24.
    b.elements << reportText(QStringLiteral("LOGO"), 0, 0, 22, 18, 7, false, Qt::AlignLeft, Kind::Image)
               << texto(QStringLiteral("{CLNT1}"), 24, 0, largura - 42 - 24, 5, 11, true)
               << texto(QStringLiteral("{ENDERE}"), 24, 5, direita - 24, 4, 7)
               << texto(QStringLiteral("CNPJ: {CGC}"), 24, 9, direita - 24, 4, 7)
               << texto(QStringLiteral("Exercício: {MEXER}"), 24, 13, 60, 4, 7)
               << texto(Report::PageOfPages, largura - 40, 0, 40, 4, 7, false, Qt::AlignRight);
}

// Three blocks side by side, each a third of the width less 4 mm so that neighbours never touch. A
// block is four lines of 4 mm, so the band needs at least y + 16: the balance ends at 38 + 16 = 54
// of 58, annex 7 at 12 + 16 = 28 of 30.
void assinaturas(ReportBand &b, double y, double largura)
{
    const double w = largura / 3;
    for (int i = 0; i < 3; ++i) {
        const QString s = SufixoAssinatura(i);
        const double x = i * w;
        b.elements << texto(QStringLiteral("{LINHA_") + s + QLatin1Char('}'), x, y, w - 4, 4, 7, false, Qt::AlignHCenter)
                   << texto(QStringLiteral("{NOME_") + s + QLatin1Char('}'), x, y + 4, w - 4, 4, 7, true, Qt::AlignHCenter)
                   << texto(QStringLiteral("{CARGO_") + s + QLatin1Char('}'), x, y + 8, w - 4, 4, 7, false, Qt::AlignHCenter)
                   << texto(QStringLiteral("{CPF_") + s + QLatin1Char('}'), x, y + 12, w - 4, 4, 7, false, Qt::AlignHCenter);
    }
}

} // namespace

// The suffix completes the LINHA_, NOME_, CARGO_ and CPF_ variable names, so the code that fills
// them must use the same letters. Position 0 gives E, 1 gives C, and any other value falls to D
// without a range check.
QString SufixoAssinatura(int posicao)
{
    return posicao == 0 ? QStringLiteral("E") : posicao == 1 ? QStringLiteral("C") : QStringLiteral("D");
}

// LayoutBalancete refers to these by name, so their order does not matter to it, unlike the annex
// lists. CC stays in the list even when the layout leaves its column out.
QStringList CamposBalancete()
{
    return {QStringLiteral("BALCO"), QStringLiteral("TITCO_A"), QStringLiteral("TITCO_S"), QStringLiteral("CC"),
        QStringLiteral("SALDO_INICIAL"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("SALDO_FINAL"),
        QStringLiteral("D_C"), QStringLiteral("GRUPO"), QStringLiteral("ISF"), QStringLiteral("UG"),
        QStringLiteral("CORRENTE")};
}

namespace {

// One line that prints smaller rather than cut when its text is longer than the box.
ReportElement ajustado(ReportElement e)
{
    e.shrink = true;
    return e;
}

// Keeps the font size and lets the text take more lines, where ajustado keeps one line and reduces
// the size.
ReportElement quebrado(ReportElement e)
{
    e.stretch = true;
    return e;
}

} // namespace

// The layout never sees the account codes, so the caller must pass false for mostraCC when they
// are long. The flag moves the titles, the end of the title column and the D_C cell together;
// changing one of these alone makes cells overlap.
ReportLayout LayoutBalancete(bool mostraCC)
{
    ReportLayout l;
    l.name = QStringLiteral("RELATORIO");
    const double w = l.bodySize().width();
    // Portrait A4: the code and title on the left, four amounts of 21 mm (room for
    // "(999.999.999,99)" and their heads), then D_C, group/ISF and the entity up to the margin.
    const double valores = w - 19.3 - 4 * 21;
    // With a body 190 wide, valores is 190 - 19.3 - 84 = 86.7 and the amounts start at 86.7,
    // 107.7, 128.7 and 149.7. Their boxes are 20.5 wide, so the last ends at 170.2, 1 mm before
    // xDC at 171.2; xGrupo is then 175.8 and xEnt 184, leaving 6 for the entity.
    const double x[4] = {valores, valores + 21, valores + 42, valores + 63};
    const double xDC = valores + 84.5;
    const double xGrupo = xDC + 4.6;
    const double xEnt = xGrupo + 8.2;
    // The 10 mm kept free hold the CC cell, which starts at valores - 9 and ends half a millimetre
    // before the first amount.
    const double fimTitulo = mostraCC ? valores - 10 : valores - 1;
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, 34);
    // The resolution and the statement's name take the right of the address and CNPJ lines.
    cabecalhoEntidade(cab, w, w - 82);
    // Runs before the printout's own elements are added, so it touches only the shared entity
    // heading. The logo is an image and keeps shrink off; annex 35 uses the same heading without
    // this step.
    for (ReportElement &e : cab.elements)
        e.shrink = e.kind == Kind::Text;
    cab.elements << ajustado(texto(QStringLiteral("{RESOLUCAO}"), w - 80, 5, 80, 4, 7, false, Qt::AlignRight))
                 << texto(QStringLiteral("{LINHA_RESOLUCAO}"), w - 80, 9, 80, 3, 6, false, Qt::AlignRight)
                 << ajustado(texto(QStringLiteral("{DEMONSTRATIVO}"), w - 80, 12, 80, 4, 8, true, Qt::AlignRight))
                 << ajustado(texto(QStringLiteral("{TITULO}"), 0, 19, w, 5, 10, true, Qt::AlignHCenter))
                 << ajustado(texto(QStringLiteral("{MES}"), 0, 25, w / 2 - 2, 4, 8, true))
                 << ajustado(texto(QStringLiteral("{ENTIDADE}"), w / 2, 25, w / 2, 4, 8, false, Qt::AlignRight))
                 << linha(30, 0, w);
    ReportBand &col = l.addBand(ReportBand::Kind::ColumnHeader, 6);
    col.elements << ajustado(texto(QStringLiteral("C O N T A"), 0, 0, 28, 4, 6, true))
                 << ajustado(texto(QStringLiteral("T I T U L O S"), 32, 0, fimTitulo - 32, 4, 6, true))
                 << ajustado(texto(QStringLiteral("SALDO ANTERIOR"), x[0], 0, 20.5, 4, 6, true, Qt::AlignRight))
                 << ajustado(texto(QStringLiteral("DÉBITO"), x[1], 0, 20.5, 4, 6, true, Qt::AlignRight))
                 << ajustado(texto(QStringLiteral("CRÉDITO"), x[2], 0, 20.5, 4, 6, true, Qt::AlignRight))
                 << ajustado(texto(QStringLiteral("SALDO ATUAL"), x[3], 0, 20.5, 4, 6, true, Qt::AlignRight))
                 << ajustado(texto(QStringLiteral("D_C"), xDC, 0, 4.4, 4, 5, true))
                 << ajustado(texto(QStringLiteral("GR/ISF"), xGrupo, 0, 8, 4, 5, true))
                 << ajustado(texto(QStringLiteral("E N T."), xEnt, 0, w - xEnt, 4, 5, true)) << linha(5, 0, w);
    ReportBand &det = l.addBand(ReportBand::Kind::Detail, 3.4);
    det.alternateColor = QColor(0xEF, 0xF7, 0xF7);
    // Posting accounts print their title bold and a little to the left of the summary ones; a long
    // account code (13 digits or more) pushes the titles right and leaves no room for CC. A long
    // title wraps onto a second line rather than being cut; its first line sits with the other cells.
    const double titA = mostraCC ? 29.21 : 31.75;
    const double titS = mostraCC ? 31.75 : 33.02;
    ReportElement tituloA = quebrado(campo(QStringLiteral("TITCO_A"), titA, fimTitulo - titA, 6, true));
    ReportElement tituloS = quebrado(campo(QStringLiteral("TITCO_S"), titS, fimTitulo - titS, 6));
    ReportElement corrente = quebrado(campo(QStringLiteral("CORRENTE"), 34, fimTitulo - 34, 5.5));
    // With a top of 0.2 and a height of 3.2, a title of one line fills the 3.4 band exactly. The
    // three cells cover the same strip, so a row reads properly only when the data fills just one
    // of them.
    tituloA.y = tituloS.y = corrente.y = 0.2;
    // Without CC the code box stops at 27.5, because D_C then sits at 27.94 and ends at 31.44,
    // just before the titles at 31.75.
    det.elements << ajustado(campo(QStringLiteral("BALCO"), 0, mostraCC ? 28.5 : 27.5, 6)) << tituloA << tituloS << corrente;
    if (mostraCC)
        det.elements << ajustado(campo(QStringLiteral("CC"), valores - 9, 8.5, 5.5));
    // Each amount repeats the x and width of its caption, so the right-aligned edges coincide.
    // GRUPO and ISF share the single GR/ISF caption: two cells of 3.5, the second 4 mm further on,
    // ending before xEnt.
    det.elements << ajustado(campo(QStringLiteral("SALDO_INICIAL"), x[0], 20.5, 6, false, Qt::AlignRight))
                 << ajustado(campo(QStringLiteral("DEBIT"), x[1], 20.5, 6, false, Qt::AlignRight))
                 << ajustado(campo(QStringLiteral("CREDI"), x[2], 20.5, 6, false, Qt::AlignRight))
                 << ajustado(campo(QStringLiteral("SALDO_FINAL"), x[3], 20.5, 6, false, Qt::AlignRight))
                 << campo(QStringLiteral("D_C"), mostraCC ? xDC : 27.94, 3.5, 6)
                 << campo(QStringLiteral("GRUPO"), xGrupo, 3.5, 5.5) << campo(QStringLiteral("ISF"), xGrupo + 4, 3.5, 5.5)
                 << ajustado(campo(QStringLiteral("UG"), xEnt, w - xEnt, 5.5));
    ReportBand &sum = l.addBand(ReportBand::Kind::Summary, 58);
    // The totals never open a page alone: the last accounts come with them.
    sum.keepWithRows = 3;
    // The legend may wrap over several lines in the left half; starting at 8, it has 30 mm before
    // the signatures at 38.
    ReportElement legenda = texto(QStringLiteral("{LEGENDA}"), 0, 8, w / 2, 4, 6);
    legenda.stretch = true;
    sum.elements << linha(1, 0, w) << texto(QStringLiteral("{LBLLEGENDA}"), 0, 3, w / 2, 4, 7, true) << legenda
                 << texto(QStringLiteral("{LBLTOTAIS}"), x[0] - 40, 3, 38, 4, 7, true, Qt::AlignRight);
    // Same order as x[], since the loop pairs total i with column i.
    const char *totais[4] = {"{TOTAL_SALDO_INICIAL}", "{TOTAL_DEBIT}", "{TOTAL_CREDI}", "{TOTAL_SALDO_FINAL}"};
    for (int i = 0; i < 4; ++i)
        sum.elements << ajustado(texto(QLatin1String(totais[i]), x[i], 3, 20.5, 4, 6, true, Qt::AlignRight));
    assinaturas(sum, 38, w);
    return l;
}

// The first three are the text columns and the other six the amounts, debtor before creditor in
// each pair. LayoutAnexo35 cuts the list at index 3 and places the rest by position, so a field
// inserted or moved here shifts amounts under the wrong caption with no error.
QStringList CamposAnexo35()
{
    return {QStringLiteral("LINHA_NUMERO"), QStringLiteral("LINHA_CODIGO"), QStringLiteral("LINHA_DESCRICAO"),
        QStringLiteral("LINHA_SALDO_ANTERIOR_DEVEDOR"), QStringLiteral("LINHA_SALDO_ANTERIOR_CREDOR"),
        QStringLiteral("LINHA_MOVIMENTO_DEVEDOR"), QStringLiteral("LINHA_MOVIMENTO_CREDOR"),
        QStringLiteral("LINHA_SALDO_FINAL_DEVEDOR"), QStringLiteral("LINHA_SALDO_FINAL_CREDOR")};
}

namespace {

// Six amount columns in three pairs under a heading line, from x = `inicio`.
void pares(ReportBand &col, ReportBand &det, double inicio, double largura, const QStringList &grupos,
    const QStringList &lados, const QStringList &campos)
{
    // grupos needs three entries, lados and campos six, ordered pair by pair. For g = 1 and k = 1
    // the index is 3 and, with columns of 24, the cell starts at inicio + 48 + 24 = inicio + 72.
    for (int g = 0; g < 3; ++g) {
        const double x = inicio + g * 2 * largura;
        // The rule is drawn in by 1 mm at each end, which leaves a 2 mm gap between neighbouring
        // pairs.
        col.elements << texto(grupos.at(g), x, 0, 2 * largura, 4, 7, true, Qt::AlignHCenter) << linha(4.5, x + 1, 2 * largura - 2);
        for (int k = 0; k < 2; ++k) {
            col.elements << texto(lados.at(2 * g + k), x + k * largura, 5, largura - 1, 4, 7, true, Qt::AlignRight);
            det.elements << campo(campos.at(2 * g + k), x + k * largura, largura - 1, 7, false, Qt::AlignRight);
        }
    }
}

} // namespace

ReportLayout LayoutAnexo35()
{
    ReportLayout l;
    l.name = QStringLiteral("relANX35");
    // Set before bodySize() is read, so that w is the landscape width from which the amount
    // columns are placed.
    l.orientation = QPageLayout::Landscape;
    const double w = l.bodySize().width();
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, 32);
    // Nothing stands beside the address here, so it may run as far as the name does, to w - 42.
    cabecalhoEntidade(cab, w, w - 42);
    cab.elements << texto(QStringLiteral("ANEXO 35 - Balancete de Verificação do Razão Analítico com Saldos "
                                         "Acumulados no Exercício"),
                        0, 20, w, 5, 10, true, Qt::AlignHCenter)
                 << texto(QStringLiteral("LC nº 101/2000 Art. 50, I e TCE/MS, Resolução nº 54, de 14/12/2016."), 0, 25, w, 4,
                        7, false, Qt::AlignHCenter);
    Tabela t(11, 4);
    ReportBand &col = t.colunas;
    ReportBand &det = t.detalhe;
    col.elements << texto(QStringLiteral("Nr."), 0, 5, 10, 4, 7, true) << texto(QStringLiteral("Código"), 11, 5, 24, 4, 7, true)
                 << texto(QStringLiteral("Descrição"), 36, 5, 100, 4, 7, true);
    det.elements << campo(QStringLiteral("LINHA_NUMERO"), 0, 10, 7) << campo(QStringLiteral("LINHA_CODIGO"), 11, 24, 7)
                 << campo(QStringLiteral("LINHA_DESCRICAO"), 36, 100, 7);
    const QStringList campos = CamposAnexo35().mid(3);
    // Six columns of 24 take the last 144 mm of the body.
    pares(col, det, w - 6 * 24, 24,
        {QStringLiteral("Saldo Anterior"), QStringLiteral("Movimentação"), QStringLiteral("Saldo Atual")},
        {QStringLiteral("Devedor"), QStringLiteral("Credor"), QStringLiteral("Devedor"), QStringLiteral("Credor"),
            QStringLiteral("Devedor"), QStringLiteral("Credor")},
        campos);
    col.elements << linha(10, 0, w);
    // The captions go in before the detail, and only once the closing rule has been added to them.
    l.bands << t.colunas << t.detalhe;
    return l;
}

// Two text fields, then the six amounts that LayoutAnexo7 takes with mid(2). Their order must
// match both the captions given to pares and the totals of the summary.
QStringList CamposAnexo7()
{
    return {QStringLiteral("BALCO"), QStringLiteral("TITCO"), QStringLiteral("SALDO_INICIAL_D"), QStringLiteral("SALDO_INICIAL_C"),
        QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("SALDO_FINAL_D"), QStringLiteral("SALDO_FINAL_C")};
}

ReportLayout LayoutAnexo7()
{
    ReportLayout l;
    l.name = QStringLiteral("RELPEANX7");
    l.orientation = QPageLayout::Landscape;
    const double w = l.bodySize().width();
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, 36);
    cab.elements << texto(QStringLiteral("TRIBUNAL DE CONTAS"), 0, 0, w, 5, 10, true, Qt::AlignHCenter)
                 << texto(QStringLiteral("ESTADO DE PERNAMBUCO"), 0, 5, w, 4, 8, true, Qt::AlignHCenter)
                 << texto(QStringLiteral("ANEXO VII"), 0, 10, w, 4, 9, true, Qt::AlignHCenter)
                 << texto(QStringLiteral("{ANEXO_CODIGO}"), w - 50, 0, 50, 4, 8, true, Qt::AlignRight)
                 << texto(QStringLiteral("BALANCETE DE VERIFICAÇÃO ANUAL DE FINAL DE EXERCÍCIO"), 0, 15, w, 5, 9, true,
                        Qt::AlignHCenter)
                 << texto(QStringLiteral("{RESOLUCAO}"), 0, 20, w, 4, 7, false, Qt::AlignHCenter)
                 << texto(QStringLiteral("{ENTIDADE}"), 0, 26, w - 40, 4, 8, true)
                 << texto(Report::PageOfPages, w - 40, 26, 40, 4, 7, false, Qt::AlignRight) << linha(31, 0, w);
    Tabela t(11, 4);
    ReportBand &col = t.colunas;
    ReportBand &det = t.detalhe;
    det.alternateColor = QColor(0xEF, 0xF7, 0xF7);
    col.elements << texto(QStringLiteral("Conta Contábil (Classes 1 a 8)"), 0, 0, 130, 4, 7, true)
                 << texto(QStringLiteral("Código"), 0, 5, 24, 4, 7, true) << texto(QStringLiteral("Descrição"), 25, 5, 100, 4, 7, true);
    det.elements << campo(QStringLiteral("BALCO"), 0, 24, 7) << campo(QStringLiteral("TITCO"), 25, 110, 6);
    // Kept in a variable because the totals of the summary are placed from the same origin as the
    // columns.
    const double inicio = w - 6 * 24;
    pares(col, det, inicio, 24,
        {QStringLiteral("Saldo inicial do exercício"), QStringLiteral("Movimentação do exercício"),
            QStringLiteral("Saldo final do exercício")},
        {QStringLiteral("Devedor"), QStringLiteral("Credor"), QStringLiteral("Débito"), QStringLiteral("Crédito"),
            QStringLiteral("Devedor"), QStringLiteral("Credor")},
        CamposAnexo7().mid(2));
    col.elements << linha(10, 0, w);
    l.bands << t.colunas << t.detalhe;
    ReportBand &sum = l.addBand(ReportBand::Kind::Summary, 30);
    sum.elements << linha(0.5, 0, w) << texto(QStringLiteral("TOTAL"), inicio - 30, 1, 28, 4, 7, true, Qt::AlignRight);
    // Total i prints at inicio + i * 24 with a width of 23, the same box pares gives to amount i:
    // {TOTAL_DEBIT}, at index 2, falls at inicio + 48 under the DEBIT column.
    const QStringList totais = {QStringLiteral("{TOTAL_SALDO_INICIAL_D}"), QStringLiteral("{TOTAL_SALDO_INICIAL_C}"),
        QStringLiteral("{TOTAL_DEBIT}"), QStringLiteral("{TOTAL_CREDI}"), QStringLiteral("{TOTAL_SALDO_FINAL_D}"),
        QStringLiteral("{TOTAL_SALDO_FINAL_C}")};
    for (int i = 0; i < 6; ++i)
        sum.elements << texto(totais.at(i), inicio + i * 24, 1, 23, 4, 7, true, Qt::AlignRight);
    assinaturas(sum, 12, w);
    return l;
}

} // namespace relatoriosbalancete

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

ReportElement campo(const QString &f, double x, double w, double tamanho = 6, bool negrito = false,
    Qt::Alignment a = Qt::AlignLeft)
{
    return reportText(f, x, 0, w, 3.2, tamanho, negrito, a, Kind::Field);
}

ReportElement linha(double y, double x, double w)
{
    return reportRule(y, x, w);
}

// The column captions and the detail cells of a table, placed together before they join the layout.
struct Tabela
{
    ReportBand colunas;
    ReportBand detalhe;
    Tabela(double alturaColunas, double alturaDetalhe)
    {
        colunas.kind = ReportBand::Kind::ColumnHeader;
        colunas.height = alturaColunas;
        detalhe.kind = ReportBand::Kind::Detail;
        detalhe.height = alturaDetalhe;
    }
};

// Entity heading shared by the balance and annex 35: logo, name, address, CNPJ and exercise.
void cabecalhoEntidade(ReportBand &b, double largura)
{
    b.elements << reportText(QStringLiteral("LOGO"), 0, 0, 22, 18, 7, false, Qt::AlignLeft, Kind::Image)
               << texto(QStringLiteral("{CLNT1}"), 24, 0, largura - 60, 5, 11, true)
               << texto(QStringLiteral("{ENDERE}"), 24, 5, largura - 60, 4, 7)
               << texto(QStringLiteral("CNPJ: {CGC}"), 24, 9, largura - 60, 4, 7)
               << texto(QStringLiteral("Exercício: {MEXER}"), 24, 13, 60, 4, 7)
               << texto(Report::PageOfPages, largura - 40, 0, 40, 4, 7, false, Qt::AlignRight);
}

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

QString SufixoAssinatura(int posicao)
{
    return posicao == 0 ? QStringLiteral("E") : posicao == 1 ? QStringLiteral("C") : QStringLiteral("D");
}

QStringList CamposBalancete()
{
    return {QStringLiteral("BALCO"), QStringLiteral("TITCO_A"), QStringLiteral("TITCO_S"), QStringLiteral("CC"),
        QStringLiteral("SALDO_INICIAL"), QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("SALDO_FINAL"),
        QStringLiteral("D_C"), QStringLiteral("GRUPO"), QStringLiteral("ISF"), QStringLiteral("UG"),
        QStringLiteral("CORRENTE")};
}

ReportLayout LayoutBalancete(bool mostraCC)
{
    ReportLayout l;
    l.name = QStringLiteral("RELATORIO");
    const double w = l.bodySize().width();
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, 34);
    cabecalhoEntidade(cab, w);
    cab.elements << texto(QStringLiteral("{RESOLUCAO}"), w - 80, 5, 80, 4, 7, false, Qt::AlignRight)
                 << texto(QStringLiteral("{LINHA_RESOLUCAO}"), w - 80, 9, 80, 3, 6, false, Qt::AlignRight)
                 << texto(QStringLiteral("{DEMONSTRATIVO}"), w - 80, 12, 80, 4, 8, true, Qt::AlignRight)
                 << texto(QStringLiteral("{TITULO}"), 0, 19, w, 5, 10, true, Qt::AlignHCenter)
                 << texto(QStringLiteral("{MES}"), 0, 25, w / 2, 4, 8, true)
                 << texto(QStringLiteral("{ENTIDADE}"), w / 2, 25, w / 2, 4, 8, false, Qt::AlignRight)
                 << linha(30, 0, w);
    ReportBand &col = l.addBand(ReportBand::Kind::ColumnHeader, 6);
    col.elements << texto(QStringLiteral("C O N T A"), 0, 0, 28, 4, 6, true)
                 << texto(QStringLiteral("T I T U L O S"), 32, 0, 58, 4, 6, true)
                 << texto(QStringLiteral("SALDO ANTERIOR"), 100, 0, 22, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("DÉBITO"), 122, 0, 20, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("CRÉDITO"), 142, 0, 20, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("SALDO ATUAL"), 162, 0, 22, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("D_C"), 184.5, 0, 4, 4, 5, true)
                 << texto(QStringLiteral("GR/ISF"), 188.5, 0, 6, 4, 5, true)
                 << texto(QStringLiteral("E N T."), 194.5, 0, 6, 4, 5, true) << linha(5, 0, w);
    ReportBand &det = l.addBand(ReportBand::Kind::Detail, 3.4);
    det.alternateColor = QColor(0xEF, 0xF7, 0xF7);
    // Posting accounts print their title bold and a little to the left of the summary ones; a long
    // account code (13 digits or more) pushes the titles right and leaves no room for CC.
    const double titA = mostraCC ? 29.21 : 31.75;
    const double titS = mostraCC ? 31.75 : 33.02;
    det.elements << campo(QStringLiteral("BALCO"), 0, 28.5, 6) << campo(QStringLiteral("TITCO_A"), titA, 90 - titA, 6, true)
                 << campo(QStringLiteral("TITCO_S"), titS, 90 - titS, 6)
                 << campo(QStringLiteral("CORRENTE"), 34, 66, 5.5);
    if (mostraCC)
        det.elements << campo(QStringLiteral("CC"), 91, 9, 5.5);
    det.elements << campo(QStringLiteral("SALDO_INICIAL"), 100, 22, 6, false, Qt::AlignRight)
                 << campo(QStringLiteral("DEBIT"), 122, 20, 6, false, Qt::AlignRight)
                 << campo(QStringLiteral("CREDI"), 142, 20, 6, false, Qt::AlignRight)
                 << campo(QStringLiteral("SALDO_FINAL"), 162, 22, 6, false, Qt::AlignRight)
                 << campo(QStringLiteral("D_C"), mostraCC ? 185 : 27.94, 3.5, 6)
                 << campo(QStringLiteral("GRUPO"), 188.5, 2.5, 5.5) << campo(QStringLiteral("ISF"), 191.2, 2.5, 5.5)
                 << campo(QStringLiteral("UG"), 194.5, 5, 5.5);
    ReportBand &sum = l.addBand(ReportBand::Kind::Summary, 58);
    ReportElement legenda = texto(QStringLiteral("{LEGENDA}"), 0, 8, w / 2, 4, 6);
    legenda.stretch = true;
    sum.elements << linha(1, 0, w) << texto(QStringLiteral("{LBLLEGENDA}"), 0, 3, w / 2, 4, 7, true) << legenda
                 << texto(QStringLiteral("{LBLTOTAIS}"), 60, 3, 38, 4, 7, true, Qt::AlignRight)
                 << texto(QStringLiteral("{TOTAL_SALDO_INICIAL}"), 100, 3, 22, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("{TOTAL_DEBIT}"), 122, 3, 20, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("{TOTAL_CREDI}"), 142, 3, 20, 4, 6, true, Qt::AlignRight)
                 << texto(QStringLiteral("{TOTAL_SALDO_FINAL}"), 162, 3, 22, 4, 6, true, Qt::AlignRight);
    assinaturas(sum, 38, w);
    return l;
}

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
    for (int g = 0; g < 3; ++g) {
        const double x = inicio + g * 2 * largura;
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
    l.orientation = QPageLayout::Landscape;
    const double w = l.bodySize().width();
    ReportBand &cab = l.addBand(ReportBand::Kind::PageHeader, 32);
    cabecalhoEntidade(cab, w);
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
    pares(col, det, w - 6 * 24, 24,
        {QStringLiteral("Saldo Anterior"), QStringLiteral("Movimentação"), QStringLiteral("Saldo Atual")},
        {QStringLiteral("Devedor"), QStringLiteral("Credor"), QStringLiteral("Devedor"), QStringLiteral("Credor"),
            QStringLiteral("Devedor"), QStringLiteral("Credor")},
        campos);
    col.elements << linha(10, 0, w);
    l.bands << t.colunas << t.detalhe;
    return l;
}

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
    const QStringList totais = {QStringLiteral("{TOTAL_SALDO_INICIAL_D}"), QStringLiteral("{TOTAL_SALDO_INICIAL_C}"),
        QStringLiteral("{TOTAL_DEBIT}"), QStringLiteral("{TOTAL_CREDI}"), QStringLiteral("{TOTAL_SALDO_FINAL_D}"),
        QStringLiteral("{TOTAL_SALDO_FINAL_C}")};
    for (int i = 0; i < 6; ++i)
        sum.elements << texto(totais.at(i), inicio + i * 24, 1, 23, 4, 7, true, Qt::AlignRight);
    assinaturas(sum, 12, w);
    return l;
}

} // namespace relatoriosbalancete

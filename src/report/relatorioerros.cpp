/*
 * Fills a one-column report from a list of error lines. The constructor builds the layout, loads
 * each line as a row and passes the client's texts as variables, which the names in braces pick up
 * when the page is painted. Rows and report live in the same object, so it must exist for as long
 * as its report is used.
 */
#include "report/relatorioerros.h"

namespace {

ReportElement texto(double x, double y, double w, double h, const QString &t, double tamanho = 8,
    bool negrito = false, ReportElement::Kind kind = ReportElement::Kind::Text)
{
    return reportText(t, x, y, w, h, tamanho, negrito, Qt::AlignLeft, kind);
}

ReportElement linha(double y, double w)
{
    return reportRule(y, 0, w);
}

} // namespace

RelatorioErros::RelatorioErros(const QStringList &linhas, const QString &nome, const QString &cgc,
    const QString &endereco, const QString &referencia, Modelo modelo)
    : m_fonte({ QStringLiteral("LINHA") })
    , m_report(layout(modelo))
{
    for (const QString &l : linhas)
        m_fonte.addRow({ l });
    // The report keeps a bare pointer to this member, which stays valid because the class cannot
    // be copied.
    m_report.setDataSource(&m_fonte);
    m_report.setVariable(QStringLiteral("CLNT1"), nome);
    m_report.setVariable(QStringLiteral("CGC"), cgc);
    m_report.setVariable(QStringLiteral("ENDERE"), endereco);
    m_report.setVariable(QStringLiteral("LBLREF"), referencia);
}

ReportLayout RelatorioErros::layout(Modelo modelo)
{
    const bool mensal = modelo == Modelo::Mensal;
    ReportLayout l;
    l.name = mensal ? QStringLiteral("Relatorio_erros") : QStringLiteral("relatorio_erros");
    l.title = Titulo;
    l.pageSize = QPageSize::A4;
    l.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // Read after page size and margins are set: upright A4 leaves 210 - 2 × 6.35 = 197.3 mm.
    const double largura = l.bodySize().width();
    // Each band is filled before the next is added, so no reference from addBand is used after a
    // later call.
    ReportBand &cabecalho = l.addBand(ReportBand::Kind::PageHeader, mensal ? 34 : 27);
    cabecalho.elements << texto(0, 0, largura, 7, QStringLiteral("{CLNT1}"), 14)
                       << texto(0, 7, largura, 5, QStringLiteral("{CGC}"), mensal ? 8 : 10)
                       << texto(0, 12, largura, 5, QStringLiteral("{ENDERE}"), mensal ? 8 : 10)
                       << texto(0, 19, largura, 5, Titulo, 10, true);
    if (mensal)
        cabecalho.elements << texto(0, 25, largura, 5, QStringLiteral("MÊS DE REFERÊNCIA: {LBLREF}"), 9);
    cabecalho.elements << linha(mensal ? 32 : 25, largura);
    ReportBand &detalhe = l.addBand(ReportBand::Kind::Detail, 4);
    ReportElement memo
        = texto(0, 0, largura, 4, QStringLiteral("LINHA"), 8, false, ReportElement::Kind::Field);
    if (mensal)
        memo.font.family = QStringLiteral("Courier New");
    // A long log line wraps and its row grows past 4 mm instead of ending in an ellipsis.
    memo.stretch = true;
    detalhe.elements << memo;
    ReportBand &rodape = l.addBand(ReportBand::Kind::PageFooter, 8);
    rodape.elements << linha(1, largura);
    if (mensal) {
        ReportElement pagina = texto(0, 2, largura, 5, Report::PageOfPages);
        pagina.alignment = Qt::AlignRight;
        rodape.elements << pagina;
    }
    return l;
}

void RelatorioErros::preview(QWidget *parent) const
{
    m_report.preview(parent, 1.0, true);
}

/*
 * Lays out the error log as a printable report and shows it in a preview. The constructor turns
 * each log line into a row of a one-column data source and passes the client's data to the report
 * as variables. The layout refers to both by name, so the column and variable names must match in
 * the two places.
 */
#include "monthly/generator/relatorioerros.h"

namespace {

ReportElement texto(double x, double y, double w, double h, const QString &t, double tamanho = 8,
    bool negrito = false, ReportElement::Kind kind = ReportElement::Kind::Text)
{
    ReportElement e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.width = w;
    e.height = h;
    e.text = t;
    e.font.size = tamanho;
    e.font.bold = negrito;
    return e;
}

// Starts as an empty text of no height and then changes kind, so only the position and the width
// count.
ReportElement linha(double y, double w)
{
    ReportElement e = texto(0, y, w, 0, QString());
    e.kind = ReportElement::Kind::Line;
    return e;
}

} // namespace

RelatorioErros::RelatorioErros(const QStringList &linhas, const QString &nome, const QString &cgc,
    const QString &endereco, const QString &referencia)
    : m_fonte({ QStringLiteral("LINHA") })
    , m_report(layout())
{
    for (const QString &l : linhas)
        m_fonte.addRow({ l });
    // The report is given the address of m_fonte. That member is declared before m_report, so it
    // is destroyed after it.
    m_report.setDataSource(&m_fonte);
    m_report.setVariable(QStringLiteral("CLNT1"), nome);
    m_report.setVariable(QStringLiteral("CGC"), cgc);
    m_report.setVariable(QStringLiteral("ENDERE"), endereco);
    m_report.setVariable(QStringLiteral("LBLREF"), referencia);
}

ReportLayout RelatorioErros::layout()
{
    ReportLayout l;
    l.name = QStringLiteral("Relatorio_erros");
    l.pageSize = QPageSize::A4;
    l.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = l.bodySize().width();
    ReportBand &cabecalho = l.addBand(ReportBand::Kind::PageHeader, 34);
    // Names in braces stand for the variables set in the constructor; a name changed here must
    // change there.
    cabecalho.elements << texto(0, 0, largura, 7, QStringLiteral("{CLNT1}"), 14)
                       << texto(0, 7, largura, 5, QStringLiteral("{CGC}"))
                       << texto(0, 12, largura, 5, QStringLiteral("{ENDERE}"))
                       << texto(0, 19, largura, 5, Titulo, 10, true)
                       << texto(0, 25, largura, 5, QStringLiteral("MÊS DE REFERÊNCIA: {LBLREF}"), 9)
                       << linha(32, largura);
    ReportBand &detalhe = l.addBand(ReportBand::Kind::Detail, 4);
    // For a Field element the text is the name of the data source's column, not words to print.
    ReportElement memo
        = texto(0, 0, largura, 4, QStringLiteral("LINHA"), 8, false, ReportElement::Kind::Field);
    memo.font.family = QStringLiteral("Courier New");
    memo.stretch = true;
    detalhe.elements << memo;
    ReportBand &rodape = l.addBand(ReportBand::Kind::PageFooter, 8);
    ReportElement pagina = texto(0, 2, largura, 5, Report::PageOfPages);
    pagina.alignment = Qt::AlignRight;
    rodape.elements << linha(1, largura) << pagina;
    return l;
}

void RelatorioErros::preview(QWidget *parent) const
{
    m_report.preview(parent, 1.0, true);
}

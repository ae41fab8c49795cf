/*
 * Turns a list of finding lines into a printable report. The constructor loads the lines into a
 * one-column table, builds the report from the static layout and fills the header variables by
 * name, so those names must match the braces in the layout texts. The client data comes from a
 * separate static read, which the caller runs first and passes in. The report is handed the
 * address of the object's own table, so both have to live together.
 */
#include "balance/rules/relatorioinconsistencias.h"

#include "shell/tdm.h"

RelatorioInconsistencias::RelatorioInconsistencias(const QStringList &linhas, const Cliente &cliente, const QString &mes,
    const QString &ug)
    : m_fonte({QStringLiteral("LINHA")})
    , m_report(layout())
{
    for (const QString &l : linhas)
        m_fonte.addRow({l});
    m_report.setDataSource(&m_fonte);
    m_report.setVariable(QStringLiteral("CLNT1"), cliente.nome);
    m_report.setVariable(QStringLiteral("ENDERE"), cliente.endereco);
    m_report.setVariable(QStringLiteral("CGC"), cliente.cgc);
    m_report.setVariable(QStringLiteral("MEXER"), cliente.exercicio);
    m_report.setVariable(QStringLiteral("EST"), cliente.uf);
    m_report.setVariable(QStringLiteral("MES"), mes);
    m_report.setVariable(QStringLiteral("UG"), ug);
    if (!cliente.logo.isNull())
        m_report.setImage(QStringLiteral("LOGO"), cliente.logo);
}

RelatorioInconsistencias::Cliente RelatorioInconsistencias::LeCliente()
{
    Cliente c;
    // Without the data module the result is an empty client with a null logo, which the
    // constructor accepts.
    if (!DM)
        return c;
    DM->QrCliente.close();
    DM->QrCliente.open();
    const auto campo = [](const char *n) { return DM->QrCliente.field(QLatin1String(n)); };
    c.nome = campo("CLNT1").asString();
    c.endereco = campo("ENDERE").asString();
    c.cgc = campo("CGC").asString();
    c.exercicio = campo("MEXER").asString();
    c.uf = campo("EST").asString();
    // Bytes that do not decode leave the image null, and the constructor then sets no LOGO at all.
    c.logo.loadFromData(campo("LOGO").asBytes());
    return c;
}

ReportLayout RelatorioInconsistencias::layout()
{
    ReportLayout l;
    l.name = QStringLiteral("pperros");
    l.title = QStringLiteral("Relação de inconsistências");
    l.pageSize = QPageSize::A4;
    l.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = l.bodySize().width();
    ReportBand &cabecalho = l.addBand(ReportBand::Kind::PageHeader, 46);
    const ReportElement logo = reportText(QStringLiteral("LOGO"), 0, 0, 20, 20, 8, false, Qt::AlignLeft,
        ReportElement::Kind::Image);
    // The 62 taken off the width is the 22 kept at the left for the logo plus the 40 of the
    // right-hand column, so the client's texts end where the year and state begin.
    cabecalho.elements << logo << reportText(QStringLiteral("{CLNT1}"), 22, 0, largura - 62, 6, 12, true)
                       << reportText(QStringLiteral("{ENDERE}"), 22, 6, largura - 62, 5)
                       << reportText(QStringLiteral("{CGC}"), 22, 11, largura - 62, 5)
                       << reportText(QStringLiteral("Exercício: {MEXER}"), largura - 40, 0, 40, 5, 8, false, Qt::AlignRight)
                       << reportText(QStringLiteral("UF: {EST}"), largura - 40, 6, 40, 5, 8, false, Qt::AlignRight)
                       << reportText(QStringLiteral("BALANCETE MENSAL"), 0, 22, largura, 6, 12, true, Qt::AlignHCenter)
                       << reportText(QStringLiteral("{MES}"), 0, 28, largura, 5, 9, false, Qt::AlignHCenter)
                       << reportText(QStringLiteral("Relação de inconsistências"), 0, 34, largura, 5, 9, true)
                       << reportText(QStringLiteral("UG: {UG}"), 0, 39, largura, 5, 9, false, Qt::AlignHCenter);
    cabecalho.elements << reportRule(45, 0, largura);
    ReportBand &detalhe = l.addBand(ReportBand::Kind::Detail, 4);
    // As a Field element this text is a column name and has to equal the one given to m_fonte.
    ReportElement memo = reportText(QStringLiteral("LINHA"), 0, 0, largura, 4, 8, false, Qt::AlignLeft,
        ReportElement::Kind::Field);
    // The fixed-pitch font keeps the rows of dashes and asterisks in the findings at an even
    // width.
    memo.font.family = QStringLiteral("Courier New");
    memo.stretch = true;
    detalhe.elements << memo;
    ReportBand &rodape = l.addBand(ReportBand::Kind::PageFooter, 6);
    ReportElement pagina = reportText(Report::PageOfPages, 0, 1, largura, 5, 8, false, Qt::AlignRight);
    rodape.elements << pagina;
    return l;
}

void RelatorioInconsistencias::preview(QWidget *parent) const
{
    m_report.preview(parent, 0.8, true);
}

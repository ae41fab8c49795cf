#include "balance/rules/relatorioinconsistencias.h"

#include "shell/tdm.h"

namespace {

ReportElement texto(double x, double y, double w, double h, const QString &t, double tamanho = 8, bool negrito = false,
    Qt::Alignment alinhamento = Qt::AlignLeft)
{
    ReportElement e;
    e.x = x;
    e.y = y;
    e.width = w;
    e.height = h;
    e.text = t;
    e.font.size = tamanho;
    e.font.bold = negrito;
    e.alignment = alinhamento;
    return e;
}

} // namespace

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
    c.logo.loadFromData(campo("LOGO").asBytes());
    return c;
}

ReportLayout RelatorioInconsistencias::layout()
{
    ReportLayout l;
    l.name = QStringLiteral("pperros");
    l.pageSize = QPageSize::A4;
    l.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    const double largura = l.bodySize().width();
    ReportBand &cabecalho = l.addBand(ReportBand::Kind::PageHeader, 46);
    ReportElement logo = texto(0, 0, 20, 20, QStringLiteral("LOGO"));
    logo.kind = ReportElement::Kind::Image;
    cabecalho.elements << logo << texto(22, 0, largura - 62, 6, QStringLiteral("{CLNT1}"), 12, true)
                       << texto(22, 6, largura - 62, 5, QStringLiteral("{ENDERE}"))
                       << texto(22, 11, largura - 62, 5, QStringLiteral("{CGC}"))
                       << texto(largura - 40, 0, 40, 5, QStringLiteral("Exercício: {MEXER}"), 8, false, Qt::AlignRight)
                       << texto(largura - 40, 6, 40, 5, QStringLiteral("UF: {EST}"), 8, false, Qt::AlignRight)
                       << texto(0, 22, largura, 6, QStringLiteral("BALANCETE MENSAL"), 12, true, Qt::AlignHCenter)
                       << texto(0, 28, largura, 5, QStringLiteral("{MES}"), 9, false, Qt::AlignHCenter)
                       << texto(0, 34, largura, 5, QStringLiteral("Relação de inconsistências"), 9, true)
                       << texto(0, 39, largura, 5, QStringLiteral("UG: {UG}"), 9, false, Qt::AlignHCenter);
    ReportElement fim = texto(0, 45, largura, 0, QString());
    fim.kind = ReportElement::Kind::Line;
    cabecalho.elements << fim;
    ReportBand &detalhe = l.addBand(ReportBand::Kind::Detail, 4);
    ReportElement memo = texto(0, 0, largura, 4, QStringLiteral("LINHA"));
    memo.kind = ReportElement::Kind::Field;
    memo.font.family = QStringLiteral("Courier New");
    memo.stretch = true;
    detalhe.elements << memo;
    ReportBand &rodape = l.addBand(ReportBand::Kind::PageFooter, 6);
    ReportElement pagina = texto(0, 1, largura, 5, Report::PageOfPages, 8, false, Qt::AlignRight);
    rodape.elements << pagina;
    return l;
}

void RelatorioInconsistencias::preview(QWidget *parent) const
{
    m_report.preview(parent, 0.8, true);
}

#include "import/reparoxml.h"

#include "shell/configuracao.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace carga {

namespace {

struct Topo
{
    const char *raiz;
    const char *padrao;  // default namespace path
    const char *cadc;    // path of "cadc", empty: none
    const char *local;   // schema location without the year
    int deslocaAno;      // the "_14" kinds name the year before
};

// In test order: the suffixed names first, since the plain ones are their prefixes.
const Topo topos[] = {
    { "BalanceteContabilGeral_14", "dadoscontabeis", "cadcontabeis", "../dadoscontabeis/TRESKA_CONTASCONTABEIS_14_", -1 },
    { "BalanceteContabilGeral_13", "dadoscontabeis", "cadcontabeis", "../dadoscontabeis/TRESKA_CONTASCONTABEIS_13_", 0 },
    { "BalanceteContabilGeral", "dadoscontabeis", "cadcontabeis", "../dadoscontabeis/TRESKA_CONTASCONTABEIS_", 0 },
    { "DetalheMovimentoMensal_14", "dadoscontabeis", "cadastroscontabeis", "../dadoscontabeis/TRESKA_CONTASCORRENTES_14_", -1 },
    { "DetalheMovimentoMensal_13", "dadoscontabeis", "cadastroscontabeis", "../dadoscontabeis/TRESKA_CONTASCORRENTES_13_", 0 },
    { "DetalheMovimentoMensal", "dadoscontabeis", "cadastroscontabeis", "../dadoscontabeis/TRESKA_CONTASCORRENTES_", 0 },
    { "CadastrosContabeis", "cadastroscontabeis", "", "../cadcontabeis/TRESKA_CADASTROSCONTABEIS_", 0 },
};

QString ns(const char *caminho)
{
    return BaseNamespaceTribunal + QStringLiteral("/treska/xml/") + QLatin1String(caminho);
}

QString linhasCanonicas(const Topo &t, int ano)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString padrao = ns(t.padrao);
    QString s = QLatin1Char('<') + QLatin1String(t.raiz) + QStringLiteral(" xmlns=\"") + padrao + QLatin1Char('"');
    s += crlf + QStringLiteral("xmlns:aux=\"") + ns("auxiliar") + QLatin1Char('"');
    if (*t.cadc)
        s += crlf + QStringLiteral("xmlns:cadc=\"") + ns(t.cadc) + QLatin1Char('"');
    s += crlf + QStringLiteral("xmlns:gen=\"") + ns("generico") + QLatin1Char('"');
    s += crlf + QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    s += crlf + QStringLiteral("xsi:schemaLocation=\"") + padrao + QLatin1Char(' ') + QLatin1String(t.local)
        + QString::number(ano + t.deslocaAno) + QStringLiteral("_A.XSD\">");
    return s;
}

} // namespace

QString AlteraTopoXml(const QString &texto, int ano, bool *achou)
{
    QString saida = texto;
    bool encontrou = false;
    // The first line that holds a known root start decides; on it, the first kind in test order.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    qsizetype inicioLinha = 0;
    for (const QString &linha : linhas) {
        for (const Topo &t : topos) {
            const QString marca = QLatin1Char('<') + QLatin1String(t.raiz);
            const qsizetype naLinha = linha.indexOf(marca);
            if (naLinha < 0)
                continue;
            const qsizetype inicio = inicioLinha + naLinha;
            const qsizetype fim = texto.indexOf(QLatin1Char('>'), inicio);
            if (fim < 0)
                break;
            // A self-closing root keeps its "/".
            const bool vazio = texto.at(fim - 1) == QLatin1Char('/');
            QString novo = linhasCanonicas(t, ano);
            if (vazio)
                novo.insert(novo.size() - 1, QLatin1Char('/'));
            saida = texto.left(inicio) + novo + texto.mid(fim + 1);
            encontrou = true;
            break;
        }
        if (encontrou)
            break;
        inicioLinha += linha.size() + 1;
    }
    if (achou)
        *achou = encontrou;
    saida.replace(QStringLiteral("><"), QStringLiteral(">\r\n<"));
    return saida;
}

QString LimpaTexto(const QString &texto)
{
    QString s = texto;
    s.remove(QStringLiteral(" xmlns=\"\""));
    static const QRegularExpression solto(
        QStringLiteral("&(?!(?:[A-Za-z_][A-Za-z0-9._-]*|#[0-9]+|#x[0-9A-Fa-f]+);)"));
    s.replace(solto, QStringLiteral("&amp;"));
    return s;
}

QString NomeEspacoPadrao(const QString &texto)
{
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        const qsizetype p = linha.toUpper().indexOf(QLatin1String("XMLNS"));
        if (p < 0)
            continue;
        const qsizetype inicio = p + 7;
        const qsizetype fim = linha.indexOf(QLatin1Char('"'), inicio);
        return fim < 0 ? linha.mid(inicio) : linha.mid(inicio, fim - inicio);
    }
    return QString();
}

QString EsquemaDoDocumento(const QString &raiz, bool anterior, int exercicio)
{
    QString sufixo;
    QString base = raiz.toUpper();
    if (base.endsWith(QLatin1String("_13")) || base.endsWith(QLatin1String("_14"))) {
        sufixo = base.right(3);
        base.chop(3);
    }
    QString pasta;
    QString chave;
    if (base == QLatin1String("CADASTROSCONTABEIS") && sufixo.isEmpty()) {
        pasta = QStringLiteral("cadcontabeis/");
        chave = QStringLiteral("CADASTROSCONTABEIS");
    } else if (base == QLatin1String("BALANCETECONTABILGERAL")) {
        pasta = QStringLiteral("dadoscontabeis/");
        chave = QStringLiteral("CONTASCONTABEIS") + sufixo;
    } else if (base == QLatin1String("DETALHEMOVIMENTOMENSAL")) {
        pasta = QStringLiteral("dadoscontabeis/");
        chave = QStringLiteral("CONTASCORRENTES") + sufixo;
    } else {
        return QString();
    }
    // The file of the previous exercise follows that exercise's layout, whatever the name table holds.
    if (anterior && chave != QLatin1String("CADASTROSCONTABEIS"))
        return pasta + QStringLiteral("TRESKA_") + chave + QLatin1Char('_') + QString::number(exercicio - 1)
            + QStringLiteral("_A.XSD");
    return pasta + NomesXSD.value(chave) + QStringLiteral(".XSD");
}

QString RaizDoTexto(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement)
            return r.name().toString().toUpper();
    }
    return QString();
}

} // namespace carga

#include "import/reparoxml.h"

#include "io/gravaarquivo.h"
#include "shell/configuracao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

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
    return EspacoTribunal(caminho);
}

const QString EspacoXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// A namespace declaration of the file's root: its prefix, its value as written (quotes included) and
// the URI it binds.
struct Declaracao
{
    QString prefixo, escrito, uri;
};

// Every prefixed declaration of a root start tag. A prefix is whatever the file wrote up to the "=":
// any name XML allows, in whatever encoding the bytes are (they are read as Latin-1 here), so only
// XML's own blanks end it.
QList<Declaracao> declaracoes(const QString &inicioRaiz)
{
    static const QRegularExpression declaracao(QStringLiteral(
        "[ \\t\\r\\n]xmlns:([^ \\t\\r\\n=/>\"':]+)[ \\t\\r\\n]*=[ \\t\\r\\n]*(\"[^\"]*\"|'[^']*')"));
    QList<Declaracao> d;
    for (auto it = declaracao.globalMatch(inicioRaiz); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString escrito = m.captured(2);
        d.append({ m.captured(1), escrito, escrito.mid(1, escrito.size() - 2) });
    }
    return d;
}

// The canonical start tag of a kind, the file's root declarations merged into it. A prefix the root
// binds to one of the court's namespaces reads by that namespace, whatever the prefix: where it is one
// the canonical tag binds otherwise ("xsi" or "cadc" bound to the auxiliary namespace), the file's
// binding stays and the canonical one gives way ("xsi:schemaLocation" then takes a prefix of its own).
// A canonical prefix bound to a namespace that is not the court's is repaired to the canonical one;
// any other prefix keeps its declaration.
QString linhasCanonicas(const Topo &t, int ano, const QString &inicioRaiz)
{
    const QList<Declaracao> doArquivo = declaracoes(inicioRaiz);
    const QString tribunal = EspacoTribunal("");
    struct Canonico
    {
        QString prefixo, uri;
        bool doArquivo = false; // the file's own binding of the prefix stays
    };
    QList<Canonico> canonicos = { { QStringLiteral("aux"), ns("auxiliar") } };
    if (*t.cadc)
        canonicos.append({ QStringLiteral("cadc"), ns(t.cadc) });
    canonicos.append({ QStringLiteral("gen"), ns("generico") });
    canonicos.append({ QStringLiteral("xsi"), EspacoXsi });
    QString outros;
    QSet<QString> usados;
    for (const Declaracao &d : doArquivo) {
        usados.insert(d.prefixo);
        const auto c = std::find_if(
            canonicos.begin(), canonicos.end(), [&](const Canonico &k) { return k.prefixo == d.prefixo; });
        if (c != canonicos.end()) {
            if (d.uri == c->uri || !d.uri.startsWith(tribunal))
                continue;
            c->doArquivo = true;
        }
        outros += QStringLiteral("\r\nxmlns:") + d.prefixo + QLatin1Char('=') + d.escrito;
    }
    QString xsi = QStringLiteral("xsi");
    for (int n = 1; canonicos.last().doArquivo && usados.contains(xsi); ++n)
        xsi = QStringLiteral("xsi") + QString::number(n);

    const QString crlf = QStringLiteral("\r\n");
    const QString padrao = ns(t.padrao);
    QString s
        = QLatin1Char('<') + QLatin1String(t.raiz) + QStringLiteral(" xmlns=\"") + padrao + QLatin1Char('"');
    for (const Canonico &c : std::as_const(canonicos))
        if (!c.doArquivo || c.prefixo == QLatin1String("xsi"))
            s += crlf + QStringLiteral("xmlns:") + (c.prefixo == QLatin1String("xsi") ? xsi : c.prefixo)
                + QStringLiteral("=\"") + c.uri + QLatin1Char('"');
    s += crlf + xsi + QStringLiteral(":schemaLocation=\"") + padrao + QLatin1Char(' ')
        + QLatin1String(t.local) + QString::number(ano + t.deslocaAno) + QStringLiteral("_A.XSD\"");
    return s + outros + QLatin1Char('>');
}

} // namespace

QString EspacoTribunal(const char *caminho)
{
    return BaseNamespaceTribunal + QStringLiteral("/treska/xml/") + QLatin1String(caminho);
}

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
            QString novo = linhasCanonicas(t, ano, texto.mid(inicio, fim - inicio));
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

namespace {

// Pieces of a file of about a megabyte that end at a line break; a line longer than that is cut after
// its last ">" (a text of more than the limit without any ">" is cut where it comes).
class Pedacos
{
public:
    explicit Pedacos(QFile &f) : m_f(f) { }

    bool proximo(QByteArray &pedaco)
    {
        constexpr qint64 Bloco = 1 << 20;
        constexpr qsizetype Limite = 16 << 20;
        for (;;) {
            if (!m_f.atEnd() && m_resto.size() < Bloco) {
                le(Bloco);
                continue;
            }
            if (m_resto.isEmpty())
                return false;
            if (m_f.atEnd()) {
                pedaco.swap(m_resto);
                m_resto.clear();
                return true;
            }
            qsizetype corte = m_resto.lastIndexOf('\n');
            if (corte < 0)
                corte = m_resto.lastIndexOf('>');
            if (corte < 0 && m_resto.size() < Limite) {
                le(Bloco);
                continue;
            }
            const qsizetype fim = corte >= 0 ? corte + 1 : m_resto.size();
            pedaco = m_resto.left(fim);
            m_resto.remove(0, fim);
            return true;
        }
    }

private:
    void le(qint64 bytes)
    {
        const QByteArray lido = m_f.read(bytes);
        if (lido.isEmpty() && !m_f.atEnd())
            throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1").arg(m_f.fileName()).toStdString());
        m_resto += lido;
    }

    QFile &m_f;
    QByteArray m_resto;
};

} // namespace

namespace {

// A write of the copy that failed, or stopped short: the file, its folder and the reason, in Portuguese.
[[noreturn]] void falhaGravacao(const QString &destino, const QString &origem, int erro, qint64 gravados = -1,
    qint64 esperados = -1)
{
    const QFileInfo d(destino);
    QString motivo = MotivoFalhaGravacao(erro);
    if (gravados >= 0)
        motivo = QStringLiteral("gravados só %1 de %2 bytes (%3)").arg(gravados).arg(esperados).arg(motivo);
    throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2, a cópia de trabalho "
                                            "de %3: %4. O arquivo não foi carregado.")
                                 .arg(d.fileName(), QDir::toNativeSeparators(d.absolutePath()),
                                     QFileInfo(origem).fileName(), motivo)
                                 .toStdString());
}

} // namespace

bool ReparaArquivo(const QString &origem, const QString &destino, int ano, bool limpa, bool *achou,
    const std::function<bool(qint64)> &lidos)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1").arg(origem).toStdString());
    QFile saida(destino);
    // Unbuffered: every write reaches the system at once, so a short one is seen where it happens.
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        falhaGravacao(destino, origem, errno);
    qint64 total = 0;
    const auto gravaBytes = [&](const QByteArray &bytes) {
        errno = 0;
        const qint64 n = saida.write(bytes);
        if (n != bytes.size())
            falhaGravacao(destino, origem, errno ? errno : ENOSPC, total + std::max<qint64>(n, 0), total + bytes.size());
        total += n;
    };
    const auto grava = [&](const QString &texto) { gravaBytes(texto.toLatin1()); };
    bool raizFeita = ano < 0;
    bool encontrou = false;
    // The root's start tag may run over several pieces: they wait here until its ">" comes.
    QString raiz;
    bool fechouComMaior = false; // the last piece ended in ">", so a "<" that opens the next one splits
    const auto escreve = [&](QString texto) {
        if (ano >= 0) {
            if (fechouComMaior && texto.startsWith(QLatin1Char('<')))
                texto.prepend(QStringLiteral("\r\n"));
            fechouComMaior = texto.endsWith(QLatin1Char('>'));
        }
        grava(limpa ? LimpaTexto(texto) : texto);
    };
    // Most pieces need no text work: their bytes go as they are (Latin-1 either way).
    const auto escreveBytes = [&](QByteArray bytes) {
        if (ano >= 0) {
            bytes.replace("><", ">\r\n<");
            if (fechouComMaior && bytes.startsWith('<'))
                bytes.prepend("\r\n");
            fechouComMaior = bytes.endsWith('>');
        }
        if (limpa && (bytes.contains('&') || bytes.contains(" xmlns=\"\"")))
            return grava(LimpaTexto(QString::fromLatin1(bytes)));
        gravaBytes(bytes);
    };
    Pedacos pedacos(entrada);
    QByteArray pedaco;
    qint64 vistos = 0;
    while (pedacos.proximo(pedaco)) {
        vistos += pedaco.size();
        if (lidos && !lidos(vistos))
            return false;
        if (raizFeita) {
            escreveBytes(pedaco);
            continue;
        }
        const QString texto = QString::fromLatin1(pedaco);
        {
            if (raiz.isEmpty()) {
                bool temRaiz = false;
                for (const Topo &t : topos)
                    temRaiz = temRaiz || texto.contains(QLatin1Char('<') + QLatin1String(t.raiz));
                if (!temRaiz) {
                    escreve(AlteraTopoXml(texto, ano));
                    continue;
                }
            }
            raiz += texto;
            // The start tag is whole once a ">" follows the marker; 1 MB past it, it is no start tag.
            bool achouAqui = false;
            const qsizetype marca = [&] {
                for (const Topo &t : topos) {
                    const qsizetype p = raiz.indexOf(QLatin1Char('<') + QLatin1String(t.raiz));
                    if (p >= 0)
                        return p;
                }
                return qsizetype(-1);
            }();
            if (raiz.indexOf(QLatin1Char('>'), marca) < 0 && raiz.size() - marca < (1 << 20))
                continue;
            escreve(AlteraTopoXml(raiz, ano, &achouAqui));
            encontrou = achouAqui;
            raiz.clear();
            raizFeita = true;
        }
    }
    if (!raiz.isEmpty())
        escreve(AlteraTopoXml(raiz, ano, &encontrou));
    if (achou)
        *achou = encontrou;
    errno = 0;
    saida.close();
    if (saida.error() != QFileDevice::NoError)
        falhaGravacao(destino, origem, errno ? errno : EIO);
    // What the disk holds must be every byte written, or the copy is not the file.
    if (const qint64 tamanho = QFileInfo(destino).size(); tamanho != total)
        falhaGravacao(destino, origem, ENOSPC, tamanho, total);
    return true;
}

QStringList PrimeirasLinhas(const QString &arquivo, int linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1").arg(arquivo).toStdString());
    QStringList saida;
    while (saida.size() < linhas && !f.atEnd() && f.pos() < 64 * 1024)
        saida << QString::fromLatin1(f.readLine(64 * 1024));
    for (QString &l : saida)
        if (l.endsWith(QLatin1Char('\n')))
            l.chop(1);
    return saida;
}

bool TemDoctype(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray buf;
    qsizetype i = 0;
    // At least n bytes from i, unless the file ends first; what was passed over is let go.
    const auto garante = [&](qsizetype n) {
        while (buf.size() - i < n && !f.atEnd()) {
            buf.remove(0, i);
            i = 0;
            const QByteArray mais = f.read(1 << 16);
            if (mais.isEmpty())
                break;
            buf += mais;
        }
        return buf.size() - i >= n;
    };
    if (garante(3) && buf.startsWith("\xEF\xBB\xBF"))
        i = 3;
    enum { Fora, Instrucao, Comentario } estado = Fora;
    while (garante(1)) {
        const char c = buf.at(i);
        if (estado == Instrucao) {
            if (c == '?' && garante(2) && buf.at(i + 1) == '>') {
                estado = Fora;
                ++i;
            }
            ++i;
            continue;
        }
        if (estado == Comentario) {
            if (c == '-' && garante(3) && buf.at(i + 1) == '-' && buf.at(i + 2) == '>') {
                estado = Fora;
                i += 2;
            }
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '<')
            return false;
        garante(9);
        const QByteArray marca = buf.mid(i, 9);
        if (marca.startsWith("<?")) {
            estado = Instrucao;
            i += 2;
        } else if (marca.startsWith("<!--")) {
            estado = Comentario;
            i += 4;
        } else {
            return marca.toUpper() == "<!DOCTYPE";
        }
    }
    return false;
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

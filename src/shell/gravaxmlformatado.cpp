/*
 * Turns the lines of a generated XML document into the bytes of its final file. GravaXMLFormatado
 * drives the path: CodificaXMLFormatado has LinhasXMLFormatadas rewrite each line for the document
 * type and add the comment block, then replaces what Latin-1 lacks, encodes and collects a report
 * of characters without equivalent. The rewriting is text replacement on single lines, not XML
 * parsing, so a rule works only when the tag it looks for stands whole on one line. Apart from
 * this path, MantemArquivoOutraEntidade looks into an existing file and asks whether another
 * entity's document may be replaced; it writes nothing itself, so the caller must act on its
 * answer.
 */
#include "shell/gravaxmlformatado.h"

#include "io/gravaarquivo.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/recentfiles.h"
#include "shell/shellexceptions.h"
#include "db/win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Rename = std::pair<const char *, const char *>;

// Current-account collections that take "_14" in the closing month (tags 1 to 35 without 13).
const char *const kColecoes14[] = {
    "DisponibilidadeFinanceira", "DomicilioBancario", "CredorFornecedor", "IdentificadorReceitas",
    "ReceitaArrecadar", "PrevisaoReceitaOrcamentaria", "DotacaoOrcamentaria",
    "AlteracaoDotacaoOrcamentaria", "EmissaoEmpenho", "ReforcoEmpenho", "AnulacaoEmpenho",
    "CronogramaDesembolsoMensal", "VencimentoEmpenho", "InscricaoRPNaoProcessado", "PagamentoEmpenho",
    "CancelamentoRP", "ArrecadacaoDiaria", "ConcessaoAdiantamentos", "UtilizadoAdiantamentos",
    "DevolucaoAdiantamentos", "ConcessaoConvenios", "RecebimentoConvenios", "QuitacaoConvenios",
    "Contratos", "PreEmpenho", "DotacaoUtilizada", "EmpenhoEmitido", "LiquidacaoEmpenho",
    "OrgaoRecebedor", "TransferenciaPrevidenciaria", "OrgaoConcessor",
    "CronogramaTransferenciasFinanceiras", "CronogramaTransferenciasPrevidenciarias",
    "AntecipacaoReceitaOrcamentaria"};

// Prefix fixes of the procurement documents, in the order they are applied.
const std::vector<Rename> &renomesLicitacao()
{
    // The names are compared as whole tags, so "ConvenioFederal" leaves "ConvenioFederalNum"
    // alone. No new name is also a searched name, here or in the further list, so no tag is
    // renamed twice; an added pair should keep that.
    static const std::vector<Rename> r = {
        {"LoteCompostoItensSim", "ns1:LoteCompostoItensSim"},
        {"TipoObraServicoEng", "ns1:TipoObraServicoEng"},
        {"LocalizacaoObra", "ns1:LocalizacaoObra"},
        {"AssessoriasConsultoriasTecnicas", "ns1:AssessoriasConsultoriasTecnicas"},
        {"AuditoriaObrasServicosEngenharia", "ns1:AuditoriaObrasServicosEngenharia"},
        {"ConsertoInstalacaoManutencaoEm", "ns1:ConsertoInstalacaoManutencaoEm"},
        {"ConservacaoReparacaoManutencaoDe", "ns1:ConservacaoReparacaoManutencaoDe"},
        {"ConstrucaoReformaAmpliacaoDe", "ns1:ConstrucaoReformaAmpliacaoDe"},
        {"ElaboracaoProjetoBasicoProjetoExecutivo", "ns1:ElaboracaoProjetoBasicoProjetoExecutivo"},
        {"EnsaiosTecnologicos", "ns1:EnsaiosTecnologicos"},
        {"EstudosImpactoAmbiental", "ns1:EstudosImpactoAmbiental"},
        {"EstudosViabilidadeTecnicaEconomica", "ns1:EstudosViabilidadeTecnicaEconomica"},
        {"LevantamentoAerofotogrametrico", "ns1:LevantamentoAerofotogrametrico"},
        {"LevantamentosTopograficosBatimetricosGeodesicos",
         "ns1:LevantamentosTopograficosBatimetricosGeodesicos"},
        {"Outros", "ns1:Outros"},
        {"PericiasAvaliacoes", "ns1:PericiasAvaliacoes"},
        {"SondagensOutrosProcedimentosInvestigacaoGeotecnica",
         "ns1:SondagensOutrosProcedimentosInvestigacaoGeotecnica"},
        {"ns3:TipoObraServicoEng", "ns1:TipoObraServicoEng"},
        {"ns3:LocalizacaoObra", "ns1:LocalizacaoObra"},
        {"OrcamentoLoteSim", "ns1:OrcamentoLoteSim"},
        {"OrcamentoItemSim", "ns1:OrcamentoItemSim"},
        {"ns3:ClassificacaoEconomica", "ns1:ClassificacaoEconomica"},
        {"ClassificacaoEconomica", "ns1:ClassificacaoEconomica"},
        {"TransferenciasConveniosEstaduais", "ns1:TransferenciasConveniosEstaduais"},
        {"ConvenioFederal", "ns1:ConvenioFederal"},
        {"OperacoesCredito", "ns1:OperacoesCredito"},
        {"ConvenioEstadualNum", "ns1:ConvenioEstadualNum"},
        {"ConvenioFederalNum", "ns1:ConvenioFederalNum"},
        {"PublicacaoCredenciamento", "ns3:PublicacaoCredenciamento"},
        {"ns3:LicitanteSocio", "ns1:LicitanteSocio"},
        {"CPF", "ns1:CPF"},
        {"CNPJ", "ns1:CNPJ"},
        {"OutroDoc", "ns1:OutroDoc"},
        {"LicitanteLoteItens", "ns1:LicitanteLoteItens"},
        {"ClassificacaoEconomicaOutros", "ns1:ClassificacaoEconomicaOutros"},
    };
    return r;
}

// Further fixes of the procurement without price registration.
const std::vector<Rename> &renomesLicitacaoRegNao()
{
    // Applied after renomesLicitacao() and on top of it, not in its place.
    static const std::vector<Rename> r = {
        {"EditalPublicacao", "ns1:EditalPublicacao"},
        {"CPFIntegrante", "ns1:CPFIntegrante"},
        {"NomeIntegrante", "ns1:NomeIntegrante"},
        {"AtribuicaoIntegrante", "ns1:AtribuicaoIntegrante"},
        {"CargoOcupadoIntegrante", "ns1:CargoOcupadoIntegrante"},
        {"NaturezaCargoOcupado", "ns1:NaturezaCargoOcupado"},
        {"NumAtoDesignacao", "ns1:NumAtoDesignacao"},
        {"AnoAtoDesignacao", "ns1:AnoAtoDesignacao"},
        {"ns3:IndiceEconomicoOutro-Tipo", "ns1:IndiceEconomicoOutro-Tipo"},
    };
    return r;
}

// Only the bare start and end tags; tags with attributes, empty-element tags and other prefixes stay.
void renomeiaTags(QString &linha, const std::vector<Rename> &renomes)
{
    for (const auto &[de, para] : renomes) {
        const QString d = QString::fromLatin1(de);
        const QString p = QString::fromLatin1(para);
        // The brackets belong to the search text: "<CPF>" becomes "<ns1:CPF>", and since "<CPF>"
        // no longer occurs in that, a second run changes nothing.
        linha.replace(QLatin1Char('<') + d + QLatin1Char('>'), QLatin1Char('<') + p + QLatin1Char('>'));
        linha.replace(QStringLiteral("</") + d + QLatin1Char('>'), QStringLiteral("</") + p + QLatin1Char('>'));
    }
}

void prefixaRaiz(QString &linha, const QString &raiz)
{
    static QHash<QString, QRegularExpression> cache;
    // One compiled expression is kept for each root name, because this runs for every line of the
    // document.
    auto it = cache.find(raiz);
    // The lookahead demands a blank, ">" or "/" after the name without consuming it. "<DRPR
    // xmlns=" becomes "<fi:DRPR xmlns=", while a longer name that merely starts with DRPR stays.
    if (it == cache.end())
        it = cache.insert(raiz, QRegularExpression(QStringLiteral("<%1(?=[\\s>/])").arg(raiz)));
    linha.replace(*it, QStringLiteral("<fi:") + raiz);
    linha.replace(QStringLiteral("</%1>").arg(raiz), QStringLiteral("</fi:%1>").arg(raiz));
}

// Element content that is a number as a whole gets its decimal comma turned into a point;
// free text ("Rua X,12") is left as the entity typed it. Whole content lies between a tag's end and
// the next tag on the same line: a line of a text that spans lines is not an element's content.
void trocaVirgulaDecimal(QString &linha)
{
    // The whole content must be an optional sign, digits, one comma and at least one more digit.
    // ",5" matches; "12," and "1.234,56" do not.
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?\\d*,\\d+\\s*$"));
    if (!linha.contains(QLatin1Char(',')))
        return;
    // Scans once, remembering where the last tag ended. In "<Valor>1234,5</Valor>" the first ">"
    // sets inicio to 7, the "<" at 13 closes the content "1234,5", and its comma becomes a point.
    // Commas inside a tag, such as in attributes, are never looked at.
    qsizetype inicio = -1; // no tag ended yet on this line
    bool emTag = false;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (!emTag && c == QLatin1Char('<')) {
            const QString conteudo = inicio < 0 ? QString() : linha.mid(inicio, i - inicio);
            if (inicio >= 0 && numero.match(conteudo).hasMatch()) {
                const qsizetype virgula = linha.indexOf(QLatin1Char(','), inicio);
                // One character replaces one, so the scan position and the line length stay valid.
                linha[virgula] = QLatin1Char('.');
            }
            emTag = true;
        } else if (emTag && c == QLatin1Char('>')) {
            emTag = false;
            inicio = i + 1;
        }
    }
}

// Framed like the maker's line: 58 characters, the text after ten blanks.
QString moldura(const QString &texto)
{
    constexpr int largura = 49;
    // Cut first, then padded, so the frame keeps its width; with ten blanks in front, 39
    // characters of text fit and the rest is lost.
    const QString t = (QString(10, QLatin1Char(' ')) + texto).left(largura);
    return QStringLiteral("<!--*") + t.leftJustified(largura, QLatin1Char(' ')) + QStringLiteral("*-->");
}

// ISO-8859-1 with "?" for what it lacks (QStringConverter's Latin-1 has no replacement of its own).
QByteArray encodeLatin1(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character to the reader, so it yields a single "?". A lone
        // surrogate falls through to the general case and also gives one.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    }
    return out;
}

// The characters windows-1252 has and ISO-8859-1 lacks, as the plain Latin-1 text that says the same.
// The files declare ISO-8859-1, so their 1252 bytes would reach the court as control characters.
// "<" and ">" go as references: the lines are XML already.
const QHash<char16_t, QString> &equivalentesLatin1()
{
    // Each replacement must itself be plain Latin-1, since comEquivalentesLatin1 does not look at
    // its result again. One character may become several, so the line can grow.
    static const QHash<char16_t, QString> tabela = {
        {u'\u20AC', QStringLiteral("EUR")}, {u'\u201A', QStringLiteral(",")}, {u'\u0192', QStringLiteral("f")},
        {u'\u201E', QStringLiteral("\"")}, {u'\u2026', QStringLiteral("...")}, {u'\u2020', QStringLiteral("+")},
        {u'\u2021', QStringLiteral("+")}, {u'\u02C6', QStringLiteral("^")}, {u'\u2030', QStringLiteral("%o")},
        {u'\u0160', QStringLiteral("S")}, {u'\u2039', QStringLiteral("&lt;")}, {u'\u0152', QStringLiteral("OE")},
        {u'\u017D', QStringLiteral("Z")}, {u'\u2018', QStringLiteral("'")}, {u'\u2019', QStringLiteral("'")},
        {u'\u201C', QStringLiteral("\"")}, {u'\u201D', QStringLiteral("\"")}, {u'\u2022', QStringLiteral("-")},
        {u'\u2013', QStringLiteral("-")}, {u'\u2014', QStringLiteral("-")}, {u'\u02DC', QStringLiteral("~")},
        {u'\u2122', QStringLiteral("TM")}, {u'\u0161', QStringLiteral("s")}, {u'\u203A', QStringLiteral("&gt;")},
        {u'\u0153', QStringLiteral("oe")}, {u'\u017E', QStringLiteral("z")}, {u'\u0178', QStringLiteral("Y")},
    };
    return tabela;
}

bool soLatin1(const QString &linha)
{
    return std::all_of(linha.cbegin(), linha.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QString comEquivalentesLatin1(const QString &linha)
{
    // Most lines need no change and are returned without being rebuilt.
    if (soLatin1(linha))
        return linha;
    const auto &tabela = equivalentesLatin1();
    QString saida;
    saida.reserve(linha.size());
    for (const QChar c : linha) {
        // The keys all lie above U+00FF, so the lookup is spared for ordinary characters. What has
        // no entry is kept, for semEquivalente to report and the encoder to replace.
        const auto it = c.unicode() > 0xFF ? tabela.constFind(c.unicode()) : tabela.constEnd();
        if (it != tabela.constEnd())
            saida += *it;
        else
            saida += c;
    }
    return saida;
}

// Characters still outside Latin-1, each with the element it is in; `abertos` carries the open
// elements from line to line, for a text that spans lines.
void semEquivalente(const QString &linha, QStringList &abertos, QStringList &saida)
{
    // Lines must come in document order from the first one, or `abertos` names the wrong element.
    // For "<Nome>" followed by U+0141 the entry reads U+0141 and element Nome.
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype fim = linha.indexOf(QLatin1Char('>'), i);
            const QString tag = linha.mid(i + 1, (fim < 0 ? linha.size() : fim) - i - 1);
            // An end tag closes the innermost open element without comparing names; this relies on
            // properly nested lines.
            if (tag.startsWith(QLatin1Char('/'))) {
                if (!abertos.isEmpty())
                    abertos.removeLast();
            } else if (!tag.startsWith(QLatin1Char('?')) && !tag.startsWith(QLatin1Char('!'))) {
                // An empty-element tag such as "<X/>" opens nothing. For the others only the name
                // up to the first blank is kept, without attributes.
                if (!tag.endsWith(QLatin1Char('/')))
                    abertos.append(tag.section(QLatin1Char(' '), 0, 0));
            }
            if (fim < 0)
                return;
            // Jumps to the tag's end, so characters within tags, comments and declarations are not
            // reported.
            i = fim;
            continue;
        }
        if (c.unicode() <= 0xFF)
            continue;
        QString caractere(c);
        // Both halves of a surrogate pair are joined, so that one entry with the full code point
        // is made instead of two with meaningless halves.
        if (c.isHighSurrogate() && i + 1 < linha.size() && linha.at(i + 1).isLowSurrogate())
            caractere += linha.at(++i);
        saida.append(QStringLiteral("caractere \"%1\" (U+%2) sem equivalente em ISO-8859-1 no elemento %3")
                         .arg(caractere)
                         .arg(QString::number(caractere.toUcs4().value(0), 16).toUpper(), 4, QLatin1Char('0'))
                         .arg(abertos.isEmpty() ? QStringLiteral("(fora dos elementos)") : abertos.constLast()));
    }
}

bool ehLicitacao(const QString &tipo)
{
    // Blanks around the type are ignored here, whereas most other type tests in FormataLinhaXML
    // compare it as given.
    return tipo.trimmed().startsWith(QLatin1String("LIC_"));
}

} // namespace

QStringList BlocoComentarioXML()
{
    // 4 + 51 + 3 characters make 58, the width of the lines built by moldura().
    const QString asteriscos = QStringLiteral("<!--") + QString(51, QLatin1Char('*')) + QStringLiteral("-->");
    return {asteriscos,
            QStringLiteral("<!--*          QUEMBREL  S.C. SOFTWARE L.T.D.A.       *-->"),
            moldura(QStringLiteral("SISTEMA PLAV - CONTABILIDADE PUBLICA")),
            moldura(QStringLiteral("TRESKA GERADOR XML - VERSAO ") + VersaoExe()),
            asteriscos};
}

// Rewrites one line by the general rules, then by those of its type. Meant to run once per line:
// the suffix rule below matches its own result, so a second pass would turn
// "DetalheMovimentoMensal_14" into "DetalheMovimentoMensal_14_14".
QString FormataLinhaXML(const QString &linhaOriginal, const QString &Tipo)
{
    QString linha = linhaOriginal;
    // CodificaXMLFormatado ends every line with CR and LF itself; a CR left here would be doubled.
    if (linha.endsWith(QLatin1Char('\r')))
        linha.chop(1);

    // The file is always single-byte, so the declaration names ISO-8859-1 whatever it said before.
    static const QRegularExpression declaracao(QStringLiteral(
        "<\\?xml\\s+version\\s*=\\s*([\"'])1\\.0\\1(?:\\s+encoding\\s*=\\s*([\"'])[^\"']*\\2)?"));
    // A rule searches only the lines that can hold what it looks for: a file has one declaration and
    // a few namespaces among thousands of lines.
    if (linha.contains(QLatin1String("<?xml")))
        linha.replace(declaracao, QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\""));

    if (linha.contains(QLatin1String("xmlns=\""))) {
        // An empty default namespace takes an element out of its parent's; without the attribute
        // it inherits that one again.
        linha.replace(QStringLiteral(" xmlns=\"\""), QString());
        for (const char *caminho : {"/treska/xml/conciliacoes", "/treska/xml/balancos"}) {
            const QString ns = QStringLiteral("xmlns=\"") + BaseNamespaceTribunal + QString::fromLatin1(caminho);
            // Removes a single blank before the closing quote, since namespace names are compared
            // character by character.
            linha.replace(ns + QStringLiteral(" \""), ns + QLatin1Char('"'));
        }
    }

    trocaVirgulaDecimal(linha);

    // These two names are replaced wherever they occur, not just before ">", so start tags with
    // attributes get the suffix too.
    if (Tipo == QLatin1String("_13") || Tipo == QLatin1String("_14")) {
        linha.replace(QStringLiteral("DetalheMovimentoMensal"), QStringLiteral("DetalheMovimentoMensal") + Tipo);
        linha.replace(QStringLiteral("BalanceteContabilGeral"), QStringLiteral("BalanceteContabilGeral") + Tipo);
    }
    if (Tipo == QLatin1String("_14")) {
        // With ">" in the search, start and end tags are both caught and "ContasCorrentes_14>" is
        // not matched again. The empty-element form needs its own rule.
        linha.replace(QStringLiteral("ContasCorrentes>"), QStringLiteral("ContasCorrentes_14>"));
        linha.replace(QStringLiteral("ContasCorrentes/>"), QStringLiteral("ContasCorrentes_14/>"));
        for (const char *colecao : kColecoes14) {
            const QString n = QString::fromLatin1(colecao);
            // The search matches the end of a name: "DotacaoOrcamentaria>" already turns
            // "AlteracaoDotacaoOrcamentaria>" into "AlteracaoDotacaoOrcamentaria_14>". The later
            // entry for the longer name then finds nothing, so the suffix is added only once.
            linha.replace(n + QLatin1Char('>'), n + QStringLiteral("_14>"));
        }
    }
    if (Tipo == QLatin1String("RECEITA_PREV"))
        prefixaRaiz(linha, QStringLiteral("DRPR"));
    else if (Tipo == QLatin1String("CADASTRO_PARCELAMENTOS_RPPS"))
        prefixaRaiz(linha, QStringLiteral("CadastrodeParcelamentoscomRPPS"));
    else if (Tipo == QLatin1String("MOV_PARCELAMENTOS_RPPS"))
        prefixaRaiz(linha, QStringLiteral("ParcelamentoscomRPPS"));

    // Procurement types get the common prefix fixes, and LIC_REG_NAO gets both lists.
    if (ehLicitacao(Tipo)) {
        renomeiaTags(linha, renomesLicitacao());
        if (Tipo.trimmed() == QLatin1String("LIC_REG_NAO"))
            renomeiaTags(linha, renomesLicitacaoRegNao());
    }
    if (Tipo.contains(QLatin1String("TERMOADITIVO"))) {
        linha.replace(QStringLiteral("<ns3:TAditivoOutros>"), QStringLiteral("<ns1:TAditivoOutros>"));
        linha.replace(QStringLiteral("</ns3:TAditivoOutros>"), QStringLiteral("</ns1:TAditivoOutros>"));
    }
    if (Tipo.contains(QLatin1String("CADASTRO_PLANEJAMENTO")) || Tipo.contains(QLatin1String("PLANEJAMENTO_ODS")))
        linha.replace(QStringLiteral("<NaoAtreladoODS></NaoAtreladoODS>"), QStringLiteral("<NaoAtreladoODS/>"));
    return linha;
}

QStringList LinhasXMLFormatadas(const QStringList &Linhas, const QString &Tipo)
{
    // The first line is handled apart from the others below, so there must be one.
    if (Linhas.isEmpty())
        throw std::invalid_argument("GravaXMLFormatado: documento sem linhas");
    QStringList saida;
    // Seven lines are added: the five of the comment block and a blank line on either side. Three
    // lines in give ten out.
    saida.reserve(Linhas.size() + 7);
    // The first line stays in front of the comment block because an XML declaration may have
    // nothing before it.
    saida.append(FormataLinhaXML(Linhas.first(), Tipo));
    saida.append(QString());
    saida.append(BlocoComentarioXML());
    saida.append(QString());
    for (qsizetype i = 1; i < Linhas.size(); ++i)
        saida.append(FormataLinhaXML(Linhas.at(i), Tipo));
    return saida;
}

QByteArray CodificaXMLFormatado(const QStringList &Linhas, const QString &Tipo, QStringList *SemEquivalente)
{
    const QStringList linhas = LinhasXMLFormatadas(Linhas, Tipo);
    // Decides the encoder for the whole document. Equivalents are put in beforehand in both cases,
    // so the characters in that table arrive as plain text whichever encoder runs.
    const bool latin1 = ehLicitacao(Tipo);
    QByteArray bytes;
    QStringList abertos;
    QStringList faltas;
    // The open elements matter only to name where a character without equivalent is: they are
    // followed from the first line once such a character appears.
    bool segue = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // Comes after the formatting, so a comma that stands for U+201A is not taken for a decimal
        // comma.
        const QString linha = comEquivalentesLatin1(linhas.at(i));
        if (!segue && !soLatin1(linha)) {
            segue = true;
            for (qsizetype j = 0; j < i; ++j)
                semEquivalente(comEquivalentesLatin1(linhas.at(j)), abertos, faltas);
        }
        if (segue)
            semEquivalente(linha, abertos, faltas);
        bytes += latin1 ? encodeLatin1(linha) : db::win1252::encodeReplacing(linha);
        bytes += "\r\n";
    }
    // The caller's list is replaced, not extended, and becomes empty when everything could be
    // written; null means no report is wanted.
    if (SemEquivalente)
        *SemEquivalente = faltas;
    return bytes;
}

void GravaXMLFormatado(const QStringList &Linhas, const QString &Arquivo, const QString &Tipo,
                       QStringList *SemEquivalente)
{
    // The bytes are complete before the writer is called, so an empty document throws without
    // touching the file. The recent list is reached only when the writing did not throw.
    GravaArquivoGerado(Arquivo, CodificaXMLFormatado(Linhas, Tipo, SemEquivalente));
    RecentFiles::instance().add(Arquivo);
}

// Gives the digits as they stand in the file, leading zeros included, or an empty text when the
// file cannot be opened or has no such header.
QString EntidadeArquivoXML(const QString &Arquivo)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The Descritor heads the file: its entity is among the first bytes.
    const QString inicio = QString::fromLatin1(f.read(64 * 1024));
    // Accepts any or no namespace prefix. The dot also matches line breaks, because Descritor and
    // Entidade may stand on different lines, and the lazy ".*?" stops at the first Entidade after
    // it.
    static const QRegularExpression entidade(
        QStringLiteral("<(?:\\w+:)?Descritor\\b.*?<(?:\\w+:)?Entidade>\\s*(\\d+)\\s*</"),
        QRegularExpression::DotMatchesEverythingOption);
    return entidade.match(inicio).captured(1);
}

// Returns nothing when the writing may go on, and the other entity's number when the existing file
// is to be kept. `Entidade` is what gets compared; `Atual` only appears in the question.
std::optional<QString> MantemArquivoOutraEntidade(const QString &Arquivo, const QString &Entidade,
    const QString &Atual, const std::function<int(const QString &codigo)> &Local)
{
    const QString codigo = EntidadeArquivoXML(Arquivo);
    // Compared as numbers, so "0012" and "12" are the same entity and no question is asked.
    if (codigo.isEmpty() || codigo.toLongLong() == Entidade.toLongLong())
        return std::nullopt;
    // A missing lookup function or a result of 0 both fall back to the code from the file: with
    // "0045", a result of 7 shows "7", and 0 shows "0045".
    const int local = Local ? Local(codigo) : 0;
    const QString outra = local ? QString::number(local) : codigo;
    const QString nome = QFileInfo(Arquivo).fileName();
    const int resposta = DialogService::show({ TituloAtencao(),
        QStringLiteral("O arquivo ") + nome + QStringLiteral(" gerado para a entidade ") + outra
            + QStringLiteral(" será substituído pelo da entidade ") + Atual.trimmed() + QStringLiteral(". Continuar?"),
        {}, Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::No });
    // Only an explicit Yes lets the file be replaced. "No" is also the preset button, and each
    // other answer keeps the file and is recorded as an outcome of the run.
    if (resposta == Dlg::ResultYes)
        return std::nullopt;
    DesfechosExecucao::registra({ Arquivo, Desfecho::MantidoOutraEntidade, 0, {}, outra });
    return outra;
}

/*
 * Reads a planning XML file into nested Registro values by walking the libxml2 tree as the static
 * Abas table directs. Abre checks the tab's preconditions and calls Le, which parses the file and
 * hands the root element to registro; registro and registros then call each other down the nested
 * sets. Values stay text until Preenche turns one list of records into typed data set rows.
 */
#include "planning/visualizaplanejamento.h"

#include "db/dataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <deque>
#include <memory>
#include <stdexcept>

namespace VisualizaPlanejamento {

namespace {

using T = db::FieldType;
using Campos = QList<QPair<QString, db::FieldType>>;
// Amounts are exact decimals of two places; indices and physical goals plain numbers; codes and
// counts integers.

Campos campos(std::initializer_list<const char *> nomes, db::FieldType tipo)
{
    Campos c;
    for (const char *n : nomes)
        c.append({ QString::fromLatin1(n), tipo });
    return c;
}

// Constants at this level are initialised in the order they are written, so Entidade, Descritor
// and Sumario must stay above Abas, which is built from them.
const Campos Entidade = campos({ "Orgao", "UO", "UE" }, T::Integer);

Conjunto legislacao()
{
    return { QStringLiteral("Legislacao"), campos({ "Tipo", "Numero" }, T::String), {} };
}

Conjunto programaLoa(const char *elemento)
{
    return { QString::fromLatin1(elemento), campos({ "CodigoPrograma" }, T::Integer) + Entidade + campos({ "CustoAnualPrograma" }, T::Decimal),
        { { QStringLiteral("IndicadorAnual"),
              campos({ "CodigoIndicador" }, T::Integer) + campos({ "IndiceRecente", "IndiceFuturo" }, T::Double), {} },
            { QStringLiteral("AcaoDoProgramaLOA"),
                Entidade + campos({ "FuncaoGoverno", "SubfuncaoGoverno", "CodigoAcao" }, T::Integer)
                    + campos({ "QuantidadeMetaFisica" }, T::Double) + campos({ "ValorCustoFinanceiro" }, T::Decimal),
                {} } } };
}

const Campos Descritor = campos({ "AnoExercicio" }, T::Integer) + campos({ "TipoDocumento" }, T::String)
    + campos({ "Entidade", "Municipio" }, T::Integer) + campos({ "DataCriacaoXML" }, T::String);
const Campos Sumario = campos({ "QuantidadeProgramas" }, T::Integer) + campos({ "DespesaTotalProgramas", "DespesaTotalAcoes" }, T::Decimal);

// Builds eight path fields. The same two leaf names occur under MFCFAno1 to MFCFAno4, so a search
// by plain name would give the first year found for all four; MFCFAno3_ValorCustoFinanceiro
// instead leads caminho to MFCFAno3 and then to its ValorCustoFinanceiro child.
Campos metasAnuais()
{
    Campos c;
    for (int n = 1; n <= 4; ++n) {
        c.append({ QStringLiteral("MFCFAno%1_QuantidadeMetaFisica").arg(n), T::Double });
        c.append({ QStringLiteral("MFCFAno%1_ValorCustoFinanceiro").arg(n), T::Decimal });
    }
    return c;
}

// Indexed by the Aba values, so the rows must keep the enum's order: 0 PPA Atualizado, 1 LOA
// Inicial, 2 LOA Atualizada. A row with a non-empty tipoDocumento must also list TipoDocumento
// among its document fields, as Descritor does, because Abre compares the value read through them.
// Field order here is the order of the addField calls in Preenche.
const DefinicaoAba Abas[] = {
    { "PPA Atualizado", "TRESKA_PPA_ATUALIZADO_2015_A.xtr", "8.0.0.202", "PLAN-PPA-ATUALIZADO",
        "Arquivo informado não pertence ao PPA Atualizado!!!",
        { QStringLiteral("PPAAtualizado"),
            Descritor + campos({ "AnoInicioPPA", "MesExercicio" }, T::Integer) + Sumario
                + campos({ "PrevisaoTotalReceitas" }, T::Decimal),
            { legislacao(),
                { QStringLiteral("ProgramaContinuado"),
                    campos({ "CodigoPrograma" }, T::Integer) + Entidade + campos({ "CustoTotalPrograma" }, T::Decimal),
                    { { QStringLiteral("IndicadorPlurianual"),
                          campos({ "CodigoIndicador" }, T::Integer)
                              + campos({ "IndiceRecente", "IndiceFuturo", "QuantidadeAno1", "QuantidadeAno2", "QuantidadeAno3",
                                           "QuantidadeAno4" },
                                  T::Double),
                          {} },
                        { QStringLiteral("AcaoDoProgramaPPA"), Entidade + campos({ "CodigoAcao" }, T::Integer) + metasAnuais(), {} } } },
                { QStringLiteral("EstimativaReceitasPPA"),
                    campos({ "Tipo", "Codigo", "ReceitaDeducao", "ValorAno1", "ValorAno2", "ValorAno3", "ValorAno4" }, T::String),
                    {} } } } },
    { "LOA Inicial", "TRESKA_LOA_INICIAL_2015_A.xtr", "8.0.0.200", "PLAN-LOA-INICIAL",
        "Arquivo informado não pertence a LOA Inicial!!!",
        { QStringLiteral("LOAInicial"), Descritor + Sumario,
            { legislacao(), programaLoa("ProgramaContinuadoAnual"), programaLoa("ProgramaNaoContinuado") } } },
    { "LOA Atualizada", "TRESKA_LOA_ATUALIZADA_2015_A.xtr", "8.0.0.200", "", "",
        { QStringLiteral("LOAAtualizada"),
            campos({ "MesExercicio" }, T::Integer) + campos({ "DeclaracaoNegativa" }, T::String) + Sumario
                + campos({ "ReceitaPrevista", "PercentualAutorizadoSuplementacao", "TotalSuplementacaoAnulacao",
                             "TotalSuplementacaoExcesso", "TotalSuplementacaoSuperavit", "TotalEspecialAnulacao",
                             "TotalEspecialExcesso", "TotalEspecialSuperavit" },
                    T::Decimal),
            { legislacao(), programaLoa("ProgramaContinuadoAnual"), programaLoa("ProgramaNaoContinuado"),
                { QStringLiteral("DemonstrativoAltOrcam"),
                    campos({ "Finalidade" }, T::String)
                        + campos({ "SuplementacaoAnulacao", "SuplementacaoExcesso", "SuplementacaoSuperavit", "EspecialAnulacao",
                                     "EspecialExcesso", "EspecialSuperavit" },
                            T::Decimal),
                    { legislacao() } } } } },
};

QString nome(const xmlNode *n)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(n->name));
}

// Gathers the text of the element and its descendants. The caller owns the buffer from
// xmlNodeGetContent, hence the unique_ptr with xmlFree.
QString texto(const xmlNode *n)
{
    std::unique_ptr<xmlChar, decltype(xmlFree)> t(xmlNodeGetContent(n), xmlFree);
    return t ? QString::fromUtf8(reinterpret_cast<const char *>(t.get())).trimmed() : QString();
}

// An empty attribute still counts as found, so the search stops there. Unlike element text from
// texto, the value is not trimmed.
bool atributo(const xmlNode *n, const QString &campo, QString &valor)
{
    const QByteArray c = campo.toUtf8();
    for (const xmlAttr *a = n->properties; a; a = a->next) {
        if (c == reinterpret_cast<const char *>(a->name)) {
            std::unique_ptr<xmlChar, decltype(xmlFree)> t(xmlNodeListGetString(n->doc, a->children, 1), xmlFree);
            valor = t ? QString::fromUtf8(reinterpret_cast<const char *>(t.get())) : QString();
            return true;
        }
    }
    return false;
}

bool ehDetalhe(const Conjunto &c, const xmlNode *n)
{
    return c.detalhe(nome(n)) != nullptr;
}

// The first element (or attribute) of that name, nearest first, within the record but outside its
// nested records.
bool procura(const xmlNode *registro, const Conjunto &c, const QString &campo, QString &valor)
{
    if (atributo(registro, campo, valor))
        return true;
    // The queue makes the search go level by level: all children are tried before any grandchild.
    // Within a level document order decides, and an element's name is tested before its
    // attributes.
    std::deque<const xmlNode *> fila { registro };
    while (!fila.empty()) {
        const xmlNode *n = fila.front();
        fila.pop_front();
        for (const xmlNode *f = n->children; f; f = f->next) {
            // Fields of a nested record must not leak into this one: if a program lacks Orgao, the
            // Orgao of its AcaoDoProgramaPPA is not taken and the field stays absent.
            if (f->type != XML_ELEMENT_NODE || ehDetalhe(c, f))
                continue;
            if (nome(f) == campo) {
                valor = texto(f);
                return true;
            }
            if (atributo(f, campo, valor))
                return true;
            fila.push_back(f);
        }
    }
    return false;
}

// Follows direct children only, taking the first match at each step, and reads element text, not
// attributes. When a step is missing it returns false and leaves valor untouched.
bool caminho(const xmlNode *registro, const QStringList &partes, QString &valor)
{
    const xmlNode *n = registro;
    for (const QString &p : partes) {
        const xmlNode *achado = nullptr;
        for (const xmlNode *f = n->children; f && !achado; f = f->next)
            if (f->type == XML_ELEMENT_NODE && nome(f) == p)
                achado = f;
        if (!achado)
            return false;
        n = achado;
    }
    valor = texto(n);
    return true;
}

void registros(const xmlNode *n, const Conjunto &pai, const Conjunto &c, QList<Registro> &saida);

Registro registro(const xmlNode *n, const Conjunto &c)
{
    Registro r;
    for (const auto &[campo, tipo] : c.campos) {
        QString v;
        const bool achou = campo.contains(QLatin1Char('_')) ? caminho(n, campo.split(QLatin1Char('_')), v) : procura(n, c, campo, v);
        if (achou)
            r.valores.insert(campo, v);
    }
    for (const Conjunto &d : c.detalhes) {
        QList<Registro> lista;
        registros(n, c, d, lista);
        // Stored even when the list is empty, so detalhes has a key for each nested set of the
        // definition.
        r.detalhes.insert(d.elemento, lista);
    }
    return r;
}

// The records of a nested set: its elements below the record, not inside another nested record.
void registros(const xmlNode *n, const Conjunto &pai, const Conjunto &c, QList<Registro> &saida)
{
    for (const xmlNode *f = n->children; f; f = f->next) {
        if (f->type != XML_ELEMENT_NODE)
            continue;
        // Other nested sets of pai are not entered, so a Legislacao inside DemonstrativoAltOrcam
        // belongs to that record and does not show up among the document's own laws. Elements that
        // are no record of any set are only wrappers and are searched through.
        if (nome(f) == c.elemento)
            saida.append(registro(f, c));
        else if (!ehDetalhe(pai, f))
            registros(f, pai, c, saida);
    }
}

} // namespace

// Returns a pointer into detalhes, valid only while that list is unchanged, or null when no nested
// set has this element name.
const Conjunto *Conjunto::detalhe(const QString &nomeElemento) const
{
    for (const Conjunto &d : detalhes)
        if (d.elemento == nomeElemento)
            return &d;
    return nullptr;
}

const DefinicaoAba &Definicao(int aba)
{
    // std::out_of_range is a logic_error, so a handler for the runtime_error thrown by Le does not
    // catch it. With three rows, 0 to 2 pass, while -1 or 3 throws.
    if (aba < 0 || aba >= int(std::size(Abas)))
        throw std::out_of_range("planning viewer tab");
    return Abas[aba];
}

Registro Le(const QString &arquivo, const Conjunto &documento)
{
    const QByteArray caminhoArquivo = QFile::encodeName(arquivo);
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadFile(caminhoArquivo.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeDoc);
    if (!doc) {
        // The error or its message may be missing; the sentence then ends right after "XML" with
        // the full stop. The trim removes the line break that libxml2 puts at the end of its
        // messages.
        const xmlError *e = xmlGetLastError();
        QString motivo = e && e->message ? QString::fromUtf8(e->message).trimmed() : QString();
        throw std::runtime_error(
            (QStringLiteral("Não foi possível ler o arquivo \"%1\" como XML").arg(QDir::toNativeSeparators(arquivo))
                + (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo) + QLatin1Char('.'))
                .toStdString());
    }
    return registro(xmlDocGetRootElement(doc.get()), documento);
}

// Fills one level only: the detalhes of each record are not touched, so a nested set needs its own
// call with its own Conjunto and list.
void Preenche(db::DataSet &dados, const Conjunto &conjunto, const QList<Registro> &lista)
{
    dados.close();
    dados.clearFields();
    for (const auto &[campo, tipo] : conjunto.campos)
        dados.addField(campo, tipo, tipo == T::String ? 255 : 0, tipo == T::Decimal ? 2 : 0);
    dados.createDataSet();
    for (const Registro &r : lista) {
        dados.append();
        for (const auto &[campo, tipo] : conjunto.campos) {
            const QString v = r.valor(campo);
            // Absent and empty texts are both skipped, so setValue is not handed an empty text for
            // a numeric field.
            if (!v.isEmpty())
                dados.setValue(campo, v);
        }
        dados.post();
    }
    dados.mergeChangeLog();
    dados.first();
}

// The transformation file is tested first, so semTransformacao is set even when no XML file was
// given. A file that fails to parse leaves by the exception from Le, not through mensagem.
Abertura Abre(int aba, const QString &pastaTD, const QString &arquivo)
{
    const DefinicaoAba &d = Definicao(aba);
    Abertura r;
    if (!QFileInfo::exists(QDir(pastaTD).filePath(QLatin1String(d.transformacao)))) {
        r.mensagem = QStringLiteral("Arquivo \"%1\" não encontrado!!!").arg(QLatin1String(d.transformacao)) + QLatin1Char('\r')
            + QStringLiteral("Atualize os arquivos Auxiliares do Vordex para a vrs. %1 ou superior!!!").arg(QLatin1String(d.versao));
        r.semTransformacao = true;
        return r;
    }
    if (arquivo.trimmed().isEmpty()) {
        r.mensagem = QStringLiteral("Informe o arquivo XML!!!");
        return r;
    }
    r.documento = Le(arquivo, d.documento);
    // An empty tipoDocumento, as for LOA Atualizada, accepts any file. Otherwise the match is
    // exact: a PLAN-LOA-INICIAL file opened on tab 0 is refused, and so is one without a
    // TipoDocumento.
    if (*d.tipoDocumento && r.documento.valor(QStringLiteral("TipoDocumento")) != QLatin1String(d.tipoDocumento)) {
        r.mensagem = QString::fromUtf8(d.naoPertence);
        r.documento = {};
        return r;
    }
    r.aberto = true;
    return r;
}

} // namespace VisualizaPlanejamento

/*
 * Reads the fields of a procurement record and reports those that are missing or malformed. A
 * failed check hands its text to msg, which passes it to erro and so refuses the file, and the
 * method still returns a value, so the record can be built to its end and further messages
 * gathered. Two lookups beside these checks turn work types and topics into positions in a list of
 * element names.
 */
#include "procurement/generator/geradorlicitacao.h"

#include "shell/generalfunctions.h"

using namespace Qt::StringLiterals;
using namespace valorlic;

// Both lookups below return positions in this list, so moving or inserting a name means changing
// their numbers too.
const char *const ElementosTipoObra[14] = {"AssessoriasConsultoriasTecnicas", "AuditoriaObrasServicosEngenharia",
    "ConsertoInstalacaoManutencaoEm", "ConservacaoReparacaoManutencaoDe", "ConstrucaoReformaAmpliacaoDe",
    "ElaboracaoProjetoBasicoProjetoExecutivo", "EnsaiosTecnologicos", "EstudosImpactoAmbiental",
    "EstudosViabilidadeTecnicaEconomica", "LevantamentoAerofotogrametrico",
    "LevantamentosTopograficosBatimetricosGeodesicos", "Outros", "PericiasAvaliacoes",
    "SondagensOutrosProcedimentosInvestigacaoGeotecnica"};

// Code 4 takes the first entry, 8, "EstudosViabilidadeTecnicaEconomica"; code 14 takes the last,
// 11, "Outros". Positions 2 to 4 are not given here but by ElementoTopicoObra.
int ElementoTipoObra(qint32 codigo)
{
    // Court codes 4 to 14, as indices of ElementosTipoObra.
    static const int porCodigo[] = {8, 5, 12, 0, 1, 7, 6, 10, 9, 13, 11};
    return codigo >= 4 && codigo <= 14 ? porCodigo[codigo - 4] : -1;
}

// The text must match exactly, accents and final colon included; otherwise the result is -1, to be
// tested before indexing.
int ElementoTopicoObra(const QString &topico)
{
    static const std::pair<QString, int> topicos[] = {
        {u"conserto, instalação ou manutenção em:"_s, 2},
        {u"conservação, reparação ou manutenção de:"_s, 3},
        {u"construção, reforma ou ampliação de:"_s, 4},
    };
    for (const auto &[texto, elemento] : topicos)
        if (topico == texto)
            return elemento;
    return -1;
}

void GeradorLicitacao::msg(const QString &texto)
{
    // The number comes from the main data set's current row, so Q must stand on the record being
    // checked and the texts end ready for it.
    erro(texto + Q.field(u"PROCLIC"_s).asString());
}

QString GeradorLicitacao::documento(const QString &numero, const QString &codtip, const QString &estrangeiro,
    const QString &estrangeiroDoc, const QString &codigo)
{
    const qint32 tipo = inteiroEstrito(codtip);
    // These two types return the number as it came, even when empty; the foreign document counts
    // only for the others.
    if (tipo == 1 || tipo == 2)
        return numero;
    const QString fornecedor = u"Licitação: Rever o cadastro do fornecedor com código \""_s + codigo + u"\", "_s;
    if (estrangeiro.trimmed() != u"S"_s) {
        msg(fornecedor
            + u"não se enquadra nos tipos: \"CNPJ\", \"CPF\" ou \"Documento Estrangeiro\" para o Processo Licitatório: "_s);
        return u"0"_s;
    }
    if (estrangeiroDoc.trimmed().isEmpty()) {
        msg(fornecedor + u"não informado o \"Documento Estrangeiro\" para o Processo Licitatório: "_s);
        return u"0"_s;
    }
    return estrangeiroDoc;
}

QString GeradorLicitacao::documento(const ClientDataSet &ds, const QString &campoCodigo)
{
    return documento(texto(ds.field(u"TRESKA_NUMERO"_s)), ds.field(u"CODTIP"_s).asString(),
        texto(ds.field(u"ESTRANGEIRO"_s)), texto(ds.field(u"ESTRANGEIRO_DOC"_s)), ds.field(campoCodigo).asString());
}

QString GeradorLicitacao::simNao(const db::Field &campo, const QString &mensagem)
{
    if (vazio(campo)) {
        msg(mensagem);
        return u"N"_s;
    }
    return aparado(campo) == u"S"_s ? u"S"_s : u"N"_s;
}

QString GeradorLicitacao::tipoLic()
{
    // Reopens A2, so a caller must not be walking that data set; the value is taken out before the
    // close.
    AbreConsultaLic(A2, TTRESKA_LicSQL::sql_tipoLic(numlic()));
    const QString tipo = A2.isEmpty() ? QString() : aparado(A2.field(u"TIPOLIC"_s));
    A2.close();
    return tipo;
}

const QString GeradorLicitacao::VazioLic = u" não pode ser vazio para o Processo Licitatório: "_s;

qint32 GeradorLicitacao::inteiroExigido(const QString &campo, const QString &rotulo)
{
    // A text without digits, such as "-", is reported as empty too.
    if (digitos(f(campo)).isEmpty())
        msg(u"Licitação: "_s + rotulo + VazioLic);
    return inteiro(f(campo));
}

QString GeradorLicitacao::dataExigida(const QString &campo, const QString &rotulo)
{
    if (vazio(f(campo))) {
        msg(u"Licitação: "_s + rotulo + VazioLic);
        return u"0001-01-01"_s;
    }
    return data(f(campo));
}

QString GeradorLicitacao::textoExigido(const QString &campo, const QString &rotulo, const QString &neutro)
{
    if (vazio(f(campo))) {
        msg(u"Licitação: "_s + rotulo + VazioLic);
        return neutro;
    }
    return texto(f(campo));
}

qint64 GeradorLicitacao::codigoLicitacao()
{
    // A row that showed a refused record keeps showing it: the file will not be written.
    if (digitos(f(u"CodigoLicitacao"_s)).isEmpty())
        msg(u"Licitação: O \"Código da Licitação do Tribunal\""_s + VazioLic);
    else if (!falhou())
        saida.alteraEstado(SaidaGeracao::EstadoGerado);
    return inteiro64(f(u"CodigoLicitacao"_s));
}

QString GeradorLicitacao::numeroProcessoAdm()
{
    const QString processo = aparado(f(u"NumeroProcessoAdm"_s));
    if (processo.isEmpty()) {
        msg(u"Licitação: O \"Número do Processo Administrativo\""_s + VazioLic);
        return u"0"_s;
    }
    // "12/2020" fails because dropping the slash changes it, "123456789" because it has nine
    // digits. An empty text would pass both tests, hence the earlier check.
    if (SoNumeros(processo) != processo || processo.size() > 8) {
        msg(u"Licitação: O \"Número do Processo Administrativo\" não pode ser alfanumérico e nem conter mais que 8 dígitos para o Processo Licitatório: "_s);
        return u"0"_s;
    }
    return texto(f(u"NumeroProcessoAdm"_s));
}

QString GeradorLicitacao::exigido(
    const ClientDataSet &ds, const QString &campo, const QString &mensagem, Forma forma, const QString &neutro)
{
    const db::Field c = ds.field(campo);
    if (vazio(c)) {
        msg(mensagem);
        // Returned as given, without the conversion below, so it must already be in the form the
        // element takes.
        return neutro;
    }
    return forma == Forma::Valor ? valor(c) : forma == Forma::Data ? data(c) : texto(c);
}

/*
 * Turns the row of each procurement the main query returns into one RegistroPrecosNao1 item of an
 * XML document. The entry function builds a generator and runs executa(); criaDocumento() sets up
 * the root, and preencheRegistro() then adds an item to it and passes it through the private
 * steps, from cabecalho() to encerramento(). Those steps read the procurement through f() and the
 * detail tables through the dataset A, which they reopen in turn, so no step can count on rows
 * left by another. A required value that is missing usually gets a filler such as "0" or
 * 0001-01-01 together with a message, so filling goes on and the user sees the problems together.
 */
#include "procurement/generator/geralicregnao1.h"

#include "procurement/model/licitacaomodels.h"

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace NAO1 = TRESKA4_LIC_REG_NAO1_2017_A;

// Holds the document root behind a pointer, so the header needs none of the binding types; the
// model header is included here alone.
struct GeradorLicRegNao1::Raiz
{
    xmlbind::Ref<NAO1::TXMLLicitacao> no;
};

// Wraps the item being filled so that the header can declare the private steps with a
// forward-declared type instead of the binding class.
struct GeradorLicRegNao1::Registro
{
    xmlbind::Ref<NAO1::TXMLRegistroPrecosNao1_t> no;
};

// The generator is a temporary: it and the root it owns last until executa() returns, while the
// results go out through saida and CdsGrava, which belong to the caller.
void GeraLicRegNao1(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
{
    GeradorLicRegNao1(argumentos, saida, CdsGrava, {QrGeral, QrAux, QRAUX2}).executa();
}

// The constructor hands this to the base class, and consultaPrincipal() picks its query by the
// document type given here. The file name stands without the _LT<lot> part that the header shows.
DefinicaoGerador GeradorLicRegNao1::Definicao()
{
    return {u"TRESKA4_1_LICITACAO.XML"_s, u"ns3:Licitacao"_s, TTRESKA_LicSQL::TipoRegistroPrecoNao,
        u"Licitação todas Modalidades"_s, u"LIC_REG_NAO"_s};
}

// Definicao() is static, so it can be called here before the base class is constructed. Raiz
// exists from the start, but its node is set in criaDocumento().
GeradorLicRegNao1::GeradorLicRegNao1(
    const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila, ConjuntosGeracao conjuntos)
    : GeradorLicitacao(Definicao(), argumentos, saida, fila, conjuntos)
    , m_raiz(std::make_unique<Raiz>())
{ }

// Defaulted here and not in the header because unique_ptr needs the complete Raiz to delete it,
// and Raiz is defined in this file.
GeradorLicRegNao1::~GeradorLicRegNao1() = default;

// Must run before preencheRegistro(), which goes through this node without checking it.
void GeradorLicRegNao1::criaDocumento()
{
    m_raiz->no = montaDocumento<NAO1::TXMLLicitacao>();
}

ConsultaLic GeradorLicRegNao1::consultaPrincipal() const
{
    return TTRESKA_LicSQL::sql_lic(m_def.tipoDocumento, m_args.empresa);
}

// Adds one item per call, so a second call for the same procurement would list it twice. The item
// is in the document from the first line on; a problem found later gives a message and does not
// take it out.
void GeradorLicRegNao1::preencheRegistro()
{
    Registro r{m_raiz->no->Get_RegistroPrecosNao1()->Add()};
    cabecalho(r);
    geraRecursos(r.no);
    // A count below 1 is written as 0 with the message: 3 stays 3, while 0 and -2 both become 0.
    const qint32 lotes = inteiro(f(u"QuantidadeLotes"_s));
    r.no->Set_QuantidadeLotes(lotes >= 1 ? lotes : 0);
    if (lotes < 1)
        msg(u"Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: "_s);
    geraObjeto(r.no);
    modalidade(r);
    geraLRF(r.no);
    r.no->Set_ParecerTecnicoJuridico(
        textoExigido(u"ParecerTecnicoJuridico"_s, u"O \"Parecer técnico-jurídico\""_s, u"N"_s));
    // The hearing date is asked for only when the flag is "S"; with another value the element is
    // left out and nothing is reported.
    if (aparado(f(u"AudienciaPublica"_s)) == u"S"_s)
        r.no->Set_AudienciaPublicaDt(dataExigida(u"AudienciaPublicaDt"_s, u"A \"Data da audiência pública\""_s));
    // The three dates of the proceedings are required only of a revoked procurement.
    const bool revogada = aparado(f(u"SituacaoLicitacao"_s)) == u"4"_s;
    // Three outcomes per date: a filled column is written whatever the situation; an empty one
    // goes through dataExigida() if the situation is "4"; otherwise the element is left out
    // without a message. The setter comes in as grava because the three dates differ only in
    // column, label and target.
    const auto datas = [&](const char *campo, const char *rotulo, const auto &grava) {
        if (!vazio(f(QLatin1String(campo))))
            grava(data(f(QLatin1String(campo))));
        else if (revogada)
            grava(dataExigida(QLatin1String(campo), QString::fromUtf8(rotulo)));
    };
    datas("DatasEntregaPropostaDt", "A \"Data de Abertura dos Envelopes\"",
        [&](const QString &v) { r.no->Set_Datas_EntregaPropostaDt(v); });
    datas("DatasAberturaLicitacaoDt", "A \"Data do Edital / Ratificação\"",
        [&](const QString &v) { r.no->Set_Datas_AberturaLicitacaoDt(v); });
    datas("DatasJulgamentoDt", "A \"Data de Realização\"", [&](const QString &v) { r.no->Set_Datas_JulgamentoDt(v); });
    comissao(r);
    atestados(r);
    indices(r);
    r.no->Set_TributosFederais(texto(f(u"TributosFederais"_s)));
    r.no->Set_TributosEstaduais(texto(f(u"TributosEstaduais"_s)));
    r.no->Set_TributosMunicipais(texto(f(u"TributosMunicipais"_s)));
    julgamento(r);
    recursos(r);
    encerramento(r);
}

// Fills the identification, the object, the estimated value and the judging criterion. Fields read
// through the Exigido helpers carry a label for the message; those read with plain texto() or
// inteiro() are written without one.
void GeradorLicRegNao1::cabecalho(Registro &r)
{
    r.no->Set_LicitacaoPossuiParticipantes(texto(f(u"LicitacaoPossuiParticipantes"_s)));
    r.no->Set_CodigoLicitacao(codigoLicitacao());
    r.no->Set_NumeroProcessoAdm(numeroProcessoAdm());
    r.no->Set_AnoProcessoAdm(inteiroExigido(u"AnoProcessoAdm"_s, u"O \"Ano do Processo Administrativo\""_s));
    r.no->Set_NumeroLicitacao(textoExigido(u"NumeroLicitacao"_s, u"O \"Número da Modalidade\""_s));
    r.no->Set_AnoLicitacao(inteiroExigido(u"AnoLicitacao"_s, u"O \"Ano do Processo Licitatório\""_s));
    r.no->Set_Lei13121(texto(f(u"Lei13121"_s)));
    r.no->Set_DescricaoObjeto(textoExigido(u"DescricaoObjeto"_s, u"O \"Objeto\""_s));
    r.no->Set_JustificativaContratacao(
        textoExigido(u"JustificativaContratacao"_s, u"A \"Justificativa para Contratação\""_s));
    // Zero and negative amounts are treated alike: 0 or -5 is written as "0" and reported, while
    // 1500.50 goes through valor().
    if (f(u"TotalPrevistoLicValor"_s).asDouble() <= 0) {
        r.no->Set_TotalLicitacaoValor(u"0"_s);
        msg(u"Licitação: O \"Valor Previsto\" não pode ser menor ou igual à zero para o Processo Licitatório: "_s);
    } else {
        r.no->Set_TotalLicitacaoValor(valor(f(u"TotalPrevistoLicValor"_s)));
    }
    // The 1 is a filler that keeps the element numeric. It looks like a real criterion in the
    // file, so the message is the sign that none was chosen.
    if (vazio(f(u"TipoLicitacao"_s))) {
        r.no->Set_TipoLicitacao(1);
        msg(u"Licitação: O \"Critério de Julgamento\" não pode ser vazio para para o Processo Licitatório: "_s);
    } else {
        r.no->Set_TipoLicitacao(inteiro(f(u"TipoLicitacao"_s)));
    }
    r.no->Set_Subcontratacao(texto(f(u"Subcontratacao"_s)));
    r.no->Set_BeneficioLei1232006(inteiro(f(u"BeneficioLei1232006"_s)));
}

// The text of MODLICITACAO decides which modality node is filled, and with it the fixed code:
// TOMADA gives TomadaPrecos with "3", CONVITE gives Convite with "4". An empty column is reported
// and leaves the method before a node is requested, so no bidders are written either.
void GeradorLicRegNao1::modalidade(Registro &r)
{
    const QString modalidade = aparado(f(u"MODLICITACAO"_s));
    if (modalidade.isEmpty()) {
        msg(u"Licitação: O \"Enquadramento / Modalidade\""_s + VazioLic);
        return;
    }
    // Generic because the modality nodes are of different classes. Concorrencia and the two Pregao
    // nodes use it; the TomadaPrecos, Convite and RDC branches do not set a nature.
    const auto natureza = [&](const auto &m) {
        m->Set_NaturezaLicitacao(inteiroExigido(u"NaturezaLicitacao"_s, u"A \"Natureza da Licitação\""_s));
    };
    // Passes a function that fetches the bidder list, not the list itself, so geraLicitantes()
    // decides when and how often Get_Licitante() runs.
    const auto licitantes = [&](const auto &m) { geraLicitantes([&] { return m->Get_Licitante(); }); };
    // OUTRAS shares the Concorrencia node and its code "1", so the two cannot be told apart in the
    // file.
    if (modalidade == u"CONCORRENCIA"_s || modalidade == u"OUTRAS"_s) {
        auto m = r.no->Get_Concorrencia();
        m->Set_ModalidadeLicitacao(u"1"_s);
        natureza(m);
        m->Set_PreQualificacaoNao(u"N"_s);
        licitantes(m);
    } else if (modalidade == u"TOMADA"_s) {
        auto m = r.no->Get_TomadaPrecos();
        m->Set_ModalidadeLicitacao(u"3"_s);
        licitantes(m);
    } else if (modalidade == u"CONVITE"_s) {
        auto m = r.no->Get_Convite();
        m->Set_ModalidadeLicitacao(u"4"_s);
        licitantes(m);
    } else if (modalidade == u"PREGAOELETRONICO"_s) {
        auto m = r.no->Get_PregaoEletronico();
        m->Set_ModalidadeLicitacao(u"5"_s);
        natureza(m);
        licitantes(m);
    } else if (modalidade == u"PREGAOPRESENCIAL"_s) {
        auto m = r.no->Get_PregaoPresencial();
        m->Set_ModalidadeLicitacao(u"6"_s);
        natureza(m);
        licitantes(m);
    } else if (modalidade == u"CONTRATACAORDC"_s) {
        auto m = r.no->Get_ContrratacaoRDC();
        m->Set_ModalidadeLicitacao(u"7"_s);
        licitantes(m);
    }
}

// Works in three passes over the same dataset A: the members, the ordinances that appointed them,
// and the members again for the data of the commission as a whole. Without members it returns
// before asking for the commission node.
void GeradorLicRegNao1::comissao(Registro &r)
{
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_membrosComissaoLic(numlic()));
    if (A.isEmpty()) {
        A.close();
        return;
    }
    auto c = r.no->Get_ComissaoLicitacao();
    // Reads A when called, not when defined, so the code it names comes from the row then current.
    // The ordinance query must therefore bring CODCOMISS too.
    const auto daComissao = [&] {
        return u" para a Comissão código \""_s + A.field(u"CODCOMISS"_s).asString() + u"\" do Processo Licitatório: "_s;
    };
    // The member's value, or "0" with the message when it is empty.
    const auto exigido = [&](const char *campo, const char *rotulo, bool porDigitos) {
        // With porDigitos the test is made on what digitos() returns, so a CPF holding no usable
        // digits counts as empty even though the column has text.
        const db::Field v = A.field(QLatin1String(campo));
        const QString valor = porDigitos ? digitos(v) : texto(v);
        if (porDigitos ? valor.isEmpty() : vazio(v)) {
            msg(u"Licitação: O \""_s + QString::fromUtf8(rotulo) + u"\" não pode ser vazio"_s + daComissao());
            return u"0"_s;
        }
        return valor;
    };
    // The member data go into five parallel lists matched by position. Each pass adds exactly one
    // entry to each list, which is why an empty value becomes "0" and is not skipped: a skipped
    // name would shift the later names onto the wrong CPF.
    for (A.first(); !A.eof(); A.next()) {
        c->Get_CPFIntegrante()->Add(exigido("CPFIntegrante", "CPF do Membro da Comissão", true));
        c->Get_NomeIntegrante()->Add(exigido("NomeIntegrante", "Nome do Membro da Comissão", false));
        c->Get_AtribuicaoIntegrante()->Add(inteiro(A.field(u"AtribuicaoIntegrante"_s)));
        c->Get_CargoOcupadoIntegrante()->Add(
            exigido("CargoOcupadoIntegrante", "Cargo Ocupado no Orgão / Entidade do Membro da Comissão", false));
        c->Get_NaturezaCargoOcupado()->Add(inteiro(A.field(u"NaturezaCargoOcupado"_s)));
    }
    // The type is a single value for the whole commission, taken from the last member row.
    A.last();
    c->Set_TipoComissaoLicitacao(inteiro(A.field(u"TipoComissaoLicitacao"_s)));

    // Replaces the member rows in A. Number and year are again parallel lists, so both branches
    // below add one entry per ordinance, filler or not.
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_portariaComissaoLic(numlic()));
    for (A.first(); !A.eof(); A.next()) {
        const QString ato = aparado(A.field(u"NumAtoDesignacao"_s));
        const QString portaria = u"Licitação: O \"Número da Portaria para a Comissão\" "_s;
        if (digitos(A.field(u"NumAtoDesignacao"_s)).isEmpty()) {
            c->Get_NumAtoDesignacao()->Add(u"0"_s);
            msg(portaria + u"não pode ser vazio"_s + daComissao());
        } else if (SoNumeros(ato) != ato || ato.size() > 8) {
            c->Get_NumAtoDesignacao()->Add(u"0"_s);
            msg(portaria + u"não pode ser alfanumérico e nem conter mais que 8 dígitos"_s + daComissao());
        } else {
            c->Get_NumAtoDesignacao()->Add(texto(A.field(u"NumAtoDesignacao"_s)));
        }
        if (vazio(A.field(u"AnoAtoDesignacao"_s))) {
            c->Get_AnoAtoDesignacao()->Add(1);
            msg(u"Licitação: A \"Data da Portaria para a Comissão\" não pode ser vazio"_s + daComissao());
        } else {
            // Despite its name the column holds a date, of which the year is taken: 2017-03-15
            // gives 2017. An empty one gives the filler year 1 above.
            c->Get_AnoAtoDesignacao()->Add(A.field(u"AnoAtoDesignacao"_s).asDate().year());
        }
    }

    // A still holds the ordinances, so the members are opened again. The early return above
    // ensures that this query had rows, and the first one supplies the values below.
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_membrosComissaoLic(numlic()));
    A.first();
    if (aparado(A.field(u"AtoDesignacaoCommissao"_s)) == u"S"_s) {
        if (vazio(A.field(u"AtoDesignacaoCommissaoDt"_s))) {
            c->Set_AtoDesignacaoComissaoDt(u"0001-01-01"_s);
            msg(u"Licitação: A \"Data da Publicação do Ato de Designação da Comissão\" não pode ser vazio"_s
                + daComissao());
        } else {
            c->Set_AtoDesignacaoComissaoDt(data(A.field(u"AtoDesignacaoCommissaoDt"_s)));
        }
    }
    // The period is written for type "1" and only with both ends filled; one date alone writes
    // neither, without a message.
    if (aparado(A.field(u"TipoComissaoLicitacao"_s)) == u"1"_s && !vazio(A.field(u"DT_INI_PI"_s))
        && !vazio(A.field(u"DT_FIM_PI"_s))) {
        c->Set_AtoDesignacaoComissaoInicio(data(A.field(u"DT_INI_PI"_s)));
        c->Set_AtoDesignacaoComissaoFim(data(A.field(u"DT_FIM_PI"_s)));
    }
    A.close();
}

// Writes one AtestadoDesempenho per row, with the item's number in the messages so the user can
// find it.
void GeradorLicRegNao1::atestados(Registro &r)
{
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_atestadoDesempenhoLic(numlic()));
    for (A.first(); !A.eof(); A.next()) {
        const QString doItem =
            u" para o Item \""_s + A.field(u"ITEMP"_s).asString() + u"\" do Processo Licitatório: "_s;
        // Closes the quotation mark that the labels below open: "A \"Quantidade" plus this text
        // reads A "Quantidade do Atestado de Desempenho". A new label must leave its quote open as
        // well.
        const QString atestado = u" do Atestado de Desempenho\" "_s;
        auto a = r.no->Get_AtestadoDesempenho()->Add();
        a->Set_NumeroLote(inteiro(A.field(u"NumeroLote"_s)));
        // Gives the value, or "0" with the message when the column is empty; montante chooses the
        // amount format of valor() over plain text.
        const auto exigido = [&](const char *campo, const char *rotulo, bool montante) {
            const db::Field v = A.field(QLatin1String(campo));
            if (vazio(v)) {
                msg(u"Licitação: "_s + QString::fromUtf8(rotulo) + atestado + u"não pode ser vazio"_s + doItem);
                return u"0"_s;
            }
            return montante ? valor(v) : texto(v);
        };
        a->Set_AtestadoEditalItem(exigido("AtestadoEditalItem", "O \"Tópico do Item no Edital", false));
        const QString descricao = aparado(A.field(u"AtestadoDescricao"_s));
        // The length is checked first on the trimmed text: 100 characters pass, 101 give "0" and
        // the message, so the text is not cut. An empty description falls to the other branch and
        // is reported there.
        if (descricao.size() > 100) {
            a->Set_AtestadoDescricao(u"0"_s);
            msg(u"Licitação: A \"Descrição"_s + atestado + u"não pode conter mais que 100 caracteres"_s + doItem);
        } else {
            a->Set_AtestadoDescricao(exigido("AtestadoDescricao", "A \"Descrição", false));
        }
        a->Set_AtestadoPercentual(exigido("AtestadoPercentual", "O \"Percentual", true));
        a->Set_AtestadoQuantidade(exigido("AtestadoQuantidade", "A \"Quantidade", true));
    }
    A.close();
}

// Writes one IndiceEconomico per row; its type takes one of two shapes.
void GeradorLicRegNao1::indices(Registro &r)
{
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_indicesEconomicosLic(numlic()));
    for (A.first(); !A.eof(); A.next()) {
        auto i = r.no->Get_IndiceEconomico()->Add();
        const qint32 tipo = inteiro(A.field(u"IndiceEconomicoTipo"_s));
        // Type 8 is the free one: it goes into a nested node with its description from
        // DESCROUTROS, which is then required. Other types are written directly as a number.
        if (tipo == 8) {
            auto outro = i->Get_IndiceEconomicoOutro_Tipo();
            outro->Set_Outro(8);
            outro->Set_Descricao(exigido(A, u"DESCROUTROS"_s,
                u"Licitação: A \"Descrição do Outro Índice Econômico\""_s + VazioLic));
        } else {
            i->Set_IndiceEconomico_Tipo(tipo);
        }
        i->Set_IndiceEconomico_ItemEdital(exigido(A, u"IndiceEconomicoItemEdital"_s,
            u"Licitação: O \"Tópico do Item no Edital do Índice Econômico\""_s + VazioLic));
        i->Set_IndiceEconomico_Valor(exigido(
            A, u"IndiceEconomicoValor"_s, u"Licitação: O \"Valor do Índice Econômico\""_s + VazioLic, Forma::Valor));
    }
    A.close();
}

namespace {

// An act that exists: "S" and its date, or the neutral date with the message.
template <class N>
void existe(const xmlbind::Ref<N> &no, const QString &data)
{
    no->Set_ExisteData(u"S"_s);
    no->Set_Data(data);
}

} // namespace

// Fills one of two layouts. Lei13121 equal to "N" takes the one without inversion, with two
// separate qualification acts; anything else, an empty column included, takes the one with
// inversion, where a single act covers both. For example, "N" with qualification minutes "S" and
// situation "1" gives four existing acts, two on the qualification date and two on the proposal
// date.
void GeradorLicRegNao1::julgamento(Registro &r)
{
    const bool habilitacao = aparado(f(u"JulgRecursosAtaJulgHab"_s)) == u"S"_s;
    const QString quadro = aparado(f(u"QuadroCompAberturaProp"_s)) == u"S"_s ? u"S"_s : u"N"_s;
    const QString situacao = aparado(f(u"SituacaoLicitacao"_s));
    const auto dataHabilitacao = [&] {
        return dataExigida(
            u"JulgRecursosAtaJulgHabDt"_s, u"A \"Data da ata de julgamento dos documentos de habilitação\""_s);
    };
    // Shared by both layouts, hence generic. Situations "2" and "4" mark both proposal acts as
    // non-existent with "N"; otherwise both exist and carry the same date, since one column feeds
    // the opening and the judgement.
    const auto propostas = [&](const auto &j) {
        if (situacao == u"2"_s || situacao == u"4"_s) {
            j->Set_NaoExisteAtaAberturaJulgamentoPropostas(u"N"_s);
            j->Set_NaoExisteAtaJulgamentoPropostas(u"N"_s);
            return;
        }
        for (int i = 0; i < 2; ++i) {
            const QString d = dataExigida(u"JulgRecursosAtaAberturaPropDt"_s, u"A \"Data de Abertura dos Envelopes\""_s);
            if (i == 0)
                existe(j->Get_ExisteAtaAberturaJulgamentoPropostas(), d);
            else
                existe(j->Get_ExisteAtaJulgamentoPropostas(), d);
        }
    };
    if (aparado(f(u"Lei13121"_s)) == u"N"_s) {
        auto j = r.no->Get_JulgamentoSemInversao();
        if (habilitacao) {
            existe(j->Get_ExisteAtaAberturaDocumentosHabilitacao(), dataHabilitacao());
            existe(j->Get_ExisteAtaJulgamentoDocumentosHabilitacao(), dataHabilitacao());
        } else {
            j->Set_NaoExisteAtaAberturaDocumentosHabilitacao(u"N"_s);
            j->Set_NaoExisteAtaJulgamentoDocumentosHabilitacao(u"N"_s);
        }
        propostas(j);
        j->Set_QuadroComparativoAberturaProposta(quadro);
    } else {
        auto j = r.no->Get_JulgamentoComInversao();
        propostas(j);
        if (habilitacao)
            existe(j->Get_ExisteAtaAberturaJulgamentoDocumentosHabilitacao(), dataHabilitacao());
        else
            j->Set_NaoExisteAtaAberturaJulgamentoDocumentosHabilitacao(u"N"_s);
        j->Set_QuadroComparativoAberturaProposta(quadro);
    }
}

// Writes one Recurso per appeal found, with the appellant's document placed by documentoPorTipo()
// according to CODTIP. The messages name the person by CODIF.
void GeradorLicRegNao1::recursos(Registro &r)
{
    AbreConsultaLic(A, TTRESKA_LicSQL::sql_recursosLic(numlic()));
    for (A.first(); !A.eof(); A.next()) {
        const QString doResponsavel = u" para o responsável com código \""_s + A.field(u"CODIF"_s).asString()
            + u"\" do Processo Licitatório: "_s;
        auto rc = r.no->Get_Recurso()->Add();
        const QString doc = documento(A, u"CODIF"_s);
        documentoPorTipo(rc, aparado(A.field(u"CODTIP"_s)), doc);
        rc->Set_RecursoDtImpetracao(exigido(A, u"RecursoDtImpetracao"_s,
            u"Licitação: A \"Data (Interposição de Recurso)\" não pode ser vazio"_s + doResponsavel, Forma::Data,
            u"0001-01-01"_s));
        rc->Set_RecursoPrazoLegal(exigido(A, u"RecursoPrazoLegal"_s,
            u"Licitação: O campo \"Foi Respeitado o Prazo Legal para Interposição do Recurso\" não pode ser vazio"_s
                + doResponsavel,
            Forma::Texto, u"N"_s));
        // The number is written even when the column is empty; the test after it only adds the
        // message.
        rc->Set_RecursoResultado(inteiro(A.field(u"RecursoResultado"_s)));
        if (vazio(A.field(u"RecursoResultado"_s)))
            msg(u"Licitação: O campo \"Resultado do Recurso (Interposição de Recurso)\" não pode ser vazio"_s
                + doResponsavel);
    }
    A.close();
}

// Closes the item with the publication dates, the authorization and the final situation. An empty
// SessaoPublica is reported and its element left out, with no filler.
void GeradorLicRegNao1::encerramento(Registro &r)
{
    if (vazio(f(u"SessaoPublica"_s)))
        msg(u"Licitação: O campo \"Sessão Pública\""_s + VazioLic);
    else
        r.no->Set_SessaoPublica(aparado(f(u"SessaoPublica"_s)) == u"S"_s ? u"S"_s : u"N"_s);
    // Only an explicit "N" waives the date: an empty flag counts as published and makes the date
    // required. The award below follows the same rule.
    if (aparado(f(u"HOUVEPUBLIC_HOM_TCE"_s)) != u"N"_s)
        r.no->Set_Homologacao_PublicacaoDt(dataExigida(u"HomologacaoPublicacaoDt"_s,
            u"A \"Data da publicação (Procedimento comprovação da publicação da homologação)\""_s));
    if (aparado(f(u"HOUVEPUBLIC_ADJ_TCE"_s)) != u"N"_s)
        r.no->Set_Adjudicacao_Dt(dataExigida(
            u"AdjudicacaoDt"_s, u"A \"Data da publicação (Procedimento comprovação da publicação da adjudicação)\""_s));
    geraAutorizacao(r.no);
    r.no->Set_SituacaoLicitacao(inteiroEstrito(aparado(f(u"SituacaoLicitacao"_s))));
    r.no->Set_DtSituacaoLicitacao(dataExigida(u"DtSituacaoLicitacao"_s, u"A \"Data do Encerramento\""_s));
    r.no->Set_DescricaoSituacaoLicitacao(aparado(f(u"DescricaoSituacaoLicitacao"_s)));
}

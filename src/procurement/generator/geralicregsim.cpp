/*
 * Writes the procurements that join an outside price registration, one RegistroPrecosSim item per
 * call of preencheRegistro(). The entry function runs executa() on a temporary generator;
 * criaDocumento() has to set the root before items can be added to it. Unlike the generator
 * without price registration, it fills the item in a single method, with the shared parts left to
 * the gera... helpers.
 */
#include "procurement/generator/geralicregsim.h"

#include "procurement/model/licitacaomodels.h"

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace SIM = TRESKA4_LIC_REG_SIM_2017_A;

// Keeps the binding types out of the header, which only forward-declares this.
struct GeradorLicRegSim::Raiz
{
    xmlbind::Ref<SIM::TXMLLicitacao> no;
};

void GeraLicRegSim(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
{
    GeradorLicRegSim(argumentos, saida, CdsGrava, {QrGeral, QrAux, QRAUX2}).executa();
}

DefinicaoGerador GeradorLicRegSim::Definicao()
{
    return {u"TRESKA4_0_REGISTRO_PRECO.XML"_s, u"ns3:Licitacao"_s, TTRESKA_LicSQL::TipoRegistroPrecoSim, u"Registro de Preço"_s, u"LIC_REG_SIM"_s};
}

// make_shared records how to delete Raiz while the type is complete here, so the header needs no
// declared destructor; with a unique_ptr it would.
GeradorLicRegSim::GeradorLicRegSim(
    const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila, ConjuntosGeracao conjuntos)
    : GeradorLicitacao(Definicao(), argumentos, saida, fila, conjuntos)
    , m_raiz(std::make_shared<Raiz>())
{ }

void GeradorLicRegSim::criaDocumento()
{
    m_raiz->no = montaDocumento<SIM::TXMLLicitacao>();
}

ConsultaLic GeradorLicRegSim::consultaPrincipal() const
{
    return TTRESKA_LicSQL::sql_lic(m_def.tipoDocumento, m_args.empresa);
}

void GeradorLicRegSim::preencheRegistro()
{
    auto r = m_raiz->no->Get_RegistroPrecosSim()->Add();
    r->Set_LicitacaoPossuiParticipantes(texto(f(u"LicitacaoPossuiParticipantes"_s)));

    r->Set_CodigoLicitacao(codigoLicitacao());
    r->Set_NumeroProcessoAdm(numeroProcessoAdm());
    r->Set_AnoProcessoAdm(inteiroExigido(u"AnoProcessoAdm"_s, u"O \"Ano do Processo Administrativo\""_s));
    r->Set_NumAtaRegPreco(inteiroExigido(u"NumAtaRegPreco"_s, u"O \"Número Controle Ata\""_s));
    // The message calls this date "Data de Homologação", although the column and the element speak
    // of the Ata.
    r->Set_DtAtaRegPreco(dataExigida(u"DtAtaRegPreco"_s, u"A \"Data de Homologação\""_s));
    r->Set_NomeDetentor(textoExigido(u"NomeDetentor"_s, u"O \"Nome do Órgão Detentor\""_s));
    r->Set_NumeroLicitacao(textoExigido(u"NumeroLicitacao"_s, u"O \"Número da Modalidade\""_s));
    r->Set_DtAutorizacao(dataExigida(u"DtAutorizacao"_s, u"A \"Data da Autorização\""_s));
    r->Set_Validade(inteiroExigido(u"Validade"_s, u"O \"Prazo de validade do Registro de Preços\""_s));
    // Below 1 the count becomes 0 and is reported, so -1 and 0 look the same in the file.
    const qint32 lotes = f(u"QuantidadeLotes"_s).asInt();
    r->Set_QuantidadeLotes(lotes >= 1 ? lotes : 0);
    if (lotes < 1)
        msg(u"Licitação: Os Itens ou Lotes devem ser informados para o Processo Licitatório: "_s);
    r->Set_DescricaoObjeto(textoExigido(u"DescricaoObjeto"_s, u"O \"Objeto\""_s));
    r->Set_JustificativaContratacao(textoExigido(u"JustificativaContratacao"_s, u"A \"Justificativa para Contratação\""_s));
    r->Set_Subcontratacao(texto(f(u"Subcontratacao"_s)));

    geraObjeto(r);
    geraRecursos(r);

    geraLRF(r);

    r->Set_ParecerTecnicoJuridico(
        textoExigido(u"ParecerTecnicoJuridico"_s, u"O \"Parecer técnico-jurídico\""_s, u"N"_s));
    // One of two elements is written in either case: without an "S", an empty flag included, the
    // hearing is declared absent with "N"; with "S" its date is required.
    if (aparado(f(u"AudienciaPublica"_s)) != u"S"_s)
        r->Set_AudienciaPublicaNao(u"N"_s);
    else
        r->Set_AudienciaPublicaDt(dataExigida(u"AudienciaPublicaDt"_s, u"A \"Data da audiência pública\""_s));

    // Hands over the item itself, because the bidders hang directly on it here and not on a
    // modality node.
    geraLicitantes([&] { return r; });

    geraAutorizacao(r);
}

/*
 * Builds the XML file of direct contracting procurements, one price record for each row of the
 * main query. The run is driven by executa of the base class, which creates the document and then
 * calls preencheRegistro row by row. The typed root kept in m_raiz is shared by these steps, so
 * criaDocumento has to run before the first row. Helpers for ratification and legal basis write
 * into the same record node.
 */
#include "procurement/generator/geradispensainexigibilidade.h"

#include "procurement/generator/fundamentolegalcontratacaodireta.h"
#include "procurement/model/licitacaomodels.h"

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace NAO3 = TRESKA4_LIC_REG_NAO3_2018_A;

// Defined here and only declared in the header, so the XML binding types stay out of it.
struct GeradorDispensaInexigibilidade::Raiz
{
    xmlbind::Ref<NAO3::TXMLLicitacao> no;
};

// Carries one record's node to the private helpers, whose declarations in the header need no
// binding type.
struct GeradorDispensaInexigibilidade::Registro
{
    xmlbind::Ref<NAO3::TXMLRegistroPrecosNao3_t> no;
};

// The generator lives only for this call. The data sets go in the order main, detail, second
// detail.
void GeraDispensaInexigibilidade(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
{
    GeradorDispensaInexigibilidade(argumentos, saida, CdsGrava, {QrGeral, QrAux, QRAUX2}).executa();
}

// The first value is also the base of the final name: its last four characters are cut and the lot
// added, so lot 12 gives TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT12.XML.
DefinicaoGerador GeradorDispensaInexigibilidade::Definicao()
{
    return {u"TRESKA4_3_DISPENSA_INEXIGIBILIDADE.XML"_s, u"ns3:Licitacao"_s,
        TTRESKA_LicSQL::TipoContratacaoDireta, u"Dispensa/Inexigibilidade"_s, u"LIC_DISP_INEX"_s};
}

GeradorDispensaInexigibilidade::GeradorDispensaInexigibilidade(
    const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila, ConjuntosGeracao conjuntos)
    : GeradorLicitacao(Definicao(), argumentos, saida, fila, conjuntos)
    , m_raiz(std::make_unique<Raiz>())
{ }

// Must be defined here, where Raiz is complete; unique_ptr cannot delete an incomplete type.
GeradorDispensaInexigibilidade::~GeradorDispensaInexigibilidade() = default;

void GeradorDispensaInexigibilidade::criaDocumento()
{
    m_raiz->no = montaDocumento<NAO3::TXMLLicitacao>();
}

ConsultaLic GeradorDispensaInexigibilidade::consultaPrincipal() const
{
    return TTRESKA_LicSQL::sql_lic(m_def.tipoDocumento, m_args.empresa);
}

void GeradorDispensaInexigibilidade::preencheRegistro()
{
    Registro r{m_raiz->no->Get_RegistroPrecosNao3()->Add()};
    geraObjeto(r.no);
    ratificacao(r);
    geraRecursos(r.no);
    geraLRF(r.no);
    r.no->Set_ExisteParecerTecnicoJuridico(
        textoExigido(u"ParecerTecnicoJuridico"_s, u"O \"Parecer técnico-jurídico\""_s, u"N"_s));
    // Anything but 'S', blank included, is sent as 'N'; with 'S' the date is sent instead of the
    // flag.
    if (aparado(f(u"AudienciaPublica"_s)) != u"S"_s)
        r.no->Set_AudienciaPublicaProcLicNao(u"N"_s);
    else
        r.no->Set_AudienciaPublicaProcLicDt(dataExigida(u"AudienciaPublicaDt"_s, u"A \"Data da audiência pública\""_s));
    modalidade(r);
    // Only whether a justification exists is reported; its text is not.
    r.no->Set_ExisteJustificativaContratacaoDireta(vazio(f(u"JustificativaContratacaoDireta"_s)) ? u"N"_s : u"S"_s);
    r.no->Set_TrataContratacaoFundArt3Resolucao07_2014(simNao(f(u"Art3Resolucao072014Comprovacao"_s),
        u"Licitação: A \"Declaração de disponibilidade de documentos\""_s + VazioLic));
    geraAutorizacao(r.no);
}

// Writes one of two forms: without a published ratification, the flag 'N' and the closing date;
// with one, the publication date alone.
void GeradorDispensaInexigibilidade::ratificacao(Registro &r)
{
    if (aparado(f(u"PublicacaoAtoRatificacao"_s)) != u"S"_s) {
        auto nao = r.no->Get_PublicacaoAtoRatificacaoNao();
        nao->Set_PublicacaoAtoRatificacao(u"N"_s);
        nao->Set_DataFinalizacaoProcesso(dataExigida(u"DataFinalizacaoProcesso"_s, u"A \"Data do Encerramento\""_s));
        return;
    }
    r.no->Set_PublicacaoAtoRatificacaoDt(dataExigida(u"PublicacaoAtoRatificacaoDt"_s,
        u"A \"Data da publicação da ratificação (Publicação do ato de ratificação da contratação direta)\""_s));
}

// The legal basis: an empty one is refused; a text the court does not code goes as 903 (waiver) or 904
// (non-requirement), the court's "other" codes.
void GeradorDispensaInexigibilidade::modalidade(Registro &r)
{
    const QString modalidade = aparado(f(u"MODLICITACAO"_s));
    if (modalidade.isEmpty()) {
        msg(u"Licitação: O \"Enquadramento / Modalidade\""_s + VazioLic);
        return;
    }
    const bool dispensa = modalidade == u"DISPENSA"_s;
    // A value other than DISPENSA or INEX writes no legal basis and gives no message.
    if (!dispensa && modalidade != u"INEX"_s)
        return;
    const bool vazioArtigo = vazio(f(u"ARTIGO_INCISO"_s));
    if (vazioArtigo)
        msg(u"Licitação: O \"Artigo / Inciso\""_s + VazioLic);
    const FundamentoContratacaoDireta fundamento =
        vazioArtigo ? FundamentoContratacaoDireta{} : FundamentoLegalContratacaoDireta(f(u"FundamentoLeiArtigo"_s).asString());
    // With no article the code is 0 and the lookup is skipped. A DISPENSA whose text has no code
    // gets 903 and goes to FundamentoLei8666Art24, because the Lei 13303 element is chosen only
    // for a coded basis.
    const qint32 codigo = vazioArtigo ? 0 : fundamento.codigo.isEmpty() ? (dispensa ? 903 : 904) : inteiroEstrito(fundamento.codigo);
    if (dispensa) {
        auto m = r.no->Get_ContratacaoDiretaDispensaLicitacao();
        m->Set_ModalidadeLicitacao(10);
        if (!fundamento.codigo.isEmpty() && fundamento.elemento == u"FundamentoLei13303_Art29"_s)
            m->Set_FundamentoLei13303Art29(codigo);
        else
            m->Set_FundamentoLei8666Art24(codigo);
    } else {
        auto m = r.no->Get_ContratacaoDiretaInexigibilidadeLicitacao();
        m->Set_ModalidadeLicitacao(11);
        if (!fundamento.codigo.isEmpty() && fundamento.elemento == u"FundamentoLei13303_Art30"_s)
            m->Set_FundamentoLei13303Art30(codigo);
        else
            m->Set_FundamentoLei8666Art25(codigo);
    }
}

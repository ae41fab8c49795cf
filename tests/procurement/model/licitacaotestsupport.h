// Shared pieces of the procurement document tests: a document made the way the generators make it and
// the fixture holding it, golden files, the libxml2 well-formedness check, and fillers for the twin
// classes, which carry the same accessors in every unit and so are filled by one template each.
#pragma once

#include "support/goldenfile.h"
#include "xml/xmltesthelpers.h"

#include <tuple>
#include <QString>
#include <QStringList>

namespace licitacaotest {

using namespace Qt::StringLiterals;
using xmlbind::Ref;
using xmlbind::TXMLDocument;

inline const QString kBase = u"http://www.tce.sp.gov.br"_s;
inline const QString kNs1 = kBase + u"/treska/xml/tagcomum"_s;
inline const QString kNs2 = kBase + u"/treska/xml/generico"_s;

// A new document whose root is bound first and then carries the declarations, as the generators do.
template <class Root>
Ref<Root> newDocument(Ref<TXMLDocument> &doc, const QString &ownNamespace)
{
    // The document goes back through the parameter and its root as the result, so the caller holds
    // both.
    doc = xmlbind::NewXMLDocument();
    doc->SetEncoding(u"ISO-8859-1"_s);
    // Automatic creation is what the fillers below rest on: they reach a child through its getter
    // and set its values at once, with no step that adds it first. It must be set before the root
    // is bound and filled.
    doc->SetOptions(xmlbind::doNodeAutoCreate | xmlbind::doNodeAutoIndent);
    auto root = doc->template GetDocBinding<Root>(u"ns3:Licitacao"_s);
    // The default namespace ends in a blank and ns3 does not, so the two are different URIs. The
    // root and its own elements belong to ns3.
    root->DeclareNamespace(QString(), ownNamespace + u' ');
    root->DeclareNamespace(u"ns1"_s, kNs1);
    root->DeclareNamespace(u"ns2"_s, kNs2);
    root->DeclareNamespace(u"ns3"_s, ownNamespace);
    return root;
}

inline QStringList golden(const QString &name)
{
    const auto lines = goldenfile::readLines(QStringLiteral(TRESKA_PROCUREMENT_TEST_DATA "/") + name);
    // Not fatal, as a function with a result requires. A missing file gives a single empty line,
    // so the comparison that follows still runs and reports its difference.
    EXPECT_TRUE(lines.has_value()) << name.toStdString();
    return lines.value_or(QStringList{QString()});
}

// Compares with the golden file (rewritten from the lines under TRESKA_UPDATE_GOLDEN).
inline void expectGolden(const QStringList &lines, const QString &name)
{
    const QString path = QStringLiteral(TRESKA_PROCUREMENT_TEST_DATA "/") + name;
    // Text comes back when the file was rewritten, and the test is then failed on purpose: a run
    // that renews its golden files must not pass for one that compared them.
    if (const QString written = goldenfile::rewriteOnRequest(path, lines); !written.isEmpty()) {
        ADD_FAILURE() << written.toStdString();
        return;
    }
    const QStringList expected = golden(name);
    EXPECT_EQ(lines, expected) << goldenfile::difference(lines, expected, path).toStdString();
}

// Encoded as the declaration says and parsed strictly (namespaces included).
inline bool wellFormed(const QStringList &lines)
{
    return bool(goldenfile::parse(lines));
}

// The fixture of one unit's document: its root bound in the unit's own namespace.
template <class Root>
struct DocumentTest : ::testing::Test
{
    explicit DocumentTest(const QString &ownNamespace) : root(newDocument<Root>(doc, ownNamespace)) {}

    // doc must stay declared before root. Members are built in the order of their declaration, and
    // the initialiser of root assigns doc; the other way round, doc would be constructed after
    // that assignment and lose the document.
    Ref<TXMLDocument> doc;
    Ref<Root> root;
};

// Counts the opening tags of an element in the document's text.
inline int countOf(const Ref<TXMLDocument> &doc, const QString &tag)
{
    // Looks for the name followed by ">" or by a blank, so that counting "Lote" does not take in
    // "LoteItens". The tag must carry its prefix as written in the text, and an empty element
    // closed as "<Lote/>" is not counted.
    const QString text = xmltest::text(doc);
    return int(text.count(u'<' + tag + u'>') + text.count(u'<' + tag + u' '));
}

// Fillers of the twin classes, each touching its elements once, in schema order.

template <class D>
void fillDescritor(const Ref<D> &d, const QString &tipoDocumento)
{
    // Only the document type varies between units; the other values are fixed so the golden files
    // stay stable.
    d->Set_AnoExercicio(2022);
    d->Set_TipoDocumento(tipoDocumento);
    d->Set_Entidade(3);
    d->Set_Municipio(u"6291"_s);
    d->Set_DataCriacaoXML(u"2022-05-02"_s);
}

template <class R>
void fillExistenciaRecursos(const Ref<R> &r)
{
    r->Set_ExistenciaRecursosValor(u"150000.00"_s);
    r->Set_ExistenciaRecursosDt(u"2022-01-20"_s);
    r->Set_Tesouro(u"S"_s);
    // Getters and setters alternate here because a child is created when first touched. Moving the
    // convention blocks after the plain values would change the order of the elements in the
    // document.
    auto estadual = r->Get_TransferenciasConveniosEstaduais()->Add();
    auto numeroEstadual = estadual->Get_ConvenioEstadualNum();
    numeroEstadual->Set_Numero(u"12/2021"_s);
    numeroEstadual->Set_Ano(2021);
    estadual->Set_RepasseConvenioEstadualValor(u"50000.00"_s);
    estadual->Set_ContrapartidaConvenioEstadualValor(u"5000.00"_s);
    r->Set_RecursosPropriosFundosEspeciais(u"N"_s);
    r->Set_RecursosPropriosAdministracaoIndireta(u"N"_s);
    auto federal = r->Get_ConvenioFederal()->Add();
    auto numeroFederal = federal->Get_ConvenioFederalNum();
    numeroFederal->Set_Numero(u"845123"_s);
    // The year is set to zero rather than left out, so the element is touched here as it is for
    // the state convention.
    numeroFederal->Set_Ano(0);
    federal->Set_RepasseConvenioFederalValor(u"40000.00"_s);
    federal->Set_ContrapartidaConvenioFederalValor(u"4000.00"_s);
    r->Set_OutrasFontesDescricao(u"Doação"_s);
    auto credito = r->Get_OperacoesCredito()->Add();
    credito->Set_AgenteFinanceiro(u"Desenvolve SP"_s);
    credito->Set_ContratoFinanciamentoNum(u"77"_s);
    credito->Set_ContratoFinanciamentoAno(2020);
    credito->Set_RepasseContratoFinanciamentoValor(u"30000.00"_s);
    r->Set_EmendasParlamentaresIndividuais(u"N"_s);
}

// The answers on computer equipment, from its purpose to its certification.
template <class T>
void fillEquipamentoTI(const Ref<T> &ti)
{
    ti->Set_FinalidadeEquipamento(u"S"_s);
    // The accessor's spelling is that of the classes, and the template compiles only against that
    // name.
    ti->Set_CompatibilidadeCompuitadoresSistemas(u"S"_s);
    ti->Set_PedidoSubstituicaoEquipamentoAntigos(u"N"_s);
    ti->Set_PedidoNomesMarcas(u"N"_s);
    ti->Set_DescricaoTecnica(u"S"_s);
    ti->Set_SoftwareProprietario(u"N"_s);
    ti->Set_ManuaisEmPortugues(u"S"_s);
    ti->Set_CertificadoANATEL(u"S"_s);
}

// The three answers here are all yes and those of fillArtigo17 all no, so a document using both
// shows either value.
template <class A16>
void fillArtigo16(const Ref<A16> &a16)
{
    a16->Set_Artigo16(u"S"_s);
    a16->Set_EstimativaTrienal(u"S"_s);
    a16->Set_AdequacaoPlano(u"S"_s);
}

template <class A17>
void fillArtigo17(const Ref<A17> &a17)
{
    a17->Set_Artigo17(u"N"_s);
    a17->Set_MetasResultado(u"N"_s);
    a17->Set_MedidasCompensacao(u"N"_s);
    a17->Set_PrevisaoPpaLdo(u"N"_s);
}

template <class A>
void fillAutorizacao(const Ref<A> &a)
{
    a->Set_ExisteAutorizacaoSecretEstadualDL4116596(u"N"_s);
    a->Set_ExisteAutorizacaoResolucao7_2014(u"S"_s);
}

// For classifications that carry a code of their own. The "other" kind, type 9 in
// fillLoteComItens, describes itself in a child element and does not come through here.
template <class C>
void fillClassificacao(const Ref<C> &c, int tipo, const QString &codigo)
{
    c->Set_TipoClassificacaoEconomica(tipo);
    c->Set_CodigoClassificacaoEconomica(codigo);
}

template <class Q>
void fillOrcamento(const Ref<Q> &q, int documento)
{
    // Only one of the three identity elements is touched, so only that one appears: 0 gives a CPF,
    // 1 a CNPJ, and any other number a foreign document. The three lot fillers use 1, 2 and 0 in
    // turn, which covers each branch.
    if (documento == 0)
        q->Set_CPF(u"12345678909"_s);
    else if (documento == 1)
        q->Set_CNPJ(u"11222333000181"_s);
    else
        q->Set_OutroDoc(u"P-778899"_s);
    q->Set_ValorUnitario(u"12.50"_s);
    q->Set_Quantidade(u"100.00"_s);
    q->Set_UnidadeMedida(u"UN"_s);
    q->Set_DtOrcamento(u"2022-01-05"_s);
}

// A purchase lot made of two items: the first quoted, classified "other"; the second without quotation.
template <class L>
void fillLoteComItens(const Ref<L> &lote)
{
    lote->Set_NumeroLote(1);
    lote->Set_DescricaoLote(u"Material de escritório"_s);
    lote->Set_Quantidade(u"1.00"_s);
    lote->Set_UnidadeMedida(u"LOTE"_s);
    lote->Set_TipoExecucao(u"2"_s);
    fillClassificacao(lote->Get_ClassificacaoEconomica(), 1, u"339030"_s);
    // The answer that the lot has no quotation of its own; the quotation sits on the first item
    // instead.
    lote->Set_OrcamentoLoteNao(u"S"_s);
    auto item = lote->Get_LoteCompostoItensSim()->Add();
    item->Set_Produto(u"Papel A4"_s);
    item->Set_Quantidade(u"100.00"_s);
    item->Set_UnidadeMedida(u"RESMA"_s);
    auto classificacao = item->Get_ClassificacaoEconomica();
    // Type 9 sets no code here. The code and its description go into the child element fetched
    // next.
    classificacao->Set_TipoClassificacaoEconomica(9);
    auto outros = classificacao->Get_ClassificacaoEconomicaOutros();
    outros->Set_CodigoClassificacaoEconomicaOutros(u"99"_s);
    outros->Set_DescricaoClassificacaoEconomicaOutros(u"Outros materiais"_s);
    fillOrcamento(item->Get_OrcamentoItemSim()->Add(), 1);
    // A second Add on the same collection puts this item after the first. It answers that it has
    // no quotation, so both forms of an item stand in one lot.
    auto semOrcamento = lote->Get_LoteCompostoItensSim()->Add();
    semOrcamento->Set_Produto(u"Caneta"_s);
    semOrcamento->Set_Quantidade(u"50.00"_s);
    semOrcamento->Set_UnidadeMedida(u"CX"_s);
    fillClassificacao(semOrcamento->Get_ClassificacaoEconomica(), 1, u"339030"_s);
    semOrcamento->Set_OrcamentoItemNao(u"S"_s);
}

// A purchase lot with its own quotation and no items.
template <class L>
void fillLoteSemItens(const Ref<L> &lote)
{
    // Numbered 2 so that it can follow the lot of fillLoteComItens in one document. It is the
    // reverse of that lot: quoted as a whole, with the answer that it has no items.
    lote->Set_NumeroLote(2);
    lote->Set_DescricaoLote(u"Serviço de limpeza"_s);
    lote->Set_Quantidade(u"12.00"_s);
    lote->Set_UnidadeMedida(u"MES"_s);
    lote->Set_TipoExecucao(u"1"_s);
    fillClassificacao(lote->Get_ClassificacaoEconomica(), 1, u"339039"_s);
    fillOrcamento(lote->Get_OrcamentoLoteSim()->Add(), 2);
    lote->Set_LoteCompostoItensNao(u"S"_s);
}

template <class L>
void fillLoteObra(const Ref<L> &lote)
{
    lote->Set_NumeroLote(1);
    lote->Set_DescricaoLote(u"Reforma da escola"_s);
    // An integer here, while the purchase lots take this value as text; one reason why works lots
    // need a filler of their own.
    lote->Set_TipoExecucao(2);
    fillClassificacao(lote->Get_ClassificacaoEconomica(), 1, u"449051"_s);
    auto tipo = lote->Get_TipoObraServicoEng();
    // These collections hold bare numbers, so Add takes the value itself. Outros is given two, 3
    // and 7, to show the element repeated.
    tipo->Get_ConsertoInstalacaoManutencaoEm()->Add(4);
    tipo->Get_ConstrucaoReformaAmpliacaoDe()->Add(1);
    tipo->Get_Outros()->Add(3);
    tipo->Get_Outros()->Add(7);
    auto local = lote->Get_LocalizacaoObra()->Add();
    local->Set_LocalObraServico(u"Rua das Flores, 100"_s);
    local->Set_Latitude(u"-22.9064"_s);
    local->Set_Longitude(u"-47.0616"_s);
    fillOrcamento(lote->Get_OrcamentoLoteSim()->Add(), 0);
    // Written as N beside a real quotation. fillLoteSemItens leaves this element out in the same
    // situation, so the two fillers cover it both present and absent.
    lote->Set_OrcamentoLoteNao(u"N"_s);
}

template <class A>
void fillAmostra(const Ref<A> &a)
{
    a->Set_AmostrasItem(u"7.3"_s);
}

template <class V>
void fillVistaTecnica(const Ref<V> &v)
{
    v->Set_VTecQtidadeEmpresas(4);
    v->Set_VTecItemEdital(u"8.1"_s);
    v->Set_VTecPrazoEmDias(10);
    v->Set_VTecExigeCurriculoProfissional(u"N"_s);
    v->Set_VTecExigeCREA_SP(u"S"_s);
}

// Vehicle and date come from the caller, so that several publications in one document can be told
// apart.
template <class P>
void fillPublicacao(const Ref<P> &p, int veiculo, const QString &data)
{
    p->Set_VeiculoPublicacao(veiculo);
    p->Set_PublicacaoData(data);
    p->Set_PublicacaoDescr(u"Diário Oficial do Estado"_s);
    p->Set_PublicacaoOficial(u"S"_s);
}

template <class L>
void fillLicitanteLote(const Ref<L> &l, int numero, int resultado)
{
    l->Set_LicitanteNumLote(numero);
    l->Set_ResultadoHabilitacao(resultado);
    // A reason is written only when the result is not 1. The company bidder's lot 1, with result
    // 1, has none, while its lot 2, with result 2, carries one.
    if (resultado != 1)
        l->Set_MotivoDesab_Desclass(u"Documentação incompleta"_s);
    l->Set_ValorProposta(u"980.00"_s);
    l->Set_CompativelMercadoValor(u"S"_s);
    l->Set_CompativelMercadoFonte(u"Painel de preços"_s);
}

// A company bidder with three partners (a person, a company, a person) and two lots.
template <class B>
void fillLicitanteCNPJ(const Ref<B> &b)
{
    b->Set_CNPJ(u"11222333000181"_s);
    b->Set_RazaoSocial(u"Papelaria Central Ltda"_s);
    // The same parent is fetched three times and keeps its two collections, one of persons and one
    // of companies. The calls alternate between them, so keep their order: grouping them would
    // feed the document differently from what its golden file was made with.
    b->Get_LicitanteSocio()->Get_CPF()->Add(u"12345678909"_s);
    b->Get_LicitanteSocio()->Get_CNPJ()->Add(u"44555666000100"_s);
    b->Get_LicitanteSocio()->Get_CPF()->Add(u"98765432100"_s);
    // The same CPF as the first partner: the administrator is one of the partners.
    b->Set_LicitanteAdministrador(u"12345678909"_s);
    b->Set_LicitanteDeclaracaoMicroEmpresaPequenoPorte(u"S"_s);
    fillLicitanteLote(b->Get_LicitanteLoteItens()->Add(), 1, 1);
    fillLicitanteLote(b->Get_LicitanteLoteItens()->Add(), 2, 2);
}

// A person has a name instead of a company name, and neither partners nor administrator. The
// accented letters of that name also put the document's ISO-8859-1 encoding to the test.
template <class B>
void fillLicitanteCPF(const Ref<B> &b)
{
    b->Set_CPF(u"11144477735"_s);
    b->Set_Nome(u"José da Conceição"_s);
    b->Set_LicitanteDeclaracaoMicroEmpresaPequenoPorte(u"N"_s);
    fillLicitanteLote(b->Get_LicitanteLoteItens()->Add(), 1, 2);
}

// The foreign bidder, its partner and its administrator are identified by OutroDoc texts, with no
// CPF or CNPJ touched. Its single lot is number 2 with result 1, so no reason is written.
template <class B>
void fillLicitanteEstrangeiro(const Ref<B> &b)
{
    b->Set_OutroDoc(u"AR-30712345671"_s);
    b->Set_RazaoSocial(u"Papeles del Sur SA"_s);
    b->Get_LicitanteSocio()->Get_OutroDoc()->Add(u"DNI-20123456"_s);
    b->Set_LicitanteAdministrador(u"DNI-20123456"_s);
    b->Set_LicitanteDeclaracaoMicroEmpresaPequenoPorte(u"N"_s);
    fillLicitanteLote(b->Get_LicitanteLoteItens()->Add(), 2, 1);
}

} // namespace licitacaotest

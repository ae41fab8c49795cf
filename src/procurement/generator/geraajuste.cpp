/*
 * Builds the contract file record by record, in one of two shapes chosen by the kind: written
 * contracts, or commitments that stand for one. The root is made first; each record then adds an
 * entry to it and fills that entry from nested queries, reporting gaps to the user as it goes.
 * Marks and stored copies are queued in the same pass, once a lot has been calculated. A and A2
 * are shared working datasets with swapped roles: the contract path loops on A and opens details
 * on A2, the commitment path loops on A2 and opens details on A.
 */
#include "procurement/generator/geraajuste.h"

#include "shell/tdm.h"

#include "xmlbinding/treska4_ajuste_2021_a.h"

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace AJ = TRESKA4_AJUSTE_2021_A;

const QString GeradorAjuste::TipoContrato = u"CONTRATO"_s;
const QString GeradorAjuste::TipoEmpenho = u"EMPENHO"_s;

namespace {

// S1 to S6 are the solutions passed to mensagem beside a complaint: S1 to S3 send the user to the
// contract, S4 to S6 to the commitment.
const QString S1 = u"Solução: Entre nos Módulos Contas ou Compras altere o contrato e informe"_s;
const QString S2 = u"Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique na aba TCE e informe"_s;
const QString S3 = u"Solução: Entre nos Módulos Contas ou Compras altere o contrato, clique no Botão \"Termo de "
                   "Ciência\" e informe"_s;
const QString S4 = u"Solução: Entre no módulo Contas e altere o Empenho e informe os Itens!"_s;
const QString S5 = u"Solução: Entre no módulo Contas e altere o Empenho e informe os Itens corretamente!"_s;
const QString S6 = u"Entre no módulo Contas e altere o Empenho, clique na aba Treska e em seguida clique no botão "
                   "\"Termo de Ciência\"!"_s;

} // namespace

// The wrappers defined here keep the XML binding types out of the header, which only declares
// their names.
struct GeradorAjuste::Raiz
{
    xmlbind::Ref<AJ::TXMLAjuste> no;
};

struct GeradorAjuste::Item
{
    xmlbind::Ref<AJ::TXMLArrayAjuste_t> no;
};

// `codigo` is the key of the contract row, copied out so that the detail queries can bind it.
struct GeradorAjuste::Contrato
{
    xmlbind::Ref<AJ::TXMLContrato_t> no;
    QString codigo;
};

// The generator lives for this one call; the datasets, the queue and the output belong to the
// caller and are held by reference, so they must outlast it.
void GeraAjuste(const ArgumentosGerador &argumentos, const QString &tipo, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &Qraux3)
{
    GeradorAjuste(argumentos, tipo, saida, CdsGrava, QrGeral, QrAux, QRAUX2, Qraux3).executa();
}

// Only TipoContrato is tested, here as in preencheRegistro, so any other kind is titled and filled
// as commitments. Kind CONTRATO gives the name TRESKA4_0_AJUSTE_CONTRATO.XML, still without a lot.
DefinicaoGerador GeradorAjuste::Definicao(const QString &tipo)
{
    return GeradorContrato::Definicao(u"TRESKA4_0_AJUSTE_"_s + tipo + u".XML"_s, u"ns3:Ajuste"_s,
        u"AJUSTE"_s, tipo == TipoContrato ? u"Ajuste - Contratos"_s : u"Ajuste - Empenho"_s);
}

// Qraux3 does not go to the base with the other three datasets: it is kept apart as A3 for
// calculating lots.
GeradorAjuste::GeradorAjuste(const ArgumentosGerador &argumentos, const QString &tipo, SaidaGeracao &saida,
    FilaEnvio &fila, ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &Qraux3)
    : GeradorContrato(Definicao(tipo), argumentos, saida, fila, {QrGeral, QrAux, QRAUX2})
    , m_tipo(tipo)
    , A3(Qraux3)
    , m_raiz(std::make_unique<Raiz>())
{ }

// Must stay in this file, below Raiz: the unique_ptr needs the complete type to delete it.
GeradorAjuste::~GeradorAjuste() = default;

// Has to run before preencheRegistro, which reaches the array through this root.
void GeradorAjuste::criaDocumento()
{
    m_raiz->no = montaDocumento<AJ::TXMLAjuste>();
}

void GeradorAjuste::preencheRegistro()
{
    Item item{m_raiz->no->Get_ArrayAjuste()->Add()};
    if (m_tipo == TipoContrato)
        registroContrato(item);
    else
        registroEmpenho(item);
    saida.AtualizaProgresso(0, 0, true);
}

// Writes whose tender it is and its code at the court. Only "S" in LIC_OUTRO_ORGAO takes the path
// of another body, with its origin and the code from CODTCE_OUTRO_ORGAO; anything else counts as
// the own body's tender and uses CODTCE.
void GeradorAjuste::licitacao(const Item &item)
{
    const QString proclic = f(u"PROCLIC"_s).asString();
    // A missing code is written as 0 and reported; marcaGerado() is reached only when there is a
    // code.
    const auto codigo = [&](const db::Field &campo) {
        if (!vazio(campo)) {
            item.no->Set_CodigoLicitacao(Inteiro64(campo));
            marcaGerado();
            return;
        }
        item.no->Set_CodigoLicitacao(0);
        mensagem((m_tipo == TipoContrato ? u"Licitação"_s : u"Empenho"_s)
            + u": Número de \"Licitação do Tribunal\" não pode ser vazio para o Processo Licitatório: "_s + proclic);
    };
    if (aparado(f(u"LIC_OUTRO_ORGAO"_s)) != u"S"_s) {
        item.no->Set_LicitacaoProprioOrgaoSim(u"S"_s);
        codigo(f(u"CODTCE"_s));
        return;
    }
    if (digitos(f(u"MUNI"_s)).isEmpty())
        mensagem(u"Licitação: \"Municipio de Origem\" não informado quando o Processo Licitatório pertence a outro "
                 "Orgão. >> Processo: "_s
            + proclic);
    if (digitos(f(u"CODTRESKA_CARONA"_s)).isEmpty())
        mensagem(u"Licitação: \"Orgão de Origem\" não informado quando o Processo Licitatório pertence a outro "
                 "Orgão. >> Processo: "_s
            + proclic);
    auto outro = item.no->Get_LicitacaoProprioOrgaoNao();
    // The municipality is written even when it has no digits, the entity only when its field has a
    // value; both gaps were reported above.
    outro->Set_Municipio(digitos(f(u"MUNI"_s)));
    if (!vazio(f(u"CODTRESKA_CARONA"_s)))
        outro->Set_Entidade(Inteiro32(f(u"CODTRESKA_CARONA"_s)));
    codigo(f(u"CODTCE_OUTRO_ORGAO"_s));
}

// The contract's key is appended to the text, so `texto` must end ready for it, and A must still
// stand on the contract's row.
void GeradorAjuste::msgContrato(const QString &texto, const QString &solucao)
{
    mensagem(u"Contrato: "_s + texto + A.field(u"CONTRATO"_s).asString(), solucao);
}

// The contracts come first because their commitments calculate the lot that the mark of the record
// relies on. The record is marked and its copy kept once, however many contracts it has.
void GeradorAjuste::registroContrato(const Item &item)
{
    licitacao(item);
    AbreConsultaLic(A, ConsultaContratos(f(u"CODAJUSTE"_s).asString()));
    for (A.first(); !A.eof(); A.next())
        contrato({item.no->Get_Contrato()->Add(), A.field(u"CONTRATO"_s).asString()});
    A.close();
    enfileiraAjuste(f(u"CODAJUSTE"_s).asString());
    guardaCopia(f(u"CODAJUSTE"_s).asString());
}

// A stays on the contract's row from start to end, while A2 is reopened for one detail after
// another. Code called from here must not move or reopen A, or the later fields would come from
// another row.
void GeradorAjuste::contrato(const Contrato &c)
{
    const auto campo = [&](const QString &nome) { return A.field(nome); };
    c.no->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));

    AbreConsultaLic(A2, ConsultaItensContrato(c.codigo));
    // A contract without items still gets one lot entry, the number 0, besides the message.
    if (A2.isEmpty()) {
        c.no->Get_NumeroLotes()->Add(0);
        msgContrato(u"Não foi informando nenhum item para o Contrato. - Contrato: "_s, S1);
    }
    for (A2.first(); !A2.eof(); A2.next())
        c.no->Get_NumeroLotes()->Add(Inteiro32(A2.field(u"ITEM"_s)));
    A2.close();

    c.no->Set_NumContrato(campo(u"NUMCONTRATO"_s).asString());
    c.no->Set_AnoContrato(Inteiro32(campo(u"ANOCONTRATO"_s)));
    c.no->Set_ValorContrato(valor(campo(u"VALORCONTRATO"_s)));
    if (!vazio(campo(u"OBJETOCONTRATO"_s))) {
        // The typographic apostrophe U+2019 becomes a blank, then the text is cut to 1000
        // characters: one of 1200 loses its last 200.
        c.no->Set_ObjetoContrato(
            TextoLimpo(campo(u"OBJETOCONTRATO"_s).asString()).replace(QChar(0x2019), u' ').left(1000));
    } else {
        c.no->Set_ObjetoContrato(QString());
        msgContrato(u"\"Objeto\" do Contrato não informado. - Contrato: "_s, S1);
    }
    quantidade(c);

    // The type is compared as text, and exactly one document element is written for a known type;
    // another value writes none.
    const QString tipodoc = aparado(campo(u"TIPODOC"_s));
    const QString documento = digitos(campo(u"DOCUMENTOCONTRATADO"_s));
    if (tipodoc == u"CNPJ"_s)
        c.no->Set_CNPJ(documento);
    else if (tipodoc == u"CPF"_s)
        c.no->Set_CPF(documento);
    else if (tipodoc == u"OUTRODOC"_s)
        c.no->Set_OutroDoc(documento);
    c.no->Set_NomeRazaoSocial(campo(u"NOMECONTRATADO"_s).asString());
    if (!vazio(campo(u"CLAUSULASFINANCEIRA"_s)))
        c.no->Set_ClausulasFinanceira(TextoLimpo(campo(u"CLAUSULASFINANCEIRA"_s).asString()));

    auto classificacao = c.no->Get_ClassificacaoEconomica();
    classificacao->Set_TipoClassificacaoEconomica(2);
    const QString elemento = digitos(campo(u"ELEMENTOECONOMICO"_s));
    classificacao->Set_CodigoClassificacaoEconomica(elemento);
    if (elemento.isEmpty())
        msgContrato(u"\"Elemento Econômico\" do Contrato não informado. - Contrato: "_s, S2);

    empenhosContrato(c);

    if (aparado(campo(u"EXIGARANTIA"_s)) != u"S"_s) {
        c.no->Set_ExigenciaGarantiaNao(u"N"_s);
    } else {
        // With a guarantee, its three elements are written in any case, empty where the field is.
        // Each gap has its own message, so the user learns of all three in one run.
        auto g = c.no->Get_ExigenciaGarantiaSim();
        const bool semValor = vazio(campo(u"VALORGARANTIA"_s));
        g->Set_ValorGarantia(semValor ? QString() : valor(campo(u"VALORGARANTIA"_s)));
        if (semValor)
            msgContrato(u"\"Valor da Garantia\" não informado. - Contrato: "_s, S2);
        const bool semPercentual = vazio(campo(u"VALORGARANTIAPERC"_s));
        g->Set_ValorGarantiaPercentualContrato(semPercentual ? QString() : valor(campo(u"VALORGARANTIAPERC"_s)));
        if (semPercentual)
            msgContrato(
                u"\"Percentual Valor da Garantia com relação ao Contrato\" não informado. - Contrato: "_s, S2);
        const bool semClausula = vazio(campo(u"CLAUSULASGARANTIA"_s));
        g->Set_ClausulasGarantia(semClausula ? QString() : TextoLimpo(campo(u"CLAUSULASGARANTIA"_s).asString()));
        if (semClausula)
            msgContrato(u"\"Clausula de Garantia\" do Contrato não informado. - Contrato: "_s, S2);
    }

    // Three outcomes: "N" when no penalties are required, the cleaned text when there is one, and
    // an empty element with a message when they are required but not described.
    if (aparado(campo(u"EXICLAUPENAL"_s)) != u"S"_s) {
        c.no->Set_ClausulasPenaisNao(u"N"_s);
    } else if (!vazio(campo(u"CLAUSULASPENAIS"_s))) {
        c.no->Set_ClausulasPenaisSim(TextoLimpo(campo(u"CLAUSULASPENAIS"_s).asString()));
    } else {
        c.no->Set_ClausulasPenaisSim(QString());
        msgContrato(u"\"Clausulas Penais\" do Contrato não informado. - Contrato: "_s, S2);
    }

    // The manager's CPF decides the branch: without it "N" is written and a missing post is not
    // reported.
    if (!vazio(campo(u"GESTORCPF"_s))) {
        auto gestor = c.no->Get_GestorDoContratoSim();
        gestor->Set_GestorCPF(digitos(campo(u"GESTORCPF"_s)));
        if (vazio(campo(u"GESTORCARGO"_s)))
            msgContrato(u"\"Cargo do Gestor\" do Contrato não informado. - Contrato: "_s, S1);
        gestor->Set_GestorCargo(campo(u"GESTORCARGO"_s).asString());
    } else {
        c.no->Set_GestorDoContratoNao(u"N"_s);
    }

    auto vigencia = c.no->Get_VigenciaPorData();
    vigencia->Set_InicioVigenciaDt(DataOuZero(campo(u"INICIOVIGENCIADT"_s)));
    vigencia->Set_FimVigenciaDt(DataOuZero(campo(u"FIMVIGENCIADT"_s)));
    c.no->Set_AssinaturaDt(DataOuZero(campo(u"ASSINATURADT"_s)));

    // A contract without publications is written as "N" and raises no message, unlike missing
    // signers below.
    AbreConsultaLic(A2, ConsultaPublicacoes(c.codigo));
    if (A2.isEmpty())
        c.no->Set_PublicacaoExtratoContratoNao(u"N"_s);
    else
        publicacoes(c.no->Get_PublicacaoExtratoContrato(), A2);
    A2.close();

    // The letter serves twice: it is bound in the query and it picks the target node, E for the
    // contracting side and F for the contracted one.
    const struct
    {
        const char *tipo;
        QString texto;
    } lados[] = {
        {"E", u"Não foi informado os dados dos Assinantes do Contrato por parte do Contratante. - Contrato: "_s},
        {"F", u"Não foi informado os dados dos Assinantes do Contrato por parte do Contratado. - Contrato: "_s},
    };
    for (const auto &lado : lados) {
        AbreConsultaLic(A2, ConsultaAssinantesContrato(c.codigo, QString::fromLatin1(lado.tipo)));
        if (A2.isEmpty())
            msgContrato(lado.texto, S3);
        else
            termosCiencia(*lado.tipo == 'E' ? c.no->Get_TermoCienciaContratantes() : c.no->Get_TermoCienciaContratados(),
                A2, u"EMAILPROFISSIONAL"_s, u"EMAILPESSOAL"_s, true);
        A2.close();
    }
}

// Goods items count as "ITEM", service items as "SERVICO"; a contract without items is one contract.
void GeradorAjuste::quantidade(const Contrato &c)
{
    // Adds both counts and joins their names: 3 goods and 2 services give 5 and "ITEM/SERVICO", 2
    // services alone give 2 and "SERVICO", and none at all gives 1 and "CONTRATO".
    double quantidade = 0;
    QString unidade;
    AbreConsultaLic(A2, ConsultaQuantidade(c.codigo, false));
    if (!A2.isEmpty()) {
        const int total = A2.field(u"TOT"_s).asInt();
        quantidade = total;
        if (total > 0)
            unidade = u"ITEM"_s;
    }
    AbreConsultaLic(A2, ConsultaQuantidade(c.codigo, true));
    if (!A2.isEmpty()) {
        const int total = A2.field(u"TOT"_s).asInt();
        quantidade += total;
        if (total > 0)
            unidade = unidade.trimmed().isEmpty() ? u"SERVICO"_s : unidade + u"/SERVICO"_s;
    }
    A2.close();
    if (unidade.trimmed().isEmpty())
        unidade = u"CONTRATO"_s;
    // Replaces a zero total after the unit is settled, so that the 1 goes with "CONTRATO".
    if (quantidade == 0)
        quantidade = 1;
    c.no->Set_Quantidade(valor(quantidade));
    c.no->Set_UnidadeMedida(unidade);
}

void GeradorAjuste::empenhosContrato(const Contrato &c)
{
    AbreConsultaLic(A2, ConsultaEmpenhosContrato(c.codigo));
    if (A2.isEmpty())
        mensagem(u"Contrato: Não foi informado nenhum Empenho para o Contrato "_s + c.codigo);
    for (A2.first(); !A2.eof(); A2.next()) {
        notaEmpenho(c.no->Get_NotaEmpenho()->Add(), A2, u"NEMPG"_s, u"NOTAEMPENHODT"_s, u"VALOR"_s);
        // The lot is calculated before the mark is queued, and on A3, because A and A2 both stand
        // on rows that are still being read.
        calculaLote(A3);
        const QString pkemp = A2.field(u"PKEMP"_s).asString();
        marca(u"DESPES"_s, {pkemp});
    }
    A2.close();
}

// Used by both kinds. The test keeps a lot that the commitments have already calculated.
void GeradorAjuste::enfileiraAjuste(const QString &codajuste)
{
    // A record whose contracts have no commitment is refused anyway; its lot is still the kind's next.
    if (lote() == 0)
        calculaLote(A3);
    marca(u"AJUSTE_TRESKA"_s, {codajuste});
}

// Writes one entry per commitment of the record. A2 holds the commitments during the whole loop,
// so the details go through A, which is closed after each use.
void GeradorAjuste::registroEmpenho(const Item &item)
{
    AbreConsultaLic(A2, ConsultaEmpenhosAjuste(f(u"CODAJUSTE"_s).asString(), m_args.empresa));
    licitacao(item);
    for (A2.first(); !A2.eof(); A2.next()) {
        const auto campo = [&](const QString &nome) { return A2.field(nome); };
        const QString pkemp = campo(u"PKEMP"_s).asString();
        const QString numero = campo(u"NUMNOTAEMPENHO"_s).asString();
        auto n = item.no->Get_NotaEmpenhoDocSimilar()->Add();
        n->Set_CodigoAjuste(Inteiro64(campo(u"NUMAJUSTE"_s)));

        const QString tipolic = aparado(campo(u"TIPOLIC"_s));
        // GLOBAL counts as the single lot 1, while ITEM and LOTE list the numbers their own query
        // returns, both read from a column named ITEM. Any other type adds no lot.
        if (tipolic == u"GLOBAL"_s) {
            n->Get_NumeroDosLotes()->Add(1);
        } else if (tipolic == u"ITEM"_s || tipolic == u"LOTE"_s) {
            // Hides the parameter of the same name until this block ends.
            const bool item = tipolic == u"ITEM"_s;
            AbreConsultaLic(A, item ? ConsultaItensEmpenho(pkemp) : ConsultaLotesEmpenho(pkemp));
            if (A.isEmpty()) {
                if (item)
                    mensagem(u"Empenho: Não foi informado Itens para o Empenho, entretato, caso tenha informado não "
                             "pertencem ao Processo Licitatório!. Emp. "_s
                            + numero,
                        S5);
                else
                    mensagem(u"Empenho: Não foi informado Itens para o Empenho!. Emp. "_s + numero, S4);
            }
            for (A.first(); !A.eof(); A.next())
                n->Get_NumeroDosLotes()->Add(Inteiro32(A.field(u"ITEM"_s)));
            A.close();
        }

        // The supplier's type is a number here, not a text as in the contract rows, and whatever
        // is neither 1 nor 2 goes to OutroDoc.
        const qint32 tipodoc = Inteiro32(campo(u"TIPODOCFORNECEDOR"_s));
        const QString documento = campo(u"DOCFORNECEDOR"_s).asString();
        if (tipodoc == 1)
            n->Set_CNPJ(documento);
        else if (tipodoc == 2)
            n->Set_CPF(documento);
        else
            n->Set_OutroDoc(documento);
        n->Set_NomeRazaoSocial(campo(u"NOMEFORNECEDOR"_s).asString());
        notaEmpenho(n->Get_NotaEmpenho(), A2, u"NUMNOTAEMPENHO"_s, u"NOTAEMPENHODT"_s, u"NOTAEMPENHOVALOR"_s);

        // Same letters as in the contract path, but a missing side is reported with the
        // commitment's number, as no contract row is open for msgContrato to read.
        for (const char *lado : {"E", "F"}) {
            AbreConsultaLic(A, ConsultaAssinantesEmpenho(pkemp, QString::fromLatin1(lado)));
            if (A.isEmpty())
                mensagem((*lado == 'E' ? u"Empenho: Assinantes do Termo de Ciência do Contratante não Informado!. Emp. "_s
                                       : u"Empenho: Assinantes do Termo de Ciência do Contratado não Informado!. Emp. "_s)
                        + numero,
                    S6);
            else
                termosCiencia(*lado == 'E' ? n->Get_TermoCienciaContratantes() : n->Get_TermoCienciaContratados(), A,
                    u"EMAILPROFISSIONAL"_s, u"EMAILPESSOAL"_s, true, 1);
            A.close();
        }

        // Comes before both marks, so enfileiraAjuste normally finds a lot and does not calculate
        // it again. The record's key is taken from the commitment's row, hence before A2 moves on.
        calculaLote(A3);
        marca(u"DESPES"_s, {pkemp});
        enfileiraAjuste(campo(u"CODAJUSTE"_s).asString());
        guardaCopia(campo(u"CODAJUSTE"_s).asString());
    }
    A2.close();
}

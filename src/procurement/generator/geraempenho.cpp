/*
 * Writes the commitments picked by one query into a single XML document. GeraEmpenho builds a
 * GeradorEmpenho and runs executa(), which comes from GeradorContrato; the overrides here supply
 * the document, the fields of a record, the key to mark and the key to copy. The document made by
 * criaDocumento is held in m_raiz and preencheRegistro adds to it, so it has to exist before the
 * first record.
 */
#include "procurement/generator/geraempenho.h"

#include "shell/tdm.h"

#include "xmlbinding/treska4_empenho_2021_a.h"

using namespace Qt::StringLiterals;
namespace EMP = TRESKA4_EMPENHO_2021_A;

// Completed only here, so the header needs no include of the binding's types.
struct GeradorEmpenho::Raiz
{
    xmlbind::Ref<EMP::TXMLEmpenho> no;
};

void GeraEmpenho(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2)
{
    GeradorEmpenho(argumentos, saida, CdsGrava, QrGeral, QRAUX2).executa();
}

DefinicaoGerador GeradorEmpenho::Definicao()
{
    return GeradorContrato::Definicao(
        u"TRESKA4_EMPENHO.XML"_s, u"ns3:Empenho"_s, u"EMPENHO"_s, u"Empenho"_s);
}

GeradorEmpenho::GeradorEmpenho(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2)
    // QrAux is not this generator's: the lot data set stands in its place and is never read as it.
    : GeradorContrato(Definicao(), argumentos, saida, fila, {QrGeral, QRAUX2, QRAUX2})
    , m_raiz(std::make_unique<Raiz>())
{ }

// Defaulted where Raiz is complete: unique_ptr cannot delete an incomplete type, so this cannot
// move to the header.
GeradorEmpenho::~GeradorEmpenho() = default;

// Commitments of contracts whose contract record and procurement were sent, not sent as a contract's
// instrument or with an amendment, and whose amendment, when they have one, was sent.
ConsultaLic GeradorEmpenho::ConsultaPrincipal(const QString &empresa)
{
    // The amount is VADEM less ANULA, in two decimals: 500.00 less 120.00 sends 380.00, and 500.00
    // less 500.00 leaves the row out. COALESCE on ENVIO_TIPO_TCE lets a null through, since NOT IN
    // on a null would drop the row.
    return {u"SELECT A.PKEMP, B.EMPRESA, A.NUMLIC, C.PROCLIC, C.CODTCE, F.CODAJUSTE, F.NUMAJUSTE, "
            "A.NEMPG AS NUMNOTAEMPENHO, A.DATAE AS NOTAEMPENHODT, COALESCE(A.FRG, B.FONGRUPO) FONGRUPO, "
            "CAST(A.VADEM-A.ANULA AS NUMERIC(14,2)) AS NOTAEMPENHOVALOR "
            "FROM DESPES A "
            "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
            "INNER JOIN CADLICITACAO C ON C.NLICITACAO = A.NUMLIC "
            "INNER JOIN DESFOR D ON D.CODIF = A.CODIF "
            "INNER JOIN CONTRATOS E ON E.CODIGO = A.CONTRATO "
            "INNER JOIN AJUSTE_TRESKA F ON F.CODAJUSTE = E.AJUSTE_TRESKA "
            "WHERE B.EXTRA = 'N' AND COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'S' AND A.VADEM > 0 "
            "AND A.AJUSTE_TRESKA IS NULL AND F.ENVIOU = 'S' AND C.ENVIOU_TCE = 'S' "
            "AND B.EMPRESA = F.EMPRESA AND B.EMPRESA = :EMPRESA AND A.ENVIOU_TCE = 'X' "
            "AND COALESCE(A.ENVIO_TIPO_TCE, 'X') NOT IN ('C', 'A') "
            "AND ((A.TERMO IS NULL OR SUBSTRING(A.TERMO FROM 1 FOR 1) = '') "
            "OR EXISTS (SELECT 1 FROM CONTRATOSADITAMENTO Z WHERE Z.CONTRATO = A.CONTRATO "
            "AND Z.TERMO = A.TERMO AND COALESCE(Z.ENVIOU_TCE, 'N') = 'S')) "
            "AND CAST(A.VADEM-A.ANULA AS NUMERIC(14,2)) > 0 "
            "ORDER BY A.NEMPG ASC"_s,
        {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

void GeradorEmpenho::criaDocumento()
{
    m_raiz->no = montaDocumento<EMP::TXMLEmpenho>();
}

void GeradorEmpenho::preencheRegistro()
{
    auto item = m_raiz->no->Get_ArrayNovoEmpenho()->Add();
    item->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));
    notaEmpenho(item->Get_Empenho(), Q, u"NUMNOTAEMPENHO"_s, u"NOTAEMPENHODT"_s, u"NOTAEMPENHOVALOR"_s);
}

void GeradorEmpenho::enfileiraEnvio()
{
    // The key is the PKEMP of DESPES, the same one adicionaCopia keeps, so mark and copy point to
    // one commitment.
    marca(u"DESPES"_s, {f(u"PKEMP"_s).asString()});
}

void GeradorEmpenho::adicionaCopia()
{
    guardaCopia(f(u"PKEMP"_s).asString());
}

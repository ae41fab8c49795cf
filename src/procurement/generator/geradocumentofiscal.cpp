/*
 * Builds the XML file of fiscal documents from the liquidations marked for sending. One statement
 * unites invoices and other documents, reached through a contract or through a commitment's own
 * record, and each row becomes one entry of the document array. After an entry is filled, its
 * liquidation keys are queued to be marked as sent and to identify the stored copy of the file.
 * Rows from both document sources must have the same columns, because the later steps read them by
 * name without knowing the source.
 */
#include "procurement/generator/geradocumentofiscal.h"
#include "procurement/generator/tiposarquivoenvio.h"

#include "shell/tdm.h"

#include "xmlbinding/treska4_documentofiscal_2021_a.h"

using namespace Qt::StringLiterals;
namespace DOC = TRESKA4_DOCUMENTOFISCAL_2021_A;

// Holds the typed root, empty until criaDocumento fills it; the header only declares it.
struct GeradorDocumentoFiscal::Raiz
{
    xmlbind::Ref<DOC::TXMLDocumentoFiscal> no;
};

void GeraDocumentoFiscal(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2)
{
    GeradorDocumentoFiscal(argumentos, saida, CdsGrava, QrGeral, QRAUX2).executa();
}

DefinicaoGerador GeradorDocumentoFiscal::Definicao()
{
    return GeradorContrato::Definicao(u"TRESKA4_DOCUMENTOFISCAL.XML"_s, u"ns1:DocumentoFiscal"_s,
        u"DOCUMENTO-FISCAL"_s, u"Documento Fiscal"_s);
}

GeradorDocumentoFiscal::GeradorDocumentoFiscal(const ArgumentosGerador &argumentos, SaidaGeracao &saida,
    FilaEnvio &fila, ClientDataSet &QrGeral, ClientDataSet &QRAUX2)
    // QrAux is not this generator's: the lot data set stands in its place and is never read as it.
    : GeradorContrato(Definicao(), argumentos, saida, fila, {QrGeral, QRAUX2, QRAUX2})
    , m_raiz(std::make_unique<Raiz>())
{ }

// Defined where Raiz is complete, as the unique_ptr needs to delete it.
GeradorDocumentoFiscal::~GeradorDocumentoFiscal() = default;

// Returns a piece of SQL, not a name: ConsultaPrincipal places it inside a CAST to VARCHAR(40).
QString NomeTipoDocumentoFiscal(const QString &coluna)
{
    return licsql::mapa(coluna,
        {{"1", "Recibo de Aluguel"}, {"2", "Fatura Telefônica"}, {"3", "Fatura de Energia Elétrica"},
            {"4", "Fatura de Água"}, {"99", "Outros"}},
        u"NULL"_s);
}

// `selecao` must join CADLICITACAO as C before inserting the condition, and DESPES as B before
// inserting the join.
QString SelecoesDocumentoFiscal(
    const std::function<QString(const QString &fonte, bool nota, const QString &ajuste, const QString &condicao)> &selecao)
{
    const QString porContrato = u"INNER JOIN CONTRATOS D ON D.CODIGO = B.CONTRATO "
                                "INNER JOIN AJUSTE_TRESKA E ON E.CODAJUSTE = D.AJUSTE_TRESKA "_s;
    // Both joins deliver the contract record under the alias E, so a selection can read it without
    // knowing the route. Their closing space separates them from the text that follows.
    const QString proprio = u"INNER JOIN AJUSTE_TRESKA E ON E.CODAJUSTE = B.AJUSTE_TRESKA "_s;
    // This condition and the next exclude each other: a null or 'S' goes by the contract, 'N' by
    // the commitment. That keeps UNION ALL from listing the same document by both routes.
    const QString comoContrato = u"COALESCE(C.GERA_CONTRATO_TCE, 'S') = 'S'"_s;
    const QString comoEmpenho = u"COALESCE(C.GERA_CONTRATO_TCE, 'S') <> 'S'"_s;
    return selecao(u"NOTA"_s, true, porContrato, comoContrato) + u" UNION ALL "_s
        + selecao(u"VIEWLIQ_DOCFISCAL"_s, false, porContrato, comoContrato) + u" UNION ALL "_s
        + selecao(u"NOTA"_s, true, proprio, comoEmpenho) + u" UNION ALL "_s
        + selecao(u"VIEWLIQ_DOCFISCAL"_s, false, proprio, comoEmpenho);
}

// Only the chosen entity's documents are taken. Within a contract the liquidation and the document
// number keep the order the same from one run to the next.
ConsultaLic GeradorDocumentoFiscal::ConsultaPrincipal(const QString &empresa)
{
    // UNION matches columns by position, so this list and the next must keep the same five columns
    // in the same order. The casts give them equal types and lengths.
    const QString nota = u"CAST(N.NOTA AS VARCHAR(20)) AS DOCUMENTO, CAST('Nota Fiscal' AS VARCHAR(40)) AS TIPODOC, "
                         "CAST('Nota Fiscal' AS VARCHAR(100)) AS DESCRICAO, CAST(N.DTLAN AS DATE) AS DTDOC, "
                         "CAST(N.VALOR AS NUMERIC(14,2)) AS VALORDOC"_s;
    const QString outro = u"CAST(N.NUMDOC AS VARCHAR(20)) AS DOCUMENTO, CAST("_s + NomeTipoDocumentoFiscal(u"N.TIPODOC"_s)
        + u" AS VARCHAR(40)) AS TIPODOC, CAST(N.DESCR AS VARCHAR(100)) AS DESCRICAO, CAST(N.DATADOC AS DATE) AS DTDOC, "
          "CAST(N.VALORDOC AS NUMERIC(14,2)) AS VALORDOC"_s;
    // Requires the procurement, commitment and contract record to have been sent, and the
    // liquidation's document mark to be 'X'. The measurement is a left join, so a liquidation
    // without one still appears, with a null number. :EMPRESA occurs in all four selections but is
    // bound once.
    const auto selecao = [&](const QString &fonte, bool ehNota, const QString &ajuste, const QString &condicao) {
        return u"SELECT A.PKEMP, E.CODAJUSTE, E.NUMAJUSTE, H.CODTCE AS CODLICITACAO, G.EMPRESA, B.NEMPG, A.NUMSUB, "
               "B.DATAE AS DTEMPENHO, F.NUMEROMEDICAO, "_s
            + (ehNota ? nota : outro)
            + u", CAST(A.VADEM AS NUMERIC(14,2)) AS VALORLIQ, N.UF_ORIGEM, N.ENVIOU_TCE, N.DTENVIO_TCE, "
              "A.ENVIOU_DOC_TCE, A.DTENVIO_DOC_TCE, A.ENVIOU_TCE AS ENVIOU_LIQ_TCE "
              "FROM "_s
            + fonte
            + u" N INNER JOIN VIEWLIQ A ON A.PKEMP = N.PKEMP AND A.NUMSUB = N.NUMSUB "
              "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
              "INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC "_s
            + ajuste
            + u"INNER JOIN DESDIS G ON G.FICHA = B.FICHA "
              "INNER JOIN CADLICITACAO H ON H.NLICITACAO = B.NUMLIC "
              "LEFT JOIN AJUSTE_TRESKA_EXECUCAO F ON F.CODAJUSTE = E.CODAJUSTE AND F.ID = A.AJUSTEEXEC "
              "WHERE B.ENVIOU_TCE = 'S' AND C.ENVIOU_TCE = 'S' AND G.EMPRESA = E.EMPRESA AND E.ENVIOU = 'S' "
              "AND A.ENVIOU_DOC_TCE = 'X' AND "_s
            + condicao + u" AND G.EMPRESA = :EMPRESA"_s;
    };
    // The numbers are column positions: NUMAJUSTE, PKEMP, NUMSUB, DOCUMENTO. A column inserted
    // before the tenth shifts them. DOCUMENTO is text, so '10' sorts before '9'.
    return {SelecoesDocumentoFiscal(selecao) + u" ORDER BY 3, 1, 7, 10"_s,
        {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

void GeradorDocumentoFiscal::criaDocumento()
{
    m_raiz->no = montaDocumento<DOC::TXMLDocumentoFiscal>();
}

// Each row adds its own entry with the contract code repeated: three documents of one contract
// give three entries.
void GeradorDocumentoFiscal::preencheRegistro()
{
    auto item = m_raiz->no->Get_ArrayDocumentoFiscal()->Add();
    item->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));
    auto d = item->Get_DocFiscal();
    d->Set_MedicaoNumero(Inteiro32(f(u"NUMEROMEDICAO"_s)));
    d->Set_NotaEmpenhoNumero(f(u"NEMPG"_s).asString());
    d->Set_NotaEmpenhoDataEmissao(DataOuZero(f(u"DTEMPENHO"_s)));
    d->Set_DocumentoFiscalNumero(f(u"DOCUMENTO"_s).asString());
    d->Set_DocumentoFiscalUF(f(u"UF_ORIGEM"_s).asString());
    d->Set_DocumentoFiscalValor(valorlic::valor(f(u"VALORDOC"_s)));
    d->Set_DocumentoFiscalDataEmissao(DataOuZero(f(u"DTDOC"_s)));
}

// Replaces the base version, which marks by NUMLIC alone. When the liquidation was already sent
// ('S'), VIEWLIQ still gets its other marks but not the lot.
void GeradorDocumentoFiscal::enfileiraEnvio()
{
    // Both keys are needed, in this order: marca pairs them with the table's key names by position
    // and throws when the counts differ.
    const QString pkemp = f(u"PKEMP"_s).asString();
    const QString numsub = f(u"NUMSUB"_s).asString();
    // The liquidation's lot column is the execution file's too: the file that sent the liquidation
    // first keeps its lot there (the execution file leaves it alone once the document was sent). Both
    // document tables are marked; the one the row did not come from has no such row.
    for (const MarcaDoTipo &m : tipo().marcas)
        marca(m.tabela, {pkemp, numsub}, m.tabela != u"VIEWLIQ"_s || valorlic::aparado(f(u"ENVIOU_LIQ_TCE"_s)) != u"S"_s);
}

// Identifies the stored copy by the same commitment and liquidation keys as the marks.
void GeradorDocumentoFiscal::adicionaCopia()
{
    guardaCopia(f(u"PKEMP"_s).asString(), f(u"NUMSUB"_s).asString());
}

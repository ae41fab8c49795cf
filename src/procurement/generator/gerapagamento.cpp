/*
 * Writes the XML of contract payments selected for sending. The run goes through executa() of the
 * base class, which works through the protected hooks below: criaDocumento sets up the root,
 * preencheRegistro adds one node from the current row of ConsultaPrincipal, and enfileiraEnvio and
 * adicionaCopia record that row's keys. The hooks share the root held in m_raiz and the position
 * of the main query, so a node, its mark and its copy describe the same payment only while that
 * position stays put.
 */
#include "procurement/generator/gerapagamento.h"

#include "procurement/generator/geradocumentofiscal.h"
#include "shell/tdm.h"

#include "xmlbinding/treska4_pagamento_2021_a.h"

using namespace Qt::StringLiterals;
namespace PAG = TRESKA4_PAGAMENTO_2021_A;

// Completed here so that the header needs no XML binding; users of the class see only the
// declaration.
struct GeradorPagamento::Raiz
{
    xmlbind::Ref<PAG::TXMLPagamento> no;
};

void GeraPagamento(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2, ClientDataSet &CdsAux)
{
    // The generator is a temporary that lives for this one call. It keeps CdsAux by reference, so
    // the data set must outlive the call.
    GeradorPagamento(argumentos, saida, CdsGrava, QrGeral, QRAUX2, CdsAux).executa();
}

DefinicaoGerador GeradorPagamento::Definicao()
{
    DefinicaoGerador d = GeradorContrato::Definicao(
        u"TRESKA4_PAGAMENTO.XML"_s, u"ns1:Pagamento"_s, u"PAGAMENTO"_s, u"Pagamento"_s);
    // Set after the contract definition is built, which would otherwise decide where progress
    // starts.
    d.inicioProgresso = DefinicaoGerador::Progresso::Nenhum;
    return d;
}

GeradorPagamento::GeradorPagamento(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2, ClientDataSet &CdsAux)
    // QrAux is not this generator's: the lot data set stands in its place and is never read as it.
    : GeradorContrato(Definicao(), argumentos, saida, fila, {QrGeral, QRAUX2, QRAUX2})
    , m_raiz(std::make_unique<Raiz>())
    , m_aux(CdsAux)
{ }

// Defined where Raiz is complete: unique_ptr cannot delete a type that is only declared, so a
// default in the header would not compile for its users.
GeradorPagamento::~GeradorPagamento() = default;

// The four selections of the fiscal-document file, over the payments of those documents. Only the
// chosen entity's payments are taken.
ConsultaLic GeradorPagamento::ConsultaPrincipal(const QString &empresa)
{
    // Both column lists give DOCUMENTO, DTDOCUMENTO and TIPODOC in the same order and with the
    // same casts, so selections built from either one line up column by column.
    const QString nota = u"CAST(N.NOTA AS VARCHAR(20)) AS DOCUMENTO, CAST(N.DTLAN AS DATE) AS DTDOCUMENTO, "
                         "CAST('Nota Fiscal' AS VARCHAR(40)) AS TIPODOC"_s;
    const QString outro = u"CAST(N.NUMDOC AS VARCHAR(20)) AS DOCUMENTO, CAST(N.DATADOC AS DATE) AS DTDOCUMENTO, CAST("_s
        + NomeTipoDocumentoFiscal(u"N.TIPODOC"_s) + u" AS VARCHAR(40)) AS TIPODOC"_s;
    // fonte is joined under the alias N and must have the columns of the list that ehNota picks.
    // ajuste must bring in the alias E, which the column list, the join of F and the conditions
    // all use. condicao follows an AND, so it cannot be empty.
    const auto selecao = [&](const QString &fonte, bool ehNota, const QString &ajuste, const QString &condicao) {
        // The final ORDER BY counts these columns: 2 is V.PKEMP, 7 is V.NUMSUB and 14 is
        // DOCUMENTO, the first column of either list. A column inserted before them shifts the
        // order without any error. A liquidation with two documents gives its payment two rows,
        // told apart by column 14.
        return u"SELECT O.ORDPGSEQ, V.PKEMP, G.EMPRESA, B.NEMPG, B.DATAE AS DATAEMP, A.NUMSUB AS NUMLIQ, V.NUMSUB, "
               "B.PROCLIC, B.CONTRATO, E.CODAJUSTE, E.NUMAJUSTE, C.CODTCE AS CODLICITACAO, F.NUMEROMEDICAO, "_s
            + (ehNota ? nota : outro)
            + u", CAST(V.DTPAG AS DATE) AS DTPAGO, CAST(V.VAPAG AS NUMERIC(14,2)) AS VALORPAGO, N.UF_ORIGEM, "
              "P.ENVIOU_TCE, P.DTENVIO_TCE "
              "FROM VIEWVAPAG V "
              "INNER JOIN DESSUB P ON P.PKEMP = V.PKEMP AND P.NUMSUB = V.NUMSUB "
              "INNER JOIN VIEWLIQ A ON A.PKEMP = P.PKEMP AND A.NUMSUB = P.NUMLIQ "
              "INNER JOIN "_s
            + fonte
            + u" N ON N.PKEMP = A.PKEMP AND N.NUMSUB = A.NUMSUB "
              "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
              "INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NUMLIC "_s
            + ajuste
            + u"INNER JOIN DESDIS G ON G.FICHA = B.FICHA "
              "INNER JOIN SUBORD S ON S.PKEMP = V.PKEMP AND S.NUMSUB = V.NUMSUB "
              "INNER JOIN ORDPAG O ON O.ORDPG = S.ORDPG "
              "LEFT JOIN AJUSTE_TRESKA_EXECUCAO F ON F.CODAJUSTE = E.CODAJUSTE AND F.ID = A.AJUSTEEXEC "
              "WHERE B.ENVIOU_TCE = 'S' AND C.ENVIOU_TCE = 'S' AND E.ENVIOU = 'S' AND A.ENVIOU_DOC_TCE = 'S' "
              "AND G.EMPRESA = E.EMPRESA AND V.VAPAG > 0 AND P.ENVIOU_TCE = 'X' AND "_s
            + condicao + u" AND G.EMPRESA = :EMPRESA"_s;
    };
    // No order is asked of the file; the payment keys keep it the same from one run to the next.
    return {SelecoesDocumentoFiscal(selecao) + u" ORDER BY 2, 7, 14"_s, {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

ConsultaLic GeradorPagamento::ConsultaRetencao(const QString &pkemp, const QString &numsub)
{
    // Only whether a row comes back matters, not its value. The extra is matched by entity as well
    // as by code.
    return {u"select a.pkemp from descsub a inner join recdis b on b.ficha = a.ficha inner join extra c on "
            "c.extra = b.ficha_extra and b.empresa  = c.empresa where a.comp = 'S' and c.balco_tce IN "
            "('218810101','218810102') and a.pkemp = :PKEMP and a.numsub = :NUMSUB"_s,
        {{u"PKEMP"_s, licsql::chaveInteira(pkemp)}, {u"NUMSUB"_s, licsql::chaveInteira(numsub)}}};
}

void GeradorPagamento::criaDocumento()
{
    m_raiz->no = montaDocumento<PAG::TXMLPagamento>();
}

void GeradorPagamento::preencheRegistro()
{
    // One node for each row of the query, so a payment with two fiscal documents appears twice.
    auto item = m_raiz->no->Get_ArrayPagamento()->Add();
    item->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));
    auto p = item->Get_Pagto();
    // NUMEROMEDICAO comes from the left join and is null for a liquidation without a matching
    // execution row; the payment is still written.
    p->Set_MedicaoNumero(Inteiro32(f(u"NUMEROMEDICAO"_s)));
    p->Set_NotaEmpenhoNumero(f(u"NEMPG"_s).asString());
    p->Set_NotaEmpenhoDataEmissao(DataOuZero(f(u"DATAEMP"_s)));
    p->Set_DocumentoFiscalNumero(f(u"DOCUMENTO"_s).asString());
    p->Set_DocumentoFiscalDataEmissao(DataOuZero(f(u"DTDOCUMENTO"_s)));
    p->Set_DocumentoFiscalUF(f(u"UF_ORIGEM"_s).asString());
    p->Set_NotaFiscalValorPago(valorlic::valor(f(u"VALORPAGO"_s)));
    p->Set_NotaFiscalPagtoDt(DataOuZero(f(u"DTPAGO"_s)));
    // Runs on its own data set, so the main query stays on the current payment while the other
    // fields, the mark and the copy still need it.
    AbreConsultaLic(m_aux, ConsultaRetencao(f(u"PKEMP"_s).asString(), f(u"NUMSUB"_s).asString()));
    // One withholding row is enough for S, whatever its amount; none gives N.
    p->Set_RecolhidoEncargosPrevidenciario(m_aux.isEmpty() ? u"N"_s : u"S"_s);
    m_aux.close();
}

void GeradorPagamento::enfileiraEnvio()
{
    const QString pkemp = f(u"PKEMP"_s).asString();
    const QString numsub = f(u"NUMSUB"_s).asString();
    marca(u"DESSUB"_s, {pkemp, numsub});
}

void GeradorPagamento::adicionaCopia()
{
    // The same pair, in the same order, as the mark on DESSUB.
    guardaCopia(f(u"PKEMP"_s).asString(), f(u"NUMSUB"_s).asString());
}

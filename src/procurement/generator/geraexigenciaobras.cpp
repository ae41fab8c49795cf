/*
 * Writes the requirements of works under contracts into one XML document, each item with its
 * environmental licences. verificaConsulta walks all the rows and answers false when a contract
 * has more than one work. preencheRegistro fills an item and reports each missing answer through
 * erro, but writes a substitute value and goes on, so one pass lists everything the record lacks.
 * Licences are read through A and the count of works through m_cdsAux, so that neither disturbs Q,
 * the data set being walked.
 */
#include "procurement/generator/geraexigenciaobras.h"

#include "shell/tdm.h"

#include "xmlbinding/treska4_exigenciasobras_2021_a.h"

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace EO = TRESKA4_EXIGENCIASOBRAS_2021_A;

namespace {

// Starts with the quote that closes a label, so callers open the quote and put the label just
// before it: Obra: "Consta Alvará de Construção de Obra" não pode ser vazio para o Número da Obra:
// 12.
const QString NumeroObra = u"\" não pode ser vazio para o Número da Obra: "_s;

} // namespace

struct GeradorExigenciaObras::Raiz
{
    xmlbind::Ref<EO::TXMLExigenciasObras> no;
};

void GeraExigenciaObras(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &CdsAux)
{
    GeradorExigenciaObras(argumentos, saida, CdsGrava, QrGeral, QrAux, QRAUX2, CdsAux).executa();
}

DefinicaoGerador GeradorExigenciaObras::Definicao()
{
    DefinicaoGerador d = GeradorContrato::Definicao(u"TRESKA4_EXIGENCIAOBRA.XML"_s, u"ns1:ExigenciasObras"_s,
        u"EXIGENCIAS-OBRAS"_s, u"Exigência Obras"_s);
    // This file is made before its query, shows its errors on the error page, and its row turns
    // generated with each record that has its court code.
    d.documentoAntesDaConsulta = true;
    d.inicioProgresso = DefinicaoGerador::Progresso::ZeraTotal;
    d.geradoAposLaco = false;
    d.avisoFalha = true;
    d.erroEnvioComTexto = true;
    return d;
}

GeradorExigenciaObras::GeradorExigenciaObras(const ArgumentosGerador &argumentos, SaidaGeracao &saida,
    FilaEnvio &fila, ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &CdsAux)
    : GeradorContrato(Definicao(), argumentos, saida, fila, {QrGeral, QrAux, QRAUX2})
    , m_cdsAux(CdsAux)
    , m_raiz(std::make_unique<Raiz>())
{ }

GeradorExigenciaObras::~GeradorExigenciaObras() = default;

ConsultaLic GeradorExigenciaObras::ConsultaPrincipal(const QString &empresa)
{
    // The same columns in the same order feed both halves of the UNION, as SQL requires. Works
    // reached through DESPES carry CONTRATO '9999999', since that half joins no CONTRATOS row.
    // UNION removes equal rows, so a work found through two commitments of one adjustment and
    // procurement comes once from that half. Ordering by column 1 keeps a contract's rows
    // together, as verificaConsulta needs.
    const QString colunas =
        u"L.CODTCE AS CODIGOLICITACAO, L.PROCLIC, F.CODAJUSTE AS CODIGOCONTRATO, F.NUMAJUSTE, O.EMPRESA, "
        "O.SEQUENCIAL, O.REL_IMPACTO_AMBIENTAL, O.ART_ESTADUAL_11263_02, O.ALVARA_CONST_OBRA, O.OBRA_SANEAMENTO, "
        "O.COND_FISICAS_AREAS, O.TEC_ART6IXLEI866693, O.TIPO_CLASSE_ART11LEI866693, O.ART_RESP_TECNICOOBRA, "
        "O.DTEMISSOS "_s;
    const QString condicoes = u"WHERE L.ENVIOU_TCE = 'S' AND F.ENVIOU = 'S' AND O.EMPRESA = F.EMPRESA "
                              "AND O.EMPRESA = :EMPRESA AND F.ENVIOU_TCE_CADOBRA = 'X' "_s;
    // The contract at its column's width: the several-works test counts its works by it.
    return {u"SELECT CO.CONTRATO AS CONTRATO, "_s + colunas
                + u"FROM CONTRATOS_OBRA CO INNER JOIN CADOBRA O ON O.SEQUENCIAL = CO.CODOBRA "
                  "INNER JOIN CONTRATOS C ON C.CODIGO = CO.CONTRATO "
                  "INNER JOIN AJUSTE_TRESKA F ON F.CODAJUSTE = C.AJUSTE_TRESKA "
                  "INNER JOIN CADLICITACAO L ON L.NLICITACAO = C.NUMLIC "_s
                + condicoes + u"UNION SELECT CAST('9999999' AS VARCHAR(7)) AS CONTRATO, "_s + colunas
                + u"FROM CADOBRA O INNER JOIN DESPES E ON E.CODOBRA = O.SEQUENCIAL "
                  "INNER JOIN AJUSTE_TRESKA F ON F.CODAJUSTE = E.AJUSTE_TRESKA "
                  "INNER JOIN CADLICITACAO L ON L.NLICITACAO = E.NUMLIC "_s
                + condicoes + u"ORDER BY 1, 2, 3, 4, 5"_s,
        {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

ConsultaLic GeradorExigenciaObras::ConsultaQuantasObras(const QString &contrato)
{
    return {u"SELECT COUNT(*) AS QUANTOBRA FROM CONTRATOS_OBRA WHERE CONTRATO = :CONTRATO"_s,
        {{u"CONTRATO"_s, contrato}}};
}

ConsultaLic GeradorExigenciaObras::ConsultaLicencas(const QString &obra)
{
    // Kinds are trimmed and lowercased before the match, so " Licença Prévia" gives 1 and "Licença
    // de Operação" gives 3; a row whose code comes back without digits is reported by
    // preencheRegistro. Ordering ends in ID to fix the order of licences of the same date.
    return {u"SELECT L.CODOBRA, L.ID, "_s
                + licsql::mapa(u"LOWER(TRIM(L.TIPO_LICENCA))"_s,
                    {{"licença prévia", "1"}, {"licença de instalação", "2"}, {"licença de operação", "3"},
                        {"autorização ambiental", "4"}},
                    u"''"_s)
                + u" AS TIPO_LICENCIAMENTO, L.NUMLICENCA, L.DTLICENCA FROM CADOBRA_LICENCA L "
                  "WHERE L.CODOBRA = :CODOBRA ORDER BY L.CODOBRA, L.DTLICENCA, L.ID"_s,
        {{u"CODOBRA"_s, licsql::chaveInteira(obra)}}};
}

void GeradorExigenciaObras::criaDocumento()
{
    m_raiz->no = montaDocumento<EO::TXMLExigenciasObras>();
}

// One message per contract with more than one work; its rows are adjacent in the query's order.
bool GeradorExigenciaObras::verificaConsulta()
{
    QString informado;
    bool varias = false;
    for (Q.first(); !Q.eof(); Q.next()) {
        const QString contrato = f(u"CONTRATO"_s).asString();
        // Counted in a separate data set, closed on each turn, because reopening Q would lose the
        // row the loop stands on. The count covers all of the contract's CONTRATOS_OBRA rows, so a
        // contract with 2 works is reported even if the main query returns just one of them.
        AbreConsultaLic(m_cdsAux, ConsultaQuantasObras(contrato));
        const int obras = m_cdsAux.isEmpty() ? 0 : m_cdsAux.field(u"QUANTOBRA"_s).asInt();
        m_cdsAux.close();
        if (obras > 1 && contrato != informado) {
            informado = contrato;
            varias = true;
            erro(u"Obra: \"Foi informado mais de uma obra para o contrato "_s + contrato
                + u". Considerando que no arquivo \"EXIGENCIA OBRAS\" não há distinção de Obras, informe manualmente "
                  "os dados da \"EXIGENCIA OBRAS\" no Portal Treska"_s);
        }
    }
    return !varias;
}

QString GeradorExigenciaObras::exigido(const QString &campo, const QString &rotulo)
{
    // A filled field returns its text; a blank one reports the label with the work's number and
    // returns NA, so the caller always has a value to set.
    if (!vazio(f(campo)))
        return f(campo).asString();
    erro(u"Obra: \""_s + rotulo + NumeroObra + f(u"SEQUENCIAL"_s).asString());
    return u"NA"_s;
}

void GeradorExigenciaObras::preencheRegistro()
{
    auto item = m_raiz->no->Get_ArrayExigenciasObras()->Add();
    // Without the adjustment's number the item still goes in, with code 0, and marcaGerado is not
    // called; the checks below run all the same.
    if (vazio(f(u"NUMAJUSTE"_s))) {
        item->Set_CodigoAjuste(0);
        erro(u"Licitação: O \"Código do Ajuste TRESKA\" não pode ser vazio para o Processo Licitatório: "_s
            + f(u"PROCLIC"_s).asString());
    } else {
        item->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));
        marcaGerado();
    }
    item->Set_ExisteRelatorioImpactoAmbiental(
        exigido(u"REL_IMPACTO_AMBIENTAL"_s, u"Existe Relatório de Impacto Ambiental"_s));
    item->Set_ObraContemplaExigenciasArtigosEstadual_11263_02(exigido(u"ART_ESTADUAL_11263_02"_s,
        u"Obra Contempla Exigências dos Artigos da Lei Estadual nº 11.263/02"_s));
    item->Set_ConstaAlvaraConstrucaoObra(exigido(u"ALVARA_CONST_OBRA"_s, u"Consta Alvará de Construção de Obra"_s));
    // The two answers on selected areas are demanded only for S. A blank is written as N like any
    // other value but is reported as well.
    if (f(u"OBRA_SANEAMENTO"_s).asString() == u"S"_s) {
        auto s = item->Get_ObraRodoviariaSaneamentoSim();
        s->Set_HouveLevantamentoCondicoesFisicasAreasSelecionadas(exigido(u"COND_FISICAS_AREAS"_s,
            u"Existe Levantamento de Condições Físicas nas Áreas Selecionadas"_s));
        s->Set_AreasSelecionadasAdotadosCriteriosTecnicos_Art_6_IX_Lei_8666_93(exigido(u"TEC_ART6IXLEI866693"_s,
            u"As Áreas Selecionadas Adotam os Critérios Técnicos dos Artigos da Lei nº 8.666/93"_s));
    } else {
        item->Set_ObraRodoviariaSaneamentoNao(u"N"_s);
        if (vazio(f(u"OBRA_SANEAMENTO"_s)))
            erro(u"Obra: \"Obra Rodoviária com Saneamento"_s + NumeroObra + f(u"SEQUENCIAL"_s).asString());
    }
    item->Set_HouvePadronizacaoTipoClasse_Art_11_Lei_8666_93(exigido(u"TIPO_CLASSE_ART11LEI866693"_s,
        u"Houve Padronização no Tipo da Classe conforme artigos da Lei nº 8.666/93"_s));
    item->Set_ExisteAnotacoesResponsabilidadeTecnica_ART(
        exigido(u"ART_RESP_TECNICOOBRA"_s, u"Existem Anotações de Responsabilidade Técnica (ART)"_s));
    // Null is tested here rather than blank text, since the value is a date; the message is
    // spelled out because NumeroObra says "vazio" where this one needs "vazia".
    if (f(u"DTEMISSOS"_s).isNull()) {
        item->Set_DataEmissaoOrdemServico_Dt(u"NA"_s);
        erro(u"Obra: \"Data de Emissão de Ordem de Serviço\" não pode ser vazia para o Número da Obra: "_s
            + f(u"SEQUENCIAL"_s).asString());
    } else {
        item->Set_DataEmissaoOrdemServico_Dt(data(f(u"DTEMISSOS"_s)));
    }

    AbreConsultaLic(A, ConsultaLicencas(f(u"SEQUENCIAL"_s).asString()));
    // No rows means N and a loop that does not run, so the N and the list of licences never occur
    // together.
    if (A.isEmpty())
        item->Set_LicencaAmbientalNao(u"N"_s);
    const QString obra = f(u"SEQUENCIAL"_s).asString();
    const QString licenca = u"Obra - Licença Ambiental: \""_s;
    for (A.first(); !A.eof(); A.next()) {
        auto l = item->Get_LicencaAmbientalSim()->Add();
        // A missing type, number or date becomes 0, "0" or 0001-01-01 and is reported for each
        // licence it happens in, so an entry always has its three values. Type "2" becomes the
        // integer 2.
        const QString tipo = digitos(A.field(u"TIPO_LICENCIAMENTO"_s));
        l->Set_TipoLicenciamento(tipo.isEmpty() ? 0 : tipo.toInt());
        if (tipo.isEmpty())
            erro(licenca + u"Tipo de Licenciamento"_s + NumeroObra + obra);
        const bool semNumero = vazio(A.field(u"NUMLICENCA"_s));
        l->Set_NumLicenca(semNumero ? u"0"_s : A.field(u"NUMLICENCA"_s).asString());
        if (semNumero)
            erro(licenca + u"Número da Licença"_s + NumeroObra + obra);
        const bool semData = A.field(u"DTLICENCA"_s).isNull();
        l->Set_DataLicenca(semData ? u"0001-01-01"_s : data(A.field(u"DTLICENCA"_s)));
        if (semData)
            erro(licenca + u"Data da Licença"_s + NumeroObra + obra);
    }
    A.close();
}

void GeradorExigenciaObras::enfileiraEnvio()
{
    // CODIGOCONTRATO is the query's name for the CODAJUSTE of AJUSTE_TRESKA, not the contract in
    // CONTRATO, so it matches the table marked here.
    const QString codigo = f(u"CODIGOCONTRATO"_s).asString();
    marca(u"AJUSTE_TRESKA"_s, {codigo});
}

void GeradorExigenciaObras::adicionaCopia()
{
    guardaCopia(f(u"CODIGOCONTRATO"_s).asString());
}

/*
 * Writes contract execution records into one XML document, one item per accepted record, with a
 * block chosen by the procurement's object type. processaRegistro does the whole work on a record:
 * it picks the type, adds the item, fills the block and then marks and copies the record. comum
 * fills what the three blocks share and ends with the liquidations; compra adds what the two
 * purchase blocks have, and medicao comes last in all three. liquidacoes and responsaveis read
 * their rows through the same data set A, so one must close it before the other opens it.
 */
#include "procurement/generator/geraexecucao.h"

#include "shell/tdm.h"

#include "xmlbinding/treska4_execucao_2021_a.h"

#include <map>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace valorlic;
namespace EX = TRESKA4_EXECUCAO_2021_A;

struct GeradorExecucao::Raiz
{
    xmlbind::Ref<EX::TXMLExecucao> no;
};

void GeraExecucao(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
{
    GeradorExecucao(argumentos, saida, CdsGrava, QrGeral, QrAux, QRAUX2).executa();
}

DefinicaoGerador GeradorExecucao::Definicao()
{
    return GeradorContrato::Definicao(
        u"TRESKA4_EXECUCAO.XML"_s, u"ns3:Execucao"_s, u"EXECUCAO"_s, u"Execução"_s);
}

GeradorExecucao::GeradorExecucao(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2)
    : GeradorContrato(Definicao(), argumentos, saida, fila, {QrGeral, QrAux, QRAUX2})
    , m_raiz(std::make_unique<Raiz>())
{ }

// unique_ptr needs the full Raiz to destroy it, hence the definition after the struct.
GeradorExecucao::~GeradorExecucao() = default;

GeradorExecucao::Tipo GeradorExecucao::TipoExecucao(const QString &tipoObjeto)
{
    // The whole text has to match, not just its beginning, so the order of the tests does not
    // matter: " Compras e Serviços de TI " gives CompraTI, while "Compras" or a blank gives
    // Nenhum.
    const QString t = tipoObjeto.trimmed();
    if (t == u"Compras e Serviços"_s)
        return Tipo::Compra;
    if (t == u"Compras e Serviços de TI"_s)
        return Tipo::CompraTI;
    if (t == u"Obras e Serviços de Engenharia"_s)
        return Tipo::Obras;
    return Tipo::Nenhum;
}

ConsultaLic GeradorExecucao::ConsultaPrincipal(const QString &empresa)
{
    // The LEFT JOIN keeps a record whose procurement has no CADLIC row: its TIPOOBJETOTCE comes
    // back null and processaRegistro reports it, where an inner join would drop it silently. A.*
    // brings the columns that comum, compra and medicao read by name.
    return {u"SELECT A.*, B.NUMAJUSTE, C.PROCLIC, C.CODTCE AS CODIGOLICITACAO, D.TIPOOBJETOTCE "
            "FROM AJUSTE_TRESKA_EXECUCAO A "
            "INNER JOIN AJUSTE_TRESKA B ON B.CODAJUSTE = A.CODAJUSTE "
            "INNER JOIN CADLICITACAO C ON C.NLICITACAO = B.NLICITACAO "
            "LEFT JOIN CADLIC D ON D.NUMLIC = C.NUMLIC "
            "WHERE B.ENVIOU = 'S' AND C.ENVIOU_TCE = 'S' AND A.ENVIOU_TCE = 'X' AND C.EMPRESA = B.EMPRESA "
            "AND C.EMPRESA = :EMPRESA"_s,
        {{u"EMPRESA"_s, licsql::chaveInteira(empresa)}}};
}

ConsultaLic GeradorExecucao::ConsultaLiquidacoes(const QString &id)
{
    // Takes liquidations with a positive net value whose commitment is already sent; one whose
    // commitment still has ENVIOU_TCE 'X' stays out. PKEMP and NUMSUB in the list keep DISTINCT
    // from merging two liquidations of the same day and value.
    return {u"SELECT DISTINCT V.PKEMP, V.NUMSUB, B.NEMPG, B.DATAE DTEMP, V.DATAE, "
            "CAST((V.VADEM-V.ANULA) AS NUMERIC(14,2)) AS VADEM, V.ENVIOU_DOC_TCE "
            "FROM VIEWLIQ V INNER JOIN DESPES B ON B.PKEMP = V.PKEMP "
            "WHERE CAST(V.VADEM - V.ANULA AS NUMERIC(14,2)) > 0 AND V.VADEM > 0 AND V.AJUSTEEXEC = :ID "
            "AND B.ENVIOU_TCE = 'S'"_s,
        {{u"ID"_s, licsql::chaveInteira(id)}}};
}

ConsultaLic GeradorExecucao::ConsultaResponsaveis(const QString &id, const QString &tipo)
{
    return {u"SELECT * FROM AJUSTE_EXEC_RESP WHERE TIPORESP = :TIPO AND IDEXEC = :ID"_s,
        {{u"TIPO"_s, tipo}, {u"ID"_s, licsql::chaveInteira(id)}}};
}

void GeradorExecucao::criaDocumento()
{
    m_raiz->no = montaDocumento<EX::TXMLExecucao>();
}

void GeradorExecucao::processaRegistro()
{
    // An object type the court's file has no block for would leave an item with its code alone: it is
    // refused like a blank one.
    const Tipo tipo = TipoExecucao(f(u"TIPOOBJETOTCE"_s).asString());
    // Returning before Add leaves no empty item in the document, and the record is neither marked
    // nor copied.
    if (tipo == Tipo::Nenhum) {
        erro(u"Licitação: O campo \"Tipo de Objeto do TCE\" não pode ser vazio para o Processo Licitatório: "_s
            + f(u"PROCLIC"_s).asString());
        return;
    }
    auto item = m_raiz->no->Get_ArrayExecucao()->Add();
    item->Set_CodigoAjuste(Inteiro64(f(u"NUMAJUSTE"_s)));
    calculaLote();
    if (tipo == Tipo::Compra) {
        auto b = item->Get_ExecucaoComprasServico();
        comum(b, tipo);
        compra(b);
    } else if (tipo == Tipo::CompraTI) {
        auto b = item->Get_ExecucaoComprasServicoTI();
        comum(b, tipo);
        compra(b);
    } else {
        // Only Obras gets here, as Nenhum has returned above; a new Tipo would fall into this
        // block unless it gets its own branch.
        auto b = item->Get_ExecucaoObrasEngenharia();
        comum(b, tipo);
        responsaveis(b->Get_ResponsavelRecebimento(), u"R"_s);
        // The block is asked for only when one of its three answers has text, and a blank answer
        // among them is left out.
        if (preenchido(u"RESPOBRACONTRATO"_s) || preenchido(u"PREPOSTOOBRA"_s) || preenchido(u"FISCALCREA"_s)) {
            auto c = b->Get_ObrasCorpoTecnico();
            if (preenchido(u"RESPOBRACONTRATO"_s))
                c->Set_ResponsavelObraCorrespondeContrato(f(u"RESPOBRACONTRATO"_s).asString());
            if (preenchido(u"PREPOSTOOBRA"_s))
                c->Set_ContratadaMantemPrepostoNaObra(f(u"PREPOSTOOBRA"_s).asString());
            if (preenchido(u"FISCALCREA"_s))
                c->Set_FiscalCredenciadoCREA_Lei86666_93_art_67(f(u"FISCALCREA"_s).asString());
        }
        medicao(b);
    }
    marcaGerado();
    const QString id = f(u"ID"_s).asString();
    marca(u"AJUSTE_TRESKA_EXECUCAO"_s, {id});
    guardaCopia(id);
}

template <class B>
void GeradorExecucao::comum(const xmlbind::Ref<B> &b, Tipo tipo)
{
    // These flags widen some conditions below: an element that a plain purchase omits when its
    // field is blank is still written for the kind named there.
    const bool ti = tipo == Tipo::CompraTI;
    const bool obras = tipo == Tipo::Obras;
    if (presente(u"SITUACAO"_s))
        b->Set_SituacaoDoAjuste(Inteiro32(f(u"SITUACAO"_s)));
    if (presente(u"DATAENTREGA"_s) || ti || obras)
        b->Set_DataDeEntrega(DataOuZero(f(u"DATAENTREGA"_s)));
    // Only the exact text S counts as yes; N, a null or anything else goes to the no block.
    if (f(u"ACORDOCRONOGRAMA"_s).asString() == u"S"_s) {
        b->Set_ExecucaoAcordoCronogramaSim(u"S"_s);
    } else {
        auto n = b->Get_ExecucaoAcordoCronogramaNao();
        n->Set_AcordoCronogramaNao(u"N"_s);
        if (preenchido(u"CRONOGRAMAMOTIVO"_s))
            n->Set_AcordoCronogramaNaoMotivo(f(u"CRONOGRAMAMOTIVO"_s).asString());
        if (preenchido(u"MOTIVOACEITOADM"_s) || ti)
            n->Set_MotivoAceitoAdministracao(f(u"MOTIVOACEITOADM"_s).asString());
    }
    const QString paralisada = f(u"OBRAPARALISADA"_s).asString();
    // NA is accepted for Compra alone: for CompraTI or Obras it reaches the last branch and is
    // written as N, as a blank is.
    if (paralisada == u"NA"_s && tipo == Tipo::Compra) {
        b->Set_ObraPublicaEstaParalisadaNaoObra(u"NaoObra"_s);
    } else if (paralisada == u"S"_s) {
        auto s = b->Get_ObraPublicaEstaParalisadaSim();
        s->Set_ObraParalisadaSim(u"S"_s);
        if (preenchido(u"MOTIVOOBRAPARALISADA"_s))
            s->Set_ObraPublicaMotivoParalisacao(f(u"MOTIVOOBRAPARALISADA"_s).asString());
    } else {
        b->Set_ObraPublicaEstaParalisadaNao(u"N"_s);
    }
    if (preenchido(u"FORMARECEBIMENTO"_s) || obras)
        b->Set_FormaRecebimento(Inteiro32(f(u"FORMARECEBIMENTO"_s)));
    if (preenchido(u"FORMARECEBIMENTODT"_s) || obras)
        b->Set_FormaRecebimentoDt(DataOuZero(f(u"FORMARECEBIMENTODT"_s)));
    if (preenchido(u"EXISTETERMOASSPARTE"_s))
        b->Set_ExisteTermoAssinadoPelasPartes(f(u"EXISTETERMOASSPARTE"_s).asString() == u"S"_s ? u"S"_s : u"N"_s);
    if (preenchido(u"EXISTEVISTORIA"_s))
        b->Set_ExisteVistoriaComproveAdequacaoObjeto(
            f(u"EXISTEVISTORIA"_s).asString() == u"S"_s ? u"S"_s : u"N"_s);
    const QString inexecucao = f(u"INEXECUCAOCONTRATO"_s).asString();
    // S in the record means total and is written as T, P means partial, and any other value, blank
    // included, gives N. Whether sanctions were applied is written for the total case only.
    if (inexecucao == u"S"_s) {
        auto t = b->Get_InexecucaoTotal();
        t->Set_InexecucaoSim(u"T"_s);
        if (preenchido(u"INEXECUCAOMOTIVO"_s))
            t->Set_InexecucaoMotivo(f(u"INEXECUCAOMOTIVO"_s).asString());
        t->Set_DataAberturaProcedimentoAdministrativo(DataOuZero(f(u"ABERTPROCADM"_s)));
        t->Set_ExisteAplicacaoSancoes(f(u"HOUVESANCAO"_s).asString());
    } else if (inexecucao == u"P"_s) {
        auto p = b->Get_InexecucaoParcial();
        p->Set_InexecucaoSim(u"P"_s);
        if (preenchido(u"INEXECUCAOMOTIVO"_s))
            p->Set_InexecucaoMotivo(f(u"INEXECUCAOMOTIVO"_s).asString());
        p->Set_DataAberturaProcedimentoAdministrativo(DataOuZero(f(u"ABERTPROCADM"_s)));
    } else {
        b->Set_InexecucaoNao(u"N"_s);
    }
    // Last here, and it closes A, which the caller's responsaveis then opens for the persons.
    liquidacoes(b);
}

// The record's liquidations summed by commitment, commitment date and liquidation date, in that
// order; each liquidation is marked sent.
template <class B>
void GeradorExecucao::liquidacoes(const xmlbind::Ref<B> &b)
{
    AbreConsultaLic(A, ConsultaLiquidacoes(f(u"ID"_s).asString()));
    // With no rows the loops below do not run, so the no element and the list exclude each other.
    if (A.isEmpty())
        b->Set_LiquidacaoDocSimilarNao(u"N"_s);
    std::map<std::tuple<qint64, QDate, QDate>, double> grupos;
    for (A.first(); !A.eof(); A.next()) {
        const auto chave = std::make_tuple(Inteiro64(A.field(u"NEMPG"_s)), A.field(u"DTEMP"_s).asDate(),
            A.field(u"DATAE"_s).asDate());
        // A new key starts at 0.0, so rows of commitment 15 with equal dates and values 100.00 and
        // 50.25 end as one total of 150.25; both rows are still marked one by one below.
        grupos[chave] += A.field(u"VADEM"_s).asDouble();
        const QString pkemp = A.field(u"PKEMP"_s).asString();
        const QString numsub = A.field(u"NUMSUB"_s).asString();
        // A liquidation whose invoice was sent keeps the invoice file's lot in the shared column; the
        // execution lot stays on the execution record.
        marca(u"VIEWLIQ"_s, {pkemp, numsub}, aparado(A.field(u"ENVIOU_DOC_TCE"_s)) != u"S"_s);
    }
    A.close();
    for (const auto &[chave, total] : grupos) {
        auto l = b->Get_LiquidacaoDocSimilarSim()->Add();
        l->Set_NotaEmpenhoNumero(QString::number(std::get<0>(chave)));
        l->Set_NotaEmpenhoDataEmissao(std::get<1>(chave).toString(u"yyyy-MM-dd"_s));
        l->Set_LiquidacaoEmpenhoDt(std::get<2>(chave).toString(u"yyyy-MM-dd"_s));
        l->Set_LiquidacaoEmpenhoValor(valor(total));
    }
}

template <class B>
void GeradorExecucao::compra(const xmlbind::Ref<B> &b)
{
    if (preenchido(u"TIPOENTREGA"_s))
        b->Set_ExecucaoFornecimentoObjetoContratual(Inteiro32(f(u"TIPOENTREGA"_s)));
    if (preenchido(u"OBJETODEIMPORTADO"_s))
        b->Set_ObjetoDecorrenteImportacao(f(u"OBJETODEIMPORTADO"_s).asString());
    // Decided at compile time by which getter the block's type has; the branch not taken is not
    // instantiated, so a type with only one of the two still compiles.
    if constexpr (requires { b->Get_ResponsavelRecebimentoTI(); })
        responsaveis(b->Get_ResponsavelRecebimentoTI(), u"R"_s);
    else
        responsaveis(b->Get_ResponsavelRecebimento(), u"R"_s);
    // Empty text writes neither element, S writes the yes block, any other text writes N.
    if (presente(u"PRESTACAOSERVICO"_s)) {
        if (f(u"PRESTACAOSERVICO"_s).asString() == u"S"_s) {
            auto s = b->Get_PrestacaoServicoSim();
            s->Set_PrestacaoServico(u"S"_s);
            if (preenchido(u"EMPRESACONTRATADA"_s))
                s->Set_HouveTransferencia(f(u"EMPRESACONTRATADA"_s).asString());
            if (preenchido(u"EMPREGADOSEDITAL"_s))
                s->Set_MONumeroEmpregadoEstabelecidoEdital(f(u"EMPREGADOSEDITAL"_s).asString());
            if (preenchido(u"CONTROLESERVICO"_s))
                s->Set_ExisteControleServicoPrestado(f(u"CONTROLESERVICO"_s).asString());
        } else {
            b->Set_PrestacaoServicoNao(u"N"_s);
        }
    }
    medicao(b);
}

template <class B>
void GeradorExecucao::medicao(const xmlbind::Ref<B> &b)
{
    // No answer writes nothing at all, unlike an answer other than S, which is written as N.
    if (!presente(u"HOUVEMEDICAO"_s))
        return;
    if (f(u"HOUVEMEDICAO"_s).asString() != u"S"_s) {
        b->Set_ConferenciaMedicaoNao(u"N"_s);
        return;
    }
    auto m = b->Get_ConferenciaMedicaoSim();
    m->Set_NumeroMedicao(Inteiro32(f(u"NUMEROMEDICAO"_s)));
    m->Set_ConferenciaDt(DataOuZero(f(u"DATAMEDICAO"_s)));
    m->Set_PercentualExecucao(valor(f(u"PERCEXECUTADO"_s)));
    if (preenchido(u"SUPRESSAOOBRA"_s)) {
        const QString supressao = f(u"SUPRESSAOOBRA"_s).asString();
        // The record's A is sent as NA; other answers go unchanged.
        m->Set_HouveSupressaoObraBensServico(supressao == u"A"_s ? u"NA"_s : supressao);
    }
    if constexpr (requires { m->Get_ResponsavelRecebimentoMedicaoTI(); })
        responsaveis(m->Get_ResponsavelRecebimentoMedicaoTI(), u"C"_s);
    else
        responsaveis(m->Get_ResponsavelRecebimentoMedicao(), u"C"_s);
}

template <class Lista>
void GeradorExecucao::responsaveis(const xmlbind::Ref<Lista> &lista, const QString &tipo)
{
    // tipo is R for those who received the object and C for those of the measurement; no rows
    // means no entry in the list.
    AbreConsultaLic(A, ConsultaResponsaveis(f(u"ID"_s).asString(), tipo));
    for (A.first(); !A.eof(); A.next()) {
        auto r = lista->Add();
        r->Set_CPFResponsavel(digitos(A.field(u"CPF"_s)));
        r->Set_Nome(A.field(u"NOME"_s).asString());
        r->Set_Cargo(A.field(u"CARGO"_s).asString());
        // Entries whose type has no area setter skip this, and AREATI is not read for them.
        if constexpr (requires { r->Set_ResponsavelAreaTI(QString()); })
            r->Set_ResponsavelAreaTI(A.field(u"AREATI"_s).asString().toUpper());
    }
    A.close();
}

// The procurement-level statements: the main query of the generators, the judging kind, the lot and
// the detail queries of one procurement.
#include "procurement/generator/ttreska_licsql.h"
#include "procurement/generator/tiposarquivoenvio.h"

#include "shell/clientdataset.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// The kind texts that sql_lic takes. They are compared whole and with case, after trimming; a text
// that equals none of the three gives a statement without rows, not an error.
const QString TTRESKA_LicSQL::TipoRegistroPrecoSim = u"LICITACAO-REGISTRO-PRECOS-SIM-TODAS-MODALIDADES"_s;
const QString TTRESKA_LicSQL::TipoRegistroPrecoNao =
    u"LICITACAO-REGISTRO-PRECOS-NAO-TODAS-MODALIDADES-MENOS-INTERNACIONAL"_s;
const QString TTRESKA_LicSQL::TipoContratacaoDireta = u"LICITACAO-REGISTRO-PRECOS-NAO-CONTRATACAO-DIRETA"_s;

// Runs a ConsultaLic on a data set that may still be open from the procurement before: it is
// closed first, so the new text and its parameters are set while no old result is in use. The
// map's keys are parameter names without the colon, as in NUMLIC for :NUMLIC.
void AbreConsultaLic(ClientDataSet &dataSet, const ConsultaLic &consulta)
{
    dataSet.close();
    dataSet.setCommandText(consulta.sql);
    for (auto it = consulta.params.cbegin(); it != consulta.params.cend(); ++it)
        dataSet.setParam(it.key(), it.value());
    dataSet.open();
}

namespace licsql {

// A key typed or read as text, turned into a number: " 125 " gives 125. Empty text, letters or a
// number beyond 64 bits give an invalid variant, not 0, so a bad key isn't taken for the row
// numbered 0.
QVariant chaveInteira(const QString &texto)
{
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(valor) : QVariant();
}

// Quotes a text for SQL, doubling the quotes inside it: D'OESTE becomes 'D''OESTE'. The copy is
// needed because replace() changes the string it is called on.
QString literal(const QString &texto)
{
    QString t = texto;
    return u'\'' + t.replace(u'\'', u"''"_s) + u'\'';
}

// Builds a simple CASE: mapa("X", {{"p", "1"}}, "'2'") gives CASE X WHEN 'p' THEN '1' ELSE '2'
// END. The pairs are quoted here, but `expressao` and `senao` go in as raw SQL, so a text default
// must bring its own quotes and NULL must come without them. A NULL expression equals no WHEN and
// so takes the default. The list must hold at least one pair, as a CASE without a WHEN is not
// valid SQL.
QString mapa(const QString &expressao, std::initializer_list<Caso> casos, const QString &senao)
{
    QString sql = u"CASE "_s + expressao;
    for (const Caso &c : casos)
        sql += u" WHEN "_s + literal(QString::fromUtf8(c.de)) + u" THEN "_s + literal(QString::fromUtf8(c.para));
    return sql + u" ELSE "_s + senao + u" END"_s;
}

// `numlic` is an SQL expression, not a value. With no session recorded MAX gives NULL, and a
// comparison with it matches no row, so the queries that filter by it come back empty.
QString ultimaSessao(const QString &numlic)
{
    return u"(SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS WHERE SS.NUMLIC = "_s + numlic + u')';
}

} // namespace licsql

using namespace licsql;

namespace {

// The parameters of the queries for one procurement. One entry is enough for the statements that
// name :NUMLIC more than once, such as those of convenio and comissao.
QVariantMap numlic(const QString &vNUMLIC)
{
    return {{u"NUMLIC"_s, chaveInteira(vNUMLIC)}};
}

// Both conditions need the enclosing statement to name CADLIC as L. An empty DISCR7 (NULL) makes
// this one unknown, which a CASE treats as not met, so the procurement counts as judged by item.
const QString Global = u"UPPER(L.DISCR7) LIKE '%GLOBAL%'"_s;
// Also true for a procurement without items, since no item then lacks a lot: a global one without
// items is of type LOTE with 0 lots, not of type GLOBAL with 1.
const QString TodosComLote =
    u"NOT EXISTS (SELECT 1 FROM CADPROLIC IL WHERE IL.NUMLIC = L.NUMLIC AND IL.LOTELIC IS NULL)"_s;

// The kinds of the first rule that holds, as code and text.
struct Situacao
{
    // Raw SQL on L, put into the CASE as it stands; the code and the text below are quoted by
    // literal.
    const char *condicao;
    const char *codigo;
    const char *texto;
};
// The order decides, because the first rules overlap. A procurement with COMP '3', homologated and
// with REGISTROPRECO 'S' meets the first and the third rule and must get 10, not 11; the partial
// case (7) must likewise come before the plain 11. A NULL in HOUVE_HOM or HOUVE_ADJ counts as 'S'.
// The partial rule holds when at least one item of the last session has no CADPRO_FINAL row with
// SUBEM 1 and status 'C' or NULL.
const Situacao Situacoes[] = {
    {"COALESCE(L.HOUVE_HOM, 'S') = 'S' AND L.COMP = '3' AND COALESCE(L.REGISTROPRECO, 'N') = 'S'", "10",
     "Homologada - Registro de Preco"},
    {"COALESCE(L.HOUVE_HOM, 'S') = 'S' AND L.COMP = '3' AND EXISTS (SELECT 1 FROM CADPRO_STATUS ST "
     "WHERE ST.NUMLIC = L.NUMLIC AND ST.SESSAO = (SELECT MAX(S2.SESSAO) FROM CADLIC_SESSAO S2 WHERE S2.NUMLIC = "
     "L.NUMLIC) AND NOT EXISTS (SELECT 1 FROM CADPRO_FINAL PF WHERE PF.NUMLIC = ST.NUMLIC AND PF.SESSAO = "
     "ST.SESSAO AND PF.ITEMP = ST.ITEMP AND COALESCE(PF.STATUS, 'C') = 'C' AND PF.SUBEM = 1))",
     "7", "Homologacao Parcial"},
    {"COALESCE(L.HOUVE_HOM, 'S') = 'S' AND L.COMP = '3'", "11", "Homologada"},
    {"COALESCE(L.HOUVE_ADJ, 'S') = 'S' AND COALESCE(L.HOUVE_HOM, 'S') = 'N' AND L.COMP = '3'", "3", "Adjudicada"},
    {"L.COMP = '4'", "6", "Anulada"},
    {"L.COMP = '5'", "2", "Deserta"},
    {"L.COMP = '6'", "1", "Fracassada"},
    {"L.COMP = '7'", "4", "Revogada"},
};

// Code and text come from the same rules in the same order, so the two columns of a row agree. The
// two defaults, 11 and Homologada, have to stay a pair as well.
QString situacao(bool texto)
{
    QString sql = u"CASE"_s;
    for (const Situacao &s : Situacoes)
        sql += u" WHEN "_s + QString::fromUtf8(s.condicao) + u" THEN "_s
            + literal(QString::fromUtf8(texto ? s.texto : s.codigo));
    return sql + (texto ? u" ELSE 'Homologada' END"_s : u" ELSE '11' END"_s);
}

// The keys are compared with the name in upper case and without outer spaces, so a new key must be
// in upper case too, accents included. Several names share a code: LEILÃO and CONCURSO both give
// OUTRAS. A name not listed, or a procurement whose modality was not found by the outer joins,
// gives NULL.
QString modalidade()
{
    return mapa(u"UPPER(TRIM(M.DESCMODLEI))"_s,
        {{"DISPENSA", "DISPENSA"}, {"DISPENSA ELETRÔNICA", "DISPENSA"}, {"CONVITE", "CONVITE"},
            {"TOMADA DE PREÇOS", "TOMADA"}, {"CONCORRÊNCIA", "CONCORRENCIA"}, {"INEXIGIBILIDADE", "INEX"},
            {"LEILÃO", "OUTRAS"}, {"CONCURSO", "OUTRAS"}, {"PREGÃO PRESENCIAL", "PREGAOPRESENCIAL"},
            {"PREGÃO ELETRÔNICO", "PREGAOELETRONICO"}},
        u"NULL"_s);
}

// The result columns of sql_lic: alias (or column) and its expression. Firebird 3 takes names of at
// most 31 characters, so the three page-number columns with longer names are not returned.
struct Coluna
{
    // Goes into the SQL without quotes, so Firebird folds it to upper case: two aliases that
    // differ only in case would be the same name.
    const char *alias;
    const char *expressao; // null: the column of L with that name
};
// An expression may use only the aliases that sql_lic joins: L, TE, R, M, MA and LA. Those on R
// are NULL when the procurement has no resource declaration. In BeneficioLei1232006 the stored '0'
// gives '1' and '1' gives '2'; a NULL is read as '2', matches no WHEN and ends as '3'. The sheets
// of the legal opinion come from the latest session that has them filled in, not simply from the
// latest opinion.
const Coluna ColunasLic[] = {
    {"NUMLIC", nullptr}, {"PROCLIC", nullptr}, {"COMP", nullptr},
    {"ModalidadeLicitacaoFls", "L.FOLHAS_MODLIC_TCE"}, {"CodigoLicitacao", "L.CODTCE"},
    {"NumeroProcessoAdm", "L.PROCESSO"}, {"AnoProcessoAdm", "L.PROCESSO_ANO"},
    {"NumAtaRegPreco", "L.CONTROLE_ATA_RP"}, {"DtAtaRegPreco", "L.DTHOM"},
    {"CARONA", "COALESCE(L.CARONA, 'N')"}, {"NOME_EMPRESA", "TE.NOME"}, {"DATAE", nullptr},
    {"NomeDetentor", "L.NOME_ORGAO_CARONA_RP"}, {"NumeroLicitacao", "L.NUMPRO"}, {"EditalNumero", "L.NUMERO"},
    {"AnoLicitacao", "COALESCE(L.ANOMOD, L.ANO)"}, {"Lei13121", "COALESCE(L.LEI_INVERTFASESTCE, 'N')"},
    {"DtAutorizacao", "L.DTAUTORIZA_CARONA_RP"}, {"EditalFls", "L.DATAE_FOLHAS_TCE"}, {"EditalDt", "L.DATAE"},
    {"DescricaoObjeto", "L.DISCR"}, {"JustificativaContratacao", "L.JUSTIFCONTRATACAOTCE"},
    {"JustificativaContratacaoFls", "L.FOLHAS_JUSTIFCONTRATACAO_TCE"}, {"TotalPrevistoLicValor", "L.VALOR"},
    {"TotalLicitacaoValor", "L.VALOR1"}, {"DtSituacaoLicitacao", "L.DTENC"},
    {"Subcontratacao", "COALESCE(L.PERMITE_SUBCONTRATACAOTCE, 'N')"},
    {"BeneficioLei1232006", "CASE COALESCE(L.MICROEMPRESA, '2') WHEN '0' THEN '1' WHEN '1' THEN '2' ELSE '3' END"},
    {"recurso_tesouro", "R.TESOURO"}, {"recurso_adm_indireta", "R.RECURSOPROP_ADM"},
    {"recurso_estadual", "R.TRANSFCONV_EST"}, {"recurso_federal", "R.TRANSFCONV_FED"},
    {"recurso_operacao_credito", "R.OPERACAOCRED"}, {"outras_fontes", "R.OUTRASFONTE_REC"},
    {"recurso_fundo_especial", "R.RECURSOPROP_FUN"}, {"ExistenciaRecursosDt", "R.DTDECLARACAO"},
    {"ExistenciaRecursosFls", "R.FOLHAS"}, {"ExistenciaRecursosValor", "R.VALOR"},
    {"OutrasFontesDescricao", "R.DESCROUTROS"}, {"EMENDAPARLAMENT_IND", "R.EMENDAPARLAMENT_IND"},
    {"LRF_Fls", "L.LRF_FOLHAS_TCE"}, {"EstimativaTrienal", "L.LRF_ESTIMATIVA_TCE"},
    {"EstimativaTrienalFls", "L.LRF_ESTIMATIVAFOLHAS_TCE"}, {"AdequacaoPlano", "L.LRF_ADEQUACAO_TCE"},
    {"AdequacaoPlanoFls", "L.LRF_ADEQUACAOFOLHAS_TCE"}, {"MetasResultado", "L.LRF_METAS_TCE"},
    {"MetasResultadoFls", "L.LRF_METASFOLHAS_TCE"}, {"MedidasCompensacao", "L.LRF_MEDIDAS_TCE"},
    {"MedidasCompensacaoFls", "L.LRF_MEDIDASFOLHAS_TCE"}, {"PrevisaoPpaLdo", "L.LRF_PPALDO_TCE"},
    {"PrevisaoPpaLdoFls", "L.LRF_PPALDOFOLHAS_TCE"}, {"ParecerTecnicoJuridico", "L.PARECER"},
    {"ParecerTecnicoJuridicoFls",
     "(SELECT FIRST 1 PL.FOLHAS FROM PARECERLIC PL WHERE PL.NUMLIC = L.NUMLIC AND TRIM(COALESCE(PL.FOLHAS, '')) "
     "<> '' ORDER BY PL.SESSAO DESC, PL.CODPARECER DESC)"},
    {"AudienciaPublica", "L.AUDIENCIAPUBLIC_TCE"}, {"AudienciaPublicaDt", "L.DTAUDIENCIAPUBLIC_TCE"},
    {"AudienciaPublicaFls", "L.AUDIENCIAPUBLICFOLHAS_TCE"}, {"ObjetoLicitacao", "L.OBJETOLICTCE"},
    {"GarantiaEdital", "L.GARANTIA_TCE"}, {"GarantiaEditalItem", "L.GARANTIA_TOPICOITEM_TCE"},
    {"GarantiaEditalPercente", "L.GARANTIA_PERC_VALOR_TCE"}, {"GarantiaEditalValor", "L.GARANTIA_VALOR_TCE"},
    {"GarantiaEditalFls", "L.GARANTIA_COMP_FOLHAS_TCE"}, {"POSSUI_AMOSTRA", "L.AMOSTRAS_TCE"},
    {"AmostrasItem", "L.AMOSTRAS_TOPICOITEM_TCE"}, {"AmostrasFls", "L.AMOSTRAS_FOLHAS_TCE"},
    {"FinalidadeEquipamento", "L.COMPTI_FINALIDADE_TCE"}, {"CompatCompuSistemas", "L.COMPTI_COMPATIBLIDADE_TCE"},
    {"PedSubEquipAntigos", "L.COMPTI_SUBSTITUICAO_TCE"}, {"PedidoNomesMarcas", "L.COMPTI_MARCAS_TCE"},
    {"DescricaoTecnica", "L.COMPTI_DESCTECNICA_TCE"}, {"SoftwareProprietario", "L.COMPTI_SOFTWARE_TCE"},
    {"ManuaisEmPortugues", "L.COMPTI_MANUAIS_TCE"}, {"CertificadoANATEL", "L.COMPTI_HOMOLOGACAO_TCE"},
    {"VISTATECNICA", "L.VISITATEC_TCE"}, {"VTecQtidadeEmpresas", "L.VISITATEC_QTDEMP_TCE"},
    {"VTecItemEdital", "L.VISITATEC_TOPICOITEM_TCE"}, {"VTecFls", "L.VISITATEC_FOLHAS_TCE"},
    {"VTecPrazoEmDias", "L.VISITATEC_PRAZO_TCE"}, {"VTecExigeCurriculoProfissional", "L.VISITATEC_CURRICULO_TCE"},
    {"VTecExigeCREA_SP", "L.VISITATEC_CREA_TCE"}, {"NaturezaLicitacao", "L.NATUREZATCE"},
    {"DatasEntregaPropostaDt", "L.DTENV"}, {"DatasEntregaPropostaFls", "L.DTENV_FOLHAS_TCE"},
    {"DatasAberturaLicitacaoDt", "L.DATAE"}, {"DatasAberturaLicitacaoFls", "L.DATAE_FOLHAS_TCE"},
    {"DatasJulgamentoDt", "L.DTREAL"}, {"DatasJulgamentoFls", "L.DTREAL_FOLHAS_TCE"},
    {"TributosFederais", "COALESCE(L.TRIBUTOS_FEDERAL_TCE, 'N')"},
    {"TributosEstaduais", "COALESCE(L.TRIBUTOS_ESTADUAL_TCE, 'N')"},
    {"TributosMunicipais", "COALESCE(L.TRIBUTOS_MUNICIPAL_TCE, 'N')"},
    {"JulgRecursosAtaJulgHab", "COALESCE(L.JULGAMENTO_DOC_TCE, 'N')"},
    {"JulgRecursosAtaJulgHabDt", "L.JULGAMENTO_DTDOC_TCE"}, {"JulgRecursosAtaJulgHabFls", "L.JULGAMENTO_DOCFOLHAS_TCE"},
    {"JulgRecursosAtaAberturaPropDt", "L.DTENV"}, {"JulgRecursosAtaAberturaPropFls", "L.DTENV_FOLHAS_TCE"},
    {"QuadroCompAberturaProp", "L.COMPARA_PROPOSTAS_TCE"}, {"QuadroCompAberturaPropDt", "L.DTENV"},
    {"QuadroCompAberturaPropFls", "L.COMPARA_PROPOSTASFOLHAS_TCE"},
    {"SessaoPublica", "L.SESSAO_PUBLICA_TCE"}, {"SessaoPublicaFls", "L.SESSAO_PUBLICAFOLHAS_TCE"},
    {"PublicacaoAtoRatificacao", "L.HOUVEPUBLIC_RATIF_TCE"}, {"PublicacaoAtoRatificacaoDt", "L.DTRATIF_PUBLIC_TCE"},
    {"PublicacaoAtoRatificacaoFls", "L.DATAE_FOLHAS_TCE"}, {"DataFinalizacaoProcesso", "L.DTENC"},
    {"FundamentoLeiArtigo", "COALESCE(LOWER(TRIM(L.ARTIGO_INCISO)), '')"}, {"ARTIGO_INCISO", nullptr},
    {"JustificativaContratacaoDireta", "L.JUSTIFCONTRATACAOTCE"},
    {"Art3Resolucao072014Comprovacao", "COALESCE(L.TCONTRATFUNDART3_TCE, 'N')"},
    {"HOUVEPUBLIC_HOM_TCE", nullptr},
    {"HomologacaoPublicacaoDt", "L.DTHOMPUBLIC_TCE"}, {"HomologacaoPublicacaoFls", "L.DTHOM_FOLHAS_TCE"},
    {"HOUVEPUBLIC_ADJ_TCE", nullptr}, {"AdjudicacaoDt", "L.DTADJPUBLIC_TCE"}, {"AdjudicacaoFls", "L.DTADJ_FOLHAS_TCE"},
    {"AutoSecretEstDL4116596Fls", "L.AUTORIZACAO_FOLHAS_TCE"}, {"AutorizacaoResolucao7_2014", "L.DECLARA_DOC_TCE"},
    {"AutorizacaoResolucao7_2014_Fls", "L.DECLARA_DOCFOLHAS_TCE"},
    {"LicitacaoPossuiParticipantes", "COALESCE(L.POSSUI_PARTICIPANTES_TCE, 'N')"},
    {"REGISTROPRECO", "COALESCE(L.REGISTROPRECO, 'N')"},
};

// The columns of sql_lic that are code mappings or counts.
QStringList colunasDerivadas()
{
    // QuantidadeLotes follows the three types of sql_tipoLic. A global procurement with each item
    // in a lot counts the lots that hold items: 5 lots, 2 of them empty, give 3. A global one with
    // an item outside the lots counts as 1, and the others count their items. In TipoLicitacao a
    // NULL criterion is read as lowest unit price and gives 1, while a text not in the list gives
    // NULL.
    return {
        mapa(u"L.COMP"_s,
            {{"0", "INICIADA"}, {"1", "ABERTA"}, {"2", "CLASSIFICADA"}, {"3", "ENCERRADA"}, {"4", "ANULADA"},
                {"5", "DESERTA"}, {"6", "FRACASSADA"}, {"7", "REVOGADA"}},
            u"''"_s)
            + u" AS SITUACAO"_s,
        u"CASE WHEN "_s + Global + u" AND "_s + TodosComLote
            + u" THEN (SELECT COUNT(*) FROM CADLOTELIC LO WHERE LO.NUMLIC = L.NUMLIC AND EXISTS (SELECT 1 FROM "
              "CADPROLIC IQ WHERE IQ.NUMLIC = LO.NUMLIC AND IQ.LOTELIC = LO.LOTELIC)) WHEN "_s
            + Global + u" THEN 1 ELSE (SELECT COUNT(*) FROM CADPROLIC IQ WHERE IQ.NUMLIC = L.NUMLIC) END AS QuantidadeLotes"_s,
        situacao(false) + u" AS SituacaoLicitacao"_s,
        situacao(true) + u" AS DescricaoSituacaoLicitacao"_s,
        mapa(u"COALESCE(LOWER(TRIM(L.DISCR7)), 'menor preco unitario')"_s,
            {{"menor preco unitario", "1"}, {"menor preco global", "1"}, {"menor acrescimo", "1"},
                {"menor acrescimo global", "1"}, {"tecnica e preco", "2"}, {"tecnica e preco global", "2"},
                {"melhor tecnica", "3"}, {"melhor tecnica global", "3"}, {"maior desconto", "5"},
                {"maior desconto global", "5"}, {"maior preco unitario", "6"}, {"maior preco global", "6"},
                {"maior acrescimo", "6"}, {"maior acrescimo global", "6"}},
            u"NULL"_s)
            + u" AS TipoLicitacao"_s,
        mapa(u"LOWER(TRIM(L.TIPOOBJETOTCE))"_s,
            {{"compras e serviços", "COMPRASERVICOS"}, {"compras e serviços de ti", "COMPRASERVICOSTI"},
                {"obras e serviços de engenharia", "OBRA"}},
            u"NULL"_s)
            + u" AS COMPRA"_s,
        mapa(u"LOWER(TRIM(L.LRF_ESPECIE_TCE))"_s,
            {{"art. 16", "16"}, {"art. 17", "17"}, {"não se enquadra nas anteriores", "NE"}}, u"NULL"_s)
            + u" AS LRF"_s,
        modalidade() + u" AS MODLICITACAO"_s,
        mapa(u"LOWER(TRIM(L.AUTORIZACAO_TCE))"_s,
            {{"não se aplica", "NA"}, {"licitação exclusiva", "S"}, {"tratamento diferenciado / simplificado", "N"}},
            u"NULL"_s)
            + u" AS AutoSecretEstDL4116596"_s,
    };
}

// Compared with UPPER(TRIM(...)) of the modality, so the names must be in upper case. Two kinds of
// sql_lic use this one list, one to leave these modalities out and one to take them; that keeps a
// procurement from being in both.
const QString Dispensas = u"('DISPENSA', 'DISPENSA ELETRÔNICA', 'INEXIGIBILIDADE')"_s;
// Holds for a COMP that is filled in and past '0', '1' and '2', so not for '1', which the SITUACAO
// column calls ABERTA. The COALESCE makes a NULL or blank COMP fail the test.
const QString Aberta = u"TRIM(COALESCE(L.COMP, '')) <> '' AND L.COMP NOT IN ('0', '1', '2')"_s;

// The condition of one kind on L and M. No procurement meets two of them: the first takes CARONA
// 'S' with COMP '3', the second leaves exactly that pair out, and the third takes only CARONA
// other than 'S' and only the modalities the second refuses.
QString filtroTipo(const QString &tipo)
{
    // The choice rests on CARONA; the REGISTROPRECO column is not looked at.
    if (tipo == TTRESKA_LicSQL::TipoRegistroPrecoSim)
        return u"L.COMP = '3' AND COALESCE(L.CARONA, 'N') = 'S'"_s;
    // The COALESCE keeps a procurement without a modality in this kind: NULL NOT IN (...) is
    // unknown and would drop the row. CARONA 'S' is refused only together with COMP '3', so a
    // deserted one (COMP '5') with CARONA 'S' is still listed here.
    if (tipo == TTRESKA_LicSQL::TipoRegistroPrecoNao)
        return Aberta + u" AND COALESCE(UPPER(TRIM(M.DESCMODLEI)), '') NOT IN "_s + Dispensas
            + u" AND (COALESCE(L.CARONA, 'N') <> 'S' OR L.COMP <> '3')"_s;
    // No COALESCE is needed on the modality here: a NULL name makes the IN unknown, and the row is
    // left out as it should be.
    if (tipo == TTRESKA_LicSQL::TipoContratacaoDireta)
        return Aberta + u" AND UPPER(TRIM(M.DESCMODLEI)) IN "_s + Dispensas + u" AND COALESCE(L.CARONA, 'N') <> 'S'"_s;
    // An unknown kind still gives a valid statement with the same columns and parameter, only
    // without rows.
    return u"1 = 0"_s;
}

// The smallest resource declaration of the procurement.
QString primeiroRecurso(const QString &numlic)
{
    // `numlic` is an SQL expression: L.NUMLIC inside sql_lic, :NUMLIC in the detail queries. Both
    // must pick the same declaration, or the agreements and financing would belong to another one
    // than the amounts of the main query. Without a declaration MIN gives NULL: the outer join of
    // sql_lic keeps the procurement with empty R columns, and the detail queries return nothing.
    return u"(SELECT MIN(RM.CODRECURSO) FROM RECURSOLIC RM WHERE RM.NUMLIC = "_s + numlic + u')';
}

} // namespace

// The procurements of one kind and company whose CADLICITACAO row has ENVIOU_TCE = 'X'; any other
// value of that flag keeps a procurement out. `vTipoDocumento` decides the filter and whether the
// Validade column exists, so a reader may ask for Validade only under TipoRegistroPrecoSim.
ConsultaLic TTRESKA_LicSQL::sql_lic(const QString &vTipoDocumento, const QString &vEMPRESA)
{
    // Trimmed once, so the filter and the test for Validade judge the same text.
    const QString tipo = vTipoDocumento.trimmed();
    QStringList colunas;
    for (const Coluna &c : ColunasLic) {
        const QString alias = QString::fromLatin1(c.alias);
        // {"EditalDt", "L.DATAE"} becomes L.DATAE AS EditalDt, and {"NUMLIC", nullptr} becomes
        // L.NUMLIC.
        colunas << (c.expressao ? QString::fromUtf8(c.expressao) + u" AS "_s + alias : u"L."_s + alias);
    }
    colunas << colunasDerivadas();
    // Months from homologation to the end date kept as text in DISCR10: 31/12/2024 becomes
    // 31.12.2024, which Firebird reads as day, month, year. DATEDIFF compares months without the
    // days, so 31.01 to 01.02 gives 1. The cast fails the whole statement on a text that is no
    // date, so the column must not be added for kinds where DISCR10 may hold something else.
    if (tipo == TipoRegistroPrecoSim)
        colunas << u"DATEDIFF(MONTH FROM L.DTHOM TO CAST(REPLACE(TRIM(L.DISCR10), '/', '.') AS DATE)) AS Validade"_s;
    // The joins to CADLICITACAO and TABEMPRESA are inner, so a procurement without them is
    // dropped; modality and resources are outer and only leave their columns empty. The modality
    // is reached through MODLICANO by code, company and year: with no row for that year M is NULL,
    // and filtroTipo then counts the procurement among the non-direct ones. Tying R to one
    // declaration keeps a procurement with several from being returned several times.
    const QString sql = u"SELECT "_s + colunas.join(u", "_s)
        + u" FROM CADLIC L JOIN CADLICITACAO LA ON LA.NUMLIC = L.NUMLIC"
          " JOIN TABEMPRESA TE ON TE.EMPRESA = LA.EMPRESA"
          " LEFT JOIN MODLICANO MA ON MA.CODMOD = L.CODMOD AND MA.EMPRESA = L.EMPRESA AND MA.ANOMOD = L.ANOMOD"
          " LEFT JOIN MODLIC M ON M.CODMOD = MA.CODMOD"
          " LEFT JOIN RECURSOLIC R ON R.NUMLIC = L.NUMLIC AND R.CODRECURSO = "_s
        + primeiroRecurso(u"L.NUMLIC"_s) + u" WHERE LA.EMPRESA = :EMPRESA AND LA.ENVIOU_TCE = 'X' AND "_s
        + filtroTipo(tipo) + u" ORDER BY L.EMPRESA, L.ANO, L.NUMLIC"_s;
    return {sql, {{u"EMPRESA"_s, chaveInteira(vEMPRESA)}}};
}

// Tests the same conditions in the same order as QuantidadeLotes in sql_lic; the two must change
// together, or the type would no longer fit the number of lots.
ConsultaLic TTRESKA_LicSQL::sql_tipoLic(const QString &vNUMLIC)
{
    return {u"SELECT L.NUMLIC, CASE WHEN "_s + Global + u" AND "_s + TodosComLote + u" THEN 'LOTE' WHEN "_s + Global
            + u" THEN 'GLOBAL' ELSE 'ITEM' END AS TIPOLIC FROM CADLIC L WHERE L.NUMLIC = :NUMLIC"_s,
        numlic(vNUMLIC)};
}

// Takes the statement from the kind's row, so the tables that number its lots are named only
// there. The base must be one of TiposArquivoEnvio, because the lookup gives null for any other
// and its result is used directly. The value read may be 0 or NULL when no lot exists yet.
ConsultaLic TTRESKA_LicSQL::sql_maxLoteEnvioTCE()
{
    return {TipoArquivoEnvioDe(u"TRESKA4_0_REGISTRO_PRECO"_s)->sqlMaiorLote(), {}};
}

namespace {

// The agreements of one type under the procurement's first declaration. `tipo` and the names are
// pasted into the SQL unquoted by literal, so they must be fixed texts of the program, never data.
ConsultaLic convenio(const QString &vNUMLIC, const char *tipo, const QString &nome, const QString &contrapartida)
{
    // `nome` goes into the middle of the aliases: "Estadual" gives ConvenioEstadualNum and
    // RepasseConvenioEstadualValor. The counterpart's alias is passed whole because it is
    // shortened: ContrapartidaConvenioEstadualValor would have 34 characters, over Firebird 3's
    // 31, while ContrapartidaConvenioEstValor has 29.
    return {u"SELECT C.CONVENIO, C.NUMCONV AS Convenio"_s + nome + u"Num, C.ANOCONV AS Convenio"_s + nome
            + u"Ano, C.VALORREPASSE AS RepasseConvenio"_s + nome + u"Valor, C.VALORCONTRAP AS "_s + contrapartida
            + u" FROM RECURSOCONVLIC C WHERE C.NUMLIC = :NUMLIC AND C.TIPOCONV = '"_s + QLatin1String(tipo)
            + u"' AND C.CODRECURSO = "_s + primeiroRecurso(u":NUMLIC"_s) + u" ORDER BY C.ID"_s,
        numlic(vNUMLIC)};
}

} // namespace

ConsultaLic TTRESKA_LicSQL::sql_convenioEstadualLic(const QString &vNUMLIC)
{
    return convenio(vNUMLIC, "E", u"Estadual"_s, u"ContrapartidaConvenioEstValor"_s);
}

ConsultaLic TTRESKA_LicSQL::sql_convenioFederalLic(const QString &vNUMLIC)
{
    return convenio(vNUMLIC, "F", u"Federal"_s, u"ContrapartidaConvenioFedValor"_s);
}

// Limited to the first declaration like the agreements, but with no split by type: state and
// federal financing would come in one list, in the order of ID.
ConsultaLic TTRESKA_LicSQL::sql_financiamentoLic(const QString &vNUMLIC)
{
    return {u"SELECT F.NOME_AGENTE AS AgenteFinanceiro, F.NUMCONTRATO AS ContratoFinanciamentoNum,"
            " F.ANOCONTRATO AS ContratoFinanciamentoAno, F.VALORREPASSE AS RepasseContratoFinancValor"
            " FROM RECURSOFINANLIC F WHERE F.NUMLIC = :NUMLIC AND F.CODRECURSO = "_s
            + primeiroRecurso(u":NUMLIC"_s) + u" ORDER BY F.ID"_s,
        numlic(vNUMLIC)};
}

ConsultaLic TTRESKA_LicSQL::sql_publicacaoLic(const QString &vNUMLIC)
{
    // A NULL type is read as 'outros', which is not in the list, so it ends as '3' just like an
    // unknown text.
    const QString veiculo = mapa(u"COALESCE(LOWER(TRIM(P.TIPOPUBL)), 'outros')"_s,
        {{"diário oficial da união", "1"}, {"diário oficial do estado", "5"}, {"diário oficial do município", "7"},
            {"jornal de grande circulação", "2"}, {"jornal regional", "4"}, {"quadro de aviso", "8"}},
        u"'3'"_s);
    return {u"SELECT P.NUMLIC, P.CODPUBL, P.NROPUBL, P.DTPUB AS PublicacaoData, P.HORPUB, P.TIPOPUBL, "_s + veiculo
            + u" AS VeiculoPublicacao, P.NOMPUBL AS PublicacaoDescr, P.USUARIO, P.DTAINSERE, P.USUALT, P.DTAALT,"
              " P.CODIF, P.SITUACAOTCE, P.EDITAL, P.FOLHAS AS PublicacaoFls,"
              " COALESCE(P.TIPOPUBL_ATO_OFICIAL, 'N') AS PublicacaoOficial"
              " FROM PUBLICLIC P WHERE P.NUMLIC = :NUMLIC ORDER BY P.NUMLIC, P.CODPUBL"_s,
        numlic(vNUMLIC)};
}

// Only the appeals of the last session are returned; those of earlier sessions are left out. The
// supplier is joined from outside, so an appeal whose CODIF is not in DESFOR still comes, with the
// supplier's columns empty.
ConsultaLic TTRESKA_LicSQL::sql_recursosLic(const QString &vNUMLIC)
{
    // An appeal without a result, or with a text not listed, gives an empty text; the stored
    // RESULTADO is returned beside it, so the two cases can still be told apart.
    const QString resultado = mapa(u"LOWER(TRIM(R.RESULTADO))"_s,
        {{"provido", "1"}, {"desprovido", "2"}, {"provido parcialmente", "3"}, {"não julgado", "4"}}, u"''"_s);
    return {u"SELECT R.NUMLIC, R.SESSAO, R.COD_RECURSO, R.CODIF, R.DT_RECURSO AS RecursoDtImpetracao, R.HR_RECURSO,"
            " R.DESC_RECURSO, R.FOLHAS_RECURSO AS RecursoFls, R.PRAZO_RESPEITADO AS RecursoPrazoLegal, R.RESULTADO, "_s
            + resultado
            + u" AS RecursoResultado, R.DESC_RESULTADO, R.FOLHAS_RESULTADO AS RecursoDecisaoFls, R.USUARIO,"
              " R.DTAINSERE, R.USUALT, R.DTAALT, F.NOMEFOR, F.CODTIP, F.INSMF, F.TRESKA_TIPO, F.TRESKA_NUMERO,"
              " F.ESTRANGEIRO, F.ESTRANGEIRO_DOC"
              " FROM RECURSO_INTERPOSICAO_LIC R LEFT JOIN DESFOR F ON F.CODIF = R.CODIF"
              " WHERE R.NUMLIC = :NUMLIC AND R.SESSAO = "_s
            + ultimaSessao() + u" ORDER BY R.NUMLIC, R.SESSAO, R.COD_RECURSO"_s,
        numlic(vNUMLIC)};
}

ConsultaLic TTRESKA_LicSQL::sql_indicesEconomicosLic(const QString &vNUMLIC)
{
    // Whatever is not one of the seven named indices, NULL included, becomes '8'; DESCROUTROS is
    // returned with it to describe such an index.
    const QString tipo = mapa(u"LOWER(TRIM(I.TPINDICE))"_s,
        {{"liquidez imediata", "1"}, {"liquidez corrente", "2"}, {"liquidez seca", "3"}, {"liquidez geral", "4"},
            {"endividamento a curto prazo", "5"}, {"endividamento total", "6"}, {"capital social mínimo", "7"}},
        u"'8'"_s);
    return {u"SELECT I.NUMLIC, I.CODINDICE, I.TOPICOITEM AS IndiceEconomicoItemEdital, I.FOLHAS AS IndiceEconomicoFls,"
            " I.TPINDICE, "_s
            + tipo
            + u" AS IndiceEconomicoTipo, I.DESCROUTROS, I.VALOR AS IndiceEconomicoValor, I.USUARIO, I.DTAINSERE,"
              " I.USUALT, I.DTAALT FROM INDICESLIC I WHERE I.NUMLIC = :NUMLIC ORDER BY I.NUMLIC, I.CODINDICE"_s,
        numlic(vNUMLIC)};
}

// The joins form a chain: the certificate's session and ITEMP find the CADPRO_STATUS row, its ITEM
// finds the procurement's item, that item's CADPRO the product, and its LOTELIC the lot. All are
// outer, so a certificate is kept even when a link is missing, but without the status row the
// item, product and lot columns are all NULL. ITEMP is returned twice, once as NumeroLote.
ConsultaLic TTRESKA_LicSQL::sql_atestadoDesempenhoLic(const QString &vNUMLIC)
{
    return {u"SELECT A.NUMLIC, A.SESSAO, A.ITEMP AS NumeroLote, A.ITEMP, A.ID, A.DESCRICAO AS AtestadoDescricao,"
            " A.TOPICOITEM AS AtestadoEditalItem, A.FOLHAS AS AtestadoFls, A.PERC_OBJ AS AtestadoPercentual,"
            " A.QTD AS AtestadoQuantidade, A.USUARIO, A.DTAINSERE, A.USUALT, A.DTAALT, S.ITEM, I.CADPRO, I.QUAN1,"
            " P.DISC1, P.UNID1, S.LOTELIC, LO.DESCR AS NLOTELIC, 'Proposta para todos os itens' AS DISC_GLOBAL"
            " FROM CADPRO_ATESTADODESEMP A"
            " LEFT JOIN CADPRO_STATUS S ON S.NUMLIC = A.NUMLIC AND S.SESSAO = A.SESSAO AND S.ITEMP = A.ITEMP"
            " LEFT JOIN CADPROLIC I ON I.NUMLIC = S.NUMLIC AND I.ITEM = S.ITEM"
            " LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO"
            " LEFT JOIN CADLOTELIC LO ON LO.NUMLIC = S.NUMLIC AND LO.LOTELIC = S.LOTELIC"
            " WHERE A.NUMLIC = :NUMLIC AND A.SESSAO = "_s
            + ultimaSessao() + u" ORDER BY A.NUMLIC, A.SESSAO, A.ITEMP, A.ID"_s,
        numlic(vNUMLIC)};
}

namespace {

// The two parts of the commission: a link without a member code takes every member, one with a code
// takes that member.
QString comissao(const QString &colunas, const QString &ordem)
{
    // Ends inside the ON condition of MEMBROS on purpose of use: the second half of the union goes
    // on with AND M.CODIGO = LC.CODIGO, so nothing may be put after that condition here.
    const QString de = u" FROM LICITCOMISS LC JOIN COMISSAO C ON C.CODCOMISS = LC.CODCOMISS"
                       " JOIN MEMBROS M ON M.CODCOMISS = LC.CODCOMISS"_s;
    // UNION without ALL drops equal rows, so a member reached both through a link to the whole
    // commission and through a link of their own comes once. Both halves take the same `colunas`,
    // as a union needs, and `ordem` must give column positions such as "1, 2", since the order of
    // a union can't name the columns of its tables.
    return u"SELECT "_s + colunas + de + u" WHERE LC.NUMLIC = :NUMLIC AND LC.CODIGO IS NULL UNION SELECT "_s
        + colunas + de + u" AND M.CODIGO = LC.CODIGO WHERE LC.NUMLIC = :NUMLIC AND LC.CODIGO IS NOT NULL ORDER BY "_s
        + ordem;
}

} // namespace

ConsultaLic TTRESKA_LicSQL::sql_membrosComissaoLic(const QString &vNUMLIC)
{
    // The default '2' takes in every other post, and a member without one.
    const QString atribuicao = mapa(u"LOWER(TRIM(M.CARGO))"_s,
        {{"presidente", "1"}, {"pregoeiro", "3"}, {"equipe de apoio", "4"}, {"servidor designado", "5"},
            {"leiloeiro", "6"}, {"secretario", "7"}},
        u"'2'"_s);
    const QString natureza = mapa(u"LOWER(TRIM(M.CARGOTP))"_s,
        {{"servidor efetivo", "1"}, {"cargo comissão", "2"}, {"agente político", "3"}, {"emprego temporário", "4"}},
        u"'6'"_s);
    const QString tipo = mapa(u"LOWER(TRIM(C.TIPO))"_s, {{"p", "1"}, {"s", "3"}}, u"'2'"_s);
    // The order "1, 2" is by NUMLIC and CODCOMISS, so the members of a commission stay together
    // but have no fixed order among themselves.
    return {comissao(u"LC.NUMLIC, LC.CODCOMISS, C.PORTARIA AS NumAtoDesignacao, C.DATA AS AnoAtoDesignacao,"
                     " C.PUBLIC_ATODESIG AS AtoDesignacaoCommissao, C.DTPUBLIC_ATODESIG AS AtoDesignacaoCommissaoDt,"
                     " C.FOLHASPUBLIC_ATODESIG AS AtoDesignacaoCommissaoFls, M.CPF AS CPFIntegrante,"
                     " M.NOME AS NomeIntegrante, "_s
                         + atribuicao + u" AS AtribuicaoIntegrante, "_s + natureza
                         + u" AS NaturezaCargoOcupado, M.CARGO_ENTIDADE AS CargoOcupadoIntegrante, "_s + tipo
                         + u" AS TipoComissaoLicitacao, C.DT_INI_PI, C.DT_FIM_PI"_s,
                u"1, 2"_s),
        numlic(vNUMLIC)};
}

// None of the columns names a member, so the union folds a commission of five members into one
// row. They come by PORTARIA and then by CODCOMISS, the second and first columns. The inner join
// to MEMBROS still applies: a commission without members gives no row.
ConsultaLic TTRESKA_LicSQL::sql_portariaComissaoLic(const QString &vNUMLIC)
{
    return {comissao(u"LC.CODCOMISS, C.PORTARIA AS NumAtoDesignacao, C.DATA AS AnoAtoDesignacao"_s, u"2, 1"_s),
        numlic(vNUMLIC)};
}

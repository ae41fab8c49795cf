/*
 * Supplies the fixed description of the eight selection tabs: the grid columns each one shows, the
 * filter fields it offers and the names that belong to it. Small helpers build the repeated
 * pieces, and AbasSelecao assembles them once into a static table that callers read by reference.
 * Field and control names are plain strings here, so a misspelt one is not caught when building.
 */
#include "procurement/forms/abasselecao.h"

using namespace Qt::StringLiterals;

namespace {

using C = CampoFiltro;

// Six places, a slash and two places, as in 000123/15. Each of the eight tabs has a filter with
// this mask, labelled Licitação or Proc. Licitatório, so a change here reaches them all. The ;1;_
// ending is the same in every mask of this file, including the two written directly in the table
// for Termo and Cod.Local.
const QString ProcLic = u"999999/99;1;_"_s;
// Four places, a slash and two places, as in 0042/15. It serves both the Num.Instrumento and the
// Contrato filters, in every tab but Licitação. The mask for Termo looks alike but has five places
// before the slash, so the two cannot be exchanged.
const QString Instrumento = u"9999/99;1;_"_s;
// Digits only, with no separator. It is used through ajuste() alone, so a change here reaches each
// tab that calls that helper.
const QString CodAjuste = u"9999999999999;1;_"_s;

// The defaults cover the common case, a visible column 90 wide. Arguments are positional, so
// hiding a column means giving its width as well: CODAJUSTE in the Empenho tab passes 60 and then
// false, which keeps it in the list marked as not visible. It is the one such column in the table.
GridColumn col(const QString &f, const QString &t, int w = 90, bool visivel = true)
{
    return {f, t, w, visivel};
}

// Takes the column by value, so it can wrap a col() call inside the table and return the changed
// copy. Two columns use it, VALORCOT and VALORLIC of Licitação.
GridColumn negrito(GridColumn c)
{
    c.bold = true;
    return c;
}

// The three columns every tab begins with after its flag, and the deadline.
QVector<GridColumn> inicio(const QString &flag, const QString &data, const QString &lote)
{
    // The first three field names are parameters because the tabs differ: Ajuste uses ENVIOU and
    // DTENVIO, Registro de Obras the _CADOBRA names, and Documento Fiscal ENVIOU_DOC_TCE with the
    // common LOTEENVIO_TCE. DTPREVISAO_ENVIO is fixed, so the data of each tab needs a field of
    // exactly that name.
    return {col(flag, u"Status"_s, 45), col(data, u"Dt.Geração"_s, 80), col(lote, u"Nº Lote Geração"_s, 90),
        col(u"DTPREVISAO_ENVIO"_s, u"Dt. Previsão de Envio Até"_s, 130)};
}

// Appends b to its own copy of a, so the columns from inicio stay in front. For Aditivo, the four
// common columns plus NUMAJUSTE, CONTRATO, TERMO and PROCLIC give eight.
QVector<GridColumn> mais(QVector<GridColumn> a, const QVector<GridColumn> &b)
{
    a += b;
    return a;
}

// Carries a name but no label or options. Each tab has one, first among its filters except in
// Licitação, where three Marca entries come before it.
C modo(const QString &nome) { return {C::Modo, nome, {}, {}}; }
// Makes one end of the send date range; ate chooses only the label. The pair reads as one phrase,
// "Período por Data de Envio de" and then "até", only if the false entry stands directly before
// the true one. Other ranges use "até" as well, so the label does not identify a field; nome does.
C envio(const QString &nome, bool ate) { return {C::Data, nome, ate ? u"até"_s : u"Período por Data de Envio de"_s, {}}; }
// The same pairing for the send-by deadline, which each tab has once. The control names follow the
// order of the tabs: counting from 0, tab i has EvDateEdit numbers 2+2i and 3+2i, so Registro de
// Obras, tab 4, has 10 and 11. EvDateEdit1 is outside this series: it starts the send date range
// of Licitação.
C previsao(const QString &nome, bool ate)
{
    return {C::Data, nome, ate ? u"até"_s : u"Período por Dt. Previsão de Envio Até de"_s, {}};
}
C lote(const QString &nome) { return {C::Texto, nome, u"Nº Lote Geração"_s, {}}; }
// Used by every tab but Licitação, which has a Cód. Licitação (TC) text filter instead.
C ajuste(const QString &nome) { return {C::Mascara, nome, u"Cód. Ajuste"_s, CodAjuste}; }

} // namespace

// The table is built on the first call and shared from then on; the language guarantees that this
// happens once even with several threads. The rows are const and live until the program ends, so
// callers may keep references to them. The first call must come after the mask constants above are
// initialised, as it does from code run under main; a static initialiser in another file has no
// such guarantee.
const QVector<AbaSelecao> &AbasSelecao()
{
    // Rows are positional, and grid numbers do not follow row order (DBGrid3, 2, 4, 1 and so on).
    // Control names do not tell the kind: MaskEdit1 is Texto, MaskEdit2 a date, MaskEdit3 a
    // Mascara. The list "|CONTRATO|EMPENHO" has its empty entry first, cboSituacao has it last.
    // The name after the filters need not be the grid's flag field: Licitação gives COMP beside
    // ENVIOU_TCE. NUMSUB is headed Liq. in Documento Fiscal but Parc. in Pagamentos, where Liq. is
    // NUMLIQ.
    static const QVector<AbaSelecao> abas{
        {TdmSelecaoLicit::Licitacao, u"Licitação"_s, u"TabLicit"_s, u"DBGrid3"_s,
            mais(inicio(u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s),
                {col(u"CODTCE"_s, u"Cód. Licitação (TC)"_s), col(u"PROCLIC"_s, u"Proc. Licitatório"_s),
                    col(u"EMPRESA"_s, u"Ent."_s, 40), col(u"ANOMOD"_s, u"Ano Mod."_s, 60),
                    col(u"CODMOD"_s, u"Cód. Mod."_s, 60), col(u"DESCMOD"_s, u"Desc. Modalidade"_s, 150),
                    col(u"NUMPRO"_s, u"Nº Mod."_s, 60), col(u"MASCMOD"_s, u"Mod. Formatada"_s),
                    col(u"SITUACAO"_s, u"Situação"_s), negrito(col(u"VALORCOT"_s, u"Total Cotado (Valor Previsto)"_s, 150)),
                    negrito(col(u"VALORLIC"_s, u"Total da Licitação"_s, 120)), col(u"PROCESSO"_s, u"Proc. Administrativo"_s),
                    col(u"PROCESSO_ANO"_s, u"Ano Proc. Adm."_s), col(u"DISCR"_s, u"Objeto"_s, 250),
                    col(u"DATAE"_s, u"Dt. Edital / Ratificação"_s), col(u"HORABE"_s, u"Hr. Edital / Ratificação"_s),
                    col(u"DTREAL"_s, u"Dt.Realização"_s), col(u"HORREAL"_s, u"Hr.Realiz."_s),
                    col(u"TIPOLIC"_s, u"Tipo"_s, 60), col(u"DTENC"_s, u"Dt. Encerramento"_s),
                    col(u"HORENC"_s, u"Hr. Encerramento"_s), col(u"REGPRECO"_s, u"Reg. Preço"_s, 60),
                    col(u"DTPRAZO"_s, u"Prazo de Validade"_s), col(u"CONTROLE_ATA_RP"_s, u"Nº Controle Ata Reg. Preço"_s),
                    col(u"DESC_CHAMADAPUB"_s, u"Chamamento Público"_s), col(u"DESC_CARONA"_s, u"Carona"_s, 60),
                    col(u"NOME_ORGAO_CARONA_RP"_s, u"Nome do Órgão Detentor (Carona)"_s, 200),
                    col(u"DTAUTORIZA_CARONA_RP"_s, u"Data da Autorização (Carona)"_s)}),
            {{C::Marca, u"ckRegPreco"_s, u" Registro de Preços"_s, {}},
                {C::Marca, u"ckChamamento"_s, u" Chamamento Público "_s, {}}, {C::Marca, u"ckCarona"_s, u" Carona"_s, {}},
                modo(u"cblicitacaonaoenviada"_s), {C::Texto, u"edCodTCE"_s, u"Cód. Licitação (TC)"_s, {}},
                envio(u"EvDateEdit1"_s, false), envio(u"MaskEdit2"_s, true),
                {C::Mascara, u"edtlicitacao"_s, u"Proc. Licitatório"_s, ProcLic}, {C::Texto, u"edAno"_s, u"Ano L."_s, {}},
                {C::Texto, u"edAnoMod"_s, u"Ano M."_s, {}}, {C::Texto, u"edCodMod"_s, u"Cód. M."_s, {}},
                {C::Texto, u"edDescMod"_s, u"Desc. Modalidade"_s, {}}, {C::Texto, u"edModalidade"_s, u"Nº Mod."_s, {}},
                {C::Texto, u"edMascMod"_s, u"Mod. Formatada"_s, {}}, {C::Texto, u"edNumRP"_s, u"Nº Con. Ata Reg. P."_s, {}},
                {C::Texto, u"edProcAdm"_s, u"Proc. Admin."_s, {}}, {C::Texto, u"MaskEdit1"_s, u"Ano A."_s, {}},
                {C::Texto, u"edDesc"_s, u"Objeto"_s, {}},
                {C::Lista, u"cboSituacao"_s, u"Situação"_s, u"ENCERRADA|ANULADA|DESERTA|FRACASSADA|REVOGADA|"_s},
                {C::Valor, u"edValorCotDe"_s, u"Total Cotado (Valor Previsto) de"_s, {}},
                {C::Valor, u"edValorCotAte"_s, u"até"_s, {}},
                {C::Valor, u"edValorLicDe"_s, u"Total da Licitação de"_s, {}}, {C::Valor, u"edValorLicAte"_s, u"até"_s, {}},
                previsao(u"EvDateEdit2"_s, false), previsao(u"EvDateEdit3"_s, true), lote(u"edLoteEnvioTCE"_s)},
            u"COMP"_s, u"LICITACAO"_s, {u"NUMLIC"_s}, u"PLicitacao"_s, u"Lic"_s},
        {TdmSelecaoLicit::Ajuste, u"Ajustes - Contrato/Empenho"_s, u"TabAjustes"_s, u"DBGrid2"_s,
            mais(inicio(u"ENVIOU"_s, u"DTENVIO"_s, u"LOTEENVIO_TCE"_s),
                {col(u"NUMAJUSTE"_s, u"Núm. Ajuste"_s), col(u"PROCLIC"_s, u"Proc.Licit."_s),
                    col(u"EMPRESA"_s, u"Ent."_s, 40), col(u"NOMEINSTR"_s, u"Instrumento"_s),
                    col(u"NUMINSTRUMENTO"_s, u"Num.Instrumento"_s), col(u"VALOR"_s, u"Valor Contrato/Empenho"_s, 140)}),
            {modo(u"cbajustenaoenviado"_s), {C::Lista, u"cbInstrumento"_s, u"Instrumento"_s, u"|CONTRATO|EMPENHO"_s},
                {C::Mascara, u"EdtProclic"_s, u"Licitação"_s, ProcLic},
                {C::Mascara, u"EdtInstrum"_s, u"Num.Instrumento"_s, Instrumento}, envio(u"dataDeAjustes"_s, false),
                envio(u"dataAteAjustes"_s, true), ajuste(u"edCodAjuste"_s), lote(u"edLoteEnvioAjuste"_s),
                previsao(u"EvDateEdit4"_s, false), previsao(u"EvDateEdit5"_s, true)},
            u"ENVIOU"_s, u"AJUSTE"_s, {u"CODAJUSTE"_s}, u"PAjuste"_s, u"Ajuste"_s},
        {TdmSelecaoLicit::Aditivo, u"Termo Aditivo"_s, u"TabAditivo"_s, u"DBGrid4"_s,
            mais(inicio(u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s),
                {col(u"NUMAJUSTE"_s, u"Núm.Ajuste"_s), col(u"CONTRATO"_s, u"Contrato"_s), col(u"TERMO"_s, u"Termo"_s),
                    col(u"PROCLIC"_s, u"Licitação"_s)}),
            {modo(u"cbaditivonaoenviado"_s), {C::Mascara, u"EdtContratoAdt"_s, u"Contrato"_s, Instrumento},
                {C::Mascara, u"EdtProclicAdt"_s, u"Licitação"_s, ProcLic},
                {C::Mascara, u"EdtTermoAdt"_s, u"Termo"_s, u"99999/99;1;_"_s}, envio(u"dataDeTermo"_s, false),
                envio(u"dataAteTermo"_s, true), ajuste(u"edCodAjusteAdt"_s), lote(u"edLoteEnvioAjusteAdt"_s),
                previsao(u"EvDateEdit6"_s, false), previsao(u"EvDateEdit7"_s, true)},
            u"ENVIOU_TCE"_s, u"ADITIVO"_s, {u"CONTRATO"_s, u"DTLAN"_s, u"TERMO"_s}, u"PAditivo"_s, u"Adt"_s},
        {TdmSelecaoLicit::Empenho, u"Empenhos com Contrato"_s, u"TabEmpenho"_s, u"DBGrid1"_s,
            mais(inicio(u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s),
                {col(u"NUMAJUSTE"_s, u"Núm.Ajuste"_s), col(u"NEMPG"_s, u"Empenho"_s), col(u"EMPRESA"_s, u"Ent."_s, 40),
                    col(u"PROCLIC"_s, u"Proc.Licit."_s), col(u"CONTRATO"_s, u"Contrato"_s),
                    col(u"CODAJUSTE"_s, u"Cod.Ajuste"_s, 60, false), col(u"NOMEFOR"_s, u"Fornecedor"_s, 200),
                    col(u"VALOR"_s, u"Valor Empenho"_s, 110)}),
            {modo(u"cbempenhonaoenviado"_s), {C::Mascara, u"EdtContratoEmp"_s, u"Contrato"_s, Instrumento},
                {C::Mascara, u"EdtLicitEmp"_s, u"Licitação"_s, ProcLic}, envio(u"dataDeEmpComContrato"_s, false),
                envio(u"dataAteEmpComContrato"_s, true), ajuste(u"edCodAjusteEmp"_s), lote(u"edLoteEnvioAjusteEmp"_s),
                previsao(u"EvDateEdit8"_s, false), previsao(u"EvDateEdit9"_s, true)},
            u"ENVIOU_TCE"_s, u"EMPENHO"_s, {u"PKEMP"_s}, u"PEmpenho"_s, u"Emp"_s},
        {TdmSelecaoLicit::RegObra, u"Registro de Obras"_s, u"TabObra"_s, u"DBGrid8"_s,
            mais(inicio(u"ENVIOU_TCE_CADOBRA"_s, u"DTENVIO_TCE_CADOBRA"_s, u"LOTEENVIO_TCE_CADOBRA"_s),
                {col(u"NUMAJUSTE"_s, u"Núm.Ajuste"_s), col(u"PROCLIC"_s, u"Proc.Lic."_s),
                    col(u"NOMEINSTR"_s, u"Instrumento"_s), col(u"NUMINSTRUMENTO"_s, u"Num.Instrumento"_s),
                    col(u"ANO"_s, u"Ano da Obra"_s), col(u"SEQUENCIAL"_s, u"Número da Obra"_s)}),
            {modo(u"cbobranaoenviado"_s), {C::Lista, u"ComboBox1"_s, u"Instrumento"_s, u"|CONTRATO|EMPENHO"_s},
                {C::Mascara, u"MaskEdit3"_s, u"Licitação"_s, ProcLic},
                {C::Mascara, u"MaskEdit4"_s, u"Num.Instrumento"_s, Instrumento}, envio(u"dataDeRegObras"_s, false),
                envio(u"dataAteRegObras"_s, true), ajuste(u"edCodAjusteObra"_s), lote(u"edLoteEnvioAjusteObra"_s),
                previsao(u"EvDateEdit10"_s, false), previsao(u"EvDateEdit11"_s, true)},
            u"ENVIOU_TCE_CADOBRA"_s, u"OBRA"_s, {u"CODAJUSTE"_s}, u"pRegObra"_s, u"Obra"_s},
        {TdmSelecaoLicit::Exec, u"Execução do Ajuste"_s, u"TabExec"_s, u"DBGrid5"_s,
            mais(inicio(u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s),
                {col(u"NUMAJUSTE"_s, u"Núm.Ajuste"_s), col(u"ID"_s, u"Cod.Exec."_s, 60), col(u"PROCLIC"_s, u"Proc.Lic."_s),
                    col(u"INSTRUMENTO"_s, u"Instrumento"_s), col(u"NUMINSTRUMENTO"_s, u"Num.Instrumento"_s),
                    col(u"ANOINSTRUMENTO"_s, u"Exerc."_s, 50), col(u"NUMEROMEDICAO"_s, u"Nr.Medição"_s, 70),
                    col(u"FORNECEDOR"_s, u"Credor/Fornecedor"_s, 200), col(u"SITUACAO"_s, u"Situação"_s, 200),
                    col(u"TOTLIQ"_s, u"Total Liquidado"_s, 110)}),
            {modo(u"cbexecnaoenviado"_s), {C::Lista, u"EdtInstrExec"_s, u"Instrumento"_s, u"|CONTRATO|EMPENHO"_s},
                {C::Mascara, u"EdtProcLicExec"_s, u"Licitação"_s, ProcLic},
                {C::Mascara, u"EdtNumInstrExec"_s, u"Num.Instrumento"_s, Instrumento},
                {C::Texto, u"EdtFornec"_s, u"Fornecedor"_s, {}}, {C::Texto, u"EdtMedicaoExec"_s, u"Medição"_s, {}},
                envio(u"dataDeExecAjuste"_s, false), envio(u"dataAteExecAjuste"_s, true), ajuste(u"edCodAjusteExec"_s),
                {C::Texto, u"edCodExec"_s, u"Cód. Execução"_s, {}}, lote(u"edLoteEnvioAjusteExec"_s),
                previsao(u"EvDateEdit12"_s, false), previsao(u"EvDateEdit13"_s, true)},
            u"ENVIOU_TCE"_s, u"EXECUCAO"_s, {u"ID"_s}, u"ppexec"_s, u"Exec"_s},
        {TdmSelecaoLicit::DocFiscal, u"Documento Fiscal"_s, u"TabLiq"_s, u"DBGrid6"_s,
            mais(inicio(u"ENVIOU_DOC_TCE"_s, u"DTENVIO_DOC_TCE"_s, u"LOTEENVIO_TCE"_s),
                {col(u"NUMAJUSTE"_s, u"Núm.Ajuste"_s), col(u"AJUSTEEXEC"_s, u"Cod.Exec."_s, 60),
                    col(u"ENVIOU_TCE_EXEC"_s, u"Enviou Exec."_s, 70), col(u"NEMPG"_s, u"Empenho"_s),
                    col(u"NUMSUB"_s, u"Liq."_s, 40), col(u"PROCLIC"_s, u"Licitação"_s), col(u"CONTRATO"_s, u"Contrato"_s),
                    col(u"NUMEROMEDICAO"_s, u"Medição"_s, 60), col(u"TIPODOC"_s, u"Tipo Documento"_s, 120),
                    col(u"DOCUMENTO"_s, u"N.º Doc."_s), col(u"DESCRICAO"_s, u"Descrição"_s, 160),
                    col(u"DTDOC"_s, u"Dt.Doc."_s), col(u"VALORDOC"_s, u"Vlr.Doc."_s),
                    col(u"NOMECREDOR"_s, u"Fornecedor/Credor"_s, 200), col(u"CODLO"_s, u"Unid.Executora"_s),
                    col(u"NOMECODLO"_s, u"Nome Unidade Executora"_s, 200)}),
            {modo(u"cbdocnaoenviado"_s), {C::Mascara, u"EdtLicDoc"_s, u"Licitação"_s, ProcLic},
                {C::Texto, u"EdtEmpDoc"_s, u"Empenho"_s, {}}, {C::Mascara, u"EdtContratoDoc"_s, u"Contrato"_s, Instrumento},
                {C::Mascara, u"edtcodlo"_s, u"Cod.Local"_s, u"999999;1;_"_s}, envio(u"dataDeDocFiscal"_s, false),
                envio(u"dataAteDocFiscal"_s, true), {C::Texto, u"edtMedicao"_s, u"Medição"_s, {}},
                {C::Texto, u"edtNroDoc"_s, u"Nº. Doc."_s, {}}, ajuste(u"edCodAjusteDoc"_s),
                {C::Texto, u"edCodAjusteExecDoc"_s, u"Cód. Execução"_s, {}}, lote(u"edLoteEnvioAjusteDoc"_s),
                previsao(u"EvDateEdit14"_s, false), previsao(u"EvDateEdit15"_s, true),
                {C::Marca, u"ckEnviou_tce_exec"_s, u" Apenas Documentos Fiscais com a Execução do Ajuste já enviados"_s, {}}},
            u"ENVIOU_TCE"_s, u"DOCFISCAL"_s, {u"PKEMP"_s, u"NUMSUB"_s}, u"pLiq"_s, u"Doc"_s},
        {TdmSelecaoLicit::Pag, u"Pagamentos"_s, u"TabPag"_s, u"DBGrid7"_s,
            mais(inicio(u"ENVIOU_TCE"_s, u"DTENVIO_TCE"_s, u"LOTEENVIO_TCE"_s),
                {col(u"NUMAJUSTE"_s, u"Núm.Ajuste"_s), col(u"AJUSTEEXEC"_s, u"Cod.Exec."_s, 60),
                    col(u"NEMPG"_s, u"Empenho"_s), col(u"NUMLIQ"_s, u"Liq."_s, 40), col(u"NUMSUB"_s, u"Parc."_s, 40),
                    col(u"PROCLIC"_s, u"Proc.Lic."_s), col(u"CONTRATO"_s, u"Contrato"_s),
                    col(u"NUMEROMEDICAO"_s, u"Medição"_s, 60), col(u"TIPODOC"_s, u"Tipo Doc."_s, 120),
                    col(u"DOCUMENTO"_s, u"Nº Documento"_s), col(u"ORDPGSEQ"_s, u"Ord.Pag."_s, 60),
                    col(u"DTPAGO"_s, u"Dt.Pagto"_s), col(u"VALORPAGO"_s, u"Vlr.Pagto"_s),
                    col(u"NOMEFOR"_s, u"Razão Social / Nome do Fornecedor"_s, 220)}),
            {modo(u"cbpagnaoenviado"_s), {C::Mascara, u"EdtProcPag"_s, u"Licitação"_s, ProcLic},
                {C::Texto, u"EdtEmpPag"_s, u"Empenho"_s, {}}, {C::Mascara, u"EdtContratoPag"_s, u"Contrato"_s, Instrumento},
                {C::Data, u"depag"_s, u"Período de Pagamento"_s, {}}, {C::Data, u"atepag"_s, u"à"_s, {}},
                envio(u"dataDePag"_s, false), envio(u"dataAtePag"_s, true), ajuste(u"edCodAjustePag"_s),
                {C::Texto, u"edCodAjusteExecPag"_s, u"Cód. Execução"_s, {}}, lote(u"edLoteEnvioAjustePag"_s),
                previsao(u"EvDateEdit16"_s, false), previsao(u"EvDateEdit17"_s, true)},
            u"ENVIOU_TCE"_s, u"PAGAMENTO"_s, {u"PKEMP"_s, u"NUMSUB"_s}, u"pPag"_s, u"Pag"_s},
    };
    return abas;
}

// The searches of the selection module: each replaces its listing's filter with the conditions whose
// argument is not blank. The values typed stay data: they are compared, never put into an expression.
#include "procurement/selection/tdmselecaolicit.h"

#include "shell/generalfunctions.h"

#include <QDate>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Condicao = std::function<bool(const db::Record &)>;

// The column's text without outer spaces, so that a padded column value still equals the trimmed
// text of a search field.
QString texto(const db::Record &r, const QString &campo)
{
    return r.field(campo).asString().trimmed();
}

// Collects conditions and joins them with AND. A search creates one as a local, calls modo and
// then the typed methods, and calls aplica last; the listing is untouched until then. The
// conditions outlive this object inside the data set, so each one must own copies of the column
// name and value it tests.
class Filtro
{
public:
    Filtro(const QString &empresa, const QString &flag)
        : m_empresa(empresa), m_flag(flag)
    { }

    // Picks rows by the listing's send flag, ignoring the case of the mode's text. The company
    // condition is part of each of the three modes; a text that is none of them adds no condition.
    void modo(const QString &modo)
    {
        const QString m = modo.trimmed().toUpper();
        // Local copies on purpose: a [=] lambda that named m_empresa or m_flag would capture this,
        // and the Filtro is gone when the listing runs its filter.
        const QString empresa = m_empresa;
        const QString flag = m_flag;
        if (m == u"NÃO ENVIADOS"_s)
            add([=](const db::Record &r) {
                const QString f = texto(r, flag);
                return texto(r, u"EMPRESA"_s) == empresa && (f.isEmpty() || f == u"N"_s || f == u"X"_s);
            });
        else if (m == u"ENVIADOS"_s)
            add([=](const db::Record &r) { return texto(r, u"EMPRESA"_s) == empresa && texto(r, flag) == u"S"_s; });
        else if (m == u"TODOS"_s)
            add([=](const db::Record &r) { return texto(r, u"EMPRESA"_s) == empresa; });
    }
    void add(Condicao c) { m_condicoes << std::move(c); }

    // Equal to a plain or masked value ("/" is a blank masked field).
    void igual(const QString &campo, const QString &valor, bool mascarado = false)
    {
        const QString v = valor.trimmed();
        // Without mascarado a lone "/" is compared like any other value.
        if (v.isEmpty() || (mascarado && v == u"/"_s))
            return;
        // An exact, case-sensitive match of the whole trimmed text: "12/24" does not find
        // "012/24".
        add([=](const db::Record &r) { return texto(r, campo) == v; });
    }
    void contem(const QString &campo, const QString &valor, bool minusculas = true)
    {
        // With minusculas both sides are lowered, so "obra" finds "REFORMA DE OBRAS"; without it
        // the case must match. The typed text is lowered once here, the column's text on each
        // test.
        const QString v = minusculas ? valor.trimmed().toLower() : valor.trimmed();
        if (v.isEmpty())
            return;
        add([=](const db::Record &r) {
            const QString t = r.field(campo).asString();
            return (minusculas ? t.toLower() : t).contains(v);
        });
    }
    void comeca(const QString &campo, const QString &valor)
    {
        const QString v = valor.trimmed();
        if (v.isEmpty())
            return;
        // Case-sensitive prefix match: "01" finds "0102" but not "1001".
        add([=](const db::Record &r) { return texto(r, campo).startsWith(v); });
    }
    void numero(const QString &campo, const QString &valor)
    {
        const QString v = valor.trimmed();
        if (v.isEmpty())
            return;
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // Comparing as integers lets "007" find 7. A typed text that is no integer still adds the
        // condition: ok stays false, no row passes and the listing comes out empty instead of
        // unfiltered. A row whose column holds no integer fails as well.
        add([=](const db::Record &r) {
            bool okCampo = false;
            const qlonglong c = texto(r, campo).toLongLong(&okCampo);
            return ok && okCampo && c == n;
        });
    }
    // A send-date bound ("  /  /    " is blank); a text that is no date aborts the search.
    void data(const QString &campo, const QString &valor, bool ate)
    {
        const QString v = valor.trimmed();
        // Trimming cuts the outer spaces of the blank mask, so "  /  /    " arrives here as "/
        // /".
        if (v.isEmpty() || v == u"/  /"_s)
            return;
        limite(campo, v, ate);
    }
    void prazo(const QString &campo, const QString &valor, bool ate)
    {
        // Here DataVazia decides what is blank, in place of the mask test of data; other texts go
        // through limite in the same way and can raise the same exception.
        if (DataVazia(valor))
            return;
        limite(campo, valor.trimmed(), ate);
    }
    void valor(const QString &campo, double v, bool ate)
    {
        // The negated test also skips NaN, for which v > 0 is false, along with zero and negative
        // amounts. A bound of zero therefore cannot be searched for.
        if (!(v > 0))
            return;
        // The bound and the column go through the same rounding, so that a binary residue such as
        // 0.30000000000000004 against 0.3 does not decide an inclusive comparison.
        const double arredondado = Arredonda(v, 2);
        add([=](const db::Record &r) {
            const double c = Arredonda(r.field(campo).asDouble(), 2);
            return ate ? c <= arredondado : c >= arredondado;
        });
    }

    void aplica(db::DataSet &cds) const
    {
        // The lambda takes its own copy of the list, since the data set keeps the filter after
        // this Filtro is destroyed.
        const QList<Condicao> condicoes = m_condicoes;
        cds.setFilter([condicoes](const db::Record &r) {
            // A row is dropped at its first failing condition, in the order they were added, so
            // the mode is tested first. With an empty list every row passes.
            for (const Condicao &c : condicoes)
                if (!c(r))
                    return false;
            return true;
        });
        cds.setFiltered(true);
        // The filter may have hidden the row the cursor was on, so the cursor goes to the start of
        // the new selection.
        cds.first();
    }

private:
    // Adds an inclusive bound, upper when ate is true and lower otherwise. Two calls on one column
    // make a range: from 01/03/2024 and to 31/03/2024 keeps the whole of March, both end days
    // included.
    void limite(const QString &campo, const QString &v, bool ate)
    {
        const QDate d = QDate::fromString(v, u"dd/MM/yyyy"_s);
        // "31/02/2024" fails here, as does a text of another shape. The exception leaves the
        // search before aplica is reached, so the listing keeps the filter it had.
        if (!d.isValid())
            throw std::invalid_argument(("'" + v + "' não é uma data válida").toStdString());
        add([=](const db::Record &r) {
            const QVariant x = r.value(campo);
            // A row without a date fails lower and upper bounds alike; filling in either one hides
            // the rows whose date is null.
            if (x.isNull())
                return false;
            // Taking only the date drops a time of day, so a row stamped 15:30 on the last day
            // still meets the upper bound.
            const QDate c = x.toDate();
            return ate ? c <= d : c >= d;
        });
    }

    QString m_empresa;
    // Name of the column that holds the send flag, which differs between listings; only modo reads
    // it.
    QString m_flag;
    QList<Condicao> m_condicoes;
};

} // namespace

void TdmSelecaoLicit::Pesquisa_licitacao(bool CkRegPrecoChecked, bool CkChamamentoChecked, bool CkCaronaChecked,
    const QString &licitacaonaoenviada, const QString &CodTCE, const QString &DtEnvioDe, const QString &DtEnvioAte,
    const QString &Licitacao, const QString &Ano, const QString &AnoMod, const QString &CodMod,
    const QString &DescModalidade, const QString &NroModalidade, const QString &MascMod, const QString &NumRP,
    const QString &ProcAdm, const QString &ProcAno, const QString &Desc, const QString &Situacao, double ValorCotDe,
    double ValorCotAte, double ValorLicDe, double ValorLicAte, const QString &DtPrevisaoEnvioDe,
    const QString &DtPrevisaoEnvioAte, const QString &LoteEnvioTCE)
{
    // The enumerator needs its qualifier here because the parameter Licitacao hides it.
    Filtro f(_empresa, campoFlag(TdmSelecaoLicit::Licitacao));
    f.modo(licitacaonaoenviada);
    // An unticked box adds nothing: it shows rows with and without the mark, not just those
    // without.
    if (CkRegPrecoChecked)
        f.igual(u"REGISTROPRECO"_s, u"S"_s);
    if (CkChamamentoChecked)
        f.igual(u"CHAMADAPUB"_s, u"S"_s);
    if (CkCaronaChecked)
        f.igual(u"CARONA"_s, u"S"_s);
    f.igual(u"CODTCE"_s, CodTCE);
    f.data(u"DTENVIO_TCE"_s, DtEnvioDe, false);
    f.data(u"DTENVIO_TCE"_s, DtEnvioAte, true);
    f.igual(u"PROCLIC"_s, Licitacao, true);
    // The column is compared with the third and fourth digits of the year: "2024" becomes "24". A
    // text of two characters or fewer leaves an empty string, for which igual adds no condition.
    if (!Ano.trimmed().isEmpty())
        f.igual(u"ANO"_s, Ano.trimmed().mid(2, 2));
    f.igual(u"ANOMOD"_s, AnoMod);
    f.igual(u"CODMOD"_s, CodMod);
    f.igual(u"NUMPRO"_s, NroModalidade);
    f.igual(u"PROCESSO_ANO"_s, ProcAno);
    f.contem(u"DESCMOD"_s, DescModalidade);
    f.contem(u"MASCMOD"_s, MascMod);
    f.contem(u"DISCR"_s, Desc);
    f.igual(u"CONTROLE_ATA_RP"_s, NumRP);
    f.igual(u"PROCESSO"_s, ProcAdm);
    // Both bounds apply to the same row, so 100 and 200 keep the amounts from 100 to 200; either
    // may be left at zero for an open end.
    f.valor(u"VALORCOT"_s, ValorCotDe, false);
    f.valor(u"VALORCOT"_s, ValorCotAte, true);
    f.valor(u"VALORLIC"_s, ValorLicDe, false);
    f.valor(u"VALORLIC"_s, ValorLicAte, true);
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioTCE);
    // The listing holds no procurement still open; "ABERTA" keeps its codes all the same.
    static const QList<std::pair<QString, QStringList>> situacoes{{u"ABERTA"_s, {u"0"_s, u"1"_s}},
        {u"CLASSIFICADA"_s, {u"2"_s}}, {u"ENCERRADA"_s, {u"3"_s}}, {u"ANULADA"_s, {u"4"_s}}, {u"DESERTA"_s, {u"5"_s}},
        {u"FRACASSADA"_s, {u"6"_s}}, {u"REVOGADA"_s, {u"7"_s}}};
    // The name must match in full and in upper case; "DESERTA" keeps the rows whose COMP is "5". A
    // blank or unlisted name adds no condition, so rows of every situation remain.
    for (const auto &[nome, codigos] : situacoes)
        if (Situacao.trimmed() == nome)
            f.add([codigos](const db::Record &r) { return codigos.contains(texto(r, u"COMP"_s)); });
    f.prazo(u"DTPREVISAO_AUX"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_AUX"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsLic);
}

void TdmSelecaoLicit::Pesquisa_ajuste(const QString &ajustenaoenviado, const QString &Instrumento,
    const QString &ProcLic, const QString &Instrum, const QString &dtEnvioDe, const QString &dtEnvioAte,
    const QString &edCodAjuste, const QString &LoteEnvioAjuste, const QString &DtPrevisaoEnvioDe,
    const QString &DtPrevisaoEnvioAte)
{
    Filtro f(_empresa, campoFlag(Ajuste));
    f.modo(ajustenaoenviado);
    f.igual(u"NOMEINSTR"_s, Instrumento);
    f.igual(u"PROCLIC"_s, ProcLic, true);
    f.igual(u"NUMINSTRUMENTO"_s, Instrum, true);
    f.data(u"DTENVIO"_s, dtEnvioDe, false);
    f.data(u"DTENVIO"_s, dtEnvioAte, true);
    f.igual(u"NUMAJUSTE"_s, edCodAjuste);
    // Lots are compared as numbers, unlike the adjustment code above, where leading zeros count.
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioAjuste);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsAjuste);
}

void TdmSelecaoLicit::Pesquisa_aditivo(const QString &aditivonaoenviado, const QString &ContratoAdt,
    const QString &ProcLicAdt, const QString &TermoAdt, const QString &dtEnvioDe, const QString &dtEnvioAte,
    const QString &edCodAjusteAdt, const QString &LoteEnvioAdt, const QString &DtPrevisaoEnvioDe,
    const QString &DtPrevisaoEnvioAte)
{
    Filtro f(_empresa, campoFlag(Aditivo));
    f.modo(aditivonaoenviado);
    f.igual(u"CONTRATO"_s, ContratoAdt, true);
    f.igual(u"PROCLIC"_s, ProcLicAdt, true);
    f.igual(u"TERMO"_s, TermoAdt, true);
    f.data(u"DTENVIO_TCE"_s, dtEnvioDe, false);
    f.data(u"DTENVIO_TCE"_s, dtEnvioAte, true);
    f.igual(u"NUMAJUSTE"_s, edCodAjusteAdt);
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioAdt);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsAditivo);
}

void TdmSelecaoLicit::Pesquisa_empenho(const QString &empenhonaoenviado, const QString &ContratoEmp,
    const QString &LicitEmp, const QString &dtEnvioDe, const QString &dtEnvioAte, const QString &edCodAjusteEmp,
    const QString &LoteEnvioEmp, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte)
{
    Filtro f(_empresa, campoFlag(Empenho));
    f.modo(empenhonaoenviado);
    f.igual(u"CONTRATO"_s, ContratoEmp, true);
    f.igual(u"PROCLIC"_s, LicitEmp, true);
    f.data(u"DTENVIO_TCE"_s, dtEnvioDe, false);
    f.data(u"DTENVIO_TCE"_s, dtEnvioAte, true);
    f.igual(u"NUMAJUSTE"_s, edCodAjusteEmp);
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioEmp);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsEmpenho);
}

void TdmSelecaoLicit::Pesquisa_obra(const QString &obranaoenviado, const QString &NomeInstr, const QString &Proclic,
    const QString &NumInstrumento, const QString &dtEnvioDe, const QString &dtEnvioAte,
    const QString &edCodAjusteObra, const QString &LoteEnvioObra, const QString &DtPrevisaoEnvioDe,
    const QString &DtPrevisaoEnvioAte)
{
    Filtro f(_empresa, campoFlag(RegObra));
    f.modo(obranaoenviado);
    f.igual(u"NOMEINSTR"_s, NomeInstr);
    f.igual(u"PROCLIC"_s, Proclic, true);
    f.igual(u"NUMINSTRUMENTO"_s, NumInstrumento, true);
    // Works and adjustments are both recorded in AJUSTE_TRESKA, so the work's send date and lot
    // have columns of their own; the plain names would filter by the adjustment's sending.
    f.data(u"DTENVIO_TCE_CADOBRA"_s, dtEnvioDe, false);
    f.data(u"DTENVIO_TCE_CADOBRA"_s, dtEnvioAte, true);
    f.igual(u"NUMAJUSTE"_s, edCodAjusteObra);
    f.numero(u"LOTEENVIO_TCE_CADOBRA"_s, LoteEnvioObra);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsRegObra);
}

void TdmSelecaoLicit::Pesquisa_exec(const QString &ExecNaoEnviado, const QString &InstrExec,
    const QString &ProcLicExec, const QString &NumInstrExec, const QString &fornec, const QString &medicao,
    const QString &dtEnvioDe, const QString &dtEnvioAte, const QString &edCodAjusteExec, const QString &edCodExec,
    const QString &LoteEnvioExec, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte)
{
    Filtro f(_empresa, campoFlag(Exec));
    f.modo(ExecNaoEnviado);
    // Instrument and supplier are searched as fragments with the case respected, unlike the
    // descriptions in Pesquisa_licitacao.
    f.contem(u"INSTRUMENTO"_s, InstrExec, false);
    f.contem(u"FORNECEDOR"_s, fornec, false);
    // Compared as text, so "01" does not find "1"; Pesquisa_doc compares the same column as a
    // number, where it does.
    f.igual(u"NUMEROMEDICAO"_s, medicao);
    f.igual(u"PROCLIC"_s, ProcLicExec, true);
    f.igual(u"NUMINSTRUMENTO"_s, NumInstrExec, true);
    f.data(u"DTENVIO_TCE"_s, dtEnvioDe, false);
    f.data(u"DTENVIO_TCE"_s, dtEnvioAte, true);
    f.igual(u"NUMAJUSTE"_s, edCodAjusteExec);
    f.igual(u"ID"_s, edCodExec);
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioExec);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsExec);
}

void TdmSelecaoLicit::Pesquisa_doc(const QString &docnaoenviado, const QString &LicDoc, const QString &EmpDoc,
    const QString &ContratoDoc, const QString &codlo, const QString &dtEnvioDe, const QString &dtEnvioAte,
    const QString &medicao, const QString &nroDoc, const QString &edCodAjusteDoc, const QString &edCodAjusteExecDoc,
    const QString &LoteEnvioDoc, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte,
    bool ckEnviou_tce_execChecked)
{
    Filtro f(_empresa, campoFlag(DocFiscal));
    f.modo(docnaoenviado);
    // Narrows the listing further by the execution's flag, independently of the document's own
    // flag that modo tests.
    if (ckEnviou_tce_execChecked)
        f.igual(u"ENVIOU_TCE_EXEC"_s, u"S"_s);
    f.igual(u"PROCLIC"_s, LicDoc, true);
    f.igual(u"CONTRATO"_s, ContratoDoc, true);
    f.igual(u"NEMPG"_s, EmpDoc);
    // A leading part of the code is enough, which brings in all codes that begin with it.
    f.comeca(u"CODLO"_s, codlo);
    f.data(u"DTENVIO_DOC_TCE"_s, dtEnvioDe, false);
    f.data(u"DTENVIO_DOC_TCE"_s, dtEnvioAte, true);
    f.numero(u"NUMEROMEDICAO"_s, medicao);
    f.contem(u"DOCUMENTO"_s, nroDoc, false);
    f.igual(u"NUMAJUSTE"_s, edCodAjusteDoc);
    f.igual(u"AJUSTEEXEC"_s, edCodAjusteExecDoc);
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioDoc);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsDocFiscal);
}

void TdmSelecaoLicit::Pesquisa_pag(const QString &pagnaoenviado, const QString &ProcPag, const QString &EmpPag,
    const QString &ContratoPag, const QString &depag, const QString &atepag, const QString &dtEnvioDe,
    const QString &dtEnvioAte, const QString &edCodAjustePag, const QString &edCodAjusteExecPag,
    const QString &LoteEnvioPag, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte)
{
    Filtro f(_empresa, campoFlag(Pag));
    f.modo(pagnaoenviado);
    f.igual(u"PROCLIC"_s, ProcPag, true);
    f.igual(u"CONTRATO"_s, ContratoPag, true);
    f.igual(u"NEMPG"_s, EmpPag);
    // The payment date and the send date are separate ranges; when both are filled in, a row must
    // lie within both.
    f.data(u"DTPAGO"_s, depag, false);
    f.data(u"DTPAGO"_s, atepag, true);
    f.data(u"DTENVIO_TCE"_s, dtEnvioDe, false);
    f.data(u"DTENVIO_TCE"_s, dtEnvioAte, true);
    f.igual(u"NUMAJUSTE"_s, edCodAjustePag);
    f.igual(u"AJUSTEEXEC"_s, edCodAjusteExecPag);
    f.numero(u"LOTEENVIO_TCE"_s, LoteEnvioPag);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioDe, false);
    f.prazo(u"DTPREVISAO_ENVIO"_s, DtPrevisaoEnvioAte, true);
    f.aplica(CdsPag);
}

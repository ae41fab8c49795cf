// The data module behind the selection form: per record kind the in-memory listing of what may be sent,
// its searches, the dependent lists, the send deadline of procurements and the operations that select a
// record for the next file, mark it as sent or unlock it with its lot.
#pragma once

#include "procurement/selection/previsaoenvio.h"
#include "shell/tdmbase.h"

#include <QDate>

#include <optional>

class TdmSelecaoLicit : public TdmBase
{
    Q_OBJECT
public:
    // The eight kinds, in the order of the form's tabs.
    enum Tipo { Licitacao, Ajuste, Aditivo, Empenho, RegObra, Exec, DocFiscal, Pag, QuantidadeTipos };
    static constexpr int LimiteSelecao = 50;
    static inline const QString MensagemLimite
        = QStringLiteral("Número de registros selecionados não pode passar de: 50.");

    explicit TdmSelecaoLicit(QObject *parent = nullptr);
    ~TdmSelecaoLicit() override;

    QString _empresa;
    int vContLic = 0;
    int vContAjuste = 0;
    int vContAdt = 0;
    int vContEmp = 0;
    int vContObra = 0;
    int vContExec = 0;
    int vContDoc = 0;
    int vContPag = 0;

    ClientDataSet CdsLic;
    ClientDataSet CdsAjuste;
    ClientDataSet CdsAditivo;
    ClientDataSet CdsEmpenho;
    ClientDataSet CdsRegObra;
    ClientDataSet CdsExec;
    ClientDataSet CdsDocFiscal;
    ClientDataSet CdsPag;
    ClientDataSet CdsAjusteEmp;
    ClientDataSet CdsTermoEmp;
    ClientDataSet CdsExecLiq;
    // The UFESP row of the chart-of-accounts database.
    ClientDataSet cdsAuxPCASP_TEMP;
    ClientDataSet cdsFeriados;
    ClientDataSet cdsBusca_1;

    ClientDataSet &listagem(Tipo tipo);
    int &contador(Tipo tipo);
    // The listing's send-flag column, as the grid names it.
    static QString campoFlag(Tipo tipo);

    // Opens the listing of every kind whose switch is true, in the order procurement, adjustment,
    // commitment, works, amendment, execution, fiscal document, payment.
    void InicializaCds(bool TabLicitVisible, bool TabAjustesVisible, bool TabEmpenhoVisible, bool TabObraVisible,
        bool TabAditivoVisible, bool TabExecVisible, bool TabLiqVisible, bool TabPagVisible);
    void inicializa(Tipo tipo);

    // Searches: in-memory filters over the rows read. A date that is no date throws
    // std::invalid_argument and the previous filter stays.
    void Pesquisa_licitacao(bool CkRegPrecoChecked, bool CkChamamentoChecked, bool CkCaronaChecked,
        const QString &licitacaonaoenviada, const QString &CodTCE, const QString &DtEnvioDe, const QString &DtEnvioAte,
        const QString &Licitacao, const QString &Ano, const QString &AnoMod, const QString &CodMod,
        const QString &DescModalidade, const QString &NroModalidade, const QString &MascMod, const QString &NumRP,
        const QString &ProcAdm, const QString &ProcAno, const QString &Desc, const QString &Situacao, double ValorCotDe,
        double ValorCotAte, double ValorLicDe, double ValorLicAte, const QString &DtPrevisaoEnvioDe,
        const QString &DtPrevisaoEnvioAte, const QString &LoteEnvioTCE);
    void Pesquisa_ajuste(const QString &ajustenaoenviado, const QString &Instrumento, const QString &ProcLic,
        const QString &Instrum, const QString &dtEnvioDe, const QString &dtEnvioAte, const QString &edCodAjuste,
        const QString &LoteEnvioAjuste, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte);
    void Pesquisa_aditivo(const QString &aditivonaoenviado, const QString &ContratoAdt, const QString &ProcLicAdt,
        const QString &TermoAdt, const QString &dtEnvioDe, const QString &dtEnvioAte, const QString &edCodAjusteAdt,
        const QString &LoteEnvioAdt, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte);
    void Pesquisa_empenho(const QString &empenhonaoenviado, const QString &ContratoEmp, const QString &LicitEmp,
        const QString &dtEnvioDe, const QString &dtEnvioAte, const QString &edCodAjusteEmp, const QString &LoteEnvioEmp,
        const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte);
    void Pesquisa_obra(const QString &obranaoenviado, const QString &NomeInstr, const QString &Proclic,
        const QString &NumInstrumento, const QString &dtEnvioDe, const QString &dtEnvioAte,
        const QString &edCodAjusteObra, const QString &LoteEnvioObra, const QString &DtPrevisaoEnvioDe,
        const QString &DtPrevisaoEnvioAte);
    void Pesquisa_exec(const QString &ExecNaoEnviado, const QString &InstrExec, const QString &ProcLicExec,
        const QString &NumInstrExec, const QString &fornec, const QString &medicao, const QString &dtEnvioDe,
        const QString &dtEnvioAte, const QString &edCodAjusteExec, const QString &edCodExec,
        const QString &LoteEnvioExec, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte);
    void Pesquisa_doc(const QString &docnaoenviado, const QString &LicDoc, const QString &EmpDoc,
        const QString &ContratoDoc, const QString &codlo, const QString &dtEnvioDe, const QString &dtEnvioAte,
        const QString &medicao, const QString &nroDoc, const QString &edCodAjusteDoc,
        const QString &edCodAjusteExecDoc, const QString &LoteEnvioDoc, const QString &DtPrevisaoEnvioDe,
        const QString &DtPrevisaoEnvioAte, bool ckEnviou_tce_execChecked);
    void Pesquisa_pag(const QString &pagnaoenviado, const QString &ProcPag, const QString &EmpPag,
        const QString &ContratoPag, const QString &depag, const QString &atepag, const QString &dtEnvioDe,
        const QString &dtEnvioAte, const QString &edCodAjustePag, const QString &edCodAjusteExecPag,
        const QString &LoteEnvioPag, const QString &DtPrevisaoEnvioDe, const QString &DtPrevisaoEnvioAte);

    // The dependent lists, called when the parent's current row moves.
    void CdsAjusteAfterScroll();
    void CdsAditivoAfterOpen();
    void CdsExecAfterScroll();

    // Selecting (toggle): false only when the limit refuses. A write-back error is undone in memory,
    // rolled back and thrown (db::Error).
    bool AtualizaStatusLicitacao(const QString &Campo);
    bool AtualizaStatusAjuste(const QString &Campo);
    bool AtualizaStatusAditivo(const QString &Campo);
    bool AtualizaStatusEmpenho(const QString &Campo);
    bool AtualizaStatusRegObra(const QString &Campo);
    bool AtualizaStatusExec(const QString &Campo);
    bool AtualizaStatusDoc(const QString &Campo);
    bool AtualizaStatusPag(const QString &Campo);
    bool AtualizaStatus(Tipo tipo, const QString &Campo);
    // The execution and fiscal-document rows are set by the form after its checks: the new flag is
    // written in one transaction and the counter follows it. Throws db::Error after undoing.
    void GravaSelecao(Tipo tipo, const QString &flag);

    // Invoices (NOTA) plus other fiscal documents of one liquidation.
    int DocumentosDaLiquidacao(int pkemp, int numsub);

    // Marking as sent and unlocking: false on a refusal or error, the text in MsgErro.
    bool BloqueiaLicitacao() { return Bloqueia(Licitacao); }
    bool BloqueiaAjuste() { return Bloqueia(Ajuste); }
    bool BloqueiaAdt() { return Bloqueia(Aditivo); }
    bool BloqueiaEmp() { return Bloqueia(Empenho); }
    bool BloqueiaObra() { return Bloqueia(RegObra); }
    bool BloqueiaExec() { return Bloqueia(Exec); }
    bool BloqueiaDoc() { return Bloqueia(DocFiscal); }
    bool BloqueiaPag() { return Bloqueia(Pag); }
    bool Bloqueia(Tipo tipo);
    bool DesbloqueiaLicitacao() { return Desbloqueia(Licitacao); }
    bool DesbloqueiaAjuste() { return Desbloqueia(Ajuste); }
    bool DesbloqueiaAditivo() { return Desbloqueia(Aditivo); }
    bool DesbloqueiaEmpenho() { return Desbloqueia(Empenho); }
    bool DesbloqueiaRegObra() { return Desbloqueia(RegObra); }
    bool DesbloqueiaExec() { return Desbloqueia(Exec); }
    bool DesbloqueiaDocFiscal() { return Desbloqueia(DocFiscal); }
    bool DesbloqueiaPagamento() { return Desbloqueia(Pag); }
    bool Desbloqueia(Tipo tipo);

    // The UFESP value loaded by the last procurement opening; 0 when none.
    double ufesp() const;

    // The clock of the markings; tests fix it.
    static QDate (*Hoje)();

private:
    void abreListagem(Tipo tipo);
    void releListagem(Tipo tipo);
    void configuraGravacao(Tipo tipo);
    void filtroPadrao(Tipo tipo);
    void CarregaUFESP();
    void CalculaPrevisaoEnvio();
    void cdsLicCalcFields(db::Record &linha) const;
    // Applies the listing's pending changes; the first error's text, or nothing.
    std::optional<QString> gravaListagem(Tipo tipo);
    bool desbloqueiaLote(Tipo tipo, const QVariantMap &p, bool porEmpenho);
    bool desbloqueiaLinha(Tipo tipo, const QVariantMap &p, bool contrato);
    QDate SomaDiasUteis(int dias, bool soUteis, bool contaInicio, const QDate &inicio) const;

    QString m_erroGravacao;
    double m_ufesp = 0;
    Feriados m_feriados;
};

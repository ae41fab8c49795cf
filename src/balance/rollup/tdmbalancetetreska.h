// The balance-sheet data module: the roll-up of the court ledger into the monthly balance table
// CONPLA_TCE_MES, the court-code grouping of entities and the working data set of the balance with
// its derived columns. One instance, `DmBalanceteTRESKA`, made at start-up or on demand.
#pragma once

#include "shell/tdmbase.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace db {
class Error;
class Record;
class UpdateRow;
} // namespace db
class Report;
class QWidget;
class TableDataSource;

class TDmBalanceteTRESKA : public TdmBase
{
    Q_OBJECT
public:
    // Kinds of balance sheet, the item indexes of the form's combo.
    enum Tipo { Isolado = 0, Conjunto = 1, Consolidado = 2 };

    explicit TDmBalanceteTRESKA(QObject *parent = nullptr);
    ~TDmBalanceteTRESKA() override;

    // 88 when the monthly generation drives the module: only then is the court-code grouping decided
    // anew by each roll-up.
    int Tag = 0;
    // Court-code grouping for the next kind-0 roll-up; kept between calls.
    bool CALCULA_MESMO_CODTRESKA = false;
    int CODTRESKA = 0;
    bool FILTRAR_DETALHE = false;
    QString FUltimaUGVisualizada;

    // CONPLA_TCE_MES joined with its chart row; written on (MES, UG, BALCO, ISF) alone, the chart
    // columns never; calculated CC, SALDO_INICIAL_D/_C and SALDO_FINAL_D/_C.
    ClientDataSet *cdsbalancete;

    // Recomputes period MES (0 opening, 1-12, 13 partial and 14 final closing, 15 the year) of one
    // entity (TIPO 0, ENTIDADE), of every entity separately (1) or consolidated under UG 0 (2), in one
    // transaction: every check and question comes before the old rows are deleted, so a stop leaves
    // them in place. False only when the consolidated run is declined; the stops with a message
    // return true. A database or data error rolls the whole period back and is thrown to the caller
    // (db::Error, std::runtime_error or std::invalid_argument, with a Portuguese message).
    bool CALCULA_BALANCETE(int MES, int TIPO, const QString &ENTIDADE);

    // Sets CALCULA_MESMO_CODTRESKA and CODTRESKA: SP, kind 0 and ADP_TIPOBALANC "G" group the entities
    // that share the entity's court code. Throws std::invalid_argument for an entity that is no number.
    void VERIFICA_MESMO_CODIGO_TRESKA(const QString &ENTIDADE, int COMBOTIPOITEMINDEX);
    // Asks whether to go on when an active entity (DATA_EXT null or not before `fim`) has no rows of
    // period `mes`; false when the user answers No.
    bool entidades_balancete_sem_calcular(int mes, const QDate &fim);
    // " AND <campo>=<empresa>", or with SP and "G" the IN form over every entity of the entity's court
    // code. `campo` must be a (qualified) column name and `empresa` a number (std::invalid_argument).
    QString EMPRESA_MESMO_COD_TRESKA(const QString &_F, const QString &empresa);

    // The court's consistency check of a month (rules/): the findings lines into memo1, emptied first,
    // and the structured findings into CDSERROS, emptied at every run. True when a rule wrote a
    // finding or an alert; a kind-0 check without an entity says "Informe a Entidade!" and gives false.
    bool INCONSISTENCIAS(const QString &ENTIDADE, bool panelEntidadeVisible, int RzMesITEMINDEX,
        int COMBOTIPOITEMINDEX, QStringList &memo1, bool AnaliseOrigemExtra);
    void INSERE_ERRO(const QString &NERRO, const QString &LERRO, const QString &ERRO, const QString &TIPO);
    // ORDEM, NERRO, LERRO, ERRO, TIPO; made empty on first use.
    ClientDataSet &CDSERROS();

    static void cdsbalanceteCalcFields(db::Record &registro);
    // The data-error message of the balance data sets: "Atenção: O seguinte erro ocorreu: " ...
    static QString MensagemErroDados(const QString &mensagemBanco);
    void cdsbalanceteReconcileError(const db::UpdateRow &linha, const db::Error &erro);

    // --- View, print, current-account detail and annexes (balanceteview.cpp, balancetecredor.cpp,
    // balanceteimpressao.cpp, balanceteanexos.cpp) ---

    // Totals of the shown month (SALDO_INICIAL, CREDI, DEBIT, SALDO_FINAL) and the entity legend of
    // the joint and consolidated views (EMPRESA as two digits, NOME).
    ClientDataSet *cds_saldos;
    ClientDataSet *cdsLegenda;
    // Current-account detail of the printed balance: one row per account, entity, indicator and
    // current account with its amounts (null where the period has no posting), and the three sums.
    ClientDataSet *cdsCredor;
    ClientDataSet *cdsCredorSaldoInicial;
    ClientDataSet *CDSCREDORMOV;
    ClientDataSet *CdsCredorSaldo;
    // Annex-35 lines of every entity, kept as "BG_XML_35.XML".
    ClientDataSet *cdsBG;
    // Entity of the annex-35 print.
    QString _Empresa;

    // The court's consistency check of the shown month (ENTIDADE, entity panel shown, period, kind,
    // the findings' lines, origin-extra analysis); true when it found something. Installed by the
    // consistency-check module; the view skips the check while it is not set.
    std::function<bool(const QString &, bool, int, int, QStringList &, bool)> Inconsistencias;

    // A non-empty name sends every print to that PDF file instead of the preview (tests, batch use).
    QString ArquivoImpressao;
    // Opens the current-account selection modally (the form library installs it).
    std::function<void(QObject *dono)> AbreSelecaoDetalhe;

    // Fills the working set, the totals and the legend for the period and kind; runs the check.
    // The set then remembers the choices it was made for (VisaoConfere).
    void VISUALIZAR(const QString &ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX, bool TabSheet1TabVisible,
        bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT, bool panelEntidadeVisible, QStringList &memo1,
        bool AnaliseOrigemExtra);
    // Restricts the shown rows to the text of retorna_filtro (empty: every row).
    void FiltraBalancete(const QString &filtro);
    // Empties the working set, its totals, legend, current-account detail and findings. The module
    // outlives the form: a form that opens, or whose month, kind, entity or group changes, calls it,
    // so that no screen or print shows figures its own choices did not produce.
    void FechaVisao();
    // True when the working set is open and was made by VISUALIZAR for this month, kind and entity
    // (kind 0) or group (kinds 1 and 2, when the group panel is shown).
    bool VisaoConfere(const QString &ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
        bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT) const;
    void IMPRIMIR_BALANCETE(const QString &EDITEMPRESA, int RzMesITEMINDEX, const QString &RZMESTEXT,
        int COMBOTIPOITEMINDEX, const QString &COMBOTIPOTEXT, bool PAINELEMPRESAVISIBLE,
        const QString &EDFILTRACONTATEXT, const QString &LABELEMPRESACaption, bool PAINELGRUPOVISIBLE,
        const QString &EDGRUPOTEXT);
    // Left, centre and right signature flags of the entity of the print.
    struct Assinaturas
    {
        bool esquerda = false, centro = false, direita = false;
    };
    Assinaturas CARREGA_ASSINATURAS(const QString &EDITEMPRESA, bool PAINELEMPRESAVISIBLE);

    bool CONTAS_INEXISTENTES_COM_LANCAMENTO(const QString &ENTIDADE, QStringList &memo1, int COMBOTIPOITEMINDEX);
    QString retorna_filtro(int TIPO, bool MOSTRAENTIDADES, const QString &GRUPOUG, const QString &UG,
        const QString &conta, const QString &natureza, const QString &isf);
    // Keeps cdsCredor on the current balance row while FILTRAR_DETALHE is set.
    void cdsbalanceteAfterScroll();

    bool EXISTE_DETALHE_CC();
    void CARREGA_SQL_CREDOR(const QString &ENTIDADE, int RzMesITEMINDEX, int COMBOTIPOITEMINDEX,
        bool PAINELGRUPOVISIBLE, const QString &EDGRUPOTEXT, const QString &EDFILTRACONTATEXT);

    void ImpANX35();
    void CARREGA_ANEXO35(const QString &entidade);
    void IMPRIMIR_BALANCETE_PE_ANX7(const QString &EDITEMPRESA, int RzMesITEMINDEX, const QString &RZMESTEXT,
        int COMBOTIPOITEMINDEX, const QString &COMBOTIPOTEXT, bool PAINELEMPRESAVISIBLE,
        const QString &EDFILTRACONTATEXT, const QString &LABELEMPRESACaption, bool PAINELGRUPOVISIBLE,
        const QString &EDGRUPOTEXT);

    // The entity's name for the form's label; empty for an unknown code.
    QString NomeEntidade(const QString &entidade);

Q_SIGNALS:
    // The working set was filled or emptied: grids over it read their rows again.
    void visaoMudou();

public:
    // The last report printed (tests read its rows and variables).
    const Report *UltimoRelatorio() const { return m_ultimoRelatorio.get(); }
    const TableDataSource *UltimaFonte() const { return m_fonteUltimoRelatorio.get(); }

private:
    void criaConjuntosVisao();
    // The print's guard: false, after its message, when the set is closed or was made for other
    // choices than the print's.
    bool visaoImprimivel(const QString &mensagemFechada, const QString &EDITEMPRESA, int RzMesITEMINDEX,
        int COMBOTIPOITEMINDEX, bool PAINELEMPRESAVISIBLE, bool PAINELGRUPOVISIBLE,
        const QString &EDGRUPOTEXT);
    // The choices of the open working set; `aberta` false while there is none.
    struct Visao
    {
        bool aberta = false;
        int mes = 0;
        int tipo = 0;
        QString entidade;
        QString grupo;
    };
    Visao m_visao;
    // The view's SQL without filter, kept for FiltraBalancete, and its bound values.
    QString m_sqlVisao;
    QVariantMap m_paramsVisao;
    std::shared_ptr<Report> m_ultimoRelatorio;
    std::shared_ptr<TableDataSource> m_fonteUltimoRelatorio;

    void GRAVA_CONFIG_MES(const QString &entidade, const QString &periodo, const QString &parametro,
        const QString &valor);
    // Makes CONPLA_TCE_MES_CONFIG when the database lacks it; errors are rolled back and ignored.
    void CriaConfigMes();

    ClientDataSet *m_cdsErros = nullptr;
    int m_ordemErro = 0;
};

// The module's global instance, null while there is none.
extern TDmBalanceteTRESKA *DmBalanceteTRESKA;

// The start-up's instance, owned by `owner` (the main data module), unless one exists already.
TDmBalanceteTRESKA *CriaDmBalanceteTRESKA(QObject *owner);

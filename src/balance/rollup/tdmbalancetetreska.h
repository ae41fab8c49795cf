// The balance-sheet data module: the roll-up of the court ledger into the monthly balance table
// CONPLA_TCE_MES, the court-code grouping of entities and the working data set of the balance with
// its derived columns. One instance, `DmBalanceteTRESKA`, made at start-up or on demand.
#pragma once

#include "shell/tdmbase.h"

#include <QDate>
#include <QString>

namespace db {
class Error;
class Record;
class UpdateRow;
} // namespace db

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

private:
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

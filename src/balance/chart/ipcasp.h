// The per-state chart-of-accounts model as its callers see it: which state's revenue, expense and
// chart tables apply to the entity, how its codes are formatted, which SQL pieces select and group the
// ledger, which conditions pick groups of fund sources. The main data module holds the one instance.
#pragma once

#include "balance/chart/ipcaspresultados.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QObject;

namespace db {
class DataSet;
} // namespace db

class IPCASP
{
public:
    virtual ~IPCASP() = default;

    // The entries an expense classification implies (empty texts when the chart has none).
    virtual std::shared_ptr<IPCASPDespesaResult> RetornaContasDespesa(const QString &catec) = 0;
    // The entries a revenue code implies (empty texts when the chart has none).
    virtual std::shared_ptr<IPCASPReceitaResult> RetornaContasReceita(const QString &codre) = 0;
    virtual bool GetUtilizaPcasp() = 0;
    virtual bool GetUtilizaPcaspEstadual() = 0;
    virtual bool GetUtilizaPlanoPadrao() const = 0;
    virtual QString GetUF_RECEITA() const = 0;
    virtual QString GetUF_DESPESA() const = 0;
    virtual QString GetUF_PLANO() const = 0;
    virtual bool GetNovaEstruturaReceita() const = 0;
    virtual int GetNivelReceita() const = 0;
    virtual QString GetMascaraReceita() const = 0;
    virtual QString GetMascaraFonteSTN() const = 0;
    virtual int GetTamanhoSubdesdobro(const QString &uf) const = 0;
    // The account after `conta` among the closing counterparts (event 8.13-22) of the previous year
    // when `conta` is a debit one; else empty.
    virtual QString RetornaContaContrapartida(const QString &conta) = 0;

    // The current-account key of a type in the chart state's court layout. `modo` is compared whole
    // and case-sensitively: "A" gives a QStringList of key field names (result-set column names);
    // "S" a select-list text and "G" a grouping text over CONDIA_TCE joined to CONPLA_TCE (MG also
    // answers "TCES"/"TCEG", its court variants with the fund-source key). An invalid QVariant means
    // the layout has no answer (not an empty text: AC type 0 answers ""). Texts carry their own
    // blanks; the caller's statement provides the tables they name. Throws std::invalid_argument
    // when the layout needs the exercise as a number and it is none.
    virtual QVariant RetornaCamposContaCorrente(int tipo, const QString &modo) const = 0;
    // The balance-matrix columns of an information type 0 to 9: "S" select items (each "expr AS XX, "
    // after a leading blank), "L" their LEFT JOINs, "G" group-by items (after " ,"). Aliases A (the
    // ledger row), X (a row with IDENTIFICADOR_SUP_FINAN) and B (a row with CONTA_MATRIZ) come from
    // the caller. Invalid QVariant: not answered.
    virtual QVariant RetornaCamposMSC(int tipo, const QString &modo) const = 0;
    // Column `dados` of the chart database's auxiliary file of that name; invalid when there is none.
    virtual QVariant RetornaArquivoAuxiliar(const QString &nome) = 0;

    // The state's condition on ordinary resources over the rows of `alias`; empty where it has none.
    virtual QString RetornaFiltroRecursoOrdinario(const QString &alias) const = 0;
    virtual bool ExisteCatec(const QString &catec, bool analitica) = 0;
    // The LIKE condition on TABCATEC.CATEC that selects the classification's family.
    virtual QString RetornaFiltroCatec(const QString &catec, const QString &subdesdobro) = 0;

    // Fund-source groups. `item` is a group number, or the action code that fills `lista` (a
    // QListWidget) with the captions, or the one that ORs the conditions of its checked lines.
    virtual QString RetornaFiltroEmendas(const QString &alias, int item, QObject *lista) const = 0;
    virtual QString RetornaFiltroGruposFonte(const QString &alias, int item, QObject *lista) const = 0;
    // Over the execution rows `x` and the payables rows `y` (either may be blank).
    virtual QString RetornaFiltroDestinacao(const QString &x, const QString &y, int item, QObject *lista) const = 0;
    // The listing code with the group numbers given as a list instead of a control.
    virtual QString RetornaFiltroDestinacao(const QString &x, const QString &y, int item, const QList<int> &grupos) const = 0;

    // Whether the entity (blank: every one) has any movement in the month (0 opening, 1 to 12).
    virtual bool EntidadeComMovimento(int mes, const QString &entidade) = 0;
    // The complement (or tracking) codes a fund source admits, into a QComboBox (captions, codes as
    // item data) or the pick list of a TDBGrid column COMPFR_STN; true when one besides "0000" was offered.
    virtual bool CarregaListaComplemento(QObject *controle, const QString &fonte, const QString &tipo,
        const QString &funcao, const QString &codigo) const = 0;
    virtual bool CarregaListaCodigoAcompanhamento(QObject *controle, const QString &fonte) const = 0;
    // CATEC, DESCRICAO, TIPO of the national expense table of the exercise.
    virtual std::unique_ptr<db::DataSet> RetornaCatecNacional() = 0;
    virtual bool TestaCodigoReceita(const QString &codre) const = 0;
    virtual bool GetUtilizaFontePadrao2022() const = 0;
};

// The chart-of-accounts model: for the entity's state and exercise, the states whose revenue, expense
// and chart tables apply, the formats of its codes, the current-account and balance-matrix field
// selections, the fund-source filters and the classifications. It reads both databases only through
// its query service.
#pragma once

#include "balance/chart/ipcasp.h"
#include "balance/chart/ipcaspdataaccess.h"

#include "db/dataset.h"

#include <memory>

struct LayoutContaCorrente;

class TPCASP : public IPCASP
{
public:
    // `_DB` negative: no entity condition (then CADCLI must hold at most one row). `cnpjFonteMG` is
    // the CNPJ (as CADCLI.CGC holds it) whose MG fund-source key keeps the old form up to 2017.
    // Throws std::runtime_error with the system's message for several CADCLI rows, db::Error for a
    // failing query and std::invalid_argument for an exercise that is no number.
    TPCASP(const QString &Estado, const QString &Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess,
        int _DB, const QString &cnpjFonteMG = CNPJFonteMG());
    ~TPCASP() override;

    // TRESKA.INI [PATH] "CNPJFonteMG"; empty when not set.
    static QString CNPJFonteMG();

    bool GetUtilizaPcasp() override;
    bool GetUtilizaPcaspEstadual() override;
    bool GetUtilizaPlanoPadrao() const override { return FUtilizaPlanoPadrao; }
    QString GetUF_RECEITA() const override { return F_UF_RECEITA; }
    QString GetUF_DESPESA() const override { return F_UF_DESPESA; }
    QString GetUF_PLANO() const override { return F_UF_PLANO; }
    bool GetNovaEstruturaReceita() const override;
    int GetNivelReceita() const override;
    QString GetMascaraReceita() const override;
    QString GetMascaraFonteSTN() const override;
    int GetTamanhoSubdesdobro(const QString &uf) const override;
    bool GetUtilizaFontePadrao2022() const override;

    QVariant RetornaCamposContaCorrente(int tipo, const QString &modo) const override;
    QVariant RetornaCamposMSC(int tipo, const QString &modo) const override;

    QString RetornaFiltroRecursoOrdinario(const QString &alias) const override;
    QString RetornaFiltroEmendas(const QString &alias, int item, QObject *lista) const override;
    QString RetornaFiltroGruposFonte(const QString &alias, int item, QObject *lista) const override;
    QString RetornaFiltroDestinacao(const QString &x, const QString &y, int item, QObject *lista) const override;
    QString RetornaFiltroDestinacao(const QString &x, const QString &y, int item, const QList<int> &grupos) const override;
    bool CarregaListaComplemento(QObject *controle, const QString &fonte, const QString &tipo, const QString &funcao,
        const QString &codigo) const override;
    bool CarregaListaCodigoAcompanhamento(QObject *controle, const QString &fonte) const override;

    std::shared_ptr<IPCASPDespesaResult> RetornaContasDespesa(const QString &catec) override;
    std::shared_ptr<IPCASPReceitaResult> RetornaContasReceita(const QString &codre) override;
    bool ExisteCatec(const QString &catec, bool analitica) override;
    QString RetornaFiltroCatec(const QString &catec, const QString &subdesdobro) override;
    std::unique_ptr<db::DataSet> RetornaCatecNacional() override;
    bool TestaCodigoReceita(const QString &codre) const override;
    QString RetornaContaContrapartida(const QString &conta) override;
    QVariant RetornaArquivoAuxiliar(const QString &nome) override;
    bool EntidadeComMovimento(int mes, const QString &entidade) override;

    // " [keyword ][alias.]DB = n " for a non-negative DB number, else empty.
    QString RetornaFiltroDB(const QString &alias, const QString &palavra) const;

    // What the per-state builders read.
    const QString &estado() const { return FEstado; }
    const QString &exercicioTexto() const { return FExercicio; }
    // The exercise as a number; throws std::invalid_argument when the text is none.
    int exercicio() const;
    int db() const { return FDB; }
    bool pcaspAtivo() const { return FPCASPAtivo; }
    const QString &filtroFonte() const { return FFiltroFonte; }
    IPCASPDataAccess &dataAccess() const { return *FDataAccess; }
    // The national expense classifications of the year, read on first use and kept.
    db::DataSet &cdsNMSC();
    // The current-account layout of the chart state (SP's for GO); nullptr when the state has none,
    // and then the default key answers.
    const LayoutContaCorrente *layoutPlano() const;

private:
    void CarregaUFs();
    bool ConsultaUtilizaPcasp();
    // One group of the destination filter over execution rows `x` and payables rows `y`.
    QString condicaoDestinacao(const QString &x, const QString &y, int grupo) const;

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    int FDB = -1;
    std::unique_ptr<db::DataSet> _CdsNMSC;
    QString FEstado;
    QString FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = true;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};

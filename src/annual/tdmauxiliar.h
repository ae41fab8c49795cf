// The data module of the annual accounts: the query builders of the yearly balance values (each puts
// its SQL in QrGeral and opens it), the entities with their court codes and the print buffer of a run.
#pragma once

#include "shell/tdmbase.h"

class TdmAuxiliar : public TdmBase
{
    Q_OBJECT
public:
    explicit TdmAuxiliar(QObject *parent = nullptr);

    ClientDataSet CdsConcilia;
    ClientDataSet CdsConciliaMov;
    ClientDataSet CdsLocaliza;
    ClientDataSet CdsDescon;
    ClientDataSet CdsEntidade;
    ClientDataSet QrGeral;
    // One row per line of a generation's log: Entidade, Descr.
    ClientDataSet CdsImp;

    // FILTRO: empty or a condition over TABEMPRESA beginning " AND "; FILTROW the same beginning
    // " WHERE ". ANO: the four-digit year (anything else is refused before it reaches the SQL).
    void receita_despesa(const QString &FILTRO, const QString &ANO, const QString &FILTROW);
    void SALDO_ANTERIOR_CONTAS(const QString &ANO, const QString &FILTRO);
    void RECEITA_ORCAMENTARIA(const QString &ANO, const QString &FILTRO);
    void RESTOS_PAGAR_RECEITA(const QString &ANO, const QString &FILTRO);
    void DESPESA_ORCAMENTARIA(const QString &ANO, const QString &FILTRO);
    void RESTOS_PAGAR_DESPESA(const QString &ANO, const QString &FILTRO);
    void SALDO_EXERCICIO_SEGUINTE(const QString &ANO, const QString &FILTRO);
    void ATIVO_FINANCEIRO(const QString &ANO, const QString &FILTRO);
    void ATIVO_PERMANENTE(const QString &ANO, const QString &FILTRO);
    void PASSIVO_FINANCEIRO(const QString &ANO, const QString &FILTRO);
    void PASSIVO_PERMANENTE(const QString &ANO, const QString &FILTRO);
    void VARIACOES_AUMENTATIVAS_ATIVAS(const QString &ANO, const QString &FILTRO);
    void VARIACOES_AUMENTATIVAS_PASSIVA(const QString &ANO, const QString &FILTRO);

    // The entity's court code; 0 for "", "0" or an entity not listed.
    int RETORNA_ENTIDADE(const QString &E);
    static QString RETORNA_NOME_MES(int MES);
    // Whether the bank code occurs in the list of the court's banks (an empty code counts as "001").
    static bool VALIDA_BANCO(const QString &E);

    // The text QrGeral last ran.
    const QString &sqlGeral() const { return QrGeral.commandText(); }

private:
    void abre(const QString &sql);
};

// The investment registry's data work: the list, the investment with its six related parties (one
// data set each, loaded by CODFI), the save checks, save and delete in one transaction, the printed
// list's query and the import of the previous exercise's investments.
#pragma once

#include "annual/registro.h"
#include "shell/tdmbase.h"

#include <QList>

#include <optional>

class TdmFundoInvest : public TdmBase
{
    Q_OBJECT
public:
    explicit TdmFundoInvest(QObject *parent = nullptr);

    ClientDataSet CdsLista;
    ClientDataSet CdsFundo;
    ClientDataSet CdsCust;
    ClientDataSet CdsCorretora;
    ClientDataSet CdsConsult;
    ClientDataSet CdsAdm;
    ClientDataSet CdsGestor;
    ClientDataSet CdsDistr;
    ClientDataSet CDSRelatorio;

    int pkFundo = 0;
    QString OP;
    int FRendaFixa = 0;

    // The six party data sets in tab order (custodian … distributor), matching PartesFundo().
    QList<ClientDataSet *> partes();

    void AbreLista();
    // Reloads the seven data sets for the list's current row (empty when the list is empty).
    void CdsListaAfterScroll();
    void Carrega(int codfi);
    // Positions the list on an investment and loads it; false when the list does not hold it.
    bool Localiza(int codfi);

    // Insert: the seven data sets empty, one new row each (keys and CODFI 0), defaults set.
    void Inserir();
    // Change: false with the message when the list is empty.
    Resposta Alterar();
    // The checks of a save, in order; the first failure.
    Falha Verifica();
    // The name of another investment with the same CNPJ text, if there is one.
    std::optional<QString> CnpjDuplicado(const QString &cnpj, int codfi);
    // Draws the key of an insert, applies the seven data sets in one transaction and commits only when
    // no row failed; refused rows roll the whole save back, so nothing half-done stays open.
    Resposta Salvar();
    void Cancelar();
    // After the question: refused when the investment has movements; all or nothing.
    Resposta Excluir();
    // The printed list: every registry column and the texts of the code columns.
    void AbreRelatorio();

    // Copies the previous exercise's investments with their parties, skipping those already present
    // (same COD_TCE and EMPRESA), after realigning the key sequences.
    Resposta ImportaAnoAnterior();

private:
    void configura(ClientDataSet &ds, const QString &tabela, const QString &chave);
    int aplica(const QList<ClientDataSet *> &ordem);
    void mergeTodos();
    void realinhaSequencias();
    // While importing, every related row keeps the CODFI of the investment it was copied with.
    bool m_importando = false;
};

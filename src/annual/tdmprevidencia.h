// The data module of the four pension-scheme statements (revenue, investment return, instalment
// agreements and their four-monthly movements): every operation answers with a result, the message to
// show and its dialog type (Dlg), and applies its changes in one transaction.
#pragma once

#include "shell/tdmbase.h"

class TDMPrevidencia : public TdmBase
{
    Q_OBJECT
public:
    explicit TDMPrevidencia(QObject *parent = nullptr);
    ~TDMPrevidencia() override;

    ClientDataSet CdsDrpa;
    ClientDataSet CdsAux;
    ClientDataSet CdsDREI;
    ClientDataSet CdsCADDParc;
    ClientDataSet CdsMovDParc;
    ClientDataSet CdsLNumParc;
    ClientDataSet CdsMovDParc_Det;
    ClientDataSet CdsAuxAnt;

    int AEmpresa = 0;
    QString AOp;
    // The field of the last refused save check, for the form's focus.
    QString FCampoFoco;

    // The lists of the entity (the movement list also reloads the pick list and its instalments).
    void AbreDrpa();
    void AbreDrei();
    void AbreCadDParc();
    void AbreMovDParc();
    // The paid instalments of the current movement (0 when there is none).
    void MovDParcAfterScroll();

    bool DRPA_Inserir(QString &FMsg, int &FTMsg);
    bool DRPA_Alterar(QString &FMsg, int &FTMsg);
    bool DRPA_Excluir(QString &FMsg, int &FTMsg);
    bool DRPA_Cancelar(QString &FMsg, int &FTMsg);
    bool DRPA_Salvar(QString &FMsg, int &FTMsg);
    bool DRPA_Importar(const QString &FMes, QString &FMsg, int &FTMsg);

    bool DREI_Inserir(QString &FMsg, int &FTMsg);
    bool DREI_Alterar(QString &FMsg, int &FTMsg);
    bool DREI_Excluir(QString &FMsg, int &FTMsg);
    bool DREI_Cancelar(QString &FMsg, int &FTMsg);
    bool DREI_Salvar(QString &FMsg, int &FTMsg);

    bool CADDPARC_Inserir(QString &FMsg, int &FTMsg);
    bool CADDPARC_Alterar(QString &FMsg, int &FTMsg);
    bool CADDPARC_Excluir(QString &FMsg, int &FTMsg);
    bool CADDPARC_Cancelar(QString &FMsg, int &FTMsg);
    bool CADDPARC_Salvar(QString &FMsg, int &FTMsg);
    bool CADDPARC_ImportaAnoAnt(QString &FMsg, int &FTMsg);

    bool MOVDPARC_Inserir(QString &FMsg, int &FTMsg);
    bool MOVDPARC_Alterar(QString &FMsg, int &FTMsg);
    // Deletes the movement with its paid-instalment rows, all in one transaction.
    bool MOVDPARC_Excluir(QString &FMsg, int &FTMsg);
    bool MOVDPARC_Cancelar(QString &FMsg, int &FTMsg);
    bool MOVDPARC_Salvar(QString &FMsg, int &FTMsg);
    bool MOVDPARC_InserirParcela(QString &FMsg, int &FTMsg, int FParcela);
    bool MOVDPARC_ExcluirParcela(QString &FMsg, int &FTMsg);
    // Fills the opening balance from the previous period; true when the two opening edits may be typed.
    bool MOVDPARC_BuscaValorSaldoInicial(bool AAltera);

    // The help page of a field: written to the help folder, its address returned.
    QString DRPA_HELP(const QString &ATipo);
    QString DREI_HELP(const QString &ATipo);
    QString CADDPARC_HELP(const QString &ATipo);
    QString MOVDPARC_HELP(const QString &ATipo);

    // The per-user folder the help pages are written to, ending in "/".
    static QString PastaAjuda();

private:
    void IniciaTransacao();
    void ConfirmaTransacao();
    void CancelaTransacao();
    QString RetornaExercicio();

    // A new row in the list (opened first when closed) with the given values.
    bool inserir(ClientDataSet &ds, void (TDMPrevidencia::*abre)(), const QVariantMap &valores, QString &FMsg, int &FTMsg);
    // Whether the table holds a row of the list row's entity and period (the insert's duplicate).
    bool existePeriodo(const QString &tabela, const db::DataSet &d);
    bool alterar(ClientDataSet &ds, QString &FMsg, int &FTMsg);
    // Deletes the current row of the list (and all rows of the other data sets) after the question; a
    // failed delete reloads the lists, so the screen shows what is stored.
    bool excluir(const QList<ClientDataSet *> &ordem, ClientDataSet &lista, void (TDMPrevidencia::*abre)(), QString &FMsg,
                 int &FTMsg);
    bool cancelar(ClientDataSet &ds);
    // Applies the lists in order in one transaction; all or none.
    bool grava(const QList<ClientDataSet *> &ordem, QString &FMsg, int &FTMsg);
    bool erro(const std::exception &e, QString &FMsg, int &FTMsg, bool desfaz);
    QString escreveAjuda(const QString &arquivo, const QString &pagina);

    int FPK = 0;
};

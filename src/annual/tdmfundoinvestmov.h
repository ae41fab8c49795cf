// The monthly investment movements' data work: the list, the movement being edited, the investment it
// names, the save checks, save and delete, the movement search and the month's print query.
#pragma once

#include "annual/registro.h"
#include "shell/tdmbase.h"

#include <optional>

struct FundoMov
{
    int codfi = 0;
    QString codTce;
    QString nomeFundo;
    int rendaFixa = 0; // 0 when empty
    bool rendaVazia = true;
};

class TdmFundoInvestMov : public TdmBase
{
    Q_OBJECT
public:
    explicit TdmFundoInvestMov(QObject *parent = nullptr);

    ClientDataSet CdsMov;
    ClientDataSet CdsLista;
    ClientDataSet CdsImpressao;

    // The month names as the lists show them ("JUNHO " keeps its blank), for "01" to "12".
    static const QStringList &NomesMes();
    static QString NomeMes(const QString &mes);

    // True in fiscal year 2018 while some investment still waits for its 2017 classification.
    bool PrecisaReclassificar();
    bool ExisteFundo();

    void AbreLista();
    void CdsListaAfterScroll();
    void CarregaMov(int codmov);
    bool Localiza(int codmov);

    void Inserir();
    Resposta Alterar();
    // The investment of a CODFI, if registered.
    std::optional<FundoMov> Fundo(int codfi);
    // Blank fields in the save's order, then the duplicate month.
    Falha Verifica();
    Resposta Salvar();
    void Cancelar();
    Resposta Excluir();

    // The movement search: every movement, or those matching the non-blank conditions.
    void Pesquisa(ClientDataSet &lista, const QString &nomeFundo, const QString &empresa, const QString &mes);
    // The movements of one month for the printed list ("01" to "12"); false when there are none.
    bool MovimentosDoMes(const QString &mes);
};

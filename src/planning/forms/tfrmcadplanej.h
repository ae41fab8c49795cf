// "Acerto do Cadastro de Planejamento": marks programs, actions, laws and indicators of the plan for
// the re-send registry (MarcaReenvioPlanejamento), picking single records in each type's look-up.
#pragma once

#include "planning/marcareenvioplanejamento.h"
#include "ui/marcacaoreenvio.h"

#include <QVariantList>

#include <functional>

class QLabel;

class TFrmCadPlanej : public FormMarcacaoReenvio
{
    Q_OBJECT

public:
    explicit TFrmCadPlanej(QWidget *owner = nullptr);

    QLabel *lblStatus;

    void COMBOTIPOChange() override;
    void RzBitBtn3Click() override;
    void RzBitBtn1Click() override;

    // The record a type's look-up gives (its key, in the table's key order), empty when cancelled.
    // Installed per type; tests answer in its place.
    using Pesquisa = std::function<QVariantList(QWidget *owner)>;
    static Pesquisa &PesquisaDoTipo(int tipo);
    // The remove question: 0 "Remover &Seleção", 1 "Remover &Todos", anything else cancels.
    std::function<int()> perguntaRemover;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    MarcaReenvioPlanejamento m_marcas;
};

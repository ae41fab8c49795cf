// "..:: Acerta Cadastros para Reenvio ::..": marks the entity's own registers for the monthly re-send
// registers file (MarcaReenvio), picking single records in each type's look-up.
#pragma once

#include "import/marcareenvio.h"
#include "ui/marcacaoreenvio.h"

#include <QVariantList>

#include <functional>

class TfrmReenvio : public FormMarcacaoReenvio
{
    Q_OBJECT

public:
    explicit TfrmReenvio(QWidget *owner = nullptr);
    ~TfrmReenvio() override;

    QComboBox *RzMes;

    void COMBOTIPOChange() override;
    void RzBitBtn3Click() override;
    void RzBitBtn1Click() override;

    // The record a type's look-up gives (its key, in the table's key order), empty when cancelled or
    // when it shows no record. Installed per type; tests answer in its place.
    using Pesquisa = std::function<QVariantList(QWidget *owner)>;
    static Pesquisa &PesquisaDoTipo(int tipo);
    // The remove question: Yes "Remover Todos", No "Remover Seleção", Cancel.
    std::function<int()> perguntaRemover;

private:
    MarcaReenvio m_marcas;
};

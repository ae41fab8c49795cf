// The application-code look-up "Pesquisa de Vínculos": a tree of groups VINGRUPO over their details
// VINCODIGO. After OK the current row of cdsLocVinculo is the chosen code.
#pragma once

#include "ui/clientdataset.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the look-up asks of the registry checker (state, revenue-source link filter, group check).
class VerificadorVinculo
{
public:
    virtual ~VerificadorVinculo() = default;
    virtual QString UF() const = 0;
    // An SQL fragment beginning with " AND (", or empty.
    virtual QString montaFiltroVinculoReceitaFonte(const QString &campoSQL, const QString &Codre,
                                                   const QString &campoFonteRetorno, const QStringList &filtros) = 0;
    virtual bool VERIFICA_GRUPO_VINCULO(const QString &X) = 0;
    virtual bool VerificaCamaraConfigurada() = 0;
};

class TFrmPesquisaVinculo : public QDialog
{
    Q_OBJECT

public:
    static inline const QString SufixoInvalido = QStringLiteral(" (Inválido p/ TRESKA)");

    // Where CARREGA finds the checker (the main data module's clVerificacoesCadastro). Unset, or
    // answering null, means no checker yet: no link filter, every group valid.
    static std::function<VerificadorVinculo *()> clVerificacoesCadastro;

    TFrmPesquisaVinculo(QWidget *owner, db::Connection &conexao);
    ~TFrmPesquisaVinculo() override;

    QString FILTRO_RECEITA;
    QStringList filtrosVinculoReceitaFonte;
    ui::ClientDataSet cdsLocVinculo;

    QTreeWidget *Arvore;
    QPushButton *BtnOk;
    QPushButton *BtnCancel;

    // Fills the tree from the registers, filtered and checked as the checker says.
    void CARREGA();
    // The query of CARREGA with the filter fragment put before its ORDER BY.
    static QString ComandoVinculos(const QString &filtro);
    // Selects the detail row of that group and code; false when the tree does not hold it.
    bool Seleciona(const QString &grupo, const QString &codigo);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnOkClick();
    void itemAtual(QTreeWidgetItem *item);
};

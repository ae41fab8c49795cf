// The generator of the fiscal documents (invoices, rent receipts, utility bills) of contract
// liquidations marked for sending: file TRESKA4_DOCUMENTOFISCAL_LT<lot>.XML. It checks nothing.
#pragma once

#include "procurement/generator/geradorcontrato.h"

#include <functional>

// The generation form's entry point (checklist row 12); the entity code of the arguments restricts
// the documents to the chosen entity.
void GeraDocumentoFiscal(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2);

class GeradorDocumentoFiscal : public GeradorContrato
{
public:
    GeradorDocumentoFiscal(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QRAUX2);
    ~GeradorDocumentoFiscal() override;
    static DefinicaoGerador Definicao();
    static ConsultaLic ConsultaPrincipal(const QString &empresa);

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override { return ConsultaPrincipal(m_args.empresa); }
    void preencheRegistro() override;
    void enfileiraEnvio() override;
    void adicionaCopia() override;

private:
    struct Raiz;
    std::unique_ptr<Raiz> m_raiz;
};

// The name of another fiscal document's type ("1" to "4", "99"), as SQL over `coluna`.
QString NomeTipoDocumentoFiscal(const QString &coluna);

// The four selections of the fiscal-document and payment files joined by UNION ALL: invoices (NOTA)
// and other documents (VIEWLIQ_DOCFISCAL), each of contracts sent as contracts, reached through
// CONTRATOS (D), or of commitments standing for the contract (their own record). `selecao` gets the
// document source, whether it is NOTA, the join to the contract record E, and the procurement's
// condition, and gives one SELECT.
QString SelecoesDocumentoFiscal(
    const std::function<QString(const QString &fonte, bool nota, const QString &ajuste, const QString &condicao)> &selecao);

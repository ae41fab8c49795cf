// The generator of the payments of contract commitments marked for sending, once their liquidation's
// fiscal document was sent: file TRESKA4_PAGAMENTO_LT<lot>.XML. It checks nothing.
#pragma once

#include "procurement/generator/geradorcontrato.h"

// The generation form's entry point (checklist row 13); the entity code of the arguments restricts
// the payments to the chosen entity. `CdsAux` answers the withholding test.
void GeraPagamento(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2, ClientDataSet &CdsAux);

class GeradorPagamento : public GeradorContrato
{
public:
    GeradorPagamento(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QRAUX2, ClientDataSet &CdsAux);
    ~GeradorPagamento() override;
    static DefinicaoGerador Definicao();
    static ConsultaLic ConsultaPrincipal(const QString &empresa);
    // The discounts of a payment that went to the pension scheme (court accounts 218810101, 218810102).
    static ConsultaLic ConsultaRetencao(const QString &pkemp, const QString &numsub);

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override { return ConsultaPrincipal(m_args.empresa); }
    void preencheRegistro() override;
    void enfileiraEnvio() override;
    void adicionaCopia() override;

private:
    struct Raiz;
    std::unique_ptr<Raiz> m_raiz;
    ClientDataSet &m_aux;
};

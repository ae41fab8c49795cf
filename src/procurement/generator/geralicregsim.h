// The generator of the procurements with price registration joined from outside ("carona"), closed
// and marked for sending: file TRESKA4_0_REGISTRO_PRECO_LT<lot>.XML.
#pragma once

#include "procurement/generator/geradorlicitacao.h"

// The generation form's entry point (checklist row 1).
void GeraLicRegSim(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);

class GeradorLicRegSim : public GeradorLicitacao
{
public:
    GeradorLicRegSim(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ConjuntosGeracao conjuntos);
    static DefinicaoGerador Definicao();

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override;
    void preencheRegistro() override;

private:
    struct Raiz;
    std::shared_ptr<Raiz> m_raiz;
};

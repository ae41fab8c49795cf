// The generator of the procurements by direct contracting (waiver of tender or tender not required)
// marked for sending: file TRESKA4_3_DISPENSA_INEXIGIBILIDADE_LT<lot>.XML.
#pragma once

#include "procurement/generator/geradorlicitacao.h"

// The generation form's entry point (checklist row 3).
void GeraDispensaInexigibilidade(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);

class GeradorDispensaInexigibilidade : public GeradorLicitacao
{
public:
    GeradorDispensaInexigibilidade(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ConjuntosGeracao conjuntos);
    ~GeradorDispensaInexigibilidade() override;
    static DefinicaoGerador Definicao();

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override;
    void preencheRegistro() override;

private:
    struct Raiz;
    struct Registro;
    void ratificacao(Registro &r);
    void modalidade(Registro &r);
    std::unique_ptr<Raiz> m_raiz;
};

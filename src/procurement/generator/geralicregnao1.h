// The generator of the procurements without price registration, every modality but international
// ones, marked for sending: file TRESKA4_1_LICITACAO_LT<lot>.XML.
#pragma once

#include "procurement/generator/geradorlicitacao.h"

// The generation form's entry point (checklist row 2).
void GeraLicRegNao1(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);

class GeradorLicRegNao1 : public GeradorLicitacao
{
public:
    GeradorLicRegNao1(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ConjuntosGeracao conjuntos);
    ~GeradorLicRegNao1() override;
    static DefinicaoGerador Definicao();

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override;
    void preencheRegistro() override;

private:
    struct Registro;
    void cabecalho(Registro &r);
    void modalidade(Registro &r);
    void comissao(Registro &r);
    void atestados(Registro &r);
    void indices(Registro &r);
    void julgamento(Registro &r);
    void recursos(Registro &r);
    void encerramento(Registro &r);

    struct Raiz;
    std::unique_ptr<Raiz> m_raiz;
};

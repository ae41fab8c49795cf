// The generator of the commitments issued under contracts already sent, marked for sending: file
// TRESKA4_EMPENHO_LT<lot>.XML. It checks nothing; every selected commitment goes into the file.
#pragma once

#include "procurement/generator/geradorcontrato.h"

// The generation form's entry point (checklist row 7).
void GeraEmpenho(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QRAUX2);

class GeradorEmpenho : public GeradorContrato
{
public:
    GeradorEmpenho(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QRAUX2);
    ~GeradorEmpenho() override;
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

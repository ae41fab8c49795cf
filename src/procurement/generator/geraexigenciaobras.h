// The generator of the works requirements of the contract records marked for sending in their works
// column: one item per work of a contract or of a commitment, file TRESKA4_EXIGENCIAOBRA_LT<lot>.XML.
// A contract with more than one work stops the file: the court's file cannot tell them apart.
#pragma once

#include "procurement/generator/geradorcontrato.h"

// The generation form's entry point (checklist row 10); CdsAux of the main module counts the works.
void GeraExigenciaObras(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &CdsAux);

class GeradorExigenciaObras : public GeradorContrato
{
public:
    GeradorExigenciaObras(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &CdsAux);
    ~GeradorExigenciaObras() override;
    static DefinicaoGerador Definicao();

    static ConsultaLic ConsultaPrincipal(const QString &empresa);
    static ConsultaLic ConsultaQuantasObras(const QString &contrato);
    static ConsultaLic ConsultaLicencas(const QString &obra);

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override { return ConsultaPrincipal(m_args.empresa); }
    bool verificaConsulta() override;
    void preencheRegistro() override;
    void enfileiraEnvio() override;
    void adicionaCopia() override;

private:
    // The requirement as stored, or "NA" with its message naming the work.
    QString exigido(const QString &campo, const QString &rotulo);

    ClientDataSet &m_cdsAux;
    struct Raiz;
    std::unique_ptr<Raiz> m_raiz;
};

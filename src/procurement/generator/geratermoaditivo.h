// The generator of the contract amendments of the exercise marked for sending, with the commitments
// issued under them, their publications and signers: file TRESKA4_TERMOADITIVO_LT<lot>.XML. An
// amendment without a court code gets the next one here, written back when it is sent.
#pragma once

#include "procurement/generator/geradorcontrato.h"

// The generation form's entry point (checklist row 8).
void GeraTermoAditivo(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);

class GeradorTermoAditivo : public GeradorContrato
{
public:
    GeradorTermoAditivo(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);
    ~GeradorTermoAditivo() override;
    static DefinicaoGerador Definicao();

    static ConsultaLic ConsultaPrincipal(const QString &empresa);
    static ConsultaLic ConsultaMaiorCodigo(const QString &empresa);
    static ConsultaLic ConsultaEmpenhos(const QString &contrato, const QString &termo, const QString &empresa);
    static ConsultaLic ConsultaPublicacoes(const QString &contrato, const QString &codigoTermo);
    static ConsultaLic ConsultaAssinantes(const QString &contrato, const QString &codigoTermo, const QString &tipo);
    // The first `n` characters in the single-byte code page, without accents and unit separators.
    static QString TextoSimples(const QString &texto, int n);

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override { return ConsultaPrincipal(m_args.empresa); }
    void preencheRegistro() override;
    void processaRegistro() override { preencheRegistro(); }

private:
    QString codigoTermo();
    void mensagemTermo(const QString &texto, const QString &solucao, bool linhaVazia);

    struct Raiz;
    std::unique_ptr<Raiz> m_raiz;
    // The code given last in this run: the next amendment without a code follows it.
    QString m_ultimoCodigo;
};

// The generator of the court's contract file: the contract records marked for sending, either written
// contracts (kind "CONTRATO", with their commitments, guarantees, publications and signers) or the
// commitments that stand for a contract (kind "EMPENHO"). File TRESKA4_0_AJUSTE_<kind>_LT<lot>.XML.
#pragma once

#include "procurement/generator/geradorcontrato.h"

// The generation form's entry point (checklist rows 5 and 6, kinds "CONTRATO" and "EMPENHO").
void GeraAjuste(const ArgumentosGerador &argumentos, const QString &tipo, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &Qraux3);

class GeradorAjuste : public GeradorContrato
{
public:
    static const QString TipoContrato; // "CONTRATO"
    static const QString TipoEmpenho; // "EMPENHO"

    GeradorAjuste(const ArgumentosGerador &argumentos, const QString &tipo, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2, ClientDataSet &Qraux3);
    ~GeradorAjuste() override;
    static DefinicaoGerador Definicao(const QString &tipo);

    // The statements, values bound.
    static ConsultaLic ConsultaPrincipal(const QString &tipo, const QString &empresa);
    static ConsultaLic ConsultaContratos(const QString &codajuste);
    static ConsultaLic ConsultaItensContrato(const QString &contrato);
    static ConsultaLic ConsultaQuantidade(const QString &contrato, bool servicos);
    static ConsultaLic ConsultaEmpenhosContrato(const QString &contrato);
    static ConsultaLic ConsultaPublicacoes(const QString &contrato);
    static ConsultaLic ConsultaAssinantesContrato(const QString &contrato, const QString &tipoAssinatura);
    static ConsultaLic ConsultaEmpenhosAjuste(const QString &codajuste, const QString &empresa);
    static ConsultaLic ConsultaItensEmpenho(const QString &pkemp);
    static ConsultaLic ConsultaLotesEmpenho(const QString &pkemp);
    static ConsultaLic ConsultaAssinantesEmpenho(const QString &pkemp, const QString &tipoAssinatura);

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override { return ConsultaPrincipal(m_tipo, m_args.empresa); }
    void preencheRegistro() override;
    // The marks and copies are queued while the record is built (they repeat per commitment).
    void processaRegistro() override { preencheRegistro(); }

private:
    struct Raiz;
    struct Item;
    struct Contrato;
    void licitacao(const Item &item);
    void registroContrato(const Item &item);
    void contrato(const Contrato &c);
    void quantidade(const Contrato &c);
    void empenhosContrato(const Contrato &c);
    void registroEmpenho(const Item &item);
    void enfileiraAjuste(const QString &codajuste);
    // The 'Contrato:' message of the current contract row, with its solution.
    void msgContrato(const QString &texto, const QString &solucao = {});

    const QString m_tipo;
    ClientDataSet &A3;
    std::unique_ptr<Raiz> m_raiz;
};

// The generator of the contract execution records marked for sending: one item per record with the
// block of its procurement's object kind (purchases, IT purchases, works), its liquidations grouped by
// commitment and day, and the persons who received and checked it. File TRESKA4_EXECUCAO_LT<lot>.XML.
#pragma once

#include "procurement/generator/geradorcontrato.h"

// The generation form's entry point (checklist row 11).
void GeraExecucao(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &CdsGrava,
    ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);

class GeradorExecucao : public GeradorContrato
{
public:
    enum class Tipo { Nenhum, Compra, CompraTI, Obras };

    GeradorExecucao(const ArgumentosGerador &argumentos, SaidaGeracao &saida, FilaEnvio &fila,
        ClientDataSet &QrGeral, ClientDataSet &QrAux, ClientDataSet &QRAUX2);
    ~GeradorExecucao() override;
    static DefinicaoGerador Definicao();

    // The kind of a procurement's object type, compared trimmed and exactly.
    static Tipo TipoExecucao(const QString &tipoObjeto);
    static ConsultaLic ConsultaPrincipal(const QString &empresa);
    static ConsultaLic ConsultaLiquidacoes(const QString &id);
    static ConsultaLic ConsultaResponsaveis(const QString &id, const QString &tipo);

protected:
    void criaDocumento() override;
    ConsultaLic consultaPrincipal() const override { return ConsultaPrincipal(m_args.empresa); }
    void preencheRegistro() override { }
    void processaRegistro() override;

private:
    template <class B>
    void comum(const xmlbind::Ref<B> &b, Tipo tipo);
    template <class B>
    void liquidacoes(const xmlbind::Ref<B> &b);
    template <class B>
    void compra(const xmlbind::Ref<B> &b);
    template <class B>
    void medicao(const xmlbind::Ref<B> &b);
    template <class Lista>
    void responsaveis(const xmlbind::Ref<Lista> &lista, const QString &tipo);
    // "present": the text is not empty; "non-blank": not empty once trimmed.
    bool presente(const QString &campo) const { return !f(campo).asString().isEmpty(); }
    bool preenchido(const QString &campo) const { return !valorlic::vazio(f(campo)); }

    struct Raiz;
    std::unique_ptr<Raiz> m_raiz;
};

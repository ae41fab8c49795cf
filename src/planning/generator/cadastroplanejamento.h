// The planning registry: the plan's laws, programs with their indicators and goals, actions and the
// indicator registry, as the initial registry, a quadrimester's changes or a re-send of marked records.
#pragma once

#include "planning/generator/geradorplanejamento.h"

class TCadastroPlanejamento : public TGeradorPlanejamento
{
public:
    using TGeradorPlanejamento::TGeradorPlanejamento;

    // TIPO "I", "A" or "R"; MES "04"/"08"/"12" or empty; ANO the exercise or empty. `pacote` is the
    // form's choice: the quadrimester names the "A" file, the kind picks the "R" indicators. No guard:
    // a database error or a cancel leaves the generator.
    void CADASTRO_PLANEJAMENTO(const QString &TIPO, const QString &MES, const QString &ANO, const TEscolhaPacote &pacote);

private:
    void leisIniciais(xmlbind::TXMLNode &raiz);
    void leis(xmlbind::TXMLNode &raiz, bool reenvio);
    void programas(xmlbind::TXMLNode &raiz, const QString &TIPO, const QString &MES, const QString &ANO,
        const TEscolhaPacote &pacote, const QString &dtfim);
    void acoes(xmlbind::TXMLNode &raiz);
    void cadastroIndicadores(xmlbind::TXMLNode &raiz);

    bool m_erro = false;
    void achado(const QString &linha)
    {
        linhaErro(linha);
        m_erro = true;
    }
    void fimSecao() { estado(m_erro ? EstadoErro : EstadoGerado); }
};

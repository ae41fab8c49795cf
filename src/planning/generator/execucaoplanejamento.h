// The planning run behind the planning form: the checks of the entity's court codes and settings,
// then the generator of each checked document in the fixed order, and the end message.
#pragma once

#include "planning/generator/geradorplanejamento.h"
#include "shell/falhaarquivo.h"

#include <array>
#include <functional>

class FimExecucao;

// The items of the form's check list, by their index there.
namespace ItemPlanejamento {
enum : int { Cadastro = 0, PPA = 1, LDO = 2, LOA = 3, Reenvio = 4, ODS = 5 };
// Their captions, which the end box also names a document by.
inline const char *const Nomes[] = { "CADASTROS PLANEJAMENTO", "PPA", "LDO", "LOA", "CADASTROS (REENVIO)",
    "CADASTROS PROGRAMAS ODS" };
}

// What the user chose on the form.
struct TPedidoPlanejamento
{
    TEscolhaPacote pacote;
    std::array<bool, 6> itens{};
};

class TExecucaoPlanejamento
{
public:
    TExecucaoPlanejamento(TdmInicial &dm, SaidaGeracao &saida);

    // The form's reactions during a run: the generate and cancel buttons swap while a generator
    // works; the focus goes to the check list or the quadrimester box after a stop.
    std::function<void(bool gerando)> mostraGerando;
    std::function<void(int controle)> foca; // 0 the check list, 1 the quadrimester box
    enum { FocoItens = 0, FocoQuadrimestre = 1 };

    // The cancel flag of the generate button; the cancel button sets it during a run.
    int Tag = 0;

    // The whole run, end message included. Raises a generator's error other than a cancel after
    // the end message, for the application's handler.
    void executa(const TPedidoPlanejamento &pedido);

    // Key of section in TRESKA.INI; empty without the file or the key.
    static QString CAMINHO(const QString &secao, const QString &chave);
    // The entity's court code, 0 with an error line when it is not known.
    int RETORNA_ENTIDADE(const QString &entidade, const QString &prefixo);

    const QString &Ano() const { return m_contexto.Ano; }
    const TContextoPlanejamento &contexto() const { return m_contexto; }

    // Whether the run has a generator for the item with the package kind (-1 none chosen); items
    // without one are not offered.
    static bool itemDisponivel(int item, int tipo);
    // Whether the item's generator takes the quadrimester with the package kind (-1 none chosen).
    static bool usaQuadrimestre(int item, int tipo);

private:
    DocumentosExecucao m_documentos; // of this run, and those not tried after a refused file
    bool verifica(const TPedidoPlanejamento &pedido);
    bool item(int item, const TPedidoPlanejamento &pedido);
    // item(), with a file it could not write told as the run's file error.
    bool geraItem(int item, const TPedidoPlanejamento &pedido);
    bool verificaLdo();
    bool quadrimestreInformado(const TPedidoPlanejamento &pedido);
    void para(const QString &mensagem, int foco = -1);
    // The end box; `parou`: a check stopped the run on its own box.
    void caixaFinal(FimExecucao &fim, bool parou);

    TdmInicial &m_dm;
    SaidaGeracao &m_saida;
    TContextoPlanejamento m_contexto;
    bool m_cancelaConfirmado = false; // the user answered "Sim" to this run's "Cancelar?"
};

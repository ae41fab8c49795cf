// The annual run behind the annual-accounts form: the checks and output folder, the balance file and
// the map of court-ordered debts, the log rows with their print lines, and the closing message.
// Headless: the form hands in its choices and its log controls through SaidaGeracao.
#pragma once

#include "annual/tdmauxiliar.h"
#include "ui/saidageracao.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QProgressBar;

// The items of the form's check list, by their index there.
namespace ItemAnual {
enum : int { Balancos = 0, Concessao = 1, Precatorios = 2, Atividades = 3 };
}

// What the user chose on the form.
struct TPedidoAnual
{
    int tipo = -1; // 0 "ISOLADO", 1 "CONJUNTO", -1 none chosen
    QString ENTIDADE;
    std::array<bool, 4> itens{};
};

// An entity as the look-ups give it.
struct TEntidadeAnual
{
    int empresa = 0;
    QString nome;
};

class TExecucaoAnual
{
public:
    static constexpr int EstadoErro = SaidaGeracao::EstadoErro;
    static constexpr int EstadoGerado = SaidaGeracao::EstadoGerado;
    static constexpr int EstadoPreenchendo = SaidaGeracao::EstadoPreenchendo;

    TExecucaoAnual(TdmAuxiliar &dm, SaidaGeracao &saida);

    // The clock of the descriptors; tests fix it.
    static std::function<QDate()> Hoje;

    // The form's reactions: the generate and cancel buttons swap during a run; the print button.
    std::function<void(bool gerando)> mostraGerando;
    std::function<void(bool visivel)> mostraImprimir;
    // The bar of the whole run, when the form has one.
    QPointer<QProgressBar> Progtotal;

    // The cancel request: the cancel button sets it to 1 during a run.
    int Tag = 0;

    // The whole run, closing message included. A generator's error other than a cancel is raised
    // again after the closing steps, for the application's handler.
    void executa(const TPedidoAnual &pedido);

    // The entities that generate court files (GERA_TRESKA "S" or the client's own), by code.
    QList<TEntidadeAnual> EntidadesGeradoras();
    std::optional<TEntidadeAnual> LocalizaGeradora(const QString &codigo);
    // The client's own entity (CADCLI.EMPRESA), when TABEMPRESA has it.
    std::optional<TEntidadeAnual> EntidadeCliente();
    // The look-up text of the generating entities, for the entity dialog.
    static QString ComandoGeradoras();

    // One log row (caption the current label, the bar's total, the description), state 2; with its
    // line of the print set.
    void Insere(const QString &Descricao);
    // The state of the newest row.
    void estado(int valor) { m_saida.alteraEstado(valor); }
    void erro(const QString &linha);
    // The print set as the report lists it: each entity heading, then its lines.
    QStringList LinhasImpressao();

    // Run fields.
    QString ANO, DATAINI, DATAFIM, ENTIDADE, CODTRESKA, TCE, SIAFI;
    bool GERA_CODIGO_TRESKA = false;
    bool ERROGERAL = false;
    QString ENTXML;
    int i = -1;
    QString pasta;
    int tipo = -1;

    const QString &tipoTexto() const;
    // Files written by the last run, in order.
    const QStringList &arquivos() const { return m_arquivos; }
    TdmAuxiliar &dm() const { return m_dm; }
    SaidaGeracao &saida() const { return m_saida; }

    // The generators of the two files.
    void GeraBalancos();
    void GeraMapaPrecatorios();

private:
    bool verifica(const TPedidoAnual &pedido);
    void para(const QString &mensagem);
    void avancaTotal();
    void verificaCancelamento();
    // The court code of the descriptors of a package that is not grouped by court code.
    int entidadeDescritor();
    // The TABEMPRESA rows of a joint package (SQL over TABEMPRESA, one bound value :CLIENTE).
    static QString EntidadesConjunto(bool agrupado);
    int cliente() const;
    void grava(const QStringList &linhas, const QString &arquivo);

    TdmAuxiliar &m_dm;
    SaidaGeracao &m_saida;
    QStringList m_arquivos;
};

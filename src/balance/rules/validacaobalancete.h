// One run of the court's consistency check over a month of CONPLA_TCE_MES: the run's context, the
// comparison routines the rule families share, and the families (one source file each).
#pragma once

#include "db/money.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Query;
}
class TDmBalanceteTRESKA;

struct ParametrosValidacao
{
    QString entidade;                  // ENTIDADE
    bool panelEntidadeVisible = false;
    int mes = 0;                       // RzMesITEMINDEX: 0 opening, 1-12, 13 and 14 closing, 15 the year
    int tipo = 0;                      // COMBOTIPOITEMINDEX: 0 isolado, 1 conjunto, 2 consolidado
    bool analiseOrigemExtra = false;   // AnaliseOrigemExtra
};

class ValidacaoBalancete
{
public:
    ValidacaoBalancete(TDmBalanceteTRESKA &modulo, const ParametrosValidacao &parametros, QStringList &memo);
    ~ValidacaoBalancete();
    ValidacaoBalancete(const ValidacaoBalancete &) = delete;
    ValidacaoBalancete &operator=(const ValidacaoBalancete &) = delete;

    // The whole run; true when a rule wrote a finding or an alert.
    bool executa();

    // Builds the run context; false (after "Informe a Entidade!") when kind 0 has no entity.
    bool preparaContexto();

    // True when the month has no analytic row in the scope: the caller asks for a recalculation.
    static bool MesSemSaldos(TDmBalanceteTRESKA &modulo, const ParametrosValidacao &parametros);

    // The comparison routines of the court rules.
    void VALIDA_SALDOS_IGUAIS(const QString &lista, const QString &regra, const QString &solucao = {});
    void VALIDA_VALOR_ZERO(const QString &lista, const QString &cabecalho, const QString &mensagem,
        const QString &coluna);
    void VALIDA_VALOR_NAO_ZERO(const QString &lista, const QString &cabecalho, const QString &mensagem,
        const QString &coluna);
    void VALIDA_CONTAS_IGUAIS(const QString &listaA, const QString &listaB, const QString &colunaA,
        const QString &colunaB, const QString &cabecalho, const QString &menosA = {}, const QString &menosB = {});

    // Codes brought to the account length, quoted and joined by commas.
    static QString Lista(const QStringList &codigos);

    // The run's context, built once at the start; the families read it.
    struct Contexto
    {
        int exercicio = 0;
        int mes = 0;
        int tipo = 0;
        QString condUG;        // on A.UG (balance queries)
        QString condEmpresa;   // on A.EMPRESA (budget-execution queries)
        QString condUG2;       // on A.UG (ledger queries)
        QString exprEmpenho;   // " SUBSTRING(A.NDOC FROM 1 FOR 6) " or " A.NDOC "
        bool achou = false;    // a court rule found something
        bool alerta = false;   // an alert or a program list was written
        bool diferencaRestos = false;
        int mesCaixa = 0;      // reference month of the cash alert
        bool padrao = false, sp = false, mt = false, pa = false, to = false, pi = false, mg = false, ms = false;
        bool depositosTJ = false; // RS, SP, MS, RJ, PI, RO, MG: only 1135108 counts as court deposits
    };
    const Contexto &contexto() const { return m_ctx; }

private:
    void totaisMes();
    void expressaoEmpenho();
    // Empties the UG and entity conditions and, with the entity panel and an entity, sets them anew.
    void reconstroiCondicoes(const QString &colunaEmpresa);

    // 47.4 family
    void regras474Grupo1();
    void regras474Grupo2();
    void regrasDiario474();
    // system totals, 9.5 and PCASP identities
    void totaisSistemas();
    void encerramentoZero();
    void identidadesPCASP();
    void liquidacaoObrigacao();
    void ativoDisponibilidade();
    void CONFERE_CON43_BV12();
    void regra9535();
    // inverted balances
    void saldosInvertidos();
    void detalheContaCorrente();
    void regra4741();
    void ORIENTA_SALDO_INVERTIDO(const QString &balco, const QString &titco);
    void alertaAdiantamentos();
    // ledger against the budget-execution module
    void CONFERE_DIARIO_CONTAS();
    void disponibilidadeCaixa();
    void listasRestosPagar();
    // appropriation, extra-budget records, 2022 routines
    void dotacaoCronograma();
    void saldosIniciaisExtras();
    void CONFERE_ORIGEM_EXTRA();
    void alertas2022();

public:
    struct LinhaValor
    {
        QString balco, titco;
        db::Money valor;
    };

private:
    void escreveValores(const QList<LinhaValor> &linhas, const QString &lista, const QString &cabecalho,
        const QString &mensagem, const QString &coluna);
    // The working query AUX: closed, given the text and opened.
    db::Query &abre(const QString &sql);
    std::unique_ptr<db::Query> consulta(const QString &sql) const;
    db::Money valor(const QString &sql, const QString &campo) const;
    void escreve(const QString &linha) { m_memo << linha; }
    static QString fmt(db::Money valor, const char *formato = "#,##0.00");
    QString mesTexto() const;

    TDmBalanceteTRESKA &m_modulo;
    ParametrosValidacao m_par;
    QStringList &m_memo;
    Contexto m_ctx;
    std::unique_ptr<db::Query> m_aux;
};

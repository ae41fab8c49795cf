// The one engine every current-account tag runs on: missing keys, zeroed detail, history rows with
// the nature and continuity checks, zero purge, entries, row state. A tag is a DefinicaoTag table.
#pragma once

#include "monthly/currentaccounts/chavesdiario.h"
#include "monthly/currentaccounts/contextocontascorrentes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TdmMensais;

// A journal or stored row: upper-case column name to value. Names starting with "_" are working
// values of a row (its journal UG), never stored.
using Linha = QVariantMap;

// Text of a column, trimmed ("" for null).
QString Texto(const Linha &l, const QString &coluna);

class MotorTag;

struct DefinicaoTag
{
    enum class Cancela { Inicio, AposEtapa1, AposEtapa2, AposAbertura };
    enum class Mensagem { Natureza, SemAnterior, Diferenca };

    int numero = 0;
    QString tabela; // history table
    QString descricao; // file-list row, "(1)DisponibilidadeFinanceira"
    QString cabecalho; // stage-1 header line
    QString cabecalho2; // stage-2 header line
    bool formasCurtas = false; // entry-kind captions of stage 1

    // Work of the tag's own before stage 1.
    std::function<void(MotorTag &)> antes;
    // That work cuts the revenue codes of the accounts of MarcasReceita(): the journal's one reading
    // also finds their rows.
    bool cortaReceitas = false;

    // Stage 1: select items after DISCRI, the joins (after FROM CONDIA_TCE), the empty-key test, the
    // order, and the empty-field lines (label, journal column) in their order.
    struct Vazio
    {
        QString rotulo, coluna, alias; // "**Campo <rotulo> (<coluna>) não pode ser vazio" when <alias> is
        std::function<bool(const Linha &)> quando = {}; // and, when set, this holds for the row
    };
    QString selecao1;
    QString juncoes1;
    QString nulos1;
    QString ordem1;
    QList<Vazio> vazios1;
    // The joins of stages 2 and 3 (after FROM CONDIA_TCE).
    QString juncoes;

    // Stage 2: the detail select list (before SALDO, {CAMPO} for the entity column; none: no stage 2),
    // grouping, order, the line of one group and the advice line when the tag words it apart.
    QString selecao2;
    QString agrupa2;
    QString ordem2;
    std::function<QString(const Linha &)> linha2;
    QString solucao2;
    // A check of the tag's own after stage 2 (whatever the run's flags).
    std::function<void(MotorTag &)> aposEtapa2;

    // Stage 3: the select list without the sums ({CAMPO}), grouping, orders, the opening key
    // (journal aliases), the stored key columns of continuity, the key rules, the post-row check.
    QString selecao3;
    // Text before the grouped select of stage 3 (a common-table expression's head; the orders then
    // carry its outer select).
    QString cabeca3;
    // When set, stage 3 reads the union of these variants: the text for "{VINCULO}" in selecao3 and
    // an account condition after the entry-kind filters.
    QList<QPair<QString, QString>> variantes3;
    QString agrupa3;
    QString ordemAbertura;
    QString ordemMovimento;
    QStringList chaveAbertura;
    // The opening key of a row when it depends on the row (else chaveAbertura).
    std::function<QStringList(const Linha &diario)> chaveAberturaDe;
    QStringList chaveContinuidade;
    // The continuity key of a row when it is computed (else chaveContinuidade); an empty key is never
    // found in the earlier months.
    std::function<QStringList(const Linha &)> chaveContinuidadeDe;
    std::function<void(MotorTag &, const Linha &diario, Linha &linha)> chaves;
    std::function<void(MotorTag &, const Linha &diario, const Linha &linha)> aposLinha;

    // Messages: the identification of a row for each message kind, the prefix of the mismatch
    // message, the text before the opening in the not-found message, the write failure.
    std::function<QString(const Linha &, Mensagem)> identifica;
    // The whole inverted-nature message of a row when the tag words it apart (final balance as text).
    std::function<QString(const Linha &, const QString &saldoFinal)> mensagemInvertida;
    // The whole not-found message when the tag words it apart (opening balance as text).
    std::function<QString(const Linha &, const QString &saldoInicial)> mensagemSemAnterior;
    QString invertidoAntes = QStringLiteral("COM SALDO FINAL DE ");
    QString invertidoDepois = QStringLiteral(" INVERTIDO EM RELAÇÃO A SUA NATUREZA!");
    QString prefixoDiferenca;
    QString semAnterior = QStringLiteral("COM SALDO DE ");
    QString erroGravacao;

    // After the zero purge, whatever the run's flags (not after a cancel).
    std::function<void(MotorTag &)> aposEtapa4;

    // Stage 5: one entry from a stored row, and a check of the stored row as it is written.
    std::function<void(const xmlbind::Ref<TXMLCCListaContasCorrentes_t> &, const Linha &)> elemento;
    std::function<void(MotorTag &, const Linha &)> confereSaida;

    // Stage 3 guards: a journal row the tag skips (false), and continuity only for a non-zero opening.
    std::function<bool(MotorTag &, const Linha &diario)> aceita;
    bool continuidadeSoComAbertura = false;
    // Rows whose four amounts are zero stay stored and are output.
    bool semPurga = false;

    // End: the advice line after an inverted nature for month m (none when empty).
    std::function<QString(int m)> solucao;
    Cancela cancela = Cancela::AposAbertura;
};

class MotorTag
{
public:
    MotorTag(TdmMensais &dm, ContextoContasCorrentes &ctx, const DefinicaoTag &def);

    void executa();

    // For the key rules of a tag.
    void erro(const QString &mensagem);
    TdmMensais &dm() { return m_dm; }
    ContextoContasCorrentes &contexto() { return m_ctx; }

    // The run's values (with the period) that the statement names.
    QVariantMap parametros(const QString &sql) const;

    // The marked accounts' journal rows of the run's entity up to the period's end (read at the first
    // call, with what the run's tags can read along); null when the run names no single entity.
    const ChavesDiario *chavesDiario();
    // The run wrote journal column `coluna` (empty: it may have written any): what the reading holds
    // of it is read again by each tag's own statement.
    void diarioAlterado(const QString &coluna = QString());

    // The entity under which the run's rows are stored, deleted and read.
    int entidadeLinhas() const { return m_entidade; }

private:
    QString substitui(const QString &texto) const;
    QList<Linha> consulta(const QString &sql) const;
    void etapa1();
    void etapa2();
    bool etapa3(); // false: cancelled at the cancel point
    void etapa5();
    void fim();
    bool naturezaInvertida(const QString &conta, const QString &natureza, db::Money saldo);
    void continuidade(const Linha &linha);
    QStringList chaveContinuidade(const Linha &l) const;

    TdmMensais &m_dm;
    ContextoContasCorrentes &m_ctx;
    const DefinicaoTag &m_def;
    QString m_mm;
    int m_ano = 0;
    int m_entidade = 0;
    bool m_naturezaEscrita = false;
    // No chart account carries the tag's marker: every statement over the journal that asks for it
    // would come back empty, so none runs.
    bool m_semContas = false;
    // The tag's condition on the chart, with its accounts when they are few.
    QString m_marca;
    // The tag's chart accounts.
    QStringList m_contas;
    // A statement's condition limited to the tag's journal rows of a stretch of the run, when they
    // are few; `nenhuma`: the tag has no journal row there, so the statement returns nothing.
    struct Recorte
    {
        QString marca;
        bool nenhuma = false;
    };
    Recorte recorte(ChavesDiario::Trecho t, const QString &filtros);
    // The opening read along with the journal's keys, when it holds and every group has its own key.
    std::optional<QList<Linha>> aberturaLida();
    // The movement read along, in the statement's order, when the statement orders as it groups.
    std::optional<QList<Linha>> movimentoLido();
    // The steps of etapa3(): the grouped statement, the opening and movement sums, the earlier
    // stored months, the month's rows (keys, opening, balances, checks) and their storing.
    struct AberturaPorChave;
    struct Movimento;
    QString consulta3(const QString &marca, const QString &filtros, const QString &depois, const QString &ordem) const;
    QList<Linha> somasAbertura(const Recorte &ra);
    bool somasMovimento(Movimento &m); // false: the statement failed
    void leAnteriores();
    QList<Linha> linhasDoMes(Movimento &mv, AberturaPorChave &abertura);
    QString colunasChave(const Linha &d, Linha &l); // the row's account
    void valoresAbertura(const QHash<QStringList, Linha> &indice, const QStringList &k);
    std::pair<db::Money, db::Money> saldos(const Linha &d, const QString &conta, Linha &l); // opening, final
    void confereNatureza(const Linha &l, const QString &conta, const db::Money &f);
    void grava(const QList<Linha> &novas);
    void insereEmLotes(const QList<Linha> &novas);
    // The chart's normal side of the non-invertible accounts met so far (empty: none to compare).
    QHash<QString, QString> m_ladoFixo;
    // Earlier stored months, newest first, and their rows by continuity key.
    QList<QPair<QString, QString>> m_meses;
    QMap<QPair<QString, QString>, QMap<QStringList, QPair<db::Money, QString>>> m_anteriores;
};

// Runs one tag.
void ExecutaTag(TdmMensais &dm, ContextoContasCorrentes &ctx, const DefinicaoTag &def);

// The run's one reading of its entity's journal for `ctx.definicoes`, with the preparation's test of
// `preparo` when it is set; null when the run names no single entity.
std::shared_ptr<ChavesDiario> LeDiario(
    TdmMensais &dm, const ContextoContasCorrentes &ctx, const ChavesDiario::Pedido &preparo = ChavesDiario::Pedido());
// A tag's text with the run's entity column in place of {CAMPO}.
QString SubstituiCampo(const TdmMensais &dm, const QString &texto);

// The entry-kind caption of stage 1 as a CASE over CONDIA_TCE.IE.
QString CasoTipoLancamento(bool curtas);
// A line of n copies of c.
QString Linha97(QChar c, int n = 97);

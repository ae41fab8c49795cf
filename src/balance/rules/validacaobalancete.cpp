/*
 * Checks one month of account balances and writes each finding as plain text lines into the
 * caller's memo. executa first builds m_ctx (month, kind, state flags, ready-made SQL conditions),
 * then runs the rule families in a fixed order, and they read their scope from that context. The
 * comparison routines total lists of accounts, compare the amounts as Money and write a block only
 * when the rule fails, setting m_ctx.achou. Row lists are read through the one working query
 * m_aux, single values through a query of their own.
 */
#include "balance/rules/validacaobalancete.h"

#include "balance/chart/estadostce.h"
#include "balance/rollup/balancete_p.h"
#include "balance/rollup/rotinasconta.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/formatsettings.h"
#include "shell/tdm.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

using db::Money;

// The parameters are copied, but the module and the memo are held by reference, so both must
// outlive this object.
ValidacaoBalancete::ValidacaoBalancete(TDmBalanceteTRESKA &modulo, const ParametrosValidacao &parametros,
    QStringList &memo)
    : m_modulo(modulo)
    , m_par(parametros)
    , m_memo(memo)
{
}

// Defined here because the header only forward-declares db::Query, and destroying m_aux needs the
// complete type.
ValidacaoBalancete::~ValidacaoBalancete() = default;

// The result stands between the parentheses of an SQL IN and is also printed as it is in the
// findings. Two codes give two quoted, completed codes with one comma and no space between them.
QString ValidacaoBalancete::Lista(const QStringList &codigos)
{
    QStringList l;
    for (const QString &c : codigos)
        l << QLatin1Char('\'') + COMPLETA_CONTA(c) + QLatin1Char('\'');
    return l.join(QLatin1Char(','));
}

// Every caller shares the one m_aux, so a further call closes the result of the one before. Read
// or copy the rows before anything else calls abre.
db::Query &ValidacaoBalancete::abre(const QString &sql)
{
    if (!m_aux)
        m_aux = std::make_unique<db::Query>(DM->Conexao);
    m_aux->close();
    m_aux->setSql(sql);
    m_aux->open();
    return *m_aux;
}

// The caller owns this query, which can stay open while m_aux is being used for something else.
std::unique_ptr<db::Query> ValidacaoBalancete::consulta(const QString &sql) const
{
    auto q = std::make_unique<db::Query>(DM->Conexao, sql);
    q->open();
    return q;
}

// Reads the first row only. No row at all counts as zero, so callers can subtract and compare the
// result without a test.
Money ValidacaoBalancete::valor(const QString &sql, const QString &campo) const
{
    const auto q = consulta(sql);
    return q->eof() ? Money() : q->field(campo).asMoney();
}

// The conversion to double serves the display only; the routines here compare the Money values
// themselves.
QString ValidacaoBalancete::fmt(Money valor, const char *formato)
{
    return FormatFloat(QLatin1String(formato), valor.toDouble());
}

// Pads to two digits: month 3 gives "03", month 12 gives "12".
QString ValidacaoBalancete::mesTexto() const
{
    return QStringLiteral("%1").arg(m_ctx.mes, 2, 10, QLatin1Char('0'));
}

bool ValidacaoBalancete::preparaContexto()
{
    const balancete::DadosCliente cliente = balancete::LeCliente();
    // Starting from a fresh context keeps achou, alerta and the conditions of an earlier run out
    // of this one.
    m_ctx = Contexto();
    m_ctx.exercicio = cliente.exercicio;
    m_ctx.mes = m_par.mes;
    m_ctx.tipo = m_par.tipo;
    m_ctx.padrao = VerificaPlanoMCASP();
    m_ctx.sp = VerificaEstadoSP();
    m_ctx.mt = VerificaEstadoMT();
    m_ctx.pa = VerificaEstadoPA();
    m_ctx.to = VerificaEstadoTO();
    m_ctx.pi = VerificaEstadoPI();
    m_ctx.mg = VerificaEstadoMG();
    m_ctx.ms = VerificaEstadoMS();
    // Reads sp, ms, pi and mg, so it has to come after those flags are set.
    m_ctx.depositosTJ = VerificaEstadoRS() || m_ctx.sp || m_ctx.ms || VerificaEstadoRJ() || m_ctx.pi
        || VerificaEstadoRO() || m_ctx.mg;
    // Every joint package, of any state, leaves out the consolidated rows of UG 0: adding them in
    // would count each amount twice.
    if (m_ctx.tipo == TDmBalanceteTRESKA::Conjunto || (m_ctx.tipo == TDmBalanceteTRESKA::Consolidado && m_ctx.sp)) {
        // Each condition begins with AND, since the queries append it to a WHERE that already has
        // a term.
        m_ctx.condUG = QStringLiteral(" AND A.UG <> 0 ");
        m_ctx.condEmpresa = QStringLiteral(" AND A.EMPRESA <> 0 ");
        m_ctx.condUG2 = QStringLiteral(" AND A.UG <> 0 ");
    } else if (m_ctx.tipo == TDmBalanceteTRESKA::Consolidado) {
        // Outside SP the consolidated kind reads the rows stored under UG 0 for balances, while
        // the ledger and budget conditions stay blank and restrict nothing.
        m_ctx.condUG = QStringLiteral(" AND A.UG= 0");
        m_ctx.condEmpresa = QStringLiteral("  ");
        m_ctx.condUG2 = QStringLiteral(" ");
    } else {
        // The isolated kind can't build its conditions without an entity, so the run stops here,
        // before any rule has queried.
        if (m_par.entidade.trimmed().isEmpty()) {
            MensagemDlg(QStringLiteral("Informe a Entidade!"), Dlg::Information, Dlg::Ok);
            return false;
        }
        m_ctx.condUG = m_modulo.EMPRESA_MESMO_COD_TRESKA(QStringLiteral("A.UG"), m_par.entidade);
        m_ctx.condEmpresa = m_modulo.EMPRESA_MESMO_COD_TRESKA(QStringLiteral("A.EMPRESA"), m_par.entidade);
        m_ctx.condUG2 = m_ctx.condUG;
    }
    return true;
}

// Changes the shared context, so every rule that runs afterwards sees the new conditions. Without
// a visible panel or an entity both end up empty and the queries cover all units; condUG2 keeps
// its value. The caller names the entity column because its query may use another alias.
void ValidacaoBalancete::reconstroiCondicoes(const QString &colunaEmpresa)
{
    m_ctx.condUG.clear();
    m_ctx.condEmpresa.clear();
    if (m_par.panelEntidadeVisible && !m_par.entidade.trimmed().isEmpty()) {
        m_ctx.condUG = m_modulo.EMPRESA_MESMO_COD_TRESKA(QStringLiteral("A.UG"), m_par.entidade);
        m_ctx.condEmpresa = m_modulo.EMPRESA_MESMO_COD_TRESKA(colunaEmpresa, m_par.entidade);
    }
}

bool ValidacaoBalancete::MesSemSaldos(TDmBalanceteTRESKA &modulo, const ParametrosValidacao &parametros)
{
    QString cond;
    // With no entity the answer is false, so no recalculation is asked for and the message is left
    // to preparaContexto.
    if (parametros.tipo == TDmBalanceteTRESKA::Isolado) {
        if (parametros.entidade.trimmed().isEmpty())
            return false;
        cond = modulo.EMPRESA_MESMO_COD_TRESKA(QStringLiteral("A.UG"), parametros.entidade);
    } else {
        cond = parametros.tipo == TDmBalanceteTRESKA::Consolidado ? QStringLiteral(" AND A.UG = 0") : QString();
    }
    db::Query q(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE B "
                                            "ON A.BALCO=B.BALCO WHERE B.TIPO='A' AND A.MES=")
            + QString::number(parametros.mes) + cond);
    q.open();
    // COUNT without GROUP BY yields exactly one row, even over no data, so no eof test is needed.
    return q.field(0).asInt() == 0;
}

// The month totals of the analytic accounts: what the view opens as its totals row.
void ValidacaoBalancete::totaisMes()
{
    const auto q = consulta(QStringLiteral("SELECT SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDI,"
                                           "SUM(A.DEBIT) DEBIT,SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A "
                                           " INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO  WHERE B.TIPO='A' AND A.MES=")
        + QString::number(m_ctx.mes) + m_ctx.condUG);
    // Rounded to cents before the tests, so that a remainder such as 0.004 isn't reported as a
    // difference.
    const Money inicial = q->field(QStringLiteral("SALDO_INICIAL")).asMoney().rounded(2);
    const Money credito = q->field(QStringLiteral("CREDI")).asMoney().rounded(2);
    const Money debito = q->field(QStringLiteral("DEBIT")).asMoney().rounded(2);
    const Money final_ = q->field(QStringLiteral("SALDO_FINAL")).asMoney().rounded(2);
    // The three tests are independent and may all write. Debits of 1,500.00 against credits of
    // 1,499.99 fail the second one, whatever the opening and closing sums are.
    if (!inicial.isZero()) {
        escreve(QStringLiteral("SOMATÓRIA DOS SALDOS INICIAIS DEVEM SER ZERO O VALOR ATUAL É:") + fmt(inicial));
        m_ctx.achou = true;
    }
    if (debito != credito) {
        escreve(QStringLiteral("SOMATÓRIA DOS MOVIMENTOS DE CRÉDITOS E DÉBITO DEVEM SER IGUAIS VALOR ATUAL É: C->")
            + fmt(credito) + QStringLiteral(" D->") + fmt(debito));
        m_ctx.achou = true;
    }
    if (!final_.isZero()) {
        escreve(QStringLiteral("SOMATÓRIA DOS SALDOS FINAIS DEVEM SER ZERO O VALOR ATUAL É:") + fmt(final_));
        m_ctx.achou = true;
    }
}

// Decides once per run how the rules read NDOC. A single matching row with a letter A to E in
// seventh place is enough to cut the number to six characters everywhere: 000123A is then read as
// 000123.
void ValidacaoBalancete::expressaoEmpenho()
{
    // The account prefix depends on the year: 2017 looks under 8912, 2018 and later under 8962.
    const QString conta = m_ctx.exercicio < 2018 ? QStringLiteral("'8912%'") : QStringLiteral("'8962%'");
    db::Query &q = abre(QStringLiteral("SELECT DISTINCT A.NDOC FROM CONDIA_TCE A WHERE A.IE = 1 AND "
                                       "SUBSTRING(NDOC FROM 7 FOR 1) IN ('A', 'B', 'C', 'D', 'E') AND "
                                       "(A.BALCO LIKE '53%' OR A.BALCO LIKE ")
        + conta + QLatin1Char(')'));
    m_ctx.exprEmpenho = q.eof() ? QStringLiteral(" A.NDOC ") : QStringLiteral(" SUBSTRING(A.NDOC FROM 1 FOR 6) ");
    q.close();
}

// False means either that nothing was written or that the context couldn't be built.
bool ValidacaoBalancete::executa()
{
    WaitBox aguarde;
    // Cleared before the context is built, so a run that stops for lack of an entity doesn't leave
    // old findings behind.
    m_memo.clear();
    if (!preparaContexto())
        return false;
    totaisMes();
    // Needs the year from the context and must precede the rules that use exprEmpenho.
    expressaoEmpenho();
    regras474Grupo1();
    regras474Grupo2();
    CONFERE_DIARIO_CONTAS();
    totaisSistemas();
    encerramentoZero();
    saldosInvertidos();
    identidadesPCASP();
    CONFERE_CON43_BV12();
    disponibilidadeCaixa();
    regra9535();
    listasRestosPagar();
    dotacaoCronograma();
    saldosIniciaisExtras();
    if (m_par.analiseOrigemExtra)
        CONFERE_ORIGEM_EXTRA();
    alertas2022();
    return m_ctx.achou || m_ctx.alerta;
}

// ---- comparison routines ----

namespace {

// Gives one row per account, summed over the units in scope; an account without rows in the month
// is simply absent. The aliases matter, because callers fetch by name: with aliasCurto false, the
// movement columns are CREDITO and DEBITO.
QString consultaContas(const QString &lista, int mes, const QString &condUG, bool aliasCurto)
{
    return QStringLiteral("SELECT B.BALCO,B.TITCO,SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) ")
        + (aliasCurto ? QStringLiteral("CREDI") : QStringLiteral("CREDITO")) + QStringLiteral(",SUM(A.DEBIT) ")
        + (aliasCurto ? QStringLiteral("DEBIT") : QStringLiteral("DEBITO"))
        + QStringLiteral(",SUM(A.SALDO_FINAL) SALDO_FINAL FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON "
                         "A.BALCO=B.BALCO  WHERE B.BALCO IN (")
        + lista + QStringLiteral(") AND A.MES=") + QString::number(mes) + condUG
        + QStringLiteral(" GROUP BY B.BALCO,B.TITCO ");
}

} // namespace

// Compares every account with the first one by magnitude, so -100.00 and 100.00 agree. With
// 100.00, 100.00 and 99.99 the rule fails and all three are listed. Accounts absent from the month
// aren't compared, and a single row can't differ.
void ValidacaoBalancete::VALIDA_SALDOS_IGUAIS(const QString &lista, const QString &regra, const QString &solucao)
{
    struct Linha
    {
        QString balco, titco;
        Money final_;
    };
    QList<Linha> linhas;
    db::Query &q = abre(consultaContas(lista, m_ctx.mes, m_ctx.condUG, true));
    for (; !q.eof(); q.next())
        linhas.append({q.field(QStringLiteral("BALCO")).asString(), q.field(QStringLiteral("TITCO")).asString(),
            q.field(QStringLiteral("SALDO_FINAL")).asMoney()});
    // The rows are copied by now, so the working query is released before anything is written.
    q.close();
    if (linhas.isEmpty())
        return;
    const Money referencia = linhas.first().final_.rounded(2).abs();
    bool difere = false;
    for (const Linha &l : linhas)
        difere = difere || l.final_.rounded(2).abs() != referencia;
    if (!difere)
        return;
    escreve(QStringLiteral("************ VALIDAÇÃO: ") + regra + QStringLiteral(" **************"));
    escreve(QStringLiteral("-> SOMATÓRIA DOS SALDOS FINAIS DAS CONTAS ") + lista + QStringLiteral(" DEVEM SER IDÊNTICOS"));
    for (const Linha &l : linhas)
        escreve(l.balco + QStringLiteral("  =>SALDO FINAL= ") + fmt(l.final_.abs()) + QLatin1Char(' ') + l.titco);
    escreve(solucao);
    escreve(QStringLiteral(" "));
    m_ctx.achou = true;
}

// Drains and closes the query it is given, which leaves m_aux free. The column must be one of the
// aliases selected by consultaContas.
static QList<ValidacaoBalancete::LinhaValor> leValores(db::Query &q, const QString &coluna)
{
    QList<ValidacaoBalancete::LinhaValor> r;
    for (; !q.eof(); q.next())
        r.append({q.field(QStringLiteral("BALCO")).asString(), q.field(QStringLiteral("TITCO")).asString(),
            q.field(coluna).asMoney()});
    q.close();
    return r;
}

// The finding block of the two value routines.
void ValidacaoBalancete::escreveValores(const QList<LinhaValor> &linhas, const QString &lista, const QString &cabecalho,
    const QString &mensagem, const QString &coluna)
{
    escreve(cabecalho);
    escreve(QStringLiteral("->") + mensagem + QStringLiteral(" CONTAS=") + lista);
    for (const LinhaValor &l : linhas)
        escreve(l.balco + QStringLiteral("  =>") + coluna + QStringLiteral("= ") + fmt(l.valor.abs()) + QLatin1Char(' ')
            + l.titco);
    escreve(QStringLiteral(" "));
    m_ctx.achou = true;
}

// One account that isn't zero after rounding fails the rule, and the block then lists all the
// rows, zeros included. No rows at all passes.
void ValidacaoBalancete::VALIDA_VALOR_ZERO(const QString &lista, const QString &cabecalho, const QString &mensagem,
    const QString &coluna)
{
    const QList<LinhaValor> linhas = leValores(abre(consultaContas(lista, m_ctx.mes, m_ctx.condUG, false)), coluna);
    bool achou = false;
    for (const LinhaValor &l : linhas)
        achou = achou || !l.valor.rounded(2).isZero();
    if (achou)
        escreveValores(linhas, lista, cabecalho, mensagem, coluna);
}

void ValidacaoBalancete::VALIDA_VALOR_NAO_ZERO(const QString &lista, const QString &cabecalho,
    const QString &mensagem, const QString &coluna)
{
    const QList<LinhaValor> linhas = leValores(abre(consultaContas(lista, m_ctx.mes, m_ctx.condUG, false)), coluna);
    // Unlike the zero test, an empty result is itself a finding; the block then carries its
    // heading but no account lines.
    bool achou = linhas.isEmpty();
    for (const LinhaValor &l : linhas)
        achou = achou || l.valor.isZero();
    if (achou)
        escreveValores(linhas, lista, cabecalho, mensagem, coluna);
}

// Compares two totals rather than account by account. If list A sums to 500.00 and menosA to
// 120.00, side A is 380.00, and it matches a side B of -380.00 because signs are dropped at the
// end.
void ValidacaoBalancete::VALIDA_CONTAS_IGUAIS(const QString &listaA, const QString &listaB, const QString &colunaA,
    const QString &colunaB, const QString &cabecalho, const QString &menosA, const QString &menosB)
{
    // All the sums are selected each time and coluna picks one by alias; SALDO_FINAL2 is the
    // month's credits minus debits.
    const auto soma = [this](const QString &lista, const QString &coluna) {
        return valor(QStringLiteral("SELECT SUM(A.SALDO_INICIAL) SALDO_INICIAL,SUM(A.CREDI) CREDITO,SUM(A.DEBIT) DEBITO,"
                                    "SUM(A.SALDO_FINAL) SALDO_FINAL,CAST(SUM(A.CREDI)-SUM(A.DEBIT) AS NUMERIC(14,2)) "
                                    "SALDO_FINAL2  FROM CONPLA_TCE_MES A  INNER JOIN CONPLA_TCE B ON A.BALCO=B.BALCO "
                                    " WHERE B.BALCO IN (")
                + lista + QStringLiteral(") AND A.MES=") + QString::number(m_ctx.mes) + m_ctx.condUG,
            coluna);
    };
    Money a = soma(listaA, colunaA);
    // The subtraction works on signed, unrounded sums; rounding and the absolute value come only
    // after it.
    if (!menosA.trimmed().isEmpty())
        a -= soma(menosA, colunaA);
    Money b = soma(listaB, colunaB);
    if (!menosB.trimmed().isEmpty())
        b -= soma(menosB, colunaB);
    const Money absA = a.rounded(2).abs();
    const Money absB = b.rounded(2).abs();
    if (absA == absB)
        return;
    // Recognised by the text of the heading, so rewording that heading changes the lines written.
    // The comparison itself is the same.
    const bool regra52 = cabecalho.contains(QLatin1String("47.4.52"));
    escreve(cabecalho);
    if (regra52)
        escreve(QStringLiteral("O saldo final dos Códigos Contábeis 2188_01xx e 895510000 devem ser iguais."));
    else
        escreve(QStringLiteral("-> MOVIMENTO DE ") + colunaA + QStringLiteral(" DAS SEGUINTES CONTAS ") + listaA
            + QStringLiteral(" DEVEM SER IGUAIS AO ") + colunaB + QStringLiteral(" DAS SEGUINTES CONTAS ") + listaB);
    const auto lado = [](const QString &lista, const QString &menos, const QString &coluna, Money v) {
        return QStringLiteral("->") + lista
            + (menos.trimmed().isEmpty() ? QString() : QStringLiteral(" MENOS O SALDO DE ") + menos)
            + QStringLiteral(" => ") + coluna + QLatin1Char('=') + fmt(v);
    };
    escreve(lado(listaA, menosA, colunaA, absA));
    escreve(lado(listaB, menosB, colunaB, absB));
    // The difference is between magnitudes: -380.00 against 375.00 prints 5.00.
    escreve(QStringLiteral("->DIFERENÇA = ") + fmt((absA - absB).abs()));
    if (regra52)
        escreve(QStringLiteral("OBS: Verifique se a movimentação contábil das contas 2188_01xx se são correspondentes "
                               "a movimentação da 8955xx."));
    escreve(QStringLiteral(" "));
    m_ctx.achou = true;
}

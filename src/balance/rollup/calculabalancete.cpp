// The roll-up of the court ledger into CONPLA_TCE_MES. Each pass reads the ledger once, grouped by
// account, entity and indicator, and adds every group to the account itself and to each of its
// ancestors N1..N6 in the chart (each distinct account once), so that every level comes out of one
// statement with exact sums; the rows are then written in a few statements.
#include "balance/rollup/tdmbalancetetreska.h"

#include "balance/rollup/balancete_p.h"
#include "balance/rollup/rotinasconta.h"
#include "db/connection.h"
#include "db/query.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "ui/frmaguarde.h"
#include "ui/waitbox.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

using namespace balancete;

namespace {

const QString MsgEncerramento = QStringLiteral(
    "Não foi encontrado nenhum lançamento de encerramento! Portanto não será possível calcular o balancete!");
const QString MsgFinalizacao = QStringLiteral(
    "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete!");
const QString MsgFinalizacaoAcumulado = QStringLiteral(
    "Não foi encontrado nenhum lançamento de finalização! Portanto não será possível calcular o balancete "
    "acumulado! Finalize o diário na data que deseja tirar o relatório acumulado até a data informada!");
const QString MsgPlano = QStringLiteral(
    "É necessário atualizar o plano de contas! Entre no módulo de prestação de contas Treska, no menu plano "
    "de contas, opção atualizar plano, e efetue a atualização! ");

// Postings of the opening (DATAE before `abertura`) and of the movement (from `de` to `ate`).
struct Periodo
{
    QDate abertura;
    QString ieAbertura;
    QDate de;
    QDate ate;
    QString ieMovimento;
    QString mensagemParada; // not empty: the period cannot be computed
};

// Which rows a kind touches and how the ledger is filtered.
struct Escopo
{
    QString filtroMes;  // on CONPLA_TCE_MES
    QString filtroDiario; // on CONDIA_TCE B
    QVariantMap params;
    int tipo = 0;
    bool agrupa = false;
    int ugAgrupada = 0;
};

struct Chave
{
    QString balco;
    int ug = 0;
    QString isf;
    friend bool operator==(const Chave &a, const Chave &b) = default;
};

size_t qHash(const Chave &c, size_t seed = 0)
{
    return qHashMulti(seed, c.balco, c.ug, c.isf);
}

struct Saldos
{
    db::Money inicial;
    db::Money debit;
    db::Money credi;
};

using Linhas = QHash<Chave, Saldos>;

// An amount in ten-thousandths, beyond what Money holds while a total is being made.
using Unidades = __int128;

// "1.234.567,89": the value with two decimals, rounded half away from zero, whatever its size.
QString textoDoValor(Unidades unidades)
{
    const bool negativo = unidades < 0;
    Unidades v = negativo ? -unidades : unidades;
    v = (v + 50) / 100;
    const int centavos = int(v % 100);
    v /= 100;
    QString inteiro;
    do {
        inteiro.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',')
        + QStringLiteral("%1").arg(centavos, 2, 10, QLatin1Char('0'));
}

// A total of an account past the amounts' range stops the roll-up before anything is written, naming
// the total, the account and the entity, the value and the limit.
Unidades dentroDoLimite(Unidades total, const char *qual, const QString &balco, int ug)
{
    if (total >= std::numeric_limits<qint64>::min() && total <= std::numeric_limits<qint64>::max())
        return total;
    throw std::runtime_error(QStringLiteral("O %1 da conta %2%3 chega a %4, além do maior valor que o Treska comporta "
                                            "(%5): o balancete não pode ser calculado.\rVerifique os lançamentos do "
                                            "diário (CONDIA_TCE) que somam nessa conta.")
                                 .arg(QString::fromUtf8(qual), balco,
                                     ug ? QStringLiteral(" da entidade %1").arg(ug) : QString(), textoDoValor(total),
                                     textoDoValor(std::numeric_limits<qint64>::max()))
                                 .toUtf8()
                                 .toStdString());
}

db::Money emMoney(Unidades total, const char *qual, const QString &balco, int ug)
{
    return db::Money::fromUnits(qint64(dentroDoLimite(total, qual, balco, ug)));
}

// A sum of the ledger as the database returns it, in ten-thousandths.
Unidades unidadesDe(const db::Field &f)
{
    const db::Decimal d = f.asDecimal();
    Unidades u = d.units;
    for (int s = d.scale; s < 4; ++s)
        u *= 10;
    for (int s = d.scale; s > 4; --s)
        u = (u + (u < 0 ? -5 : 5)) / 10;
    return u;
}

std::optional<QDate> dataEncerramento(const Escopo &e, int ug)
{
    // The latest final-closing date, of the entity for kind 0, so that the result never depends on
    // the order in which the database returns rows.
    db::Query q(DM->Conexao, e.tipo == 0 ? QStringLiteral("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE IE = 34 AND UG = :UG")
                                         : QStringLiteral("SELECT MAX(DATAE) FROM CONDIA_TCE WHERE IE = 34"));
    if (e.tipo == 0)
        q.bind(QStringLiteral("UG"), ug);
    q.open();
    if (q.field(0).isNull())
        return std::nullopt;
    return q.field(0).asDate();
}

db::Money saldo82114(const Escopo &e, int ug)
{
    QString sql = QStringLiteral("SELECT CAST(COALESCE(SUM(CREDI - DEBIT), 0) AS NUMERIC(14,2)) FROM CONDIA_TCE "
                                 "WHERE IE <= 32 AND BALCO LIKE '82114%'");
    if (e.tipo == 0)
        sql += QStringLiteral(" AND UG = :UG");
    db::Query q(DM->Conexao, sql);
    if (e.tipo == 0)
        q.bind(QStringLiteral("UG"), ug);
    q.open();
    return q.field(0).asMoney();
}

Periodo periodoDe(int mes, int ano, const Escopo &e, int ug)
{
    Periodo p;
    p.ieAbertura = p.ieMovimento = QStringLiteral("B.IE < 32");
    if (mes == 0) {
        p.abertura = p.de = p.ate = QDate(ano, 1, 1);
        return p;
    }
    if (mes == 1) {
        p.abertura = p.de = QDate(ano, 1, 2);
        p.ate = QDate(ano, 1, 31);
        return p;
    }
    if (mes <= 12) {
        p.abertura = p.de = QDate(ano, mes, 1);
        p.ate = QDate(ano, mes, UltimoDiaMes(mes, ano));
        return p;
    }
    const std::optional<QDate> d = dataEncerramento(e, ug);
    if (!d && !saldo82114(e, ug).isZero())
        p.mensagemParada = mes == 13 ? MsgEncerramento : mes == 14 ? MsgFinalizacao : MsgFinalizacaoAcumulado;
    const QDate dezembro31(ano, 12, 31);
    if (mes == 13 || mes == 14) {
        p.abertura = d ? d->addDays(1) : QDate(ano + 1, 1, 1);
        p.de = p.ate = d ? *d : dezembro31;
        p.ieAbertura = mes == 13 ? QStringLiteral("B.IE < 32") : QStringLiteral("B.IE <= 33");
        p.ieMovimento = mes == 13 ? QStringLiteral("B.IE BETWEEN 32 AND 33") : QStringLiteral("B.IE = 34");
        return p;
    }
    p.abertura = p.de = QDate(ano, 1, 2);
    p.ate = d ? *d : dezembro31;
    p.ieAbertura = QStringLiteral("B.IE <= 33");
    p.ieMovimento = QStringLiteral("B.IE <= 34");
    return p;
}

Escopo escopoDe(int tipo, bool agrupa, int ug, int codtreska, int empresaCliente)
{
    Escopo e;
    e.tipo = tipo;
    e.agrupa = tipo == 0 && agrupa;
    e.ugAgrupada = empresaCliente;
    if (e.agrupa) {
        e.filtroMes = QStringLiteral("UG IN (SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.CODTRESKA = :COD)");
        e.filtroDiario = QStringLiteral("B.UG IN (SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.CODTRESKA = :COD)");
        e.params.insert(QStringLiteral("COD"), codtreska);
    } else if (tipo == 0) {
        e.filtroMes = QStringLiteral("UG = :UG");
        e.filtroDiario = QStringLiteral("B.UG = :UG");
        e.params.insert(QStringLiteral("UG"), ug);
    } else {
        e.filtroMes = tipo == 1 ? QStringLiteral("UG <> 0") : QStringLiteral("UG = 0");
        e.filtroDiario = QStringLiteral("1 = 1");
    }
    return e;
}

// A posting account of the chart: its default indicator and the accounts its postings add up to
// (itself and its ancestors N1..N6 that the chart holds, each once, with whether it is a summary).
struct ContaPlano
{
    QString isfPadrao;
    QList<QPair<QString, bool>> destinos;
};

QHash<QString, ContaPlano> lePlano()
{
    const int niveis = RETORNA_NIVEIS_CONTA();
    QString colunas;
    for (int k = 1; k <= niveis; ++k)
        colunas += QStringLiteral(", N%1").arg(k);
    QHash<QString, bool> sinteticas;
    QHash<QString, QStringList> ancestrais;
    QHash<QString, ContaPlano> plano;
    db::Query q(DM->Conexao, QStringLiteral("SELECT BALCO, TIPO, IDENTIFICADOR_SUP_FINAN") + colunas
                                 + QStringLiteral(" FROM CONPLA_TCE"));
    for (q.open(); !q.eof(); q.next()) {
        const QString balco = q.field(0).asString();
        sinteticas.insert(balco, q.field(1).asString() == QLatin1String("S"));
        plano[balco].isfPadrao = q.field(2).asString();
        QStringList &a = ancestrais[balco];
        for (int k = 0; k <= niveis; ++k) {
            const QString conta = k == niveis ? balco : q.field(3 + k).asString();
            if (!conta.isEmpty() && !a.contains(conta))
                a << conta;
        }
    }
    // Ancestors missing from the chart drop out, as the join on the chart does.
    for (auto it = plano.begin(); it != plano.end(); ++it) {
        for (const QString &conta : std::as_const(ancestrais[it.key()])) {
            const auto s = sinteticas.constFind(conta);
            if (s != sinteticas.cend())
                it->destinos.append({conta, *s});
        }
    }
    return plano;
}

void acumula(Linhas &linhas, const QHash<QString, ContaPlano> &plano, const Escopo &e, const QString &condicaoData,
    const QString &condicaoIE, const QVariantMap &datas, bool abertura)
{
    db::Query q(DM->Conexao, QStringLiteral("SELECT B.BALCO, B.UG, B.ISF, SUM(B.CREDI) CREDI, SUM(B.DEBIT) DEBIT "
                                            "FROM CONDIA_TCE B WHERE ")
            + e.filtroDiario + QStringLiteral(" AND ") + condicaoData + QStringLiteral(" AND ") + condicaoIE
            + QStringLiteral(" GROUP BY B.BALCO, B.UG, B.ISF"));
    q.bindAll(e.params);
    q.bindAll(datas);
    for (q.open(); !q.eof(); q.next()) {
        const auto conta = plano.constFind(q.field(0).asString());
        if (conta == plano.cend())
            continue; // a posting account missing from the chart
        int ug = 0;
        if (e.tipo != 2) {
            const db::Field ugCampo = q.field(1);
            if (e.agrupa) {
                ug = e.ugAgrupada;
            } else if (ugCampo.isNull()) {
                throw std::runtime_error(QStringLiteral("Há lançamentos do diário (CONDIA_TCE) sem UG na conta %1: "
                                                        "o balancete não pode ser calculado.")
                                             .arg(q.field(0).asString())
                                             .toUtf8()
                                             .toStdString());
            } else {
                ug = ugCampo.asInt();
            }
        }
        // The ledger's indicator, else the account's default; a summary carries '-'.
        const db::Field isfLancamento = q.field(2);
        const QString isfAnalitica = (isfLancamento.isNull() ? conta->isfPadrao : isfLancamento.asString()).trimmed();
        const QString balco = q.field(0).asString();
        const Unidades credi = unidadesDe(q.field(3));
        const Unidades debit = unidadesDe(q.field(4));
        // The posting account's own sums first: its name is the one to look for in the ledger.
        if (abertura) {
            dentroDoLimite(debit - credi, "saldo inicial", balco, ug);
        } else {
            dentroDoLimite(debit, "total de débitos", balco, ug);
            dentroDoLimite(credi, "total de créditos", balco, ug);
        }
        for (const auto &[destino, sintetica] : conta->destinos) {
            Saldos &saldo = linhas[Chave{destino, ug, sintetica || isfAnalitica.isEmpty() ? QStringLiteral("-") : isfAnalitica}];
            if (abertura) {
                saldo.inicial = emMoney(saldo.inicial.units() + debit - credi, "saldo inicial", destino, ug);
            } else {
                saldo.debit = emMoney(saldo.debit.units() + debit, "total de débitos", destino, ug);
                saldo.credi = emMoney(saldo.credi.units() + credi, "total de créditos", destino, ug);
            }
        }
    }
}

// Many rows per statement: one INSERT of a UNION of bound rows.
QString insercaoEmLote(int linhas)
{
    QStringList partes;
    for (int i = 0; i < linhas; ++i)
        partes << QStringLiteral("SELECT CAST(:MES AS INTEGER), CAST(:U%1 AS INTEGER), CAST(:B%1 AS VARCHAR(21)), "
                                 "CAST(:I%1 AS CHAR(1)), CAST(:SI%1 AS NUMERIC(18,4)), CAST(:D%1 AS NUMERIC(18,4)), "
                                 "CAST(:C%1 AS NUMERIC(18,4)), CAST(:SF%1 AS NUMERIC(18,4)) FROM RDB$DATABASE")
                      .arg(i);
    return QStringLiteral("INSERT INTO CONPLA_TCE_MES (MES, UG, BALCO, ISF, SALDO_INICIAL, DEBIT, CREDI, SALDO_FINAL) ")
        + partes.join(QStringLiteral(" UNION ALL "));
}

QList<Chave> chavesOrdenadas(const Linhas &linhas)
{
    QList<Chave> chaves = linhas.keys();
    std::sort(chaves.begin(), chaves.end(), [](const Chave &a, const Chave &b) {
        return std::tie(a.balco, a.ug, a.isf) < std::tie(b.balco, b.ug, b.isf);
    });
    return chaves;
}

// Every final balance within the amounts' range, before the period's rows are deleted; the first
// account in the chart's order is named.
void verificaSaldosFinais(const Linhas &linhas, const QList<Chave> &chaves)
{
    for (const Chave &k : chaves) {
        const Saldos &s = linhas[k];
        dentroDoLimite(Unidades(s.inicial.units()) + s.debit.units() - s.credi.units(), "saldo final", k.balco, k.ug);
    }
}

// The rows in the chart's order.
void grava(const Linhas &linhas, const QList<Chave> &chaves, int mes)
{
    constexpr int Lote = 64;
    db::Query cheio(DM->Conexao, insercaoEmLote(Lote));
    for (qsizetype inicio = 0; inicio < chaves.size(); inicio += Lote) {
        const int n = int(std::min<qsizetype>(Lote, chaves.size() - inicio));
        db::Query resto(DM->Conexao);
        db::Query &q = n == Lote ? cheio : resto;
        if (n < Lote)
            q.setSql(insercaoEmLote(n));
        // Eight marks per row, in the order of insercaoEmLote.
        for (int i = 0; i < n; ++i) {
            const Chave &k = chaves[inicio + i];
            const Saldos &s = linhas[k];
            const int p = 8 * i;
            q.bind(p, mes);
            q.bind(p + 1, k.ug);
            q.bind(p + 2, k.balco);
            q.bind(p + 3, k.isf);
            q.bind(p + 4, s.inicial);
            q.bind(p + 5, s.debit);
            q.bind(p + 6, s.credi);
            q.bind(p + 7, s.inicial + s.debit - s.credi);
        }
        q.exec();
    }
}

} // namespace

bool TDmBalanceteTRESKA::CALCULA_BALANCETE(int MES, int TIPO, const QString &ENTIDADE)
{
    if (MES < 0 || MES > 15 || TIPO < 0 || TIPO > 2)
        throw std::invalid_argument(
            QStringLiteral("Período %1 ou tipo de balancete %2 inválido.").arg(MES).arg(TIPO).toUtf8().toStdString());
    WaitBox aguarde;
    if (Tag == 88)
        VERIFICA_MESMO_CODIGO_TRESKA(ENTIDADE, TIPO);

    const DadosCliente cliente = LeCliente();
    const int ug = TIPO == 0 || MES == 15 ? NumeroEntidade(ENTIDADE) : 0;
    {
        db::Query q(DM->Conexao, QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE N1 IS NULL"));
        q.open();
        if (q.field(0).asInt() > 0) {
            MensagemDlg(MsgPlano, Dlg::Information, Dlg::Ok);
            return true;
        }
    }

    const Escopo escopo = escopoDe(TIPO, CALCULA_MESMO_CODTRESKA, ug, CODTRESKA, cliente.empresa);
    Periodo periodo = periodoDe(MES, cliente.exercicio, escopo, ug);

    // Every check and question before anything changes: a stop keeps the period's rows.
    if (TIPO == 2 && !entidades_balancete_sem_calcular(MES, periodo.ate))
        return false;
    if (!periodo.mensagemParada.isEmpty()) {
        MensagemDlg(periodo.mensagemParada, Dlg::Information, Dlg::Ok);
        return true;
    }
    QString valorMes15;
    if (MES == 15) {
        const bool encerramento = PerguntaDlg(QStringLiteral("Considerar os lançamentos de encerramento no relatório ?"),
                                      Dlg::Confirmation, Dlg::Yes | Dlg::No, Dlg::Yes)
            == Dlg::ResultYes;
        periodo.ieMovimento = encerramento ? QStringLiteral("B.IE <= 34") : QStringLiteral("B.IE <= 32");
        valorMes15 = encerramento ? QStringLiteral("34") : QStringLiteral("32");
        CriaConfigMes();
    }

    const QHash<QString, ContaPlano> plano = lePlano();
    Linhas linhas;
    acumula(linhas, plano, escopo, QStringLiteral("B.DATAE < :S"), periodo.ieAbertura,
        {{QStringLiteral("S"), periodo.abertura}}, true);
    acumula(linhas, plano, escopo, QStringLiteral("B.DATAE BETWEEN :S AND :E"), periodo.ieMovimento,
        {{QStringLiteral("S"), periodo.de}, {QStringLiteral("E"), periodo.ate}}, false);

    const QList<Chave> chaves = chavesOrdenadas(linhas);
    verificaSaldosFinais(linhas, chaves);

    db::Transaction transacao(DM->Conexao);
    db::Query apaga(DM->Conexao, QStringLiteral("DELETE FROM CONPLA_TCE_MES WHERE MES = :MES AND ") + escopo.filtroMes);
    apaga.bindAll(escopo.params);
    apaga.bind(QStringLiteral("MES"), MES);
    apaga.exec();
    grava(linhas, chaves, MES);
    if (MES == 15)
        GRAVA_CONFIG_MES(QString::number(ug), QStringLiteral("15"), QStringLiteral("MES15"), valorMes15);
    transacao.commit();
    // The stored rows changed under any view of them.
    FechaVisao();
    return true;
}

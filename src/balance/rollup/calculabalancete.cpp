// The roll-up of the court ledger into CONPLA_TCE_MES. Each pass reads the ledger once, grouped by
// account, entity and indicator and joined with the account's chart row, and adds every group to
// the account itself and to each of its ancestors N1..N6 (each distinct account once), so that every
// level comes out of one statement with exact sums.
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

// Summary accounts of the chart: their rows carry '-' and add up every indicator.
QHash<QString, bool> leSinteticas()
{
    QHash<QString, bool> s;
    db::Query q(DM->Conexao, QStringLiteral("SELECT BALCO, TIPO FROM CONPLA_TCE"));
    for (q.open(); !q.eof(); q.next())
        s.insert(q.field(0).asString(), q.field(1).asString() == QLatin1String("S"));
    return s;
}

void acumula(Linhas &linhas, const QHash<QString, bool> &sinteticas, const Escopo &e, const QString &condicaoData,
    const QString &condicaoIE, const QVariantMap &datas, bool abertura)
{
    const int niveis = RETORNA_NIVEIS_CONTA();
    QString colunasNivel;
    for (int k = 1; k <= niveis; ++k)
        colunasNivel += QStringLiteral("A.N%1, ").arg(k);
    db::Query q(DM->Conexao,
        QStringLiteral("SELECT D.BALCO, D.UG, D.ISF, ") + colunasNivel
            + QStringLiteral("A.IDENTIFICADOR_SUP_FINAN, D.CREDI, D.DEBIT FROM (SELECT B.BALCO, B.UG, B.ISF, "
                             "SUM(B.CREDI) CREDI, SUM(B.DEBIT) DEBIT FROM CONDIA_TCE B WHERE ")
            + e.filtroDiario + QStringLiteral(" AND ") + condicaoData + QStringLiteral(" AND ") + condicaoIE
            + QStringLiteral(" GROUP BY B.BALCO, B.UG, B.ISF) D JOIN CONPLA_TCE A ON A.BALCO = D.BALCO"));
    q.bindAll(e.params);
    q.bindAll(datas);
    const int colIsf = 2;
    const int colIdent = 3 + niveis;
    QStringList contas;
    for (q.open(); !q.eof(); q.next()) {
        const db::Field ugCampo = q.field(1);
        int ug = 0;
        if (e.tipo != 2) {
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
        const db::Field isfLancamento = q.field(colIsf);
        const QString isfAnalitica
            = (isfLancamento.isNull() ? q.field(colIdent).asString() : isfLancamento.asString()).trimmed();
        const db::Money credi = q.field(colIdent + 1).asMoney();
        const db::Money debit = q.field(colIdent + 2).asMoney();

        // The posting account and its ancestors, each once, when the chart has a row for it.
        contas.clear();
        for (int k = 1; k <= niveis + 1; ++k) {
            const QString conta = q.field(k == niveis + 1 ? 0 : 2 + k).asString();
            if (!conta.isEmpty() && !contas.contains(conta))
                contas << conta;
        }
        for (const QString &conta : std::as_const(contas)) {
            const auto s = sinteticas.constFind(conta);
            if (s == sinteticas.cend())
                continue;
            const QString isf = *s || isfAnalitica.isEmpty() ? QStringLiteral("-") : isfAnalitica;
            Saldos &saldo = linhas[Chave{conta, ug, isf}];
            if (abertura) {
                saldo.inicial += debit - credi;
            } else {
                saldo.debit += debit;
                saldo.credi += credi;
            }
        }
    }
}

void grava(const Linhas &linhas, int mes)
{
    QList<Chave> chaves = linhas.keys();
    std::sort(chaves.begin(), chaves.end(), [](const Chave &a, const Chave &b) {
        return std::tie(a.balco, a.ug, a.isf) < std::tie(b.balco, b.ug, b.isf);
    });
    db::Query q(DM->Conexao, QStringLiteral("INSERT INTO CONPLA_TCE_MES (MES, UG, BALCO, ISF, SALDO_INICIAL, DEBIT, "
                                            "CREDI, SALDO_FINAL) VALUES (:MES, :UG, :BALCO, :ISF, :SI, :D, :C, :SF)"));
    for (const Chave &k : std::as_const(chaves)) {
        const Saldos &s = linhas[k];
        q.bind(QStringLiteral("MES"), mes);
        q.bind(QStringLiteral("UG"), k.ug);
        q.bind(QStringLiteral("BALCO"), k.balco);
        q.bind(QStringLiteral("ISF"), k.isf);
        q.bind(QStringLiteral("SI"), s.inicial);
        q.bind(QStringLiteral("D"), s.debit);
        q.bind(QStringLiteral("C"), s.credi);
        q.bind(QStringLiteral("SF"), s.inicial + s.debit - s.credi);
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

    const QHash<QString, bool> sinteticas = leSinteticas();
    Linhas linhas;
    acumula(linhas, sinteticas, escopo, QStringLiteral("B.DATAE < :S"), periodo.ieAbertura,
        {{QStringLiteral("S"), periodo.abertura}}, true);
    acumula(linhas, sinteticas, escopo, QStringLiteral("B.DATAE BETWEEN :S AND :E"), periodo.ieMovimento,
        {{QStringLiteral("S"), periodo.de}, {QStringLiteral("E"), periodo.ate}}, false);

    db::Transaction transacao(DM->Conexao);
    db::Query apaga(DM->Conexao, QStringLiteral("DELETE FROM CONPLA_TCE_MES WHERE MES = :MES AND ") + escopo.filtroMes);
    apaga.bindAll(escopo.params);
    apaga.bind(QStringLiteral("MES"), MES);
    apaga.exec();
    grava(linhas, MES);
    if (MES == 15)
        GRAVA_CONFIG_MES(QString::number(ug), QStringLiteral("15"), QStringLiteral("MES15"), valorMes15);
    transacao.commit();
    return true;
}

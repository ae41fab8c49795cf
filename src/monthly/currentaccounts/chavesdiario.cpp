#include "monthly/currentaccounts/chavesdiario.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/money.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "db/win1252.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// A text without its trailing blanks, as the database compares texts.
template <class Vista> Vista semBrancosFinais(Vista t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.first(n);
}

// Appends a value's identity as the database groups to `chave`: null apart from "", text without its
// trailing blanks, each value closed by U+FFFF, which no decoded text holds. False for a type the
// reading does not group (floating point, binary, times).
bool acrescentaIdentidade(QString &chave, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        chave += QLatin1Char('N');
    } else {
        switch (v.userType()) {
        case QMetaType::QString: {
            const QString t = v.toString();
            chave += QLatin1Char('S');
            chave += semBrancosFinais(QStringView(t));
            break;
        }
        case QMetaType::LongLong:
            chave += QLatin1Char('I');
            chave += QString::number(v.toLongLong());
            break;
        case QMetaType::QDate:
            chave += QLatin1Char('D');
            chave += v.toDate().toString(Qt::ISODate);
            break;
        default:
            if (v.userType() != qMetaTypeId<db::Decimal>())
                return false;
            chave += QLatin1Char('M');
            chave += v.value<db::Decimal>().toString();
        }
    }
    chave += QChar(0xFFFF);
    return true;
}

using Tipo = db::Query::Bruto::Tipo;

// Appends the row's value of column `p` to `chave` from the bytes the database sent (windows-1252
// decoding maps bytes to characters one to one): each value tagged, a text led by its length and,
// as the reading groups, without its trailing blanks. A value of a type without such a form goes by
// its decoded identity, false when the reading does not group it. With `exato` texts keep their
// blanks, and such a value gives false.
bool acrescentaBruto(QByteArray &chave, const db::Query &q, int p, bool exato = false)
{
    const db::Query::Bruto b = q.bruto(p);
    const auto inteiro = [&](qint64 n) { chave.append(reinterpret_cast<const char *>(&n), sizeof n); };
    // A length in one byte where it fits (the short keys hash and compare faster), else after 0xFF.
    const auto tamanho = [&](qsizetype n) {
        if (n < 0xFF) {
            chave += char(n);
        } else {
            chave += char(0xFF);
            inteiro(n);
        }
    };
    switch (b.tipo) {
    case Tipo::Nulo:
        chave += 'N';
        return true;
    case Tipo::Texto: {
        const QByteArrayView t = exato ? b.texto : semBrancosFinais(b.texto);
        chave += 'S';
        tamanho(t.size());
        chave.append(t);
        return true;
    }
    case Tipo::Inteiro:
        chave += 'I';
        chave += char(b.escala);
        inteiro(b.numero);
        return true;
    case Tipo::Data:
        chave += 'D';
        inteiro(b.numero);
        return true;
    case Tipo::Outro:
        break;
    }
    QString t;
    if (exato || !acrescentaIdentidade(t, q.field(p).value()))
        return false;
    chave += 'O';
    tamanho(t.size());
    chave.append(reinterpret_cast<const char *>(t.constData()), t.size() * qsizetype(sizeof(QChar)));
    return true;
}

// The values of columns `posicoes` as acrescentaBruto() appends them `exato`.
bool acrescentaExato(QByteArray &chave, const db::Query &q, const QVector<int> &posicoes)
{
    return std::all_of(posicoes.cbegin(), posicoes.cend(), [&](int p) { return acrescentaBruto(chave, q, p, true); });
}

struct Grupo
{
    QVariantList valores;
    db::Money credi, debit;
    QByteArray textos; // the bytes of its first row's texts, when they are compared
};

// The row's amount in column `p` as Field::asMoney() reads it, without decoding an exact number.
db::Money dinheiro(const db::Query &q, int p)
{
    const db::Query::Bruto b = q.bruto(p);
    if (b.tipo == Tipo::Nulo)
        return {};
    if (b.tipo == Tipo::Inteiro) {
        try {
            return db::Money::fromScaled(b.numero, b.escala);
        } catch (const std::overflow_error &) {
            // The decoded value meets the same limit and says so.
        }
    }
    return q.field(p).asMoney();
}

// Whether the row's date in column `p` is before `dia` (Bruto::dia of `data`).
bool antesDe(const db::Query &q, int p, qint64 dia, const QDate &data)
{
    const db::Query::Bruto b = q.bruto(p);
    return b.tipo == Tipo::Data ? b.numero < dia : q.field(p).asDate() < data;
}

// A value as the database sorts a column under a binary collation: null first, then texts by their
// windows-1252 bytes without trailing blanks (a text before the longer ones it begins), numbers and
// dates by value.
struct Ordem
{
    int tipo = 0; // 0 null, 1 text, 2 number or date
    QByteArray bytes;
    __int128 numero = 0;

    friend bool operator<(const Ordem &a, const Ordem &b)
    {
        if (a.tipo != b.tipo)
            return a.tipo < b.tipo;
        return a.tipo == 1 ? a.bytes < b.bytes : a.numero < b.numero;
    }
};

// None for a value the reading does not group, or a text windows-1252 cannot hold.
std::optional<Ordem> ordemDe(const QVariant &v)
{
    Ordem o;
    if (!v.isValid() || v.isNull())
        return o;
    switch (v.userType()) {
    case QMetaType::QString: {
        const QString t = v.toString();
        const std::optional<QByteArray> b = db::win1252::encode(semBrancosFinais(QStringView(t)));
        if (!b)
            return std::nullopt;
        o.tipo = 1;
        o.bytes = *b;
        return o;
    }
    case QMetaType::LongLong:
        o.tipo = 2;
        o.numero = v.toLongLong();
        return o;
    case QMetaType::QDate:
        o.tipo = 2;
        o.numero = v.toDate().toJulianDay();
        return o;
    default:
        if (v.userType() != qMetaTypeId<db::Decimal>())
            return std::nullopt;
        // Scaled to six places, more than any amount or rate column of the journal holds.
        const db::Decimal d = v.value<db::Decimal>();
        if (d.scale < 0 || d.scale > 6)
            return std::nullopt;
        o.tipo = 2;
        o.numero = __int128(d.units);
        for (int i = d.scale; i < 6; ++i)
            o.numero *= 10;
        return o;
    }
}

// The groups in the order of a statement that sorts them by all their values in turn; false when a
// value cannot be ordered so.
bool ordena(QList<Grupo> &grupos)
{
    std::vector<std::pair<std::vector<Ordem>, qsizetype>> chaves;
    chaves.reserve(size_t(grupos.size()));
    for (qsizetype i = 0; i < grupos.size(); ++i) {
        std::vector<Ordem> chave;
        for (const QVariant &v : std::as_const(grupos[i].valores)) {
            const std::optional<Ordem> o = ordemDe(v);
            if (!o)
                return false;
            chave.push_back(*o);
        }
        chaves.emplace_back(std::move(chave), i);
    }
    std::sort(chaves.begin(), chaves.end());
    QList<Grupo> r;
    r.reserve(grupos.size());
    for (const auto &c : chaves)
        r << std::move(grupos[c.second]);
    grupos = std::move(r);
    return true;
}

} // namespace

ChavesDiario ChavesDiario::le(
    db::Connection &c, int entidade, const QDate &inicio, const QDate &fim, const Pedido &pedido)
{
    ChavesDiario r;
    QSet<QString> marcadas;
    QList<QPair<QString, QString>> plano; // BALCO as read, ESPECIFIC
    bool ascii = true;
    {
        db::Query q(c, QStringLiteral("SELECT BALCO, ESPECIFIC FROM CONPLA_TCE WHERE ESPECIFIC LIKE '%(%'"));
        for (q.open(); !q.eof(); q.next()) {
            plano.append({ q.field(0).asString(), q.field(1).asString() });
            const QString &especific = plano.last().second;
            ascii = ascii && std::all_of(especific.cbegin(), especific.cend(), [](QChar ch) { return ch.unicode() < 0x80; });
            marcadas.insert(db::withoutTrailingBlanks(plano.last().first));
        }
    }
    // The tags read along, by account. A tag whose account is twice in the chart is left to its own
    // statements, whose join with the chart counts each row once per chart row.
    QHash<QString, QVector<int>> porConta;
    Pedido lidos = pedido;
    lidos.leituras.clear();
    for (const Leitura &l : pedido.leituras) {
        const QString marca = QStringLiteral("(%1)").arg(l.tag);
        QSet<QString> contas;
        bool repetida = false;
        for (const auto &[balco, especific] : plano)
            if (especific.contains(marca)) {
                const QString conta = db::withoutTrailingBlanks(balco);
                repetida = repetida || contas.contains(conta);
                contas.insert(conta);
            }
        if (repetida)
            continue;
        for (const QString &conta : contas)
            porConta[conta].append(int(lidos.leituras.size()));
        lidos.leituras.append(l);
    }
    // The revenue accounts, each as often as the rewrite's join with the chart meets it.
    QHash<QString, int> receitas;
    for (const auto &[balco, especific] : plano)
        if (std::any_of(pedido.marcasReceita.cbegin(), pedido.marcasReceita.cend(),
                [&](const QString &m) { return especific.contains(m); }))
            ++receitas[db::withoutTrailingBlanks(balco)];
    try {
        r.leLinhas(c, entidade, inicio, fim, marcadas, lidos, porConta, receitas);
    } catch (const db::Error &e) {
        // A column some tag names is not in this journal, or a value a condition cannot compare: the
        // reading keeps to the keys, and each statement of its own meets the error as before.
        if (lidos.leituras.isEmpty() && !lidos.preparo && lidos.totais.isEmpty()
            && lidos.marcasReceita.isEmpty())
            throw;
        r = ChavesDiario();
        r.leLinhas(c, entidade, inicio, fim, marcadas, Pedido(), {}, {});
    }
    if (ascii)
        r.m_plano = std::move(plano);
    return r;
}

// The statement of the reading: the journal columns the tags group or test, each once, and where
// each request's columns are in its select.
struct ChavesDiario::Selecao
{
    static constexpr int primeira = 6;
    QStringList colunas;
    QVector<QVector<int>> posicoes, posicoesVazias; // by tag
    QVector<int> posicoesPreparo;
    int ie = -1;
    bool comReceitas = false;
    QVector<int> posicoesReceita;

    QVector<int> posicoesDe(const QStringList &nomes)
    {
        QVector<int> p;
        for (const QString &coluna : nomes) {
            qsizetype i = colunas.indexOf(coluna);
            if (i < 0) {
                i = colunas.size();
                colunas << coluna;
            }
            p << primeira + int(i);
        }
        return p;
    }

    explicit Selecao(const Pedido &pedido)
    {
        for (const Leitura &l : pedido.leituras) {
            posicoes << posicoesDe(l.colunas);
            posicoesVazias << posicoesDe(l.vazios);
        }
        posicoesPreparo = pedido.preparo ? posicoesDe(pedido.colunasPreparo) : QVector<int>();
        ie = pedido.totais.isEmpty() ? -1 : posicoesDe({ QStringLiteral("IE") }).first();
        comReceitas = !pedido.marcasReceita.isEmpty();
        posicoesReceita
            = comReceitas ? posicoesDe({ QStringLiteral("SEQUENCIA"), QStringLiteral("CODRE") }) : QVector<int>();
    }

    QString sql(const Pedido &pedido) const
    {
        // Without the chart: joining it per row costs more than reading every row's account.
        QString sql = QStringLiteral("SELECT CONDIA_TCE.RDB$DB_KEY, CONDIA_TCE.BALCO, CONDIA_TCE.DATAE");
        if (!colunas.isEmpty() || !pedido.leituras.isEmpty())
            sql += QStringLiteral(", CONDIA_TCE.CREDI, CONDIA_TCE.DEBIT, CASE WHEN 1=1 ") + pedido.filtro
                + QStringLiteral(" THEN 1 ELSE 0 END");
        for (const QString &coluna : colunas)
            sql += QStringLiteral(", CONDIA_TCE.") + coluna;
        // foraDaLeitura() is the complement of this condition.
        sql += QStringLiteral(" FROM CONDIA_TCE WHERE CONDIA_TCE.UG = :ENTIDADE AND CONDIA_TCE.DATAE <= :FIM");
        return sql;
    }
};

// What the rows read so far have given, a step per thing a row is read for.
struct ChavesDiario::Leitor
{
    const Selecao &s;
    const Pedido &pedido;
    db::Query &q;
    const QSet<QString> &marcadas;
    const QHash<QString, QVector<int>> &porConta;
    const QHash<QString, int> &receitas;
    const QDate &inicio;

    // Each tag's groups by identity, in the order their first rows come; a tag whose column holds a
    // value the reading does not group is left to its own statement.
    const qsizetype n = pedido.leituras.size();
    QVector<QHash<QByteArray, qsizetype>> indices = QVector<QHash<QByteArray, qsizetype>>(n),
                                          indicesMovimento = QVector<QHash<QByteArray, qsizetype>>(n);
    QVector<QList<Grupo>> grupos = QVector<QList<Grupo>>(n), gruposMovimento = QVector<QList<Grupo>>(n);
    QVector<bool> falhou = QVector<bool>(n, false), vazio = QVector<bool>(n, false),
                  falhouMovimento = QVector<bool>(n, false);
    const bool movimentoDesdeInicio = pedido.movimento == Trecho::Ate;
    QByteArray k, textos;
    // The row's sides, read once per row when a group or a total takes them.
    std::optional<std::pair<db::Money, db::Money>> lados;

    // What the rows of an account ask for, looked up once per account rather than once per row.
    struct DaConta
    {
        QString conta; // without its trailing blanks
        bool marcada = false;
        int receitas = 0;
        const QVector<int> *tags = nullptr;
        std::vector<bool> totais; // by the request's totals: whether the account is one of its prefixes
        bool comLinhas = false;
        Conta linhas;
    };
    QHash<QByteArray, qsizetype> contas;
    std::vector<DaConta> daConta;
    QList<QByteArray> preparo;
    bool preparoSabe = bool(pedido.preparo);
    QList<std::optional<Somas>> totais = QList<std::optional<Somas>>(pedido.totais.size(), Somas());
    QVariantList daLinha;
    QList<Receita> receitasLidas;
    bool receitasSabe = s.comReceitas;
    QSet<QString> codigos;
    bool codigosSabe = s.comReceitas;
    // Values already met, by the bytes the database sent: a preparation test's answer, a revenue
    // code taken (decoding is a function of those bytes).
    QHash<QByteArray, std::optional<bool>> testados;
    QSet<QByteArray> codigosVistos;
    QByteArray bytes;
    const qint64 diaInicio = db::Query::Bruto::dia(inicio);
    std::vector<qint64> diasDesde;

    Leitor(const Selecao &s, const Pedido &pedido, db::Query &q, const QSet<QString> &marcadas,
        const QHash<QString, QVector<int>> &porConta, const QHash<QString, int> &receitas, const QDate &inicio)
        : s(s), pedido(pedido), q(q), marcadas(marcadas), porConta(porConta), receitas(receitas), inicio(inicio)
    {
        for (qsizetype t = 0; t < n; ++t)
            falhouMovimento[t] = !pedido.movimento || !pedido.leituras[t].movimento;
        for (const Total &t : pedido.totais)
            diasDesde.push_back(t.desde.isValid() ? db::Query::Bruto::dia(t.desde) : 0);
    }

    const std::pair<db::Money, db::Money> &ladosDaLinha()
    {
        if (!lados)
            lados.emplace(dinheiro(q, 3), dinheiro(q, 4));
        return *lados;
    }

    // The preparation's test of the row, decoded once per distinct value.
    void testaPreparo()
    {
        if (!preparoSabe || preparo.size() > Limite)
            return;
        bytes.clear();
        const bool porBytes = acrescentaExato(bytes, q, s.posicoesPreparo);
        const auto r = porBytes ? testados.constFind(bytes) : testados.cend();
        std::optional<bool> toma;
        if (r != testados.cend()) {
            toma = *r;
        } else {
            daLinha.clear();
            for (const int p : s.posicoesPreparo)
                daLinha << q.field(p).value();
            toma = pedido.preparo(daLinha);
            if (porBytes)
                testados.insert(bytes, toma);
        }
        if (!toma)
            preparoSabe = false;
        else if (*toma)
            preparo << q.field(0).asBytes();
    }

    // The row's account by its bytes without trailing blanks, a null one as "" (as its text reads).
    DaConta &contaDaLinha()
    {
        const db::Query::Bruto balco = q.bruto(1);
        k = "T";
        if (balco.tipo == db::Query::Bruto::Tipo::Texto) {
            k.append(semBrancosFinais(balco.texto));
        } else if (balco.tipo != db::Query::Bruto::Tipo::Nulo) {
            k = "V" + db::withoutTrailingBlanks(q.field(1).asString()).toUtf8();
        }
        auto lida = contas.constFind(k);
        if (lida == contas.cend()) {
            const QString conta = db::withoutTrailingBlanks(q.field(1).asString());
            DaConta nova;
            nova.conta = conta;
            nova.marcada = marcadas.contains(conta);
            nova.receitas = receitas.value(conta);
            const auto t = porConta.constFind(conta);
            nova.tags = t == porConta.cend() ? nullptr : &*t;
            for (const Total &t : pedido.totais)
                nova.totais.push_back(
                    std::any_of(t.prefixos.cbegin(), t.prefixos.cend(), [&](const QString &p) { return conta.startsWith(p); }));
            lida = contas.insert(k, qsizetype(daConta.size()));
            daConta.push_back(std::move(nova));
        }
        return daConta[size_t(*lida)];
    }

    void somaTotais(const DaConta &a)
    {
        for (qsizetype i = 0; i < totais.size(); ++i) {
            const Total &t = pedido.totais[i];
            if (!totais[i] || !a.totais[size_t(i)] || (t.desde.isValid() && antesDe(q, 2, diasDesde[size_t(i)], t.desde)))
                continue;
            const db::Query::Bruto v = q.bruto(s.ie);
            if (v.tipo != Tipo::Nulo && (v.tipo != Tipo::Inteiro || v.escala != 0)) {
                totais[i].reset(); // an entry kind that is not a number: the check's own statement decides
                continue;
            }
            if (v.tipo == Tipo::Nulo || v.numero > t.ieMaximo)
                continue;
            if (q.bruto(3).tipo != Tipo::Nulo) {
                totais[i]->credito += ladosDaLinha().first;
                totais[i]->comCredito = true;
            }
            if (q.bruto(4).tipo != Tipo::Nulo) {
                totais[i]->debito += ladosDaLinha().second;
                totais[i]->comDebito = true;
            }
        }
    }

    // The row's revenue code among the codes; a code met before is taken, or not, as it was then.
    void confereCodigo()
    {
        const db::Query::Bruto codre = codigosSabe ? q.bruto(s.posicoesReceita[1]) : db::Query::Bruto();
        const bool visto = codre.tipo == Tipo::Texto
            && codigosVistos.contains(QByteArray::fromRawData(codre.texto.data(), codre.texto.size()));
        if (!codigosSabe || visto)
            return;
        if (codre.tipo == Tipo::Texto)
            codigosVistos.insert(codre.texto.toByteArray());
        const QVariant v = q.field(s.posicoesReceita[1]).value();
        if (v.isValid() && !v.isNull() && v.userType() != QMetaType::QString) {
            codigosSabe = false;
        } else if (v.isValid() && !v.isNull()) {
            const QString t = v.toString();
            if (!t.startsWith(QLatin1Char('9')) && !codigos.contains(t)) {
                codigosSabe = std::all_of(t.cbegin(), t.cend(), [](QChar ch) {
                    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.') || ch == QLatin1Char(' ');
                });
                codigos.insert(t);
            }
        }
    }

    // The row of a revenue account for the rewrite, once per chart row of the account.
    void tomaReceita(const DaConta &a)
    {
        if (!receitasSabe)
            return;
        if (const int vezes = a.receitas) {
            const db::Field codigo = q.field(s.posicoesReceita[1]);
            if (!codigo.isNull() && codigo.value().userType() != QMetaType::QString) {
                receitasSabe = false;
            } else if (!codigo.isNull()) {
                // "CODRE LIKE '%.%' OR SUBSTRING(CODRE FROM 10 FOR 1) <> ''": a blank equals ''.
                const QString t = codigo.value().toString();
                if (t.contains(QLatin1Char('.')) || (t.size() >= 10 && t[9] != QLatin1Char(' ')))
                    for (int i = 0; i < vezes; ++i)
                        receitasLidas.append({ q.field(s.posicoesReceita[0]).asInt(), codigo.asString() });
            }
        }
    }

    // Adds the row to its group of `k` in `lista`; false when `confere` and a text of the row
    // differs from the group's.
    bool soma(const QVector<int> &posicoesGrupo, QHash<QByteArray, qsizetype> &indice, QList<Grupo> &lista, bool confere)
    {
        // Texts are compared by their bytes (decoding maps them one to one), values of other types
        // decoded.
        textos.clear();
        const bool porBytes = confere && acrescentaExato(textos, q, posicoesGrupo);
        auto g = indice.constFind(k);
        if (g == indice.cend()) {
            QVariantList valores;
            for (const int p : posicoesGrupo)
                valores << q.field(p).value();
            g = indice.insert(k, lista.size());
            lista.append({ valores, {}, {}, porBytes ? textos : QByteArray() });
        } else if (porBytes && !lista[*g].textos.isEmpty()) {
            if (textos != lista[*g].textos)
                return false;
        } else if (confere) {
            const QVariantList &valores = lista[*g].valores;
            for (qsizetype i = 0; i < posicoesGrupo.size(); ++i) {
                const QVariant v = q.field(posicoesGrupo[i]).value();
                if (v.userType() == QMetaType::QString && v.toString() != valores[i].toString())
                    return false;
            }
        }
        Grupo &grupo = lista[*g];
        grupo.credi += ladosDaLinha().first;
        grupo.debit += ladosDaLinha().second;
        return true;
    }

    // The row in the opening and movement groups of the tags of its account, and whether it has an
    // empty key of theirs.
    void agrupa(const DaConta &a, bool antes)
    {
        const db::Query::Bruto filtro = q.bruto(5);
        const bool filtrada = filtro.tipo == Tipo::Inteiro && filtro.escala == 0 ? filtro.numero == 1 : q.field(5).asInt() == 1;
        for (const int t : *a.tags) {
            if (!antes) {
                for (qsizetype i = 0; !vazio[t] && i < s.posicoesVazias[t].size(); ++i)
                    vazio[t] = q.bruto(s.posicoesVazias[t][i]).tipo == Tipo::Nulo;
            }
            if (s.posicoes[t].isEmpty() || !filtrada)
                continue;
            const bool abre = antes && !falhou[t];
            const bool move = !falhouMovimento[t] && (!antes || movimentoDesdeInicio);
            if (!abre && !move)
                continue;
            k.clear();
            bool agrupa = true;
            for (const int p : s.posicoes[t])
                if (!acrescentaBruto(k, q, p)) {
                    agrupa = false;
                    break;
                }
            if (abre && (!agrupa || !soma(s.posicoes[t], indices[t], grupos[t], false)))
                falhou[t] = true;
            if (move && (!agrupa || !soma(s.posicoes[t], indicesMovimento[t], gruposMovimento[t], true)))
                falhouMovimento[t] = true;
        }
    }

    // Every row of the statement; false at a record key of another length (the journal a view over
    // several tables).
    bool leTodas()
    {
        for (q.open(); !q.eof(); q.next()) {
            lados.reset();
            testaPreparo();
            DaConta &a = contaDaLinha();
            somaTotais(a);
            confereCodigo();
            if (!a.marcada)
                continue;
            tomaReceita(a);
            const QByteArray b = q.field(0).asBytes();
            quint64 chave = 0;
            if (b.size() != sizeof chave)
                return false;
            std::memcpy(&chave, b.constData(), sizeof chave);
            const bool antes = antesDe(q, 2, diaInicio, inicio);
            (antes ? a.linhas.antes : a.linhas.periodo).append(chave);
            a.comLinhas = true;
            if (a.tags)
                agrupa(a, antes);
        }
        return true;
    }
};

void ChavesDiario::leLinhas(db::Connection &c, int entidade, const QDate &inicio, const QDate &fim,
    const QSet<QString> &marcadas, const Pedido &pedido, const QHash<QString, QVector<int>> &porConta,
    const QHash<QString, int> &receitas)
{
    const Selecao s(pedido);
    db::Query q(c, s.sql(pedido));
    for (auto it = pedido.parametros.begin(); it != pedido.parametros.end(); ++it)
        if (it.key() != QLatin1String("FIM") && pedido.filtro.contains(QLatin1Char(':') + it.key()))
            q.bind(it.key(), it.value());
    q.bind(QStringLiteral("ENTIDADE"), entidade);
    q.bind(QStringLiteral("FIM"), fim);
    Leitor l(s, pedido, q, marcadas, porConta, receitas, inicio);
    if (!l.leTodas()) {
        // A record key of another length (the journal a view over several tables): nothing is kept.
        *this = ChavesDiario();
        m_desconhecidas = true;
        return;
    }
    entrega(l, entidade, fim);
}

void ChavesDiario::entrega(Leitor &l, int entidade, const QDate &fim)
{
    if (l.preparoSabe)
        m_preparo = l.preparo;
    if (l.receitasSabe)
        m_receitas = l.receitasLidas;
    m_entidade = entidade;
    m_fim = fim;
    if (l.codigosSabe)
        m_codigosReceita = l.codigos.values();
    m_totais = l.totais;
    for (auto it = l.contas.cbegin(); it != l.contas.cend(); ++it)
        if (Leitor::DaConta &a = l.daConta[size_t(*it)]; a.comLinhas) {
            a.linhas.antes.squeeze();
            a.linhas.periodo.squeeze();
            m_contas.insert(a.conta, std::move(a.linhas));
        }
    for (qsizetype t = 0; t < l.n; ++t) {
        const Leitura &leitura = l.pedido.leituras[t];
        Lido &lido = m_lidos[leitura.origem];
        lido.colunas = leitura.colunas;
        lido.vazios = leitura.vazios;
        if (!leitura.vazios.isEmpty())
            lido.vazio = l.vazio[t];
        if (leitura.colunas.isEmpty())
            continue;
        const auto linhas = [&](QList<Grupo> &lista, QHash<QByteArray, qsizetype> &indice) {
            QList<QVariantMap> r;
            r.reserve(lista.size());
            for (const Grupo &g : std::as_const(lista)) {
                QVariantMap linha;
                for (qsizetype i = 0; i < leitura.nomes.size(); ++i)
                    linha.insert(leitura.nomes[i], g.valores[i]);
                linha.insert(QStringLiteral("CREDI"), QVariant::fromValue(g.credi));
                linha.insert(QStringLiteral("DEBIT"), QVariant::fromValue(g.debit));
                r << linha;
            }
            lista.clear();
            indice.clear();
            return r;
        };
        if (!l.falhou[t])
            lido.abertura = linhas(l.grupos[t], l.indices[t]);
        if (!l.falhouMovimento[t] && ordena(l.gruposMovimento[t]))
            lido.movimento = linhas(l.gruposMovimento[t], l.indicesMovimento[t]);
    }
}

std::optional<QList<QVariantMap>> ChavesDiario::toma(const void *origem, std::optional<QList<QVariantMap>> Lido::*parte)
{
    const auto it = m_lidos.find(origem);
    if (it == m_lidos.end() || !((*it).*parte))
        return std::nullopt;
    std::optional<QList<QVariantMap>> r = std::move((*it).*parte);
    ((*it).*parte).reset();
    return r;
}

std::optional<QList<QVariantMap>> ChavesDiario::tomaAbertura(const void *origem)
{
    return toma(origem, &Lido::abertura);
}

std::optional<QList<QVariantMap>> ChavesDiario::tomaMovimento(const void *origem)
{
    return toma(origem, &Lido::movimento);
}

std::optional<bool> ChavesDiario::temVazios(const void *origem) const
{
    const auto it = m_lidos.constFind(origem);
    return it != m_lidos.cend() ? it->vazio : std::nullopt;
}

std::optional<ChavesDiario::Somas> ChavesDiario::total(qsizetype i) const
{
    return i >= 0 && i < m_totais.size() ? m_totais[i] : std::nullopt;
}

std::optional<QStringList> ChavesDiario::contasDaMarca(int tag) const
{
    if (!m_plano)
        return std::nullopt;
    const QString marca = QStringLiteral("(%1)").arg(tag);
    QStringList r;
    for (const auto &[conta, especific] : *m_plano)
        if (especific.contains(marca))
            r << conta;
    return r;
}

void ChavesDiario::esquece(const QString &coluna)
{
    if (coluna.isEmpty())
        m_plano.reset();
    static const QStringList dosTotais { QStringLiteral("BALCO"), QStringLiteral("IE"), QStringLiteral("DATAE"),
        QStringLiteral("CREDI"), QStringLiteral("DEBIT") };
    if (coluna.isEmpty() || dosTotais.contains(coluna, Qt::CaseInsensitive))
        m_totais.clear();
    static const QStringList dasReceitas { QStringLiteral("BALCO"), QStringLiteral("UG"), QStringLiteral("DATAE"),
        QStringLiteral("SEQUENCIA"), QStringLiteral("CODRE") };
    if (coluna.isEmpty() || dasReceitas.contains(coluna, Qt::CaseInsensitive)) {
        m_receitas.reset();
        m_codigosReceita.reset();
    }
    for (Lido &l : m_lidos) {
        if (!coluna.isEmpty() && !l.colunas.contains(coluna, Qt::CaseInsensitive)
            && !l.vazios.contains(coluna, Qt::CaseInsensitive))
            continue;
        l.abertura.reset();
        l.movimento.reset();
        l.vazio.reset();
    }
}

ChavesDiario::Recorte ChavesDiario::recorte(const QStringList &contas, Trecho t, const QString &tabela) const
{
    if (m_desconhecidas)
        return {};
    QList<const QVector<quint64> *> trechos;
    qsizetype total = 0;
    for (const QString &c : contas) {
        const auto it = m_contas.constFind(db::withoutTrailingBlanks(c));
        if (it == m_contas.cend())
            continue;
        if (t != Trecho::Periodo)
            trechos << &it->antes;
        if (t != Trecho::Antes)
            trechos << &it->periodo;
    }
    for (const QVector<quint64> *chaves : trechos)
        total += chaves->size();
    if (total == 0)
        return { true, QString() };
    if (total > Limite)
        return {};
    QList<QByteArray> registros;
    registros.reserve(total);
    for (const QVector<quint64> *chaves : trechos)
        for (const quint64 &c : *chaves)
            registros << QByteArray(reinterpret_cast<const char *>(&c), sizeof c);
    return { false, naLista(registros, tabela) };
}

QString ChavesDiario::foraDaLeitura(const QString &tabela, QVariantMap &parametros) const
{
    // Each branch on one indexed column, so that the database reads only these rows.
    parametros.insert(QStringLiteral("LIDA_ENTIDADE"), m_entidade);
    parametros.insert(QStringLiteral("LIDA_FIM"), m_fim);
    const QString u = tabela + QStringLiteral(".UG"), d = tabela + QStringLiteral(".DATAE");
    return QStringLiteral(" AND (") + u + QStringLiteral(" < :LIDA_ENTIDADE OR ") + u + QStringLiteral(" > :LIDA_ENTIDADE OR ") + u
        + QStringLiteral(" IS NULL OR ") + d + QStringLiteral(" > :LIDA_FIM OR ") + d + QStringLiteral(" IS NULL)");
}

QString ChavesDiario::naLista(const QList<QByteArray> &registros, const QString &tabela)
{
    QStringList literais;
    literais.reserve(registros.size());
    for (const QByteArray &r : registros)
        literais << QStringLiteral("x'") + QString::fromLatin1(r.toHex().toUpper()) + QLatin1Char('\'');
    return QStringLiteral("AND ") + tabela + QStringLiteral(".RDB$DB_KEY IN (")
        + literais.join(QLatin1Char(',')) + QStringLiteral(") ");
}

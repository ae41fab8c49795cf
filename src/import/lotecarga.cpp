#include "import/lotecarga.h"

#include "db/batchinsert.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "db/sqltext.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace carga {

struct LoteCarga::Tabela
{
    db::BatchTable colunas;
    const QString &nome() const { return colunas.name; }
    const QList<db::FieldDef> &campos() const { return colunas.fields; }
    QHash<QString, int> porNome; // upper case
    // By field: whether it is written as NULL when not given (it has no default to keep).
    QVector<bool> levaNulo;
    // The rows waiting, all with the same columns written, and how many of them make a batch.
    std::vector<Linha> espera;
    QVector<int> colunasEspera;
    int loteEspera = 0;
    // Prepared once per set of columns and number of rows.
    QHash<QString, std::shared_ptr<db::Query>> comandos;
};

namespace {

bool nulo(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

} // namespace

LoteCarga::LoteCarga(db::Connection &conexao)
    : m_conexao(conexao)
{
}

LoteCarga::~LoteCarga() = default;

void LoteCarga::abre(const QString &tabela)
{
    m_temLinha = false;
    const QString nome = tabela.trimmed().toUpper();
    if (m_tabela && m_tabela->nome() == nome)
        return;
    auto &t = m_tabelas[nome];
    if (!t) {
        t = std::make_shared<Tabela>();
        t->colunas = db::batchTable(m_conexao, nome);
        for (int i = 0; i < t->campos().size(); ++i) {
            const QString campo = t->campos()[i].name.toUpper();
            t->porNome.insert(campo, i);
            t->levaNulo << t->colunas.takesNull.contains(campo);
        }
        m_ordemTabelas.push_back(t.get());
    }
    m_tabela = t.get();
}

int LoteCarga::indice(const QString &coluna) const
{
    if (!m_tabela || !m_temLinha)
        throw db::Error(db::Error::Kind::Usage, QStringLiteral("Nenhuma linha em edição para o campo '%1'").arg(coluna));
    const auto it = m_tabela->porNome.constFind(coluna.toUpper());
    if (it == m_tabela->porNome.constEnd())
        throw db::Error(db::Error::Kind::FieldNotFound, QStringLiteral("Campo '%1' não encontrado").arg(coluna));
    return it.value();
}

void LoteCarga::novaLinha(const QString &descricao)
{
    if (!m_tabela)
        throw db::Error(db::Error::Kind::Usage, QStringLiteral("Nenhuma tabela aberta para a linha"));
    m_linha.valores = QList<QVariant>(m_tabela->campos().size());
    m_linha.descricao = descricao;
    m_temLinha = true;
}

void LoteCarga::setValue(const QString &coluna, const QVariant &valor)
{
    const int i = indice(coluna);
    m_linha.valores[i] = db::convertValue(valor, m_tabela->campos()[i]);
}

db::Field LoteCarga::field(const QString &coluna) const
{
    if (!m_temLinha)
        return db::Field();
    const int i = indice(coluna);
    return db::Field(m_tabela->campos()[i].name, m_tabela->campos()[i].type, m_linha.valores[i]);
}

void LoteCarga::descarta()
{
    m_temLinha = false;
}

QVector<int> LoteCarga::colunasDe(const Tabela &t, const Linha &l)
{
    // A column with a default is written only when given, as a data set inserts, so that it keeps its
    // default; the others are always written (NULL when not given), so that rows that fill different
    // columns share one batch.
    QVector<int> c;
    for (int i = 0; i < l.valores.size(); ++i)
        if (!nulo(l.valores[i]) || t.levaNulo[i])
            c << i;
    return c;
}

void LoteCarga::grava()
{
    if (!m_temLinha)
        return;
    Tabela &t = *m_tabela;
    for (int i = 0; i < t.campos().size(); ++i) {
        const db::FieldDef &def = t.campos()[i];
        if (def.required && nulo(m_linha.valores[i]))
            throw db::Error(db::Error::Kind::Usage, QStringLiteral("O campo '%1' precisa ter um valor").arg(def.name));
    }
    m_temLinha = false;
    if (std::all_of(m_linha.valores.cbegin(), m_linha.valores.cend(), nulo))
        return;
    const QVector<int> colunas = colunasDe(t, m_linha);
    if (colunas != t.colunasEspera || t.loteEspera == 0) {
        descarrega(t);
        t.colunasEspera = colunas;
        t.loteEspera = loteMaximo(t, colunas);
    }
    m_linha.ordem = ++m_ordem;
    t.espera.push_back(std::move(m_linha));
    if (int(t.espera.size()) >= t.loteEspera)
        descarrega(t);
}

int LoteCarga::loteMaximo(const Tabela &t, const QVector<int> &colunas)
{
    QStringList nomes;
    for (int c : colunas)
        nomes << t.campos()[c].name;
    return db::batchRows(t.colunas, nomes);
}

db::Query &LoteCarga::insercao(Tabela &t, const QVector<int> &colunas, int linhas)
{
    QString chave = QString::number(linhas) + QLatin1Char(':');
    for (int c : colunas)
        chave += QString::number(c) + QLatin1Char(',');
    auto &q = t.comandos[chave];
    if (q)
        return *q;
    QStringList nomes;
    for (int c : colunas)
        nomes << t.campos()[c].name;
    q = std::make_shared<db::Query>(m_conexao, db::batchInsertSql(t.nome(), nomes, linhas));
    return *q;
}

void LoteCarga::insere(Tabela &t, const std::vector<Linha> &linhas, const QVector<int> &colunas)
{
    db::Query &q = insercao(t, colunas, int(linhas.size()));
    int p = 0;
    for (const Linha &l : linhas)
        for (int c : colunas)
            q.bind(p++, l.valores[c]);
    q.exec();
}

void LoteCarga::recusa(const db::Error &e, const Linha &l)
{
    if (recusada)
        recusada(e, l.descricao);
    throw LinhaRecusada((l.descricao + QStringLiteral(": ") + e.message()).toStdString());
}

void LoteCarga::descarrega(Tabela &t)
{
    if (t.espera.empty())
        return;
    std::vector<Linha> linhas;
    linhas.swap(t.espera);
    const QVector<int> colunas = t.colunasEspera;
    try {
        insere(t, linhas, colunas);
        m_inseridas += qint64(linhas.size());
        return;
    } catch (const db::Error &) {
    }
    // The failed statement left nothing behind: the rows go again one by one to find the refused one.
    const Linha *ruim = nullptr;
    std::optional<db::Error> erro;
    for (const Linha &l : linhas) {
        try {
            insere(t, { l }, colunas);
            ++m_inseridas;
        } catch (const db::Error &e) {
            ruim = &l;
            erro = e;
            break;
        }
    }
    if (!ruim)
        return;
    // Rows of other tables that came before it in the file and still wait: the first of them the
    // database refuses is the one to name.
    std::vector<std::pair<Tabela *, const Linha *>> antes;
    for (Tabela *o : m_ordemTabelas)
        for (const Linha &l : o->espera)
            if (l.ordem < ruim->ordem)
                antes.emplace_back(o, &l);
    std::sort(antes.begin(), antes.end(), [](const auto &a, const auto &b) { return a.second->ordem < b.second->ordem; });
    for (const auto &[o, l] : antes) {
        try {
            insere(*o, { *l }, colunasDe(*o, *l));
        } catch (const db::Error &e) {
            recusa(e, *l);
        }
    }
    recusa(*erro, *ruim);
}

void LoteCarga::descarrega()
{
    for (Tabela *t : m_ordemTabelas)
        descarrega(*t);
}

void LoteCarga::esquece()
{
    for (Tabela *t : m_ordemTabelas)
        t->espera.clear();
    m_temLinha = false;
}

} // namespace carga

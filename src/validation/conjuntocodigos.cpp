#include "validation/conjuntocodigos.h"

#include "validation/tabelas_p.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace {

QHash<QString, const char *> &textos()
{
    static QHash<QString, const char *> t = [] {
        QHash<QString, const char *> r;
        for (const auto &grupo : TodasTabelasCodigos())
            for (const TabelaCodigos &tabela : grupo)
                r.insert(QString::fromLatin1(tabela.nome), tabela.codigos);
        return r;
    }();
    return t;
}

QHash<QString, ConjuntoCodigos> &lidos()
{
    static QHash<QString, ConjuntoCodigos> l;
    return l;
}

qint64 numero(const QString &texto, const QString &origem)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::logic_error(("tabela de códigos ilegível: " + origem).toStdString());
    return v;
}

} // namespace

void ConjuntoCodigos::junta(qint64 de, qint64 ate)
{
    m_faixas.emplace_back(de, ate);
    std::sort(m_faixas.begin(), m_faixas.end());
    std::vector<std::pair<qint64, qint64>> unidas;
    for (const auto &f : m_faixas) {
        if (!unidas.empty() && f.first <= unidas.back().second + 1)
            unidas.back().second = std::max(unidas.back().second, f.second);
        else
            unidas.push_back(f);
    }
    m_faixas = std::move(unidas);
}

ConjuntoCodigos ConjuntoCodigos::le(const QString &texto)
{
    ConjuntoCodigos c;
    for (const QString &parte : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = parte.trimmed();
        if (item.isEmpty())
            continue;
        if (item.startsWith(QLatin1String("without "))) {
            const QString resto = item.mid(8);
            const qsizetype ate = resto.indexOf(QLatin1String(" to "));
            if (ate < 0)
                c.retira(numero(resto, texto), numero(resto, texto));
            else
                c.retira(numero(resto.left(ate), texto), numero(resto.mid(ate + 4), texto));
            continue;
        }
        if (item.at(0).isLetter()) {
            for (const auto &f : Conjunto(item.toLatin1().constData()).m_faixas)
                c.junta(f.first, f.second);
            continue;
        }
        const qsizetype ate = item.indexOf(QLatin1String(" to "));
        if (ate < 0) {
            const qint64 v = numero(item, texto);
            c.junta(v, v);
        } else {
            c.junta(numero(item.left(ate), texto), numero(item.mid(ate + 4), texto));
        }
    }
    return c;
}

void ConjuntoCodigos::retira(qint64 de, qint64 ate)
{
    std::vector<std::pair<qint64, qint64>> restantes;
    for (const auto &f : m_faixas) {
        if (f.second < de || f.first > ate) {
            restantes.push_back(f);
            continue;
        }
        if (f.first < de)
            restantes.emplace_back(f.first, de - 1);
        if (f.second > ate)
            restantes.emplace_back(ate + 1, f.second);
    }
    m_faixas = std::move(restantes);
}

bool ConjuntoCodigos::contem(qint64 codigo) const
{
    auto it = std::upper_bound(m_faixas.begin(), m_faixas.end(), codigo,
        [](qint64 v, const std::pair<qint64, qint64> &f) { return v < f.first; });
    if (it == m_faixas.begin())
        return false;
    --it;
    return codigo <= it->second;
}

qint64 ConjuntoCodigos::tamanho() const
{
    qint64 n = 0;
    for (const auto &f : m_faixas)
        n += f.second - f.first + 1;
    return n;
}

std::vector<qint64> ConjuntoCodigos::membros() const
{
    std::vector<qint64> v;
    for (const auto &f : m_faixas)
        for (qint64 x = f.first; x <= f.second; ++x)
            v.push_back(x);
    return v;
}

const ConjuntoCodigos &Conjunto(const char *nome)
{
    const QString chave = QString::fromLatin1(nome);
    auto it = lidos().constFind(chave);
    if (it != lidos().constEnd())
        return *it;
    const auto texto = textos().constFind(chave);
    if (texto == textos().constEnd())
        throw std::logic_error(("tabela de códigos desconhecida: " + chave).toStdString());
    ConjuntoCodigos c = ConjuntoCodigos::le(QString::fromLatin1(*texto));
    return *lidos().insert(chave, std::move(c));
}

const ConjuntoCodigos &ConjuntoDoTexto(const char *texto)
{
    static QHash<const char *, ConjuntoCodigos> porTexto;
    auto it = porTexto.constFind(texto);
    if (it == porTexto.constEnd())
        it = porTexto.insert(texto, ConjuntoCodigos::le(QString::fromLatin1(texto)));
    return *it;
}

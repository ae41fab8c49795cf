#include "validation/catalogofontes.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <stdexcept>

namespace {

struct Arquivo
{
    QStringList nomes;
    QHash<QString, QList<LinhaCatalogo>> listas;
};

// A row is tab-separated; "#" starts a comment line, "[name]" a list.
Arquivo le(const QString &arquivo)
{
    QFile f(QStringLiteral(":/catalogos/") + arquivo + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::logic_error("catálogo de fontes ausente: " + arquivo.toStdString());
    Arquivo a;
    QList<LinhaCatalogo> *atual = nullptr;
    for (const QString &linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
            const QString nome = linha.mid(1, linha.size() - 2);
            if (a.listas.contains(nome))
                throw std::logic_error("lista repetida no catálogo: " + nome.toStdString());
            a.nomes << nome;
            atual = &a.listas[nome];
            continue;
        }
        if (!atual)
            throw std::logic_error("linha fora de lista no catálogo " + arquivo.toStdString());
        atual->append(linha.split(QLatin1Char('\t')));
    }
    return a;
}

const Arquivo &arquivo(const QString &nome)
{
    static QHash<QString, Arquivo> lidos;
    auto it = lidos.find(nome);
    if (it == lidos.end())
        it = lidos.insert(nome, le(nome));
    return *it;
}

} // namespace

const QList<LinhaCatalogo> &ListaCatalogo(const QString &arquivo_, const QString &lista)
{
    const Arquivo &a = arquivo(arquivo_);
    const auto it = a.listas.constFind(lista);
    if (it == a.listas.constEnd())
        throw std::logic_error("lista ausente do catálogo: " + lista.toStdString());
    return *it;
}

QStringList ListasCatalogo(const QString &arquivo_)
{
    return arquivo(arquivo_).nomes;
}

QStringList ArquivosCatalogo()
{
    QStringList r;
    for (const QString &f : QDir(QStringLiteral(":/catalogos")).entryList(QDir::Files, QDir::Name))
        r << f.chopped(4);
    return r;
}

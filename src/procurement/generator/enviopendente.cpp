#include "procurement/generator/enviopendente.h"

#include "db/connection.h"
#include "db/query.h"
#include "io/gravaarquivo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

const QStringList CamposMarca{u"TABELA"_s, u"CHAVE"_s, u"CHAVEVALOR"_s, u"CHAVE2"_s, u"CHAVEVALOR2"_s, u"CHAVE3"_s,
    u"CHAVEVALOR3"_s, u"CAMPO"_s, u"CAMPOVALOR"_s};
const QStringList CamposCopia{u"TABELA"_s, u"CHAVE"_s, u"CHAVE2"_s, u"CHAVE3"_s, u"USUARIO"_s};

QList<QString *> campos(LinhaEnvio &l)
{
    return {&l.TABELA, &l.CHAVE, &l.CHAVEVALOR, &l.CHAVE2, &l.CHAVEVALOR2, &l.CHAVE3, &l.CHAVEVALOR3, &l.CAMPO,
        &l.CAMPOVALOR};
}

QList<QString *> campos(CopiaEnvio &c)
{
    return {&c.tabela, &c.chave, &c.chave2, &c.chave3, &c.usuario};
}

template <class Linha>
QJsonArray paraJson(QList<Linha> linhas, const QStringList &nomes)
{
    QJsonArray r;
    for (Linha &l : linhas) {
        QJsonObject o;
        const QList<QString *> valores = campos(l);
        for (qsizetype i = 0; i < nomes.size(); ++i)
            o.insert(nomes[i], *valores[i]);
        r.append(o);
    }
    return r;
}

template <class Linha>
QList<Linha> deJson(const QJsonArray &linhas, const QStringList &nomes)
{
    QList<Linha> r;
    for (const QJsonValue &v : linhas) {
        Linha l;
        const QList<QString *> valores = campos(l);
        for (qsizetype i = 0; i < nomes.size(); ++i)
            *valores[i] = v.toObject().value(nomes[i]).toString();
        r.append(l);
    }
    return r;
}

// The key columns of a mark with their values: one record.
QList<std::pair<QString, QString>> chaves(const LinhaEnvio &l)
{
    QList<std::pair<QString, QString>> r;
    for (const auto &[coluna, valor] : {std::pair{l.CHAVE, l.CHAVEVALOR}, std::pair{l.CHAVE2, l.CHAVEVALOR2},
             std::pair{l.CHAVE3, l.CHAVEVALOR3}})
        if (!coluna.trimmed().isEmpty())
            r.append({coluna.trimmed().toUpper(), valor});
    return r;
}

// Whether the record of `l` holds its value; names are checked against the send columns first, since
// the record is a file of the output folder.
bool marcaValida(db::Connection &conexao, const LinhaEnvio &l)
{
    if (!LinhaEnvioPermitida(l))
        return false;
    QString sql = u"SELECT COUNT(*) FROM "_s + l.TABELA.trimmed().toUpper() + u" WHERE "_s
        + l.CAMPO.trimmed().toUpper() + u" = :VALOR"_s;
    const auto colunas = chaves(l);
    for (qsizetype i = 0; i < colunas.size(); ++i)
        sql += u" AND "_s + colunas[i].first + u" = :CHAVE"_s + QString::number(i + 1);
    db::Query q(conexao, sql);
    q.bind(u"VALOR"_s, l.CAMPOVALOR);
    for (qsizetype i = 0; i < colunas.size(); ++i)
        q.bind(u"CHAVE"_s + QString::number(i + 1), colunas[i].second);
    q.open();
    return q.field(0).asInt() > 0;
}

} // namespace

QString EnvioPendente::caminhoDe(const QString &temporario)
{
    return temporario + u".envio"_s;
}

void EnvioPendente::grava(const QString &temporario) const
{
    QJsonObject o;
    o.insert(u"data"_s, data.toString(Qt::ISODate));
    o.insert(u"hora"_s, hora.toString(Qt::ISODateWithMs));
    o.insert(u"marcas"_s, paraJson(marcas, CamposMarca));
    o.insert(u"copias"_s, paraJson(copias, CamposCopia));
    GravaArquivo(caminhoDe(temporario), QJsonDocument(o).toJson());
}

std::optional<EnvioPendente> EnvioPendente::le(const QString &temporario)
{
    QFile f(caminhoDe(temporario));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    EnvioPendente r;
    r.data = QDate::fromString(o.value(u"data"_s).toString(), Qt::ISODate);
    r.hora = QTime::fromString(o.value(u"hora"_s).toString(), Qt::ISODateWithMs);
    r.marcas = deJson<LinhaEnvio>(o.value(u"marcas"_s).toArray(), CamposMarca);
    r.copias = deJson<CopiaEnvio>(o.value(u"copias"_s).toArray(), CamposCopia);
    if (!r.data.isValid() || !r.hora.isValid() || r.marcas.isEmpty())
        return std::nullopt;
    return r;
}

bool EnvioPendente::confirmado(db::Connection &conexao) const
{
    QMap<QString, bool> registros; // table and keys: every mark holds so far
    for (const LinhaEnvio &l : marcas) {
        QString registro = l.TABELA.trimmed().toUpper();
        for (const auto &[coluna, valor] : chaves(l))
            registro += u'\n' + coluna + u'=' + valor;
        auto it = registros.find(registro);
        if (it == registros.end())
            it = registros.insert(registro, true);
        if (*it)
            *it = marcaValida(conexao, l);
    }
    for (const bool valido : std::as_const(registros))
        if (valido)
            return true;
    return false;
}

QList<CopiaEnvio> EnvioPendente::copiasAusentes(db::Connection &conexao, const QByteArray &bytes) const
{
    QList<CopiaEnvio> r;
    for (const CopiaEnvio &c : copias) {
        db::Query q(conexao, u"SELECT CHAVE2, CHAVE3, ARQUIVO FROM TRESKA4_ARQUIVOS WHERE TABELA = :TABELA "
                             "AND CHAVE = :CHAVE AND OCTET_LENGTH(ARQUIVO) = :TAMANHO"_s);
        q.bind(u"TABELA"_s, c.tabela);
        q.bind(u"CHAVE"_s, c.chave);
        q.bind(u"TAMANHO"_s, qint64(bytes.size()));
        bool guardada = false;
        for (q.open(); !q.eof() && !guardada; q.next())
            guardada = q.field(0).asString().trimmed() == c.chave2.trimmed()
                && q.field(1).asString().trimmed() == c.chave3.trimmed() && q.field(2).asBytes() == bytes;
        if (!guardada)
            r.append(c);
    }
    return r;
}

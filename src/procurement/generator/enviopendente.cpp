/*
 * Writes and reads the JSON record that waits beside a run's file, and applies that file's stored
 * copies while gathering why they failed. Both directions pair the key names with the fields of a
 * mark by position, so they follow one list. Reading accepts or refuses a record as a whole, with
 * a reason for the user. Applying the copies turns database and standard exceptions into a
 * FalhaCopias, on which the caller decides whether to undo.
 */
#include "procurement/generator/enviopendente.h"

#include "io/gravaarquivo.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The record of version 2 held the lot, the file's hash, its copies, its date and time besides: the
// start never read them.
constexpr int Versao = 3;
constexpr int VersaoAnterior = 2;

const QStringList CamposMarca{u"TABELA"_s, u"CHAVE"_s, u"CHAVEVALOR"_s, u"CHAVE2"_s, u"CHAVEVALOR2"_s, u"CHAVE3"_s,
    u"CHAVEVALOR3"_s, u"CAMPO"_s, u"CAMPOVALOR"_s};

// Same order as CamposMarca, since index i of one goes with index i of the other; a swap in one
// list alone would put values under the wrong key. The pointers reach into `l` and die with it.
QList<QString *> campos(LinhaEnvio &l)
{
    return {&l.TABELA, &l.CHAVE, &l.CHAVEVALOR, &l.CHAVE2, &l.CHAVEVALOR2, &l.CHAVE3, &l.CHAVEVALOR3, &l.CAMPO,
        &l.CAMPOVALOR};
}

// Takes the list by value because campos() needs rows it can write to; the caller's list stays
// untouched.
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

// Every field present and a text; false for anything else.
template <class Linha>
bool deJson(const QJsonValue &valor, const QStringList &nomes, QList<Linha> &linhas)
{
    if (!valor.isArray())
        return false;
    for (const QJsonValue &v : valor.toArray()) {
        if (!v.isObject())
            return false;
        Linha l;
        const QList<QString *> valores = campos(l);
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            // A missing key gives an undefined value and is refused, while an empty text passes.
            const QJsonValue campo = v.toObject().value(nomes[i]);
            if (!campo.isString())
                return false;
            *valores[i] = campo.toString();
        }
        linhas.append(l);
    }
    return true;
}

bool inteiro(const QJsonObject &o, const QString &nome, int &destino)
{
    const QJsonValue v = o.value(nome);
    // The fallback 0.5 is not whole, and the range is tested before the cast because converting an
    // out-of-range double to int is undefined: 2021 passes, 2021.5 and 2147483648 are refused.
    const double d = v.toDouble(0.5);
    if (!v.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    destino = int(d);
    return true;
}

} // namespace

QString EnvioPendente::caminhoDe(const QString &temporario)
{
    return temporario + QLatin1String(SufixoRegistroEspera);
}

QByteArray EnvioPendente::texto() const
{
    QJsonObject o;
    o.insert(u"versao"_s, Versao);
    o.insert(u"entidade"_s, entidade);
    o.insert(u"exercicio"_s, exercicio);
    o.insert(u"marcas"_s, paraJson(marcas, CamposMarca));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

RegistroLido LeRegistroEnvio(const QByteArray &texto)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    // Only a parse error sets `ilegivel`: an empty or cut text does, while a whole JSON text such
    // as [] is refused without it.
    if (!doc.isObject())
        return {std::nullopt, u"não pôde ser lido"_s, erro.error != QJsonParseError::NoError};
    const QJsonObject o = doc.object();
    EnvioPendente e;
    int versao = 0;
    if (!inteiro(o, u"versao"_s, versao) || (versao != Versao && versao != VersaoAnterior))
        return {std::nullopt, u"é de outra versão do programa"_s};
    // Checked after the version, so a record of an unknown version is reported as that and not as
    // one with bad values. A record without marks is refused too.
    if (!inteiro(o, u"entidade"_s, e.entidade) || !inteiro(o, u"exercicio"_s, e.exercicio)
        || !deJson(o.value(u"marcas"_s), CamposMarca, e.marcas) || e.marcas.isEmpty())
        return {std::nullopt, u"tem valores que não são do tipo de um registro"_s};
    return {e, {}};
}

ArquivoEnvio::ArquivoEnvio(const QString &destino, const QByteArray &bytes, const EnvioPendente &envio)
    : m_espera(destino, bytes, envio.texto())
{
}

QString FalhaCopias::motivo() const
{
    if (erro) {
        const TraducaoErroBanco t = TraduzErroBanco(*erro);
        if (t.categoria != CategoriaErroBanco::Outro)
            return t.mensagem;
    }
    return outro;
}

QString FalhaCopias::registro() const
{
    return erro ? TextoErroUsuario(*erro) : outro;
}

FalhaCopias AplicaCopiasArquivo(const QByteArray &bytes, const QDate &data, const QTime &hora)
{
    ClientDataSet &copias = DM->CdsArqTreska;
    FalhaCopias r;
    // The handler that points into this call is put back on every way out, a lost connection's too.
    struct Restaura
    {
        ClientDataSet &copias;
        std::function<void(const db::UpdateRow &, const db::Error &)> anterior;
        ~Restaura() { copias.onUpdateError = std::move(anterior); }
    } restaura{copias, std::exchange(copias.onUpdateError, [&r](const db::UpdateRow &, const db::Error &e) {
                   // The first refused row is the one kept; a database exception caught below
                   // replaces it.
                   if (!r.erro)
                       r.erro = e;
               })};
    try {
        r.falhou = DM->GravaArqTreska(bytes, data, hora) > 0;
    } catch (const db::Error &e) {
        r.erro = e;
        r.falhou = true;
    } catch (const std::exception &e) {
        r.outro = QString::fromUtf8(e.what());
        r.falhou = true;
    }
    if (r.falhou && r.erro)
        RegistraErroBanco(*r.erro);
    return r;
}

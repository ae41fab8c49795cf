#include "procurement/generator/enviopendente.h"

#include "io/gravaarquivo.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <cmath>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Versao = 2;

const QStringList CamposMarca{u"TABELA"_s, u"CHAVE"_s, u"CHAVEVALOR"_s, u"CHAVE2"_s, u"CHAVEVALOR2"_s, u"CHAVE3"_s,
    u"CHAVEVALOR3"_s, u"CAMPO"_s, u"CAMPOVALOR"_s};
const QStringList CamposCopia{u"TABELA"_s, u"CHAVE"_s, u"CHAVE2"_s, u"CHAVE3"_s};

QList<QString *> campos(LinhaEnvio &l)
{
    return {&l.TABELA, &l.CHAVE, &l.CHAVEVALOR, &l.CHAVE2, &l.CHAVEVALOR2, &l.CHAVE3, &l.CHAVEVALOR3, &l.CAMPO,
        &l.CAMPOVALOR};
}

QList<QString *> campos(CopiaEnvio &c)
{
    return {&c.tabela, &c.chave, &c.chave2, &c.chave3};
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
    const double d = v.toDouble(0.5);
    if (!v.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    destino = int(d);
    return true;
}

QString tipoDe(mode_t modo)
{
    if (S_ISLNK(modo))
        return u"é um link simbólico"_s;
    if (S_ISDIR(modo))
        return u"é uma pasta"_s;
    if (S_ISFIFO(modo))
        return u"é um pipe nomeado (FIFO)"_s;
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return u"é um dispositivo"_s;
    return u"não é um arquivo comum"_s;
}


QSet<QString> &emCursoNesteProcesso()
{
    static QSet<QString> temporarios;
    return temporarios;
}

} // namespace

QString EnvioPendente::caminhoDe(const QString &temporario)
{
    return temporario + QLatin1String(SufixoRegistroEspera);
}

QByteArray EnvioPendente::texto(const QByteArray &bytes) const
{
    QJsonObject o;
    o.insert(u"versao"_s, Versao);
    o.insert(u"lote"_s, lote);
    o.insert(u"entidade"_s, entidade);
    o.insert(u"exercicio"_s, exercicio);
    o.insert(u"sha256"_s, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    o.insert(u"data"_s, data.toString(Qt::ISODate));
    o.insert(u"hora"_s, hora.toString(Qt::ISODateWithMs));
    o.insert(u"marcas"_s, paraJson(marcas, CamposMarca));
    o.insert(u"copias"_s, paraJson(copias, CamposCopia));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

RegistroLido LeRegistroEnvio(const QByteArray &texto)
{
    const QJsonDocument doc = QJsonDocument::fromJson(texto);
    if (!doc.isObject())
        return {std::nullopt, u"não pôde ser lido"_s};
    const QJsonObject o = doc.object();
    EnvioPendente e;
    int versao = 0;
    if (!inteiro(o, u"versao"_s, versao) || versao != Versao)
        return {std::nullopt, u"é de outra versão do programa"_s};
    e.data = QDate::fromString(o.value(u"data"_s).toString(), Qt::ISODate);
    e.hora = QTime::fromString(o.value(u"hora"_s).toString(), Qt::ISODateWithMs);
    if (!inteiro(o, u"lote"_s, e.lote) || !inteiro(o, u"entidade"_s, e.entidade)
        || !inteiro(o, u"exercicio"_s, e.exercicio) || !o.value(u"sha256"_s).isString() || !e.data.isValid()
        || !e.hora.isValid() || !deJson(o.value(u"marcas"_s), CamposMarca, e.marcas)
        || !deJson(o.value(u"copias"_s), CamposCopia, e.copias) || e.marcas.isEmpty())
        return {std::nullopt, u"tem valores que não são do tipo de um registro"_s};
    return {e, {}};
}

ArquivoEnvio::ArquivoEnvio(const QString &destino, const QByteArray &bytes, const EnvioPendente &envio)
    : m_espera(destino, bytes, envio.texto(bytes))
{
    if (!m_espera.temporario().isEmpty())
        emCursoNesteProcesso().insert(m_espera.temporario());
}

ArquivoEnvio::~ArquivoEnvio()
{
    emCursoNesteProcesso().remove(m_espera.temporario());
}

bool ArquivoEnvio::emCurso(const QString &temporario)
{
    return emCursoNesteProcesso().contains(temporario);
}

ArquivoLido LeSemSeguirLink(const QString &caminho, qint64 maximo)
{
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat antes {};
    if (::lstat(nome.constData(), &antes) != 0)
        return errno == ENOENT ? ArquivoLido{} : ArquivoLido{ArquivoLido::Outro, {}, 0, 0, u"não pôde ser lido"_s};
    if (!S_ISREG(antes.st_mode))
        return {ArquivoLido::Outro, {}, 0, 0, tipoDe(antes.st_mode)};
    const int fd = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ArquivoLido{} : ArquivoLido{ArquivoLido::Outro, {}, 0, 0, errno == ELOOP ? tipoDe(S_IFLNK) : u"não pôde ser lido"_s};
    struct stat s {};
    ArquivoLido r{ArquivoLido::Comum, {}, 0, 0, {}};
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_dev != antes.st_dev || s.st_ino != antes.st_ino) {
        r = {ArquivoLido::Outro, {}, 0, 0, u"foi trocado enquanto era lido"_s};
    } else if (maximo >= 0 && s.st_size > maximo) {
        r = {ArquivoLido::Outro, {}, 0, 0, u"é grande demais para ser um arquivo do programa (%1 bytes)"_s.arg(qint64(s.st_size))};
    } else {
        r.dev = s.st_dev;
        r.ino = s.st_ino;
        char bloco[65536];
        for (;;) {
            const ssize_t n = ::read(fd, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                r = {ArquivoLido::Outro, {}, 0, 0, u"não pôde ser lido"_s};
                break;
            }
            if (n == 0)
                break;
            r.bytes.append(bloco, n);
            if (maximo >= 0 && r.bytes.size() > maximo) {
                r = {ArquivoLido::Outro, {}, 0, 0, u"é grande demais para ser um arquivo do programa"_s};
                break;
            }
        }
    }
    ::close(fd);
    return r;
}

bool AindaNomeia(const QString &caminho, const ArquivoLido &lido)
{
    struct stat s {};
    return ::lstat(QFile::encodeName(caminho).constData(), &s) == 0 && S_ISREG(s.st_mode) && s.st_dev == lido.dev
        && s.st_ino == lido.ino;
}

void RemoveSeAindaNomeia(const QString &caminho, const ArquivoLido &lido)
{
    if (AindaNomeia(caminho, lido))
        ::unlink(QFile::encodeName(caminho).constData());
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

#include "procurement/generator/enviopendente.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"
#include "io/gravaarquivo.h"
#include "shell/clientdataset.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcEnvio, "treska.envio")

constexpr int Versao = 2;
// Far above the record of a real file (50 records of a kind and their marks), and read in an instant.
constexpr qint64 TamanhoMaximo = 4 * 1024 * 1024;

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

// The SHA-256 of a file in hex, read in pieces; empty when it cannot be read.
QByteArray sha256De(const QString &arquivo)
{
    QFile f(arquivo);
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !h.addData(&f))
        return {};
    return h.result().toHex();
}

// A plain file, not a link nor anything else that only bears the name.
bool arquivoComum(const QString &caminho, qint64 *tamanho = nullptr)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(caminho).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return false;
    if (tamanho)
        *tamanho = qint64(s.st_size);
    return true;
}

bool existe(const QString &caminho)
{
    struct stat s {};
    return ::lstat(QFile::encodeName(caminho).constData(), &s) == 0;
}

QString curto(const QString &texto)
{
    return texto.size() > 40 ? texto.left(40) + u"…"_s : texto;
}

bool numeroInteiro(const QString &valor)
{
    static const QRegularExpression numero(u"^-?[0-9]{1,10}$"_s);
    bool ok = false;
    valor.toInt(&ok);
    return ok && numero.match(valor).hasMatch();
}

// The record read and checked against its file and itself; no database yet.
struct Leitura
{
    std::optional<EnvioPendente> envio;
    QString recusa; // why it is refused, to follow "o seu registro …"
};

QString chaveRegistro(const QString &tabela, const QString &v1, const QString &v2)
{
    return tabela + u'\n' + v1 + u'\n' + v2;
}

// Why a mark is not one that a generator writes, with the value its column takes; empty when it is.
QString recusaMarca(const LinhaEnvio &l, const EnvioPendente &e)
{
    const QStringList chaves = ChavesEnvio(l.TABELA);
    const TipoMarcaEnvio tipo = TipoMarca(l.TABELA, l.CAMPO);
    const QString coluna = curto(l.TABELA + u'.' + l.CAMPO);
    if (chaves.isEmpty() || tipo == TipoMarcaEnvio::Nenhuma || l.TABELA != l.TABELA.trimmed().toUpper()
        || l.CAMPO != l.CAMPO.trimmed().toUpper())
        return u"nomeia uma coluna que não é marca de envio ("_s + coluna + u')';
    const QStringList nomes{l.CHAVE, l.CHAVE2, l.CHAVE3};
    const QStringList valores{l.CHAVEVALOR, l.CHAVEVALOR2, l.CHAVEVALOR3};
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const bool chave = i < chaves.size();
        if (nomes[i] != (chave ? chaves[i] : QString()) || (!chave && !valores[i].isEmpty()))
            return u"nomeia as chaves de "_s + curto(l.TABELA) + u" de um modo que não é o das marcas"_s;
        if (chave && !numeroInteiro(valores[i]))
            return u"tem uma chave que não é um número ("_s + curto(l.TABELA + u'.' + nomes[i] + u" = "_s + valores[i])
                + u')';
    }
    bool cabe = true;
    switch (tipo) {
    case TipoMarcaEnvio::Indicador:
        cabe = l.CAMPOVALOR == u"S"_s;
        break;
    case TipoMarcaEnvio::Data:
        cabe = l.CAMPOVALOR == e.data.toString(u"dd.MM.yyyy"_s);
        break;
    case TipoMarcaEnvio::Lote:
        cabe = l.CAMPOVALOR == QString::number(e.lote);
        break;
    case TipoMarcaEnvio::TipoEnvio:
        cabe = l.CAMPOVALOR == u"A"_s || l.CAMPOVALOR == u"C"_s || l.CAMPOVALOR == u"E"_s;
        break;
    case TipoMarcaEnvio::CodigoTce:
        cabe = l.CAMPOVALOR.size() <= 20;
        break;
    case TipoMarcaEnvio::Nenhuma:
        break;
    }
    if (!cabe)
        return u"tem um valor que não é o da coluna "_s + coluna + u" ("_s + curto(l.CAMPOVALOR) + u')';
    return {};
}

// The marked table whose record a stored copy stands for; empty for a copy of no marked record. The
// amendment's copy is keyed by its contract, date and term, which the database ties to its CODIGO.
QString tabelaDaCopia(const QString &tabela)
{
    static const QHash<QString, QString> tabelas{{u"CADLICITACAO"_s, u"CADLICITACAO"_s},
        {u"AJUSTE_TRESKA"_s, u"AJUSTE_TRESKA"_s}, {u"AJUSTE_TRESKA(OBRA)"_s, u"AJUSTE_TRESKA"_s},
        {u"DESPES"_s, u"DESPES"_s}, {u"AJUSTE_TRESKA_EXECUCAO"_s, u"AJUSTE_TRESKA_EXECUCAO"_s},
        {u"VIEWLIQ"_s, u"VIEWLIQ"_s}, {u"DESSUB"_s, u"DESSUB"_s}, {u"CONTRATOSADITAMENTO"_s, u"CONTRATOSADITAMENTO"_s}};
    return tabelas.value(tabela);
}

QString chaveDaCopia(const CopiaEnvio &c)
{
    const QString tabela = tabelaDaCopia(c.tabela);
    return ChavesEnvio(tabela).size() > 1 ? chaveRegistro(tabela, c.chave, c.chave2)
                                          : chaveRegistro(tabela, c.chave, QString());
}

QString chaveDaMarca(const LinhaEnvio &l)
{
    return chaveRegistro(l.TABELA, l.CHAVEVALOR, l.CHAVEVALOR2);
}

QString recusaCopias(const EnvioPendente &e)
{
    QSet<QString> registros;
    for (const LinhaEnvio &l : e.marcas)
        registros.insert(chaveDaMarca(l));
    const bool aditamento = std::any_of(
        e.marcas.cbegin(), e.marcas.cend(), [](const LinhaEnvio &l) { return l.TABELA == u"CONTRATOSADITAMENTO"_s; });
    for (const CopiaEnvio &c : e.copias) {
        const QString tabela = tabelaDaCopia(c.tabela);
        const bool cabe = c.tabela.size() <= 30 && c.chave.size() <= 20 && c.chave2.size() <= 20 && c.chave3.size() <= 20;
        const bool deMarca = tabela == u"CONTRATOSADITAMENTO"_s
            ? aditamento
            : !tabela.isEmpty() && c.chave3.isEmpty() && (ChavesEnvio(tabela).size() > 1 || c.chave2.isEmpty())
                && registros.contains(chaveDaCopia(c));
        if (!cabe || !deMarca)
            return u"pede uma cópia que não é de um registro marcado ("_s + curto(c.tabela + u' ' + c.chave) + u')';
    }
    return {};
}

// Everything a record says checked against itself and its file: its size, its form and types, its
// version, its marks, its lot against the file's name, its copies and its hash against the file.
Leitura le(const QString &temporario, int loteDoNome)
{
    const QString registro = EnvioPendente::caminhoDe(temporario);
    qint64 tamanho = 0;
    if (!arquivoComum(registro, &tamanho))
        return {std::nullopt, u"não é um arquivo comum"_s};
    if (tamanho > TamanhoMaximo)
        return {std::nullopt, u"é grande demais para ser o registro de um arquivo (%1 bytes)"_s.arg(tamanho)};
    QFile f(registro);
    if (!f.open(QIODevice::ReadOnly))
        return {std::nullopt, u"não pôde ser lido"_s};
    const QJsonDocument doc = QJsonDocument::fromJson(f.read(TamanhoMaximo));
    if (!doc.isObject())
        return {std::nullopt, u"não pôde ser lido"_s};
    const QJsonObject o = doc.object();
    EnvioPendente e;
    int versao = 0;
    if (!inteiro(o, u"versao"_s, versao) || versao != Versao)
        return {std::nullopt, u"é de outra versão do programa"_s};
    e.data = QDate::fromString(o.value(u"data"_s).toString(), Qt::ISODate);
    e.hora = QTime::fromString(o.value(u"hora"_s).toString(), Qt::ISODateWithMs);
    const QString sha256 = o.value(u"sha256"_s).toString();
    if (!inteiro(o, u"lote"_s, e.lote) || !inteiro(o, u"entidade"_s, e.entidade)
        || !inteiro(o, u"exercicio"_s, e.exercicio) || !o.value(u"sha256"_s).isString() || !e.data.isValid()
        || !e.hora.isValid() || !deJson(o.value(u"marcas"_s), CamposMarca, e.marcas)
        || !deJson(o.value(u"copias"_s), CamposCopia, e.copias) || e.marcas.isEmpty())
        return {std::nullopt, u"tem valores que não são do tipo de um registro"_s};
    if (e.lote != loteDoNome)
        return {std::nullopt, u"é do lote %1, e o arquivo é do lote %2"_s.arg(e.lote).arg(loteDoNome)};
    bool comLote = false;
    for (const LinhaEnvio &l : std::as_const(e.marcas)) {
        if (const QString recusa = recusaMarca(l, e); !recusa.isEmpty())
            return {std::nullopt, recusa};
        comLote = comLote || TipoMarca(l.TABELA, l.CAMPO) == TipoMarcaEnvio::Lote;
    }
    if (!comLote)
        return {std::nullopt, u"não marca o lote de nenhum registro"_s};
    if (const QString recusa = recusaCopias(e); !recusa.isEmpty())
        return {std::nullopt, recusa};
    if (sha256.toLatin1() != sha256De(temporario))
        return {std::nullopt, u"não corresponde ao conteúdo do arquivo"_s};
    return {e, {}};
}

// One marked record of the file: its table, its keys and its marks, and whether the database holds
// every one of them.
struct Registro
{
    QString tabela;
    QStringList chaves;
    QStringList valores;
    QList<LinhaEnvio> marcas;
    bool comLote = false;
    bool confirmado = false;
};

QList<Registro> registros(const EnvioPendente &e)
{
    QList<Registro> r;
    QHash<QString, qsizetype> indice;
    for (const LinhaEnvio &l : e.marcas) {
        const QString chave = chaveDaMarca(l);
        auto it = indice.constFind(chave);
        if (it == indice.constEnd()) {
            const QStringList chaves = ChavesEnvio(l.TABELA);
            it = indice.insert(chave, r.size());
            r.append({l.TABELA, chaves, QStringList{l.CHAVEVALOR, l.CHAVEVALOR2}.mid(0, chaves.size()), {}});
        }
        Registro &registro = r[*it];
        registro.marcas.append(l);
        registro.comLote = registro.comLote || TipoMarca(l.TABELA, l.CAMPO) == TipoMarcaEnvio::Lote;
    }
    return r;
}

bool marcaVale(const LinhaEnvio &l, const db::Field &f, const EnvioPendente &e)
{
    switch (TipoMarca(l.TABELA, l.CAMPO)) {
    case TipoMarcaEnvio::Data:
        return !f.isNull() && f.asDate() == e.data;
    case TipoMarcaEnvio::Lote:
        return !f.isNull() && f.asInt() == e.lote;
    case TipoMarcaEnvio::Nenhuma:
        return false;
    default:
        return !f.isNull() && f.asString().trimmed() == l.CAMPOVALOR.trimmed();
    }
}

// Whether one row of the record's table holds every mark. The names are the catalogue's, as the
// reading checked; the keys and values are bound.
bool confirma(const Registro &r, const EnvioPendente &e)
{
    QStringList colunas;
    for (const LinhaEnvio &l : r.marcas)
        colunas << l.CAMPO;
    QString sql = u"SELECT "_s + colunas.join(u", "_s) + u" FROM "_s + r.tabela;
    for (qsizetype i = 0; i < r.chaves.size(); ++i)
        sql += (i == 0 ? u" WHERE "_s : u" AND "_s) + r.chaves[i] + u" = :CHAVE"_s + QString::number(i + 1);
    db::Query q(DM->Conexao, sql);
    for (qsizetype i = 0; i < r.chaves.size(); ++i)
        q.bind(u"CHAVE"_s + QString::number(i + 1), r.valores[i].toInt());
    for (q.open(); !q.eof(); q.next()) {
        bool todas = true;
        for (qsizetype i = 0; i < r.marcas.size() && todas; ++i)
            todas = marcaVale(r.marcas[i], q.field(int(i)), e);
        if (todas)
            return true;
    }
    return false;
}

// Whether a run of another station holds the record's rows in a transaction it has not ended: its
// file waits under the temporary name from before its commit until the rename, and is not this
// start's to remove. Rows that cannot be locked (a view) tell nothing.
bool emCursoEmOutraEstacao(const QList<Registro> &rs)
{
    db::Connection &conexao = DM->Conexao;
    const int espera = conexao.lockTimeout();
    conexao.setLockTimeout(db::Connection::NoWait);
    std::optional<db::Transaction> transacao;
    try {
        transacao.emplace(conexao);
    } catch (...) {
        conexao.setLockTimeout(espera);
        throw;
    }
    conexao.setLockTimeout(espera);
    for (const Registro &r : rs) {
        if (!r.comLote)
            continue;
        QString sql = u"SELECT "_s + r.chaves.first() + u" FROM "_s + r.tabela;
        for (qsizetype i = 0; i < r.chaves.size(); ++i)
            sql += (i == 0 ? u" WHERE "_s : u" AND "_s) + r.chaves[i] + u" = :CHAVE"_s + QString::number(i + 1);
        db::Query q(conexao, sql + u" WITH LOCK"_s);
        for (qsizetype i = 0; i < r.chaves.size(); ++i)
            q.bind(u"CHAVE"_s + QString::number(i + 1), r.valores[i].toInt());
        try {
            for (q.open(); !q.eof(); q.next()) { }
        } catch (const db::Error &e) {
            if (e.isDeadlock())
                return true;
            if (e.isConnectionLost())
                throw;
        }
    }
    return false;
}

// The amendment a stored copy names by contract, date and term, among the record's amendments.
const Registro *aditamentoDaCopia(const CopiaEnvio &c, const QList<Registro> &rs)
{
    for (const Registro &r : rs) {
        if (r.tabela != u"CONTRATOSADITAMENTO"_s)
            continue;
        db::Query q(DM->Conexao, u"SELECT CONTRATO, TERMO, DTLAN FROM CONTRATOSADITAMENTO WHERE CODIGO = :CODIGO"_s);
        q.bind(u"CODIGO"_s, r.valores.value(0).toInt());
        q.open();
        if (!q.eof() && q.field(0).asString().trimmed() == c.chave.trimmed()
            && q.field(1).asString().trimmed() == c.chave3.trimmed()
            && (q.field(2).isNull() ? QString() : q.field(2).asDate().toString(u"dd.MM.yyyy"_s)) == c.chave2)
            return &r;
    }
    return nullptr;
}

// The copies of the confirmed records that the database does not hold yet with these bytes; nothing
// when a copy names an amendment that none of the record's is.
std::optional<QList<CopiaEnvio>> copiasAusentes(
    const EnvioPendente &e, const QList<Registro> &rs, const QByteArray &bytes)
{
    QHash<QString, bool> confirmados;
    for (const Registro &r : rs)
        confirmados.insert(chaveRegistro(r.tabela, r.valores.value(0), r.valores.value(1)), r.confirmado);
    QList<CopiaEnvio> r;
    for (const CopiaEnvio &c : e.copias) {
        if (tabelaDaCopia(c.tabela) == u"CONTRATOSADITAMENTO"_s) {
            const Registro *aditamento = aditamentoDaCopia(c, rs);
            if (!aditamento)
                return std::nullopt;
            if (!aditamento->confirmado)
                continue;
        } else if (!confirmados.value(chaveDaCopia(c))) {
            continue;
        }
        db::Query q(DM->Conexao, u"SELECT CHAVE2, CHAVE3, ARQUIVO FROM TRESKA4_ARQUIVOS WHERE TABELA = :TABELA "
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

// The copies a killed run owed, stored now with the bytes of its file, by the user who stores them.
FalhaCopias guardaCopias(const QList<CopiaEnvio> &ausentes, const QString &arquivo, const EnvioPendente &envio)
{
    // The copies go on every way out, a lost connection's included: the files generated after the
    // reattach must not store them as their own.
    struct Fecha
    {
        ClientDataSet &copias;
        ~Fecha() { copias.close(); }
    } fecha{DM->CdsArqTreska};
    DM->AbreArqTreska();
    for (const CopiaEnvio &c : ausentes)
        DM->AdicionaArqTreska(c.tabela, c.chave, c.chave2, c.chave3);
    FalhaCopias r;
    {
        db::Transaction transacao(DM->Conexao);
        r = AplicaCopiasArquivo(arquivo, envio.data, envio.hora);
        try {
            if (r.falhou)
                transacao.rollback();
            else
                transacao.commit();
        } catch (const db::Error &e) {
            RegistraErroBanco(e);
            r.falhou = true;
            r.erro = e;
        }
    }
    return r;
}

// Whether a file the program no longer describes (left before it kept a record beside its temporary
// files) was committed: its copies, committed with the marks, hold its bytes.
bool copiaGuardada(const QByteArray &bytes)
{
    db::Query q(DM->Conexao, u"SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE OCTET_LENGTH(ARQUIVO) = :TAMANHO"_s);
    q.bind(u"TAMANHO"_s, qint64(bytes.size()));
    for (q.open(); !q.eof(); q.next())
        if (q.field(0).asBytes() == bytes)
            return true;
    return false;
}

// Moves the file to `destino` unless something is there: a rename that never replaces, or a link and
// an unlink where the file system has no such rename. 0, or the system's error number (EEXIST).
int colocaSemSubstituir(const QString &temporario, const QString &destino)
{
    const QByteArray de = QFile::encodeName(temporario);
    const QByteArray para = QFile::encodeName(destino);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(de.constData(), para.constData()) == 0) {
        ::unlink(de.constData());
        return 0;
    }
    if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP))
        return errno;
    // A file system without links either: the name is checked just before the rename.
    if (existe(destino))
        return EEXIST;
    return std::rename(de.constData(), para.constData()) == 0 ? 0 : errno;
}

QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the start did with one file: the paragraph the user reads, and whether it asks for care.
struct DesfechoRecuperacao
{
    QString texto; // empty: nothing to tell, the file is another station's to finish
    bool aviso = true;
};

QString nativo(const QString &caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// A record refused, as one that does not read: nothing is removed on its word.
DesfechoRecuperacao mantido(const QString &temporario, const QString &destino, const QString &motivo,
    const QString &fazer = u"informe o suporte"_s)
{
    return {u"A geração anterior do arquivo "_s + nativo(destino) + u" foi interrompida e o seu registro "_s
        + nativo(EnvioPendente::caminhoDe(temporario)) + u' ' + motivo
        + u". O arquivo e o registro foram mantidos como estão; "_s + fazer + u'.'};
}

DesfechoRecuperacao semBase(const QString &temporario, const QString &destino, const QString &motivo)
{
    return {u"A geração anterior do arquivo "_s + nativo(destino)
        + u" foi interrompida, e a base de dados não pôde dizer se os seus registros foram marcados como enviados ("_s
        + motivo + u"). O arquivo e o seu registro "_s + nativo(EnvioPendente::caminhoDe(temporario))
        + u" foram mantidos; a próxima geração tentará de novo."_s};
}

DesfechoRecuperacao removido(const QString &temporario, const QString &destino)
{
    QFile::remove(temporario);
    QFile::remove(EnvioPendente::caminhoDe(temporario));
    return {u"A geração anterior do arquivo "_s + nativo(destino)
        + u" foi interrompida antes de terminar e o arquivo não foi gravado. Gere-o novamente."_s};
}

// The marks stand: the file goes in place, unless the folder holds another file of its name.
DesfechoRecuperacao colocado(const QString &temporario, const QString &destino, const QString &copias, bool aviso)
{
    const QString inicio = u"A geração anterior foi interrompida antes de colocar o arquivo "_s + nativo(destino)
        + u" na pasta. Seus registros já estavam marcados como enviados"_s;
    const int erro = colocaSemSubstituir(temporario, destino);
    if (erro == EEXIST && arquivoComum(destino) && conteudo(destino) == conteudo(temporario)) {
        QFile::remove(temporario);
        QFile::remove(EnvioPendente::caminhoDe(temporario));
        return {inicio + u", e o arquivo já estava na pasta."_s + copias, aviso};
    }
    if (erro == EEXIST)
        return {inicio + u", mas a pasta já tem outro arquivo com esse nome, que não foi substituído. O arquivo da "
                         u"geração interrompida foi mantido em "_s
            + nativo(temporario) + u" com o seu registro; informe o suporte."_s + copias};
    if (erro != 0)
        // The file stays under its temporary name with its record: the next run tries again.
        return {inicio + u", mas o arquivo não pôde ser colocado na pasta agora ("_s + MotivoFalhaGravacao(erro)
            + u"). A próxima geração tentará de novo."_s + copias};
    QFile::remove(EnvioPendente::caminhoDe(temporario));
    return {inicio + u": o arquivo foi colocado na pasta agora."_s + copias, aviso};
}

QString exercicioAberto()
{
    if (!DM->QrCliente.isOpen())
        DM->QrCliente.open();
    return DM->QrCliente.field(u"MEXER"_s).asString().trimmed();
}

// A file with its record: judged by the database on the record's own marks. A record is committed when
// the lot holds on every mark of one of its records; records whose marks carry no lot (the
// liquidations of an execution file) never decide alone, since their flag and date could be another
// file's. A record unlocked since then does not undo the others'.
DesfechoRecuperacao comRegistro(const QString &temporario, const QString &destino, const EnvioPendente &e)
{
    if (QString::number(e.exercicio) != exercicioAberto())
        return mantido(temporario, destino, u"é do exercício %1"_s.arg(e.exercicio),
            u"eles serão tratados no início de uma geração desse exercício"_s);
    QList<Registro> rs = registros(e);
    bool confirmado = false;
    for (Registro &r : rs) {
        r.confirmado = confirma(r, e);
        confirmado = confirmado || (r.comLote && r.confirmado);
    }
    if (!confirmado)
        return emCursoEmOutraEstacao(rs) ? DesfechoRecuperacao{} : removido(temporario, destino);
    const QByteArray bytes = conteudo(temporario);
    const std::optional<QList<CopiaEnvio>> ausentes = copiasAusentes(e, rs, bytes);
    if (!ausentes)
        return mantido(temporario, destino, u"pede a cópia de um aditamento que não é de um registro marcado"_s);
    QString copias;
    bool aviso = false;
    if (!ausentes->isEmpty()) {
        const FalhaCopias falha = guardaCopias(*ausentes, temporario, e);
        if (falha.falhou) {
            const QString motivo = falha.motivo();
            copias = u" As cópias do arquivo, porém, não puderam ser guardadas na base de dados."_s
                + (motivo.isEmpty() ? QString() : u'\r' + motivo);
            aviso = true;
        } else {
            copias = u" As cópias do arquivo, que não tinham sido guardadas, foram guardadas na base de dados agora."_s;
        }
    }
    return colocado(temporario, destino, copias, aviso);
}

DesfechoRecuperacao recupera(const QString &temporario, const QString &destino, int lote)
{
    if (!existe(EnvioPendente::caminhoDe(temporario))) {
        const QByteArray bytes = conteudo(temporario);
        return copiaGuardada(bytes) ? colocado(temporario, destino, {}, false) : removido(temporario, destino);
    }
    const Leitura leitura = le(temporario, lote);
    if (!leitura.envio)
        return mantido(temporario, destino, leitura.recusa);
    return comRegistro(temporario, destino, *leitura.envio);
}

// Any failure keeps the file and its record: a database error is logged, and a lost connection
// attached again, so that the generation goes on.
DesfechoRecuperacao recuperaMantendo(const QString &temporario, const QString &destino, int lote) noexcept
{
    try {
        try {
            return recupera(temporario, destino, lote);
        } catch (const db::ConnectionLost &perda) {
            const db::Error &e = perda.error();
            RegistraErroBanco(e);
            RecuperaDoErroBanco(e);
            return semBase(temporario, destino, TraduzErroBanco(e).mensagem);
        } catch (const db::Error &e) {
            RegistraErroBanco(e);
            RecuperaDoErroBanco(e);
            const TraducaoErroBanco t = TraduzErroBanco(e);
            return semBase(temporario, destino, t.categoria == CategoriaErroBanco::Outro ? TextoErroUsuario(e) : t.mensagem);
        } catch (const std::exception &e) {
            return semBase(temporario, destino, TextoErroUsuario(e));
        }
    } catch (...) {
        qCWarning(lcEnvio) << "recuperação interrompida de" << temporario << "por uma exceção desconhecida";
        return {u"A geração anterior do arquivo "_s + nativo(destino) + u" foi interrompida; o arquivo e o seu registro foram mantidos."_s};
    }
}

const QRegularExpression &NomeTemporario()
{
    // The writer's temporary name: ".NAME.XXXXXX" beside the file; its record adds ".envio".
    static const QRegularExpression nome(u"^\\.(TRESKA4_[A-Za-z0-9_]+_LT([0-9]{1,9})\\.XML)\\.[A-Za-z0-9]{6}(\\.envio)?$"_s);
    return nome;
}

} // namespace

QString EnvioPendente::caminhoDe(const QString &temporario)
{
    return temporario + u".envio"_s;
}

void EnvioPendente::grava(const QString &temporario) const
{
    errno = 0;
    const QByteArray sha256 = sha256De(temporario);
    if (sha256.isEmpty())
        throw FileCreateError(caminhoDe(temporario), errno != 0 ? errno : EIO);
    QJsonObject o;
    o.insert(u"versao"_s, Versao);
    o.insert(u"lote"_s, lote);
    o.insert(u"entidade"_s, entidade);
    o.insert(u"exercicio"_s, exercicio);
    o.insert(u"sha256"_s, QString::fromLatin1(sha256));
    o.insert(u"data"_s, data.toString(Qt::ISODate));
    o.insert(u"hora"_s, hora.toString(Qt::ISODateWithMs));
    o.insert(u"marcas"_s, paraJson(marcas, CamposMarca));
    o.insert(u"copias"_s, paraJson(copias, CamposCopia));
    GravaArquivo(caminhoDe(temporario), QJsonDocument(o).toJson(QJsonDocument::Compact));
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

FalhaCopias AplicaCopiasArquivo(const QString &arquivo, const QDate &data, const QTime &hora)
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
        r.falhou = DM->GravaArqTreska(arquivo, data, hora) > 0;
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

void RecuperaEnviosPendentes(const QString &pasta) noexcept
{
    try {
        const QDir dir(pasta);
        const QStringList nomes = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        QStringList textos;
        bool aviso = false;
        for (const QString &nome : nomes) {
            const QRegularExpressionMatch m = NomeTemporario().match(nome);
            const QString temporario = dir.filePath(nome);
            // A link or anything but a plain file is not the writer's, whatever its name.
            if (!m.hasMatch() || !m.captured(3).isEmpty() || !arquivoComum(temporario)
                || LoteArquivos::temporarioPendente(QFile::encodeName(temporario)))
                continue;
            const DesfechoRecuperacao d = recuperaMantendo(temporario, dir.filePath(m.captured(1)), m.captured(2).toInt());
            if (d.texto.isEmpty())
                continue;
            textos << d.texto;
            aviso = aviso || d.aviso;
        }
        // A record whose file is gone: the file was put in place or removed before the record went.
        for (const QString &nome : nomes) {
            const QRegularExpressionMatch m = NomeTemporario().match(nome);
            const QString registro = dir.filePath(nome);
            const QString arquivo = registro.chopped(m.captured(3).size());
            if (m.hasMatch() && !m.captured(3).isEmpty() && !existe(arquivo)
                && !LoteArquivos::temporarioPendente(QFile::encodeName(arquivo)))
                QFile::remove(registro);
        }
        if (!textos.isEmpty())
            DialogService::show({TituloAtencao(), textos.join(u"\r\r"_s), {},
                aviso ? Dlg::Warning : Dlg::Information, Dlg::Ok, 0});
    } catch (...) {
        // What could not be looked at stays as it is for the next start; the log says so.
        qCWarning(lcEnvio) << "arquivos pendentes da pasta" << pasta << "não examinados: exceção desconhecida";
    }
}

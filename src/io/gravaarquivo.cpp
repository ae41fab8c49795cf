#include "io/gravaarquivo.h"
#include "io/arquivolido.h"
#include "io/gravaarquivo_interno.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gravacao {

mode_t modoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

} // namespace gravacao

using namespace gravacao;

namespace {

[[noreturn]] void falha(const QString &arquivo, int erro, const QByteArray &temporario = {})
{
    if (!temporario.isEmpty())
        ::unlink(temporario.constData());
    throw FileCreateError(arquivo, erro);
}

// Every byte, or the error; the descriptor is closed on an error.
void escreve(int fd, const QByteArray &bytes, const QString &arquivo, const QByteArray &temporario)
{
    for (qsizetype feito = 0; feito < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + feito, size_t(bytes.size() - feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int erro = n < 0 ? errno : EIO;
            ::close(fd);
            falha(arquivo, erro, temporario);
        }
        feito += n;
    }
}

// The one registry of the temporary files this process's live writers hold, by the real path of
// their folder, so that a folder named through a link or with a relative path is the same folder.
QHash<QByteArray, int> &vivos()
{
    static QHash<QByteArray, int> temporarios;
    return temporarios;
}

QByteArray chaveViva(const QByteArray &temporario)
{
    const QString caminho = QFile::decodeName(temporario);
    const QFileInfo info(caminho);
    const QString pasta = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QFile::encodeName((pasta.isEmpty() ? info.absolutePath() : pasta) + QLatin1Char('/') + info.fileName());
}

void registraVivo(const QByteArray &temporario)
{
    if (!temporario.isEmpty())
        ++vivos()[chaveViva(temporario)];
}

void liberaVivo(const QByteArray &temporario)
{
    if (temporario.isEmpty())
        return;
    const auto it = vivos().find(chaveViva(temporario));
    if (it != vivos().end() && --*it <= 0)
        vivos().erase(it);
}

bool mesmoArquivo(int fd, const QByteArray &caminho)
{
    struct stat meu {};
    struct stat s {};
    return ::fstat(fd, &meu) == 0 && ::lstat(caminho.constData(), &s) == 0 && S_ISREG(s.st_mode)
        && s.st_dev == meu.st_dev && s.st_ino == meu.st_ino;
}

// A temporary file that waits beside its record for a later run.
bool esperaComRegistro(const QByteArray &temporario)
{
    struct stat s {};
    return ::lstat((temporario + SufixoRegistroEspera).constData(), &s) == 0;
}

// The temporary files of `alvo` that a write killed on the way left behind: ".NAME.XXXXXX" beside it,
// the six characters as mkstemp makes them. Only plain files of that shape go, and never one that a
// batch of this process still waits to move nor one that waits beside its record for a later run.
void removeSobras(const QByteArray &pasta, const QByteArray &nome)
{
    DIR *d = ::opendir(pasta.constData());
    if (!d)
        return;
    const QByteArray prefixo = '.' + nome + '.';
    const auto letraDeMkstemp = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    while (const dirent *e = ::readdir(d)) {
        const QByteArray n(e->d_name);
        if (n.size() != prefixo.size() + 6 || !n.startsWith(prefixo))
            continue;
        const QByteArray sufixo = n.mid(prefixo.size());
        if (!std::all_of(sufixo.begin(), sufixo.end(), letraDeMkstemp))
            continue;
        const QByteArray caminho = pasta + n;
        struct stat s {};
        if (::lstat(caminho.constData(), &s) != 0 || !S_ISREG(s.st_mode) || TemporarioEmCurso(caminho))
            continue;
        if (esperaComRegistro(caminho))
            continue;
        ::unlink(caminho.constData());
    }
    ::closedir(d);
}

// Every byte on the disk with its mode, or the system's error; the descriptor stays open, and the
// temporary file is removed on an error.
void escreveNoDisco(int fd, mode_t modo, const QByteArray &bytes, const QString &arquivo, const QByteArray &temporario)
{
    escreve(fd, bytes, arquivo, temporario);
    // Space the file system only promised is refused at fsync, not at write().
    if (::fsync(fd) != 0 || ::fchmod(fd, modo) != 0) {
        const int erro = errno;
        ::close(fd);
        falha(arquivo, erro, temporario);
    }
}

} // namespace

QByteArray gravacao::escreveTemporario(const QString &arquivo, const QString &alvo, mode_t modo, const QByteArray &bytes)
{
    const QFileInfo info(alvo);
    const QByteArray pasta = QFile::encodeName(info.absolutePath() + QLatin1Char('/'));
    removeSobras(pasta, QFile::encodeName(info.fileName()));
    QByteArray temporario = pasta + '.' + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temporario.data());
    if (fd < 0)
        falha(arquivo, errno);
    escreveNoDisco(fd, modo, bytes, arquivo, temporario);
    if (::close(fd) != 0)
        falha(arquivo, errno, temporario);
    return temporario;
}


QString MotivoFalhaGravacao(int erroSistema)
{
    if (ErroSemEspaco(erroSistema))
        return QStringLiteral("sem espaço em disco");
    switch (erroSistema) {
    case EFBIG:
        return QStringLiteral("sem espaço em disco");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("sem permissão de gravação");
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return QStringLiteral("arquivo em uso");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("pasta inexistente");
    case EISDIR:
        return QStringLiteral("o nome é de uma pasta");
    case ENAMETOOLONG:
        return QStringLiteral("nome de pasta ou arquivo longo demais");
    default:
        return QStringLiteral("erro de gravação no disco (código %1)").arg(erroSistema);
    }
}

namespace {

struct Preparado
{
    QByteArray destino;
    QByteArray temporario; // empty: written in place already
};

// Where a write of `arquivo` goes: a link is followed, so the file it names is replaced and the link
// stays; a folder is refused.
struct Alvo
{
    QString caminho;
    QByteArray destino;
    bool existia = false;
    mode_t modo = 0; // of the old file, or the new file's
    bool emLugar = false; // a device or a pipe: it cannot be replaced, only written to
};

Alvo resolve(const QString &arquivo)
{
    const QString canonico = QFileInfo(arquivo).canonicalFilePath();
    Alvo a;
    a.caminho = canonico.isEmpty() ? arquivo : canonico;
    a.destino = QFile::encodeName(a.caminho);
    struct stat antigo {};
    a.existia = ::stat(a.destino.constData(), &antigo) == 0;
    if (a.existia && S_ISDIR(antigo.st_mode))
        falha(arquivo, EISDIR);
    a.emLugar = a.existia && !S_ISREG(antigo.st_mode);
    a.modo = a.existia ? (antigo.st_mode & 07777) : modoNovo();
    return a;
}

void escreveEmLugar(const QString &arquivo, const Alvo &a, const QByteArray &bytes)
{
    const int fd = ::open(a.destino.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        falha(arquivo, errno);
    escreve(fd, bytes, arquivo, {});
    if (::close(fd) != 0)
        falha(arquivo, errno);
}

// Everything but the final rename.
Preparado prepara(const QString &arquivo, const QByteArray &bytes)
{
    // QSaveFile is not used: a small write that fails at its final flush still committed (Qt 6.4),
    // leaving an empty file in the place of the old one.
    const Alvo a = resolve(arquivo);
    if (a.emLugar) {
        escreveEmLugar(arquivo, a, bytes);
        return { a.destino, {} };
    }
    return { a.destino, escreveTemporario(arquivo, a.caminho, a.modo, bytes) };
}

void colocaNoLugar(const QString &arquivo, const Preparado &p)
{
    if (!p.temporario.isEmpty() && ::rename(p.temporario.constData(), p.destino.constData()) != 0)
        falha(arquivo, errno, p.temporario);
}

LoteArquivos *loteAtual = nullptr;

} // namespace

void GravaArquivo(const QString &arquivo, const QByteArray &bytes)
{
    colocaNoLugar(arquivo, prepara(arquivo, bytes));
}

int MoveSemSubstituir(const QByteArray &de, const QByteArray &para)
{
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!semRenameat2(errno, para))
        return errno;
    if (::link(de.constData(), para.constData()) == 0) {
        ::unlink(de.constData());
        return 0;
    }
    if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP))
        return errno;
    // A file system without links either: the name is checked just before the rename.
    struct stat s {};
    if (::lstat(para.constData(), &s) == 0)
        return EEXIST;
    return std::rename(de.constData(), para.constData()) == 0 ? 0 : errno;
}

void GravaNoNome(const QString &arquivo, const QByteArray &bytes, bool substitui)
{
    const QByteArray destino = QFile::encodeName(QFileInfo(arquivo).absoluteFilePath());
    struct stat antigo {};
    const mode_t modo = ::lstat(destino.constData(), &antigo) == 0 && S_ISREG(antigo.st_mode) ? (antigo.st_mode & 07777)
                                                                                            : modoNovo();
    const Preparado p{ destino, escreveTemporario(arquivo, QFile::decodeName(destino), modo, bytes) };
    if (substitui) {
        colocaNoLugar(arquivo, p);
        return;
    }
    if (const int erro = MoveSemSubstituir(p.temporario, p.destino); erro != 0)
        falha(arquivo, erro, p.temporario);
}

ArquivoEmEspera::ArquivoEmEspera(const QString &arquivo, const QByteArray &bytes, const QByteArray &registro)
    : m_nome(arquivo)
    , m_bytes(bytes)
{
    const Alvo a = resolve(arquivo);
    m_destino = a.destino;
    m_modo = a.modo;
    if (a.emLugar) {
        escreveEmLugar(arquivo, a, bytes);
        m_feito = true;
        return;
    }
    const QFileInfo info(a.caminho);
    const QByteArray pasta = QFile::encodeName(info.absolutePath() + QLatin1Char('/'));
    const QByteArray nome = QFile::encodeName(info.fileName());
    removeSobras(pasta, nome);
    const int sufixo = int(sizeof(SufixoRegistroEspera) - 1);
    // The record's name is made unique first; the file takes the name the record gives it, and a name
    // something else already holds is given up for another.
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        QByteArray caminhoRegistro = pasta + '.' + nome + ".XXXXXX" + SufixoRegistroEspera;
        const int fdRegistro = ::mkstemps(caminhoRegistro.data(), sufixo);
        if (fdRegistro < 0)
            falha(arquivo, errno);
        // Locked before its first byte: an empty or half-written record that no one holds is a killed
        // writer's. One that a start took first, or removed meanwhile, is given up for another name.
        if (const Travada t = trava(fdRegistro); t == Travada::EmUso || !mesmoArquivo(fdRegistro, caminhoRegistro)) {
            if (t == Travada::EmUso && mesmoArquivo(fdRegistro, caminhoRegistro))
                ::unlink(caminhoRegistro.constData());
            ::close(fdRegistro);
            continue;
        }
        escreve(fdRegistro, registro, arquivo, caminhoRegistro);
        if (::fsync(fdRegistro) != 0 || ::fchmod(fdRegistro, a.modo) != 0) {
            const int erro = errno;
            ::close(fdRegistro);
            falha(arquivo, erro, caminhoRegistro);
        }
        const QByteArray temporario = caminhoRegistro.chopped(sufixo);
        const int fd = ::open(temporario.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int erro = errno;
            ::unlink(caminhoRegistro.constData());
            ::close(fdRegistro);
            if (erro == EEXIST)
                continue;
            falha(arquivo, erro);
        }
        try {
            escreveNoDisco(fd, a.modo, bytes, arquivo, temporario);
        } catch (...) {
            ::unlink(caminhoRegistro.constData());
            ::close(fdRegistro);
            throw;
        }
        m_fd = fd;
        m_fdRegistro = fdRegistro;
        m_temporario = QFile::decodeName(temporario);
        registraVivo(temporario);
        return;
    }
    falha(arquivo, EEXIST);
}

ArquivoEmEspera::~ArquivoEmEspera()
{
    if (!m_feito) {
        if (nomeiaOProprio())
            ::unlink(QFile::encodeName(m_temporario).constData());
        ::unlink(QFile::encodeName(registro()).constData());
    }
    if (m_fd >= 0)
        ::close(m_fd);
    // The record's lock goes last, once both names are settled.
    if (m_fdRegistro >= 0)
        ::close(m_fdRegistro);
    liberaVivo(QFile::encodeName(m_temporario));
}

QString ArquivoEmEspera::registro() const
{
    return m_temporario + QLatin1String(SufixoRegistroEspera);
}

bool ArquivoEmEspera::nomeiaOProprio() const
{
    struct stat meu {};
    struct stat s {};
    return m_fd >= 0 && ::fstat(m_fd, &meu) == 0 && ::lstat(QFile::encodeName(m_temporario).constData(), &s) == 0
        && S_ISREG(s.st_mode) && s.st_dev == meu.st_dev && s.st_ino == meu.st_ino;
}

bool ArquivoEmEspera::intacto() const
{
    if (m_temporario.isEmpty())
        return m_feito;
    // The kept descriptor reads what the name holds, a change in place included.
    return nomeiaOProprio() && ContemExatamente(QFile::encodeName(m_temporario), m_bytes);
}

void ArquivoEmEspera::coloca()
{
    if (m_temporario.isEmpty())
        return;
    const QByteArray temporario = QFile::encodeName(m_temporario);
    if (::rename(temporario.constData(), m_destino.constData()) != 0 && errno != ENOENT)
        throw FileCreateError(m_nome, errno);
    // Whatever the name led to when it moved, the file in place must hold this run's bytes.
    // Written again at the name resolved before, never through a link something put there since.
    if (!ContemExatamente(m_destino, m_bytes))
        colocaNoLugar(m_nome, { m_destino, escreveTemporario(m_nome, QFile::decodeName(m_destino), m_modo, m_bytes) });
    m_feito = true;
    ::unlink(QFile::encodeName(registro()).constData());
}

void ArquivoEmEspera::mantem()
{
    m_feito = true;
}

LoteArquivos::LoteArquivos()
    : m_anterior(loteAtual)
{
    loteAtual = this;
}

LoteArquivos::~LoteArquivos()
{
    descarta();
    loteAtual = m_anterior;
}

LoteArquivos *LoteArquivos::atual()
{
    return loteAtual;
}

void LoteArquivos::grava(const QString &arquivo, const QByteArray &bytes)
{
    std::optional<Preparado> preparado;
    try {
        preparado = prepara(arquivo, bytes);
    } catch (const FileCreateError &e) {
        DesfechosExecucao::registraFalha(e);
        throw;
    }
    const Preparado &p = *preparado;
    std::erase_if(m_remocoes, [&](const auto &r) { return r.second == p.destino; });
    if (p.temporario.isEmpty()) {
        DesfechosExecucao::registra({ arquivo, Desfecho::NoLugar });
        return;
    }
    registraVivo(p.temporario);
    // A file written again in the same run: the newer text replaces the older one.
    for (Pendente &pendente : m_pendentes) {
        if (pendente.destino == p.destino) {
            ::unlink(pendente.temporario.constData());
            liberaVivo(pendente.temporario);
            pendente = { arquivo, p.destino, p.temporario };
            return;
        }
    }
    m_pendentes.push_back({ arquivo, p.destino, p.temporario });
}

void LoteArquivos::remove(const QString &arquivo)
{
    const QString canonico = QFileInfo(arquivo).canonicalFilePath();
    const QByteArray destino = QFile::encodeName(canonico.isEmpty() ? arquivo : canonico);
    // A file written earlier in the batch and now without a successor: its new text goes too.
    std::erase_if(m_pendentes, [&](const Pendente &p) {
        if (p.destino != destino)
            return false;
        ::unlink(p.temporario.constData());
        liberaVivo(p.temporario);
        return true;
    });
    if (std::none_of(m_remocoes.begin(), m_remocoes.end(), [&](const auto &r) { return r.second == destino; }))
        m_remocoes.emplace_back(arquivo, destino);
}

std::vector<FileCreateError> LoteArquivos::confirmaCada()
{
    std::vector<FileCreateError> falhas;
    for (const Pendente &pendente : std::as_const(m_pendentes)) {
        try {
            colocaNoLugar(pendente.arquivo, { pendente.destino, pendente.temporario });
            DesfechosExecucao::registra({ pendente.arquivo, Desfecho::NoLugar });
        } catch (const FileCreateError &e) {
            falhas.push_back(e);
            DesfechosExecucao::registraFalha(e);
        }
        liberaVivo(pendente.temporario);
    }
    m_pendentes.clear();
    for (const auto &[arquivo, destino] : std::as_const(m_remocoes)) {
        if (::unlink(destino.constData()) != 0 && errno != ENOENT)
            falhas.emplace_back(arquivo, errno);
    }
    m_remocoes.clear();
    return falhas;
}

void LoteArquivos::descarta()
{
    for (const Pendente &pendente : std::as_const(m_pendentes)) {
        ::unlink(pendente.temporario.constData());
        liberaVivo(pendente.temporario);
        DesfechosExecucao::registra({ pendente.arquivo, Desfecho::MantidoAnterior });
    }
    m_pendentes.clear();
    m_remocoes.clear();
}

bool TemporarioEmCurso(const QByteArray &temporario)
{
    return vivos().contains(chaveViva(temporario));
}

QStringList LoteArquivos::pendentes() const
{
    QStringList r;
    for (const Pendente &pendente : m_pendentes)
        r << pendente.arquivo;
    for (const auto &remocao : m_remocoes)
        r << remocao.first;
    return r;
}

void GravaArquivoGerado(const QString &arquivo, const QByteArray &bytes)
{
    if (LoteArquivos *lote = LoteArquivos::atual()) {
        lote->grava(arquivo, bytes);
        return;
    }
    try {
        GravaArquivo(arquivo, bytes);
    } catch (const FileCreateError &e) {
        DesfechosExecucao::registraFalha(e);
        throw;
    }
    DesfechosExecucao::registra({ arquivo, Desfecho::NoLugar });
}

namespace {
DesfechosExecucao *desfechosAtuais = nullptr;
} // namespace

QString TextoFalhaArquivo(const QString &fileName, const QString &reason)
{
    QString texto = QStringLiteral("Não foi possível criar o arquivo \"%1\"").arg(fileName);
    if (!reason.isEmpty())
        texto += QStringLiteral(": ") + reason;
    return texto.endsWith(QLatin1Char('.')) ? texto : texto + QLatin1Char('.');
}

FileCreateError::FileCreateError(const QString &fileName, int erro)
    : FileCreateError(fileName, MotivoFalhaGravacao(erro), erro)
{
}

bool ErroSemEspaco(int erroSistema)
{
    return erroSistema == ENOSPC || erroSistema == EDQUOT;
}

bool FileCreateError::emUso() const
{
    return m_erro == EBUSY || m_erro == ETXTBSY || m_erro == EAGAIN;
}

bool DesfechoArquivo::semEspaco() const
{
    return desfecho != Desfecho::NoLugar && ErroSemEspaco(erro);
}

QString DesfechoArquivo::textoFalha() const
{
    return QString::fromStdString(FileCreateError(arquivo, motivo, erro).what());
}

DesfechosExecucao::DesfechosExecucao()
    : m_anterior(desfechosAtuais)
{
    desfechosAtuais = this;
}

DesfechosExecucao::~DesfechosExecucao()
{
    desfechosAtuais = m_anterior;
}

DesfechosExecucao *DesfechosExecucao::atual()
{
    return desfechosAtuais;
}

void DesfechosExecucao::registra(const DesfechoArquivo &desfecho)
{
    DesfechosExecucao *d = desfechosAtuais;
    if (!d)
        return;
    d->m_desfechos.removeIf([&](const DesfechoArquivo &a) { return a.arquivo == desfecho.arquivo; });
    d->m_desfechos.append(desfecho);
}

void DesfechosExecucao::registraFalha(const FileCreateError &erro, Desfecho desfecho)
{
    registra({ erro.fileName(), desfecho, erro.erro(), erro.reason(), {} });
}

QStringList ArquivosDoDesfecho(const QList<DesfechoArquivo> &desfechos, Desfecho desfecho)
{
    QStringList r;
    for (const DesfechoArquivo &d : desfechos)
        if (d.desfecho == desfecho)
            r << d.arquivo;
    return r;
}

QStringList DesfechosExecucao::arquivos(Desfecho desfecho) const
{
    return ArquivosDoDesfecho(m_desfechos, desfecho);
}

std::optional<Desfecho> DesfechosExecucao::de(const QString &arquivo) const
{
    for (const DesfechoArquivo &d : m_desfechos)
        if (d.arquivo == arquivo)
            return d.desfecho;
    return std::nullopt;
}

void RemoveArquivoGerado(const QString &arquivo)
{
    if (LoteArquivos *lote = LoteArquivos::atual())
        lote->remove(arquivo);
    else
        QFile::remove(arquivo);
}


#include "io/gravaarquivo.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a new file gets from the process's umask, as an ordinary create would give it.
mode_t modoNovo()
{
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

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

std::vector<QByteArray> &sufixosDeCompanheiro()
{
    static std::vector<QByteArray> sufixos;
    return sufixos;
}

// A temporary file that a writer keeps for a later run beside its companion file.
bool esperaComCompanheiro(const QByteArray &temporario)
{
    for (const QByteArray &sufixo : sufixosDeCompanheiro()) {
        struct stat s {};
        if (::lstat((temporario + sufixo).constData(), &s) == 0)
            return true;
    }
    return false;
}

// The temporary files of `alvo` that a write killed on the way left behind: ".NAME.XXXXXX" beside it,
// the six characters as mkstemp makes them. Only plain files of that shape go, and never one that a
// batch of this process still waits to move nor one that waits beside its companion for a later run.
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
        if (::lstat(caminho.constData(), &s) != 0 || !S_ISREG(s.st_mode) || LoteArquivos::temporarioPendente(caminho))
            continue;
        if (esperaComCompanheiro(caminho))
            continue;
        ::unlink(caminho.constData());
    }
    ::closedir(d);
}

// The bytes in a new file beside `alvo`, on the disk and with its mode; its name.
QByteArray escreveTemporario(const QString &arquivo, const QString &alvo, mode_t modo, const QByteArray &bytes)
{
    const QFileInfo info(alvo);
    const QByteArray pasta = QFile::encodeName(info.absolutePath() + QLatin1Char('/'));
    removeSobras(pasta, QFile::encodeName(info.fileName()));
    QByteArray temporario = pasta + '.' + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(temporario.data());
    if (fd < 0)
        falha(arquivo, errno);

    escreve(fd, bytes, arquivo, temporario);
    if (::fsync(fd) != 0) {
        // Space the file system only promised is refused here, not at write().
        const int erro = errno;
        ::close(fd);
        falha(arquivo, erro, temporario);
    }
    if (::fchmod(fd, modo) != 0) {
        const int erro = errno;
        ::close(fd);
        falha(arquivo, erro, temporario);
    }
    if (::close(fd) != 0)
        falha(arquivo, errno, temporario);
    return temporario;
}

} // namespace

void ProtegeTemporariosCom(const QByteArray &sufixo)
{
    std::vector<QByteArray> &sufixos = sufixosDeCompanheiro();
    if (std::find(sufixos.begin(), sufixos.end(), sufixo) == sufixos.end())
        sufixos.push_back(sufixo);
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

// Everything but the final rename.
Preparado prepara(const QString &arquivo, const QByteArray &bytes)
{
    // QSaveFile is not used: a small write that fails at its final flush still committed (Qt 6.4),
    // leaving an empty file in the place of the old one.
    // A link is followed, so the file it names is replaced and the link stays.
    const QString canonico = QFileInfo(arquivo).canonicalFilePath();
    const QString alvo = canonico.isEmpty() ? arquivo : canonico;
    const QByteArray destino = QFile::encodeName(alvo);
    struct stat antigo {};
    const bool existia = ::stat(destino.constData(), &antigo) == 0;
    if (existia && S_ISDIR(antigo.st_mode))
        falha(arquivo, EISDIR);
    // A device or a pipe is written in place: it cannot be replaced, only written to.
    if (existia && !S_ISREG(antigo.st_mode)) {
        const int fd = ::open(destino.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            falha(arquivo, errno);
        escreve(fd, bytes, arquivo, {});
        if (::close(fd) != 0)
            falha(arquivo, errno);
        return { destino, {} };
    }

    return { destino, escreveTemporario(arquivo, alvo, existia ? (antigo.st_mode & 07777) : modoNovo(), bytes) };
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
    // A file written again in the same run: the newer text replaces the older one.
    for (Pendente &pendente : m_pendentes) {
        if (pendente.destino == p.destino) {
            ::unlink(pendente.temporario.constData());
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
        DesfechosExecucao::registra({ pendente.arquivo, Desfecho::MantidoAnterior });
    }
    m_pendentes.clear();
    m_remocoes.clear();
}

bool LoteArquivos::temporarioPendente(const QByteArray &temporario)
{
    for (const LoteArquivos *lote = loteAtual; lote; lote = lote->m_anterior) {
        for (const Pendente &pendente : lote->m_pendentes) {
            if (pendente.temporario == temporario)
                return true;
        }
    }
    return false;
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

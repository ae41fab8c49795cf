// The field help pages: written as files the viewer loads.
#include "annual/paginasajuda.h"
#include "annual/tdmprevidencia.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <stdexcept>

namespace {

const QString Compartilhado = QStringLiteral("help_caddparc.html");

const PaginaAjuda *procura(const QList<PaginaAjuda> &tabela, const QString &chave)
{
    for (const PaginaAjuda &p : tabela)
        if (chave == QLatin1String(p.chave))
            return &p;
    return nullptr;
}

} // namespace

// The program folder may not be writable (and is shared by every user): the pages go to the user's
// own data folder.
QString TDMPrevidencia::PastaAjuda()
{
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (pasta.isEmpty())
        pasta = QDir::tempPath();
    pasta = QDir(pasta).filePath(QStringLiteral("ajuda"));
    QDir().mkpath(pasta);
    return QDir::fromNativeSeparators(pasta) + QLatin1Char('/');
}

QString TDMPrevidencia::escreveAjuda(const QString &arquivo, const QString &pagina)
{
    const QString pasta = PastaAjuda();
    QFile f(pasta + arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            (QStringLiteral("Não foi possível gravar o arquivo ") + pasta + arquivo + QStringLiteral(": ") + f.errorString())
                .toStdString());
    f.write(pagina.toLatin1() + "\r\n");
    f.close();
    return pasta + arquivo;
}

QString TDMPrevidencia::DRPA_HELP(const QString &ATipo)
{
    const PaginaAjuda *p = procura(AjudaDrpa(), ATipo);
    // A key of no page shows an empty one in the shared file.
    return p ? escreveAjuda(QLatin1String(p->arquivo), QLatin1String(p->html)) : escreveAjuda(Compartilhado, {});
}

QString TDMPrevidencia::DREI_HELP(const QString &ATipo)
{
    const PaginaAjuda *p = procura(AjudaDrei(), ATipo);
    return p ? escreveAjuda(QLatin1String(p->arquivo), QLatin1String(p->html)) : escreveAjuda(Compartilhado, {});
}

QString TDMPrevidencia::CADDPARC_HELP(const QString &ATipo)
{
    const PaginaAjuda *p = procura(AjudaCadDParc(), ATipo);
    return escreveAjuda(Compartilhado, p ? QLatin1String(p->html) : QString());
}

QString TDMPrevidencia::MOVDPARC_HELP(const QString &ATipo)
{
    const PaginaAjuda *p = procura(AjudaMovDParc(), ATipo);
    return escreveAjuda(Compartilhado, p ? QLatin1String(p->html) : QString());
}

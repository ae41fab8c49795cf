/*
 * Decides what a file refused by the disk means for the run that met it, and words it for the log
 * and the advice box. The answers about the run come from the current DesfechosExecucao: without
 * one, no run counts as ended and no failure is registered. What RegistraFalhaArquivo adds there
 * is what DocumentosExecucao::tenta tests before a document is begun.
 */
#include "shell/falhaarquivo.h"

#include "shell/dialogservice.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool FalhaEncerraExecucao(const FileCreateError &erro)
{
    return erro.semEspaco();
}

bool FalhaEncerraExecucao(const DesfechoArquivo &desfecho)
{
    return desfecho.semEspaco();
}

QString LinhaFalhaArquivo(const QString &texto)
{
    return u"ERRO: "_s + QString(texto).replace(u'\r', u' ');
}

QString LinhaFalhaArquivo(const FileCreateError &erro, const QString &complemento)
{
    return LinhaFalhaArquivo(QString::fromStdString(erro.what()) + complemento);
}

QString RegistraFalhaArquivo(const FileCreateError &erro)
{
    // A file that already has an outcome keeps it, so one refusal is not entered twice.
    if (const DesfechosExecucao *d = DesfechosExecucao::atual(); d && !d->de(erro.fileName()))
        DesfechosExecucao::registraFalha(erro);
    return LinhaFalhaArquivo(erro);
}

std::optional<QString> AvisoFalhaGravacao(const std::exception &erro)
{
    // The cast gives null for an exception that is not a file error, and that case gets the advice
    // too.
    const auto *arquivo = dynamic_cast<const FileCreateError *>(&erro);
    if (arquivo && !arquivo->emUso())
        return std::nullopt;
    return u"Verifique se o coletor treska esteja sendo executado! Feche-o e tente novamente!"_s;
}

void MostraAvisoFalhaGravacao(const std::exception &erro)
{
    if (const std::optional<QString> aviso = AvisoFalhaGravacao(erro))
        DialogService::show({ TituloAtencao(), *aviso, {}, Dlg::Information, Dlg::Ok, 0 });
}

bool ExecucaoEncerradaPorFalha()
{
    const DesfechosExecucao *d = DesfechosExecucao::atual();
    if (!d)
        return false;
    const QList<DesfechoArquivo> &todos = d->todos();
    return std::any_of(todos.begin(), todos.end(), [](const DesfechoArquivo &f) { return FalhaEncerraExecucao(f); });
}

bool DocumentosExecucao::tenta(const QString &documento)
{
    if (!ExecucaoEncerradaPorFalha())
        return true;
    if (!m_naoTentados.contains(documento))
        m_naoTentados << documento;
    return false;
}

void DocumentosExecucao::pula(const QString &documento)
{
    // Looks at the failures so far: a document skipped before the first refusal is not added
    // afterwards.
    const DesfechosExecucao *d = DesfechosExecucao::atual();
    if (d && !d->arquivos(Desfecho::Falhou).isEmpty() && !m_naoTentados.contains(documento))
        m_naoTentados << documento;
}

QString TextoColocadoNaProximaGeracao()
{
    return u"o arquivo será colocado na pasta no início da próxima geração."_s;
}

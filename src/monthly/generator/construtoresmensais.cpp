// The installed builders and the monthly data module's calls of them.
#include "monthly/generator/construtoresmensais.h"

#include "monthly/generator/tdmmensais.h"

#include "io/gravaarquivo.h"
#include "shell/falhaarquivo.h"
#include "shell/trataerrobanco.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

ConstrutoresMensais &ConstrutoresMensais::instancia()
{
    static ConstrutoresMensais c;
    return c;
}

namespace {

// A built document's tree and buffers are freed, but the allocator keeps their pages: handed back, the
// next document starts from the program's own size instead of on top of the largest before it.
void devolveMemoria()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

bool TdmMensais::chama(const QString &documento, const std::function<bool()> &construtor)
{
    if (!m_documentos.tenta(documento))
        return false;
    // Each document answers for itself whether the user kept another entity's file.
    const qsizetype mantidos = arquivosMantidosOutraEntidade().size();
    bool gravou = false;
    struct Devolve
    {
        ~Devolve() { devolveMemoria(); }
    } devolve;
    try {
        gravou = construtor();
    } catch (const FileCreateError &e) {
        // The disk refused the file: a file error of the run, not one of the database, which the end box
        // tells with its cause; whether the later documents are tried is the rule's.
        alteraStatusXML(StatusProblema);
        adicionaLinhaMemo(RegistraFalhaArquivo(e));
        return false;
    } catch (const std::bad_function_call &) {
        adicionaLinhaMemo(QStringLiteral("ERRO: O documento ") + documento
            + QStringLiteral(" não está disponível nesta versão."));
        return false;
    } catch (const std::exception &e) {
        // The error still stops the run through the caller; the run's error log must name it too.
        adicionaLinhaMemo(QStringLiteral("ERRO: ") + documento + QStringLiteral(": ") + TextoErroUsuario(e));
        throw;
    }
    resultadoDocumento(gravou, documento, arquivosMantidosOutraEntidade().size() > mantidos);
    return gravou;
}

bool TdmMensais::refaz(const QString &tipo, const QString &documento, const std::function<bool()> &construtor)
{
    if (!m_refeitos.contains(tipo))
        m_refeitos << tipo;
    const LoteArquivos *lote = LoteArquivos::atual();
    const QStringList antes = lote ? lote->pendentes() : QStringList();
    const qsizetype linhas = LinhasMemo().size();
    iniciaDocumento(tipo);
    struct Termina
    {
        TdmMensais *dm;
        ~Termina() { dm->terminaDocumento(); }
    } termina { this };
    m_tipoAtual = tipo;
    const qsizetype mantidos = arquivosMantidosOutraEntidade().size();
    const bool gravou = chama(documento, construtor);
    m_tipoAtual.clear();
    // The user kept the other entity's file: not a failure of the run. Another document of the same
    // kind (the registers' re-send) is judged on its own.
    if (!gravou && arquivosMantidosOutraEntidade().size() > mantidos)
        return false;
    if (!gravou || LinhasMemo().size() != linhas)
        m_sujos << tipo;
    if (lote) {
        for (const QString &arquivo : lote->pendentes())
            if (!antes.contains(arquivo))
                m_arquivosDoTipo[tipo] << arquivo;
    }
    if (lote && lote->pendentes().size() > antes.size() && !m_substituidos.contains(tipo))
        m_substituidos << tipo;
    return gravou;
}

void TdmMensais::resultadoDocumento(bool gravou, const QString &documento, bool mantido)
{
    if (!gravou && MemoVazio() && !CANCELA() && !mantido)
        adicionaLinhaMemo(
            QStringLiteral("ERRO: O arquivo ") + documento + QStringLiteral(" não foi gerado."));
}

// The builders, through the installed set; a missing one raises bad_function_call for `chama`.
bool TdmMensais::cadastros(const QString &Reenvio)
{
    return ConstrutoresMensais::instancia().cadastros(*this, Reenvio);
}

bool TdmMensais::ContasContabeis()
{
    return ConstrutoresMensais::instancia().ContasContabeis(*this);
}

bool TdmMensais::contasCorrentes()
{
    return ConstrutoresMensais::instancia().contasCorrentes(*this);
}

bool TdmMensais::Conciliacao(const QString &D)
{
    return ConstrutoresMensais::instancia().Conciliacao(*this, D);
}

bool TdmMensais::FundoInvestCad(const QString &mm, const QString &exercicio)
{
    return ConstrutoresMensais::instancia().FundoInvestCad(*this, mm, exercicio);
}

bool TdmMensais::FundoInvestMov(const QString &mm)
{
    return ConstrutoresMensais::instancia().FundoInvestMov(*this, mm);
}

bool TdmMensais::RecFundoInvest(const QString &mm)
{
    return ConstrutoresMensais::instancia().RecFundoInvest(*this, mm);
}

bool TdmMensais::Rentabilidade(const QString &mm)
{
    return ConstrutoresMensais::instancia().Rentabilidade(*this, mm);
}

bool TdmMensais::CadParcRPPS(const QString &mm)
{
    return ConstrutoresMensais::instancia().CadParcRPPS(*this, mm);
}

bool TdmMensais::MovParcRPPS(const QString &mm)
{
    return ConstrutoresMensais::instancia().MovParcRPPS(*this, mm);
}

/*
 * Chooses and words the box that closes a run, and holds the run's database failures and boxes
 * until its work is over. CaixaFimExecucao turns a result into a title, a text and a type without
 * showing anything. FimExecucao collects failures and callables while the run works; fecha words
 * the end box from the file outcomes and queues it, and encerra logs the failures and then runs
 * the queue. An object destroyed before encerra logs its failures and drops its queued boxes.
 */
#include "shell/fimexecucao.h"

#include "db/error.h"
#include "shell/dialogservice.h"
#include "shell/trataerrobanco.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The texts each run's own end keeps; the ends no run words differently are below, one for all.
struct TextosExecucao
{
    QString sucesso;
    int tipoSucesso;
    // Empty takes TituloAtencao() as the title.
    QString tituloSucesso;
    QString comErros;
    int tipoErros;
    QString cancelado;
};

const TextosExecucao &textos(TipoExecucao tipo)
{
    static const QString ComErros
        = u"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"_s;
    static const TextosExecucao mensal { u"Arquivos gerados com sucesso!"_s, Dlg::Warning, {}, ComErros,
        Dlg::Warning, u"Operação cancelada pelo usuário!"_s };
    static const TextosExecucao planejamento { u"Arquivos gerados com sucesso!"_s, Dlg::Information, u"OK"_s,
        ComErros, Dlg::Warning, u"Operação Cancelada pelo Usuário!"_s };
    static const TextosExecucao anual { u"Arquivos gerados com sucesso!"_s, Dlg::Information, {},
        u"Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!"_s, Dlg::Error,
        u"Operação Cancelada!!!"_s };
    static const TextosExecucao licitacao { u"Arquivo(s) Gerado(s) com Sucesso!"_s, Dlg::Information, {},
        u"Existem Arquivo(s) Gerado(s) com Erro!"_s, Dlg::Warning, u"Operação cancelada pelo usuário!"_s };
    switch (tipo) {
    case TipoExecucao::Planejamento:
        return planejamento;
    case TipoExecucao::Anual:
        return anual;
    case TipoExecucao::Licitacao:
        return licitacao;
    case TipoExecucao::Mensal:
        break;
    }
    return mensal;
}

const QString NadaGerado = u"Nenhum arquivo foi gerado."_s;
const QString NadaGeradoComErros
    = u"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!"_s;

// File names without their folders, in the order given.
QString nomes(const QStringList &arquivos)
{
    QStringList r;
    for (const QString &a : arquivos)
        r << QFileInfo(a).fileName();
    return r.join(u", "_s);
}

// A sentence ends with one full stop, also after a name that ends with its own ("Invest.").
QString frase(const QString &texto)
{
    return texto.endsWith(u'.') ? texto : texto + u'.';
}

// The lines under the main text: what the run did with its files besides putting them in place.
QString detalhes(const ResultadoExecucao &r, bool comFalhas)
{
    QStringList linhas;
    if (!r.naoTentados.isEmpty())
        linhas << frase(u"Não gerados nesta geração: "_s + r.naoTentados.join(u", "_s));
    QStringList outraEntidade;
    for (const DesfechoArquivo &d : r.desfechos)
        if (d.desfecho == Desfecho::MantidoOutraEntidade)
            outraEntidade << QFileInfo(d.arquivo).fileName() + u" da entidade "_s + d.detalhe;
    if (outraEntidade.size() == 1)
        linhas << u"Mantido o arquivo "_s + outraEntidade.first() + u'.';
    else if (outraEntidade.size() > 1)
        linhas << u"Mantidos os arquivos: "_s + outraEntidade.join(u", "_s) + u'.';
    const QStringList guardados = ArquivosDoDesfecho(r.desfechos, Desfecho::GuardadoParaDepois);
    if (!guardados.isEmpty())
        linhas << u"Aguardam o início da próxima geração para serem colocados na pasta: "_s + nomes(guardados)
                + u'.';
    if (comFalhas) {
        for (const DesfechoArquivo &d : r.desfechos)
            if (d.desfecho == Desfecho::Falhou)
                linhas << d.textoFalha();
    }
    // The two leading breaks set a blank line under the main text; with no lines nothing is added,
    // so the box has no empty tail.
    return linhas.isEmpty() ? QString() : u"\r\r"_s + linhas.join(u'\r');
}

QString gravadosNestaGeracao(const QStringList &colocados)
{
    return colocados.isEmpty() ? NadaGerado : u"Gravados nesta geração: "_s + nomes(colocados) + u'.';
}

CaixaFim semEspaco(const ResultadoExecucao &r, const QStringList &colocados)
{
    QString pasta = r.pasta;
    // Without an output folder in the result, the folder comes from the files refused for space;
    // with several, the last one in the list names it.
    if (pasta.isEmpty()) {
        for (const DesfechoArquivo &d : r.desfechos)
            if (d.semEspaco())
                pasta = QFileInfo(d.arquivo).absolutePath();
    }
    const QString texto = u"Não foi possível gravar os arquivos: sem espaço em disco na pasta "_s + pasta
        + u".\rLibere espaço no disco, ou escolha outra pasta de saída em \"Configurações\", e gere os "
          u"arquivos "
          u"novamente.\r\r"_s
        + gravadosNestaGeracao(colocados) + detalhes(r, true);
    return { TituloAtencao(), texto, Dlg::Warning, true };
}

CaixaFim cancelado(const ResultadoExecucao &r, const QStringList &colocados)
{
    QString texto = textos(r.tipo).cancelado + u"\r\r"_s + gravadosNestaGeracao(colocados);
    if (!r.naoGerados.isEmpty())
        texto += u"\rContam agora como não gerados no mês e devem ser gerados novamente: "_s
            + r.naoGerados.join(u", "_s) + u'.';
    if (!r.anteriores.isEmpty())
        texto += u"\rDa geração anterior, não refeitos: "_s + r.anteriores.join(u", "_s) + u'.';
    return { TituloAtencao(), texto + detalhes(r, true), Dlg::Warning, false };
}

} // namespace

CaixaFim CaixaFimExecucao(const ResultadoExecucao &r)
{
    const TextosExecucao &t = textos(r.tipo);
    // A file that waits for the next start is not among these: a run without errors that has
    // nothing else says that nothing was generated, and names the file in the details.
    const QStringList colocados = ArquivosDoDesfecho(r.desfechos, Desfecho::NoLugar);
    const bool falhou = !ArquivosDoDesfecho(r.desfechos, Desfecho::Falhou).isEmpty();
    // The order of the tests is the precedence: full disk, then cancel, then errors. A run
    // cancelled after a file was refused for space thus gets the disk box.
    for (const DesfechoArquivo &d : r.desfechos)
        if (d.semEspaco())
            return semEspaco(r, colocados);
    if (r.cancelado)
        return cancelado(r, colocados);
    // A refused file counts as an error even when the log has no line with text.
    if (ExecucaoComErros(r.log) || falhou) {
        if (colocados.isEmpty())
            return { TituloAtencao(), NadaGeradoComErros + detalhes(r, true), t.tipoErros, true };
        return { TituloAtencao(), t.comErros + detalhes(r, true), t.tipoErros, true };
    }
    if (colocados.isEmpty()) {
        // A procurement run whose generators came to no file had no record to send.
        const bool nadaAEnviar = r.tipo == TipoExecucao::Licitacao && r.desfechos.isEmpty();
        const QString motivo = nadaAEnviar ? u"\r\r"_s + NenhumRegistroAEnviar() + u'.' : QString();
        return { TituloAtencao(), NadaGerado + motivo + detalhes(r, false), Dlg::Warning, false };
    }
    return { t.tituloSucesso.isEmpty() ? TituloAtencao() : t.tituloSucesso, t.sucesso + detalhes(r, false),
        t.tipoSucesso, false };
}

bool ExecucaoComErros(const QStringList &log)
{
    // Blank lines do not count: a log of one empty line and one of spaces has no errors.
    return std::any_of(log.begin(), log.end(), [](const QString &linha) { return !linha.trimmed().isEmpty(); });
}

bool PerdaDeConexaoEmCurso()
{
    // std::current_exception is null outside a handler, so the question has to be asked inside the
    // catch block, not after it.
    return db::connectionLostIn(std::current_exception()) != nullptr;
}

FimExecucao::FimExecucao() = default;

FimExecucao::~FimExecucao()
{
    // After encerra the list is empty, so nothing is logged twice.
    registraFalhas();
}

void FimExecucao::falha(const db::Error &erro)
{
    m_falhas.push_back(erro);
}

void FimExecucao::caixa(const DialogRequest &pedido)
{
    // The request is copied into the callable, so its text stays as worded now.
    aoFim([pedido] { DialogService::show(pedido); });
}

void FimExecucao::caixa(const QString &texto, int tipo)
{
    caixa({ TituloAtencao(), texto, {}, tipo, Dlg::Ok, 0 });
}

// The callable runs at encerra, later than this call: what it captures by reference must live
// until then.
void FimExecucao::aoFim(std::function<void()> mostra)
{
    m_caixas.push_back(std::move(mostra));
}

CaixaFim FimExecucao::fecha(ResultadoExecucao r, std::function<void()> mostraErros)
{
    // The empty box returned has mostraErros false, so a caller that looks at it is not sent to
    // the error page.
    if (PerdaDeConexaoEmCurso())
        return {};
    r.desfechos = m_desfechos.todos();
    const CaixaFim fim = CaixaFimExecucao(r);
    caixa({ fim.titulo, fim.texto, {}, fim.tipo, Dlg::Ok, 0 });
    if (fim.mostraErros && mostraErros)
        aoFim(std::move(mostraErros));
    return fim;
}

void FimExecucao::encerra()
{
    registraFalhas();
    // The queue is emptied before the first box shows: a nested call to encerra finds nothing to
    // repeat, and a box queued meanwhile waits for another call.
    for (const std::function<void()> &mostra : std::exchange(m_caixas, {}))
        mostra();
}

CaixaFim FimExecucao::encerra(const ResultadoExecucao &resultado, std::function<void()> mostraErros)
{
    const CaixaFim fim = fecha(resultado, std::move(mostraErros));
    encerra();
    return fim;
}

void FimExecucao::volta(const Ponto &ponto)
{
    // With a point of 1 failure and 2 boxes, and 3 failures and 2 boxes now, the last two failures
    // go and the boxes stay. A point past the end, as after encerra emptied the lists, changes
    // nothing. The file outcomes are not taken back.
    if (ponto.falhas < m_falhas.size())
        m_falhas.erase(m_falhas.begin() + qsizetype(ponto.falhas), m_falhas.end());
    if (ponto.caixas < m_caixas.size())
        m_caixas.erase(m_caixas.begin() + qsizetype(ponto.caixas), m_caixas.end());
}

void FimExecucao::registraFalhas()
{
    for (const db::Error &e : std::exchange(m_falhas, {}))
        RegistraErroBanco(e);
}

CaixaFim CaixaErroDescritor()
{
    return { u"Erro"_s,
        u"Erro ao Gravar a Tabela Descritor!\rNenhum arquivo desta geração foi gravado: os arquivos anteriores do "
        u"mês continuam na pasta."_s,
        Dlg::Error, false };
}

QString NenhumRegistroAEnviar()
{
    // Without a full stop, as the end box adds its own.
    return u"Nenhum registro a enviar"_s;
}

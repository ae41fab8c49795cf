// The one end box of every run: each mix of file outcomes, log and cancel gives its text, per run kind.
#include "shell/fimexecucao.h"

#include "db/error.h"
#include "shell/dialogservice.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <functional>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

const QString Pasta = u"/saida"_s;

DesfechoArquivo no(const char *nome, Desfecho d = Desfecho::NoLugar, int erro = 0)
{
    DesfechoArquivo r { Pasta + u'/' + QString::fromUtf8(nome), d, erro, {}, {} };
    if (erro)
        r.motivo = MotivoFalhaGravacao(erro);
    if (d == Desfecho::MantidoOutraEntidade)
        r.detalhe = u"2"_s;
    return r;
}

const QString NadaComErros
    = u"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!"_s;
const QString SemEspaco
    = u"Não foi possível gravar os arquivos: sem espaço em disco na pasta /saida.\rLibere espaço no "
      u"disco, ou escolha outra pasta de saída em \"Configurações\", e gere os arquivos novamente."_s;

// What a run's end puts in the log and on the screen, in the order it does.
QStringList visto;

void registraVisto(QtMsgType, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (contexto.category && QByteArray(contexto.category) == "treska.banco")
        visto << u"log: "_s + mensagem.section(u" | "_s, 0, 0);
}

struct Observa
{
    QtMessageHandler anterior = qInstallMessageHandler(registraVisto);
    ScopedDialogAnswerer respostas { [](const DialogRequest &r) {
        visto << u"caixa: "_s + r.text.section(u'\r', 0, 0);
        return int(Dlg::ResultOk);
    } };
    Observa() { visto.clear(); }
    ~Observa() { qInstallMessageHandler(anterior); }
};

db::Error erroBanco(const char *texto)
{
    return db::Error(db::Error::Kind::Usage, QString::fromUtf8(texto));
}

} // namespace

// A run words its boxes as it goes and shows none of them before its end: then its failures reach the
// log, and its boxes come up in the order they were worded, the end box among them where the run worded
// it and the "Log Erros" page right after it. Nothing is shown twice.
TEST(FimExecucao, TheBoxesComeUpAtTheEndInTheOrderTheyWereWorded)
{
    const Observa observa;
    FimExecucao fim;
    DesfechosExecucao::registra(no("A.XML"));
    fim.caixa(u"Erro ao Gerar o XML!!!!"_s, Dlg::Information);
    fim.falha(erroBanco("linha recusada"));
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Mensal;
    r.log = { u"ERRO: X"_s };
    const CaixaFim caixa = fim.fecha(r, [] { visto << u"aba Log Erros"_s; });
    EXPECT_TRUE(caixa.texto.startsWith(u"Arquivos gerados, verifique os erros"_s)) << caixa.texto.toStdString();
    fim.aoFim([] { visto << u"trava do diário"_s; });
    EXPECT_TRUE(visto.isEmpty()) << visto.join(u" | "_s).toStdString();
    fim.encerra();
    const QStringList esperado { u"log: Erro de banco: linha recusada"_s, u"caixa: Erro ao Gerar o XML!!!!"_s,
        u"caixa: Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"_s, u"aba Log Erros"_s,
        u"trava do diário"_s };
    EXPECT_EQ(visto, esperado) << visto.join(u" | "_s).toStdString();
    fim.encerra();
    EXPECT_EQ(visto, esperado);
}

// The end box claims the files of its own run: those the writer reported while its end lived, not those
// of a run it ran inside (the loader opened from the monthly run) nor of one before it.
TEST(FimExecucao, TheEndBoxTellsTheFilesOfItsOwnRun)
{
    const Observa observa;
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Anual;
    {
        FimExecucao anterior;
        DesfechosExecucao::registra(no("ANTERIOR.XML"));
    }
    FimExecucao fim;
    {
        FimExecucao dentro;
        DesfechosExecucao::registra(no("DENTRO.XML"));
        EXPECT_EQ(dentro.fecha(r).texto, u"Arquivos gerados com sucesso!"_s);
    }
    EXPECT_EQ(fim.fecha(r).texto, u"Nenhum arquivo foi gerado."_s);
    DesfechosExecucao::registra(no("A.XML"));
    EXPECT_EQ(fim.fecha(r).texto, u"Arquivos gerados com sucesso!"_s);
}

// A run that an exception leaves shows none of its boxes (what ends it tells itself), and still logs
// what failed on its way.
TEST(FimExecucao, ARunLeftByAnExceptionShowsNoBoxAndLogsItsFailures)
{
    const Observa observa;
    try {
        FimExecucao fim;
        fim.falha(erroBanco("descritor recusado"));
        fim.caixa(u"Erro ao Gravar os Registros do XML!!!"_s, Dlg::Error);
        throw std::runtime_error("perdida");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(visto, QStringList { u"log: Erro de banco: descritor recusado"_s });
}

// A step done again from its start (the loader's walk after a "Não" to "Cancelar?") leaves nothing of
// its first attempt: neither the failures it logged on the way nor the boxes it worded.
TEST(FimExecucao, AStepDoneAgainLeavesNothingOfItsFirstAttempt)
{
    const Observa observa;
    FimExecucao fim;
    fim.falha(erroBanco("antes"));
    fim.caixa(u"antes"_s, Dlg::Warning);
    const FimExecucao::Ponto ponto = fim.ponto();
    fim.falha(erroBanco("primeira tentativa"));
    fim.caixa(u"primeira tentativa"_s, Dlg::Warning);
    fim.volta(ponto);
    fim.falha(erroBanco("segunda tentativa"));
    fim.encerra();
    EXPECT_EQ(visto,
        (QStringList { u"log: Erro de banco: antes"_s, u"log: Erro de banco: segunda tentativa"_s,
            u"caixa: antes"_s }))
        << visto.join(u" | "_s).toStdString();
}

TEST(FimExecucao, EachOutcomeMixHasItsBoxForEveryRun)
{
    const DesfechoArquivo a = no("A.XML");
    const DesfechoArquivo b = no("B.XML");
    const DesfechoArquivo cheio = no("C.XML", Desfecho::Falhou, ENOSPC);
    const DesfechoArquivo cota = no("C.XML", Desfecho::Falhou, EDQUOT);
    const DesfechoArquivo negado = no("C.XML", Desfecho::Falhou, EACCES);
    const DesfechoArquivo anterior = no("D.XML", Desfecho::MantidoAnterior);
    const DesfechoArquivo outra = no("E.XML", Desfecho::MantidoOutraEntidade);
    const DesfechoArquivo depois = no("F.XML", Desfecho::GuardadoParaDepois, ENOSPC);
    const DesfechoArquivo depoisNegado = no("F.XML", Desfecho::GuardadoParaDepois, EACCES);
    const QString falhaNegado
        = u"\r\rNão foi possível criar o arquivo \"/saida/C.XML\": sem permissão de gravação."_s;
    // The full-disk box names the file the disk refused (a quota too), as the log does.
    const QString falhaCheio = u"Não foi possível criar o arquivo \"/saida/C.XML\": sem espaço em disco."_s;
    const struct
    {
        const char *caso;
        TipoExecucao tipo;
        QList<DesfechoArquivo> desfechos;
        bool comErros;
        bool cancelado;
        QString texto;
        int icone;
        QString titulo;
        bool mostraErros;
        QStringList naoTentados = {};
    } casos[] = {
        // Success keeps each run's own text.
        { "monthly success", TipoExecucao::Mensal, { a, b }, false, false, u"Arquivos gerados com sucesso!"_s,
            Dlg::Warning, u"Atenção"_s, false },
        { "planning success", TipoExecucao::Planejamento, { a }, false, false,
            u"Arquivos gerados com sucesso!"_s, Dlg::Information, u"OK"_s, false },
        { "annual success", TipoExecucao::Anual, { a }, false, false, u"Arquivos gerados com sucesso!"_s,
            Dlg::Information, u"Atenção"_s, false },
        { "procurement success", TipoExecucao::Licitacao, { a }, false, false,
            u"Arquivo(s) Gerado(s) com Sucesso!"_s, Dlg::Information, u"Atenção"_s, false },
        // Errors with a file put in place keep each run's own text.
        { "monthly errors", TipoExecucao::Mensal, { a }, true, false,
            u"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"_s, Dlg::Warning,
            u"Atenção"_s, true },
        { "annual errors", TipoExecucao::Anual, { a }, true, false,
            u"Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!"_s, Dlg::Error, u"Atenção"_s,
            true },
        { "procurement errors", TipoExecucao::Licitacao, { a }, true, false,
            u"Existem Arquivo(s) Gerado(s) com Erro!"_s, Dlg::Warning, u"Atenção"_s, true },
        // Nothing written: one wording for all runs, with or without errors.
        { "monthly errors, nothing written", TipoExecucao::Mensal, {}, true, false, NadaComErros,
            Dlg::Warning, u"Atenção"_s, true },
        { "annual errors, nothing written", TipoExecucao::Anual, {}, true, false, NadaComErros, Dlg::Error,
            u"Atenção"_s, true },
        { "procurement errors, nothing written", TipoExecucao::Licitacao, {}, true, false, NadaComErros,
            Dlg::Warning, u"Atenção"_s, true },
        { "planning, nothing written", TipoExecucao::Planejamento, {}, false, false,
            u"Nenhum arquivo foi gerado."_s, Dlg::Warning, u"Atenção"_s, false },
        { "annual, only a discarded file", TipoExecucao::Anual, { anterior }, false, false,
            u"Nenhum arquivo foi gerado."_s, Dlg::Warning, u"Atenção"_s, false },
        // A file kept for another entity is not a written one, and is named.
        { "monthly, only a kept file", TipoExecucao::Mensal, { outra }, false, false,
            u"Nenhum arquivo foi gerado.\r\rMantido o arquivo E.XML da entidade 2."_s, Dlg::Warning,
            u"Atenção"_s, false },
        { "monthly, two kept files", TipoExecucao::Mensal,
            { a, outra, no("G.XML", Desfecho::MantidoOutraEntidade) }, false, false,
            u"Arquivos gerados com sucesso!\r\rMantidos os arquivos: E.XML da entidade 2, G.XML da entidade 2."_s,
            Dlg::Warning, u"Atenção"_s, false },
        // A failed write without the log's word is still an error, told with its cause.
        { "monthly, a refused file", TipoExecucao::Mensal, { a, negado }, false, false,
            u"Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!"_s + falhaNegado,
            Dlg::Warning, u"Atenção"_s, true },
        { "planning, only a refused file", TipoExecucao::Planejamento, { negado }, true, false,
            NadaComErros + falhaNegado, Dlg::Warning, u"Atenção"_s, true },
        // A full disk is one box of its own, whatever else the run did, and claims only what went in place.
        { "monthly, full disk, nothing written", TipoExecucao::Mensal, { cheio }, true, false,
            SemEspaco + u"\r\rNenhum arquivo foi gerado.\r\r"_s + falhaCheio, Dlg::Warning, u"Atenção"_s, true },
        { "monthly, full disk after a file", TipoExecucao::Mensal, { a, cheio }, true, false,
            SemEspaco + u"\r\rGravados nesta geração: A.XML.\r\r"_s + falhaCheio, Dlg::Warning, u"Atenção"_s, true },
        { "annual, quota exceeded", TipoExecucao::Anual, { cota }, true, false,
            SemEspaco + u"\r\rNenhum arquivo foi gerado.\r\r"_s + falhaCheio, Dlg::Warning, u"Atenção"_s, true },
        { "monthly, full disk while cancelled", TipoExecucao::Mensal, { cheio }, true, true,
            SemEspaco + u"\r\rNenhum arquivo foi gerado.\r\r"_s + falhaCheio, Dlg::Warning, u"Atenção"_s, true },
        { "procurement, full disk at the move", TipoExecucao::Licitacao, { depois }, false, false,
            SemEspaco
                + u"\r\rNenhum arquivo foi gerado.\r\rAguardam o início da próxima geração para serem "
                  u"colocados "
                  u"na pasta: F.XML."_s,
            Dlg::Warning, u"Atenção"_s, true },
        { "procurement, a file waits for the next start", TipoExecucao::Licitacao, { a, depoisNegado }, false,
            false,
            u"Arquivo(s) Gerado(s) com Sucesso!\r\rAguardam o início da próxima geração para serem colocados "
            u"na pasta: "
            u"F.XML."_s,
            Dlg::Information, u"Atenção"_s, false },
        // The documents a run did not try after a refused file are named, in the full-disk box and the other.
        { "procurement, full disk, documents not tried", TipoExecucao::Licitacao, { cheio }, true, false,
            SemEspaco + u"\r\rNenhum arquivo foi gerado.\r\rNão gerados nesta geração: OBRAS, PAGAMENTOS.\r"_s
                + falhaCheio,
            Dlg::Warning, u"Atenção"_s, true, { u"OBRAS"_s, u"PAGAMENTOS"_s } },
        { "procurement, refused file, documents not tried", TipoExecucao::Licitacao, { negado }, true, false,
            NadaComErros + u"\r\rNão gerados nesta geração: OBRAS, PAGAMENTOS."_s + falhaNegado.mid(1),
            Dlg::Warning, u"Atenção"_s, true, { u"OBRAS"_s, u"PAGAMENTOS"_s } },
        // A procurement run whose generators came to no file had nothing to send.
        { "procurement, nothing to send", TipoExecucao::Licitacao, {}, false, false,
            u"Nenhum arquivo foi gerado.\r\rNenhum registro a enviar."_s, Dlg::Warning, u"Atenção"_s, false },
        // A cancel keeps each run's own text and says what was written.
        { "monthly cancel", TipoExecucao::Mensal, { a }, false, true,
            u"Operação cancelada pelo usuário!\r\rGravados nesta geração: A.XML."_s, Dlg::Warning,
            u"Atenção"_s, false },
        { "planning cancel", TipoExecucao::Planejamento, {}, true, true,
            u"Operação Cancelada pelo Usuário!\r\rNenhum arquivo foi gerado."_s, Dlg::Warning, u"Atenção"_s,
            false },
        { "annual cancel", TipoExecucao::Anual, { anterior }, false, true,
            u"Operação Cancelada!!!\r\rNenhum arquivo foi gerado."_s, Dlg::Warning, u"Atenção"_s, false },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ResultadoExecucao r;
        r.tipo = c.tipo;
        r.desfechos = c.desfechos;
        if (c.comErros)
            r.log = { u"ERRO: X"_s };
        r.cancelado = c.cancelado;
        r.pasta = Pasta;
        r.naoTentados = c.naoTentados;
        const CaixaFim caixa = CaixaFimExecucao(r);
        EXPECT_EQ(caixa.texto, c.texto);
        EXPECT_EQ(caixa.tipo, c.icone);
        EXPECT_EQ(caixa.titulo, c.titulo);
        EXPECT_EQ(caixa.mostraErros, c.mostraErros);
        EXPECT_FALSE(caixa.texto.contains(u"coletor"_s));
    }
}

// After a cancel the monthly box names the documents whose month's rows went with the run's earlier
// steps, and those whose files are still an earlier run's.
TEST(FimExecucao, ACancelNamesTheDocumentsToGenerateAgain)
{
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Mensal;
    r.cancelado = true;
    r.desfechos = { no("CADASTROS.XML"), no("CONTABIL.XML") };
    r.naoGerados = { u"CADASTROS-CONTABEIS"_s, u"CONTA-CONTABIL"_s };
    r.anteriores = { u"CONTA-CORRENTE"_s, u"CONCILIAÇÃO BANCÁRIA"_s };
    EXPECT_EQ(CaixaFimExecucao(r).texto,
        u"Operação cancelada pelo usuário!\r\rGravados nesta geração: CADASTROS.XML, CONTABIL.XML.\rContam "
        u"agora como "
        u"não gerados no mês e devem ser gerados novamente: CADASTROS-CONTABEIS, CONTA-CONTABIL.\rDa geração "
        u"anterior, "
        u"não refeitos: CONTA-CORRENTE, CONCILIAÇÃO BANCÁRIA."_s);
}

// Every run asks the same question of its log: a line with text is an error, blank lines are none.
TEST(FimExecucao, ALogWithTextIsARunWithErrors)
{
    const struct
    {
        QStringList log;
        bool comErros;
    } casos[] = {
        { {}, false },
        { { QString() }, false },
        { { u""_s, u"  "_s, u"\t"_s }, false },
        { { u""_s, u"ERRO: X"_s }, true },
        { { u"AVISO: Y"_s }, true },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.log.join(u'|').toStdString());
        EXPECT_EQ(ExecucaoComErros(c.log), c.comErros);
        ResultadoExecucao r;
        r.tipo = TipoExecucao::Licitacao;
        r.desfechos = { no("A.XML") };
        r.log = c.log;
        EXPECT_EQ(CaixaFimExecucao(r).texto.startsWith(u"Existem Arquivo(s) Gerado(s) com Erro!"_s), c.comErros);
    }
}

// A run left by a lost connection shows no end box, whatever its outcomes; any other exception in hand
// does not silence it.
TEST(FimExecucao, NoEndBoxWhileALostConnectionIsHandled)
{
    ResultadoExecucao r;
    r.tipo = TipoExecucao::Mensal;
    ScopedDialogAnswerer respostas([](const DialogRequest &) { return int(Dlg::ResultOk); });
    const struct
    {
        const char *caso;
        std::function<void()> lanca;
        qsizetype caixas;
    } casos[] = {
        { "no exception", nullptr, 1 },
        { "a lost connection", [] { throw db::ConnectionLost(db::Error(db::Error::Kind::Usage, u"perdida"_s)); }, 0 },
        { "a database error", [] { throw db::Error(db::Error::Kind::Usage, u"recusada"_s); }, 1 },
        { "a file error", [] { throw FileCreateError(u"X.XML"_s, ENOSPC); }, 1 },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DialogService::clearHistory();
        FimExecucao fim;
        DesfechosExecucao::registra(no("A.XML"));
        if (!c.lanca) {
            EXPECT_FALSE(PerdaDeConexaoEmCurso());
            fim.encerra(r);
        } else {
            try {
                c.lanca();
            } catch (...) {
                EXPECT_EQ(PerdaDeConexaoEmCurso(), c.caixas == 0);
                fim.encerra(r);
            }
        }
        EXPECT_EQ(DialogService::history().size(), c.caixas);
    }
}

// How a procurement file reaches the folder: whole under a temporary name, its marks and stored copies
// committed, then put in place. A failure before the commit keeps the previous file and marks nothing;
// copies that cannot be stored alone keep the file and its marks; a run broken off at any step leaves,
// once the next run has started, every file with its marks and copies and every mark with its file.
#include "registroprecofixture.h"

#include "db/query.h"
#include "io/gravaarquivo.h"
#include "procurement/generator/geralicregsim.h"
#include "procurement/selection/execucaolicitacao.h"
#include "shell/configuracao.h"
#include "shell/inifile.h"
#include "support/discocheio.h"
#include "support/pastasomenteleitura.h"
#include "shell/trataerrobanco.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class GravacaoLicitacao : public RegistroPrecoFixture
{
protected:
    // The committed lot of a record; empty while it is not marked sent.
    QString lote(int numlic)
    {
        return base.scalar(u"SELECT LOTEENVIO_TCE FROM CADLICITACAO WHERE NUMLIC = :N AND ENVIOU_TCE = 'S' "
                           "AND CADLIC = 'S'"_s,
                       {{u"N"_s, numlic}})
            .toString();
    }
    QByteArray copia(int numlic)
    {
        return base.scalar(u"SELECT ARQUIVO FROM TRESKA4_ARQUIVOS WHERE TABELA = 'CADLICITACAO' AND CHAVE = :N"_s,
                       {{u"N"_s, QString::number(numlic)}})
            .toByteArray();
    }
    QList<DialogRequest> caixasDe(const QString &inicio) const
    {
        QList<DialogRequest> r;
        for (const DialogRequest &c : DialogService::history())
            if (c.text.startsWith(inicio))
                r << c;
        return r;
    }
    bool algumaErroBanco() const
    {
        for (const DialogRequest &c : DialogService::history())
            if (c.caption == TituloErroBanco())
                return true;
        return false;
    }
};

// A price registration that also marks a table its kind does not: the start could not judge its file
// by that mark, so the run stops at the mark, before anything of the file is applied or written.
class RegistroPrecoComOutraMarca : public GeradorLicRegSim
{
public:
    using GeradorLicRegSim::GeradorLicRegSim;

protected:
    void enfileiraEnvio() override
    {
        GeradorLicRegSim::enfileiraEnvio();
        marca(u"DESPES"_s, {u"1"_s});
    }
};

TEST_F(GravacaoLicitacao, AMarkItsKindDoesNotDeclareIsNeverApplied)
{
    TDM &m = dm();
    EXPECT_THROW(
        RegistroPrecoComOutraMarca(argumentos(u"TRESKA4_LIC_REG_SIM_2022_A"_s), painel, fila, {m.QrGeral, m.QrAux, m.QRAUX2})
            .executa(),
        std::logic_error);
    EXPECT_EQ(lote(10), QString());
    EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS"_s).toInt(), 0);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
}

// The copies refused by the database: the file and its marks stay, the copies go, one Portuguese box.
// The marks refused: nothing stays, and the previous file of the same name is as it was.
TEST_F(GravacaoLicitacao, AFailingCopyOrMarkKeepsThePreviousFile)
{
    // The previous file of the new name, left by a run that never marked its records.
    grava(Novo, "sem marcas");
    base.connection().exec(u"CREATE EXCEPTION SEM_GRAVAR 'recusado pelo teste'"_s);
    base.connection().exec(u"CREATE TRIGGER TRESKA4_ARQUIVOS_RECUSA FOR TRESKA4_ARQUIVOS BEFORE INSERT AS "
                           "BEGIN EXCEPTION SEM_GRAVAR; END"_s);
    gera();

    EXPECT_EQ(bytes(Anterior), "anterior");
    EXPECT_TRUE(bytes(Novo).startsWith("<?xml"));
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(lote(11), u"7"_s);
    EXPECT_EQ(copias(), 0);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
    ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
    const DialogRequest &caixa = DialogService::history().first();
    EXPECT_TRUE(caixa.text.startsWith(u"Erro ao Gravar Log dos Arquivos !!!\rO arquivo "_s)) << caixa.text.toStdString();
    EXPECT_TRUE(caixa.text.contains(QDir::toNativeSeparators(saida.filePath(Novo)))) << caixa.text.toStdString();
    EXPECT_FALSE(caixa.text.contains(u"exception"_s, Qt::CaseInsensitive)) << "the engine's text is no message";
    EXPECT_NE(caixa.caption, TituloErroBanco());
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoGerado);

    // Now the marks fail: the file written over by the first part stays as it is now, though the
    // rerun writes other bytes (an object described anew).
    DialogService::clearHistory();
    const QByteArray antes = bytes(Novo);
    ASSERT_TRUE(antes.contains("material de escrit")) << antes.toStdString();
    db::Query(base.connection(), u"UPDATE CADLIC SET DISCR = 'Compra de material de limpeza' WHERE NUMLIC = 10"_s).exec();
    base.connection().exec(u"DROP TRIGGER TRESKA4_ARQUIVOS_RECUSA"_s);
    db::Query(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'X', LOTEENVIO_TCE = NULL, CADLIC = NULL "
                                 "WHERE NUMLIC IN (10, 11)"_s)
        .exec();
    db::Query(base.connection(), u"UPDATE CADLIC SET ENVIOTCE = 'X', LOTEENVIO_TCE = NULL WHERE NUMLIC IN (10, 11)"_s)
        .exec();
    base.connection().exec(u"CREATE TRIGGER CADLICITACAO_RECUSA FOR CADLICITACAO BEFORE UPDATE AS "
                           "BEGIN EXCEPTION SEM_GRAVAR; END"_s);
    gera();

    EXPECT_EQ(bytes(Novo), antes);
    EXPECT_EQ(bytes(Anterior), "anterior");
    EXPECT_EQ(lote(10), QString());
    EXPECT_EQ(copias(), 0);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
    EXPECT_EQ(caixas(), QStringList{u"Erro ao registrar o Envio!!!"_s});
    EXPECT_EQ(painel.arquivos().last().estado, SaidaGeracao::EstadoErro);
}

// A kill at each step of the writing phase. At the moment of the kill no new file stands without its
// marks; once the next run has started, every new file has its records marked with its lot and its
// copies, and every record marked has its file. The next run then sends what is left to send.
TEST_F(GravacaoLicitacao, AKillAtTheFileTheCommitOrTheRenameLeavesMarksTrueToTheFiles)
{
    const struct
    {
        const char *caso;
        GeradorBase::Etapa etapa;
        bool marcado; // the commit was done
    } casos[] = {
        {"file written", GeradorBase::Etapa::ArquivoGravado, false},
        {"marks and copies applied", GeradorBase::Etapa::Registrado, false},
        {"committed, not renamed", GeradorBase::Etapa::Confirmado, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desmarca();
        geraAte(c.etapa);
        // The folder as the kill left it: the file waiting under its temporary name with its record,
        // no new file.
        const QStringList imagem = QDir(saida.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(imagem.size(), 3) << imagem.join(u' ').toStdString();
        EXPECT_FALSE(imagem.contains(Novo));
        EXPECT_EQ(lote(10), c.marcado ? u"7"_s : QString());
        EXPECT_EQ(lote(11), c.marcado ? u"7"_s : QString());

        // The next start.
        GeradorBase::RecuperaInterrompidos(saida.path(), 1);
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden),
            c.marcado ? (QStringList{Anterior, Novo}) : (QStringList{Anterior}));
        EXPECT_EQ(bytes(Anterior), "anterior");
        for (int numlic : {10, 11}) {
            const QString l = lote(numlic);
            if (l.isEmpty())
                continue;
            const QString arquivo = u"TRESKA4_0_REGISTRO_PRECO_LT%1.XML"_s.arg(l);
            EXPECT_FALSE(bytes(arquivo).isEmpty()) << numlic << " marked without its file";
            EXPECT_EQ(copia(numlic), bytes(arquivo)) << numlic;
        }
        ASSERT_EQ(DialogService::history().size(), 1);
        EXPECT_TRUE(DialogService::history().first().text.contains(QDir::toNativeSeparators(saida.filePath(Novo))));
        EXPECT_TRUE(DialogService::history().first().text.contains(
            c.marcado ? u"o arquivo foi colocado na pasta agora"_s : u"Gere-o novamente"_s));

        // The run after it: nothing is sent twice, what was not sent goes now.
        DialogService::clearHistory();
        gera();
        if (c.marcado) {
            EXPECT_EQ(painel.arquivos().last().estado, SaidaGeracao::EstadoNenhum);
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
        } else {
            EXPECT_EQ(lote(10), u"7"_s);
            EXPECT_EQ(copia(10), bytes(Novo));
            EXPECT_EQ(copia(11), bytes(Novo));
        }
    }
}

// The copies refused (the run goes on without them), then a kill between the commit and the rename:
// the records stand marked with neither file nor copies. Only a stored copy says what was sent, so the
// next start neither stores the folder's bytes as the copy nor puts them in place: the file waits with
// its record and is named, at every start, and nothing is sent twice.
TEST_F(GravacaoLicitacao, AKillAfterAFailedCopyKeepsTheFileAndStoresNothingFromTheFolder)
{
    base.connection().exec(u"CREATE EXCEPTION SEM_GRAVAR 'recusado pelo teste'"_s);
    base.connection().exec(u"CREATE TRIGGER TRESKA4_ARQUIVOS_RECUSA FOR TRESKA4_ARQUIVOS BEFORE INSERT AS "
                           "BEGIN EXCEPTION SEM_GRAVAR; END"_s);
    desmarca();
    geraAte(GeradorBase::Etapa::Confirmado);
    base.connection().exec(u"DROP TRIGGER TRESKA4_ARQUIVOS_RECUSA"_s);
    EXPECT_FALSE(QFileInfo::exists(saida.filePath(Novo)));
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(copias(), 0);
    const QStringList folder = QDir(saida.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(folder.size(), 3);

    for (const char *vez : {"first start", "second start"}) {
        SCOPED_TRACE(vez);
        DialogService::clearHistory();
        GeradorBase::RecuperaInterrompidos(saida.path(), 1);
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), folder);
        EXPECT_EQ(copias(), 0);
        ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
        const QString texto = DialogService::history().first().text;
        EXPECT_TRUE(texto.startsWith(u"Os registros do arquivo "_s + QDir::toNativeSeparators(saida.filePath(Novo))
            + u" foram marcados como enviados no lote 7, mas a base de dados não guarda a cópia desse lote"_s))
            << texto.toStdString();
    }
    gera();
    EXPECT_EQ(painel.arquivos().last().estado, SaidaGeracao::EstadoNenhum);
    EXPECT_FALSE(QFileInfo::exists(saida.filePath(Novo)));
}

// A committed file the folder does not take at the next start (now read-only) stays under its temporary
// name with its record, its records still marked, and the user is told; the start after puts it in place.
TEST_F(GravacaoLicitacao, ACommittedFileTheFolderRefusesWaitsForTheNextStart)
{
    desmarca();
    geraAte(GeradorBase::Etapa::Confirmado);
    const QStringList deixados = QDir(saida.path()).entryList(QDir::Files | QDir::Hidden);
    {
        const fixture::PastaSomenteLeitura somenteLeitura(saida.path());
        if (!somenteLeitura.ok())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        GeradorBase::RecuperaInterrompidos(saida.path(), 1);
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), deixados);
    }
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(caixas(), QStringList{u"A geração anterior foi interrompida antes de colocar o arquivo "_s
                                    + QDir::toNativeSeparators(saida.filePath(Novo))
                                    + u" na pasta. Seus registros já estavam marcados como enviados, mas o arquivo não "
                                      "pôde ser colocado na pasta agora (sem permissão de gravação). A próxima geração "
                                      "tentará de novo."_s});

    DialogService::clearHistory();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
    EXPECT_EQ(copia(10), bytes(Novo));
    EXPECT_EQ(caixas().size(), 1);
}

// The move that follows the commit fails (the file's name taken by a folder in the meantime): the
// records are marked, so the file waits under its temporary name with its record, and the run's one
// box says that it waits for the next start, the log why; the next start puts it in place.
TEST_F(GravacaoLicitacao, AFileNotMovedAfterTheCommitIsPutInPlaceAtTheNextStart)
{
    const ConfiguracaoExecucao configuracao(saida.path());
    dm();
    desmarca();
    GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
        if (e == GeradorBase::Etapa::Confirmado)
            QDir(saida.path()).mkdir(Novo);
    };
    {
        ExecucaoLicitacao run(painel);
        EXPECT_TRUE(run.executa(u"1"_s, {1}));
    }
    GeradorBase::Interrupcao = nullptr;
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_EQ(caixas(), QStringList{u"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!\r\r"
                                    "Aguardam o início da próxima geração para serem colocados na pasta: "_s
                                    + Novo + u'.'});
    EXPECT_EQ(painel.memo(), QStringList{u"ERRO: Não foi possível criar o arquivo \"%1\": o nome é de uma pasta. Os "
                                         "registros foram marcados como enviados no lote 7: o arquivo será colocado na "
                                         "pasta no início da próxima geração."_s.arg(saida.filePath(Novo))});

    ASSERT_TRUE(QDir(saida.path()).rmdir(Novo));
    DialogService::clearHistory();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
    EXPECT_EQ(copia(10), bytes(Novo));
    EXPECT_EQ(copia(11), bytes(Novo));
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().endsWith(u"o arquivo foi colocado na pasta agora."_s)) << caixas().first().toStdString();
}

// A folder that takes no file: the previous file and the records stay as they were, the user reads the
// file, its folder and the reason once, and the run is stopped as a file error.
TEST_F(GravacaoLicitacao, AFileTheDiskRefusesIsAFileErrorAndMarksNothing)
{
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, saida.filePath(Novo)));
    try {
        gera();
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &e) {
        EXPECT_EQ(e.reason(), u"sem espaço em disco"_s);
    }
    EXPECT_EQ(lote(10), QString());
    EXPECT_EQ(copias(), 0);
    EXPECT_EQ(bytes(Anterior), "anterior");
    EXPECT_FALSE(dm().Conexao.inTransaction());
    EXPECT_FALSE(dm().CdsArqTreska.isActive());
    // The run's end box tells it, from the file's outcome.
    EXPECT_TRUE(DialogService::history().isEmpty()) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(painel.arquivos().first().estado, SaidaGeracao::EstadoErro);
    ASSERT_EQ(painel.memo().size(), 1);
    EXPECT_TRUE(painel.memo().first().startsWith(u"ERRO: Não foi possível criar o arquivo"_s));
}

// The generation run over a folder that is full (a file that only the full device takes, or a real
// full disk) or read-only: the run's one box, with the folder, the reason and what to do, or the file
// and the reason, none of the database's; the previous file kept and nothing marked. A full disk stops
// the run and names the rows after it as not tried; a refused permission ends only its row, and the
// rows after it, which have nothing to send here, are tried.
TEST_F(GravacaoLicitacao, AFullOrReadOnlyFolderIsOneFileErrorOfTheRun)
{
    const ConfiguracaoExecucao configuracao(saida.path());
    dm();
    const QString naoTentados = u"Não gerados nesta geração: LICITAÇÕES - TODAS AS MODALIDADES (MAIS REGISTRO DE PREÇO E "
                                "NÃO CARONA / ADESÃO), DISPENSA/INEXIGIBILIDADE."_s;
    const QString semEspaco = u"Não foi possível gravar os arquivos: sem espaço em disco na pasta "_s;
    const QString fimSemEspaco = u".\rLibere espaço no disco, ou escolha outra pasta de saída em \"Configurações\", e "
                                 "gere os arquivos novamente.\r\rNenhum arquivo foi gerado.\r\r"_s
        + naoTentados;
    const QString negado = u"Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!\r\r"
                           "Não foi possível criar o arquivo \"%1\": sem permissão de gravação."_s.arg(saida.filePath(Novo));

    const struct
    {
        const char *caso;
        // What makes the folder refuse the file; sets `pula` when the machine cannot.
        std::function<std::shared_ptr<void>(QString &pula)> prepara;
        bool cheio;
    } casos[] = {
        {"full device", [&](QString &) {
             QFile::link(u"/dev/full"_s, saida.filePath(Novo));
             return std::shared_ptr<void>();
         },
            true},
        {"real full disk", [&](QString &pula) -> std::shared_ptr<void> {
             auto disco = std::make_shared<fixture::DiscoCheio>(saida.path());
             if (!disco->montado())
                 pula = disco->motivo();
             return disco;
         },
            true},
        {"read-only", [&](QString &pula) -> std::shared_ptr<void> {
             auto somenteLeitura = std::make_shared<fixture::PastaSomenteLeitura>(saida.path());
             if (!somenteLeitura->ok())
                 pula = u"the folder cannot be made read-only here"_s;
             return somenteLeitura;
         },
            false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DialogService::clearHistory();
        painel.limpa();
        {
            QString pula;
            const std::shared_ptr<void> recusa = c.prepara(pula);
            if (!pula.isEmpty()) {
                std::cout << "[  SKIPPED ] " << c.caso << ": " << pula.toStdString() << std::endl;
                continue;
            }
            ExecucaoLicitacao run(painel);
            bool terminou = false;
            EXPECT_NO_THROW(terminou = run.executa(u"1"_s, {1, 2, 3}));
            EXPECT_TRUE(terminou);
        }
        QStringList textos;
        for (const DialogRequest &r : DialogService::history()) {
            textos << r.text;
            EXPECT_NE(r.caption, TituloErroBanco());
        }
        ASSERT_EQ(textos.size(), 1) << textos.join(u" | "_s).toStdString();
        if (c.cheio) {
            EXPECT_TRUE(textos.first().startsWith(semEspaco + saida.path())) << textos.first().toStdString();
            // The file the disk refused is named last, as the log names it.
            EXPECT_TRUE(textos.first().endsWith(fimSemEspaco + u"\rNão foi possível criar o arquivo \""_s
                + saida.filePath(Novo) + u"\": sem espaço em disco."_s))
                << textos.first().toStdString();
        } else {
            EXPECT_EQ(textos.first(), negado);
        }
        EXPECT_EQ(painel.memo().size(), 1) << painel.memo().join(u'\n').toStdString();
        EXPECT_EQ(lote(10), QString());
        EXPECT_EQ(lote(11), QString());
        EXPECT_EQ(copias(), 0);
        EXPECT_EQ(bytes(Anterior), "anterior");
        QFile::remove(saida.filePath(Novo));
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{Anterior});
    }
}

// The next run's start finds a file left under its temporary name without the record the writer puts
// beside it first: nothing tells what it is, so it is kept and named.
TEST_F(GravacaoLicitacao, TheRunStartsByTellingAnInterruptedFile)
{
    dm();
    grava(u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Ab12Cd"_s, "<?xml?>");
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Ab12Cd"_s, Anterior}));
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"sem o seu registro"_s)) << caixas().first().toStdString();
    EXPECT_TRUE(caixas().first().contains(QDir::toNativeSeparators(saida.filePath(u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Ab12Cd"_s))));
    QFile::remove(saida.filePath(u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Ab12Cd"_s));
    // Files of other programs and other names stay, unnamed.
    grava(u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.abc"_s, "x");
    grava(u".outro.XML.Ab12Cd"_s, "x");
    DialogService::clearHistory();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_TRUE(caixas().isEmpty());
}

// A waiting file without its record is no run's (the writer writes the record first): it is never put
// in place, not even when its bytes are those of a stored copy, and a record alone that does not read
// is named too. Both stay as they are, in one box.
TEST_F(GravacaoLicitacao, AnInterruptedFileWithoutItsRecordIsNeverPutInPlace)
{
    dm();
    const QString nome = u"TRESKA4_0_REGISTRO_PRECO_LT4.XML"_s;
    const QString temporario = u"."_s + nome + u".Zz98Yy"_s;
    grava(temporario, "<?xml guardado?>");
    // The bytes of a stored copy of another kind and lot.
    base.insert(u"TRESKA4_ARQUIVOS"_s, {{u"CODIGO"_s, 1}, {u"TABELA"_s, u"DESPES"_s}, {u"CHAVE"_s, u"9"_s},
                                           {u"DATA"_s, QDate(2021, 5, 10)}, {u"ARQUIVO"_s, QByteArray("<?xml guardado?>")}});
    grava(u".TRESKA4_0_REGISTRO_PRECO_LT5.XML.Qq11Ww.envio"_s, "{}");
    const QMap<QString, QByteArray> antes = pasta();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(pasta(), antes);
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(QDir::toNativeSeparators(saida.filePath(temporario))
        + u" sem o seu registro. O arquivo foi mantido como está; informe o suporte."_s))
        << caixas().first().toStdString();
    EXPECT_TRUE(caixas().first().contains(u"é de outra versão do programa"_s)) << caixas().first().toStdString();
}

// A record that does not read says nothing of the marks: the name's kind and lot are judged by the
// database, which committed nothing of lot 4, so the file and the record go and the user is told.
TEST_F(GravacaoLicitacao, AnInterruptedFileWhoseRecordDoesNotReadIsJudgedByItsName)
{
    dm();
    const QString temporario = u".TRESKA4_0_REGISTRO_PRECO_LT4.XML.Zz98Yy"_s;
    grava(temporario, "<?xml nao guardado?>");
    grava(temporario + u".envio"_s, "{ cortado");
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"Gere-o novamente"_s)) << caixas().first().toStdString();
}

} // namespace

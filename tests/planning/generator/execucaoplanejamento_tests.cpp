// The planning run: its stops and their messages, the order of the items, the end message that
// follows only what this run did, and the cancel.
#include "planning/generator/geradortest.h"

#include "planning/generator/execucaoplanejamento.h"
#include "shell/configuracao.h"
#include "shell/trataerrobanco.h"
#include "support/pastasomenteleitura.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

class ExecucaoPlanejamentoTest : public GeradorPlanejamentoTest
{
protected:
    ExecucaoPlanejamentoTest()
    {
        configuraRun();
        exec(QStringLiteral("UPDATE PARAMORC SET DTPUBLICACAO = '15.12.2020', DTVIGENCIA = '01.01.2021'"));
    }

    // Runs with the items given and answers every box with OK (the ODS question with Yes).
    QStringList executa(TEscolhaPacote pacote, std::initializer_list<int> itens)
    {
        TPedidoPlanejamento pedido{pacote, {}};
        for (int i : itens)
            pedido.itens[i] = true;
        DialogService::clearHistory();
        run.emplace(dm(), saida);
        run->executa(pedido);
        QStringList caixas;
        for (const DialogRequest &r : DialogService::history())
            caixas << r.text;
        return caixas;
    }

    // The files the run put in the folder, in the order of the file list.
    QStringList nomes() const
    {
        QStringList r;
        for (const ArquivoGerado &a : saida.arquivos()) {
            const QString nome = QFileInfo(a.nome).fileName();
            if (!nome.isEmpty() && !r.contains(nome) && QFileInfo(QDir(pasta.path()).filePath(nome)).isFile())
                r << nome;
        }
        return r;
    }

    std::optional<TExecucaoPlanejamento> run;
};

const QString Sucesso = QStringLiteral("Arquivos gerados com sucesso!");
const QString VerErros = QStringLiteral("Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!");
const QString NadaGerado
    = QStringLiteral("Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!");
const QString Quadrimestre = QStringLiteral("Informe o Quadrimestre de referência!");

TEST_F(ExecucaoPlanejamentoTest, TheItemsRunInTheirOrderAndWriteIntoTheFolder)
{
    const QStringList caixas = executa({1, 0}, {ItemPlanejamento::PPA, ItemPlanejamento::ODS, ItemPlanejamento::Reenvio,
                                                   ItemPlanejamento::Cadastro});
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_01QUAD.XML"),
                           QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_REENVIO.XML"),
                           QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_ODS_2021.XML"),
                           QStringLiteral("TRESKA_PPA_ATUALIZADO_2021_01QUAD_A.XML")}));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    EXPECT_EQ(run->contexto().municipio, QStringLiteral("6291"));
    EXPECT_EQ(run->contexto().entidade, QStringLiteral("6291"));
    // The plan's findings (programs without goals, without ODS) point to the errors tab.
    EXPECT_EQ(caixas.value(caixas.size() - 1), VerErros);
    EXPECT_EQ(saida.pagina(), 1);
}

// Runs that write no file: each ends with a box, and none says files were generated.
TEST_F(ExecucaoPlanejamentoTest, WhatARunEndsWith)
{
    const struct
    {
        const char *caso;
        TEscolhaPacote pacote;
        std::vector<int> itens;
        QStringList caixas;
        bool semModuloPpa = false;
    } casos[] = {
        {"nothing checked", {1, 0}, {},
            {QStringLiteral("Marque abaixo da palavra \"PLANEJAMENTO\" os arquivos que deseja criar!")}},
        // An updated package without its quadrimester is asked for it before any file is written,
        // whatever its items.
        {"updated registry", {1, -1}, {ItemPlanejamento::Cadastro}, {Quadrimestre}},
        {"updated registry, guidelines and budget", {1, -1},
            {ItemPlanejamento::Cadastro, ItemPlanejamento::LDO, ItemPlanejamento::LOA}, {Quadrimestre}},
        {"updated registry, goal registry and plan", {1, -1},
            {ItemPlanejamento::Cadastro, ItemPlanejamento::ODS, ItemPlanejamento::PPA}, {Quadrimestre}},
        {"updated re-send", {1, -1}, {ItemPlanejamento::Reenvio}, {Quadrimestre}},
        {"updated budget alone", {1, -1}, {ItemPlanejamento::LOA}, {Quadrimestre}},
        // The guidelines refused for the missing planning module: the line is in the memo, but no
        // file was written.
        {"guidelines without the planning module", {0, -1}, {ItemPlanejamento::LDO},
            {QStringLiteral("Geração do Arquivo XML não Permitida!!!\rEfetue a Atualização do Módulo PPA/LDO!!!"),
                NadaGerado},
            true},
    };
    for (const auto &c : casos) {
        moduloPpa(!c.semModuloPpa);
        TPedidoPlanejamento pedido{c.pacote, {}};
        for (int i : c.itens)
            pedido.itens[i] = true;
        // A line left by an earlier run never chooses this run's end message.
        saida.adicionaLinhaMemo(QStringLiteral("linha de outra execução"));
        saida.alteraLabel(QStringLiteral("ARQUIVO_DE_OUTRA_EXECUCAO.XML"));
        DialogService::clearHistory();
        exec(QStringLiteral("INSERT INTO PPA_PROGODS (CODPROG, CODODS, CODMETAODS) VALUES (4, 11, 1)"));
        TExecucaoPlanejamento r(dm(), saida);
        r.executa(pedido);
        exec(QStringLiteral("DELETE FROM PPA_PROGODS WHERE CODPROG = 4"));
        QStringList caixas;
        for (const DialogRequest &d : DialogService::history())
            caixas << d.text;
        EXPECT_EQ(caixas, c.caixas) << c.caso;
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.caso;
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty()) << c.caso;
        EXPECT_FALSE(saida.memo().contains(QStringLiteral("linha de outra execução"))) << c.caso;
        EXPECT_TRUE(saida.label().isEmpty()) << c.caso;
    }
}

// A full output folder (the first file taken only by the full device) or a read-only one: the file
// errors are told once, in the end box, with their cause, and nothing as a database error. A full disk
// stops the run at its first file and names the item not tried; a refused permission ends only the
// item, and the next one meets the folder in its turn.
TEST_F(ExecucaoPlanejamentoTest, AFullOrReadOnlyFolderIsOneFileErrorOfTheRun)
{
    const QString primeiro = arquivo(QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_01QUAD.XML"));
    const struct
    {
        const char *caso;
        bool somenteLeitura;
        QString motivo;
    } casos[] = {
        {"full", false, QStringLiteral("sem espaço em disco")},
        {"read-only", true, QStringLiteral("sem permissão de gravação")},
    };
    // The one box: a full disk names the folder and what to do, another cause the file and its reason.
    const auto caixa = [&](const auto &c) {
        return c.somenteLeitura
            ? QStringLiteral("Nenhum arquivo foi gerado, verifique os erros encontrados na aba \"Log Erros\"!\r\r"
                             "Não foi possível criar o arquivo \"%1\": %2.\rNão foi possível criar o arquivo \"%3\": %2.")
                  .arg(primeiro, c.motivo, arquivo(QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_ODS_2021.XML")))
            : QStringLiteral("Não foi possível gravar os arquivos: sem espaço em disco na pasta %1.\rLibere espaço no "
                             "disco, ou escolha outra pasta de saída em \"Configurações\", e gere os arquivos "
                             "novamente.\r\rNenhum arquivo foi gerado.\r\rNão gerados nesta geração: CADASTROS PROGRAMAS ODS.\r"
                             "Não foi possível criar o arquivo \"%2\": sem espaço em disco.")
                  .arg(pasta.path(), primeiro);
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(primeiro);
        if (!c.somenteLeitura) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), primeiro));
        }
        QStringList caixas;
        {
            std::unique_ptr<fixture::PastaSomenteLeitura> trava;
            if (c.somenteLeitura) {
                trava = std::make_unique<fixture::PastaSomenteLeitura>(pasta.path());
                // The last case: nothing after it is skipped.
                if (!trava->ok())
                    GTEST_SKIP() << "the folder cannot be made read-only here";
            }
            EXPECT_NO_THROW(caixas = executa({1, 0}, {ItemPlanejamento::Cadastro, ItemPlanejamento::ODS}));
        }
        EXPECT_EQ(caixas, QStringList{caixa(c)});
        for (const DialogRequest &r : DialogService::history())
            EXPECT_NE(r.caption, TituloErroBanco());
        EXPECT_TRUE(nomes().isEmpty());
        EXPECT_TRUE(saida.memo().contains(
            QStringLiteral("ERRO: Não foi possível criar o arquivo \"%1\": %2.").arg(primeiro, c.motivo)));
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
            c.somenteLeitura ? QStringList() : QStringList{QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_01QUAD.XML")});
    }
}

TEST_F(ExecucaoPlanejamentoTest, StopsOnTheSettingsOfTheRun)
{
    escreveIni(QStringLiteral("[12.345.678/0001-95]\r\nDIR2021=%1\r\n").arg(pasta.path()));
    EXPECT_EQ(executa({1, 0}, {ItemPlanejamento::ODS}),
        QStringList{QStringLiteral("O código SIAFI do municipio não foi informado! Entre em \"Configurações Iniciais\" e informe!")});

    escreveIni(QStringLiteral("[12.345.678/0001-95]\r\nDIR2021=%1/falta\r\nSIAFI_CODIGO=%2\r\n")
                   .arg(pasta.path(), QString(29, u'x') + QStringLiteral("6291")));
    EXPECT_EQ(executa({1, 0}, {ItemPlanejamento::ODS}),
        QStringList{QStringLiteral("O diretório ") + pasta.path()
            + QStringLiteral("/falta onde serão salvos os arquivos XML não existe!")});

    exec(QStringLiteral("UPDATE CADCLI SET EMPRESA = 9"));
    const QStringList caixas = executa({1, 0}, {ItemPlanejamento::ODS});
    EXPECT_TRUE(caixas.value(0).startsWith(QStringLiteral("A entidade contábil não está definida nos parâmetros do Sistema!")));
    EXPECT_EQ(caixas.value(1), NadaGerado);
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral("MODULO CONTAS:-> ENTIDADE: 9 NÃO ENCONTRADA NAS CONFIGURAÇÕES INICIAIS")});
}

TEST_F(ExecucaoPlanejamentoTest, TheGuidelinesItemNeedsThePlanningModuleAndConvertedData)
{
    const QString ini = QStringLiteral("[12.345.678/0001-95]\r\nDIR2021=%1\r\nSIAFI_CODIGO=%2\r\n[PATH]\r\nMODULO_PPA=%3\r\n")
                            .arg(pasta.path(), QString(29, u'x') + QStringLiteral("6291"));
    escreveIni(ini.arg(QStringLiteral("NAOEXISTE.EXE")));
    QStringList caixas = executa({0, -1}, {ItemPlanejamento::LDO});
    EXPECT_EQ(caixas.value(0), QStringLiteral("Geração do Arquivo XML não Permitida!!!\rEfetue a Atualização do Módulo PPA/LDO!!!"));
    // The log names the file looked for, beside the program, and the setting that names it.
    EXPECT_EQ(saida.memo(), QStringList{QStringLiteral("MÓDULO PPA/LDO NÃO ENCONTRADO: ")
        + QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("NAOEXISTE.EXE")))
        + QStringLiteral(" (TRESKA.INI [PATH] MODULO_PPA)")});
    EXPECT_EQ(caixas.value(1), NadaGerado);
    EXPECT_TRUE(nomes().isEmpty());

    // The module beside the program (here by its full path), but the plan still in the old tables.
    const QString modulo = QDir(config.path()).filePath(QStringLiteral("PPALDO.EXE"));
    QFile m(modulo);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.close();
    escreveIni(ini.arg(modulo));
    exec(QStringLiteral("INSERT INTO PPAPROG (PROGRAMA) VALUES ('0001')"));
    exec(QStringLiteral("DELETE FROM PPA_METAS"));
    exec(QStringLiteral("DELETE FROM PPA_ACOES"));
    exec(QStringLiteral("DELETE FROM PPA_PROGRAMA"));
    caixas = executa({0, -1}, {ItemPlanejamento::LDO});
    EXPECT_EQ(caixas.value(0),
        QStringLiteral("Geração do Arquivo XML não Permitida!!!\rEntre no Módulo PPA\\LDO e efetue a Conversão dos Dados!!!"));
    EXPECT_TRUE(nomes().isEmpty());
}

// The updated guidelines without their law's number: the line is told and the run ends there, so the
// budget after it is not written; what was written before stays.
TEST_F(ExecucaoPlanejamentoTest, TheGuidelinesLawWithoutNumberEndsTheRun)
{
    moduloPpa(true);
    exec(QStringLiteral("UPDATE PPA_CADASTRO SET LEI = NULL WHERE MODULO = 'LDO'"));
    const struct
    {
        const char *caso;
        std::vector<int> itens;
        QStringList arquivos;
        QString caixa;
    } casos[] = {
        {"guidelines and budget", {ItemPlanejamento::LDO, ItemPlanejamento::LOA}, {}, NadaGerado},
        {"registry, guidelines and budget", {ItemPlanejamento::Cadastro, ItemPlanejamento::LDO, ItemPlanejamento::LOA},
            {QStringLiteral("TRESKA_CADASTRO_PLANEJAMENTO_01QUAD.XML")}, VerErros},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString &a : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(arquivo(a));
        TPedidoPlanejamento pedido{{1, 0}, {}};
        for (int i : c.itens)
            pedido.itens[i] = true;
        DialogService::clearHistory();
        run.emplace(dm(), saida);
        EXPECT_NO_THROW(run->executa(pedido));
        EXPECT_EQ(nomes(), c.arquivos);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), c.arquivos);
        EXPECT_TRUE(saida.memo().contains(QStringLiteral("Lei da LDO não informada...")));
        ASSERT_FALSE(DialogService::history().isEmpty());
        EXPECT_EQ(DialogService::history().last().text, c.caixa);
        EXPECT_EQ(saida.pagina(), 1);
    }
}

// The cancel button is asked about once, at the generator's next check point: "Sim" skips the later
// items, "Não" lets the run go on to its end.
TEST_F(ExecucaoPlanejamentoTest, ACancelDuringTheRegistrySkipsTheLaterItems)
{
    const struct
    {
        const char *caso;
        int resposta;
        int arquivos;
        QString fim;
    } casos[] = {
        {"confirmed", Dlg::ResultYes, 0, QStringLiteral("Operação Cancelada pelo Usuário!\r\rNenhum arquivo foi gerado.")},
        // The fixture's plan logs lines of its own.
        {"withdrawn", Dlg::ResultNo, 2,
            QStringLiteral("Arquivos gerados, verifique os erros encontrados na aba \"Log Erros\"!")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString &f : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(QDir(pasta.path()).filePath(f));
        TPedidoPlanejamento pedido{{1, 0}, {}};
        pedido.itens[ItemPlanejamento::Cadastro] = true;
        pedido.itens[ItemPlanejamento::PPA] = true;
        TExecucaoPlanejamento r(dm(), saida);
        // Pressed once, as the registry begins.
        bool pressionado = false;
        r.mostraGerando = [&](bool gerando) {
            if (gerando && !pressionado)
                r.Tag = 1;
            pressionado = true;
        };
        ScopedDialogAnswerer respostas([&](const DialogRequest &q) {
            return q.text == QStringLiteral("Cancelar?") ? c.resposta : int(Dlg::ResultOk);
        });
        DialogService::clearHistory();
        r.executa(pedido);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), c.arquivos);
        int perguntas = 0;
        for (const DialogRequest &q : DialogService::history())
            perguntas += q.text == QStringLiteral("Cancelar?");
        EXPECT_EQ(perguntas, 1);
        ASSERT_FALSE(DialogService::history().isEmpty());
        EXPECT_EQ(DialogService::history().last().text, c.fim);
        EXPECT_EQ(r.Tag, 0);
    }
}

} // namespace

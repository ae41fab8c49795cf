// The record a killed procurement run leaves beside its waiting file is read back from a folder other
// stations share: only what the database committed of the file's kind and lot goes in place, byte for
// byte its stored copy; a lot it holds no mark of goes, whatever the record or the file say; the rest is
// named in one box, changes no row and never stops the generation.
#include "registroenviofixture.h"

#include "support/discocheio.h"

#include "db/query.h"
#include "procurement/generator/enviopendente.h"
#include "procurement/selection/execucaolicitacao.h"
#include "procurement/selection/geradoreslicitacao.h"
#include "shell/shellexceptions.h"
#include "shell/tdm.h"
#include "shell/trataerrobanco.h"
#include "shell/treskaapplication.h"
#include "support/comoacao.h"
#include "support/cortaconexao.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QJsonObject comMarca(QJsonObject o, const std::function<void(QJsonObject &)> &muda)
{
    QJsonArray marcas = o.value(u"marcas"_s).toArray();
    QJsonObject m = marcas.first().toObject();
    muda(m);
    marcas[0] = m;
    o.insert(u"marcas"_s, marcas);
    return o;
}

QJsonObject comCopia(QJsonObject o, const QString &tabela, const QString &chave)
{
    QJsonArray copias = o.value(u"copias"_s).toArray();
    copias.append(QJsonObject{{u"TABELA"_s, tabela}, {u"CHAVE"_s, chave}, {u"CHAVE2"_s, u""_s}, {u"CHAVE3"_s, u""_s}});
    o.insert(u"copias"_s, copias);
    return o;
}

enum class Fim { Colocado, Removido, Mantido };

struct Caso
{
    const char *caso;
    GeradorBase::Etapa etapa; // where the run that left the record died
    std::function<void(RegistroEnvio &)> forja;
    Fim fim;
    QString diz;
    int copias = 2; // stored with the file's bytes once the file is in place
};

// A record left by a kill before the commit or after it, then forged in one way each.
std::vector<Caso> casos()
{
    return {
        {"committed", GeradorBase::Etapa::Confirmado, {}, Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        // Only the stored copy says what was sent: the folder's bytes are never stored in its place.
        {"copies lost, one record unlocked since", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.altera(u"DELETE FROM TRESKA4_ARQUIVOS"_s);
                t.altera(u"UPDATE CADLICITACAO SET ENVIOU_TCE = NULL, LOTEENVIO_TCE = NULL WHERE NUMLIC = 11"_s);
            },
            Fim::Mantido, u"a base de dados não guarda a cópia desse lote"_s},
        {"not committed", GeradorBase::Etapa::ArquivoGravado, {}, Fim::Removido, u"Gere-o novamente"_s},
        // What a kill inside the file's write leaves: the whole record beside a short file.
        {"not committed, file cut short", GeradorBase::Etapa::ArquivoGravado,
            [](RegistroEnvio &t) { ASSERT_TRUE(QFile::resize(t.temporario(), 100)); }, Fim::Removido,
            u"Gere-o novamente"_s},
        {"not committed, file empty, record forged", GeradorBase::Etapa::ArquivoGravado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) { m[u"CHAVEVALOR"_s] = u"10 OR 1=1"_s; }));
                ASSERT_TRUE(QFile::resize(t.temporario(), 0));
            },
            Fim::Removido, u"Gere-o novamente"_s},
        {"column not a mark", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) {
                    m[u"TABELA"_s] = u"TABEMPRESA"_s;
                    m[u"CHAVE"_s] = u"EMPRESA"_s;
                    m[u"CHAVEVALOR"_s] = u"1"_s;
                    m[u"CAMPO"_s] = u"GERA_TRESKA"_s;
                    m[u"CAMPOVALOR"_s] = u"N"_s;
                }));
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"key as mark", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) {
                    m[u"TABELA"_s] = u"CADLICITACAO"_s;
                    m[u"CAMPO"_s] = u"NLICITACAO"_s;
                    m[u"CAMPOVALOR"_s] = u"99"_s;
                }));
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"value too long", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) {
                    m[u"TABELA"_s] = u"CADLICITACAO"_s;
                    m[u"CAMPO"_s] = u"ENVIOU_TCE"_s;
                    m[u"CAMPOVALOR"_s] = QString(35, u'S');
                }));
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"bad key type", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) { m[u"CHAVEVALOR"_s] = u"10 OR 1=1"_s; }));
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"wrong JSON type", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) { m[u"CHAVEVALOR"_s] = 10; }));
            },
            Fim::Mantido, u"não são do tipo de um registro"_s},
        {"wrong lot", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QJsonObject o = t.registro();
                o[u"lote"_s] = 6;
                t.regrava(o);
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"wrong hash", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QFile f(t.temporario());
                ASSERT_TRUE(f.open(QIODevice::Append));
                f.write("<!-- outro -->");
            },
            Fim::Colocado, u"foi colocada na pasta a cópia guardada"_s},
        {"copy not of a mark", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) { t.regrava(comCopia(t.registro(), u"CADLIC'; DROP TABLE X --"_s, u"999"_s)); },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"copy of an unmarked table", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) { t.regrava(comCopia(t.registro(), u"TABEMPRESA"_s, u"1"_s)); },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"another exercise", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QJsonObject o = t.registro();
                o[u"exercicio"_s] = 2022;
                t.regrava(o);
            },
            Fim::Mantido, u"é do exercício 2022"_s},
        {"database lost", GeradorBase::Etapa::Confirmado, [](RegistroEnvio &t) { t.perdeConexao(); }, Fim::Mantido,
            u"a base de dados não pôde dizer se os seus registros foram marcados como enviados"_s},
        {"the database holds another lot", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.altera(u"UPDATE CADLICITACAO SET LOTEENVIO_TCE = 8 WHERE NUMLIC IN (10, 11)"_s);
                t.altera(u"UPDATE CADLIC SET LOTEENVIO_TCE = 8 WHERE NUMLIC IN (10, 11)"_s);
            },
            Fim::Removido, u"Gere-o novamente"_s},
        {"another entity", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QJsonObject o = t.registro();
                o[u"entidade"_s] = 99;
                t.regrava(o);
            },
            Fim::Mantido, u"é da entidade 99"_s},
        {"marks of another kind of file", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.regrava(comMarca(t.registro(), [](QJsonObject &m) {
                    m[u"TABELA"_s] = u"AJUSTE_TRESKA"_s;
                    m[u"CHAVE"_s] = u"CODAJUSTE"_s;
                    m[u"CAMPO"_s] = u"ENVIOU"_s;
                    m[u"CAMPOVALOR"_s] = u"S"_s;
                }));
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"other bytes than the copies stored", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) { t.forjaArquivo("<?xml forjado?>"); },
            Fim::Colocado, u"foi colocada na pasta a cópia guardada"_s},
        // A forged file whose record hashes it and lists no copies, and one whose marks are lots of
        // another date: the database's copy is what goes in place, and no copy is added.
        {"forged file, record listing no copies", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.forjaArquivo("<?xml forjado?>");
                QJsonObject o = t.registro();
                o[u"copias"_s] = QJsonArray();
                t.regrava(o);
            },
            Fim::Colocado, u"foi colocada na pasta a cópia guardada"_s},
        {"forged file, lot marks only, another date", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                t.forjaArquivo("<?xml forjado?>");
                QJsonObject o = t.registro();
                QJsonArray marcas;
                for (const QJsonValue &m : o.value(u"marcas"_s).toArray())
                    if (m.toObject().value(u"CAMPO"_s).toString() == u"LOTEENVIO_TCE"_s)
                        marcas.append(m);
                o[u"marcas"_s] = marcas;
                o[u"data"_s] = u"2021-05-11"_s;
                t.regrava(o);
            },
            Fim::Colocado, u"foi colocada na pasta a cópia guardada"_s},
        {"more copies than marks", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QJsonObject o = t.registro();
                for (int i = 0; i < 10000; ++i)
                    o = comCopia(o, u"CADLICITACAO"_s, u"10"_s);
                t.regrava(o);
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        // Written by the previous version, with what it held besides: read as the start reads it.
        {"record of the previous version", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QJsonObject o = t.registro();
                o[u"versao"_s] = 2;
                o[u"lote"_s] = 7;
                o[u"sha256"_s] = QString(64, u'0');
                o[u"data"_s] = u"2021-05-10"_s;
                o[u"hora"_s] = u"14:30:00.000"_s;
                o[u"copias"_s] = QJsonArray();
                t.regrava(o);
            },
            Fim::Colocado, u"o arquivo foi colocado na pasta agora"_s},
        {"too large to be one", GeradorBase::Etapa::Confirmado,
            [](RegistroEnvio &t) {
                QJsonObject o = t.registro();
                o[u"sobra"_s] = QString(5 * 1024 * 1024, u' ');
                t.regrava(o);
            },
            Fim::Mantido, u"é grande demais"_s},
    };
}

TEST_F(RegistroEnvio, OnlyWhatTheDatabaseCommittedGoesInPlaceWhateverTheRecordOrTheFileSay)
{
    for (const Caso &c : casos()) {
        SCOPED_TRACE(c.caso);
        desmarca();
        geraAte(c.etapa);
        const QString temporario = this->temporario();
        ASSERT_FALSE(temporario.isEmpty());
        if (c.forja)
            c.forja(*this);
        const QMap<QString, QByteArray> antes = pasta();
        const QString linhasAntes = linhas();
        DialogService::clearHistory();

        GeradorBase::RecuperaInterrompidos(saida.path(), 1);

        ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
        const QString texto = DialogService::history().first().text;
        EXPECT_TRUE(texto.contains(c.diz)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(saida.filePath(Novo)))) << texto.toStdString();
        switch (c.fim) {
        case Fim::Colocado:
            // Byte for byte the copy the run stored, and no copy added.
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
            EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE ARQUIVO = :A"_s,
                          {{u"A"_s, bytes(Novo)}})
                          .toInt(),
                c.copias);
            EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS"_s).toInt(), c.copias);
            EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE CHAVE = '11'"_s).toInt(), c.copias - 1);
            break;
        case Fim::Removido:
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
            EXPECT_EQ(linhas(), linhasAntes);
            break;
        case Fim::Mantido:
            EXPECT_EQ(pasta(), antes);
            EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(EnvioPendente::caminhoDe(temporario))))
                << texto.toStdString();
            EXPECT_EQ(linhas(), linhasAntes);
            break;
        }
        // A refusal is no error of the run: every kind is generated after it.
        geraTodos();
    }
}

// The commit whose outcome the run cannot know (the connection lost at it): the file and its record
// wait, named in the run's box, and the next start asks the database, which here holds nothing.
TEST_F(RegistroEnvio, ACommitOfUnknownOutcomeKeepsTheFileAndItsRecordForTheNextStart)
{
    const QString linhasAntes = linhas();
    geraPerdendoCommit();
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_TRUE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
    EXPECT_EQ(linhas(), linhasAntes);
    ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
    const QString texto = DialogService::history().first().text;
    EXPECT_TRUE(texto.startsWith(u"Erro ao Gerar o xml "_s + Novo + u"!\rNão se sabe se os registros"_s))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QDir::toNativeSeparators(EnvioPendente::caminhoDe(temporario)))) << texto.toStdString();
    EXPECT_FALSE(dm().Conexao.inTransaction());

    // The next generation: the database holds no mark, so the file goes and the records are sent now.
    geraTodos();
    EXPECT_TRUE(caixas().first().contains(u"Gere-o novamente"_s)) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_TRUE(bytes(Novo).startsWith("<?xml"));
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
}

// The connection lost at the commit of a file, in a run of every kind: the run ends there with the
// application handler's one box and tries no later document; the file and its record wait, and the
// next start puts the file in place or removes it by what the database holds.
TEST_F(RegistroEnvio, AConnectionLostAtTheCommitEndsTheRunInTheHandlersBoxAndTheFileWaitsForTheDatabase)
{
    struct CasoPerda
    {
        const char *caso;
        bool confirmado; // the marks reached the database before the connection went
        QString diz;
    };
    const CasoPerda casosPerda[] = {
        {"the database holds none of its marks", false, u"Gere-o novamente"_s},
        {"the database holds its marks", true, u"o arquivo foi colocado na pasta agora"_s},
    };
    dm();
    for (const CasoPerda &c : casosPerda) {
        SCOPED_TRACE(c.caso);
        desmarca();
        const QString linhasAntes = linhas();
        qsizetype linhasNoCorte = -1;
        int etapasDepois = 0;
        GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
            if (linhasNoCorte >= 0) {
                ++etapasDepois;
                return;
            }
            if (e != GeradorBase::Etapa::Registrado)
                return;
            linhasNoCorte = painel.arquivos().size();
            ASSERT_TRUE(fixture::EncerraAnexo(base.connection(), fixture::AnexoDe(dm().Conexao)));
        };
        std::exception_ptr excecao;
        {
            const ConfiguracaoExecucao configuracao(saida.path());
            db::Connection::startUserAction();
            DialogService::clearHistory();
            ExecucaoLicitacao run(painel);
            try {
                run.executa(u"1"_s, todasAsLinhas());
                ADD_FAILURE() << "the run went on without its connection";
            } catch (const db::ConnectionLost &) {
                excecao = std::current_exception();
            } catch (...) {
                ADD_FAILURE() << "the run did not end on the lost connection itself";
                excecao = std::current_exception();
            }
        }
        GeradorBase::Interrupcao = nullptr;
        TrataExcecaoAplicacao(excecao);

        ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
        const DialogRequest caixa = DialogService::history().first();
        EXPECT_EQ(caixa.caption, u"Erro na Base de Dados"_s);
        EXPECT_TRUE(caixa.text.startsWith(u"A conexão com a base de dados foi perdida!"_s)) << caixa.text.toStdString();
        ASSERT_GE(linhasNoCorte, 1);
        EXPECT_EQ(painel.arquivos().size(), linhasNoCorte) << "a later document was tried";
        EXPECT_EQ(etapasDepois, 0);
        const QString temporario = this->temporario();
        ASSERT_FALSE(temporario.isEmpty());
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        EXPECT_TRUE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
        EXPECT_TRUE(painel.memo().join(u'\n').contains(QDir::toNativeSeparators(EnvioPendente::caminhoDe(temporario))))
            << painel.memo().join(u'\n').toStdString();
        EXPECT_EQ(linhas(), linhasAntes);
        const QByteArray conteudo = bytes(temporario.mid(saida.path().size() + 1));

        if (c.confirmado)
            confirmaMarcasDoRegistro(conteudo);
        // The handler attached again: the next start judges the file and generates.
        geraTodos();
        ASSERT_FALSE(caixas().isEmpty());
        EXPECT_TRUE(caixas().first().contains(c.diz)) << caixas().join(u" | "_s).toStdString();
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
        EXPECT_EQ(lote(10), u"7"_s);
        if (c.confirmado) {
            EXPECT_EQ(bytes(Novo), conteudo);
            EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE ARQUIVO = :A"_s, {{u"A"_s, conteudo}})
                          .toInt(),
                2);
        } else {
            EXPECT_TRUE(bytes(Novo).startsWith("<?xml"));
        }
    }
}

// The connection lost while the writer stores the file's copies, before its commit: nothing was
// committed, so neither the file nor its record waits; the run ends in the handler's one box and leaves
// no handler of the copies behind.
TEST_F(RegistroEnvio, AConnectionLostWhileTheWriterStoresTheCopiesLeavesNothingWaiting)
{
    const QString linhasAntes = linhas();
    ClientDataSet &copias = dm().CdsArqTreska;
    bool cortou = false;
    copias.afterUpdateRecord = [&](const db::UpdateRow &) {
        if (std::exchange(cortou, true))
            return;
        ASSERT_TRUE(fixture::EncerraAnexo(base.connection(), fixture::AnexoDe(dm().Conexao)));
    };
    db::Connection::startUserAction();
    DialogService::clearHistory();
    std::exception_ptr excecao;
    try {
        gera();
        ADD_FAILURE() << "the file was written without its connection";
    } catch (const db::ConnectionLost &) {
        excecao = std::current_exception();
    }
    copias.afterUpdateRecord = nullptr;
    ASSERT_TRUE(cortou);
    TrataExcecaoAplicacao(excecao);
    ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(DialogService::history().first().caption, u"Erro na Base de Dados"_s);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
    EXPECT_EQ(linhas(), linhasAntes);
    EXPECT_FALSE(copias.onUpdateError) << "the copies' error handler outlived its store";

    geraTodos();
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE ARQUIVO = :A"_s, {{u"A"_s, bytes(Novo)}}).toInt(), 2);
}

// The connection lost while the start judges a record: the database cannot tell, so the file and its
// record wait, named in the start's one box, and the start ends there: a second waiting file is not
// judged without a connection. The run attaches again and generates, and a later start puts the file in
// place.
TEST_F(RegistroEnvio, AConnectionLostWhileTheStartJudgesARecordKeepsItAndTheGenerationGoesOn)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    // The same run's pair again under another name, judged after the first.
    const QString segundo = saida.filePath(u".TRESKA4_0_REGISTRO_PRECO_LT7.XML.zzzzzz"_s);
    ASSERT_TRUE(QFile::copy(temporario, segundo));
    ASSERT_TRUE(QFile::copy(EnvioPendente::caminhoDe(temporario), EnvioPendente::caminhoDe(segundo)));
    const QMap<QString, QByteArray> antes = pasta();
    const QString linhasAntes = linhas();

    std::unique_ptr<db::Query> preso;
    db::Connection::startUserAction();
    // Cut once the run's checks are done, just before the start looks at the folder.
    // Inside an event, as the click runs it: the wait box's events are the run's own.
    fixture::ComoAcao([&] { geraTodos([&] { corta(preso); }); });
    ASSERT_TRUE(preso) << "the run did not come to its start";
    preso.reset();

    const QString registro = QDir::toNativeSeparators(EnvioPendente::caminhoDe(temporario));
    QStringList sobreOArquivo;
    for (const DialogRequest &caixa : DialogService::history()) {
        EXPECT_NE(caixa.caption, u"Erro na Base de Dados"_s) << "the loss got a box of its own: " << caixa.text.toStdString();
        if (caixa.text.contains(QDir::toNativeSeparators(saida.filePath(Novo))))
            sobreOArquivo << caixa.text;
    }
    ASSERT_EQ(sobreOArquivo.size(), 1) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(sobreOArquivo.first().count(u"a base de dados não pôde dizer"_s), 1) << sobreOArquivo.first().toStdString();
    EXPECT_TRUE(sobreOArquivo.first().contains(registro)) << sobreOArquivo.first().toStdString();
    EXPECT_EQ(pasta(), antes);
    EXPECT_EQ(linhas(), linhasAntes);

    DialogService::clearHistory();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"o arquivo foi colocado na pasta agora"_s)) << caixas().first().toStdString();
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
}

// A committed file whose stored copy is gone: nothing says what was sent, so the file waits with its
// record and is named; its copies are never stored from the folder's bytes, nor left to the next file.
TEST_F(RegistroEnvio, ACommittedFileWhoseCopyIsLostIsKeptAndNoCopyGoesToTheNextFile)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    altera(u"DELETE FROM TRESKA4_ARQUIVOS"_s);
    // A procurement selected since: the run sends it in a file of the next lot.
    licitacao(13, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
    licitantes(13);
    geraTodos();

    ASSERT_FALSE(caixas().isEmpty());
    EXPECT_TRUE(caixas().first().contains(u"a base de dados não guarda a cópia desse lote"_s))
        << caixas().join(u" | "_s).toStdString();
    EXPECT_TRUE(QFile::exists(temporario));
    EXPECT_TRUE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
    EXPECT_FALSE(QFile::exists(saida.filePath(Novo)));
    const QString lote8 = u"TRESKA4_0_REGISTRO_PRECO_LT8.XML"_s;
    ASSERT_TRUE(QFile::exists(saida.filePath(lote8))) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(base.scalar(u"SELECT LIST(TABELA || ':' || CHAVE, ' ') FROM TRESKA4_ARQUIVOS"_s).toString(),
        u"CADLICITACAO:13"_s);
    EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE ARQUIVO = :A"_s, {{u"A"_s, bytes(lote8)}}).toInt(),
        1);

    // The next start says so again, and stores nothing of its own.
    DialogService::clearHistory();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"a base de dados não guarda a cópia desse lote"_s)) << caixas().first().toStdString();
    EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS"_s).toInt(), 1);
    EXPECT_TRUE(QFile::exists(temporario));
}

// A committed file whose name the folder already holds: the same bytes were put in place by another
// station, other bytes are never replaced.
TEST_F(RegistroEnvio, PuttingAFileInPlaceNeverReplacesAnother)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString temporario = this->temporario();
    grava(Novo, "outro arquivo");
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(bytes(Novo), "outro arquivo");
    EXPECT_TRUE(QFile::exists(temporario));
    EXPECT_TRUE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"a pasta já tem outro arquivo com esse nome, que não foi substituído"_s))
        << caixas().first().toStdString();

    grava(Novo, bytes(temporario.mid(saida.path().size() + 1)));
    DialogService::clearHistory();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"o arquivo já estava na pasta"_s)) << caixas().first().toStdString();
}

// A file whose marks another station's run holds in a transaction not ended yet is that run's to put
// in place: the start leaves it and its record alone, and says nothing of them.
TEST_F(RegistroEnvio, AFileAnotherStationIsFinishingIsLeftAlone)
{
    geraAte(GeradorBase::Etapa::ArquivoGravado);
    const QMap<QString, QByteArray> antes = pasta();
    {
        db::Transaction outra(base.connection());
        db::Query(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'S' WHERE NUMLIC = 10"_s).exec();
        GeradorBase::RecuperaInterrompidos(saida.path(), 1);
        EXPECT_EQ(pasta(), antes);
        EXPECT_TRUE(DialogService::history().isEmpty()) << caixas().join(u" | "_s).toStdString();
    }
    // That run ended without its commit: the file goes.
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"Gere-o novamente"_s)) << caixas().first().toStdString();
}

// Whatever bears a waiting file's name without being one the writer made (a link, a FIFO beside a
// record, a name with a newline) is left as it is; a link or a FIFO is named in the start's one box.
TEST_F(RegistroEnvio, WhatOnlyBearsAWaitingFilesNameIsLeftAloneAndNamed)
{
    dm();
    QTemporaryDir fora;
    const QString alvo = fora.filePath(u"alvo.xml"_s);
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml de fora?>");
    }
    const struct
    {
        const char *caso;
        QString nome;
        std::function<bool(const QString &)> cria;
        bool nomeado;
    } casos[] = {
        {"link", u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Ab12Cd"_s, [&](const QString &c) { return QFile::link(alvo, c); }, true},
        {"FIFO with a record", u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Cd34Ef"_s,
            [&](const QString &c) {
                QFile r(EnvioPendente::caminhoDe(c));
                return ::mkfifo(QFile::encodeName(c).constData(), 0600) == 0 && r.open(QIODevice::WriteOnly)
                    && r.write("{}") == 2;
            },
            true},
        {"name with a newline", u".TRESKA4_0_REGISTRO_PRECO_LT3.XML.Gh56Ij\n"_s,
            [&](const QString &c) {
                QFile f(c);
                QFile r(EnvioPendente::caminhoDe(c));
                return f.open(QIODevice::WriteOnly) && f.write("<?xml?>") == 7 && r.open(QIODevice::WriteOnly)
                    && r.write("{}") == 2;
            },
            false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desmarca();
        const QString caminho = saida.filePath(c.nome);
        ASSERT_TRUE(c.cria(caminho));
        const QStringList antes = QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        GeradorBase::RecuperaInterrompidos(saida.path(), 1);
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), antes);
        EXPECT_FALSE(QFile::exists(saida.filePath(u"TRESKA4_0_REGISTRO_PRECO_LT3.XML"_s)));
        if (c.nomeado) {
            ASSERT_EQ(caixas().size(), 1);
            EXPECT_TRUE(caixas().first().contains(QDir::toNativeSeparators(caminho))) << caixas().first().toStdString();
        } else {
            EXPECT_TRUE(caixas().isEmpty()) << caixas().join(u" | "_s).toStdString();
        }
        ::unlink(QFile::encodeName(caminho).constData());
        QFile::remove(EnvioPendente::caminhoDe(caminho));
    }
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<?xml de fora?>");
}


// A waiting file removed after its writing and before the commit: the run commits no mark for it, and
// tells the file in its one box. A record whose file is not written yet, while the run that writes it
// holds its rows, is left alone by another station's start.
TEST_F(RegistroEnvio, NoMarkIsCommittedForAWaitingFileThatIsGone)
{
    const QString linhasAntes = linhas();
    bool removeu = false;
    GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
        if (e != GeradorBase::Etapa::Registrado)
            return;
        removeu = QFile::remove(temporario());
    };
    EXPECT_THROW(gera(), SilentAbort);
    GeradorBase::Interrupcao = nullptr;
    ASSERT_TRUE(removeu);
    EXPECT_EQ(linhas(), linhasAntes);
    EXPECT_EQ(lote(10), QString());
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"removido ou trocado"_s)) << caixas().first().toStdString();
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});

    geraTodos();
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_TRUE(bytes(Novo).startsWith("<?xml"));
}

// Removed after the commit, before its move: the run writes the file again from the bytes it holds.
TEST_F(RegistroEnvio, AWaitingFileGoneAfterTheCommitIsWrittenFromTheRunsBytes)
{
    QByteArray escrito;
    GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
        if (e != GeradorBase::Etapa::Confirmado)
            return;
        escrito = bytes(temporario().mid(saida.path().size() + 1));
        QFile::remove(temporario());
    };
    EXPECT_NO_THROW(gera());
    GeradorBase::Interrupcao = nullptr;
    ASSERT_FALSE(escrito.isEmpty());
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(bytes(Novo), escrito);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
}

// A waiting file changed in place (the same file, other bytes) after it was written: before the commit
// the run commits nothing for it; after the commit the file that takes the name holds the run's bytes,
// the ones its copies hold, never the folder's.
TEST_F(RegistroEnvio, AWaitingFileChangedInPlaceIsNeverTheCourtsFile)
{
    const struct
    {
        const char *caso;
        GeradorBase::Etapa etapa;
        bool confirmado;
    } casos[] = {
        {"before the commit", GeradorBase::Etapa::Registrado, false},
        {"after the commit", GeradorBase::Etapa::Confirmado, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desmarca();
        QByteArray escrito;
        ino_t inode = 0;
        GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
            if (e != c.etapa)
                return;
            escrito = bytes(temporario().mid(saida.path().size() + 1));
            struct stat s {};
            ASSERT_EQ(::stat(QFile::encodeName(temporario()).constData(), &s), 0);
            inode = s.st_ino;
            QFile f(temporario());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write("<?xml forjado?>");
        };
        if (c.confirmado)
            EXPECT_NO_THROW(gera());
        else
            EXPECT_THROW(gera(), SilentAbort);
        GeradorBase::Interrupcao = nullptr;
        ASSERT_FALSE(escrito.isEmpty());
        ASSERT_NE(inode, ino_t(0));
        if (c.confirmado) {
            EXPECT_EQ(lote(10), u"7"_s);
            EXPECT_EQ(bytes(Novo), escrito);
            EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE ARQUIVO = :A"_s, {{u"A"_s, escrito}}).toInt(),
                2);
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
        } else {
            EXPECT_EQ(lote(10), QString());
            EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS"_s).toInt(), 0);
            EXPECT_FALSE(QFile::exists(saida.filePath(Novo)));
            ASSERT_FALSE(caixas().isEmpty());
            EXPECT_TRUE(caixas().first().contains(u"removido ou trocado"_s)) << caixas().join(u" | "_s).toStdString();
        }
    }
}

// A link at a waiting file's name, beside a record of a committed lot: the start reads no file through
// it, names it in its one box and puts nothing in place; the link, its record and the file it leads to
// stay as they are.
TEST_F(RegistroEnvio, ALinkWithARecordBesideItIsNamedAndNothingGoesInPlace)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    const QByteArray conteudo = bytes(temporario.mid(saida.path().size() + 1));
    QTemporaryDir fora;
    const QString alvo = fora.filePath(u"alvo.xml"_s);
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    ASSERT_TRUE(QFile::remove(temporario));
    ASSERT_TRUE(QFile::link(alvo, temporario));
    const QStringList antes = QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    DialogService::clearHistory();

    GeradorBase::RecuperaInterrompidos(saida.path(), 1);

    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(QDir::toNativeSeparators(temporario) + u" tem o nome de um arquivo em espera"_s))
        << caixas().first().toStdString();
    EXPECT_TRUE(caixas().first().contains(u"é um link simbólico"_s)) << caixas().first().toStdString();
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), antes);
    EXPECT_TRUE(QFileInfo(temporario).isSymLink());
    EXPECT_FALSE(QFile::exists(saida.filePath(Novo)));
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), conteudo);
}

TEST_F(RegistroEnvio, ARecordWhoseFileIsNotWrittenYetIsLeftToTheRunThatHoldsItsRows)
{
    geraAte(GeradorBase::Etapa::ArquivoGravado);
    QFile::remove(temporario().isEmpty() ? QString() : temporario());
    const QMap<QString, QByteArray> antes = pasta();
    ASSERT_EQ(antes.size(), 2) << "the record alone beside the previous file";
    {
        db::Transaction outra(base.connection());
        db::Query(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'S' WHERE NUMLIC = 10"_s).exec();
        GeradorBase::RecuperaInterrompidos(saida.path(), 1);
        EXPECT_EQ(pasta(), antes);
        EXPECT_TRUE(DialogService::history().isEmpty()) << caixas().join(u" | "_s).toStdString();
    }
    // That run ended without its commit: its record goes, quietly.
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
    EXPECT_TRUE(DialogService::history().isEmpty()) << caixas().join(u" | "_s).toStdString();
}

// A record as large as the reader takes costs the start a few statements per table, not one per
// mark or per copy: thousands of marked records that the database does not confirm, and their copies.
TEST_F(RegistroEnvio, ALargeRecordIsJudgedInABoundedNumberOfStatements)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    // The record is written where the run left its waiting file, never anywhere else.
    ASSERT_FALSE(temporario().isEmpty()) << "the run left no waiting file: " << caixas().join(u" | "_s).toStdString();
    QJsonObject o = registro();
    QJsonArray marcas = o.value(u"marcas"_s).toArray();
    QJsonArray copias = o.value(u"copias"_s).toArray();
    const QJsonObject modelo = marcas.first().toObject();
    for (int numlic = 1000; marcas.size() < 10000; ++numlic) {
        for (const QString &campo : {u"ENVIOU_TCE"_s, u"LOTEENVIO_TCE"_s}) {
            QJsonObject m = modelo;
            m[u"TABELA"_s] = u"CADLICITACAO"_s;
            m[u"CHAVEVALOR"_s] = QString::number(numlic);
            m[u"CAMPO"_s] = campo;
            m[u"CAMPOVALOR"_s] = campo == u"ENVIOU_TCE"_s ? u"S"_s : u"7"_s;
            marcas.append(m);
        }
        copias.append(QJsonObject{{u"TABELA"_s, u"CADLICITACAO"_s}, {u"CHAVE"_s, QString::number(numlic)},
            {u"CHAVE2"_s, u""_s}, {u"CHAVE3"_s, u""_s}});
    }
    o[u"marcas"_s] = marcas;
    o[u"copias"_s] = copias;
    regrava(o);
    ASSERT_LT(QFileInfo(EnvioPendente::caminhoDe(temporario())).size(), 4 * 1024 * 1024);
    const QString linhasAntes = linhas();
    const quint64 antes = db::Query::executados();
    GeradorBase::RecuperaInterrompidos(saida.path(), 1);
    const quint64 comandos = db::Query::executados() - antes;
    EXPECT_LT(comandos, 40u) << "statements for 5000 records";
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(u"o arquivo foi colocado na pasta agora"_s)) << caixas().first().toStdString();
    EXPECT_EQ(linhas(), linhasAntes);
}

// A waiting file whose marks are committed, kept from its place by a full disk at the start: the run's
// one box is the full disk's, naming the folder, the waiting file and the documents not tried; the file
// and its record wait, nothing is marked or stored, and once space is freed the next start puts the file
// in place.
TEST_F(RegistroEnvio, AFullDiskThatKeepsAWaitingFileFromItsPlaceIsTheRunsOneBoxAndStopsIt)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    // A procurement selected since: the run has a file of its own to write.
    licitacao(13, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
    licitantes(13);
    const QMap<QString, QByteArray> imagem = pasta();
    const QString linhasAntes = linhas();
    fixture::DiretorioCheio disco(saida.path());
    if (!disco.montado())
        GTEST_SKIP() << disco.motivo().toStdString();
    restaura(imagem);
    disco.enche();
    {
        const ConfiguracaoExecucao configuracao(saida.path());
        DialogService::clearHistory();
        ExecucaoLicitacao run(painel);
        bool terminou = false;
        EXPECT_NO_THROW(terminou = run.executa(u"1"_s, todasAsLinhas()));
        EXPECT_TRUE(terminou);
    }
    ASSERT_EQ(DialogService::history().size(), 1) << caixas().join(u" | "_s).toStdString();
    const DialogRequest caixa = DialogService::history().first();
    EXPECT_NE(caixa.caption, TituloErroBanco());
    EXPECT_TRUE(caixa.text.startsWith(u"Não foi possível gravar os arquivos: sem espaço em disco na pasta "_s + saida.path()))
        << caixa.text.toStdString();
    EXPECT_TRUE(caixa.text.contains(u"Libere espaço no disco"_s)) << caixa.text.toStdString();
    EXPECT_TRUE(caixa.text.contains(u"\rNenhum arquivo foi gerado."_s)) << caixa.text.toStdString();
    EXPECT_TRUE(caixa.text.contains(u"Aguardam o início da próxima geração para serem colocados na pasta: "_s + Novo + u'.'))
        << caixa.text.toStdString();
    EXPECT_TRUE(caixa.text.contains(u"Não gerados nesta geração: "_s + LinhasGeracaoLicitacao()[1].legenda))
        << caixa.text.toStdString();
    EXPECT_TRUE(painel.arquivos().isEmpty());
    ASSERT_EQ(painel.memo().size(), 1) << painel.memo().join(u'\n').toStdString();
    EXPECT_TRUE(painel.memo().first().contains(saida.filePath(Novo))) << painel.memo().first().toStdString();
    EXPECT_TRUE(painel.memo().first().contains(u"sem espaço em disco"_s)) << painel.memo().first().toStdString();
    for (auto it = imagem.cbegin(); it != imagem.cend(); ++it)
        EXPECT_EQ(bytes(it.key()), it.value()) << it.key().toStdString();
    EXPECT_FALSE(QFile::exists(saida.filePath(Novo)));
    EXPECT_EQ(linhas(), linhasAntes);

    disco.libera();
    geraTodos();
    ASSERT_FALSE(caixas().isEmpty());
    EXPECT_TRUE(caixas().first().contains(u"o arquivo foi colocado na pasta agora"_s)) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(bytes(Novo), imagem.value(temporario.mid(saida.path().size() + 1)));
    EXPECT_FALSE(QFile::exists(temporario));
    EXPECT_FALSE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
    EXPECT_EQ(lote(13), u"8"_s);
}

// The disk full but its folder's blocks with room for a name: putting a whole file in place takes no
// space, so the start puts the committed file there and says so, and nothing speaks of the disk.
TEST_F(RegistroEnvio, AFullDiskWhoseFolderTakesTheNameStillLetsTheStartPutACommittedFileInPlace)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    const QMap<QString, QByteArray> imagem = pasta();
    fixture::DiretorioCheio disco(saida.path());
    if (!disco.montado())
        GTEST_SKIP() << disco.motivo().toStdString();
    restaura(imagem);
    disco.enche(true);
    {
        const ConfiguracaoExecucao configuracao(saida.path());
        DialogService::clearHistory();
        ExecucaoLicitacao run(painel);
        EXPECT_NO_THROW(run.executa(u"1"_s, todasAsLinhas()));
    }
    ASSERT_FALSE(caixas().isEmpty());
    EXPECT_TRUE(caixas().first().contains(u"o arquivo foi colocado na pasta agora"_s)) << caixas().first().toStdString();
    for (const QString &c : caixas())
        EXPECT_FALSE(c.contains(u"sem espaço"_s)) << c.toStdString();
    EXPECT_EQ(bytes(Novo), imagem.value(temporario.mid(saida.path().size() + 1)));
    EXPECT_FALSE(QFile::exists(temporario));
    EXPECT_FALSE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
}

} // namespace

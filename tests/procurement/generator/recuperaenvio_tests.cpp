// The start judges what a kill, a clock, a damaged share or another workstation leaves of a procurement
// run: a record cut short goes with its file, one that does not read is judged by its name's kind and
// lot, a run across midnight is placed, a lot sent again takes its older file's place, a name the run
// does not give and a file without its record are never placed, a file a live run holds is left alone,
// the empty claims of a killed run's copies go while a live one stays, and a folder changed between the
// read and the move loses no file. Each verdict is asserted, and what the folder and the rows hold.
#include "registroenviofixture.h"

#include "db/query.h"
#include "io/gravaarquivo.h"
#include "procurement/generator/enviopendente.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

ino_t inode(const QString &caminho)
{
    struct stat s {};
    return ::lstat(QFile::encodeName(caminho).constData(), &s) == 0 ? s.st_ino : ino_t(0);
}

QString caixasDe(const QList<JulgamentoEnvio> &julgados)
{
    QStringList r;
    for (const JulgamentoEnvio &j : julgados)
        r << QString::number(int(j.veredito)) + u": "_s + TextoJulgamento(j);
    return r.join(u" | "_s);
}

// What a kill inside the record's own write leaves (or a power loss before its first fsync): the record
// empty or cut in half, the waiting file not begun or empty, and no mark of the lot. The record's name
// tells the kind and lot, so it goes as a kill inside the file's write does, with no word of support.
TEST_F(RegistroEnvio, ARecordCutShortByAKillGoesWithItsFileWhenItsLotIsNotCommitted)
{
    const struct
    {
        const char *caso;
        bool registroVazio;
        bool arquivoVazio; // else the waiting file is absent
    } casos[] = {
        {"empty record, no file", true, false},
        {"empty record, empty file", true, true},
        {"half a record, no file", false, false},
        {"half a record, empty file", false, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desmarca();
        geraAte(GeradorBase::Etapa::ArquivoGravado);
        const QString temporario = this->temporario();
        ASSERT_FALSE(temporario.isEmpty());
        const QString registro = EnvioPendente::caminhoDe(temporario);
        ASSERT_TRUE(QFile::resize(registro, c.registroVazio ? 0 : QFileInfo(registro).size() / 2));
        if (c.arquivoVazio)
            ASSERT_TRUE(QFile::resize(temporario, 0));
        else
            ASSERT_TRUE(QFile::remove(temporario));
        const QString linhasAntes = linhas();

        const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);

        ASSERT_EQ(julgados.size(), 1);
        EXPECT_EQ(julgados.first().veredito, VereditoEnvio::Removido) << caixasDe(julgados).toStdString();
        EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
        EXPECT_EQ(linhas(), linhasAntes);
        for (const QString &texto : caixas())
            EXPECT_FALSE(texto.contains(u"informe o suporte"_s)) << texto.toStdString();
        // Only a file that was begun is told of.
        EXPECT_EQ(caixas().size(), c.arquivoVazio ? 1 : 0) << caixas().join(u" | "_s).toStdString();
        if (c.arquivoVazio && !caixas().isEmpty()) {
            EXPECT_TRUE(caixas().first().contains(u"Gere-o novamente"_s)) << caixas().first().toStdString();
        }
    }
}

// A run that crosses midnight takes its date once: its marks, its document and its stored copies carry
// the date it began on, and the start puts that run's file in place when it was killed after its commit.
TEST_F(RegistroEnvio, ARunTakesItsDateOnceSoAKilledRunAcrossMidnightIsPlaced)
{
    int leituras = 0;
    // Midnight passes right after the run's first look at the clock.
    GeradorBase::Hoje = [&] { return QDate(2021, 5, 10).addDays(leituras++ == 0 ? 0 : 1); };
    geraAte(GeradorBase::Etapa::Confirmado);
    GeradorBase::Hoje = [] { return QDate(2021, 5, 10); };
    ASSERT_GE(leituras, 1);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    const QByteArray conteudo = bytes(temporario.mid(saida.path().size() + 1));
    EXPECT_TRUE(conteudo.contains("2021-05-10")) << "the document's creation date";
    EXPECT_FALSE(conteudo.contains("2021-05-11"));
    for (const QString &tabela : {u"CADLIC"_s, u"CADLICITACAO"_s})
        EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE NUMLIC IN (10, 11) AND DTENVIO_TCE = '2021-05-10'"_s)
                      .toInt(),
            2)
            << tabela.toStdString();
    EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE DATA = '2021-05-10'"_s).toInt(), 2);
    EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS"_s).toInt(), 2);

    const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);
    ASSERT_EQ(julgados.size(), 1);
    EXPECT_EQ(julgados.first().veredito, VereditoEnvio::Colocado) << caixasDe(julgados).toStdString();
    EXPECT_EQ(bytes(Novo), conteudo);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
}

// A lot unlocked after its file reached the folder is numbered again by the next run: killed after its
// commit, that run's file takes the place of the older one as the run itself would have put it. A file
// of that name the database stores no copy of is still never replaced.
TEST_F(RegistroEnvio, ALotSentAgainAfterAnUnlockTakesThePlaceOfItsOlderFile)
{
    EXPECT_NO_THROW(gera());
    const QByteArray antigo = bytes(Novo);
    ASSERT_TRUE(antigo.startsWith("<?xml"));
    // The unlock empties the lot, and the procurements are selected again.
    desbloqueiaLote(7);
    GeradorBase::Hoje = [] { return QDate(2021, 5, 11); };
    geraAte(GeradorBase::Etapa::Confirmado);
    GeradorBase::Hoje = [] { return QDate(2021, 5, 10); };
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    const QByteArray novo = bytes(temporario.mid(saida.path().size() + 1));
    ASSERT_NE(novo, antigo);
    EXPECT_EQ(lote(10), u"7"_s);
    EXPECT_EQ(bytes(Novo), antigo);

    const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);
    ASSERT_EQ(julgados.size(), 1);
    EXPECT_EQ(julgados.first().veredito, VereditoEnvio::Colocado) << caixasDe(julgados).toStdString();
    EXPECT_EQ(bytes(Novo), novo);
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
    for (const QString &texto : caixas())
        EXPECT_FALSE(texto.contains(u"informe o suporte"_s)) << texto.toStdString();
}

// The waiting file and its record of lot 7 under another spelling of the lot ("_LT0007.XML." for
// "_LT7.XML."): the name the start must name.
QString comLote(const QString &temporario, const QString &lote)
{
    const QString outro = QString(temporario).replace(u"_LT7.XML."_s, lote);
    EXPECT_TRUE(QFile::rename(temporario, outro));
    EXPECT_TRUE(QFile::rename(EnvioPendente::caminhoDe(temporario), EnvioPendente::caminhoDe(outro)));
    return outro;
}

// Names the start never puts in place: a lot written otherwise than the run writes it (zero-padded,
// in small letters, with a blank, negative: the court would get lot 7 twice, under two names) and a
// waiting file whose record is gone, though its own kind and lot have a committed copy. Each is named
// in the start's box, never skipped in silence; nothing is written and nothing goes.
TEST_F(RegistroEnvio, ANameTheRunDoesNotGiveOrAFileWithoutItsRecordIsNeverPlaced)
{
    const QString proprio = u"o arquivo desse lote se chama TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s;
    const QString outroModo = u"o número do seu lote não está escrito como o programa o escreve"_s;
    const struct
    {
        const char *caso;
        std::function<QString(const QString &)> muda; // the name the start must name
        VereditoEnvio veredito;
        QString diz;
    } casos[] = {
        {"zero-padded lot", [](const QString &t) { return comLote(t, u"_LT0007.XML."_s); }, VereditoEnvio::Alheio,
            proprio},
        {"lot in small letters", [](const QString &t) { return comLote(t, u"_lt7.XML."_s); }, VereditoEnvio::Alheio,
            proprio},
        {"lot with a blank", [](const QString &t) { return comLote(t, u"_LT7 .XML."_s); }, VereditoEnvio::Alheio,
            proprio},
        {"negative lot", [](const QString &t) { return comLote(t, u"_LT-7.XML."_s); }, VereditoEnvio::Alheio,
            outroModo},
        {"record gone",
            [](const QString &temporario) {
                EXPECT_TRUE(QFile::remove(EnvioPendente::caminhoDe(temporario)));
                return temporario;
            },
            VereditoEnvio::SemRegistro, u"sem o seu registro"_s},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desmarca();
        geraAte(GeradorBase::Etapa::Confirmado);
        const QString temporario = this->temporario();
        ASSERT_FALSE(temporario.isEmpty());
        const QString nomeado = c.muda(temporario);
        const QMap<QString, QByteArray> antes = pasta();
        const QString linhasAntes = linhas();

        const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);

        ASSERT_EQ(julgados.size(), 1) << caixasDe(julgados).toStdString();
        EXPECT_EQ(julgados.first().veredito, c.veredito) << caixasDe(julgados).toStdString();
        EXPECT_EQ(pasta(), antes);
        EXPECT_EQ(linhas(), linhasAntes);
        ASSERT_EQ(caixas().size(), 1);
        EXPECT_TRUE(caixas().first().contains(QDir::toNativeSeparators(nomeado))) << caixas().first().toStdString();
        EXPECT_TRUE(caixas().first().contains(c.diz)) << caixas().first().toStdString();
    }
}

// A run of another station, alive after its commit, holds its waiting file: a start here leaves the
// file and its record alone and says nothing of them. Once that process is killed its lock is gone with
// it, and the next start puts the file in place.
TEST_F(RegistroEnvio, AFileALiveRunOfAnotherProcessHoldsIsLeftAloneUntilThatProcessDies)
{
    geraAte(GeradorBase::Etapa::Confirmado);
    const QString morto = this->temporario();
    ASSERT_FALSE(morto.isEmpty());
    const QByteArray conteudo = bytes(morto.mid(saida.path().size() + 1));
    const QByteArray registro = bytes(EnvioPendente::caminhoDe(morto).mid(saida.path().size() + 1));
    ASSERT_TRUE(QFile::remove(morto));
    ASSERT_TRUE(QFile::remove(EnvioPendente::caminhoDe(morto)));

    // The other station's run: its file and record written, then held where its move would come.
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const QString destino = saida.filePath(Novo);
    const pid_t outra = ::fork();
    ASSERT_GE(outra, 0);
    if (outra == 0) {
        ::close(canal[0]);
        try {
            ArquivoEmEspera espera(destino, conteudo, registro);
            const char pronto = 1;
            if (::write(canal[1], &pronto, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(canal[1]);
    char pronto = 0;
    const bool escreveu = ::read(canal[0], &pronto, 1) == 1;
    ::close(canal[0]);
    const auto mata = [&] {
        ::kill(outra, SIGKILL);
        int estado = 0;
        ::waitpid(outra, &estado, 0);
    };
    if (!escreveu) {
        mata();
        FAIL() << "the other run did not write its file";
    }
    const QString temporario = this->temporario();
    const QMap<QString, QByteArray> antes = pasta();
    ASSERT_EQ(antes.size(), 3);

    const QList<JulgamentoEnvio> vivo = RecuperaEnviosPendentes(saida.path(), 1);
    const QMap<QString, QByteArray> durante = pasta();
    mata();
    ASSERT_EQ(vivo.size(), 1);
    EXPECT_EQ(vivo.first().veredito, VereditoEnvio::EmCurso) << caixasDe(vivo).toStdString();
    EXPECT_EQ(durante, antes);
    EXPECT_TRUE(caixas().isEmpty()) << caixas().join(u" | "_s).toStdString();

    // Killed: what it left is judged as any killed run's file.
    const QList<JulgamentoEnvio> depois = RecuperaEnviosPendentes(saida.path(), 1);
    ASSERT_EQ(depois.size(), 1);
    EXPECT_EQ(depois.first().veredito, VereditoEnvio::Colocado) << caixasDe(depois).toStdString();
    EXPECT_EQ(bytes(Novo), conteudo);
    EXPECT_FALSE(QFile::exists(temporario));
    EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
}

// A record that does not read (emptied, cut short, filled with NULs: a power loss or a damaged share,
// since a kill cannot leave one beside a whole file) is judged by the database from its name's kind
// and lot: a committed lot with its stored copy goes in place, a lot nothing committed goes with
// "Gere-o novamente", and a lot whose rows another station's run holds is left to it. Never "informe o
// suporte".
TEST_F(RegistroEnvio, ARecordThatDoesNotReadBesideAWholeFileIsJudgedByTheDatabase)
{
    const struct
    {
        const char *caso;
        std::function<void(const QString &registro)> estraga;
    } estragos[] = {
        {"emptied", [](const QString &r) { ASSERT_TRUE(QFile::resize(r, 0)); }},
        {"cut short", [](const QString &r) { ASSERT_TRUE(QFile::resize(r, QFileInfo(r).size() / 2)); }},
        {"filled with NULs",
            [](const QString &r) {
                QFile f(r);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                f.write(QByteArray(f.size(), '\0'));
            }},
    };
    enum class Lote { Confirmado, NaoConfirmado, EmOutraEstacao };
    for (const auto &e : estragos) {
        for (const Lote lote : {Lote::Confirmado, Lote::NaoConfirmado, Lote::EmOutraEstacao}) {
            SCOPED_TRACE(std::string(e.caso) + " / " + std::to_string(int(lote)));
            desmarca();
            geraAte(lote == Lote::Confirmado ? GeradorBase::Etapa::Confirmado : GeradorBase::Etapa::ArquivoGravado);
            const QString temporario = this->temporario();
            ASSERT_FALSE(temporario.isEmpty());
            const QByteArray conteudo = bytes(temporario.mid(saida.path().size() + 1));
            ASSERT_TRUE(conteudo.startsWith("<?xml"));
            e.estraga(EnvioPendente::caminhoDe(temporario));
            const QMap<QString, QByteArray> antes = pasta();
            const QString linhasAntes = linhas();

            QList<JulgamentoEnvio> julgados;
            if (lote == Lote::EmOutraEstacao) {
                db::Transaction outra(base.connection());
                db::Query(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'S' WHERE NUMLIC = 10"_s).exec();
                julgados = RecuperaEnviosPendentes(saida.path(), 1);
            } else {
                julgados = RecuperaEnviosPendentes(saida.path(), 1);
            }

            ASSERT_EQ(julgados.size(), 1);
            for (const QString &texto : caixas())
                EXPECT_FALSE(texto.contains(u"informe o suporte"_s)) << texto.toStdString();
            switch (lote) {
            case Lote::Confirmado:
                EXPECT_EQ(julgados.first().veredito, VereditoEnvio::Colocado) << caixasDe(julgados).toStdString();
                EXPECT_EQ(bytes(Novo), conteudo);
                EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
                ASSERT_EQ(caixas().size(), 1);
                EXPECT_TRUE(caixas().first().contains(u"o arquivo foi colocado na pasta agora"_s))
                    << caixas().first().toStdString();
                break;
            case Lote::NaoConfirmado:
                EXPECT_EQ(julgados.first().veredito, VereditoEnvio::Removido) << caixasDe(julgados).toStdString();
                EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), QStringList{Anterior});
                ASSERT_EQ(caixas().size(), 1);
                EXPECT_TRUE(caixas().first().contains(u"Gere-o novamente"_s)) << caixas().first().toStdString();
                break;
            case Lote::EmOutraEstacao:
                EXPECT_EQ(julgados.first().veredito, VereditoEnvio::EmCurso) << caixasDe(julgados).toStdString();
                EXPECT_EQ(pasta(), antes);
                EXPECT_TRUE(caixas().isEmpty()) << caixas().join(u" | "_s).toStdString();
                break;
            }
            EXPECT_EQ(linhas(), linhasAntes);
        }
    }
}

// The check for another station's live run that fails for any other reason than a held row (here a
// column the check reads is gone) tells nothing of that run: the file and its record stay, and the
// start says the database did not answer, where it used to take the failure for "no live run" and
// remove a file that run may still move into place.
TEST_F(RegistroEnvio, ACheckForALiveRunThatFailsKeepsTheFile)
{
    geraAte(GeradorBase::Etapa::ArquivoGravado);
    const QString temporario = this->temporario();
    ASSERT_FALSE(temporario.isEmpty());
    ASSERT_TRUE(QFile::resize(EnvioPendente::caminhoDe(temporario), 0));
    const QMap<QString, QByteArray> antes = pasta();
    altera(u"ALTER TABLE CADLIC ALTER COLUMN ENVIOTCE TO ENVIOTCE_ANTIGO"_s);

    const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);
    ASSERT_EQ(julgados.size(), 1);
    EXPECT_EQ(julgados.first().veredito, VereditoEnvio::SemBase) << caixasDe(julgados).toStdString();
    EXPECT_EQ(pasta(), antes);
    ASSERT_EQ(caixas().size(), 1);
    EXPECT_TRUE(caixas().first().contains(QFileInfo(temporario).fileName())) << caixas().first().toStdString();
}

// What a run killed at its commit leaves in TRESKA4_ARQUIVOS, as another station's program leaves it
// (a process of its own, killed): the rows its copies claimed, empty but for the time of their claim.
// A start right after leaves them, as it leaves any claim of a moment ago, which a live run is about to
// hold; a start once they are older removes them. A claim another station's live run holds (its copy
// written in a transaction it has not ended) stays at every start, whatever its age, and is that run's
// copy once it commits. A claim of an earlier version of the program, which has no time, gets one and
// goes at a later start.
TEST_F(RegistroEnvio, TheEmptyClaimsOfAKilledRunGoAtALaterStartAndALiveClaimStays)
{
    const auto vazias = [this] {
        return base.scalar(u"SELECT LIST(CODIGO, ' ') FROM (SELECT CODIGO FROM TRESKA4_ARQUIVOS WHERE TABELA IS NULL "
                           "AND CHAVE IS NULL AND ARQUIVO IS NULL ORDER BY CODIGO)"_s)
            .toString();
    };
    ASSERT_TRUE(geraEmOutroProcessoMortoNoCommit()) << "the other station's run never came to its commit";
    ASSERT_FALSE(temporario().isEmpty()) << "the killed run left no waiting file";
    EXPECT_EQ(vazias(), u"1 2"_s);
    EXPECT_EQ(base.count(u"TRESKA4_ARQUIVOS"_s, u"DATA IS NOT NULL AND HORA IS NOT NULL"_s), 2) << "claims stamped";
    EXPECT_EQ(lote(10), QString());
    base.insert(u"TRESKA4_ARQUIVOS"_s, {{u"CODIGO"_s, 3}});

    TDM &estacao = dm();
    TDM outra(fixture::configuracao(base, plano, 2021));
    DM = &estacao;
    outra.Conexao.begin();
    outra.AdicionaArqTreska(u"CADLICITACAO"_s, u"12"_s);
    ASSERT_EQ(outra.GravaArqTreska(QByteArray("<outra/>"), QDate(2021, 5, 10), QTime(14, 31)), 0);
    outra.CdsArqTreska.close();
    // Until it commits, every other attachment reads the live claim empty.
    EXPECT_EQ(vazias(), u"1 2 3 4"_s);

    const QList<JulgamentoEnvio> logo = RecuperaEnviosPendentes(saida.path(), 1);
    ASSERT_EQ(logo.size(), 1);
    EXPECT_EQ(logo.first().veredito, VereditoEnvio::Removido) << caixasDe(logo).toStdString();
    EXPECT_EQ(vazias(), u"1 2 3 4"_s);
    EXPECT_EQ(base.count(u"TRESKA4_ARQUIVOS"_s, u"DATA IS NULL OR HORA IS NULL"_s), 0);

    std::this_thread::sleep_for(std::chrono::seconds(TDM::IdadeReservaAbandonada + 1));
    DialogService::clearHistory();
    EXPECT_TRUE(RecuperaEnviosPendentes(saida.path(), 1).isEmpty());
    EXPECT_TRUE(caixas().isEmpty()) << caixas().join(u" | "_s).toStdString();
    EXPECT_EQ(vazias(), u"4"_s);

    outra.Conexao.commit();
    EXPECT_EQ(vazias(), QString());
    EXPECT_EQ(base.scalar(u"SELECT TABELA || ':' || CHAVE || ':' || CAST(ARQUIVO AS VARCHAR(20)) FROM TRESKA4_ARQUIVOS"_s)
                  .toString(),
        u"CADLICITACAO:12:<outra/>"_s);
    EXPECT_TRUE(RecuperaEnviosPendentes(saida.path(), 1).isEmpty());
    EXPECT_EQ(base.count(u"TRESKA4_ARQUIVOS"_s), 1);
}

// The folder changed between the start's read of a committed lot's waiting file (and of its place) and
// the move: a waiting file changed in place is moved but what takes the place is the stored copy; one
// replaced by another file is not moved and waits for the next start; a file that took the empty place,
// or that replaced the older file of the lot sent again there, is never replaced nor removed.
TEST_F(RegistroEnvio, AFolderChangedBetweenTheReadAndTheMoveLosesNoFile)
{
    enum class Muda { ArquivoNoLugar, ArquivoTrocado, LugarTomado, AnteriorTrocado, AnteriorTrocadoArquivoMudado };
    const struct
    {
        const char *caso;
        Muda muda;
        QString diz;
    } casos[] = {
        {"waiting file changed in place", Muda::ArquivoNoLugar, u"o arquivo foi colocado na pasta agora"_s},
        {"waiting file replaced by another file", Muda::ArquivoTrocado, u"ele foi trocado na pasta"_s},
        {"the empty place taken", Muda::LugarTomado, u"a pasta já tem outro arquivo com esse nome"_s},
        {"the older file replaced", Muda::AnteriorTrocado, u"outro arquivo tomou o seu lugar na pasta"_s},
        {"the older file replaced, the waiting file changed in place", Muda::AnteriorTrocadoArquivoMudado,
            u"outro arquivo tomou o seu lugar na pasta"_s},
    };
    const auto grava = [](const QString &caminho, const QByteArray &conteudo, bool noLugar) {
        // In place: the same file, other bytes; else another file renamed over the name.
        const QString escrito = noLugar ? caminho : caminho + u".outro"_s;
        QFile f(escrito);
        ASSERT_TRUE(f.open(noLugar ? QIODevice::ReadWrite | QIODevice::Truncate : QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        if (!noLugar) {
            ASSERT_EQ(::rename(QFile::encodeName(escrito).constData(), QFile::encodeName(caminho).constData()), 0);
        }
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desmarca();
        const bool anterior = c.muda == Muda::AnteriorTrocado || c.muda == Muda::AnteriorTrocadoArquivoMudado;
        if (anterior) {
            // The lot sent again after an unlock: its older file, a stored copy of the kind, in place.
            EXPECT_NO_THROW(gera());
            desbloqueiaLote(7);
            GeradorBase::Hoje = [] { return QDate(2021, 5, 11); };
        }
        geraAte(GeradorBase::Etapa::Confirmado);
        GeradorBase::Hoje = [] { return QDate(2021, 5, 10); };
        const QString temporario = this->temporario();
        ASSERT_FALSE(temporario.isEmpty());
        const QByteArray conteudo = bytes(temporario.mid(saida.path().size() + 1));
        const QByteArray antigo = anterior ? bytes(Novo) : QByteArray();
        ASSERT_EQ(anterior, QFile::exists(saida.filePath(Novo)));
        bool mudou = false;
        ino_t emEspera = 0;
        AntesDeColocarPendente = [&] {
            mudou = true;
            emEspera = inode(temporario);
            switch (c.muda) {
            case Muda::ArquivoNoLugar:
                grava(temporario, "<?xml forjado?>", true);
                break;
            case Muda::ArquivoTrocado:
                grava(temporario, "<?xml forjado?>", false);
                break;
            case Muda::LugarTomado:
            case Muda::AnteriorTrocado:
                grava(saida.filePath(Novo), "<?xml de outro?>", false);
                break;
            case Muda::AnteriorTrocadoArquivoMudado:
                grava(temporario, "<?xml forjado?>", true);
                grava(saida.filePath(Novo), "<?xml de outro?>", false);
                break;
            }
        };
        DialogService::clearHistory();
        const QList<JulgamentoEnvio> julgados = RecuperaEnviosPendentes(saida.path(), 1);
        AntesDeColocarPendente = nullptr;
        ASSERT_TRUE(mudou);
        ASSERT_EQ(julgados.size(), 1);
        ASSERT_EQ(caixas().size(), 1);
        EXPECT_TRUE(caixas().first().contains(c.diz)) << caixas().first().toStdString();
        switch (c.muda) {
        case Muda::ArquivoNoLugar:
            EXPECT_EQ(bytes(Novo), conteudo);
            // Checked before the move: the changed file never took the place, not even for a moment.
            EXPECT_NE(inode(saida.filePath(Novo)), emEspera);
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{Anterior, Novo}));
            break;
        case Muda::ArquivoTrocado:
            EXPECT_FALSE(QFile::exists(saida.filePath(Novo)));
            EXPECT_EQ(bytes(temporario.mid(saida.path().size() + 1)), "<?xml forjado?>");
            EXPECT_TRUE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
            break;
        case Muda::LugarTomado:
        case Muda::AnteriorTrocado:
        case Muda::AnteriorTrocadoArquivoMudado:
            // The file that took the place is the court's now: it stays, and the waiting file with it.
            EXPECT_EQ(bytes(Novo), "<?xml de outro?>");
            EXPECT_EQ(bytes(temporario.mid(saida.path().size() + 1)),
                c.muda == Muda::AnteriorTrocadoArquivoMudado ? QByteArray("<?xml forjado?>") : conteudo);
            EXPECT_TRUE(QFile::exists(EnvioPendente::caminhoDe(temporario)));
            EXPECT_EQ(QDir(saida.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
            break;
        }
        EXPECT_EQ(base.scalar(u"SELECT COUNT(*) FROM TRESKA4_ARQUIVOS WHERE ARQUIVO = :A"_s, {{u"A"_s, conteudo}}).toInt(), 2);
    }
}

} // namespace

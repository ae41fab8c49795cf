// The start judges what a kill, a clock or another workstation leaves of a procurement run: a record
// cut short goes with its file, a run across midnight is placed, a lot sent again takes its older file's
// place, a name the run does not give and a file without its record are never placed, and a file a
// live run holds is left alone. Each verdict is asserted, and what the folder and the rows hold.
#include "registroenviofixture.h"

#include "io/gravaarquivo.h"
#include "procurement/generator/enviopendente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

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
    altera(u"UPDATE CADLICITACAO SET CADLIC = 'S', ENVIOU_TCE = 'X', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL "
           "WHERE LOTEENVIO_TCE = 7"_s);
    altera(u"UPDATE CADLIC SET ENVIOTCE = 'X', DTENVIO_TCE = NULL, LOTEENVIO_TCE = NULL WHERE LOTEENVIO_TCE = 7"_s);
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

// Names the start never puts in place: a lot written with leading zeros (the court would get lot 7
// twice, under two names) and a waiting file whose record is gone, though its own kind and lot have a
// committed copy. Each is named in the start's box; nothing is written and nothing goes.
TEST_F(RegistroEnvio, ANameTheRunDoesNotGiveOrAFileWithoutItsRecordIsNeverPlaced)
{
    const struct
    {
        const char *caso;
        std::function<QString(RegistroEnvio &, const QString &)> muda; // the name the start must name
        VereditoEnvio veredito;
        QString diz;
    } casos[] = {
        {"zero-padded lot",
            [](RegistroEnvio &t, const QString &temporario) {
                const QString outro = QString(temporario).replace(u"_LT7.XML."_s, u"_LT0007.XML."_s);
                EXPECT_TRUE(QFile::rename(temporario, outro));
                EXPECT_TRUE(QFile::rename(EnvioPendente::caminhoDe(temporario), EnvioPendente::caminhoDe(outro)));
                (void)t;
                return outro;
            },
            VereditoEnvio::Alheio, u"o arquivo desse lote se chama TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s},
        {"record gone",
            [](RegistroEnvio &, const QString &temporario) {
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
        const QString nomeado = c.muda(*this, temporario);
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

} // namespace

/*
 * Sets up three procurements and an output folder, runs the price-registration generator over
 * them, and can stop that run at a chosen step. Stopping works by throwing out of the generator's
 * step hook; the folder is photographed just before the throw and put back after it. The same
 * photograph and restore pair also returns a used fixture to its starting point. The hooks are
 * globals, so they are cleared after each stopped run and again on destruction.
 */
#include "registroprecofixture.h"

#include "db/query.h"
#include "procurement/generator/enviopendente.h"
#include "procurement/generator/geralicregsim.h"
#include "shell/tdm.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// What a kill does to the run: it stops where it is.
struct Queda
{
};

// On Unix, Qt lists names starting with a dot only with Hidden, and broken links only with System.
// pasta and restaura must share this filter, or restaura could leave behind a file that pasta
// would report.
constexpr QDir::Filters Arquivos = QDir::Files | QDir::Hidden | QDir::System;

} // namespace

const QString RegistroPrecoFixture::Anterior = u"TRESKA4_0_REGISTRO_PRECO_LT6.XML"_s;
const QString RegistroPrecoFixture::Novo = u"TRESKA4_0_REGISTRO_PRECO_LT7.XML"_s;

RegistroPrecoFixture::RegistroPrecoFixture(const QStringList &extras)
    : LicitacaoFixture(extras)
{
    for (int numlic : {10, 11}) {
        licitacao(numlic, u"PREGÃO ELETRÔNICO"_s, {{u"CARONA"_s, u"S"_s}});
        licitantes(numlic);
    }
    // Lot 6 was sent before: its file is the previous one, the new file takes lot 7.
    licitacao(12, u"CONVITE"_s, {{u"CARONA"_s, u"S"_s}});
    db::Query(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'S', LOTEENVIO_TCE = 6 WHERE NUMLIC = 12"_s)
        .exec();
    grava(Anterior, "anterior");
}

// Hooks outlive the fixture, and one set by a test may hold references to objects that die with
// it. Cleared here, they cannot reach the next test.
RegistroPrecoFixture::~RegistroPrecoFixture()
{
    GeradorBase::Interrupcao = nullptr;
    AntesDeColocarPendente = nullptr;
}

void RegistroPrecoFixture::gera()
{
    TDM &m = dm();
    GeraLicRegSim(argumentos(u"TRESKA4_LIC_REG_SIM_2022_A"_s), painel, fila, m.QrGeral, m.QrAux, m.QRAUX2);
}

void RegistroPrecoFixture::grava(const QString &nome, const QByteArray &conteudo)
{
    QFile f(saida.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QMap<QString, QByteArray> RegistroPrecoFixture::pasta() const
{
    QMap<QString, QByteArray> r;
    for (const QString &nome : QDir(saida.path()).entryList(Arquivos))
        r.insert(nome, bytes(nome));
    return r;
}

// Empties the folder before writing, so a file missing from the image disappears too. Subfolders
// are not touched, and a link comes back as an ordinary file.
void RegistroPrecoFixture::restaura(const QMap<QString, QByteArray> &imagem)
{
    for (const QString &nome : QDir(saida.path()).entryList(Arquivos))
        QFile::remove(saida.filePath(nome));
    for (auto it = imagem.cbegin(); it != imagem.cend(); ++it)
        grava(it.key(), it.value());
}

// Procurement 12 is left alone: it keeps lot 6, so the next run takes lot 7 again and writes the
// same file name as before.
void RegistroPrecoFixture::desmarca()
{
    db::Query(base.connection(), u"UPDATE CADLICITACAO SET ENVIOU_TCE = 'X', LOTEENVIO_TCE = NULL, CADLIC = NULL "
                                 "WHERE NUMLIC IN (10, 11)"_s)
        .exec();
    db::Query(base.connection(), u"UPDATE CADLIC SET ENVIOTCE = 'X', LOTEENVIO_TCE = NULL WHERE NUMLIC IN (10, 11)"_s)
        .exec();
    db::Query(base.connection(), u"DELETE FROM TRESKA4_ARQUIVOS"_s).exec();
    restaura({{Anterior, "anterior"}});
    DialogService::clearHistory();
}

void RegistroPrecoFixture::geraAte(GeradorBase::Etapa etapa)
{
    QMap<QString, QByteArray> imagem;
    // The image is taken before the throw because unwinding runs destructors and handlers that may
    // tidy the folder, which a real kill would never do. Queda derives from nothing, so a handler
    // for std::exception does not stop it.
    GeradorBase::Interrupcao = [&](GeradorBase::Etapa e) {
        if (e != etapa)
            return;
        imagem = pasta();
        throw Queda();
    };
    // If the step is never reached, this fails and the image stays empty, so the restore then
    // leaves an empty folder. The hook is cleared before this function returns because it refers
    // to the local image.
    EXPECT_THROW(gera(), Queda);
    GeradorBase::Interrupcao = nullptr;
    restaura(imagem);
}

// The one rule for a refused file: by its cause, whether it ends the run, its log line and the
// collector's advice; and the documents a run does not try once its outcomes hold a file that ends it.
#include "shell/falhaarquivo.h"

#include <gtest/gtest.h>

#include <functional>

#include <cerrno>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString Coletor = u"Verifique se o coletor treska esteja sendo executado! Feche-o e tente novamente!"_s;

// A full disk or quota refuses the later files too; a permission, a name or a program holding the file
// is the file's own. Only a file in use, or a failure that is no file error, brings the collector's advice.
TEST(FalhaArquivo, TheCauseDecidesWhetherTheRunEndsAndWhetherTheCollectorIsAdvised)
{
    const struct
    {
        const char *caso;
        int erro;
        bool encerra;
        bool coletor;
    } casos[] = {
        { "full disk", ENOSPC, true, false },
        { "quota", EDQUOT, true, false },
        { "refused permission", EACCES, false, false },
        { "read-only file system", EROFS, false, false },
        { "name too long", ENAMETOOLONG, false, false },
        { "in use", EBUSY, false, true },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const FileCreateError erro(u"/saida/X.XML"_s, c.erro);
        EXPECT_EQ(FalhaEncerraExecucao(erro), c.encerra);
        DesfechoArquivo desfecho { erro.fileName(), Desfecho::Falhou, c.erro, erro.reason(), {} };
        EXPECT_EQ(FalhaEncerraExecucao(desfecho), c.encerra);
        const std::optional<QString> aviso = AvisoFalhaGravacao(erro);
        EXPECT_EQ(aviso.has_value(), c.coletor);
        if (aviso)
            EXPECT_EQ(*aviso, Coletor);
        EXPECT_EQ(LinhaFalhaArquivo(erro, u"\rdepois"_s),
            u"ERRO: Não foi possível criar o arquivo \"/saida/X.XML\": "_s + erro.reason() + u". depois"_s);
    }
    EXPECT_EQ(AvisoFalhaGravacao(std::runtime_error("documento sem linhas")), Coletor);
}

// Once a file of the run meets a full disk, every later document is named as not tried, once each and in
// the run's order; a refused permission lets the run go on. A file reported again in place stands.
TEST(FalhaArquivo, TheDocumentsAfterAFileThatEndsTheRunAreNotTried)
{
    const struct
    {
        const char *caso;
        int erro;
        QStringList tentados;
        QStringList naoTentados;
    } casos[] = {
        { "full disk", ENOSPC, { u"A"_s, u"B"_s }, { u"C"_s, u"D"_s } },
        { "refused permission", EACCES, { u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"C"_s }, {} },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DesfechosExecucao desfechos;
        DocumentosExecucao documentos;
        QStringList tentados;
        for (const QString &d : { u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"C"_s }) {
            if (!documentos.tenta(d))
                continue;
            tentados << d;
            if (d == u"B"_s)
                EXPECT_EQ(RegistraFalhaArquivo(FileCreateError(u"/saida/B.XML"_s, c.erro)).left(6), u"ERRO: "_s);
        }
        EXPECT_EQ(documentos.naoTentados(), c.naoTentados);
        EXPECT_EQ(tentados, c.tentados);
        ASSERT_EQ(desfechos.todos().size(), 1);
        EXPECT_EQ(ExecucaoEncerradaPorFalha(), !c.naoTentados.isEmpty());
        // The writer had reported it: the builder's catch adds no second outcome.
        RegistraFalhaArquivo(FileCreateError(u"/saida/B.XML"_s, c.erro));
        EXPECT_EQ(desfechos.todos().size(), 1);
    }
    EXPECT_FALSE(ExecucaoEncerradaPorFalha());
}

} // namespace

// The sources are UTF-8: a literal with an accent handed to a Latin-1 view is read byte by byte and
// reaches the user garbled ("numÃ©rico"). Every Latin-1 literal of src/ must be plain ASCII.
#include "db/error.h"
#include "db/field.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The Latin-1 literals of a text that carry a character outside ASCII, with their line numbers.
QStringList literaisNaoAscii(const QString &texto)
{
    static const QRegularExpression literal(QStringLiteral(
        R"((?:QLatin1String(?:View)?|QLatin1Char|fromLatin1)\s*\(\s*("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')|("(?:[^"\\\n]|\\.)*")_L1\b)"));
    QStringList achados;
    for (auto it = literal.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString conteudo = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        const bool naoAscii = std::any_of(conteudo.begin(), conteudo.end(), [](QChar c) { return c.unicode() > 0x7F; });
        if (naoAscii)
            achados << QStringLiteral("%1: %2").arg(texto.left(m.capturedStart()).count(QLatin1Char('\n')) + 1).arg(m.captured(0));
    }
    return achados;
}

TEST(LiteraisLatin1, TheCheckFindsAccentsInEveryLatin1Form)
{
    const struct
    {
        const char *codigo;
        bool achado;
    } casos[] = {
        { "QLatin1String(\"numérico\")", true },
        { "QLatin1StringView(\n    \"Atenção\")", true },
        { "QLatin1Char('ç')", true },
        { "QString::fromLatin1(\"não\")", true },
        { "u\"x\"_s + \"é\"_L1", true },
        { "QLatin1String(\"numerico\")", false },
        { "QLatin1String(\"\\xe9\")", false }, // an escaped Latin-1 byte is what the view expects
        { "QStringLiteral(\"numérico\")", false },
        { "QString::fromUtf8(\"numérico\")", false },
    };
    for (const auto &c : casos)
        EXPECT_EQ(!literaisNaoAscii(QString::fromUtf8(c.codigo)).isEmpty(), c.achado) << c.codigo;
}

// The data layer's conversion messages, as the user reads them.
TEST(LiteraisLatin1, ConversionMessagesKeepTheirAccents)
{
    const struct
    {
        db::Field campo;
        std::function<void(const db::Field &)> le;
        const char *mensagem;
    } casos[] = {
        { { QStringLiteral("V"), db::FieldType::String, QStringLiteral("R$ 1234,56") }, [](const db::Field &f) { f.asDouble(); },
            "'R$ 1234,56' não é um valor numérico válido" },
        { { QStringLiteral("V"), db::FieldType::String, QStringLiteral("dez") }, [](const db::Field &f) { f.asMoney(); },
            "'dez' não é um valor numérico válido" },
        { { QStringLiteral("V"), db::FieldType::Double, 1e30 }, [](const db::Field &f) { f.asMoney(); },
            "'1e+30' não é um valor monetário válido" },
        // A sum of NUMERIC(15,2) past the amounts' range: the value read, not an empty one.
        { { QStringLiteral("V"), db::FieldType::Decimal, QVariant::fromValue(db::Decimal { 93000000000000000LL, 2 }) },
            [](const db::Field &f) { f.asMoney(); }, "'930000000000000.00' não é um valor monetário válido" },
    };
    for (const auto &c : casos) {
        try {
            c.le(c.campo);
            ADD_FAILURE() << "no error: " << c.mensagem;
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
}

TEST(LiteraisLatin1, NoSourceHandsAnAccentToALatin1View)
{
    QStringList achados;
    int arquivos = 0;
    QDirIterator it(QStringLiteral(TRESKA_SOURCE_DIR "/src"), { QStringLiteral("*.cpp"), QStringLiteral("*.h") },
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        ++arquivos;
        for (const QString &a : literaisNaoAscii(QString::fromUtf8(f.readAll())))
            achados << caminho.mid(int(qstrlen(TRESKA_SOURCE_DIR)) + 1) + QLatin1Char(':') + a;
    }
    EXPECT_GT(arquivos, 100);
    EXPECT_TRUE(achados.isEmpty()) << achados.join(QLatin1Char('\n')).toStdString();
}

} // namespace

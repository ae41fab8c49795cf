// The INI reader/writer on the suite's kind of files: CNPJ sections, case, ANSI bytes, preservation.
#include "shell/inifile.h"
#include "db/win1252.h"
#include "shell/gravaxmlformatado.h"
#include "support/limitearquivo.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the bytes exactly as stored: without the text flag, CR LF is not turned into LF. A file
// that cannot be opened gives an empty array, the same as an empty file.
QByteArray lerBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves its function with a plain return. A failed open
// therefore ends only this helper, not the calling test. The local QFile closes on return, so the
// bytes are written out before an IniFile opens the path.
void gravarBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A TRESKA.INI as a Windows station leaves it: CR LF, comments, a CNPJ section, ANSI text.
const QByteArray kTreskaIni =
    "; configuracao do Treska\r\n"
    "[PATH]\r\n"
    "XSDOFICIAL=C:\\TRESKA\\XSD\\\r\n"
    "COLETORTIPO = WEB \r\n"
    "\r\n"
    "[12.345.678/0001-90]\r\n"
    "Dir2024=/dados/saida/2024/\r\n"
    "SIAFI_CODIGO=000000000000000000000000000007123XYZ\r\n"
    "NOME=\"Prefeitura de S\xe3o Jo\xe3o\"\r\n"
    "\r\n"
    "[OUTRA]\r\n"
    "x=1\r\n";

} // namespace

TEST(IniFile, ReadsSectionsAndKeysWithoutRegardToCase)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("TRESKA.INI");
    gravarBytes(path, kTreskaIni);
    const IniFile ini(path);
    ASSERT_TRUE(ini.exists());
    EXPECT_EQ(ini.readString("12.345.678/0001-90", "DIR2024"), "/dados/saida/2024/");
    // mid counts from 0: it passes over the first 29 characters and takes the next four.
    EXPECT_EQ(ini.readString("12.345.678/0001-90", "siafi_codigo").mid(29, 4), "7123");
    EXPECT_EQ(ini.readString("path", "XsdOficial"), "C:\\TRESKA\\XSD\\");
    // The file has spaces on both sides of the equals sign and one after WEB. None of them belongs
    // to the key or the value.
    EXPECT_EQ(ini.readString("PATH", "COLETORTIPO"), "WEB");
    // The quotes around the value are dropped, and the single byte E3 is decoded to ã.
    EXPECT_EQ(ini.readString("12.345.678/0001-90", "NOME"), QStringLiteral("Prefeitura de São João"));
    EXPECT_EQ(ini.readString("12.345.678/0001-90", "FALTA", "padrao"), "padrao");
    EXPECT_EQ(ini.readString("11.111.111/0001-11", "DIR2024"), "");
    // Names come back in file order with the spelling of the file, although look-ups ignore case.
    EXPECT_EQ(ini.sections(), QStringList({"PATH", "12.345.678/0001-90", "OUTRA"}));
    EXPECT_EQ(ini.keys("12.345.678/0001-90"), QStringList({"Dir2024", "SIAFI_CODIGO", "NOME"}));
}

// The one walk the start's checks make gives each value as readString does: a section or key repeated
// later (in another case too) is never read, and a key before any section belongs to none.
TEST(IniFile, OneWalkGivesEveryValueOnceAsReadStringDoes)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("TRESKA.INI");
    gravarBytes(path,
        "solta=0\r\n"
        "[A]\r\nx=1\r\n; x=comentario\r\nX=2\r\ny = \"3\" \r\n"
        "[b]\r\nx=4\r\n"
        "[a]\r\nx=5\r\nz=6\r\n"
        "[B]\r\nw=7\r\n");
    const IniFile ini(path);
    QStringList visitados;
    // Of the ten values, three are visited. X=2 repeats x, and [a] repeats [A], so z=6 is skipped
    // even though its key is new there; w=7 under [B] goes the same way. Inside the callback,
    // readString must find the same value for each pair.
    ini.forEachValue([&](const QString &secao, const QString &chave, const QString &valor) {
        visitados << secao + '.' + chave + '=' + valor;
        EXPECT_EQ(ini.readString(secao, chave), valor) << secao.toStdString() << "." << chave.toStdString();
        return true;
    });
    EXPECT_EQ(visitados, QStringList({"A.x=1", "A.y=3", "b.x=4"}));

    QStringList ate;
    ini.forEachValue([&](const QString &secao, const QString &chave, const QString &) {
        ate << secao + '.' + chave;
        // Returning false stops the walk after the current value: A.y is still recorded, b.x is
        // not reached.
        return chave != "y";
    });
    EXPECT_EQ(ate, QStringList({"A.x", "A.y"}));
}

TEST(IniFile, MissingFileReadsEmpty)
{
    QTemporaryDir tmp;
    const IniFile ini(tmp.filePath("NAOEXISTE.INI"));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("PLAV", "ano"), "");
    EXPECT_EQ(IniFile::read(tmp.filePath("NAOEXISTE.INI"), "PLAV", "ano", "2024"), "2024");
}

TEST(IniFile, WritingKeepsEveryOtherLineInPlace)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("TRESKA.INI");
    gravarBytes(path, kTreskaIni);
    IniFile ini(path);
    // The key matches Dir2024 in another case. Only the value changes, the key keeps its spelling
    // in the file, and í is written as the single byte ED because the file is ANSI.
    ini.writeString("12.345.678/0001-90", "dir2024", QStringLiteral("/saída/2024/"));
    // A new key goes after the last key of its section and before the blank line that separates it
    // from the next one.
    ini.writeString("12.345.678/0001-90", "DIR2025", "/saida/2025/");
    ini.writeString("PATH", "COLETOROFICIAL", "/opt/coletor/coletor");
    // An unknown section is added at the end of the file, after a blank line.
    ini.writeString("11.111.111/0001-11", "DIR2024", "/outra/");
    ASSERT_TRUE(ini.save());

    // The literal is split after \xed because a hex escape takes in every hex digit that follows,
    // and the d and a of "da" are hex digits too.
    const QByteArray expected =
        "; configuracao do Treska\r\n"
        "[PATH]\r\n"
        "XSDOFICIAL=C:\\TRESKA\\XSD\\\r\n"
        "COLETORTIPO = WEB \r\n"
        "COLETOROFICIAL=/opt/coletor/coletor\r\n"
        "\r\n"
        "[12.345.678/0001-90]\r\n"
        "Dir2024=/sa\xed" "da/2024/\r\n"
        "SIAFI_CODIGO=000000000000000000000000000007123XYZ\r\n"
        "NOME=\"Prefeitura de S\xe3o Jo\xe3o\"\r\n"
        "DIR2025=/saida/2025/\r\n"
        "\r\n"
        "[OUTRA]\r\n"
        "x=1\r\n"
        "\r\n"
        "[11.111.111/0001-11]\r\n"
        "DIR2024=/outra/\r\n";
    EXPECT_EQ(lerBytes(path), expected);
    EXPECT_EQ(IniFile::read(path, "12.345.678/0001-90", "DIR2024"), QStringLiteral("/saída/2024/"));
}

TEST(IniFile, NewFileAndLineBreaksInValues)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("Compras.ini");
    // CR and LF each become one space, hence the two spaces in the result. Written as they are,
    // they would split the value and leave linha2 as a line of its own. A new file gets CR LF line
    // ends.
    ASSERT_TRUE(IniFile::write(path, "FrmPesqFornecedor", "OPC", "linha1\r\nlinha2"));
    EXPECT_EQ(lerBytes(path), QByteArray("[FrmPesqFornecedor]\r\nOPC=linha1  linha2\r\n"));
}

TEST(IniFile, FindsAFileWhoseNameDiffersInCase)
{
    QTemporaryDir tmp;
    gravarBytes(tmp.filePath("plav.ini"), "[PLAV]\nano=2024\n");
    IniFile ini(tmp.filePath("PLAV.INI"));
    EXPECT_EQ(ini.readString("PLAV", "ANO"), "2024");
    ini.writeString("PLAV", "UsaPadrao", "S");
    ASSERT_TRUE(ini.save());
    // The existing file is updated, with its own line ends; no second file appears.
    EXPECT_EQ(lerBytes(tmp.filePath("plav.ini")), QByteArray("[PLAV]\nano=2024\nUsaPadrao=S\n"));
    // This tells something only on a case-sensitive file system, where the two spellings name two
    // files.
    EXPECT_FALSE(QFile::exists(tmp.filePath("PLAV.INI")));
}

TEST(IniFile, SaveFailsOnAMissingFolder)
{
    IniFile ini("/nao/existe/TRESKA.INI");
    ini.writeString("PATH", "XSDOFICIAL", "x");
    QString erro;
    // The constructor and writeString accept a path in a missing folder; the failure shows in
    // save, which returns false and fills the text.
    EXPECT_FALSE(ini.save(&erro));
    EXPECT_FALSE(erro.isEmpty());
}

// INI files another tool saved: UTF-8 with or without a byte-order mark, old Mac line ends.
TEST(IniFile, ReadsWhatOtherToolsWroteAndWritesItBackTheSameWay)
{
    // Each case holds the bytes before and after one change of the year. Encoding, byte-order mark
    // and line ends must survive it, except in "misto": its three different line ends all come
    // back as CR LF.
    const struct {
        const char *nome;
        QByteArray bytes;
        QByteArray depois;
    } casos[] = {
        {"bom", "\xEF\xBB\xBF[PLAV]\r\nano=2021\r\nNOME=S\xC3\xA3o Jo\xC3\xA3o\r\n",
         "\xEF\xBB\xBF[PLAV]\r\nano=2022\r\nNOME=S\xC3\xA3o Jo\xC3\xA3o\r\n"},
        {"utf8", "[PLAV]\nano=2021\nNOME=S\xC3\xA3o Jo\xC3\xA3o\n", "[PLAV]\nano=2022\nNOME=S\xC3\xA3o Jo\xC3\xA3o\n"},
        {"ansi", "[PLAV]\r\nano=2021\r\nNOME=S\xE3o Jo\xE3o\r\n", "[PLAV]\r\nano=2022\r\nNOME=S\xE3o Jo\xE3o\r\n"},
        {"cr", "[PLAV]\rano=2021\rNOME=S\xE3o Jo\xE3o\r", "[PLAV]\rano=2022\rNOME=S\xE3o Jo\xE3o\r"},
        {"misto", "[PLAV]\rano=2021\r\nNOME=S\xE3o Jo\xE3o\n", "[PLAV]\r\nano=2022\r\nNOME=S\xE3o Jo\xE3o\r\n"},
    };
    for (const auto &c : casos) {
        QTemporaryDir tmp;
        const QString path = tmp.filePath("PLAV.INI");
        gravarBytes(path, c.bytes);
        IniFile ini(path);
        EXPECT_EQ(ini.readString("PLAV", "ano"), "2021") << c.nome;
        EXPECT_EQ(ini.readString("PLAV", "NOME"), QStringLiteral("São João")) << c.nome;
        // A byte-order mark left in the text, or a lone CR not taken as a line end, would spoil
        // this list.
        EXPECT_EQ(ini.sections(), QStringList{"PLAV"}) << c.nome;
        ini.writeString("PLAV", "ano", "2022");
        ASSERT_TRUE(ini.save()) << c.nome;
        EXPECT_EQ(lerBytes(path), c.depois) << c.nome;
    }
}

// Saving TRESKA.INI on a full disk used to leave it empty, output folders and codes lost.
TEST(IniFile, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("TRESKA.INI");
    gravarBytes(path, kTreskaIni);
    // The lambda's result comes back as the code: 0 for a save refused with the expected message,
    // 1 for a save that succeeded, 2 for another message.
    const int codigo = fixture::ComLimiteDeArquivo(16, [&] {
        IniFile ini(path);
        ini.writeString("PATH", "PORTAL", "https://portal");
        QString erro;
        if (ini.save(&erro))
            return 1;
        return erro == QStringLiteral("sem espaço em disco") ? 0 : 2;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(lerBytes(path), kTreskaIni);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // here.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"TRESKA.INI"});
}

TEST(Windows1252, HighBlockRoundTrip)
{
    const QString texto = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ çÇ");
    const QByteArray bytes = db::win1252::encodeReplacing(texto);
    // One byte for each character is what lets the positions found in the text below serve as
    // indexes into the bytes, so a different size ends the test.
    ASSERT_EQ(bytes.size(), texto.size());
    EXPECT_EQ(quint8(bytes.at(0)), 0x80);
    EXPECT_EQ(quint8(bytes.at(texto.indexOf(QStringLiteral("–")))), 0x96);
    EXPECT_EQ(quint8(bytes.at(texto.indexOf(QStringLiteral("ç")))), 0xE7);
    EXPECT_EQ(db::win1252::decode(bytes), texto);
    EXPECT_EQ(db::win1252::encodeReplacing(QStringLiteral("a\u4e2d😀b")), QByteArray("a??b"));
}

// The finishing writer: the whole bytes of one golden document, then one input per document key.
#include "io/gravaarquivo.h"
#include "shell/configuracao.h"
#include "shell/dialogservice.h"
#include "shell/generalfunctions.h"
#include "shell/gravaxmlformatado.h"
#include "shell/recentfiles.h"
#include "shell/shellexceptions.h"
#include "support/limitearquivo.h"
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Checks finished documents byte for byte, since encoding, line ends and generator lines are part
// of the result. Input lines go either through GravaXMLFormatado into a temporary folder and back
// through lerBytes, or through CodificaXMLFormatado, which hands back the bytes directly.
// cabecalho builds the generator lines expected after the first line, and keyCases pairs document
// keys with input and resulting bytes. The last test covers the question asked before another
// entity's file is replaced. lerBytes gives empty bytes when a file cannot be opened, so a test
// that might expect empty bytes has to rule that out first.
QByteArray lerBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kBase = QStringLiteral("http://www.tce.sp.gov.br");

// The lines around the document's first line, as the court's loader and our own import expect them.
const QByteArray kCabecalho =
    "\r\n"
    "<!--***************************************************-->\r\n"
    "<!--*          QUEMBREL  S.C. SOFTWARE L.T.D.A.       *-->\r\n"
    "<!--*          SISTEMA PLAV - CONTABILIDADE PUBLICA   *-->\r\n"
    "<!--*          TRESKA GERADOR XML - VERSAO @V@*-->\r\n"
    "<!--***************************************************-->\r\n"
    "\r\n";

QByteArray cabecalho()
{
    // Works on a copy, because replace changes the array in place and the template is shared by
    // the tests.
    QByteArray h = kCabecalho;
    // The generator line is 58 characters wide whatever the version.
    const QByteArray v = VersaoExe().leftJustified(11, QLatin1Char(' ')).toLatin1();
    return h.replace("@V@", v);
}

// One row of the key table. The name appears only in failure messages, and tipo is the key handed
// to the writer. The expected body is held as bytes, not as QString, so that the encoding is
// compared as well.
struct KeyCase {
    const char *name;
    QString tipo;
    QStringList body;        // lines after the declaration
    QByteArray expectedBody; // their bytes in the file, CR LF after each
};

// The rows come in near pairs that show where a rule stops. With _13 the ContasCorrentes tag keeps
// its name, with _14 it gets the suffix. DRPR gets its prefix under RECEITA_PREV but not under
// RENT_PREV, and DRPRItem, which merely begins the same way, stays as it is. CPFIntegrante changes
// under LIC_REG_NAO and not under LIC_REG_SIM or LIC_DISP_INEX. A new rule needs both a tag that
// changes and a similar one that must not.
QList<KeyCase> keyCases()
{
    // Some rows add a space before the closing quote of a namespace. It disappears from "balancos
    // " under the empty key but stays in "licitacao0 " under LIC_REG_SIM, so the trimming is not
    // general.
    const QString ns = kBase + "/treska/xml/";
    // The comma becomes a point only when the whole text of an element is a number: 1,5 and +3,25
    // change, "1,5 kg" and "RUA X,12" do not. In the licitação rows ns1 is added to a bare tag or
    // takes the place of ns3; a CPF tag with an attribute, closed in itself or already under ns2
    // is left alone. An empty NaoAtreladoODS pair shrinks to one tag under the planning keys,
    // while the empty key keeps the pair.
    return {
        {"empty key: namespaces, comma rule only on whole numbers", "",
         {"<BalancoPatrimonial xmlns=\"" + ns + "balancos \" xmlns:gen=\"" + ns + "generico\">",
          "<gen:Endereco>RUA X,12</gen:Endereco><Valor>1,5</Valor><Qtd>+3,25</Qtd><Obj>1,5 kg</Obj>",
          "<NaoAtreladoODS></NaoAtreladoODS><DRPR>x</DRPR>", "</BalancoPatrimonial>"},
         "<BalancoPatrimonial xmlns=\"http://www.tce.sp.gov.br/treska/xml/balancos\" "
         "xmlns:gen=\"http://www.tce.sp.gov.br/treska/xml/generico\">\r\n"
         "<gen:Endereco>RUA X,12</gen:Endereco><Valor>1.5</Valor><Qtd>+3.25</Qtd><Obj>1,5 kg</Obj>\r\n"
         "<NaoAtreladoODS></NaoAtreladoODS><DRPR>x</DRPR>\r\n"
         "</BalancoPatrimonial>\r\n"},
        {"_13", "_13",
         {"<BalanceteContabilGeral xmlns=\"" + ns + "dadoscontabeis\">",
          "<DetalheMovimentoMensal/><ContasCorrentes/>", "</BalanceteContabilGeral>"},
         "<BalanceteContabilGeral_13 xmlns=\"http://www.tce.sp.gov.br/treska/xml/dadoscontabeis\">\r\n"
         "<DetalheMovimentoMensal_13/><ContasCorrentes/>\r\n"
         "</BalanceteContabilGeral_13>\r\n"},
        {"_14", "_14",
         {"<DetalheMovimentoMensal a=\"1\">", "<ContasCorrentes><ContasCorrentes/>",
          "<DotacaoOrcamentaria><AlteracaoDotacaoOrcamentaria></AlteracaoDotacaoOrcamentaria></DotacaoOrcamentaria>",
          "<ContrapartidaVariacoesPatrimoniais></ContrapartidaVariacoesPatrimoniais>",
          "<AntecipacaoReceitaOrcamentaria attr=\"x\"><EmpenhoEmitido>", "</ContasCorrentes></DetalheMovimentoMensal>"},
         "<DetalheMovimentoMensal_14 a=\"1\">\r\n"
         "<ContasCorrentes_14><ContasCorrentes_14/>\r\n"
         "<DotacaoOrcamentaria_14><AlteracaoDotacaoOrcamentaria_14></AlteracaoDotacaoOrcamentaria_14>"
         "</DotacaoOrcamentaria_14>\r\n"
         "<ContrapartidaVariacoesPatrimoniais></ContrapartidaVariacoesPatrimoniais>\r\n"
         "<AntecipacaoReceitaOrcamentaria attr=\"x\"><EmpenhoEmitido_14>\r\n"
         "</ContasCorrentes_14></DetalheMovimentoMensal_14>\r\n"},
        {"RECEITA_PREV", "RECEITA_PREV",
         {"<DRPR xmlns=\"" + ns + "demonstrativosprevidenciarios\">", "<DRPRItem/><DRPR/>", "</DRPR>"},
         "<fi:DRPR xmlns=\"http://www.tce.sp.gov.br/treska/xml/demonstrativosprevidenciarios\">\r\n"
         "<DRPRItem/><fi:DRPR/>\r\n"
         "</fi:DRPR>\r\n"},
        {"CADASTRO_PARCELAMENTOS_RPPS", "CADASTRO_PARCELAMENTOS_RPPS",
         {"<CadastrodeParcelamentoscomRPPS a=\"1\">", "<CadastrodeParcelamentocomRPPS></CadastrodeParcelamentocomRPPS>",
          "</CadastrodeParcelamentoscomRPPS>"},
         "<fi:CadastrodeParcelamentoscomRPPS a=\"1\">\r\n"
         "<CadastrodeParcelamentocomRPPS></CadastrodeParcelamentocomRPPS>\r\n"
         "</fi:CadastrodeParcelamentoscomRPPS>\r\n"},
        {"MOV_PARCELAMENTOS_RPPS", "MOV_PARCELAMENTOS_RPPS",
         {"<ParcelamentoscomRPPS>", "<ParcelamentocomRPPS/><CadastrodeParcelamentoscomRPPS/>", "</ParcelamentoscomRPPS>"},
         "<fi:ParcelamentoscomRPPS>\r\n"
         "<ParcelamentocomRPPS/><CadastrodeParcelamentoscomRPPS/>\r\n"
         "</fi:ParcelamentoscomRPPS>\r\n"},
        {"RENT_PREV", "RENT_PREV", {"<DREI>", "<DRPR>1,5</DRPR>", "</DREI>"},
         "<DREI>\r\n<DRPR>1.5</DRPR>\r\n</DREI>\r\n"},
        {"LIC_REG_SIM, trimmed", " LIC_REG_SIM ",
         {"<ns3:Licitacao xmlns=\"" + ns + "licitacao0 \">",
          "<LoteCompostoItensSim><ns3:TipoObraServicoEng>Outros</ns3:TipoObraServicoEng></LoteCompostoItensSim>",
          "<CPF>1</CPF><CPF tipo=\"1\"><CPF/><ns2:CPF>3</ns2:CPF><CPFIntegrante>4</CPFIntegrante>",
          "<PublicacaoCredenciamento><ClassificacaoEconomica><ns3:ClassificacaoEconomica>"
          "</ns3:ClassificacaoEconomica></ClassificacaoEconomica></PublicacaoCredenciamento>",
          QStringLiteral("<ns3:Objeto>Aquisição de café € 10</ns3:Objeto>"), "</ns3:Licitacao>"},
         "<ns3:Licitacao xmlns=\"http://www.tce.sp.gov.br/treska/xml/licitacao0 \">\r\n"
         "<ns1:LoteCompostoItensSim><ns1:TipoObraServicoEng>Outros</ns1:TipoObraServicoEng></ns1:LoteCompostoItensSim>\r\n"
         "<ns1:CPF>1</ns1:CPF><CPF tipo=\"1\"><CPF/><ns2:CPF>3</ns2:CPF><CPFIntegrante>4</CPFIntegrante>\r\n"
         "<ns3:PublicacaoCredenciamento><ns1:ClassificacaoEconomica><ns1:ClassificacaoEconomica>"
         "</ns1:ClassificacaoEconomica></ns1:ClassificacaoEconomica></ns3:PublicacaoCredenciamento>\r\n"
         "<ns3:Objeto>Aquisi\xe7\xe3o de caf\xe9 EUR 10</ns3:Objeto>\r\n"
         "</ns3:Licitacao>\r\n"},
        {"LIC_REG_NAO", "LIC_REG_NAO",
         {"<CPFIntegrante>1</CPFIntegrante><ns3:IndiceEconomicoOutro-Tipo>x</ns3:IndiceEconomicoOutro-Tipo>",
          "<AnoAtoDesignacao>2024</AnoAtoDesignacao><OutroDoc/><OutroDoc>9</OutroDoc>"},
         "<ns1:CPFIntegrante>1</ns1:CPFIntegrante><ns1:IndiceEconomicoOutro-Tipo>x</ns1:IndiceEconomicoOutro-Tipo>\r\n"
         "<ns1:AnoAtoDesignacao>2024</ns1:AnoAtoDesignacao><OutroDoc/><ns1:OutroDoc>9</ns1:OutroDoc>\r\n"},
        {"LIC_DISP_INEX", "LIC_DISP_INEX", {"<CPFIntegrante>1</CPFIntegrante><CNPJ>2</CNPJ>"},
         "<CPFIntegrante>1</CPFIntegrante><ns1:CNPJ>2</ns1:CNPJ>\r\n"},
        {"TERMOADITIVO", "TERMOADITIVO",
         {"<ns3:TAditivoOutros>x</ns3:TAditivoOutros><CPF>1</CPF>",
          QStringLiteral("<ns3:Motivo>Reajuste “índice” – €</ns3:Motivo>")},
         "<ns1:TAditivoOutros>x</ns1:TAditivoOutros><CPF>1</CPF>\r\n"
         // Declared ISO-8859-1: the windows-1252 quotes, dash and euro go as their Latin-1 equivalents.
         "<ns3:Motivo>Reajuste \"\xedndice\" - EUR</ns3:Motivo>\r\n"},
        {"CADASTRO_PLANEJAMENTO", "CADASTRO_PLANEJAMENTO",
         {"<NaoAtreladoODS></NaoAtreladoODS><Valor>10,00</Valor>"}, "<NaoAtreladoODS/><Valor>10.00</Valor>\r\n"},
        {"CADASTRO_PLANEJAMENTO_ODS", "CADASTRO_PLANEJAMENTO_ODS",
         {"<Programa><NaoAtreladoODS></NaoAtreladoODS></Programa>"}, "<Programa><NaoAtreladoODS/></Programa>\r\n"},
    };
}



TEST(GravaXMLFormatado, GoldenDocumentBytes)
{
    QFile entrada(TRESKA_SOURCE_DIR "/tests/shell/data/conciliacao_entrada.xml");
    ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
    // The split drops empty parts, so the newline at the end of the input does not become an extra
    // empty line in the document.
    const QStringList linhas = QString::fromUtf8(entrada.readAll()).split('\n', Qt::SkipEmptyParts);
    QByteArray esperado = lerBytes(TRESKA_SOURCE_DIR "/tests/shell/data/conciliacao_esperado.xml");
    // An unreadable reference file would give empty bytes, and those would equal the bytes of an
    // output that was never written.
    ASSERT_FALSE(esperado.isEmpty());
    // The reference file holds a fixed version, so the running build's version is put in its
    // place. Both texts are 18 characters long, 7 for the word with its space and 11 for the
    // version, which keeps the line width.
    esperado.replace("VERSAO 1.0.0.1    ", ("VERSAO " + VersaoExe() + " ").leftJustified(18).toLatin1());

    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("CONCILIACOES_MENSAIS.XML");
    GravaXMLFormatado(linhas, arquivo, "");
    const QByteArray bytes = lerBytes(arquivo);
    EXPECT_EQ(bytes, esperado);
    // The loader recognises the system's files by this word on line 4.
    EXPECT_TRUE(bytes.split('\n').value(3).contains("QUEMBREL"));
    // A written document goes to the front of the recent files, under its absolute path.
    EXPECT_EQ(RecentFiles::instance().files().value(0), QFileInfo(arquivo).absoluteFilePath());
}

TEST(GravaXMLFormatado, EveryDocumentKey)
{
    QTemporaryDir tmp;
    for (const KeyCase &c : keyCases()) {
        SCOPED_TRACE(c.name);
        // The same file name serves every row, so each write also has to replace the previous
        // document completely.
        const QString arquivo = tmp.filePath("DOC.XML");
        GravaXMLFormatado(QStringList{"<?xml version=\"1.0\"?>"} + c.body, arquivo, c.tipo);
        // The generator lines stand between the declaration and the body; the body never comes
        // directly after the first line.
        const QByteArray esperado =
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n" + cabecalho() + c.expectedBody;
        EXPECT_EQ(lerBytes(arquivo), esperado);
    }
}

TEST(GravaXMLFormatado, DeclarationAlwaysNamesTheSingleByteEncoding)
{
    // Single quotes become double, a missing encoding goes in after the version, and standalone
    // keeps its value behind it. In the last row the rest of the line goes through the rules as
    // well: the empty xmlns is removed and the tag closes up to <A/>.
    const struct { const char *in, *out; } cases[] = {
        {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
        {"<?xml version='1.0'?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
        // Bytes are never UTF-8: keeping this declaration would misdescribe the file.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>"},
        {"<?xml version=\"1.0\" standalone=\"no\"?><A xmlns=\"\"/>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?><A/>"},
    };
    // FormataLinhaXML handles one line alone, so neither generator lines nor line ends appear in
    // these results.
    for (const auto &c : cases)
        EXPECT_EQ(FormataLinhaXML(QString::fromLatin1(c.in), ""), QString::fromLatin1(c.out)) << c.in;
}

TEST(GravaXMLFormatado, OverwritesAndReportsWriteFailures)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("X.XML");
    GravaXMLFormatado({"<A>", "<B>1</B>", "</A>"}, arquivo, "");
    // This document is shorter than the one before it, so leftover bytes of the old file would
    // show in the comparison.
    GravaXMLFormatado({"<A/>"}, arquivo, "");
    // The generator lines follow the first line even when it is not a declaration, here after the
    // root element.
    EXPECT_EQ(lerBytes(arquivo), "<A/>\r\n" + cabecalho());

    // The missing folder is not created; the write fails with an exception.
    EXPECT_THROW(GravaXMLFormatado({"<A/>"}, tmp.filePath("falta/X.XML"), ""), FileCreateError);
    // The call is repeated because EXPECT_THROW does not give access to the exception. Without a
    // throw the handler would be skipped in silence, so the check above has to stay.
    try {
        GravaXMLFormatado({"<A/>"}, tmp.filePath("falta/X.XML"), "");
    } catch (const FileCreateError &e) {
        EXPECT_TRUE(e.fileName().endsWith("falta/X.XML"));
    }
    // An empty list of lines is refused as a bad argument and does not produce a document holding
    // nothing but generator lines.
    EXPECT_THROW(GravaXMLFormatado({}, arquivo, ""), std::invalid_argument);
}

// The files say ISO-8859-1: what only windows-1252 has goes as its Latin-1 equivalent in both
// encodings; what has none is told with its element, never dropped in silence.
TEST(GravaXMLFormatado, CharactersOnlyWindows1252HasBecomeTheirLatin1Equivalents)
{
    // The single angle quotes turn into < and >, which would read as markup inside the text, so
    // they come out escaped as &lt; and &gt;. One character may become several: the ellipsis gives
    // three points and the euro sign gives EUR.
    const QString texto = QStringLiteral("<Obs>A\u2013B \u201Cc\u201D \u2018d\u2019 \u2026 \u20AC5 \u2039x\u203A \u0152\u0153\u2122</Obs>");
    const QByteArray esperado = "<Obs>A-B \"c\" 'd' ... EUR5 &lt;x&gt; OEoeTM</Obs>\r\n";
    for (const char *tipo : {"", "LIC_REG_SIM"}) {
        QStringList faltas;
        const QByteArray bytes = CodificaXMLFormatado({"<?xml version=\"1.0\"?>", "<Doc>", texto, "</Doc>"},
                                                      QString::fromLatin1(tipo), &faltas);
        EXPECT_TRUE(bytes.contains(esperado)) << tipo << "\n" << bytes.toStdString();
        // Windows-1252 keeps its extra characters in 0x80 to 0x9F, where ISO-8859-1 has only
        // control codes. The cast to uchar is needed because char may be signed: 0x80 would then
        // be -128 and slip past the comparison.
        EXPECT_FALSE(std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80 && uchar(c) <= 0x9F; }))
            << tipo;
        // A character replaced by an equivalent is not reported; the list is for those that have
        // none.
        EXPECT_TRUE(faltas.isEmpty()) << tipo;
    }

    QStringList faltas;
    const QByteArray bytes = CodificaXMLFormatado(
        {"<Doc>", QStringLiteral("<Nome>Jo\u00E3o \u2603</Nome>"), QStringLiteral("<Obs>linha"), QStringLiteral("\u4E2D</Obs>"), "</Doc>"},
        "", &faltas);
    // The character without an equivalent becomes a question mark, while ã exists in ISO-8859-1
    // and stays the single byte E3.
    EXPECT_TRUE(bytes.contains("<Nome>Jo\xE3o ?</Nome>"));
    // The reports come in document order. The second character stands on a line with no opening
    // tag, so its element has to be remembered from the line before.
    EXPECT_EQ(faltas, QStringList({QStringLiteral("caractere \"\u2603\" (U+2603) sem equivalente em ISO-8859-1 no elemento Nome"),
                                   QStringLiteral("caractere \"\u4E2D\" (U+4E2D) sem equivalente em ISO-8859-1 no elemento Obs")}));

    // The first such character comes lines after its element opened.
    CodificaXMLFormatado({"<Doc>", "<Lista>", QStringLiteral("<Obs>linha"), QStringLiteral("\u4E2D</Obs>"), "</Lista>", "</Doc>"},
        "", &faltas);
    // The list still held the two reports of the previous call, so this single entry also shows
    // that a call replaces the contents and does not append. The element named is the innermost
    // open one, Obs and not Lista.
    EXPECT_EQ(faltas, QStringList({QStringLiteral("caractere \"\u4E2D\" (U+4E2D) sem equivalente em ISO-8859-1 no elemento Obs")}));
}

// A text element that spans lines is not a number as a whole, whatever one of its lines holds.
TEST(GravaXMLFormatado, TheCommaRuleLeavesLinesOfAMultiLineTextAlone)
{
    // The line "3,75" looks like a number on its own, yet it belongs to the text begun with
    // "Parcela". Valor opens and closes on one line around the same digits, so there the comma
    // does change.
    const QByteArray bytes
        = CodificaXMLFormatado({"<Doc>", "<Obs>Parcela", "3,75", "4,5</Obs>", "<Valor>3,75</Valor>", "</Doc>"}, "");
    EXPECT_TRUE(bytes.contains("<Obs>Parcela\r\n3,75\r\n4,5</Obs>\r\n<Valor>3.75</Valor>\r\n")) << bytes.toStdString();
}

// A trial balance written on a folder with almost no room used to come out as an empty file, "written".
TEST(GravaXMLFormatado, AFullDiskKeepsTheOldFileAndFails)
{
    QTemporaryDir tmp;
    const QString arquivo = tmp.filePath("BALANCETE.XML");
    GravaXMLFormatado({"<A>", "<B>1</B>", "</A>"}, arquivo, "");
    // These bytes of the first, successful write are what must survive the failed one.
    const QByteArray antes = lerBytes(arquivo);
    // The first write put this path in the recent files. Without clearing, the check inside the
    // limit could not tell that entry from one made by the failed write.
    RecentFiles::instance().clear();
    // The generator lines alone take about 300 bytes, so even this small document is too large for
    // the limit of 64. The result is passed out as a number: 0 for the expected failure, 1 when
    // nothing was thrown, 2 when the reason is wrong or the file was listed as recent.
    const int codigo = fixture::ComLimiteDeArquivo(64, [&] {
        try {
            GravaXMLFormatado({"<A>", "<B>2</B>", "</A>"}, arquivo, "");
        } catch (const FileCreateError &e) {
            const bool listado = RecentFiles::instance().files().contains(arquivo);
            return e.reason() == QStringLiteral("sem espaço em disco") && !listado ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(lerBytes(arquivo), antes);
    // Hidden files are listed too, so that a partly written temporary file left in the folder
    // would be noticed.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"BALANCETE.XML"});
}

TEST(GravaXMLFormatado, CrLfOfTheCallersLinesIsNotDoubled)
{
    // Callers may pass lines that still end in CR. It is removed before CR LF is added, and before
    // the number rule is applied: "<B>2,5</B>" with a CR behind it still becomes 2.5.
    const QByteArray b = CodificaXMLFormatado({"<A>\r", "<B>2,5</B>\r", "</A>"}, "");
    EXPECT_FALSE(b.contains("\r\r"));
    EXPECT_TRUE(b.contains("<B>2.5</B>\r\n"));
}

// The rule for another entity's file in a name that carries no entity: asked only when the file in
// place says another court entity; "Não" keeps it and the run's outcomes say for whom.
TEST(MantemArquivoOutraEntidade, AsksOnlyForAnotherEntitysFileAndKeepsItOnNo)
{
    // The run is for court code 10, local entity 1. An Entidade outside a Descritor does not
    // count, and " 0010 " is the same entity as 10, so spaces and leading zeros are ignored. Code
    // 11 is local entity 3, which is the number the question shows; 99 has no local number and is
    // shown as it is.
    const struct
    {
        const char *nome;
        const char *conteudo; // nullptr: no file in place
        int resposta;
        const char *pergunta; // the entity the question names; nullptr: nothing asked
        const char *mantido; // the entity kept for; nullptr: the run may write
    } casos[] = {
        { "no file", nullptr, Dlg::ResultNo, nullptr, nullptr },
        { "no descriptor", "<Raiz><Entidade>11</Entidade></Raiz>", Dlg::ResultNo, nullptr, nullptr },
        { "the same entity", "<Raiz><Descritor><gen:Entidade> 0010 </gen:Entidade></Descritor></Raiz>",
            Dlg::ResultNo, nullptr, nullptr },
        { "another, kept", "<Raiz>\r\n<Descritor>\r\n<gen:AnoExercicio>2021</gen:AnoExercicio>\r\n"
                           "<gen:Entidade>11</gen:Entidade>\r\n</Descritor></Raiz>",
            Dlg::ResultNo, "3", "3" },
        { "another, replaced", "<Descritor><Entidade>11</Entidade></Descritor>", Dlg::ResultYes, "3", nullptr },
        { "another without a local entity", "<Descritor><Entidade>99</Entidade></Descritor>", Dlg::ResultNo,
            "99", "99" },
    };
    QTemporaryDir pasta;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("SEM_ENTIDADE.XML"));
        // The previous row may have left its file here, and the row without a file needs the place
        // empty.
        QFile::remove(arquivo);
        if (c.conteudo) {
            // The file object ends with this block, which closes it and writes out its buffer
            // before the function under test reads the file.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        QStringList perguntas;
        // Stands in for the person at the dialog: it notes the question and returns the row's
        // answer. The default button has to be No, so that a careless Enter keeps the other
        // entity's file.
        ScopedDialogAnswerer respostas([&](const DialogRequest &r) {
            perguntas << r.text;
            EXPECT_EQ(r.defaultButton, int(Dlg::No));
            return c.resposta;
        });
        // This object is not passed to the call, yet the outcome ends up in it, so it has to exist
        // beforehand. A fresh one for each row keeps the count below at one.
        DesfechosExecucao desfechos;
        // The result names the entity whose file is kept; no value means the run may write. The
        // function passed last turns a court code into a local number, with 0 for unknown.
        const std::optional<QString> mantido = MantemArquivoOutraEntidade(
            arquivo, QStringLiteral("10"), QStringLiteral(" 1 "), [](const QString &codigo) { return codigo == u"11" ? 3 : 0; });
        // Comparing whole lists also checks the number of questions: none, or exactly one.
        EXPECT_EQ(perguntas, c.pergunta
                ? QStringList { QStringLiteral("O arquivo SEM_ENTIDADE.XML gerado para a entidade %1 será substituído "
                                               "pelo da entidade 1. Continuar?")
                                    .arg(QLatin1String(c.pergunta)) }
                : QStringList());
        EXPECT_EQ(mantido, c.mantido ? std::optional<QString>(QString::fromLatin1(c.mantido)) : std::nullopt);
        // An outcome is recorded only when the file is kept. After a Yes, or when nothing was
        // asked, the list stays empty.
        if (c.mantido) {
            ASSERT_EQ(desfechos.todos().size(), 1);
            EXPECT_EQ(desfechos.todos().first().arquivo, arquivo);
            EXPECT_EQ(desfechos.todos().first().desfecho, Desfecho::MantidoOutraEntidade);
            EXPECT_EQ(desfechos.todos().first().detalhe, QString::fromLatin1(c.mantido));
        } else {
            EXPECT_TRUE(desfechos.todos().isEmpty());
        }
    }
}

} // namespace

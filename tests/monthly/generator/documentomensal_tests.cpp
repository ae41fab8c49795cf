// The document frame every monthly builder shares: header, Descritor, the file through the finishing
// writer joined to the output folder as a path, and no file after a cancel.
#include "mensaistestbase.h"

#include "monthly/generator/documentomensal.h"

#include "xmlbinding/treska_conciliacoesbancariasmensais_2013_a.h"

#include <QFile>

namespace BR = TRESKA_CONCILIACOESBANCARIASMENSAIS_2013_A;

namespace {

DefinicaoDocumento conciliacao()
{
    DefinicaoDocumento d;
    d.arquivo = QStringLiteral("CONCILIACAO_05.XML");
    d.raiz = QStringLiteral("ConciliacoesBancarias");
    d.caminho = QStringLiteral("conciliacoesbancariasmensais");
    d.pastaEsquema = QStringLiteral("./xsd/");
    d.esquema = QStringLiteral("TRESKA_CONCILIACOESBANCARIASMENSAIS_2024_A");
    d.tipoDocumento = QStringLiteral("Conciliação Bancária");
    return d;
}

} // namespace

TEST_F(MensaisTest, TheFrameHeadsTheDocumentAndWritesItIntoTheOutputFolder)
{
    TdmMensais &d = dm();
    d.CAM = saida(); // configured without a trailing separator
    d.Ano = QStringLiteral("2024");
    d.TCE = QStringLiteral("6291");
    d.SIAFI = QStringLiteral("3456");
    d.ComboMesIndex = 4;
    DocumentoMensal::Hoje = [] { return QDate(2024, 6, 3); };
    QFile antigo(saida() + QStringLiteral("/CONCILIACAO_05.XML"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("velho");
    antigo.close();

    DocumentoMensal doc(d, conciliacao());
    auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
    EXPECT_FALSE(QFile::exists(doc.caminhoArquivo())); // the old file goes first
    doc.descritor(raiz);
    ASSERT_TRUE(doc.grava());
    DocumentoMensal::Hoje = [] { return QDate::currentDate(); };

    EXPECT_EQ(doc.caminhoArquivo(), saida() + QStringLiteral("/CONCILIACAO_05.XML"));
    QFile f(doc.caminhoArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(texto.contains(
        QStringLiteral("xmlns=\"http://www.tce.sp.gov.br/treska/xml/conciliacoesbancariasmensais\"")));
    EXPECT_TRUE(texto.contains(QStringLiteral("xmlns:gen=\"http://www.tce.sp.gov.br/treska/xml/generico\"")));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("conciliacoesbancariasmensais ./xsd/TRESKA_CONCILIACOESBANCARIASMENSAIS_2024_A.XSD")));
    const QStringList ordem { "<gen:AnoExercicio>2024", "<gen:TipoDocumento>", "<gen:Entidade>6291",
        "<gen:Municipio>3456", "<gen:DataCriacaoXML>2024-06-03", "<gen:MesExercicio>5" };
    qsizetype pos = 0;
    for (const QString &t : ordem) {
        const qsizetype p = texto.indexOf(t, pos);
        EXPECT_GT(p, pos - 1) << t.toStdString();
        pos = p;
    }
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->text(0), QStringLiteral("CONCILIACAO_05.XML"));
    EXPECT_EQ(lista.topLevelItem(0)->text(2), QStringLiteral("Descritor"));
    EXPECT_EQ(lista.topLevelItem(0)->data(0, Qt::UserRole).toInt(), TdmMensais::StatusGerado);
}

TEST_F(MensaisTest, TheFrameWritesNoFileAfterACancelAndMarksAProblem)
{
    TdmMensais &d = dm();
    d.CAM = saida();
    DocumentoMensal doc(d, conciliacao());
    auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
    doc.descritor(raiz);
    doc.marcaProblema();
    d.BtnGerarTag = 1;
    EXPECT_FALSE(doc.grava());
    EXPECT_FALSE(QFile::exists(doc.caminhoArquivo()));
    EXPECT_EQ(lista.topLevelItem(0)->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema);
}

// A cancel removes the old file and writes none: the row must not stay "generated" or "being filled",
// whether the builder stops at the save or leaves before it. A builder that stops without a cancel
// sets its own state.
TEST_F(MensaisTest, ACancelledDocumentShowsTheProblemState)
{
    const struct
    {
        const char *caso;
        bool cancela;
        bool chegaAoGrava;
        int estado;
    } casos[] = {
        { "cancel seen at the save", true, true, TdmMensais::StatusProblema },
        { "cancel seen in the records", true, false, TdmMensais::StatusProblema },
        { "no cancel, left before the save", false, false, TdmMensais::StatusGerado },
    };
    for (const auto &c : casos) {
        TdmMensais &d = dm();
        d.CAM = saida();
        d.BtnGerarTag = 0;
        lista.clear();
        QFile antigo(saida() + QStringLiteral("/CONCILIACAO_05.XML"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.close();
        {
            DocumentoMensal doc(d, conciliacao());
            auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
            doc.descritor(raiz);
            if (c.cancela)
                d.BtnGerarTag = 1;
            if (c.chegaAoGrava) {
                EXPECT_FALSE(doc.grava()) << c.caso;
            }
        }
        EXPECT_FALSE(QFile::exists(saida() + QStringLiteral("/CONCILIACAO_05.XML"))) << c.caso;
        ASSERT_EQ(lista.topLevelItemCount(), 1) << c.caso;
        EXPECT_EQ(lista.topLevelItem(0)->data(0, Qt::UserRole).toInt(), c.estado) << c.caso;
    }
}

// What the entity typed and the file's encoding cannot say fails the run, with the element named.
TEST_F(MensaisTest, ACharacterWithoutALatin1EquivalentIsLoggedWithItsElement)
{
    TdmMensais &d = dm();
    d.CAM = saida();
    d.SIAFI = QStringLiteral("34\u2013\u26036");
    DocumentoMensal doc(d, conciliacao());
    auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
    doc.descritor(raiz);
    ASSERT_TRUE(doc.grava());
    EXPECT_EQ(d.LinhasMemo(),
        QStringList { QStringLiteral("ERRO: CONCILIACAO_05.XML: caractere \"\u2603\" (U+2603) sem equivalente em "
                                     "ISO-8859-1 no elemento gen:Municipio") });
    EXPECT_EQ(lista.topLevelItem(0)->data(0, Qt::UserRole).toInt(), TdmMensais::StatusProblema);
    QFile f(doc.caminhoArquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<gen:Municipio>34-?6</gen:Municipio>"));
}

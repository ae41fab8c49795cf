// The document frame every monthly builder shares: header, Descritor, the file through the finishing
// writer joined to the output folder as a path, and no file after a cancel.
#include "mensaistestbase.h"

#include "monthly/generator/documentomensal.h"

#include "xmlbinding/treska_conciliacoesbancariasmensais_2013_a.h"

#include "io/gravaarquivo.h"
#include "support/limitearquivo.h"
#include "support/pastasomenteleitura.h"

#include <QDir>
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
    EXPECT_TRUE(QFile::exists(doc.caminhoArquivo())); // the old file stays until the new one replaces it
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
    EXPECT_EQ(lista.topLevelItem(0)->data(0, TdmMensais::PapelArquivo).toString(), doc.caminhoArquivo());
}

// The rows of a titled document (the reconciliation's, the pension documents') belong to its file,
// whatever name they show; a row after the document belongs to none.
TEST_F(MensaisTest, TheRowsOfADocumentBelongToItsFileWhateverTheyShow)
{
    TdmMensais &d = dm();
    d.CAM = saida();
    d.Ano = QStringLiteral("2024");
    d.ComboMesIndex = 4;
    DefinicaoDocumento def = conciliacao();
    def.titulo = QStringLiteral("CONCILIAÇÃO BANCÁRIA");
    QString caminho;
    {
        DocumentoMensal doc(d, def);
        auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
        doc.descritor(raiz);
        d.Insere(QStringLiteral("Contas"));
        caminho = doc.caminhoArquivo();
    }
    d.alteraLabel(QStringLiteral("Receita Previdênciaria (DRPA)"));
    d.Insere(QStringLiteral("Descritor"));
    ASSERT_EQ(lista.topLevelItemCount(), 3);
    EXPECT_EQ(lista.topLevelItem(0)->text(0), def.titulo);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(lista.topLevelItem(i)->data(0, TdmMensais::PapelArquivo).toString(), caminho) << i;
    EXPECT_EQ(lista.topLevelItem(2)->data(0, TdmMensais::PapelArquivo).toString(), QString());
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

// A cancel writes no file and keeps the old one, whether the builder stops at the save or leaves
// before it; the row keeps its picture (nothing in the file is wrong) and, with the status label, says
// it was cancelled. A builder that stops without a cancel sets its own state.
TEST_F(MensaisTest, ACancelledDocumentKeepsItsPictureAndSaysCancelado)
{
    const struct
    {
        const char *caso;
        bool cancela;
        bool chegaAoGrava;
    } casos[] = {
        { "cancel seen at the save", true, true },
        { "cancel seen in the records", true, false },
        { "no cancel, left before the save", false, false },
    };
    for (const auto &c : casos) {
        TdmMensais &d = dm();
        d.CAM = saida();
        d.BtnGerarTag = 0;
        lista.clear();
        QFile antigo(saida() + QStringLiteral("/CONCILIACAO_05.XML"));
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("velho");
        antigo.close();
        {
            DocumentoMensal doc(d, conciliacao());
            auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
            doc.descritor(raiz);
            if (c.cancela)
                d.BtnGerarTag = 1;
            if (c.chegaAoGrava) {
                EXPECT_FALSE(doc.grava()) << c.caso;
            } else if (c.cancela) {
                EXPECT_TRUE(d.CANCELA()) << c.caso;
            }
        }
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), "velho") << c.caso;
        antigo.close();
        ASSERT_EQ(lista.topLevelItemCount(), 1) << c.caso;
        const QTreeWidgetItem *linha = lista.topLevelItem(0);
        EXPECT_EQ(linha->data(0, Qt::UserRole).toInt(), TdmMensais::StatusGerado) << c.caso;
        EXPECT_EQ(linha->text(2), QString::fromUtf8(c.cancela ? "Descritor (cancelado)" : "Descritor"))
            << c.caso;
        EXPECT_EQ(lbl.text().endsWith(QLatin1String(" - cancelado")), c.cancela) << lbl.text().toStdString();
    }
}

// A file the disk cannot take, whether it fills up on the way or takes no new file at all, leaves the
// month's old file as it was and no temporary file beside it; the writer's error goes on to the run.
TEST_F(MensaisTest, TheOldFileStaysWhenTheNewOneCannotBeWritten)
{
    TdmMensais &d = dm();
    d.CAM = saida();
    const QString caminho = saida() + QStringLiteral("/CONCILIACAO_05.XML");
    const auto gera = [&] {
        lista.clear();
        DocumentoMensal doc(d, conciliacao());
        auto raiz = doc.cria<BR::TXMLConciliacoesBancarias_t>();
        doc.descritor(raiz);
        try {
            doc.grava();
        } catch (const FileCreateError &e) {
            return lista.topLevelItem(0)->data(0, Qt::UserRole).toInt() == TdmMensais::StatusProblema ? e.reason()
                                                                                                          : QString();
        }
        return QStringLiteral("gravado");
    };
    const struct
    {
        const char *caso;
        std::function<int()> executa; // 0 when the save failed with the reason and the problem state; 77 not tried
    } casos[] = {
        { "full disk",
            [&] {
                return fixture::ComLimiteDeArquivo(
                    512, [&] { return gera() == QStringLiteral("sem espaço em disco") ? 0 : 1; });
            } },
        { "read-only folder",
            [&] {
                fixture::PastaSomenteLeitura somenteLeitura(saida());
                if (!somenteLeitura.ok())
                    return 77;
                return gera() == QStringLiteral("sem permissão de gravação") ? 0 : 1;
            } },
    };
    for (const auto &c : casos) {
        QFile antigo(caminho);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("velho");
        antigo.close();
        const int r = c.executa();
        if (r == 77)
            GTEST_SKIP() << c.caso << ": the folder cannot be made read-only here";
        EXPECT_EQ(r, 0) << c.caso;
        ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
        EXPECT_EQ(antigo.readAll(), "velho") << c.caso;
        antigo.close();
        EXPECT_EQ(QDir(saida()).entryList(QDir::Files | QDir::Hidden), QStringList { "CONCILIACAO_05.XML" }) << c.caso;
    }
    // The cause is known: the run's end box tells it, the collector is not blamed.
    for (const DialogRequest &r : DialogService::history())
        EXPECT_FALSE(r.text.contains(QStringLiteral("coletor"))) << r.text.toStdString();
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

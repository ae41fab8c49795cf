// The re-send registers file of a staged entity: the marked rows of the nine staging tables, for one
// entity and one month, in one document compared with its golden file.
#include "cargatestbase.h"

#include "import/reenvioentidade.h"
#include "monthly/generator/documentomensal.h"
#include "support/goldenfile.h"

#include <QDir>
#include <QFile>

#include <libxml/parser.h>

namespace {

// Seeds a test database with staged register rows, runs the re-send generator over them and checks
// the document, the progress it reports and its refusals. The constructor prepares what a run
// reads, an ini section with the output directory and a fixed clock, and the destructor puts the
// clock back. Rows go in through linha or umDeCada before gera, which runs the generator and
// returns the path of the written file. The progress callback adds to partes, which belongs to the
// test object, so two runs in one test add up there.
class ReenvioEntidadeTest : public CargaTest
{
public:
    ReenvioEntidadeTest()
    {
        QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
        EXPECT_TRUE(ini.open(QIODevice::Append));
        // filePath of an empty name gives the directory without a closing slash, so the slash is
        // added here. The 29 fillers put 6291 at offsets 29 to 32 of SIAFI_CODIGO, with XYZ after
        // it; the last test shows that a code of three characters stops the run.
        ini.write("[12.345.678/0001-95]\r\nDIR2024=" + QDir(m_arquivos.path()).filePath("").toUtf8()
            + "/\r\nSIAFI_CODIGO=" + QByteArray(29, 'X') + "6291XYZ\r\n");
        ini.close();
        // Saved before the next line replaces it. The other way round the destructor would put
        // back the fixed date, and later tests in the same process would run with it.
        m_hoje = DocumentoMensal::Hoje;
        DocumentoMensal::Hoje = [] { return QDate(2024, 2, 10); };
    }
    ~ReenvioEntidadeTest() override { DocumentoMensal::Hoje = m_hoje; }

    // One staged row of entity 5, marked for January unless told otherwise.
    void linha(const QString &tabela, QVariantMap v, int entidade = 5, const QString &mes = QStringLiteral("01"))
    {
        v.insert(QStringLiteral("CODIGO"), ++m_codigo);
        v.insert(QStringLiteral("ENTIDADE_PLAV"), entidade);
        v.insert(QStringLiteral("EXERC"), QStringLiteral("2024"));
        // MES is January whatever the mes argument says; mes goes to REENVIO alone. A row marked
        // for another month thus still has MES 01, which tells a selection by mark from one by
        // month.
        v.insert(QStringLiteral("MES"), QStringLiteral("01"));
        if (!mes.isEmpty())
            v.insert(QStringLiteral("REENVIO"), mes);
        if (!v.contains(QStringLiteral("OPERACAO")))
            v.insert(QStringLiteral("OPERACAO"), QStringLiteral("ALTERACAO"));
        base.insert(tabela, v);
    }

    // Stages fourteen rows that belong in the January file of entity 5, then three that do not.
    // The counts by table are 3, 1, 3, 1, 2, 1, 1, 1 and 1, in the order the first test expects
    // them reported; adding a row here changes that list and the golden file.
    void umDeCada()
    {
        linha("ADP_CAD_APLICACAO", { { "FIXO", "0110" }, { "VARIAVEL", "0000" }, { "NOME", "GERAL" }, { "FUNDEB", "N" } });
        linha("ADP_CAD_APLICACAO", { { "FIXO", "264" }, { "VARIAVEL", "1" }, { "NOME", "FUNDEB 70%" }, { "FUNDEB", "S" } });
        linha("ADP_CAD_APLICACAO", { { "FIXO", "212" }, { "VARIAVEL", "0" }, { "NOME", "SAÚDE" } });
        linha("ADP_CAD_BANCARIO", { { "CODIGOBANCO", "001" }, { "CODIGOAGENCIA", "1234" }, { "DVCODIGOAGENCIA", " " },
                                      { "NOMEAGENCIA", "CENTRO" }, { "CONTACORRENTE", "55012" }, { "DVCONTACORRENTE", "X" },
                                      { "TIPOCONTACORRENTE", 1 }, { "NOMECONTACORRENTE", "MOVIMENTO" },
                                      { "CODFONTEREC", "01" }, { "CODIGOAPLICACAO", "" } });
        linha("ADP_CAD_FORNECEDOR", { { "TIPO", "01" }, { "NUMERO", "12345678000195" }, { "NOME", "PAPELARIA LTDA" },
                                        { "LOGRADOURO", "RUA A, 10" }, { "BAIRRO", "CENTRO" }, { "CIDADE", "ITU" },
                                        { "UF", "SP" }, { "CEP", "13300000" }, { "FORNECIMENTO", "MATERIAL" } });
        linha("ADP_CAD_FORNECEDOR", { { "TIPO", "03" }, { "NUMERO", "EX001" }, { "NOME", "EXTERIOR" } });
        linha("ADP_CAD_FORNECEDOR", { { "TIPO", "04" }, { "NUMERO", "G77" }, { "NOME", "SÓ CEP" }, { "CEP", "13300100" } });
        linha("ADP_CAD_GENERICA", { { "TIPO", "04" }, { "NUMERO", "G77" }, { "NOME", "INSCRIÇÃO" } });
        linha("ADP_CAD_HISTORICO", { { "NUMERO", "15" }, { "ANO", "2024" }, { "UO", "0201" }, { "UE", "1" },
                                       { "NUMEROCONTRATO", "000123" }, { "ANOCONTRATO", "2023" }, { "HISTORICO", "MATERIAL & CIA" } });
        linha("ADP_CAD_HISTORICO", { { "NUMERO", "16" }, { "ANO", "2024" }, { "UO", "2" }, { "UE", "3" },
                                       { "NUMEROCONTRATO", " " }, { "HISTORICO", "SEM CONTRATO" } });
        linha("ADP_CAD_CONVENIOINICIAL",
            { { "NUMEROCONVENIO", "007/2021" }, { "ANOCONVENIO", "2021" }, { "TIPOCONVENIO", "02" },
                { "ORGAOCONCEDENTE", "ESTADO" }, { "FONTERECURSO", "02" }, { "CODIGOAPLICACAO", "3100000" },
                { "TIPODOCUMENTO", "02" }, { "NUMERODOCUMENTO", "12345678909" }, { "TIPOLEGISLACAO", 1 },
                { "NUMEROLEGISLACAO", "123" }, { "NUMEROPROCESSOORGAO", "P-9" }, { "DATAASSINATURA", "2021-03-01" },
                { "DATATERMINO", "2025-03-01" }, { "OBJETO", "CRECHE" } });
        linha("ADP_CAD_CONTRATOINICIAL",
            { { "NUMEROCONTRATO", "000123" }, { "ANOCONTRATO", 2023 }, { "TIPOCONTRATACAO", 2 },
                { "TIPODOCUMENTO", "04" }, { "NUMERODOCUMENTO", "G77" }, { "NUMEROPROCESSOORGAO", "P-10" },
                { "OBJETO", "OBRA" }, { "DATAASSINATURA", "2023-05-02" }, { "DATATERMINO", "2024-05-02" } });
        linha("ADP_CAD_ADCONVENIO", { { "NUMEROTERMO", "1" }, { "ANOEMISSAO", 2024 }, { "NUMEROCONVENIO", "0012" },
                                        { "ANOCONVENIO", 2021 }, { "DESCRICAOALTERACAO", "PRAZO" },
                                        { "DATAASSINATURA", "2024-01-05" } });
        linha("ADP_CAD_ADCONTRATO", { { "NUMEROTERMO", "2" }, { "ANOEMISSAO", 2024 }, { "NUMEROCONTRATO", "123/2023" },
                                        { "ANOCONTRATO", 2023 }, { "DESCRICAOALTERACAO", "VALOR" },
                                        { "DATAASSINATURA", "2024-01-06" } });
        // Not in the file: another entity, another month, unmarked.
        linha("ADP_CAD_GENERICA", { { "TIPO", "04" }, { "NUMERO", "OUTRA" }, { "NOME", "OUTRA ENTIDADE" } }, 6);
        linha("ADP_CAD_GENERICA", { { "TIPO", "04" }, { "NUMERO", "FEV" }, { "NOME", "FEVEREIRO" } }, 5, "02");
        linha("ADP_CAD_GENERICA", { { "TIPO", "04" }, { "NUMERO", "NADA" }, { "NOME", "SEM MARCA" } }, 5, QString());
    }

    // mes counts from zero: 0 is January and mark 01, 12 is the closing month and mark 13. A
    // refusal leaves as an exception, which the tests catch.
    QString gera(int mes = 0, const QString &entidade = QStringLiteral("5"))
    {
        mainModule(2024);
        ReenvioEntidade r(DM->Conexao);
        ReenvioEntidade::Passos p;
        p.parte = [this](const QString &d, int n) { partes << d + QLatin1Char('=') + QString::number(n); };
        return r.Gera(entidade, mes, p);
    }

    // Replaces what stands between the version heading and the closing mark of its comment,
    // padding included, with a fixed placeholder, so a new program version leaves the golden file
    // valid. Bytes without the heading come back unchanged.
    static QByteArray semVersao(QByteArray bytes)
    {
        const qsizetype p = bytes.indexOf("TRESKA GERADOR XML - VERSAO");
        if (p >= 0)
            bytes.replace(p, bytes.indexOf("*-->", p) - p, "TRESKA GERADOR XML - VERSAO <versao>");
        return bytes;
    }

    void confere(const QString &arquivo, const QString &golden)
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        const QByteArray bytes = semVersao(f.readAll());
        QFile g(QStringLiteral(TRESKA_IMPORT_TEST_DATA "/") + golden);
        // A run asked to rewrite golden files ends as a failure with the returned message, so it
        // cannot pass for a comparison that was made.
        if (const QString escrito = goldenfile::rewriteOnRequest(g.fileName(), bytes); !escrito.isEmpty()) {
            ADD_FAILURE() << escrito.toStdString();
            return;
        }
        ASSERT_TRUE(g.exists()) << "missing golden file " << golden.toStdString() << " (TRESKA_UPDATE_GOLDEN=1 writes it)";
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(bytes), QString::fromLatin1(g.readAll()));
        // A golden file written from bad output would still compare equal, so the document is
        // parsed as well. libxml returns null for a text that is not well-formed; NONET keeps it
        // off the network. The placeholder from semVersao stands inside an XML comment, where its
        // angle brackets are legal.
        xmlDoc *doc = xmlReadMemory(bytes.constData(), int(bytes.size()), "reenvio.xml", nullptr,
            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        EXPECT_NE(doc, nullptr) << "not well-formed";
        if (doc)
            xmlFreeDoc(doc);
    }

    QStringList partes;
    int m_codigo = 100;
    std::function<QDate()> m_hoje;
};

TEST_F(ReenvioEntidadeTest, TheMarkedRowsOfTheEntityAndMonthMakeTheFileOfAllNineKinds)
{
    umDeCada();
    const QString arquivo = gera(0);
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("CadastrosContabeis_A_Reenvio_entidade_plav_5_2024_Janeiro.XML"));
    confere(arquivo, QStringLiteral("reenvio_entidade_5_janeiro.xml"));
    EXPECT_EQ(partes,
        QStringList({ "Descritor=1", "CodigoAplicacao=3", "DomicilioBancario=1", "CredorFornecedorDevedor=3",
            "InscricaoGenerica=1", "HistoricoEmpenho=2", "ConvenioInicial=1", "ContratoInicial=1",
            "TermosAditivosConvenio=1", "TermosAditivosContrato=1" }));
}

TEST_F(ReenvioEntidadeTest, AMonthWithoutMarksHasOnlyTheDescritorAndTheClosingMonthIsCode13)
{
    umDeCada();
    linha("ADP_CAD_APLICACAO", { { "FIXO", "110" }, { "VARIAVEL", "0" }, { "NOME", "ENCERRA" }, { "FUNDEB", "N" } }, 5, "13");
    const QString vazio = gera(5);
    QFile f(vazio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray junho = f.readAll();
    EXPECT_TRUE(junho.contains("<gen:Entidade>20</gen:Entidade>"));
    EXPECT_FALSE(junho.contains("ListaCadastros"));
    // Checked before the second gera, which adds its own counts to partes. The nine kinds report 0
    // and Descritor reports 1, though the document has no list for them.
    EXPECT_EQ(partes.filter(QStringLiteral("=0")).size(), 9);

    const QString encerramento = gera(12);
    EXPECT_TRUE(encerramento.endsWith(QStringLiteral("_2024_13º Encerramento .XML")));
    QFile e(encerramento);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    const QByteArray texto = e.readAll();
    EXPECT_TRUE(texto.contains("<NomeCodigoAplicacao>ENCERRA</NomeCodigoAplicacao>"));
    // The three January codes are left out. A closing tag has a slash after its bracket, so it
    // does not add to the count.
    EXPECT_EQ(texto.count("<CodigoAplicacao>"), 1);
}

// Refusals: the run stops with the text the user is shown and writes no file.
TEST_F(ReenvioEntidadeTest, RefusalsStopTheRunWithTheirTexts)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ReenvioEntidadeTest &)> prepara;
        QString entidade;
        QString texto;
    };
    // The first three cases fail on the entity itself: 7 has no court code, 99 is not registered
    // and a single space counts as none given. The last two stage a row whose value cannot be
    // converted, S/N for want of digits and 02A for its letter.
    const std::vector<Caso> casos {
        { "entity without a court code", [](ReenvioEntidadeTest &) {}, QStringLiteral("7"),
            QStringLiteral("A entidade 7 (SEM CÓDIGO) não possui o código da entidade no Tribunal "
                           "(CODTRESKA) informado!") },
        { "entity not registered", [](ReenvioEntidadeTest &) {}, QStringLiteral("99"),
            QStringLiteral("A entidade 99 não está cadastrada!") },
        { "no entity", [](ReenvioEntidadeTest &) {}, QStringLiteral(" "),
            QStringLiteral("Informe a Entidade a ser Gerada!!!") },
        { "number without digits",
            [](ReenvioEntidadeTest &t) {
                t.linha("ADP_CAD_CONTRATOINICIAL", { { "NUMEROCONTRATO", "S/N" }, { "ANOCONTRATO", 2023 } });
            },
            QStringLiteral("5"), QStringLiteral("Valor inválido na coluna NUMEROCONTRATO de ADP_CAD_CONTRATOINICIAL") },
        { "unit that is no integer",
            [](ReenvioEntidadeTest &t) { t.linha("ADP_CAD_HISTORICO", { { "NUMERO", "1" }, { "UO", "02A" } }); },
            QStringLiteral("5"), QStringLiteral("Valor inválido na coluna UO de ADP_CAD_HISTORICO") },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the S/N contract would otherwise still be there, and
        // could refuse first, when the 02A row is tried.
        base.connection().exec(QStringLiteral("DELETE FROM ADP_CAD_CONTRATOINICIAL"));
        base.connection().exec(QStringLiteral("DELETE FROM ADP_CAD_HISTORICO"));
        c.prepara(*this);
        try {
            gera(0, c.entidade);
            ADD_FAILURE() << "no refusal";
        } catch (const std::runtime_error &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(c.texto)) << e.what();
        }
        // The cases share this directory too, so a file left by one of them would also fail those
        // after it.
        EXPECT_TRUE(QDir(m_arquivos.path()).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(ReenvioEntidadeTest, AMissingSiafiCodeStopsBeforeAnythingIsDeleted)
{
    QFile ini(m_config.filePath(QStringLiteral("TRESKA.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[12.345.678/0001-95]\r\nDIR2024=" + m_arquivos.path().toUtf8() + "/\r\nSIAFI_CODIGO=123\r\n");
    ini.close();
    // Puts a file where the January run of entity 5 would write, so its survival shows that the
    // refusal came before the old file was removed.
    const QString antigo = escreve(QStringLiteral("CadastrosContabeis_A_Reenvio_entidade_plav_5_2024_Janeiro.XML"), "old");
    EXPECT_THROW(gera(0), ReenvioEntidade::Parada);
    EXPECT_TRUE(QFile::exists(antigo));
}

} // namespace

// Registers files: the generator's own file comes back into the register staging tables, the month is
// told by the file name, and a file of another exercise is refused.
#include "cargatestbase.h"

#include "db/query.h"

#include <QFile>

namespace {

struct CadastrosTest : CargaTest
{
    // The copy's name carries MAIO, so it suits loads of month 5; the content stays that of the
    // generator.
    QString arquivoMaio() { return copia(QStringLiteral("gerador/cadastros_normal.xml"), QStringLiteral("CADASTROS_MAIO_2024.xml")); }
};

TEST_F(CadastrosTest, TheGeneratorsRegistersFileComesBackColumnByColumn)
{
    ASSERT_TRUE(carrega(arquivoMaio(), 0, 5, QStringLiteral("1"))) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mostrou(QStringLiteral("Registros do XML Gravados com Sucesso!!!")));

    // Two entity codes are kept side by side: 1 is the entity chosen for the load, 10 the code
    // written in the file's descriptor.
    EXPECT_EQ(base.count("ADP_CAD_APLICACAO", "ENTIDADE_PLAV = 1 AND ENTIDADE_TRESKA = 10 AND MES = '05' AND EXERC = '2024'"), 3);
    EXPECT_EQ(base.count("ADP_CAD_APLICACAO", "FIXO = '265' AND VARIAVEL = '0001' AND FUNDEB = 'S'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_APLICACAO", "FIXO = '110' AND VARIAVEL = '0000' AND FUNDEB = 'N' AND NOME = 'Geral do Tesouro' AND OPERACAO = 'INCLUSAO'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_BANCARIO"), 3);
    // Bank and branch codes are compared as text with their leading zeros, '001' and '00123',
    // while the account type is compared as a number.
    EXPECT_EQ(base.count("ADP_CAD_BANCARIO", "CODIGOBANCO = '001' AND CODIGOAGENCIA = '00123' AND DVCODIGOAGENCIA = '0' "
                                             "AND CONTACORRENTE = '1234' AND TIPOCONTACORRENTE = 3 AND NOMECONTACORRENTE = 'Movimento Geral'"), 1);
    // An empty element writes nothing.
    EXPECT_EQ(base.count("ADP_CAD_BANCARIO", "NOMECONTACORRENTE = 'Conta curta' AND CONTACORRENTE IS NULL"), 1);
    EXPECT_EQ(base.count("ADP_CAD_FORNECEDOR"), 4);
    EXPECT_EQ(base.count("ADP_CAD_FORNECEDOR", "TIPO = '02' AND NUMERO = '12345678909' AND NOME = 'JOSE DA SILVA' AND "
                                               "LOGRADOURO = 'Rua Sao Bento 10' AND UF = 'SP' AND CEP = '01010-000' AND FORNECIMENTO = 'Jose da Silva'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_FORNECEDOR", "TIPO = '03' AND NUMERO = '3'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_HISTORICO", "NUMERO = '101' AND ANO = '2024' AND NUMEROCONTRATO = '0012' AND ANOCONTRATO = '2024' "
                                              "AND UO = '201' AND UE = '1' AND HISTORICO = 'Aquisicao de papel sulfite'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_HISTORICO", "NUMERO = '102' AND NUMEROCONTRATO IS NULL"), 1);
    EXPECT_EQ(base.count("ADP_CAD_CONVENIOINICIAL", "NUMEROCONVENIO = '122020' AND ANOCONVENIO = '2020' AND TIPOCONVENIO = '02' "
                                                    "AND TIPODOCUMENTO = '02' AND NUMERODOCUMENTO = '12345678909' AND TIPOLEGISLACAO = 1 "
                                                    "AND NUMEROLEGISLACAO = '123' AND NUMEROPROCESSOORGAO = '45/1998' AND OBJETO = 'Reforma da escola'"), 1);
    // The contract year is matched as a number here, but as text in ADP_CAD_HISTORICO.
    EXPECT_EQ(base.count("ADP_CAD_CONTRATOINICIAL", "NUMEROCONTRATO = '0012' AND ANOCONTRATO = 2024 AND TIPOCONTRATACAO = 2 AND "
                                                    "TIPODOCUMENTO = '01' AND NUMERODOCUMENTO = '12345678000195' AND DATATERMINO = '2051-01-01'"), 1);
    EXPECT_EQ(base.count("ADP_CAD_ADCONVENIO", "NUMEROTERMO = '1' AND ANOEMISSAO = 2024 AND NUMEROCONVENIO = '122020' AND ANOCONVENIO = 2020"), 1);
    EXPECT_EQ(base.count("ADP_CAD_ADCONTRATO", "NUMEROTERMO = '2' AND NUMEROCONTRATO = '0012' AND ANOCONTRATO = 2024 AND "
                                               "DESCRICAOALTERACAO = 'Prorrogacao de prazo'"), 1);
    EXPECT_EQ(base.count("DESCRITOR", "ENTIDADE_PLAV = 1 AND MES = '05' AND EXERC = '2024' AND TIPO = 'CADASTRO' AND QUEMBREL = 'S'"), 1);
}

TEST_F(CadastrosTest, TheFileNameMustNameTheMonth)
{
    struct Caso
    {
        const char *nome;
        int mes;
        bool aceito;
    };
    // Every case loads the same content, so the name alone decides. March is accepted with or
    // without the cedilla and in mixed case; for month 14, ENCERRAMENTO without the number is
    // refused.
    const Caso casos[] = { { "CADASTROS_MARÇO.xml", 3, true }, { "cadastros_Março.xml", 3, true },
        { "CADASTROS_MARCO.xml", 3, true }, { "CADASTROS_ABRIL.xml", 3, false },
        { "CADASTROS_13_ENCERRAMENTO.xml", 13, true }, { "CADASTROS_ENCERRAMENTO.xml", 14, false },
        { "CADASTROS_14º ENCERRAMENTO FINAL.xml", 14, true } };
    for (const Caso &c : casos) {
        // A refusal's message left from the previous turn would break the next accepted case, as
        // when 13_ENCERRAMENTO follows ABRIL.
        DialogService::clearHistory();
        const QString arquivo = copia(QStringLiteral("gerador/cadastros_normal.xml"), QString::fromUtf8(c.nome));
        EXPECT_EQ(carrega(arquivo, 0, c.mes, QStringLiteral("1")), c.aceito) << c.nome;
        // The message must appear exactly when the load is refused, so a refusal for some other
        // reason fails too.
        EXPECT_EQ(mostrou(QStringLiteral("Arquivo XML não é referente ao Mês Selecionado!!!")), !c.aceito) << c.nome;
    }
    // Five loads are accepted but they cover three months, 3, 13 and 14: the repeated March loads
    // leave one descriptor, not three.
    EXPECT_EQ(base.count("DESCRITOR"), 3);
}

TEST_F(CadastrosTest, ARegistersFileOfAnotherExerciseIsRefusedAndTheEarlierLoadStays)
{
    ASSERT_TRUE(carrega(arquivoMaio(), 0, 5, QStringLiteral("1")));
    // Taken after the good load, so the later comparison shows that the refused file neither added
    // nor removed rows.
    const qint64 antes = linhasTotais();
    DialogService::clearHistory();
    // The name still says MAIO, which leaves the changed exercise in the descriptor as the reason
    // for the refusal.
    const QString outro = copia(QStringLiteral("gerador/cadastros_normal.xml"), QStringLiteral("CADASTROS_MAIO_2023.xml"),
        { { QStringLiteral("<gen:AnoExercicio>2024"), QStringLiteral("<gen:AnoExercicio>2023") } });
    EXPECT_FALSE(carrega(outro, 0, 5, QStringLiteral("1")));
    EXPECT_TRUE(mostrou(QStringLiteral("Arquivo XML não é referente ao Exercício de 2024!!!")));
    EXPECT_EQ(linhasTotais(), antes);
    EXPECT_EQ(base.count("ADP_CAD_APLICACAO", "EXERC = '2024'"), 3);
}

TEST_F(CadastrosTest, ASecondLoadReplacesTheFirstAndRowsWithoutExerciseGoToo)
{
    // EXERC is left unset, so a clearing that matched only EXERC = '2024' would miss this row. The
    // next row differs by its month, 04, and has to survive.
    base.insert("ADP_CAD_APLICACAO", { { "CODIGO", 900 }, { "ENTIDADE_PLAV", 1 }, { "MES", "05" }, { "FIXO", "999" } });
    base.insert("ADP_CAD_APLICACAO", { { "CODIGO", 901 }, { "ENTIDADE_PLAV", 1 }, { "MES", "04" }, { "FIXO", "998" } });
    ASSERT_TRUE(carrega(arquivoMaio(), 0, 5, QStringLiteral("1")));
    ASSERT_TRUE(carrega(arquivoMaio(), 0, 5, QStringLiteral("1")));
    // Three means that row 900 is gone and that the second load did not add to the first, which
    // would give six.
    EXPECT_EQ(base.count("ADP_CAD_APLICACAO", "MES = '05'"), 3);
    EXPECT_EQ(base.count("ADP_CAD_APLICACAO", "FIXO = '998'"), 1);
    EXPECT_EQ(base.count("DESCRITOR"), 1);
}

// Register rows fill different columns from row to row (a bank account without its name, a history
// without its contract): they still share their table's batches, so the statements grow by batch.
TEST_F(CadastrosTest, ALargerRegistersFileCostsStatementsByBatchNotByRow)
{
    QFile f(QStringLiteral(TRESKA_GENERATOR_TEST_DATA "/cadastros_normal.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    const QByteArray abre = "<ListaCadastros>";
    // The offset falls just after the opening tag. The head therefore keeps that tag, the body is
    // what lies between the tags, and the tail begins with the closing tag, so the body can be
    // repeated and the XML stays well formed.
    const qsizetype i = texto.indexOf(abre) + abre.size();
    const qsizetype fim = texto.indexOf("</ListaCadastros>");
    const auto carga = [&](int copias) {
        const QByteArray corpo = texto.mid(i, fim - i);
        QByteArray arquivo = texto.left(i);
        for (int c = 0; c < copias; ++c)
            arquivo += corpo;
        arquivo += texto.mid(fim);
        const QString nome = escreve(QStringLiteral("CADASTROS_MAIO_2024.xml"), arquivo);
        // Read right before the load so that preparing the file is not counted.
        const quint64 antes = db::Query::executados();
        // EXPECT is needed because a fatal ASSERT returns no value and would not compile in a
        // lambda that returns one.
        EXPECT_TRUE(carrega(nome, 0, 5, QStringLiteral("1"))) << textos().join(QLatin1Char('|')).toStdString();
        // Braced initialisers are evaluated left to right, so the statement count is taken before
        // linhasTotais runs and leaves out any queries it makes.
        return std::pair { db::Query::executados() - antes, linhasTotais() };
    };
    const auto [poucos, linhasPoucas] = carga(1);
    const auto [muitos, linhasMuitas] = carga(30);
    // Makes sure the larger file really adds rows; with little growth the bound below would prove
    // nothing.
    ASSERT_GT(linhasMuitas - linhasPoucas, 400);
    // Subtracting the small load cancels the fixed cost of a load. What remains may be at most one
    // statement per 32 extra rows: 480 more rows would allow 15 more statements. The signed casts
    // keep the difference from wrapping if the larger load used fewer.
    EXPECT_LE(qint64(muitos) - qint64(poucos), (linhasMuitas - linhasPoucas) / 32) << poucos << " statements, then " << muitos;
}

TEST_F(CadastrosTest, AFileOfAnotherEntityIsRefused)
{
    // The file carries entity code 10, which the previous tests load under entity 1, so choosing 5
    // is a mismatch.
    EXPECT_FALSE(carrega(arquivoMaio(), 0, 5, QStringLiteral("5")));
    EXPECT_TRUE(mostrou(QStringLiteral("XML selecionado não pertence a Entidade selecionada!!!")));
    // Code 77 leads to a different message, that the code was not found, even with entity 1
    // chosen. The name keeps MAIO so that the month is not the cause.
    const QString semCodigo = copia(QStringLiteral("gerador/cadastros_normal.xml"), QStringLiteral("C_MAIO.xml"),
        { { QStringLiteral("<gen:Entidade>10"), QStringLiteral("<gen:Entidade>77") } });
    DialogService::clearHistory();
    EXPECT_FALSE(carrega(semCodigo, 0, 5, QStringLiteral("1")));
    EXPECT_TRUE(mostrou(QStringLiteral("Código da Entidade do Treska não Encontrada!!!")));
    EXPECT_EQ(linhasTotais(), 0);
}

} // namespace

namespace {

class CatecTest : public CargaTest
{
};

// The expected results fit one rule: a category passes if it permits restos, or if its TIPO is N
// and it is not marked excluded. Thus 33903600 passes through restos although excluded, and
// 33903700, excluded without restos, fails.
TEST_F(CatecTest, TheCategoryCheckFollowsTheYearsSaoPauloTable)
{
    const struct
    {
        const char *catec, *tipo, *excluido, *restos;
    } linhas[] = { { "33903000", "S", "N", "N" }, { "33903900", "S", "N", "S" }, { "33904700", "N", nullptr, "N" },
        { "33903600", "N", "S", "S" }, { "33903700", "N", "S", "N" } };
    // The table holds ten-digit codes, so 33903000 is stored as 3390300000 while the check is
    // asked with eight digits. A null excluido becomes a database null, which must not count as
    // excluded.
    for (const auto &l : linhas)
        plano.insert("TABCATEC", { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", QLatin1String(l.catec) + "00" },
                                     { "TIPO", l.tipo }, { "EXCLUIDO", l.excluido ? QVariant(l.excluido) : QVariant() },
                                     { "PERMITE_RESTOS", l.restos } });
    // This row and the next have TIPO N and no exclusion, so they would pass if the year or the
    // state were ignored. Both codes are expected to fail.
    plano.insert("TABCATEC", { { "UF", "SP" }, { "ANO", 2023 }, { "CATEC", "3190110000" }, { "TIPO", "N" } });
    plano.insert("TABCATEC", { { "UF", "MG" }, { "ANO", 2024 }, { "CATEC", "3190130000" }, { "TIPO", "N" } });
    // The last code has seven digits and must fail, although it is the beginning of a stored one.
    const std::pair<const char *, bool> casos[] = { { "33903000", false }, { "33903900", true }, { "33904700", true },
        { "33903600", true }, { "33903700", false }, { "31901100", false }, { "31901300", false }, { "3390300", false } };
    for (const auto &[codigo, esperado] : casos)
        EXPECT_EQ(dm().VALIDA_CATEC(QLatin1String(codigo)), esperado) << codigo;
    // After all the lookups the ConexaoPCASP connection must not be left open.
    EXPECT_FALSE(DM->ConexaoPCASP.isOpen());
}

} // namespace

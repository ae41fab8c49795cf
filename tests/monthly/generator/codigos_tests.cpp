// The code checks of the monthly data module on case tables, the configuration look-up and the court
// codes of entities, units and classifications on fixture tables.
#include "mensaistestbase.h"

#include "shell/formatsettings.h"

#include <QDate>

// A code must match one whole entry: "0", "00" and "01" are pieces of the valid "001" and still
// have to fail. Each row also expects the string back unchanged.
TEST(CodigosMensais, BankCodesAreWholeCodesOfTheList)
{
    TdmMensais dm;
    const struct
    {
        const char *entrada;
        bool valido;
        const char *depois;
    } casos[] = {
        { "", false, "" },
        { "001", true, "001" },
        { "757", true, "757" },
        { "341", true, "341" },
        { "999", false, "999" },
        { "0", false, "0" },
        { "00", false, "00" },
        { "1 - 0", false, "1 - 0" },
        { "01", false, "01" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        QString e = QString::fromLatin1(c.entrada);
        EXPECT_EQ(dm.VALIDA_BANCO(e), c.valido);
        EXPECT_EQ(e, QString::fromLatin1(c.depois));
    }
}

// VALIDA_UF writes the upper-case form back into its argument, so "sp" is valid and returns as
// "SP". A single letter, two states joined and a letter with a blank all fail.
TEST(CodigosMensais, StatesAreUpperCasedAndWholeCodes)
{
    TdmMensais dm;
    const struct
    {
        const char *entrada;
        bool valido;
        const char *depois;
    } casos[] = {
        { "", false, "" },
        { "sp", true, "SP" },
        { "MG", true, "MG" },
        { "S", false, "S" },
        { "XX", false, "XX" },
        { "AC - AL", false, "AC - AL" },
        { "C ", false, "C " },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        QString e = QString::fromLatin1(c.entrada);
        EXPECT_EQ(dm.VALIDA_UF(e), c.valido);
        EXPECT_EQ(e, QString::fromLatin1(c.depois));
    }
}

// Only digits count: "12.345-678" has eight and is written back as "12345-678". With seven, nine
// or none the argument stays as typed.
TEST(CodigosMensais, PostcodesNeedEightDigits)
{
    TdmMensais dm;
    const struct
    {
        const char *entrada;
        bool valido;
        const char *depois;
    } casos[] = {
        { "12.345-678", true, "12345-678" },
        { "12345678", true, "12345-678" },
        { "1234567", false, "1234567" },
        { "123456789", false, "123456789" },
        { "", false, "" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        QString e = QString::fromLatin1(c.entrada);
        EXPECT_EQ(dm.Valida_CEP(e), c.valido);
        EXPECT_EQ(e, QString::fromLatin1(c.depois));
    }
}

// Two-digit years up to 30 fall in the 2000s and from 31 on in the 1900s; the rows "45/30" and
// "45/31" pin that border. A year that is not a number is replaced by Ano, and text without a
// number gives "0/0000".
TEST(CodigosMensais, DocumentReferencesGetTheirCentury)
{
    TdmMensais dm;
    dm.Ano = QStringLiteral("2024");
    const struct
    {
        const char *entrada;
        const char *saida;
    } casos[] = {
        { "123/21", "123/2021" },
        { "45/99", "45/1999" },
        { "45/30", "45/2030" },
        { "45/31", "45/1931" },
        { "sem numero", "0/0000" },
        { "  ", "0/0000" },
        { "12/ab", "12/2024" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(dm.FORMATA(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.saida));
    }
}

// The digit count picks the mask: 11 or 14 digits. Sixteen are cut to the first 14, so the final
// "99" is dropped, while 10 and 12 fit neither mask and give no value.
TEST(CodigosMensais, SupplierDocumentsFormatOnlyWhenComplete)
{
    const struct
    {
        const char *entrada;
        const char *saida; // empty: no value
    } casos[] = {
        { "12345678901", "123.456.789-01" },
        { "123.456.789-01", "123.456.789-01" },
        { "12345678000195", "12.345.678/0001-95" },
        { "1234567800019599", "12.345.678/0001-95" },
        { "1234567890", "" },
        { "123456789012", "" },
        { "", "" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.entrada);
        const QVariant v = TdmMensais::FormataDocumentoFornecedor(QString::fromLatin1(c.entrada));
        // An invalid variant becomes a null QString, which compares equal to the table's empty
        // text.
        EXPECT_EQ(v.isValid() ? v.toString() : QString(), QString::fromLatin1(c.saida));
    }
}

// Adds nothing to the fixture; TEST_F takes the suite name from the class, so this keeps the
// database tests under a name of their own.
class CodigosBaseTest : public MensaisTest
{
};

TEST_F(CodigosBaseTest, CaminhoReadsTheClientsSection)
{
    EXPECT_EQ(dm().CAMINHO(Cnpj, QStringLiteral("DIR2024")), saida());
    EXPECT_EQ(dm().CAMINHO(Cnpj, QStringLiteral("DIR2023")), QString());
    EXPECT_EQ(dm().CAMINHO(QStringLiteral("99.999.999/0001-99"), QStringLiteral("DIR2024")), QString());
    dm().CAM = QStringLiteral("/saida/sem/barra");
    EXPECT_EQ(dm().ArquivoSaida(QStringLiteral("ARQ.XML")), QStringLiteral("/saida/sem/barra/ARQ.XML"));
    dm().CAM = QStringLiteral("/saida/com/barra/");
    EXPECT_EQ(dm().ArquivoSaida(QStringLiteral("ARQ.XML")), QStringLiteral("/saida/com/barra/ARQ.XML"));
    // The look-up that found a value at the top of the test must now come back empty; an answer
    // remembered from that call would fail here.
    escreveIni({});
    EXPECT_EQ(dm().CAMINHO(Cnpj, QStringLiteral("DIR2024")), QString());
}

// The suffix is one more than the count of rows with the same number and type dated before the
// given day. On 3 March two DA rows come earlier, giving "15DV3"; on 1 March none does, giving
// "15DV1".
TEST_F(CodigosBaseTest, CommitmentNumbersCountTheEarlierOnes)
{
    for (int i = 1; i <= 3; ++i)
        base.insert("DESPES",
            { { "PKEMP", i }, { "NEMPG", "15" }, { "TPEM", "DA" }, { "DATAE", QDate(2024, 3, i) } });
    // Same number, other type: counted among the DA rows it would turn "15DV3" into "15DV4". It is
    // also the one earlier row behind "15AN2".
    base.insert(
        "DESPES", { { "PKEMP", 9 }, { "NEMPG", "15" }, { "TPEM", "AN" }, { "DATAE", QDate(2024, 3, 1) } });
    preparaRun(4, 0, {});
    const FormatSettingsGuard ponto(QLatin1Char('.'), QLatin1Char(','));
    TdmMensais &d = dm();
    EXPECT_EQ(d.DEVOLVE_NUMERO_EMPENHO("DA", "15", "03/03/2024"), QStringLiteral("15DV3"));
    EXPECT_EQ(d.DEVOLVE_NUMERO_EMPENHO("DA", "15", "01/03/2024"), QStringLiteral("15DV1"));
    EXPECT_EQ(d.DEVOLVE_NUMERO_EMPENHO("AN", "15", "05/03/2024"), QStringLiteral("15"));
    // The previous call is repeated with only this flag changed, and now the AN number gets its
    // suffix. OR stays bare even with the flag on.
    d.ANULAREPNUM = true;
    EXPECT_EQ(d.DEVOLVE_NUMERO_EMPENHO("AN", "15", "05/03/2024"), QStringLiteral("15AN2"));
    EXPECT_EQ(d.DEVOLVE_NUMERO_EMPENHO("OR", "15", "05/03/2024"), QStringLiteral("15"));
}

// A unit code is its key parts run together: " 0201 " is trimmed and read as PODER 02 and ORGAO
// 01, and "020103" adds UNIDADE 03.
TEST_F(CodigosBaseTest, CourtCodesOfEntitiesAndUnits)
{
    base.insert("DESORC", { { "EMPRESA", 1 }, { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "03" } });
    base.insert("DESORC", { { "EMPRESA", 3 } });
    base.insert("TABORGAO", { { "PODER", "02" }, { "ORGAO", "01" }, { "CODTRESKA", 201 } });
    base.insert("TABUNIDADE",
        { { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "03" }, { "CODLO", "020103" },
            { "CODTRESKA", 20103 } });
    TdmMensais &d = dm();
    d.PreparaExecucao();
    EXPECT_EQ(d.RETORNA_ENTIDADE(""), 0);
    EXPECT_EQ(d.RETORNA_ENTIDADE("0"), 0);
    EXPECT_EQ(d.RETORNA_ENTIDADE("1"), 10);
    EXPECT_EQ(d.RETORNA_ENTIDADE("2"), 10); // not in the cache: read from TABEMPRESA
    EXPECT_EQ(d.RETORNA_ENTIDADE("7"), 0);
    // The way back, from court code to entity. Entities 1 and 2 share code 10, which leads back to
    // 1, so a round trip can end at another entity.
    EXPECT_EQ(d.RETORNA_ENTIDADE_PLAV("11"), 3);
    EXPECT_EQ(d.RETORNA_ENTIDADE_PLAV("10"), 1);
    EXPECT_EQ(d.RETORNA_UO(" 0201 "), 201);
    EXPECT_EQ(d.RETORNA_UE("020103"), 20103);
    // The look-ups so far must be silent, even for the unknown entity "7". An unknown unit, tried
    // next, also returns 0 but reports itself.
    EXPECT_TRUE(textos().isEmpty());
    EXPECT_EQ(d.RETORNA_UE("990101"), 0);
    EXPECT_EQ(
        textos().last(), QStringLiteral("UNIDADE EXECUTORA 990101 NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!"));
}

// An empty unit code is a record without its unit: the message names that record. A code that is
// there but unknown keeps its own message, with or without the record.
TEST_F(CodigosBaseTest, AnEmptyUnitCodeNamesTheRecordThatLacksIt)
{
    base.insert("DESORC", { { "EMPRESA", 1 }, { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "03" } });
    base.insert("TABORGAO", { { "PODER", "02" }, { "ORGAO", "01" }, { "CODTRESKA", 201 } });
    base.insert("TABUNIDADE",
        { { "PODER", "02" }, { "ORGAO", "01" }, { "UNIDADE", "03" }, { "CODLO", "020103" },
            { "CODTRESKA", 20103 } });
    TdmMensais &d = dm();
    d.PreparaExecucao();
    const QString empenho = QStringLiteral("MÓDULO CONTAS - EMPENHO N.º 901/OR");
    const struct
    {
        bool executora;
        const char *codigo;
        QString registro;
        QString mensagem;
    } casos[] = {
        { false, "", empenho,
            QStringLiteral("UNIDADE ORÇAMENTÁRIA  NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!\r"
                           "MÓDULO CONTAS - EMPENHO N.º 901/OR SEM UNIDADE ORÇAMENTÁRIA INFORMADA!") },
        { true, "  ", empenho,
            QStringLiteral("UNIDADE EXECUTORA  NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!\r"
                           "MÓDULO CONTAS - EMPENHO N.º 901/OR SEM UNIDADE EXECUTORA INFORMADA!") },
        { false, "0909", empenho,
            QStringLiteral("UNIDADE ORÇAMENTÁRIA 0909 NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!") },
        { true, "990101", empenho,
            QStringLiteral("UNIDADE EXECUTORA 990101 NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!") },
        { true, "", QString(), QStringLiteral("UNIDADE EXECUTORA  NÃO ENCONTRADA NA CONFIGURAÇÃO INICIAL!") },
    };
    // A code of blanks counts as empty. The second line of a message, after the \r, needs both an
    // empty code and a record: "0909" has only the record, the final row only the empty code, so
    // each gets a single line.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_EQ(c.executora ? d.RETORNA_UE(codigo, c.registro) : d.RETORNA_UO(codigo, c.registro), 0);
        ASSERT_FALSE(textos().isEmpty());
        EXPECT_EQ(textos().last(), c.mensagem);
    }
    const qsizetype antes = textos().size();
    EXPECT_EQ(d.RETORNA_UO(QStringLiteral("0201"), empenho), 201);
    EXPECT_EQ(d.RETORNA_UE(QStringLiteral("020103"), empenho), 20103);
    EXPECT_EQ(textos().size(), antes);
}

TEST_F(CodigosBaseTest, ClassificationsAreLookedUpInTheCourtTables)
{
    plano.insert("TABRECEITA",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112500100" }, { "TIPO", "A" }, { "UTILIZA", "S" } });
    plano.insert("TABRECEITA",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CODRE", "1112000000" }, { "TIPO", "S" }, { "UTILIZA", "S" } });
    plano.insert("TABCATEC", { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", "31901100" }, { "TIPO", "A" } });
    plano.insert("TABCATEC",
        { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC", "31900000" }, { "TIPO", "S" },
            { "PERMITE_RESTOS", "S" } });
    TdmMensais &d = dm();
    // Without dots this is 1112500123, while the table holds 1112500100: the last two digits take
    // no part in the match. The argument must come back with its dots intact.
    QString receita = QStringLiteral("1.1.1.2.50.01.2.3");
    EXPECT_TRUE(d.DEVOLVE_CODRE(receita));
    EXPECT_EQ(receita, QStringLiteral("1.1.1.2.50.01.2.3"));
    QString sintetica = QStringLiteral("1.1.1.2.00.00");
    EXPECT_FALSE(d.DEVOLVE_CODRE(sintetica));
    QString despesa = QStringLiteral("3.1.90.11.00");
    EXPECT_TRUE(d.DEVOLVE_CATEC(despesa, true, QStringLiteral("622130100")));
    // This TIPO "S" row passes while the second argument is false. With true it is refused for
    // 622130100 and accepted for 531100000, so the row's PERMITE_RESTOS "S" is not enough by
    // itself.
    QString sint = QStringLiteral("3.1.90.00.00");
    EXPECT_TRUE(d.DEVOLVE_CATEC(sint, false, QStringLiteral("622130100")));
    EXPECT_FALSE(d.DEVOLVE_CATEC(sint, true, QStringLiteral("622130100")));
    EXPECT_TRUE(d.DEVOLVE_CATEC(sint, true, QStringLiteral("531100000")));
    QString vazia;
    EXPECT_FALSE(d.DEVOLVE_CATEC(vazia, false, QString()));
    EXPECT_FALSE(DM->ConexaoPCASP.isOpen());
}

TEST_F(CodigosBaseTest, ApplicationCodeChecksLogTheirLine)
{
    TdmMensais &d = dm();
    EXPECT_ANY_THROW(d.VERIFICA_CODIGO_APLICACAO("110", "X: "));
    QStringList grupos;
    ConstrutoresMensais::instancia().VerificaGrupoVinculo = [&grupos](const QString &g) {
        grupos << g;
        return g == QLatin1String("110");
    };
    QList<QPair<QString, QString>> pares;
    // Refuses every pair, so the checks below are about the pair handed on and the line logged,
    // not about the false result.
    ConstrutoresMensais::instancia().ValidaAplicacao = [&pares](const QString &g, const QString &det) {
        pares << qMakePair(g, det);
        return false;
    };
    EXPECT_TRUE(d.VERIFICA_CODIGO_APLICACAO("110", "X: "));
    EXPECT_FALSE(d.VERIFICA_CODIGO_APLICACAO("", "X: "));
    EXPECT_EQ(grupos.last(), QStringLiteral("-1"));
    EXPECT_EQ(d.LinhasMemo().last(), QStringLiteral("X: GRUPO DO VINCULO -1INVÁLIDO PARA O TRESKA"));
    // Group "1" is handed on as "110" with detail "000", though "001" came in, while the log shows
    // the group as given. Group "2" is padded to "002" and keeps its detail.
    EXPECT_FALSE(d.VERIFICA_DESDOBRO_CODIGO_APLICACAO("1", "001", "Y: "));
    EXPECT_EQ(pares.last(), qMakePair(QStringLiteral("110"), QStringLiteral("000")));
    EXPECT_TRUE(d.LinhasMemo().last().startsWith(
        QStringLiteral("Y: VINCULO 1 000 NÃO PODE POSSUIR DESDOBRO DIFERENTE DE 000.")));
    EXPECT_FALSE(d.VERIFICA_DESDOBRO_CODIGO_APLICACAO("2", "0001", ""));
    EXPECT_EQ(pares.last(), qMakePair(QStringLiteral("002"), QStringLiteral("0001")));
    EXPECT_ANY_THROW(d.VERIFICA_DESDOBRO_CODIGO_APLICACAO("AB", "000", ""));
}

// Row 2 has four digits, for which the formatter gives no value, and must keep its text instead of
// being overwritten with nothing. Row 3 is already masked and comes out the same, so repeating the
// correction does no harm.
TEST_F(CodigosBaseTest, SupplierDocumentsThatCannotBeFormattedAreKept)
{
    base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "A" }, { "INSMF", "12345678901" } });
    base.insert("DESFOR", { { "CODIF", 2 }, { "NOME", "B" }, { "INSMF", "1234" } });
    base.insert("DESFOR", { { "CODIF", 3 }, { "NOME", "C" }, { "INSMF", "12.345.678/0001-95" } });
    dm().CORRIGE_DOCUMENTOS_FORNECEDORES();
    EXPECT_EQ(
        base.scalar("SELECT INSMF FROM DESFOR WHERE CODIF = 1").toString(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(base.scalar("SELECT INSMF FROM DESFOR WHERE CODIF = 2").toString(), QStringLiteral("1234"));
    EXPECT_EQ(base.scalar("SELECT INSMF FROM DESFOR WHERE CODIF = 3").toString(),
        QStringLiteral("12.345.678/0001-95"));
}

// The table name is the part before the colon and the field name the part in quotes. The box shows
// a sentence rebuilt from them; the log keeps the raw text after "ERRO: ".
TEST_F(CodigosBaseTest, StructureErrorsAdviseTheUpdate)
{
    dm().VER_ERRO(QStringLiteral("CdsTabela: Field 'CODIGOAPLICACAO' not found"));
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().last().startsWith(
        QStringLiteral("O Campo \"CODIGOAPLICACAO\" não foi encontrado na tabela CdsTabela!! ")))
        << textos().last().toStdString();
    EXPECT_EQ(DialogService::history().last().caption, QStringLiteral("ERRO DE ESTRUTURA"));
    EXPECT_EQ(dm().LinhasMemo().last(), QStringLiteral("ERRO: CdsTabela: Field 'CODIGOAPLICACAO' not found"));
}

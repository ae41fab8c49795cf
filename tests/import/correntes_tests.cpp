// Current-account files: each kind's columns, the shared account and balance block, the "_14"
// names, the joint-document filter, the MSC mapping keys and the previous-year translations.
#include "cargatestbase.h"

#include "import/percurso_p.h"

namespace {

struct CorrentesTest : CargaTest
{
    // Each call writes the same correntes.xml, so a second call in one test replaces the first
    // file. The texts in `troca` must match the sample literally; a pair that matches nothing
    // leaves it unchanged.
    QString amostra(const std::map<QString, QString> &troca = {})
    {
        return copia(QStringLiteral("correntes_2024_05.xml"), QStringLiteral("correntes.xml"), troca);
    }
    qint64 n(const char *tabela, const char *onde) { return base.count(QString::fromLatin1(tabela), QString::fromLatin1(onde)); }
};

TEST_F(CorrentesTest, AForeignFileIsRewrittenValidatedAndEveryKindLandsInItsTable)
{
    const QString arquivo = amostra();
    // The bytes are taken before the load, because carrega passes this very path to EscolheArquivo
    // and Confirma.
    const QByteArray original = [&] {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(carrega(arquivo, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    // The user's file is never written.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);

    // Entity 5 appears under both its numbers: its own 5 and the court code 20 the fixture gave
    // it. The month is stored as two-character text, so the 5 passed to carrega is looked for as
    // '05'.
    const char *comum = "ENTIDADE_PLAV = 5 AND ENTIDADE_TRESKA = 20 AND MES = '05' AND EXERC = '2024'";
    EXPECT_EQ(base.count("ADP_CCR_DISPONIBILIDADE", QString::fromLatin1(comum)), 2);
    // The balance adds up on the debit side: 100 + 20 debit - 10 credit = 110. The source stays
    // '1' in this table, while the bank rows below hold '01'. CONTA_ANTERIOR is filled in
    // previous-year mode, hence NULL here.
    EXPECT_EQ(n("ADP_CCR_DISPONIBILIDADE",
                  "FONTERECURSOS = '1' AND CODIGOAPLICACAO = '1100000' AND CONTACONTABIL = '111110100' AND SALDOINICIAL = 100 "
                  "AND NATINICIAL = 'D' AND MOVIMENTOCREDITO = 10 AND MOVIMENTODEBITO = 20 AND SALDOFINAL = 110 AND "
                  "NATFINAL = 'D' AND CONTA_ANTERIOR IS NULL"),
        1);
    EXPECT_EQ(n("ADP_CCR_BANCARIO",
                  "CODIGOBANCO = '001' AND CODIGOAGENCIA = '0123' AND DVAGENCIA = '4' AND CONTACORRENTE = '56789' AND "
                  "DVCONTACORRENTE = 'X' AND FONTERECURSOS = '01' AND CODIGOAPLICACAO = '1100000'"),
        1);
    EXPECT_EQ(n("ADP_CCR_FORNECEDOR", "TIPO = '02' AND NUMERO = '12345678909' AND ENTIDADE_TRESKA = 20"), 1);
    EXPECT_EQ(n("ADP_CCR_DOTACAOORC",
                  "ORGAO = '20' AND ENTIDADE_TRESKA = 20 AND UO = '1' AND UE = '2' AND FUNCAO = '04' AND SUBFUNCAO = '122' "
                  "AND PROGRAMA = '0012' AND ACAO = '2001' AND CLASSIFICACAO = '33903000'"),
        1);
    EXPECT_EQ(n("ADP_CCR_EMISSAOEMPENHO",
                  "NUMEROEMPENHO = '45' AND ANOEMPENHO = '2024' AND NUMEROCREDOR = '12345678000195' AND TIPOCREDOR = '01' "
                  "AND TIPOCONVENIO = '03' AND TIPOCONTRATO = '02' AND DATAEMISSAO = '2024-05-10' AND TIPOEMPENHO = '1'"),
        1);
    EXPECT_EQ(n("ADP_CCR_ALTERACAODOTACAO", "TIPOATO = '2' AND NUMEROATO = '123' AND DATAPUBLICACAOATO = '2024-05-03'"), 1);
    // MESCRODES is the month of the schedule entry and MES the month of the load, so 3 and '05'
    // stand side by side in one row.
    EXPECT_EQ(n("ADP_CCR_CRODES", "MESCRODES = 3 AND GRUPODESPESA = '3' AND ENTIDADE_TRESKA = 20 AND MES = '05'"), 1);
    EXPECT_EQ(n("ADP_CCR_PAGEMPENHO", "NUMEROEMPENHO = '45' AND DATAPAGAMENTO = '2024-05-20' AND ORGAO = '20'"), 1);
    EXPECT_EQ(n("ADP_CCR_CONCESSAOCONVENIO",
                  "NUMEROCONVENIO = '7' AND ANOCONVENIO = '2023' AND NUMEROCREDOR = '12345678000195' AND TIPOCREDOR = '01' "
                  "AND DATACONCESSAO = '2024-05-02'"),
        1);
    // Bodies named inside a schedule record start no record of their own.
    EXPECT_EQ(n("ADP_CCR_CROTRANPREV", "ORGAOCONCESSOR = '3' AND ORGAORECEBEDOR = '4' AND MESCROTRANPREV = 3"), 1);
    EXPECT_EQ(n("ADP_CCR_ORGAORECEBEDOR", "ORGAO = '5' AND CONTRAPARTIDA = '451120100' AND NATCONTRAPARTIDA = 'D'"), 1);
    EXPECT_EQ(base.count("ADP_CCR_ORGAOCONCESSOR"), 0);
    EXPECT_EQ(n("ADP_CCR_PREEMPENHO", "PROGRAMA = '0007' AND NUMPROCORGAO = '12/2024' AND ORGAO = '20' AND ENTIDADE_TRESKA = 20"), 1);
    EXPECT_EQ(n("DESCRITOR", "TIPO = 'CORRENTE' AND QUEMBREL = 'N' AND EXERC = '2024'"), 1);
    // Nothing for the mapping tables: the entity is not an incorporated one.
    EXPECT_EQ(base.count("MSC_DEPARA_FONTE"), 0);
}

// Three digits of group are kept and the rest is fitted to the exercise. In 2020 the rest takes
// three digits: "1101" becomes 110 + 001, "1100001" gives up one zero and becomes "110001", and
// "1101000" stays because 1000 has no leading zero to lose. In 2022 the rest takes four: "11001"
// becomes 110 + 0001, while eight digits pass unchanged. Blanks give an empty code.
TEST_F(CorrentesTest, ApplicationCodesFollowTheExercisesFormat)
{
    struct Caso
    {
        const char *codigo;
        int exercicio;
        const char *esperado;
    };
    const Caso casos[] = { { "110", 2020, "110000" }, { "1101", 2020, "110001" }, { "1100001", 2020, "110001" },
        { "1101000", 2020, "1101000" }, { "110000", 2020, "110000" }, { "110000", 2022, "1100000" },
        { "11001", 2022, "1100001" }, { "11000001", 2022, "11000001" }, { "   ", 2022, "" } };
    for (const Caso &c : casos)
        EXPECT_EQ(Percurso::RETORNA_APLICACAO(QString::fromLatin1(c.codigo), c.exercicio), QString::fromLatin1(c.esperado))
            << c.codigo << " " << c.exercicio;
    // A letter in the code raises an exception; it is neither padded nor passed on.
    EXPECT_THROW(Percurso::RETORNA_APLICACAO(QStringLiteral("110x"), 2022), std::exception);
}

TEST_F(CorrentesTest, MonthFourteenNamesLoadIntoTheSameTables)
{
    // The root's name is replaced without its closing bracket, which also reaches an opening tag
    // that carries attributes. The other names include the ">", so opening and closing tags both
    // change but longer names that merely begin alike do not. The month in the descriptor changes
    // along with the month given to carrega.
    const QString arquivo = amostra({ { QStringLiteral("DetalheMovimentoMensal"), QStringLiteral("DetalheMovimentoMensal_14") },
        { QStringLiteral("ContasCorrentes>"), QStringLiteral("ContasCorrentes_14>") },
        { QStringLiteral("DisponibilidadeFinanceira>"), QStringLiteral("DisponibilidadeFinanceira_14>") },
        { QStringLiteral("PagamentoEmpenho>"), QStringLiteral("PagamentoEmpenho_14>") },
        { QStringLiteral("<gen:MesExercicio>5"), QStringLiteral("<gen:MesExercicio>14") } });
    ASSERT_TRUE(carrega(arquivo, 2, 14)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(n("ADP_CCR_DISPONIBILIDADE", "MES = '14'"), 2);
    EXPECT_EQ(n("ADP_CCR_PAGEMPENHO", "MES = '14' AND NUMEROEMPENHO = '45'"), 1);
}

TEST_F(CorrentesTest, AJointFileKeepsOnlyTheChosenEntitysRecords)
{
    // The chosen entity 5 has the code 20. Records that name their body in gen:Orgao now belong to
    // 30 and must be dropped, while those that name it in another element still say 20 and stay.
    // That is why the two availability rows and the CRODES row survive and the allocation and
    // pre-commitment rows do not.
    const QString arquivo = amostra({ { QStringLiteral("ISOLADO"), QStringLiteral("CONJUNTO") },
        { QStringLiteral("<gen:Orgao>20"), QStringLiteral("<gen:Orgao>30") } });
    // Records of other bodies are skipped without failing the load.
    ASSERT_TRUE(carrega(arquivo, 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(base.count("ADP_CCR_DISPONIBILIDADE"), 2);
    EXPECT_EQ(base.count("ADP_CCR_DOTACAOORC"), 0);
    EXPECT_EQ(base.count("ADP_CCR_PREEMPENHO"), 0);
    EXPECT_EQ(base.count("ADP_CCR_CRODES"), 1);
}

TEST_F(CorrentesTest, AnIncorporatedEntityAddsEachMissingSourceAndCategoryOnce)
{
    // This row stands for a key that is already mapped. The load must neither add it a second time
    // nor touch the other keys because of it.
    base.insert("MSC_DEPARA_FONTE", { { "FONGRUPO", "01" }, { "VINGRUPO", "110" }, { "VINCODIGO", "000" }, { "FONTE_STN", "1500" } });
    // Elements whose whole content is 20 now say 30, the court code of entity 6, the incorporated
    // one.
    const QString arquivo = amostra({ { QStringLiteral(">20<"), QStringLiteral(">30<") } });
    // One row was there and two are added, which makes 3. Sources '1' and '01' count as different
    // keys, although both go with the group 110.
    ASSERT_TRUE(carrega(arquivo, 2, 5, QStringLiteral("6"))) << textos().join(QLatin1Char('|')).toStdString();
    // Availability "1"/"1100000", "2"/"3120000"; the others use "01"/"1100000", already there.
    EXPECT_EQ(base.count("MSC_DEPARA_FONTE"), 3);
    // An added row leaves FONTE_STN empty; the file supplies just the key.
    EXPECT_EQ(base.count("MSC_DEPARA_FONTE", "FONGRUPO = '2' AND VINGRUPO = '312' AND VINCODIGO = '000' AND FONTE_STN IS NULL"), 1);
    // The sample has this category in more than one kind of record, yet it is added once. The
    // mapping table keeps it with dots, '3.3.90.30.00', while the staging row checked below keeps
    // the plain '33903000'.
    EXPECT_EQ(base.count("MSC_DEPARA_CATEC"), 1);
    EXPECT_EQ(base.count("MSC_DEPARA_CATEC", "CATEC = '3.3.90.30.00'"), 1);
    EXPECT_EQ(base.count("ADP_CCR_DOTACAOORC", "CLASSIFICACAO = '33903000'"), 1);
}

TEST_F(CorrentesTest, AMappingKeyTheDatabaseRefusesRollsTheLoadBack)
{
    // A four-character source does not fit the mapping table's key.
    const QString arquivo = amostra({ { QStringLiteral(">20<"), QStringLiteral(">30<") },
        { QStringLiteral("<FonteRecursos>2</FonteRecursos>"), QStringLiteral("<FonteRecursos>1234</FonteRecursos>") } });
    // Entity 6 is needed here, since for an entity that is not incorporated the mapping tables are
    // not filled and the long source would not meet their key.
    EXPECT_FALSE(carrega(arquivo, 2, 5, QStringLiteral("6")));
    EXPECT_TRUE(mostrou(QStringLiteral("Erro ao Gravar os Registros do XML!!!")));
    // The total covers the descriptor, the staging tables and both mapping tables, and all start
    // empty in this test. Zero therefore shows that the rows written before the refused key are
    // gone as well.
    EXPECT_EQ(linhasTotais(), 0);
}

TEST_F(CorrentesTest, PreviousYearModeTranslatesAccountsNaturesAndCategories)
{
    // The pair is filed under 2024, the open exercise, although the file is of 2023.
    // INVERTE_ORIGEM 'S' asks for the natures and movements to be turned round too.
    plano.insert("CORRELACAO", { { "UF", "SP" }, { "ANO", 2024 }, { "CONTAANTERIOR", "111110100" },
                                   { "CONTAATUAL", "111119900" }, { "INVERTE_ORIGEM", "S" } });
    plano.insert("CORRELACAO_DESPESA", { { "UF", "SP" }, { "ANO", 2024 }, { "CATEC_ANT", "33903000" }, { "CATEC_ATUAL", "33903900" } });
    // This first dm() call opens the module and creates the loader. carrega then uses the same
    // object and so finds the flag set.
    dm().XMLANTERIOR = true;
    const QString arquivo = amostra({ { QStringLiteral(">2024<"), QStringLiteral(">2023<") },
        { QStringLiteral("<gen:MesExercicio>5"), QStringLiteral("<gen:MesExercicio>14") } });
    ASSERT_TRUE(carrega(arquivo, 2, 14)) << textos().join(QLatin1Char('|')).toStdString();
    // The same record as in the plain load, translated: 111110100 moves to CONTA_ANTERIOR and
    // 111119900 takes its place, nature D becomes C, and the movements of 20 debit and 10 credit
    // change sides.
    EXPECT_EQ(n("ADP_CCR_DISPONIBILIDADE",
                  "CONTA_ANTERIOR = '111110100' AND CONTACONTABIL = '111119900' AND NATINICIAL = 'C' AND NATFINAL = 'C' "
                  "AND MOVIMENTODEBITO = 10 AND MOVIMENTOCREDITO = 20 AND EXERC = '2023'"),
        1);
    // Without a pair the account stays and nothing is inverted.
    EXPECT_EQ(n("ADP_CCR_DISPONIBILIDADE", "CONTA_ANTERIOR = '111110300' AND CONTACONTABIL = '111110300' AND NATINICIAL = 'D'"), 1);
    // The expense pair turns 33903000 into 33903900 in each kind that carries a classification,
    // here checked in two of them.
    EXPECT_EQ(n("ADP_CCR_DOTACAOORC", "CLASSIFICACAO = '33903900'"), 1);
    EXPECT_EQ(n("ADP_CCR_PREEMPENHO", "CLASSIFICACAO = '33903900'"), 1);
    // The descriptor is kept under the file's own year and month, 2023 and '14', not under the
    // open exercise.
    EXPECT_EQ(n("DESCRITOR", "EXERC = '2023' AND MES = '14' AND TIPO = 'CORRENTE'"), 1);
}

} // namespace

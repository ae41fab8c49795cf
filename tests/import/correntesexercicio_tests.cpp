// Current-account rules that depend on the open exercise: the 2020 defaults of agreement and contract
// types, the 2018 bank defaults of previous-year mode, the bank's source and application code before
// 2018, the legal act before 2014, and the 2021 agreement step that reads the agreement register.
#include "cargatestbase.h"

namespace {

// Builds small files out of fragments, so that a test shows just the elements its rule depends on.
// Each fragment names body 20, the court code of entity 5, which is the entity carrega loads for
// by default.
struct ExercicioTest : CargaTest
{
    // Opens the database as of the exercise (the entity master's MEXER) before the first load.
    void exercicio(int ano)
    {
        base.connection().exec(QStringLiteral("UPDATE CADCLI SET MEXER = :A"), { { QStringLiteral("A"), QString::number(ano) } });
    }
    QString arquivo(int ano, int mes, const QString &registros)
    {
        // Year and month are filled in before the records are appended, so a percent sign in the
        // records is not taken for a placeholder. The text is written as Latin-1 to agree with the
        // encoding its first line declares.
        return escreve(QStringLiteral("cc_%1_%2.xml").arg(ano).arg(mes),
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<DetalheMovimentoMensal "
                            "xmlns=\"http://www.tce.sp.gov.br/treska/xml/dadoscontabeis\" "
                            "xmlns:gen=\"http://www.tce.sp.gov.br/treska/xml/generico\" "
                            "xmlns:aux=\"http://www.tce.sp.gov.br/treska/xml/auxiliar\">\n<Descritor>"
                            "<gen:AnoExercicio>%1</gen:AnoExercicio><gen:TipoDocumento>ISOLADO</gen:TipoDocumento>"
                            "<gen:Entidade>20</gen:Entidade><gen:MesExercicio>%2</gen:MesExercicio></Descritor>\n"
                            "<ContasCorrentes>\n")
                    .arg(ano)
                    .arg(mes)
                + registros + QStringLiteral("</ContasCorrentes>\n</DetalheMovimentoMensal>\n"))
                .toLatin1());
    }
    // Opening and closing balance are both 1.00 D with no movement between them, so the block adds
    // up and plays no part in the rule under test.
    static QString movimento()
    {
        return QStringLiteral("<ContaContabil>111</ContaContabil><MovimentoContabil><SaldoInicial>1.00</SaldoInicial>"
                              "<NatInicial>D</NatInicial><MovimentoCredito>0.00</MovimentoCredito><MovimentoDebito>0.00"
                              "</MovimentoDebito><SaldoFinal>1.00</SaldoFinal><NatFinal>D</NatFinal></MovimentoContabil>");
    }
    static QString orgao()
    {
        return QStringLiteral("<EntidadeOrcamentaria><gen:Orgao>20</gen:Orgao><gen:UO>1</gen:UO><gen:UE>1</gen:UE>"
                              "</EntidadeOrcamentaria>");
    }
    // Source 5 and code 2200001 differ from all the defaults in the table of cases, so the stored
    // row tells whether the file or a default supplied them.
    static QString banco()
    {
        return QStringLiteral("<DomicilioBancario><Entidade>20</Entidade><Banco>001</Banco><FonteRecursos>5</FonteRecursos>"
                              "<CodigoAplicacao>2200001</CodigoAplicacao>")
            + movimento() + QStringLiteral("</DomicilioBancario>\n");
    }
};

// A second, independent fixture inside one test, for a table of exercises.
struct Cenario final : ExercicioTest
{
    // TestBody is pure virtual in ::testing::Test. The empty override makes the type one that can
    // be declared as a plain local object, with its constructor and destructor doing the set-up
    // and clean-up.
    void TestBody() override { }
};

TEST_F(ExercicioTest, In2020EmptyAgreementAndContractTypesTakeTheirDefaults)
{
    // The exercise is set before carrega, whose first dm() call opens the module.
    exercicio(2020);
    const QString registros = QStringLiteral("<DotacaoUtilizada>") + orgao()
        + QStringLiteral("<Programa>1</Programa><CodigoAplicacao>1100000</CodigoAplicacao>") + movimento()
        + QStringLiteral("</DotacaoUtilizada>\n<EmissaoEmpenho>") + orgao()
        + QStringLiteral("<NumeroEmpenho><gen:Numero>9</gen:Numero><gen:Ano>2020</gen:Ano></NumeroEmpenho>") + movimento()
        + QStringLiteral("</EmissaoEmpenho>\n<EmissaoEmpenho>") + orgao()
        + QStringLiteral("<TipoConvenio>10</TipoConvenio><TipoContratacao>1</TipoContratacao>") + movimento()
        + QStringLiteral("</EmissaoEmpenho>\n");
    ASSERT_TRUE(carrega(arquivo(2020, 5, registros), 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    // Three rules meet in this row: the missing agreement type becomes '00', programme 1 is padded
    // to '0001', and 1100000 is shortened to the six digits of 2020.
    EXPECT_EQ(base.count("ADP_CCR_DOTACAOUTILIZADA", "TIPOCONVENIO = '00' AND PROGRAMA = '0001' AND CODIGOAPLICACAO = '110000'"), 1);
    // The first commitment has neither type element: the agreement falls back to '00' and the
    // contract to '99'.
    EXPECT_EQ(base.count("ADP_CCR_EMISSAOEMPENHO", "TIPOCONVENIO = '00' AND TIPOCONTRATO = '99' AND NUMEROEMPENHO = '9'"), 1);
    // Types the file does give are kept, and 1 is padded to '01'.
    EXPECT_EQ(base.count("ADP_CCR_EMISSAOEMPENHO", "TIPOCONVENIO = '10' AND TIPOCONTRATO = '01'"), 1);
}

TEST_F(ExercicioTest, OutsideOf2020EmptyTypesStayEmpty)
{
    const QString registros = QStringLiteral("<DotacaoUtilizada>") + orgao() + movimento() + QStringLiteral("</DotacaoUtilizada>\n");
    ASSERT_TRUE(carrega(arquivo(2024, 5, registros), 2, 5)) << textos().join(QLatin1Char('|')).toStdString();
    // The column stays NULL instead of taking the '00' of 2020. The fixture's own exercise, 2024,
    // applies because exercicio() is not called.
    EXPECT_EQ(base.count("ADP_CCR_DOTACAOUTILIZADA", "TIPOCONVENIO IS NULL"), 1);
}

TEST_F(ExercicioTest, BankSourceAndApplicationCodeFollowTheExercise)
{
    struct Caso
    {
        int exercicio;
        bool anterior;
        int tipoEntidade;
        const char *adm;
        const char *fonte;
        const char *aplicacao;
    };
    // In the previous-year mode of 2018 the file's source and code are ignored: entity type 8 gets
    // 04/600000, ADM "I" gets 04/110000 and the rest 01/110000. In 2017 both columns stay empty,
    // which nullptr marks. In plain 2018 the file counts, with 5 stored as "05" and 2200001 as
    // "220001".
    const Caso casos[] = { { 2018, true, 8, "", "04", "600000" }, { 2018, true, 2, "I", "04", "110000" },
        { 2018, true, 2, "", "01", "110000" }, { 2017, false, 2, "", nullptr, nullptr },
        { 2018, false, 8, "", "05", "220001" } };
    for (const Caso &c : casos) {
        // Each case gets a fixture of its own, because the exercise must be set before the loader
        // exists and the count of 1 must not include rows of the case before.
        Cenario t;
        t.exercicio(c.exercicio);
        t.base.connection().exec(QStringLiteral("UPDATE TABEMPRESA SET TIPO = :T, ADM = :A WHERE EMPRESA = 5"),
            { { QStringLiteral("T"), c.tipoEntidade }, { QStringLiteral("A"), QString::fromLatin1(c.adm) } });
        t.dm().XMLANTERIOR = c.anterior;
        // Previous-year mode takes the file of the year before, month 14: with exercise 2018 the
        // file says 2017.
        const int ano = c.anterior ? c.exercicio - 1 : c.exercicio;
        ASSERT_TRUE(t.carrega(t.arquivo(ano, c.anterior ? 14 : 5, banco()), 2, c.anterior ? 14 : 5))
            << c.exercicio << " " << t.textos().join(QLatin1Char('|')).toStdString();
        const QString onde = c.fonte
            ? QStringLiteral("FONTERECURSOS = '%1' AND CODIGOAPLICACAO = '%2'").arg(QLatin1String(c.fonte), QLatin1String(c.aplicacao))
            : QStringLiteral("FONTERECURSOS IS NULL AND CODIGOAPLICACAO IS NULL");
        EXPECT_EQ(t.base.count(QStringLiteral("ADP_CCR_BANCARIO"), onde), 1) << c.exercicio << " " << c.tipoEntidade;
    }
}

TEST_F(ExercicioTest, TheLegalActOfAnAllocationChangeCountsFrom2014)
{
    const QString registros = QStringLiteral("<AlteracaoDotacaoOrcamentaria>") + orgao()
        + QStringLiteral("<Ato Tipo=\"2\"><aux:Numero>123</aux:Numero></Ato>") + movimento()
        + QStringLiteral("</AlteracaoDotacaoOrcamentaria>\n");
    // The same record is loaded in both years. In 2013 the load still succeeds with the act
    // present, but its two columns stay empty.
    for (const int ano : { 2013, 2014 }) {
        Cenario t;
        t.exercicio(ano);
        ASSERT_TRUE(t.carrega(t.arquivo(ano, 5, registros), 2, 5)) << t.textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(t.base.count("ADP_CCR_ALTERACAODOTACAO",
                      ano == 2013 ? "TIPOATO IS NULL AND NUMEROATO IS NULL" : "TIPOATO = '2' AND NUMEROATO = '123'"),
            1)
            << ano;
    }
}

TEST_F(ExercicioTest, In2021AnAgreementRowWithoutSourceTakesItFromTheRegister)
{
    exercicio(2021);
    // Both flags are set before the dm() call further down, which opens the module.
    base.connection().exec(QStringLiteral("UPDATE CADCLI SET CARREGA_XML = 'S', ADP_CONV = 'S'"));
    // The register writes the number with a slash, "7/2020", while the file says "72020"; the two
    // must still be matched.
    base.insert("CADCONV", { { "EMPRESA", 5 }, { "CONVENIO", 1 }, { "NUMCONV", "7/2020" }, { "ANO", 2020 },
                               { "FONGRUPO", "1" }, { "VINGRUPO", "110" }, { "VINCODIGO", "0001" } });
    base.insert("CADCONV", { { "EMPRESA", 5 }, { "CONVENIO", 2 }, { "NUMCONV", "8" }, { "ANO", 2020 },
                               { "FONGRUPO", "91" }, { "VINGRUPO", "001" }, { "VINCODIGO", "001" } });
    // An empty `fonte` leaves the source and code elements out altogether, which is the case the
    // register has to fill.
    const auto convenio = [](const char *numero, const QString &fonte) {
        return QStringLiteral("<RecebimentoConvenios><Entidade>20</Entidade><NumeroConvenio><gen:Numero>%1</gen:Numero>"
                              "<gen:Ano>2020</gen:Ano></NumeroConvenio>")
                   .arg(QLatin1String(numero))
            + fonte + movimento() + QStringLiteral("</RecebimentoConvenios>\n");
    };
    dm().XMLANTERIOR = true;
    const QString registros = convenio("72020", QString()) + convenio("8", QString()) + convenio("99", QString())
        + convenio("72020", QStringLiteral("<FonteRecursos>05</FonteRecursos><CodigoAplicacao>3000000</CodigoAplicacao>"));
    ASSERT_TRUE(carrega(arquivo(2020, 14, registros), 2, 14)) << textos().join(QLatin1Char('|')).toStdString();
    // Source 1 is padded to '01', and 110 with 0001 makes '1100001'. The last record has the same
    // number but source 05, so it is not counted here.
    EXPECT_EQ(base.count("ADP_CCR_RECEBCONVENIO", "NUMEROCONVENIO = '72020' AND FONTERECURSOS = '01' AND CODIGOAPLICACAO = '1100001'"), 1);
    // The source 91 comes from the register, but the 001/001 beside it does not appear in the
    // code, which is '1100000'.
    EXPECT_EQ(base.count("ADP_CCR_RECEBCONVENIO", "NUMEROCONVENIO = '8' AND FONTERECURSOS = '91' AND CODIGOAPLICACAO = '1100000'"), 1);
    // Agreement 99 is not in the register and gets the fallback, 01 with 1100000.
    EXPECT_EQ(base.count("ADP_CCR_RECEBCONVENIO", "NUMEROCONVENIO = '99' AND FONTERECURSOS = '01' AND CODIGOAPLICACAO = '1100000'"), 1);
    // A record that brings its own source keeps it, even though its number 72020 is in the
    // register.
    EXPECT_EQ(base.count("ADP_CCR_RECEBCONVENIO", "FONTERECURSOS = '05' AND CODIGOAPLICACAO = '3000000'"), 1);
}

} // namespace

// One whole run over a believable January of an SP city hall: every finding and alert the month
// carries, line for line, against the expected list in data/.
#include "validacaotest.h"

#include "support/goldenfile.h"

namespace {

class ExecucaoCompleta : public ValidacaoTest
{
};

TEST_F(ExecucaoCompleta, JaneiroDaPrefeituraGeraAListaEsperada)
{
    // Banks against payroll and equity, with an inverted payroll liability.
    conta("111110101", "D", "P");
    conta("211110101", "C", "P", {{"INVERTE_SALDO", "N"}});
    conta("237110101", "C", "P", {{"IDENTIFICADOR_SUP_FINAN", "P"}});
    saldo(1, 1, "111110101", 1000, 500, 300);
    saldo(1, 1, "211110101", 0, 250, 200);
    saldo(1, 1, "237110101", -1000, 0, 250, "P");
    // The chamber's rows never enter the city hall's check.
    saldo(1, 2, "211110101", 0, 900, 0);
    // Processed restos a pagar: 45,000.00 in the journal, 42,000.00 to pay in the module.
    conta("632100101", "C", "O");
    conta("532100101", "D", "O");
    saldo(1, 1, "532100101", 45000, 0, 0);
    saldo(1, 1, "632100101", -45000, 0, 0);
    // The rolled-up rows of the synthetic levels sit beside the analytic ones.
    conta("632100000", "C", "O", {{"TIPO", "S"}});
    conta("532100000", "D", "O", {{"TIPO", "S"}});
    saldo(1, 1, "632100000", -45000, 0, 0, {});
    saldo(1, 1, "532100000", 45000, 0, 0, {});
    lanca({{"UG", 1}, {"BALCO", "632100101"}, {"NDOC", "150"}, {"ANO_DOC", 2023}, {"DATAE", QDate(2024, 1, 1)},
        {"IE", 1}, {"DEBIT", V(0)}, {"CREDI", V(45000)}});
    base.insert("DESDIS", {{"EMPRESA", 1}, {"FICHA", 9001}, {"BALCO", "321100000"}, {"RPROC", "S"}, {"EXTRA", "N"}});
    base.insert("DESPES", {{"PKEMP", 9001}, {"EMPRESA", 1}, {"FICHA", 9001}, {"NEMPG", "150"}, {"ANO_RESTO", 2023},
                              {"VADEM", V(42000)}, {"DATAE", QDate(2023, 12, 10)}});
    // A withheld extra-budget record opened with 11,500.00 in the journal and 12,000.00 in the module.
    conta("218810101", "C", "P");
    lanca({{"UG", 1}, {"BALCO", "218810101"}, {"DATAE", QDate(2024, 1, 1)}, {"IE", 1}, {"DEBIT", V(0)},
        {"CREDI", V(11500)}});
    base.insert("EXTRA", {{"EMPRESA", 1}, {"EXTRA", 9001}, {"BALCO_TCE", "218810101"}, {"SALDO", V(12000)}});

    // The bank movements of the module agree with the journal's banks.
    base.insert("DESCON", {{"EMPRESA", 1}, {"CONTA", "BB1"}});
    base.insert("DESCON_DETALHE", {{"CONTA", "BB1"}, {"CONTAD", "1"}, {"BALCO_TCE", "111110101"}});
    base.insert("ORDCAI", {{"CONTA", "BB1"}, {"CONTAD", "1"}, {"DTLAN", QDate(2024, 1, 1)}, {"CREDI", V(1000)}, {"DEBIT", V(0)}});
    base.insert("ORDCAI", {{"CONTA", "BB1"}, {"CONTAD", "1"}, {"DTLAN", QDate(2024, 1, 20)}, {"CREDI", V(500)}, {"DEBIT", V(300)}});

    EXPECT_TRUE(roda(1));
    const QString golden = QStringLiteral(TRESKA_SOURCE_DIR "/tests/balance/rules/data/janeiro_prefeitura.txt");
    // Rewritten on request and then failed, as every golden test does: never a pass nor a skip.
    if (const QString escrito = goldenfile::rewriteOnRequest(golden, memo); !escrito.isEmpty())
        FAIL() << escrito.toStdString();
    const auto esperado = goldenfile::readLines(golden);
    ASSERT_TRUE(esperado.has_value()) << "missing expected list " << golden.toStdString()
                                      << " (TRESKA_UPDATE_GOLDEN=1 writes it)";
    EXPECT_EQ(memo, *esperado) << memo.join('\n').toStdString();

    ClientDataSet &erros = balancete().CDSERROS();
    ASSERT_EQ(erros.recordCount(), 1);
    erros.first();
    EXPECT_EQ(erros.field("NERRO").asString(), "47.4.1");
    EXPECT_EQ(erros.field("ERRO").asString(), "->CONTA \"211110101-CONTA 211110101\" NATUREZA ->C SALDO FINAL:50,00");
}

} // namespace

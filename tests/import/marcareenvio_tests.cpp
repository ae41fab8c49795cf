// Re-send marks on the entity's own registers (month number and status) and the marking form, offscreen.
#include "import/marcareenvio.h"
#include "import/tfrmreenvio.h"

#include "shell/dialogservice.h"
#include "support/datamodulefixture.h"
#include "support/teclanacaixa.h"
#include "ui/dbgrid.h"
#include "ui/marcacaoreenvio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh set of registers, MarcaReenvio working on the same connection that the
// form uses, and an answerer standing in for the user. Tests change the database through m_marcas
// or through the form's handlers, then read the tables back through base rather than trusting the
// grid alone.
class MarcaReenvioTest : public ::testing::Test, public fixture::MainDataModule
{
public:
    MarcaReenvioTest()
        : fixture::MainDataModule({ QStringLiteral("shell"), QStringLiteral("ui"), QStringLiteral("balance"),
                                      QStringLiteral("monthly"), QStringLiteral("registers"),
                                      QStringLiteral("reconciliation") },
              { QStringLiteral("pcasp") })
    {
        base.insert("CADCLI", { { "MEXER", "2024" }, { "CGC", "12.345.678/0001-95" }, { "EMPRESA", 1 }, { "EST", "SP" } });
        base.insert("VERSAO", { { "SCRIPT", 15702 }, { "VERSAO", "2024.1" } });
        plano.insert("VERSAO", { { "VERSAO", 2120 } });
        // The three suppliers cover the starting states that the counts below rely on: 1 has no
        // mark, 2 is marked for March and 3 for May.
        base.insert("DESFOR", { { "CODIF", 1 }, { "NOME", "PAPELARIA" }, { "INSMF", "12.345.678/0001-95" } });
        base.insert("DESFOR", { { "CODIF", 2 }, { "NOME", "OFICINA" }, { "REENVIO", 3 }, { "TIPOREENVIO", "INCLUSAO" } });
        base.insert("DESFOR", { { "CODIF", 3 }, { "NOME", "PADARIA" }, { "REENVIO", 5 }, { "TIPOREENVIO", "INCLUSAO" } });
        // Each commitment reaches its EXTRA flag and BALCO account through FICHA: 10 is budget, 20
        // is extra-budget under 3211, 30 is extra-budget under another account.
        base.insert("DESDIS", { { "FICHA", 10 }, { "EXTRA", "N" }, { "BALCO", "331900000" } });
        base.insert("DESDIS", { { "FICHA", 20 }, { "EXTRA", "S" }, { "BALCO", "321100000" } });
        base.insert("DESDIS", { { "FICHA", 30 }, { "EXTRA", "S" }, { "BALCO", "218800000" } });
        // Commitments: budget, extra-budget 3211, extra-budget other, nothing of value, "RD".
        const std::vector<std::tuple<int, int, double, const char *>> empenhos {
            { 1, 10, 100.0, "OR" }, { 2, 20, 50.0, "OR" }, { 3, 30, 50.0, "OR" }, { 4, 10, 0.0, "OR" }, { 5, 10, 9.0, "RD" } };
        // Every commitment starts at month 7 with ALTERACAO, so a row that a mark-all in another
        // month and status skips can be told from one it rewrote.
        for (const auto &[pk, ficha, valor, tpem] : empenhos)
            base.insert("DESPES", { { "PKEMP", pk }, { "NEMPG", QString::number(pk) }, { "FICHA", ficha }, { "VADEM", valor },
                                      { "TPEM", tpem }, { "REENVIO", 7 }, { "TIPOREENVIO", "ALTERACAO" } });
        // Two amendments share agreement 4 and differ in DTLAN, so the agreement number alone does
        // not identify a row. Neither has a mark yet.
        base.insert("CADCONVADITAMENTO", { { "CONVENIO", 4 }, { "DTLAN", QDate(2024, 2, 1) }, { "DESCRICAO", "PRAZO" } });
        base.insert("CADCONVADITAMENTO", { { "CONVENIO", 4 }, { "DTLAN", QDate(2024, 3, 1) }, { "DESCRICAO", "VALOR" } });
        mainModule(2024);
        m_marcas = std::make_unique<MarcaReenvio>(DM->Conexao);
        // The callback reads resposta at the moment a dialog is shown, so a test changes the next
        // answer just by assigning it. Texts pile up in textos until a test clears them.
        m_respostas = std::make_unique<ScopedDialogAnswerer>([this](const DialogRequest &r) {
            textos << r.text;
            return resposta;
        });
    }
    // Returns the month and the status in that order, read by two separate queries. The condition
    // goes into the SQL as written and should pick a single row, since just one value is read from
    // each query.
    QVariantList marca(const QString &tabela, const QString &onde)
    {
        return { base.scalar(QStringLiteral("SELECT REENVIO FROM %1 WHERE %2").arg(tabela, onde)),
            base.scalar(QStringLiteral("SELECT TIPOREENVIO FROM %1 WHERE %2").arg(tabela, onde)) };
    }
    // Counts by month alone, whatever the status, so a row moved to another month leaves one count
    // and enters the other.
    qint64 marcados(const QString &tabela, int mes)
    {
        return base.count(tabela, QStringLiteral("REENVIO = :M"), { { "M", mes } });
    }

    std::unique_ptr<MarcaReenvio> m_marcas;
    std::unique_ptr<ScopedDialogAnswerer> m_respostas;
    QStringList textos;
    int resposta = Dlg::ResultYes;
};

// Positions in MarcaReenvio::Tipos(), which are also the positions in COMBOTIPO and in the table
// of expected titles further down. Reordering the types breaks all three uses.
constexpr int Fornecedores = 0, Aplicacao = 3, Empenhos = 5, AditamentosConvenio = 7;

QStringList titulos(const TDBGrid *grade)
{
    QStringList t;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        t << grade->model()->headerData(i, Qt::Horizontal).toString();
    return t;
}

QStringList linha(const TDBGrid *grade, int row)
{
    QStringList t;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        t << grade->model()->index(row, i).data().toString();
    return t;
}

TEST_F(MarcaReenvioTest, ASingleMarkMovesTheRowToTheMonthAndStatusAndTheGridListsTheMonth)
{
    // A row holds one month and one status, so marking replaces what was there: supplier 2 goes
    // from 3/INCLUSAO to 1/ALTERACAO and no longer counts for March.
    m_marcas->Marca(Fornecedores, { 2 }, 1, MarcaReenvio::ValorStatus(1));
    EXPECT_EQ(marca("DESFOR", "CODIF = 2"), QVariantList({ 1, QStringLiteral("ALTERACAO") }));
    // The key values follow the order of the type's key, agreement then date. If the date were
    // ignored, the February amendment would be marked too, which the null check below would show.
    m_marcas->Marca(AditamentosConvenio, { 4, QDate(2024, 3, 1) }, 2, MarcaReenvio::ValorStatus(0));
    EXPECT_EQ(marca("CADCONVADITAMENTO", "DTLAN = '2024-03-01'"), QVariantList({ 2, QStringLiteral("INCLUSAO") }));
    EXPECT_TRUE(marca("CADCONVADITAMENTO", "DTLAN = '2024-02-01'").at(0).isNull());

    ClientDataSet grade(&DM->Conexao);
    for (int t = 0; t < int(MarcaReenvio::Tipos().size()); ++t) {
        SCOPED_TRACE(t); // every type's selection runs on the suite's columns
        m_marcas->Selecao(grade, t, 1);
    }
    // The loop leaves the dataset holding the last type's rows, so suppliers are selected again.
    // January lists only supplier 2, because 1 is unmarked and 3 is in May.
    m_marcas->Selecao(grade, Fornecedores, 1);
    ASSERT_EQ(grade.recordCount(), 1);
    EXPECT_EQ(grade.value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_EQ(grade.value(QStringLiteral("STATUS")).toString(), QStringLiteral("ALTERACAO"));
    // The key read back from the current grid row has the same form that Marca takes, so a listed
    // row can be passed straight back to it.
    EXPECT_EQ(MarcaReenvio::ChaveDaGrade(grade, Fornecedores), QVariantList({ 2 }));
}

TEST_F(MarcaReenvioTest, MarkingAllTakesEveryRowButOnlyTheCommitmentsTheFileSends)
{
    // Existing marks give no protection: suppliers 2 and 3 leave March and May for April, which
    // makes three with the unmarked supplier 1.
    m_marcas->MarcaTodos(Fornecedores, 4, QStringLiteral("INCLUSAO"));
    EXPECT_EQ(marcados("DESFOR", 4), 3);
    m_marcas->MarcaTodos(Empenhos, 4, QStringLiteral("INCLUSAO"));
    EXPECT_EQ(marca("DESPES", "PKEMP = 1").at(0).toInt(), 4);
    EXPECT_EQ(marca("DESPES", "PKEMP = 2").at(0).toInt(), 4);
    // Commitment 3 is extra-budget outside 3211, 4 has value zero and 5 is of type RD. Each must
    // keep both its old month and its old status.
    for (int pk : { 3, 4, 5 })
        EXPECT_EQ(marca("DESPES", QStringLiteral("PKEMP = %1").arg(pk)), QVariantList({ 7, QStringLiteral("ALTERACAO") })) << pk;
}

TEST_F(MarcaReenvioTest, StatusTexts)
{
    EXPECT_EQ(TextoContagemReenvio(0), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));
    EXPECT_EQ(TextoContagemReenvio(1), QStringLiteral("1 Registro Selecionado para Reenvio"));
    EXPECT_EQ(TextoContagemReenvio(12), QStringLiteral("12 Registros Selecionados para Reenvio"));
}

TEST_F(MarcaReenvioTest, TheFormChecksItsChoicesAddsThroughTheLookUpAndRemovesOnlyTheMonthShownOffscreen)
{
    TfrmReenvio f;
    // The choices are checked in the order month, type, status, and a click stops at the first one
    // absent. Three clicks therefore give exactly three messages.
    f.RzBitBtn3Click();
    f.RzMes->setCurrentIndex(4); // May
    f.RzBitBtn3Click();
    f.COMBOTIPO->setCurrentIndex(Fornecedores);
    f.RzBitBtn3Click();
    EXPECT_EQ(textos,
        QStringList({ QStringLiteral("Selecione um Mês de Referência antes de adicionar um registro!"),
            QStringLiteral("Selecione um Tipo de Cadastro antes de adicionar um registro!"),
            QStringLiteral("Selecione o Status do Reenvio antes de adicionar um registro!") }));
    // Choosing month and type already lists the marks, even though adding was refused for want of
    // a status: supplier 3 is the one seeded for May.
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("1 Registro Selecionado para Reenvio"));

    f.cbTipo->setCurrentIndex(1);
    // PesquisaDoTipo hands back a reference to a look-up shared by all forms, so the original is
    // kept and put back after the stubs. Otherwise later tests would use them.
    auto anterior = TfrmReenvio::PesquisaDoTipo(Fornecedores);
    TfrmReenvio::PesquisaDoTipo(Fornecedores) = [](QWidget *) { return QVariantList { 1 }; };
    f.RzBitBtn3Click();
    EXPECT_EQ(marca("DESFOR", "CODIF = 1"), QVariantList({ 5, QStringLiteral("ALTERACAO") }));
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("2 Registros Selecionados para Reenvio"));
    // An empty key means that nothing was picked, so no row is marked and the list stays at two.
    TfrmReenvio::PesquisaDoTipo(Fornecedores) = [](QWidget *) { return QVariantList {}; }; // cancelled
    f.RzBitBtn3Click();
    EXPECT_EQ(f.cdsQuery.recordCount(), 2);
    TfrmReenvio::PesquisaDoTipo(Fornecedores) = anterior;

    textos.clear();
    // With this box checked the same button offers the whole register instead of opening the
    // look-up. Answering No leaves the two May marks as they were.
    f.CkAdiciona->setChecked(true);
    resposta = Dlg::ResultNo;
    f.RzBitBtn3Click();
    EXPECT_EQ(textos, QStringList({ QStringLiteral("Deseja adicionar todo o cadastro de Fornecedor com o status ALTERAÇÃO?") }));
    EXPECT_EQ(marcados("DESFOR", 5), 2);

    // "Remover Seleção" clears the current row; "Remover Todos" the month shown, not March's mark.
    f.perguntaRemover = [] { return int(Dlg::ResultNo); };
    // The answers map to actions: No removes the current row, Yes the whole month shown, Cancel
    // nothing. Here May goes from two marks to one.
    f.RzBitBtn1Click();
    EXPECT_EQ(marcados("DESFOR", 5), 1);
    f.perguntaRemover = [] { return int(Dlg::ResultYes); };
    f.RzBitBtn1Click();
    EXPECT_EQ(marcados("DESFOR", 5), 0);
    EXPECT_EQ(marcados("DESFOR", 3), 1);
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Nenhum Registro Selecionado pra Reenvio"));
    // The stub still answers Yes, so only the empty grid keeps this click from removing anything.
    f.RzBitBtn1Click(); // empty grid: nothing
    EXPECT_EQ(marcados("DESFOR", 3), 1);
    f.perguntaRemover = [] { return int(Dlg::ResultCancel); };
    // Index 2 is March, where supplier 2 is listed, so this time there is a row to lose and Cancel
    // is what keeps it.
    f.RzMes->setCurrentIndex(2);
    f.RzBitBtn1Click();
    EXPECT_EQ(marcados("DESFOR", 3), 1);
}

// The grid shows the columns of the type chosen last, not those of the first type shown.
TEST_F(MarcaReenvioTest, TheGridShowsTheColumnsOfTheTypeChosenLastOffscreen)
{
    base.insert("VINGRUPO", { { "VINGRUPO", "001" }, { "VINGRUPONOME", "GERAL" } });
    base.insert("VINCODIGO", { { "VINGRUPO", "001" }, { "VINCODIGO", "110" }, { "VINCODIGONOME", "EDUCACAO" } });
    TfrmReenvio f;
    f.RzMes->setCurrentIndex(4); // May
    f.COMBOTIPO->setCurrentIndex(Fornecedores);
    EXPECT_EQ(titulos(f.wwDBGrid1), QStringList({ "CODIGO", "CPF_CNPJ", "NOME", "REF", "STATUS" }));

    f.COMBOTIPO->setCurrentIndex(Aplicacao);
    f.cbTipo->setCurrentIndex(0);
    auto anterior = TfrmReenvio::PesquisaDoTipo(Aplicacao);
    TfrmReenvio::PesquisaDoTipo(Aplicacao) = [](QWidget *) { return QVariantList { "001", "110" }; };
    f.RzBitBtn3Click();
    // Restored before the checks, because a failing ASSERT leaves the test at once and would skip
    // a later restore.
    TfrmReenvio::PesquisaDoTipo(Aplicacao) = anterior;
    EXPECT_EQ(titulos(f.wwDBGrid1), QStringList({ "GRUPO", "NOME_GRUPO", "CODIGO", "NOME_CODIGO", "STATUS" }));
    ASSERT_EQ(f.wwDBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(linha(f.wwDBGrid1, 0), QStringList({ "001", "GERAL", "110", "EDUCACAO", "INCLUSAO" }));

    // Both types have five columns, so a column count could not reveal stale ones; the titles are
    // compared by name and order.
    f.COMBOTIPO->setCurrentIndex(Fornecedores);
    EXPECT_EQ(titulos(f.wwDBGrid1), QStringList({ "CODIGO", "CPF_CNPJ", "NOME", "REF", "STATUS" }));
}

// Every type's grid under the titles its columns have, accents included; the form opens with month,
// type and status unchosen.
TEST_F(MarcaReenvioTest, EachTypesGridHasItsTitlesOffscreen)
{
    TfrmReenvio f;
    EXPECT_EQ(f.RzMes->currentIndex(), -1);
    EXPECT_EQ(f.COMBOTIPO->currentIndex(), -1);
    EXPECT_EQ(f.cbTipo->currentIndex(), -1);
    // Of the marks seeded here only supplier 3 falls in May, so the titles must also come out
    // right for types whose list is empty.
    f.RzMes->setCurrentIndex(4);
    const QStringList esperados[] = {
        { "CODIGO", "CPF_CNPJ", "NOME", "REF", "STATUS" },
        { "CODIGO", "OBJETO", "VALCON", "REENVIO", "STATUS" },
        { "CONVENIO", "ESPECIFICAÇÃO", "VALOR", "REENVIO", "STATUS" },
        { "GRUPO", "NOME_GRUPO", "CODIGO", "NOME_CODIGO", "STATUS" },
        { "CONTA", "RECUR", "BALCO_TCE", "TITCO", "STATUS" },
        { "EMPENHO", "PKEMP", "TPEM", "HISTORICO", "DATA", "VALOR", "STATUS" },
        { "CONTRATO", "DTLAN", "DESCRICAO", "VALOR", "REENVIO", "STATUS" },
        { "CONVENIO", "DTLAN", "DESCRICAO", "VALOR", "REENVIO", "STATUS" },
    };
    // Checked before the loop, which indexes Tipos() by the length of the expected table and would
    // run past its end if there were fewer types.
    ASSERT_EQ(std::size(esperados), MarcaReenvio::Tipos().size());
    for (int tipo = 0; tipo < int(std::size(esperados)); ++tipo) {
        SCOPED_TRACE(MarcaReenvio::Tipos()[size_t(tipo)].item);
        f.COMBOTIPO->setCurrentIndex(tipo);
        EXPECT_EQ(titulos(f.wwDBGrid1), esperados[tipo]);
    }
}

// Enter on the remove question removes the selection only: "Remover Todos" is never the default.
TEST_F(MarcaReenvioTest, EnterOnTheRemoveQuestionRemovesOnlyTheSelectionOffscreen)
{
    TfrmReenvio f;
    f.show();
    // The key is arranged first because the question returns only once answered. The fixture's
    // answer is still Yes, so the No expected here can only come from Enter.
    teclaNaProximaCaixa(Qt::Key_Return);
    EXPECT_EQ(f.perguntaRemover(), int(Dlg::ResultNo));
    teclaNaProximaCaixa(Qt::Key_Escape);
    EXPECT_EQ(f.perguntaRemover(), int(Dlg::ResultCancel));

    // Marking every row moves the marks of other months too: No is the default.
    f.RzMes->setCurrentIndex(4);
    f.COMBOTIPO->setCurrentIndex(Fornecedores);
    f.cbTipo->setCurrentIndex(0);
    f.CkAdiciona->setChecked(true);
    // Clearing the history makes its last entry the question asked by this click. That entry
    // records the default button, Dlg::No, which is separate from the result given as the answer,
    // Dlg::ResultNo.
    DialogService::clearHistory();
    resposta = Dlg::ResultNo;
    f.RzBitBtn3Click();
    ASSERT_FALSE(DialogService::history().isEmpty());
    EXPECT_EQ(DialogService::history().last().defaultButton, int(Dlg::No));
}

} // namespace


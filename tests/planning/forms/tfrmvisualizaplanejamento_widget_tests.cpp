// The planning file viewer offscreen on the generators' golden files: each tab reads its kind of
// file into grids and totals, refuses another kind, and reports a missing transformation file.
#include "planning/forms/tfrmvisualizaplanejamento.h"
#include "planning/visualizaplanejamento.h"
#include "shell/dialogservice.h"
#include "ui/dbgrid.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace VisualizaPlanejamento;

namespace {

// Drives the viewer form without a user: a test puts a path into a tab's edit, clicks that tab's
// button, then reads the datasets behind the grids, the totals by caption and the messages shown.
// The fixture answers each dialog with OK and keeps its text in textos, so an empty list after a
// click means the file was read without complaint. Its constructor also puts the three
// transformation files in a temporary folder and points the form there, because without them a tab
// reports the missing file instead of reading.
QString golden(const char *nome)
{
    return QStringLiteral(TRESKA_PLANNING_GOLDEN "/") + QLatin1String(nome);
}

class VisualizaPlanejamentoTest : public ::testing::Test
{
protected:
    // Members are built in declaration order and destroyed in reverse. The answerer writes into
    // textos, so textos has to be declared before it, and the form comes last so that the answerer
    // is in place for the form's whole life.
    VisualizaPlanejamentoTest()
        : respostas([this](const DialogRequest &r) {
            textos << r.text;
            return int(Dlg::ResultOk);
        })
    {
        // The transformation files are created empty: the tests that read golden files need them
        // to exist under the name Definicao gives, not to hold anything.
        for (int aba : { PPAAtualizado, LOAInicial, LOAAtualizada }) {
            QFile f(QDir(td.path()).filePath(QLatin1String(Definicao(aba).transformacao)));
            f.open(QIODevice::WriteOnly);
        }
        // The folder is given as a function, so a test can swap it later, as the missing-file test
        // does with an empty folder.
        form.pastaTD = [this] { return td.path(); };
    }

    QTemporaryDir td;
    QStringList textos;
    ScopedDialogAnswerer respostas;
    TFrmVisualizaPlanejamento form;
};

// Collects one column by walking the dataset's own cursor, so it moves the current row while it
// runs. An empty dataset gives an empty list.
QStringList coluna(db::DataSet &d, const QString &campo)
{
    QStringList r;
    for (d.first(); !d.eof(); d.next())
        r << d.field(campo).asString();
    // Going back to the first row matters to the callers: they read single fields right after this
    // call and expect the first row's values, and detail sets that follow the program return to
    // the first program.
    d.first();
    return r;
}

TEST_F(VisualizaPlanejamentoTest, TheUpdatedPlanFillsItsGridsAndTheDetailsFollowTheProgram)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Visualiza Arquivos Planejamento"));
    // The form starts on the updated budget's page. The test fills the plan's tab through its own
    // edit and button without selecting that page first.
    EXPECT_EQ(form.paginas->currentIndex(), int(LOAAtualizada));
    EXPECT_EQ(form.paginas->tabText(0), QStringLiteral("PPA Atualizado"));

    form.edcaminhoppaat->setText(golden("ppa_atualizado_golden.xml"));
    form.RzBitBtn3->click();
    EXPECT_TRUE(textos.isEmpty()) << textos.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(form.CdsPPAAtualizado.recordCount(), 1);
    EXPECT_EQ(form.CdsPPAAtualizado.value(QStringLiteral("TipoDocumento")).toString(), QStringLiteral("PLAN-PPA-ATUALIZADO"));
    EXPECT_EQ(form.CdsPPAAtualizado.field(QStringLiteral("AnoInicioPPA")).asInt(), 2018);
    // Totals are looked up by their caption and come as display text, 3.550.000,00, while the
    // datasets below keep the point decimals of the file, 1730000.00.
    EXPECT_EQ(form.total(PPAAtualizado, QStringLiteral("Qtd.Programas:")), QStringLiteral("4"));
    EXPECT_EQ(form.total(PPAAtualizado, QStringLiteral("Valor Total dos Programas:")), QStringLiteral("3.550.000,00"));
    EXPECT_EQ(form.total(PPAAtualizado, QStringLiteral("Previsão de Receita:")), QStringLiteral("4.400.000,00"));

    PainelProgramas &p = *form.ppaProgramas;
    EXPECT_EQ(coluna(p.programas, QStringLiteral("CodigoPrograma")), QStringList({ "1", "2", "3", "4" }));
    EXPECT_EQ(p.programas.field(QStringLiteral("CustoTotalPrograma")).asDecimal().toString(), QStringLiteral("1730000.00"));
    // The program's own budget entity, not its first action's.
    EXPECT_EQ(p.programas.field(QStringLiteral("UE")).asInt(), 20101);
    // Program 1 has two goals and the second carries no indicator code: it must stay as a row that
    // reads as an empty string, not be dropped.
    EXPECT_EQ(coluna(p.metas, QStringLiteral("CodigoIndicador")), QStringList({ "17", "" }));
    EXPECT_EQ(coluna(p.acoes, QStringLiteral("CodigoAcao")), QStringList({ "2001", "2002" }));
    EXPECT_EQ(p.acoes.field(QStringLiteral("MFCFAno1_ValorCustoFinanceiro")).asDecimal().toString(), QStringLiteral("350000.00"));

    // Rows count from zero, so this selects program 2. Nothing else is called: moving the grid's
    // row alone has to change the goals from 17 and blank to 19, and the actions from 2001 and
    // 2002 to 2010.
    p.gridProgramas->setCurrentRow(1);
    EXPECT_EQ(coluna(p.metas, QStringLiteral("CodigoIndicador")), QStringList({ "19" }));
    EXPECT_EQ(coluna(p.acoes, QStringLiteral("CodigoAcao")), QStringList({ "2010" }));

    // Code 12000000 appears twice, once INDIRETA and once DIRETA, so type and code are both
    // compared, in row order. ValorAno1 below belongs to the first row, where coluna leaves the
    // cursor.
    EXPECT_EQ(coluna(form.receitas, QStringLiteral("Tipo")), QStringList({ "DIRETA", "INDIRETA", "DIRETA" }));
    EXPECT_EQ(coluna(form.receitas, QStringLiteral("Codigo")), QStringList({ "11000000", "12000000", "12000000" }));
    EXPECT_EQ(form.receitas.value(QStringLiteral("ValorAno1")).toString(), QStringLiteral("1000000.00"));
}

TEST_F(VisualizaPlanejamentoTest, AnotherKindOfFileOrNoFileLeavesTheTabEmpty)
{
    // A good read comes first, so that the refusal below has filled grids and totals to clear.
    form.edcaminhoppaat->setText(golden("ppa_atualizado_golden.xml"));
    form.RzBitBtn3->click();
    ASSERT_TRUE(form.CdsPPAAtualizado.isActive());

    form.edcaminhoppaat->setText(golden("loa_inicial_golden.xml"));
    form.RzBitBtn3->click();
    // Exactly one message: the good read before it added none. The refused file must also close
    // the datasets of the earlier one and blank its totals, or the tab would show old figures
    // under a new path.
    EXPECT_EQ(textos, QStringList({ QStringLiteral("Arquivo informado não pertence ao PPA Atualizado!!!") }));
    EXPECT_FALSE(form.CdsPPAAtualizado.isActive());
    EXPECT_FALSE(form.ppaProgramas->programas.isActive());
    EXPECT_TRUE(form.total(PPAAtualizado, QStringLiteral("Qtd.Programas:")).isEmpty());

    textos.clear();
    // Two clicks on the initial budget's tab without clearing textos between them, so the list
    // checks both messages and their order: wrong kind first, then no path.
    form.Edcaminho->setText(golden("ppa_atualizado_golden.xml"));
    form.RzBitBtn1->click();
    form.Edcaminho->clear();
    form.RzBitBtn1->click();
    EXPECT_EQ(textos, QStringList({ QStringLiteral("Arquivo informado não pertence a LOA Inicial!!!"),
                          QStringLiteral("Informe o arquivo XML!!!") }));

    // A file that is not XML: the reader's error, the tab stays empty.
    textos.clear();
    QFile ruim(QDir(td.path()).filePath(QStringLiteral("ruim.xml")));
    ASSERT_TRUE(ruim.open(QIODevice::WriteOnly));
    // The root is the one this tab expects but its tags are never closed, so the failure comes
    // from parsing and not from the check of the kind.
    ruim.write("<LOAInicial><Descritor>");
    ruim.close();
    form.Edcaminho->setText(ruim.fileName());
    form.RzBitBtn1->click();
    ASSERT_EQ(textos.size(), 1);
    // Only the start of the message is compared, and textos is first asserted to hold one entry
    // because first() needs a non-empty list.
    EXPECT_TRUE(textos.first().startsWith(QStringLiteral("Não foi possível ler o arquivo"))) << textos.first().toStdString();
    EXPECT_FALSE(form.CdsLoaInicial.isActive());
}

TEST_F(VisualizaPlanejamentoTest, AMissingTransformationFileIsReportedEvenWithoutAFile)
{
    struct Caso
    {
        int aba;
        const char *mensagem;
    };
    const Caso casos[] = {
        { PPAAtualizado, "Arquivo \"TRESKA_PPA_ATUALIZADO_2015_A.xtr\" não encontrado!!!\rAtualize os arquivos Auxiliares do "
                         "Vordex para a vrs. 8.0.0.202 ou superior!!!" },
        { LOAInicial, "Arquivo \"TRESKA_LOA_INICIAL_2015_A.xtr\" não encontrado!!!\rAtualize os arquivos Auxiliares do Vordex "
                      "para a vrs. 8.0.0.200 ou superior!!!" },
        { LOAAtualizada, "Arquivo \"TRESKA_LOA_ATUALIZADA_2015_A.xtr\" não encontrado!!!\rAtualize os arquivos Auxiliares do "
                         "Vordex para a vrs. 8.0.0.200 ou superior!!!" },
    };
    QTemporaryDir vazio;
    // The lambda holds a reference to vazio, so this folder serves the form only inside this test.
    form.pastaTD = [&vazio] { return vazio.path(); };
    for (const Caso &c : casos) {
        textos.clear();
        // No edit holds a path here. The missing transformation file is the only message, so that
        // check comes before the one that asks for the XML file.
        form.abre(c.aba);
        EXPECT_EQ(textos, QStringList({ QString::fromUtf8(c.mensagem) })) << c.aba;
    }
}

TEST_F(VisualizaPlanejamentoTest, TheUpdatedBudgetShowsEachTotalUnderItsOwnCaption)
{
    // Distinct values for the totals that are zero in the generated file.
    QFile f(golden("loa_atualizada_golden.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray texto = f.readAll();
    // The pattern takes the opening tag, the value and the next bracket, so only a whole value of
    // 0.00 is replaced. If the golden file stopped holding zero there, nothing would be replaced
    // and the total below would fail.
    texto.replace("<TotalSuplementacaoSuperavit>0.00<", "<TotalSuplementacaoSuperavit>111.00<");
    texto.replace("<TotalEspecialSuperavit>0.00<", "<TotalEspecialSuperavit>222.00<");
    texto.replace("<TotalEspecialExcesso>0.00<", "<TotalEspecialExcesso>333.00<");
    QFile copia(QDir(td.path()).filePath(QStringLiteral("loa.xml")));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(texto);
    // Closing flushes the buffered bytes; the form opens the copy by its path and would otherwise
    // find it incomplete.
    copia.close();

    form.edcaminholoaat->setText(copia.fileName());
    form.RzBitBtn2->click();
    EXPECT_TRUE(textos.isEmpty()) << textos.join(QLatin1Char('|')).toStdString();
    // Each altered total has its own number, so two swapped captions cannot pass: 222.00 in
    // TotalEspecialSuperavit must show as 222,00 under "Especial Superávit:" and nowhere else in
    // this table.
    const struct
    {
        const char *rotulo, *valor;
    } totais[] = {
        { "Suplementado Anulação:", "10.000,00" }, { "Suplementado Excesso:", "5.000,00" },
        { "Suplementado Superávit:", "111,00" }, { "Especial Anulação:", "25.000,00" },
        { "Especial Excesso:", "333,00" }, { "Especial Superávit:", "222,00" },
        { "Receita Prevista:", "1.650.000,00" }, { "Qtd.Programas:", "4" },
    };
    for (const auto &t : totais)
        EXPECT_EQ(form.total(LOAAtualizada, QString::fromUtf8(t.rotulo)), QString::fromUtf8(t.valor)) << t.rotulo;

    EXPECT_EQ(coluna(form.alteracoes, QStringLiteral("Finalidade")),
        QStringList({ "Suplementacao por anulacao", "Credito especial da cultura" }));
    // The label shows month before day: 06/15/2021 is 15 June. It follows the selected alteration,
    // so the second row turns it into 06/22/2021.
    EXPECT_EQ(form.lblLegislacaoAlteracao->text(), QStringLiteral("06/15/2021"));
    form.gridAlteracoes->setCurrentRow(1);
    EXPECT_EQ(form.lblLegislacaoAlteracao->text(), QStringLiteral("06/22/2021"));
    // The programs are split between two panels. Only the sum is fixed, and it must agree with the
    // 4 under "Qtd.Programas:".
    EXPECT_EQ(form.loaAtualizadaContinuados->programas.recordCount() + form.loaAtualizadaNaoContinuados->programas.recordCount(), 4);
    EXPECT_EQ(form.loaAtualizadaContinuados->acoes.field(QStringLiteral("FuncaoGoverno")).asInt() > 0, true);
}

} // namespace

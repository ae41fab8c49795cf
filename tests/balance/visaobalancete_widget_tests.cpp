// The balance form over the long-lived balance module: a form shows and prints only what its own month,
// kind, entity and group produced (a reopened form, a changed choice, the annex 35 view, a roll-up), and
// the account search and prefix filter take codes with the mask's dots or without.
#include "balance/forms/tfrmbalancetetreska.h"
#include "balance/rollup/rotinasconta.h"
#include "balance/rollup/tdmbalancetetreska.h"
#include "balance/rules/forms/validacoesbalancete.h"
#include "db/money.h"
#include "shell/trataerrobanco.h"
#include "report/report.h"
#include "report/reportdatasource.h"
#include "visaotest.h"

#include "ui/dbgrid.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

class VisaoBalanceteTest : public VisaoTest
{
protected:
    VisaoBalanceteTest()
    {
        // February and January of entity 1 differ in every total; entity 2 has February only.
        mes(2, 1, "111110101", 100, 50, 0);
        mes(2, 1, "211110000", -40, 0, 60, "-");
        mes(2, 1, "211110101", -40, 0, 60);
        mes(2, 1, "311110101", 0, 60, 0);
        mes(1, 1, "111110101", 7, 3, 0);
        mes(1, 1, "211110101", -7, 0, 2);
        mes(2, 2, "111110101", 1000, 0, 0);
    }

    // The form as the main window makes it: with the findings page installed.
    std::unique_ptr<TfrmBalanceteTRESKA> abreForm()
    {
        modulo();
        auto form = std::make_unique<TfrmBalanceteTRESKA>();
        InstalaValidacoes(*form);
        // The court's rules are tested on their own; here only their list matters.
        m_modulo->Inconsistencias = nullptr;
        EXPECT_EQ(form->modulo(), m_modulo.get());
        return form;
    }

    static QStringList contas(const TfrmBalanceteTRESKA &form)
    {
        QStringList s;
        ClientDataSet &c = *form.modulo()->cdsbalancete;
        if (c.isActive())
            for (c.first(); !c.eof(); c.next())
                s << c.field("BALCO").asString().trimmed();
        return s;
    }

    QString totalImpresso() const
    {
        const Report *r = m_modulo->UltimoRelatorio();
        return r ? r->expand("{MES}|{TOTAL_SALDO_FINAL}", 1, 1) : QString();
    }
};

// The user's path: February viewed, the form closed, a new form opened on January. Nothing of February
// is on screen, in the findings or in a print; January's own view prints January's figures.
TEST_F(VisaoBalanceteTest, FormReabertoWidgetNaoMostraNemImprimeOMesAnterior)
{
    {
        auto form = abreForm();
        form->RzMes->setCurrentIndex(2);
        form->BtnVisualizar->click();
        ASSERT_EQ(form->DBGrid1->model()->rowCount(), 4);
        // A finding of February's check, in the list and in the findings grid.
        form->modulo()->INSERE_ERRO("47.4.1", "REGRA", "FEVEREIRO", "IMPEDITIVO");
        ASSERT_EQ(form->modulo()->CDSERROS().recordCount(), 1);
    }
    auto form = abreForm();
    EXPECT_EQ(form->RzMes->currentText(), "Janeiro");
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);
    EXPECT_TRUE(form->LblTotais->text().isEmpty()) << form->LblTotais->text().toStdString();
    EXPECT_EQ(form->modulo()->CDSERROS().recordCount(), 0);
    auto *erros = form->findChild<QTableView *>("DBGridErros");
    ASSERT_NE(erros, nullptr);
    EXPECT_EQ(erros->model()->rowCount(), 0);

    respostas = { { "Deseja detalhar", Dlg::ResultNo } };
    form->ImprimeBalancete();
    EXPECT_EQ(
        DialogService::history().last().text, "Antes de imprimir clique primeiramente no botão visualizar!");
    form->ImprimeAnexo7();
    EXPECT_EQ(
        DialogService::history().last().text, "Antes de imprimir clique primeiramente no botão visualizar|!");
    EXPECT_FALSE(QFile::exists(form->modulo()->ArquivoImpressao));
    // A filter change does not bring the old rows back either.
    form->EDFILTRACONTA->setText("1");
    Q_EMIT form->EDFILTRACONTA->editingFinished();
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);
    form->EDFILTRACONTA->clear();
    Q_EMIT form->EDFILTRACONTA->editingFinished();

    form->BtnVisualizar->click();
    EXPECT_EQ(contas(*form), (QStringList { "111110101", "211110101" }));
    form->ImprimeBalancete();
    EXPECT_EQ(totalImpresso(), "Janeiro|1,00");
    EXPECT_TRUE(QFile::exists(form->modulo()->ArquivoImpressao));
}

// Each change of month, kind, entity or group empties the grid, the totals and the findings list;
// the module's own guard refuses any print or annex whose choices are not the view's.
TEST_F(VisaoBalanceteTest, TrocaDeEscolhaWidgetEsvaziaAGradeEAImpressaoConfere)
{
    auto form = abreForm();
    const auto ve = [&form](int mes) {
        form->RzMes->setCurrentIndex(mes);
        form->BtnVisualizar->click();
        EXPECT_GT(form->DBGrid1->model()->rowCount(), 0);
        EXPECT_FALSE(form->LblTotais->text().isEmpty());
        form->Memo1->setPlainText("ACHADO DO MÊS");
    };
    const std::function<void()> trocas[] = {
        [&] { form->RzMes->setCurrentIndex(1); },
        [&] { form->COMBOTIPO->setCurrentIndex(1); },
        [&] { form->EDITEMPRESA->setText("2"); },
    };
    for (const auto &troca : trocas) {
        form->COMBOTIPO->setCurrentIndex(0);
        form->EDITEMPRESA->setText("1");
        ve(2);
        troca();
        EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);
        EXPECT_TRUE(form->LblTotais->text().isEmpty());
        EXPECT_TRUE(form->Memo1->toPlainText().isEmpty());
    }
    // The joint view and its group.
    form->COMBOTIPO->setCurrentIndex(1);
    form->BtnVisualizar->click();
    EXPECT_GT(form->DBGrid1->model()->rowCount(), 0);
    form->EDGRUPO->setText("5");
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);

    // The module refuses a heading that is not its rows', whoever calls it.
    TDmBalanceteTRESKA &m = *form->modulo();
    QStringList memo;
    m.VISUALIZAR("1", 2, 0, true, false, QString(), true, memo, false);
    const QString trocou = "<p>Com a troca do <em>Mês</em>, do <em>Tipo</em> ou do <em>Grupo</em>";
    struct Caso
    {
        int mes, tipo;
        bool empresa;
        QString entidade, esperado;
    } casos[] = {
        { 1, 0, true, "1", trocou },
        { 2, 1, false, "", trocou },
        { 2, 0, true, "2", "<p>Com a troca da <em>Entidade</em>" },
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mes * 10 + c.tipo);
        m.IMPRIMIR_BALANCETE(c.entidade, c.mes, "Janeiro", c.tipo, "BALANCETE-ISOLADO", c.empresa, "",
            "PREFEITURA", false, "");
        EXPECT_TRUE(DialogService::history().last().text.startsWith(c.esperado))
            << DialogService::history().last().text.toStdString();
        m.IMPRIMIR_BALANCETE_PE_ANX7(c.entidade, c.mes, "Janeiro", c.tipo, "BALANCETE-ISOLADO", c.empresa, "",
            "PREFEITURA", false, "");
        EXPECT_TRUE(DialogService::history().last().text.startsWith(c.esperado))
            << DialogService::history().last().text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(m.ArquivoImpressao));
    // A group view prints only under its group.
    m.VISUALIZAR("", 2, 1, true, true, "5", false, memo, false);
    m.IMPRIMIR_BALANCETE("", 2, "Fevereiro", 1, "BALANCETE-CONJUNTO", false, "", "", true, "");
    EXPECT_TRUE(DialogService::history().last().text.startsWith(trocou));
}

// Annex 35 views the whole year consolidated for itself, and a roll-up rewrites the stored rows: neither
// leaves that view on the form's grid under the form's month.
TEST_F(VisaoBalanceteTest, Anexo35ERecalculoWidgetNaoDeixamOutraVisaoNaGrade)
{
    mes(15, 1, "111110101", 100, 50, 0);
    auto form = abreForm();
    form->RzMes->setCurrentIndex(2);
    form->BtnVisualizar->click();
    ASSERT_EQ(form->DBGrid1->model()->rowCount(), 4);
    form->ImprimeAnexo35();
    ASSERT_NE(form->modulo()->UltimoRelatorio(), nullptr);
    EXPECT_EQ(form->modulo()->UltimoRelatorio()->layout().name, "relANX35");
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);
    form->ImprimeBalancete();
    EXPECT_EQ(
        DialogService::history().last().text, "Antes de imprimir clique primeiramente no botão visualizar!");

    form->BtnVisualizar->click();
    ASSERT_EQ(form->DBGrid1->model()->rowCount(), 4);
    EXPECT_TRUE(form->modulo()->CALCULA_BALANCETE(2, 0, "1"));
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 0);
    EXPECT_FALSE(form->modulo()->VisaoConfere("1", 2, 0, false, ""));
}

// An entity name as long as its column holds (100 characters): the joint view opens without a box, and
// its legend names the entity by the legend's 80 characters.
TEST_F(VisaoBalanceteTest, NomeDaEntidadeNaLarguraWidgetAbreOConjuntoComALegenda)
{
    const QString nome = QStringLiteral("CONSÓRCIO INTERMUNICIPAL DE SAÚDE, SANEAMENTO BÁSICO E DESENVOLVIMENTO "
                                        "SUSTENTÁVEL DA REGIÃO DO VALE DO").left(100);
    ASSERT_EQ(nome.size(), 100);
    base.connection().exec("UPDATE TABEMPRESA SET NOME = :N WHERE EMPRESA = 2", { { "N", nome } });
    auto form = abreForm();
    form->RzMes->setCurrentIndex(2);
    form->COMBOTIPO->setCurrentIndex(1);
    DialogService::clearHistory();
    form->BtnVisualizar->click();
    for (const DialogRequest &r : DialogService::history())
        EXPECT_FALSE(r.caption == TituloErroBanco() || r.text.contains("Ocorreram")) << r.text.toStdString();
    EXPECT_GT(form->DBGrid1->model()->rowCount(), 0);
    ClientDataSet &legenda = *form->modulo()->cdsLegenda;
    ASSERT_TRUE(legenda.locate("UG", 2));
    EXPECT_EQ(legenda.field("NOME").asString(), nome.left(80));
}

// Ledger totals past the amounts' range (13-digit postings, about 9.22e14 in all): "Recalcular" names the
// total, the account, its value and the limit, and the month's stored rows stay as they were.
TEST_F(VisaoBalanceteTest, TotalAlemDoLimiteWidgetNomeiaContaValorELimite)
{
    const auto maior = QVariant::fromValue(*db::Money::fromString(u"9999999999999.99"));
    const auto lancaMaiores = [&](const QString &balco, const QDate &data, int quantos) {
        for (int i = 0; i < quantos; ++i)
            lanca(1, balco, data, 0, 0, 0, { { "DEBIT", maior } });
    };
    const QString limite = QStringLiteral(", além do maior valor que o Treska comporta (922.337.203.685.477,58): o "
                                          "balancete não pode ser calculado.\rVerifique os lançamentos do diário "
                                          "(CONDIA_TCE) que somam nessa conta.");
    auto form = abreForm();
    form->RzMes->setCurrentIndex(2);
    const struct
    {
        const char *caso;
        std::function<void()> lancamentos;
        QString mensagem;
    } casos[] = {
        { "one account's sum in the ledger", [&] { lancaMaiores("111110101", QDate(2021, 2, 10), 93); },
            "O total de débitos da conta 111110101 da entidade 1 chega a 929.999.999.999.999,07" },
        { "the opening and the month, each within the range",
            [&] {
                lancaMaiores("111110101", QDate(2021, 1, 10), 47);
                lancaMaiores("111110101", QDate(2021, 2, 10), 47);
            },
            "O saldo final da conta 111110101 da entidade 1 chega a 939.999.999.999.999,06" },
        { "two accounts added in their summary account",
            [&] {
                conta("100000000", "S", "D", "ATIVO", QString(), 0);
                conta("111110102", "A", "D", "CAIXA", QString(), 0);
                lancaMaiores("111110101", QDate(2021, 2, 10), 47);
                lancaMaiores("111110102", QDate(2021, 2, 10), 47);
            },
            "O total de débitos da conta 100000000 da entidade 1 chega a 939.999.999.999.999,06" },
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        base.connection().exec("DELETE FROM CONDIA_TCE");
        c.lancamentos();
        DialogService::clearHistory();
        form->BtnRecalcular->click();
        ASSERT_FALSE(DialogService::history().isEmpty());
        EXPECT_EQ(DialogService::history().last().text, c.mensagem + limite);
        EXPECT_EQ(base.count("CONPLA_TCE_MES", "MES = 2 AND UG = 1"), 4);
    }
}

TEST(PrefixosConta, SemOsPontosDaMascara)
{
    const struct
    {
        QString texto;
        QStringList prefixos;
    } casos[] = {
        { "2.1.1", { "211" } },
        { "2.1.1.11.01.01", { "211110101" } },
        { "1.1.1;2.1", { "111", "21" } },
        { " 111 ; 21 ;", { "111", "21" } },
        { ".;.", {} },
    };
    for (const auto &c : casos)
        EXPECT_EQ(PrefixosConta(c.texto), c.prefixos) << c.texto.toStdString();
}

// "Localizar Conta" and "Filtrar Conta Iniciando" read the code as the grid shows it, with dots, or as
// stored; the printed current-account detail follows the same prefixes.
TEST_F(VisaoBalanceteTest, BuscaEFiltroWidgetAceitamContaComPontos)
{
    credorNaFolha();
    auto form = abreForm();
    form->RzMes->setCurrentIndex(2);
    form->BtnVisualizar->click();
    ASSERT_EQ(form->DBGrid1->model()->rowCount(), 4);
    const auto atual = [&form] { return form->modulo()->cdsbalancete->field("BALCO").asString().trimmed(); };
    for (const auto &[texto, esperado] : { std::pair { "3.1", "311110101" },
             { "2.1.1.11.01.01", "211110101" }, { "2.1.1", "211110000" }, { "111", "111110101" } }) {
        form->EdLocalizaConta->setText(texto);
        EXPECT_EQ(atual(), QString::fromLatin1(esperado)) << texto;
        EXPECT_EQ(form->DBGrid1->currentRow() + 1, form->modulo()->cdsbalancete->recNo()) << texto;
    }

    for (const char *filtro : { "1.1.1;2.1", "111;21" }) {
        form->EDFILTRACONTA->setText(filtro);
        Q_EMIT form->EDFILTRACONTA->editingFinished();
        EXPECT_EQ(contas(*form), (QStringList { "111110101", "211110000", "211110101" })) << filtro;
    }
    respostas = { { "Deseja detalhar", Dlg::ResultYes } };
    form->EDFILTRACONTA->setText("1.1.1;2.1.1");
    Q_EMIT form->EDFILTRACONTA->editingFinished();
    form->ImprimeBalancete();
    const TableDataSource *fonte = form->modulo()->UltimaFonte();
    ASSERT_NE(fonte, nullptr);
    QStringList correntes;
    for (int i = 0; i < fonte->rowCount(); ++i)
        if (!fonte->text(i, "CORRENTE").isEmpty())
            correntes << fonte->text(i, "CORRENTE");
    EXPECT_EQ(correntes, QStringList { "JOAO COD:7 TP:02 11144477735" });
}

} // namespace

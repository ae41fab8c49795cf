// The README's walk through the demo, step after step on one demo folder as a new user takes it
// (offscreen, every question answered "Sim", every message OK): each step's boxes in their order, word
// for word as the README quotes them, and the files it leaves in saida/. A step that only holds on a
// fresh demo, or a box worded otherwise, fails here before a reader meets it.
#include "annual/forms/tfrmanual.h"
#include "balance/forms/tfrmbalancetetreska.h"
#include "balancetelimpo.h"
#include "monthly/generator/tdmmensais.h"
#include "monthly/generator/tfrmmensais.h"
#include "planning/forms/tfrminicial.h"
#include "procurement/forms/tfrmlicitacao.h"
#include "shell/dialogservice.h"
#include "support/demomensal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

class DemoPasseio : public DemoMensal
{
protected:
    QStringList caixas() const
    {
        QStringList textos;
        for (const DialogRequest &r : DialogService::history())
            textos << r.text;
        return textos;
    }
    QStringList saida() const { return QDir(m_pasta.filePath(QStringLiteral("saida"))).entryList(QDir::Files); }
    // What the step wrote: the files of saida/ that were not there before it.
    QStringList novos(const QStringList &antes) const
    {
        QStringList n;
        for (const QString &a : saida())
            if (!antes.contains(a))
                n << a;
        n.sort();
        return n;
    }

    // "Movimentos Mensais": the month (0 January), the package, the entity of an isolated one and the
    // documents ticked, then Gerar; the boxes of the run.
    QStringList mensal(int mes, int tipo, int entidade, std::initializer_list<int> itens)
    {
        m_form->RzMes->setCurrentIndex(mes);
        m_form->COMBOTIPO->setCurrentIndex(tipo);
        if (tipo == 0) {
            m_form->Editempresa->setText(QString::number(entidade));
            m_form->EditempresaExit();
            EXPECT_EQ(m_form->dmMensais()->ENTIDADE, QString::number(entidade));
        }
        for (const int item : itens) {
            EXPECT_TRUE(m_form->itemHabilitado(item)) << item;
            m_form->marcaItem(item, true);
        }
        DialogService::clearHistory();
        m_form->BtngerarClick();
        return caixas();
    }
};

const QString Sucesso = QStringLiteral("Arquivos gerados com sucesso!");

TEST_F(DemoPasseio, TheReadmeWalkStepAfterStep)
{
    const std::initializer_list<int> quatro { Tfrmmensais::CadastrosContabeis, Tfrmmensais::ContaContabil,
        Tfrmmensais::ContaCorrente, Tfrmmensais::ConciliacaoBancaria };
    int armazenado = 0;
    m_form->dmMensais()->abreArmazenado = [&armazenado](const QString &, const QString &, bool) { ++armazenado; };

    // February of the city hall: no question, the end box, then the journal lock's notice.
    QStringList antes = saida();
    QStringList vistas = mensal(1, 0, 1, quatro);
    const auto trava = [](const char *ate) {
        return QStringLiteral("Trava de segurança contra alterações no DIÁRIO-TRESKA foi alterada até \"%1\"!")
            .arg(QLatin1String(ate));
    };
    EXPECT_EQ(vistas, QStringList({ Sucesso, trava("28/02/2021") }));
    EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
    EXPECT_EQ(novos(antes),
        QStringList({ "BALANCETE-ISOLADO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML",
            "BALANCETE-ISOLADO_2021_02_Fevereiro_CONTAS-CORRENTES_A.XML",
            "BALANCETE-ISOLADO_2021_02_Fevereiro_Cadastros-Contabeis_A.XML", "TRESKA_CONCILIACAO_2021_02_ENT_1.XML" }))
        << vistas.join('\n').toStdString();

    // February of the pension fund, the city hall's files still there: one question for each of its
    // registers, trial balance and current-account detail, then the same end.
    vistas = mensal(1, 0, 3, quatro);
    QStringList perguntas;
    for (const char *nome : { "BALANCETE-ISOLADO_2021_02_Fevereiro_Cadastros-Contabeis_A.XML",
             "BALANCETE-ISOLADO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML",
             "BALANCETE-ISOLADO_2021_02_Fevereiro_CONTAS-CORRENTES_A.XML" })
        perguntas << QStringLiteral("O arquivo %1 gerado para a entidade 1 será substituído pelo da entidade 3. Continuar?")
                         .arg(QLatin1String(nome));
    EXPECT_EQ(vistas, perguntas + QStringList({ Sucesso, trava("28/02/2021") }));
    EXPECT_EQ(m_form->Memo1->toPlainText(), QString());

    // The joint February: asked whether to compute it again, then the same end, nothing in "Log Erros".
    antes = saida();
    vistas = mensal(1, 1, 0, { Tfrmmensais::ContaContabil, Tfrmmensais::ContaCorrente });
    EXPECT_EQ(vistas,
        QStringList({ QStringLiteral("Deseja recalcular o balancete?\rJá foi encontrado um arquivo contendo o calculo do "
                                     "BALANCETE-CONJUNTO do mês de Fevereiro!\rDeseja recalcular antes de gerar o arquivo XML ?"),
            Sucesso }));
    EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
    EXPECT_EQ(novos(antes),
        QStringList({ "BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTA-CONTABIL_A.XML",
            "BALANCETE-CONJUNTO_2021_02_Fevereiro_CONTAS-CORRENTES_A.XML" }));

    // March of the city hall: the stored-months form offered for February, the same end and notice.
    antes = saida();
    vistas = mensal(2, 0, 1, quatro);
    EXPECT_EQ(vistas, QStringList({ Sucesso, trava("31/03/2021") }));
    EXPECT_EQ(armazenado, 1);
    EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
    EXPECT_EQ(novos(antes).size(), 4) << novos(antes).join(' ').toStdString();
    EXPECT_EQ(novos(antes).filter(QStringLiteral("_2021_03_Março_")).size(), 3) << novos(antes).join(' ').toStdString();

    // The pension fund's own documents: February's fund register, movements and revenue statement,
    // March's investment return, April's instalments.
    struct Previdencia
    {
        int mes;
        std::vector<QCheckBox *Tfrmmensais::*> caixas;
    };
    for (const Previdencia &p : std::vector<Previdencia> {
             { 1, { &Tfrmmensais::Ckcadfundo, &Tfrmmensais::Ckmovfundo, &Tfrmmensais::ckRecFundo } },
             { 2, { &Tfrmmensais::CKRENT } }, { 3, { &Tfrmmensais::CkCadParc, &Tfrmmensais::CkMovParc } } }) {
        SCOPED_TRACE(p.mes + 1);
        antes = saida();
        m_form->RzMes->setCurrentIndex(p.mes);
        m_form->COMBOTIPO->setCurrentIndex(0);
        m_form->Editempresa->setText(QStringLiteral("3"));
        m_form->EditempresaExit();
        // The four documents of the runs before untick, so that the run writes the pension ones alone.
        for (const int item : quatro)
            m_form->marcaItem(item, false);
        m_form->marcaItem(Tfrmmensais::InstitPrevidencia, false);
        m_form->marcaItem(Tfrmmensais::InstitPrevidencia, true);
        for (QCheckBox *Tfrmmensais::*caixa : p.caixas)
            (m_form->*caixa)->click();
        DialogService::clearHistory();
        m_form->BtngerarClick();
        EXPECT_EQ(caixas(), QStringList{Sucesso});
        EXPECT_EQ(m_form->Memo1->toPlainText(), QString());
        EXPECT_EQ(novos(antes).size(), qsizetype(p.caixas.size())) << novos(antes).join(' ').toStdString();
    }

    // "Balancete Contábil": Recalcular then Inconsistências find nothing, entity 1 in February and March,
    // entity 3 in February, and the joint February.
    janela()->BTNBALANCETE()->click();
    auto *balancete = janela()->findChild<TfrmBalanceteTRESKA *>();
    ASSERT_NE(balancete, nullptr);
    for (const auto &[tipo, entidade, mes] : { std::tuple { 0, "1", 2 }, std::tuple { 0, "1", 3 },
             std::tuple { 0, "3", 2 }, std::tuple { 1, "1", 2 } }) {
        SCOPED_TRACE(testing::Message() << tipo << ' ' << entidade << ' ' << mes);
        balancete->COMBOTIPO->setCurrentIndex(tipo);
        balancete->EDITEMPRESA->setText(QLatin1String(entidade));
        balancete->RzMes->setCurrentIndex(mes);
        ConfereBalanceteSemAchados(*balancete);
    }

    // "Planejamento": INICIAL, then ATUALIZADO with the first quadrimester, every document offered.
    janela()->BTNPLANEJAMENTO()->click();
    auto *planejamento = janela()->findChild<Tfrminicial *>();
    ASSERT_NE(planejamento, nullptr);
    for (int tipo : { 0, 1 }) {
        SCOPED_TRACE(tipo);
        planejamento->COMBOTIPO->setCurrentIndex(tipo);
        planejamento->RzMes->setCurrentIndex(0);
        for (int i = 0; i < planejamento->RzCheckList1->count(); ++i) {
            QListWidgetItem *item = planejamento->RzCheckList1->item(i);
            if (!item->isHidden() && (item->flags() & Qt::ItemIsEnabled))
                item->setCheckState(Qt::Checked);
        }
        DialogService::clearHistory();
        planejamento->btngerarClick();
        // The initial LDO reminds the user to check its fiscal goals first.
        QStringList esperadas { Sucesso };
        if (tipo == 0)
            esperadas.prepend(QStringLiteral("Efetue a conferencia das Metas Fiscais no Módulo PPA/LDO > Menu LDO > "
                                             "Digitação da LDO > Metas Fiscais, pois, após o armazenamento da LDO "
                                             "Inicial o mesmo não poderá ser alterado!"));
        EXPECT_EQ(caixas(), esperadas);
        EXPECT_EQ(planejamento->Memo1->toPlainText(), QString());
    }

    // "Licitações e Contratos", entity 1, every row ticked: a box after each of the three procurement
    // files, then the run's end.
    antes = saida();
    janela()->BTNLICITACAO()->click();
    auto *licitacao = janela()->findChild<TFrmLicitacao *>();
    ASSERT_NE(licitacao, nullptr);
    licitacao->editempresa->setText(QStringLiteral("1"));
    licitacao->editempresaExit();
    int linhas = 0;
    for (int i = 0; i < licitacao->RzCheckList1->count(); ++i) {
        QListWidgetItem *item = licitacao->RzCheckList1->item(i);
        if (item->flags() & Qt::ItemIsUserCheckable) {
            item->setCheckState(Qt::Checked);
            ++linhas;
        }
    }
    EXPECT_EQ(linhas, 11);
    DialogService::clearHistory();
    licitacao->btngerar->click();
    const QString lote = QStringLiteral("Arquivo(s) gerado com sucesso!!!");
    EXPECT_EQ(caixas(), QStringList({ lote, lote, lote, QStringLiteral("Arquivo(s) Gerado(s) com Sucesso!") }));
    EXPECT_EQ(licitacao->Memo1->toPlainText(), QString());
    EXPECT_EQ(novos(antes).size(), 11) << novos(antes).join(' ').toStdString();

    // "Contas Anuais": the city hall's balances and court-ordered debts, then the pension fund's, which
    // asks for each of the city hall's two files and ends on its informative line.
    janela()->BTNANUAL()->click();
    auto *anual = janela()->findChild<TFrmAnual *>();
    ASSERT_NE(anual, nullptr);
    anual->ComboTipo->setCurrentIndex(0);
    for (const char *entidade : { "1", "3" }) {
        SCOPED_TRACE(entidade);
        anual->editempresa->setText(QLatin1String(entidade));
        anual->editempresaExit();
        ASSERT_EQ(anual->ENTIDADE, QLatin1String(entidade));
        anual->CkAnual->item(0)->setCheckState(Qt::Checked);
        anual->CkAnual->item(2)->setCheckState(Qt::Checked);
        DialogService::clearHistory();
        anual->btngerarClick();
        if (QLatin1String(entidade) == QLatin1String("1")) {
            EXPECT_EQ(caixas(), QStringList{Sucesso});
            EXPECT_EQ(anual->Memo1->toPlainText(), QString());
            continue;
        }
        QStringList esperadas;
        for (const char *nome : { "TRESKA_BALANCO_ISOLADO_2021.XML", "TRESKA_PRECATORIOS_ISOLADO_2021.XML" })
            esperadas << QStringLiteral("O arquivo %1 gerado para a entidade 1 será substituído pelo da entidade 3. "
                                        "Continuar?").arg(QLatin1String(nome));
        esperadas << QStringLiteral("Existem Arquivos Gerados com Erro!!!\rVerifique o Log de Erros!!!");
        EXPECT_EQ(caixas(), esperadas);
        EXPECT_EQ(anual->Memo1->toPlainText(),
            QStringLiteral("Informativo: Não foi informado nenhum precatório no cadastro de dívida do módulo contas"));
    }
}

} // namespace
